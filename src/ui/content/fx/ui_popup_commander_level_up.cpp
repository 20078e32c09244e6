/*
 * Works through a queue of levels and fills one page of labels and reward frames for each, with
 * commander_exp supplying the numbers. SetData loads the queue and the illustration, then
 * PlayEffectLevelUp takes the front level, fills the page and hands its animation to _steps with a
 * callback that calls PlayEffectLevelUp again. An empty queue ends that loop through
 * _steps.Finish. ResetUI runs before each page and on closing, so no wait or reward frame carries
 * over. The illustration is held from SetData until the popup closes or another one replaces it.
 */
#include "ui/content/fx/ui_popup_commander_level_up.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/commander.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/content/fx/effect_popup_frames.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace Zov::Scene::Ui::Content::Fx::CommanderLevelUp {

namespace {
using CommanderLvUpAnimation = Zov::Effect::EffectFrame::Frames::EffectAnimation;
// The value itself means nothing: running the lambda during static initialisation is what
// registers both types.
const bool kCommanderLvUpTypes = [] {
  Engine::TemplateTypes::Register<UiFrameCommanderRewardItem>(UiFrameCommanderRewardItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &UiFrameCommanderRewardItem::uiframeItem)
      .Field("itemSlot", &UiFrameCommanderRewardItem::itemSlot)
      .Field("labelItemName", &UiFrameCommanderRewardItem::labelItemName);
  // Each string is paired with a member pointer by hand, so renaming a member leaves its
  // registered name as it was. The queue, the frame lists and the illustration model are left out
  // because they are filled while the popup runs.
  Engine::TemplateTypes::Register<UiPopupCommanderLevelUp>(UiPopupCommanderLevelUp::FullName)
      .Inherits<PopupContent>()
      .Field("effectanimationRoot", &UiPopupCommanderLevelUp::effectanimationRoot)
      .Field("buttonSkip", &UiPopupCommanderLevelUp::buttonSkip)
      .Field("textureCommanderIlust", &UiPopupCommanderLevelUp::textureCommanderIlust)
      .Field("labelLevel", &UiPopupCommanderLevelUp::labelLevel)
      .Field("widgetItemList", &UiPopupCommanderLevelUp::widgetItemList)
      .Field("gridItems", &UiPopupCommanderLevelUp::gridItems)
      .Field("uiframeItem", &UiPopupCommanderLevelUp::uiframeItem)
      .Field("labelTouch", &UiPopupCommanderLevelUp::labelTouch)
      .Field("labelAttackTitle", &UiPopupCommanderLevelUp::labelAttackTitle)
      .Field("labelAttackValue", &UiPopupCommanderLevelUp::labelAttackValue)
      .Field("labelSkillPointTitle", &UiPopupCommanderLevelUp::labelSkillPointTitle)
      .Field("labelSkillPointValue", &UiPopupCommanderLevelUp::labelSkillPointValue)
      .Field("_ilustOrthCameraOrthographicSize", &UiPopupCommanderLevelUp::_ilustOrthCameraOrthographicSize);
  return true;
}();
}  // namespace

// ---- one reward ----

UiFrameCommanderRewardItem::UiFrameCommanderRewardItem(const UiFrameCommanderRewardItem& other)
    : UiFrame(other), uiframeItem(other.uiframeItem), itemSlot(other.itemSlot), labelItemName(other.labelItemName) {
  (void)kCommanderLvUpTypes;
}

// Defined here because the header only forward-declares the widget types that the Ref members
// point to.
UiFrameCommanderRewardItem::~UiFrameCommanderRewardItem() = default;

void UiFrameCommanderRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem);
  v(itemSlot);
  v(labelItemName);
}

// The slot receives both key and count, while the name comes from the item_base row. The frame
// returns itself so that calls can be chained.
Engine::Ref<UiFrameCommanderRewardItem> UiFrameCommanderRewardItem::Set(int32_t itemKey, int32_t itemCount) {
  if (itemSlot) itemSlot->SetCount(itemKey, itemCount);
  const auto* row = Table::Manager::item_base.GetItem(itemKey);
  Extension::SetText(labelItemName, row ? row->NAME() : std::string());
  return Engine::Ref<UiFrameCommanderRewardItem>(this);
}

// ---- the popup ----

UiPopupCommanderLevelUp::UiPopupCommanderLevelUp(const UiPopupCommanderLevelUp& other)
    : PopupContent(other),
      effectanimationRoot(other.effectanimationRoot),
      buttonSkip(other.buttonSkip),
      textureCommanderIlust(other.textureCommanderIlust),
      labelLevel(other.labelLevel),
      widgetItemList(other.widgetItemList),
      gridItems(other.gridItems),
      uiframeItem(other.uiframeItem),
      labelTouch(other.labelTouch),
      labelAttackTitle(other.labelAttackTitle),
      labelAttackValue(other.labelAttackValue),
      labelSkillPointTitle(other.labelSkillPointTitle),
      labelSkillPointValue(other.labelSkillPointValue),
      _ilustOrthCameraOrthographicSize(other._ilustOrthCameraOrthographicSize) {
  (void)kCommanderLvUpTypes;
}

UiPopupCommanderLevelUp::~UiPopupCommanderLevelUp() = default;

Engine::Ref<UIModelItemILust> UiPopupCommanderLevelUp::CommanderIlustModel() const { return _commanderIlustModel; }

// A new Ref member has to be added here as well as to the copy constructor. The two frame lists
// are visited item by item, so pooled frames are reported as well as visible ones.
void UiPopupCommanderLevelUp::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(effectanimationRoot);
  v(buttonSkip);
  v(textureCommanderIlust);
  v(widgetItemList);
  v(gridItems);
  v(uiframeItem);
  for (auto* label : {&labelLevel, &labelTouch, &labelAttackTitle, &labelAttackValue, &labelSkillPointTitle,
                      &labelSkillPointValue}) {
    v(*label);
  }
  for (auto& item : _visibleItem) v(item);
  for (auto& item : _poolItem) v(item);
  v(_commanderIlustModel);
}

void UiPopupCommanderLevelUp::InitializePage() {
  PopupContent::InitializePage();
  // This is the frame PopItem passes on as its model for reward frames, so it must not show up as
  // a reward itself.
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
  Extension::SetText(labelAttackTitle, Zov::Extension::ToLocalize(kTextAttack));
  Extension::SetText(labelSkillPointTitle, Zov::Extension::ToLocalize(kTextSkillPoint));
  Extension::SetText(labelTouch, Zov::Extension::ToLocalize(kTextTouch));
  // The listeners share this Ref and test it before use, so an event that arrives when it no
  // longer refers to a popup does nothing.
  Engine::Ref<UiPopupCommanderLevelUp> self(this);
  OnOpenEvent.AddListener([self] {
    if (self) self->_effectState = State::Play;
  });
  // Closing stops the animation and the pending wait before the illustration is released, so no
  // further page starts on a closed popup.
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    self->ResetUI();
    self->ReleaseCommanderIlust();
  });
  Extension::SetClickEvent(buttonSkip, [self] {
    if (self) self->Skip();
  });
}

// Replaces any levels left from an earlier call. The illustration is fetched once here and stays
// the same for all pages.
Engine::Ref<UiPopupCommanderLevelUp> UiPopupCommanderLevelUp::SetData(const std::vector<int32_t>& rewardLevels) {
  _rewardLevels.assign(rewardLevels.begin(), rewardLevels.end());
  RefreshCommanderIlust(Data::Manager::Commander::Character());
  PlayEffectLevelUp(false);
  return Engine::Ref<UiPopupCommanderLevelUp>(this);
}

// Applies the current field value to the model again, for use after the size has changed. Without
// a model it does nothing.
Engine::Ref<UiPopupCommanderLevelUp> UiPopupCommanderLevelUp::ResizeCommanderIlust() {
  if (_commanderIlustModel) _commanderIlustModel->SetCameraOrthographicSize(_ilustOrthCameraOrthographicSize);
  return Engine::Ref<UiPopupCommanderLevelUp>(this);
}

// The wait has to be stopped along with the animation: its callback would otherwise start the next
// page on top of the one being set up.
void UiPopupCommanderLevelUp::ResetUI() {
  if (effectanimationRoot) effectanimationRoot->Kill();
  StopMoveNextEffect();
  AllPush();
}

// With levels {4, 7} the first call shows level 5 and leaves {7} with EnableSkip. The second shows
// level 8 with CompleteAnimation, and the third finds the queue empty and finishes.
void UiPopupCommanderLevelUp::PlayEffectLevelUp(bool isSkipOpenAnimation) {
  ResetUI();
  if (_rewardLevels.empty()) {
    _steps.Finish(*this);
    return;
  }
  const int32_t level = _rewardLevels.front();
  _rewardLevels.pop_front();
  // Decided after the pop, so an empty queue means that the page now being filled is the last one.
  _effectState = _rewardLevels.empty() ? State::CompleteAnimation : State::EnableSkip;

  // The stored level is the one the rise started from, so the page needs that row and the next:
  // level 4 compares rows 4 and 5.
  const auto* from = Table::Manager::commander_exp.GetItem(level);
  const auto* to = Table::Manager::commander_exp.GetItem(level + 1);
  // A missing row ends the whole popup, including levels still in the queue.
  if (!from || !to) {
    Debug::LogError("UiPopupCommanderLevelUp: no commander_exp row for level " + std::to_string(level) + " or " +
                    std::to_string(level + 1));
    _steps.Finish(*this);
    return;
  }
  Extension::SetText(labelLevel, std::to_string(level + 1));
  // Widened so that a table's extreme values cannot overflow the difference.
  const int64_t gain = static_cast<int64_t>(to->INF) - from->INF;
  // Influence is shown as a difference: 100 to 130 gives "+30". Zero shows as "0", and a negative
  // gain brings its own minus sign from to_string.
  Extension::SetText(labelAttackValue, (gain >= 1 ? "+" : "") + std::to_string(gain));
  // Unlike influence, this is the reached row's own SP value, not a difference between the two
  // rows.
  Extension::SetText(labelSkillPointValue, "+" + std::to_string(to->SP));
  for (const Data::Target::Item& reward : Table::Manager::item_group_reward.GetRewardItems(to->REWARD)) {
    if (auto frame = PopItem()) frame->Set(reward.Id, reward.Count);
  }
  // Runs after the loop so that the grid lays out the complete set of frames.
  if (gridItems) gridItems->Reposition();

  auto data = std::make_shared<CommanderLvUpAnimation::PlayData>();
  // After a tap the animation starts at 0.99 of its length, so the page appears almost fully
  // opened; otherwise it starts at 0.
  data->_startNormalizedTime = isSkipOpenAnimation ? kSkippedOpeningTime : 0.0f;
  Engine::Ref<UiPopupCommanderLevelUp> self(this);
  // The callback passes false, so a page reached by waiting plays its opening in full.
  _steps.PlayPart(effectanimationRoot, data, [self] {
    if (self) self->PlayEffectLevelUp(false);
  });
}

void UiPopupCommanderLevelUp::StopMoveNextEffect() { _steps.StopWait(); }

// Keeps only the last queued level. With level 4 on screen and {7, 9} queued, 7 is dropped and the
// page for 9 follows, showing level 10. With nothing queued, PlayEffectLevelUp would finish the
// popup.
void UiPopupCommanderLevelUp::Skip() {
  _steps.Skip(*this, [this] {
    while (_rewardLevels.size() > 1) _rewardLevels.pop_front();
    PlayEffectLevelUp(true);
  });
}

// While _steps refuses, the call returns true and PopupContent::Back is not reached.
bool UiPopupCommanderLevelUp::Back() {
  if (_steps.RefusesBack()) return true;
  return PopupContent::Back();
}

// Works on the same pool and visible list as AllPush, so frames handed back after one page can
// serve the next.
Engine::Ref<UiFrameCommanderRewardItem> UiPopupCommanderLevelUp::PopItem() {
  return PopEffectPopupFrame(_poolItem, _visibleItem, uiframeItem, gridItems);
}

void UiPopupCommanderLevelUp::AllPush() { PushEffectPopupFrames(_poolItem, _visibleItem, widgetItemList); }

// The old model is released before the new one is requested, which keeps one GetCommanderTexture
// use matched by one ReleaseTexture.
void UiPopupCommanderLevelUp::RefreshCommanderIlust(const std::string& commanderIcon) {
  ReleaseCommanderIlust();
  auto stage = UiModel::GetCommanderTexture(commanderIcon);
  auto model = stage.As<UIModelItemILust>();
  if (!model) {
    // A stage of another kind is not shown; its use is handed back at once.
    if (stage) UiModel::ReleaseTexture(stage);
    return;
  }
  // Stored only once the kind is known to be right, so ReleaseCommanderIlust later hands back
  // exactly the model that is on show.
  _commanderIlustModel = model;
  if (textureCommanderIlust) textureCommanderIlust->mainTexture(model->TargetTexture());
  model->SetCameraOrthographicSize(_ilustOrthCameraOrthographicSize);
}

// Clearing the Ref makes a second call harmless, which matters because both closing and
// RefreshCommanderIlust come through here.
void UiPopupCommanderLevelUp::ReleaseCommanderIlust() {
  if (!_commanderIlustModel) return;
  UiModel::ReleaseTexture(_commanderIlustModel);
  _commanderIlustModel = {};
}

}  // namespace Zov::Scene::Ui::Content::Fx::CommanderLevelUp
