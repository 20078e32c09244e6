// The drawings of the commander's attack power popup with its two tabs and
// its guide, and of the completed-achievements popup.
#include "looks.h"

#include <memory>
#include <string>
#include <typeindex>

#include "data/state/commander/commander_targets.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/skill_tables.h"
#include "core/util/game/bundle_define.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/commander/equipment/ui_commander_equipment.h"
#include "screens/commander/equipment/ui_popup_commander_equipment_preset.h"
#include "screens/commander/profile/ui_commander_change_appearance.h"
#include "screens/commander/profile/ui_commander_other.h"
#include "screens/commander/profile/ui_popup_level_up_effect.h"
#include "screens/commander/skills/ui_popup_commander_change_skill_set_by_gold.h"
#include "screens/commander/skills/ui_popup_commander_reset_point.h"
#include "screens/commander/skills/ui_popup_commander_use_skill.h"
#include "screens/commander/skills/ui_popup_commander_learn_skill.h"
#include "screens/commander/skills/ui_frame_skill_tree.h"
#include "screens/commander/skills/ui_commander_skill.h"
#include "screens/commander/profile/ui_popup_commander_appearance_setting.h"
#include "screens/commander/profile/ui_frame_commander_battle_record.h"
#include "screens/commander/profile/ui_popup_commander_achievement.h"
#include "screens/commander/profile/ui_popup_commander_attack_power.h"
#include "screens/commander/profile/ui_popup_commander_attack_power_upgrade.h"

namespace UiWidgetsTest {
namespace {

namespace CommanderProfile = Zov::Scene::Ui::Content::Commander;
namespace P = Zov::Data::Source::Packet;

// Every row at the widest value a part can reach.
void ProfileLooksPower(const Ref<UiFrame>& f) {
  auto frame = f.As<CommanderProfile::UiFrameCommanderAttackPower>();
  // The rows are addressed by casting 0 to 5 to ItemList, so the bound has to follow that
  // enumeration. A value for which Item returns nothing is skipped.
  for (int i = 0; i < 6; ++i) {
    // This is the largest signed 32-bit number. SetValue gets it as finished text, so the
    // separators are written out here.
    if (auto row = frame->Item(static_cast<CommanderProfile::UiFrameCommanderAttackPower::ItemList>(i))) row->SetValue("2,147,483,647");
  }
}

// The plain set gives 1 win and 3 losses, with a zero among the counts. The large set stays within
// signed 32 bits even when added up: 1,999,999,999 wins and 1,000,000 losses make 2,000,999,999,
// below the limit of 2,147,483,647.
void ProfileLooksBattleRecord(const Ref<UiFrame>& f, bool large) {
  Zov::Data::Target::CommanderBattleInformation info;
  info.Win = large ? 1'999'999'999 : 1;
  info.Lose = large ? 1'000'000 : 3;
  info.AttackSuccess = large ? 123'456'789 : 0;
  info.ShipsDestroyed = large ? 2'000'000'000 : 12;
  f.As<CommanderProfile::UiFrameCommanderBattleRecord>()->UpdateByCommanderBattleInformation(info);
}

// The drawings have no commander illustrations: their loads find nothing
// and stay pending, as a load still on its way would.
// Wrapped each time the looks are gathered, before any frame opens.
void ProfileLooksNoIllustrations() {
  auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
  // The current loader is copied out before the seam is replaced. If the wrapper read the seam
  // when called, it would find and call itself without end. Wrapping again only makes the chain
  // longer, as each wrapper passes on to the one before it.
  auto next = seams.LoadTemplateAsync;
  seams.LoadTemplateAsync = [next](int32_t kind, const std::string& name,
                                   std::function<void(const Engine::Ref<Engine::SceneObject>&)> done) {
    // The callback is dropped here, not called with an empty result. Calling it would finish the
    // load, and the frame would go on as if the answer had come.
    if (kind == static_cast<int32_t>(BundleDefine::bundleKind::commander)) return;
    // Without a loader of its own the look has no bundles: nothing is found.
    if (next) {
      next(kind, name, std::move(done));
    } else if (done) {
      // With no loader to ask, the callback runs at once with an empty reference. Such a load is
      // finished and found nothing, unlike a commander load, which never reports back.
      done({});
    }
  };
}

// Three characters: the worn one, a free one and one for sale.
void ProfileLooksAppearance(const Ref<UiFrame>& f, int step) {
  // The three rows differ in what the page can offer. The first is worn because the commander
  // record below names its KEY, the second has PRICE 0, and the third costs 1,500,000.
  Zov::Table::Manager::commander_list.LoadTable(
      R"([{"KEY":"commander_list_1","CREDIT_NUM":200,"PRICE":0},{"KEY":"commander_list_2","CREDIT_NUM":300,"PRICE":0},
          {"KEY":"commander_list_3","CREDIT_NUM":200,"PRICE":1500000}])",
      true);
  auto commander = std::make_shared<P::Commander>();
  commander->level = 12;
  commander->nickname = "Rook";
  // This has to equal a KEY of commander_list, or no row of the table would be the worn one.
  commander->character = "commander_list_1";
  Zov::Data::Manager::UpdateSourceData({commander});
  auto page = f.As<CommanderProfile::UiCommanderChangeAppearance>();
  // Refresh comes before Move, so that the step starts from a page that already knows the loaded
  // characters. The steps 0, 1 and 2 belong to the plain look, "change" and "buy".
  page->Refresh();
  page->Move(step);
}

