// The council hub's affairs tab and the affair popup as the player uses
// them: the abilities paid from the council's coins, their uses, active and
// cool times, who may run them, and what blocks them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "core/util/game/core_services.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/council.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/button.h"
#include "platform/widgets/player_text.h"
#include "ui/widgets/common/ui_user_search.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_input.h"
#include "ui/content/council/ui_module_council_main.h"
#include "screens/council/affairs/ui_council_affairs.h"
#include "screens/council/affairs/ui_popup_council_affairs.h"
#include "screens/council/hacking/ui_popup_council_hacking.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/common/ui_popup_coordinate.h"
#include "support/recording_ui.h"

namespace CouncilAffairsTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace C = Zov::Scene::Ui::Content::Council;
using V = std::vector<std::string>;

// Used for the account, the start-up hook, the council and the hacking records alike, so that they
// all speak of one sector. The request checks below spell it out as "server_id":3, so a change
// here must be made there too.
constexpr int64_t kOwnSector = 3;

// A null part counts as not shown, and so does an active part under an inactive parent, because
// the whole hierarchy is asked. EXPECT_FALSE(Shown(x)) therefore also passes when x is missing
// altogether.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// The synchronized clock in whole seconds. Every start, end and reuse time in the tests is an
// absolute second built from it, such as Now() - 10 for something that began ten seconds ago.
int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }

// 201 and 205 are tiles; 202 and 214 are rows. 214 may be used three
// times, by the judge (3) or the inspector (4).
constexpr const char* kHalls =
        R"([{"KEY":201,"KIND":2,"_NAME":101410,"PRIMARY":1,"ICON":8,"PRICE":500,"ACTIVE_TIME":600,"COOL_TIME":3600,"JOB1":2,"_DESC":101796},)"
        R"({"KEY":202,"KIND":2,"_NAME":101820,"ICON":9,"PRICE":100,"_DESC":101796},)"
        R"({"KEY":103,"KIND":1,"_NAME":101863,"ICON":9},)"
        R"({"KEY":205,"KIND":2,"_NAME":101786,"PRIMARY":1,"ICON":10,"PRICE":2000000000,"_DESC":101796},)"
        R"({"KEY":208,"KIND":2,"_NAME":101942,"ICON":12,"PRICE":10,"_DESC":101796},)"
        R"({"KEY":212,"KIND":2,"_NAME":100949,"ICON":13,"PRICE":10,"_DESC":101796},)"
        R"({"KEY":214,"KIND":2,"_NAME":101866,"ICON":11,"PRICE":10,"LIMIT":3,"JOB1":3,"JOB2":4,"_DESC":101796}])";

class CouncilAffairsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The order matters: the table, the hook and the seams are in place before the first records go
  // in, and each test starts with a council in which the player holds no office.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleCouncilMain", "UiCouncilAssembly", "UiCouncilAffairs", "UiPopupCouncilAffaris",
          "UiPopupCouncilAbilityUse", "UiPopupCouncilHackingActivate", "UiPopupCoordinate", "UiUserSearch"});
    ASSERT_TRUE(Zov::Table::Manager::council_hall.LoadTable(kHalls, false));
    Zov::Data::Manager::Reset();
    // The council timers read the player's sector through the start-up's hook.
    savedServer = Zov::GetCoreServices().accountServerId;
    // The previous hook has just been kept in savedServer, and TearDown puts it back.
    Zov::GetCoreServices().accountServerId = [] { return kOwnSector; };
    auto& state = Zov::Data::StateSeamsOf();
    // The two trigger reports become lambdas that take any arguments and do nothing, so records
    // can be updated without the rest of the game taking part.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    // The same id is given to the inspector in Council(); that match is what makes this player the
    // holder of the office.
    account->account_id = "acc-me";
    account->server_id = kOwnSector;
    Zov::Data::Manager::UpdateSourceData({account});
    Council("");
  }
  // The hook, the data and the table are shared by the whole process and outlive the fixture, so
  // each is put back or emptied here before the base class tears down.
  void TearDown() override {
    Zov::GetCoreServices().accountServerId = savedServer;
    Zov::Data::Manager::Reset();
    Zov::Table::Manager::council_hall.dicData.Clear();
    CommonFixture::TearDown();
  }
  std::function<int64_t()> savedServer;
  // The own sector's council with 1,500,000,000 coins; the player holds the
  // office named ("inspector") or none.
  static void Council(const std::string& office) {
    // A fresh record is sent each time with the inspector left null unless asked for, so
    // Council("") after Council("inspector") takes the office away. Any name other than
    // "inspector" also means no office.
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kOwnSector;
    // Chosen to lie between the two tile prices: 500 for 201 is covered, 2,000,000,000 for 205 is
    // not.
    council->noble_coin = 1'500'000'000;
    if (office == "inspector") {
      council->inspector = std::make_shared<P::AccountSummary>();
      council->inspector->account_id = "acc-me";
    }
    Zov::Data::Manager::UpdateSourceData({council});
  }
  // Opens the hub on the own sector and taps its affairs toggle, as a player would. The result is
  // empty if the hub did not open, so callers assert on it. Answers the tab needs on opening, such
  // as those of Abilities(), have to be set before this call.
  Ref<C::UiCouncilAffairs> OpenTab() {
    auto hub = Zov::UI_::OpenContent<C::UiModuleCouncilMain>(std::string("Council"));
    if (!hub) return {};
    hub->SetContent(kOwnSector);
    Settle();
    // Drops the requests made by opening the hub, so that the next TakeCalls() holds only what the
    // tab itself asked for.
    TakeCalls();
    Tap(hub->toggleAffairs);
    Settle();
    return hub->GetOpened<C::UiCouncilAffairs>();
  }
  // Looks for the key among the tiles first, then among the rows. The key must be in the loaded
  // table, since its name is read from there. What comes back is whatever popup the facade holds:
  // a blocked affair yields none or one that is not open, so callers check IsOpened() too.
  Ref<C::UiPopupCouncilAffaris> OpenAffair(const Ref<C::UiCouncilAffairs>& tab, int32_t key) {
    for (const auto& tile : tab->PrimaryItems()) {
      if (tile->Item() && tile->Item()->KEY == key) Tap(tile->uiframePrimary->transform());
    }
    // A row further down is scrolled to first, as the player would.
    const std::string name = Zov::Extension::ToLocalize(Zov::Table::Manager::council_hall.GetItem(key)->NAME_);
    // Rows are recognised by their shown name, not by key, so two rows must not share a name. For
    // a tile's key this scan finds no row of that name and ends without a second tap.
    for (int i = 0; i < static_cast<int>(tab->scrollviewList->ViewData().size()); ++i) {
      bool tapped = false;
      tab->scrollviewList->Focus(i, DevKit_::ScrollView_::ElementScrollView::Location::Front);
      StepFrames(2);
      // Several rows can be active at once; comparing the index limits the tap to the row just
      // brought to the front.
      for (const auto& item : tab->scrollviewList->ActivateItems()) {
        auto row = item.Instance.As<C::UiCouncilAffairsListItem>();
        if (row && item.Index == i && row->labelItemName->text() == name) {
          Tap(row);
          tapped = true;
        }
      }
      if (tapped) break;
    }
    // Gives the popup time to open before it is fetched.
    StepFrames(25);
    return Zov::UI_::GetPopUp<C::UiPopupCouncilAffaris>();
  }
  // The sector's abilities as the server answers them: key -> the JSON of
  // its data, in seconds from now.
  void Abilities(const std::string& body) {
    // The body is placed inside the braces of council_ability, so it is written without outer
    // braces, as in "214":{"use_count":3}. Times in it are absolute seconds, not offsets.
    answers["/api/council/ability/get"] = R"({"status":0,"council_ability":{)" + body + "}}";
  }
};

