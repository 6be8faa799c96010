// tessaly-cli check-forms: every screen file of the installation loads and binds every field the
// way the program uses it (contract/form_check.h): one line per problem on stderr, naming the
// file and line, the page type and the field, then a summary of what was checked.
#include <iostream>

#include "cli_commands.h"
#include "contract/form_check.h"

namespace tessaly::cli {

int RunCheckForms(const Context& context, const Args& args) {
  if (!args.empty()) return UsageError(*FindCommand("check-forms"));
  const auto report = CheckScreenFiles(context.folders.data / "PSF", ProgramFieldUses());
  for (const auto& p : report.problems) std::cerr << p.text << '\n';
  std::cout << Summary(report) << '\n';
  return report.problems.empty() ? 0 : 1;
}

}  // namespace tessaly::cli
