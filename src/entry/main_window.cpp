// The main window's construction: tool bars, menus, the form tree, the page area and the
// commands' wiring. Start-up and closing are in main_window_startup.cpp, page changes in
// main_window_pages.cpp.
#include "entry/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "entry/continuation/continuation_commands.h"
#include "entry/creditors/creditor_commands.h"
#include "entry/editing/editing_commands.h"
#include "entry/files/file_commands_ui.h"
#include "entry/filing/filing_commands.h"
#include "entry/help/help_commands.h"
#include "entry/means_test/means_test_commands.h"
#include "entry/navigation/navigation_commands.h"
#include "entry/options/options_commands.h"
#include "entry/page_builder.h"
#include "entry/printing/print_commands.h"
#include "entry/property/property_commands.h"
#include "session/file_commands.h"

namespace tessaly {

namespace {

// The window's chrome: quiet grey bars, the page on a darker desk.
const char* const kChromeStyle = R"(
QFrame#pnlToolBar { background: #f3f4f6; border-bottom: 1px solid #d0d3d8; }
QFrame#pnlCaptionButtonBar { background: #e9ebee; border-bottom: 1px solid #c4c8ce; }
QFrame#pnlCaptionButtonBar QToolButton { padding: 1px 7px; }
QWidget#pageDesk { background: #8c929b; }
QTreeWidget#TreeView1 { border: none; background: #fbfbfc; }
QTreeWidget#TreeView1::item { padding: 2px 0px; }
QTreeWidget#TreeView1::item:selected { background: #2f6fc0; color: white; }
QTreeWidget#TreeView1::item:disabled { color: #a0a4aa; }
)";

// The object name is what MenuItem and findChild look the action up by; an empty key sequence
// leaves it without a shortcut, so ShortcutActions skips it.
QAction* NewItem(QObject* owner, const QString& name, const QString& text,
                 const QKeySequence& keys = {}) {
  auto* action = new QAction(text, owner);
  action->setObjectName(name);
  if (!keys.isEmpty()) action->setShortcut(keys);
  return action;
}

// An 8-pixel sunken vertical line that separates groups of tool buttons.
QFrame* Separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setFixedWidth(8);
  return line;
}

}  // namespace

// The order matters. BuildLayout creates the widgets before the feature objects are given the
// window. The feature objects then register their commands before BuildToolBars and BuildMenus
// look those commands up by name; a name that is not registered by then is left out. FormCreate
// runs on the finished window, and commands.Refresh runs last, once every command exists.
TfrmMain::TfrmMain(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), commands(this), options_(std::move(options)) {
  setObjectName("frmMain");
  BuildLayout();
  // Each feature defines its commands; the bars and menus then take them by name.
  files = std::make_unique<FileCommands>(*this);
  navigation = std::make_unique<NavigationCommands>(*this);
  editing = std::make_unique<EditingCommands>(*this);
  continuation = std::make_unique<ContinuationCommands>(*this);
  printing = std::make_unique<PrintCommands>(*this);
  filing = std::make_unique<FilingCommands>(*this);
  meansTest = std::make_unique<MeansTestCommands>(*this);
  help = std::make_unique<HelpCommands>(*this);
  optionsCommands = std::make_unique<OptionsCommands>(*this);
  creditors = std::make_unique<CreditorCommands>(*this);
  property = std::make_unique<PropertyCommands>(*this);
  BuildToolBars();
  BuildMenus();
  BuildTree();
  FormCreate();
  commands.Refresh();
}

TfrmMain::~TfrmMain() {
  // The page's controls go first: while they are destroyed, focus changes still reach the
  // window's handlers, which must not run once this object is gone.
  destroying_ = true;
  // The application-wide filter and any running fade are stopped before the page panel is cleared,
  // so neither eventFilter nor the fade reaches a half-destroyed window.
  qApp->removeEventFilter(this);
  if (fade_) fade_->stop();
  ClearPagePanel(pnlMainForm);
}

