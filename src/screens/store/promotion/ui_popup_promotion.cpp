// The promotion popup, its banners and its indicator.
#include "screens/store/promotion/ui_popup_promotion.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/store/image/ui_package_web_image.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Popup::Promotion {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using PromoPopup = UiPopupPromotion;
using PromoBanner = UiFramePromotionBanner;
using PromoIndicator = UiFramePromotionIndicator;

// Shows a set of promotions as a carousel and keeps three parts in step: the banners, the centring
// scroll and the indicator toggles. Refresh fills the banners and then the indicator, whose first
// selection calls back into SetBanner; SetBanner centres a banner, and OnCenter starts that
// banner's countdown and marks its toggle. When a countdown runs out, Step calls SetBanner with
// the next index and the round begins again. Places are counted by sibling index under the table,
// so banners not in use must stay out of it. Popup and indicator both move clones between a _shown
// and a _hidden list and make a new one only when _hidden is empty.
const bool kPromotionTypes = [] {
  // The text given to each Field call equals the member's name, so a renamed member needs its text
  // looked at as well.
  Engine::TemplateTypes::Register<PromoBanner>(PromoBanner::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("packageimageBannerTexture", &PromoBanner::packageimageBannerTexture)
      .Field("buttonMove", &PromoBanner::buttonMove)
      .Field("labelMoveButton", &PromoBanner::labelMoveButton)
      .Field("widgetProgress", &PromoBanner::widgetProgress)
      .Field("spriteProgress", &PromoBanner::spriteProgress);
  Engine::TemplateTypes::Register<PromoIndicator>(PromoIndicator::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonMovePrevious", &PromoIndicator::buttonMovePrevious)
      .Field("buttonMoveNext", &PromoIndicator::buttonMoveNext)
      .Field("widgetIndicator", &PromoIndicator::widgetIndicator)
      .Field("toggleItem", &PromoIndicator::toggleItem)
      .Field("togglegroupIndicator", &PromoIndicator::togglegroupIndicator);
  Engine::TemplateTypes::Register<PromoPopup>(PromoPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("widgetBanners", &PromoPopup::widgetBanners)
      .Field("uiframeBanner", &PromoPopup::uiframeBanner)
      .Field("uiscrollviewBanners", &PromoPopup::uiscrollviewBanners)
      .Field("tableBanners", &PromoPopup::tableBanners)
      .Field("uicenteronchildBanners", &PromoPopup::uicenteronchildBanners)
      .Field("buttonClose", &PromoPopup::buttonClose)
      .Field("uiframeIndicator", &PromoPopup::uiframeIndicator)
      .Field("labelCheckNotShowToday", &PromoPopup::labelCheckNotShowToday)
      .Field("toggleCheckNotShowToday", &PromoPopup::toggleCheckNotShowToday);
  return true;
}();

template <class W>
void PromoShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Under `parent` with the default local transform.
void PromoPlaceUnder(const Engine::Ref<Engine::Transform>& child, const Engine::Ref<Engine::Transform>& parent) {
  if (!child) return;
  // The parent comes first: the three local values set below are relative to it, so a reused clone
  // keeps no offset, turn or scale from its last place.
  child->SetParent(parent, false);
  child->localPosition(Engine::Vector3(0, 0, 0));
  child->localRotation(Engine::Quaternion::identity());
  child->localScale(Engine::Vector3(1, 1, 1));
}

}  // namespace

// ---- banner ----

PromoBanner::UiFramePromotionBanner(const UiFramePromotionBanner& other)
    : UiFrame(other), packageimageBannerTexture(other.packageimageBannerTexture), buttonMove(other.buttonMove),
      labelMoveButton(other.labelMoveButton), widgetProgress(other.widgetProgress),
      spriteProgress(other.spriteProgress) {}

// Ends the frame subscription for a banner destroyed without passing through OnDisable.
PromoBanner::~UiFramePromotionBanner() { _routine.Dispose(); }

// Runs from both Set and SetOnRunShortcut, whichever comes first; the flag keeps the click handler
// from being set again each time the banner is reused.
void PromoBanner::SetUp() {
  if (_setUp) return;
  _setUp = true;
  // Set once, on the first use, and kept while the banner is handed out for
  // other promotions: the tap acts on whatever promotion the banner holds.
  X::SetLocalized(labelMoveButton, kTextMove);
  // SetUp never runs a second time, so text or handlers dropped when the clone is parked would not
  // come back; hence the two Keep calls.
  Widgets::TemplateState::Keep(labelMoveButton, Widgets::TemplateState::KeepText);
  Engine::Ref<PromoBanner> self(this);
  X::SetClickEvent(buttonMove, [self] {
    if (self) self->OnMove();
  });
  Widgets::TemplateState::Keep(buttonMove, Widgets::TemplateState::KeepHandlers);
}

void PromoBanner::OnMove() {
  // The hook closes the popup first; the promotion is held across it.
  auto promotion = _promotion;
  if (_onRunShortcut) _onRunShortcut();
  if (promotion) promotion->RunShortcut();
}

// The sibling index under the current parent, or -1 without a transform. It is the banner's place
// in the carousel only while the banner sits under the table. The cast is needed because
// transform() is not const.
int PromoBanner::Index() const {
  auto t = const_cast<PromoBanner*>(this)->transform();
  return t ? t->GetSiblingIndex() : -1;
}

// Replaces everything tied to the previous promotion, since a reused banner may have shown another
// one. A null promotion is allowed and gives an empty picture name. The countdown is left stopped;
// OnCenter starts it.
Engine::Ref<PromoBanner> PromoBanner::Set(std::shared_ptr<PromotionInfo> promotion, std::function<void(int)> onCountdownEnd) {
  SetUp();
  _promotion = std::move(promotion);
  _onCountdownEnd = std::move(onCountdownEnd);
  if (packageimageBannerTexture) packageimageBannerTexture->MainName(_promotion ? _promotion->BannerName : std::string());
  return ResetCycleDelay();
}

Engine::Ref<PromoBanner> PromoBanner::SetOnRunShortcut(std::function<void()> onRunShortcut) {
  SetUp();
  _onRunShortcut = std::move(onRunShortcut);
  return Engine::Ref<PromoBanner>(this);
}

// Stops the count and hides the bar but leaves _elapsed as it is; StartCycleDelay sets that back
// to zero.
Engine::Ref<PromoBanner> PromoBanner::ResetCycleDelay() {
  _counting = false;
  PromoShow(widgetProgress, false);
  return Engine::Ref<PromoBanner>(this);
}

// Always starts from an empty bar. With a change time of 0 the bar is shown empty and _counting
// stays false, so Step returns at once.
Engine::Ref<PromoBanner> PromoBanner::StartCycleDelay() {
  ResetCycleDelay();
  PromoShow(widgetProgress, true);
  _elapsed = 0.0;
  if (spriteProgress) spriteProgress->fillAmount(0.f);
  // A change time of 0 or less never moves the carousel by itself.
  if (Zov::Data::Target::TargetPromotion::BannerChangeTime() <= 0) return Engine::Ref<PromoBanner>(this);
  _counting = true;
  return Engine::Ref<PromoBanner>(this);
}

// A shown banner steps every frame and counts only while its countdown
// runs: the carousel moving on starts the next banner's countdown without a
// new subscription, so an open popup asks the heap for nothing a frame.
void PromoBanner::OnEnable() {
  UiFrame::OnEnable();
  // Drops an earlier subscription first, as two of them would add the frame time twice and halve
  // the delay.
  _routine.Dispose();
  Engine::Ref<PromoBanner> self(this);
  _routine = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (self) self->Step();
  });
}

