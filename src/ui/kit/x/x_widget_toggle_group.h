#pragma once
// A radio group over toolkit image buttons (or, without buttons, over
// sprites): one index is active, and active and other members differ by
// sprite name, sprite depth, scale and label colour, each switched on
// separately. A delegate may refuse a change. Members' clicks reach the group
// through their template: the wired click calls "OnToggleButton" on the
// group's object with the member's own object.
//
// XWidgetToggleObject flips its own object between shown and hidden; a
// template wires a click to its "OnToggle".
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class ImageButton;
class Sprite;
class Label;
}  // namespace Widgets

class XWidgetToggleGroup : public Engine::Component {
 public:
  // Asked with the new index: true accepts, false refuses.
  using ToggleChangedDelegate = std::function<bool(int)>;

  XWidgetToggleGroup() = default;
  XWidgetToggleGroup(const XWidgetToggleGroup& other) = default;

  ToggleChangedDelegate toggle_delegate;
  std::vector<Engine::Ref<Widgets::ImageButton>> button_list;
  std::vector<Engine::Ref<Widgets::Sprite>> sprite_list;
  std::vector<Engine::Ref<Widgets::Label>> label_list;
  int active_index = 0;
  bool ignore_same_button = false;
  bool is_change_sprite = true;
  bool pixel_snap = false;
  std::string sprite_on;
  std::string sprite_off;
  bool is_change_sprite_depth = false;
  int depth_sprite_on = 0;
  int depth_sprite_off = 0;
  bool is_change_label_color = false;
  bool is_change_label_effect_color = false;
  Engine::Color label_color_on = Engine::Color::white();
  Engine::Color label_color_off = Engine::Color::white();
  bool is_change_scale = false;
  Engine::Vector3 scale_on{1, 1, 1};
  Engine::Vector3 scale_off{1, 1, 1};

  // The click entry: the member whose object this is becomes active.
  void OnToggleButton(Engine::Ref<Engine::SceneObject> button_object);
  void ResetToggleButton(int index);
  void SetToggleButtonEnable(int index, bool bEnable);
  void InitializeButtonSprite();
  void RefreshButtonSprite();
  void RefreshButtonScale();
  void RefreshLabelColor();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;

 private:
  // Asks the delegate; accepted: redraws; refused: `old` comes back.
  void Apply(int old);
};

class XWidgetToggleObject : public Engine::Component {
 public:
  XWidgetToggleObject() = default;
  XWidgetToggleObject(const XWidgetToggleObject& other) = default;

  void OnToggle();
};
