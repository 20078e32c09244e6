// The locker opened on its material tab as the manufacture page opens it,
// driven by taps: which held items are listed and in what order for each
// sort, the sort menu, a data change, and what a tapped material opens.
#include <gtest/gtest.h>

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
#include "ui/base/module/locker/ui_locker_inventory.h"
#include "ui/base/module/manufacture/popup/ui_popup_manufacture_process.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"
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
    Open({"UiLockerInventory", "UiLockerMaterials", "UiPopupManufactureProcess", "MessageBox"});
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

}  // namespace
}  // namespace LockerInventoryTest
