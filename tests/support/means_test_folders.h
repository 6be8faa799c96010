// The means-test folders the tests read: a fixture with the figures built into the program,
// and the 2026 figures the installation ships.
#pragma once

#include <filesystem>

namespace tessaly::testing {

inline const std::filesystem::path kBuiltInFixture =
    std::filesystem::path(TESSALY_FIXTURES) / "means_test_builtin";
inline const std::filesystem::path kShipped =
    std::filesystem::path(TESSALY_FIXTURES) / ".." / ".." / "data" / "MeansTest";

}  // namespace tessaly::testing
