/*
 * Checks that OpenAddress hands a local file address whose path holds "#" and "%" to the desktop
 * as that same file, neither cut at "#" nor percent-decoded.
 */
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace tessaly {
namespace {

// Takes the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QUrl last;
 public slots:
  void Open(const QUrl& url) { last = url; }
};

TEST(Desktop, LocalPageWithHashOrPercentInItsPathOpensThatFile) {
  UrlCatcher catcher;
  // Routes file addresses to the catcher instead of the real desktop until the handler is unset.
  QDesktopServices::setUrlHandler("file", &catcher, "Open");
  EXPECT_TRUE(platform::OpenAddress("file:///tmp/Case #3/100% done/Help/default.htm"));
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(catcher.last.toLocalFile(), "/tmp/Case #3/100% done/Help/default.htm");
}

}  // namespace
}  // namespace tessaly

#include "desktop_test.moc"
