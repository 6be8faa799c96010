// The print command: the selection dialog, the document written into the PDF folder, the
// hand-off to LibreOffice or the default application (through a launcher that starts
// nothing), Make PDF, the hand-off menu items and the Shrink Font Amount dialog.
#include "entry/printing/print_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <set>

#include "entry/printing/shrink_font_dialog.h"
#include "entry/printing/word_processor.h"
#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "output/pdf_convert.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WindowHome;

// Builds the QString from the view's explicit length, so the text need not be null-terminated.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Touch(const std::filesystem::path& file) {
  std::ofstream(file) << "{\\rtf1 }";
}

// The keys of the boxes that pass `test`.
std::set<std::string> Keys(const TfrmSelectedForms& dialog,
                           const std::function<bool(QCheckBox*)>& test) {
  // Relies on dialog.Box(i) matching the i-th PrintBoxes entry, and collects the keys into a set
  // so comparisons ignore order.
  std::set<std::string> keys;
  for (size_t i = 0; i < PrintBoxes().size(); ++i)
    if (test(dialog.Box(i))) keys.insert(std::string(PrintBoxes()[i].key));
  return keys;
}

// Answers the print dialog once it shows: `prepare` sets the ticks, then `button` is clicked.
void AnswerPrintDialog(const char* button,
                       std::function<void(TfrmSelectedForms*)> prepare = nullptr) {
  // The handler captures by value, so button and prepare stay valid whenever the dialog actually
  // opens. It must be armed before the command that shows the dialog.
  testing::AnswerNextModal<TfrmSelectedForms>([=](TfrmSelectedForms* dialog) {
    if (prepare) prepare(dialog);
    // button is an object name such as cbtnOk, cbtnMakePdf or Cancelbtn1.
    dialog->findChild<QPushButton*>(button)->click();
  });
}

// What the print command started and said; no process starts and no message box shows.
class PrintCommandTest : public ::testing::Test {
 protected:
  // PrintSettings is a single process-wide instance and TESSALY_SOFFICE is an environment
  // variable. Both are reset before and after each test so one test's chosen program or found path
  // cannot leak into the next.
  void SetUp() override {
    PrintSettings::Instance() = PrintSettings{};
    unsetenv("TESSALY_SOFFICE");
  }
  void TearDown() override {
    PrintSettings::Instance() = PrintSettings{};
    unsetenv("TESSALY_SOFFICE");
  }

  // launched and launchSucceeds are declared before launcher, so they are built before the lambda
  // that uses them is installed. On a refused launch the lambda fills the error text and returns
  // false.
  WindowHome home;
  std::vector<LaunchRequest> launched;
  bool launchSucceeds = true;
  ScopedLauncher launcher{[this](const LaunchRequest& request, QString& error) {
    launched.push_back(request);
    if (!launchSucceeds) error = "No such file or directory";
    return launchSucceeds;
  }};
  // Records the text of every message the notifier receives instead of showing a box.
  std::vector<QString> told;
  ScopedNotifier notifier{
      [this](QWidget*, const QString&, const QString& text, bool) { told.push_back(text); }};

  // The folder the print command writes documents into, under the window home.
  std::filesystem::path Pdf(const std::string& name) const { return home.Home() / "PDF" / name; }
};

