#pragma once
// What the war's point shop asks of the screens above it, installed by the
// start-up wiring: the shared item-count popup lives with the commander
// screens, a rung above the events.
#include <cstdint>
#include <functional>
#include <string>

namespace Zov::Scene::Ui::Content::Event {

// One purchase the shop offers: the goods, the most the player may take and
// the shop points one piece costs; `onBuy` runs with the count the player
// confirmed.
struct PlanetWarShopPurchase {
  int32_t itemId = 0;
  std::string name;
  int64_t max = 0;
  int64_t point = 0;
  std::function<void(int64_t count)> onBuy;
};

struct PlanetWarSeams {
  // Opens the item-count popup paid in war shop points for `purchase`.
  std::function<void(const PlanetWarShopPurchase& purchase)> OpenShopItemCount;
};

PlanetWarSeams& PlanetWarSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Event
