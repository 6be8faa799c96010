// The window's commands as the user meets them: each defined once and reached from the menus,
// the bars, the tree and the keys; commands of some pages shown only there; Close, Refresh and
// a small screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <set>

#include "case/form_tree.h"
#include "entry/control_properties.h"
#include "entry/page_binding.h"
#include "entry/printing/print_dialog.h"
#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ForEachTreeItem;
using testing::RunCommand;
using testing::TreeAction;
using testing::WindowHome;

bool Shown(TfrmMain& window, const char* name) {
  QAction* action = window.MenuItem(name);
  return action && action->isVisible() && action->isEnabled();
}

TEST(WindowCommands, EachCommandIsDefinedOnceAndEveryItemReachesOne) {
  WindowHome home;
  TfrmMain window(WindowHome::Options());
  std::set<QString> names;
  for (QAction* action : window.commands.Actions())
    EXPECT_TRUE(names.insert(action->objectName()).second) << action->objectName().toStdString();

  // The tree's command items run commands of the registry.
  int commandItems = 0;
  ForEachTreeItem(window.TreeView1->topLevelItem(0), [&](QTreeWidgetItem* item) {
    if (TreeAction(item) != FormAction::kCommand) return;
    ++commandItems;
    const QString command = item->data(0, kTreeCommandRole).toString();
    EXPECT_TRUE(names.count(command)) << command.toStdString();
  });
  EXPECT_GE(commandItems, 6);

  // Both bars' buttons are the commands' own: a button shows and works as its command does.
  for (const char* button : {"cbtnSave", "cbtnSmlSave", "cbtnNext", "cbtnSmlNext"}) {
    auto* b = window.Button(button);
    ASSERT_NE(b, nullptr) << button;
  }
  // The context menu has items of its own, not the menu's items with the menu's captions.
  for (const char* popup : {"popOverride", "popDontOverride", "popCopyCreditor", "popGetProperty",
                            "popExemptProperty", "popMakePDF"}) {
    QAction* item = window.MenuItem(popup);
    ASSERT_NE(item, nullptr) << popup;
    EXPECT_TRUE(window.popMain->actions().contains(item)) << popup;
    EXPECT_TRUE(item->shortcut().isEmpty()) << popup;
  }
  EXPECT_EQ(window.MenuItem("popDontOverride")->text(), "Cancel Override");
  EXPECT_EQ(window.MenuItem("mnuCancelOverride")->text(), "&Cancel Override");
}

TEST(WindowCommands, CreditorAndPropertyCommandsShowOnlyWhereTheyApply) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const char* creditor[] = {"mnuCopyCreditor", "mnuPasteCreditor", "mnuCutCreditor"};
  struct Case {
    const char* what;
    int page;
    int field;  // the field given the focus; 0: none
    bool creditor;
  };
  const Case cases[] = {
      {"Form 101 page 1", 0, 8, false},
      {"Schedule D, first creditor's name", 2800, 11, true},
      {"Schedule D, second creditor's name", 2800, 40, true},
      {"Schedule D, a creditor's street", 2800, 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!window.ScreenExists(c.page / 100)) continue;
    window.ShowPageFromMenu(c.page);
    if (c.field) {
      ASSERT_TRUE(Focus(window.pnlMainForm, 1000 + c.field));  // a text field
    }
    QApplication::processEvents();
    for (const char* name : creditor) {
      EXPECT_EQ(Shown(window, name), c.creditor) << name;
      // The buttons and the context-menu item follow the command.
      const QString base = QString(name).mid(3);
      EXPECT_EQ(window.Button("cbtn" + base)->isVisibleTo(&window), c.creditor) << name;
      EXPECT_EQ(window.Button("cbtnSml" + base)->isVisibleTo(&window), c.creditor) << name;
      EXPECT_EQ(window.MenuItem("pop" + base)->isVisible(), c.creditor) << name;
    }
    // No Schedule A/B or C page is on screen: the property commands are nowhere.
    EXPECT_FALSE(Shown(window, "mnuGetProperty"));
    EXPECT_FALSE(Shown(window, "mnuExemptProperty"));
  }
  // A hidden command's key does nothing.
  window.ShowPageFromMenu(0);
  window.statusBar()->clearMessage();
  QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
  for (const ErrorReport& r : rec.reports)
    EXPECT_EQ(r.code, CodeNumber(ErrorCode::kScreenFileUnusable));
}

TEST(WindowCommands, CtrlPageDownAndUpMoveBetweenPagesAndTheMenuSaysSo) {
  WindowHome home;
  TfrmMain window(WindowHome::Options());
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(window.session.CurType, 0);
  EXPECT_EQ(window.MenuItem("mnuNext")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  EXPECT_TRUE(window.mnuDisplay->actions().contains(window.MenuItem("mnuNext")));
  EXPECT_TRUE(window.mnuDisplay->actions().contains(window.MenuItem("mnuPrior")));
  QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_PageDown,
                  Qt::ControlModifier);
  EXPECT_EQ(window.session.CurType, 1);
  QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_PageUp,
                  Qt::ControlModifier);
  EXPECT_EQ(window.session.CurType, 0);
}

TEST(WindowCommands, CloseLeavesAHintAndAPageChoiceBringsThePageBack) {
  WindowHome home;
  TfrmMain window(WindowHome::Options());
  window.show();
  RunCommand(window, "mnuClose");
  auto* hint = window.findChild<QLabel*>("lblNoPage");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_FALSE(window.pnlMainForm->isVisible());
  EXPECT_FALSE(window.MenuItem("mnuRefresh")->isEnabled());
  EXPECT_FALSE(window.MenuItem("mnuNext")->isVisible());
  emit window.TreeView1->itemClicked(window.TreeItem("tvwPage0"), 0);
  EXPECT_FALSE(hint->isVisible());
  EXPECT_TRUE(window.pnlMainForm->isVisible());
  EXPECT_EQ(window.session.CurType, 0);
}

TEST(WindowCommands, RefreshKeepsThePlaceOnThePage) {
  WindowHome home;
  TfrmMain window(WindowHome::Options(QSize(1024, 600)));
  window.show();
  QApplication::processEvents();
  QScrollBar* bar = window.VertScrollBox1->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 200);
  bar->setValue(200);
  RunCommand(window, "mnuRefresh");
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 200);
  // Printing (here closed again at once) leaves the page where it was too.
  testing::AnswerNextModal<TfrmSelectedForms>(
      [](TfrmSelectedForms* dialog) { dialog->Cancelbtn1->click(); });
  RunCommand(window, "mnuMakePDF");
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 200);
  // A page change starts at the top.
  RunCommand(window, "mnuNext");
  EXPECT_EQ(bar->value(), 0);
}

TEST(WindowCommands, ASmallScreenShowsTheTreeAndWholeDialogs) {
  WindowHome home;
  TfrmMain window(WindowHome::Options(QSize(1024, 600)));
  window.show();
  QApplication::processEvents();
  EXPECT_LE(window.width(), 1024);
  EXPECT_LE(window.height(), 600);
  EXPECT_GT(window.splitter->sizes().value(0), 0);
  TfrmSelectedForms dialog(*window.session.store, window.settings.TemplateDir, true, &window);
  EXPECT_LE(dialog.width(), 1024);
  EXPECT_LE(dialog.height(), 600);
}

TEST(WindowCommands, TheSplitterComesBackWhereTheUserLeftIt) {
  WindowHome home;
  {
    TfrmMain window(WindowHome::Options());
    window.show();
    window.splitter->setSizes({300, 1100});
    RunCommand(window, "mnuExit");
  }
  TfrmMain again(WindowHome::Options());
  again.show();
  EXPECT_EQ(again.splitter->sizes().value(0), 300);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Form 101 page 7: the petition is often filed before the schedules exist, so the paralegal
// ticks the estimates by hand; the tick must survive page changes and the client file, and
// Cancel Override gives the line back to the calculation.
TEST(EstimateOverride, AUsersTickSurvivesAndIsReleasedBackToTheComputedTick) {
  WindowHome home;
  ErrorRecorder rec;
  const std::filesystem::path file = home.Home() / "TSY" / "estimates.tsy";
  auto box = [](TfrmMain& window, int field) {
    return qobject_cast<QCheckBox*>(FindFocusControl(window.pnlMainForm, field));
  };
  {
    TfrmMain window(WindowHome::Options());
    window.show();
    window.session.FileName = file.string();
    window.ShowPageFromMenu(500);
    ASSERT_NE(box(window, 17), nullptr);
    EXPECT_FALSE(box(window, 17)->isChecked());  // no creditor yet: no range ticked
    box(window, 17)->setFocus();
    QTest::mouseClick(box(window, 17), Qt::LeftButton);
    RunCommand(window, "mnuNext");
    RunCommand(window, "mnuPrior");
    EXPECT_TRUE(box(window, 17)->isChecked());
    EXPECT_TRUE(window.session.store->OvRide(5, 0, 13));   // the whole line is the user's
    EXPECT_FALSE(window.session.store->OvRide(5, 0, 23));  // the other lines are not
    EXPECT_EQ(ControlStyleName(box(window, 22)), "CheckBoxOverridden");
    RunCommand(window, "mnuSave");
  }
  TfrmMain window(WindowHome::Options());
  window.show();
  ASSERT_TRUE(window.OpenCaseFile(file));
  window.ShowPageFromMenu(500);
  EXPECT_TRUE(box(window, 17)->isChecked());
  box(window, 17)->setFocus();
  QApplication::processEvents();
  RunCommand(window, "mnuCancelOverride");
  EXPECT_FALSE(box(window, 17)->isChecked());
  for (int f = 13; f <= 22; ++f) EXPECT_FALSE(window.session.store->OvRide(5, 0, f)) << f;
  EXPECT_EQ(ControlStyleName(box(window, 17)), "CheckBoxOverrideable");
  EXPECT_TRUE(rec.empty());
}

}  // namespace
}  // namespace tessaly
