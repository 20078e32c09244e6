/*
 * Runs a first-kill celebration as a coroutine that prepares the portrait, queues the rewards and
 * starts the opening animation. When the animation enters its Loop state, the popup tells the list
 * to move rewards from its waiting queue to its shown list at a fixed interval. The scroll view
 * reads only the shown list, through the two controller callbacks. Skip cuts this short by moving
 * the whole queue at once. The popup's _effectState records how far things have come, and _steps
 * shares that state and the routine handle with the popup.
 */
#include "ui/content/fx/ui_popup_first_kill_result.h"

#include <memory>

#include "core/util/game/bundle_define.h"
#include "data/state/state_seams.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/animated_alpha.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Fx::FirstKill {

namespace {
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using FirstKillAnimation = Zov::Effect::EffectFrame::Frames::EffectAnimation;

// The lambda registers the three types as a side effect of initialising this constant, and the
// default constructors refer to it.
const bool kFirstKillTypes = [] {
  Engine::TemplateTypes::Register<UiFrameFirstKillItem>(UiFrameFirstKillItem::FullName)
      .Field("itemSlot", &UiFrameFirstKillItem::itemSlot)
      .Field("labelItemName", &UiFrameFirstKillItem::labelItemName)
      .Field("labelItemCount", &UiFrameFirstKillItem::labelItemCount);
  Engine::TemplateTypes::Register<UiFrameFirstKillItemList>(UiFrameFirstKillItemList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollviewitemItem", &UiFrameFirstKillItemList::scrollviewitemItem);
  using P = UiPopupFirstKillResult;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      .Field("effectanimationRoot", &P::effectanimationRoot)
      .Field("buttonSkip", &P::buttonSkip)
      .Field("widgetMob", &P::widgetMob)
      .Field("transformPortraitRoot", &P::transformPortraitRoot)
      .Field("widgetPopup", &P::widgetPopup)
      .Field("labelPortraitName", &P::labelPortraitName)
      .Field("buttonConfirm", &P::buttonConfirm)
      .Field("labelConfirmButton", &P::labelConfirmButton)
      .Field("uiframeItemList", &P::uiframeItemList);
  return true;
}();

void PlayItemSound() { Data::PlaySoundUI(UiFrameFirstKillItemList::kSoundItem); }
}  // namespace

// ---- one reward ----

UiFrameFirstKillItem::UiFrameFirstKillItem() { (void)kFirstKillTypes; }
// The base copies its own part; the three widget Refs are copied here by hand, so a new one must
// be added to this list.
UiFrameFirstKillItem::UiFrameFirstKillItem(const UiFrameFirstKillItem& other)
    : IScrollViewItem(other),
      itemSlot(other.itemSlot),
      labelItemName(other.labelItemName),
      labelItemCount(other.labelItemCount) {}
UiFrameFirstKillItem::~UiFrameFirstKillItem() = default;

void UiFrameFirstKillItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(itemSlot);
  v(labelItemName);
  v(labelItemCount);
}

// The slot is given only the key, because the quantity has a label of its own. A missing row
// leaves the name empty but still shows slot and quantity.
void UiFrameFirstKillItem::SetItem(int32_t itemKey, int32_t quantity) {
  if (itemSlot) itemSlot->Set(itemKey);
  const auto* row = Table::Manager::item_base.GetItem(itemKey);
  Extension::SetText(labelItemName, row ? row->NAME() : std::string());
  Extension::SetCount(labelItemCount, quantity, 1);
}

// ---- the reward list ----

UiFrameFirstKillItemList::UiFrameFirstKillItemList() { (void)kFirstKillTypes; }
// Only the template field is taken over. The queue, the shown list and _initialized start fresh,
// so a copy looks up its own scroll view and registers itself as that view's controller.
UiFrameFirstKillItemList::UiFrameFirstKillItemList(const UiFrameFirstKillItemList& other)
    : UiFrame(other), IScrollViewController(other), scrollviewitemItem(other.scrollviewitemItem) {}
