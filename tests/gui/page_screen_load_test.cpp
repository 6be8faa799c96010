// Loading page screens from the screen folder: errors reported as 1116 without a crash, the
// cache following the file, the built controls' Tags and names, and every installed screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "entry/control_properties.h"
#include "entry/screen_cache.h"
#include "gui/page_test_support.h"
#include "support/error_recorder.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::Find;
using testing::ScreenText;
using testing::TempDir;
using testing::WriteBytes;

// Each case writes (or leaves out) page5.psf in a fresh folder and asks for page type 5. The
// "other page's screen" file declares page 6, so it parses but is still refused. For every case
// the load must return false and leave exactly one unusable-screen report. That report's detail
// names the file and the expected place, and the panel's earlier child is still there.
TEST(PageScreenLoad, BadScreenFilesAreReportedWithFileAndLine) {
  struct Case {
    const char* what;
    const char* content;  // null: no file
    const char* where;    // what the detail names after the file name
  };
  const Case cases[] = {
      {"missing file", nullptr, "cannot be opened"},
      {"broken YAML", "format: 2\npage: 5\nitems:\n  - row: [{text: 9}\n  - note: x\n", "line "},
      {"unknown control", "format: 2\npage: 5\nitems:\n  - row: [{bogus: 3}]\n", "line 4"},
      {"field out of range", "format: 2\npage: 5\nitems:\n  - note: a\n  - row: [{text: 201}]\n",
       "line 5"},
      {"other page's screen", "format: 2\npage: 6\nitems: []\n", "page type 6, not 5"},
      {"empty file", "", "line "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // A null content leaves the folder empty, which is the missing-file case.
    if (c.content) WriteBytes(dir / "page5.psf", c.content);
    QWidget panel;
    // The label is added before the load so the last check can prove a failed load leaves the
    // panel untouched, neither cleared nor half rebuilt.
    auto* before = new QLabel("what the panel held", &panel);
    before->setObjectName("before");
    // A fresh recorder per iteration, so the single-code assertion below sees only this case's
    // load.
    ErrorRecorder rec;
    EXPECT_FALSE(LoadPageScreen(&panel, dir.path(), 5));
    // ASSERT rather than EXPECT, because the next line reads reports[0] and must not run when
    // nothing was reported.
    ASSERT_EQ(rec.codes(), std::vector<int>{CodeNumber(ErrorCode::kScreenFileUnusable)});
    const std::string& detail = rec.reports[0].detail;
    EXPECT_NE(detail.find("page5.psf"), std::string::npos) << detail;
    EXPECT_NE(detail.find(c.where), std::string::npos) << detail;
    EXPECT_EQ(panel.findChild<QLabel*>("before"), before);
  }
}

// Naming follows the control kind and the field number: text and amount both become a QLineEdit
// named edit_<field>, and check becomes check_<field>. The second load writes different rows to
// the same path, so a reused parse of the first file would still show edit_9.
TEST(PageScreenLoad, LoadReplacesThePanelAndFollowsTheFile) {
  TempDir dir;
  WriteBytes(dir / "page3.psf", ScreenText(3, "  - row: [{text: 9}]\n"));
  QWidget panel;
  auto* old = new QLabel("old page", &panel);
  old->setObjectName("old");
  ErrorRecorder rec;
  ASSERT_TRUE(LoadPageScreen(&panel, dir.path(), 3));
  EXPECT_EQ(panel.findChild<QLabel*>("old"), nullptr);
  // ASSERT so the reload part only runs once a first screen was really built.
  ASSERT_NE(Find<QLineEdit>(&panel, "edit_9"), nullptr);

  // Loaded again after the file changed: the new screen, not the cached one.
  WriteBytes(dir / "page3.psf", ScreenText(3, "  - row: [{amount: 10}, {check: 11}]\n"));
  ASSERT_TRUE(LoadPageScreen(&panel, dir.path(), 3));
  EXPECT_EQ(Find<QLineEdit>(&panel, "edit_9"), nullptr);
  EXPECT_NE(Find<QLineEdit>(&panel, "edit_10"), nullptr);
  EXPECT_NE(Find<QCheckBox>(&panel, "check_11"), nullptr);
  // One recorder spans both loads, so empty here means neither load reported anything.
  EXPECT_TRUE(rec.empty());
}

// A screen placing a shared block is read again when the block file changes, and a mistake
// in the block file is reported with the block file's name and line.
TEST(PageScreenLoad, SharedBlockFilesAreFollowedAndTheirErrorsNamed) {
  // The page places block claim at field 20 with step 5 and count 2. Each +n offset in the block
  // therefore yields fields 20+n and 25+n: {text: +0} gives edit_20 and edit_25, and {check: +1}
  // gives check_21 and check_26.
  TempDir dir;
  std::filesystem::create_directories(dir / "blocks");
  WriteBytes(dir / "page3.psf", ScreenText(3, "  - {block: claim, at: 20, step: 5, count: 2}\n"));
  const auto block = [&](const std::string& row) {
    WriteBytes(dir / "blocks" / "claim.yaml",
               "format: 2\nblock: claim\nitems:\n  - row: [" + row + "]\n");
  };
  block("{text: +0}");
  QWidget panel;
  ErrorRecorder rec;
  ASSERT_TRUE(LoadPageScreen(&panel, dir.path(), 3));
  EXPECT_NE(Find<QLineEdit>(&panel, "edit_20"), nullptr);
  EXPECT_NE(Find<QLineEdit>(&panel, "edit_25"), nullptr);

  // Only the block file changes; page3.psf keeps its bytes, so check_21 appearing shows the load
  // followed the block file too.
  block("{text: +0}, {check: +1}");
  ASSERT_TRUE(LoadPageScreen(&panel, dir.path(), 3));
  EXPECT_NE(Find<QCheckBox>(&panel, "check_21"), nullptr);
  EXPECT_NE(Find<QCheckBox>(&panel, "check_26"), nullptr);
  EXPECT_TRUE(rec.empty());

  // "tick" is not a control key, so this load fails. The error must be pinned to the block file's
  // full path and its line, not to page3.psf.
  block("{text: +0}, {tick: +1}");
  EXPECT_FALSE(LoadPageScreen(&panel, dir.path(), 3));
  // ASSERT so reports[0] below is only read when exactly one report exists.
  ASSERT_EQ(rec.codes(), std::vector<int>{CodeNumber(ErrorCode::kScreenFileUnusable)});
  const std::string& detail = rec.reports[0].detail;
  EXPECT_NE(detail.find((dir / "blocks" / "claim.yaml").string() + ", line 4"), std::string::npos)
      << detail;
  EXPECT_NE(detail.find("unknown control key \"tick\""), std::string::npos) << detail;
}

// The cases show how Tags are formed. Line edits carry editKind*1000 + field: the amount edit_10
// gives 2010 and the count edit_13 gives 5013. The estimate box carries 1000 + field with kind 0.
// Check, radio, memo and output controls keep the bare field number. The quoted "fixed text" in
// the last row has no field.
TEST(PageScreenLoad, ControlsCarryTagNameStyleAndKind) {
  const std::string items = R"(  - part: "Part 1: Identify Yourself"
  - line: "1."
    question: "Your full name"
    items:
      - row: [{text: 9, width: 2.0, hint: "First name", chars: 30},
              {amount: 10, style: EditOverrideable}, {percent: 11}, {whole: 12}, {count: 13}]
      - table:
          columns: ["A", "B"]
          rows: [[{check: 14, caption: "No"}, {estimate: 15}],
                 [{radio: 16, group: g}, {memo: 17}]]
  - row: ["fixed text", {output: 18}, {text: 19, chars: 1}]
)";
  struct Case {
    const char* name;
    int tag;
    const char* styleName;
    int editKind;
  };
  // edit_19 is a plain text field like edit_9, so its Tag is 1019. output_18 reports style
  // "Output" although the screen names no style, while edit_10's style comes from its style: key.
  const Case cases[] = {
      {"edit_9", 1009, "", 1},      {"edit_10", 2010, "EditOverrideable", 2},
      {"edit_11", 3011, "", 3},     {"edit_12", 4012, "", 4},
      {"edit_13", 5013, "", 5},     {"check_14", 14, "", 0},
      {"estimate_15", 1015, "", 0}, {"radio_16", 16, "", 0},
      {"memo_17", 17, "", 0},       {"output_18", 18, "Output", 0},
      {"edit_19", 1019, "", 1},
  };
  // Page type 0 with the "caption" header instead of ScreenText's default "none".
  auto panel = testing::BuildPanel(ScreenText(0, items, "caption"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* w = Find<QWidget>(panel.get(), c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->property(kTagProperty).toInt(), c.tag);
    EXPECT_EQ(ControlStyleName(w).toStdString(), c.styleName);
    EXPECT_EQ(w->property(kEditKindProperty).toInt(), c.editKind);
  }
  // chars: 30 caps the input at 30 characters, width: 2.0 must lay out at 192 pixels, and chars: 1
  // gives a one-character field.
  EXPECT_EQ(Find<QLineEdit>(panel.get(), "edit_9")->maxLength(), 30);
  EXPECT_EQ(Find<QLineEdit>(panel.get(), "edit_9")->width(), 192);
  EXPECT_EQ(Find<QLineEdit>(panel.get(), "edit_19")->maxLength(), 1);
  // The caption header: fields 0..8 as output labels.
  for (int f = 0; f <= 8; ++f)
    EXPECT_NE(Find<QLabel>(panel.get(), "output_" + std::to_string(f)), nullptr) << f;
  // The caption header stops at field 8, so field 9 has no output label and is held only by
  // edit_9.
  EXPECT_EQ(Find<QLabel>(panel.get(), "output_9"), nullptr);
}

// Every screen file of the installation loads, fills and stores without an error and binds
// each field of its page once.
TEST(PageScreenLoad, EveryInstalledScreenLoadsAndBindsEachFieldOnce) {
  // Uses the installed PSF folder under TESSALY_DATA_DIR and skips, rather than fails, when it is
  // absent.
  const std::filesystem::path psf = std::filesystem::path(TESSALY_DATA_DIR) / "PSF";
  if (!std::filesystem::is_directory(psf)) GTEST_SKIP() << "no screen folder at " << psf;
  int screens = 0;
  std::error_code ec;
  // Each listed screen file is loaded for the page type it was listed under.
  for (const auto& [pageType, file] : ListScreenFiles(psf, ec)) {
    SCOPED_TRACE(file.filename().string());
    ++screens;
    QWidget panel;
    ErrorRecorder rec;
    // On failure the first report's detail is streamed so the broken screen's reason appears in
    // the output.
    ASSERT_TRUE(LoadPageScreen(&panel, psf, pageType))
        << (rec.reports.empty() ? "" : rec.reports[0].detail);
    // After decorating with default hooks, a fresh session for this page type is copied into the
    // controls and back, so fill and store run over every built control.
    Decorate(&panel, {});
    CaseSession session;
    session.CurType = pageType;
    Answer2Components(&panel, session);
    Components2Answers(&panel, session);
    // gtest evaluates the streamed message only when the check fails, so reports[0] is read only
    // when a report exists.
    EXPECT_TRUE(rec.empty()) << rec.reports[0].code << " " << rec.reports[0].detail;

    // Maps each field to the first control name that bound it. A failed emplace means a second
    // control claims the same field, and both names are printed.
    std::map<int, std::string> boundBy;
    for (QWidget* w : panel.findChildren<QWidget*>()) {
      // Only named widgets carrying a Tag count as bound controls.
      if (!w->property(kTagProperty).isValid() || w->objectName().isEmpty()) continue;
      const int tag = ControlTag(w);
      // Line edits and estimate boxes carry a kind offset above 1000, so their Tag is reduced
      // modulo 1000 to the field: 2010 becomes 10 and 1015 becomes 15. Other controls' Tags
      // already are the field. A check box with a Tag below 1000 is an ordinary check.
      const bool estimate = qobject_cast<QCheckBox*>(w) && tag >= 1000;
      const int field = qobject_cast<QLineEdit*>(w) || estimate ? tag % 1000 : tag;
      const auto [it, fresh] = boundBy.emplace(field, w->objectName().toStdString());
      EXPECT_TRUE(fresh) << "field " << field << " bound by " << it->second << " and "
                         << w->objectName().toStdString();
    }
  }
  // The skip comes after the loop, so an empty folder is marked skipped while a filled one has run
  // every check.
  if (screens == 0) GTEST_SKIP() << "no screen files in " << psf;
}

// The petition's first page, a two-debtor page: Tab goes down Debtor 1's names, then Debtor
// 2's, then on to the other names of line 2; the chapter boxes are one "check one" group.
TEST(PageScreenLoad, InstalledPetitionPageReadsDebtor1BeforeDebtor2) {
  const std::filesystem::path psf = std::filesystem::path(TESSALY_DATA_DIR) / "PSF";
  // Skips when page 0's screen file is not installed.
  if (!std::filesystem::exists(psf / ScreenFileName(0))) GTEST_SKIP() << "no screen of page 0";
  QWidget panel;
  ErrorRecorder rec;
  ASSERT_TRUE(LoadPageScreen(&panel, psf, 0));
  std::vector<std::string> order;
  // Starts at edit_8 and follows nextInFocusChain, keeping only Tab-focusable widgets with a Tag,
  // until nine names are collected. Qt's focus chain is circular, so the 200-step guard ends the
  // walk if nine never come up. Expected: fields 8 to 11, then 26 to 29, then 12.
  QWidget* w = Find<QWidget>(&panel, "edit_8");
  ASSERT_NE(w, nullptr);
  for (int guard = 0; guard < 200 && order.size() < 9; ++guard, w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->property(kTagProperty).isValid())
      order.push_back(w->objectName().toStdString());
  EXPECT_EQ(order, (std::vector<std::string>{"edit_8", "edit_9", "edit_10", "edit_11", "edit_26",
                                             "edit_27", "edit_28", "edit_29", "edit_12"}));
  // check_3 must belong to a QButtonGroup holding four buttons.
  auto* chapter7 = Find<QCheckBox>(&panel, "check_3");
  ASSERT_NE(chapter7, nullptr);
  ASSERT_NE(chapter7->group(), nullptr);
  EXPECT_EQ(chapter7->group()->buttons().size(), 4);
  EXPECT_TRUE(rec.empty());
}

}  // namespace
}  // namespace tessaly
