#pragma once
// An item row of the fleet speed-up and return popup: the item's icon, name,
// description, value text and owned count, and either its use button (the
// player owns it) or its price with a buy button. The ad row is the same row
// for a watched advertisement. Both buttons hand the item id to the
// entity's click action.
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameItemBoostOrReturn : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameItemBoostOrReturn";
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextBuy = 101898;
  static constexpr int32_t kTextAdButton = 106079;
  static constexpr int32_t kTextAdValue = 106098;
  static constexpr int32_t kAdIconItem = 140101;

  // What the popup tells of the row's item.
  struct Entity {
    std::string name;
    std::string description;
    std::type_index priceItem = std::type_index(typeid(void));
    int64_t price = 0;
    bool isBuyAndUse = false;
    bool isOwned = false;
    std::function<void(int32_t)> click;
  };

  UiFrameItemBoostOrReturn() = default;
  UiFrameItemBoostOrReturn(const UiFrameItemBoostOrReturn& other);
  ~UiFrameItemBoostOrReturn() override;

  Engine::Ref<Widgets::Sprite> spriteItemIcon;
  Engine::Ref<Widgets::Label> labelItemValue;
  Engine::Ref<Widgets::Label> labelItemCount;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Button> buttonUse;
  Engine::Ref<Widgets::Label> labelUse;
  Engine::Ref<Widgets::Button> buttonBuy;
  Engine::Ref<Widgets::Label> labelBuy;
  Engine::Ref<Widgets::Sprite> spritePriceItem;
  Engine::Ref<Widgets::Label> labelPrice;
  Engine::Ref<Widgets::Sprite> spriteBooster;
  Engine::Ref<Widgets::Label> labelBoosterName;
  Engine::Ref<Widgets::Sprite> spriteReturn;
  Engine::Ref<Widgets::Label> labelReturnName;
  // The name label in use: the booster's or the return's.
  Engine::Ref<Widgets::Label> labelName;

  void SetItem(int32_t itemId, const Entity& entity, bool isBoost);
  void SetAdItem(int32_t itemId, const Entity& entity);
  void Refresh();
  int32_t ItemId() const { return _itemId; }
  bool IsAd() const { return _isAd; }
  Engine::Ref<Widgets::Button> ButtonUse() const { return buttonUse; }
  Engine::Ref<Widgets::Button> ButtonBuy() const { return buttonBuy; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void BindButtons();
  int32_t _itemId = 0;
  bool _isAd = false;
  Entity _entity;
};

}  // namespace Zov::Scene::Ui::Content::Commander
