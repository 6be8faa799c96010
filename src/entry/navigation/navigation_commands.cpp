/*
 * Registers the page-movement commands on the window's registry: Prior and Next on
 * Ctrl+PageUp/PageDown, Refresh on F5, and the tree's expand and collapse items. Prior's and
 * Next's states come from ButtonsOfPage, which asks the case's navigation tables about the page on
 * screen. Running either looks up the neighbouring page and shows it through ShowPageFromMenu by
 * its tag; Refresh asks the window to show the current page again.
 */
#include "entry/navigation/navigation_commands.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

#include "case/navigation.h"
#include "case/page_catalogue.h"
#include "entry/main_window.h"

namespace tessaly {

namespace {

// With no case the buttons are default-constructed; with no page on screen, ButtonsFor gets an
// empty optional instead of the current type and page.
NavigationButtons ButtonsOfPage(const TfrmMain& w) {
  if (!w.session.store) return {};
  std::optional<PageRef> shown;
  if (w.PageOnScreen()) shown = PageRef{w.session.CurType, w.session.CurPage};
  return ButtonsFor(*w.session.store, shown);
}

}  // namespace

NavigationCommands::NavigationCommands(TfrmMain& window) : w_(window) {
  QStyle* style = QApplication::style();
  CommandRegistry& r = w_.commands;
  r.Add(
      {"mnuPrior", "&Prior Page", QKeySequence(Qt::CTRL | Qt::Key_PageUp), "Prior page", "Prior",
       style->standardIcon(QStyle::SP_ArrowBack), "Prior"},
      [this] { Prior(); },
      [this] {
        return CommandState{ButtonsOfPage(w_).prior, true};
      });
  r.Add(
      {"mnuNext", "&Next Page", QKeySequence(Qt::CTRL | Qt::Key_PageDown), "Next page", "Next",
       style->standardIcon(QStyle::SP_ArrowForward), "Next"},
      [this] { Next(); },
      [this] {
        return CommandState{ButtonsOfPage(w_).next, true};
      });
  r.Add(
      {"mnuRefresh", "&Refresh", QKeySequence(Qt::Key_F5), "Recalculate and show again", "Refresh",
       style->standardIcon(QStyle::SP_BrowserReload), "Refresh"},
      [this] { Refresh(); },
      [this] {
        return CommandState{true, w_.PageOnScreen()};
      });
  r.Add({"popExpandAll", "Expand All"}, [this] { w_.TreeView1->expandAll(); });
  r.Add({"popCollapseAll", "Collapse All"}, [this] { w_.TreeView1->collapseAll(); });
}

void NavigationCommands::Next() {
  if (!w_.PageOnScreen()) return;
  // NextPage returns an optional target; when it has none, nothing is shown.
  const auto target = NextPage(*w_.session.store, {w_.session.CurType, w_.session.CurPage});
  if (target) w_.ShowPageFromMenu(PageTag(target->type, target->cont));
}

void NavigationCommands::Prior() {
  if (!w_.PageOnScreen()) return;
  const auto target = PriorPage(*w_.session.store, {w_.session.CurType, w_.session.CurPage});
  if (target) w_.ShowPageFromMenu(PageTag(target->type, target->cont));
}

void NavigationCommands::Refresh() {
  w_.ShowPageAgain();
}

}  // namespace tessaly
