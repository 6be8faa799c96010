// Moving between pages: the tree and the form menu reach every Form 101 page, Next and Prior
// go where their tables say, Enter moves on like Tab, Page Up / Down scroll half the page
// area, and tree items turn on when their screen file appears.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <map>

#include "case/form_tree.h"
#include "case/page_catalogue.h"
#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "screens/screen_model.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ForEachTreeItem;
using testing::TreeAction;
using testing::TreeTag;
using testing::WindowHome;

// A page's tag is its type times 100 plus its page, so dividing a tag by 100 gives the type to
// compare against this bound.
constexpr int kForm101Pages = 8;  // page types 0..7

bool HasInstalledScreen(int type) {
  return std::filesystem::exists(WindowHome::Data() / "PSF" / ScreenFileName(type));
}

TEST(MainWindowNavigation, TreeAndFormMenuReachEveryForm101Page) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  int reached = 0;
  // Only tree items that show a page of types 0 to 7 are checked. Each one must be disabled
  // exactly when its screen file is missing, and clicking an enabled one must move the session,
  // the page area and the tree's current item to that type.
  ForEachTreeItem(window.TreeView1->topLevelItem(0), [&](QTreeWidgetItem* item) {
    if (TreeAction(item) != FormAction::kShowPage) return;
    const int type = TreeTag(item) / 100;
    if (type >= kForm101Pages) return;
    SCOPED_TRACE(item->data(0, kTreeNameRole).toString().toStdString());
    EXPECT_EQ(item->isDisabled(), !HasInstalledScreen(type));
    if (!HasInstalledScreen(type)) return;
    emit window.TreeView1->itemClicked(item, 0);
    EXPECT_EQ(window.session.CurType, type);
    EXPECT_EQ(window.pnlMainForm->property("pageType").toInt(), type);
    ASSERT_NE(window.TreeView1->currentItem(), nullptr);
    EXPECT_EQ(window.TreeView1->currentItem()->data(0, kTreeNameRole).toString().toStdString(),
              TreeItemFor(type, 0));
    ++reached;
  });
  // The form menu's actions are found by their formAction property, so this loop reaches the same
  // pages by a second route.
  for (QAction* item : window.findChildren<QAction*>()) {
    const QVariant action = item->property("formAction");
    if (!action.isValid() || action.toInt() != static_cast<int>(FormAction::kShowPage)) continue;
    const int type = item->property("Tag").toInt() / 100;
    if (type >= kForm101Pages || !HasInstalledScreen(type)) continue;
    SCOPED_TRACE(item->objectName().toStdString());
    // Showing another page first makes sure that the trigger, not an earlier step, is what moves
    // the session to the type.
    window.DisplayPage(9000);  // somewhere else first
    item->trigger();
    EXPECT_EQ(window.session.CurType, type);
    EXPECT_EQ(window.pnlMainForm->property("pageType").toInt(), type);
    ++reached;
  }
  EXPECT_GT(reached, 0);
  // Errors are allowed only for screen files that cannot be used.
  for (const ErrorReport& r : rec.reports)
    EXPECT_EQ(r.code, CodeNumber(ErrorCode::kScreenFileUnusable)) << r.message;  // page 90
}

TEST(MainWindowNavigation, NextAndPriorFollowTheirTables) {
  struct Case {
    int shown;                  // Tag of the page shown
    std::map<int, int> counts;  // page counts set before
    std::optional<int> next;    // Tag after Next, or stays
    std::optional<int> prior;   // Tag after Prior, or stays
  };
  // A tag is type times 100 plus page, and the counts set how many continuation pages a type has.
  // From 3300, with no type-34 pages and two of type 35, Next skips 34 and lands on 3501, and
  // Prior falls back to 3100. With two of type 32, Prior lands on the last of them, 3202. A
  // missing value means the matching button is hidden and the page stays.
  const Case cases[] = {
      {0, {}, 100, std::nullopt},
      {300, {}, 400, 200},
      {700, {}, std::nullopt, 600},
      {3300, {{34, 0}, {35, 2}}, 3501, 3100},
      {3300, {{32, 2}, {34, 1}}, 3401, 3202},
      {3501, {{34, 0}, {35, 2}}, 3502, 3300},
      {2901, {{29, 1}, {30, 1}}, 3001, 2800},
      {3001, {{29, 2}, {30, 1}}, std::nullopt, 2902},
      {9000, {}, 9001, std::nullopt},
      {9001, {}, std::nullopt, 9000},
  };
  WindowHome home;
  ErrorRecorder rec;  // pages without a screen yet report 1116 and still count as shown
  TfrmMain window(WindowHome::Options());
  window.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    for (const auto& [type, count] : c.counts) window.session.store->SetPgCt(type, count);
    auto shownTag = [&] { return window.session.CurType * 100 + window.session.CurPage; };
    window.DisplayPage(c.shown);
    // Both Next buttons must be shown exactly when Next leads somewhere. Prior is tested through
    // its small button.
    EXPECT_EQ(window.Button("cbtnNext")->isVisibleTo(&window), c.next.has_value());
    EXPECT_EQ(window.Button("cbtnSmlNext")->isVisibleTo(&window), c.next.has_value());
    EXPECT_EQ(window.Button("cbtnPrior")->isVisibleTo(&window), c.prior.has_value());
    if (c.next) {
      window.Button("cbtnNext")->click();
      EXPECT_EQ(shownTag(), *c.next);
    }
    // Shown again because Next has moved the page.
    window.DisplayPage(c.shown);
    if (c.prior) {
      window.Button("cbtnSmlPrior")->click();
      EXPECT_EQ(shownTag(), *c.prior);
    }
    // The counts are put back to zero so that one row does not change the next row's tables.
    for (const auto& [type, count] : c.counts) window.session.store->SetPgCt(type, 0);
  }
  for (const ErrorReport& r : rec.reports)
    EXPECT_EQ(r.code, CodeNumber(ErrorCode::kScreenFileUnusable)) << r.message;
}

TEST(MainWindowNavigation, RefreshShowsTheSamePageAgainWithTheTypedValues) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  window.DisplayPage(100);
  QLineEdit* edit = nullptr;
  for (auto* candidate : window.pnlMainForm->findChildren<QLineEdit*>()) {
    // An editable field with room for more than ten characters is picked, so the five typed
    // characters fit.
    if (!candidate->isReadOnly() && candidate->maxLength() > 10) {
      edit = candidate;
      break;
    }
  }
  ASSERT_NE(edit, nullptr);
  const QString name = edit->objectName();
  // The tag's last three digits give the field number. Because page 100 is type 1 page 0, the
  // store is read at (1, 0, field).
  const int field = edit->property("Tag").toInt() % 1000;
  QTest::keyClicks(edit, "Typed");
  window.Button("cbtnRefresh")->click();
  EXPECT_EQ(window.session.CurType, 1);
  auto* again = window.pnlMainForm->findChild<QLineEdit*>(name);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->text(), "Typed");
  EXPECT_EQ(window.session.store->Get(1, 0, field), "Typed");
}

