#pragma once
// Opens a running time capsule at once for credits: the capsule, how much of
// its time has passed, and what opening it now costs, falling every second
// with the time left. Without enough credits the player is offered the
// credit store instead. The popup closes by itself when the capsule's time
// runs out.
#include <cstdint>
#include <optional>

#include "core/time/itimer.h"
#include "data/records/skin_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
class XUILabel;
class XUIProgress;

namespace Zov::Scene::Ui::Content::Event::Popup {

class UiTimeCapsulePopup : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Popup.UiTimeCapsulePopup";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextSpeedUp = 100288;
  static constexpr int32_t kTextTime = 101636;
  static constexpr int32_t kTextNotEnough = 101493;
  static constexpr int32_t kTextGoToStore = 101854;
  static constexpr int32_t kTextCancel = 101654;

  UiTimeCapsulePopup() = default;
  UiTimeCapsulePopup(const UiTimeCapsulePopup& other);
  ~UiTimeCapsulePopup() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Sprite> spriteItemIcon;
  Engine::Ref<Widgets::Label> labelItemName, labelTime;
  Engine::Ref<XUIProgress> progressTime;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSpeedUp;
  Engine::Ref<Widgets::Label> labelSpeedUp;
  Engine::Ref<XUILabel> labelCredit;

  // Fills the popup with the capsule and starts its countdown.
  void SetContens(const Zov::Data::Source::Packet::TimeBox& info);
  // Shows what opening costs, recoloured by whether the player can pay.
  void SetNeesCredit(int64_t credit);

  int64_t needgold = 0;
  int64_t NeedCoind() const { return _needCoind; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;
  void OnClose() override;

 protected:
  void Awake() override;

 private:
  void StopTimer();
  void OnClickSpeedUp();
  int64_t NeedGoldNow() const;

  Vantel::Utility::ITimerPtr _Timer;
  Rx::Disposable _disposableTimerUpdate, _disposableTimerEnd;
  int64_t _needCoind = -1;
  std::optional<Zov::Data::Source::Packet::TimeBox> _info;
};

}  // namespace Zov::Scene::Ui::Content::Event::Popup