TEST_F(CouncilAffairsTest, PrimaryAffairsAreTilesTheRestRowsAndTheTabAsksForTheOwnSectorsAbilities) {
  // 201 is in the middle of its active time: started 10 seconds ago, ends in 100, and can be used
  // again in 4000. No other affair has an entry.
  Abilities(R"("201":{"start_time":)" + std::to_string(Now() - 10) + R"(,"end_time":)" + std::to_string(Now() + 100) +
            R"(,"reuse_possible_time":)" + std::to_string(Now() + 4000) + "}");
  auto tab = OpenTab();
  ASSERT_TRUE(tab && tab->IsOpened());
  // Comparing the whole list also proves that opening the tab sends one request and no more.
  EXPECT_EQ(TakeCalls(), V{"/api/council/ability/get"});
  EXPECT_NE(bodies.back().find(R"("server_id":3)"), std::string::npos) << bodies.back();
  EXPECT_EQ(tab->labelServerNovelCoinValue->text(), "1,500,000,000");
  // Only 201 and 205 carry PRIMARY in kHalls.
  ASSERT_EQ(tab->PrimaryItems().size(), 2u);
  // Seven entries, less the two tiles and less 103, whose KIND is 1, leave four.
  EXPECT_EQ(tab->scrollviewList->ViewData().size(), 4u) << "202, 208, 212 and 214; the hacking row is not an affair";
  auto running = tab->PrimaryItems()[0];
  auto dear = tab->PrimaryItems()[1];
  EXPECT_EQ(running->labelPrice->text(), "500");
  EXPECT_TRUE(running->uiframePrimary->GetComponent<DevKit_::Toggle_::ElementToggle>()->IsToggle())
      << "the active mark follows the affair's timer";
  EXPECT_FALSE(dear->uiframePrimary->GetComponent<DevKit_::Toggle_::ElementToggle>()->IsToggle());
  // Only the green channel is compared, which is enough to tell the two price colours apart
  // without fixing either.
  EXPECT_NE(dear->labelPrice->color.g, running->labelPrice->color.g) << "a price above the pot is not enough";
}

TEST_F(CouncilAffairsTest, ThePopupCountsUsesAndShowsTheCoolTimeAfterTheActiveTime) {
  // All three uses allowed by LIMIT are spent, so the remaining count is 3 - 3 = 0, shown as
  // "0/3". 214 has neither ACTIVE_TIME nor COOL_TIME, hence the two hidden labels.
  Abilities(R"("214":{"use_count":3})");
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  auto popup = OpenAffair(tab, 214);
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(Shown(popup->labelRemainingValue));
  EXPECT_EQ(popup->labelRemainingValue->text(), "0/3");
  EXPECT_FALSE(Shown(popup->labelDurationTime)) << "no active time";
  EXPECT_FALSE(Shown(popup->labelCooltimeValue)) << "no cool time";
  // Both offices of the affair, JOB1 then JOB2, appear in one text with a space between them.
  EXPECT_EQ(popup->labelDemandOfficeValue->text(), "Defence minister Diplomat") << popup->labelDemandOfficeValue->text();
  popup->Close();
  StepFrames(25);

  popup = OpenAffair(tab, 201);
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_FALSE(Shown(popup->labelRemainingValue)) << "no limit";
  // 201 is not running here, so the time comes from the table: ACTIVE_TIME 600 plus COOL_TIME 3600
  // gives 4200 seconds.
  EXPECT_EQ(popup->labelCooltimeValue->text(),
            Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(4200)))
      << "cool time after the active time: 1 hour 10 minutes";
}

TEST_F(CouncilAffairsTest, DuringTheActiveTimeBothCountdownsRunAndAfterItOnlyTheCoolTime) {
  // The active time has only 2 seconds left while the cool time has 100. The first wait of 1.1
  // seconds stays inside the active time; the next 2.5 bring the total to 3.6 and leave it, with
  // the cool time still far from its end.
  Abilities(R"("201":{"start_time":)" + std::to_string(Now() - 10) + R"(,"end_time":)" + std::to_string(Now() + 2) +
            R"(,"reuse_possible_time":)" + std::to_string(Now() + 100) + "}");
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  auto popup = OpenAffair(tab, 201);
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(Shown(popup->labelDurationTime));
  const std::string active = popup->labelDurationTime->text();
  const std::string cool = popup->labelCooltimeValue->text();
  // Slightly over a second, so that a countdown in whole seconds must have changed its text at
  // least once.
  RunFor(1.1);
  EXPECT_NE(popup->labelDurationTime->text(), active);
  EXPECT_NE(popup->labelCooltimeValue->text(), cool);
  EXPECT_TRUE(popup->IsExecuteGrey()) << "a running affair";
  RunFor(2.5);
  EXPECT_FALSE(Shown(popup->labelDurationTime)) << "the active time ended";
  const std::string cooling = popup->labelCooltimeValue->text();
  RunFor(1.1);
  EXPECT_NE(popup->labelCooltimeValue->text(), cooling) << "the cool time counts on";
}

// While the panopticon runs only the black market is blocked; while the
// system is shut down every affair is.
TEST_F(CouncilAffairsTest, ARunningHackingReplacesTheAffairByItsNotice) {
  // Which of the two hackings runs, which affair is tapped, and whether the notice is expected in
  // place of the affair's popup.
  struct Case {
    const char* what;
    bool panopticon;
    int32_t key;
    bool blocked;
  };
  const Case cases[] = {{"the black market under the panopticon", true, 205, true},
                        {"another affair under the panopticon", true, 201, false},
                        {"any affair under the shutdown", false, 201, true}};
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hacking = std::make_shared<P::CouncilHackingInfo>();
    // Each conditional below picks the field itself, not a copy of its value, so one hacking gets
    // a window from 10 seconds ago to 600 ahead and the other keeps its unset times.
    hacking->server_id = kOwnSector;
    (c.panopticon ? hacking->panopticon_start_time : hacking->shutdown_start_time) = Now() - 10;
    (c.panopticon ? hacking->panopticon_end_time : hacking->shutdown_end_time) = Now() + 600;
    Zov::Data::Manager::UpdateSourceData({hacking});
    auto popup = OpenAffair(tab, c.key);
    auto notice = Zov::UI_::GetPopUp<C::UiPopupCouncilHackingActivate>();
    // Exactly one of the two popups may be open. A popup fetched from the facade need not be open,
    // so both the reference and IsOpened() are tested.
    EXPECT_EQ(popup && popup->IsOpened(), !c.blocked);
    EXPECT_EQ(notice && notice->IsOpened(), c.blocked);
    if (c.blocked) {
      ASSERT_TRUE(notice);
      EXPECT_EQ(notice->labelActiveDesc->text(), c.panopticon ? "Unavailable while the panopticon runs."
                                                              : "Unavailable while the system is shut down.");
      notice->Close();
    } else {
      ASSERT_TRUE(popup);
      popup->Close();
    }
    StepFrames(25);
    // A record with nothing but the sector ends the hacking, so the next case starts with none
    // running.
    auto cleared = std::make_shared<P::CouncilHackingInfo>();
    cleared->server_id = kOwnSector;
    Zov::Data::Manager::UpdateSourceData({cleared});
  }
}

// Either office of the affair makes the button normal; without one it is
// grey, yet its touch still asks and sends: the server decides.
TEST_F(CouncilAffairsTest, TheExecuteButtonIsGreyWithoutAnOfficeButStillSendsTheUse) {
  struct Case {
    const char* office;
    bool grey;
  };
  // The inspector holds one of the two offices of 214, which is enough; the empty name leaves the
  // player without any.
  const Case cases[] = {{"inspector", false}, {"", true}};
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.office);
    // The office changes while the tab is already open, so the popup opened next has to go by the
    // council as it is now.
    Council(c.office);
    auto popup = OpenAffair(tab, 214);
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->IsExecuteGrey(), c.grey);
    // Clears earlier requests so that the list checked after the confirmation holds the use alone.
    TakeCalls();
    Tap(popup->buttonExcution);
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().message, "Use Office required?");
    ui->CloseLast(Zov::Scene::Ui::Result::Yes);
    Settle();
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), V{"/api/council/ability/use"});
    // The key travels as text, in quotes, while the sector is a plain number. An affair without a
    // target still sends the target field, empty.
    EXPECT_NE(bodies.back().find(R"("ability_key":"214")"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("server_id":3)"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("target_account_id":"")"), std::string::npos) << bodies.back();
    EXPECT_FALSE(popup->IsOpened()) << "closed once the use completed";
    auto used = Zov::UI_::GetPopUp<C::UiPopupCouncilAbilityUse>();
    ASSERT_TRUE(used && used->IsOpened());
    EXPECT_EQ(used->labelComplete->text(), "Office required was used.");
    used->Close();
    StepFrames(25);
  }
}

// A use that succeeds is confirmed even when its affair popup has closed
// before the answer (a shutdown of the system closes it), whether the use
// had no target or a place.
TEST_F(CouncilAffairsTest, ASuccessfulUseIsConfirmedAfterItsAffairPopupHasClosed) {
  using Zov::Scene::Ui::Content::Popup::UiPopupCoordinate;
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  // 214 has no target and is confirmed in a message box; 212 takes a place and is confirmed in the
  // coordinate popup. Both paths must keep what the confirmation needs apart from the affair
  // popup.
  for (const int32_t key : {214, 212}) {
    SCOPED_TRACE(key);
    auto popup = OpenAffair(tab, key);
    ASSERT_TRUE(popup && popup->IsOpened());
    // Keeps the use pending, which opens the gap between sending and answer in which the shutdown
    // can arrive.
    unanswered.insert("/api/council/ability/use");
    Tap(popup->buttonExcution);
    StepFrames(25);
    if (key == 212) {
      auto coordinate = Zov::UI_::GetPopUp<UiPopupCoordinate>();
      ASSERT_TRUE(coordinate && coordinate->IsOpened());
      Type(coordinate->inputX, "40");
      Type(coordinate->inputY, "77");
      Tap(coordinate->buttonConfirm);
    } else {
      ASSERT_FALSE(ui->boxes.empty());
      ui->CloseLast(Zov::Scene::Ui::Result::Yes);
    }
    Settle();
    // The use is the latest request, so its index is the count less one. The next line makes sure
    // of that before the index is used to answer it.
    const size_t held = http->Requests().size() - 1;
    ASSERT_NE(http->Requests()[held].request.url.find("/api/council/ability/use"), std::string::npos);
    auto shutdown = std::make_shared<P::CouncilHackingInfo>();
    shutdown->server_id = kOwnSector;
    shutdown->shutdown_start_time = Now() - 10;
    shutdown->shutdown_end_time = Now() + 600;
    Zov::Data::Manager::UpdateSourceData({shutdown});
    StepFrames(25);
    ASSERT_FALSE(popup->IsOpened()) << "the shutdown closed the affair";
    // Later requests are answered normally again; the one held back gets its reply by index on the
    // next line. The second key puts the path back in the set for its own turn.
    unanswered.clear();
    http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
    Settle();
    StepFrames(25);
    auto used = Zov::UI_::GetPopUp<C::UiPopupCouncilAbilityUse>();
    ASSERT_TRUE(used && used->IsOpened());
    // The name is read from the table rather than from the popup, which is closed by now.
    const std::string name = Zov::Extension::ToLocalize(Zov::Table::Manager::council_hall.GetItem(key)->NAME_);
    EXPECT_EQ(used->labelComplete->text(), name + " was used.");
    used->Close();
    // The shutdown may have put up its notice; left open, it would be in the way of the next
    // affair.
    if (auto notice = Zov::UI_::GetPopUp<C::UiPopupCouncilHackingActivate>()) notice->Close();
    StepFrames(25);
    auto cleared = std::make_shared<P::CouncilHackingInfo>();
    cleared->server_id = kOwnSector;
    Zov::Data::Manager::UpdateSourceData({cleared});
  }
}

