// The detail popup of what the player's fleets hold and the pirate base's
// information popup, opened by the view buttons of the structures' rings as a
// player taps them: live counters on the synchronised clock, the fleet framed
// in its slot, return confirmations answered through the message box, the
// calls they send, and the popups' own closing rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/state/local_records.h"
#include "data/store/manager.h"
#include "platform/engine/date_time.h"
#include "data/tables/battle_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "field/structures/structures.h"
#include "field/structures/structures_fixture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"
#include "screens/field/fleets/ui_fleet_info.h"
#include "screens/field/popup/ui_popup_field_object_detail_info.h"
#include "screens/field/popup/ui_popup_pirate_resource_base_info.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/widgets/message_box.h"

namespace ObjectDetailInfoTest {
namespace {

using namespace StructuresTest;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Field::UiFrameFleetInfo;
using Zov::Scene::Ui::Content::Field::Popup::UiFrameFleetInfoItem;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldObjectDetailInfo;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupPirateResourceBaseInfo;
using Zov::Scene::Ui::Content::Popup::MessageBox;
namespace T = Zov::Table;

// In whole seconds on the synchronised clock. The terms and gathering starts below are written as
// offsets from it, apart from those placed on the device's clock or at the ends of the integer
// range.
constexpr int64_t kNow = 2'000'000;

// The clock is synchronised in ticks of 100 nanoseconds, 10,000,000 to the second. Taking a double
// lets a test stop between two seconds: 2,000,010.9 becomes 20,000,109,000,000 ticks, far below
// where a double loses whole numbers.
void DetailInfoSyncTo(double seconds) {
  Vantel::Utility::Timer::Sync(static_cast<int64_t>(seconds * 10'000'000.0));
}

// Connects the structures' view buttons to the real popups, so that a test goes the player's whole
// way: entity, ring button, popup, message box, server call. The tables loaded here hold just the
// rows that the tests' entities resolve to.
class DetailPopupsTest : public StructuresFixture {
 protected:
  std::vector<std::string> ExtraFrames() const override {
    return {"UiPopupFieldObjectDetailInfo", "UiPopupPirateResourceBaseInfo", "UiFrameFleetInfo"};
  }
  void SetUp() override {
    StructuresFixture::SetUp();
    // A structure opens its popup through these function pointers. They are set after the base
    // set-up and before a structure is shown, so that a tap reaches the real popup.
    auto& seams = Object::StructureSeams();
    seams.OpenObjectDetailInfo = &UiPopupFieldObjectDetailInfo::OpenFor;
    seams.OpenTradeDetailInfo = &UiPopupFieldObjectDetailInfo::OpenForTrade;
    seams.OpenPirateBaseInfo = &UiPopupPirateResourceBaseInfo::OpenFor;
    // The keys are the ship ids that the fleets below carry in departure_ships, as text there and
    // as numbers here.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(R"([{"KEY":101,"GRADE":1,"KIND":1},{"KEY":102,"GRADE":2,"KIND":1}])",
                                                false));
    // The key is the entity's resource type and its level in two digits, so metal at level 3 finds
    // metal_03. AMOUNT is the full size shown after the slash, 5,000 or 8,000, whatever the entity
    // still holds.
    ASSERT_TRUE(T::Manager::resource_planet.LoadTable(R"([{"KEY":"metal_03","_NAME":100195,"LEVEL":3,"AMOUNT":5000},
        {"KEY":"wrecked_ship_02","_NAME":100195,"LEVEL":2,"AMOUNT":8000}])", false));
    // R1 is the full size shown after the slash for the level 4 base, 20,000, while the entity
    // itself starts with 10,000 left.
    ASSERT_TRUE(T::Manager::pirate_resource_planet.LoadTable(
        R"([{"KEY":"pirate_resource_planet_Lv4_R1","LEVEL":4,"R1":20000,"_NAME":100194,"LEVEL_LIMIT":1}])", false));
    // Comes last, so that a test starts at kNow unless it sets the clock itself.
    DetailInfoSyncTo(kNow);
  }
  // The tables are static and would carry their rows into the next test. The last two are filled
  // by the trade port test alone, but clearing them here also covers a test that stops early at a
  // failed ASSERT.
  void TearDown() override {
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::resource_planet.dicData.Clear();
    T::Manager::pirate_resource_planet.dicData.Clear();
    T::Manager::planet_etc.dicData.Clear();
    T::Manager::planet_trade.dicData.Clear();
    StructuresFixture::TearDown();
  }

