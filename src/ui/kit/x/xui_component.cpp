#include "ui/kit/x/xui_component.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/event_system.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_event_fields.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace {

void RecordGrayLists(XUIGrayScaler& g, bool asMade);

const bool kFields = [] {
  auto base = Engine::TemplateTypes::Register<XUIComponent>()
                  .Field("grayscaler", &XUIComponent::grayscaler)
                  .Field("color_list", &XUIComponent::color_list);
  XUIEventFields::Bind(base, "onHoldEvent", [](XUIComponent& c) -> XUIEventCalls& { return c.onHoldEvent.calls; });
  Engine::Messages::Register<XUIComponent>("OnTooltip", &XUIComponent::OnTooltip);
  // What a designer wires to events: the scaler's commands and the tooltip.
  Engine::Messages::Register<XUIGrayScaler>("GrayScale", &XUIGrayScaler::GrayScale);
  Engine::Messages::Register<XUIGrayScaler>("OriginalColor", &XUIGrayScaler::OriginalColor);
  Engine::Messages::Register<XUIGrayScaler>("MakeList", &XUIGrayScaler::MakeList);
  Engine::Messages::Register<XUIToolTip>("ShowToolTip", &XUIToolTip::ShowToolTip);

  Engine::TemplateTypes::Register<XUIGrayScaler>()
      .Field("colliderActivate", &XUIGrayScaler::colliderActivate)
      .Field("collider_list", &XUIGrayScaler::collider_list)
      .Field("overlay", &XUIGrayScaler::overlay)
      // Recorded widgets as data: each gets its colour of the moment the
      // template is realised, as MakeList would record it (read again once
      // it is, below: a widget under the scaler's object gets its own
      // colour only after the list is read).
      .Custom("widget_list", [](XUIGrayScaler& g, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        g.widget_list.clear();
        for (const auto& w : Engine::TemplateValueAs<std::vector<Engine::Ref<Widgets::Widget>>>(v, r)) {
          XUIWidget record;
          record.Init(w);
          g.widget_list.push_back(record);
        }
      })
      // A template that records no lists (neither written) gets the ones the
      // editor's MakeList would have stored: its colours as made, captions
      // and the overlay's widgets left out. Recorded on the prototype, before
      // any code colours a clone or greys one that has not woken yet.
      .Realised([](XUIGrayScaler& g, const Engine::TemplateComponent& made) {
        const bool written = std::any_of(made.fields.begin(), made.fields.end(), [](const Engine::TemplateField& f) {
          return f.name == "widget_list" || f.name == "collider_list";
        });
        if (!written) {
          RecordGrayLists(g, true);
          return;
        }
        for (XUIWidget& w : g.widget_list) w.Init(w.widget);
      });

  Engine::TemplateTypes::Register<XUIColorList>().Custom(
      "preset", [](XUIColorList& list, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        list.preset.color_list.clear();
        for (const std::string& hex : Engine::TemplateValueAs<std::vector<std::string>>(v, r)) {
          const std::optional<Engine::Color> color = XUIColorList::FromHex(hex);
          if (!color) throw Engine::TemplateError("colour '" + hex + "' is not RRGGBB or RRGGBBAA");
          list.preset.color_list.push_back(XUIColorEntry{*color, {}});
        }
      });

  Engine::TemplateTypes::Register<XUIToolTip>().Custom(
      "target_widget", [](XUIToolTip& t, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
        XUIWidget record;
        record.Init(Engine::TemplateValueAs<Engine::Ref<Widgets::Widget>>(v, r));
        t.target_widget = record;
      });
  return true;
}();

}  // namespace

// ---- wired calls ----

void XUIEventCalls::Send(const std::any& arg) const {
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i] || i >= messages.size() || messages[i].empty()) continue;
    Engine::Messages::Call(targets[i], messages[i], arg);
  }
}

// ---- XUIComponent ----

void XUIComponent::VisitReferences(Engine::ReferenceVisitor& v) {
  v(grayscaler);
  v(color_list);
  v(onHoldEvent.calls.targets);
}

void XUIComponent::SetGrayScale(bool bgray) {
  if (grayscaler) grayscaler->SetGrayScale(bgray);
}

void XUIComponent::SetEnable(bool benable) {
  if (Engine::Ref<Engine::SceneObject> o = sceneObject()) o->SetActive(benable);
}

void XUIComponent::BindColorList() {
  if (color_list) return;
  if (Engine::Ref<XUIColorList> list = XUIColorList::Instance()) color_list = list;
}

Engine::Color XUIComponent::GetColor(int index) {
  BindColorList();
  return color_list ? color_list->GetColor(index) : Engine::Color::white();
}

std::string XUIComponent::GetColorString(int index) {
  BindColorList();
  return color_list ? color_list->GetColorString(index) : std::string("[-]");
}

void XUIComponent::OnTooltip(bool state) { onHoldEvent.Invoke(state); }

void XUIComponent::SetLocalPosition(Engine::Vector3 pos) {
  if (pos == Engine::Vector3{0, 0, 0}) return;
  if (Engine::Ref<Engine::Transform> t = transform()) t->localPosition(pos);
}

// ---- XUIWidget and XUIGrayScaler ----

void XUIWidget::Init(const Engine::Ref<Widgets::Widget>& w) {
  widget = w;
  if (w) original_color = w->color;
}

void XUIWidget::Set(bool bgray) {
  if (!widget) return;
  widget->color = bgray ? Engine::Color(gray_color.r, gray_color.g, gray_color.b, original_color.a) : original_color;
}

void XUIGrayScaler::VisitReferences(Engine::ReferenceVisitor& v) {
  for (XUIWidget& w : widget_list) v(w.widget);
  v(collider_list);
  v(overlay);
}

namespace {
// A face under the caption beside it: a sprite or texture on a sibling object
// drawn below the label, with the label's centre on it.
bool XUIGrayScalerIsFaceUnder(const Engine::Ref<Engine::Transform>& sibling, const Engine::Ref<Widgets::Widget>& label) {
  Engine::Ref<Widgets::Widget> face = sibling->GetComponent<Widgets::Sprite>();
  if (!face) face = sibling->GetComponent<Widgets::TextureWidget>();
  if (!face || face->depth() >= label->depth()) return false;
  const auto area = face->worldCorners();
  const auto corners = label->worldCorners();
  const float x = (corners[0].x + corners[2].x) * 0.5f, y = (corners[0].y + corners[2].y) * 0.5f;
  return x >= std::min(area[0].x, area[2].x) && x <= std::max(area[0].x, area[2].x) &&
         y >= std::min(area[0].y, area[2].y) && y <= std::max(area[0].y, area[2].y);
}

// A caption: a label drawn over a sprite or texture of the greyed control
// (its own object or one above it, up to the scaler's, or a face beside it
// under the same parent). Greyed, the backdrop takes the grey tint; the
// caption keeps its own colour, since a white caption tinted the same grey
// would vanish into it. A label with nothing under it (a row of text greyed
// as a whole) takes the tint like any widget.
bool XUIGrayScalerIsCaption(const Engine::Ref<Widgets::Widget>& w, const Engine::Ref<Engine::Transform>& top) {
  if (!w.As<Widgets::Label>()) return false;
  for (Engine::Ref<Engine::Transform> t = w->transform(); t; t = t->parent()) {
    if (t->GetComponent<Widgets::Sprite>() || t->GetComponent<Widgets::TextureWidget>()) return true;
    if (t == top) break;
  }
  const Engine::Ref<Engine::Transform> own = w->transform();
  const Engine::Ref<Engine::Transform> parent = own && own != top ? own->parent() : Engine::Ref<Engine::Transform>();
  if (!parent) return false;
  for (int i = 0; i < parent->childCount(); ++i) {
    const Engine::Ref<Engine::Transform> sibling = parent->GetChild(i);
    if (sibling && sibling != own && XUIGrayScalerIsFaceUnder(sibling, w)) return true;
  }
  return false;
}

// Records the widgets and colliders of the scaler's hierarchy, as MakeList
// says. Shown: the objects visited. In a scene that is the objects active in
// the hierarchy; in a template's prototype (under its inactive holder, where
// nothing is active in the hierarchy) the objects active as the template
// made them, counted from the scaler's own object, as the editor shows a
// template it records from.
void RecordGrayLists(XUIGrayScaler& g, bool asMade) {
  g.widget_list.clear();
  g.collider_list.clear();
  const Engine::Ref<Engine::SceneObject> self = g.sceneObject();
  if (!self) return;
  const Engine::Ref<Engine::Transform> top = g.transform();
  auto shown = [&](const Engine::Ref<Engine::Transform>& at) {
    if (!asMade) return at->sceneObject()->activeInHierarchy();
    for (Engine::Ref<Engine::Transform> t = at; t && t != top; t = t->parent()) {
      if (!t->sceneObject()->activeSelf()) return false;
    }
    return true;
  };
  auto recorded = [&g](const Engine::Ref<Widgets::Widget>& w) {
    for (const XUIWidget& r : g.widget_list) {
      if (r.widget == w) return true;
    }
    return false;
  };
  if (Engine::Ref<Widgets::Widget> own = g.GetComponent<Widgets::Widget>(); own && !XUIGrayScalerIsCaption(own, top)) {
    XUIWidget record;
    record.Init(own);
    g.widget_list.push_back(record);
  }
  if (Engine::Ref<Widgets::BoxCollider> own = g.GetComponent<Widgets::BoxCollider>()) g.collider_list.push_back(own);

  const Engine::Ref<Engine::Transform> overlayRoot = g.overlay ? g.overlay->transform() : Engine::Ref<Engine::Transform>();
  for (const Engine::Ref<Widgets::Widget>& w : g.GetComponentsInChildren<Widgets::Widget>(true)) {
    if (!w || !shown(w->transform())) continue;
    if (overlayRoot && w->transform()->IsChildOf(overlayRoot)) continue;
    if (recorded(w) || XUIGrayScalerIsCaption(w, top)) continue;
    XUIWidget record;
    record.Init(w);
    g.widget_list.push_back(record);
  }
  for (const Engine::Ref<Widgets::BoxCollider>& c : g.GetComponentsInChildren<Widgets::BoxCollider>(true)) {
    if (!c || !shown(c->transform())) continue;
    bool known = false;
    for (const auto& k : g.collider_list) known = known || k == c;
    if (!known) g.collider_list.push_back(c);
  }
}
}  // namespace

