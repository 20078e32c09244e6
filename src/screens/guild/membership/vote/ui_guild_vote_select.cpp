// The vote screen, its two kinds of choice cells and the participants popup.
#include "screens/guild/membership/vote/ui_guild_vote_select.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/date_text.h"
#include "core/util/text/translation_string_builder.h"
#include "core/x/x_date_time.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "field/hud/ui_field_object_attachments.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/destroy_batch.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/vote/ui_guild_vote.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildVote {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Context = Zov::Data::Source::Packet::RecordContext;
using Summary = Zov::Data::Source::Packet::AccountSummary;
using VoteInfo = Zov::Data::Source::Packet::GuildVoteInfo;
using GuildManager = Zov::Data::Manager::Guild;
using Builder = Zov::Utility::Translation::TranslationStringBuilder;
using VoteCell = UiGuildVoteSelectVoteItem;
using ResultCell = UiGuildVoteSelectResultItem;
using Row = UiPopupGuildVoteParticipantsItem;
using Participants = UiPopupGuildVoteParticipants;
using Select = UiGuildVoteSelect;

// The value is not read anywhere; initialising it runs the registrations once during static
// initialisation. A new widget reference on one of these types needs a Field entry here, a place
// in its copy constructor and a line in its VisitReferences.
const bool kVoteSelectTypes = [] {
  Engine::TemplateTypes::Register<VoteCell>(VoteCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggle", &VoteCell::toggle)
      .Field("labelText", &VoteCell::labelText);
  Engine::TemplateTypes::Register<ResultCell>(ResultCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelText", &ResultCell::labelText)
      .Field("labelCount", &ResultCell::labelCount)
      .Field("progressBar", &ResultCell::progressBar);
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &Row::labelName)
      .Field("labelPowerTitle", &Row::labelPowerTitle)
      .Field("labelPowerValue", &Row::labelPowerValue)
      .Field("labelNation", &Row::labelNation)
      .Field("spriteFlag", &Row::spriteFlag)
      .Field("commanderProfile", &Row::commanderProfile);
  Engine::TemplateTypes::Register<Participants>(Participants::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &Participants::labelTitle)
      .Field("labelConfirm", &Participants::labelConfirm)
      .Field("buttonClose", &Participants::buttonClose)
      .Field("buttonConfirm", &Participants::buttonConfirm)
      .Field("scrollView", &Participants::scrollView)
      .Field("table", &Participants::table)
      .Field("itemTemplate", &Participants::itemTemplate);
  Engine::TemplateTypes::Register<Select>(Select::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelTitle", &Select::labelTitle)
      .Field("labelStatus", &Select::labelStatus)
      .Field("labelDescription", &Select::labelDescription)
      .Field("labelChoicesCaption", &Select::labelChoicesCaption)
      .Field("labelType", &Select::labelType)
      .Field("buttonParticipants", &Select::buttonParticipants)
      .Field("labelParticipants", &Select::labelParticipants)
      .Field("scrollView", &Select::scrollView)
      .Field("grid", &Select::grid)
      .Field("toggleGroup", &Select::toggleGroup)
      .Field("voteItemTemplate", &Select::voteItemTemplate)
      .Field("resultItemTemplate", &Select::resultItemTemplate)
      .Field("buttonShare", &Select::buttonShare)
      .Field("buttonVote", &Select::buttonVote)
      .Field("labelShare", &Select::labelShare)
      .Field("labelVote", &Select::labelVote);
  // This ties the shell's top right button to the translate handler, which has no direct caller in
  // this code.
  Engine::Messages::Register<Select>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                     &Select::OnClickContentPageRightTopButton);
  return true;
}();

// Switches the whole scene object on or off, not just the component. A null reference is skipped,
// so a layout may leave a widget out.
template <class C>
void SelectShow(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

// An end time that cannot be converted to a date gives an empty text, so one bad record does not
// abort the refresh that asked for it.
std::string SelectEndText(int64_t end) {
  try {
    return X::ToLocalTimeText(::XDateTime::EpochToDateTime(end));
  } catch (const std::out_of_range&) {
    return std::string();
  }
}

// A filtered text as a label shows it: player text never becomes markup.
std::string SelectShown(const std::string& text) { return Widgets::EscapeMarkup(X::ToProhibitFilterText(text)); }

// The parts of a translation, split where the request joined its texts.
std::vector<std::string> SelectSplit(const std::string& text) {
  // With n separators the result has n + 1 parts. If the separator were "|", "a||b" would give
  // "a", "" and "b": empty parts are kept, because OnTranslated finds each text by its position.
  std::vector<std::string> parts;
  const std::string split = Builder::splitText;
  size_t from = 0;
  for (size_t at = text.find(split); at != std::string::npos; at = text.find(split, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + split.size();
  }
  // The tail is added even when it is empty, so the result holds at least one part.
  parts.push_back(text.substr(from));
  return parts;
}

}  // namespace

// ---- cells ----

VoteCell::UiGuildVoteSelectVoteItem(const UiGuildVoteSelectVoteItem& other)
    : UiFrame(other), toggle(other.toggle), labelText(other.labelText) {}

void VoteCell::Set(const std::string& text, bool chosen) {
  Set(text);
  if (toggle) toggle->SetToggle(chosen, true);
}

// Changes the caption alone, so that a translation can replace it without touching what the player
// has ticked. The text goes to the label as given; callers escape it first.
void VoteCell::Set(const std::string& text) { X::SetText(labelText, text); }

void VoteCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggle);
  v(labelText);
}

ResultCell::UiGuildVoteSelectResultItem(const UiGuildVoteSelectResultItem& other)
    : UiFrame(other), labelText(other.labelText), labelCount(other.labelCount), progressBar(other.progressBar) {}

// The total is the number of participants, not of votes cast: 3 choosers among 8 participants fill
// three eighths of the bar and read "3/8". The range is set before the value so that the value is
// applied to the new range.
void ResultCell::Set(const std::string& text, int32_t count, int32_t total) {
  Set(text);
  if (progressBar) {
    progressBar->SetMinMax(0, total);
    progressBar->SetValue(count);
  }
  X::SetText(labelCount, std::to_string(count) + "/" + std::to_string(total));
}

// Used for translated captions; the count and the bar keep what the longer Set gave them.
void ResultCell::Set(const std::string& text) { X::SetText(labelText, text); }

void ResultCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelText);
  v(labelCount);
  v(progressBar);
}

// ---- participants ----

Row::UiPopupGuildVoteParticipantsItem(const UiPopupGuildVoteParticipantsItem& other)
    : UiFrame(other), labelName(other.labelName), labelPowerTitle(other.labelPowerTitle),
      labelPowerValue(other.labelPowerValue), labelNation(other.labelNation), spriteFlag(other.spriteFlag),
      commanderProfile(other.commanderProfile) {}

// The name is player text, so it is escaped before it reaches a label that understands markup.
void Row::Set(const Summary& member) {
  X::SetText(labelName, Widgets::EscapeMarkup(member.name));
  X::SetLocalized(labelPowerTitle, 101925);
  X::SetText(labelPowerValue, X::ToNumberWithComma(static_cast<int64_t>(member.force_value)));
  X::SetIconFlag(spriteFlag, member.nation);
  // The nation is shown by its flag, so the text label for it is switched off.
  SelectShow(labelNation, false);
  if (commanderProfile) commanderProfile->Set(member.profile_image, member.account_id);
}

void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName);
  v(labelPowerTitle);
  v(labelPowerValue);
  v(labelNation);
  v(spriteFlag);
  v(commanderProfile);
}

Participants::UiPopupGuildVoteParticipants(const UiPopupGuildVoteParticipants& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelConfirm(other.labelConfirm),
      buttonClose(other.buttonClose), buttonConfirm(other.buttonConfirm), scrollView(other.scrollView),
      table(other.table), itemTemplate(other.itemTemplate) {}

// Cancels a layout still waiting for the next frame, so it does not fire for a popup that is gone.
Participants::~UiPopupGuildVoteParticipants() { _layoutLater.Dispose(); }

void Participants::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 100543);
  X::SetLocalized(labelConfirm, 101656);
  // The template is itself an object in the layout and would show up as a blank row if left on.
  SelectShow(itemTemplate, false);
  Engine::Ref<Participants> self(this);
  // Both buttons only close the popup. The handlers hold a reference and test it at each click, as
  // the popup may have gone by then.
  for (const auto& button : {buttonClose, buttonConfirm}) {
    X::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
}

// Replaces all rows, so it may be called again on an open popup. The vote is used only during the
// call and no reference to it is kept.
void Participants::SetContent(const VoteInfo& vote) {
  {
    // One compaction of the world's lists for the whole clearing, not one per row.
    Engine::DestroyBatch batch;
    for (const auto& row : _rows) {
      if (row) Engine::DestroyImmediate(row->sceneObject());
    }
  }
  // The entries now refer to destroyed objects and must go before new rows are added, or the next
  // clearing and VisitReferences would still walk over them.
  _rows.clear();
  auto members = GuildManager::GuildMemberList();
  // The vote names its participants by account id, and this lookup turns an id into a member
  // record. It answers null while there is no guild member list.
  auto people = vote.GetVoteParticipants([members](const std::string& id) -> std::shared_ptr<const Summary> {
    return members ? members->GetGuildMemeber(id) : nullptr;
  });
  // Strongest first. The sort is stable, so equals keep the order the vote gave them: 500, 900,
  // 500 becomes 900 and then the two 500s as they stood.
  std::stable_sort(people.begin(), people.end(),
                   [](const Summary& a, const Summary& b) { return a.force_value > b.force_value; });
  if (itemTemplate && table) {
    for (const auto& member : people) {
      auto row = Engine::Instantiate(itemTemplate, table->transform());
      if (!row) continue;
      // The template was switched off in InitializePage, so its copy has to be switched on here.
      row->sceneObject()->SetActive(true);
      row->Set(member);
      _rows.push_back(row);
    }
  }
  Engine::Ref<Participants> self(this);
  // Drops a layout still pending from an earlier call, so that two calls within one frame lay the
  // rows out once.
  _layoutLater.Dispose();
  _layoutLater = Rx::NextFrame().Subscribe([self](Rx::Unit) {
    if (!self) return;
    // The table places its rows before the scroll view goes back to its start, because the extent
    // to scroll depends on where the rows end up.
    if (self->table) self->table->Reposition();
    if (self->scrollView) self->scrollView->ResetPosition();
  });
}

void Participants::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(labelConfirm);
  v(buttonClose);
  v(buttonConfirm);
  v(scrollView);
  v(table);
  v(itemTemplate);
  // Rows made at run time are held only in this vector, so they are reported one by one besides
  // the fixed widgets.
  for (auto& row : _rows) v(row);
}

// ---- vote screen ----

Select::UiGuildVoteSelect() = default;

// Only the widget references are copied. The vote, the timer, the cells and the subscriptions are
// left out, so a copy shows no vote until its own SetContent.
Select::UiGuildVoteSelect(const UiGuildVoteSelect& other)
    : UiPageForZov(other), labelTitle(other.labelTitle), labelStatus(other.labelStatus),
      labelDescription(other.labelDescription), labelChoicesCaption(other.labelChoicesCaption),
      labelType(other.labelType), buttonParticipants(other.buttonParticipants),
      labelParticipants(other.labelParticipants), scrollView(other.scrollView), grid(other.grid),
      toggleGroup(other.toggleGroup), voteItemTemplate(other.voteItemTemplate),
      resultItemTemplate(other.resultItemTemplate), buttonShare(other.buttonShare), buttonVote(other.buttonVote),
      labelShare(other.labelShare), labelVote(other.labelVote) {}

Select::~UiGuildVoteSelect() {
  StopTimer();
  _resetLater.Dispose();
}

void Select::InitializePage() {
  UiPageForZov::InitializePage();
  // Both cell templates stay hidden; Refresh copies one or the other and switches the copies on.
  SelectShow(voteItemTemplate, false);
  SelectShow(resultItemTemplate, false);
  X::SetLocalized(labelChoicesCaption, 100161);
  X::SetLocalized(labelParticipants, 100543);
  X::SetLocalized(labelShare, 102441);
  X::SetLocalized(labelVote, 103939);
  Engine::Ref<Select> self(this);
  X::SetClickEvent(buttonParticipants, [self] {
    if (self) self->OnParticipants();
  });
  X::SetClickEvent(buttonShare, [self] {
    if (self) self->OnShare();
  });
  X::SetClickEvent(buttonVote, [self] {
    if (self) self->OnVote();
  });
}

void Select::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Asleep, the countdown stopped: it starts again from the time left now,
  // or shows the end that passed meanwhile.
  if (_vote) ShowStatus();
}

void Select::OnSleep() {
  UiPageForZov::OnSleep();
  StopTimer();
}

// Works with no timer running, so callers need not check. Dropping both subscriptions along with
// the timer keeps an old countdown from writing over a newer status text.
void Select::StopTimer() {
  if (_timer) _timer->Stop();
  _timer.reset();
  _everySecond.Dispose();
  _onEnd.Dispose();
}

// The screen keeps its own copy, since later clicks, wake-ups and translations read the vote long
// after the caller's reference may have ended.
void Select::SetContent(const VoteInfo& vote) {
  _vote = std::make_unique<VoteInfo>(vote);
  Refresh();
}

// The title depends on _isResultMode, so that flag must be settled before this is called. Outside
// a content page there is no shell button to set, and nothing happens.
void Select::SetShellButton(const char* sprite) {
  auto content = ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  if (!content) return;
  const std::string title = ToLocalize(_isResultMode ? 100552 : 103715);
  auto data = std::make_shared<Zov::Scene::Ui::UiContentPage::ContentData>();
  data->ContentType = Zov::Scene::Ui::UiContentPage::EContentType::sprite;
  data->Title = title;
  data->SpriteName = sprite;
  content->SetContent(data);
  content->ContentTitle(title);
}

// Leaves both cell lists empty. Refresh relies on this, as the mode may have changed and the old
// cells may be of the other kind.
void Select::ClearCells() {
  // One compaction of the world's lists for the whole clearing, not one per row.
  Engine::DestroyBatch batch;
  for (const auto& cell : _voteItems) {
    if (cell) Engine::DestroyImmediate(cell->sceneObject());
  }
  for (const auto& cell : _resultItems) {
    if (cell) Engine::DestroyImmediate(cell->sceneObject());
  }
  _voteItems.clear();
  _resultItems.clear();
}

// Shows either the end time or a countdown. The current time is rounded down to whole seconds:
// with an end at 1000 and a clock at 940.7, now is 940 and 60 seconds are left. A vote whose end
// equals now already counts as ended.
void Select::ShowStatus() {
  if (!_vote) return;
  const VoteInfo& vote = *_vote;
  const int64_t now = Zov::Number::FloorToInt64(Context::SynchronizedSecond());
  const bool running = vote.end_time > now;
  // Done before either branch, so a repeated call never leaves two timers writing to the same
  // label.
  StopTimer();
  if (!running) {
    X::SetText(labelStatus, SelectEndText(vote.end_time));
  } else {
    // The running check above guarantees a length of at least one second.
    _timer = Vantel::Utility::Timer::CreateFromSeconds(vote.end_time - now, int64_t{0}, false);
    Engine::Ref<Select> self(this);
    _everySecond = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
      if (!self || !t) return;
      // A late tick could find the time already used up; the lower bound keeps the label from
      // showing a negative time.
      const int64_t left = std::max<int64_t>(0, t->RemainTicks());
      X::SetText(self->labelStatus, ToLocalize(101636) + " " + X::ToDHMS(Engine::TimeSpan::FromTicks(left)));
    });
    // Copied out because vote refers into _vote, which a later SetContent replaces while the
    // callback may still be held.
    const int64_t end = vote.end_time;
    _onEnd = _timer->ObservableOnEnd().Subscribe([self, end](const Vantel::Utility::ITimerPtr&) {
      if (self) X::SetText(self->labelStatus, SelectEndText(end));
    });
    // Started only after both subscriptions are in place, so that no tick or end is missed.
    _timer->Start();
    // Fills the label at once; otherwise it would keep its earlier text until the timer first
    // reports.
    X::SetText(labelStatus,
               ToLocalize(101636) + " " + X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(vote.end_time - now)));
  }
}

// Rebuilds the whole screen from _vote, both for new content and to bring the original texts back
// after a translation. The mode is decided first, because the shell title, the buttons and the
// kind of cell all follow from it.
void Select::Refresh() {
  if (!_vote) return;
  const VoteInfo& vote = *_vote;
  const std::string me = Context::MyAccountId();
  _items.clear();
  X::SetText(labelTitle, SelectShown(vote.title));
  const int64_t now = Zov::Number::FloorToInt64(Context::SynchronizedSecond());
  const bool running = vote.end_time > now;
  // Voting is offered once: to a participant who has not voted while the vote runs.
  _isResultMode = !(vote.ShouldVote(me) && !vote.AlreadyVote(me) && running);
  _isTranslateMode = false;
  SetShellButton(kSpriteTranslate);
  // Only filled slots become choices: with item_1 to item_3 filled and the rest empty, _items has
  // three entries, numbered 1 to 3 below.
  for (const std::string* item : {&vote.item_1, &vote.item_2, &vote.item_3, &vote.item_4, &vote.item_5, &vote.item_6}) {
    if (!item->empty()) _items.push_back(*item);
  }
  X::SetText(labelDescription, SelectShown(vote.description));
  // The two buttons exclude each other: sharing belongs to the result view and needs the manage
  // permission, voting belongs to the ballot.
  SelectShow(buttonShare, _isResultMode && HasManageVote());
  SelectShow(buttonVote, !_isResultMode);
  ShowStatus();
  // Type 1 allows a single choice and any other type several; the toggle group is set by the same
  // test further down.
  X::SetLocalized(labelType, vote.vote_type == 1 ? 100537 : 100538);
  ClearCells();
  // The player's own choices as a run of digits, the form OnVote builds: "13" stands for choices 1
  // and 3.
  const std::string mine = vote.GetVoteResult(me);
  const int32_t total = static_cast<int32_t>(vote.participant_list.size());
  const Engine::Ref<Engine::Transform> parent = grid ? grid->transform() : Engine::Ref<Engine::Transform>();
  for (size_t i = 0; i < _items.size(); ++i) {
    const int32_t number = static_cast<int32_t>(i) + 1;
    const std::string text = SelectShown(_items[i]);
    if (_isResultMode) {
      if (!resultItemTemplate || !parent) continue;
      auto cell = Engine::Instantiate(resultItemTemplate, parent);
      cell->sceneObject()->SetActive(true);
      cell->Set(text, vote.GetParticipantVoteCount(number), total);
      _resultItems.push_back(cell);
    } else {
      if (!voteItemTemplate || !parent) continue;
      auto cell = Engine::Instantiate(voteItemTemplate, parent);
      cell->sceneObject()->SetActive(true);
      // A plain substring search is exact here because there are at most six choices, so each
      // number is one digit and cannot match part of a longer one.
      cell->Set(text, mine.find(std::to_string(number)) != std::string::npos);
      _voteItems.push_back(cell);
    }
  }
  // From here on the cells exist: the grid places them, and the toggle group is refreshed before
  // it is told whether one or several may be on.
  if (grid) grid->Reposition();
  if (toggleGroup) {
    toggleGroup->Refresh();
    toggleGroup->IsSingleSelect(vote.vote_type == 1);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  Engine::Ref<Select> self(this);
  // A scroll reset still pending from an earlier refresh is replaced, not added to.
  _resetLater.Dispose();
  _resetLater = Rx::NextFrame().Subscribe([self](Rx::Unit) {
    if (self && self->scrollView) self->scrollView->ResetPosition();
  });
}

// Joins the numbers of the ticked cells into one string, so ticks on the first and third cell send
// "13". With nothing ticked the player gets a message and no request is made.
void Select::OnVote() {
  if (!_vote) return;
  std::string result;
  for (size_t i = 0; i < _voteItems.size(); ++i) {
    const auto& cell = _voteItems[i];
    // The position in _voteItems matches the numbering in Refresh, because there either every
    // choice gets a ballot cell or none does.
    if (cell && cell->toggle && cell->toggle->IsToggle()) result += std::to_string(i + 1);
  }
  if (result.empty()) {
    Zov::UI::ShowToastMessage(ToLocalize(100554));
    return;
  }
  Engine::Ref<Select> self(this);
  // The message and the closing are separate callbacks: the first uses nothing of this screen, the
  // second closes it. Neither acts on a failed call, so the screen stays open with its ticks.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildVoting>(_vote->id, result),
      [](W::GuildVoting& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(100553));
      },
      [self](W::GuildVoting& call) {
        if (call.IsSuccess()) self->Close();
      });
}

void Select::OnShare() {
  if (!_vote) return;
  // The id and title are taken before the question is asked, so the answer applies to the vote
  // that was on screen then, even if _vote is replaced meanwhile.
  const int32_t id = _vote->id;
  // Filtered but not escaped, since this title goes into a request and not onto a label.
  const std::string title = X::ToProhibitFilterText(_vote->title);
  Zov::UI::OpenMessageBoxYesNo("", ToLocalize(103940), [id, title, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result != Result::Yes) return;
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<W::ShareGuildVoteResult>(id, title),
        [](W::ShareGuildVoteResult& call) {
          // Only a successful share goes on to run the chat shortcut, with "Guild" as its
          // argument; a failed one ends here.
          if (!call.IsSuccess()) return;
          ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string("Zov.Shortcut.Node.OpenUiChatting"),
                        std::string("Guild"));
        },
        nullptr, nullptr, LockType::Delayed);
  });
}

void Select::OnParticipants() {
  if (!_vote) return;
  // The popup reads the vote while filling its rows and keeps no reference to it, so it does not
  // depend on this screen's copy afterwards.
  if (auto popup = UI_::OpenPopUp<UiPopupGuildVoteParticipants>()) popup->SetContent(*_vote);
}

// Switches between original and translated texts. _isTranslateMode says which of them is wanted,
// _isTranslating that an answer is still awaited; clicks are ignored until it comes, so requests
// started here do not overlap.
void Select::OnClickContentPageRightTopButton() {
  if (_isTranslating || !_vote) return;
  if (_isTranslateMode) {
    SetShellButton(kSpriteTranslate);
    _isTranslateMode = false;
    // The original texts are not stored apart from _vote, so going back means building the screen
    // from it again.
    Refresh();
    return;
  }
  SetShellButton(kSpriteTranslated);
  // Both flags are set before the request goes out. If the answer came within the call itself,
  // OnTranslated would otherwise discard it, and _isTranslating would then be left on, blocking
  // later clicks.
  _isTranslateMode = true;
  _isTranslating = true;
  Builder builder;
  // The order is a contract with OnTranslated: title, description, then the choices. Three choices
  // make five texts, with the choices at positions 2 to 4.
  builder.AddText(_vote->title);
  builder.AddText(_vote->description);
  for (const auto& item : _items) builder.AddText(item);
  Engine::Ref<Select> self(this);
  ZOV_CALL_SEAM(Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate, builder.ToString(),
                std::function<void(const std::string&)>([self](const std::string& translation) {
                  if (self) self->OnTranslated(translation);
                }));
}

void Select::OnTranslated(const std::string& translation) {
  // Cleared before the early return, so the button works again even when the answer itself is
  // dropped.
  _isTranslating = false;
  // A translation that left translate mode meanwhile changes nothing.
  if (!_isTranslateMode) return;
  const auto parts = SelectSplit(translation);
  if (!parts.empty()) X::SetText(labelTitle, SelectShown(parts[0]));
  // Each part is checked for on its own; an answer with fewer parts leaves the remaining texts as
  // they were.
  if (parts.size() > 1) X::SetText(labelDescription, Widgets::EscapeMarkup(parts[1]));
  // Written as i + 2 < size because size is unsigned: with one part, size - 2 would wrap to a huge
  // number. Five parts give i from 0 to 2, one for each choice.
  for (size_t i = 0; i + 2 < parts.size(); ++i) {
    const std::string text = Widgets::EscapeMarkup(parts[i + 2]);
    if (_isResultMode) {
      // Parts beyond the last cell are ignored. Only the caption changes, so counts and ticks
      // stay.
      if (i < _resultItems.size() && _resultItems[i]) _resultItems[i]->Set(text);
    } else if (i < _voteItems.size() && _voteItems[i]) {
      _voteItems[i]->Set(text);
    }
  }
}

void Select::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelTitle);
  v(labelStatus);
  v(labelDescription);
  v(labelChoicesCaption);
  v(labelType);
  v(buttonParticipants);
  v(labelParticipants);
  v(scrollView);
  v(grid);
  v(toggleGroup);
  v(voteItemTemplate);
  v(resultItemTemplate);
  v(buttonShare);
  v(buttonVote);
  v(labelShare);
  v(labelVote);
  // The cells are made at run time and kept in these two lists, of which at most one is filled
  // after a refresh.
  for (auto& cell : _voteItems) v(cell);
  for (auto& cell : _resultItems) v(cell);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildVote
