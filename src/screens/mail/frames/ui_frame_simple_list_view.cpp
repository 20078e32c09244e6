/*
 * Builds the titled lists of a mail page from pooled rows of three kinds: research, fleets and
 * supporting players. An owner calls Init, sets its callback, adds rows and ends with Complete.
 * Layout events travel in a chain: a fleet or support row that changes size calls the list's
 * OnTableReposition, which lays out the skill table; that table's listener flags the item table,
 * whose own listener calls the owner. A support row nests a fleet frame that its arrow opens and
 * closes, and borrows its portrait from a separate icon pool while enabled.
 */
#include "screens/mail/frames/ui_frame_simple_list_view.h"

#include "core/ui/ui_frame_extension.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/player_text.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_toggle.h"
#include "screens/mail/frames/ui_frame_fleet_item.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

// Registers the three frame types during static initialisation. A widget member added to one of
// them also belongs in its copy constructor and its VisitReferences.
const bool kSimpleListViewTypes = [] {
  using K = UiFrameSkillItem;
  Engine::TemplateTypes::Register<K>(K::FullName)
      .Inherits<UiFrame>()
      .Field("spriteIcon", &K::spriteIcon)
      .Field("labelName", &K::labelName);
  using D = UiFrameDefenceSupport;
  Engine::TemplateTypes::Register<D>(D::FullName)
      .Inherits<UiFrame>()
      .Field("widgetProfileRoot", &D::widgetProfileRoot)
      .Field("toggleArrow", &D::toggleArrow)
      .Field("labelNickName", &D::labelNickName)
      .Field("labelLevel", &D::labelLevel)
      .Field("labelShipCount", &D::labelShipCount)
      .Field("uiframeSampleFleet", &D::uiframeSampleFleet);
  using L = UiFrameSimpleListView;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<UiFrame>()
      .Field("spriteTitleBackground", &L::spriteTitleBackground)
      .Field("labelTitle", &L::labelTitle)
      .Field("tableItem", &L::tableItem)
      .Field("widgetInformation", &L::widgetInformation)
      .Field("labelInformationLeft", &L::labelInformationLeft)
      .Field("labelInformationRight", &L::labelInformationRight)
      .Field("tableSkill", &L::tableSkill)
      .Field("skillTemplate", &L::skillTemplate)
      .Field("fleetTemplate", &L::fleetTemplate)
      .Field("defenceSupportTemplate", &L::defenceSupportTemplate)
      .Field("widgetBottom", &L::widgetBottom);
  return true;
}();

template <class W>
void ListViewShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// A row from its pool, under its table at scale 1, shown, after the rows
// taken before it.
template <class TRow>
Engine::Ref<TRow> ListViewTakeRow(Utility::UiFrameItemPool<TRow>* pool, const Engine::Ref<Widgets::Table>& table) {
  // A missing template leaves its pool null, and the caller gets an empty handle, which the Add
  // methods test before touching the row.
  if (!pool) return {};
  auto row = pool->Pop(table.template As<Engine::Component>());
  if (!row) return {};
  row->transform()->localScale(Engine::Vector3{1, 1, 1});
  row->sceneObject()->SetActive(true);
  // Sibling order is the order of the Add calls, so a reused row is moved behind those already
  // placed.
  row->transform()->SetAsLastSibling();
  return row;
}

}  // namespace

// ---- a research row ----

UiFrameSkillItem::UiFrameSkillItem(const UiFrameSkillItem& other)
    : UiFrame(other), IUiFrameHandler(other), spriteIcon(other.spriteIcon), labelName(other.labelName) {}
UiFrameSkillItem::~UiFrameSkillItem() = default;

void UiFrameSkillItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon), v(labelName);
}

// Joins the localized name and the grade with a space, so grade 3 reads as the name followed by
// "3".
UiFrameSkillItem& UiFrameSkillItem::Set(const Table::skill_labTableItem& row) {
  Extension::SetIconAbility(spriteIcon, row);
  Extension::SetText(labelName, Zov::Extension::ToLocalize(row.NAME_) + " " + std::to_string(row.GRADE));
  return *this;
}

// ---- a supporting player ----

UiFrameDefenceSupport::UiFrameDefenceSupport(const UiFrameDefenceSupport& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      widgetProfileRoot(other.widgetProfileRoot),
      toggleArrow(other.toggleArrow),
      labelNickName(other.labelNickName),
      labelLevel(other.labelLevel),
      labelShipCount(other.labelShipCount),
      uiframeSampleFleet(other.uiframeSampleFleet) {}
UiFrameDefenceSupport::~UiFrameDefenceSupport() = default;

void UiFrameDefenceSupport::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetProfileRoot), v(toggleArrow), v(labelNickName), v(labelLevel), v(labelShipCount), v(uiframeSampleFleet);
}

