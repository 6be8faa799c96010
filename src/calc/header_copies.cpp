/*
 * Copies Form 101 page 1 values onto the page of a given type and continuation through StepPage,
 * as each calculation step needs. ApplyPageHeader is the entry point: it chooses the debtor header
 * or the case caption by checking fixed type lists, then copies signatures when the type has a row
 * in kSignatures. The values are read from page type 0 each time these routines run, so they
 * follow the petition as it stands at that step.
 */
#include "calc/header_copies.h"

#include <algorithm>
#include <array>

#include "calc/step_page.h"

namespace tessaly {

namespace {

// Form 101 page 1 fields the headers read.
enum Petition : int {
  kDistrict = 0,
  kState = 1,
  kCaseNumber = 2,
  kDebtor1First = 8,   // first, middle, last, suffix: 8..11
  kDebtor2First = 26,  // first, middle, last, suffix: 26..29
};
// Form 101 page 6: the debtors' signing dates.
constexpr int kSigningPage = 5;
constexpr int kDebtor1Date = 49;
constexpr int kDebtor2Date = 51;

// HeaderKindOf checks this list before the case caption list, so a type listed in both would get
// only the debtor header.
constexpr auto kDebtorHeaderTypes = std::to_array<int>(
    {1,  2,  3,  4,  5,  6,  7,  13, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 30, 32,
     33, 34, 35, 36, 38, 40, 42, 44, 45, 47, 48, 50, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
     63, 65, 68, 71, 72, 73, 74, 75, 76, 77, 78, 80, 81, 83, 84, 85, 86, 87, 88, 89});
constexpr auto kCaseCaptionTypes =
    std::to_array<int>({8,  9,  10, 11, 12, 15, 16, 26, 28, 31, 37, 39, 41,
                        43, 46, 49, 51, 52, 64, 67, 69, 70, 79, 82, 90, 97});
// type is a page type; first is the first of its four consecutive signature fields.
struct SignatureRow {
  int type;
  int first;
};
// The search is linear and takes the first row of a type: type 14 puts its signatures in fields 52
// to 55.
constexpr SignatureRow kSignatures[] = {{8, 17},  {9, 11},  {10, 25}, {14, 52}, {51, 13},
                                        {63, 34}, {65, 32}, {66, 85}, {68, 28}, {78, 19},
                                        {81, 17}, {89, 4},  {104, 2}};

template <size_t N>
bool Contains(const std::array<int, N>& list, int type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// Reads a field of page type 0, Form 101 page 1.
const std::string& P0(const TAnswer& store, int field) {
  return TextAt(store, 0, field);
}

}  // namespace

void CopyDebtorHeader(TAnswer& store, int type, int cont) {
  StepPage page(store, type, cont);
  page.SetText(0, P0(store, kDebtor1First));
  page.SetText(1, P0(store, kDebtor1First + 1));
  // Field 2 holds the last name and the suffix combined by LastNameWithSuffix.
  page.SetText(2, LastNameWithSuffix(P0(store, kDebtor1First + 2), P0(store, kDebtor1First + 3)));
  page.SetText(3, P0(store, kCaseNumber));
}

void CopyCaseCaption(TAnswer& store, int type, int cont) {
  StepPage page(store, type, cont);
  page.SetText(0, P0(store, kDebtor1First));
  page.SetText(1, P0(store, kDebtor1First + 1));
  page.SetText(2, LastNameWithSuffix(P0(store, kDebtor1First + 2), P0(store, kDebtor1First + 3)));
  // Debtor 2's name fields are copied even when empty; only the signature copy checks for a Debtor
  // 2.
  page.SetText(3, P0(store, kDebtor2First));
  page.SetText(4, P0(store, kDebtor2First + 1));
  page.SetText(5, LastNameWithSuffix(P0(store, kDebtor2First + 2), P0(store, kDebtor2First + 3)));
  page.SetText(6, P0(store, kDistrict));
  page.SetText(7, P0(store, kState));
  page.SetText(8, P0(store, kCaseNumber));
}

std::string DebtorFullName(const TAnswer& store, int debtor) {
  // Any debtor value other than 0 selects Debtor 2.
  const int first = debtor == 0 ? kDebtor1First : kDebtor2First;
  return JoinWithBlanks(
      {P0(store, first), P0(store, first + 1), P0(store, first + 2), P0(store, first + 3)});
}

std::string DebtorSignature(const TAnswer& store, int debtor) {
  return SignatureOf(DebtorFullName(store, debtor));
}

void CopySignatures(TAnswer& store, int type, int cont, int first) {
  StepPage page(store, type, cont);
  page.SetTextO(first, DebtorSignature(store, 0));
  page.SetTextO(first + 1, TextAt(store, kSigningPage, kDebtor1Date));
  // Debtor 2's signature is written only when Debtor 2 has a first name, otherwise empty text. The
  // date on the next line is copied either way.
  page.SetTextO(first + 2, P0(store, kDebtor2First).empty() ? "" : DebtorSignature(store, 1));
  page.SetTextO(first + 3, TextAt(store, kSigningPage, kDebtor2Date));
}

HeaderKind HeaderKindOf(int type) {
  if (Contains(kDebtorHeaderTypes, type)) return HeaderKind::kDebtorHeader;
  if (Contains(kCaseCaptionTypes, type)) return HeaderKind::kCaseCaption;
  return HeaderKind::kNone;
}

int SignatureFieldOf(int type) {
  for (const auto& row : kSignatures)
    if (row.type == type) return row.first;
  return -1;
}

void ApplyPageHeader(TAnswer& store, int type, int cont) {
  switch (HeaderKindOf(type)) {
    case HeaderKind::kDebtorHeader:
      CopyDebtorHeader(store, type, cont);
      break;
    case HeaderKind::kCaseCaption:
      CopyCaseCaption(store, type, cont);
      break;
    case HeaderKind::kNone:
      break;
  }
  // Signatures do not depend on the header kind: type 8 gets the case caption plus signatures from
  // field 17, while type 66 has no header and still gets signatures at 85.
  if (const int first = SignatureFieldOf(type); first >= 0)
    CopySignatures(store, type, cont, first);
}

}  // namespace tessaly
