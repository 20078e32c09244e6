/*
 * Shows a fleet as rows of captains and ships, with rows taken from pools and an icon borrowed by
 * each row while it is enabled. A fill starts with Init, which returns the old rows and drops the
 * old layout callback; the callback is set after that, and then the captains and ships are added.
 * Layout travels upwards: a row added flags its own table, that table's reposition event flags the
 * fleet's table, and the fleet table's event calls the holder's callback.
 */
#include "screens/mail/frames/ui_frame_fleet_item.h"

#include "core/ui/ui_frame_extension.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

const bool kFleetItemTypes = [] {
  using C = UiFrameCaptainItem;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiFrame>()
      .Field("widgetProfileRoot", &C::widgetProfileRoot)
      .Field("labelCaptain", &C::labelCaptain)
      .Field("labelCaptainName", &C::labelCaptainName);
  using S = UiFrameShipItem;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiFrame>()
      .Field("widgetIconRoot", &S::widgetIconRoot)
      .Field("labelShipName", &S::labelShipName)
      .Field("labelCount", &S::labelCount);
  using F = UiFrameFleetItem;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<UiFrame>()
      .Field("tableItem", &F::tableItem)
      .Field("tableCaptain", &F::tableCaptain)
      .Field("captainTemplate", &F::captainTemplate)
      .Field("tableShip", &F::tableShip)
      .Field("shipTemplate", &F::shipTemplate);
  return true;
}();

// The hero_list name behind a hero_base key; empty when a row is missing.
std::string FleetCaptainName(const std::string& captainKey) {
  const auto* base = Table::Manager::hero_base.GetItem(captainKey);
  if (!base) return {};
  // The name is two steps away: the captain's hero_base row gives LIST_KEY, and the hero_list row
  // under that key holds the text id.
  const auto* list = Table::Manager::hero_list.GetItem(base->LIST_KEY);
  return list ? Zov::Extension::ToLocalize(list->NAME_) : std::string();
}

// A row taken from its pool: a new row goes under its table at scale 1; every
// row is shown and put last, in the order it was added.
template <class TRow>
Engine::Ref<TRow> FleetTakeRow(Utility::UiFrameItemPool<TRow>* pool, const Engine::Ref<Widgets::Table>& table) {
  // There is no pool when the fleet has no template for this kind of row. The caller then gets an
  // empty reference and adds nothing.
  if (!pool) return {};
  auto row = pool->Pop(table.template As<Engine::Component>());
  if (!row) return {};
  row->transform()->localScale(Engine::Vector3{1, 1, 1});
  // The row is shown before the caller fills it, so a reused row can still hold its previous key
  // at this point; the Set that follows overwrites it.
  row->sceneObject()->SetActive(true);
  // A reused row keeps its old place among its siblings, so without this the order would depend on
  // which row the pool gave back.
  row->transform()->SetAsLastSibling();
  return row;
}

}  // namespace

// ---- a captain ----

UiFrameCaptainItem::UiFrameCaptainItem(const UiFrameCaptainItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      widgetProfileRoot(other.widgetProfileRoot),
      labelCaptain(other.labelCaptain),
      labelCaptainName(other.labelCaptainName) {}
UiFrameCaptainItem::~UiFrameCaptainItem() = default;

void UiFrameCaptainItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetProfileRoot), v(labelCaptain), v(labelCaptainName);
}

void UiFrameCaptainItem::Awake() {
  UiFrame::Awake();
  // The caption is the same for every captain, so it is written once here and Set leaves it alone.
  Extension::SetText(labelCaptain, Zov::Extension::ToLocalize(kTextCaptain));
}

// Also runs for a row that has no captain yet. It then gets an icon, but the icon is not given a
// captain until Set has stored a key.
void UiFrameCaptainItem::OnEnable() {
  UiFrame::OnEnable();
  CreateCaptainIcon();
}

void UiFrameCaptainItem::OnDisable() {
  UiFrame::OnDisable();
  // The icon goes back for other rows to take while this one is hidden.
  if (_pooledIconCaptain) _pooledIconCaptain->RestoreToPool();
  // Clearing the handle makes Icon() come back empty, which is what makes the next enable borrow a
  // new icon. A handle kept here would point to an icon that another row may be using.
  _pooledIconCaptain = nullptr;
}

Engine::Ref<UiIconCaptain> UiFrameCaptainItem::Icon() const {
  return _pooledIconCaptain ? _pooledIconCaptain->Target() : Engine::Ref<UiIconCaptain>();
}

// Called both on enable and from Set, so it has to stand repeated calls: an icon already held is
// kept and only brought up to date.
void UiFrameCaptainItem::CreateCaptainIcon() {
  if (!Icon()) {
    _pooledIconCaptain = UiIconCaptain::Get();
    auto icon = Icon();
    if (!icon) return;
    // Without a profile root the icon is placed in the row itself.
    Utility::Extensions::SetParentFit(icon, widgetProfileRoot ? widgetProfileRoot->transform() : transform());
    // The icon comes from outside this row, so depths are adjusted once, right after it is put in
    // place.
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  // Never empty at this point: either an icon was held on entry, or the borrowing above succeeded,
  // as a failure has already returned.
  auto icon = Icon();
  icon->sceneObject()->SetActive(true);
  icon->SetOptionShowDetail(_isShowDetail);
  if (!_captainKey.empty()) icon->Set(_captainKey, _captainLevel, 0);
}

UiFrameCaptainItem& UiFrameCaptainItem::Set(const std::string& captainKey, int32_t captainLevel, bool isShowDetail) {
  // The values are stored before the icon is made because CreateCaptainIcon reads them, and they
  // are kept so that a row hidden and shown again can fill a fresh icon.
  _captainKey = captainKey;
  _captainLevel = captainLevel;
  _isShowDetail = isShowDetail;
  CreateCaptainIcon();
  Extension::SetText(labelCaptainName, FleetCaptainName(captainKey));
  return *this;
}

// ---- a ship ----

UiFrameShipItem::UiFrameShipItem(const UiFrameShipItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      widgetIconRoot(other.widgetIconRoot),
      labelShipName(other.labelShipName),
      labelCount(other.labelCount) {}
UiFrameShipItem::~UiFrameShipItem() = default;

void UiFrameShipItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetIconRoot), v(labelShipName), v(labelCount);
}

Engine::Ref<UiIconShip> UiFrameShipItem::Icon() const {
  return _pooledIconShip ? _pooledIconShip->Target() : Engine::Ref<UiIconShip>();
}

// A filled row shown again (a support troop unfolded) takes an icon back,
// as its captain rows do.
void UiFrameShipItem::OnEnable() {
  UiFrame::OnEnable();
  // A key of 0 means the row has not been filled, so a new row borrows no icon until Set is
  // called.
  if (_shipKey > 0) CreateShipIcon();
}

// Gives up both the icon and the handle, as a captain row does, while the key stays for the next
// enable.
void UiFrameShipItem::OnDisable() {
  UiFrame::OnDisable();
  if (_pooledIconShip) _pooledIconShip->RestoreToPool();
  _pooledIconShip = nullptr;
}

void UiFrameShipItem::CreateShipIcon() {
  if (!Icon()) {
    _pooledIconShip = UiIconShip::Get();
    if (auto icon = Icon()) {
      Utility::Extensions::SetParentFit(icon, widgetIconRoot ? widgetIconRoot->transform() : transform());
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
  }
  if (auto icon = Icon()) {
    icon->sceneObject()->SetActive(true);
    if (_shipKey > 0) icon->Set(_shipKey);
  }
}

UiFrameShipItem& UiFrameShipItem::Set(int32_t shipKey, int32_t count, bool isShowDetail) {
  _shipKey = shipKey;
  CreateShipIcon();
  // A key with no table row leaves the name empty; the count is written all the same.
  const auto* row = Table::Manager::unit_ship.GetItem(shipKey);
  Extension::SetText(labelShipName, row ? Zov::Extension::ToLocalize(row->NAME_) : std::string());
  const std::string number = Extension::ToNumberWithComma(int64_t{count});
  // Here the detail flag only decides the wording and is not passed to the icon. A count of 12500
  // reads "12,500" with details and "12,500 ships" without.
  Extension::SetText(labelCount, isShowDetail ? number : number + " " + Zov::Extension::ToLocalize(kTextShips));
  return *this;
}

// ---- a fleet ----

UiFrameFleetItem::UiFrameFleetItem() = default;
// Copies the widget references only. The pools, the callback and the fill counter start fresh, so
// a copy builds its own pools and never hands out rows of the frame it was copied from.
UiFrameFleetItem::UiFrameFleetItem(const UiFrameFleetItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      tableItem(other.tableItem),
      tableCaptain(other.tableCaptain),
      captainTemplate(other.captainTemplate),
      tableShip(other.tableShip),
      shipTemplate(other.shipTemplate) {}
// Defined here because the header only forward declares the pool, and deleting it through
// unique_ptr needs the complete type.
UiFrameFleetItem::~UiFrameFleetItem() = default;

void UiFrameFleetItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(tableItem), v(tableCaptain), v(captainTemplate), v(tableShip), v(shipTemplate);
}

// Called from Awake, Init and both Add methods, so the fleet can be filled whether or not Awake
// has run. A pool is built once, from the template set at that time; replacing the template later
// does not change it.
void UiFrameFleetItem::EnsurePools() {
  if (!_captainPool && captainTemplate) {
    _captainPool = std::make_unique<Utility::UiFrameItemPool<UiFrameCaptainItem>>(captainTemplate);
  }
  if (!_shipPool && shipTemplate) _shipPool = std::make_unique<Utility::UiFrameItemPool<UiFrameShipItem>>(shipTemplate);
}

void UiFrameFleetItem::Awake() {
  UiFrame::Awake();
  EnsurePools();
  // A captain or ship table laid out changes the fleet's size: the fleet's own
  // table follows, and its layout goes to whoever holds the fleet.
  const Engine::Ref<UiFrameFleetItem> self(this);
  auto relayout = [self] {
    // Raises a flag instead of laying out directly, so captain and ship tables that both finish
    // make a single request.
    if (self && self->tableItem) self->tableItem->repositionNow = true;
  };
  // The listeners are added here and not in Init, where every refill would add another set.
  if (tableCaptain) tableCaptain->onReposition.AddListener(relayout);
  if (tableShip) tableShip->onReposition.AddListener(relayout);
  // The callback is looked up when the event fires, so Init and SetOnTableReposition can swap it
  // without touching the listener.
  if (tableItem) tableItem->onReposition.AddListener([self] {
      if (self && self->_onTableReposition) self->_onTableReposition();
    });
}

UiFrameFleetItem& UiFrameFleetItem::Init() {
  EnsurePools();
  // A callback set before Init is lost, so the holder has to set its own after this call.
  _onTableReposition = nullptr;
  if (_captainPool) _captainPool->PushAll();
  if (_shipPool) _shipPool->PushAll();
  // Marks this fill. If a first Init takes number 1 and a second one follows within two frames and
  // takes 2, the first timer finds 1 against 2 and does nothing, and only the second lays out.
  const uint64_t fill = ++_initCount;
  const Engine::Ref<UiFrameFleetItem> self(this);
  // Adding a row is what otherwise requests a layout, so this delayed one also covers a fleet that
  // gets no rows.
  Rx::TimerFrame(2).Subscribe([self, fill](int64_t) {
    if (self && self->_initCount == fill && self->tableCaptain) self->tableCaptain->Reposition();
  });
  return *this;
}

UiFrameFleetItem& UiFrameFleetItem::AddCaptain(const std::string& captainKey, int32_t level, bool isShowDetail) {
  if (captainKey.empty()) return *this;
  EnsurePools();
  if (auto row = FleetTakeRow(_captainPool.get(), tableCaptain)) {
    row->Set(captainKey, level, isShowDetail);
    if (tableCaptain) tableCaptain->repositionNow = true;
  }
  return *this;
}

UiFrameFleetItem& UiFrameFleetItem::AddShip(int32_t shipKey, int32_t count, bool isShowDetail) {
  EnsurePools();
  // No key is turned away here, unlike an empty captain key: a ship missing from the table still
  // gets a row, with its count and no name.
  if (auto row = FleetTakeRow(_shipPool.get(), tableShip)) {
    row->Set(shipKey, count, isShowDetail);
    if (tableShip) tableShip->repositionNow = true;
  }
  return *this;
}

// Hides the rows without returning them to their pools, so they still count as items and keep
// their keys. Their icons are given back on disable and borrowed again when the rows are shown.
void UiFrameFleetItem::SetShowItems(bool show) {
  for (const auto& row : Captains()) row->sceneObject()->SetActive(show);
  for (const auto& row : Ships()) row->sceneObject()->SetActive(show);
  // The tables have to be laid out again to close or reopen the space of the rows, and this in
  // turn reaches the holder through the reposition events.
  if (tableCaptain) tableCaptain->repositionNow = true;
  if (tableShip) tableShip->repositionNow = true;
}

// Holds one callback at a time; an empty one is allowed and simply is not called.
UiFrameFleetItem& UiFrameFleetItem::SetOnTableReposition(std::function<void()> callback) {
  _onTableReposition = std::move(callback);
  return *this;
}

// Counts the rows in use, including those hidden by SetShowItems; 0 before a pool exists.
size_t UiFrameFleetItem::CaptainItemCount() const { return _captainPool ? _captainPool->PopItemCount() : 0; }
size_t UiFrameFleetItem::ShipItemCount() const { return _shipPool ? _shipPool->PopItemCount() : 0; }

// The list is returned by value, so adding or returning rows while a caller walks it does not
// disturb the loop.
std::vector<Engine::Ref<UiFrameCaptainItem>> UiFrameFleetItem::Captains() const {
  return _captainPool ? _captainPool->PopItem() : std::vector<Engine::Ref<UiFrameCaptainItem>>();
}

std::vector<Engine::Ref<UiFrameShipItem>> UiFrameFleetItem::Ships() const {
  return _shipPool ? _shipPool->PopItem() : std::vector<Engine::Ref<UiFrameShipItem>>();
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
