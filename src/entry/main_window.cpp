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
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "case/file_commands.h"
#include "entry/page_builder.h"
#include "entry/tool_icons.h"
#include "platform/desktop.h"
#include "services/help_pages.h"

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

QAction* NewItem(QObject* owner, const QString& name, const QString& text,
                 const QKeySequence& keys = {}) {
  auto* action = new QAction(text, owner);
  action->setObjectName(name);
  if (!keys.isEmpty()) action->setShortcut(keys);
  return action;
}

QFrame* Separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setFixedWidth(8);
  return line;
}

}  // namespace

TfrmMain::TfrmMain(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)) {
  setObjectName("frmMain");
  BuildLayout();
  BuildToolBars();
  BuildMenus();
  BuildTree();
  FormCreate();
}

TfrmMain::~TfrmMain() {
  // The page's controls go first: while they are destroyed, focus changes still reach the
  // window's handlers, which must not run once this object is gone.
  destroying_ = true;
  qApp->removeEventFilter(this);
  if (fade_) fade_->stop();
  ClearPagePanel(pnlMainForm);
}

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
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  treeLayout->addWidget(TreeView1);

  VertScrollBox1 = new QScrollArea(splitter);
  VertScrollBox1->setObjectName("VertScrollBox1");
  VertScrollBox1->setWidgetResizable(true);
  VertScrollBox1->setFrameShape(QFrame::NoFrame);
  VertScrollBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* desk = new QWidget;
  desk->setObjectName("pageDesk");
  desk->setAttribute(Qt::WA_StyledBackground, true);
  auto* deskLayout = new QHBoxLayout(desk);
  deskLayout->setContentsMargins(18, 18, 18, 18);
  deskLayout->addStretch(1);
  pnlMainForm = new QWidget(desk);
  pnlMainForm->setObjectName("pnlMainForm");
  pnlMainForm->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  deskLayout->addWidget(pnlMainForm, 0, Qt::AlignTop);
  deskLayout->addStretch(1);
  VertScrollBox1->setWidget(desk);
  splitter->addWidget(pnlTreeView);
  splitter->addWidget(VertScrollBox1);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  column->addWidget(splitter, 1);
  setCentralWidget(central);
  central->setStyleSheet(QString::fromLatin1(kChromeStyle));

  auto* pageName = new QLabel(this);
  pageName->setObjectName("lblPageName");
  statusBar()->addPermanentWidget(pageName);

  mnuInvisible = NewItem(this, "mnuInvisible", QString());
  mnuInvisible->setVisible(false);
}

void TfrmMain::BuildToolBars() {
  // The bars give way on narrow windows instead of widening the window.
  pnlToolBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  pnlCaptionButtonBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* icons = new QHBoxLayout(pnlToolBar);
  icons->setContentsMargins(6, 3, 6, 3);
  icons->setSpacing(2);
  auto* captions = new QHBoxLayout(pnlCaptionButtonBar);
  captions->setContentsMargins(6, 1, 6, 1);
  captions->setSpacing(1);

  QStyle* s = style();
  auto icon = [&](const char* name, const QIcon& image, const QString& tip, auto slot) {
    auto* button = new QToolButton(pnlToolBar);
    button->setObjectName(name);
    button->setIcon(image);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, slot);
    icons->addWidget(button);
  };
  auto caption = [&](const char* name, const QString& text, const QString& tip, auto slot) {
    auto* button = new QToolButton(pnlCaptionButtonBar);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, slot);
    captions->addWidget(button);
  };
  auto drawn = [](ToolIcon i) { return DrawToolIcon(i); };

  icon("cbtnNew", s->standardIcon(QStyle::SP_FileIcon), "New case (Ctrl+N)", &TfrmMain::NewClick);
  icon("cbtnOpen", s->standardIcon(QStyle::SP_DialogOpenButton), "Open a case (Ctrl+O)",
       &TfrmMain::OpenClick);
  icon("cbtnSave", s->standardIcon(QStyle::SP_DialogSaveButton), "Save the case (Ctrl+S)",
       &TfrmMain::SaveFile);
  icon("cbtnPrint", drawn(ToolIcon::kPrint), "Print selected forms (Ctrl+P)",
       &TfrmMain::SendToWordProcessor);
  icons->addWidget(Separator(pnlToolBar));
  icon("cbtnRefresh", s->standardIcon(QStyle::SP_BrowserReload), "Recalculate and show again",
       &TfrmMain::RefreshClick);
  icon("cbtnPrior", s->standardIcon(QStyle::SP_ArrowBack), "Prior page", &TfrmMain::PriorClick);
  icon("cbtnNext", s->standardIcon(QStyle::SP_ArrowForward), "Next page", &TfrmMain::NextClick);
  icons->addWidget(Separator(pnlToolBar));
  icon("cbtnOverride", drawn(ToolIcon::kOverride), "Override the calculated field (Ctrl+Alt+V)",
       [this] { OverrideClick(); });
  icon("cbtnCancelOverride", drawn(ToolIcon::kCancelOverride), "Cancel the override (Ctrl+Alt+U)",
       [this] { CancelOverrideClick(); });
  icons->addWidget(Separator(pnlToolBar));
  icon("cbtnExemptions", drawn(ToolIcon::kExemptions), "Exemption Window (Ctrl+Alt+W)",
       &TfrmMain::ExemptionsClick);
  icon("cbtnMastCredDB", drawn(ToolIcon::kMasterCreditors), "Master Creditor DB (Ctrl+D)",
       &TfrmMain::MastCredDBClick);
  icon("cbtnCopyCreditor", drawn(ToolIcon::kCopyCreditor), "Copy creditor (Ctrl+Alt+B)",
       &TfrmMain::CopyCreditorOnClick);
  icon("cbtnPasteCreditor", drawn(ToolIcon::kPasteCreditor), "Paste creditor (Ctrl+Alt+P)",
       &TfrmMain::PasteCreditorOnClick);
  icon("cbtnCutCreditor", drawn(ToolIcon::kCutCreditor), "Cut creditor (Ctrl+Alt+X)",
       &TfrmMain::CutCreditorOnClick);
  icon("cbtnGetProperty", drawn(ToolIcon::kGetProperty), "Get property (Ctrl+Shift+G)",
       &TfrmMain::GetPropertyClick);
  icon("cbtnExemptProperty", drawn(ToolIcon::kExemptProperty), "Exempt property (Ctrl+E)",
       &TfrmMain::ExemptPropertyClick);
  icons->addStretch(1);
  icon("cbtnExit", s->standardIcon(QStyle::SP_DialogCloseButton), "Exit", &TfrmMain::ExitClick);

  caption("cbtnSmlNew", "New", "New case (Ctrl+N)", &TfrmMain::NewClick);
  caption("cbtnSmlOpen", "Open", "Open a case (Ctrl+O)", &TfrmMain::OpenClick);
  caption("cbtnSmlSave", "Save", "Save the case (Ctrl+S)", &TfrmMain::SaveFile);
  caption("cbtnSmlPrint", "Print", "Print selected forms (Ctrl+P)", &TfrmMain::SendToWordProcessor);
  caption("cbtnSmlRefresh", "Refresh", "Recalculate and show again", &TfrmMain::RefreshClick);
  caption("cbtnSmlExit", "Exit", "Exit", &TfrmMain::ExitClick);
  captions->addWidget(Separator(pnlCaptionButtonBar));
  caption("cbtnSmlPrior", "Prior", "Prior page", &TfrmMain::PriorClick);
  caption("cbtnSmlNext", "Next", "Next page", &TfrmMain::NextClick);
  captions->addWidget(Separator(pnlCaptionButtonBar));
  caption("cbtnSmlOverride", "Ovride", "Override the calculated field (Ctrl+Alt+V)",
          [this] { OverrideClick(); });
  caption("cbtnSmlCancelOverride", "Cancel", "Cancel the override (Ctrl+Alt+U)",
          [this] { CancelOverrideClick(); });
  captions->addWidget(Separator(pnlCaptionButtonBar));
  caption("cbtnSmlCopyCreditor", "Copy", "Copy creditor (Ctrl+Alt+B)",
          &TfrmMain::CopyCreditorOnClick);
  caption("cbtnSmlPasteCreditor", "Paste", "Paste creditor (Ctrl+Alt+P)",
          &TfrmMain::PasteCreditorOnClick);
  caption("cbtnSmlGetProperty", "Get Prop", "Get property (Ctrl+Shift+G)",
          &TfrmMain::GetPropertyClick);
  caption("cbtnSmlCutCreditor", "Cut", "Cut creditor (Ctrl+Alt+X)", &TfrmMain::CutCreditorOnClick);
  caption("cbtnSmlExemptProperty", "Exempt Prop", "Exempt property (Ctrl+E)",
          &TfrmMain::ExemptPropertyClick);
  captions->addStretch(1);
}

void TfrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  auto item = [this](QMenu* menu, const QString& name, const QString& text, auto slot,
                     const QKeySequence& keys = {}) {
    QAction* action = NewItem(this, name, text, keys);
    connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    return action;
  };

  mnuFile = bar->addMenu("&File");
  mnuFile->setObjectName("mnuFile");
  item(mnuFile, "mnuNew", "&New", &TfrmMain::NewClick, QKeySequence(Qt::CTRL | Qt::Key_N));
  item(mnuFile, "mnuOpen", "&Open...", &TfrmMain::OpenClick, QKeySequence(Qt::CTRL | Qt::Key_O));
  item(mnuFile, "mnuSave", "&Save", &TfrmMain::SaveFile, QKeySequence(Qt::CTRL | Qt::Key_S));
  item(mnuFile, "mnuSaveAs", "Save &As...", &TfrmMain::SaveAsClick);
  item(mnuFile, "mnuClose", "&Close", &TfrmMain::CloseClick, QKeySequence(Qt::CTRL | Qt::Key_W));
  mnuFile->addSeparator();
  item(mnuFile, "mnuMakePDF", "Make &PDF / Print...", &TfrmMain::SendToWordProcessor,
       QKeySequence(Qt::CTRL | Qt::Key_P));
  item(mnuFile, "mnuCreditorMatrix", "Creditor &Matrix...", &TfrmMain::CreditorMatrixClick);
  item(mnuFile, "mnuCaseUpload", "Case &Upload File...", &TfrmMain::CaseUploadClick);
  QAction* recentLine = mnuFile->addSeparator();
  recentLine->setObjectName("HX_Line");
  for (int i = 0; i < static_cast<int>(kRecentFilesShown); ++i) {
    QAction* recent = NewItem(this, QStringLiteral("HX%1").arg(i), QString());
    recent->setProperty("Tag", i);
    connect(recent, &QAction::triggered, this, [this, i] { ReOpenClick(i); });
    mnuFile->addAction(recent);
  }
  mnuFile->addSeparator();
  item(mnuFile, "mnuExit", "E&xit", &TfrmMain::ExitClick);

  mnuDisplay = bar->addMenu("&Display");
  mnuDisplay->setObjectName("mnuDisplay");
  BuildFormMenu(mnuDisplay, FormMenu());

  mnuOptions = bar->addMenu("&Options");
  mnuOptions->setObjectName("mnuOptions");
  mnuDefaultFileLocations = mnuOptions->addMenu("&Default File Locations");
  mnuDefaultFileLocations->setObjectName("mnuDefaultFileLocations");
  for (int tag = 0; tag < static_cast<int>(FolderSettingInfos().size()); ++tag) {
    QAction* folder =
        NewItem(this, QStringLiteral("mnuFolder%1").arg(tag), FolderSettingInfos()[tag].menuText);
    folder->setProperty("Tag", tag);
    connect(folder, &QAction::triggered, this, [this, tag] { DefaultFileLocation(tag); });
    mnuDefaultFileLocations->addAction(folder);
  }
  mnuOptions->addSeparator();
  item(
      mnuOptions, "mnuOverride", "&Override", [this] { OverrideClick(); },
      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
  item(
      mnuOptions, "mnuCancelOverride", "&Cancel Override", [this] { CancelOverrideClick(); },
      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U));
  item(mnuOptions, "mnuInsertToday", "Insert Today", &TfrmMain::Inserttoday,
       QKeySequence(Qt::CTRL | Qt::Key_T));
  mnuOptions->addSeparator();
  item(mnuOptions, "mnuCopyCreditor", "Copy Creditor", &TfrmMain::CopyCreditorOnClick,
       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
  item(mnuOptions, "mnuPasteCreditor", "Paste Creditor", &TfrmMain::PasteCreditorOnClick,
       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
  item(mnuOptions, "mnuCutCreditor", "Cut Creditor", &TfrmMain::CutCreditorOnClick,
       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
  item(mnuOptions, "mnuAlphabetizeCreditors", "Alphabetize Creditors",
       &TfrmMain::AlphabetizeCreditorsClick);
  item(mnuOptions, "mnuMastCredDB", "Show Master Creditor DB", &TfrmMain::MastCredDBClick,
       QKeySequence(Qt::CTRL | Qt::Key_D));
  mnuOptions->addSeparator()->setObjectName("mnuGetPropertyLine");
  item(mnuOptions, "mnuGetProperty", "Get Property", &TfrmMain::GetPropertyClick,
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  item(mnuOptions, "mnuExemptProperty", "Exempt Property", &TfrmMain::ExemptPropertyClick,
       QKeySequence(Qt::CTRL | Qt::Key_E));
  mnuOptions->addSeparator();
  item(mnuOptions, "mnuSelectExemptionFile", "Select Exemption File",
       &TfrmMain::SelectExemptionFileClick);
  item(mnuOptions, "mnuShowExemptionWindow", "Show Exemption Window", &TfrmMain::ExemptionsClick,
       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
  item(mnuOptions, "mnuDistrictMultiplier", "Select Administrative District Multiplier",
       &TfrmMain::SelectDistrictMultiplierClick);
  mnuOptions->addSeparator();
  item(mnuOptions, "mnuForceWord", "&Force Word", &TfrmMain::ForceWordClick)->setCheckable(true);
  item(mnuOptions, "mnuForceWordPad", "Force WordPad", &TfrmMain::ForceWordPadClick)
      ->setCheckable(true);
  item(mnuOptions, "mnuFindWord", "Find Word", &TfrmMain::FindWordClick);
  item(mnuOptions, "mnuShrinkFontAmount", "Shrink Font Amount", &TfrmMain::ShrinkFontAmountOnClick);

  mnuWindow = bar->addMenu("&Window");
  mnuWindow->setObjectName("mnuWindow");
  item(mnuWindow, "mnuMinimize", "&Minimize", &TfrmMain::MinimizeClick,
       QKeySequence(Qt::CTRL | Qt::Key_M));
  item(mnuWindow, "mnuZoom", "&Zoom...", &TfrmMain::ZoomClick);

  mnuHelp = bar->addMenu("&Help");
  mnuHelp->setObjectName("mnuHelp");
  item(mnuHelp, "mnuTableOfContents", "&Table of Contents", &TfrmMain::TableofContentsClick,
       QKeySequence(Qt::Key_F1));
  item(mnuHelp, "mnuTutorial", "T&utorial", &TfrmMain::TutorialClick);
  item(mnuHelp, "mnuManual", "&Manual", &TfrmMain::ManualClick);
  mnuHelp->addSeparator();
  item(mnuHelp, "mnuAbout", "&About Tessaly", &TfrmMain::AboutClick);

  // The page context menu: Copy and Paste for edit fields, then the file and page commands.
  popMain = new QMenu(this);
  popMain->setObjectName("popMain");
  item(popMain, "popCopy", "Copy", &TfrmMain::CopyOnClick);
  item(popMain, "popPaste", "Paste", &TfrmMain::PasteOnClick);
  popMain->addSeparator()->setObjectName("popCopyLine");
  for (const char* name : {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs"})
    popMain->addAction(MenuItem(name));
  popMain->addSeparator();
  for (const char* name : {"mnuOverride", "mnuCancelOverride"}) popMain->addAction(MenuItem(name));
  popMain->addSeparator();
  for (const char* name : {"mnuCopyCreditor", "mnuPasteCreditor", "mnuCutCreditor",
                           "mnuGetProperty", "mnuExemptProperty"})
    popMain->addAction(MenuItem(name));
  popMain->addSeparator();
  popMain->addAction(MenuItem("mnuMakePDF"));
  connect(popMain, &QMenu::aboutToShow, this, &TfrmMain::PopMainPopup);
  connect(VertScrollBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popMain->popup(VertScrollBox1->mapToGlobal(pos)); });

  popTreeView = new QMenu(this);
  popTreeView->setObjectName("popTreeView");
  item(popTreeView, "popExpandAll", "Expand All", &TfrmMain::ExpandAllClick);
  item(popTreeView, "popCollapseAll", "Collapse All", &TfrmMain::CollapseAllClick);
  connect(TreeView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popTreeView->popup(TreeView1->mapToGlobal(pos)); });
}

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
    if (kind == FormAction::kShowPage) {
      connect(action, &QAction::triggered, this, [this, action] { DisplayAPage(action); });
    } else {
      connect(action, &QAction::triggered, this,
              [this, kind, tag, command] { RunFormItem(kind, tag, command); });
    }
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
  for (const auto& [itemName, keys] : adds) {
    for (QAction* action : menu->actions()) {
      if (action->objectName() == itemName) action->setShortcut(QKeySequence(keys));
    }
  }
}

void TfrmMain::BuildTree() {
  TreeView1->clear();
  treeItems_.clear();
  const FormNode root = FormTree();
  auto* top = AddTreeNode(nullptr, root);
  TreeView1->addTopLevelItem(top);
  connect(TreeView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item, int) { DisplayAPage(item); });
}

QTreeWidgetItem* TfrmMain::AddTreeNode(QTreeWidgetItem* parent, const FormNode& node) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
  const QString name = QString::fromStdString(node.name);
  item->setText(0, QString::fromStdString(node.text));
  item->setToolTip(0, item->text(0));
  item->setData(0, kTreeNameRole, name);
  item->setData(0, kTreeTagRole, node.tag);
  item->setData(0, kTreeActionRole, static_cast<int>(node.action));
  item->setData(0, kTreeCommandRole, QString::fromStdString(node.command));
  treeItems_.emplace(name, item);
  for (const FormNode& child : node.children) AddTreeNode(item, child);
  return item;
}

QAction* TfrmMain::MenuItem(const QString& name) const {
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

QAbstractButton* TfrmMain::Button(const QString& name) const {
  return findChild<QAbstractButton*>(name);
}

QList<QAction*> TfrmMain::ShortcutActions() const {
  QList<QAction*> out;
  for (QAction* action : findChildren<QAction*>()) {
    if (!action->shortcut().isEmpty()) out.push_back(action);
  }
  return out;
}

void TfrmMain::RunFormItem(FormAction action, int tag, const std::string& command) {
  switch (action) {
    case FormAction::kShowPage:
      ShowPageFromMenu(tag);
      break;
    case FormAction::kAddPage:
      NewForm(tag);
      break;
    case FormAction::kViewPage:
      ContinuationDlg(tag);
      break;
    case FormAction::kDeletePage:
      DeleteForm(tag);
      break;
    case FormAction::kCommand:
      RunCommand(command);
      break;
    case FormAction::kExpand:
      break;
  }
}

void TfrmMain::RunCommand(const std::string& command) {
  if (command == kCmdSaveAs) {
    SaveAsClick();
  } else if (command == kCmdSelectExemptionFile) {
    SelectExemptionFileClick();
  } else if (command == kCmdSelectDistrictMultiplier) {
    SelectDistrictMultiplierClick();
  } else if (command == kCmdPrintSelection) {
    SendToWordProcessor();
  } else if (command == kCmdCreditorMatrix) {
    CreditorMatrixClick();
  } else if (command == kCmdCaseUpload) {
    CaseUploadClick();
  }
}

void TfrmMain::ExpandLevel(QTreeWidgetItem* item) {
  if (item) item->setExpanded(!item->isExpanded());
}

void TfrmMain::ExpandAllClick() {
  TreeView1->expandAll();
}

void TfrmMain::CollapseAllClick() {
  TreeView1->collapseAll();
}

void TfrmMain::PopMainPopup() {
  const bool edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
  MenuItem("popCopy")->setVisible(edit);
  MenuItem("popPaste")->setVisible(edit);
  MenuItem("popCopyLine")->setVisible(edit);
}

void TfrmMain::NotAvailable(const QString& command) {
  statusBar()->showMessage(command + " is not available in this version.", 5000);
}

// Commands that other parts of the program provide; each says so until then.
// Creditor, property and exemption commands connect here.
void TfrmMain::CopyCreditorOnClick() {
  NotAvailable("Copy Creditor");
}
void TfrmMain::PasteCreditorOnClick() {
  NotAvailable("Paste Creditor");
}
void TfrmMain::CutCreditorOnClick() {
  NotAvailable("Cut Creditor");
}
void TfrmMain::GetPropertyClick() {
  NotAvailable("Get Property");
}
void TfrmMain::ExemptPropertyClick() {
  NotAvailable("Exempt Property");
}
void TfrmMain::MastCredDBClick() {
  NotAvailable("The master creditor database");
}
void TfrmMain::AlphabetizeCreditorsClick() {
  NotAvailable("Alphabetize Creditors");
}
void TfrmMain::ExemptionsClick() {
  NotAvailable("The exemption window");
}
void TfrmMain::SelectExemptionFileClick() {
  NotAvailable("Selecting the exemption file");
}

void TfrmMain::MinimizeClick() {
  setWindowState(windowState() | Qt::WindowMinimized);
}

void TfrmMain::TableofContentsClick() {
  platform::OpenAddress(QString::fromStdString(HelpTopicAddress(folders.data, "default")));
}

void TfrmMain::TutorialClick() {
  platform::OpenAddress(
      QString::fromStdString(HelpTopicAddress(folders.data, "tutorial/tutorial")));
}

void TfrmMain::ManualClick() {
  const std::filesystem::path manual = folders.data / "Tessaly.pdf";
  if (!std::filesystem::exists(manual)) {
    NotAvailable("The manual");
    return;
  }
  platform::OpenFile(QString::fromStdString(manual.string()));
}

void TfrmMain::AboutClick() {
  QMessageBox::about(this, "About Tessaly",
                     "<b>Tessaly</b><br>The official bankruptcy forms for one client case at a "
                     "time.");
}

}  // namespace tessaly
