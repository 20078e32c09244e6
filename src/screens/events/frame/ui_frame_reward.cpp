/*
 * Provides a scrolling strip of reward items and a box showing the step reached in an event. The
 * strip refills its cells from a list of item ids on each Refresh, then fixes widget depths,
 * layout and scroll position in that order. The grade box takes journey war or sector data, and
 * both paths lead to the same step and mission code before the remaining time is set. In both
 * classes Awake writes only fixed captions, so the event values come from the later calls.
 */
#include "screens/events/frame/ui_frame_reward.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/event_structures.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/events/slot/ui_event_page_reward_slot_item.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

using Zov::Extension::ToLocalize;

constexpr int32_t kRewardStripTitle = 100846, kGradeText = 100609, kGradeTimeLeft = 100610;

// Registers both frames in one initialiser, which is why both Awake methods name this constant.
const bool kRewardGradeTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiFrameReward>(UiFrameReward::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &UiFrameReward::labelTitle)
      .Field("uiscrollview", &UiFrameReward::uiscrollview)
      .Field("uiframeSample", &UiFrameReward::uiframeSample)
      .Field("table", &UiFrameReward::table);
  TemplateTypes::Register<UiFrameGrade>(UiFrameGrade::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &UiFrameGrade::labelTitle)
      .Field("labelTime", &UiFrameGrade::labelTime)
      .Field("labelMissionName", &UiFrameGrade::labelMissionName)
      .Field("labelGradetext", &UiFrameGrade::labelGradetext)
      .Field("labelGrade", &UiFrameGrade::labelGrade);
  return true;
}();

}  // namespace

// ---- the reward strip ----

UiFrameReward::UiFrameReward(const UiFrameReward& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelTitle(other.labelTitle),
      uiscrollview(other.uiscrollview),
      uiframeSample(other.uiframeSample),
      table(other.table) {}

UiFrameReward::~UiFrameReward() = default;

void UiFrameReward::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(uiscrollview), v(uiframeSample), v(table);
  // The cells are held by the row store rather than by a registered field, so it reports them
  // itself. The copy constructor leaves the store out, and a copied strip starts with a fresh one.
  _items.Visit(v);
}

void UiFrameReward::Awake() {
  UiFrame::Awake();
  (void)kRewardGradeTypes;
  if (labelTitle) labelTitle->text(ToLocalize(kRewardStripTitle));
}

void UiFrameReward::Refresh(const std::vector<int32_t>& itemIds) {
  // Resetting first makes the fill start from the first cell again. Each id takes its own cell,
  // duplicates included: 7, 7, 9 asks for three. An empty list takes none but still runs the
  // layout steps below.
  _items.Reset(uiframeSample);
  for (int32_t id : itemIds) {
    // Cells go under the table when there is one, so that Reposition can arrange them, and
    // otherwise directly under this frame.
    auto cell = _items.Next(uiframeSample, table ? table->transform() : transform());
    if (cell) cell->Set(id);
  }
  // Done after the loop so that the newly made cells are covered too.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  if (table) table->Reposition();
  if (uiscrollview) uiscrollview->ResetPosition();
}

std::vector<Engine::Ref<Slot::Items::UiEventPageRewardSlotItem>> UiFrameReward::Items() const { return _items.Shown(); }

// ---- the grade box ----

UiFrameGrade::UiFrameGrade(const UiFrameGrade& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelTitle(other.labelTitle),
      labelTime(other.labelTime),
      labelMissionName(other.labelMissionName),
      labelGradetext(other.labelGradetext),
      labelGrade(other.labelGrade) {}

UiFrameGrade::~UiFrameGrade() = default;

void UiFrameGrade::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelTime), v(labelMissionName), v(labelGradetext), v(labelGrade);
}

void UiFrameGrade::Awake() {
  UiFrame::Awake();
  (void)kRewardGradeTypes;
  if (labelTitle) labelTitle->text(ToLocalize(kGradeText));
  if (labelGradetext) labelGradetext->text(ToLocalize(kGradeText));
}

// Reads the same four values as the sector overload; only the data type differs.
void UiFrameGrade::Set(const Zov::Data::Target::EventStructureForJourneyWarData& data) {
  Set(data.mission_group_key, data.rotate, data.event_code);
  SetRemainTime(data.end_time, ToLocalize(kGradeTimeLeft));
}

void UiFrameGrade::Set(int32_t eventpageInfo, const Zov::Data::Target::EventStructureForSectorData& data) {
  (void)eventpageInfo;
  Set(data.mission_group_key, data.rotate, data.event_code);
  SetRemainTime(data.end_time, ToLocalize(kGradeTimeLeft));
}

// A step past every row of the event's steps is its own highest.
void UiFrameGrade::Set(int32_t missionGroupKey, int32_t step, int32_t eventCode) {
  // Starting from the step itself keeps the second number from falling below the first. With rows
  // up to step 5, step 3 shows "3 / 5" and step 7 shows "7 / 7"; with no rows at all, step 3 shows
  // "3 / 3".
  int32_t highest = step;
  for (const auto* row : Zov::Table::Manager::event_mission_stage.GetPointList(eventCode)) {
    if (row) highest = std::max(highest, row->STEP);
  }
  if (labelGrade) labelGrade->text(Zov::Text::Format("{0} / {1}", step, highest));
  // If the mission group is not in the table, the name label is left untouched, while the step
  // above has already been updated.
  const auto* group = Zov::Table::Manager::event_mission_group.GetItem(missionGroupKey);
  if (group && labelMissionName) labelMissionName->text(group->DESC());
}

// The format comes in already localised, so a caller can supply its own wording in place of the
// one the two data overloads use.
void UiFrameGrade::SetRemainTime(const Engine::DateTime& endTime, const std::string& format) {
  Zov::Scene::Ui::ExtensionUILabel::SetLeftTime(labelTime, endTime, format, nullptr);
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
