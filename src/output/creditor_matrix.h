// The creditor matrix: every creditor of Schedules D and E/F with its mailing address, sorted
// by name with repeated entries dropped, as printed pages (page type 94, eight creditors a
// page) and as a plain text file for upload to the court.
//
// A creditor is a run of seven answers of a schedule page: Name, Number, Street, Adrs Line 2,
// City, State, ZIP. It counts when its name is not empty.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "case/answer_store.h"
#include "screens/field_set.h"

namespace tessaly {

inline constexpr int kMatrixCreditorsPerPage = 8;
// The printed matrix holds at most this many creditors: a page count reaches 39 at most (the
// store and the client file hold no more), so 39 pages of eight. The text file has no limit.
inline constexpr int kMatrixPrintedCreditors = kMatrixCreditorsPerPage * kMaxContinuation;

enum class MatrixLineKind {
  // Name TAB Number Street [TAB Adrs Line 2, only when not empty] TAB City line.
  kTextFile,
  // Name TAB Number Street TAB Adrs Line 2 TAB City line: always four tab fields.
  kPrintedPage,
};

// The creditors of the store's schedule pages as matrix lines of the given kind, sorted by
// the whole line with letter case ignored (accented Latin letters sort with their base
// letters); a line equal to an earlier one (case ignored) is left out. The City line is City ", "
// State "  " ZIP. Number and Street are joined by one blank. Tabs inside answers become blanks so
// that they cannot shift the fields.
std::vector<std::string> CollectCreditors(const TAnswer& store, MatrixLineKind kind);

struct MatrixPagesResult {
  int creditors = 0;  // distinct creditors of the schedules
  int printed = 0;    // of these, the ones on the matrix pages (at most 312)
};

// Rewrites the matrix pages (page type 94) from the schedules: the page count, then for each
// creditor slot j of a page the answers 6j (name), 6j + 1 (number and street), 6j + 2 and
// 6j + 3 (Adrs Line 2 and the City line, or the City line and empty), all upper case. Slots
// of earlier runs that no creditor fills now are cleared on every page. Beyond that many creditors
// the pages hold the first kMatrixPrintedCreditors (312) in list order.
MatrixPagesResult FillMatrixPages(TAnswer& store);

// The message to show after FillMatrixPages when some creditors did not fit on the pages;
// empty when all did.
std::string MatrixOverflowNotice(const MatrixPagesResult& result);

// The matrix text file's content (UTF-8, lines ending in CR LF): for each creditor its name,
// number and street, Adrs Line 2 when it is not empty, and the City line, all upper case,
// then two empty lines.
std::string MatrixFileText(const TAnswer& store);

// Writes the matrix text file (Windows-1252 when every character fits, else UTF-8),
// replacing the file safely. On failure reports 1110 with the file name and the reason,
// leaves an existing file as it was and returns false.
bool WriteMatrixFile(const TAnswer& store, const std::filesystem::path& file);

// The (page type, field) pairs the matrix reads: every answer of every creditor record.
FieldSet MatrixFields();

}  // namespace tessaly
