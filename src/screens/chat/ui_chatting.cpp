// The chat page: channels, sending, notices, mentions and the megaphone.
#include "screens/chat/ui_chatting.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/record_context.h"
#include "data/state/base/module_data.h"
#include "data/state/social/chat_state.h"
#include "data/state/social/guild_targets.h"
#include "data/state/state_seams.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/categories/vip.h"
#include "data/store/local/chat_state.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/chat/chatting_frames.h"
#include "screens/chat/ui_chatting_guild_member_select.h"
#include "screens/chat/ui_frame_chatting_list.h"
#include "screens/chat/ui_popup_select_megaphone.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/input_keyboard_height_tracer.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Chatting {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace DC = Zov::Data::Target::DataChat;
namespace LC = Zov::Data::Local::ChattingMessage;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using Page = UiChatting;

// Channels are told apart by comparing these strings with what MessageGroup::Id() returns, so they
// have to match the ids given by the chat data exactly.
constexpr const char* kGroupAll = "all";
constexpr const char* kGroupGuild = "guild";
constexpr const char* kGroupTimeline = "timeline";
constexpr const char* kGroupVip = "vip";
constexpr const char* kGuildEntryPage = "Zov.Scene.Ui.Content.Guild.UiGuildCreateAndList";

// Runs during static initialization. The strings are the names the page's template uses for its
// fields; one that no longer matches leaves its field unset, and most code below passes over an
// unset field.
const bool kChattingTypes = [] {
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("tabGroup", &Page::tabGroup)
      .Field("tabGrid", &Page::tabGrid)
      .Field("tabTemplate", &Page::tabTemplate)
      .Field("inputZone", &Page::inputZone)
      .Field("inputCover", &Page::inputCover)
      .Field("buttonTimelineArrow", &Page::buttonTimelineArrow)
      .Field("labelTimelineClose", &Page::labelTimelineClose)
      .Field("chattingList", &Page::chattingList)
      .Field("widgetNoGuild", &Page::widgetNoGuild)
      .Field("labelNoGuildTitle", &Page::labelNoGuildTitle)
      .Field("buttonJoinGuild", &Page::buttonJoinGuild)
      .Field("labelJoinGuild", &Page::labelJoinGuild)
      .Field("tableNotice", &Page::tableNotice)
      .Field("timelinePreview", &Page::timelinePreview)
      .Field("buttonUpperNotice", &Page::buttonUpperNotice)
      .Field("spriteUpperNoticeBubble", &Page::spriteUpperNoticeBubble)
      .Field("labelUpperNotice", &Page::labelUpperNotice)
      .Field("buttonNewNotice", &Page::buttonNewNotice)
      .Field("labelNewNotice", &Page::labelNewNotice)
      .Field("inputKeyboardHeightTracer", &Page::inputKeyboardHeightTracer);
  return true;
}();

template <class C>
void PageShow(const Engine::Ref<C>& c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

// A guild record may exist with an id of 0, which counts as being in no guild.
bool PageInGuild() {
  auto guild = Zov::Data::Manager::Guild::MyGuild();
  return guild && guild->guild_id > 0;
}

std::shared_ptr<DC::MessageNotify> PageChat() { return Zov::Data::Manager::Common::ChatMessages(); }

// A missing module counts as level 0, so the level check in SendChat turns the player away
// whenever a positive level is required.
int32_t PageCommandCenterLevel() {
  auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return module ? module->Level() : 0;
}

// Characters, not bytes: a message of 500 letters of any script passes.
size_t PageCharacters(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Skipping them
    // counts characters: the bytes C3 A9 are one letter, and only C3 is counted.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string PageCountText(int32_t textId, int64_t count) {
  return Zov::Text::Format("{0} {1}", ToLocalize(textId), std::to_string(count));
}

}  // namespace

// Keeps the two data callbacks between waking and sleeping, because removal has to be given the
// same callback that was added.
struct Page::Bindings {
  Zov::Data::Local::LocalCallback hashTag;
  Zov::Data::Local::LocalCallback reuse;
};

// Copies the template fields only. Groups, tabs, timers, the chosen megaphone and the bindings
// start fresh, so a copy needs its own InitializePage before it can wake.
Page::UiChatting(const UiChatting& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), tabGroup(other.tabGroup), tabGrid(other.tabGrid),
      tabTemplate(other.tabTemplate), inputZone(other.inputZone), inputCover(other.inputCover),
      buttonTimelineArrow(other.buttonTimelineArrow), labelTimelineClose(other.labelTimelineClose),
      chattingList(other.chattingList), widgetNoGuild(other.widgetNoGuild),
      labelNoGuildTitle(other.labelNoGuildTitle), buttonJoinGuild(other.buttonJoinGuild),
      labelJoinGuild(other.labelJoinGuild), tableNotice(other.tableNotice), timelinePreview(other.timelinePreview),
      buttonUpperNotice(other.buttonUpperNotice), spriteUpperNoticeBubble(other.spriteUpperNoticeBubble),
      labelUpperNotice(other.labelUpperNotice), buttonNewNotice(other.buttonNewNotice),
      labelNewNotice(other.labelNewNotice), inputKeyboardHeightTracer(other.inputKeyboardHeightTracer) {}

// Covers a page destroyed without going to sleep first. A page that was never initialized has no
// bindings and nothing to remove.
Page::~UiChatting() {
  if (!_bindings) return;
  Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<LC::Target::TargetHashTag>(_bindings->hashTag);
  Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<LC::Target::TargetReuseMessage>(_bindings->reuse);
}

// The selection is an index into _messageGroup, which ReadGroups refills. The bounds check turns
// an unset index, or one past the end of a shorter list, into null, and callers have to expect
// that.
std::shared_ptr<DC::MessageGroup> Page::_selectMessages() const {
  if (_selectIndex < 0 || static_cast<size_t>(_selectIndex) >= _messageGroup.size()) return nullptr;
  return _messageGroup[static_cast<size_t>(_selectIndex)];
}

std::string Page::SelectedGroupId() const {
  auto group = _selectMessages();
  return group ? group->Id() : std::string();
}

// The timer pointer doubles as the flag: it is set when a send begins a pause and cleared when the
// pause ends or the page sleeps.
bool Page::IsSendIntervalRunning() const { return static_cast<bool>(_sendChatRestrictTimer); }

// Also fills _viewMessageGroupId, the ids that may be shown and their order. The list is emptied
// first, so without chat data the page has no groups and no selection.
void Page::ReadGroups() {
  _messageGroup.clear();
  auto chat = PageChat();
  if (!chat) return;
  if (auto groups = chat->GetMessagesGroups(&_viewMessageGroupId)) _messageGroup = *groups;
}

// Wires up everything that lasts for the page's lifetime. Handlers capture a reference to the page
// and test it before use, because they can be called after the page is gone. The data callbacks
// are only created here; OnWakeUp registers them.
void Page::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kChattingTypes;
  _bindings = std::make_unique<Bindings>();
  Engine::Ref<Page> self(this);
  if (inputKeyboardHeightTracer) {
    inputKeyboardHeightTracer->onChangeEvent.AddListener([self] {
      if (self) self->OnKeyboardChange();
    });
  }
  if (tabTemplate) tabTemplate->sceneObject()->SetActive(false);
  if (inputZone) {
    // Has to come before the two button calls below: Set hides the loudspeaker button, and
    // SetLoudSpeakerButtonClickEvent shows it again and moves the text field aside.
    inputZone->Set(
        kInputLimit,
        [self] {
          if (self) self->OnInputChange();
        },
        [self] {
          if (self) self->OnSubmit();
        });
    inputZone->SetLoudSpeakerButtonClickEvent([self] {
      if (self) self->OnClickLoudSpeaker();
    });
    inputZone->SetSendButtonClickEvent(
        [self] {
          if (self) self->OnSubmit();
        },
        false);
  }
  X::SetLocalized(labelNoGuildTitle, kTextNoGuildTitle);
  X::SetLocalized(labelJoinGuild, kTextJoinGuild);
  OnChangeMegaphoneItem(0);
  X::SetClickEvent(buttonJoinGuild, [self] {
    if (!self) return;
    // The chat page closes before the guild page opens. The target is looked up by class name, and
    // nothing opens if no such class is registered.
    self->Close();
    if (auto page = Zov::UI_::FrameClassByName(kGuildEntryPage)) {
      Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf(ToLocalize(kTextGuildPageTitle)));
    }
  });
  if (tabGroup) {
    tabGroup->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnChangeTab(index);
    });
  }
  // These three listeners follow the page's waking and sleeping, so changes that arrive while it
  // sleeps are not handled here; OnWakeUp reads the state afresh instead.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Account>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshAccount(); },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::MyGuild>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshAccount(); },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<DC::MessageNotify>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshMessageNotify(); },
      EventBind::WakeUpAndSleep);
  if (chattingList) {
    chattingList->onTopScroll.AddListener([self] {
      if (self) self->OnTopScroll();
    });
    chattingList->onUpdateNotice.AddListener([self] {
      if (self) self->OnUpdateNotice();
    });
  }
  ReadGroups();
  if (timelinePreview) {
    timelinePreview->onClick.push_back([self] {
      if (self) self->SetVieMessageGroup(std::string(kGroupTimeline));
    });
  }
  // The timeline has no tab of its own to leave by, so the arrow leads back to the guild channel.
  X::SetClickEvent(buttonTimelineArrow, [self] {
    if (self) self->SetVieMessageGroup(std::string(kGroupGuild));
  });
  X::SetLocalized(labelTimelineClose, kTextTimelineClose);
  _bindings->hashTag = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([self](const auto& target) {
    if (self) self->OnSelectHashTag(target);
  });
  _bindings->reuse = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([self](const auto& target) {
    if (self) self->OnReuseCancelMessage(target);
  });
  PageShow(inputCover, SelectedGroupId() == kGroupGuild && !PageInGuild());
}

// Tabs are parked for reuse, not destroyed. They keep their group id, by which OnWakeUp finds the
// right one again.
void Page::TabClear() {
  for (const auto& tab : visibleTabItem) {
    if (!tab) continue;
    DevKit_::UI_::ParkOwnClone(tab);
    poolTabItem.push_back(tab);
  }
  visibleTabItem.clear();
}

void Page::SetMessageView() {
  ReadGroups();
  auto selected = _selectMessages();
  PageShow(widgetNoGuild, selected && selected->Id() == kGroupGuild && !PageInGuild());
  // Giving a tab its own group again refreshes its badge. The selected tab is left out, since its
  // messages are already on screen and it should not show a new-message badge.
  for (const auto& tab : visibleTabItem) {
    if (tab && tab->Group() != selected) tab->SetMessages(tab->Group());
  }
  if (chattingList) chattingList->Set(selected);
  if (selected) selected->ResetPrevCount();
}

void Page::SetTitle(const std::string& name) {
  Title(name);
  // When the page sits inside a content page, that page's title has to change too.
  if (auto content = ParentPage().As<UiContentPage>()) content->ContentTitle(name);
}

// Rebuilds the tabs from the current groups, returns to the channel used last and then starts
// listening for data. InitializePage must have run before, because the bindings are used without a
// check.
void Page::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  TabClear();
  SetMessageView();
  ReadGroups();
  const bool vip = Zov::Data::Manager::VIP::IsVipChatEnable();
  const int32_t columns = vip ? 3 : 2;
  for (const auto& group : _messageGroup) {
    if (!group) continue;
    // The timeline is reached through its preview line and gets no tab. The VIP channel gets one
    // only while VIP chat is enabled, which is also what makes three columns instead of two.
    if (group->Id() == kGroupTimeline || (!vip && group->Id() == kGroupVip)) continue;
    Engine::Ref<UiFrameTabItemByChatType> tab;
    auto pooled = std::find_if(poolTabItem.begin(), poolTabItem.end(),
                               [&](const auto& t) { return t && t->MessageGroupId() == group->Id(); });
    // A parked tab of the same channel is taken out of the pool before a new one is cloned, so a
    // tab is never in both lists.
    if (pooled != poolTabItem.end()) {
      tab = *pooled;
      poolTabItem.erase(pooled);
    } else if (tabTemplate && tabGroup) {
      tab = Engine::Instantiate(tabTemplate, tabGroup->transform());
    }
    if (!tab) continue;
    tab->transform()->localPosition(Engine::Vector3(0, 0, 0));
    DevKit_::UI_::HandOutOwnClone(tab);
    // The tabs share the full width in whole units: a total of 640 would give 320 each for two
    // columns and 213 for three.
    tab->SetWidth(_tapWidthMax / columns);

    tab->SetMessages(group);
    visibleTabItem.push_back(tab);
  }
  // Comes after all tabs are in place, so that the tab group knows them before a channel is
  // selected below.
  if (tabGroup) tabGroup->Refresh();
  auto chat = PageChat();
  auto last = chat ? chat->lastMessageGroup() : nullptr;
  const std::string lastId = last ? last->Id() : std::string(kGroupAll);
  SetVieMessageGroup(lastId);
  // SetVieMessageGroup does nothing for an id outside the shown groups. The direct call runs the
  // channel switch in that case too, so the list, title and input are set on every wake.
  OnSelectChatType(lastId);
  if (auto group = _selectMessages()) SetTitle(group->name());
  // The grid lays the tabs out in child order: the channels' order, whatever
  // order the pool gave them back in.
  std::vector<Engine::Ref<UiFrameTabItemByChatType>> ordered = visibleTabItem;
  std::stable_sort(ordered.begin(), ordered.end(), [this](const auto& a, const auto& b) {
    auto rank = [this](const Engine::Ref<UiFrameTabItemByChatType>& t) {
      const std::string id = t ? t->MessageGroupId() : std::string();
      // An id that is not in the list ranks behind all known ones, because find then returns the
      // end position.
      return std::find(_viewMessageGroupId.begin(), _viewMessageGroupId.end(), id) - _viewMessageGroupId.begin();
    };
    return rank(a) < rank(b);
  });
  for (const auto& tab : ordered) {
    // Moving each tab to the end in turn leaves the children in sorted order. This has to precede
    // the grid's Reposition.
    if (tab) tab->transform()->SetAsLastSibling();
  }
  if (tabGrid) {
    tabGrid->cellWidth = static_cast<float>(_tapWidthMax / columns);
    tabGrid->Reposition();
  }
  // Registered last, after the channel's input text has been restored, so a mention or re-used
  // text is added to the restored text. OnSleep removes both again.
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<LC::Target::TargetHashTag>(_bindings->hashTag);
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<LC::Target::TargetReuseMessage>(_bindings->reuse);
  // The resting offset of the page, which OnInputChange puts back before it opens the member list.
  if (widgetRoot) widgetRootBottomAnchorOrigin = widgetRoot->bottomAnchor.absolute;
}

// Leaving the page counts as having read the selected channel.
void Page::OnSleep() {
  if (auto group = _selectMessages()) {
    group->SetUnNew();
    group->SetRead();
  }
  if (_bindings) {
    Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<LC::Target::TargetHashTag>(_bindings->hashTag);
    Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<LC::Target::TargetReuseMessage>(_bindings->reuse);
  }
  // The page does not sleep on the timeline, nor on the guild channel without a guild. The order
  // matters: from the timeline a player without a guild first goes to the guild channel, and the
  // next line then moves on to the common one.
  if (SelectedGroupId() == kGroupTimeline) OnSelectChatType(kGroupGuild);
  if (!PageInGuild() && SelectedGroupId() == kGroupGuild) OnSelectChatType(kGroupAll);
  // Goes through pointers to the members so that reset clears the fields themselves. After this
  // neither a send pause nor a wait for an answer is left running.
  for (auto* timer : {&_sendChatRestrictTimer, &_sendChatReceiveWaitTimer}) {
    if (*timer) (*timer)->Stop();
    timer->reset();
  }
  UiPageForZov::OnSleep();
}

Page& Page::SetVieMessageGroup(UiEnumMessageGroup group) {
  return SetVieMessageGroup(std::string(group == UiEnumMessageGroup::Guild ? kGroupGuild : kGroupAll));
}

Page& Page::SetVieMessageGroup(const std::string& groupId) {
  // An id that ReadGroups did not list is ignored and the present channel stays.
  if (std::find(_viewMessageGroupId.begin(), _viewMessageGroupId.end(), groupId) == _viewMessageGroupId.end()) {
    return *this;
  }
  if (!tabGroup) {
    OnSelectChatType(groupId);
    return *this;
  }
  // The timeline has no tab: it is selected directly, its arrow leads back.
  if (groupId == kGroupTimeline) {
    OnSelectChatType(groupId);
    return *this;
  }
  for (size_t i = 0; i < visibleTabItem.size(); ++i) {
    if (visibleTabItem[i] && visibleTabItem[i]->MessageGroupId() == groupId) {
      // The tab group's index is taken as the position in visibleTabItem, here as in OnChangeTab,
      // so the two orders have to agree.
      tabGroup->Select(static_cast<int>(i), true);
      break;
    }
  }
  // Asks the group to run its handler even if the toggle did not change. Coming back from the
  // timeline needs this: the guild tab was never switched off, so selecting it again is no change.
  tabGroup->ExecuteOnToggleChangeOfSelectToggle();
  return *this;
}

void Page::OnChangeTab(int index) {
  if (index < 0 || static_cast<size_t>(index) >= visibleTabItem.size()) return;
  if (auto tab = visibleTabItem[static_cast<size_t>(index)]) OnSelectChatType(tab->MessageGroupId());
  PageShow(inputCover, index == 1 && !PageInGuild());
}

// The one place where the channel changes: it puts away the typed text, closes the old group,
// selects the new one and fills list, title and input for it.
void Page::OnSelectChatType(const std::string& groupId) {
  const std::string typed = inputZone ? inputZone->InputValue() : std::string();
  auto current = _selectMessages();
  // The text is stored under the old channel's id, so this has to happen before _selectIndex
  // moves. An empty field stores nothing.
  if (!typed.empty()) {
    Zov::Data::Local::Manager::UpdateSourceData<LC::Source::SourceStandByChatMessage>(
        {std::make_shared<LC::Source::SourceStandByChatMessage>(current ? current->Id() : std::string(), typed)});
  }
  if (current) {
    current->SetUnNew();
    current->SetRead();
  }
  ReadGroups();
  for (size_t i = 0; i < _messageGroup.size(); ++i) {
    // If no group has the id, the index keeps its old value and the earlier channel remains
    // selected.
    if (_messageGroup[i] && _messageGroup[i]->Id() == groupId) _selectIndex = static_cast<int>(i);
  }
  auto group = _selectMessages();
  PageShow(widgetNoGuild, groupId == kGroupGuild && !PageInGuild());
  if (group) group->SetUnNew();
  // OnWakeUp reads this back to reopen the page on the same channel.
  if (auto chat = PageChat(); chat && group) chat->SetLastMessageGroup(group);
  if (chattingList) {
    // The guild channel keeps room above its list for the timeline's line.
    if (auto panel = chattingList->GetComponent<Widgets::Panel>()) {
      panel->topAnchor.absolute = groupId == kGroupGuild ? kListTopGuild : kListTopOther;
    }
    // Follows the new top anchor, so that the list is measured at its new height before the
    // group's messages are laid out in it.
    chattingList->ResizeScrollview();
    chattingList->Set(group);
  }
  if (group) {
    group->ResetPrevCount();
    SetTitle(group->name());
  }
  const bool timeline = groupId == kGroupTimeline;
  // The timeline is for reading only: the input zone gives way to the arrow that leads back.
  PageShow(inputZone, !timeline);
  PageShow(buttonTimelineArrow, timeline);
  std::string standBy;
  if (auto target = Zov::Data::Local::Manager::GetTargetData<LC::Target::TargetStandByChatMessage>()) {
    standBy = target->GetStandByMessage(groupId);
  }
  // A restored text ending in '@' is set without notifying. Otherwise OnInputChange would take it
  // for a fresh '@' and open the member list again, for example when the page wakes after that
  // list was closed with "hi @" in the field.
  if (inputZone) inputZone->SetInput(standBy, standBy.empty() || standBy.back() != '@');
  // A megaphone choice does not carry over to another channel.
  OnChangeMegaphoneItem(0);
}

// Decides what stands around the list: the timeline line, the upper notice for mentions or unread
// messages, and the lower one for new messages. The list calls it through onUpdateNotice.
void Page::OnUpdateNotice() {
  auto group = _selectMessages();
  if (!group) return;
  const int64_t max = Zov::Table::Manager::game_config.GetInt("CHAT_MAX_COUNT");
  const bool guildShown = group->Id() == kGroupGuild && PageInGuild();
  PageShow(timelinePreview, guildShown);
  if (guildShown && timelinePreview) {
    std::shared_ptr<DC::Message> last;
    for (const auto& g : _messageGroup) {
      // The preview shows a message only while the timeline has something new; otherwise last
      // stays null and the preview falls back to its caption.
      if (g && g->Id() == kGroupTimeline && g->newCount() >= 1) last = g->lastMessage();
    }
    timelinePreview->Set(last);
  }
  Engine::Ref<Page> self(this);
  // Mentions win over unread messages: with 2 mentions and 40 unread the notice counts the 2, and
  // a tap goes to the first mention. The tap handler is replaced each time so that it matches the
  // text.
  if (group->tagMeCount() < 1) {
    if (group->unReadCount() < 1) {
      PageShow(buttonUpperNotice, false);
    } else {
      PageShow(buttonUpperNotice, true);
      PageShow(spriteUpperNoticeBubble, true);
      // The shown count stops at the setting: were it 100, then 250 unread messages would show as
      // 100.
      X::SetText(labelUpperNotice, PageCountText(kTextUnread, std::min<int64_t>(group->unReadCount(), max)));
      X::SetClickEvent(buttonUpperNotice, [self] {
        if (self && self->chattingList) self->chattingList->FindAndFocusToFirstUnreadMessage();
      });
    }
  } else {
    PageShow(buttonUpperNotice, true);
    PageShow(spriteUpperNoticeBubble, false);
    X::SetText(labelUpperNotice, PageCountText(kTextMentions, group->tagMeCount()));
    X::SetClickEvent(buttonUpperNotice, [self] {
      if (self && self->chattingList) self->chattingList->FindAndFocusToFirstTagMeMessage();
    });
  }
  // The upper notice and the preview may just have appeared or gone, so the table is laid out once
  // after both are settled.
  if (tableNotice) tableNotice->Reposition();
  if (group->newCount() < 1) {
    PageShow(buttonNewNotice, false);
  } else {
    PageShow(buttonNewNotice, true);
    X::SetText(labelNewNotice, PageCountText(kTextNew, std::min<int64_t>(group->newCount(), max)));
    X::SetClickEvent(buttonNewNotice, [self] {
      if (self && self->chattingList) self->chattingList->FindAndFocusToFirstNewMessage();
    });
  }
}

// Returns true once the message has been handed on, which for a megaphone only means that the
// question was opened. The checks run before anything is started, so a refused message costs no
// pause.
bool Page::SendChat(const std::string& message) {
  auto group = _selectMessages();
  if ((group && group->Id() == kGroupGuild && !PageInGuild()) || message.empty()) return false;
  if (PageCharacters(message) > kMaxMessageLength) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextTooLong));
    return false;
  }
  const int32_t minLevel = Zov::Table::Manager::game_config.GetInt("CHAT_MIN_LEVEL");
  if (PageCommandCenterLevel() < minLevel) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextLowLevel), std::to_string(minLevel)));
    return false;
  }
  // The player is not told anything at this point. Without ban data sending is allowed.
  if (auto ban = Zov::Data::Local::Manager::GetTargetData<LC::Target::TargetProhibiChatting>();
      ban && !ban->CheckChatSendEnable()) {
    return false;
  }
  // A pause that is still running refuses the message. With a setting of 3, a second message after
  // 2 seconds gets the toast, and one after 4 seconds goes out.
  if (_sendChatRestrictTimer) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextTooFast));
    return false;
  }
  Engine::Ref<Page> self(this);
  // Without a pause setting (0 or missing) there is no pause to wait out.
  const int64_t pause = Zov::Table::Manager::game_config.GetInt("CHAT_WARNING_MIN_TIME");
  if (pause > 0) {
    auto restrict = Vantel::Utility::Timer::CreateFromSeconds(pause, int64_t{0}, false);
    _sendChatRestrictTimer = restrict;
    // The end names its timer: holding the timer itself here would keep it alive for good.
    restrict->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr& ended) {
      // Only the timer that is still the current one may clear the field. A timer from before the
      // page slept must not end a newer pause.
      if (self && self->_sendChatRestrictTimer == ended) self->_sendChatRestrictTimer.reset();
    });
    restrict->Start();
  }
  // A key below 1 means no megaphone is chosen and the message goes to the channel. Otherwise it
  // goes out as a web request after the player confirms.
  if (selectedMegaphoneItemKey < 1) {
    // The first argument follows from the group's position in the list, so index 1 gives 1000;
    // changing the order of the groups changes what is sent.
    const std::string param = Zov::Net::Socket::Manager::SendChat(_selectIndex * 1000, message);
    if (group) {
      // The sender sees the message at once through this placeholder, which carries the parameter
      // returned by the send call.
      group->push_back(std::make_shared<DC::Message>(DC::Message::Placeholder(message, param)));
    }
    // There is one wait timer for all sends, and a new send starts it over: with sends at 0 and
    // 0.6 seconds the check comes at 1.6.
    if (_sendChatReceiveWaitTimer) _sendChatReceiveWaitTimer->Stop();
    auto wait = Vantel::Utility::Timer::CreateFromSeconds(int64_t{1}, int64_t{0}, false);
    _sendChatReceiveWaitTimer = wait;
    wait->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->OnSendTimeout();
    });
    wait->Start();
    if (chattingList) chattingList->UpdateMessageGroup(group);
  } else {
    SendMegaphone(message);
  }
  if (chattingList) chattingList->FindAndFocusToFirstNewMessage();
  return true;
}

void Page::SendMegaphone(const std::string& message) {
  Engine::Ref<Page> self(this);
  // The item is copied before the question opens, so the request uses the megaphone chosen at that
  // moment even if the selection is reset meanwhile.
  const int32_t item = selectedMegaphoneItemKey;
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextMegaphoneTitle), ToLocalize(kTextMegaphoneAsk),
                            [self, item, message](Result result) {
                              if (result != Result::Ok) return;
                              Zov::Scene::Ui::SendFor(self,
                                  std::make_shared<W::UseMegaphone>(item, message),
                                  [self](W::UseMegaphone& call) {
                                    // The choice is dropped only on success; after a failed
                                    // request the megaphone stays selected for another try.
                                    if (call.IsSuccess() && self) self->OnChangeMegaphoneItem(0);
                                  },
                                  nullptr, nullptr, LockType::Delayed);
                            });
}

// Marks messages still waiting for an answer as failed. It looks at the channel selected when the
// timer ends.
void Page::OnSendTimeout() {
  auto group = _selectMessages();
  if (!group) return;
  for (const auto& m : *group) {
    if (m && m->messageType == DC::MessageType::ReceiveWaitMessage) m->isSendFail = true;
  }
  if (chattingList) chattingList->RefreshScrollView(false);
}

void Page::OnSubmit() {
  Zov::Data::PlaySoundUI(kSoundSend);
  const std::string text = inputZone ? inputZone->InputValue() : std::string();
  SendChat(text);
  // The text was read before, so clearing comes last. The change notice this sends ends at once in
  // OnInputChange, which ignores an empty text.
  if (inputZone) inputZone->SetInput("", true);
}

// The key and the loudspeaker icon are changed together here; 0 stands for no megaphone.
void Page::OnChangeMegaphoneItem(int32_t itemKey) {
  selectedMegaphoneItemKey = itemKey;
  if (inputZone) inputZone->SetLoudSpekerState(itemKey > 0);
}

void Page::OnClickLoudSpeaker() {
  // A tap first drops the present choice, so tapping again and closing the popup without choosing
  // turns the megaphone off. Outside the common channel that is all the tap does.
  OnChangeMegaphoneItem(0);
  if (SelectedGroupId() != kGroupAll) return;
  Engine::Ref<Page> self(this);
  if (auto popup = Zov::UI_::OpenPopUp<UiPopupSelectMegaphone>(true, true)) {
    popup->SetContents([self](int32_t key) {
      if (self) self->OnChangeMegaphoneItem(key);
    });
  }
}

void Page::OnInputChange() {
  if (!inputZone) return;
  const std::string text = inputZone->InputValue();
  // The member list opens only for a guild member in the guild channel, and only when '@' is the
  // last character. Text typed further on behind an '@' does not open it.
  if (SelectedGroupId() != kGroupGuild || !PageInGuild() || text.empty() || text.back() != '@') return;
  // The field gives up its focus before the member list opens over the page.
  inputZone->RemoveInputFocus();
  // The input zone back on its resting offset above the keyboard's place.
  if (widgetRoot) {
    widgetRoot->bottomAnchor.absolute = widgetRootBottomAnchorOrigin;
    widgetRoot->ResetAndUpdateAnchors();
  }
  if (chattingList) chattingList->RefreshScrollView(false);
  Engine::Ref<Page> self(this);
  auto picker = Zov::UI_::OpenContent<UiChattingGuildMemberSelect>(ToLocalize(kTextMentionTitle));
  if (!picker) return;
  picker->SetContent([self](const std::string& name, const std::string& accountId) {
    if (!self || !self->inputZone) return;
    // The '@' is already in the field, so just the name is added: "hi @" and "Mia" become "hi
    // @Mia". The hash tag then records which account the name stands for.
    self->inputZone->SetInput(self->inputZone->InputValue() + name, true);
    Zov::Data::Local::Manager::UpdateSourceData<LC::Source::SourceHashTag>(
        {std::make_shared<LC::Source::SourceHashTag>(name, accountId)});
  });
}

void Page::OnSelectHashTag(const std::shared_ptr<Zov::Data::Local::ITargetData<>>& target) {
  auto tags = std::dynamic_pointer_cast<LC::Target::TargetHashTag>(target);
  if (!tags || !inputZone) return;
  auto name = tags->LastUserName();
  if (!name) return;
  // Here no '@' has been typed, so it is added along with a closing space: "hi " becomes "hi @Mia
  // ".
  inputZone->SetInput(inputZone->InputValue() + "@" + *name + " ", true);
}

void Page::OnReuseCancelMessage(const std::shared_ptr<Zov::Data::Local::ITargetData<>>& target) {
  auto reuse = std::dynamic_pointer_cast<LC::Target::TargetReuseMessage>(target);
  // The cancelled text replaces whatever is in the field.
  if (reuse && inputZone) inputZone->SetInput(reuse->message, true);
}

void Page::OnTopScroll() {
  // The timer's presence blocks further requests for 5 seconds, since scrolling at the top can
  // report many times. Calls at 0 and 3 seconds load older messages once, and one at 6 seconds
  // loads again.
  if (_getPrevDelayTimer) return;
  Engine::Ref<Page> self(this);
  auto delay = Vantel::Utility::Timer::CreateFromSeconds(int64_t{5}, int64_t{0}, false);
  _getPrevDelayTimer = delay;
  delay->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->_getPrevDelayTimer.reset();
  });
  delay->Start();
  if (auto chat = PageChat()) chat->GetPrevChatMessage();
}

// Badges are refreshed for all tabs but the selected one. The list is updated only if the last
// message arrived in the channel on screen.
void Page::RefreshMessageNotify() {
  ReadGroups();
  auto selected = _selectMessages();
  for (const auto& tab : visibleTabItem) {
    if (tab && tab->Group() != selected) tab->SetMessages(tab->Group());
  }
  auto chat = PageChat();
  if (chat && selected && chat->lastReceiveGroup() == selected && chattingList) {
    chattingList->UpdateMessageGroup(selected);
  }
}

// Runs on account and guild changes. Joining a guild just removes the no-guild panel; being
// without one empties the guild channel, so that messages of a former guild do not remain, and
// resets the list if that channel is open.
void Page::RefreshAccount() {
  if (PageInGuild()) {
    PageShow(widgetNoGuild, false);
    return;
  }
  auto chat = PageChat();
  if (chat) {
    if (auto guild = chat->GetMessageGroups(std::string(kGroupGuild)); guild && !guild->empty()) {
      chat->ClearMessageGroup(kGroupGuild);
    }
  }
  if (SelectedGroupId() == kGroupGuild) {
    PageShow(widgetNoGuild, true);
    if (chattingList) chattingList->Set(_selectMessages());
  }
}

void Page::Update() {
  UiPageForZov::Update();
  if (!inputKeyboardHeightTracer || !inputKeyboardHeightTracer->IsActive() || !chattingList) return;
  // While the keyboard is up its height may change from frame to frame, so the list is fitted
  // again on every update. With the keyboard down this costs nothing.
  chattingList->ResizeScrollview();
  chattingList->RefreshScrollView(false);
}

void Page::OnKeyboardChange() {
  if (!chattingList) return;
  chattingList->ResizeScrollview();
  // Once the keyboard is down, a list that stood at its end goes back there.
  chattingList->RefreshScrollView(!(inputKeyboardHeightTracer && inputKeyboardHeightTracer->IsActive()));
}

// The tabs are visited in both lists, because parked tabs are still held for reuse. A new template
// field has to be added here, in the registration and in the copy constructor.
void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(inputKeyboardHeightTracer);
  v(tabGroup);
  v(tabGrid);
  v(tabTemplate);
  v(inputZone);
  v(inputCover);
  v(buttonTimelineArrow);
  v(labelTimelineClose);
  v(chattingList);
  v(widgetNoGuild);
  v(labelNoGuildTitle);
  v(buttonJoinGuild);
  v(labelJoinGuild);
  v(tableNotice);
  v(timelinePreview);
  v(buttonUpperNotice);
  v(spriteUpperNoticeBubble);
  v(labelUpperNotice);
  v(buttonNewNotice);
  v(labelNewNotice);
  for (auto& tab : visibleTabItem) v(tab);
  for (auto& tab : poolTabItem) v(tab);
}

}  // namespace Zov::Scene::Ui::Content::Chatting
