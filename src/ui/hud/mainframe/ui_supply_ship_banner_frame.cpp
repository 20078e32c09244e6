/*
 * Drives a two-button carousel from the supply ship's module data. Waking subscribes to changes of
 * that module and calls Refresh, which reads the ship's state and gives CenterOnStart a button to
 * hold on, or no target to turn between the buttons. Either start waits for the next frame through
 * _centerOnBanner, while the countdown's subscriptions sit in _cancelableCheckSupplyShip. Refresh
 * drops both before it sets up anything new, and sleeping or destroying the frame drops them
 * together with the module listener.
 */
#include "ui/hud/mainframe/ui_supply_ship_banner_frame.h"

#include <algorithm>
#include <string>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/scene/extension.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/mainframe/banner_carousel.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using Zov::Data::Target::ModuleData;
using Zov::Data::Target::SupplyShipData;

// The initialiser runs once, during static initialisation; the constant exists only to carry that
// side effect.
const bool kSupplyShipBannerTypes = [] {
  Engine::TemplateTypes::Register<UiSupplyShipBannerFrame>(UiSupplyShipBannerFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &UiSupplyShipBannerFrame::widgetRoot)
      .Field("table", &UiSupplyShipBannerFrame::table)
      .Field("buttonBtnSupport", &UiSupplyShipBannerFrame::buttonBtnSupport)
      .Field("labelSupportName", &UiSupplyShipBannerFrame::labelSupportName)
      .Field("spriteSupportIcon", &UiSupplyShipBannerFrame::spriteSupportIcon)
      .Field("spriteSupportNew", &UiSupplyShipBannerFrame::spriteSupportNew)
      .Field("buttonBtnPromotion", &UiSupplyShipBannerFrame::buttonBtnPromotion)
      .Field("labelPromotionName", &UiSupplyShipBannerFrame::labelPromotionName);
  return true;
}();

}  // namespace

// Removing a listener takes the same id and callback that added it, so the two are kept together
// for as long as the listener is registered.
struct UiSupplyShipBannerFrame::Binding {
  std::string moduleId;
  Data::Callback<ModuleData> callback;
};

// The work is done by the constant's initialiser. A call merely refers to this source, which keeps
// a linker from leaving it out of a static library.
void UiSupplyShipBannerFrame::RegisterTypes() { (void)kSupplyShipBannerTypes; }

// Copies the template fields only. The carousel, the listener and the subscriptions stay at their
// defaults, so a copy has its own _cancelableCheckSupplyShip and clearing one frame's list does
// not stop the other's countdown.
UiSupplyShipBannerFrame::UiSupplyShipBannerFrame(const UiSupplyShipBannerFrame& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      table(other.table),
      buttonBtnSupport(other.buttonBtnSupport),
      labelSupportName(other.labelSupportName),
      spriteSupportIcon(other.spriteSupportIcon),
      spriteSupportNew(other.spriteSupportNew),
      buttonBtnPromotion(other.buttonBtnPromotion),
      labelPromotionName(other.labelPromotionName) {}

// Defined here because the header only forward-declares BannerCarousel and Binding, and their
// unique_ptr members need the complete types to delete them.
UiSupplyShipBannerFrame::~UiSupplyShipBannerFrame() {
  // The carousel stops with it.
  StopBannerCenterOn();
  // The timer handlers share this list and may outlive the frame, so it is disposed for good here;
  // the other places use Clear, as the next Refresh fills the list again.
  _cancelableCheckSupplyShip->Dispose();
}

// Besides the template fields this reports _centerOnChild and _centered, which are filled in at
// run time.
void UiSupplyShipBannerFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(table);
  v(buttonBtnSupport);
  v(labelSupportName);
  v(spriteSupportIcon);
  v(spriteSupportNew);
  v(buttonBtnPromotion);
  v(labelPromotionName);
  v(_centerOnChild);
  v(_centered);
}

bool UiSupplyShipBannerFrame::IsShow() { return sceneObject()->activeInHierarchy(); }

void UiSupplyShipBannerFrame::Awake() {
  UiFrame::Awake();
  Extension::SetLocalized(labelPromotionName, kTextPromotion);
  Engine::Ref<UiSupplyShipBannerFrame> self(this);
  if (buttonBtnSupport) {
    Extension::SetClickEvent(buttonBtnSupport, [self] {
      if (self) self->OnClickSupplyButton();
    });
  }
  if (buttonBtnPromotion) {
    Extension::SetClickEvent(buttonBtnPromotion, [self] {
      if (self) self->OnClickPromotionButton();
    });
  }
  OnWakeUpEvent.AddListener([this] { OnWake(); });
  OnSleepEvent.AddListener([this] { OnSleepFrame(); });
}

