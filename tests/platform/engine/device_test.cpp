/*
 * Checks the device facts, locale lookup, screen area and layer names that the engine offers as
 * static state. Each test reads a default, overrides it through a setter and looks at what the
 * getters then give. Because the state is shared by the whole process, several tests also call
 * StaticReset::ResetAll and check that the defaults return.
 */
#include "platform/engine/device.h"

#include <gtest/gtest.h>

#include "platform/engine/layers.h"
#include "platform/engine/screen.h"
#include "support/loop_fixture.h"

namespace {

using Engine::LayerMask;
using Engine::Screen;
using Engine::SystemInfo;

class DeviceTest : public ZovTest::LoopFixture {};

TEST_F(DeviceTest, HostFactsAreFilledAndTheDeviceIdIsStable) {
  EXPECT_FALSE(SystemInfo::deviceModel().empty());
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier().size(), 32u);
  EXPECT_GT(SystemInfo::systemMemorySize(), 0);
  EXPECT_FALSE(SystemInfo::operatingSystem().empty());
  // Kept before the override, so the last check can show that a reset brings back the same id and
  // does not make a new one.
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  SystemInfo::SetDeviceUniqueIdentifier("test-device");
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "test-device");
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, LocaleGivesLanguageNameIsoCodeAndCountry) {
  struct Case {
    const char* locale;
    const char* language;
    const char* iso3;
    const char* country;
  };
  // Both "_" and "-" part language from country, and anything from "." or "@" on is dropped. The
  // two halves are read separately: "xx_YY" has no known language yet still gives "YY", and "ja"
  // gives a language with no country.
  const Case cases[] = {
      {"ko_KR.UTF-8", "Korean", "kor", "KR"}, {"en-US", "English", "eng", "US"}, {"ja", "Japanese", "jpn", ""},
      {"C", "Unknown", "", ""},               {"", "Unknown", "", ""},           {"xx_YY", "Unknown", "", "YY"},
      {"th_TH@calendar", "Thai", "tha", "TH"},
  };
  for (const auto& c : cases) {
    SystemInfo::SetLocale(c.locale);
    EXPECT_EQ(SystemInfo::systemLanguage(), c.language) << c.locale;
    EXPECT_EQ(SystemInfo::localeLanguageIso3(), c.iso3) << c.locale;
    EXPECT_EQ(SystemInfo::localeCountry(), c.country) << c.locale;
  }
}

TEST_F(DeviceTest, SafeAreaFollowsTheScreenUntilSet) {
  EXPECT_EQ(Screen::safeArea(), Engine::Rect(0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight));
  Screen::SetResolution(1080, 2400);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::safeArea(), Engine::Rect(0, 0, 1080, 2400));
  Screen::SetSafeArea(Engine::Rect(0, 0, 1080, 2300));
  // Once set, the safe area no longer follows the resolution: the height goes to 2340 and the area
  // stays at 2300.
  Screen::SetResolution(1080, 2340);
  EXPECT_EQ(Screen::safeArea(), Engine::Rect(0, 0, 1080, 2300));
  Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
  EXPECT_EQ(Screen::safeArea().height, Screen::kDefaultHeight);
  EXPECT_EQ(Screen::sleepTimeout(), Engine::SleepTimeout::SystemSetting);
}

TEST_F(DeviceTest, LayersByName) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);  // names are exact
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  // A free layer slot and a number past the 32 bits of a mask both give an empty name.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // Unknown names add no bit, so the mask is 1 + 32 = 33. NameToLayer gives -1 for such a name,
  // which must not be used as a shift count.
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nope"}), (1u << 0) | (1u << 5));
  LayerMask::SetLayerName(20, "Probe");
  EXPECT_EQ(LayerMask::NameToLayer("Probe"), 20);
  // Layer names are static as well; without a reset "Probe" would still be there for later tests.
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(LayerMask::NameToLayer("Probe"), -1);
}

}  // namespace
