// Print selection: the forms the user can tick, which are ticked when the selection opens,
// and the pages the ticked forms print, in print order. PrintSend merges those pages into
// one RTF document. The print dialog is a thin layer over PrintPlan.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "case/answer_store.h"
#include "case/page_catalogue.h"
#include "output/creditor_matrix.h"

namespace tessaly {

// What the user is told when no form is ticked: nothing is printed or written.
inline constexpr std::string_view kNothingToPrintMessage =
    "No form is ticked, so nothing was printed. Tick the forms to print and try again.";
// What the user is told when the ticked forms have no page to print (only the creditor
// matrix ticked, and no creditor listed): nothing is written.
inline constexpr std::string_view kNoPagesMessage =
    "The forms ticked have no pages to print: the creditor matrix is empty until creditors "
    "are listed on Schedules D and E/F.";

// One check box of the selection, in print order. A form's box takes its caption from the
// forms table (Forms(), FindForm) and its key from the form's id.
struct PrintBox {
  std::string_view key;       // the box's name without "cbx": the form id without its
                              // hyphens ("101", "106J2", "122A1Supp"), or "Matrix"
  std::string_view caption;   // the full caption, UTF-8: the form's title
  std::string_view form;      // the form id ("106J-2"); empty for the creditor matrix
  bool discontinued = false;  // the form is discontinued: never ticked when the selection
                              // opens, and its caption ends in kDiscontinuedMark
};

// Every box in print order (the matrix last, 113 after 108).
const std::vector<PrintBox>& PrintBoxes();
// The index of the box whose key matches (letter case ignored), or -1.
int FindPrintBox(std::string_view key);

// Whether each box is ticked when the selection opens for this case. A discontinued form's
// box never is, whatever its pages hold.
std::vector<bool> InitialTicks(const TAnswer& store);

// Every page type a box can print (its continuation types included).
std::vector<int> PageTypesOfBox(int box);

// The pages of the ticked boxes (indexes as in PrintBoxes) in print order. The matrix
// prints the pages its page count holds (fill them first: PrintSend does).
std::vector<PageRef> PrintPages(const TAnswer& store, const std::vector<bool>& ticked);

// The selection the print dialog shows: a box is available when a template exists for
// every page type it can print; an unavailable box is never ticked.
class PrintPlan {
 public:
  // The initial ticks of the case, limited to the available boxes.
  PrintPlan(const TAnswer& store, const std::filesystem::path& templateFolder);

  size_t size() const { return ticked_.size(); }
  const PrintBox& Box(size_t i) const { return PrintBoxes()[i]; }
  bool Available(size_t i) const { return available_[i]; }
  bool Ticked(size_t i) const { return ticked_[i]; }
  // Ticks or clears a box; an unavailable box stays clear. False when it was refused.
  bool SetTicked(size_t i, bool ticked);
  void ClearAll();
  void CheckAll();  // every available box
  bool AnyTicked() const;
  const std::vector<bool>& Ticks() const { return ticked_; }

 private:
  std::vector<bool> available_;
  std::vector<bool> ticked_;
};

enum class PrintStatus {
  kPrinted,          // the document holds the pages
  kNothingTicked,    // no box ticked: nothing built (tell the user kNothingToPrintMessage)
  kNoPages,          // the ticked boxes print no page: nothing built (kNoPagesMessage)
  kFirstPageFailed,  // the first page's template could not be read (1601 reported)
};

struct PrintResult {
  PrintStatus status = PrintStatus::kNothingTicked;
  std::string document;      // the RTF document
  int pages = 0;             // pages merged into it
  int32_t fontSize = 0;      // the current font size the run ended with (for the next run)
  int faults = 0;            // pages and fields printed otherwise than the answers say,
                             // each reported (RtfDocumentBuilder::Faults): the document is
                             // written all the same, but the run did not succeed
  MatrixPagesResult matrix;  // the creditors the matrix pages were filled with
};

// The folder of a template folder's parameter files: "DAT" beside it when there is one
// (as "RTF" and "DAT" lie in the installation's data folder), else the data folder's.
std::filesystem::path ParamFolderFor(const std::filesystem::path& templateFolder,
                                     const std::filesystem::path& dataFolder);

// The overflow notice of the creditor matrix when the run printed it and left creditors out;
// empty otherwise.
std::string PrintedMatrixNotice(const PrintResult& run, const std::vector<bool>& ticked);

// Fills the creditor matrix pages from the schedules (whether or not the matrix is
// ticked), then merges every page of the ticked boxes in print order: the first through
// StartDocument, the others through AppendPage (which reports a missing template as 1602
// and goes on). `fontSize` is the current font size the previous run ended with.
PrintResult PrintSend(TAnswer& store, const std::vector<bool>& ticked,
                      const std::filesystem::path& templateFolder,
                      const std::filesystem::path& paramFolder, int32_t fontSize = 0);

}  // namespace tessaly
