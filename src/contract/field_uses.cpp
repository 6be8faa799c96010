#include "contract/field_uses.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "calc/calc_steps.h"
#include "case/answer_store.h"
#include "case/creditor_blocks.h"
#include "case/page_catalogue.h"
#include "output/case_upload.h"
#include "output/creditor_matrix.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

using Address = std::tuple<int, int, int>;  // page type, continuation, field
using Field = std::pair<int, int>;          // page type, field

// What a field read by a step holds in a case: empty, ticked, a text that is no number, and
// amounts below zero and from 1 to beyond ten billion, a few times larger each, so that
// every comparison of an answer with a figure of the program (a range of the estimates, a
// means-test threshold) is seen from both sides.
const std::array<std::string, 13> kValues = {"",      "X",         "TX",         "-750",    "1",
                                             "3",     "12",        "150",        "2500.50", "12000",
                                             "75000", "600000.25", "12345678901"};
constexpr int kValueCount = static_cast<int>(kValues.size());
constexpr int kMixedCases = 64;
// Every continuation page type holds this many pages: a step then sees a page that is the
// last one and a page that is not.
constexpr int kContinuationPages = 2;

// A case: every field read holds kValues[baseline], except `changed`, which holds
// kValues[changedValue]; or, for a mixed case (mix > 0), a value drawn for each field.
struct Case {
  int baseline = 0;
  std::optional<Address> changed;
  int changedValue = 0;
  uint64_t mix = 0;
};

uint64_t Mix(uint64_t x) {  // splitmix64's finalizer
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

const std::string& ValueOf(const Case& c, const Address& a) {
  if (c.mix) {
    const auto [type, cont, field] = a;
    const uint64_t h = Mix(c.mix * 1'000'003 + static_cast<uint64_t>(type) * 40'000 +
                           static_cast<uint64_t>(cont) * 1000 + static_cast<uint64_t>(field));
    return kValues[h % kValueCount];
  }
  if (c.changed && *c.changed == a) return kValues[c.changedValue];
  return kValues[c.baseline];
}

// What one run wrote into one field (all its continuations together).
struct RunWrite {
  bool value = false;  // a text that is not empty
  std::set<WriteKind> kinds;
  std::set<Field> sources;
};

// What a step does with one field over all its runs.
struct StepFieldStats {
  bool valueWhileFree = false;     // a text that is not empty, written with the flags clear
  int writtenFlaggedRuns = 0;      // runs with the flags set that wrote it
  bool valueWhileFlagged = false;  // a text that is not empty, written with the flags set
  std::set<WriteKind> kinds;
  std::set<Field> sources;
};

// Runs the step of one page type over the cases and keeps what it reads and writes.
class StepExplorer : public FieldAccessRecorder {
 public:
  explicit StepExplorer(int type) : type_(type), store_(std::make_unique<TAnswer>()) {
    for (int t = 0; t < kPageTypes; ++t)
      if (IsContinuationType(t)) store_->SetPgCt(t, kContinuationPages);
    if (IsContinuationType(type)) {
      for (int k = 1; k <= kContinuationPages; ++k) conts_.push_back(k);
    } else if (type == kForm423PageType) {
      conts_ = {0, 1};  // one page per debtor
    } else {
      conts_ = {0};
    }
  }

  void Explore() {
    for (int b = 0; b < kValueCount; ++b) RunCase({b, {}, 0, 0});
    const std::set<Address> read = reads_;
    for (int b : {0, 1})
      for (const Address& a : read)
        for (int v = 0; v < kValueCount; ++v)
          if (v != b) RunCase({b, a, v, 0});
    for (int i = 1; i <= kMixedCases; ++i) RunCase({0, {}, 0, static_cast<uint64_t>(i)});
  }

  void AddTo(FieldUses& uses) const {
    const std::string name = "Calc" + std::to_string(type_);
    for (const auto& [field, kinds] : readAs_) {
      FieldUse& use = uses[field];
      use.readers.insert(name);
      use.readAs.insert(kinds.begin(), kinds.end());
    }
    for (const auto& [field, s] : stats_) {
      FieldUse& use = uses[field];
      const WriteRule rule = RuleOf(s);
      if (rule > use.write) {
        use.write = rule;
        use.writers.clear();
      }
      if (rule == use.write) use.writers.insert(name);
      use.kinds.insert(s.kinds.begin(), s.kinds.end());
      use.copiedFrom.insert(s.sources.begin(), s.sources.end());
    }
  }

  void Read(int type, int cont, int field, ReadKind kind) override {
    reads_.emplace(type, cont, field);
    readPages_.emplace(type, cont);
    readAs_[{type, field}].insert(kind);
  }

  void Written(const FieldWrite& w) override {
    RunWrite& r = run_[{w.type, w.field}];
    r.value = r.value || !w.text.empty();
    if (w.kind != WriteKind::kText || !w.text.empty()) r.kinds.insert(w.kind);
    if (w.kind == WriteKind::kCopy) r.sources.emplace(w.sourceType, w.sourceField);
    pages_.emplace(w.type, w.cont);
  }

 private:
  WriteRule RuleOf(const StepFieldStats& s) const {
    if (s.writtenFlaggedRuns == 0) return WriteRule::kUnlessOverridden;
    if (s.valueWhileFlagged || s.writtenFlaggedRuns == flaggedRuns_) return WriteRule::kAlways;
    // Whatever the flags say, the step only empties the field, and only in some cases; what
    // it writes besides, it writes only while the field is not overridden.
    return s.valueWhileFree ? WriteRule::kUnlessOverridden : WriteRule::kEmptiedOnCondition;
  }

  void RunCase(const Case& c) {
    for (int k : conts_) {
      RunOnce(c, k, false);
      RunOnce(c, k, true);
    }
  }

  void RunOnce(const Case& c, int k, bool flagged) {
    TAnswer& store = *store_;
    for (const auto& [type, cont] : pages_) store.ClearPage(type, cont);
    for (const auto& [type, cont] : readPages_) store.ClearPage(type, cont);
    store.ErrFlag = false;
    for (const Address& a : reads_) {
      const auto [type, cont, field] = a;
      store.Set(type, cont, field, ValueOf(c, a));
    }
    if (flagged) {
      for (const auto& [type, cont] : pages_)
        for (int f = 0; f < kFields; ++f) store.SetOvRide(type, cont, f, true);
    }
    run_.clear();
    RunStep(store, type_, k);
    if (flagged) ++flaggedRuns_;
    for (const auto& [field, r] : run_) {
      StepFieldStats& s = stats_[field];
      if (flagged) {
        ++s.writtenFlaggedRuns;
        s.valueWhileFlagged = s.valueWhileFlagged || r.value;
      } else {
        s.valueWhileFree = s.valueWhileFree || r.value;
      }
      s.kinds.insert(r.kinds.begin(), r.kinds.end());
      s.sources.insert(r.sources.begin(), r.sources.end());
    }
  }

  int type_;
  // The case's answers; every run empties the pages the step reads and writes first.
  std::unique_ptr<TAnswer> store_;
  std::vector<int> conts_;
  std::set<Address> reads_;
  std::map<Field, std::set<ReadKind>> readAs_;
  std::set<std::pair<int, int>> pages_;      // (page type, continuation) written so far
  std::set<std::pair<int, int>> readPages_;  // and read
  std::map<Field, RunWrite> run_;
  std::map<Field, StepFieldStats> stats_;
  int flaggedRuns_ = 0;
};

// Installs a recorder for the lifetime of the object.
class ScopedRecorder {
 public:
  explicit ScopedRecorder(FieldAccessRecorder* r) : previous_(SetFieldAccessRecorder(r)) {}
  ~ScopedRecorder() { SetFieldAccessRecorder(previous_); }
  ScopedRecorder(const ScopedRecorder&) = delete;
  ScopedRecorder& operator=(const ScopedRecorder&) = delete;

 private:
  FieldAccessRecorder* previous_;
};

FieldSet CreditorSlotFields() {
  FieldSet fields;
  for (const CreditorBlocks& blocks : kCreditorBlocks)
    for (int first : blocks.firstFields) {
      if (first == 0) break;
      for (int f = first; f < first + kCreditorRecordFields; ++f) fields.emplace(blocks.type, f);
    }
  return fields;
}

}  // namespace

