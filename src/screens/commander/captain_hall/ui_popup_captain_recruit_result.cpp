/*
 * Runs the show after a captain recruitment: the ticket deduction, an opening scene filmed into a
 * texture, the won items one by one, then the bottom buttons and possibly an alarm about captains
 * that can now be recruited. SetContent starts PlayEffect, which fills the grid rows and plays the
 * scene; the scene's end action leads through OnSceneEnd to PlayRewardItemEffect. Skipping kills
 * the scene and so takes the same path. The scene handler, its count of open frames and its state
 * name are shared by all recruitment effect frames. The _show counter makes end actions of an
 * earlier show do nothing.
 */
#include "screens/commander/captain_hall/ui_popup_captain_recruit_result.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <map>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/web_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/commander/captain_hall/ui_popup_captain_acquirable_alarm.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using RecruitEffect = UiFrameCaptainRecruitEffect;
using RecruitResult = Popup::UiPopupCaptainRecruitResult;
using ResultItemFrame = Popup::UiFrameCaptainRecruitResultItem;
using DeductionItem = Popup::UiFrameCaptainRecruitDeductionItem;
using PlainResultItem = Popup::UiFrameResultItem;
using Zov::Extension::ToLocalize;
using SceneHandler = Effect::EffectFrame::EffectHandler<Effect::EffectFrame::Frames::EffectAnimation::PlayData>;