UiFrameFirstKillItemList::~UiFrameFirstKillItemList() = default;

void UiFrameFirstKillItemList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollviewitemItem);
  v(_scrollView);
}

void UiFrameFirstKillItemList::Awake() {
  UiFrame::Awake();
  // The row serves as the model for every list entry, so the original is hidden.
  if (scrollviewitemItem) scrollviewitemItem->sceneObject()->SetActive(false);
}

// Lookup and initialisation are guarded separately. A failed lookup is tried again on the next
// call, while Initialize runs once and makes this list the controller whose callbacks supply the
// rows.
Engine::Ref<DevKit_::ScrollView_::ElementScrollView> UiFrameFirstKillItemList::scrollView() {
  if (!_scrollView) _scrollView = GetComponent<DevKit_::ScrollView_::ElementScrollView>();
  if (_scrollView && !_initialized) {
    _scrollView->Initialize(this);
    _initialized = true;
  }
  return _scrollView;
}

// An absent list counts as an empty one. The rebuild happens while nothing is in the shown list,
// so rows from an earlier celebration disappear before the first reward drops.
void UiFrameFirstKillItemList::SetItems(const std::optional<std::vector<Zov::Data::Target::Item>>& items) {
  _waitItemQueue.clear();
  _viewItemList.clear();
  if (items) _waitItemQueue.assign(items->begin(), items->end());
  if (auto view = scrollView()) view->BuildAndRefresh(Location::Back);
}

// A second call replaces the first run: its routine is stopped and its end callback is overwritten
// without being called.
void UiFrameFirstKillItemList::AddItemOnDelay(float itemViewDelay, std::function<void()> onEnd) {
  _onEnd = std::move(onEnd);
  StopAdding();
  _routineAddViewItem = StartCoroutine(AddItem(itemViewDelay));
}

// The queue must not be empty, which callers check first. The reward is copied before the pop
// because front() returns a reference into the queue.
void UiFrameFirstKillItemList::MoveNext() {
  _viewItemList.push_back(_waitItemQueue.front());
  _waitItemQueue.pop_front();
}

// The callback is taken out of the member before it runs, so a callback that starts a new run can
// set _onEnd without having it wiped afterwards.
void UiFrameFirstKillItemList::RunEnd() {
  auto onEnd = std::move(_onEnd);
  _onEnd = nullptr;
  if (onEnd) onEnd();
}

// Leaves _onEnd alone, so the caller chooses what the stop means: AddAllItemimmediately still runs
// the callback, OnDisable drops it.
void UiFrameFirstKillItemList::StopAdding() {
  if (_routineAddViewItem.IsValid()) StopCoroutine(_routineAddViewItem);
  _routineAddViewItem = {};
}

// The first reward appears without a delay and the others follow one interval apart. Three rewards
// at 0.15 seconds appear at about 0, 0.15 and 0.30, and the end callback follows the third
// directly. An empty queue goes straight to the callback.
Engine::Routine UiFrameFirstKillItemList::AddItem(float itemViewDelay) {
  if (!_waitItemQueue.empty()) {
    PlayItemSound();
    MoveNext();
    if (auto view = scrollView()) view->BuildAndRefresh(Location::Back);
  }
  while (!_waitItemQueue.empty()) {
    co_await Engine::WaitForSeconds(itemViewDelay);
    // The queue can be emptied during the wait, for instance by SetItems, and MoveNext must not
    // run on an empty one.
    if (_waitItemQueue.empty()) break;
    PlayItemSound();
    MoveNext();
    if (auto view = scrollView()) {
      // A player who scrolled up keeps the place; at the bottom the list
      // follows the new reward.
      view->AddItem(scrollviewitemItem, true, view->IsBottomPosition() ? Location::Back : Location::None);
    }
  }
  // Cleared before the callback, so that the run no longer counts as active while the callback
  // executes.
  _routineAddViewItem = {};
  RunEnd();
}

