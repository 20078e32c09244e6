#pragma once
// The detail popup of what the player's own fleets hold on the map: the
// resource planet they gather, the wreck they rescue, the cell they occupy,
// or the trade port they run. It counts the gathered and remaining amounts
// (or the trade's remaining time) while open, frames the fleet that holds the
// target, and calls that fleet home after a confirmation. One popup serves the
// four views: every fill hides every section first, then shows its own, so a
// popup taken again from its pool never shows a leftover section.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/time/itimer.h"
#include "platform/engine/vector2int.h"
#include "ui/framework/popup_content.h"

class XUIButton;
class XUILabel;
namespace Widgets {
class Button;
class Label;
class ProgressBar;
class Widget;
}  // namespace Widgets
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Scene::Field::Object {
class FixedFieldObjectBase;
class ResourcePlanet;
class FieldOccupation;
struct TradeDetail;
}  // namespace Zov::Scene::Field::Object
namespace Zov::Scene::Ui::Content {
class UiItem;
namespace Popup {
class MessageBox;
}
namespace Field {
class UiFrameFleetInfo;
}
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Field::Popup {

class UiPopupFieldObjectDetailInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupFieldObjectDetailInfo";
  enum class TargetType : int32_t { None = 0, ResourcePlanet = 1, FieldOccupation = 2 };

  static constexpr int32_t kTextTitlePlanet = 101167;
  static constexpr int32_t kTextTitleRescue = 106617;
  static constexpr int32_t kTextTitleOccupation = 102523;
  static constexpr int32_t kTextTitleTrade = 106649;
  static constexpr int32_t kTextReturnTitle = 101671;
  static constexpr int32_t kTextReturnHarvest = 102191;
  static constexpr int32_t kTextReturnRescue = 106620;
  static constexpr int32_t kTextReturnTrade = 106672;

  UiPopupFieldObjectDetailInfo() = default;
  // Settings only: a copy holds no timer, subscriptions or open box.
  UiPopupFieldObjectDetailInfo(const UiPopupFieldObjectDetailInfo& other);
  ~UiPopupFieldObjectDetailInfo() override;

  Engine::Ref<Widgets::Label> LabelTopTitle;
  Engine::Ref<Widgets::Button> BtnClose;
  Engine::Ref<Widgets::Widget> TargetInfo;
  Engine::Ref<XUILabel> LabelTargetName;
  Engine::Ref<XUILabel> LabelTargetLocation;
  Engine::Ref<Widgets::Widget> TradeInfo;
  Engine::Ref<Widgets::Label> LabelPlanetName;
  Engine::Ref<Widgets::Label> LabelOwnerName;
  Engine::Ref<Widgets::ProgressBar> ProgressRemainTime;
  Engine::Ref<Widgets::Label> LabelRemainTime;
  Engine::Ref<UiItem> IconItemReward;
  Engine::Ref<Widgets::Label> LabelBonus;
  Engine::Ref<UiItem> IconItemBonus;
  Engine::Ref<Widgets::Widget> ResourcePlanetDetailInfo;
  Engine::Ref<XUIButton> BtnBuff;
  Engine::Ref<Widgets::Label> LabelStaticResourceAmount;
  Engine::Ref<Widgets::Label> LabelResourceAmount;
  Engine::Ref<Widgets::Label> LabelStaticHarvestAmount;
  Engine::Ref<Widgets::Label> LabelHarvestAmount;
  Engine::Ref<Widgets::Label> LabelStaticHarvestSpeed;
  Engine::Ref<Widgets::Label> LabelHarvestSpeed;
  Engine::Ref<Widgets::Label> LabelHarvestFleetInfoTitle;
  Engine::Ref<Widgets::Widget> HarvestFleetInfoRoot;
  Engine::Ref<Widgets::Widget> RescueDetailInfo;
  Engine::Ref<Widgets::Label> LabelStaticRemainAmount;
  Engine::Ref<Widgets::Label> LabelRemainAmount;
  Engine::Ref<Widgets::Label> LabelStaticRescueAmount;
  Engine::Ref<XUILabel> LabelRescueAmount;
  Engine::Ref<Widgets::Label> LabelStaticRescueSpeed;
  Engine::Ref<Widgets::Label> LabelRescueSpeed;
  Engine::Ref<Widgets::Label> LabelRescueFleetInfoTitle;
  Engine::Ref<Widgets::Widget> RescueFleetInfoRoot;
  Engine::Ref<Widgets::Widget> FieldOccupationDetailInfo;
  Engine::Ref<Widgets::Label> LabelFleetInfoTitle;
  Engine::Ref<Widgets::Widget> OccupationFleetInfoRoot;
  Engine::Ref<XUIButton> ButtonReturn;

  TargetType target_type = TargetType::None;
  int64_t start_amount = 0;
  Engine::Ref<UiFrameFleetInfo> ui_frame_fleet_info;

  Engine::Ref<UiPopupFieldObjectDetailInfo> SetResourcePlanetInfo(const Scene::Field::Object::ResourcePlanet& planet);
  Engine::Ref<UiPopupFieldObjectDetailInfo> SetRescueShipWreckInfo(const Scene::Field::Object::ResourcePlanet& planet);
  Engine::Ref<UiPopupFieldObjectDetailInfo> SetFieldOccupationInfo(
      const Scene::Field::Object::FieldOccupation& occupation);
  // The reward and bonus: an item key as text or a resource name, with the amount.
  Engine::Ref<UiPopupFieldObjectDetailInfo> SetOccupationPlanetTradeInfo(
      const std::string& planetName, const std::string& ownerName, int64_t startTime, int64_t endTime,
      const std::string& rewardItemId, int64_t rewardAmount, const std::string& bonusItemId, int64_t bonusAmount,
      const std::string& targetId, Engine::Vector2Int targetPosition);
  void ClearAll();

  // Opens the popup filled by the target's kind: a wreck's rescue, a
  // planet's gathering, an occupation; nothing for any other object.
  static void OpenFor(const Engine::Ref<Scene::Field::Object::FixedFieldObjectBase>& target);
  static void OpenForTrade(const Scene::Field::Object::TradeDetail& trade);

  // The gathering rate per minute as the popup shows it: "{0:N0}/M" from one
  // a minute up, else the fractional value.
  static std::string RatePerMinute(float ratePerSecond);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // The return confirmation while it is open, else none.
  Engine::Ref<Content::Popup::MessageBox> ReturnMessageBox() const { return _returnMsgBox; }

 private:
  void SetPlanetView(const Scene::Field::Object::ResourcePlanet& planet, bool rescue);
  // Starts or resets the countdown and renews the subscriptions.
  void StartCountdown(int64_t startTime, int64_t endTime);
  // Shows the countdown now and on every update; its end closes the popup.
  void WatchCountdown(const std::function<void(const Vantel::Utility::ITimerPtr&)>& show);
  void ShowFleet(const Engine::Ref<Widgets::Widget>& slot, const std::string& targetId);
  void SetReturn(int32_t messageTextId, std::function<void()> send);
  void StopTimer();

  Vantel::Utility::ITimerPtr _timer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableTimerDispose;
  Engine::Ref<Content::Popup::MessageBox> _returnMsgBox;
};

}  // namespace Zov::Scene::Ui::Content::Field::Popup
