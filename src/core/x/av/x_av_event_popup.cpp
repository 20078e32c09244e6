/*
 * Shows the parameters of one event function as editable rows and writes the result to the current
 * clip record. Show_Add and Show_Edit set the mode, the event and the parsed arguments, then set
 * the function list's value; that change runs FunctionSelect, which sizes and fills the rows. OK
 * turns the rows back into one argument and adds or edits the event with it. Init fills the
 * function list and prepares the row pool once, on the first showing.
 */
#include "core/x/av/x_av_event_popup.h"

#include <stdexcept>

#include "core/util/debug/debug.h"
#include "core/x/av/x_av_manager.h"
#include "platform/engine/number_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/popup_list.h"

namespace {


// The constant exists for its initialiser, which registers both types during static
// initialisation.
const bool kAvEventPopupTypes = [] {
  Engine::TemplateTypes::Register<XAVUIEventPopup_Param>("XAVUIEventPopup_Param")
      .Field("label_key", &XAVUIEventPopup_Param::label_key)
      .Field("toggle", &XAVUIEventPopup_Param::toggle)
      .Field("input", &XAVUIEventPopup_Param::input)
      .Field("popup_list", &XAVUIEventPopup_Param::popup_list)
      .Field("label_value", &XAVUIEventPopup_Param::label_value);
  Engine::TemplateTypes::Register<XAVUIEventPopup>("XAVUIEventPopup")
      .Field("popup_function", &XAVUIEventPopup::popup_function)
      .Field("label_function", &XAVUIEventPopup::label_function)
      .Field("label_time", &XAVUIEventPopup::label_time)
      .Field("group_param", &XAVUIEventPopup::group_param)
      .Field("sample", &XAVUIEventPopup::sample)
      .Field("grid", &XAVUIEventPopup::grid)
      .Field("button_ok", &XAVUIEventPopup::button_ok)
      .Field("button_cancel", &XAVUIEventPopup::button_cancel);
  return true;
}();

// Null without a manager, a controller or a current record. It is looked up when OK is pressed, so
// the event goes to the record that is current then, not the one current when the window opened.
std::shared_ptr<XAVAnimInfo> AvCurrentRecord() {
  auto m = XAVManager::Instance();
  auto c = m ? m->controller() : Engine::Ref<XAVAnimationController>();
  return c ? c->cur_ani_info() : nullptr;
}

}  // namespace

// ---- one row ------------------------------------------------------------

void XAVUIEventPopup_Param::Start() {
  if (!popup_list) return;
  const Engine::Ref<XAVUIEventPopup_Param> self(this);
  popup_list->onChange.Add([self] {
    if (self) self->OnSelectPopupList();
  });
}

void XAVUIEventPopup_Param::OnSelectPopupList() {
  if (!Widgets::PopupList::current()) return;
  // popup_value is the row's own copy of the choice, and Row() reads this copy rather than the
  // list.
  popup_value = Widgets::PopupList::current()->value();
  if (label_value) label_value->text(popup_value);
}

// Activates the one widget that fits the control and hides the other two, so a pooled row can
// change its kind. control_ is kept for Row(), which reports it with the value. An unnamed row
// shows its type word instead of a key: SetInt with an empty key is labelled "int".
void XAVUIEventPopup_Param::Show(XAVParamRow::Control control, const std::string& key, const char* type_word) {
  using C = XAVParamRow::Control;
  control_ = control;
  if (toggle) toggle->sceneObject()->SetActive(control == C::Toggle);
  if (input) input->sceneObject()->SetActive(control == C::InputInt || control == C::InputFloat || control == C::InputText);
  if (popup_list) popup_list->sceneObject()->SetActive(control == C::List);
  param_key = key;
  if (label_key) label_key->text(key.empty() ? type_word : key);
}

void XAVUIEventPopup_Param::SetBool(const std::string& key, bool value) {
  Show(XAVParamRow::Control::Toggle, key, "bool");
  if (toggle) toggle->value(value);
}

void XAVUIEventPopup_Param::SetInt(const std::string& key, int32_t value) {
  Show(XAVParamRow::Control::InputInt, key, "int");
  if (input) input->value(std::to_string(value));
}

void XAVUIEventPopup_Param::SetFloat(const std::string& key, float value) {
  Show(XAVParamRow::Control::InputFloat, key, "float");
  // The field holds text only; for a lone unnamed row GetValue parses it back to a float.
  if (input) input->value(Engine::NumberFormat::Format(value, "G"));
}

void XAVUIEventPopup_Param::SetString(const std::string& key, const std::string& value) {
  Show(XAVParamRow::Control::InputText, key, "string");
  if (input) input->value(value);
}

