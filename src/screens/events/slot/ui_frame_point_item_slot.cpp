/*
 * Builds a strip of point rewards and the mission lines that go with it, from event data and the
 * event tables. Set turns each reward row into a state, FillRewards lays out the boxes, and
 * Refresh then lists the missions of the event's mission group. Box clicks come back through the
 * virtual OnClickRewardItem, which lets the sector variant claim a reward where the base strip
 * only previews locked ones. Both kinds of line come from reusable row sets that are reset before
 * each fill.
 */
#include "screens/events/popup/reward_group_preview.h"

#include "platform/widgets/template_state.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"

#include <algorithm>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/event_structures.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/events/slot/ui_event_page_pair_text.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "core/ui/ui_seam.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/reports/mail_war_detail_keys.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

namespace {

const bool kPointItemSlotTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiFramePointItemSlot>(UiFramePointItemSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFramePointItemSlot::labelTitle)
      .Field("scrollViewReward", &UiFramePointItemSlot::scrollViewReward)
      .Field("scrollViewMission", &UiFramePointItemSlot::scrollViewMission)
      .Field("tableReward", &UiFramePointItemSlot::tableReward)
      .Field("tableMission", &UiFramePointItemSlot::tableMission)
      .Field("rewardTemplate", &UiFramePointItemSlot::rewardTemplate)
      .Field("missionTemplate", &UiFramePointItemSlot::missionTemplate)
      .Field("buttonHelp", &UiFramePointItemSlot::buttonHelp);
  TemplateTypes::Register<UiFrameSectortPointItem>(UiFrameSectortPointItem::FullName)
      .Inherits<UiFramePointItemSlot>()
      .Field("labelSectorTitle", &UiFrameSectortPointItem::labelSectorTitle)
      .Field("labelSectorPoint", &UiFrameSectortPointItem::labelSectorPoint)
      .Field("autoHeight", &UiFrameSectortPointItem::autoHeight);
  return true;
}();

using PointSlotState = UiFramePointItemSlot::eState;
constexpr int32_t kPointSlotJourneyWarCode = 108;

// Looks for a reward row's KEY among the keys already taken; an empty list means nothing has been
// taken.
bool PointSlotTaken(const std::vector<int32_t>& taken, int32_t key) {
  return std::find(taken.begin(), taken.end(), key) != taken.end();
}

}  // namespace

// ---- point strip ----

UiFramePointItemSlot::UiFramePointItemSlot(const UiFramePointItemSlot& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      scrollViewReward(other.scrollViewReward),
      scrollViewMission(other.scrollViewMission),
      tableReward(other.tableReward),
      tableMission(other.tableMission),
      rewardTemplate(other.rewardTemplate),
      missionTemplate(other.missionTemplate),
      buttonHelp(other.buttonHelp) {}

UiFramePointItemSlot::~UiFramePointItemSlot() = default;

void UiFramePointItemSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(scrollViewReward), v(scrollViewMission), v(tableReward), v(tableMission);
  v(rewardTemplate), v(missionTemplate), v(buttonHelp);
  // The row sets hold references of their own, so they must be visited along with the template
  // fields.
  _rewards.Visit(v);
  _missions.Visit(v);
}

void UiFramePointItemSlot::Awake() {
  UiFrame::Awake();
  (void)kPointItemSlotTypes;
  // The templates serve only as the source for the rows, so they are hidden to keep them from
  // appearing as an extra box or line.
  if (rewardTemplate) rewardTemplate->sceneObject()->SetActive(false);
  if (missionTemplate) missionTemplate->sceneObject()->SetActive(false);
  Engine::Ref<UiFramePointItemSlot> self(this);
  if (buttonHelp) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonHelp, [self] {
      // The event code is read at click time because Awake runs without one; it is Set that fills
      // it in. Any code other than 108 makes the button do nothing.
      if (self && self->_event_code == kPointSlotJourneyWarCode) {
        Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(kTextJourneyWarHelp));
      }
    });
  }
}

