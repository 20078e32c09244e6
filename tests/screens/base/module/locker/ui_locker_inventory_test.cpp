// The locker opened on its material tab as the manufacture page opens it,
// driven by taps: which held items are listed and in what order for each
// sort, the sort menu, a data change, and what a tapped material opens.
#include <gtest/gtest.h>

#include <tuple>

#include <memory>

#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/base/module/locker/locker_seams.h"
#include "screens/base/module/locker/ui_locker_inventory.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture_process.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/icons/ui_icon_equip.h"
#include "data/tables/crafting_tables.h"
#include "support/log_capture.h"
#include "ui/widgets/item_popups/item_popups_fixture.h"

namespace LockerInventoryTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace L = Zov::Scene::Ui::Content::Locker;
using Engine::Ref;
using Zov::Extension::ToLocalize;

class LockerInventoryTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    UiWidgetsTest::UseGameFrameAssets();
    Open({"UiLockerInventory", "UiLockerMaterials", "UiLockerEquips", "UiLockerEquipsCaptain", "UiIconEquip",
          "UiIconEquipCaptain", "UiPopupManufactureProcess", "MessageBox"});
    // Parts of two codes and grades (two alike but for their keys), a captain
    // material, and a non-material.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":170101,"KIND":17,"CODE":1701,"SORT":1,"GRADE":1},
            {"KEY":170102,"KIND":17,"CODE":1701,"SORT":1,"GRADE":2},
            {"KEY":170111,"KIND":17,"CODE":1701,"SORT":1,"GRADE":1},
            {"KEY":170201,"KIND":17,"CODE":1702,"SORT":1,"GRADE":1},
            {"KEY":170205,"KIND":17,"CODE":1702,"SORT":1,"GRADE":5},
            {"KEY":370101,"KIND":37,"CODE":1600,"SORT":2,"GRADE":3,"_NAME":100004,"_DESC":101671},
            {"KEY":120101,"KIND":12,"CODE":1201,"SORT":1,"GRADE":1}])",
        false));
    Zov::Data::Manager::Common::SetInventory(std::make_shared<Zov::Data::Target::Inventory>());
    // In an order of their own, an unknown key among them.
    Hold({{170205, 1}, {120101, 9}, {370101, 2}, {170102, 3}, {999999, 1}, {170201, 4}, {170101, 7}, {170111, 1}});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    T::Manager::item_base.dicData.Clear();
    Zov::Scene::Ui::UiIcon::ClearIconPool();
    CommonFixture::TearDown();
  }
  static void Hold(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    std::vector<P::Item> items;
    for (const auto& [key, count] : counts) {
      P::Item item;
      item.item_id = std::to_string(key);
      item.amount = count;
      items.push_back(item);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(items)});
  }
  Ref<L::UiLockerInventory> OpenLocker() {
    auto page = Zov::UI_::OpenContent<L::UiLockerInventory>(ToLocalize(L::UiLockerInventory::kTextTitle));
    if (page) page->SetContent(L::LockerInventoryType::Material);
    StepFrames(3);
    return page;
  }
  static std::vector<int32_t> Shown(const Ref<L::UiLockerInventory>& page) {
    std::vector<int32_t> keys;
    if (!page || !page->Materials()) return keys;
    for (const auto& card : page->Materials()->Cards()) {
      auto icon = card->IconItem();
      keys.push_back(icon && icon->TableItem() ? icon->TableItem()->KEY : 0);
    }
    return keys;
  }
  void ChooseSort(const Ref<L::UiLockerInventory>& page, int index) {
    Tap(page->toggleOnoff);
    Tap(page->buttonSlot.at(static_cast<size_t>(index)));
  }
};