// Builds a column holding the two bars above a splitter, with the form tree on the left and a
// scroll area on the right. The scroll area holds a desk whose stretches on both sides centre the
// page panel and the no-page label.
void TfrmMain::BuildLayout() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  pnlToolBar = new QFrame(central);
  pnlToolBar->setObjectName("pnlToolBar");
  pnlCaptionButtonBar = new QFrame(central);
  pnlCaptionButtonBar->setObjectName("pnlCaptionButtonBar");
  column->addWidget(pnlToolBar);
  column->addWidget(pnlCaptionButtonBar);

  splitter = new QSplitter(Qt::Horizontal, central);
  splitter->setObjectName("splitter");
  splitter->setChildrenCollapsible(true);
  pnlTreeView = new QWidget(splitter);
  pnlTreeView->setObjectName("pnlTreeView");
  auto* treeLayout = new QVBoxLayout(pnlTreeView);
  treeLayout->setContentsMargins(0, 0, 0, 0);
  TreeView1 = new QTreeWidget(pnlTreeView);
  TreeView1->setObjectName("TreeView1");
  TreeView1->setHeaderHidden(true);
  TreeView1->setIndentation(14);
  TreeView1->setUniformRowHeights(true);
  TreeView1->setTextElideMode(Qt::ElideRight);
  TreeView1->header()->setStretchLastSection(true);
  // The custom policy makes right-clicks emit customContextMenuRequested; BuildMenus connects that
  // signal to popTreeView, and does the same for the page area with popMain.
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  treeLayout->addWidget(TreeView1);

  VertScrollBox1 = new QScrollArea(splitter);
  VertScrollBox1->setObjectName("VertScrollBox1");
  // A resizable widget lets the desk fill the whole viewport, so its grey background and its
  // centring stretches cover the visible area even when the page is narrower.
  VertScrollBox1->setWidgetResizable(true);
  VertScrollBox1->setFrameShape(QFrame::NoFrame);
  VertScrollBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* desk = new QWidget;
  desk->setObjectName("pageDesk");
  // Without this attribute a plain QWidget does not paint the #pageDesk background from the style
  // sheet.
  desk->setAttribute(Qt::WA_StyledBackground, true);
  auto* deskLayout = new QHBoxLayout(desk);
  deskLayout->setContentsMargins(18, 18, 18, 18);
  deskLayout->addStretch(1);
  pnlMainForm = new QWidget(desk);
  pnlMainForm->setObjectName("pnlMainForm");
  // A fixed horizontal policy keeps the page panel at its own width; the stretches on either side
  // take the spare room instead.
  pnlMainForm->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  deskLayout->addWidget(pnlMainForm, 0, Qt::AlignTop);
  // What the page area says while no page shows (after Close).
  lblNoPage = new QLabel(
      "No page is shown.\n\nChoose a form in the tree on the left or in the Display menu,\n"
      "or open a case with File \u2192 Open (Ctrl+O).",
      desk);
  lblNoPage->setObjectName("lblNoPage");
  lblNoPage->setAlignment(Qt::AlignCenter);
  lblNoPage->setStyleSheet("color: white; font-size: 13pt;");
  // Starts hidden. It sits in the same desk row as pnlMainForm, between the same stretches, so it
  // is centred in the same way.
  lblNoPage->setVisible(false);
  deskLayout->addWidget(lblNoPage, 0, Qt::AlignTop);
  deskLayout->addStretch(1);
  VertScrollBox1->setWidget(desk);
  splitter->addWidget(pnlTreeView);
  splitter->addWidget(VertScrollBox1);
  // Stretch factors 0 and 1: when the window is resized, the page area takes all the extra width
  // and the tree keeps its width.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  column->addWidget(splitter, 1);
  setCentralWidget(central);
  // The style sheet is set on the central widget, so its selectors reach the bars, the tree and
  // the desk but not the menu bar or the status bar, which are children of the window itself.
  central->setStyleSheet(QString::fromLatin1(kChromeStyle));

  // A permanent widget stays visible at the right of the status bar while ShowStatus messages come
  // and go.
  auto* pageName = new QLabel(this);
  pageName->setObjectName("lblPageName");
  statusBar()->addPermanentWidget(pageName);

  // A child of the window, so MenuItem finds it through findChild even though it is in no
  // registry, menu or bar.
  mnuInvisible = NewItem(this, "mnuInvisible", QString());
  mnuInvisible->setVisible(false);
}