// The category table is filled before BuildMenus is called, so both categories are there when the
// menus are made. The other way round the menus would be built from whatever the table held
// before.
void ProfileLooksSkinCategories(const Ref<UiFrame>& f) {
  Zov::Table::Manager::skin_category.LoadTable(
      R"([{"KEY":1,"ICON":"skin_category_101","_NAME":103340},{"KEY":2,"ICON":"skin_category_102","_NAME":103439}])", true);
  f.As<CommanderProfile::UiPopupCommanderAppearanceSetting>()->BuildMenus();
}

// Two pieces worn, the other slots empty, the nuclear slot open.
void ProfileLooksEquipment(const Ref<UiFrame>& f) {
  IconTemplates();
  // Each KEY here is the item_key of one piece below, and LEVEL and GRADE take a low and a high
  // case: 230101 has level 1 and grade 2, 230530 has level 30 and grade 6. The grade is given
  // again on the piece itself, so the two have to be kept equal.
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1,"GRADE":2},{"KEY":230530,"KIND":23,"CODE":2305,"LEVEL":30,"GRADE":6}])",
      true);
  auto set = f.As<CommanderProfile::UiCommanderEquipment>();
  set->Set(nullptr, nullptr, nullptr, false, true, false);
  CommanderProfile::UiCommanderEquipment::EquipItems pieces;
  P::EquipItem weapon;
  weapon.item_key = 230101;
  weapon.grade = 2;
  // The map is keyed by the item's CODE as text, so the weapon with CODE 2301 goes under "2301"
  // and the gloves with CODE 2305 under "2305". A slot whose code has no entry is one of the empty
  // ones.
  pieces["2301"] = weapon;
  P::EquipItem gloves;
  gloves.item_key = 230530;
  gloves.grade = 6;
  pieces["2305"] = gloves;
  set->Refresh(&pieces, 0, 0);
}

// Another player of the player's sector, in a guild, with long texts or short ones.
void ProfileLooksOther(bool long_texts) {
  // The account's guild membership is reported to the triggers.
  auto& local = Zov::Data::Local::LocalSeamsOf();
  if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
  auto account = std::make_shared<P::Account>();
  // The same number is given to the other player below, and this is what puts both in one sector.
  // Changing just one of the two would turn the look into that of a foreign player.
  account->server_id = 7;
  Zov::Data::Manager::UpdateSourceData({account});
  auto other = std::make_shared<P::CommanderOther>();
  other->account_id = "look-other";
  other->commander = std::make_shared<P::CommanderOther::Information>();
  other->commander->nickname = long_texts ? kLongText : "Vex";
  other->commander->slogan = long_texts ? kLongText : "Hold the line";
  other->commander->guild_short_name = "TAG";
  other->commander->guild_id = 55;
  other->commander->server_id = 7;
  other->commander->level = 30;
  // The long look uses the largest signed 32-bit value for the power. The other large counts stop
  // at 2,000,000,000, so even 2,000,000,000 wins plus 1 loss still fit in 32 bits.
  other->commander->force_value = long_texts ? 2'147'483'647 : 48'210;
  other->commander->destroyed_ship_count = long_texts ? 2'000'000'000 : 1'320;
  other->commander->equipment_view = 1;
  auto battles = std::make_shared<P::BattleInformation>();
  battles->win = long_texts ? 2'000'000'000 : 3;
  battles->lose = 1;
  other->commander->battle_info = battles;
  // This helper takes no frame: it only fills the store, and the frames read from there. The looks
  // of UiCommanderOther need nothing more, while those of the detail page also refresh two inner
  // frames by hand.
  Zov::Data::Manager::UpdateSourceData({other});
}