// Evaluated once for its side effects. The popup's delay and interval members are registered
// alongside its widgets, so its timing can be set through the template as well. The two messages
// at the end let the idle state and a finished result be delivered by name.
const bool kRecruitResultTypes = [] {
  Engine::TemplateTypes::Register<RecruitEffect>(RecruitEffect::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("texture", &RecruitEffect::texture);
  Engine::TemplateTypes::Register<ResultItemFrame>(ResultItemFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemSlot", &ResultItemFrame::itemSlot)
      .Field("labelName", &ResultItemFrame::labelName)
      .Field("widgetAnimationRoot", &ResultItemFrame::widgetAnimationRoot)
      .Field("widgetPivotGrade", &ResultItemFrame::widgetPivotGrade)
      .Field("widgetPivotAppear", &ResultItemFrame::widgetPivotAppear);
  Engine::TemplateTypes::Register<DeductionItem>(DeductionItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetPivot", &DeductionItem::widgetPivot);
  Engine::TemplateTypes::Register<PlainResultItem>(PlainResultItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("itemSlot", &PlainResultItem::itemSlot)
      .Field("labelName", &PlainResultItem::labelName);
  Engine::TemplateTypes::Register<RecruitResult>(RecruitResult::FullName)
      .Inherits<PopupContent>()
      .Field("labelPopupName", &RecruitResult::labelPopupName)
      .Field("widgetItemList", &RecruitResult::widgetItemList)
      .Field("gridRows", &RecruitResult::gridRows)
      .Field("uiframeResultItem", &RecruitResult::uiframeResultItem)
      .Field("widgetAppearEffects", &RecruitResult::widgetAppearEffects)
      .Field("widgetBottom", &RecruitResult::widgetBottom)
      .Field("buttonClose", &RecruitResult::buttonClose)
      .Field("buttonUseItem", &RecruitResult::buttonUseItem)
      .Field("labelUseItem", &RecruitResult::labelUseItem)
      .Field("labelUseItemCount", &RecruitResult::labelUseItemCount)
      .Field("spriteUseItemIcon", &RecruitResult::spriteUseItemIcon)
      .Field("widgetCover", &RecruitResult::widgetCover)
      .Field("buttonSkip", &RecruitResult::buttonSkip)
      .Field("uiframeDeductionItem", &RecruitResult::uiframeDeductionItem)
      .Field("effectanimationRoot", &RecruitResult::effectanimationRoot)
      .Field("widgetSceneRoot", &RecruitResult::widgetSceneRoot)
      .Field("_visibleItemInterval", &RecruitResult::_visibleItemInterval)
      .Field("_visibleItemExtraDelay", &RecruitResult::_visibleItemExtraDelay)
      .Field("_delayOpenCaptainAcquirableAlarm", &RecruitResult::_delayOpenCaptainAcquirableAlarm)
      .Field("_deductionAnimationDuration", &RecruitResult::_deductionAnimationDuration)
      .Field("_delayPlayResultItemAnimation", &RecruitResult::_delayPlayResultItemAnimation);
  Engine::Messages::Register<RecruitEffect>(UiCaptainGacha::kMessagePlayIdle, &RecruitEffect::OnMessagePlayIdle);
  Engine::Messages::Register<RecruitResult>(UiCaptainGacha::kMessageSetRecruitResult,
                                            &RecruitResult::SetRecruitResult);
  return true;
}();

// The one scene every open recruitment frame shows, and how many show it.
std::shared_ptr<SceneHandler>& SharedScene() {
  static std::shared_ptr<SceneHandler> handler;
  return handler;
}
// Raised in OnOpen and lowered in OnClose; when it reaches zero the shared scene is given back.
int32_t& OpenSceneFrames() {
  static int32_t _openFrameCount = 0;
  return _openFrameCount;
}
// The start state last handed to the scene, recorded by the code that plays it and not read back
// from the animation.
std::string& SceneState() {
  static std::string state;
  return state;
}

// Accepts a value only if the whole text is one int32: "12" gives 12 and "-3" gives -3, while "",
// "12a", " 12" and "99999999999" give nullopt. The check on the end position is what rejects
// trailing characters, which from_chars itself would leave unread without an error.
std::optional<int32_t> RecruitToInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

template <class W>
void RecruitShowPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// The pull rules the result popup's recruit-again button shares with the page.
bool RecruitIsFreePull(const Table::item_baseTableItem& ticket, bool isOnce) {
  // A pull is free only if it is a single one, uses the normal ticket and the gacha state reports
  // a free pull; without that state nothing counts as free.
  const auto gacha = Data::Manager::Common::Gacha();
  return isOnce && ticket.CODE == UiCaptainGacha::kNormalTicketCode && gacha && gacha->IsAbleFreeGacha();
}

}  // namespace

// ---- the recruitment scene ----

RecruitEffect::UiFrameCaptainRecruitEffect(const UiFrameCaptainRecruitEffect& other)
    : UiFrame(other), texture(other.texture) {}
RecruitEffect::~UiFrameCaptainRecruitEffect() = default;

void RecruitEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(texture);
}

void RecruitEffect::OnOpen() {
  (void)kRecruitResultTypes;
  UiFrame::OnOpen();
  auto& scene = SharedScene();
  // The first frame to open fetches the scene and later ones share it. It is also fetched again
  // when the held handle is no longer valid.
  if (!scene || !scene->IsValid()) {
    scene = Effect::EffectFrame::EffectPool::Get<Effect::EffectFrame::Frames::EffectAnimation::PlayData>(kEffectName,
                                                                                                       false);
    // Far from everything else, so the scene's camera films only the scene.
    if (scene && scene->IsValid()) scene->SetParent({}, Engine::Vector3{10000, -30000, 0});
  }
  if (scene && scene->IsValid() && texture) {
    if (auto data = scene->GetEffectFrameData<Effect::EffectFrame::FrameData::FxUiUiPopupCaptainRecruitScene>()) {
      // All open frames get the same render texture, so they show the same picture at the same
      // moment.
      texture->mainTexture(data->EffectRenderTexture());
    }
  }
  // Counted even if no scene could be fetched, so that the decrement in OnClose has its match.
  ++OpenSceneFrames();
  SetActivateTexture(true);
}

void RecruitEffect::OnClose() {
  // Held at zero, so a close without a matching open cannot make the count negative and keep the
  // test below from ever being true.
  OpenSceneFrames() = std::max(0, OpenSceneFrames() - 1);
  // Each frame lets go of the render texture on its own close, before the last one hands the scene
  // back.
  if (texture) texture->mainTexture(nullptr);
  if (OpenSceneFrames() == 0) {
    if (auto& scene = SharedScene()) {
      if (scene->IsValid()) scene->RestoreToPool();
      // Dropping the handle makes the next OnOpen fetch a scene instead of using one that is
      // already back in the pool.
      scene.reset();
    }
    SceneState().clear();
  }
  UiFrame::OnClose();
}

// Plays the normal or the advanced opening and calls onEnd when it is over. Without a usable scene
// onEnd runs inside this call, so the caller must be ready for it before PlayGacha returns.
RecruitEffect& RecruitEffect::PlayGacha(bool isNormal, std::function<void()> onEnd) {
  auto& scene = SharedScene();
  if (!scene || !scene->IsValid()) {
    // Nothing to wait for: the show goes on at once.
    if (onEnd) onEnd();
    return *this;
  }
  // Ends whatever is still playing before the new data and actions are attached, so the new end
  // action is not fired by this kill.
  scene->Kill();
  // One action serves both the end and the kill below, so an opening that finishes and one that is
  // skipped both reach onEnd.
  auto end = std::make_shared<const std::function<void()>>([onEnd] {
    if (onEnd) onEnd();
  });
  auto data = std::make_shared<Effect::EffectFrame::Frames::EffectAnimation::PlayData>();
  data->_startStateName = isNormal ? kStateNormalOpen : kStateAdvancedOpen;
  SceneState() = data->_startStateName;
  scene->SetPlayData(data);
  scene->AddOnEnd(end);
  scene->AddOnKill(end);
  scene->Play();
  return *this;
}

RecruitEffect& RecruitEffect::StopGachaAndPlayIdle() {
  auto& scene = SharedScene();
  if (!scene || !scene->IsValid()) return *this;
  // A kill runs the opening's end action, which carries the show on.
  scene->Kill();
  // The idle state gets play data of its own, and no end action is added for it here.
  auto data = std::make_shared<Effect::EffectFrame::Frames::EffectAnimation::PlayData>();
  data->_startStateName = kStateIdle;
  SceneState() = kStateIdle;
  scene->SetPlayData(data);
  scene->Play();
  return *this;
}

RecruitEffect& RecruitEffect::SetActivateTexture(bool active) {
  RecruitShowPart(texture, active);
  return *this;
}

// Gives an empty string without a valid scene, even if a state name is still recorded.
std::string RecruitEffect::CurrentState() { return SharedScene() && SharedScene()->IsValid() ? SceneState() : ""; }
int32_t RecruitEffect::OpenFrameCount() { return OpenSceneFrames(); }

namespace Popup {

// ---- a revealed item ----

ResultItemFrame::UiFrameCaptainRecruitResultItem(const UiFrameCaptainRecruitResultItem& other)
    : UiFrame(other), itemSlot(other.itemSlot), labelName(other.labelName),
      widgetAnimationRoot(other.widgetAnimationRoot), widgetPivotGrade(other.widgetPivotGrade),
      widgetPivotAppear(other.widgetPivotAppear) {}
ResultItemFrame::~UiFrameCaptainRecruitResultItem() = default;

void ResultItemFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemSlot), v(labelName), v(widgetAnimationRoot), v(widgetPivotGrade), v(widgetPivotAppear);
}

// Prepares a frame, new or reused, for its reveal: the old glow and fade are stopped and alpha
// goes to 0, so the item keeps its place in the grid but stays unseen until PlayAnimation.
ResultItemFrame& ResultItemFrame::Set(const Data::Source::Packet::ResultItem& item) {
  StopGradeEffect();
  if (_appear.IsValid()) StopCoroutine(_appear);
  _appear = {};
  if (widgetAnimationRoot) widgetAnimationRoot->alpha(0.0f);
  // An unreadable KEY becomes 0 and does not stop the item from being shown; the key only serves
  // the later item_gacha lookup.
  _gachaKey = RecruitToInt(item.KEY).value_or(0);
  _grade = 0;
  const auto id = RecruitToInt(item.ITEM);
  const auto count = RecruitToInt(item.NUM);
  // Without a readable item id and count, the slot is hidden and the name blank. The grade stays 0
  // from above, not the previous item's.
  if (!id || !count) {
    if (itemSlot) itemSlot->sceneObject()->SetActive(false);
    Extension::SetText(labelName, std::string());
    return *this;
  }
  if (itemSlot) {
    itemSlot->sceneObject()->SetActive(true);
    itemSlot->SetCount(*id, *count);
  }
  const auto* row = Table::Manager::item_base.GetItem(*id);
  Extension::SetText(labelName, row ? row->NAME() : std::string());
  // An item missing from the table counts as grade 0.
  _grade = row ? row->GRADE : 0;
  return *this;
}

// Starts the glow and the fade-in together. The glow appears only from grade kGradeEffectFrom up,
// and its effect name is built from the grade, so each such grade asks for its own effect.
void ResultItemFrame::PlayAnimation() {
  StopGradeEffect();
  if (_grade >= kGradeEffectFrom && widgetPivotGrade) {
    auto effect = Effect::EffectFrame::EffectPool::Get<Effect::EffectFrame::Frames::EffectAnimation::PlayData>(
        Zov::Text::FormatValues(kGradeEffect, _grade), true);
    if (effect && effect->IsValid()) {
      effect->SetParent(widgetPivotGrade->transform());
      effect->Play();
      // Kept so that StopGradeEffect can end the glow when the frame gets another item.
      _gradeEffect = effect;
    }
  }
  // Two fades at once would both write the alpha, so a running one is stopped before the restart.
  if (_appear.IsValid()) StopCoroutine(_appear);
  _appear = StartCoroutine(Appear());
}

// Raises alpha in proportion to the time passed: halfway through kAppearSeconds it is 0.5. The
// minimum caps a long last frame that would push it past 1.
Engine::Routine ResultItemFrame::Appear() {
  float shown = 0.0f;
  while (shown < kAppearSeconds) {
    co_await Engine::WaitForNextFrame();
    shown += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    if (widgetAnimationRoot) widgetAnimationRoot->alpha(std::min(1.0f, shown / kAppearSeconds));
  }
  // Also covers a duration of zero, where the loop body never runs.
  if (widgetAnimationRoot) widgetAnimationRoot->alpha(1.0f);
  // Clearing the handle is what makes isPlaying turn false.
  _appear = {};
}

// The glow plays until it is stopped, and the frame is handed the next
// pull's item: it goes back to its pool with the item it lit. One that
// already went (it ended, or its frame was put away) is only forgotten.
void ResultItemFrame::StopGradeEffect() {
  // The handle leaves the member before Kill runs, so it is not killed a second time through the
  // same member.
  if (auto effect = std::move(_gradeEffect)) effect->Kill();
  _gradeEffect.reset();
}

// Tells about the fade only; the glow may go on after this turns false.
bool ResultItemFrame::isPlaying() const { return _appear.IsValid(); }
// Without an animation root nothing fades, so the item counts as fully visible.
float ResultItemFrame::Alpha() const { return widgetAnimationRoot ? widgetAnimationRoot->alpha() : 1.0f; }

// ---- the spent tickets ----

DeductionItem::UiFrameCaptainRecruitDeductionItem(const UiFrameCaptainRecruitDeductionItem& other)
    : UiFrame(other), widgetPivot(other.widgetPivot) {}
DeductionItem::~UiFrameCaptainRecruitDeductionItem() = default;

void DeductionItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetPivot);
}

