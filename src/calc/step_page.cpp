/*
 * Funnels every field read and StepPage write through Read and Write, so that an optional observer
 * and recorder see each access before the answer store does. Read helpers convert field text to
 * amounts, whole numbers or ticks. Sums build on them, and so do the continuation totals.
 * WriteSchedulePageNumbers numbers pages from a table of each schedule's page types, counting
 * continuation pages. The hooks are plain globals with no locking; setting one returns the
 * previous one so a caller can restore it.
 */
#include "calc/step_page.h"

#include "calc/conversions.h"
#include "case/page_catalogue.h"

namespace tessaly {

namespace {
FieldReadObserver g_readObserver = nullptr;
FieldAccessRecorder* g_recorder = nullptr;

const std::string& Read(const TAnswer& store, int type, int field, int cont, ReadKind kind) {
  // Both hooks run before the store is read, and the kind tells the recorder how the caller
  // interprets the text.
  if (g_readObserver) g_readObserver(type, cont, field);
  if (g_recorder) g_recorder->Read(type, cont, field, kind);
  return store.Get(type, cont, field);
}
}  // namespace

FieldReadObserver SetFieldReadObserver(FieldReadObserver observer) {
  const FieldReadObserver previous = g_readObserver;
  g_readObserver = observer;
  return previous;
}

FieldAccessRecorder* SetFieldAccessRecorder(FieldAccessRecorder* recorder) {
  FieldAccessRecorder* const previous = g_recorder;
  g_recorder = recorder;
  return previous;
}

void StepPage::Write(int field, std::string text, WriteKind kind, int srcType, int srcField) {
  // FieldWrite holds a reference to text, so the recorder must run before the text is moved into
  // the store.
  if (g_recorder) g_recorder->Written({type_, cont_, field, kind, text, srcType, srcField});
  store_.Set(type_, cont_, field, std::move(text));
}

void StepPage::CopyFrom(int field, int srcType, int srcField, int srcCont) {
  // The source is read through TextAt, so the recorder sees a text read followed by a copy write.
  Write(field, TextAt(store_, srcType, srcField, srcCont), WriteKind::kCopy, srcType, srcField);
}

double AmountAt(const TAnswer& store, int type, int field, int cont) {
  return Str2Float_2(Read(store, type, field, cont, ReadKind::kAmount));
}

bool TickedAt(const TAnswer& store, int type, int field, int cont) {
  return Read(store, type, field, cont, ReadKind::kTick) == kTick;
}

int IntAt(const TAnswer& store, int type, int field, int cont) {
  return Str2Int(Read(store, type, field, cont, ReadKind::kWhole));
}

const std::string& TextAt(const TAnswer& store, int type, int field, int cont) {
  return Read(store, type, field, cont, ReadKind::kText);
}

double SumAt(const TAnswer& store, int type, std::span<const int> fields, int cont) {
  double sum = 0;
  for (int f : fields) sum += AmountAt(store, type, f, cont);
  return sum;
}

double SumAt(const TAnswer& store, int type, std::initializer_list<int> fields, int cont) {
  return SumAt(store, type, std::span<const int>(fields.begin(), fields.size()), cont);
}

double ContinuationSum(const TAnswer& store, int type, std::initializer_list<int> fields) {
  double sum = 0;
  // Continuation pages are numbered from 1 to the page count; continuation 0 is not included.
  for (int k = 1; k <= store.PgCt(type); ++k) sum += SumAt(store, type, fields, k);
  return sum;
}

double SecuredClaimsTotal(const TAnswer& store) {
  constexpr int kFirstPage = 28, kFirstPageTotal = 69;
  constexpr int kContinuation = 29, kPageTotal = 94;
  // Adds the first page's total to each continuation page's own page total; the per-page totals
  // are not recomputed here.
  double total = AmountAt(store, kFirstPage, kFirstPageTotal);
  for (int k = 1; k <= store.PgCt(kContinuation); ++k)
    total += AmountAt(store, kContinuation, kPageTotal, k);
  return total;
}

void StepPage::SetAmount(int field, double amount) {
  Write(field, Amount2Str(amount), WriteKind::kAmount);
}

void StepPage::SetNumber(int field, double value) {
  Write(field, ShortestNumberText(value), WriteKind::kNumber);
}

namespace {

// The page-number fields of the schedule pages. Each form's pages print in page-type order,
// a first page once and a continuation page type once per continuation page.
struct NumberedPage {
  int type;
  // The first page type of each form has no number field; only its total is written.
  int numberField;  // -1: the page prints "page 1" on the form itself
  int totalField;
  int formFirstType;
  int formLastType;
};

constexpr NumberedPage kNumberedPages[] = {
    {26, -1, 46, 26, 27},   {27, 124, 125, 26, 27},  // 106C
    {28, -1, 70, 28, 30},   {29, 96, 97, 28, 30},    // 106D
    {30, 82, 83, 28, 30},                            //
    {31, -1, 72, 31, 36},   {32, 97, 98, 31, 36},    // 106E/F
    {33, 90, 91, 31, 36},   {34, 91, 92, 31, 36},    //
    {35, 102, 103, 31, 36}, {36, 14, 15, 31, 36},    //
    {37, -1, 47, 37, 38},   {38, 68, 69, 37, 38},    // 106G
    {39, -1, 59, 39, 40},   {40, 108, 109, 39, 40},  // 106H
};

int PagesOfType(const TAnswer& store, int type) {
  return IsContinuationType(type) ? store.PgCt(type) : 1;
}

int PagesOfTypes(const TAnswer& store, int first, int last) {
  int pages = 0;
  for (int t = first; t <= last; ++t) pages += PagesOfType(store, t);
  return pages;
}

}  // namespace

void WriteSchedulePageNumbers(TAnswer& store, int type, int k) {
  for (const NumberedPage& p : kNumberedPages) {
    if (p.type != type) continue;
    StepPage page(store, type, k);
    if (p.numberField >= 0) {
      // The page number is the count of the form's pages of earlier types plus this page's place
      // among its own type. For example, if type 28 counts 1 and type 29 has 3 continuations,
      // continuation 2 of type 29 is page 1 + 2 = 3. If type 30 counts 1 as well, the total is 5.
      const int within = IsContinuationType(type) ? k : 1;
      page.SetInt(p.numberField, PagesOfTypes(store, p.formFirstType, type - 1) + within);
    }
    page.SetInt(p.totalField, PagesOfTypes(store, p.formFirstType, p.formLastType));
    return;
  }
}

std::string JoinWithBlanks(std::initializer_list<std::string_view> parts) {
  std::string out;
  bool first = true;
  for (auto p : parts) {
    // Empty parts are skipped, so no leading, trailing or doubled blanks appear.
    if (p.empty()) continue;
    if (!first) out += ' ';
    out.append(p);
    first = false;
  }
  return out;
}

std::string LastNameWithSuffix(std::string_view last, std::string_view suffix) {
  return JoinWithBlanks({last, suffix});
}

std::string SignatureOf(std::string_view name) {
  // An empty name gives an empty line, not a bare "/S/ ".
  return name.empty() ? std::string() : "/S/ " + std::string(name);
}

}  // namespace tessaly