FieldUses CalculationFieldUses() {
  // Amounts that are no numbers and unknown states are reported by the steps; not here.
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  FieldUses uses;
  for (int type = 0; type < kPageTypes; ++type) {
    if (!StepOf(type)) continue;
    StepExplorer explorer(type);
    {
      const ScopedRecorder recording(&explorer);
      explorer.Explore();
    }
    explorer.AddTo(uses);
  }
  return uses;
}

void AddReads(FieldUses& uses, const FieldSet& fields, const std::string& reader) {
  for (const Field& f : fields) uses[f].readers.insert(reader);
}

FieldUses TableFieldUses() {
  FieldUses uses;
  AddReads(uses, CreditorSlotFields(), "the creditor slot table");
  AddReads(uses, MatrixFields(), "the creditor matrix");
  AddReads(uses, CaseUploadFields(), "the case-upload file");
  return uses;
}

const FieldUses& ProgramFieldUses() {
  static const FieldUses uses = [] {
    FieldUses u = CalculationFieldUses();
    for (const auto& [field, use] : TableFieldUses())
      u[field].readers.insert(use.readers.begin(), use.readers.end());
    return u;
  }();
  return uses;
}

FieldSet FieldsOf(const FieldUses& uses) {
  FieldSet fields;
  for (const auto& [field, use] : uses) fields.insert(field);
  return fields;
}

const char* WriteKindName(WriteKind kind) {
  switch (kind) {
    case WriteKind::kText:
      return "free text";
    case WriteKind::kAmount:
      return "an amount";
    case WriteKind::kWhole:
      return "a whole number";
    case WriteKind::kNumber:
      return "a number";
    case WriteKind::kTick:
      return "a tick";
    case WriteKind::kCopy:
      return "a copy";
  }
  return "";
}

const char* ReadKindName(ReadKind kind) {
  switch (kind) {
    case ReadKind::kText:
      return "as text";
    case ReadKind::kAmount:
      return "as an amount";
    case ReadKind::kWhole:
      return "as a whole number";
    case ReadKind::kTick:
      return "as a tick";
  }
  return "";
}

}  // namespace tessaly
