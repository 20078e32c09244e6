// The council affairs tab, its tiles and its rows.
#include "screens/council/affairs/ui_council_affairs.h"

#include <memory>
#include <string>

#include "core/time/council_timer.h"
#include "data/records/council_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/council/affairs/ui_popup_council_affairs.h"
#include "screens/council/hacking/ui_council_hacking.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace AffairsX = Zov::Scene::Ui::Extension;
namespace AffairsW = Zov::Net::Web::Protocol;
using AffairsTab = UiCouncilAffairs;
using AffairsTile = UiCouncilAffairsPrimaryItem;
using AffairsRow = UiCouncilAffairsListItem;
using AffairsLocation = DevKit_::ScrollView_::ElementScrollView::Location;

constexpr int32_t kAffairsTabTextCouncilCoin = 103054;
constexpr int32_t kAffairsTabTextDesc = 101865;

// Registration runs while this constant is initialized. The field names are written out as
// strings, so renaming a member leaves its registered name as it was.
const bool kAffairsTypes = [] {
  Engine::TemplateTypes::Register<AffairsTile>(AffairsTile::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframePrimary", &AffairsTile::uiframePrimary)
      .Field("labelName", &AffairsTile::labelName)
      .Field("spriteIcon", &AffairsTile::spriteIcon)
      .Field("labelPrice", &AffairsTile::labelPrice);
  Engine::TemplateTypes::Register<AffairsRow>(AffairsRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("scrollviewitem", &AffairsRow::scrollviewitem)
      .Field("spriteIcon", &AffairsRow::spriteIcon)
      .Field("labelItemName", &AffairsRow::labelItemName)
      .Field("labelItemInfo", &AffairsRow::labelItemInfo);
  Engine::TemplateTypes::Register<AffairsTab>(AffairsTab::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelServerNovelCoin", &AffairsTab::labelServerNovelCoin)
      .Field("labelServerNovelCoinValue", &AffairsTab::labelServerNovelCoinValue)
      .Field("labelDesc", &AffairsTab::labelDesc)
      .Field("gridPrimary", &AffairsTab::gridPrimary)
      .Field("uiframePrimary", &AffairsTab::uiframePrimary)
      .Field("scrollviewList", &AffairsTab::scrollviewList)
      .Field("scrollviewitemList", &AffairsTab::scrollviewitemList);
  return true;
}();

// Reads the coins from the council store at each call. A missing council counts as 0, so every
// affair with a price above 0 then shows as not affordable.
int64_t AffairsPot(int32_t serverId) {
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  auto council = councils ? councils->Get(serverId) : nullptr;
  return council ? council->noble_coin : 0;
}

// By key: a touch comes any time later, when the tables may have been loaded
// again and the row it was bound with freed.
void OpenAffairPopup(int32_t key) {
  const auto* row = Zov::Table::Manager::council_hall.GetItem(key);
  // A key that is no longer in the table makes the touch do nothing.
  if (!row) return;
  if (auto popup = Zov::UI_::OpenPopUp<UiPopupCouncilAffaris>()) popup->SetContent(*row);
}

// The object itself carries the button a touch runs.
void OnAffairTouch(const Engine::Ref<Engine::SceneObject>& object, std::function<void()> action) {
  if (!object) return;
  // An object without a button is left alone, so the tile or row still shows its affair but does
  // not react to a touch.
  if (auto button = object->GetComponent<Widgets::Button>()) AffairsX::SetClickEvent(button, std::move(action));
}

}  // namespace

// ---- tile ----

AffairsTile::UiCouncilAffairsPrimaryItem(const UiCouncilAffairsPrimaryItem& other)
    : UiFrame(other), uiframePrimary(other.uiframePrimary), labelName(other.labelName), spriteIcon(other.spriteIcon),
      labelPrice(other.labelPrice) {}

// Writes the parts that depend on the table row alone, then lets Refresh add the parts that change
// with time and with the council's coins.
void AffairsTile::Set(const Zov::Table::council_hallTableItem& row) {
  _item = &row;
  AffairsX::SetLocalized(labelName, row.NAME_);
  AffairsX::SetText(labelPrice, AffairsX::ToNumberWithComma(row.PRICE));
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, row);
  OnAffairTouch(uiframePrimary, [key = row.KEY] { OpenAffairPopup(key); });
  Refresh();
}

// Can be called again at any time, as it only updates the toggle and the price colour. Before the
// first Set there is no affair and nothing happens.
void AffairsTile::Refresh() {
  if (!_item) return;
  // The timer is looked up by a key derived from the affair's key and by server, so the same
  // affair can be active on one server and not on another.
  const bool active = Zov::CouncilTimer::IsActiveCouncilTimer(Zov::CouncilTimer::KeyToCouncilTimerKey(_item->KEY),
                                                             _serverId);
  if (uiframePrimary) {
    if (auto toggle = uiframePrimary->GetComponent<DevKit_::Toggle_::ElementToggle>()) toggle->SetToggle(active, false);
  }
  // A pot equal to the price is enough: with a price of 500, a pot of 500 gets the enough colour
  // and 499 does not.
  if (AffairsPot(_serverId) < _item->PRICE) {
    AffairsX::SetColorNotEnough(labelPrice);
  } else {
    AffairsX::SetColorEnough(labelPrice);
  }
}

void AffairsTile::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframePrimary);
  for (auto& label : labelName) v(label);
  v(spriteIcon);
  v(labelPrice);
}

// ---- row ----

