// The print templates generated from the installation's screen files keep every rule the
// merge relies on, and mark every bound field exactly once.
#include "output/template_generator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "case/answer_store.h"
#include "case/page_catalogue.h"
#include "output/field_params.h"
#include "output/rtf_merge.h"
#include "output/rtf_page_builder.h"
#include "output/rtf_template.h"
#include "screens/screen_model.h"
#include "support/error_recorder.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

const std::filesystem::path kScreens = std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "PSF";

// Nesting of RTF groups: the depth after the text, and whether it closed to 0 before the
// end (more than one top-level group) or went below 0.
struct Groups {
  int depth = 0;
  int topLevelGroups = 0;
  bool negative = false;
};
Groups CountGroups(std::string_view rtf) {
  Groups g;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;  // an escaped character or the first letter of a control word
    } else if (rtf[i] == '{') {
      if (g.depth++ == 0) ++g.topLevelGroups;
    } else if (rtf[i] == '}') {
      if (--g.depth < 0) g.negative = true;
    }
  }
  return g;
}

// The fields a printed page must mark: the screen's bound controls and the header's.
std::set<int> BoundFields(const Screen& s) {
  std::set<int> fields;
  for (const ScreenControl* c : s.BoundControls()) fields.insert(c->field);
  const int header = s.header == "caption" ? 9 : s.header == "debtor" ? 4 : 0;
  for (int f = 0; f < header; ++f) fields.insert(f);
  return fields;
}

void ExpectTemplateRules(const PageTemplate& t, const std::set<int>& bound,
                         const std::string& name) {
  SCOPED_TRACE(name);
  const std::string& rtf = t.rtf;
  // One group, closed at the very end (blanks and line breaks may follow).
  const Groups g = CountGroups(rtf);
  EXPECT_EQ(g.depth, 0);
  EXPECT_FALSE(g.negative);
  EXPECT_EQ(g.topLevelGroups, 1);
  EXPECT_EQ(rtf.find_last_not_of(" \r\n"), rtf.rfind('}'));
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  // Font table: Arial is font 0, Wingdings the check-box font.
  const size_t fonts = rtf.find("{\\fonttbl{\\f0");
  ASSERT_NE(fonts, std::string::npos);
  EXPECT_NE(rtf.find("Arial;", fonts), std::string::npos);
  EXPECT_EQ(FindSymbolFont(rtf), "\\f1 ");
  // The body begins 46 characters after the end of the first join mark; the page size,
  // margins and a font size are set in the header, before any marker.
  const size_t mark = rtf.find("\\'b7");
  ASSERT_NE(mark, std::string::npos);
  const size_t body = mark + 4 + kJoinMarkDistance - 1;
  const std::string header = rtf.substr(0, body);
  for (const char* word : {"\\paperw", "\\paperh", "\\margl", "\\margr", "\\margt", "\\margb"})
    EXPECT_NE(header.find(word), std::string::npos) << word;
  EXPECT_EQ(rtf.substr(body, 5), "\\pard");
  const RtfTemplate parsed(rtf);
  size_t firstMarker = rtf.size();
  for (const auto& e : parsed.Events())
    if (e.type == RtfTemplate::Event::kMarker) firstMarker = std::min(firstMarker, e.begin);
  EXPECT_LT(header.find("\\fs"), firstMarker);
  EXPECT_GE(firstMarker, body);
  // The body ends in a paragraph, never in a table row.
  const std::string end = rtf.substr(0, rtf.find_last_not_of(" \r\n}") + 1);
  EXPECT_EQ(end.substr(end.size() - 4), "\\par");
  const size_t lastRow = end.rfind("\\row");
  if (lastRow != std::string::npos) {
    EXPECT_GT(end.rfind("\\par"), lastRow);
  }
  // Every bound field is marked exactly once, and nothing else is.
  std::map<int, int> marks;
  for (const auto& e : parsed.Events())
    if (e.type == RtfTemplate::Event::kMarker) ++marks[e.value];
  std::set<int> marked;
  for (const auto& [field, count] : marks) {
    EXPECT_EQ(count, 1) << "field " << field;
    marked.insert(field);
  }
  EXPECT_EQ(marked, bound);
  EXPECT_EQ(std::set<int>(t.fields.begin(), t.fields.end()), bound);
  // The parameter file reads back.
  EXPECT_TRUE(ParseFieldParams(t.dat).has_value());
}

