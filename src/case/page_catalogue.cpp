/*
 * Builds the catalogue of forms, their pages and their continuation page types from constant
 * tables, and answers lookups on it. kFormRows, kPageRows and ContinuationRows are merged once, on
 * first use, into a Catalogue. The Catalogue holds each form's FormInfo and a form index per page
 * type. Forms, FindForm and FormOfPageType read the Catalogue, while the continuation, tree-item
 * and page-choice helpers read the tables directly. PageTag packs a page address as type * 100 +
 * continuation index, and DecodePageTag unpacks it. An unknown form id in a page row makes the
 * first catalogue use throw std::logic_error.
 */
#include "case/page_catalogue.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "case/answer_store.h"

namespace tessaly {

namespace {

// ---------------------------------------------------------------------------------------
// The forms: the one table of their ids, titles and editions (the print selection takes its
// captions from here too). A discontinued form's title gets kDiscontinuedMark.
enum class Status { kInForce, kDiscontinued };

// One form; the row's position in kFormRows becomes the form's index in Forms().
struct FormRow {
  std::string_view id;
  std::string_view title;
  std::string_view edition;  // the edition date the official form prints beside its title
  Status status = Status::kInForce;
};

// Ids must be distinct: index_of returns the first form with a given id, so a second row with that
// id would receive no pages.
constexpr FormRow kFormRows[] = {
    {"101", "101-Voluntary Petition for Individuals Filing for Bankruptcy", "12/22"},
    {"101A", "101A-Initial Statement About an Eviction Judgment Against You", "12/15"},
    {"101B", "101B-Statement About Payment of an Eviction Judgment Against You", "12/15"},
    {"103A", "103A-Application to Pay the Filing Fee in Installments", "12/15"},
    {"103B", "103B-Application to Have the Chapter 7 Filing Fee Waived", "12/15"},
    {"106AB", "106A/B-Schedule A/B: Property", "12/15"},
    {"106C", "106C-Schedule C: The Property You Claim As Exempt", "04/25"},
    {"106D", "106D-Schedule D: Creditors Who Have Claims Secured by Property", "12/15"},
    {"106EF", "106E/F-Schedule E/F: Creditors Who Have Unsecured Claims", "12/15"},
    {"106G", "106G-Schedule G: Executory Contracts and Unexpired Leases", "12/15"},
    {"106H", "106H-Schedule H: Your Codebtors", "12/15"},
    {"106I", "106I-Schedule I: Your Income", "12/15"},
    {"106J", "106J-Schedule J: Your Expenses", "12/15"},
    {"106J-2", "106J-2-Schedule J-2: Expenses for Separate Household of Debtor 2", "12/15"},
    {"106Sum", "106Sum-Summary of Your Assets and Liabilities and Certain Statistical Information",
     "12/15"},
    // U+2019 RIGHT SINGLE QUOTATION MARK, as the printed form spells it.
    {"106Dec", "106Dec-Declaration About an Individual Debtor\xE2\x80\x99s Schedules", "12/15"},
    {"107", "107-Statement of Financial Affairs for Individuals Filing for Bankruptcy", "04/25"},
    {"108", "108-Statement of Intentions for Individuals Filing Under Chapter 7", "12/15"},
    {"121", "121-Statement About Your Social Security Numbers", "12/15"},
    {"122A-1", "122A-1-Chapter 7 Statement of Your Current Monthly Income", "12/19"},
    // U+00A7 SECTION SIGN.
    {"122A-1Supp",
     "122A-1Supp-Statement of Exemption from Presumption of Abuse Under \xC2\xA7 707(b)(2)",
     "12/15"},
    {"122A-2", "122A-2-Chapter 7 Means Test Calculation", "04/25"},
    {"122C-1",
     "122C-1-Chapter 13 Statement of Your Current Monthly Income and Calculation of "
     "Commitment Period",
     "10/19"},
    {"122C-2", "122C-2-Chapter 13 Calculation of Your Disposable Income", "04/25"},
    // Discontinued on December 1, 2024 (debtors file the course provider's certificate);
    // its pages stay for older cases.
    {"423", "423-Certification About a Financial Management Course", "", Status::kDiscontinued},
    {"2030", "2030-Attorney Compensation Disclosure", "12/25"},
    {"113", "113-Chapter 13 Plan", "12/17"},
};

// ---------------------------------------------------------------------------------------
// Every page type that is a form's own page (not a continuation type), ascending; the
// order within a form is its page order. The tree item is the one selected while the
// page shows (continuation index 0).
struct PageRow {
  // Used as an index into Catalogue::form_of_type without a check, so each type must lie in
  // 0..kPageTypes - 1 and appear once.
  int type;
  // Must match an id in kFormRows, or building the catalogue throws.
  std::string_view form_id;
  std::string_view label;
  // Empty for Form 113's pages, so TreeItemFor returns an empty name for them.
  std::string_view tree_item;
};

// Continuation types (27, 29, 30, 32, 34, 35, 38, 40 and 106 to 114) have no row here; they come
// from ContinuationRows.
constexpr PageRow kPageRows[] = {
    {0, "101", "Page 1", "tvwVoluntaryPetition"},
    {1, "101", "Page 2", "tvwForm101_2"},
    {2, "101", "Page 3", "tvwForm101_3"},
    {3, "101", "Page 4", "tvwForm101_4"},
    {4, "101", "Page 5", "tvwForm101_5"},
    {5, "101", "Page 6", "tvwForm101_6"},
    {6, "101", "Page 7", "tvwForm101_7"},
    {7, "101", "Page 8", "tvwForm101_8"},
    {8, "101A", "Page 1", "tvwForm101A"},
    {9, "101B", "Page 1", "tvwForm101B"},
    {10, "103A", "Page 1", "tvwForm103A_1"},
    {11, "103A", "Page 2", "tvwForm103A_2"},
    {12, "103B", "Page 1", "tvwForm103B_1"},
    {13, "103B", "Page 2", "tvwForm103B_2"},
    {14, "103B", "Page 3", "tvwForm103B_3"},
    {15, "103B", "Page 4", "tvwForm103B_4"},
    {16, "106AB", "Page 1", "tvwForm106AB_1"},
    {17, "106AB", "Page 2", "tvwForm106AB_2"},
    {18, "106AB", "Page 3", "tvwForm106AB_3"},
    {19, "106AB", "Page 4", "tvwForm106AB_4"},
    {20, "106AB", "Page 5", "tvwForm106AB_5"},
    {21, "106AB", "Page 6", "tvwForm106AB_6"},
    {22, "106AB", "Page 7", "tvwForm106AB_7"},
    {23, "106AB", "Page 8", "tvwForm106AB_8"},
    {24, "106AB", "Page 9", "tvwForm106AB_9"},
    {25, "106AB", "Page 10", "tvwForm106AB_10"},
    {26, "106C", "Page 1", "tvwScheduleC"},
    {28, "106D", "Page 1", "tvwScheduleD"},
    {31, "106EF", "Priority creditors", "tvwScheduleEF"},
    {33, "106EF", "Nonpriority creditors", "tvwNonPriority"},
    {36, "106EF", "Summary", "tvwForm106EF_Summary"},
    {37, "106G", "Page 1", "tvwSchedG_1"},
    {39, "106H", "Page 1", "tvwSchedH_1"},
    {41, "106I", "Page 1", "tvwForm106I_1"},
    {42, "106I", "Page 2", "tvwForm106I_2"},
    {43, "106J", "Page 1", "tvwForm106J_1_1"},
    {44, "106J", "Page 2", "tvwForm106J_1_2"},
    {45, "106J", "Page 3", "tvwForm106J_1_3"},
    {46, "106J-2", "Page 1", "tvwForm106J_2_1"},
    {47, "106J-2", "Page 2", "tvwForm106J_2_2"},
    {48, "106J-2", "Page 3", "tvwForm106J_2_3"},
    {49, "106Sum", "Page 1", "tvwForm106Summ_1"},
    {50, "106Sum", "Page 2", "tvwForm106Summ_2"},
    {51, "106Dec", "Page 1", "tvwForm106Decl"},
    {52, "107", "Page 1", "tvwForm107_1"},
    {53, "107", "Page 2", "tvwForm107_2"},
    {54, "107", "Page 3", "tvwForm107_3"},
    {55, "107", "Page 4", "tvwForm107_4"},
    {56, "107", "Page 5", "tvwForm107_5"},
    {57, "107", "Page 6", "tvwForm107_6"},
    {58, "107", "Page 7", "tvwForm107_7"},
    {59, "107", "Page 8", "tvwForm107_8"},
    {60, "107", "Page 9", "tvwForm107_9"},
    {61, "107", "Page 10", "tvwForm107_10"},
    {62, "107", "Page 11", "tvwForm107_11"},
    {63, "107", "Page 12", "tvwForm107_12"},
    {64, "108", "Page 1", "tvwForm108_1"},
    {65, "108", "Page 2", "tvwForm108_2"},
    {66, "121", "Page 1", "tvwForm121"},
    {67, "122A-1", "Page 1", "tvwForm122A_1_1"},
    {68, "122A-1", "Page 2", "tvwForm122A_1_2"},
    {69, "122A-1Supp", "Page 1", "tvwForm122A_1Supp"},
    {70, "122A-2", "Page 1", "tvwForm122A_2_1"},
    {71, "122A-2", "Page 2", "tvwForm122A_2_2"},
    {72, "122A-2", "Page 3", "tvwForm122A_2_3"},
    {73, "122A-2", "Page 4", "tvwForm122A_2_4"},
    {74, "122A-2", "Page 5", "tvwForm122A_2_5"},
    {75, "122A-2", "Page 6", "tvwForm122A_2_6"},
    {76, "122A-2", "Page 7", "tvwForm122A_2_7"},
    {77, "122A-2", "Page 8", "tvwForm122A_2_8"},
    {78, "122A-2", "Page 9", "tvwForm122A_2_9"},
    {79, "122C-1", "Page 1", "tvwForm122C_1_1"},
    {80, "122C-1", "Page 2", "tvwForm122C_1_2"},
    {81, "122C-1", "Page 3", "tvwForm122C_1_3"},
    {82, "122C-2", "Page 1", "tvwForm122C_2_1"},
    {83, "122C-2", "Page 2", "tvwForm122C_2_2"},
    {84, "122C-2", "Page 3", "tvwForm122C_2_3"},
    {85, "122C-2", "Page 4", "tvwForm122C_2_4"},
    {86, "122C-2", "Page 5", "tvwForm122C_2_5"},
    {87, "122C-2", "Page 6", "tvwForm122C_2_6"},
    {88, "122C-2", "Page 7", "tvwForm122C_2_7"},
    {89, "122C-2", "Page 8", "tvwForm122C_2_8"},
    {90, "423", "One page per debtor", "tvwForm423_1"},  // Debtor 2: see kOtherDebtorTreeItems
    {95, "2030", "Page 1", "tvwForm2030_1"},
    {96, "2030", "Page 2", "tvwForm2030_2"},
    {97, "113", "Page 1", ""},
    {98, "113", "Page 2", ""},
    {99, "113", "Page 3", ""},
    {100, "113", "Page 4", ""},
    {101, "113", "Page 5", ""},
    {102, "113", "Page 6", ""},
    {103, "113", "Page 7", ""},
    {104, "113", "Page 8", ""},
    {105, "113", "Exhibit", ""},
};

// Pages whose tree item depends on the continuation index (Form 423: one page per debtor).
struct ContTreeItemRow {
  int type;
  int cont;
  std::string_view tree_item;
};

// TreeItemFor checks these pairs before anything else, so Form 423's continuation 1 gets its own
// tree item while index 0 falls through to kPageRows.
constexpr ContTreeItemRow kOtherDebtorTreeItems[] = {
    {kForm423PageType, 1, "tvwForm423_2"},
};

// Page types that have store lists and client-file blocks but nothing else.
struct TypeRange {
  int first;
  int last;
};

// Inclusive ranges; IsUsedPageType rejects every type in them.
constexpr TypeRange kUnusedTypes[] = {{91, 93}, {115, kPageTypes - 1}};

// ---------------------------------------------------------------------------------------
// The continuation page types, ascending. (A function-local table, so that it is ready
// for callers that run during static initialisation.)
const std::vector<ContinuationInfo>& ContinuationRows() {
  // Each parent must be a type listed in kPageRows, because the Catalogue finds a continuation
  // type's form through form_of_type[parent]. A second parent of -1 means the type has only one
  // parent. In the counts pair, -1 marks an unused slot.
  static const std::vector<ContinuationInfo> rows = {
      // type, parent(s), delete-question name, description, tree item,
      // page choice: prefix, number base, counts added to the number, separator, field
      {27,
       26,
       -1,
       "Form 106C Exempt Property",
       "Schedule C continuation pages",
       "tvwForm106C_Cont",
       "Sched C - Page ",
       1,
       {-1, -1},
       " of ",
       125},
      {29,
       28,
       -1,
       "Form 106D Secured Creditors",
       "Schedule D continuation pages",
       "tvwForm106D_Cont",
       "Sched D - Page ",
       1,
       {-1, -1},
       " of ",
       97},
      {30,
       28,
       -1,
       "Form 106D Others",
       "Schedule D \"Others To Be Notified\" pages",
       "tvwForm106D_Others",
       "Sched D - Page ",
       1,
       {29, -1},
       " of ",
       83},
      {32,
       31,
       -1,
       "Form 106EF Unsecured Priority Creditors",
       "Schedule E/F priority continuation pages",
       "tvwPriority_Cont",
       "Sched E/F - Page ",
       1,
       {-1, -1},
       " of ",
       98},
      {34,
       33,
       -1,
       "Form 106EF Unsecured Nonpriority Creditors",
       "Schedule E/F nonpriority continuation pages",
       "tvwNonPriority_Cont",
       "Sched E/F - Page ",
       2,
       {32, -1},
       " of ",
       92},
      {35,
       31,
       33,
       "Form 106EF Others",
       "Schedule E/F \"Others To Be Notified\" pages",
       "tvwSchedEF_Others",
       "Sched E/F - Page ",
       2,
       {32, 34},
       " of ",
       103},
      {38,
       37,
       -1,
       "Form 106G Executory Contracts",
       "Schedule G continuation pages",
       "tvwForm106G_Cont",
       "Sched G - Page ",
       1,
       {-1, -1},
       " of ",
       69},
      {40,
       39,
       -1,
       "Form 106H Codebtors",
       "Schedule H continuation pages",
       "tvwForm106H_Cont",
       "Sched H - Page ",
       1,
       {-1, -1},
       " of ",
       109},
      {106,
       98,
       -1,
       "Form 113 3.1 Maintenance of Payments ...",
       "Form 113 item 3.1 continuation",
       "",
       "Form 113 - Item 3.1 Page ",
       0,
       {-1, -1},
       ": ",
       4},
      {107,
       99,
       -1,
       "Form 113 3.2 Request for Valuation ...",
       "Form 113 item 3.2 continuation",
       "",
       "Form 113 - Item 3.2 Page ",
       0,
       {-1, -1},
       ": ",
       4},
      {108,
       99,
       -1,
       "Form 113 3.3 Secured Claims Excluded ...",
       "Form 113 item 3.3 continuation",
       "",
       "Form 113 - Item 3.3 Page ",
       0,
       {-1, -1},
       ": ",
       4},
      {109,
       100,
       -1,
       "Form 113 3.4 Lien Avoidance ...",
       "Form 113 item 3.4 continuation",
       "",
       "Form 113 - Item 3.4 Page ",
       0,
       {-1, -1},
       ": ",
       4},
      {110,
       100,
       -1,
       "Form 113 3.5 Surrender of Collateral",
       "Form 113 item 3.5 continuation",
       "",
       "Form 113 - Item 3.5 Page ",
       0,
       {-1, -1},
       ": ",
       4},
      {111,
       101,
       -1,
       "Form 113 4.5 Priority Claims Other Than ...",
       "Form 113 item 4.5 continuation",
       "",
       "Form 113 - Item 4.5 Page ",
       0,
       {-1, -1},
       ": ",
       4},
      {112,
       102,
       -1,
       "Form 113 5.2 Maintenance of Payments ...",
       "Form 113 item 5.2 continuation",
       "",
       "Form 113 - Item 5.2 Page ",
       0,
       {-1, -1},
       ": ",
       4},
      {113,
       102,
       -1,
       "Form 113 5.3 Other separately classified ...",
       "Form 113 item 5.3 continuation",
       "",
       "Form 113 - Item 5.3 Page ",
       0,
       {-1, -1},
       ": ",
       4},
      {114,
       103,
       -1,
       "Form 113 6.1 Other separately classified ...",
       "Form 113 item 6.1 continuation",
       "",
       "Form 113 - Item 6.1 Page ",
       0,
       {-1, -1},
       ": ",
       4},
  };
  // Built on the first call and returned by reference, so pointers from FindContinuation stay
  // valid for the rest of the program.
  return rows;
}

// ---------------------------------------------------------------------------------------

bool InTypeRange(int type) {
  // Guards every index into form_of_type and every tag check.
  return type >= 0 && type < kPageTypes;
}

std::string IntText(int value) {
  char buf[16];
  // A 32-bit int needs at most 11 characters, so the 16-byte buffer cannot run out and ec is not
  // checked.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, end);
}

// The forms assembled from the rows above, with a form index per page type.
struct Catalogue {
  // Owns the title strings, with kDiscontinuedMark appended for discontinued forms, because
  // FormInfo::title only views them; they must not move once forms holds those views.
  std::array<std::string, std::size(kFormRows)> titles;  // what FormInfo::title views
  std::vector<FormInfo> forms;
  std::array<int, kPageTypes> form_of_type;  // index into forms, -1: none

  // Copying would leave the copy's FormInfo titles viewing the source's strings, so copies are
  // refused.
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;
  // The order is required: pages are assigned after the forms exist, and continuation types last,
  // because each one takes its form from its parent's form_of_type entry. Example: type 35 has
  // parent 31, which belongs to form 106EF, so 35 joins 106EF.
  Catalogue() {
    form_of_type.fill(-1);
    for (size_t i = 0; i < std::size(kFormRows); ++i) {
      const FormRow& row = kFormRows[i];
      const bool discontinued = row.status == Status::kDiscontinued;
      titles[i] = std::string(row.title) + std::string(discontinued ? kDiscontinuedMark : "");
      forms.push_back(FormInfo{row.id, titles[i], row.edition, discontinued, {}, {}});
    }
    // Linear search by id. An unknown id throws out of the static initialisation in TheCatalogue,
    // so the caller gets the exception and, by the C++ rules, the next call tries the construction
    // again.
    auto index_of = [this](std::string_view id) {
      for (size_t i = 0; i < forms.size(); ++i) {
        if (forms[i].id == id) return static_cast<int>(i);
      }
      throw std::logic_error("page catalogue: unknown form " + std::string(id));
    };
    for (const PageRow& row : kPageRows) {
      const int form = index_of(row.form_id);
      forms[form].pages.push_back(FormPage{row.type, row.label, row.tree_item});
      form_of_type[row.type] = form;
    }
    for (const ContinuationInfo& row : ContinuationRows()) {
      // Only the first parent decides the form; second_parent plays no part here.
      const int form = form_of_type[row.parent];
      forms[form].continuation_types.push_back(row.type);
      form_of_type[row.type] = form;
    }
  }
};

// C++ runs the constructor once, even when the first calls come at the same time, and the object
// lives until program exit.
const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
}

}  // namespace

const std::vector<FormInfo>& Forms() {
  return TheCatalogue().forms;
}

// Exact, case-sensitive id match; nullptr when no form has that id.
const FormInfo* FindForm(std::string_view id) {
  for (const FormInfo& form : Forms()) {
    if (form.id == id) return &form;
  }
  return nullptr;
}

// A continuation type yields its parent's form (29 gives 106D); a type that no row assigns gives
// nullptr.
const FormInfo* FormOfPageType(int type) {
  if (!InTypeRange(type)) return nullptr;
  const Catalogue& catalogue = TheCatalogue();
  const int form = catalogue.form_of_type[type];
  return form < 0 ? nullptr : &catalogue.forms[form];
}

const std::vector<ContinuationInfo>& Continuations() {
  return ContinuationRows();
}

// Linear scan of the continuation rows; nullptr for any type that has no continuation row.
const ContinuationInfo* FindContinuation(int type) {
  for (const ContinuationInfo& row : ContinuationRows()) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

bool IsContinuationType(int type) {
  return FindContinuation(type) != nullptr;
}

// Being used only means in range and outside kUnusedTypes; it does not require a form row.
bool IsUsedPageType(int type) {
  if (!InTypeRange(type)) return false;
  for (const TypeRange& range : kUnusedTypes) {
    if (type >= range.first && type <= range.last) return false;
  }
  return true;
}

// Excludes the creditor matrix page type as well, so fewer types have a screen than are used.
bool HasScreen(int type) {
  return IsUsedPageType(type) && type != kCreditorMatrixPageType;
}

// Example: type 35 gives {31, 33}, type 29 gives {28}, and a non-continuation type gives an empty
// list.
std::vector<int> ParentsOf(int type) {
  const ContinuationInfo* row = FindContinuation(type);
  if (row == nullptr) return {};
  if (row->second_parent < 0) return {row->parent};
  return {row->parent, row->second_parent};
}

// i is the 1-based continuation index. Throws std::out_of_range when type has no continuation row
// or i lies outside 1..kMaxContinuation.
std::string PageChoiceText(const TAnswer& store, int type, int i) {
  const ContinuationInfo* row = FindContinuation(type);
  if (row == nullptr) {
    throw std::out_of_range("page type " + IntText(type) + " has no continuation pages");
  }
  if (i < 1 || i > kMaxContinuation) {
    throw std::out_of_range("continuation page " + IntText(i) + " is outside 1.." +
                            IntText(kMaxContinuation));
  }
  // Continuation pages are numbered after the pages counted before them. Example: type 35, i = 1,
  // PgCt(32) = 1 and PgCt(34) = 3 give 1 + 2 + 1 + 3 = 7, so the text is "Sched E/F - Page 7 of "
  // followed by field 103 of that page.
  int number = i + row->number_base;
  for (int counted : row->count_offsets) {
    // A negative count means no page of that type is in use: it adds no pages.
    if (counted >= 0 && store.PgCt(counted) > 0) number += store.PgCt(counted);
  }
  std::string text(row->list_prefix);
  text += IntText(number);
  text += row->list_separator;
  text += store.Get(type, i, row->list_field);
  return text;
}

// Example: type 29 with continuation 3 gives 2903. DecodePageTag splits at 100, so a pair
// round-trips only while kMaxContinuation stays below 100.
int PageTag(int type, int cont) {
  if (!InTypeRange(type) || cont < 0 || cont > kMaxContinuation) {
    throw std::out_of_range("page " + IntText(type) + "; cont " + IntText(cont) +
                            " is not a page address");
  }
  return type * 100 + cont;
}

PageRef DecodePageTag(int tag) {
  // Example: 2903 decodes to {29, 3}. A negative tag is rejected before its quotient or remainder
  // is used.
  const PageRef ref{tag / 100, tag % 100};
  if (tag < 0 || !InTypeRange(ref.type) || ref.cont > kMaxContinuation) {
    throw std::out_of_range("tag " + IntText(tag) + " does not refer to a page");
  }
  return ref;
}

// Returns an empty name for out-of-range addresses, Form 423 indices without their own item, and
// Form 113 pages. A continuation type gives the same item for every index. Example: {29, 4} gives
// tvwForm106D_Cont.
std::string TreeItemFor(int type, int cont) {
  if (!InTypeRange(type) || cont < 0 || cont > kMaxContinuation) return {};
  for (const ContTreeItemRow& row : kOtherDebtorTreeItems) {
    if (row.type == type && row.cont == cont) return std::string(row.tree_item);
  }
  // Any other Form 423 index gets no tree item, rather than the Debtor 1 item from its page row.
  if (type == kForm423PageType && cont != 0) return {};
  if (const ContinuationInfo* row = FindContinuation(type)) return std::string(row->tree_item);
  for (const PageRow& row : kPageRows) {
    if (row.type == type) return std::string(row.tree_item);
  }
  return {};
}

}  // namespace tessaly
