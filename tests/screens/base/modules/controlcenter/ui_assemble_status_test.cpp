// The assemble status page opened from its template: rows in start order
// with a join row while there is room, the counts against the limits, the
// owner's and a member's buttons, the banish and dissolve boxes sending only
// on Yes, the join handing the remaining ships to the dispatch page, a wait
// already over closing the page, the target area by kind, and the captain
// and ship lines of an unfolded row.
#include <gtest/gtest.h>

#include <memory>

#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "core/x/x_json_parser.h"
#include "core/ui/template_file.h"
#include "data/records/fleet_records.h"
#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/recording_ui.h"
#include "screens/base/modules/controlcenter/ui_assemble_info.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_progress.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "data/tables/to_localize.h"
#include "core/util/text/string_format.h"

namespace AssembleStatusTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace CC = Zov::Scene::Ui::Content::Module::ControlCenter;
using CC::UiAssembleStatus;
using CC::UiAssembleStatusItem;
using Engine::Ref;
using Zov::Scene::Ui::Result;

// The device clock the bars follow, read once per test.
int64_t kNow = 0;
// The account id that the record context answers for the player, so a fleet or an assemble built
// with it counts as the player's own.
constexpr const char* kMe = "me";

// The tables, the record context and the clock offset are static and outlive a test, so whatever
// SetUp or a test puts there has to be undone in TearDown.
class AssembleStatusTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The dispatch page's templates are opened beside the status page's own because the join ends
    // on that page.
    Open({"UiAssembleStatus", "UiDepartSetting", "UiPopupDepartPowerUp", "UiDepartSettingSortSelect",
          "UiPopupDepartSettingSortSelect", "UiFrameDepartSelectedCaptainItem", "UiDepartSettingDepartInfo",
          "UiDepartSettingTargetInfo"});
    // Fleets and assembles take their times relative to this one reading, so their order and
    // distances are fixed however long the test runs.
    kNow = XDateTime::DateTimeToEpoch(XDateTime::Now());
    // Only the account id is replaced; the other providers stay as they were. Install gives back
    // the former set, which TearDown needs to restore.
    P::RecordContext::Providers context = P::RecordContext::Current();
    context.MyAccountId = [] { return std::string(kMe); };
    previous_ = P::RecordContext::Install(context);
    // 201 and 202 share a grade and differ in kind, while 101 has a lower grade, so the order of
    // an unfolded row's ship lines depends on both columns.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1},{"KEY":201,"GRADE":2,"KIND":1},{"KEY":202,"GRADE":2,"KIND":2}])", false));
    // A captain's name is found in two steps: h1 leads by its LIST_KEY to l1, whose _NAME is the
    // text key 100001.
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"h1","LIST_KEY":"l1"},{"KEY":"h2","LIST_KEY":""}])", false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"l1","_NAME":100001}])", false));
    // Sprites of the ui_frame kind come from template files, each loaded once and kept by name in
    // icons. Another kind, or a template that does not load, gives an empty reference.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    P::RecordContext::Install(previous_);
    // One test moves the clock 601 seconds ahead; without this the next test would start with a
    // shifted clock.
    XDateTime::offset = Engine::TimeSpan(0);
    for (auto* t : {&T::Manager::unit_ship.dicData}) t->Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::planet_etc.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // The id and the name are derived from the account ("b" gives "f-b" and "name-b"), so a test can
  // tell from a row whose fleet it shows. All ships are of type 101, and the travel lasts 600
  // seconds from the start.
  static std::shared_ptr<P::FleetInfo> Fleet(const std::string& account, int64_t start, int32_t ships,
                                             int32_t command = 0) {
    auto f = std::make_shared<P::FleetInfo>();
    f->fleet_id = "f-" + account;
    f->account_id = account;
    f->name = "name-" + account;
    f->start_time = start;
    f->end_time = start + 600;
    f->event_command = command;
    f->departure_ships["101"] = ships;
    return f;
  }
  // The wait began a minute ago and has ten minutes left, so the page stays open unless a test
  // changes the times. The two limits are the ones the counts and the join row are measured
  // against.
  static std::shared_ptr<P::AssembleInfo> Assemble(const std::string& owner, int32_t members, int32_t ships) {
    auto a = std::make_shared<P::AssembleInfo>();
    a->id = "as1";
    a->account_id = owner;
    a->max_member_count = members;
    a->max_ship_count = ships;
    a->time_started = kNow - 60;
    a->time_complete = kNow + 600;
    a->destination = {12, 34};
    a->target_info = std::make_shared<P::AssembleInfo::TargetInfo>();
    a->target_info->target_type = "station";
    a->target_info->target_exists = true;
    a->target_info->name = "Bob";
    a->attacker_info = std::make_shared<P::AssembleInfo::AttackerInfo>();
    return a;
  }
  // The frames let the page fill its rows and look at its clock before the test does. A wait
  // already over closes the page in that span, so a page returned here is not necessarily open;
  // callers check IsOpened.
  Ref<UiAssembleStatus> Show(UiAssembleStatus::FleetList fleets, std::shared_ptr<P::AssembleInfo> assemble) {
    auto page = Zov::UI_::OpenContent<UiAssembleStatus>(std::string("Assemble"));
    if (page) page->SetContent(fleets, std::move(assemble));
    StepFrames(3);
    return page;
  }
  // The rows come in the list's own order, so an index is a place on the page. Call it again after
  // a refill, since the result is a copy of the list at that moment.
  static std::vector<Ref<UiAssembleStatusItem>> Rows(const Ref<UiAssembleStatus>& page) {
    std::vector<Ref<UiAssembleStatusItem>> rows;
    for (const auto& item : page->ListView->ItemList()) rows.push_back(item.As<UiAssembleStatusItem>());
    return rows;
  }
  // A button without a gray scaler counts as not gray.
  static bool Gray(const Ref<XUIButton>& b) { return b->grayscaler && b->grayscaler->isGray(); }
  // This asks about the whole hierarchy, so a control under a hidden parent is inactive too. An
  // empty reference also counts as inactive.
  template <class C>
  static bool Active(const Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }

  // The providers found before the test, held until TearDown installs them again.
  P::RecordContext::Providers previous_;
  // Owns the loaded templates for as long as the test runs, because the sprite loader hands out
  // their prototypes.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(AssembleStatusTest, RowsComeByStartTimeWithAJoinRowWhileThereIsRoom) {
  // The fleets are handed over out of order: starts of 10, 30 and 20 seconds ago must come out as
  // owner, c, b. Three of 5 members and 150 + 200 + 250 = 600 of 1,000 ships leave room on both
  // counts, which brings the fourth row.
  auto page = Show({Fleet("b", kNow - 10, 150), Fleet("owner", kNow - 30, 200), Fleet("c", kNow - 20, 250)},
                   Assemble("owner", 5, 1000));
  ASSERT_TRUE(page && page->IsOpened());
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->fleet_id(), "f-owner");
  EXPECT_EQ(rows[1]->fleet_id(), "f-c");
  EXPECT_EQ(rows[2]->fleet_id(), "f-b");
  EXPECT_TRUE(rows[3]->IsJoinRow());
  // The join row is not a team: four rows, but three teams in the count.
  EXPECT_EQ(page->LabelTeamCount->label->text(), "3 / 5");
  EXPECT_EQ(page->LabelShipCount->label->text(), "600 / 1,000");
  EXPECT_EQ(page->LabelOwnerName->label->text(), "name-owner");
  // The player is neither the owner nor among the fleets, so he is offered the join and not the
  // dissolving.
  EXPECT_TRUE(Active(page->BtnJoin));
  EXPECT_FALSE(Gray(page->BtnJoin));
  EXPECT_FALSE(Active(page->BtnDissolution));
  EXPECT_EQ(page->LabelTargetLocation->label->text(), "X 12 : Y 34");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active(rows[i]->BtnMinus)) << "only the owner banishes";
}

TEST_F(AssembleStatusTest, NoRoomOrAlreadyJoinedGreysJoinAndDropsTheJoinRow) {
  struct Case {
    const char* what;
    UiAssembleStatus::FleetList fleets;
    int32_t members, ships;
  };
  // Each case shuts one door and leaves the others open: the player's own fleet is in the list, 2
  // of 2 members are there, 600 + 400 fills the 1,000 ships, or the sum of 4,000,000,000 passes
  // the largest 32-bit value.
  const Case cases[] = {
      {"a member", {Fleet("owner", kNow - 3, 200), Fleet(kMe, kNow - 2, 100)}, 5, 1000},
      {"members full", {Fleet("owner", kNow - 3, 10), Fleet("b", kNow - 2, 10)}, 2, 1000},
      {"ships full", {Fleet("owner", kNow - 3, 600), Fleet("b", kNow - 2, 400)}, 5, 1000},
      // The server's counts summed past the 32-bit range are held at its end, not wrapped to room.
      {"ships past the integer range",
       {Fleet("owner", kNow - 3, 2'000'000'000), Fleet("b", kNow - 2, 2'000'000'000)},
       5,
       1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto page = Show(c.fleets, Assemble("owner", c.members, c.ships));
    ASSERT_TRUE(page);
    auto rows = Rows(page);
    ASSERT_EQ(rows.size(), c.fleets.size());
    for (const auto& row : rows) EXPECT_FALSE(row->IsJoinRow());
    // Without room the button stays in view and only turns gray; it is the row in the list that
    // disappears.
    EXPECT_TRUE(Active(page->BtnJoin));
    EXPECT_TRUE(Gray(page->BtnJoin));
    // A wrapped sum would be 4,000,000,000 - 4,294,967,296 = -294,967,296, so a minus sign in the
    // label gives the wrap away.
    EXPECT_EQ(page->LabelShipCount->label->text().find('-'), std::string::npos) << page->LabelShipCount->label->text();
    // The page is closed and given two frames, so that the next case does not start with this one
    // still open.
    page->Close();
    StepFrames(2);
  }
}

TEST_F(AssembleStatusTest, TheOwnerBanishesOthersOnlyAfterYesAndDissolvesAfterYes) {
  auto page = Show({Fleet(kMe, kNow - 3, 200), Fleet("b", kNow - 2, 100)}, Assemble(kMe, 5, 1000));
  ASSERT_TRUE(page);
  // The owner gets the dissolve button in place of the join button.
  EXPECT_TRUE(Active(page->BtnDissolution));
  EXPECT_FALSE(Active(page->BtnJoin));
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u) << "the owner is a member: no join row";
  EXPECT_FALSE(Active(rows[0]->BtnMinus)) << "not on the owner's own fleet";
  ASSERT_TRUE(Active(rows[1]->BtnMinus));
  // Taking the calls drops what opening the page may have sent, so the lists compared below hold
  // only what the taps cause.
  TakeCalls();
  Tap(rows[1]->BtnMinus->button);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  // The box names the owner of the tapped row's fleet, not the player.
  EXPECT_EQ(ui->BoxMessages().back(), Zov::Text::Format(Zov::Extension::ToLocalize(101025), "name-b"));
  ui->CloseLast(Result::No);
  // Settling gives a request the time to go out, so an empty list afterwards means that none was
  // sent, not that it was still waiting.
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "No sends nothing";
  Tap(rows[1]->BtnMinus->button);
  ui->CloseLast(Result::Yes);
  Settle();
  // This has to be an ASSERT: without a request, reading the last body below would reach into an
  // empty list.
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/assemble_fleet_return"});
  EXPECT_NE(bodies.back().find(R"("event_id":"as1")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("fleet_id":"f-b")"), std::string::npos) << bodies.back();
  // The request carries the page's own id. The server's later notice names the same id, which is
  // how the answer finds its way back to this page.
  EXPECT_NE(bodies.back().find(R"("ui_gid":"Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleStatus")"),
            std::string::npos)
      << bodies.back();

  Tap(page->BtnDissolution->button);
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(page->IsOpened());
  // The No above left the page open, so the same button can be tapped again for the Yes.
  Tap(page->BtnDissolution->button);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/assemble_fleet_dismiss"});
  EXPECT_FALSE(page->IsOpened()) << "closed without waiting for the answer";
}

