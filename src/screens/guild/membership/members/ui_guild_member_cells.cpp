// The member cells, the rank group and the position cell.
#include "screens/guild/membership/members/ui_guild_member_cells.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/number/number.h"
#include "core/pool/object_pool.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/records/account_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/members/ui_popup_guild_member_remark.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Summary = Zov::Data::Source::Packet::AccountSummary;
using GuildManager = Zov::Data::Manager::Guild;
using Zov::Data::Target::GuildPermission;
using Base = UiGuildMemberBase;
using RemarkItem = UiGuildMemberRemarkItem;
using Container = UiGuildMemberContainer;
using PositionItem = UiGuildMemberPositionItem;

// The flag's value is never needed: defining it runs the lambda during static initialisation, and
// that registers the types. Each name string pairs with the member of the same name, so a new
// field of these cells goes here as well as into its copy constructor and VisitReferences.
const bool kMemberCellTypes = [] {
  Engine::TemplateTypes::Register<Base>(Base::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("commanderProfile", &Base::commanderProfile)
      .Field("labelName", &Base::labelName)
      .Field("labelPowerTitle", &Base::labelPowerTitle)
      .Field("labelPowerValue", &Base::labelPowerValue)
      .Field("labelLevelTitle", &Base::labelLevelTitle)
      .Field("labelLevelValue", &Base::labelLevelValue)
      .Field("labelOnline", &Base::labelOnline)
      .Field("spriteRank", &Base::spriteRank)
      .Field("button", &Base::button);
  // Adds no field of its own: its cells fill what Base registers.
  Engine::TemplateTypes::Register<UiGuildMemberItem>(UiGuildMemberItem::FullName).Inherits<Base>();
  Engine::TemplateTypes::Register<RemarkItem>(RemarkItem::FullName)
      .Inherits<Base>()
      .Field("bgOther", &RemarkItem::bgOther)
      .Field("bgMine", &RemarkItem::bgMine)
      .Field("labelRemark", &RemarkItem::labelRemark)
      .Field("buttonRemark", &RemarkItem::buttonRemark);
  Engine::TemplateTypes::Register<Container>(Container::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggle", &Container::toggle)
      .Field("widgetUnfoldBg", &Container::widgetUnfoldBg)
      .Field("spriteIcons", &Container::spriteIcons)
      .Field("labelRankNames", &Container::labelRankNames)
      .Field("labelCounts", &Container::labelCounts)
      .Field("table", &Container::table);
  Engine::TemplateTypes::Register<PositionItem>(PositionItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &PositionItem::spriteIcon)
      .Field("spriteNew", &PositionItem::spriteNew)
      .Field("labelPosition", &PositionItem::labelPosition)
      .Field("widgetHolder", &PositionItem::widgetHolder)
      .Field("labelName", &PositionItem::labelName)
      .Field("widgetTime", &PositionItem::widgetTime)
      .Field("labelTime", &PositionItem::labelTime)
      .Field("widgetInfo", &PositionItem::widgetInfo)
      .Field("button", &PositionItem::button);
  return true;
}();

// Switches the whole scene object of the component on or off, not just the component. A reference
// that is not set is passed over, so a template may leave out parts.
template <class C>
void McShow(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}
void McShow(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Without guild data the answer is no, so what depends on a permission stays hidden until the data
// is there.
bool McHasPermission(GuildPermission permission) {
  auto guild = GuildManager::GuildData();
  return guild && guild->HasPermission(permission);
}

// Built without the formatter, which makes a list of its arguments' texts:
// the cells set it each time they come into view.
std::string McRankSprite(int32_t rank) { return "icon_rank" + std::to_string(rank); }

void McSetSpriteName(const Engine::Ref<Widgets::Sprite>& sprite, const std::string& name) {
  if (sprite) sprite->spriteName = name;
}

std::string McPositionTitle(int position) {
  return Summary::GetGuildPoisionString(static_cast<Summary::GuildPosition>(position));
}

}  // namespace

// ---- member cells ----

Base::UiGuildMemberBase() : _memberData(std::make_unique<Summary>()) {}

// A copy shares the widget references but starts with an empty record of its own and no click
// action. Set or SetOtherGuild must fill it before a touch does anything.
Base::UiGuildMemberBase(const UiGuildMemberBase& other)
    : UiFrame(other), commanderProfile(other.commanderProfile), labelName(other.labelName),
      labelPowerTitle(other.labelPowerTitle), labelPowerValue(other.labelPowerValue),
      labelLevelTitle(other.labelLevelTitle), labelLevelValue(other.labelLevelValue), labelOnline(other.labelOnline),
      spriteRank(other.spriteRank), button(other.button), _memberData(std::make_unique<Summary>()) {}

Base::~UiGuildMemberBase() = default;

void Base::Awake() {
  UiFrame::Awake();
  // The rank shows on the group's header, never on the cell.
  McShow(spriteRank, false);
  // Bound once: a touch reads the record and the action the cell was last set with.
  Engine::Ref<Base> self(this);
  X::SetClickEvent(button, [self] {
    if (!self) return;
    // The local copy of the pointer keeps the action alive while it runs, even if the action
    // clears the list or sets this cell anew and so replaces _click.
    const std::shared_ptr<const MemberClick> click = self->_click;
    // Both tests are needed: an empty callback given to the MemberClick overloads still becomes a
    // valid pointer, to a function that can't be called.
    if (click && *click) (*click)(*self->_memberData);
  });
}

// Wraps the action for a single cell. A list shown by SetMembers wraps it once instead and hands
// the same pointer to all its cells, so scrolling copies no function.
void Base::Set(const Summary& member_data, MemberClick callback) {
  Set(member_data, std::make_shared<const MemberClick>(std::move(callback)));
}

void Base::SetOtherGuild(const Summary& member_data, MemberClick callback) {
  SetOtherGuild(member_data, std::make_shared<const MemberClick>(std::move(callback)));
}

// The part common to the player's guild and another one. The record is copied, so the cell's touch
// does not depend on the list it came from, and the name is escaped because a player chose it and
// the label reads markup.
void Base::SetCommon(const Summary& member_data, const std::shared_ptr<const MemberClick>& callback) {
  *_memberData = member_data;
  _click = callback;
  X::SetText(labelName, Widgets::EscapeMarkup(member_data.name));
  X::SetLocalized(labelPowerTitle, 101925);
  X::SetText(labelPowerValue, X::ToCount(static_cast<int64_t>(member_data.force_value), 1));
  X::SetLocalized(labelLevelTitle, 100001);
  McSetSpriteName(spriteRank, McRankSprite(member_data.guild_rank));
  if (commanderProfile) commanderProfile->Set(member_data.profile_image, member_data.account_id);
}

// Cells are reused, so each branch sets visibility outright instead of relying on what the last
// member left.
void Base::Set(const Summary& member_data, const std::shared_ptr<const MemberClick>& callback) {
  SetCommon(member_data, callback);
  const bool showLevel = McHasPermission(GuildPermission::MEMBER_CMD_LEVEL);
  McShow(labelLevelTitle, showLevel);
  McShow(labelLevelValue, showLevel);
  X::SetText(labelLevelValue, std::to_string(member_data.level));
  // The online text goes in first as the default; only the branch for an absent member overwrites
  // it with the time since he was last seen.
  X::SetLocalized(labelOnline, 101360);
  if (!McHasPermission(GuildPermission::MEMBER_ONLINE)) {
    McShow(labelOnline, false);
  } else if (member_data.IsOnline() || Zov::Data::Source::Packet::RecordContext::IsMe(member_data.account_id)) {
    // The player counts as online in his own entry, whatever the record's online state says.
    McShow(labelOnline, true);
    X::SetColorGreenEnough(labelOnline);
  } else if (const int64_t ago = member_data.GetLastOnlineTime(); ago != 0) {
    // A last-online time of 0 does not come here but hides the label. With 7200, the label gets
    // the text for two hours ago. The colour is set again because the cell may last have shown a
    // green, online member.
    McShow(labelOnline, true);
    X::SetText(labelOnline, X::ToAgo(Engine::TimeSpan::FromSecondsWhole(ago)));
    X::SetColorEnough(labelOnline);
  } else {
    McShow(labelOnline, false);
  }
}

// Needs no permission check: level and online state are hidden whatever the viewer may see in his
// own guild.
void Base::SetOtherGuild(const Summary& member_data, const std::shared_ptr<const MemberClick>& callback) {
  SetCommon(member_data, callback);
  // A remark cell hides the name while it shows a remark, so a reused one must bring it back.
  McShow(labelName, true);
  McShow(labelLevelTitle, false);
  McShow(labelLevelValue, false);
  X::SetLocalized(labelOnline, 101360);
  McShow(labelOnline, false);
}

// Passes on the same nine references that the type registration lists, after the base class has
// passed on its own.
void Base::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderProfile);
  v(labelName);
  v(labelPowerTitle);
  v(labelPowerValue);
  v(labelLevelTitle);
  v(labelLevelValue);
  v(labelOnline);
  v(spriteRank);
  v(button);
}

