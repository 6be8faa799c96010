// Filling controls from the page on screen and storing them back, by control kind, with the
// zero-blank pages, the estimate box, multi-line fields, override looks and error scopes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "entry/control_properties.h"
#include "gui/page_test_support.h"
#include "screens/field_display.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::BuildPanel;
using testing::ErrorRecorder;
using testing::Find;
using testing::ScreenText;

// What a control shows: an edit's or label's text, a multi-line field's plain text, a box's
// "X" when checked followed by "|" and its caption.
std::string Shown(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText().toStdString();
  // A checked radio button with no caption shows "X|", and a clear check box with no caption shows
  // "|". Any other kind of control gives "?", so it never matches an expected text.
  if (auto* box = qobject_cast<QAbstractButton*>(control))
    return std::string(box->isChecked() ? "X" : "") + "|" + box->text().toStdString();
  return "?";
}

// Each case builds a one-control panel, fills it from page CurPage = 2, then overwrites the field
// with "#" and stores back. On page type 16, "0" and "" show empty, while elsewhere "0" shows
// "0.00". "7.50" is shown as it is but stored back as "7.5". An empty percentage shows blank on
// page 16 and "0.00" elsewhere, yet it is stored back as "0" in both. "1234.6" as a whole amount
// becomes "1,235". A lower-case "x" does not tick a box and is stored back as "".
TEST(PageBinding, EachControlKindFillsAndStoresByItsKind) {
  struct Case {
    const char* what;
    int page;
    const char* control;  // one control of a row
    const char* name;     // its objectName
    int field;
    const char* stored;
    const char* shown;
    const char* storedBack;  // after Components2Answers over a field overwritten with "#"
  };
  const Case cases[] = {
      {"text", 0, "{text: 9}", "edit_9", 9, "Jane Q. Public", "Jane Q. Public", "Jane Q. Public"},
      {"amount 0 on a zero-blank page", 16, "{amount: 20}", "edit_20", 20, "0", "", ""},
      {"amount empty on a zero-blank page", 16, "{amount: 20}", "edit_20", 20, "", "", ""},
      {"amount 0.00 shows itself", 16, "{amount: 20}", "edit_20", 20, "0.00", "0.00", "0.00"},
      {"amount 0 elsewhere", 0, "{amount: 20}", "edit_20", 20, "0", "0.00", "0.00"},
      {"amount formatted and stored so", 0, "{amount: 20}", "edit_20", 20, "1234.5", "1,234.50",
       "1,234.50"},
      {"amount rounded to cents", 16, "{amount: 20}", "edit_20", 20, "-1234567.891",
       "-1,234,567.89", "-1,234,567.89"},
      {"percentage", 0, "{percent: 21}", "edit_21", 21, "5.25", "5.25", "5.25"},
      {"percentage, trailing zero dropped", 0, "{percent: 21}", "edit_21", 21, "7.50", "7.50",
       "7.5"},
      {"percentage empty on a zero-blank page", 16, "{percent: 21}", "edit_21", 21, "", "", "0"},
      {"percentage empty elsewhere", 0, "{percent: 21}", "edit_21", 21, "", "0.00", "0"},
      {"whole amount", 0, "{whole: 22}", "edit_22", 22, "1234.6", "1,235", "1,235"},
      {"whole amount 0 on a zero-blank page", 16, "{whole: 22}", "edit_22", 22, "0", "", ""},
      {"count", 16, "{count: 23}", "edit_23", 23, "0", "0", "0"},
      {"check box ticked", 0, "{check: 24, caption: \"Yes\"}", "check_24", 24, "X", "X|Yes", "X"},
      {"check box clear", 0, "{check: 24, caption: \"Yes\"}", "check_24", 24, "", "|Yes", ""},
      {"check box other text", 0, "{check: 24}", "check_24", 24, "x", "|", ""},
      {"estimate ticked", 0, "{estimate: 12}", "estimate_12", 12, "X", "X|EST", "X"},
      {"estimate clear", 0, "{estimate: 12}", "estimate_12", 12, "", "|", ""},
      {"radio button", 0, "{radio: 25, group: g}", "radio_25", 25, "X", "X|", "X"},
      {"two-line memo", 0, "{memo: 26}", "memo_26", 26, "first line | second line",
       "first line\nsecond line", "first line | second line"},
      {"output label, never stored", 0, "{output: 27}", "output_27", 27, "Smith", "Smith", "#"},
      {"output label of field 0", 0, "{output: 0}", "output_0", 0, "John", "John", "#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The control text is spliced into a single row on the page type of the case.
    auto panel = BuildPanel(ScreenText(c.page, std::string("  - row: [") + c.control + "]\n"));
    auto* control = Find<QWidget>(panel.get(), c.name);
    ASSERT_NE(control, nullptr);
    CaseSession session;
    session.CurType = c.page;
    // CurPage is 2, so binding reads and writes only page 2; the last check confirms that page 0
    // stays empty.
    session.CurPage = 2;
    session.store->Set(c.page, 2, c.field, c.stored);
    ErrorRecorder rec;

    Answer2Components(panel.get(), session);
    EXPECT_EQ(Shown(control), c.shown);

    // Overwriting with "#" shows whether the control writes back: an output label leaves "#" in
    // place.
    session.store->Set(c.page, 2, c.field, "#");
    Components2Answers(panel.get(), session);
    EXPECT_EQ(session.store->Get(c.page, 2, c.field), c.storedBack);
    // The streamed message is built only when the check fails, so reports[0] is read only when
    // there is a report.
    EXPECT_TRUE(rec.empty()) << rec.reports[0].code << " " << rec.reports[0].detail;
    EXPECT_EQ(session.store->Get(c.page, 0, c.field), "") << "only CurPage is bound";
  }
}

// Typed input is stored in the form it was typed, not in the display form. The amount "1234" stays
// "1234", without the separator that filling adds. The percent sign in "12.5%" is dropped.
TEST(PageBinding, UserChangesReachTheStoreInStoredForm) {
  struct Case {
    const char* what;
    const char* control;
    const char* name;
    int field;
    const char* typed;  // typed into an edit or memo; for boxes: clicked once
    const char* stored;
  };
  const Case cases[] = {
      {"estimate box clicked", "{estimate: 12}", "estimate_12", 12, nullptr, "X"},
      {"check box clicked", "{check: 9}", "check_9", 9, nullptr, "X"},
      {"percentage typed", "{percent: 21}", "edit_21", 21, "12.5%", "12.5"},
      {"amount typed", "{amount: 20}", "edit_20", 20, "1234", "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto panel = BuildPanel(ScreenText(16, std::string("  - row: [") + c.control + "]\n"));
    auto* control = Find<QWidget>(panel.get(), c.name);
    ASSERT_NE(control, nullptr);
    CaseSession session;
    session.CurType = 16;
    // The panel is filled first so that the user's input reaches controls that are already bound.
    Answer2Components(panel.get(), session);
    if (c.typed) {
      QTest::keyClicks(control, c.typed);
    } else {
      // The click lands 8 pixels from the left edge at half the height, which is where the box
      // itself sits.
      QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    Components2Answers(panel.get(), session);
    EXPECT_EQ(session.store->Get(16, 0, c.field), c.stored);
  }
}

TEST(PageBinding, EstimateCaptionFollowsTheBoxBothWays) {
  auto panel = BuildPanel(ScreenText(6, "  - row: [{estimate: 12}]\n"));
  auto* box = Find<QCheckBox>(panel.get(), "estimate_12");
  ASSERT_NE(box, nullptr);
  // The tag is the field plus 1000, so 1012 % 1000 on the last line is field 12 again.
  EXPECT_EQ(ControlTag(box), 1012);
  CaseSession session;
  session.CurType = 6;
  session.store->Set(6, 0, 12, "X");
  Answer2Components(panel.get(), session);
  // A ticked estimate box shows the caption "EST"; clearing the box removes the caption.
  EXPECT_EQ(box->text(), "EST");
  box->click();  // the user clears it
  EXPECT_EQ(box->text(), "");
  Components2Answers(panel.get(), session);
  EXPECT_EQ(session.store->Get(6, 0, 12), "");
  EXPECT_EQ(session.store->Get(6, 0, 1012 % 1000), "");
}

// Memo lines are joined with " | " when stored and split on " | " when filled, so "a | b | c"
// becomes three blocks.
TEST(PageBinding, MemoTypedOnTwoLinesIsStoredWithSeparators) {
  auto panel = BuildPanel(ScreenText(0, "  - row: [{memo: 30, lines: 3}]\n"));
  auto* memo = Find<QPlainTextEdit>(panel.get(), "memo_30");
  ASSERT_NE(memo, nullptr);
  CaseSession session;
  QTest::keyClicks(memo, "one");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "two");
  Components2Answers(panel.get(), session);
  EXPECT_EQ(session.store->Get(0, 0, 30), "one | two");
  session.store->Set(0, 0, 30, "a | b | c");
  Answer2Components(panel.get(), session);
  EXPECT_EQ(memo->blockCount(), 3);
  EXPECT_EQ(memo->toPlainText().toStdString(), "a\nb\nc");
}

// Radios 9 and 10 share group g, and radio 11 is in group h.
TEST(PageBinding, RadioGroupCanShowEveryButtonClearAndStaysExclusiveForTheUser) {
  auto panel = BuildPanel(
      ScreenText(0,
                 "  - row: [{radio: 9, group: g}, {radio: 10, group: g}, {radio: 11, group: "
                 "h}]\n"));
  auto* r9 = Find<QRadioButton>(panel.get(), "radio_9");
  auto* r10 = Find<QRadioButton>(panel.get(), "radio_10");
  auto* r11 = Find<QRadioButton>(panel.get(), "radio_11");
  ASSERT_TRUE(r9 && r10 && r11);
  CaseSession session;
  session.store->Set(0, 0, 9, "X");
  session.store->Set(0, 0, 11, "X");
  Answer2Components(panel.get(), session);
  EXPECT_TRUE(r9->isChecked());
  EXPECT_TRUE(r11->isChecked()) << "groups are independent";

  // Clearing field 9 and filling again must leave group g with no radio checked. The clicks that
  // follow then show that one click still clears the other radio in the group.
  session.store->Set(0, 0, 9, "");
  Answer2Components(panel.get(), session);
  EXPECT_FALSE(r9->isChecked());
  EXPECT_FALSE(r10->isChecked());

  r10->click();
  r9->click();
  EXPECT_TRUE(r9->isChecked());
  EXPECT_FALSE(r10->isChecked()) << "the group is exclusive again after filling";
  EXPECT_TRUE(r11->isChecked());
  Components2Answers(panel.get(), session);
  EXPECT_EQ(session.store->Get(0, 0, 9), "X");
  EXPECT_EQ(session.store->Get(0, 0, 10), "");
}

// "Check one": ticking a box of a group clears the others of that group (every placement of a
// block has its own groups); each box is stored as "X" or empty; a box can be cleared again.
TEST(PageBinding, CheckOneGroupTicksOneBoxAtATime) {
  // Block "owes" holds two boxes at offsets +0 and +1, so its placements at 10 and 20 give fields
  // 10, 11 and 20, 21. Boxes 3, 4 and 5 form the chapter group, and box 6 belongs to no group.
  const std::string screen =
      "format: 2\npage: 0\nblocks:\n  owes:\n"
      "    - row: [{check: +0, group: who}, {check: +1, group: who}]\n"
      "items:\n"
      "  - row: [{check: 3, group: chapter}, {check: 4, group: chapter},\n"
      "          {check: 5, group: chapter}, {check: 6}]\n"
      "  - {block: owes, at: 10}\n"
      "  - {block: owes, at: 20}\n";
  int changes = 0;
  PageHooks hooks;
  // The hook counts change reports; filling must add none, and the user's clicks must add some.
  hooks.ControlChange = [&](QWidget*) { ++changes; };
  auto panel = BuildPanel(screen, hooks);
  const auto box = [&](int field) {
    return Find<QCheckBox>(panel.get(), "check_" + std::to_string(field));
  };
  for (int f : {3, 4, 5, 6, 10, 11, 20, 21}) ASSERT_NE(box(f), nullptr) << f;
  CaseSession session;
  session.store->Set(0, 0, 3, "X");
  session.store->Set(0, 0, 4, "X");  // two ticks in a group, as an older case may hold them
  session.store->Set(0, 0, 10, "X");
  Answer2Components(panel.get(), session);
  EXPECT_TRUE(box(3)->isChecked() && box(4)->isChecked()) << "filling shows what is stored";
  EXPECT_EQ(changes, 0);

  struct Step {
    int clicked;
    std::vector<int> ticked;  // every ticked box afterwards
  } steps[] = {
      {5, {5, 10}},       // the chapter group keeps only the box clicked
      {6, {5, 6, 10}},    // a box outside the group leaves it alone
      {3, {3, 6, 10}},    // another box of the group
      {3, {6, 10}},       // clicked again: the group may be left with no tick
      {21, {6, 10, 21}},  // the second placement of the block ...
      {11, {6, 11, 21}},  // ... and the first keep their own groups
      {10, {6, 10, 21}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE("clicked " + std::to_string(step.clicked));
    QTest::mouseClick(box(step.clicked), Qt::LeftButton, {},
                      QPoint(8, box(step.clicked)->height() / 2));
    // The boxes are stored after every click, so both the boxes and the store are checked at each
    // step.
    Components2Answers(panel.get(), session);
    for (int f : {3, 4, 5, 6, 10, 11, 20, 21}) {
      const bool ticked = std::count(step.ticked.begin(), step.ticked.end(), f) > 0;
      EXPECT_EQ(box(f)->isChecked(), ticked) << "field " << f;
      EXPECT_EQ(session.store->Get(0, 0, f), ticked ? "X" : "") << "field " << f;
    }
  }
  EXPECT_GT(changes, 0);
}

// A digit box takes one digit and nothing else; a one-character text box takes letters.
TEST(PageBinding, DigitBoxesTakeDigitsOnly) {
  // Both controls hold one character; the tags are the field plus 1000, so field 18 has tag 1018.
  auto panel = BuildPanel(ScreenText(0, "  - row: [{digit: 18}, {text: 19, chars: 1}]\n"));
  auto* digit = Find<QLineEdit>(panel.get(), "edit_18");
  auto* letter = Find<QLineEdit>(panel.get(), "edit_19");
  ASSERT_TRUE(digit && letter);
  EXPECT_EQ(ControlTag(digit), 1018);
  struct Case {
    const char* typed;
    const char* digitShows;
    const char* letterShows;
  } cases[] = {{"a", "", "a"},  {"-", "", "-"},   {" ", "", " "},
               {"7", "7", "7"}, {"x9", "9", "x"}, {"42", "4", "4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    digit->clear();
    letter->clear();
    QTest::keyClicks(digit, c.typed);
    QTest::keyClicks(letter, c.typed);
    EXPECT_EQ(digit->text().toStdString(), c.digitShows);
    EXPECT_EQ(letter->text().toStdString(), c.letterShows);
  }
  // What the case holds is shown as it is, even where it is no digit.
  CaseSession session;
  session.store->Set(0, 0, 18, "X");
  Answer2Components(panel.get(), session);
  EXPECT_EQ(digit->text().toStdString(), "X");
}

// The Tab key follows the form's reading order: a table read by columns goes down Debtor 1's
// column before Debtor 2's, a table read by rows along each row.
TEST(PageBinding, TabOrderReadsTablesByColumnsWhereTheFormDoes) {
  // The first table is read by columns: 8, 9, 10, then 26, 27, 28. The second is read by rows: 18,
  // 19, then 36, 37. The "Debtor" texts in its rows are labels, which carry no tag.
  const std::string items = R"(  - table:
      order: columns
      columns: ["Debtor 1", "Debtor 2"]
      rows:
        - [{text: 8}, {text: 26}]
        - [{text: 9, hint: "Middle"}, {text: 27}]
        - [{text: 10}, {text: 28}]
  - table:
      rows:
        - ["Debtor 1", {digit: 18}, {digit: 19}]
        - ["Debtor 2", {digit: 36}, {digit: 37}]
)";
  auto panel = BuildPanel(ScreenText(0, items));
  std::vector<std::string> order;
  QWidget* w = Find<QWidget>(panel.get(), "edit_8");
  ASSERT_NE(w, nullptr);
  // The walk counts only tab-focusable controls that carry a tag, and it stops after 10 names. The
  // limit of 100 steps ends the walk if the focus chain cycles without reaching 10 names.
  for (int guard = 0; guard < 100 && order.size() < 10; ++guard, w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->property(kTagProperty).isValid())
      order.push_back(w->objectName().toStdString());
  EXPECT_EQ(order,
            (std::vector<std::string>{"edit_8", "edit_9", "edit_10", "edit_26", "edit_27",
                                      "edit_28", "edit_18", "edit_19", "edit_36", "edit_37"}));
}

// The test runs once with Modified false and once with Modified true. Filling must keep either
// value and report no change, while one typed character and one click report one change each.
TEST(PageBinding, FillingLeavesModifiedAloneAndTypingReportsAChange) {
  for (const bool modifiedBefore : {false, true}) {
    SCOPED_TRACE(modifiedBefore);
    int changes = 0;
    PageHooks hooks;
    hooks.ControlChange = [&](QWidget*) { ++changes; };
    auto panel = BuildPanel(ScreenText(0, R"(  - row: [{text: 9}, {amount: 10}, {check: 11}]
  - row: [{estimate: 12}, {radio: 13, group: g}, {memo: 14}, {output: 15}]
)"),
                            hooks);
    CaseSession session;
    session.Modified = modifiedBefore;
    // Every field holds "X" except field 10, an amount holding "5", which shows as "5.00".
    for (int f = 9; f <= 15; ++f) session.store->Set(0, 0, f, f == 10 ? "5" : "X");
    Answer2Components(panel.get(), session);
    EXPECT_EQ(session.Modified, modifiedBefore);
    EXPECT_EQ(changes, 0) << "filling is no change by the user";
    EXPECT_EQ(Find<QLineEdit>(panel.get(), "edit_10")->text(), "5.00");

    QTest::keyClicks(Find<QLineEdit>(panel.get(), "edit_9"), "a");
    EXPECT_EQ(changes, 1);
    Find<QCheckBox>(panel.get(), "check_11")->click();
    EXPECT_EQ(changes, 2);
  }
}

// The page style sheet is installed first, so the colors in the palette can be compared.
TEST(PageBinding, OverrideLooksFollowTheOverrideFlag) {
  InstallPageStyleSheet();
  struct Case {
    const char* control;
    const char* name;
    int field;
    bool overridden;
    const char* styleName;
    bool readOnly;  // edits only
    QColor color;
  };
  const QColor red(255, 0, 0), black(0, 0, 0);
  // Cases 2 and 3 show that the override flag, not the style written in the screen, decides the
  // look. A screen that names "editoverridden" but is not flagged still gets EditOverrideable,
  // read-only and black. Edits are compared on their Text color, and boxes on WindowText.
  const Case cases[] = {
      {"{amount: 20, style: EditOverrideable}", "edit_20", 20, true, "EditOverridden", false, red},
      {"{amount: 20, style: EditOverrideable}", "edit_20", 20, false, "EditOverrideable", true,
       black},
      {"{amount: 20, style: editoverridden}", "edit_20", 20, false, "EditOverrideable", true,
       black},
      {"{check: 30, style: CheckBoxOverrideable}", "check_30", 30, true, "CheckBoxOverridden",
       false, red},
      {"{check: 30, style: CheckBoxOverrideable}", "check_30", 30, false, "CheckBoxOverrideable",
       false, black},
      {"{estimate: 12, style: CheckBoxOverrideable}", "estimate_12", 12, true, "CheckBoxOverridden",
       false, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + (c.overridden ? " overridden" : ""));
    auto panel = BuildPanel(ScreenText(13, std::string("  - row: [") + c.control + "]\n"));
    auto* control = Find<QWidget>(panel.get(), c.name);
    ASSERT_NE(control, nullptr);
    panel->show();
    CaseSession session;
    session.CurType = 13;
    // Start from the opposite look, then fill with the flag under test.
    session.store->SetOvRide(13, 0, c.field, !c.overridden);
    Answer2Components(panel.get(), session);
    session.store->SetOvRide(13, 0, c.field, c.overridden);
    ErrorRecorder rec;
    // This second fill must turn the look from the opposite state, which shows that it works in
    // both directions.
    Answer2Components(panel.get(), session);
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(ControlStyleName(control).toStdString(), c.styleName);
    const bool isEdit = qobject_cast<QLineEdit*>(control) != nullptr;
    if (isEdit) {
      EXPECT_EQ(static_cast<QLineEdit*>(control)->isReadOnly(), c.readOnly);
    }
    const auto role = isEdit ? QPalette::Text : QPalette::WindowText;
    EXPECT_EQ(control->palette().color(role), c.color);
  }
}

TEST(PageBinding, DoubleClickOnAnOverridableFieldAsksForTheOverride) {
  std::vector<std::string> clicked;
  PageHooks hooks;
  hooks.OverrideClick = [&](QWidget* w) { clicked.push_back(w->objectName().toStdString()); };
  // Field 20 can be overridden and is read-only. Field 21 is read-only but cannot be overridden.
  // Field 22 is a plain editable amount.
  auto panel = BuildPanel(ScreenText(13, R"(  - row: [{amount: 20, style: EditOverrideable},
            {amount: 21, style: EditReadOnly}, {amount: 22}]
)"),
                          hooks);
  auto* overridable = Find<QLineEdit>(panel.get(), "edit_20");
  EXPECT_TRUE(overridable->isReadOnly());
  EXPECT_TRUE(Find<QLineEdit>(panel.get(), "edit_21")->isReadOnly());
  EXPECT_FALSE(Find<QLineEdit>(panel.get(), "edit_22")->isReadOnly());
  for (const char* name : {"edit_20", "edit_21", "edit_22"})
    QTest::mouseDClick(Find<QLineEdit>(panel.get(), name), Qt::LeftButton);
  // Only the overridable field calls the hook; read-only alone is not enough.
  EXPECT_EQ(clicked, std::vector<std::string>{"edit_20"});

  // Overridden, it stays double-clickable: the second double click cancels the override.
  SetEditOverrideLook(overridable, true);
  QTest::mouseDClick(overridable, Qt::LeftButton);
  EXPECT_EQ(clicked.size(), 2u);
}

// Tags 1001 to 1003 bind fields 1 to 3. The bad radio is created before b inside inner, so it is
// visited first. The pass over inner stops there and b is left unchanged, while the outer pass
// goes on to c. Exactly one code is reported, with the name of the function as its detail.
TEST(PageBinding, FailureStopsOnlyThePassOverItsContainer) {
  // panel: edit A, inner { bad control, edit B }, edit C
  struct Case {
    const char* what;
    bool filling;
    int code;
    const char* detail;
  };
  const Case cases[] = {{"filling", true, 1401, "Answer2Components"},
                        {"storing", false, 1402, "Components2Answers"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget panel;
    auto edit = [](QWidget* parent, int tag) {
      auto* e = new QLineEdit(parent);
      e->setProperty(kTagProperty, tag);
      return e;
    };
    QLineEdit* a = edit(&panel, 1001);
    auto* inner = new QWidget(&panel);
    // A control bound to a field that does not exist (Tag 250, beyond field 200).
    auto* bad = new QRadioButton(inner);
    bad->setProperty(kTagProperty, 250);
    QLineEdit* b = edit(inner, 1002);
    QLineEdit* cEdit = edit(&panel, 1003);
    CaseSession session;
    for (int f = 1; f <= 3; ++f) session.store->Set(0, 0, f, "stored");
    for (QLineEdit* e : {a, b, cEdit}) e->setText("typed");
    ErrorRecorder rec;
    if (c.filling) {
      Answer2Components(&panel, session);
      EXPECT_EQ(a->text(), "stored");
      EXPECT_EQ(b->text(), "typed");
      EXPECT_EQ(cEdit->text(), "stored");
    } else {
      Components2Answers(&panel, session);
      EXPECT_EQ(session.store->Get(0, 0, 1), "typed");
      EXPECT_EQ(session.store->Get(0, 0, 2), "stored");
      EXPECT_EQ(session.store->Get(0, 0, 3), "typed");
    }
    ASSERT_EQ(rec.codes(), std::vector<int>{c.code});
    EXPECT_EQ(rec.reports[0].detail, c.detail);
  }
}

TEST(PageBinding, NoStoreMeansNothingIsBound) {
  auto panel = BuildPanel(ScreenText(0, "  - row: [{text: 9}]\n"));
  CaseSession session;
  // With the store reset, both passes leave the edit's text alone and report nothing.
  session.store.reset();
  Find<QLineEdit>(panel.get(), "edit_9")->setText("kept");
  ErrorRecorder rec;
  Answer2Components(panel.get(), session);
  Components2Answers(panel.get(), session);
  EXPECT_EQ(Find<QLineEdit>(panel.get(), "edit_9")->text(), "kept");
  EXPECT_TRUE(rec.empty());
}

TEST(PageBinding, ShrinkFontAmountTakesPointsOffEveryLabel) {
  const std::string screen = ScreenText(0, "  - row: [\"Your full name\", {text: 9}]\n");
  auto normal = BuildPanel(screen);
  PageHooks shrink;
  shrink.shrinkAmount = 2;
  auto shrunk = BuildPanel(screen, shrink);
  // The label is found by its text, and -1 comes back when it is missing, which the ASSERT
  // catches.
  auto labelSize = [](const QWidget* panel) {
    for (auto* label : panel->findChildren<QLabel*>())
      if (label->text() == "Your full name") return label->font().pointSizeF();
    return -1.0;
  };
  ASSERT_GT(labelSize(normal.get()), 0);
  // A shrink amount of 2 makes the label's point size exactly 2 smaller than in the normal build.
  EXPECT_DOUBLE_EQ(labelSize(shrunk.get()), labelSize(normal.get()) - 2);
}

TEST(PageBinding, FocusGoesToTheFirstFieldOfThePage) {
  // A field is bound once per screen, so the controls sharing a field (an output, a check box
  // and edit fields of two kinds, all of field 4) come from screens set one below the other.
  const char* const screens[] = {
      R"(  - row: [{output: 4}, {text: 0}]
)",
      R"(  - row: [{check: 4, caption: "Yes"}]
)",
      R"(  - row: [{amount: 4}, {radio: 9, group: g}, {memo: 8}]
)",
      R"(  - row: [{text: 4, help: ["Explains it"]}]
)"};
  struct Case {
    int pageType;  // its FirstField is the Tag searched for
    const char* expected;
  };
  const Case cases[] = {{0, "edit_0"},
                        {1, "check_4"},
                        {13, "edit_4"},
                        {9, "radio_9"},
                        {2, "memo_8"},
                        {6, "editHelp_4"},
                        {11, nullptr} /* Tag 13: none */,
                        {99, nullptr} /* -1 */};
  auto panel = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(panel.get());
  // Each built panel is released to the layout, which parents it to the outer panel.
  for (const char* items : screens) layout->addWidget(BuildPanel(ScreenText(0, items)).release());
  panel->show();
  // The window is made active so that giving focus shows up in QApplication::focusWidget.
  QApplication::setActiveWindow(panel.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
  // All screens bind field 4, yet the control found differs by page type: it follows the tag
  // FirstField returns. Page type 11 yields a tag that no control has, and page type 99 yields -1,
  // so no search is made and Focus returns false.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageType);
    const int tag = FirstField(c.pageType);
    QWidget* found = tag < 0 ? nullptr : FindFocusControl(panel.get(), tag);
    EXPECT_EQ(found ? found->objectName().toStdString() : "none", c.expected ? c.expected : "none");
    EXPECT_EQ(Focus(panel.get(), tag), c.expected != nullptr);
    if (c.expected) {
      EXPECT_EQ(QApplication::focusWidget(), found);
    }
  }
}

