/*
 * Drives a browser over the rows of the character table, with one current index that decides the
 * illustration, the buttons and the prices. Opening the page, or a change of the account or
 * commander data, runs Refresh, which rebuilds the keys, recentres on the commander's character
 * and ends in Move(0), the common redraw. The arrow buttons call Move with -1 or 1. The click
 * handlers read the current key and its table row again, then send a web call or open the gold
 * store. The illustration model is built on each redraw through IlustStage and released when the
 * page closes.
 */
#include "screens/commander/profile/ui_commander_change_appearance.h"

#include <algorithm>
#include <memory>

#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/commander_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "screens/commander/profile/commander_ilust.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/payment.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using AppearancePage = UiCommanderChangeAppearance;
using Zov::Extension::ToLocalize;
namespace DT = Data::Target;

constexpr const char* kTicketSprite = "icon_commander_recruit_01";
constexpr const char* kGoldSprite = "icon_resource_gold";

// Registers the page type and its template fields during static initialisation, through the
// lambda's side effect; the bool itself carries no information. The registered fields are the same
// ones the copy constructor copies, so a new template field belongs in both lists.
const bool kAppearancePageTypes = [] {
  Engine::TemplateTypes::Register<AppearancePage>(AppearancePage::FullName)
      .Inherits<UiPageForZov>()
      .Field("textureCommanderIlust", &AppearancePage::textureCommanderIlust)
      .Field("buttonBefore", &AppearancePage::buttonBefore)
      .Field("buttonNext", &AppearancePage::buttonNext)
      .Field("commanderProfile", &AppearancePage::commanderProfile)
      .Field("buttonChange", &AppearancePage::buttonChange)
      .Field("spriteCredit", &AppearancePage::spriteCredit)
      .Field("labelChangeButton", &AppearancePage::labelChangeButton)
      .Field("labelCredit", &AppearancePage::labelCredit)
      .Field("buttonBuy", &AppearancePage::buttonBuy)
      .Field("labelBuyButton", &AppearancePage::labelBuyButton)
      .Field("labelBuyButtonPrice", &AppearancePage::labelBuyButtonPrice)
      .Field("widgetApply", &AppearancePage::widgetApply)
      .Field("labelApply", &AppearancePage::labelApply)
      .Field("_ilustOrthCameraOrthographicSize", &AppearancePage::_ilustOrthCameraOrthographicSize);
  return true;
}();

// Switches the whole scene object rather than the component, and accepts an empty reference, so a
// template may leave a widget out.
template <class C>
void AppearanceShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

void AppearanceToastChanged() { UI::ShowToastMessage(ToLocalize(AppearancePage::kTextChanged)); }

}  // namespace

AppearancePage::UiCommanderChangeAppearance() = default;
// Copies the template fields alone. The index, the keys, the active character and the illustration
// model start at their defaults, so a copy never shares the model of the page it was made from.
AppearancePage::UiCommanderChangeAppearance(const UiCommanderChangeAppearance& other)
    : UiPageForZov(other),
      textureCommanderIlust(other.textureCommanderIlust),
      buttonBefore(other.buttonBefore),
      buttonNext(other.buttonNext),
      commanderProfile(other.commanderProfile),
      buttonChange(other.buttonChange),
      spriteCredit(other.spriteCredit),
      labelChangeButton(other.labelChangeButton),
      labelCredit(other.labelCredit),
      buttonBuy(other.buttonBuy),
      labelBuyButton(other.labelBuyButton),
      labelBuyButtonPrice(other.labelBuyButtonPrice),
      widgetApply(other.widgetApply),
      labelApply(other.labelApply),
      _ilustOrthCameraOrthographicSize(other._ilustOrthCameraOrthographicSize) {}
// Mentions the registration constant so that it counts as used; nothing else reads it.
AppearancePage::~UiCommanderChangeAppearance() { (void)kAppearancePageTypes; }

void AppearancePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // The illustration model is visited along with the template fields, although it is neither
  // registered nor copied. A new Engine::Ref member has to be added here too.
  v(textureCommanderIlust), v(buttonBefore), v(buttonNext), v(commanderProfile), v(buttonChange), v(spriteCredit),
      v(labelChangeButton), v(labelCredit), v(buttonBuy), v(labelBuyButton), v(labelBuyButtonPrice), v(widgetApply),
      v(labelApply), v(_commanderIlustModel);
}

