/*
 * Shows the guild's buildings as one collapsible row per kind, with an entry for each building of
 * the table. SetContent binds the rows, and each row's Refresh joins the table with the guild's
 * building list from the data store to fill its entries. OnOpen listens for changes of that list
 * and then requests it, so a new list refills the rows without rebuilding them. Clicks travel back
 * from entry to row callbacks to the page, which checks the player's rank before it starts a
 * placement or sends a retrieval.
 */
#include "ui/content/guild/guild_building/ui_guild_building.h"

#include <cstdlib>
#include <set>
#include <utility>

#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/guild_war_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/guild/guild_building/guild_building_seams.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_toggle_button.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

namespace {
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;

// The template field name is the member's own name turned into text, so renaming a member also
// changes the name templates must use for it.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kGuildBuildingPageTypes = [] {
  using I = UiGuildBuildingInactiveItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<XUIComponent>() ZOV_FIELD(I, IconBuilding) ZOV_FIELD(I, LabelName) ZOV_FIELD(I, BtnBuild);
  using D = UiGuildBuildingDetailItem;
  Engine::TemplateTypes::Register<D>(D::FullName)
      .Inherits<XUIComponent>()
      ZOV_FIELD(D, IconBuilding) ZOV_FIELD(D, LabelName) ZOV_FIELD(D, GridActive) ZOV_FIELD(D, GridInactive)
      ZOV_FIELD(D, LabelStaticDurability) ZOV_FIELD(D, LabelDurability) ZOV_FIELD(D, CoordinateInfo)
      ZOV_FIELD(D, LabelStaticCoordinate) ZOV_FIELD(D, LabelCoordinate) ZOV_FIELD(D, WidgetRemainAmount)
      ZOV_FIELD(D, LabelStaticRemainAmount) ZOV_FIELD(D, LabelRemainAmount) ZOV_FIELD(D, LabelStaticNeedPerson)
      ZOV_FIELD(D, LabelNeedPerson) ZOV_FIELD(D, LabelStaticNeedAP) ZOV_FIELD(D, LabelNeedAP)
      ZOV_FIELD(D, LabelStaticNeedLevel) ZOV_FIELD(D, LabelNeedLevel) ZOV_FIELD(D, LabelEnableNotice)
      ZOV_FIELD(D, LabelDisableNotice) ZOV_FIELD(D, BtnCollection) ZOV_FIELD(D, BtnMove) ZOV_FIELD(D, BtnBuild);
  using S = UiGuildBuildingSimpleItem;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<XUITableViewItem>()
      ZOV_FIELD(S, IconType) ZOV_FIELD(S, LabelBuildingType) ZOV_FIELD(S, ToggleOpen) ZOV_FIELD(S, Grid)
      ZOV_FIELD(S, sample);
  using G = UiGuildBuilding;
  Engine::TemplateTypes::Register<G>(G::FullName).Inherits<UiPageSocketResponse>() ZOV_FIELD(G, ListView);
  return true;
}();
#undef ZOV_FIELD

// The caption of each building kind.
int32_t GuildBuildingKindCaption(int32_t kind) {
  switch (kind) {
    case 1: return 101785;
    case 2: return 102976;
    case 3: return 102955;
    case 4: return 102968;
    default: return 0;
  }
}

