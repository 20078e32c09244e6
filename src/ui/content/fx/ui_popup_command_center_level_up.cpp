/*
 * Shows a queue of level rises page by page, with pooled frames for the rewards and the unlocked
 * modules. SetData fills the queue and calls PlayEffectLevelUp, which either turns to the module
 * page of the current level or takes the next level off the queue, then hands itself to `_steps`
 * as the callback that leads to the following page. No page number is stored: a module page is
 * pending when `_visibleModules` has frames while its list is hidden. `_steps` works on the page's
 * `_effectState` and its wait routine, and Skip shortens the queue before playing on. Closing
 * stops the animation and returns the frames to their pools.
 */
#include "ui/content/fx/ui_popup_command_center_level_up.h"

#include <memory>

#include "core/data/module_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/fx/effect_popup_frames.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Fx::CommandCenterLevelUp {

namespace {
using CommandCenterLvUpAnimation = Zov::Effect::EffectFrame::Frames::EffectAnimation;
// One static initializer registers both frame types and the popup, so all three are known before a
// page is made from a template.
const bool kCommandCenterLvUpTypes = [] {
  Engine::TemplateTypes::Register<UiFrameCommandCenterRewardItem>(UiFrameCommandCenterRewardItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &UiFrameCommandCenterRewardItem::uiframeItem)
      .Field("itemSlot", &UiFrameCommandCenterRewardItem::itemSlot)
      .Field("labelItemName", &UiFrameCommandCenterRewardItem::labelItemName);
  Engine::TemplateTypes::Register<UiFrameCommandCenterUnlockModule>(UiFrameCommandCenterUnlockModule::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeUnlockModule", &UiFrameCommandCenterUnlockModule::uiframeUnlockModule)
      .Field("labelName", &UiFrameCommandCenterUnlockModule::labelName)
      .Field("spriteModuleIcon", &UiFrameCommandCenterUnlockModule::spriteModuleIcon);
  using P = UiPopupCommandCenterLevelUp;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      .Field("effectanimationRoot", &P::effectanimationRoot)
      .Field("buttonSkip", &P::buttonSkip)
      .Field("labelInfo", &P::labelInfo)
      .Field("widgetList", &P::widgetList)
      .Field("widgetItemList", &P::widgetItemList)
      .Field("gridItems", &P::gridItems)
      .Field("uiframeItem", &P::uiframeItem)
      .Field("widgetUnlockModuleList", &P::widgetUnlockModuleList)
      .Field("gridUnlockModules", &P::gridUnlockModules)
      .Field("uiframeUnlockModule", &P::uiframeUnlockModule)
      .Field("labelLevelPre", &P::labelLevelPre)
      .Field("labelLevelNext", &P::labelLevelNext)
      .Field("labelTouchText", &P::labelTouchText)
      .Field("labelTouchTextLoop", &P::labelTouchTextLoop);
  return true;
}();

// A list missing from the template is passed over here and counts as hidden in
// IsShownCommandCenterList, so callers need no null test of their own.
void SetShownCommandCenterList(const Engine::Ref<Widgets::Widget>& list, bool shown) {
  if (list) list->sceneObject()->SetActive(shown);
}

bool IsShownCommandCenterList(const Engine::Ref<Widgets::Widget>& list) {
  return list && list->sceneObject()->activeSelf();
}

}  // namespace

// ---- one reward ----

UiFrameCommandCenterRewardItem::UiFrameCommandCenterRewardItem(const UiFrameCommandCenterRewardItem& other)
    : UiFrame(other), uiframeItem(other.uiframeItem), itemSlot(other.itemSlot), labelItemName(other.labelItemName) {
  (void)kCommandCenterLvUpTypes;
}

UiFrameCommandCenterRewardItem::~UiFrameCommandCenterRewardItem() = default;

// Each reference field must be listed here, in the registration and in the copy constructor.
void UiFrameCommandCenterRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem);
  v(itemSlot);
  v(labelItemName);
}

// Frames are reused from the pool, so every call must overwrite both the slot and the name. An
// unknown item still gets its count set, but its name becomes empty text and the previous reward's
// name does not stay behind.
Engine::Ref<UiFrameCommandCenterRewardItem> UiFrameCommandCenterRewardItem::Set(int32_t itemKey, int32_t itemCount) {
  if (itemSlot) itemSlot->SetCount(itemKey, itemCount);
  const auto* row = Table::Manager::item_base.GetItem(itemKey);
  Extension::SetText(labelItemName, row ? row->NAME() : std::string());
  return Engine::Ref<UiFrameCommandCenterRewardItem>(this);
}

// ---- one unlocked module ----

UiFrameCommandCenterUnlockModule::UiFrameCommandCenterUnlockModule(const UiFrameCommandCenterUnlockModule& other)
    : UiFrame(other),
      uiframeUnlockModule(other.uiframeUnlockModule),
      labelName(other.labelName),
      spriteModuleIcon(other.spriteModuleIcon) {
  (void)kCommandCenterLvUpTypes;
}

UiFrameCommandCenterUnlockModule::~UiFrameCommandCenterUnlockModule() = default;

void UiFrameCommandCenterUnlockModule::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeUnlockModule);
  v(labelName);
  v(spriteModuleIcon);
}

// `resourceType` counts only for a mine; for other module types it is dropped and the icon follows
// from the type alone.
Engine::Ref<UiFrameCommandCenterUnlockModule> UiFrameCommandCenterUnlockModule::Set(const std::string& moduleName,
                                                                                  Data::EModuleType moduleType,
                                                                                  Data::EResourceType resourceType) {
  Extension::SetText(labelName, moduleName);
  if (moduleType == Data::EModuleType::mine) {
    Extension::SetIconModule(spriteModuleIcon, moduleType, resourceType);
  } else {
    Extension::SetIconModule(spriteModuleIcon, moduleType);
  }
  return Engine::Ref<UiFrameCommandCenterUnlockModule>(this);
}

// ---- the popup ----

UiPopupCommandCenterLevelUp::UiPopupCommandCenterLevelUp(const UiPopupCommandCenterLevelUp& other)
    : PopupContent(other),
      effectanimationRoot(other.effectanimationRoot),
      buttonSkip(other.buttonSkip),
      labelInfo(other.labelInfo),
      widgetList(other.widgetList),
      widgetItemList(other.widgetItemList),
      gridItems(other.gridItems),
      uiframeItem(other.uiframeItem),
      widgetUnlockModuleList(other.widgetUnlockModuleList),
      gridUnlockModules(other.gridUnlockModules),
      uiframeUnlockModule(other.uiframeUnlockModule),
      labelLevelPre(other.labelLevelPre),
      labelLevelNext(other.labelLevelNext),
      labelTouchText(other.labelTouchText),
      labelTouchTextLoop(other.labelTouchTextLoop) {
  (void)kCommandCenterLvUpTypes;
}

UiPopupCommandCenterLevelUp::~UiPopupCommandCenterLevelUp() = default;

// Covers the template fields and also the frames made at run time, which no registered field
// holds.
void UiPopupCommandCenterLevelUp::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(effectanimationRoot);
  v(buttonSkip);
  v(widgetList);
  v(widgetItemList);
  v(gridItems);
  v(uiframeItem);
  v(widgetUnlockModuleList);
  v(gridUnlockModules);
  v(uiframeUnlockModule);
  for (auto* label : {&labelInfo, &labelLevelPre, &labelLevelNext, &labelTouchText, &labelTouchTextLoop}) v(*label);
  for (auto& item : _visibleItems) v(item);
  // Spare frames are visited like the shown ones, because a parked frame is still owned by the
  // page and will be handed out again.
  for (auto& item : _poolItems) v(item);
  for (auto& module : _visibleModules) v(module);
  for (auto& module : _poolModules) v(module);
}

void UiPopupCommandCenterLevelUp::InitializePage() {
  PopupContent::InitializePage();
  // The two templates are only cloned from, never shown themselves, so they stay hidden.
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
  if (uiframeUnlockModule) uiframeUnlockModule->sceneObject()->SetActive(false);
  // Both lists start hidden; PlayEffectLevelUp reads the module list's visibility to tell whether
  // the second page is still to come.
  SetShownCommandCenterList(widgetItemList, false);
  SetShownCommandCenterList(widgetUnlockModuleList, false);
  Extension::SetText(labelInfo, Zov::Extension::ToLocalize(kTextInfo));
  Extension::SetText(labelTouchText, Zov::Extension::ToLocalize(kTextTouch));
  Extension::SetText(labelTouchTextLoop, Zov::Extension::ToLocalize(kTextTouch));
  Engine::Ref<UiPopupCommandCenterLevelUp> self(this);
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    self->_effectState = State::Play;
    ReportTriggerUI(kTypeName, true);
  });
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    // The wait is cancelled first, so that no further page can start and take frames while the
    // page is being emptied.
    self->StopEffectLevelUp();
    self->AllPush();
    ReportTriggerUI(kTypeName, false);
    // The end is one moment: anything waiting for it hears it, and it is over.
    Data::ReportTriggerActivated(kEndTrigger, true);
    Data::ReportTriggerActivated(kEndTrigger, false);
  });
  Extension::AddClickEvent(buttonSkip, [self] {
    if (self) self->Skip();
  });
}

// `_totalLevelEffectCount` keeps the original number of levels while the queue drains. For {4, 7}
// it stays 2 even when only one level is left, which is how Skip and the page choice tell a single
// rise from several.
Engine::Ref<UiPopupCommandCenterLevelUp> UiPopupCommandCenterLevelUp::SetData(const std::vector<int32_t>& rewardLevels) {
  _rewardLevels.assign(rewardLevels.begin(), rewardLevels.end());
  _totalLevelEffectCount = static_cast<int32_t>(rewardLevels.size());
  PlayEffectLevelUp(false);
  return Engine::Ref<UiPopupCommandCenterLevelUp>(this);
}

// Both halves are needed: killing the animation alone would leave a wait that could still turn the
// page.
void UiPopupCommandCenterLevelUp::StopEffectLevelUp() {
  if (effectanimationRoot) effectanimationRoot->Kill();
  StopMoveNextEffect();
}

// Plays the next page, whichever it is. It is entered from SetData, from a tap and from its own
// callback, so it first stops what the previous page left running.
void UiPopupCommandCenterLevelUp::PlayEffectLevelUp(bool isSkipOpenAnimation) {
  StopEffectLevelUp();
  const char* stateName = kStateRewards;
  // True only after a reward page whose level also unlocks modules: its frames were made along
  // with the rewards but their list was kept hidden. Once the list is shown the test fails, and
  // the next call moves on to another level.
  if (!IsShownCommandCenterList(widgetUnlockModuleList) && !_visibleModules.empty()) {
    // The second page of the level shown: the modules it unlocks.
    SetShownCommandCenterList(widgetItemList, false);
    SetShownCommandCenterList(widgetUnlockModuleList, true);
    _effectState = _rewardLevels.empty() ? State::CompleteAnimation : State::EnableSkip;
    stateName = kStateModules;
  } else {
    // Nothing is queued and no module page is pending, so the show is over. This is also the path
    // of an empty list given to SetData.
    if (_rewardLevels.empty()) {
      _steps.Finish(*this);
      return;
    }
    // Returns the old frames before new ones are taken, so that this level can reuse them and
    // `_visibleItems` and `_visibleModules` describe this level alone.
    AllPush();
    const int32_t level = _rewardLevels.front();
    _rewardLevels.pop_front();
    Extension::SetText(labelLevelPre, std::to_string(level));
    // The queue holds the level a rise started from, while rewards and unlocks belong to the level
    // reached. A queued 4 shows 4 and 5, reads the row of level 5 and lists modules whose
    // ACTIVE_ALARM_LEVEL is 5.
    Extension::SetText(labelLevelNext, std::to_string(level + 1));

    // Without the command centre's target the key is built as it would build it.
    const auto commandCenter = Data::Manager::Module::GetUnique<Data::Target::CommandCenterData>();
    const std::string moduleKey = commandCenter ? commandCenter->GetModuleKey(level + 1)
                                                : Table::ModuleLevelKey(Data::EModuleType::commandcenter, level + 1);
    const auto* row = Table::Manager::module_commandcenter.GetItem(moduleKey);
    // A missing row or a group of 0 means a level without rewards; `_visibleItems` then stays
    // empty and the page may open on the modules.
    if (row && row->REWARD_GROUP != 0) {
      int32_t shown = 0;
      for (const Data::Target::Item& reward : Table::Manager::item_group_reward.GetRewardItems(row->REWARD_GROUP)) {
        // Tested before the increment: the eighth reward sees 7 and passes, the ninth sees 8 and
        // ends the loop.
        if (shown++ >= MAX_ITEM_COUNT) break;
        if (auto frame = PopItem()) frame->Set(reward.Id, reward.Count);
      }
    }
    // The whole table is scanned for each level, and unlike the rewards the modules have no upper
    // limit.
    for (const auto& entry : Table::Manager::module_base.dicData) {
      const auto* module = entry.value;
      if (!module || module->ACTIVE_ALARM_LEVEL != level + 1) continue;
      Data::EModuleType moduleType{};
      Data::EResourceType resourceType{};
      int32_t moduleLevel = 0;
      // The table's KEY carries no level, so a level of 1 is appended to give the parser a full
      // key. Only the type and the resource are used afterwards; `moduleLevel` is just an output
      // to fill.
      Data::Helper::ParseModuleKey(module->KEY + "_1", moduleType, moduleLevel, resourceType);
      if (auto frame = PopModule()) frame->Set(module->NAME(), moduleType, resourceType);
    }

    const bool hasRewards = !_visibleItems.empty();
    const bool hasModules = !_visibleModules.empty();
    SetShownCommandCenterList(widgetItemList, hasRewards);
    // Rewards come first. With both kinds the modules stay hidden, which marks them as the pending
    // second page; with modules alone they take the first page; with neither, both lists are
    // hidden and only the levels show.
    SetShownCommandCenterList(widgetUnlockModuleList, !hasRewards && hasModules);
    const bool pageTwoFollows = _totalLevelEffectCount == 1 && hasRewards && hasModules;
    // EnableSkip means a tap leads to more, CompleteAnimation that this is the last stop. A single
    // level with rewards and modules gives EnableSkip, since its module page follows; the same
    // level with rewards only gives CompleteAnimation.
    _effectState = !_rewardLevels.empty() || pageTwoFollows ? State::EnableSkip : State::CompleteAnimation;
  }

  // Laid out after the frames are in and the lists are switched, and only for the list on show.
  if (IsShownCommandCenterList(widgetItemList)) {
    if (gridItems) gridItems->Reposition();
  } else if (gridUnlockModules) {
    gridUnlockModules->Reposition();
  }

  auto data = std::make_shared<CommandCenterLvUpAnimation::PlayData>();
  data->_startStateName = stateName;
  // A tap starts the opening at 0.99 of its length, so the page appears almost finished; otherwise
  // it plays from 0.
  data->_startNormalizedTime = isSkipOpenAnimation ? kSkippedOpeningTime : 0.0f;
  Engine::Ref<UiPopupCommandCenterLevelUp> self(this);
  // The callback passes false, so a page reached without a tap plays its opening in full.
  _steps.PlayPart(effectanimationRoot, data, [self] {
    if (self) self->PlayEffectLevelUp(false);
  });
}

void UiPopupCommandCenterLevelUp::StopMoveNextEffect() { _steps.StopWait(); }

void UiPopupCommandCenterLevelUp::Skip() {
  // The lambda is the jump itself; `_steps` decides whether a tap runs it. With {3, 6, 9} and 3 on
  // show the queue is {6, 9}; it is cut to {9}, and the next page shows 9 and 10.
  _steps.Skip(*this, [this] {
    while (_rewardLevels.size() > 1) _rewardLevels.pop_front();
    // With several levels no second page of this one is left pending.
    if (_totalLevelEffectCount != 1) AllPush();
    // Must come last, as it picks the page from the queue and `_visibleModules`. With one level
    // the modules were kept above, so this opens their page.
    PlayEffectLevelUp(true);
  });
}

// When `_steps` refuses, true is returned without calling the base, so the page stays as it is.
bool UiPopupCommandCenterLevelUp::Back() {
  if (_steps.RefusesBack()) return true;
  return PopupContent::Back();
}

// May return none when there is neither a spare frame nor a template, so callers test the result
// before using it.
Engine::Ref<UiFrameCommandCenterRewardItem> UiPopupCommandCenterLevelUp::PopItem() {
  return PopEffectPopupFrame(_poolItems, _visibleItems, uiframeItem, gridItems);
}

Engine::Ref<UiFrameCommandCenterUnlockModule> UiPopupCommandCenterLevelUp::PopModule() {
  return PopEffectPopupFrame(_poolModules, _visibleModules, uiframeUnlockModule, gridUnlockModules);
}

// Emptying `_visibleModules` also cancels a pending module page, so this must not run between the
// two pages of one level.
void UiPopupCommandCenterLevelUp::AllPush() {
  PushEffectPopupFrames(_poolItems, _visibleItems, widgetItemList);
  PushEffectPopupFrames(_poolModules, _visibleModules, widgetUnlockModuleList);
}

}  // namespace Zov::Scene::Ui::Content::Fx::CommandCenterLevelUp
