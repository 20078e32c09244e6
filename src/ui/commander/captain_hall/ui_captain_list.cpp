/*
 * Shows the captains as title and line frames taken from pools and laid out in one table. The page
 * reads the hero list, has it sorted into acquired and not acquired captains and hands both groups
 * to the slot list, which takes back its frames and fills them again. Opening the page runs this
 * refresh, and so do the hero list, inventory and sector achievement events while it is open.
 * During a refresh the slot list notes the key of the first acquired captain that can be upgraded,
 * and a guide's request later turns that key into a card.
 */
#include "ui/commander/captain_hall/ui_captain_list.h"

#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/commander/captain_hall/captain_hall_order.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/widgets/icons/ui_captain.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using SlotList = UiFrameScrollViewCaptainSlotList;
namespace Order = CaptainHallOrder;

// Runs once during static initialisation and ties template field names to members. The names are
// plain strings, so the compiler does not notice when a member is renamed and its string is not.
const bool kCaptainListTypes = [] {
  Engine::TemplateTypes::Register<UiFrameCaptainSlotTitle>(UiFrameCaptainSlotTitle::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFrameCaptainSlotTitle::labelTitle);
  Engine::TemplateTypes::Register<UiFrameCaptainSlotLine>(UiFrameCaptainSlotLine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("cards", &UiFrameCaptainSlotLine::cards);
  Engine::TemplateTypes::Register<SlotList>(SlotList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &SlotList::scrollView)
      .Field("table", &SlotList::table)
      .Field("titleTemplate", &SlotList::titleTemplate)
      .Field("lineTemplate", &SlotList::lineTemplate);
  Engine::TemplateTypes::Register<UiCaptainList>(UiCaptainList::FullName)
      .Inherits<UiPageForZov>()
      .Field("uiframeSlotList", &UiCaptainList::uiframeSlotList);
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<SlotList>();
  return true;
}();

// A card opens its captain's information through the node, never directly.
void CaptainListOpenInfo(const std::string& listKey) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(UiCaptainList::kNodeCaptainInfo), listKey);
}

}  // namespace

// ---- lines ----

void UiFrameCaptainSlotTitle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
}

void UiFrameCaptainSlotLine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& card : cards) v(card);
}

// Walks the cards and not the captains, so captains beyond the number of cards are not shown. With
// three cards and two captains, cards 0 and 1 are filled and card 2 is emptied. A null captain
// empties its own place and does not move the others up.
void UiFrameCaptainSlotLine::Set(const std::vector<CaptainHeroPtr>& heroes) {
  for (size_t i = 0; i < cards.size(); ++i) {
    const auto& card = cards[i];
    if (!card) continue;
    if (i >= heroes.size() || !heroes[i]) {
      card->SetEmpty();
      continue;
    }
    const auto* row = heroes[i]->BaseItem();
    card->SetMyCaptain(row, true);
    // The click action keeps a copy of the key and not the hero, so it does not depend on the hero
    // object living on. It is set on every fill because a pooled line comes back with other
    // captains.
    const std::string listKey = Order::ListKeyOf(*heroes[i]);
    card->SetClickAction([listKey](const std::string&, const std::string&) { CaptainListOpenInfo(listKey); });
  }
}

Engine::Ref<Content::UiCaptainCard> UiFrameCaptainSlotLine::CardOf(const std::string& listKey) const {
  for (const auto& card : cards) {
    // The active check keeps a hidden card from being returned, even if it should still report the
    // key of an earlier captain.
    if (card && card->sceneObject()->activeSelf() && card->HeroListKey() == listKey) return card;
  }
  return {};
}

// ---- the slot list ----

SlotList::UiFrameScrollViewCaptainSlotList() = default;
// Copies the template references alone. The pools and the star-up key stay empty, so a copied list
// builds pools of its own at its first Set and shares no lines with the source.
SlotList::UiFrameScrollViewCaptainSlotList(const UiFrameScrollViewCaptainSlotList& other)
    : UiFrame(other),
      scrollView(other.scrollView),
      table(other.table),
      titleTemplate(other.titleTemplate),
      lineTemplate(other.lineTemplate) {}
SlotList::~UiFrameScrollViewCaptainSlotList() { (void)kCaptainListTypes; }

void SlotList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(table), v(titleTemplate), v(lineTemplate);
}

// Each pool is made once and then kept. A missing template leaves its pool null, and AddGroup then
// adds nothing at all.
void SlotList::EnsurePools() {
  if (!_titles && titleTemplate) _titles = std::make_unique<Utility::UiFrameItemPool<UiFrameCaptainSlotTitle>>(titleTemplate);
  if (!_lines && lineTemplate) _lines = std::make_unique<Utility::UiFrameItemPool<UiFrameCaptainSlotLine>>(lineTemplate);
}

// Before the first Set there is no pool, so the result is an empty vector and callers can loop
// over it without a check.
std::vector<Engine::Ref<UiFrameCaptainSlotLine>> SlotList::Lines() const {
  return _lines ? _lines->PopItem() : std::vector<Engine::Ref<UiFrameCaptainSlotLine>>{};
}
std::vector<Engine::Ref<UiFrameCaptainSlotTitle>> SlotList::Titles() const {
  return _titles ? _titles->PopItem() : std::vector<Engine::Ref<UiFrameCaptainSlotTitle>>{};
}

void SlotList::AddGroup(int32_t title, const std::vector<CaptainHeroPtr>& heroes) {
  // An empty group gets no title either, so a player who has every captain sees no second heading.
  if (heroes.empty() || !_titles || !_lines) return;
  if (auto line = _titles->Pop(table.As<Engine::Component>())) {
    // A frame from the pool may still sit at its old place among the siblings. Moving each one to
    // the end makes the sibling order follow the order of the calls: title, its lines, next title.
    line->transform()->SetAsLastSibling();
    Extension::SetLocalized(line->labelTitle, title);
  }
  // Seven captains give lines starting at 0, 3 and 6. The last one ends at min(7, 9) = 7 and so
  // holds a single captain.
  for (size_t first = 0; first < heroes.size(); first += kCardsPerLine) {
    auto line = _lines->Pop(table.As<Engine::Component>());
    if (!line) break;
    line->transform()->SetAsLastSibling();
    const size_t end = std::min(heroes.size(), first + kCardsPerLine);
    line->Set(std::vector<CaptainHeroPtr>(heroes.begin() + static_cast<std::ptrdiff_t>(first),
                                          heroes.begin() + static_cast<std::ptrdiff_t>(end)));
  }
}

void SlotList::Set(const std::vector<CaptainHeroPtr>& accquired, const std::vector<CaptainHeroPtr>& notAccquired) {
  EnsurePools();
  // The old frames go back before the groups are added, so that they can be used again and do not
  // stay in the table beside the new ones.
  if (_titles) _titles->PushAll();
  if (_lines) _lines->PushAll();
  // Cleared first, so the key stays empty when no acquired captain can be upgraded. The search
  // follows the order given, which makes the hit the upgradable captain nearest the top.
  _firstStarUp.clear();
  for (const auto& hero : accquired) {
    if (hero && hero->IsUpgradable()) {
      _firstStarUp = Order::ListKeyOf(*hero);
      break;
    }
  }
  AddGroup(kTextAccquired, accquired);
  AddGroup(kTextNotAccquired, notAccquired);
  if (table) table->Reposition();
}

// Looks the card up again on each call, since a refresh can put the same captain on a different
// card.
Engine::Ref<Content::UiCaptainCard> SlotList::StarUpCard() const {
  if (_firstStarUp.empty()) return {};
  for (const auto& line : Lines()) {
    if (auto card = line ? line->CardOf(_firstStarUp) : Engine::Ref<Content::UiCaptainCard>()) return card;
  }
  return {};
}

Engine::Ref<Engine::SceneObject> SlotList::FindSceneObject(const std::string&, const std::string& id) {
  if (id != "StarUp") return {};
  auto card = StarUpCard();
  return card ? card->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

void SlotList::Focus(const std::string& listKey) {
  if (listKey.empty()) return;
  for (const auto& line : Lines()) {
    // A line that is not visible in the hierarchy is passed over, so the view does not scroll to a
    // frame that is not on show.
    if (!line || !line->sceneObject()->activeInHierarchy() || !line->CardOf(listKey)) continue;
    ExtensionUIScrollView::SmoothFocus(scrollView, line->transform(), false, ExtensionUIScrollView::Location::Front);
    return;
  }
}

// ---- the page ----

void UiCaptainList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeSlotList);
}

void UiCaptainList::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<UiCaptainList> self(this);
  const Engine::Ref<UiFrame> frame(this);
  // One handler serves the three events. It ignores what the event carries and reads the current
  // hero list again, so the order in which the events arrive does not matter.
  auto refresh = [self](const auto&) {
    if (self) self->RefreshHeroList();
  };
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::TargetSectorAchievementHistory>(frame, refresh, EventBind::OpenAndClose);
}

void UiCaptainList::OnOpen() {
  UiPageForZov::OnOpen();
  // The new-skill marks count as seen once the list is looked at.
  Data::Manager::UpdateSourceData({std::make_shared<Data::Source::Packet::ReadHeroNewUpgradableSkill>()});
  // The events are bound only while the page is open, so changes made while it was closed are
  // picked up here.
  RefreshHeroList();
  ReportTriggerUI(kTriggerName, true);
}

void UiCaptainList::OnClose() {
  // Sent again on closing, so that marks which appeared while the list was open count as seen too.
  Data::Manager::UpdateSourceData({std::make_shared<Data::Source::Packet::ReadHeroNewUpgradableSkill>()});
  ReportTriggerUI(kTriggerName, false);
  UiPageForZov::OnClose();
}

void UiCaptainList::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().ReportActivated, std::string(kActivatedName), true);
}

// Mirrors OnWakeUp: the base wakes before the page is reported active, and the report is withdrawn
// before the base goes to sleep.
void UiCaptainList::OnSleep() {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().ReportActivated, std::string(kActivatedName), false);
  UiPageForZov::OnSleep();
}

void UiCaptainList::RefreshHeroList() {
  auto heroes = Data::Manager::Common::HeroList();
  if (!uiframeSlotList) return;
  // Without a hero list the view is emptied, so cards from an earlier refresh do not remain.
  if (!heroes) {
    uiframeSlotList->Set({}, {});
    return;
  }
  uiframeSlotList->Set(Order::SortedAccquired(*heroes), Order::SortedNotAccquired(*heroes));
}

// Finds a captain only among lines already laid out, so call it after the page has opened or
// refreshed. It returns the page so that calls can be chained.
UiCaptainList& UiCaptainList::SetFocus(const std::string& listKey) {
  if (uiframeSlotList) uiframeSlotList->Focus(listKey);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