// The state's suffix to the entry's name; empty for none.
std::string GuildBuildingSuffix(const P::GuildBuildingInfo& record, bool buildable) {
  // The prefix brings the space, the label colour code and the opening bracket, and the closing
  // one is added here. The colour is not ended, which works because the suffix comes last in the
  // name.
  const auto tagged = [](const char* prefix, int32_t textId) { return prefix + ToLocalize(textId) + "]"; };
  // The arguments stand in the order of kinds 1 to 4; another kind gives text id 0.
  const auto byKind = [&record](int32_t fortress, int32_t storage, int32_t dock, int32_t mine) {
    switch (record.kind) {
      case 1: return fortress;
      case 2: return storage;
      case 3: return dock;
      case 4: return mine;
      default: return 0;
    }
  };
  // Tested before bare_info, so a record that is not placed never gets a kind text: it has no
  // suffix when buildable and a red one when not.
  if (record.state == 0) return buildable ? std::string() : tagged(" [ff0000][", 102963);
  // A bare record skips the state texts below: with state 2 it still shows its kind's text in
  // blue.
  if (record.bare_info) return tagged(" [0000ff][", byKind(102920, 102949, 102920, 102080));
  // States are compared as whole values, not as bits: 3 matches neither 1 nor 2 and takes the
  // default text of its kind.
  switch (record.state) {
    case 1: return tagged(" [ffff00][", 102252);
    case 2: return tagged(" [ff0000][", 102262);
    case 4: return tagged(" [ff0000][", 101993);
    case 8: return tagged(" [ffff00][", 100494);
    default: return tagged(" [0000ff][", byKind(102921, 102949, 100661, 102975));
  }
}

// Placing and retrieving take an officer: ranks 4 and 5.
constexpr int32_t kGuildBuildingOfficerRank = 4;
constexpr int32_t kTextGuildBuildingNoRank = 102917;

int32_t GuildBuildingMyRank() {
  auto guild = Zov::Data::Manager::Guild::MyGuild();
  // Without a guild the rank is 0, which fails every officer check on this page.
  return guild ? guild->guild_rank : 0;
}

void GuildBuildingButton(const Engine::Ref<XUIButton>& button, bool enabled) {
  if (button) button->SetEnable(enabled);
}

std::string GuildBuildingNeed(int64_t have, int64_t need) {
  // Reaching the need exactly counts as met: 8 of 10 shows the 8 in red, 10 of 10 shows the first
  // 10 in light blue.
  return Zov::Text::FormatValues(have < need ? "[FF0000]{0:N0}[-]/{1:N0}" : "[00FFF6]{0:N0}[-]/{1:N0}", have, need);
}
}  // namespace

// ---- building entry ----

void UiGuildBuildingInactiveItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(IconBuilding), v(LabelName), v(BtnBuild);
}

void UiGuildBuildingDetailItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(IconBuilding), v(LabelName), v(GridActive), v(GridInactive), v(LabelStaticDurability), v(LabelDurability);
  v(CoordinateInfo), v(LabelStaticCoordinate), v(LabelCoordinate), v(WidgetRemainAmount);
  v(LabelStaticRemainAmount), v(LabelRemainAmount), v(LabelStaticNeedPerson), v(LabelNeedPerson);
  v(LabelStaticNeedAP), v(LabelNeedAP), v(LabelStaticNeedLevel), v(LabelNeedLevel), v(LabelEnableNotice);
  v(LabelDisableNotice), v(BtnCollection), v(BtnMove), v(BtnBuild);
}

// Sets what stays the same for every building. The move button gets only its caption here, because
// its target comes from the record and Set installs the event.
void UiGuildBuildingDetailItem::Awake() {
  XUIComponent::Awake();
  Ext::SetText(LabelStaticDurability, ToLocalize(101939));
  Ext::SetText(LabelStaticCoordinate, ToLocalize(100019));
  Ext::SetText(LabelStaticNeedPerson, ToLocalize(101296));
  Ext::SetText(LabelStaticNeedAP, ToLocalize(104497));
  Ext::SetText(LabelStaticNeedLevel, ToLocalize(102257));
  Ext::SetText(LabelEnableNotice, ToLocalize(102046));
  Ext::SetText(LabelDisableNotice, ToLocalize(102045));
  Ext::SetText(LabelStaticRemainAmount, ToLocalize(102970));
  Engine::Ref<UiGuildBuildingDetailItem> self(this);
  if (BtnCollection) {
    BtnCollection->SetMainLabel(ToLocalize(102247));
    BtnCollection->SetEvent([self] { if (self) self->OnClickCollection(); });
  }
  if (BtnMove) BtnMove->SetMainLabel(ToLocalize(101854));
  if (BtnBuild) {
    BtnBuild->SetMainLabel(ToLocalize(100938));
    BtnBuild->SetEvent([self] { if (self) self->OnClickBuild(); });
  }
}

