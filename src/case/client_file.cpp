/*
 * Writes the answer store as the line-oriented client file and reads it back. EncodeClientFile
 * builds the whole text in memory: the header lines, the 200 page counts, then a header and 201
 * text/flag line pairs for each continuation 0..PgCt of each type, re-encoded only when it is not
 * plain ASCII. Reading decodes the bytes the same way and hands them to ClientFileReader, which
 * walks the lines with LineReader in the writer's order, writing straight into the store and
 * stopping at the first damaged line after reporting it. FormatFileFloat and the two parsers shape
 * the number lines on both sides.
 */
#include "case/client_file.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "case/atomic_file.h"
#include "case/text_encoding.h"
#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

// The writer ends every line in CR LF; the reader also accepts bare LF, because it only strips one
// trailing CR.
constexpr std::string_view kNewline = "\r\n";
constexpr std::string_view kCountMarker = "***** Page Counts";
constexpr std::string_view kDataMarker = "***** Page Data";

void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append(kNewline);
}

// A field's text is one line of the file. Multi-line answers are stored with " | " in place
// of each line break; a break that reaches the store some other way is written the same way,
// so it can never split the field across lines and shift every answer after it.
bool HasLineBreak(std::string_view text) {
  for (const char ch : text)
    if (ch == '\r' || ch == '\n') return true;
  return false;
}

// Each break becomes " | ", and a CR LF pair counts as one break, so "a\r\nb" is written as "a |
// b", not "a |  | b".
void AppendTextLine(std::string& out, std::string_view text) {
  if (!HasLineBreak(text)) {
    AppendLine(out, text);
    return;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.append(" | ");
    } else {
      out += ch;
    }
  }
  out.append(kNewline);
}

void AppendInteger(std::string& out, int64_t value) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
  out.append(kNewline);
}

// Walks the lines of a file's text; remembers the number of the last line handed out.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // Splits at LF; the view points into the text, so it is valid only while that text lives. A last
  // line without LF still counts, and text ending in LF yields no extra empty line: "a\n" gives
  // one line.
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const size_t end = text_.find('\n', pos_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(pos_, stop - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++number_;
    return true;
  }
  int number() const { return number_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int number_ = 0;
};

// Reports a damaged file: code 1114 with the file name, the line and what is wrong.
bool Damaged(std::string_view fileName, int line, std::string_view what) {
  ShowError(
      ErrorCode::kClientFileDamaged,
      std::string(fileName) + " (line " + std::to_string(line) + ": " + std::string(what) + ")");
  return false;
}

class ClientFileReader {
 public:
  ClientFileReader(TAnswer& store, std::string_view text, std::string_view fileName)
      : store_(store), lines_(text), fileName_(fileName) {}

  bool Read() {
    std::string_view line;
    // 1. The program line must be a non-empty piece of the program name.
    if (!lines_.Next(line)) line = {};
    // An empty or missing first line is refused here, because finding an empty view would match
    // any program name.
    if (line.empty() || store_.ProgramName.find(line) == std::string::npos) {
      ShowError(ErrorCode::kNotAClientFile, line);
      return false;
    }
    // 2. The data version: its integer part must be 10.
    double version = 0;
    if (!Expect(line, "the data version")) return false;
    if (!ParseFileNumber(line, version)) return Fail("the data version is not a number");
    // trunc keeps the integer part: 10.01 and 10.99 pass, 9.5 and 11.0 are refused.
    if (std::trunc(version) != 10) {
      ShowError(ErrorCode::kClientFileVersionRefused, fileName_);
      return false;
    }
    // 3. Exemption file, district index and multiplier.
    if (!Expect(line, "the exemption file")) return false;
    store_.ExemptionFile = std::string(line);
    int32_t index = 0;
    if (!Expect(line, "the district index")) return false;
    if (!ParseFileInteger(line, index)) return Fail("the district index is not a whole number");
    store_.DistrictMultiplierIdx = index;
    double multiplier = 0;
    if (!Expect(line, "the district multiplier")) return false;
    if (!ParseFileNumber(line, multiplier)) return Fail("the district multiplier is not a number");
    store_.DistrictMultiplier = multiplier;
    // 4. The page counts between their markers.
    if (!Expect(line, "the page-count marker")) return false;
    // Counts are collected locally first, so a damaged count leaves the store's page counts
    // untouched.
    std::array<int32_t, kPageTypes> counts{};
    for (int t = 0; t < kPageTypes; ++t) {
      if (!Expect(line, "a page count")) return false;
      if (!ParseFileInteger(line, counts[t])) return Fail("a page count is not a whole number");
      // Negative counts pass this check; such a type then gets no page blocks, because the block
      // loop runs c from 0 up to the count.
      if (counts[t] > kMaxContinuation) return Fail("a page count is above 39");
    }
    for (int t = 0; t < kPageTypes; ++t) store_.SetPgCt(t, counts[t]);
    if (!Expect(line, "the page-data marker")) return false;
    // 5. The page blocks.
    for (int t = 0; t < kPageTypes; ++t) {
      for (int c = 0; c <= counts[t]; ++c) {
        if (!ReadPage(t, c)) {
          // ErrFlag marks damage inside the page blocks only; pages read before the damage stay in
          // the store.
          store_.ErrFlag = true;
          return false;
        }
      }
    }
    store_.VersionNo = kClientFileVersion;
    return true;
  }

 private:
  bool Expect(std::string_view& line, std::string_view what) {
    // At end of file the reported line is the one after the last line read, where the missing line
    // would stand.
    if (lines_.Next(line)) return true;
    return Damaged(fileName_, lines_.number() + 1,
                   "the file ends early, " + std::string(what) + " is missing");
  }
  // Reports the line just read, which is the one holding the bad value.
  bool Fail(std::string_view what) { return Damaged(fileName_, lines_.number(), what); }

  bool ReadPage(int type, int cont) {
    std::string_view line;
    if (!Expect(line, "a page header")) return false;
    // An existing page is overwritten field by field; for a page never written the pointer stays
    // null until the first field with text or a set flag.
    TPageList* page = store_.PAnsw->Page[type][cont].get();
    for (int f = 0; f < kFields; ++f) {
      std::string_view text, flagLine;
      if (!Expect(text, "a field")) return false;
      if (!Expect(flagLine, "an override flag")) return false;
      int32_t flag = 0;
      if (flagLine.size() == 1 && (flagLine[0] == '0' || flagLine[0] == '1')) {
        flag = flagLine[0] - '0';  // the usual case, without the general parser
      } else if (!ParseFileInteger(flagLine, flag)) {
        return Fail("an override flag is not a whole number");
      }
      // An untouched page stays unallocated while the file holds nothing for it.
      if (!page && (text.empty() && flag == 0)) continue;
      // A freshly allocated page starts with empty entries, so the fields skipped before
      // allocation already read as they did in the file.
      if (!page) page = &store_.PageForWrite(type, cont);
      (*page)[f].Text.assign(text);
      (*page)[f].Obj.OvRide = flag != 0;
    }
    return true;
  }

  TAnswer& store_;
  LineReader lines_;
  std::string fileName_;
};

}  // namespace

// Produces a fixed 23-character form: a sign place (blank or minus), the mantissa with 14
// decimals, E, the exponent's sign and four exponent digits; 10.01 becomes "
// 1.00100000000000E+0001". Infinite and NaN values are written as zero.
std::string FormatFileFloat(double value) {
  if (!std::isfinite(value)) value = 0;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));  // "-1.00100000000000e+01"
  std::string out;
  out.reserve(23);
  if (s.front() == '-') {
    out += '-';
    s.remove_prefix(1);
  } else {
    out += ' ';
  }
  const size_t e = s.find('e');
  out.append(s.substr(0, e));
  out += 'E';
  out += s[e + 1];  // the exponent's sign
  const std::string_view digits = s.substr(e + 2);
  // to_chars gives at least two exponent digits; padding to four keeps the width fixed, so "01"
  // becomes "0001".
  out.append(4 - std::min<size_t>(4, digits.size()), '0');
  out.append(digits);
  return out;
}

// Accepts one leading '+', which from_chars refuses, and requires the whole trimmed text to be
// consumed, so "10.01x" fails; "inf" and "nan", which from_chars reads, are refused by the
// finiteness test.
bool ParseFileNumber(std::string_view text, double& value) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// A value beyond 32 bits makes from_chars report result_out_of_range, so it is refused rather than
// wrapped.
bool ParseFileInteger(std::string_view text, int32_t& value) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int32_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
  value = v;
  return true;
}

std::string EncodeClientFile(const TAnswer& store) {
  std::string out;
  // Only a size estimate to avoid regrowing the large string: about 32 bytes a field for written
  // pages, and for untouched ones five bytes a field plus the page header.
  size_t estimate = 8 * 1024;
  for (int t = 0; t < kPageTypes; ++t)
    for (int c = 0; c <= store.PgCt(t); ++c)
      estimate += store.FindPage(t, c) ? 201 * 32 : 201 * 5 + 24;
  out.reserve(estimate);

  // The program line is this fixed name whatever ProgramName holds; the reader only requires the
  // line to be a piece of ProgramName.
  AppendLine(out, "Tessaly");
  AppendLine(out, FormatFileFloat(kClientFileVersion));
  AppendTextLine(out, store.ExemptionFile);
  AppendInteger(out, store.DistrictMultiplierIdx);
  AppendLine(out, FormatFileFloat(store.DistrictMultiplier));
  AppendLine(out, kCountMarker);
  for (int t = 0; t < kPageTypes; ++t) AppendInteger(out, store.PgCt(t));
  AppendLine(out, kDataMarker);
  for (int t = 0; t < kPageTypes; ++t) {
    for (int c = 0; c <= store.PgCt(t); ++c) {
      out.append("***** Page ")
          .append(std::to_string(t))
          .append("; Cont ")
          .append(std::to_string(c));
      out.append(kNewline);
      const TPageList* page = store.FindPage(t, c);
      for (int f = 0; f < kFields; ++f) {
        if (page) {
          AppendTextLine(out, (*page)[f].Text);
          out.append((*page)[f].Obj.OvRide ? "1\r\n" : "0\r\n");
        } else {
          // An untouched page still gets all 201 pairs, an empty text and a 0 flag, so the
          // reader's line positions stay aligned.
          out.append("\r\n0\r\n");
        }
      }
    }
  }
  if (IsAscii(out)) return out;
  return EncodeForFile(out);
}

bool WriteClientFile(const TAnswer& store, const std::filesystem::path& file) {
  std::string error;
  if (!WriteFileAtomically(file, EncodeClientFile(store), error)) {
    ShowError(ErrorCode::kClientFileNotSaved, file.string() + " (" + error + ")");
    return false;
  }
  return true;
}

bool ReadClientFileBytes(TAnswer& store, std::string_view bytes, std::string_view fileName) {
  // ASCII bytes are parsed in place without a copy; other bytes are decoded first, and `text` must
  // outlive the reader because its lines point into it.
  if (IsAscii(bytes)) return ClientFileReader(store, bytes, fileName).Read();
  const std::string text = DecodeFromFile(bytes);
  return ClientFileReader(store, text, fileName).Read();
}

bool ReadClientFile(TAnswer& store, const std::filesystem::path& file) {
  std::string bytes, error;
  if (!ReadWholeFile(file, bytes, error)) {
    ShowError(ErrorCode::kClientFileDamaged, file.string() + " (" + error + ")");
    return false;
  }
  return ReadClientFileBytes(store, bytes, file.string());
}

}  // namespace tessaly
