// Translation, sharing and the storage permission over their stand-in
// services: the cache, the markup, the input lock, and a failed request.
#include "startup/platform/translation_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/store/settings/system_data.h"
#include "data/tables/event_tables.h"
#include "platform/engine/application.h"
#include "startup/platform/sdk_settings.h"
#include "startup/platform/social_share_utility.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "net/web_manager.h"

namespace {

using Zov::Utility::Translation::GoogleCloudTranslation;
using Zov::Utility::Translation::TranslationManager;
using Zov::Utility::Translation::TranslationServiceClient;
using Zov::Utility::Translation::TranslationStringBuilder;

class TranslationTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The recorder goes in after the base fixture is up. The fixture keeps its own pointer to it,
    // because the tests read lockCount and lockCalls from it directly.
    ui = ZovTest::RecordingUi::Install();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the UI seam is cleared while the base fixture still
    // stands.
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }
  // Swaps in a whole new settings object, so the device fields not set here go back to their
  // defaults with each call. An empty table is not a failure: the request succeeds and the text
  // comes back as it was, as the end of the markup test shows.
  void Device(bool fails, Zov::X::Dict<std::string> translations = {}) {
    auto settings = std::make_shared<Zov::Platform::Sdk::SdkSettings>();
    settings->device.translation_fails = fails;
    settings->device.translations = std::move(translations);
    Zov::Platform::Sdk::SetSdkSettings(settings);
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
};

TEST_F(TranslationTest, AnAnswerIsCachedAndASecondAskIsAnsweredAtOnceWithoutTheLock) {
  Zov::X::Dict<std::string> t;
  t["hello"] = "bonjour";
  Device(false, t);
  auto manager = TranslationManager::Instance();
  std::vector<std::string> heard;
  manager->Translate("hello", [&](const std::string& s) { heard.push_back(s); });
  // Translate raises the lock before it returns, while the answer waits for the next frame.
  EXPECT_EQ(ui->lockCount, 1);
  StepFrame();
  EXPECT_EQ(heard, std::vector<std::string>{"bonjour"});
  EXPECT_EQ(ui->lockCount, 0);
  const auto& sent = TranslationServiceClient::Instance().sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].format, "html");
  EXPECT_EQ(sent[0].model, "nmt");
  EXPECT_EQ(sent[0].source, "");
  EXPECT_EQ(sent[0].target, Zov::Data::SystemData::SystemLanguage());

  // The number of lock calls is kept because lockCount alone would not show a lock that was raised
  // and lowered again within the second ask.
  const size_t lockCalls = ui->lockCalls.size();
  manager->Translate("hello", [&](const std::string& s) { heard.push_back(s + " again"); });
  // No frame is stepped between the ask and this check, so a cached answer has to arrive inside
  // Translate itself.
  EXPECT_EQ(heard.back(), "bonjour again");
  EXPECT_EQ(ui->lockCalls.size(), lockCalls);
  EXPECT_EQ(TranslationServiceClient::Instance().sent().size(), 1u);
}

TEST_F(TranslationTest, AFailedRequestLowersTheLockAndAnswersTheTextUntranslated) {
  Device(true);
  std::vector<std::string> heard;
  TranslationManager::Instance()->Translate("guten tag", [&](const std::string& s) { heard.push_back(s); });
  EXPECT_EQ(ui->lockCount, 1);
  StepFrame();
  // A failed request still calls back, with the text that was passed in, so a caller that waits
  // for the answer can go on.
  EXPECT_EQ(heard, std::vector<std::string>{"guten tag"});
  EXPECT_EQ(ui->lockCount, 0);
  // Had the untranslated text been stored, later asks would get it from the cache and never reach
  // the service again.
  EXPECT_EQ(Zov::Data::SystemData::GetTranslationCache("guten tag"), "");  // nothing cached
}

// Two callers whose requests are open at once: each hears its own text's
// translation, each is cached under its own text, and the lock is lowered
// once per request.
TEST_F(TranslationTest, TwoRequestsOpenAtOnceEachAnswerTheirOwnCallerAndLowerTheLock) {
  Zov::X::Dict<std::string> t;
  t["vote"] = "scrutin";
  t["choice"] = "choix";
  Device(false, t);
  auto manager = TranslationManager::Instance();
  std::vector<std::string> first, second;
  // Both asks are made before a frame is stepped, so the second is sent while the first is
  // unanswered. Separate lists would show an answer delivered to the wrong caller.
  manager->Translate("vote", [&](const std::string& s) { first.push_back(s); });
  manager->Translate("choice", [&](const std::string& s) { second.push_back(s); });
  // Two frames leave room for the answers to come one per frame; the test does not fix which frame
  // brings which.
  StepFrame();
  StepFrame();
  EXPECT_EQ(first, std::vector<std::string>{"scrutin"});
  EXPECT_EQ(second, std::vector<std::string>{"choix"});
  EXPECT_EQ(Zov::Data::SystemData::GetTranslationCache("vote"), "scrutin");
  EXPECT_EQ(Zov::Data::SystemData::GetTranslationCache("choice"), "choix");
  EXPECT_EQ(ui->lockCount, 0);
}

// The service client is the process's; a translator that goes while its
// request is open must leave it nothing that calls back into it, nor the
// input lock its request raised.
TEST_F(TranslationTest, ATranslatorThatGoesWithARequestOpenIsNotCalledAndLowersItsLock) {
  Zov::X::Dict<std::string> t;
  t["fleet"] = "flotte";
  Device(false, t);
  std::vector<std::string> heard;
  // A translator of the test's own, not the manager's shared one, so that it can be destroyed
  // while its request is open.
  auto gone = std::make_unique<GoogleCloudTranslation>();
  gone->Translate("fleet", [&](const std::string& s) { heard.push_back("gone " + s); });
  EXPECT_EQ(ui->lockCount, 1);
  gone.reset();
  EXPECT_EQ(ui->lockCount, 0);
  // This is the frame in which the answer would have come; the "gone " prefix would mark a late
  // call to the destroyed translator's callback.
  StepFrame();
  EXPECT_TRUE(heard.empty());

  // The next translator has the client to itself.
  GoogleCloudTranslation next;
  next.Translate("fleet", [&](const std::string& s) { heard.push_back(s); });
  StepFrame();
  // Exactly one plain entry: the new request is answered, and the abandoned one adds nothing even
  // now.
  EXPECT_EQ(heard, std::vector<std::string>{"flotte"});
  EXPECT_EQ(ui->lockCount, 0);
}

TEST_F(TranslationTest, MarkupKeepsWordsAndSplitsJoinedTexts) {
  TranslationStringBuilder builder;
  builder.AddText("Title");
  builder.AddText("Done.");
  // Each text gets its own span and a closing full stop if it has none: "Title" becomes "Title.",
  // while "Done." is left alone.
  EXPECT_EQ(builder.ToString(), "<span>Title.</span><span>Done.</span>");
  // With plain spans in the text, each closing tag turns into "/", which is what lets a caller
  // split the joined texts apart again.
  EXPECT_EQ(GoogleCloudTranslation::Replace("<span>Titre.</span><span>Fait.</span>"), "Titre./Fait./");
  // Here the one span is a keep-span, so both of its tags vanish and no separator is left behind.
  EXPECT_EQ(GoogleCloudTranslation::Replace(R"(a <span translate="no">Zed</span> b)"), "a Zed b");
  // With plain spans present, a keep-span's closing tag splits too.
  EXPECT_EQ(GoogleCloudTranslation::Replace(R"(<span>x <span translate="no">K</span>.</span>)"), "x K/./");

  Device(false);
  std::string heard;
  // The list names words to keep. The blank and the empty entry must be passed over, or the spaces
  // between the words would be wrapped as well; "Kai" is wrapped at both places where it occurs.
  TranslationManager::Instance()->Translate("Kai meets Kai", {"Kai", " ", ""}, [&](const std::string& s) { heard = s; });
  ASSERT_EQ(TranslationServiceClient::Instance().sent().size(), 1u);
  EXPECT_EQ(TranslationServiceClient::Instance().sent()[0].q,
            R"(<span translate="no">Kai</span> meets <span translate="no">Kai</span>)");
  StepFrame();
  EXPECT_EQ(heard, "Kai meets Kai");
}

TEST_F(TranslationTest, ShareInitialisesOnceLogsInSharesAndSendsTheDailyMissionCall) {
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Zov::Table::event_sns_shareTableItem row;
  row.LINK = "https://example.com/event";
  row.BANNER = "https://example.com/banner.png";
  ZovTest::LogCapture log;
  Zov::Utility::SocialShareUtility::Share(row);
  // The first Share finds the SDK not initialised and logs it, yet goes on: the link is shared a
  // few frames later.
  EXPECT_TRUE(log.Has("SocialShareUtility: the social SDK is not initialised"));
  // Initialising, logging in, sharing and sending are not done within Share itself, so several
  // frames are stepped before the results are read.
  StepFrames(6);
  ASSERT_EQ(Zov::Utility::SocialShareUtility::SharedLinks().size(), 1u);
  EXPECT_EQ(Zov::Utility::SocialShareUtility::SharedLinks()[0].contentURL, "https://example.com/event");
  ASSERT_EQ(http->Requests().size(), 1u);
  EXPECT_NE(http->Requests()[0].request.url.find("/api/user/reward/dailymission/facebook"), std::string::npos);

  // A failed social login: nothing shared, nothing sent.
  auto settings = std::make_shared<Zov::Platform::Sdk::SdkSettings>();
  settings->device.share_login_fails = true;
  Zov::Platform::Sdk::SetSdkSettings(settings);
  Zov::Utility::SocialShareUtility::Share(row);
  StepFrames(6);
  // Both counts are still those of the first share, so the failed login stopped the sequence
  // before the link and before the mission call.
  EXPECT_EQ(Zov::Utility::SocialShareUtility::SharedLinks().size(), 1u);
  EXPECT_EQ(http->Requests().size(), 1u);
}

TEST_F(TranslationTest, TheStoragePermissionIsAskedOnAndroidOnly) {
  using Zov::Utility::Permission::AndroidPermission;
  // Off Android there is nothing to ask for, so the check passes without any request.
  EXPECT_TRUE(AndroidPermission::CheckPermissions());  // not Android
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  EXPECT_FALSE(AndroidPermission::CheckPermissions());
  // Refused first, then granted: an earlier refusal must not decide the later request.
  for (bool granted : {false, true}) {
    auto settings = std::make_shared<Zov::Platform::Sdk::SdkSettings>();
    settings->device.storage_permission = granted;
    Zov::Platform::Sdk::SetSdkSettings(settings);
    // Starts at -1 so that a callback that never ran is told apart from a refusal, which is stored
    // as 0.
    int heard = -1;
    AndroidPermission::OnGrantButtonPress([&](bool ok) { heard = ok; });
    StepFrame();
    EXPECT_EQ(heard, granted);
    // The check follows the answer just given, with no further request.
    EXPECT_EQ(AndroidPermission::CheckPermissions(), granted);
  }
}

}  // namespace