void UiGuildBuildingDetailItem::OnClickBuild() {
  // The callback is empty until the first Set. The key is the table key as text, which the page
  // turns back into a row.
  if (onClickBuild) onClickBuild(key);
}

void UiGuildBuildingDetailItem::OnClickCollection() {
  if (onClickCollect) onClickCollect(key);
}

// Takes plain values and no entry, so the click needs nothing from the entry's state. The main
// page is opened before the shortcut is sent.
void UiGuildBuildingDetailItem::OnClickMove(int32_t x, int32_t y, const std::string& entityId) {
  Zov::UI::OpenMainPage();
  Zov::Net::Socket::Manager::SendShortCut(x, y, entityId);
}

void UiGuildBuildingDetailItem::OnDisable() {
  // Only a Set with a remaining amount above 0 shows this part again, so an entry enabled anew
  // does not start with an old amount.
  SetShown(WidgetRemainAmount, false);
  XUIComponent::OnDisable();
}

// Fills the entry for one of three cases: a placed building, one owned but not placed (state 0),
// and one without a record. The first two share a branch that sets everything up as placed and
// then overrides it for state 0, so that block has to stay after the general settings. It can be
// called again on the same entry with another record, which is how Refresh updates it.
void UiGuildBuildingDetailItem::Set(const Zov::Table::guild_buildingTableItem& row,
                                    const std::shared_ptr<P::GuildBuildingInfo>& record,
                                    std::function<void(const std::string&)> buildCallback,
                                    std::function<void(const std::string&)> collectCallback) {
  key = std::to_string(row.KEY);
  std::string name = ToLocalize(row.NAME_);
  Ext::SetIconModuleSprite(IconBuilding, row.IMAGE);
  bool buildable = true;
  if (record) {
    SetShown(GridActive, true);
    SetShown(GridInactive, false);
    SetShown(LabelEnableNotice, false);
    SetShown(LabelDisableNotice, false);
    auto list = Zov::Data::Manager::Guild::GuildBuildingList();
    // Without a building list nothing can forbid the building, so it counts as buildable.
    buildable = !list || list->IsBuildable(record->kind, key);
    // Any damage turns the current value red: 499 of 500 is red, 500 of 500 is plain.
    Ext::SetText(LabelDurability,
                 Zov::Text::FormatValues(record->hp == record->hp_max ? "{0:N0}/{1:N0}" : "[ff0000]{0:N0}[-]/{1:N0}",
                                         int64_t{record->hp}, int64_t{record->hp_max}));
    // Above 3 is the same limit as kGuildBuildingOfficerRank, which is 4.
    const bool officer = GuildBuildingMyRank() > 3;
    GuildBuildingButton(BtnCollection, officer);
    GuildBuildingButton(BtnMove, true);
    GuildBuildingButton(BtnBuild, false);
    if (BtnMove) {
      // The closure keeps copies of the position and id, so it does not depend on the record,
      // which a new list may replace.
      const int32_t x = record->pos_x, y = record->pos_y;
      const std::string entity = record->entity_id;
      BtnMove->SetEvent([x, y, entity] { OnClickMove(x, y, entity); });
    }
    SetShown(CoordinateInfo, true);
    Ext::SetText(LabelCoordinate, Zov::Text::Format("X : {0} Y : {1}", record->pos_x, record->pos_y));
    name += GuildBuildingSuffix(*record, buildable);
    if (record->state == 0) {
      // Owned but not placed yet.
      SetShown(LabelEnableNotice, true);
      Ext::SetText(LabelEnableNotice, ToLocalize(buildable ? 102046 : 100022));
      SetShown(GridActive, false);
      GuildBuildingButton(BtnBuild, true);
      // A rank below 4 only greys the button. It stays enabled so that the click reaches
      // ClickBuild, which tells the player why nothing is placed.
      if (BtnBuild) BtnBuild->SetGrayScale(GuildBuildingMyRank() < kGuildBuildingOfficerRank);
      GuildBuildingButton(BtnCollection, false);
      GuildBuildingButton(BtnMove, false);
    }
    if (WidgetRemainAmount) {
      SetShown(WidgetRemainAmount, record->amount > 0);
      if (record->amount > 0) Ext::SetCount(LabelRemainAmount, record->amount, 1);
    }
  } else {
    SetShown(GridActive, false);
    SetShown(GridInactive, true);
    SetShown(LabelDisableNotice, true);
    SetShown(LabelEnableNotice, false);
    auto guild = Zov::Data::Manager::Guild::GuildData();
    auto research = Zov::Data::Manager::Guild::GuildResearch();
    // A missing guild or research state counts as 0 and shows red against any need above 0.
    Ext::SetText(LabelNeedPerson, GuildBuildingNeed(guild ? guild->member_count : 0, row.GUILD_MEMBER));
    Ext::SetText(LabelNeedAP, GuildBuildingNeed(guild ? guild->force_value : 0, row.GUILD_POWER));
    Ext::SetText(LabelNeedLevel, GuildBuildingNeed(research ? research->GetTotalLevel() : 0, row.GUILD_DONATE_TOTAL_LEVEL));
    name += " [ff0000][" + ToLocalize(102963) + "]";
    GuildBuildingButton(BtnBuild, false);
    GuildBuildingButton(BtnCollection, false);
    GuildBuildingButton(BtnMove, false);
    buildable = false;
  }
  // Greys the whole entry in either branch: without a record buildable was set to false, with one
  // it is the list's answer.
  SetGrayScale(!buildable);
  Ext::SetText(LabelName, name);
  onClickBuild = std::move(buildCallback);
  onClickCollect = std::move(collectCallback);
}

