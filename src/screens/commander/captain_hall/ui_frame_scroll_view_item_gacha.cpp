/*
 * Drives the two recruitment offers, normal and advanced, which share ticket display, prices and
 * pull buttons. A pull becomes a request handed to a callback that the page supplies by message;
 * nothing is bought here. Each activation looks up the ticket, shows the current counts and binds
 * the data events, and each deactivation unbinds them. The normal offer adds free pulls, with a
 * count, a countdown and an advertisement button, all redrawn by RefreshFreeGacha whenever gacha
 * data, advertisement data or the timer's end calls for it.
 */
#include "screens/commander/captain_hall/ui_frame_scroll_view_item_gacha.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "screens/commander/captain_hall/ui_popup_recruitment_probability_info.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using GachaOffer = UiFrameScrollViewItemGachaOffer;
using GachaNormal = UiFrameScrollViewItemGachaNormal;
using GachaAdvanced = UiFrameScrollViewItemGachaAdvanced;
namespace OfferText = Zov::Scene::Ui::Extension;

// Binds the fields common to both offers through the concrete type T, then returns the binder so
// that the normal offer can chain its own fields.
template <class T>
Engine::TemplateTypes::FieldBinder<T> GachaOfferFields(Engine::TemplateTypes::FieldBinder<T> reg) {
  reg.template Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &T::labelName)
      .Field("labelTicketName", &T::labelTicketName)
      .Field("labelTicketCount", &T::labelTicketCount)
      .Field("spriteTicketIcon", &T::spriteTicketIcon)
      .Field("buttonGetTicket", &T::buttonGetTicket)
      .Field("labelGetTicket", &T::labelGetTicket)
      .Field("buttonProbability", &T::buttonProbability)
      .Field("buttonOnce", &T::buttonOnce)
      .Field("labelOnce", &T::labelOnce)
      .Field("labelConsumeOne", &T::labelConsumeOne)
      .Field("buttonMulti", &T::buttonMulti)
      .Field("labelMulti", &T::labelMulti)
      .Field("labelConsumeTen", &T::labelConsumeTen);
  return reg;
}

bool RegisterGachaOfferTypes() {
  GachaOfferFields(Engine::TemplateTypes::Register<GachaNormal>(GachaNormal::FullName))
      .Field("widgetFreeCount", &GachaNormal::widgetFreeCount)
      .Field("labelFreeCountTitle", &GachaNormal::labelFreeCountTitle)
      .Field("labelFreeCount", &GachaNormal::labelFreeCount)
      .Field("widgetFreeTimer", &GachaNormal::widgetFreeTimer)
      .Field("labelFreeTimerTitle", &GachaNormal::labelFreeTimerTitle)
      .Field("labelFreeTime", &GachaNormal::labelFreeTime)
      .Field("widgetOncePaid", &GachaNormal::widgetOncePaid)
      .Field("widgetOnceFree", &GachaNormal::widgetOnceFree)
      .Field("labelOnceFree", &GachaNormal::labelOnceFree)
      .Field("buttonAD", &GachaNormal::buttonAD)
      .Field("labelAD", &GachaNormal::labelAD);
  GachaOfferFields(Engine::TemplateTypes::Register<GachaAdvanced>(GachaAdvanced::FullName));
  // Registered once on the base class. The page can thus hand its callback to either offer by
  // message name without knowing which one it has.
  Engine::Messages::Register<GachaOffer>(UiCaptainGacha::kMessageSetOnClickGacha, &GachaOffer::SetOnClickGacha);
  return true;
}

// Registers at program start; going through LinkGachaOfferTypes keeps it to one registration.
const bool kGachaOfferTypes = LinkGachaOfferTypes();

// A colour text of the table, when it is one: 3, 4, 6 or 8 hex digits.
bool GachaOfferIsHexColor(const std::string& text) {
  // "FFF" and "FFCC00" pass; "FFCC0" fails on its length of 5 and "#FFCC00" on its length of 7.
  // The characters are taken as unsigned char because isxdigit is undefined for negative values.
  const size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

void GachaOfferShowPart(const Engine::Ref<Widgets::Widget>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

}  // namespace

bool LinkGachaOfferTypes() {
  // A function-local static runs its initializer on the first call only, so callers from other
  // files and the constant above can come in any order.
  static const bool registered = RegisterGachaOfferTypes();
  return registered;
}

// ---- both offers ----

void GachaOffer::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName), v(labelTicketName), v(labelTicketCount), v(buttonGetTicket), v(labelGetTicket), v(buttonProbability);
  v(buttonOnce), v(labelOnce), v(labelConsumeOne), v(buttonMulti), v(labelMulti), v(labelConsumeTen);
  for (auto& sprite : spriteTicketIcon) v(sprite);
}