// The listener is hooked in Awake, not in Init, so reusing the row for another player does not add
// a second one. What a toggle does is decided by _onToggle, which Init replaces.
void UiFrameDefenceSupport::Awake() {
  UiFrame::Awake();
  if (toggleArrow) {
    const Engine::Ref<UiFrameDefenceSupport> self(this);
    toggleArrow->OnToggleChange.AddListener([self](bool on) {
      if (self) self->OnToggle(on);
    });
  }
}

// OnDisable gave the portrait back, so a row shown again takes a new one and fills it from the
// profile Init stored.
void UiFrameDefenceSupport::OnEnable() {
  UiFrame::OnEnable();
  CreateProfileIcon();
}

// Clearing the holder after the return matters: Icon() then reports none, and the next
// CreateProfileIcon takes a fresh icon instead of drawing on one handed back.
void UiFrameDefenceSupport::OnDisable() {
  UiFrame::OnDisable();
  if (_pooledIconProfile) _pooledIconProfile->RestoreToPool();
  _pooledIconProfile = nullptr;
}

// Empty both when no icon is held and when the holder has no target, so callers need a single
// test.
Engine::Ref<UiIconProfile> UiFrameDefenceSupport::Icon() const {
  return _pooledIconProfile ? _pooledIconProfile->Target() : Engine::Ref<UiIconProfile>();
}

// Runs from Init and from OnEnable, in either order. It takes an icon from the pool when the row
// has none and otherwise refills the one it holds, so calling it twice does not borrow two.
void UiFrameDefenceSupport::CreateProfileIcon() {
  if (!Icon()) {
    _pooledIconProfile = UiIconProfile::Get();
    if (auto icon = Icon()) {
      // Without a profile root in the template, the icon is fitted to the row itself. The depth
      // adjustment below makes the same choice.
      Utility::Extensions::SetParentFit(icon, widgetProfileRoot ? widgetProfileRoot->transform() : transform());
    }
  }
  auto icon = Icon();
  if (!icon) return;
  // An entry without a profile shows no portrait, not the last entry's.
  if (_profile.empty()) {
    icon->SetEmpty();
    return;
  }
  icon->sceneObject()->SetActive(true);
  icon->Set(_profile);
  icon->SetSkin(_profileSkinAccountId);
  // Done once the icon is parented and filled, so the adjustment covers the widgets it now has
  // under this root.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(
      widgetProfileRoot ? widgetProfileRoot->transform() : transform());
}

// Prepares a row that may have served another player: it empties the nested fleet, drops the old
// callbacks, stores the new profile and rewrites the labels. Callers set their reposition callback
// afterwards, because this clears it, then add captains and ships and finish with Complete.
UiFrameDefenceSupport& UiFrameDefenceSupport::Init(const std::string& profile, const std::string& guildShortName,
                                                   const std::string& nickName, int32_t level,
                                                   const std::string& shipCount,
                                                   const std::string& profileSkinAccountId) {
  if (uiframeSampleFleet) {
    uiframeSampleFleet->Init();
    ListViewShow(uiframeSampleFleet, true);
    const Engine::Ref<UiFrameDefenceSupport> self(this);
    // Reads _onTableReposition when the fleet's table moves, not now. That is why clearing the
    // member a few steps below and setting it later both take effect through this one handler.
    uiframeSampleFleet->SetOnTableReposition([self] {
      if (self && self->_onTableReposition) self->_onTableReposition();
    });
  }
  // Cleared before the arrow is reset below, so a change event raised by that reset finds no
  // handler and Complete does not run on a half-filled row.
  _onToggle = nullptr;
  _onTableReposition = nullptr;
  _profile = profile;
  _profileSkinAccountId = profileSkinAccountId;
  CreateProfileIcon();
  // The space belongs to the tag, so a player without a guild gets no leading blank. An empty
  // nickname is shown as "?".
  const std::string tag = guildShortName.empty() ? std::string() : Widgets::EscapedTag(guildShortName) + " ";
  Extension::SetText(labelNickName, tag + (nickName.empty() ? std::string("?") : nickName));
  // Levels start at 1 for display: level 12 ends in " : 12", while 0 or a negative level ends in "
  // : ?".
  Extension::SetText(labelLevel,
                     Zov::Extension::ToLocalize(kTextLevel) + " : " + (level >= 1 ? std::to_string(level) : "?"));
  // An empty ship count hides the label. Its old text may stay, since the next non-empty count
  // rewrites it as the label is shown.
  ListViewShow(labelShipCount, !shipCount.empty());
  if (!shipCount.empty()) Extension::SetText(labelShipCount, Zov::Extension::ToLocalize(kTextShips) + " : " + shipCount);
  if (toggleArrow) toggleArrow->SetToggle(false, true);
  const Engine::Ref<UiFrameDefenceSupport> self(this);
  // Installed last, so from here on a tap on the arrow runs Complete again.
  _onToggle = [self] {
    if (self) self->Complete();
  };
  return *this;
}

