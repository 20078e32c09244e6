// The coupon popup and its redemption.
#include "screens/options/ui_popup_coupon.h"

#include <memory>
#include <string>

#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;

// Takes a coupon code in a popup and sends it for redemption. InitializePage sets the texts and
// connects the buttons, OnOpen prepares the field, and OnClickConfirm reads it and sends the call.
// Only the call's success handler closes the popup and shows the confirmation.
const bool kCouponTypes = [] {
  using P = UiPopupCoupon;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("input", &P::input)
      .Field("labelNotice", &P::labelNotice)
      .Field("labelTitle", &P::labelTitle)
      .Field("labelConfirm", &P::labelConfirm)
      .Field("buttonClose", &P::buttonClose)
      .Field("buttonConfirm", &P::buttonConfirm);
  return true;
}();

}  // namespace

void UiPopupCoupon::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelNotice, 106033);
  X::SetLocalized(labelTitle, 101061);
  X::SetLocalized(labelConfirm, 101656);
  Engine::Ref<UiPopupCoupon> self(this);
  // Both handlers test the reference first, so a click that arrives with it empty is ignored.
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->OnClickConfirm(); });
}

void UiPopupCoupon::OnOpen() {
  PopupContent::OnOpen();
  if (input) {
    // Done on each opening, not in InitializePage, because the same popup object can be opened
    // again.
    input->DefaultText(ToLocalize(101062));
    // A popup reused from its pool starts empty, not with the last code typed.
    input->SetValue(std::string(), false);
  }
}

// Reads the code at the moment of the click. Without a bound field, an empty code is sent; nothing
// is checked here first.
void UiPopupCoupon::OnClickConfirm() {
  // The code goes as typed: the field's own rules are the only input rule.
  const std::string code = input ? input->Value() : std::string();
  Engine::Ref<UiPopupCoupon> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::CommonUseCoupon>(code), nullptr,
      [self](W::CommonUseCoupon&) {
        // The popup goes first, so the message box does not open over a popup that is about to
        // close.
        self->Close();
        UI_::OpenMessageBoxOk(ToLocalize(101064));
      },
      nullptr, LockType::Delayed);
}

// Covers the same members as the registration above; a new reference belongs in both.
void UiPopupCoupon::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(input);
  v(labelNotice);
  v(labelTitle);
  v(labelConfirm);
  v(buttonClose);
  v(buttonConfirm);
}

}  // namespace Zov::Scene::Ui::Content::Popup
