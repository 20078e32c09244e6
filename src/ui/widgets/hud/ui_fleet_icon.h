#pragma once
// The small badge that stands for one of the player's fleets: the captain's
// portrait, an icon of what the fleet is doing, and under it a time gauge of
// the current move or task, or an HP gauge while it fights. It slides in and
// out with a position tween, and a touch takes the field view to the fleet
// (or to the rally it waits in).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/ui_frame.h"
#include "platform/engine/date_time.h"
#include "platform/engine/owned_disposable.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/rx/subject.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Sprite;
class Table;
class TweenPosition;
class Widget;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
class ElementProgressBarLong;
}  // namespace DevKit_::ProgressBar_
namespace Zov::Data::Target {
class Fleet;
}

namespace Zov::Scene::Ui::Content {

class UiFleetIcon : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiFleetIcon";
  // The portrait of a captain record that names no captain.
  static constexpr const char* kNoCaptainSprite = "icon_battle_defeat_01";
  static constexpr const char* kSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";

  UiFleetIcon() = default;
  UiFleetIcon(const UiFleetIcon& other);
  ~UiFleetIcon() override;

  // From (the hidden place) to (the shown place).
  Engine::Ref<Widgets::TweenPosition> tweenpositionFleetIconRoot;
  Engine::Ref<Widgets::Button> buttonFleetIconRoot;
  Engine::Ref<Widgets::Sprite> spriteIconCaptain;
  Engine::Ref<Widgets::Table> tableGaugeRoot;
  // The time gauge, in ticks.
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbarTime;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressbarHp;
  Engine::Ref<Widgets::Sprite> spriteFilledHp;
  Engine::Ref<Widgets::Widget> widgetIconRoot;
  Engine::Ref<Widgets::Widget> widgetStation;
  Engine::Ref<Widgets::Widget> widgetMoving;
  Engine::Ref<Widgets::Widget> widgetReturn;
  Engine::Ref<Widgets::Widget> widgetMining;
  Engine::Ref<Widgets::Widget> widgetBattle;
  Engine::Ref<Widgets::Widget> widgetTrade;
  Engine::Ref<Widgets::Widget> widgetRescue;
  Engine::Ref<Widgets::Widget> widgetEffectRoot;

  using Self = Engine::Ref<UiFleetIcon>;
  Engine::Ref<Widgets::Sprite> IconCaptain() const { return spriteIconCaptain; }

  // Back to a blank icon, before the icon is reused.
  Self Init();
  Self Set(const std::shared_ptr<Data::Target::Fleet>& fleetInfo);
  Self SetHp(int64_t max, int64_t value);
  Self SetTimeProgress(const Engine::DateTime& start, const Engine::DateTime& end);
  Self SetShowGauge(bool isShow);
  // Slide in or out; each subscription gets the icon once the slide ends.
  Rx::Observable<Self> ObservableShow();
  Rx::Observable<Self> ObservableHide();
  // At once, without the slide.
  Self Show();
  Self Hide();
  // None: the record names no captain; otherwise the `hero_base` key.
  Self SetCaptainIcon(const std::optional<std::string>& captainKey);
  void OnClick(const std::shared_ptr<Data::Target::Fleet>& fleetInfo) { GoToFleet(fleetInfo); }
  // The field view goes to the fleet: its entity, else the start of the
  // rally it is in (the rally board asked for when it is not known yet).
  static void GoToFleet(const std::shared_ptr<Data::Target::Fleet>& fleetInfo);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Rx::Observable<Self> ObservableSlide(bool forward);
  void ShowStateIcon(const Engine::Ref<Widgets::Widget>& shown);

  std::shared_ptr<Rx::Subject<Self>> _subjectOnTweenFinished;
  // Ends with the icon too, whether or not it ever woke: an icon placed in a
  // list that is never shown gets no OnDestroy.
  Engine::OwnedDisposable _disposableProgressTime;
};

}  // namespace Zov::Scene::Ui::Content
