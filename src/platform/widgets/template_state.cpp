#include "platform/widgets/template_state.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/clone_sources.h"
#include "platform/engine/first_wake.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {

std::unordered_map<std::type_index, TemplateState::Capturer>& Kinds() {
  static std::unordered_map<std::type_index, TemplateState::Capturer> kinds;
  return kinds;
}

bool TemplateHasOwnRecord(const Engine::Ref<Engine::SceneObject>& o) {
  const auto holder = o->GetComponent<TemplateStateHolder>();
  return holder && holder->state.captured() && holder->state.scope() == TemplateState::Scope::Own;
}

// What the components named as kept keep, by instance id (ids are never
// given twice, so a destroyed component's entry names nothing).
std::unordered_map<int64_t, uint8_t>& KeptMap() {
  static std::unordered_map<int64_t, uint8_t> kept;
  return kept;
}

bool IsKept(const Engine::Component& c, uint8_t what) {
  const auto& kept = KeptMap();
  if (kept.empty()) return false;
  const auto it = kept.find(c.GetInstanceID());
  return it != kept.end() && (it->second & what) != 0;
}

template <typename T>
bool IsKept(const Engine::Ref<T>& c, uint8_t what) {
  return IsKept(static_cast<const Engine::Component&>(*c.Get()), what);
}

// A part with a record of its own (an icon a slot took) is not part of
// the tree's record: its own covers it, and whether it is shown is its
// owner's (an icon given back to its pool stays hidden).
void CollectTree(const Engine::Ref<Engine::Transform>& t, std::vector<Engine::Ref<Engine::SceneObject>>& out) {
  out.push_back(t->sceneObject());
  for (int i = 0; i < t->childCount(); ++i) {
    const auto child = t->GetChild(i);
    if (child && !TemplateHasOwnRecord(child->sceneObject())) CollectTree(child, out);
  }
}

// The records waiting for each hidden object's first waking, by its id.
std::unordered_map<int64_t, std::vector<TemplateState*>>& WakeWatches() {
  static std::unordered_map<int64_t, std::vector<TemplateState*>> watches;
  return watches;
}

// Samples of the parts waking now, by object id (a part may show a part
// of its own as it wakes).
std::vector<std::pair<int64_t, std::unique_ptr<TemplateState>>>& WakingSamples() {
  static std::vector<std::pair<int64_t, std::unique_ptr<TemplateState>>> samples;
  return samples;
}

TemplateState::SetUpWatcher g_setUpWatcher = nullptr;

// The parts hidden again by a restore whose next waking the set-up watcher
// hears, by id.
std::unordered_set<int64_t>& WakingAgain() {
  static std::unordered_set<int64_t> ids;
  return ids;
}

bool HasWoken(const Engine::SceneObject& o) {
  for (const auto& c : o.GetComponents<Engine::Component>()) {
    if (Engine::HasAwoken(*c.Get())) return true;
  }
  return false;
}

// What a part's waking changed, taken into the record: each entry of the
// sample after the waking that differs from the one before it replaces the
// record's entry of the same component, and what the waking made (an object
// or a component the part adds to itself, such as a field's caret overlay)
// joins the record, as it would have had the part woken before the capture.
template <typename S, typename Key, typename Same>
void TakeChanged(std::vector<S>& record, const std::vector<S>& before, const std::vector<S>& after, Key key, Same same) {
  auto find = [&key](auto& list, const void* k) -> decltype(&list[0]) {
    for (auto& s : list) {
      if (key(s) == k) return &s;
    }
    return nullptr;
  };
  for (const auto& a : after) {
    const void* k = key(a);
    const S* b = find(before, k);
    if (b && same(*b, a)) continue;
    if (S* r = find(record, k)) *r = a;
    else if (!b) record.push_back(a);
  }
}

}  // namespace

