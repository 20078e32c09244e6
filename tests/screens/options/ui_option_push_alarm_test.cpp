// The notification options as the player uses them: the master switch, the
// categories following their items, the night entry on a Korean device with
// its dated notice, and the one update with the push registration at the
// closing, only when a flag changed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/game/option_extension.h"
#include "core/util/text/string_format.h"
#include "data/store/manager.h"
#include "data/store/settings/system_data.h"
#include "data/tables/to_localize.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/device.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "support/web_call_data.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"
#include "screens/options/option_seams.h"
#include "screens/options/ui_option_push_alarm.h"
#include "ui/widgets/common/common_fixture.h"

namespace OptionPushAlarmTest {
namespace {

using Engine::Ref;
namespace O = Zov::Scene::Ui::Content::Option;
using E = Zov::Data::PushAlarmType;
using Zov::OptionExtension;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;
// Compared with what the responder records, which starts at "/gateway/", so the host set in SetUp
// is not part of it.
constexpr const char* kUpdate = "/gateway/user/options/push/update";

// Taps change the stored flags, and closing the page is what sends the update. The responder then
// records its path and body in `calls` and `bodies`, while the RegisterPush seam records the
// registration in `registrations`.
class OptionPushAlarmFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The locale decides the entries: five here, six under ko_KR. A test that wants another locale
    // sets it before OpenPage.
    Engine::SystemInfo::SetLocale("en_US");
    Open({"UiOptionPushAlarm"});
    Zov::Net::Web::Manager::SetGatewayUrl("http://gw");
    // `hold` is read anew at each request, after the path and body are recorded, so a held update
    // still shows up in TakeCalls.
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      const size_t at = r.url.find("/gateway/");
      calls.push_back(at == std::string::npos ? r.url : r.url.substr(at));
      bodies.push_back(ZovTest::WebCallData(r.body));
      // The update's answer waits while `hold` is set, as a slow server's would.
      if (hold) return std::nullopt;
      return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
    });
    // One string for each call, its digits in the order push, ad, night: "101" is push and night
    // on, ad off.
    O::OptionSeamsOf().RegisterPush = [this](bool push, bool ad, bool night) {
      registrations.push_back(std::string(push ? "1" : "0") + (ad ? "1" : "0") + (night ? "1" : "0"));
    };
  }
  void TearDown() override {
    // The seam's lambda captures this fixture, so it must be gone before the fixture is.
    O::OptionSeamsOf() = {};
    Engine::SystemInfo::SetLocale("en_US");
    CommonFixture::TearDown();
  }
  Ref<O::UiOptionPushAlarm> OpenPage() {
    auto page = Zov::UI_::OpenContent<O::UiOptionPushAlarm>(ToLocalize(O::UiOptionPushAlarm::kTextTitle));
    Settle();
    return page;
  }
  // Gives an empty Ref when the page has no entry of that type, as for app_night outside Korea.
  static Ref<O::Slots::UiOptionPushAlarmSlot> Slot(const Ref<O::UiOptionPushAlarm>& page, E type) {
    for (const auto& slot : page->Slots())
      if (slot->OptionType() == type) return slot;
    return {};
  }
  // The category must be on the page, since its slot is used unchecked; only a missing item gives
  // an empty Ref.
  static Ref<O::Slots::UiOptionPushItemSlot> ItemOf(const Ref<O::UiOptionPushAlarm>& page, E category, E type) {
    for (const auto& item : Slot(page, category)->Items())
      if (item->Option() == type) return item;
    return {};
  }
  void Close(const Ref<O::UiOptionPushAlarm>& page) {
    page->Close();
    Settle();
  }
  // Grows over the whole test and is not emptied between openings.
  V registrations;
  bool hold = false;
};

