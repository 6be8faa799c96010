/*
 * Builds the print selection dialog around a PrintPlan that owns the ticks. The constructor lays
 * out one check box per PrintBoxes() entry in kColumns columns and disables the boxes the plan
 * reports unavailable. Each box's toggled signal goes to the plan, and a refused tick is undone on
 * the box. ClearAll and CheckAll change the plan first and then copy its ticks to the boxes
 * through ShowTicks. Focus and right-clicks set the active box, whose full caption PopupMenu1
 * shows. Only Make PDF and Print/Preview call Finish; Close leaves the outcome at kClose.
 */
#include "entry/printing/print_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "case/page_catalogue.h"

namespace tessaly {

namespace {

// Dynamic property names on each check box: its full caption, since the text on screen may be
// shortened, and its index in PrintBoxes().
constexpr const char* kFullCaption = "fullCaption";
constexpr const char* kBoxIndex = "printBox";

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption as it fits the column beside the box's indicator. A discontinued form keeps its
// mark whole; only its title is shortened.
QString FittedCaption(const QCheckBox* box, const QString& caption) {
  // Room for text is the column width less the indicator, its spacing and 8 pixels: with a
  // 13-pixel indicator and 4-pixel spacing, 296 - 17 - 8 = 271 pixels.
  const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                        box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
  const int room = TfrmSelectedForms::kColumnWidth - indicator - 8;
  const QFontMetrics metrics(box->font());
  const QString mark = Text(kDiscontinuedMark);
  // Unmarked captions are elided at the right. A marked caption has only its title elided, into
  // the room left after the mark's width, and the mark is appended whole.
  if (!caption.endsWith(mark)) return metrics.elidedText(caption, Qt::ElideRight, room);
  return metrics.elidedText(caption.chopped(mark.size()), Qt::ElideRight,
                            room - metrics.horizontalAdvance(mark)) +
         mark;
}

}  // namespace

TfrmSelectedForms::TfrmSelectedForms(const TAnswer& store,
                                     const std::filesystem::path& templateFolder, bool pdfAvailable,
                                     QWidget* parent)
    : QDialog(parent), plan_(store, templateFolder) {
  setObjectName("frmSelectedForms");
  setWindowTitle("Print Selected Forms");
  setModal(true);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  popFullName = PopupMenu1->addAction(QString());
  popFullName->setObjectName("popFullName");
  connect(PopupMenu1, &QMenu::aboutToShow, this, &TfrmSelectedForms::PopupMenu1Popup);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName("PopupMenu2");
  MenuItem1 = new QAction("Check All", this);
  MenuItem1->setObjectName("MenuItem1");
  // WindowShortcut, together with adding the action to the dialog itself, lets Ctrl+A work from
  // any child widget and not only while the menu is open.
  MenuItem1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  MenuItem1->setShortcutContext(Qt::WindowShortcut);
  connect(MenuItem1, &QAction::triggered, this, &TfrmSelectedForms::CheckAll);
  PopupMenu2->addAction(MenuItem1);
  addAction(MenuItem1);  // the short cut works anywhere in the dialog
  // Gives a widget PopupMenu2 as its right-click menu, opened at the click point mapped to screen
  // coordinates.
  auto popup2 = [this](QWidget* owner) {
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(owner, &QWidget::customContextMenuRequested, this,
            [this, owner](const QPoint& at) { PopupMenu2->popup(owner->mapToGlobal(at)); });
  };

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  popup2(PageControl1);
  auto* sheet = new QWidget(PageControl1);
  sheet->setObjectName("tabIndividuals");
  PageControl1->addTab(sheet, "Individuals");

  lblHeading = new QLabel("Individual Voluntary Petition & Related Forms", sheet);
  lblHeading->setObjectName("lblHeading");
  QFont headingFont = lblHeading->font();
  headingFont.setBold(true);
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.15);
  lblHeading->setFont(headingFont);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(4);
  const auto& list = PrintBoxes();
  // Rows per column, rounded up: 10 boxes in 3 columns give 4 rows. Boxes fill column 0 top to
  // bottom before column 1, so box 9 lands in row 1 of column 2.
  const int perColumn = static_cast<int>((list.size() + kColumns - 1) / kColumns);
  for (size_t i = 0; i < list.size(); ++i) {
    const QString caption = Text(list[i].caption);
    auto* box = new QCheckBox(sheet);
    box->setObjectName("cbx" + Text(list[i].key));
    box->setProperty(kFullCaption, caption);
    box->setProperty(kBoxIndex, static_cast<int>(i));
    box->setText(FittedCaption(box, caption));
    box->setToolTip(plan_.Available(i)
                        ? caption
                        : caption +
                              "\n(Its print template is not installed, so it cannot be "
                              "printed yet.)");
    // A form without its template gets the explanatory tip and is disabled, so a click cannot tick
    // it.
    box->setEnabled(plan_.Available(i));
    box->setFixedWidth(kColumnWidth);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter watches focus so that keyboard navigation, not only a right-click, sets the
    // active box for PopupMenu1.
    box->installEventFilter(this);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& at) {
      SetActiveControl(box);
      PopupMenu1->popup(box->mapToGlobal(at));
    });
    // toggled fires both for clicks and for ShowTicks' setChecked; when the plan refuses a tick,
    // the box is unchecked again.
    connect(box, &QCheckBox::toggled, this, [this, i, box](bool on) {
      if (!plan_.SetTicked(i, on)) box->setChecked(false);
    });
    grid->addWidget(box, static_cast<int>(i) % perColumn, static_cast<int>(i) / perColumn);
    boxes_.push_back(box);
  }
  // The connections already exist, so each initial setChecked that changes a box also passes
  // through SetTicked.
  ShowTicks();

  lblNote = new QLabel("Right click on any checkbox for complete form name", sheet);
  lblNote->setObjectName("lblNote");
  QFont noteFont = lblNote->font();
  noteFont.setItalic(true);
  lblNote->setFont(noteFont);

  // Dimmed boxes are explained once, below the note.
  lblUnavailable = new QLabel(
      "Dimmed forms cannot be printed yet: their print templates are not installed.", sheet);
  lblUnavailable->setObjectName("lblUnavailable");
  lblUnavailable->setFont(noteFont);
  // The note shows only when at least one box is disabled.
  lblUnavailable->setVisible(
      !std::all_of(boxes_.begin(), boxes_.end(), [](QCheckBox* b) { return b->isEnabled(); }));

  auto* sheetLayout = new QVBoxLayout(sheet);
  sheetLayout->setContentsMargins(12, 10, 12, 10);
  sheetLayout->addWidget(lblHeading);
  sheetLayout->addSpacing(6);
  sheetLayout->addLayout(grid);
  sheetLayout->addSpacing(6);
  sheetLayout->addWidget(lblNote);
  sheetLayout->addWidget(lblUnavailable);

  auto* bar = new QWidget(this);
  bar->setObjectName("pnlButtons");
  popup2(bar);
  cbtnClearAll = new QPushButton("Clear All", bar);
  cbtnClearAll->setObjectName("cbtnClearAll");
  cbtnClearAll->setAutoDefault(false);
  connect(cbtnClearAll, &QPushButton::clicked, this, &TfrmSelectedForms::ClearAll);
  cbtnMakePdf = new QPushButton("Make PDF", bar);
  cbtnMakePdf->setObjectName("cbtnMakePdf");
  cbtnMakePdf->setAutoDefault(false);
  cbtnMakePdf->setEnabled(pdfAvailable);
  cbtnMakePdf->setToolTip(pdfAvailable ? "Make a PDF of the ticked forms with LibreOffice and "
                                         "open it"
                                       : "Making a PDF needs LibreOffice, which is not installed");
  connect(cbtnMakePdf, &QPushButton::clicked, this, [this] { Finish(Outcome::kMakePdf); });
  cbtnOk = new QPushButton("Print/Preview", bar);
  cbtnOk->setObjectName("cbtnOk");
  // Enter chooses Print/Preview; the other buttons turn autoDefault off so that focus on them does
  // not take over the default.
  cbtnOk->setDefault(true);
  cbtnOk->setToolTip("Open the ticked forms, to preview and print them");
  connect(cbtnOk, &QPushButton::clicked, this, [this] { Finish(Outcome::kPrint); });
  Cancelbtn1 = new QPushButton("Close", bar);
  Cancelbtn1->setObjectName("Cancelbtn1");
  Cancelbtn1->setAutoDefault(false);
  // Close rejects without Finish, so Result() stays kClose.
  connect(Cancelbtn1, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout(bar);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(cbtnClearAll);
  buttons->addStretch(1);
  buttons->addWidget(cbtnMakePdf);
  buttons->addWidget(cbtnOk);
  buttons->addWidget(Cancelbtn1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addWidget(bar);
  // The size is fixed to what the finished layouts ask for.
  setFixedSize(sizeHint());
}

QCheckBox* TfrmSelectedForms::Box(const QString& key) const {
  // FindPrintBox returns a negative index for an unknown key, which maps to null.
  const int i = FindPrintBox(key.toStdString());
  return i < 0 ? nullptr : Box(static_cast<size_t>(i));
}

QString TfrmSelectedForms::FullCaption(const QCheckBox* box) {
  // Null yields an empty string, so with no active box PopupMenu1 shows a blank item.
  return box ? box->property(kFullCaption).toString() : QString();
}

void TfrmSelectedForms::PopupMenu1Popup() {
  popFullName->setText(FullCaption(active_));
}

void TfrmSelectedForms::ClearAll() {
  plan_.ClearAll();
  ShowTicks();
}

void TfrmSelectedForms::CheckAll() {
  plan_.CheckAll();
  ShowTicks();
}

void TfrmSelectedForms::ShowTicks() {
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(plan_.Ticked(i));
}

void TfrmSelectedForms::Finish(Outcome outcome) {
  outcome_ = outcome;
  // The outcome is stored before accept() ends exec(), so Result() is correct as soon as exec
  // returns.
  accept();
}

bool TfrmSelectedForms::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QCheckBox*>(watched)) SetActiveControl(box);
  }
  // Only focus-in is acted on, and every event is still passed to the base filter.
  return QDialog::eventFilter(watched, event);
}

}  // namespace tessaly
