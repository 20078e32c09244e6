/*
 * Plays the level-up cards. SetLevels queues the levels and starts one coroutine, which fills the
 * labels, shows the rewards, waits, and moves on to the next level until the queue is empty; then
 * it closes the popup. The queue and the routine handle are shared by the coroutine, the
 * background tap and the close, so the running routine is stopped before another takes its place.
 * Reward cells are clones of a hidden template that move between a visible list and a pool, so one
 * card's cells serve the next.
 */
#include "screens/commander/profile/ui_popup_level_up_effect.h"

#include <cstdint>
#include <string>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using RewardItem = UiFrameRewardItem;
using LevelUp = UiPopupLevelUpEffect;

// Runs during static initialization and ties field names to members for both classes. The two cell
// lists of the popup are left out because ShowRewards fills them at run time.
const bool kLevelUpEffectTypes = [] {
  Engine::TemplateTypes::Register<RewardItem>(RewardItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteItemIcon", &RewardItem::spriteItemIcon)
      .Field("labelItemCount", &RewardItem::labelItemCount)
      .Field("labelItemName", &RewardItem::labelItemName);
  Engine::TemplateTypes::Register<LevelUp>(LevelUp::FullName)
      .Inherits<PopupContent>()
      .Field("buttonBg", &LevelUp::buttonBg)
      .Field("labelLevel", &LevelUp::labelLevel)
      .Field("labelAttackPowerTitle", &LevelUp::labelAttackPowerTitle)
      .Field("labelAttackPowerValue", &LevelUp::labelAttackPowerValue)
      .Field("labelSkillPointTitle", &LevelUp::labelSkillPointTitle)
      .Field("labelSkillPointValue", &LevelUp::labelSkillPointValue)
      .Field("labelRewards", &LevelUp::labelRewards)
      .Field("gridRewards", &LevelUp::gridRewards)
      .Field("uiframeRewardItem", &LevelUp::uiframeRewardItem);
  return true;
}();

}  // namespace

// ---- a reward cell ----

RewardItem::UiFrameRewardItem() { (void)kLevelUpEffectTypes; }
RewardItem::UiFrameRewardItem(const UiFrameRewardItem& other)
    : UiFrame(other), IUiFrameHandler(other), spriteItemIcon(other.spriteItemIcon),
      labelItemCount(other.labelItemCount), labelItemName(other.labelItemName) {}
RewardItem::~UiFrameRewardItem() = default;

void RewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteItemIcon), v(labelItemCount), v(labelItemName);
}

// The name becomes blank when item_base has no row for the id, so a pooled cell does not keep the
// name of the item it showed before.
void RewardItem::SetItem(int32_t item_id, int32_t item_count) {
  Extension::SetIconItem(spriteItemIcon, item_id);
  Extension::SetCount(labelItemCount, item_count, 0);
  const auto* row = Table::Manager::item_base.GetItem(item_id);
  Extension::SetText(labelItemName, row ? Zov::Extension::ToLocalize(row->NAME_) : std::string());
}

// ---- the popup ----

LevelUp::UiPopupLevelUpEffect() = default;
// Copies the template fields alone. The cell lists, the routine handle and the level queue start
// empty, so a copy does not park cells or stop a routine that belong to its source.
LevelUp::UiPopupLevelUpEffect(const UiPopupLevelUpEffect& other)
    : PopupContent(other), buttonBg(other.buttonBg), labelLevel(other.labelLevel),
      labelAttackPowerTitle(other.labelAttackPowerTitle), labelAttackPowerValue(other.labelAttackPowerValue),
      labelSkillPointTitle(other.labelSkillPointTitle), labelSkillPointValue(other.labelSkillPointValue),
      labelRewards(other.labelRewards), gridRewards(other.gridRewards), uiframeRewardItem(other.uiframeRewardItem) {}
LevelUp::~UiPopupLevelUpEffect() = default;

void LevelUp::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonBg), v(labelLevel), v(labelAttackPowerTitle), v(labelAttackPowerValue), v(labelSkillPointTitle),
      v(labelSkillPointValue), v(labelRewards), v(gridRewards), v(uiframeRewardItem);
  // Clones made at run time are held in these two lists, parked ones included, so both are visited
  // along with the template fields.
  for (auto& item : visibleItem) v(item);
  for (auto& item : poolItem) v(item);
}

void LevelUp::InitializePage() {
  PopupContent::InitializePage();
  // ShowRewards clones this cell; the template itself stays hidden and is not put in either list.
  if (uiframeRewardItem) uiframeRewardItem->sceneObject()->SetActive(false);
  Extension::SetLocalized(labelAttackPowerTitle, kTextAttackPower);
  Extension::SetLocalized(labelSkillPointTitle, kTextSkillPoint);
  Extension::SetLocalized(labelRewards, kTextRewards);
  Engine::Ref<LevelUp> self(this);
  if (buttonBg) {
    buttonBg->onClick.Set([self] {
      if (self) self->OnClickBg();
    });
  }
}

// The routine is stopped and the queue emptied before the base closes, so no further card follows.
// When Card itself calls Close, the handle is already empty and StopCard stops nothing.
void LevelUp::OnClose() {
  StopCard();
  _levelQueue.clear();
  PopupContent::OnClose();
}

