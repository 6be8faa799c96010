// tessaly-cli calc: runs the whole calculation chain once over a client file.
#include "calc/calc_driver.h"
#include "calc/means_test_folders.h"
#include "case/answer_store.h"
#include "case/client_file.h"
#include "cli_commands.h"

namespace tessaly::cli {

// calc IN.tsy [-o OUT.tsy]: reads IN into a new store, calculates, writes OUT (default IN).
// Conversion errors are reported as they occur and the run goes on.
int RunCalc(const Context& context, const Args& args) {
  const Command& self = *FindCommand("calc");
  std::string in, out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else if (in.empty() && !args[i].empty() && args[i][0] != '-') {
      in = args[i];
    } else {
      return UsageError(self);
    }
  }
  if (in.empty()) return UsageError(self);
  if (out.empty()) out = in;
  SetMeansTestFolder(context.folders.data / "MeansTest");
  TAnswer store;
  if (!ReadClientFile(store, in)) return 1;
  Calculate(store);
  return WriteClientFile(store, out) ? 0 : 1;
}

}  // namespace tessaly::cli