  // One of the player's fleets, bound to the entity.
  static void MyFleetAt(const std::string& entityId) {
    // The entity id ties the fleet to a structure, and the account id "me" makes it the player's.
    // Both must match the entity under test, or the popup finds no fleet to show or call home.
    auto fleet = std::make_shared<P::FleetInfo>();
    fleet->fleet_id = "fleet-" + entityId;
    fleet->account_id = "me";
    fleet->entity_id = entityId;
    fleet->departure_ships["101"] = 12;
    Zov::Data::Manager::UpdateSourceData({fleet});
  }
  // A level 3 metal planet of the player's at [50, 60] with 1,000 left, and
  // the player's fleet on it gathering `rate` a second for 2,000 seconds.
  std::shared_ptr<P::resource_planet_MapEntity> OwnGatheringPlanet(const std::string& id, float rate) {
    auto e = Entity<P::resource_planet_MapEntity>("resource_planet", id, 1, 50, 60);
    e->occupant = Person("me", "Me");
    e->resource_type = "metal";
    e->level = 3;
    // What was left when the term began. The popup takes the gathered amount off it, so ten
    // seconds at one a second leave 990.
    e->amount = 1000;
    e->harvest_term = std::make_shared<P::Term>();
    e->harvest_term->start_time = kNow;
    e->harvest_term->end_time = kNow + 2000;
    e->mining_per_seconds = rate;
    // Stored before the structure is shown, so that the fleet is already known when the popup
    // fills itself.
    MyFleetAt(id);
    return e;
  }
  template <class TStructure>
  Ref<TStructure> TapView(const std::shared_ptr<P::MapEntity>& e, Kind view = Kind::view) {
    // The order matters: the ring's buttons exist once the structure is selected and has had
    // frames to build them. After the tap, the calls it made are settled and the popup gets 25
    // frames to open, or to close again if its time is already over.
    auto structure = Show<TStructure>(e);
    structure->Selected(true);
    StepFrames(2);
    TapButton(view);
    Settle();
    StepFrames(25);
    return structure;
  }
  // May be null, or a popup already closed, when opening failed or the term was over at once.
  // Callers therefore test both the reference and IsOpened().
  static Ref<UiPopupFieldObjectDetailInfo> Detail() {
    return Zov::UI_::GetTopPopup<UiPopupFieldObjectDetailInfo>();
  }
  static Ref<UiPopupPirateResourceBaseInfo> PirateInfo() {
    return Zov::UI_::GetTopPopup<UiPopupPirateResourceBaseInfo>();
  }
  template <class TPart>
  static bool Shown(const Ref<TPart>& w) {
    // Reads the widget's own switch, not its parents', so a part inside a hidden parent can still
    // count as shown. A null reference counts as hidden, which lets the EXPECT_FALSE checks pass
    // for a missing part too.
    return w && w->sceneObject()->activeSelf();
  }
  // Fetched again after a tap that asks for confirmation, because an answered or closed box is no
  // longer the one in question.
  static Ref<MessageBox> Box() { return Zov::UI_::GetTopPopup<MessageBox>(); }
  // Lets the synchronised clock reach `seconds` and the timers see it.
  void At(double seconds) {
    // The clock moves first and the frames follow, since the timers notice the new time when a
    // frame runs. Without the frames the labels would keep their old counts.
    DetailInfoSyncTo(seconds);
    StepFrames(2, 0.02);
  }
};

TEST_F(DetailPopupsTest, TheRatePerMinuteIsCutAndKeepsSmallFractions) {
  // The rate comes in per second and is shown per minute: 0.5 gives 30 and 0.01 gives 0.6, which a
  // cut to whole numbers would turn into 0. The float nearest to 1/60 lies slightly above it, so
  // 60 times that still shows 1 after the cut.
  const std::vector<std::pair<float, std::string>> cases{
      {0.5f, "30/M"}, {0.01f, "0.6/M"}, {20.0f, "1,200/M"}, {0.0f, "0/M"}, {1.0f / 60.0f, "1/M"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(UiPopupFieldObjectDetailInfo::RatePerMinute(rate), text) << rate;
}

TEST_F(DetailPopupsTest, AnOwnPlanetCountsItsGatheringFramesItsFleetAndReturnsOnlyOnOk) {
  auto e = OwnGatheringPlanet("rp-1", 1.0f);
  TapView<Object::ResourcePlanet>(e);
  auto popup = Detail();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelTopTitle->text(), ToLocalize(101167));
  EXPECT_TRUE(Shown(popup->TargetInfo) && Shown(popup->ResourcePlanetDetailInfo));
  EXPECT_FALSE(Shown(popup->RescueDetailInfo) || Shown(popup->TradeInfo) || Shown(popup->FieldOccupationDetailInfo));
  EXPECT_EQ(popup->LabelTargetLocation->label->text(), "[X 50 : Y 60]");
  EXPECT_EQ(popup->LabelTargetName->label->text(), "Lv.3 " + ToLocalize(100195));
  EXPECT_EQ(popup->LabelHarvestSpeed->text(), "60/M");
  EXPECT_FALSE(Shown(popup->BtnBuff));

  // Cut, never rounded: 10.9 seconds at one a second gathered ten.
  At(kNow + 10.9);
  EXPECT_EQ(popup->LabelHarvestAmount->text(), "10");
  // 1,000 left at the start less the 10 gathered is 990. The 5,000 comes from the table row, not
  // from the entity.
  EXPECT_EQ(popup->LabelResourceAmount->text(), "[92C0FF]990[-]/5,000");

  // The fleet that gathers sits in the gathering's fleet slot.
  ASSERT_TRUE(popup->ui_frame_fleet_info);
  EXPECT_EQ(popup->ui_frame_fleet_info->transform()->parent(), popup->HarvestFleetInfoRoot->transform());
  // Asks for the whole chain of parents, unlike Shown(): the frame must really be visible inside
  // the slot, not just switched on.
  EXPECT_TRUE(popup->ui_frame_fleet_info->sceneObject()->activeInHierarchy());

  // Anything but Ok keeps the popup and sends nothing.
  TakeCalls();
  // The calls made while opening were taken just before, so the list checked after the box closes
  // holds what this tap led to and nothing older.
  Tap(popup->ButtonReturn->button);
  auto box = Box();
  ASSERT_TRUE(box && box->IsOpened());
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(102191));
  box->Close();
  // Gives the box time to finish closing and a late call time to go out before the list is checked
  // for being empty.
  StepFrames(25);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(popup->IsOpened());

  // Asks a second time on the same popup, which shows that the refusal left the button usable.
  Tap(popup->ButtonReturn->button);
  box = Box();
  ASSERT_TRUE(box);
  // The box gets its frames to open before its Ok button is tapped.
  StepFrames(25);
  Tap(box->buttonOk);
  Settle();
  // The whole list is compared, so a second or doubled call would fail too. The body names the
  // planet's entity id, not the fleet's id.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/harvest_fleet_return"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"rp-1")"), std::string::npos) << LastBody();
  EXPECT_FALSE(popup->IsOpened());
}

// The gathering rate is the server's: one past any planet's holds the counts
// at the end of their range instead of wrapping them to negative ones.
TEST_F(DetailPopupsTest, AnExtremeGatheringRateHoldsTheCountsAtTheEndOfTheirRange) {
  // Close to the largest float, about 3.4e38. Times 60 it would already leave the float range, and
  // it is far past the 64-bit maximum of about 9.2e18, so the counts have to be clamped before
  // they become integers.
  auto e = OwnGatheringPlanet("rp-fast", 3e38f);
  TapView<Object::ResourcePlanet>(e);
  auto popup = Detail();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelHarvestSpeed->text(), "9,223,372,036,854,775,807/M");
  At(kNow + 10.0);
  EXPECT_EQ(popup->LabelHarvestAmount->text(), "9,223,372,036,854,775,807");
  // 1,000 less the largest 64-bit number is negative but still fits, so no clamp applies here. The
  // test asks just for a minus sign straight after the colour tag.
  EXPECT_EQ(popup->LabelResourceAmount->text().rfind("[92C0FF]-", 0), 0u) << popup->LabelResourceAmount->text();
}

TEST_F(DetailPopupsTest, AWreckShowsTheRescueAndTheGatheringEndClosesThePopup) {
  auto e = Entity<P::resource_planet_MapEntity>("resource_planet", "wr-1", 1, 7, 8);
  e->occupant = Person("me", "Me");
  e->resource_type = "wrecked_ship";
  e->level = 2;
  e->amount = 6000;
  e->harvest_term = std::make_shared<P::Term>();
  e->harvest_term->start_time = kNow - 100;
  e->harvest_term->end_time = kNow + 50;
  e->mining_per_seconds = 12.5f;
  TapView<Object::ResourcePlanet>(e);
  auto popup = Detail();
  ASSERT_TRUE(popup && popup->IsOpened());
  // Fixes the time gathered at exactly 100 seconds: 100 times 12.5 is 1,250 rescued, and 6,000
  // less 1,250 leaves 4,750. The speed is 12.5 times 60, or 750 a minute.
  At(kNow);
  EXPECT_EQ(popup->LabelTopTitle->text(), ToLocalize(106617));
  EXPECT_TRUE(Shown(popup->RescueDetailInfo));
  EXPECT_FALSE(Shown(popup->ResourcePlanetDetailInfo));
  EXPECT_EQ(popup->LabelRescueAmount->label->text(), "1,250");
  EXPECT_EQ(popup->LabelRemainAmount->text(), "[92C0FF]4,750[-]/8,000");
  EXPECT_EQ(popup->LabelRescueSpeed->text(), "750/M");

  // Closing the popup closes a confirmation still open.
  Tap(popup->ButtonReturn->button);
  auto box = Box();
  ASSERT_TRUE(box && box->IsOpened());
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(106620));
  // The confirmation is left unanswered here. It must go with its popup, or a later Ok would act
  // for a popup that is gone, and the popup must let go of its reference as well.
  popup->Close();
  StepFrames(25);
  EXPECT_FALSE(box->IsOpened());
  EXPECT_FALSE(popup->ReturnMessageBox());

  // Open again, from its pool: the countdown's end closes it.
  auto e2 = Entity<P::resource_planet_MapEntity>("resource_planet", "wr-3", 1, 7, 10);
  e2->occupant = Person("me", "Me");
  e2->resource_type = "wrecked_ship";
  e2->harvest_term = std::make_shared<P::Term>();
  e2->harvest_term->start_time = kNow;
  // Five seconds leave the popup time to open and be checked, and the jump to six then passes the
  // end. Level and amount stay unset because the term alone matters.
  e2->harvest_term->end_time = kNow + 5;
  TapView<Object::ResourcePlanet>(e2);
  popup = Detail();
  ASSERT_TRUE(popup && popup->IsOpened());
  At(kNow + 6);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(DetailPopupsTest, AGatheringWithoutTermEndsAtOnceWithoutLeavingATimer) {
  // A countdown over no span is over while it is being watched: the popup
  // closes during its own fill and must not touch what the close dropped.
  auto e = Entity<P::resource_planet_MapEntity>("resource_planet", "rp-0", 1, 1, 2);
  e->occupant = Person("me", "Me");
  e->resource_type = "metal";
  e->level = 3;
  TapView<Object::ResourcePlanet>(e);
  auto popup = Zov::UI_::GetTopPopup<UiPopupFieldObjectDetailInfo>();
  // A popup that was not found and one that has closed again both count as over.
  EXPECT_FALSE(popup && popup->IsOpened());
}

