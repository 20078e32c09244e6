// The player station on the map: its ring by relation and sector, what each
// button sends or opens, its name card and its share action.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/time/timer.h"
#include "data/records/term.h"
#include "data/tables/to_localize.h"
#include "field/structures/station.h"
#include "field/world/world_manager.h"
#include <map>
#include <optional>
#include "core/pool/object_pool.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "field/objects/field_object.h"
#include "field/objects/field_object_manager.h"
#include "platform/engine/messages.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_page_for_zov.h"
#include "platform/engine/template.h"
#include "data/tables/manager.h"
#include "field/world/cull_entities.h"
#include "field/world/sector_manager.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "data/state/progress/mission_targets.h"
#include "structures_fixture.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/common.h"
#include "data/state/base/fleet_targets.h"
#include "data/records/guild_records.h"
#include "data/tables/game_config_table.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_tab_group.h"
#include "ui/widgets/common/ui_popup_create_assemble.h"

namespace StructuresTest {
namespace {

using Object::Station;
using Zov::Extension::ToLocalize;

// The other fixtures in here derive from this one, so their stations come from StationOf too, on
// top of what StructuresFixture sets up for the map, the ring and the recorded calls.
class StationTest : public StructuresFixture {
 protected:
  // Builds the record alone; Show puts it on the map. The fixed values are relied on elsewhere:
  // cell 120, 340 returns as the scout's destination and as the location on the defence page, and
  // level 12 is the key of the model row loaded by the effects tests.
  std::shared_ptr<P::station_MapEntity> StationOf(const std::string& id, int32_t sector,
                                                  std::shared_ptr<P::Person> owner) {
    auto e = Entity<P::station_MapEntity>("station", id, sector, 120, 340);
    e->owner = std::move(owner);
    e->level = 12;
    return e;
  }
};

// Each row sets the player, shows one station, selects it and compares the whole ring. The
// comparison is between vectors, so the order of the buttons counts as well as their presence.
TEST_F(StationTest, ButtonsFollowRelationAndSector) {
  struct Case {
    const char* name;
    int32_t myGuild;
    std::string id;
    int32_t sector;
    int32_t ownerGuild;
    bool waitingAssemble;
    int32_t rallies;  // rallies of the player's guild against the station
    std::vector<Kind> buttons;
  };
  // Rows differ in few fields to isolate one rule. Three rallies in sector 2 still give view
  // alone, so the sector outweighs the rallies. In the last row both guild ids are 0 and therefore
  // equal, yet the owner is treated as a stranger: id 0 means no guild and must not match itself.
  const std::vector<Case> cases{
      {"own", 0, "me", 1, 0, false, 0, {Kind::view, Kind::decoration, Kind::buff, Kind::enter_station}},
      {"own, other sector", 0, "me", 2, 0, false, 0, {Kind::view}},
      {"other, other sector", 7, "x", 2, 0, false, 3, {Kind::view}},
      {"guild mate", 7, "mate", 1, 7, false, 0, {Kind::view, Kind::gather_defense_station}},
      {"guild mate gathering", 7, "mate", 1, 7, true, 0,
       {Kind::view, Kind::gather_defense_station, Kind::join_assemble}},
      {"other", 7, "x", 1, 9, false, 0, {Kind::view, Kind::scouting, Kind::gather_attack, Kind::attack}},
      {"other, rallied", 7, "x", 1, 9, false, 2,
       {Kind::view, Kind::scouting, Kind::gather_attack, Kind::attack, Kind::join_assemble}},
      {"no guild, same guild id 0", 0, "x", 1, 0, false, 0,
       {Kind::view, Kind::scouting, Kind::gather_attack, Kind::attack}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for every row because the player's guild changes between rows, and the relation to
    // the owner depends on it.
    Me("me", 1, c.myGuild, 3);
    auto e = StationOf(c.id, c.sector, Person(c.id, "Nick", c.ownerGuild, "TAG"));
    e->is_waiting_assemble = c.waitingAssemble;
    // The key is the guild id as text, so two rallies of guild 7 are stored as "7" -> 2 and add
    // join_assemble. Rows without rallies get no entry at all rather than an entry of 0.
    if (c.rallies > 0) e->assemble_guild_dict[std::to_string(c.myGuild)] = c.rallies;
    auto station = Show<Station>(e);
    station->Selected(true);
    StepFrames(2);
    EXPECT_EQ(Ring(), c.buttons);
    // Deselecting ends this row's selection, so the next row does not start with the ring of the
    // previous station.
    station->Selected(false);
    StepFrames(2);
  }
}

TEST_F(StationTest, EachCommandReachesItsCallOrPage) {
  Me("me", 1, 7, 3);
  auto other = Show<Station>(StationOf("x-1", 1, Person("x-1", "Rival", 9, "RV")));

  // View of another commander: the call with the station's account and sector.
  other->Selected(true);
  StepFrames(2);
  // Drops whatever showing and selecting the station may have sent, so that the exact comparison
  // after the tap covers the view command alone.
  TakeCalls();
  TapButton(Kind::view);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/other_commander/info"});
  EXPECT_NE(LastBody().find(R"("target_account_id":"x-1")"), std::string::npos) << LastBody();
  EXPECT_NE(LastBody().find(R"("server_id":1)"), std::string::npos) << LastBody();
  EXPECT_TRUE(Ring().empty()) << "the view closes the ring " << hideCommands << " " << RingPage()->IsOpened();

  // Attack: the dispatch page titled 101661 with the station as target.
  other->Selected(true);
  // The view closed the ring, so the station is selected again and given two frames before the
  // next button can be tapped.
  StepFrames(2);
  TapButton(Kind::attack);
  EXPECT_EQ(opened, std::vector<std::string>{"depart 101661 x-1"});

  // Scouting: the popup, whose action sends the scout to the station's cell.
  opened.clear();
  other->Selected(true);
  StepFrames(2);
  TapButton(Kind::scouting);
  // The popup is recorded as text and its action is kept in scoutAction. Both checks are ASSERTs
  // because the action is called right after them.
  ASSERT_EQ(opened, std::vector<std::string>{"scout x-1 of x-1"});
  ASSERT_TRUE(scoutAction);
  scoutAction();
  Settle();
  // The list holds everything sent since the view's call was taken, so it also shows that the
  // attack tap and the scout popup added no call of their own.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_scout"});
  EXPECT_NE(LastBody().find(R"("destination":[120,340])"), std::string::npos) << LastBody();
  EXPECT_NE(LastBody().find(R"("target_entity_id":"x-1")"), std::string::npos) << LastBody();
}

TEST_F(StationTest, GuildMateCommands) {
  Me("me", 1, 7, 3);
  auto e = StationOf("mate", 1, Person("mate", "Mate", 7, "AL"));
  e->is_waiting_assemble = true;
  auto mate = Show<Station>(e);

  // Defence support: the supporters of the station are asked for, and the
  // page shows them with the station and its owner; a refusal shows nothing.
  std::vector<Object::DefenceSupportView> pages;
  // The title is checked inside the callback, so it is tested for each page that opens, while the
  // view is kept for the checks after the loop.
  Object::StructureSeams().OpenDefenceSupport = [&pages](int32_t title, const Object::DefenceSupportView& view) {
    EXPECT_EQ(title, 101046);
    pages.push_back(view);
  };
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 7;
  guild->short_name = "AL";
  Zov::Data::Manager::UpdateSourceData({guild});
  // Both answers have status 0 and the same supporters; they differ in reason alone. Reason 3 is
  // the refusal and 0 the acceptance, so a handler that looked just at status would open two
  // pages.
  for (const int reason : {3, 0}) {
    SCOPED_TRACE(reason);
    answers["/api/user/account/battle/get_defence_supporters_v2"] =
        R"({"status":0,"reason":)" + std::to_string(reason) +
        R"(,"max_ship_count":40,"defence_supporter_list":[{"fleet_id":"f-1"},{"fleet_id":"f-2"}]})";
    mate->Selected(true);
    StepFrames(2);
    // Clears the calls of the previous round and of the selection, since each round expects
    // exactly one request.
    TakeCalls();
    TapButton(Kind::gather_defense_station);
    Settle();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/get_defence_supporters_v2"});
    EXPECT_NE(LastBody().find(R"("target_entity_id":"mate")"), std::string::npos) << LastBody();
  }
  // Has to stop the test on failure: front() on an empty vector is undefined.
  ASSERT_EQ(pages.size(), 1u) << "only the accepted answer opens the page";
  const auto& page = pages.front();
  EXPECT_EQ(page.targetId, "mate");
  EXPECT_EQ(page.guildShortName, "AL");
  EXPECT_EQ(page.ownerName, "Mate");
  EXPECT_EQ(page.location, Engine::Vector2Int(120, 340));
  EXPECT_EQ(page.typeName, "station");
  EXPECT_EQ(page.maxShipCount, 40);
  // The station belongs to "mate" while the player is "me"; sharing guild 7 does not make the
  // player its owner.
  EXPECT_FALSE(page.isOwner);
  ASSERT_TRUE(page.supporters);
  EXPECT_EQ(page.supporters->size(), 2u);

  // Joining the mate's rally sorts the guild battles by the owner.
  mate->Selected(true);
  StepFrames(2);
  TapButton(Kind::join_assemble);
  // The attack and scouting seams also write to this list, so the single entry shows that the
  // defence support commands before it left nothing there.
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.Guild.OpenUiGuildBattle mate 1"});
}

// A guild mate's station with the player's exchange built offers supply:
// the mate's own account id goes to the exchange's supply page, and someone
// the guild's list does not know gets a toast. While a fleet of the player's
// supports the station, back asks and, on Ok only, sends the support home.
TEST_F(StationTest, AGuildMatesStationTakesSuppliesAndSendsTheSupportHome) {
  Me("me", 1, 7, 3);
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"3"}])", false));
  Built<P::exchange_module>("exchange", 1);
  // The player's fleet supporting the mate's station (command 311).
  auto support = std::make_shared<P::FleetInfo>();
  support->event_command = 311;
  support->target_info = std::make_shared<P::FleetInfo::TargetInfo>();
  // The target's object id is what ties the fleet to a station. It equals the id of the mate's
  // station, while "new" has no fleet pointing at it and so gets no back button.
  support->target_info->object_id = "mate";
  auto fleets = std::make_shared<Zov::Data::Target::FieldOperationSlot>();
  fleets->fleet_list.push_back(std::make_shared<Zov::Data::Target::Fleet>(support));
  Zov::Data::Manager::Common::SetFleetInfoList(fleets);
  auto mate = Show<Station>(StationOf("mate", 1, Person("mate", "Mate", 7, "AL")));
  auto stranger = Show<Station>(StationOf("new", 1, Person("new", "New", 7, "AL")));
  P::AccountSummary member;
  member.account_id = "mate";
  // Just "mate" enters the member list. The owner "new" has the same guild id 7, so that station
  // still offers supply, and the difference appears when the button is tapped.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{member})});

  // Selects before every tap because a command closes the ring; a second tap without a new
  // selection would find no button.
  const auto tap = [this](const Ref<Station>& station, Kind kind) {
    station->Selected(true);
    StepFrames(2);
    TapButton(kind);
  };
  // The stranger goes first so that opened can be checked as empty before the mate's tap adds its
  // entry.
  tap(stranger, Kind::supply);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(104431)}) << "not in the guild's list";
  EXPECT_TRUE(opened.empty());
  tap(mate, Kind::supply);
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.OpenUiExchangeSupply mate"});
  EXPECT_TRUE(Ring().empty()) << "the ring closes either way";

  // Back only on the station the player's fleet supports.
  stranger->Selected(true);
  StepFrames(2);
  // Kept in a local so that begin and end passed to std::count come from the same container.
  const auto strangers = Ring();
  EXPECT_EQ(std::count(strangers.begin(), strangers.end(), Kind::back), 0);
  stranger->Selected(false);
  StepFrames(2);
  // Closed comes before Ok: the first round must send nothing, the second exactly one call. Boxes
  // and calls are emptied at the start of each round, so neither can be satisfied by what the
  // other left.
  for (const auto answer : {Zov::Scene::Ui::Result::Closed, Zov::Scene::Ui::Result::Ok}) {
    ui->boxes.clear();
    TakeCalls();
    tap(mate, Kind::back);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes.back().message, ToLocalize(102191));
    ui->CloseLast(answer);
    Settle();
    if (answer == Zov::Scene::Ui::Result::Ok) {
      ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/defence_support_return"});
      EXPECT_NE(LastBody().find(R"("target_entity_id":"mate")"), std::string::npos) << LastBody();
      EXPECT_NE(LastBody().find(R"("target_account_id":"")"), std::string::npos) << LastBody();
    } else {
      EXPECT_TRUE(TakeCalls().empty()) << "only Ok sends";
    }
  }
  // The fleet list and the table are reached through static members and outlive this test, so they
  // are emptied to keep later tests from seeing a supporting fleet or a slot value.
  Zov::Data::Manager::Common::SetFleetInfoList(nullptr);
  Zov::Table::Manager::game_config.dicData.Clear();
}

// The station's name tag wears the owner's first skin of the name-tag kind
// (skin_base KIND 2); skins of other kinds, and keys without row, pass.
TEST_F(StationTest, TheNameTagIsTheOwnersFirstSkinOfItsKind) {
  ASSERT_TRUE(Zov::Table::Manager::skin_base.LoadTable(
      R"([{"KEY":11,"KIND":1,"GROUP":1},{"KEY":21,"KIND":2,"GROUP":2},{"KEY":22,"KIND":2,"GROUP":3}])", false));
  struct Case {
    std::vector<std::string> skins;
    int32_t nameTag;
  };
  // In the first case key 11 has KIND 1 and is passed over, 99 has no row, 21 has KIND 2 and wins,
  // and 22 is never chosen although its kind fits as well. An owner with no skin of that kind, or
  // with no skins, yields 0.
  for (const auto& c : {Case{{"11", "99", "21", "22"}, 21}, Case{{"11"}, 0}, Case{{}, 0}}) {
    SCOPED_TRACE(c.skins.size());
    // The number of skins, 4, 1 and 0, gives each case its own account id, which is also used as
    // the entity id, so the three stations stay distinct on the map.
    auto owner = Person("o-" + std::to_string(c.skins.size()), "Owner");
    for (const auto& key : c.skins) owner->skin.emplace_back(key, 0);
    auto station = Show<Station>(StationOf(owner->account_id, 1, owner));
    EXPECT_EQ(station->NameTagSkinKey(), c.nameTag);
  }
  Zov::Table::Manager::skin_base.dicData.Clear();
}