// Shows the spent tickets as a negative number at a given place: a consumeCount of 10 is passed on
// as -10. If the effect cannot be fetched the call does nothing, and PlayEffect still waits for
// the deduction time.
void DeductionItem::PlayDeductionEffect(Engine::Vector3 worldPosition, int32_t consumeCount) {
  const auto pivot = widgetPivot ? widgetPivot->transform() : transform();
  auto effect =
      Effect::EffectFrame::EffectPool::Get<Effect::EffectFrame::Frames::EffectAnimation::PlayData>(kEffectName, true);
  if (!effect || !effect->IsValid()) return;
  // The position arrives in world space, while the effect is placed relative to the pivot, hence
  // the conversion.
  effect->SetParent(pivot, pivot->InverseTransformPoint(worldPosition));
  if (auto data = effect->GetEffectFrameData<Effect::EffectFrame::FrameData::FxUiCommonDeduction>()) {
    data->SetCount(-consumeCount);
  }
  effect->Play();
}

// ---- a plain result cell ----

PlainResultItem::UiFrameResultItem(const UiFrameResultItem& other)
    : UiFrame(other), itemSlot(other.itemSlot), labelName(other.labelName) {}
PlainResultItem::~UiFrameResultItem() = default;

void PlainResultItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemSlot), v(labelName);
}

