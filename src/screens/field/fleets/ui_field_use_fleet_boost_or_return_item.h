#pragma once
// The popup in which the player spends an item on a fleet under way: the
// speed-up form lists the speed-up items with the fleet's travel progress and,
// while the day's allowance lasts, a free speed-up for a watched ad; the
// return form lists the return items. Owned items are used at once, others
// bought with gold after a confirmation and then used. It closes when the
// fleet arrives or leaves the player's list, and after a successful return.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/row_ref.h"
#include "platform/engine/date_time.h"
#include "ui/framework/ui_page_socket_response.h"

namespace Widgets {
class Label;
class Table;
class Widget;
}  // namespace Widgets
class XUIProgress;
namespace Zov::Data::Target {
class FieldOperationSlot;
class Inventory;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct store_consumeTableItem;
struct ad_uiTableItem;
}  // namespace Zov::Table
namespace Zov::Net::Web::Protocol {
class AccelerateFleet;
class ReturnFleet;
}  // namespace Zov::Net::Web::Protocol
namespace Zov::Scene::Ui::Content::Commander {
class UiFrameItemBoostOrReturn;
}

namespace Zov::Scene::Ui::Content::Field {

// What the popup needs of the platform: a rewarded ad (0 success, 1 load
// failed, 2 show failed, 3 closed without a reward). The start-up installs it.
struct FleetItemSeamsT {
  std::function<void(std::function<void(int32_t result)> onResult)> WatchAd;
};
FleetItemSeamsT& FleetItemSeams();

class UiFieldUseFleetBoostOrReturnItem : public UiPopupContentSocketResponse {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldUseFleetBoostOrReturnItem";
  enum class Type : int32_t { Return = 4, Boost = 14 };
  using Row = Commander::UiFrameItemBoostOrReturn;

  static constexpr int32_t kTextBoostTitle = 100396;
  static constexpr int32_t kTextReturnTitle = 102064;
  static constexpr int32_t kTextUseGold = 103016;
  static constexpr int32_t kTextAdName = 106078;
  static constexpr int32_t kTextAdDesc = 106099;
  static constexpr int32_t kStoreTypeConsume = 2;
  static constexpr const char* kAdKey = "FLEET_BOOST_TIME_AD";
  static constexpr const char* kBoostEffect = "fx_ui_field_usefleetbooster_e01";

  UiFieldUseFleetBoostOrReturnItem() = default;
  // Settings only: a copy holds no rows or subscriptions.
  UiFieldUseFleetBoostOrReturnItem(const UiFieldUseFleetBoostOrReturnItem& other);
  ~UiFieldUseFleetBoostOrReturnItem() override;

  Engine::Ref<Widgets::Table> TableTitle;
  Engine::Ref<Widgets::Widget> WidgetTitle;
  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<Widgets::Widget> FleetMoveInfo;
  Engine::Ref<XUIProgress> ProgressLeftTime;
  Engine::Ref<Widgets::Widget> widgetFxPivot;
  Engine::Ref<Widgets::Table> TableItemList;
  Engine::Ref<Row> sampleItem;
  Engine::Ref<Row> adItem;

  Type use_type = Type::Boost;
  std::string entity_id;
  Engine::DateTime start_time;
  Engine::DateTime end_time;
  bool is_my_fleet = false;
  std::vector<Engine::Ref<Row>> visibleItems;
  std::vector<Engine::Ref<Row>> pooledItems;

  void SetContent(const std::string& entityId, const Engine::DateTime& startTime, const Engine::DateTime& endTime);
  void SetContent(const std::string& entityId);
  void UpdateBoostInfo(const Engine::DateTime& startTime, const Engine::DateTime& endTime);
  void UpdateItemList(const std::shared_ptr<Data::Target::Inventory>& inventory);
  void AllPush();
  void OnClickBuyOrUse(int32_t itemId);
  void OnRecvSuccessStoreProductBuy(int32_t itemId);
  void SendAccelerateFleet(int32_t itemId);
  void SendReturnFleet(int32_t itemId);
  void OnClickShowAd(int32_t itemId);
  void OnRecvFleetInfoList(const std::shared_ptr<Data::Target::FieldOperationSlot>& fleetInfos);
  void OnRecvCallbackAccelerateFleet(Zov::Net::Web::Protocol::AccelerateFleet& protocol);
  void OnRecvCallbackReturnFleet(Zov::Net::Web::Protocol::ReturnFleet& protocol);
  void SetUseButtonsEnabled(bool value);
  static const Table::store_consumeTableItem* GetConsumeItem(int32_t itemId);
  bool IsWaitingServer() const { return _waitServerRespose; }

  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Bindings;
  void Follow();
  void StopFollowing();

  Table::RowRef<Table::ad_uiTableItem> _ad;
  bool _waitServerRespose = false;
  std::shared_ptr<void> _adBinding;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Field