// The assemble popup of another player's station hands the station and the
// chosen waiting time to the dispatch page, which creates the assemble.
class StationAssembleTest : public StationTest {
 protected:
  // These tests use the real popup and tap its tabs and button, unlike the scouting test, where
  // the popup is a recorded string.
  std::vector<std::string> ExtraFrames() const override { return {"UiPopupCreateAssemble"}; }
  // The base set-up runs first, since the table, the player and the modules are added to the state
  // it prepares. An ASSERT in here returns from this function alone.
  void SetUp() override {
    StationTest::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"5"}])",
                                                           false));
    Me("me", 1, 7, 1);
    auto center = std::make_shared<P::controlcenter_module>();
    center->module_id = "cc";
    center->module_type = "controlcenter";
    center->level = 1;
    Zov::Data::Manager::Module::Resister(center);
    // The control center is given to the source data together with an empty fleet list, so the
    // player starts with no fleet in the field.
    Zov::Data::Manager::UpdateSourceData(
        {center, std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{})});
  }
  // Clears the static table before the base tears down, in the reverse order of SetUp.
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    StationTest::TearDown();
  }
  // The assemble popup, opened from the station's ring as the player does.
  Ref<Zov::Scene::Ui::Content::Popup::UiPopupCreateAssemble> OpenAssemblePopup(const Ref<Station>& station) {
    station->Selected(true);
    StepFrames(2);
    TapButton(Kind::gather_attack);
    // Many more frames than the two a ring needs, to let the popup finish opening. The result may
    // be null if it did not, which is why the callers assert both the pointer and IsOpened.
    StepFrames(25);
    return Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupCreateAssemble>();
  }
};

TEST_F(StationAssembleTest, TheAssemblePopupHandsTheStationAndTheWaitingTimeToTheDispatchPage) {
  auto other = Show<Station>(StationOf("x-1", 1, Person("x-1", "Rival", 9)));
  auto popup = OpenAssemblePopup(other);
  ASSERT_TRUE(popup && popup->IsOpened()) << "the assemble popup opens for the station";
  // Index 2 is the third waiting time, and it comes out as "wait 1800" in the recorded dispatch
  // text. Picking a tab first proves that the choice is handed on.
  Tap(popup->tab_time->tab_list[2]);
  Tap(popup->btn_assemble->button);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(opened, std::vector<std::string>{"assemble 101662 x-1 wait 1800"});
}

// Station objects are reused for other entities, so a callback that holds the object and reads its
// current entity on confirm would aim at the wrong player. The popup must stay bound to the entity
// it was opened for.
TEST_F(StationAssembleTest, AnAssembleConfirmedAfterThePooledObjectMovedOnIsNotSentToTheNewEntity) {
  auto other = Show<Station>(StationOf("x-1", 1, Person("x-1", "Rival", 9)));
  auto popup = OpenAssemblePopup(other);
  ASSERT_TRUE(popup && popup->IsOpened());
  // While the popup is up the station leaves the view and its pooled object
  // is handed to another player's station.
  other->Deactivate();
  auto next = StationOf("x-2", 1, Person("x-2", "Bystander", 4));
  other->SetEntity(next, true);
  // Confirms that the object really shows x-2 now; without that, the empty list at the end would
  // prove nothing about reuse.
  ASSERT_EQ(other->Id, "x-2");
  Tap(popup->tab_time->tab_list[2]);
  Tap(popup->btn_assemble->button);
  EXPECT_TRUE(opened.empty()) << "the rally was asked for x-1, never for whatever the object shows now";
}

