// The SDK adapter over the stand-in SDK: its settings file, the start-up by
// launch status, the logins and the withdrawal grace period, the error
// records, and the store, push, web-page and remote-log answers.
#include "startup/platform/sdk_platform.h"

#include <gtest/gtest.h>

#include "lobby/lobby_module_manager.h"
#include "platform/engine/frame_loop.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "core/util/files/base64.h"
#include "platform/net/http.h"
#include "data/store/push_shortcut.h"
#include "data/store/settings/system_data.h"
#include "data/tables/manager_decl.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/string_tables.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "startup/platform/attribution_helper.h"
#include "startup/platform/local_date_text.h"
#include "startup/platform/platform.h"
#include "startup/platform/sdk_settings.h"
#include "startup/platform/sdk_stand_in.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Platform::Error::ErrorCode;
using Zov::Platform::Error::ErrorCodePtr;
using Zov::Platform::Sdk::SdkPlatform;
using Zov::Platform::Sdk::SdkSettings;
using UiResult = Zov::Scene::Ui::Result;
using ErrorCodeType = ErrorCode::ErrorTypeEnum;

// Base of the fixtures further down as well. SetUp fills the shared string table, UI seam and
// resources path. A test then calls Make for an adapter over its own JSON settings, and Start to
// bring it up. Answers come in later frames, so a test has to step frames before it looks at a
// result.
class SdkPlatformTest : public ZovTest::LoopFixture {
 protected:
  // The base fixture is set up first because the rest builds on its loop. Tables, the UI seam and
  // the resources path are process-wide, so each test fills them again here instead of relying on
  // what the test before it left.
  void SetUp() override {
    LoopFixture::SetUp();
    std::string rows;
    // Only these ids have a text. Each reads as its own number, 105865 giving "text 105865", so an
    // expectation names exactly which message was chosen. A test that expects a further message
    // needs its id added to this list.
    for (int id : {100517, 101028, 101671, 103615, 103968, 105260, 105261, 105865, 105868, 105873, 106096, 106288, 104829,
                   100576, 101027, 103605, 103606}) {
      std::string text = "text " + std::to_string(id);
      // The two ban messages need real placeholders: {0} is the end date and {1} the reason here,
      // while the permanent ban below has the reason alone as {0}.
      if (id == 100517) text = "banned until {0}: {1}";
      if (id == 106096) text = "banned for good: {0}";
      // The first row gets no comma, so the rows join to {"KEY":100517,"ENG":"banned until {0}:
      // {1}"},{"KEY":101028,"ENG":"text 101028"} and so on. The brackets that make it an array are
      // added at the load.
      rows += std::string(rows.empty() ? "" : ",") + R"({"KEY":)" + std::to_string(id) + R"(,"ENG":")" + text + R"("})";
    }
    Zov::Table::Manager::str_table.LoadTable("[" + rows + "]", false);
    ui = ZovTest::RecordingUi::Install();
    // Without the environment variable the path falls back to the current directory, so the tests
    // must then be run from the folder that holds assets.
    const char* source = std::getenv("ZOV_SOURCE_DIR");  // the language codes are a resource
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  }
  void TearDown() override {
    // The seam and the table outlive the fixture, so both are emptied before the base is torn
    // down. Otherwise the next test would start with this one's recorder and rows.
    Zov::UI::SetSeam(nullptr);
    Zov::Table::Manager::str_table.dicData.Clear();
    LoopFixture::TearDown();
  }

  // A platform over settings read from `json`.
  std::shared_ptr<SdkPlatform> Make(const std::string& json) {
    std::string error;
    auto settings = Zov::Platform::Sdk::ParseSdkSettings(json, &error);
    // An EXPECT, because a fatal gtest assertion cannot be used in a function that returns a
    // value. After a parse error the test is marked failed and runs on, and the null settings set
    // below then read as the defaults.
    EXPECT_NE(settings, nullptr) << error;
    // The settings are global, not a constructor argument, so they are set before the adapter is
    // built. Some callers want just this side effect and drop the adapter that is returned.
    Zov::Platform::Sdk::SetSdkSettings(settings);
    return std::make_shared<SdkPlatform>();
  }

  // Initialises and steps until the SDK answered; the answer (also kept in
  // `started`, for an answer that comes later), or -1 for none.
  int Start(SdkPlatform& platform) {
    // Reset on each call, so a second start cannot pass on the answer of the first.
    started = -1;
    // The answer goes to the fixture's member and not to a local, because a refused launch answers
    // only after its box is closed, when this function has already returned.
    platform.Initialize([this](bool ok, const ErrorCodePtr&) { started = ok; });
    StepFrames(2);
    return started;
  }

  // The last start-up's answer: -1 for none yet, 0 for failed, 1 for started.
  int started = -1;

  // Tests that loop over cases install a new recorder for each one, so that boxes[0] and the open
  // counts belong to the current case.
  std::shared_ptr<ZovTest::RecordingUi> ui;
};

TEST_F(SdkPlatformTest, SettingsFileReadsTheSampleAndRefusesWhatIsNotOne) {
  std::string error;
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  ASSERT_TRUE(Zov::Platform::Sdk::LoadSdkSettingsFile(std::string(source ? source : ".") + "/assets/sdk/stand_in_sdk.json", &error))
      << error;
  auto settings = Zov::Platform::Sdk::CurrentSdkSettings();
  EXPECT_EQ(settings->launch.code, 200);
  EXPECT_EQ(settings->account.providers, std::vector<std::string>{"guest"});
  // The credits and the package store's first package, each a product of the stand-in store.
  ASSERT_EQ(settings->products.size(), 2u);
  EXPECT_EQ(settings->products[0].product_id, "zov_credit_1");
  EXPECT_EQ(settings->products[1].product_id, "store_inapp_1");
  EXPECT_EQ(settings->provider_accounts.at("google").user_id, "sample-user-2");

  const auto dir = std::filesystem::temp_directory_path() / "zov_sdk_settings_test";
  std::filesystem::create_directories(dir);
  // The temporary stream is destroyed at the end of this statement, which closes and flushes the
  // file before the load below opens it. The text is cut off on purpose, so it cannot parse.
  std::ofstream(dir / "bad.json") << "[1, 2";
  EXPECT_FALSE(Zov::Platform::Sdk::LoadSdkSettingsFile((dir / "bad.json").string(), &error));
  EXPECT_NE(error.find("not a JSON object"), std::string::npos);
  EXPECT_FALSE(Zov::Platform::Sdk::LoadSdkSettingsFile((dir / "missing.json").string(), &error));
  // This compares the pointers, so the very same settings object has to be in place after both
  // refused loads, not just an equal one.
  EXPECT_EQ(Zov::Platform::Sdk::CurrentSdkSettings(), settings);  // unchanged by a refused file
  std::filesystem::remove_all(dir);

  // Defaults: a start-up in service and a guest account of this device.
  Zov::Platform::Sdk::SetSdkSettings(nullptr);
  // Setting null does not leave a null behind: the current settings are then the defaults, and
  // callers can dereference them without a check.
  EXPECT_EQ(Zov::Platform::Sdk::CurrentSdkSettings()->launch.code, 200);
  EXPECT_TRUE(Zov::Platform::Sdk::CurrentSdkSettings()->errors.empty());
}

