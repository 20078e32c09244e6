/*
 * Lists the captains at home and reports the one the player picks. Initialize stores the two keys
 * and the callback, and Refresh builds a row per captain, each holding a function that leads back
 * to OnSelectCaptain. That method updates the selection, invokes onSelectEvent and closes the
 * popup; OnClose then clears the keys and removes the callback. The hero's base key ties it
 * together: rows are found, marked and disabled by it. Hero list events rebuild the rows from the
 * stored keys, so the marks survive.
 */
#include "screens/commander/captains/ui_popup_captain_select.h"

#include <algorithm>
#include <any>
#include <utility>
#include <vector>

#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_tab_group.h"
#include "ui/widgets/icons/ui_captain.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

using CaptainSelectRow = UiPopupCaptainSelectItem;
using CaptainSelect = UiPopupCaptainSelect;
using Zov::Data::Target::DataHero::Hero;
using Zov::Data::Target::DataHero::HeroList;

// Runs during static initialisation for its side effects. The strings are the registered field
// names and include the mixed spelling of CaptainName and overlay_select.
const bool kCaptainSelectTypes = [] {
  Engine::TemplateTypes::Register<CaptainSelectRow>(CaptainSelectRow::FullName)
      .Inherits<XUITableViewItem>()
      .Field("captainSlot", &CaptainSelectRow::captainSlot)
      .Field("CaptainName", &CaptainSelectRow::CaptainName)
      .Field("overlay_select", &CaptainSelectRow::overlay_select)
      .Field("overlay_disable", &CaptainSelectRow::overlay_disable);
  Engine::TemplateTypes::Register<CaptainSelect>(CaptainSelect::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &CaptainSelect::labelTitle)
      .Field("tabGroup", &CaptainSelect::tabGroup)
      .Field("tableView", &CaptainSelect::tableView)
      .Field("buttonClose", &CaptainSelect::buttonClose);
  return true;
}();

void Show(const Engine::Ref<Widgets::Widget>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// The acquired captains at home, by grade, star and level, all descending;
// ties keep the store's order.
std::vector<std::shared_ptr<Hero>> CaptainsAtHome() {
  std::vector<std::shared_ptr<Hero>> heroes;
  if (const auto list = Data::Manager::Common::HeroList()) {
    for (const auto& hero : list->HeroesAccquired) {
      // Null entries are dropped here, so the comparison below and Refresh may dereference freely.
      if (hero && !hero->IsDeparted()) heroes.push_back(hero);
    }
  }
  // Each key counts only when those before it are equal: at the same grade, star 3 at level 10
  // comes before star 2 at level 60.
  std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
    if (a->Grade() != b->Grade()) return a->Grade() > b->Grade();
    if (a->Star() != b->Star()) return a->Star() > b->Star();
    return a->Level() > b->Level();
  });
  return heroes;
}

}  // namespace

// ---- row ----

void CaptainSelectRow::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(captainSlot), v(CaptainName), v(overlay_select), v(overlay_disable);
}

void CaptainSelectRow::Awake() {
  XUITableViewItem::Awake();
  // A row object without a button simply gets no click handler.
  if (auto button = sceneObject()->GetComponent<Widgets::Button>()) {
    Engine::Ref<CaptainSelectRow> self(this);
    button->onClick.Set([self] {
      if (self) self->OnClick();
    });
  }
}

void CaptainSelectRow::Initialize(const Hero& hero, std::function<void(const std::string&)> onSelectHero) {
  const auto* base = hero.BaseItem();
  // This key is the row's identity for IsEqual and for the comparisons in Refresh. A hero without
  // a base row gets an empty key, which OnSelectCaptain ignores.
  hero_key = base ? base->KEY : std::string();
  // Reset because OnItemSelect does nothing while the flag is set, and Refresh marks the selection
  // before it calls SetEnable.
  is_not_selectable = false;
  if (captainSlot) captainSlot->SetMyCaptain(base, true, false);
  // A custom name is player text: shown as typed, never read as markup.
  if (CaptainName) CaptainName->text(Widgets::EscapeMarkup(hero.NickOrDefaultName()));
  _onSelectHero = std::move(onSelectHero);
}

bool CaptainSelectRow::IsEqual(const std::any& other) const {
  // The pointer form of any_cast gives null for another type instead of throwing. The type must
  // match exactly, so a key held as a const char* is not equal.
  const auto* key = std::any_cast<std::string>(&other);
  return key && *key == hero_key;
}

void CaptainSelectRow::OnItemSelect(bool select) {
  // A disabled row keeps its selection cover as it is, whether it is being marked or unmarked.
  if (is_not_selectable || !overlay_select) return;
  Show(overlay_select, select);
}

void CaptainSelectRow::SetEnable(bool enable) {
  // Changes the flag and the disabled cover but not the selection cover, so a row already marked
  // stays marked.
  is_not_selectable = !enable;
  Show(overlay_disable, !enable);
}

void CaptainSelectRow::OnClick() {
  if (_onSelectHero) {
    // The call leads to OnSelectCaptain, which closes the popup. The local copy keeps the function
    // alive until it returns, even if the row's own member is replaced or destroyed meanwhile.
    auto onSelect = _onSelectHero;
    onSelect(hero_key);
  }
}

// ---- popup ----

void CaptainSelect::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(tabGroup), v(tableView), v(buttonClose);
}

void CaptainSelect::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextTitle);
  Engine::Ref<CaptainSelect> self(this);
  if (buttonClose) {
    buttonClose->SetEvent([self] {
      if (self) self->Close();
    });
  }
  // A hero list event rebuilds the rows, so captains who leave or return are taken into account
  // while the popup is in use.
  EventHandlerExtensions::BindEvent<HeroList>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<HeroList>&) {
        if (self) self->Refresh();
      },
      EventBind::WakeUpAndSleep);
}

void CaptainSelect::Initialize(const std::string& heroKey, const std::string& otherHeroKey, Callback callback) {
  // Both keys must be set before Refresh, which reads them to mark and disable rows.
  selected_key = heroKey;
  unselectable_key = otherHeroKey;
  if (tabGroup) tabGroup->Init(0);
  Refresh();
  // The earlier listener goes first, so initialising twice doesn't report one choice to two
  // callbacks.
  if (_hasCallback) onSelectEvent.RemoveListener(_callbackHandle);
  _callback = std::move(callback);
  // An empty function converts to false; then no listener is added, and there is none to remove
  // later.
  _hasCallback = static_cast<bool>(_callback);
  if (_hasCallback) {
    auto listener = _callback;
    _callbackHandle = onSelectEvent.AddListener([listener](const std::string& key) { listener(key); });
  }
}

void CaptainSelect::Refresh() {
  if (!tableView) return;
  // Rows are rebuilt from nothing, so a second Refresh doesn't add the same captains again.
  tableView->RemoveAll();
  Engine::Ref<CaptainSelect> self(this);
  for (const auto& hero : CaptainsAtHome()) {
    auto row = tableView->NewItem().As<CaptainSelectRow>();
    if (!row) continue;
    row->Initialize(*hero, [self](const std::string& key) {
      if (self) self->OnSelectCaptain(key);
    });
    // Called for each row, chosen or not, so the selection cover is also hidden where it doesn't
    // belong. It has to precede SetEnable, because a disabled row ignores it.
    row->OnItemSelect(row->hero_key == selected_key);
    // An empty unselectable key means that no captain is barred.
    row->SetEnable(unselectable_key.empty() || unselectable_key != row->hero_key);
  }
  // Stacks the rows now and puts the view back to its start.
  tableView->Refresh();
}

Engine::Ref<UiPopupCaptainSelectItem> CaptainSelect::FindRow(const std::string& key) const {
  if (!tableView || key.empty()) return {};
  // The key is wrapped as a std::string, the one type that the row's IsEqual accepts.
  return tableView->FindItem(std::any(key)).As<CaptainSelectRow>();
}

void CaptainSelect::OnSelectCaptain(const std::string& key) {
  // The barred captain is refused here as well, so the rule doesn't rest on how a disabled row
  // treats clicks.
  if (key.empty() || key == unselectable_key) return;
  if (auto current = FindRow(selected_key)) current->OnItemSelect(false);
  // Choosing the marked captain again takes the choice back. With "a" selected, a click on "a"
  // reports an empty key and a click on "b" reports "b".
  if (key == selected_key) {
    selected_key.clear();
  } else if (auto row = FindRow(key)) {
    row->OnItemSelect(true);
    selected_key = key;
  }
  // Listeners get a reference to this copy, so it stays intact if one of them closes or
  // initialises the popup and thereby changes selected_key. The event must come before Close,
  // since OnClose removes the callback's listener.
  const std::string chosen = selected_key;
  onSelectEvent.Invoke(chosen);
  Close();
}

void CaptainSelect::OnClose() {
  selected_key.clear();
  unselectable_key.clear();
  // Just the listener added by Initialize is removed; others attached to the public event stay.
  if (_hasCallback) onSelectEvent.RemoveListener(_callbackHandle);
  _hasCallback = false;
  _callback = nullptr;
  PopupContent::OnClose();
}

}  // namespace Zov::Scene::Ui::Content::Popup