RemarkItem::UiGuildMemberRemarkItem(const UiGuildMemberRemarkItem& other)
    : Base(other), bgOther(other.bgOther), bgMine(other.bgMine), labelRemark(other.labelRemark),
      buttonRemark(other.buttonRemark) {}

// The remark button gets its own action beside the one Base binds to the whole cell. It too is
// bound once and reads the record held at the time of the touch.
void RemarkItem::Awake() {
  Base::Awake();
  Engine::Ref<RemarkItem> self(this);
  X::SetClickEvent(buttonRemark, [self] {
    if (!self) return;
    if (auto popup = UI_::OpenPopUp<UiPopupGuildMemberRemark>()) {
      popup->SetContent(self->MemberData().guild_remark, self->MemberData().account_id);
    }
  });
}

// Base::Set fills the cell first; this then decides whether name or remark shows. That depends on
// the viewer's own entry in the member list, not on the member shown. If the list or that entry is
// absent, the cell falls back to the plain name with no remark button.
void RemarkItem::Set(const Summary& member_data, const std::shared_ptr<const MemberClick>& callback) {
  Base::Set(member_data, callback);
  auto members = GuildManager::GuildMemberList();
  auto viewer = members ? members->GetGuildMemeber(Zov::Data::Source::Packet::RecordContext::MyAccountId()) : nullptr;
  const bool mine = member_data.IsMine();
  if (viewer && viewer->IsShowRemarkName()) {
    // Only a viewer holding the manager position gets the button, and not on his own entry.
    McShow(buttonRemark, viewer->HasGuildPosition(static_cast<int32_t>(Summary::GuildPosition::manager)) && !mine);
    if (Zov::Utility::String::StringExtentions::IsNullOrWhiteSpace(member_data.guild_remark)) {
      McShow(labelName, true);
      McShow(labelRemark, false);
    } else {
      // The remark takes the name's place.
      McShow(labelName, false);
      McShow(labelRemark, true);
      // The quotation marks tell a remark from a real name. The text is escaped like a name, as it
      // was typed by a player too.
      X::SetText(labelRemark, "\"" + Widgets::EscapeMarkup(member_data.guild_remark) + "\"");
    }
  } else {
    McShow(buttonRemark, false);
    McShow(labelName, true);
    McShow(labelRemark, false);
  }
  if (bgOther && bgMine) {
    // The two backgrounds exclude each other, so they change only when the template has both.
    bgMine->SetActive(mine);
    bgOther->SetActive(!mine);
  }
}

