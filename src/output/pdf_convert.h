// Converting a printed RTF document to PDF with LibreOffice (soffice --headless). Each run
// uses a private LibreOffice profile, so that it neither disturbs nor waits for a
// LibreOffice the user has open, and a fontconfig file that draws Wingdings (the check-box
// font of the templates) with OpenSymbol, which holds the same check-box glyphs.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tessaly {

// The soffice program: $TESSALY_SOFFICE when set, else "soffice" on the PATH, else the
// usual installation places. Nothing when LibreOffice is not installed.
std::optional<std::filesystem::path> FindSoffice();

struct PdfOptions {
  std::filesystem::path soffice;  // empty: FindSoffice()
  std::chrono::milliseconds timeLimit{std::chrono::seconds(120)};
  // Set from another thread to stop the conversion (the GUI's Cancel).
  const std::atomic<bool>* cancel = nullptr;
};

struct PdfResult {
  bool ok = false;
  std::string reason;  // why it failed, in words for the user
};

// Converts `rtf` into the PDF file `pdf` (replaced when it exists). Runs soffice as a child
// process and waits at most the time limit; a conversion that takes longer is stopped.
PdfResult ConvertToPdf(const std::filesystem::path& rtf, const std::filesystem::path& pdf,
                       const PdfOptions& options = {});

// The fontconfig file the conversion runs with: the system's configuration and the
// Wingdings alias.
std::string SofficeFontConfig();

}  // namespace tessaly
