// A sector achievement mission row and its reward cells.
#include "screens/rewards/ui_frame_sector_achievement_mission_item.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/state/progress/sector_achievement.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/mission.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Module::SectorAchievement {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using MissionRow = UiFrameSectorAchievementMissionItem;
using RewardCell = UiFrameSectorAchievementRewardItem;
using Flag = Zov::Data::Target::Mission::FlagType;
// Localisation keys: the first replaces the description of a hidden mission, the next two fill the
// label of a finished row, and the last is the claim button's text.
constexpr int32_t kTextHidden = 105872, kTextComplete = 101551, kTextMissed = 100549, kTextClaim = 101552;

// The bool exists so that the lambda runs during static initialisation, registering both types
// without an explicit call.
const bool kSectorMissionRowTypes = [] {
  TemplateTypes::Register<RewardCell>(RewardCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("item", &RewardCell::item)
      .Field("labelItemName", &RewardCell::labelItemName);
  // Only references wired up in the template are listed. The cell lists, the timer state and
  // _widget are left out because the row fills them at run time.
  TemplateTypes::Register<MissionRow>(MissionRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelDescription", &MissionRow::labelDescription)
      .Field("labelMissionName", &MissionRow::labelMissionName)
      .Field("labelMissionCondition", &MissionRow::labelMissionCondition)
      .Field("spriteIconPlanet", &SectorAchievementIcons::spriteIconPlanet)
      .Field("spriteIconNpc", &SectorAchievementIcons::spriteIconNpc)
      .Field("spriteIconPlanetResource", &SectorAchievementIcons::spriteIconPlanetResource)
      .Field("spriteIconEquipSet", &SectorAchievementIcons::spriteIconEquipSet)
      .Field("spriteIconNucleus", &SectorAchievementIcons::spriteIconNucleus)
      .Field("spriteIconRoycloud", &SectorAchievementIcons::spriteIconRoycloud)
      .Field("spriteIconCaptain", &SectorAchievementIcons::spriteIconCaptain)
      .Field("spriteIconGuildBuilding", &SectorAchievementIcons::spriteIconGuildBuilding)
      .Field("progressbarMission", &MissionRow::progressbarMission)
      .Field("labelMissionCount", &MissionRow::labelMissionCount)
      .Field("gridRewards", &MissionRow::gridRewards)
      .Field("uiframeRewardItem", &MissionRow::uiframeRewardItem)
      .Field("buttonReceiveOff", &MissionRow::buttonReceiveOff)
      .Field("buttonReceiveOn", &MissionRow::buttonReceiveOn)
      .Field("labelReceiveButton", &MissionRow::labelReceiveButton)
      .Field("widgetComplete", &MissionRow::widgetComplete)
      .Field("labelComplete", &MissionRow::labelComplete)
      .Field("widgetLine", &MissionRow::widgetLine)
      .Field("widgetLineComplete", &MissionRow::widgetLineComplete);
  return true;
}();

void RowTexts(const std::vector<Engine::Ref<Widgets::Label>>& labels, const std::string& text) {
  for (const auto& label : labels) X::SetText(label, text);
}

// An empty reference is skipped, so a template may leave out any of the optional parts.
template <class C>
void RowShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Ticks left until the epoch second `endTime`, on the server-synchronised
// clock the mission records are judged by (negative once passed).
int64_t RowTicksLeft(int64_t endTime) {
  const int64_t end = Engine::TimeSpan::SaturatedTicksOfSeconds(endTime);
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  // The two limits mark a saturated end time and are returned as they are. Subtracting the clock
  // from INT64_MIN could overflow, and INT64_MAX would lose its meaning. Otherwise an end of 1000
  // with a clock of 1200 gives -200.
  if (end == INT64_MAX || end == INT64_MIN) return end;
  return end - now;
}

// Looks the record up afresh on each call. The result is null when the mission store or the record
// is absent, and callers fall back to table values or defaults.
std::shared_ptr<Zov::Data::Target::SectorAchievementMission> RowRecord(int32_t key) {
  auto missions = Zov::Data::Manager::Mission::SectorAchievementMissions();
  return missions ? missions->GetMission(key) : nullptr;
}

}  // namespace

// ---- reward cell ----

RewardCell::UiFrameSectorAchievementRewardItem(const UiFrameSectorAchievementRewardItem& other)
    : UiFrame(other), item(other.item), labelItemName(other.labelItemName) {}

RewardCell& RewardCell::SetItem(int32_t itemKey, const std::string& itemCount) {
  if (item) {
    item->Set(itemKey);
    ExtensionUIItem::AttachTooltip(item, itemKey);
  }
  // An item without a table row keeps its count under an empty name: "X 5" becomes a line break
  // followed by "X 5".
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemKey);
  X::SetText(labelItemName, (row ? row->NAME() : std::string()) + "\n" + itemCount);
  return *this;
}

void RewardCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(item);
  v(labelItemName);
}

// ---- mission row ----

MissionRow::UiFrameSectorAchievementMissionItem() = default;

// Copies the template references only. The mission, cell lists, subscriptions and _widget start
// from their defaults, so a cloned row never shares reward cells or a running countdown with its
// source.
MissionRow::UiFrameSectorAchievementMissionItem(const UiFrameSectorAchievementMissionItem& other)
    : UiFrame(other), SectorAchievementIcons(other), labelDescription(other.labelDescription),
      labelMissionCondition(other.labelMissionCondition), labelMissionCount(other.labelMissionCount),
      labelComplete(other.labelComplete), labelMissionName(other.labelMissionName),
      labelReceiveButton(other.labelReceiveButton), progressbarMission(other.progressbarMission),
      gridRewards(other.gridRewards), uiframeRewardItem(other.uiframeRewardItem),
      buttonReceiveOff(other.buttonReceiveOff), buttonReceiveOn(other.buttonReceiveOn),
      widgetComplete(other.widgetComplete), widgetLine(other.widgetLine), widgetLineComplete(other.widgetLineComplete) {}

// Defined here because the header only forward-declares CompositeDisposable, and unique_ptr needs
// the complete type to delete it.
MissionRow::~UiFrameSectorAchievementMissionItem() = default;

void MissionRow::Awake() {
  UiFrame::Awake();
  // The template cell serves only as a source for clones, so it is hidden before any reward is
  // laid out.
  RowShow(uiframeRewardItem, false);
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
  Engine::Ref<MissionRow> self(this);
  X::SetClickEvent(buttonReceiveOn, [self] {
    if (self) self->OnClickReceive();
  });
}

void MissionRow::OnDisable() {
  // Clear releases the subscriptions and the timer but leaves the composite usable. Dispose would
  // make it reject later additions. After this, a countdown starts again only through RefreshState
  // or SetMissionId.
  if (_disposables) _disposables->Clear();
  _counting = false;
  UiFrame::OnDisable();
}

int32_t MissionRow::MissionId() const { return _missionTableItem ? _missionTableItem->KEY : 0; }

// The flag is the one stored by SetMissionId, but the deadline is compared with the clock on every
// call, so the answer can turn false without new data. An end time of 0 means no deadline; 0 ticks
// left still counts as ready, -1 does not.
bool MissionRow::isReadyToReward() const {
  if (_missionFlag != Flag::ReadyToReward) return false;
  return _rewardEndTime == 0 || RowTicksLeft(_rewardEndTime) >= 0;
}

bool MissionRow::IsCountingDown() const { return _counting; }

void MissionRow::ReturnRewardItems() {
  for (auto& cell : _visibleRewardItems) {
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    // Parked cells move out of the reward grid to the row's own transform, so the grid holds only
    // cells in use.
    if (_widget) cell->transform()->SetParent(_widget->transform(), false);
    _poolRewardItems.push_back(cell);
  }
  _visibleRewardItems.clear();
}

MissionRow& MissionRow::SetMissionId(const Zov::Table::mission_sector_achievementTableItem* row) {
  // Must come before the rewards are built, so that the previous mission's cells can be reused.
  // Going from three rewards to two takes two cells from the pool and leaves one parked.
  ReturnRewardItems();
  _missionTableItem = row;
  auto record = row ? RowRecord(row->KEY) : nullptr;
  // Without a record the mission counts as in progress with no deadline, so it can't be claimed.
  _missionFlag = record ? record->Flag() : Flag::Processing;
  _rewardEndTime = record ? record->RewardEndTime : 0;
  RowTexts(labelMissionName, row ? row->NAME() : std::string());
  X::SetText(labelMissionCondition, row ? row->CONDITION() : std::string());
  SetSectorAchievementIcon(*this, row, true);

  std::vector<Zov::Data::Target::Item> items;
  // Rewards resolve in two steps: the reward group's row lists group codes, and each code is then
  // looked up with the same list as output. Group 0 or a missing row gives no cells.
  if (row && row->REWARD_GROUP != 0) {
    if (const auto* reward = Zov::Table::Manager::item_group_reward.GetItem(row->REWARD_GROUP)) {
      for (int32_t group : reward->Groups()) Zov::Table::Manager::item_group.GetRewardItemsByCode(group, items);
    }
  }
  for (const auto& reward : items) {
    Engine::Ref<RewardCell> cell;
    if (!_poolRewardItems.empty()) {
      cell = _poolRewardItems.back();
      _poolRewardItems.pop_back();
    } else if (uiframeRewardItem) {
      cell = Engine::Instantiate(uiframeRewardItem->sceneObject())->GetComponent<RewardCell>();
    }
    // With an empty pool and no template there is nothing to show this reward in, so it is
    // skipped.
    if (!cell) continue;
    if (gridRewards) {
      cell->transform()->SetParent(gridRewards->transform(), false);
      // A cell arrives from another parent, so its position and scale are reset before the grid
      // arranges it.
      cell->transform()->localPosition(Engine::Vector3{0, 0, 0});
      cell->transform()->localScale(Engine::Vector3{1, 1, 1});
    }
    DevKit_::UI_::HandOutOwnClone(cell);
    cell->SetItem(reward.Id, "X " + X::ToNumberWithComma(reward.Count));
    _visibleRewardItems.push_back(cell);
  }
  if (gridRewards) gridRewards->Reposition();
  // Comes last because it reads the mission, flag and end time stored above. For a null row it
  // only stops the old countdown.
  RefreshState();
  return *this;
}

// Redraws from the stored flag and end time and reads only the counts from the record again. A
// changed flag therefore needs SetMissionId, not just this call.
void MissionRow::RefreshState() {
  // The old timer goes first, so repeated calls never leave two countdowns writing to the same
  // button.
  if (_disposables) _disposables->Clear();
  _counting = false;
  const auto* row = _missionTableItem.Get();
  if (!row) return;
  auto record = RowRecord(row->KEY);
  // The goal is at least 1, so the bar never has an empty range, even when the table value is 0.
  const int32_t goal = std::max(1, record ? record->GoalCount : row->VALUE);
  int32_t shown = goal;
  // Progress is capped at the goal, so 12 of 10 shows as 10. Once the mission has left Processing
  // the bar is full, whatever the record counts.
  if (_missionFlag == Flag::Processing) shown = std::min(goal, record ? record->CurrentValue() : 0);
  // Since the goal is at least 1, this can hold only while processing. With INFO set, a value of 0
  // hides the description and the bar, and a value of 1 reveals them.
  const bool hidden = shown < 1 && row->INFO != 0;
  X::SetText(labelDescription, hidden ? ToLocalize(kTextHidden) : X::Description(*row));
  const bool ready = isReadyToReward();
  const bool processing = _missionFlag == Flag::Processing;
  RowShow(progressbarMission, !hidden && (processing || ready));
  if (progressbarMission) {
    progressbarMission->SetMinMax(0, goal);
    progressbarMission->SetValue(shown);
  }
  // Integer division drops the last three digits, so 12034 gives 12. Both numbers go through the
  // same conversion and stay comparable.
  const int32_t code = row->CODE / 1000;
  X::SetText(labelMissionCount, X::ToNumberWithComma(X::MissionDisplayValue(*row, code, shown)) + " / " +
                                    X::ToNumberWithComma(X::MissionDisplayValue(*row, code, goal)));
  // Exactly one of the off button, the on button and the complete widget is shown. A ReadyToReward
  // mission whose deadline has passed is neither processing nor ready, so it gets the complete
  // widget with the missed text.
  RowShow(buttonReceiveOff, processing);
  RowShow(widgetLine, processing);
  RowShow(widgetLineComplete, !processing);
  RowShow(buttonReceiveOn, ready);
  RowShow(widgetComplete, !processing && !ready);
  X::SetLocalized(labelComplete, _missionFlag == Flag::Complete ? kTextComplete : kTextMissed);

  const std::string claim = ToLocalize(kTextClaim);
  // The plain text is set first, so the button reads correctly without a deadline, without a timer
  // and before the first tick.
  RowTexts(labelReceiveButton, claim);
  if (!ready || _rewardEndTime == 0) return;
  const int64_t left = RowTicksLeft(_rewardEndTime);
  auto timer = Vantel::Utility::Timer::Create(left, int64_t{0}, false);
  if (!timer) return;
  if (!_disposables) _disposables = std::make_unique<Rx::CompositeDisposable>();
  Engine::Ref<MissionRow> self(this);
  // The claim text is captured by value, so it is localised once rather than every second.
  _disposables->Add(timer->ObservableOnEverySecond().Subscribe([self, claim](const Vantel::Utility::ITimerPtr& t) {
    if (self) {
      RowTexts(self->labelReceiveButton, claim + "\n" + X::ToDHMS(Engine::TimeSpan::FromTicks(t->RemainTicks())));
    }
  }));
  // When time runs out the whole row is worked out again, so an expired claim turns into the
  // missed label.
  _disposables->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->RefreshState();
  }));
  // Ties the timer to the composite, so Clear stops it along with both subscriptions.
  _disposables->Add(Rx::Disposable::Create([timer] { timer->Dispose(); }));
  // Set before Start: if the timer ended inside that call, RefreshState would reset the flag, and
  // setting it afterwards would wrongly leave it true.
  _counting = true;
  timer->Start();
}

void MissionRow::OnClickReceive() {
  // Checked again because the deadline may have passed since the button was drawn. The row itself
  // does not change here; it keeps its flag until SetMissionId runs again.
  if (!isReadyToReward() || !_missionTableItem) return;
  Zov::Net::Web::Manager::Send(
      std::make_shared<Zov::Net::Web::Protocol::GetSectorAchievementMissionReward>(std::to_string(_missionTableItem->KEY)),
      LockType::Delayed);
}

void MissionRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // Looping over pointers hands the visitor the members themselves, not copies. These icons come
  // from the second base class, which UiFrame's visit does not cover.
  for (auto* sprite : {&spriteIconPlanet, &spriteIconNpc, &spriteIconPlanetResource, &spriteIconEquipSet,
                       &spriteIconNucleus, &spriteIconRoycloud, &spriteIconCaptain, &spriteIconGuildBuilding}) {
    v(*sprite);
  }
  for (auto* label : {&labelDescription, &labelMissionCondition, &labelMissionCount, &labelComplete}) v(*label);
  for (auto& label : labelMissionName) v(label);
  for (auto& label : labelReceiveButton) v(label);
  v(progressbarMission);
  v(gridRewards);
  v(uiframeRewardItem);
  v(buttonReceiveOff);
  v(buttonReceiveOn);
  v(widgetComplete);
  v(widgetLine);
  v(widgetLineComplete);
  for (auto& cell : _visibleRewardItems) v(cell);
  // Parked cells are visited as well, since the row still holds them for reuse.
  for (auto& cell : _poolRewardItems) v(cell);
  v(_widget);
}

}  // namespace Zov::Scene::Ui::Content::Module::SectorAchievement