void RemarkItem::SetOtherGuild(const Summary& member_data, const std::shared_ptr<const MemberClick>& callback) {
  Base::SetOtherGuild(member_data, callback);
  McShow(labelRemark, false);
  McShow(buttonRemark, false);
  // A reused cell may last have shown the player's own entry.
  if (bgOther && bgMine) {
    bgMine->SetActive(false);
    bgOther->SetActive(true);
  }
}

void RemarkItem::VisitReferences(Engine::ReferenceVisitor& v) {
  Base::VisitReferences(v);
  v(bgOther);
  v(bgMine);
  v(labelRemark);
  v(buttonRemark);
}

// ---- rank group ----

Container::UiGuildMemberContainer() = default;

// The copy takes the widgets only. Stock, cells in use, member list and toggle subscription are
// not carried over, so a copied group needs SetCellStock or SetTemplate before it can show
// members.
Container::UiGuildMemberContainer(const UiGuildMemberContainer& other)
    : UiFrame(other), toggle(other.toggle), widgetUnfoldBg(other.widgetUnfoldBg), spriteIcons(other.spriteIcons),
      labelRankNames(other.labelRankNames), labelCounts(other.labelCounts), table(other.table) {}

Container::~UiGuildMemberContainer() = default;

void Container::Awake() {
  UiFrame::Awake();
  if (toggle && !_subscribed) {
    // The flag keeps a second Awake from adding a second listener to the toggle.
    _subscribed = true;
    Engine::Ref<Container> self(this);
    toggle->OnToggleChange.AddListener([self](bool on) {
      if (self) self->OnChangeToggle(on);
    });
  }
}

namespace {
// A cell's own rectangle in its parent's space, as the page sizes a group's
// body by it; false without a widget.
bool McMeasureCell(const Engine::Ref<UiGuildMemberBase>& cell, Engine::Vector3& cellMin, Engine::Vector3& cellSize) {
  // Works from the widget's local corners. A cell of 200 by 80 with its pivot in the centre has
  // corners from (-100, -40) to (100, 40), which gives cellMin (-100, -40) and cellSize (200, 80).
  auto widget = cell ? cell->sceneObject()->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
  if (!widget) return false;
  const auto corners = widget->localCorners();
  // Starting from a real corner instead of zero keeps the result right for a rectangle that does
  // not contain the origin.
  Engine::Vector3 min = corners[0], max = corners[0];
  for (const auto& c : corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y), 0.0f};
    max = {std::max(max.x, c.x), std::max(max.y, c.y), 0.0f};
  }
  cellMin = min;
  cellSize = max - min;
  return true;
}

// Every table of the stock keeps room for its own children and all the
// cells made.
void McReserveTables(UiGuildMemberContainer::CellStock& stock) {
  for (const auto& t : stock.tables) {
    // Any cell may move to any table of the stock, so each one is sized for all of them: a table
    // with 2 children of its own and 12 cells made gets room for 14.
    if (t.transform) t.transform->ReserveChildren(t.own + stock.made);
  }
}
}  // namespace

// One stock may be given to several groups through SetCellStock. They then share its pool, its
// measurements and its spare cells, so a cell one group gives up can serve another.
std::shared_ptr<Container::CellStock> Container::MakeCellStock(const Engine::Ref<UiGuildMemberBase>& cellTemplate) {
  auto stock = std::make_shared<CellStock>();
  stock->pool = std::make_shared<Pool>(cellTemplate);
  // Measured on the template: no group makes a cell only to measure it (one
  // that would wait unshown, never started nor drawn, for a later scroll).
  stock->measured = McMeasureCell(cellTemplate, stock->cellMin, stock->cellSize);
  return stock;
}

