/*
 * Runs the shortcut steps for the stores, the fund centre with its pages, and the item popups. The
 * package, credit, VIP and fund centre steps first ask for the purchasable items and open their
 * page in the answer, so they take EndLater up front and finish in the callback. The other steps
 * finish before Process returns. The fund pages are shown inside the fund centre, which has to be
 * open before they run. Parameters come from the slots, and a page that does not open still ends
 * its step as a success.
 */
#include "navigation/shortcut/nodes/store_nodes.h"
#include "navigation/shortcut/step_send.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/vip.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/store/credit/ui_store_credit.h"
#include "screens/store/package/ui_store_package.h"
#include "screens/store/vip/ui_vip.h"
#include "data/store/categories/module.h"
#include "screens/fund/bank/ui_bank.h"
#include "screens/fund/beginner/ui_beginner_pay.h"
#include "screens/fund/center/ui_fund_center.h"
#include "screens/fund/continue/ui_continue_pay.h"
#include "screens/fund/record/ui_record_pay.h"
#include "screens/fund/advance/ui_advance_auth.h"
#include "screens/fund/attendance/ui_attendance_book.h"
#include "screens/fund/construction/ui_construction.h"
#include "screens/fund/term/ui_term_bonus.h"
#include "screens/fund/voyage/ui_voyage_log.h"
#include "ui/framework/ui_content_page.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/resource/ui_resource_store.h"
#include "data/records/resource_type.h"
#include "ui/widgets/inventory/ui_inventory.h"
#include "ui/widgets/item_info/ui_popup_item_probability.h"
#include "ui/widgets/item_popups/ui_popup_select_item.h"

namespace Zov::Shortcut::Node {

namespace {
using StoreNodePackagePage = Zov::Scene::Ui::Content::StoreBM::UiStorePackage;
using StoreNodeCreditPage = Zov::Scene::Ui::Content::StoreBM::UiStoreCredit;
using StoreNodeVipPage = Zov::Scene::Ui::Content::VIP::UiVIP;
namespace StoreNodeFund = Zov::Scene::Ui::Content::Module::FundCenter;
namespace StoreNodeOT = Zov::Data::Local::OrderedToast;
constexpr int32_t kStoreNodeTextNotice = 101671;

// Queues up to two offers once the package store has been opened: the VIP one straight away, the
// beginner one only when a request answers with a non-empty fund list.
void StoreNodeQueueOffers() {
  const auto* box = Table::Manager::store_vip_box.GetItemByVIPName("VIP1");
  auto privilege = Data::Manager::VIP::Privilege();
  // Missing privilege data counts as not yet bought, so the offer is queued; it is left out only
  // without a VIP1 row or when that row's box is already purchased.
  if (box && !(privilege && privilege->IsPurchasedSpecialBox(box->KEY))) {
    StoreNodeOT::OrderedToast::AddProcess(StoreNodeOT::OrderedToast::CreateProcess<StoreNodeOT::Process::OpenPopupVIP1SpecialPackage>(), true);
  }
  // The offer joins the ordered popups whenever the answer comes: the queue,
  // not the screen that asked, decides when it shows.
  using Beginner = Net::Web::Protocol::FundCenterBeginnerPayList;
  Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<Beginner>(Beginner::BeginnerPayEventId),
      [](Beginner& call) {
        // Receive is tested before its list is read; a failed call, a missing answer and an empty
        // list all queue nothing.
        if (!call.IsSuccess() || !call.Receive || call.Receive->fund_list.empty()) return;
        StoreNodeOT::OrderedToast::AddProcess(StoreNodeOT::OrderedToast::CreateProcess<StoreNodeOT::Process::OpenPopupBeginnerPay>(), true);
      },
      nullptr, nullptr, Scene::Ui::LockType::Delayed);
}
}  // namespace

OpenUiPackageStore& OpenUiPackageStore::SetShortcut(const std::string& shortcut) {
  SetValue(0, shortcut);
  return *this;
}

// Counts only while slot 0 is empty, since SetPageContent looks at the shortcut first.
OpenUiPackageStore& OpenUiPackageStore::SetProductId(int32_t productId) {
  SetValue(1, productId);
  return *this;
}

// Picks one of three contents: a shortcut wins over a product id, and with neither the page is
// filled without an argument. With an empty shortcut and product 7 the page gets 7; with both
// filled, the 7 is ignored. It works on the page on top, so Process and Refresh can share it.
void OpenUiPackageStore::SetPageContent(const std::string& shortcut, int32_t productId) {
  auto page = UI_::GetTopContent<StoreNodePackagePage>();
  if (!page) return;
  if (!shortcut.empty()) {
    page->SetContent(shortcut);
  } else if (productId != 0) {
    page->SetContent(productId);
  } else {
    page->SetContent();
  }
}

void OpenUiPackageStore::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  // The slots of this run: a cached node is cleared and set again by its next
  // caller before the platform answers.
  const auto shortcut = GetValue<std::string>(0);
  const auto productId = GetValue<int32_t>(1);
  Scene::Ui::RequestItemListPurchasable(ForStep(end, [end, shortcut, productId](bool success, const std::string& errorMessage) {
    if (!success) {
      // The step ends on this path too, so a refused item list does not hold up the run.
      UI::OpenMessageBoxOk(Extension::ToLocalize(kStoreNodeTextNotice), errorMessage, nullptr);
      end(ResultEndProcess::Success);
      return;
    }
    // The page has to be opened before SetPageContent, which looks for it on top; the offers come
    // last, so a failed answer queues none.
    UI_::OpenContent<StoreNodePackagePage>(Extension::ToLocalize(kTitle), UI_::EContentType::gold);
    SetPageContent(shortcut, productId);
    StoreNodeQueueOffers();
    end(ResultEndProcess::Success);
  }));
}

bool OpenUiPackageStore::CheckRefresh() { return UI_::IsTopContent<StoreNodePackagePage>(); }

// Fills the page already on top from the slots, without asking for the items again or queueing the
// offers a second time.
void OpenUiPackageStore::Refresh() {
  SetPageContent(GetValue<std::string>(0), GetValue<int32_t>(1));
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiCreditStore::InspectProcess() {
  // Only the value 1 stops the run, with a message box; any other value lets it go on.
  if (Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") != 1) return true;
  UI::OpenMessageBoxOk(Extension::ToLocalize(102780));
  return false;
}

void OpenUiCreditStore::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  Scene::Ui::RequestItemListPurchasable(ForStep(end, [end](bool success, const std::string& errorMessage) {
    if (!success) {
      UI::OpenMessageBoxOk(Extension::ToLocalize(kStoreNodeTextNotice), errorMessage, nullptr);
    } else if (auto page = UI_::OpenContent<StoreNodeCreditPage>(Extension::ToLocalize(kTitle), UI_::EContentType::gold)) {
      page->SetContent();
    }
    // One call serves all outcomes: a failed answer, a page that opened and one that did not.
    end(ResultEndProcess::Success);
  }));
}

bool OpenUiCreditStore::CheckRefresh() { return UI_::IsTopContent<StoreNodeCreditPage>(); }

void OpenUiCreditStore::Refresh() {
  if (auto page = UI_::GetTopContent<StoreNodeCreditPage>()) page->SetContent();
  EndProcess(ResultEndProcess::Success);
}

void OpenUiVIP::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  Scene::Ui::RequestItemListPurchasable(ForStep(end, [end](bool success, const std::string& errorMessage) {
    if (success) {
      // This page is given no slot values, so opening it is all there is to do.
      UI_::OpenContent<StoreNodeVipPage>();
    } else {
      UI::OpenMessageBoxOk(Extension::ToLocalize(kStoreNodeTextNotice), errorMessage, nullptr);
    }
    end(ResultEndProcess::Success);
  }));
}

bool OpenUiFundCenter::InspectProcess() {
  auto module = Data::Manager::Module::GetUnique(Data::EModuleType::fundcenter);
  if (!module) {
    UI::ShowToastMessage("OpenUiFundCenter : there is no selectable module : " +
                         std::string(Data::ModuleTypeName(Data::EModuleType::fundcenter)));
    return false;
  }
  if (module->IsInteractable()) return true;
  // When the module is not of the fixed fake class, the toast shows -1 as the unlock level.
  auto* fixed = dynamic_cast<Data::Target::ModuleFixFakeData*>(module.get());
  UI::ShowToastMessage(Text::Format(Extension::ToLocalize(kTextLocked), fixed ? fixed->FakeModuleUnlockLevel() : -1));
  return false;
}

void OpenUiFundCenter::Process() {
  ZOV_LOG(FullName());
  auto end = EndLater();
  Scene::Ui::RequestItemListPurchasable(ForStep(end, [end](bool success, const std::string& errorMessage) {
    if (success) {
      // Looked up when the answer comes, not carried over from the inspection, so the page is
      // given the module held at that time.
      auto module = Data::Manager::Module::GetUnique(Data::EModuleType::fundcenter);
      UI_::OpenContentOnce(std::type_index(typeid(StoreNodeFund::UiFundCenter)), UI_::ContentDataOf(module));
    } else {
      UI::OpenMessageBoxOk(Extension::ToLocalize(kStoreNodeTextNotice), errorMessage, nullptr);
    }
    end(ResultEndProcess::Success);
  }));
}

namespace {
// The page contract of the fund centre's shell: the tab, then the page.
template <class TPage>
Engine::Ref<TPage> StoreNodeOpenFundPage(int32_t eventId) {
  // Gives an empty reference when the fund centre is not the top content; the callers test for
  // that before they use the page.
  auto shell = UI_::GetTopContent<StoreNodeFund::UiFundCenter>();
  if (!shell) return {};
  shell->SelectTabOnly(eventId);
  return shell->template OpenUiFrame<TPage>(true);
}
}  // namespace

// The pattern of the fund page steps down to the voyage log: the event id in slot 0 first picks
// the centre's tab and then fills the page. The step sends no request itself, and when the centre
// is not on top it ends with no page shown.
void OpenUiBank::Process() {
  ZOV_LOG(FullName());
  const auto eventId = GetValue<int32_t>(0);
  if (auto page = StoreNodeOpenFundPage<StoreNodeFund::Bank::UiBank>(eventId)) page->SetContent(eventId);
  EndProcess(ResultEndProcess::Success);
}

void OpenUiBeginnerPay::Process() {
  ZOV_LOG(FullName());
  const auto eventId = GetValue<int32_t>(0);
  if (auto page = StoreNodeOpenFundPage<StoreNodeFund::BeginnerPay::UiBeginnerPay>(eventId)) page->SetContent(eventId, false);
  EndProcess(ResultEndProcess::Success);
}

void OpenUiRecordPay::Process() {
  ZOV_LOG(FullName());
  const auto eventId = GetValue<int32_t>(0);
  if (auto page = StoreNodeOpenFundPage<StoreNodeFund::RecordPay::UiRecordPay>(eventId)) page->SetContent(eventId);
  EndProcess(ResultEndProcess::Success);
}

void OpenUiConstructionFund::Process() {
  ZOV_LOG(FullName());
  const auto eventId = GetValue<int32_t>(0);
  if (auto page = StoreNodeOpenFundPage<StoreNodeFund::Construction::UiConstruction>(eventId)) {
    page->SetContent(eventId);
  }
  EndProcess(ResultEndProcess::Success);
}

void OpenUiAdvanceAuth::Process() {
  ZOV_LOG(FullName());
  const auto eventId = GetValue<int32_t>(0);
  if (auto page = StoreNodeOpenFundPage<StoreNodeFund::AdvanceAuth::UiAdvanceAuth>(eventId)) page->SetContent(eventId);
  EndProcess(ResultEndProcess::Success);
}

void OpenUiAttendanceBook::Process() {
  ZOV_LOG(FullName());
  const auto eventId = GetValue<int32_t>(0);
  if (auto page = StoreNodeOpenFundPage<StoreNodeFund::AttendanceBook::UiAttendanceBook>(eventId)) {
    page->SetContent(eventId);
  }
  EndProcess(ResultEndProcess::Success);
}

void OpenUiTermBonus::Process() {
  ZOV_LOG(FullName());
  const auto eventId = GetValue<int32_t>(0);
  if (auto page = StoreNodeOpenFundPage<StoreNodeFund::TermBonus::UiTermBonus>(eventId)) page->SetContent(eventId);
  EndProcess(ResultEndProcess::Success);
}

void OpenUiVoyageLog::Process() {
  ZOV_LOG(FullName());
  const auto eventId = GetValue<int32_t>(0);
  if (auto page = StoreNodeOpenFundPage<StoreNodeFund::VoyageLog::UiVoyageLog>(eventId)) page->SetContent(eventId);
  EndProcess(ResultEndProcess::Success);
}

// Reaches the fund centre through the content page that holds it, instead of asking for the top
// content like the steps above, and also refills that outer page.
void OpenUiContinuePay::Process() {
  ZOV_LOG(FullName());
  auto root = UI_::ContentRoot();
  auto shell = root ? root->GetOpened<Scene::Ui::UiContentPage>() : Engine::Ref<Scene::Ui::UiContentPage>();
  auto centre = shell ? shell->GetOpened<StoreNodeFund::UiFundCenter>() : Engine::Ref<StoreNodeFund::UiFundCenter>();
  // A missing root or shell leaves the centre empty too, so this one test covers all three and the
  // shell can be used below.
  if (!centre) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  auto content = std::make_shared<Scene::Ui::UiContentPage::ContentData>();
  content->ContentType = Scene::Ui::UiContentPage::EContentType::close;
  content->ModuleData = Data::Manager::Module::GetUnique(Data::EModuleType::fundcenter);
  // Sets the outer page's content again, with the close type and the fund centre module, before
  // the tab and the frame are chosen.
  shell->SetContent(content);
  const auto eventId = GetValue<int32_t>(0);
  centre->SelectTabOnly(eventId);
  if (auto page = centre->OpenUiFrame<StoreNodeFund::ContinuePay::UiContinuePay>(true)) page->SetContent(eventId);
  EndProcess(ResultEndProcess::Success);
}

OpenUiResourceStore& OpenUiResourceStore::SetResource(const std::string& resource) {
  SetValue(0, resource);
  return *this;
}

OpenUiResourceStore& OpenUiResourceStore::SetNeedResourceQuantity(int64_t amount) {
  SetValue(1, amount);
  return *this;
}

void OpenUiResourceStore::Process() {
  ZOV_LOG(FullName());
  using Page = Scene::Ui::Content::Store::Resource::UiResourceStore;
  const auto type = Data::EnumExtension::ToResourceType(GetValue<std::string>(0));
  const auto amount = GetValue<int64_t>(1);
  if (auto page = UI_::OpenContent<Page>(Extension::ToLocalize(kTitle))) {
    // An amount of zero or less opens the store for the resource alone; 500 would pass a list with
    // the single entry {type, 500}.
    if (amount <= 0) {
      page->SetContent(type);
    } else {
      page->SetContent(type, Page::NeedResources{{type, amount}});
    }
  }
  EndProcess(ResultEndProcess::Success);
}

void OpenUiInventoryStore::Process() {
  ZOV_LOG(FullName());
  // The opening is left to the inventory page's own static function, so no page is tested or
  // filled here.
  Scene::Ui::Content::Inventory::UiInventoryMain::OpenWithStore(GetValue<int32_t>(0));
  EndProcess(ResultEndProcess::Success);
}

OpenUiPopupPackageItemInfo& OpenUiPopupPackageItemInfo::SetItemId(int32_t itemKey) {
  SetValue(0, itemKey);
  return *this;
}

// The amount reaches only two of the three popups; the selection popup is given the item id alone.
OpenUiPopupPackageItemInfo& OpenUiPopupPackageItemInfo::SetAmount(int32_t amount) {
  SetValue(1, amount);
  return *this;
}

void OpenUiPopupPackageItemInfo::Process() {
  const auto itemId = GetValue<int32_t>(0);
  const auto amount = GetValue<int32_t>(1);
  const auto* row = Table::Manager::item_base.GetItem(itemId);
  // The order of the tests decides: a random box gets the probability popup even if its item row
  // says select on use, and an item that has no row and is no random box falls through to the
  // plain info popup.
  if (Table::Manager::item_group_define.GetGroupDefineKind(itemId) == kRandomBoxKind) {
    if (auto popup = UI_::OpenPopUp<Scene::Ui::Content::Popup::UiPopupItemProbability>()) popup->SetContents(itemId, amount);
  } else if (row && row->UseInInventoryType() == Table::item_baseTableItem::InventoryUseType::UseOnSelect) {
    if (auto popup = UI_::OpenPopUp<Scene::Ui::Content::Popup::UiPopupSelectItem>()) popup->SetContentShowItem(itemId);
  } else if (auto popup = UI_::OpenPopUp<Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo>()) {
    popup->SetContents(itemId, amount);
  }
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
