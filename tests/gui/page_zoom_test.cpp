// The page zoom: the sizes a page's controls take from the type (a label's width, the estimate
// box's width, a multi-line field's height) are scaled once by the zoom, on the page shown and
// on every page built while zoomed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <filesystem>

#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "screens/screen_model.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::WindowHome;
using testing::WriteBytes;

constexpr char kLabelText[] = "Explain the other reason here";

// Page 2 of the petition, reduced to the controls whose sizes are measured from the type.
const std::string kMeasuredScreen = std::string(R"(format: 2
page: 1
form: "101"
title: "Measured controls"
header: none
items:
  - row: [")") + kLabelText + R"(", {estimate: 5}]
  - row: [{memo: 6, lines: 4, width: 5.0}]
)";

struct Measured {
  int memoHeight;
  int labelWidth;
  int estimateWidth;
};

struct ZoomWindow {
  ZoomWindow() {
    const auto psf = home.Home() / "PSF";
    std::filesystem::create_directories(psf);
    std::filesystem::copy_file(WindowHome::Data() / "PSF" / ScreenFileName(0),
                               psf / ScreenFileName(0));
    WriteBytes(psf / ScreenFileName(1), kMeasuredScreen);
    window.settings.PSFDir = psf.string();
    window.show();
  }

  // The measured controls of page 2 as laid out on screen.
  Measured Sizes() const {
    QApplication::processEvents();
    QWidget* panel = window.pnlMainForm;
    auto* memo = panel->findChild<QPlainTextEdit*>("memo_6");
    auto* estimate = panel->findChild<QCheckBox*>("estimate_5");
    QLabel* label = nullptr;
    for (QLabel* l : panel->findChildren<QLabel*>())
      if (l->text() == QLatin1String(kLabelText)) label = l;
    EXPECT_NE(memo, nullptr);
    EXPECT_NE(estimate, nullptr);
    EXPECT_NE(label, nullptr);
    if (!memo || !estimate || !label) return {};
    return {memo->height(), label->minimumWidth(), estimate->minimumWidth()};
  }

  WindowHome home;
  TfrmMain window{WindowHome::Options()};
};

void ExpectScaled(const Measured& base, double zoom, const Measured& shown) {
  // The scaled sizes round to whole pixels.
  EXPECT_NEAR(shown.memoHeight, base.memoHeight * zoom, 2.0);
  EXPECT_NEAR(shown.labelWidth, base.labelWidth * zoom, 2.0);
  EXPECT_NEAR(shown.estimateWidth, base.estimateWidth * zoom, 2.0);
}

TEST(PageZoom, MeasuredSizesAreScaledOnceOnEveryPageShown) {
  ErrorRecorder rec;
  ZoomWindow w;
  ASSERT_DOUBLE_EQ(w.window.ZoomFactor, 1.0);
  w.window.DisplayPage(100);
  ASSERT_EQ(w.window.session.CurType, 1);
  const Measured base = w.Sizes();
  ASSERT_GT(base.memoHeight, 4 * QFontMetrics(QApplication::font()).lineSpacing());

  for (double zoom : {1.5, 0.8, 1.25, 1.0}) {
    SCOPED_TRACE(zoom);
    w.window.ZoomFactor = zoom;
    w.window.ApplyZoom();
    ExpectScaled(base, zoom, w.Sizes());
    // Page 2 built again under the zoom, by leaving it and coming back and by Refresh.
    testing::RunCommand(w.window, "mnuPrior");
    ASSERT_EQ(w.window.session.CurType, 0);
    testing::RunCommand(w.window, "mnuNext");
    ASSERT_EQ(w.window.session.CurType, 1);
    ExpectScaled(base, zoom, w.Sizes());
    testing::RunCommand(w.window, "mnuRefresh");
    ExpectScaled(base, zoom, w.Sizes());
  }
  EXPECT_TRUE(rec.empty());
}

}  // namespace
}  // namespace tessaly
