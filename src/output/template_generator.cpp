#include "output/template_generator.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "case/answer_store.h"
#include "case/atomic_file.h"
#include "case/page_catalogue.h"
#include "output/rtf_page_builder.h"
#include "services/strings.h"

namespace tessaly {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kLineIndent = 400;     // the items of a numbered line, right of its number
constexpr int kGlyphWidth = 300;     // a check box and the blank after it
constexpr int kDigitBoxWidth = 340;  // one digit of a number written in boxes
constexpr int kMinFlexWidth = 600;   // the narrowest a label is squeezed to
constexpr double kTickOutputWidth = 1.0 / 3;
constexpr int kSizeCheck = 18;
constexpr int kSizeHeading = 18;
const char* const kUnderline = "\\brdrb\\brdrs\\brdrw10";

std::string Twips(int twips) {
  return std::to_string(twips);
}

int InchesToTwips(double inches) {
  return static_cast<int>(inches * kTwipsPerInch + 0.5);
}

// The width of the longest of the text's lines (a column title may break its lines).
int WidestLineTwips(std::string_view utf8, int halfPoints) {
  int widest = 0;
  for (const std::string_view line : Split(utf8, '\n'))
    widest = std::max(widest, TextWidthTwips(line, halfPoints));
  return widest;
}

std::string FixedText(std::string_view utf8) {
  std::string out;
  AppendFixedText(out, utf8);
  return out;
}

class PageWriter {
 public:
  explicit PageWriter(const Screen& screen) : screen_(screen) {
    for (const auto& item : screen_.items) {
      if (item.kind != ItemKind::kRow) continue;
      if (!pageRow_ && item.role == ScreenRole::kFooter) pageRow_ = &item;
      if (!amendedRow_ && screen_.header == "caption" && IsAmendedFilingRow(item.controls))
        amendedRow_ = &item;
    }
  }

  PageTemplate Write() {
    Footer();
    if (screen_.header == "caption") {
      CaptionHeader();
      TitleBlock();
      Items(screen_.items, 0, 0);
    } else if (screen_.header == "debtor") {
      DebtorHeader();
      Items(screen_.items, 0, 0);
    } else {
      // A page without a generated header opens with its own caption (the items of the
      // caption role at its top); the title follows it.
      size_t first = 0;
      while (first < screen_.items.size() && screen_.items[first].role == ScreenRole::kCaption)
        ++first;
      for (size_t i = 0; i < first; ++i) {
        const auto& item = screen_.items[i];
        if (item.kind == ItemKind::kHeading)
          BlackBar(item.text, 0);
        else
          Item(item, 0, 0);
      }
      TitleBlock();
      Items(screen_.items, first, 0);
    }
    return Finish(screen_.page);
  }

  // The matrix page: eight creditors of four lines.
  PageTemplate WriteMatrix() {
    for (int j = 0; j < 8; ++j) {
      for (int line = 0; line < 4; ++line) {
        const std::string props =
            line == 0 ? "\\keepn\\li1440\\sb360" : (line == 3 ? "\\li1440" : "\\keepn\\li1440");
        body_ += ParagraphStart(props, 24) + Mark('#', 6 * j + line, 0) + "\\par\r\n";
      }
    }
    return Finish(kCreditorMatrixPageType);
  }

 private:
  PageTemplate Finish(int pageType) {
    PageTemplate t;
    t.pageType = pageType;
    t.rtf = TemplateHeader() + body_ + ParagraphStart("", 4) + "\\par\r\n}\r\n";
    for (int f = 0; f < kFields; ++f) {
      char buf[32];
      const auto r = std::to_chars(buf, buf + sizeof buf, params_[f]);
      t.dat += "0 0 0 0 0 " + std::string(buf, r.ptr) + " 0\r\n";
    }
    t.fields = fields_;
    return t;
  }

  // The marker of a field, remembered with its printed width; empty when the field is
  // already marked on the page.
  std::string Mark(char mark, int field, double width) {
    if (field < 0 || field >= kFields || marked_[field]) return "";
    marked_[field] = true;
    fields_.push_back(field);
    params_[field] = width;
    return Marker(mark, field);
  }

  // --- page parts ---------------------------------------------------------------------

  void Footer() {
    std::string page;
    if (pageRow_) {
      // The page's own "page N of M" row prints where the form has it, at the right of
      // the footer.
      for (const auto& c : pageRow_->controls) {
        if (!page.empty()) page += " ";
        page += c.kind == ControlKind::kOutput ? Mark('*', c.field, PrintedWidth(c))
                                               : FixedText(c.text);
      }
    } else if (const FormInfo* form = FormOfPageType(screen_.page)) {
      for (size_t i = 0; i < form->pages.size(); ++i)
        if (form->pages[i].type == screen_.page) page = "page " + std::to_string(i + 1);
    }
    // A plain paragraph takes the page break the body is joined with; then a frame at the
    // foot of the page.
    body_ += ParagraphStart("", 4) + "\\par\r\n";
    body_ +=
        ParagraphStart("\\pvpg\\phmrg\\posx0\\posy" + Twips(kPageHeightTwips - 600) + "\\absw" +
                           Twips(kContentWidthTwips) + "\\tqc\\tx" + Twips(kContentWidthTwips / 2) +
                           "\\tqr\\tx" + Twips(kContentWidthTwips - 20),
                       kSizeFooter);
    // The edition the page follows ("12/22"), as the official form gives it beside its title.
    std::string edition;
    if (const FormInfo* form = FormOfPageType(screen_.page); form && !form->edition.empty())
      edition = " (" + FixedText(form->edition) + ")";
    body_ += "Official Form " + FixedText(screen_.form) + edition + "\\tab {\\b " +
             FixedText(screen_.title) + "}\\tab " + page + "\\par\r\n";
    // A frame is anchored to the paragraph after it, which must not be a table row.
    body_ += ParagraphStart("", 4) + "\\par\r\n";
  }

  void TitleBlock() {
    body_ +=
        ParagraphStart("\\sb240", 22) + "Official Form " + FixedText(screen_.form) + "\\par\r\n";
    body_ += ParagraphStart("\\sa160\\brdrb\\brdrs\\brdrw30\\brsp40", 30) + "{\\b " +
             FixedText(screen_.title) + "}\\par\r\n";
  }

  // Debtor 1's name and the case number, as every later page of a form heads.
  void DebtorHeader() {
    std::vector<RtfCell> cells;
    cells.push_back(LabelCell("Debtor 1", 800));
    cells.push_back(FieldCell('*', 0, 1.3, "First Name"));
    cells.push_back(FieldCell('*', 1, 1.0, "Middle Name"));
    cells.push_back(FieldCell('*', 2, 1.7, "Last Name"));
    cells.push_back(LabelCell("Case number (if known)", 1900, "\\qr"));
    cells.push_back(FieldCell('*', 3, 1.6, ""));
    AppendTableRow(body_, 0, cells);
    Spacer(160);
  }

  // The case caption: debtors, district, case number and the amended-filing box.
  void CaptionHeader() {
    BlackBar("Fill in this information to identify your case:", 0);
    const char* const names[] = {"First Name", "Middle Name", "Last Name"};
    const double widths[] = {1.6, 1.2, 1.9};
    for (int d = 0; d < 2; ++d) {
      std::vector<RtfCell> cells;
      cells.push_back(LabelCell(d == 0 ? "Debtor 1" : "Debtor 2 (Spouse, if filing)", 1900));
      for (int i = 0; i < 3; ++i) cells.push_back(FieldCell('*', 3 * d + i, widths[i], names[i]));
      AppendTableRow(body_, 0, cells);
    }
    std::vector<RtfCell> court;
    court.push_back(LabelCell("United States Bankruptcy Court for the:", 2900));
    court.push_back(FieldCell('*', 6, 1.5, "District"));
    court.push_back(LabelCell("District of", 900));
    court.push_back(FieldCell('*', 7, 1.5, "State"));
    AppendTableRow(body_, 0, court);
    std::vector<RtfCell> number;
    number.push_back(LabelCell("Case number (If known)", 1900));
    number.push_back(FieldCell('*', 8, 2.2, ""));
    number.push_back(LabelCell("", 2400));
    RtfCell amended;
    amended.width = 3000;
    if (amendedRow_) {
      // The page's own amended-filing box takes the place of the printed one.
      const ScreenControl& box = amendedRow_->controls.front();
      amended.content =
          CellParagraphStart("\\li" + Twips(kGlyphWidth) + "\\fi-" + Twips(kGlyphWidth),
                             kSizeCheck) +
          "{" + Mark('&', box.field, 0) + "} " + FixedText(box.text);
    } else {
      amended.content = CellParagraphStart("", kSizeCheck) + FixedCheckBox() + " " +
                        FixedText("Check if this is an amended filing");
    }
    number.push_back(amended);
    AppendTableRow(body_, 0, number);
  }

  void BlackBar(const std::string& text, int indent) {
    RtfCell bar;
    bar.width = kContentWidthTwips - indent;
    bar.properties = "\\clcfpat1\\clcbpat1\\clshdng10000 ";
    bar.content = CellParagraphStart("\\cf2", kSizeHeading) + "{\\b " + FixedText(text) + "}";
    AppendTableRow(body_, indent, {bar});
  }

  void Spacer(int twips) { body_ += ParagraphStart("\\sb" + Twips(twips), 4) + "\\par\r\n"; }

  // --- items --------------------------------------------------------------------------

  void Items(const std::vector<ScreenItem>& items, size_t from, int indent) {
    for (size_t i = from; i < items.size(); ++i) Item(items[i], indent, i);
  }

  void Item(const ScreenItem& item, int indent, size_t index) {
    if (&item == pageRow_ || &item == amendedRow_) return;  // printed in the footer, header
    switch (item.kind) {
      case ItemKind::kPart:
        Part(item.text);
        break;
      case ItemKind::kHeading:
        body_ += ParagraphStart("\\sb100\\keepn\\li" + Twips(indent), kSizeHeading) + "{\\b " +
                 FixedText(item.text) + "}\\par\r\n";
        break;
      case ItemKind::kNote:
        body_ += ParagraphStart("\\sb40\\sa20\\li" + Twips(indent), kSizeNote) +
                 FixedText(item.text) + "\\par\r\n";
        break;
      case ItemKind::kLine:
        Line(item, indent, index);
        break;
      case ItemKind::kRow:
        Row(item.controls, indent);
        break;
      case ItemKind::kTable:
        Table(item, indent);
        break;
    }
  }

  // A shaded part heading: "Part 1:" white on black, its title beside it.
  void Part(const std::string& text) {
    Spacer(120);
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
      BlackBar(text, 0);
      return;
    }
    RtfCell label;
    label.width = 1000;
    label.properties = "\\clcfpat1\\clcbpat1\\clshdng10000 ";
    label.content = CellParagraphStart("\\cf2", kSizeQuestion) + "{\\b " +
                    FixedText(text.substr(0, colon + 1)) + "}";
    RtfCell title;
    title.width = kContentWidthTwips - label.width;
    title.properties =
        "\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10 ";
    size_t start = colon + 1;
    while (start < text.size() && text[start] == ' ') ++start;
    title.content =
        CellParagraphStart("", kSizeQuestion) + "{\\b " + FixedText(text.substr(start)) + "}";
    AppendTableRow(body_, 0, {label, title});
  }

  // A numbered line: its number hanging left of the question, its items indented below.
  void Line(const ScreenItem& item, int indent, size_t index) {
    const bool topLevel = indent == 0;
    std::string props = "\\sb" + Twips(topLevel && index > 0 ? 120 : 60) + "\\keepn";
    if (topLevel && index > 0) props += "\\brdrt\\brdrs\\brdrw5\\brsp60";
    const int textIndent = indent + kLineIndent;
    if (item.text.empty() && !item.items.empty() && item.items.front().kind == ItemKind::kRow &&
        !item.items.front().controls.empty()) {
      // A line without a question (a claim, an entry): its number hangs left of its first
      // row instead of standing on a line of its own; without a number the first row itself
      // starts where the number would, and a number the user writes is the row's first entry.
      body_ += ParagraphStart(props, 4) + "\\par\r\n";
      const int start = item.number.empty() ? indent : textIndent;
      std::vector<ScreenControl> first = item.items.front().controls;
      if (item.numberControl) first.insert(first.begin(), *item.numberControl);
      CellRow row = RowCells(first, kContentWidthTwips - start);
      if (!item.number.empty()) {
        RtfCell number;
        number.width = kLineIndent;
        number.content =
            CellParagraphStart("", kSizeQuestion) + "{\\b " + FixedText(item.number) + "}";
        row.cells.insert(row.cells.begin(), number);
      }
      AppendTableRow(body_, indent, row.cells, row.minHeight);
      // The rows below keep this row's left edge and are indented by a blank first cell (a
      // word processor may set the rows of one run at a single left edge). Without a number,
      // a narrow first entry (the claim's own number) hangs the same way; a group opened by
      // a wide one keeps one left edge.
      int hang = kLineIndent;
      if (item.number.empty())
        hang = row.cells.front().width <= 2 * kLineIndent ? row.cells.front().width : 0;
      const int outer = hang_;
      hang_ = hang;
      for (size_t i = 1; i < item.items.size(); ++i) Item(item.items[i], indent + hang, i);
      hang_ = outer;
      return;
    }
    if (!item.number.empty() || item.numberControl) {
      props +=
          "\\li" + Twips(textIndent) + "\\fi-" + Twips(kLineIndent) + "\\tx" + Twips(textIndent);
      const std::string number = item.numberControl ? Mark('*', item.numberControl->field,
                                                           PrintedWidth(*item.numberControl))
                                                    : FixedText(item.number);
      body_ += ParagraphStart(props, kSizeQuestion) + "{\\b " + number + "\\tab " +
               FixedText(item.text) + "}\\par\r\n";
    } else if (!item.text.empty()) {
      props += "\\li" + Twips(textIndent);
      body_ += ParagraphStart(props, kSizeQuestion) + "{\\b " + FixedText(item.text) + "}\\par\r\n";
    }
    size_t first = 0;
    if (const size_t second = SecondDebtorHeading(item.items, first); second > 0) {
      for (size_t i = 0; i < first; ++i) Item(item.items[i], textIndent, i);
      TwoColumns(item.items, first, second, textIndent);
    } else {
      Items(item.items, 0, textIndent);
    }
  }

  // A row of the page's own amended-filing box, which takes the caption's place.
  static bool IsAmendedFilingRow(const std::vector<ScreenControl>& controls) {
    return controls.size() == 1 && controls.front().role == ScreenRole::kAmended;
  }

  // --- controls -----------------------------------------------------------------------

  bool IsTick(const ScreenControl& c) const {
    return c.kind == ControlKind::kCheck || c.kind == ControlKind::kEstimate ||
           c.kind == ControlKind::kRadio ||
           (c.kind == ControlKind::kOutput && c.width > 0 && c.width < kTickOutputWidth);
  }

  // Labels and check-box captions wrap; entry fields keep their printed width.
  bool Flexible(const ScreenControl& c) const {
    return c.kind == ControlKind::kLabel || (IsTick(c) && !c.text.empty());
  }

  // The width a control asks for, gaps included.
  int DesiredWidth(const ScreenControl& c) const {
    const int gaps = 2 * kCellGapTwips;
    if (c.kind == ControlKind::kLabel) {
      if (c.text.find_first_not_of(' ') == std::string::npos)
        return std::max(gaps, InchesToTwips(0.3));
      return TextWidthTwips(c.text, kSizeNote) + gaps + 40;
    }
    if (IsTick(c))
      return kGlyphWidth + gaps + (c.text.empty() ? 0 : TextWidthTwips(c.text, kSizeCheck) + 40);
    if (c.kind == ControlKind::kEdit && c.editKind == kEditText && c.maxChars == 1)
      return kDigitBoxWidth;
    return InchesToTwips(PrintedWidth(c)) + gaps;
  }

  // The printed width of an entry field in inches.
  double PrintedWidth(const ScreenControl& c) const {
    if (c.width > 0) return c.width;
    if (c.kind == ControlKind::kMemo) return 5.0;
    if (c.kind == ControlKind::kEdit && c.editKind != kEditText) return 1.3;
    return kDefaultTextWidth;
  }

  RtfCell LabelCell(const std::string& text, int width, std::string_view props = "") {
    RtfCell cell;
    cell.width = width;
    cell.content = CellParagraphStart(props, kSizeNote) + FixedText(text);
    return cell;
  }

  RtfCell FieldCell(char mark, int field, double width, const std::string& hint) {
    RtfCell cell;
    cell.width = InchesToTwips(width) + 2 * kCellGapTwips;
    cell.content = CellParagraphStart(kUnderline, kSizeAnswer) + Mark(mark, field, width);
    AddHint(cell, hint);
    return cell;
  }

  void AddHint(RtfCell& cell, const std::string& hint) {
    if (hint.empty()) return;
    cell.content += "\\par\r\n" + CellParagraphStart("", kSizeHint) + FixedText(hint);
  }

  RtfCell ControlCell(const ScreenControl& c, int width) {
    RtfCell cell;
    cell.width = width;
    const int textWidth = width - 2 * kCellGapTwips;
    if (c.kind == ControlKind::kLabel) {
      cell.content = CellParagraphStart("", textSize_) + FixedText(c.text);
      return cell;
    }
    if (IsTick(c)) {
      cell.content = CellParagraphStart("\\li" + Twips(kGlyphWidth) + "\\fi-" + Twips(kGlyphWidth),
                                        textSize_ + 1) +
                     "{" + Mark('&', c.field, 0) + "}";
      if (!c.text.empty()) cell.content += " " + FixedText(c.text);
      return cell;
    }
    std::string props = kUnderline;
    std::string value;
    int size = kSizeAnswer;
    if (c.kind == ControlKind::kMemo) {
      size = kSizeNote + 1;
      value = Mark('~', c.field, 0);
    } else if (c.kind == ControlKind::kOutput) {
      value = Mark('*', c.field, PrintedWidth(c));
    } else {
      switch (c.editKind) {
        case kEditAmount:
          props += "\\tqr\\tx" + Twips(textWidth);
          value = "$\\tab " + Mark('$', c.field, 0);
          break;
        case kEditPercent:
          props += "\\qr";
          value = Mark('%', c.field, 0) + "%";
          break;
        case kEditWhole:
        case kEditCount:
          props += "\\qr";
          value = Mark('#', c.field, 0);
          break;
        default:
          if (c.maxChars == 1) {
            props += "\\qc";
            value = Mark('#', c.field, 0);
          } else {
            value = Mark('*', c.field, PrintedWidth(c));
          }
      }
    }
    cell.content = CellParagraphStart(props, size) + value;
    AddHint(cell, c.hint);
    return cell;
  }

  // Shares the width among the columns: entry fields keep theirs, labels and captions are
  // squeezed (and wrap) when the row is wider than the space.
  static void FitWidths(std::vector<int>& widths, const std::vector<bool>& flexible,
                        int available) {
    int fixed = 0, flex = 0;
    for (size_t i = 0; i < widths.size(); ++i) (flexible[i] ? flex : fixed) += widths[i];
    if (fixed + flex <= available) {
      // The last flexible column takes what is left, so long texts end at the margin.
      for (size_t i = widths.size(); i-- > 0;) {
        if (flexible[i]) {
          widths[i] += available - fixed - flex;
          break;
        }
      }
      return;
    }
    // The widest text gives way first, so that short captions stay on one line.
    int excess = fixed + flex - available;
    while (excess > 0) {
      size_t widest = widths.size();
      for (size_t i = 0; i < widths.size(); ++i)
        if (flexible[i] && widths[i] > kMinFlexWidth &&
            (widest == widths.size() || widths[i] > widths[widest]))
          widest = i;
      if (widest == widths.size()) break;
      const int cut = std::min(excess, widths[widest] - kMinFlexWidth);
      widths[widest] -= cut;
      excess -= cut;
    }
    if (excess <= 0) return;
    const double scale = 1.0 * available / (available + excess);
    for (auto& w : widths) w = static_cast<int>(w * scale);
  }

  struct CellRow {
    std::vector<RtfCell> cells;
    int minHeight = 0;
  };

  void Emit(const std::vector<CellRow>& rows, int indent) {
    for (const auto& row : rows) {
      if (hang_ == 0) {
        AppendTableRow(body_, indent, row.cells, row.minHeight);
        continue;
      }
      std::vector<RtfCell> cells = {LabelCell("", hang_)};
      cells.insert(cells.end(), row.cells.begin(), row.cells.end());
      AppendTableRow(body_, indent - hang_, cells, row.minHeight);
    }
  }

  void Row(const std::vector<ScreenControl>& controls, int indent) {
    if (controls.empty()) return;
    Emit({RowCells(controls, kContentWidthTwips - indent)}, indent);
  }

  void Table(const ScreenItem& item, int indent) {
    Emit(TableCells(item, kContentWidthTwips - indent), indent);
  }

  CellRow RowCells(const std::vector<ScreenControl>& controls, int available) {
    std::vector<int> widths;
    std::vector<bool> flexible;
    int lines = 0;
    for (const auto& c : controls) {
      widths.push_back(DesiredWidth(c));
      flexible.push_back(Flexible(c));
      if (c.kind == ControlKind::kMemo) lines = std::max(lines, std::max(c.lines, 1));
    }
    FitWidths(widths, flexible, available);
    CellRow row;
    for (size_t i = 0; i < controls.size(); ++i)
      row.cells.push_back(ControlCell(controls[i], widths[i]));
    row.minHeight = lines * 240;
    return row;
  }

  std::vector<CellRow> TableCells(const ScreenItem& item, int available) {
    std::vector<CellRow> out;
    size_t columns = item.columns.size();
    for (const auto& row : item.cells) columns = std::max(columns, row.size());
    if (columns == 0) return out;
    std::vector<int> widths(columns, 0);
    std::vector<bool> flexible(columns, true);
    for (size_t j = 0; j < item.columns.size(); ++j)
      // Titles print bold, about a tenth wider than the regular face that is measured.
      widths[j] = WidestLineTwips(item.columns[j], kSizeHeading) * 11 / 10 + 2 * kCellGapTwips;
    for (const auto& row : item.cells) {
      for (size_t j = 0; j < row.size(); ++j) {
        widths[j] = std::max(widths[j], DesiredWidth(row[j]));
        if (!Flexible(row[j])) flexible[j] = false;
      }
    }
    // Columns keep to their contents; only a table wider than the space is squeezed.
    int total = 0;
    for (int w : widths) total += w;
    if (total > available) FitWidths(widths, flexible, available);
    if (!item.columns.empty()) {
      CellRow titles;
      for (size_t j = 0; j < columns; ++j) {
        RtfCell cell;
        cell.width = widths[j];
        cell.properties = "\\clbrdrt\\brdrs\\brdrw10 ";
        cell.content = CellParagraphStart("", kSizeHeading) + "{\\b " +
                       (j < item.columns.size() ? FixedText(item.columns[j]) : "") + "}";
        titles.cells.push_back(cell);
      }
      out.push_back(titles);
    }
    for (const auto& row : item.cells) {
      CellRow cells;
      for (size_t j = 0; j < columns; ++j) {
        if (j < row.size()) {
          cells.cells.push_back(ControlCell(row[j], widths[j]));
          if (row[j].kind == ControlKind::kMemo)
            cells.minHeight = std::max(cells.minHeight, row[j].lines * 240);
        } else {
          cells.cells.push_back(LabelCell("", widths[j]));
        }
      }
      out.push_back(cells);
    }
    return out;
  }

  // The items of one column of a two-column layout, as rows of cells at most `width` wide.
  std::vector<CellRow> ColumnCells(const std::vector<ScreenItem>& items, size_t from, size_t to,
                                   int width) {
    std::vector<CellRow> out;
    for (size_t i = from; i < to; ++i) {
      const ScreenItem& item = items[i];
      switch (item.kind) {
        case ItemKind::kRow:
          if (!item.controls.empty()) out.push_back(RowCells(item.controls, width));
          break;
        case ItemKind::kTable:
          for (auto& row : TableCells(item, width)) out.push_back(std::move(row));
          break;
        case ItemKind::kNote: {
          RtfCell cell;
          cell.width = width;
          cell.content = CellParagraphStart("\\sb20", textSize_) + FixedText(item.text);
          out.push_back({{cell}, 0});
          break;
        }
        default: {
          RtfCell cell;
          cell.width = width;
          cell.content = CellParagraphStart("\\sb60", kSizeHeading) + "{\\b " +
                         (item.number.empty() ? "" : FixedText(item.number) + " ") +
                         FixedText(item.text) + "}";
          out.push_back({{cell}, 0});
          for (auto& row : ColumnCells(item.items, 0, item.items.size(), width))
            out.push_back(std::move(row));
        }
      }
    }
    return out;
  }

  // Where a line's items fall into a Debtor 1 part and a Debtor 2 part, each opened by a
  // heading of the debtor1 / debtor2 role, the form sets them side by side. Returns the
  // index of the second heading, or 0.
  static size_t SecondDebtorHeading(const std::vector<ScreenItem>& items, size_t& first) {
    first = items.size();
    size_t second = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].kind == ItemKind::kPart || items[i].kind == ItemKind::kLine) return 0;
      if (items[i].role == ScreenRole::kDebtor1 && first == items.size()) first = i;
      if (items[i].role == ScreenRole::kDebtor2 && first < i && second == 0) second = i;
    }
    return second;
  }

  void TwoColumns(const std::vector<ScreenItem>& items, size_t first, size_t second, int indent) {
    const int half = (kContentWidthTwips - indent) / 2;
    const int gutter = 160;
    textSize_ = kSizeNote - 1;  // a half column holds the text of a whole one
    auto left = ColumnCells(items, first, second, half - gutter);
    auto right = ColumnCells(items, second, items.size(), half - gutter);
    textSize_ = kSizeNote;
    const size_t rows = std::max(left.size(), right.size());
    for (size_t r = 0; r < rows; ++r) {
      CellRow row;
      int used = 0;
      for (auto* side : {&left, &right}) {
        const int start = used;
        if (r < side->size()) {
          for (auto& cell : (*side)[r].cells) {
            used += cell.width;
            row.cells.push_back(std::move(cell));
          }
          row.minHeight = std::max(row.minHeight, (*side)[r].minHeight);
        }
        const int filler = start + half - used;
        if (filler > 0) {
          row.cells.push_back(LabelCell("", filler));
          used += filler;
        }
      }
      AppendTableRow(body_, indent, row.cells, row.minHeight);
    }
  }

  const Screen& screen_;
  const ScreenItem* pageRow_ = nullptr;     // printed in the footer
  const ScreenItem* amendedRow_ = nullptr;  // printed in the case caption
  std::string body_;
  std::vector<double> params_ = std::vector<double>(kFields, 0.0);
  std::vector<bool> marked_ = std::vector<bool>(kFields, false);
  std::vector<int> fields_;
  int textSize_ = kSizeNote;  // fixed text beside the controls
  int hang_ = 0;              // a blank first cell that indents the rows of a claim
};

Screen MatrixScreen() {
  Screen s;
  s.page = kCreditorMatrixPageType;
  s.header = "none";
  return s;
}

// Writes the file, whole or not at all, when its content differs from what it holds.
bool WriteIfChanged(const std::filesystem::path& file, const std::string& content,
                    std::string& error) {
  std::string old;
  std::string unread;
  if (ReadWholeFile(file, old, unread) && old == content) return true;
  return WriteFileAtomically(file, content, error);
}

bool WritePage(const std::filesystem::path& dataFolder, const PageTemplate& t,
               std::vector<std::string>& problems) {
  const std::string n = std::to_string(t.pageType);
  for (const auto& [file, content] :
       {std::pair(dataFolder / "RTF" / ("PAGE" + n + ".RTF"), &t.rtf),
        std::pair(dataFolder / "DAT" / ("PAGE" + n + ".DAT"), &t.dat)}) {
    std::string error;
    if (!WriteIfChanged(file, *content, error)) {
      problems.push_back("cannot write " + file.string() + ": " + error);
      return false;
    }
  }
  return true;
}

}  // namespace

PageTemplate GeneratePageTemplate(const Screen& screen) {
  return PageWriter(screen).Write();
}

PageTemplate GenerateMatrixTemplate() {
  const Screen screen = MatrixScreen();
  return PageWriter(screen).WriteMatrix();
}

TemplateFolderResult GenerateTemplates(const std::filesystem::path& screenFolder,
                                       const std::filesystem::path& dataFolder) {
  TemplateFolderResult result;
  std::error_code ec;
  std::filesystem::create_directories(dataFolder / "RTF", ec);
  std::filesystem::create_directories(dataFolder / "DAT", ec);
  const auto files = ListScreenFiles(screenFolder, ec);
  if (ec) result.problems.push_back("cannot list " + screenFolder.string() + ": " + ec.message());
  for (const auto& [type, file] : files) {
    const ScreenParseResult parsed = LoadScreenFile(file.string());
    if (!parsed.screen) {
      result.problems.push_back(parsed.error);
      continue;
    }
    if (WritePage(dataFolder, GeneratePageTemplate(*parsed.screen), result.problems))
      ++result.written;
  }
  if (WritePage(dataFolder, GenerateMatrixTemplate(), result.problems)) ++result.written;
  return result;
}

}  // namespace tessaly
