// The next-level features. Lines are pooled in the frame (the template is the
// first pooled line) and hidden again on every release, so a line never
// carries a value from a previous module.
#include "screens/base/module/ui_module_feature.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "data/state/base/module_data.h"
#include "core/util/text/string_format.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module {

namespace {

using Data::EModuleType;
using Data::EResourceType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace TTable = Zov::Table;

// Registration runs as a static initializer, and the lambda exists only to give the constant a
// value. Each string names a template field and is tied to the member beside it, so renaming a
// member leaves the string alone, while changing a string breaks the match with the templates.
const bool kFeatureTypes = [] {
  Engine::TemplateTypes::Register<UiModuleFeatureLineType>(UiModuleFeatureLineType::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &UiModuleFeatureLineType::labelName)
      .Field("labelBefore", &UiModuleFeatureLineType::labelBefore)
      .Field("labelAfter", &UiModuleFeatureLineType::labelAfter);
  Engine::TemplateTypes::Register<UiModuleFeatureItem>(UiModuleFeatureItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &UiModuleFeatureItem::spriteIcon)
      .Field("labelTitle", &UiModuleFeatureItem::labelTitle)
      .Field("labelFeature", &UiModuleFeatureItem::labelFeature);
  Engine::TemplateTypes::Register<UiModuleFeature>(UiModuleFeature::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelGoal", &UiModuleFeature::labelGoal)
      .Field("labelGoalLevel", &UiModuleFeature::labelGoalLevel)
      .Field("tableFeature", &UiModuleFeature::tableFeature)
      .Field("labelTextFeature", &UiModuleFeature::labelTextFeature)
      .Field("tableCommonFeature", &UiModuleFeature::tableCommonFeature)
      .Field("uiframeFeatureLine", &UiModuleFeature::uiframeFeatureLine)
      .Field("uiframeShipFeature", &UiModuleFeature::uiframeShipFeature);
  return true;
}();

// Accepts an empty reference and does nothing then, so the callers can switch optional widgets of
// the template without testing each one.
template <class W>
void ModuleFeatureShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

std::string Comma(int64_t v) { return X::ToNumberWithComma(v); }
std::string Suffix() { return ToLocalize(UiModuleFeature::kTextSuffix); }
// Keeps one digit after the point, so 12.34 with a tail of "%" gives "12.3%". The widest float has
// 39 digits before the point; with sign, point, decimal and terminator that is 43 bytes, which
// fits the buffer.
std::string OneDecimal(float v, const std::string& tail) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf + tail;
}
std::string Whole(int64_t v, const std::string& tail) { return std::to_string(v) + tail; }
// The tables hold production per second and the page shows it per hour. The product is taken in
// double and goes through CeilToInt64, so 0.5 per second becomes 1800 and a small fraction such as
// 0.0003 shows as 2 instead of 1.
int64_t PerHour(float perSecond) { return Zov::Number::CeilToInt64(static_cast<double>(perSecond) * 3600.0); }
// The turret columns of the module table hold keys into skill_turret, not values. A key without a
// row counts as 0, so the line still appears, reading "0.0" with its suffix.
float TurretValue(int32_t key) {
  const auto* row = TTable::Manager::skill_turret.GetItem(key);
  return row ? row->VALUE : 0.f;
}

}  // namespace

void UiModuleFeatureLineType::Set(const std::string& name, const std::string& before, const std::string& after) {
  X::SetText(labelName, name);
  X::SetText(labelBefore, before);
  X::SetText(labelAfter, after);
}

// Resolves the id and hands over to the text overload. The values go through std::to_string, so
// 1200 stays "1200" here, unlike the lines built with Comma.
void UiModuleFeatureLineType::Set(int32_t stringId, int32_t beforeValue, int32_t afterValue) {
  Set(ToLocalize(stringId), std::to_string(beforeValue), std::to_string(afterValue));
}

// Passes on the base's references first, then each one declared by this class. A new Ref member
// has to be added here as well as to the registration above.
void UiModuleFeatureLineType::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName);
  v(labelBefore);
  v(labelAfter);
}

// Returns the item itself so that the texts and the icon can be set in one chained expression, as
// ShipUnlockLine does.
UiModuleFeatureItem& UiModuleFeatureItem::SetContents(const std::string& title, const std::string& feature) {
  X::SetText(labelTitle, title);
  X::SetText(labelFeature, feature);
  return *this;
}

UiModuleFeatureItem& UiModuleFeatureItem::SetShipIconKey(int32_t key) {
  X::SetIconShip(spriteIcon, key);
  return *this;
}

void UiModuleFeatureItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelTitle);
  v(labelFeature);
}

// Hands out a line for the current module: a pooled one if a live one is left, otherwise a fresh
// clone of the template under the common table. The line is recorded as activated, which is how
// Release finds it again. The result is empty when neither source works, so callers test it before
// use.
Engine::Ref<UiModuleFeatureLineType> UiModuleFeature::GetCommonFeatureItem() {
  // The template enters the pool once in the frame's life. Seeding it again would let two callers
  // receive the same line.
  if (!_poolSeeded) {
    _poolSeeded = true;
    if (uiframeFeatureLine) _commonFeaturePool.push_back(uiframeFeatureLine);
  }
  Engine::Ref<UiModuleFeatureLineType> line;
  // Pops until a live reference turns up; entries whose object is gone are dropped on the way
  // instead of being handed out.
  while (!_commonFeaturePool.empty() && !line) {
    line = _commonFeaturePool.back();
    _commonFeaturePool.pop_back();
  }
  if (!line && uiframeFeatureLine && tableCommonFeature) {
    auto copy = Engine::Instantiate(uiframeFeatureLine->sceneObject(), tableCommonFeature->transform(), false);
    line = copy ? copy->GetComponent<UiModuleFeatureLineType>() : Engine::Ref<UiModuleFeatureLineType>();
  }
  if (!line) return {};
  DevKit_::UI_::HandOutOwnClone(line);
  // The pool is a stack, so lines come back in reverse: after a release of A, B, C the next calls
  // give C, B, A. Moving each to the end makes the sibling order follow the order of the calls
  // again.
  line->transform()->SetAsLastSibling();
  _activatedCommonFeatures.push_back(line);
  return line;
}

// Returns the frame to its blank state: activated lines go back to the pool, and the table, the
// ship item and the free text are hidden. Both SetContent overloads start with it, so whatever
// they show is switched on afterwards.
void UiModuleFeature::Release() {
  // Release usually runs before the first line is requested, so it seeds the pool too. The shared
  // flag keeps the template from entering twice, whichever method comes first.
  if (!_poolSeeded) {
    _poolSeeded = true;
    if (uiframeFeatureLine) _commonFeaturePool.push_back(uiframeFeatureLine);
  }
  for (const auto& line : _activatedCommonFeatures) {
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    _commonFeaturePool.push_back(line);

  }
  // Emptied once the lines are back in the pool; otherwise a second Release, for instance from
  // OnDisable, would push the same lines again and they could be handed out twice.
  _activatedCommonFeatures.clear();
  // On the first release the template has not been handed out yet, so the loop above does not
  // reach it and it has to be hidden here.
  if (uiframeFeatureLine) uiframeFeatureLine->sceneObject()->SetActive(false);
  ModuleFeatureShowW(tableCommonFeature, false);
  ModuleFeatureShowW(uiframeShipFeature, false);
  ModuleFeatureShowW(labelTextFeature, false);
}

void UiModuleFeature::OnDisable() {
  Release();
  UiFrame::OnDisable();
}

// Replaces lines and ship item by a single text. Used where there is nothing to compare, and as
// the fallback of ShipUnlockLine.
void UiModuleFeature::ShowText(const std::string& text) {
  ModuleFeatureShowW(tableCommonFeature, false);
  ModuleFeatureShowW(uiframeShipFeature, false);
  ModuleFeatureShowW(labelTextFeature, true);
  X::SetText(labelTextFeature, text);
  if (tableFeature) tableFeature->Reposition();
}

// Entry for a mine about to be built, where the caller names the resource. It skips the choice by
// module type and shows production and capacity straight away. With a null module the frame stays
// blank after the release.
void UiModuleFeature::SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                                 EResourceType resourceType) {
  Release();
  SetMineContent(moduleData, resourceType);
}

// Chooses the lines by module type, comparing the row of the current level with that of the next.
// Cases that end in break share the repositioning at the bottom; those that return have done their
// own through the method they call.
void UiModuleFeature::SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData) {
  Release();
  if (!moduleData) return;
  const int32_t level = moduleData->Level();
  auto* cur = moduleData->GetModuleTableItem(level);
  // A level at the top of its range (a bad record) has none after it.
  auto* next = level < INT32_MAX ? moduleData->GetModuleTableItem(level + 1) : nullptr;
  // Only the next row decides this. A missing current row is caught later by the casts of the
  // individual types.
  if (!next) {
    ShowText(ToLocalize(kTextMaxLevel));
    return;
  }
  const EModuleType type = moduleData->ModuleType();
  const auto* base = moduleData->GetBaseTableItem();
  // Column texts by number, where anything other than 1 to 3 means the fourth. Without a base row
  // the name is empty and the line still shows its values.
  auto desc = [base](int n) -> std::string {
    if (!base) return {};
    switch (n) {
      case 1: return base->DESC1();
      case 2: return base->DESC2();
      case 3: return base->DESC3();
      default: return base->DESC4();
    }
  };
  // The raw text id, for the integer overload of Set, which does the lookup itself.
  auto descId = [base] { return base ? base->DESC1_ : 0; };
  // Called only after both rows of a type have been found. If a cast fails, the case breaks before
  // this and the frame stays as Release left it, with nothing shown.
  auto lines = [this] {
    ModuleFeatureShowW(tableCommonFeature, true);
    ModuleFeatureShowW(uiframeShipFeature, false);
    ModuleFeatureShowW(labelTextFeature, false);
  };
  auto line = [this](const std::string& name, const std::string& before, const std::string& after) {
    if (auto l = GetCommonFeatureItem()) l->Set(name, before, after);
  };
  auto idLine = [this](int32_t id, int32_t before, int32_t after) {
    if (auto l = GetCommonFeatureItem()) l->Set(id, before, after);
  };
  // Both rows of the module's own table, as the row class of its type.
  auto rows = [cur, next]<class R>(R*) -> std::pair<const R*, const R*> {
    // The argument is a null pointer that serves only to pick R. A cast gives null both for a
    // missing row and for a row of another class, so testing the two results covers both.
    return {dynamic_cast<const R*>(cur), dynamic_cast<const R*>(next)};
  };
  switch (type) {
    case EModuleType::commandcenter:
      lines();
      // The command centre line compares the levels themselves and needs no typed rows: at level 4
      // it reads 4 and 5. The sum can't overflow, since a next row exists only below INT32_MAX.
      idLine(descId(), level, level + 1);
      break;
    case EModuleType::exchange: {
      auto [c, n] = rows(static_cast<TTable::module_exchangeTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      idLine(descId(), c->FREE, n->FREE);
      line(desc(2), Comma(c->MAX_SUPPLY), Comma(n->MAX_SUPPLY));
      line(desc(3), Comma(c->FEE) + Suffix(), Comma(n->FEE) + Suffix());
      break;
    }
    case EModuleType::shipresearch: {
      auto [c, n] = rows(static_cast<TTable::module_shipresearchTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      line(desc(1), OneDecimal(c->SPEED, Suffix()), OneDecimal(n->SPEED, Suffix()));
      line(desc(2), Comma(c->MAX_NUM), Comma(n->MAX_NUM));
      break;
    }
    case EModuleType::maintenance: {
      auto [c, n] = rows(static_cast<TTable::module_maintenanceTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      line(desc(1), Comma(c->MAX_SHIP), Comma(n->MAX_SHIP));
      break;
    }
    case EModuleType::shipmanagement: {
      auto [c, n] = rows(static_cast<TTable::module_shipmanagementTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      line(desc(1), Comma(c->MAX_SHIP), Comma(n->MAX_SHIP));
      break;
    }
    case EModuleType::shelter: {
      auto [c, n] = rows(static_cast<TTable::module_shelterTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      line(desc(1), Comma(c->MAX_SHIP), Comma(n->MAX_SHIP));
      break;
    }
    case EModuleType::storage: {
      auto [c, n] = rows(static_cast<TTable::module_storageTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      // Four protected amounts, each with its value now and at the next level. A pair of zeros
      // gets no line; 0 and 500 does, so an amount that first appears at the next level is
      // announced.
      const std::pair<int32_t, int32_t> safes[] = {
          {c->SAFE1, n->SAFE1}, {c->SAFE2, n->SAFE2}, {c->SAFE3, n->SAFE3}, {c->SAFE4, n->SAFE4}};
      for (int i = 0; i < 4; ++i) {
        // Table numbers: added in 64 bits.
        if (int64_t{safes[i].first} + safes[i].second > 0) {
          // The names have consecutive text ids, so index 2 takes 100412. Reordering the pairs
          // above would put amounts under the wrong names.
          line(ToLocalize(100410 + i), Comma(safes[i].first), Comma(safes[i].second));
        }
      }
      break;
    }
    case EModuleType::crafting: {
      auto [c, n] = rows(static_cast<TTable::module_craftingTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      line(desc(1), Whole(c->MAKE_TIME, Suffix()), Whole(n->MAKE_TIME, Suffix()));
      line(desc(2), OneDecimal(c->VALUE, Suffix()), OneDecimal(n->VALUE, Suffix()));
      break;
    }
    case EModuleType::radar: {
      auto [c, n] = rows(static_cast<TTable::module_radarTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      // The radar shows a text as well as a line. This must follow lines(), which hides the free
      // text. The text comes from the next level's row.
      ModuleFeatureShowW(labelTextFeature, true);
      X::SetText(labelTextFeature, ToLocalize(n->DESC_));
      line(desc(1), Comma(c->SEARCH_RANGE), Comma(n->SEARCH_RANGE));
      break;
    }
    case EModuleType::turret: {
      auto [c, n] = rows(static_cast<TTable::module_turretTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      line(desc(1), Whole(c->EFFECT_TIME, Suffix()), Whole(n->EFFECT_TIME, Suffix()));
      // Each turret column is a key, resolved for both levels separately, so the line compares the
      // looked-up values and not the keys.
      line(desc(2), OneDecimal(TurretValue(c->TURRET1), Suffix()), OneDecimal(TurretValue(n->TURRET1), Suffix()));
      line(desc(3), OneDecimal(TurretValue(c->TURRET2), Suffix()), OneDecimal(TurretValue(n->TURRET2), Suffix()));
      line(desc(4), OneDecimal(TurretValue(c->TURRET3), Suffix()), OneDecimal(TurretValue(n->TURRET3), Suffix()));
      break;
    }
    case EModuleType::embassy: {
      auto [c, n] = rows(static_cast<TTable::module_embassyTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      idLine(descId(), c->SUPPORT_NUM, n->SUPPORT_NUM);
      // The help time carries its own unit text instead of the common suffix.
      line(desc(2), Whole(c->HELP_TIME, ToLocalize(101307)), Whole(n->HELP_TIME, ToLocalize(101307)));
      line(desc(3), Comma(c->MAX_SHIP), Comma(n->MAX_SHIP));
      break;
    }
    case EModuleType::controlcenter: {
      auto [c, n] = rows(static_cast<TTable::module_controlcenterTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      line(desc(1), Comma(c->MAX_SHIP), Comma(n->MAX_SHIP));
      break;
    }
    case EModuleType::blackmarket: {
      auto [c, n] = rows(static_cast<TTable::module_blackmarketTableItem*>(nullptr));
      if (!c || !n) break;
      lines();
      idLine(descId(), c->FREE, n->FREE);
      break;
    }
    case EModuleType::mine:
      // Passing none lets SetMineContent take the resource from the mine itself. It repositions
      // both tables on its own, hence the return.
      SetMineContent(moduleData, EResourceType::none);
      return;
    case EModuleType::laboratory:
      ShowText(ToLocalize(kTextLaboratory));
      return;
    case EModuleType::shipfactory_1:
    case EModuleType::shipfactory_2:
    case EModuleType::shipfactory_3:
    case EModuleType::shipfactory_4:
      ShipUnlockLine(moduleData);
      return;
    default:
      ShowText("-");
      return;
  }
  // The inner table goes first, so that the outer one is arranged when the lines are already in
  // place.
  if (tableCommonFeature) tableCommonFeature->Reposition();
  if (tableFeature) tableFeature->Reposition();
}

// Shows production per hour and capacity for a built mine or for one still to be built. It adds to
// the lines already activated, so a caller has to release first, as both SetContent overloads do.
void UiModuleFeature::SetMineContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                                     EResourceType resourceType) {
  if (!moduleData) return;
  ModuleFeatureShowW(tableCommonFeature, true);
  ModuleFeatureShowW(uiframeShipFeature, false);
  ModuleFeatureShowW(labelTextFeature, false);
  const EModuleType type = moduleData->ModuleType();
  const int32_t level = moduleData->Level();
  auto mine = std::dynamic_pointer_cast<Data::Target::MineData>(moduleData);
  EResourceType resource = resourceType;
  // A resource given by the caller wins; the mine's own is used only when none was named.
  if (mine && resource == EResourceType::none) resource = mine->ResourceType;
  const auto* base = moduleData->GetBaseTableItem();
  // A module without its own base row is looked up by type and resource, which supplies the names
  // of the two lines.
  if (!base) base = TTable::Manager::module_base.GetItem(type, resource);
  // The mine's own row is preferred. For a module that isn't MineData, or has no such row, the row
  // is found by type, resource and level.
  const TTable::IModuleMine* cur = mine ? mine->MineTableItem() : nullptr;
  if (!cur) cur = Data::Target::MineData::GetMineTableItem(type, resource, level);
  const bool hasNext = level < INT32_MAX;
  // The common row is cast to the mine interface; a row of another kind gives null and leads to
  // the lookup below.
  const TTable::IModuleMine* next =
      hasNext ? dynamic_cast<const TTable::IModuleMine*>(moduleData->GetModuleTableItem(level + 1)) : nullptr;
  if (!next && hasNext) next = Data::Target::MineData::GetMineTableItem(type, resource, level + 1);
  // A missing row counts as 0, so a level without one still compares: nothing now and 0.5 per
  // second next gives 0 and 1800 an hour. The line is dropped only when the sum isn't positive.
  const float curProduction = cur ? cur->PRODUCTION_() : 0.f;
  const float nextProduction = next ? next->PRODUCTION_() : 0.f;
  if (nextProduction + curProduction > 0) {
    if (auto l = GetCommonFeatureItem()) {
      l->Set(base ? base->DESC1() : std::string(), Comma(PerHour(curProduction)), Comma(PerHour(nextProduction)));
    }
  }
  const int32_t curMax = cur ? cur->MAX_() : 0;
  const int32_t nextMax = next ? next->MAX_() : 0;
  // Summed in 64 bits, because two capacities of 2,000,000,000 would overflow 32.
  if (int64_t{nextMax} + curMax > 0) {
    if (auto l = GetCommonFeatureItem()) l->Set(base ? base->DESC2() : std::string(), Comma(curMax), Comma(nextMax));
  }
  if (tableCommonFeature) tableCommonFeature->Reposition();
  if (tableFeature) tableFeature->Reposition();
}

// Finds the next ship grade this factory will unlock, the level that does it and a ship to
// represent it. The module must not be null; SetContent has checked it.
void UiModuleFeature::ShipUnlockLine(const std::shared_ptr<Data::Target::ModuleData>& moduleData) {
  ModuleFeatureShowW(tableCommonFeature, false);
  const EModuleType type = moduleData->ModuleType();
  const auto* cur = TTable::Helper::GetModuleShipFactoryTableItem(type, moduleData->Level());
  const auto* table = TTable::Helper::GetModuleShipFactoryTable(type);
  const TTable::IModuleShipFactoryTableItem* next = nullptr;
  if (cur && table) {
    // Takes the first row with a higher grade in the order Datas() yields them. With grades 1, 1,
    // 2, 3 and a current grade of 1 that is the third row. The result is the nearest unlock only
    // as long as that order follows the levels.
    for (const auto& [key, row] : table->Datas()) {
      if (row && row->GRADE_() > cur->GRADE_()) {
        next = row;
        break;
      }
    }
  }
  if (!next) {
    ShowText("-");
    return;
  }
  const int32_t unlockLevel = TTable::Helper::GetLevelFromModuleKey(next->KEY_());
  // Level 0 means that the key gave no level; the key itself is shown to make the bad table row
  // easy to find.
  if (unlockLevel == 0) {
    ShowText("parse [" + next->KEY_() + "] failed.");
    return;
  }
  const TTable::unit_shipTableItem* best = nullptr;
  if (auto ships = TTable::Helper::GetShipList(type)) {
    for (const auto* ship : *ships) {
      // Picks the highest grade not above the unlocked one. The strict comparison keeps the first
      // of equals: with grades 1, 3, 3, 5 and an unlock at 3, the first ship of grade 3 is taken.
      if (ship && ship->GRADE <= next->GRADE_() && (!best || ship->GRADE > best->GRADE)) best = ship;
    }
  }
  if (!best || !uiframeShipFeature) {
    ShowText("-");
    return;
  }
  ModuleFeatureShowW(labelTextFeature, false);
  ModuleFeatureShowW(uiframeShipFeature, true);
  uiframeShipFeature->SetContents(ToLocalize(best->NAME_), Zov::Text::Format(ToLocalize(kTextShipUnlock), unlockLevel))
      .SetShipIconKey(best->KEY);
  if (tableFeature) tableFeature->Reposition();
}

// The pooled and the activated lines are visited too, since clones are held only in these two
// lists and not in a registered field.
void UiModuleFeature::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelGoal);
  v(labelGoalLevel);
  v(tableFeature);
  v(labelTextFeature);
  v(tableCommonFeature);
  v(uiframeFeatureLine);
  v(uiframeShipFeature);
  for (auto& l : _commonFeaturePool) v(l);
  for (auto& l : _activatedCommonFeatures) v(l);
}

}  // namespace Zov::Scene::Ui::Content::Module
