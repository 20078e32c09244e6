/*
 * Fills one row with a planet's table data and wires its two buttons. SetContents does the work,
 * and SetContent is a shortcut that looks the planet up by key and passes no discard action. Buff
 * texts come from PlanetBuff, which turns a skill key into a description and a value. The fixed
 * captions are written once in Awake, while everything that depends on the planet is written on
 * each fill.
 */
#include "ui/content/occupation_planet/ui_occupation_planet_info_item.h"

#include "core/util/text/string_format.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using Row = UiOccupationPlanetInfoItem;

// Runs during static initialization; the bool only gives the registration a place to happen.
const bool kPlanetInfoItemTypes = [] {
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &Row::spriteIcon)
      .Field("labelName", &Row::labelName)
      .Field("labelPosition", &Row::labelPosition)
      .Field("buttonPosition", &Row::buttonPosition)
      .Field("labelStaticBuff", &Row::labelStaticBuff)
      .Field("labelBuffDesc1", &Row::labelBuffDesc1)
      .Field("labelBuffValue1", &Row::labelBuffValue1)
      .Field("labelBuffDesc2", &Row::labelBuffDesc2)
      .Field("labelBuffValue2", &Row::labelBuffValue2)
      .Field("buttonDiscard", &Row::buttonDiscard)
      .Field("labelDiscard", &Row::labelDiscard);
  return true;
}();

// A player without guild data gets false, so the discard button is hidden rather than left as it
// was.
bool PlanetRowMayDiscard() {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  return guild && guild->HasPermission(Zov::Data::Target::GuildPermission::DISCARD_OCCUPATION_PLANET);
}

}  // namespace

// An unknown key gives two empty strings, which SetContents writes to the labels, so an old buff
// text is cleared and not kept.
PlanetBuffText PlanetBuff(int32_t skillPlanetKey) {
  const auto* skill = Zov::Table::Manager::skill_planet.GetItem(skillPlanetKey);
  if (!skill) return {};
  return {ToLocalize(skill->DESC1_), Zov::Text::Format("{0}{1}", skill->VALUE, ToLocalize(skill->DESC2_))};
}

// The members are copied by hand, so a field added to the class must be added here too, or it will
// be default-constructed in every copy.
Row::UiOccupationPlanetInfoItem(const UiOccupationPlanetInfoItem& other)
    : UiFrame(other), spriteIcon(other.spriteIcon), labelName(other.labelName), labelPosition(other.labelPosition),
      labelStaticBuff(other.labelStaticBuff), labelBuffDesc1(other.labelBuffDesc1),
      labelBuffValue1(other.labelBuffValue1), labelBuffDesc2(other.labelBuffDesc2),
      labelBuffValue2(other.labelBuffValue2), labelDiscard(other.labelDiscard), buttonPosition(other.buttonPosition),
      buttonDiscard(other.buttonDiscard) {}

void Row::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelStaticBuff, 103923);
  if (buttonDiscard) X::SetLocalized(labelDiscard, 105315);
}

Engine::Ref<Row> Row::SetContents(const Zov::Table::planet_etcTableItem* row, DiscardAction discard) {
  Engine::Ref<Row> self(this);
  // This return comes before any write, so a failed lookup in SetContent leaves the previous
  // planet and its click handlers in place.
  if (!row) return self;
  X::SetIconModuleSprite(spriteIcon, row->ICON);
  X::SetText(labelName, ToLocalize(row->NAME_));
  const auto buff1 = PlanetBuff(row->ABILITY1);
  const auto buff2 = PlanetBuff(row->ABILITY2);
  X::SetText(labelBuffDesc1, buff1.description);
  X::SetText(labelBuffValue1, buff1.value);
  X::SetText(labelBuffDesc2, buff2.description);
  X::SetText(labelBuffValue2, buff2.value);
  X::SetText(labelPosition, Zov::Text::Format("X {0} : Y {1}", row->X, row->Y));
  // The cell and, further down, the key are copied into the handlers, so a later click does not
  // read through the row pointer.
  const int32_t x = row->X, y = row->Y;
  X::SetClickEvent(buttonPosition, [x, y] {
    Zov::UI::OpenMainPage();
    Zov::UI::CloseAllPopUp();
    Zov::Net::Socket::Manager::SendShortCut(x, y, std::string());
  });
  if (buttonDiscard) {
    // The permission is read at fill time; a change of rank shows only after the next SetContents.
    buttonDiscard->sceneObject()->SetActive(PlanetRowMayDiscard());
    const std::string key = row->KEY;
    // The action may be empty, as it is when the row is filled through SetContent, hence the test
    // before the call.
    X::SetClickEvent(buttonDiscard, [discard, key] { if (discard) discard(key); });
  }
  return self;
}

Engine::Ref<Row> Row::SetContent(const std::string& planetKey) {
  return SetContents(Zov::Table::Manager::planet_etc.GetItem(planetKey), nullptr);
}

void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  // The list holds addresses because a braced list of the references themselves would make the
  // visitor work on copies instead of the members.
  for (auto* ref : {&labelName, &labelPosition, &labelStaticBuff, &labelBuffDesc1, &labelBuffValue1, &labelBuffDesc2,
                    &labelBuffValue2, &labelDiscard}) {
    v(*ref);
  }
  v(buttonPosition);
  v(buttonDiscard);
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
