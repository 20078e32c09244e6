// The commander screens' drawings in the look test: the text entry popup,
// the two-button message popup, the captain information and choice popups,
// the commander page with its equipment and special slots and its buttons,
// and the commander information block.
#include "looks.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/commander_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/skill_tables.h"
#include "screens/commander/captain_hall/ui_frame_captain_equipment_set_effect.h"
#include "screens/commander/captain_hall/ui_captain_exp_item_list.h"
#include "screens/commander/captain_hall/ui_frame_captain_history.h"
#include "screens/commander/captain_hall/ui_popup_captain_change_name.h"
#include "screens/commander/captain_hall/ui_popup_captain_exchange_piece.h"
#include "screens/commander/captain_hall/ui_popup_captain_status.h"
#include "screens/commander/captain_hall/ui_popup_recruitment_probability_info.h"
#include "screens/commander/captains/ui_popup_captain_select.h"
#include "screens/commander/equipment/ui_frame_commander_equip_slot.h"
#include "screens/commander/equipment/ui_popup_commander_equipment.h"
#include "screens/commander/locker/ui_popup_locker_equip_captain.h"
#include "screens/commander/locker/ui_popup_locker_equip_commander.h"
#include "screens/commander/locker/ui_popup_locker_equip_compose.h"
#include "screens/commander/locker/ui_popup_locker_equip_decompose_result.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "screens/commander/popups/ui_popup_message.h"
#include "screens/commander/popups/ui_popup_text_editer.h"
#include "screens/commander/profile/ui_commander.h"
#include "screens/commander/profile/ui_commander_detail_info.h"
#include "screens/commander/profile/ui_frame_commander_buttons.h"
#include "screens/commander/profile/ui_frame_commander_info.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_slot.h"
#include "screens/commander/profile/ui_popup_commander_declaration.h"
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"
#include "ui/content/commander/ui_popup_captain_info.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_input.h"
#include "screens/commander/profile/ui_frame_info_list.h"
#include "ui/widgets/payment.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;
using Zov::Scene::Ui::Content::Commander::UiPopupMessage;
using Zov::Scene::Ui::Content::Commander::UiPopupCommanderEquipment;
using Zov::Scene::Ui::Content::Commander::UiPopupCommanderNicknameChange;
using Zov::Scene::Ui::Content::Commander::UiPopupTextEditer;
using Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCaptain;
using Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCommander;
using Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCompose;
using Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipComposeResult;
using Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipPick;
using Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipDecomposeResult;
using Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainChangeName;
using Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainExchangePiece;
using Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainStatus;
using Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainExpItemList;
using Zov::Scene::Ui::Content::Module::MotherTower::UiFrameCaptainHistory;
using Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainEquipmentSetEffect;
using Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupRecruitmentProbabilityInfo;
using Zov::Scene::Ui::Content::Popup::UiPopupCaptainInfo;
using Zov::Scene::Ui::Content::Popup::UiPopupCaptainSelect;

// The popup as the slogan editor fills it, with a price or free.
void FillTextEditer(const Ref<UiFrame>& f, const std::string& title, const std::string& description,
                    const std::string& start, int64_t price) {
  // The same 1,200 is posted for both looks. The free look asks 0 and the priced one 2,500, so the
  // second price is 1,300 above this amount.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(int64_t{1'200})});
  // Each setter takes a function that the popup calls for its value. The texts and the price are
  // captured by copy, because the parameters are references to strings that may be gone once this
  // function returns. Refresh comes last, when all the functions are in place.
  f.As<UiPopupTextEditer>()
      ->SetTitle([title](UiPopupTextEditer&) { return title; })
      .SetDescription([description](UiPopupTextEditer&) { return description; })
      .SetInputDefaultText([](UiPopupTextEditer&) { return std::string("Enter a slogan"); })
      .SetInputStartText([start](UiPopupTextEditer&) { return start; })
      .SetInputMaxTextLength([](UiPopupTextEditer&) { return 60; })
      .SetConfirmButtonText([](UiPopupTextEditer&) { return std::string("Change"); })
      .SetPaymentItem([](UiPopupTextEditer&) {
        // The payment kind is given in both looks. Whether payment counts is decided by
        // SetPaymentActive below, which is true only for a price above 0.
        return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold));
      })
      .SetPrice([price](UiPopupTextEditer&) { return price; })
      .SetPaymentActive([price](UiPopupTextEditer&) { return price > 0; })
      .Refresh();
}

// The entity is a set of functions that take the popup's packet and return its texts. The two
// content lines are captured by copy, so they outlive the caller's strings; the title and both
// button texts are the same in each look. An empty second text is passed on as it is.
void FillMessage(const Ref<UiFrame>& f, const std::string& first, const std::string& second) {
  auto entity = std::make_shared<UiPopupMessage::Entity>();
  entity->_onTitle = [](const UiPopupMessage::Packet&) { return std::string("Use items"); };
  entity->_onContentFirst = [first](const UiPopupMessage::Packet&) { return first; };
  entity->_onContentSecond = [second](const UiPopupMessage::Packet&) { return second; };
  entity->_onLeftButtonText = [](const UiPopupMessage::Packet&) { return std::string("Cancel"); };
  entity->_onRightButtonText = [](const UiPopupMessage::Packet&) { return std::string("Use all"); };
  f.As<UiPopupMessage>()->SetEntity(entity).Refresh();
}

