/*
 * Plays the show that follows a captain's star-up or acquisition. SetContent clears what an
 * earlier show left, finds the hero row, fills the widgets through SetUI and starts PlayEffect,
 * which takes the spent pieces, the caller's action, the root animation, the loading count and the
 * new star in turn. _effectState decides what a click on close does: it skips to the end while the
 * show runs and closes once the show is complete. The illustration stage is borrowed and goes back
 * on each reset.
 */
#include "screens/commander/captain_hall/ui_popup_captain_star_up_result.h"

#include <algorithm>
#include <memory>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/animated_alpha.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using StarUpResult = UiPopupCaptainStarUpResult;
using StarUpDeduction = UiFrameCaptainDeductionItem;
using StarUpResultAnimation = Zov::Effect::EffectFrame::Frames::EffectAnimation;
using Zov::Extension::ToLocalize;

// The timings and the camera size are registered beside the widgets, so the template can set them.
// Like the widgets they have to be carried over by the copy constructor, but as plain numbers they
// have no place in VisitReferences.
const bool kStarUpResultTypes = [] {
  Engine::TemplateTypes::Register<StarUpDeduction>(StarUpDeduction::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetPivot", &StarUpDeduction::widgetPivot);
  Engine::TemplateTypes::Register<StarUpResult>(StarUpResult::FullName)
      .Inherits<PopupContent>()
      .Field("uiframeDeductionItem", &StarUpResult::uiframeDeductionItem)
      .Field("effectanimationRoot", &StarUpResult::effectanimationRoot)
      .Field("buttonClose", &StarUpResult::buttonClose)
      .Field("textureIlust", &StarUpResult::textureIlust)
      .Field("widgetSkill", &StarUpResult::widgetSkill)
      .Field("labelSkill", &StarUpResult::labelSkill)
      .Field("uiCaptainSkill", &StarUpResult::uiCaptainSkill)
      .Field("labelSkillName", &StarUpResult::labelSkillName)
      .Field("widgetStarUp", &StarUpResult::widgetStarUp)
      .Field("spriteStars", &StarUpResult::spriteStars)
      .Field("widgetAcquired", &StarUpResult::widgetAcquired)
      .Field("labelAcquired", &StarUpResult::labelAcquired)
      .Field("widgetStatus", &StarUpResult::widgetStatus)
      .Field("labelCmd", &StarUpResult::labelCmd)
      .Field("labelCmdBefore", &StarUpResult::labelCmdBefore)
      .Field("labelCmdAfter", &StarUpResult::labelCmdAfter)
      .Field("labelSpd", &StarUpResult::labelSpd)
      .Field("labelSpdBefore", &StarUpResult::labelSpdBefore)
      .Field("labelSpdAfter", &StarUpResult::labelSpdAfter)
      .Field("labelAtk", &StarUpResult::labelAtk)
      .Field("labelAtkBefore", &StarUpResult::labelAtkBefore)
      .Field("labelAtkAfter", &StarUpResult::labelAtkAfter)
      .Field("labelDef", &StarUpResult::labelDef)
      .Field("labelDefBefore", &StarUpResult::labelDefBefore)
      .Field("labelDefAfter", &StarUpResult::labelDefAfter)
      .Field("labelTouch", &StarUpResult::labelTouch)
      .Field("spriteCaptainIcon", &StarUpResult::spriteCaptainIcon)
      .Field("labelName", &StarUpResult::labelName)
      .Field("labelLoading", &StarUpResult::labelLoading)
      .Field("_deductionAnimationDuration", &StarUpResult::_deductionAnimationDuration)
      .Field("_startTimeLoadingProgress", &StarUpResult::_startTimeLoadingProgress)
      .Field("_durationLoadingProgress", &StarUpResult::_durationLoadingProgress)
      .Field("_startTimeShowStar", &StarUpResult::_startTimeShowStar)
      .Field("_ilustOrthCameraOrthographicSize", &StarUpResult::_ilustOrthCameraOrthographicSize);
  Engine::Messages::Register<StarUpResult, const std::string&>("SetQueueContent", &StarUpResult::SetQueueContent);
  return true;
}();

template <class W>
void StarUpResultShow(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// The four fighting values of a status row at one star; a missing row shows 0.
struct StarUpResultStatus {
  int32_t cmd = 0, spd = 0, atk = 0, def = 0;
};
StarUpResultStatus StarUpResultStatusAt(const Table::hero_statusTableItem* status, int32_t star) {
  if (!status) return {};
  return {status->GetIntCMD(star), status->GetIntSPD(star), status->GetIntATK(star), status->GetIntDEF(star)};
}

// The skill a row's last filled skill column names, "" when there is none.
std::string StarUpResultLastSkill(const Table::hero_baseTableItem& row) {
  const auto& skills = row.Skills();
  return skills.empty() ? std::string() : skills.back();
}

}  // namespace

// ---- the spent pieces ----

StarUpDeduction::UiFrameCaptainDeductionItem(const UiFrameCaptainDeductionItem& other)
    : UiFrame(other), widgetPivot(other.widgetPivot) {}
StarUpDeduction::~UiFrameCaptainDeductionItem() = default;

void StarUpDeduction::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetPivot);
}