// One card of a step with two rewards.
void ProfileLooksLevelUp(const Ref<UiFrame>& f) {
  IconTemplates();
  // The rewards are found through a chain of tables. Level 29 has REWARD 500, which is a KEY in
  // item_group_reward, whose GROUP1 70 is the CODE of two item_group rows: 99,999 of item 13120001
  // and 3 of item 13120002. Level 30 has REWARD 0, for which no group is loaded.
  Zov::Table::Manager::commander_exp.LoadTable(
      R"([{"LEVEL":29,"SP":3,"INF":1000,"REWARD":500},{"LEVEL":30,"SP":4,"INF":2147483,"REWARD":0}])", true);
  Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":500,"GROUP1":70}])", true);
  Zov::Table::Manager::item_group.LoadTable(
      R"([{"KEY":1,"CODE":70,"ITEM":13120001,"NUM":99999},{"KEY":2,"CODE":70,"ITEM":13120002,"NUM":3}])", true);
  // The item keys must be those named in ITEM above. They are also where the two rewards get their
  // names from.
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":13120001,"KIND":13,"CODE":1312,"_NAME":103174},{"KEY":13120002,"KIND":13,"CODE":1312,"_NAME":103304}])",
      true);
  // One level in the list makes one card. The tables have to be loaded by now, as the level is all
  // that is passed in.
  f.As<CommanderProfile::UiPopupLevelUpEffect>()->SetLevels({29});
}

// A learned active skill of set "1", ready to use.
void ProfileLooksUseSkill(const Ref<UiFrame>& f) {
  IconTemplates();
  // KEY 21 joins three places: this row, the row with its times in skill_commander_active and the
  // learned skills of set "1". The popup is asked for by GROUP, so the 2 in SetContent leads to
  // this row, not to a key.
  Zov::Table::Manager::skill_commander.LoadTable(
      R"([{"KEY":21,"GROUP":2,"GRADE":1,"ACTIVE":1,"ICON":"skill_commander_1","_NAME":101668,"TYPE":1,"_DESC1":101636}])", true);
  Zov::Table::Manager::skill_commander_active.LoadTable(R"([{"KEY":21,"ACTIVE_TIME":3600,"COOL_TIME":86400}])", true);
  auto skills = std::make_shared<P::CommanderSkillInfo>();
  skills->selected_skill_set = "1";
  // The set is created under the same text that selected_skill_set holds. If the two differed, the
  // selected set would have no skills.
  skills->skill_set_list["1"].skills = {21};
  auto commander = std::make_shared<P::Commander>();
  commander->level = 5;
  commander->nickname = "Rook";
  commander->skill = skills;
  Zov::Data::Manager::UpdateSourceData({commander});
  f.As<CommanderProfile::UiPopupCommanderUseSkill>()->SetContent("1", 2);
}

// A skill of five grades learned to the third, and one locked behind it.
void ProfileLooksLearnSkill(const Ref<UiFrame>& f, int32_t group) {
  IconTemplates();
  // The keys are built from group and grade, so 103 is group 1 at grade 3. Group 2 has a single
  // grade, 201, whose PREVIOUS1 asks for 103.
  Zov::Table::Manager::skill_commander.LoadTable(
      R"([{"KEY":101,"GROUP":1,"GRADE":1,"ICON":"skill_commander_1","_NAME":103213,"TYPE":1,"_DESC1":103214},
          {"KEY":102,"GROUP":1,"GRADE":2,"ICON":"skill_commander_1","_NAME":103213,"TYPE":1,"_DESC1":103214},
          {"KEY":103,"GROUP":1,"GRADE":3,"ICON":"skill_commander_1","_NAME":103213,"TYPE":1,"_DESC1":103214},
          {"KEY":201,"GROUP":2,"GRADE":1,"ICON":"skill_commander_1","_NAME":103214,"TYPE":1,"_DESC1":101964,"PREVIOUS1":103}])",
      true);
  auto& local = Zov::Data::Local::LocalSeamsOf();
  if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
  auto skills = std::make_shared<P::CommanderSkillInfo>();
  skills->selected_skill_set = "1";
  // Only the key of the reached grade is stored, not those below it. With 102 the skill of group 1
  // stands at its second grade and can still rise to 103, and since 103 is not reached, 201 stays
  // locked.
  skills->skill_set_list["1"].skills = {102};
  auto commander = std::make_shared<P::Commander>();
  commander->level = 5;
  commander->nickname = "Rook";
  commander->skill = skills;
  Zov::Data::Manager::UpdateSourceData({commander});
  // Both looks of the popup share all the data above, and the group alone decides which is drawn:
  // 1 for the skill in progress, 2 for the locked one.
  f.As<CommanderProfile::UiPopupCommanderLearnSkill>()->SetContent(group);
}

// A tree of two rows with a learned skill, an unlocked one and a locked one.
void ProfileLooksSkillTree(const Ref<UiFrame>& f) {
  IconTemplates();
  // The three states follow from the learned list, which holds only 11. Skill 21 asks for 11 and
  // is therefore unlocked, while 51 asks for both 11 and 21 and stays locked because 21 is not
  // learned.
  Zov::Table::Manager::skill_commander.LoadTable(
      R"([{"KEY":11,"GROUP":1,"GRADE":1,"CATEGORY":10,"ICON":"skill_commander_1","_NAME":103213},
          {"KEY":21,"GROUP":2,"GRADE":1,"CATEGORY":10,"ICON":"skill_commander_1","_NAME":103214,"PREVIOUS1":11},
          {"KEY":51,"GROUP":5,"GRADE":1,"CATEGORY":10,"ICON":"skill_commander_1","_NAME":101964,"PREVIOUS1":11,"PREVIOUS2":21}])",
      true);
  // Each row of this table is a row of the tree, and GROUP1 to GROUP5 are its places, with -1 for
  // a free one. The first row has group 1 in the first place and group 2 in the third, the second
  // row has group 5 in the fourth.
  Zov::Table::Manager::skill_lab_preview.LoadTable(
      R"([{"KEY":1,"CATEGORY":10,"GROUP1":1,"GROUP2":-1,"GROUP3":2,"GROUP4":-1,"GROUP5":-1},
          {"KEY":2,"CATEGORY":10,"GROUP1":-1,"GROUP2":-1,"GROUP3":-1,"GROUP4":5,"GROUP5":-1}])",
      true);
  auto& local = Zov::Data::Local::LocalSeamsOf();
  if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
  auto skills = std::make_shared<P::CommanderSkillInfo>();
  skills->selected_skill_set = "1";
  skills->skill_set_list["1"].skills = {11};
  auto commander = std::make_shared<P::Commander>();
  commander->level = 5;
  commander->nickname = "Rook";
  commander->skill = skills;
  Zov::Data::Manager::UpdateSourceData({commander});
  // The 10 has to match CATEGORY in both tables above, and "1" the skill set stored just before.
  f.As<CommanderProfile::UiFrameSkillTree>()->Set("1", 10);
}