void TfrmMain::BuildToolBars() {
  // The bars give way on narrow windows instead of widening the window.
  pnlToolBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  pnlCaptionButtonBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Each bar gets its own layout; the icon bar has wider margins than the caption bar below it.
  auto* icons = new QHBoxLayout(pnlToolBar);
  icons->setContentsMargins(6, 3, 6, 3);
  icons->setSpacing(2);
  auto* captions = new QHBoxLayout(pnlCaptionButtonBar);
  captions->setContentsMargins(6, 1, 6, 1);
  captions->setSpacing(1);

  // nullptr: a separator.
  const std::vector<const char*> iconOrder = {"mnuNew",
                                              "mnuOpen",
                                              "mnuSave",
                                              "mnuMakePDF",
                                              nullptr,
                                              "mnuRefresh",
                                              "mnuPrior",
                                              "mnuNext",
                                              nullptr,
                                              "mnuOverride",
                                              "mnuCancelOverride",
                                              nullptr,
                                              "mnuShowExemptionWindow",
                                              "mnuMastCredDB",
                                              "mnuCopyCreditor",
                                              "mnuPasteCreditor",
                                              "mnuCutCreditor",
                                              "mnuGetProperty",
                                              "mnuExemptProperty"};
  // A null entry adds a separator; a name for which MakeIconButton returns null is skipped, so the
  // bar simply has no button for it.
  for (const char* name : iconOrder) {
    if (!name) {
      icons->addWidget(Separator(pnlToolBar));
    } else if (QToolButton* button = commands.MakeIconButton(name, pnlToolBar)) {
      icons->addWidget(button);
    }
  }
  // The stretch pushes Exit to the right edge of the icon bar. On the caption bar, Exit sits among
  // the file buttons instead.
  icons->addStretch(1);
  if (QToolButton* exit = commands.MakeIconButton("mnuExit", pnlToolBar)) icons->addWidget(exit);

  const std::vector<const char*> captionOrder = {
      "mnuNew",         "mnuOpen",         "mnuSave",
      "mnuMakePDF",     "mnuRefresh",      "mnuExit",
      nullptr,          "mnuPrior",        "mnuNext",
      nullptr,          "mnuOverride",     "mnuCancelOverride",
      nullptr,          "mnuCopyCreditor", "mnuPasteCreditor",
      "mnuGetProperty", "mnuCutCreditor",  "mnuExemptProperty"};
  for (const char* name : captionOrder) {
    if (!name) {
      captions->addWidget(Separator(pnlCaptionButtonBar));
    } else if (QToolButton* button = commands.MakeCaptionButton(name, pnlCaptionButtonBar)) {
      captions->addWidget(button);
    }
  }
  captions->addStretch(1);
}

void TfrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // Adds the commands by name; an empty name is a separator, "name|" a named separator.
  auto fill = [this](QMenu* menu, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const QString text = QString::fromLatin1(name);
      if (text.isEmpty()) {
        menu->addSeparator();
      } else if (text.endsWith('|')) {
        // A name such as "mnuCP_Cred_Line|" gives a separator named "mnuCP_Cred_Line", so code can
        // find it by name and show or hide it.
        menu->addSeparator()->setObjectName(text.chopped(1));
      } else if (QAction* action = commands.Find(text)) {
        menu->addAction(action);
      }
    }
  };

  mnuFile = bar->addMenu("&File");
  mnuFile->setObjectName("mnuFile");
  fill(mnuFile, {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuClose", "", "mnuMakePDF",
                 "mnuCreditorMatrix", "mnuCaseUpload"});
  // The separator before the recent files is named HX_Line so it can be found with the HX items.
  QAction* recentLine = mnuFile->addSeparator();
  recentLine->setObjectName("HX_Line");
  // kRecentFilesShown empty items, HX0 upward. Each carries its index as Tag and reopens that
  // entry through files->ReOpen(i); the header says RefreshRecentFiles fills their text from the
  // settings.
  for (int i = 0; i < static_cast<int>(kRecentFilesShown); ++i) {
    QAction* recent = NewItem(this, QStringLiteral("HX%1").arg(i), QString());
    recent->setProperty("Tag", i);
    connect(recent, &QAction::triggered, this, [this, i] { files->ReOpen(i); });
    mnuFile->addAction(recent);
  }
  mnuFile->addSeparator();
  fill(mnuFile, {"mnuExit"});

  mnuDisplay = bar->addMenu("&Display");
  mnuDisplay->setObjectName("mnuDisplay");
  fill(mnuDisplay, {"mnuPrior", "mnuNext", "mnuRefresh", ""});
  // The form items of the Display menu come from the FormMenu() data, not from the registry.
  BuildFormMenu(mnuDisplay, FormMenu());

  mnuOptions = bar->addMenu("&Options");
  mnuOptions->setObjectName("mnuOptions");
  mnuDefaultFileLocations = mnuOptions->addMenu("&Default File Locations");
  mnuDefaultFileLocations->setObjectName("mnuDefaultFileLocations");
  // The folder items come from the options feature directly rather than by name from the registry.
  for (QAction* folder : optionsCommands->FolderItems()) mnuDefaultFileLocations->addAction(folder);
  fill(mnuOptions, {"",
                    "mnuOverride",
                    "mnuCancelOverride",
                    "mnuInsertToday",
                    "mnuCP_Cred_Line|",
                    "mnuCopyCreditor",
                    "mnuPasteCreditor",
                    "mnuCutCreditor",
                    "mnuAlphabetizeCreditors",
                    "mnuMastCredDB",
                    "mnuGetPropertyLine|",
                    "mnuGetProperty",
                    "mnuExemptProperty",
                    "",
                    "mnuSelectExemptionFile",
                    "mnuShowExemptionWindow",
                    "mnuDistrictMultiplier",
                    "",
                    "mnuForceWord",
                    "mnuForceWordPad",
                    "mnuFindWord",
                    "mnuShrinkFontAmount"});

  mnuWindow = bar->addMenu("&Window");
  mnuWindow->setObjectName("mnuWindow");
  fill(mnuWindow, {"mnuMinimize", "mnuZoom"});

  mnuHelp = bar->addMenu("&Help");
  mnuHelp->setObjectName("mnuHelp");
  fill(mnuHelp, {"mnuTableOfContents", "mnuTutorial", "mnuManual", "", "mnuAbout"});

  // The page context menu: Copy and Paste for edit fields, then the commands of the page,
  // each an item of its own.
  popMain = new QMenu(this);
  popMain->setObjectName("popMain");
  auto pop = [this](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const QString text = QString::fromLatin1(name);
      if (text.endsWith('|')) {
        popMain->addSeparator()->setObjectName(text.chopped(1));
      } else if (QAction* action = commands.Find(text)) {
        popMain->addAction(action);
      }
    }
  };
  // The names after the popup's Copy and Paste become separators; PopMainPopup decides on each
  // showing which of them are seen.
  pop({"popCopy", "popPaste", "popCopyLine|", "popOverride", "popDontOverride", "mnuLB_Override|",
       "popCopyCreditor", "popPasteCreditor", "popCutCreditor", "popCopyCreditorLine|",
       "popGetProperty", "popExemptProperty", "popGetPropertyLine|", "popMakePDF"});
  // aboutToShow runs PopMainPopup just before each showing, so what is visible follows the widget
  // that has the focus at that moment.
  connect(popMain, &QMenu::aboutToShow, this, &TfrmMain::PopMainPopup);
  // The request position is in the scroll area's own coordinates; mapToGlobal turns it into the
  // screen position that popup() expects.
  connect(VertScrollBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popMain->popup(VertScrollBox1->mapToGlobal(pos)); });

  popTreeView = new QMenu(this);
  popTreeView->setObjectName("popTreeView");
  for (const char* name : {"popExpandAll", "popCollapseAll"})
    popTreeView->addAction(commands.Find(name));
  connect(TreeView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popTreeView->popup(TreeView1->mapToGlobal(pos)); });
}

