/*
 * Binds three icon frames to their template fields and fills them. The beacon and the captain icon
 * hand target and offset to their attachment base, while the plain icon just holds a sprite. The
 * captain frame takes a pooled profile icon in Awake and keeps it hidden; each later Set shows
 * either that icon or the commander sprite and hides the other, so Awake has to run before a
 * profile can appear.
 */
#include "field/hud/ui_field_object_icons.h"

#include "core/util/debug/debug.h"
#include "data/tables/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/widgets/icons/ui_icon_captain.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

namespace {
// The lambda runs once during static initialization, so no opener has to register the types. Each
// quoted name pairs a template field with the member it fills.
const bool kFieldObjectIconsTypes = [] {
  Engine::TemplateTypes::Register<UiFieldObjectBeaconIcon>(UiFieldObjectBeaconIcon::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("spriteIcon", &UiFieldObjectBeaconIcon::spriteIcon);
  Engine::TemplateTypes::Register<UiFieldObjectIconCaptain>(UiFieldObjectIconCaptain::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("widgetIconRoot", &UiFieldObjectIconCaptain::widgetIconRoot)
      .Field("spriteCaptain", &UiFieldObjectIconCaptain::spriteCaptain);
  Engine::TemplateTypes::Register<UiFieldIcon>(UiFieldIcon::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("sprite", &UiFieldIcon::sprite);
  return true;
}();

// Parts that are not set are skipped, so callers need no null test.
template <class T>
void FieldObjectIconsShow(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}
}  // namespace

// ---- beacon ----

UiFieldObjectBeaconIcon* UiFieldObjectBeaconIcon::SetTarget(const Engine::Ref<Engine::Transform>& target,
                                                            Engine::Vector3 offset) {
  UiFieldAttachment::SetTarget(target, offset);
  return this;
}
void UiFieldObjectBeaconIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  (void)kFieldObjectIconsTypes;
  UiFieldAttachment::VisitReferences(v);
  v(spriteIcon);
}

// ---- captain ----

struct UiFieldObjectIconCaptain::Pooled {
  Zov::Scene::Ui::IconHandle<Zov::Scene::Ui::UiIconCaptain> handle;
  // An empty handle gives an empty reference, so callers test the icon alone and need not look at
  // the handle.
  Engine::Ref<Zov::Scene::Ui::UiIconCaptain> Icon() const {
    return handle ? handle->Target() : Engine::Ref<Zov::Scene::Ui::UiIconCaptain>();
  }
};

UiFieldObjectIconCaptain::~UiFieldObjectIconCaptain() = default;

void UiFieldObjectIconCaptain::Awake() {
  UiFieldAttachment::Awake();
  // Taken once for the frame's life: the frame itself is pooled by its page.
  _pooled = std::make_shared<Pooled>();
  // The copy constructor leaves _pooled out, so a copied frame takes its icon here and does not
  // carry over that of its source.
  _pooled->handle = Zov::Scene::Ui::UiIconCaptain::Get();
  auto icon = _pooled->Icon();
  if (!icon) {
    Debug::LogError("[Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectIconCaptain] : no captain icon in the pool; "
                    "the profile shows nothing.");
    return;
  }
  // Without an icon root the icon is fitted under the frame itself.
  Zov::Scene::Ui::Utility::Extensions::SetParentFit(icon.As<Engine::Component>(),
                                                    widgetIconRoot ? widgetIconRoot->transform() : transform());
  // Hidden until Set chooses between profile and sprite.
  icon->sceneObject()->SetActive(false);
}

Engine::Ref<Engine::Component> UiFieldObjectIconCaptain::ProfileIcon() const {
  return _pooled ? _pooled->Icon().As<Engine::Component>() : Engine::Ref<Engine::Component>();
}

UiFieldObjectIconCaptain* UiFieldObjectIconCaptain::SetTarget(const Engine::Ref<Engine::Transform>& target,
                                                              Engine::Vector3 offset) {
  UiFieldAttachment::SetTarget(target, offset);
  return this;
}

// Each branch switches the other look off first, because an earlier Set may have left it showing.
// With no pooled icon, a profile request leaves both looks hidden.
UiFieldObjectIconCaptain* UiFieldObjectIconCaptain::Set(const std::string& iconName, bool isProfile) {
  auto icon = _pooled ? _pooled->Icon() : Engine::Ref<Zov::Scene::Ui::UiIconCaptain>();
  if (isProfile) {
    FieldObjectIconsShow(spriteCaptain, false);
    if (icon) {
      icon->sceneObject()->SetActive(true);
      icon->Set(iconName, 0, 0);
    }
    return this;
  }
  if (icon) icon->sceneObject()->SetActive(false);
  FieldObjectIconsShow(spriteCaptain, true);
  const auto* row = Zov::Table::Manager::hero_base.GetItem(iconName);
  if (!row) {
    ZOV_LOG_WARNING("{0}", "[Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectIconCaptain] : no hero_base row " + iconName +
                      "; the commander sprite has no list key.");
  }
  // A row whose LIST_KEY is abc gives icon_commander_abc. Without a row the name is the bare
  // prefix, which still replaces the sprite name of the previous captain.
  if (spriteCaptain) spriteCaptain->spriteName = "icon_commander_" + (row ? row->LIST_KEY : std::string());
  return this;
}

void UiFieldObjectIconCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFieldAttachment::VisitReferences(v);
  v(widgetIconRoot), v(spriteCaptain);
}

// ---- plain icon ----

void UiFieldIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(sprite);
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