// Writes the table rows as JSON text, one list row and one star row for each captain, and a
// matching hero record. For i = 1 that gives list key look_1 with grade 2 and name 100200, star
// key look_1_1 with star 2, and a hero of level 11.
void FillCaptainSelect(const Ref<UiFrame>& f, int count) {
  IconTemplates();
  std::string lists = "[";
  std::string bases = "[";
  std::vector<P::hero> heroes;
  for (int i = 0; i < count; ++i) {
    const std::string list = "look_" + std::to_string(i);
    // The comma goes before each row but the first, so the arrays stay valid JSON for any count,
    // also for 0.
    const std::string sep = i ? "," : "";
    lists += sep + R"({"KEY":")" + list + R"(","USE":1,"GRADE":)" + std::to_string(1 + i % 5) +
             R"(,"_NAME":)" + std::to_string(i % 2 ? 100200 : 100201) + "}";
    bases += sep + R"({"KEY":")" + list + R"(_1","LIST_KEY":")" + list + R"(","STAR":)" + std::to_string(1 + i % 5) + "}";
    P::hero h;
    // The hero id is the star row's KEY and the hero name is the list row's KEY. Change the key
    // pattern in all of these places together, and in the ids given to Initialize.
    h.hero_id = list + "_1";
    h.hero_name = list;
    h.level = 10 + i;
    // One long custom name among plain ones shows how the choice copes with both in the same list.
    if (i == 0) h.custom_name = kLongText;
    heroes.push_back(h);
  }
  // The rows go in before the heroes that name them are posted, and both before the popup is
  // initialized.
  Zov::Table::Manager::hero_list.LoadTable(lists + "]", true);
  Zov::Table::Manager::hero_base.LoadTable(bases + "]", true);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
  // The first captain chosen, the second the one that may not be chosen.
  f.As<UiPopupCaptainSelect>()->Initialize("look_0_1", count > 1 ? "look_1_1" : "", nullptr);
}

// The count popup as the item configurations fill it: using owned items,
// or buying with gold with the price on the right button.
void FillItemSliderCount(const Ref<UiFrame>& f, bool buy, const std::string& description) {
  IconTemplates();
  Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":130101,"KIND":13,"CODE":1301,"GRADE":3}])", true);
  // At 100 for each item the starting count of 3 costs 300 and the buying limit of 9 costs 900, so
  // 950 covers the whole range of the slider.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(int64_t{950})});
  using Packet = UiPopupItemSliderCount::Packet;
  auto e = std::make_shared<UiPopupItemSliderCount::Entity>();
  e->_onTitle = [buy](const Packet&) { return std::string(buy ? "Buy and use" : "Use items"); };
  e->_onName = [](const Packet&) { return std::string("Action points x50"); };
  // The owned number belongs to using items; when buying it is left off the icon.
  e->_onShowIconItemCount = [buy](const Packet&) { return !buy; };
  e->_onHasItemCount = [](const Packet&) { return 7; };
  e->_onDescriptionFirst = [description](const Packet&) { return description; };
  e->_onDescriptionSecond = [buy](const Packet&) {
    return std::string(buy ? "Bought with gold and used at once." : "Use the chosen number of items.");
  };
  // When using, the limit equals the 7 items reported as owned above. When buying it is 9, which
  // does not depend on that stock.
  e->_onMax = [buy](const Packet&) { return int64_t{buy ? 9 : 7}; };
  // The same 3 is the count in the packet given to SetEntity below; keep the two equal so that the
  // slider and the price start from one number.
  e->_onVlaue = [](const Packet&) { return int64_t{3}; };
  // The payment kind and the price below are supplied in both looks; the position is what tells
  // buying from using.
  e->_onPriceViewPosition = [buy](const Packet&) {
    return buy ? UiPopupItemSliderCount::PriceViewPosition::Right : UiPopupItemSliderCount::PriceViewPosition::None;
  };
  e->_onPaymentItem = [](const Packet&) { return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold)); };
  // Worked out from the packet's count on each call and not captured, so the price goes with the
  // chosen number: 3 gives 300, 9 gives 900.
  e->_onPrice = [](const Packet& p) { return p._itemCount * 100; };
  e->_onLeftButtonText = [](const Packet&) { return std::string("Cancel"); };
  e->_onRightButtonText = [buy](const Packet&) { return std::string(buy ? "Buy" : "Use"); };
  // The key must be that of the row loaded into item_base above.
  f.As<UiPopupItemSliderCount>()->SetEntity(Packet(130101, 3), e).Refresh();
}