TEST(TemplateGenerator, EveryScreenGivesATemplateThatKeepsTheRules) {
  int screens = 0;
  int multiLine = 0;
  std::error_code ec;
  for (const auto& [type, file] : ListScreenFiles(kScreens, ec)) {
    const auto loaded = LoadScreenFile(file.string());
    ASSERT_TRUE(loaded.screen) << loaded.error;
    const Screen& s = *loaded.screen;
    const PageTemplate t = GeneratePageTemplate(s);
    EXPECT_EQ(t.pageType, s.page);
    ExpectTemplateRules(t, BoundFields(s), file.filename().string());
    // The footer names the edition the page follows, as the official form does ("12/22", its
    // slash written as an escape so that it can never start a field marker).
    const FormInfo* form = FormOfPageType(s.page);
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->edition.empty()) << form->id;
    std::string edition(form->edition);
    edition.replace(edition.find('/'), 1, "\\'2f");
    EXPECT_NE(t.rtf.find("Official Form " + s.form + " (" + edition + ")\\tab"), std::string::npos)
        << file.filename();
    // Fitted text prints at the width the screen gives it.
    const auto params = ParseFieldParams(t.dat);
    ASSERT_TRUE(params);
    const RtfTemplate parsed(t.rtf);
    for (const ScreenControl* c : s.BoundControls()) {
      for (const auto& e : parsed.Events()) {
        if (e.type == RtfTemplate::Event::kMarker && e.value == c->field &&
            e.kind == MarkKind::kFitted && c->width > 0) {
          EXPECT_DOUBLE_EQ(FieldParam(*params, c->field), c->width) << "field " << c->field;
        }
        // Only a multi-line field prints its lines apart.
        if (e.type == RtfTemplate::Event::kMarker && e.value == c->field &&
            e.kind == MarkKind::kLines) {
          EXPECT_EQ(c->kind, ControlKind::kMemo) << "field " << c->field;
          ++multiLine;
        }
      }
    }
    ++screens;
  }
  EXPECT_FALSE(ec);
  EXPECT_GT(screens, 0);
  EXPECT_GT(multiLine, 0);
}

// The printed page's layout follows the roles the screen declares, whatever its labels say:
// the footer row prints in the footer, the amended box in the case caption, the caption items
// of a page without a generated header above the title, and the two debtors' parts side by side.
TEST(TemplateGenerator, PlacesWhatTheRolesDeclareNotWhatLabelsSay) {
  const auto parse = [](const std::string& header, const std::string& items) {
    const auto r =
        ParseScreenText("format: 2\npage: 9\nform: \"1X\"\ntitle: \"Title\"\nheader: " + header +
                            "\nitems:\n" + items,
                        "page9.psf");
    EXPECT_TRUE(r.screen) << r.error;
    return r.screen ? GeneratePageTemplate(*r.screen).rtf : std::string();
  };
  // The footer: the paragraph that names the form, before the body.
  const auto footer = [](const std::string& rtf) {
    const size_t at = rtf.find("Official Form 1X");  // the footer comes before the title
    return at == std::string::npos ? std::string() : rtf.substr(at, rtf.find("\\par", at) - at);
  };
  const std::string roled = parse("debtor",
                                  "  - row: [\"Seite\", {output: 20, role: page-number}]\n"
                                  "    role: footer\n"
                                  "  - row: [\"page\", {output: 21}]\n");
  EXPECT_NE(footer(roled).find("Seite /*20/"), std::string::npos) << footer(roled);
  EXPECT_EQ(footer(roled).find("/*21/"), std::string::npos);
  EXPECT_NE(roled.find("/*21/"), std::string::npos);

  const std::string amended =
      parse("caption",
            "  - row: [{check: 30, caption: \"Corrected\", role: amended}]\n"
            "  - row: [{check: 31, caption: \"Check if this is an amended filing\"}]\n");
  const size_t title = amended.rfind("{\\b Title}");  // the title block, after the footer
  ASSERT_NE(title, std::string::npos);
  EXPECT_LT(amended.find("/&30/"), title);  // in the caption, above the title
  EXPECT_GT(amended.find("/&31/"), title);

  const std::string caption = parse("none",
                                    "  - {row: [{text: 40}], role: caption}\n"
                                    "  - row: [{text: 41}]\n");
  const size_t ownTitle = caption.rfind("{\\b Title}");
  EXPECT_LT(caption.find("/*40/"), ownTitle);
  EXPECT_GT(caption.find("/*41/"), ownTitle);

  // Two debtors' parts of a line share table rows; headings without roles stack.
  const auto rowsHolding = [](const std::string& rtf, const char* a, const char* b) {
    const size_t first = rtf.find(a), second = rtf.find(b);
    return first != std::string::npos && second != std::string::npos &&
           rtf.find("\\row", std::min(first, second)) > std::max(first, second);
  };
  const std::string sideBySide = parse("debtor",
                                       "  - line: \"4.\"\n    question: \"Q\"\n    items:\n"
                                       "      - {heading: \"A\", role: debtor1}\n"
                                       "      - row: [{text: 50}]\n"
                                       "      - {heading: \"B\", role: debtor2}\n"
                                       "      - row: [{text: 51}]\n");
  EXPECT_TRUE(rowsHolding(sideBySide, "/*50/", "/*51/"));
  const std::string stacked = parse("debtor",
                                    "  - line: \"4.\"\n    question: \"Q\"\n    items:\n"
                                    "      - heading: \"About Debtor 1:\"\n"
                                    "      - row: [{text: 50}]\n"
                                    "      - heading: \"About Debtor 2:\"\n"
                                    "      - row: [{text: 51}]\n");
  EXPECT_FALSE(rowsHolding(stacked, "/*50/", "/*51/"));
}