// One frame of the countdown; the change time is read anew each frame.
void PromoBanner::Step() {
  if (!_counting) return;
  const double changeTime = Zov::Data::Target::TargetPromotion::BannerChangeTime();
  // The test comes before the time is added, so the frame that fills the bar is still drawn and
  // the move happens on the next one. If the change time drops to 0 or less during a count, time
  // goes on adding up but neither the bar nor the carousel moves.
  if (changeTime > 0 && _elapsed >= changeTime) {
    // Held aside while it runs (it may set this banner anew) and put back
    // unless it did: a swap, so the carousel's move asks the heap for nothing.
    std::function<void(int)> onEnd;
    // The callback leads to SetBanner, and from there possibly to Refresh or Set on this same
    // banner. Running it from a local keeps it alive even if the member is replaced meanwhile.
    onEnd.swap(_onCountdownEnd);
    const int index = Index();
    // Must come before onEnd: the callback may start this banner's countdown again, and a reset
    // afterwards would stop it.
    ResetCycleDelay();
    if (onEnd) onEnd(index);
    if (!_onCountdownEnd) _onCountdownEnd.swap(onEnd);
    return;
  }
  _elapsed += Engine::FrameLoop::Main().Time().deltaTime;
  // The fill is the share of the change time gone by: 1.5 seconds of 6 gives 0.25.
  if (spriteProgress && changeTime > 0) spriteProgress->fillAmount(static_cast<float>(_elapsed / changeTime));
}

