#pragma once
// The confirmation of a scout mission: the target's name, picture and cell,
// the scout's cost in the one resource that pays it, its travel time, and a
// button to the latest scout report on the same cell while that report is
// under ten minutes old. Confirming runs the opener's scout action; the popup
// never sends the scout itself.
#include <cstdint>
#include <functional>
#include <string>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "platform/engine/vector2int.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

class XUIButton;
class XUILabel;
namespace Widgets {
class Grid;
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Net::Web::Protocol {
class MailGetLatestScoutMessageID;
}
namespace Zov::Scene::Field::Object {
class FieldObject;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Field::Popup {

class UiPopupDepartScout : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupDepartScout";
  static constexpr const char* kTriggerName = "UiPopupDepartScout";
  static constexpr int32_t kTextTitle = 100761;
  static constexpr int32_t kTextCost = 103270;
  static constexpr int32_t kTextTime = 103271;
  static constexpr int32_t kTextRecently = 103272;
  static constexpr int32_t kTextProtected = 100808;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextNoRadar = 100795;
  static constexpr int32_t kTextShield = 101618;
  static constexpr int64_t kReportSeconds = 600;
  static constexpr int32_t kGuildScoutReportShare = 1004;
  static constexpr const char* kResourceStoreNode = "Zov.Shortcut.Node.OpenUiResourceStore";
  static constexpr const char* kMailNode = "Zov.Shortcut.Node.OpenUiPopupMail";

  UiPopupDepartScout() = default;
  // Settings only: a copy holds no timer or action.
  UiPopupDepartScout(const UiPopupDepartScout& other);
  ~UiPopupDepartScout() override;

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<XUIButton> BtnClose;
  Engine::Ref<UiCommanderProfile> Profile;
  Engine::Ref<Widgets::Sprite> BuildingIcon;
  Engine::Ref<XUILabel> LabelName;
  Engine::Ref<XUILabel> LabelCoordinates;
  Engine::Ref<XUILabel> LabelStaticCost;
  Engine::Ref<XUILabel> LabelCost;
  Engine::Ref<Widgets::Sprite> IconResource;
  Engine::Ref<XUILabel> LabelStaticTime;
  Engine::Ref<XUILabel> LabelTime;
  Engine::Ref<Widgets::Grid> ButtonsGrid;
  Engine::Ref<XUIButton> BtnScout;
  Engine::Ref<XUIButton> BtnRecently;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;

  void SetContent(const Engine::Ref<Scene::Field::Object::FieldObject>& target, const std::string& accountId,
                  const std::string& profileImage, std::function<void()> onClickScout,
                  std::function<void()> onClickRecently);
  void SetContent(const std::string& accountId, const std::string& targetName, Engine::Vector2Int targetPosition,
                  const std::string& profileImage, std::function<void()> onClickScout,
                  std::function<void()> onClickRecently, bool useProfile);
  bool CheckEnable();
  bool CalcCost(int64_t& curRes, int64_t& needRes);
  void OnRecvLatestScountMessageID(Zov::Net::Web::Protocol::MailGetLatestScoutMessageID& protocol);
  void OnClickScout();
  void OnClickRecently(const std::string& Id);

  Data::EResourceType NeedResourceType() const { return _needResourceType; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowRecently(bool shown);
  void RunScout();
  void StopTimer();

  std::function<void()> _callbackOnClickScout;
  Data::EResourceType _needResourceType = Data::EResourceType::none;
  Vantel::Utility::ITimerPtr recently_timer;
  Rx::Disposable _update_disposable;
  Rx::Disposable _end_disposable;
};

}  // namespace Zov::Scene::Ui::Content::Field::Popup
