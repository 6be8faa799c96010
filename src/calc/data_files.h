// Reading the installation's text data files (means-test figures, code lists): each file's lines
// are read once and kept until the file's modification time or size changes, so a look-up made
// for every page of every run does not reopen the file. A different folder means a different
// path, so changing the folder reads the new files.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

using FileLines = std::vector<std::string>;

// The lines of a file without their line ends (LF or CR LF) and without a leading UTF-8 byte
// order mark; null when the file does not exist or cannot be read.
std::shared_ptr<const FileLines> CachedFileLines(const std::filesystem::path& file);

// A table parsed from an optional data file of the means-test folder, parsed again only when
// the folder or the file's lines change. When the file does not exist the built-in table is
// used; `parse` gets the file's lines, or null when it exists but cannot be read.
template <typename Table>
class ParsedDataFile {
 public:
  using Parse = std::function<Table(const std::filesystem::path&, const FileLines*)>;
  using BuiltIn = std::function<Table()>;

  ParsedDataFile(Parse parse, BuiltIn builtIn)
      : parse_(std::move(parse)), builtIn_(std::move(builtIn)) {}

  std::shared_ptr<const Table> Current(const std::filesystem::path& file) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    auto lines = exists ? CachedFileLines(file) : nullptr;
    std::lock_guard lock(mutex_);
    if (parsed_ && lines == lastLines_ && file == lastFile_ && exists == lastExists_)
      return parsed_;
    lastLines_ = lines;
    lastFile_ = file;
    lastExists_ = exists;
    parsed_ = std::make_shared<const Table>(exists ? parse_(file, lines.get()) : builtIn_());
    return parsed_;
  }

 private:
  Parse parse_;
  BuiltIn builtIn_;
  std::mutex mutex_;
  std::shared_ptr<const FileLines> lastLines_;
  std::filesystem::path lastFile_;
  bool lastExists_ = false;
  std::shared_ptr<const Table> parsed_;
};

// Forgets every cached file (tests).
void ClearDataFileCache();

// Reads out.size() whole numbers, each preceded by blanks or tabs, from the start of the line.
// On success `rest` is the position just after the last number. False when the line does not
// start with that many numbers.
bool ReadLeadingNumbers(std::string_view line, std::span<long long> out, std::size_t& rest);

// Reports error 1112 for a data file that cannot be read (lineNumber 0) or for one of its
// lines (numbered from 1).
void ReportDataFileProblem(const std::filesystem::path& file, int lineNumber,
                           std::string_view what = {});

}  // namespace tessaly