TEST(MainWindowKeys, EnterMovesLikeTabAndPageKeysScrollHalfThePageArea) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  window.activateWindow();
  // Key events reach the focused field only once the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.DisplayPage(0);
  QWidget* start = QApplication::focusWidget();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(window.pnlMainForm->isAncestorOf(start))
      << start->objectName().toStdString() << " " << start->metaObject()->className();

  // The chain of five Tab steps from the first field...
  std::vector<QWidget*> byTab;
  // Records the widgets that five Tab presses reach, so that Enter can be checked against the same
  // chain.
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    byTab.push_back(QApplication::focusWidget());
  }
  // ... is the chain that Enter (and the keypad's Enter) walks.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    // Each key starts again from the first field.
    start->setFocus();
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key,
                      key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      EXPECT_EQ(QApplication::focusWidget(), byTab[i]) << i;
    }
  }

  QApplication::processEvents();  // the page area's layout settles
  QScrollBar* bar = window.VertScrollBox1->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // Each page key moves by half the visible height, clamped to the bar's range. With a half of 200
  // and a maximum of 350, the steps give 200, then 350, then 150.
  const int half = window.VertScrollBox1->viewport()->height() / 2;
  bar->setValue(0);
  start->setFocus();
  QTest::keyClick(start, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), std::min(half, bar->maximum()));
  QTest::keyClick(start, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), std::min(2 * half, bar->maximum()));
  QTest::keyClick(start, Qt::Key_PageUp);
  EXPECT_EQ(bar->value(), std::max(0, std::min(2 * half, bar->maximum()) - half));
  EXPECT_TRUE(rec.empty());
}

TEST(MainWindowNavigation, TreeItemsTurnOnWhenTheirScreenFileAppears) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  // The user points the screen folder at a folder holding page 1 only.
  const auto screens = home.Home() / "screens";
  std::filesystem::create_directories(screens);
  // Only the screen for page type 0 is copied, so type 1 starts out unavailable.
  std::filesystem::copy_file(WindowHome::Data() / "PSF" / ScreenFileName(0),
                             screens / ScreenFileName(0));
  UserPrompts::Instance().queuedPaths.push_back(QString::fromStdString(screens.string()));
  // This command asks for a folder and takes the queued path as the user's answer.
  window.MenuItem("mnuFolder7")->trigger();
  ASSERT_EQ(UserPrompts::Instance().askedTitles.size(), 1u);
  EXPECT_EQ(UserPrompts::Instance().askedTitles[0], "Select PSF screen files folder (txt)");
  EXPECT_EQ(window.settings.PSFDir, screens.string());

  // TreeItemFor(1, 0) names the tree item for page type 1, its first page.
  const QString page2 = QString::fromStdString(TreeItemFor(1, 0));
  ASSERT_NE(window.TreeItem(page2), nullptr);
  EXPECT_FALSE(window.TreeItem("tvwVoluntaryPetition")->isDisabled());
  EXPECT_TRUE(window.TreeItem(page2)->isDisabled());
  EXPECT_FALSE(window.MenuItem("mnuPage100")->isEnabled());

  std::filesystem::copy_file(WindowHome::Data() / "PSF" / ScreenFileName(1),
                             screens / ScreenFileName(1));
  // Refresh checks the screen folder again, so the newly copied file turns its tree item and menu
  // item on.
  testing::RunCommand(window, "mnuRefresh");
  EXPECT_FALSE(window.TreeItem(page2)->isDisabled());
  EXPECT_TRUE(window.MenuItem("mnuPage100")->isEnabled());
  emit window.TreeView1->itemClicked(window.TreeItem(page2), 0);
  EXPECT_EQ(window.session.CurType, 1);
  EXPECT_TRUE(rec.empty());
}

TEST(MainWindowNavigation, ContinuationViewAndDeleteItemsFollowThePageCounts) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  // Two continuation pages of type 29 make the SchedD view and delete items show. SchedC, which
  // has no pages here, keeps its view and delete items hidden and offers only Add.
  window.session.store->SetPgCt(29, 2);
  testing::RunCommand(window, "mnuRefresh");
  EXPECT_TRUE(window.MenuItem("mnuSchedD_View")->isVisible());
  EXPECT_TRUE(window.MenuItem("mnuSchedD_Delete")->isVisible());
  EXPECT_FALSE(window.TreeItem("tvwSchedD_View")->isHidden());
  EXPECT_FALSE(window.MenuItem("mnuSchedC_View")->isVisible());
  EXPECT_TRUE(window.TreeItem("tvwSchedC_Delete")->isHidden());
  EXPECT_TRUE(window.MenuItem("mnuSchedC_Add")->isVisible());
}

}  // namespace
}  // namespace tessaly
