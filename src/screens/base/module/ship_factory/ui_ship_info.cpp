// The ship statistics frame and its tier-up part.
#include "screens/base/module/ship_factory/ui_ship_info.h"

#include <string>

#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/ship_factory/popup/ui_popup_ship_factory_detail_info.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_tier_upgrade.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

// Shows one ship's tier, statistics and skills, and offers the upgrade of its waiting ships.
// SetShipData fills the frame from the table row and the ship store, then hands the same ship to
// the tier-up part that Awake looked up. While the frame is enabled, a subscription to the ship
// data renews the total and waiting counts for the key kept in _shipData, where 0 means no ship.
// Click handlers hold the ship's key and find the row when tapped, so they do not depend on a row
// pointer staying valid.
struct UiShipInfoBinding {
  // Kept for as long as the subscription lasts, because removal has to name the callback that was
  // added.
  Data::Callback<Data::Target::ShipData> ships;
};

namespace {

using ShipInfo = UiShipInfo;
using ShipInfoTier = UiShipInfoTier;
using Zov::Extension::ToLocalize;
namespace ShipInfoX = Zov::Scene::Ui::Extension;

const bool kShipInfoTypes = [] {
  // The tier-up part is a type of its own. The statistics frame has no template field for it and
  // finds it as a component in Awake.
  Engine::TemplateTypes::Register<ShipInfoTier>(ShipInfoTier::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetTierUp", &ShipInfoTier::widgetTierUp)
      .Field("labelTierUp", &ShipInfoTier::labelTierUp)
      .Field("buttonTierUp", &ShipInfoTier::buttonTierUp)
      .Field("labelBeforeTier", &ShipInfoTier::labelBeforeTier)
      .Field("labelAfterTier", &ShipInfoTier::labelAfterTier);
  Engine::TemplateTypes::Register<ShipInfo>(ShipInfo::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteTier", &ShipInfo::spriteTier)
      .Field("labelTier", &ShipInfo::labelTier)
      .Field("buttonInfo", &ShipInfo::buttonInfo)
      .Field("labelShipName", &ShipInfo::labelShipName)
      .Field("labelType", &ShipInfo::labelType)
      .Field("spriteTypeIcon", &ShipInfo::spriteTypeIcon)
      .Field("labelTotal", &ShipInfo::labelTotal)
      .Field("labelTotalValue", &ShipInfo::labelTotalValue)
      .Field("labelWait", &ShipInfo::labelWait)
      .Field("labelWaitValue", &ShipInfo::labelWaitValue)
      .Field("labelDurability", &ShipInfo::labelDurability)
      .Field("labelDurabilityValue", &ShipInfo::labelDurabilityValue)
      .Field("labelAttack", &ShipInfo::labelAttack)
      .Field("labelAttackValue", &ShipInfo::labelAttackValue)
      .Field("labelDefence", &ShipInfo::labelDefence)
      .Field("labelDefenceValue", &ShipInfo::labelDefenceValue)
      .Field("labelCapacity", &ShipInfo::labelCapacity)
      .Field("labelCapacityValue", &ShipInfo::labelCapacityValue)
      .Field("labelVoyageSpeed", &ShipInfo::labelVoyageSpeed)
      .Field("labelVoyageSpeedValue", &ShipInfo::labelVoyageSpeedValue)
      .Field("labelMineralConsumption", &ShipInfo::labelMineralConsumption)
      .Field("labelMineralConsumptionValue", &ShipInfo::labelMineralConsumptionValue)
      .Field("labelSkill", &ShipInfo::labelSkill)
      .Field("widgetSkillIcon", &ShipInfo::widgetSkillIcon)
      .Field("spriteSkillIcon", &ShipInfo::spriteSkillIcon);
  return true;
}();

// Without a ship store the answer is 0, which keeps the tier-up part hidden.
int32_t ShipInfoWaiting(int32_t key) {
  auto ships = Data::Manager::Common::Ships();
  return ships ? ships->GetShipFactoryWaiting(key) : 0;
}

// Plain digits without separators, for the statistics; the total and waiting counts go through
// ToNumberWithComma instead.
std::string ShipInfoNumber(int32_t value) { return std::to_string(value); }

}  // namespace

// The factory's list of its kind's tiers, `ship`'s page centred.
void OpenShipFactoryDetailList(const std::shared_ptr<Data::Target::ModuleData>& moduleData, int32_t ship) {
  if (!moduleData) return;
  // The factory row is passed on unchecked and may be null, for instance when the table has none
  // for this type and level.
  const auto* row = Table::Helper::GetModuleShipFactoryTableItem(moduleData->ModuleType(), moduleData->Level());
  const auto list = Table::Helper::GetShipList(moduleData->ModuleType());
  auto popup = UI_::OpenPopUp<Popup::UiPopupShipFactoryDetailInfo>();
  if (!popup) return;
  // A factory type without a ship list gives the popup an empty vector, not a null to test for.
  // The centred ship is looked up here from its key.
  popup->SetContent(row, list ? *list : std::vector<Table::unit_shipTableItem*>{},
                    Table::Manager::unit_ship.GetItem(ship));
}

// ---- tier-up part ----

void ShipInfoTier::SetShipTierData(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                                   const Table::unit_shipTableItem* shipData) {
  // The factory row is looked up only when there is both a module and a ship, so the one null test
  // below covers a missing module, ship or row.
  const auto* row = moduleData && shipData
                        ? Table::Helper::GetModuleShipFactoryTableItem(moduleData->ModuleType(), moduleData->Level())
                        : nullptr;
  // Without its root widget the part does nothing further, not even setting up the button.
  if (!widgetTierUp) return;
  if (!row) {
    // No ship, or no factory row to name the tier reached: nothing to offer,
    // and the button no longer opens the upgrade of the last ship shown.
    widgetTierUp->sceneObject()->SetActive(false);
    ShipInfoX::ClearClickEvent(buttonTierUp);
    return;
  }
  // Offered when the ship is below the factory's grade and some are waiting. With a grade 4
  // factory, a T2 ship with 15 waiting shows it; a T4 ship, or a T2 ship with none waiting, hides
  // it.
  widgetTierUp->sceneObject()->SetActive(shipData->GRADE < row->GRADE_() && ShipInfoWaiting(shipData->KEY) > 0);
  ShipInfoX::SetText(labelBeforeTier, Zov::Text::Format("T{0}", shipData->GRADE));
  // The tier reached is the factory's grade, not the next one up: T2 under a grade 4 factory reads
  // T2 to T4, the same target the upgrade page picks for itself.
  ShipInfoX::SetText(labelAfterTier, Zov::Text::Format("T{0}", row->GRADE_()));
  ShipInfoX::SetLocalized(labelTierUp, UiModuleShipFactoryTierUpgrade::kTextUpgrade);
  // The key is captured in place of the row pointer, and the row is fetched when the button is
  // tapped.
  const int32_t key = shipData->KEY;
  ShipInfoX::SetClickEvent(buttonTierUp, [moduleData, key] {
    auto page = UI_::OpenContent<UiModuleShipFactoryTierUpgrade>(ToLocalize(UiModuleShipFactoryTierUpgrade::kTextTitle));
    // If the row is no longer found the page receives null and shows itself with no tier to reach.
    // The captured module data is shared, so it lives at least as long as this handler.
    if (page) page->SetContent(moduleData, Table::Manager::unit_ship.GetItem(key));
  });
}

void ShipInfoTier::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTierUp);
  v(labelTierUp);
  v(buttonTierUp);
  v(labelBeforeTier);
  v(labelAfterTier);
}

