/*
 * Draws equipment in two kinds of icon and the slots that borrow them: commander equipment, found
 * in the player's inventory by its id, and captain equipment, drawn from an item key and grade.
 * Both turn the grade into a tier frame and fall back to the grade 1 frame when there is nothing
 * to show. The slots take their icon from the pool on first need and keep it while it lives. The
 * captain slot also stores id, item key and grade, which its click callback reports.
 */
#include "ui/widgets/icons/ui_icon_equip.h"

#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/value_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"

namespace Zov::Scene::Ui {

namespace {

// Runs the registrations while the constant is initialised; the strings are the field names the
// templates bind by.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconEquip>()
      .Inherits<UiIcon>()
      .Field("uiframeEquip", &UiIconEquip::uiframeEquip)
      .Field("spriteIconNew", &UiIconEquip::spriteIconNew)
      .Field("widgetMounting", &UiIconEquip::widgetMounting)
      .Field("labelLevel", &UiIconEquip::labelLevel);
  Engine::TemplateTypes::Register<UiIconEquipCaptain>()
      .Inherits<UiIcon>()
      .Field("spriteBg", &UiIconEquipCaptain::spriteBg)
      .Field("widgetEquipItem", &UiIconEquipCaptain::widgetEquipItem)
      .Field("spriteIcon", &UiIconEquipCaptain::spriteIcon)
      .Field("spriteIconNew", &UiIconEquipCaptain::spriteIconNew)
      .Field("labelLevel", &UiIconEquipCaptain::labelLevel)
      .Field("widgetMounting", &UiIconEquipCaptain::widgetMounting)
      .Field("widgetMountingCheck", &UiIconEquipCaptain::widgetMountingCheck)
      .Field("spriteIconCaptain", &UiIconEquipCaptain::spriteIconCaptain)
      .Field("widgetSetInformation", &UiIconEquipCaptain::widgetSetInformation)
      .Field("spriteSetBg", &UiIconEquipCaptain::spriteSetBg)
      .Field("spriteSetIcon", &UiIconEquipCaptain::spriteSetIcon);
  Engine::TemplateTypes::Register<Content::UiEquip>().Field("IconRoot", &Content::UiEquip::IconRoot);
  Engine::TemplateTypes::Register<Content::UiEquipCaptain>().Field("IconRoot", &Content::UiEquipCaptain::IconRoot);
  return true;
}();

// Commander equipment item codes.
constexpr int32_t kCommanderEquipFirst = 2301;
// Both ends belong to the range: 2301 and 2306 themselves get the level colour check in
// SetCommanderEquip.
constexpr int32_t kCommanderEquipLast = 2306;

using Vantel::Framework::Extension::SetShown;

// Pads the grade to two digits to match the sprite names: 3 gives "Bg_icontier_03", 12 gives
// "Bg_icontier_12".
std::string TierFrame(int32_t grade) { return Text::FormatValues("{0}{1:00}", "Bg_icontier_", grade); }

// Tier frames are sprites of the icon's own atlas.
void SetFrame(const Engine::Ref<Widgets::Sprite>& sprite, const std::string& name) {
  if (sprite) sprite->spriteName = name;
}

// Replaces whatever the handle held, even when no icon could be had, so callers must test the
// handle afterwards. The icon is fitted under root first, then depths are adjusted from the slot,
// so that the adjustment takes the new icon in.
template <class TIcon>
void Take(IconHandle<TIcon>& handle, const Engine::Ref<Engine::Transform>& root,
          const Engine::Ref<Engine::Transform>& slot) {
  handle = TIcon::Get();
  if (!handle) return;
  Utility::Extensions::SetParentFit(handle->Target(), root);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(slot);
}

}  // namespace

// ---- UiIconEquip ----

IconHandle<UiIconEquip> UiIconEquip::Get() { return GetFromTemplate<UiIconEquip>(kTemplateName); }

// Goes from id to inventory item to item_base row, and each step may come up empty. The item gives
// picture and frame, the row gives the level text, so an item without a row still shows its frame
// but no level.
Engine::Ref<UiIconEquip> UiIconEquip::SetCommanderEquip(const std::string& equipId) {
  SetShown(spriteIconNew, false);
  const auto inventory = Data::Manager::Common::HeroInventory();
  const auto* equip = inventory ? inventory->GetEquipItem(equipId) : nullptr;
  const auto* row = equip ? Table::Manager::item_base.GetItem(equip->item_key) : nullptr;
  // Asked with the id alone, so the mark does not depend on the item being found in the inventory.
  SetShown(widgetMounting, Data::Manager::Commander::IsEquipedId(equipId));
  if (labelLevel) {
    if (row) {
      labelLevel->text(Text::FormatValues(Zov::Extension::ToLocalize(kTextLevel), row->LEVEL));
      if (row->CODE >= kCommanderEquipFirst && row->CODE <= kCommanderEquipLast) {
        // Compares the commander's level with the item's: for an item of level 20, a commander at
        // 19 gets the "not enough" colour and one at 20 the "enough" colour.
        if (Data::Manager::Commander::Level() < row->LEVEL) {
          Extension::SetColorNotEnough(labelLevel);
        } else {
          Extension::SetColorEnough(labelLevel);
        }
      }
    } else {
      labelLevel->text(std::string());
    }
  }
  if (SpriteIcon) {
    if (equip) {
      Extension::SetIconItem(SpriteIcon, equip->item_key);
    } else {
      // Without an item the sprite name is emptied, so a reused icon does not keep the picture of
      // its last item.
      SpriteIcon->spriteName.clear();
    }
  }
  SetFrame(SpriteBackground, equip ? TierFrame(equip->grade) : TierFrame(1));
  sceneObject()->SetActive(true);
  return Engine::Ref<UiIconEquip>(this);
}

void UiIconEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(uiframeEquip);
  v(spriteIconNew);
  v(widgetMounting);
  v(labelLevel);
}

// ---- UiIconEquipCaptain ----

IconHandle<UiIconEquipCaptain> UiIconEquipCaptain::Get() {
  return GetFromTemplate<UiIconEquipCaptain>(kTemplateName);
}

// Sets the item part and the set part separately: the item_base row decides picture, level and
// frame, the set row decides the set badge. The new mark and the wearer are left to SetNewIcon and
// SetMount.
Engine::Ref<UiIconEquipCaptain> UiIconEquipCaptain::SetEquipItem(int32_t itemKey, int32_t grade) {
  const auto* row = Table::Manager::item_base.GetItem(itemKey);
  const auto* info = Table::Manager::item_captain_equip_info.GetItem(itemKey);
  // An item without an info row asks for set 0, so its badge then depends on whether the set table
  // has a row 0.
  const auto* set = Table::Manager::item_captain_equip_set.GetItem(info ? info->SET_KEY : 0);
  SetShown(widgetEquipItem, row != nullptr);
  if (row) {
    if (labelLevel) labelLevel->text("Lv." + std::to_string(row->LEVEL));
    if (spriteIcon) Extension::SetIconItem(spriteIcon, itemKey);
    SetFrame(spriteBg, TierFrame(grade));
  } else {
    // The same frame TierFrame(1) gives; the grade passed in is ignored when the item has no row.
    SetFrame(spriteBg, "Bg_icontier_01");
  }
  SetShown(widgetSetInformation, set != nullptr);
  if (set && spriteSetIcon) {
    // Works on a copy, as the row belongs to the table. The first occurrence of the large name is
    // swapped for the small one: "icon_captain_equip_set_05" would become
    // "icon_captain_equip_set_small_05". A name without that part is used as it is.
    std::string small = set->ICON;
    static constexpr std::string_view kLarge = "icon_captain_equip_set";
    if (const auto at = small.find(kLarge); at != std::string::npos) {
      small.replace(at, kLarge.size(), "icon_captain_equip_set_small");
    }
    Extension::SetIconItem(spriteSetIcon, small);
  }
  return Engine::Ref<UiIconEquipCaptain>(this);
}

Engine::Ref<UiIconEquipCaptain> UiIconEquipCaptain::SetNewIcon(bool isShow) {
  SetShown(spriteIconNew, isShow);
  return Engine::Ref<UiIconEquipCaptain>(this);
}

// An empty key means nobody wears the item: the mark is hidden whatever isShowMark says, and the
// portrait is left alone because it is not needed.
Engine::Ref<UiIconEquipCaptain> UiIconEquipCaptain::SetMount(const std::string& heroListKey, bool isShowMark) {
  if (heroListKey.empty()) {
    SetShown(widgetMounting, false);
    return Engine::Ref<UiIconEquipCaptain>(this);
  }
  SetShown(widgetMounting, isShowMark);
  const auto* list = Table::Manager::hero_list.GetItem(heroListKey);
  // The portrait is set even if isShowMark is false. A key without a hero_list row passes an empty
  // picture name.
  if (spriteIconCaptain) Extension::SetIconCaptain(spriteIconCaptain, list ? list->ICON : std::string());
  return Engine::Ref<UiIconEquipCaptain>(this);
}

void UiIconEquipCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(spriteBg);
  v(widgetEquipItem);
  v(spriteIcon);
  v(spriteIconNew);
  v(labelLevel);
  v(widgetMounting);
  v(widgetMountingCheck);
  v(spriteIconCaptain);
  v(widgetSetInformation);
  v(spriteSetBg);
  v(spriteSetIcon);
}