TEST_F(LockerInventoryTest, TheMaterialTabListsHeldMaterialsInEachSortOrder) {
  auto page = OpenLocker();
  ASSERT_TRUE(page && page->IsOpened());
  ASSERT_TRUE(page->Materials() && page->Materials()->IsOpened());
  // Type: code, sort, key; the non-material and the unknown key are left out.
  EXPECT_EQ(Shown(page), (std::vector<int32_t>{370101, 170101, 170102, 170111, 170201, 170205}));
  EXPECT_EQ(page->labelCurrent->text(), ToLocalize(103690));
  // The set order is for captain equipment only.
  EXPECT_FALSE(page->buttonSlot.at(3)->sceneObject()->activeSelf());

  struct Case {
    int sort;
    std::vector<int32_t> order;
  };
  for (const Case& c : {Case{1, {170205, 370101, 170102, 170111, 170101, 170201}},  // grade down, sort, code, key down
                        Case{2, {170101, 170111, 170201, 170102, 370101, 170205}},  // grade up, sort, code, key
                        Case{0, {370101, 170101, 170102, 170111, 170201, 170205}}}) {
    ChooseSort(page, c.sort);
    EXPECT_EQ(Shown(page), c.order) << "sort " << c.sort;
    EXPECT_EQ(page->SortIndex(), c.sort);
    EXPECT_FALSE(page->toggleOnoff->IsToggle()) << "the menu closes after a choice";
  }

  // A used-up part leaves the list, a gained one joins it, in the sort in force.
  ChooseSort(page, 1);
  Hold({{170205, 0}, {120101, 0}});
  StepFrames(2);
  EXPECT_EQ(Shown(page), (std::vector<int32_t>{370101, 170102, 170111, 170101, 170201}));
  // Opened again, the tab starts over in type order.
  page->SetContent(L::LockerInventoryType::Material);
  StepFrames(2);
  EXPECT_EQ(page->SortIndex(), 0);
  EXPECT_EQ(Shown(page), (std::vector<int32_t>{370101, 170101, 170102, 170111, 170201}));
}

TEST_F(LockerInventoryTest, GradesAtTheEndsOfTheirRangeSortInTheirPlace) {
  ASSERT_TRUE(T::Manager::item_base.LoadTable(
      R"([{"KEY":170101,"KIND":17,"CODE":1701,"SORT":1,"GRADE":1},
          {"KEY":170301,"KIND":17,"CODE":1703,"SORT":1,"GRADE":-2147483648},
          {"KEY":170302,"KIND":17,"CODE":1703,"SORT":1,"GRADE":2147483647}])",
      false));
  Hold({{170301, 1}, {170101, 1}, {170302, 1}});
  auto page = OpenLocker();
  ASSERT_TRUE(page && page->IsOpened());
  ChooseSort(page, 1);
  EXPECT_EQ(Shown(page), (std::vector<int32_t>{170302, 170101, 170301})) << "the highest grade first, the lowest last";
  ChooseSort(page, 2);
  EXPECT_EQ(Shown(page), (std::vector<int32_t>{170301, 170101, 170302}));
}

TEST_F(LockerInventoryTest, APartOpensTheProcessPopupAndACaptainMaterialItsDescription) {
  auto page = OpenLocker();
  ASSERT_TRUE(page);
  const auto& cards = page->Materials()->Cards();
  ASSERT_EQ(cards.size(), 6u);
  Tap(cards.at(2));  // 170102
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Module::Manufacture::Popup::UiPopupManufactureProcess>();
  ASSERT_TRUE(popup) << "the process popup";
  ASSERT_TRUE(popup->BaseData());
  EXPECT_EQ(popup->BaseData()->KEY, 170102);
  popup->Close();
  StepFrames(25);

  Tap(cards.at(0));  // 370101
  const auto* row = T::Manager::item_base.GetItem(370101);
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{"[" + row->NAME() + "]\n" + row->DESC()});
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Module::Manufacture::Popup::UiPopupManufactureProcess>());
}

// Stored equipment as the server sends it: (id, item key, grade, wearer).
void StoreEquips(const std::vector<std::tuple<std::string, int32_t, int32_t, std::string>>& pieces) {
  std::vector<P::EquipItem> list;
  for (const auto& [id, key, grade, wearer] : pieces) {
    P::EquipItem e;
    e.id = id;
    e.item_key = key;
    e.grade = grade;
    e.equip_hero_id = wearer;
    list.push_back(e);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EquipItemList>(list)});
}

// The two equipment tabs list the stored pieces of their kind, worn pieces
// first; the set order (captain tab only) puts set-less pieces last; a tab
// change starts over in type order; a tapped piece goes to its popup.
TEST_F(LockerInventoryTest, TheEquipmentTabsListTheirKindWornFirstInEachSortOrder) {
  ASSERT_TRUE(T::Manager::item_base.LoadTable(
      R"([{"KEY":230101,"KIND":23,"CODE":2301,"SORT":1},{"KEY":230102,"KIND":23,"CODE":2301,"SORT":1},
          {"KEY":230201,"KIND":23,"CODE":2302,"SORT":1},
          {"KEY":160101,"KIND":16,"CODE":1601,"SORT":1},{"KEY":160102,"KIND":16,"CODE":1601,"SORT":1},
          {"KEY":160201,"KIND":16,"CODE":1602,"SORT":1},{"KEY":170101,"KIND":17,"CODE":1701,"SORT":1}])",
      false));
  ASSERT_TRUE(T::Manager::item_captain_equip_info.LoadTable(R"([{"KEY":160201,"SET_KEY":5},{"KEY":160102,"SET_KEY":7}])",
                                                            false));
  StoreEquips({{"c1", 230101, 3, ""},
               {"c2", 230102, 3, ""},
               {"c3", 230201, 1, "commander"},
               {"c4", 230101, 5, ""},
               {"k1", 160101, 2, ""},
               {"k2", 160102, 4, "h_kira"},
               {"k3", 160201, 1, ""},
               {"x1", 999999, 1, ""}});
  auto page = OpenLocker();
  ASSERT_TRUE(page);
  page->SetContent(L::LockerInventoryType::Equipment);
  StepFrames(3);
  ASSERT_TRUE(page->Equips() && page->Equips()->IsOpened());
  EXPECT_FALSE(page->Materials()->IsOpened()) << "one tab at a time";
  using Ids = std::vector<std::string>;
  // Type: worn first, then code, sort, key, grade.
  EXPECT_EQ(page->Equips()->CardIds(), (Ids{"c3", "c1", "c4", "c2"}));
  struct Case {
    int sort;
    Ids order;
  };
  for (const Case& c : {Case{1, {"c3", "c4", "c2", "c1"}},  // worn, grade down, sort, code, key down
                        Case{2, {"c3", "c1", "c2", "c4"}}}) {  // worn, grade up, sort, code, key
    ChooseSort(page, c.sort);
    EXPECT_EQ(page->Equips()->CardIds(), c.order) << "sort " << c.sort;
  }
  EXPECT_FALSE(page->buttonSlot.at(3)->sceneObject()->activeSelf());

  // The captain tab: the set order is offered, and the tab starts in type order.
  page->SetContent(L::LockerInventoryType::EquipmentCaptain);
  StepFrames(3);
  auto captains = page->EquipsCaptain();
  ASSERT_TRUE(captains && captains->IsOpened());
  EXPECT_EQ(page->SortIndex(), 0);
  EXPECT_EQ(page->labelCurrent->text(), ToLocalize(103690));
  EXPECT_TRUE(page->buttonSlot.at(3)->sceneObject()->activeSelf());
  auto ids = [&captains] {
    Ids out;
    for (const auto& card : captains->Cards()) out.push_back(card->EquipId());
    return out;
  };
  EXPECT_EQ(ids(), (Ids{"k2", "k1", "k3"}));
  ChooseSort(page, 3);
  EXPECT_EQ(ids(), (Ids{"k3", "k2", "k1"})) << "set 5, set 7, then the piece without a set";

  // A gained piece joins the list in the order in force; the spare cards are reused.
  StoreEquips({{"k4", 160101, 1, ""}});
  StepFrames(2);
  EXPECT_EQ(ids(), (Ids{"k3", "k2", "k4", "k1"}));

  // A tapped piece opens the commander screens' captain equipment popup on its id.
  std::vector<std::string> captainOpened;
  L::LockerSeamsOf().OpenEquipCaptain = [&captainOpened](const std::string& id) { captainOpened.push_back(id); };
  Tap(captains->Cards().at(0));
  L::LockerSeamsOf().OpenEquipCaptain = nullptr;
  EXPECT_EQ(captainOpened, (Ids{"k3"}));
  page->SetContent(L::LockerInventoryType::Equipment);
  StepFrames(3);
  ASSERT_FALSE(page->Equips()->Cards().empty());
  // A commander piece (code 2302) opens the commander screens' popup on its id.
  std::vector<std::string> opened;
  L::LockerSeamsOf().OpenEquipCommander = [&opened](const std::string& id) { opened.push_back(id); };
  Tap(page->Equips()->Cards().at(0));
  L::LockerSeamsOf().OpenEquipCommander = nullptr;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_FALSE(opened[0].empty());
  T::Manager::item_captain_equip_info.dicData.Clear();
}

}  // namespace
}  // namespace LockerInventoryTest
