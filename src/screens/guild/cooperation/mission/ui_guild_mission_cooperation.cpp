// The mission page's cooperation tab and its cells.
#include "screens/guild/cooperation/mission/ui_guild_mission_cooperation.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/game_config_table.h"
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
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/mission/mission_reward_slots.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMission {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using CoopCell = UiGuildMissionCooperationItem;
using CoopTab = UiGuildMissionCooperation;
using CoopState = Zov::Data::Target::GuildMissionCooperate::State;
using Zov::Data::EResourceType;

// Initialising this constant runs the lambda once during static initialisation, so both types get
// registered without an explicit call; the returned true only gives the constant a value.
const bool kGuildMissionCooperationTypes = [] {
  // The fields registered here are the ones the copy constructor copies and VisitReferences
  // visits, so a new reference field has to be added in all three places. The mission, slot index
  // and timers are left out because they belong to one fill of one cell.
  Engine::TemplateTypes::Register<CoopCell>(CoopCell::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelTitle", &CoopCell::labelTitle)
      .Field("labelTime", &CoopCell::labelTime)
      .Field("labelReward", &CoopCell::labelReward)
      .Field("labelOwner", &CoopCell::labelOwner)
      .Field("labelButton", &CoopCell::labelButton)
      .Field("labelImmediate", &CoopCell::labelImmediate)
      .Field("labelPrice", &CoopCell::labelPrice)
      .Field("rewardSlots", &CoopCell::rewardSlots)
      .Field("buttonAction", &CoopCell::buttonAction)
      .Field("buttonImmediate", &CoopCell::buttonImmediate)
      .Field("profile", &CoopCell::profile);
  Engine::TemplateTypes::Register<CoopTab>(CoopTab::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelTitle", &CoopTab::labelTitle)
      .Field("labelDescription", &CoopTab::labelDescription)
      .Field("labelEmpty", &CoopTab::labelEmpty)
      .Field("scrollView", &CoopTab::scrollView)
      .Field("itemTemplate", &CoopTab::itemTemplate);
  return true;
}();

// An unset reference is skipped, so callers can pass optional widgets without a check of their
// own.
template <class C>
void CoopShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

std::shared_ptr<Zov::Data::Target::GuildMissionInfo> CoopInfo() { return CurrentMissionInfo(); }

// Read from the config on each call, so the running price label, the quoted price and the price
// sent all take their rate from the same entry.
float CoopRate() { return Zov::Table::Manager::game_config.GetFloat("GUILD_QUEST_CREDITS_PER_SECOND"); }


// The mission's row is read here, as the finish is sent: a confirmation box may
// have stayed open across a new load of the tables.
void CoopFinish(const Engine::Ref<Engine::Component>& owner, int32_t id, int64_t gold, int32_t questKey) {
  const auto* row = Zov::Table::Manager::guild_quest.GetItem(questKey);
  // A missing row only zeroes the rewards handed to the toast; the finish request still goes out.
  const int32_t r1 = row ? row->COOP_R1 : 0, r2 = row ? row->COOP_R2 : 0, r3 = row ? row->COOP_R3 : 0,
                r4 = row ? row->COOP_R4 : 0;
  // The four rewards are captured as plain numbers, not as the row pointer, so the reply handler
  // does not depend on the table still being loaded as it was at sending.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
      std::make_shared<W::GuildActionQuestFinishHelp>(id, gold),
      [r1, r2, r3, r4](W::GuildActionQuestFinishHelp& call, const Vantel::Framework::UI::Opening&) {
        if (!call.IsSuccess() || !call.Receive) return;
        Zov::UI::ShowToastReceiveItems(&call.Receive->reward_list, r1, r2, r3, r4);
      });
}

}  // namespace

// ---- cell ----

CoopCell::UiGuildMissionCooperationItem(const UiGuildMissionCooperationItem& other)
    : IScrollViewItem(other), labelTitle(other.labelTitle), labelTime(other.labelTime),
      labelReward(other.labelReward), labelOwner(other.labelOwner), labelButton(other.labelButton),
      labelImmediate(other.labelImmediate), labelPrice(other.labelPrice), rewardSlots(other.rewardSlots),
      buttonAction(other.buttonAction), buttonImmediate(other.buttonImmediate), profile(other.profile) {}

CoopCell::~UiGuildMissionCooperationItem() { ClearTimers(); }

// Only what is the same for every mission is set here. The action button changes its role with the
// mission's state, so Set gives it its text and handler.
void CoopCell::Awake() {
  IScrollViewItem::Awake();
  X::SetLocalized(labelImmediate, 100288);
  X::SetLocalized(labelReward, 102175);
  Engine::Ref<CoopCell> self(this);
  X::SetClickEvent(buttonImmediate, [self] { if (self) self->OnClickImmediate(); });
}

// A disabled cell drops its countdowns and any pending reward layout. Set is what starts them, so
// the cell needs a new fill to count again.
void CoopCell::OnDisable() {
  IScrollViewItem::OnDisable();
  ClearTimers();
  _rewardLayout.Cancel();
}

// Each timer is stopped before its pointer is dropped. Empty pointers are skipped, so repeated
// calls from Set, OnDisable and the destructor do nothing more.
void CoopCell::ClearTimers() {
  for (auto* timer : {&_timeTimer, &_priceTimer}) {
    if (*timer) (*timer)->Stop();
    timer->reset();
  }
}

Engine::Ref<CoopCell> CoopCell::Set(const std::shared_ptr<Zov::Data::Target::GuildMissionCooperate>& mission) {
  Engine::Ref<CoopCell> self(this);
  // Comes before the row check so that even a null mission ends the countdowns of the previous
  // fill, which would otherwise go on writing to these labels.
  ClearTimers();
  const auto* row = mission ? mission->TableItem() : nullptr;
  if (!row) return self;
  _mission = mission;
  _slotIndex = 0;
  // Set on every fill: a reused cell never keeps the last owner's picture.
  if (profile) profile->Set(mission->Source.owner_profile_image, mission->Source.owner_account_id);
  X::SetText(labelTitle, row->NAME());
  if (labelTitle) labelTitle->color = X::GetGradeColor(row->GRADE);
  // Read once, so the labels, timers and buttons below all follow the same state even if the
  // mission ends during the fill.
  const CoopState state = mission->Status();
  CoopShow(labelTime, state != CoopState::Complete);
  // A waiting mission has no running end time, so it shows the full duration from its row. Once
  // cooperated, the time and price labels both count towards the same end_time.
  if (state == CoopState::WaitCooperation) {
    X::SetText(labelTime, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(row->TIME)));
  } else if (state == CoopState::Cooperated) {
    const double end = static_cast<double>(mission->Source.end_time);
    _timeTimer = X::SetRemainTimeWithTimer(labelTime, end);
    _priceTimer = X::SetRemainTimeToCreditWithTimer(labelPrice, end, CoopRate());
  }
  FillMissionRewardSlots(rewardSlots, _slotIndex,
                         {row->COOP_R1, row->COOP_R2, row->COOP_R3, row->COOP_R4, row->COOP_GROUP});
  // The name is escaped before the localised suffix is joined on, so markup characters in it show
  // as text and cannot restyle the label.
  const std::string owner = Widgets::EscapeMarkup(mission->Source.owner_name);
  X::SetText(labelOwner, state == CoopState::Cooperated ? owner + " " + ToLocalize(102174)
                         : state == CoopState::Complete ? owner + " " + ToLocalize(101875)
                                                        : owner);
  // Exactly one of the two buttons is shown: paying to finish early while the mission runs, the
  // action button in the other states.
  CoopShow(buttonImmediate, state == CoopState::Cooperated);
  CoopShow(buttonAction, state != CoopState::Cooperated);
  if (buttonAction) {
    if (state == CoopState::Complete) {
      X::SetLocalized(labelButton, 102170);
      // Gray and enabled are set in both branches, because a reused cell may still carry the
      // disabled look of its last mission.
      buttonAction->SetGrayScaler(false);
      buttonAction->isEnabled(true);
      X::SetClickEvent(buttonAction, [self] { if (self) self->OnClickComplete(); });
    } else {
      X::SetLocalized(labelButton, 102149);
      auto info = CoopInfo();
      // One running or uncollected mission blocks starting another: with one cooperated and two
      // waiting, both waiting cells turn gray. Without mission info the button stays enabled, and
      // OnClickCooperation answers with its message box.
      const bool busy = info && (info->HasCooperating() || info->HasComplete());
      buttonAction->SetGrayScaler(busy);
      buttonAction->isEnabled(!busy);
      X::SetClickEvent(buttonAction, [self] { if (self) self->OnClickCooperation(); });
    }
  }
  _rewardLayout.Later(rewardSlots);
  return self;
}