// Walks the nodes recursively: a kExpand node becomes a submenu, with both the menu and its
// menuAction carrying the node's name, and any other node becomes an action. The lambda captures
// copies of the action kind, tag and command, so it does not depend on the node vector after this
// call returns.
void TfrmMain::BuildFormMenu(QMenu* menu, const std::vector<FormNode>& nodes) {
  for (const FormNode& node : nodes) {
    const QString name = QString::fromStdString(node.name);
    const QString text = QString::fromStdString(node.text);
    if (node.action == FormAction::kExpand) {
      QMenu* sub = menu->addMenu(text);
      sub->setObjectName(name);
      sub->menuAction()->setObjectName(name);
      BuildFormMenu(sub, node.children);
      continue;
    }
    QAction* action = NewItem(this, name, text);
    action->setProperty("Tag", node.tag);
    action->setProperty("formAction", static_cast<int>(node.action));
    const FormAction kind = node.action;
    const int tag = node.tag;
    const std::string command = node.command;
    connect(action, &QAction::triggered, this,
            [this, kind, tag, command] { RunFormItem(kind, tag, command); });
    menu->addAction(action);
  }
  // The continuation shortcuts belong to the Add items of the form menu.
  const std::pair<const char*, QKeyCombination> adds[] = {
      {"mnuSchedC_Add", Qt::CTRL | Qt::ALT | Qt::Key_C},
      {"mnuSchedD_Add", Qt::CTRL | Qt::ALT | Qt::Key_D},
      {"mnuPriority_Add", Qt::CTRL | Qt::ALT | Qt::Key_E},
      {"mnuNonPriority_Add", Qt::CTRL | Qt::ALT | Qt::Key_F},
      {"mnuSchedG_Add", Qt::CTRL | Qt::ALT | Qt::Key_G},
      {"mnuSchedH_Add", Qt::CTRL | Qt::ALT | Qt::Key_H},
  };
  // This runs at every level of the recursion but matches only actions directly in `menu`, so each
  // Add item gets its keys in whichever submenu holds it. A name that appears in no menu gets no
  // shortcut.
  for (const auto& [itemName, keys] : adds) {
    for (QAction* action : menu->actions()) {
      if (action->objectName() == itemName) action->setShortcut(QKeySequence(keys));
    }
  }
}

// Clears the tree and the name map, then adds the whole FormTree as a single top-level item. A
// click on any item goes through ChooseTreeItem.
void TfrmMain::BuildTree() {
  TreeView1->clear();
  treeItems_.clear();
  const FormNode root = FormTree();
  auto* top = AddTreeNode(nullptr, root);
  TreeView1->addTopLevelItem(top);
  connect(TreeView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item, int) { ChooseTreeItem(item); });
}

// Depth-first: each item is added to the name map before its children. With a duplicate name,
// emplace keeps the first item, so TreeItem returns that one.
QTreeWidgetItem* TfrmMain::AddTreeNode(QTreeWidgetItem* parent, const FormNode& node) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
  const QString name = QString::fromStdString(node.name);
  item->setText(0, QString::fromStdString(node.text));
  item->setToolTip(0, item->text(0));
  // These roles hold everything that ChooseTreeItem reads back; the item text is for display only.
  item->setData(0, kTreeNameRole, name);
  item->setData(0, kTreeTagRole, node.tag);
  item->setData(0, kTreeActionRole, static_cast<int>(node.action));
  item->setData(0, kTreeCommandRole, QString::fromStdString(node.command));
  treeItems_.emplace(name, item);
  for (const FormNode& child : node.children) AddTreeNode(item, child);
  return item;
}

// The registry comes first; any other QAction child of the window with that object name comes
// next. This covers the HX items, named separators, form menu items and mnuInvisible.
QAction* TfrmMain::MenuItem(const QString& name) const {
  if (QAction* command = commands.Find(name)) return command;
  return findChild<QAction*>(name);
}

QTreeWidgetItem* TfrmMain::TreeItem(const QString& name) const {
  const auto it = treeItems_.find(name);
  return it == treeItems_.end() ? nullptr : it->second;
}

QString TfrmMain::TreeText(const QString& name) const {
  const QTreeWidgetItem* item = TreeItem(name);
  return item ? item->text(0) : QString();
}

// Searches every descendant widget by object name and returns the first match, or null.
QAbstractButton* TfrmMain::Button(const QString& name) const {
  return findChild<QAbstractButton*>(name);
}

// Searches every QAction that is a child of the window at any depth, including the form menu items
// and the popup entries.
QList<QAction*> TfrmMain::ShortcutActions() const {
  QList<QAction*> out;
  for (QAction* action : findChildren<QAction*>()) {
    if (!action->shortcut().isEmpty()) out.push_back(action);
  }
  return out;
}

// Disabled items do nothing. An expand item toggles open or closed instead of running anything;
// every other item hands its stored tag and command to RunFormItem.
void TfrmMain::ChooseTreeItem(QTreeWidgetItem* item) {
  if (!item || item->isDisabled()) return;
  const auto action = static_cast<FormAction>(item->data(0, kTreeActionRole).toInt());
  if (action == FormAction::kExpand) {
    item->setExpanded(!item->isExpanded());
    return;
  }
  RunFormItem(action, item->data(0, kTreeTagRole).toInt(),
              item->data(0, kTreeCommandRole).toString().toStdString());
}

// The tag is type * 100 + continuation index, so 1203 is continuation 3 of type 12. Show goes
// through ShowPageFromMenu, which stores the page shown first; Add, View and Delete go to the
// continuation feature; kCommand triggers the registered command of that name, and an unknown name
// does nothing. kExpand is handled by the callers, by toggling the tree item or by the submenu.
void TfrmMain::RunFormItem(FormAction action, int tag, const std::string& command) {
  switch (action) {
    case FormAction::kShowPage:
      ShowPageFromMenu(tag);
      break;
    case FormAction::kAddPage:
      continuation->Add(tag);
      break;
    case FormAction::kViewPage:
      continuation->View(tag);
      break;
    case FormAction::kDeletePage:
      continuation->Delete(tag);
      break;
    case FormAction::kCommand:
      // The tree item runs the window's command of that name.
      if (QAction* item = commands.Find(QString::fromStdString(command))) item->trigger();
      break;
    case FormAction::kExpand:
      break;
  }
}

void TfrmMain::PopMainPopup() {
  // Copy and Paste, and the line below them, only for an edit field.
  const bool edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
  for (const char* name : {"popCopy", "popPaste"}) commands.Find(name)->setVisible(edit);
  for (QAction* item : popMain->actions()) {
    if (item->objectName() == QLatin1String("popCopyLine")) item->setVisible(edit);
    // The mnuLB_Override separator is hidden every time the popup shows, whatever has the focus.
    if (item->objectName() == QLatin1String("mnuLB_Override")) item->setVisible(false);
  }
}

// The message uses the status bar's default time of 5000 ms.
void TfrmMain::NotAvailable(const QString& command) {
  ShowStatus(command + " is not available in this version.");
}

// QStatusBar treats a time of 0 as "keep until replaced"; a new message replaces the current one
// at once.
void TfrmMain::ShowStatus(const QString& text, int milliseconds) {
  statusBar()->showMessage(text, milliseconds);
}

}  // namespace tessaly
