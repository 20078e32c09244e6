// Player options: the stored switch sets and their text form, the graphic
// levels, the content dates, the server records and the store's option target.
#include "data/store/settings/option.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "core/util/game/option_extension.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/store/settings/date_text.h"
#include "data/store/settings/prefs_fixture.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/quality_settings.h"

namespace {

using Engine::PlayerPrefs;
using Zov::Data::Manager;
using Zov::Data::PushAlarmType;
using Zov::Data::SystemOptionType;
using Option = Zov::Data::Target::Option;
namespace Packet = Zov::Data::Source::Packet;

// Drives the option objects directly, then through the store, and checks each result against what
// lands in PlayerPrefs. A default-constructed switch set starts from its stored text, its changes
// stay in memory until a save, and the next set built reads that text back. The static graphic and
// content accessors bypass the sets and work on keys of their own. The later tests hand server
// records to UpdateBy or post OptionUpdated to the Manager, where saving and applying the frame
// rate follow from the call. The fixture opens a new preference file for each test, so a key is
// absent until something writes it.
class OptionTest : public StoreTest::PrefsFixture {};

TEST_F(OptionTest, AFreshInstallHasTheStartSwitchesAndTheirTexts) {
  Option option;
  EXPECT_EQ(option.SystemOption->Serialize(), "////");
  EXPECT_EQ(option.PushAlarmOption->Serialize(), "v3zv");
  EXPECT_EQ(option.SystemOption->Length(), 24u);
  EXPECT_EQ(option.PushAlarmOption->Length(), 24u);
  // Push switches 6, 8, 9, 15 and 20 start off and the other 19 on, while the system set starts
  // with all 24 on. The Flag:: qualifier picks the overload that takes a bare bit index instead of
  // the enum.
  for (int i = 0; i < 24; ++i) {
    const bool off = i == 6 || i == 8 || i == 9 || i == 15 || i == 20;
    EXPECT_EQ(option.PushAlarmOption->Flag::IsOn(i), !off) << i;
    EXPECT_TRUE(option.SystemOption->Flag::IsOn(i)) << i;
  }
  // Nothing is stored yet, so these are defaults. The 1 is a stored count, the one that graphic
  // level 2 maps to.
  EXPECT_EQ(Option::System::Vsync(), 1);
  EXPECT_EQ(Option::System::Resolution(), 0);
  EXPECT_EQ(Option::Content::TimeShowUseCreditGuidePopup(), Vantel::Utility::Timer::Epoch);
  EXPECT_EQ(Option::Content::TimeCheckShowUseCreditPopup(), Vantel::Utility::Timer::Epoch);
}

TEST_F(OptionTest, StoredSetsShorterOrLongerThanTheCurrentOne) {
  // One byte: bits 0-7 from the text (only bit 0 on), bits 8-23 keep their start values.
  PlayerPrefs::SetString("PushAlarm", "AQ==");
  // The text has to be stored before this line, because the constructor is what reads it.
  Option::PushAlarm push;
  EXPECT_EQ(push.Length(), 24u);
  EXPECT_TRUE(push.IsOn(PushAlarmType::none));
  EXPECT_FALSE(push.IsOn(PushAlarmType::all));
  EXPECT_FALSE(push.IsOn(PushAlarmType::produce_fleetreturn));
  EXPECT_FALSE(push.IsOn(PushAlarmType::produce_shiprepair));
  // Only one bit of the stored byte is on, so a second switch that reads on must come from the
  // start values kept above bit 7.
  EXPECT_TRUE(push.IsOn(PushAlarmType::produce_captain));
  EXPECT_FALSE(push.IsOn(PushAlarmType::system_chatingtag));

  // Four bytes make the set 32 bits long.
  PlayerPrefs::SetString("System", "AAAAgA==");
  // The longer stored length wins, 4 x 8 = 32 bits instead of 24. The extra bits are kept and
  // written out again, so switches beyond the current set survive a load and a save.
  Option::System system;
  EXPECT_EQ(system.Length(), 32u);
  EXPECT_FALSE(system.IsOn(SystemOptionType::sound));
  EXPECT_TRUE(system.Flag::IsOn(31));
  EXPECT_EQ(system.Serialize(), "AAAAgA==");

  // Text that is not base64 leaves the start values.
  PlayerPrefs::SetString("System", "not base64!");
  EXPECT_EQ(Option::System().Serialize(), "////");
}

// A copy, made or assigned, holds the bits and never the key: saving it
// stores nothing, however it came by its bits, and the live set assigned
// from a copy still saves under its own key.
TEST_F(OptionTest, ACopyMadeOrAssignedNeverSavesOverTheLivePreferences) {
  PlayerPrefs::SetString("System", "////");
  Option::System live;
  Option::System made(live);
  // The copy must differ from the stored text before it is saved. With equal bits, a save that did
  // reach the key would write the same text and go unnoticed.
  made.Set(SystemOptionType::sound, false);
  made.Save();
  EXPECT_EQ(PlayerPrefs::GetString("System", ""), "////") << "a made copy";

  Option::System assigned(made);
  // Here the source has a key and the destination has none. Assignment must leave the
  // destination's key alone in this direction as well.
  assigned = live;
  EXPECT_EQ(assigned.PrefText(), "") << "an assigned copy keeps having no key";
  assigned.Set(SystemOptionType::sound, false);
  assigned.Save();
  EXPECT_EQ(PlayerPrefs::GetString("System", ""), "////") << "an assigned copy";

  // The opposite direction: the source has sound off and no key. If assignment also replaced the
  // key, the save below would store nothing and the preference would keep its old text.
  live = made;
  EXPECT_FALSE(live.IsOn(SystemOptionType::sound)) << "the bits are taken";
  live.Save();
  EXPECT_EQ(PlayerPrefs::GetString("System", ""), live.Serialize()) << "the live set keeps its key";
  EXPECT_NE(live.Serialize(), "////");
}

TEST_F(OptionTest, FlagsCompareByLengthAndBits) {
  // Lengths round up to whole bytes, so 18, 24 and 17 all become 24 bits and compare equal while
  // their bits agree. Lengths 8 and 16 are already whole bytes and stay different.
  Option::Flag a(18), b(24), c(17);
  EXPECT_FALSE(Option::Flag(8).Equals(Option::Flag(16)));
  EXPECT_TRUE(a.Equals(b)) << "18 switches take 24 bits";
  EXPECT_TRUE(a.Equals(c));
  // Set returns whether the bit changed, not whether it now has the wanted value.
  EXPECT_TRUE(a.Set(3, false));
  EXPECT_FALSE(a.Set(3, false)) << "no change";
  EXPECT_FALSE(a.Equals(b));
  auto copy = a.Clone();
  EXPECT_TRUE(copy->Equals(a));
  // The rounded length sets the range: indexes 0 to 23 are valid although 18 switches were asked
  // for. A write past the end is refused, and a read outside the range gives false.
  EXPECT_FALSE(a.Set(24, false)) << "outside the set";
  EXPECT_FALSE(a.IsOn(-1));
}

TEST_F(OptionTest, GraphicLevelsMapToStoredCounts) {
  struct Case {
    int level;
    int stored;
  };
  // Levels outside 0 to 2 are stored like level 0. Vsync() returns the stored count and not the
  // level, so its result must not be passed back to SetVsync: level 1 stores 2, and setting 2
  // would then store 1.
  for (const Case& c : {Case{2, 1}, Case{1, 2}, Case{0, 4}, Case{3, 4}, Case{-1, 4}}) {
    Option::System::SetVsync(c.level);
    EXPECT_EQ(Option::System::Vsync(), c.stored) << c.level;
    EXPECT_EQ(PlayerPrefs::GetInt("Zov.Option.Graphic.Vsync"), c.stored);
  }
  // Resolution is stored as a two-way value: 5, -2 and 1 all become 1, and 0 stays 0.
  for (int value : {5, -2, 1}) {
    Option::System::SetResolution(value);
    EXPECT_EQ(PlayerPrefs::GetInt("Zov.Option.Graphic.Resolution"), 1);
  }
  Option::System::SetResolution(0);
  EXPECT_EQ(Option::System::Resolution(), 0);
}

TEST_F(OptionTest, ContentDatesAreWrittenInvariantAndReadInTheOldFormToo) {
  const Engine::DateTime when(2026, 3, 14, 15, 9, 26);
  // A tick is 100 nanoseconds, so 1234567 ticks are 0.1234567 seconds and need all seven decimals.
  // A shorter text would lose ticks and break the equality below.
  Option::Content::SetTimeShowUseCreditGuidePopup(when.AddTicks(1234567));
  EXPECT_EQ(PlayerPrefs::GetString("Zov.Option.Content.TimeShowUseCreditGuidePopup"), "2026-03-14T15:09:26.1234567");
  EXPECT_EQ(Option::Content::TimeShowUseCreditGuidePopup(), when.AddTicks(1234567));

  const std::string key = "Zov.Option.Content.TimeCheckShowUseCreditPopup";
  struct Case {
    const char* text;
    Engine::DateTime expected;
  };
  const Engine::DateTime epoch = Vantel::Utility::Timer::Epoch;
  // The slash form is month first, and 12:00:00 AM is midnight. A trailing Z leaves the clock time
  // unshifted. Day-first text with dots, a day that does not exist such as February 30, and empty
  // or unreadable text give the epoch instead of an error.
  for (const Case& c : {Case{"3/14/2026 3:09:26 PM", when}, Case{"3/14/2026 12:00:00 AM", Engine::DateTime(2026, 3, 14)},
                        Case{"3/14/2026 15:09:26", when}, Case{"2026-03-14 15:09:26", when},
                        Case{"2026-03-14T15:09:26Z", when}, Case{"14.03.2026 15:09:26", epoch},
                        Case{"2/30/2026 1:00:00 AM", epoch}, Case{"", epoch}, Case{"garbage", epoch}}) {
    PlayerPrefs::SetString(key, c.text);
    EXPECT_EQ(Option::Content::TimeCheckShowUseCreditPopup(), c.expected) << c.text;
  }
}

TEST_F(OptionTest, ServerRecordsSetTheirSwitchesAndSaveOnlyOnChange) {
  Manager::EnsureCreated();  // the frame rate reads the stored count through the store's hooks
  Option option;
  auto same = std::make_shared<Packet::PushOption>();
  same->push_msg_flag = same->night_msg_flag = same->event_msg_flag = true;
  same->push_guild_mail = same->push_guild_assemble = same->push_attack_scout = same->push_mail = true;
  EXPECT_FALSE(option.UpdateBy(same)) << "equal to the start switches";
  // The missing key proves that no save took place. Comparing texts could not tell a skipped save
  // from one that wrote equal bits.
  EXPECT_FALSE(PlayerPrefs::HasKey("PushAlarm"));

  // Two fields move in opposite directions, chat tag from off to on and mail from on to off, so
  // both ways of changing a switch are covered. UpdateBy saves by itself here, without a signal.
  auto changed = std::make_shared<Packet::PushOption>(*same);
  changed->push_chat_tag = true;
  changed->push_mail = false;
  EXPECT_TRUE(option.UpdateBy(changed));
  EXPECT_TRUE(option.PushAlarmOption->IsOn(PushAlarmType::system_chatingtag));
  EXPECT_FALSE(option.PushAlarmOption->IsOn(PushAlarmType::system_privatemessage));
  EXPECT_EQ(PlayerPrefs::GetString("PushAlarm"), option.PushAlarmOption->Serialize());

  // A system record that changes nothing still applies the frame rate.
  Option::System::SetVsync(1);
  // Level 1 was stored as 2. Clearing the engine's count first means that the 2 read later was
  // applied by UpdateBy.
  Engine::QualitySettings::SetVSyncCount(0);
  auto system = std::make_shared<Packet::SystemOption>();
  system->system_equip = system->system_vip_show = true;
  EXPECT_FALSE(option.UpdateBy(system));
  EXPECT_FALSE(PlayerPrefs::HasKey("System"));
  EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 2);
  system->system_vip_show = false;
  EXPECT_TRUE(option.UpdateBy(system));
  EXPECT_FALSE(option.SystemOption->IsOn(SystemOptionType::information_vipshow));
  EXPECT_EQ(PlayerPrefs::GetString("System"), option.SystemOption->Serialize());
}