TEST_F(SdkPlatformTest, StartUpActsByTheLaunchStatus) {
  // One launch status with what it should lead to. The `box` text also tells the loop whether the
  // answer has to wait for the user.
  struct Case {
    int code;
    int answer;         // -1: no answer
    std::string box;    // the box's text, empty for none
  };
  // 200 and 204 start the game. 300 gives neither a box nor an answer. 302, 304 and 500 show the
  // code before the server's message, and 205 gets the "Internal Error" wording. For example, code
  // 304 with message "closed" gives the box "304 closed", and closing it answers false.
  const std::vector<Case> cases = {
      {200, 1, ""},
      {204, 1, ""},
      {300, -1, ""},
      {302, 0, "302 closed"},
      {304, 0, "304 closed"},
      {500, 0, "500 closed"},
      {205, 0, "Internal Error 205 closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ui = ZovTest::RecordingUi::Install();
    auto platform = Make(R"({"launch":{"code":)" + std::to_string(c.code) + R"(,"message":"closed"}})");
    int answer = Start(*platform);
    if (!c.box.empty()) {
      ASSERT_EQ(ui->OpenBoxCount(), 1u);
      EXPECT_EQ(ui->boxes[0].title, "Notice");
      EXPECT_EQ(ui->boxes[0].message, c.box);
      EXPECT_EQ(ui->boxes[0].ok, "ok");
      EXPECT_EQ(answer, -1);  // answered once the box is
      ui->CloseLast(UiResult::Ok);
    } else {
      EXPECT_EQ(ui->OpenBoxCount(), 0u);
    }
    // Checks the member and not the local `answer`. For a box case the local stays -1, since Start
    // returned before the box was closed, while `started` has become 0 by now.
    EXPECT_EQ(started, c.answer);
    EXPECT_FALSE(Engine::Application::isQuitRequested());
    // True also for the refused statuses: the SDK itself came up, whatever the launch status said.
    // Only a failing initialisation, tested at the end, leaves this false.
    EXPECT_TRUE(platform->IsInitialize());
  }

  // 301, a blocked user: the application quits without an answer.
  auto blocked = Make(R"({"launch":{"code":301}})");
  // This comes after the loop because every case in there expects that no quit has been requested,
  // and this one requests it.
  EXPECT_EQ(Start(*blocked), -1);
  EXPECT_TRUE(Engine::Application::isQuitRequested());

  auto failing = Make(R"({"initialize_fails":true})");
  ErrorCodePtr record;
  // A success stores null, so the non-null check below fails both when the start-up succeeded and
  // when it never answered.
  failing->Initialize([&](bool ok, const ErrorCodePtr& e) { record = ok ? nullptr : e; });
  StepFrames(2);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ErrorMessage, "Sdk Initialize Error");
  EXPECT_FALSE(failing->IsInitialize());
}

TEST_F(SdkPlatformTest, ALoginBeforeTheStartUpAnswersFalseAtOnce) {
  auto platform = Make("{}");
  std::vector<std::string> answers;
  // The callback reads the record without a null check, so a failed login has to hand over a
  // record and not a null pointer.
  platform->LoginWithGuest([&](bool ok, const ErrorCodePtr& e, const auto&) {
    answers.push_back(std::string(ok ? "ok " : "failed ") + e->ErrorMessage);
  });
  platform->Login("google", [&](bool ok, const std::string& provider, const ErrorCodePtr&, const auto&) {
    answers.push_back(std::string(ok ? "ok " : "failed ") + provider);
  });
  platform->LoginForLastLoggedInProvider([&](bool ok, const ErrorCodePtr&, const auto&) { answers.push_back(ok ? "ok" : "failed"); });
  // No frame was stepped before this line, so all three answers were given inside the calls, in
  // call order. That differs from a login after the start-up, which answers in a later frame.
  EXPECT_EQ(answers, (std::vector<std::string>{"failed the platform SDK is not initialised", "failed google", "failed"}));
  EXPECT_FALSE(platform->IsLogin());
}

TEST_F(SdkPlatformTest, GuestLoginGivesTheDeviceMappingAndAProviderLoginItsAccount) {
  auto platform = Make(R"({"account":{"user_id":"u1","access_token":"t1"},
                           "provider_accounts":{"google":{"user_id":"u2","access_token":"t2","providers":["google","guest"]}}})");
  ASSERT_EQ(Start(*platform), 1);
  bool answered = false;
  // Also requires that the information handed to the callback is the same object GetAuthInfo
  // returns, so it is already in place when the callback runs.
  platform->LoginWithGuest([&](bool ok, const ErrorCodePtr& e, const auto& info) {
    answered = ok && e->ErrorType == ErrorCodeType::SUCCESS && info == platform->GetAuthInfo();
  });
  EXPECT_FALSE(answered);  // the SDK answers later, never inside the call
  StepFrame();
  EXPECT_TRUE(answered);
  auto info = platform->GetAuthInfo();
  EXPECT_EQ(info->GetUserId(), "u1");
  EXPECT_EQ(info->GetAccessToken(), "t1");
  // The SDK's provider "guest" is listed as "device", but HasProvider takes the SDK's own name.
  // Hence "guest" is found and "device" is not, although the list shows only "device".
  EXPECT_EQ(info->GetProviderList(), std::vector<std::string>{"device"});
  EXPECT_TRUE(info->HasProvider("guest"));
  EXPECT_FALSE(info->HasProvider("device"));
  EXPECT_FALSE(info->HasOtherLoginInfoWithoutGuest());
  EXPECT_TRUE(platform->IsLogin());

  // A null callback is accepted; the login still takes effect in the next frame.
  platform->Login("google", nullptr);
  StepFrame();
  // `info` was fetched before this login, yet shows the new account. The object is updated in
  // place, so code that keeps the pointer sees every later login and mapping.
  EXPECT_EQ(info->GetUserId(), "u2");
  EXPECT_EQ(info->GetProviderList(), (std::vector<std::string>{"google", "device"}));
  EXPECT_TRUE(info->HasOtherLoginInfoWithoutGuest());

  // Mapping and unmapping change the same account information.
  platform->AddMapping("appleid", nullptr);
  StepFrame();
  EXPECT_TRUE(info->HasProvider("appleid"));
  platform->RemoveMapping("google", nullptr);
  StepFrame();
  // The list was google, device. Mapping appleid appends it, and removing google keeps the order
  // of the rest, giving device, appleid.
  EXPECT_EQ(info->GetProviderList(), (std::vector<std::string>{"device", "appleid"}));
  platform->Logout(nullptr);
  StepFrame();
  EXPECT_FALSE(platform->IsLogin());
}

TEST_F(SdkPlatformTest, ErrorRecordsOfTheSdkCodes) {
  using Zov::Platform::Sdk::SdkError;
  struct Case {
    SdkError error;
    ErrorCodeType type;
    std::string message;
  };
  // The ban reason arrives percent-encoded and is decoded for the message: "cheating%20detected"
  // becomes "cheating detected". The end time of 0 plays no part in a permanent ban's text.
  SdkError permanent{7, "", {}, SdkError::BanInfo{"PERMANENT", 0, "cheating%20detected"}};
  // The same code without any ban details still counts as a ban, but its message is the plain word
  // "BANNED".
  SdkError noBan{7, "", {}, {}};
  // The third member is the store's own code beneath the SDK's. Codes 3 and 9 give the same error
  // type but different texts, so the type alone does not tell the two apart.
  SdkError store3{4201, "", 3, {}};
  SdkError store9{4201, "", 9, {}};
  // The SDK's message is not always shown: 3001 drops its "x", while 3002 appends its message to
  // the table text. Code 42 has no text of its own and falls to UNKNOWN, with both the code and
  // the message spelled out.
  const std::vector<Case> cases = {
      {SdkError{}, ErrorCodeType::SUCCESS, "success"},
      {noBan, ErrorCodeType::BANNED_MEMBER, "BANNED"},
      {permanent, ErrorCodeType::BANNED_MEMBER, "banned for good: cheating detected"},
      {SdkError{3001, "x", {}, {}}, ErrorCodeType::AUTH_USER_CANCELED, "text 105865"},
      {SdkError{3002, "no such idp", {}, {}}, ErrorCodeType::AUTH_NOT_SUPPORTED_PROVIDER, "text 105260 no such idp"},
      {SdkError{3102, "", {}, {}}, ErrorCodeType::AUTH_TOKEN_LOGIN_INVALID_TOKEN_INFO, "text 105865"},
      {SdkError{3302, "", {}, {}}, ErrorCodeType::AUTH_ADD_MAPPING_ALREADY_MAPPED_TO_OTHER_MEMBER, "text 101028"},
      {SdkError{3403, "", {}, {}}, ErrorCodeType::AUTH_REMOVE_MAPPING_LOGGED_IN_IDP, "text 103615"},
      {SdkError{3999, "", {}, {}}, ErrorCodeType::AUTH_UNKNOWN_ERROR, "text 105261"},
      {store3, ErrorCodeType::PURCHASE_EXTERNAL_LIBRARY_ERROR, "text 105868"},
      {store9, ErrorCodeType::PURCHASE_EXTERNAL_LIBRARY_ERROR, "text 105873"},
      {SdkError{42, "odd", {}, {}}, ErrorCodeType::UNKNOWN, "SdkInternal Error Code : 42 Message : odd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    auto record = SdkPlatform::ErrorCode(c.error);
    EXPECT_EQ(record->ErrorType, c.type);
    EXPECT_EQ(record->ErrorMessage, c.message);
    EXPECT_EQ(record->ErrorDetailCode, 0);
  }
  // A temporary ban (and any other type) gives its end date and the reason.
  auto temporary = SdkPlatform::ErrorCode(SdkError{7, "", {}, SdkError::BanInfo{"TEMPORARY", 1700000000000, "spam"}});
  // A position of 0 means that the message starts with these words. The date itself is not
  // compared here, because it depends on the time zone of the machine.
  EXPECT_EQ(temporary->ErrorMessage.rfind("banned until ", 0), 0u);
  EXPECT_NE(temporary->ErrorMessage.find(": spam"), std::string::npos);
}

// A ban's end far past the calendar reads as the calendar's last day, and
// one before it as the first, not as a zeroed date.
TEST_F(SdkPlatformTest, ABanEndingPastTheCalendarNamesTheCalendarsEnd) {
  using Zov::Platform::Sdk::SdkError;
  // Takes milliseconds, the unit of a ban's end, while `local` below takes seconds. Hence
  // 1700000000000 here is compared with 1700000000 there.
  const auto message = [](int64_t endMilliseconds) {
    return SdkPlatform::ErrorCode(SdkError{7, "", {}, SdkError::BanInfo{"TEMPORARY", endMilliseconds, "spam"}})
        ->ErrorMessage;
  };
  // Builds the expected date in the machine's own time zone and locale, so the comparison does not
  // rest on one particular zone.
  const auto local = [](int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[64];
    std::strftime(text, sizeof text, "%x %H:%M", &tm);
    return std::string(text);
  };
  // The largest 64-bit value is about 9.2e15 seconds, far beyond the year 9999. It is limited to
  // 253402300799, the last second of 9999 in UTC; the smallest value is limited to the first
  // second of year 1 in the same way.
  EXPECT_EQ(message(std::numeric_limits<int64_t>::max()), "banned until " + local(253402300799) + ": spam");
  EXPECT_EQ(message(std::numeric_limits<int64_t>::min()), "banned until " + local(-62135596800) + ": spam");
  EXPECT_EQ(message(1700000000000), "banned until " + local(1700000000) + ": spam") << "a date inside is as it is";
  EXPECT_EQ(Zov::Platform::LocalDateText(std::numeric_limits<int64_t>::max(), "%Y"), "9999");
}

TEST_F(SdkPlatformTest, ABannedLoginAnswersItsBanRecord) {
  auto platform = Make(R"({"errors":{"login":{"code":7,"ban_type":"PERMANENT","ban_reason":"abuse"}}})");
  // Errors are set per step: one under "login" leaves the start-up untouched, so it still has to
  // succeed here.
  ASSERT_EQ(Start(*platform), 1);
  ErrorCodePtr record;
  platform->LoginWithGuest([&](bool ok, const ErrorCodePtr& e, const auto&) { record = ok ? nullptr : e; });
  StepFrame();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ErrorType, ErrorCodeType::BANNED_MEMBER);
  EXPECT_EQ(record->ErrorMessage, "banned for good: abuse");
  EXPECT_FALSE(platform->IsLogin());
}

TEST_F(SdkPlatformTest, ALoginInTheWithdrawalGraceGoesOnOnlyByCancellingIt) {
  // Yes has to come first. Refusing requests the application's quit, and the Yes case expects that
  // none has been requested.
  for (UiResult answer : {UiResult::Yes, UiResult::No}) {
    SCOPED_TRACE(static_cast<int>(answer));
    ui = ZovTest::RecordingUi::Install();
    auto platform = Make(R"({"account":{"pending_withdrawal":true}})");
    ASSERT_EQ(Start(*platform), 1);
    int result = -1;
    platform->LoginWithGuest([&](bool ok, const ErrorCodePtr&, const auto&) { result = ok; });
    StepFrame();
    ASSERT_EQ(ui->OpenBoxCount(), 1u);
    EXPECT_TRUE(ui->boxes[0].yesNo);
    EXPECT_EQ(ui->boxes[0].title, "text 101671");
    EXPECT_EQ(ui->boxes[0].message, "text 103968");
    EXPECT_TRUE(ui->boxes[0].isCloseOnBgClick);
    // While the box is open the login has neither succeeded nor failed, so a caller must be ready
    // to wait for the user.
    EXPECT_EQ(result, -1);
    ui->CloseLast(answer);
    // Closing the box with Yes is not yet the answer; the login completes only once a frame has
    // been stepped.
    StepFrame();
    if (answer == UiResult::Yes) {
      EXPECT_EQ(result, 1);
      EXPECT_FALSE(Engine::Application::isQuitRequested());
      // The cancelled withdrawal stays cancelled at the next login.
      platform->LoginWithGuest(nullptr);
      StepFrame();
      EXPECT_EQ(ui->OpenBoxCount(), 0u);
    } else {
      // A refusal never answers the login callback. The application quits instead, so no caller
      // can count on cleaning up in that callback.
      EXPECT_EQ(result, -1);
      EXPECT_TRUE(Engine::Application::isQuitRequested());
    }
  }
}

TEST_F(SdkPlatformTest, PushRegistersWithTheConsentFlagsAndTwoLetterLanguage) {
  auto platform = Make("{}");
  int answered = 0;
  // Counts any answer, true or false, so the 0 checked below means the callback was not run at
  // all.
  platform->RegisterPush(true, true, false, [&](bool, const ErrorCodePtr&) { ++answered; });
  StepFrame();
  EXPECT_EQ(answered, 0);  // not started: nothing
  ASSERT_EQ(Start(*platform), 1);
  // The game keeps a three-letter code and the SDK expects two letters: "KOR" is registered as
  // "ko" further down. The language codes file of the resources folder set in SetUp is needed for
  // it.
  Zov::Data::SystemData::SetSystemLanguage("KOR");
  platform->RegisterPush(true, true, false, [&](bool ok, const ErrorCodePtr&) { answered += ok; });
  StepFrame();
  EXPECT_EQ(answered, 1);
  const auto& pushes = platform->sdk().recorded().pushes;
  // Exactly one entry, so the call made before the start-up was dropped and not kept for later.
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_TRUE(pushes[0].pushEnabled);
  EXPECT_TRUE(pushes[0].adAgreement);
  EXPECT_FALSE(pushes[0].adAgreementNight);
  EXPECT_EQ(pushes[0].displayLanguageCode, "ko");
  EXPECT_FALSE(pushes[0].foregroundEnabled);
}

TEST_F(SdkPlatformTest, ATappedPushPostsItsShortcutAndABannedHeartbeatQuits) {
  using Zov::Platform::Sdk::SdkEventHandler;
  // The shortcut table is given the key 77 that the valid push below names.
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(R"([{"KEY":77}])", false));
  const auto target = Zov::Data::Manager::GetTargetData<Zov::Data::Target::OnPushShortcut>();
  ASSERT_NE(target, nullptr);
  // Pushes that carry no usable shortcut change nothing.
  for (std::string data : {R"({"extras":"{}"})", R"({"extras":"{\"sc\":77}"})", R"({"extras":"{\"sc\":\"7x\"}"})",
                           "not json", R"({"title":"no extras"})"}) {
    // Five messages that must be ignored: extras without "sc", "sc" as a number, "sc" with a
    // letter in it, text that is not JSON, and no extras at all.
    SdkEventHandler::SdkObserverHandler("pushClickMessage", data);
  }
  EXPECT_EQ(target->shortcut, 0);
  // "extras" is a string that itself holds JSON, and "sc" inside it is a string too. Two parses
  // lead from {"sc":"77"} to the number 77, which is why the bare 77 above was refused.
  SdkEventHandler::SdkObserverHandler("pushClickMessage", R"({"extras":"{\"sc\":\"77\"}"})");
  EXPECT_EQ(target->shortcut, 77);

  // The quit needs both the heartbeat event and code 7. Each half is tried alone first: the
  // heartbeat with 6, then 7 on the launching event.
  SdkEventHandler::SdkObserverHandler("observerHeartbeat", R"({"code":6})");
  SdkEventHandler::SdkObserverHandler("observerLaunching", R"({"code":7})");
  EXPECT_FALSE(Engine::Application::isQuitRequested());
  SdkEventHandler::SdkObserverHandler("observerHeartbeat", R"({"code":7})");
  EXPECT_TRUE(Engine::Application::isQuitRequested());
  // The base TearDown clears only the string table, so a test that fills another one empties it
  // itself.
  Zov::Table::Manager::shortcut_base.dicData.Clear();
}

// The intro starts the held adapter again at every visit: the SDK must still
// hand each event to the adapter once.
TEST_F(SdkPlatformTest, AStartUpAgainHearsEachSdkEventOnce) {
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(R"([{"KEY":77}])", false));
  auto platform = Make("{}");
  ASSERT_EQ(Start(*platform), 1);
  ASSERT_EQ(Start(*platform), 1);
  int posted = 0;
  // Counts how often the shortcut is posted, not what it holds. An event heard twice would leave
  // the same value 77 and could not be seen from the value.
  auto heard = Zov::Data::MakeCallback<Zov::Data::Target::OnPushShortcut>([&](const auto&) { ++posted; });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnPushShortcut>(heard);
  platform->sdk().RaiseEvent("pushClickMessage", R"({"extras":"{\"sc\":\"77\"}"})");
  // Removed before the test ends, because the callback refers to the local counter and the
  // registry outlives it.
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnPushShortcut>(heard);
  EXPECT_EQ(posted, 1);
  Zov::Table::Manager::shortcut_base.dicData.Clear();
}

TEST_F(SdkPlatformTest, AWebViewHandsItsCustomSchemeLinksToTheGameAndRefusesOtherSchemes) {
  using Zov::Platform::Sdk::StandInSdk;
  using Link = StandInSdk::LinkResult;
  // The SDK is used directly, without the adapter, so that its handling of links can be watched
  // alone.
  StandInSdk sdk(nullptr);
  EXPECT_EQ(sdk.OpenLinkInWebView("https://example.com"), Link::NoView);
  std::vector<std::string> schemeLinks;
  int closed = 0;
  // The default configuration already names the custom scheme; the last callback receives the
  // links that match it.
  sdk.ShowWebView("https://example.com/notice", Zov::Platform::Sdk::WebViewConfiguration{}, [&closed] { ++closed; },
                  [&schemeLinks](const std::string& link) { schemeLinks.push_back(link); });
  struct Case {
    const char* link;
    Link result;
  };
  // The scheme is matched without regard to case and may be followed by a query, but
  // "openBrowserElsewhere", which merely begins the same way, is refused. Of the other links only
  // http and https, in any case, are loaded.
  const Case cases[] = {
      {"customScheme://openBrowser", Link::Scheme},
      {"customscheme://openBrowser?url=https%3A%2F%2Fexample.com", Link::Scheme},
      {"customScheme://openBrowserElsewhere", Link::Refused},
      {"https://example.com/next", Link::Loaded},
      {"HTTP://example.com/next", Link::Loaded},
      {"javascript:alert(1)", Link::Refused},
      {"intent://scan/#Intent;end", Link::Refused},
      {"file:///etc/passwd", Link::Refused},
  };
  ZovTest::LogCapture log;
  int refusals = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(sdk.OpenLinkInWebView(c.link), c.result);
    refusals += c.result == Link::Refused;
  }
  // Matching links are passed on exactly as written, with the query still encoded, so whoever
  // receives them has to decode it.
  EXPECT_EQ(schemeLinks, (std::vector<std::string>{cases[0].link, cases[1].link}));
  // One error line for each refused link, four in this table, and none for the links that were
  // handed over or loaded.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), static_cast<size_t>(refusals));
  for (const auto& line : log.Texts()) EXPECT_EQ(line.find("passwd"), std::string::npos) << "links are not logged";
  sdk.CloseWebView();
  sdk.CloseWebView();
  // Closing again is harmless and does not call the close callback a second time.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(sdk.OpenLinkInWebView("customScheme://openBrowser"), Link::NoView);
}

TEST_F(SdkPlatformTest, WebPagesTakeOnlyWebAddressesAndTheRemoteLogAddsTheBuildType) {
  auto platform = Make("{}");
  ZovTest::LogCapture log;
  for (std::string url : {"https://example.com/a", "HTTP://example.com/b", "javascript:alert(1)", "file:///etc/passwd",
                          "customScheme://openBrowser", "http://"}) {
    platform->OpenURL(url, "title");
  }
  const auto& views = platform->sdk().recorded().webViews;
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].first, "https://example.com/a");
  EXPECT_EQ(views[0].second.title, "title");
  EXPECT_EQ(views[0].second.barHeight, 40);
  EXPECT_EQ(views[1].first, "HTTP://example.com/b");
  int refused = 0;
  // Adds one for each line that equals the text exactly. The text does not contain the address, so
  // the log does not repeat what was refused.
  for (const auto& line : log.Texts()) refused += line == "OpenURL refused an address that is not http or https";
  EXPECT_EQ(refused, 4);
  EXPECT_EQ(views[0].second.customSchemes, std::vector<std::string>{"customScheme://openBrowser"});

  platform->ErrorLog("went wrong", {{"scene", "intro"}});
  platform->InfoLog("fine", {});
  const auto& logs = platform->sdk().recorded().logs;
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].level, "error");
  EXPECT_EQ(logs[0].fields.at("scene"), "intro");
  EXPECT_EQ(logs[0].fields.at("buildType"), "dev");
  // The call passed no fields, so the single one is what the adapter adds by itself.
  EXPECT_EQ(logs[1].fields.size(), 1u);
}

TEST_F(SdkPlatformTest, TheGatewayLoginSucceedsOnlyWhenTheAnswerSignedThePlayerIn) {
  struct Case {
    const char* name;
    const char* body;
    bool ok;
  };
  // Status 0 alone is not enough: the second answer has a token but no server addresses, and
  // counts as a failed login because the game would not know where to connect.
  const Case cases[] = {
      {"signed in", R"({"status":0,"access_token":"t","server_url":{"game_url":"http://g"}})", true},
      {"no sector addresses", R"({"status":0,"access_token":"t"})", false},
      {"refused", R"({"status":-20000})", false},
  };
  // The adapter is not started here, so the gateway call does not depend on the SDK having been
  // initialised.
  auto platform = Make("{}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([&c](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(c.body); });
    Zov::Net::Web::Manager::SetGatewayUrl("http://gw");
    // Empty until the callback runs, which keeps a missing answer apart from an answer of false.
    std::optional<bool> answer;
    platform->SendGateway([&answer](bool ok, const ErrorCodePtr&) { answer = ok; });
    StepFrames(3);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_NE(http->Requests()[0].request.url.find("/gateway/authenticate/sdk"), std::string::npos);
    EXPECT_EQ(answer, std::optional<bool>(c.ok));
  }
}

}  // namespace

namespace {

// Purchases against a fake game server: the store's answer, then the buy
// call's `result`.
class SdkPurchaseTest : public SdkPlatformTest {
 protected:
  void SetUp() override {
    SdkPlatformTest::SetUp();
    // Key 11 is the product the store sells. Key 12 is in the game's table but not in the settings
    // below, so it stands for a product the store does not know.
    Zov::Table::Manager::store_inapp.LoadTable(R"([{"KEY":11,"SDK":"credit_small"},{"KEY":12,"SDK":"not_sold"}])", false);
    http = ZovTest::FakeHttpClient::Install();
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    // Called for the settings alone. The adapter under test is the one that the facade creates
    // from them further down, not the one returned here.
    Make(R"({"products":[{"product_id":"credit_small","price":1.5,"currency":"USD","price_text":"$1.50"}],
             "unconsumed":[{"product_id":"credit_small","item_seq":77}]})");
    // The platform the facade holds: the attribution report reads its purchase information.
    Zov::Platform::Platform::InitializeSdk(nullptr);
    platform = std::dynamic_pointer_cast<SdkPlatform>(Zov::Platform::Platform::CurrnetPlatform());
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `platform`
    // without checking it.
    ASSERT_NE(platform, nullptr);
    StepFrames(2);
    ASSERT_TRUE(platform->IsInitialize());
  }
  void TearDown() override {
    Zov::Table::Manager::store_inapp.dicData.Clear();
    SdkPlatformTest::TearDown();
  }

  // Buys product 11 for store item 5; the answer, or -1 for none.
  int Buy(Zov::Platform::Interface::StoreTypePacket type = Zov::Platform::Interface::StoreTypePacket::CreditStore) {
    // Reset for each purchase, so that an answer left from the one before cannot be taken for this
    // one's.
    bought = -1;
    platform->BuyProductID(11, 5, type, [this](bool ok, const ErrorCodePtr&) { bought = ok; });
    // A purchase takes several frames: first the store answers, then the buy call goes to the game
    // server, and only the server's result answers the callback.
    StepFrames(6);
    return bought;
  }

  int bought = -1;
  std::shared_ptr<ZovTest::FakeHttpClient> http;
  std::shared_ptr<SdkPlatform> platform;
};

TEST_F(SdkPurchaseTest, TheServersResultDecidesTheAnswerAndAFailedCallAnswersFalse) {
  using Zov::Utility::AttributionPYM::AttributionHelper;
  struct Case {
    std::string answer;  // the server's body; empty: a network failure
    int bought;
    size_t reports;  // attribution events after the case
  };
  // The reports add up over the cases. The first purchase sends one event; the refused one and the
  // failed one add none, so the total stays at 1.
  const std::vector<Case> cases = {
      {R"({"status":0,"result":1})", 1, 1},
      {R"({"status":0,"result":0})", 0, 1},
      {"", 0, 1},
  };
  // As a product load would leave it.
  auto info = std::static_pointer_cast<Zov::Platform::Sdk::SdkPurchaseInfo>(platform->GetPurchaseInfo());
  // The fixture has not loaded any products, and the attribution report takes its price and
  // currency from this list. Key 11 finds the entry by its product id, "credit_small".
  info->PurchasableList.push_back({"credit_small", 1, 1.5f, "USD", "", "", "CONSUMABLE", "$1.50", "", "", true});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    http->SetResponder([&](const Engine::Net::HttpRequest&) {
      return c.answer.empty() ? ZovTest::FakeHttpClient::NetworkError("refused") : ZovTest::FakeHttpClient::Ok(c.answer);
    });
    // The client keeps its requests over all cases, so this index picks out the buy call that
    // belongs to the current one.
    const size_t before = http->Requests().size();
    EXPECT_EQ(Buy(), c.bought);
    ASSERT_GT(http->Requests().size(), before);
    const auto& request = http->Requests()[before].request;
    EXPECT_NE(request.url.find("/api/user/account/store/bm/product/buy"), std::string::npos);
    // The body is one form field whose value is Base64 over JSON. A value that does not decode
    // turns into an empty text and fails the searches below.
    const auto form = Engine::Net::FormUrlDecode(request.body);
    ASSERT_EQ(form.size(), 1u);
    const auto data = Zov::Utility::Base64::Decode(form[0].second).value_or("");
    // The receipt is JSON kept as a string inside the outer JSON, so its quotes appear escaped,
    // while "item_key" belongs to the outer object and its quotes are plain.
    EXPECT_NE(data.find(R"(\"productId\":\"credit_small\")"), std::string::npos) << data;  // the receipt went along
    EXPECT_NE(data.find(R"("item_key":5)"), std::string::npos) << data;
    // The lock has to be released on every outcome, a network failure included; otherwise no
    // further purchase could be made.
    EXPECT_FALSE(platform->IsPurchaseLocked());
    EXPECT_EQ(AttributionHelper::SentEvents().size(), c.reports);
    while (ui->OpenBoxCount() > 0) ui->CloseLast(UiResult::Ok);
  }
  const auto& report = AttributionHelper::SentEvents().front();
  EXPECT_EQ(report.values.at("currency"), "USD");
  EXPECT_EQ(report.values.at("quantity"), "1");
  // The store was asked in each of the three cases. The server's refusal comes after the store's
  // purchase and does not undo it.
  EXPECT_EQ(platform->sdk().recorded().purchases, (std::vector<std::string>(3, "credit_small")));
}

TEST_F(SdkPurchaseTest, ASecondPurchaseWhileOneWaitsAndAStoreKindWithoutCallAreQuiet) {
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":1})"); });
  int first = -1, second = -1;
  platform->BuyProductID(11, 5, Zov::Platform::Interface::StoreTypePacket::CreditStore,
                         [&](bool ok, const ErrorCodePtr&) { first = ok; });
  // Taken after the first purchase began. The ignored second one must not add a lock or an unlock,
  // which would upset the balance of the first.
  const auto lockCalls = ui->lockCalls.size();
  platform->BuyProductID(11, 6, Zov::Platform::Interface::StoreTypePacket::CreditStore,
                         [&](bool ok, const ErrorCodePtr&) { second = ok; });
  EXPECT_EQ(ui->lockCalls.size(), lockCalls);  // the input lock is not touched
  StepFrames(6);
  EXPECT_EQ(first, 1);
  // The second caller gets no answer at all, not even a false one, so it must not wait for its
  // callback.
  EXPECT_EQ(second, -1);

  // Store kind 4 has no buy call: no answer, and the next purchase works.
  const size_t before = http->Requests().size();
  EXPECT_EQ(Buy(static_cast<Zov::Platform::Interface::StoreTypePacket>(4)), -1);
  EXPECT_EQ(http->Requests().size(), before);
  EXPECT_FALSE(platform->IsPurchaseLocked());
  EXPECT_EQ(Buy(), 1);

  // A product the store does not sell: its store error, no call.
  int unknown = -1;
  ErrorCodePtr record;
  platform->BuyProductID(12, 5, Zov::Platform::Interface::StoreTypePacket::CreditStore,
                         [&](bool ok, const ErrorCodePtr& e) { unknown = ok; record = e; });
  StepFrames(3);
  EXPECT_EQ(unknown, 0);
  EXPECT_EQ(record->ErrorType, ErrorCodeType::PURCHASE_EXTERNAL_LIBRARY_ERROR);
  // Each raised input lock was lowered again, also on the path where the store failed and the
  // server was never called.
  EXPECT_EQ(ui->lockCount, 0);
}

// A teardown empties the web queue and disables the pipeline until the next
// session; a buy call dropped that way never completes. The adapter lives on
// into the next session, so its purchase must have ended with the call.
TEST_F(SdkPurchaseTest, ABuyCallThePipelineDroppedEndsThePurchase) {
  struct Case {
    const char* name;
    bool disabled;  // refused by a disabled pipeline, else cleared from the wire
  };
  for (const Case& c : {Case{"refused while disabled", true}, Case{"cleared while on the wire", false}}) {
    SCOPED_TRACE(c.name);
    // An empty response leaves the request open, so the buy call stays on the wire until something
    // clears it.
    http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
    int dropped = -1;
    platform->BuyProductID(11, 5, Zov::Platform::Interface::StoreTypePacket::CreditStore,
                           [&](bool ok, const ErrorCodePtr&) { dropped = ok; });
    // Switched off after the purchase began but before any frame: the store still answers, and its
    // buy call then meets a pipeline that refuses it.
    if (c.disabled) Zov::Net::Web::Manager::IsEnable(false);
    StepFrames(6);
    if (!c.disabled) {
      ASSERT_EQ(http->OpenCount(), 1u) << "the buy call waits on the wire";
      Zov::Net::Web::Manager::Clear();
    }
    Zov::Net::Web::Manager::IsEnable(true);
    EXPECT_EQ(dropped, -1) << "a dropped call answers nothing";
    // This matters more than the missing answer: a lock tied only to the callback would stay held
    // for good, as the dropped call never runs it.
    EXPECT_FALSE(platform->IsPurchaseLocked());

    // The next session's purchase goes to the store and the server.
    http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":1})"); });
    const size_t before = http->Requests().size();
    EXPECT_EQ(Buy(), 1);
    // Exactly one new request, so the dropped call was not kept and sent along with the new
    // purchase.
    EXPECT_EQ(http->Requests().size(), before + 1);
    EXPECT_EQ(ui->lockCount, 0);
  }
}

TEST_F(SdkPurchaseTest, APurchaseTheStoreStillHoldsIsDeliveredByTheServer) {
  using Zov::Utility::AttributionPYM::AttributionHelper;
  http->SetResponder([](const Engine::Net::HttpRequest&) {
    return ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":1,"product_id":"credit_small"})");
  });
  // Opened only to give the delivery something to close; the counters below show that all popups
  // were closed and the main page opened.
  Zov::UI::OpenPopup("Some.Popup", "", nullptr);
  // The fixture's settings hold one purchase that was paid but not consumed. It is sent to the
  // server's check, not to the buy call.
  platform->RequestRemainConsume();
  StepFrames(6);
  ASSERT_EQ(http->Requests().size(), 1u);
  EXPECT_NE(http->Requests()[0].request.url.find("/api/common/check/bill/non_consume"), std::string::npos);
  EXPECT_EQ(ui->allPopupsClosed, 1);
  EXPECT_EQ(ui->OpenPopupCount(), 0u);
  EXPECT_EQ(ui->mainPageOpened, 1);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"text 106288"});
  ASSERT_EQ(AttributionHelper::SentEvents().size(), 1u);
  EXPECT_EQ(AttributionHelper::SentEvents()[0].name, "purchase");

  // A store that holds nothing asks the server nothing.
  Make("{}");
  // A second adapter, built after the settings were replaced, has no such purchase. The request
  // count below stays at the 1 of the first part.
  auto empty = std::make_shared<SdkPlatform>();
  empty->RequestRemainConsume();
  StepFrames(6);
  EXPECT_EQ(http->Requests().size(), 1u);
}

// A resources folder whose build option has the patch type `patchType` (none
// at all for an empty one: a build without the option is a development one),
// beside the language codes the adapter reads.
std::filesystem::path BuildWithPatchType(const std::string& patchType) {
  const auto dir = std::filesystem::temp_directory_path() / "zov_sdk_product_build_test";
  // Clears what an earlier run or case left, so that a build without the option really has no
  // option file.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::filesystem::copy_file(std::filesystem::path(source ? source : ".") / "assets/resources/ISOLanguage.json",
                             dir / "ISOLanguage.json", std::filesystem::copy_options::overwrite_existing);
  if (!patchType.empty()) std::ofstream(dir / "BuildedOption.json") << R"({"patch_type":")" + patchType + R"("})";
  // Changes the process-wide path. The fixture's SetUp points it back to the assets folder before
  // the next test.
  Engine::Application::SetResourcesPath(dir.string());
  return dir;
}

TEST_F(SdkPurchaseTest, EveryBuildLoadsTheStoresProducts) {
  for (const std::string build : {"", "dev", "real"}) {
    SCOPED_TRACE("patch type '" + build + "'");
    const auto dir = BuildWithPatchType(build);
    auto store = Make(R"({"products":[{"product_id":"credit_small","price":1.5,"currency":"USD","price_text":"$1.50"},
                                      {"product_id":"not_sold","price":3,"currency":"EUR"}]})");
    ASSERT_EQ(Start(*store), 1);
    int loaded = -1;
    ErrorCodePtr record;
    store->RequestItemListPurchasable([&](bool ok, const ErrorCodePtr& error) {
      loaded = ok;
      record = error;
    });
    EXPECT_EQ(loaded, -1);  // the store answers later, never inside the call
    StepFrames(3);
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ErrorType, ErrorCodeType::SUCCESS);
    EXPECT_EQ(ui->lockCount, 0);  // raised for the store's answer, then lowered
    EXPECT_TRUE(ui->boxes.empty());
    const auto info = store->GetPurchaseInfo();
    // The store's own price text is used when there is one. The second product has none, so its
    // price 3 is written with two decimals and the currency: "3.00 EUR".
    EXPECT_EQ(info->GetPurchasePriceStringByCulture(11), "$1.50");
    EXPECT_EQ(info->GetPurchasePriceStringByCulture(12), "3.00 EUR");
    EXPECT_EQ(info->GetPurchaseCurrency(12), "EUR");
    std::filesystem::remove_all(dir);
  }
}

TEST_F(SdkPurchaseTest, AFailedProductLoadLogsTheStoresOwnError) {
  struct Case {
    const char* error;
    const char* logged;
  };
  // The nested code and message win over the SDK's: 3 and "billing unavailable" instead of 4201
  // and "store error". The part after "ID -" is empty in both lines.
  const Case cases[] = {
      {R"({"code":4201,"message":"store error","nested_code":3,"nested_message":"billing unavailable"})",
       "RequestItemListPurchasable failed ID -  ErrorCode - 3 ErrorMessage - billing unavailable"},
      // Without the store's own error the SDK's is all there is.
      {R"({"code":4201,"message":"store error"})",
       "RequestItemListPurchasable failed ID -  ErrorCode - 4201 ErrorMessage - store error"},
  };
  // The store's refusal holds in a development build as in a release one.
  for (const std::string build : {"dev", "real"}) {
    const auto dir = BuildWithPatchType(build);
    for (const auto& c : cases) {
      SCOPED_TRACE(build + ": " + c.logged);
      // The error is put under "products", so the start-up still succeeds and only the product
      // load fails, although the settings do list a product.
      auto failing = Make(std::string(R"({"products":[{"product_id":"credit_small","price":1.5}],"errors":{"products":)") +
                          c.error + "}}");
      ASSERT_EQ(Start(*failing), 1);
      int loaded = -1;
      failing->RequestItemListPurchasable([&](bool ok, const ErrorCodePtr&) { loaded = ok; });
      StepFrames(3);
      EXPECT_EQ(loaded, 0);
      EXPECT_EQ(ui->lockCount, 0);
      EXPECT_EQ(failing->GetPurchaseInfo()->GetPurchasePriceStringByCulture(11), "");  // nothing loaded
      std::vector<std::string> errors;
      // Reads the remote log records that reached the SDK. Only the error level is compared, so
      // other entries do not disturb the test.
      for (const auto& entry : failing->sdk().recorded().logs) {
        if (entry.level == "error") errors.push_back(entry.message);
      }
      EXPECT_EQ(errors, std::vector<std::string>{c.logged});
    }
    std::filesystem::remove_all(dir);
  }
}

TEST_F(SdkPurchaseTest, PriceQueriesComeFromTheLoadedProducts) {
  auto info = std::static_pointer_cast<Zov::Platform::Sdk::SdkPurchaseInfo>(platform->GetPurchaseInfo());
  EXPECT_EQ(info->GetPurchasePriceStringByCulture(11), "");  // nothing loaded yet
  EXPECT_FLOAT_EQ(info->GetPurchaseItemPriceDecimal(11), 0.0f);
  info->PurchasableList.push_back({"credit_small", 1, 1.5f, "KRW", "", "", "CONSUMABLE", "₩1,500.50", "", "", true});
  EXPECT_EQ(info->GetPurchasePriceStringByCulture(11), "₩1,500.50");
  // The number comes from the localized text and not from the price of 1.5 in the same entry:
  // "₩1,500.50" loses its symbol and the thousands comma and reads as 1500.5.
  EXPECT_FLOAT_EQ(info->GetPurchaseItemPriceDecimal(11), 1500.5f);
  EXPECT_EQ(info->GetPurchaseCurrencySymbol(11), "₩");
  // A price that is not one number is an error for the caller, never a part of it.
  for (const char* price : {"", "Free", "1.500.50 KRW", "12-3"}) {
    SCOPED_TRACE(price);
    info->PurchasableList.front().localizedPrice = price;
    // Parsing as far as possible would be wrong here: "1.500.50 KRW" could pass for 1.5 and "12-3"
    // for 12. An exception makes the caller deal with it.
    EXPECT_ANY_THROW(info->GetPurchaseItemPriceDecimal(11));
  }
  // The answers for something unknown differ: "none" for a product id, an empty text for a
  // currency and 0 for a key. Callers have to test for the right one.
  EXPECT_EQ(info->GetProductID(99), "none");
  EXPECT_EQ(info->GetPurchaseCurrency(99), "");
  EXPECT_EQ(info->GetProductKey("not_sold"), 12);
  EXPECT_EQ(info->GetProductKey("nothing"), 0);
  EXPECT_EQ(Zov::Platform::Sdk::SdkPurchaseInfo::getCurrencySymbol("XXX"), "");
  EXPECT_EQ(info->GetOSType(), "GG");
}

}  // namespace