// Replaces any earlier callback. An empty function turns the pull buttons off again.
void GachaOffer::SetOnClickGacha(std::function<void(UiCaptainGacha::GachaRequest)> onClick) {
  _onClickGachaButton = std::move(onClick);
}

// Runs once, from the first OnEnable, and does what does not change between activations: fixed
// texts, button handlers and creating the subscription.
void GachaOffer::InitializeOffer() {
  (void)kGachaOfferTypes;
  // The colours must be taken before the first inventory update, which may paint the labels with
  // the shortage colour. Taken later, that colour would count as the normal one.
  if (labelConsumeOne) _originalConsuleOneColor = labelConsumeOne->color;
  if (labelConsumeTen) _originalConsuleTenColor = labelConsumeTen->color;
  OfferText::SetLocalized(labelName, NameText());
  OfferText::SetLocalized(labelGetTicket, kTextGetTicket);
  OfferText::SetLocalized(labelOnce, kTextOnce);
  OfferText::SetText(labelConsumeOne, "1");
  OfferText::SetLocalized(labelMulti, kTextMulti);

  Engine::Ref<GachaOffer> self(this);
  const bool isNormal = IsNormal();
  // Only the kind of offer is needed, so a copied flag is captured instead of the frame.
  OfferText::SetClickEvent(buttonProbability, [isNormal] {
    if (auto popup = UI_::OpenPopUp<Popup::UiPopupRecruitmentProbabilityInfo>()) popup->SetContent(isNormal);
  });
  OfferText::SetClickEvent(buttonGetTicket, [self] {
    if (!self) return;
    // Reads the ticket key at the press, so the popup follows the latest ShowTicket.
    if (auto popup = UI_::OpenPopUp<Content::Popup::UiPopupShortcutAcquire>()) popup->SetContent(self->_gachaTicketKey);
  });
  OfferText::SetClickEvent(buttonOnce, [self] { if (self) self->Pull(true); });
  OfferText::SetClickEvent(buttonMulti, [self] { if (self) self->Pull(false); });
  // Created unbound and without an owner frame; OnEnable and OnDisable bind and unbind it by hand.
  _inventorySubscription = EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(), [self](const auto& inventory) { if (self) self->OnUpdateInventoryData(inventory); },
      EventBind::None);
}

// The ticket is looked up at each activation, not kept from the first: the
// tables are loaded again at each session start, and a ticket row gone since
// shows no name and gives the pulls no key.
void GachaOffer::ShowTicket() {
  const auto* ticket = Table::Manager::item_base.GetItemCodeFirst(TicketCode());
  // Key 0 stands for no ticket here and goes on to the icons, the item count and the pull request.
  _gachaTicketKey = ticket ? ticket->KEY : 0;
  OfferText::SetText(labelTicketName, ticket ? ticket->NAME() : std::string());
  for (const auto& sprite : spriteTicketIcon) Zov::Scene::Ui::Extension::SetIconItem(sprite, _gachaTicketKey);
}

void GachaOffer::Pull(bool isOnce) {
  // A pull before the page handed over its callback does nothing.
  if (!_onClickGachaButton) return;
  // The choice of button decides both the isOnce flag and the position sent along. If the button
  // is missing, the position keeps its default.
  const auto& button = isOnce ? buttonOnce : buttonMulti;
  UiCaptainGacha::GachaRequest request;
  request.gachaItemKey = _gachaTicketKey;
  request.isOnce = isOnce;
  if (button) request.buttonWorldPosition = button->transform()->position();
  _onClickGachaButton(request);
}

void GachaOffer::OnUpdateInventoryData(const std::shared_ptr<Data::Target::Inventory>& inventory) {
  // Counts the ticket held in _gachaTicketKey, so ShowTicket has to run first. A null inventory
  // counts as owning none.
  const int32_t owned = inventory ? inventory->GetItemCount(_gachaTicketKey) : 0;
  // The multiple pull costs as many tickets as are owned, up to the cap: with a cap of 10, owning
  // 7 shows 7 and owning 25 shows 10.
  const int32_t multi = std::min(owned, Data::Target::Gacha::MultipleGachaMaxCount());
  OfferText::SetText(labelConsumeTen, Zov::Text::Format("{0:N0}", multi));
  const auto* colorRow = Table::Manager::color_hex.GetItem(kCostColorRow);
  // The table's text is checked before it is converted. Without a usable colour both labels keep
  // the one they have.
  if (colorRow && GachaOfferIsHexColor(colorRow->HEX_COLOR)) {
    const Engine::Color none = colorRow->Color();
    // The shortage colour appears only at exactly 0 tickets; from the first ticket on the original
    // colour comes back.
    if (labelConsumeOne) labelConsumeOne->color = owned == 0 ? none : _originalConsuleOneColor;
    if (labelConsumeTen) labelConsumeTen->color = owned == 0 ? none : _originalConsuleTenColor;
  }
  // A dash tells a ticket without a table row apart from a ticket of which 0 are owned.
  const bool hasRow = Table::Manager::item_base.GetItem(_gachaTicketKey) != nullptr;
  OfferText::SetText(labelTicketCount, hasRow ? Zov::Text::Format("{0:N0}", owned) : std::string("-"));
}

// The order matters: initialization creates the subscription and saves the colours, ShowTicket
// sets the key, and the count is read with that key. Binding comes last and only serves later
// changes.
void GachaOffer::OnEnable() {
  UiFrame::OnEnable();
  if (!_initialized) {
    _initialized = true;
    InitializeOffer();
  }
  ShowTicket();
  OnUpdateInventoryData(Data::Manager::Common::Inventory());
  if (_inventorySubscription) _inventorySubscription->Bind();
}

// An inactive offer gets no inventory events; the next OnEnable reads the inventory afresh and
// catches up.
void GachaOffer::OnDisable() {
  if (_inventorySubscription) _inventorySubscription->Unbind();
  UiFrame::OnDisable();
}

// ---- the normal offer ----

void GachaNormal::VisitReferences(Engine::ReferenceVisitor& v) {
  GachaOffer::VisitReferences(v);
  v(widgetFreeCount), v(labelFreeCountTitle), v(labelFreeCount), v(widgetFreeTimer), v(labelFreeTimerTitle);
  v(labelFreeTime), v(widgetOncePaid), v(widgetOnceFree), v(labelOnceFree), v(buttonAD), v(labelAD);
}

// Called through GachaOffer::OnEnable in place of the base version, so it must call that one first
// to get the shared texts and handlers.
void GachaNormal::InitializeOffer() {
  GachaOffer::InitializeOffer();
  OfferText::SetLocalized(labelOnceFree, kTextFree);
  OfferText::SetLocalized(labelFreeCountTitle, kTextFreeCountTitle);
  OfferText::SetLocalized(labelFreeTimerTitle, kTextFreeTimerTitle);
  Engine::Ref<GachaNormal> self(this);
  OfferText::SetClickEvent(buttonAD, [self] { if (self) self->OnClickAD(); });
  // Both subscriptions start unbound, like the inventory one, and lead to the same full refresh.
  _gachaSubscription = EventHandlerExtensions::BindEvent<Data::Target::Gacha>(
      Engine::Ref<UiFrame>(), [self](const auto& gacha) { if (self) self->OnUpdateGachaData(gacha); }, EventBind::None);
  _adSubscription = EventHandlerExtensions::BindEvent<Data::Target::AdInfo>(
      Engine::Ref<UiFrame>(), [self](const auto& adInfo) { if (self) self->OnUpdateAdInfo(adInfo); }, EventBind::None);
}

void GachaNormal::OnUpdateGachaData(const std::shared_ptr<Data::Target::Gacha>&) { RefreshFreeGacha(); }

void GachaNormal::OnUpdateAdInfo(const std::shared_ptr<Data::Target::AdInfo>&) { RefreshFreeGacha(); }

// The two widgets are alternatives inside the single pull button, and exactly one is meant to show
// at a time.
void GachaNormal::ShowOnceContent(bool isFree) {
  GachaOfferShowPart(widgetOnceFree, isFree);
  GachaOfferShowPart(widgetOncePaid, !isFree);
}