void StarUpDeduction::PlayDeductionEffect(Engine::Vector3 worldPosition, int32_t /*needItemKey*/, int32_t needCount) {
  (void)kStarUpResultTypes;
  PlaySoundUI(kSound);
  const auto pivot = widgetPivot ? widgetPivot->transform() : transform();
  auto effect = Effect::EffectFrame::EffectPool::Get<StarUpResultAnimation::PlayData>(kEffectName, true);
  if (!effect || !effect->IsValid()) return;
  // The world position is turned into the pivot's local space, so the effect starts at the point
  // the caller gave although its parent sits elsewhere.
  effect->SetParent(pivot, pivot->InverseTransformPoint(worldPosition));
  if (auto data = effect->GetEffectFrameData<Effect::EffectFrame::FrameData::FxUiCommonDeduction>()) {
    // The count is given as a loss: 20 spent pieces are passed as -20.
    data->SetCount(-needCount);
  }
  effect->Play();
}

// ---- the popup ----

StarUpResult::UiPopupCaptainStarUpResult(const UiPopupCaptainStarUpResult& other)
    : PopupContent(other),
      uiframeDeductionItem(other.uiframeDeductionItem),
      effectanimationRoot(other.effectanimationRoot),
      buttonClose(other.buttonClose),
      textureIlust(other.textureIlust),
      widgetSkill(other.widgetSkill),
      labelSkill(other.labelSkill),
      uiCaptainSkill(other.uiCaptainSkill),
      labelSkillName(other.labelSkillName),
      widgetStarUp(other.widgetStarUp),
      spriteStars(other.spriteStars),
      widgetAcquired(other.widgetAcquired),
      labelAcquired(other.labelAcquired),
      widgetStatus(other.widgetStatus),
      labelCmd(other.labelCmd),
      labelCmdBefore(other.labelCmdBefore),
      labelCmdAfter(other.labelCmdAfter),
      labelSpd(other.labelSpd),
      labelSpdBefore(other.labelSpdBefore),
      labelSpdAfter(other.labelSpdAfter),
      labelAtk(other.labelAtk),
      labelAtkBefore(other.labelAtkBefore),
      labelAtkAfter(other.labelAtkAfter),
      labelDef(other.labelDef),
      labelDefBefore(other.labelDefBefore),
      labelDefAfter(other.labelDefAfter),
      labelTouch(other.labelTouch),
      spriteCaptainIcon(other.spriteCaptainIcon),
      labelName(other.labelName),
      labelLoading(other.labelLoading),
      _deductionAnimationDuration(other._deductionAnimationDuration),
      _startTimeLoadingProgress(other._startTimeLoadingProgress),
      _durationLoadingProgress(other._durationLoadingProgress),
      _startTimeShowStar(other._startTimeShowStar),
      _ilustOrthCameraOrthographicSize(other._ilustOrthCameraOrthographicSize) {}
StarUpResult::~UiPopupCaptainStarUpResult() = default;

