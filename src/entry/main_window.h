// TfrmMain: the program's one main window. It owns the case being worked on, lays out the two
// tool bars, the form tree and the page area, starts the program (settings, data folders, the
// template case) and shows pages: every page change stores the page shown, recalculates the
// whole case and fills the new page.
//
// The commands live in feature folders beside this file (files, navigation, editing,
// continuation, printing, filing, means_test, help, options, creditors, property); each
// defines its commands once in the window's CommandRegistry, from which the menus, the tool
// bars, the tree and the context menu take them.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSequentialAnimationGroup>
#include <QSize>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "case/case_session.h"
#include "case/form_tree.h"
#include "entry/commands/command_registry.h"
#include "entry/page_binding.h"
#include "services/app_folders.h"
#include "session/settings.h"

class QAbstractButton;
class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tessaly {

class FileCommands;
class NavigationCommands;
class EditingCommands;
class ContinuationCommands;
class PrintCommands;
class FilingCommands;
class MeansTestCommands;
class HelpCommands;
class OptionsCommands;
class CreditorCommands;
class PropertyCommands;

// What a tree item of TreeView1 carries: its name (tvw...), Tag and FormAction.
inline constexpr int kTreeNameRole = Qt::UserRole;
inline constexpr int kTreeTagRole = Qt::UserRole + 1;
inline constexpr int kTreeActionRole = Qt::UserRole + 2;
inline constexpr int kTreeCommandRole = Qt::UserRole + 3;

struct MainWindowOptions {
  // The screen the window lays itself out for; its own screen when not given.
  std::optional<QSize> screenSize;
  // The fade-in of each page. It is always off under the offscreen platform and when the
  // environment variable TESSALY_NO_FADE is set.
  bool fadeIn = true;
  // The home and installation folders; ResolveAppFolders() when not given.
  std::optional<AppFolders> folders;
};

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(MainWindowOptions options = {}, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // The case, the settings and the window state.
  CaseSession session;  // CurType / CurPage are -1 while no page shows
  Settings settings;
  AppFolders folders;
  double ZoomFactor = 1.0;  // the page panel's scale
  int PanelWidth = 0;       // the page panel's unscaled width, taken when the first page shows
  double ShrinkAmount = 0;  // points taken off the labels of a page

  // Every command of the window.
  CommandRegistry commands;

  // The layout (component names as the screen files and the commands use them).
  QMenu* mnuFile = nullptr;
  QMenu* mnuDisplay = nullptr;
  QMenu* mnuOptions = nullptr;
  QMenu* mnuDefaultFileLocations = nullptr;
  QMenu* mnuWindow = nullptr;
  QMenu* mnuHelp = nullptr;
  QMenu* popMain = nullptr;
  QMenu* popTreeView = nullptr;
  QAction* mnuInvisible = nullptr;  // carries the Tag when code shows a page
  QFrame* pnlToolBar = nullptr;
  QFrame* pnlCaptionButtonBar = nullptr;
  QSplitter* splitter = nullptr;
  QWidget* pnlTreeView = nullptr;
  QTreeWidget* TreeView1 = nullptr;
  QScrollArea* VertScrollBox1 = nullptr;
  QWidget* pnlMainForm = nullptr;
  QLabel* lblNoPage = nullptr;  // what the page area says while no page shows

  // Items by name: commands and the other menu items (mnu..., pop..., HX0..HX4), tree items
  // (tvw...), buttons (cbtn...); null when there is none.
  QAction* MenuItem(const QString& name) const;
  QTreeWidgetItem* TreeItem(const QString& name) const;
  QAbstractButton* Button(const QString& name) const;
  // Every menu item of the window with a keyboard shortcut.
  QList<QAction*> ShortcutActions() const;

  // Start-up's display step: lays the window out for the screen, shows page 0. Runs once,
  // when the window is first shown.
  void FormShow();
  // The window's size, tree width and page zoom for a screen of the given size.
  void ApplyScreenLayout(QSize screen);
  // Scales the page panel (fonts and widths) by ZoomFactor.
  void ApplyZoom();
  // Refills the recent-file items HX0..HX4 from settings.RecentFiles.
  void RefreshRecentFiles();
  // Enables every page item of the tree and the form menu whose screen file exists. Runs at
  // start-up, when the screen folder changes and whenever a page is shown.
  void RefreshTreeAvailability();
  // Whether the page type's screen file is in the screen folder.
  bool ScreenExists(int pageType) const;
  // Opens a client file without a dialog (start-up options, screenshots) and shows page 0.
  bool OpenCaseFile(const std::filesystem::path& file);
  // The tree item's text by step ("3. Select Exemption File: ..."), for tests and reviews.
  QString TreeText(const QString& name) const;

  // Showing pages: the page of a Tag (type * 100 + continuation index); the same after
  // storing the page shown (what a page item of the tree or the form menu does).
  void DisplayPage(int tag);
  void ShowPageFromMenu(int tag);
  // Shows the page again (stored, recalculated, refilled), keeping the scroll position.
  void ShowPageAgain();
  // Puts the page area away (after Close) until a page is chosen.
  void HidePage();
  // Brings the commands, captions and tree in line with the case and the page shown.
  void UpdateMenuItems();
  // Commits the edit in progress as the Tab key does: the focus moves to the next control.
  void SendTab();

  // The page shown and its controls.
  bool PageOnScreen() const;  // a page's controls show and are bound to CurType / CurPage
  void StoreShownPage();      // Components2Answers when PageOnScreen()
  void CommitEdit();          // what leaving the focused field does, without moving the focus
  void CompleteCalc();        // store the page, calculate the whole case, refill, menus
  // Stores the page (when asked), recalculates the whole case and fills the page again.
  void CalculateAndShow(bool storeFirst);
  // The save question of closing the window, New and Open: false when the user cancels.
  bool FormCloseQuery();

  // A command that a later version of the program provides: says so in the status bar.
  void NotAvailable(const QString& command);
  // A short message in the status bar.
  void ShowStatus(const QString& text, int milliseconds = 5000);

  // The features and their commands.
  std::unique_ptr<FileCommands> files;
  std::unique_ptr<NavigationCommands> navigation;
  std::unique_ptr<EditingCommands> editing;
  std::unique_ptr<ContinuationCommands> continuation;
  std::unique_ptr<PrintCommands> printing;
  std::unique_ptr<FilingCommands> filing;
  std::unique_ptr<MeansTestCommands> meansTest;
  std::unique_ptr<HelpCommands> help;
  std::unique_ptr<OptionsCommands> optionsCommands;
  std::unique_ptr<CreditorCommands> creditors;
  std::unique_ptr<PropertyCommands> property;

  // Whether the window is being destroyed: page handlers then do nothing.
  bool Destroying() const { return destroying_; }
  bool Shown() const { return shown_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BuildLayout();
  void BuildToolBars();
  void BuildMenus();
  void BuildTree();
  void BuildFormMenu(QMenu* menu, const std::vector<FormNode>& nodes);
  QTreeWidgetItem* AddTreeNode(QTreeWidgetItem* parent, const FormNode& node);
  void ChooseTreeItem(QTreeWidgetItem* item);
  void RunFormItem(FormAction action, int tag, const std::string& command);
  bool KeyDown(QKeyEvent* event);
  void SelectTreeItemOfPage();
  bool FadeEnabled() const;
  void StartFadeIn();
  void StopFadeIn();
  PageHooks Hooks();
  void FormClose();
  void UpdateContinuationItems();
  void PopMainPopup();
  void RestoreSplitter();

  MainWindowOptions options_;
  bool shown_ = false;
  bool destroying_ = false;
  std::map<QString, QTreeWidgetItem*> treeItems_;
  QPointer<QSequentialAnimationGroup> fade_;
  double treeFontPoints_ = 0;
};

}  // namespace tessaly
