/*
 * Builds a page's widgets from a Screen description. A PageBuilder lays the header, form number,
 * title and items into one vertical layout on the panel. Each widget is created as the panel's
 * child and given the style name, Tag and object name properties that the binding and style sheet
 * read. Help fields collect their hidden callout labels in a pending list, which the row or table
 * containing them places beneath itself. Button groups are shared by name within one build.
 * LoadPageScreen fetches the screen by page type and rejects one written for another type. Only
 * then does it clear and rebuild the panel, so a failed load leaves the old page.
 */
#include "entry/page_builder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "entry/control_properties.h"
#include "entry/screen_cache.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

// Eight and a half inches at kPixelsPerInch.
constexpr int kPageWidth = 8 * kPixelsPerInch + kPixelsPerInch / 2;  // a letter page
constexpr int kLineNumberWidth = 36;
constexpr int kDigitBoxWidth = 24;
constexpr int kHelpButtonSize = 16;
// The widest a short label asks to be before it wraps.
constexpr int kWrapWidth = 3 * kPixelsPerInch;
// Property on a help button holding its callout labels, read back by ToggleCallouts.
constexpr char kCalloutsProperty[] = "callouts";

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Rounds half up for non-negative inches: 172.8 pixels becomes 173, 172.4 becomes 172.
int Pixels(double inches) {
  return static_cast<int>(inches * kPixelsPerInch + 0.5);
}

// An output label for a header field, with the hint printed under it and its width in inches.
ScreenControl HeaderOutput(int field, const char* hint, double width) {
  ScreenControl c;
  c.kind = ControlKind::kOutput;
  c.field = field;
  c.hint = hint;
  c.width = width;
  return c;
}

// Builds one page. Widgets are created in reading order, so the panel's children (and the
// Tab order) follow the form from top to bottom.
class PageBuilder {
 public:
  explicit PageBuilder(QWidget* panel) : panel_(panel) {}

  // Qt installs a top layout only on a widget without one, so the panel must be cleared first, as
  // LoadPageScreen does.
  void Build(const Screen& screen) {
    auto* page = new QVBoxLayout(panel_);
    page->setContentsMargins(24, 16, 24, 24);
    page->setSpacing(4);
    panel_->setMinimumWidth(kPageWidth);
    // The page reads like paper: white behind the form.
    QPalette paper = panel_->palette();
    paper.setColor(QPalette::Window, Qt::white);
    panel_->setPalette(paper);
    panel_->setAutoFillBackground(true);
    // Records the screen's page type on the panel itself.
    panel_->setProperty("pageType", screen.page);

    Header(page, screen.header);
    if (!screen.form.empty()) page->addWidget(Text("Official Form " + screen.form, "FormNumber"));
    if (!screen.title.empty()) {
      QLabel* title = Text(screen.title, "");
      title->setObjectName("pageTitle");
      page->addWidget(title);
      page->addSpacing(6);
    }
    Items(page, screen.items);
    page->addStretch(1);
  }

 private:
  QLabel* Text(const std::string& text, const char* styleName) {
    auto* label = new QLabel(Q(text), panel_);
    label->setWordWrap(true);
    if (*styleName) label->setProperty(kStyleNameProperty, QString::fromLatin1(styleName));
    return label;
  }

  // The case caption (fields 0..8) or the debtor line (fields 0..3), output only.
  void Header(QVBoxLayout* page, const std::string& header) {
    // Any other header value builds no header at all.
    if (header != "caption" && header != "debtor") return;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // Each name row takes three consecutive fields: Debtor 1 uses 0 to 2, Debtor 2 uses 3 to 5.
    auto nameRow = [&](int row, const char* title, int first) {
      grid->addWidget(Text(title, "Heading"), row, 0, Qt::AlignTop);
      Place(grid, row, 1, HeaderOutput(first, "First Name", 1.8));
      Place(grid, row, 2, HeaderOutput(first + 1, "Middle Name", 1.4));
      Place(grid, row, 3, HeaderOutput(first + 2, "Last Name", 2.0));
    };
    nameRow(0, "Debtor 1", 0);
    // For a debtor header the case number is field 3 on row 1. The caption adds Debtor 2, district
    // 6 and state 7, which moves it to field 8 on row 3.
    int caseField = 3;
    int row = 1;
    if (header == "caption") {
      nameRow(1, "Debtor 2\n(Spouse, if filing)", 3);
      grid->addWidget(Text("United States Bankruptcy Court for the:", "Heading"), 2, 0,
                      Qt::AlignTop);
      auto* court = new QHBoxLayout;
      Place(court, HeaderOutput(6, "District", 1.8));
      QLabel* of = Text("District of", "");
      of->setContentsMargins(0, 3, 0, 0);
      court->addWidget(of, 0, Qt::AlignTop);
      Place(court, HeaderOutput(7, "State", 1.0));
      court->addStretch(1);
      grid->addLayout(court, 2, 1, 1, 3);
      caseField = 8;
      row = 3;
    }
    grid->addWidget(Text("Case number\n(if known)", "Heading"), row, 0, Qt::AlignTop);
    Place(grid, row, 1, HeaderOutput(caseField, "", 1.8));
    grid->setColumnMinimumWidth(0, 2 * kPixelsPerInch);
    // The empty column 4 takes the spare width, so the name columns keep their own sizes.
    grid->setColumnStretch(4, 1);
    page->addLayout(grid);
    page->addSpacing(8);
  }

  // Lines call this again for their nested items, so a line's body can hold rows, tables and
  // further lines.
  void Items(QVBoxLayout* into, const std::vector<ScreenItem>& items) {
    for (const ScreenItem& item : items) {
      switch (item.kind) {
        case ItemKind::kPart:
          into->addSpacing(8);
          into->addWidget(Text(item.text, "PartHeading"));
          into->addSpacing(2);
          break;
        case ItemKind::kHeading:
          into->addSpacing(4);
          into->addWidget(Text(item.text, "Heading"));
          break;
        case ItemKind::kNote:
          into->addWidget(Text(item.text, ""));
          break;
        case ItemKind::kLine:
          Line(into, item);
          break;
        case ItemKind::kRow:
          Row(into, item.controls);
          break;
        case ItemKind::kTable:
          Table(into, item);
          break;
      }
    }
  }

  // A numbered line: its number in a narrow column, the question and its items indented.
  void Line(QVBoxLayout* into, const ScreenItem& item) {
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    // The number is either a control the user fills in or a fixed-width label.
    if (item.numberControl) {
      // A number the user writes (the claims of a continuation page).
      line->addWidget(Control(*item.numberControl), 0, Qt::AlignTop);
    } else {
      QLabel* number = Text(item.number, "LineNumber");
      number->setFixedWidth(kLineNumberWidth);
      line->addWidget(number, 0, Qt::AlignTop);
    }
    auto* body = new QVBoxLayout;
    body->setSpacing(3);
    if (!item.text.empty()) body->addWidget(Text(item.text, "Question"));
    Items(body, item.items);
    line->addLayout(body, 1);
    into->addSpacing(4);
    into->addLayout(line);
  }

  void Row(QVBoxLayout* into, const std::vector<ScreenControl>& controls) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (const ScreenControl& c : controls) Place(row, c);
    row->addStretch(1);
    into->addLayout(row);
    // Callouts of help fields in this row go directly beneath it. They are added after the row, so
    // they also follow it in the children list.
    FlushCallouts(into);
  }

  void Table(QVBoxLayout* into, const ScreenItem& item) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int row = 0;
    // Column titles take grid row 0 and push every cell down one row.
    if (!item.columns.empty()) {
      for (size_t col = 0; col < item.columns.size(); ++col)
        grid->addWidget(Text(item.columns[col], "ColumnTitle"), 0, static_cast<int>(col),
                        Qt::AlignBottom);
      row = 1;
    }
    // The grid is as wide as the longest of the title row and the cell rows; shorter rows leave
    // their last cells empty.
    int width = static_cast<int>(item.columns.size());
    for (const auto& cells : item.cells) width = std::max(width, static_cast<int>(cells.size()));
    // Widgets are made in reading order, which the Tab key follows: row by row, or down each
    // column of a table read by columns (all of Debtor 1's column, then Debtor 2's).
    const int rows = static_cast<int>(item.cells.size());
    // Example: 2 rows by 3 columns read by columns creates (0,0), (1,0), (0,1), (1,1), (0,2),
    // (1,2). Grid positions are the same either way; only creation order, and with it the Tab
    // order, changes.
    for (int outer = 0; outer < (item.columnOrder ? width : rows); ++outer) {
      for (int inner = 0; inner < (item.columnOrder ? rows : width); ++inner) {
        const int r = item.columnOrder ? inner : outer;
        const int col = item.columnOrder ? outer : inner;
        // Skips the missing cells of shorter rows.
        if (col < static_cast<int>(item.cells[r].size()))
          Place(grid, row + r, col, item.cells[r][col]);
      }
    }
    // The column after the last takes the stretch, so cells keep their widths.
    grid->setColumnStretch(width, 1);
    into->addLayout(grid);
    FlushCallouts(into);
  }

  // A control with its hint (the small caption the form prints under an entry).
  void Place(QBoxLayout* row, const ScreenControl& c) {
    QWidget* control = Control(c);
    if (c.hint.empty()) {
      row->addWidget(control, 0, Qt::AlignTop);
    } else {
      row->addLayout(WithHint(control, c.hint));
    }
  }

  void Place(QGridLayout* grid, int row, int col, const ScreenControl& c) {
    QWidget* control = Control(c);
    if (c.hint.empty()) {
      grid->addWidget(control, row, col, Qt::AlignTop | Qt::AlignLeft);
    } else {
      grid->addLayout(WithHint(control, c.hint), row, col);
    }
  }

  // Control on top, hint under it, and a stretch below, so both stay at the top of a taller cell.
  QLayout* WithHint(QWidget* control, const std::string& hint) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(control);
    column->addWidget(Text(hint, "Hint"));
    column->addStretch(1);
    return column;
  }

  // Every kind ends with the style name, the Tag and, for bound controls, the object name that the
  // binding and style sheet use.
  QWidget* Control(const ScreenControl& c) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case ControlKind::kLabel: {
        QLabel* label = Text(c.text, "");
        // Short texts beside controls keep their line; long ones wrap. The top margin puts
        // the text on the line of the edit fields' text.
        label->setContentsMargins(0, 3, 0, 0);
        // Example: a text 50 pixels wide asks for 52. A longer one asks for at most kWrapWidth and
        // wraps beyond it.
        label->setMinimumWidth(
            std::min(label->fontMetrics().horizontalAdvance(label->text()) + 2, kWrapWidth));
        w = label;
        break;
      }
      case ControlKind::kOutput: {
        QLabel* label = Text("", "Output");
        label->setProperty(kOutputProperty, true);
        // Without a width, an output label is at least one inch wide.
        label->setMinimumWidth(c.width > 0 ? Pixels(c.width) : kPixelsPerInch);
        w = label;
        break;
      }
      case ControlKind::kEdit:
        w = Edit(c);
        break;
      case ControlKind::kCheck: {
        auto* box = new QCheckBox(Q(c.text), panel_);
        if (!c.group.empty()) CheckOneGroup(c.group)->addButton(box);
        w = box;
        break;
      }
      case ControlKind::kEstimate: {
        auto* box = new QCheckBox(panel_);
        box->setToolTip(Q(c.text));
        // Leaves room for the "EST" caption the box takes when ticked, plus space for its
        // indicator.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("EST")) + 28);
        // The caption follows the tick on every toggle, the user's and the binding's.
        QObject::connect(box, &QCheckBox::toggled, box, [box](bool checked) {
          box->setText(checked ? QStringLiteral("EST") : QString());
        });
        if (!c.group.empty()) CheckOneGroup(c.group)->addButton(box);
        w = box;
        break;
      }
      case ControlKind::kRadio: {
        auto* radio = new QRadioButton(Q(c.text), panel_);
        // Exclusivity comes from the named group instead of the parent widget, so radios of
        // different groups on one panel do not clear each other.
        radio->setAutoExclusive(false);
        QButtonGroup*& group = groups_[c.group];
        if (!group) {
          group = new QButtonGroup(panel_);
          group->setObjectName(Q("group_" + c.group));
        }
        group->addButton(radio);
        w = radio;
        break;
      }
      case ControlKind::kMemo: {
        auto* memo = new QPlainTextEdit(panel_);
        memo->setTabChangesFocus(true);
        // Three lines when unset. The height is lines times line spacing, plus both frames and 8
        // pixels.
        const int lines = c.lines > 0 ? c.lines : 3;
        const int frame = 2 * memo->frameWidth() + 8;
        memo->setFixedHeight(lines * memo->fontMetrics().lineSpacing() + frame);
        if (c.width > 0) memo->setFixedWidth(Pixels(c.width));
        w = memo;
        break;
      }
    }
    if (!c.style.empty()) w->setProperty(kStyleNameProperty, Q(c.style));
    w->setProperty(kTagProperty, c.Tag());
    if (c.Bound()) w->setObjectName(Q(c.ObjectName()));
    return w;
  }

  // The boxes of a "check one" group: not exclusive (every box may be left clear); the
  // binding clears the others when one is ticked.
  QButtonGroup* CheckOneGroup(const std::string& name) {
    QButtonGroup*& group = groups_[name];
    if (!group) {
      group = new QButtonGroup(panel_);
      group->setObjectName(Q("group_" + name));
      group->setExclusive(false);
      group->setProperty(kCheckOneProperty, true);
    }
    return group;
  }

  QLineEdit* Edit(const ScreenControl& c) {
    auto* edit = new QLineEdit(panel_);
    edit->setProperty(kEditKindProperty, c.editKind);
    if (c.maxChars > 0) edit->setMaxLength(c.maxChars);
    if (c.digitsOnly) {
      // Digits only, empty allowed; the expression is built once and shared by all such edits.
      static const QRegularExpression kDigits(QStringLiteral("[0-9]*"));
      edit->setValidator(new QRegularExpressionValidator(kDigits, edit));
    }
    // A help field's button sits inside it, on top of its printed width.
    const int button = c.help.empty() ? 0 : kHelpButtonSize + 3;
    // Example: a 1-inch help field is Pixels(1.0) plus 19 pixels wide. A one-character edit
    // without a width gets kDigitBoxWidth plus the button room.
    if (c.width > 0) {
      edit->setFixedWidth(Pixels(c.width) + button);
    } else if (c.maxChars == 1) {
      edit->setFixedWidth(kDigitBoxWidth + button);
    }
    // A one-character box is centred, and the number kinds are right-aligned.
    if (c.maxChars == 1) {
      edit->setAlignment(Qt::AlignCenter);
    } else if (c.editKind != kEditText) {
      edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The read-only style also makes the edit read-only.
    if (c.style == "EditReadOnly") edit->setReadOnly(true);
    if (!c.help.empty()) HelpButton(edit, c);
    return edit;
  }

  // The "?" button inside a help field and its callout texts, placed under the field's row
  // and hidden until the button is clicked.
  void HelpButton(QLineEdit* edit, const ScreenControl& c) {
    // The button is a child of the edit, so the binding's search of the edit's direct children
    // finds it. With no focus policy, Tab passes over it.
    auto* button = new QToolButton(edit);
    button->setText(QStringLiteral("?"));
    button->setObjectName(Q("help_" + std::to_string(c.field)));
    button->setProperty(kStyleNameProperty, QStringLiteral("HelpButton"));
    button->setFixedSize(kHelpButtonSize, kHelpButtonSize);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    auto* inside = new QHBoxLayout(edit);
    inside->setContentsMargins(0, 0, 3, 0);
    inside->addStretch(1);
    inside->addWidget(button, 0, Qt::AlignVCenter);
    // The right text margin keeps typed text from running under the button.
    edit->setTextMargins(0, 0, kHelpButtonSize + 3, 0);

    QObjectList callouts;
    for (size_t i = 0; i < c.help.size(); ++i) {
      QLabel* callout = Text(c.help[i], "Callout");
      callout->setObjectName(Q("callout_" + std::to_string(c.field) + "_" + std::to_string(i)));
      callout->hide();
      callouts.push_back(callout);
      // Each callout waits in pendingCallouts_ until the row or table holding the field is added,
      // then goes under it.
      pendingCallouts_.push_back(callout);
    }
    // The button carries its own callout list, so toggling needs no lookup by name.
    button->setProperty(kCalloutsProperty, QVariant::fromValue(callouts));
  }

  void FlushCallouts(QVBoxLayout* into) {
    for (QLabel* callout : pendingCallouts_) into->addWidget(callout);
    pendingCallouts_.clear();
  }

  QWidget* panel_;
  std::map<std::string, QButtonGroup*> groups_;
  std::vector<QLabel*> pendingCallouts_;
};

}  // namespace

// Deletes the first child each pass; deleting removes it from the list. This also removes the
// panel's layout and its button groups.
void ClearPagePanel(QWidget* panel) {
  while (!panel->children().isEmpty()) delete panel->children().constFirst();
}

void BuildPage(QWidget* panel, const Screen& screen) {
  PageBuilder(panel).Build(screen);
}

bool LoadPageScreen(QWidget* panel, const std::filesystem::path& psfFolder, int pageType) {
  const std::filesystem::path file = psfFolder / ScreenFileName(pageType);
  std::string error;
  const std::shared_ptr<const Screen> screen = CachedScreen(file, error);
  // A screen written for another page type is turned into an error, so it is reported like a load
  // failure.
  if (screen && screen->page != pageType)
    error = file.string() + ": the screen is written for page type " +
            std::to_string(screen->page) + ", not " + std::to_string(pageType);
  if (!error.empty()) {
    ShowError(ErrorCode::kScreenFileUnusable, error);
    return false;
  }
  // Clearing happens only after the checks pass, so a failed load leaves the current page on
  // screen.
  ClearPagePanel(panel);
  BuildPage(panel, *screen);
  return true;
}

void ToggleCallouts(QAbstractButton* helpButton) {
  const QObjectList callouts = helpButton->property(kCalloutsProperty).value<QObjectList>();
  if (callouts.isEmpty()) return;
  // All callouts follow the first: if it is hidden all are shown, otherwise all are hidden.
  const bool show = static_cast<QWidget*>(callouts.first())->isHidden();
  for (QObject* callout : callouts) static_cast<QWidget*>(callout)->setVisible(show);
}

}  // namespace tessaly