// A player-target affair makes way for the player search; the player picked
// is asked about, then the use goes to them and is confirmed. A use that
// fails closes the affair with no confirmation.
TEST_F(CouncilAffairsTest, APlayerTargetIsPickedAndAskedAboutAndAFailedUseConfirmsNothing) {
  std::string halls = kHalls;
  // The new entry starts with a comma and goes in just before the last bracket, the one that
  // closes the array. The table has to be loaded before the tab opens, or 210 would not be among
  // its rows. It shares its name with the tile 205, which does no harm because OpenAffair compares
  // names among rows only.
  halls.insert(halls.rfind(']'), R"(,{"KEY":210,"KIND":2,"_NAME":101786,"ICON":11,"PRICE":10,"_DESC":101796})");
  ASSERT_TRUE(Zov::Table::Manager::council_hall.LoadTable(halls, false));
  // The list the player search shows. The name holds a markup tag on purpose, to see how the
  // question treats it.
  answers["/api/council/top100/get"] =
      R"({"status":0,"user_list":[{"account_id":"acc-t","name":"[b]Tess","guild_short_name":"","force_value":9}]})";
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  auto popup = OpenAffair(tab, 210);
  ASSERT_TRUE(popup && popup->IsOpened());
  Tap(popup->buttonExcution);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "the affair makes way for the search";
  auto search = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::UiUserSearch>();
  ASSERT_TRUE(search && search->IsOpened());
  ASSERT_EQ(search->Items().size(), 1u);
  TakeCalls();
  Tap(search->Items()[0]->uiframeUser->GetComponent<Widgets::Button>());
  // One box in all: tapping the affair's button went straight to the search, and only picking the
  // player asks.
  ASSERT_EQ(ui->boxes.size(), 1u);
  // The player's name must be escaped so that "[b]" appears as typed instead of turning the text
  // bold. The second value is the affair's name, the _NAME of 210.
  EXPECT_EQ(ui->boxes.back().message,
            Zov::Text::Format(Zov::Extension::ToLocalize(100944), Widgets::EscapeMarkup("[b]Tess"),
                              Zov::Extension::ToLocalize(101786)));
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), V{"/api/council/ability/use"});
  EXPECT_NE(bodies.back().find(R"("ability_key":"210")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("target_account_id":"acc-t")"), std::string::npos) << bodies.back();
  auto used = Zov::UI_::GetPopUp<C::UiPopupCouncilAbilityUse>();
  ASSERT_TRUE(used && used->IsOpened());
  used->Close();
  StepFrames(25);

  // Leaves the search and the hub behind, so that the second half opens the tab afresh.
  Zov::UI_::OpenMainPage();
  StepFrames(25);
  tab = OpenTab();
  ASSERT_TRUE(tab);
  popup = OpenAffair(tab, 214);
  ASSERT_TRUE(popup && popup->IsOpened());
  // Any use from here on is refused. It is set only now because the use on the player above had to
  // succeed.
  answers["/api/council/ability/use"] = R"({"status":1})";
  Tap(popup->buttonExcution);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "closed whatever the answer";
  // Passes both when there is no confirmation popup and when there is one that is not open, such
  // as the one closed earlier in this test.
  auto none = Zov::UI_::GetPopUp<C::UiPopupCouncilAbilityUse>();
  EXPECT_FALSE(none && none->IsOpened());
}

// A place-target affair asks for the coordinates over its popup and uses
// them; a station-target affair goes to the map, which then waits for the
// station the player picks.
TEST_F(CouncilAffairsTest, TargetedAffairsAskForAPlaceOrWaitForAStationOnTheMap) {
  using Zov::Scene::Ui::Content::Popup::UiPopupCoordinate;
  auto& local = Zov::Data::Local::LocalSeamsOf();
  auto savedRun = local.RunShortcutNode;
  V nodes;
  // Records the node instead of running it, so the map is never entered and the callback is not
  // called. The lambda holds nodes by reference, so the seam has to be restored before this test's
  // locals go away.
  local.RunShortcutNode = [&nodes](const std::string& node, bool, std::function<void()>) { nodes.push_back(node); };
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  auto popup = OpenAffair(tab, 212);
  ASSERT_TRUE(popup && popup->IsOpened());
  Tap(popup->buttonExcution);
  StepFrames(25);
  auto coordinate = Zov::UI_::GetPopUp<UiPopupCoordinate>();
  ASSERT_TRUE(coordinate && coordinate->IsOpened());
  EXPECT_EQ(coordinate->labelTitle->text(), "Enter coordinates");
  EXPECT_TRUE(popup->IsOpened()) << "the affair stays open meanwhile";
  Type(coordinate->inputX, "40");
  Type(coordinate->inputY, "77");
  // Taken after typing and just before confirming, so the use is the only request counted.
  TakeCalls();
  Tap(coordinate->buttonConfirm);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), V{"/api/council/ability/use"});
  // The typed texts arrive as numbers, x first and then y.
  EXPECT_NE(bodies.back().find(R"("location":[40,77])"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("ability_key":"212")"), std::string::npos) << bodies.back();
  EXPECT_FALSE(popup->IsOpened());

  auto used = Zov::UI_::GetPopUp<C::UiPopupCouncilAbilityUse>();
  if (used) used->Close();
  StepFrames(25);
  popup = OpenAffair(tab, 208);
  ASSERT_TRUE(popup && popup->IsOpened());
  Tap(popup->buttonExcution);
  // The station is not known yet, so there is neither a question nor a popup for it: the tap leads
  // straight to the field.
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.GoToField"});
  // What the map works from: the flag that a command is waiting, and the table row of the affair
  // it is for.
  EXPECT_TRUE(Zov::Data::Manager::Council::ForceMoveCommand);
  ASSERT_TRUE(Zov::Data::Manager::Council::CouncilFieldActionTableItem);
  EXPECT_EQ(Zov::Data::Manager::Council::CouncilFieldActionTableItem->KEY, 208);
  // Both are statics, so they are reset here; otherwise the next test would begin with a command
  // waiting for a station.
  Zov::Data::Manager::Council::ForceMoveCommand = false;
  Zov::Data::Manager::Council::CouncilFieldActionTableItem = nullptr;
  local.RunShortcutNode = savedRun;
}

// The tables are loaded again at each session start and free their rows: a
// tile or row tapped afterwards, and a use confirmed or answered afterwards,
// work from the rows as they are now.
TEST_F(CouncilAffairsTest, TapsAndUsesAfterTheTablesAreLoadedAgainReadTheRowsAsTheyAreNow) {
  Council("inspector");
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  for (int32_t key : {201, 214}) {
    SCOPED_TRACE(key);
    // Same content but new rows: the tab built its tiles and rows from the previous load, and the
    // tap has to find the affair again by what the table holds now.
    ASSERT_TRUE(Zov::Table::Manager::council_hall.LoadTable(kHalls, false));
    auto popup = OpenAffair(tab, key);
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->labelItemName->text(),
              Zov::Extension::ToLocalize(Zov::Table::Manager::council_hall.GetItem(key)->NAME_));
    TakeCalls();
    Tap(popup->buttonExcution);
    ASSERT_FALSE(ui->boxes.empty());
    // The second load falls while the question is open, so the Yes must not rely on the row the
    // popup was opened with.
    ASSERT_TRUE(Zov::Table::Manager::council_hall.LoadTable(kHalls, false));
    ui->CloseLast(Zov::Scene::Ui::Result::Yes);
    // The third load falls between the Yes and Settle(), which lets the answer through, so the
    // confirmation too has to look the affair up anew.
    ASSERT_TRUE(Zov::Table::Manager::council_hall.LoadTable(kHalls, false));
    Settle();
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), V{"/api/council/ability/use"});
    auto used = Zov::UI_::GetPopUp<C::UiPopupCouncilAbilityUse>();
    ASSERT_TRUE(used && used->IsOpened());
    // The expected name is read after all the loads, from the current row.
    EXPECT_EQ(used->labelName->text(),
              Zov::Extension::ToLocalize(Zov::Table::Manager::council_hall.GetItem(key)->NAME_));
    used->Close();
    StepFrames(25);
  }
}

}  // namespace
}  // namespace CouncilAffairsTest
