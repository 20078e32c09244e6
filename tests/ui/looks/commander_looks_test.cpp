// The commander screens' drawings in the look test: the text entry popup,
// the two-button message popup, the captain choice popup, the commander page
// with its equipment and special slots and its buttons, and the commander
// information block.
#include "looks.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/manager_decl.h"
#include "ui/commander/captains/ui_popup_captain_select.h"
#include "ui/commander/equipment/ui_frame_commander_equip_slot.h"
#include "ui/commander/equipment/ui_popup_commander_equipment.h"
#include "ui/commander/popups/ui_popup_item_slider_count.h"
#include "ui/commander/popups/ui_popup_message.h"
#include "ui/commander/popups/ui_popup_text_editer.h"
#include "ui/commander/profile/ui_commander.h"
#include "ui/commander/profile/ui_commander_detail_info.h"
#include "ui/commander/profile/ui_frame_commander_buttons.h"
#include "ui/commander/profile/ui_frame_commander_info.h"
#include "ui/commander/profile/ui_frame_commander_nuclear_slot.h"
#include "ui/commander/profile/ui_popup_commander_declaration.h"
#include "ui/commander/profile/ui_popup_commander_nickname_change.h"
#include "ui/kit/element_input.h"
#include "ui/commander/profile/ui_frame_info_list.h"
#include "ui/widgets/payment.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;
using Zov::Scene::Ui::Content::Commander::UiPopupMessage;
using Zov::Scene::Ui::Content::Commander::UiPopupCommanderEquipment;
using Zov::Scene::Ui::Content::Commander::UiPopupCommanderNicknameChange;
using Zov::Scene::Ui::Content::Commander::UiPopupTextEditer;
using Zov::Scene::Ui::Content::Popup::UiPopupCaptainSelect;

// The popup as the slogan editor fills it, with a price or free.
void FillTextEditer(const Ref<UiFrame>& f, const std::string& title, const std::string& description,
                    const std::string& start, int64_t price) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(int64_t{1'200})});
  f.As<UiPopupTextEditer>()
      ->SetTitle([title](UiPopupTextEditer&) { return title; })
      .SetDescription([description](UiPopupTextEditer&) { return description; })
      .SetInputDefaultText([](UiPopupTextEditer&) { return std::string("Enter a slogan"); })
      .SetInputStartText([start](UiPopupTextEditer&) { return start; })
      .SetInputMaxTextLength([](UiPopupTextEditer&) { return 60; })
      .SetConfirmButtonText([](UiPopupTextEditer&) { return std::string("Change"); })
      .SetPaymentItem([](UiPopupTextEditer&) {
        return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold));
      })
      .SetPrice([price](UiPopupTextEditer&) { return price; })
      .SetPaymentActive([price](UiPopupTextEditer&) { return price > 0; })
      .Refresh();
}

void FillMessage(const Ref<UiFrame>& f, const std::string& first, const std::string& second) {
  auto entity = std::make_shared<UiPopupMessage::Entity>();
  entity->_onTitle = [](const UiPopupMessage::Packet&) { return std::string("Use items"); };
  entity->_onContentFirst = [first](const UiPopupMessage::Packet&) { return first; };
  entity->_onContentSecond = [second](const UiPopupMessage::Packet&) { return second; };
  entity->_onLeftButtonText = [](const UiPopupMessage::Packet&) { return std::string("Cancel"); };
  entity->_onRightButtonText = [](const UiPopupMessage::Packet&) { return std::string("Use all"); };
  f.As<UiPopupMessage>()->SetEntity(entity).Refresh();
}

void FillCaptainSelect(const Ref<UiFrame>& f, int count) {
  IconTemplates();
  std::string lists = "[";
  std::string bases = "[";
  std::vector<P::hero> heroes;
  for (int i = 0; i < count; ++i) {
    const std::string list = "look_" + std::to_string(i);
    const std::string sep = i ? "," : "";
    lists += sep + R"({"KEY":")" + list + R"(","USE":1,"GRADE":)" + std::to_string(1 + i % 5) +
             R"(,"_NAME":)" + std::to_string(i % 2 ? 100200 : 100201) + "}";
    bases += sep + R"({"KEY":")" + list + R"(_1","LIST_KEY":")" + list + R"(","STAR":)" + std::to_string(1 + i % 5) + "}";
    P::hero h;
    h.hero_id = list + "_1";
    h.hero_name = list;
    h.level = 10 + i;
    if (i == 0) h.custom_name = kLongText;
    heroes.push_back(h);
  }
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
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(int64_t{950})});
  using Packet = UiPopupItemSliderCount::Packet;
  auto e = std::make_shared<UiPopupItemSliderCount::Entity>();
  e->_onTitle = [buy](const Packet&) { return std::string(buy ? "Buy and use" : "Use items"); };
  e->_onName = [](const Packet&) { return std::string("Action points x50"); };
  e->_onShowIconItemCount = [buy](const Packet&) { return !buy; };
  e->_onHasItemCount = [](const Packet&) { return 7; };
  e->_onDescriptionFirst = [description](const Packet&) { return description; };
  e->_onDescriptionSecond = [buy](const Packet&) {
    return std::string(buy ? "Bought with gold and used at once." : "Use the chosen number of items.");
  };
  e->_onMax = [buy](const Packet&) { return int64_t{buy ? 9 : 7}; };
  e->_onVlaue = [](const Packet&) { return int64_t{3}; };
  e->_onPriceViewPosition = [buy](const Packet&) {
    return buy ? UiPopupItemSliderCount::PriceViewPosition::Right : UiPopupItemSliderCount::PriceViewPosition::None;
  };
  e->_onPaymentItem = [](const Packet&) { return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold)); };
  e->_onPrice = [](const Packet& p) { return p._itemCount * 100; };
  e->_onLeftButtonText = [](const Packet&) { return std::string("Cancel"); };
  e->_onRightButtonText = [buy](const Packet&) { return std::string(buy ? "Buy" : "Use"); };
  f.As<UiPopupItemSliderCount>()->SetEntity(Packet(130101, 3), e).Refresh();
}

