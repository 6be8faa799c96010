// Continuation pages from the main window: Add shows the new page and stops at 39, View asks
// which page when there are several (and adds the first when there is none), Delete asks,
// moves the later pages up and shows what the store holds; the page-choice dialog's list.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "case/continuation_pages.h"
#include "entry/continuation/multiple_page_dialog.h"
#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "screens/screen_model.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::WindowHome;
using testing::WriteBytes;

// Small screens for the continuation types and their parents: the first field of each claim.
std::string TinyScreen(int type, const char* form) {
  // Builds the text of a minimal screen file: format 2, the given page type and form, title "Page
  // <type>", and one row of two text fields, 5 and 11. For example TinyScreen(29, "106D")
  // describes page type 29 of form 106D, whose field 5 the tests fill with creditor names.
  return "format: 2\npage: " + std::to_string(type) + "\nform: \"" + form + "\"\ntitle: \"Page " +
         std::to_string(type) +
         "\"\nheader: none\nitems:\n  - row: [{text: 5, width: 3.0}, {text: 11, width: 3.0}]\n";
}

// Test window with its own screen folder. The installed screen of page type 0 is copied in, and
// each continuation type used here gets a tiny screen, so the tests need no real continuation
// screens. PSFDir points the window at this folder before it is shown.
struct ContinuationWindow {
  ContinuationWindow() {
    const auto psf = home.Home() / "PSF";
    std::filesystem::create_directories(psf);
    std::filesystem::copy_file(WindowHome::Data() / "PSF" / ScreenFileName(0),
                               psf / ScreenFileName(0));
    // Continuation page types paired with their form: 26 and 27 share 106C, 28 and 29 share 106D,
    // 33 and 34 share 106EF.
    for (const auto& [type, form] : std::vector<std::pair<int, const char*>>{
             {26, "106C"}, {27, "106C"}, {28, "106D"}, {29, "106D"}, {33, "106EF"}, {34, "106EF"}})
      WriteBytes(psf / ScreenFileName(type), TinyScreen(type, form));
    window.settings.PSFDir = psf.string();
    window.show();
  }

  // The control tagged 1005, field 5 of the page on screen, or null when there is no such control
  // or it is no line edit.
  QLineEdit* Field5() const {
    return qobject_cast<QLineEdit*>(FindFocusControl(window.pnlMainForm, 1005));
  }
  // The page on screen as type and continuation number; {0, 0} is page type 0 with no
  // continuation.
  PageRef Shown() const { return {window.session.CurType, window.session.CurPage}; }

  // Members are destroyed in reverse order, so the window goes before the home folder.
  WindowHome home;
  TfrmMain window{WindowHome::Options()};
};

// Answers the page-choice dialog once it shows: the page (1..) or Cancel (0).
void ChoosePage(int page, QStringList* listed = nullptr) {
  // Must be called before the command that opens the dialog, because the dialog runs modally and
  // the command does not return until it closes. The combo box counts from index 0, so page 3 is
  // index 2.
  testing::AnswerNextModal<TfrmMultiple>([page, listed](TfrmMultiple* dialog) {
    if (listed)
      for (int i = 0; i < dialog->ComboBox1->count(); ++i)
        listed->push_back(dialog->ComboBox1->itemText(i));
    if (page == 0) {
      dialog->cbtnCancel->click();
      return;
    }
    dialog->ComboBox1->setCurrentIndex(page - 1);
    dialog->cbtnOk->click();
  });
}

TEST(ContinuationPagesGui, AddShowsTheNewPageUpToThe39th) {
  struct Case {
    int pagesBefore;
    std::vector<int> codes;
    int pagesAfter;
    PageRef shown;
  };
  // Four pages: a fifth is added and shown. None: the first is added. Thirty-nine: error 1186 is
  // reported, the count stays and page 0 stays on screen.
  const Case cases[] = {
      {4, {}, 5, {27, 5}},
      {0, {}, 1, {27, 1}},
      {39, {1186}, 39, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pagesBefore);
    ContinuationWindow w;
    w.window.session.store->SetPgCt(27, c.pagesBefore);
    // A value typed on the page shown and not yet left is kept.
    QLineEdit* edit = nullptr;
    // Finds the field tagged 1010 on page 0 and types into it without leaving it.
    for (auto* candidate : w.window.pnlMainForm->findChildren<QLineEdit*>())
      if (candidate->property("Tag").toInt() == 1010) edit = candidate;
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "Typed");
    // Cleared after typing, so the check of Modified below reflects the Add alone: true when a
    // page was added, false when 1186 refused it.
    w.window.session.Modified = false;
    ErrorRecorder rec;
    w.window.MenuItem("mnuSchedC_Add")->trigger();
    EXPECT_EQ(rec.codes(), c.codes);
    EXPECT_EQ(w.window.session.store->PgCt(27), c.pagesAfter);
    EXPECT_EQ(w.Shown(), c.shown);
    EXPECT_EQ(w.window.session.Modified, c.codes.empty());
    // Even when Add is refused, the text typed on page 0 has reached the store.
    EXPECT_EQ(w.window.session.store->Get(0, 0, 10), "Typed");
  }
}