PlainResultItem& PlainResultItem::Set(const Data::Source::Packet::ResultItem& item) {
  (void)kRecruitResultTypes;
  // Undoes SetEmpty, which switches the whole cell off; without it a reused cell would stay
  // hidden.
  sceneObject()->SetActive(true);
  const auto id = RecruitToInt(item.ITEM);
  const auto count = RecruitToInt(item.NUM);
  if (!id || !count) {
    // A reused cell does not keep the last item it showed.
    if (itemSlot) itemSlot->sceneObject()->SetActive(false);
    Extension::SetText(labelName, std::string());
    return *this;
  }
  if (itemSlot) {
    itemSlot->sceneObject()->SetActive(true);
    itemSlot->SetCount(*id, *count);
  }
  const auto* row = Table::Manager::item_base.GetItem(*id);
  Extension::SetText(labelName, row ? row->NAME() : std::string());
  return *this;
}

// Hides the cell without clearing it, as the next Set overwrites the contents.
PlainResultItem& PlainResultItem::SetEmpty() {
  sceneObject()->SetActive(false);
  return *this;
}

// ---- the popup ----

RecruitResult::UiPopupCaptainRecruitResult(const UiPopupCaptainRecruitResult& other)
    : PopupContent(other), labelPopupName(other.labelPopupName), widgetItemList(other.widgetItemList),
      gridRows(other.gridRows), uiframeResultItem(other.uiframeResultItem),
      widgetAppearEffects(other.widgetAppearEffects), widgetBottom(other.widgetBottom),
      buttonClose(other.buttonClose), buttonUseItem(other.buttonUseItem), labelUseItem(other.labelUseItem),
      labelUseItemCount(other.labelUseItemCount), spriteUseItemIcon(other.spriteUseItemIcon),
      widgetCover(other.widgetCover), buttonSkip(other.buttonSkip), uiframeDeductionItem(other.uiframeDeductionItem),
      effectanimationRoot(other.effectanimationRoot), widgetSceneRoot(other.widgetSceneRoot),
      _visibleItemInterval(other._visibleItemInterval), _visibleItemExtraDelay(other._visibleItemExtraDelay),
      _delayOpenCaptainAcquirableAlarm(other._delayOpenCaptainAcquirableAlarm),
      _deductionAnimationDuration(other._deductionAnimationDuration),
      _delayPlayResultItemAnimation(other._delayPlayResultItemAnimation) {}
RecruitResult::~UiPopupCaptainRecruitResult() = default;

void RecruitResult::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPopupName), v(widgetItemList), v(uiframeResultItem), v(widgetAppearEffects), v(widgetBottom), v(buttonClose);
  v(buttonUseItem), v(labelUseItem), v(labelUseItemCount), v(spriteUseItemIcon), v(widgetCover), v(buttonSkip);
  v(uiframeDeductionItem), v(effectanimationRoot), v(widgetSceneRoot), v(_uiFrameCaptainRecruitEffect);
  v(_tweenAlphaBottom);
  for (auto& grid : gridRows) v(grid);
  // Pooled frames are visited along with the visible ones, since both lists are made at run time
  // and are held by this popup.
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _poolItems) v(item);
}

