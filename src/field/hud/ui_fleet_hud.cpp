/*
 * Draws the floating HUD over each fleet on the field. The root page keeps one HUD per fleet id,
 * made on demand, and while it is open a pass in late update puts the HUDs in drawing order by
 * world depth. A HUD follows its fleet's transform and has two parts: a line that unfolds, folds
 * and turns with the camera, and a card with name, portraits, buffs, health and speech. Init
 * brings both to their resting state and has to run before the setters, since it also prepares the
 * card's tweens. Timed effects are subscriptions held by the object that started them and ended
 * when it is disabled or destroyed.
 */
#include "field/hud/ui_fleet_hud.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "field/hud/ui_field_npc_bubble.h"
#include "field/hud/ui_field_object_hud.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"
#include "ui/widgets/world/world_seams.h"

namespace Zov::Scene::Ui::Content::Field {

namespace {
using Hud::IFF;
using Hud::UiFleetHud;
using Hud::UiFleetHudContent;

// The member's own spelling becomes the name the template knows it by, so renaming a member here
// also renames its template field.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// Runs during static initialisation, for its side effect of registering the three types; the value
// itself carries nothing.
const bool kTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  using Vantel::Framework::UI::UiPage;
  Engine::TemplateTypes::Register<UiFieldFleetHudRoot>(UiFieldFleetHudRoot::FullName).Inherits<UiPage>();
  using H = UiFleetHud;
  Engine::TemplateTypes::Register<H>(H::FullName)
      .Inherits<UiFrame>() ZOV_FIELD(H, transformRoot) ZOV_FIELD(H, spriteLine) ZOV_FIELD(H, spriteContentPivot)
          ZOV_FIELD(H, uiframeHudContent) ZOV_FIELD(H, spriteLineLength) ZOV_FIELD(H, spriteLineUnfoldDuration)
              ZOV_FIELD(H, spriteLineFoldDuration);
  using C = UiFleetHudContent;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiFrame>() ZOV_FIELD(C, widgetName) ZOV_FIELD(C, labelName) ZOV_FIELD(C, tableBuff)
          ZOV_FIELD(C, widgetAttackBuff) ZOV_FIELD(C, widgetDefenceBuff) ZOV_FIELD(C, widgetAttackDebuff)
              ZOV_FIELD(C, widgetDefenceDebuff) ZOV_FIELD(C, spriteMainBg) ZOV_FIELD(C, tweenMainBg)
                  ZOV_FIELD(C, widgetOnTouch) ZOV_FIELD(C, labelNum) ZOV_FIELD(C, widgetSubCaptainRoot)
                      ZOV_FIELD(C, spriteSubBg) ZOV_FIELD(C, spriteSubCaptainIcon)
                          ZOV_FIELD(C, transformSubCaptainFxPivot) ZOV_FIELD(C, tweenCaptain)
                              ZOV_FIELD(C, spriteCaptainBg) ZOV_FIELD(C, widgetSpeechBubble)
                                  ZOV_FIELD(C, uiframeNpcBubble) ZOV_FIELD(C, spriteCaptainIcon)
                                      ZOV_FIELD(C, widgetHit) ZOV_FIELD(C, tweenHit)
                                          ZOV_FIELD(C, transformCaptainFxPivot) ZOV_FIELD(C, progressbarHp)
                                              ZOV_FIELD(C, spriteHp) ZOV_FIELD(C, iffColors)
                                                  ZOV_FIELD(C, iffBgSprites) ZOV_FIELD(C, iffCaptainBgSprites)
                                                      ZOV_FIELD(C, foldDuration) ZOV_FIELD(C, iconTweenDuration)
                                                          ZOV_FIELD(C, subCaptainIconShowDuration);
  return true;
}();
#undef ZOV_FIELD

// Takes a reference to any kind of component and switches the whole scene object it sits on, which
// is more than enabled() does. A part the template left unset is skipped, so callers need no check
// of their own.
template <class T>
void FleetHudShow(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Switches the direct children only; the pivot keeps its own state, so it can be searched or shown
// again later.
void SetChildrenActive(const Engine::Ref<Engine::Transform>& pivot, bool active) {
  if (!pivot) return;
  for (int32_t i = 0; i < pivot->childCount(); ++i) pivot->GetChild(i)->sceneObject()->SetActive(active);
}

// Not slowed or stopped by the game's time scale, so the line folds at the same pace whatever the
// game clock does.
double RealTime() { return Engine::FrameLoop::Main().Time().realtimeSinceStartup; }

// A one-shot timer as long as the tween (its duration plus its delay), on
// the clock the tween runs on.
Rx::Observable<int64_t> TweenTimer(const Widgets::Tweener& tween) {
  // A duration of 0.3 with a delay of 0.2 gives a timer of 0.5 seconds.
  const double seconds = static_cast<double>(tween.duration) + static_cast<double>(tween.delay);
  Rx::Scheduler scheduler = Rx::Scheduler::MainThread;
  if (tween.ignoreTimeScale) scheduler = Rx::Scheduler::MainThreadIgnoreTimeScale;
  // Tested last, so a tween with both flags set is timed on the fixed update.
  if (tween.useFixedUpdate) scheduler = Rx::Scheduler::MainThreadFixedUpdate;
  return Rx::Timer(seconds, scheduler);
}

// Turns the side into an index for the template's lists. Callers compare it with the list's size
// first, because a list may be shorter than the enum and IFF::Count is used as a value too.
size_t IffIndex(IFF iff) { return static_cast<size_t>(iff); }
}  // namespace

// ---- the root ----

UiFieldFleetHudRoot::~UiFieldFleetHudRoot() { StopSorting(); }

// The cast only mentions the registration constant and does nothing at run time.
void UiFieldFleetHudRoot::VisitReferences(Engine::ReferenceVisitor& v) {
  (void)kTypes;
  UiPageForZov::VisitReferences(v);
}

void UiFieldFleetHudRoot::OnDestroy() {
  StopSorting();
  UiPageForZov::OnDestroy();
}

// Sorting is tied to the open and close events, not to the page's existence. The open handler
// stops any earlier subscription first, so that opening twice does not leave two passes running in
// a frame.
void UiFieldFleetHudRoot::InitializePage() {
  UiPageForZov::InitializePage();
  OnOpenEvent.AddListener([this] {
    StopSorting();
    Engine::Ref<UiFieldFleetHudRoot> self(this);
    _disposableSortWidgetDepth = Rx::EveryLateUpdate().Subscribe([self](const int64_t&) {
      if (self) self->SortWidgetDepth();
    });
  });
  OnCloseEvent.AddListener([this] { StopSorting(); });
}

// Can be called at any time and repeatedly: once the subscription is gone there is nothing left to
// do. Close, destroy and the destructor all end here.
void UiFieldFleetHudRoot::StopSorting() {
  if (_disposableSortWidgetDepth) _disposableSortWidgetDepth->Dispose();
  _disposableSortWidgetDepth.reset();
}

// Returns the fleet's HUD, making and initialising it on the first call. `held` refers to the
// map's own entry, so the assignment stores the new HUD. If opening fails the entry stays null:
// the next call tries again and the sorting pass steps over it.
Engine::Ref<UiFleetHud> UiFieldFleetHudRoot::OpenFleetHud(const std::string& fleetId) {
  auto& held = _fleetHuds[fleetId];
  if (held) return held;
  held = OpenNewUiFrame<UiFleetHud>(false);
  if (held) held->Init();
  return held;
}

void UiFieldFleetHudRoot::CloseFleetHudItem(const std::string& fleetId) {
  auto found = _fleetHuds.find(fleetId);
  if (found == _fleetHuds.end()) return;
  // Copied out before the erase, which ends the life of the map entry and of `found`. With the
  // entry gone first, the sorting pass no longer counts this HUD while it closes.
  auto hud = found->second;
  _fleetHuds.erase(found);
  if (!hud) return;
  CloseFieldFrame(hud);
  if (auto widget = hud->MyWidget()) widget->depth(-1);
}

// Orders the HUDs from the largest z to the smallest and touches the hierarchy only when that
// order is not already in place. The work list is a member that is cleared and not freed, so its
// buffer serves again in the next frame.
void UiFieldFleetHudRoot::SortWidgetDepth() {
  if (_fleetHuds.empty()) return;
  auto& live = _depthOrder;
  live.clear();
  for (const auto& [id, hud] : _fleetHuds) {
    if (!hud) continue;
    auto follower = hud->FollowTargetInGame();
    auto target = follower ? follower->FollowTarget() : nullptr;
    // A HUD with no follower or no target sorts as if it stood at z 0.
    live.emplace_back(target ? target->position().z : 0.0f, hud);
  }
  // The fleet nearest the bottom of the map (smallest z) is drawn last, on top.
  // Equal z keep the map's order. An insertion sort keeps it as a stable sort
  // does, in place: the order barely changes from frame to frame, so the pass
  // is about one comparison a HUD and asks nothing of the heap, where a stable
  // sort takes a new buffer every frame.
  for (size_t i = 1; i < live.size(); ++i) {
    // Fleets at z 30, 10 and 20 become 30, 20, 10, so the one at 10 is drawn on top. The
    // comparison is strict: equal neighbours are not swapped, or two fleets at the same z could
    // flicker.
    for (size_t j = i; j > 0 && live[j - 1].first < live[j].first; --j) std::swap(live[j - 1], live[j]);
  }
  // Instance ids stand in for the HUDs, so remembering the order from frame to frame keeps no
  // reference to a closed one.
  _currentOrder.clear();
  for (const auto& entry : live) _currentOrder.push_back(entry.second.InstanceId());
  // Most frames nothing passes another: the HUDs already stand last among
  // their siblings in this order and were numbered so, and the pass ends
  // here rather than moving and renumbering every widget under the root.
  bool inPlace = !live.empty() && _currentOrder == _numberedOrder;
  // The same order of ids is not enough, since something else may have been added or moved under
  // the parent. With 5 children and 3 HUDs, `first` is 2 and children 2, 3 and 4 must be the HUDs
  // in sorted order. No parent, or fewer children than HUDs, gives a negative `first` and counts
  // as out of place.
  if (inPlace) {
    auto parent = live.front().second->transform()->parent();
    const int first = parent ? parent->childCount() - static_cast<int>(live.size()) : -1;
    for (size_t i = 0; inPlace && i < live.size(); ++i) {
      inPlace = first >= 0 && parent->GetChild(first + static_cast<int>(i)).InstanceId() ==
                                  live[i].second->transform().InstanceId();
    }
  }
  if (!inPlace) {
    // Sending each to the end in sorted order leaves the nearest one last. The depths are numbered
    // after the moves because they have to match the new sibling order, and only then is the order
    // remembered as numbered.
    for (const auto& entry : live) entry.second->transform()->SetAsLastSibling();
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    _numberedOrder = _currentOrder;
  }
  live.clear();  // holds no HUD past the pass
}

}  // namespace Zov::Scene::Ui::Content::Field