// The sound plays once before the loop rather than once for each reward, and not at all when
// nothing was waiting.
void UiFrameFirstKillItemList::AddAllItemimmediately() {
  if (!_waitItemQueue.empty()) {
    PlayItemSound();
    while (!_waitItemQueue.empty()) MoveNext();
  }
  if (auto view = scrollView()) view->BuildAndRefresh(Location::Back);
  // The end callback runs here only if a timed run was under way. If the drop had not begun there
  // is no callback to honour, and the popup's Skip sets its final state itself.
  if (_routineAddViewItem.IsValid()) {
    StopAdding();
    RunEnd();
  }
}

// A disabled list drops its callback instead of running it, so hiding the popup does not count as
// a finished drop.
void UiFrameFirstKillItemList::OnDisable() {
  StopAdding();
  _onEnd = nullptr;
  UiFrame::OnDisable();
}

// Adds the same row model once per shown reward, so the view's indices match positions in
// _viewItemList. Waiting rewards get no row.
void UiFrameFirstKillItemList::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemItem) return;
  for (size_t i = 0; i < _viewItemList.size(); ++i) buildMeta.push_back(scrollviewitemItem);
}

void UiFrameFirstKillItemList::OnUpdateScrollViewInstance(
    int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto view = item.As<UiFrameFirstKillItem>();
  // Rows of another type and indices outside the shown list are ignored.
  if (!view || index < 0 || index >= static_cast<int>(_viewItemList.size())) return;
  const auto& shown = _viewItemList[static_cast<size_t>(index)];
  view->SetItem(shown.Id, shown.Count);
}

// ---- the popup ----

UiPopupFirstKillResult::UiPopupFirstKillResult() { (void)kFirstKillTypes; }
// Running state is not copied. _steps is built by its member initialiser, so it refers to the
// copy's own state and routine handle rather than to those of the source.
UiPopupFirstKillResult::UiPopupFirstKillResult(const UiPopupFirstKillResult& other)
    : PopupContent(other),
      effectanimationRoot(other.effectanimationRoot),
      buttonSkip(other.buttonSkip),
      widgetMob(other.widgetMob),
      transformPortraitRoot(other.transformPortraitRoot),
      widgetPopup(other.widgetPopup),
      labelPortraitName(other.labelPortraitName),
      buttonConfirm(other.buttonConfirm),
      labelConfirmButton(other.labelConfirmButton),
      uiframeItemList(other.uiframeItemList) {}
UiPopupFirstKillResult::~UiPopupFirstKillResult() = default;

void UiPopupFirstKillResult::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(effectanimationRoot);
  v(buttonSkip);
  v(widgetMob);
  v(transformPortraitRoot);
  v(widgetPopup);
  v(labelPortraitName);
  v(buttonConfirm);
  v(labelConfirmButton);
  v(uiframeItemList);
  v(_popupAnimatedAlpha);
}

void UiPopupFirstKillResult::InitializePage() {
  PopupContent::InitializePage();
  // Must come before ResetUI, which sets this component's alpha to 0 to hide the body.
  if (widgetPopup) _popupAnimatedAlpha = widgetPopup->GetComponent<Widgets::AnimatedAlpha>();
  Extension::SetText(labelConfirmButton, Zov::Extension::ToLocalize(kTextConfirm));
  ResetUI();
  Engine::Ref<UiPopupFirstKillResult> self(this);
  const auto skip = [self] {
    if (self) self->Skip();
  };
  Extension::SetClickEvent(buttonConfirm, skip);
  Extension::SetClickEvent(buttonSkip, skip);
  OnOpenEvent.AddListener([self] {
    if (self) self->_effectState = State::Play;
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->OnClosed();
  });
}

