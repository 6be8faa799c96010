// Moving between pages: the Next and Prior targets of the page shown, which of the two
// buttons show, and the window layout chosen by the screen's width. The main window asks
// these; they hold the tables, so they are tested without a window.
#pragma once

#include <optional>

#include "case/answer_store.h"
#include "case/page_catalogue.h"

namespace tessaly {

// The page Next / Prior goes to from the page shown, or nothing when it goes nowhere.
std::optional<PageRef> NextPage(const TAnswer& store, PageRef shown);
std::optional<PageRef> PriorPage(const TAnswer& store, PageRef shown);

struct NavigationButtons {
  bool prior = false;
  bool next = false;
};
// Which of the Prior and Next buttons show for the page shown (none when no page is shown).
NavigationButtons ButtonsFor(const TAnswer& store, std::optional<PageRef> shown);

// The window's layout on a screen of the given width in pixels.
struct ScreenLayout {
  int treeWidth = 0;
  double treeScale = 1.0;  // horizontal scale of the tree (1: unchanged)
  int windowWidth = 800;
  double zoom = 1.0;  // the page panel's scale
};
ScreenLayout LayoutForScreenWidth(int screenWidth);

// The page panel's unscaled height for a page type, used when the zoom changes.
int PagePanelHeight(int pageType);

}  // namespace tessaly
