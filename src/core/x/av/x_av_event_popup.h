#pragma once
// The animation viewer's event editor: a function chosen from the project's
// catalogue, one row per parameter of that function (a toggle, a text input
// or a list of names), and OK / Cancel. OK stores the rows' argument into a
// new event at the editor's time (Add) or into the event being edited (Edit).
#include <string>
#include <vector>

#include "core/pool/qn_object_pool.h"
#include "core/x/av/x_av_event.h"
#include "core/x/x_arg_parser.h"
#include "platform/engine/component.h"

namespace Widgets {
class Button;
class Grid;
class InputField;
class Label;
class PopupList;
class Toggle;
}  // namespace Widgets

class XAVUIEventPopup_Param : public Engine::Component {
 public:
  Engine::Ref<Widgets::Label> label_key;
  Engine::Ref<Widgets::Toggle> toggle;
  Engine::Ref<Widgets::InputField> input;
  Engine::Ref<Widgets::PopupList> popup_list;
  // Shows the list's chosen name.
  Engine::Ref<Widgets::Label> label_value;
  std::string param_key;
  std::string popup_value;

  void SetBool(const std::string& key, bool value);
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void SetCustom(const std::string& key, const std::string& value, const std::vector<std::string>& names);
  void SetEnum(const std::string& key, const std::string& value, const std::vector<std::string>& names) {
    SetCustom(key, value, names);
  }
  // The list's change: the row keeps and shows the chosen name.
  void OnSelectPopupList();
  // What the row holds now, as the encoding reads it.
  XAVParamRow Row() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;

 private:
  void Show(XAVParamRow::Control control, const std::string& key, const char* type_word);
  XAVParamRow::Control control_ = XAVParamRow::Control::None;
};

class XAVUIEventPopup : public Engine::Component {
 public:
  enum class EMode : int32_t { Edit = 0, Add = 1 };

  XAVUIEventPopup() = default;
  // A copy takes the references; its rows are its own, made at its first
  // opening.
  XAVUIEventPopup(const XAVUIEventPopup& other)
      : Engine::Component(other),
        popup_function(other.popup_function),
        label_function(other.label_function),
        label_time(other.label_time),
        group_param(other.group_param),
        sample(other.sample),
        grid(other.grid),
        button_ok(other.button_ok),
        button_cancel(other.button_cancel) {}

  Engine::Ref<Widgets::PopupList> popup_function;
  // Shows the chosen function.
  Engine::Ref<Widgets::Label> label_function;
  Engine::Ref<Widgets::Label> label_time;
  Engine::Ref<Engine::SceneObject> group_param;
  Engine::Ref<XAVUIEventPopup_Param> sample;
  // Lays the rows out under `group_param`; the rows are clones of `sample`,
  // slots 0 .. Count()-1 in use.
  Engine::Ref<Widgets::Grid> grid;
  QNObjectPool<XAVUIEventPopup_Param> item_list;
  Engine::Ref<Widgets::Button> button_ok;
  Engine::Ref<Widgets::Button> button_cancel;

  EMode cur_mode = EMode::Add;
  XAVEventRef anim_event;
  float time = 0.0f;
  XArgParser arg_parser;
  std::string function_name;
  std::string def_function_name;
  bool is_init = false;

  void Init();
  void Show_Add(float at);
  void Show_Edit(const XAVEventRef& event);
  void FunctionSelect();
  // Stores the rows' argument (Add: a new event at the editor's time; Edit:
  // into the event being edited) and hides the editor.
  void OnButtonOK();
  void OnButtonOK_Add(const XAVArg& arg);
  void OnButtonOK_Edit(const XAVArg& arg);
  void OnButtonCancel();
  // None when a number row holds no number: OK then keeps the editor open.
  std::optional<XAVArg> GetAnimEventArg() const;
  // The rows in use, in order.
  std::vector<Engine::Ref<XAVUIEventPopup_Param>> rows() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;

 private:
  void ResizeRows(size_t count);
};