TEST(PageBinding, HelpButtonShowsAndHidesItsCallouts) {
  int dispatched = 0;
  // The loop runs once without a callout handler and once with one. The default handler shows both
  // callouts and hides them again. The own handler leaves the callouts hidden and is called once
  // per click, which gives 2 over the second pass.
  for (const bool ownHandler : {false, true}) {
    PageHooks hooks;
    if (ownHandler) hooks.CalloutDispatch = [&](QAbstractButton*) { ++dispatched; };
    auto panel =
        BuildPanel(ScreenText(0, "  - row: [{text: 9, help: [\"One\", \"Two\"]}]\n"), hooks);
    panel->show();
    auto* edit = Find<QLineEdit>(panel.get(), "editHelp_9");
    ASSERT_NE(edit, nullptr);
    // The help button is a child of the edit, and its callouts are named by field and help line:
    // callout_9_0 and callout_9_1.
    auto* button = edit->findChild<QAbstractButton*>();
    ASSERT_NE(button, nullptr);
    auto* one = Find<QLabel>(panel.get(), "callout_9_0");
    auto* two = Find<QLabel>(panel.get(), "callout_9_1");
    ASSERT_TRUE(one && two);
    EXPECT_FALSE(one->isVisible());
    button->click();
    EXPECT_EQ(one->isVisible(), !ownHandler);
    EXPECT_EQ(two->isVisible(), !ownHandler);
    button->click();
    EXPECT_FALSE(one->isVisible());
  }
  EXPECT_EQ(dispatched, 2);
}

}  // namespace
}  // namespace tessaly
