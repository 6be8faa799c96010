// make_templates: writes the print templates (RTF/PAGE<N>.RTF) and field parameter files
// (DAT/PAGE<N>.DAT) of the installation from its screen files. The build runs it over the
// data folder it has copied into share/tessaly.
//
//   make_templates SCREEN_FOLDER DATA_FOLDER
#include <iostream>

#include "output/template_generator.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_templates SCREEN_FOLDER DATA_FOLDER\n";
    return 2;
  }
  const auto result = tessaly::GenerateTemplates(argv[1], argv[2]);
  for (const auto& problem : result.problems) std::cerr << "make_templates: " << problem << '\n';
  std::cout << "make_templates: " << result.written << " templates in " << argv[2] << '\n';
  return result.problems.empty() ? 0 : 1;
}
