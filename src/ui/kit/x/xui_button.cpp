/*
 * Writes and places a button's captions, manages its click handlers and its grey or disabled look,
 * and builds rows of icon and amount for two resource widgets. Each sub-caption setter shows its
 * label and fills it before the layout runs, because the layout depends on which sub-captions are
 * switched on. The resource widgets share the row helpers: a row is a copy of a sample placed
 * under a table, filled, and then arranged with the others.
 */
#include "ui/kit/x/xui_button.h"

#include "core/x/x_util_scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_resource_rows.h"

namespace {

const bool kFields = [] {
  Engine::TemplateTypes::Register<XUIButton>()
      .Inherits<XUIComponent>()
      .Field("button", &XUIButton::button)
      .Field("main_label", &XUIButton::main_label)
      .Field("sub_label1", &XUIButton::sub_label1)
      .Field("sub_label2", &XUIButton::sub_label2)
      .Field("pivotX", &XUIButton::pivotX)
      .Field("pivotY", &XUIButton::pivotY)
      .Field("disable_overlay", &XUIButton::disable_overlay)
      .Field("ignore_pivot", &XUIButton::ignore_pivot);
  Engine::TemplateTypes::Register<XUILabelResouceIcon>()
      .Inherits<XUIComponent>()
      .Field("label", &XUILabelResouceIcon::label)
      .Field("icon", &XUILabelResouceIcon::icon);
  Engine::TemplateTypes::Register<XUILabelResource>()
      .Inherits<XUIComponent>()
      .Field("table", &XUILabelResource::table)
      .Field("sample", &XUILabelResource::sample);
  Engine::TemplateTypes::Register<XUIButtonResource>()
      .Inherits<XUIComponent>()
      .Field("button", &XUIButtonResource::button)
      .Field("table", &XUIButtonResource::table)
      .Field("sample", &XUIButtonResource::sample);
  return true;
}();

void Place(const Engine::Ref<XUILabel>& l, float x, float y) {
  if (l) l->transform()->localPosition({x, y, 0});
}

// Looks at the label's own flag and not at its visibility on screen, so captions are laid out
// correctly even while the button is hidden.
bool ActiveSelf(const Engine::Ref<XUILabel>& l) { return l && l->sceneObject()->activeSelf(); }

void SetActive(const Engine::Ref<Engine::Component>& c, bool active) {
  if (c) {
    if (Engine::Ref<Engine::SceneObject> o = c->sceneObject()) o->SetActive(active);
  }
}

// A resource without a picture gives nullptr, which SetLabel takes as "leave the icon alone".
const char* ResourceSprite(Zov::Data::EResourceType resource) {
  using R = Zov::Data::EResourceType;
  switch (resource) {
    case R::mineral: return "icon_resource_mineral";
    case R::metal: return "icon_resource_metal";
    case R::gas: return "icon_resource_gas";
    case R::silver: return "icon_resource_silver";
    case R::gold: return "icon_resource_gold";
    default: return nullptr;
  }
}

void AddRow(const Engine::Ref<Widgets::Table>& table, const Engine::Ref<XUILabelResouceIcon>& sample,
            Zov::Data::EResourceType resource, int count) {
  if (!table || !sample) return;
  // The sample itself is never filled; it stays the pattern for later rows. If no copy comes back,
  // the table is left as it was.
  Engine::Ref<Engine::SceneObject> row = XUtil::Instantiate(sample->sceneObject(), table->transform());
  if (!row) return;
  if (Engine::Ref<XUILabelResouceIcon> icon = row->GetComponent<XUILabelResouceIcon>()) {
    icon->SetLabel(resource, std::to_string(count));
  }
  // Runs once per added row, after the text is set, so the table arranges the row with its final
  // content.
  table->Reposition();
}

void ClearRows(const Engine::Ref<Widgets::Table>& table) {
  if (!table) return;
  const Engine::Ref<Engine::Transform> t = table->transform();
  // Counting down keeps the remaining indexes valid even if a child leaves the table at once:
  // three children are visited as 2, 1, 0. Rows are not tracked separately, so every child of the
  // table is destroyed, whoever put it there.
  for (int i = t->childCount() - 1; i >= 0; --i) {
    if (Engine::Ref<Engine::Transform> child = t->GetChild(i)) Engine::Destroy(child->sceneObject());
  }
}

}  // namespace

// ---- XUIButton ----

void XUIButton::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(button);
  v(main_label);
  v(sub_label1);
  v(sub_label2);
  v(disable_overlay);
}

// Callers count from 0 while the fields count from 1. Another index gives an empty reference, so
// the setters write nothing but can still run the layout.
Engine::Ref<XUILabel> XUIButton::SubLabel(int index) const {
  if (index == 0) return sub_label1;
  if (index == 1) return sub_label2;
  return {};
}

void XUIButton::SetMainLabel(const std::string& _text) {
  if (main_label) main_label->Set(_text);
}

// Passing reset as false lets a caller change several captions and pay for one layout at the end.
// When it is true, the labels are arranged around the pivot, not sent back to the origin.
void XUIButton::SetSubLabel(int index, const std::string& text, bool reset) {
  if (Engine::Ref<XUILabel> l = SubLabel(index)) {
    l->sceneObject()->SetActive(true);
    l->Set(text);
  }
  if (reset) ResetLabelPosition(false);
}

void XUIButton::SetSubLabelCount(int index, int count, int type, bool reset) {
  if (Engine::Ref<XUILabel> l = SubLabel(index)) {
    l->sceneObject()->SetActive(true);
    l->SetCount(count, type);
  }
  if (reset) ResetLabelPosition(false);
}

// Has no reset choice: the layout runs on every call, as it does in SetSubLabelTime.
void XUIButton::SetSubLabelNeed(int index, int64_t count, int64_t need, int type) {
  if (Engine::Ref<XUILabel> l = SubLabel(index)) {
    l->sceneObject()->SetActive(true);
    l->SetNeed(count, need, type);
  }
  ResetLabelPosition(false);
}

void XUIButton::SetSubLabelTime(int index, const Engine::DateTime& time, int type) {
  if (Engine::Ref<XUILabel> l = SubLabel(index)) {
    l->sceneObject()->SetActive(true);
    l->SetTime(time, type);
  }
  ResetLabelPosition(false);
}

// Hides both sub-captions and then asks for the origin layout, which puts the main label back in
// the centre after it was raised to make room.
void XUIButton::ResetLabel() {
  SetActive(sub_label1, false);
  SetActive(sub_label2, false);
  ResetLabelPosition(true);
}

// With breset every label goes to its parent's origin; without it they are spread by the pivot
// according to which sub-captions are on. ignore_pivot turns off both, so positions set in the
// template stay.
void XUIButton::ResetLabelPosition(bool breset) {
  if (ignore_pivot) return;
  if (breset) {
    Place(main_label, 0, 0);
    Place(sub_label1, 0, 0);
    Place(sub_label2, 0, 0);
    return;
  }
  if (!sub_label1 && !sub_label2) {
    Place(main_label, 0, 0);
    return;
  }
  const bool first = ActiveSelf(sub_label1);
  const bool second = ActiveSelf(sub_label2);
  if (!first && !second) return;
  const auto x = static_cast<float>(pivotX);
  const auto y = static_cast<float>(pivotY);
  // With pivotX 40 and pivotY 12, the main label goes to (0, 12). Two sub-captions go below it at
  // (-40, -12) and (40, -12), the first on the left; a single one is centred at (0, -12).
  Place(main_label, 0, y);
  if (first && second) {
    Place(sub_label2, x, -y);
    Place(sub_label1, -x, -y);
  } else if (first) {
    Place(sub_label1, 0, -y);
  } else {
    Place(sub_label2, 0, -y);
  }
}

// The handle is what RemoveEvent needs to take this one action off again. Without a button nothing
// is added and 0 comes back.
Widgets::EventDelegateList::Handle XUIButton::AddEvent(std::function<void()> action) {
  if (!button) return 0;
  return button->onClick.Add(std::move(action));
}

// Replaces every handler on the button, including those added through AddEvent, so use AddEvent
// where others must keep theirs.
void XUIButton::SetEvent(std::function<void()> action) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(action));
}

void XUIButton::RemoveEvent(Widgets::EventDelegateList::Handle eventDel) {
  if (button) button->onClick.Remove(eventDel);
}

void XUIButton::SetGrayScale(bool bgray) {
  // The colours must be cached before the first greying, or the grey would be stored as the
  // default. The flag is set only when there is a button, so one assigned later is still cached on
  // the next call.
  if (!is_call_cache_Default_color && button) {
    button->CacheDefaultColor();
    is_call_cache_Default_color = true;
  }
  XUIComponent::SetGrayScale(bgray);
}

void XUIButton::SetEnable(bool benable) {
  const Engine::Ref<Engine::SceneObject> self = sceneObject();
  if (!self) return;
  self->SetActive(true);
  SetActive(button, benable);
  SetActive(main_label, benable);
  // Sub-captions are only hidden here. Enabling again does not bring them back; the next
  // SetSubLabel call or one of its variants does.
  if (!benable) {
    SetActive(sub_label1, false);
    SetActive(sub_label2, false);
  }
  if (disable_overlay) disable_overlay->SetEnable(!benable);
  SetGrayScale(false);
  self->SetActive(benable);
}

// ---- resource rows ----

void XUILabelResouceIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(label);
  v(icon);
}

void XUILabelResouceIcon::SetLabel(Zov::Data::EResourceType resource, const std::string& text) {
  // A resource without a picture keeps the icon the row already has, which for a new row is the
  // sample's; the text is set either way.
  if (const char* sprite = ResourceSprite(resource); sprite != nullptr && icon) icon->spriteName = sprite;
  if (label) label->Set(text);
}

void XUILabelResource::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(table);
  v(sample);
}

void XUILabelResource::AddResource(Zov::Data::EResourceType resource, int count) { AddRow(table, sample, resource, count); }

void XUILabelResource::Clear() { ClearRows(table); }

void XUILabelResource::SetGrayScale(bool bgray) {
  // Rows come and go between calls, so the list is made again before the grey is applied; an older
  // one would not take in rows added since.
  if (grayscaler) grayscaler->MakeList();
  XUIComponent::SetGrayScale(bgray);
}

void XUIButtonResource::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(button);
  v(table);
  v(sample);
}

void XUIButtonResource::AddResource(Zov::Data::EResourceType resource, int count) { AddRow(table, sample, resource, count); }

void XUIButtonResource::Clear() { ClearRows(table); }

// Follows the same order as XUILabelResource: the list first, then the base class applies the grey
// to the rows present now.
void XUIButtonResource::SetGrayScale(bool bgray) {
  if (grayscaler) grayscaler->MakeList();
  XUIComponent::SetGrayScale(bgray);
}
