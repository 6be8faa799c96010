// Merging the answers of one page into its RTF template, and joining merged pages into one
// document. Answers are escaped as they go in (see rtf_escape.h), and what goes in is not
// scanned again, so no answer can change the document's structure or bring back markers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "case/answer_store.h"
#include "output/field_params.h"
#include "output/rtf_template.h"

namespace tessaly {

// Page types whose "$" and "@" fields print nothing for an empty answer (13, 16 to 34,
// 53 to 61, 106 to 114); elsewhere an empty amount prints 0.00.
bool BlankAmountPrintsNothing(int pageType);

// The printed form of one answer (already RTF): fitted text for kinds 0, 1, 7, 9 and 11 up
// (FitText, then "\fs" + the current size + " "); the text for 4; amounts for 2, 3 and 6;
// the check box for 5 (checked only for exactly "X"); the date in words for 8; for 10 the
// text with "\line " for each " | " that joins the lines of a multi-line answer.
// `param` is the field's parameter (the width of fitted text in inches), `fontSize` the
// current size in half-points, `symbolFont` the page's check-box font switch.
// An amount (2, 3, 6) that is not a number prints 0.00; AppendPrintedForm then returns false
// and reports nothing (the merge reports it with its page and field, error 1120).
std::string PrintedForm(std::string_view answer, int pageType, double param, MarkKind kind,
                        int32_t fontSize, std::string_view symbolFont);
bool AppendPrintedForm(std::string& out, std::string_view answer, int pageType, double param,
                       MarkKind kind, int32_t fontSize, std::string_view symbolFont);

// About how long the page prints merged: its template and room for an average answer at
// each marker. A print run reserves the sum for its document, so that the document is not
// moved in memory as it grows.
size_t MergedSizeHint(const RtfTemplate& page);

// Merges the answers of page type `pageType`, continuation `cont` into the template: every
// marker is replaced by the printed form of its field, with the field's parameter from
// `params`. `fontSize` is the current font size in half-points; it comes in from the page
// before and goes out as the last "\fsN" the page set. A field that cannot be read reports
// 1605 ("field; parameter") and ends the merge with 1604: the rest of the template goes on
// unchanged. An amount that is not a number reports 1120 (form, page type, continuation,
// field and answer) and prints 0.00. Size errors 2106 and 2107 are reported as the sizes are
// reached. The functions that merge into a buffer return the page's faults: the fields
// that did not print their answer (each amount that is not a number, a field that ended
// the merge).
std::string MergePage(const TAnswer& answers, int pageType, int cont, const RtfTemplate& page,
                      const FieldParams& params, int32_t& fontSize);
// The same into `out` (emptied first, its memory kept): a print run merges every page into
// one buffer before joining it to the document.
int MergePageInto(std::string& out, const TAnswer& answers, int pageType, int cont,
                  const RtfTemplate& page, const FieldParams& params, int32_t& fontSize);
std::string MergePage(const TAnswer& answers, int pageType, int cont, std::string_view templateRtf,
                      const FieldParams& params, int32_t& fontSize);

// Joins a merged page behind the document: the page's header is cut (everything up to 45
// characters after its first "\'b7", or its first 48 characters when it has none), its
// body goes in behind "\page ", and the document keeps exactly one closing "}" at its end.
void JoinPage(std::string& document, std::string_view mergedPage);

// MergePage and JoinPage in one: the page merged and joined behind the document. When the
// template's header holds no marker, its body is merged straight into the document;
// otherwise the page is merged into `scratch` (its memory kept from page to page) first.
int AppendMergedPage(std::string& document, std::string& scratch, const TAnswer& answers,
                     int pageType, int cont, const RtfTemplate& page, const FieldParams& params,
                     int32_t& fontSize);

}  // namespace tessaly
