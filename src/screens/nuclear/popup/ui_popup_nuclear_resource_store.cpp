/*
 * Runs the popup that asks whether to use a resource and the one that confirms a purchase priced
 * in coins. In both, InitializePage wires the buttons, and a private Fill writes the contents for
 * the two SetContents forms, which return a stream or subscribe a callback. The confirming button
 * raises Yes, the others close the popup. Neither popup spends anything itself; acting on the
 * answer is up to the caller.
 */
#include "screens/nuclear/popup/ui_popup_nuclear_resource_store.h"

#include <string>
#include <utility>

#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

namespace {

namespace StorePopupX = Zov::Scene::Ui::Extension;

// Ties the template's field names to the members of both classes during static initialisation,
// before a popup can be created from a template.
const bool kNuclearStorePopupTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiPopupNuclearResourceStore>(UiPopupNuclearResourceStore::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupNuclearResourceStore::buttonClose)
      .Field("labelTitle", &UiPopupNuclearResourceStore::labelTitle)
      .Field("labelDesc", &UiPopupNuclearResourceStore::labelDesc)
      .Field("spriteResource", &UiPopupNuclearResourceStore::spriteResource)
      .Field("labelMoney", &UiPopupNuclearResourceStore::labelMoney)
      .Field("buttonUse", &UiPopupNuclearResourceStore::buttonUse)
      .Field("labelUse", &UiPopupNuclearResourceStore::labelUse);
  TemplateTypes::Register<UiPopupNuclearBuy>(UiPopupNuclearBuy::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupNuclearBuy::buttonClose)
      .Field("labelTitle", &UiPopupNuclearBuy::labelTitle)
      .Field("labelMessage", &UiPopupNuclearBuy::labelMessage)
      .Field("widgetBronze", &UiPopupNuclearBuy::widgetBronze)
      .Field("labelBronzePrice", &UiPopupNuclearBuy::labelBronzePrice)
      .Field("widgetSilver", &UiPopupNuclearBuy::widgetSilver)
      .Field("labelSilverPrice", &UiPopupNuclearBuy::labelSilverPrice)
      .Field("widgetGold", &UiPopupNuclearBuy::widgetGold)
      .Field("labelGoldPrice", &UiPopupNuclearBuy::labelGoldPrice)
      .Field("buttonCancel", &UiPopupNuclearBuy::buttonCancel)
      .Field("labelCancelButton", &UiPopupNuclearBuy::labelCancelButton)
      .Field("buttonConfirm", &UiPopupNuclearBuy::buttonConfirm)
      .Field("labelConfirmButton", &UiPopupNuclearBuy::labelConfirmButton);
  return true;
}();

// Shows or hides the object that carries the component, and ignores a reference the template left
// unset.
template <class C>
void NuclearStorePopupShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- use all ----

UiPopupNuclearResourceStore::UiPopupNuclearResourceStore(const UiPopupNuclearResourceStore& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      buttonUse(other.buttonUse),
      labelTitle(other.labelTitle),
      labelDesc(other.labelDesc),
      labelMoney(other.labelMoney),
      labelUse(other.labelUse),
      spriteResource(other.spriteResource) {}
// Gives the registration flag its only use; the other popup's destructor does not need to repeat
// it.
UiPopupNuclearResourceStore::~UiPopupNuclearResourceStore() { (void)kNuclearStorePopupTypes; }

// A new Ref member must be added here, in the registration and in the copy constructor, as each
// keeps its own list.
void UiPopupNuclearResourceStore::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(buttonUse), v(labelTitle), v(labelDesc), v(labelMoney), v(labelUse), v(spriteResource);
}

// Title, button text and description are the same for any resource, so they are set once here.
// Only the icon and the amount change from use to use, and those come through Fill.
void UiPopupNuclearResourceStore::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupNuclearResourceStore> self(this);
  StorePopupX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // Only reports the choice. The popup keeps neither the type nor the amount, so the caller has to
  // remember what it asked about.
  StorePopupX::SetClickEvent(buttonUse, [self] {
    if (self) self->OnReceiveEvent(Result::Yes);
  });
  StorePopupX::SetLocalized(labelTitle, 101671);
  StorePopupX::SetLocalized(labelUse, 101668);
  StorePopupX::SetLocalized(labelDesc, 103244);
}

// Derives the icon from the resource's name, so a new resource type needs a sprite that follows
// the same pattern. A type whose name is victory_token would show icon_resource_victory_token.
void UiPopupNuclearResourceStore::Fill(Zov::Data::EResourceType type, int64_t amount) {
  if (spriteResource) {
    spriteResource->spriteName = Zov::Text::Format("icon_resource_{0}", std::string(Zov::Data::ResourceTypeName(type)));
  }
  StorePopupX::SetText(labelMoney, XUtil::GetStrNumberWithComma(amount));
}

// Returns the stream without subscribing, so the answer is lost unless the caller does.
Rx::Observable<Result> UiPopupNuclearResourceStore::SetContents(Zov::Data::EResourceType type, int64_t amount) {
  Fill(type, amount);
  return ResultStream();
}

void UiPopupNuclearResourceStore::SetContents(Zov::Data::EResourceType type, int64_t amount, ResultCallback callback) {
  Fill(type, amount);
  SubscribeResult(std::move(callback));
}

// ---- purchase in moon stones ----

UiPopupNuclearBuy::UiPopupNuclearBuy(const UiPopupNuclearBuy& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      buttonCancel(other.buttonCancel),
      buttonConfirm(other.buttonConfirm),
      labelTitle(other.labelTitle),
      labelMessage(other.labelMessage),
      labelBronzePrice(other.labelBronzePrice),
      labelSilverPrice(other.labelSilverPrice),
      labelGoldPrice(other.labelGoldPrice),
      labelCancelButton(other.labelCancelButton),
      labelConfirmButton(other.labelConfirmButton),
      widgetBronze(other.widgetBronze),
      widgetSilver(other.widgetSilver),
      widgetGold(other.widgetGold) {}
// Defaulted in the source file, where the classes that the Ref members point to are included in
// full.
UiPopupNuclearBuy::~UiPopupNuclearBuy() = default;

void UiPopupNuclearBuy::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(buttonCancel), v(buttonConfirm), v(labelTitle), v(labelMessage), v(labelBronzePrice),
      v(labelSilverPrice), v(labelGoldPrice), v(labelCancelButton), v(labelConfirmButton), v(widgetBronze),
      v(widgetSilver), v(widgetGold);
}

// No texts are set here, unlike in the popup above, because title, message and button texts all
// differ by purchase and come through Fill.
void UiPopupNuclearBuy::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupNuclearBuy> self(this);
  // Close and cancel mean the same, so both get the same handler. Each lambda holds its own copy
  // of the reference to the popup.
  for (const auto& button : {buttonClose, buttonCancel}) {
    StorePopupX::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
  StorePopupX::SetClickEvent(buttonConfirm, [self] {
    if (self) self->OnReceiveEvent(Result::Yes);
  });
}

// Writes every text and price part anew, so a reused popup keeps nothing from the purchase before.
// An empty confirm or cancel text falls back to the standard localized one; an empty title or
// message is shown as it is.
void UiPopupNuclearBuy::Fill(const std::string& title, const std::string& message, int64_t price,
                             const std::string& confirm, const std::string& cancel) {
  StorePopupX::SetText(labelTitle, title);
  StorePopupX::SetText(labelMessage, message);
  StorePopupX::SetText(labelConfirmButton, confirm.empty() ? Zov::Extension::ToLocalize(kTextConfirm) : confirm);
  StorePopupX::SetText(labelCancelButton, cancel.empty() ? Zov::Extension::ToLocalize(kTextCancel) : cancel);
  // CalculateCoins splits the single price into three denominations and returns them through these
  // variables.
  int64_t gold = 0, silver = 0, bronze = 0;
  XUtil::CalculateCoins(price, gold, silver, bronze);
  // Leading zero denominations are hidden, but a zero in the middle is kept. A split of 2 gold, 0
  // silver and 5 bronze shows all three, while 0, 0 and 5 shows bronze alone. Bronze is never
  // hidden here, so a price of 0 still reads as 0.
  NuclearStorePopupShow(widgetGold, gold > 0);
  NuclearStorePopupShow(widgetSilver, gold > 0 || silver > 0);
  // The labels are written even when their widget is hidden, which leaves no old number behind for
  // a later showing.
  StorePopupX::SetText(labelGoldPrice, XUtil::GetStrNumberWithComma(gold));
  StorePopupX::SetText(labelSilverPrice, XUtil::GetStrNumberWithComma(silver));
  StorePopupX::SetText(labelBronzePrice, XUtil::GetStrNumberWithComma(bronze));
}

// Stream form: the caller's subscription decides what happens on Yes.
Rx::Observable<Result> UiPopupNuclearBuy::SetContents(const std::string& title, const std::string& message,
                                                      int64_t price, const std::string& confirm,
                                                      const std::string& cancel) {
  Fill(title, message, price, confirm, cancel);
  return ResultStream();
}

// The callback stands before the button texts here, unlike the order in which Fill takes its
// arguments. The contents are written before the subscription is made.
void UiPopupNuclearBuy::SetContents(const std::string& title, const std::string& message, int64_t price,
                                    ResultCallback callback, const std::string& confirm, const std::string& cancel) {
  Fill(title, message, price, confirm, cancel);
  SubscribeResult(std::move(callback));
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
