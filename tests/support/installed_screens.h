// The screen files of the repository's installation folder, parsed once, for the tests of
// individual forms' screens.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>

#include "screens/screen_model.h"

namespace tessaly::testing {

inline const std::filesystem::path kInstalledScreenFolder = TESSALY_FIXTURES "/../../data/PSF";

// The parsed screen of a page type; throws when its file does not parse.
inline const Screen& InstalledScreen(int pageType) {
  static std::map<int, Screen> cache;
  auto it = cache.find(pageType);
  if (it == cache.end()) {
    const auto parsed =
        LoadScreenFile((kInstalledScreenFolder / ScreenFileName(pageType)).string());
    if (!parsed.screen) throw std::runtime_error(parsed.error);
    it = cache.emplace(pageType, *parsed.screen).first;
  }
  return it->second;
}

// The control bound to a field of the screen, or none.
inline const ScreenControl* BoundAt(const Screen& screen, int field) {
  for (const ScreenControl* c : screen.BoundControls())
    if (c->field == field) return c;
  return nullptr;
}

}  // namespace tessaly::testing