void TemplateState::Watches::Add(TemplateState* state, const Engine::SceneObject& object) {
  static const bool installed = [] {
    Engine::SetWakeWatcher(&TemplateState::OnWake);
    return true;
  }();
  (void)installed;
  owner = state;
  ids.push_back(object.GetInstanceID());
  WakeWatches()[ids.back()].push_back(state);
  Engine::WatchWake(object);
}

void TemplateState::Watches::Forget() {
  if (!owner) return;
  auto& watches = WakeWatches();
  for (const int64_t id : ids) {
    auto it = watches.find(id);
    if (it == watches.end()) continue;
    auto& states = it->second;
    states.erase(std::remove(states.begin(), states.end(), owner), states.end());
    if (states.empty()) watches.erase(it);
  }
  ids.clear();
  owner = nullptr;
}

void TemplateState::WatchSetUps(SetUpWatcher watcher) {
  g_setUpWatcher = watcher;
  if (!watcher) WakingAgain().clear();
}

TemplateState::Waking::Waking(const Engine::Ref<Engine::SceneObject>& root, bool first) : first_(first) {
  if (!g_setUpWatcher || !root) return;
  root_ = root;
  g_setUpWatcher(*root_.Get(), first_, false);
}

TemplateState::Waking::~Waking() {
  if (g_setUpWatcher && root_) g_setUpWatcher(*root_.Get(), first_, true);
}

void TemplateState::OnWake(Engine::SceneObject& object, bool woken) {
  const int64_t id = object.GetInstanceID();
  if (auto& again = WakingAgain(); !again.empty() && again.count(id) > 0) {
    if (woken) again.erase(id);
    if (g_setUpWatcher) g_setUpWatcher(object, false, woken);
  }
  auto& watches = WakeWatches();
  auto& samples = WakingSamples();
  const auto it = watches.find(id);
  if (it == watches.end()) return;
  if (g_setUpWatcher && !woken) g_setUpWatcher(object, true, false);
  std::vector<Engine::Ref<Engine::SceneObject>> tree;
  CollectTree(object.transform(), tree);
  auto sample = std::make_unique<TemplateState>();
  sample->Record(tree, {}, true, true);
  if (!woken) {
    samples.emplace_back(id, std::move(sample));
    return;
  }
  std::unique_ptr<TemplateState> before;
  for (auto s = samples.end(); s != samples.begin();) {
    --s;
    if (s->first != id) continue;
    before = std::move(s->second);
    samples.erase(s);
    break;
  }
  const std::vector<TemplateState*> states = std::move(it->second);
  watches.erase(it);
  if (g_setUpWatcher) g_setUpWatcher(object, true, true);
  if (!before) return;
  for (TemplateState* state : states) {
    state->TakeWoken(*before, *sample);
    state->wokenParts_.emplace_back(&object);
  }
}

void TemplateState::TakeWoken(const TemplateState& before, const TemplateState& after) {
  auto ref = [](const auto& r) { return static_cast<const void*>(r.Get()); };
  TakeChanged(objects_, before.objects_, after.objects_, [&](const ObjectState& s) { return ref(s.object); },
              [](const ObjectState& a, const ObjectState& b) {
                return a.active == b.active && a.parent == b.parent && a.sibling == b.sibling;
              });
  TakeChanged(enabled_, before.enabled_, after.enabled_, [&](const EnabledState& s) { return ref(s.component); },
              [](const EnabledState& a, const EnabledState& b) { return a.enabled == b.enabled; });
  TakeChanged(sprites_, before.sprites_, after.sprites_, [&](const SpriteState& s) { return ref(s.sprite); },
              [](const SpriteState& a, const SpriteState& b) {
                return a.atlas == b.atlas && a.name == b.name && a.fillAmount == b.fillAmount;
              });
  TakeChanged(textures_, before.textures_, after.textures_, [&](const TextureState& s) { return ref(s.widget); },
              [](const TextureState& a, const TextureState& b) { return a.texture == b.texture; });
  TakeChanged(buttons_, before.buttons_, after.buttons_, [&](const ButtonState& s) { return ref(s.button); },
              [](const ButtonState& a, const ButtonState& b) { return a.enabled == b.enabled; });
  TakeChanged(toggles_, before.toggles_, after.toggles_, [&](const ToggleState& s) { return ref(s.toggle); },
              [](const ToggleState& a, const ToggleState& b) { return a.value == b.value; });
  TakeChanged(inputs_, before.inputs_, after.inputs_, [&](const InputState& s) { return ref(s.input); },
              [](const InputState& a, const InputState& b) { return a.value == b.value; });
  TakeChanged(texts_, before.texts_, after.texts_, [&](const TextState& s) { return ref(s.label); },
              [](const TextState& a, const TextState& b) { return a.text == b.text; });
  TakeChanged(colours_, before.colours_, after.colours_, [&](const ColourState& s) { return ref(s.widget); },
              [](const ColourState& a, const ColourState& b) {
                return a.colour == b.colour && a.width == b.width && a.height == b.height;
              });
  TakeChanged(panels_, before.panels_, after.panels_, [&](const PanelState& s) { return ref(s.panel); },
              [](const PanelState& a, const PanelState& b) { return a.alpha == b.alpha; });
  TakeChanged(progress_, before.progress_, after.progress_, [&](const ProgressState& s) { return ref(s.bar); },
              [](const ProgressState& a, const ProgressState& b) { return a.value == b.value; });
  TakeChanged(clicks_, before.clicks_, after.clicks_, [&](const ClickState& s) { return ref(s.button); },
              [](const ClickState& a, const ClickState& b) { return a.handlers.SameHandlers(b.handlers); });
  TakeChanged(places_, before.places_, after.places_, [&](const PlaceState& s) { return ref(s.transform); },
              [](const PlaceState& a, const PlaceState& b) { return a.position == b.position && a.scale == b.scale; });
  TakeChanged(scrollPlaces_, before.scrollPlaces_, after.scrollPlaces_,
              [&](const ScrollPlaceState& s) { return ref(s.view); },
              [](const ScrollPlaceState& a, const ScrollPlaceState& b) {
                return a.panel == b.panel && a.place.position == b.place.position && a.place.scale == b.place.scale &&
                       a.clipOffset == b.clipOffset;
              });
}

void TemplateState::PutBack(Engine::Transform& t, const PlaceState& s) {
  if (t.localPosition() != s.position) t.localPosition(s.position);
  if (t.localScale() != s.scale) t.localScale(s.scale);
}

void TemplateState::PlaceIsMade(const Engine::Ref<Engine::Transform>& transform) {
  for (Engine::Ref<Engine::Transform> t = transform; t; t = t->parent()) {
    const auto holder = t->sceneObject()->GetComponent<TemplateStateHolder>();
    if (holder && holder->state.captured()) holder->state.TakePlaceAsMade(transform);
  }
}

void TemplateState::TakePlaceAsMade(const Engine::Ref<Engine::Transform>& transform) {
  for (auto& s : places_) {
    if (s.transform != transform) continue;
    s.position = transform->localPosition();
    s.scale = transform->localScale();
    return;
  }
  for (auto& s : scrollPlaces_) {
    if (!s.panel || s.panel->transform() != transform) continue;
    s.place.position = transform->localPosition();
    s.place.scale = transform->localScale();
    s.clipOffset = s.panel->clipOffset();
    return;
  }
}

void TemplateState::Keep(const Engine::Component& component, uint8_t what) {
  KeptMap()[component.GetInstanceID()] |= what;
}

void TemplateState::Keep(const Engine::Ref<Engine::Component>& component, uint8_t what) {
  if (component) Keep(*component.Get(), what);
}

uint8_t TemplateState::KeptOf(const Engine::Component& component) {
  const auto& kept = KeptMap();
  const auto it = kept.find(component.GetInstanceID());
  return it == kept.end() ? 0 : it->second;
}

bool TemplateState::AddKind(const std::type_info& type, Capturer capture) {
  Kinds()[std::type_index(type)] = std::move(capture);
  return true;
}

void TemplateState::Capture(const Engine::Ref<Engine::SceneObject>& root, Scope scope) {
  *this = TemplateState();
  if (!root) return;
  captured_ = true;
  scope_ = scope;
  root_ = root;
  std::vector<Engine::Ref<Engine::SceneObject>> tree;
  CollectTree(root->transform(), tree);
  // A tree recorded while it is shown records its hidden parts whole, as
  // they stand before they wake (what a use sets in them while they are
  // hidden is the use's); what a part sets up as it first wakes is taken
  // into the record then. A tree recorded hidden keeps to the flags and
  // pictures of what has not woken.
  Record(tree, root, root->activeInHierarchy(), false);
}

void TemplateState::Record(const std::vector<Engine::Ref<Engine::SceneObject>>& tree,
                           const Engine::Ref<Engine::SceneObject>& root, bool whole, bool sample) {
  for (const auto& o : tree) {
    // The root's own place, scale and flag are its holder's.
    if (o != root) {
      const Engine::Ref<Engine::Transform> t = o->transform();
      objects_.push_back({o, o->activeSelf(), t->parent(), t->GetSiblingIndex()});
    }
    if (!sample) {
      for (const auto& component : o->GetComponents<Engine::Component>()) {
        if (auto* listener = dynamic_cast<MadeStateListener*>(component.Get())) listeners_.emplace_back(component, listener);
      }
      // A hidden part waits for its first waking, which is part of what it
      // is made with.
      if (whole && o != root && !o->activeSelf() && !HasWoken(*o.Get())) watched_.Add(this, *o.Get());
    }
    if (whole || o->activeInHierarchy()) {
      for (const auto& label : o->GetComponents<Label>()) texts_.push_back({label, label->text()});
      for (const auto& widget : o->GetComponents<Widget>()) {
        colours_.push_back({widget, widget->color, widget->width(), widget->height(), o != root});
      }
      for (const auto& panel : o->GetComponents<Panel>()) panels_.push_back({panel, panel->alpha()});
      for (const auto& bar : o->GetComponents<ProgressBar>()) progress_.push_back({bar, bar->value()});
      for (const auto& button : o->GetComponents<Button>()) clicks_.push_back({button, button->onClick});
      for (const auto& collider : o->GetComponents<BoxCollider>()) enabled_.push_back({collider, collider->enabled()});
      // The root's place is its holder's, and a scroll view's place is its
      // panel's place with its clip offset, kept as one.
      if (o != root) {
        const Engine::Ref<Engine::Transform> t = o->transform();
        const PlaceState place{t, t->localPosition(), t->localScale()};
        const auto view = o->GetComponent<ScrollView>();
        const auto panel = view ? view->panel() : Engine::Ref<Panel>();
        if (panel) scrollPlaces_.push_back({view, panel, place, panel->clipOffset()});
        else places_.push_back(place);
      }
      for (const auto& table : o->GetComponents<Table>()) tables_.push_back(table);
      for (const auto& grid : o->GetComponents<Grid>()) grids_.push_back(grid);
    }
    for (const auto& label : o->GetComponents<Label>()) enabled_.push_back({label, label->enabled()});
    for (const auto& sprite : o->GetComponents<Sprite>()) {
      sprites_.push_back({sprite, sprite->atlas, sprite->spriteName, sprite->fillAmount()});
      enabled_.push_back({sprite, sprite->enabled()});
    }
    for (const auto& texture : o->GetComponents<TextureWidget>()) {
      textures_.push_back({texture, texture->mainTexture()});
      enabled_.push_back({texture, texture->enabled()});
    }
    for (const auto& button : o->GetComponents<Button>()) buttons_.push_back({button, button->isEnabled()});
    for (const auto& toggle : o->GetComponents<Toggle>()) {
      // A toggle that has not started yet turns itself on when it starts.
      const bool value = toggle->value() || (!toggle->hasStarted() && toggle->startsActive);
      toggles_.push_back({toggle, value});
    }
    for (const auto& input : o->GetComponents<InputField>()) {
      inputs_.push_back({input, input->value()});
    }
    if (sample || Kinds().empty()) continue;
    for (const auto& component : o->GetComponents<Engine::Component>()) {
      Engine::Component& held = *component.Get();
      auto kind = Kinds().find(std::type_index(typeid(held)));
      if (kind != Kinds().end()) kinds_.emplace_back(component, kind->second(held));
    }
  }
}

void TemplateState::Restore() const {
  for (const auto& [component, listener] : listeners_) {
    if (component) listener->OnMadeStateRestored();
  }
  for (const auto& s : objects_) {
    if (!s.object) continue;
    // A template row's flag is its pool's: it stays hidden.
    if (!Engine::IsCloneSource(s.object.Get()) && s.object->activeSelf() != s.active) s.object->SetActive(s.active);
    // Siblings come in their made order (the record lists them so): each
    // put back at its made place keeps those before it, and what was added
    // since goes after them.
    Engine::Transform& t = *s.object->transform().Get();
    if (s.parent && t.parent() == s.parent && t.GetSiblingIndex() != s.sibling) t.SetSiblingIndex(s.sibling);
  }
  for (const auto& s : enabled_) {
    if (s.component && s.component->enabled() != s.enabled) s.component->enabled(s.enabled);
  }
  // Texts before sizes: a label that fits its text takes its made size again
  // from its made text, and one of a fixed size is given it back below.
  for (const auto& s : texts_) {
    if (s.label && s.label->text() != s.text && !IsKept(s.label, KeepText)) s.label->text(s.text);
  }
  for (const auto& s : sprites_) {
    if (!s.sprite) continue;
    if (s.sprite->atlas != s.atlas) s.sprite->atlas = s.atlas;
    if (s.sprite->spriteName != s.name) s.sprite->spriteName = s.name;
    if (s.sprite->fillAmount() != s.fillAmount) s.sprite->fillAmount(s.fillAmount);
  }
  for (const auto& s : textures_) {
    if (s.widget && s.widget->mainTexture() != s.texture) s.widget->mainTexture(s.texture);
  }
  for (const auto& s : colours_) {
    if (!s.widget) continue;
    if (s.widget->color != s.colour && !IsKept(s.widget, KeepColour)) {
      const bool alphaChanged = s.widget->color.a != s.colour.a;
      s.widget->color = s.colour;
      // A widget's alpha carries to what lies under it.
      s.widget->Invalidate(alphaChanged);
    }
    if (s.sized && (s.widget->width() != s.width || s.widget->height() != s.height) &&
        !IsKept(s.widget, KeepGeometry)) {
      s.widget->SetDimensions(s.width, s.height);
    }
  }
  for (const auto& s : places_) {
    if (s.transform && !IsKept(s.transform, KeepPlace)) PutBack(*s.transform.Get(), s);
  }
  for (const auto& s : scrollPlaces_) {
    if (!s.view || !s.panel || IsKept(s.view, KeepPlace)) continue;
    Engine::Transform& t = *s.panel->transform().Get();
    if (IsKept(t, KeepPlace)) continue;
    if (t.localScale() != s.place.scale) t.localScale(s.place.scale);
    if (t.localPosition() != s.place.position || s.panel->clipOffset() != s.clipOffset || s.view->isMoving() ||
        s.view->isDragging()) {
      s.view->PlaceAt(s.place.position, s.clipOffset);
    }
  }
  // Children put back at their made places are laid out again when their
  // table or grid next updates, as a fresh one lays them out as it starts:
  // after the use's fill, with what that fill shows.
  for (const auto& table : tables_) {
    if (table) table->repositionNow = true;
  }
  for (const auto& grid : grids_) {
    if (grid) grid->repositionNow = true;
  }
  for (const auto& s : panels_) {
    if (!s.panel) continue;
    if (s.panel->alpha() != s.alpha && !IsKept(s.panel, KeepColour)) s.panel->alpha(s.alpha);
  }
  for (const auto& s : buttons_) {
    if (s.button && s.button->isEnabled() != s.enabled) s.button->isEnabled(s.enabled);
  }
  for (const auto& s : clicks_) {
    if (!s.button || s.button->onClick.SameHandlers(s.handlers) || IsKept(s.button, KeepHandlers)) continue;
    s.button->onClick = s.handlers;
  }
  for (const auto& s : progress_) {
    // Putting the value back is no player's change: its handlers stay out of it.
    if (s.bar && s.bar->value() != s.value && !IsKept(s.bar, KeepValue)) s.bar->Set(s.value, false);
  }
  for (const auto& s : toggles_) {
    if (!s.toggle) continue;
    if (s.toggle->value() != s.value && !IsKept(s.toggle, KeepValue)) s.toggle->PutBack(s.value);
    // The colours above put back the made look, which may be another value's.
    s.toggle->ShowValue();
  }
  for (const auto& s : inputs_) {
    if (!s.input || s.input->value() == s.value || IsKept(s.input, KeepValue)) continue;
    const EventDelegateList handlers = s.input->onChange;
    s.input->onChange.Clear();
    s.input->value(s.value);
    s.input->onChange = handlers;
  }
  // A kind reads its own keep (KeptOf): a kept value may still need showing
  // again in widgets put back above.
  for (const auto& [component, restore] : kinds_) {
    if (component && restore) restore();
  }
  if (root_) RestoreOwnRecordsBelow(root_->transform());
  // A part hidden again as made wakes again when its next use shows it: the
  // set-up watcher hears that waking too.
  if (!g_setUpWatcher) return;
  for (const auto& part : wokenParts_) {
    if (!part || part->activeSelf()) continue;
    WakingAgain().insert(part->GetInstanceID());
    Engine::WatchWake(*part.Get());
  }
}

// A part added after the capture, or kept by its owner across uses (an icon
// in a slot), starts this use as made: its own record is put back,
// and that one covers what lies below it.
void TemplateState::RestoreOwnRecordsBelow(const Engine::Ref<Engine::Transform>& t) const {
  for (int i = 0; i < t->childCount(); ++i) {
    const auto child = t->GetChild(i);
    if (!child) continue;
    if (TemplateHasOwnRecord(child->sceneObject())) {
      child->sceneObject()->GetComponent<TemplateStateHolder>()->state.Restore();
    } else {
      RestoreOwnRecordsBelow(child);
    }
  }
}

void TemplateStateHolder::Capture(const Engine::Ref<Engine::SceneObject>& root, TemplateState::Scope scope) {
  if (!root) return;
  auto holder = root->GetComponent<TemplateStateHolder>();
  if (!holder) holder = root->AddComponent<TemplateStateHolder>();
  holder->state.Capture(root, scope);
}

void TemplateState::RestoreRootSize() const {
  for (const auto& s : colours_) {
    if (s.sized || !s.widget) continue;
    if (s.widget->width() != s.width || s.widget->height() != s.height) s.widget->SetDimensions(s.width, s.height);
  }
}

bool TemplateStateHolder::RestoreRootSize(const Engine::Ref<Engine::SceneObject>& root) {
  auto holder = root ? root->GetComponent<TemplateStateHolder>() : Engine::Ref<TemplateStateHolder>();
  if (!holder || !holder->state.captured()) return false;
  holder->state.RestoreRootSize();
  return true;
}

bool TemplateStateHolder::Restore(const Engine::Ref<Engine::SceneObject>& root) {
  auto holder = root ? root->GetComponent<TemplateStateHolder>() : Engine::Ref<TemplateStateHolder>();
  if (!holder || !holder->state.captured()) return false;
  holder->state.Restore();
  return true;
}

}  // namespace Widgets