void XAVUIEventPopup_Param::SetCustom(const std::string& key, const std::string& value,
                                      const std::vector<std::string>& names) {
  Show(XAVParamRow::Control::List, key, "custom");
  if (!popup_list) return;
  popup_list->items = names;
  popup_value.clear();
  popup_list->value("");  // so that choosing the same name again is a change
  popup_list->value(value);
  // Read back from the list, so the row and its label show what the list really holds.
  popup_value = popup_list->value();
  if (label_value) label_value->text(popup_value);
}

XAVParamRow XAVUIEventPopup_Param::Row() const {
  XAVParamRow row;
  row.param_key = param_key;
  row.control = control_;
  // The toggle is read for every kind of row; the control tells the reader whether it counts.
  row.toggle = toggle && toggle->value();
  if (control_ == XAVParamRow::Control::List) {
    row.text = popup_value;
  } else if (input) {
    row.text = input->value();
  }
  return row;
}

void XAVUIEventPopup_Param::VisitReferences(Engine::ReferenceVisitor& v) {
  v(label_key);
  v(toggle);
  v(input);
  v(popup_list);
  v(label_value);
}

// ---- the editor ---------------------------------------------------------

void XAVUIEventPopup::Start() {
  const Engine::Ref<XAVUIEventPopup> self(this);
  if (button_ok) button_ok->onClick.Add([self] {
    if (self) self->OnButtonOK();
  });
  if (button_cancel) button_cancel->onClick.Add([self] {
    if (self) self->OnButtonCancel();
  });
}

void XAVUIEventPopup::Init() {
  // Set once so that a later Show does not subscribe to onChange again, which would run
  // FunctionSelect twice for one change. It also means that the function names are the ones the
  // project had at the first showing.
  is_init = true;
  auto m = XAVManager::Instance();
  if (popup_function) {
    const Engine::Ref<XAVUIEventPopup> self(this);
    popup_function->Clear();
    if (m && m->project) {
      for (const auto& info : m->project->event_info_list) popup_function->AddItem(info->function_name);
    }
    popup_function->onChange.Add([self] {
      if (self) self->FunctionSelect();
    });
  }
  def_function_name.clear();
  if (m && m->project && !m->project->event_info_list.empty()) {
    def_function_name = m->project->event_info_list.front()->function_name;
  }
  item_list.Initialize(group_param ? group_param->transform() : Engine::Ref<Engine::Transform>(), sample);
  // The sample is only the pattern for the rows, so it stays hidden itself.
  if (sample) sample->sceneObject()->SetActive(false);
}

void XAVUIEventPopup::Show_Add(float at) {
  if (!is_init) Init();
  // Mode, event, time and parser must all be set before the function list's value, because the
  // change runs FunctionSelect, which reads the mode, the event and the parser.
  cur_mode = EMode::Add;
  anim_event = nullptr;
  time = at;
  sceneObject()->SetActive(true);
  if (label_time) label_time->text(XAVHelper::ToTimeString(at));
  // With no parsed pairs left from an earlier edit, the named rows fall back to their defaults.
  arg_parser.Clear();
  if (popup_function) {
    // Emptying the value first makes the next assignment a change even if the same function was
    // shown last; otherwise the rows could keep their old contents.
    popup_function->value("");
    popup_function->value(def_function_name);
  }
}

void XAVUIEventPopup::Show_Edit(const XAVEventRef& event) {
  // A null event leaves the window as it was, open or closed.
  if (!event) return;
  if (!is_init) Init();
  cur_mode = EMode::Edit;
  anim_event = event;
  sceneObject()->SetActive(true);
  if (label_time) label_time->text(XAVHelper::ToTimeString(event->time));
  // Named parameters travel as key=value text in stringParameter. A parse error is logged and not
  // passed on, so the window still opens and the event can be edited.
  try {
    arg_parser.DoParse(event->stringParameter);
  } catch (const std::invalid_argument& error) {
    // A text with a key given twice: the pairs before it are shown.
    Debug::LogError(std::string("event ") + event->functionName + ": " + error.what());
  }
  if (popup_function) {
    popup_function->value("");
    popup_function->value(event->functionName);
  }
}

void XAVUIEventPopup::ResizeRows(size_t count) {
  item_list.Resize(static_cast<int>(count), true);
  if (grid) grid->Reposition();
}

std::vector<Engine::Ref<XAVUIEventPopup_Param>> XAVUIEventPopup::rows() const { return item_list.InUse(); }

