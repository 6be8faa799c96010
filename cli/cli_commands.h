// The commands of tessaly-cli. Each takes its own arguments (after the command name) and
// returns the process exit status: 0 on success, 1 when the command failed. Errors are
// reported through ShowError, which the CLI prints as "error CODE: MESSAGE" lines on stderr.
#pragma once

#include <string>
#include <vector>

#include "services/app_folders.h"

namespace tessaly::cli {

struct Context {
  AppFolders folders;
};

using Args = std::vector<std::string>;

struct Command {
  const char* name;
  const char* usage;  // the arguments, for the help text
  const char* summary;
  int (*run)(const Context&, const Args&);
};

// Every command, in the order the help text lists them.
const std::vector<Command>& Commands();

// The command of that name, or null.
const Command* FindCommand(const std::string& name);

// Case-file commands.
int RunNew(const Context&, const Args&);
int RunResave(const Context&, const Args&);
// Calculation.
int RunCalc(const Context&, const Args&);
// Screens.
int RunCheckForms(const Context&, const Args&);
// Output files.
int RunMatrix(const Context&, const Args&);
int RunUpload(const Context&, const Args&);
// Printing.
int RunPrint(const Context&, const Args&);

// Prints a usage error for one command and returns 1.
int UsageError(const Command& command);

}  // namespace tessaly::cli
