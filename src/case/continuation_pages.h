// Continuation pages: adding, deleting (with the later pages moving up) and the list the
// page choice offers. The main window asks its questions, then calls these and recalculates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "case/answer_store.h"
#include "case/page_catalogue.h"

namespace tessaly {

// Adds a page to a continuation type. Returns the new page's index, or nothing after
// reporting 1186 when the type already has its 39 pages (the count stays).
std::optional<int> AddContinuationPage(TAnswer& store, int type);

// Deletes continuation page `page` (1..count) of a continuation type: fields 0..199 of each
// later page move up one page, the last page's fields 0..199 are emptied and the count goes
// down by one. Field 200 and the override flags stay with their page positions. Reports 1128
// and returns false for a type that is not a continuation type.
bool DeleteContinuationPage(TAnswer& store, int type, int page);

// The page to show after page `deleted` of `type` was deleted while `shown` was on screen:
// the shown page itself when it did not move; else the page that now holds its index; else
// the last remaining page; else the type's parent page.
PageRef PageAfterDelete(const TAnswer& store, PageRef shown, int type, int deleted);

// The page-choice texts of pages 1..count of a continuation type.
std::vector<std::string> ContinuationChoices(const TAnswer& store, int type);

}  // namespace tessaly