TEST(ContinuationPagesGui, ViewChoosesAPageOrAddsTheFirst) {
  struct Case {
    const char* what;
    int pages;
    int choice;  // the dialog's answer, -1 = no dialog
    PageRef shown;
    int pagesAfter;
    bool modified;
  };
  const Case cases[] = {
      {"none in use: the first is added", 0, -1, {29, 1}, 1, true},
      {"one: shown without asking", 1, -1, {29, 1}, 1, false},
      {"three: the chosen one", 3, 2, {29, 2}, 3, false},
      {"three, cancelled: the page stays", 3, 0, {0, 0}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContinuationWindow w;
    ErrorRecorder rec;
    w.window.session.store->SetPgCt(29, c.pages);
    // Each page gets its own field 5 text, so the page on screen can be told apart by what it
    // shows.
    for (int i = 1; i <= c.pages; ++i)
      w.window.session.store->Set(29, i, 5, "Creditor " + std::to_string(i));
    // The dialog answer is queued only when the dialog is expected; with zero or one page View
    // must not ask.
    if (c.choice >= 0) ChoosePage(c.choice);
    w.window.MenuItem("mnuSchedD_View")->trigger();
    EXPECT_EQ(w.Shown(), c.shown);
    EXPECT_EQ(w.window.session.store->PgCt(29), c.pagesAfter);
    EXPECT_EQ(w.window.session.Modified, c.modified);
    // Only pages filled above are checked: a page added because none was in use has no creditor
    // text.
    if (c.shown.type == 29 && c.shown.cont <= c.pages) {
      EXPECT_EQ(w.Field5()->text().toStdString(), "Creditor " + std::to_string(c.shown.cont));
    }
    EXPECT_TRUE(rec.empty());
  }
}

TEST(ContinuationPagesGui, DeleteMovesLaterPagesUpAndShowsWhatTheStoreHolds) {
  struct Case {
    const char* what;
    int pages;
    PageRef shownBefore;
    QString typed;  // typed on the shown page, not yet left
    int deleted;    // chosen in the dialog when there are several pages
    QMessageBox::StandardButton answer;
    std::vector<std::string> after;  // field 5 of pages 1..pages
    PageRef shownAfter;
    QString screen;  // field 5 on screen afterwards
  };
  // Deleting page 2 of three leaves pages 1 and 3 and an empty third page, because later pages
  // move up by one. When page 3 was on screen, its unsaved text is stored first and so moves with
  // it to page 2.
  const Case cases[] = {
      {"page 2 of three while page 2 shows",
       3,
       {29, 2},
       "",
       2,
       QMessageBox::Yes,
       {"Creditor 1", "Creditor 3", ""},
       {29, 2},
       "Creditor 3"},
      {"page 2 of three while page 3 shows: the typed value moves with it",
       3,
       {29, 3},
       "Typed 3",
       2,
       QMessageBox::Yes,
       {"Creditor 1", "Typed 3", ""},
       {29, 2},
       "Typed 3"},
      {"the last page while it shows: the page before",
       3,
       {29, 3},
       "",
       3,
       QMessageBox::Yes,
       {"Creditor 1", "Creditor 2", ""},
       {29, 2},
       "Creditor 2"},
      {"page 2 of three while page 1 shows: the screen stays",
       3,
       {29, 1},
       "",
       2,
       QMessageBox::Yes,
       {"Creditor 1", "Creditor 3", ""},
       {29, 1},
       "Creditor 1"},
      {"the only page while it shows: the parent page",
       1,
       {29, 1},
       "",
       1,
       QMessageBox::Yes,
       {""},
       {28, 0},
       ""},
      {"No: nothing changes",
       3,
       {29, 2},
       "",
       2,
       QMessageBox::No,
       {"Creditor 1", "Creditor 2", "Creditor 3"},
       {29, 2},
       "Creditor 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContinuationWindow w;
    TAnswer& store = *w.window.session.store;
    store.SetPgCt(29, c.pages);
    for (int i = 1; i <= c.pages; ++i) store.Set(29, i, 5, "Creditor " + std::to_string(i));
    // The parent page's field 5 is set empty so that, once the only page is gone, the parent
    // screen can be compared with an empty text.
    store.Set(28, 0, 5, "");
    w.window.DisplayPage(PageTag(c.shownBefore.type, c.shownBefore.cont));
    if (!c.typed.isEmpty()) {
      w.Field5()->clear();
      QTest::keyClicks(w.Field5(), c.typed);
    }
    w.window.session.Modified = false;
    ErrorRecorder rec;
    // The page choice is queued only for two or more pages. The confirmation comes through
    // UserPrompts, which records its title, so exactly one title is expected whatever the page
    // count.
    if (c.pages >= 2) ChoosePage(c.deleted);
    UserPrompts::Instance().queuedButtons.push_back(c.answer);
    w.window.MenuItem("mnuSchedD_Delete")->trigger();
    ASSERT_EQ(UserPrompts::Instance().askedTitles.size(), 1u);
    EXPECT_EQ(UserPrompts::Instance().askedTitles[0].toStdString(),
              "Are You Sure You Want To Delete a " +
                  std::string(FindContinuation(29)->delete_name) + " Page?");
    const bool deleted = c.answer == QMessageBox::Yes;
    EXPECT_EQ(store.PgCt(29), deleted ? c.pages - 1 : c.pages);
    // All original pages are checked, including the emptied last one that the count no longer
    // covers.
    for (int i = 1; i <= c.pages; ++i) EXPECT_EQ(store.Get(29, i, 5), c.after[i - 1]) << i;
    EXPECT_EQ(w.Shown(), c.shownAfter);
    ASSERT_NE(w.Field5(), nullptr);
    EXPECT_EQ(w.Field5()->text(), c.screen);
    EXPECT_EQ(w.window.session.Modified, deleted);
    // Storing the screen again changes nothing: it shows what the store holds.
    const std::string held = store.Get(c.shownAfter.type, c.shownAfter.cont, 5);
    testing::RunCommand(w.window, "mnuRefresh");
    EXPECT_EQ(store.Get(c.shownAfter.type, c.shownAfter.cont, 5), held);
    EXPECT_TRUE(rec.empty());
    // UserPrompts is one shared instance, so its queues and recorded titles are cleared before the
    // next case.
    UserPrompts::Instance().ClearQueues();
  }
}

TEST(ContinuationPagesGui, PageChoiceListsThePrintedPageNumbers) {
  WindowHome home;
  TAnswer store;
  // Type 32's pages are counted before type 34's, so type 34's choices carry later printed
  // numbers: its first item mentions 5 and its third 7.
  store.SetPgCt(32, 2);  // two priority continuation pages come first
  store.SetPgCt(34, 3);
  store.Set(34, 1, 5, "First Bank");
  TfrmMultiple dialog(store, 34);
  EXPECT_EQ(dialog.windowTitle(), "Multiple Page Dialog");
  EXPECT_EQ(dialog.Label1->text(),
            "There is more than one continuation page of the form you selected. Please make "
            "your selection in the drop-down list below");
  EXPECT_EQ(dialog.TheTag, 34);
  EXPECT_EQ(dialog.MaxForms, 3);
  ASSERT_EQ(dialog.ComboBox1->count(), 3);
  // The dialog's items must match ContinuationChoices exactly, item by item.
  const std::vector<std::string> texts = ContinuationChoices(store, 34);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(dialog.ComboBox1->itemText(i).toStdString(), texts[static_cast<size_t>(i)]);
  EXPECT_TRUE(dialog.ComboBox1->itemText(0).contains("5"));
  EXPECT_TRUE(dialog.ComboBox1->itemText(2).contains("7"));
  EXPECT_EQ(dialog.ComboBox1->currentIndex(), 0);
  // ChosenPage counts from 1: the first item, index 0, gives page 1.
  EXPECT_EQ(dialog.ChosenPage(), 1);
  EXPECT_EQ(dialog.cbtnOk->text(), "Ok");
  EXPECT_EQ(dialog.cbtnCancel->text(), "Cancel");
}

}  // namespace
}  // namespace tessaly
