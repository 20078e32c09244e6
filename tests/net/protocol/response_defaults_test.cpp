// What each response starts with before its answer is read: the lists,
// dictionaries and records that the response creates empty (so an answer
// that leaves them out reads as empty, and an answer that holds them fills
// them) against those that start null. One row per call, every such field of
// the call named: a field missing from a row must start null.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/commander/commander_calls2.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/event/event_calls2.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/protocol/gateway/gateway_option_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/protocol/reward/reward_calls2.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/protocol/store/store_calls.h"

namespace {

namespace P = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Zov::X::TypeKind;
using Names = std::set<std::string>;

// Ties one call to the field names expected in its response. The names sit in a std::set, so their
// order in a row carries no meaning and a name written twice counts once.
struct DefaultsRow {
  const char* call;
  // Held as a function pointer, so filling the table fetches no record info; the test's loop calls
  // it when the row's turn comes.
  const Zov::X::RecordInfo& (*info)();
  Names empty;  // the collections and records created empty; the others start null
};

// T is the call class, and its nested Response alone decides which record is examined. The text is
// only the label shown with a failure, so the compiler does not check that the two agree.
template <typename T>
DefaultsRow Row(const char* call, Names empty) {
  return {call, &T::Response::StaticRecordInfo, std::move(empty)};
}

// The call's own response fields (after the common ones) that start empty.
Names StartingEmpty(const Zov::X::RecordInfo& info) {
  // The number of fields ResponseBase describes becomes the first index to look at. This relies on
  // a response's Fields() listing the common fields first, in one block: with three of them the
  // loop would start at index 3. If a response listed its own fields first, those would be skipped
  // and common ones examined in their place.
  const size_t common = Zov::Net::Web::ResponseBase::StaticRecordInfo().Fields().size();
  // A field's type says that it is a record pointer but not whether that pointer starts filled, so
  // a newly created response is needed to look into. The local keeps it alive for the whole loop,
  // because Get(*fresh) reaches into that object.
  std::shared_ptr<Zov::X::XObject> fresh = info.Create();
  Names empty;
  const auto& fields = info.Fields();
  for (size_t i = common; i < fields.size(); ++i) {
    const Zov::X::FieldInfo& field = fields[i];
    const Zov::X::TypeOps& type = field.Type();
    // The evidence differs by kind: the declared option decides for lists and maps, the fresh
    // instance for record pointers, and the kind alone for records held by value.
    switch (type.kind) {
      case TypeKind::List:
      case TypeKind::Map:
        // The flag is one bit among the field's options, hence the mask. A list or dictionary
        // counts as created empty unless the flag is set; the fresh instance is not consulted, so
        // the result follows the field's description.
        if (!(field.Options() & Zov::X::kNullCollection)) empty.emplace(field.Name());
        break;
      case TypeKind::RecordPtr:
        // Get finds the pointer field inside the fresh response and ptr_get yields what it points
        // to. Null means that creating the response left the record out, so the name is not added.
        if (type.ptr_get(field.Get(*fresh))) empty.emplace(field.Name());
        break;
      case TypeKind::Record:
        // A record held by value exists as soon as its response does and cannot be null, so it is
        // counted without a look at the instance.
        empty.emplace(field.Name());
        break;
      // Other kinds are passed over, so a row must not name them: the answer to
      // CreditStoreProductList also carries a time, yet its row names only product_list.
      default:
        break;
    }
  }
  return empty;
}

// Whole sets are compared, so a row fails both when it names a field that starts null and when a
// collection or record starts empty without being named. A call is checked here only if it has a
// row, so a new call, or a new field that starts empty, calls for an edit to the table.
TEST(ResponseDefaultsTest, EachResponseCreatesExactlyItsEmptyFields) {
  // A row with empty braces is still a check: for SkinGetDetail it demands that no list,
  // dictionary or record among the response's own fields starts empty.
  const std::vector<DefaultsRow> rows = {
      // accounts, commanders, presets and VIP
      Row<P::AchievementClear>("AchievementClear", {"achievement_item_info"}),
      Row<P::AchievementInfo>("AchievementInfo", {"achievement_info"}),
      Row<P::CommanderBlockUser>("CommanderBlockUser", {"block_list"}),
      Row<P::CommanderBlockUserDetailList>("CommanderBlockUserDetailList", {"user_list", "skin_data"}),
      Row<P::CommanderEquip>("CommanderEquip", {"commander_equip_info"}),
      Row<P::CommanderUnequip>("CommanderUnequip", {"commander_equip_info"}),
      Row<P::CommanderEquipPresetApply>("CommanderEquipPresetApply", {"commander_equip_info", "equip_info_list"}),
      Row<P::CommanderEquipPresetOpenChargedSlot>("CommanderEquipPresetOpenChargedSlot", {"equip_preset"}),
      Row<P::CommanderEquipPresetSave>("CommanderEquipPresetSave", {"equip_preset"}),
      Row<P::CommanderExpUseItem>("CommanderExpUseItem", {"item_info"}),
      Row<P::CommanderGetFleetPresets>("CommanderGetFleetPresets", {"presets"}),
      Row<P::CommanderSetFleetPresets>("CommanderSetFleetPresets", {"presets"}),
      Row<P::CommanderSkillActive>("CommanderSkillActive", {"active_skill_info"}),
      Row<P::CommanderSkillLearn>("CommanderSkillLearn", {"active_skill_info"}),
      Row<P::VIPGetFreeBox>("VIPGetFreeBox", {"reward", "item_list"}),
      // common services, skins, tutorial
      Row<P::CommonAdGet>("CommonAdGet", {"advertising"}),
      Row<P::CommonMultipleUserInfo>("CommonMultipleUserInfo", {"user_infos"}),
      Row<P::GetDailyBriefing>("GetDailyBriefing", {"briefing"}),
      Row<P::GetGuildFlagList>("GetGuildFlagList", {"guild_flags"}),
      Row<P::GetPrevChattingMessage>("GetPrevChattingMessage", {"chat_logs"}),
      Row<P::ShipInfoRefresh>("ShipInfoRefresh", {"ships"}),
      Row<P::StationAttackInfo>("StationAttackInfo", {"ships"}),
      Row<P::SkinActivate>("SkinActivate", {"activate_skin_list"}),
      Row<P::SkinApply>("SkinApply", {"activate_skin_list"}),
      Row<P::SkinGetList>("SkinGetList", {"activate_skin_list"}),
      Row<P::SkinGetDetail>("SkinGetDetail", {}),
      Row<P::TutorialGet>("TutorialGet", {"tutorial_list"}),
      Row<P::TutorialFirstReward>("TutorialFirstReward", {"reward", "item_list"}),
      // gateway and options
      Row<P::GatewayServerList>("GatewayServerList", {"servers"}),
      Row<P::Option::Platform::Get>("Option.Platform.Get", {"platform"}),
      Row<P::Option::Push::Get>("Option.Push.Get", {"options"}),
      Row<P::Option::Push::Update>("Option.Push.Update", {"options"}),
      Row<P::Option::System::Get>("Option.System.Get", {"options"}),
      Row<P::Option::System::Update>("Option.System.Update", {"options"}),
      // heroes
      Row<P::HeroExchangePieces>("HeroExchangePieces", {"change_item_list"}),
      Row<P::HeroGacha>("HeroGacha", {"result_item"}),
      // stores: the list and purchase members are described with both store families
      Row<P::GetPromotionInformations>("GetPromotionInformations", {"promotion"}),
      Row<P::PackageFreeboxReceive>("PackageFreeboxReceive", {"reward", "item_list"}),
      Row<P::StoreProductInfo>("StoreProductInfo", {"package"}),
      Row<P::StoreProductList>("StoreProductList", {"product_info", "discount_info"}),
      Row<P::StoreVIPProductBuy>("StoreVIPProductBuy", {"buy_list"}),
      Row<P::StoreVIPProductList>("StoreVIPProductList", {"buy_list"}),
      Row<P::CreditStoreProductList>("CreditStoreProductList", {"product_list"}),
      Row<P::PackageStoreProductList>("PackageStoreProductList", {}),
      Row<P::CreditStoreProductBuy>("CreditStoreProductBuy", {"product"}),
      Row<P::PackageStoreProductBuy>("PackageStoreProductBuy", {"product"}),
      Row<P::VIPSpecialPackageProductBuy>("VIPSpecialPackageProductBuy", {"product"}),
      // inventory
      Row<P::InventoryAccRepairShip>("InventoryAccRepairShip", {"item_info", "ships"}),
      Row<P::InventoryBoxItemUse>("InventoryBoxItemUse", {"reward", "item_list"}),
      Row<P::InventoryCombination>("InventoryCombination", {"item_info", "item_exchange_info"}),
      Row<P::InventoryNormalUse>("InventoryNormalUse", {"station_buff_list"}),
      Row<P::InventoryResetNewItem>("InventoryResetNewItem", {"is_new_list"}),
      Row<P::InventoryResourceUseMany>("InventoryResourceUseMany", {"item_info"}),
      Row<P::InventoryShipProduceItemUse>("InventoryShipProduceItemUse", {"ships"}),
      // station, modules, mines, laboratory, fleets
      Row<P::StationMove>("StationMove", {"move_location", "resources"}),
      Row<P::LaboratoryGetList>("LaboratoryGetList", {"tech_researches"}),
      Row<P::ManufactureReceive>("ManufactureReceive", {"materials"}),
      Row<P::MineGatherResource>("MineGatherResource", {"modules", "gather_info"}),
      Row<P::MinePlatformUnlock>("MinePlatformUnlock", {"mine_modules"}),
      Row<P::MineProductBoostBuff>("MineProductBoostBuff", {"modules"}),
      // the unused `reward` map follows the module calls' own description
      Row<P::ModuleComplete>("ModuleComplete", {"reward", "workbench"}),
      Row<P::ModuleUpgrade>("ModuleUpgrade", {"reward", "workbench", "item_list"}),
      Row<P::FleetInfoList>("FleetInfoList", {"fleet_info"}),
      Row<P::AssembleAttackList>("AssembleAttackList", {"world_event"}),
      // guild
      Row<P::GuildActionSupportList>("GuildActionSupportList", {"support_list"}),
      Row<P::GuildWarStatus>("GuildWarStatus",
                             {"attack_list", "assemble_wait_list", "assemble_moving_list",
                              "attack_other_guild_building_list", "occupy_other_guild_building_list",
                              "attack_other_occupation_planet_list", "occupy_other_occupation_planet_list",
                              "scout_other_occupation_planet_list", "defence_list", "enemy_assemble_wait_list",
                              "enemy_assemble_moving_list", "attack_my_guild_building_list",
                              "occupy_my_guild_building_list", "attack_occupation_planet_list",
                              "occupy_occupation_planet_list", "scout_our_occupation_planet_list",
                              "rebels_defence_list", "rebels_special_defence_list"}),
      // messaging
      Row<P::MessengerGetMessages>("MessengerGetMessages", {"message_list"}),
      Row<P::MessengerGetRooms>("MessengerGetRooms", {"recent_message"}),
      Row<P::MessengerReadRoomAll>("MessengerReadRoomAll", {"recent_message"}),
      Row<P::MessengerLeaveRoom>("MessengerLeaveRoom", {"recent_message", "badge_list"}),
      // rewards, missions, events
      Row<P::LobbyCheck>("LobbyCheck", {"event_list", "plural_event_list"}),
      Row<P::GameGuideState>("GameGuideState", {"game_guide_info"}),
      Row<P::MissionGetExtraReward>("MissionGetExtraReward", {"reward_info"}),
      Row<P::MissionGetReward>("MissionGetReward", {"main_mission", "main_extra", "reward"}),
      Row<P::MissionList>("MissionList", {"mission"}),
      Row<P::GetSevenMissionReward>("GetSevenMissionReward", {"mission", "reward"}),
      Row<P::GetSevenMissionPointReward>("GetSevenMissionPointReward", {"mission", "reward"}),
      Row<P::GetReturnSevenMissionReward>("GetReturnSevenMissionReward", {"mission", "reward"}),
      Row<P::GetReturnSevenMissionPointReward>("GetReturnSevenMissionPointReward", {"mission", "reward"}),
  };
  for (const DefaultsRow& row : rows) {
    // The sets in a failure show field names but not whose they are; the trace adds the call's
    // label for this iteration only.
    SCOPED_TRACE(row.call);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, so one run reports
    // every row that is wrong.
    EXPECT_EQ(StartingEmpty(row.info()), row.empty);
  }
}

// Adds nothing of its own: Answer and Posted come with CatalogueFixture, and the class gives the
// tests below their suite name.
class ResponseReadingTest : public ZovTest::CatalogueFixture {};

// Follows a list from the answer's text to the packet that is posted, so both the reading and the
// handler's passing on are covered. The second entry leaves CREDIT out, which must not cost the
// list an entry.
TEST_F(ResponseReadingTest, TheCreditStoreListIsReadFromTheAnswer) {
  P::CreditStoreProductList call;
  Answer(call, R"({"status":0,"product_list":[{"KEY":7,"CREDIT":300},{"KEY":8}],"time":50})");
  auto posted = Posted<Packet::CreditStoreProductList>(0, 0);
  // Stops the test here when there is no such post, since the lines below dereference the result.
  ASSERT_TRUE(posted);
  // The size is asserted before indexing, because operator[] on a vector does not check its range.
  ASSERT_EQ(posted->product_list.size(), 2u);
  EXPECT_EQ(posted->product_list[0].KEY, 7);
  EXPECT_EQ(posted->product_list[0].CREDIT, 300);
  EXPECT_EQ(posted->time, 50);
}

// An id of -1 keeps an attack without an id apart from one whose id is 0. The first answer names
// only command, so id stays at its starting value; the second sends 12, which shows that the -1 is
// not just a field that is never read.
TEST_F(ResponseReadingTest, AnAttackWithoutAnIdKeepsMinusOne) {
  P::AssembleAttackList bare(std::string("acc"));
  Answer(bare, R"({"status":0,"world_event":{"command":3}})");
  // Looks at the response itself rather than at a post, and stops before the next line would
  // dereference a null record.
  ASSERT_TRUE(bare.Receive->world_event);
  EXPECT_EQ(bare.Receive->world_event->id, -1);

  P::AssembleAttackList full(std::string("acc"));
  Answer(full, R"({"status":0,"world_event":{"id":12,"depart_authority":true,"destination":[4,5]}})");
  // A reference into the response that full holds, so it is valid only while that record lives.
  const P::WorldEvent& event = *full.Receive->world_event;
  EXPECT_EQ(event.id, 12);
  EXPECT_TRUE(event.depart_authority);
  // Vector equality checks length and order, so [5,4] would fail. The parentheses around the
  // expected vector are needed: without them the preprocessor would split the macro's arguments at
  // the comma inside the braces.
  EXPECT_EQ(event.destination, (std::vector<int32_t>{4, 5}));
}

}  // namespace
