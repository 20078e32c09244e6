/*
 * Runs three popups that share one pattern. InitializePage wires the buttons and the fixed texts,
 * then SetContents writes the caller's texts and hands the answer back, either as a stream or
 * through a callback. Confirming a purchase or a reset raises Yes, whereas the move notice just
 * closes, or closes and opens the resource store. A static initialiser registers the three classes
 * for templates before any of them can be built from one.
 */
#include "screens/nuclear/popup/ui_popup_battery.h"

#include <string>
#include <utility>

#include "core/x/x_util.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/store/ui_money.h"
#include "screens/nuclear/store/ui_nuclear_resource_store.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

namespace {

namespace BatteryPopupX = Zov::Scene::Ui::Extension;
// Text id of the title that all three popups share, so a change here shows in each of them.
constexpr int32_t kBatteryPopupTitle = 101671;

// Registers the three classes during static initialisation. A member missing from its list would
// not be filled from the template by name, and the null checks in the code would then quietly skip
// it.
const bool kBatteryPopupTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiPopupBatteryBuy>(UiPopupBatteryBuy::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupBatteryBuy::buttonClose)
      .Field("labelTitle", &UiPopupBatteryBuy::labelTitle)
      .Field("buttonOk", &UiPopupBatteryBuy::buttonOk)
      .Field("labelButtonOk", &UiPopupBatteryBuy::labelButtonOk)
      .Field("labelDesc", &UiPopupBatteryBuy::labelDesc)
      .Field("labelPrice", &UiPopupBatteryBuy::labelPrice)
      .Field("money", &UiPopupBatteryBuy::money);
  TemplateTypes::Register<UiPopupBatteryReset>(UiPopupBatteryReset::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupBatteryReset::buttonClose)
      .Field("labelTitle", &UiPopupBatteryReset::labelTitle)
      .Field("buttonOk", &UiPopupBatteryReset::buttonOk)
      .Field("labelButtonOk", &UiPopupBatteryReset::labelButtonOk)
      .Field("labelDesc", &UiPopupBatteryReset::labelDesc);
  TemplateTypes::Register<UiPopupBatteryMove>(UiPopupBatteryMove::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupBatteryMove::buttonClose)
      .Field("labelTitle", &UiPopupBatteryMove::labelTitle)
      .Field("buttonOk", &UiPopupBatteryMove::buttonOk)
      .Field("labelButtonOk", &UiPopupBatteryMove::labelButtonOk)
      .Field("labelDesc", &UiPopupBatteryMove::labelDesc)
      .Field("labelGuildmove", &UiPopupBatteryMove::labelGuildmove)
      .Field("buttonGuildmove", &UiPopupBatteryMove::buttonGuildmove)
      .Field("labelShopmove", &UiPopupBatteryMove::labelShopmove)
      .Field("buttonShopmove", &UiPopupBatteryMove::buttonShopmove);
  return true;
}();

}  // namespace

// ---- buy ----

UiPopupBatteryBuy::UiPopupBatteryBuy(const UiPopupBatteryBuy& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      buttonOk(other.buttonOk),
      labelTitle(other.labelTitle),
      labelButtonOk(other.labelButtonOk),
      labelDesc(other.labelDesc),
      labelPrice(other.labelPrice),
      money(other.money) {}
// Reads the registration flag for the whole file, so the destructors of the other two popups do
// without it.
UiPopupBatteryBuy::~UiPopupBatteryBuy() { (void)kBatteryPopupTypes; }

// Reports the base's references first and then this popup's own. A Ref added to the class belongs
// here too.
void UiPopupBatteryBuy::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(buttonOk), v(labelTitle), v(labelButtonOk), v(labelDesc), v(labelPrice), v(money);
}

// The handlers keep a Ref to the popup and test it before use, so a click that finds the reference
// empty does nothing. The message, the confirm text and the price are left to SetContents, as they
// change with each use.
void UiPopupBatteryBuy::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupBatteryBuy> self(this);
  BatteryPopupX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // Raises Yes and leaves it to the base class to deliver the answer to whoever took the stream or
  // passed a callback.
  BatteryPopupX::SetClickEvent(buttonOk, [self] {
    if (self) self->OnReceiveEvent(Result::Yes);
  });
  BatteryPopupX::SetLocalized(labelTitle, kBatteryPopupTitle);
}

// Shared by both SetContents overloads, so they differ only in how the answer travels. Exactly one
// of the two price displays is meant to be visible, and each branch sets both, because the popup
// may still show the other kind from an earlier use.
void UiPopupBatteryBuy::Fill(eType type, const std::string& message, const std::string& confirm, int32_t price) {
  BatteryPopupX::SetText(labelDesc, message);
  BatteryPopupX::SetText(labelButtonOk, confirm);
  // Only eMONEY takes the coin display; any other value falls to the plain label. A price of 500
  // goes to the money frame as a number with eMONEY, and to labelPrice as formatted text with
  // eNORMAL.
  if (type == eType::eMONEY) {
    if (labelPrice) labelPrice->sceneObject()->SetActive(false);
    // Switched on explicitly, because an earlier plain price would have hidden it.
    if (money) {
      money->sceneObject()->SetActive(true);
      money->Set(ResourceStore::UiMoney::eType::eMoney_Comma, price);
    }
  } else {
    // A popup reused after a coin price shows the plain price again.
    if (money) money->sceneObject()->SetActive(false);
    if (labelPrice) labelPrice->sceneObject()->SetActive(true);
    BatteryPopupX::SetText(labelPrice, XUtil::GetStrNumberWithKMB(price));
  }
}