void Container::SetTemplate(const Engine::Ref<UiGuildMemberBase>& cellTemplate) {
  SetCellStock(MakeCellStock(cellTemplate));
}

// Call this before the group is filled: without a stock TakeCell returns nothing and no member
// shows. A second call logs an error and still replaces the stock.
void Container::SetCellStock(const std::shared_ptr<CellStock>& stock) {
  if (_stock) Debug::LogError("UiGuildMemberContainer: the cell template was already set");
  _stock = stock;
  if (!stock || !table) return;
  // Children are counted now, before this group puts cells into the table, so the number covers
  // just the table's own. Counted later, cells would be included here and again in made.
  const Engine::Ref<Engine::Transform> at = table->transform();
  stock->tables.push_back({at, at->childCount()});
  McReserveTables(*stock);
}

// Fills every label and sprite of the lists alike, since the header exists more than once in the
// template. A group without members hides its body.
void Container::SetHeader(int rank, const std::string& rank_name, const std::string& count, int member_count) {
  if (widgetUnfoldBg) widgetUnfoldBg->sceneObject()->SetActive(member_count != 0);
  // The untouched default name of rank 5 is shown localised; any other name, even "MASTER" at
  // another rank, is shown as written, with markup escaped.
  const std::string name = rank == 5 && rank_name == "MASTER" ? ToLocalize(101428) : Widgets::EscapeMarkup(rank_name);
  for (const auto& label : labelRankNames) X::SetText(label, name);
  for (const auto& label : labelCounts) X::SetText(label, count);
  for (const auto& sprite : spriteIcons) McSetSpriteName(sprite, McRankSprite(rank));
  Reposition();
}

// The online count comes first in the text although it is the last argument: 10 members with 3
// online read "3/10".
void Container::Set(int rank, const std::string& rank_name, int member_count, int member_online_count) {
  SetHeader(rank, rank_name, Zov::Text::Format("{0}/{1}", member_online_count, member_count), member_count);
}

void Container::Set(int rank, const std::string& rank_name, int member_count) {
  SetHeader(rank, rank_name, Zov::Text::Format("{0}", member_count), member_count);
}

// For a group that stands for no rank, so the rank icons are hidden. The name goes to the labels
// as given, without escaping.
void Container::Set(const std::string& name, int member_count) {
  if (widgetUnfoldBg) widgetUnfoldBg->sceneObject()->SetActive(member_count != 0);
  for (const auto& label : labelRankNames) X::SetText(label, name);
  for (const auto& label : labelCounts) X::SetText(label, Zov::Text::Format("{0}", member_count));
  SetIcon(false);
}

// Spare cells of the stock are used before the pool is asked. The caller must keep the handle it
// gets, in _inUse, so that Clear or ShowRows can give the cell back. An empty handle means there
// is no stock, pool or table.
Container::Handle Container::TakeCell() {
  if (!_stock || !_stock->pool || !table) return {};
  const Engine::Ref<Engine::Transform> parent = table->transform();
  // A cell may come from another group of the page: it moves to this table.
  const auto handOut = [parent](const Engine::Ref<UiGuildMemberBase>& cell) {
    // Reparenting is skipped when the cell already belongs here, the usual case while one group
    // scrolls. After a move the scale is reset to 1.
    if (cell->transform()->parent() != parent) {
      cell->transform()->SetParent(parent, false);
      cell->transform()->localScale({1, 1, 1});
    }
    cell->sceneObject()->SetActive(true);
    cell->transform()->SetAsLastSibling();
  };
  auto& spare = _stock->spare;
  // Takes the cell given back last. A handle whose cell no longer exists is dropped and the next
  // one tried, until the spares run out.
  while (!spare.empty()) {
    Handle handle = std::move(spare.back());
    spare.pop_back();
    const auto cell = handle ? handle->Target() : Engine::Ref<UiGuildMemberBase>();
    if (!cell) continue;
    // As the pool hands a cell out.
    handOut(cell);
    return handle;
  }
  // A cell made: the tables take room for it before it joins one.
  CellStock* stock = _stock.get();
  const auto made = [stock](const Engine::Ref<UiGuildMemberBase>&) {
    // The count goes up first, because McReserveTables works out the room from it.
    ++stock->made;
    McReserveTables(*stock);
  };
  return _stock->pool->GetPooledObject(made, handOut);
}

// Adds a cell to the end of the table for a group that shows all its members; its place comes from
// the table's own layout, through Reposition. It records no entry in _shownIndex, which ShowRows
// reads in step with _inUse, so after SetMembers call Clear before using this.
Engine::Ref<UiGuildMemberBase> Container::AddItem(const Summary& account, MemberClick callback, bool isMyGuild) {
  auto handle = TakeCell();
  if (!handle) return {};
  auto cell = handle->Target();
  if (isMyGuild) {
    cell->Set(account, std::move(callback));
  } else {
    cell->SetOtherGuild(account, std::move(callback));
  }
  _inUse.push_back(handle);
  return cell;
}

void Container::Clear() {
  // The cells go to the stock, inactive, for this group's next rows or
  // another group's.
  for (auto& handle : _inUse) {
    const auto cell = handle ? handle->Target() : Engine::Ref<UiGuildMemberBase>();
    if (!cell) continue;
    // Deactivated before it is handed over, so nothing of the old row stays visible while the cell
    // waits.
    cell->sceneObject()->SetActive(false);
    if (_stock) _stock->spare.push_back(std::move(handle));
  }
  _inUse.clear();
  _shownIndex.clear();
  _members.clear();
  _callback = nullptr;
  _firstRow = _lastRow = 0;
  // SetMembers switched the table's layout off; a group filled next by AddItem needs it again.
  if (_virtual && table) table->enabled(true);
  _virtual = false;
}

// Keeps the full list but gives cells only to the rows near the view; LateUpdate moves that run as
// the list scrolls. Clear comes first because it resets the very fields set after it.
void Container::SetMembers(std::vector<Summary> members, MemberClick callback, bool isMyGuild) {
  Clear();
  _virtual = true;
  _members = std::move(members);
  _callback = std::make_shared<const MemberClick>(std::move(callback));
  _isMyGuild = isMyGuild;
  // The cells are placed by their index, as the table would place them all;
  // the table laying out the few in use would pack them at its top.
  if (table) table->enabled(false);
  if (table && _stock && _stock->measured) {
    // A table without a column limit puts all members in one row. The lower bound of 1 avoids a
    // division by zero for an empty list.
    const int columns = std::max(table->columns > 0 ? table->columns : static_cast<int>(_members.size()), 1);
    // Rounds up, so a part-filled row counts: 7 members in 3 columns make (7 + 2) / 3 = 3 rows.
    // With cells 80 high and a padding of 5 the body is 3 * 90 = 270 high, though only some cells
    // exist.
    const int rows = (static_cast<int>(_members.size()) + columns - 1) / columns;
    SetUnfoldHeight(Zov::Number::CeilToInt32(static_cast<double>(rows) * (_stock->cellSize.y + table->padding.y * 2.0f)));
  }
  // The first call may measure the cells with the first row; the second then
  // knows the rows in view.
  for (int pass = 0; pass < 2; ++pass) {
    const auto [first, last] = RowsInView();
    // When the size was known from the start, the second pass finds the same run and keeps its
    // cells as they are.
    ShowRows(first, last);
  }
  // The lists of the cells in use take their room now, not in the frame
  // that first scrolls the group into view.
  if (const int most = MostCellsInView(); most > 0) {
    // A list shorter than the view needs no more room than it has members.
    const size_t room = static_cast<size_t>(std::min(most, static_cast<int>(_members.size())));
    _inUse.reserve(room);
    _shownIndex.reserve(room);
    _kept.reserve(room);
  }
}

// The upper bound of cells a scroll position can need, or 0 if it can't be told yet. A view 500
// high over rows of 90 covers at most 9 rows by ViewSpan, so 18 cells in 2 columns.
int Container::MostCellsInView() {
  const auto scroll = GetComponentInParent<Widgets::ScrollView>(true);
  const auto panel = scroll ? scroll->panel() : Engine::Ref<Widgets::Panel>();
  if (!panel || !table || !_stock || !_stock->measured) return 0;
  const float rowHeight = _stock->cellSize.y + table->padding.y * 2.0f;
  if (rowHeight <= 0.0f) return 0;
  float top = -std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
  for (const auto& corner : panel->worldCorners()) {
    // Converted to the table's space, the view's corners already take in the scroll offset, and
    // can be compared with row heights directly.
    const float y = table->transform()->InverseTransformPoint(corner).y;
    top = std::max(top, y);
    bottom = std::min(bottom, y);
  }
  const int columns = table->columns > 0 ? table->columns : static_cast<int>(_members.size());
  return ViewSpan(top - bottom, rowHeight) * std::max(columns, 1);
}

// Returns the rows as a half-open range: {4, 13} means rows 4 to 12, and {0, 0} means none.
std::pair<int, int> Container::RowsInView() {
  const int count = static_cast<int>(_members.size());
  if (count == 0 || !table) return {0, 0};
  const int columns = table->columns > 0 ? table->columns : count;
  const int rows = (count + columns - 1) / columns;
  // The first row measures the cells.
  if (!_stock || !_stock->measured) return {0, 1};
  // A folded group holds the cells of its first rows, whatever the view
  // shows: as the list scrolls it neither takes nor gives cells, and its
  // cells (made for a body that is not shown) never go to an open group in
  // the middle of a scroll, where they would start and draw for the first time.
  if (!table->sceneObject()->activeInHierarchy()) {
    const int most = MostCellsInView();
    // Turns cells back into rows, rounding up: 18 cells in 2 columns are 9 rows. If the bound is
    // unknown, all rows are taken.
    return {0, most > 0 ? std::min(rows, (most + columns - 1) / columns) : rows};
  }
  const Engine::Vector3 cellSize = _stock->cellSize;
  const auto scroll = GetComponentInParent<Widgets::ScrollView>(true);
  const auto panel = scroll ? scroll->panel() : Engine::Ref<Widgets::Panel>();
  const float rowHeight = cellSize.y + table->padding.y * 2.0f;
  // Without a scroll view there is nothing to cut the list by, so every row is shown.
  if (!panel || rowHeight <= 0.0f) return {0, rows};
  const auto transform = table->transform();
  float top = -std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
  for (const auto& corner : panel->worldCorners()) {
    const float y = transform->InverseTransformPoint(corner).y;
    top = std::max(top, y);
    bottom = std::min(bottom, y);
  }
  // Rows go down from the table's origin (or up); one more row each side, so
  // that a row entering the view during a frame already has its cell. The
  // run has the same length wherever the view stands (the rows the view
  // can cover, plus those), so a group in full view uses as many cells as
  // any other would: the cells one group made serve the next.
  const bool down = table->direction == Widgets::Table::Direction::Down;
  // The distance from the table's origin to the edge of the view where the rows begin. In a table
  // growing down, y falls along the rows, hence the minus sign.
  const float near = down ? -top : bottom;
  // With the view's top at -450 and bottom at -950 and rows of 90, near is 450, so first = 5 - 1 =
  // 4 and last = 4 + 9 = 13. The last row in sight is 10, with spare rows on both sides.
  const int first = Zov::Number::FloorToInt32(near / rowHeight) - 1;
  // The far edge's row is within it: floor(far) <= floor(near) + ceil(height).
  const int last = first + ViewSpan(top - bottom, rowHeight);
  // Both ends are clamped, so a group wholly outside the view ends with from equal to to. With 3
  // rows, the range 4 to 13 becomes 3 to 3 and the group gives up its cells.
  const int from = std::clamp(first, 0, rows);
  const int to = std::clamp(last, 0, rows);
  return from < to ? std::make_pair(from, to) : std::make_pair(0, 0);
}

// The 3 covers the spare row on each side and the additional row seen when the view starts inside
// one. For 500 over 90 that is 6 + 3 = 9. Callers make sure that rowHeight is above zero.
int Container::ViewSpan(float viewHeight, float rowHeight) {
  return Zov::Number::CeilToInt32(static_cast<double>(viewHeight) / rowHeight) + 3;
}

// Works in two steps: first the cells of rows that left the run go to the spares, then the new
// rows take cells. In this order a scroll by one row reuses the cells just released instead of
// making more.
void Container::ShowRows(int firstRow, int lastRow) {
  const int count = static_cast<int>(_members.size());
  const int columns = table && table->columns > 0 ? table->columns : std::max(count, 1);
  // Rows become member indices, cut at the end of the list: rows 4 to 13 in 2 columns are 8 to 26,
  // or 8 to 21 if there are 21 members.
  const int from = std::min(firstRow * columns, count);
  const int to = std::min(lastRow * columns, count);
  // The cells in use show one run of indices; those that stay keep their
  // cell (already filled and placed), the rest go back to the pool.
  const int oldFrom = _shownIndex.empty() ? 0 : _shownIndex.front();
  const int oldTo = _shownIndex.empty() ? 0 : _shownIndex.back() + 1;
  std::vector<Handle>& kept = _kept;  // kept between calls: its room is reused
  kept.assign(static_cast<size_t>(std::max(to - from, 0)), Handle());
  for (size_t k = 0; k < _inUse.size(); ++k) {
    // Entry k of _shownIndex is the member shown by entry k of _inUse; the two lists must stay
    // equally long and in the same order.
    const int index = _shownIndex[k];
    if (index >= from && index < to) {
      kept[static_cast<size_t>(index - from)] = std::move(_inUse[k]);
    } else if (_inUse[k]) {
      if (const auto cell = _inUse[k]->Target()) cell->sceneObject()->SetActive(false);
      if (_stock) _stock->spare.push_back(std::move(_inUse[k]));
    }
  }
  _inUse.clear();
  _shownIndex.clear();
  for (int index = from; index < to; ++index) {
    Handle handle = std::move(kept[static_cast<size_t>(index - from)]);
    // A cell kept from the last run skips all of this, so its texts are not built again while it
    // stays in view.
    if (!handle || index < oldFrom || index >= oldTo) {
      if (!handle) handle = TakeCell();
      // With no cell to be had the member is left out of both lists, which keeps them in step.
      if (!handle) continue;
      const auto cell = handle->Target();
      const Summary& member = _members[static_cast<size_t>(index)];
      if (_isMyGuild) {
        cell->Set(member, _callback);
      } else {
        cell->SetOtherGuild(member, _callback);
      }
      PlaceCell(cell, index);
    }
    _inUse.push_back(std::move(handle));
    _shownIndex.push_back(index);
  }
  kept.clear();
  // Kept as asked for, before the cut to the member count, because LateUpdate compares them with
  // what RowsInView returns.
  _firstRow = firstRow;
  _lastRow = lastRow;
}

// Puts a cell where the disabled table would have it, from its index alone, so rows without cells
// need no placeholder.
void Container::PlaceCell(const Engine::Ref<UiGuildMemberBase>& cell, int index) {
  if (!table) return;
  if (!_stock) return;
  // Only needed if the template could not be measured; the first cell placed then sets the size
  // for the whole stock.
  if (!_stock->measured) _stock->measured = McMeasureCell(cell, _stock->cellMin, _stock->cellSize);
  const Engine::Vector3 cellMin = _stock->cellMin, cellSize = _stock->cellSize;
  const int columns = table->columns > 0 ? table->columns : static_cast<int>(_members.size());
  // Cells fill a row from left to right: with 2 columns, index 3 is column 1 of row 1.
  const int column = index % std::max(columns, 1), row = index / std::max(columns, 1);
  const float width = cellSize.x + table->padding.x * 2.0f;
  const float height = cellSize.y + table->padding.y * 2.0f;
  // Subtracting cellMin makes up for the pivot. For index 3 with 2 columns, cells of 200 by 80, a
  // centred pivot and padding of 5: x = 210 + 5 + 100 = 315, and growing down y = -(90 + 5) - 40 =
  // -135.
  const float x = static_cast<float>(column) * width + table->padding.x - cellMin.x;
  const float top = cellMin.y + cellSize.y;
  const float y = table->direction == Widgets::Table::Direction::Down
                      ? -(static_cast<float>(row) * height + table->padding.y) - top
                      : static_cast<float>(row) * height + table->padding.y - cellMin.y;
  const Engine::Vector3 p = cell->transform()->localPosition();
  cell->transform()->localPosition({x, y, p.z});
}

// Follows scrolling and folding by comparing the run each time; as long as it is the same, no cell
// is touched.
void Container::LateUpdate() {
  UiFrame::LateUpdate();
  if (!_virtual) return;
  const auto [first, last] = RowsInView();
  if (first != _firstRow || last != _lastRow) ShowRows(first, last);
}

// Returns the cells in use. For a group filled by SetMembers these are only the rows near the
// view, so the size is not the number of members.
std::vector<Engine::Ref<UiGuildMemberBase>> Container::Items() const {
  std::vector<Engine::Ref<UiGuildMemberBase>> items;
  for (const auto& handle : _inUse) {
    if (handle) items.push_back(handle->Target());
  }
  return items;
}

void Container::SetToggle(bool active) {
  if (toggle) toggle->SetToggle(active, true);
}

void Container::SetIcon(bool active) {
  for (const auto& sprite : spriteIcons) McShow(sprite, active);
}

void Container::SetUnfoldHeight(int height) {
  if (widgetUnfoldBg) widgetUnfoldBg->height(height);
}

// Does nothing for a group filled by SetMembers: its cells are placed by PlaceCell, and the
// table's layout would move them.
void Container::Reposition() {
  if (table && !_virtual) table->Reposition();
}

// Goes by each child's own active flag, so the children of a folded group still count. Any active
// child of the table counts, whether or not it is a member cell.
int Container::GetActiveCount() const {
  if (!table) return 0;
  int count = 0;
  const auto parent = table->transform();
  for (int i = 0; i < parent->childCount(); ++i) {
    if (auto child = parent->GetChild(i); child && child->sceneObject()->activeSelf()) ++count;
  }
  return count;
}

// Only groups laid out by their table need this. For the others LateUpdate sees the changed
// visibility of the table through RowsInView.
void Container::OnChangeToggle(bool) { Reposition(); }

void Container::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggle);
  v(widgetUnfoldBg);
  for (auto& sprite : spriteIcons) v(sprite);
  for (auto& label : labelRankNames) v(label);
  for (auto& label : labelCounts) v(label);
  v(table);
}

// ---- position cell ----

PositionItem::UiGuildMemberPositionItem(const UiGuildMemberPositionItem& other)
    : UiFrame(other), spriteIcon(other.spriteIcon), spriteNew(other.spriteNew), labelPosition(other.labelPosition),
      widgetHolder(other.widgetHolder), labelName(other.labelName), widgetTime(other.widgetTime),
      labelTime(other.labelTime), widgetInfo(other.widgetInfo), button(other.button) {}

// The timer belongs to the guild's applicant data and not to this cell, so the subscriptions are
// ended along with the cell.
PositionItem::~UiGuildMemberPositionItem() {
  _everySecond.Dispose();
  _onEnd.Dispose();
  _afterEnd.Dispose();
}

void PositionItem::AttachInfo(int position) {
  if (!widgetInfo) return;
  Zov::Scene::Ui::ExtensionUIWidget::AttachTooltip(
      widgetInfo, McPositionTitle(position),
      Summary::GetGuildPoisionDescString(static_cast<Summary::GuildPosition>(position)),
      Zov::Table::Manager::game_config.GetInt("UI_TOOLTIP_HOLD_ON_TIME"));
}

void PositionItem::SetPosition(int position, const Summary& member_data, MemberClick callback) {
  AttachInfo(position);
  X::SetText(labelPosition, McPositionTitle(position));
  X::SetText(labelName, Widgets::EscapeMarkup(member_data.name));
  // The action runs at a later touch, when the caller's record may be gone, so it holds a copy.
  const Summary holder = member_data;
  X::SetClickEvent(button, [callback = std::move(callback), holder] {
    if (callback) callback(holder);
  });
  McShow(spriteNew, false);
}

// The text depends on the viewer: one for the guild's master, one for its other members and one
// for those looking at another guild.
void PositionItem::SetEmptyPosition(int position, bool hasApplicant, bool isMyGuild, std::function<void()> callback) {
  X::SetText(labelPosition, McPositionTitle(position));
  const bool master = GuildManager::IsGuildMaster();
  X::SetLocalized(labelName, isMyGuild ? (master ? 100861 : 100089) : 101351);
  // For the master the callback is not bound here; SetTimer must follow and gives the button its
  // action, or none while a countdown runs.
  McShow(spriteNew, hasApplicant);
  // The master's touch is set by the countdown, which follows for him.
  if (!master) X::SetClickEvent(button, std::move(callback));
  AttachInfo(position);
}

// Shows either the countdown or the holder, never both. While the countdown runs the position
// can't be touched and the callback is dropped, so the cell has to be set again once it is over.
void PositionItem::SetTimer(int position, std::function<void()> callback) {
  auto info = GuildManager::GuildApplicantInfo();
  auto timer = info ? info->GetTimer(position) : nullptr;
  // Ends the countdown of the position the cell showed before. It must come before the lines
  // below, as it also resets _counting and shows the holder again.
  Clear();
  if (!timer) {
    McShow(widgetTime, false);
    McShow(widgetHolder, true);
    X::SetClickEvent(button, std::move(callback));
    return;
  }
  _counting = true;
  McShow(widgetTime, true);
  McShow(widgetHolder, false);
  Engine::Ref<PositionItem> self(this);
  auto show = [self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) X::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
  };
  // Shown at once, so the label does not keep an old text until the timer's next second.
  show(timer);
  _everySecond = timer->ObservableOnEverySecond().Subscribe(show);
  _onEnd = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (!self) return;
    // The window is over: a second later the server has the new candidates.
    self->_afterEnd = Rx::Timer(1.0).Subscribe([](const int64_t&) {
      // Only asks for the list; nothing here changes the cell. The wait is held in _afterEnd, so a
      // cell cleared or destroyed within that second sends nothing.
      Net::Web::Manager::Send(std::make_shared<W::GuildPositionApplicantList>(), nullptr, nullptr, nullptr,
                              LockType::Delayed);
    });
  });
  if (button) X::ClearClickEvent(button);
}

// Also call this before reusing a cell for a position without a countdown, since SetPosition and
// SetEmptyPosition leave a running one in place.
void PositionItem::Clear() {
  _everySecond.Dispose();
  _onEnd.Dispose();
  _afterEnd.Dispose();
  _counting = false;
  // No countdown without its subscriptions: a cell reused where none is set
  // (another guild's page) shows its holder, not a frozen time.
  McShow(widgetTime, false);
  McShow(widgetHolder, true);
}

void PositionItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(spriteNew);
  v(labelPosition);
  v(widgetHolder);
  v(labelName);
  v(widgetTime);
  v(labelTime);
  v(widgetInfo);
  v(button);
}

// Two calls in a row: the appointment, with appoint passed on to it, and after its success the
// list of applicants. onListed runs after the second, so a page that redraws there can read the
// new list.
void SendAppointmentThenApplicants(const Vantel::Framework::UI::Opening& opening, const std::string& accountId,
                                   int32_t position, bool appoint, int32_t doneText, std::function<void()> onListed) {
  Zov::Scene::Ui::SendThen(
      opening, std::make_shared<W::GuildPositionAppointment>(accountId, position, appoint),
      std::function<void(W::GuildPositionAppointment&, const Vantel::Framework::UI::Opening&)>(
          [doneText, onListed = std::move(onListed)](W::GuildPositionAppointment& call,
                                                     const Vantel::Framework::UI::Opening& listing) {
            // A refused appointment ends the chain: no message from here, no new list and no
            // onListed.
            if (!call.IsSuccess()) return;
            Zov::UI::ShowToastMessage(ToLocalize(doneText));
            // Sent with the opening handed to this callback, not with the one the function was
            // called with.
            Zov::Scene::Ui::SendFor(listing, std::make_shared<W::GuildPositionApplicantList>(),
                                    [onListed](W::GuildPositionApplicantList&) {
                                      if (onListed) onListed();
                                    },
                                    nullptr, nullptr, LockType::Delayed);
          }),
      nullptr, nullptr, nullptr, LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