// The frame may already be asleep here. OnSleepFrame can run twice, since the listener is removed
// only while _binding is set and the other steps find nothing left to stop.
void UiSupplyShipBannerFrame::OnDestroy() {
  OnSleepFrame();
  UiFrame::OnDestroy();
}

void UiSupplyShipBannerFrame::OnWake() {
  _supplyShipData = std::dynamic_pointer_cast<SupplyShipData>(Data::Manager::Module::GetUnique(Data::EModuleType::supplyship));
  // The _binding test keeps a second wake without a sleep between from adding the listener twice.
  // Without ship data no listener is added, and the next wake tries again.
  if (_supplyShipData && !_binding) {
    Engine::Ref<UiSupplyShipBannerFrame> self(this);
    _binding = std::make_unique<Binding>();
    _binding->moduleId = _supplyShipData->ModuleId();
    _binding->callback = Data::MakeCallback<ModuleData>([self](const std::shared_ptr<ModuleData>& m) {
      if (self) self->OnUpdateModuledata(m);
    });
    Data::Manager::Module::AddOnChangeCallback(_binding->moduleId, _binding->callback);
  }
  Refresh();
}

void UiSupplyShipBannerFrame::OnSleepFrame() {
  if (_binding) {
    Data::Manager::Module::RemoveOnChangeCallback(_binding->moduleId, _binding->callback);
    _binding.reset();
  }
  _supplyShipData.reset();
  _cancelableCheckSupplyShip->Clear();
  // The pending start goes as well as the turning: left alone, it would start the carousel on the
  // next frame of a sleeping banner.
  StopBannerCenterOn();
  StopBannerRoutine();
}

void UiSupplyShipBannerFrame::Refresh() {
  _cancelableCheckSupplyShip->Clear();
  // The dot goes out first, so the branches below need not clear it and only an opened ship lights
  // it again.
  SetReddot(false);
  const auto ship = std::dynamic_pointer_cast<SupplyShipData>(Data::Manager::Module::GetUnique(Data::EModuleType::supplyship));
  if (!ship || !ship->IsInteractable()) {
    ReportHudFrame("UiSupplyShipBannerFrame", "the supply ship is not open: promotions");
    // Without a promotion button the target is empty, and the banner turns instead of holding.
    CenterOnStart(buttonBtnPromotion ? buttonBtnPromotion->transform() : Engine::Ref<Engine::Transform>());
    return;
  }
  if (Zov::Extension::LeftSeconds(ship->next_time) > 0) {
    // Away: count its return down and turn between the two buttons.
    if (auto timer = TaskTimer::Instance()->Get(TaskTimerKey::Supplyship)) {
      Engine::Ref<UiSupplyShipBannerFrame> self(this);
      // Printed at once so the label does not depend on when the first tick comes. The clamp shows
      // a timer slightly past its end, say at -0.4 seconds, as 0.
      PrintTimerText(std::max(0.0, timer->RemainSeconds()));
      _cancelableCheckSupplyShip->Add(timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
        if (self) self->PrintTimerText(std::max(0.0, t->RemainSeconds()));
      }));
      // A timer ends on the step that reaches its end, before the clock
      // reads it: look again on the next frame, when the ship is back.
      auto checks = _cancelableCheckSupplyShip;
      // The look on the next frame goes into the same list, so a Refresh or a sleep before then
      // cancels it. Waiting also keeps Refresh from clearing the timer's subscriptions while the
      // timer is still notifying them.
      auto again = [self, checks](const Vantel::Utility::ITimerPtr&) {
        checks->Add(Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
          if (self) self->Refresh();
        }));
      };
      // A cancelled timer is treated like a finished one: Refresh reads next_time again and
      // decides anew whether the ship is away.
      _cancelableCheckSupplyShip->Add(timer->ObservableOnCanceled().Subscribe(again));
      _cancelableCheckSupplyShip->Add(timer->ObservableOnEnd().Subscribe(again));
    }
    ReportHudFrame("UiSupplyShipBannerFrame", "the supply ship is away");
    CenterOnStart(Engine::Ref<Engine::Transform>());
    return;
  }
  // Stays empty unless the ship's condition is Opened, so a ship that is back in another condition
  // shows no dot and the banner keeps turning.
  Engine::Ref<Engine::Transform> target;
  if (ship->condition == SupplyShipData::Condition::Opened) {
    SetReddot(true);
    if (buttonBtnSupport) target = buttonBtnSupport->transform();
  }
  Extension::SetLocalized(labelSupportName, kTextSupplyShipBack);
  ReportHudFrame("UiSupplyShipBannerFrame",
                 target ? "the supply ship is back with a reward" : "the supply ship is back");
  CenterOnStart(target);
}

void UiSupplyShipBannerFrame::PrintTimerText(double seconds) { Extension::SetDHMSFromSeconds(labelSupportName, seconds); }