TEST_F(DetailPopupsTest, AnOccupationWithoutNicknameShowsTheUserIdAndReturnsItsCell) {
  auto account = std::make_shared<P::Account>();
  account->account_id = "me";
  account->user_id = "pilot-77";
  account->server_id = 1;
  // The user id is taken from the stored account, so the account has to be there before the popup
  // fills the name. The occupant's empty nickname below is what makes the popup fall back to it.
  Zov::Data::Manager::UpdateSourceData({account});
  auto e = Entity<P::field_occupation_MapEntity>("field_occupation", "fo-1", 1, 9, 8);
  e->occupant = Person("me", "");
  TapView<Object::FieldOccupation>(e);
  auto popup = Detail();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelTopTitle->text(), ToLocalize(102523));
  EXPECT_EQ(popup->LabelTargetName->label->text(), "pilot-77");
  EXPECT_TRUE(Shown(popup->FieldOccupationDetailInfo));
  EXPECT_EQ(popup->target_type, UiPopupFieldObjectDetailInfo::TargetType::FieldOccupation);
  TakeCalls();
  Tap(popup->ButtonReturn->button);
  auto box = Box();
  ASSERT_TRUE(box);
  StepFrames(25);
  Tap(box->buttonOk);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/field_occupation_return"});
  // The cell goes out as [x, y] next to the entity id. The planets' return call is checked for the
  // entity id alone.
  EXPECT_NE(LastBody().find(R"("location":[9,8])"), std::string::npos) << LastBody();
  EXPECT_NE(LastBody().find(R"("target_entity_id":"fo-1")"), std::string::npos) << LastBody();
}

TEST_F(DetailPopupsTest, ATradePortShowsItsPlanetItsTermFillingAndItsRewards) {
  ASSERT_TRUE(T::Manager::planet_etc.LoadTable(R"([{"KEY":"p_7","_NAME":100196}])", false));
  // The trade's key 31 matches the entity's trade_key "31", and its PLANET_KEY leads to the
  // planet_etc row that gives the planet's name.
  ASSERT_TRUE(T::Manager::planet_trade.LoadTable(
      R"([{"KEY":31,"PLANET_KEY":"p_7","REWARD_R2":400,"BONUS_ITEM":5001,"BONUS_ITEM_COUNT":2}])", false));
  auto e = Entity<P::field_occupation_MapEntity>("field_occupation", "tp-1", 1, 4, 5);
  e->occupant = Person("me", "[b]Me", 0, "MY");
  e->sub_type = "trade_port";
  e->trade_term = std::make_shared<P::Term>();
  e->trade_term->start_time = kNow;
  e->trade_term->end_time = kNow + 100;
  e->trade_info = std::make_shared<P::TradeInfo>();
  e->trade_info->trade_key = "31";
  e->trade_info->planet_key = "p_7";
  e->trade_info->guild_short_name = "OWN";
  TapView<Object::FieldOccupation>(e, Kind::trade_view);
  auto popup = Detail();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelTopTitle->text(), ToLocalize(106649));
  EXPECT_TRUE(Shown(popup->TradeInfo) && Shown(popup->FieldOccupationDetailInfo));
  EXPECT_FALSE(Shown(popup->TargetInfo));
  // "[[]" is the markup for a plain opening bracket, so that [OWN] is not read as a tag. This
  // guild name comes from the trade's own record, while the owner's line takes "MY" from the
  // occupant.
  EXPECT_EQ(popup->LabelPlanetName->text(), "[[]OWN] " + ToLocalize(100196));
  // The player's name contains "[b]". Escaped, it is shown as typed instead of turning the text
  // bold.
  EXPECT_EQ(popup->LabelOwnerName->text(), "[[]MY] " + Widgets::EscapeMarkup("[b]Me"));
  // The bar fills as the term runs. The 0.05 allows for up to five of the 100 seconds passing
  // while the popup opens, and 75 seconds then give 0.75.
  EXPECT_LT(popup->ProgressRemainTime->value(), 0.05f);
  At(kNow + 75);
  EXPECT_NEAR(popup->ProgressRemainTime->value(), 0.75f, 0.02f);
  TakeCalls();
  Tap(popup->ButtonReturn->button);
  auto box = Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(106672));
  StepFrames(25);
  Tap(box->buttonOk);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/field_occupation_return"});
  EXPECT_NE(LastBody().find(R"("location":[4,5])"), std::string::npos) << LastBody();
}

// A trade term whose ends lie at the ends of their range (a bad record) is a
// term already over: the popup closes during its fill, as for no term at all.
TEST_F(DetailPopupsTest, ATradeTermAtTheEndsOfItsRangeIsOverAtOnce) {
  // In the first pair, end less start does not fit in 64 bits, so a plain subtraction would
  // overflow. In the second the end lies before the start. Both have to count as a finished term.
  const struct {
    int64_t start, end;
  } cases[] = {{INT64_MIN, INT64_MAX}, {INT64_MAX, INT64_MIN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
    auto e = Entity<P::field_occupation_MapEntity>("field_occupation", "tp-1", 1, 4, 5);
    e->occupant = Person("me", "Me", 0, "MY");
    e->sub_type = "trade_port";
    e->trade_term = std::make_shared<P::Term>();
    e->trade_term->start_time = c.start;
    e->trade_term->end_time = c.end;
    TapView<Object::FieldOccupation>(e, Kind::trade_view);
    StepFrames(25);
    auto popup = Detail();
    EXPECT_FALSE(popup && popup->IsOpened());
  }
}

class PirateBaseInfoTest : public DetailPopupsTest {
 protected:
  // The guild id decides whose base it is: the tests' player is in guild 7, so 7 makes it the
  // player's own guild's base and 9 another's. The tests rely on the order of the gatherings, the
  // other member's first and the player's second.
  std::shared_ptr<P::pirate_resource_base_MapEntity> Base(int32_t guildId) {
    auto e = Entity<P::pirate_resource_base_MapEntity>("pirate_resource_base", "pb-1", 1, 30, 40);
    e->level = 4;
    e->resource_type = "mineral";
    e->amount = 10000;
    e->occupant = Person("lead", "Lead", guildId, "PIR");
    e->occupant->guild_name = "Pirates";
    P::GatherInfo a;
    a.account_id = "other";
    a.gather_start_time = kNow;
    a.mining_speed = 1.0f;
    a.gather_max = 1'000'000;
    P::GatherInfo b = a;
    b.account_id = "me";
    b.mining_speed = 3.0f;
    // The player's own gathering counts on the device's clock; a start far
    // ahead keeps its mined amount from reaching the maximum here.
    b.gather_start_time = 4'000'000'000;
    e->gather_info = {a, b};
    return e;
  }
};

TEST_F(PirateBaseInfoTest, TheOwnGuildsBaseCountsDownShowsItsFleetsAndClosesWhenEmpty) {
  Me("me", 1, 7, 3);
  // Set before the tap, because the popup asks for these details as it opens. The ships add up to
  // 30 + 40 + 5 = 75 of 100.
  answers["/api/user/account/battle/pirate_resource_planet_info"] = R"({"status":0,"max_member_count":5,
      "max_ship_count":100,"fleet_list":[{"fleet_id":"a","account_id":"me","name":"Mine","departure_ships":{"101":30}},
      {"fleet_id":"b","account_id":"mate","name":"[i]Mate","departure_ships":{"101":40,"102":5}}]})";
  TapView<Object::PirateResourceBase>(Base(7));
  auto popup = PirateInfo();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelLevel->text(), "Lv.4");
  EXPECT_EQ(popup->LabelCoordinate->text(), "[X:30 Y:40]");
  EXPECT_EQ(popup->LabelGuildName->text(), "[42C7FF][[]PIR]Pirates");
  EXPECT_TRUE(Shown(popup->WidgetMining) && Shown(popup->WidgetFleetCount));
  EXPECT_FALSE(Shown(popup->LabelScoutEnemy));
  EXPECT_TRUE(Shown(popup->ButtonConfirm)) << "no fleet of the player's at the base";
  EXPECT_FALSE(Shown(popup->ButtonReturn));
  // The player's own speed, 3 a second times 60, not the average by which the base's amount falls.
  EXPECT_EQ(popup->LabelMiningSpeed->text(), "180/M");
  EXPECT_EQ(popup->LabelFleetCount->text(), "75/100");
  ASSERT_EQ(popup->Scrollview->ItemList().size(), 2u);
  auto second = popup->Scrollview->GetItem(1).As<UiFrameFleetInfoItem>();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->LabelName->text(), "[A0CFFA]" + Widgets::EscapeMarkup("[i]Mate"));

  // The average speed of the two gatherings is 2 a second.
  At(kNow + 500);
  // 500 seconds at 2 a second take 1,000 off the 10,000. At 5,000 seconds the whole 10,000 is
  // gone, and the popup closes by itself.
  EXPECT_EQ(popup->LabelAmount->text(), "[74CCFF]9,000[-]/20,000");
  At(kNow + 5000);
  EXPECT_FALSE(popup->IsOpened());
  // Asleep, the rows are given back.
  EXPECT_TRUE(popup->Scrollview->ItemList().empty());
}