// Passes the captain to the nested fleet frame and returns the row for chaining. Whether the arrow
// appears is not updated here; that waits for Complete.
UiFrameDefenceSupport& UiFrameDefenceSupport::AddCaptain(const std::string& captainKey, int32_t level,
                                                         bool isShowDetail) {
  if (uiframeSampleFleet) uiframeSampleFleet->AddCaptain(captainKey, level, isShowDetail);
  return *this;
}

UiFrameDefenceSupport& UiFrameDefenceSupport::AddShip(int32_t shipKey, int32_t count, bool isShowDetail) {
  if (uiframeSampleFleet) uiframeSampleFleet->AddShip(shipKey, count, isShowDetail);
  return *this;
}

// Serves two moments: the end of filling, when it decides whether there is anything to unfold, and
// each later toggle, when it applies the arrow's state to the fleet's items.
void UiFrameDefenceSupport::Complete() {
  const bool hasRows =
      uiframeSampleFleet && (uiframeSampleFleet->CaptainItemCount() > 0 || uiframeSampleFleet->ShipItemCount() > 0);
  ListViewShow(toggleArrow, hasRows);
  if (!uiframeSampleFleet) return;
  // Read after the arrow's visibility was set above. With no captains and no ships the arrow is
  // hidden, so open is false and the items stay closed whatever the toggle holds. After Init the
  // toggle is off, so a freshly filled row starts folded.
  const bool open = toggleArrow && toggleArrow->isActiveAndEnabled() && toggleArrow->IsToggle();
  uiframeSampleFleet->SetShowItems(open);
}

// The argument is not used because Complete reads the state from the toggle itself, along with
// whether the arrow is active.
void UiFrameDefenceSupport::OnToggle(bool isOn) {
  (void)isOn;
  if (_onToggle) _onToggle();
}

UiFrameDefenceSupport& UiFrameDefenceSupport::SetOnTableReposition(std::function<void()> callback) {
  _onTableReposition = std::move(callback);
  return *this;
}

// ---- the list ----

UiFrameSimpleListView::UiFrameSimpleListView() = default;
// The three pools and the callback are left out; a copy creates pools from its own templates on
// first use.
UiFrameSimpleListView::UiFrameSimpleListView(const UiFrameSimpleListView& other)
    : UiFrame(other),
      spriteTitleBackground(other.spriteTitleBackground),
      labelTitle(other.labelTitle),
      tableItem(other.tableItem),
      widgetInformation(other.widgetInformation),
      labelInformationLeft(other.labelInformationLeft),
      labelInformationRight(other.labelInformationRight),
      tableSkill(other.tableSkill),
      skillTemplate(other.skillTemplate),
      fleetTemplate(other.fleetTemplate),
      defenceSupportTemplate(other.defenceSupportTemplate),
      widgetBottom(other.widgetBottom) {}
// Placed in this file because destroying the unique_ptr members needs the complete pool type.
UiFrameSimpleListView::~UiFrameSimpleListView() = default;

void UiFrameSimpleListView::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteTitleBackground), v(labelTitle), v(tableItem), v(widgetInformation), v(labelInformationLeft);
  v(labelInformationRight), v(tableSkill), v(skillTemplate), v(fleetTemplate), v(defenceSupportTemplate), v(widgetBottom);
}

// The pools are independent: a template missing for one kind disables that kind of row and leaves
// the others working. Safe to repeat, since an existing pool is kept.
void UiFrameSimpleListView::EnsurePools() {
  if (!_skillPool && skillTemplate) _skillPool = std::make_unique<Utility::UiFrameItemPool<UiFrameSkillItem>>(skillTemplate);
  if (!_fleetPool && fleetTemplate) _fleetPool = std::make_unique<Utility::UiFrameItemPool<UiFrameFleetItem>>(fleetTemplate);
  if (!_supportPool && defenceSupportTemplate) {
    _supportPool = std::make_unique<Utility::UiFrameItemPool<UiFrameDefenceSupport>>(defenceSupportTemplate);
  }
}

void UiFrameSimpleListView::Awake() {
  UiFrame::Awake();
  EnsurePools();
  const Engine::Ref<UiFrameSimpleListView> self(this);
  // The skill table is one block inside the overall layout, so when its height may have changed
  // the item table has to be laid out again.
  if (tableSkill) tableSkill->onReposition.AddListener([self] {
      if (self && self->tableItem) self->tableItem->repositionNow = true;
    });
  // The last link of the chain: the owner hears of a new layout once the item table has finished
  // its own.
  if (tableItem) tableItem->onReposition.AddListener([self] {
      if (self && self->_onTableReposition) self->_onTableReposition();
    });
}

