// The information popup of a centre council or a turret: what the state
// flags show, and the two lower areas reached by their buttons, the battle
// record the server answers and the hall of past consuls, each replacing
// the holder area.
#include <gtest/gtest.h>

#include "platform/engine/culture.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/map_entity_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/council/ui_popup_council_info.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/fake_http_client.h"
#include "support/recording_ui.h"

namespace CouncilInfoPopupTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace F = Zov::Scene::Ui::Content::Field::Popup;
using EntityType = P::MapEntity::Type;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;

// A null part counts as not shown, and so does an active part under an inactive parent. A false
// result therefore doesn't tell a missing widget from a hidden one.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// Collects the rows that the frame's scroll view has active, keeping those whose instance is a
// Row. The frame must not be null. A frame without a scroll view gives an empty list, the same
// result as a view without rows.
template <class Row, class Frame>
std::vector<Ref<Row>> Rows(const Ref<Frame>& frame) {
  std::vector<Ref<Row>> rows;
  auto view = frame->template GetComponent<DevKit_::ScrollView_::ElementScrollView>();
  if (!view) return rows;
  for (const auto& item : view->ActivateItems()) {
    if (auto row = item.Instance.template As<Row>()) rows.push_back(row);
  }
  // Local y grows upwards, so sorting by falling y puts the topmost row at index 0. The tests can
  // then index rows as the player reads them, whatever order ActivateItems returns.
  std::sort(rows.begin(), rows.end(), [](const Ref<Row>& a, const Ref<Row>& b) {
    return a->transform()->localPosition().y > b->transform()->localPosition().y;
  });
  return rows;
}

// Gives each test a fresh store holding one account on server 7, which makes 7 the own sector.
// OpenInfo then opens the popup on a structure in a sector the test picks.
class CouncilInfoPopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupCouncilInfo"});
    // The store is emptied before the account goes in; resetting later would drop the account and
    // with it the own sector.
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    // Both report seams become functions that take any arguments and do nothing, so trigger
    // reports from the screens have no effect here.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = 7;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  void TearDown() override {
    // Popups are closed and given two frames while the store still holds its data; the reset comes
    // after that.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Returns null when the popup doesn't open, so callers assert on the result before using it. The
  // structure stands at (600, 610) in the given sector, and those numbers reappear in the record
  // call's body. The default end, MinValue, stands for no conquest end.
  Ref<F::UiPopupCouncilInfo> OpenInfo(int32_t state, const std::string& guild, const std::string& user,
                                      EntityType type = EntityType::center_council, int32_t sector = 3,
                                      Engine::DateTime end = Engine::DateTime::MinValue()) {
    auto popup = OpenPopup<F::UiPopupCouncilInfo>(true, true);
    if (!popup) return popup;
    popup->SetContent(state, end, "2", guild, "", user, type, Zov::FieldPosition(sector, Engine::Vector2Int(600, 610)));
    StepFrames(2);
    return popup;
  }
};

