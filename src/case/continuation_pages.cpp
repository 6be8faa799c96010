/*
 * Changes a continuation type's page count and moves field texts when a page goes. Adding only
 * raises the count; deleting shifts fields 0..199 of each later page up one place through Set,
 * empties the last page's fields and lowers the count, and PageAfterDelete and ContinuationChoices
 * then read the new count.
 */
#include "case/continuation_pages.h"

#include "services/show_error.h"

namespace tessaly {

namespace {
constexpr int kMovedFields = 200;  // fields 0..199 move; field 200 stays
}  // namespace

std::optional<int> AddContinuationPage(TAnswer& store, int type) {
  // A negative count is treated as 0, so the first add returns page 1.
  const int n = std::max(0, store.PgCt(type));
  if (n >= kMaxContinuation) {
    ShowError(ErrorCode::kContinuationPagesFull);
    return std::nullopt;
  }
  store.SetPgCt(type, n + 1);
  return n + 1;
}

bool DeleteContinuationPage(TAnswer& store, int type, int page) {
  if (!IsContinuationType(type)) {
    ShowError(ErrorCode::kNoContinuationPages);
    return false;
  }
  const int n = store.PgCt(type);
  // A page outside 1..count is refused without a report, unlike a wrong type.
  if (n <= 0 || page < 1 || page > n) return false;
  for (int i = page; i < n; ++i)
    for (int f = 0; f < kMovedFields; ++f) store.Set(type, i, f, store.Get(type, i + 1, f));
  for (int f = 0; f < kMovedFields; ++f) store.Set(type, n, f, "");
  store.SetPgCt(type, n - 1);
  return true;
}

PageRef PageAfterDelete(const TAnswer& store, PageRef shown, int type, int deleted) {
  if (shown.type != type || shown.cont < deleted) return shown;
  const int count = store.PgCt(type);
  if (shown.cont <= count) return shown;  // that index now holds the next page
  if (count > 0) return {type, count};
  const std::vector<int> parents = ParentsOf(type);
  return {parents.empty() ? 0 : parents.front(), 0};
}

std::vector<std::string> ContinuationChoices(const TAnswer& store, int type) {
  std::vector<std::string> out;
  for (int i = 1; i <= store.PgCt(type); ++i)
    out.push_back(FindContinuation(type) ? PageChoiceText(store, type, i) : std::to_string(i));
  return out;
}

}  // namespace tessaly
