// Every error code the program raises, in one list. Each code has an entry in the error
// catalogue (services/error_catalogue.cpp), which a test holds the list to.
//
// A code the program raises is named here and nowhere else; a caller passes the name, never
// the number. A new code goes into the program's own 11xx block, on a number the catalogue
// does not hold yet, never into 3000..3799 (those open the help-item dialog: another caption
// and no beep).
#pragma once

#include <cstdint>
#include <iterator>

namespace tessaly {

// X(name, code, what fails). Ascending by code; the table test rejects a duplicate.
#define TESSALY_ERROR_CODES(X)                                                                 \
  X(kExtensionChanged, 1101, "save-as names a file whose extension is not .tsy")               \
  X(kTemplateMissing, 1102, "start-up: default.tsy is not in the client-file folder")          \
  X(kContinuationNotAdded, 1107, "adding a continuation page failed")                          \
  X(kHousingFileMissing, 1109, "the allowable housing expense file is missing")                \
  X(kMatrixFile, 1110, "the creditor matrix file cannot be written or opened")                 \
  X(kClientFileNotSaved, 1111, "a client file cannot be written")                              \
  X(kDataFileUnreadable, 1112, "a means-test data file or one of its lines cannot be read")    \
  X(kUploadFileNotWritten, 1113, "the case-upload file cannot be written")                     \
  X(kClientFileDamaged, 1114, "a client file is damaged or cannot be read")                    \
  X(kPageNotShown, 1115, "a page cannot be shown in the window")                               \
  X(kScreenFileUnusable, 1116, "a page's screen file cannot be read or does not fit the page") \
  X(kStartUpDisplayFailed, 1117, "the window cannot lay itself out and show its first page")   \
  X(kCalculationUnsettled, 1118, "the calculation still changed answers after its last run")   \
  X(kAmountNotNumber, 1120, "an amount on a printed page is not a number")                     \
  X(kContinuationNotDeleted, 1126, "deleting a continuation page failed")                      \
  X(kNoContinuationPages, 1128, "delete asked for a page type without continuation pages")     \
  X(kTemplateUnreadable, 1134, "the template client file default.tsy cannot be read")          \
  X(kContinuationChoiceFailed, 1145, "the continuation-page chooser failed")                   \
  X(kReopenRefused, 1154, "a recent client file cannot be reopened")                           \
  X(kWordProcessorNotStarted, 1155, "no program could be started to show the printed forms")   \
  X(kContinuationPagesFull, 1186, "a continuation type already has all its pages")             \
  X(kSettingsUnreadable, 1301, "the settings file cannot be read")                             \
  X(kSettingsNotWritten, 1302, "the settings file cannot be written")                          \
  X(kPageNotFilled, 1401, "the page on screen cannot be cleared or filled from the answers")   \
  X(kPageNotStored, 1402, "the page on screen cannot be copied into the answers")              \
  X(kPrintNotStarted, 1601, "the first page of a print run cannot be started")                 \
  X(kPageNotAppended, 1602, "a page cannot be appended to the printed document")               \
  X(kParamFileUnreadable, 1603, "a page's field parameter file cannot be read")                \
  X(kMergeEnded, 1604, "the merge of a page stopped at a field")                               \
  X(kAnswerNotMerged, 1605, "an answer cannot be merged into its field")                       \
  X(kAnswerNotFitted, 1606, "a fitted answer cannot be fitted into its field")                 \
  X(kParamLineBad, 2101, "a field parameter line cannot be read")                              \
  X(kStateNotFound, 2102, "the median income table has no line for the state")                 \
  X(kCountyNotFound, 2103, "the housing expense table has no line for the county")             \
  X(kTemplateBadNumber, 2106, "a font size in a print template is not a number")               \
  X(kTemplateNumberAtEnd, 2107, "a print template ends inside a font size")                    \
  X(kNotPlainNumber, 2118, "a text cannot be read as a number")                                \
  X(kNotWholeAmount, 2119, "a text cannot be read as an amount in whole dollars")              \
  X(kNotAmount, 2120, "a text cannot be read as an amount in dollars and cents")               \
  X(kNotInteger, 2121, "a text cannot be read as an integer")                                  \
  X(kNotAClientFile, 3301, "a file's first line does not name the program")                    \
  X(kClientFileVersionRefused, 3302, "a client file's data version is not supported")

enum class ErrorCode : std::uint16_t {
  kNone = 0,  // no error: never raised
#define TESSALY_ERROR_ENUMERATOR(name, code, what) name = code,
  TESSALY_ERROR_CODES(TESSALY_ERROR_ENUMERATOR)
#undef TESSALY_ERROR_ENUMERATOR
};

constexpr int CodeNumber(ErrorCode code) {
  return static_cast<int>(code);
}

// Every code of the list, in the list's order.
inline constexpr ErrorCode kRaisedErrorCodes[] = {
#define TESSALY_ERROR_ELEMENT(name, code, what) ErrorCode::name,
    TESSALY_ERROR_CODES(TESSALY_ERROR_ELEMENT)
#undef TESSALY_ERROR_ELEMENT
};

namespace error_codes_detail {
constexpr bool StrictlyAscending() {
  for (std::size_t i = 1; i < std::size(kRaisedErrorCodes); ++i)
    if (CodeNumber(kRaisedErrorCodes[i - 1]) >= CodeNumber(kRaisedErrorCodes[i])) return false;
  return true;
}
}  // namespace error_codes_detail
static_assert(error_codes_detail::StrictlyAscending(),
              "the error list must be ascending by code, without duplicates");

}  // namespace tessaly
