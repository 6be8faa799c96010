/*
 * Decides where a print run's RTF file goes and what bytes it holds. PrintFilePath names the file
 * after the client file in the PDF folder. FreePrintFilePath clears that name, or falls back to a
 * numbered name when the old file will not go. WritePrintFile writes the document through
 * PrintFileBytes, which reduces it to ASCII with CR LF line ends.
 */
#include "output/print_file.h"

#include <random>

#include "calc/conversions.h"
#include "case/atomic_file.h"

namespace tessaly {

namespace {

// Removes the file if it exists; true when no file of that name is left.
bool RemoveOld(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  // symlink_status counts a dangling link as a file still there, so its name is not reused.
  return !std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

}  // namespace

std::filesystem::path PrintFilePath(const std::filesystem::path& pdfFolder,
                                    std::string_view clientFileName) {
  std::string name = std::filesystem::path(std::string(clientFileName)).filename().string();
  name = StripExtension(name);
  if (name.empty()) name = "Untitled";
  return pdfFolder / (name + ".rtf");
}

std::filesystem::path FreePrintFilePath(const std::filesystem::path& wanted,
                                        const std::function<int()>& draw) {
  if (RemoveOld(wanted)) return wanted;
  std::function<int()> next = draw;
  if (!next) {
    // The engine sits behind a shared_ptr so the const lambda can advance it, and copies of the
    // function share one sequence.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    next = [engine] { return std::uniform_int_distribution<int>(0, 998)(*engine); };
  }
  std::filesystem::path base = wanted;
  base.replace_extension();
  std::filesystem::path candidate;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    candidate = base;
    // E.g. wanted "Smith.rtf" and a draw of 57 give "Smith57.rtf".
    candidate += std::to_string(next()) + ".rtf";
    if (RemoveOld(candidate)) break;
  }
  return candidate;
}

std::string PrintFileBytes(std::string_view document) {
  std::string out;
  out.reserve(document.size() + document.size() / 32);
  for (size_t i = 0; i < document.size(); ++i) {
    const char c = document[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < document.size() && document[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      // One "?" a character: the continuation bytes of a UTF-8 sequence go with its lead.
      out += '?';
      // Only a lead byte (0xC0 and up) swallows the continuation bytes after it, so "é" (C3 A9)
      // becomes one "?", while a stray continuation byte gets its own.
      if (static_cast<unsigned char>(c) >= 0xC0)
        while (i + 1 < document.size() &&
               (static_cast<unsigned char>(document[i + 1]) & 0xC0) == 0x80)
          ++i;
    } else {
      out += c;
    }
  }
  return out;
}

bool WritePrintFile(const std::filesystem::path& file, std::string_view document,
                    std::string& error) {
  return WriteFileAtomically(file, PrintFileBytes(document), error);
}

}  // namespace tessaly