// Redraws the whole free part from the current data instead of from an event's argument, so it can
// be called from anywhere. With no free pull it shows the price; with one and no running timer,
// the free text; with one and a running timer, the countdown and the price.
void GachaNormal::RefreshFreeGacha() {
  // The old timer subscriptions go first. Otherwise each refresh would add another pair, and a
  // branch that returns early would leave the old pair running.
  _cancelableTimerUpdate.Dispose();
  _cancelableTimerEnd.Dispose();
  // Looked up where it is used, as the ticket is.
  _ad = Table::Manager::ad_ui.GetGachaAD();
  auto adInfo = Data::Manager::Common::AdData();
  // The table row must exist with USE at least 1 and the advertisement data must agree. The text
  // below relies on this test for both of its pointers.
  const bool showAd = _ad && _ad->USE >= 1 && adInfo && adInfo->ShouldShowGachaAd();
  if (buttonAD) buttonAD->sceneObject()->SetActive(showAd);
  if (showAd) {
    // One view of a limit of 3 reads as the localized text followed by "1/3".
    OfferText::SetText(labelAD, Zov::Text::Format("{0} {1}/{2}", Zov::Extension::ToLocalize(kTextAd),
                                                  adInfo->GachaAdViewCount(), _ad->DAILY_LIMIT));
  }
  auto gacha = Data::Manager::Common::Gacha();
  const int32_t freeCount = gacha ? gacha->GachaFreeCount : 0;
  // Missing gacha data counts as no free pulls, which also hides the countdown.
  if (freeCount < 1) {
    GachaOfferShowPart(widgetFreeCount, false);
    GachaOfferShowPart(widgetFreeTimer, false);
    ShowOnceContent(false);
    return;
  }
  GachaOfferShowPart(widgetFreeCount, true);
  auto account = Data::Manager::Common::Account();
  // With 2 left of 5 this shows "2 / 5"; without account data the second number is 0.
  OfferText::SetText(labelFreeCount,
                     Zov::Text::Format("{0} / {1}", freeCount, account ? account->captain_gacha_max_free_count : 0));
  auto timers = TaskTimer::Instance();
  // Get is called only for a key that is working, so timer is null when there is no wait.
  auto timer = timers->IsWorking(TaskTimer::Key::CaptainFreeTicket) ? timers->Get(TaskTimer::Key::CaptainFreeTicket)
                                                                     : nullptr;
  if (!timer) {
    GachaOfferShowPart(widgetFreeTimer, false);
    ShowOnceContent(true);
    return;
  }
  Engine::Ref<GachaNormal> self(this);
  // The second argument is tested too, as the remaining time is read from the timer that the event
  // passes.
  _cancelableTimerUpdate = timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) OfferText::SetDHMSFromSeconds(self->labelFreeTime, t->RemainSeconds());
  });
  // The end of the wait runs the full refresh, which looks at the timer again and shows the free
  // text if it no longer works.
  _cancelableTimerEnd = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->RefreshFreeGacha();
  });
  // Written at once, so the label does not show an old time until the next tick.
  OfferText::SetDHMSFromSeconds(labelFreeTime, timer->RemainSeconds());
  GachaOfferShowPart(widgetFreeTimer, true);
  // While the wait lasts a free pull is still counted but cannot be used, so the button shows its
  // price.
  ShowOnceContent(false);
}

void GachaNormal::OnClickAD() {
  // The result comes back as a plain number and is cast to the page's own enum. The frame itself
  // is redrawn only through its data events.
  WatchAd([](int32_t result) { UiCaptainGacha::OnWatchAdResult(static_cast<UiCaptainGacha::AdResult>(result)); });
}

// The base call comes first because on the first activation it creates the two subscriptions bound
// here.
void GachaNormal::OnEnable() {
  GachaOffer::OnEnable();
  RefreshFreeGacha();
  if (_gachaSubscription) _gachaSubscription->Bind();
  if (_adSubscription) _adSubscription->Bind();
}

void GachaNormal::OnDisable() {
  // The timer outlives this frame's active time, so its callbacks are cut here; RefreshFreeGacha
  // subscribes again on the next activation.
  _cancelableTimerUpdate.Dispose();
  _cancelableTimerEnd.Dispose();
  if (_gachaSubscription) _gachaSubscription->Unbind();
  if (_adSubscription) _adSubscription->Unbind();
  GachaOffer::OnDisable();
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
