// The file commands of the main window: the save question before a case is replaced, Save of
// an untitled case, Save As and its extension, the recent-file list, refused and vanished
// files, New and Close.
#include "session/file_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <optional>

#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::WindowHome;
using testing::WriteBytes;

constexpr int kLastNameTag = 1010;  // Form 101 page 1, Debtor 1's last name

// Returns the first line edit on the page panel whose Tag property equals tag, or null when the
// page on screen has none.
QLineEdit* EditWithTag(TfrmMain& window, int tag) {
  for (auto* edit : window.pnlMainForm->findChildren<QLineEdit*>())
    if (edit->property("Tag").toInt() == tag) return edit;
  return nullptr;
}

// Types into the last-name field, as the user does: the case is then modified.
void TypeLastName(TfrmMain& window, const QString& name) {
  QLineEdit* edit = EditWithTag(window, kLastNameTag);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClicks(edit, name);
  // Typing must set Modified, because the save-question tests rely on a modified case.
  ASSERT_TRUE(window.session.Modified);
}

// The one UserPrompts instance: answers are queued in it before a command, and it records the
// title of each question or dialog asked.
UserPrompts& Prompts() {
  return UserPrompts::Instance();
}

// Saves the case under `file` through Save As.
void SaveAs(TfrmMain& window, const std::filesystem::path& file) {
  // The path is queued before the command, which takes it as the Save As dialog's answer.
  Prompts().queuedPaths.push_back(QString::fromStdString(file.string()));
  testing::RunCommand(window, "mnuSaveAs");
}

