/*
 * Fills a captain line or a ship line with an icon, a name and, for ships, a count. Each line
 * shows the icon wired in its template if there is one; otherwise the first valid `Set` takes one
 * from the pool and places it under `icon_root`. `Set` first checks the key or id, then makes sure
 * of the icon, then writes the labels from the tables. Each part is optional, so a line lacking a
 * label or an icon still fills the rest.
 */
#include "ui/content/module/control_center/ui_assemble_rows.h"

#include "core/ui/ui_frame_extension.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/kit/x/xui_component.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content::Module::ControlCenter {

namespace {

using Zov::Extension::ToLocalize;
using Captain = UiAssembleCaptainInfo;
using Ship = UiAssembleShipInfo;

const bool kAssembleRowTypes = [] {
  Engine::TemplateTypes::Register<Captain>(Captain::FullName)
      .Field("icon_root", &Captain::icon_root)
      .Field("label_name", &Captain::label_name)
      .Field("hide_override", &Captain::hide_override)
      .Field("_icon_captain", &Captain::_icon_captain);
  Engine::TemplateTypes::Register<Ship>(Ship::FullName)
      .Field("icon_root", &Ship::icon_root)
      .Field("label_count", &Ship::label_count)
      .Field("label_name", &Ship::label_name)
      .Field("_icon_ship", &Ship::_icon_ship);
  return true;
}();

// The localised `_NAME` of the captain's list row; empty without the rows.
std::string AssembleRowsCaptainName(const std::string& heroKey) {
  // Two lookups: the hero key finds the base row, and that row's `LIST_KEY` finds the list row
  // holding the name. A miss at either step gives empty text.
  const auto* base = Zov::Table::Manager::hero_base.GetItem(heroKey);
  if (!base || base->LIST_KEY.empty()) return {};
  const auto* list = Zov::Table::Manager::hero_list.GetItem(base->LIST_KEY);
  return list ? ToLocalize(list->NAME_) : std::string();
}

}  // namespace

// ---- captain line ----

Captain::UiAssembleCaptainInfo(const UiAssembleCaptainInfo& other)
    : Engine::Component(other), icon_root(other.icon_root), label_name(other.label_name),
      hide_override(other.hide_override) {}

// The wired icon wins over the pooled one. The result may be null, before `Initialize` or when the
// pool gave nothing, so callers test it.
Engine::Ref<UiIconCaptain> Captain::IconCaptain() const {
  if (_icon_captain) return _icon_captain;
  return _pooledIconCaptain ? _pooledIconCaptain->Target() : Engine::Ref<UiIconCaptain>();
}

// Can be called repeatedly: it returns at once when an icon exists, and tries the pool again after
// an earlier call got none.
void Captain::Initialize() {
  if (IconCaptain()) return;
  _pooledIconCaptain = UiIconCaptain::Get();
  if (!_pooledIconCaptain || !_pooledIconCaptain->Target()) return;
  // Without an `icon_root` the icon goes under the line itself. Depths are adjusted after the
  // move, since the icon has only then joined this line's widgets.
  Utility::Extensions::SetParentFit(_pooledIconCaptain->Target(), icon_root ? icon_root : transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void Captain::Set(const std::string& heroKey, int32_t level, bool isHide) {
  if (heroKey.empty()) return;
  _heroKey = heroKey;
  Initialize();
  if (auto icon = IconCaptain()) {
    icon->sceneObject()->SetActive(true);
    // Setting the captain starts from the icon's reset, so the option follows it.
    icon->Set(heroKey, level, 0);
    icon->SetOptionShowDetail(!isHide);
  }
  if (label_name) label_name->Set(AssembleRowsCaptainName(heroKey));
  // The cover and the icon's detail are opposites: with `isHide` true the cover is on and the
  // detail off.
  if (hide_override) hide_override->SetEnable(isHide);
}

void Captain::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(icon_root);
  v(label_name);
  v(hide_override);
  v(_icon_captain);
}

// ---- ship line ----

Ship::UiAssembleShipInfo(const UiAssembleShipInfo& other)
    : Engine::Component(other), icon_root(other.icon_root), label_count(other.label_count),
      label_name(other.label_name) {}

// Same order as for captains: the wired icon, then the pooled one, else null.
Engine::Ref<UiIconShip> Ship::IconShip() const {
  if (_icon_ship) return _icon_ship;
  return _pooledIconShip ? _pooledIconShip->Target() : Engine::Ref<UiIconShip>();
}

void Ship::Initialize() {
  if (IconShip()) return;
  _pooledIconShip = UiIconShip::Get();
  if (!_pooledIconShip || !_pooledIconShip->Target()) return;
  Utility::Extensions::SetParentFit(_pooledIconShip->Target(), icon_root ? icon_root : transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// The part shared by both `Set` overloads. False means the id was refused and nothing changed, so
// they leave the count alone too; a missing icon or table row still gives true.
bool Ship::Show(int32_t shipId) {
  if (shipId <= 0) return false;
  _shipId = shipId;
  Initialize();
  if (auto icon = IconShip()) {
    icon->sceneObject()->SetActive(true);
    icon->Set(shipId);
  }
  if (label_name) {
    const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipId);
    // An id without a table row clears the name, so a reused line does not keep the previous
    // ship's.
    label_name->Set(row ? ToLocalize(row->NAME_) : std::string());
  }
  return true;
}

void Ship::Set(int32_t shipId, int32_t count) {
  if (!Show(shipId)) return;
  if (label_count) label_count->SetCount(count, 1);
}

void Ship::Set(int32_t shipId, const std::string& countText) {
  if (!Show(shipId)) return;
  if (label_count) label_count->Set(countText);
}

void Ship::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(icon_root);
  v(label_count);
  v(label_name);
  v(_icon_ship);
}

}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