void UiFrameSimpleListView::OnDisable() {
  UiFrame::OnDisable();
  ReturnRows();
}

// Returns the rows of the three kinds together, for OnDisable and for Init. It does not build
// pools, so it can run before any exist.
void UiFrameSimpleListView::ReturnRows() {
  if (_skillPool) _skillPool->PushAll();
  if (_fleetPool) _fleetPool->PushAll();
  if (_supportPool) _supportPool->PushAll();
}

// Starts the list over, so it has to come before the Add calls and before SetOnTableReposition: it
// returns the rows in use and drops the previous callback.
UiFrameSimpleListView& UiFrameSimpleListView::Init(const std::string& title, const std::string& leftInfo,
                                                   const std::string& rightInfo) {
  EnsurePools();
  _onTableReposition = nullptr;
  ReturnRows();
  Extension::SetText(labelTitle, title);
  // One non-empty text is enough to show the information block; the other label is then set to an
  // empty string. With both empty the block is hidden.
  ListViewShow(widgetInformation, !leftInfo.empty() || !rightInfo.empty());
  Extension::SetText(labelInformationLeft, leftInfo);
  Extension::SetText(labelInformationRight, rightInfo);
  // Restores the default background on reuse. A caller wanting another sprite calls
  // TitleBackground after Init.
  return TitleBackground(kTitleBackground);
}

UiFrameSimpleListView& UiFrameSimpleListView::TitleBackground(const std::string& spriteName) {
  if (spriteTitleBackground) spriteTitleBackground->spriteName = spriteName;
  return *this;
}

// A key the table does not hold adds no row and is no error; the chain continues.
UiFrameSimpleListView& UiFrameSimpleListView::AddSkillInfo(int32_t skillLabKey) {
  const auto* row = Table::Manager::skill_lab.GetItem(skillLabKey);
  if (!row) return *this;
  EnsurePools();
  // Research rows go under tableSkill, whereas fleet and support rows go under tableItem.
  if (auto item = ListViewTakeRow(_skillPool.get(), tableSkill)) {
    item->Set(*row);
    if (tableSkill) tableSkill->repositionNow = true;
  }
  return *this;
}

// Returns the row so that the caller can fill it, or an empty handle if none could be taken, which
// the caller has to test.
Engine::Ref<UiFrameFleetItem> UiFrameSimpleListView::AddFleetInfo() {
  EnsurePools();
  auto row = ListViewTakeRow(_fleetPool.get(), tableItem);
  if (!row) return {};
  const Engine::Ref<UiFrameSimpleListView> self(this);
  // Init comes first and the callback second, the same order a support row requires. The handler
  // keeps a handle to the list and tests it when the row's table moves.
  row->Init().SetOnTableReposition([self] {
    if (self) self->OnTableReposition();
  });
  return row;
}

// The row comes back with its labels and portrait set but its fleet still empty. The caller adds
// captains and ships to it and then calls the row's own Complete, which is separate from the
// list's.
Engine::Ref<UiFrameDefenceSupport> UiFrameSimpleListView::AddDeffenceSupportInfo(
    const std::string& profile, const std::string& guildShortName, const std::string& nickName, int32_t level,
    const std::string& shipCount, const std::string& profileSkinAccountId) {
  EnsurePools();
  auto row = ListViewTakeRow(_supportPool.get(), tableItem);
  if (!row) return {};
  const Engine::Ref<UiFrameSimpleListView> self(this);
  row->Init(profile, guildShortName, nickName, level, shipCount, profileSkinAccountId).SetOnTableReposition([self] {
    if (self) self->OnTableReposition();
  });
  return row;
}

// Call after the last Add: each row taken moves itself to the end, so the bottom widget would
// otherwise sit above later rows. Laying out the skill table then starts the chain that reaches
// the item table and the owner.
void UiFrameSimpleListView::Complete() {
  if (widgetBottom) widgetBottom->transform()->SetAsLastSibling();
  if (tableSkill) tableSkill->Reposition();
}

UiFrameSimpleListView& UiFrameSimpleListView::SetOnTableReposition(std::function<void()> callback) {
  _onTableReposition = std::move(callback);
  return *this;
}

// A row's size change enters through the skill table rather than the item table, and its listener
// requests the outer layout.
void UiFrameSimpleListView::OnTableReposition() {
  if (tableSkill) tableSkill->Reposition();
}

// Counts the research rows currently taken from the pool, so keys that AddSkillInfo could not find
// are not included. Without a pool it is 0.
size_t UiFrameSimpleListView::SkillCount() const { return _skillPool ? _skillPool->PopItemCount() : 0; }

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
