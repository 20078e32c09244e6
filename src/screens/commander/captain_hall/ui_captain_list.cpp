/*
 * Lists the captains in lines of cards, the acquired group first and the others after it, each
 * under a title. The page rereads the hero list on opening and on store events and hands two
 * sorted groups to the slot list, which returns its pooled titles and lines and lays them out
 * anew. A touched card opens its captain through a shortcut node. Lookups by key, for SetFocus and
 * for FindSceneObject, search the lines now in use, so they find a captain only after the list has
 * been filled.
 */
#include "screens/commander/captain_hall/ui_captain_list.h"

#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/state_seams.h"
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
#include "screens/commander/captain_hall/captain_hall_order.h"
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

// Runs once, during static initialisation. Besides the template fields it registers the slot list
// as a class that serves scene object lookups, which FindSceneObject below answers.
const bool kCaptainListTypes = [] {
  Engine::TemplateTypes::Register<UiFrameScrollViewItemLineTitle>(UiFrameScrollViewItemLineTitle::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFrameScrollViewItemLineTitle::labelTitle);
  Engine::TemplateTypes::Register<UiFrameScrollViewItemCaptainSlotLine>(UiFrameScrollViewItemCaptainSlotLine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("cards", &UiFrameScrollViewItemCaptainSlotLine::cards);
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

void UiFrameScrollViewItemLineTitle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
}

void UiFrameScrollViewItemLineTitle::SetTitle(bool isAccquired) {
  Extension::SetLocalized(labelTitle, isAccquired ? kTextAccquired : kTextNotAccquired);
}

void UiFrameScrollViewItemCaptainSlotLine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& card : cards) v(card);
}

// Goes through the cards and not the heroes, because a pooled line may still show captains from
// its last use: a line given one hero fills the first card and empties the rest. The loop keeps
// within both SLOT_COUNT and the cards present.
void UiFrameScrollViewItemCaptainSlotLine::SetCaptainSlotLine(const std::vector<CaptainHeroPtr>& heroes) {
  for (size_t i = 0; i < cards.size() && i < SLOT_COUNT; ++i) {
    const auto& card = cards[i];
    if (!card) continue;
    if (i >= heroes.size() || !heroes[i]) {
      card->SetEmpty();
      continue;
    }
    card->SetMyCaptain(heroes[i]->BaseItem(), true);
    // Only the list key counts: the node opens any captain, held or not.
    card->SetClickAction([](const std::string&, const std::string& listKey) { CaptainListOpenInfo(listKey); });
  }
}

// Hidden cards are passed over, so a line that is not on screen cannot answer with a captain it
// showed earlier.
Engine::Ref<Engine::SceneObject> UiFrameScrollViewItemCaptainSlotLine::FindCaptainSlot(
    const std::string& heroListKey) const {
  if (heroListKey.empty()) return {};
  for (size_t i = 0; i < cards.size() && i < SLOT_COUNT; ++i) {
    const auto& card = cards[i];
    if (card && card->sceneObject()->activeInHierarchy() && card->HeroListKey() == heroListKey) {
      return card->sceneObject();
    }
  }
  return {};
}

// ---- the slot list ----

SlotList::UiFrameScrollViewCaptainSlotList() = default;
// Copies the layout references only. The pools and the remembered upgrade key stay out, so a copy
// makes its own pools from the templates and shares no lines with the original.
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

void SlotList::Awake() {
  UiFrame::Awake();
  EnsurePools();
  _firstStarUpHeroListKey.clear();
  // Every rebuild shows the top of the list.
  if (table) {
    // The listener holds its own reference to the scroll view and not the list, so it needs
    // nothing from this object when the table repositions later.
    Engine::Ref<Widgets::ScrollView> view = scrollView;
    table->onReposition.AddListener([view] {
      if (view) view->ResetPosition();
    });
  }
}

// Safe to repeat: a pool that exists is kept. Awake and Set both call it, so the list can be
// filled whichever comes first. A missing template leaves its pool null, which the other methods
// test for.
void SlotList::EnsurePools() {
  if (!_titles && titleTemplate) {
    _titles = std::make_unique<Utility::UiFrameItemPool<UiFrameScrollViewItemLineTitle>>(titleTemplate);
  }
  if (!_lines && lineTemplate) {
    _lines = std::make_unique<Utility::UiFrameItemPool<UiFrameScrollViewItemCaptainSlotLine>>(lineTemplate);
  }
}

std::vector<Engine::Ref<UiFrameScrollViewItemCaptainSlotLine>> SlotList::Lines() const {
  return _lines ? _lines->PopItem() : std::vector<Engine::Ref<UiFrameScrollViewItemCaptainSlotLine>>{};
}
std::vector<Engine::Ref<UiFrameScrollViewItemLineTitle>> SlotList::Titles() const {
  return _titles ? _titles->PopItem() : std::vector<Engine::Ref<UiFrameScrollViewItemLineTitle>>{};
}

void SlotList::AllPush() {
  if (_titles) _titles->PushAll();
  if (_lines) _lines->PushAll();
}

// An empty group adds no title either, so no heading stands over nothing.
void SlotList::AddGroup(bool isAccquired, const std::vector<CaptainHeroPtr>& heroes) {
  if (heroes.empty() || !_titles || !_lines) return;
  if (auto title = _titles->Pop(table.As<Engine::Component>())) {
    // Pooled pieces come back at their old place among the siblings. Moving each to the end as it
    // is taken puts title, lines, next title and its lines in call order.
    title->transform()->SetAsLastSibling();
    title->SetTitle(isAccquired);
  }
  const size_t count = heroes.size();
  // Cuts the heroes into runs of SLOT_COUNT. If that were 4, ten heroes would give lines of 4, 4
  // and 2, the min below ending the last run at the count.
  for (size_t first = 0; first < count; first += UiFrameScrollViewItemCaptainSlotLine::SLOT_COUNT) {
    auto line = _lines->Pop(table.As<Engine::Component>());
    if (!line) break;
    line->transform()->SetAsLastSibling();
    const size_t end = std::min(count, first + UiFrameScrollViewItemCaptainSlotLine::SLOT_COUNT);
    line->SetCaptainSlotLine(std::vector<CaptainHeroPtr>(heroes.begin() + static_cast<std::ptrdiff_t>(first),
                                                         heroes.begin() + static_cast<std::ptrdiff_t>(end)));
  }
}

void SlotList::Set(const std::vector<CaptainHeroPtr>& accquiredHeroes,
                   const std::vector<CaptainHeroPtr>& notAccquiredHeroes) {
  EnsurePools();
  // All pieces go back before any is taken, so a rebuild reuses them and nothing of the previous
  // list stays in use.
  AllPush();
  AddGroup(true, accquiredHeroes);
  AddGroup(false, notAccquiredHeroes);
  if (table) {
    table->Reposition();
    // Once more on the next frame, when the lines have taken their sizes.
    table->repositionNow = true;
  }
  // The acquired heroes come in display order, so this is the first captain on the list that can
  // be upgraded. It stays empty when there is none.
  _firstStarUpHeroListKey.clear();
  for (const auto& hero : accquiredHeroes) {
    if (hero && hero->IsUpgradable()) {
      _firstStarUpHeroListKey = Order::ListKeyOf(*hero);
      break;
    }
  }
}

// The id is either a captain's list key or the word StarUp, which stands for the remembered
// upgradable captain. With no such captain the key is empty and nothing is returned.
Engine::Ref<Engine::SceneObject> SlotList::FindSceneObject(const std::string&, const std::string& id) {
  const std::string key = id == "StarUp" ? _firstStarUpHeroListKey : id;
  if (key.empty()) return {};
  for (const auto& line : Lines()) {
    if (auto found = line ? line->FindCaptainSlot(key) : Engine::Ref<Engine::SceneObject>()) return found;
  }
  return {};
}

// Scrolls to the whole line that holds the captain, with the line at the front. An unknown key, or
// a captain whose card is not active, leaves the scroll position alone.
void SlotList::Focus(const std::string& heroListKey) {
  if (heroListKey.empty()) return;
  for (const auto& line : Lines()) {
    if (!line || !line->FindCaptainSlot(heroListKey)) continue;
    ExtensionUIScrollView::SmoothFocusRestrictPanel(scrollView, line->transform(), false,
                                                    ExtensionUIScrollView::Location::Front);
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
  auto refresh = [self](const auto&) {
    if (self) self->RefreshHeroList();
  };
  // Bound from opening to closing, unlike events tied to waking, so the list is also kept current
  // while the page is open but asleep.
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::TargetSectorAchievementHistory>(frame, refresh, EventBind::OpenAndClose);
}

void UiCaptainList::OnOpen() {
  UiPageForZov::OnOpen();
  // The new-skill marks count as seen once the list is looked at.
  Data::Manager::UpdateSourceData({std::make_shared<Data::Source::Packet::ReadHeroNewUpgradableSkill>()});
  RefreshHeroList();
  // Reported last, so that whoever reacts to the trigger finds the list already filled and can
  // look up a card in it.
  ReportTriggerUI(kTriggerName, true);
}

void UiCaptainList::OnClose() {
  // Sent again on closing, to cover marks that appeared while the page was open.
  Data::Manager::UpdateSourceData({std::make_shared<Data::Source::Packet::ReadHeroNewUpgradableSkill>()});
  ReportTriggerUI(kTriggerName, false);
  UiPageForZov::OnClose();
}

// Mirrors OnSleep: the active state is reported after the base class has woken and withdrawn
// before it goes to sleep.
void UiCaptainList::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Data::ReportTriggerActivated(kActivatedName, true);
}

void UiCaptainList::OnSleep() {
  Data::ReportTriggerActivated(kActivatedName, false);
  UiPageForZov::OnSleep();
}

void UiCaptainList::RefreshHeroList() {
  auto heroes = Data::Manager::Common::HeroList();
  if (!uiframeSlotList) return;
  // Without hero data both groups are emptied, so captains from an earlier fill do not stay on
  // show.
  if (!heroes) {
    uiframeSlotList->Set({}, {});
    return;
  }
  uiframeSlotList->Set(Order::SortedAccquired(*heroes), Order::SortedNotAccquired(*heroes));
}

// Works on the lines as they stand, so it has to come after the page has opened and filled its
// list.
UiCaptainList& UiCaptainList::SetFocus(const std::string& listKey) {
  if (uiframeSlotList) uiframeSlotList->Focus(listKey);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