// Each table row opens its own popup and checks the whole first view. Bit 0x400 is battle and
// 0x800 is protection.
TEST_F(CouncilInfoPopupTest, TheStateFlagsChooseTheStateTheCaptionAndTheHolderArea) {
  struct Case {
    const char* what;
    int32_t flags;
    std::string guild, user;
    EntityType type;
    int32_t title;
    std::string state;
    bool caption, grid, guildShown;
    int32_t empty;  // 0: the holder is shown
    // Zero leaves the caption's text unchecked, as in the row where the caption is hidden.
    int32_t chairman;
  };
  // 0xC00 is 0x400 and 0x800 together, and the battle text is expected to win. Once a state is
  // set, the user name decides between grid and notice: an empty guild with "Ann" keeps the grid
  // and hides the guild part, while "Suns" with an empty user shows the notice instead.
  const Case cases[] = {
      {"no state", 0, "Suns", "Ann", EntityType::center_council, 101596, ToLocalize(102252), false, false, false, 100698, 0},
      {"battle and protection", 0xC00, "Suns", "Ann", EntityType::center_council, 101596, "[FF0000]" + ToLocalize(103051),
       true, true, true, 0, 100561},
      {"battle without a guild", 0x400, "", "Ann", EntityType::council_turret, 100680, "[FF0000]" + ToLocalize(103051), true,
       true, false, 0, 100561},
      {"battle without anyone", 0x400, "", "", EntityType::center_council, 101596, "[FF0000]" + ToLocalize(103051), true,
       false, false, 100577, 100561},
      {"protected", 0x800, "Suns", "Ann", EntityType::council_turret, 100680, ToLocalize(103050), true, true, true, 0, 103049},
      {"protected without a holder", 0x800, "Suns", "", EntityType::center_council, 101596, ToLocalize(103050), true, false,
       false, 100558, 103049},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto popup = OpenInfo(c.flags, c.guild, c.user, c.type);
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->LabelTitle->text(), ToLocalize(c.title));
    EXPECT_EQ(popup->LabelState->text(), c.state);
    EXPECT_TRUE(Shown(popup->widgetChairman));
    EXPECT_FALSE(Shown(popup->Record));
    EXPECT_FALSE(Shown(popup->HallOfFame));
    EXPECT_EQ(Shown(popup->ChirmanTitle), c.caption);
    EXPECT_EQ(Shown(popup->Grid), c.grid);
    EXPECT_EQ(Shown(popup->LabelEmpty), c.empty != 0);
    if (c.empty != 0) {
      EXPECT_EQ(popup->LabelEmpty->text(), ToLocalize(c.empty));
    }
    if (c.chairman != 0) {
      EXPECT_EQ(popup->LabelChairman->text(), ToLocalize(c.chairman));
    }
    // The holder's parts sit behind the grid, so they are checked just in the cases that show it.
    if (c.grid) {
      EXPECT_EQ(Shown(popup->Guild), c.guildShown);
      EXPECT_TRUE(Shown(popup->User));
      EXPECT_EQ(popup->LabelUsername->text(), c.user);
    }
    EXPECT_EQ(popup->LabelTime->text(), "00:00:00") << "no conquest end";
    popup->Close();
    StepFrames(25);
  }

  // Typed names stay text; a conquest end counts down.
  const auto end = XDateTime::EpochToDateTime(static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 90);
  auto popup = OpenInfo(0x800, "[b]Suns", "[i]Ann", EntityType::center_council, 3, end);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelGuildname->processedText(), "[b]Suns");
  EXPECT_EQ(popup->LabelUsername->processedText(), "[i]Ann");
  const std::string before = popup->LabelTime->text();
  EXPECT_NE(before, "00:00:00");
  // Two seconds pass in quarter-second steps, enough for the seconds to change. With 90 seconds at
  // the start about 88 remain, so the new text comes from counting down and not from reaching the
  // end.
  RunFor(2.0, 0.25);
  EXPECT_NE(popup->LabelTime->text(), before);
}

