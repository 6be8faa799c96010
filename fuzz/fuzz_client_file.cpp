// Fuzz target: the client-file reader on arbitrary bytes. It must refuse or accept, never
// crash, hang or read out of bounds; an accepted file must write back and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "case/client_file.h"
#include "services/show_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tessaly::ScopedErrorReporter quiet([](const tessaly::ErrorReport&) {});
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tessaly::TAnswer store;
  if (tessaly::ReadClientFileBytes(store, bytes, "fuzz.tsy")) {
    const std::string again = tessaly::EncodeClientFile(store);
    tessaly::TAnswer second;
    if (!tessaly::ReadClientFileBytes(second, again, "again.tsy")) __builtin_trap();
    if (tessaly::EncodeClientFile(second) != again) __builtin_trap();
  }
  return 0;
}