void PromoBanner::OnDisable() {
  // A disabled banner gets no more frames, so the count is cleared too; otherwise it would go on
  // from a stale value when the banner is enabled again.
  ResetCycleDelay();
  _routine.Dispose();
  _routine = {};
  UiFrame::OnDisable();
}

void PromoBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(packageimageBannerTexture), v(buttonMove), v(labelMoveButton), v(widgetProgress), v(spriteProgress);
}

// ---- indicator ----

PromoIndicator::UiFramePromotionIndicator(const UiFramePromotionIndicator& other)
    : UiFrame(other), buttonMovePrevious(other.buttonMovePrevious), buttonMoveNext(other.buttonMoveNext),
      widgetIndicator(other.widgetIndicator), toggleItem(other.toggleItem),
      togglegroupIndicator(other.togglegroupIndicator) {}

void PromoIndicator::SetUp() {
  if (_setUp) return;
  _setUp = true;
  // toggleItem is only the pattern that Set clones, so it stays hidden itself.
  PromoShow(toggleItem, false);
  Engine::Ref<PromoIndicator> self(this);
  if (togglegroupIndicator) {
    togglegroupIndicator->SetOnToggleChangeToTrue([self](int index) {
      // The action is read when the toggle changes, not when this handler is made, so AddOnChange
      // can replace it without touching the group again.
      if (self && self->_onIndicatorChange) self->_onIndicatorChange(index);
    });
  }
  X::SetClickEvent(buttonMovePrevious, [self] {
    if (self) self->Move(-1);
  });
  X::SetClickEvent(buttonMoveNext, [self] {
    if (self) self->Move(1);
  });
}

// To be called before the first Set, because Set ends by selecting toggle 0 and reports that
// through this action.
void PromoIndicator::AddOnChange(std::function<void(int)> onChange) {
  SetUp();
  _onIndicatorChange = std::move(onChange);
}

// An index into _shown, or -1 when no toggle is on.
int PromoIndicator::SelectedIndex() const {
  for (size_t i = 0; i < _shown.size(); ++i) {
    if (_shown[i] && _shown[i]->IsToggle()) return static_cast<int>(i);
  }
  return -1;
}

// No wrap: beyond the first or the last toggle nothing happens.
void PromoIndicator::Move(int step) {
  if (_shown.size() < 2) return;
  // SetSelect does the range check. With three toggles and the last one on, a step of 1 asks for 3
  // and is refused; with none on, -1 + 1 selects the first.
  SetSelect(SelectedIndex() + step, true);
}

// Rebuilds the row in three steps: all shown toggles are parked, one per promotion is taken from
// _hidden or cloned, and the first is selected. An empty list leaves no toggles, and the final
// SetSelect then returns without calling the action.
void PromoIndicator::Set(const PromotionList& promotions) {
  SetUp();
  for (auto& toggle : _shown) {
    if (!toggle) continue;
    DevKit_::UI_::ParkOwnClone(toggle);
    // Parked toggles leave the group's transform, so that the group and its table deal only with
    // those in use.
    PromoPlaceUnder(toggle->transform(), widgetIndicator ? widgetIndicator->transform() : transform());
    _hidden.push_back(toggle);
  }
  _shown.clear();
  for (size_t i = 0; i < promotions.size(); ++i) {
    Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;
    if (!_hidden.empty()) {
      toggle = _hidden.back();
      _hidden.pop_back();
    } else if (toggleItem) {
      toggle = Engine::Instantiate(toggleItem, togglegroupIndicator ? togglegroupIndicator->transform() : transform())
                   .As<DevKit_::Toggle_::ElementToggle>();
    }
    if (!toggle) continue;
    PromoPlaceUnder(toggle->transform(), togglegroupIndicator ? togglegroupIndicator->transform() : transform());
    DevKit_::UI_::HandOutOwnClone(toggle);
    _shown.push_back(toggle);
  }
  if (togglegroupIndicator) {
    // Done once all toggles are in place and before SetSelect below picks one by its index.
    togglegroupIndicator->Refresh();
    if (auto table = togglegroupIndicator->GetComponent<Widgets::Table>()) table->Reposition();
  }
  SetSelect(0, true);
}

// An index out of range is ignored. `run` says whether the change action is called: true for the
// arrows and for Set, which want the carousel to move, false from OnCenter, where it has already
// moved and a call would ask for the same centring again.
void PromoIndicator::SetSelect(int index, bool run) {
  if (index < 0 || index >= static_cast<int>(_shown.size())) return;
  if (togglegroupIndicator) togglegroupIndicator->Select(index, false);
  if (run && _onIndicatorChange) _onIndicatorChange(index);
}

void PromoIndicator::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMovePrevious), v(buttonMoveNext), v(widgetIndicator), v(toggleItem), v(togglegroupIndicator);
  for (auto& t : _shown) v(t);
  for (auto& t : _hidden) v(t);
}

// ---- popup ----

PromoPopup::UiPopupPromotion(const UiPopupPromotion& other)
    : PopupContent(other), widgetBanners(other.widgetBanners), uiframeBanner(other.uiframeBanner),
      uiscrollviewBanners(other.uiscrollviewBanners), tableBanners(other.tableBanners),
      uicenteronchildBanners(other.uicenteronchildBanners), buttonClose(other.buttonClose),
      uiframeIndicator(other.uiframeIndicator), labelCheckNotShowToday(other.labelCheckNotShowToday),
      toggleCheckNotShowToday(other.toggleCheckNotShowToday) {}

PromoPopup::~UiPopupPromotion() {
  // An id of 0 means InitializePage never added a listener. The centring widget may outlive the
  // popup, so the listener is taken off here.
  if (uicenteronchildBanners && _centerListener) uicenteronchildBanners->onCenter.RemoveListener(_centerListener);
}

void PromoPopup::InitializePage() {
  PopupContent::InitializePage();
  // The base call above runs every time, the wiring below only once. A second pass would add
  // another centre listener and lose the id of the first, which could then not be removed.
  if (_built) return;
  _built = true;
  PromoShow(uiframeBanner, false);
  Engine::Ref<PromoPopup> self(this);
  if (uiframeIndicator) {
    uiframeIndicator->AddOnChange([self](int index) {
      if (self) self->SetBanner(index);
    });
  }
  if (uicenteronchildBanners) {
    _centerListener = uicenteronchildBanners->onCenter.AddListener([self](Engine::Ref<Engine::SceneObject> centered) {
      if (self) self->OnCenter(centered);
    });
  }
  X::SetLocalized(labelCheckNotShowToday, kTextNotShowToday);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

void PromoPopup::OnOpen() {
  PopupContent::OnOpen();
  auto target = Zov::Data::Manager::Common::Promotion();
  if (toggleCheckNotShowToday) toggleCheckNotShowToday->SetToggle(target && target->NotShowToday(), false);
  PromotionList promotions = target ? target->Promotions : PromotionList{};
  // Sorts a copy, so the target's own list keeps its order. Equal orders stay as they came, and a
  // null entry counts as 0: orders 2, 1, null, 1 become null, 1, 1, 2.
  std::stable_sort(promotions.begin(), promotions.end(),
                   [](const auto& a, const auto& b) { return (a ? a->Order : 0) < (b ? b->Order : 0); });
  Refresh(&promotions);
}

void PromoPopup::OnClose() {
  // The check box is stored on a normal close only; once the application is quitting, the target
  // is not touched.
  if (!_isApplicationQuit) {
    if (auto target = Zov::Data::Manager::Common::Promotion()) {
      target->NotShowToday(toggleCheckNotShowToday && toggleCheckNotShowToday->IsToggle());
    }
  }
  // Parks the banners before the base class closes the page, ready for the next opening.
  Refresh(nullptr);
  PopupContent::OnClose();
}

void PromoPopup::Refresh(const PromotionList* promotions) {
  for (auto& banner : _shown) {
    if (!banner) continue;
    DevKit_::UI_::ParkOwnClone(banner);
    // Moved out of the table, since a parked banner left there would still take up a sibling index
    // and shift the places that SetBanner compares.
    PromoPlaceUnder(banner->transform(), widgetBanners ? widgetBanners->transform() : transform());
    _hidden.push_back(banner);
  }
  _shown.clear();
  const Engine::Ref<Engine::Transform> table = tableBanners ? tableBanners->transform() : transform();
  Engine::Ref<PromoPopup> self(this);
  if (promotions) {
    for (const auto& promotion : *promotions) {
      Engine::Ref<PromoBanner> banner;
      if (!_hidden.empty()) {
        // Takes the banner parked last, so a promotion may get a different banner object at each
        // opening.
        banner = _hidden.back();
        _hidden.pop_back();
      } else if (uiframeBanner) {
        banner = Engine::Instantiate(uiframeBanner, table).As<PromoBanner>();
      }
      if (!banner) continue;
      _shown.push_back(banner);
      PromoPlaceUnder(banner->transform(), table);
      DevKit_::UI_::HandOutOwnClone(banner);
      banner->Set(promotion, [self](int index) {
        // The next place is not checked here; SetBanner turns one past the end into 0. With three
        // banners, the one at 2 asks for 3 and the first is centred.
        if (self) self->SetBanner(index + 1);
      });
      banner->SetOnRunShortcut([self] {
        if (self) self->Close();
      });
    }
  }
  if (tableBanners) tableBanners->Reposition();
  // Has to be last: Set selects the first toggle, which calls SetBanner(0), and that needs _shown
  // filled and the table laid out.
  if (uiframeIndicator) uiframeIndicator->Set(promotions ? *promotions : PromotionList{});
}

void PromoPopup::SetBanner(int index) {
  if (!uicenteronchildBanners) return;
  if (_shown.empty()) {
    uicenteronchildBanners->CenterOn(Engine::Ref<Engine::Transform>());
    return;
  }
  // Past the last banner the carousel wraps to the first.
  const int wanted = index < static_cast<int>(_shown.size()) ? index : 0;
  for (const auto& banner : _shown) {
    // Matches on the place in the table rather than the position in _shown. If no banner has that
    // place, the carousel stays where it is.
    if (banner && banner->Index() == wanted) {
      uicenteronchildBanners->CenterOn(banner->transform());
      return;
    }
  }
}

void PromoPopup::OnCenter(const Engine::Ref<Engine::SceneObject>& centered) {
  // All countdowns are stopped first, so that at most one banner counts, even when the player
  // drags away from one halfway.
  for (auto& banner : _shown) {
    if (banner) banner->ResetCycleDelay();
  }
  if (!centered) return;
  auto banner = centered->GetComponent<PromoBanner>();
  if (!banner) return;
  // A single banner has nowhere to move on to, so it gets no countdown and no bar.
  if (_shown.size() > 1) banner->StartCycleDelay();
  if (uiframeIndicator) uiframeIndicator->SetSelect(banner->Index(), false);
}

void PromoPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(widgetBanners), v(uiframeBanner), v(uiscrollviewBanners), v(tableBanners), v(uicenteronchildBanners);
  v(buttonClose), v(uiframeIndicator), v(labelCheckNotShowToday), v(toggleCheckNotShowToday);
  // Parked clones are visited too, as Refresh will hand them out again.
  for (auto& b : _shown) v(b);
  for (auto& b : _hidden) v(b);
}

}  // namespace Zov::Scene::Ui::Content::Popup::Promotion