void StarUpResult::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(uiframeDeductionItem), v(effectanimationRoot), v(buttonClose), v(textureIlust), v(widgetSkill), v(labelSkill);
  v(uiCaptainSkill), v(labelSkillName), v(widgetStarUp), v(widgetAcquired), v(labelAcquired), v(widgetStatus);
  for (auto* label : {&labelCmd, &labelCmdBefore, &labelCmdAfter, &labelSpd, &labelSpdBefore, &labelSpdAfter,
                      &labelAtk, &labelAtkBefore, &labelAtkAfter, &labelDef, &labelDefBefore, &labelDefAfter,
                      &labelTouch, &labelName, &labelLoading}) {
    v(*label);
  }
  v(spriteCaptainIcon), v(_heroIlustModel);
  for (auto& star : spriteStars) v(star);
  for (auto& effect : _effectAnimationStar) v(effect);
  for (auto& alpha : _animatedAlphaStars) v(alpha);
}

void StarUpResult::InitializePage() {
  (void)kStarUpResultTypes;
  PopupContent::InitializePage();
  // Each star holds its effect and its alpha among its children; the stars
  // are switched on so that both are found.
  _effectAnimationStar.clear();
  _animatedAlphaStars.clear();
  for (const auto& star : spriteStars) {
    Engine::Ref<StarUpResultAnimation> effect;
    Engine::Ref<Widgets::AnimatedAlpha> alpha;
    if (star) {
      star->sceneObject()->SetActive(true);
      effect = star->sceneObject()->GetComponentInChildren<StarUpResultAnimation>(true);
      alpha = star->sceneObject()->GetComponentInChildren<Widgets::AnimatedAlpha>(true);
    }
    // A star without an effect or alpha still gets an entry, so index i of both lists stays on
    // spriteStars[i]; ShowStarEffect reaches a star by that index and skips empty entries.
    _effectAnimationStar.push_back(effect);
    _animatedAlphaStars.push_back(alpha);
  }
  Extension::SetLocalized(labelAcquired, kTextAcquired);
  Extension::SetLocalized(labelSkill, kTextOpenedSkill);
  Extension::SetLocalized(labelTouch, kTextTouch);
  Extension::SetLocalized(labelCmd, kTextCmd);
  Extension::SetLocalized(labelSpd, kTextSpd);
  Extension::SetLocalized(labelAtk, kTextAtk);
  Extension::SetLocalized(labelDef, kTextDef);
  Engine::Ref<StarUpResult> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->OnClickClose();
  });
  // Play marks a popup that is open but has no content yet. SetContent moves the state on to
  // EnableSkip, or to CompleteAnimation when the row is missing.
  OnOpenEvent.AddListener([self] {
    if (self) self->_effectState = State::Play;
  });
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    // Ends the routines and hands the stage back; the action is dropped next, so a closed popup
    // does not hold on to what it captured.
    self->ResetPopup();
    self->_onCompleteDeductionEffect = nullptr;
  });
  ResetPopup();
}

// Call this after SetContent, which clears the stored action; the returned reference allows
// chaining. The action runs once the deduction wait is over, and not at all if the player skips
// before then or the row was not found.
StarUpResult& StarUpResult::SetOnCompleteDeductionEffect(std::function<void()> action) {
  _onCompleteDeductionEffect = std::move(action);
  return *this;
}

// Splits the text at ';' and keeps the value after "captain=". For "captain=abc;x=1" the first
// pass cuts at 11 and yields abc, the second ignores x=1, and at becomes 16, past the size of 15,
// which ends the loop. If the key appears twice the last one holds; if it is absent, SetContent
// gets an empty key and closes the popup.
void StarUpResult::SetQueueContent(const std::string& content) {
  std::string heroKey;
  size_t at = 0;
  while (at <= content.size()) {
    const size_t end = std::min(content.find(';', at), content.size());
    const std::string pair = content.substr(at, end - at);
    if (pair.rfind("captain=", 0) == 0) heroKey = pair.substr(8);
    at = end + 1;
  }
  SetContent(heroKey, 1, transform()->position(), 2.0f);
}

// In the Play state the base is not asked, so a back press cannot close the popup before its
// content is set.
bool StarUpResult::Back() {
  // Nothing has started yet: the back action waits for the show.
  if (_effectState == State::Play) return true;
  return PopupContent::Back();
}

// Runs from each reset and before each new illustration; the early return means that a stage is
// handed back once per loan. The camera size is restored before ReleaseTexture, while this popup
// still holds the stage.
void StarUpResult::ReleaseIlust() {
  if (!_heroIlustModel) return;
  // The stage is shared: its camera gets back the size it had before.
  _heroIlustModel->SetCameraOrthographicSize(_beforeIlustOrthCameraOrthographicSize);
  UiModel::ReleaseTexture(_heroIlustModel.As<UIModelItem>());
  _heroIlustModel = {};
  if (textureIlust) textureIlust->mainTexture(nullptr);
}

void StarUpResult::SetIlust(const std::string& icon) {
  // The old stage has to go first: taking the new one would overwrite both the reference and the
  // stored camera size that are needed to give the old one back.
  ReleaseIlust();
  auto stage = icon.empty() ? Engine::Ref<UIModelItem>() : UiModel::GetCaptainTexture(icon);
  if (auto model = stage.As<UIModelItemILust>()) {
    _heroIlustModel = model;
    const auto camera = model->RenderCamera();
    // Read before the size is changed below, because ReleaseIlust needs the earlier value. Without
    // a camera the popup's own size is stored.
    _beforeIlustOrthCameraOrthographicSize = camera ? camera->orthographicSize : _ilustOrthCameraOrthographicSize;
    if (textureIlust) textureIlust->mainTexture(model->TargetTexture());
    model->SetCameraOrthographicSize(_ilustOrthCameraOrthographicSize);
  } else if (stage) {
    // A stage of another kind is not shown; its use is handed back at once.
    UiModel::ReleaseTexture(stage);
  }
}

void StarUpResult::ResetPopup() {
  // Makes end callbacks of the earlier show stale: PlayRoot captures the number, so a callback
  // made in show 3 does nothing once _show is 4 and cannot mark the new show complete.
  ++_show;
  // The routines stop before the effects are killed below, so neither can start an effect again
  // after the reset.
  if (_playEffect.IsValid()) StopCoroutine(_playEffect);
  if (_loadingProgress.IsValid()) StopCoroutine(_loadingProgress);
  _playEffect = {};
  _loadingProgress = {};
  ReleaseIlust();
  for (auto& effect : _effectAnimationStar) {
    if (!effect) continue;
    effect->Kill();
    effect->sceneObject()->SetActive(false);
  }
  for (auto& alpha : _animatedAlphaStars) {
    if (alpha) alpha->transform()->localScale({1, 1, 1});
  }
  if (effectanimationRoot) {
    effectanimationRoot->Kill();
    effectanimationRoot->sceneObject()->SetActive(false);
  }
}

// An index past the template's stars, or a star without an effect, is passed over. With play false
// the effect object is only switched on, which is how a star already held, or one reached by
// skipping, is shown.
void StarUpResult::ShowStarEffect(size_t index, bool play) {
  if (index >= _effectAnimationStar.size() || !_effectAnimationStar[index]) return;
  const auto& effect = _effectAnimationStar[index];
  effect->sceneObject()->SetActive(true);
  if (play) effect->Play();
}

void StarUpResult::PlayRoot(const char* state, float normalizedTime, bool endCompletes) {
  if (!effectanimationRoot) {
    // Without its animation there is nothing to wait for.
    if (endCompletes) _effectState = State::CompleteAnimation;
    return;
  }
  effectanimationRoot->Kill();
  effectanimationRoot->sceneObject()->SetActive(true);
  auto data = std::make_shared<StarUpResultAnimation::PlayData>();
  data->_startStateName = state;
  data->_startNormalizedTime = normalizedTime;
  effectanimationRoot->SetPlayData(data);
  // False when the caller has set the state itself, as the skip in OnClickClose does; then no
  // callback is needed.
  if (endCompletes) {
    Engine::Ref<StarUpResult> self(this);
    const uint64_t show = _show;
    effectanimationRoot->AddOnEnd(Effect::EffectFrame::Frames::MakeFrameCallback([self, show] {
      if (self && self->_show == show) self->_effectState = State::CompleteAnimation;
    }));
  }
  effectanimationRoot->Play();
}

