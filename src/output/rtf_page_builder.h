// Writing a printed form page as an RTF template: the document header with the font table,
// page margins and the join mark, paragraphs, table rows of cells, and the variable markers
// where answers go. Sizes are in twips (1440 to the inch) and half-points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The page: US Letter with half-inch margins left and right; the foot of the page holds the
// form's footer line below the bottom margin.
inline constexpr int kPageWidthTwips = 12240;
inline constexpr int kPageHeightTwips = 15840;
inline constexpr int kPageMarginTwips = 720;
inline constexpr int kTopMarginTwips = 540;
inline constexpr int kBottomMarginTwips = 640;
inline constexpr int kContentWidthTwips = kPageWidthTwips - 2 * kPageMarginTwips;
// Space left and right of the text inside a table cell.
inline constexpr int kCellGapTwips = 40;

// Font sizes in half-points.
inline constexpr int kSizeNote = 17;
inline constexpr int kSizeQuestion = 19;
inline constexpr int kSizeAnswer = 20;
inline constexpr int kSizeHint = 13;
inline constexpr int kSizeFooter = 15;

// Characters that stand between the end of the join mark "\'b7" and the first character of
// the body: joining a page cuts its header through the 45th character after the mark.
inline constexpr size_t kJoinMarkDistance = 46;

// The header every template starts with: one RTF group opened, Arial as font 0 and
// Wingdings as font 1 (the check-box font), colours (1 black, 2 white, 3 grey), the page
// size and margins, the starting font size, and the join mark with the body right after it.
std::string TemplateHeader();

// Appends fixed text of the form (UTF-8) as RTF: escaped like an answer, and with every "/"
// written as "\'2f" so that no fixed text can read as a variable marker.
void AppendFixedText(std::string& out, std::string_view utf8);

// The width of fixed text set in Arial at `halfPoints`, in twips (rounded up).
int TextWidthTwips(std::string_view utf8, int halfPoints);

// A variable marker: "/" + mark + field + "/".
std::string Marker(char mark, int field);

// A fixed check box (not bound to an answer): the empty-box glyph in the check-box font.
std::string FixedCheckBox();

// One table cell: its right edge is set by its width; borders and shading are written as
// cell properties; `content` is the RTF of its paragraphs, each opened with "\pard\intbl".
struct RtfCell {
  int width = 0;           // twips
  std::string properties;  // e.g. "\clbrdrb\brdrs\brdrw10 "; written before "\cellx"
  std::string content;     // the cell's paragraphs (without the closing "\cell")
};

// Appends one table row starting `indent` twips from the left margin; `minHeight` (twips,
// 0 for none) is the row's least height. The row is closed with "\row" and followed by
// "\pard" so that the next text is not in the table.
void AppendTableRow(std::string& out, int indent, const std::vector<RtfCell>& cells,
                    int minHeight = 0);

// "\pard\plain\f0" with the given paragraph properties and size: the start of a body
// paragraph.
std::string ParagraphStart(std::string_view properties, int halfPoints);
// The same inside a table cell.
std::string CellParagraphStart(std::string_view properties, int halfPoints);

}  // namespace tessaly
