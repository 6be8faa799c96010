// The main window's start-up (settings file, data folders, template case), its layout by the
// screen's width, its shortcuts and closing with the save question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <map>
#include <set>

#include "case/page_catalogue.h"
#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "session/settings.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::WindowHome;
using testing::WriteBytes;

// Each case gets a fresh home folder and runs one start-up. The window is built, shown, checked
// and closed inside a block, so it is destroyed before the reported codes are compared and before
// the settings file is read back. The recorder is made before the window, so it sees what is
// reported during start-up, showing and closing.
TEST(MainWindowStartup, SettingsFileAndTemplateCases) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& home)> prepare;
    std::vector<int> codes;       // reported while the window starts and shows
    std::vector<QString> recent;  // the recent-file items shown
    bool templateSeeded;          // default.tsy is in the home's TSY folder afterwards
  };
  const Case cases[] = {
      {"a new machine: no settings file, no data folders", [](auto&) {}, {}, {}, true},
      {"settings file with empty folder lines and two recent files",
       [](const std::filesystem::path& home) {
         // Nine empty lines, then a line "soffice", then the count line "2" and two paths. The
         // menu shows only the file names, each numbered with an accelerator: "/cases/Smith.tsy"
         // becomes "&1 Smith.tsy". The file is written with a lower-case name, unlike the other
         // cases, and the expected recent items show that it is still read.
         WriteBytes(home / "tessaly.ini",
                    "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nsoffice\r\n2\r\n/cases/Smith.tsy\r\n"
                    "/cases/Jones.tsy\r\n");
       },
       {},
       {"&1 Smith.tsy", "&2 Jones.tsy"},
       true},
      {"a count line promising more recent files than follow",
       [](const std::filesystem::path& home) {
         // Ten empty lines, then a count of 7 with only one path after it. The test expects
         // exactly one recent item and no reported codes, so reading stops when the file ends.
         WriteBytes(home / "Tessaly.ini",
                    "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n7\r\n/a.tsy\r\n");
       },
       {},
       {"&1 a.tsy"},
       true},
      {"an unreadable template case",
       [](const std::filesystem::path& home) {
         // The TSY folder and a default.tsy that is not a client file are written before start-up.
         // The two listed codes are expected in that order, and the file still exists afterwards
         // because the test wrote it.
         std::filesystem::create_directories(home / "TSY");
         WriteBytes(home / "TSY" / "default.tsy", "not a client file\r\n");
       },
       {3301, 1134},
       {},
       true},
      {"a client folder that cannot be made",
       [](const std::filesystem::path& home) {
         // A plain file named blocker takes the place where a folder would have to go. The first
         // settings line names blocker/TSY as the client folder, so that folder cannot be created.
         // Code 1102 is expected, and no default.tsy appears in the home's own TSY folder.
         WriteBytes(home / "blocker", "a file where the folder would be");
         WriteBytes(home / "Tessaly.ini", (home / "blocker" / "TSY").string() + "\r\n");
       },
       {1102},
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowHome home;
    c.prepare(home.Home());
    ErrorRecorder rec;
    {
      TfrmMain window(WindowHome::Options());
      window.show();
      EXPECT_EQ(window.session.CurType, 0);
      EXPECT_EQ(window.session.CurPage, 0);
      EXPECT_FALSE(window.pnlMainForm->findChildren<QWidget*>().isEmpty());
      // This is an ASSERT because the next line dereferences the current item.
      ASSERT_NE(window.TreeView1->currentItem(), nullptr);
      EXPECT_EQ(window.TreeView1->currentItem()->data(0, kTreeNameRole).toString(),
                "tvwVoluntaryPetition");
      // The HX_Line item is visible only when at least one recent file is listed.
      EXPECT_EQ(window.MenuItem("HX_Line")->isVisible(), !c.recent.empty());
      // There are five recent-file slots, HX0 to HX4, and slot i is visible only when i is less
      // than the number of listed files. For the Smith/Jones case, HX0 and HX1 show the two texts
      // and HX2 to HX4 are hidden.
      for (int i = 0; i < 5; ++i) {
        QAction* item = window.MenuItem(QStringLiteral("HX%1").arg(i));
        const bool listed = i < static_cast<int>(c.recent.size());
        EXPECT_EQ(item->isVisible(), listed) << i;
        if (listed) {
          EXPECT_EQ(item->text(), c.recent[i]);
        }
      }
      EXPECT_EQ(std::filesystem::exists(home.Home() / "TSY" / "default.tsy"), c.templateSeeded);
      EXPECT_FALSE(window.session.Modified);
      window.close();
    }
    // The codes are compared as an ordered vector after the window is destroyed, so reports made
    // while closing are included.
    EXPECT_EQ(rec.codes(), c.codes);
    // Closing wrote the settings file; reading it back gives the same recent files.
    const AppFolders folders = ResolveAppFolders();
    // DefaultSettings gives the baseline that ReadINI fills. The ASSERT stops the case if closing
    // left no readable settings file, and that includes the case whose client folder could not be
    // made.
    Settings back = DefaultSettings(folders);
    ASSERT_TRUE(ReadINI(back, SettingsFilePath(folders)));
    // Only the counts are compared. The count-7 case reads back one file, the same as it showed.
    EXPECT_EQ(back.RecentFiles.size(), c.recent.size());
  }
}

TEST(MainWindowStartup, SettingsFoldersSteerTheScreenAndTemplateFolders) {
  WindowHome home;
  const auto clients = home.Home() / "Clients";
  // Line 8 names the screen folder without a trailing delimiter; screens are still found.
  WriteBytes(home.Home() / "Tessaly.ini", clients.string() + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n" +
                                              (WindowHome::Data() / "PSF").string() + "\r\n");
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  EXPECT_TRUE(rec.empty());
  EXPECT_EQ(window.settings.ClientDir, clients.string());
  EXPECT_TRUE(std::filesystem::exists(clients / "default.tsy"));
  EXPECT_FALSE(window.pnlMainForm->findChildren<QWidget*>().isEmpty());
}

// One window is reused for every width, so each ApplyScreenLayout call must replace the previous
// case's width, tree width and zoom. The height is always the screen height less 75; a 1000-pixel
// screen gives 925. Widths up to 1400 keep the screen width, except 1152, which gives 1100. A 1920
// screen gives 1435. Only 800 gives zoom 0.9.
TEST(MainWindowLayout, ScreenWidthDecidesWindowTreeAndZoom) {
  struct Case {
    int screenWidth;
    int windowWidth;
    int treeWidth;
    double zoom;
  };
  const Case cases[] = {
      // The table's tree widths below 180 pixels give the tree 180: it is never closed.
      {800, 800, 180, 0.9},   {1024, 1024, 180, 1.0}, {1152, 1100, 180, 1.0},
      {1280, 1280, 244, 1.0}, {1366, 1366, 330, 1.0}, {1400, 1400, 376, 1.0},
      {1920, 1435, 400, 1.0},
  };
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenWidth);
    window.ApplyScreenLayout(QSize(c.screenWidth, 1000));
    // Processing events lets the resize and the splitter sizes take effect before they are read.
    QApplication::processEvents();
    EXPECT_EQ(window.width(), c.windowWidth);
    EXPECT_EQ(window.height(), 1000 - 75);
    // value(0) gives 0 when the splitter has no panes, so a missing tree pane fails the check
    // instead of crashing.
    EXPECT_EQ(window.splitter->sizes().value(0), c.treeWidth);
    EXPECT_DOUBLE_EQ(window.ZoomFactor, c.zoom);
    // A narrow screen starts normally (not minimized) and without an error.
    EXPECT_FALSE(window.isMinimized());
  }
  EXPECT_TRUE(rec.empty());
}

// The window is never shown; the shortcuts are read straight from the actions.
TEST(MainWindowShortcuts, TableKeysAndNoKeyUsedTwice) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  const std::map<QString, QKeySequence> expected = {
      {"mnuNew", QKeySequence("Ctrl+N")},
      {"mnuOpen", QKeySequence("Ctrl+O")},
      {"mnuClose", QKeySequence("Ctrl+W")},
      {"mnuSave", QKeySequence("Ctrl+S")},
      {"mnuMakePDF", QKeySequence("Ctrl+P")},
      {"mnuSchedC_Add", QKeySequence("Ctrl+Alt+C")},
      {"mnuSchedD_Add", QKeySequence("Ctrl+Alt+D")},
      {"mnuPriority_Add", QKeySequence("Ctrl+Alt+E")},
      {"mnuNonPriority_Add", QKeySequence("Ctrl+Alt+F")},
      {"mnuSchedG_Add", QKeySequence("Ctrl+Alt+G")},
      {"mnuSchedH_Add", QKeySequence("Ctrl+Alt+H")},
      {"mnuOverride", QKeySequence("Ctrl+Alt+V")},
      {"mnuCancelOverride", QKeySequence("Ctrl+Alt+U")},
      {"mnuCopyCreditor", QKeySequence("Ctrl+Alt+B")},
      {"mnuPasteCreditor", QKeySequence("Ctrl+Alt+P")},
      {"mnuCutCreditor", QKeySequence("Ctrl+Alt+X")},
      {"mnuExemptProperty", QKeySequence("Ctrl+E")},
      {"mnuMastCredDB", QKeySequence("Ctrl+D")},
      {"mnuMinimize", QKeySequence("Ctrl+M")},
      {"mnuInsertToday", QKeySequence("Ctrl+T")},
      {"mnuTableOfContents", QKeySequence("F1")},
      // The two commands whose keys repeated others get free ones.
      {"mnuGetProperty", QKeySequence("Ctrl+Shift+G")},
      {"mnuShowExemptionWindow", QKeySequence("Ctrl+Alt+W")},
  };
  for (const auto& [name, keys] : expected) {
    QAction* item = window.MenuItem(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    EXPECT_EQ(item->shortcut(), keys) << name.toStdString();
  }
  std::map<QString, QString> owner;
  // Each shortcut's text is used as a key. emplace reports false when the key is already taken,
  // and it->second then names the first action that took it.
  for (QAction* action : window.ShortcutActions()) {
    const QString keys = action->shortcut().toString();
    const auto [it, fresh] = owner.emplace(keys, action->objectName());
    EXPECT_TRUE(fresh) << keys.toStdString() << " is used by " << it->second.toStdString()
                       << " and " << action->objectName().toStdString();
  }
  // owner counts distinct key texts, so it must cover at least the 23 expected entries.
  EXPECT_GE(owner.size(), expected.size());
}

TEST(MainWindowClose, SaveQuestionDecidesWhetherTheWindowCloses) {
  struct Case {
    const char* what;
    bool modified;
    std::optional<QMessageBox::StandardButton> answer;
    bool saveSucceeds;  // the case's file lies in a folder that exists
    bool closes;
    bool saved;
  };
  const Case cases[] = {
      {"nothing changed: no question", false, std::nullopt, true, true, false},
      {"Yes saves, then closes", true, QMessageBox::Yes, true, true, true},
      {"Yes with a save that fails keeps the window", true, QMessageBox::Yes, false, false, false},
      {"No closes without saving", true, QMessageBox::No, true, true, false},
      {"Cancel keeps the window", true, QMessageBox::Cancel, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowHome home;
    ErrorRecorder rec;
    TfrmMain window(WindowHome::Options());
    // home/TSY exists after start-up (the first test shows default.tsy seeded there), while "no
    // such folder" is never made, so saving there fails.
    const std::filesystem::path file =
        home.Home() / (c.saveSucceeds ? "TSY" : "no such folder") / "smith.tsy";
    window.session.FileName = file.string();
    window.show();
    // This is set after show, so it is the value in force when mnuExit runs.
    window.session.Modified = c.modified;
    // An answer is queued only when a question is expected. The checks that follow require exactly
    // one question to be asked and the queued answer to be used up.
    if (c.answer) UserPrompts::Instance().queuedButtons.push_back(*c.answer);
    testing::RunCommand(window, "mnuExit");
    EXPECT_EQ(window.isVisible(), !c.closes);
    EXPECT_EQ(std::filesystem::exists(file), c.saved);
    EXPECT_EQ(UserPrompts::Instance().askedTitles.size(), c.answer ? 1u : 0u);
    EXPECT_TRUE(UserPrompts::Instance().queuedButtons.empty());
    // The settings file appears only when the window really closed; Cancel and a failed save leave
    // none.
    EXPECT_EQ(std::filesystem::exists(home.Home() / "Tessaly.ini"), c.closes);
    // A failed save is reported (the file could not be written), and nothing else is.
    EXPECT_EQ(rec.codes(), c.saveSucceeds
                               ? std::vector<int>{}
                               : std::vector<int>{CodeNumber(ErrorCode::kClientFileNotSaved)});
  }
}

TEST(MainWindowClose, TypingIntoAFieldMarksTheCaseModified) {
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  ASSERT_FALSE(window.session.Modified);
  // The first line edit found on the starting page is used.
  auto* edit = window.pnlMainForm->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "Northern");
  EXPECT_TRUE(window.session.Modified);
  // Showing another page stores the field and keeps the mark.
  testing::RunCommand(window, "mnuNext");
  // mnuNext moves from page type 0 to page type 1.
  EXPECT_EQ(window.session.CurType, 1);
  EXPECT_TRUE(window.session.Modified);
}

}  // namespace
}  // namespace tessaly