// Adds to what is already waiting and shows the front level at once, replacing a card in progress.
// With {4, 5, 6} on an empty queue the card for 4 starts, 5 and 6 wait, and WaitingLevels gives 2.
// An empty list with nothing waiting starts no card.
LevelUp& LevelUp::SetLevels(const std::vector<int32_t>& levels) {
  for (int32_t level : levels) _levelQueue.push_back(level);
  if (!_levelQueue.empty()) {
    const int32_t first = _levelQueue.front();
    _levelQueue.pop_front();
    StartCard(first);
  }
  return *this;
}

void LevelUp::StartCard(int32_t level) {
  StopCard();
  _routine = StartCoroutine(Card(level));
}

// Resetting the handle makes a second call do nothing.
void LevelUp::StopCard() {
  if (_routine.IsValid()) StopCoroutine(_routine);
  _routine = {};
}

// Jumps to the final card: with 5 and 6 waiting, both leave the queue and the card for 6 starts.
// On the last card the queue is empty, so a tap changes nothing and the card runs its full time.
void LevelUp::OnClickBg() {
  if (_levelQueue.empty()) return;
  StopCard();
  const int32_t last = _levelQueue.back();
  _levelQueue.clear();
  StartCard(last);
}

void LevelUp::ShowRewards(int32_t rewardKey) {
  // The previous card's cells go back to the pool before the lookup, so a reward key without a row
  // leaves no old rewards on show.
  for (auto& cell : visibleItem) {
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    poolItem.push_back(cell);
  }
  visibleItem.clear();
  const auto* reward = Table::Manager::item_group_reward.GetItem(rewardKey);
  if (!reward) return;
  const auto parent = gridRewards ? gridRewards->transform() : transform();
  // Rows are matched by CODE rather than by key, so the whole table is walked.
  for (const auto& [key, row] : Table::Manager::item_group.dicData) {
    if (!row || row->CODE != reward->GROUP1) continue;
    Engine::Ref<RewardItem> cell;
    // Takes from the end of the pool and drops empty references until a live cell turns up or the
    // pool runs out.
    while (!poolItem.empty() && !cell) {
      cell = poolItem.back();
      poolItem.pop_back();
    }
    if (!cell && uiframeRewardItem) cell = Engine::Instantiate(uiframeRewardItem).As<RewardItem>();
    if (!cell) continue;
    visibleItem.push_back(cell);
    cell->transform()->SetParent(parent, false);
    cell->transform()->localPosition({0, 0, 0});
    cell->transform()->localRotation(Engine::Quaternion::identity());
    cell->transform()->localScale({1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(cell);
    cell->SetItem(row->ITEM, row->NUM);

  }
}

Engine::Routine LevelUp::RepositionNextFrame() {
  // Lays the grid out again one frame after Card has done so. The handle is not kept, so StopCard
  // does not cancel this routine.
  co_await Engine::WaitForNextFrame();
  if (gridRewards) gridRewards->Reposition();
}

// One routine shows the cards in turn, so `_routine` always names the card on
// screen: a card that started the next one itself would leave its handle
// behind once it ended, and neither a tap nor the close could stop the next.
Engine::Routine LevelUp::Card(int32_t level) {
  while (true) {
    // Skipping ahead is offered only while later cards wait.
    if (buttonBg) buttonBg->isEnabled(!_levelQueue.empty());
    // The level reached, counted past the top of the level's range: the last
    // level has no next row rather than wrapping round to the first.
    const int64_t reached = int64_t{level} + 1;
    const auto* current = Table::Manager::commander_exp.GetItem(level);
    const auto* next =
        reached <= INT32_MAX ? Table::Manager::commander_exp.GetItem(static_cast<int32_t>(reached)) : nullptr;
    // Both rows are needed. If level 4 has INF 100 and level 5 has INF 130 and SP 2, the card for
    // 4 shows level 5, +30 and +2.
    if (current && next) {
      Extension::SetText(labelLevel, std::to_string(reached));
      Extension::SetText(labelAttackPowerValue, Zov::Text::Format("+{0}", int64_t{next->INF} - current->INF));
      Extension::SetText(labelSkillPointValue, Zov::Text::Format("+{0}", next->SP));
      // The rewards belong to the step's first level; the points to the level reached.
      ShowRewards(current->REWARD);
      if (gridRewards) gridRewards->Reposition();
      StartCoroutine(RepositionNextFrame());
      co_await Engine::WaitForSeconds(Table::Manager::game_config.GetFloat("COMMANDER_LV_UP_EFFECT_TIME"));
    } else {
      // A level without data gets no card and no wait: the loop goes straight on to the next level
      // or to the close.
      Debug::LogError(Zov::Text::Format("UiPopupLevelUpEffect: no commander_exp data for level {0} or level {1}",
                                        level, reached));
    }
    if (_levelQueue.empty()) break;
    level = _levelQueue.front();
    _levelQueue.pop_front();
  }
  // Over: the close must not stop the routine that is closing it.
  _routine = {};
  Close();
}

}  // namespace Zov::Scene::Ui::Content::Commander
