// The mission page's progress tab and its cells.
#include "screens/guild/cooperation/mission/ui_guild_mission_progress.h"

#include "platform/engine/transform.h"

#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/mission/mission_reward_slots.h"
#include "screens/guild/cooperation/mission/ui_guild_mission.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using ProgressCell = UiGuildMissionProgressItem;
using ProgressTab = GuildMission::UiGuildMissionProgress;
using MissionState = Zov::Data::Target::GuildMissionProgress::State;
using Zov::Data::EResourceType;

// The lambda runs during static initialisation and registers both types without an explicit call;
// the bool is only there to trigger it. Each template field also appears in the copy constructor
// and in VisitReferences, so a new one has to be added there too.
const bool kGuildMissionProgressTypes = [] {
  Engine::TemplateTypes::Register<ProgressCell>(ProgressCell::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelTitle", &ProgressCell::labelTitle)
      .Field("labelTime", &ProgressCell::labelTime)
      .Field("labelReward", &ProgressCell::labelReward)
      .Field("labelCooperated", &ProgressCell::labelCooperated)
      .Field("labelNotCooperated", &ProgressCell::labelNotCooperated)
      .Field("labelButton", &ProgressCell::labelButton)
      .Field("rewardSlots", &ProgressCell::rewardSlots)
      .Field("buttonAction", &ProgressCell::buttonAction)
      .Field("iconRoot", &ProgressCell::iconRoot);
  Engine::TemplateTypes::Register<ProgressTab>(ProgressTab::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelDescription", &ProgressTab::labelDescription)
      .Field("labelEmpty", &ProgressTab::labelEmpty)
      .Field("labelBottom", &ProgressTab::labelBottom)
      .Field("scrollView", &ProgressTab::scrollView)
      .Field("itemTemplate", &ProgressTab::itemTemplate)
      .Field("widgetBottom", &ProgressTab::widgetBottom)
      .Field("buttonBottom", &ProgressTab::buttonBottom);
  return true;
}();

template <class C>
void ProgressShow(const Engine::Ref<C>& c, bool shown) {
  // A template may leave a field unset, so a null reference is skipped.
  if (c) c->sceneObject()->SetActive(shown);
}

using GuildMission::AskMissionStatus;
using GuildMission::CurrentMissionInfo;

}  // namespace

// ---- cell ----

ProgressCell::UiGuildMissionProgressItem(const UiGuildMissionProgressItem& other)
    : IScrollViewItem(other), labelTitle(other.labelTitle), labelTime(other.labelTime),
      labelReward(other.labelReward), labelCooperated(other.labelCooperated),
      labelNotCooperated(other.labelNotCooperated), labelButton(other.labelButton), rewardSlots(other.rewardSlots),
      buttonAction(other.buttonAction), iconRoot(other.iconRoot) {}

// Covers a cell destroyed while its countdown still runs. A second ClearCountdown does nothing, as
// the pointer is already reset.
ProgressCell::~UiGuildMissionProgressItem() { ClearCountdown(); }

void ProgressCell::OnDisable() {
  IScrollViewItem::OnDisable();
  ClearCountdown();
  // A layout queued by Set would otherwise stay pending for a disabled cell.
  _rewardLayout.Cancel();
}

void ProgressCell::ClearCountdown() {
  // Stop comes before the reset: if the timer has another owner, letting go of this pointer alone
  // would not end it.
  if (_countdown) _countdown->Stop();
  _countdown.reset();
}

Engine::Ref<ProgressCell> ProgressCell::Set(const std::shared_ptr<Zov::Data::Target::GuildMissionProgress>& mission) {
  Engine::Ref<ProgressCell> self(this);
  // Comes first, since the old countdown would keep writing the last mission's time into
  // labelTime, also when the cell returns early below.
  ClearCountdown();
  const auto* row = mission ? mission->TableItem() : nullptr;
  // A mission without its row shows nothing of the cell's last one, and
  // the cell's buttons act on this mission, never on the last.
  _mission = mission;
  // Rewards are placed from the first slot again; without this a reused cell would go on after the
  // last mission's slots.
  _slotIndex = 0;
  // A null mission ends here as well, because its row is null; the code below can use both without
  // another check.
  if (!row) {
    GuildMission::ClearMissionCell(rewardSlots, _icon);
    return self;
  }
  _icon.Set(iconRoot, mission->Source.quest_key);
  X::SetText(labelTitle, row->NAME());
  if (labelTitle) labelTitle->color = X::GetGradeColor(row->GRADE);
  const MissionState state = mission->Status();
  // The labels follow the state. Complete shows neither labelTime, labelCooperated nor
  // labelNotCooperated; Cooperated shows the time and the helper; NotShared and WaitCooperation
  // show the time and labelNotCooperated.
  ProgressShow(labelTime, state != MissionState::Complete);
  if (state != MissionState::Complete) {
    _countdown = X::SetRemainTimeWithTimer(labelTime, static_cast<double>(mission->Source.end_time));
  }
  X::SetLocalized(labelReward, 102175);
  GuildMission::FillMissionRewardSlots(rewardSlots, _slotIndex, {row->R1, row->R2, row->R3, row->R4, row->GROUP});
  ProgressShow(labelCooperated, state == MissionState::Cooperated);
  if (state == MissionState::Cooperated) {
    // The helper's name is another player's text, so it is escaped before it goes between the
    // colour tags: a name such as "[-]x" shows as typed instead of ending the colour early.
    X::SetText(labelCooperated, Zov::Text::Format(ToLocalize(103344), "[FFFFFFFF]" + Widgets::EscapeMarkup(mission->Source.helper_name) + "[-]"));
  }
  ProgressShow(labelNotCooperated, state != MissionState::Cooperated && state != MissionState::Complete);
  X::SetLocalized(labelNotCooperated, 102168);
  // Reads the state from _mission, which is why _mission is assigned before this call.
  RefreshButton();
  // Comes last, once the slots hold the rewards that the row is laid out from.
  _rewardLayout.Later(rewardSlots);
  return self;
}

void ProgressCell::RefreshButton() {
  if (!_mission || !buttonAction) return;
  Engine::Ref<ProgressCell> self(this);
  switch (_mission->Status()) {
    case MissionState::NotShared:
      X::SetLocalized(labelButton, 101112);
      // Undoes the grey, disabled look that the default case may have left on this cell.
      buttonAction->SetGrayScaler(false);
      buttonAction->isEnabled(true);
      X::SetClickEvent(buttonAction, [self] { if (self) self->OnClickShare(); });
      break;
    case MissionState::Complete:
      // The same text as a Cooperated mission gets in the default case; there the button is grey,
      // here it can be pressed.
      X::SetLocalized(labelButton, 102170);
      buttonAction->SetGrayScaler(false);
      buttonAction->isEnabled(true);
      X::SetClickEvent(buttonAction, [self] { if (self) self->OnClickReceipt(); });
      break;
    default:
      // Waiting for or having a cooperator: grey, and no action from an
      // earlier mission of this recycled cell stays behind.
      X::SetLocalized(labelButton, _mission->Status() == MissionState::WaitCooperation ? 102156 : 102170);
      buttonAction->SetGrayScaler(true);
      buttonAction->isEnabled(false);
      X::ClearClickEvent(buttonAction);
      break;
  }
}

void ProgressCell::AddResource(EResourceType type, int64_t amount) {
  GuildMission::AddMissionResourceSlot(rewardSlots, _slotIndex, type, amount);
}

void ProgressCell::AddItem(int32_t itemId, int64_t count) {
  GuildMission::AddMissionItemSlot(rewardSlots, _slotIndex, itemId, count);
}

void ProgressCell::OnClickShare() {
  // This check gates both sending handlers of the cell; when it fails the click does nothing and
  // shows no message.
  if (!_mission || !Zov::Data::Manager::Guild::IsPassedDonateCheckTime()) return;
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildActionQuestRequestHelp>(_mission->Source.id),
      [](W::GuildActionQuestRequestHelp& call, const Vantel::Framework::UI::Opening&) {
        // Success brings only the toast; the list is rebuilt by the GuildMissionInfo event bound
        // in InitializePage, not from here.
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(102152));
      });
}

