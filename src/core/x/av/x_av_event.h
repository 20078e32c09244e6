#pragma once
// The animation viewer's event data: the catalogue of event functions a
// project offers, one argument built from an editor's parameter rows, and a
// clip record that adds, moves, edits and deletes the events of one clip.
//
// Events are engine animation-event records held by pointer: the editor and
// the markers name the event they act on by identity, never by value, so two
// events with the same function and time stay distinct.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/animator.h"

// The argument an event editor hands to a clip record: nothing, one typed
// value, or a text of key=value items.
using XAVArg = std::variant<std::monostate, bool, int32_t, float, std::string>;
using XAVEventRef = std::shared_ptr<Engine::AnimationEvent>;
using XAVEventArray = std::vector<XAVEventRef>;

// One clip of a target: its name, its length in seconds, its frame rate and
// the events stored with it (read back by XAVHelper::GetAnimationEvents).
struct XAVClip {
  std::string name;
  float length = 1.0f;
  float frame_rate = 30.0f;
  XAVEventArray stored_events;
};

class XAVAnimationEventInfo {
 public:
  enum class ParamType { None, Bool, Int, Float, String, Enum };

  // One parameter of an event function.
  class Param {
   public:
    // Nothing: key empty, no type.
    Param();
    // A type only: an unnamed parameter without a default.
    explicit Param(ParamType type);
    // A key and a default; the type is the default's.
    Param(std::string key, XAVArg def_value);
    // An enumeration: a key, the value names and the default's name.
    Param(std::string key, std::vector<std::string> enum_names, std::string def_name);
    virtual ~Param();

    std::optional<std::string> key;  // none or empty: unnamed
    ParamType type = ParamType::None;
    XAVArg def_value;
    std::vector<std::string> enum_names;

    bool unnamed() const { return !key || key->empty(); }
    virtual bool is_bool() const { return type == ParamType::Bool; }
    virtual bool is_integer() const { return type == ParamType::Int; }
    virtual bool is_float() const { return type == ParamType::Float; }
    virtual bool is_string() const { return type == ParamType::String; }
    virtual bool is_enum() const { return type == ParamType::Enum; }
    virtual bool is_custom() const { return false; }
    // The names a choice or an enumeration offers.
    virtual std::vector<std::string> GetNames() const { return enum_names; }
  };

  // A choice among names; no type.
  class ParamCustom : public Param {
   public:
    explicit ParamCustom(std::string key);
    bool is_custom() const override { return true; }
    std::vector<std::string> GetNames() const override = 0;
  };

  XAVAnimationEventInfo() = default;
  explicit XAVAnimationEventInfo(std::string function_name);
  XAVAnimationEventInfo(std::string function_name, std::vector<std::shared_ptr<Param>> params);

  void Init(const std::string& name);
  XAVAnimationEventInfo& AddParam(std::shared_ptr<Param> param);

  std::string function_name;
  std::vector<std::shared_ptr<Param>> param_list;
};

// One clip of the target with its events.
class XAVAnimInfo {
 public:
  virtual ~XAVAnimInfo();

  int32_t total_frame = 1;
  std::shared_ptr<XAVClip> clip;
  XAVEventArray events;
  virtual std::string name() const;

  void LoadAnimEvent(bool notify);
  virtual void SaveAnimEvent();
  void UpdateAnimEvent();

  // Stores an editor's argument into an event: nothing clears the three
  // parameters, an int / float / text sets its own parameter only, a bool
  // changes nothing.
  static void UpdateEventParameter(Engine::AnimationEvent& event, const XAVArg& arg);

  // Appends after the existing events whatever the time.
  void AddAnimEvent(const std::string& function, const XAVArg& arg, float time);
  void EditAnimEvent(const XAVEventRef& event, const std::string& function, const XAVArg& arg);
  void SetAnimEventTime(const XAVEventRef& event, float time);
  // Removes every copy of the event; an event that is not there changes
  // nothing (and raises no notification).
  void DeleteAnimEvent(const XAVEventRef& event);
};

// What one parameter row of the event editor holds: the control it shows and
// the value in it. The editor's widgets keep one of these up to date.
struct XAVParamRow {
  enum class Control { None, Toggle, InputInt, InputFloat, InputText, List };
  std::string param_key;  // empty: an unnamed parameter
  Control control = Control::None;
  bool toggle = false;
  std::string text;  // the input's text, or the list's chosen name

  // The typed value: a bool, the text as an int or a float, the text, or
  // nothing without a control. None when an int or float row holds text
  // that is no number.
  std::optional<XAVArg> GetValue() const;
  // The row's item: "value" or "key=value"; none for an empty value.
  std::optional<std::string> ToParam() const;
};

// The argument of the rows in use: nothing without rows, the typed value of
// one unnamed row, else every item followed by ";". None when the one
// unnamed number row holds no number: the editor keeps the event as it was
// rather than clearing it.
std::optional<XAVArg> XAVBuildEventArg(const std::vector<XAVParamRow>& rows);