// The loader is wrapped first, while the looks are only being listed, so it is in place whenever
// one of them is drawn. Helpers that take just the frame are listed directly, and those with a
// further argument go through a small lambda that supplies it.
void AddCommanderProfileLooks(Looks& looks) {
  ProfileLooksNoIllustrations();
  looks[typeid(CommanderProfile::UiCommanderSkill)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The page holds a skill tree frame of its own, so the tree's helper is reused on that
         // child. It must get the child and not the page, because it casts what it gets to
         // UiFrameSkillTree.
         ProfileLooksSkillTree(f.As<CommanderProfile::UiCommanderSkill>()->uiframeSkillTree.As<UiFrame>());
         f.As<CommanderProfile::UiCommanderSkill>()->uiframeSkillMenu->SetSkillCategory(
             CommanderProfile::UiFrameSkillMenu::ECategory::Battle);
       }},
  };
  looks[typeid(CommanderProfile::UiFrameSkillTree)] = {{"", ProfileLooksSkillTree}};
  looks[typeid(CommanderProfile::UiPopupCommanderLearnSkill)] = {
      {"", [](const Ref<UiFrame>& f) { ProfileLooksLearnSkill(f, 1); }},
      {"locked", [](const Ref<UiFrame>& f) { ProfileLooksLearnSkill(f, 2); }},
  };
  looks[typeid(CommanderProfile::UiPopupCommanderUseSkill)] = {{"", ProfileLooksUseSkill}};
  looks[typeid(CommanderProfile::UiPopupCommanderEquipmentPreset)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<CommanderProfile::UiPopupCommanderEquipmentPreset>()->SetContent(); }},
  };
  looks[typeid(CommanderProfile::UiPopupCommanderEquipmentPresetChangeName)] = {{"", Nothing}};
  looks[typeid(CommanderProfile::UiPopupCommanderBuyEquipPreset)] = {{"", Nothing}};
  looks[typeid(CommanderProfile::UiPopupCommanderSelectResetSkillSet)] = {{"", Nothing}};
  looks[typeid(CommanderProfile::UiPopupCommanderResetPoint)] = {{"", Nothing}};
  looks[typeid(CommanderProfile::UiPopupCommanderChangeSkillSetByGold)] = {{"", Nothing}};
  looks[typeid(CommanderProfile::UiPopupLevelUpEffect)] = {{"", ProfileLooksLevelUp}};
  looks[typeid(CommanderProfile::UiCommanderOther)] = {
      {"", [](const Ref<UiFrame>&) { ProfileLooksOther(false); }},
      {"long", [](const Ref<UiFrame>&) { ProfileLooksOther(true); }},
  };
  looks[typeid(CommanderProfile::UiCommanderOtherDetailInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         ProfileLooksOther(false);
         auto detail = f.As<CommanderProfile::UiCommanderOtherDetailInfo>();
         // The two inner frames are refreshed only after the player's record is stored. In the
         // other order they would draw from what the store held before.
         detail->uiframeCommanderInfo->Refresh();
         detail->uiframeBattleRecord->Refresh();
       }},
      {"long", [](const Ref<UiFrame>& f) {
         ProfileLooksOther(true);
         auto detail = f.As<CommanderProfile::UiCommanderOtherDetailInfo>();
         detail->uiframeCommanderInfo->Refresh();
         detail->uiframeBattleRecord->Refresh();
       }},
  };
  looks[typeid(CommanderProfile::UiCommanderEquipment)] = {{"", ProfileLooksEquipment}};
  looks[typeid(CommanderProfile::UiCommanderChangeAppearance)] = {
      {"", [](const Ref<UiFrame>& f) { ProfileLooksAppearance(f, 0); }},
      {"change", [](const Ref<UiFrame>& f) { ProfileLooksAppearance(f, 1); }},
      {"buy", [](const Ref<UiFrame>& f) { ProfileLooksAppearance(f, 2); }},
  };
  looks[typeid(CommanderProfile::UiPopupCommanderAppearanceSetting)] = {{"", ProfileLooksSkinCategories}};
  looks[typeid(CommanderProfile::UiPopupCommanderAttackPower)] = {
      {"", Nothing},
  };
  looks[typeid(CommanderProfile::UiFrameCommanderAttackPower)] = {
      {"", ProfileLooksPower},
  };
  looks[typeid(CommanderProfile::UiFrameCommanderBattleRecord)] = {
      {"", [](const Ref<UiFrame>& f) { ProfileLooksBattleRecord(f, false); }},
      {"large", [](const Ref<UiFrame>& f) { ProfileLooksBattleRecord(f, true); }},
  };
  using Kind = CommanderProfile::UiPopupCommanderAttackPowerUpgrade::EAttackPowerUpgrade;
  // Neither of these looks has the empty name, as the popup needs a kind to show. The two kinds
  // also cover both ends of the value, 2,000,000,000 and 0.
  looks[typeid(CommanderProfile::UiPopupCommanderAttackPowerUpgrade)] = {
      {"ship", [](const Ref<UiFrame>& f) { f.As<CommanderProfile::UiPopupCommanderAttackPowerUpgrade>()->SetContent(Kind::Ship, 2'000'000'000); }},
      {"commander", [](const Ref<UiFrame>& f) { f.As<CommanderProfile::UiPopupCommanderAttackPowerUpgrade>()->SetContent(Kind::Commander, 0); }},
  };
  looks[typeid(CommanderProfile::UiPopupCommanderAchievement)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<CommanderProfile::UiPopupCommanderAchievement>()->labelCompleteCount->text("1,234,567"); }},
  };
}

// The object is built from the function alone, and the looks are added when the function is called
// with the list to fill.
const LookArea kCommanderProfileLooks(AddCommanderProfileLooks);

}  // namespace
}  // namespace UiWidgetsTest
