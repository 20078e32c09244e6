// The platform facade and the default platform: holding one implementation,
// the account flows and their lock, and the default platform's answers.
#include "startup/platform/platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "data/store/settings/system_data.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "net/auth_certification.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/device.h"
#include "platform/engine/player_prefs.h"
#include "startup/platform/default_platform.h"
#include "startup/platform/device_gateway_request.h"
#include "startup/platform/local_date_text.h"
#include "core/ui/ui_seam.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Platform::Platform;
using Zov::Platform::Default::DefaultPlatform;
using Zov::Platform::Error::ErrorCode;
using Zov::Platform::Error::ErrorCodePtr;

// Every text id the facade shows has a row, so a box shows the table's text.
class PlatformTest : public ZovTest::LoopFixture {
 protected:
  // Builds one JSON array with a row for each id, putting a comma before every row but the first.
  // Id 100581 gets the text "text 100581", so a test can tell from a box's text which id was asked
  // for.
  void SetUp() override {
    LoopFixture::SetUp();
    std::string rows;
    for (int id : {100581, 106463, 101671, 103613, 100594, 104027, 101027, 103606}) {
      rows += std::string(rows.empty() ? "" : ",") + R"({"KEY":)" + std::to_string(id) + R"(,"ENG":"text )" +
              std::to_string(id) + R"("})";
    }
    Zov::Table::Manager::str_table.LoadTable("[" + rows + "]", false);
  }
  // The string table is static and outlives the fixture, so its rows are removed here.
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    LoopFixture::TearDown();
  }
};

TEST_F(PlatformTest, FacadeHoldsOnePlatformAndAnswersInitialiseAtOnce) {
  EXPECT_FALSE(Platform::IsInitialized());
  EXPECT_EQ(Platform::CurrnetPlatform(), nullptr);
  int answered = 0;
  Platform::InitializeDefault([&](bool ok, const ErrorCodePtr& e) {
    // The pointer is tested before it is read, and the whole condition adds 1 only for a success
    // that carries the SUCCESS type and an empty message. The count is checked with no frame
    // stepped, so the answer has to come inside the call.
    answered += ok && e && e->ErrorType == ErrorCode::ErrorTypeEnum::SUCCESS && e->ErrorMessage.empty();
  });
  EXPECT_EQ(answered, 1);
  auto held = Platform::CurrnetPlatform();
  ASSERT_NE(held, nullptr);
  // A second initialisation, even of the other kind, still answers with success; a caller that
  // waits for the answer is not left hanging.
  Platform::InitializeSdk([&](bool ok, const ErrorCodePtr&) { answered += ok; });
  EXPECT_EQ(Platform::CurrnetPlatform(), held);  // never replaced
  EXPECT_EQ(answered, 2);
  EXPECT_TRUE(held->IsInitialize());
}

TEST_F(PlatformTest, DefaultPlatformLoginLogoutAndWithdrawKeepTheLastProvider) {
  DefaultPlatform platform;
  std::string answeredProvider = "unset";
  platform.Login("google", [&](bool ok, const std::string& provider, const ErrorCodePtr&, const auto& info) {
    EXPECT_TRUE(ok);
    EXPECT_NE(info, nullptr);
    answeredProvider = provider;
  });
  EXPECT_TRUE(platform.IsLogin());
  // The answer names no provider although "google" is stored as the last one. A caller that wants
  // the provider must keep the one it asked for, as the facade's account flows do.
  EXPECT_EQ(answeredProvider, "");
  EXPECT_EQ(platform.GetLastLoggedInProvider(), "google");
  platform.Logout(nullptr);  // an absent callback is not called
  EXPECT_FALSE(platform.IsLogin());
  platform.LoginWithGuest(nullptr);
  EXPECT_TRUE(platform.IsLogin());
  platform.Withdraw(nullptr);
  EXPECT_FALSE(platform.IsLogin());
  // Withdrawing ends the login but leaves the stored provider, here that of the guest login just
  // before it.
  EXPECT_EQ(platform.GetLastLoggedInProvider(), "guest");
}

TEST_F(PlatformTest, DefaultPlatformAnswersPushNoticeAndStoreQueries) {
  DefaultPlatform platform;
  int pushAnswers = 0;
  platform.RegisterPush(true, false, false, [&](bool ok, const ErrorCodePtr&) { pushAnswers += ok; });
  EXPECT_EQ(pushAnswers, 1);  // answered, so a caller that waits for it goes on
  bool closed = false;
  platform.ShowNotice([&] { closed = true; });
  EXPECT_TRUE(closed);
  auto purchase = platform.GetPurchaseInfo();
  EXPECT_FLOAT_EQ(purchase->GetPurchaseItemPriceDecimal(7), 100.0f);
  // The key as a currency amount: thousands grouped, every int in range.
  const std::pair<int, const char*> prices[] = {{7, "$7.00"},
                                                {1200, "$1,200.00"},
                                                {-5, "-$5.00"},
                                                {1000000, "$1,000,000.00"},
                                                {std::numeric_limits<int>::min(), "-$2,147,483,648.00"}};
  // The smallest int is the hard case: its positive counterpart, 2147483648, does not fit in an
  // int, so the sign cannot be dropped by negating the int itself. The minus goes before the
  // currency sign.
  for (const auto& [key, text] : prices) EXPECT_EQ(purchase->GetPurchasePriceStringByCulture(key), text);
  EXPECT_TRUE(purchase->GetProductID(7).empty());
  // Starting at -1 tells a callback that was never called (-1) from one that heard a refusal (0).
  int bought = -1;
  platform.BuyProductID(1, 2, Zov::Platform::Interface::StoreTypePacket::CreditStore,
                        [&](bool ok, const ErrorCodePtr&) { bought = ok; });
  EXPECT_EQ(bought, 0);  // no store here: nothing is granted
  // Set before the account info is asked for, because the user id is expected to be this device
  // UUID.
  Zov::Net::Auth::AuthCertification::UUID("device-uuid-1");
  auto auth = platform.GetAuthInfo();
  // Both calls give the same object, so callers share one account info and do not get a copy each.
  EXPECT_EQ(auth, platform.GetAuthInfo());
  EXPECT_EQ(auth->GetUserId(), "device-uuid-1");
  EXPECT_EQ(auth->GetProviderList(), (std::vector<std::string>{"device"}));
  // The single provider "device" counts as a login other than guest.
  EXPECT_TRUE(auth->HasOtherLoginInfoWithoutGuest());
  ZovTest::LogCapture logs;
  platform.ErrorLog("boom", {{"k", "v"}});
  EXPECT_TRUE(logs.Contains("boom k=v"));
}

TEST_F(PlatformTest, AccountFlowsStoreTheChosenProviderAndReleaseTheLock) {
  // The facade's texts are the string table's.
  Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":100518,"ENG":"Linked"},{"KEY":103605,"ENG":"Keep one login"}])", false);
  Platform::InitializeDefault(nullptr);
  auto platform = Platform::CurrnetPlatform();
  // Makes "guest" the stored provider first, so that finding "facebook" later proves the flow
  // wrote it.
  platform->LoginWithGuest(nullptr);
  auto checkUi = ZovTest::RecordingUi::Install();
  Platform::AuthLogin("facebook");
  EXPECT_FALSE(Platform::IsLoginLocked());
  EXPECT_EQ(platform->GetLastLoggedInProvider(), "facebook");  // the flow's provider, not the empty answer
  EXPECT_TRUE(platform->IsLogin());
  ASSERT_EQ(checkUi->boxes.size(), 1u);  // the default platform's account check
  EXPECT_NE(checkUi->boxes[0].message.find("cannot go on"), std::string::npos);

  // A new recorder starts with no boxes or toasts, which keeps the account check's box above out
  // of the checks that follow; the old one stays readable through checkUi.
  auto ui = ZovTest::RecordingUi::Install();
  std::vector<int> results;
  Platform::AuthBind("google", [&](bool ok, const ErrorCodePtr&) { results.push_back(ok); });
  EXPECT_EQ(results, (std::vector<int>{1}));
  EXPECT_EQ(platform->GetLastLoggedInProvider(), "google");
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{"Linked"}));
  // The default account lists one provider: unbinding is refused without asking the platform.
  Platform::AuthUnbind("google", [&](bool ok, const ErrorCodePtr&) { results.push_back(ok); });
  // The list has not grown: a refused unbinding does not call its callback at all, and the player
  // learns of it from the box alone.
  EXPECT_EQ(results, (std::vector<int>{1}));
  EXPECT_EQ(ui->BoxMessages().back(), "Keep one login");
  EXPECT_FALSE(Platform::IsLoginLocked());
  Zov::UI::SetSeam(nullptr);
  Zov::Table::Manager::str_table.dicData.Clear();

  Platform::AuthTutorialLogin("line");
  EXPECT_EQ(platform->GetLastLoggedInProvider(), "line");
  // One stored provider, the device settings' own.
  EXPECT_EQ(Zov::Data::SystemData::LastLoginPlatform(), "line");
  // Written past the platform, directly into the device settings, and still seen through it: the
  // platform keeps no copy of its own that could go stale.
  Zov::Data::SystemData::SetLastLoginPlatform("naver");
  EXPECT_EQ(platform->GetLastLoggedInProvider(), "naver");
}

TEST_F(PlatformTest, FlowsBeforeInitialisationDoNothing) {
  int results = 0;
  Platform::AuthBind("google", [&](bool, const ErrorCodePtr&) { ++results; });
  Platform::AuthLogin("google");
  // With no platform held the callback is not called, not even with a failure, so a caller must
  // not wait for an answer before initialisation.
  EXPECT_EQ(results, 0);
  // A flow that raised the lock before it noticed the absent platform would leave it raised, with
  // no answer coming to lower it.
  EXPECT_FALSE(Platform::IsLoginLocked());
}

// Three rounds in one test: No, Yes with a failing server, and Yes with a server that agrees. Only
// the last may reach the quit, and only through the notice.
TEST_F(PlatformTest, WithdrawalAsksThenTellsTheServerAndQuitsAfterTheNotice) {
  using Zov::Scene::Ui::Result;
  auto ui = ZovTest::RecordingUi::Install();
  auto http = ZovTest::FakeHttpClient::Install();
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Platform::InitializeDefault(nullptr);

  // No: nothing is asked of the platform or the server.
  Platform::RequestWithdrawal();
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_TRUE(ui->boxes[0].yesNo);
  EXPECT_EQ(ui->boxes[0].message, "text 100581");
  ui->CloseLast(Result::No);
  // The frames give a request that goes out later than the click time to appear; checking at once
  // could miss it.
  StepFrames(3);
  EXPECT_TRUE(http->Requests().empty());

  // Yes, and a failed call: only the pipeline's own reaction, no quit.
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":1})"); });
  Platform::RequestWithdrawal();
  ui->CloseLast(Result::Yes);
  StepFrames(5);
  ASSERT_EQ(http->Requests().size(), 1u);
  EXPECT_NE(http->Requests()[0].request.url.find("/api/user/account/manage/withdraw"), std::string::npos);
  // The boxes are checked by text and not by number, because the request pipeline may show a box
  // of its own for the failure. Only the withdrawal's notice must be absent.
  for (const auto& box : ui->boxes) EXPECT_NE(box.message, "text 106463");
  while (ui->OpenBoxCount() > 0) ui->CloseLast(Result::Ok);
  EXPECT_FALSE(Engine::Application::isQuitRequested());

  // Yes, and the server agrees: the notice, and the quit once it is answered.
  http->SetResponder([](const Engine::Net::HttpRequest&) {
    // Agreement takes both a status of 0 and a true result.
    return ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":true})");
  });
  Platform::RequestWithdrawal();
  ui->CloseLast(Result::Yes);
  StepFrames(5);
  // Exactly one box is open, since the boxes of the failed round were closed by the loop above.
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  // A reference into the recorder's list, so it is used only before anything could add another
  // box.
  const auto& notice = ui->boxes.back();
  EXPECT_EQ(notice.title, "text 101671");
  EXPECT_EQ(notice.message, "text 106463");
  EXPECT_EQ(notice.ok, "text 103613");
  EXPECT_FALSE(Engine::Application::isQuitRequested());
  ui->CloseLast(Result::Ok);
  // No frame is stepped after the notice is closed: the quit is requested by the answer itself.
  EXPECT_TRUE(Engine::Application::isQuitRequested());
  Zov::UI::SetSeam(nullptr);
}

TEST_F(PlatformTest, StartingOverAsksThenLogsInAsGuestWithdrawsAndGoesBackToLogin) {
  using Zov::Scene::Ui::Result;
  auto ui = ZovTest::RecordingUi::Install();
  int wentBack = 0;
  // The way back to the login scene is a replaceable hook; the test puts a counter in its place
  // and needs no scene.
  Zov::Net::Seams().GoToPatchAndAuth = [&wentBack] { ++wentBack; };
  Platform::InitializeDefault(nullptr);
  auto platform = Platform::CurrnetPlatform();
  // Signed in first, so that being signed out at the end is a change and not the starting state.
  platform->Login("google", nullptr);

  Platform::RequestCreate();
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, "text 100594");
  ui->CloseLast(Result::Closed);  // only Yes agrees
  EXPECT_TRUE(platform->IsLogin());
  // Refusing must leave the stored flag alone as well as the login; the flag is set only on the
  // path through Yes.
  EXPECT_FALSE(Zov::Data::SystemData::CreateAccount());
  EXPECT_EQ(wentBack, 0);

  Platform::RequestCreate();
  ui->CloseLast(Result::Yes);
  EXPECT_TRUE(Zov::Data::SystemData::CreateAccount());
  EXPECT_FALSE(platform->IsLogin());  // the guest login was withdrawn
  EXPECT_EQ(wentBack, 1);
  Zov::UI::SetSeam(nullptr);
}

// Starting over ends in the patch-and-login scene; without the wiring that
// goes there, the run says so instead of stopping silently.
TEST_F(PlatformTest, StartingOverWithoutTheWayBackToLoginSaysSo) {
  using Zov::Scene::Ui::Result;
  auto ui = ZovTest::RecordingUi::Install();
  // Cleared explicitly, so the test does not depend on what the hook held before.
  Zov::Net::Seams().GoToPatchAndAuth = nullptr;
  Platform::InitializeDefault(nullptr);
  ZovTest::LogCapture logs;
  Platform::RequestCreate();
  ui->CloseLast(Result::Yes);
  const auto errors = logs.Texts(Engine::LogLevel::Error);
  // One error line and no more, and it has to name the hook, so that whoever reads the log knows
  // which piece of wiring is absent.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("GoToPatchAndAuth"), std::string::npos) << errors[0];
  Zov::UI::SetSeam(nullptr);
}

TEST_F(PlatformTest, TheDeviceGatewayLoginCarriesTheDeviceSettingsLocaleAndInterfaceLanguage) {
  struct Case {
    const char* locale;
    const char* country;
  };
  // French is not among the main texts, so the interface language is the
  // fallback code; the device's own language name must not go to the gateway.
  for (const Case& c : {Case{"fr_FR", "FR"}, Case{"", "US"}}) {
    SCOPED_TRACE(c.locale);
    // Stored settings would carry over from one case to the next; emptying them makes the language
    // be worked out again for each locale.
    Engine::PlayerPrefs::DeleteAll();
    Engine::SystemInfo::SetLocale(c.locale);
    const auto request = Zov::Platform::DeviceGatewayRequest();
    // The country is the part after the underscore, "FR" from "fr_FR"; an empty locale has none
    // and falls back to "US".
    EXPECT_EQ(request.locale, c.country);
    EXPECT_EQ(request.language, "ENG");
    // The request has to agree with the language the settings report, not just with the fixed
    // fallback code.
    EXPECT_EQ(request.language, Zov::Data::SystemData::SystemLanguage());
    EXPECT_EQ(request.provider, "device");
    EXPECT_TRUE(request.force_flag);
  }
}

TEST_F(PlatformTest, ATypedUUIDLogsInOnlyWhenTheDevelopmentSequenceAllowedIt) {
  struct Case {
    const char* name;
    bool typed, allowed, sent;
  };
  const Case cases[] = {
      {"the device's own UUID", false, false, true},
      {"typed without the development sequence", true, false, false},
      {"typed in the development sequence", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the static state, including a permission or typed UUID left by the case before. It
    // comes first in the round because the fake client, the address and the UUID set up next are
    // needed after it.
    Engine::StaticReset::ResetAll();
    auto http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
    Zov::Net::Web::Manager::SetGatewayUrl("http://gw");
    // The device's own UUID is in place before a typed one is applied, as on a device that has
    // been started before.
    Zov::Net::Auth::AuthCertification::UUID("device-uuid");
    if (c.allowed) Zov::Platform::TypedUUID::Allow();
    if (c.typed) Zov::Platform::TypedUUID::Apply("someone-elses-uuid");
    ZovTest::LogCapture logs;
    // Empty until the callback runs, so a refusal that is heard (false) differs from one that is
    // passed over in silence.
    std::optional<bool> answer;
    Zov::Platform::Default::DefaultPlatform platform;
    platform.SendGateway([&answer](bool ok, const Zov::Platform::Error::ErrorCodePtr&) { answer = ok; });
    StepFrames(3);
    // Only the sending is compared for the accepted cases. The bare status 0 carries no token or
    // addresses, so it would not count as a signed-in answer anyway.
    EXPECT_EQ(http->Requests().size(), c.sent ? 1u : 0u);
    if (!c.sent) {
      EXPECT_EQ(answer, std::optional<bool>(false)) << "the caller hears the refusal";
      ASSERT_EQ(logs.Texts(Engine::LogLevel::Error).size(), 1u);
      // The refusal is logged without the typed UUID, so an identifier that may belong to another
      // account does not end up in the logs.
      EXPECT_EQ(logs.Texts(Engine::LogLevel::Error)[0].find("someone-elses-uuid"), std::string::npos);
    }
  }
}

// What a start leaves for the next: a typed UUID that was refused is never
// stored, so the next ordinary start logs in with the device's own; one the
// development sequence allowed stays the device UUID.
TEST_F(PlatformTest, ATypedUUIDIsKeptForTheNextStartOnlyWhenItMayLogIn) {
  struct Case {
    const char* name;
    bool allowed;
    const char* nextUuid;
  };
  const std::string dir = ::testing::TempDir();
  for (const Case& c : {Case{"refused", false, "device-uuid"}, Case{"allowed", true, "someone-elses-uuid"}}) {
    SCOPED_TRACE(c.name);
    // Each case has a file of its own, removed before and after use, so neither an earlier run nor
    // the other case can supply the stored UUID.
    const std::string path = dir + "/typed-uuid-" + c.name + ".sqlite";
    std::remove(path.c_str());
    Engine::StaticReset::ResetAll();
    // Opened after the reset and before the UUID is set, so that what the next lines store goes
    // into this file.
    ASSERT_TRUE(Engine::PlayerPrefs::Open(path));
    Zov::Net::Auth::AuthCertification::UUID("device-uuid");
    if (c.allowed) Zov::Platform::TypedUUID::Allow();
    // In the refused case this must not overwrite the stored "device-uuid"; in the allowed case it
    // must replace it. The second half of the round tells the two apart.
    Zov::Platform::TypedUUID::Apply("someone-elses-uuid");

    // The next start: only the stored preferences are left.
    Engine::StaticReset::ResetAll();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(path));
    auto http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
    Zov::Net::Web::Manager::SetGatewayUrl("http://gw");
    Zov::Platform::Default::DefaultPlatform platform;
    platform.SendGateway([](bool, const Zov::Platform::Error::ErrorCodePtr&) {});
    StepFrames(3);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(Zov::Platform::DeviceGatewayRequest().uuid, c.nextUuid) << "the UUID the login sent";
    // Closed before the file is removed, since some systems refuse to delete a file that is still
    // open.
    Engine::PlayerPrefs::Close();
    std::remove(path.c_str());
  }
}

// A refused typed UUID says what refused it: the development sequence that
// was not asked for, or the release build that was (--dev given).
TEST_F(PlatformTest, ATypedUUIDsRefusalNamesWhatRefusedIt) {
  // RefusalOf gets the build kind as an argument, so one test binary covers the debug and the
  // release answers. An empty text means the login may go on.
  struct Case {
    bool typed, allowed, debugBuild;
    const char* refusal;
  };
  // The missing development sequence is reported first: typed without it gives the same text in
  // both builds. The release build is named only when the sequence was asked for. With nothing
  // typed, the other two flags do not matter.
  const Case cases[] = {
      {false, false, false, ""},
      {true, true, true, ""},
      {true, false, true, "a typed UUID needs the development sequence (--dev)"},
      {true, false, false, "a typed UUID needs the development sequence (--dev)"},
      {true, true, false,
       "a typed UUID is refused by a release build: only a debug build's client (the dev preset's) sends one"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Zov::Platform::TypedUUID::RefusalOf(c.typed, c.allowed, c.debugBuild), c.refusal)
        << c.typed << c.allowed << c.debugBuild;
  }
}

TEST_F(PlatformTest, TheDeviceGatewayLoginSucceedsOnlyWhenTheAnswerSignedThePlayerIn) {
  struct Case {
    const char* name;
    const char* body;
    bool ok;
    const char* message;
  };
  // The first two cases share the message "gateway response Success" but not the outcome: without
  // the sector's addresses the player is not signed in. A caller therefore has to go by the flag
  // and not by the message.
  const Case cases[] = {
      {"signed in", R"({"status":0,"access_token":"t","server_url":{"game_url":"http://g"}})", true,
       "gateway response Success"},
      {"no sector addresses", R"({"status":0,"access_token":"t"})", false, "gateway response Success"},
      {"refused", R"({"status":-20000})", false, "gateway response AuthFailure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::StaticReset::ResetAll();
    auto http = ZovTest::FakeHttpClient::Install();
    // The case is captured by reference, which holds because the frames that run this responder
    // are stepped within the same round of the loop.
    http->SetResponder([&c](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(c.body); });
    Zov::Net::Web::Manager::SetGatewayUrl("http://gw");
    Zov::Net::Auth::AuthCertification::UUID("device-uuid");
    ZovTest::LogCapture logs;
    std::optional<bool> answer;
    std::string message;
    DefaultPlatform platform;
    platform.SendGateway([&](bool ok, const ErrorCodePtr& error) {
      answer = ok;
      // The error pointer may be null, so it is checked before its message is read.
      message = error ? error->ErrorMessage : "";
    });
    StepFrames(3);
    EXPECT_EQ(answer, std::optional<bool>(c.ok));
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(PlatformTest, AMaintenanceTimePastTheCalendarShowsTheCalendarsEndWithoutAnError) {
  // The message of a maintenance window from `start` to `end`, and the error lines it logged.
  const auto maintenance = [this](int64_t start, int64_t end) {
    // The lambda runs several times within one test, so each call starts from fresh static state
    // and sets up its own client, address and UUID.
    Engine::StaticReset::ResetAll();
    auto http = ZovTest::FakeHttpClient::Install();
    const std::string body = R"({"status":0,"maintenance":{"start_time":)" + std::to_string(start) +
                             R"(,"end_time":)" + std::to_string(end) + "}}";
    // The body is a local of the lambda, so the responder takes a copy and does not depend on its
    // lifetime.
    http->SetResponder([body](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(body); });
    Zov::Net::Web::Manager::SetGatewayUrl("http://gw");
    Zov::Net::Auth::AuthCertification::UUID("device-uuid");
    ZovTest::LogCapture logs;
    std::string message;
    DefaultPlatform platform;
    platform.SendGateway([&message](bool, const ErrorCodePtr& error) { message = error->ErrorMessage; });
    StepFrames(3);
    return std::make_pair(message, logs.Texts(Engine::LogLevel::Error).size());
  };
  // The window from 0 to 0 gives the text a zeroed date would produce; the checks below compare
  // against it to show that a far date did not collapse to zero.
  const auto epoch = maintenance(0, 0);
  EXPECT_EQ(epoch.second, 0u);
  // 86400 * 400 is 34,560,000 s, more than a year after the epoch, so its date cannot read like
  // the epoch's in any time zone.
  EXPECT_NE(maintenance(0, 86400 * 400).first, epoch.first) << "a date the calendar holds is written as itself";
  // A time past either end of the calendar reads as that end: a window
  // that never ends says so, and never a zeroed or wrapped date.
  const std::pair<int64_t, int64_t> ends[] = {{std::numeric_limits<int64_t>::max(), Zov::Platform::kLastCalendarSecond},
                                              {std::numeric_limits<int64_t>::min(), Zov::Platform::kFirstCalendarSecond}};
  for (const auto& [far, end] : ends) {
    SCOPED_TRACE(far);
    const auto shown = maintenance(far, far);
    // Compared with the message for the calendar's own end and not with a written-out date, so the
    // check does not depend on the time zone or the wording.
    EXPECT_EQ(shown.first, maintenance(end, end).first);
    EXPECT_NE(shown.first, epoch.first);
    // Clamping is the expected handling and not a failure, so no error line may be logged for it.
    EXPECT_EQ(shown.second, 0u);
  }
}

TEST_F(PlatformTest, AProviderCheckOnTheDefaultPlatformShowsAnOkBoxAndNothingElse) {
  auto ui = ZovTest::RecordingUi::Install();
  Zov::Platform::Default::DefaultPlatform platform;
  platform.AuthCheck("google", nullptr);
  bool continued = false;
  // The check is given a way to carry on, and the test asserts that it is not taken while the box
  // is showing.
  platform.AuthTutorialCheck("google", nullptr, [&] { continued = true; });
  // One box for each of the two calls; the absent callbacks do not keep either from being shown.
  ASSERT_EQ(ui->boxes.size(), 2u);
  for (const auto& box : ui->boxes) {
    EXPECT_FALSE(box.yesNo);
    EXPECT_NE(box.message.find("cannot go on"), std::string::npos);
  }
  EXPECT_FALSE(continued);
}

}  // namespace

