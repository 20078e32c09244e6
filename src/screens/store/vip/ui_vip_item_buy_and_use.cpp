// The VIP item page and its animated experience bar.
#include "screens/store/vip/ui_vip_item_buy_and_use.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <typeindex>

#include "core/time/itimer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/vip.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_content_openers.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/store/vip/ui_vip.h"
#include "screens/store/vip/ui_vip_product_list.h"
#include "ui/widgets/hud/ui_top_resource.h"

namespace Zov::Scene::Ui::Content::VIP {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using VipData = Zov::Data::Manager::VIP;
using ItemPage = UiVIPItemBuyAndUse;
using ExperienceBar = UiFrameVIPExperienceBar;

// Runs the page for buying and using VIP items, and the gauge in its header. Opening the page and
// naming its product type are separate steps that may come in either order, so the type is stored
// and handed to the product list once both exist. Grade, status and gauge are refreshed through
// UpdateByVIPData, which animates after a change of the VIP data and jumps straight to the result
// on wake-up or when the timer reports deactivation. For an animated refresh the gauge lets the
// bar work out the target fraction, then a per-frame routine redraws it from the old fill.
constexpr int32_t kItemPageTextTitle = 102360;
constexpr int32_t kItemPageTextActivate = 102361;
constexpr int32_t kItemPageTextListTitle = 103179;

// Runs as a static initialiser. Each string is tied to one member, so a new template field needs
// an entry here as well as in the copy constructor and, if it is a Ref, in VisitReferences.
const bool kVipItemPageTypes = [] {
  Engine::TemplateTypes::Register<ExperienceBar>(ExperienceBar::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("progressbarVipExperience", &ExperienceBar::progressbarVipExperience)
      .Field("labelVipExperience", &ExperienceBar::labelVipExperience)
      .Field("_fixedDuration", &ExperienceBar::_fixedDuration);
  Engine::TemplateTypes::Register<ItemPage>(ItemPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetVipActivated", &ItemPage::widgetVipActivated)
      .Field("spriteVipName", &ItemPage::spriteVipName)
      .Field("spriteSvipName", &ItemPage::spriteSvipName)
      .Field("labelVipGrade", &ItemPage::labelVipGrade)
      .Field("buttonExtendVipTime", &ItemPage::buttonExtendVipTime)
      .Field("labelLeftTime", &ItemPage::labelLeftTime)
      .Field("widgetVipInactivated", &ItemPage::widgetVipInactivated)
      .Field("buttonVipActive", &ItemPage::buttonVipActive)
      .Field("labelVipActiveTitle", &ItemPage::labelVipActiveTitle)
      .Field("uiframeVipGauge", &ItemPage::uiframeVipGauge)
      .Field("labelListTitle", &ItemPage::labelListTitle)
      .Field("widgetScrollview", &ItemPage::widgetScrollview);
  Engine::Messages::Register<ItemPage, std::string>("SetQueueContent", &ItemPage::SetQueueContent);
  // The expiry question and the field-slot check open the page by its class
  // name ("type=Active" or "type=Point"): as content with its title, then the
  // type, like the VIP screens' own buttons.
  Zov::UiContentOpeners::Register(
      std::type_index(typeid(ItemPage)),
      [](const std::string& content) -> Engine::Ref<Vantel::Framework::UI::UiFrame> {
        if (content.find("type=Active") != std::string::npos) return OpenVipItemPage(T::EnumVIPProductType::Active);
        if (content.find("type=Point") != std::string::npos) return OpenVipItemPage(T::EnumVIPProductType::Point);
        // Content that names no type still opens the page; its list then stays empty, because the
        // list shows nothing until a type is set.
        return Zov::UI_::OpenContent<ItemPage>(ToLocalize(kItemPageTextTitle));
      });
  return true;
}();

template <class C>
void ItemPageShow(const Engine::Ref<C>& c, bool shown) {
  // An unassigned reference is skipped, so a template may leave the widget out.
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

Engine::Ref<UiVIPItemBuyAndUse> OpenVipItemPage(T::EnumVIPProductType type) {
  auto page = Zov::UI_::OpenContent<UiVIPItemBuyAndUse>(ToLocalize(kItemPageTextTitle));
  // The type follows the opening. If the page has already woken, its list takes the type at once;
  // otherwise the page stores it and OnWakeUp passes it on. A page that failed to open is returned
  // as null.
  if (page) page->SetVipItemsType(type);
  return page;
}

// ---- experience bar ----

ExperienceBar::UiFrameVIPExperienceBar() { (void)kVipItemPageTypes; }
// Copies the template fields and the duration but none of the animation state, so a clone starts
// with no running routine and with grade 0, which RefreshData reads as "nothing shown yet".
ExperienceBar::UiFrameVIPExperienceBar(const UiFrameVIPExperienceBar& other)
    : UiFrame(other), progressbarVipExperience(other.progressbarVipExperience),
      labelVipExperience(other.labelVipExperience), _fixedDuration(other._fixedDuration) {}
ExperienceBar::~UiFrameVIPExperienceBar() = default;

void ExperienceBar::Awake() {
  UiFrame::Awake();
  _animating = false;
  _isLevelUp = false;
  _beforeGrade = 0;
}

float ExperienceBar::Fill() const { return progressbarVipExperience ? progressbarVipExperience->fraction() : 0.0f; }

void ExperienceBar::SetFill(float fill) {
  if (progressbarVipExperience) {
    // The qualified call goes to the base class with a plain fraction, bypassing the integer bar's
    // own SetValue, which RefreshData uses for experience points.
    progressbarVipExperience->ElementProgressBar::SetValue(fill, false);
  }
}

// Leaves the fill where it was last drawn; RefreshData relies on that to go on from there, while
// OnDisable sets the final fill itself.
void ExperienceBar::StopAnimation() {
  if (_animating && _animation.IsValid()) StopCoroutine(_animation);
  _animation = {};
  _animating = false;
}

// Shows the new experience, either by animating from the fill now drawn or by jumping to it. An
// inactive bar takes the jump even when `animate` is true.
Engine::Ref<ExperienceBar> ExperienceBar::RefreshData(int32_t grade, int32_t current, int32_t max, bool animate) {
  // A maximum of 0 means there is no range to show, so the text becomes dashes instead of a count
  // over zero.
  if (VipData::MaxExperience() != 0) {
    X::SetText(labelVipExperience, X::ToNumberWithComma(int64_t{current}) + " / " + X::ToNumberWithComma(int64_t{max}));
  } else {
    X::SetText(labelVipExperience, "- / -");
  }
  // Must come before Fill() is read below, or the old routine could go on drawing over the new
  // one.
  StopAnimation();
  if (sceneObject()->activeInHierarchy() && animate) {
    // Grade 0 marks the first refresh after Awake, which is not a level-up: 0 to 4 gives false, 3
    // to 4 gives true, and 4 to 4 or 4 to 3 gives false.
    _isLevelUp = _beforeGrade != 0 && _beforeGrade < grade;
    _beforeGrade = grade;
    // Read before the bar receives the new value, since SetValue below replaces the drawn fill.
    _beforeValue = Fill();
    if (progressbarVipExperience) {
      progressbarVipExperience->SetMinMax(0, max);
      progressbarVipExperience->SetValue(current);
    }
    // The bar has just turned the points into a fraction, so reading it back gives the target. The
    // routine then starts drawing from _beforeValue again.
    _targetValue = Fill();
    _animating = true;
    auto handle = StartCoroutine(Animate());
    // The routine may already be finished when StartCoroutine returns, as when nothing changed.
    // Storing its handle then would leave a stale one behind.
    if (_animating) _animation = handle;
  } else {
    _isLevelUp = false;
    _beforeGrade = grade;
    if (progressbarVipExperience) {
      progressbarVipExperience->SetMinMax(0, max);
      progressbarVipExperience->SetValue(current);
    }
    _beforeValue = _targetValue = Fill();
  }
  return Engine::Ref<ExperienceBar>(this);
}

// Moves the fill linearly over _fixedDuration. From 0.8 to 0.3 with a level-up the end is 1.3, so
// the bar is full at 40% of the time, restarts from empty and stops at 0.3.
Engine::Routine ExperienceBar::Animate() {
  if (_beforeValue == _targetValue && !_isLevelUp) {
    SetFill(_targetValue);
    _animating = false;
    co_return;
  }
  const float start = _beforeValue;
  // A level-up adds one whole bar, however many grades were gained.
  const float end = _targetValue + (_isLevelUp ? 1.0f : 0.0f);
  const float duration = _fixedDuration;
  float elapsed = 0;
  // With a duration of 0 or less the loop is skipped and the fill goes straight to the target.
  // Otherwise the first pass draws the starting fill, as elapsed is still 0.
  while (elapsed < duration) {
    const float t = std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f);
    const float value = start + (end - start) * t;
    // Past the end of the bar the fill starts again from empty.
    const float fill = value >= 1.0f ? value - std::floor(value) : value;
    SetFill(fill);
    _beforeValue = fill;
    co_await Engine::WaitForNextFrame{};
    // Cleared once the full bar has been passed. `end` was fixed before the loop, so the remaining
    // movement is unchanged.
    if (_isLevelUp && value >= 1.0f) _isLevelUp = false;
    elapsed += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  }
  // The loop stops short of the end, so the exact target is set here. This also keeps a level-up
  // to a full bar at 1.0, where wrapping 2.0 would give 0.
  SetFill(_targetValue);
  _beforeValue = _targetValue;
  _isLevelUp = false;
  _animating = false;
  _animation = {};
}

// A bar hidden halfway jumps to its target, so it does not come back showing a fraction from the
// middle of the run.
void ExperienceBar::OnDisable() {
  if (_animating) {
    StopAnimation();
    _isLevelUp = false;
    SetFill(_targetValue);
  }
  UiFrame::OnDisable();
}

void ExperienceBar::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(progressbarVipExperience);
  v(labelVipExperience);
}

// ---- page ----

struct ItemPage::Bindings {
  // Held in the page because the callbacks are registered once, in InitializePage, and are then
  // used across its sleeps and wake-ups.
  Zov::Data::Callback<Vantel::Utility::ITimer> deactivate;
  Zov::Data::Callback<Vantel::Utility::ITimer> activeUpdate;
};

ItemPage::UiVIPItemBuyAndUse() { (void)kVipItemPageTypes; }
// The callbacks, product list, chosen type and awake flag are not copied; a clone gets its own
// through InitializePage, OnWakeUp and SetVipItemsType.
ItemPage::UiVIPItemBuyAndUse(const UiVIPItemBuyAndUse& other)
    : UiPageForZov(other), widgetVipActivated(other.widgetVipActivated),
      widgetVipInactivated(other.widgetVipInactivated), widgetScrollview(other.widgetScrollview),
      spriteVipName(other.spriteVipName), spriteSvipName(other.spriteSvipName), labelVipGrade(other.labelVipGrade),
      buttonExtendVipTime(other.buttonExtendVipTime), buttonVipActive(other.buttonVipActive),
      labelLeftTime(other.labelLeftTime), labelVipActiveTitle(other.labelVipActiveTitle),
      labelListTitle(other.labelListTitle), uiframeVipGauge(other.uiframeVipGauge) {}
// Defined here, where Bindings is complete: the unique_ptr in the header could not delete a type
// that is only declared there.
ItemPage::~UiVIPItemBuyAndUse() = default;

void ItemPage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelListTitle, kItemPageTextListTitle);
  X::SetLocalized(labelVipActiveTitle, kItemPageTextActivate);
  X::SetClickEvent(buttonVipActive, [] { OpenVipItemPage(T::EnumVIPProductType::Active); });
  X::SetClickEvent(buttonExtendVipTime, [] { OpenVipItemPage(T::EnumVIPProductType::Active); });
  Engine::Ref<ItemPage> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->deactivate = Zov::Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto&) {
    // A sleeping page ignores the timer; OnWakeUp refreshes the header anyway, so nothing is lost.
    if (self && self->_awake) self->UpdateByVIPData(false);
  });
  _bindings->activeUpdate = Zov::Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto& timer) {
    if (self && self->_awake && timer) X::SetDHMSFromTicks(self->labelLeftTime, timer->RemainTicks());
  });
  if (auto information = VipData::Information()) {
    information->AddOnDeactivate(Engine::Ref<Engine::Component>(this), _bindings->deactivate);
    information->AddOnActivateUpdate(Engine::Ref<Engine::Component>(this), _bindings->activeUpdate);
  }
  // A change of the VIP data animates the bar.
  EventHandlerExtensions::BindEvent<T::VIPInformation>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->UpdateByVIPData(true);
      },
      EventBind::WakeUpAndSleep);
}

void ItemPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  _awake = true;
  // The list is opened on each wake-up, so any type named earlier has to be given to it again
  // below.
  _uiFrameVIPProductList = OpenUiFrame<UiFrameVIPProductList>(false);
  if (_uiFrameVIPProductList && widgetScrollview) _uiFrameVIPProductList->SetParent(widgetScrollview);
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(false);
  UpdateByVIPData(false);
  // A page woken after its opener named the type (or woken late) shows it.
  if (_uiFrameVIPProductList && !_uiFrameVIPProductList->VipItemType() && _vipItemsType) {
    _uiFrameVIPProductList->SetVIPProductType(*_vipItemsType);
  }
  // Depths are adjusted last, once the list has been placed under the scroll view.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

void ItemPage::OnSleep() {
  // Cleared before the base class goes to sleep, so a timer callback arriving meanwhile leaves the
  // page alone.
  _awake = false;
  UiPageForZov::OnSleep();
}

Engine::Ref<ItemPage> ItemPage::SetVipItemsType(T::EnumVIPProductType type) {
  // Stored even when the list is there, because OnWakeUp needs it for a list opened later.
  _vipItemsType = type;
  if (_uiFrameVIPProductList) _uiFrameVIPProductList->SetVIPProductType(type);
  const bool active = type == T::EnumVIPProductType::Active;
  // On the Active page both buttons would only open the page already shown, so one is hidden and
  // the other disabled.
  ItemPageShow(buttonVipActive, !active);
  if (buttonExtendVipTime) buttonExtendVipTime->enabled(!active);
  return Engine::Ref<ItemPage>(this);
}

void ItemPage::SetQueueContent(std::string content) {
  // Text with neither marker leaves the current type as it is; if both appear, Active wins.
  if (content.find("type=Active") != std::string::npos) {
    SetVipItemsType(T::EnumVIPProductType::Active);
  } else if (content.find("type=Point") != std::string::npos) {
    SetVipItemsType(T::EnumVIPProductType::Point);
  }
}

void ItemPage::UpdateByVIPData(bool animate) {
  VipShowGrade(spriteVipName, spriteSvipName, labelVipGrade);
  VipShowActive(widgetVipActivated, widgetVipInactivated);
  if (uiframeVipGauge) {
    uiframeVipGauge->RefreshData(VipData::Grade(), VipData::Experience(), VipData::MaxExperience(), animate);
  }
}

void ItemPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetVipActivated);
  v(widgetVipInactivated);
  v(widgetScrollview);
  for (auto& s : spriteVipName) v(s);
  for (auto& s : spriteSvipName) v(s);
  for (auto& l : labelVipGrade) v(l);
  v(buttonExtendVipTime);
  v(buttonVipActive);
  v(labelLeftTime);
  v(labelVipActiveTitle);
  v(labelListTitle);
  v(uiframeVipGauge);
  v(_uiFrameVIPProductList);
}

}  // namespace Zov::Scene::Ui::Content::VIP
