// The guild mission page and its acceptance tab.
#include "screens/guild/cooperation/mission/ui_guild_mission.h"

#include "core/number/number.h"
#include "platform/engine/transform.h"

#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/mission/mission_reward_slots.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_cooperation.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_progress.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMission {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using MissionPage = UiGuildMission;
using AcceptCell = UiGuildMissionAcceptItem;
using AcceptTab = UiGuildMissionAccept;
using Zov::Data::EResourceType;
using Format = Zov::Utility::String::Format;


// Registers the page, the cell and the acceptance tab as a side effect of initialising this
// constant. A field added to one of them needs an entry here as well as in its copy constructor
// and, for a reference, its VisitReferences.
const bool kGuildMissionTypes = [] {
  Engine::TemplateTypes::Register<MissionPage>(MissionPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("tabGroup", &MissionPage::tabGroup)
      .Field("labelAccept", &MissionPage::labelAccept)
      .Field("labelProgress", &MissionPage::labelProgress)
      .Field("labelCooperation", &MissionPage::labelCooperation)
      .Field("reddotAccept", &MissionPage::reddotAccept)
      .Field("reddotProgress", &MissionPage::reddotProgress)
      .Field("reddotCooperation", &MissionPage::reddotCooperation);
  // Ties the content page's right top button message to this page's handler, which nothing in this
  // file calls directly.
  Engine::Messages::Register<MissionPage>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                          &MissionPage::OnClickContentPageRightTopButton);
  Engine::TemplateTypes::Register<AcceptCell>(AcceptCell::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelTitle", &AcceptCell::labelTitle)
      .Field("labelTime", &AcceptCell::labelTime)
      .Field("labelReward", &AcceptCell::labelReward)
      .Field("labelAccept", &AcceptCell::labelAccept)
      .Field("labelAcceptGold", &AcceptCell::labelAcceptGold)
      .Field("labelGoldPrice", &AcceptCell::labelGoldPrice)
      .Field("rewardSlots", &AcceptCell::rewardSlots)
      .Field("buttonAccept", &AcceptCell::buttonAccept)
      .Field("buttonAcceptGold", &AcceptCell::buttonAcceptGold)
      .Field("iconRoot", &AcceptCell::iconRoot);
  Engine::TemplateTypes::Register<AcceptTab>(AcceptTab::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelDescription", &AcceptTab::labelDescription)
      .Field("labelAcceptCount", &AcceptTab::labelAcceptCount)
      .Field("labelFreeAccept", &AcceptTab::labelFreeAccept)
      .Field("labelRefreshTitle", &AcceptTab::labelRefreshTitle)
      .Field("labelRefreshTime", &AcceptTab::labelRefreshTime)
      .Field("scrollView", &AcceptTab::scrollView)
      .Field("itemTemplate", &AcceptTab::itemTemplate)
      .Field("buttonRefresh", &AcceptTab::buttonRefresh)
      .Field("buttonRefreshGold", &AcceptTab::buttonRefreshGold)
      .Field("labelRefresh", &AcceptTab::labelRefresh)
      .Field("labelRefreshGold", &AcceptTab::labelRefreshGold)
      .Field("labelRefreshPrice", &AcceptTab::labelRefreshPrice);
  return true;
}();

template <class C>
void MissionShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

std::shared_ptr<Zov::Data::Target::GuildMissionInfo> MissionInfo() { return CurrentMissionInfo(); }

// The dot takes precedence and the count is then ignored. A `dot` of true sets "dot", while false
// with a count of 3 sets "3"; a count of 0 is passed on as "0".
void MissionBadge(const Engine::Ref<Zov::Scene::Ui::Content::UiReddot>& badge, bool dot, int32_t count) {
  if (!badge) return;
  if (dot) {
    badge->Set("dot");
  } else {
    badge->Set(std::to_string(count));
  }
}

// The grey look and the enabled state are changed together, so a grey button cannot be pressed and
// a normal one can.
void MissionGray(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool gray) {
  if (!button) return;
  button->SetGrayScaler(gray);
  button->isEnabled(!gray);
}

// A `gold` of 0 is the free acceptance; otherwise it is the price the player confirmed. The answer
// only brings up a toast, as the cells are redrawn by the tab's own GuildMissionInfo event.
void MissionSendAccept(const Engine::Ref<Engine::Component>& owner, int32_t key, int64_t gold) {
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
      std::make_shared<W::GuildActionQuestAccept>(key, gold),
      [](W::GuildActionQuestAccept& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(102153));
      });
}

