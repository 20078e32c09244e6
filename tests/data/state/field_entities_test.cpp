// The map entities (pushes, area answers, guild fortress areas), the field
// settings, bookmarks and guild flags.
#include "data/state/base/field_entities.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/field_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
namespace T = Zov::Data::Target;
using Zov::Data::Manager;

// An entity whose change rule and change hook the test controls.
struct ProbeEntity : P::MapEntity {
  // The answer is taken from the entity already held, so a test sets this on the old entity before
  // adding its replacement; setting it on the arriving one has no influence on that swap.
  bool needChange = false;
  // Points at a counter owned by the test, which has to outlive the entity. Left null, the hook
  // runs without counting.
  int* changes = nullptr;
  bool IsNeedChangeWith(const P::MapEntity*) const override { return needChange; }
  void OnChange() override {
    if (changes) ++*changes;
  }
};

// Every call builds a new object, so two probes may share an id and still differ as pointers. The
// replacement tests rely on that to tell which of them the field holds.
std::shared_ptr<ProbeEntity> Probe(const std::string& id, int x = 10, int y = 10) {
  auto entity = std::make_shared<ProbeEntity>();
  entity->id = id;
  entity->location = {x, y};
  return entity;
}

// A seq of 0 stands for a push the server sent unasked; another number stands for the answer to a
// request, whose entities the field does not add from here.
std::shared_ptr<S::MAP_ENTITIES_ADD_NOTIFY> AddNotice(int64_t seq, std::vector<std::shared_ptr<P::MapEntity>> list) {
  auto notice = std::make_shared<S::MAP_ENTITIES_ADD_NOTIFY>();
  notice->seq_id = seq;
  notice->entities = std::move(list);
  return notice;
}

// Only the fields the territory area is built from are filled. The fixed arrange_time of 77 comes
// back as the sort value in the recorded area calls, and the owner's guild as their last number.
// Kind 1 gets an area; the test passes 2 to show a building that gets none.
std::shared_ptr<P::guild_building_MapEntity> Fortress(const std::string& id, int guild, bool complete, int kind = 1) {
  auto building = std::make_shared<P::guild_building_MapEntity>();
  building->id = id;
  building->location = {3, 3};
  building->owner = std::make_shared<P::Person>();
  building->owner->guild_id = guild;
  building->complete_construct = complete;
  building->arrange_time = 77;
  building->guild_building_info = std::make_shared<P::GuildBuildingEntityInfo>();
  building->guild_building_info->kind = kind;
  return building;
}

// The four world seams are swapped for recorders, so the tests can check which calls the field
// makes and in what order, without a real world behind them.
class FieldEntitiesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto& world = T::FieldWorld();
    world.CullAdd = [this](const T::FieldWorldSeams::EntityPtr& e) { calls.push_back("cull+" + e->id); };
    world.CullRemove = [this](const T::FieldWorldSeams::EntityPtr& e) { calls.push_back("cull-" + e->id); };
    // An entry reads id, sort, type, size, owner. "area+mine:77:0:5:42" is fortress "mine",
    // arranged at 77, area type 0, 5 cells from the table, guild 42.
    world.AreaAdd = [this](const T::FieldWorldSeams::EntityPtr& e, int64_t sort, T::GuildAreaType type, int32_t size,
                           int32_t owner) {
      calls.push_back("area+" + e->id + ":" + std::to_string(sort) + ":" + std::to_string(static_cast<int>(type)) +
                      ":" + std::to_string(size) + ":" + std::to_string(owner));
    };
    world.AreaRemove = [this](const T::FieldWorldSeams::EntityPtr& e) { calls.push_back("area-" + e->id); };
  }
  // All four recorders write to this one list, so the order between an area call and a cull call
  // is checked too, not just the order within each kind.
  std::vector<std::string> calls;
};

TEST_F(FieldEntitiesTest, OnlyUnsolicitedPushesAddTheirEntities) {
  T::FieldEntities field;
  // The true here only says that the notice carried entities: with seq 7 nothing is added, and the
  // next line finds the field still empty. The empty push further down gives false.
  EXPECT_TRUE(field.UpdateBy(AddNotice(7, {Probe("a")})));
  EXPECT_TRUE(field.Entities().empty());
  EXPECT_TRUE(field.UpdateBy(AddNotice(0, {Probe("a"), Probe("b")})));
  EXPECT_EQ(field.Entities().size(), 2u);
  EXPECT_FALSE(field.UpdateBy(AddNotice(0, {})));
  // The first "cull+a" comes from the push with seq 0. Had the answer with seq 7 been added as
  // well, "cull+a" would stand here twice.
  EXPECT_EQ(calls, (std::vector<std::string>{"cull+a", "cull+b"}));

  auto remove = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
  // Removal goes by id: these probes are new objects, never the held ones. An unknown id alone
  // gives false, while one held id among unknown ones is enough for true.
  remove->entities = {Probe("zzz")};
  EXPECT_FALSE(field.UpdateBy(remove));
  remove->entities = {Probe("zzz"), Probe("a")};
  EXPECT_TRUE(field.UpdateBy(remove));
  EXPECT_EQ(field.Entities().count("a"), 0u);
  EXPECT_EQ(calls.back(), "cull-a");
}

TEST_F(FieldEntitiesTest, AHeldIdIsReplacedAndChangedOnlyWhenTheOldEntitySaysSo) {
  T::FieldEntities field;
  int oldChanges = 0;
  int newChanges = 0;
  auto first = Probe("a");
  first->changes = &oldChanges;
  field.AddEntity(first);
  auto second = Probe("a");
  second->changes = &newChanges;
  field.AddEntity(second);
  // The new object takes the place even though the old one reports no change; the rule decides
  // only whether the change hook runs, not whether the swap happens.
  EXPECT_EQ(field.Entities().at("a"), second);
  EXPECT_EQ(newChanges, 0);

  // The second probe is the held one by now, so its answer governs the arrival of the third.
  second->needChange = true;
  auto third = Probe("a");
  int thirdChanges = 0;
  third->changes = &thirdChanges;
  field.AddEntity(third);
  EXPECT_EQ(field.Entities().at("a"), third);
  // The hook runs on the entity that arrives. The two counters checked next stay at 0, so neither
  // the replaced entity nor the one before it is told.
  EXPECT_EQ(thirdChanges, 1);
  EXPECT_EQ(newChanges, 0);
  EXPECT_EQ(oldChanges, 0);
}

TEST_F(FieldEntitiesTest, GuildFortressesKeepTheirTerritoryAreas) {
  // The area size comes from this setting, so the table has to be loaded before the first fortress
  // is added; it is the 5 in every area entry below.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"GUILD_STATION_TERRITORY_CELL","VALUE":"5","TYPE":"int"}])", false));
  // The current context is copied, one answer is changed and the whole is installed again, so its
  // other functions stay as they were.
  auto context = P::RecordContext::Current();
  context.MyGuildId = [] { return 42; };
  P::RecordContext::Install(context);

  T::FieldEntities field;
  field.AddEntity(Fortress("mine", 42, true));
  field.AddEntity(Fortress("other", 8, true));
  field.AddEntity(Fortress("mine2", 42, false));
  field.AddEntity(Fortress("other2", 8, false));
  // Kind 2 leaves only a cull call, although guild and completion match the first fortress.
  field.AddEntity(Fortress("bank", 42, true, 2));
  // The third number is the area type: 0 for an own finished fortress, 1 for a finished one of
  // another guild, 2 for an own unfinished one, 3 for another guild's unfinished one. The area is
  // reported before the entity goes to culling.
  EXPECT_EQ(calls, (std::vector<std::string>{"area+mine:77:0:5:42", "cull+mine", "area+other:77:1:5:8", "cull+other",
                                             "area+mine2:77:2:5:42", "cull+mine2", "area+other2:77:3:5:8",
                                             "cull+other2", "cull+bank"}));
  calls.clear();
  // The area goes also for a fortress that is not held.
  field.RemoveEntity(Fortress("never", 8, true));
  // Again a new object with the held id. Its area goes first, then the entity leaves culling;
  // "never" has no cull entry because it was not in the field.
  field.RemoveEntity(Fortress("mine", 42, true));
  EXPECT_EQ(calls, (std::vector<std::string>{"area-never", "area-mine", "cull-mine"}));
}

TEST_F(FieldEntitiesTest, AnAreaAnswerRemovesWhatItLacksExceptClientMadeEntities) {
  // The manager's store is shared by all tests in the process, so entities left by an earlier one
  // must go first.
  Manager::Reset();
  // What reaches the store, also a notice that wakes no listener.
  std::vector<std::shared_ptr<S::MAP_ENTITIES_REMOVE_NOTIFY>> posted;
  // The wrapper notes remove notices and then hands the records on to the store. Without the
  // second step the posted notice would end here and the listener behind "heard" would not be
  // woken.
  Zov::Data::StateSeamsOf().UpdateSourceData = [&](const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    for (const auto& record : records) {
      if (auto notice = std::dynamic_pointer_cast<S::MAP_ENTITIES_REMOVE_NOTIFY>(record)) posted.push_back(notice);
    }
    Manager::UpdateSourceData(records);
  };
  int heard = 0;
  auto follow = Zov::Data::MakeCallback<T::OnRemoveFieldEntities>(
      [&](const std::shared_ptr<T::OnRemoveFieldEntities>&) { ++heard; });
  Manager::AddOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(follow);

  // The field is the manager's own target rather than a local one, because the posted notice comes
  // back through the store and has to reach this same object.
  auto field = Manager::Field::Entities();
  auto inside = Probe("inside", 10, 10);
  auto kept = Probe("kept", 10, 10);
  auto outside = Probe("outside", 500, 500);
  Zov::Data::Source::GuildFlag flag;
  flag.x_pos = 10;
  flag.y_pos = 10;
  // This entity is made from a flag record on the client, so its absence from an area answer must
  // not be read as its disappearance.
  auto flagEntity = std::make_shared<P::guildflag_MapEntity>(flag);
  flagEntity->id = "flag";
  flagEntity->location = {10, 10};
  for (const auto& e : std::vector<std::shared_ptr<P::MapEntity>>{inside, kept, outside, flagEntity}) field->AddEntity(e);
  // The area is worked out from the cell the probe really occupies, so the test does not repeat
  // the conversion from location to galaxy cell.
  const auto cell = inside->FieldPosition().LocationInGalaxy;
  const Engine::Rect area(static_cast<float>(cell.x), static_cast<float>(cell.y), 1, 1);
  // Guards for the setup: the flag must lie inside the area, or its survival would prove nothing
  // about the exception, and "outside" must lie beyond it.
  ASSERT_TRUE(flagEntity->IsContained(area));
  ASSERT_FALSE(outside->IsContained(area));

  // Same id and place as "kept" but another object, so the check by pointer below shows that the
  // answer's copy has replaced the held one.
  auto renewed = Probe("kept", 10, 10);
  field->RefreshArea(area, {renewed});
  // What the answer lacks is collected into a single notice. Of the three entities in the area
  // only "inside" is in it: "kept" was answered and the flag is exempt.
  ASSERT_EQ(posted.size(), 1u);
  ASSERT_EQ(posted[0]->entities.size(), 1u);
  EXPECT_EQ(posted[0]->entities[0]->id, "inside");
  EXPECT_EQ(field->Entities().count("inside"), 0u);
  EXPECT_EQ(field->Entities().at("kept"), renewed);
  EXPECT_EQ(field->Entities().count("outside"), 1u);
  EXPECT_EQ(field->Entities().count("flag"), 1u);

  EXPECT_EQ(heard, 1);

  // An answer that matches everything still posts its (empty) remove notice,
  // which wakes no listener.
  field->RefreshArea(area, {renewed});
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_TRUE(posted[1]->entities.empty());
  EXPECT_EQ(heard, 1);
}

TEST_F(FieldEntitiesTest, TheSpeedDownAreaCentresOnCell601) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"FIELD_MOVE_SPEED_DOWN_RANGE","VALUE":"10","TYPE":"int"}])", false));
  // With a range of 10 the corner is 601 - 10 = 591 and each side 2 x 10 + 1 = 21 cells, the
  // centre cell included.
  EXPECT_EQ(T::FieldEntities::FieldMoveSpeedDownArea(), Engine::Rect(591, 591, 21, 21));
  // Read once: a later table change is not seen.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"FIELD_MOVE_SPEED_DOWN_RANGE","VALUE":"3","TYPE":"int"}])", false));
  EXPECT_EQ(T::FieldEntities::FieldMoveSpeedDownCellCount(), 10);
  // This setting is in neither loaded table, and a missing value reads as 0.
  EXPECT_EQ(T::FieldEntities::FieldPlanetProhibitRange(), 0);
}

TEST_F(FieldEntitiesTest, WithoutTheSettingTheSpeedDownAreaIsOneCell) {
  // A missing range counts as 0, which gives corner 601 and side 2 x 0 + 1 = 1. The range kept by
  // the test above must not carry over, or this area would be larger.
  EXPECT_EQ(T::FieldEntities::FieldMoveSpeedDownArea(), Engine::Rect(601, 601, 1, 1));
}

// The server is replaced by two stored continuations. A test calls readDone or saveDone itself,
// and so decides when an answer arrives and what it says.
class BookmarksTest : public FieldEntitiesTest {
 protected:
  void SetUp() override {
    FieldEntitiesTest::SetUp();
    auto& seams = Zov::Data::StateSeamsOf();
    seams.GetFavoriteCoordinate = [this](Zov::Data::StateSeams::OnText done) {
      ++reads;
      readDone = std::move(done);
    };
    // Each save overwrites saveDone, so only the latest save can be answered; the texts of all
    // saves stay in "saved".
    seams.SetFavoriteCoordinate = [this](const std::string& text, Zov::Data::StateSeams::OnText done) {
      saved.push_back(text);
      saveDone = std::move(done);
    };
  }
  static std::shared_ptr<Zov::Data::Source::AddBookmark> AddMark(int type, const std::string& name, int x, int y) {
    auto record = std::make_shared<Zov::Data::Source::AddBookmark>();
    record->Bookmark = {type, name, x, y};
    return record;
  }
  int reads = 0;
  Zov::Data::StateSeams::OnText readDone;
  Zov::Data::StateSeams::OnText saveDone;
  std::vector<std::string> saved;
};

TEST_F(BookmarksTest, TheFirstAccessAsksTheServerAndItsAnswerFillsTheList) {
  auto marks = std::make_shared<T::Bookmarks>();
  // The first access returns at once with an empty list and sends the read. The second access,
  // made while the answer is outstanding, must not send another.
  EXPECT_TRUE(marks->List().empty());
  marks->List();
  EXPECT_EQ(reads, 1);
  ASSERT_TRUE(readDone);
  readDone(R"([{"type":1,"name":"home","posX":5,"posY":6},{"type":2,"name":"mine","posX":7,"posY":8}])");
  ASSERT_EQ(marks->List().size(), 2u);
  EXPECT_EQ(marks->List()[1].name, "mine");
  EXPECT_EQ(marks->List()[1].posY, 8);
  // Text that does not parse leaves the list empty.
  marks->RefreshBookmark("{not json");
  EXPECT_TRUE(marks->List().empty());
  // Valid JSON of the wrong shape, an object where an array is expected, also ends in an empty
  // list.
  marks->RefreshBookmark(R"({"type":1})");
  EXPECT_TRUE(marks->List().empty());
}

TEST_F(BookmarksTest, NumbersPastThirtyTwoBitsAreHeldAtTheEndsOfTheRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* posX;
    int32_t expected;
  };
  // Fractions are cut toward zero, so -3.5 gives -3. 4294967301 is 2^32 + 5: plain truncation to
  // 32 bits would turn it into 5, a believable but wrong cell, where the end of the range is
  // expected.
  for (const Case& c : {Case{"12.75", 12}, Case{"-3.5", -3}, Case{"1.5e20", kMax}, Case{"-1.5e20", kMin},
                        Case{"4294967301", kMax}, Case{"-4294967301", kMin}, Case{"2147483647", kMax}}) {
    auto marks = std::make_shared<T::Bookmarks>();
    // The number is spliced in as text so that the parser meets it exactly as written, not after a
    // C++ conversion.
    marks->RefreshBookmark(std::string(R"([{"type":1,"name":"far","posX":)") + c.posX + R"(,"posY":2}])");
    ASSERT_EQ(marks->List().size(), 1u) << c.posX;
    EXPECT_EQ(marks->List()[0].posX, c.expected) << c.posX;
    EXPECT_EQ(marks->List()[0].posY, 2) << c.posX;
  }
}

TEST_F(BookmarksTest, TheSameCellRenamesAndEveryChangeIsSaved) {
  auto marks = std::make_shared<T::Bookmarks>();
  // Filling the list first counts as the read, so the changes below are saved at once and no
  // request goes out, as the check of "reads" confirms.
  marks->RefreshBookmark(R"([{"type":1,"name":"old","posX":0,"posY":33}])");
  // Cell (0, 33) is already held, so the mark takes the new name and type in place and the list
  // keeps its single entry.
  EXPECT_TRUE(marks->UpdateBy(AddMark(3, "new \"one\"", 0, 33)));
  ASSERT_EQ(marks->List().size(), 1u);
  EXPECT_EQ(marks->List()[0].name, "new \"one\"");
  EXPECT_EQ(marks->List()[0].type, 3);
  ASSERT_EQ(saved.size(), 1u);
  // The saved text is compared whole: field order, absence of spaces and the escaped quotes in the
  // name are all part of the expectation.
  EXPECT_EQ(saved[0], R"([{"type":3,"name":"new \"one\"","posX":0,"posY":33}])");
  EXPECT_EQ(reads, 0);

  // (1, 0) is another cell, although 1 x 33 XOR 0 equals 0 x 33 XOR 33.
  EXPECT_TRUE(marks->UpdateBy(AddMark(2, "other", 1, 0)));
  ASSERT_EQ(marks->List().size(), 2u);
  EXPECT_EQ(marks->List()[0].name, "new \"one\"");
  EXPECT_EQ(marks->List()[1].posX, 1);
  ASSERT_EQ(saved.size(), 2u);

  auto gone = std::make_shared<Zov::Data::Source::DeleteBookmark>();
  // Deletion looks only at the cell, which is why type and name can be left blank. (33, 0) is the
  // held cell (0, 33) with its coordinates swapped, and must not match it.
  gone->Bookmark = {0, "", 33, 0};
  EXPECT_TRUE(marks->UpdateBy(gone));  // not held: the list is saved unchanged
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[2], saved[1]);
  gone->Bookmark = {0, "", 1, 0};
  marks->UpdateBy(gone);
  ASSERT_EQ(marks->List().size(), 1u);
  EXPECT_EQ(marks->List()[0].posY, 33);

  // The server's copy replaces the list; a target that is gone ignores the answer.
  saveDone(R"([{"type":1,"name":"a","posX":1,"posY":2}])");
  EXPECT_EQ(marks->List()[0].name, "a");
  // The continuation is copied and called after the target is released, so it must not touch the
  // bookmarks without checking that they still exist.
  auto done = saveDone;
  marks.reset();
  done("[]");
}

TEST_F(BookmarksTest, AStoredTextThatDoesNotReadIsNeverSavedOver) {
  auto marks = std::make_shared<T::Bookmarks>();
  marks->List();
  readDone(R"([{"type":1,"name":"home","posX":5,"posY":6},)");  // cut short
  EXPECT_TRUE(marks->List().empty());
  // The list is empty here just as for a player without bookmarks; this flag is what keeps the two
  // cases apart.
  EXPECT_TRUE(marks->IsUnreadable());
  ZovTest::LogCapture log;
  // The change is still accepted and reported as true, but no save follows: it would replace the
  // stored text with a list that lacks "home".
  EXPECT_TRUE(marks->UpdateBy(AddMark(1, "new", 1, 1)));
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(log.Contains("not saved over them"));

  // A readable copy lifts the hold; a player without bookmarks has no text at all.
  for (const char* text : {"", "null", "[]"}) {
    marks->RefreshBookmark(text);
    EXPECT_FALSE(marks->IsUnreadable()) << text;
  }
  marks->UpdateBy(AddMark(1, "new", 1, 1));
  // Comparing all saves, not just the last, also proves that the change made during the hold was
  // never sent.
  EXPECT_EQ(saved, (std::vector<std::string>{R"([{"type":1,"name":"new","posX":1,"posY":1}])"}));
}

TEST_F(BookmarksTest, ChangesBeforeTheFirstReadWaitForItAndAreSavedOverWhatTheServerHolds) {
  struct Case {
    const char* name;
    bool askedAtSessionStart;  // the read was sent before any change
  };
  for (const Case& c : {Case{"first access", false}, Case{"session start", true}}) {
    SCOPED_TRACE(c.name);
    // The fixture's recorders outlive one pass of the loop, so they are emptied for each case.
    reads = 0;
    saved.clear();
    auto marks = std::make_shared<T::Bookmarks>();
    if (c.askedAtSessionStart) marks->RequestBookmark();
    // Three kinds of waiting change: a mark in a free cell, a deletion, and a new name for a cell
    // the server holds. None can be judged before the server's list is known.
    EXPECT_TRUE(marks->UpdateBy(AddMark(1, "new", 9, 9)));
    auto gone = std::make_shared<Zov::Data::Source::DeleteBookmark>();
    gone->Bookmark = {0, "", 5, 6};
    EXPECT_TRUE(marks->UpdateBy(gone));
    EXPECT_TRUE(marks->UpdateBy(AddMark(4, "renamed", 7, 8)));
    EXPECT_GE(reads, 1);
    EXPECT_TRUE(saved.empty());  // nothing written over a copy not yet read
    ASSERT_TRUE(readDone);
    readDone(R"([{"type":1,"name":"home","posX":5,"posY":6},{"type":2,"name":"mine","posX":7,"posY":8}])");
    ASSERT_EQ(saved.size(), 1u);
    // The waiting changes are applied to the server's list: (5, 6) is deleted, (7, 8) gets its new
    // type and name in place, and (9, 9) goes to the end. All of it leaves in one save.
    EXPECT_EQ(saved[0], R"([{"type":4,"name":"renamed","posX":7,"posY":8},{"type":1,"name":"new","posX":9,"posY":9}])");
    ASSERT_EQ(marks->List().size(), 2u);
    EXPECT_EQ(marks->List()[1].name, "new");
    // Once read, a change is saved at once.
    marks->UpdateBy(AddMark(1, "later", 3, 3));
    EXPECT_EQ(saved.size(), 2u);
  }
}