namespace Zov::Scene::Ui::Content::Field::Hud {

// ---- the HUD: line plus card ----

UiFleetHud::UiFleetHud() = default;
// Copies the template's parts and settings only. The cached follower and widget and the running
// subscriptions are left out, so a copy looks up its own components and starts with no animation.
UiFleetHud::UiFleetHud(const UiFleetHud& other)
    : UiFrame(other), transformRoot(other.transformRoot), spriteLine(other.spriteLine),
      spriteContentPivot(other.spriteContentPivot), uiframeHudContent(other.uiframeHudContent),
      spriteLineLength(other.spriteLineLength), spriteLineUnfoldDuration(other.spriteLineUnfoldDuration),
      spriteLineFoldDuration(other.spriteLineFoldDuration) {}
UiFleetHud::~UiFleetHud() { EndLine(); }

// Holds the two lazily found components as well as the template's parts. A new reference member
// has to be added here, and in the copy constructor if the template sets it.
void UiFleetHud::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(transformRoot), v(spriteLine), v(spriteContentPivot), v(uiframeHudContent), v(_followTargetInGame), v(_myWidget);
}

void UiFleetHud::OnDisable() {
  EndLine();
  UiFrame::OnDisable();
}

void UiFleetHud::OnDestroy() {
  EndLine();
  UiFrame::OnDestroy();
}