// ---- statistics ----

ShipInfo::UiShipInfo(const UiShipInfo& other)
    : UiFrame(other), spriteTier(other.spriteTier), labelTier(other.labelTier), buttonInfo(other.buttonInfo),
      labelShipName(other.labelShipName), labelType(other.labelType), spriteTypeIcon(other.spriteTypeIcon),
      labelTotal(other.labelTotal), labelTotalValue(other.labelTotalValue), labelWait(other.labelWait),
      labelWaitValue(other.labelWaitValue), labelDurability(other.labelDurability),
      labelDurabilityValue(other.labelDurabilityValue), labelAttack(other.labelAttack),
      labelAttackValue(other.labelAttackValue), labelDefence(other.labelDefence),
      labelDefenceValue(other.labelDefenceValue), labelCapacity(other.labelCapacity),
      labelCapacityValue(other.labelCapacityValue), labelVoyageSpeed(other.labelVoyageSpeed),
      labelVoyageSpeedValue(other.labelVoyageSpeedValue), labelMineralConsumption(other.labelMineralConsumption),
      labelMineralConsumptionValue(other.labelMineralConsumptionValue), labelSkill(other.labelSkill),
      widgetSkillIcon(other.widgetSkillIcon), spriteSkillIcon(other.spriteSkillIcon) {}

// Covers a frame destroyed while still subscribed; after OnDisable there is no binding left and
// the call does nothing.
ShipInfo::~UiShipInfo() { Unsubscribe(); }

void ShipInfo::Awake() {
  UiFrame::Awake();
  // May stay null where the object has no tier-up part, so its uses in SetShipData are guarded.
  _shipInfoTier = GetComponent<UiShipInfoTier>();
}

void ShipInfo::OnEnable() {
  UiFrame::OnEnable();
  // Drops a subscription left from an earlier enable. Without this, replacing the binding would
  // lose the only handle on the old callback and it could no longer be removed.
  Unsubscribe();
  _binding = std::make_shared<UiShipInfoBinding>();
  auto self = Engine::Ref<ShipInfo>(this);
  _binding->ships = Data::MakeCallback<Data::Target::ShipData>(
      [self](const std::shared_ptr<Data::Target::ShipData>& ships) {
        // The handler goes through the frame's current key, so showing another ship needs no new
        // subscription.
        if (self) self->OnUpdateShip(ships);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::ShipData>(_binding->ships);
}

void ShipInfo::OnDisable() {
  Unsubscribe();
  UiFrame::OnDisable();
}

void ShipInfo::Unsubscribe() {
  // A missing binding means not subscribed, which lets OnEnable, OnDisable and the destructor call
  // this in any order and more than once.
  if (!_binding) return;
  // Removal comes before the reset, since the reset gives up the callback that removal needs.
  Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::ShipData>(_binding->ships);
  _binding.reset();
}

void ShipInfo::OnUpdateShip(const std::shared_ptr<Data::Target::ShipData>& ships) {
  // With key 0 the frame shows no ship, and a notification must not write counts into its hidden
  // labels.
  if (!_shipData || !ships) return;
  ShipInfoX::SetText(labelTotalValue, ShipInfoX::ToNumberWithComma(ships->GetShipFactoryTotal(_shipData)));
  ShipInfoX::SetText(labelWaitValue, ShipInfoX::ToNumberWithComma(ships->GetShipFactoryWaiting(_shipData)));
}

void ShipInfo::SetShipData(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                           const Table::unit_shipTableItem* shipData) {
  // Stored before anything is drawn, because the counts below and later notifications are looked
  // up by this key, not by the row.
  _shipData = shipData ? shipData->KEY : 0;
  // Without a ship (a factory kind with no ship rows, or the shown row gone at
  // a table load) the frame shows none: neither the last ship's tier, name,
  // values and skills nor its information and tier-up buttons, which would
  // open the last ship's details and upgrade. The captions stay.
  const Engine::Ref<Engine::Component> shipParts[] = {
      spriteTier,        labelTier,         spriteTypeIcon,        labelShipName,
      labelTotalValue,   labelWaitValue,    labelDurabilityValue,  labelAttackValue,
      labelDefenceValue, labelCapacityValue, labelVoyageSpeedValue, labelMineralConsumptionValue,
      buttonInfo};
  for (const auto& part : shipParts) {
    // Set in both directions, so that parts hidden for an empty frame come back with the next
    // ship.
    if (part) part->sceneObject()->SetActive(shipData != nullptr);
  }
  if (!shipData) {
    // The skill slots are hidden separately: they are a list of widgets, and for a real ship their
    // visibility is decided slot by slot further down.
    for (const auto& widget : widgetSkillIcon) {
      if (widget) widget->sceneObject()->SetActive(false);
    }
    ShipInfoX::ClearClickEvent(buttonInfo);
    // Passing null makes the tier-up part hide itself and drop its click handler.
    if (_shipInfoTier) _shipInfoTier->SetShipTierData(moduleData, nullptr);
    return;
  }
  ShipInfoX::SetIconShipType(spriteTypeIcon, shipData->TYPE_ICON, ShipInfoX::ShipTypeSize::large);
  if (spriteTier) {
    spriteTier->color = ShipInfoX::ShipGradeColor(shipData->GRADE);
    // Follows the direct assignment of the colour, so that the sprite is redrawn with the new
    // grade's colour.
    spriteTier->Invalidate(false);
  }
  ShipInfoX::SetText(labelTier, Zov::Text::Format("T{0}", shipData->GRADE));
  ShipInfoX::SetText(labelShipName, shipData->NAME());
  // Pairs each caption with its text id. The labels are held by pointer, so the table copies no
  // references.
  const std::pair<const Engine::Ref<Widgets::Label>*, int32_t> captions[] = {
      {&labelType, 101157},     {&labelDurability, 101939},         {&labelAttack, 101661},
      {&labelDefence, 100335},  {&labelSkill, 100560},              {&labelCapacity, 100333},
      {&labelMineralConsumption, 102509}, {&labelVoyageSpeed, 100337}, {&labelTotal, 102265},
      {&labelWait, 103333}};
  for (const auto& [label, text] : captions) ShipInfoX::SetLocalized(*label, text);
  ShipInfoX::SetText(labelDurabilityValue, ShipInfoNumber(shipData->HP));
  ShipInfoX::SetText(labelAttackValue, ShipInfoNumber(shipData->ATK));
  ShipInfoX::SetText(labelDefenceValue, Zov::Text::Format("{0}", shipData->DEF));
  ShipInfoX::SetText(labelCapacityValue, ShipInfoNumber(shipData->LOADGE));
  ShipInfoX::SetText(labelMineralConsumptionValue, Zov::Text::Format("{0}", shipData->COST));
  ShipInfoX::SetText(labelVoyageSpeedValue, ShipInfoNumber(shipData->SPEED));
  auto ships = Data::Manager::Common::Ships();
  // Filled here as well as in OnUpdateShip, since the frame would otherwise show the previous
  // ship's counts until the next change of ship data. Without a store both counts read 0.
  ShipInfoX::SetText(labelTotalValue, ShipInfoX::ToNumberWithComma(ships ? ships->GetShipFactoryTotal(_shipData) : 0));
  ShipInfoX::SetText(labelWaitValue, ShipInfoX::ToNumberWithComma(ships ? ships->GetShipFactoryWaiting(_shipData) : 0));
  const std::string abilities[] = {shipData->ABILITY1, shipData->ABILITY2, shipData->ABILITY3};
  // Goes over the ship's three abilities, not over the template's lists, which may be shorter and
  // are bounds-checked on their own.
  for (size_t n = 0; n < 3; ++n) {
    const auto* skill = Table::Manager::skill_ship.GetSkillItem(abilities[n]);
    // A cast of null gives null, so an ability with no skill row and one whose row is of another
    // type are both treated as no skill.
    const auto* row = dynamic_cast<const Table::skill_shipTableItem*>(skill);
    // A slot the template doesn't have becomes an empty reference, which the tests below skip.
    const auto widget = n < widgetSkillIcon.size() ? widgetSkillIcon[n] : Engine::Ref<Widgets::Widget>();
    if (!row) {
      // Slots keep their places and do not close up: with abilities 1 and 3 found and 2 not, the
      // second slot is hidden and the third stays third.
      if (widget) widget->sceneObject()->SetActive(false);
      continue;
    }
    // Using skill here is valid because row is not null, and row came from the same pointer. The
    // icon is set even if the slot has no widget.
    if (n < spriteSkillIcon.size()) ShipInfoX::SetIconAbility(spriteSkillIcon[n], *skill);
    if (!widget) continue;
    // Needed because an earlier ship without this ability, or an empty frame, may have hidden the
    // slot.
    widget->sceneObject()->SetActive(true);
    ExtensionUIWidget::AttachTooltip(widget, ToLocalize(row->NAME_), row->DESC(),
                                     Table::Manager::game_config.GetInt("UI_TOOLTIP_HOLD_ON_TIME"));
  }
  // The handler keeps the key and the shared module data, and the list it opens is read from the
  // tables at the tap.
  const int32_t key = shipData->KEY;
  ShipInfoX::SetClickEvent(buttonInfo, [moduleData, key] { OpenShipFactoryDetailList(moduleData, key); });
  // The tier-up part decides for itself whether to show, from the same module and ship.
  if (_shipInfoTier) _shipInfoTier->SetShipTierData(moduleData, shipData);
}

void ShipInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // References are grouped by type because a braced list in a loop must hold a single pointer
  // type; a new field joins the list of its own type.
  for (auto* r : {&spriteTier, &spriteTypeIcon}) v(*r);
  v(buttonInfo);
  for (auto* r : {&labelTier, &labelShipName, &labelType, &labelTotal, &labelTotalValue, &labelWait, &labelWaitValue,
                  &labelDurability, &labelDurabilityValue, &labelAttack, &labelAttackValue, &labelDefence,
                  &labelDefenceValue, &labelCapacity, &labelCapacityValue, &labelVoyageSpeed, &labelVoyageSpeedValue,
                  &labelMineralConsumption, &labelMineralConsumptionValue, &labelSkill}) {
    v(*r);
  }
  // The two skill lists are visited element by element, so the template may fill them to different
  // lengths.
  for (auto& w : widgetSkillIcon) v(w);
  for (auto& s : spriteSkillIcon) v(s);
  // Visited although it is not a template field, because the frame still holds it as a reference
  // after Awake.
  v(_shipInfoTier);
}

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