TEST_F(FieldEntitiesTest, GuildFlagNoticesAndClearingAllFlags) {
  Manager::Reset();
  std::vector<std::string> order;
  auto removed = Zov::Data::MakeCallback<T::OnRemoveFieldEntities>([&](const std::shared_ptr<T::OnRemoveFieldEntities>& t) {
    // Both listeners write to the same list, so the order between the remove notice and the red
    // dot can be checked.
    order.push_back("remove:" + std::to_string(t->Last<S::MAP_ENTITIES_REMOVE_NOTIFY>()->entities.size()));
  });
  auto dot = Zov::Data::MakeCallback<T::GuildFlagRedDot>([&](const std::shared_ptr<T::GuildFlagRedDot>& t) {
    order.push_back(std::string("dot:") + (t->RedDot ? "on" : "off"));
  });
  Manager::AddOnChangeTargetDataCallback<T::OnRemoveFieldEntities>(removed);
  Manager::AddOnChangeTargetDataCallback<T::GuildFlagRedDot>(dot);

  auto flags = Manager::Field::GuildFlags();
  Zov::Data::Source::GuildFlag a;
  a.x_pos = 1;
  a.y_pos = 2;
  a.flag_key = 1;
  // The copy differs from the first flag only in x, which is enough to make it a flag at another
  // place.
  Zov::Data::Source::GuildFlag b = a;
  b.x_pos = 5;
  EXPECT_TRUE(flags->UpdateBy(std::make_shared<Zov::Data::Source::GuildFlagList>(std::vector<Zov::Data::Source::GuildFlag>{a, b})));
  EXPECT_TRUE(flags->Contains(5, 2));

  auto notice = std::make_shared<S::GUILD_FLAG_NOTIFY>();
  notice->is_add = false;
  notice->guild_flag_info = std::make_shared<Zov::Data::Source::GuildFlag>(a);
  // The notice holds its own copy, so moving it to x 9 leaves the first flag alone. No flag stands
  // there: the update still returns true and the list keeps both entries.
  notice->guild_flag_info->x_pos = 9;
  EXPECT_TRUE(flags->UpdateBy(notice));
  EXPECT_EQ(flags->GuildFlagList.size(), 2u);
  // An addition at a held place replaces the flag there.
  notice->is_add = true;
  notice->guild_flag_info->x_pos = 1;
  notice->guild_flag_info->flag_key = 4;
  flags->UpdateBy(notice);
  ASSERT_EQ(flags->GuildFlagList.size(), 2u);
  // The replacement is found at index 1: the old flag at (1, 2) was taken out, the other moved up,
  // and the new one was appended.
  EXPECT_EQ(flags->GuildFlagList[1].flag_key, 4);

  flags->ClearAllFlags();
  EXPECT_TRUE(flags->GuildFlagList.empty());
  // Both flags go in one remove notice, and the red dot is switched off after it.
  EXPECT_EQ(order, (std::vector<std::string>{"remove:2", "dot:off"}));
}

TEST_F(FieldEntitiesTest, AMissingRedDotRecordChangesNothing) {
  T::GuildFlagRedDot dot;
  dot.RedDot = true;
  // A null record is a legal input: the update reports no change and the dot stays on.
  EXPECT_FALSE(dot.UpdateBy(nullptr));
  EXPECT_TRUE(dot.RedDot);
}

}  // namespace

namespace {

TEST(GuildFlagRecordTest, FlagsAreEqualByGuildAndPlaceOnly) {
  auto flag = [](int32_t guild, int32_t x, int32_t y, const std::string& desc) {
    Zov::Data::Source::GuildFlag f;
    f.guild_id = guild;
    f.x_pos = x;
    f.y_pos = y;
    // The text goes into both description and nickname, so the first case differs from the base in
    // two fields and must still compare equal.
    f.flag_desc = desc;
    f.nickname = desc;
    return f;
  };
  const auto base = flag(7, 10, 20, "a");
  struct Case {
    Zov::Data::Source::GuildFlag other;
    bool equal;
  };
  // Each unequal case changes one compared field; the last swaps x and y, which a comparison
  // through a symmetric combination of the two would miss.
  const Case cases[] = {{flag(7, 10, 20, "b"), true},
                        {flag(8, 10, 20, "a"), false},
                        {flag(7, 11, 20, "a"), false},
                        {flag(7, 10, 21, "a"), false},
                        {flag(7, 20, 10, "a"), false}};
  for (const Case& c : cases) {
    EXPECT_EQ(base == c.other, c.equal) << c.other.guild_id << "," << c.other.x_pos << "," << c.other.y_pos;
  }
}

}  // namespace