StarUpResult& StarUpResult::SetContent(const std::string& heroKey, int32_t level,
                                       Engine::Vector3 deductionWorldPosition, float /*delaySkip*/) {
  ResetPopup();
  // The action of an earlier user is not carried into this show.
  _onCompleteDeductionEffect = nullptr;
  const auto* row = heroKey.empty() ? nullptr : Table::Manager::hero_base.GetItem(heroKey);
  if (!row) {
    // An empty or unknown key ends the show before it starts: no routine runs and the popup closes
    // itself. The caller still gets a reference to chain on.
    _effectState = State::CompleteAnimation;
    Close();
    return *this;
  }
  _effectState = State::EnableSkip;
  _heroStar = row->STAR;
  SetUI(*row, level);
  // The routine is given plain values, not the row, so it does not depend on the table pointer
  // while it waits.
  _playEffect = StartCoroutine(PlayEffect(row->NEED_ITEM, row->NEED_NUM, deductionWorldPosition));
  return *this;
}

void StarUpResult::SetUI(const Table::hero_baseTableItem& row, int32_t level) {
  const auto* list = Table::Manager::hero_list.GetItem(row.LIST_KEY);
  const auto* status = Table::Manager::hero_status.GetItemByListKeyAndLevel(row.LIST_KEY, level);
  // STAR 1 selects the acquired look. The before and after values are left for STAR 2 and up,
  // where there is a lower star to compare with.
  const bool acquisition = row.STAR == 1;
  StarUpResultShow(widgetAcquired, acquisition);
  StarUpResultShow(widgetStarUp, !acquisition);
  StarUpResultShow(widgetStatus, !acquisition);
  // For STAR 3 the loop switches on effects 0 and 1; index 2 is left to PlayEffect, which plays it
  // as the new star.
  if (!acquisition) {
    // The stars already held show at once; the new one plays later.
    for (int32_t i = 0; i + 2 <= row.STAR; ++i) ShowStarEffect(static_cast<size_t>(i), false);
    // Both sets come from one status row at the same level, so they differ by the star alone: STAR
    // 3 sets the values at 2 against those at 3.
    const auto before = StarUpResultStatusAt(status, row.STAR - 1);
    const auto after = StarUpResultStatusAt(status, row.STAR);
    const auto show = [](const Engine::Ref<Widgets::Label>& label, int32_t value) {
      Extension::SetText(label, Extension::ToNumberWithComma(value));
    };
    show(labelCmdBefore, before.cmd), show(labelCmdAfter, after.cmd);
    show(labelSpdBefore, before.spd), show(labelSpdAfter, after.spd);
    show(labelAtkBefore, before.atk), show(labelAtkAfter, after.atk);
    show(labelDefBefore, before.def), show(labelDefAfter, after.def);
  }
  const std::string icon = list ? list->ICON : std::string();
  if (spriteCaptainIcon) Extension::SetIconCaptain(spriteCaptainIcon, icon);
  SetIlust(icon);
  const auto heroes = Data::Manager::Common::HeroList();
  const auto hero = heroes ? heroes->GetHeroByHeroListKey(row.LIST_KEY) : nullptr;
  // A custom name is the player's text: shown as typed, never as markup.
  Extension::SetText(labelName, hero ? Widgets::EscapeMarkup(hero->NickOrDefaultName()) : std::string());

  // A skill is told as opened only when this star brings it.
  const std::string skill = StarUpResultLastSkill(row);
  // Compares with the row one star lower. If that row holds a and b and this one a, b and c, then
  // c is new and is shown; if both end in b, nothing is. At STAR 1 a filled skill always counts as
  // new. Without a lower row, opened stays false.
  bool opened = false;
  if (!skill.empty()) {
    if (acquisition) {
      opened = true;
    } else if (const auto* previous = Table::Manager::hero_base.GetItemByListKeyAndStar(row.LIST_KEY, row.STAR - 1)) {
      const auto& held = previous->Skills();
      opened = std::find(held.begin(), held.end(), skill) == held.end();
    }
  }
  // The widget follows skillRow, not opened, so a skill key that has no row in skill_hero hides it
  // too.
  const auto* skillRow = opened ? Table::Manager::skill_hero.GetItem(skill) : nullptr;
  if (skillRow) {
    Extension::SetText(labelSkillName, ToLocalize(skillRow->NAME_));
    if (uiCaptainSkill) uiCaptainSkill->SetOtherCaptainSkill(skillRow, 1, false, false);
  }
  StarUpResultShow(widgetSkill, skillRow != nullptr);
}

// The waits add up. With 1.0 s for the deduction and 0.5 s for the star, the action and the root
// animation come at 1.0 s and the star at 1.5 s, counted from the start of the routine. A reset or
// a skip during the first wait leaves out all that follows it.
Engine::Routine StarUpResult::PlayEffect(int32_t needItem, int32_t needNum, Engine::Vector3 deductionWorldPosition) {
  if (uiframeDeductionItem) uiframeDeductionItem->PlayDeductionEffect(deductionWorldPosition, needItem, needNum);
  co_await Engine::WaitForSeconds(_deductionAnimationDuration);
  if (_onCompleteDeductionEffect) {
    // Called on a copy: the action may close popups that hold this one's owner.
    const auto action = _onCompleteDeductionEffect;
    action();
  }
  PlayRoot(_heroStar == 1 ? kStateAcquireOpen : kStateStarUpOpen, 0.0f, true);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  // A routine of its own, so that its waiting does not hold up the new star; the handle is stored
  // so that ResetPopup can stop it.
  _loadingProgress = StartCoroutine(PlayLoadingProgress(_startTimeLoadingProgress, _durationLoadingProgress));
  co_await Engine::WaitForSeconds(_startTimeShowStar);
  if (_heroStar > 1) ShowStarEffect(static_cast<size_t>(_heroStar - 1), true);
  // Cleared at the end so that OnClickClose and ResetPopup do not try to stop a finished routine.
  _playEffect = {};
}

// Percentages are cut down, not rounded: with a duration of 2 s, 0.5 s gives 25% and 1.99 s gives
// 99%. A last frame that overshoots to 2.1 s is held at 100. A duration of 0 skips the loop and
// goes straight to 100% after the delay.
Engine::Routine StarUpResult::PlayLoadingProgress(float delay, float duration) {
  Extension::SetText(labelLoading, "0%");
  co_await Engine::WaitForSeconds(delay);
  double elapsed = 0.0;
  int32_t shown = 0;
  while (elapsed < duration) {
    co_await Engine::WaitForNextFrame();
    elapsed += Engine::FrameLoop::Main().Time().deltaTime;
    const int32_t p = duration > 0 ? Zov::Number::TruncToInt32(std::min(elapsed / duration, 1.0) * 100.0) : 100;
    // The label is written only when the whole percent changes, not on each frame.
    if (p != shown) {
      shown = p;
      Extension::SetText(labelLoading, Zov::Text::Format("{0}%", p));
    }
  }
  Extension::SetText(labelLoading, "100%");
  _loadingProgress = {};
}

void StarUpResult::OnClickClose() {
  // The first click during a show skips and sets this state, so the second one closes.
  if (_effectState == State::CompleteAnimation) {
    Close();
    return;
  }
  // Jump to the end: the new star shows, the animation stands at its close.
  // The pieces' action is left out: the popup under this one stays.
  if (_playEffect.IsValid()) StopCoroutine(_playEffect);
  // With the routine stopped, it can no longer start the opening state or play the star on top of
  // this jump.
  _playEffect = {};
  _effectState = State::CompleteAnimation;
  if (_heroStar > 1) ShowStarEffect(static_cast<size_t>(_heroStar - 1), false);
  // The end state has to match the kind of show, as in PlayEffect: STAR 1 takes the acquire state,
  // higher stars the star-up one.
  PlayRoot(_heroStar == 1 ? kStateAcquireEnd : kStateStarUpEnd, kSkipNormalizedTime, false);
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
