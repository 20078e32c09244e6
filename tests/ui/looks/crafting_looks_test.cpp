// The crafting workshop's commander equipment frames and the recruitment page in the look test.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/task_records.h"
#include "data/store/manager.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "screens/commander/captain_hall/ui_captain_gacha.h"
#include "screens/commander/captain_hall/ui_frame_path_list.h"
#include "screens/commander/crafting/ui_crafting_commander_equip_category.h"
#include "screens/commander/crafting/ui_crafting_production.h"
#include "screens/commander/crafting/ui_crafting_production_combine.h"
#include "screens/commander/crafting/ui_module_crafting_main.h"
#include "screens/commander/crafting/ui_popup_crafting_complete.h"

namespace UiWidgetsTest {
namespace {

namespace CraftLooksC = Zov::Scene::Ui::Content::Module::Crafting;
namespace CraftLooksP = Zov::Data::Source::Packet;

// Loads the rows and the held items that the crafting looks share. Looks that need them call this
// first, before they look up an item or fill their frame.
void CraftLooksTables() {
  // The recipes refer to these rows in two ways: a result is named by KEY, a material by CODE.
  // Code 1701 covers three rows of grades 1, 3 and 5, and code 2301 covers three pieces of levels
  // 1, 5 and 10. In these rows the key starts with the code, as in 17010003.
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":17010001,"KIND":17,"CODE":1701,"GRADE":1,"_NAME":100200},{"KEY":17010003,"KIND":17,"CODE":1701,"GRADE":3,"_NAME":100200},
          {"KEY":17010005,"KIND":17,"CODE":1701,"GRADE":5,"_NAME":100200},{"KEY":17020001,"KIND":17,"CODE":1702,"GRADE":1,"_NAME":100201},
          {"KEY":17030001,"KIND":17,"CODE":1703,"GRADE":1,"_NAME":100201},
          {"KEY":23010101,"KIND":23,"CODE":2301,"LEVEL":1,"GRADE":1,"_NAME":100329},
          {"KEY":23010501,"KIND":23,"CODE":2301,"LEVEL":5,"GRADE":1,"_NAME":100329},
          {"KEY":23011001,"KIND":23,"CODE":2301,"LEVEL":10,"GRADE":1,"_NAME":100329}])",
      true);
  // Recipe 1 makes 23010101 from two materials. Recipe 2 makes 23010501 from three and also sets
  // NEED_EQUIP. The third piece, 23011001, has no recipe in these rows.
  Zov::Table::Manager::item_combine.LoadTable(
      R"([{"KEY":1,"RESULT":23010101,"R5":1000,"TIME":600,"COMBINE1":1701,"NUM1":2,"COMBINE2":1702,"NUM2":1},
          {"KEY":2,"RESULT":23010501,"R5":3000,"TIME":1200,"NEED_EQUIP":1,"COMBINE1":1701,"NUM1":2,"COMBINE2":1702,"NUM2":2,"COMBINE3":1703,"NUM3":1}])",
      true);
  // The maximum level of 10 equals the level of the highest piece above, so change the two
  // together. Values are written as strings in this table.
  Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_EQUIP_COMBINE_MAX_LEVEL","VALUE":"10"},{"KEY":"EQUIP_OPTION_RATE_A","VALUE":"10"},
          {"KEY":"EQUIP_OPTION_RATE_B","VALUE":"10"}])", true);
  std::vector<CraftLooksP::Item> held;
  // Counted by code, the player holds 40 of 1701 and one of 1702. Recipe 1 needs 2 and 1, so it is
  // covered. Recipe 2 needs 2, 2 and 1, so it is one short of 1702 and has no 1703 at all. Item
  // ids are strings here, but their digits have to match a KEY in the item table.
  for (const auto& [key, amount] : std::vector<std::pair<const char*, int>>{{"17010003", 40}, {"17020001", 1}}) {
    CraftLooksP::Item item;
    item.item_id = key;
    item.amount = amount;
    held.push_back(item);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<CraftLooksP::Items>(held)});
}

// Frames paired with Nothing get no data from this function. The rest load the tables themselves,
// so each of them can be drawn on its own.
void AddCraftingLooks(Looks& looks) {
  looks[typeid(CraftLooksC::UiModuleCraftingMain)] = {{"", Nothing}};
  looks[typeid(CraftLooksC::UiCraftingProgressTimer)] = {{"", Nothing}};
  looks[typeid(CraftLooksC::UiCraftingCategoryItem)] = {{"", Nothing}};
  looks[typeid(CraftLooksC::UiCraftingCommanderEquipCategory)] = {
      {"", [](const Ref<UiFrame>& f) {
         CraftLooksTables();
         // 2301 is the code shared by the three equipment rows, not the key of a single item.
         f.As<CraftLooksC::UiCraftingCommanderEquipCategory>()->SetContent(nullptr, 2301);
       }},
  };
  looks[typeid(CraftLooksC::UiCraftingProduction)] = {
      {"", [](const Ref<UiFrame>& f) {
         CraftLooksTables();
         // The row is looked up only after the tables are loaded, since GetItem can only find what
         // is already there. This piece belongs to the recipe with two materials.
         f.As<CraftLooksC::UiCraftingProduction>()->SetContent(nullptr, Zov::Table::Manager::item_base.GetItem(23010101));
       }},
      {"three", [](const Ref<UiFrame>& f) {
         CraftLooksTables();
         // The same frame with the piece of recipe 2, which brings the third material and the
         // needed equipment into the drawing.
         f.As<CraftLooksC::UiCraftingProduction>()->SetContent(nullptr, Zov::Table::Manager::item_base.GetItem(23010501));
       }},
  };
  looks[typeid(CraftLooksC::Popup::UiPopupCraftingPickMaterial)] = {
      {"", [](const Ref<UiFrame>& f) {
         CraftLooksTables();
         // The inventory list is fetched while the arguments are built, which is after
         // CraftLooksTables has stored the held items. 1701 is again a material code, and the held
         // item under it is 17010003.
         f.As<CraftLooksC::Popup::UiPopupCraftingPickMaterial>()->SetContent(
             0.0f, 1701, 0, CraftLooksC::UiCraftingProductionCombine::GetInventoryItemList(), nullptr);
       }},
  };
  looks[typeid(CraftLooksC::Popup::UiPopupCraftingPickItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         CraftLooksTables();
         // This popup wants the full item key, not the code. The chosen one is the material held
         // 40 times.
         f.As<CraftLooksC::Popup::UiPopupCraftingPickItem>()->SetItemKey(17010003);
       }},
  };
  looks[typeid(CraftLooksC::UiPopupCraftingPickEquip)] = {
      {"", [](const Ref<UiFrame>& f) {
         CraftLooksTables();
         f.As<CraftLooksC::UiPopupCraftingPickEquip>()->SetContent(1, 5, "", nullptr);
       }},
  };
  looks[typeid(CraftLooksC::Popup::UiPopupCraftingComplete)] = {
      {"", [](const Ref<UiFrame>& f) {
         CraftLooksTables();
         // The new piece is built here and passed directly, without entering the store. Its grade
         // of 4 is its own and differs from the GRADE of 1 in the table row that item_key points
         // to.
         CraftLooksP::EquipItem piece;
         piece.id = "look-new";
         piece.item_key = 23010501;
         piece.grade = 4;
         f.As<CraftLooksC::Popup::UiPopupCraftingComplete>()->SetContent(piece);
       }},
  };
  looks[typeid(CraftLooksC::Popup::UiPopupCraftingCaptainComplete)] = {{"", Nothing}};
  looks[typeid(CraftLooksC::Popup::UiPopupCraftingItemInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         CraftLooksTables();
         // The key is passed as a string here, while the production looks use the same key as a
         // number.
         f.As<CraftLooksC::Popup::UiPopupCraftingItemInfo>()->SetContent("23010101", 5);
       }},
  };
  looks[typeid(CraftLooksC::Popup::UiPopupCraftingMove)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainGacha)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiFramePathList)] = {
      {"", [](const Ref<UiFrame>& f) {
         using Data = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiFramePathItemData;
         // The first entry fills only the first text and the second only the second, so each of
         // the two texts is drawn once while the other is blank.
         f.As<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiFramePathList>()->Set(
             {Data{"Resource Packages", "", nullptr, nullptr}, Data{"", "Go", nullptr, nullptr}});
       }},
  };
}

// Hands the function over during static initialization. Without this object the crafting looks
// would not be registered from here.
const LookArea kCraftingLooks(AddCraftingLooks);

}  // namespace
}  // namespace UiWidgetsTest
