// The dark zone's fleet information popup opened as the edition's page opens
// it, answered as the server answers: a scouted fleet (the target's name, the
// pieces in their slots, gloves in the slot named shoes, a slot without a
// piece empty, no nuclear module, one captain with as many skills as there
// are frames, the ships with a separator and an id that is no number
// skipped), and the player's own fleet, which follows later changes.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/commander.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "screens/events/darkzone/ui_dark_zone.h"
#include "screens/events/darkzone/ui_frame_challenge_list.h"
#include "screens/events/fleetinfo/ui_popup_fleet_info.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FleetInfoPopupTest {
namespace {

namespace DZ = Zov::Scene::Ui::Content::Event::DarkZone;
namespace FI = Zov::Scene::Ui::Content::Event::DrakZone;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

// The fixture's answers are looked up by this path. A test that wants another state must store it
// here before it opens the page, as the last test of this group does.
constexpr const char* kInfo = "/api/user/period_event/dark_zone/info";

// Reads the asset relative to ZOV_SOURCE_DIR, or to the working directory when that is not set. A
// file that cannot be opened gives an empty string.
std::string FleetAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample state with the first target scouted.
std::string FleetScoutedState() {
  std::string info = FleetAsset("assets/devserver/web/api/user/period_event/dark_zone/info.json");
  // Each entry stands for one rule: gloves under a slot's name, a piece under the slot number
  // 2301, hb-1 with four skills against three frames, hb-none with no row in the tables, and a
  // ship keyed "x". Convergence and battery are 0, so both of those sections have to come out
  // empty.
  const std::string scout = R"("scout_list": [{"account_id": "dz-target-1",
      "equip": {"CommanderGloves": {"id": "e1", "item_key": 23050001, "grade": 2},
                "2301": {"id": "e2", "item_key": 23010001, "grade": 3}},
      "captains": {"hb-1": {"level": 30, "skill": {"s1": 3, "s2": 2, "s3": 1, "s4": 5}}, "hb-none": {"level": 9}},
      "ships": {"101": 12345, "x": 5}, "convergence": 0, "battery": 0}])";
  // Only the exact spelling of the empty list is matched, space included. If the asset is
  // reformatted, the text passes through unchanged and no target is scouted.
  const size_t at = info.find("\"scout_list\": []");
  if (at != std::string::npos) info.replace(at, std::string("\"scout_list\": []").size(), scout);
  // The asset holds the body without a status, so everything up to and including the first brace
  // is dropped and a new opening put in front: {"a":1} becomes {"status":0,"a":1}.
  return "{\"status\":0," + info.substr(info.find('{') + 1);
}

// Holds what the tests share: table rows for one captain, one ship and two pieces, the scouted
// answer, and the steps from page to popup. A test adds its own records and answers before it
// opens the page.
class FleetInfoPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiDarkZone", "UiPopupFleetInfo"});
    // The _NAME numbers are text keys, so the tests compare labels with ToLocalize of the same
    // number. The two pieces have different names, so one drawn in the wrong slot is noticed.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":23050001,"_NAME":100194,"CODE":2305},{"KEY":23010001,"_NAME":100195,"CODE":2301}])", false));
    // A captain's name takes two steps: hb-1 leads through LIST_KEY to hl-1, whose _NAME is
    // 100196. A captain missing from the first table has no name to show.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"hb-1","LIST_KEY":"hl-1","STAR":3}])", false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"hl-1","_NAME":100196}])", false));
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(R"([{"KEY":101,"_NAME":100197}])", false));
    answers[kInfo] = FleetScoutedState();
  }
  // The tables and the data manager are reached without an instance and outlive the test, so rows
  // left here would be seen by the next one. This comes before the base fixture takes the engine
  // down.
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::unit_ship.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Opens the normal edition and lets it settle. The type is set before settling because it tells
  // the page which edition it shows. The result may be null, so callers assert it first.
  Ref<DZ::UiDarkZone> OpenEdition() {
    auto page = Zov::UI_::OpenContent<DZ::UiDarkZone>();
    if (page) page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
    Settle();
    Settle();
    return page;
  }
  // The fleet popup that a tap on the page's information button (the own
  // fleet) or on a target's scout button opens.
  Ref<FI::UiPopupFleetInfo> TapForFleet(const Ref<DevKit_::Button_::ElementButton>& button) {
    // The popup is looked up only after 25 frames, which leave the tap and the opening time to
    // finish. The result is null if no popup of this type is on top.
    Tap(button);
    StepFrames(25);
    return Zov::UI_::GetTopPopup<FI::UiPopupFleetInfo>();
  }
  // True only if the component exists and its object and all of its parents are active. A null
  // reference counts as not shown, so a false result does not tell a missing part from a hidden
  // one.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(FleetInfoPopupTest, AScoutedFleetShowsItsPiecesCaptainAndShips) {
  auto page = OpenEdition();
  ASSERT_TRUE(page);
  auto rows = page->uiframeChallengeList->Rows();
  ASSERT_FALSE(rows.empty());
  auto popup = TapForFleet(rows[0]->buttonScout);
  ASSERT_TRUE(popup) << "a scouted target's fleet opens without a question";
  EXPECT_TRUE(ui->boxes.empty());
  // A scouted fleet is a snapshot from the server's answer, so the popup must not listen to
  // changes of the player's data.
  EXPECT_FALSE(popup->IsEventBinded());
  EXPECT_EQ(popup->labelNickname->text(), Widgets::EscapeMarkup("[ORB] Vega Rook "))
      << "a normal edition adds no sector after the blank; the tag is text, not markup";

  EXPECT_EQ(popup->uiframeEquipShoes->ItemKey(), 23050001) << "gloves go in the slot named shoes";
  EXPECT_EQ(popup->uiframeEquipShoes->labelEquipName->text(), ToLocalize(100194));
  EXPECT_EQ(popup->uiframeEquipWeapon->ItemKey(), 23010001) << "a slot named by its number";
  // The scouted entry names no head piece. 101783 is the text expected wherever a slot or module
  // is empty, and the plus icon goes with it.
  EXPECT_EQ(popup->uiframeEquipHead->labelEquipName->text(), ToLocalize(101783));
  EXPECT_TRUE(Shown(popup->uiframeEquipHead->spriteIconPlus.As<Engine::Component>()));

  EXPECT_TRUE(Shown(popup->spriteNuclearIconPlus.As<Engine::Component>()));
  EXPECT_FALSE(Shown(popup->spriteNuclearIcon.As<Engine::Component>()));
  EXPECT_EQ(popup->labelNuclearName->text(), ToLocalize(101783));
  EXPECT_EQ(popup->labelBatteryName->text(), ToLocalize(101783));

  EXPECT_TRUE(Shown(popup->uiframeCaptain.As<Engine::Component>()));
  // hb-none is in the answer but not in hero_base, so only hb-1 is left and the second place stays
  // hidden.
  EXPECT_FALSE(Shown(popup->uiframeSubCaptain.As<Engine::Component>())) << "a captain without a row is left out";
  EXPECT_EQ(popup->uiframeCaptain->labelCaptainName->text(), ToLocalize(100196));
  const auto& skills = popup->uiframeCaptain->uiframeCaptainSkills;
  // The levels sent are 3, 2, 1 and 5 for s1 to s4. The frames take the first three in order, so
  // the last frame reads 1 and the 5 appears nowhere.
  ASSERT_EQ(skills.size(), 3u);
  EXPECT_EQ(skills[0]->labelSkillLevel->text(), "3");
  EXPECT_EQ(skills[2]->labelSkillLevel->text(), "1") << "four skills, three frames: the fourth is not shown";

  const auto ships = popup->ShipRows();
  // Of the keys "101" and "x" only the first is a number. It finds its name, 100197, in unit_ship,
  // and its count 12345 is written with a separator.
  ASSERT_EQ(ships.size(), 1u) << "a ship id that is no number is skipped";
  EXPECT_EQ(ships[0]->labelShipCount->text(), "12,345");
  EXPECT_EQ(ships[0]->labelShipName->text(), ToLocalize(100197));
}

TEST_F(FleetInfoPopupTest, TheOwnFleetFollowsTheCommandersNameUntilClosed) {
  auto page = OpenEdition();
  ASSERT_TRUE(page);
  auto popup = TapForFleet(page->buttonInformation);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsEventBinded());
  // On opening, the label is the full name with a blank after it, the place where the deep edition
  // adds the sector. A later rename writes the name without that blank.
  EXPECT_EQ(popup->labelNickname->text(), Widgets::EscapeMarkup(Zov::Data::Manager::Commander::FullName() + " "));
  EXPECT_FALSE(Shown(popup->uiframeCaptain.As<Engine::Component>())) << "no defence captains";
  popup->Close();
  StepFrames(25);
  // The reference held here keeps the popup object usable after it has closed, so its binding can
  // still be asked for.
  EXPECT_FALSE(popup->IsEventBinded()) << "closed, it follows nothing";
}

// While the own fleet shows, a rename reaches the label at once as the full
// name alone; the same popup given a scouted fleet afterwards shows the
// target and no later rename reaches it.
TEST_F(FleetInfoPopupTest, ARenameReachesTheOwnFleetAtOnceAndNeverAScoutedOneAfterIt) {
  auto page = OpenEdition();
  ASSERT_TRUE(page);
  auto own = TapForFleet(page->buttonInformation);
  ASSERT_TRUE(own);
  // No frame is stepped between this update and the check of the label, so the popup has to redraw
  // within the call. The name starts with a colour tag to show that it is escaped on this path
  // too.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<Zov::Data::Source::Packet::SourceCommanderNicknameChange>("[ff0000]Rex")});
  ASSERT_EQ(Zov::Data::Manager::Commander::Nickname(), "[ff0000]Rex");
  EXPECT_EQ(own->labelNickname->text(), Widgets::EscapeMarkup(Zov::Data::Manager::Commander::FullName()))
      << "the full name alone, no trailing blank, and as text";

  // The own fleet's popup is closed by its button and given 25 frames, so that the scout tap below
  // finds the page on top again.
  Tap(own->buttonClose);
  StepFrames(25);
  auto rows = page->uiframeChallengeList->Rows();
  ASSERT_FALSE(rows.empty());
  auto scouted = TapForFleet(rows[0]->buttonScout);
  ASSERT_TRUE(scouted);
  // The text is kept before the second rename, so the last check shows that nothing changed and
  // not merely that the target's name is there.
  const std::string target = scouted->labelNickname->text();
  EXPECT_EQ(target, Widgets::EscapeMarkup("[ORB] Vega Rook "));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::SourceCommanderNicknameChange>("Max")});
  EXPECT_EQ(scouted->labelNickname->text(), target) << "a scouted fleet follows nothing of the player";
}

// The own fleet follows the player's nuclear module: its convergence and
// battery show as they change, and without them both sections are empty.
TEST_F(FleetInfoPopupTest, TheOwnFleetFollowsTheNuclearModulesConvergenceAndBattery) {
  // Convergence "1" finds KEY 1, with name 100194 and icon 7; battery "30012" finds KEY 30012,
  // with name 100195 and icon 8. Different values in the two tables show up a section that reads
  // the wrong one.
  ASSERT_TRUE(T::Manager::skill_buffsp_list.LoadTable(R"([{"KEY":1,"NAME":100194,"ICON":7}])", false));
  ASSERT_TRUE(T::Manager::skill_buffsp2_list.LoadTable(R"([{"KEY":30012,"_NAME":100195,"ICON":8}])", false));
  auto record = std::make_shared<Zov::Data::Source::Packet::nuclear_module>();
  record->module_id = "n";
  record->module_type = "nuclear";
  record->convergence = "1";
  record->battery_item_key = "30012";
  // The module is registered and sent before the page opens, so the first check covers what the
  // popup draws on opening and the later ones what it draws on a change.
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
  auto page = OpenEdition();
  ASSERT_TRUE(page);
  auto popup = TapForFleet(page->buttonInformation);
  ASSERT_TRUE(popup);
  // Checks both sections against the expected state. In each, the icon and the plus sign exclude
  // one another and the name falls back to 101783. The sprite name is compared only when the
  // section is filled.
  auto shows = [&](bool nuclear, bool battery) {
    EXPECT_EQ(Shown(popup->spriteNuclearIcon.As<Engine::Component>()), nuclear);
    EXPECT_EQ(Shown(popup->spriteNuclearIconPlus.As<Engine::Component>()), !nuclear);
    EXPECT_EQ(popup->labelNuclearName->text(), ToLocalize(nuclear ? 100194 : 101783));
    if (nuclear) {
      EXPECT_EQ(popup->spriteNuclearIcon->spriteName, "7");
    }
    EXPECT_EQ(Shown(popup->spriteBatteryIcon.As<Engine::Component>()), battery);
    EXPECT_EQ(Shown(popup->spriteBatteryIconPlus.As<Engine::Component>()), !battery);
    EXPECT_EQ(popup->labelBatteryName->text(), ToLocalize(battery ? 100195 : 101783));
    if (battery) {
      EXPECT_EQ(popup->spriteBatteryIcon->spriteName, "8");
    }
  };
  {
    SCOPED_TRACE("opened");
    shows(true, true);
  }
  // The same record is edited in place and sent again. The battery key is still set, so only the
  // nuclear section may empty: the two do not depend on each other.
  record->convergence = "";
  Zov::Data::Manager::UpdateSourceData({record});
  {
    SCOPED_TRACE("convergence ended");
    shows(false, true);
  }
  record->battery_item_key = "";
  Zov::Data::Manager::UpdateSourceData({record});
  {
    SCOPED_TRACE("battery taken off");
    shows(false, false);
  }
  // The fixture's TearDown does not clear these two tables, so the test that fills them does.
  T::Manager::skill_buffsp_list.dicData.Clear();
  T::Manager::skill_buffsp2_list.dicData.Clear();
}

// The own fleet's pieces are the inventory's items the commander wears, by
// slot; a change of what is worn redraws every slot, and an id the inventory
// does not hold leaves its slot empty.
TEST_F(FleetInfoPopupTest, TheOwnFleetFollowsWhatTheCommanderWears) {
  namespace P = Zov::Data::Source::Packet;
  // Both pieces are held and marked as the commander's. Which slot a piece is drawn in comes from
  // the separate CommanderEquipment map below, from slot to item id.
  P::HeroInventory inventory;
  for (const auto& [id, key] : std::vector<std::pair<const char*, int32_t>>{{"e1", 23050001}, {"e2", 23010001}}) {
    P::EquipItem piece;
    piece.id = id;
    piece.item_key = key;
    piece.equip_hero_id = "commander";
    inventory.equips[id] = piece;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
  Zov::X::Dict<std::string> worn;
  worn["2301"] = "e2";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipment>(worn)});
  auto page = OpenEdition();
  ASSERT_TRUE(page);
  auto popup = TapForFleet(page->buttonInformation);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->uiframeEquipWeapon->ItemKey(), 23010001);
  // e1 is in the inventory with equip_hero_id set, yet its slot is empty because the worn map
  // names only e2. The map decides, not the mark on the item.
  EXPECT_EQ(popup->uiframeEquipShoes->ItemKey(), 0);

  // This map replaces the first one as a whole. It has no 2301, so the weapon goes; the gloves
  // come in under the slot's name, and 2306 points to an id that was never put in the inventory.
  Zov::X::Dict<std::string> changed;
  changed["CommanderGloves"] = "e1";
  changed["2306"] = "gone";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipment>(changed)});
  EXPECT_EQ(popup->uiframeEquipWeapon->ItemKey(), 0) << "a piece taken off leaves its slot";
  EXPECT_EQ(popup->uiframeEquipWeapon->labelEquipName->text(), ToLocalize(101783));
  EXPECT_EQ(popup->uiframeEquipShoes->ItemKey(), 23050001);
  EXPECT_EQ(popup->uiframeEquipShoes->labelEquipName->text(), ToLocalize(100194));
  EXPECT_EQ(popup->uiframeEquipAccessory->ItemKey(), 0) << "an id the inventory does not hold";
  EXPECT_TRUE(Shown(popup->uiframeEquipAccessory->spriteIconPlus.As<Engine::Component>()));
}

// The deep edition's own fleet names the player's sector after the blank.
TEST_F(FleetInfoPopupTest, TheDeepEditionsOwnFleetNamesThePlayersSector) {
  // The server_id 12 is what the label later shows as "#12", so the account must be known before
  // the popup opens.
  auto account = std::make_shared<Zov::Data::Source::Packet::Account>();
  account->account_id = "dev-account-1";
  account->server_id = 12;
  Zov::Data::Manager::UpdateSourceData({account});
  const std::string deep = FleetAsset("assets/devserver/web/api/user/period_event/dark_zone_deep/info.json");
  // The deep edition asks under its own path, so the answer in kInfo does not serve it. The status
  // is put in front in the same way as for the scouted state.
  answers["/api/user/period_event/dark_zone_deep/info"] = "{\"status\":0," + deep.substr(deep.find('{') + 1);
  auto page = Zov::UI_::OpenContent<DZ::UiDarkZone>();
  ASSERT_TRUE(page);
  // OpenEdition always sets the normal type, so this test opens the page itself and goes through
  // the same two settles.
  page->SetDarkZoneType(DZ::EventDarkZoneType::Deep);
  Settle();
  Settle();
  auto popup = TapForFleet(page->buttonInformation);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelNickname->text(), Widgets::EscapeMarkup(Zov::Data::Manager::Commander::FullName() + " #12"));
}

// Three captains scouted: the captain and the sub-captain show the first two.
TEST_F(FleetInfoPopupTest, OfThreeScoutedCaptainsTheFirstTwoShow) {
  // All three captains get rows, so none is left out for want of a name and only the number of
  // places can decide.
  ASSERT_TRUE(T::Manager::hero_base.LoadTable(
      R"([{"KEY":"hb-1","LIST_KEY":"hl-1","STAR":3},{"KEY":"hb-2","LIST_KEY":"hl-2","STAR":3},
          {"KEY":"hb-3","LIST_KEY":"hl-3","STAR":3}])",
      false));
  ASSERT_TRUE(T::Manager::hero_list.LoadTable(
      R"([{"KEY":"hl-1","_NAME":100196},{"KEY":"hl-2","_NAME":100195},{"KEY":"hl-3","_NAME":100194}])", false));
  std::string state = FleetScoutedState();
  const std::string one = R"("hb-none": {"level": 9})";
  // Replacing at a position that was not found would throw, so a change in the shared sample text
  // fails here with a clear message.
  ASSERT_NE(state.find(one), std::string::npos);
  state.replace(state.find(one), one.size(), R"("hb-2": {"level": 9}, "hb-3": {"level": 4})");
  answers[kInfo] = state;
  auto page = OpenEdition();
  ASSERT_TRUE(page);
  auto rows = page->uiframeChallengeList->Rows();
  ASSERT_FALSE(rows.empty());
  auto popup = TapForFleet(rows[0]->buttonScout);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Shown(popup->uiframeCaptain.As<Engine::Component>()));
  ASSERT_TRUE(Shown(popup->uiframeSubCaptain.As<Engine::Component>()));
  EXPECT_EQ(popup->uiframeCaptain->labelCaptainName->text(), ToLocalize(100196));
  // hb-2 leads to hl-2 and so to 100195. The third captain's 100194 must not turn up in either
  // place, which shows that the order of the answer is kept.
  EXPECT_EQ(popup->uiframeSubCaptain->labelCaptainName->text(), ToLocalize(100195));
}

}  // namespace
}  // namespace FleetInfoPopupTest
