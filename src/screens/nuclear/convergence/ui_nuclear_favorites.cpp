// The favourite convergences page and its add item.
#include "screens/nuclear/convergence/ui_nuclear_favorites.h"

#include <memory>

#include "data/records/skin_records.h"
#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/categories/vip.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/nuclear/ui_frame_nuclear_information.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/nuclear/catalyst/nuclear_catalyst_common.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_main.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
namespace P = Zov::Data::Source::Packet;
namespace C = Catalytic;
using Zov::Extension::ToLocalize;
using FavoritesPage = UiNuclearFavorites;
using FavoriteAdd = UiFrameNuclearFavoriteAdd;
using State = T::nuclearData::ConvergenceState;

// The initialiser runs once, during static initialisation, and registers both frame classes with
// the fields that a template fills by name. Each string is tied to a member pointer, so a renamed
// or added member needs its pair here kept in step.
const bool kNuclearFavoritesTypes = [] {
  Engine::TemplateTypes::Register<FavoriteAdd>(FavoriteAdd::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollviewitemAddFavoriteItem", &FavoriteAdd::scrollviewitemAddFavoriteItem)
      .Field("buttonAddFavorite", &FavoriteAdd::buttonAddFavorite)
      .Field("labelAddFavoriteButton", &FavoriteAdd::labelAddFavoriteButton);
  Engine::TemplateTypes::Register<FavoritesPage>(FavoritesPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetItems", &FavoritesPage::widgetItems)
      .Field("uiframeNuclearItem", &FavoritesPage::uiframeNuclearItem)
      .Field("uiframeAddFavoriteItem", &FavoritesPage::uiframeAddFavoriteItem)
      .Field("uiscrollviewItems", &FavoritesPage::uiscrollviewItems)
      .Field("tableItems", &FavoritesPage::tableItems);
  return true;
}();

// A null component gives a null transform, so references that a template left unset can be handed
// on without a check at each call.
template <class Cmp>
Engine::Ref<Engine::Transform> FavoritesTransformOf(const Engine::Ref<Cmp>& c) {
  return c ? c->transform() : Engine::Ref<Engine::Transform>();
}

}  // namespace

// ---- add item ----

FavoriteAdd::UiFrameNuclearFavoriteAdd(const UiFrameNuclearFavoriteAdd& other)
    : UiFrame(other), IUiFrameHandler(other), scrollviewitemAddFavoriteItem(other.scrollviewitemAddFavoriteItem),
      buttonAddFavorite(other.buttonAddFavorite), labelAddFavoriteButton(other.labelAddFavoriteButton) {}

// Reading the flag has no effect at run time. It gives a constant that nothing else reads a use in
// an ordinary function.
FavoriteAdd::~UiFrameNuclearFavoriteAdd() { (void)kNuclearFavoritesTypes; }

// The label and the click handler belong to the instance, so the clone that the page makes sets up
// its own. The handler captures nothing and looks the module up at the click, so it depends
// neither on this item nor on the module present at start.
void FavoriteAdd::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelAddFavoriteButton, 100894);
  // The page opens for the nuclear module's data, or for none without one.
  X::AddClickEvent(buttonAddFavorite, [] {
    Zov::UI_::OpenContent<UiNuclearCatalyticMain>(std::shared_ptr<T::ModuleData>(C::NuclearCatalystModule()));
  });
}

// Looks the widget up on first use and keeps it. A null result is not remembered as an answer, so
// the next call searches again. The copy constructor leaves the cache out, so a copy finds its own
// widget instead of pointing at the original's.
Engine::Ref<Widgets::Widget> FavoriteAdd::Widget() {
  if (!_cachedWidget) _cachedWidget = sceneObject()->GetComponent<Widgets::Widget>();
  return _cachedWidget;
}

// Reports the references held here to the engine's visitor, the cached widget included. A new Ref
// member has to be added to this list as well as to the registration.
void FavoriteAdd::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollviewitemAddFavoriteItem), v(buttonAddFavorite), v(labelAddFavoriteButton), v(_cachedWidget);
}

// ---- page ----

FavoritesPage::UiNuclearFavorites(const UiNuclearFavorites& other)
    : UiPageForZov(other), widgetItems(other.widgetItems), uiframeNuclearItem(other.uiframeNuclearItem),
      uiframeAddFavoriteItem(other.uiframeAddFavoriteItem), uiscrollviewItems(other.uiscrollviewItems),
      tableItems(other.tableItems) {}

FavoritesPage::~UiNuclearFavorites() = default;

