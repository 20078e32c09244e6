#include "navigation/shortcut/action_nodes.h"

#include <cctype>
#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "data/store/categories/full_scene_effect.h"
#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/progress/event_center.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/event.h"
#include "data/store/categories/module.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/settings/system_data.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "platform/engine/seam.h"

namespace Zov::Shortcut::Node {

namespace TT = Data::Local::Trigger::TriggerType;

void OpenUiGameMode::Process() {
  Debug::Log(FullName());
  UI::OpenMainPage();
  EndProcess(ResultEndProcess::Success);
}

// The step ends first, so a group's next step starts before the reports.
void CompleteChapter::Process() {
  const int32_t chapter = GetValue<int32_t>(0);
  EndProcess(ResultEndProcess::Success);
  Trigger::Trigger::Update(std::make_shared<TT::TriggerActivated>("Chapter", false));
  Data::Manager::FullSceneEffect::SetActivated(false);
  Trigger::Trigger::Update(std::make_shared<TT::TriggerSelect>("ChapterEnd:" + std::to_string(chapter)));
  Trigger::Trigger::Update(std::make_shared<TT::TriggerSelect>("none"));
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
    Debug::LogErrorFormat("{0} : not a web address, nothing is opened : {1}", FullName(), url);
  }
  EndProcess(ResultEndProcess::Success);
}

void OpenUiReview::Process() {
  const bool iOS = Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
  const int32_t offered = Table::Manager::game_config.GetInt(iOS ? "IOS_REVIEW_POPUP_ON" : "ANDROID_REVIEW_POPUP_ON");
  if (offered == 1 && Data::SystemData::ReviewAccess() == 0) {
    using Data::Local::OrderedToast::OrderedToast;
    OrderedToast::AddProcess(OrderedToast::CreateProcess<Data::Local::OrderedToast::Process::OpenPopupReview>(), true);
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
  if (category.empty() || mail.empty()) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  using Call = Net::Web::Protocol::MailReceiveItem;
  auto end = EndLater();
  Net::Web::Manager::Send(
      std::make_shared<Call>(category, mail), Call::OnComplete([end](Call&) { end(ResultEndProcess::Success); }),
      Call::OnComplete([](Call& call) {
        UI::CloseAllPopUp();
        const std::string categoryId = call.Send.category_name.value_or("");
        const std::vector<std::string> ids = call.Send.message_ids;
        auto information = Data::Manager::Mail::GetCategoryByCategoryId(categoryId);
        if (!information) return;
        using Category = Data::Manager::Mail::Category;
        information->GetFristOrViewPage(Category::Callback([categoryId, ids](const std::shared_ptr<Category>&) {
          for (const std::string& id : ids) {
            using Read = Net::Web::Protocol::MailRead;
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
  _event.reset();
  _eventShortcut.reset();
  const int32_t code = GetValue<int32_t>(0);
  if (code == -1) return false;
  auto center = Data::Manager::Event::EventCenter();
  auto entry = center ? center->GetEvent(code) : nullptr;
  _event = entry;
  if (!entry) {
    UI::ShowToastMessage(Extension::ToLocalize(101559));
    return false;
  }
  auto commandCenter = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  const int32_t level = commandCenter ? commandCenter->Level() : 0;
  if (level < entry->CommandCenterLevelQualification) {
    UI::ShowToastMessage(Text::Format(Extension::ToLocalize(102872), entry->CommandCenterLevelQualification));
    return false;
  }
  if (entry->IsSoon() && entry->ViewSoonPage == 0) {
    UI::ShowToastMessage(Extension::ToLocalize(101559));
    return false;
  }
  _eventShortcut = Shortcut::CreateByBaseKey(entry->ShortcutBaseKey);
  if (!entry->IsOpenContent()) {
    UI::ShowToastMessage(Extension::ToLocalize(101559));
    return false;
  }
  if (!_eventShortcut) {
    UI::ShowToastMessage(entry->Name() + " : the shortcut of this event is not implemented yet");
    return false;
  }
  return true;
}

void ClickEvent::Process() {
  auto shortcut = _eventShortcut;
  if (!shortcut) {
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  shortcut->AddOnEndProcess(EndLater());
  shortcut->Execute();
}

}  // namespace Zov::Shortcut::Node
