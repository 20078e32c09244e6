#pragma once
// Press-and-hold tooltips on any widget: a plain title and text, or the texts
// of an item, a captain skill, an equipment piece or an equipment set.
#include <cstdint>
#include <string>

#include "platform/engine/object.h"

namespace Widgets {
class Widget;
}
namespace Zov::Scene::Ui::Content::Tooltip {
class UiFrameTooltip;
}

namespace Zov::Scene::Ui::ExtensionUIWidget {

using TooltipRef = Engine::Ref<Content::Tooltip::UiFrameTooltip>;
using WidgetRef = Engine::Ref<Widgets::Widget>;

// The widget's tooltip component (added when missing) with these texts,
// enabled, and the widget's collider enabled so that it takes presses; none
// without a widget. `time` 0 keeps the tooltip until it is closed.
TooltipRef AttachTooltip(const WidgetRef& widget, const std::string& title, const std::string& main_text,
                         int32_t time = 0, bool instance = true);
// The `item_base` row's name and description (empty without a row).
TooltipRef AttachTooltipItem(const WidgetRef& widget, int32_t itemId, bool instance = true);
// "Lv.n name" and the skill's description at that level.
TooltipRef AttachTooltipCaptainSkill(const WidgetRef& widget, const std::string& skillKey, int32_t skillLevel,
                                     bool instance = true);
// "Lv.n name" of the captain's equipment and one line per ability of it.
TooltipRef AttachTooltipEquip(const WidgetRef& widget, const std::string& equipId, bool instance = true);
// "Lv.n name" of the set and one line per bonus that `pieceCount` pieces reach.
TooltipRef AttachTooltipEquipSetEffect(const WidgetRef& widget, int32_t setKey, int32_t pieceCount,
                                       bool instance = true);

}  // namespace Zov::Scene::Ui::ExtensionUIWidget