// Expects `rows` and `states` to run in parallel, since states[i] is read without a size check.
// Both Set overloads ensure this by pushing to the two lists together and skipping null rows
// before either push.
void UiFramePointItemSlot::FillRewards(const std::vector<const EventRewardItem::Row*>& rows,
                                       const std::vector<eState>& states) {
  if (!_initalize) {
    _initalize = true;
    Zov::Scene::Ui::Extension::SetLocalized(labelTitle, kTextTitle);
    // Kept across hand-outs: the fixed title, set once at the first fill.
    Widgets::TemplateState::Keep(labelTitle, Widgets::TemplateState::KeepText);
  }
  _reward_pointList = rows;
  // Reset starts the row set over, so the Next calls below hand out boxes for this fill alone.
  _rewards.Reset(rewardTemplate);
  Engine::Ref<UiFramePointItemSlot> self(this);
  for (size_t i = 0; i < rows.size(); ++i) {
    auto box = _rewards.Next(rewardTemplate, tableReward ? tableReward->transform() : transform());
    if (!box) continue;
    // The handler holds a reference to the strip and tests it before use, as a click may arrive
    // after the strip is gone. The virtual call picks the base or the sector behaviour.
    box->Set(rows[i], states[i], rows[i]->POINT1, rows[i]->POINT2, [self](const EventRewardItem::Row* row, eState s) {
      if (self && row) self->OnClickRewardItem(row, s);
    });
    // With three rows, indexes 0 and 1 get an arrow and index 2 does not.
    box->SetNextArrow(i + 1 < rows.size());
  }
  if (tableReward) tableReward->Reposition();
  // Only the first fill moves the scroll view to its start; later fills leave the player's scroll
  // position alone.
  if (!_scrollInitialize) {
    _scrollInitialize = true;
    if (scrollViewReward) scrollViewReward->ResetPosition();
  }
}

void UiFramePointItemSlot::Set(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>& info) {
  // Null data leaves the strip exactly as it was last drawn.
  if (!info) return;
  _event_code = info->event_code;
  std::vector<const EventRewardItem::Row*> rows;
  std::vector<eState> states;
  for (const auto* row : Zov::Table::Manager::event_reward_point.GetPointList(_event_code, info->reward_point_code)) {
    if (!row) continue;
    rows.push_back(row);
    // The threshold is tested before the taken list. With POINT1 at 100, 99 points give Disable;
    // 100 points give Complete if KEY is in reward_index and Enable if it is not.
    states.push_back(info->point < row->POINT1                       ? PointSlotState::Disable
                     : PointSlotTaken(info->reward_index, row->KEY) ? PointSlotState::Complete
                                                                    : PointSlotState::Enable);
  }
  FillRewards(rows, states);
  // When the group key is unknown, Refresh is not called and the mission lines stay as they were.
  if (const auto* group = Zov::Table::Manager::event_mission_group.GetItem(info->mission_group_key)) {
    Refresh(_event_code, group->MISSION_CODE);
  }
}

void UiFramePointItemSlot::Set(const std::shared_ptr<Zov::Data::Target::EventStructureForSectorData>& info) {
  if (!info) return;
  _event_code = info->event_code;
  std::vector<const EventRewardItem::Row*> rows;
  std::vector<eState> states;
  for (const auto* row : Zov::Table::Manager::event_reward_point.GetPoint2List(_event_code, info->reward_point_code)) {
    if (!row) continue;
    rows.push_back(row);
    // Both thresholds must be met. With POINT1 at 100 and POINT2 at 5000, a player with 150 points
    // in a sector with 4999 still gets Disable; at 5000 the reward is reached.
    const bool reached = info->sector_point >= row->POINT2 && info->point >= row->POINT1;
    states.push_back(!reached                                        ? PointSlotState::Disable
                     : PointSlotTaken(info->reward_index, row->KEY) ? PointSlotState::Complete
                                                                    : PointSlotState::Enable);
  }
  FillRewards(rows, states);
  if (const auto* group = Zov::Table::Manager::event_mission_group.GetItem(info->mission_group_key)) {
    Refresh(_event_code, group->MISSION_CODE);
  }
}

std::vector<Engine::Ref<UiEventPagePairText>> UiFramePointItemSlot::Missions() const { return _missions.Shown(); }

// Rebuilds the mission lines by scanning the whole event_get_point table for rows that match both
// codes. Without a match the list ends up empty. The mission scroll view returns to its start on
// each call, unlike the reward one.
void UiFramePointItemSlot::Refresh(int32_t event_id, int32_t mission_code) {
  _missions.Reset(missionTemplate);
  _itemLists.clear();
  for (const auto entry : Zov::Table::Manager::event_get_point.dicData) {
    const auto* row = entry.value;
    if (!row || row->EVENT_CODE != event_id || row->MISSION_CODE != mission_code) continue;
    // The row is recorded before its line is requested, so _itemLists counts matching rows even if
    // a line could not be made.
    _itemLists.push_back(row);
    auto line = _missions.Next(missionTemplate, tableMission ? tableMission->transform() : transform());
    if (!line) continue;
    const std::string title = Zov::Scene::Ui::Extension::Description(
        row->VALUE, row->MISSION_CODE, row->TARGET_STRING, row->DESC2_, row->TARGET_INT, row->MISSION_CODE / 1000);
    // Gains get a plus sign: 30 is shown as "+30", while 0 stays "0" and -5 already carries its
    // own sign.
    line->Set(title, row->POINT < 1 ? std::to_string(row->POINT) : "+" + std::to_string(row->POINT));
  }
  if (tableMission) tableMission->Reposition();
  if (scrollViewMission) scrollViewMission->ResetPosition();
}

// The base strip answers clicks on locked rewards only, by previewing the reward group; ready and
// taken boxes do nothing here.
void UiFramePointItemSlot::OnClickRewardItem(const EventRewardItem::Row* row, eState state) {
  if (state != PointSlotState::Disable || !row) return;
  Popup::OpenRewardGroupPreview(Zov::Extension::ToLocalize(101548), row->REWARD_GROUP);
}

// ---- sector strip ----

UiFrameSectortPointItem::UiFrameSectortPointItem(const UiFrameSectortPointItem& other)
    : UiFramePointItemSlot(other),
      labelSectorTitle(other.labelSectorTitle),
      labelSectorPoint(other.labelSectorPoint),
      autoHeight(other.autoHeight) {}

UiFrameSectortPointItem::~UiFrameSectortPointItem() = default;

void UiFrameSectortPointItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFramePointItemSlot::VisitReferences(v);
  v(labelSectorTitle), v(labelSectorPoint), v(autoHeight);
}

// The strip grows with its mission lines when its template sizes it.
void UiFrameSectortPointItem::Refresh(int32_t event_id, int32_t mission_code) {
  // The base call must come first, because it refills _itemLists, whose size sets the height
  // below.
  UiFramePointItemSlot::Refresh(event_id, mission_code);
  if (autoHeight) autoHeight->ReSetPosition(static_cast<int32_t>(_itemLists.size()), 0);
}

void UiFrameSectortPointItem::Set(const std::shared_ptr<Zov::Data::Target::EventStructureForSectorData>& info) {
  // The base fills the strip and, through the virtual Refresh, also resizes it. With null info the
  // base changes nothing, but _info is cleared and the sector total reads 0.
  UiFramePointItemSlot::Set(info);
  _info = info;
  Zov::Scene::Ui::Extension::SetLocalized(labelSectorTitle, kTextSectorTitle);
  Zov::Scene::Ui::Extension::SetComma(labelSectorPoint, info ? info->sector_point : 0);
}

void UiFrameSectortPointItem::OnClickRewardItem(const EventRewardItem::Row* row, eState state) {
  // A taken reward ignores the click, a ready one sends a claim with the row's KEY, and a locked
  // one falls through to the preview.
  if (state == PointSlotState::Complete || !row) return;
  if (state == PointSlotState::Enable) {
    // The answer's records reach the data store; the owning page redraws
    // from that change.
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventSectorReward>(row->KEY),
                                 Zov::Scene::Ui::LockType::Delayed);
    return;
  }
  // A locked reward previews both thresholds: the player's points against
  // POINT1 and the sector's against POINT2.
  const int64_t point = _info ? _info->point : 0;
  const int64_t sectorPoint = _info ? _info->sector_point : 0;
  Popup::OpenSectorRewardGroupPreview(
      {Zov::Extension::ToLocalize(kTextTitle), std::string(), Zov::Extension::ToLocalize(kTextPersonal),
       Zov::Extension::ToLocalize(kTextSectorTitle)},
      {row->REWARD_GROUP, point, row->POINT1, sectorPoint, row->POINT2});
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