void CoopCell::AddResource(EResourceType type, int64_t amount) {
  AddMissionResourceSlot(rewardSlots, _slotIndex, type, amount);
}

void CoopCell::AddItem(int32_t itemId, int64_t count) { AddMissionItemSlot(rewardSlots, _slotIndex, itemId, count); }

// Availability is checked again at the click, since the mission info may have changed after the
// cell was filled.
void CoopCell::OnClickCooperation() {
  if (!_mission) return;
  auto info = CoopInfo();
  if (!info || !info->IsAvailableCooperate()) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(102172));
    return;
  }
  if (!Zov::Data::Manager::Guild::IsPassedDonateCheckTime()) return;
  // No callbacks are passed, so the cell does not change itself on the reply; the tab redraws it
  // when GuildMissionInfo changes.
  Net::Web::Manager::Send(std::make_shared<W::GuildActionQuestHelp>(_mission->Source.id), nullptr, nullptr, nullptr,
                          LockType::Delayed);
}

// A complete mission has no time left to buy off, so it uses the same finish request with a price
// of 0.
void CoopCell::OnClickComplete() {
  if (_mission) CoopFinish(Engine::Ref<Engine::Component>(this), _mission->Source.id, 0, _mission->Source.quest_key);
}

void CoopCell::OnClickImmediate() {
  if (!_mission || !Zov::Data::Manager::Guild::IsPassedDonateCheckTime()) return;
  const int64_t end = _mission->Source.end_time;
  // The price sent drops the fraction of the seconds left, taken at the Yes.
  const auto secondsLeft = [end] {
    // With end_time 1000 and the clock at 940.4, 59.6 seconds are left and 59 count. At 1003.5 the
    // result is -3.5, cut to -3 and raised to 0, so a mission that ended meanwhile never gives a
    // negative time.
    const double left = static_cast<double>(end) - Vantel::Utility::Timer::SynchronizedSecond();
    // A far end (past 2^31 s) holds at the largest count, never wraps.
    return std::max(0, Zov::Number::TruncToInt32(left));
  };
  const int32_t price = Zov::Data::Formula::Common::CalculateTimeToCreditPerSecond(secondsLeft(), CoopRate());
  // The id, quest key and end time are copied out of the mission because the cell may be refilled
  // with another one while the confirmation box is open.
  const int32_t id = _mission->Source.id;
  const int32_t questKey = _mission->Source.quest_key;
  UI_::OpenConfirmCreditOrStore(price, [id, questKey, secondsLeft, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result != Result::Yes) return;
    // The price is worked out anew at the Yes. If the box opened with 59 seconds left and is
    // confirmed 20 seconds later, the amount sent is for 39 seconds, not the one quoted.
    CoopFinish(owner, id, Zov::Data::Formula::Common::CalculateTimeToCreditPerSecond(secondsLeft(), CoopRate()), questKey);
  }, std::nullopt, true, true);
}

