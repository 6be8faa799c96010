#include "calc/calc_driver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

#include "calc/calc_steps.h"
#include "calc/header_copies.h"
#include "case/answer_store.h"
#include "case/page_catalogue.h"
#include "services/busy_indicator.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

constexpr std::array<CalcStep, 91> kSteps0To90 = {
    Calc0,  Calc1,  Calc2,  Calc3,  Calc4,  Calc5,  Calc6,  Calc7,  Calc8,  Calc9,  Calc10, Calc11,
    Calc12, Calc13, Calc14, Calc15, Calc16, Calc17, Calc18, Calc19, Calc20, Calc21, Calc22, Calc23,
    Calc24, Calc25, Calc26, Calc27, Calc28, Calc29, Calc30, Calc31, Calc32, Calc33, Calc34, Calc35,
    Calc36, Calc37, Calc38, Calc39, Calc40, Calc41, Calc42, Calc43, Calc44, Calc45, Calc46, Calc47,
    Calc48, Calc49, Calc50, Calc51, Calc52, Calc53, Calc54, Calc55, Calc56, Calc57, Calc58, Calc59,
    Calc60, Calc61, Calc62, Calc63, Calc64, Calc65, Calc66, Calc67, Calc68, Calc69, Calc70, Calc71,
    Calc72, Calc73, Calc74, Calc75, Calc76, Calc77, Calc78, Calc79, Calc80, Calc81, Calc82, Calc83,
    Calc84, Calc85, Calc86, Calc87, Calc88, Calc89, Calc90};
constexpr std::array<CalcStep, 20> kSteps95To114 = {
    Calc95,  Calc96,  Calc97,  Calc98,  Calc99,  Calc100, Calc101, Calc102, Calc103, Calc104,
    Calc105, Calc106, Calc107, Calc108, Calc109, Calc110, Calc111, Calc112, Calc113, Calc114};

// Runs one step (with its header) and tells whether the chain may go on.
bool Run(TAnswer& store, int type, int k) {
  RunStep(store, type, k);
  return !store.ErrFlag;
}

bool RunRange(TAnswer& store, int first, int last) {
  for (int t = first; t <= last; ++t)
    if (!Run(store, t, 0)) return false;
  return true;
}

// A continuation type's step for every page 1..count.
bool RunContinuations(TAnswer& store, int type) {
  for (int k = 1; k <= store.PgCt(type); ++k)
    if (!Run(store, type, k)) return false;
  return true;
}

bool RunForm423(TAnswer& store) {
  return Run(store, kForm423PageType, 0) && Run(store, kForm423PageType, 1);
}

bool RunFullChain(TAnswer& store) {
  return RunRange(store, 0, 26) && RunContinuations(store, 27) && Run(store, 28, 0) &&
         RunContinuations(store, 29) && RunContinuations(store, 30) && Run(store, 31, 0) &&
         RunContinuations(store, 32) && Run(store, 33, 0) && RunContinuations(store, 34) &&
         RunContinuations(store, 35) && Run(store, 36, 0) && Run(store, 37, 0) &&
         RunContinuations(store, 38) && Run(store, 39, 0) && RunContinuations(store, 40) &&
         // Schedule J-2 (the second household) before Schedule J, which takes over its total.
         RunRange(store, 41, 42) && RunRange(store, 46, 48) && RunRange(store, 43, 45) &&
         RunRange(store, 49, 89) && RunForm423(store) && RunRange(store, 95, 105) && [&] {
           for (int t = 106; t <= 114; ++t)
             if (!RunContinuations(store, t)) return false;
           return true;
         }();
}

// Whether a pass changed the store: revisions counts every change, journal holds the texts
// the pass replaced. A field the pass wrote and then wrote back (an intermediate value) is
// no change; a change of anything but a text (an override flag, a page count) always is.
bool PassChanged(const TAnswer& store, uint64_t revisions,
                 std::vector<TAnswer::FieldWas>& journal) {
  if (revisions == 0) return false;
  if (revisions != journal.size()) return true;
  // The first entry of each field holds what it held before the pass.
  std::stable_sort(journal.begin(), journal.end(), [](const auto& a, const auto& b) {
    return std::tie(a.type, a.cont, a.field) < std::tie(b.type, b.cont, b.field);
  });
  for (size_t i = 0; i < journal.size(); ++i) {
    const auto& was = journal[i];
    if (i > 0 && journal[i - 1].type == was.type && journal[i - 1].cont == was.cont &&
        journal[i - 1].field == was.field)
      continue;
    if (store.Get(was.type, was.cont, was.field) != was.text) return true;
  }
  return false;
}

}  // namespace

CalcStep StepOf(int type) {
  if (type >= 0 && type <= 90) return kSteps0To90[type];
  if (type >= 95 && type <= 114) return kSteps95To114[type - 95];
  return nullptr;
}

void RunStep(TAnswer& store, int type, int k) {
  const CalcStep step = StepOf(type);
  if (!step) return;
  ApplyPageHeader(store, type, k);
  step(store, k);
}

void RunUntilSettled(TAnswer& store, const std::function<void()>& pass) {
  ScopedBusy busy;
  // The passes read the same answers again: what one reports (a text that is no number, a
  // state not found) the user sees once per calculation.
  ScopedReportOnce once(0, std::numeric_limits<int>::max());
  std::vector<TAnswer::FieldWas> journal;
  store.SetJournal(&journal);
  struct DetachJournal {
    TAnswer& store;
    ~DetachJournal() { store.SetJournal(nullptr); }
  } detach{store};
  for (int run = 0; run < kMaxCalculationPasses; ++run) {
    store.ErrFlag = false;
    journal.clear();
    const uint64_t before = store.Revision();
    pass();
    if (store.ErrFlag || !PassChanged(store, store.Revision() - before, journal)) return;
  }
  ShowError(ErrorCode::kCalculationUnsettled);
}

void Calculate(TAnswer& store) {
  if (!store.PAnsw) return;
  RunUntilSettled(store, [&] { RunFullChain(store); });
}

// The steps of the page on screen, or nothing when the page type has none of its own.
static void RunPageChain(TAnswer& store, int t) {
  if (IsContinuationType(t)) {
    RunContinuations(store, t);
  } else if (t >= 16 && t <= 25) {
    RunRange(store, 16, 25);
  } else if (t >= 67 && t <= 78) {
    RunRange(store, 67, 78);
  } else if (t >= 79 && t <= 89) {
    RunRange(store, 79, 89);
  } else if (t == kForm423PageType) {
    RunForm423(store);
  } else if (t == 95 || t == 96) {
    RunRange(store, 95, 96);
  } else if ((t >= 0 && t <= 66) || (t >= 97 && t <= 105)) {
    Run(store, t, 0);
  }
}

void QuikCalc(TAnswer& store, int pageTypeOnScreen) {
  if (!store.PAnsw) return;
  RunUntilSettled(store, [&] { RunPageChain(store, pageTypeOnScreen); });
}

}  // namespace tessaly
