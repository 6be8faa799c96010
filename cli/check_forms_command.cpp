// tessaly-cli check-forms: every screen file of the installation loads, and binds every field
// that the program's rules name for its page.
#include <iostream>

#include "cli_commands.h"
#include "contract/form_check.h"

namespace tessaly::cli {

int RunCheckForms(const Context& context, const Args& args) {
  if (!args.empty()) return UsageError(*FindCommand("check-forms"));
  FieldSet required = CalculationFields();
  for (const auto& f : OtherTableFields()) required.insert(f);
  const auto report = CheckScreenFolder(context.folders.data / "PSF", required);
  for (const auto& p : report.problems) std::cerr << p << '\n';
  std::cout << "checked " << report.screensChecked << " screen files: " << report.problems.size()
            << " problems\n";
  return report.problems.empty() ? 0 : 1;
}

}  // namespace tessaly::cli