// Ends both the height animation and the turning. It leaves the height, the visibility and the on
// state as they are; callers set those themselves.
void UiFleetHud::EndLine() {
  if (_cancalableOnType) _cancalableOnType->Dispose();
  _cancalableOnType.reset();
  if (_cancalableRotate) _cancalableRotate->Dispose();
  _cancalableRotate.reset();
}

// Finds the follower on first use and adds one if the template has none, then keeps it. MyWidget,
// by contrast, only looks and can return null.
Engine::Ref<UiFollowTargetInGame> UiFleetHud::FollowTargetInGame() {
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->GetComponent<UiFollowTargetInGame>();
  if (!_followTargetInGame) _followTargetInGame = sceneObject()->AddComponent<UiFollowTargetInGame>();
  return _followTargetInGame;
}

Engine::Ref<Widgets::Widget> UiFleetHud::MyWidget() {
  if (!_myWidget) _myWidget = sceneObject()->GetComponent<Widgets::Widget>();
  return _myWidget;
}

// The enabled state of the pivot sprite is the record of whether the line is on; there is no
// separate flag. Code that changes that sprite therefore also changes what SetLine takes to be the
// current state.
bool UiFleetHud::IsLineOn() const { return spriteContentPivot && spriteContentPivot->enabled(); }

void UiFleetHud::SetLineHeight(float height) {
  if (spriteLine) spriteLine->height(Zov::Number::RoundToInt32(height));
}

// Disabling the pivot sprite makes IsLineOn false, so the first SetLine(true) afterwards takes
// effect on a HUD that is used again.
UiFleetHud* UiFleetHud::Init() {
  EndLine();
  SetLineHeight(0);
  FleetHudShow(spriteLine, false);
  if (spriteContentPivot) spriteContentPivot->enabled(false);
  if (uiframeHudContent) uiframeHudContent->Init();
  return this;
}

// The colour comes from the card's list, so without a card the line is not coloured either. The
// line is coloured before the card is told, which lets the card skip its own work when the side
// has not changed.
UiFleetHud* UiFleetHud::SetIFF(IFF iff) {
  if (!uiframeHudContent) return this;
  const Engine::Color color = uiframeHudContent->IffColor(iff);
  if (spriteLine) spriteLine->color = color;
  if (spriteContentPivot) spriteContentPivot->color = color;
  uiframeHudContent->SetIFF(iff);
  return this;
}