void XAVUIEventPopup::FunctionSelect() {
  function_name = popup_function ? popup_function->value() : std::string();
  if (label_function) label_function->text(function_name);
  auto m = XAVManager::Instance();
  auto info = m && m->project ? m->project->GetEventInfo(function_name) : nullptr;
  // A function not in the project gets no rows. OK then passes the empty argument, which in edit
  // mode clears the event's three parameters.
  if (!info) {
    ResizeRows(0);
    return;
  }
  ResizeRows(info->param_list.size());
  const bool edit = cur_mode == EMode::Edit && anim_event;
  const auto used = rows();
  // Both limits are tested because the pool may have fewer rows in use than there are parameters.
  for (size_t i = 0; i < used.size() && i < info->param_list.size(); ++i) {
    const auto& p = *info->param_list[i];
    XAVUIEventPopup_Param* row = used[i].Get();
    if (row == nullptr) continue;
    // An unnamed parameter lives in the event's own typed field, a named one in the parsed text.
    // With intParameter 7 an unnamed int shows 7; with stringParameter "count=3;" the row "count"
    // shows 3.
    if (p.unnamed()) {
      if (p.is_integer()) {
        row->SetInt("", edit ? anim_event->intParameter : 0);
      } else if (p.is_float()) {
        row->SetFloat("", edit ? anim_event->floatParameter : 0.0f);
      } else if (p.is_string()) {
        row->SetString("", edit ? anim_event->stringParameter : std::string());
      }
      continue;
    }
    const std::string& key = *p.key;
    if (p.is_bool()) {
      // The type is checked before std::get, which throws when the variant holds another
      // alternative. A default of a different type counts as false here, and as 0 or empty text in
      // the branches below.
      row->SetBool(key, arg_parser.GetBool(key, std::holds_alternative<bool>(p.def_value) && std::get<bool>(p.def_value)));
    } else if (p.is_integer()) {
      row->SetInt(key, arg_parser.GetInt(key, std::holds_alternative<int32_t>(p.def_value) ? std::get<int32_t>(p.def_value) : 0));
    } else if (p.is_float()) {
      row->SetFloat(key, arg_parser.GetFloat(key, std::holds_alternative<float>(p.def_value) ? std::get<float>(p.def_value) : 0.0f));
    } else if (p.is_string()) {
      row->SetString(key, arg_parser.GetString(key, std::holds_alternative<std::string>(p.def_value) ? std::get<std::string>(p.def_value) : ""));
    } else if (p.is_enum()) {
      const std::string def = std::holds_alternative<std::string>(p.def_value) ? std::get<std::string>(p.def_value) : "";
      row->SetCustom(key, arg_parser.GetString(key, def), p.GetNames());
    } else if (p.is_custom()) {
      // A custom choice carries no default, so a missing key selects the empty name.
      row->SetCustom(key, arg_parser.GetString(key, ""), p.GetNames());
    }
  }
}

// Collects the rows in parameter order. Two text rows, "name" with box and "side" with left, give
// "name=box;side=left;", the form that Show_Edit parses when the event is opened again.
std::optional<XAVArg> XAVUIEventPopup::GetAnimEventArg() const {
  std::vector<XAVParamRow> filled;
  for (const auto& r : rows()) filled.push_back(r->Row());
  return XAVBuildEventArg(filled);
}

void XAVUIEventPopup::OnButtonOK() {
  const auto arg = GetAnimEventArg();
  if (!arg) {
    Debug::LogError("event " + function_name + ": the value is not a number");
    return;  // left open so the value can be corrected
  }
  if (cur_mode == EMode::Edit) {
    OnButtonOK_Edit(*arg);
  } else {
    OnButtonOK_Add(*arg);
  }
}

void XAVUIEventPopup::OnButtonOK_Add(const XAVArg& arg) {
  // The time is the one given to Show_Add. Without a current record nothing is stored, yet the
  // window still closes.
  if (auto record = AvCurrentRecord()) record->AddAnimEvent(function_name, arg, time);
  sceneObject()->SetActive(false);
}

void XAVUIEventPopup::OnButtonOK_Edit(const XAVArg& arg) {
  // The record finds the event by pointer, so anim_event must be the very object in its list, not
  // an equal copy. The event's time is left alone.
  if (auto record = AvCurrentRecord()) record->EditAnimEvent(anim_event, function_name, arg);
  sceneObject()->SetActive(false);
}

// Hiding is enough to cancel, because the rows hold their own values and the event is not touched
// before OK.
void XAVUIEventPopup::OnButtonCancel() { sceneObject()->SetActive(false); }

void XAVUIEventPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  v(popup_function);
  v(label_function);
  v(label_time);
  v(group_param);
  v(sample);
  v(button_ok);
  v(button_cancel);
  v(grid);
}
