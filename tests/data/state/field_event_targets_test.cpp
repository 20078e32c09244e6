// The field's notice targets: when each wakes its listeners, the zone-area
// merge, the calls of the teleport end and of a fleet update, the shortcut
// and search answers, the camera and the input values.
#include "data/state/base/field_targets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/common_targets.h"
#include "data/state/game_view_input_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/game_view_input.h"
#include "data/store/manager.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
namespace T = Zov::Data::Target;
using Zov::Data::MakeCallback;
using Zov::Data::Manager;

std::shared_ptr<P::MapEntity> Entity(const std::string& id) {
  auto entity = std::make_shared<P::MapEntity>();
  entity->id = id;
  entity->location = {5, 6};
  return entity;
}

// The planet key is what the merge matches on; area id and guild are the values that show whether
// an entry was replaced.
P::ZoneAreaInfo Area(const std::string& planet, int32_t area, int32_t guild) {
  P::ZoneAreaInfo info;
  info.planet_key = planet;
  info.area_id = area;
  info.guild_id = guild;
  return info;
}

// The tests send records through the real store and watch two sides: the calls the targets make on
// the seams, and the listeners that wake.
class FieldEventTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
    auto context = P::RecordContext::Current();
    context.MyAccountId = [] { return std::string("me"); };
    // This id becomes the sector of positions whose answer names only a cell, the 12 in the
    // FieldPosition checks below.
    context.MyServerId = [] { return int64_t{12}; };
    // Guild, like the command centre id further down, is read from the fixture at call time, so a
    // test can change it between updates without installing a new context.
    context.MyGuildId = [this] { return guild; };
    P::RecordContext::Install(context);
    auto& seams = Zov::Data::StateSeamsOf();
    // The lock is part of the call: these refreshes never block the player's input.
    seams.Refresh = [this](int32_t flags, bool delayedLock) {
      calls.push_back("Refresh:" + std::to_string(flags) + (delayedLock ? " (Delayed lock)" : ""));
    };
    seams.RefreshGuild = [this](int32_t flags) { calls.push_back("RefreshGuild:" + std::to_string(flags)); };
    seams.SendGetModule = [this](const std::string& id) { calls.push_back("GetModule:" + id); };
    seams.UniqueModuleId = [this](Zov::Data::EModuleType) { return commandCenter; };
  }

  // The returned reference stays valid while more counters are added: the vector may move its
  // shared pointers, but the int each one points to stays where it is. The callback shares
  // ownership of its counter.
  template <class TTarget>
  int& Count() {
    auto counter = std::make_shared<int>(0);
    counters.push_back(counter);
    auto callback = MakeCallback<TTarget>([counter](const std::shared_ptr<TTarget>&) { ++*counter; });
    callbacks.push_back(callback);
    Manager::AddOnChangeTargetDataCallback<TTarget>(callback);
    return *counter;
  }

  int32_t guild = 0;
  std::string commandCenter;
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<int>> counters;
  // Callbacks of different target types fit in one list because it holds them as shared_ptr<const
  // void>, which still releases each with its own type.
  std::vector<std::shared_ptr<const void>> callbacks;
};

