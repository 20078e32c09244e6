#pragma once
// Trigger facts: one object of one of fifteen kinds, each with a target text
// and an ordered list of value texts. The same objects serve as the triggers
// of listener conditions, where they also hold the last matching fact.
//
// Value texts have one form everywhere: a truth value "True"/"False", an
// enumeration value by its name, a number in decimal. Kinds compare targets as
// exact, case-sensitive texts, and only with objects of the same kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/store/local/target_trigger.h"
#include "data/store/local_manager.h"

namespace Zov::Data::Local::Trigger::TriggerType {

class ITriggerType;
using TriggerPtr = std::shared_ptr<ITriggerType>;

// What the registry keeps of a kind class: its type id, its class name and
// its parameterless constructor.
struct TriggerKind {
  std::string typeId;
  std::string className;
  std::function<TriggerPtr()> make;
};

class ITriggerType {
 public:
  virtual ~ITriggerType() = default;
  virtual const TriggerKind& Kind() const = 0;
  const std::string& TypeID() const { return Kind().typeId; }

  const std::string& Target() const { return _target; }
  void SetTarget(std::string target) { _target = std::move(target); }
  const std::vector<std::string>& Values() const { return _values; }
  // Texts equal to "none" are dropped; the rest are numbered from 0.
  void SetValues(const std::vector<std::string>& texts);
  // Value text i; empty when there is none.
  std::string Value(size_t index) const;

  // Both targets non-empty, both objects of the same kind, targets equal.
  bool IsSameTarget(const ITriggerType& other) const;
  // Holds the fact from now on when it has the same target; else nothing.
  void Offer(const TriggerPtr& fact);
  // The held fact has the same target and every value of this trigger
  // equals the fact's value of the same index.
  virtual bool Check() const;
  void Clear() { _inputData.reset(); }
  const TriggerPtr& Held() const { return _inputData; }

  static std::string ToText(bool flag) { return flag ? "True" : "False"; }
  static std::string ToText(int64_t number) { return std::to_string(number); }

  size_t ValueCount() const { return _values.size(); }
  // Replaces the text at `index`, or adds it when the index is the next one.
  void SetValue(size_t index, std::string text);
  // Value `index` as a T, with the invariant culture: the default of T outside
  // the values or for an empty text; a text that does not convert gives the
  // default and an error line that begins "ExtensionConvert.ConvertTo()",
  // once for each text set (a condition checked at every fact logs it once).
  // T is std::string, bool ("True"/"False", any case), an integer or a float.
  template <class T>
  T GetValue(size_t index) const;
  // The operations under the names the trigger tables' users know.
  void SetTriggerData(const TriggerPtr& fact) { Offer(fact); }
  bool TargetEquals(const ITriggerType& fact) const { return IsSameTarget(fact); }
  // TargetEquals, and every own value text equals the fact's at the same
  // index; a value the fact lacks makes it false.
  bool ValueEquals(const ITriggerType& fact) const;
  void ClearInputData() { Clear(); }

 protected:
  ITriggerType() = default;
  ITriggerType(std::string target, std::vector<std::string> values)
      : _target(std::move(target)), _values(std::move(values)) {}

 private:
  // Logs the conversion error of value `index` unless its text already did.
  void ReportConversionError(size_t index, const char* type) const;

  std::string _target;
  std::vector<std::string> _values;
  // Per value: its text has logged its conversion error (cleared when it is set).
  mutable std::vector<bool> _conversionReported;
  TriggerPtr _inputData;
};

template <>
std::string ITriggerType::GetValue<std::string>(size_t index) const;
template <>
bool ITriggerType::GetValue<bool>(size_t index) const;
template <>
int32_t ITriggerType::GetValue<int32_t>(size_t index) const;
template <>
int64_t ITriggerType::GetValue<int64_t>(size_t index) const;
template <>
float ITriggerType::GetValue<float>(size_t index) const;

// The common base of every kind: T names its type id (`kTypeID`) and its
// class name (`kClassName`).
template <class T>
class BaseTriggerType : public ITriggerType {
 public:
  static const TriggerKind& StaticKind() {
    static const TriggerKind kind{T::kTypeID, T::kClassName, [] { return std::static_pointer_cast<ITriggerType>(std::make_shared<T>()); }};
    return kind;
  }
  const TriggerKind& Kind() const override { return StaticKind(); }

 protected:
  using ITriggerType::ITriggerType;
};

#define ZOV_TRIGGER_KIND(Name, Id)                                                                  \
  class Name : public BaseTriggerType<Name> {                                                       \
   public:                                                                                          \
    static constexpr const char* kTypeID = Id;                                                      \
    static constexpr const char* kClassName = #Name;                                                \
    Name() = default;                                                                               \
    Name(std::string target, std::vector<std::string> values)                                       \
        : BaseTriggerType(std::move(target), std::move(values)) {}                                  \
    Name(std::string target, std::string value) : BaseTriggerType(std::move(target), {std::move(value)}) {} \
    Name(std::string target, bool flag) : BaseTriggerType(std::move(target), {ToText(flag)}) {}     \
    Name(std::string target, int level) : BaseTriggerType(std::move(target), {ToText(int64_t{level})}) {} \
    Name(std::string target, const char* value) : BaseTriggerType(std::move(target), {std::string(value)}) {}

// Target: what has the level; value 0 the level, value 1 (conditions only) the
// compare type "Equals", "NotEquals", "Low" or "High".
ZOV_TRIGGER_KIND(TriggerLevel, "100001")
  static constexpr const char* COMMANDER = "Commander";
  static constexpr const char* VIP = "VIP";
  bool Check() const override;
};
// Made from one text: target "none", the text as value 0.
ZOV_TRIGGER_KIND(TriggerSelect, "100002")
  explicit TriggerSelect(std::string what) : BaseTriggerType("none", {std::move(what)}) {}
};
ZOV_TRIGGER_KIND(TriggerEpisode, "100003")
  enum class EpisodeState : int32_t { Start, Ing, End };
  TriggerEpisode(std::string target, EpisodeState state);
};
ZOV_TRIGGER_KIND(TriggerLocated, "100004")
  static constexpr const char* LOGIN = "Login";
  static constexpr const char* PATCH = "Patch";
  static constexpr const char* LOBBY = "Lobby";
  static constexpr const char* FIELD = "Field";
  static constexpr const char* LOADING = "Loading";
  static constexpr const char* CINEMATIC = "Cinematic";
  explicit TriggerLocated(std::string place) : BaseTriggerType("none", {std::move(place)}) {}
};
ZOV_TRIGGER_KIND(TriggerTutorial, "100005")
};
ZOV_TRIGGER_KIND(TriggerUI, "100006")
  static constexpr const char* ALL = "All";
  static constexpr const char* PAGE = "Page";
  static constexpr const char* POPUP = "Popup";
  static constexpr const char* OPEN = "Open";
  static constexpr const char* CLOSE = "Close";
  enum class UIState : int32_t { Open, Close };
  TriggerUI(std::string target, UIState state);
};
ZOV_TRIGGER_KIND(TriggerUpgrade, "100007")
  TriggerUpgrade(std::string target, int level, bool state)
      : BaseTriggerType(std::move(target), {ToText(int64_t{level}), ToText(state)}) {}
};
ZOV_TRIGGER_KIND(TriggerFocus, "100008")
  enum class FocusState : int32_t { Start, End };
  TriggerFocus(std::string target, FocusState state);
};
ZOV_TRIGGER_KIND(TriggerWait, "100011")
  enum class WaitState : int32_t { Start, End };
  TriggerWait(std::string target, WaitState state);
};
ZOV_TRIGGER_KIND(TriggerActivated, "100012")
  static constexpr const char* VIP = "VIP";
  static constexpr const char* DRONE = "ConstructionUnit";
  static constexpr const char* GUILD = "ClanJoin";
  static constexpr const char* COMMANDER_SKILL_POINT_USE = "CommanderSkillPointUse";
  static constexpr const char* CAN_USE_ACCEL = "CanUseAccel:";
  static constexpr const char* CAN_USE_ACCEL_BUILDING_UPGRADE = "CanUseAccel:Upgrade";
  static constexpr const char* CAN_USE_ACCEL_BUILDING_DESTROY = "CanUseAccel:Destroy";
  static constexpr const char* CAN_USE_ACCEL_BUILDSHIP = "CanUseAccel:BuildShip";
  static constexpr const char* CAN_USE_ACCEL_REPAIR = "CanUseAccel:Repair";
  static constexpr const char* CAN_USE_ACCEL_RESEARCH = "CanUseAccel:Research";
  static constexpr const char* HERO_STAR_UP = "HeroStarUp";
  static constexpr const char* FULL_SCENE_EFFECT = "FullSceneEffect";
  static constexpr const char* HERO_EXP_UP = "HeroExpUp";
  static constexpr const char* CHAPTER = "Chapter";
  static constexpr const char* CAN_SETTING_SHIP = "CanSettingShip";
  static constexpr const char* GUIDE_MODULE_UPGRADE_PAGE = "GuideModuleUpgradePage";
  static constexpr const char* END_COMMAND_CENTER_LEVEL_UP_EFFECT = "EndCommandCenterLevelUpEffect";
};
ZOV_TRIGGER_KIND(TriggerMissionState, "100013")
  enum class MissionState : int32_t { None, Processing, ReadyToReward, Completed };
  TriggerMissionState(std::string target, MissionState state);
};
ZOV_TRIGGER_KIND(TriggerOwned, "100014")
};
ZOV_TRIGGER_KIND(TriggerTiming, "100015")
  enum class TimingType : int32_t { MailUnreadAdd };
  TriggerTiming(std::string target, TimingType type);
};
ZOV_TRIGGER_KIND(TriggerChapterState, "100016")
  enum class ChpaterState : int32_t { None, BeforeWatched, Processing, Clear, ReadyToReward, Completed };
  TriggerChapterState(std::string target, ChpaterState state);
};
ZOV_TRIGGER_KIND(TriggerModuleState, "100017")
  enum class ModuleState : int32_t { None, Wreck, Constructable, Constructed };
  TriggerModuleState(std::string target, ModuleState state);
};

#undef ZOV_TRIGGER_KIND

// Every kind class of the client, in declaration order.
const std::vector<const TriggerKind*>& AllKinds();

}  // namespace Zov::Data::Local::Trigger::TriggerType