TEST_F(OptionPushAlarmFixture, TheMasterSwitchCarriesEveryEntryAndTheCategoriesFollowTheirItems) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Slots().size(), 5u) << "no night entry outside Korea";
  EXPECT_FALSE(OptionExtension::IsOn(E::produce_craft)) << "off with nothing stored";
  // On although produce_craft is off: the master switch does not need every item on.
  EXPECT_TRUE(Slot(page, E::all)->uitoggleOption->value());

  Tap(Slot(page, E::all)->uitoggleOption);
  for (int i = 1; i < static_cast<int>(E::max); ++i) {
    // app_night has no entry under this locale, so the master switch leaves it alone and it is
    // checked by itself below.
    if (static_cast<E>(i) == E::app_night) continue;
    EXPECT_FALSE(OptionExtension::IsOn(static_cast<E>(i))) << i;
  }
  EXPECT_TRUE(OptionExtension::IsOn(E::app_night)) << "not on the page, so not switched";
  const auto look = ItemOf(page, E::guild_all, E::guild_mail)->controller;
  ASSERT_TRUE(look);
  ASSERT_EQ(look->activate.size(), 1u);
  EXPECT_FALSE(look->activate[0]->enabled()) << "the off look on an item switched off";
  EXPECT_TRUE(look->deactivate[0]->enabled());

  Tap(ItemOf(page, E::guild_all, E::guild_mail)->uitoggleOption);
  EXPECT_TRUE(OptionExtension::IsOn(E::guild_mail));
  EXPECT_TRUE(OptionExtension::IsOn(E::guild_all)) << "one item lights its category";
  EXPECT_TRUE(OptionExtension::IsOn(E::all)) << "and the master switch";
  // app_night is still stored as on here, yet the master switch goes off with guild_mail: a flag
  // without an entry on the page does not hold it on.
  Tap(ItemOf(page, E::guild_all, E::guild_mail)->uitoggleOption);
  EXPECT_FALSE(OptionExtension::IsOn(E::guild_all)) << "its last item off";
  EXPECT_FALSE(OptionExtension::IsOn(E::all)) << "no other entry on";

  Close(page);
  // Must stop the test on failure, because bodies.back() below needs a recorded request.
  ASSERT_EQ(TakeCalls(), V{kUpdate});
  // push_msg_flag goes out true although E::all is off by now, which matches the leading 1 of the
  // registration.
  EXPECT_NE(bodies.back().find(R"("push_msg_flag":true,"night_msg_flag":true,"event_msg_flag":false,)"
                               R"("push_guild_mail":false,"push_guild_assemble":false,"push_guild_attack_scout":false,)"
                               R"("push_attack_scout":false,"push_mail":false,"push_chat_tag":false)"),
            std::string::npos)
      << bodies.back();
  EXPECT_EQ(registrations, V{"101"}) << "push on, no event notices, night-time notices kept";
  EXPECT_TRUE(Zov::Data::SystemData::ReceiveAdsAgree());
}

TEST_F(OptionPushAlarmFixture, NothingChangedSendsNothingAndALocalItemSendsTheWholeUpdate) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Close(page);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(registrations.empty());
  page = OpenPage();
  Tap(ItemOf(page, E::produce_all, E::produce_captain)->uitoggleOption);
  EXPECT_FALSE(OptionExtension::IsOn(E::produce_captain));
  Close(page);
  EXPECT_EQ(TakeCalls(), V{kUpdate}) << "a flag only the device reads still sends the update";
  // One in total over both openings, so the unchanged closing added none.
  EXPECT_EQ(registrations.size(), 1u);
}

// The update is sent as the page closes, so its answer comes after that
// opening has ended; the waiting state it clears belongs to every later one.
TEST_F(OptionPushAlarmFixture, TheAnswerToTheClosingsUpdateEndsTheWaitOfTheNextOpening) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(ItemOf(page, E::guild_all, E::guild_mail)->uitoggleOption);
  Close(page);
  ASSERT_EQ(TakeCalls(), V{kUpdate});
  // Asked of the class, not of a page: the wait outlives the opening that caused it.
  EXPECT_FALSE(O::UiOptionPushAlarm::IsWaitingResponse()) << "an answer after the closing still ends the wait";
  page = OpenPage();
  EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 0) << "a page opened after the answer is not locked";

  // The second tap brings guild_mail back to its value from before the test, and an update is
  // still sent: the comparison is with the state at this opening, not at the first one.
  Tap(ItemOf(page, E::guild_all, E::guild_mail)->uitoggleOption);
  // Set before Close, since the update leaves during the closing.
  hold = true;
  Close(page);
  ASSERT_EQ(TakeCalls(), V{kUpdate});
  EXPECT_TRUE(O::UiOptionPushAlarm::IsWaitingResponse());
  page = OpenPage();
  EXPECT_EQ(Zov::Scene::Ui::Helper_::CurrentLockType(), Zov::Scene::Ui::LockType::Force);
  // The last index is the held update; the first closing's answered request comes before it in the
  // list.
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();
  EXPECT_FALSE(O::UiOptionPushAlarm::IsWaitingResponse());
  EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 0) << "lowered once the answer came";
  hold = false;
  Close(page);
  EXPECT_TRUE(TakeCalls().empty()) << "the snapshot was retaken after the answer";
}

TEST_F(OptionPushAlarmFixture, OnAKoreanDeviceTheNightEntrySaysFromWhenItsNoticesCome) {
  Engine::SystemInfo::SetLocale("ko_KR");
  // Stored as off so that the first tap switches it on, the direction that shows the notice.
  OptionExtension::Set(E::app_night, false);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Slots().size(), 6u);
  EXPECT_EQ(page->Slots()[1]->OptionType(), E::app_night);
  // Only the difference counts, so toasts from before the tap do not matter.
  const size_t toasts = ui->toasts.size();
  Tap(Slot(page, E::app_night)->uitoggleOption);
  ASSERT_EQ(ui->toasts.size(), toasts + 1);
  const auto today = Engine::DateTime::Now();
  // The inner Format builds the date, year first, and the outer one puts it into text 100493.
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(100493), Zov::Text::Format("{0}/{1}/{2}", today.Year(),
                                                                                      today.Month(), today.Day())));
  Tap(Slot(page, E::app_night)->uitoggleOption);
  EXPECT_EQ(ui->toasts.size(), toasts + 1) << "switching it off says nothing";
}

}  // namespace
}  // namespace OptionPushAlarmTest
