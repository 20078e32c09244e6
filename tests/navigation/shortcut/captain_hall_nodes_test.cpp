// The captain hall's nodes: the list opened on its focus (a list key as it
// stands, or for "StarUp" the first captain that can be raised a star), the
// open list refreshed in place, the information page on its captain, and a
// hall not built refusing both.
#include "navigation/shortcut/nodes/captain_hall_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "screens/commander/captain_hall/ui_captain_info.h"
#include "screens/commander/captain_hall/ui_captain_list.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainHallNodesTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace MT = Zov::Scene::Ui::Content::Module::MotherTower;
using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;

// Both tests start from the same tables and an empty data store, and each adds the captains,
// pieces or hall it needs, so the state before and after can be compared within one test.
class CaptainHallNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The first checks of both tests rely on this: a captain or hall record left in the store
    // would change the focus key or let the nodes through.
    Zov::Data::Manager::Reset();
    Open({"UiCaptainList", "UiCaptainInfo"});
    // Two captains at the top of their star (the pieces for the next held);
    // the one of the higher level leads the star-up.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3},{"KEY":"cy","USE":1,"GRADE":3},{"KEY":"ada","USE":1,"GRADE":5}])", false));
    // Bo and cy need the same piece item while ada needs another, so holding 21000001 alone rules
    // ada out. Each captain has rows for stars 1 and 2, which leaves a next star above the "_1"
    // rows the test hands out.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_1","LIST_KEY":"bo","STAR":1,"NEED_ITEM":21000001,"NEED_NUM":1},
            {"KEY":"cy_1","LIST_KEY":"cy","STAR":1,"NEED_ITEM":21000001,"NEED_NUM":1},
            {"KEY":"ada_1","LIST_KEY":"ada","STAR":1,"NEED_ITEM":21000009,"NEED_NUM":1},
            {"KEY":"bo_2","LIST_KEY":"bo","STAR":2,"NEED_ITEM":21000001,"NEED_NUM":1},
            {"KEY":"cy_2","LIST_KEY":"cy","STAR":2,"NEED_ITEM":21000001,"NEED_NUM":1},
            {"KEY":"ada_2","LIST_KEY":"ada","STAR":2,"NEED_ITEM":21000009,"NEED_NUM":1}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":21000001,"KIND":21},{"KEY":21000009,"KIND":21}])", false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"}])", false));
  }
  void TearDown() override {
    // The pages are closed and given two frames while the tables still hold their rows; the rows
    // and the store are emptied only afterwards.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Hall() {
    auto record = std::make_shared<P::mothertower_module>();
    record->module_id = "hall";
    record->module_type = "mothertower";
    record->level = 1;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  // Runs a new node of the class to its end; what it reported (nothing when refused).
  template <class TNode>
  std::vector<std::string> Run(const std::string& slot = "") {
    auto node = std::make_shared<TNode>();
    // With the default slot the node still gets one value, an empty string, rather than an empty
    // list.
    node->SetValues(std::vector<std::string>{slot});
    // The callback shares ownership of this list, so an end reported after this function has
    // returned would still write to a living object.
    auto ends = std::make_shared<std::vector<std::string>>();
    node->AddOnEndProcess([ends](ResultEndProcess r) { ends->push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    // The wait is a fixed 25 frames. A node that ended later would return an empty list, the same
    // result as a refusal.
    StepFrames(25);
    return *ends;
  }
  template <class TNode>
  std::shared_ptr<TNode> Node() {
    return std::dynamic_pointer_cast<TNode>(Shortcut::GetByFullName(TNode::kFullName));
  }
  // Without an open content root the count is 0, so it can be asked before any page has been
  // opened.
  static size_t OpenLists() {
    auto root = Zov::UI_::OpenContentRoot();
    return root ? root->GetOpenedAll<MT::UiCaptainList>().size() : 0;
  }
};

TEST_F(CaptainHallNodesTest, TheFocusKeyIsTheSlotOrTheFirstStarUpCaptain) {
  // This node is never executed; its key is read directly, so the test needs no hall.
  auto node = std::make_shared<Zov::Shortcut::Node::OpenUiCaptainList>();
  struct Case {
    const char* slot;
    const char* key;
  };
  // The match on "StarUp" is case sensitive: "starup" comes back unchanged as a list key, while
  // "StarUp" with no captain held gives an empty key.
  for (const Case& c : std::vector<Case>{{"", ""}, {"bo", "bo"}, {"starup", "starup"}, {"StarUp", ""}}) {
    node->SetFocusHeroListKey(c.slot);
    EXPECT_EQ(node->FocusKey(), c.key) << "no captain held: " << c.slot;
  }
  std::vector<P::hero> heroes;
  for (const auto& [base, list, level] : std::vector<std::tuple<const char*, const char*, int>>{
           {"bo_1", "bo", 1}, {"cy_1", "cy", 3}, {"ada_1", "ada", 1}}) {
    P::hero h;
    h.hero_id = base;
    h.hero_name = list;
    h.level = level;
    heroes.push_back(h);
  }
  // One piece meets the NEED_NUM of 1 for bo or cy. They tie on grade 3 and star 1, so level 3
  // against level 1 puts cy first, although bo comes earlier in the list.
  P::Item pieces;
  pieces.item_id = "21000001";
  pieces.amount = 1;
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::Heroes>(heroes), std::make_shared<P::Items>(std::vector<P::Item>{pieces})});
  // Set again now that the records are stored, so the result does not depend on whether the key is
  // picked here or when it is read.
  node->SetFocusHeroListKey("StarUp");
  EXPECT_EQ(node->FocusKey(), "cy") << "ada (grade 5) lacks pieces; of equal grade and star the higher level leads";
}

TEST_F(CaptainHallNodesTest, TheNodesOpenThePagesOnlyWithAHallAndRefreshAnOpenList) {
  using List = Zov::Shortcut::Node::OpenUiCaptainList;
  using Info = Zov::Shortcut::Node::OpenUiCaptainInfo;
  // An empty result means no end was reported at all, which differs from an end reported as
  // "fail".
  EXPECT_TRUE(Run<List>().empty()) << "no hall built: refused";
  EXPECT_TRUE(Run<Info>("cy").empty());
  EXPECT_EQ(OpenLists(), 0u);
  Hall();
  EXPECT_EQ(Run<List>(), std::vector<std::string>{"ok"});
  EXPECT_TRUE(Zov::UI_::IsTopContent<MT::UiCaptainList>());
  // Run makes a new node each time, so this one shares nothing with the node that opened the list.
  EXPECT_EQ(Run<List>("bo"), std::vector<std::string>{"ok"});
  EXPECT_EQ(OpenLists(), 1u) << "the open list is focused in place";

  // The list is still open here. No captain record is stored in this test, so the page must take
  // its key for a captain who is not held.
  EXPECT_EQ(Run<Info>("cy"), std::vector<std::string>{"ok"});
  auto page = Zov::UI_::GetTopContent<MT::UiCaptainInfo>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->HeroListKey(), "cy");
}

}  // namespace
}  // namespace CaptainHallNodesTest
