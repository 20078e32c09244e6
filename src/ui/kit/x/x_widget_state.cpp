/*
 * Applies prepared looks to toolkit labels, sprites, tweens, transforms and buttons by writing
 * stored values straight into them when a state is set. A static initialiser registers the fields
 * by name first, so template data can fill the settings; filling them changes nothing on screen
 * until SetState runs. The two simpler components choose between a normal and a disabled value,
 * while the third picks one of three records and lets each part of it write its own target.
 * Targets are optional: an empty reference skips its own part and the others still apply.
 */
#include "ui/kit/x/x_widget_state.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/kit/x/x_widget_localize.h"

namespace {

using Info = XWidgetWidget::StateInfo;

// "state_info_N.<part>.<field>" of one record.
template <class Part, class M>
void BindPart(Engine::TemplateTypes::FieldBinder<XWidgetWidget>& b, const std::string& name, Info XWidgetWidget::*rec,
              Part Info::*part, M Part::*member) {
  // The three member pointers are captured by value, so the setter outlives this call and works on
  // whichever widget is being filled. For "state_info_2.label.text" it writes
  // w.state_info_2.label.text, and M, deduced as std::string from the member pointer, selects the
  // conversion.
  b.Custom(name, [rec, part, member](XWidgetWidget& w, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
    ((w.*rec).*part).*member = Engine::TemplateValueAs<M>(v, r);
  });
}

// One list of names serves all three records: n = "state_info_3" gives
// "state_info_3.tween.is_active" and so on. A field added to a part struct needs its own line here
// before templates can set it under such a name.
void BindRecord(Engine::TemplateTypes::FieldBinder<XWidgetWidget>& b, const std::string& n, Info XWidgetWidget::*rec) {
  using W = XWidgetWidget;
  BindPart(b, n + ".label.label", rec, &Info::label, &W::LabelInfo::label);
  BindPart(b, n + ".label.main_color", rec, &Info::label, &W::LabelInfo::main_color);
  BindPart(b, n + ".label.effect_color", rec, &Info::label, &W::LabelInfo::effect_color);
  BindPart(b, n + ".label.is_change_text", rec, &Info::label, &W::LabelInfo::is_change_text);
  BindPart(b, n + ".label.localize", rec, &Info::label, &W::LabelInfo::localize);
  BindPart(b, n + ".label.text", rec, &Info::label, &W::LabelInfo::text);
  BindPart(b, n + ".sprite.sprite", rec, &Info::sprite, &W::SpriteInfo::sprite);
  BindPart(b, n + ".sprite.sprite_name", rec, &Info::sprite, &W::SpriteInfo::sprite_name);
  BindPart(b, n + ".sprite.sprite_list", rec, &Info::sprite, &W::SpriteInfo::sprite_list);
  BindPart(b, n + ".sprite.color", rec, &Info::sprite, &W::SpriteInfo::color);
  BindPart(b, n + ".tween.tweener", rec, &Info::tween, &W::TweenerInfo::tweener);
  BindPart(b, n + ".tween.is_active", rec, &Info::tween, &W::TweenerInfo::is_active);
  BindPart(b, n + ".transform.transform", rec, &Info::transform, &W::TransformInfo::transform);
  BindPart(b, n + ".transform.pos", rec, &Info::transform, &W::TransformInfo::pos);
  BindPart(b, n + ".transform.scale", rec, &Info::transform, &W::TransformInfo::scale);
  BindPart(b, n + ".other.button", rec, &Info::other, &W::OtherInfo::button);
  BindPart(b, n + ".other.button_enabled", rec, &Info::other, &W::OtherInfo::button_enabled);
  BindPart(b, n + ".other.active_object", rec, &Info::other, &W::OtherInfo::active_object);
  BindPart(b, n + ".other.active", rec, &Info::other, &W::OtherInfo::active);
  BindPart(b, n + ".other.active_object2", rec, &Info::other, &W::OtherInfo::active_object2);
  BindPart(b, n + ".other.active2", rec, &Info::other, &W::OtherInfo::active2);
}

// The bool exists to make the lambda run once during static initialisation. The strings are the
// keys used by template data, so renaming a member does not require a new string, but changing a
// string breaks the templates that use it.
const bool kFields = [] {
  Engine::TemplateTypes::Register<XWidgetLabel>()
      .Field("state", &XWidgetLabel::state)
      .Field("is_change_text", &XWidgetLabel::is_change_text)
      .Field("text_normal", &XWidgetLabel::text_normal)
      .Field("text_disabled", &XWidgetLabel::text_disabled)
      .Field("label", &XWidgetLabel::label)
      .Field("bg", &XWidgetLabel::bg)
      .Field("bg_color_normal", &XWidgetLabel::bg_color_normal)
      .Field("bg_color_disabled", &XWidgetLabel::bg_color_disabled)
      .Custom("color_normal.main", [](XWidgetLabel& l, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        l.color_normal.main = Engine::TemplateValueAs<Engine::Color>(v, r);
      })
      .Custom("color_normal.effect", [](XWidgetLabel& l, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        l.color_normal.effect = Engine::TemplateValueAs<Engine::Color>(v, r);
      })
      .Custom("color_disabled.main", [](XWidgetLabel& l, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        l.color_disabled.main = Engine::TemplateValueAs<Engine::Color>(v, r);
      })
      .Custom("color_disabled.effect", [](XWidgetLabel& l, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        l.color_disabled.effect = Engine::TemplateValueAs<Engine::Color>(v, r);
      });
  Engine::TemplateTypes::Register<XWidgetSprite>()
      .Field("state", &XWidgetSprite::state)
      .Field("color_normal", &XWidgetSprite::color_normal)
      .Field("color_disabled", &XWidgetSprite::color_disabled)
      .Field("sprite", &XWidgetSprite::sprite);
  // Kept in a variable because BindRecord takes the binder by reference and adds to the same
  // registration once per record.
  auto widget = Engine::TemplateTypes::Register<XWidgetWidget>().Field("state", &XWidgetWidget::state);
  BindRecord(widget, "state_info_1", &XWidgetWidget::state_info_1);
  BindRecord(widget, "state_info_2", &XWidgetWidget::state_info_2);
  BindRecord(widget, "state_info_3", &XWidgetWidget::state_info_3);
  return true;
}();
}  // namespace

// ---- XWidgetLabel ----

void XWidgetLabel::VisitReferences(Engine::ReferenceVisitor& v) {
  v(label);
  v(bg);
}

// Without a label this gives an empty string, so a caller cannot tell a missing label from one
// with no text.
std::string XWidgetLabel::Text() const { return label ? label->text() : std::string(); }

void XWidgetLabel::Text(const std::string& value) {
  if (label) label->text(value);
}

// The state is stored before it is checked. A value that is neither Normal nor Disabled is
// therefore remembered, but the label and background keep their last look.
void XWidgetLabel::SetState(EState _state) {
  state = _state;
  if (_state != EState::Normal && _state != EState::Disabled) return;
  const bool disabled = _state == EState::Disabled;
  const LabelColor& colors = disabled ? color_disabled : color_normal;
  if (label) {
    label->color = colors.main;
    label->effectColor = colors.effect;
    // With is_change_text off, a text written through Text(value) survives state changes; with it
    // on, every change replaces that text with the stored one.
    if (is_change_text) label->text(disabled ? text_disabled : text_normal);
  }
  if (bg) bg->color = disabled ? bg_color_disabled : bg_color_normal;
}

// The colour is read only at the moment a reference is first found. Once label is set, a later
// call leaves color_normal alone, so a label currently painted with the disabled grey does not
// have that grey taken as its normal colour.
void XWidgetLabel::Reset() {
  if (!label) {
    label = GetComponentInChildren<Widgets::Label>(true);
    if (label) color_normal = LabelColor(label->color, label->effectColor);
  }
  if (!bg) {
    bg = GetComponentInChildren<Widgets::Sprite>(true);
    if (bg) bg_color_normal = bg->color;
  }
}

void XWidgetLabel::OnValidate() {
  // Has to come before SetState: it finds the targets to paint and reads their original colours
  // before they are painted over.
  Reset();
  SetState(state);
}

// ---- XWidgetSprite ----

void XWidgetSprite::VisitReferences(Engine::ReferenceVisitor& v) { v(sprite); }

void XWidgetSprite::SetState(EState _state) {
  if (!sprite) return;
  if (_state == EState::Disabled) {
    sprite->color = color_disabled;
  } else if (_state == EState::Normal) {
    sprite->color = color_normal;
  }
}

void XWidgetSprite::OnValidate() {
  sprite = GetComponentInChildren<Widgets::Sprite>(true);
  if (sprite) color_normal = sprite->color;
}

// ---- XWidgetWidget ----

void XWidgetWidget::LabelInfo::Active() {
  if (!label) return;
  // An alpha of 0 or less in main_color means "hide the label". The object is switched off and its
  // colours and text are left as they were.
  if (main_color.a <= 0) {
    label->sceneObject()->SetActive(false);
    return;
  }
  // An earlier record may have hidden the label, so showing it is part of applying a visible one.
  label->sceneObject()->SetActive(true);
  label->color = main_color;
  label->effectColor = effect_color;
  if (!is_change_text) return;
  // The same text field has two meanings: with a localize component it is a key, which is stored
  // there before OnLocalize is called to use it; without one it is the literal caption.
  if (localize) {
    localize->key = text;
    localize->OnLocalize();
  } else {
    label->text(text);
  }
}

void XWidgetWidget::SpriteInfo::Active() {
  if (sprite) {
    sprite->color = color;
    // An empty name keeps the current image, so a record can change the colour alone. The sprites
    // in sprite_list take only the colour, never the name.
    if (!sprite_name.empty()) sprite->spriteName = sprite_name;
  }
  for (const auto& s : sprite_list) {
    if (s) s->color = color;
  }
}

void XWidgetWidget::TweenerInfo::Active() {
  if (!tweener) return;
  // Rewound whether or not the tween is to run: an active one restarts from its beginning, and an
  // inactive one is stopped there instead of wherever the last state left it.
  tweener->ResetToBeginning();
  if (is_active) {
    tweener->PlayForward();
  } else {
    tweener->enabled(false);
  }
}

void XWidgetWidget::TransformInfo::Active() {
  if (!transform) return;
  // Both values are written whenever there is a target. A record that sets only the transform
  // therefore moves it to its parent's origin at scale 1, the defaults of pos and scale.
  transform->localPosition(pos);
  transform->localScale(scale);
}

void XWidgetWidget::OtherInfo::Active() {
  if (button) button->isEnabled(button_enabled);
  // If both references name the same object, the second setting stands because it is written last.
  if (active_object) active_object->SetActive(active);
  if (active_object2) active_object2->SetActive(active2);
}

// The order decides the result when parts share an object. The transform is written after the
// tween's rewind, and the activation settings come last, so a label shown by its alpha is still
// hidden when active_object is that label's object and active is false.
void XWidgetWidget::StateInfo::Active() {
  label.Active();
  sprite.Active();
  tween.Active();
  transform.Active();
  other.Active();
}

void XWidgetWidget::LabelInfo::Copy(const LabelInfo& src) { *this = src; }
void XWidgetWidget::SpriteInfo::Copy(const SpriteInfo& src) { *this = src; }
void XWidgetWidget::TweenerInfo::Copy(const TweenerInfo& src) { *this = src; }
void XWidgetWidget::TransformInfo::Copy(const TransformInfo& src) { *this = src; }
void XWidgetWidget::OtherInfo::Copy(const OtherInfo& src) { *this = src; }

// The parts are listed by hand here, in Active and in VisitReferences; a new part of StateInfo has
// to be added to all three.
void XWidgetWidget::StateInfo::Copy(const StateInfo& src) {
  label.Copy(src.label);
  sprite.Copy(src.sprite);
  tween.Copy(src.tween);
  transform.Copy(src.transform);
  other.Copy(src.other);
}

// Every reference in all three records is passed on, including those of states not in use. Plain
// values such as colours and texts are not visited.
void XWidgetWidget::VisitReferences(Engine::ReferenceVisitor& v) {
  for (StateInfo* s : {&state_info_1, &state_info_2, &state_info_3}) {
    v(s->label.label);
    v(s->label.localize);
    v(s->sprite.sprite);
    v(s->sprite.sprite_list);
    v(s->tween.tweener);
    v(s->transform.transform);
    v(s->other.button);
    v(s->other.active_object);
    v(s->other.active_object2);
  }
}

// The pointer leads into the component itself, so a change made through it edits the stored
// record, and it must not be kept longer than the component. A value outside the three states,
// such as a cast 3, gives nullptr.
XWidgetWidget::StateInfo* XWidgetWidget::GetStateInfo(EState _state) {
  switch (_state) {
    case EState::State1: return &state_info_1;
    case EState::State2: return &state_info_2;
    case EState::State3: return &state_info_3;
    default: return nullptr;
  }
}

// Setting the current state again is not skipped: its record is applied anew, which also restarts
// an active tween.
void XWidgetWidget::SetState(EState _state) {
  state = _state;
  if (StateInfo* info = GetStateInfo(_state)) info->Active();
}

// Whole records are overwritten, targets included, so any differences set up in records 2 and 3
// are lost. What is on screen stays until the next SetState.
void XWidgetWidget::CopyState() {
  state_info_2.Copy(state_info_1);
  state_info_3.Copy(state_info_1);
}
