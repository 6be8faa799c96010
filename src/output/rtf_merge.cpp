#include "output/rtf_merge.h"

#include <charconv>
#include <exception>
#include <optional>

#include "calc/conversions.h"
#include "output/rtf_escape.h"
#include "output/text_fit.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

constexpr int kErrorMergeEnded = 1604;
constexpr int kErrorAnswer = 1605;
constexpr int kErrorFit = 1606;
constexpr size_t kHeaderAfterBullet = 48;  // "\'b7" and the 45 characters after it, less 1

void AppendInt(std::string& out, int32_t value) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string ParamText(double param) {
  char digits[32];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, param).ptr);
}

// "$" and "@": the cleaned amount, or nothing when it is empty on the listed page types.
std::optional<std::string> Amount(std::string_view answer, int pageType) {
  if (IsAmountText(answer)) return std::string(answer);  // already as it prints
  std::string cleaned = CleanNumber(answer);
  if (cleaned.empty() && BlankAmountPrintsNothing(pageType)) return std::nullopt;
  return Amount2Str(Str2Float_2(cleaned));
}

bool IsFitted(MarkKind kind) {
  switch (kind) {
    case MarkKind::kText:
    case MarkKind::kAmount:
    case MarkKind::kAmountPlain:
    case MarkKind::kAmountColumn:
    case MarkKind::kCheckBox:
    case MarkKind::kLongDate:
      return false;
    default:
      return true;
  }
}

// Trims the end of `text` of the characters in `set`, stopping right after a "}".
void TrimEnd(std::string& text, std::string_view set) {
  while (!text.empty() && set.find(text.back()) != std::string_view::npos) {
    char last = text.back();
    text.pop_back();
    if (last == '}') break;
  }
}

}  // namespace

bool BlankAmountPrintsNothing(int t) {
  return t == 13 || (t >= 16 && t <= 34) || (t >= 53 && t <= 61) || (t >= 106 && t <= 114);
}

void AppendPrintedForm(std::string& out, std::string_view answer, int pageType, double param,
                       MarkKind kind, int32_t fontSize, std::string_view symbolFont) {
  switch (kind) {
    case MarkKind::kText:
      AppendRtfText(out, answer);
      return;
    case MarkKind::kAmount:
      if (std::optional<std::string> amount = Amount(answer, pageType)) out += *amount;
      return;
    case MarkKind::kAmountPlain:
      if (!answer.empty()) out += Amount2Str(Str2Float_P(answer));
      return;
    case MarkKind::kAmountColumn:
      if (std::optional<std::string> amount = Amount(answer, pageType)) {
        if (amount->size() < 8) out.append(8 - amount->size(), ' ');
        out += *amount;
      }
      return;
    case MarkKind::kCheckBox:
      out += symbolFont;
      out += answer == "X" ? "\\fs23 \\uc0\\u61693 \\fs" : "\\fs23 \\uc0\\u61551 \\fs";
      AppendInt(out, fontSize);
      out += "\\f0 ";
      return;
    case MarkKind::kLongDate:
      AppendRtfText(out, std::string_view(LongDateText(answer)));
      return;
    default:  // fitted text
      AppendFitText(out, answer, fontSize, param);
      out += "\\fs";
      AppendInt(out, fontSize);
      out += ' ';
      return;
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

void MergePageInto(std::string& out, const TAnswer& answers, int pageType, int cont,
                   const RtfTemplate& page, const FieldParams& params, int32_t& fontSize) {
  const std::string& text = page.Text();
  out.clear();
  out.reserve(text.size() + page.MarkerCount() * 24);
  size_t copied = 0;
  for (const RtfTemplate::Event& event : page.Events()) {
    if (event.type == RtfTemplate::Event::kFontSize) {
      if (event.errorCode != 0) ShowError(event.errorCode);
      fontSize = event.value;
      continue;
    }
    out.append(text, copied, event.begin - copied);
    copied = event.end;
    const double param = FieldParam(params, event.value);
    const std::string* answer = nullptr;
    const size_t mark = out.size();
    try {
      answer = &answers.Get(pageType, cont, event.value);
      AppendPrintedForm(out, *answer, pageType, param, event.kind, fontSize, page.SymbolFont());
      continue;
    } catch (const std::exception&) {
      out.resize(mark);
      if (answer != nullptr && IsFitted(event.kind)) {
        ShowError(kErrorFit, *answer);
      } else {
        std::string detail;
        AppendInt(detail, event.value);
        ShowError(kErrorAnswer, detail + "; " + ParamText(param));
      }
    }
    ShowError(kErrorMergeEnded);
    break;
  }
  out.append(text, copied, std::string::npos);
}

std::string MergePage(const TAnswer& answers, int pageType, int cont, std::string_view templateRtf,
                      const FieldParams& params, int32_t& fontSize) {
  return MergePage(answers, pageType, cont, RtfTemplate(std::string(templateRtf)), params,
                   fontSize);
}

void JoinPage(std::string& document, std::string_view mergedPage) {
  size_t bullet = mergedPage.find("\\'b7");
  size_t cut = (bullet == std::string_view::npos ? 0 : bullet + 1) + kHeaderAfterBullet;
  std::string_view body = cut < mergedPage.size() ? mergedPage.substr(cut) : std::string_view();
  // The page's end, trimmed as the text "\page " + body would be.
  bool braceTrimmed = false;
  while (!body.empty() && !braceTrimmed &&
         std::string_view(" \r\n}").find(body.back()) != std::string_view::npos) {
    braceTrimmed = body.back() == '}';
    body.remove_suffix(1);
  }
  TrimEnd(document, " \r\n'}");
  // An empty body leaves "\page " trimmed of its blank unless a "}" stopped the trim.
  document += body.empty() && !braceTrimmed ? "\\page" : "\\page ";
  document += body;
  document += '}';
}

}  // namespace tessaly
