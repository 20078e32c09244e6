/*
 * Builds title and body texts from game tables and puts them on a widget as a hold tooltip. Each
 * table-based function looks up its row, composes two strings and passes them to AttachTooltip,
 * which alone touches the widget. A failed lookup does not stop the attach: the title stays empty
 * and the tooltip is still set up. These functions take the hold time from the game configuration,
 * while a direct caller of AttachTooltip gives its own.
 */
#include "ui/framework/ui_extension_widget.h"

#include "core/util/text/value_format.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/widget.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::ExtensionUIWidget {

namespace {

using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::ToLevel;

int32_t HoldOnTime() { return Zov::Table::Manager::game_config.GetInt("UI_TOOLTIP_HOLD_ON_TIME"); }

std::string LevelAndName(int32_t level, int32_t nameKey) { return ToLevel(level) + " " + ToLocalize(nameKey); }

}  // namespace

// GetOrAddComponent reuses the tooltip already on the object, so attaching again overwrites the
// old texts, time and instance flag instead of stacking a second tooltip.
TooltipRef AttachTooltip(const WidgetRef& widget, const std::string& title, const std::string& main_text,
                         int32_t time, bool instance) {
  if (!widget) return {};
  auto tooltip = widget->sceneObject()->GetOrAddComponent<Content::Tooltip::UiFrameTooltip>();
  tooltip->SetTitle(title).SetMainText(main_text).SetRemainTime(time).SetInstanceShow(instance);
  // A reused component may have been disabled since the last attach, so it is switched on each
  // time.
  tooltip->enabled(true);
  // An existing collider is enabled but none is added here; a widget without one still gets its
  // tooltip component.
  if (auto collider = widget->GetComponent<Widgets::BoxCollider>()) collider->enabled(true);
  return tooltip;
}

TooltipRef AttachTooltipItem(const WidgetRef& widget, int32_t itemId, bool instance) {
  // Without a row both texts become empty, which also wipes what a reused widget showed for its
  // previous item.
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemId);
  return AttachTooltip(widget, row ? ToLocalize(row->NAME_) : "", row ? ToLocalize(row->DESC_) : "", HoldOnTime(),
                       instance);
}

TooltipRef AttachTooltipCaptainSkill(const WidgetRef& widget, const std::string& skillKey, int32_t skillLevel,
                                     bool instance) {
  // An empty key skips the lookup and counts as a missing row; the description helper below is
  // called in that case too and receives the null row.
  const auto* row = skillKey.empty() ? nullptr : Zov::Table::Manager::skill_hero.GetItem(skillKey);
  const std::string title = row ? LevelAndName(skillLevel, row->NAME_) : "";
  return AttachTooltip(widget, title, Zov::Scene::Ui::Extension::ToSkillHeroDescription(row, skillLevel),
                       HoldOnTime(), instance);
}

TooltipRef AttachTooltipEquip(const WidgetRef& widget, const std::string& equipId, bool instance) {
  std::string title;
  std::string text;
  const auto inventory = Zov::Data::Manager::Common::HeroInventory();
  // A missing inventory and an unknown equipment id take the same path: both texts stay empty.
  if (const auto* equip = inventory ? inventory->GetEquipItem(equipId) : nullptr) {
    if (const auto* item = Zov::Table::Manager::item_base.GetItem(equip->item_key)) {
      title = LevelAndName(item->LEVEL, item->NAME_);
    }
    // The ability lines depend on the equipment's key and grade, not on the item_base row, so they
    // appear even when the title could not be built.
    for (const auto* skill : Zov::Table::Manager::skill_equip.GetSkillEquip(equip->item_key)) {
      text += skill->DESC() + " " + skill->GetAbilityString(equip->grade) + "\n";
    }
  }
  return AttachTooltip(widget, title, text, HoldOnTime(), instance);
}

TooltipRef AttachTooltipEquipSetEffect(const WidgetRef& widget, int32_t setKey, int32_t pieceCount, bool instance) {
  std::string title;
  std::string text;
  if (const auto* set = Zov::Table::Manager::item_captain_equip_set.GetItem(setKey)) {
    title = LevelAndName(set->LEVEL, set->NAME_);
    for (const auto& option : set->Options()) {
      // Skips instead of stopping, so the options need no particular order. With options at 2, 4
      // and 6 pieces and a pieceCount of 4, the lines for 2 and 4 are written.
      if (option.PieceCount > pieceCount) continue;
      const auto* ability = Zov::Table::Manager::ability_base.GetItem(option.AbilityKey);
      // Checked before anything is appended, so an unknown ability leaves no half-written line.
      if (!ability) continue;
      text += Zov::Text::FormatValues(ToLocalize(105037), option.PieceCount);
      // The pattern keeps at most three decimals and drops trailing zeros: 12.5 stays 12.5 and 3.0
      // becomes 3. A DESC2_ of 0 means there is no text to put after the value.
      text += Zov::Text::FormatValues(" {0:0.###}{1}", option.AbilityValue,
                                      ability->DESC2_ != 0 ? ToLocalize(ability->DESC2_) : std::string());
      text += "\n";
    }
  }
  return AttachTooltip(widget, title, text, HoldOnTime(), instance);
}

}  // namespace Zov::Scene::Ui::ExtensionUIWidget