TEST_F(FieldEventTargetsTest, EntityNoticesWakeTheirListenersOnlyWhenTheyHoldAnEntity) {
  int& added = Count<T::OnAddFieldEntities>();
  int& removed = Count<T::OnRemoveFieldEntities>();
  int& moving = Count<T::OnTeleportStart>();
  auto add = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  add->seq_id = 7;
  Manager::UpdateSourceData({add, std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>(),
                             std::make_shared<S::STATION_ENTITY_MOVE_START_NOTIFY>()});
  // The references are summed: any of the three listeners waking on an empty notice would make
  // this more than 0.
  EXPECT_EQ(added + removed + moving, 0);
  auto kept = Manager::GetTargetData<T::OnAddFieldEntities>();
  EXPECT_EQ(kept->SeqId, 7);  // kept all the same
  EXPECT_EQ(kept->Last<S::MAP_ENTITIES_ADD_NOTIFY>(), add);

  auto full = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  full->entities = {Entity("e")};
  auto gone = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
  gone->entities = {Entity("e")};
  auto start = std::make_shared<S::STATION_ENTITY_MOVE_START_NOTIFY>();
  start->entities = {Entity("s")};
  // One update carries all three records, and each wakes only the listener of its own target.
  Manager::UpdateSourceData({full, gone, start});
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(moving, 1);
  // The pointer fetched earlier shows the new values, so the target is updated in place. The
  // second notice has seq 0, which overwrites the 7.
  EXPECT_EQ(kept->SeqId, 0);
  EXPECT_EQ(kept->Entities.size(), 1u);
}

TEST_F(FieldEventTargetsTest, TheSameSectorOrLookAtPointFiresNothing) {
  int& sectors = Count<T::OnViewSectorChanged>();
  int& looks = Count<T::OnFieldCameraLookAtUpdate>();
  for (int sector : {0, 0, 3}) {
    auto record = std::make_shared<Zov::Data::Source::ViewSectorChanged>();
    record->SectorId = sector;
    Manager::UpdateSourceData({record});
  }
  EXPECT_EQ(sectors, 2);  // the first record always counts (-1 at creation)
  EXPECT_EQ(Manager::Field::ViewSector()->SectorId, 3);

  // The zero point equals the initial value and does not fire. The last point differs from the one
  // before only by about a millionth, which is treated as the same place, so a camera jittering
  // that little wakes nobody.
  for (Engine::Vector3 point : {Engine::Vector3{0, 0, 0}, Engine::Vector3{1, 2, 3}, Engine::Vector3{1, 2, 3.000001f}}) {
    auto record = std::make_shared<Zov::Data::Source::FieldCameraLookAtUpdate>();
    record->LookAt = point;
    Manager::UpdateSourceData({record});
  }
  EXPECT_EQ(looks, 1);
  EXPECT_EQ(Manager::Field::CameraLookAt()->LookAt, (Engine::Vector3{1, 2, 3}));
}

TEST_F(FieldEventTargetsTest, AnAreaNoticeForANewSectorGetsThePlaceholderThenMergesByPlanetKey) {
  auto first = std::make_shared<S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>();
  first->server_id = 4;
  first->occupation_planet_area_info = {Area("p1", 1, 10)};
  Manager::UpdateSourceData({first});
  auto stored = Manager::Field::GetZoneAreaInfos(4);
  // The notice carried one area, yet two are stored: the planet's entry first, then the
  // placeholder with area id 999.
  ASSERT_EQ(stored->size(), 2u);
  EXPECT_EQ((*stored)[1].area_id, 999);

  auto second = std::make_shared<S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>();
  second->server_id = 4;
  // The same planet under another area id is still the same entry.
  second->occupation_planet_area_info = {Area("p1", 5, 20), Area("p2", 2, 30)};
  Manager::UpdateSourceData({second});
  // "p1" is overwritten where it stands, guild 10 becoming 20, and "p2" is appended behind the
  // placeholder, so existing positions do not shift.
  ASSERT_EQ(stored->size(), 3u);
  EXPECT_EQ((*stored)[0].guild_id, 20);
  EXPECT_EQ((*stored)[1].area_id, 999);
  EXPECT_EQ((*stored)[2].planet_key, "p2");

  // The notice target keeps the last notice as a zone record.
  auto info = Manager::GetTargetData<T::OnUpdateZoneAreaInfo>()->Info;
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->SectorId, 4);
  // Only the two areas of the last notice are here, while the merged store holds three.
  EXPECT_EQ(info->Infos.size(), 2u);

  // The placeholder is the entry of the empty planet key: a notice of it replaces it in place.
  auto third = std::make_shared<S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>();
  third->server_id = 4;
  third->occupation_planet_area_info = {Area("", 7, 40)};
  Manager::UpdateSourceData({third});
  ASSERT_EQ(stored->size(), 3u);
  EXPECT_EQ((*stored)[1].area_id, 7);
  EXPECT_EQ((*stored)[1].guild_id, 40);
}

