#pragma once
// Switchers between prepared looks of a part of a screen: XWidgetLabel (a
// label and an optional background, normal or disabled), XWidgetSprite (one
// sprite's colour) and XWidgetWidget (three whole state records: label,
// sprite, tween, transform and activation settings, applied in that order,
// each part skipped when its target is missing). Their states are template
// data (a record's fields as "state_info_N.<part>.<field>", e.g.
// "state_info_2.label.main_color"); the validation hooks re-apply the
// current state after an edit.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Tweener;
}  // namespace Widgets
class XWidgetLocalize;

class XWidgetLabel : public Engine::Component {
 public:
  enum class EState { Normal = 0, Disabled = 1 };
  struct LabelColor {
    Engine::Color main = Engine::Color::white();
    Engine::Color effect = Engine::Color::white();
    LabelColor() = default;
    LabelColor(Engine::Color m, Engine::Color e) : main(m), effect(e) {}
  };

  XWidgetLabel() = default;
  XWidgetLabel(const XWidgetLabel& other) = default;

  EState state = EState::Normal;
  LabelColor color_normal;
  LabelColor color_disabled{Engine::Color(0.5f, 0.5f, 0.5f, 1), Engine::Color::white()};
  bool is_change_text = false;
  std::string text_normal;
  std::string text_disabled;
  Engine::Ref<Widgets::Label> label;
  Engine::Ref<Widgets::Sprite> bg;
  Engine::Color bg_color_normal = Engine::Color::white();
  Engine::Color bg_color_disabled{0.5f, 0.5f, 0.5f, 1};

  std::string Text() const;
  void Text(const std::string& value);
  void SetState(EState _state);
  // Reset, then the stored state again.
  virtual void OnValidate();
  // Takes the first label and sprite of the object and its children when
  // unset, and their colours as the normal ones.
  virtual void Reset();

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class XWidgetSprite : public Engine::Component {
 public:
  enum class EState { Normal = 0, Disabled = 1 };

  XWidgetSprite() = default;
  XWidgetSprite(const XWidgetSprite& other) = default;

  EState state = EState::Normal;
  Engine::Color color_normal = Engine::Color::white();
  Engine::Color color_disabled{0.5f, 0.5f, 0.5f, 1};
  Engine::Ref<Widgets::Sprite> sprite;

  // Recolours the sprite; the `state` field keeps its value.
  void SetState(EState _state);
  // Takes the first sprite of the object and its children and its colour.
  virtual void OnValidate();

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class XWidgetWidget : public Engine::Component {
 public:
  enum class EState { State1 = 0, State2 = 1, State3 = 2 };

  struct LabelInfo {
    Engine::Ref<Widgets::Label> label;
    Engine::Color main_color = Engine::Color::white();
    Engine::Color effect_color = Engine::Color::white();
    bool is_change_text = false;
    Engine::Ref<XWidgetLocalize> localize;
    std::string text;
    void Active();
    void Copy(const LabelInfo& src);
  };
  struct SpriteInfo {
    Engine::Ref<Widgets::Sprite> sprite;
    std::string sprite_name;
    std::vector<Engine::Ref<Widgets::Sprite>> sprite_list;
    Engine::Color color = Engine::Color::white();
    void Active();
    void Copy(const SpriteInfo& src);
  };
  struct TweenerInfo {
    Engine::Ref<Widgets::Tweener> tweener;
    bool is_active = true;
    void Active();
    void Copy(const TweenerInfo& src);
  };
  struct TransformInfo {
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 pos{0, 0, 0};
    Engine::Vector3 scale{1, 1, 1};
    void Active();
    void Copy(const TransformInfo& src);
  };
  struct OtherInfo {
    Engine::Ref<Widgets::Button> button;
    bool button_enabled = true;
    Engine::Ref<Engine::SceneObject> active_object;
    bool active = true;
    Engine::Ref<Engine::SceneObject> active_object2;
    bool active2 = true;
    void Active();
    void Copy(const OtherInfo& src);
  };
  struct StateInfo {
    LabelInfo label;
    SpriteInfo sprite;
    TweenerInfo tween;
    TransformInfo transform;
    OtherInfo other;
    // The parts in order: label, sprite, tween, transform, other.
    void Active();
    void Copy(const StateInfo& src);
  };

  XWidgetWidget() = default;
  XWidgetWidget(const XWidgetWidget& other) = default;

  EState state = EState::State1;
  StateInfo state_info_1;
  StateInfo state_info_2;
  StateInfo state_info_3;

  // The state's record; none for another value.
  StateInfo* GetStateInfo(EState _state);
  void SetState(EState _state);
  // Records 2 and 3 become copies of record 1.
  void CopyState();
  virtual void OnValidate() { SetState(state); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};
