/*
 * Marks one member of a group as active and paints the members to match active_index. A click and
 * a direct call both store the new index and then go through Apply, where the delegate can turn it
 * down before anything is repainted. The lists are matched by position, so index 1 stands for the
 * second button, the second sprite and the second label together. Start paints the first choice
 * without asking the delegate.
 */
#include "ui/kit/x/x_widget_toggle_group.h"

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<XWidgetToggleGroup>()
      .Field("button_list", &XWidgetToggleGroup::button_list)
      .Field("sprite_list", &XWidgetToggleGroup::sprite_list)
      .Field("label_list", &XWidgetToggleGroup::label_list)
      .Field("active_index", &XWidgetToggleGroup::active_index)
      .Field("ignore_same_button", &XWidgetToggleGroup::ignore_same_button)
      .Field("is_change_sprite", &XWidgetToggleGroup::is_change_sprite)
      .Field("pixel_snap", &XWidgetToggleGroup::pixel_snap)
      .Field("sprite_on", &XWidgetToggleGroup::sprite_on)
      .Field("sprite_off", &XWidgetToggleGroup::sprite_off)
      .Field("is_change_sprite_depth", &XWidgetToggleGroup::is_change_sprite_depth)
      .Field("depth_sprite_on", &XWidgetToggleGroup::depth_sprite_on)
      .Field("depth_sprite_off", &XWidgetToggleGroup::depth_sprite_off)
      .Field("is_change_label_color", &XWidgetToggleGroup::is_change_label_color)
      .Field("is_change_label_effect_color", &XWidgetToggleGroup::is_change_label_effect_color)
      .Field("label_color_on", &XWidgetToggleGroup::label_color_on)
      .Field("label_color_off", &XWidgetToggleGroup::label_color_off)
      .Field("is_change_scale", &XWidgetToggleGroup::is_change_scale)
      .Field("scale_on", &XWidgetToggleGroup::scale_on)
      .Field("scale_off", &XWidgetToggleGroup::scale_off);
  Engine::TemplateTypes::Register<XWidgetToggleObject>();
  // Clicks wired in templates reach these methods by the registered strings, so the names have to
  // stay in step with the templates. The first message carries the clicked object; the second has
  // no argument.
  Engine::Messages::Register<XWidgetToggleGroup, Engine::Ref<Engine::SceneObject>>(
      "OnToggleButton", &XWidgetToggleGroup::OnToggleButton);
  Engine::Messages::Register<XWidgetToggleObject>("OnToggle", &XWidgetToggleObject::OnToggle);
  return true;
}();

// Compares owning objects, not the widgets themselves. Empty entries and an empty object never
// match, the first of several matches wins, and -1 means no match.
template <class T>
int IndexOf(const std::vector<Engine::Ref<T>>& list, const Engine::Ref<Engine::SceneObject>& o) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && o && list[i]->sceneObject() == o) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

void XWidgetToggleGroup::VisitReferences(Engine::ReferenceVisitor& v) {
  v(button_list);
  v(sprite_list);
  v(label_list);
}

void XWidgetToggleGroup::Start() {
  InitializeButtonSprite();
  RefreshButtonSprite();
  RefreshButtonScale();
  RefreshLabelColor();
}

void XWidgetToggleGroup::OnToggleButton(Engine::Ref<Engine::SceneObject> button_object) {
  const int old = active_index;
  // Sprites are searched only when there are no buttons at all. In a group that has both, an
  // object that carries just a sprite is not found.
  const int found = !button_list.empty() ? IndexOf(button_list, button_object)
                    : !sprite_list.empty() ? IndexOf(sprite_list, button_object)
                                           : -1;
  // An unknown object keeps the current index. With ignore_same_button on, the call then ends
  // below as for a repeated click; with it off, the delegate is asked again about the index
  // already active.
  if (found >= 0) active_index = found;
  if (ignore_same_button && active_index == old) return;
  Apply(old);
}

// Unlike a click, this always goes to Apply, even for the index already active. An index that no
// member has, such as -1, paints every member as off once accepted.
void XWidgetToggleGroup::ResetToggleButton(int index) {
  const int old = active_index;
  active_index = index;
  Apply(old);
}

void XWidgetToggleGroup::Apply(int old) {
  // The delegate runs with active_index already changed, so it sees the new value there too. Going
  // from 0 to 2 and being refused puts 0 back and returns before any repaint, so the screen still
  // agrees with the index. Without a delegate each change is accepted.
  if (toggle_delegate && !toggle_delegate(active_index)) {
    active_index = old;
    return;
  }
  RefreshButtonSprite();
  RefreshButtonScale();
  RefreshLabelColor();
}

// Shows or hides the member's whole object and leaves active_index alone, so a hidden button can
// still be the active one.
void XWidgetToggleGroup::SetToggleButtonEnable(int index, bool bEnable) {
  if (index < 0 || index >= static_cast<int>(button_list.size())) return;
  if (button_list[static_cast<size_t>(index)]) button_list[static_cast<size_t>(index)]->sceneObject()->SetActive(bEnable);
}

void XWidgetToggleGroup::InitializeButtonSprite() {
  if (!is_change_sprite) return;
  for (const auto& b : button_list) {
    if (b) b->pixelSnap = pixel_snap;
  }
}

void XWidgetToggleGroup::RefreshButtonSprite() {
  if (!is_change_sprite) return;
  for (size_t i = 0; i < button_list.size(); ++i) {
    if (button_list[i]) button_list[i]->normalSprite = static_cast<int>(i) == active_index ? sprite_on : sprite_off;
  }
  // Sprites are painted even when buttons exist. Depth and pixel fitting are done here for sprites
  // only; buttons got their pixelSnap from InitializeButtonSprite.
  for (size_t i = 0; i < sprite_list.size(); ++i) {
    const Engine::Ref<Widgets::Sprite>& s = sprite_list[i];
    if (!s) continue;
    const bool on = static_cast<int>(i) == active_index;
    s->spriteName = on ? sprite_on : sprite_off;
    if (is_change_sprite_depth) s->depth(on ? depth_sprite_on : depth_sprite_off);
    // Comes after the name change so that the fitting works on the new image and not on the one it
    // replaced.
    if (pixel_snap) s->MakePixelPerfect();
  }
}

// Only sprite_list is scaled; a group made of buttons alone keeps its size.
void XWidgetToggleGroup::RefreshButtonScale() {
  if (!is_change_scale) return;
  for (size_t i = 0; i < sprite_list.size(); ++i) {
    if (sprite_list[i]) sprite_list[i]->transform()->localScale(static_cast<int>(i) == active_index ? scale_on : scale_off);
  }
}

void XWidgetToggleGroup::RefreshLabelColor() {
  if (!is_change_label_color) return;
  for (size_t i = 0; i < label_list.size(); ++i) {
    const Engine::Ref<Widgets::Label>& l = label_list[i];
    if (!l) continue;
    const Engine::Color c = static_cast<int>(i) == active_index ? label_color_on : label_color_off;
    l->color = c;
    // The effect colour follows the main colour, and only on labels that draw an effect. Because
    // of the early return above, this flag does nothing unless is_change_label_color is on too.
    if (is_change_label_effect_color && l->effectStyle != Widgets::Label::Effect::None) l->effectColor = c;
  }
}

void XWidgetToggleObject::OnToggle() {
  // Reads the object's own flag, not whether it is visible, so the flip also works under a hidden
  // parent and shows once that parent does.
  if (Engine::Ref<Engine::SceneObject> o = sceneObject()) o->SetActive(!o->activeSelf());
}
