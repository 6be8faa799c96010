// Start-up (settings, data folders, the template case), the first display with the layout
// chosen by the screen's width, the window's key handling, and closing (the save question,
// the settings file).
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "calc/means_test_folders.h"
#include "case/navigation.h"
#include "entry/files/file_commands_ui.h"
#include "entry/main_window.h"
#include "entry/user_prompts.h"
#include "services/show_error.h"
#include "session/file_commands.h"

namespace tessaly {

namespace {

// The tree never starts closed: on narrow screens it takes this much room beside the page.
constexpr int kNarrowTreeWidth = 180;
constexpr char kSplitterKey[] = "MainWindow/splitter";

QString WindowStateFile(const AppFolders& folders) {
  return QString::fromStdString((folders.home / "Window.ini").string());
}

// The tree's type is a little larger than the page's, so the steps read at a glance.
constexpr double kTreeFontGrowth = 1.0;

}  // namespace

void TfrmMain::FormCreate() {
  ShrinkAmount = 0;
  qApp->installEventFilter(this);
  folders = options_.folders.value_or(ResolveAppFolders());
  settings = DefaultSettings(folders);
  session.CurType = -1;
  session.CurPage = -1;
  ZoomFactor = 1.0;
  treeFontPoints_ = QApplication::font().pointSizeF() + kTreeFontGrowth;

  std::error_code ec;
  const std::filesystem::path ini = SettingsFilePath(folders);
  if (std::filesystem::exists(ini, ec)) ReadINI(settings, ini);
  SetMeansTestFolder(settings.MeansTestDir);
  SetCodesFolder(folders.data / "Codes");
  // A new machine gets its data folders and their first files, so that the template case and
  // the master creditor file are there from the first start.
  for (const std::string& problem : PrepareDataFolders(settings, folders))
    qWarning("Tessaly: %s", problem.c_str());

  session.FileName = kUntitledName;
  RefreshRecentFiles();
  RefreshTreeAvailability();
  const std::filesystem::path templateCase =
      std::filesystem::path(settings.ClientDir) / "default.tsy";
  if (std::filesystem::exists(templateCase, ec)) {
    std::unique_ptr<TAnswer> store = StoreFromTemplate(templateCase);
    if (!store) return;  // reported (1134); the window opens with an empty case
    session.store = std::move(store);
  } else {
    ShowError(ErrorCode::kTemplateMissing);
  }
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfrmMain::FormShow() {
  try {
    QSize screenSize(1400, 900);
    if (options_.screenSize) {
      screenSize = *options_.screenSize;
    } else if (QScreen* s = screen()) {
      screenSize = s->size();
    }
    ApplyScreenLayout(screenSize);
    for (const char* name : {"tvwFollow", "tvwSchedules"}) {
      if (QTreeWidgetItem* item = TreeItem(name)) item->setExpanded(true);
    }
    RefreshRecentFiles();
    RestoreSplitter();
    DisplayPage(0);
    PanelWidth = static_cast<int>(pnlMainForm->sizeHint().width() / ZoomFactor);
  } catch (const std::exception&) {
    ShowError(ErrorCode::kStartUpDisplayFailed, "FormShow");
  }
}

void TfrmMain::ApplyScreenLayout(QSize screen) {
  const ScreenLayout layout = LayoutForScreenWidth(screen.width());
  const int height = screen.height() - static_cast<int>(std::trunc(0.075 * screen.height()));
  resize(layout.windowWidth, height);
  move((screen.width() - layout.windowWidth) / 2, (screen.height() - height) / 2);
  // The table leaves no room for the tree below 1152 pixels; a tree the user cannot see or
  // find is worse than a narrower page.
  const int treeWidth = std::max(layout.treeWidth, kNarrowTreeWidth);
  splitter->setSizes({treeWidth, std::max(0, layout.windowWidth - treeWidth)});
  // The tree's horizontal scale on narrow screens: a smaller type in the same height.
  QFont font = TreeView1->font();
  font.setPointSizeF(treeFontPoints_ * layout.treeScale);
  TreeView1->setFont(font);
  if (ZoomFactor != layout.zoom) {
    ZoomFactor = layout.zoom;
    ApplyZoom();
  }
}

void TfrmMain::RefreshRecentFiles() {
  const auto& recent = settings.RecentFiles;
  if (QAction* line = MenuItem("HX_Line")) line->setVisible(!recent.empty());
  for (int i = 0; i < static_cast<int>(kRecentFilesShown); ++i) {
    QAction* item = MenuItem(QStringLiteral("HX%1").arg(i));
    if (!item) continue;
    const bool listed = i < static_cast<int>(recent.size());
    item->setVisible(listed);
    if (!listed) continue;
    item->setText(QStringLiteral("&%1 ").arg(i + 1) +
                  QString::fromStdString(FileNamePart(recent[i])));
    item->setStatusTip(QString::fromStdString(recent[i]));
  }
}

bool TfrmMain::OpenCaseFile(const std::filesystem::path& file) {
  if (session.CurType != -1) Components2Answers(pnlMainForm, session);
  const bool opened =
      OpenCase(session, file, std::filesystem::path(settings.ClientDir) / "default.tsy",
               settings.RecentFiles);
  RefreshRecentFiles();
  pnlMainForm->setVisible(true);
  DisplayPage(0);
  return opened;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

bool TfrmMain::FormCloseQuery() {
  if (session.CurType != -1 && pnlMainForm->isVisible()) Components2Answers(pnlMainForm, session);
  if (!session.Modified) return true;
  switch (UserPrompts::Instance().AskSaveChanges(this)) {
    case QMessageBox::Yes:
      files->Save();
      // A save that did not happen (cancelled, failed) keeps the window and the case.
      return !session.Modified;
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void TfrmMain::FormClose() {
  WriteINI(settings, SettingsFilePath(folders));
  // Where the user put the splitter between the tree and the page comes back next time.
  QSettings state(WindowStateFile(folders), QSettings::IniFormat);
  state.setValue(kSplitterKey, splitter->saveState());
}

void TfrmMain::RestoreSplitter() {
  const QSettings state(WindowStateFile(folders), QSettings::IniFormat);
  const QByteArray saved = state.value(kSplitterKey).toByteArray();
  if (saved.isEmpty() || !splitter->restoreState(saved)) return;
  // A tree closed to nothing is opened again: it is the way to every page.
  const QList<int> sizes = splitter->sizes();
  if (sizes.value(0) == 0) splitter->setSizes({kNarrowTreeWidth, std::max(0, sizes.value(1))});
}

void TfrmMain::SendTab() {
  focusNextChild();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != this || QApplication::activeModalWidget()) return false;
  return KeyDown(static_cast<QKeyEvent*>(event));
}

bool TfrmMain::KeyDown(QKeyEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  const bool inTree = focus && (focus == TreeView1 || TreeView1->isAncestorOf(focus));
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (mods != Qt::NoModifier) return false;
      if (inTree) {
        // Enter on a tree item does what a click does.
        ChooseTreeItem(TreeView1->currentItem());
        return true;
      }
      // Enter moves on like Tab: the field left is stored and the case recalculated.
      SendTab();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      if (inTree || mods != Qt::NoModifier) return false;
      QScrollBar* bar = VertScrollBox1->verticalScrollBar();
      const int half = VertScrollBox1->viewport()->height() / 2;
      bar->setValue(bar->value() + (event->key() == Qt::Key_PageUp ? -half : half));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tessaly
