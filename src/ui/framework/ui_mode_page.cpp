/*
 * Runs the mode page: what it starts on each open, what it queues once, and what Back does on the
 * last page. Opening binds two data notices, brings up the guide and toast pages and requests the
 * purchasable item list; closing drops the two notices. Initalize is called from InitializePage,
 * but a static flag shared by the mode pages lets its body run once until that flag is reset.
 * Attendance, expiring items and a failed item list are not shown directly but handed to
 * OrderedToast as processes.
 */
#include "ui/framework/ui_mode_page.h"

#include <algorithm>

#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/common_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_toast_page.h"

namespace Zov::Scene::Ui {

namespace {

constexpr int kExitTitle = 103613;
constexpr int kExitBound = 101116;
constexpr int kExitGuest = 103611;
constexpr int kBindAccount = 101854;
constexpr int kPaidWorkbench = 105707;
constexpr const char* kAccountOptionsNode = "Zov.Shortcut.Node.OpenUiOptionAccount";

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiModePage>().Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

namespace Process = Zov::Data::Local::OrderedToast::Process;
namespace OrderedToast = Zov::Data::Local::OrderedToast;

}  // namespace

struct UiModePage::Bindings {
  Zov::Data::Callback<Zov::Data::Target::RefreshFlag> refresh;
  Zov::Data::Callback<Zov::Data::Target::OnPaidWorkbenchActivated> workbench;
};

bool& UiModePage::Once() {
  static Engine::ResettableStatic<bool> once("Zov.Scene.Ui.UiModePage._once");
  return *once;
}

UiModePage::UiModePage() = default;
UiModePage::UiModePage(const UiModePage& other) : UiPageForZov(other) {}
UiModePage::~UiModePage() { Unbind(); }

void UiModePage::InitializePage() {
  UiPageForZov::InitializePage();
  OnOpenEvent.AddListener([this] {
    Bind();
    UiGuideContentsPage::Open();
    UiOrderedToastPage::OrderedToastView();
    UiToastPage::ToastView();
    Engine::Ref<UiModePage> self(this);
    RequestItemListPurchasable([self](bool success, const std::string& message) {
      if (self) self->OnRequestItemListPurchasable(success, message);
    });
  });
  OnCloseEvent.AddListener([this] { Unbind(); });
  Initalize();
}

// The two reactions are bound from each open to the close.
void UiModePage::Bind() {
  // An open that follows another without a close would otherwise lose the first pair of callbacks
  // while they stayed registered.
  Unbind();
  Engine::Ref<UiModePage> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->refresh = Zov::Data::MakeCallback<Zov::Data::Target::RefreshFlag>(
      [self](const std::shared_ptr<Zov::Data::Target::RefreshFlag>& data) {
        if (self) self->OnRefreshFlag(data);
      });
  _bindings->workbench = Zov::Data::MakeCallback<Zov::Data::Target::OnPaidWorkbenchActivated>(
      [self](const std::shared_ptr<Zov::Data::Target::OnPaidWorkbenchActivated>& data) {
        if (self) self->OnPaidWorkbenchActivated(data);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::RefreshFlag>(_bindings->refresh);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnPaidWorkbenchActivated>(_bindings->workbench);
}

void UiModePage::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::RefreshFlag>(_bindings->refresh);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnPaidWorkbenchActivated>(_bindings->workbench);
  _bindings.reset();
}

void UiModePage::Initalize() {
  if (Once()) return;
  // Set before the work, so a page initialized while these processes are being added does not add
  // them again.
  Once() = true;
  auto alarms = Zov::Data::Manager::Common::EventAlarm();
  // Attendance is queued ahead of the expiry notice below; without alarm data it is left out and
  // the expiry check still runs.
  if (alarms && alarms->HasAnyAlram(kAttendanceEventId)) {
    OrderedToast::OrderedToast::AddProcess(
        OrderedToast::OrderedToast::CreateProcess<Process::OpenUiDailyAttendance>()->SetData(
            std::make_shared<Process::NoData>()),
        true);
  }
  OnInventoryUpdate(Zov::Data::Manager::Common::Inventory());
}

// Lists the ids of items that end before now plus the configured number of seconds, soonest first.
// With a setting of 3600 at 12:00 the limit is 13:00: an item ending at 12:59 is listed and one
// ending at exactly 13:00 is not. There is no lower bound, so an item whose time has passed but
// that is still in the inventory is listed too.
std::vector<std::string> UiModePage::ExpiringItems() {
  std::vector<std::string> ids;
  auto inventory = Zov::Data::Manager::Common::Inventory();
  if (!inventory) return ids;
  const Engine::DateTime limit = Zov::Utility::Time::Extensions::AddSecondsWithinCalendar(
      Vantel::Utility::Timer::Now(), Zov::Table::Manager::game_config.GetLong(kItemEndTimeKey));
  std::vector<std::shared_ptr<Zov::Data::Target::Item>> items;
  for (const auto& [id, item] : inventory->Items) {
    // MinValue lies before any real limit, so items carrying it must be skipped here or they would
    // be listed as expiring.
    if (!item || item->ExpireTime == Engine::DateTime::MinValue()) continue;
    if (item->ExpireTime.Ticks() < limit.Ticks()) items.push_back(item);
  }
  // Items with equal end times keep the order in which the inventory gave them.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a->ExpireTime.Ticks() < b->ExpireTime.Ticks(); });
  for (const auto& item : items) ids.push_back(std::to_string(item->Id));
  return ids;
}

// The argument is ignored: ExpiringItems reads the inventory from the manager itself. An empty
// list adds no process, so no empty notice is queued.
void UiModePage::OnInventoryUpdate(const std::shared_ptr<Zov::Data::Target::Inventory>&) {
  std::vector<std::string> expiring = ExpiringItems();
  if (expiring.empty()) return;
  auto process = OrderedToast::OrderedToast::CreateProcess<Process::OpenUiItemExpiration>();
  process->SetExpireItems(std::move(expiring));
  OrderedToast::OrderedToast::AddProcess(process->SetData(std::make_shared<Process::NoData>()), true);
}

bool UiModePage::Back() {
  // With more than one page in the history this is an ordinary step back; otherwise the player is
  // asked about leaving the game.
  if (PageHistory().Count() > 1) return UiPageForZov::Back();
  using Zov::Extension::ToLocalize;
  const std::string title = ToLocalize(kExitTitle);
  // A player with a login besides guest is offered only quitting. For a guest, No opens the
  // account options, and a result that is neither Yes nor No does nothing.
  if (HasOtherLoginInfoWithoutGuest()) {
    Zov::UI::OpenMessageBoxYesNo(title, ToLocalize(kExitBound), [](Result r) {
      if (r == Result::Yes) Engine::Application::Quit();
    }, title, "", false, true, 0, 0);
  } else {
    Zov::UI::OpenMessageBoxYesNo(title, ToLocalize(kExitGuest), [](Result r) {
      if (r == Result::Yes) {
        Engine::Application::Quit();
      } else if (r == Result::No) {
        // The account options, to bind the guest account.
        ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, kAccountOptionsNode, false, nullptr);
      }
    }, title, ToLocalize(kBindAccount), false, true, 0, 0);
  }
  return true;
}

void UiModePage::OnRefreshFlag(const std::shared_ptr<Zov::Data::Target::RefreshFlag>& data) {
  if (!data) return;
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::Refresh>(data->Flag), LockType::None);
}

void UiModePage::OnPaidWorkbenchActivated(const std::shared_ptr<Zov::Data::Target::OnPaidWorkbenchActivated>&) {
  Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kPaidWorkbench));
}

void UiModePage::OnRequestItemListPurchasable(bool isSuccess, const std::string& errorMessage) {
  // Success needs no reaction here; a failure queues a message box carrying the text that came
  // with it.
  if (isSuccess) return;
  auto data = std::make_shared<Process::MessageData>();
  data->message = errorMessage;
  OrderedToast::OrderedToast::AddProcess(
      OrderedToast::OrderedToast::CreateProcess<Process::OpenMessageboxOk>()->SetData(data), true);
}

}  // namespace Zov::Scene::Ui