void AppearancePage::InitializePage() {
  UiPageForZov::InitializePage();
  _commanderIlustModel = {};
  _currentIndex = 0;
  LoadKeys();

  Engine::Ref<AppearancePage> self(this);
  const Engine::Ref<UiFrame> frame(this);
  // Account and commander changes run the full Refresh, which also takes the browser back to the
  // commander's own character.
  EventHandlerExtensions::BindEvent<DT::Account>(
      frame, [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<DT::CommanderInformation>(
      frame, [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  // Resources and inventory affect just the costs, so these two redraw the price labels and leave
  // the player at the character being browsed.
  EventHandlerExtensions::BindEvent<DT::Resources>(
      frame, [self](const auto&) { if (self) self->RefreshChangeButton(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<DT::Inventory>(
      frame, [self](const auto&) { if (self) self->RefreshChangeButton(); }, EventBind::OpenAndClose);
  OnOpenEvent.AddListener([self] {
    if (self) self->Refresh();
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->ReleaseCommanderIlust();
  });
  // The illustration is sized again on wake-up; Show is also told through _isWakedUp whether the
  // page has already reached that state.
  OnWakeUpEvent.AddListener([self] {
    if (self) self->ResizeCommanderIlust();
  });
  if (buttonBefore) {
    buttonBefore->onClick.Set([self] {
      if (self) self->Move(-1);
    });
  }
  if (buttonNext) {
    buttonNext->onClick.Set([self] {
      if (self) self->Move(1);
    });
  }
  Extension::SetLocalized(labelChangeButton, kTextChange);
  Extension::SetLocalized(labelBuyButton, kTextBuy);
  Extension::SetLocalized(labelApply, kTextApply);
  if (buttonChange) {
    buttonChange->onClick.Set([self] {
      if (self) self->OnClickChange();
    });
  }
  if (buttonBuy) {
    buttonBuy->onClick.Set([self] {
      if (self) self->OnClickBuy();
    });
  }
}

// Returns a reference, hence the static empty string for an index out of range, as with an empty
// key list. The reference points into _keys and LoadKeys invalidates it, so callers that keep the
// key copy it.
const std::string& AppearancePage::CurrentKey() const {
  static const std::string kNone;
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_keys.size())) return kNone;
  return _keys[static_cast<size_t>(_currentIndex)];
}

// May be null, for instance when the table has no row for the key; the callers then count the cost
// as 0.
const Table::commander_listTableItem* AppearancePage::CurrentRow() const {
  return Table::Manager::commander_list.GetItem(CurrentKey());
}

// Skips null rows and takes the key from the row itself. The table's iteration order becomes the
// browsing order.
void AppearancePage::LoadKeys() {
  _keys.clear();
  for (const auto& [key, row] : Table::Manager::commander_list.dicData) {
    if (row) _keys.push_back(row->KEY);
  }
}

void AppearancePage::Refresh() {
  // The characters are read at each refresh: a page made before the tables
  // were read, or kept across their reload, offers only the rows there are.
  LoadKeys();
  const std::string character = Data::Manager::Commander::Character();
  const auto found = std::find(_keys.begin(), _keys.end(), character);
  // With keys A, B, C and character C the index becomes 2. A character missing from the table
  // gives index 0, and since _activeCharacter then matches no key, no entry shows the in-use mark.
  _currentIndex = found != _keys.end() ? static_cast<int>(found - _keys.begin()) : 0;
  _activeCharacter = character;
  Move(0);
}

void AppearancePage::Move(int step) {
  // Leaves the widgets as they are when there are no keys, and keeps the modulo below from
  // dividing by zero.
  if (_keys.empty()) return;
  const int count = static_cast<int>(_keys.size());
  _currentIndex += step;
  // With 5 keys, -1 from index 0 gives -1 + 5 = 4, and 1 from index 4 gives 5 % 5 = 0. The count
  // is added once, so a step must not go below -count.
  if (_currentIndex < 0) _currentIndex += count;
  _currentIndex %= count;
  const std::string key = CurrentKey();

  const auto profile = Data::Manager::Common::AccountProfile();
  const auto account = Data::Manager::Common::Account();
  const std::string accountId = account ? account->account_id : std::string();
  if (commanderProfile) {
    // Without a profile URL the portrait follows the browsed character; with one it stays the
    // player's own picture while browsing.
    if (!profile || profile->ProfileURL.empty()) {
      commanderProfile->Set(key, accountId);
    } else {
      commanderProfile->Set(profile->ProfileURLOrCharacter(), accountId);
    }
  }
  RefreshCommanderIlust(key);
  const bool owned = Data::Manager::Commander::IsOwnedCharacter(key);
  // Exactly one of the three widgets is shown: the mark for the active character, the change
  // button for another owned one, the buy button for the rest. Being active wins even if the
  // ownership test says no.
  const bool active = key == _activeCharacter;
  AppearanceShow(widgetApply, active);
  AppearanceShow(buttonChange, owned && !active);
  AppearanceShow(buttonBuy, !owned && !active);
  RefreshChangeButton();
}

// Whether the player holds the change ticket. The ticket's row is read here,
// where it pays: a page made before the tables, or kept across their reload,
// must not charge gold to a ticket holder. Without a ticket row every change
// is paid in gold.
namespace {
// A null inventory counts as holding no ticket. Both the cost label and the change click ask here,
// so the payment shown and the payment sent follow the same rule.
bool AppearanceHoldsTicket(const Data::Target::Inventory* inventory) {
  const auto* ticket = Table::Manager::item_base.GetItemCodeFirst(AppearancePage::kTicketCode);
  return ticket != nullptr && inventory != nullptr && inventory->HasItem(ticket->KEY);
}
}  // namespace

void AppearancePage::RefreshChangeButton() {
  const auto* row = CurrentRow();
  const int64_t credit = row ? row->CREDIT_NUM : 0;
  const int64_t price = row ? row->PRICE : 0;
  const auto inventory = Data::Manager::Common::Inventory();
  if (AppearanceHoldsTicket(inventory.get())) {
    Extension::SetText(labelCredit, "1");
    // Resets the colour, because the gold branch may have left its price colour on this same
    // label.
    if (labelCredit) labelCredit->color = Engine::Color::white();
    if (spriteCredit) spriteCredit->spriteName = kTicketSprite;
  } else {
    ExtensionUILabel::SetPriceText<PaymentGold>(labelCredit, credit);
    ExtensionUILabel::SetPriceTextColor<PaymentGold>(labelCredit, credit);
    if (spriteCredit) spriteCredit->spriteName = kGoldSprite;
  }
  ExtensionUILabel::SetPriceText<PaymentGold>(labelBuyButtonPrice, price);
  ExtensionUILabel::SetPriceTextColor<PaymentGold>(labelBuyButtonPrice, price);
}

void AppearancePage::OnClickChange() {
  const std::string key = CurrentKey();
  const auto inventory = Data::Manager::Common::Inventory();
  const auto done = [](Net::Web::Protocol::CommanderCharacterChange&) { AppearanceToastChanged(); };
  // A ticket goes first: the call is sent with false and cost 0, and the gold balance is not
  // looked at. Otherwise it carries true and the row's credit.
  if (AppearanceHoldsTicket(inventory.get())) {
    Zov::Scene::Ui::SendFor(*this, std::make_shared<Net::Web::Protocol::CommanderCharacterChange>(key, false, 0), nullptr, done,
                            nullptr, LockType::Delayed);
    return;
  }
  const auto* row = CurrentRow();
  const int32_t credit = row ? row->CREDIT_NUM : 0;
  const auto cash = Data::Manager::Common::Cash();
  // Missing cash data is treated like too little gold, so the player is led to the store and
  // nothing is sent.
  if (!cash || !cash->IsEnough(credit)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Net::Web::Protocol::CommanderCharacterChange>(key, true, credit), nullptr, done,
                          nullptr, LockType::Delayed);
}

void AppearancePage::OnClickBuy() {
  const std::string key = CurrentKey();
  // Ownership is asked again at the click, as the button shows the state of the last redraw.
  if (Data::Manager::Commander::IsOwnedCharacter(key)) return;
  const auto* row = CurrentRow();
  const int32_t price = row ? row->PRICE : 0;
  const auto cash = Data::Manager::Common::Cash();
  if (!cash || !cash->IsEnough(price)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  // The key and price are captured by value, so the purchase is for the character and amount the
  // player was asked about, even if the browser moves or the tables reload while the box is open.
  UI_::OpenMessageboxUseGold(ToLocalize(kTextBuyQuestion), price,
                             [key, price, owner = Engine::Ref<Engine::Component>(this)](Result result) {
                               if (result != Result::Yes) return;
                               using Call = Net::Web::Protocol::CommanderBuyCharacter;
                               // The opening is taken from the page when the player answers Yes,
                               // not when the box appears.
                               Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
                                   std::make_shared<Call>(key, price),
                                   [](Call& call, const Vantel::Framework::UI::Opening&) {
                                     // The toast depends on the call's success; this handler does
                                     // no redraw itself, which is left to the bound data events.
                                     if (call.IsSuccess()) AppearanceToastChanged();
                                   });
                             },
                             ToLocalize(kTextUseGold), "", false, true, false);
}

void AppearancePage::RefreshCommanderIlust(const std::string& character) {
  IlustStage::Show(_commanderIlustModel, character, textureCommanderIlust, _isWakedUp,
                       _ilustOrthCameraOrthographicSize);
}

// Refresh builds the model again at the next opening, so closing can give it up.
void AppearancePage::ReleaseCommanderIlust() { IlustStage::Release(_commanderIlustModel); }

void AppearancePage::ResizeCommanderIlust() { IlustStage::Resize(_commanderIlustModel, _ilustOrthCameraOrthographicSize); }

}  // namespace Zov::Scene::Ui::Content::Commander