TEST_F(OptionTest, SwitchesSetOnTheScreenAreSavedByTheSignalAndOutliveResetsAndKills) {
  // The sets change only in memory until OptionUpdated is posted, which saves them and applies the
  // frame rate. SIGKILL runs no exit handlers, so nothing can be written on the way out.
  RunInKilledChild([] {
    Manager::Reset();
    EXPECT_TRUE(Zov::OptionExtension::Set(PushAlarmType::produce_fleetreturn, false));
    EXPECT_TRUE(Zov::OptionExtension::Set(SystemOptionType::sound_bgm, false));
    Zov::OptionExtension::Set(SystemOptionType::graphic_qulity, 1);
    Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 2);
  });
  // The child changed its own copy of the memory after the fork. This reset makes the parent's
  // store read the switches from the reopened file.
  Manager::Reset();
  EXPECT_FALSE(Zov::OptionExtension::IsOn(PushAlarmType::produce_fleetreturn));
  EXPECT_FALSE(Zov::OptionExtension::IsOn(SystemOptionType::sound_bgm));
  EXPECT_TRUE(Zov::OptionExtension::IsOn(SystemOptionType::sound));
  // Get converts back to the level, 1, although the count kept for it is 2.
  EXPECT_EQ(Zov::OptionExtension::Get(SystemOptionType::graphic_qulity), 1);

  // Unsaved screen changes are gone after a reset.
  Zov::OptionExtension::Set(SystemOptionType::sound, false);
  Manager::Reset();
  EXPECT_TRUE(Zov::OptionExtension::IsOn(SystemOptionType::sound));
}

TEST_F(OptionTest, OptionChangeCallbacksFollowTheStoreTarget) {
  Manager::Reset();
  int told = 0;
  // The address of this variable identifies the callback, so adding and removing must use the same
  // variable. Its value plays no part.
  const int owner = 0;
  Zov::CoreService::AddOnChangeOptionCallback(&owner, [&told] { ++told; });
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
  EXPECT_EQ(told, 1);
  Zov::CoreService::RemoveOnChangeOptionCallback(&owner);
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::OptionUpdated>()});
  EXPECT_EQ(told, 1);
}

}  // namespace