TEST_F(PirateBaseInfoTest, AnotherGuildsBaseEstimatesWhatIsLeftAndInvitesToScout) {
  Me("me", 1, 7, 3);
  auto e = Base(9);
  // Drops the player's gathering, so a single one remains: 3 a second for 100 seconds takes 300
  // off 1,000 and leaves 700.
  e->gather_info.resize(1);
  e->gather_info[0].mining_speed = 3.0f;
  e->amount = 1000;
  // The clock is moved before the popup opens, so the 100 seconds are already in its first
  // estimate.
  DetailInfoSyncTo(kNow + 100);
  TapView<Object::PirateResourceBase>(e);
  auto popup = PirateInfo();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelAmount->text(), "[74CCFF]700[-]/20,000");
  EXPECT_EQ(popup->LabelGuildName->text(), "[FF0000][[]PIR]Pirates");
  EXPECT_TRUE(Shown(popup->LabelScoutEnemy) && Shown(popup->ButtonConfirm));
  EXPECT_FALSE(Shown(popup->WidgetMining) || Shown(popup->ButtonReturn) || Shown(popup->Scrollview));
  Tap(popup->ButtonConfirm);
  EXPECT_FALSE(popup->IsOpened());
}

// A hugely negative gathering speed from the server mines below the range:
// what is left is held at the end of the range, not wrapped.
TEST_F(PirateBaseInfoTest, AHugelyNegativeSpeedHoldsAnotherGuildsEstimateAtTheEndOfTheRange) {
  Me("me", 1, 7, 3);
  // The first gathering began long ago; the second, hugely negative, begins
  // later, so that both still run.
  auto other = Base(9);
  other->gather_info.resize(2);
  other->gather_info[0].gather_start_time = kNow - 1'000'000'000;
  other->gather_info[0].gather_max = 9'000'000'000'000'000'000;
  other->gather_info[1].gather_start_time = kNow + 1000;
  other->gather_info[1].mining_speed = -1e20f;
  other->gather_info[1].gather_max = -9'000'000'000'000'000'000;
  DetailInfoSyncTo(kNow + 100);
  TapView<Object::PirateResourceBase>(other);
  auto popup = PirateInfo();
  ASSERT_TRUE(popup && popup->IsOpened());
  // A negative mined amount adds to what is left, which runs past the 64-bit maximum and stops
  // there. The table's 20,000 does not cap it.
  EXPECT_EQ(popup->LabelAmount->text(), "[74CCFF]9,223,372,036,854,775,807[-]/20,000");
}

TEST_F(PirateBaseInfoTest, ThePlayersMiningFleetIsCalledHomeAfterOk) {
  Me("me", 1, 7, 3);
  // The same id as the base's. A fleet of the player's at the base is what swaps the confirm
  // button for the return button.
  MyFleetAt("pb-1");
  TapView<Object::PirateResourceBase>(Base(7));
  auto popup = PirateInfo();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(Shown(popup->ButtonReturn));
  EXPECT_FALSE(Shown(popup->ButtonConfirm));
  TakeCalls();
  Tap(popup->ButtonReturn);
  auto box = Box();
  ASSERT_TRUE(box);
  StepFrames(25);
  Tap(box->buttonOk);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/harvest_fleet_return"});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"pb-1")"), std::string::npos) << LastBody();
  EXPECT_FALSE(popup->IsOpened());
}

// The player's own gathering counts on the device's clock, held here: 1.5 a
// second for 100 seconds is 150, and the popup closes when it reaches the
// gathering's maximum of 300.
TEST_F(PirateBaseInfoTest, ThePlayersOwnMiningCountsOnTheDeviceClockAndClosesAtItsMaximum) {
  const int64_t wall = 1'800'000'000;
  // Puts the system clock back when the test leaves its scope, also when a failed ASSERT returns
  // early. Otherwise the held time would leak into later tests.
  struct HeldWallClock {
    explicit HeldWallClock(int64_t seconds) {
      // The seconds count from the timer's epoch, as gather_start_time does, so that the two can
      // be subtracted.
      Engine::WallClock::SetFake(Vantel::Utility::Timer::Epoch + Engine::TimeSpan::FromSecondsWhole(seconds));
    }
    ~HeldWallClock() { Engine::WallClock::UseSystem(); }
  } held(wall);
  Me("me", 1, 7, 3);
  auto e = Base(7);
  e->gather_info[1].gather_start_time = wall - 100;
  e->gather_info[1].mining_speed = 1.5f;
  e->gather_info[1].gather_max = 300;
  TapView<Object::PirateResourceBase>(e);
  auto popup = PirateInfo();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelMiningSpeed->text(), "90/M");
  // Moves the synchronised clock by ten seconds while the device's stands still. The count stays
  // at 150, which shows which clock it follows.
  At(kNow + 10);
  EXPECT_EQ(popup->LabelMining->text(), "150");
  EXPECT_TRUE(popup->IsOpened());
  Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromSecondsWhole(100));
  // The device's clock now gives 200 seconds times 1.5, the maximum of 300, and the frames let the
  // popup see it. The base has lost only about 14 of its 10,000 by now, so it is not emptiness
  // that closes the popup.
  At(kNow + 11);
  EXPECT_FALSE(popup->IsOpened()) << "300 mined: the gathering is full";
}

// A gathering of the player's without a speed tells no speed; fleets the
// server tells while the popup is open are added to those shown.
TEST_F(PirateBaseInfoTest, AGatheringWithoutSpeedShowsNoDataAndLaterFleetsAreAdded) {
  Me("me", 1, 7, 3);
  answers["/api/user/account/battle/pirate_resource_planet_info"] = R"({"status":0,"max_member_count":5,
      "max_ship_count":100,"fleet_list":[{"fleet_id":"a","account_id":"me","name":"Mine","departure_ships":{"101":30}}]})";
  auto e = Base(7);
  // A speed of zero is shown as the no-data text here, not as the "0/M" that the other popup's
  // rate would give.
  e->gather_info[1].mining_speed = 0.0f;
  TapView<Object::PirateResourceBase>(e);
  auto popup = PirateInfo();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelMiningSpeed->text(), ToLocalize(UiPopupPirateResourceBaseInfo::kTextNoData));
  EXPECT_EQ(popup->LabelFleetCount->text(), "30/100");
  ASSERT_EQ(popup->Scrollview->ItemList().size(), 1u);

  auto later = std::make_shared<Zov::Data::Source::SourcePirateResourcePlanetFleetInfo>();
  later->max_ship_count = 120;
  auto mate = std::make_shared<P::FleetInfo>();
  mate->fleet_id = "b";
  mate->account_id = "mate";
  mate->departure_ships["101"] = 45;
  later->fleet_list = {mate};
  // Goes in through the same store that server data passes through, while the popup is open and
  // watching.
  Zov::Data::Manager::UpdateSourceData({later});
  StepFrames(2);
  EXPECT_EQ(popup->Scrollview->ItemList().size(), 2u) << "each telling adds its rows";
  // The rows add up, but the count does not: it is taken from the latest telling alone, so 45 of
  // 120 rather than 30 + 45.
  EXPECT_EQ(popup->LabelFleetCount->text(), "45/120");
}

TEST_F(PirateBaseInfoTest, AFailedDetailRequestOpensNothing) {
  Me("me", 1, 7, 3);
  // A status other than 0 stands for a refused request. The popup needs the answer before it
  // opens, so the tap must leave nothing on the screen.
  answers["/api/user/account/battle/pirate_resource_planet_info"] = R"({"status":1})";
  TapView<Object::PirateResourceBase>(Base(7));
  auto popup = PirateInfo();
  EXPECT_FALSE(popup && popup->IsOpened());
}

}  // namespace
}  // namespace ObjectDetailInfoTest