// ---- kind row ----

UiGuildBuildingSimpleItem::UiGuildBuildingSimpleItem(const UiGuildBuildingSimpleItem& other)
    : XUITableViewItem(other), IconType(other.IconType), LabelBuildingType(other.LabelBuildingType),
      ToggleOpen(other.ToggleOpen), Grid(other.Grid), sample(other.sample), building_kind(other.building_kind) {}

void UiGuildBuildingSimpleItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(IconType), v(LabelBuildingType), v(ToggleOpen), v(Grid), v(sample);
  // The entries are created at run time and are not template fields, so they have to be visited
  // here one by one.
  for (auto& d : detail_list) v(d);
}

void UiGuildBuildingSimpleItem::Awake() {
  XUITableViewItem::Awake();
  Engine::Ref<UiGuildBuildingSimpleItem> self(this);
  if (ToggleOpen) {
    ToggleOpen->SetChangeEvent([self](XUIToggleButton&) {
      if (self) self->OnToggleChange();
    });
  }
  // The sample is only the model for Refresh, which switches each clone on after creating it.
  if (sample) sample->sceneObject()->SetActive(false);
}

// Binds the row to a kind and empties it. It creates no entries itself; they come with the next
// Refresh while the row is open.
void UiGuildBuildingSimpleItem::Set(int32_t kind, const std::string& caption, std::function<void()> changeCallback,
                                    std::function<void(const std::string&)> buildCallback,
                                    std::function<void(const std::string&)> collectCallback) {
  building_kind = kind;
  if (IconType) IconType->spriteName = Zov::Text::Format("icon_guild_building_0{0}", kind);
  Ext::SetText(LabelBuildingType, caption);
  // Cleared before the objects are destroyed, so that Get cannot hand out an entry that is going
  // away.
  detail_list.clear();
  if (Grid) {
    const auto parent = Grid->transform();
    // Counting down keeps the indexes still to be visited valid even if a child leaves the parent
    // at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
      auto child = parent->GetChild(i);
      // The sample may lie in this same grid, and Refresh still needs it to make new entries.
      if (!child || (sample && child == sample->transform())) continue;
      Engine::Destroy(child->sceneObject());
    }
  }
  onChangeState = std::move(changeCallback);
  onClickBuild = std::move(buildCallback);
  onClickCollect = std::move(collectCallback);
}

void UiGuildBuildingSimpleItem::SetOpen(bool open) {
  if (ToggleOpen) ToggleOpen->Set(open);
}

Engine::Ref<UiGuildBuildingDetailItem> UiGuildBuildingSimpleItem::Get(const std::string& key) const {
  for (const auto& d : detail_list) {
    // The reference is tested first because an entry in the list may have been destroyed since it
    // was added.
    if (d && d->Key() == key) return d;
  }
  return {};
}

void UiGuildBuildingSimpleItem::OnToggleChange() {
  Refresh();
  OnChangeState();
}

void UiGuildBuildingSimpleItem::OnChangeState() {
  if (onChangeState) onChangeState();
}

// Brings the row in line with its toggle and the building list held now. Entries are found by key
// and reused, so it can run as often as the list changes: with three table rows of this kind the
// first open run makes three clones, the next one makes none.
void UiGuildBuildingSimpleItem::Refresh() {
  // A row without a toggle counts as closed. A closed row is hidden but not filled, so its entries
  // may be out of date until it opens and refreshes.
  const bool open = ToggleOpen && ToggleOpen->value();
  SetShown(Grid, open);
  if (open && Grid) {
    auto list = Zov::Data::Manager::Guild::GuildBuildingList();
    for (const auto& entry : Zov::Table::Manager::guild_building.dicData) {
      const auto& row = *entry.value;
      if (row.KIND != building_kind) continue;
      const std::string key = std::to_string(row.KEY);
      // A table row without a record still gets an entry, which then shows what the guild needs
      // for the building.
      auto record = list ? list->Get(key) : nullptr;
      auto item = Get(key);
      if (!item && sample) {
        item = Engine::Instantiate(sample, Grid->transform());
        if (item) {
          item->sceneObject()->SetActive(true);
          detail_list.push_back(item);
        }
      }
      // The callbacks are passed as copies, since the row needs its own for the other entries and
      // for later runs.
      if (item) item->Set(row, record, onClickBuild, onClickCollect);
    }
    Grid->Reposition();
  }
  // Told on closing as well: the row's height changes both ways, and the page lays out its list
  // again in response.
  if (onChangeState) onChangeState();
}

// ---- page ----

UiGuildBuilding::UiGuildBuilding(const UiGuildBuilding& other) : UiPageSocketResponse(other), ListView(other.ListView) {}

UiGuildBuilding::~UiGuildBuilding() {
  // Still set only when the page goes away without OnClose, which clears it.
  if (_buildingsChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::GuildBuildingInfoList>(_buildingsChanged);
  }
}

void UiGuildBuilding::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageSocketResponse::VisitReferences(v);
  v(ListView);
  for (auto& i : item_list) v(i);
}

void UiGuildBuilding::OnOpen() {
  UiPageSocketResponse::OnOpen();
  Engine::Ref<UiGuildBuilding> self(this);
  // Keeps a repeated open from adding a second registration.
  if (!_buildingsChanged) {
    _buildingsChanged = Data::MakeCallback<Data::Target::GuildBuildingInfoList>(
        [self](const std::shared_ptr<Data::Target::GuildBuildingInfoList>& list) {
          if (self) self->OnRecvGuildBuildingInfo(list);
        });
    Data::Manager::AddOnChangeTargetDataCallback<Data::Target::GuildBuildingInfoList>(_buildingsChanged);
  }
  // Sent after the callback is registered, so the answer finds the page already listening.
  Zov::Net::Web::Manager::Send(std::make_shared<W::GuildBuildingInfoGetAll>(), LockType::Delayed);
  Zov::Net::Web::Manager::Send(std::make_shared<W::GuildActionResearchStatus>(), LockType::Delayed);
}

void UiGuildBuilding::OnClose() {
  if (_buildingsChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::GuildBuildingInfoList>(_buildingsChanged);
    // Lets the next OnOpen register again and leaves the destructor nothing to remove.
    _buildingsChanged.reset();
  }
  UiPageSocketResponse::OnClose();
}

void UiGuildBuilding::SetContent(Engine::Vector3 targetPoint) {
  (void)targetPoint;
  Engine::Ref<UiGuildBuilding> self(this);
  item_list.clear();
  if (!ListView) return;
  std::set<int32_t> kinds;
  // The set keeps each kind once and in ascending order: table rows of kinds 2, 1, 1 and 3 give
  // rows for 1, 2 and 3.
  for (const auto& entry : Zov::Table::Manager::guild_building.dicData) kinds.insert(entry.value->KIND);
  for (const int32_t kind : kinds) {
    // Kinds count from 1 and list items from 0, so kind 1 takes item 0. An item that is not a kind
    // row is skipped.
    auto row = ListView->GetItem(kind - 1).As<UiGuildBuildingSimpleItem>();
    if (!row) continue;
    // Has to come before SetOpen, whose toggle event may refresh the row at once and would
    // otherwise use the old kind and callbacks.
    row->Set(
        kind, ToLocalize(GuildBuildingKindCaption(kind)),
        [self] {
          if (self && self->ListView) self->ListView->Reposition();
        },
        &UiGuildBuilding::ClickBuild,
        [self](const std::string& key) {
          if (self) self->ClickCollect(key);
        });
    item_list.push_back(row);
    // Only the first kind starts open; the others are filled when the player opens them.
    row->SetOpen(kind == 1);
    // Set dropped the row's entries and a toggle set to the value it already
    // has (a reused page) does not refresh: fill the row from the list held
    // now rather than leave it empty until, or unless, the new list arrives.
    row->Refresh();
  }
  ListView->Refresh();
}

void UiGuildBuilding::OnRecvGuildBuildingInfo(const std::shared_ptr<Data::Target::GuildBuildingInfoList>& list) {
  (void)list;
  // The list passed in is not needed: each row reads the current one from the store in its own
  // Refresh.
  for (const auto& row : item_list) {
    if (row) row->Refresh();
  }
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

// Starts a placement in three steps: rank check, table lookup, then the pending structure is
// stored for the map. It uses no page instance, so the rows can hold it as a plain function.
void UiGuildBuilding::ClickBuild(const std::string& key) {
  if (GuildBuildingMyRank() < kGuildBuildingOfficerRank) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextGuildBuildingNoRank));
    return;
  }
  // Reverses the std::to_string that made the key. Text that is no number gives 0, and a key
  // without a table row ends the call.
  const auto* row = Zov::Table::Manager::guild_building.GetItem(std::atoi(key.c_str()));
  if (!row) return;
  // Filled before the call below, because the placement takes its structure from here and receives
  // no arguments.
  if (auto pending = Zov::Data::Manager::Common::FieldStructInfo()) {
    pending->Set("building", key, "", row->SIZE, nullptr, false);
  }
  ZOV_CALL_SEAM(GuildBuildingSeamsOf().StartStructurePlacement);
}

void UiGuildBuilding::ClickCollect(const std::string& key) {
  // The entry already disables its button below this rank, but that was decided at its last Set
  // and the rank may have changed since.
  if (GuildBuildingMyRank() < kGuildBuildingOfficerRank) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextGuildBuildingNoRank));
    return;
  }
  const auto* row = Zov::Table::Manager::guild_building.GetItem(std::atoi(key.c_str()));
  const std::string name = row ? ToLocalize(row->NAME_) : std::string();
  // Kind 1 has its own question, 102254; other kinds, and a key without a table row, use 102253.
  const int32_t ask = 102253 + (row && row->KIND == 1 ? 1 : 0);
  Engine::Ref<UiGuildBuilding> self(this);
  // The answer comes later, so the closure keeps its own copy of the key and tests that the page
  // still exists.
  Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(ask), name), [self, key](Result result) {
    if (!self || result != Result::Yes) return;
    // The retrieval is paired with a new request for the whole list. No handler is given, as the
    // rows refill through the change callback registered in OnOpen.
    self->SendAndWait(std::make_shared<W::GuildBuildingRetrieve>(key), std::make_shared<W::GuildBuildingInfoGetAll>(),
                      std::function<void(std::shared_ptr<W::GuildBuildingInfoGetAll>)>());
  });
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
