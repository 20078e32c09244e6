/*
 * Holds one list of the type information of the stores' and fund centre's frame classes and checks
 * each against the engine's template type registry. Naming a class here ties the program to the
 * code that defines it, and that code fills the registry through its own static initializers, as
 * ui_vip.cpp does with kVipPageTypes. Control then runs one way: the initializers register the
 * classes at start-up, and a later call of the function looks each one up by its type. The
 * registry is shared and is read here, not written. A class that is absent from it is reported in
 * the error log and changes nothing else.
 */
#include "screens/store/store_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/fund/advance/ui_advance_auth.h"
#include "screens/fund/attendance/ui_attendance_book.h"
#include "screens/fund/bank/ui_bank.h"
#include "screens/fund/construction/ui_construction.h"
#include "screens/fund/blackmarket/ui_black_market.h"
#include "screens/fund/bank/ui_popup_invest.h"
#include "screens/fund/beginner/ui_beginner_pay.h"
#include "screens/fund/continue/ui_continue_pay.h"
#include "screens/fund/record/ui_record_pay.h"
#include "screens/fund/center/ui_fund_center.h"
#include "screens/fund/term/ui_term_bonus.h"
#include "screens/fund/voyage/ui_voyage_log.h"
#include "screens/fund/voyage/ui_voyage_log_mission.h"
#include "screens/fund/voyage/ui_voyage_log_popups.h"
#include "screens/fund/reward/ui_popup_reward_subtitle_group_info.h"
#include "screens/store/broadcast/ui_popup_broadcast_center.h"
#include "screens/store/complete/ui_popup_package_buy_complete.h"
#include "screens/store/credit/ui_store_credit.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/offers/ui_popup_package_buy.h"
#include "screens/store/offers/ui_popup_vip1_special_package.h"
#include "screens/store/package/ui_store_package.h"
#include "screens/store/package/ui_popup_more_package.h"
#include "screens/store/package/ui_store_package_list.h"
#include "screens/store/product/ui_store_product_list.h"
#include "screens/store/promotion/ui_popup_promotion.h"
#include "screens/store/resource/ui_resource_store.h"
#include "screens/store/vip/ui_vip.h"
#include "screens/store/vip/ui_vip_card.h"
#include "screens/store/vip/ui_vip_item_buy_and_use.h"
#include "screens/store/vip/ui_vip_item_slider_count.h"
#include "screens/store/vip/ui_vip_product_list.h"
#include "screens/store/vip/ui_vip_store.h"

namespace Zov::Scene::Ui::Content::StoreBM {

// Call this after static initialization has finished, because the classes register themselves
// there and an earlier call could report a class whose turn had not yet come. It creates no frame
// and changes no registration, so calling it again repeats the same lookups and, for a class that
// is still absent, the same log line. It returns nothing: a caller cannot learn the outcome except
// from the log.
void LinkStoreFrameTypes() {
  // With typeid applied to a type name, no object is built; the array just stores the address of
  // the class's type information. For a class with virtual methods, common compilers emit that
  // information beside its first out-of-line virtual method, so the reference makes a linker take
  // in that object file from a static library, and its registering initializers come with it. A
  // new frame class therefore needs its header included above, an entry here and a registration in
  // its own source. UiVIP, for example, is entered here and registered in ui_vip.cpp. The order of
  // entries affects just the order of log lines.
  static const std::type_info* const kTypes[] = {
      &typeid(UiPackageWebImage),
      &typeid(UiPopupPackageBuyComplete),
      &typeid(UiPopupPackageBuyCompleteItem),
      &typeid(UiPopupCreditBuyComplete),
      &typeid(UiStorePackage),
      &typeid(UiStorePackageCategory),
      &typeid(UiStorePackageCategoryItem),
      &typeid(UiStorePackageList),
      &typeid(UiStorePackageListItem),
      &typeid(UiStorePackageListItemScrollItem),
      &typeid(UiStoreCredit),
      &typeid(UiFrameStoreCredit),
      &typeid(UiFrameStoreCreditItem),
      &typeid(Module::FundCenter::BeginnerPay::UiBeginnerPay),
      &typeid(Module::FundCenter::BeginnerPay::UiBeginnerPayItem),
      &typeid(Module::FundCenter::BeginnerPay::UiPopupBeginnerPay),
      &typeid(Module::FundCenter::BeginnerPay::UiPopupBeginnerPayBuyComplete),
      &typeid(Module::FundCenter::ContinuePay::UiContinuePay),
      &typeid(Module::FundCenter::ContinuePay::UiContinuePayItem),
      &typeid(Module::FundCenter::ContinuePay::UiPopupContinuePayTarget),
      &typeid(Module::FundCenter::RecordPay::UiRecordPay),
      &typeid(Module::FundCenter::RecordPay::UiRecordPayTopSlot),
      &typeid(Module::FundCenter::RecordPay::UiRecordPayTopSlotRewardBoxItem),
      &typeid(Module::FundCenter::RecordPay::UiRecordPayProductSlot),
      &typeid(Module::FundCenter::RecordPay::UiRecordPayProductSlotRewardItem),
      &typeid(Module::FundCenter::UiFundCenter),
      &typeid(Module::FundCenter::Bank::UiBank),
      &typeid(Module::FundCenter::Bank::UiBankSlot),
      &typeid(Module::FundCenter::Bank::UiPopupInvest),
      &typeid(Module::FundCenter::UiPopupRewardSubtitleGroupInfo),
      &typeid(Popup::UiPopupVIP1SpecialPackage),
      &typeid(Popup::UiPopupPackageBuy),
      &typeid(Popup::UiPopupPackageBuyItem),
      &typeid(Popup::UiPopupSpecialPackage),
      &typeid(VIP::UiVIP),
      &typeid(VIP::UiFrameScrollViewHorizontal),
      &typeid(VIP::UiFrameIndicator),
      &typeid(VIP::UiFrameScrollViewItemHorizontal),
      &typeid(VIP::UiFrameScrollViewVertical),
      &typeid(VIP::UiFrameVIPBuff),
      &typeid(VIP::UiPopupItemSliderCount),
      // The VIP store, the VIP item page and their product list.
      &typeid(VIP::UiFrameIndicatorItem),
      &typeid(VIP::UiVIPStore),
      &typeid(VIP::UiVIPItemBuyAndUse),
      &typeid(VIP::UiFrameVIPExperienceBar),
      &typeid(VIP::UiFrameVIPProductList),
      &typeid(VIP::UiFrameScrollViewItemProductFold),
      &typeid(VIP::UiFrameScrollViewItemProduct),
      &typeid(Module::BlackMarket::UiBlackMarket),
      &typeid(Module::BlackMarket::UiFrameDiscountItemInformation),
      &typeid(Module::BlackMarket::UiFrameScrollViewSellItems),
      &typeid(Module::BlackMarket::UiFrameScrollViewItemSellItem),
      &typeid(Module::BlackMarket::UiPopupBuyItem),
      &typeid(Module::FundCenter::AdvanceAuth::UiAdvanceAuth),
      &typeid(Module::FundCenter::AdvanceAuth::UiAdvanceBannerSlot),
      &typeid(Module::FundCenter::AdvanceAuth::UiAdvanceItemSlot),
      &typeid(Module::FundCenter::AdvanceAuth::UiAdvanceItemSlotItem),
      &typeid(Module::FundCenter::AdvanceAuth::UiAdvanceListSlot),
      &typeid(Module::FundCenter::AdvanceAuth::UiAdvanceListSlotItem),
      &typeid(Module::FundCenter::Construction::UiConstruction),
      &typeid(Module::FundCenter::Construction::UiConstructionBannerSlot),
      &typeid(Module::FundCenter::Construction::UiConstuctionTitleSlot),
      &typeid(Module::FundCenter::Construction::UiConstructionSlot),
      &typeid(Module::FundCenter::Construction::UiConstructionSlotItem),
      &typeid(Module::FundCenter::AttendanceBook::UiAttendanceBook),
      &typeid(Module::FundCenter::AttendanceBook::UiAttendanceBookSlotItem),
      &typeid(Module::FundCenter::AttendanceBook::UiAttendanceBookTabButton),
      &typeid(Module::FundCenter::TermBonus::UiTermBonus),
      &typeid(Module::FundCenter::TermBonus::UiTermBonusSlot),
      &typeid(Module::FundCenter::VoyageLog::UiVoyageLog),
      &typeid(Module::FundCenter::VoyageLog::FrameVoyageLogRewards),
      &typeid(Module::FundCenter::VoyageLog::FrameVoyageLogRewardsItem),
      &typeid(Module::FundCenter::VoyageLog::FrameVoyageLogMission),
      &typeid(Module::FundCenter::VoyageLog::FrameVoyageLogMissionItem),
      &typeid(Module::FundCenter::VoyageLog::FrameVoyageLogMissionToggle),
      &typeid(Module::FundCenter::VoyageLog::UiPopupVoyageBuy),
      &typeid(Module::FundCenter::VoyageLog::UiPopupVoyageLevel),
      &typeid(Module::FundCenter::VoyageLog::UiPopupVoyageLevelItem),
      // The broadcast centre, the resource store and its product list, the
      // promotion popup and the more-packages popup.
      &typeid(Popup::UiPopupBroadcastCenter),
      &typeid(Popup::UiPopupBroadcastCenterItem),
      &typeid(Store::UiStoreProductListItem),
      &typeid(Store::UiStoreProductListScroller),
      &typeid(Store::Resource::UiResourceStoreProductListScroller),
      &typeid(Store::Resource::UiResourceStore),
      &typeid(Popup::Promotion::UiPopupPromotion),
      &typeid(Popup::Promotion::UiFramePromotionBanner),
      &typeid(Popup::Promotion::UiFramePromotionIndicator),
      &typeid(UiPopupMorePackage),
      &typeid(UiPopupMorePackageItem),
  };
  // The loop has no early exit, so one run names every unregistered class of the list. With two
  // classes absent, two errors are logged and the remaining entries are still checked.
  for (const std::type_info* type : kTypes) {
    // type_info objects can be neither copied nor used directly as container keys, so the pointer
    // is wrapped in std::type_index, which compares by type. The lookup therefore goes by the C++
    // class and not by its FullName string: a class registered under a mistyped name still passes
    // this check.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      // The class is named through TypeFullName because the text of type_info::name() is up to the
      // compiler and is often mangled. Execution continues after the error, so an unregistered
      // class does not stop the start of the program here.
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::StoreBM
