// Editing a page: leaving a field reformats, stores and recalculates it; digit boxes move on
// after a digit; overrides keep a typed value through every calculation until cancelled;
// Insert Today, Copy and Paste; entering a field scrolls it into view.
#include "screens/field_editing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <iostream>

#include "calc/conversions.h"
#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "screens/field_display.h"
#include "screens/screen_model.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::WindowHome;
using testing::WriteBytes;

// Schedule E/F, priority claims: field 41 = 39 - 40 unless overridden. The other fields are
// ones the calculation leaves alone.
constexpr char kEditingScreen[] = R"(format: 2
page: 31
form: "106EF"
title: "Editing"
header: none
items:
  - row: [{text: 180, width: 2.0}, {text: 181, width: 2.0}]
  - row: [{text: 26, chars: 1}, {text: 27, chars: 1}, {text: 28, chars: 1}]
  - row: [{amount: 39, width: 1.4}, {amount: 40, width: 1.4},
          {amount: 41, style: EditOverrideable, width: 1.4}]
  - row: [{percent: 182, width: 1.0}, {whole: 183, width: 1.0}, {check: 184, caption: "Box"}]
  - row: [{memo: 185, lines: 2, width: 3.0}]
)";

// A window whose screen folder holds pages 1 and 2 of the petition, the editing screen above as
// page type 31 and, when installed, the real Schedule D pages with their block files.
struct EditingWindow {
  EditingWindow() {
    const auto psf = home.Home() / "PSF";
    std::filesystem::create_directories(psf);
    for (int type : {0, 1, 28, 29}) {
      const auto installed = WindowHome::Data() / "PSF" / ScreenFileName(type);
      if (std::filesystem::exists(installed))
        std::filesystem::copy_file(installed, psf / ScreenFileName(type));
    }
    // The Schedule D pages place the shared creditor block.
    std::error_code ec;
    std::filesystem::copy(WindowHome::Data() / "PSF" / "blocks", psf / "blocks", ec);
    WriteBytes(psf / ScreenFileName(31), kEditingScreen);
    window.settings.PSFDir = psf.string();
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget* Control(int tag) const { return FindFocusControl(window.pnlMainForm, tag); }
  QLineEdit* Edit(int tag) const { return qobject_cast<QLineEdit*>(Control(tag)); }
  const std::string& Stored(int field) const {
    return window.session.store->Get(window.session.CurType, window.session.CurPage, field);
  }
  // Types into a field, replacing its text, and leaves it with Tab.
  void Enter(int tag, const QString& text) {
    QLineEdit* edit = Edit(tag);
    ASSERT_NE(edit, nullptr) << tag;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }

  WindowHome home;
  TfrmMain window{WindowHome::Options()};
};

TEST(FieldEditing, LeavingAFieldReformatsStoresAndRecalculates) {
  struct Case {
    int tag;
    QString typed;
    QString shown;
    std::string stored;
  };
  const Case cases[] = {
      {3182, "12.5", "12.50", "12.5"},   // percentage: "12.50%" while left, then the display
      {4183, "1234", "1,234", "1,234"},  // whole amount
      {4183, "  77", "77", "77"},        // leading blanks go
      {1180, "Main St.", "Main St.", "Main St."},
  };
  EditingWindow w;
  ErrorRecorder rec;
  w.window.DisplayPage(3100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    w.Enter(c.tag, c.typed);
    EXPECT_EQ(w.Edit(c.tag)->text(), c.shown);
    EXPECT_EQ(w.Stored(c.tag % 1000), c.stored);
  }
  // The quick calculation runs on leaving a field.
  w.Enter(2039, "100");
  w.Enter(2040, "30");
  EXPECT_DOUBLE_EQ(Str2Float_0(w.Stored(41)), 70.0);
  EXPECT_EQ(StoredText(kEditAmount, w.Edit(2041)->text().toStdString()), w.Stored(41));
  EXPECT_TRUE(w.window.session.Modified);
  EXPECT_TRUE(rec.empty());
}

TEST(FieldEditing, TheFieldBeingEditedStaysWithItsOwnPage) {
  // Page 1's field 10 is Debtor 1's last name; page 2's field 10 an EIN digit.
  EditingWindow w;
  ErrorRecorder rec;
  w.window.DisplayPage(0);
  QLineEdit* name = w.Edit(1010);
  ASSERT_NE(name, nullptr);
  name->setFocus();
  QTest::keyClicks(name, "Typed");
  for (const char* command : {"next", "tree"}) {
    SCOPED_TRACE(command);
    if (std::string(command) == "next") {
      testing::RunCommand(w.window, "mnuNext");
    } else {
      if (!w.window.ScreenExists(29)) continue;
      w.window.DisplayPage(0);
      w.Edit(1010)->setFocus();
      QTest::keyClicks(w.Edit(1010), "More");
      // Schedule D's continuation pages in "9. All Forms" (the first one is added).
      QTreeWidgetItem* pages = w.window.TreeItem("tvwAllSchedD_Choose");
      ASSERT_NE(pages, nullptr);
      emit w.window.TreeView1->itemClicked(pages, 0);
    }
    EXPECT_EQ(w.window.session.store->Get(0, 0, 10),
              std::string(command) == "next" ? "Typed" : "TypedMore");
    EXPECT_EQ(w.window.session.store->Get(1, 0, 10), "");
    EXPECT_EQ(w.window.session.store->Get(29, 1, 10), "");
  }
  EXPECT_TRUE(rec.empty());
}

TEST(FieldEditing, DigitBoxesMoveOnAfterADigitOnly) {
  struct Case {
    int pageType;
    int field;
    const char* key;
    bool moves;
    const char* shows;  // a digit box of a screen (digit:) refuses what is no digit
  };
  const Case cases[] = {
      {31, 26, "7", true, "7"}, {31, 26, "x", false, "x"}, {31, 180, "7", false, "7"},
      {28, 33, "4", true, "4"}, {28, 33, "a", false, ""},  {28, 36, "9", true, "9"},
  };
  EditingWindow w;
  ErrorRecorder rec;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pageType) + "/" + std::to_string(c.field) + " " + c.key);
    if (!w.window.ScreenExists(c.pageType)) {
      std::cout << "page type " << c.pageType << " has no screen yet: case skipped\n";
      continue;
    }
    w.window.DisplayPage(c.pageType * 100);
    QLineEdit* box = w.Edit(kEditText * 1000 + c.field);
    ASSERT_NE(box, nullptr);
    box->clear();
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, c.key);
    EXPECT_EQ(box->text(), c.shows);
    EXPECT_EQ(QApplication::focusWidget() != box, c.moves);
    if (c.moves) {
      // The next box has the focus and the box left is stored.
      if (IsDigitBox(c.pageType, c.field + 1)) {
        EXPECT_EQ(QApplication::focusWidget()->property("Tag").toInt() % 1000, c.field + 1);
      }
      EXPECT_EQ(w.Stored(c.field), c.key);
    }
  }
  EXPECT_TRUE(rec.empty());
}

