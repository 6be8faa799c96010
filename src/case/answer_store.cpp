/*
 * Stores case answers as pages indexed by page type and continuation, creating a page only when
 * something non-empty is first written to it. Every accessor checks the address and throws
 * std::out_of_range when it falls outside the fixed bounds. Each actual change raises revision_.
 * When a journal is attached, Set records each field's previous text there before overwriting it.
 */
#include "case/answer_store.h"

#include <stdexcept>

namespace tessaly {

namespace {
// Builds a message such as "field 500 is outside 0..N", where N is the last valid value.
[[noreturn]] void OutOfRange(const char* what, int value, int last) {
  throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " is outside 0.." +
                          std::to_string(last));
}
}  // namespace

// A new store: program "Tessaly", data version 10.01, every count 0 except Form 423 (page
// type 90), which always has its two debtor pages, and the petition's Chapter 7 box ticked
// (fields 3..6 of Form 101 page 1 are the boxes for Chapters 7, 11, 12 and 13).
TAnswer::TAnswer() : PAnsw(std::make_unique<RAnswer>()), ProgramName("Tessaly"), VersionNo(10.01) {
  PAnsw->PgCt[90] = 1;
  Set(0, 0, 3, "X");
}

TAnswer::~TAnswer() = default;

// Makes a deep copy in which each page is duplicated. The page slots and counts that the
// constructor set up are then overwritten from the source, including the ticked Chapter 7 box. The
// journal and revision are not copied.
std::unique_ptr<TAnswer> TAnswer::Clone() const {
  auto copy = std::make_unique<TAnswer>();
  copy->ErrFlag = ErrFlag;
  copy->ProgramName = ProgramName;
  copy->VersionNo = VersionNo;
  copy->ExemptionFile = ExemptionFile;
  copy->DistrictMultiplierIdx = DistrictMultiplierIdx;
  copy->DistrictMultiplier = DistrictMultiplier;
  copy->PAnsw->PgCt = PAnsw->PgCt;
  for (int t = 0; t < kPageTypes; ++t) {
    for (int c = 0; c < kContinuations; ++c) {
      const auto& page = PAnsw->Page[t][c];
      copy->PAnsw->Page[t][c] = page ? std::make_unique<TPageList>(*page) : nullptr;
    }
  }
  return copy;
}

void TAnswer::CheckType(int type) {
  if (type < 0 || type >= kPageTypes) OutOfRange("page type", type, kPageTypes - 1);
}

void TAnswer::CheckAddress(int type, int cont, int field) {
  CheckType(type);
  if (cont < 0 || cont >= kContinuations) OutOfRange("continuation index", cont, kMaxContinuation);
  if (field < 0 || field >= kFields) OutOfRange("field", field, kFields - 1);
}

// Returns null for a page that was never written; field 0 is passed only so that the type and
// continuation are checked.
const TPageList* TAnswer::FindPage(int type, int cont) const {
  CheckAddress(type, cont, 0);
  return PAnsw->Page[type][cont].get();
}

// The revision is raised even if the caller ends up writing nothing.
TPageList& TAnswer::PageForWrite(int type, int cont) {
  CheckAddress(type, cont, 0);
  auto& page = PAnsw->Page[type][cont];
  if (!page) page = std::make_unique<TPageList>();
  ++revision_;  // the caller may write anything into it
  return *page;
}

void TAnswer::ClearPage(int type, int cont) {
  CheckAddress(type, cont, 0);
  auto& page = PAnsw->Page[type][cont];
  if (!page) return;
  page.reset();
  ++revision_;
}

void TAnswer::Set(int type, int cont, int field, std::string text) {
  CheckAddress(type, cont, field);
  auto& page = PAnsw->Page[type][cont];
  // Writing empty text to a missing page creates nothing, because reading a missing page already
  // gives empty text.
  if (!page) {
    if (text.empty()) return;  // an untouched page already reads empty
    page = std::make_unique<TPageList>();
  }
  std::string& stored = (*page)[field].Text;
  if (stored == text) return;
  // The old text is moved into the journal before the new text replaces it. A write of unchanged
  // text adds no journal entry and leaves the revision alone.
  if (journal_) journal_->push_back({type, cont, field, std::move(stored)});
  stored = std::move(text);
  ++revision_;
}

bool TAnswer::OvRide(int type, int cont, int field) const {
  CheckAddress(type, cont, field);
  const auto& page = PAnsw->Page[type][cont];
  return page && (*page)[field].Obj.OvRide;
}

void TAnswer::SetOvRide(int type, int cont, int field, bool overridden) {
  CheckAddress(type, cont, field);
  auto& page = PAnsw->Page[type][cont];
  if (!page) {
    if (!overridden) return;
    page = std::make_unique<TPageList>();
  }
  bool& stored = (*page)[field].Obj.OvRide;
  if (stored == overridden) return;
  stored = overridden;
  ++revision_;
}

int32_t TAnswer::PgCt(int type) const {
  CheckType(type);
  return PAnsw->PgCt[type];
}

// Only the upper bound is checked here; setting the same count again does not raise the revision.
void TAnswer::SetPgCt(int type, int32_t count) {
  CheckType(type);
  if (count > kMaxContinuation) OutOfRange("page count", count, kMaxContinuation);
  if (PAnsw->PgCt[type] == count) return;
  PAnsw->PgCt[type] = count;
  ++revision_;
}

}  // namespace tessaly
