// TfrmMain: the program's one main window. It owns the case being worked on, lays out the two
// tool bars, the form tree and the page area, starts the program (settings, data folders, the
// template case) and moves the user between pages through the tree, the form menu and the
// Next and Prior buttons. Every page change stores the page shown, recalculates the whole case
// and fills the new page.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSequentialAnimationGroup>
#include <QSize>
#include <QString>
#include <filesystem>
#include <map>
#include <optional>

#include "case/case_session.h"
#include "case/form_tree.h"
#include "entry/page_binding.h"
#include "services/app_folders.h"
#include "services/settings.h"

class QAbstractButton;
class QAction;
class QFrame;
class QKeyEvent;
class QMenu;
class QScrollArea;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tessaly {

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

  // Items by name: menu items (mnu..., pop..., HX0..HX4), tree items (tvw...), buttons
  // (cbtn...); null when there is none.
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

 public slots:
  // File commands connect here.
  virtual void NewClick();
  virtual void OpenClick();
  virtual void SaveFile();
  virtual void SaveAsClick();
  virtual void CloseClick();
  virtual void ReOpenClick(int index);
  void ExitClick();

  // Pages.
  void DisplayAPage(QAction* item);
  void DisplayAPage(QTreeWidgetItem* item);
  void DisplayPage(int tag);
  void NextClick();
  void PriorClick();
  void RefreshClick();
  void ExpandLevel(QTreeWidgetItem* item);
  void ExpandAllClick();
  void CollapseAllClick();
  // Brings the buttons, menu items and captions in line with the case and the page shown.
  void UpdateMenuItems();
  // Commits the edit in progress as the Tab key does: the focus moves to the next control.
  void SendTab();

  // Continuation pages (the Tag is the continuation page type).
  virtual void NewForm(int continuationType);
  virtual void ContinuationDlg(int continuationType);
  virtual void DeleteForm(int continuationType);

  // Editing a page: the handlers that decoration attaches to a page's controls, and the
  // commands of the page context menu.
  virtual void ControlChange(QWidget* sender);
  virtual void CalcOnExit(QWidget* sender);
  virtual void ScrollOnEnter(QWidget* sender);
  virtual void EditKeyUp(QWidget* sender, QKeyEvent* event);
  virtual void CalloutDispatch(QAbstractButton* helpButton);
  virtual void SetOverride(QWidget* sender);
  virtual void OverrideClick(QWidget* sender = nullptr);
  virtual void CancelOverrideClick(QWidget* sender = nullptr);
  virtual void Inserttoday();
  void CopyOnClick();
  void PasteOnClick();

  // Printing and the files for the court.
  virtual void SendToWordProcessor();
  virtual void CreditorMatrixClick();
  virtual void CaseUploadClick();
  virtual void ForceWordClick();
  virtual void ForceWordPadClick();
  virtual void FindWordClick();
  virtual void ShrinkFontAmountOnClick();

  // Creditors, property and exemptions.
  virtual void CopyCreditorOnClick();
  virtual void PasteCreditorOnClick();
  virtual void CutCreditorOnClick();
  virtual void GetPropertyClick();
  virtual void ExemptPropertyClick();
  virtual void MastCredDBClick();
  virtual void AlphabetizeCreditorsClick();
  virtual void ExemptionsClick();
  virtual void SelectExemptionFileClick();
  virtual void SelectDistrictMultiplierClick();

  // Options, window and help.
  void DefaultFileLocation(int tag);
  void MinimizeClick();
  void ZoomClick();
  void TableofContentsClick();
  void TutorialClick();
  void ManualClick();
  void AboutClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A command that a later version of the program provides: says so in the status bar.
  void NotAvailable(const QString& command);
  // Stores the page, recalculates the whole case and fills the page again.
  void CalculateAndShow(bool storeFirst);

 private:
  void FormCreate();
  void BuildLayout();
  void BuildToolBars();
  void BuildMenus();
  void BuildTree();
  void BuildFormMenu(QMenu* menu, const std::vector<FormNode>& nodes);
  QTreeWidgetItem* AddTreeNode(QTreeWidgetItem* parent, const FormNode& node);
  void RunFormItem(FormAction action, int tag, const std::string& command);
  void RunCommand(const std::string& command);
  bool KeyDown(QKeyEvent* event);
  void ShowPageFromMenu(int tag);
  void SelectTreeItemOfPage();
  bool FadeEnabled() const;
  void StartFadeIn();
  void StopFadeIn();
  PageHooks Hooks();
  bool FormCloseQuery();
  void FormClose();
  void UpdateContinuationItems();
  void UpdateNavigationButtons();
  void PopMainPopup();

  // Field editing (main_window_editing.cpp).
  bool PageOnScreen() const;  // a page's controls show and are bound to CurType / CurPage
  void StoreShownPage();      // Components2Answers when PageOnScreen()
  void CommitEdit();          // what leaving the focused field does, without moving the focus
  void CompleteCalc();        // store the page, calculate the whole case, refill, menus
  // File and continuation commands (main_window_files.cpp, main_window_continuation.cpp).
  bool RunNew();  // false when the user cancelled or the template could not be read
  std::optional<int> ChooseContinuationPage(int continuationType);
  // Printing (main_window_printing.cpp): the print menu items tell whether soffice is there.
  friend void RefreshPrintMenuItems(TfrmMain& window);
  bool SofficeAvailable();

  MainWindowOptions options_;
  bool calcOnExitRunning_ = false;  // CalcOnExit's re-entry guard
  bool shown_ = false;
  bool destroying_ = false;
  std::map<QString, QTreeWidgetItem*> treeItems_;
  QPointer<QSequentialAnimationGroup> fade_;
  double treeFontPoints_ = 0;
  // Whether HandOffSoffice() finds the program, kept from one menu refresh to the next (the
  // search walks PATH); empty until searched again. Picking the word processor or printing
  // empties it.
  std::optional<bool> sofficeAvailable_;
};

}  // namespace tessaly