void XUIGrayScaler::MakeList() { RecordGrayLists(*this, false); }

void XUIGrayScaler::SetGrayScale(bool bgray) {
  lastGray_ = bgray;
  for (XUIWidget& w : widget_list) w.Set(bgray);
  if (!colliderActivate) {
    for (const auto& c : collider_list) {
      if (c) c->enabled(!bgray);
    }
  }
  if (overlay && overlay->sceneObject() != sceneObject()) overlay->SetEnable(bgray);
}

// ---- XUIColorList ----

std::optional<Engine::Color> XUIColorList::FromHex(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    unsigned value = 0;
    for (size_t k = 0; k < 2; ++k) {
      const char c = hex[i * 2 + k];
      unsigned d;
      if (c >= '0' && c <= '9') {
        d = static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        d = static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        d = static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
      value = value * 16 + d;
    }
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

// ---- XUIToolTip ----

void XUIToolTip::VisitReferences(Engine::ReferenceVisitor& v) {
  if (target_widget) v(target_widget->widget);
}

void XUIToolTip::Awake() {
  screen_size[0] = static_cast<float>(Engine::Screen::width());
  screen_size[1] = static_cast<float>(Engine::Screen::height());
}

void XUIToolTip::ShowToolTip(bool bState) {
  if (!target_widget) return;
  const Engine::Ref<Engine::SceneObject> self = sceneObject();
  if (!self) return;
  self->SetActive(bState);
  if (!bState) return;
  const Engine::Vector2 pointer = Engine::EventSystems::EventSystem::pointerPosition();
  transform()->localPosition({pointer.x - screen_size[0] * 0.5f, pointer.y - screen_size[1] * 0.5f, 0.0f});
}