AffairsRow::UiCouncilAffairsListItem(const UiCouncilAffairsListItem& other)
    : IScrollViewItem(other), scrollviewitem(other.scrollviewitem), spriteIcon(other.spriteIcon),
      labelItemName(other.labelItemName), labelItemInfo(other.labelItemInfo) {}

// Everything a row shows comes from its table row. There is no price or active state, so a row
// needs no Refresh of its own.
void AffairsRow::Set(const Zov::Table::council_hallTableItem& row) {
  AffairsX::SetLocalized(labelItemName, row.NAME_);
  AffairsX::SetLocalized(labelItemInfo, row.DESC_);
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, row);
  // A pooled row opens the affair it shows now.
  OnAffairTouch(scrollviewitem, [key = row.KEY] { OpenAffairPopup(key); });
}

void AffairsRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(scrollviewitem);
  v(spriteIcon);
  v(labelItemName);
  v(labelItemInfo);
}

// ---- tab ----

AffairsTab::UiCouncilAffairs(const UiCouncilAffairs& other)
    : UiPageForZov(other), ICouncilScreen(other), IScrollViewController(other),
      labelServerNovelCoin(other.labelServerNovelCoin), labelServerNovelCoinValue(other.labelServerNovelCoinValue),
      labelDesc(other.labelDesc), gridPrimary(other.gridPrimary), uiframePrimary(other.uiframePrimary),
      scrollviewList(other.scrollviewList), scrollviewitemList(other.scrollviewitemList) {}

// The scroll view was given a pointer to this tab in InitializePage. Resetting it keeps the view
// from calling a tab that no longer exists.
AffairsTab::~UiCouncilAffairs() {
  if (scrollviewList) scrollviewList->SetController(nullptr);
}

void AffairsTab::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kAffairsTypes;
  // A second run would instantiate the tiles again, add the affairs to both lists twice and bind
  // the event once more.
  if (_built) return;
  _built = true;
  AffairsX::SetLocalized(labelServerNovelCoin, kAffairsTabTextCouncilCoin);
  AffairsX::SetLocalized(labelDesc, kAffairsTabTextDesc);
  for (auto* row :
       Zov::Table::Manager::council_hall.GetCouncilHallList(Zov::Table::council_hallTable::CouncillHallKind::Affairs)) {
    // Divides the affairs: rows with PRIMARY 1 become tiles in the grid, all others become rows of
    // the scroll list. Values 1, 0, 1 give two tiles and one list row, each group in table order.
    if (row->PRIMARY != 1) {
      _councilHallList.push_back(row);
      continue;
    }
    // Without the template or the grid a primary affair is skipped; it does not move to the scroll
    // list instead.
    if (!uiframePrimary || !gridPrimary) continue;
    auto copy = Engine::ObjectOps::Instantiate(uiframePrimary->sceneObject(), gridPrimary->transform());
    auto tile = copy ? copy->GetComponent<AffairsTile>() : Engine::Ref<AffairsTile>();
    if (!tile) continue;
    // Makes the copy visible whatever state the template object was in when it was copied.
    copy->SetActive(true);
    tile->Set(*row);
    _councilHallPrimaryList.push_back(tile);
  }
  // The templates are hidden only after the copies are made. Left active, they would appear beside
  // the real entries without an affair of their own.
  if (uiframePrimary) uiframePrimary->sceneObject()->SetActive(false);
  if (scrollviewitemList) scrollviewitemList->sceneObject()->SetActive(false);
  if (gridPrimary) gridPrimary->Reposition();
  // Comes after the affairs are collected, because from here on the view can ask this tab for its
  // rows.
  if (scrollviewList) scrollviewList->Initialize(this);
  Engine::Ref<AffairsTab> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilAbilityInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        // Each change of the council's abilities updates the list, the pot and the tiles together.
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
}

// Only sends the request. The tab is redrawn by the event bound in InitializePage, not by a
// callback given here.
void AffairsTab::SetContent() {
  Net::Web::Manager::Send(std::make_shared<AffairsW::CouncilAbilityGet>(_serverId), nullptr, nullptr, nullptr,
                               LockType::Delayed);
}

void AffairsTab::Refresh() {
  if (scrollviewList) scrollviewList->BuildAndRefresh(AffairsLocation::None);
  AffairsX::SetCount(labelServerNovelCoinValue, AffairsPot(_serverId), 1);
  // Tiles are kept and refreshed in place, since the set of affairs does not change after
  // InitializePage. Each reads the pot again, so its colour matches the amount shown above.
  for (const auto& tile : _councilHallPrimaryList) {
    if (tile) tile->Refresh();
  }
}

void AffairsTab::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemList) return;
  // The same template is added once per affair, so the number of entries gives the length of the
  // list: five affairs add it five times.
  for (size_t i = 0; i < _councilHallList.size(); ++i) buildMeta.push_back(scrollviewitemList);
}

void AffairsTab::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<AffairsRow>();
  // The index is the position in _councilHallList, because one entry was built per affair in that
  // order. An item of another type or an index outside the list is ignored.
  if (!row || index < 0 || static_cast<size_t>(index) >= _councilHallList.size()) return;
  row->Set(*_councilHallList[static_cast<size_t>(index)]);
}

void AffairsTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelServerNovelCoin);
  v(labelServerNovelCoinValue);
  v(labelDesc);
  v(gridPrimary);
  v(uiframePrimary);
  v(scrollviewList);
  v(scrollviewitemList);
  // The tiles were created at run time and are held only in this list, so they are visited besides
  // the template references.
  for (auto& tile : _councilHallPrimaryList) v(tile);
}

}  // namespace Zov::Scene::Ui::Content::Council