// ResetUI first stops a celebration still in progress, so two Play routines do not work on the
// same widgets.
Engine::Ref<UiPopupFirstKillResult> UiPopupFirstKillResult::SetData(
    const std::optional<std::vector<Zov::Data::Target::Item>>& rewardItems, const std::string& enemyKey) {
  ResetUI();
  const auto* row = enemyKey.empty() ? nullptr : Table::Manager::enemy_group.GetItem(enemyKey);
  if (!row) {
    _steps.Finish(*this);
    return Engine::Ref<UiPopupFirstKillResult>(this);
  }
  _routinePlay = StartCoroutine(Play(rewardItems, row));
  // Level 12 gives "FirstKill:12". The text is kept so that OnClosed can report the end under the
  // same name as the start.
  _triggerTarget = "FirstKill:" + std::to_string(row->LEVEL);
  Data::ReportTriggerActivated(_triggerTarget, true);
  return Engine::Ref<UiPopupFirstKillResult>(this);
}

// The rewards are taken by value because the routine uses them after several suspensions, when the
// caller's list may be gone.
Engine::Routine UiPopupFirstKillResult::Play(std::optional<std::vector<Zov::Data::Target::Item>> rewardItems,
                                             const Zov::Table::enemy_groupTableItem* row) {
  // The row's text is copied: a table reloaded while the portrait loads must
  // not leave the routine reading a freed row.
  const std::string name = Extension::ToLevel(row->LEVEL) + " " + row->NAME();
  const std::string portraitKey = row->IMAGE;
  Extension::SetText(labelPortraitName, name);

  Engine::Ref<Engine::SceneObject> portrait;
  // A child already carrying the wanted name is reused, which works because a new portrait is
  // named after its key below. A child with another name is destroyed.
  if (transformPortraitRoot && transformPortraitRoot->childCount() > 0) {
    auto first = transformPortraitRoot->GetChild(0)->sceneObject();
    if (first->name() == portraitKey) {
      portrait = first;
    } else {
      Engine::Destroy(first);
    }
  }
  // An empty image key skips loading, and the celebration goes on without a portrait.
  if (!portrait && transformPortraitRoot && !portraitKey.empty()) {
    // The outer optional separates "no answer yet" from "answered with a null asset", so a failed
    // load also ends the wait. Shared ownership keeps the slot alive for a callback that comes
    // after the routine was stopped.
    auto loaded = std::make_shared<std::optional<Engine::Ref<Engine::SceneObject>>>();
    LoadTemplateAsync(static_cast<int32_t>(BundleDefine::bundleKind::npcportrait), portraitKey,
                      [loaded](const Engine::Ref<Engine::SceneObject>& asset) { *loaded = asset; });
    std::function<bool()> done = [loaded] { return loaded->has_value(); };
    co_await Engine::WaitUntil(done);
    // The root is tested again because it may have been destroyed while the asset was loading.
    if (const auto& asset = **loaded; asset && transformPortraitRoot) {
      portrait = Engine::Instantiate(asset, transformPortraitRoot, false);
      if (portrait) {
        portrait->transform()->localPosition(Engine::Vector3(0, 0, 0));
        portrait->name(portraitKey);
      }
    }
  }
  if (portrait) {
    // The portrait keeps its first pose.
    for (const auto& skeleton : portrait->GetComponentsInChildren<Engine::SkeletonAnimation>(true))
      skeleton->timeScale = 0.0f;
  }
  co_await Engine::WaitForNextFrame{};

  // The queue has to be filled before the animation starts, since entering Loop begins the drop
  // from it.
  if (uiframeItemList) uiframeItemList->SetItems(rewardItems);
  if (effectanimationRoot) {
    auto data = std::make_shared<FirstKillAnimation::PlayData>();
    data->_startStateName = kStateOpen;
    Engine::Ref<UiPopupFirstKillResult> self(this);
    // This is the link from the animation to the reward drop; it is set in the play data before
    // Play is called.
    data->_onChangeAnimationState = [self](int32_t hash) {
      if (self) self->OnChangeAnimationState(hash);
    };
    effectanimationRoot->SetPlayData(data);
    effectanimationRoot->Play();
  }
  co_await Engine::WaitForEndOfFrame{};
  if (widgetMob) widgetMob->sceneObject()->SetActive(true);
  // The body's fade-in belongs to the opening clip; the animator here runs
  // states without curves, so the body is shown once the opening has begun.
  if (_popupAnimatedAlpha) _popupAnimatedAlpha->alpha = 1.0f;
  // Set only once portrait, list and animation are in place, so the earlier stages run under the
  // previous state.
  _effectState = State::EnableSkip;
  // The routine has reached its end, so the shared handle must not make it look as if it were
  // still running.
  _routinePlay = {};
}

// Names arrive as hashes, so the Loop name is hashed for the comparison. A popup that is already
// complete starts no drop, because Skip has shown the rewards by then.
void UiPopupFirstKillResult::OnChangeAnimationState(int32_t shortNameHash) {
  if (shortNameHash != Engine::Animator::StringToHash(kStateLoop)) return;
  if (_effectState == State::CompleteAnimation || !uiframeItemList) return;
  Engine::Ref<UiPopupFirstKillResult> self(this);
  // With four rewards the last appears about 0.45 seconds after Loop begins, and only then does
  // the state become CompleteAnimation.
  uiframeItemList->AddItemOnDelay(INTERVAL_VIEW_ITEM, [self] {
    if (self) self->_effectState = State::CompleteAnimation;
  });
}

void UiPopupFirstKillResult::Skip() {
  _steps.Skip(*this, [this] {
    // Set before Loop is played below, so that OnChangeAnimationState would return early instead
    // of starting a timed drop.
    _effectState = State::CompleteAnimation;
    // Only an opening still in progress is cut short; an animation already in Loop carries on
    // undisturbed. The new play data has no state callback, as the rewards are shown directly
    // afterwards.
    if (effectanimationRoot && effectanimationRoot->IsCurrentStateName(kStateOpen)) {
      effectanimationRoot->Kill();
      auto data = std::make_shared<FirstKillAnimation::PlayData>();
      data->_startStateName = kStateLoop;
      effectanimationRoot->SetPlayData(data);
      effectanimationRoot->Play();
    }
    if (uiframeItemList) uiframeItemList->AddAllItemimmediately();
  });
}

// Returns true without passing the call to PopupContent for as long as _steps refuses it.
bool UiPopupFirstKillResult::Back() {
  if (_steps.RefusesBack()) return true;
  return PopupContent::Back();
}

// Hides the mob and the body as well as stopping the work, which is the starting point Play
// expects: it shows both again near its end. The reward list is left as it is, and SetItems clears
// it later.
void UiPopupFirstKillResult::ResetUI() {
  if (effectanimationRoot) effectanimationRoot->Kill();
  if (widgetMob) widgetMob->sceneObject()->SetActive(false);
  if (_popupAnimatedAlpha) _popupAnimatedAlpha->alpha = 0.0f;
  if (_routinePlay.IsValid()) StopCoroutine(_routinePlay);
  _routinePlay = {};
}

void UiPopupFirstKillResult::OnClosed() {
  ResetUI();
  // Reported only if SetData found a row. Clearing the text afterwards keeps a second close from
  // reporting the same end twice.
  if (!_triggerTarget.empty()) Data::ReportTriggerActivated(_triggerTarget, false);
  _triggerTarget.clear();
  // The next opening loads its portrait anew.
  if (transformPortraitRoot && transformPortraitRoot->childCount() > 0)
    Engine::Destroy(transformPortraitRoot->GetChild(0)->sceneObject());
}

}  // namespace Zov::Scene::Ui::Content::Fx::FirstKill
