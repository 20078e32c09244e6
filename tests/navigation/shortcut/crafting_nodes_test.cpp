// The workshop's nodes: the commander equipment page on the tab of its
// category (a member name or a number; anything else the first tab), the
// open page switched in place, a workshop under upgrade refused with its
// toast, and the captain duty list behind the command centre's level.
#include "navigation/shortcut/nodes/crafting_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "screens/commander/crafting/ui_crafting_commander_equip_category.h"
#include "screens/commander/crafting/ui_module_crafting_main.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace CraftingNodesTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Module::Crafting;
namespace Node = Zov::Shortcut::Node;
using Zov::Shortcut::ResultEndProcess;

// Nodes are built by type here, given one slot text and run for 25 frames; a refused node never
// reports an end, so its list stays empty. AddModule supplies the workshop or command centre that
// the nodes check for, and leaving it out is how the refusals are reached. OpenTab reads the
// selected tab from the category inside the top workshop page, which shows whether a node turned
// the page as well as ended. TearDown clears the config table and the store, while a test that
// fills another table empties it itself.
class CraftingNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiModuleCraftingMain", "UiCraftingCommanderEquipCategory", "UiCraftingProgressTimer"});
  }
  void TearDown() override {
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // R is the record type of the module, while id and type fill its text fields. The record is
  // registered with the module store first, then sent through the general update, and two frames
  // pass before the caller goes on.
  template <class R>
  void AddModule(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    StepFrames(2);
  }
  // An omitted slot is still passed as one empty value, not as an empty list.
  template <class TNode>
  std::vector<std::string> Run(const std::string& slot = "") {
    auto node = std::make_shared<TNode>();
    node->SetValues(std::vector<std::string>{slot});
    // The list is shared and the handler holds its own reference, so it stays valid for as long as
    // the node keeps the handler, even after Run has returned a copy.
    auto ends = std::make_shared<std::vector<std::string>>();
    node->AddOnEndProcess([ends](ResultEndProcess r) { ends->push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    StepFrames(25);
    return *ends;
  }
  // Gives -1 when the workshop is not on top, when its category is not open or when the category
  // has no toggle group, so a missing page cannot be mistaken for tab 0.
  static int OpenTab() {
    auto page = Zov::UI_::GetTopContent<C::UiModuleCraftingMain>();
    auto category = page ? page->GetOpened<C::UiCraftingCommanderEquipCategory>() : Engine::Ref<C::UiCraftingCommanderEquipCategory>();
    return category && category->togglegroup ? category->togglegroup->SelectIndex() : -1;
  }
};

// A member name and a number give the same kind of code: "CommanderArmor" becomes 2303 and "2305"
// stays 2305. "CaptainWeapon" is refused as a category although it reads like one, and "23x" must
// not be taken as 23; both give 0, as does an empty slot.
TEST_F(CraftingNodesTest, TheCategoryNamesATabAndAnythingElseTheFirst) {
  Node::OpenUiCraftingCommander node;
  struct Case {
    const char* slot;
    int32_t code;
  };
  for (const auto& c : std::vector<Case>{{"CommanderArmor", 2303}, {"2305", 2305}, {"CaptainWeapon", 0}, {"", 0}, {"23x", 0}}) {
    node.SetValues(std::vector<std::string>{c.slot});
    EXPECT_EQ(node.Category(), c.code) << c.slot;
  }
  // SetCategory returns the node, so the code can be read back in the same expression.
  EXPECT_EQ(node.SetCategory(2306).Category(), 2306);
}

TEST_F(CraftingNodesTest, TheWorkshopOpensOnTheTabAndSwitchesAnOpenPageInPlace) {
  // This run must come before AddModule, since it checks the refusal with no workshop in the
  // store.
  EXPECT_TRUE(Run<Node::OpenUiCraftingCommander>("CommanderArmor").empty()) << "no workshop: refused";
  AddModule<P::crafting_module>("craft", "crafting", 1);
  EXPECT_EQ(Run<Node::OpenUiCraftingCommander>("CommanderArmor"), std::vector<std::string>{"ok"});
  // CommanderArmor, code 2303, is the tab at index 2.
  EXPECT_EQ(OpenTab(), 2);
  auto page = Zov::UI_::GetTopContent<C::UiModuleCraftingMain>();
  // CaptainWeapon resolves to code 0 and so to the first tab. Starting from tab 2 makes the switch
  // visible, and the page comparison below shows that no second page was opened for it.
  EXPECT_EQ(Run<Node::OpenUiCraftingCommander>("CaptainWeapon"), std::vector<std::string>{"ok"});
  EXPECT_EQ(Zov::UI_::GetTopContent<C::UiModuleCraftingMain>(), page) << "the open page is reused";
  EXPECT_EQ(OpenTab(), 0);
}

// The equipment choice (80001) works on the workshop page already on top:
// a commander piece turns the page to its tab; any other item is refused
// silently, and with no workshop on top the run ends and nothing opens.
TEST_F(CraftingNodesTest, TheEquipmentChoiceTurnsTheOpenWorkshopToThePiecesTabAndRefusesOtherItems) {
  // One commander piece with code 2303 and one captain piece with code 1601 are enough to tell an
  // accepted item from a refused one.
  ASSERT_TRUE(T::Manager::item_base.LoadTable(
      R"([{"KEY":23030001,"KIND":23,"CODE":2303,"GRADE":1},{"KEY":16010001,"KIND":16,"CODE":1601,"GRADE":1}])", false));
  // The item is valid, so the node ends with success even though there is no page to turn.
  EXPECT_EQ(Run<Node::CraftingCommanderEquipSelect>("23030001"), std::vector<std::string>{"ok"});
  EXPECT_FALSE(Zov::UI_::GetTopContent<C::UiModuleCraftingMain>()) << "no workshop on top: nothing opens";

  AddModule<P::crafting_module>("craft", "crafting", 1);
  // The workshop is put on tab 0 first, so tab 2 in the last case can only come from the equipment
  // choice.
  ASSERT_EQ(Run<Node::OpenUiCraftingCommander>("CommanderWeapon"), std::vector<std::string>{"ok"});
  ASSERT_EQ(OpenTab(), 0);
  auto page = Zov::UI_::GetTopContent<C::UiModuleCraftingMain>();
  struct Case {
    const char* slot;
    std::vector<std::string> ends;
    int tab;
  };
  // The refused items come first, while the page is still on tab 0, so they show that a refusal
  // leaves the tab alone. Item 23030001 has code 2303 and turns the page to index 2; moved
  // earlier, it would change the tab the refused cases must expect.
  const std::vector<Case> cases = {
      {"16010001", {}, 0},  // captain equipment: refused
      {"99", {}, 0},        // no row: code 0, refused
      {"23030001", {"ok"}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run<Node::CraftingCommanderEquipSelect>(c.slot), c.ends) << c.slot;
    EXPECT_EQ(OpenTab(), c.tab) << c.slot;
    // The page must stay the same object in every case, refused or not.
    EXPECT_EQ(Zov::UI_::GetTopContent<C::UiModuleCraftingMain>(), page) << c.slot;
  }
  // TearDown clears only game_config, so the item rows are replaced with an empty list here.
  T::Manager::item_base.LoadTable("[]", false);
}

// The config asks for level 5 and the command centre has level 4, so the node gives no end result
// and shows one toast. The toast is filled with the required 5, not with the level reached.
TEST_F(CraftingNodesTest, TheDutyListNeedsTheCommandCentresLevel) {
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"OPEN_CONTENTS_JOB_1","VALUE":"5"}])", false));
  AddModule<P::commandcenter_module>("cc", "commandcenter", 4);
  EXPECT_TRUE(Run<Node::OpenUiCaptainDuty>("3").empty());
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(
                            Zov::Extension::ToLocalize(Node::OpenUiCaptainDuty::kTextLocked), 5)});
}

}  // namespace
}  // namespace CraftingNodesTest