TEST(TemplateGenerator, MatrixPageMarksFourLinesOfEightCreditors) {
  std::set<int> bound;
  for (int j = 0; j < 8; ++j)
    for (int line = 0; line < 4; ++line) bound.insert(6 * j + line);
  const PageTemplate t = GenerateMatrixTemplate();
  EXPECT_EQ(t.pageType, 94);
  ExpectTemplateRules(t, bound, "matrix");
}

// Merged with answers that look like RTF, a generated page stays one well-formed group, and
// joined behind another it gives its body exactly (the header cut at the join mark).
TEST(TemplateGenerator, MergedAndJoinedPagesStayWellFormed) {
  testing::ErrorRecorder rec;
  const auto loaded = LoadScreenFile((kScreens / "page0.psf").string());
  ASSERT_TRUE(loaded.screen);
  const PageTemplate t = GeneratePageTemplate(*loaded.screen);
  const auto params = ParseFieldParams(t.dat);
  ASSERT_TRUE(params);
  TAnswer store;
  const std::vector<std::string> hostile = {"}{\\par", "A&B /*3/ Company", "\\page }}}",
                                            "Garc\xC3\xAD"
                                            "a"};
  for (int f = 0; f < kFields; ++f) store.Set(0, 0, f, hostile[f % hostile.size()]);
  int32_t size = 0;
  std::string doc = MergePage(store, 0, 0, t.rtf, *params, size);
  const std::string second = MergePage(store, 0, 0, t.rtf, *params, size);
  EXPECT_EQ(CountGroups(doc).depth, 0);
  EXPECT_EQ(CountGroups(doc).topLevelGroups, 1);
  const size_t before = doc.size();
  JoinPage(doc, second);
  const Groups g = CountGroups(doc);
  EXPECT_EQ(g.depth, 0);
  EXPECT_EQ(g.topLevelGroups, 1);
  EXPECT_FALSE(g.negative);
  const size_t mark = second.find("\\'b7");
  const std::string body = second.substr(mark + 4 + kJoinMarkDistance - 1, 40);
  EXPECT_NE(doc.find("\\page " + body, before - 20), std::string::npos);
  EXPECT_TRUE(rec.codes().empty());
}

TEST(TemplateGenerator, FolderRunWritesEveryPageAndReportsBadScreens) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir / "PSF");
  std::filesystem::copy_file(kScreens / "page1.psf", dir / "PSF" / "page1.psf");
  testing::WriteBytes(dir / "PSF" / "page3.psf", "format: 2\npage: [\n");
  // Block files and other files of the folder are no screens.
  std::filesystem::create_directories(dir / "PSF" / "blocks");
  testing::WriteBytes(dir / "PSF" / "blocks" / "page5.psf", "format: 2\npage: 5\nitems: []\n");
  testing::WriteBytes(dir / "PSF" / "page6.psf.orig", "format: 2\npage: 6\nitems: []\n");
  const auto result = GenerateTemplates(dir / "PSF", dir.path());
  EXPECT_EQ(result.written, 2);  // page 1 and the matrix page
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems[0].find("page3.psf"), std::string::npos);
  for (const char* f : {"RTF/PAGE1.RTF", "DAT/PAGE1.DAT", "RTF/PAGE94.RTF", "DAT/PAGE94.DAT"})
    EXPECT_TRUE(std::filesystem::exists(dir / f)) << f;
  EXPECT_FALSE(std::filesystem::exists(dir / "RTF/PAGE3.RTF"));
}

}  // namespace
}  // namespace tessaly
