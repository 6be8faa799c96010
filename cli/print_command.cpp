// tessaly-cli print: the printed forms of a client file as one RTF document, and as PDF.
#include <iostream>

#include "calc/calc_driver.h"
#include "calc/means_test_folders.h"
#include "case/answer_store.h"
#include "case/client_file.h"
#include "cli_commands.h"
#include "output/pdf_convert.h"
#include "output/print_file.h"
#include "output/print_plan.h"
#include "services/strings.h"

namespace tessaly::cli {

namespace {

// Ticks the boxes named in a comma-separated list; false after saying what is wrong.
bool TickListed(PrintPlan& plan, const std::string& list) {
  plan.ClearAll();
  for (const std::string_view key : Split(list, ',')) {
    if (key.empty()) continue;
    const int box = FindPrintBox(key);
    if (box < 0) {
      std::cerr << "tessaly-cli: print: unknown form " << key << "; the forms are:";
      for (const auto& b : PrintBoxes()) std::cerr << ' ' << b.key;
      std::cerr << '\n';
      return false;
    }
    if (!plan.SetTicked(box, true)) {
      std::cerr << "tessaly-cli: print: form " << key << " has no print templates yet\n";
      return false;
    }
  }
  return true;
}

}  // namespace

// print IN.tsy OUT.rtf [--forms all|default|KEY,KEY...] [--pdf OUT.pdf]
int RunPrint(const Context& context, const Args& args) {
  const Command& self = *FindCommand("print");
  std::vector<std::string> files;
  std::string forms = "default", pdf;
  for (size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--forms" || args[i] == "--pdf") && i + 1 < args.size()) {
      (args[i] == "--forms" ? forms : pdf) = args[i + 1];
      ++i;
    } else if (!args[i].empty() && args[i][0] != '-') {
      files.push_back(args[i]);
    } else {
      return UsageError(self);
    }
  }
  if (files.size() != 2 || forms.empty()) return UsageError(self);

  const auto templates = context.folders.data / "RTF";
  SetMeansTestFolder(context.folders.data / "MeansTest");
  TAnswer store;
  if (!ReadClientFile(store, files[0])) return 1;
  Calculate(store);

  PrintPlan plan(store, templates);
  if (forms == "all")
    plan.CheckAll();
  else if (forms != "default" && !TickListed(plan, forms))
    return 1;

  const PrintResult run =
      PrintSend(store, plan.Ticks(), templates, ParamFolderFor(templates, context.folders.data));
  switch (run.status) {
    case PrintStatus::kNothingTicked:
      std::cerr << "tessaly-cli: print: " << kNothingToPrintMessage << '\n';
      return 1;
    case PrintStatus::kNoPages:
      std::cerr << "tessaly-cli: print: " << kNoPagesMessage << '\n';
      return 1;
    case PrintStatus::kFirstPageFailed:
      return 1;
    case PrintStatus::kPrinted:
      break;
  }
  std::string error;
  if (!WritePrintFile(files[1], run.document, error)) {
    std::cerr << "tessaly-cli: print: cannot write " << files[1] << ": " << error << '\n';
    return 1;
  }
  std::cout << "printed " << run.pages << " pages to " << files[1] << '\n';
  if (const std::string notice = PrintedMatrixNotice(run, plan.Ticks()); !notice.empty())
    std::cout << notice << '\n';
  // A document that does not say what the answers say is written, so that it can be looked
  // at, but the run failed: each fault was reported above.
  const int status = run.faults > 0 ? 1 : 0;
  if (status != 0)
    std::cerr << "tessaly-cli: print: " << files[1] << " was written with " << run.faults
              << (run.faults == 1 ? " fault" : " faults") << " reported above\n";
  if (pdf.empty()) return status;
  const PdfResult converted = ConvertToPdf(files[1], pdf);
  if (!converted.ok) {
    std::cerr << "tessaly-cli: print: no PDF: " << converted.reason << '\n';
    return 1;
  }
  std::cout << "converted to " << pdf << '\n';
  return status;
}

}  // namespace tessaly::cli