// The skin page lives above the field; this stand-in under its class name
// records the category its opener hands it.
class SkinPageStandIn : public Zov::Scene::Ui::UiPageForZov {
 public:
  // Appends instead of overwriting, so the test can tell one call with the right category from
  // several calls.
  void Set(int32_t category) { categories.push_back(category); }
  std::vector<int32_t> categories;
};
// The lambda runs the registrations during static initialization, so the type and its message are
// known by name before a test opens the page.
const bool kSkinPageStandIn = [] {
  Engine::TemplateTypes::Register<SkinPageStandIn>("Zov.Scene.Ui.Content.Skin.UiSkin")
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  // The page is opened by class name and receives its category through a message, so "Set" and its
  // int32_t parameter have to be registered for the value to arrive.
  Engine::Messages::Register<SkinPageStandIn, int32_t>("Set", &SkinPageStandIn::Set);
  return true;
}();

class OwnStationTest : public StationTest {
 protected:
  // Supplies a frame built in code for the registered page, under the name UiSkin, in place of a
  // loaded one.
  std::vector<std::shared_ptr<Engine::Template>> ExtraBuiltFrames() const override {
    (void)kSkinPageStandIn;
    return {UiFacadeTest::Frame<SkinPageStandIn>("UiSkin")};
  }
};

TEST_F(OwnStationTest, TheDecorationButtonOpensTheSkinPageOnStationDecorations) {
  auto own = Show<Station>(StationOf("me", 1, Person("me", "Me")));
  own->Selected(true);
  StepFrames(2);
  TapButton(Kind::decoration);
  auto page = Zov::UI_::GetTopContent<SkinPageStandIn>();
  ASSERT_TRUE(page) << "the skin page opens as a content page";
  // Comparing the whole list checks two things: the category is 101, and it was handed over
  // exactly once.
  EXPECT_EQ(page->categories, std::vector<int32_t>{101});
  EXPECT_TRUE(Ring().empty()) << "the ring closes";
}

TEST_F(StationTest, OwnStationCommands) {
  // Me is not called here, so the test relies on the fixture starting with "me" as the player;
  // that id as the owner's account makes the station the player's own.
  auto own = Show<Station>(StationOf("me", 1, Person("me", "Me")));
  own->Selected(true);
  StepFrames(2);
  // Checked before the second selection, which could add another sound to the list.
  EXPECT_EQ(sounds, std::vector<int32_t>{301055}) << "the touch sound";
  TapButton(Kind::enter_station);
  own->Selected(true);
  StepFrames(2);
  TapButton(Kind::view);
  // The extra parentheses are needed: the preprocessor would otherwise split the macro argument at
  // the comma inside the braces.
  EXPECT_EQ(opened, (std::vector<std::string>{"node Zov.Shortcut.Node.GoToLobby", "node Zov.Shortcut.Node.OpenUiCommander"}));
  // Viewing one's own station opens the commander page directly, whereas viewing another
  // commander's sends a request.
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(StationTest, NameCardByRelationEscapesPlayerText) {
  Me("me", 1, 7, 3);
  const std::string mine = ToLocalize(103052);
  // The card is a color, the guild tag and a name. The tag's opening bracket is escaped, so "[AL]"
  // becomes "[[]AL]", and the player's own station shows a localized text in place of the
  // nickname.
  EXPECT_EQ(Show<Station>(StationOf("me", 1, Person("me", "Me", 7, "AL")))->NameCard(), "[FFBA00][[]AL]" + mine);
  EXPECT_EQ(Show<Station>(StationOf("me", 1, Person("me", "Me")))->NameCard(), "[FFBA00]" + mine);
  EXPECT_EQ(Show<Station>(StationOf("m", 1, Person("m", "Mate", 7, "AL")))->NameCard(), "[89D8FF][[]AL]Mate");
  // A nickname that carries markup stays text.
  const auto card = Show<Station>(StationOf("o", 1, Person("o", "[FF0000]Red", 9, "")))->NameCard();
  // rfind with position 0 can match just at the start, so a result of 0 means that the card begins
  // with the color for strangers.
  EXPECT_EQ(card.rfind("[FFFFFF]", 0), 0u) << card;
  EXPECT_EQ(card.find("[FF0000]Red"), std::string::npos) << card;
  // Color codes and the closing [-] are removed, but the bracketed guild tag is kept because AL is
  // not a color.
  EXPECT_EQ(Object::StripColorMarkup("[FFBA00][AL]Nick[-]"), "[AL]Nick");
}

TEST_F(StationTest, ShareBookmarksOnlyInTheOwnSector) {
  auto far = Show<Station>(StationOf("x", 2, Person("x", "Far")));
  far->Selected(true);
  StepFrames(2);
  Tap3d(RingPage()->buttonShare);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(103957)});
  EXPECT_EQ(Ring(), std::vector<Kind>{Kind::view}) << "the ring stays open";
  EXPECT_TRUE(opened.empty());
  // Ends the far station's selection, since its refused share left the ring open and the next part
  // works on another station's ring.
  far->Selected(false);

  auto near = Show<Station>(StationOf("y", 1, Person("y", "Near", 4, "NB")));
  near->Selected(true);
  StepFrames(2);
  Tap3d(RingPage()->buttonShare);
  // The bookmark gets the tag and name as "[NB]Near", without the color and the escaped bracket
  // that the name card would carry.
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.OpenUiPopupAddBookmark [NB]Near"});
  EXPECT_TRUE(Ring().empty());
}

// In an opened area of the sector in view, the station opens its own HUD:
// its level, its name card with the owner's escaped name, its flag; and the
// HUD leaves with the object.
TEST_F(StationTest, HudShowsLevelNameAndFlagAndLeavesWithTheObject) {
  // Shown before OpenSectorOne on purpose: the same kind of station must stay without a HUD as
  // long as no area is open.
  auto hidden = Show<Station>(StationOf("y", 1, Person("y", "Nick")));
  EXPECT_FALSE(hidden->CurrentHud()) << "no open area in view: no HUD";

  OpenSectorOne();
  // Built directly instead of through StationOf because this station needs its own cell, and a
  // nation for the flag.
  auto e = Entity<P::station_MapEntity>("station", "x", 1, 5, 5);
  e->owner = Person("x", "[b]Nick");
  e->level = 12;
  e->nation = "KR";
  auto station = Show<Station>(e);
  auto hud = station->CurrentHud();
  ASSERT_TRUE(hud) << "the station's own HUD";
  EXPECT_EQ(hud->labelLevel->text(), "12");
  EXPECT_EQ(hud->labelName->text(), station->NameCard());
  EXPECT_NE(hud->labelName->text().find(Widgets::EscapeMarkup("[b]Nick")), std::string::npos) << hud->labelName->text();
  EXPECT_TRUE(hud->widgetFlag->sceneObject()->activeSelf());
  EXPECT_EQ(hudRoot->OpenHud("x"), hud) << "one HUD per entity id";
  station->Deactivate();
  StepFrames(2);
  // The count covers the whole HUD root, so it also confirms that the first station has no HUD
  // left there.
  EXPECT_EQ(hudRoot->HudCount(), 0u) << "the HUD left with the object";
}

// A station on a model, with the effects it plays recorded by name: the
// shield and the fire are pooled effects on the station's model.
class StationEffectsTest : public StationTest {
 protected:
  // Replaces two seams: effects come from pools counted here, and models are plain scene objects.
  // Each original is saved before it is overwritten so that TearDown can put it back.
  void SetUp() override {
    StationTest::SetUp();
    auto& display = Zov::Scene::Display::DisplaySeamsOf();
    savedEffect_ = display.GetPooledEffect;
    display.GetPooledEffect = [this](const std::string& name) {
      played.push_back(name);
      // A reference into the map, so the pool created on the first request for a name is stored
      // and reused by later requests for it.
      auto& pool = pools_[name];
      if (!pool) {
        auto prototype = Engine::SceneObject::Create(name);
        prototype->SetActive(false);
        pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prototype, 4);
      }
      auto taken = pool->GetPooledObject(nullptr, nullptr, nullptr);
      if (taken && taken->Target()) {
        auto& seen = instances_[name];
        // A pool may hand out the same instance again. Listing it twice would make Active count
        // one visible effect as two.
        if (std::find(seen.begin(), seen.end(), taken->Target()) == seen.end()) seen.push_back(taken->Target());
      }
      return taken;
    };
    display.LoadText = [](int, const std::string&) -> std::optional<std::string> { return std::nullopt; };
    Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
    Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));
    // Key 12 matches the level set by StationOf; the row gives the station a model, which the
    // effects need to play on.
    ASSERT_TRUE(Zov::Table::Manager::station_base_prefab.LoadTable(R"([{"KEY":12,"PREFAB":"station_12"}])", false));
    savedTake_ = Object::FieldObjectSeamsOf().TakePooled;
    Object::FieldObjectSeamsOf().TakePooled = [this](const std::string&, const std::string& name)
        -> std::optional<Object::FieldObjectSeams::Taken> {
      auto model = Engine::SceneObject::Create(name);
      // Kept so that TearDown can destroy the models, which are created directly and belong to no
      // pool here.
      models_.push_back(model);
      Object::FieldObjectSeams::Taken taken;
      taken.object = model;
      taken.instantiated = true;
      return taken;
    };
  }
  void TearDown() override {
    // Both seams hold lambdas that capture this fixture, so they are put back before the fixture
    // goes away.
    Object::FieldObjectSeamsOf().TakePooled = savedTake_;
    Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = savedEffect_;
    for (auto& model : models_) Engine::DestroyImmediate(model);
    Zov::Table::Manager::station_base_prefab.dicData.Clear();
    pools_.clear();
    StationTest::TearDown();
  }
  // How many of the effect show now: its instances out of the pool are the
  // active ones (a pool keeps its own inactive).
  size_t Active(const std::string& name) const {
    // An effect that was never requested has no entry and counts as 0; find is used because
    // operator[] would insert one and is not available in a const method.
    const auto it = instances_.find(name);
    if (it == instances_.end()) return 0u;
    size_t active = 0;
    for (const auto& object : it->second) {
      if (object && object->activeSelf()) ++active;
    }
    return active;
  }
  // Forgets what was played so far, with the pools that count it.
  void ForgetEffects() {
    // All three are cleared together: a new pool is made on the next request, and instances left
    // from an earlier case no longer enter the count.
    played.clear();
    pools_.clear();
    instances_.clear();
  }
  std::vector<std::string> played;

 private:
  decltype(Object::FieldObjectSeams::TakePooled) savedTake_;
  decltype(Zov::Scene::Display::DisplaySeams::GetPooledEffect) savedEffect_;
  std::vector<Ref<Engine::SceneObject>> models_;
  std::map<std::string, std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>>> pools_;
  std::map<std::string, std::vector<Ref<Engine::SceneObject>>> instances_;
};

// Times are absolute seconds on the game clock, not offsets; callers add the current second
// themselves.
std::shared_ptr<P::Term> StationTestTerm(int64_t start, int64_t end) {
  auto term = std::make_shared<P::Term>();
  term->start_time = start;
  term->end_time = end;
  return term;
}

TEST_F(StationEffectsTest, ShieldAndFireFollowTheirTermsOnTheGameClock) {
  // Starts the clock at 10000 so that the negative offsets in the table still give positive times,
  // for instance -20 becomes 9980.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{10000}));
  struct Case {
    const char* name;
    int64_t start, end;  // relative to now; 0 for an unset time
    bool shownNow, shownAfter5s, shownAfter15s;
  };
  // For "starts later" with now at 10000, the term is 10005 to 10010: hidden at once, shown at
  // 10005.5, hidden again at 10015.5. The row without a start time never shows, although its end
  // lies ahead.
  const std::vector<Case> cases{
      {"running", -10, 10, true, true, false},
      {"starts later", 5, 10, false, true, false},
      {"already over", -20, -1, false, false, false},
      {"no start time", 0, 10, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read again for every row, because each row moves the clock on by 15.5 seconds.
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    auto e = StationOf(std::string("s-") + c.name, 1, Person("x", "X"));
    // A start of 0 is passed on as 0 instead of being added to now, which would turn the unset
    // time into a valid one.
    e->shield_term = StationTestTerm(c.start ? now + c.start : 0, now + c.end);
    e->fire_term = StationTestTerm(c.start ? now + c.start : 0, now + c.end);
    ForgetEffects();
    auto station = Show<Station>(e);
    ASSERT_TRUE(station->RenderingObject()) << "on its model";
    // The effects themselves, out of their pools while shown.
    auto playing = [this](bool shown) {
      EXPECT_EQ(Active(Station::kShieldEffect), shown ? 1u : 0u);
      EXPECT_EQ(Active(Station::kFireEffect), shown ? 1u : 0u);
    };
    EXPECT_EQ(station->IsShieldShown(), c.shownNow);
    EXPECT_EQ(station->IsFireShown(), c.shownNow);
    EXPECT_EQ(station->IsProtected(), c.shownNow);
    playing(c.shownNow);
    // Half a second beyond the 5 second mark, so the check does not fall on the very edge of a
    // term. The second run brings the total to 15.5, past the latest end at 10.
    RunFor(5.5, 0.25);
    EXPECT_EQ(station->IsShieldShown(), c.shownAfter5s);
    EXPECT_EQ(station->IsFireShown(), c.shownAfter5s);
    playing(c.shownAfter5s);
    RunFor(10.0, 0.25);
    EXPECT_EQ(station->IsShieldShown(), c.shownAfter15s);
    EXPECT_EQ(station->IsFireShown(), c.shownAfter15s);
    playing(c.shownAfter15s);
    // Counts requests, not visible instances. In these four rows, being shown after 5 seconds
    // coincides with having been shown at all, so it gives the expected count: one for the first
    // two rows, none for the others.
    EXPECT_EQ(std::count(played.begin(), played.end(), Station::kShieldEffect), c.shownAfter5s ? 1 : 0)
        << "played once for its term";
    if (c.start == 0) {
      EXPECT_EQ(station->ShieldStartTime(), 0) << "an invalid term leaves the station unprotected";
    }
  }
}

TEST_F(StationEffectsTest, ANewRecordOrLeavingTheAreaEndsTheEffects) {
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{20000}));
  auto e = StationOf("burning", 1, Person("x", "X"));
  // The terms end 100 seconds after now, far beyond the 2 seconds run in this test, so an effect
  // that disappears was ended by the record or by Deactivate and not by its own term.
  e->shield_term = StationTestTerm(19990, 20100);
  e->fire_term = StationTestTerm(19990, 20100);
  auto station = Show<Station>(e);
  ASSERT_TRUE(station->IsFireShown() && station->IsShieldShown());
  ASSERT_EQ(Active(Station::kShieldEffect), 1u);
  ASSERT_EQ(Active(Station::kFireEffect), 1u);

  // The next record without fire term puts the fire out at once; the shield
  // runs on from its own term.
  auto next = std::make_shared<P::station_MapEntity>(*e);
  // The new record is a copy, so clearing its fire term leaves the shown record unchanged and the
  // object has a real difference to react to.
  next->fire_term = nullptr;
  station->SetEntity(next, true);
  EXPECT_FALSE(station->IsFireShown());
  EXPECT_TRUE(station->IsShieldShown());
  EXPECT_EQ(Active(Station::kFireEffect), 0u) << "the fire went back to its pool";
  EXPECT_EQ(Active(Station::kShieldEffect), 1u);
  // Leaving the area hides what is left, and no wait fires later.
  station->Deactivate();
  EXPECT_FALSE(station->IsShieldShown());
  // Lets time pass while both terms are still running, which would expose a wait that survived
  // Deactivate and showed an effect again.
  RunFor(2.0, 0.25);
  EXPECT_FALSE(station->IsShieldShown() || station->IsFireShown());
  EXPECT_EQ(Active(Station::kShieldEffect), 0u);
  EXPECT_EQ(Active(Station::kFireEffect), 0u);
}

TEST_F(StationTest, AStationThatJustMovedWarpsInTheOwnOneTwiceAsLong) {
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{30000}));
  using Zov::Scene::Field::WorldManager;
  // Looks the id up in the list that WorldManager keeps, so the test follows the warp by its
  // bookkeeping and not by a visible effect.
  const auto warping = [](const std::string& id) {
    const auto& ids = WorldManager::WarpOutMapEntityIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  auto own = StationOf("me", 1, Person("me", "Me"));
  // One second before the clock's 30000, which counts as just moved; the settled station's 29000
  // lies 1000 seconds back and does not.
  own->last_move_time = 29999;
  auto other = StationOf("moved", 1, Person("moved", "M"));
  other->last_move_time = 29999;
  auto settled = StationOf("settled", 1, Person("settled", "S"));
  settled->last_move_time = 29000;
  Show<Station>(own);
  Show<Station>(other);
  Show<Station>(settled);
  EXPECT_TRUE(warping("me"));
  EXPECT_TRUE(warping("moved"));
  EXPECT_FALSE(warping("settled")) << "moved long ago";
  // Runs half a second past one duration: the other station is done, the own one is not. The next
  // run brings the total to two durations and a half second, which ends the own one too.
  RunFor(WorldManager::WarpOutEffectDuration + 0.5, 0.1);
  EXPECT_FALSE(warping("moved"));
  EXPECT_TRUE(warping("me")) << "the player's own station warps in twice as long";
  RunFor(WorldManager::WarpOutEffectDuration, 0.1);
  EXPECT_FALSE(warping("me"));
}

}  // namespace
}  // namespace StructuresTest