// The owner's banish waits for the server's notice to the page, then asks
// for the members again and shows the list that brings.
TEST_F(AssembleStatusTest, ABanishRefillsTheListWithTheMembersAskedForAfterTheNotice) {
  // The owner's fleet and the assemble are kept in variables because the prepared answer below is
  // written from the same records.
  auto owner = Fleet(kMe, kNow - 3, 200);
  auto assemble = Assemble(kMe, 5, 1000);
  auto page = Show({owner, Fleet("b", kNow - 2, 100)}, assemble);
  ASSERT_TRUE(page);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u);
  constexpr const char* kMembersPath = "/api/user/account/battle/get_assemble_member_list";
  // The answer lists the owner's fleet alone. Since b is still in the page's first content, b's
  // row can vanish only through this answer.
  answers[kMembersPath] = R"({"status":0,"fleet_info":[)" + Zov::X::XJsonParser::ToJson(*owner) +
                          R"(],"assemble_event":)" + Zov::X::XJsonParser::ToJson(*assemble) + "}";
  TakeCalls();
  Tap(rows[1]->BtnMinus->button);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/assemble_fleet_return"});
  // A list that dropped the row at once, without waiting for the server, would fail here.
  EXPECT_EQ(Rows(page).size(), 2u) << "nothing before the notice";
  auto notice = std::make_shared<Zov::Net::Socket::Protocol::UI_REFRESH_NOTIFY>();
  // The notice is meant for the page with this id, the one the banish request carried.
  notice->ui_gid = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleStatus";
  Zov::Data::Manager::UpdateSourceData({notice});
  Settle();
  // The notice itself brings no members; it only makes the page ask for them.
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kMembersPath});
  EXPECT_NE(bodies.back().find(R"("event_id":"as1")"), std::string::npos) << bodies.back();
  rows = Rows(page);
  // One row also means no join row, although 1 of 5 members leaves room: the player is already in
  // the assemble.
  ASSERT_EQ(rows.size(), 1u) << "b is gone";
  ASSERT_TRUE(rows[0]->_fleetInfo);
  EXPECT_EQ(rows[0]->_fleetInfo->account_id, kMe);
}

TEST_F(AssembleStatusTest, JoiningHandsTheRemainingShipsToTheDispatchPage) {
  // A free field slot, so the dispatch page takes the target.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"3"}])", false));
  // Two fleets with 200 + 400 = 600 of 1,000 ships leave room, so the join row follows as the
  // third.
  auto page = Show({Fleet("owner", kNow - 3, 200), Fleet("b", kNow - 2, 400)}, Assemble("owner", 5, 1000));
  ASSERT_TRUE(page);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(rows[2]->IsJoinRow());
  // The tap goes to the join row itself, not to the page's join button.
  Tap(rows[2]);
  EXPECT_FALSE(page->IsOpened());
  auto depart = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting>();
  ASSERT_TRUE(depart) << "the dispatch page opens";
  // The limit handed over is the room left, 1,000 - 600 = 400, not the assemble's whole maximum.
  EXPECT_EQ(depart->ship_count_limit, 400);
  EXPECT_EQ(depart->ActionType(), Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting::EActionType::assemble_join);
}

TEST_F(AssembleStatusTest, AWaitThatIsOverClosesThePage) {
  struct Case {
    const char* what;
    int64_t started, complete;
  };
  // In the second case the end is still 50 seconds ahead, but it lies before the start. A wait of
  // negative length counts as over as well.
  const Case cases[] = {{"already past", kNow - 600, kNow - 1}, {"start after end", kNow + 100, kNow + 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto assemble = Assemble("owner", 5, 1000);
    assemble->time_started = c.started;
    assemble->time_complete = c.complete;
    auto page = Show({Fleet("owner", kNow - 3, 200)}, assemble);
    ASSERT_TRUE(page);
    // The reference outlives the closing, so the page can still be asked for its state.
    EXPECT_FALSE(page->IsOpened());
  }
  auto page = Show({Fleet("owner", kNow - 3, 200)}, Assemble("owner", 5, 1000));
  ASSERT_TRUE(page && page->IsOpened());
  // The shift is added to the offset in force. 601 seconds pass the 600 that the wait had left,
  // and the next frames have to notice it.
  XDateTime::offset = Engine::TimeSpan(XDateTime::offset.Ticks() + Engine::TimeSpan::FromSecondsWhole(601).Ticks());
  StepFrames(3);
  EXPECT_FALSE(page->IsOpened()) << "the wait bar filled";
}

TEST_F(AssembleStatusTest, TheTargetAreaFollowsTheTargetKind) {
  // The table knows only p3, so the key "nowhere" below finds no row and the page has to fall back
  // to the icon ending in g01.
  ASSERT_TRUE(T::Manager::planet_etc.LoadTable(R"([{"KEY":"p3","GRADE":3}])", false));
  auto gone = Assemble("owner", 5, 1000);
  // The kind is still "station" here, so this case shows that a vanished target outranks its kind.
  gone->target_info->target_exists = false;
  auto planet = Assemble("owner", 5, 1000);
  planet->target_info->target_type = "occupation_planet";
  planet->target_info->planet_key = "nowhere";
  auto station = Assemble("owner", 5, 1000);
  station->target_info->guild_short_name = "ABC";
  // An icon case shows the sprite and hides the profile, the others the reverse. The name "\x01"
  // is a marker for a name that is not compared.
  struct Case {
    const char* what;
    std::shared_ptr<P::AssembleInfo> assemble;
    bool icon;
    std::string sprite, name;
  };
  const Case cases[] = {
      {"gone", gone, true, "icon_battle_destination_changed", ""},
      {"planet without a row", planet, true, "icon_occupation_planet_g01", "\x01"},
      {"station", station, false, "", "[[]ABC]\nBob"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto page = Show({Fleet("owner", kNow - 3, 200)}, c.assemble);
    ASSERT_TRUE(page);
    EXPECT_EQ(Active(page->SpriteTargetType), c.icon);
    // Exactly one of the two is in view, so a page showing both or neither fails.
    EXPECT_EQ(Active(page->ProfileTarget), !c.icon);
    if (!c.sprite.empty()) {
      EXPECT_EQ(page->SpriteTargetType->spriteName, c.sprite);
    }
    if (c.name != "\x01") {
      EXPECT_EQ(page->LabelTargetName->text(), c.name);
    }
    page->Close();
    StepFrames(2);
  }
}

TEST_F(AssembleStatusTest, AMemberRowUnfoldsToItsCaptainsAndShipsAndComesBackFolded) {
  auto fleet = Fleet("b", kNow - 2, 5);
  // The ships are entered as 101, 202, 201, so the order expected further down cannot come from
  // the order of entry.
  fleet->departure_ships["202"] = 7;
  fleet->departure_ships["201"] = 3;
  fleet->captain = std::make_shared<P::hero>();
  // Only the captain is set; the sub-captain stays empty, and the row has to hide that half.
  fleet->captain->hero_id = "h1";
  fleet->captain->level = 12;
  // The command says that the fleet is travelling while its end time has passed by a second; the
  // row has to go by the time.
  fleet->event_command = static_cast<int32_t>(P::FleetCarrierEntityCommand::ASSEMBLE_JOIN_DEPART);
  fleet->start_time = kNow - 10;
  fleet->end_time = kNow - 1;  // still marked as moving, but arrived
  auto page = Show({Fleet("owner", kNow - 3, 200), fleet}, Assemble("owner", 5, 1000));
  ASSERT_TRUE(page);
  auto row = Rows(page)[0];
  ASSERT_EQ(row->fleet_id(), "f-b") << "the earlier start comes first";
  EXPECT_TRUE(Active(row->LabelCompleted)) << "a travel already over shows its end";
  EXPECT_FALSE(Active(row->ProgressRemainTime));
  // activeSelf asks for the object's own switch, whatever its parents are, so the answer does not
  // depend on the row being unfolded.
  EXPECT_TRUE(row->HeroInfo->sceneObject()->activeSelf());
  EXPECT_FALSE(row->SubHeroInfo->sceneObject()->activeSelf()) << "no sub-captain";
  // The name is reached from h1 through l1 to the text 100001.
  EXPECT_EQ(row->HeroInfo->label_name->label->text(), Zov::Extension::ToLocalize(100001));
  // The ship lines follow the grade order: 201 and 202 (grade 2, kinds 1 and 2), then 101.
  std::vector<int32_t> order;
  // The pool may hold lines that this fleet does not use, so those switched off or without a ship
  // icon are passed over.
  for (const auto& line : row->_pooledshipList) {
    if (line->sceneObject()->activeSelf() && line->IconShip()) order.push_back(line->IconShip()->ShipId());
  }
  EXPECT_EQ(order, (std::vector<int32_t>{201, 202, 101}));
  // The folded height has to be read before the tap, as the unfolding changes it.
  const int folded = row->_widget->height();
  Tap(row->BtnArrow);
  EXPECT_TRUE(Active(row->detail_info));
  EXPECT_GT(row->_widget->height(), folded);
  // The page refilled: the reused row starts folded again.
  UiAssembleStatus::FleetList again{Fleet("owner", kNow - 3, 200), fleet};
  // The same page gets the same fleets again while a row is unfolded, so a state left over from
  // the reused row would show.
  page->SetContent(again, Assemble("owner", 5, 1000));
  StepFrames(2);
  // The arrow and the detail area are checked apart, since resetting only one would leave them
  // contradicting each other.
  EXPECT_FALSE(Rows(page)[0]->BtnArrow->value());
  EXPECT_FALSE(Active(Rows(page)[0]->detail_info));
}

}  // namespace
}  // namespace AssembleStatusTest
