/*
 * Fills a page with a guild building's description and one grid entry for each ability found in
 * the skill table. SetContent parks the entries on show, then asks NewItem for one per ability and
 * has that entry fill its own icon and labels. ability_list keeps the entries for reuse, and an
 * inactive scene object marks one as free. Going to sleep parks them too, so new copies are made
 * only when no hidden entry is left.
 */
#include "ui/content/guild/guild_building/ui_guild_building_info.h"

#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

namespace {
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kGuildBuildingInfoTypes = [] {
  using A = UiGuildBuildingInfoAbility;
  Engine::TemplateTypes::Register<A>(A::FullName)
      .Inherits<Engine::Component>() ZOV_FIELD(A, IconSkill) ZOV_FIELD(A, LabelName) ZOV_FIELD(A, LabelDescription);
  using I = UiGuildBuildingInfo;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<UiPageForZov>() ZOV_FIELD(I, LabelDescription) ZOV_FIELD(I, Grid) ZOV_FIELD(I, sample);
  return true;
}();
#undef ZOV_FIELD
}  // namespace

void UiGuildBuildingInfoAbility::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(IconSkill), v(LabelName), v(LabelDescription);
}

void UiGuildBuildingInfoAbility::Set(const Zov::Table::skill_etcTableItem& row) {
  Ext::SetIconAbility(IconSkill, row.ABILITY_KEY);
  Ext::SetText(LabelName, ToLocalize(row.NAME_));
  Ext::SetText(LabelDescription, row.DESC());
}

void UiGuildBuildingInfoAbility::OnClose() { DevKit_::UI_::ParkOwnClone(sceneObject()); }

// Leaves ability_list empty, because its entries stand under the other page's grid and would
// otherwise be parked and reused by two pages.
UiGuildBuildingInfo::UiGuildBuildingInfo(const UiGuildBuildingInfo& other)
    : UiPageForZov(other), LabelDescription(other.LabelDescription), Grid(other.Grid), sample(other.sample) {}

void UiGuildBuildingInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(LabelDescription), v(Grid), v(sample);
  for (auto& a : ability_list) v(a);
}

void UiGuildBuildingInfo::InitializePage() {
  UiPageForZov::InitializePage();
  // The sample is only a pattern to copy; left active it would show as an ability line of its own.
  if (sample) sample->sceneObject()->SetActive(false);
}

Engine::Ref<UiGuildBuildingInfoAbility> UiGuildBuildingInfo::NewItem() {
  for (const auto& a : ability_list) {
    if (a && !a->sceneObject()->activeSelf()) {
      DevKit_::UI_::HandOutOwnClone(a);
      return a;
    }
  }
  // Reached only when no entry is hidden. Without a sample or a grid the result is null, and
  // SetContent then skips the ability.
  if (!sample || !Grid) return {};
  auto item = Engine::Instantiate(sample, Grid->transform());
  if (!item) return {};
  ability_list.push_back(item);
  DevKit_::UI_::HandOutOwnClone(item);
  return item;
}

void UiGuildBuildingInfo::SetContent(const Zov::Table::guild_buildingTableItem& row) {
  // Only this building's abilities: those of content given before go back.
  for (const auto& a : ability_list) {
    if (a) a->OnClose();
  }
  Ext::SetText(LabelDescription, ToLocalize(row.DESC_));
  for (const int32_t key : row.GetAbilityList()) {
    const auto* ability = Zov::Table::Manager::skill_etc.GetItem(key);
    // A key with no row is dropped before NewItem runs, so it leaves no blank line: keys 1, 2, 3
    // with 2 missing take two entries.
    if (!ability) continue;
    if (auto item = NewItem()) item->Set(*ability);
  }
  if (Grid) Grid->Reposition();
}

void UiGuildBuildingInfo::OnSleep() {
  // The next opening starts from an empty list and reuses these entries.
  for (const auto& a : ability_list) {
    if (a) a->OnClose();
  }
  if (Grid) Grid->Reposition();
  UiPageForZov::OnSleep();
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