// The caller has to subscribe to the returned stream to learn the answer, as nothing is subscribed
// here.
Rx::Observable<Result> UiPopupBatteryBuy::SetContents(eType type, const std::string& message,
                                                      const std::string& confirm, int32_t price) {
  Fill(type, message, confirm, price);
  return ResultStream();
}

// Does the subscribing itself. The callback is taken by value and moved on, so the caller's own
// copy is not affected.
void UiPopupBatteryBuy::SetContents(eType type, const std::string& message, const std::string& confirm, int32_t price,
                                    ResultCallback callback) {
  Fill(type, message, confirm, price);
  SubscribeResult(std::move(callback));
}

// ---- reset ----

UiPopupBatteryReset::UiPopupBatteryReset(const UiPopupBatteryReset& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      buttonOk(other.buttonOk),
      labelTitle(other.labelTitle),
      labelButtonOk(other.labelButtonOk),
      labelDesc(other.labelDesc) {}
UiPopupBatteryReset::~UiPopupBatteryReset() = default;

void UiPopupBatteryReset::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(buttonOk), v(labelTitle), v(labelButtonOk), v(labelDesc);
}

// Same wiring as the purchase popup: close goes through Close, confirm raises Yes. The reset
// itself is left to the caller that receives the answer.
void UiPopupBatteryReset::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupBatteryReset> self(this);
  BatteryPopupX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  BatteryPopupX::SetClickEvent(buttonOk, [self] {
    if (self) self->OnReceiveEvent(Result::Yes);
  });
  BatteryPopupX::SetLocalized(labelTitle, kBatteryPopupTitle);
}

// There is no price to show, so the two texts are set directly. The callback overload below
// repeats these lines and must be kept in step.
Rx::Observable<Result> UiPopupBatteryReset::SetContents(const std::string& message, const std::string& confirm) {
  BatteryPopupX::SetText(labelDesc, message);
  BatteryPopupX::SetText(labelButtonOk, confirm);
  return ResultStream();
}

void UiPopupBatteryReset::SetContents(const std::string& message, const std::string& confirm, ResultCallback callback) {
  BatteryPopupX::SetText(labelDesc, message);
  BatteryPopupX::SetText(labelButtonOk, confirm);
  SubscribeResult(std::move(callback));
}

// ---- move ----

UiPopupBatteryMove::UiPopupBatteryMove(const UiPopupBatteryMove& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      buttonOk(other.buttonOk),
      buttonGuildmove(other.buttonGuildmove),
      buttonShopmove(other.buttonShopmove),
      labelTitle(other.labelTitle),
      labelButtonOk(other.labelButtonOk),
      labelDesc(other.labelDesc),
      labelGuildmove(other.labelGuildmove),
      labelShopmove(other.labelShopmove) {}
UiPopupBatteryMove::~UiPopupBatteryMove() = default;

// Covers the buttons and labels for both destinations, including those that InitializePage does
// not touch.
void UiPopupBatteryMove::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(buttonOk), v(buttonGuildmove), v(buttonShopmove), v(labelTitle), v(labelButtonOk), v(labelDesc),
      v(labelGuildmove), v(labelShopmove);
}

// Fixed texts and handlers only; the notice and its confirm text come with SetContents.
void UiPopupBatteryMove::InitializePage() {
  PopupContent::InitializePage();
  BatteryPopupX::SetLocalized(labelShopmove, 101769);
  Engine::Ref<UiPopupBatteryMove> self(this);
  // Both only close: the notice answers Closed.
  BatteryPopupX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  BatteryPopupX::SetClickEvent(buttonOk, [self] {
    if (self) self->Close();
  });
  // Closes the notice before opening the store, so the two do not overlap. The player's choice is
  // acted on right here and no Yes is raised, so a caller cannot tell this path from a plain close
  // by the result. The store opens on the victory token.
  BatteryPopupX::SetClickEvent(buttonShopmove, [self] {
    if (!self) return;
    self->Close();
    ResourceStore::UiNuclearResourceStore::Open(Zov::Data::EResourceType::victory_token);
  });
  BatteryPopupX::SetLocalized(labelTitle, kBatteryPopupTitle);
}

// Since no button of this popup raises Yes, the stream tells the caller when the notice is done,
// not what was chosen.
Rx::Observable<Result> UiPopupBatteryMove::SetContents(const std::string& message, const std::string& confirm) {
  BatteryPopupX::SetText(labelDesc, message);
  BatteryPopupX::SetText(labelButtonOk, confirm);
  return ResultStream();
}

// Callback form of the same contents, for callers that do not want to handle a stream.
void UiPopupBatteryMove::SetContents(const std::string& message, const std::string& confirm, ResultCallback callback) {
  BatteryPopupX::SetText(labelDesc, message);
  BatteryPopupX::SetText(labelButtonOk, confirm);
  SubscribeResult(std::move(callback));
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
