/*
 * Runs single shortcut steps: setters write a step's arguments into numbered slots, InspectProcess
 * can refuse the step beforehand, and Process acts and reports a result. Steps that finish at once
 * call EndProcess; those that wait for a server reply, a popup's close, another shortcut or the
 * camera take a callback from EndLater and call it when the wait is over. ClickEvent and
 * MoveModule keep what inspection found in a field that Process then uses, so inspection has to
 * come first. The two module steps read nearly the same selector texts and share the detail
 * functions that pick a mine or a platform.
 */
#include "navigation/shortcut/action_nodes.h"

#include "core/x/x_util.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/ui/frame_close_once.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "data/store/categories/full_scene_effect.h"
#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/records/resource_type.h"
#include "data/state/progress/event_center.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/event.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/settings/system_data.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "data/tables/to_localize.h"
#include "data/state/progress/common_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "net/protocol/common/common_calls.h"
#include "ui/content/intro/ui_popup_webview.h"
#include "ui/hud/briefing/ui_popup_daily_briefing.h"
#include "ui/framework/ui_facade.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/module/lobby_module.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "navigation/shortcut/step_send.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "core/util/scene/find_scene_object.h"

namespace Zov::Shortcut::Node {

namespace TT = Data::Local::Trigger::TriggerType;

void OpenUiGameMode::Process() {
  ZOV_LOG("{0}", FullName());
  UI::OpenMainPage();
  EndProcess(ResultEndProcess::Success);
}

// Returns the node itself so that calls chain; the slot index must match the one Process reads.
CompleteChapter& CompleteChapter::SetChapterNumber(int32_t chapterNumber) {
  SetValue(0, chapterNumber);
  return *this;
}

// The step ends first, so a group's next step starts before the reports.
void CompleteChapter::Process() {
  // Read before the step ends, so nothing set off by the end can change the number reported below.
  const int32_t chapter = GetValue<int32_t>(0);
  EndProcess(ResultEndProcess::Success);
  Trigger::Trigger::Update(std::make_shared<TT::TriggerActivated>("Chapter", false));
  Data::Manager::FullSceneEffect::SetActivated(false);
  // Chapter 3 is reported as "ChapterEnd:3". The "none" that follows at once makes sure the
  // chapter's end does not stay the last selection reported.
  Trigger::Trigger::Update(std::make_shared<TT::TriggerSelect>("ChapterEnd:" + std::to_string(chapter)));
  Trigger::Trigger::Update(std::make_shared<TT::TriggerSelect>("none"));
}

// There is no Process here: the step's own work is this test, and it refuses without a toast.
bool MoveFocusChapterMission::InspectProcess() { return UI::IsTopPopup(kChapterMissionPopup); }

OpenUiDailyBriefing& OpenUiDailyBriefing::SetForceOpen(bool isForce) {
  // The flag is stored as the text "True" or "False"; Process reads it back as a bool.
  SetValue(0, std::string(isForce ? "True" : "False"));
  return *this;
}

void OpenUiDailyBriefing::Process() {
  const bool isForce = GetValue<bool>(0);
  auto briefing = Data::Manager::Common::DailyBriefing();
  // Having no briefing to show counts as Success, not Fail. When the store has no briefing object
  // even a forced run stays silent, since there is no unlock level to print.
  if (!briefing || !briefing->IsUnlock()) {
    if (isForce && briefing) UI::ShowToastMessage(Text::Format(Extension::ToLocalize(106715), briefing->UnlockLevel()));
    EndProcess(ResultEndProcess::Success);
    return;
  }
  // From here the step outlives Process. Each way out of the reply below must call end, or the
  // step would stay under way.
  auto end = EndLater();
  // The callbacks hold the node weakly, so a late reply or a popup left open does not keep it
  // alive; they lock it again before touching its field.
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  using Call = Net::Web::Protocol::GetDailyBriefing;
  SendForStep(end,
      std::make_shared<Call>(),
      Call::OnComplete([end, weak, isForce](Call& call) {
        if (!call.IsSuccess()) {
          end(ResultEndProcess::Fail);
          return;
        }
        // Looked up again because the reply arrives later: the player's choice for today is judged
        // on the store as it is now. A forced run ignores that choice, and a missing briefing does
        // not stop the popup.
        auto target = Data::Manager::Common::DailyBriefing();
        if (!isForce && target && target->DoNotShowToday) {
          end(ResultEndProcess::Success);
          return;
        }
        using Scene::Ui::Content::Popup::DailyBriefing::UiPopupDailyBriefing;
        auto popup = UI_::OpenPopUp<UiPopupDailyBriefing>();
        auto node = std::static_pointer_cast<OpenUiDailyBriefing>(weak.lock());
        // Without a popup there is no close to wait for, and without the node nowhere to keep the
        // popup, so the step ends now.
        if (!popup || !node) {
          end(ResultEndProcess::Success);
          return;
        }
        popup->SetShowInformationLabel(!isForce);
        node->_openUiFrame = popup;
        // The popup's close ends the step. The field is cleared first, so the node no longer
        // refers to the closed popup when whatever follows the step starts.
        Vantel::Framework::UI::CallOnceOnClose(popup, [end, weak] {
          if (auto node = std::static_pointer_cast<OpenUiDailyBriefing>(weak.lock())) node->_openUiFrame.Reset();
          end(ResultEndProcess::Success);
        });
      }),
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

OpenUiPopupPromotion& OpenUiPopupPromotion::SetForceOpen(bool isForce) {
  // Same text form of the flag as in OpenUiDailyBriefing.
  SetValue(0, std::string(isForce ? "True" : "False"));
  return *this;
}

void OpenUiPopupPromotion::Process() {
  const bool isForce = GetValue<bool>(0);
  // An unforced run is filtered before any request is sent; a forced one skips this test and asks
  // the server directly.
  if (!isForce) {
    auto promotion = Data::Manager::Common::Promotion();
    if (!promotion || !promotion->IsShowPromotion()) {
      EndProcess(ResultEndProcess::Success);
      return;
    }
  }
  auto end = EndLater();
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  using Call = Net::Web::Protocol::GetPromotionInformations;
  SendForStep(end,
      std::make_shared<Call>(),
      Call::OnComplete([end, weak, isForce](Call& call) {
        if (!call.IsSuccess()) {
          end(ResultEndProcess::Fail);
          return;
        }
        // The list is checked after the reply, for forced and unforced runs alike. Having no
        // banners is still a Success, and the toast is kept for the forced run, where the player
        // would otherwise see nothing happen.
        auto target = Data::Manager::Common::Promotion();
        if (!target || target->Promotions.empty()) {
          if (isForce) UI::ShowToastMessage(Extension::ToLocalize(kTextNoPromotion));
          end(ResultEndProcess::Success);
          return;
        }
        // The popup's class is looked up by its name at run time. An unknown name gives an empty
        // reference, which takes the same way out below as a popup that did not open.
        auto type = UI_::FrameClassByName(kPopupClass);
        auto popup = type ? UI_::OpenPopUp(*type, false, true) : Engine::Ref<Vantel::Framework::UI::UiFrame>();
        auto node = std::static_pointer_cast<OpenUiPopupPromotion>(weak.lock());
        if (!popup || !node) {
          end(ResultEndProcess::Success);
          return;
        }
        node->_openUiFrame = popup;
        // As with the briefing: clear the field, then end the step, when the player closes the
        // popup.
        Vantel::Framework::UI::CallOnceOnClose(popup, [end, weak] {
          if (auto node = std::static_pointer_cast<OpenUiPopupPromotion>(weak.lock())) node->_openUiFrame.Reset();
          end(ResultEndProcess::Success);
        });
      }),
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}

OpenUiPopupInformation& OpenUiPopupInformation::SetMessage(int32_t stringKey) {
  SetValue(0, stringKey);
  return *this;
}

void OpenUiPopupInformation::Process() {
  UI::OpenMessageBoxOk(Extension::ToLocalize(GetValue<int32_t>(0)));
  EndProcess(ResultEndProcess::Success);
}

SendAttributionLog& SendAttributionLog::SetEventType(const std::string& eventType) {
  SetValue(0, eventType);
  return *this;
}

void SendAttributionLog::Process() {
  // The step ends with Success whatever comes of the report.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().ReportAttributionEvent, GetValue<std::string>(0));
  EndProcess(ResultEndProcess::Success);
}

OpenWebView& OpenWebView::SetURL(const std::string& url) {
  SetValue(0, url);
  return *this;
}

OpenWebView& OpenWebView::SetTitle(const std::string& title) {
  SetValue(1, title);
  return *this;
}

namespace {
// Mail texts and table rows carry the address: only web pages are opened,
// never another scheme the device would hand to some other application.
bool IsWebAddress(const std::string& url) {
  auto startsWith = [&url](const char* prefix) {
    const std::string p(prefix);
    if (url.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
      // The cast matters: tolower is undefined for a negative char, which bytes of non-ASCII text
      // can be.
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}
}  // namespace

void OpenWebView::Process() {
  const std::string url = GetValue<std::string>(0);
  if (IsWebAddress(url)) {
    ZOV_CALL_SEAM(ShortcutSeamsOf().OpenURL, url, GetValue<std::string>(1));
  } else {
    // A refused address is logged, yet the step still ends with Success, so it does not count as
    // failed.
    Debug::LogErrorFormat("{0} : not a web address, nothing is opened : {1}", FullName(), url);
  }
  EndProcess(ResultEndProcess::Success);
}

OpenWebViewPopup& OpenWebViewPopup::SetURL(const std::string& url) {
  SetValue(0, url);
  return *this;
}

OpenWebViewPopup& OpenWebViewPopup::SetTitle(const std::string& title) {
  SetValue(1, title);
  return *this;
}

// The popup's web view itself refuses an address that is not a web page.
void OpenWebViewPopup::Process() {
  // The slots are read only once the popup exists; if it does not open, the step still ends with
  // Success.
  if (auto popup = UI_::OpenPopUp<Scene::Ui::Content::Intro::UiPopupWebview>(true, true)) {
    popup->SetContent(GetValue<std::string>(0), GetValue<std::string>(1));
  }
  EndProcess(ResultEndProcess::Success);
}

void OpenUiReview::Process() {
  // Any platform other than the iPhone player reads the Android setting.
  const bool iOS = Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
  const int32_t offered = Table::Manager::game_config.GetInt(iOS ? "IOS_REVIEW_POPUP_ON" : "ANDROID_REVIEW_POPUP_ON");
  // Both must hold: the setting is exactly 1 and the stored review state is still 0. Other values
  // offer nothing, and the step succeeds either way.
  if (offered == 1 && Data::SystemData::ReviewAccess() == 0) {
    using Data::Local::OrderedToast::OrderedToast;
    // The popup goes into the toast queue instead of being opened here, so the step does not wait
    // for it.
    OrderedToast::AddProcess(OrderedToast::CreateProcess<Data::Local::OrderedToast::Process::OpenPopupReview>(), true);
  }
  EndProcess(ResultEndProcess::Success);
}

void OpenUiSocialDailyShare::Process() {
  const auto* row = Table::Manager::event_sns_share.GetItem(kShareKey);
  if (row) {
    // The row's own text comes first, then a space and a line break, then the common text.
    const std::string message = Extension::ToLocalize(row->SHARE_DESC) + " \n" + Extension::ToLocalize(101218);
    UI::OpenMessageBoxYesNo(
        Extension::ToLocalize(101671), message,
        [](Scene::Ui::Result result) {
          // By the time the player answers, the step has already ended, so this handler captures
          // nothing from the node. Any answer but Yes does nothing.
          if (result == Scene::Ui::Result::Yes) ZOV_CALL_SEAM(ShortcutSeamsOf().Share, std::string(kShareKey));
        },
        Extension::ToLocalize(101112), Extension::ToLocalize(101654), false, true, 0, 0);
  } else {
    Debug::LogError(std::string("OpenUiSocialDailyShare: the event_sns_share row \"") + kShareKey + "\" is missing");
  }
  EndProcess(ResultEndProcess::Success);
}

SendMailReceiveItem& SendMailReceiveItem::SetCategoryId(const std::string& categoryId) {
  SetValue(0, categoryId);
  return *this;
}

SendMailReceiveItem& SendMailReceiveItem::SetMailId(const std::string& mailId) {
  SetValue(1, mailId);
  return *this;
}

void SendMailReceiveItem::Process() {
  const std::string category = GetValue<std::string>(0);
  const std::string mail = GetValue<std::string>(1);
  // With either id missing no request is sent, and the step counts as done.
  if (category.empty() || mail.empty()) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  using Call = Net::Web::Protocol::MailReceiveItem;
  auto end = EndLater();
  // The first handler ends the step with Success whatever the server answered. The second does the
  // follow-up work and has no part in ending the step.
  SendForStep(end,
      std::make_shared<Call>(category, mail), Call::OnComplete([end](Call&) { end(ResultEndProcess::Success); }),
      Call::OnComplete([](Call& call) {
        UI::CloseAllPopUp();
        // The ids come from the request that was sent, not from the slots, so this handler does
        // not need the node to exist still.
        const std::string categoryId = call.Send.category_name.value_or("");
        const std::vector<std::string> ids = call.Send.message_ids;
        auto information = Data::Manager::Mail::GetCategoryByCategoryId(categoryId);
        if (!information) return;
        using Category = Data::Manager::Mail::Category;
        // The mails are marked read from the callback of the page load, not before it. The ids are
        // captured by value because the call may be gone by then.
        information->GetFristOrViewPage(Category::Callback([categoryId, ids](const std::shared_ptr<Category>&) {
          for (const std::string& id : ids) {
            using Read = Net::Web::Protocol::MailRead;
            // One request per mail; the empty handler means that nothing here reacts to the reply.
            Net::Web::Manager::Send(std::make_shared<Read>(categoryId, id, true), Read::OnComplete{});
          }
        }));
      }));
}

ClickEvent& ClickEvent::SetEventCode(int32_t eventCode) {
  SetValue(0, eventCode);
  return *this;
}

bool ClickEvent::InspectProcess() {
  // Results of an earlier inspection are dropped first, so a refusal before the shortcut is
  // created cannot leave an old one for Process to run.
  _event.reset();
  _eventShortcut.reset();
  const int32_t code = GetValue<int32_t>(0);
  // The code -1 is refused without a toast, unlike the refusals below.
  if (code == -1) return false;
  auto center = Data::Manager::Event::EventCenter();
  // A missing event centre is treated like an unknown code: both give no entry and the same toast.
  auto entry = center ? center->GetEvent(code) : nullptr;
  _event = entry;
  if (!entry) {
    UI::ShowToastMessage(Extension::ToLocalize(101559));
    return false;
  }
  auto commandCenter = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  // A missing command centre counts as level 0, so an entry that asks for level 1 is refused with
  // the required level in the toast, while one that asks for 0 goes on.
  const int32_t level = commandCenter ? commandCenter->Level() : 0;
  if (level < entry->CommandCenterLevelQualification) {
    UI::ShowToastMessage(Text::Format(Extension::ToLocalize(102872), entry->CommandCenterLevelQualification));
    return false;
  }
  // An announced event is stopped here only when its ViewSoonPage is 0; with another value it goes
  // on to the checks below.
  if (entry->IsSoon() && entry->ViewSoonPage == 0) {
    UI::ShowToastMessage(Extension::ToLocalize(101559));
    return false;
  }
  _eventShortcut = Shortcut::CreateByBaseKey(entry->ShortcutBaseKey);
  if (!entry->IsOpenContent()) {
    UI::ShowToastMessage(Extension::ToLocalize(101559));
    return false;
  }
  // Tested last, so an event that is not open gets its own toast before a missing shortcut is
  // mentioned.
  if (!_eventShortcut) {
    UI::ShowToastMessage(entry->Name() + " : the shortcut of this event is not implemented yet");
    return false;
  }
  return true;
}

void ClickEvent::Process() {
  // The local copy keeps the shortcut alive through Execute even if the field is reset meanwhile.
  auto shortcut = _eventShortcut;
  if (!shortcut) {
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  auto end = EndLater();
  // Tells a shortcut that finished inside Execute from one that refused to start, as neither is
  // under way afterwards. It is shared because the handler may run after this function has
  // returned.
  auto ended = std::make_shared<bool>(false);
  // Must be added before Execute: a shortcut that ends at once would otherwise finish unheard, and
  // this step would not get its result.
  shortcut->AddOnEndProcess([end, ended](ResultEndProcess result) {
    *ended = true;
    end(result);
  });
  shortcut->Execute();
  // The event's shortcut refused: it will never end, nor will this click.
  if (!*ended && !shortcut->IsUnderWay()) AbandonRun();
}

// ---- FindBuildedModule ----

using ModulePtr = std::shared_ptr<Data::Target::ModuleData>;

namespace detail {

int32_t PlatformNumberOf(const ModulePtr& module) {
  // A null module also gives -1, because dynamic_cast of a null pointer yields null.
  if (auto* platform = dynamic_cast<Data::Target::mineplatformData*>(module.get())) return platform->platform_number;
  return -1;
}

// The first mine without a resource, else the free platform with the lowest
// number among those that can be unlocked now.
ModulePtr EmptyMineOrFreePlatform() {
  // Mines come before platforms: a mine already built but without a resource is preferred to a
  // platform still to be unlocked. The first one in the store's order wins.
  for (const auto& mine : Data::Manager::Module::GetAll(Data::EModuleType::mine)) {
    auto* data = dynamic_cast<Data::Target::MineData*>(mine.get());
    if (data && data->ResourceType == Data::EResourceType::none) return mine;
  }
  ModulePtr best;
  for (const auto& platform : Data::Manager::Module::GetAll(Data::EModuleType::mineplatform)) {
    if (!platform->IsUnlockable()) continue;
    // With unlockable platforms 5, 2 and 7, best goes from 5 to 2 and stays there. The result is
    // null when none can be unlocked.
    if (!best || PlatformNumberOf(platform) < PlatformNumberOf(best)) best = platform;
  }
  return best;
}

}  // namespace detail

namespace {

using detail::EmptyMineOrFreePlatform;
using detail::PlatformNumberOf;

std::optional<int32_t> WholeNumber(std::string_view text) { return XUtil::TryParseInvariantInt(text); }

}  // namespace

ModulePtr detail::HighestMine(Data::EResourceType resource) {
  ModulePtr best;
  for (const auto& mine : Data::Manager::Module::GetAll(resource)) {
    // The strict comparison keeps the first of equals: levels 3, 5, 5 give the first mine of level
    // 5. No mine gives null.
    if (!best || mine->Level() > best->Level()) best = mine;
  }
  return best;
}

// The forms are tried in a fixed order: mine slot, resource name, type name, type with number,
// then id. An earlier form wins, so an id spelled like a resource or type name is not looked up as
// an id.
ModulePtr detail::ResolveSelector(const std::string& selector, MineFallback fallback) {
  if (selector.empty()) return nullptr;
  if (selector == FindBuildedModule::kMineSlot) return EmptyMineOrFreePlatform();
  Data::EResourceType resource{};
  if (Data::TryParseResourceType(selector, resource)) {
    // The fallback matters only when there is no mine of this resource; it decides whether the
    // caller gets a place for a new mine or a mine or platform whatever its resource.
    if (auto best = HighestMine(resource)) return best;
    if (fallback == MineFallback::EmptyMineOrFreePlatform) return EmptyMineOrFreePlatform();
    if (auto mine = Data::Manager::Module::GetUnique(Data::EModuleType::mine)) return mine;
    return Data::Manager::Module::GetUnique(Data::EModuleType::mineplatform);
  }
  Data::EModuleType type{};
  if (Data::TryParseModuleType(selector, type)) return Data::Manager::Module::GetUnique(type);
  const auto colon = selector.find(':');
  // Exactly one colon is accepted. "mineplatform:3" splits at index 12 into the type
  // "mineplatform" and the number 3. Text with two colons, an unknown type or a tail that is no
  // number falls through to the id lookup.
  if (colon != std::string::npos && selector.find(':', colon + 1) == std::string::npos) {
    const auto number = WholeNumber(std::string_view(selector).substr(colon + 1));
    if (Data::TryParseModuleType(selector.substr(0, colon), type) && number) {
      for (const auto& module : Data::Manager::Module::GetAll(type)) {
        if (PlatformNumberOf(module) == *number) return module;
      }
      // A well-formed type and number without a match ends the search here; the text is not tried
      // as an id.
      return nullptr;
    }
  }
  return Data::Manager::Module::Get(selector);
}

using detail::ResolveBuilded;

// Toast 100028 for the first required module the module lacks.
void detail::ToastFirstMissingRequirement(const Data::Target::ModuleData& module) {
  // Requirements are checked in the order of their keys and the search stops at the first unmet
  // one, so the player sees one toast at most. If none is unmet, nothing is shown.
  for (const std::string& key : module.UpgradeRequireModuleKeys()) {
    if (Data::Target::ModuleData::CheckUpgradeRequireModule(key)) continue;
    Data::EModuleType type{};
    int32_t level = 0;
    Data::EResourceType resource{};
    // The key is taken apart only to name the missing module and its level in the toast.
    Data::Helper::ParseModuleKey(key, type, level, resource);
    UI::ShowToastMessage(
        Text::Format(Extension::ToLocalize(100028), Data::EnumExtension::ToText(type, resource), level));
    return;
  }
}

using detail::ToastFirstMissingRequirement;

FindBuildedModule& FindBuildedModule::SetModuleID(const std::string& moduleId) {
  SetValue(0, moduleId);
  return *this;
}

bool FindBuildedModule::InspectProcess() {
  const std::string selector = GetValue<std::string>(0);
  // A resource without a mine falls back to the first mine or platform, so the checks below may
  // judge a module of another kind than the one named.
  auto module = ResolveBuilded(selector);
  if (!module) {
    UI::ShowToastMessage("FindBuildedModule : there is no module data : " + selector);
    return false;
  }
  // A fake module is judged by its lock alone; the construction checks further down do not apply
  // to it.
  if (module->IsFakeModule()) {
    if (!module->IsLock()) return true;
    if (module->IsInteractable()) {
      UI::ShowToastMessage(Text::Format(Extension::ToLocalize(103186), module->Name()));
    } else {
      auto* fake = dynamic_cast<Data::Target::ModuleFixFakeData*>(module.get());
      // The level shows as -1 when the module is not a ModuleFixFakeData, which is the type that
      // knows its unlock level.
      UI::ShowToastMessage(Text::Format(Extension::ToLocalize(102181), fake ? fake->FakeModuleUnlockLevel() : -1));
    }
    return false;
  }
  // A module being upgraded counts as built, even if IsConstructed is false for it.
  if (module->IsConstructed() || module->IsUpgrading()) return true;
  // Not built, but could be unlocked now: the player gets this toast instead of one about a
  // missing requirement.
  if (module->IsUnlockable()) {
    UI::ShowToastMessage(Extension::ToLocalize(105858));
    return false;
  }
  ToastFirstMissingRequirement(*module);
  return false;
}

// ---- MoveModule ----

namespace {

using SceneModule = Engine::Ref<Scene::Lobby::Module::LobbyModule>;

SceneModule SceneModuleOf(const ModulePtr& data) { return Scene::Lobby::Module::Manager::GetModule(data); }

// The same forms as FindBuildedModule's, found among the home base's scene
// modules, with one more: "module_state:<id>", the module whose state marker
// is registered under that id.
SceneModule ResolveMovable(const std::string& selector) {
  using Scene::Lobby::Module::Manager;
  if (selector.empty()) return nullptr;
  if (selector == MoveModule::kMineSlot) return SceneModuleOf(EmptyMineOrFreePlatform());
  Data::EResourceType resource{};
  if (Data::TryParseResourceType(selector, resource)) {
    // Here a resource without a mine leads to the empty mine or free platform, not to the first
    // mine as in FindBuildedModule.
    auto best = detail::HighestMine(resource);
    return SceneModuleOf(best ? best : EmptyMineOrFreePlatform());
  }
  Data::EModuleType type{};
  if (Data::TryParseModuleType(selector, type)) return Manager::GetUniqueModule(type);
  const auto colon = selector.find(':');
  // Unlike ResolveSelector, text with a colon never reaches the id lookup. The split is at the
  // first colon, so "module_state:a:b" keeps "a:b" as the id, while "mineplatform:3:4" gives the
  // tail "3:4", which is no number, and ends with none.
  if (colon != std::string::npos) {
    const std::string head = selector.substr(0, colon);
    const std::string tail = selector.substr(colon + 1);
    const auto number = WholeNumber(tail);
    if (Data::TryParseModuleType(head, type) && number) {
      for (const auto& module : Data::Manager::Module::GetAll(type)) {
        if (PlatformNumberOf(module) == *number) return SceneModuleOf(module);
      }
      return nullptr;
    }
    if (head == MoveModule::kModuleState) {
      // The marker is a scene object of its own; the module is then the LobbyModule found from it
      // through its parents.
      auto object = Scene::FindSceneObject::FindSceneObject::Get(tail, "ModuleState");
      if (!object) return nullptr;
      return object->GetComponentInParent<Scene::Lobby::Module::LobbyModule>();
    }
    return nullptr;
  }
  return Manager::GetModule(selector);
}

}  // namespace

// Defined here because the header only declares LobbyModule, while its full type is included in
// this file.
MoveModule::~MoveModule() = default;

MoveModule& MoveModule::SetModuleID(const std::string& moduleId) {
  // This setter and the three overloads below write the same slot, so the last call decides the
  // target.
  SetValue(0, moduleId);
  return *this;
}

MoveModule& MoveModule::SetModuleTypeNameOrResourceTypeName(const std::string& name) {
  SetValue(0, name);
  return *this;
}

MoveModule& MoveModule::SetModuleTypeNameOrResourceTypeName(Data::EModuleType type) {
  // The enum is stored by name, since inspection parses the slot as text; the resource overload
  // does the same.
  SetValue(0, std::string(Data::ModuleTypeName(type)));
  return *this;
}

MoveModule& MoveModule::SetModuleTypeNameOrResourceTypeName(Data::EResourceType type) {
  SetValue(0, std::string(Data::ResourceTypeName(type)));
  return *this;
}

MoveModule& MoveModule::SetCloseAllPageAndPopup(int32_t value) {
  SetValue(1, value);
  return *this;
}

bool MoveModule::InspectProcess() {
  const std::string selector = GetValue<std::string>(0);
  // The module found is kept for Process, which does not resolve the selector again.
  _module = ResolveMovable(selector);
  if (_module) return true;
  Data::EResourceType resource{};
  // The toast follows the form of the selector: one text for the mine slot, one for a resource,
  // and for the rest a message that quotes the selector.
  if (selector == kMineSlot) {
    UI::ShowToastMessage(Extension::ToLocalize(104793));
  } else if (Data::TryParseResourceType(selector, resource)) {
    UI::ShowToastMessage(Extension::ToLocalize(106437));
  } else {
    UI::ShowToastMessage("MoveModule : there is no movable module : " + selector);
  }
  return false;
}

void MoveModule::Process() {
  // Only the value 1 closes anything. Popups go first, and the main page is called up only if some
  // page is open.
  if (GetValue<int32_t>(1) == 1) {
    UI::CloseAllPopUp();
    if (UI::IsOpenedPage()) UI::OpenMainPage();
  }
  auto camera = Scene::Display::Camera::SECameraLobby::Instance();
  // Process takes the module out of the field, so the node keeps no reference to the scene module
  // after the move has been started.
  SceneModule module = std::exchange(_module, nullptr);
  // Without a lobby camera there is nothing to move, so the step succeeds. This exit comes before
  // the lock is taken and has none to release.
  if (!camera) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  // The lock is taken before the move starts: if the camera called back at once, releasing first
  // and locking afterwards would leave the lock on.
  Scene::Ui::Helper::ActivateLock(Scene::Ui::LockType::WithoutUi);
  auto end = EndLater();
  // On arrival the lock is released before the step ends, so the next step does not start under
  // it. The callback holds end and not the node.
  camera->MoveTo(module, [end] {
    Scene::Ui::Helper::DeactivateLock();
    end(ResultEndProcess::Success);
  });
}

}  // namespace Zov::Shortcut::Node
