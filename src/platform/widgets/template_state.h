#pragma once
// What a widget tree shows and does as made: taken once from a frame or a
// row when it is first handed out, woken but not yet filled, and put back
// whole before it is handed out again, so that nothing of an earlier use
// shows or answers a tap in the next: shown flags, the order of siblings,
// enabled flags, texts, sprites and their fill, textures, colours and
// alpha, widget sizes, objects' places and scales, scroll places,
// colliders, button states and click handlers, toggles, inputs, progress
// bars and sliders, panels' alpha, and the state of the kinds a higher
// layer registers (a kit toggle's value, whose look then follows it).
//
// Places follow the tree's own layout rather than undo it. The root's place,
// scale and size are its holder's (a row placed by its list, an icon fitted
// to its slot) and are not recorded; one handed to a new holder takes its
// made size back with RestoreRootSize (the icon pool, a pool piece). A scroll view's place is its panel's
// place with its clip offset, put back together, and a drag, glide or spring
// of the last use ends there. Tables and grids lay their children out as
// they start, which comes after the record and after the first fill: a
// restore puts their children back at their made places and has each table
// and grid of the record lay them out again at its next update, as a fresh
// one does at its start, after the fill and with what the fill shows. A
// component that places its object once as it starts (a list shifting its
// content to its first row) makes that place the made one (`PlaceIsMade`),
// and a list that sets its own scroll place as it is built still does, after
// the restore.
//
// What a use sets once and keeps for the next (a row that binds its taps on
// its first fill because they act on whatever the row shows when they come)
// is named where the widget is set, with `TemplateState::Keep`: that state
// of that component is then left as it stands at every restore (a place is
// kept on the object's transform, a scroll place on its scroll view).
// Objects added to the tree after the capture (rows) are left to whoever
// added them, and so is the active flag of an object that serves as the
// original of clones (a template row), which its pool keeps hidden; the
// recorded siblings come back in their made order, ahead of those added
// since (a use that moves its current choice first leaves no entry on
// another object than a fresh tree's). A part hidden as the record is taken
// has not woken yet: it is recorded whole as it stands then, and what it
// sets up as it first wakes (its taps, its fixed texts, what it hides) is
// taken into the record at that waking (Engine::WatchWake), so that a hand-
// out puts back both that set-up and the template's values under it, and
// what a use set in the part while it was hidden goes. A tree recorded
// while hidden itself keeps to the flags, pictures, toggles and inputs of
// what has not woken.
//
// A part with a record of its own (Scope::Own: an icon of the shared icon
// pool) is often added to a row or a frame after their capture (a slot takes
// its icon on first use): a tree's record leaves such a part out, and putting
// the tree back also puts back every own record found under it, so that a
// part its owner keeps across uses starts each use as made too.
//
// A restore writes only what differs from the record, and writes texts and
// handler lists into the room they already have, and tables and grids lay
// out in lists they keep, so a row handed out again and again (a list
// scrolled by a finger) asks the heap for nothing.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/widgets/event_delegate.h"
#include "platform/widgets/ui_rect.h"

namespace Engine {
class SceneObject;
class Texture;
class Transform;
}  // namespace Engine

namespace Widgets {

class Atlas;
class Button;
class Grid;
class InputField;
class Label;
class Panel;
class ProgressBar;
class ScrollView;
class Sprite;
class Table;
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
  // Shown: a frame's or row's tree; Own: a self-contained part (an icon)
  // whose record a tree it is added to puts back with its own.
  enum class Scope { Shown, Own };

  // What a use sets once and keeps across uses, per component. Named next to
  // the widget it keeps, where that widget is set.
  enum Kept : uint8_t {
    KeepText = 1,       // a label's text
    KeepHandlers = 2,   // a button's click handlers
    KeepColour = 4,     // a widget's colour and alpha
    KeepValue = 8,      // a progress bar's or slider's value, a toggle's, an input's
    KeepGeometry = 16,  // a widget's size
    KeepPlace = 32,     // an object's place and scale (on its transform), a scroll view's place
    KeepAll = 0xff,
  };
  static void Keep(const Engine::Component& component, uint8_t what);
  static void Keep(const Engine::Ref<Engine::Component>& component, uint8_t what);
  template <typename T>
  static void Keep(const Engine::Ref<T>& component, uint8_t what) {
    if (component) Keep(*component.Get(), what);
  }
  static uint8_t KeptOf(const Engine::Component& component);

  // A component that places its object once as it starts (a list that
  // shifts its content to its first row, a part that undoes its parents'
  // scale) makes that place the made one: every record that holds the
  // object, its own tree's and those above, takes the place as it stands
  // now (with the panel's clip offset for a scroll view's object).
  static void PlaceIsMade(const Engine::Ref<Engine::Transform>& transform);

  // A component class of a higher layer that keeps shown state of its own
  // (a kit's input, toggle or slider): `capture` reads it and answers what
  // puts it back, which reads the component's keep itself (`KeptOf`).
  // Registered once per class, where the class is defined.
  using Restorer = std::function<void()>;
  using Capturer = std::function<Restorer(Engine::Component&)>;
  static bool AddKind(const std::type_info& type, Capturer capture);

  // What a part sets up as it first wakes is part of what it is made with,
  // so that set-up shows nothing of the player's data or the tables: a row
  // looked up then and kept (in a widget or in a member) would show at every
  // later use, after the row changed or went. What a part shows of a row is
  // its opening's, looked up where it is used, at each waking. A watcher
  // (the registry tests, with the tables' watch) is told as a part this
  // record waited for wakes, just before (`woken` false) and just after: at
  // its first waking (`first`), and at each waking after a restore that hid
  // it again, so that a row read only the first time shows. Null in the
  // client, which then pays nothing at a restore.
  using SetUpWatcher = void (*)(Engine::SceneObject& part, bool first, bool woken);
  static void WatchSetUps(SetUpWatcher watcher);
  // A tree's own waking as it is handed out (a frame shown for an opening):
  // `first` before its record is taken, when what it sets up is recorded,
  // and not at each hand-out after, once put back. Told to the set-up
  // watcher as a part's waking is, for the length of the scope.
  class Waking {
   public:
    Waking(const Engine::Ref<Engine::SceneObject>& root, bool first);
    ~Waking();
    Waking(const Waking&) = delete;
    Waking& operator=(const Waking&) = delete;

   private:
    Engine::Ref<Engine::SceneObject> root_;
    bool first_;
  };

  // Records the tree under `root` as it stands. The root's own active flag
  // is not recorded: the one who hands it out sets it.
  void Capture(const Engine::Ref<Engine::SceneObject>& root, Scope scope = Scope::Shown);
  // Puts back what was recorded, on the objects that still exist, then the
  // whole records of the tree's parts added since.
  void Restore() const;
  // Puts back only the root's own size, which Restore leaves to its holder.
  void RestoreRootSize() const;
  bool captured() const { return captured_; }
  Scope scope() const { return scope_; }

 private:
  struct ObjectState {
    Engine::Ref<Engine::SceneObject> object;
    bool active;
    // Its place among its siblings, under the parent it was made under: a
    // use that moves a row first (the current choice) would leave the next
    // use's entries on other objects than a fresh tree's.
    Engine::Ref<Engine::Transform> parent;
    int sibling;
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
    int width;
    int height;
    // The root's size is its holder's, as its place is (an icon fitted to
    // the slot that holds it): only the widgets below it get theirs back.
    bool sized;
  };
  struct PanelState {
    Engine::Ref<Panel> panel;
    float alpha;
  };
  struct ProgressState {
    Engine::Ref<ProgressBar> bar;
    float value;
  };
  struct ClickState {
    Engine::Ref<Button> button;
    EventDelegateList handlers;
  };
  struct PlaceState {
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 position;
    Engine::Vector3 scale;
  };
  // A scroll view's place: its panel's place and clip offset move together.
  struct ScrollPlaceState {
    Engine::Ref<ScrollView> view;
    Engine::Ref<Panel> panel;
    PlaceState place;
    Engine::Vector2 clipOffset;
  };
  static void PutBack(Engine::Transform& t, const PlaceState& s);
  // Records the objects of `tree`; `root` (none for a part's sample) keeps
  // its place, flag and size to its holder. With `whole` a hidden object is
  // recorded as a shown one is.
  void Record(const std::vector<Engine::Ref<Engine::SceneObject>>& tree, const Engine::Ref<Engine::SceneObject>& root,
              bool whole, bool sample);
  // A hidden part has woken: what its waking changed (from `before` to
  // `after`, two samples of the part) is part of the record from now on.
  void TakeWoken(const TemplateState& before, const TemplateState& after);
  static void OnWake(Engine::SceneObject& object, bool woken);
  void TakePlaceAsMade(const Engine::Ref<Engine::Transform>& transform);
  void RestoreOwnRecordsBelow(const Engine::Ref<Engine::Transform>& t) const;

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
  // Told first at each restore.
  std::vector<std::pair<Engine::Ref<Engine::Component>, MadeStateListener*>> listeners_;
  std::vector<TextState> texts_;
  std::vector<ColourState> colours_;
  std::vector<PanelState> panels_;
  std::vector<ProgressState> progress_;
  std::vector<ClickState> clicks_;
  std::vector<PlaceState> places_;
  std::vector<ScrollPlaceState> scrollPlaces_;
  // Laid out again after a restore, as at their start.
  std::vector<Engine::Ref<Table>> tables_;
  std::vector<Engine::Ref<Grid>> grids_;
  // The registered kinds' own restorers, with the component each belongs to.
  std::vector<std::pair<Engine::Ref<Engine::Component>, Restorer>> kinds_;
  // The hidden objects whose first waking this record waits for, by id. A
  // copy of a record waits for none; a record replaced or gone stops.
  struct Watches {
    Watches() = default;
    Watches(const Watches&) {}
    Watches& operator=(const Watches&) {
      Forget();
      return *this;
    }
    ~Watches() { Forget(); }
    void Add(TemplateState* state, const Engine::SceneObject& object);
    void Forget();
    TemplateState* owner = nullptr;
    std::vector<int64_t> ids;
  };
  Watches watched_;
  // The parts whose first waking this record took in, watched again after a
  // restore while a set-up watcher is installed.
  std::vector<Engine::Ref<Engine::SceneObject>> wokenParts_;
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
  // Gives the root its own recorded size back (a holder that fitted it lets
  // it go); false when it has no record.
  static bool RestoreRootSize(const Engine::Ref<Engine::SceneObject>& root);
};

}  // namespace Widgets