// Weapons of three levels for the equipment choice (what the commander
// wears is not posted here: a change of it while the popup is open closes it).
void FillCommanderEquipment(const Ref<UiFrame>& f, int count) {
  IconTemplates();
  // The three rows share kind 23 and code 2301, the commander's weapon, and differ in level, name
  // and grade.
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1,"_NAME":500013,"GRADE":2},
          {"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5,"_NAME":500015,"GRADE":4},
          {"KEY":230130,"KIND":23,"CODE":2301,"LEVEL":30,"_NAME":500017,"GRADE":6}])",
      true);
  P::HeroInventory inventory;
  const int32_t keys[] = {230101, 230105, 230130};
  // Keys repeat every three pieces and grades every six. With nine pieces each weapon comes three
  // times, and the eighth (i = 7) is 230105 with grade 2. The number in the id keeps pieces of the
  // same key apart in the map.
  for (int i = 0; i < count; ++i) {
    P::EquipItem piece;
    piece.id = "look-w-" + std::to_string(i);
    piece.item_key = keys[i % 3];
    piece.grade = 1 + i % 6;
    // Only the second piece is marked as worn by the commander, so the looks with three and nine
    // pieces have one worn entry among free ones.
    if (i == 1) piece.equip_hero_id = "commander";
    inventory.equips[piece.id] = piece;
  }
  // The inventory is posted for a count of 0 as well, then without pieces, which is what the empty
  // choice is drawn from. It must be in the store before SetContent names the code to list.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  f.As<UiPopupCommanderEquipment>()->SetContent(Zov::Table::item_baseTableItem::CodeType::CommanderWeapon);
}

// The commander page over the commander as the store holds it: a short
// profile, or long texts and a stock of action points past the maximum.
void FillCommander(bool long_texts) {
  // Works through the store alone and takes no frame. A look whose frame has to be redrawn calls
  // that frame's Refresh after this, as the commander information block does.
  IconTemplates();
  // The commander below is level 12, whose row says 250,000. The long look's 249,999 is one short
  // of it, for a nearly full bar with wide numbers; the short look's 1,200 is under one percent.
  Zov::Table::Manager::commander_exp.LoadTable(R"([{"LEVEL":1,"EXP":100},{"LEVEL":12,"EXP":250000}])", true);
  auto commander = std::make_shared<P::Commander>();
  commander->level = 12;
  commander->exp = long_texts ? 249'999 : 1'200;
  commander->nickname = long_texts ? kLongText : "Rook";
  commander->slogan = long_texts ? kLongText : "Hold the line.";
  commander->nation = "KR";
  auto points = std::make_shared<P::ActionPoint>();
  // The maximum, ENERGY_MAX, is set to 100 in AddCommanderLooks. So 80 lies below it and 1,250 is
  // more than twelve times as much.
  points->action_point = long_texts ? 1'250 : 80;
  Zov::Data::Manager::UpdateSourceData({commander, points});
}

// One equipment slot, empty or with a worn piece and its level.
void FillEquipSlot(const Ref<UiFrame>& f, bool worn) {
  using Code = Zov::Table::item_baseTableItem::CodeType;
  IconTemplates();
  Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5,"GRADE":4}])", true);
  P::HeroInventory inventory;
  P::EquipItem piece;
  piece.id = "look-slot";
  piece.item_key = 230105;
  piece.grade = 4;
  // In the empty look the piece is still in the inventory, but has no wearer.
  if (worn) piece.equip_hero_id = "commander";
  inventory.equips[piece.id] = piece;
  Zov::X::Dict<std::string> info;
  // The slot is keyed by the item code as text, and its value is the id of the worn piece. This
  // entry and the piece's equip_hero_id describe the same fact from two sides, so both follow the
  // same flag.
  info["2301"] = worn ? "look-slot" : "";
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::CommanderEquipment>(info)});
  // Called after the post, so that the slot finds its piece and the item row when it learns its
  // code.
  f.As<Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderEquipSlot>()->SetCode(Code::CommanderWeapon);
}

