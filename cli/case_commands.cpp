// tessaly-cli new / resave: write and re-write client files.
#include <iostream>

#include "case/answer_store.h"
#include "case/client_file.h"
#include "cli_commands.h"

namespace tessaly::cli {

// new FILE: writes a new, untouched store to FILE; returns 0 if the write succeeds and 1 if it
// fails.
int RunNew(const Context&, const Args& args) {
  if (args.size() != 1) return UsageError(*FindCommand("new"));
  TAnswer store;
  return WriteClientFile(store, args[0]) ? 0 : 1;
}

// resave IN OUT: reads IN into a new store and writes it to OUT; a failed read returns 1 before
// OUT is touched.
int RunResave(const Context&, const Args& args) {
  if (args.size() != 2) return UsageError(*FindCommand("resave"));
  TAnswer store;
  if (!ReadClientFile(store, args[0])) return 1;
  return WriteClientFile(store, args[1]) ? 0 : 1;
}

}  // namespace tessaly::cli
