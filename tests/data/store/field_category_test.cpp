// The Field category: its derived lists and the order in which a shared
// record type updates and notifies its containers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/state/base/field_targets.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/categories/field.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::MakeCallback;
using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
namespace T = Zov::Data::Target;

// Starts each test from a reset manager and records in `order` which targets notified. No account
// is posted here, so the tests name sector ids in the records themselves.
class FieldCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
  }

  // Records which target told its listeners, in order.
  template <class TTarget>
  void Follow(const std::string& name) {
    auto callback = MakeCallback<TTarget>([this, name](const std::shared_ptr<TTarget>&) { order.push_back(name); });
    callbacks.push_back(callback);
    Manager::AddOnChangeTargetDataCallback<TTarget>(callback);
  }

  std::vector<std::string> order;
  // Type-erased storage that keeps callbacks for different target classes alive until the fixture
  // ends.
  std::vector<std::shared_ptr<const void>> callbacks;
};

// The tests reuse a planet and area with another guild to tell an updated entry from an added one.
P::ZoneAreaInfo Area(const std::string& planet, int32_t area, int32_t guild) {
  P::ZoneAreaInfo info;
  info.planet_key = planet;
  info.area_id = area;
  info.guild_id = guild;
  return info;
}

TEST_F(FieldCategoryTest, ServerListIsTheHeldRecordsListOrAFreshEmptyOne) {
  auto first = Manager::Field::ServerInfos();
  auto second = Manager::Field::ServerInfos();
  EXPECT_TRUE(first->empty());
  // Both lists are still held, so different addresses mean that each call made its own. Writing to
  // such an empty list therefore does not affect what the next caller gets.
  EXPECT_NE(first.get(), second.get());

  P::ServerInfo server;
  server.server_id = 7;
  auto record = std::make_shared<P::ServerInfos>(std::vector<P::ServerInfo>{server});
  Manager::UpdateSourceData({record});
  auto held = Manager::Field::ServerInfos();
  // Since the pointer leads into the record, a change made through either one is seen by the
  // other.
  EXPECT_EQ(held.get(), &record->Datas);  // the list itself, not a copy
  ASSERT_EQ(held->size(), 1u);
  EXPECT_EQ(held->front().server_id, 7);
}

TEST_F(FieldCategoryTest, ZoneAreasAreStoredPerSectorAndReplacedByTheNextRecord) {
  auto never = Manager::Field::GetZoneAreaInfos(3);
  EXPECT_TRUE(never->empty());
  // An unknown sector gets a new empty list on each call and nothing is stored for it. Once a
  // record has arrived, repeated calls return one shared list, as checked below.
  EXPECT_NE(never.get(), Manager::Field::GetZoneAreaInfos(3).get());

  auto record = std::make_shared<P::ZoneAreaInfosBySectorId>();
  record->SectorId = 3;
  record->Infos = {Area("p1", 1, 10)};
  Manager::UpdateSourceData({record});
  auto stored = Manager::Field::GetZoneAreaInfos(3);
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_EQ(stored.get(), Manager::Field::GetZoneAreaInfos(3).get());
  EXPECT_TRUE(Manager::Field::GetZoneAreaInfos(4)->empty());

  // An area update changes the stored list in place.
  auto update = std::make_shared<S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>();
  update->server_id = 3;
  // The first entry matches the stored p1 area 1, whose guild goes from 10 to 20. The second has
  // no match and is appended, so the list grows from one to two.
  update->occupation_planet_area_info = {Area("p1", 1, 20), Area("p2", 2, 30)};
  Manager::UpdateSourceData({update});
  EXPECT_EQ(Manager::Field::GetZoneAreaInfos(3).get(), stored.get());
  ASSERT_EQ(stored->size(), 2u);
  EXPECT_EQ((*stored)[0].guild_id, 20);
  EXPECT_EQ((*stored)[1].planet_key, "p2");

  // Even a record with no areas replaces the list. `stored` keeps the old list alive, so the new
  // one cannot have the same address.
  auto replacing = std::make_shared<P::ZoneAreaInfosBySectorId>();
  replacing->SectorId = 3;
  Manager::UpdateSourceData({replacing});
  EXPECT_NE(Manager::Field::GetZoneAreaInfos(3).get(), stored.get());
}

TEST_F(FieldCategoryTest, SharedRecordsNotifyInCreationOrderAfterEveryTargetIsUpdated) {
  Follow<T::FieldEntities>("FieldEntities");
  Follow<T::OnAddFieldEntities>("OnAddFieldEntities");
  Follow<T::OnRemoveFieldEntities>("OnRemoveFieldEntities");
  Follow<T::OnUpdateZoneAreaInfo>("OnUpdateZoneAreaInfo");
  Follow<T::OnZoneAreaInfo>("OnZoneAreaInfo");
  Follow<T::OnZoneAreaInfos>("OnZoneAreaInfos");

  auto add = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  auto entity = std::make_shared<P::MapEntity>();
  entity->id = "e1";
  add->entities = {entity};
  bool storedSeen = false;
  // OnAddFieldEntities is told before FieldEntities, yet its listener must already find "e1" in
  // the stored entities. That works only if all targets are updated before the first notification
  // goes out.
  auto check = MakeCallback<T::OnAddFieldEntities>([&](const std::shared_ptr<T::OnAddFieldEntities>&) {
    storedSeen = Manager::Field::Entities()->Entities().count("e1") == 1;
  });
  Manager::AddOnChangeTargetDataCallback<T::OnAddFieldEntities>(check);
  Manager::UpdateSourceData({add});
  EXPECT_EQ(order, (std::vector<std::string>{"OnAddFieldEntities", "FieldEntities"}));
  EXPECT_TRUE(storedSeen);  // the signal's listener already sees the stored target updated

  order.clear();
  auto remove = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
  remove->entities = {entity};
  Manager::UpdateSourceData({remove});
  EXPECT_EQ(order, (std::vector<std::string>{"OnRemoveFieldEntities", "FieldEntities"}));

  order.clear();
  // The sector targets were followed in the reverse of the order expected here, so subscription
  // order does not decide who is told first.
  Manager::UpdateSourceData({std::make_shared<P::ZoneAreaInfosBySectorId>()});
  EXPECT_EQ(order, (std::vector<std::string>{"OnZoneAreaInfos", "OnZoneAreaInfo"}));

  order.clear();
  Manager::UpdateSourceData({std::make_shared<S::OCCUPATION_PLANET_AREA_UPDATE_NOTIFY>()});
  EXPECT_EQ(order, (std::vector<std::string>{"OnZoneAreaInfos", "OnUpdateZoneAreaInfo"}));
}

TEST_F(FieldCategoryTest, SettingAPropertyToItsValueNotifiesOnceAndResetGivesFreshTargets) {
  Follow<T::OnViewSectorChanged>("ViewSector");
  auto current = Manager::Field::ViewSector();
  ASSERT_NE(current, nullptr);
  // Setting the pointer that is already held still notifies; the setter does not compare old and
  // new.
  Manager::Field::SetViewSector(current);
  EXPECT_EQ(order, (std::vector<std::string>{"ViewSector"}));

  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GuildFlagRedDotSource>(true)});
  EXPECT_TRUE(Manager::Field::GuildFlagRedDot()->RedDot);
  Manager::Reset();
  EXPECT_FALSE(Manager::Field::GuildFlagRedDot()->RedDot);
  EXPECT_NE(Manager::Field::ViewSector(), current);
  Manager::Field::SetViewSector(Manager::Field::ViewSector());
  // The count stays at the one notification from before the reset, although the setter has just
  // run again on the new container.
  EXPECT_EQ(order.size(), 1u);  // the old subscription is gone with its container
}

}  // namespace