// For each case a folder holds templates for the listed page types and a store holds the listed
// answers. The dialog's enabled and ticked boxes are compared with the case, then the disabled-box
// click, Clear All and Check All are exercised. The 101 cases show that Form 101 is enabled only
// when templates 0 through 7 all exist.
TEST(PrintDialog, BoxesFollowTheTemplatesAndTheCase) {
  struct Case {
    const char* name;
    std::vector<int> templates;  // page types with a template; {-1}: every page type
    std::function<void(TAnswer&)> answers;
    std::set<std::string> enabled;  // {"*"}: every box
    std::set<std::string> ticked;
  };
  // Form 423 was discontinued: never ticked by default.
  const std::set<std::string> defaults = {"101",    "106G",   "106H", "106I", "106J",
                                          "106Sum", "106Dec", "107",  "2030"};
  // Field 16 of page type 43 set to an upper-case X adds 106J2 to the default ticks. The
  // lower-case case below shows that the match is case-sensitive.
  std::set<std::string> withJ2 = defaults;
  withJ2.insert("106J2");
  std::set<std::string> with122A1 = defaults;
  with122A1.insert("122A1");
  const std::vector<Case> cases = {
      {"no templates", {}, nullptr, {}, {}},
      {"every template, a new case", {-1}, nullptr, {"*"}, defaults},
      {"every template, separate household",
       {-1},
       [](TAnswer& s) { s.Set(43, 0, 16, "X"); },
       {"*"},
       withJ2},
      {"a lower-case x is not ticked",
       {-1},
       [](TAnswer& s) { s.Set(43, 0, 16, "x"); },
       {"*"},
       defaults},
      {"Form 101 needs all of its pages", {0, 1, 2, 3, 4, 5, 6}, nullptr, {}, {}},
      {"Form 101 complete", {0, 1, 2, 3, 4, 5, 6, 7}, nullptr, {"101"}, {"101"}},
      {"101A and the matrix, never ticked at first", {8, 94}, nullptr, {"101A", "Matrix"}, {}},
  };
  // Every box key, which is the expected enabled set when a case says "*".
  std::set<std::string> all;
  for (const PrintBox& box : PrintBoxes()) all.insert(std::string(box.key));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    if (c.templates == std::vector<int>{-1}) {
      for (int type = 0; type < kPageTypes; ++type)
        Touch(folder.path() / ("PAGE" + std::to_string(type) + ".RTF"));
    } else {
      for (int type : c.templates) Touch(folder.path() / ("PAGE" + std::to_string(type) + ".RTF"));
    }
    TAnswer store;
    // Blanking this answer keeps 122A1 out of every expected ticked set below.
    store.Set(0, 0, 3, "");  // a new store asks for chapter 7 (which ticks 122A-1)
    if (c.answers) c.answers(store);
    TfrmSelectedForms dialog(store, folder.path(), true);
    // Exactly one check box per PrintBoxes entry, and no others.
    EXPECT_EQ(dialog.findChildren<QCheckBox*>().size(),
              static_cast<qsizetype>(PrintBoxes().size()));
    EXPECT_EQ(Keys(dialog, [](QCheckBox* b) { return b->isEnabled(); }),
              c.enabled == std::set<std::string>{"*"} ? all : c.enabled);
    EXPECT_EQ(Keys(dialog, [](QCheckBox* b) { return b->isChecked(); }), c.ticked);
    std::vector<bool> expected;
    for (size_t i = 0; i < PrintBoxes().size(); ++i) expected.push_back(dialog.Box(i)->isChecked());
    // Ticks() must report the boxes' checked states in PrintBoxes order.
    EXPECT_EQ(dialog.Ticks(), expected);

    // Clicking a disabled box ticks nothing; Clear All clears, Check All ticks what can print.
    if (QCheckBox* box = dialog.Box("121"); !box->isEnabled()) {
      // Only runs when box 121 is disabled in this case; a real mouse click on it must not tick
      // it.
      QTest::mouseClick(box, Qt::LeftButton);
      EXPECT_FALSE(box->isChecked());
    }
    dialog.cbtnClearAll->click();
    EXPECT_TRUE(Keys(dialog, [](QCheckBox* b) { return b->isChecked(); }).empty());
    // The plan built from the current ticks must also see nothing ticked.
    EXPECT_FALSE(dialog.Plan().AnyTicked());
    // MenuItem1 (Ctrl+A) must tick exactly the enabled boxes, and the plan must match the dialog's
    // ticks.
    dialog.MenuItem1->trigger();
    EXPECT_EQ(Keys(dialog, [](QCheckBox* b) { return b->isChecked(); }),
              Keys(dialog, [](QCheckBox* b) { return b->isEnabled(); }));
    EXPECT_EQ(dialog.Plan().Ticks(), dialog.Ticks());
    // isVisibleTo works on an unshown dialog. The unavailable label must be visible precisely when
    // at least one box is disabled.
    EXPECT_EQ(dialog.lblUnavailable->isVisibleTo(&dialog),
              Keys(dialog, [](QCheckBox* b) { return b->isEnabled(); }).size() < all.size());
  }
}

// Checks the fixed captions first, then shows the dialog so layout gives every box real geometry.
// Each box is then checked for its object name, full caption, elided text, column and context
// menu.
TEST(PrintDialog, CaptionsColumnsAndTheFullNameMenu) {
  TAnswer store;
  TempDir folder;
  TfrmSelectedForms dialog(store, folder.path(), false);
  EXPECT_EQ(dialog.windowTitle(), "Print Selected Forms");
  EXPECT_EQ(dialog.PageControl1->tabText(0), "Individuals");
  EXPECT_EQ(dialog.lblHeading->text(), "Individual Voluntary Petition & Related Forms");
  EXPECT_EQ(dialog.cbtnOk->text(), "Print/Preview");
  EXPECT_EQ(dialog.Cancelbtn1->text(), "Close");
  EXPECT_FALSE(dialog.cbtnMakePdf->isEnabled());  // no LibreOffice was said to be there
  EXPECT_EQ(dialog.MenuItem1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));

  // Widths, elided texts and positions only mean something once show() has laid out the dialog.
  dialog.show();
  std::set<int> columns;
  for (size_t i = 0; i < PrintBoxes().size(); ++i) {
    QCheckBox* box = dialog.Box(i);
    const QString caption = Q(PrintBoxes()[i].caption);
    SCOPED_TRACE(caption.toStdString());
    EXPECT_EQ(box->objectName(), "cbx" + Q(PrintBoxes()[i].key));
    // FullCaption returns the whole caption even when the visible text is shortened.
    EXPECT_EQ(TfrmSelectedForms::FullCaption(box), caption);
    // On screen the caption is whole or cut short with an ellipsis, never clipped; a
    // discontinued form's mark stays whole after the ellipsis.
    const QString mark = Q(kDiscontinuedMark);
    // When the caption ends with kDiscontinuedMark, the mark is cut from both the shown text and
    // the caption before comparing. That shows the ellipsis comes before the mark, never over it.
    const bool marked = caption.endsWith(mark);
    const QString shown = marked ? box->text().chopped(mark.size()) : box->text();
    EXPECT_EQ(box->text().endsWith(mark), marked);
    const QString title = marked ? caption.chopped(mark.size()) : caption;
    // A shortened text must end in U+2026, and what precedes it must be the start of the title.
    if (shown != title) {
      ASSERT_TRUE(shown.endsWith(QChar(0x2026)));
      EXPECT_TRUE(title.startsWith(shown.chopped(1)));
    }
    // The box is at least as wide as its own text needs, so nothing is clipped.
    EXPECT_LE(box->sizeHint().width(), box->width());
    // Collects each box's left edge in dialog coordinates; exactly three distinct edges means
    // three columns.
    columns.insert(box->mapTo(&dialog, QPoint(0, 0)).x());

    // The context menu shows the whole name of the box it opened on.
    emit box->customContextMenuRequested(QPoint(4, 4));
    EXPECT_EQ(dialog.ActiveControl(), box);
    EXPECT_EQ(dialog.popFullName->text(), caption);
    // The menu is closed before the next box so each iteration opens its own.
    dialog.PopupMenu1->close();
  }
  EXPECT_EQ(columns.size(), 3u);
  // The longest names do not fit their column: the menu is how they are read.
  EXPECT_NE(dialog.Box("122C1")->text(), TfrmSelectedForms::FullCaption(dialog.Box("122C1")));
}

// An unsaved case with LibreOffice chosen must write Untitled.rtf. A saved case, Jones Family.tsy,
// must write Jones Family.rtf from the file's stem. Each must be opened exactly once, by the
// expected program.
TEST_F(PrintCommandTest, DocumentIsWrittenToThePdfFolderAndOpened) {
  struct Case {
    const char* name;
    std::string clientFile;
    WordProcessorChoice choice;
    std::string expectedFile;
    QString expectedProgram;  // empty: the default application
  };
  const std::vector<Case> cases = {
      {"never saved, LibreOffice", "", WordProcessorChoice::kLibreOffice, "Untitled.rtf",
       "/opt/office/soffice"},
      {"saved case, default application", "/cases/Jones Family.tsy",
       WordProcessorChoice::kDefaultApplication, "Jones Family.rtf", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfrmMain window(WindowHome::Options());
    window.session.FileName = c.clientFile;
    // A non-ASCII name, so the byte loop below proves the RTF escapes such letters: every byte
    // must be below 0x80.
    window.session.store->Set(0, 0, 8, "Zoë Ångström");  // outside 7-bit ASCII
    PrintSettings::Instance().choice = c.choice;
    // A found soffice path is set in both cases, yet the default-application case must still
    // launch with an empty program.
    PrintSettings::Instance().foundSoffice = "/opt/office/soffice";
    launched.clear();
    ErrorRecorder rec;
    // Only Form 101 is ticked, then Print/Preview is pressed.
    AnswerPrintDialog("cbtnOk", [](TfrmSelectedForms* d) {
      d->ClearAll();
      d->Box("101")->setChecked(true);
    });
    testing::RunCommand(window, "mnuMakePDF");

    const auto file = Pdf(c.expectedFile);
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string bytes = ReadBytes(file);
    // rfind at position 0 tests for a prefix, so the file must start with {\rtf.
    EXPECT_EQ(bytes.rfind("{\\rtf", 0), 0u);
    for (unsigned char b : bytes) ASSERT_LT(b, 0x80) << "a byte outside 7-bit ASCII";
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(rec.empty()) << (rec.empty() ? 0 : rec.codes().front());
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].program, c.expectedProgram);
    EXPECT_EQ(launched[0].document, QString::fromStdString(file.string()));
    // For LibreOffice, the document path must be among the arguments and exactly one
    // FONTCONFIG_FILE= entry must be in the launch environment.
    if (!c.expectedProgram.isEmpty()) {
      EXPECT_TRUE(launched[0].arguments.contains(launched[0].document));
      EXPECT_TRUE(launched[0].environment.filter("FONTCONFIG_FILE=").size() == 1);
    }
    // The window home is shared by the fixture, so the file is removed before the next case.
    std::filesystem::remove(file);
  }
}

// Close, OK with nothing ticked, and OK with only an empty matrix must each write nothing and
// launch nothing. The last two each tell the user exactly one fixed message.
TEST_F(PrintCommandTest, NothingIsWrittenWhenNothingPrints) {
  struct Case {
    const char* name;
    const char* button;
    std::function<void(TfrmSelectedForms*)> prepare;
    std::string message;  // what the user is told
  };
  const std::vector<Case> cases = {
      {"Close", "Cancelbtn1", nullptr, ""},
      {"no box ticked", "cbtnOk", [](TfrmSelectedForms* d) { d->ClearAll(); },
       std::string(kNothingToPrintMessage)},
      {"only an empty matrix", "cbtnOk",
       [](TfrmSelectedForms* d) {
         d->ClearAll();
         d->Box("Matrix")->setChecked(true);
       },
       std::string(kNoPagesMessage)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfrmMain window(WindowHome::Options());
    // told belongs to the fixture and outlives each iteration, so it is cleared per case.
    told.clear();
    AnswerPrintDialog(c.button, c.prepare);
    testing::RunCommand(window, "mnuMakePDF");
    // Untitled.rtf is the name an unsaved case would be written under.
    EXPECT_FALSE(std::filesystem::exists(Pdf("Untitled.rtf")));
    EXPECT_TRUE(launched.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(told.empty());
    } else {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].toStdString(), c.message);
    }
  }
}

// With every launch refused, the launcher's error must yield exactly one 1155 report naming
// Untitled.rtf, and the written RTF must remain.
TEST_F(PrintCommandTest, FailedStartReports1155AndKeepsTheDocument) {
  TfrmMain window(WindowHome::Options());
  PrintSettings::Instance().choice = WordProcessorChoice::kLibreOffice;
  launchSucceeds = false;
  ErrorRecorder rec;
  // No prepare step, so the dialog's default ticks are printed.
  AnswerPrintDialog("cbtnOk");
  testing::RunCommand(window, "mnuMakePDF");
  EXPECT_EQ(rec.codes(), std::vector<int>{1155});
  ASSERT_FALSE(rec.reports.empty());
  EXPECT_NE(rec.reports[0].detail.find("Untitled.rtf"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(Pdf("Untitled.rtf")));
}

// Type 30 holds six names per page and type 35 holds seven, so each continuation page adds 13.
// Over the 39 pages the existing comment gives, that is 39 × 13 = 507 names.
TEST_F(PrintCommandTest, MatrixBeyondItsPagesIsNoted) {
  TfrmMain window(WindowHome::Options());
  TAnswer& store = *window.session.store;
  // The others to be notified of Schedules D (six a page) and E/F (seven a page) on 39 pages
  // each: 507 creditors, more than the 312 the matrix pages hold.
  for (const auto& [type, fields] : std::vector<std::pair<int, std::vector<int>>>{
           {30, {5, 18, 31, 44, 57, 70}}, {35, {4, 18, 32, 46, 60, 74, 88}}}) {
    // The page count is raised first so pages 1 through kMaxContinuation can hold answers.
    store.SetPgCt(type, kMaxContinuation);
    for (int page = 1; page <= kMaxContinuation; ++page)
      for (int field : fields)
        store.Set(type, page, field,
                  "Creditor " + std::to_string(type * 10000 + page * 100 + field));
  }
  AnswerPrintDialog("cbtnOk", [](TfrmSelectedForms* d) {
    d->ClearAll();
    d->Box("Matrix")->setChecked(true);
  });
  testing::RunCommand(window, "mnuMakePDF");
  // The overflow is told once and names 507, yet the document is still written and opened.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains("507 creditors")) << told[0].toStdString();
  EXPECT_TRUE(std::filesystem::exists(Pdf("Untitled.rtf")));
  EXPECT_EQ(launched.size(), 1u);
}

TEST_F(PrintCommandTest, MakePdfConvertsAndOpensThePdf) {
  // Conversion needs a real LibreOffice; the launcher is run once succeeding and once refusing.
  if (!FindSoffice()) GTEST_SKIP() << "LibreOffice is not installed";
  // With no program for PDF documents the PDF is still made, and the user is told where it
  // is, not shown an error about starting a word processor.
  for (const bool viewer : {true, false}) {
    SCOPED_TRACE(viewer ? "a PDF viewer" : "no PDF viewer");
    launchSucceeds = viewer;
    launched.clear();
    told.clear();
    // Clears the PDF folder so the checks below see only this run's files.
    std::filesystem::remove_all(home.Home() / "PDF");
    TfrmMain window(WindowHome::Options());
    window.session.store->Set(0, 0, 8, "Rosalind");
    ErrorRecorder rec;
    // Make PDF instead of Print/Preview, with only Form 101 ticked.
    AnswerPrintDialog("cbtnMakePdf", [](TfrmSelectedForms* d) {
      d->ClearAll();
      d->Box("101")->setChecked(true);
    });
    testing::RunCommand(window, "mnuMakePDF");
    const auto pdf = Pdf("Untitled.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (told.empty() ? "" : told[0].toStdString());
    // The PDF must start with %PDF, and the RTF it was made from must stay beside it.
    EXPECT_EQ(ReadBytes(pdf).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(Pdf("Untitled.rtf")));
    ASSERT_EQ(launched.size(), 1u);  // the PDF, in the default application
    EXPECT_TRUE(launched[0].program.isEmpty());
    EXPECT_EQ(launched[0].document, QString::fromStdString(pdf.string()));
    EXPECT_TRUE(rec.empty());
    // In both runs the recorder stays empty. Without a viewer the user only gets one notice naming
    // the PDF's path.
    if (viewer) {
      EXPECT_TRUE(told.empty());
    } else {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_TRUE(told[0].startsWith("PDF saved to " + QString::fromStdString(pdf.string()) +
                                     "; no program to show it was found."))
          << told[0].toStdString();
    }
  }
}

TEST_F(PrintCommandTest, HandOffMenuItemsSayWhatTheyDo) {
  TfrmMain window(WindowHome::Options());
  // UpdateMenuItems sets the hand-off item captions checked below.
  window.UpdateMenuItems();
  QAction* writer = window.MenuItem("mnuForceWord");
  QAction* other = window.MenuItem("mnuForceWordPad");
  QAction* find = window.MenuItem("mnuFindWord");
  EXPECT_EQ(writer->text(), "Open With &LibreOffice Writer");
  EXPECT_EQ(other->text(), "Open With Default Application");
  EXPECT_EQ(find->text(), "Find LibreOffice...");

  // The two choices exclude each other; unticking returns to the automatic choice.
  struct Step {
    QAction* item;
    WordProcessorChoice choice;
    bool writerTicked, otherTicked;
  };
  // The steps depend on each other in order. Writer selects LibreOffice, Default then replaces it,
  // and triggering Default again unticks it back to kAutomatic.
  for (const Step& s : std::vector<Step>{
           {writer, WordProcessorChoice::kLibreOffice, true, false},
           {other, WordProcessorChoice::kDefaultApplication, false, true},
           {other, WordProcessorChoice::kAutomatic, false, false},
       }) {
    s.item->trigger();
    EXPECT_EQ(PrintSettings::Instance().choice, s.choice);
    EXPECT_EQ(writer->isChecked(), s.writerTicked);
    EXPECT_EQ(other->isChecked(), s.otherTicked);
  }

  // Find LibreOffice holds the program it finds and forgets it when clicked again.
  TempDir folder;
  // An executable shell script named soffice; TESSALY_SOFFICE points the search at it.
  const auto fake = folder.path() / "soffice";
  std::ofstream(fake) << "#!/bin/sh\n";
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  setenv("TESSALY_SOFFICE", fake.c_str(), 1);
  // The first trigger stores the found path and marks the item FOUND, and RtfLaunchRequest then
  // uses that program. The second trigger forgets it.
  find->trigger();
  EXPECT_EQ(PrintSettings::Instance().foundSoffice, fake);
  EXPECT_EQ(find->text(), "Find LibreOffice: FOUND");
  EXPECT_EQ(RtfLaunchRequest(folder.path() / "a.rtf").program, QString::fromStdString(fake));
  find->trigger();
  EXPECT_TRUE(PrintSettings::Instance().foundSoffice.empty());
  EXPECT_EQ(find->text(), "Find LibreOffice...");

  // Nothing found: the user is asked for the program; cancelling holds nothing.
  setenv("TESSALY_SOFFICE", (folder.path() / "missing").c_str(), 1);
  // An empty queued path answers the program prompt as cancelled. Exactly one prompt must be
  // asked, and nothing is stored.
  UserPrompts::Instance().queuedPaths = {""};
  find->trigger();
  EXPECT_EQ(UserPrompts::Instance().askedTitles.size(), 1u);
  EXPECT_TRUE(PrintSettings::Instance().foundSoffice.empty());
  // Automatic without LibreOffice: the default application.
  EXPECT_TRUE(RtfLaunchRequest(folder.path() / "a.rtf").program.isEmpty());
}

// For each item, LibreOffice exists when the window starts, so the print item offers Make PDF with
// the Writer tip. The script is then deleted.
TEST_F(PrintCommandTest, PrintItemLooksForLibreOfficeAgainWhenTheUserChoosesTheProgram) {
  struct Case {
    const char* item;
    QString tip;  // what the print item says once LibreOffice is gone
  };
  const QString writerTip = "Choose forms to open in LibreOffice Writer or make into a PDF";
  const QString defaultTip = "Choose forms to open in the default application for RTF documents";
  const std::vector<Case> cases = {
      {"mnuFindWord", defaultTip}, {"mnuForceWord", writerTip}, {"mnuForceWordPad", defaultTip}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    PrintSettings::Instance() = PrintSettings{};
    TempDir folder;
    const auto soffice = folder.path() / "soffice";
    std::ofstream(soffice) << "#!/bin/sh\n";
    std::filesystem::permissions(soffice, std::filesystem::perms::owner_all);
    setenv("TESSALY_SOFFICE", soffice.c_str(), 1);
    TfrmMain window(WindowHome::Options());
    window.show();
    QAction* print = window.MenuItem("mnuMakePDF");
    EXPECT_EQ(print->text(), "&Print / Make PDF...");
    EXPECT_EQ(print->statusTip(), writerTip);

    // Pages and fields do not look for the program again.
    std::filesystem::remove(soffice);
    // Moving to another page must not search again, so the caption still offers Make PDF although
    // soffice is gone.
    testing::RunCommand(window, "mnuNext");
    EXPECT_EQ(print->text(), "&Print / Make PDF...");

    UserPrompts::Instance().queuedPaths = {""};  // Find LibreOffice: nothing chosen
    // Triggering the item searches again and finds nothing, so the print item drops to
    // "&Print...". Forcing LibreOffice keeps the Writer tip; the other two items give the
    // default-application tip.
    window.MenuItem(c.item)->trigger();
    EXPECT_EQ(print->text(), "&Print...");
    EXPECT_EQ(print->statusTip(), c.tip);
  }
}

// Each case sets ShrinkAmount, opens the dialog, checks which of its seven lines is selected,
// picks a line and clicks OK or Cancel.
TEST(ShrinkFontDialog, OkTakesTheAmountAndCancelKeepsIt) {
  struct Case {
    double before;
    int shownLine;  // the line selected when the dialog opens
    int chosenLine;
    const char* button;
    double after;
  };
  const std::vector<Case> cases = {
      {0.0, 0, 4, "cbtnOk", 2.0},     {1.5, 3, 6, "cbtnOk", 3.0},     {1.2, 2, 1, "cbtnOk", 0.5},
      {0.5, 1, 4, "cbtnCancel", 0.5}, {9.0, 6, 6, "cbtnCancel", 9.0}, {-1.0, 0, 0, "cbtnOk", 0.0},
  };
  // One home for all cases, with a new window built per case.
  WindowHome home;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " " + c.button);
    TfrmMain window(WindowHome::Options());
    window.ShrinkAmount = c.before;
    // c is captured by reference, so the handler must run during this iteration's RunCommand.
    testing::AnswerNextModal<TfrmShrinkFont>([&](TfrmShrinkFont* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Shrink Font Amount");
      EXPECT_EQ(dialog->ListBox1->count(), 7);
      EXPECT_EQ(dialog->ListBox1->item(6)->text(), "3.0");
      EXPECT_EQ(dialog->ListBox1->currentRow(), c.shownLine);
      dialog->ListBox1->setCurrentRow(c.chosenLine);
      dialog->findChild<QPushButton*>(c.button)->click();
    });
    testing::RunCommand(window, "mnuShrinkFontAmount");
    EXPECT_DOUBLE_EQ(window.ShrinkAmount, c.after);
  }
}

}  // namespace
}  // namespace tessaly