// Weapons of three levels for the equipment choice (what the commander
// wears is not posted here: a change of it while the popup is open closes it).
void FillCommanderEquipment(const Ref<UiFrame>& f, int count) {
  IconTemplates();
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1,"_NAME":500013,"GRADE":2},
          {"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5,"_NAME":500015,"GRADE":4},
          {"KEY":230130,"KIND":23,"CODE":2301,"LEVEL":30,"_NAME":500017,"GRADE":6}])",
      true);
  P::HeroInventory inventory;
  const int32_t keys[] = {230101, 230105, 230130};
  for (int i = 0; i < count; ++i) {
    P::EquipItem piece;
    piece.id = "look-w-" + std::to_string(i);
    piece.item_key = keys[i % 3];
    piece.grade = 1 + i % 6;
    if (i == 1) piece.equip_hero_id = "commander";
    inventory.equips[piece.id] = piece;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  f.As<UiPopupCommanderEquipment>()->SetContent(Zov::Table::item_baseTableItem::CodeType::CommanderWeapon);
}

// The commander page over the commander as the store holds it: a short
// profile, or long texts and a stock of action points past the maximum.
void FillCommander(bool long_texts) {
  IconTemplates();
  Zov::Table::Manager::commander_exp.LoadTable(R"([{"LEVEL":1,"EXP":100},{"LEVEL":12,"EXP":250000}])", true);
  auto commander = std::make_shared<P::Commander>();
  commander->level = 12;
  commander->exp = long_texts ? 249'999 : 1'200;
  commander->nickname = long_texts ? kLongText : "Rook";
  commander->slogan = long_texts ? kLongText : "Hold the line.";
  commander->nation = "KR";
  auto points = std::make_shared<P::ActionPoint>();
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
  if (worn) piece.equip_hero_id = "commander";
  inventory.equips[piece.id] = piece;
  Zov::X::Dict<std::string> info;
  info["2301"] = worn ? "look-slot" : "";
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::CommanderEquipment>(info)});
  f.As<Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderEquipSlot>()->SetCode(Code::CommanderWeapon);
}

void AddCommanderLooks(Looks& looks) {
  // The name limits the nickname popup reads when it is made, as the sample tables give them.
  Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"CHARACTER_NAME_NUM_MIN","VALUE":"2"},{"KEY":"CHARACTER_NAME_NUM_MAX","VALUE":"12"},
          {"KEY":"NICKNAME_CHANGE_CREDITS","VALUE":"500"},{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"30"},
          {"KEY":"ENERGY_MAX","VALUE":"100"}])",
      true);
  // The commander page's condition frames read their slots' rows when they are made.
  std::string rows = "[";
  for (int code = 2301; code <= 2306; ++code) {
    rows += std::string(code > 2301 ? "," : "") + R"({"KEY":)" + std::to_string(code) +
            R"(,"_NAME":100300,"UI_TYPE":"Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderEquipSlot","NOT_OPEN":""})";
  }
  const char* const buttons[] = {"UiFrameCommanderSkillButton", "UiFrameCommanderPresetButton",
                                 "UiFrameCommanderAppearanceSettingButton", "UiFrameCommanderSkinButton",
                                 "UiFrameCommanderBriefingButton", "UiFrameCommanderRankingButton"};
  for (int i = 0; i < 6; ++i) {
    rows += R"(,{"KEY":)" + std::to_string(2310 + i) +
            R"(,"_NAME":103193,"UI_TYPE":"Zov.Scene.Ui.Content.Commander.Frame.)" + buttons[i] + R"(","NOT_OPEN":""})";
  }
  Zov::Table::Manager::ui_open.LoadTable(rows + "]", true);
  looks[typeid(UiPopupTextEditer)] = {
      {"", [](const Ref<UiFrame>& f) {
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
         f.As<UiPopupCommanderNicknameChange>()->inputNickname->SetValue("Captain Rook", true);
       }},
      {"long", [](const Ref<UiFrame>& f) { f.As<UiPopupCommanderNicknameChange>()->inputNickname->SetValue(kLongText, true); }},
  };
  looks[typeid(UiPopupCommanderEquipment)] = {
      {"", [](const Ref<UiFrame>& f) { FillCommanderEquipment(f, 3); }},
      {"none", [](const Ref<UiFrame>& f) { FillCommanderEquipment(f, 0); }},
      {"many", [](const Ref<UiFrame>& f) { FillCommanderEquipment(f, 9); }},
  };
  looks[typeid(UiPopupCaptainSelect)] = {
      {"", [](const Ref<UiFrame>& f) { FillCaptainSelect(f, 2); }},
      {"many", [](const Ref<UiFrame>& f) { FillCaptainSelect(f, 12); }},
  };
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

const LookArea kCommanderLooks(AddCommanderLooks);

}  // namespace
}  // namespace UiWidgetsTest
