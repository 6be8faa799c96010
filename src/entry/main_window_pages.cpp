// Moving between pages: showing a page (store the page shown, recalculate the whole case,
// build the new page's screen and fill it), Next / Prior, Refresh, and bringing the buttons,
// menu items and tree in line with the page shown.
#include <QAction>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <cstdlib>
#include <stdexcept>

#include "calc/calc_driver.h"
#include "case/continuation_pages.h"
#include "case/navigation.h"
#include "case/page_catalogue.h"
#include "entry/editing/editing_commands.h"
#include "entry/main_window.h"
#include "entry/override_style.h"
#include "entry/page_builder.h"
#include "entry/printing/print_commands.h"
#include "entry/printing/word_processor.h"
#include "screens/field_display.h"
#include "screens/screen_model.h"
#include "services/busy_indicator.h"
#include "services/show_error.h"
#include "session/file_commands.h"

namespace tessaly {

namespace {

// The page waits 250 ms and then fades over 1750 ms, so it reaches full opacity 2 s after
// StartFadeIn.
constexpr int kFadeDelayMs = 250;
constexpr int kFadeDurationMs = 1750;
// ApplyZoom keeps each widget's unscaled minimum and maximum sizes under this name, so every zoom
// scales from those sizes and repeated zooms do not compound.
constexpr char kZoomBase[] = "zoomBase";  // a control's unscaled sizes, kept when zoomed

// The "[*]" marks where setWindowModified shows the unsaved mark; with no file name the untitled
// name is used.
QString Caption(const CaseSession& session) {
  const std::string name = FileNamePart(session.FileName);
  return QString::fromStdString(name.empty() ? std::string(kUntitledName) : name) +
         QStringLiteral("[*] \u2014 Tessaly");
}

// The form's own pages are matched by type first; only then is the type looked up as a
// continuation, which adds the page number ("…, page 3" for cont 3). An unknown type gives an
// empty name.
QString PageName(int type, int cont) {
  const FormInfo* form = FormOfPageType(type);
  if (!form) return QString();
  QString text = QStringLiteral("Official Form %1").arg(QString::fromUtf8(form->id));
  for (const FormPage& page : form->pages) {
    if (page.type == type)
      return text + QStringLiteral(" \u00b7 ") +
             QString::fromUtf8(page.label.data(), static_cast<int>(page.label.size()));
  }
  if (const ContinuationInfo* info = FindContinuation(type))
    return text + QStringLiteral(" \u00b7 ") +
           QString::fromUtf8(info->description.data(), static_cast<int>(info->description.size())) +
           QStringLiteral(", page %1").arg(cont);
  return text;
}

}  // namespace

PageHooks TfrmMain::Hooks() {
  // Every handler is skipped while the window is being destroyed.
  PageHooks hooks;
  hooks.shrinkAmount = ShrinkAmount;
  EditingCommands* edit = editing.get();
  // Each handler calls the EditingCommands object taken above, as it was when the hooks were
  // built.
  hooks.ControlChange = [this, edit](QWidget* sender) {
    if (!destroying_) edit->ControlChange(sender);
  };
  hooks.CalcOnExit = [this, edit](QWidget* sender) {
    if (!destroying_) edit->CalcOnExit(sender);
  };
  hooks.ScrollOnEnter = [this, edit](QWidget* sender) {
    if (!destroying_) edit->ScrollOnEnter(sender);
  };
  hooks.EditKeyUp = [this, edit](QWidget* sender, QKeyEvent* event) {
    if (!destroying_) edit->EditKeyUp(sender, event);
  };
  hooks.OverrideClick = [this, edit](QWidget* sender) {
    if (!destroying_) edit->Override(sender);
  };
  hooks.CalloutDispatch = [this](QAbstractButton* button) {
    if (!destroying_) ToggleCallouts(button);
  };
  hooks.ContextMenu = [this](QWidget*, const QPoint& globalPos) {
    if (!destroying_) popMain->popup(globalPos);
  };
  return hooks;
}

void TfrmMain::ShowPageFromMenu(int tag) {
  // CurType -1 means no page has been shown yet, so there are no controls to store.
  if (session.CurType != -1) Components2Answers(pnlMainForm, session);
  pnlMainForm->setVisible(true);
  DisplayPage(tag);
}

void TfrmMain::DisplayPage(int tag) {
  const ScopedBusy busy;
  lblNoPage->setVisible(false);
  StopFadeIn();
  PageRef page;
  try {
    // A tag that cannot be decoded is reported, and the session keeps naming the page it had.
    page = DecodePageTag(tag);
  } catch (const std::out_of_range&) {
    ShowError(ErrorCode::kPageNotShown, "DisplayPage");
    return;
  }
  session.CurType = page.type;
  session.CurPage = page.cont;
  // Building and filling the new page can set Modified through change handlers; the value saved
  // here is put back after the page is built.
  const bool modified = session.Modified;
  pnlToolBar->setVisible(true);
  const int firstField = FirstField(page.type);
  bool failed = false;
  // The page is built while the panel is hidden: showing it then shows every new control at
  // once (so the first field can take the focus) and the layout runs once, not per control.
  const bool panelVisible = pnlMainForm->isVisibleTo(this) || !shown_;
  pnlMainForm->setVisible(false);
  try {
    ClearPagePanel(pnlMainForm);
    VertScrollBox1->verticalScrollBar()->setValue(0);
    // A false return leaves the panel cleared, and no error is shown.
    if (LoadPageScreen(pnlMainForm, settings.PSFDir, page.type)) {
      Decorate(pnlMainForm, Hooks());
      ApplyZoom();
      CalculateAndShow(false);
      // The panel is shown before Focus, because a hidden control cannot take the focus.
      pnlMainForm->setVisible(panelVisible);
      Focus(pnlMainForm, firstField);
    }
  } catch (const std::exception&) {
    // The rest still runs (title, tree, Modified, fade), and the error is reported afterwards.
    failed = true;
  }
  pnlMainForm->setVisible(panelVisible);
  setWindowTitle(Caption(session));
  SelectTreeItemOfPage();
  session.Modified = modified;
  setWindowModified(modified);
  // This is reset again after the panel is shown, because showing it lays the page out and can
  // change the scroll range.
  VertScrollBox1->verticalScrollBar()->setValue(0);
  StartFadeIn();
  if (failed) ShowError(ErrorCode::kPageNotShown, "DisplayPage");
  // A screen file put into the folder (or taken away) shows in the tree with the next page.
  RefreshTreeAvailability();
  UpdateMenuItems();
}

// DisplayPage passes false: the controls it has just built hold nothing that should reach the
// store.
void TfrmMain::CalculateAndShow(bool storeFirst) {
  if (!session.store) return;
  if (storeFirst) Components2Answers(pnlMainForm, session);
  Calculate(*session.store);
  Answer2Components(pnlMainForm, session);
}

bool TfrmMain::PageOnScreen() const {
  // A hidden panel is either being rebuilt for another page (CurType already names it) or
  // was put away by Close: its controls are not to be stored.
  return session.store && session.CurType != -1 && pnlMainForm->isVisibleTo(this);
}

void TfrmMain::StoreShownPage() {
  if (PageOnScreen()) Components2Answers(pnlMainForm, session);
}

void TfrmMain::CommitEdit() {
  QWidget* focus = QApplication::focusWidget();
  // Only a focus inside the page panel commits; a focus in the tree or on the toolbar commits
  // nothing.
  if (focus && pnlMainForm->isAncestorOf(focus)) editing->CalcOnExit(focus);
}

void TfrmMain::CompleteCalc() {
  if (!PageOnScreen()) return;
  CalculateAndShow(true);
  UpdateMenuItems();
}

void TfrmMain::SelectTreeItemOfPage() {
  TreeView1->clearSelection();
  // An empty name means the page has no tree item, and the selection stays cleared.
  const std::string name = TreeItemFor(session.CurType, session.CurPage);
  QTreeWidgetItem* item = name.empty() ? nullptr : TreeItem(QString::fromStdString(name));
  if (!item) return;
  TreeView1->setCurrentItem(item);
  TreeView1->scrollToItem(item);
}

void TfrmMain::ShowPageAgain() {
  if (session.CurType == -1) return;
  // The user stays where he was on the page: only a page change starts at the top.
  const int scrolled = VertScrollBox1->verticalScrollBar()->value();
  ShowPageFromMenu(PageTag(session.CurType, session.CurPage));
  // The content is resized before the scroll position is restored, so the bar's range fits the
  // rebuilt page; otherwise setValue would be clamped to the old range.
  VertScrollBox1->widget()->adjustSize();
  VertScrollBox1->verticalScrollBar()->setValue(scrolled);
}

void TfrmMain::HidePage() {
  pnlMainForm->setVisible(false);
  lblNoPage->setVisible(true);
}

void TfrmMain::UpdateMenuItems() {
  if (!session.store) return;
  editing->SetOverride(QApplication::focusWidget());
  printing->RefreshItems();
  setWindowTitle(Caption(session));
  setWindowModified(session.Modified);
  // Continuation items are brought in line only once a page has been shown.
  if (session.CurType != -1) UpdateContinuationItems();
  commands.Refresh();
  // The step shows the chosen exemption file, for example "3. Select Exemption File: x.ext", or
  // the bare step text when none is chosen.
  if (QTreeWidgetItem* step = TreeItem("tvwSelectExemptionFile")) {
    const std::string file = FileNamePart(session.store->ExemptionFile);
    step->setText(0, file.empty() ? QStringLiteral("3. Select Exemption File")
                                  : QStringLiteral("3. Select Exemption File: ") +
                                        QString::fromStdString(file));
  }
  // The name is empty while no page is shown or the panel is hidden.
  if (auto* name = findChild<QLabel*>("lblPageName"))
    name->setText(session.CurType == -1 || !pnlMainForm->isVisibleTo(this)
                      ? QString()
                      : PageName(session.CurType, session.CurPage));
}

void TfrmMain::UpdateContinuationItems() {
  for (const ContinuationInfo& info : Continuations()) {
    const QString base = QString::fromStdString(ContinuationItemBase(info.type));
    // View and Delete show only for a type with at least one page; the Add items are not touched.
    const bool pages = session.store->PgCt(info.type) > 0;
    for (const char* suffix : {"_View", "_Delete"}) {
      if (QAction* item = MenuItem("mnu" + base + suffix)) item->setVisible(pages);
      if (QTreeWidgetItem* item = TreeItem("tvw" + base + suffix)) item->setHidden(!pages);
    }
  }
}

bool TfrmMain::ScreenExists(int pageType) const {
  if (!HasScreen(pageType)) return false;
  // The error_code overload makes a filesystem error count as a missing screen instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(settings.PSFDir) / ScreenFileName(pageType),
                                 ec);
}

void TfrmMain::RefreshTreeAvailability() {
  // A page item works once its page's screen file is there; the continuation items once the
  // continuation pages' screen is.
  auto available = [this](FormAction action, int tag) {
    switch (action) {
      case FormAction::kShowPage:
        // A show-page item carries a page tag and is checked by its type: a tag of 1203 is checked
        // as type 12. The continuation commands carry the type itself.
        return ScreenExists(tag / 100);
      case FormAction::kAddPage:
      case FormAction::kViewPage:
      case FormAction::kDeletePage:
        return ScreenExists(tag);
      // Every other action stays enabled.
      default:
        return true;
    }
  };
  for (const auto& [name, item] : treeItems_) {
    const auto action = static_cast<FormAction>(item->data(0, kTreeActionRole).toInt());
    item->setDisabled(!available(action, item->data(0, kTreeTagRole).toInt()));
  }
  for (QAction* item : findChildren<QAction*>()) {
    const QVariant action = item->property("formAction");
    // Actions without the formAction property are left as they are.
    if (!action.isValid()) continue;
    item->setEnabled(
        available(static_cast<FormAction>(action.toInt()), item->property("Tag").toInt()));
  }
}

bool TfrmMain::FadeEnabled() const {
  // The fade is off when the option is off, when running on the offscreen platform, or when
  // TESSALY_NO_FADE is set at all, even to an empty value.
  return options_.fadeIn && QApplication::platformName() != QLatin1String("offscreen") &&
         !std::getenv("TESSALY_NO_FADE");
}

void TfrmMain::StopFadeIn() {
  if (fade_) {
    fade_->stop();
    delete fade_;
  }
  if (!FadeEnabled()) {
    // Without a fade, any effect is removed so the new page shows at once.
    pnlMainForm->setGraphicsEffect(nullptr);
    return;
  }
  // The page is built under an effect at opacity 0, so it stays invisible until StartFadeIn raises
  // the opacity.
  auto* effect = new QGraphicsOpacityEffect(pnlMainForm);
  effect->setOpacity(0.0);
  pnlMainForm->setGraphicsEffect(effect);
}

void TfrmMain::StartFadeIn() {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(pnlMainForm->graphicsEffect());
  // No effect means StopFadeIn found the fade disabled.
  if (!effect) return;
  fade_ = new QSequentialAnimationGroup(this);
  fade_->addPause(kFadeDelayMs);
  auto* opacity = new QPropertyAnimation(effect, "opacity", fade_);
  opacity->setStartValue(0.0);
  opacity->setEndValue(1.0);
  opacity->setDuration(kFadeDurationMs);
  fade_->addAnimation(opacity);
  // A finished fade leaves no effect behind: painting through it costs every repaint.
  connect(fade_, &QAbstractAnimation::finished, this,
          [this] { pnlMainForm->setGraphicsEffect(nullptr); });
  // With DeleteWhenStopped, the group frees itself when it ends.
  fade_->start(QAbstractAnimation::DeleteWhenStopped);
}

void TfrmMain::ApplyZoom() {
  const double zoom = ZoomFactor;
  const bool zoomed = pnlMainForm->property(kZoomBase).isValid();
  // If the zoom is 1.0 and the page has never been zoomed, nothing is touched; once zoomed, a
  // return to 1.0 restores the stored sizes.
  if (zoom == 1.0 && !zoomed) return;
  QList<QWidget*> controls = pnlMainForm->findChildren<QWidget*>();
  controls.push_back(pnlMainForm);
  for (QWidget* w : controls) {
    QVariant base = w->property(kZoomBase);
    if (!base.isValid()) {
      base = QVariantList{w->minimumWidth(), w->maximumWidth(), w->minimumHeight(),
                          w->maximumHeight()};
      w->setProperty(kZoomBase, base);
    }
    const QVariantList sizes = base.toList();
    auto scaled = [zoom](int size) {
      // Sizes are rounded to the nearest pixel: at zoom 1.25 a width of 80 becomes 100 (80 × 1.25
      // + 0.5 = 100.5, truncated to 100). QWIDGETSIZE_MAX stays unbounded.
      return size >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : static_cast<int>(size * zoom + 0.5);
    };
    w->setMinimumSize(scaled(sizes[0].toInt()), scaled(sizes[2].toInt()));
    w->setMaximumSize(scaled(sizes[1].toInt()), scaled(sizes[3].toInt()));
  }
  // The base is the application font, not the panel's current font, so zooming again does not
  // compound.
  QFont font = QApplication::font();
  font.setPointSizeF(font.pointSizeF() * zoom);
  pnlMainForm->setFont(font);
  // The style sheet's own font sizes scale with the page.
  QString sheet;
  if (zoom != 1.0) {
    static const QRegularExpression pointSize(QStringLiteral("font-size:\\s*([0-9.]+)pt"));
    const QString& page = PageStyleSheet();
    qsizetype last = 0;
    for (auto it = pointSize.globalMatch(page); it.hasNext();) {
      const auto match = it.next();
      sheet += page.mid(last, match.capturedStart() - last);
      sheet +=
          QStringLiteral("font-size: %1pt").arg(match.captured(1).toDouble() * zoom, 0, 'f', 1);
      last = match.capturedEnd();
    }
    sheet += page.mid(last);
  }
  // At zoom 1.0 the sheet stays empty, so the panel carries no scaled copy.
  pnlMainForm->setStyleSheet(sheet);
}

}  // namespace tessaly
