// tessaly-cli: the program's core without a window, for batch work, tests and benchmarks.
//
//   tessaly-cli [--home DIR] [--data DIR] COMMAND ARGS...
#include <iostream>
#include <optional>
#include <string>

#include "cli_commands.h"

namespace tessaly::cli {

// Built once on first call as a function-local static, so the pointers FindCommand hands out stay
// valid for the whole run; the order of the entries is the order of the help text.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"new", "OUT.tsy", "write the client file of a new, untouched case", RunNew},
      {"resave", "IN.tsy OUT.tsy", "read a client file and write it again", RunResave},
      {"calc", "IN.tsy [-o OUT.tsy]", "run every calculation once; write OUT (default: IN)",
       RunCalc},
      {"check-forms", "", "check every screen file against the program's field tables",
       RunCheckForms},
      {"matrix", "IN.tsy OUT.txt", "write the creditor matrix text file of a case", RunMatrix},
      {"upload", "IN.tsy OUT.txt [--county N] [--office N]",
       "write the case-upload file (county FIPS code, office code; default 0)", RunUpload},
      {"print", "IN.tsy OUT.rtf [--forms all|default|KEY,KEY...] [--pdf OUT.pdf]",
       "recalculate and print the forms (KEY: 101, 106D, Matrix, ...) as RTF, and PDF", RunPrint},
  };
  return commands;
}

// Compares the whole name with each entry in turn, letter case included; an empty or unknown name
// gives null.
const Command* FindCommand(const std::string& name) {
  for (const auto& c : Commands())
    if (name == c.name) return &c;
  return nullptr;
}

int UsageError(const Command& command) {
  std::cerr << "usage: tessaly-cli [--home DIR] [--data DIR] " << command.name << ' '
            << command.usage << '\n';
  return 1;
}

namespace {

void PrintHelp(std::ostream& out) {
  out << "usage: tessaly-cli [--home DIR] [--data DIR] COMMAND ARGS...\n\n"
         "  --home DIR   the user's data folder (default: $TESSALY_HOME, else ~/Orvane/Tessaly)\n"
         "  --data DIR   the installation's data folder (default: $TESSALY_DATA, else the "
         "installed one)\n\ncommands:\n";
  for (const auto& c : Commands()) {
    std::string head = std::string(c.name) + " " + c.usage;
    // Pads name and usage to at least 34 characters, with at least two blanks after them, so that
    // short heads line up their summaries: "new OUT.tsy" (11 characters) grows to 34, while a
    // 40-character head becomes 42.
    head.resize(std::max<size_t>(head.size() + 2, 34), ' ');
    out << "  " << head << c.summary << '\n';
  }
}

}  // namespace
}  // namespace tessaly::cli

int main(int argc, char** argv) {
  using namespace tessaly::cli;
  std::optional<std::filesystem::path> home, data;
  int i = 1;
  // Options are read only before the command: the first argument that does not start with '-' ends
  // the loop, and everything after it goes to the command untouched, dashes included.
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    // A --home or --data with nothing after it falls through to the unknown-option branch; an
    // option given twice keeps its last value.
    if ((arg == "--home" || arg == "--data") && i + 1 < argc) {
      (arg == "--home" ? home : data) = std::filesystem::path(argv[++i]);
    } else if (arg == "--help" || arg == "-h") {
      PrintHelp(std::cout);
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "tessaly-cli: unknown option " << arg << "\n";
      PrintHelp(std::cerr);
      return 1;
    } else {
      break;
    }
  }
  // No command at all sends the help to stderr and fails, unlike --help, which prints to stdout
  // with status 0.
  if (i >= argc) {
    PrintHelp(std::cerr);
    return 1;
  }
  const std::string name = argv[i++];
  Context context{tessaly::ResolveAppFolders(home, data)};
  Args args(argv + i, argv + argc);
  if (const Command* command = FindCommand(name)) {
    // Any std::exception that a command lets out becomes status 1 with its message.
    try {
      return command->run(context, args);
    } catch (const std::exception& e) {
      std::cerr << "tessaly-cli: " << name << " failed: " << e.what() << '\n';
      return 1;
    }
  }
  std::cerr << "tessaly-cli: unknown command " << name << "\n";
  PrintHelp(std::cerr);
  return 1;
}
