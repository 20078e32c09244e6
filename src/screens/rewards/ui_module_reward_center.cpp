// The reward centre page, its attendance shell and the welcome notice.
#include "screens/rewards/ui_module_reward_center.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/ui/reward_center_icon.h"
#include "core/util/debug/debug.h"
#include "data/state/progress/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_tab_button.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/rewards/ui_dailyattendance.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Code = Zov::Table::event_baseTable::EventCode;
using Zov::Extension::ToLocalize;
using Shell = UiRewardCenterAttendance;
using Page = UiModuleRewardCenter;
using WelcomeAlarm = PopUp::UiPopupWelcomeAlarm;

// The initializer runs the lambda once while this translation unit's static objects are set up,
// which puts the three types, their template fields and their messages into the registries. Each
// string names the field tied to the member beside it, so a renamed string no longer names the
// same field.
const bool kRewardCenterTypes = [] {
  TemplateTypes::Register<Shell>(Shell::FullName)
      .Inherits<Zov::Scene::Ui::UiShellPageForZov>()
      .Field("buttonHelp", &Shell::buttonHelp);
  // FrameTab is left out because BuildTabs fills it at run time from the toggles it creates.
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiShellPageForZov>()
      .Field("uiscrollviewMenu", &Page::uiscrollviewMenu)
      .Field("uiframeMenuSample", &Page::uiframeMenuSample)
      .Field("togglegroupMenu", &Page::togglegroupMenu)
      .Field("gridMenu", &Page::gridMenu);
  // Registered with an untyped argument, since senders may pass nothing, a code or an id;
  // OnSetContentsMessage sorts them out.
  Engine::Messages::RegisterAny<Page>("SetContents", &Page::OnSetContentsMessage);
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Page>();
  TemplateTypes::Register<WelcomeAlarm>(WelcomeAlarm::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &WelcomeAlarm::labelTitle)
      .Field("labeldesc", &WelcomeAlarm::labeldesc)
      .Field("labelButton", &WelcomeAlarm::labelButton)
      .Field("buttonOk", &WelcomeAlarm::buttonOk);
  Engine::Messages::Register<WelcomeAlarm, std::string>("SetQueueContent", &WelcomeAlarm::SetQueueContent);
  return true;
}();

// The frames of the event codes whose screens live elsewhere: opened by name,
// so a tab opens its frame once that frame is built and registered.
const char* FrameNameOf(int32_t code) {
  switch (static_cast<Code>(code)) {
    case Code::Dailyquest: return "Zov.Scene.Ui.Content.Module.RewardCenter.UiDailyquest";
    case Code::CalendarAttendance: return "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameCalendarAttendance";
    case Code::HorizontalAttendance: return "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameHorizontalAttendance";
    case Code::FriendInvite: return "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameFriendInvite";
    case Code::OnlineReward: return "Zov.Scene.Ui.Content.Event.UiEventOnlineRewardCaptain";
    case Code::SevenDays: return "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameSevenDaysMission";
    case Code::ComebackAttendance: return "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameComebackAttendance";
    case Code::ComebackMission: return "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameComebackMission";
    // Attendance and Welcome also end here, but ShowTab handles both before it asks for a name.
    // For any other code without a case, null means the tab opens no frame.
    default: return nullptr;
  }
}

// The codes whose frame takes the tab's event id.
bool TakesEventId(int32_t code) {
  // ShowTab asks this after opening a frame by name and sends "SetContent" with the id only on
  // true; the other frames get no message.
  return code == static_cast<int32_t>(Code::CalendarAttendance) ||
         code == static_cast<int32_t>(Code::HorizontalAttendance) ||
         code == static_cast<int32_t>(Code::ComebackAttendance);
}

// An empty result means the event table has no row for the code, which BuildTabs must tell apart
// from a row whose SORT_REWARD is 0.
std::optional<int32_t> SortRewardOf(int32_t code) {
  const auto* row = Zov::Table::Manager::event_base.GetItem(code);
  if (!row) return std::nullopt;
  return row->SORT_REWARD;
}

// A tab whose frame is not built opens nothing: the menu still lists it.
std::optional<std::type_index> TabFrameClass(const char* name) {
  auto type = UI_::FindFrameClass(name);
  if (!type) ZOV_LOG_WARNING("{0}", std::string("UI: the reward centre has no frame ") + name + " for its tab");
  return type;
}

// Accepts the text only if all of it is one int32: "12" gives 12, while "", "12a", " 12" and
// "3000000000" give nothing. The end check is what rejects "12a", because from_chars alone would
// stop after the 2 and report success.
std::optional<int32_t> ParseCode(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// ---- attendance shell ----

Shell::UiRewardCenterAttendance(const UiRewardCenterAttendance& other)
    : UiShellPageForZov(other), buttonHelp(other.buttonHelp) {}

// A shell whose template has no help button reads as inactive, and the setter below then does
// nothing.
bool Shell::IsHelpButtonActive() const { return buttonHelp && buttonHelp->sceneObject()->activeSelf(); }

void Shell::IsHelpButtonActive(bool active) {
  if (buttonHelp) buttonHelp->sceneObject()->SetActive(active);
}

void Shell::OnClickHelpButton(std::function<void()> action) { X::SetClickEvent(buttonHelp, std::move(action)); }

// Passes on the base's references first, then this class's own. A reference member added to the
// class needs its line here too, or the visitor will not see it.
void Shell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiShellPageForZov::VisitReferences(v);
  v(buttonHelp);
}

// ---- page ----

Page::UiModuleRewardCenter(const UiModuleRewardCenter& other)
    : UiShellPageForZov(other), uiscrollviewMenu(other.uiscrollviewMenu), uiframeMenuSample(other.uiframeMenuSample),
      togglegroupMenu(other.togglegroupMenu), gridMenu(other.gridMenu) {}

// Wires the page once. The copy constructor above lists only the template fields, so a copy starts
// with _built false and no tabs and attaches handlers bound to itself.
void Page::InitializePage() {
  UiShellPageForZov::InitializePage();
  // A repeated call must stop here, or both events would be bound a second time.
  if (_built) return;
  _built = true;
  // The handlers below keep this reference beyond the call and test it before each use.
  Engine::Ref<Page> self(this);
  if (togglegroupMenu) {
    togglegroupMenu->SetOnToggleChange([self](int index, bool changed) {
      if (self) self->OnClickTab(index, changed);
    });
    togglegroupMenu->IsSingleSelect(true);
  }
  // The sample only supplies the toggle that BuildTabs clones, so it must not show as a tab
  // itself.
  if (uiframeMenuSample) uiframeMenuSample->sceneObject()->SetActive(false);
  // An alarm change only touches the marks on the existing tabs; a menu change, bound next,
  // rebuilds the tabs and selects one again.
  EventHandlerExtensions::BindEvent<T::EventAlarm>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshAlarm(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::OnRewardCenterMenu>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnChangeMenu(); }, EventBind::OpenAndClose);
}

// OnClose keeps the tab items and buttons, so a page opened again may hold marks from the last
// visit until this refresh.
void Page::OnOpen() {
  UiShellPageForZov::OnOpen();
  RefreshAlarm();
}

// Forgets both ids. A remembered requested id would keep OnChangeMenu from choosing by alarm on
// the next visit, and an empty shown id makes ShowTab open a frame afresh.
void Page::OnClose() {
  _onOpenEventIdTab.clear();
  _shownEventIdTab.clear();
  UiShellPageForZov::OnClose();
}

// An empty id means that no tab was asked for; OnChangeMenu then picks one.
void Page::SetContents() { SetContents(std::string()); }

void Page::SetContents(Code eEvent) { SetContents(T::EventCodeText(static_cast<int32_t>(eEvent))); }

// Only notes the wanted tab and sends the request. The tabs are built and one is selected in
// OnChangeMenu, when the OnRewardCenterMenu event is raised. The id is stored before the send so
// that it is in place whenever that happens.
void Page::SetContents(const std::string& event_id) {
  _onOpenEventIdTab = event_id;
  Net::Web::Manager::Send(std::make_shared<W::LobbyCheck>(), LockType::Delayed);
}

// The pointer form of any_cast matches the exact stored type and yields null otherwise. A string
// literal passed as const char*, or a 64-bit number, therefore matches no branch and ends in the
// error log.
void Page::OnSetContentsMessage(const std::any& argument) {
  if (!argument.has_value()) {
    SetContents();
  } else if (const auto* id = std::any_cast<std::string>(&argument)) {
    SetContents(*id);
  } else if (const auto* code = std::any_cast<Code>(&argument)) {
    SetContents(*code);
  } else if (const auto* number = std::any_cast<int32_t>(&argument)) {
    // The number is not checked against the known codes; one that the menu does not list ends up
    // on the first tab, through the default index in OnChangeMenu.
    SetContents(static_cast<Code>(*number));
  } else {
    Debug::LogError("UI: the reward centre's SetContents takes no argument, an event code or an event id");
  }
}

// Rebuilds the tabs, settles which event to show and selects its tab. BuildTabs goes first because
// the search needs the new items, and because it must see the id as requested, before a default is
// filled in.
void Page::OnChangeMenu() {
  BuildTabs();
  if (_onOpenEventIdTab.empty()) {
    auto alarms = Zov::Data::Manager::Common::EventAlarm();
    // The items are already in tab order, so the leftmost alarm wins: with alarms on the second
    // and third tabs, the second is chosen. A missing alarm record counts as no alarms.
    for (const auto& item : _tabMenuItems) {
      if (alarms && alarms->HasAnyAlram(item.EventId)) {
        _onOpenEventIdTab = item.EventId;
        break;
      }
    }
    if (_onOpenEventIdTab.empty()) _onOpenEventIdTab = T::EventCodeText(static_cast<int32_t>(Code::Dailyquest));
  }
  // Stays 0 when no item carries the wanted id, so the first tab opens instead.
  int index = 0;
  for (size_t i = 0; i < _tabMenuItems.size(); ++i) {
    if (_tabMenuItems[i].EventId == _onOpenEventIdTab) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (!togglegroupMenu || _tabMenuItems.empty()) return;
  // The handler is then run explicitly with changed as true, so OnClickTab goes on to ShowTab even
  // if this tab was selected before. ShowTab decides whether its frame has to be opened again.
  togglegroupMenu->Select(index, false);
  togglegroupMenu->ExecuteOnToggleChange(index, true);
}

// Copies the menu, sorts it, adds the ended welcome entry if needed, then fits the toggles to the
// items. Toggle i, FrameTab[i] and _tabMenuItems[i] are used as one tab throughout the page, so
// the three must keep the same order.
void Page::BuildTabs() {
  _tabMenuItems.clear();
  // The items are copied, so sorting and appending below leave the stored menu as it is. With no
  // menu the list stays empty and every toggle gets hidden.
  if (auto menu = Zov::Data::Manager::Event::RewardCenterMenu()) _tabMenuItems = menu->Items;
  // A row-less entry has no key and goes first; equal keys keep the menu's order.
  const auto key = [](const MenuItem& item) {
    // Widened to 64 bits so that the key of a missing row lies below every int32 value, even the
    // smallest. Entries with 20, no row and 10 come out as no row, 10, 20.
    const auto sort = SortRewardOf(item.EventType);
    return sort ? int64_t{*sort} : std::numeric_limits<int64_t>::min();
  };
  std::stable_sort(_tabMenuItems.begin(), _tabMenuItems.end(),
                   [&key](const MenuItem& a, const MenuItem& b) { return key(a) < key(b); });
  const std::string welcome = T::EventCodeText(static_cast<int32_t>(Code::Welcome));
  const bool hasWelcome = std::any_of(_tabMenuItems.begin(), _tabMenuItems.end(), [](const MenuItem& item) {
    return item.EventType == static_cast<int32_t>(Code::Welcome);
  });
  // Needs the welcome tab to have been asked for or clicked during this visit. OnClose clears the
  // id, so a later visit without a request does not come here.
  if (_onOpenEventIdTab == welcome && !hasWelcome) {
    // The server no longer lists the welcome attendance: it has ended. Its
    // tab stays for this visit, and the player is told.
    MenuItem item;
    item.EventType = static_cast<int32_t>(Code::Welcome);
    item.EventId = welcome;
    item.Icon = X::RewardCenterIconName(item.EventType);
    // Without a table row the name keeps its default and the tab is still added.
    if (const auto* row = Zov::Table::Manager::event_base.GetItem(item.EventType)) item.Name = row->NAME();
    _tabMenuItems.push_back(std::move(item));
    std::stable_sort(_tabMenuItems.begin(), _tabMenuItems.end(),
                     [](const MenuItem& a, const MenuItem& b) { return a.EventType < b.EventType; });
    namespace OT = Zov::Data::Local::OrderedToast;
    auto data = std::make_shared<OT::Process::WelcomeData>();
    data->Title = ToLocalize(101936);
    data->Message = ToLocalize(101023);
    OT::OrderedToast::AddProcess(OT::OrderedToast::CreateProcess<OT::Process::OpenPopupWelcomAlarm>()->SetData(data),
                                 true);
  }
  // The items are ready even without a toggle group, and TabMenuItems still returns them.
  if (!togglegroupMenu) return;
  // Both sizes are made signed before subtracting: 3 items against 5 toggles give -2 and create
  // nothing, where unsigned sizes would wrap to a huge count. With 5 items and 3 toggles, 2 are
  // created.
  const int missing = static_cast<int>(_tabMenuItems.size()) - static_cast<int>(togglegroupMenu->Toggles().size());
  if (missing > 0 && uiframeMenuSample && uiframeMenuSample->toggleTabItem) {
    // Marks where the new toggles begin, so that tabs collected in an earlier build are not added
    // to FrameTab twice.
    const size_t before = togglegroupMenu->Toggles().size();
    togglegroupMenu->CreateAndAddToggle(uiframeMenuSample->toggleTabItem, missing);
    const auto& toggles = togglegroupMenu->Toggles();
    for (size_t i = before; i < toggles.size(); ++i) {
      if (!toggles[i]) continue;
      if (auto tab = toggles[i]->sceneObject()->GetComponent<Zov::Scene::Ui::UiTabButton>()) FrameTab.push_back(tab);
    }
  }
  const auto& toggles = togglegroupMenu->Toggles();
  for (size_t i = 0; i < toggles.size(); ++i) {
    // Surplus toggles are hidden and kept for a longer menu: with 5 toggles and 3 items, toggles 3
    // and 4 go inactive.
    if (toggles[i]) toggles[i]->sceneObject()->SetActive(i < _tabMenuItems.size());
  }
  for (size_t i = 0; i < _tabMenuItems.size() && i < FrameTab.size(); ++i) {
    if (FrameTab[i]) FrameTab[i]->Set(static_cast<int>(i), _tabMenuItems[i].Name, _tabMenuItems[i].Icon);
  }
  togglegroupMenu->Refresh();
  // Layout waits until the toggles have their final active state.
  if (gridMenu) gridMenu->Reposition();
  // A reused tab may now stand for another event, so its old mark cannot be kept.
  RefreshAlarm();
}

// Goes by index over the shorter of the two lists. Without an alarm record every mark is cleared,
// not left as it was.
void Page::RefreshAlarm() {
  auto alarms = Zov::Data::Manager::Common::EventAlarm();
  for (size_t i = 0; i < _tabMenuItems.size() && i < FrameTab.size(); ++i) {
    if (FrameTab[i]) FrameTab[i]->IsNew(alarms && alarms->HasAnyAlram(_tabMenuItems[i].EventId));
  }
}

void Page::OnClickTab(int index, bool changed) {
  // The group also reports the tab that was switched off; only the one
  // switched on is the player's choice.
  if (!changed || index < 0 || static_cast<size_t>(index) >= _tabMenuItems.size()) return;
  // Remembered so that the next menu event selects the player's tab again instead of choosing by
  // alarm.
  _onOpenEventIdTab = _tabMenuItems[static_cast<size_t>(index)].EventId;
  ShowTab(index);
}

// Scrolls the menu to the tab, reports the selection and replaces the shown frame with the event's
// own. The attendance kinds open inside a shell; the others are looked up by name.
void Page::ShowTab(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _tabMenuItems.size()) return;
  // A copy, because the id and type are still needed after frames are opened; a reference would
  // dangle if one of those calls led to BuildTabs.
  const MenuItem item = _tabMenuItems[static_cast<size_t>(index)];
  if (static_cast<size_t>(index) < FrameTab.size() && FrameTab[static_cast<size_t>(index)]) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewMenu, FrameTab[static_cast<size_t>(index)]->transform(),
                                                    false, ExtensionUIScrollView::Location::Center);
  }
  // Sent before the early return below, so selecting the tab already shown is reported as well. An
  // event type of 7 gives "RewardCenter:7".
  ReportTriggerSelect("RewardCenter:" + std::to_string(item.EventType));
  // The menu read again (after a claim) selects the tab that shows already:
  // it stays as it stands and follows its own state, rather than being
  // handed out again and reading it once more.
  const std::shared_ptr<HistoryItem> top = CurrentTopPage().Value();
  // The id alone is not enough: it is also set when a tab's frame could not be opened or has been
  // closed since. The top page must still be open, otherwise the frame is opened anew.
  if (item.EventId == _shownEventIdTab && top && top->Form && top->Form->IsOpened()) return;
  _shownEventIdTab = item.EventId;
  // Drops the previous tab's history before the new frame becomes the top page that the check
  // above reads next time.
  ClearUiFormHistory();
  if (item.EventType == static_cast<int32_t>(Code::Attendance) ||
      item.EventType == static_cast<int32_t>(Code::Welcome)) {
    auto shell = OpenUiFrame<Shell>();
    if (!shell) return;
    shell->IsHelpButtonActive(false);
    if (item.EventType == static_cast<int32_t>(Code::Welcome)) {
      shell->OnClickHelpButton([] { UI_::OpenMessageBoxOk(ToLocalize(101671), ToLocalize(101021), nullptr); });
      // The welcome board is found by name and may be absent, in which case the shell stays open
      // without a board. The daily board's class is included here and opens by type.
      if (auto type = TabFrameClass("Zov.Scene.Ui.Content.Module.RewardCenter.UiDailyWelcome")) {
        shell->OpenUiFrame(*type);
      }
    } else {
      shell->OpenUiFrame<UiDailyattendance>();
    }
    return;
  }
  const char* name = FrameNameOf(item.EventType);
  // Both a code without a name and a name without a class end as an empty type. The previous
  // history is already cleared by then, so no new frame follows.
  auto type = name ? TabFrameClass(name) : std::nullopt;
  if (!type) return;
  auto frame = OpenUiFrame(*type);
  if (frame && TakesEventId(item.EventType)) {
    // The option lets a frame without a "SetContent" receiver pass without an error.
    Engine::Messages::Send(frame->sceneObject(), "SetContent", item.EventId, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

// Finds the tab's toggle object by event code, given as decimal text in id; the type name is not
// used. The result is empty for text that is no number, a code not in the menu, or a tab not built
// yet.
Engine::Ref<Engine::SceneObject> Page::FindSceneObject(const std::string&, const std::string& id) {
  const auto code = ParseCode(id);
  if (!code) return {};
  for (size_t i = 0; i < _tabMenuItems.size(); ++i) {
    // The first item with the code decides; if its tab is missing, the search does not go on to a
    // later item of the same code.
    if (_tabMenuItems[i].EventType != *code) continue;
    if (i >= FrameTab.size() || !FrameTab[i] || !FrameTab[i]->toggleTabItem) return {};
    return FrameTab[i]->toggleTabItem->sceneObject();
  }
  return {};
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiShellPageForZov::VisitReferences(v);
  v(uiscrollviewMenu);
  v(uiframeMenuSample);
  v(togglegroupMenu);
  v(gridMenu);
  // These references come from created toggles and are not template fields, so they are passed on
  // one by one.
  for (auto& tab : FrameTab) v(tab);
}

// ---- welcome notice ----

namespace PopUp {

UiPopupWelcomeAlarm::UiPopupWelcomeAlarm(const UiPopupWelcomeAlarm& other)
    : PopupContent(other), labelTitle(other.labelTitle), labeldesc(other.labeldesc), labelButton(other.labelButton),
      buttonOk(other.buttonOk) {}

// The guard keeps the caption and click handler to one setup per instance; the texts come
// separately through SetContents or SetQueueContent.
void UiPopupWelcomeAlarm::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  X::SetLocalized(labelButton, 101656);
  Engine::Ref<UiPopupWelcomeAlarm> self(this);
  X::SetClickEvent(buttonOk, [self] { if (self) self->Close(); });
}

void UiPopupWelcomeAlarm::SetContents(const std::string& title, const std::string& message) {
  X::SetText(labelTitle, title);
  X::SetText(labeldesc, message);
}

// Splits at the first bar only, so a message may contain bars but a title may not: "A|B|C" gives
// the title "A" and the message "B|C".
void UiPopupWelcomeAlarm::SetQueueContent(std::string content) {
  const auto bar = content.find('|');
  if (bar == std::string::npos) {
    // Without a bar the whole text is the title, and the empty message overwrites whatever the
    // label held.
    SetContents(content, std::string());
    return;
  }
  SetContents(content.substr(0, bar), content.substr(bar + 1));
}

void UiPopupWelcomeAlarm::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(labeldesc);
  v(labelButton);
  v(buttonOk);
}

}  // namespace PopUp

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
