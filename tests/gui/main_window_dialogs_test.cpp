// The main window's dialogs: the zoom dialog, the error dialog behind ShowError once the GUI's
// services are installed, and the screenshot mode.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "entry/gui_startup.h"
#include "entry/help/error_dialog.h"
#include "entry/options/zoom_dialog.h"
#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::WindowHome;
using testing::WriteBytes;

// Answers the next modal dialog of type T with `answer` once it shows.
template <typename T>
void AnswerNextDialog(std::function<void(T*)> answer) {
  // Forwards to the shared watcher with its default wait, so a dialog that never shows fails the
  // test after that wait instead of hanging it. The answer has to close the dialog itself, because
  // the watcher stops after running it once.
  testing::AnswerNextModal<T>(answer);
}

TEST(ZoomDialog, OkScalesThePageAndCancelChangesNothing) {
  struct Case {
    double slider;
    bool ok;
    QString shown;
    double zoom;
  };
  // Each row gives the slider value, OK or Cancel, the label text expected and the zoom expected.
  // The zoom column is read only on OK rows; a Cancel row such as 0.75 is compared against the
  // factor the previous row left, which is 1.5.
  const Case cases[] = {{1.5, true, "150%", 1.5},
                        {0.75, false, "75%", 1.0},
                        {0.8, true, "80%", 0.8},
                        {1.0, true, "100%", 1.0}};
  WindowHome home;
  ErrorRecorder rec;
  TfrmMain window(WindowHome::Options());
  window.show();
  // The base width is taken before this test changes the zoom. Each later width is expected to be
  // that base times the current factor, rounded to nearest: a base of 100 at 1.5 gives 150.
  auto* edit = window.pnlMainForm->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  const QString editName = edit->objectName();
  const int baseWidth = edit->minimumWidth();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    QString shown;
    // The watcher is set up before the trigger because the dialog runs modally and the trigger
    // does not return until it closes. The watcher's timer fires inside that nested event loop.
    AnswerNextDialog<TfrmWindowScale>([&](TfrmWindowScale* dialog) {
      dialog->SetValue(c.slider);
      shown = dialog->lblValue->text();
      (c.ok ? dialog->cbtnOk : dialog->cbtnCancel)->click();
    });
    // Kept so that a Cancel row can check that the factor did not change.
    const double before = window.ZoomFactor;
    window.MenuItem("mnuZoom")->trigger();
    EXPECT_EQ(shown, c.shown);
    EXPECT_DOUBLE_EQ(window.ZoomFactor, c.ok ? c.zoom : before);
    // The page's controls take the zoom, on this page and the next ones shown.
    auto* scaled = window.pnlMainForm->findChild<QLineEdit*>(editName);
    EXPECT_EQ(scaled->minimumWidth(), static_cast<int>(baseWidth * window.ZoomFactor + 0.5));
    // Refresh rebuilds the page, so this checks that newly built controls take the factor too.
    testing::RunCommand(window, "mnuRefresh");
    scaled = window.pnlMainForm->findChild<QLineEdit*>(editName);
    EXPECT_EQ(scaled->minimumWidth(), static_cast<int>(baseWidth * window.ZoomFactor + 0.5));
  }
  EXPECT_TRUE(rec.empty());
}

TEST(GuiStartup, ShowErrorOpensTheErrorDialog) {
  WindowHome home;
  // With the GUI's services installed, ShowError opens the dialog instead of only recording the
  // error.
  InstallGuiServices(ResolveAppFolders());
  struct Case {
    int code;
    const char* caption;
  };
  // Code 3003 is the one row whose dialog carries a different caption.
  for (const Case c :
       {Case{1134, "Error Dialog"}, Case{3003, "Help On This Item"}, Case{3800, "Error Dialog"}}) {
    SCOPED_TRACE(c.code);
    int seen = 0;
    QString caption;
    AnswerNextDialog<TfrmErrorDlg>([&](TfrmErrorDlg* dialog) {
      seen = dialog->TheErrNo;
      caption = dialog->windowTitle();
      dialog->cbtnOk->click();
    });
    // Returns only after the watcher has clicked OK, so the values it captured can be compared on
    // the following lines.
    ShowError(c.code);
    EXPECT_EQ(seen, c.code);
    EXPECT_EQ(caption, c.caption);
  }
  // Start-up with an unreadable template case meets the dialog, and the window still opens.
  std::filesystem::create_directories(home.Home() / "TSY");
  WriteBytes(home.Home() / "TSY" / "default.tsy", "not a client file\r\n");
  std::vector<int> shown;
  // A plain repeating timer is used instead of the one-shot watcher, because start-up may open
  // several error dialogs in turn. It answers each of them and records its number in order.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<TfrmErrorDlg*>(QApplication::activeModalWidget())) {
      shown.push_back(dialog->TheErrNo);
      dialog->cbtnOk->click();
    }
  });
  answerer.start(5);
  {
    // The block destroys the window before the answering timer stops, so any dialog shown while
    // the window closes is still answered.
    TfrmMain window(WindowHome::Options());
    window.show();
    // The window still opens, on page type 0, after the template case fails to load.
    EXPECT_EQ(window.session.CurType, 0);
  }
  answerer.stop();
  SetErrorReporter({});
  // The template failure is reported as 3301 first, then 1134.
  EXPECT_EQ(shown, (std::vector<int>{3301, 1134}));
}

TEST(Screenshot, ArgumentsAreReadOrRefused) {
  struct Case {
    QStringList args;
    bool ok;
    std::optional<int> page;
    QSize size;
  };
  // The first row shows that the size falls back to 1400 by 900 when no size is given. The refused
  // rows cover a size that is not width-by-height, a negative page, a missing file name, no
  // screenshot option at all, and an unknown option.
  const Case cases[] = {
      {{"--screenshot", "a.png"}, true, std::nullopt, QSize(1400, 900)},
      {{"--screenshot", "a.png", "--page", "300", "--size", "1280x800"},
       true,
       300,
       QSize(1280, 800)},
      {{"--screenshot", "a.png", "--size", "wide"}, false, std::nullopt, {}},
      {{"--screenshot", "a.png", "--page", "-1"}, false, std::nullopt, {}},
      {{"--screenshot"}, false, std::nullopt, {}},
      {{"--page", "100"}, false, std::nullopt, {}},
      {{"--screenshot", "a.png", "--colour", "red"}, false, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QString error;
    const auto request = ParseScreenshotArgs(c.args, error);
    // On refusal, the error text is printed so a failing row shows why it was refused.
    ASSERT_EQ(request.has_value(), c.ok) << error.toStdString();
    if (!request) {
      EXPECT_FALSE(error.isEmpty());
      continue;
    }
    EXPECT_EQ(request->file, "a.png");
    EXPECT_EQ(request->pageTag, c.page);
    EXPECT_EQ(request->size, c.size);
  }
}

TEST(CommandLine, TheFirstArgumentThatIsNoOptionNamesTheCaseToOpen) {
  struct Case {
    QStringList args;
    std::optional<std::filesystem::path> file;
  };
  // Options are skipped when picking the case file. A file URL is turned into a local path with
  // its escapes decoded, so %20 becomes a space.
  const Case cases[] = {
      {{}, std::nullopt},
      {{"/cases/smith.tsy"}, "/cases/smith.tsy"},
      {{"--reverse", "a b.tsy"}, "a b.tsy"},
      {{"file:///cases/a%20b.tsy"}, "/cases/a b.tsy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    EXPECT_EQ(CaseFileArgument(c.args), c.file);
  }
}

TEST(Screenshot, WritesThePngOfTheWholeWindow) {
  WindowHome home;
  ErrorRecorder rec;
  ScreenshotRequest request;
  request.file = QString::fromStdString((home.Home() / "shot.png").string());
  request.pageTag = 100;
  request.size = QSize(1200, 800);
  // Zero means success, and the written image takes exactly the requested size.
  ASSERT_EQ(TakeScreenshot(request), 0);
  const QImage image(request.file);
  EXPECT_EQ(image.size(), QSize(1200, 800));
}

}  // namespace
}  // namespace tessaly
