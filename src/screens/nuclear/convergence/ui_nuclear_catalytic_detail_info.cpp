// The convergence detail page.
#include "screens/nuclear/convergence/ui_nuclear_catalytic_detail_info.h"

#include <memory>
#include <string>

#include "core/util/text/string_format.h"
#include "data/records/skin_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/module.h"
#include "data/store/categories/vip.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/catalyst/nuclear_catalyst_common.h"
#include "screens/nuclear/catalyst/nuclear_store_seams.h"
#include "screens/nuclear/catalyst/ui_catalytic_slot.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
namespace P = Zov::Data::Source::Packet;
namespace C = Catalytic;
using Zov::Extension::ToLocalize;
using DetailPage = UiNuclearCatalyticDetailInfo;
using State = T::nuclearData::ConvergenceState;

// Registers the page and its fields by name during static initialization. The strings repeat the
// members' spelling exactly, odd ones such as widgetUnlcokGold included, so correcting a member
// alone would leave the registered name behind.
const bool kCatalyticDetailTypes = [] {
  Engine::TemplateTypes::Register<DetailPage>(DetailPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteIconConvergence", &DetailPage::spriteIconConvergence)
      .Field("labelConvergenceName", &DetailPage::labelConvergenceName)
      .Field("buttonMoveNext", &DetailPage::buttonMoveNext)
      .Field("buttonMoveBefore", &DetailPage::buttonMoveBefore)
      .Field("buttonMoveStore", &DetailPage::buttonMoveStore)
      .Field("widgetCurrentGold", &DetailPage::widgetCurrentGold)
      .Field("labelCurrentGold", &DetailPage::labelCurrentGold)
      .Field("widgetCurrentSilver", &DetailPage::widgetCurrentSilver)
      .Field("labelCurrentSilver", &DetailPage::labelCurrentSilver)
      .Field("widgetCurrentBronze", &DetailPage::widgetCurrentBronze)
      .Field("labelCurrentBronze", &DetailPage::labelCurrentBronze)
      .Field("labelAblityTitle", &DetailPage::labelAblityTitle)
      .Field("widgetPoolEffectList", &DetailPage::widgetPoolEffectList)
      .Field("uiframeEffectItem", &DetailPage::uiframeEffectItem)
      .Field("gridEffectList", &DetailPage::gridEffectList)
      .Field("widgetItemUnlock", &DetailPage::widgetItemUnlock)
      .Field("uiframeCatalysts", &DetailPage::uiframeCatalysts)
      .Field("gridCatalysts", &DetailPage::gridCatalysts)
      .Field("buttonBuyAll", &DetailPage::buttonBuyAll)
      .Field("labelBuyAllButton", &DetailPage::labelBuyAllButton)
      .Field("widgetGold", &DetailPage::widgetGold)
      .Field("labelGoldPrice", &DetailPage::labelGoldPrice)
      .Field("widgetSilver", &DetailPage::widgetSilver)
      .Field("labelSilverPrice", &DetailPage::labelSilverPrice)
      .Field("widgetBronze", &DetailPage::widgetBronze)
      .Field("labelBronzePrice", &DetailPage::labelBronzePrice)
      .Field("widgetItemLock", &DetailPage::widgetItemLock)
      .Field("buttonUnlock", &DetailPage::buttonUnlock)
      .Field("labelUnlockButton", &DetailPage::labelUnlockButton)
      .Field("widgetUnlcokGold", &DetailPage::widgetUnlcokGold)
      .Field("labelUnlockGold", &DetailPage::labelUnlockGold)
      .Field("widgetUnlockSilver", &DetailPage::widgetUnlockSilver)
      .Field("labelUnlcokSilver", &DetailPage::labelUnlcokSilver)
      .Field("widgetUnlockBronze", &DetailPage::widgetUnlockBronze)
      .Field("labelUnlockBronze", &DetailPage::labelUnlockBronze)
      .Field("buttonActivation", &DetailPage::buttonActivation)
      .Field("buttonDeactivation", &DetailPage::buttonDeactivation)
      .Field("buttonAddFavorites", &DetailPage::buttonAddFavorites)
      .Field("buttonRemoveFavorites", &DetailPage::buttonRemoveFavorites);
  return true;
}();

// Lets the row calls below pass a widget or grid that may be unset: an empty reference gives an
// empty transform instead of being dereferenced.
template <class Cmp>
Engine::Ref<Engine::Transform> DetailTransformOf(const Engine::Ref<Cmp>& c) {
  return c ? c->transform() : Engine::Ref<Engine::Transform>();
}

// Missing favourites data counts as not a favourite, so the page then offers the add button.
bool DetailIsFavorite(int32_t key) {
  auto favorites = Zov::Data::Manager::Module::NuclearFavorites();
  return favorites && favorites->IsFavorites(key);
}

}  // namespace

// Copies the registered references only. The key, the favourites flag, _built and the four row
// lists keep their defaults, so a copy starts with no convergence and no rows and wires its own
// handlers in InitializePage.
DetailPage::UiNuclearCatalyticDetailInfo(const UiNuclearCatalyticDetailInfo& other)
    : UiPageForZov(other), spriteIconConvergence(other.spriteIconConvergence),
      labelConvergenceName(other.labelConvergenceName), buttonMoveNext(other.buttonMoveNext),
      buttonMoveBefore(other.buttonMoveBefore), buttonMoveStore(other.buttonMoveStore),
      widgetCurrentGold(other.widgetCurrentGold), widgetCurrentSilver(other.widgetCurrentSilver),
      widgetCurrentBronze(other.widgetCurrentBronze), labelCurrentGold(other.labelCurrentGold),
      labelCurrentSilver(other.labelCurrentSilver), labelCurrentBronze(other.labelCurrentBronze),
      labelAblityTitle(other.labelAblityTitle), widgetPoolEffectList(other.widgetPoolEffectList),
      uiframeEffectItem(other.uiframeEffectItem), gridEffectList(other.gridEffectList),
      widgetItemUnlock(other.widgetItemUnlock), uiframeCatalysts(other.uiframeCatalysts),
      gridCatalysts(other.gridCatalysts), buttonBuyAll(other.buttonBuyAll), labelBuyAllButton(other.labelBuyAllButton),
      widgetGold(other.widgetGold), widgetSilver(other.widgetSilver), widgetBronze(other.widgetBronze),
      labelGoldPrice(other.labelGoldPrice), labelSilverPrice(other.labelSilverPrice),
      labelBronzePrice(other.labelBronzePrice), widgetItemLock(other.widgetItemLock), buttonUnlock(other.buttonUnlock),
      labelUnlockButton(other.labelUnlockButton), widgetUnlcokGold(other.widgetUnlcokGold),
      widgetUnlockSilver(other.widgetUnlockSilver), widgetUnlockBronze(other.widgetUnlockBronze),
      labelUnlockGold(other.labelUnlockGold), labelUnlcokSilver(other.labelUnlcokSilver),
      labelUnlockBronze(other.labelUnlockBronze), buttonActivation(other.buttonActivation),
      buttonDeactivation(other.buttonDeactivation), buttonAddFavorites(other.buttonAddFavorites),
      buttonRemoveFavorites(other.buttonRemoveFavorites) {}

DetailPage::~UiNuclearCatalyticDetailInfo() { (void)kCatalyticDetailTypes; }

void DetailPage::InitializePage() {
  UiPageForZov::InitializePage();
  // Guards the wiring below, so that a repeated call does not bind the click and data events a
  // second time.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelAblityTitle, 100480);
  X::SetLocalized(labelBuyAllButton, 102781);
  X::SetLocalized(labelUnlockButton, 102791);
  // These two frames are what RefreshConvergence passes to NuclearTakeRow as the pattern for its
  // rows. They stay hidden themselves, so they do not appear as an extra line or catalyst.
  C::NuclearShow(uiframeEffectItem, false);
  C::NuclearShow(uiframeCatalysts, false);
  Engine::Ref<DetailPage> self(this);
  X::SetClickEvent(buttonMoveNext, [self] { if (self) self->Step(true); });
  X::SetClickEvent(buttonMoveBefore, [self] { if (self) self->Step(false); });
  X::SetClickEvent(buttonBuyAll, [self] { if (self) self->OnClickBuyAll(); });
  // Both buttons lead to the same handler, which decides by the convergence's state at the time of
  // the click and not by the button pressed.
  X::SetClickEvent(buttonActivation, [self] { if (self) self->OnClickActivation(); });
  X::SetClickEvent(buttonDeactivation, [self] { if (self) self->OnClickActivation(); });
  X::SetClickEvent(buttonAddFavorites, [self] { if (self) self->OnClickFavorite(); });
  X::SetClickEvent(buttonRemoveFavorites, [self] { if (self) self->OnClickFavorite(); });
  X::SetClickEvent(buttonMoveStore, [] { C::OpenNuclearMoonStoneStore(); });
  X::SetClickEvent(buttonUnlock, [self] { if (self) self->OnClickUnlock(); });
  // Followed from each wake-up to the next sleep.
  const Engine::Ref<Vantel::Framework::UI::UiFrame> frame(this);
  constexpr auto mode = EventBind::WakeUpAndSleep;
  // A change in resources redraws only the balance. The convergence and its prices do not depend
  // on what the player can afford, so the rows are left alone.
  EventHandlerExtensions::BindEvent<T::Resources>(frame, [self](const auto&) { if (self) self->RefreshMoonStones(); }, mode);
  EventHandlerExtensions::BindEvent<T::NuclearFavorites>(
      frame, [self](const auto&) { if (self) self->RefreshConvergence(); }, mode);
  // This binding is what brings the page up to date after an unlock, an activation or a purchase,
  // since the click handlers only send requests and do not redraw.
  EventHandlerExtensions::BindModuleEvent(frame, Zov::Data::EModuleType::nuclear,
                                          [self](const auto&) { if (self) self->RefreshConvergence(); }, mode);
}

// Changes that came while the page slept were not followed, so both halves are read afresh here. A
// key of 0 means none has been given yet, and the convergence half then waits for
// SetConvergenceKey.
void DetailPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  RefreshMoonStones();
  if (_convergenceKey != 0) RefreshConvergence();
}

void DetailPage::OnClose() {
  // A page reopened from its pool shows nothing until it is given a key:
  // neither the key nor the lines and catalysts of its last convergence.
  _convergenceKey = 0;
  // The rows go back to their pools, not away, so the next opening can reuse them. _isFavorites
  // keeps its value, as SetConvergenceKey sets it together with the next key.
  C::NuclearParkAll(_visibleEffectItems, _poolEffectItems, DetailTransformOf(widgetPoolEffectList));
  C::NuclearParkAll(_visibleCatalystsItems, _poolCatalystsItems, DetailTransformOf(widgetItemUnlock));
  UiPageForZov::OnClose();
}

// Stores both values and redraws at once. The flag has no effect on what is drawn; it only tells
// Step which list to walk. The page itself is returned so that the call can be chained.
Engine::Ref<DetailPage> DetailPage::SetConvergenceKey(int32_t convergenceKey, bool isFavoriteCategory) {
  _convergenceKey = convergenceKey;
  _isFavorites = isFavoriteCategory;
  RefreshConvergence();
  return Engine::Ref<DetailPage>(this);
}

void DetailPage::RefreshMoonStones() {
  C::ShowNuclearCoins(C::NuclearCatalystMoonStones(), widgetCurrentGold, widgetCurrentSilver, labelCurrentGold,
                      labelCurrentSilver, labelCurrentBronze);
}

// Sums the store prices of the required catalysts the player does not hold. With materials priced
// 120, 50 and 30 and only the second one held, the total is 120 + 30 = 150. Without a module or a
// known convergence it is 0.
int64_t DetailPage::MissingTotal() const {
  auto module = C::NuclearCatalystModule();
  auto convergence = module ? module->GetConvergence(_convergenceKey) : nullptr;
  if (!convergence) return 0;
  int64_t total = 0;
  for (const int32_t key : convergence->MaterialCatalysts()) {
    if (!module->HasCatalysts(key)) total += Zov::Table::Manager::store_parts.GetPrice(key);
  }
  return total;
}

// Redraws the whole page from the current key and can be called at any time. The effect lines are
// filled in every state, the catalyst rows only once the convergence is unlocked.
void DetailPage::RefreshConvergence() {
  // Rows are parked before the lookup, so none of the previous convergence's rows remain when the
  // function returns early, and repeated calls do not pile up rows.
  C::NuclearParkAll(_visibleEffectItems, _poolEffectItems, DetailTransformOf(widgetPoolEffectList));
  C::NuclearParkAll(_visibleCatalystsItems, _poolCatalystsItems, DetailTransformOf(widgetItemUnlock));
  auto module = C::NuclearCatalystModule();
  auto convergence = module ? module->GetConvergence(_convergenceKey) : nullptr;
  // Only a key of the module's own list is ever given; an unknown one shows
  // the page emptied.
  if (!convergence) return;
  // The table row may be missing. Icon and name then become empty, and the unlock price further
  // down falls back to 0.
  const auto* row = convergence->TableItem();
  X::SetIconSkill(spriteIconConvergence, row ? row->ICON_() : std::string());
  X::SetText(labelConvergenceName, row ? row->NAME_() : std::string());
  for (const int32_t key : convergence->BuffSpTableItemKeys()) {
    const auto* line = Zov::Table::Manager::skill_buffsp.GetItem(key);
    // Skipped before a row is taken, so an effect key without a table entry leaves no blank line
    // in the grid.
    if (!line) continue;
    auto item = C::NuclearTakeRow(_visibleEffectItems, _poolEffectItems, uiframeEffectItem, DetailTransformOf(gridEffectList));
    if (item) item->Set(ToLocalize(line->DESC1_), C::NuclearEffectValue(*line));
  }
  // Laid out once, after the last row has been taken, since the number of rows is known only then.
  if (gridEffectList) gridEffectList->Reposition();
  const State state = convergence->State;
  // Buying all is offered in the two states where catalysts may still be lacking. It is hidden
  // once the convergence can be activated or is active.
  C::NuclearShow(buttonBuyAll, state == State::Lock || state == State::CannotBeActivated);
  C::ShowNuclearCoins(MissingTotal(), widgetGold, widgetSilver, labelGoldPrice, labelSilverPrice, labelBronzePrice);
  // Shown in every state but Activation, so it can also be pressed when activation is not
  // possible. OnClickActivation answers that with a message, or with nothing while the convergence
  // is locked.
  C::NuclearShow(buttonActivation, state != State::Activation);
  C::NuclearShow(buttonDeactivation, state == State::Activation);
  const bool favorite = DetailIsFavorite(_convergenceKey);
  C::NuclearShow(buttonAddFavorites, !favorite);
  C::NuclearShow(buttonRemoveFavorites, favorite);
  // The lock and unlock panels exclude each other, and each branch sets both, because the page may
  // have shown a convergence in the other state just before.
  if (state != State::Lock) {
    C::NuclearShow(widgetItemLock, false);
    C::NuclearShow(widgetItemUnlock, true);
    for (const int32_t key : convergence->MaterialCatalysts()) {
      auto item =
          C::NuclearTakeRow(_visibleCatalystsItems, _poolCatalystsItems, uiframeCatalysts, DetailTransformOf(gridCatalysts));
      if (item) item->Set(key);
    }
    if (gridCatalysts) gridCatalysts->Reposition();
  } else {
    C::NuclearShow(widgetItemLock, true);
    C::NuclearShow(widgetItemUnlock, false);
    // This is the price of the convergence itself, from its table row, and is separate from
    // MissingTotal, which covers its catalysts.
    C::ShowNuclearCoins(row ? row->PRICE : 0, widgetUnlcokGold, widgetUnlockSilver, labelUnlockGold, labelUnlcokSilver,
                        labelUnlockBronze);
  }
}

// Builds the list of keys to walk, finds the shown one in it and moves to its neighbour, wrapping
// at both ends. The list is rebuilt on each click, so it follows changes to the favourites.
void DetailPage::Step(bool forward) {
  auto module = C::NuclearCatalystModule();
  if (!module) return;
  std::vector<int32_t> keys;
  if (_isFavorites) {
    if (auto favorites = Zov::Data::Manager::Module::NuclearFavorites()) {
      for (const auto& favorite : favorites->Favorites()) {
        // A favourite is kept only if the module knows its convergence; otherwise stepping could
        // land on a key that RefreshConvergence cannot draw.
        if (module->GetConvergence(favorite.ConvergenceKey)) keys.push_back(favorite.ConvergenceKey);
      }
    }
  } else {
    auto shown = module->GetConvergence(_convergenceKey);
    const auto* shownRow = shown ? shown->TableItem() : nullptr;
    // Outside the favourites the walk stays within the grade of the shown convergence, in the
    // order of the module's list.
    const int32_t grade = shownRow ? shownRow->GRADE : 0;
    for (const auto& convergence : module->ConvergenceList()) {
      const auto* row = convergence->TableItem();
      if (row && row->GRADE == grade) keys.push_back(convergence->Key());
    }
  }
  if (keys.empty()) return;
  const int n = static_cast<int>(keys.size());
  // Stays -1 when the shown key is not in the list, for example after it was removed from the
  // favourites while on display. The step then goes to the first key.
  int i = -1;
  for (int k = 0; k < n; ++k) {
    if (keys[k] == _convergenceKey) {
      i = k;
      break;
    }
  }
  int next = 0;
  // With four keys, forward from index 3 gives (3 + 1) % 4 = 0, back from 0 gives 3, and back from
  // 2 gives 1. Zero is handled apart because i - 1 would be -1. A single key leads back to itself.
  if (i >= 0 && n > 1) next = forward ? (i + 1) % n : (i == 0 ? n - 1 : i - 1);
  _convergenceKey = keys[next];
  RefreshConvergence();
}

// Serves as a toggle: the state read at the click decides between activating, releasing and only
// telling the player why nothing happens.
void DetailPage::OnClickActivation() {
  auto module = C::NuclearCatalystModule();
  auto convergence = module ? module->GetConvergence(_convergenceKey) : nullptr;
  if (!convergence) return;
  using Action = W::NuclearConvergence::eAction;
  switch (convergence->State) {
    case State::CannotBeActivated:
      Zov::UI::ShowToastMessage(ToLocalize(102790));
      return;
    case State::CanBeActivated:
      Net::Web::Manager::Send(
          std::make_shared<W::NuclearConvergence>(Action::set_convergence, _convergenceKey, module->ModuleId()),
          LockType::Delayed);
      return;
    case State::Activation:
      Net::Web::Manager::Send(
          std::make_shared<W::NuclearConvergence>(Action::release_convergence, _convergenceKey, module->ModuleId()),
          LockType::Delayed);
      return;
    // A locked convergence sends nothing; it has to go through OnClickUnlock first.
    case State::Lock:
      return;
  }
}

void DetailPage::OnClickFavorite() {
  auto module = C::NuclearCatalystModule();
  if (!module || !module->GetConvergence(_convergenceKey)) return;
  // Kept on the device only: nothing goes to the server.
  if (DetailIsFavorite(_convergenceKey)) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RemoveNuclearFavorite>(_convergenceKey)});
  } else {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::AddNuclearFavorite>(_convergenceKey)});
  }
}

void DetailPage::OnClickUnlock() {
  auto module = C::NuclearCatalystModule();
  auto convergence = module ? module->GetConvergence(_convergenceKey) : nullptr;
  // The state is checked again here, since it may have changed after the unlock button was drawn.
  if (!convergence || convergence->State != State::Lock) return;
  const auto* row = convergence->TableItem();
  if (!row) return;
  // Key and price are copied for the callback, which may run after the page has stepped to another
  // convergence or closed and set its key to 0. The player thus unlocks what was asked about, and
  // the page is not captured at all.
  const int32_t key = _convergenceKey;
  const int64_t price = row->PRICE;
  OpenNuclearBuy(ToLocalize(101671), ToLocalize(102792), price, [key, price](Result result) {
    if (result != Result::Yes) return;
    // The balance is compared when the player says yes, not when the question opens. At a price of
    // 500, a balance of 500 goes on to the request, while 499 opens the hint on where to get more.
    if (C::NuclearCatalystMoonStones() < price) {
      C::OpenNuclearMoonStoneWhereToGet();
      return;
    }
    // Fetched again because the question may have stayed open for a while; without a module there
    // is no id to send.
    auto nuclear = C::NuclearCatalystModule();
    if (!nuclear) return;
    Net::Web::Manager::Send(std::make_shared<W::NuclearConvergenceUnlock>(key, nuclear->ModuleId()), LockType::Delayed);
  });
}

// Checks the VIP grade, then whether VIP is active, then the balance, and stops at the first that
// fails, so the player sees one message at a time. Unlike the unlock, it asks no question before
// sending.
void DetailPage::OnClickBuyAll() {
  auto module = C::NuclearCatalystModule();
  if (!module || !module->GetConvergence(_convergenceKey)) return;
  // Computed anew at the click, so it counts the catalysts held now and not those held when the
  // label was drawn.
  const int64_t total = MissingTotal();
  const int32_t grade = T::VIPBuff::GetMinGradeInclude(kBuyAllAbilityKey);
  if (Zov::Data::Manager::VIP::Grade() < grade) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(102789), grade));
    return;
  }
  // Grade and activity are separate conditions: a player of sufficient grade is still turned away
  // while VIP is not active.
  if (!Zov::Data::Manager::VIP::IsActive()) {
    Zov::UI::ShowToastMessage(ToLocalize(100915));
    return;
  }
  if (C::NuclearCatalystMoonStones() < total) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(102420), ToLocalize(102870)));
    return;
  }
  // The purchase is the player's whether or not the page is still open when
  // the answer comes, so its confirmation is not tied to the page.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), std::make_shared<W::NuclearbuyAllCatalyst>(_convergenceKey, module->ModuleId()), nullptr,
                          [](W::NuclearbuyAllCatalyst&) { Zov::UI::ShowToastMessage(ToLocalize(102138)); }, nullptr,
                          LockType::Delayed);
}

// Besides the registered fields this visits the shown and the parked rows, because both kinds of
// list hold references. Another list of rows would need its own loop here.
void DetailPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteIconConvergence), v(labelConvergenceName), v(buttonMoveNext), v(buttonMoveBefore), v(buttonMoveStore);
  v(widgetCurrentGold), v(widgetCurrentSilver), v(widgetCurrentBronze), v(labelCurrentGold), v(labelCurrentSilver);
  v(labelCurrentBronze), v(labelAblityTitle), v(widgetPoolEffectList), v(uiframeEffectItem), v(gridEffectList);
  v(widgetItemUnlock), v(uiframeCatalysts), v(gridCatalysts), v(buttonBuyAll), v(labelBuyAllButton), v(widgetGold);
  v(widgetSilver), v(widgetBronze), v(labelGoldPrice), v(labelSilverPrice), v(labelBronzePrice), v(widgetItemLock);
  v(buttonUnlock), v(labelUnlockButton), v(widgetUnlcokGold), v(widgetUnlockSilver), v(widgetUnlockBronze);
  v(labelUnlockGold), v(labelUnlcokSilver), v(labelUnlockBronze), v(buttonActivation), v(buttonDeactivation);
  v(buttonAddFavorites), v(buttonRemoveFavorites);
  for (auto& i : _visibleEffectItems) v(i);
  for (auto& i : _poolEffectItems) v(i);
  for (auto& i : _visibleCatalystsItems) v(i);
  for (auto& i : _poolCatalystsItems) v(i);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