// The base part runs on each call, the rest once per instance. Nothing is listed yet: the cards
// appear with the first Refresh.
void FavoritesPage::InitializePage() {
  UiPageForZov::InitializePage();
  // Without this guard a second call would bind the events again, and one change would then
  // rebuild the list twice. The copy constructor does not carry the flag over, so a copied page
  // makes its own bindings.
  if (_built) return;
  _built = true;
  // Both frames are sources for the entries that Refresh shows, not entries themselves, so they
  // stay hidden. Refresh therefore switches its clone of the add item on explicitly.
  C::NuclearShow(uiframeNuclearItem, false);
  C::NuclearShow(uiframeAddFavoriteItem, false);
  Engine::Ref<FavoritesPage> self(this);
  const Engine::Ref<Vantel::Framework::UI::UiFrame> frame(this);
  constexpr auto mode = EventBind::WakeUpAndSleep;
  // The generic parameter lets one handler serve events of different types. VIP is asked when the
  // event arrives, and the scroll position is not reset, so an update does not throw the player
  // back to the top.
  const auto refresh = [self](const auto&) { if (self) self->Refresh(Zov::Data::Manager::VIP::IsActive(), false); };
  // These four sources cover what a card depends on: the module holds the convergence states, VIP
  // decides the look, the favourites give the list and the achievement history filters it.
  EventHandlerExtensions::BindModuleEvent(frame, Zov::Data::EModuleType::nuclear, refresh, mode);
  EventHandlerExtensions::BindEvent<T::VIPInformation>(frame, refresh, mode);
  EventHandlerExtensions::BindEvent<T::NuclearFavorites>(frame, refresh, mode);
  EventHandlerExtensions::BindEvent<T::TargetSectorAchievementHistory>(frame, refresh, mode);
  // The cards switch to their inactive looks when VIP runs out under them.
  if (auto vip = Zov::Data::Manager::VIP::Information()) {
    // Passes false outright instead of asking the VIP manager again, so the new look does not
    // hinge on whether the manager already reports the end. A sleeping page is skipped, because
    // OnWakeUp refreshes it anyway.
    vip->AddOnDeactivate(Engine::Ref<Engine::Component>(this),
                         Zov::Data::MakeCallback<Vantel::Utility::ITimer>([self](const auto&) {
                           if (self && self->_isWakedUp) self->Refresh(false, false);
                         }));
  }
}

// Gives the enclosing content page its title and close style. Existing contents are reused, so
// their other settings survive, and SetContent comes last because it hands over both values.
// Without such a parent the page opens with no title set from here.
void FavoritesPage::OnOpen() {
  UiPageForZov::OnOpen();
  if (auto shell = FindParentUpwards<Zov::Scene::Ui::UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<Zov::Scene::Ui::UiContentPage::ContentData>();
    shell->Contents->ContentType = Zov::Scene::Ui::UiContentPage::EContentType::close;
    shell->Contents->Title = ToLocalize(kTextTitle);
    shell->SetContent(shell->Contents);
  }
}

// Waking starts the list from the top, unlike the event handlers, which keep the position.
void FavoritesPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Refresh(Zov::Data::Manager::VIP::IsActive(), true);
}

// Rebuilds the whole list: it parks the old cards, fills a card for each open favourite, puts the
// add item behind them, lays out the table and then settles the scroll position. The order
// matters, since each step works on what the one before left in the table.
void FavoritesPage::Refresh(bool isActiveVIP, bool resetScroll) {
  C::NuclearParkAll(_visibleItems, _poolItems, FavoritesTransformOf(widgetItems));
  // The add item leaves the table before the cards are put in. If it stayed, cards attached
  // afterwards would come behind it.
  if (_visibleFavoriteItem) {
    _visibleFavoriteItem->sceneObject()->SetActive(false);
    if (widgetItems) _visibleFavoriteItem->transform()->SetParent(widgetItems->transform(), false);
  }
  _isActiveVIP = isActiveVIP;
  Engine::Ref<FavoritesPage> self(this);
  // Read once for the whole loop. The local handle stays in scope while IsOpenContents works with
  // the raw pointer taken from it.
  const auto history = Zov::Data::Manager::Mission::SectorAchievementHistory();
  if (auto favorites = Zov::Data::Manager::Module::NuclearFavorites()) {
    for (const auto& favorite : favorites->Favorites()) {
      const auto* row = Zov::Table::Manager::skill_buffsp_list.GetItem(favorite.ConvergenceKey);
      // A favourite without a table row, or whose contents are not open yet, gets no card but
      // stays in the favourites data. With three favourites of which the second is not open, the
      // list shows the first, the third and the add item.
      if (!row || !T::SectorAchievementDataExtension::IsOpenContents(row, history.get())) continue;
      auto card = C::NuclearTakeRow(_visibleItems, _poolItems, uiframeNuclearItem, FavoritesTransformOf(tableItems));
      if (!card) continue;
      card->Set(favorite.ConvergenceKey, _isActiveVIP);
      // Set on each refresh, because a card may come from the pool. The card passes its key to the
      // handler, so the lambdas capture only the page.
      card->SetOnClickChangeButton([self](int32_t key) { if (self) self->OnChange(key); });
      card->SetOnClickFavoriteOffButton([self](int32_t key) { if (self) self->OnFavoriteOff(key); });
    }
  }
  // Cloned once and kept, so later refreshes only move and reactivate the same object.
  if (!_visibleFavoriteItem && uiframeAddFavoriteItem)
    _visibleFavoriteItem = Engine::Instantiate(uiframeAddFavoriteItem->sceneObject())->GetComponent<FavoriteAdd>();
  if (_visibleFavoriteItem) {
    // Always the last entry of the list.
    if (tableItems) _visibleFavoriteItem->transform()->SetParent(tableItems->transform(), false);
    // A neutral local transform keeps an offset or scale from the source frame from shifting the
    // entry in the table.
    _visibleFavoriteItem->transform()->localPosition(Engine::Vector3{0, 0, 0});
    _visibleFavoriteItem->transform()->localRotation(Engine::Quaternion::identity());
    _visibleFavoriteItem->transform()->localScale(Engine::Vector3{1, 1, 1});
    _visibleFavoriteItem->sceneObject()->SetActive(true);
  }
  // Runs once the cards and the add item are in the table. The corner test below needs the
  // positions that this layout produces.
  if (tableItems) tableItems->Reposition();
  if (resetScroll) {
    Zov::Scene::Ui::ExtensionUIScrollView::ResetPositionDelayed(uiscrollviewItems);
    return;
  }
  auto last = _visibleFavoriteItem ? _visibleFavoriteItem->Widget() : Engine::Ref<Widgets::Widget>();
  auto panel = uiscrollviewItems ? uiscrollviewItems->panel() : Engine::Ref<Widgets::Panel>();
  // Corner 3 is a bottom corner and y grows upwards, so this is true when the list ends above the
  // panel's lower edge, as it can after a favourite is dropped. With the last entry's bottom at -2
  // and the panel's at -5 the view scrolls back to close the gap; with the entry at -8 the list
  // still fills the panel and nothing moves.
  if (last && panel && last->worldCorners()[3].y > panel->worldCorners()[3].y) {
    Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(
        uiscrollviewItems, last->transform(), false, Zov::Scene::Ui::ExtensionUIScrollView::Location::Back);
  }
}

// Asks for VIP at the click, since _isActiveVIP only holds the value of the last refresh. The
// cards are not touched here: the rebuild comes through the NuclearFavorites binding.
void FavoritesPage::OnFavoriteOff(int32_t convergenceKey) {
  if (!Zov::Data::Manager::VIP::IsActive()) {
    Zov::UI::ShowToastMessage(ToLocalize(100915));
    return;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RemoveNuclearFavorite>(convergenceKey)});
}

// Toggles a convergence according to its current state. The card is left as it is, and the module
// binding redraws it when the data changes.
void FavoritesPage::OnChange(int32_t convergenceKey) {
  if (!Zov::Data::Manager::VIP::IsActive()) {
    Zov::UI::ShowToastMessage(ToLocalize(100915));
    return;
  }
  auto module = C::NuclearCatalystModule();
  // A missing module and an unknown key both end as null, so one check covers them, and module may
  // be used freely below it.
  auto convergence = module ? module->GetConvergence(convergenceKey) : nullptr;
  if (!convergence) return;
  using Action = W::NuclearConvergence::eAction;
  // An active convergence is released and one that can be activated is set, so the same button
  // works both ways. One that cannot be activated explains itself with a toast, while a locked one
  // ignores the click.
  switch (convergence->State) {
    case State::Activation:
      Net::Web::Manager::Send(
          std::make_shared<W::NuclearConvergence>(Action::release_convergence, convergenceKey, module->ModuleId()),
          LockType::Delayed);
      return;
    case State::CanBeActivated:
      Net::Web::Manager::Send(
          std::make_shared<W::NuclearConvergence>(Action::set_convergence, convergenceKey, module->ModuleId()),
          LockType::Delayed);
      return;
    case State::CannotBeActivated:
      Zov::UI::ShowToastMessage(ToLocalize(102790));
      return;
    case State::Lock:
      return;
  }
}

// The parked cards must be reported along with the visible ones, because Refresh moves cards
// between the two vectors and keeps them for reuse.
void FavoritesPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetItems), v(uiframeNuclearItem), v(uiframeAddFavoriteItem), v(uiscrollviewItems), v(tableItems);
  v(_visibleFavoriteItem);
  for (auto& c : _visibleItems) v(c);
  for (auto& c : _poolItems) v(c);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