TEST(FileCommands, SaveQuestionBeforeNewOpenAndReopen) {
  struct Case {
    const char* what;
    const char* command;  // "new", "open", "reopen"
    QMessageBox::StandardButton answer;
    std::optional<QString> saveAsPath;  // the Save As dialog's answer after Yes
    bool savedFile;                     // the typed case was written
    bool replaced;                      // the command went on
  };
  // For saveAsPath, none means no path is queued, an empty string cancels the Save As dialog, and
  // anything else saves as typed.tsy in the home folder. Open with Cancel stops before its file
  // dialog.
  const Case cases[] = {
      {"New, Yes: Save As, then a new case", "new", QMessageBox::Yes, "typed.tsy", true, true},
      {"New, Yes but Save As cancelled: nothing lost", "new", QMessageBox::Yes, "", false, false},
      {"New, No: a new case without saving", "new", QMessageBox::No, std::nullopt, false, true},
      {"New, Cancel: the case stays", "new", QMessageBox::Cancel, std::nullopt, false, false},
      {"Open, Cancel: no dialog, the case stays", "open", QMessageBox::Cancel, std::nullopt, false,
       false},
      {"Open, No: the other case", "open", QMessageBox::No, std::nullopt, false, true},
      {"Reopen, Yes: saved, then the listed case", "reopen", QMessageBox::Yes, "typed.tsy", true,
       true},
      {"Reopen, Cancel: the case stays", "reopen", QMessageBox::Cancel, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowHome home;
    ErrorRecorder rec;
    TfrmMain window(WindowHome::Options());
    window.show();
    // Another saved case, listed as recent, for Open and reopen.
    const auto other = home.Home() / "Other.tsy";
    TypeLastName(window, "Other");
    SaveAs(window, other);
    ASSERT_TRUE(std::filesystem::exists(other));
    testing::RunCommand(window, "mnuNew");
    Prompts().ClearQueues();

    TypeLastName(window, "Typed");
    Prompts().queuedButtons.push_back(c.answer);
    if (c.saveAsPath)
      Prompts().queuedPaths.push_back(
          c.saveAsPath->isEmpty() ? QString()
                                  : QString::fromStdString((home.Home() / "typed.tsy").string()));
    if (std::string(c.command) == "new") {
      testing::RunCommand(window, "mnuNew");
    } else if (std::string(c.command) == "open") {
      // Queued after any Save As answer, since the save comes before the file dialog opens.
      Prompts().queuedPaths.push_back(QString::fromStdString(other.string()));
      testing::RunCommand(window, "mnuOpen");
    } else {
      // HX0 is the first recent-file item, Other.tsy.
      window.MenuItem("HX0")->trigger();
    }
    // In every case the first question asked is the save question.
    EXPECT_EQ(Prompts().askedTitles.front(), "Do You Want To Save Your Changes");
    EXPECT_EQ(std::filesystem::exists(home.Home() / "typed.tsy"), c.savedFile);
    const std::string lastName = window.session.store->Get(0, 0, 10);
    // When the command stopped, the typed name stays in the store and on screen and the case stays
    // modified. Otherwise New leaves the name empty, Open and reopen load Other, and page 0 shows
    // what the store holds.
    if (!c.replaced) {
      EXPECT_EQ(lastName, "Typed");
      EXPECT_TRUE(window.session.Modified);
      EXPECT_EQ(EditWithTag(window, kLastNameTag)->text(), "Typed");
    } else {
      EXPECT_EQ(lastName, std::string(c.command) == "new" ? "" : "Other");
      EXPECT_FALSE(window.session.Modified);
      EXPECT_EQ(window.session.CurType, 0);
      EXPECT_EQ(EditWithTag(window, kLastNameTag)->text().toStdString(), lastName);
    }
    // The streamed front() is evaluated only when the check fails, that is, only when the recorder
    // holds a code.
    EXPECT_TRUE(rec.empty()) << rec.codes().front();
  }
}

TEST(FileCommands, SaveOfAnUntitledCaseGoesThroughSaveAs) {
  struct Case {
    const char* what;
    QString chosen;  // relative to the home folder; "" = cancelled
    std::vector<int> codes;
    const char* written;  // the file that must exist afterwards, "" = none
    bool modified;
  };
  // -1 stands for any error code, so only that some error was reported is checked. Smith.txt shows
  // that another extension is replaced by .tsy after error 1101; Jones shows that a missing
  // extension is added.
  const Case cases[] = {
      {"cancelled: nothing written, still modified", "", {}, "", true},
      {"another extension: 1101 and the .tsy name", "Smith.txt", {1101}, "Smith.tsy", false},
      {"no extension: .tsy added", "Jones", {}, "Jones.tsy", false},
      {"a folder that does not exist: reported, still modified", "missing/Doe.tsy", {-1}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowHome home;
    TfrmMain window(WindowHome::Options());
    window.show();
    ErrorRecorder rec;
    // The title starts with the file name part, Untitled.tsy for a new case.
    EXPECT_EQ(window.windowTitle().left(12), "Untitled.tsy");
    TypeLastName(window, "Smith");
    Prompts().queuedPaths.push_back(
        c.chosen.isEmpty()
            ? QString()
            : QString::fromStdString((home.Home() / c.chosen.toStdString()).string()));
    testing::RunCommand(window, "mnuSave");
    // Save of an untitled case asks through the Save As dialog and nothing else.
    ASSERT_EQ(Prompts().askedTitles.size(), 1u);
    EXPECT_EQ(Prompts().askedTitles[0], "File|Save As Dialog");
    if (c.codes == std::vector<int>{-1}) {
      EXPECT_FALSE(rec.empty());
    } else {
      EXPECT_EQ(rec.codes(), c.codes);
    }
    EXPECT_EQ(window.session.Modified, c.modified);
    EXPECT_FALSE(std::filesystem::exists(home.Home() / "Smith.txt"));
    std::vector<std::string> files;
    // Collects the .tsy and .txt files in the home folder; a successful save must leave only the
    // one named in written.
    for (const auto& entry : std::filesystem::directory_iterator(home.Home()))
      if (entry.path().extension() == ".tsy" || entry.path().extension() == ".txt")
        files.push_back(entry.path().filename().string());
    if (*c.written) {
      EXPECT_EQ(files, std::vector<std::string>{c.written});
      EXPECT_EQ(FileNamePart(window.session.FileName), c.written);
      EXPECT_TRUE(window.windowTitle().startsWith(c.written));
      // Recent entries hold full paths, newest first.
      EXPECT_EQ(window.settings.RecentFiles.front(), (home.Home() / c.written).string());
    } else {
      EXPECT_TRUE(files.empty());
      EXPECT_TRUE(IsUntitled(window.session.FileName));
      EXPECT_TRUE(window.settings.RecentFiles.empty());
    }
  }
}

TEST(FileCommands, SaveAsDoesNotReplaceAnotherFileWithoutAsking) {
  // Smith.txt becomes Smith.tsy: the dialog asked about Smith.txt only.
  for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    WindowHome home;
    TfrmMain window(WindowHome::Options());
    window.show();
    ErrorRecorder rec;
    // An existing Smith.tsy, which Save As given Smith.txt would replace once the extension is
    // changed.
    WriteBytes(home.Home() / "Smith.tsy", "keep me");
    TypeLastName(window, "Smith");
    Prompts().queuedButtons.push_back(answer);
    SaveAs(window, home.Home() / "Smith.txt");
    EXPECT_EQ(rec.codes(), std::vector<int>{1101});
    // The first title is the Save As dialog, the second the replace question about Smith.tsy.
    ASSERT_EQ(Prompts().askedTitles.size(), 2u);
    EXPECT_TRUE(Prompts().askedTitles[1].startsWith("Smith.tsy already exists"));
    // No keeps the old file and leaves the case modified; Yes replaces it.
    EXPECT_EQ(ReadBytes(home.Home() / "Smith.tsy") == "keep me", answer == QMessageBox::No);
    EXPECT_EQ(window.session.Modified, answer == QMessageBox::No);
  }
}

TEST(FileCommands, RecentListKeepsNineNewestFirstAndShowsFive) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  // With no recent files the HX_Line item is hidden.
  EXPECT_FALSE(window.MenuItem("HX_Line")->isVisible());
  std::vector<std::string> saved;
  // Ten Save As calls; the list keeps nine, so the first file, saved[0], falls off.
  for (int i = 0; i < 10; ++i) {
    saved.push_back((home.Home() / ("Case" + std::to_string(i) + ".tsy")).string());
    TypeLastName(window, QString("Case%1").arg(i));
    SaveAs(window, saved.back());
  }
  auto& recent = window.settings.RecentFiles;
  ASSERT_EQ(recent.size(), 9u);
  EXPECT_EQ(recent.front(), saved[9]);
  EXPECT_EQ(recent.back(), saved[1]);

  // Reopening the third entry moves it to the top without listing it twice.
  const std::string third = recent[2];
  window.MenuItem("HX2")->trigger();
  EXPECT_EQ(window.session.FileName, third);
  ASSERT_EQ(recent.size(), 9u);
  EXPECT_EQ(recent.front(), third);
  EXPECT_EQ(std::count(recent.begin(), recent.end(), third), 1);
  EXPECT_EQ(recent[1], saved[9]);
  EXPECT_TRUE(window.MenuItem("HX_Line")->isVisible());
  // Only five entries get menu items, HX0 to HX4, each ending in its file name; MenuItem returns
  // null for HX5.
  for (int i = 0; i < 5; ++i) {
    QAction* item = window.MenuItem(QString("HX%1").arg(i));
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->text().endsWith(QString::fromStdString(FileNamePart(recent[i]))));
  }
  EXPECT_EQ(window.MenuItem("HX5"), nullptr);
  EXPECT_TRUE(rec.empty());
}

TEST(FileCommands, RefusedFileNeverBecomesTheCurrentFile) {
  struct Case {
    const char* what;
    bool reopen;
    std::vector<int> codes;
    bool untitledAfter;  // Open: a new untitled case; reopen: the case as it was
  };
  const Case cases[] = {
      {"Open gives a new untitled case", false, {3301}, true},
      {"reopen keeps the case", true, {3301, 1154}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowHome home;
    TfrmMain window(WindowHome::Options());
    window.show();
    const auto good = home.Home() / "Good.tsy";
    TypeLastName(window, "Good");
    SaveAs(window, good);
    const auto bad = home.Home() / "Bad.tsy";
    // A file that exists but holds no client data, so it is refused.
    WriteBytes(bad, "this is no client file\r\n");
    ErrorRecorder rec;
    if (c.reopen) {
      // Puts the refused file at the top of the recent list and rebuilds the menu, so HX0 names
      // it.
      window.settings.RecentFiles.insert(window.settings.RecentFiles.begin(), bad.string());
      window.RefreshRecentFiles();
      window.MenuItem("HX0")->trigger();
    } else {
      Prompts().queuedPaths.push_back(QString::fromStdString(bad.string()));
      testing::RunCommand(window, "mnuOpen");
    }
    ASSERT_FALSE(rec.empty());
    // Only the last reported code is compared: 3301 for Open, and 1154 after 3301 for reopen.
    EXPECT_EQ(rec.codes().back(), c.codes.back());
    EXPECT_NE(window.session.FileName, bad.string());
    EXPECT_EQ(IsUntitled(window.session.FileName), c.untitledAfter);
    EXPECT_EQ(window.session.store->Get(0, 0, 10), c.untitledAfter ? "" : "Good");
    // Saving now never writes over the refused file.
    Prompts().queuedPaths.push_back(QString());
    testing::RunCommand(window, "mnuSave");
    // The refused file must still hold exactly what was written.
    EXPECT_EQ(ReadBytes(bad), "this is no client file\r\n");
  }
}

TEST(FileCommands, ReopenOfAVanishedFileKeepsTheCaseAndOffersToDropTheEntry) {
  for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    WindowHome home;
    TfrmMain window(WindowHome::Options());
    window.show();
    ErrorRecorder rec;
    const auto gone = home.Home() / "Gone.tsy";
    // Gone.tsy is listed but never created.
    window.settings.RecentFiles = {gone.string()};
    window.RefreshRecentFiles();
    TypeLastName(window, "Kept");
    // No answers the save question for the modified case; the second answer decides whether the
    // missing entry is dropped.
    Prompts().queuedButtons = {QMessageBox::No, answer};  // the save question, then the entry
    window.MenuItem("HX0")->trigger();
    ASSERT_EQ(Prompts().askedTitles.size(), 2u);
    EXPECT_TRUE(Prompts().askedTitles[1].contains("no longer exists"));
    EXPECT_EQ(window.session.store->Get(0, 0, 10), "Kept");
    EXPECT_TRUE(window.session.Modified);
    // Yes empties the list and hides HX0; No keeps both.
    EXPECT_EQ(window.settings.RecentFiles.empty(), answer == QMessageBox::Yes);
    EXPECT_EQ(window.MenuItem("HX0")->isVisible(), answer == QMessageBox::No);
    EXPECT_TRUE(rec.empty());
  }
}

TEST(FileCommands, NewGivesAnUntitledCaseAndCloseHidesThePage) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  TypeLastName(window, "Named");
  SaveAs(window, home.Home() / "Named.tsy");
  EXPECT_TRUE(window.windowTitle().startsWith("Named.tsy"));
  window.MenuItem("mnuNew")->trigger();
  EXPECT_TRUE(window.windowTitle().startsWith("Untitled.tsy"));
  EXPECT_TRUE(IsUntitled(window.session.FileName));
  EXPECT_EQ(window.session.CurType, 0);
  // A new case starts with one page of type 90 counted.
  EXPECT_EQ(window.session.store->PgCt(90), 1);
  // Save of the new case asks for a name.
  Prompts().ClearQueues();
  // Even unmodified, a new untitled case asks for a name on Save; the empty path cancels it.
  Prompts().queuedPaths.push_back(QString());
  testing::RunCommand(window, "mnuSave");
  EXPECT_EQ(Prompts().askedTitles.size(), 1u);

  // Close hides the page panel and clears Modified.
  window.MenuItem("mnuClose")->trigger();
  EXPECT_FALSE(window.pnlMainForm->isVisible());
  EXPECT_FALSE(window.session.Modified);
  // Close with the save question cancelled keeps the page on screen.
  window.DisplayPage(0);
  window.pnlMainForm->setVisible(true);
  TypeLastName(window, "Unsaved");
  Prompts().queuedButtons.push_back(QMessageBox::Cancel);
  testing::RunCommand(window, "mnuClose");
  EXPECT_TRUE(window.pnlMainForm->isVisible());
  EXPECT_EQ(window.session.store->Get(0, 0, 10), "Unsaved");
  EXPECT_TRUE(rec.empty());
}

}  // namespace
}  // namespace tessaly
