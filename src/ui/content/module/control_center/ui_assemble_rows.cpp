#include "ui/content/module/control_center/ui_assemble_rows.h"

#include "core/util/scene/component_extension.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::Content::Module::ControlCenter {

namespace {

using Captain = UiAssembleCaptainLine;
using Ship = UiAssembleShipLine;
using Vantel::Framework::Extension::SetShown;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<Captain>(Captain::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &Captain::spriteIcon)
      .Field("labelLevel", &Captain::labelLevel)
      .Field("labelName", &Captain::labelName)
      .Field("widgetDetail", &Captain::widgetDetail);
  Engine::TemplateTypes::Register<Ship>(Ship::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &Ship::spriteIcon)
      .Field("labelCount", &Ship::labelCount)
      .Field("labelName", &Ship::labelName);
  return true;
}();

}  // namespace

void Captain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon), v(labelLevel), v(labelName), v(widgetDetail);
}

void Captain::Set(const std::string& heroKey, int32_t level, bool hideDetail) {
  if (heroKey.empty()) return;
  _heroKey = heroKey;
  const auto* base = Table::Manager::hero_base.GetItem(heroKey);
  const auto* list = base ? Table::Manager::hero_list.GetItem(base->LIST_KEY) : nullptr;
  if (spriteIcon) Extension::SetIconCaptain(spriteIcon, list ? list->ICON : std::string());
  if (labelLevel) labelLevel->text(Extension::ToLevel(level));
  if (labelName) labelName->text(list ? Zov::Extension::ToLocalize(list->NAME_) : std::string());
  SetShown(widgetDetail, !hideDetail);
}

void Ship::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon), v(labelCount), v(labelName);
}

void Ship::Set(int32_t shipId, int32_t count) {
  if (shipId <= 0) return;
  _shipId = shipId;
  _count = count;
  const auto* row = Table::Manager::unit_ship.GetItem(shipId);
  if (spriteIcon) Extension::SetIconShip(spriteIcon, shipId);
  if (labelCount) labelCount->text(Extension::ToNumberWithComma(count));
  if (labelName) labelName->text(row ? Zov::Extension::ToLocalize(row->NAME_) : std::to_string(shipId));
}

}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
