#include "case/form_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "case/answer_store.h"
#include "case/page_catalogue.h"

namespace tessaly {
namespace {

void Walk(const FormNode& n, std::vector<const FormNode*>& out) {
  out.push_back(&n);
  for (const auto& c : n.children) Walk(c, out);
}

std::vector<const FormNode*> All(const std::vector<FormNode>& roots) {
  std::vector<const FormNode*> out;
  for (const auto& r : roots) Walk(r, out);
  return out;
}

TEST(FormTree, StepsInOrderWithUniqueNames) {
  const FormNode tree = FormTree();
  EXPECT_EQ(tree.text, "Follow These Steps");
  EXPECT_EQ(tree.tag, kFollowStepsTag);
  std::vector<std::string> steps;
  for (const auto& c : tree.children) steps.push_back(c.text);
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "1. Voluntary Petition", "2. Name and Save File", "3. Select Exemption File",
                       "4. Schedules", "5. Statement of Financial Affairs",
                       "6. Statement of Intentions", "7. Means Test (Forms 122)",
                       "8. Miscellaneous Forms", "9. All Forms", "10. Electronic Filing"}));
  EXPECT_EQ(tree.children[8].tag, kSelectAnyTag);
  std::set<std::string> names = {tree.name};
  for (const FormNode* n : All(tree.children)) EXPECT_TRUE(names.insert(n->name).second) << n->name;
  // Every tree item the catalogue selects for a shown page exists.
  for (int t = 0; t < kPageTypes; ++t) {
    for (int c : {0, 1}) {
      const std::string item = TreeItemFor(t, c);
      if (!item.empty()) {
        EXPECT_TRUE(names.count(item)) << t << "/" << c << " " << item;
      }
    }
  }
}

TEST(FormTree, AllFormsHoldsEveryPageOnceAndMenuHasContinuationCommands) {
  const FormNode tree = FormTree();
  std::map<int, int> shown;  // Tag -> count in "9. All Forms"
  std::set<int> chooseTypes;
  for (const FormNode* n : All(tree.children[8].children)) {
    if (n->action == FormAction::kShowPage) ++shown[n->tag];
    if (n->action == FormAction::kViewPage) chooseTypes.insert(n->tag);
  }
  for (int t = 0; t < kPageTypes; ++t) {
    if (!HasScreen(t) || IsContinuationType(t)) continue;
    EXPECT_EQ(shown[t * 100], 1) << t;
  }
  EXPECT_EQ(shown[9001], 1);
  std::map<FormAction, std::set<int>> menu;
  const std::vector<FormNode> formMenu = FormMenu();
  for (const FormNode* n : All(formMenu)) menu[n->action].insert(n->tag);
  for (const auto& c : Continuations()) {
    EXPECT_TRUE(chooseTypes.count(c.type)) << c.type;
    for (FormAction a : {FormAction::kAddPage, FormAction::kViewPage, FormAction::kDeletePage})
      EXPECT_TRUE(menu[a].count(c.type)) << c.type;
  }
  for (int tag : {0, 700, 2500, 9000, 9001, 10500})
    EXPECT_TRUE(menu[FormAction::kShowPage].count(tag)) << tag;
}

// Form 423 is no longer filed: its pages stay reachable for older cases, and every item that
// leads to them says the form is discontinued; no other item does.
TEST(FormTree, Form423PagesStayAndSayTheFormIsDiscontinued) {
  const std::string title = "423-Certification About a Financial Management Course (discontinued)";
  const FormNode tree = FormTree();
  const std::vector<FormNode> menu = FormMenu();
  struct Case {
    const char* where;
    std::vector<const FormNode*> items;
    std::map<std::string, std::string> marked;  // name -> text of every item saying so
  };
  const std::vector<Case> cases = {
      {"8. Miscellaneous Forms",
       All(tree.children[7].children),
       {{"tvwForm423_1", "423 Course Certificate, Debtor 1 (discontinued)"},
        {"tvwForm423_2", "423 Course Certificate, Debtor 2 (discontinued)"}}},
      {"9. All Forms", All(tree.children[8].children), {{"tvwAllForm423", title}}},
      {"the form menu", All(menu), {{"mnuForm423", title}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    std::map<std::string, std::string> marked;
    std::set<int> tags;
    for (const FormNode* n : c.items) {
      if (n->text.find("discontinued") != std::string::npos) marked[n->name] = n->text;
      if (n->action == FormAction::kShowPage) tags.insert(n->tag);
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_TRUE(tags.count(9000) && tags.count(9001));
  }
}

}  // namespace
}  // namespace tessaly