TEST(FieldEditing, OverrideKeepsTheTypedValueUntilCancelled) {
  EditingWindow w;
  ErrorRecorder rec;
  TfrmMain& window = w.window;
  window.DisplayPage(3100);
  w.Enter(2039, "100");
  w.Enter(2040, "30");
  window.session.Modified = false;
  auto visible = [&](const char* name) { return window.Button(name)->isVisible(); };

  QLineEdit* total = w.Edit(2041);
  ASSERT_TRUE(total->isReadOnly());
  total->setFocus();
  EXPECT_TRUE(visible("cbtnOverride") && visible("cbtnSmlOverride"));
  EXPECT_FALSE(visible("cbtnCancelOverride") || visible("cbtnSmlCancelOverride"));
  EXPECT_TRUE(window.MenuItem("mnuOverride")->isVisible());
  EXPECT_FALSE(window.MenuItem("mnuCancelOverride")->isVisible());

  // Double click: editable, red, modified; the value typed survives every calculation.
  QTest::mouseDClick(total, Qt::LeftButton);
  total = w.Edit(2041);
  EXPECT_FALSE(total->isReadOnly());
  EXPECT_EQ(total->property("styleName").toString(), "EditOverridden");
  EXPECT_TRUE(window.session.store->OvRide(31, 0, 41));
  EXPECT_TRUE(window.session.Modified);
  EXPECT_FALSE(visible("cbtnOverride"));
  EXPECT_TRUE(visible("cbtnCancelOverride") && visible("cbtnSmlCancelOverride"));
  w.Enter(2041, "55");
  w.Enter(2039, "200");
  EXPECT_DOUBLE_EQ(Str2Float_0(w.Stored(41)), 55.0);
  testing::RunCommand(window, "mnuRefresh");
  EXPECT_DOUBLE_EQ(Str2Float_0(w.Stored(41)), 55.0);
  EXPECT_DOUBLE_EQ(Str2Float_0(w.Edit(2041)->text().toStdString()), 55.0);

  // Cancel Override: computed, read-only and black again, and the calculation takes over.
  w.Edit(2041)->setFocus();
  window.Button("cbtnSmlCancelOverride")->click();
  total = w.Edit(2041);
  EXPECT_TRUE(total->isReadOnly());
  EXPECT_EQ(total->property("styleName").toString(), "EditOverrideable");
  EXPECT_FALSE(window.session.store->OvRide(31, 0, 41));
  EXPECT_DOUBLE_EQ(Str2Float_0(w.Stored(41)), 170.0);
  EXPECT_TRUE(visible("cbtnOverride"));

  // A field that cannot be overridden offers neither item, and the command does nothing.
  for (int tag : {1180, 185}) {
    window.session.Modified = false;
    w.Control(tag)->setFocus();
    EXPECT_FALSE(visible("cbtnOverride") || visible("cbtnCancelOverride"));
    window.MenuItem("mnuOverride")->trigger();
    EXPECT_FALSE(window.session.store->OvRide(31, 0, tag % 1000));
    EXPECT_FALSE(window.session.Modified);
  }
  EXPECT_TRUE(rec.empty());
}

TEST(FieldEditing, InsertTodayWritesMonthDayYearIntoEditFieldsOnly) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // day.month.year
  EditingWindow w;
  ErrorRecorder rec;
  w.window.DisplayPage(3100);
  const QDate today = QDate::currentDate();
  const QString date = QString::fromStdString(DateText(today.year(), today.month(), today.day()));
  struct Case {
    int tag;
    bool written;
  };
  for (const Case& c : {Case{1180, true}, Case{184, false}, Case{185, false}, Case{2041, false}}) {
    SCOPED_TRACE(c.tag);
    w.window.session.Modified = false;
    QWidget* control = w.Control(c.tag);
    control->setFocus();
    const QString before =
        qobject_cast<QLineEdit*>(control) ? qobject_cast<QLineEdit*>(control)->text() : QString();
    w.window.MenuItem("mnuInsertToday")->trigger();
    EXPECT_EQ(w.window.session.Modified, c.written);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      EXPECT_EQ(edit->text(), c.written ? date : before);
    }
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      EXPECT_FALSE(box->isChecked());
    }
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(w.Stored(180), date.toStdString());
  QLocale::setDefault(previous);
  EXPECT_TRUE(rec.empty());
}

TEST(FieldEditing, CopyTakesTheWholeTextAndPasteReplacesIt) {
  EditingWindow w;
  ErrorRecorder rec;
  w.window.DisplayPage(3100);
  QClipboard* clipboard = QGuiApplication::clipboard();
  ASSERT_NE(clipboard, nullptr);
  w.Enter(1180, "Alpha Beta");
  w.Enter(1181, "Old text");
  w.window.session.Modified = false;

  QLineEdit* source = w.Edit(1180);
  source->setFocus();
  source->setSelection(0, 3);  // a part selected: Copy still takes the whole field
  w.window.MenuItem("popCopy")->trigger();
  EXPECT_EQ(clipboard->text(), "Alpha Beta");

  QLineEdit* target = w.Edit(1181);
  target->setFocus();
  target->setCursorPosition(3);
  w.window.MenuItem("popPaste")->trigger();
  EXPECT_EQ(target->text(), "Alpha Beta");
  EXPECT_TRUE(w.window.session.Modified);
  EXPECT_EQ(w.Stored(181), "Old text");  // stored when the field is left
  QTest::keyClick(target, Qt::Key_Tab);
  EXPECT_EQ(w.Stored(181), "Alpha Beta");

  // Nothing is pasted into a computed field.
  w.Edit(2041)->setFocus();
  const QString computed = w.Edit(2041)->text();
  w.window.MenuItem("popPaste")->trigger();
  EXPECT_EQ(w.Edit(2041)->text(), computed);
  EXPECT_TRUE(rec.empty());
}

TEST(FieldEditing, EnteringAFieldOutOfViewScrollsItToTheMiddle) {
  EditingWindow w;
  ErrorRecorder rec;
  w.window.DisplayPage(0);
  QApplication::processEvents();
  QScrollBar* bar = w.window.VertScrollBox1->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  QWidget* content = w.window.VertScrollBox1->widget();
  const int visible = w.window.VertScrollBox1->viewport()->height();
  const auto edits = w.window.pnlMainForm->findChildren<QLineEdit*>();
  QLineEdit* last = edits.back();
  for (QLineEdit* e : edits)
    if (e->mapTo(content, QPoint()).y() > last->mapTo(content, QPoint()).y()) last = e;
  bar->setValue(0);
  last->setFocus();
  const int top = last->mapTo(content, QPoint()).y();
  EXPECT_EQ(bar->value(), std::min(bar->maximum(), top - visible / 2));
  EXPECT_GE(top, bar->value());
  EXPECT_LE(top + last->height(), bar->value() + visible);
  // A field already in view does not move the page.
  const int before = bar->value();
  for (QLineEdit* e : edits) {
    const int y = e->mapTo(content, QPoint()).y();
    if (e != last && y > before && y + e->height() < before + visible) {
      e->setFocus();
      break;
    }
  }
  EXPECT_EQ(bar->value(), before);
  EXPECT_TRUE(rec.empty());
}

}  // namespace
}  // namespace tessaly