void ProgressCell::OnClickReceipt() {
  if (!_mission || !Zov::Data::Manager::Guild::IsPassedDonateCheckTime()) return;
  const auto* row = _mission->TableItem();
  // The four rewards are copied as plain numbers because the answer comes later, when the cell may
  // hold another mission. Without a row they are 0.
  const int32_t r1 = row ? row->R1 : 0, r2 = row ? row->R2 : 0, r3 = row ? row->R3 : 0, r4 = row ? row->R4 : 0;
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildActionQuestFinish>(_mission->Source.id),
      [r1, r2, r3, r4](W::GuildActionQuestFinish& call, const Vantel::Framework::UI::Opening&) {
        // The reward list lives inside Receive, so a successful call without it shows no toast.
        if (!call.IsSuccess() || !call.Receive) return;
        Zov::UI::ShowToastReceiveItems(&call.Receive->reward_list, r1, r2, r3, r4);
      });
}

void ProgressCell::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelTime, &labelReward, &labelCooperated, &labelNotCooperated, &labelButton}) v(*ref);
  for (auto& slot : rewardSlots) v(slot);
  v(buttonAction);
  v(iconRoot);
}

// ---- progress tab ----

ProgressTab::UiGuildMissionProgress(const UiGuildMissionProgress& other)
    : UiPageForZov(other), IScrollViewController(other), labelDescription(other.labelDescription),
      labelEmpty(other.labelEmpty), labelBottom(other.labelBottom), scrollView(other.scrollView),
      itemTemplate(other.itemTemplate), widgetBottom(other.widgetBottom), buttonBottom(other.buttonBottom) {}

