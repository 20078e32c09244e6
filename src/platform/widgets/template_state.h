#pragma once
// What a widget tree shows as made: taken once from a frame or a row when it
// is first handed out, woken but not yet filled, and put back before it is
// handed out again, so that no shown flag, sprite, texture, enabled flag,
// button state, toggle or input of an earlier use survives into the next.
// Texts and click handlers are not put back: screens set some of them once,
// lazily, on their first fill (a fixed title, a tab's tap), and putting them
// back would blank those for good; a screen sets its texts and handlers
// whole at each fill. Objects added to the tree after the capture (rows,
// icons) are left to whoever added them, and so is the active flag of an
// object that serves as the original of clones (a template row), which its
// pool keeps hidden.
//
// A whole record (Scope::Whole) also holds the texts, colours, colliders and
// click handlers: it is for a self-contained part that is set only through
// its own setters at each use (an icon of the shared icon pool), so nothing
// it was made with is set lazily by a screen. Such a part is often added to
// a row or a frame after their capture (a slot takes its icon on first use):
// putting back a tree also puts back every whole record found under it, so
// that a part its owner keeps across uses starts each use as made too.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/widgets/event_delegate.h"

namespace Engine {
class SceneObject;
class Texture;
class Transform;
}  // namespace Engine

namespace Widgets {

class Atlas;
class Button;
class InputField;
class Label;
class Sprite;
class TextureWidget;
class Toggle;
class Widget;

// A component with shown state or per-use data outside the widgets (an
// icon's actions, the key it stands for): told before the tree it belongs
// to is put back, so that what it clears is then painted as made.
class MadeStateListener {
 public:
  virtual ~MadeStateListener() = default;
  virtual void OnMadeStateRestored() = 0;
};

class TemplateState {
 public:
  enum class Scope { Shown, Whole };

  // A component class of a higher layer that keeps shown state of its own
  // (a kit's input or toggle): `capture` reads it and answers what puts it
  // back. Registered once per class, where the class is defined.
  using Restorer = std::function<void()>;
  using Capturer = std::function<Restorer(Engine::Component&)>;
  static bool AddKind(const std::type_info& type, Capturer capture);

  // Records the tree under `root` as it stands. The root's own active flag
  // is not recorded: the one who hands it out sets it.
  void Capture(const Engine::Ref<Engine::SceneObject>& root, Scope scope = Scope::Shown);
  // Puts back what was recorded, on the objects that still exist, then the
  // whole records of the tree's parts added since.
  void Restore() const;
  bool captured() const { return captured_; }
  Scope scope() const { return scope_; }

 private:
  struct ObjectState {
    Engine::Ref<Engine::SceneObject> object;
    bool active;
  };
  struct EnabledState {
    Engine::Ref<Engine::Component> component;
    bool enabled;
  };
  struct SpriteState {
    Engine::Ref<Sprite> sprite;
    std::shared_ptr<Atlas> atlas;
    std::string name;
    float fillAmount;
  };
  struct TextureState {
    Engine::Ref<TextureWidget> widget;
    std::shared_ptr<Engine::Texture> texture;
  };
  struct ButtonState {
    Engine::Ref<Button> button;
    bool enabled;
  };
  struct ToggleState {
    Engine::Ref<Toggle> toggle;
    bool value;
  };
  struct InputState {
    Engine::Ref<InputField> input;
    std::string value;
  };
  struct TextState {
    Engine::Ref<Label> label;
    std::string text;
  };
  struct ColourState {
    Engine::Ref<Widget> widget;
    Engine::Color colour;
  };
  struct ClickState {
    Engine::Ref<Button> button;
    EventDelegateList handlers;
  };
  void RestoreWholeRecordsBelow(const Engine::Ref<Engine::Transform>& t) const;

  bool captured_ = false;
  Scope scope_ = Scope::Shown;
  Engine::Ref<Engine::SceneObject> root_;
  std::vector<ObjectState> objects_;
  std::vector<EnabledState> enabled_;
  std::vector<SpriteState> sprites_;
  std::vector<TextureState> textures_;
  std::vector<ButtonState> buttons_;
  std::vector<ToggleState> toggles_;
  std::vector<InputState> inputs_;
  // Told first at each restore, in both scopes.
  std::vector<std::pair<Engine::Ref<Engine::Component>, MadeStateListener*>> listeners_;
  // Whole records only.
  std::vector<TextState> texts_;
  std::vector<ColourState> colours_;
  std::vector<ClickState> clicks_;
  // The registered kinds' own restorers, with the component each belongs to.
  std::vector<std::pair<Engine::Ref<Engine::Component>, Restorer>> kinds_;
};

// A tree's recorded state, kept on its root object (a frame or a row handed
// out by a pool). A clone of the root starts without one: it is a new tree.
class TemplateStateHolder : public Engine::Component {
 public:
  TemplateStateHolder() = default;
  TemplateStateHolder(const TemplateStateHolder&) : Engine::Component() {}

  TemplateState state;

  // Records the tree under `root` on it (an earlier record is replaced).
  // Taken once its components have woken: what they set up once (handlers,
  // fixed texts) is part of the record. A component's own first start comes
  // later; what it shows then is shown again on its waking (a localised
  // text, an input's label) or is left alone here (positions).
  static void Capture(const Engine::Ref<Engine::SceneObject>& root,
                      TemplateState::Scope scope = TemplateState::Scope::Shown);
  // Puts the root's record back; false when it has none (never captured).
  static bool Restore(const Engine::Ref<Engine::SceneObject>& root);
};

}  // namespace Widgets
