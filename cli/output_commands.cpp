// tessaly-cli matrix / upload: the creditor matrix text file and the case-upload file of a
// client file, written from the answers as the file holds them.
#include <charconv>
#include <iostream>

#include "case/answer_store.h"
#include "case/client_file.h"
#include "cli_commands.h"
#include "output/case_upload.h"
#include "output/creditor_matrix.h"

namespace tessaly::cli {

namespace {

// A whole, non-negative decimal number.
bool ParseCode(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty() && value >= 0;
}

}  // namespace

// matrix IN.tsy OUT.txt
int RunMatrix(const Context&, const Args& args) {
  if (args.size() != 2) return UsageError(*FindCommand("matrix"));
  TAnswer store;
  if (!ReadClientFile(store, args[0])) return 1;
  return WriteMatrixFile(store, args[1]) ? 0 : 1;
}

// upload IN.tsy OUT.txt [--county N] [--office N]
int RunUpload(const Context&, const Args& args) {
  const Command& self = *FindCommand("upload");
  std::vector<std::string> files;
  CaseUploadCodes codes;
  for (size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--county" || args[i] == "--office") && i + 1 < args.size()) {
      int& code = args[i] == "--county" ? codes.county : codes.office;
      if (!ParseCode(args[i + 1], code)) {
        std::cerr << "tessaly-cli: upload: " << args[i] << " wants a whole number, not "
                  << args[i + 1] << '\n';
        return 1;
      }
      ++i;
    } else if (!args[i].empty() && args[i][0] != '-') {
      files.push_back(args[i]);
    } else {
      return UsageError(self);
    }
  }
  if (files.size() != 2) return UsageError(self);
  TAnswer store;
  if (!ReadClientFile(store, files[0])) return 1;
  std::string error;
  if (WriteCaseUpload(store, files[1], codes, error)) return 0;
  std::cerr << "tessaly-cli: upload: cannot write " << files[1] << ": " << error << '\n';
  return 1;
}

}  // namespace tessaly::cli
