// The case-upload file: the case-opening text file that courts filing electronically read.
// It carries the case statistics, the debtors' names, identity numbers and addresses and
// their other names. Every field is followed by "|"; lines end in CR LF.
//
//   the statistics line (34 fields)
//   44 lines of a bare "|"
//   an empty line
//   the debtor line (21 fields)
//   the joint-debtor line, when the joint debtor has a first name
//   up to four other-name lines (8 fields): the debtor's two, then the joint debtor's two
//
// Answers are written as typed, except that "|", CR and LF inside an answer become blanks so
// that they cannot shift the court's fields or lines.
#pragma once

#include <filesystem>
#include <string>

#include "case/answer_store.h"
#include "screens/field_set.h"

namespace tessaly {

// The codes the user chooses before the file is written: the office code (from the state's
// office list, or typed where the state has none) and the county's FIPS code (the leading
// number of the chosen county line, CodeOfLine).
struct CaseUploadCodes {
  int office = 0;
  int county = 0;  // written with at least five digits: 5 gives 00005
};

// The file's content as UTF-8 text.
std::string CaseUploadText(const TAnswer& store, const CaseUploadCodes& codes);

// Writes the file (Windows-1252 when every character fits, else UTF-8), replacing it safely.
// Returns false with the reason in `error` when it cannot be written; an existing file is
// then left as it was. Amount answers that are not numbers are reported (2120) and count as 0.
bool WriteCaseUpload(const TAnswer& store, const std::filesystem::path& file,
                     const CaseUploadCodes& codes, std::string& error);

// The (page type, field) pairs the file reads.
FieldSet CaseUploadFields();

}  // namespace tessaly
