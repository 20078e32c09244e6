#pragma once
// The player's options: the system and push-alarm switch sets, kept on the
// device as base64 texts of their bit sets ("System", "PushAlarm"), the two
// graphic options and the two dates of the credit-use confirmation. A new
// target reads the stored values at once, so the device values outlive store
// resets; the server's records overwrite the switches they carry. Every write
// to the stored preferences is saved at once. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/game/game_enums.h"
#include "data/records/account_records.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Source {

// Posted after the options were changed on the device: saves the switch sets.
struct OptionUpdated : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OptionUpdated, Zov::Data::SourceData, "Zov.Data.Source.OptionUpdated")
};

}  // namespace Zov::Data::Source

namespace Zov::Data::Target {

class Option : public TargetOf<Source::OptionUpdated, Source::Packet::PushOption, Source::Packet::SystemOption> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Option";
  static constexpr const char* _prefText = "Zov.Option.";

  // A fixed-length set of switches: N switches take N rounded up to whole
  // bytes of bits, all on at first.
  class Flag {
   public:
    explicit Flag(int flagCount);
    Flag(const Flag& source) = default;
    Flag& operator=(const Flag& source) = default;
    virtual ~Flag() = default;

    // The bits packed into bytes (bit i in byte i / 8, least significant
    // first) as standard base64 with padding; 24 bits all on is "////".
    std::string Serialize() const;
    // A decoded set at least as long as this one replaces it; a shorter one
    // overwrites only its own positions. Text that is not base64 changes nothing.
    void Deserialize(const std::string& text);
    // Positions outside the set read as off and do not change.
    bool IsOn(int position) const;
    // True when the bit changed.
    bool Set(int position, bool isOn);
    std::shared_ptr<Flag> Clone() const { return std::make_shared<Flag>(*this); }
    // Same length and the same bits.
    bool Equals(const Flag& other) const { return _flags == other._flags; }
    size_t Length() const { return _flags.size(); }

   protected:
    std::vector<bool> _flags;
  };

  // A switch set stored under `_prefText`, the set class's simple name.
  template <class TFlagType>
  class Category : public Flag {
   public:
    Category(int count, std::string prefText) : Flag(count), _prefText(std::move(prefText)) {}
    // A copy of the bits; the copy has no key and never stores.
    Category(const Category& source) : Flag(source) {}
    // Takes the source's bits and keeps its own key: a copy assigned from the
    // live set still never stores, and the live set assigned from a copy
    // still stores under its own key.
    Category& operator=(const Category& source) {
      Flag::operator=(source);
      return *this;
    }
    void Load();
    void Save() const;
    bool IsOn(TFlagType flag) const { return Flag::IsOn(static_cast<int>(flag)); }
    bool Set(TFlagType flag, bool isOn) { return Flag::Set(static_cast<int>(flag), isOn); }
    const std::string& PrefText() const { return _prefText; }

   private:
    std::string _prefText;
  };

  class System : public Category<SystemOptionType> {
   public:
    using etype = SystemOptionType;
    static constexpr const char* _graphicPrefText = "Zov.Option.Graphic.";
    System();
    System(const System& source) = default;
    // The stored vertical-sync count ("Zov.Option.Graphic.Vsync"), 1 when absent.
    static int Vsync();
    // Level 2 stores 1, level 1 stores 2, any other level 4.
    static void SetVsync(int level);
    // "Zov.Option.Graphic.Resolution", 0 when absent; non-zero stores 1.
    static int Resolution();
    static void SetResolution(int value);
  };

  class PushAlarm : public Category<PushAlarmType> {
   public:
    using etype = PushAlarmType;
    // All on except produce_craft, produce_shiprepair, produce_supplyship,
    // guild_attackscout and system_chatingtag; then the stored set.
    PushAlarm();
    PushAlarm(const PushAlarm& source) = default;
  };

  class Content {
   public:
    static constexpr const char* _contentPrefText = "Zov.Option.Content.";
    // The game clock's epoch when absent or when the stored text is no date.
    static Engine::DateTime TimeShowUseCreditGuidePopup();
    static void SetTimeShowUseCreditGuidePopup(const Engine::DateTime& value);
    static Engine::DateTime TimeCheckShowUseCreditPopup();
    static void SetTimeCheckShowUseCreditPopup(const Engine::DateTime& value);
  };

  Option();

  // Saves the push set, then the system set, then applies the frame rate.
  bool UpdateBy(const std::shared_ptr<Source::OptionUpdated>& source) override;
  // Sets the nine push switches the server keeps; saves when one changed.
  bool UpdateBy(const std::shared_ptr<Source::Packet::PushOption>& source) override;
  // Sets the two information switches; saves when one changed; applies the
  // frame rate in any case.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SystemOption>& source) override;

  std::shared_ptr<System> SystemOption;
  std::shared_ptr<PushAlarm> PushAlarmOption;
  std::shared_ptr<Content> ContentOption;
};

}  // namespace Zov::Data::Target