namespace Content {

// ---- UiEquip ----

// A layout may set the slot before it wakes (a hidden panel): whichever comes
// first takes the icon, under the slot's own transform when the layout names
// no root, and the slot keeps that one icon for its life.
void UiEquip::Awake() {
  if (!IconItem()) Take();
}

void UiEquip::Take() {
  // Stores the fallback in IconRoot itself, so later takes use the same root. The call below is
  // fully qualified because this member's name hides the free template.
  if (!IconRoot) IconRoot = transform();
  ::Zov::Scene::Ui::Take(_pooledIconItem, IconRoot, transform());
}

// Only looks: unlike the captain slot's accessor it never takes an icon, so callers run Take
// first.
Engine::Ref<UiIconEquip> UiEquip::IconItem() {
  return _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconEquip>();
}

void UiEquip::SetEquipment(const std::string& equipId) {
  // Covers a slot set before it wakes, and tries again if an earlier take failed or the icon is
  // gone.
  if (!IconItem()) Take();
  if (auto icon = IconItem()) icon->SetCommanderEquip(equipId);
}

void UiEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
}

// ---- UiEquipCaptain ----

const IconHandle<UiIconEquipCaptain>& UiEquipCaptain::PooledIconEquip() {
  // Takes an icon on first use or when the held one has lost its target. IconRoot is passed as it
  // stands, with no fallback to the slot's transform.
  if (!_pooledIconEquip || !_pooledIconEquip->Target()) ::Zov::Scene::Ui::Take(_pooledIconEquip, IconRoot, transform());
  return _pooledIconEquip;
}

Engine::Ref<UiIconEquipCaptain> UiEquipCaptain::IconEquipCaptain() {
  const auto& handle = PooledIconEquip();
  return handle ? handle->Target() : Engine::Ref<UiIconEquipCaptain>();
}

// Called before the icon is touched, so the slot's data is right for a click even when no icon
// could be had.
void UiEquipCaptain::Store(const std::string& equipId, int32_t itemKey, int32_t grade) {
  _equipId = equipId;
  _equipItemKey = itemKey;
  _grade = grade;
}

Engine::Ref<UiEquipCaptain> UiEquipCaptain::SetEquipMountCheckIcon(const std::string& equipId, int32_t itemKey,
                                                                   int32_t grade, const std::string& heroListKey) {
  Store(equipId, itemKey, grade);
  // Clears the new mark on each set, since this slot has no way to ask for it. The mount mark then
  // shows if heroListKey is not empty.
  if (auto icon = IconEquipCaptain()) icon->SetNewIcon(false)->SetEquipItem(itemKey, grade)->SetMount(heroListKey, true);
  return Engine::Ref<UiEquipCaptain>(this);
}

Engine::Ref<UiEquipCaptain> UiEquipCaptain::SetEquip(const std::string& equipId, int32_t itemKey, int32_t grade,
                                                     const std::string& heroListKey) {
  Store(equipId, itemKey, grade);
  if (auto icon = IconEquipCaptain()) {
    // Same as the mount-check variant except that the mark stays hidden even for a worn item.
    icon->SetNewIcon(false)->SetEquipItem(itemKey, grade)->SetMount(heroListKey, false);
  }
  return Engine::Ref<UiEquipCaptain>(this);
}

Engine::Ref<UiEquipCaptain> UiEquipCaptain::SetEquip(const Data::Source::Packet::EquipItem* equip) {
  // The packet overload shows the mount mark for a worn item, while the overload taking separate
  // values hides it; the two are not interchangeable.
  return SetEquipWithMountCheckIcon(equip);
}

Engine::Ref<UiEquipCaptain> UiEquipCaptain::SetEquipWithMountCheckIcon(const Data::Source::Packet::EquipItem* equip) {
  // No item becomes an empty id, key 0 and grade 1. The slot itself is not hidden, which is what
  // SetEmpty is for.
  if (!equip) return SetEquipMountCheckIcon(std::string(), 0, 1, std::string());
  // equip_hero_id is used as the hero_list key of the wearer; when empty, SetMount hides the mark.
  return SetEquipMountCheckIcon(equip->id, equip->item_key, equip->grade, equip->equip_hero_id);
}

// Hides the slot and stores the same "no item" values, leaving the icon held. The other setters
// here do not activate the slot again, so showing it is up to the caller.
Engine::Ref<UiEquipCaptain> UiEquipCaptain::SetEmpty() {
  sceneObject()->SetActive(false);
  Store(std::string(), 0, 1);
  return Engine::Ref<UiEquipCaptain>(this);
}

// Wires the button here rather than on waking, so without a button the callback is not even
// stored.
Engine::Ref<UiEquipCaptain> UiEquipCaptain::SetClickAction(delegateOnClick onClick) {
  auto button = sceneObject()->GetComponent<Widgets::Button>();
  if (!button) return Engine::Ref<UiEquipCaptain>(this);
  _onClick = std::move(onClick);
  Engine::Ref<UiEquipCaptain> self(this);
  Extension::SetClickEvent(button, [self] {
    // Reads callback and item values at the click, so an item set after the wiring is the one
    // reported.
    if (self && self->_onClick) self->_onClick(self->_equipId, self->_equipItemKey, self->_grade);
  });
  return Engine::Ref<UiEquipCaptain>(this);
}

void UiEquipCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
}

}  // namespace Content
}  // namespace Zov::Scene::Ui
