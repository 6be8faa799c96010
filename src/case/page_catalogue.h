// The page-type catalogue: which form each page type (0..199) belongs to, the page's tree
// item, the continuation page types with their parent pages, delete-question names and
// page-choice texts, and the Tag values that menu and tree items use to refer to pages.
//
// Argument handling: the questions about a page type (IsContinuationType, IsUsedPageType,
// HasScreen, FindContinuation, ParentsOf, FormOfPageType, TreeItemFor) accept any int and
// answer false / null / empty for a number outside 0..199 or a type they do not know.
// The functions that build or split a page address (PageTag, DecodePageTag) and
// PageChoiceText throw std::out_of_range for an address the answer store cannot hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class TAnswer;

// Page types with a fixed meaning elsewhere in the program.
inline constexpr int kForm423PageType = 90;          // one page per debtor (cont 0 and 1)
inline constexpr int kCreditorMatrixPageType = 94;   // print pages only, no screen
inline constexpr int kForm113ExhibitPageType = 105;  // Chapter 13 plan exhibit

// Tags of the two tree items that do not show a page.
inline constexpr int kFollowStepsTag = -10;  // "Follow These Steps"
inline constexpr int kSelectAnyTag = -11;    // "9. All Forms"

// One page of a form, in the form's page order.
struct FormPage {
  int type;
  std::string_view label;      // "Page 1", "Priority creditors", ...
  std::string_view tree_item;  // tree item selected while the page shows; empty: none
};

// What the titles and tree items of a discontinued form end in.
inline constexpr std::string_view kDiscontinuedMark = " (discontinued)";

// One form: the one table of the forms, their titles and pages, that the tree, the form
// menu and the print selection all read.
struct FormInfo {
  std::string_view id;                  // "101", "106AB", "122A-1Supp", ...
  std::string_view title;               // the form's title as tree, menu and print selection
                                        // show it, UTF-8; ends in kDiscontinuedMark when
                                        // the form is discontinued
  std::string_view edition;             // "12/22": the edition the program fills; "" when
                                        // the form has no edition in force
  bool discontinued = false;            // no longer filed: its pages stay for older cases,
                                        // and print selection never ticks it by itself
  std::vector<FormPage> pages;          // the form's own pages, in order
  std::vector<int> continuation_types;  // continuation types reached from its pages
};

// A continuation page type: extra pages of a parent page, added, viewed and deleted
// through the parent's continuation items.
struct ContinuationInfo {
  int type;
  int parent;                    // the page whose continuation items reach this type
  int second_parent;             // -1 unless two pages reach it (type 35: 31 and 33)
  std::string_view delete_name;  // the name the delete question uses
  std::string_view description;  // what the pages are, e.g. "Schedule D continuation pages"
  std::string_view tree_item;    // tree item selected while such a page shows; empty: none
  // Page-choice text of page i: list_prefix + number + list_separator + field list_field
  // of that page, where number = i + number_base + the page counts of the types in
  // count_offsets (-1 = unused slot): the page's number on the printed form.
  std::string_view list_prefix;
  int number_base;
  int count_offsets[2];
  std::string_view list_separator;
  int list_field;
};

// All forms, in the order the tree's "9. All Forms" and the form menu list them. Type 94
// belongs to none.
const std::vector<FormInfo>& Forms();
// The form with this id ("106J-2"; exact match), or null.
const FormInfo* FindForm(std::string_view id);
// The form a page type belongs to; for a continuation type, the form of its parent page.
// Null for types 91..94, 115..199 and numbers outside 0..199.
const FormInfo* FormOfPageType(int type);

// Exactly 27, 29, 30, 32, 34, 35, 38, 40 and 106..114.
bool IsContinuationType(int type);
// Every page type in 0..199 except 91, 92, 93 and 115..199.
bool IsUsedPageType(int type);
// Used and not the creditor-matrix print pages (94).
bool HasScreen(int type);

// All continuation types, ascending.
const std::vector<ContinuationInfo>& Continuations();
// The continuation type's row, or null when the type is not a continuation type.
const ContinuationInfo* FindContinuation(int type);
// The parent page type(s) of a continuation type; empty for any other type.
std::vector<int> ParentsOf(int type);

// The page-choice list text for continuation page i (1..39) of a continuation type, built
// from that page's fields and the store's page counts. A negative count (no page of that
// type in use) adds nothing to the page number. Throws std::out_of_range when the type is
// not a continuation type or i is outside 1..39.
std::string PageChoiceText(const TAnswer& store, int type, int i);

// A page address as a menu or tree item carries it: type * 100 + cont.
struct PageRef {
  int type = 0;
  int cont = 0;
  friend bool operator==(const PageRef&, const PageRef&) = default;
};
// Throws std::out_of_range unless type is 0..199 and cont is 0..39.
int PageTag(int type, int cont);
// Splits a Tag into type (Tag div 100) and cont (Tag mod 100). Throws std::out_of_range
// for a negative Tag or one whose type or cont the store cannot hold (type above 199,
// cont above 39).
PageRef DecodePageTag(int tag);

// The tree item to select while page (type, cont) shows; empty when there is none (types
// 94 and 97..114, unused types, numbers outside 0..199, cont outside 0..39). Type 90
// selects by continuation index: 0 Debtor 1, 1 Debtor 2, any other none.
std::string TreeItemFor(int type, int cont);

}  // namespace tessaly