ProgressTab::~UiGuildMissionProgress() {
  // The scroll view was given this object as its controller in InitializePage; it is detached here
  // so that it cannot call back into a destroyed tab.
  if (scrollView) scrollView->SetController(nullptr);
  Clear();
}

void ProgressTab::InitializePage() {
  UiPageForZov::InitializePage();
  // Without the guard a second call would bind the event again and initialise the scroll view
  // twice.
  if (_built) return;
  _built = true;
  Engine::Ref<ProgressTab> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildMissionInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  X::SetText(labelDescription, ToLocalize(102165) + "\n" + ToLocalize(103343));
  X::SetLocalized(labelEmpty, 102183);
  X::SetLocalized(labelBottom, 102185);
  X::SetClickEvent(buttonBottom, [self] {
    if (!self) return;
    // The cast gives null when the parent is a page of another type, and the click then does
    // nothing.
    if (auto page = self->ParentPage().As<GuildMission::UiGuildMission>()) {
      page->OpenSubPage(GuildMission::UiGuildMission::SubPage::accept);
    }
  });
  // The template is only the pattern for the list's cells, so it is not shown itself.
  ProgressShow(itemTemplate, false);
  if (scrollView) scrollView->Initialize(this);
}

void ProgressTab::OnSleep() {
  UiPageForZov::OnSleep();
  Clear();
}

void ProgressTab::SetContent() { AskMissionStatus(); }

// Runs before each rebuild, on sleep and on destruction; an empty list is fine.
void ProgressTab::Clear() {
  for (auto& d : _ends) d.Dispose();
  _ends.clear();
}

void ProgressTab::Refresh() {
  // Dropping the old subscriptions first keeps one per mission: two calls with three running
  // missions leave three subscriptions, not six.
  Clear();
  if (auto info = CurrentMissionInfo()) {
    for (const auto& entry : info->Progresses()) {
      // A complete mission has no end left to wait for.
      if (!entry || entry->Status() == MissionState::Complete) continue;
      // One second after a mission ends, the server tells its new state.
      _ends.push_back(entry->OnEndMission().Delay(1.0).Subscribe([](Zov::Data::Target::GuildMissionEntry*) {
        AskMissionStatus();
      }));
    }
  }
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

void ProgressTab::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  auto info = CurrentMissionInfo();
  // Missing info counts as an empty list, so the empty text and the bottom widget also show while
  // no missions are known.
  const size_t count = info ? info->Progresses().size() : 0;
  ProgressShow(widgetBottom, count == 0);
  ProgressShow(labelEmpty, count == 0);
  if (!itemTemplate) return;
  // The same template goes in once per mission: three missions give three entries, and entry i
  // stands for Progresses()[i].
  for (size_t i = 0; i < count; ++i) buildMeta.push_back(itemTemplate);
}

void ProgressTab::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto cell = item.As<ProgressCell>();
  if (!cell) return;
  auto info = CurrentMissionInfo();
  // The list is read afresh and may be shorter than when the entries were built; an index past its
  // end empties the cell instead of reading beyond the list. The sign is tested before the cast,
  // which would turn -1 into a huge index.
  if (!info || index < 0 || static_cast<size_t>(index) >= info->Progresses().size()) {
    cell->Set(nullptr);
    return;
  }
  cell->Set(info->Progresses()[static_cast<size_t>(index)]);
}

void ProgressTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelDescription);
  v(labelEmpty);
  v(labelBottom);
  v(scrollView);
  v(itemTemplate);
  v(widgetBottom);
  v(buttonBottom);
}

}  // namespace Zov::Scene::Ui::Content::Guild