void RecruitResult::InitializePage() {
  (void)kRecruitResultTypes;
  PopupContent::InitializePage();
  // The template frame stays hidden; PlayEffect clones it when the pool has nothing left.
  if (uiframeResultItem) uiframeResultItem->sceneObject()->SetActive(false);
  // Off until PlayEffect switches it on after the deduction.
  RecruitShowPart(effectanimationRoot, false);
  // The fade-in plays only when the reveal ends, not whenever the bottom shows.
  _tweenAlphaBottom = widgetBottom ? widgetBottom->sceneObject()->GetComponent<Widgets::TweenAlpha>()
                                   : Engine::Ref<Widgets::TweenAlpha>();
  if (_tweenAlphaBottom) _tweenAlphaBottom->enabled(false);
  Extension::SetText(labelUseItem, ToLocalize(kTextRecruitAgain));
  Extension::SetText(labelPopupName, ToLocalize(kTextName));
  Engine::Ref<RecruitResult> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  Extension::SetClickEvent(buttonSkip, [self] {
    if (self) self->OnClickSkip();
  });
  Extension::SetClickEvent(buttonUseItem, [self] {
    if (self) self->OnClickUseItem();
  });
  // Inventory changes rewrite the ticket count on the recruit-again button.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this),
      [self](const auto& inventory) {
        if (self) self->OnUpdateInventoryData(inventory);
      },
      EventBind::OpenAndClose);
  // A new result that arrives while the popup is open restarts the show in place; this is how a
  // pull from the recruit-again button comes back.
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::OnHeroGachaResultNotify>(
      Engine::Ref<UiFrame>(this),
      [self](const auto& data) {
        if (self) self->OnUpdateHeroGachaResultNotify(data);
      },
      EventBind::OpenAndClose);
}

void RecruitResult::OnOpen() { PopupContent::OnOpen(); }

void RecruitResult::OnClose() {
  // First: the scene's end action of this show must not start the reveal.
  ++_show;
  if (_uiFrameCaptainRecruitEffect) {
    // The kill in here runs the opening's end action at once. That action compares its own show
    // number with _show, finds them different and returns.
    _uiFrameCaptainRecruitEffect->StopGachaAndPlayIdle();
    _uiFrameCaptainRecruitEffect->Close();
  }
  // Cleared so that the next show opens a fresh effect frame through EnsureRecruitEffect.
  _uiFrameCaptainRecruitEffect = {};
  if (effectanimationRoot) effectanimationRoot->Kill();
  RecruitShowPart(effectanimationRoot, false);
  StopRoutines();
  PopupContent::OnClose();
}

bool RecruitResult::Back() {
  // The show cannot be left halfway; the back action waits for its end.
  if (_effectState != State::CompleteAnimation) return true;
  return PopupContent::Back();
}

void RecruitResult::StopRoutines() {
  // The handles are emptied as well as stopped, because OnSceneEnd takes a valid reveal handle to
  // mean that the reveal is already running.
  if (_playEffect.IsValid()) StopCoroutine(_playEffect);
  if (_playRewardItemEffect.IsValid()) StopCoroutine(_playRewardItemEffect);
  _playEffect = {};
  _playRewardItemEffect = {};
}

void RecruitResult::SetRecruitResult(const UiCaptainGacha::RecruitResult& result) {
  SetContent(result.gachaItemKey, result.isOnce, result.resultItems, result.isSkipOpenAnimation,
             result.deductionWorldPosition, result.consumeCount);
}

// Returns the list keys of captains that this very pull made recruitable. Say a captain needs 50
// pieces and the pull gave 10 twice, with amounts 45 and 55: the total after is 55, the gain 20,
// the total before 35, which is below 50, so the captain is listed. With 62 after and a gain of 10
// the total before was already 52, and the captain is left out.
std::vector<std::string> RecruitResult::NewlyRecruitable(const std::vector<Data::Source::Packet::ResultItem>& items) {
  std::map<int32_t, std::vector<const Data::Source::Packet::ResultItem*>> groups;
  for (const auto& item : items) {
    const auto id = RecruitToInt(item.ITEM);
    if (!id || !Table::Manager::item_base.GetItem(*id)) continue;
    // The groups hold pointers into items, which stays unchanged for the whole call.
    groups[*id].push_back(&item);
  }
  const auto heroes = Data::Manager::Common::HeroList();
  struct Found {
    std::string key;
    int32_t grade;
    int32_t name;
  };
  std::vector<Found> found;
  for (const auto& [itemKey, group] : groups) {
    const Table::hero_listTableItem* captain = nullptr;
    for (const auto& entry : Table::Manager::hero_list.dicData) {
      // The first entry in use that needs this item wins, so one item leads to at most one
      // captain.
      if (entry.value && entry.value->USE == 1 && entry.value->NEED_ITEM == itemKey) {
        captain = entry.value;
        break;
      }
    }
    if (!captain || !heroes) continue;
    const auto hero = heroes->GetHeroByHeroListKey(captain->KEY);
    // A captain the player already has is not announced.
    if (!hero || hero->IsAccquired()) continue;
    int64_t after = 0;
    int64_t gained = 0;
    for (const auto* item : group) {
      // The amount is read as the owned total after each gain, so the largest one is the final
      // total; adding them up would count the same pieces repeatedly. NUM is the gain itself and
      // is summed, with unreadable text counting as 0.
      after = std::max<int64_t>(after, item->amount);
      gained += RecruitToInt(item->NUM).value_or(0);
    }
    if (hero->IsUpgradable() && after - gained < hero->NeedItemCountForUpgrade()) {
      found.push_back({captain->KEY, captain->GRADE, captain->NAME_});
    }
  }
  // Highest grade first, then the larger name number. Full ties keep the ascending item order of
  // the map.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.grade != b.grade) return a.grade > b.grade;
    return a.name > b.name;
  });
  std::vector<std::string> keys;
  for (const auto& f : found) keys.push_back(f.key);
  return keys;
}

// Starts a show from the beginning, also while an earlier one is still running. The skip flag is
// accepted but not used. The ticket key, pull mode and consumed count are stored because the
// button and the next result notification work from them.
RecruitResult& RecruitResult::SetContent(int32_t gachaItemKey, bool isOnce,
                                         const std::vector<Data::Source::Packet::ResultItem>& resultItems,
                                         bool /*isSkipOpenAnimation*/, Engine::Vector3 deductionWorldPosition,
                                         int32_t consumeCount) {
  RecruitShowPart(widgetCover, true);
  // The earlier routines must stop first, or two of them would fill and reveal the same frames.
  StopRoutines();
  // A new number disarms the end action of the previous opening, which fires when PlayEffect
  // returns the scene to idle.
  ++_show;
  _newHeroListKeys.clear();
  _gachaItemKey = gachaItemKey;
  _isOnceGacha = isOnce;
  _consumeCount = consumeCount;
  // From here Back is swallowed until the reveal sets CompleteAnimation.
  _effectState = State::Play;
  // Must follow the assignments above, since the displayed count depends on the ticket key and the
  // pull mode.
  OnUpdateInventoryData(Data::Manager::Common::Inventory());
  _newHeroListKeys = NewlyRecruitable(resultItems);
  Extension::SetIconItem(spriteUseItemIcon, gachaItemKey);
  // Remains true for a missing ticket and for a free pull; the free pull needs the normal ticket
  // anyway. Only the last branch can choose the advanced opening.
  bool isNormal = true;
  const auto* ticket = Table::Manager::item_base.GetItem(gachaItemKey);
  if (!ticket) {
    RecruitShowPart(buttonUseItem, false);
    Debug::LogError("UiPopupCaptainRecruitResult: the captain recruitment ticket " + std::to_string(gachaItemKey) +
                    " is missing from the item table");
  } else if (RecruitIsFreePull(*ticket, isOnce)) {
    RecruitShowPart(buttonUseItem, true);
  } else {
    const auto inventory = Data::Manager::Common::Inventory();
    // One ticket is enough to offer another pull, also in the multiple mode, where the count shown
    // is then smaller.
    RecruitShowPart(buttonUseItem, inventory && inventory->GetItemCount(gachaItemKey) >= 1);
    isNormal = ticket->CODE == UiCaptainGacha::kNormalTicketCode;
  }
  _playEffect = StartCoroutine(PlayEffect(isNormal, resultItems, deductionWorldPosition, consumeCount));
  return *this;
}

void RecruitResult::OnUpdateInventoryData(const std::shared_ptr<Data::Target::Inventory>& inventory) {
  const int32_t owned = inventory ? inventory->GetItemCount(_gachaItemKey) : 0;
  // A single pull always shows 1, even with no ticket left, which suits the free pull. The
  // multiple mode shows what is owned up to the maximum, so owning nothing shows 0.
  const int32_t count = _isOnceGacha ? 1 : std::min(owned, Data::Target::Gacha::MultipleGachaMaxCount());
  Extension::SetText(labelUseItemCount, Extension::ToNumberWithComma(count));
}

void RecruitResult::OnUpdateHeroGachaResultNotify(
    const std::shared_ptr<Data::Target::DataHero::OnHeroGachaResultNotify>& data) {
  // A result that arrives while the popup is not open is ignored.
  if (!data || !IsOpened()) return;
  const Engine::Vector3 from = buttonUseItem ? buttonUseItem->transform()->position() : Engine::Vector3{};
  // The spent tickets fly off from the button, using the count OnClickUseItem stored; a count of 0
  // skips the deduction.
  SetContent(_gachaItemKey, _isOnceGacha, data->ResultItems, true, from, _consumeCount);
}

// Opened on first need and kept until OnClose, so repeated pulls in one open popup reuse the same
// frame and raise the shared scene count only once.
Engine::Ref<UiFrameCaptainRecruitEffect> RecruitResult::EnsureRecruitEffect() {
  if (!_uiFrameCaptainRecruitEffect) {
    _uiFrameCaptainRecruitEffect = OpenUiFrame<UiFrameCaptainRecruitEffect>(false);
    if (_uiFrameCaptainRecruitEffect && widgetSceneRoot) {
      _uiFrameCaptainRecruitEffect->transform()->SetParent(widgetSceneRoot->transform(), false);
    }
  }
  return _uiFrameCaptainRecruitEffect;
}

// Takes the items by value because the routine suspends during the deduction, and the caller's
// list may be gone by the time they are laid out.
Engine::Routine RecruitResult::PlayEffect(bool isNormal, std::vector<Data::Source::Packet::ResultItem> resultItems,
                                          Engine::Vector3 deductionWorldPosition, int32_t consumeCount) {
  // Remembered so that the end action, and the check after it, can tell whether this show is still
  // the current one.
  const uint64_t show = _show;
  // Puts an earlier opening back to idle for the time of the deduction.
  if (_uiFrameCaptainRecruitEffect) _uiFrameCaptainRecruitEffect->StopGachaAndPlayIdle();
  if (consumeCount > 0) {
    if (uiframeDeductionItem) uiframeDeductionItem->PlayDeductionEffect(deductionWorldPosition, consumeCount);
    co_await Engine::WaitForSeconds(_deductionAnimationDuration);
  }
  RecruitShowPart(effectanimationRoot, true);
  RecruitShowPart(widgetBottom, false);
  // All rows are hidden first and switched on again only as items reach them, so a smaller result
  // leaves no empty rows active.
  for (const auto& grid : gridRows) RecruitShowPart(grid, false);
  RecruitShowPart(buttonSkip, false);
  const auto listParent = widgetItemList ? widgetItemList->transform() : transform();
  // The last result's frames return to the pool before new ones are taken, which lets a repeated
  // pull run mostly without cloning.
  for (const auto& item : _visibleItems) {
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    item->transform()->SetParent(listParent, false);
    _poolItems.push_back(item);
  }
  _visibleItems.clear();
  size_t row = 0;
  size_t inRow = 0;
  if (!gridRows.empty() && gridRows[0]) RecruitShowPart(gridRows[0], true);
  for (const auto& result : resultItems) {
    if (row >= gridRows.size()) break;
    const int perLine = gridRows[row] ? gridRows[row]->maxPerLine : 0;
    // With maxPerLine 5 and ten items, the sixth finds inRow at 5 and moves to the second grid
    // with inRow back at 0. A maxPerLine of 0 means no limit, so all items stay in that row. Items
    // beyond the last grid are not shown.
    if (perLine > 0 && inRow >= static_cast<size_t>(perLine)) {
      ++row;
      inRow = 0;
      if (row >= gridRows.size()) break;
      RecruitShowPart(gridRows[row], true);
    }
    // An unset grid ends the layout, and the remaining items are dropped.
    if (!gridRows[row]) break;
    Engine::Ref<ResultItemFrame> item;
    while (!item && !_poolItems.empty()) {
      item = _poolItems.back();
      _poolItems.pop_back();
    }
    if (!item && uiframeResultItem) item = Engine::Instantiate(uiframeResultItem, gridRows[row]->transform());
    if (!item) break;
    // The list follows the order of the results, and PlayRewardItemEffect reveals in that order.
    _visibleItems.push_back(item);
    item->transform()->SetParent(gridRows[row]->transform(), false);
    // A pooled frame would otherwise keep its old place among the row's children, and the grid
    // could show the items out of order.
    item->transform()->SetAsLastSibling();
    item->transform()->localPosition({0, 0, 0});
    item->transform()->localRotation(Engine::Quaternion::identity());
    item->transform()->localScale({1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(item);
    // Leaves the frame at alpha 0, so the finished layout stays unseen behind the opening until
    // its turn in the reveal.
    item->Set(result);

    ++inRow;
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  for (const auto& grid : gridRows) {
    if (grid && grid->sceneObject()->activeInHierarchy()) grid->Reposition();
  }
  // The grids are arranged now and once more a frame later, after the newly placed frames have
  // been through a frame.
  StartCoroutine(RepositionNextFrame());
  RecruitShowPart(buttonSkip, true);
  Engine::Ref<RecruitResult> self(this);
  if (auto effect = EnsureRecruitEffect()) {
    effect->SetActivateTexture(true);
    // Without a usable scene the action runs before PlayGacha returns, so the frames have to be
    // laid out by this point.
    effect->PlayGacha(isNormal, [self, show] {
      if (self && self->_show == show) self->OnSceneEnd();
    });
  } else {
    // With no effect frame there is no end action to wait for, so the reveal starts directly.
    OnSceneEnd();
  }
  // The end action may already have run above, so the number is checked again before the root
  // animation is started for this show.
  if (effectanimationRoot && _show == show) {
    auto data = std::make_shared<Effect::EffectFrame::Frames::EffectAnimation::PlayData>();
    data->_startStateName = kRootState;
    effectanimationRoot->Kill();
    effectanimationRoot->SetPlayData(data);
    effectanimationRoot->Play();
  }
  _playEffect = {};
}

Engine::Routine RecruitResult::RepositionNextFrame() {
  co_await Engine::WaitForNextFrame();
  for (const auto& grid : gridRows) {
    if (grid && grid->sceneObject()->activeInHierarchy()) grid->Reposition();
  }
}

// Reached when the opening ends, when it is skipped and when there was no scene at all. It hides
// the skip button and the scene picture, then starts the reveal.
void RecruitResult::OnSceneEnd() {
  RecruitShowPart(buttonSkip, false);
  if (_uiFrameCaptainRecruitEffect) _uiFrameCaptainRecruitEffect->SetActivateTexture(false);
  // The same opening can report more than once, as its action is attached to both end and kill; a
  // running reveal must not be started again.
  if (_playRewardItemEffect.IsValid()) return;
  _playRewardItemEffect = StartCoroutine(PlayRewardItemEffect());
}

void RecruitResult::OnClickSkip() {
  // Nothing is revealed here directly: the kill inside runs the opening's end action, which calls
  // OnSceneEnd.
  if (_uiFrameCaptainRecruitEffect) _uiFrameCaptainRecruitEffect->StopGachaAndPlayIdle();
}

Engine::Routine RecruitResult::PlayRewardItemEffect() {
  co_await Engine::WaitForSeconds(_delayPlayResultItemAnimation);
  // A copy, because _visibleItems can be refilled while the routine waits between items.
  const auto shown = _visibleItems;
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto& item = shown[i];
    if (!item) continue;
    item->PlayAnimation();
    // The row is looked up again after each wait: the tables may be loaded
    // again (a new session) while the routine waits, which frees the rows.
    const int32_t gachaKey = item->GachaKey();
    const auto* row = Table::Manager::item_gacha.GetItem(gachaKey);
    // An empty OPEN_EFX and the text "0" both mean that the item has no appear effect.
    if (row && !row->OPEN_EFX.empty() && row->OPEN_EFX != "0" && widgetAppearEffects) {
      auto effect =
          Effect::EffectFrame::EffectPool::Get<Effect::EffectFrame::Frames::EffectParticle::PlayData>(row->OPEN_EFX,
                                                                                                       true);
      if (effect && effect->IsValid()) {
        const auto parent = widgetAppearEffects->transform();
        // Items without an appear pivot use the frame's own position. The world position is then
        // converted, because the effect hangs under a parent shared by all items.
        const auto at = item->WidgetPivotAppear() ? item->WidgetPivotAppear()->transform()->position()
                                                  : item->transform()->position();
        effect->SetParent(parent, parent->InverseTransformPoint(at));
        effect->Play();
      }
    }
    // The interval is waited between items and not after the last one. Three items give two
    // intervals, and the closing sound plays with the third; a single item gets no such sound.
    if (i + 1 < shown.size()) {
      co_await Engine::WaitForSeconds(_visibleItemInterval);
    } else if (shown.size() > 1) {
      PlaySoundUI(kSoundManyItems);
    }
    row = Table::Manager::item_gacha.GetItem(gachaKey);
    // The extra pause comes on top of the interval and also applies after the last item.
    if (row && row->OPEN_EFX_DEALY == 1) co_await Engine::WaitForSeconds(_visibleItemExtraDelay);
  }
  // The bottom part is held back a little longer when the alarm is going to follow.
  if (!_newHeroListKeys.empty()) co_await Engine::WaitForSeconds(_delayOpenCaptainAcquirableAlarm);
  // From here Back works again, and the cover is taken away before the buttons appear.
  _effectState = State::CompleteAnimation;
  RecruitShowPart(widgetCover, false);
  RecruitShowPart(widgetBottom, true);
  if (_tweenAlphaBottom) {
    // Rewound first, because the same popup may already have played this fade for an earlier pull.
    _tweenAlphaBottom->ResetToBeginning();
    _tweenAlphaBottom->PlayForward();
  }
  // Cleared before the alarm is opened, so the reveal no longer counts as running and a following
  // show can start its own.
  _playRewardItemEffect = {};
  if (_newHeroListKeys.empty()) co_return;
  // The alarm keeps the background and stays open on a background touch; its
  // captain-list button closes this popup and opens the captain list.
  auto alarm = UI_::OpenPopUp<UiPopupCaptainAcquirableAlarm>(false, false);
  if (!alarm) co_return;
  Engine::Ref<RecruitResult> self(this);
  alarm->SetOnClickMoveCaptainListPage([self] {
    if (self) self->Close();
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCaptainListNode), false, nullptr);
  });
  // The keys keep the order from NewlyRecruitable, highest grade first.
  alarm->SetHeroListKeys(_newHeroListKeys);
}

// Only sends the request. The popup stays as it is until the result notification arrives and calls
// SetContent.
void RecruitResult::OnClickUseItem() {
  const auto* ticket = Table::Manager::item_base.GetItem(_gachaItemKey);
  if (!ticket) {
    Debug::LogError("UiPopupCaptainRecruitResult: the captain recruitment ticket " + std::to_string(_gachaItemKey) +
                    " is missing from the item table");
    return;
  }
  // The page's pull rules, with this popup's ticket; the tickets it takes
  // fly off this button when the new result comes.
  const int32_t consume = UiCaptainGacha::SendGacha(_gachaItemKey, _isOnceGacha);
  // A negative return leaves the stored count alone. Zero is stored like any other count and makes
  // the next show skip the deduction.
  if (consume >= 0) _consumeCount = consume;
}

}  // namespace Popup
}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
