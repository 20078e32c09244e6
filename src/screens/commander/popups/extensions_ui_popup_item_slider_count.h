#pragma once
// The standard configurations of the item-count popup, one per kind of
// consumable (commander experience, action points, VIP experience, VIP
// active time), each in use mode (owned items) or buy mode (bought with
// gold and used at once), and the calls they send.
#include <cstdint>
#include <string>

#include "platform/engine/object.h"

namespace Zov::Table {
struct store_consumeTableItem;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupItemSliderCount;

class ExtensionsUiPopupItemSliderCount {
 public:
  using Popup = Engine::Ref<UiPopupItemSliderCount>;

  // Each configures the popup for an item of its code (any other item, or
  // no popup, leaves it as it is) and returns it.
  static Popup SetCommanderExperienceItem(const Popup& popup, bool isUse, int32_t itemId, int32_t defaultValue);
  static Popup SetCommanderActionPointItem(const Popup& popup, bool isUse, int32_t itemId, int32_t defaultValue);
  static Popup SetVIPExperienceItem(const Popup& popup, bool isUse, int32_t itemId, int32_t defaultValue);
  static Popup SetVIPActiveItem(const Popup& popup, bool isUse, int32_t itemId, int32_t defaultValue);
  // In use mode, the configuration that fits the item's code; false (the
  // popup untouched) for an item of another code.
  static bool SetUseItem(const Popup& popup, int32_t itemId, int32_t defaultValue);

  // Buy (with the consume store's price of one item), then use.
  static void SendBuyCommanderExperienceItem(int32_t itemId, int32_t itemCount);
  static void SendBuyCommanderActionPointItem(int32_t itemId, int32_t itemCount);
  static void SendBuyVIPExperienceItem(int32_t itemId, int32_t itemCount);
  static void SendBuyVIPActiveItem(int32_t itemId, int32_t itemCount);
  static void SendUseCommanderExperienceItem(int32_t itemId, int32_t itemCount);
  static void SendUseCommanderActionPointItem(int32_t itemId, int32_t itemCount);
  static void SendUseVIPExperienceItem(int32_t itemId, int32_t itemCount);
  static void SendUseVIPActiveItem(int32_t itemId, int32_t itemCount);

  // The first consume-store row that sells the item; none without one.
  static const Table::store_consumeTableItem* GetConsumeItem(int32_t itemId);
  // What one item gives (item_use VALUE); 0 without a row.
  static int32_t GetValueByItem(int32_t itemId);
  // The level and percent the commander would reach with that experience.
  static std::string GetDescriptionPredictionCommanderExperience(int64_t experience);
  // The VIP grade and percent the player would reach with that many items.
  static std::string GetPredictionDescription(int32_t itemId, int64_t count);
};

}  // namespace Zov::Scene::Ui::Content::Commander
