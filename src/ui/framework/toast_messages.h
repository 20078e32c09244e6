#pragma once
// The data of the toasts the facade posts, each under the view that shows
// it: the centre and bottom scrolling toasts (a text, or an item, resource or
// ship beside one), the received-items toast and the manufacture burst.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/x/ordered_map.h"
#include "data/store/local/toast_message.h"

namespace Zov::Scene::Ui::Content::ToastMessage {

// What a scrolling toast shows: a text, or an item, a resource or a ship and
// its count beside it.
struct ScrollToastData : Zov::Data::Local::ToastMessage::IToastData {
  std::string Text;
  int32_t ItemId = 0;
  int32_t ResourceType = 0;
  int32_t ShipId = 0;
  int32_t Count = 0;
};

class ToastMessageCenterScroll {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageCenterScroll";
  struct Data : ScrollToastData {};
};

class ToastMessageBottomScroll {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageBottomScroll";
  struct Data : ScrollToastData {};
};

class ToastMessageRewardItems {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageRewardItems";
  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    // (item id, count) in order.
    std::vector<std::pair<std::string, int32_t>> Items;
    // (resource type, amount) for the resources above 0, in the order
    // mineral, metal, gas, silver.
    std::vector<std::pair<int32_t, int32_t>> Resources;
  };
};

// The burst of collected manufacture products, one after another on the
// full-scene effect lane.
class ToastMessageGetManufactureProduction {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageGetManufactureProduction";
  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    // Item id (decimal text) to count, in the order collected.
    Zov::X::OrderedMap<std::string, int32_t> _completeItems;
  };
};

// Enters the views with the toast queue (once).
void RegisterFacadeToastViews();

}  // namespace Zov::Scene::Ui::Content::ToastMessage
