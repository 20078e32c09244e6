// The special-package popup check of the session start.
#include "startup/session/session_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/settings/settings_seams.h"
#include "data/store/settings/system_data.h"
#include "data/tables/helper.h"
#include "data/tables/string_tables.h"
#include "data/store/manager.h"
#include "data/store/store_calls.h"
#include "data/store/signal_targets.h"
#include "net/net_seams.h"
#include "platform/engine/application.h"
#include "platform/engine/date_time.h"
#include "platform/engine/player_prefs.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/assetbundle/resources.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "platform/engine/scene_object.h"
#include "ui/kit/x/xui_color_list.h"

namespace {

using Zov::Startup::SessionStart;
using Zov::Startup::SessionStartSteps;

// The check keeps its memory in the player prefs under keys that end in the user id. Fixing that
// id to "u1" lets the tests write and read the very entries that the check uses.
class SpecialPackageCheckTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Startup::InstallClientServices();
    // Set after the client services, so that this function is the one in place whatever the wiring
    // put there.
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
  }
};

TEST_F(SpecialPackageCheckTest, QueuesThePopupUnlessThePlayerDeclinedItForThisReset) {
  // The next daily reset: 2030-05-02 04:00.
  const Engine::DateTime reset(2030, 5, 2, 4, 0, 0);
  // dontShow is the refusal as stored before the check and dontShowAfter what has to be left of
  // it, because the check may also reset it.
  struct Case {
    const char* lastShown;  // nullptr: not stored
    int dontShow;
    bool queued;
    int dontShowAfter;
  };
  // The stored day plus one day, at 04:00, is held against the reset. The 1st of May gives
  // 2030-05-02 04:00, which is the reset, so a refusal of 1 still counts and nothing is queued.
  // The 29th of April gives 2030-04-30 04:00, which is past, so the refusal goes back to 0 and the
  // popup is queued. The time of day plays no part.
  const Case cases[] = {
      {"2030-05-01 22:10:00", 1, false, 1},  // declined today: the reset is the day after plus 04:00
      {"2030-05-01T09:00:00", 0, true, 0},   // shown today, not declined
      {"2030-04-29 10:00:00", 1, true, 0},   // a new day began: the refusal is forgotten
      {"yesterday", 1, false, 1},            // unreadable: the check stops, no popup and nothing reset
      {"", 1, false, 1},
      {"5/1/2030 10:00:00 PM", 1, false, 1},  // the form earlier builds wrote: declined today
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastShown ? c.lastShown : "(none)");
    // Starts each case with fresh steps, since a popup queued by the case before would still be in
    // the list.
    SessionStart() = SessionStartSteps();
    Zov::Data::Manager::Common::RefreshTime()->RefreshTime = reset;
    Engine::PlayerPrefs::SetString(std::string("Zov.PackagePopup.LastShowToday.u1"), c.lastShown);
    Engine::PlayerPrefs::SetInt(std::string("Zov.PackagePopup.DonShowToday.u1"), c.dontShow);
    SessionStart().CheckSpecialPackagePopup();
    EXPECT_EQ(SessionStart().QueuedPopups(),
              c.queued ? std::vector<std::string>{"OpenPopupSpecialPackage"} : std::vector<std::string>{});
    // The fallback of -1 is none of the expected values, so a missing entry cannot pass for a
    // stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(std::string("Zov.PackagePopup.DonShowToday.u1"), -1),
              c.dontShowAfter);
  }
}

// Installing is left to the tests, because what it changes is what they check. The resources path
// is set through a static call and would carry over into other tests, so TearDown empties it
// again.
class SessionWiringTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");  // the language list is a resource
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  }
  void TearDown() override {
    Engine::Application::SetResourcesPath("");
    LoopFixture::TearDown();
  }
};

TEST_F(SessionWiringTest, TheStartedSessionGivesThePopupsTheirCallsAndTheSettingsTheirLanguageSwitch) {
  Zov::Startup::InstallClientServices();
  const auto& local = Zov::Data::Local::LocalSeamsOf();
  // Each entry is turned into a bool here, right after one installation, and the name beside it
  // tells in a failure which function was absent.
  const std::pair<const char*, bool> installed[] = {
      {"GuildRecommend", static_cast<bool>(local.GuildRecommend)},
      {"VIPSetCheckTime", static_cast<bool>(local.VIPSetCheckTime)},
      {"MailRead", static_cast<bool>(local.MailRead)},
      {"AttendanceCheck", static_cast<bool>(local.AttendanceCheck)},
      {"CommandCenterLevelUpUpdate", static_cast<bool>(local.CommandCenterLevelUpUpdate)},
      {"CommanderLevelUpUpdate", static_cast<bool>(local.CommanderLevelUpUpdate)},
      {"ReportActivated", static_cast<bool>(local.ReportActivated)},
      {"IsTutorialRunning", static_cast<bool>(local.IsTutorialRunning)},
      {"ActivateLanguageVariants", static_cast<bool>(Zov::Data::SettingsSeamsOf().ActivateLanguageVariants)},
  };
  for (const auto& [name, present] : installed) EXPECT_TRUE(present) << name;
  EXPECT_FALSE(local.IsTutorialRunning());

  // A seam someone installed before is kept.
  Zov::Data::Local::LocalSeamsOf().IsTutorialRunning = [] { return true; };
  // The function set just above says true where the wiring's own said false, so the answer after
  // this second installation shows which of the two is in place.
  Zov::Startup::InstallClientServices();
  EXPECT_TRUE(Zov::Data::Local::LocalSeamsOf().IsTutorialRunning());
}

TEST_F(SessionWiringTest, TheStartedClientCarriesOneColourListWithTheBuiltInPresetForTheXLabels) {
  // No list may exist yet, or the count of one further down would not show that the wiring made
  // it.
  ASSERT_FALSE(XUIColorList::Instance());
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  const auto lists = Engine::FindObjectsOfType<XUIColorList>();
  ASSERT_EQ(lists.size(), 1u) << "a second start-up wiring makes no second list";
  ASSERT_EQ(XUIColorList::Instance().Get(), lists.front().Get());
  // Without this check, two empty lists would agree in size on the next line and prove nothing.
  EXPECT_FALSE(XUIColorList::BuiltInPreset().color_list.empty());
  EXPECT_EQ(lists.front()->preset.color_list.size(), XUIColorList::BuiltInPreset().color_list.size());
  EXPECT_EQ(lists.front()->GetColorString(0), "[FF0000]") << "the not-enough colour of the built-in preset";
}

TEST_F(SessionWiringTest, ChoosingALanguageLeavesExactlyThatLanguageAmongTheActiveVariants) {
  Zov::Startup::InstallClientServices();
  {
    Engine::Application::SetResourcesPath("");  // no built-in alert table either
    // Drops the tables loaded so far. With the resources path empty as well, there is no alert
    // table that could confirm "KOR" as a language.
    Zov::Table::Helper::Reset();
    ZovTest::LogCapture log;
    Zov::Data::SettingsSeamsOf().ActivateLanguageVariants("KOR");
    EXPECT_TRUE(log.Contains("invalid supported language")) << "no alert table: nothing changes";
    EXPECT_TRUE(Zov::Assetbundle::Resources::Instance().ActiveVariants().empty());
  }
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  ASSERT_TRUE(Zov::Table::Helper::stringAlert().LoadTable(R"([{"KEY":1,"ENG":"a","KOR":"b","JPN":"c"}])", false));
  // "ENG" stands between two variants that are no languages. This shows that the old language is
  // taken out wherever it stands, that the others keep their order and that the new one is added
  // at the end: {"sd", "ENG", "hd"} becomes {"sd", "hd", "KOR"}.
  Zov::Assetbundle::Resources::Instance().ActiveVariants({"sd", "ENG", "hd"});
  // The choice is made in small letters, but the variant must carry the spelling of the table's
  // column, "KOR".
  Zov::Data::SystemData::SetSystemLanguage("kor");
  EXPECT_EQ(Zov::Assetbundle::Resources::Instance().ActiveVariants(), (std::vector<std::string>{"sd", "hd", "KOR"}));
  // A second change shows that the language added by the first one is replaced in turn and does
  // not pile up.
  Zov::Data::SystemData::SetSystemLanguage("JPN");
  EXPECT_EQ(Zov::Assetbundle::Resources::Instance().ActiveVariants(), (std::vector<std::string>{"sd", "hd", "JPN"}));
  // The resource manager is asked too, because it has to see the same active variants as
  // Resources.
  EXPECT_TRUE(Zov::Assetbundle::ResourceManager::Instance()->IsActiveVariants("JPN"));
  EXPECT_FALSE(Zov::Assetbundle::ResourceManager::Instance()->IsActiveVariants("KOR"));
}

}  // namespace

namespace {

using ClientServicesTest = SpecialPackageCheckTest;

// What the store and its ordered popups send themselves reaches the web
// calls once the client services are installed, and the VIP chat history is
// asked for exactly while the player's VIP chat runs.
TEST_F(ClientServicesTest, StoreCallsAreInstalledAndVipChatFollowsTheVipState) {
  EXPECT_TRUE(Zov::Data::Calls().CouncilAbilityUse);
  EXPECT_TRUE(Zov::Data::Local::LocalSeamsOf().VIPSetCheckTime);
  EXPECT_TRUE(Zov::Data::Local::LocalSeamsOf().GuildRecommend);

  // The chat ends lie 60 seconds to either side of the synchronised time, so a second that passes
  // during the test changes neither result.
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  for (const auto& [chatEnd, enabled] : {std::pair<int64_t, bool>{now + 60, true}, {now - 60, false}}) {
    auto commander = std::make_shared<Zov::Data::Source::Packet::Commander>();
    commander->vip_chat_time = chatEnd;
    Zov::Data::Manager::UpdateSourceData({commander});
    // Only the commander in the store changes between the two rounds, so the answer has to be
    // worked out from it at each call and not kept from before.
    EXPECT_EQ(SessionStart().IsVipChatEnable(), enabled) << chatEnd;
  }
}

}  // namespace

namespace {

// Patch mode follows the build's server type: only a server set configured
// to serve patch files turns it on, and --no-patch keeps it off everywhere.
class PatchModeByServerTypeTest : public ZovTest::LoopFixture {};

TEST_F(PatchModeByServerTypeTest, OnlyAServerSetWithPatchFilesTurnsPatchModeOn) {
  // Patch mode takes two things, being asked for and a server type with patch files. "dev"
  // therefore appears twice, the second time with patch mode not asked for, and an unknown type
  // such as "nonsense" leaves it off.
  const struct {
    const char* serverType;
    bool asked;
    bool patchMode;
  } cases[] = {{"dev", true, true},     {"test", true, true},  {"alpha", true, false},
               {"real", true, false},   {"dev", false, false}, {"nonsense", true, false}};
  for (const auto& c : cases) {
    Engine::Application::SetResourcesPath("assets/resources");
    // The mode is held outside the fixture and lasts from one round to the next. It is put back so
    // that the true of "test" cannot be mistaken for a result of "alpha".
    Zov::Assetbundle::Resources::Instance().IsPatchMode = false;
    Zov::Startup::ClientSetup setup;
    setup.serverType = c.serverType;
    setup.patchMode = c.asked;
    Zov::Startup::InstallClient(setup);
    EXPECT_EQ(Zov::Assetbundle::ResourceManager::Instance()->IsPatchMode(), c.patchMode)
        << c.serverType << (c.asked ? "" : " (--no-patch)");
  }
}

}  // namespace