// A captain at star 2 of 3 with five skills, four pieces worn (two sets
// active) and the weapon slot still locked; or one not recruited yet.
void FillCaptainInfo(const Ref<UiFrame>& f, bool recruited) {
  // Both looks load the same tables and post the same 17 pieces. They differ in the hero, its worn
  // pieces and the id shown at the end.
  IconTemplates();
  namespace T = Zov::Table;
  // The captain below is level 12, 28 levels under the 40 that slot 1 asks for, so that slot stays
  // closed.
  T::Manager::game_config.LoadTable(
      R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"3"},{"KEY":"HERO_EQUIP_SLOT_1_OPEN_LEVEL","VALUE":"40"}])", true);
  T::Manager::hero_list.LoadTable(R"([{"KEY":"look_cap","USE":1,"GRADE":4,"_NAME":100201,"NEED_ITEM":160009}])", true);
  // The rows grow with the star: two abilities, then three, then five. A captain at star 2
  // therefore has three of the five skills, and the other two are found only in the row of star 3.
  T::Manager::hero_base.LoadTable(
      R"([{"KEY":"look_cap_1","LIST_KEY":"look_cap","STAR":1,"ABILITY1":"look_s1","ABILITY2":"look_s2","NEED_ITEM":160009,"NEED_NUM":10},
          {"KEY":"look_cap_2","LIST_KEY":"look_cap","STAR":2,"ABILITY1":"look_s1","ABILITY2":"look_s2","ABILITY3":"look_s3","NEED_ITEM":160009,"NEED_NUM":30},
          {"KEY":"look_cap_3","LIST_KEY":"look_cap","STAR":3,"ABILITY1":"look_s1","ABILITY2":"look_s2","ABILITY3":"look_s3","ABILITY4":"look_s4","ABILITY5":"look_s5","NEED_ITEM":160009,"NEED_NUM":80}])",
      true);
  // The row key is the captain's list key followed by 12, the level set below. Keep the two in
  // step when the level changes.
  T::Manager::hero_status.LoadTable(
      R"([{"KEY":"look_cap_12","_CMD_2":12500,"_SPD_2":340,"_ATK_2":2147483,"_DEF_2":98765}])", true);
  T::Manager::skill_hero.LoadTable(
      R"([{"KEY":"look_s1","ICON":"skill_commander_1"},{"KEY":"look_s2","ICON":"skill_ship_1"},{"KEY":"look_s3","ICON":"skill_lab_1"},
          {"KEY":"look_s4","ICON":"skill_guild_1"},{"KEY":"look_s5","ICON":"skill_etc_1"}])",
      true);
  // One ability serves the options of both sets below, so their lines differ by the option's value
  // only.
  T::Manager::ability_base.LoadTable(R"([{"KEY":9101,"_DESC1":100331,"_DESC2":0}])", true);
  // Set 71 needs two pieces for its first option and set 72 needs one. The worn pieces below are
  // chosen to reach both numbers exactly.
  T::Manager::item_captain_equip_set.LoadTable(
      R"([{"KEY":71,"SORT":2,"_NAME":102984,"_DESC":105045,"OPTION_1_NUM":2,"OPTION_1_ABILITY":9101,"OPTION_1_VALUE":5},
          {"KEY":72,"SORT":1,"_NAME":105045,"_DESC":105045,"OPTION_1_NUM":1,"OPTION_1_ABILITY":9101,"OPTION_1_VALUE":3}])",
      true);
  // Links each item to its set: 162001 to set 71 and 163001 to set 72.
  T::Manager::item_captain_equip_info.LoadTable(R"([{"KEY":162001,"SET_KEY":71},{"KEY":163001,"SET_KEY":72}])", true);
  T::Manager::item_base.LoadTable(
      R"([{"KEY":162001,"KIND":16,"CODE":1602,"LEVEL":5,"GRADE":3},{"KEY":163001,"KIND":16,"CODE":1603,"LEVEL":10,"GRADE":5}])",
      true);
  P::HeroInventory inventory;
  std::vector<P::hero> heroes;
  if (recruited) {
    P::hero h;
    h.hero_id = "look_cap_2";
    h.hero_name = "look_cap";
    h.level = 12;
    // Levels are given for the first two skills only. The third one, which star 2 also lists, has
    // no entry in the map.
    h.skills["look_s1"] = 4;
    h.skills["look_s2"] = 1;
    // Item 162001 is worn twice, which gives set 71 its two pieces, and 163001 once, which is
    // enough for set 72. Code 1601, the weapon slot, is left out.
    const std::pair<const char*, int32_t> worn[] = {{"1602", 162001}, {"1603", 163001}, {"1604", 162001}};
    int n = 0;
    for (const auto& [code, key] : worn) {
      P::EquipItem piece;
      piece.id = "look-e" + std::to_string(n++);
      piece.item_key = key;
      piece.grade = 3;
      // The wearer is named by the list key, look_cap, and not by the star key look_cap_2 that is
      // the hero's id.
      piece.equip_hero_id = "look_cap";
      inventory.equips[piece.id] = piece;
      // The hero's slot points to the piece by id, as the piece points to its wearer. Both
      // directions are filled so that a lookup from either side agrees.
      h.equips[code] = piece.id;
    }
    heroes.push_back(h);
  }
  P::Inventory items;
  P::Item pieces;
  pieces.item_id = "160009";
  // 17 is more than the 10 in the row of star 1 and less than the 30 in the row of star 2.
  pieces.amount = 17;
  items.items[pieces.item_id] = pieces;
  // For a captain not recruited yet, the inventory and the hero list are posted empty; the 17
  // pieces are posted in both cases.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory),
                                        std::make_shared<P::Heroes>(heroes), std::make_shared<P::Inventory>(items)});
  // Other looks call this with an empty Ref just to load the tables and fill the store; the test
  // on the cast skips the popup for them. A recruited captain is shown by the star it holds, the
  // other by its first star.
  if (auto popup = f.As<UiPopupCaptainInfo>()) popup->SetContent(recruited ? "look_cap_2" : "look_cap_1");
}

// A stored weapon with two skills.
void FillLockerEquip(const Ref<UiFrame>& f, const std::string& id) {
  IconTemplates();
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5,"_NAME":500013,"GRADE":3}])", true);
  Zov::Table::Manager::skill_equip.LoadTable(
      R"([{"KEY":91,"ITEM_KEY":230105,"_DESC1":100331},{"KEY":92,"ITEM_KEY":230105,"_DESC1":100337}])", true);
  P::HeroInventory inventory;
  // Two pieces of the same item and grade, told apart only by their ids. Their grade, 4, is the
  // piece's own and differs from the 3 in the item's row.
  for (const char* piece : {"look-worn", "look-spare"}) {
    P::EquipItem e;
    e.id = piece;
    e.item_key = 230105;
    e.grade = 4;
    inventory.equips[e.id] = e;
  }
  // What the commander wears is not posted: the looks after this one post
  // inventories of their own, which would leave a worn piece unknown.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  // One filler serves several popups: the cast picks the one that fits the frame, and a frame of
  // another type gets neither call. The pick and result looks rely on this; they pass an empty id
  // here and then set their own content.
  if (auto popup = f.As<UiPopupLockerEquipCommander>()) popup->SetContent(id);
  if (auto compose = f.As<UiPopupLockerEquipCompose>()) compose->SetContent(id);
}

// A captain weapon of a three-option set, worn by a captain or stored.
void FillLockerEquipCaptain(const Ref<UiFrame>& f, bool worn) {
  IconTemplates();
  namespace T = Zov::Table;
  T::Manager::item_base.LoadTable(R"([{"KEY":160105,"KIND":16,"CODE":1601,"LEVEL":5,"_NAME":500013,"GRADE":3}])", true);
  T::Manager::skill_equip.LoadTable(R"([{"KEY":93,"ITEM_KEY":160105,"_DESC1":100331}])", true);
  // Ties the weapon to set 77, whose options follow below.
  T::Manager::item_captain_equip_info.LoadTable(R"([{"KEY":160105,"SET_KEY":77,"ASEMBLE":3}])", true);
  // The options need 2, 4 and 6 pieces. The captain wears one at most, so none of the three is
  // reached.
  T::Manager::item_captain_equip_set.LoadTable(
      R"([{"KEY":77,"LEVEL":5,"_NAME":102984,"_DESC":105045,"OPTION_1_NUM":2,"OPTION_1_ABILITY":9101,"OPTION_1_VALUE":5,
          "OPTION_2_NUM":4,"OPTION_2_ABILITY":9101,"OPTION_2_VALUE":9,"OPTION_3_NUM":6,"OPTION_3_ABILITY":9101,"OPTION_3_VALUE":15}])",
      true);
  T::Manager::ability_base.LoadTable(R"([{"KEY":9101,"_DESC1":100331,"_DESC2":0}])", true);
  // The wearer needs a list row and a star row even in the stored look, because the hero is posted
  // there too.
  T::Manager::hero_list.LoadTable(R"([{"KEY":"look_wearer","USE":1,"GRADE":3,"_NAME":100201}])", true);
  T::Manager::hero_base.LoadTable(R"([{"KEY":"look_wearer_1","LIST_KEY":"look_wearer","STAR":1}])", true);
  P::HeroInventory inventory;
  P::EquipItem e;
  e.id = "look-cap-e";
  e.item_key = 160105;
  e.grade = 3;
  // Stored or worn is decided here and at the hero's slot below; both must use the same flag, or
  // the piece and the captain would disagree.
  e.equip_hero_id = worn ? "look_wearer" : "";
  inventory.equips[e.id] = e;
  P::hero h;
  h.hero_id = "look_wearer_1";
  h.hero_name = "look_wearer";
  h.level = 8;
  if (worn) h.equips["1601"] = e.id;
  // The piece and the captain that may wear it go to the store in one call, before the popup looks
  // the piece up by its id.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::Heroes>(std::vector<P::hero>{h})});
  // The set effect and status looks use this function only for its data; their frames are of other
  // types, so the cast fails and this step is skipped.
  if (auto popup = f.As<UiPopupLockerEquipCaptain>()) popup->SetEquip(e.id);
}

// The normal recruitment's rates: many items of every grade, one under both codes.
void FillRecruitmentProbability(const Ref<UiFrame>& f, int count) {
  // Builds two tables in step: each item gets one rate row that names it by key. Item keys run
  // from 880000 and rate keys from 9000, so the two numbers rise together.
  std::string items = "[";
  std::string gacha = "[";
  for (int i = 0; i < count; ++i) {
    const std::string sep = i ? "," : "";
    const std::string key = std::to_string(880000 + i);
    // Grades run from 1 to 6 and start again: six items give each grade once, sixty give each
    // grade ten times.
    items += sep + R"({"KEY":)" + key + R"(,"GRADE":)" + std::to_string(1 + i % 6) + R"(,"_NAME":)" +
             std::to_string(i % 2 ? 500013 : 500015) + "}";
    // The codes alternate between 10 and 11. Dividing by count + 1 keeps the sum under 100: six
    // items get 14.285714 each, about 85.71 together, and sixty get 1.639344 each.
    gacha += sep + R"({"KEY":)" + std::to_string(9000 + i) + R"(,"CODE":)" + std::to_string(10 + i % 2) +
             R"(,"ITEM":)" + key + R"(,"SHOW_DICE":)" + std::to_string(100.0 / (count + 1)) + "}";
  }
  Zov::Table::Manager::item_base.LoadTable(items + "]", true);
  Zov::Table::Manager::item_gacha.LoadTable(gacha + "]", true);
  f.As<UiPopupRecruitmentProbabilityInfo>()->SetContent(true);
}