void CoopCell::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelTime, &labelReward, &labelOwner, &labelButton, &labelImmediate, &labelPrice}) {
    v(*ref);
  }
  for (auto& slot : rewardSlots) v(slot);
  v(profile);
  v(buttonAction);
  v(buttonImmediate);
}

// ---- cooperation tab ----

CoopTab::UiGuildMissionCooperation(const UiGuildMissionCooperation& other)
    : UiPageForZov(other), IScrollViewController(other), labelTitle(other.labelTitle),
      labelDescription(other.labelDescription), labelEmpty(other.labelEmpty), scrollView(other.scrollView),
      itemTemplate(other.itemTemplate) {}

// The scroll view holds this tab as its controller, so it is detached first; otherwise it could
// call into a destroyed object.
CoopTab::~UiGuildMissionCooperation() {
  if (scrollView) scrollView->SetController(nullptr);
  Clear();
}

void CoopTab::InitializePage() {
  UiPageForZov::InitializePage();
  // The base call runs every time, but the rest only once: a second pass would bind Refresh to the
  // mission info again.
  if (_built) return;
  _built = true;
  Engine::Ref<CoopTab> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildMissionInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  X::SetLocalized(labelDescription, 102165);
  X::SetLocalized(labelEmpty, 104636);
  // The template serves only as the pattern for the rows, so it is hidden itself.
  CoopShow(itemTemplate, false);
  if (scrollView) scrollView->Initialize(this);
}

void CoopTab::OnSleep() {
  UiPageForZov::OnSleep();
  Clear();
}

// Only asks for the status; the list is drawn by Refresh, through the binding made in
// InitializePage.
void CoopTab::SetContent() { AskMissionStatus(); }

void CoopTab::Clear() {
  for (auto& d : _ends) d.Dispose();
  _ends.clear();
}

void CoopTab::Refresh() {
  // Old subscriptions go first. Without this, three refreshes would leave three on one mission,
  // and its end would ask for the status three times.
  Clear();
  auto info = CoopInfo();
  X::SetText(labelTitle, Zov::Text::Format("{0} : {1}", ToLocalize(102171),
                                           info && info->Source ? info->Source->help_left_count : 0));
  if (info) {
    for (const auto& entry : info->Cooperates()) {
      // A complete mission has no end left to wait for.
      if (!entry || entry->Status() == CoopState::Complete) continue;
      // The end signal is held back by the delay before the status is asked for. The handler
      // captures nothing, so it does not rely on the tab or the entry.
      _ends.push_back(entry->OnEndMission().Delay(1.0).Subscribe([](Zov::Data::Target::GuildMissionEntry*) {
        AskMissionStatus();
      }));
    }
  }
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// The same template is pushed once per mission, so five missions give five equal entries;
// OnUpdateScrollViewInstance tells them apart by index. Null entries count too, which keeps the
// indices in step with Cooperates().
void CoopTab::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  auto info = CoopInfo();
  const size_t count = info ? info->Cooperates().size() : 0;
  CoopShow(labelEmpty, count == 0);
  if (!itemTemplate) return;
  for (size_t i = 0; i < count; ++i) buildMeta.push_back(itemTemplate);
}

void CoopTab::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto cell = item.As<CoopCell>();
  if (!cell) return;
  auto info = CoopInfo();
  // The info is fetched anew, so the list may be shorter than when the rows were built: index 4 of
  // a former five is out of range once three remain, and that cell gets a null mission.
  if (!info || index < 0 || static_cast<size_t>(index) >= info->Cooperates().size()) {
    cell->Set(nullptr);
    return;
  }
  cell->Set(info->Cooperates()[static_cast<size_t>(index)]);
}

void CoopTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelTitle);
  v(labelDescription);
  v(labelEmpty);
  v(scrollView);
  v(itemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMission
