/*
 * Builds a row of tabs and keeps tab_list, cur_index and the drawn look in agreement. Init(int)
 * adopts active tabs already under the buttons holder and adds one per missing name, while MakeTab
 * destroys the holder's children and builds the row anew; both do nothing without sample. A
 * selection goes through Set, which stores the index, redraws and raises OnChange, and a click
 * gets there from OnClick by way of a wired call to OnClickTab. An index is a tab's place in
 * tab_list.
 */
#include "ui/kit/x/xui_tab_group.h"

#include <cmath>

#include "core/x/x_util_scene.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/kit/x/xui_event_fields.h"

namespace {

const bool kFields = [] {
  auto tab = Engine::TemplateTypes::Register<XUITabButton>()
                 .Inherits<XUIComponent>()
                 .Field("sprite", &XUITabButton::sprite)
                 .Field("label", &XUITabButton::label)
                 .Field("img_on", &XUITabButton::img_on)
                 .Field("button_name", &XUITabButton::button_name);
  XUIEventFields::Bind(tab, "onClick", [](XUITabButton& t) -> XUIEventCalls& { return t.onClick.calls; });
  auto group = Engine::TemplateTypes::Register<XUITabGroup>()
                   .Inherits<XUIComponent>()
                   .Field("target_widget", &XUITabGroup::target_widget)
                   .Field("tab_names", &XUITabGroup::tab_names)
                   .Field("tab_on_name", &XUITabGroup::tab_on_name)
                   .Field("tab_off_name", &XUITabGroup::tab_off_name)
                   .Field("label_on_color", &XUITabGroup::label_on_color)
                   .Field("label_off_color", &XUITabGroup::label_off_color)
                   .Field("width", &XUITabGroup::width)
                   .Field("pivot", &XUITabGroup::pivot)
                   .Field("tab_size_fix", &XUITabGroup::tab_size_fix)
                   .Field("sample", &XUITabGroup::sample)
                   .Field("buttons", &XUITabGroup::buttons);
  XUIEventFields::Bind(group, "OnChange", [](XUITabGroup& g) -> XUIEventCalls& { return g.OnChange.calls; });
  Engine::Messages::Register<XUITabButton>("OnClick", &XUITabButton::OnClick);
  Engine::Messages::Register<XUITabGroup, Engine::Ref<XUITabButton>>("OnClickTab", &XUITabGroup::OnClickTab);
  return true;
}();

}  // namespace

// ---- XUITabButton ----

void XUITabButton::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(sprite);
  v(label);
  v(img_on);
  v(onClick.calls.targets);
}

void XUITabButton::Init(const std::string& sprite_name, const std::string& label_text) {
  if (sprite) sprite->spriteName = sprite_name;
  if (label) {
    button_name = label_text;
    label->text(label_text);
  }
}

void XUITabButton::OnClick() {
  // The cast uses the base event's Invoke for the code listeners; Send then delivers the wired
  // calls with the tab as their argument. Listeners therefore run before a wired group changes its
  // selection.
  static_cast<const Engine::EngineEvent<>&>(onClick).Invoke();
  onClick.calls.Send(Engine::Ref<XUITabButton>(this));
}

void XUITabButton::ResetPosition(Engine::Vector3 position, int _width) {
  transform()->localPosition(position);
  if (sprite) sprite->width(_width);
  if (label) label->width(_width - 10);
  // The click area follows the new width, while its height and depth stay. At a width of 100 the
  // label gets 90.
  if (Engine::Ref<Widgets::BoxCollider> box = GetComponent<Widgets::BoxCollider>()) {
    box->size = {static_cast<float>(_width), box->size.y, box->size.z};
  }
}

void XUITabButton::SetState(const std::string& sprite_name, Engine::Color label_col, bool isOn) {
  if (sprite) sprite->spriteName = sprite_name;
  if (label) label->color = label_col;
  if (img_on) img_on->sceneObject()->SetActive(isOn);
}

// ---- XUITabGroup ----

void XUITabGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(target_widget);
  v(sample);
  v(buttons);
  v(tab_list);
  v(OnChange.calls.targets);
}

Engine::Ref<XUITabButton> XUITabGroup::NewButton() {
  if (!sample) return {};
  Engine::Ref<Engine::SceneObject> copy = XUtil::Instantiate(sample->sceneObject(), buttons);
  if (!copy) return {};
  // The template is kept inactive, so its copy has to be switched on to be seen.
  copy->SetActive(true);
  return copy->GetComponent<XUITabButton>();
}

Engine::Ref<XUITabButton> XUITabGroup::Append(const std::string& name) {
  Engine::Ref<XUITabButton> tab = NewButton();
  if (tab) {
    tab->Init(tab_off_name, name);
    tab_list.push_back(tab);
  }
  ResetPositions();
  // Draws the new tab active if its place equals cur_index: the first tab of a new group gets
  // place 0 and looks selected, with no OnChange.
  Refresh();
  return tab;
}

Engine::Ref<XUITabButton> XUITabGroup::AddTab(const std::string& _new_string) {
  for (const auto& t : tab_list) {
    if (t && t->button_name == _new_string) return {};
  }
  return Append(_new_string);
}

Engine::Ref<XUITabButton> XUITabGroup::AddTabLabel(const std::string& _new_string) { return Append(_new_string); }

bool XUITabGroup::MakeButtonsHolder() {
  if (buttons) return false;
  buttons = XUtil::NewSceneObject("buttons")->transform();
  buttons->SetParent(transform(), false);
  buttons->localPosition({0, 0, 0});
  buttons->localScale({1, 1, 1});
  return true;
}

void XUITabGroup::HideSampleAndAdopt() {
  // Switched off before adopting: UpdateTabList passes over inactive children, so a template lying
  // under the holder does not become a tab. The callers have checked sample.
  sample->sceneObject()->SetActive(false);
  if (!MakeButtonsHolder()) UpdateTabList();
}

void XUITabGroup::MakeTab() {
  if (!sample) return;
  sample->sceneObject()->SetActive(false);
  MakeButtonsHolder();
  // Emptied before the new tabs are made, or the old ones would stay in the list and their names
  // would make AddTab refuse the new ones.
  tab_list.clear();
  for (int i = buttons->childCount() - 1; i >= 0; --i) {
    if (Engine::Ref<Engine::Transform> child = buttons->GetChild(i)) Engine::Destroy(child->sceneObject());
  }
  cur_index = 0;
  for (const std::string& name : tab_names) AddTab(name);
  ResetPositions();
  Refresh();
}

void XUITabGroup::Init() {
  if (!sample) return;
  HideSampleAndAdopt();
  ResetPositions();
}

void XUITabGroup::Init(int index) {
  if (!sample) return;
  if (target_widget) width = static_cast<float>(target_widget->width());
  HideSampleAndAdopt();
  // AddTab refuses names that adopted tabs already have, so a second Init adds nothing twice. The
  // loop walks a copy, which holds even if tab_names changes meanwhile.
  for (const std::string& name : std::vector<std::string>(tab_names)) AddTab(name);
  Set(index);
  ResetPositions();
}

void XUITabGroup::InitWithTabNames(const std::vector<int>& name_keys) {
  // An empty list keeps the present names; otherwise each key becomes its decimal digits, 12
  // giving "12".
  if (!name_keys.empty()) {
    tab_names.clear();
    for (int key : name_keys) tab_names.push_back(std::to_string(key));
  }
  Init(0);
}

void XUITabGroup::UpdateTabList() {
  if (!buttons) return;
  for (int i = 0; i < buttons->childCount(); ++i) {
    Engine::Ref<Engine::Transform> child = buttons->GetChild(i);
    if (!child || !child->sceneObject()->activeSelf()) continue;
    Engine::Ref<XUITabButton> tab = child->GetComponent<XUITabButton>();
    if (!tab) continue;
    bool known = false;
    for (const auto& t : tab_list) known = known || t == tab;
    if (!known) tab_list.push_back(tab);
  }
}

void XUITabGroup::Set(int index) {
  // The cast keeps the comparison signed: as size_t, -1 would be huge and be refused instead of
  // clearing the selection.
  if (index < static_cast<int>(tab_list.size())) cur_index = index;
  Refresh();
  OnChange.Invoke();
}

void XUITabGroup::OnClickTab(Engine::Ref<XUITabButton> btn) {
  for (size_t i = 0; i < tab_list.size(); ++i) {
    if (tab_list[i] && tab_list[i] == btn) {
      Set(static_cast<int>(i));
      return;
    }
  }
  // A tab that is not in the list, or none at all, leaves the selection as it is but still raises
  // OnChange.
  Set(cur_index);
}

void XUITabGroup::ResetPositions() {
  float step = sample && sample->sprite ? static_cast<float>(sample->sprite->width()) : 0.0f;
  if (target_widget) width = static_cast<float>(target_widget->width());
  // Also guards the division by the tab count below; width has been updated by then, even for an
  // empty row.
  if (tab_list.empty()) return;
  float start = 0;
  // Four tabs sharing a width of 402 take steps of 101 and stand at -151.5, -50.5, 50.5 and 151.5,
  // centred on the holder. With a fixed size they start at 0 and run to the right.
  if (!tab_size_fix) {
    const auto n = static_cast<float>(tab_list.size());
    step = std::ceil(width / n);
    start = (n - 1) * step * -0.5f;
  }
  const int tabWidth = static_cast<int>(step) - static_cast<int>(pivot);
  for (size_t i = 0; i < tab_list.size(); ++i) {
    if (tab_list[i]) tab_list[i]->ResetPosition({start + step * static_cast<float>(i), 0, 0}, tabWidth);
  }
}

// Both branches pass false, so img_on is hidden and the sprite name and label colour alone mark
// the active tab.
void XUITabGroup::Refresh() {
  for (size_t i = 0; i < tab_list.size(); ++i) {
    if (!tab_list[i]) continue;
    if (static_cast<int>(i) == cur_index) {
      tab_list[i]->SetState(tab_on_name, label_on_color, false);
    } else {
      tab_list[i]->SetState(tab_off_name, label_off_color, false);
    }
  }
}
