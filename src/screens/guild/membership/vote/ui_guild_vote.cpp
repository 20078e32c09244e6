// The guild vote page, its list frame and the list's rows.
#include "screens/guild/membership/vote/ui_guild_vote.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/date_text.h"
#include "core/x/x_date_time.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/vote/ui_guild_vote_select.h"
#include "screens/guild/membership/vote/ui_guild_vote_start.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildVote {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Context = Zov::Data::Source::Packet::RecordContext;
using VoteInfo = Zov::Data::Source::Packet::GuildVoteInfo;
using GuildManager = Zov::Data::Manager::Guild;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using ListItem = UiGuildVoteListItem;
using CheckItem = UiGuildVoteListCheckItem;
using VoteListFrame = UiGuildVoteList;
using VotePage = UiGuildVote;

// The list leaves this much room under it for the management row.
constexpr int32_t kManagementRoom = 107;

// The lambda runs while this file's globals are initialized, so the types are registered without
// an explicit call; the bool exists only to give it something to initialize. The field strings are
// the names a template uses, so renaming a member does not require renaming its string, but
// changing a string breaks the link to the template.
const bool kVoteListTypes = [] {
  Engine::TemplateTypes::Register<ListItem>(ListItem::FullName)
      .Field("spriteVoting", &ListItem::spriteVoting)
      .Field("labelTitle", &ListItem::labelTitle)
      .Field("labelFounderTitle", &ListItem::labelFounderTitle)
      .Field("labelFounder", &ListItem::labelFounder)
      .Field("labelTime", &ListItem::labelTime)
      .Field("labelParticipantsTitle", &ListItem::labelParticipantsTitle)
      .Field("labelParticipants", &ListItem::labelParticipants)
      .Field("labelStatus", &ListItem::labelStatus)
      .Field("button", &ListItem::button);
  // Inherits brings in the fields of the ordinary row, so only the added toggle is listed.
  Engine::TemplateTypes::Register<CheckItem>(CheckItem::FullName)
      .Inherits<ListItem>()
      .Field("toggleCheck", &CheckItem::toggleCheck);
  Engine::TemplateTypes::Register<VoteListFrame>(VoteListFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollview", &VoteListFrame::scrollview)
      .Field("widgetList", &VoteListFrame::widgetList)
      .Field("itemTemplate", &VoteListFrame::itemTemplate)
      .Field("checkItemTemplate", &VoteListFrame::checkItemTemplate)
      .Field("labelEmpty", &VoteListFrame::labelEmpty)
      .Field("buttonManagement", &VoteListFrame::buttonManagement)
      .Field("labelManagement", &VoteListFrame::labelManagement)
      .Field("widgetManagement", &VoteListFrame::widgetManagement)
      .Field("buttonSelectAll", &VoteListFrame::buttonSelectAll)
      .Field("buttonDelete", &VoteListFrame::buttonDelete)
      .Field("buttonCancel", &VoteListFrame::buttonCancel)
      .Field("labelSelectAll", &VoteListFrame::labelSelectAll)
      .Field("labelDelete", &VoteListFrame::labelDelete)
      .Field("labelCancel", &VoteListFrame::labelCancel);
  Engine::TemplateTypes::Register<VotePage>(VotePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("toggleGroupTab", &VotePage::toggleGroupTab)
      .Field("labelTabStart", &VotePage::labelTabStart)
      .Field("labelTabList", &VotePage::labelTabList)
      .Field("spriteReddot", &VotePage::spriteReddot)
      .Field("labelReddot", &VotePage::labelReddot)
      .Field("buttonBlockStart", &VotePage::buttonBlockStart)
      .Field("frameStart", &VotePage::frameStart)
      .Field("frameList", &VotePage::frameList);
  return true;
}();

// Accepts an empty reference and does nothing, so a template that lacks a widget does not stop the
// page. It switches the whole scene object, children included, not just the component.
template <class C>
void VoteShow(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

// Passes no handlers, so nothing here reads the answer. The rows are redrawn through the
// GuildVoteList change callback that the list adds in OnEnable.
void VoteSendList() {
  Net::Web::Manager::Send(std::make_shared<W::GuildVoteList>(), nullptr, nullptr, nullptr, LockType::Delayed);
}

// Uses the synchronized clock, not the device's own, because end times are compared with it. Part
// seconds are cut off: 999.9 gives 999.
int64_t VoteNow() { return Zov::Number::FloorToInt64(Context::SynchronizedSecond()); }

// The end second itself counts as over. With end_time 1000, a clock of 999.9 floors to 999 and the
// vote still runs; at 1000.0 it has ended.
bool VoteIsRunning(const VoteInfo& vote) { return vote.end_time > VoteNow(); }

std::string VoteEndText(const VoteInfo& vote) {
  try {
    return X::ToLocalTimeText(::XDateTime::EpochToDateTime(vote.end_time));
  } catch (const std::out_of_range&) {
    // An end time outside the range a date can hold gives an empty label, and the rest of the row
    // is still drawn.
    return std::string();
  }
}

// The closing [-] ends the colour, so it does not carry on into text placed after it.
std::string VoteColoured(const char* colour, int32_t text) { return std::string(colour) + ToLocalize(text) + "[-]"; }

}  // namespace

// Without guild data the answer is false, so the page starts in its restricted form. The
// permission is looked up on each call, and a changed rank therefore takes effect at the next
// refresh.
bool HasManageVote() {
  auto guild = GuildManager::GuildData();
  return guild && guild->HasPermission(T::GuildPermission::MANAGE_VOTE);
}

// ---- rows ----

ListItem::UiGuildVoteListItem() = default;

// Only the widget references are copied. The vote, the timer and its subscriptions start empty, so
// a row cloned from the template cannot stop or listen to another row's countdown.
ListItem::UiGuildVoteListItem(const UiGuildVoteListItem& other)
    : IScrollViewItem(other), spriteVoting(other.spriteVoting), labelTitle(other.labelTitle),
      labelFounderTitle(other.labelFounderTitle), labelFounder(other.labelFounder), labelTime(other.labelTime),
      labelParticipantsTitle(other.labelParticipantsTitle), labelParticipants(other.labelParticipants),
      labelStatus(other.labelStatus), button(other.button) {}

ListItem::~UiGuildVoteListItem() { StopTimer(); }

// The filtered title can still contain markup characters; Set escapes them afterwards.
std::string ListItem::ShownTitle(const VoteInfo& vote) const { return X::ToProhibitFilterText(vote.title); }

// May be called repeatedly and before any timer exists, as Set, OnDisable and the destructor all
// do. Disposing _onEnd also cancels the delayed list request, because that request is stored in
// the same field once the countdown has ended.
void ListItem::StopTimer() {
  if (_timer) _timer->Stop();
  _timer.reset();
  _everySecond.Dispose();
  _onEnd.Dispose();
}

// A hidden row must not go on counting or ask for the list. After it is enabled again its
// countdown stands still until Set runs once more.
void ListItem::OnDisable() {
  IScrollViewItem::OnDisable();
  StopTimer();
}

// Fills a row that may have shown another vote before, so each label, the timer and the click
// handler have to be replaced, not merely added to.
void ListItem::Set(const VoteInfo& vote) {
  // A copy owned by the row: the argument is an element of the list's vector, which the next
  // Refresh replaces.
  _vote = std::make_shared<VoteInfo>(vote);
  const std::string me = Context::MyAccountId();
  // Players write the title, so it is escaped; otherwise something like [FF0000] in it would
  // colour the label instead of being shown. The founder's name below gets the same treatment.
  X::SetText(labelTitle, Widgets::EscapeMarkup(ShownTitle(vote)));
  X::SetLocalized(labelFounderTitle, 102583);
  auto members = GuildManager::GuildMemberList();
  // The founder is looked up among the present members. If the member list has not arrived or the
  // founder is not in it, the label reads None.
  auto founder = members ? members->GetGuildMemeber(vote.founder) : nullptr;
  X::SetText(labelFounder, founder ? Widgets::EscapeMarkup(founder->name) : std::string("None"));
  X::SetLocalized(labelParticipantsTitle, 100543);
  // Votes cast against members entitled to vote, for example 3 / 10.
  X::SetText(labelParticipants, std::to_string(vote.GetParticipantAlreadyVoteCount()) + " / " +
                                    std::to_string(vote.participant_list.size()));
  // Chosen by whether this player has voted. For a vote that has ended the text is overwritten
  // below, so this line must stay ahead of that branch.
  X::SetText(labelStatus, vote.AlreadyVote(me) ? VoteColoured("[FFA400FF]", 100548)
                                               : VoteColoured("[56CEFFFF]", 100547));
  // Must come before the new timer is made: a reused row may still be counting for its previous
  // vote, and that timer would keep writing to labelTime.
  StopTimer();
  if (!VoteIsRunning(vote)) {
    X::SetText(labelTime, VoteEndText(vote));
    X::SetText(labelStatus, VoteColoured("[FF2222FF]", 100549));
  } else {
    // The remaining whole seconds: an end_time of 1000 with the clock at 940 gives a timer of 60
    // seconds.
    _timer = Vantel::Utility::Timer::CreateFromSeconds(vote.end_time - VoteNow(), int64_t{0}, false);
    Engine::Ref<ListItem> self(this);
    auto show = [self](const Vantel::Utility::ITimerPtr& t) {
      if (!self || !t) return;
      // Clamped at zero so a tick arriving late cannot show a negative time.
      const int64_t left = std::max<int64_t>(0, t->RemainTicks());
      X::SetText(self->labelTime, ToLocalize(101636) + " " + X::ToDHMS(Engine::TimeSpan::FromTicks(left)));
    };
    _everySecond = _timer->ObservableOnEverySecond().Subscribe(show);
    // The server closes the vote at its end: read the list again shortly after.
    _onEnd = _timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (!self) return;
      // Replaces the finished end subscription with a two second wait. Keeping it in _onEnd lets
      // StopTimer cancel the request if the row is hidden or given another vote in the meantime.
      self->_onEnd = Rx::Timer(2.0).Subscribe([](int64_t) { VoteSendList(); });
    });
    _timer->Start();
    // Called once by hand so the label is right at once and does not keep its earlier text until
    // the first tick.
    show(_timer);
  }
  // The click handler keeps its own share of the copied vote, so it opens the vote the row showed
  // even after the list has been replaced.
  auto shown = _vote;
  X::SetClickEvent(button, [shown] {
    if (auto page = UI_::OpenContent<UiGuildVoteSelect>(std::string())) page->SetContent(*shown);
  });
}

void ListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteVoting);
  v(labelTitle);
  v(labelFounderTitle);
  v(labelFounder);
  v(labelTime);
  v(labelParticipantsTitle);
  v(labelParticipants);
  v(labelStatus);
  v(button);
}

CheckItem::UiGuildVoteListCheckItem(const UiGuildVoteListCheckItem& other)
    : ListItem(other), toggleCheck(other.toggleCheck) {}

// Rows in edit mode take the stored title as it is, without the prohibit filter the ordinary row
// applies.
std::string CheckItem::ShownTitle(const VoteInfo& vote) const { return vote.title; }

// Stores the id and callback before touching the toggle, so that any report the toggle makes
// already concerns the new vote. Without a toggle the row is still drawn but cannot be chosen.
void CheckItem::Set(const VoteInfo& vote, bool isSelected, OnSelect callback) {
  ListItem::Set(vote);
  _voteId = vote.id;
  _onSelect = std::move(callback);
  if (!toggleCheck) return;
  Engine::Ref<CheckItem> self(this);
  // Rows are reused, so each Set would otherwise add one more listener and a single touch would be
  // reported several times.
  toggleCheck->OnToggleChange.RemoveAllListeners();
  toggleCheck->OnToggleChange.AddListener([self](bool on) {
    if (self && self->_onSelect) self->_onSelect(self->_voteId, on);
  });
  // Should this raise OnToggleChange, the listener reports a state the list already holds, and
  // OnToggleVoteListItem ignores it.
  toggleCheck->SetToggle(isSelected, true);
}

void CheckItem::VisitReferences(Engine::ReferenceVisitor& v) {
  ListItem::VisitReferences(v);
  v(toggleCheck);
}

// ---- list ----

VoteListFrame::UiGuildVoteList() = default;

// Only widget references are taken over. The copy starts unprepared, with no votes, selection or
// change callback, and so sets up its own handlers when first enabled.
VoteListFrame::UiGuildVoteList(const UiGuildVoteList& other)
    : UiFrame(other), IScrollViewController(other), scrollview(other.scrollview), widgetList(other.widgetList),
      itemTemplate(other.itemTemplate), checkItemTemplate(other.checkItemTemplate), labelEmpty(other.labelEmpty),
      buttonManagement(other.buttonManagement), labelManagement(other.labelManagement),
      widgetManagement(other.widgetManagement), buttonSelectAll(other.buttonSelectAll),
      buttonDelete(other.buttonDelete), buttonCancel(other.buttonCancel), labelSelectAll(other.labelSelectAll),
      labelDelete(other.labelDelete), labelCancel(other.labelCancel) {}

// Covers a frame destroyed while its callback is still registered. The scroll view was given a
// bare pointer to this object by Initialize, so it has to be cleared here or it would be left
// pointing at a dead controller.
VoteListFrame::~UiGuildVoteList() {
  if (_onChange) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::GuildVoteList>(
        std::static_pointer_cast<const Zov::Data::OnChange<T::GuildVoteList>>(_onChange));
  }
  _resetLater.Dispose();
  if (scrollview) scrollview->SetController(nullptr);
}

// Runs once, at the first enable, guarded by _prepared. The two row templates are hidden here
// because they are scene objects themselves and would otherwise show as rows without a vote.
void VoteListFrame::Prepare() {
  _prepared = true;
  X::SetLocalized(labelEmpty, 100551);
  X::SetLocalized(labelManagement, 100186);
  X::SetLocalized(labelSelectAll, 101620);
  X::SetLocalized(labelDelete, 101726);
  X::SetLocalized(labelCancel, 101654);
  VoteShow(itemTemplate, false);
  VoteShow(checkItemTemplate, false);
  Engine::Ref<VoteListFrame> self(this);
  X::SetClickEvent(buttonManagement, [self] {
    if (!self) return;
    self->ShowManagementButton(false);
    // Rebuild and not Refresh: Refresh would put the management button back and leave edit mode at
    // once.
    self->Rebuild();
  });
  X::SetClickEvent(buttonCancel, [self] {
    if (!self) return;
    // Leaving edit mode by Cancel drops the choice, so the next round of editing starts with
    // nothing ticked.
    self->_selected.clear();
    self->ShowManagementButton(true);
    self->Rebuild();
  });
  X::SetClickEvent(buttonSelectAll, [self] {
    if (self) self->OnSelectAll();
  });
  X::SetClickEvent(buttonDelete, [self] {
    if (self) self->OnDelete();
  });
  if (scrollview) scrollview->Initialize(this);
}

// The callback is added before the list is requested, so the answer finds a listener. The check on
// _onChange keeps a second enable from registering twice, which would refresh the list twice for
// each change.
void VoteListFrame::OnEnable() {
  UiFrame::OnEnable();
  if (!_prepared) Prepare();
  if (!_onChange) {
    Engine::Ref<VoteListFrame> self(this);
    auto callback = Zov::Data::MakeCallback<T::GuildVoteList>([self](const std::shared_ptr<T::GuildVoteList>&) {
      if (self) self->Refresh();
    });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<T::GuildVoteList>(callback);
    _onChange = callback;
  }
  VoteSendList();
}

void VoteListFrame::OnDisable() {
  UiFrame::OnDisable();
  if (_onChange) {
    // The field holds the callback under a general type, so it is cast back to remove it. The cast
    // is unchecked and correct only because OnEnable stores nothing but a GuildVoteList callback
    // there.
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::GuildVoteList>(
        std::static_pointer_cast<const Zov::Data::OnChange<T::GuildVoteList>>(_onChange));
    // Cleared so that the next OnEnable registers again. Changes missed while hidden do not
    // matter, since enabling also asks for the list afresh.
    _onChange.reset();
  }
  _resetLater.Dispose();
}

// The button and the management row are opposites, and the edit flag follows them. The flag
// decides which row template is used, so the scroll view must be rebuilt after this call for the
// change to be seen.
void VoteListFrame::ShowManagementButton(bool show) {
  VoteShow(buttonManagement, show);
  if (widgetManagement) widgetManagement->SetActive(!show);
  _isEditMode = !show;
}

// Adding an id already chosen or removing one that is not changes nothing, so no id appears twice.
// Select All and repeated toggle reports rely on this.
void VoteListFrame::OnToggleVoteListItem(int32_t voteId, bool on) {
  auto found = std::find(_selected.begin(), _selected.end(), voteId);
  if (on && found == _selected.end()) _selected.push_back(voteId);
  if (!on && found != _selected.end()) _selected.erase(found);
}

// Takes the stored votes anew, and with them drops the selection and edit mode: ids chosen earlier
// may no longer exist.
void VoteListFrame::Refresh() {
  _selected.clear();
  const bool manager = HasManageVote();
  if (widgetList) widgetList->bottomAnchor.absolute = manager ? kManagementRoom : 0;
  if (manager) {
    ShowManagementButton(true);
  } else {
    // Both parts are hidden for members without the permission. ShowManagementButton cannot do
    // this, as it always leaves one of the two visible.
    VoteShow(buttonManagement, false);
    if (widgetManagement) widgetManagement->SetActive(false);
    _isEditMode = false;
  }
  const std::string me = Context::MyAccountId();
  std::vector<VoteInfo> toVote, voted, ended;
  if (auto votes = GuildManager::GuildVoteList()) {
    for (const auto& vote : votes->voteList) {
      // Tested before AlreadyVote, so a vote that has ended goes to the last group whether or not
      // this player took part.
      if (!VoteIsRunning(vote)) {
        ended.push_back(vote);
      } else if (vote.AlreadyVote(me)) {
        voted.push_back(vote);
      } else {
        toVote.push_back(vote);
      }
    }
  }
  // Newest start first. The sort is stable, so votes that began in the same second keep the order
  // of the stored list.
  std::stable_sort(toVote.begin(), toVote.end(),
                   [](const VoteInfo& a, const VoteInfo& b) { return a.start_time > b.start_time; });
  // Ordered by when this player voted, latest first, and not by the vote's own times.
  std::stable_sort(voted.begin(), voted.end(), [&me](const VoteInfo& a, const VoteInfo& b) {
    return a.GetVoteTime(me) > b.GetVoteTime(me);
  });
  std::stable_sort(ended.begin(), ended.end(),
                   [](const VoteInfo& a, const VoteInfo& b) { return a.end_time > b.end_time; });
  // Final order: votes still waiting for this player, then those already answered, then those that
  // are over. An unanswered vote therefore stands above a newer one that has been answered.
  _voteList = std::move(toVote);
  _voteList.insert(_voteList.end(), voted.begin(), voted.end());
  _voteList.insert(_voteList.end(), ended.begin(), ended.end());
  if (scrollview) scrollview->BuildAndRefresh(Location::None);
  VoteShow(labelEmpty, _voteList.empty());
  Engine::Ref<VoteListFrame> self(this);
  // Drops a jump still waiting from an earlier refresh, so several refreshes in one frame scroll
  // only once.
  _resetLater.Dispose();
  // Waits a frame after the build before scrolling to the front, and looks at the frame and its
  // scroll view again then, as either may be gone.
  _resetLater = Rx::NextFrame().Subscribe([self](Rx::Unit) {
    if (self && self->scrollview) self->scrollview->To(Location::Front);
  });
}

// Lays out the same votes again after a change of row kind. Unlike Refresh it leaves the votes,
// selection and edit mode alone and does not jump to the front.
void VoteListFrame::Rebuild() {
  if (scrollview) scrollview->BuildAndRefresh(Location::None);
  VoteShow(labelEmpty, _voteList.empty());
}

void VoteListFrame::OnSelectAll() {
  // Works on the whole list, including rows outside the visible part. It only ever adds, so
  // pressing the button twice does not untick anything.
  for (const auto& vote : _voteList) OnToggleVoteListItem(vote.id, true);
  // The selection changed behind the toggles' backs, so the rows are filled again to show it.
  if (scrollview) scrollview->RefreshContents();
}

void VoteListFrame::OnDelete() {
  // Copied before the question is asked: while the box is open a list change may run Refresh and
  // clear _selected, yet the votes the player was asked about are the ones sent.
  const std::vector<int32_t> chosen = _selected;
  Zov::UI::OpenMessageBoxYesNo("", ToLocalize(100550), [chosen, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result != Result::Yes) return;
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<W::GuildVoteDelete>(chosen),
        [](W::GuildVoteDelete& done) {
          // The rows are not removed locally. A successful delete asks for the list again, and the
          // resulting change clears the selection and edit mode through Refresh.
          if (done.IsSuccess()) VoteSendList();
        },
        nullptr, nullptr, LockType::Delayed);
  });
}

void VoteListFrame::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // One template serves the entire list, so edit mode turns all rows into checkable ones together.
  const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> tmpl =
      _isEditMode ? Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>(checkItemTemplate.Get())
                  : Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>(itemTemplate.Get());
  if (!tmpl) return;
  // One entry for each vote, in list order, so a row's index can be used directly as a place in
  // _voteList.
  for (size_t i = 0; i < _voteList.size(); ++i) buildMeta.push_back(tmpl);
}

void VoteListFrame::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  if (index < 0 || static_cast<size_t>(index) >= _voteList.size()) return;
  const VoteInfo& vote = _voteList[static_cast<size_t>(index)];
  // Pooled rows are named by their place, so a scripted run can pick one.
  item->sceneObject()->name("voteRow" + std::to_string(index));
  // The checkable row is also a ListItem, so it has to be tested first; in the other order it
  // would be filled as an ordinary row and lose its toggle handling.
  if (auto check = item.As<CheckItem>()) {
    // The tick is taken from the stored ids, not from the row, whose toggle may still show the
    // vote it held before it was reused.
    const bool selected = std::find(_selected.begin(), _selected.end(), vote.id) != _selected.end();
    Engine::Ref<VoteListFrame> self(this);
    check->Set(vote, selected, [self](int32_t voteId, bool on) {
      if (self) self->OnToggleVoteListItem(voteId, on);
    });
  } else if (auto row = item.As<ListItem>()) {
    row->Set(vote);
  }
}

void VoteListFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollview);
  v(widgetList);
  v(itemTemplate);
  v(checkItemTemplate);
  v(labelEmpty);
  v(buttonManagement);
  v(labelManagement);
  v(widgetManagement);
  v(buttonSelectAll);
  v(buttonDelete);
  v(buttonCancel);
  v(labelSelectAll);
  v(labelDelete);
  v(labelCancel);
}

// ---- page ----

VotePage::UiGuildVote(const UiGuildVote& other)
    : UiPageForZov(other), toggleGroupTab(other.toggleGroupTab), labelTabStart(other.labelTabStart),
      labelTabList(other.labelTabList), spriteReddot(other.spriteReddot), labelReddot(other.labelReddot),
      buttonBlockStart(other.buttonBlockStart), frameStart(other.frameStart), frameList(other.frameList) {}

// Both frames start hidden and stay so until SetContent picks a tab, so the vote list is not
// requested by a tab nobody has opened.
void VotePage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelTabStart, 100154);
  X::SetLocalized(labelTabList, 100156);
  VoteShow(frameStart, false);
  VoteShow(frameList, false);
  Engine::Ref<VotePage> self(this);
  if (toggleGroupTab) {
    toggleGroupTab->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->TogglegroupTab_onToggleChangeToTrue(index);
    });
  }
  X::SetClickEvent(buttonBlockStart, [] { Zov::UI::ShowToastMessage(ToLocalize(103712)); });
  EventHandlerExtensions::BindEvent<T::GuildVoteList>(
      Engine::Ref<UiFrame>(this), [self](const std::shared_ptr<T::GuildVoteList>&) { if (self) self->RefreshReddot(); },
      EventBind::OpenAndClose);
  // A change in the guild data may give or take the voting permission, so the start tab is checked
  // again. The open tab is not switched.
  EventHandlerExtensions::BindEvent<T::Guild>(
      Engine::Ref<UiFrame>(this), [self](const std::shared_ptr<T::Guild>&) { if (self) self->RefreshSelect(); },
      EventBind::OpenAndClose);
}

void VotePage::SetContent() {
  // Those who may manage votes begin at the start tab, index 0; everyone else begins at the list,
  // index 1.
  const int index = HasManageVote() ? 0 : 1;
  if (toggleGroupTab) {
    toggleGroupTab->Select(index, true);
    // Runs the tab handler for the selected toggle explicitly, so the frame is shown and filled
    // even when that tab was already selected. Without a toggle group the handler is called
    // directly instead.
    toggleGroupTab->ExecuteOnToggleChangeOfSelectToggle();
  } else {
    TogglegroupTab_onToggleChangeToTrue(index);
  }
  RefreshSelect();
}

void VotePage::RefreshSelect() {
  const bool manager = HasManageVote();
  if (toggleGroupTab) {
    const auto& toggles = toggleGroupTab->Toggles();
    // Place 0 is the start tab, matching the index used in the tab handler. An empty group or
    // missing toggle is passed over.
    if (!toggles.empty() && toggles[0]) toggles[0]->SetButtonEnable(manager);
  }
  // Shown just when the start tab is disabled, so a touch there still gets an answer in the form
  // of a toast.
  VoteShow(buttonBlockStart, !manager);
}

void VotePage::RefreshReddot() {
  auto votes = GuildManager::GuildVoteList();
  // No vote data counts as zero, which hides the red dot. The label is written in either case, so
  // it is right when the dot appears again.
  const int32_t count = votes ? votes->GetShouldVotingCount() : 0;
  VoteShow(spriteReddot, count > 0);
  X::SetText(labelReddot, std::to_string(count));
}

void VotePage::TogglegroupTab_onToggleChangeToTrue(int index) {
  // Any other index is ignored before a frame is touched, so the current one stays visible.
  if (index != 0 && index != 1) return;
  VoteShow(frameStart, index == 0);
  VoteShow(frameList, index == 1);
  if (index == 0 && frameStart) {
    Engine::Ref<VotePage> self(this);
    // Filled after the frame is shown. The callback lets the start frame send the player to the
    // list tab, and showing that frame asks the server for the votes again.
    frameStart->SetContent([self] {
      if (!self || !self->toggleGroupTab) return;
      self->toggleGroupTab->Select(1, true);
      self->toggleGroupTab->ExecuteOnToggleChangeOfSelectToggle();
    });
  }
  // Depths are adjusted last, once the visible frame has changed and the start frame, if chosen,
  // has been filled.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

void VotePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(toggleGroupTab);
  // Bound by reference, so the visitor gets the vector's own elements and anything it writes to
  // them stays in the page.
  for (auto& label : labelTabStart) v(label);
  for (auto& label : labelTabList) v(label);
  v(spriteReddot);
  v(labelReddot);
  v(buttonBlockStart);
  v(frameStart);
  v(frameList);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildVote
