// The voyage log's mission tab, its week toggles and a mission slot.
#include "screens/fund/voyage/ui_voyage_log_mission.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/mission.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace MissionW = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using MissionLocation = DevKit_::ScrollView_::ElementScrollView::Location;
using MissionLock = Zov::Net::Web::Manager::LockType;
using VoyageMission = Zov::Data::Target::VoyageLogMission;

// The lambda runs once, when this variable is initialised, and ties each class to its FullName,
// its base and its fields by string name; the bool only gives it something to initialise. A new
// widget field needs a line here as well as in the class's copy constructor and VisitReferences,
// since all three lists are written by hand.
const bool kVoyageMissionTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<FrameVoyageLogMissionToggle>(FrameVoyageLogMissionToggle::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelDesc", &FrameVoyageLogMissionToggle::labelDesc)
      .Field("spriteLock", &FrameVoyageLogMissionToggle::spriteLock)
      .Field("table", &FrameVoyageLogMissionToggle::table)
      .Field("spriteReddot", &FrameVoyageLogMissionToggle::spriteReddot);
  TemplateTypes::Register<FrameVoyageLogMissionItem>(FrameVoyageLogMissionItem::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelMission", &FrameVoyageLogMissionItem::labelMission)
      .Field("labelValue", &FrameVoyageLogMissionItem::labelValue)
      .Field("labelPoint", &FrameVoyageLogMissionItem::labelPoint)
      .Field("labelCompletePoint", &FrameVoyageLogMissionItem::labelCompletePoint)
      .Field("labelGoto", &FrameVoyageLogMissionItem::labelGoto)
      .Field("labelReceive", &FrameVoyageLogMissionItem::labelReceive)
      .Field("labelDone", &FrameVoyageLogMissionItem::labelDone)
      .Field("progressbar", &FrameVoyageLogMissionItem::progressbar)
      .Field("buttonGoto", &FrameVoyageLogMissionItem::buttonGoto)
      .Field("buttonReceive", &FrameVoyageLogMissionItem::buttonReceive)
      .Field("buttonDone", &FrameVoyageLogMissionItem::buttonDone);
  TemplateTypes::Register<FrameVoyageLogMission>(FrameVoyageLogMission::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggleWeek", &FrameVoyageLogMission::toggleWeek)
      .Field("toggleGroupWeek", &FrameVoyageLogMission::toggleGroupWeek)
      .Field("scrollview", &FrameVoyageLogMission::scrollview)
      .Field("scrollviewItem", &FrameVoyageLogMission::scrollviewItem);
  return true;
}();

template <class W_>
void MissionShow(const Engine::Ref<W_>& w, bool on) {
  // A reference that is not set is skipped, so callers pass widget fields without checking them
  // first.
  if (w) w->sceneObject()->SetActive(on);
}

// The store's voyage missions, in its order.
std::vector<std::shared_ptr<VoyageMission>> StoreVoyageMissions() {
  std::vector<std::shared_ptr<VoyageMission>> found;
  auto missions = Zov::Data::Manager::Mission::Missions();
  const auto* list = missions ? missions->GetMissionList(Zov::Table::MissionKind::VoyageLog) : nullptr;
  // With no mission store, or no list of this kind in it, the result is empty and callers simply
  // find no missions.
  if (!list) return found;
  for (const auto& mission : *list) {
    // The cast gives null for an entry of another mission class, which is passed over. The vector
    // shares ownership of what it holds, so a mission in it stays valid even after the store lets
    // go of it.
    if (auto voyage = std::dynamic_pointer_cast<VoyageMission>(mission)) found.push_back(voyage);
  }
  return found;
}

// Walks a freshly built list and returns the first mission with this id, or null when the store
// has none, so the result has to be checked before use.
std::shared_ptr<VoyageMission> StoreVoyageMission(int32_t missionId) {
  for (auto& mission : StoreVoyageMissions()) {
    if (mission->MissionId == missionId) return mission;
  }
  return nullptr;
}

// The season list again, then the fund centre's reward marks.
void MissionRelist(int32_t eventId) {
  Zov::Net::Web::Manager::Send(std::make_shared<MissionW::FundCenterVoyageLogList>(eventId), MissionLock::Delayed);
  Zov::Net::Web::Manager::Send(std::make_shared<MissionW::FundCenterReward>(), MissionLock::None);
}

}  // namespace

// ---- week toggle ----

FrameVoyageLogMissionToggle::FrameVoyageLogMissionToggle() { (void)kVoyageMissionTypes; }
FrameVoyageLogMissionToggle::FrameVoyageLogMissionToggle(const FrameVoyageLogMissionToggle& other)
    : UiFrame(other), labelDesc(other.labelDesc), spriteLock(other.spriteLock), table(other.table),
      spriteReddot(other.spriteReddot) {}
FrameVoyageLogMissionToggle::~FrameVoyageLogMissionToggle() = default;

void FrameVoyageLogMissionToggle::Set(const std::string& desc, bool isLock, bool isReddot) {
  // Texts and lock sprites are set before the tables are repositioned, so that the layout is
  // worked out from the new state and not from the previous week's.
  for (auto& label : labelDesc) X::SetText(label, desc);
  for (auto& lock : spriteLock) MissionShow(lock, isLock);
  for (auto& t : table) {
    if (t) t->Reposition();
  }
  MissionShow(spriteReddot, isReddot);
  // A locked week cannot be chosen.
  if (auto button = sceneObject()->GetComponent<Widgets::Button>()) button->isEnabled(!isLock);
}

void FrameVoyageLogMissionToggle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& l : labelDesc) v(l);
  for (auto& s : spriteLock) v(s);
  for (auto& t : table) v(t);
  v(spriteReddot);
}

// ---- mission slot ----

FrameVoyageLogMissionItem::FrameVoyageLogMissionItem() = default;
// _setUp is not copied and starts false, so a copied slot writes its own captions the first time
// Set runs on it.
FrameVoyageLogMissionItem::FrameVoyageLogMissionItem(const FrameVoyageLogMissionItem& other)
    : IScrollViewItem(other), labelMission(other.labelMission), labelValue(other.labelValue),
      labelPoint(other.labelPoint), labelCompletePoint(other.labelCompletePoint), labelGoto(other.labelGoto),
      labelReceive(other.labelReceive), labelDone(other.labelDone), progressbar(other.progressbar),
      buttonGoto(other.buttonGoto), buttonReceive(other.buttonReceive), buttonDone(other.buttonDone) {}
FrameVoyageLogMissionItem::~FrameVoyageLogMissionItem() = default;

// Writes the captions that do not depend on the mission. Set calls it each time a slot is filled,
// and the flag keeps the work to the first call.
void FrameVoyageLogMissionItem::SetUp() {
  if (_setUp) return;
  _setUp = true;
  X::SetText(labelGoto, ToLocalize(101854));
  X::SetText(labelReceive, ToLocalize(101552));
  X::SetText(labelDone, ToLocalize(101875));
}

// Fills the slot from the store's current mission and not from an object handed in, so calling it
// again with the same id picks up new progress. When the mission or its table row is missing it
// returns early, and the slot keeps what it showed before.
void FrameVoyageLogMissionItem::Set(int32_t missionId, std::function<void(int32_t)> OnRecieve) {
  SetUp();
  auto mission = StoreVoyageMission(missionId);
  const auto* row = mission ? mission->TableItem() : nullptr;
  if (!mission || !row) return;
  X::SetText(labelMission, X::Description(*mission));
  // Both halves of the text go through MissionDisplayValue, while the progress bar below takes the
  // raw current value and the raw VALUE. The two scales must not be mixed within either widget.
  X::SetText(labelValue, X::ToNumberWithComma(X::MissionDisplayValue(*mission, mission->CurrentValue())) + "/" +
                             X::ToNumberWithComma(X::MissionDisplayValue(*mission, row->VALUE)));
  // A completed mission keeps the points it was completed with.
  auto list = Zov::Data::Manager::FundCenter::VoyageLogList();
  const auto* season = list ? list->GetFundCenterVoyageLog() : nullptr;
  // An open mission follows the season's present PREMIUM, and counts as 0 without a season. For
  // example, with BASE_POINT 100 and ADD_POINT 50, an open mission under PREMIUM 1 shows both
  // numbers, while one completed with IsPremium 0 goes on showing just 100 after the season's
  // PREMIUM becomes 1.
  const int32_t premium = mission->IsComplete() ? mission->IsPremium : (season ? season->PREMIUM : 0);
  const std::string points =
      premium < 1 ? X::ToNumberWithComma(row->BASE_POINT)
                  : Zov::Text::Format(ToLocalize(103639), X::ToNumberWithComma(row->BASE_POINT),
                                      X::ToNumberWithComma(row->ADD_POINT));
  // Both labels get the same text because just one of them is shown, chosen by the completion
  // state further down.
  X::SetText(labelPoint, points);
  X::SetText(labelCompletePoint, points);
  if (progressbar) progressbar->SetMinMax(0, row->VALUE).SetValue(mission->CurrentValue());
  X::SetClickEvent(buttonReceive, [missionId, OnRecieve] {
    if (OnRecieve) OnRecieve(missionId);
  });
  // The click looks the mission up again by id instead of keeping the pointer from this call, so
  // it acts on the store's entry at that moment and does nothing if the entry is gone.
  X::SetClickEvent(buttonGoto, [missionId] {
    if (auto m = StoreVoyageMission(missionId)) m->RunShortcut();
  });
  // The three buttons exclude each other. Ready wins over complete: a mission that is both shows
  // the receive button, one that is complete but not ready shows the done mark, and one that is
  // neither shows the way to the mission.
  const bool ready = mission->IsReadyToReward();
  const bool complete = mission->IsComplete();
  MissionShow(labelPoint, !complete);
  MissionShow(labelCompletePoint, complete);
  MissionShow(buttonReceive, ready);
  MissionShow(buttonDone, complete && !ready);
  MissionShow(buttonGoto, !ready && !complete);
}

void FrameVoyageLogMissionItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelMission), v(labelValue), v(labelPoint), v(labelCompletePoint), v(labelGoto), v(labelReceive), v(labelDone);
  v(progressbar), v(buttonGoto), v(buttonReceive), v(buttonDone);
}

// ---- mission tab ----

FrameVoyageLogMission::FrameVoyageLogMission() = default;
// Just the widget references are copied. The set-up flag, event id, current week and mission list
// start from their defaults, so a copy connects its own scroll view and callbacks when its SetUp
// first runs.
FrameVoyageLogMission::FrameVoyageLogMission(const FrameVoyageLogMission& other)
    : UiFrame(other), IScrollViewController(other), toggleWeek(other.toggleWeek),
      toggleGroupWeek(other.toggleGroupWeek), scrollview(other.scrollview), scrollviewItem(other.scrollviewItem) {}
FrameVoyageLogMission::~FrameVoyageLogMission() = default;

void FrameVoyageLogMission::Awake() {
  UiFrame::Awake();
  SetUp();
}

// Reached from Awake, SetContent and Refresh, whichever comes first, so none of them depends on
// the engine having woken the frame. The flag is needed because a second pass would bind the list
// event again.
void FrameVoyageLogMission::SetUp() {
  if (_setUp) return;
  _setUp = true;
  if (scrollview) scrollview->Initialize(this);
  // The callbacks hold this reference and test it before each use, so a call that arrives after
  // the frame is gone does nothing.
  Engine::Ref<FrameVoyageLogMission> self(this);
  if (toggleGroupWeek) {
    toggleGroupWeek->SetOnToggleChange([self](int index, bool on) {
      if (self) self->OnWeek(index, on);
    });
  }
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterVoyageLogList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  // These two are patterns: the slot is handed to the scroll view once per mission and the toggle
  // is what Refresh makes further weeks from. They are hidden so that the patterns themselves do
  // not appear on the page.
  MissionShow(scrollviewItem, false);
  MissionShow(toggleWeek, false);
}

// Refresh has to come before the selection, since it creates the week toggles that Select
// addresses by index.
void FrameVoyageLogMission::SetContent(int32_t eventId) {
  SetUp();
  _eventId = eventId;
  Refresh();
  const int32_t week = GetHasRewardMissionWeek();
  if (toggleGroupWeek) {
    // Toggle indexes start at 0 and weeks at 1, so week 3 selects index 2, and OnWeek turns index
    // 2 back into week 3. OnWeek is called directly so that the mission list is filled without
    // relying on Select to report the change.
    toggleGroupWeek->Select(week - 1, false);
    OnWeek(week - 1, true);
  }
  if (scrollview) scrollview->BuildAndRefresh(MissionLocation::Front);
}

int32_t FrameVoyageLogMission::GetHasRewardMissionWeek() const {
  for (const auto& mission : StoreVoyageMissions()) {
    const auto* row = mission->TableItem();
    // The first ready mission in store order decides, not the lowest week: if a ready mission of
    // week 3 is listed before one of week 1, the answer is 3. The lower bound of 1 keeps the
    // caller's week - 1 from going negative.
    if (row && mission->IsReadyToReward()) return std::max(1, row->MISSION_WEEK);
  }
  return 1;
}

std::vector<FrameVoyageLogMission::MissionPtr> FrameVoyageLogMission::GetMissionWeek(int32_t week) {
  // Despite its name this changes the frame: the week is remembered because
  // OnUpdateScrollViewInstance checks missions against it.
  _currentWeek = week;
  std::vector<MissionPtr> found;
  for (auto& mission : StoreVoyageMissions()) {
    const auto* row = mission->TableItem();
    if (row && row->MISSION_WEEK == week) found.push_back(mission);
  }
  // Ready missions come first, then those in progress, then completed ones, and the stable sort
  // keeps store order within each group. A store order of A complete, B in progress, C ready, D in
  // progress becomes C, B, D, A.
  auto rank = [](const MissionPtr& m) { return m->IsReadyToReward() ? 0 : (m->IsComplete() ? 2 : 1); };
  std::stable_sort(found.begin(), found.end(), [&rank](const MissionPtr& a, const MissionPtr& b) {
    return rank(a) < rank(b);
  });
  return found;
}

void FrameVoyageLogMission::OnWeek(int index, bool on) {
  // A toggle being switched off is ignored, so changing weeks rebuilds the list for the newly
  // chosen week alone.
  if (!on) return;
  _missions = GetMissionWeek(index + 1);
  if (scrollview) scrollview->BuildAndRefresh(MissionLocation::Front);
}

void FrameVoyageLogMission::Refresh() {
  SetUp();
  auto list = Zov::Data::Manager::FundCenter::VoyageLogList();
  const auto* season = list ? list->GetFundCenterVoyageLog() : nullptr;
  // Without a season the count is 0, which hides every toggle in the loop below.
  const int32_t weeks = season ? Zov::Table::Manager::mission_voyagelog.GetWeekMax(season->GROUP) : 0;
  if (toggleGroupWeek) {
    // The weeks a shorter season hid count too: shown again before any is made.
    auto toggles = toggleGroupWeek->Members(true);
    const int held = static_cast<int>(toggles.size());
    // Toggles are added but not removed. With 4 held and 6 weeks, two are made; with 6 held and 4
    // weeks, none are made and the last two are hidden. The members are read again after creation
    // because the earlier result lacks the new ones.
    if (held < weeks && toggleWeek) {
      toggleGroupWeek->CreateAndAddToggle(toggleWeek, weeks - held);
      toggles = toggleGroupWeek->Members(true);
    }
    for (size_t i = 0; i < toggles.size(); ++i) {
      const auto& toggle = toggles[i];
      if (!toggle) continue;
      const int32_t week = static_cast<int32_t>(i) + 1;
      toggle->sceneObject()->SetActive(week <= weeks);
      auto frame = toggle->sceneObject()->GetComponent<FrameVoyageLogMissionToggle>();
      if (!frame) {
        Debug::LogError("invalid VoyageLogMissionToggle");
        continue;
      }
      // A week is locked while the season's WEEK is below it: with WEEK 2, weeks 1 and 2 can be
      // chosen and week 3 is locked.
      frame->Set(Zov::Text::Format(ToLocalize(103635), week), !season || season->WEEK < week,
                 list && list->HasRecieveRewardMission(week));
    }
  }
  if (toggleGroupWeek) {
    // The group's entries are the weeks shown now, in week order.
    toggleGroupWeek->Refresh();
    // The grid is laid out last, once it is settled which toggles are shown.
    if (auto grid = toggleGroupWeek->sceneObject()->GetComponent<Widgets::Grid>()) grid->Reposition();
  }
  // The shown week and its order stay: a claimed mission changes in place.
  if (scrollview) scrollview->BuildAndRefresh(MissionLocation::None);
}

void FrameVoyageLogMission::OnRecieveMission(int32_t missionId) {
  // The id is copied so that the callbacks below need nothing from this frame, which may be closed
  // before the reply arrives.
  const int32_t eventId = _eventId;
  // The log and the marks are read again after a claim whatever is open:
  // at once, or, when the open frame first asks whether to collect every
  // reward, after the player's answer.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<MissionW::FundcenterVoyageLogMissionReceive>(missionId),
      std::function<void(MissionW::FundcenterVoyageLogMissionReceive&, const Vantel::Framework::UI::Opening&)>(
          [eventId](MissionW::FundcenterVoyageLogMissionReceive& call, const Vantel::Framework::UI::Opening& opening) {
            // A set result in the reply means the player is to be asked about collecting the
            // rewards. The list is then left to the answer, unless this opening is no longer
            // current, in which case it is read again here. A failed call reads nothing again.
            const bool asks = call.IsSuccess() && call.Receive && call.Receive->result;
            if (call.IsSuccess() && (!asks || !opening.IsCurrent())) MissionRelist(eventId);
          }),
      nullptr,
      [eventId](MissionW::FundcenterVoyageLogMissionReceive& call) {
        // Without a result there is no question, and the callback above has already asked for the
        // list.
        if (!call.Receive || !call.Receive->result) return;
        Zov::UI_::OpenMessageBoxYesNo(
            ToLocalize(101671), ToLocalize(104449),
            [eventId](Zov::Scene::Ui::Result result) {
              // Yes sends the receive-all request ahead of the list request; another answer goes
              // straight to the list. The list request must stay outside the condition, because
              // the first callback held it back for this answer.
              if (result == Zov::Scene::Ui::Result::Yes) {
                Zov::Net::Web::Manager::Send(std::make_shared<MissionW::FundcenterVoyageLogRewardReceiveAll>(), MissionLock::Delayed);
              }
              MissionRelist(eventId);
            },
            ToLocalize(104448), ToLocalize(101656), false, true, 0, 0);
      },
      nullptr, MissionLock::Delayed);
}

void FrameVoyageLogMission::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewItem) return;
  // The same pattern is pushed once for each mission, so entry i of the scroll view stands for
  // _missions[i], and a week without missions gives an empty list.
  for (size_t i = 0; i < _missions.size(); ++i) buildMeta.push_back(scrollviewItem);
}

void FrameVoyageLogMission::OnUpdateScrollViewInstance(int index,
                                                       const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto slot = item.As<FrameVoyageLogMissionItem>();
  // The index comes from the scroll view and is checked against the present _missions before it is
  // used.
  if (!slot || index < 0 || index >= static_cast<int>(_missions.size())) return;
  const int32_t id = _missions[static_cast<size_t>(index)]->MissionId;
  // _missions can hold a mission the store has since dropped, so the id is looked for in the store
  // again and the slot is left untouched when it is not found.
  bool found = false;
  for (const auto& mission : StoreVoyageMissions()) {
    if (mission->Weeks == _currentWeek && mission->MissionId == id) found = true;
  }
  if (!found) return;
  Engine::Ref<FrameVoyageLogMission> self(this);
  slot->Set(id, [self](int32_t missionId) {
    if (self) self->OnRecieveMission(missionId);
  });
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

void FrameVoyageLogMission::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // _missions is left out because it holds shared pointers to store data, not engine references.
  v(toggleWeek), v(toggleGroupWeek), v(scrollview), v(scrollviewItem);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog
