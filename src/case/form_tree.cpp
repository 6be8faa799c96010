/*
 * Builds the main window's navigation tree and the form menu as FormNode values, each with a text,
 * a name, a tag, an action and children. Page items carry type * 100 + continuation as their tag,
 * continuation items the type itself, commands 0. FormTree lays out the numbered steps by hand,
 * then appends the all-forms group built from the page catalogue, handing it every name the steps
 * already use; FormMenu builds the same catalogue list with menu names.
 */
#include "case/form_tree.h"

#include <map>
#include <set>
#include <string_view>

#include "case/page_catalogue.h"

namespace tessaly {

namespace {

struct ContinuationNames {
  const char* base;    // item names
  const char* parent;  // the text of the item that holds Add / View / Delete
  const char* choose;  // the text of the item in "9. All Forms"
};

// Keyed by continuation page type; the builders look types up with at(), which throws
// std::out_of_range, so each type passed to ContinuationItems or listed in a form's
// continuation_types needs an entry.
const std::map<int, ContinuationNames>& ContinuationTable() {
  static const std::map<int, ContinuationNames> table = {
      {27, {"SchedC", "Continuation Page(s)", "Continuation Page"}},
      {29, {"SchedD", "Continuation Page(s)", "Continuation Page"}},
      {30, {"SchedDOthers", "Others To Be Notified", "Others to be Notified"}},
      {32, {"Priority", "Priority Continuation Page(s)", "Continuation Page"}},
      {34, {"NonPriority", "Nonpriority Continuation Page(s)", "Continuation Page"}},
      {35, {"SchedEFOthers", "Others To Be Notified", "Others to be Notified"}},
      {38, {"SchedG", "Continuation Page(s)", "Continuation Page"}},
      {40, {"SchedH", "Continuation Page(s)", "Continuation Page"}},
      {106, {"Plan31", "Item 3.1 Continuation", "Continuation Page"}},
      {107, {"Plan32", "Item 3.2 Continuation", "Continuation Page"}},
      {108, {"Plan33", "Item 3.3 Continuation", "Continuation Page"}},
      {109, {"Plan34", "Item 3.4 Continuation", "Continuation Page"}},
      {110, {"Plan35", "Item 3.5 Continuation", "Continuation Page"}},
      {111, {"Plan45", "Item 4.5 Continuation", "Continuation Page"}},
      {112, {"Plan52", "Item 5.2 Continuation", "Continuation Page"}},
      {113, {"Plan53", "Item 5.3 Continuation", "Continuation Page"}},
      {114, {"Plan61", "Item 6.1 Continuation", "Continuation Page"}},
  };
  return table;
}

// The tag encodes the page: type 28, continuation 0 gives 2800; the 423 page of debtor 2 gives
// kForm423PageType * 100 + 1.
FormNode Page(std::string text, std::string name, int type, int cont = 0) {
  return {std::move(text), std::move(name), type * 100 + cont, FormAction::kShowPage, {}, {}};
}

FormNode Command(std::string text, std::string name, const char* command) {
  return {std::move(text), std::move(name), 0, FormAction::kCommand, command, {}};
}

// The tag defaults to 0; in this file only the root and the all-forms group pass their own.
FormNode Group(std::string text, std::string name, std::vector<FormNode> children, int tag = 0) {
  return {std::move(text), std::move(name), tag, FormAction::kExpand, {}, std::move(children)};
}

// The text of an item that shows a page of the form: a discontinued form's items say so.
std::string OfForm(std::string text, std::string_view formId) {
  const FormInfo* form = FindForm(formId);
  if (form && form->discontinued) text += kDiscontinuedMark;
  return text;
}

// Add (New for the plan), View and Delete of a continuation type under its parent item.
FormNode ContinuationItems(int type, const std::string& prefix) {
  const auto& n = ContinuationTable().at(type);
  const std::string base = prefix + n.base;
  // Types 106 and above are the plan's items, whose first item reads New instead of Add.
  const bool plan = type >= 106;
  const ContinuationInfo* info = FindContinuation(type);
  // Only the tree prefix, exactly "tvw", lets the group take the catalogue's own tree-item name;
  // "mnu" and other prefixes always use prefix plus base.
  const bool ownName = prefix == "tvw" && info && !info->tree_item.empty();
  return Group(n.parent, ownName ? std::string(info->tree_item) : base,
               {{plan ? "New" : "Add", base + "_Add", type, FormAction::kAddPage, {}, {}},
                {"View", base + "_View", type, FormAction::kViewPage, {}, {}},
                {"Delete", base + "_Delete", type, FormAction::kDeletePage, {}, {}}});
}

// A form's pages, as its catalogue lists them ("Page 1", ...), as page items. Tree items take
// the page's own tree-item name unless `used` already holds it; other items are named by
// the prefix and the page's Tag.
std::vector<FormNode> PagesOf(std::string_view formId, const std::string& prefix,
                              const std::set<std::string>& used = {}) {
  std::vector<FormNode> pages;
  for (const FormInfo& form : Forms()) {
    if (form.id != formId) continue;
    for (const FormPage& p : form.pages) {
      // The 423 page type stands for two pages, one per debtor, at continuations 0 and 1; every
      // other page is continuation 0 only.
      const int conts = p.type == kForm423PageType ? 2 : 1;
      for (int c = 0; c < conts; ++c) {
        // A prefix starting with "tvw" looks up the catalogue's own name; when there is none or
        // `used` holds it, the name falls back to prefix + "Page" + the tag, as in "tvwPage2800".
        const std::string own = prefix.starts_with("tvw") ? TreeItemFor(p.type, c) : "";
        std::string name = !own.empty() && !used.count(own)
                               ? own
                               : prefix + "Page" + std::to_string(p.type * 100 + c);
        std::string text = conts == 2 ? "Debtor " + std::to_string(c + 1) : std::string(p.label);
        pages.push_back(Page(std::move(text), std::move(name), p.type, c));
      }
    }
  }
  return pages;
}

// Depth first, groups and leaves alike.
void CollectNames(const FormNode& node, std::set<std::string>& names) {
  names.insert(node.name);
  for (const auto& child : node.children) CollectNames(child, names);
}

// "9. All Forms" and the form menu: every form with all its pages; a continuation type gets
// either a page-choice item (tree) or its Add / View / Delete items (menu). A form of one
// page is one item carrying the form's title.
std::vector<FormNode> AllForms(bool menu, const std::set<std::string>& used = {}) {
  // The tree passes "tvw" to PagesOf so pages get their own names or "tvwPage..." fallbacks, while
  // continuation choices and form groups use "tvwAll".
  const std::string prefix = menu ? "mnu" : "tvwAll";
  std::vector<FormNode> forms;
  for (const FormInfo& form : Forms()) {
    std::vector<FormNode> items = PagesOf(form.id, menu ? prefix : "tvw", used);
    for (int type : form.continuation_types) {
      if (menu) {
        items.push_back(ContinuationItems(type, prefix));
      } else {
        const auto& n = ContinuationTable().at(type);
        // In the tree a continuation type is one View item named with "_Choose", carrying the type
        // as its tag.
        items.push_back(
            {n.choose, prefix + n.base + "_Choose", type, FormAction::kViewPage, {}, {}});
      }
    }
    const std::string name = prefix + "Form" + std::string(form.id);
    // A form whose only item is a page collapses to that page, retitled with the form's title; in
    // the tree it keeps its catalogue name and takes the form name only when it had the
    // "tvwPage..." fallback.
    if (items.size() == 1 && items[0].action == FormAction::kShowPage) {
      items[0].text = std::string(form.title);
      if (menu || items[0].name.starts_with("tvwPage")) items[0].name = name;
      forms.push_back(items[0]);
    } else {
      forms.push_back(Group(std::string(form.title), name, std::move(items)));
    }
  }
  return forms;
}

}  // namespace

// Yields the item base of a continuation type, such as "SchedD" for type 29, and an empty text for
// a type not in the table.
std::string ContinuationItemBase(int type) {
  const auto it = ContinuationTable().find(type);
  return it == ContinuationTable().end() ? std::string() : it->second.base;
}

FormNode FormTree() {
  // The prefix "tvw" makes ContinuationItems use the catalogue's tree-item names for the Add /
  // View / Delete groups.
  const std::string t = "tvw";
  std::vector<FormNode> schedules = {
      Group("Schedule A/B: Property", "tvwScheduleAB", PagesOf("106AB", t)),
      Group("Schedule C: The Property You Claim as Exempt", "tvwScheduleCGroup",
            {Page("Page 1", "tvwScheduleC", 26), ContinuationItems(27, t)}),
      Group(
          "Schedule D: Secured Creditors", "tvwScheduleDGroup",
          {Page("Page 1", "tvwScheduleD", 28), ContinuationItems(29, t), ContinuationItems(30, t)}),
      Group("Schedule E/F: Unsecured Creditors", "tvwScheduleEFGroup",
            {Page("Priority Creditors", "tvwScheduleEF", 31), ContinuationItems(32, t),
             Page("Nonpriority Creditors", "tvwNonPriority", 33), ContinuationItems(34, t),
             ContinuationItems(35, t), Page("Summary", "tvwForm106EF_Summary", 36)}),
      Group("Schedule G: Executory Contracts", "tvwScheduleGGroup",
            {Page("Page 1", "tvwSchedG_1", 37), ContinuationItems(38, t)}),
      Group("Schedule H: Your Codebtors", "tvwScheduleHGroup",
            {Page("Page 1", "tvwSchedH_1", 39), ContinuationItems(40, t)}),
      Group("Schedule I: Your Income", "tvwScheduleI", PagesOf("106I", t)),
      Group("Schedule J: Your Expenses (Debtor 1)", "tvwScheduleJ", PagesOf("106J", t)),
      Group("Schedule J-2: Expenses of Debtor 2", "tvwScheduleJ2", PagesOf("106J-2", t)),
      Group("Summary of Assets and Liabilities", "tvwSummary", PagesOf("106Sum", t)),
      Page("Declaration About Your Schedules", "tvwForm106Decl", 51),
  };
  std::vector<FormNode> meansTest = {
      Command("Select Administrative District Multiplier", "tvwDistrictMultiplier",
              kCmdSelectDistrictMultiplier),
      Page("122A-1 Statement of Current Monthly Income", "tvwForm122A_1_1", 67),
      Page("122A-1Supp Exemption from Presumption of Abuse", "tvwForm122A_1Supp", 69),
      Page("122A-2 Means Test Calculation", "tvwForm122A_2_1", 70),
      Page("122C-1 Current Monthly Income (Chapter 13)", "tvwForm122C_1_1", 79),
      Page("122C-2 Disposable Income (Chapter 13)", "tvwForm122C_2_1", 82),
  };
  std::vector<FormNode> misc = {
      Page("101A Eviction Judgment", "tvwForm101A", 8),
      Page("101B Payment of Eviction Judgment", "tvwForm101B", 9),
      Page("103A Filing Fee in Installments", "tvwForm103A_1", 10),
      Page("103B Filing Fee Waiver", "tvwForm103B_1", 12),
      Page("121 Social Security Numbers", "tvwForm121", 66),
      Page(OfForm("423 Course Certificate, Debtor 1", "423"), "tvwForm423_1", kForm423PageType, 0),
      Page(OfForm("423 Course Certificate, Debtor 2", "423"), "tvwForm423_2", kForm423PageType, 1),
      Page("2030 Attorney Compensation, Page 1", "tvwForm2030_1", 95),
      Page("2030 Attorney Compensation, Page 2", "tvwForm2030_2", 96),
  };
  std::vector<FormNode> filing = {
      Command("Print Selected Forms", "tvwPrintSelection", kCmdPrintSelection),
      Command("Creditor Matrix", "tvwCreditorMatrix", kCmdCreditorMatrix),
      Command("Case Upload File", "tvwCaseUpload", kCmdCaseUpload),
  };
  std::vector<FormNode> steps = {
      Page("1. Voluntary Petition", "tvwVoluntaryPetition", 0),
      Command("2. Name and Save File", "tvwNameAndSave", kCmdSaveAs),
      Command("3. Select Exemption File", "tvwSelectExemptionFile", kCmdSelectExemptionFile),
      Group("4. Schedules", "tvwSchedules", std::move(schedules)),
      Page("5. Statement of Financial Affairs", "tvwForm107_1", 52),
      Page("6. Statement of Intentions", "tvwForm108_1", 64),
      Group("7. Means Test (Forms 122)", "tvwMeansTest", std::move(meansTest)),
      Group("8. Miscellaneous Forms", "tvwMiscForms", std::move(misc))};
  // Built from steps 1 to 8 before the all-forms group, so a catalogue tree-item name already used
  // there gets a fallback name in "9. All Forms"; the filing step is added later and is not in
  // `used`.
  std::set<std::string> used;
  for (const auto& step : steps) CollectNames(step, used);
  steps.push_back(Group("9. All Forms", "tvwSelectAny", AllForms(false, used), kSelectAnyTag));
  steps.push_back(Group("10. Electronic Filing", "tvwElectronicFiling", std::move(filing)));
  return Group("Follow These Steps", "tvwFollow", std::move(steps), kFollowStepsTag);
}

// No exclusion set is passed: every menu name begins with "mnu", so none meets a tree name.
std::vector<FormNode> FormMenu() {
  return AllForms(true);
}

}  // namespace tessaly
