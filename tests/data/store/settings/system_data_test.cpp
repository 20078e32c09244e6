// Device settings: the interface language's first read and its setter, the
// stored switches and their defaults, the translation cache, and values that
// survive a killed process.
#include "data/store/settings/system_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/store/settings/settings_seams.h"
#include "data/store/settings/prefs_fixture.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/string_tables.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/player_prefs.h"

namespace {

using Engine::PlayerPrefs;
using Zov::Data::SystemData;

// Checks the device settings through the static SystemData calls, and beside them the raw
// preference keys they write. The first language read picks a language from the locale and the
// loaded text tables, stores it, empties the translation cache and activates the language, after
// which reads return the stored value. SetUp therefore has to load the tables and replace the two
// seams with recorders before a test reads a language. The remaining tests cover values with their
// own defaults and reading rules, and the cache, which is kept as one JSON text.
class SystemDataTest : public StoreTest::PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    // Without the variable the resources are looked up from the working directory, so the tests
    // then have to run from the source root.
    const char* source = std::getenv("ZOV_SOURCE_DIR");  // the language list is a resource
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    // The recorders stand in for the real actions, so a test can count how often a language change
    // asks for each.
    Zov::Data::SettingsSeamsOf().ActivateLanguageVariants = [this](const std::string& l) { activated.push_back(l); };
    Zov::Data::SettingsSeamsOf().GoToPatchAndAuth = [this] { ++patchAndAuth; };
    // French is in the alert texts but not in the main table loaded next. The language tests rely
    // on that difference: the same French device gets FRA from one query and ENG from the other.
    ASSERT_TRUE(Zov::Table::Helper::stringAlert().LoadTable(R"([{"KEY":1,"ENG":"a","KOR":"b","FRA":"c"}])", false));
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":1,"ENG":"a","KOR":"b"}])", false));
  }
  void TearDown() override {
    Engine::SystemInfo::Reset();
    Engine::Application::SetResourcesPath("");
    PrefsFixture::TearDown();
  }
  std::vector<std::string> activated;
  int patchAndAuth = 0;
};

TEST_F(SystemDataTest, FirstReadChoosesStoresAndActivatesOnce) {
  struct Case {
    const char* locale;
    const char* expected;
  };
  for (const Case& c : {Case{"ko_KR.UTF-8", "KOR"}, Case{"fr_FR", "ENG"}, Case{"", "ENG"}}) {
    SCOPED_TRACE(c.locale);
    // Each pass needs an empty store, since a language left by the previous case would be returned
    // without a new choice.
    PlayerPrefs::DeleteAll();
    activated.clear();
    Engine::SystemInfo::SetLocale(c.locale);
    // Filled before the first read so that the clearing can be seen.
    SystemData::SetTranslationCache("hello", "annyeong");

    EXPECT_EQ(SystemData::SystemLanguage(), c.expected);
    EXPECT_EQ(PlayerPrefs::GetString("Zov.Data.System.SystemLanguage"), c.expected);
    EXPECT_EQ(SystemData::GetTranslationCache("hello"), "") << "a new language starts without translations";
    EXPECT_EQ(SystemData::SystemLanguage(), c.expected);
    // Two reads have happened by now, but only the first may activate.
    EXPECT_EQ(activated, std::vector<std::string>{c.expected});
  }
}

TEST_F(SystemDataTest, DeviceLanguageStoresNothing) {
  Engine::SystemInfo::SetLocale("fr_FR");
  // This query must come before SystemLanguage, because nothing is stored yet and the answer still
  // follows the locale.
  EXPECT_EQ(SystemData::DeviceLanguage(), "FRA") << "the alert texts have French";
  EXPECT_FALSE(PlayerPrefs::HasKey("Zov.Data.System.SystemLanguage"));
  EXPECT_EQ(SystemData::SystemLanguage(), "ENG") << "the main texts have no French: the first read still runs";
  EXPECT_EQ(activated.size(), 1u);
  // The locale is still fr_FR, so the language chosen by the first read now takes precedence over
  // it.
  EXPECT_EQ(SystemData::DeviceLanguage(), "ENG");
}

TEST_F(SystemDataTest, TheSetterTakesOnlyKnownThreeLetterCodes) {
  // Two letters, four letters, an unknown code of the right length, and no text. Each is ignored
  // without storing, activating or starting the patch step.
  for (const char* bad : {"ko", "kore", "xyz", ""}) {
    SystemData::SetSystemLanguage(bad);
    EXPECT_FALSE(PlayerPrefs::HasKey("Zov.Data.System.SystemLanguage")) << bad;
  }
  EXPECT_EQ(patchAndAuth, 0);
  EXPECT_TRUE(activated.empty());

  SystemData::SetTranslationCache("hello", "bonjour");
  // Lower case is accepted and stored in upper case. An accepted change runs each seam once and
  // drops the cached translations, which belong to the previous language.
  SystemData::SetSystemLanguage("kor");
  EXPECT_EQ(PlayerPrefs::GetString("Zov.Data.System.SystemLanguage"), "KOR");
  EXPECT_EQ(SystemData::SystemLanguage(), "KOR");
  EXPECT_EQ(patchAndAuth, 1);
  EXPECT_EQ(activated, std::vector<std::string>{"KOR"});
  EXPECT_EQ(SystemData::GetTranslationCache("hello"), "");
}

TEST_F(SystemDataTest, StoredSwitchesReadByTheirOwnRules) {
  EXPECT_EQ(SystemData::LastLoginPlatform(), "guest");
  EXPECT_TRUE(SystemData::FirstPatch());
  EXPECT_FALSE(SystemData::LastLoginPlatformSpecified());
  EXPECT_FALSE(SystemData::CreateAccount());
  EXPECT_FALSE(SystemData::PrivacyAgree());
  EXPECT_EQ(SystemData::LastMetaVersion(), "");

  SystemData::SetFirstPatch(false);
  EXPECT_FALSE(SystemData::FirstPatch());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("Zov.Data.System.FirstPatch", -1), 0);

  // Integers written by other builds: each reader keeps its own test.
  PlayerPrefs::SetInt("Zov.Data.System.PlatformSpecified", 2);
  PlayerPrefs::SetInt("Zov.Data.System.CreateAccount", -1);
  PlayerPrefs::SetInt("Zov.Data.System.PrivacyAgree", -1);
  PlayerPrefs::SetInt("Zov.Data.System.FirstPatch", 2);
  // The value 2 does not count as on for the platform switch or the first patch, although a
  // missing first patch key reads as true. The value -1 counts as agreed for privacy but not as on
  // for account creation. Giving the readers one common test would change how such stored values
  // are read.
  EXPECT_FALSE(SystemData::LastLoginPlatformSpecified());
  EXPECT_FALSE(SystemData::CreateAccount());
  EXPECT_TRUE(SystemData::PrivacyAgree());
  EXPECT_FALSE(SystemData::FirstPatch());
}

TEST_F(SystemDataTest, MissionFoldKeepsTheStartStateOfItsFirstRead) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"MISSION_BANNER_START_STATE","VALUE":"1","TYPE":"int"}])", false));
  EXPECT_EQ(SystemData::MissionFold(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Zov.Data.System.MissionFold", -1), 1);
  // The table now says 0, but the first read has already copied 1 into the preferences. From then
  // on only the setter changes the answer.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"MISSION_BANNER_START_STATE","VALUE":"0","TYPE":"int"}])", false));
  EXPECT_EQ(SystemData::MissionFold(), 1);
  SystemData::SetMissionFold(0);
  EXPECT_EQ(SystemData::MissionFold(), 0);
}

TEST_F(SystemDataTest, TranslationCacheKeepsTheFirstTranslationOfAText) {
  EXPECT_EQ(SystemData::GetTranslationCache("hello"), "");
  SystemData::SetTranslationCache("hello", "annyeong");
  SystemData::SetTranslationCache("bye", "jal ga");
  // A text that is already cached keeps its translation, so this call changes nothing.
  SystemData::SetTranslationCache("hello", "changed");
  EXPECT_EQ(SystemData::GetTranslationCache("hello"), "annyeong");
  EXPECT_EQ(SystemData::GetTranslationCache("bye"), "jal ga");
  EXPECT_EQ(SystemData::TranslationCache(), R"({"translateDictionary":{"hello":"annyeong","bye":"jal ga"}})")
      << "kept in the order the texts were first translated";

  SystemData::ClearTranslationCache();
  EXPECT_EQ(SystemData::TranslationCache(), "");
  EXPECT_EQ(SystemData::GetTranslationCache("hello"), "");
}

TEST_F(SystemDataTest, AnUnreadableCacheTakesNothingUntilCleared) {
  // The overload with one argument replaces the whole cache text without checking it, which is how
  // unreadable JSON gets in.
  SystemData::SetTranslationCache(std::string("{not json"));
  // An entry cannot be added to text that does not parse. The call leaves that text as it was, and
  // lookups give an empty string until the cache is cleared.
  SystemData::SetTranslationCache("hello", "annyeong");
  EXPECT_EQ(SystemData::GetTranslationCache("hello"), "");
  EXPECT_EQ(SystemData::TranslationCache(), "{not json");
  SystemData::ClearTranslationCache();
  SystemData::SetTranslationCache("hello", "annyeong");
  EXPECT_EQ(SystemData::GetTranslationCache("hello"), "annyeong");
}

TEST_F(SystemDataTest, EverySetterSurvivesAKilledProcess) {
  // No signal or explicit save follows these calls, so each setter has to write its value to the
  // file before it returns.
  RunInKilledChild([] {
    SystemData::SetPrivacyAgree(true);
    SystemData::SetServiceAgree(true);
    SystemData::SetLastMetaVersion("v7");
    SystemData::SetLastLoginPlatform("google");
    SystemData::SetReviewAccess(3);
  });
  EXPECT_TRUE(SystemData::PrivacyAgree());
  EXPECT_TRUE(SystemData::ServiceAgree());
  EXPECT_EQ(SystemData::LastMetaVersion(), "v7");
  EXPECT_EQ(SystemData::LastLoginPlatform(), "google");
  EXPECT_EQ(SystemData::ReviewAccess(), 3);
}

TEST_F(SystemDataTest, DeviceQueriesFallBackWhenTheLocaleIsUnknown) {
  // An empty locale gives the fixed pair ENG and US. With ko_KR the language comes from the first
  // part and the region, KR, from the second.
  Engine::SystemInfo::SetLocale("");
  EXPECT_EQ(SystemData::GetDeviceLanguage(), "ENG");
  EXPECT_EQ(SystemData::GetDeviceLocale(), "US");
  Engine::SystemInfo::SetLocale("ko_KR");
  EXPECT_EQ(SystemData::SystemDeviceLanguage(), "KOR");
  EXPECT_EQ(SystemData::SystemLocale(), "KR");
}

}  // namespace
