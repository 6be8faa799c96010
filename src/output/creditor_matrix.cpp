#include "output/creditor_matrix.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "calc/conversions.h"
#include "case/atomic_file.h"
#include "case/creditor_blocks.h"
#include "case/page_catalogue.h"
#include "case/text_encoding.h"
#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

using CreditorSource = CreditorBlocks;
constexpr const auto& kCreditorSources = kCreditorBlocks;
constexpr int kRecordFields = kCreditorRecordFields;

// The primary sort key of a line: upper case, with the Latin-1 letters U+00C0..U+00FF
// sorted as their base letters ("É" with "E", "Æ" as "AE", "ß" as "SS"), so that accented
// names sort where a reader looks for them and not after "Z".
std::string BaseLetterKey(std::string_view line) {
  // Base letters of U+00C0..U+00DF; U+00E0..U+00FF use the same after upper-casing. An empty
  // entry keeps the character.
  static constexpr std::string_view kBase[32] = {
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
      "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS"};
  const std::string upper = UpperLatin1(line);
  std::string key;
  key.reserve(upper.size());
  for (size_t i = 0; i < upper.size(); ++i) {
    const auto c = static_cast<unsigned char>(upper[i]);
    const auto next = i + 1 < upper.size() ? static_cast<unsigned char>(upper[i + 1]) : 0;
    if (c == 0xC3 && next >= 0x80 && next <= 0x9F && !kBase[next - 0x80].empty()) {
      key += kBase[next - 0x80];
      ++i;
    } else if (c == 0xC3 && next == 0xBF) {  // U+00FF, which has no Latin-1 capital
      key += 'Y';
      ++i;
    } else {
      key += upper[i];
    }
  }
  return key;
}

// Lines sort by their base-letter key, then by their upper-case text; lines whose upper-case
// texts are equal are one creditor.
struct SortKey {
  std::string base;
  std::string upper;
  bool operator<(const SortKey& other) const {
    return base != other.base ? base < other.base : upper < other.upper;
  }
};
SortKey KeyOf(std::string_view line) {
  return {BaseLetterKey(line), UpperLatin1(line)};
}

// An answer as one part of a tab-separated line.
std::string Part(const std::string& text) {
  std::string out = text;
  std::replace(out.begin(), out.end(), '\t', ' ');
  return out;
}

std::string MatrixLine(const TPageList& page, int b, MatrixLineKind kind) {
  auto at = [&](int offset) { return Part(page[b + offset].Text); };
  const std::string line2 = at(3);
  std::string line = at(0) + '\t' + at(1) + ' ' + at(2) + '\t';
  if (kind == MatrixLineKind::kPrintedPage || !line2.empty()) line += line2 + '\t';
  return line + at(4) + ", " + at(5) + "  " + at(6);
}

// Splits a line at every tab.
}  // namespace

std::vector<std::string> CollectCreditors(const TAnswer& store, MatrixLineKind kind) {
  std::map<SortKey, std::string> byKey;  // the first line of each key wins
  auto collect = [&](const CreditorSource& source, int cont) {
    const TPageList* page = store.FindPage(source.type, cont);
    if (!page) return;
    for (int b : source.firstFields) {
      if (b == 0) break;
      if ((*page)[b].Text.empty()) continue;
      std::string line = MatrixLine(*page, b, kind);
      byKey.try_emplace(KeyOf(line), std::move(line));
    }
  };
  for (const CreditorSource& source : kCreditorSources) {
    if (!source.continuation) {
      collect(source, 0);
    } else {
      const int last = std::min(store.PgCt(source.type), kMaxContinuation);
      for (int cont = 1; cont <= last; ++cont) collect(source, cont);
    }
  }
  std::vector<std::string> lines;
  lines.reserve(byKey.size());
  for (auto& [key, line] : byKey) lines.push_back(std::move(line));
  return lines;
}

MatrixPagesResult FillMatrixPages(TAnswer& store) {
  const std::vector<std::string> lines = CollectCreditors(store, MatrixLineKind::kPrintedPage);
  MatrixPagesResult result;
  result.creditors = static_cast<int>(lines.size());
  result.printed = std::min(result.creditors, kMatrixPrintedCreditors);
  store.SetPgCt(kCreditorMatrixPageType,
                (result.printed + kMatrixCreditorsPerPage - 1) / kMatrixCreditorsPerPage);
  for (int i = 0; i < result.printed; ++i) {
    const auto f = SplitTabLine(lines[i]);  // [0] name, [1] street, [2] line 2, [6] city line
    const int cont = i / kMatrixCreditorsPerPage;
    const int base = 6 * (i % kMatrixCreditorsPerPage);
    const bool hasLine2 = !f[2].empty();
    store.Set(kCreditorMatrixPageType, cont, base, UpperLatin1(f[0]));
    store.Set(kCreditorMatrixPageType, cont, base + 1, UpperLatin1(f[1]));
    store.Set(kCreditorMatrixPageType, cont, base + 2, UpperLatin1(hasLine2 ? f[2] : f[6]));
    store.Set(kCreditorMatrixPageType, cont, base + 3, hasLine2 ? UpperLatin1(f[6]) : "");
  }
  // Slots no creditor fills now: clear what an earlier run left, on every page that holds any.
  for (int i = result.printed; i < kMatrixCreditorsPerPage * kContinuations; ++i) {
    const int cont = i / kMatrixCreditorsPerPage;
    if (!store.FindPage(kCreditorMatrixPageType, cont)) continue;
    const int base = 6 * (i % kMatrixCreditorsPerPage);
    for (int f = base; f < base + 4; ++f) store.Set(kCreditorMatrixPageType, cont, f, "");
  }
  return result;
}

std::string MatrixOverflowNotice(const MatrixPagesResult& result) {
  if (result.creditors <= result.printed) return {};
  return "The schedules list " + std::to_string(result.creditors) +
         " creditors, but the printed creditor matrix has room for " +
         std::to_string(result.printed) +
         " only: it holds the first of them in name order. The ASCII matrix file (Make ASCII "
         "Matrix) holds every creditor.";
}

std::string MatrixFileText(const TAnswer& store) {
  std::string text;
  for (const std::string& line : CollectCreditors(store, MatrixLineKind::kTextFile)) {
    for (const std::string_view field : Split(line, '\t')) text += UpperLatin1(field) + "\r\n";
    text += "\r\n\r\n";
  }
  return text;
}

bool WriteMatrixFile(const TAnswer& store, const std::filesystem::path& file) {
  std::string error;
  if (WriteFileAtomically(file, EncodeForFile(MatrixFileText(store)), error)) return true;
  ShowError(ErrorCode::kMatrixFile, file.string() + ": " + error);
  return false;
}

FieldSet MatrixFields() {
  FieldSet fields;
  for (const CreditorSource& source : kCreditorSources)
    for (int b : source.firstFields) {
      if (b == 0) break;
      for (int f = b; f < b + kRecordFields; ++f) fields.emplace(source.type, f);
    }
  return fields;
}

}  // namespace tessaly