// Works like MissionSendAccept, with 0 again standing for a refresh that costs nothing.
void MissionSendRefresh(const Engine::Ref<Engine::Component>& owner, int64_t gold) {
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
      std::make_shared<W::GuildActionQuestRefresh>(gold),
      [](W::GuildActionQuestRefresh& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(101049));
      });
}

}  // namespace

// ---- page ----

MissionPage::UiGuildMission(const UiGuildMission& other)
    : UiPageForZov(other), tabGroup(other.tabGroup), labelAccept(other.labelAccept),
      labelProgress(other.labelProgress), labelCooperation(other.labelCooperation),
      reddotAccept(other.reddotAccept), reddotProgress(other.reddotProgress),
      reddotCooperation(other.reddotCooperation) {}

void MissionPage::InitializePage() {
  UiPageForZov::InitializePage();
  // Guards the label, toggle and event setup against a second run; the base call above is outside
  // the guard.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelAccept, 102147);
  X::SetLocalized(labelProgress, 102148);
  X::SetLocalized(labelCooperation, 102149);
  Engine::Ref<MissionPage> self(this);
  if (tabGroup) tabGroup->SetOnToggleChangeToTrue([self](int index) { if (self) self->OnSelectToggle(index); });
  // The event's argument is ignored, because Refresh reads the mission data from the store itself.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildMissionInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
}

// The acceptance tab is opened each time the page opens, whichever tab was used last. The badges
// are filled at once from stored data and again when the mission event arrives.
void MissionPage::OnOpen() {
  UiPageForZov::OnOpen();
  OpenSubPage(SubPage::accept);
  Refresh();
}

// The enum value is used directly as the toggle index, so its order has to match the 0, 1 and 2 in
// OnSelectToggle.
void MissionPage::OpenSubPage(SubPage page) {
  if (!tabGroup) return;
  const int index = static_cast<int>(page);
  tabGroup->Select(index, false);
  // The change handler is run as a step of its own, so the tab's content is opened through
  // OnSelectToggle just as for a tap on the toggle.
  tabGroup->ExecuteOnToggleChange(index, true);
}

// Opens the matching tab and then calls its SetContent. An index other than 0, 1 or 2 opens
// nothing.
void MissionPage::OnSelectToggle(int index) {
  if (index == 0) {
    if (auto tab = OpenUiFrame<AcceptTab>(true)) tab->SetContent();
    return;
  }
  if (index == 1) {
    if (auto tab = OpenUiFrame<UiGuildMissionProgress>(true)) tab->SetContent();
    return;
  }
  if (index == 2) {
    if (auto tab = OpenUiFrame<UiGuildMissionCooperation>(true)) tab->SetContent();
  }
}

// Also works without mission data: the acceptance badge then gets no dot and all three are set to
// "0".
void MissionPage::Refresh() {
  auto info = MissionInfo();
  // The acceptance tab shows a dot and not a number, so its count is fixed at 0. Only a
  // GetFreeAccept of exactly 1 gives the dot.
  MissionBadge(reddotAccept, info && info->GetFreeAccept() == 1, 0);
  MissionBadge(reddotProgress, false, info ? info->GetProgressComplete() : 0);
  MissionBadge(reddotCooperation, false, info ? info->GetCooperationComplete() : 0);
}

void MissionPage::OnClickContentPageRightTopButton() { UI_::OpenHelpList(30050003); }

void MissionPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(tabGroup);
  // Each of these members is a list of labels, so the visit needs an inner loop to reach every
  // label.
  for (auto* list : {&labelAccept, &labelProgress, &labelCooperation}) {
    for (auto& label : *list) v(label);
  }
  v(reddotAccept);
  v(reddotProgress);
  v(reddotCooperation);
}

// ---- offered mission ----

AcceptCell::UiGuildMissionAcceptItem(const UiGuildMissionAcceptItem& other)
    : IScrollViewItem(other), labelTitle(other.labelTitle), labelTime(other.labelTime),
      labelReward(other.labelReward), labelAccept(other.labelAccept), labelAcceptGold(other.labelAcceptGold),
      labelGoldPrice(other.labelGoldPrice), rewardSlots(other.rewardSlots), buttonAccept(other.buttonAccept),
      buttonAcceptGold(other.buttonAcceptGold), iconRoot(other.iconRoot) {}

void AcceptCell::Awake() {
  IScrollViewItem::Awake();
  X::SetLocalized(labelReward, 102175);
  X::SetLocalized(labelAccept, 102185);
  X::SetLocalized(labelAcceptGold, 102185);
  // The price comes from a static call and not from the mission, so it is written once here and
  // not in Set.
  X::SetText(labelGoldPrice, Format::ToFormattedNumber(int64_t{Zov::Data::Target::GuildMissionInfo::ReceiveQuestCash()}));
  Engine::Ref<AcceptCell> self(this);
  // Both buttons share one handler, which decides between free and paid from the data at the time
  // of the click and not from the button pressed.
  X::SetClickEvent(buttonAccept, [self] { if (self) self->OnClickAccept(); });
  X::SetClickEvent(buttonAcceptGold, [self] { if (self) self->OnClickAccept(); });
}

// Fills a reused cell for the mission `key` and returns the cell itself. The availability of both
// buttons is read from the store on each call, so the cells must be refilled when that data
// changes.
Engine::Ref<AcceptCell> AcceptCell::Set(int32_t key) {
  Engine::Ref<AcceptCell> self(this);
  // Stored before the table lookup, so _key follows the last call even if no row is found.
  _key = key;
  _slotIndex = 0;
  const auto* row = Zov::Table::Manager::guild_quest.GetItem(key);
  if (!row) {
    // Its parts are as made; the icons the last mission took go too.
    ClearMissionCell(rewardSlots, _icon);
    return self;
  }
  _icon.Set(iconRoot, key);
  X::SetText(labelTitle, row->NAME());
  if (labelTitle) labelTitle->color = X::GetGradeColor(row->GRADE);
  X::SetText(labelTime, Format::ToTimeText(row->TIME, Format::Time::HMS));
  // The braces fill MissionRewards by position: mineral, metal, gas, silver, group. Reordering
  // that struct would silently put these columns on the wrong rewards.
  FillMissionRewardSlots(rewardSlots, _slotIndex, {row->R1, row->R2, row->R3, row->R4, row->GROUP});
  auto info = MissionInfo();
  // The two flags are independent: `free` picks which button is shown and `able` decides whether
  // it can be pressed. With `free` false and `able` true the gold button shows and works. Without
  // mission data both are false, which leaves a grey gold button.
  const bool free = info && info->IsAvailableFreeAccept();
  const bool able = info && info->IsAvailableAccept();
  MissionShow(buttonAccept, free);
  MissionShow(buttonAcceptGold, !free);
  MissionGray(buttonAccept, !able);
  MissionGray(buttonAcceptGold, !able);
  return self;
}

// Continues at _slotIndex, where the fill in Set stopped, so the extra reward lands in the next
// slot. Calling it before Set would be undone by the fill, which starts again at 0.
void AcceptCell::AddResource(EResourceType type, int64_t amount) {
  AddMissionResourceSlot(rewardSlots, _slotIndex, type, amount);
}

void AcceptCell::AddItem(int32_t itemId, int64_t count) { AddMissionItemSlot(rewardSlots, _slotIndex, itemId, count); }

void AcceptCell::OnClickAccept() {
  // Nothing is sent and no box opens until the guild store's time check passes.
  if (!Zov::Data::Manager::Guild::IsPassedDonateCheckTime()) return;
  auto info = MissionInfo();
  // A local copy, because the cell can be given another mission while the message box is open.
  const int32_t key = _key;
  // Asked again on the click, since the free acceptance may have been used or regained after the
  // cell was drawn.
  if (info && info->IsAvailableFreeAccept()) {
    MissionSendAccept(Engine::Ref<Engine::Component>(this), key, 0);
    return;
  }
  const int64_t price = Zov::Data::Target::GuildMissionInfo::ReceiveQuestCash();
  // With no price there is nothing to confirm, so the call goes out directly with 0.
  if (price <= 0) {
    MissionSendAccept(Engine::Ref<Engine::Component>(this), key, 0);
    return;
  }
  // The box's handler keeps the price it was opened with, so the amount sent is the amount the
  // player agreed to. Any result other than Yes sends nothing.
  Zov::UI::OpenMessageboxUseGold(ToLocalize(102154), price, [key, price, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result == Result::Yes) MissionSendAccept(owner, key, price);
  });
}

void AcceptCell::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelTime, &labelReward, &labelAccept, &labelAcceptGold, &labelGoldPrice}) v(*ref);
  for (auto& slot : rewardSlots) v(slot);
  v(buttonAccept);
  v(buttonAcceptGold);
  v(iconRoot);
}

// ---- acceptance tab ----

AcceptTab::UiGuildMissionAccept(const UiGuildMissionAccept& other)
    : UiPageForZov(other), IScrollViewController(other), labelDescription(other.labelDescription),
      labelAcceptCount(other.labelAcceptCount), labelFreeAccept(other.labelFreeAccept),
      labelRefreshTitle(other.labelRefreshTitle), labelRefreshTime(other.labelRefreshTime),
      scrollView(other.scrollView), itemTemplate(other.itemTemplate), buttonRefresh(other.buttonRefresh),
      buttonRefreshGold(other.buttonRefreshGold), labelRefresh(other.labelRefresh),
      labelRefreshGold(other.labelRefreshGold), labelRefreshPrice(other.labelRefreshPrice) {}

// The scroll view holds this tab as its controller and has to let go of it first. Clear then ends
// the timer work, in case the tab goes away without passing through OnSleep.
AcceptTab::~UiGuildMissionAccept() {
  if (scrollView) scrollView->SetController(nullptr);
  Clear();
}

void AcceptTab::InitializePage() {
  UiPageForZov::InitializePage();
  if (_built) return;
  _built = true;
  Engine::Ref<AcceptTab> self(this);
  // Refresh is the only place that starts the countdowns, so this event also brings them back
  // after OnSleep has cleared them.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildMissionInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  X::SetClickEvent(buttonRefresh, [self] { if (self) self->OnClickRefresh(); });
  X::SetClickEvent(buttonRefreshGold, [self] { if (self) self->OnClickRefresh(); });
  X::SetLocalized(labelDescription, 103342);
  X::SetLocalized(labelRefresh, 102162);
  X::SetLocalized(labelRefreshGold, 102162);
  // From here on BuildAndRefresh calls back into this tab for its cells.
  if (scrollView) scrollView->Initialize(this);
  MissionShow(itemTemplate, false);
  // Both texts stay blank until the first Refresh that finds mission data.
  X::SetText(labelAcceptCount, "");
  X::SetText(labelFreeAccept, "");
}

// Drops the countdowns, so a sleeping tab does not request new data when the renewal time passes.
void AcceptTab::OnSleep() {
  UiPageForZov::OnSleep();
  Clear();
}

// Draws nothing itself. It asks the server for the status, and the tab is filled by Refresh when
// the mission event follows.
void AcceptTab::SetContent() { AskMissionStatus(); }

// Can be called any number of times, as each handle is replaced by an empty one after it is
// disposed.
void AcceptTab::Clear() {
  for (auto* d : {&_freeEverySecond, &_freeEnd, &_refreshEverySecond, &_refreshEnd}) {
    d->Dispose();
    *d = {};
  }
  // Only the refresh timer belongs to the tab and is stopped. The free mission's timer comes from
  // the mission data, so only the subscriptions to it are dropped.
  if (_refreshTimer) _refreshTimer->Stop();
  _refreshTimer.reset();
}

// Sends the same call as AskMissionStatus, but on behalf of this tab, and closes the tab if the
// answer is a failure.
void AcceptTab::RequestGuildQuestData() {
  Engine::Ref<AcceptTab> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildActionQuestStatus>(),
      [self](W::GuildActionQuestStatus& call) {
        if (!call.IsSuccess()) self->Close();
      },
      nullptr, nullptr, LockType::Delayed);
}

void AcceptTab::Refresh() {
  // Comes first so that repeated refreshes do not stack up subscriptions. It also means that
  // without mission data the countdowns stop while the labels keep their last text.
  Clear();
  auto info = MissionInfo();
  if (!info || !info->Source) return;
  const auto& source = *info->Source;
  MissionShow(labelFreeAccept, source.quest_left_count != 0);
  // The colour tags turn the number red when nothing is left. A count of 0 gives the text, a colon
  // and a red 0; a count of 3 gives the same in the normal colour.
  const std::string format = source.quest_left_count == 0 ? "{0} : [ff0000]{1}[-]" : "{0} : {1}";
  X::SetText(labelAcceptCount, Zov::Text::Format(format, ToLocalize(102150), source.quest_left_count));
  Engine::Ref<AcceptTab> self(this);
  // The free label has three cases: a fixed text when a free acceptance is available, a countdown
  // while a free mission is still running, and blank otherwise.
  if (info->IsAvailableFreeAccept()) {
    X::SetLocalized(labelFreeAccept, 101129);
  } else if (auto running = info->GetFreeProgressQuest();
             running && running->Status() != Zov::Data::Target::GuildMissionProgress::State::Complete &&
             running->Timer()) {
    const auto& timer = running->Timer();
    const auto show = [self](const Vantel::Utility::ITimerPtr& t) {
      if (!self || !t) return;
      X::SetText(self->labelFreeAccept, Zov::Text::Format(ToLocalize(101355),
                                                          X::ToDHMS(Engine::TimeSpan::FromTicks(t->RemainTicks()))));
    };
    // Called once by hand, so the label does not have to wait for the first tick.
    show(timer);
    _freeEverySecond = timer->ObservableOnEverySecond().Subscribe(show);
    _freeEnd = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      // One second after the free mission ends, the screen shows the free accept again.
      auto once = Vantel::Utility::Timer::CreateFromSeconds(int64_t{1}, int64_t{0}, false);
      if (!self || !once) return;
      // No member holds `once`, so the handler's copy keeps it alive until it fires. Storing the
      // subscription in _freeEnd lets Clear cancel the wait.
      self->_freeEnd = once->ObservableOnEnd().Subscribe([self, once](const Vantel::Utility::ITimerPtr&) {
        if (self) self->Refresh();
      });
      // Started only after the handler is attached, so the end cannot be missed.
      once->Start();
    });
  } else {
    X::SetText(labelFreeAccept, "");
  }

  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  // The end is set one second late on purpose. With next_refresh_time 5000 and a clock of 4990.4,
  // the timer runs from 4990 to 5001, and the status is requested at about 5002 because of the
  // delay further down.
  _refreshTimer = Vantel::Utility::Timer::CreateFromSeconds(now, Zov::Number::Add(source.next_refresh_time, 1), int64_t{0});
  // Without a timer there is no countdown and no automatic request, but the buttons and the list
  // below are still filled.
  if (_refreshTimer) {
    _refreshEverySecond = _refreshTimer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
      if (!self || !t) return;
      const double remain = t->RemainSeconds();
      // Takes the added second off again: 11 seconds left are shown as 10. At 1.0 or below the
      // renewal time has been reached, so title and time go blank instead of showing zero or less.
      if (remain > 1.0) {
        X::SetLocalized(self->labelRefreshTitle, 102163);
        X::SetDHMSFromSeconds(self->labelRefreshTime, remain - 1.0);
      } else {
        X::SetText(self->labelRefreshTitle, "");
        X::SetText(self->labelRefreshTime, "");
      }
    });
    // The countdown already runs one second past the renewal; a second more
    // gives the server its margin to hand out the renewed list.
    _refreshEnd = _refreshTimer->ObservableOnEnd().Delay(1.0).Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->RequestGuildQuestData();
    });
    // Both subscriptions are in place before the timer starts.
    _refreshTimer->Start();
  }
  const bool freeRefresh = info->IsAvailableFreeRefresh();
  // Exactly one of the two refresh buttons is visible at a time.
  MissionShow(buttonRefresh, freeRefresh);
  MissionShow(buttonRefreshGold, !freeRefresh);
  X::SetText(labelRefreshPrice, Format::ToFormattedNumber(int64_t{info->GetRefreshGold()}));
  // Makes the scroll view ask for its cells again from the front, which also updates the accept
  // buttons in the cells it fills.
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// The price is read at the time of the click. A price of 0 refreshes at once; any other amount is
// confirmed first and then sent as it was shown.
void AcceptTab::OnClickRefresh() {
  auto info = MissionInfo();
  const int64_t gold = info ? info->GetRefreshGold() : 0;
  if (gold == 0) {
    MissionSendRefresh(Engine::Ref<Engine::Component>(this), 0);
    return;
  }
  Zov::UI::OpenMessageboxUseGold(ToLocalize(101048), gold, [gold, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result == Result::Yes) MissionSendRefresh(owner, gold);
  });
}

// Adds the one template once per offered mission, so the position in `buildMeta` matches the
// position in quest_list. Without data or a template the list stays empty.
void AcceptTab::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  auto info = MissionInfo();
  if (!info || !info->Source || !itemTemplate) return;
  for (size_t i = 0; i < info->Source->quest_list.size(); ++i) buildMeta.push_back(itemTemplate);
}

void AcceptTab::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto cell = item.As<AcceptCell>();
  if (!cell) return;
  auto info = MissionInfo();
  const auto* list = info && info->Source ? &info->Source->quest_list : nullptr;
  // An index outside the current list, such as 4 with four missions, gives key 0. Set still runs
  // then and clears the cell if the table has no row for that key, so no earlier mission stays on
  // show.
  const int32_t key = list && index >= 0 && static_cast<size_t>(index) < list->size() ? (*list)[static_cast<size_t>(index)] : 0;
  cell->Set(key);
}

// Covers the widget references only; the timer and its subscriptions are not references and are
// ended by Clear.
void AcceptTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* ref : {&labelDescription, &labelAcceptCount, &labelFreeAccept, &labelRefreshTitle, &labelRefreshTime,
                    &labelRefresh, &labelRefreshGold, &labelRefreshPrice}) {
    v(*ref);
  }
  v(scrollView);
  v(itemTemplate);
  v(buttonRefresh);
  v(buttonRefreshGold);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMission
