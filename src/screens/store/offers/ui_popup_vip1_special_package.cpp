// The VIP1 special box popup.
#include "screens/store/offers/ui_popup_vip1_special_package.h"

#include "core/ui/ui_opening.h"
#include "core/util/debug/debug.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/purchase/store_purchase.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Vip1Popup = UiPopupVIP1SpecialPackage;
// Fills a popup that sells one VIP box and binds its buttons. InitializePage sets the fixed texts
// and picture first, then takes the price, the reward group and the purchase key from the box's
// table row. Both closing buttons and a completed purchase lead to the popup's own Close. The
// static registration pairs each template field name with the member that InitializePage later
// uses.
constexpr int32_t kVip1BoxTitle = 102304;

const bool kVip1PopupTypes = [] {
  Engine::TemplateTypes::Register<Vip1Popup>(Vip1Popup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("packageimage", &Vip1Popup::packageimage)
      .Field("buttonClose", &Vip1Popup::buttonClose)
      .Field("labelTitle", &Vip1Popup::labelTitle)
      .Field("labelPackageName", &Vip1Popup::labelPackageName)
      .Field("buttonPackageBuy", &Vip1Popup::buttonPackageBuy)
      .Field("labelPackagePrice", &Vip1Popup::labelPackagePrice)
      .Field("buttonBox", &Vip1Popup::buttonBox)
      .Field("labelBuyTitle", &Vip1Popup::labelBuyTitle)
      .Field("labelBuyDesc", &Vip1Popup::labelBuyDesc)
      .Field("buttonConfirm", &Vip1Popup::buttonConfirm)
      .Field("labelConfirm", &Vip1Popup::labelConfirm);
  return true;
}();

}  // namespace

// Reading the flag only marks it as used; the field registration runs in the flag's initialiser,
// not here.
Vip1Popup::UiPopupVIP1SpecialPackage() { (void)kVip1PopupTypes; }
Vip1Popup::UiPopupVIP1SpecialPackage(const UiPopupVIP1SpecialPackage& other)
    : PopupContent(other), packageimage(other.packageimage), buttonClose(other.buttonClose),
      buttonPackageBuy(other.buttonPackageBuy), buttonBox(other.buttonBox), buttonConfirm(other.buttonConfirm),
      labelTitle(other.labelTitle), labelPackageName(other.labelPackageName), labelPackagePrice(other.labelPackagePrice),
      labelBuyTitle(other.labelBuyTitle), labelBuyDesc(other.labelBuyDesc), labelConfirm(other.labelConfirm) {}

void Vip1Popup::InitializePage() {
  PopupContent::InitializePage();
  // The handlers capture this Ref instead of a bare this, and test it before they call Close.
  Engine::Ref<Vip1Popup> self(this);
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetLocalized(labelTitle, 106474);
  X::SetLocalized(labelPackageName, 106474);
  X::SetLocalized(labelBuyTitle, 106475);
  X::SetLocalized(labelBuyDesc, 106476);
  X::SetLocalized(labelConfirm, 101656);
  if (packageimage) packageimage->MainName("vip01_package_popup");
  const auto* box = Zov::Table::Manager::store_vip_box.GetItemByVIPName("VIP1");
  // Without the row the price, the box button and the buy button get nothing from here, but the
  // popup can still be closed because those handlers are bound above.
  if (!box) {
    Debug::LogError("invalid VIP1 table item");
    return;
  }
  X::SetText(labelPackagePrice, Zov::Scene::Ui::Content::StoreBM::GetPurchasePriceStringByCulture(box->INAPP_CODE_KEY));
  // The group is copied out of the row, so the click handler doesn't depend on the row pointer
  // later.
  const int32_t rewardGroup = box->PAIDBOX_REWARD;
  X::SetClickEvent(buttonBox, [rewardGroup] {
    using Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupRewardGroupInfo;
    if (auto popup = UI_::OpenPopUp<UiPopupRewardGroupInfo>(true, true)) {
      popup->SetContents(Zov::Extension::ToLocalize(kVip1BoxTitle), rewardGroup);
    }
  });
  const int32_t key = box->KEY;
  // The Opening is taken inside the handler, at the moment of the click, so it stands for the
  // opening the purchase was started from and not for the one in which the button was bound.
  X::SetClickEvent(buttonPackageBuy, [self, key] {
    // Confirmed after this opening ended, the purchase closes no later one.
    Zov::Scene::Ui::Content::StoreBM::BuyVipSpecialBox(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
                                                       key, [self] {
                                                         if (self) self->Close();
                                                       });
  });
}

// Passes on the base class's references and then each Ref of this class; a new Ref member needs a
// place here, in the copy constructor and in the registration.
void Vip1Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(packageimage);
  for (auto* ref : {&buttonClose, &buttonPackageBuy, &buttonBox, &buttonConfirm}) v(*ref);
  for (auto* ref : {&labelTitle, &labelPackageName, &labelPackagePrice, &labelBuyTitle, &labelBuyDesc, &labelConfirm}) {
    v(*ref);
  }
}

}  // namespace Zov::Scene::Ui::Content::Popup
