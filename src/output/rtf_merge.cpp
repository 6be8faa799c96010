#include "output/rtf_merge.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "calc/conversions.h"
#include "case/page_catalogue.h"
#include "output/rtf_escape.h"
#include "output/text_fit.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

constexpr size_t kHeaderAfterBullet = 48;  // "\'b7" and the 45 characters after it, less 1

void AppendInt(std::string& out, int32_t value) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string ParamText(double param) {
  char digits[32];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, param).ptr);
}

// Whether a cleaned amount reads as a number, as the conversions read it: blanks and control
// characters around it are ignored, and nothing at all reads as 0.
bool ReadsAsNumber(std::string_view cleaned) {
  while (!cleaned.empty() && static_cast<unsigned char>(cleaned.front()) <= ' ')
    cleaned.remove_prefix(1);
  while (!cleaned.empty() && static_cast<unsigned char>(cleaned.back()) <= ' ')
    cleaned.remove_suffix(1);
  double value = 0.0;
  return cleaned.empty() || ParseDecimal(cleaned, value);
}

// "$" and "@": the cleaned amount, right-aligned in `column` characters (0: as it is), or
// nothing when it is empty on the listed page types. An answer that is not a number prints
// 0.00 and gives false; the merge reports it with its page and field.
bool AppendAmount(std::string& out, std::string_view answer, int pageType, size_t column) {
  std::string cleaned;
  bool number = true;
  if (!IsAmountText(answer)) {  // else it is already as it prints
    cleaned = CleanNumber(answer);
    if (cleaned.empty() && BlankAmountPrintsNothing(pageType)) return true;
    number = ReadsAsNumber(cleaned);
    cleaned = Amount2Str(number ? Str2Float_2(cleaned) : 0.0);
    answer = cleaned;
  }
  if (answer.size() < column) out.append(column - answer.size(), ' ');
  out += answer;
  return number;
}

// "%": the amount as typed, nothing when the answer is empty; 0.00 and false when it is not
// a number.
bool AppendPlainAmount(std::string& out, std::string_view answer) {
  if (answer.empty()) return true;
  double value = 0.0;
  const bool number = ParseDecimal(CleanNumber(answer), value);
  out += Amount2Str(number ? value : 0.0);
  return number;
}

// Error 1120: the page (its form, page type and continuation), the field and the answer.
void ReportAmountNotNumber(int pageType, int cont, int field, std::string_view answer) {
  std::string detail;
  if (const FormInfo* form = FormOfPageType(pageType)) {
    detail += "Form ";
    detail += form->id;
    detail += ", ";
  }
  detail += "page type ";
  AppendInt(detail, pageType);
  detail += ", continuation ";
  AppendInt(detail, cont);
  detail += ", field ";
  AppendInt(detail, field);
  detail += ": \"";
  detail += answer;
  detail += '"';
  ShowError(ErrorCode::kAmountNotNumber, detail);
}

// The box in the symbol font at 11.5 points, then the size and font in force again:
// "\fN \fs23 \uc0\u61693 \fsM\f0 " ticked, "\u61551" clear.
void AppendCheckBox(std::string& out, bool ticked, int32_t fontSize, std::string_view symbolFont) {
  out += symbolFont;
  out += ticked ? "\\fs23 \\uc0\\u61693 \\fs" : "\\fs23 \\uc0\\u61551 \\fs";
  AppendInt(out, fontSize);
  out += "\\f0 ";
}

// "~": the lines of a multi-line answer (stored joined by " | "), each escaped, with a line
// break between them. A bar without a blank on both sides is text.
void AppendLines(std::string& out, std::string_view answer) {
  constexpr std::string_view kBreak = " | ";
  for (size_t bar; (bar = answer.find(kBreak)) != std::string_view::npos;) {
    AppendRtfText(out, answer.substr(0, bar));
    out += "\\line ";
    answer.remove_prefix(bar + kBreak.size());
  }
  AppendRtfText(out, answer);
}

bool IsFitted(MarkKind kind) {
  switch (kind) {
    case MarkKind::kText:
    case MarkKind::kAmount:
    case MarkKind::kAmountPlain:
    case MarkKind::kAmountColumn:
    case MarkKind::kCheckBox:
    case MarkKind::kLongDate:
    case MarkKind::kLines:
      return false;
    default:
      return true;
  }
}

// The size of `text` with its end trimmed of the characters in `set`, stopping right after
// a "}".
size_t TrimmedSize(std::string_view text, std::string_view set) {
  size_t size = text.size();
  while (size > 0 && set.find(text[size - 1]) != std::string_view::npos) {
    if (text[--size] == '}') break;
  }
  return size;
}

constexpr std::string_view kDocumentEnd = " \r\n'}";

}  // namespace

size_t MergedSizeHint(const RtfTemplate& page) {
  // A ticked box alone prints about 30 characters, a fitted name its size words and text.
  constexpr size_t kAnswerRoom = 40;
  return page.Text().size() + page.MarkerCount() * kAnswerRoom;
}

bool BlankAmountPrintsNothing(int t) {
  return t == 13 || (t >= 16 && t <= 34) || (t >= 53 && t <= 61) || (t >= 106 && t <= 114);
}

bool AppendPrintedForm(std::string& out, std::string_view answer, int pageType, double param,
                       MarkKind kind, int32_t fontSize, std::string_view symbolFont) {
  switch (kind) {
    case MarkKind::kText:
      AppendRtfText(out, answer);
      return true;
    case MarkKind::kAmount:
      return AppendAmount(out, answer, pageType, 0);
    case MarkKind::kAmountPlain:
      return AppendPlainAmount(out, answer);
    case MarkKind::kAmountColumn:
      return AppendAmount(out, answer, pageType, 8);
    case MarkKind::kCheckBox:
      AppendCheckBox(out, answer == "X", fontSize, symbolFont);
      return true;
    case MarkKind::kLongDate:
      AppendRtfText(out, std::string_view(LongDateText(answer)));
      return true;
    case MarkKind::kLines:
      AppendLines(out, answer);
      return true;
    default:  // fitted text
      AppendFittedField(out, answer, fontSize, param);
      return true;
  }
}

std::string PrintedForm(std::string_view answer, int pageType, double param, MarkKind kind,
                        int32_t fontSize, std::string_view symbolFont) {
  std::string out;
  AppendPrintedForm(out, answer, pageType, param, kind, fontSize, symbolFont);
  return out;
}

std::string MergePage(const TAnswer& answers, int pageType, int cont, const RtfTemplate& page,
                      const FieldParams& params, int32_t& fontSize) {
  std::string out;
  MergePageInto(out, answers, pageType, cont, page, params, fontSize);
  return out;
}

namespace {

// Appends the merged text of the page from `from` on; no marker may begin before `from`,
// and the font sizes set before it are still tracked. Returns the faults.
int AppendMerged(std::string& out, const TAnswer& answers, int pageType, int cont,
                 const RtfTemplate& page, const FieldParams& params, int32_t& fontSize,
                 size_t from) {
  int faults = 0;
  const std::string& text = page.Text();
  size_t copied = std::min(from, text.size());
  for (const RtfTemplate::Event& event : page.Events()) {
    if (event.type == RtfTemplate::Event::kFontSize) {
      if (event.errorCode != ErrorCode::kNone) ShowError(event.errorCode);
      fontSize = event.value;
      continue;
    }
    out.append(text.data() + copied, event.begin - copied);
    copied = event.end;
    const double param = FieldParam(params, event.value);
    const std::string* answer = nullptr;
    const size_t mark = out.size();
    bool number = true;
    try {
      answer = &answers.Get(pageType, cont, event.value);
      number =
          AppendPrintedForm(out, *answer, pageType, param, event.kind, fontSize, page.SymbolFont());
    } catch (const std::exception&) {
      out.resize(mark);
      if (answer != nullptr && IsFitted(event.kind)) {
        ShowError(ErrorCode::kAnswerNotFitted, *answer);
      } else {
        std::string detail;
        AppendInt(detail, event.value);
        ShowError(ErrorCode::kAnswerNotMerged, detail + "; " + ParamText(param));
      }
      ShowError(ErrorCode::kMergeEnded);
      ++faults;
      break;
    }
    if (!number) {
      ReportAmountNotNumber(pageType, cont, event.value, *answer);
      ++faults;
    }
  }
  out.append(text, copied, std::string::npos);
  return faults;
}

// Where the body of a page begins: 45 characters after its first "\'b7", or at 48.
size_t BodyStart(size_t bullet) {
  return (bullet == std::string_view::npos ? 0 : bullet + 1) + kHeaderAfterBullet;
}

// The document ends in the page's header-less text from `bodyStart` on, behind "\page ":
// the body's end is trimmed of blanks and line breaks up to and including one "}", and
// the document closed with exactly one "}".
void CloseJoin(std::string& document, size_t bodyStart) {
  bool braceTrimmed = false;
  while (document.size() > bodyStart && !braceTrimmed &&
         std::string_view(" \r\n}").find(document.back()) != std::string_view::npos) {
    braceTrimmed = document.back() == '}';
    document.pop_back();
  }
  // An empty body leaves "\page " trimmed of its blank unless a "}" stopped the trim.
  if (document.size() == bodyStart && !braceTrimmed) document.pop_back();
  document += '}';
}

// Trims the document's end and opens the next page; returns where its body begins.
size_t OpenJoin(std::string& document) {
  document.resize(TrimmedSize(document, kDocumentEnd));
  document += "\\page ";
  return document.size();
}

}  // namespace

int MergePageInto(std::string& out, const TAnswer& answers, int pageType, int cont,
                  const RtfTemplate& page, const FieldParams& params, int32_t& fontSize) {
  out.clear();
  out.reserve(MergedSizeHint(page));
  return AppendMerged(out, answers, pageType, cont, page, params, fontSize, 0);
}

std::string MergePage(const TAnswer& answers, int pageType, int cont, std::string_view templateRtf,
                      const FieldParams& params, int32_t& fontSize) {
  return MergePage(answers, pageType, cont, RtfTemplate(std::string(templateRtf)), params,
                   fontSize);
}

void JoinPage(std::string& document, std::string_view mergedPage) {
  const size_t cut = BodyStart(mergedPage.find("\\'b7"));
  const size_t bodyStart = OpenJoin(document);
  if (cut < mergedPage.size()) document += mergedPage.substr(cut);
  CloseJoin(document, bodyStart);
}

int AppendMergedPage(std::string& document, std::string& scratch, const TAnswer& answers,
                     int pageType, int cont, const RtfTemplate& page, const FieldParams& params,
                     int32_t& fontSize) {
  // Should the page fail half-way (out of memory), the document is left as it was.
  const size_t kept = TrimmedSize(document, kDocumentEnd);
  const std::string end = document.substr(kept);
  try {
    // With a "\'b7" and no marker before the body, the merged header is the template's
    // and the body can be merged straight into the document.
    const size_t cut = BodyStart(page.FirstBullet());
    if (page.FirstBullet() == std::string::npos ||
        (page.FirstMarker() != std::string::npos && page.FirstMarker() < cut)) {
      const int faults = MergePageInto(scratch, answers, pageType, cont, page, params, fontSize);
      JoinPage(document, scratch);
      return faults;
    }
    const size_t bodyStart = OpenJoin(document);
    const int faults = AppendMerged(document, answers, pageType, cont, page, params, fontSize, cut);
    CloseJoin(document, bodyStart);
    return faults;
  } catch (...) {
    document.resize(kept);
    document += end;
    throw;
  }
}

}  // namespace tessaly