namespace {

// The gateway's account check after a provider login on the account page.
class SdkAuthCheckTest : public SdkPlatformTest {
 protected:
  void SetUp() override {
    SdkPlatformTest::SetUp();
    http = ZovTest::FakeHttpClient::Install();
    Zov::Net::Web::Manager::SetGatewayUrl("http://gateway");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    // Replaces the way back to patching and login with a counter, so a test sees when it is taken
    // without any scene being changed.
    Zov::Net::Seams().GoToPatchAndAuth = [this] { ++wentBack; };
    platform = Make(R"({"provider_accounts":{"google":{"user_id":"g1","access_token":"gt","providers":["google"]}}})");
    ASSERT_EQ(Start(*platform), 1);
    // The account check starts from a finished provider login, so the tests begin with the google
    // account already signed in.
    platform->Login("google", nullptr);
    StepFrame();
  }
  void Check(const std::string& body) {
    // The body is captured by value because the responder stays installed after this function
    // returns. An empty body stands for a network failure.
    http->SetResponder([body](const Engine::Net::HttpRequest&) {
      return body.empty() ? ZovTest::FakeHttpClient::NetworkError("refused") : ZovTest::FakeHttpClient::Ok(body);
    });
    platform->AuthCheck("google", platform->GetAuthInfo());
    StepFrames(6);
  }
  int wentBack = 0;
  std::shared_ptr<ZovTest::FakeHttpClient> http;
  std::shared_ptr<SdkPlatform> platform;
};

TEST_F(SdkAuthCheckTest, AFoundAccountAsksToConnectAndYesGoesBackToLogin) {
  Check(R"({"status":0,"result":1,"auth_user_id":"u9","server_id":3,"sector_name":"Vega","level":12})");
  ASSERT_EQ(http->Requests().size(), 1u);
  EXPECT_NE(http->Requests()[0].request.url.find("/gateway/auth/bind/sdk/check"), std::string::npos);
  ASSERT_EQ(ui->OpenPopupCount(), 1u);
  EXPECT_EQ(ui->popups[0].popupClass, "Zov.Scene.Ui.Content.Option.UiPopupAccountConnect");
  EXPECT_NE(ui->popups[0].content.find("u9"), std::string::npos);
  ui->ClosePopup(0, UiResult::Yes);
  EXPECT_EQ(wentBack, 1);
  EXPECT_TRUE(platform->IsLogin());  // the kept login is used
}

// The gateway login of the SDK account carries its user id and token; its
// answer names the response code, as an unknown-type record also when it
// succeeded, and a maintenance window answers false with the window.
TEST_F(SdkAuthCheckTest, TheGatewayLoginSendsTheAccountAndNamesTheResponseCodeAlsoOnSuccess) {
  std::string answer = R"({"status":0,"access_token":"session","user_id":"g1","server_url":{"game_url":"http://g"}})";
  http->SetResponder([&answer](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(answer); });
  std::optional<bool> ok;
  ErrorCodePtr record;
  // The answer text is captured by reference in the responder, so changing it between two sends
  // changes the reply. `ok` is emptied on each send to show that the second one really answered.
  auto send = [&] {
    ok.reset();
    platform->SendGateway([&](bool success, const ErrorCodePtr& error) {
      ok = success;
      record = error;
    });
    StepFrames(6);
  };
  send();
  ASSERT_EQ(http->Requests().size(), 1u);
  const auto& request = http->Requests()[0].request;
  EXPECT_NE(request.url.find("/gateway/authenticate/sdk"), std::string::npos);
  const auto form = Engine::Net::FormUrlDecode(request.body);
  ASSERT_EQ(form.size(), 1u);
  const auto data = Zov::Utility::Base64::Decode(form[0].second).value_or("");
  // The SDK account's user id and token travel as auth_id and auth_token. The fields that have no
  // value here must still be present as empty texts.
  for (const char* field : {R"("auth_id":"g1")", R"("auth_token":"gt")", R"("force_flag":true)", R"("uuid":"")",
                            R"("client_version":"")", R"("provider":"")", R"("device_id":"")", R"("device_type":"")",
                            R"("device_model":"")", R"("device_token":"")", R"("platform":"")"}) {
    EXPECT_NE(data.find(field), std::string::npos) << field << " in " << data;
  }
  EXPECT_EQ(data.find("null"), std::string::npos) << "the device fields are empty texts, not null: " << data;
  EXPECT_EQ(ok, true);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ErrorType, ErrorCodeType::UNKNOWN);
  EXPECT_EQ(record->ErrorMessage, "gateway response Success");

  answer = R"({"status":0,"maintenance":{"start_time":1700000000,"end_time":1700003600}})";
  send();
  // Status 0 does not mean success by itself: an answer that carries a maintenance window is a
  // failed login.
  EXPECT_EQ(ok, false);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ErrorType, ErrorCodeType::UNKNOWN);
  EXPECT_EQ(record->ErrorMessage.rfind("Maintenance\n ", 0), 0u) << record->ErrorMessage;
  // The times are not compared, only the separator between the start and the end of the window.
  EXPECT_NE(record->ErrorMessage.find(" ~ "), std::string::npos);
}

TEST_F(SdkAuthCheckTest, RefusingOrNoAccountLogsOutAndGoesBackOnceTheBoxIsAnswered) {
  struct Case {
    std::string body;
    UiResult popupAnswer;  // Closed: no popup expected
    std::string box;
    bool popupMissing = false;  // the UI cannot open the question
  };
  // The third case has the same server answer as the first, but the question cannot be opened.
  // That is treated like a refusal, with the same message, so the player is not left waiting.
  const std::vector<Case> cases = {
      {R"({"status":0,"result":1})", UiResult::No, "text 104829"},
      {R"({"status":0,"result":0})", UiResult::Closed, "text 100576"},
      {R"({"status":0,"result":1})", UiResult::Closed, "text 104829", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box + (c.popupMissing ? " without the popup" : ""));
    ui->failOpen = c.popupMissing;
    // Cleared for each case, so the check further down proves that this case's logout set it.
    Zov::Data::SystemData::SetLastLoginPlatformSpecified(false);
    // The case before ended logged out, so the account has to be signed in again first.
    platform->Login("google", nullptr);
    StepFrame();
    wentBack = 0;
    Check(c.body);
    if (c.popupAnswer != UiResult::Closed) {
      ASSERT_EQ(ui->OpenPopupCount(), 1u);
      // Closed popups stay in the recorder's list, which makes the newest one the last entry and
      // not the first.
      ui->ClosePopup(ui->popups.size() - 1, c.popupAnswer);
      StepFrames(2);
    }
    EXPECT_FALSE(platform->IsLogin());
    EXPECT_TRUE(Zov::Data::SystemData::LastLoginPlatformSpecified());
    ASSERT_EQ(ui->OpenBoxCount(), 1u);
    EXPECT_EQ(ui->boxes.back().message, c.box);
    // The way back waits for the box. Leaving earlier would take the message away before the
    // player has read it.
    EXPECT_EQ(wentBack, 0);
    ui->CloseLast(UiResult::Ok);
    EXPECT_EQ(wentBack, 1);
  }
}

// From the opening cinematic's login, agreeing to switch to the bound
// account tears the cinematic down before patching and login: the time
// scale a speed clip set goes back to 1 and the main UI root is released.
TEST_F(SdkAuthCheckTest, AgreeingToTheBoundAccountFromTheCinematicTearsItDownFirst) {
  std::vector<std::string> steps;
  auto& lobby = Zov::Scene::Lobby::LobbySeamsOf();
  lobby.ReleaseMainUiRoot = [&steps] { steps.push_back("ui root released"); };
  // The cinematic goes back through the lobby's seam and not the one the fixture counts. Both
  // steps write to one list so that their order can be checked.
  lobby.GoToPatchAndAuth = [&steps] { steps.push_back("patch"); };
  Engine::FrameLoop::Main().MutableTime().timeScale = 2.0;
  http->SetResponder([](const Engine::Net::HttpRequest&) {
    return ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":1,"auth_user_id":"u9","server_id":3,"level":12})");
  });
  platform->AuthTutorialCheck("google", platform->GetAuthInfo(), [] {});
  StepFrames(6);
  ASSERT_EQ(ui->OpenPopupCount(), 1u);
  ui->ClosePopup(0, UiResult::Yes);
  EXPECT_EQ(steps, (std::vector<std::string>{"ui root released", "patch"}));
  EXPECT_DOUBLE_EQ(Engine::FrameLoop::Main().Time().timeScale, 1.0);
  // The seams are shared and their functions refer to the local list, so they are emptied before
  // it goes out of scope.
  lobby = {};
}

TEST_F(SdkAuthCheckTest, TheOpeningCinematicFallsBackToTheGuestLogin) {
  int guest = 0;
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::NetworkError("refused"); });
  platform->AuthTutorialCheck("google", platform->GetAuthInfo(), [&] { ++guest; });
  StepFrames(6);
  // A failed check runs the fallback exactly once and drops the provider login. No popup is shown,
  // so the cinematic is not interrupted.
  EXPECT_EQ(guest, 1);
  EXPECT_FALSE(platform->IsLogin());
  EXPECT_EQ(ui->OpenPopupCount(), 0u);

  // A found account whose question the UI cannot show: the guest as well.
  platform->Login("google", nullptr);
  StepFrame();
  ui->failOpen = true;
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":1})"); });
  platform->AuthTutorialCheck("google", platform->GetAuthInfo(), [&] { ++guest; });
  StepFrames(6);
  EXPECT_EQ(guest, 2);
  EXPECT_FALSE(platform->IsLogin());
  // Neither failure goes back to patching, unlike on the account page; the opening goes on with
  // the guest.
  EXPECT_EQ(wentBack, 0);
}

}  // namespace

namespace {

TEST_F(SdkPlatformTest, TheFacadeKeepsTheAdapterAndItsLoginFlowLogsOutFirst) {
  Make(R"({"provider_accounts":{"google":{"user_id":"g1","providers":["google"]}}})");
  int started = 0;
  Zov::Platform::Platform::InitializeSdk([&](bool ok, const ErrorCodePtr&) { started += ok; });
  StepFrames(2);
  auto held = Zov::Platform::Platform::CurrnetPlatform();
  ASSERT_NE(std::dynamic_pointer_cast<SdkPlatform>(held), nullptr);
  Zov::Platform::Platform::InitializeDefault([&](bool ok, const ErrorCodePtr&) { started += ok; });
  StepFrames(2);
  // The same object is required: asking for the default platform does not replace an SDK adapter
  // that is already held.
  EXPECT_EQ(Zov::Platform::Platform::CurrnetPlatform(), held);  // kept, and started again
  EXPECT_EQ(started, 2);

  held->LoginWithGuest(nullptr);
  StepFrame();
  ASSERT_TRUE(held->IsLogin());
  // The account page's login: the lock holds while the SDK answers.
  Zov::Platform::Platform::AuthLogin("google");
  EXPECT_TRUE(Zov::Platform::Platform::IsLoginLocked());
  Zov::Platform::Platform::AuthLogin("appleid");  // ignored while locked
  StepFrames(3);
  EXPECT_FALSE(Zov::Platform::Platform::IsLoginLocked());
  // Had the second login not been ignored, the account and the stored provider below would not
  // both be google's.
  EXPECT_EQ(held->GetAuthInfo()->GetUserId(), "g1");
  EXPECT_EQ(Zov::Data::SystemData::LastLoginPlatform(), "google");
}

// The facade's account flows over the SDK adapter, whose stand-in SDK can
// fail each step: the failure branches of the login, the unbinding of the
// stored provider, and the lock that keeps a second flow out.
class FacadeFlowTest : public SdkPlatformTest {
 protected:
  // The facade's adapter over `json`, started, and logged in as the guest
  // unless `guest` is false.
  Zov::Platform::Interface::IPlatformInterfacePtr Facade(const std::string& json, bool guest = true) {
    Make(json);
    Zov::Platform::Platform::InitializeSdk(nullptr);
    StepFrames(2);
    auto held = Zov::Platform::Platform::CurrnetPlatform();
    if (guest) {
      held->LoginWithGuest(nullptr);
      StepFrame();
      EXPECT_TRUE(held->IsLogin());
    }
    // Set after the guest login, so the counter covers only what the flow under test does.
    Zov::Net::Seams().GoToPatchAndAuth = [this] { ++wentBack; };
    return held;
  }
  int wentBack = 0;
};

TEST_F(FacadeFlowTest, AFailedLogoutBeforeAnotherLoginKeepsThePlayerAndFreesTheLock) {
  auto held = Facade(R"({"errors":{"logout":{"code":9,"message":"logout refused"}}})");
  // A known value to start from, so the check at the end shows that the failed flow did not store
  // "google".
  Zov::Data::SystemData::SetLastLoginPlatform("guest");
  Zov::Platform::Platform::AuthLogin("google");
  StepFrames(3);
  EXPECT_FALSE(Zov::Platform::Platform::IsLoginLocked());
  EXPECT_TRUE(held->IsLogin());
  // The list still shows the guest alone: the provider login is not tried once the logout has
  // failed, so the player keeps the account he had.
  EXPECT_EQ(held->GetAuthInfo()->GetProviderList(), std::vector<std::string>{"device"}) << "no provider login was made";
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{"SdkInternal Error Code : 9 Message : logout refused"});
  EXPECT_EQ(Zov::Data::SystemData::LastLoginPlatform(), "guest");
  EXPECT_EQ(wentBack, 0);
}

TEST_F(FacadeFlowTest, AFailedProviderLoginGoesBackToLoginAndTheCinematicsFallsBackToTheGuest) {
  // Every login fails, the guest's too.
  Facade(R"({"errors":{"login":{"code":3001,"message":"cancelled"}}})", false);
  // The account page: the message, then patch and login, where the stored provider is tried again.
  Zov::Data::SystemData::SetLastLoginPlatformSpecified(false);
  Zov::Platform::Platform::AuthLogin("google");
  StepFrames(4);
  EXPECT_FALSE(Zov::Platform::Platform::IsLoginLocked());
  EXPECT_TRUE(Zov::Data::SystemData::LastLoginPlatformSpecified());
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{"text 105865"});
  EXPECT_EQ(wentBack, 0) << "only once the box is answered";
  ui->CloseLast(UiResult::Ok);
  EXPECT_EQ(wentBack, 1);

  // The opening cinematic: no message, a guest login instead.
  ui->boxes.clear();
  Zov::Platform::Platform::AuthTutorialLogin("google");
  StepFrames(4);
  EXPECT_FALSE(Zov::Platform::Platform::IsLoginLocked());
  EXPECT_TRUE(ui->boxes.empty());
  // Still 1 from the account page's part: the failure in the cinematic does not go back to login,
  // even though the guest login fails here as well.
  EXPECT_EQ(wentBack, 1);
}

TEST_F(FacadeFlowTest, UnbindingTheStoredProviderAsksFirstAndStoresTheFirstOneLeft) {
  auto held = Facade(R"({"account":{"providers":["guest","google"]}})");
  Zov::Data::SystemData::SetLastLoginPlatform("google");
  std::vector<int> results;
  const auto unbind = [&] {
    Zov::Platform::Platform::AuthUnbind("google", [&](bool ok, const ErrorCodePtr&) { results.push_back(ok); });
  };
  unbind();
  // The question opens inside the call, before any frame and before the platform is asked for
  // anything.
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_TRUE(ui->boxes[0].yesNo);
  EXPECT_EQ(ui->boxes[0].message, "text 101027");
  ui->CloseLast(UiResult::Closed);  // only Yes unbinds
  StepFrames(3);
  // Dismissing the question gives the caller no answer, neither true nor false.
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(held->GetAuthInfo()->GetProviderList(), (std::vector<std::string>{"device", "google"}));

  unbind();
  ui->CloseLast(UiResult::Yes);
  StepFrames(3);
  EXPECT_EQ(results, std::vector<int>{1});
  EXPECT_EQ(held->GetAuthInfo()->GetProviderList(), std::vector<std::string>{"device"});
  // The stored provider was the one removed, so the first one left takes its place. It is stored
  // under its listed name, "device".
  EXPECT_EQ(Zov::Data::SystemData::LastLoginPlatform(), "device");
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"text 103606"});

  // The last provider is never unbound, and the platform is not asked.
  unbind();
  EXPECT_EQ(ui->BoxMessages().back(), "text 103605");
  StepFrames(3);
  // Still the single result from before: this refusal shows its message and does not call the
  // caller back.
  EXPECT_EQ(results, std::vector<int>{1});
  EXPECT_EQ(held->GetAuthInfo()->GetProviderList(), std::vector<std::string>{"device"});
}

TEST_F(FacadeFlowTest, ABindOrUnbindWhileALoginWaitsIsIgnoredWithoutAnAnswer) {
  Facade(R"({"account":{"providers":["guest","google"]}})");
  // No frame is stepped before the two calls below, so the login lock is certainly still held when
  // they arrive.
  Zov::Platform::Platform::AuthLogin("google");  // the SDK answers in a later frame
  ASSERT_TRUE(Zov::Platform::Platform::IsLoginLocked());
  int results = 0;
  Zov::Platform::Platform::AuthBind("facebook", [&](bool, const ErrorCodePtr&) { ++results; });
  Zov::Platform::Platform::AuthUnbind("google", [&](bool, const ErrorCodePtr&) { ++results; });
  EXPECT_TRUE(ui->boxes.empty()) << "the unbind asked nothing";
  StepFrames(4);
  // Checked after the login has ended, so the two calls were dropped and not queued until the lock
  // was free.
  EXPECT_EQ(results, 0);
  EXPECT_FALSE(Zov::Platform::Platform::IsLoginLocked());
}

}  // namespace