void UiSupplyShipBannerFrame::SetReddot(bool on) {
  if (spriteSupportNew) spriteSupportNew->sceneObject()->SetActive(on);
  // The message carries this class's type to the parents, and a banner placed where no parent
  // handles it is no error.
  Engine::Messages::SendUpwards(sceneObject(), on ? "OnChildShowReddot" : "OnChildHideReddot",
                                std::type_index(typeid(UiSupplyShipBannerFrame)),
                                Engine::SendMessageOptions::DontRequireReceiver);
}

void UiSupplyShipBannerFrame::OnUpdateModuledata(const std::shared_ptr<ModuleData>& module) {
  const auto& isLobby = Data::Local::LocalSeamsOf().IsGameModeLobby;
  // A change outside the lobby is dropped, not queued; the banner catches up at its next Refresh.
  if (!ZOV_CALL_SEAM(isLobby)) return;
  if (!_supplyShipData || !module || _supplyShipData->ModuleId() != module->ModuleId()) return;
  Refresh();
}

void UiSupplyShipBannerFrame::OnClickSupplyButton() {
  // Empty while the frame sleeps or when the module was not found at waking, and the click then
  // does nothing.
  if (!_supplyShipData) return;
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kSelectModuleNode),
                _supplyShipData->ModuleId());
}

void UiSupplyShipBannerFrame::OnClickPromotionButton() {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kPromotionNode), true, nullptr);
}

// The table's child order is the turning order, and an index is a child position.
int UiSupplyShipBannerFrame::RotateCount() const { return table ? table->transform()->childCount() : 0; }

void UiSupplyShipBannerFrame::StopBannerCenterOn() {
  if (_centerOnBanner) _centerOnBanner->Dispose();
  _centerOnBanner.reset();
}

void UiSupplyShipBannerFrame::StopBannerRoutine() { Carousel().Stop(); }

// Looks at the pointer instead of calling Carousel(), because asking must not set up a carousel
// that nobody has used yet.
bool UiSupplyShipBannerFrame::IsRotating() const { return _carousel && _carousel->IsTurning(); }

BannerCarousel& UiSupplyShipBannerFrame::Carousel() {
  return BannerCarouselOf(_carousel, this, &UiSupplyShipBannerFrame::CenterOnButton, kPeriodKey);
}

void UiSupplyShipBannerFrame::CenterOnButton(int index) {
  // With two children, 0 and 1 are centred, while -1 and 2 are ignored.
  if (table && index >= 0 && index < RotateCount()) CenterOn(table->transform()->GetChild(index));
}

// Both stops come first: a start left from an earlier Refresh would fire on the next frame and
// move the banner off the new target.
void UiSupplyShipBannerFrame::CenterOnStart(const Engine::Ref<Engine::Transform>& target) {
  StopBannerCenterOn();
  StopBannerRoutine();
  BannerCenterOn(target);
}

void UiSupplyShipBannerFrame::BannerCenterOn(const Engine::Ref<Engine::Transform>& target) {
  Engine::Ref<UiSupplyShipBannerFrame> self(this);
  _centerOnBanner = std::make_shared<Rx::Disposable>();
  if (!target) {
    // Pulls the index back into the table: with two children 3 becomes 1. An empty table gives -1
    // or lower, which BannerRoutine raises to 0.
    Carousel().SetIndex(std::min(RotateCount() - 1, Carousel().Index()));
    *_centerOnBanner = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
      if (!self) return;
      self->BannerRoutine();
    });
    return;
  }
  *_centerOnBanner = Rx::NextFrame().Subscribe([self, target](const Rx::Unit&) {
    if (!self) return;
    self->CenterOn(target);
  });
}

void UiSupplyShipBannerFrame::CenterOn(const Engine::Ref<Engine::Transform>& target) {
  if (!target) return;
  // Recorded before the table is checked, so CenteredButton() names the target even when there is
  // nothing to scroll.
  _centered = target;
  if (!table) return;
  if (!_centerOnChild) _centerOnChild = table->sceneObject()->GetComponent<Widgets::CenterOnChild>();
  if (_centerOnChild) _centerOnChild->CenterOn(target);
}

void UiSupplyShipBannerFrame::BannerRoutine() {
  BannerCarousel& carousel = Carousel();
  // The buttons shown now; an index left negative by an empty table starts
  // from the first button.
  const int index = carousel.Index();
  carousel.Reset(RotateCount());
  // The children are counted again because a frame has passed since the start was asked for. The
  // inner max keeps the upper bound at 0 for an empty table; std::clamp is undefined when the
  // upper bound is below the lower.
  carousel.SetIndex(std::clamp(index, 0, std::max(0, carousel.Count() - 1)));
  carousel.Turn();
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
