// Process start-up: the calendar of the device language, the seed, and the
// process-wide objects it makes in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state/state_seams.h"
#include "data/tables/helper.h"
#include "data/tables/string_tables.h"
#include "display/display_manager.h"
#include "net/auth_connection_service.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/button.h"
#include "sound/sound_player.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/platform/google_mobile_ads_controller.h"
#include "startup/start/start_manager.h"
#include "startup/start/ui_sound_event_player.h"
#include "support/loop_fixture.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/ui_sound_event.h"
#include "ui/kit/x/xui_tab_group.h"

namespace {

using Zov::Scene::StartManager;

class StartManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // getenv returns null when the variable is unset, and a std::string must not be built from
    // null. The fallback "." gives "./assets/resources", which fits only a run from the source
    // root; a value of "/src" gives "/src/assets/resources".
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  }
};

TEST_F(StartManagerTest, TheDeviceLanguagePicksItsCalendar) {
  struct Case {
    const char* locale;
    const char* calendar;
  };
  // The order matters: en_US follows th_TH, so its empty result also shows that a language without
  // a special calendar clears the one recorded before, and does not leave "ThaiBuddhist" standing.
  const std::vector<Case> cases = {
      {"ar_SA", "UmAlQura"}, {"th_TH", "ThaiBuddhist"}, {"en_US", ""}, {"ko_KR", ""},
  };
  // The device language is one the alert table has a column for.
  ASSERT_TRUE(Zov::Table::Helper::stringAlert().LoadTable(
      R"([{"KEY": 1, "KOR": "a", "ENG": "a", "ARA": "a", "THA": "a"}])", false));
  for (const auto& c : cases) {
    Engine::SystemInfo::SetLocale(c.locale);
    StartManager::InitCalendarCrashFix();
    EXPECT_EQ(StartManager::CreatedCalendar(), c.calendar) << c.locale;
  }
  // CalendarFor maps a bare code without reading the device locale. Several codes share one
  // calendar, and an empty code gives an empty name, the same answer as for a language that needs
  // none.
  for (const char* code : {"AR", "AE", "IQ"}) EXPECT_EQ(StartManager::CalendarFor(code), "UmAlQura");
  EXPECT_EQ(StartManager::CalendarFor("IR"), "Persian");
  EXPECT_EQ(StartManager::CalendarFor(""), "");
}

TEST_F(StartManagerTest, TheSeedIsTheLow32BitsOfTheTicks) {
  // The last eight hex digits are kept and the upper half, 0x12345678, is dropped. The result is
  // above the signed 32-bit maximum, hence the unsigned literal.
  EXPECT_EQ(StartManager::SeedOf(0x123456789ABCDEF0LL), 0x9ABCDEF0u);
  // Equal ticks give equal seeds, so the seed depends on the argument alone.
  EXPECT_EQ(StartManager::SeedOf(638'000'000'000'000'000LL), StartManager::SeedOf(638'000'000'000'000'000LL));
}

TEST_F(StartManagerTest, StartUpMakesTheProcessWideObjects) {
  // The template has to be registered before start-up runs, because the display manager is made
  // from it; the next test leaves this out and gets none.
  Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
  // Checked first, since an SDK already started would make the later check pass without start-up
  // having done anything.
  ASSERT_FALSE(Zov::Utility::Ads::MobileAds::IsInitialized());
  StartManager::InitializeBeforeScene();
  EXPECT_TRUE(Engine::Application::runInBackground());
  EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
  EXPECT_TRUE(Zov::Net::Auth::AuthConnectionService::HasInstance());
  EXPECT_TRUE(Zov::Scene::Display::DisplayManager::IsValid());
  EXPECT_TRUE(Zov::Assetbundle::ResourceManager::IsValid());
  EXPECT_TRUE(Zov::Sound::Content::SoundPlayer::Instance());
  EXPECT_TRUE(Zov::Utility::Ads::MobileAds::IsInitialized()) << "the advertising SDK is started before any scene";
  // Stepping frames lets the SDK's completion arrive while the test is still running.
  StepFrames(2);  // its completion does nothing
}

TEST_F(StartManagerTest, AMissingDisplayTemplateLeavesNoDisplayManager) {
  // No template is registered here. Start-up does not stop at the display manager it cannot make:
  // the sound player still exists afterwards.
  StartManager::InitializeBeforeScene();
  EXPECT_FALSE(Zov::Scene::Display::DisplayManager::IsValid());
  EXPECT_TRUE(Zov::Sound::Content::SoundPlayer::Instance());
}

TEST_F(StartManagerTest, UISoundEventsPlayOnceTheSoundPlayerStartsAndKeyZeroIsTheControlsDefault) {
  std::vector<int32_t> played;
  // The recorder stands in for the real player and notes the key after the default has been
  // chosen, so a key of 0 never appears in the list.
  Zov::Data::StateSeamsOf().PlaySoundUI = [&played](int32_t key) { played.push_back(key); };
  auto object = Engine::SceneObject::Create("ok");
  object->AddComponent<Widgets::Button>();
  auto event = object->AddComponent<DevKit_::UI_::UISound_::UISoundEvent>();
  // A click before start-up is dropped and not saved up: the final list holds four keys for the
  // four later clicks.
  Engine::Messages::Send(object, "OnClick");
  EXPECT_TRUE(played.empty());

  // The default comes from what else sits on the object. A plain button gives 301001, while an
  // ElementToggle here or an XUITabButton below gives 301002.
  auto toggle = Engine::SceneObject::Create("tab");
  toggle->AddComponent<Widgets::Button>();
  toggle->AddComponent<DevKit_::Toggle_::ElementToggle>();
  toggle->AddComponent<DevKit_::UI_::UISound_::UISoundEvent>();

  auto tab = Engine::SceneObject::Create("tab button");
  tab->AddComponent<Widgets::Button>();
  tab->AddComponent<XUITabButton>();
  tab->AddComponent<DevKit_::UI_::UISound_::UISoundEvent>();

  StartManager::InitializeBeforeScene();
  Engine::Messages::Send(object, "OnClick");
  Engine::Messages::Send(toggle, "OnClick");
  Engine::Messages::Send(tab, "OnClick");
  // A key other than 0 replaces the default, even on an event that has already played it: this
  // object gave 301001 on its earlier click and gives 305010 on the next.
  event->SetCustomAudioKey(305010);
  Engine::Messages::Send(object, "OnClick");
  EXPECT_EQ(played, (std::vector<int32_t>{301001, 301002, 301002, 305010}))
      << "toggles and tab buttons default to the toggle sound";
}

}  // namespace
