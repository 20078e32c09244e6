/*
 * Keeps the player's settings in the stored preferences. The two switch categories are bit lists,
 * each saved as one Base64 text, while graphic settings and content dates have a key each and are
 * written as soon as they are set. Construction sets the default switches first and then lays the
 * stored text over them. Afterwards option records flip single switches and save a category only
 * if something changed, whereas an OptionUpdated record saves both regardless.
 */
#include "data/store/settings/option.h"

#include <utility>

#include "core/time/timer.h"
#include "core/util/files/base64.h"
#include "core/util/device/optimization.h"
#include "data/store/settings/date_text.h"
#include "platform/engine/player_prefs.h"

namespace Zov::Data::Target {

namespace {

using Engine::PlayerPrefs;

std::string GraphicKey(const char* name) { return std::string(Option::System::_graphicPrefText) + name; }
std::string ContentKey(const char* name) { return std::string(Option::Content::_contentPrefText) + name; }

void StoreInt(const std::string& key, int value) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

// A key that was never stored and a text that cannot be read both give the epoch, so callers
// cannot tell the two apart.
Engine::DateTime ReadDate(const std::string& key) {
  const Engine::DateTime epoch = Vantel::Utility::Timer::Epoch;
  if (!PlayerPrefs::HasKey(key)) return epoch;
  return Settings::DateFromText(PlayerPrefs::GetString(key, "")).value_or(epoch);
}

void StoreDate(const std::string& key, const Engine::DateTime& value) {
  PlayerPrefs::SetString(key, Settings::DateToText(value));
  PlayerPrefs::Save();
}

}  // namespace

// ---- Flag ----

Option::Flag::Flag(int flagCount) : _flags(static_cast<size_t>(flagCount < 0 ? 0 : (flagCount + 7) / 8 * 8), true) {}

// Switch i is bit i % 8 of byte i / 8, lowest bit first: switch 10 is bit 2 of byte 1. Stored
// texts depend on this layout and on the enum positions, so renumbering a flag type changes what
// old texts mean. An empty list still yields one zero byte.
std::string Option::Flag::Serialize() const {
  std::vector<uint8_t> bytes(_flags.empty() ? 1 : (_flags.size() - 1) / 8 + 1, 0);
  for (size_t i = 0; i < _flags.size(); ++i) {
    if (_flags[i]) bytes[i / 8] = static_cast<uint8_t>(bytes[i / 8] | (1u << (i % 8)));
  }
  return Utility::Base64::Encode(bytes);
}

// Text that does not decode leaves the switches alone. A text at least as long as the list
// replaces it whole, so extra stored switches survive the next save. A shorter one overwrites only
// the front: one stored byte over 16 switches sets 0 to 7, and 8 to 15 keep their defaults.
void Option::Flag::Deserialize(const std::string& text) {
  const auto bytes = Utility::Base64::DecodeBytes(text);
  if (!bytes) return;
  std::vector<bool> decoded(bytes->size() * 8, false);
  for (size_t i = 0; i < decoded.size(); ++i) decoded[i] = ((*bytes)[i / 8] >> (i % 8)) & 1u;
  if (decoded.size() >= _flags.size()) {
    _flags = std::move(decoded);
    return;
  }
  for (size_t i = 0; i < decoded.size(); ++i) _flags[i] = decoded[i];
}

bool Option::Flag::IsOn(int position) const {
  return position >= 0 && static_cast<size_t>(position) < _flags.size() && _flags[static_cast<size_t>(position)];
}

// True only when the switch really flipped, which the record handlers use to decide on saving. A
// position outside the list is ignored and answers false.
bool Option::Flag::Set(int position, bool isOn) {
  if (position < 0 || static_cast<size_t>(position) >= _flags.size()) return false;
  if (_flags[static_cast<size_t>(position)] == isOn) return false;
  _flags[static_cast<size_t>(position)] = isOn;
  return true;
}

// ---- Category ----

template <class TFlagType>
void Option::Category<TFlagType>::Load() {
  // With nothing stored, the defaults set during construction stay. An empty preference name turns
  // off loading here and saving below.
  if (_prefText.empty() || !PlayerPrefs::HasKey(_prefText)) return;
  Deserialize(PlayerPrefs::GetString(_prefText, ""));
}

template <class TFlagType>
void Option::Category<TFlagType>::Save() const {
  if (_prefText.empty()) return;
  PlayerPrefs::SetString(_prefText, Serialize());
  PlayerPrefs::Save();
}

// The template bodies are defined in this source file, so another flag type needs its own
// instantiation here for its Load and Save to link.
template class Option::Category<SystemOptionType>;
template class Option::Category<PushAlarmType>;

// ---- System ----

Option::System::System() : Category(static_cast<int>(SystemOptionType::max), "System") { Load(); }

int Option::System::Vsync() { return PlayerPrefs::GetInt(GraphicKey("Vsync"), 1); }

void Option::System::SetVsync(int level) {
  // What is stored is a count, not the level: level 2 becomes 1, level 1 becomes 2 and any other
  // level 4. Vsync returns this stored count.
  const int count = level == 2 ? 1 : level == 1 ? 2 : 4;
  StoreInt(GraphicKey("Vsync"), count);
}

int Option::System::Resolution() { return PlayerPrefs::GetInt(GraphicKey("Resolution"), 0); }

void Option::System::SetResolution(int value) { StoreInt(GraphicKey("Resolution"), value != 0 ? 1 : 0); }

// ---- PushAlarm ----

Option::PushAlarm::PushAlarm() : Category(static_cast<int>(PushAlarmType::max), "PushAlarm") {
  // The base list starts with every switch on, so only those that default to off are named. This
  // must come before Load, or it would overwrite the player's stored choices.
  for (PushAlarmType off : {PushAlarmType::produce_craft, PushAlarmType::produce_shiprepair,
                            PushAlarmType::produce_supplyship, PushAlarmType::guild_attackscout,
                            PushAlarmType::system_chatingtag}) {
    Set(off, false);
  }
  Load();
}

// ---- Content ----

Engine::DateTime Option::Content::TimeShowUseCreditGuidePopup() {
  return ReadDate(ContentKey("TimeShowUseCreditGuidePopup"));
}
void Option::Content::SetTimeShowUseCreditGuidePopup(const Engine::DateTime& value) {
  StoreDate(ContentKey("TimeShowUseCreditGuidePopup"), value);
}
Engine::DateTime Option::Content::TimeCheckShowUseCreditPopup() {
  return ReadDate(ContentKey("TimeCheckShowUseCreditPopup"));
}
void Option::Content::SetTimeCheckShowUseCreditPopup(const Engine::DateTime& value) {
  StoreDate(ContentKey("TimeCheckShowUseCreditPopup"), value);
}

// ---- Option ----

Option::Option()
    : SystemOption(std::make_shared<System>()),
      PushAlarmOption(std::make_shared<PushAlarm>()),
      ContentOption(std::make_shared<Content>()) {}

// The record's content is not looked at: both categories are saved as they stand. The answer is
// always true, so the change callbacks run.
bool Option::UpdateBy(const std::shared_ptr<Source::OptionUpdated>&) {
  PushAlarmOption->Save();
  SystemOption->Save();
  Utility::Optimization::SetTargetFrame();
  return true;
}

bool Option::UpdateBy(const std::shared_ptr<Source::Packet::PushOption>& source) {
  if (!source) return false;
  // Switches not listed here, such as produce_craft, keep their local value whatever the record
  // says.
  const std::pair<PushAlarmType, bool> switches[] = {
      {PushAlarmType::all, source->push_msg_flag},
      {PushAlarmType::app_night, source->night_msg_flag},
      {PushAlarmType::app_event, source->event_msg_flag},
      {PushAlarmType::guild_mail, source->push_guild_mail},
      {PushAlarmType::guild_gathering, source->push_guild_assemble},
      {PushAlarmType::guild_attackscout, source->push_guild_attack_scout},
      {PushAlarmType::system_attackscout, source->push_attack_scout},
      {PushAlarmType::system_privatemessage, source->push_mail},
      {PushAlarmType::system_chatingtag, source->push_chat_tag},
  };
  bool changed = false;
  // The compound assignment calls Set for every entry; a short-circuiting || would stop applying
  // switches after the first change.
  for (const auto& entry : switches) changed |= PushAlarmOption->Set(entry.first, entry.second);
  // One save after the loop covers all the flips, and a record that matches the current switches
  // writes nothing.
  if (changed) PushAlarmOption->Save();
  return changed;
}

bool Option::UpdateBy(const std::shared_ptr<Source::Packet::SystemOption>& source) {
  if (!source) return false;
  bool changed = SystemOption->Set(SystemOptionType::information_equipshow, source->system_equip);
  changed |= SystemOption->Set(SystemOptionType::information_vipshow, source->system_vip_show);
  if (changed) SystemOption->Save();
  // Runs even when neither switch changed; only a null record skips it.
  Utility::Optimization::SetTargetFrame();
  return changed;
}

}  // namespace Zov::Data::Target

// The record infos of option.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::OptionUpdated)
