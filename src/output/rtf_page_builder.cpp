/*
 * Builds the RTF pieces a printed form template is written from: the document header, escaped
 * fixed text, variable markers, check boxes, table rows and paragraph openers. Fixed text has
 * every "/" hidden, so the only markers the template scan can find are those written by Marker.
 * The header's join mark has the exact length that JoinPage expects to cut away.
 */
#include "output/rtf_page_builder.h"

#include <cmath>

#include "output/arial_metrics.h"
#include "output/rtf_escape.h"

namespace tessaly {

std::string TemplateHeader() {
  std::string h =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
      "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Wingdings;}}\r\n"
      "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red217\\green217\\blue217;}"
      "\r\n";
  h += "\\paperw" + std::to_string(kPageWidthTwips) + "\\paperh" +
       std::to_string(kPageHeightTwips) + "\\margl" + std::to_string(kPageMarginTwips) + "\\margr" +
       std::to_string(kPageMarginTwips) + "\\margt" + std::to_string(kTopMarginTwips) + "\\margb" +
       std::to_string(kBottomMarginTwips) + "\\widowctrl\\sectd\r\n";
  h += "\\pard\\plain\\f0\\fs" + std::to_string(kSizeNote) + "\r\n";
  // The join mark in an ignored group; what follows it up to the body is cut away with
  // the header when the page is joined behind another.
  h += "{\\*\\tsyjoin \\'b7";
  // 46 - 2 = 44 dashes, then "}" below: 45 characters after "\'b7", so the body starts exactly
  // where a join cuts.
  h += std::string(kJoinMarkDistance - 2, '-');
  h += "}";
  return h;
}

void AppendFixedText(std::string& out, std::string_view utf8) {
  std::string text;
  AppendRtfText(text, utf8);
  for (char c : text) {
    // Done after escaping, so each "/" the escaped text still holds is caught and none can start a
    // marker.
    if (c == '/')
      out += "\\'2f";
    else
      out += c;
  }
}

int TextWidthTwips(std::string_view utf8, int halfPoints) {
  const double points = ArialTextWidth(DecodeAnswer(utf8), halfPoints / 2.0);
  // Twenty twips to the point, rounded up, so that a width never comes out short: 10.01 points
  // gives 200.2, then 201.
  return static_cast<int>(std::ceil(points * 20));
}

std::string Marker(char mark, int field) {
  return std::string("/") + mark + std::to_string(field) + "/";
}

std::string FixedCheckBox() {
  return "{\\f1\\fs23 \\uc0\\u61551 }";
}

void AppendTableRow(std::string& out, int indent, const std::vector<RtfCell>& cells,
                    int minHeight) {
  out += "\\trowd\\trgaph" + std::to_string(kCellGapTwips) + "\\trleft" +
         std::to_string(indent - kCellGapTwips);
  if (minHeight > 0) out += "\\trrh" + std::to_string(minHeight);
  out += "\r\n";
  // The first "\cellx" edge is counted from trleft. Example: indent 720 with cells of 2000 and
  // 3000 gives \trleft680, \cellx2680 and \cellx5680.
  int right = indent - kCellGapTwips;
  for (const auto& cell : cells) {
    right += cell.width;
    out += cell.properties;
    out += "\\cellx" + std::to_string(right) + "\r\n";
  }
  for (const auto& cell : cells) {
    out += cell.content;
    out += "\\cell\r\n";
  }
  out += "\\row\\pard\r\n";
}

std::string ParagraphStart(std::string_view properties, int halfPoints) {
  return "\\pard\\plain\\f0" + std::string(properties) + "\\fs" + std::to_string(halfPoints) + " ";
}

std::string CellParagraphStart(std::string_view properties, int halfPoints) {
  return "\\pard\\plain\\intbl\\f0" + std::string(properties) + "\\fs" +
         std::to_string(halfPoints) + " ";
}

}  // namespace tessaly