// Two kinds of work happen here. The tables that frames read while they are being made are loaded
// at once, before a look runs. The rest sits in functions stored in the map, which receive the
// frame already made and fill it then.
void AddCommanderLooks(Looks& looks) {
  // The name limits the nickname popup reads when it is made, as the sample tables give them.
  Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"CHARACTER_NAME_NUM_MIN","VALUE":"2"},{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"12"},
          {"KEY":"NICKNAME_CHANGE_CREDITS","VALUE":"500"},{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"30"},
          {"KEY":"ENERGY_MAX","VALUE":"100"}])",
      true);
  // The commander page's condition frames read their slots' rows when they are made.
  std::string rows = "[";
  // Six slot rows, 2301 to 2306, all with the same frame type. The first one takes no comma, since
  // it opens the array.
  for (int code = 2301; code <= 2306; ++code) {
    rows += std::string(code > 2301 ? "," : "") + R"({"KEY":)" + std::to_string(code) +
            R"(,"_NAME":100300,"UI_TYPE":"Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderEquipSlot","NOT_OPEN":""})";
  }
  const char* const buttons[] = {"UiFrameCommanderSkillButton", "UiFrameCommanderPresetButton",
                                 "UiFrameCommanderAppearanceSettingButton", "UiFrameCommanderSkinButton",
                                 "UiFrameCommanderBriefingButton", "UiFrameCommanderRankingButton"};
  // The bound must equal the length of the list above. Keys run from 2310 to 2315, clear of the
  // slot codes, and each row starts with a comma because the slot rows are already in the text.
  for (int i = 0; i < 6; ++i) {
    rows += R"(,{"KEY":)" + std::to_string(2310 + i) +
            R"(,"_NAME":103193,"UI_TYPE":"Zov.Scene.Ui.Content.Commander.Frame.)" + buttons[i] + R"(","NOT_OPEN":""})";
  }
  // Slots and buttons go in as one array through a single load.
  Zov::Table::Manager::ui_open.LoadTable(rows + "]", true);
  looks[typeid(UiPopupTextEditer)] = {
      {"", [](const Ref<UiFrame>& f) {
         // A price of 0 turns payment off; the other look's 2,500 turns it on.
         FillTextEditer(f, "Slogan", "Tell the sector who you are.", "", 0);
       }},
      {"price", [](const Ref<UiFrame>& f) {
         FillTextEditer(f, "Commander name", kLongText, "Commander of the outer rim fleets", 2'500);
       }},
  };
  looks[typeid(UiPopupMessage)] = {
      {"", [](const Ref<UiFrame>& f) { FillMessage(f, "Use 12 experience items?", ""); }},
      {"long", [](const Ref<UiFrame>& f) { FillMessage(f, kLongText, kLongText); }},
  };
  looks[typeid(UiPopupItemSliderCount)] = {
      {"", [](const Ref<UiFrame>& f) { FillItemSliderCount(f, false, "Action points after use: 250"); }},
      {"buy", [](const Ref<UiFrame>& f) { FillItemSliderCount(f, true, kLongText); }},
  };
  looks[typeid(UiPopupCommanderNicknameChange)] = {
      {"", Nothing},
      {"typed", [](const Ref<UiFrame>& f) {
         // Captain Rook has exactly 12 characters, the CHARACTER_NAME_NUM_MAX set above, so this
         // is the longest name within the limit. The long look goes past it.
         f.As<UiPopupCommanderNicknameChange>()->inputNickname->SetValue("Captain Rook", true);
       }},
      {"long", [](const Ref<UiFrame>& f) { f.As<UiPopupCommanderNicknameChange>()->inputNickname->SetValue(kLongText, true); }},
  };
  looks[typeid(UiPopupCommanderEquipment)] = {
      {"", [](const Ref<UiFrame>& f) { FillCommanderEquipment(f, 3); }},
      {"none", [](const Ref<UiFrame>& f) { FillCommanderEquipment(f, 0); }},
      {"many", [](const Ref<UiFrame>& f) { FillCommanderEquipment(f, 9); }},
  };
  looks[typeid(UiPopupCaptainInfo)] = {
      {"", [](const Ref<UiFrame>& f) { FillCaptainInfo(f, true); }},
      {"recruit", [](const Ref<UiFrame>& f) { FillCaptainInfo(f, false); }},
  };
  looks[typeid(UiPopupLockerEquipCommander)] = {
      {"", [](const Ref<UiFrame>& f) { FillLockerEquip(f, "look-spare"); }},
      {"other", [](const Ref<UiFrame>& f) { FillLockerEquip(f, "look-worn"); }},
  };
  looks[typeid(UiPopupLockerEquipCaptain)] = {
      {"", [](const Ref<UiFrame>& f) { FillLockerEquipCaptain(f, true); }},
      {"stored", [](const Ref<UiFrame>& f) { FillLockerEquipCaptain(f, false); }},
  };
  looks[typeid(UiPopupLockerEquipCompose)] = {
      {"", [](const Ref<UiFrame>& f) {
         FillLockerEquip(f, "look-spare");
       }},
  };
  looks[typeid(UiPopupLockerEquipPick)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Called for the item rows and the two stored pieces only; the pick popup is filled by
         // the next line.
         FillLockerEquip(f, "");
         // The 5, 4 and 23 match the stored weapon's level, grade and kind. The look without
         // results asks with 90, a level that none of the weapons loaded here has.
         f.As<UiPopupLockerEquipPick>()->SetContent(5, 4, 23, {"look-spare"}, nullptr);
       }},
      {"none", [](const Ref<UiFrame>& f) { f.As<UiPopupLockerEquipPick>()->SetContent(90, 6, 23, {}, nullptr); }},
  };
  looks[typeid(UiPopupLockerEquipComposeResult)] = {
      {"", [](const Ref<UiFrame>& f) {
         FillLockerEquip(f, "");
         // The result is handed to the popup directly and is not in the posted inventory. Its key
         // must have a row in item_base, which the call above loads. Grade 5 is one above the two
         // stored pieces.
         P::EquipItem piece;
         piece.id = "look-new";
         piece.item_key = 230105;
         piece.grade = 5;
         f.As<UiPopupLockerEquipComposeResult>()->SetContent(piece);
       }},
  };
  looks[typeid(UiPopupLockerEquipDecomposeResult)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // The items are given by key and amount in the call itself, so this look posts nothing to
         // the store.
         f.As<UiPopupLockerEquipDecomposeResult>()->SetContent({{"11010001", 3}, {"12010001", 12}});
       }},
      {"none", [](const Ref<UiFrame>& f) { f.As<UiPopupLockerEquipDecomposeResult>()->SetContent({}); }},
  };
  // With 6 items each grade has a single entry, and with 60 each has ten, for a list that is long
  // in every grade.
  looks[typeid(UiPopupRecruitmentProbabilityInfo)] = {
      {"", [](const Ref<UiFrame>& f) { FillRecruitmentProbability(f, 6); }},
      {"many", [](const Ref<UiFrame>& f) { FillRecruitmentProbability(f, 60); }},
  };
  looks[typeid(UiPopupCaptainEquipmentSetEffect)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The look captain's worn weapon: one piece of a set whose first option needs two.
         FillLockerEquipCaptain(f, true);
         // The captain just posted is read back from the store, so the popup gets the store's own
         // record with the worn piece in its slot.
         const auto heroes = Zov::Data::Manager::Common::HeroList();
         const auto hero = heroes ? heroes->GetHeroByHeroListKey("look_wearer") : nullptr;
         // SetHero takes the captain itself and not a pointer, so a missing list or captain has to
         // be caught before the dereference.
         if (hero) f.As<UiPopupCaptainEquipmentSetEffect>()->SetHero(*hero);
       }},
  };
  looks[typeid(UiPopupCaptainChangeName)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiPopupCaptainChangeName>()->SetContent("look_cap_2", 0); }},
      {"paid", [](const Ref<UiFrame>& f) {
         auto popup = f.As<UiPopupCaptainChangeName>();
         // The second argument is 0 in the plain look and 3 in this one and the long one. The
         // content is set first and the typed name after it, so the name is the last thing put
         // into the field.
         popup->SetContent("look_cap_2", 3);
         popup->inputName->SetValue("Vega", true);
       }},
      {"long", [](const Ref<UiFrame>& f) {
         auto popup = f.As<UiPopupCaptainChangeName>();
         popup->SetContent("look_cap_2", 3);
         popup->inputName->SetValue(kLongText, true);
       }},
  };
  // The information look's captain with three experience items, or none.
  const auto fillExpItems = [](const Ref<UiFrame>& f, int32_t count) {
    // Passing an empty Ref takes the tables and the recruited captain without touching a popup.
    // The experience items and their rows are added after it.
    FillCaptainInfo(Ref<UiFrame>(), true);
    Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":13020001,"KIND":13,"CODE":1302,"_NAME":500013,"_DESC":100331,"GRADE":2},
            {"KEY":13020002,"KIND":13,"CODE":1302,"_NAME":500013,"_DESC":100516,"GRADE":3},
            {"KEY":13020003,"KIND":13,"CODE":1302,"_NAME":500013,"_DESC":100337,"GRADE":4}])",
        true);
    // The three items get the same amount. For the empty look they are still posted, with an
    // amount of 0, so the list has known items of which none is held.
    std::vector<P::Item> held;
    for (const char* key : {"13020001", "13020002", "13020003"}) {
      P::Item item;
      item.item_id = key;
      item.amount = count;
      held.push_back(item);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(held)});
    // The list goes by the captain's list key, not by the star key that the information popup
    // takes.
    f.As<UiCaptainExpItemList>()->SetContent("look_cap");
  };
  // The helper is a local of this function, while the stored looks run after it has returned. They
  // must therefore hold a copy of it; a reference would be left dangling.
  looks[typeid(UiCaptainExpItemList)] = {
      {"", [fillExpItems](const Ref<UiFrame>& f) { fillExpItems(f, 1234); }},
      {"empty", [fillExpItems](const Ref<UiFrame>& f) { fillExpItems(f, 0); }},
  };
  looks[typeid(UiFrameCaptainHistory)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::hero_list.LoadTable(
             R"([{"KEY":"look_story","ICON":"hero_1001","USE":1,"_NAME":510001,"_DESC1":510002,"_DESC2":510090}])", true);
         // Its first star too: a later look's captain list builds a placeholder
         // for every captain of the list, and the rows stay for the chunk.
         Zov::Table::Manager::hero_base.LoadTable(R"([{"KEY":"look_story_1","LIST_KEY":"look_story","STAR":1}])", true);
         // No illustration is in the sample bundles: its load is left waiting.
         auto& load = Zov::Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync;
         // A copy by value, so the real loader survives the replacement and can be put back.
         const auto kept = load;
         load = [](int32_t, const std::string&, std::function<void(const Ref<Engine::SceneObject>&)>) {};
         f.As<UiFrameCaptainHistory>()->SetHeroListKey("look_story").ShowDetail(true);
         // Put back right after the calls that may start a load, because the seam is shared and
         // later looks need the real loader.
         load = kept;
       }},
      {"nodetail", [](const Ref<UiFrame>& f) { f.As<UiFrameCaptainHistory>()->ShowDetail(false); }},
  };
  looks[typeid(UiPopupCaptainStatus)] = {
      {"", [](const Ref<UiFrame>& f) {
         FillLockerEquipCaptain(f, true);
         const auto heroes = Zov::Data::Manager::Common::HeroList();
         const auto hero = heroes ? heroes->GetHeroByHeroListKey("look_wearer") : nullptr;
         // This popup takes a pointer, so a missing captain needs no check here: null goes through
         // and gives the same case as the look named none.
         f.As<UiPopupCaptainStatus>()->SetContent(hero.get());
       }},
      {"none", [](const Ref<UiFrame>& f) { f.As<UiPopupCaptainStatus>()->SetContent(nullptr); }},
  };
  looks[typeid(UiPopupCaptainExchangePiece)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The information look's captain: 17 pieces held, common pieces none.
         FillCaptainInfo(Ref<UiFrame>(), true);
         // The star 2 row asks for 30 pieces and 17 are held, which leaves 13 to be exchanged.
         f.As<UiPopupCaptainExchangePiece>()->SetData("look_cap", 30);
       }},
  };
  // With two captains one is chosen and one is barred, so no free one is left. With twelve, the
  // stars and grades run through 1 to 5 twice and begin again.
  looks[typeid(UiPopupCaptainSelect)] = {
      {"", [](const Ref<UiFrame>& f) { FillCaptainSelect(f, 2); }},
      {"many", [](const Ref<UiFrame>& f) { FillCaptainSelect(f, 12); }},
  };
  // These looks change only the store and leave the frame unused; the page is not refreshed by
  // hand.
  looks[typeid(Zov::Scene::Ui::Content::Commander::UiCommander)] = {
      {"", [](const Ref<UiFrame>&) { FillCommander(false); }},
      {"long", [](const Ref<UiFrame>&) { FillCommander(true); }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderEquipSlot)] = {
      {"", [](const Ref<UiFrame>& f) { FillEquipSlot(f, false); }},
      {"worn", [](const Ref<UiFrame>& f) { FillEquipSlot(f, true); }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderNuclearSlot)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderBatterySlot)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Commander::UiPopupCommanderDeclaration)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Commander::UiCommanderDetailInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         FillCommander(false);
         // Rows shown at any total, one per kind, with and without a unit.
         Zov::Table::Manager::detail_info.LoadTable(
             R"([{"KEY":1,"KIND":1,"_NAME":100448,"ABILITY_KEY":10,"_DESC2":100111,"SHOW":0},
                 {"KEY":2,"KIND":1,"_NAME":100447,"ABILITY_KEY":10,"_DESC2":0,"SHOW":0},
                 {"KEY":3,"KIND":2,"_NAME":100334,"ABILITY_KEY":10,"_DESC2":0,"SHOW":0}])",
             true);
         // The page chose its tab when it opened, before these rows were loaded.
         f.As<Zov::Scene::Ui::Content::Commander::UiCommanderDetailInfo>()->frameInfoList->ChangeDetailInfoKind(1);
       }},
  };
  // Unlike the page above, the block is told to refresh after its data has been posted.
  looks[typeid(Zov::Scene::Ui::Content::Commander::UiFrameCommanderInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         FillCommander(false);
         f.As<Zov::Scene::Ui::Content::Commander::UiFrameCommanderInfo>()->Refresh();
       }},
      {"long", [](const Ref<UiFrame>& f) {
         FillCommander(true);
         f.As<Zov::Scene::Ui::Content::Commander::UiFrameCommanderInfo>()->Refresh();
       }},
  };
  {
    namespace F = Zov::Scene::Ui::Content::Commander::Frame;
    // The six buttons need no filling, so they share one loop. The types are wrapped in type_index
    // because type_info cannot be copied into a list, and type_index is also what the map is keyed
    // by.
    for (std::type_index type : {std::type_index(typeid(F::UiFrameCommanderAppearanceSettingButton)),
                                 std::type_index(typeid(F::UiFrameCommanderBriefingButton)),
                                 std::type_index(typeid(F::UiFrameCommanderPresetButton)),
                                 std::type_index(typeid(F::UiFrameCommanderRankingButton)),
                                 std::type_index(typeid(F::UiFrameCommanderSkillButton)),
                                 std::type_index(typeid(F::UiFrameCommanderSkinButton))}) {
      looks[type] = {{"", Nothing}};
    }
  }
}

// Hands the function over during static initialization. The tables loaded at the top of that
// function are therefore filled when it is called and not by this line alone.
const LookArea kCommanderLooks(AddCommanderLooks);

}  // namespace
}  // namespace UiWidgetsTest