UiFleetHud* UiFleetHud::SetTarget(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset) {
  if (auto follower = FollowTargetInGame()) follower->Set(transformRoot, followTarget, offset);
  return this;
}

// The point 10 units behind the followed fleet, as a point of the 3D UI,
// after every move of the game camera.
Rx::Observable<Engine::Vector3> UiFleetHud::RotateObservable() {
  Engine::Ref<UiFleetHud> self(this);
  // Deferred so that the game mode, the cameras and the projection value are read when the line is
  // switched on, not when this is called. With no game mode the stream is empty and the line keeps
  // its angle. The projection value stays the same for the length of one subscription.
  return Rx::Defer([self]() -> Rx::Observable<Engine::Vector3> {
    auto mode = ZOV_CALL_SEAM(WorldSeamsOf().CurrentGameMode);
    if (!mode || !self) return Rx::Empty<Engine::Vector3>();
    const auto root3d = UI_::Root3d();
    const Engine::Ref<Engine::Camera> uiCamera = root3d ? root3d->UiCamera : Engine::Ref<Engine::Camera>();
    const auto gameCamera = mode->game_camera;
    const float projection = mode->ViewportProjectionValue;
    return mode->OnCameraUpdated
        .Where([self, uiCamera, gameCamera](const Rx::Unit&) {
          auto follower = self ? self->_followTargetInGame : nullptr;
          return follower && follower->FollowTarget() && uiCamera && gameCamera;
        })
        .Select([self, uiCamera, gameCamera, projection](const Rx::Unit&) {
          auto target = self->_followTargetInGame->FollowTarget();
          // For a fleet at (0, 0, 50) facing (0, 0, 1) this is (0, 0, 40). The point then passes
          // through the game camera's viewport to the UI camera's world, with its depth scaled by
          // the projection value.
          const Engine::Vector3 behind = target->position() - target->forward() * 10.0f;
          const Engine::Vector3 v = gameCamera->WorldToViewportPoint(behind);
          return uiCamera->ViewportToWorldPoint({v.x, v.y, v.z * projection});
        });
  });
}

// Asking for the state the line is already in does nothing, so repeated calls do not restart the
// animation. A real change ends the running one first.
UiFleetHud* UiFleetHud::SetLine(bool isActivate) {
  if (isActivate == IsLineOn()) return this;
  EndLine();
  if (spriteContentPivot) spriteContentPivot->enabled(isActivate);
  const double start = RealTime();
  // Starts from the present height, not from an end: a line caught at 120 while unfolding folds
  // back from 120 without a jump.
  const float from = spriteLine ? static_cast<float>(spriteLine->height()) : 0.0f;
  Engine::Ref<UiFleetHud> self(this);
  // The height moves at one unit of t a second whatever the duration: a
  // period shorter than a second stops where it got to.
  auto animate = [self, start, from](float to, float duration, bool hideAtEnd) {
    return Rx::EveryUpdate().Subscribe([self, start, from, to, duration, hideAtEnd](const int64_t&) {
      if (!self) return;
      const double elapsed = RealTime() - start;
      const bool over = elapsed >= duration;
      // With a duration of 2 the full height is reached after one second and held; the
      // subscription ends, and a folding line is hidden, only at two.
      const float t = std::clamp(static_cast<float>(over ? duration : elapsed), 0.0f, 1.0f);
      self->SetLineHeight(from + (to - from) * t);
      if (!over) return;
      if (hideAtEnd) FleetHudShow(self->spriteLine, false);
      if (self->_cancalableOnType) self->_cancalableOnType->Dispose();
      self->_cancalableOnType.reset();
    });
  };
  if (isActivate) {
    FleetHudShow(spriteLine, true);
    // A duration of zero or less skips the animation and sets the final height at once, as the
    // fold below does too.
    if (spriteLineUnfoldDuration > 0) {
      _cancalableOnType = animate(static_cast<float>(spriteLineLength), spriteLineUnfoldDuration, false);
    } else {
      SetLineHeight(static_cast<float>(spriteLineLength));
    }
    // Runs for as long as the line is on, beyond the unfolding, because the camera can move at any
    // time. The EndLine call at the top ends it before a fold.
    _cancalableRotate = RotateObservable().Subscribe([self](const Engine::Vector3& point) {
      if (!self || !self->spriteLine) return;
      const Engine::Vector3 at = self->spriteLine->transform()->position();
      const float dx = point.x - at.x;
      const float dy = point.y - at.y;
      // With the point exactly on the line's origin there is no direction, so the last rotation
      // stays.
      if (dx == 0.0f && dy == 0.0f) return;
      // From the up axis to the direction in the screen's plane.
      const float degrees = std::atan2(-dx, dy) * 57.29578f;
      self->spriteLine->transform()->rotation(Engine::Quaternion::AngleAxis(degrees, Engine::Vector3(0, 0, 1)));
    });
  } else if (spriteLineFoldDuration > 0) {
    FleetHudShow(spriteLine, true);
    _cancalableOnType = animate(0.0f, spriteLineFoldDuration, true);
  } else {
    SetLineHeight(0);
    FleetHudShow(spriteLine, false);
  }
  return this;
}

// ---- the card ----

UiFleetHudContent::UiFleetHudContent() = default;
// The collected tweens, the timers, the current side and the set-up flag are not copied. A copy's
// first Init therefore collects the tweens under its own pivots and not those of the original.
UiFleetHudContent::UiFleetHudContent(const UiFleetHudContent& other)
    : UiFrame(other), widgetName(other.widgetName), labelName(other.labelName), tableBuff(other.tableBuff),
      widgetAttackBuff(other.widgetAttackBuff), widgetDefenceBuff(other.widgetDefenceBuff),
      widgetAttackDebuff(other.widgetAttackDebuff), widgetDefenceDebuff(other.widgetDefenceDebuff),
      spriteMainBg(other.spriteMainBg), tweenMainBg(other.tweenMainBg), widgetOnTouch(other.widgetOnTouch),
      labelNum(other.labelNum), widgetSubCaptainRoot(other.widgetSubCaptainRoot), spriteSubBg(other.spriteSubBg),
      spriteSubCaptainIcon(other.spriteSubCaptainIcon), transformSubCaptainFxPivot(other.transformSubCaptainFxPivot),
      tweenCaptain(other.tweenCaptain), spriteCaptainBg(other.spriteCaptainBg),
      widgetSpeechBubble(other.widgetSpeechBubble), uiframeNpcBubble(other.uiframeNpcBubble),
      spriteCaptainIcon(other.spriteCaptainIcon), widgetHit(other.widgetHit), tweenHit(other.tweenHit),
      transformCaptainFxPivot(other.transformCaptainFxPivot), progressbarHp(other.progressbarHp),
      spriteHp(other.spriteHp), iffColors(other.iffColors), iffBgSprites(other.iffBgSprites),
      iffCaptainBgSprites(other.iffCaptainBgSprites), foldDuration(other.foldDuration),
      iconTweenDuration(other.iconTweenDuration), subCaptainIconShowDuration(other.subCaptainIconShowDuration) {}
UiFleetHudContent::~UiFleetHudContent() { EndFlourishes(); }

void UiFleetHudContent::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetName), v(labelName), v(tableBuff), v(widgetAttackBuff), v(widgetDefenceBuff), v(widgetAttackDebuff);
  v(widgetDefenceDebuff), v(spriteMainBg), v(tweenMainBg), v(widgetOnTouch), v(labelNum), v(widgetSubCaptainRoot);
  v(spriteSubBg), v(spriteSubCaptainIcon), v(transformSubCaptainFxPivot), v(tweenCaptain), v(spriteCaptainBg);
  v(widgetSpeechBubble), v(uiframeNpcBubble), v(spriteCaptainIcon), v(widgetHit), v(tweenHit);
  v(transformCaptainFxPivot), v(progressbarHp), v(spriteHp), v(_captainTriggerSkillTweens);
  v(_subCaptainTriggerSkillTweens);
}

void UiFleetHudContent::OnDisable() {
  EndFlourishes();
  UiFrame::OnDisable();
}

void UiFleetHudContent::OnDestroy() {
  EndFlourishes();
  UiFrame::OnDestroy();
}

// Drops the pending timers together with the clean-up they would have done. Only the speech bubble
// is hidden here; the hit mark, the sub-captain's icon and the effects return to rest in Init. The
// sets are cleared, not disposed, because the next effect adds to them again.
void UiFleetHudContent::EndFlourishes() {
  _disposableOnHit->Clear();
  if (_disposableOnCaptainUseSkills) _disposableOnCaptainUseSkills->Clear();
  if (_disposableOnSubCaptainUseSkills) _disposableOnSubCaptainUseSkills->Clear();
  if (_disposableSpeech) {
    // Ending it early hides the bubble as its timer would.
    auto speech = std::move(*_disposableSpeech);
    // Emptied before the disposal, so that SetSpeech sees no speech running from here on.
    _disposableSpeech.reset();
    speech.Dispose();
    FleetHudShow(widgetSpeechBubble, false);
  }
}

std::shared_ptr<Rx::CompositeDisposable> UiFleetHudContent::DisposableOnCaptainUseSkills() {
  if (!_disposableOnCaptainUseSkills) _disposableOnCaptainUseSkills = std::make_shared<Rx::CompositeDisposable>();
  return _disposableOnCaptainUseSkills;
}

std::shared_ptr<Rx::CompositeDisposable> UiFleetHudContent::DisposableOnSubCaptainUseSkills() {
  if (!_disposableOnSubCaptainUseSkills) _disposableOnSubCaptainUseSkills = std::make_shared<Rx::CompositeDisposable>();
  return _disposableOnSubCaptainUseSkills;
}

// Runs once for a card, on its first Init. The template's durations are handed to the tweens here,
// so changing those fields later does not reach the tweens.
void UiFleetHudContent::SetUp() {
  _isAwaked = true;
  if (tweenMainBg) tweenMainBg->duration = foldDuration;
  if (tweenCaptain) tweenCaptain->duration = iconTweenDuration;
  // The effects' tweens sit under inactive children: shown for a moment so
  // that they can be found.
  auto collect = [](const Engine::Ref<Engine::Transform>& pivot, std::vector<Engine::Ref<Widgets::Tweener>>& out) {
    out.clear();
    if (!pivot) return;
    SetChildrenActive(pivot, true);
    out = pivot->GetComponentsInChildren<Widgets::Tweener>(true);
    SetChildrenActive(pivot, false);
  };
  collect(transformCaptainFxPivot, _captainTriggerSkillTweens);
  collect(transformSubCaptainFxPivot, _subCaptainTriggerSkillTweens);
}

void UiFleetHudContent::OnFolded() { FleetHudShow(widgetOnTouch, false); }

// Returns a card to its resting look, whatever it showed before. The captain icon and the health
// bar, which HideButName hides, are not shown here but by SetCaptainIcon and SetHp.
UiFleetHudContent* UiFleetHudContent::Init() {
  if (!_isAwaked) SetUp();
  // Count stands for no side chosen yet, so the next SetIFF with a real side is applied even if it
  // is the same as before.
  _currentIff = IFF::Count;
  FleetHudShow(spriteMainBg, true);
  FleetHudShow(tweenCaptain, true);
  FleetHudShow(widgetName, true);
  FleetHudShow(widgetSubCaptainRoot, false);
  FleetHudShow(widgetSpeechBubble, false);
  FleetHudShow(widgetOnTouch, false);
  FleetHudShow(widgetHit, false);
  if (tweenMainBg) {
    // Forward comes before the reset, because a card last folded by SetType(false) has left its
    // tween running in reverse. The tween is disabled further down, which leaves the card still
    // until SetType enables it.
    tweenMainBg->PlayForward();
    tweenMainBg->ResetToBeginning();
  }
  OnFolded();
  SetAttackBuff(false);
  SetDefenceBuff(false);
  SetAttackDebuff(false);
  SetDefenceDebuff(false);
  if (tweenMainBg) tweenMainBg->enabled(false);
  if (tweenCaptain) tweenCaptain->enabled(false);
  for (auto* tweens : {&_captainTriggerSkillTweens, &_subCaptainTriggerSkillTweens}) {
    for (auto& tween : *tweens) {
      if (tween) tween->enabled(false);
    }
  }
  SetChildrenActive(transformCaptainFxPivot, false);
  SetChildrenActive(transformSubCaptainFxPivot, false);
  return this;
}

// White stands in both for a side beyond the end of the list and for an entry that cannot be read
// as a hex colour.
Engine::Color UiFleetHudContent::IffColor(IFF iff) const {
  const size_t i = IffIndex(iff);
  if (i >= iffColors.size()) return Engine::Color::white();
  return XUIColorList::FromHex(iffColors[i]).value_or(Engine::Color::white());
}

// Each list is checked by itself: where one is too short, that sprite keeps its picture while the
// others still change.
UiFleetHudContent* UiFleetHudContent::SetIFF(IFF iff) {
  if (iff == _currentIff) return this;
  const size_t i = IffIndex(iff);
  if (spriteMainBg && i < iffBgSprites.size()) spriteMainBg->spriteName = iffBgSprites[i];
  if (spriteCaptainBg && i < iffCaptainBgSprites.size()) spriteCaptainBg->spriteName = iffCaptainBgSprites[i];
  if (spriteSubBg) spriteSubBg->color = IffColor(iff);
  _currentIff = iff;
  return this;
}

// Swaps the name for the touch view while the background unfolds, or back while it folds. The
// touch view appears at once but goes only when the reverse tween has finished, through OnFolded.
UiFleetHudContent* UiFleetHudContent::SetType(bool isOnTouch) {
  if (!tweenMainBg) return this;
  tweenMainBg->enabled(true);
  if (isOnTouch) {
    FleetHudShow(widgetName, false);
    FleetHudShow(widgetOnTouch, true);
    // A fold cut short still has its handler waiting; left in place, it would hide the touch view
    // at the end of this forward run.
    if (_onFolded) tweenMainBg->onFinished.Remove(*_onFolded);
    _onFolded.reset();
    tweenMainBg->PlayForward();
  } else {
    FleetHudShow(widgetName, true);
    Engine::Ref<UiFleetHudContent> self(this);
    _onFolded = tweenMainBg->onFinished.Set([self] {
      if (self) self->OnFolded();
    });
    tweenMainBg->PlayReverse();
  }
  return this;
}

// No key means the defeat icon, set directly as a sprite name. A key with no hero row keeps the
// name "empty", and a known hero takes its icon through the row its LIST_KEY points to. The sprite
// is shown first, since HideButName may have hidden it.
void UiFleetHudContent::SetPortrait(const Engine::Ref<Widgets::Sprite>& sprite,
                                    const std::optional<std::string>& captainKey) {
  if (!sprite) return;
  FleetHudShow(sprite, true);
  if (!captainKey) {
    sprite->spriteName = kDefeatIcon;
    return;
  }
  std::string icon = "empty";
  if (const auto* hero = Zov::Table::Manager::hero_base.GetItem(*captainKey)) {
    const auto* list = Zov::Table::Manager::hero_list.GetItem(hero->LIST_KEY);
    icon = list ? list->ICON : std::string();
  }
  Zov::Scene::Ui::Extension::SetIconCaptain(sprite, icon);
}

UiFleetHudContent* UiFleetHudContent::SetCaptainIcon(const std::optional<std::string>& captainKey) {
  SetPortrait(spriteCaptainIcon, captainKey);
  return this;
}

UiFleetHudContent* UiFleetHudContent::SetSubCaptainIcon(const std::optional<std::string>& captainKey) {
  SetPortrait(spriteSubCaptainIcon, captainKey);
  return this;
}

void UiFleetHudContent::SetBuff(const Engine::Ref<Widgets::Widget>& marker, bool isOn) {
  FleetHudShow(marker, isOn);
  // Laid out again after the marker has changed, so the table closes the gap or makes room.
  if (tableBuff) tableBuff->Reposition();
}

UiFleetHudContent* UiFleetHudContent::SetAttackBuff(bool isOn) {
  SetBuff(widgetAttackBuff, isOn);
  return this;
}
UiFleetHudContent* UiFleetHudContent::SetDefenceBuff(bool isOn) {
  SetBuff(widgetDefenceBuff, isOn);
  return this;
}
UiFleetHudContent* UiFleetHudContent::SetAttackDebuff(bool isOn) {
  SetBuff(widgetAttackDebuff, isOn);
  return this;
}
UiFleetHudContent* UiFleetHudContent::SetDefenceDebuff(bool isOn) {
  SetBuff(widgetDefenceDebuff, isOn);
  return this;
}

// Shows the effect under the pivot, plays its tweens from the start and hides it again when the
// longest is over. The caller clears `owner` beforehand; this only adds to it.
void UiFleetHudContent::RunEffectTweens(const Engine::Ref<Engine::Transform>& pivot,
                                        const std::vector<Engine::Ref<Widgets::Tweener>>& tweens,
                                        const std::shared_ptr<Rx::CompositeDisposable>& owner) {
  if (tweens.empty()) return;
  SetChildrenActive(pivot, true);
  const Widgets::Tweener* longest = nullptr;
  for (const auto& tween : tweens) {
    if (!tween) continue;
    tween->enabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
    // Duration and delay count together: 0.3 with a delay of 0.4 outlasts 0.5 with none. The timer
    // also takes its clock from the tween chosen here.
    if (!longest || tween->duration + tween->delay > longest->duration + longest->delay) longest = tween.Get();
  }
  if (!longest) return;
  // The callback is held inside the owner, so a strong pointer in it would make the owner keep
  // itself alive.
  std::weak_ptr<Rx::CompositeDisposable> weakOwner = owner;
  owner->Add(TweenTimer(*longest).Subscribe([pivot, tweens, weakOwner](const int64_t&) {
    auto held = weakOwner.lock();
    if (!held) return;
    // Gives the tweens one more frame before they are switched off. This wait goes into the same
    // owner, so clearing it cancels the clean-up at either stage.
    held->Add(Rx::TimerFrame(1).Subscribe([pivot, tweens](const int64_t&) {
      for (const auto& tween : tweens) {
        if (tween) tween->enabled(false);
      }
      SetChildrenActive(pivot, false);
    }));
  }));
}

// The icon's tween and the effect share one owner, cleared once at the start. A second skill
// during the first therefore restarts both, and no old timer switches them off midway.
UiFleetHudContent* UiFleetHudContent::OnCaptainUseSkill() {
  auto owner = DisposableOnCaptainUseSkills();
  owner->Clear();
  if (tweenCaptain) {
    auto tween = tweenCaptain;
    tween->enabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
    std::weak_ptr<Rx::CompositeDisposable> weakOwner = owner;
    owner->Add(TweenTimer(*tween.Get()).Subscribe([tween, weakOwner](const int64_t&) {
      if (!tween) return;
      // Back to the starting pose first, then disabled a frame later, so the icon does not rest in
      // the pose the tween ended in.
      tween->ResetToBeginning();
      if (auto held = weakOwner.lock()) {
        held->Add(Rx::TimerFrame(1).Subscribe([tween](const int64_t&) {
          if (tween) tween->enabled(false);
        }));
      }
    }));
  }
  RunEffectTweens(transformCaptainFxPivot, _captainTriggerSkillTweens, owner);
  return this;
}

UiFleetHudContent* UiFleetHudContent::OnSubCaptainUseSkill() {
  auto owner = DisposableOnSubCaptainUseSkills();
  owner->Clear();
  FleetHudShow(widgetSubCaptainRoot, true);
  auto root = widgetSubCaptainRoot;
  // The icon's time comes from its own setting and not from the effect's length. Using the skill
  // again clears this timer, so the icon then stays for the full time once more.
  owner->Add(Rx::Timer(subCaptainIconShowDuration).Subscribe([root](const int64_t&) { FleetHudShow(root, false); }));
  RunEffectTweens(transformSubCaptainFxPivot, _subCaptainTriggerSkillTweens, owner);
  return this;
}

UiFleetHudContent* UiFleetHudContent::OnHit() {
  // With a tween of 0.4 seconds and a second hit at 0.3, the mark stays until 0.7; the first timer
  // would have hidden it at 0.4.
  _disposableOnHit->Clear();
  FleetHudShow(widgetHit, true);
  if (!tweenHit) return this;
  tweenHit->ResetToBeginning();
  tweenHit->PlayForward();
  auto hit = widgetHit;
  _disposableOnHit->Add(TweenTimer(*tweenHit.Get()).Subscribe([hit](const int64_t&) { FleetHudShow(hit, false); }));
  return this;
}

// A negative rate means there is no health to show and hides the bar; zero is a real value and
// shows it empty.
UiFleetHudContent* UiFleetHudContent::SetHp(float hpRate) {
  if (hpRate < 0) {
    FleetHudShow(progressbarHp, false);
    return this;
  }
  FleetHudShow(progressbarHp, true);
  if (progressbarHp) {
    progressbarHp->SetMinMax(0.0f, 1.0f);
    progressbarHp->SetValue(hpRate);
  }
  // Both limits belong to the lower band: 0.66 takes entry 21, exactly 0.65 takes 22 and exactly
  // 0.25 takes 23.
  const int entry = hpRate > 0.65f ? 21 : hpRate > 0.25f ? 22 : 23;
  if (spriteHp) spriteHp->color = XUIColorList::SharedColor(entry);
  return this;
}

UiFleetHudContent* UiFleetHudContent::SetName(const std::string& text) {
  for (const auto& label : labelName) Zov::Scene::Ui::Extension::SetText(label, text);
  return this;
}

UiFleetHudContent* UiFleetHudContent::SetNum(int64_t number) {
  Zov::Scene::Ui::Extension::SetComma(labelNum, number);
  return this;
}

UiFleetHudContent* UiFleetHudContent::SetNum(const std::string& text) {
  Zov::Scene::Ui::Extension::SetText(labelNum, text);
  return this;
}

// A line that is still showing wins: a new one is dropped, not queued, until the timer ends or
// EndFlourishes cuts it short.
UiFleetHudContent* UiFleetHudContent::SetSpeech(const std::string& text, float duration) {
  if (_disposableSpeech) return this;
  FleetHudShow(widgetSpeechBubble, true);
  if (uiframeNpcBubble) uiframeNpcBubble->SetTalk(text);
  // A negative duration takes the length of the bubble's animation, or 0 when there is no bubble
  // frame.
  const float seconds =
      duration < 0 ? (uiframeNpcBubble ? uiframeNpcBubble->BubbleAnimatorDuration() : 0.0f) : duration;
  Engine::Ref<UiFleetHudContent> self(this);
  // The timer may fire inside Subscribe, before there is a subscription to store. Storing it
  // afterwards would make the speech look as if it were still running, and later lines would be
  // refused. The flag is shared because the callback can outlive this call.
  auto ended = std::make_shared<bool>(false);
  auto subscription = Rx::Timer(seconds).Subscribe([self, ended](const int64_t&) {
    *ended = true;
    if (!self) return;
    FleetHudShow(self->widgetSpeechBubble, false);
    self->_disposableSpeech.reset();
  });
  // A timer that ended at once leaves no speech running.
  if (!*ended) _disposableSpeech = std::move(subscription);
  return this;
}

// Hides the parts around the name and leaves the name itself as it is. It lasts only until
// something shows a part again: SetHp brings back the bar, and a sub-captain's skill its icon.
UiFleetHudContent* UiFleetHudContent::HideButName() {
  FleetHudShow(spriteMainBg, false);
  FleetHudShow(spriteCaptainIcon, false);
  FleetHudShow(tweenCaptain, false);
  FleetHudShow(widgetSubCaptainRoot, false);
  FleetHudShow(progressbarHp, false);
  return this;
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
