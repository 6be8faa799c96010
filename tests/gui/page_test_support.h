// Builds page panels from small inline screens for the GUI tests.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "entry/override_style.h"
#include "entry/page_binding.h"
#include "entry/page_builder.h"
#include "screens/screen_model.h"

namespace tessaly::testing {

// A screen file of one page type whose items are the given YAML lines.
inline std::string ScreenText(int pageType, const std::string& items,
                              const std::string& header = "none") {
  return "format: 2\npage: " + std::to_string(pageType) + "\nform: \"101\"\ntitle: \"Test\"\n" +
         "header: " + header + "\nitems:\n" + items;
}

// The panel built and decorated from a screen text; fails the test when it does not parse.
inline std::unique_ptr<QWidget> BuildPanel(const std::string& screenText,
                                           const PageHooks& hooks = {}) {
  InstallPageStyleSheet();
  const ScreenParseResult parsed = ParseScreenText(screenText, "test.psf");
  EXPECT_TRUE(parsed.screen.has_value()) << parsed.error;
  auto panel = std::make_unique<QWidget>();
  if (!parsed.screen) return panel;
  BuildPage(panel.get(), *parsed.screen);
  Decorate(panel.get(), hooks);
  return panel;
}

template <typename T>
T* Find(const QWidget* panel, const std::string& objectName) {
  return panel->findChild<T*>(QString::fromStdString(objectName));
}

}  // namespace tessaly::testing