// The popup looks at sector 3 while the account is on server 7, so the body check proves that the
// call carries the structure's sector and not the player's.
TEST_F(CouncilInfoPopupTest, TheRecordAsksForTheStructuresLogAndShowsItsRowsOrTheEmptyNotice) {
  auto popup = OpenInfo(0x800, "Suns", "Ann", EntityType::council_turret, 3);
  ASSERT_TRUE(popup);
  // The times are seconds since 1970. 86400 is one full day, giving January 2 at 00:00:00; 90061
  // is 86400 + 3600 + 60 + 1, giving 01:01:01 that day. The first message takes its name from
  // msg_params, and that name carries a markup tag on purpose.
  answers["/api/council/detail_log"] =
      R"({"status":0,"logs":[{"log_time":86400,"msg":"{@param/name} took the seat","msg_params":{"name":"[b]Ann","profile_image":"p_3"}},)"
      R"({"log_time":90061,"msg":"Quiet","msg_params":{}}]})";
  // Drops the calls noted so far, so that the later comparison sees just what the tap sent.
  TakeCalls();
  Tap(popup->BtnRecord);
  // Checked before Settle, so the area has to change on the tap itself, without waiting for the
  // answer.
  EXPECT_FALSE(Shown(popup->widgetChairman)) << "the holder area gives way at once";
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/detail_log"});
  EXPECT_NE(bodies.back().find(R"("server_id":3)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("object_type":"council_turret")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("location":[600,610])"), std::string::npos) << bodies.back();
  ASSERT_TRUE(Shown(popup->Record));
  EXPECT_FALSE(Shown(popup->Record->labelEmptyNotice));
  StepFrames(3);
  auto rows = Rows<F::UiFrameCouncilRecordItem>(popup->Record);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->LabelRecord->processedText(), "[b]Ann took the seat") << "a name in the log stays text";
  EXPECT_EQ(rows[0]->LabelTime->text(), "UTC 01/02/1970 00:00:00") << "the invariant culture's general form";
  EXPECT_EQ(rows[1]->LabelRecord->text(), "Quiet");
  EXPECT_EQ(rows[1]->LabelTime->text(), "UTC 01/02/1970 01:01:01");
  // The dates follow the culture: each writes its own general form.
  struct Culture {
    const char* shortDate;
    const char* longTime;
    const char* first;
    const char* second;
  };
  for (const Culture& c : {Culture{"M/d/yyyy", "h:mm:ss tt", "UTC 1/2/1970 12:00:00 AM", "UTC 1/2/1970 1:01:01 AM"},
                           Culture{"dd.MM.yyyy", "HH:mm:ss", "UTC 02.01.1970 00:00:00", "UTC 02.01.1970 01:01:01"}}) {
    SCOPED_TRACE(c.shortDate);
    Engine::CultureInfo culture;
    culture.name = c.shortDate;
    culture.shortDatePattern = c.shortDate;
    culture.longTimePattern = c.longTime;
    Engine::CultureInfo::SetCurrentCulture(culture);
    // The record area is already open; tapping again asks again and fills the rows under the
    // culture just set. The stored answer is unchanged, so the date format alone differs between
    // passes.
    Tap(popup->BtnRecord);
    Settle();
    StepFrames(3);
    rows = Rows<F::UiFrameCouncilRecordItem>(popup->Record);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->LabelTime->text(), c.first);
    EXPECT_EQ(rows[1]->LabelTime->text(), c.second);
  }
  // The current culture is shared by the whole process, and other tests expect dates in the
  // invariant form.
  Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture());

  // The hall replaces the record; a failed record call shows the empty notice.
  answers["/api/council/detail_log"] = R"({"status":5})";
  // Two rows from the last culture pass are still listed here, which gives the check for an empty
  // list its meaning.
  Tap(popup->BtnRecord);
  Settle();
  ASSERT_TRUE(Shown(popup->Record));
  EXPECT_TRUE(Shown(popup->Record->labelEmptyNotice));
  EXPECT_EQ(popup->Record->labelEmptyNotice->text(), ToLocalize(100163));
  EXPECT_TRUE(Rows<F::UiFrameCouncilRecordItem>(popup->Record).empty()) << "the last answer's rows are gone";
}

TEST_F(CouncilInfoPopupTest, TheHallListsPastConsulsAndMarksTheFirstOnlyWhileItStillSitsInTheOwnSector) {
  // The own sector's consul is acc-a.
  auto own = std::make_shared<P::CouncilInfo>();
  // The same server as the account's, which makes this record the own sector's council.
  own->server_id = 7;
  own->consul = std::make_shared<P::AccountSummary>();
  own->consul->account_id = "acc-a";
  Zov::Data::Manager::UpdateSourceData({own});
  const std::string hall =
      R"({"status":0,"consul_history":[)"
      R"({"account_id":"acc-a","name":"Ann","profile_image":"","guild_short_name":"ABC","order":"3","appoint_time":0},)"
      R"({"account_id":"acc-b","name":"Bo","profile_image":"","guild_short_name":"","order":"2","appoint_time":3600}]})";
  struct Case {
    const char* what;
    int32_t sector;
    bool now;
  };
  // Sector 9 expects the mark too: the first row's acc-a is compared with the consul of the own
  // sector's record, whichever sector the popup looks at.
  for (const Case& c : {Case{"the own sector", 7, true}, Case{"another sector, same consul", 9, true}}) {
    SCOPED_TRACE(c.what);
    auto popup = OpenInfo(0x800, "Suns", "Ann", EntityType::center_council, c.sector);
    ASSERT_TRUE(popup);
    answers["/api/council/consul/history"] = hall;
    TakeCalls();
    Tap(popup->BtnHall);
    Settle();
    EXPECT_EQ(TakeCalls(), V{"/api/council/consul/history"});
    EXPECT_NE(bodies.back().find("\"server_id\":" + std::to_string(c.sector)), std::string::npos) << bodies.back();
    ASSERT_TRUE(Shown(popup->HallOfFame));
    EXPECT_FALSE(Shown(popup->widgetChairman));
    EXPECT_FALSE(Shown(popup->Record));
    StepFrames(3);
    auto rows = Rows<F::UiFrameCouncilHallOfFameItem>(popup->HallOfFame);
    ASSERT_EQ(rows.size(), 2u);
    // "[[]" is the escaped form of an opening bracket, so the label draws "[ABC] Ann" and the
    // guild's short name isn't taken for a markup tag.
    EXPECT_EQ(rows[0]->LabelUsernickname->text(), "[[]ABC] Ann");
    EXPECT_EQ(rows[0]->LabelMaster->text(), "Consul no. 3");
    EXPECT_EQ(rows[0]->LabelTime->text(), "UTC 01/01/1970 00:00:00");
    // The label's text is set whether or not the mark shows; the sprite's visibility is what tells
    // the two apart.
    EXPECT_EQ(rows[0]->LabelNow->text(), "Now");
    EXPECT_EQ(Shown(rows[0]->spriteNow), c.now);
    EXPECT_EQ(rows[1]->LabelUsernickname->text(), "Bo") << "no guild: the name alone";
    EXPECT_FALSE(Shown(rows[1]->spriteNow)) << "only the first row may carry the mark";
    popup->Close();
    StepFrames(25);
  }

  // Another consul sits in the own sector now: no mark. A failed call shows
  // the list last held for the sector.
  own->consul->account_id = "acc-z";
  Zov::Data::Manager::UpdateSourceData({own});
  // Sector 9 is chosen because the loop above already loaded its list. The two rows expected below
  // come from that earlier answer, now compared with acc-z.
  auto popup = OpenInfo(0x800, "Suns", "Ann", EntityType::center_council, 9);
  ASSERT_TRUE(popup);
  answers["/api/council/consul/history"] = R"({"status":5})";
  Tap(popup->BtnHall);
  Settle();
  StepFrames(3);
  ASSERT_TRUE(Shown(popup->HallOfFame));
  auto rows = Rows<F::UiFrameCouncilHallOfFameItem>(popup->HallOfFame);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(Shown(rows[0]->spriteNow));
  EXPECT_FALSE(Shown(popup->HallOfFame->LabelEmptyNotice));

  // A sector never asked about, refused: the empty notice.
  popup->Close();
  StepFrames(25);
  // The refusing answer set above still applies, and this test has loaded no list for sector 11 to
  // fall back on.
  popup = OpenInfo(0x800, "Suns", "Ann", EntityType::center_council, 11);
  ASSERT_TRUE(popup);
  Tap(popup->BtnHall);
  Settle();
  ASSERT_TRUE(Shown(popup->HallOfFame));
  EXPECT_TRUE(Shown(popup->HallOfFame->LabelEmptyNotice));
  EXPECT_EQ(popup->HallOfFame->LabelEmptyNotice->text(), ToLocalize(100541));
}

TEST_F(CouncilInfoPopupTest, AnAnswerArrivingAfterThePopupClosedShowsNothing) {
  auto popup = OpenInfo(0x800, "Suns", "Ann");
  ASSERT_TRUE(popup);
  // The record call stays on its way until the popup has closed.
  http->SetResponder([](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
    return std::nullopt;
  });
  Tap(popup->BtnRecord);
  // Proves that the call is really waiting; without an open request, the late answer below would
  // test nothing.
  ASSERT_EQ(http->OpenCount(), 1u);
  popup->Close();
  StepFrames(25);
  // The record call is the newest request, so its index is the last one. The answer is a good one
  // with a row in it, so an empty list can't be put down to a failed call.
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"logs":[{"log_time":1,"msg":"x","msg_params":{}}]})"));
  Settle();
  // Reads the part's own active flag, because under a closed popup Shown could be false through an
  // inactive parent and hide a record area that had been switched on.
  EXPECT_FALSE(popup->Record->sceneObject()->activeSelf());
  EXPECT_TRUE(Rows<F::UiFrameCouncilRecordItem>(popup->Record).empty());
}

}  // namespace
}  // namespace CouncilInfoPopupTest
