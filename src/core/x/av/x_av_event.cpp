/*
 * Keeps the events of one clip and reduces editor rows to the single argument an event stores. A
 * change to a record edits its list in memory, then UpdateAnimEvent writes the list to the clip,
 * reads it back and notifies the manager. Without a clip these operations do nothing.
 * XAVBuildEventArg produces the argument, and UpdateEventParameter puts it into the event's typed
 * fields.
 */
#include "core/x/av/x_av_event.h"

#include <algorithm>

#include "core/x/av/x_av_manager.h"
#include "platform/engine/number_format.h"

using Param = XAVAnimationEventInfo::Param;

namespace {

// The case numbers are the positions of the alternatives in XAVArg, so an int32_t default has
// index 2 and gives Int. Reordering the variant means changing this switch and the one in
// UpdateEventParameter.
XAVAnimationEventInfo::ParamType AvTypeOf(const XAVArg& value) {
  using T = XAVAnimationEventInfo::ParamType;
  switch (value.index()) {
    case 1: return T::Bool;
    case 2: return T::Int;
    case 3: return T::Float;
    case 4: return T::String;
    default: return T::None;
  }
}

}  // namespace

// The key is present but empty here and absent in the next constructor; unnamed() treats both
// alike.
Param::Param() : key(std::string()) {}
Param::Param(ParamType t) : type(t) {}
Param::Param(std::string k, XAVArg def) : key(std::move(k)), type(AvTypeOf(def)), def_value(std::move(def)) {}
// The type is set by hand because the default is a name held as text, which AvTypeOf would report
// as String.
Param::Param(std::string k, std::vector<std::string> names, std::string def_name)
    : key(std::move(k)), type(ParamType::Enum), def_value(std::move(def_name)), enum_names(std::move(names)) {}
Param::~Param() = default;

XAVAnimationEventInfo::ParamCustom::ParamCustom(std::string k) { key = std::move(k); }

XAVAnimationEventInfo::XAVAnimationEventInfo(std::string name) : function_name(std::move(name)) {}
XAVAnimationEventInfo::XAVAnimationEventInfo(std::string name, std::vector<std::shared_ptr<Param>> params)
    : function_name(std::move(name)), param_list(std::move(params)) {}

void XAVAnimationEventInfo::Init(const std::string& name) {
  function_name = name;
  param_list.clear();
}

XAVAnimationEventInfo& XAVAnimationEventInfo::AddParam(std::shared_ptr<Param> param) {
  param_list.push_back(std::move(param));
  return *this;
}

XAVAnimInfo::~XAVAnimInfo() = default;

std::string XAVAnimInfo::name() const { return clip ? clip->name : std::string(); }

void XAVAnimInfo::LoadAnimEvent(bool notify) {
  if (!clip) return;
  // Replaces the list in memory, so edits not yet saved are lost.
  events = XAVHelper::GetAnimationEvents(clip);
  if (notify) {
    if (auto m = XAVManager::Instance()) m->OnAnimationEventChanaged();
  }
}

void XAVAnimInfo::SaveAnimEvent() {
  if (!clip) return;
  XAVHelper::SetAnimationEvents(clip, events);
}

void XAVAnimInfo::UpdateAnimEvent() {
  if (!clip) return;
  // Saving must come first, or the load would overwrite the new edit with the clip's old events.
  SaveAnimEvent();
  LoadAnimEvent(true);
}

void XAVAnimInfo::UpdateEventParameter(Engine::AnimationEvent& event, const XAVArg& arg) {
  // Fields of other types keep their values: an event with intParameter 5 that is given a text
  // still holds 5.
  switch (arg.index()) {
    case 0:
      event.stringParameter.clear();
      event.intParameter = 0;
      event.floatParameter = 0.0f;
      break;
    case 2: event.intParameter = std::get<int32_t>(arg); break;
    case 3: event.floatParameter = std::get<float>(arg); break;
    case 4: event.stringParameter = std::get<std::string>(arg); break;
    default: break;  // a bool has no parameter of its own
  }
}

void XAVAnimInfo::AddAnimEvent(const std::string& function, const XAVArg& arg, float time) {
  if (!clip) return;
  auto event = std::make_shared<Engine::AnimationEvent>();
  event->functionName = function;
  event->time = time;
  UpdateEventParameter(*event, arg);
  XAVEventArray grown = events;
  grown.push_back(std::move(event));
  events = std::move(grown);
  UpdateAnimEvent();
}

void XAVAnimInfo::EditAnimEvent(const XAVEventRef& event, const std::string& function, const XAVArg& arg) {
  if (!clip) return;
  for (auto& e : events) {
    // Pointers are compared, and the loop runs on because the list may hold the same event more
    // than once.
    if (e != event) continue;
    e->functionName = function;
    UpdateEventParameter(*e, arg);
  }
  // Runs even when no event matched, so the save and the notification still happen, unlike in
  // DeleteAnimEvent.
  UpdateAnimEvent();
}

void XAVAnimInfo::SetAnimEventTime(const XAVEventRef& event, float time) {
  if (!clip) return;
  for (auto& e : events) {
    if (e == event) e->time = time;
  }
  UpdateAnimEvent();
}

void XAVAnimInfo::DeleteAnimEvent(const XAVEventRef& event) {
  if (!clip) return;
  if (std::find(events.begin(), events.end(), event) == events.end()) return;
  XAVEventArray kept;
  kept.reserve(events.size());
  for (auto& e : events) {
    if (e != event) kept.push_back(e);
  }
  events = std::move(kept);
  UpdateAnimEvent();
}

std::optional<XAVArg> XAVParamRow::GetValue() const {
  switch (control) {
    case Control::Toggle: return XAVArg(toggle);
    case Control::InputInt:
      if (auto v = Engine::NumberFormat::TryParseInt32(text)) return XAVArg(*v);
      return std::nullopt;
    case Control::InputFloat:
      if (auto v = Engine::NumberFormat::TryParseSingle(text)) return XAVArg(*v);
      return std::nullopt;
    case Control::InputText:
    case Control::List: return XAVArg(text);
    case Control::None: break;
  }
  // This is a filled result holding "nothing", which clears an event's parameters; nullopt instead
  // means that the text could not be read.
  return XAVArg(std::monostate{});
}

std::optional<std::string> XAVParamRow::ToParam() const {
  std::string value;
  switch (control) {
    case Control::Toggle: value = toggle ? "True" : "False"; break;
    case Control::InputInt:
    case Control::InputFloat:
    case Control::InputText:
    case Control::List: value = text; break;
    case Control::None: return std::nullopt;
  }
  // A row with an empty value drops out whole, key included, so no "key=" item is written.
  if (value.empty()) return std::nullopt;
  if (param_key.empty()) return value;
  return param_key + "=" + value;
}

std::optional<XAVArg> XAVBuildEventArg(const std::vector<XAVParamRow>& rows) {
  if (rows.empty()) return XAVArg(std::monostate{});
  // Only a lone unnamed row keeps its type. A keyed row becomes text even when alone: an int row
  // "count" with 3 gives "count=3;", and a ticked toggle "flag" after it makes that
  // "count=3;flag=True;".
  if (rows.size() == 1 && rows[0].param_key.empty()) return rows[0].GetValue();
  std::string out;
  for (const auto& row : rows) {
    if (auto item = row.ToParam()) out += *item + ";";
  }
  return XAVArg(out);
}