TEST_F(FieldEventTargetsTest, ThePlayersStationArrivingRefreshesWhatItsPlaceChanges) {
  // The arrival of somebody else's station must cause no refresh at all.
  auto others = std::make_shared<S::STATION_ENTITY_MOVE_END_NOTIFY>();
  others->entities = {Entity("someone")};
  Manager::UpdateSourceData({others});
  EXPECT_TRUE(calls.empty());

  struct Case {
    int32_t guild;
    std::string commandCenter;
    std::vector<std::string> calls;
  };
  // The guild refresh needs a guild id other than 0 and the module request needs a command centre
  // id; the last refresh comes in every case. The calls are compared in order, and the missing
  // "(Delayed lock)" shows that the lock argument was false.
  const Case cases[] = {
      {9, "cc1", {"RefreshGuild:4096", "GetModule:cc1", "Refresh:16384"}},
      {0, "cc1", {"GetModule:cc1", "Refresh:16384"}},
      {0, "", {"Refresh:16384"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    guild = c.guild;
    commandCenter = c.commandCenter;
    auto mine = std::make_shared<S::STATION_ENTITY_MOVE_END_NOTIFY>();
    // The player's station is second on purpose: looking only at the first entity would miss it.
    mine->entities = {Entity("someone"), Entity("me")};
    Manager::UpdateSourceData({mine});
    EXPECT_EQ(calls, c.calls) << c.guild << c.commandCenter;
  }
}

TEST_F(FieldEventTargetsTest, AFleetUpdateRefreshesAndPostsTheFleetWithItsCaptains) {
  auto fleet = std::make_shared<P::FleetInfo>();
  fleet->fleet_id = "f1";
  fleet->event_command = 101;
  auto notice = std::make_shared<S::FLEET_INFO_UPDATE_NOTIFY>();
  notice->fleet_info = fleet;
  bool fleetHeldFirst = false;
  auto check = MakeCallback<T::OnFleetInfoUpdate>([&](const std::shared_ptr<T::OnFleetInfoUpdate>&) {
    // Read inside the listener, because the question is what the list holds at that moment; after
    // the update both orders would look alike.
    fleetHeldFirst = Manager::Common::FleetInfoList()->fleet_list.size() == 1;
  });
  Manager::AddOnChangeTargetDataCallback<T::OnFleetInfoUpdate>(check);
  std::vector<std::string> posted;
  // The keys of posted records are noted, then the records go on to the store. Without that
  // forwarding the fleet would not be in the list when the listener looks.
  Zov::Data::StateSeamsOf().UpdateSourceData = [&](const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    for (const auto& record : records) posted.push_back(record->DataKeys().at(0));
    Manager::UpdateSourceData(records);
  };
  Manager::UpdateSourceData({notice});
  EXPECT_EQ(calls, (std::vector<std::string>{"Refresh:248"}));
  EXPECT_EQ(posted, (std::vector<std::string>{"Zov.Data.Source.Packet.FleetInfo"}));
  EXPECT_TRUE(fleetHeldFirst);  // the nested update ran before the notice's listeners
  EXPECT_EQ(Manager::GetTargetData<T::OnFleetInfoUpdate>()->Fleet, fleet);

  posted.clear();
  // The notice points to this same fleet, so sending it again now includes the captain: two
  // records are posted where a fleet without one gave a single record.
  fleet->captain = std::make_shared<P::hero>();
  Manager::UpdateSourceData({notice});
  EXPECT_EQ(posted.size(), 2u);
}

TEST_F(FieldEventTargetsTest, ShortcutAndSearchAnswersAddTheirEntityAndPlaceTheCellInTheOwnSector) {
  auto answer = std::make_shared<S::RESPONSE_SHORT_CUT_LOCATION>();
  answer->entity = Entity("target");
  answer->location = {30, 40};
  Manager::UpdateSourceData({answer});
  auto shortcut = Manager::Field::Shortcut();
  ASSERT_TRUE(shortcut->Location.has_value());
  // The answer gives only x and y; the sector is the player's own server id, 12.
  EXPECT_EQ(*shortcut->Location, Zov::FieldPosition(12, 30, 40));
  EXPECT_EQ(Manager::Field::Entities()->Entities().count("target"), 1u);
  EXPECT_TRUE(shortcut->IsOn());
  auto without = std::make_shared<S::RESPONSE_SHORT_CUT_LOCATION>();
  // One number does not make a cell, so the shortcut is switched off and the earlier position is
  // not kept.
  without->location = {30};
  Manager::UpdateSourceData({without});
  EXPECT_FALSE(shortcut->IsOn());
  // A full answer switches it on again first, so the check after Clear tests Clear and not the
  // state left by the short answer.
  answer->location = {1, 2};
  Manager::UpdateSourceData({answer});
  shortcut->Clear();
  EXPECT_FALSE(shortcut->IsOn());

  auto found = std::make_shared<S::RESPONSE_MAP_ENTITY_SEARCH>();
  found->location = {7, 8};
  Manager::UpdateSourceData({found});
  auto search = Manager::GetTargetData<T::OnSearchInField>();
  // An entity without a location. Unlike the shortcut, the search target keeps its last position,
  // and the entity is still added to the field.
  auto lost = std::make_shared<S::RESPONSE_MAP_ENTITY_SEARCH>();
  lost->entity = Entity("seen");
  Manager::UpdateSourceData({lost});
  ASSERT_TRUE(search->Location.has_value());
  EXPECT_EQ(*search->Location, Zov::FieldPosition(12, 7, 8));  // kept
  EXPECT_EQ(Manager::Field::Entities()->Entities().count("seen"), 1u);
}

TEST_F(FieldEventTargetsTest, SmallNoticesKeepTheValuesOfTheirLastRecord) {
  auto attack = std::make_shared<S::ATTACK_COUNCIL_TURRET_NOTIFY>();
  attack->council_turret = Entity("turret");
  attack->center_council = Entity("center");
  // The target shows this value under the name damage.
  attack->kill_count = 17;
  auto paid = std::make_shared<Zov::Data::Source::PaidWorkbenchActivated>();
  // More than 32 bits can hold, so a narrowing on the way to the target would change the number.
  paid->AddedSeconds = 5'000'000'000;
  auto drag = std::make_shared<Zov::Data::Source::GameViewInput::Drag>();
  drag->Delta = {1, 2};
  drag->TouchPosition = {3, 4};
  Manager::UpdateSourceData({attack, paid, drag});
  auto turret = Manager::GetTargetData<T::OnCouncilTurretAttack>();
  EXPECT_EQ(turret->CouncilTurretId, "turret");
  EXPECT_EQ(turret->CenterCouncilId, "center");
  EXPECT_EQ(turret->damage, 17);
  EXPECT_EQ(Manager::GetTargetData<T::OnPaidWorkbenchActivated>()->AddedSeconds, 5'000'000'000);
  auto dragTarget = Manager::GetTargetData<T::GameViewInput::OnDragInput>();
  EXPECT_EQ(dragTarget->Delta, (Engine::Vector2{1, 2}));
  EXPECT_EQ(dragTarget->TouchPosition, (Engine::Vector2{3, 4}));
  // The input event is the same object as the posted record, not a copy of it.
  EXPECT_EQ(Manager::GameViewInput::CurrentInputEvent()->CurrentDrag(), drag);
}

}  // namespace
