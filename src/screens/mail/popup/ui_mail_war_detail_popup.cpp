/*
 * Shows the players of a battle in two blocks, attackers and then defenders, with a name row for
 * each player followed by that player's ship rows. The popup's Set splits and sorts the records,
 * takes a pooled block for each side and gives it its list; the block then fills pooled name and
 * ship rows. A ship row writes the numbers of both column sets at once, so changing the category
 * only switches labels on and off. Repositions travel upward: a block's table calls back to the
 * popup, which flags the outer table for a new layout.
 */
#include "screens/mail/popup/ui_mail_war_detail_popup.h"

#include <algorithm>

#include "core/util/text/text_parser.h"
#include "data/records/fleet_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_color_list.h"
#include "screens/mail/reports/mail_war_detail_keys.h"
#include "ui/widgets/slots/ui_select_ship.h"

namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail {

namespace {

using Vantel::Framework::UI::UiFrame;
namespace P = Zov::Data::Source::Packet;

// One initializer registers the popup together with the row and block types it is built from.
const bool kWarDetailTypes = [] {
  using N = UiMailWarDetailUserNameSlotItem;
  Engine::TemplateTypes::Register<N>(N::FullName).Inherits<UiFrame>().Field("labelName", &N::labelName);
  using U = UiMailWarDetailUserSlotItem;
  Engine::TemplateTypes::Register<U>(U::FullName)
      .Inherits<UiFrame>()
      .Field("spriteSkill", &U::spriteSkill)
      .Field("widgetLevel", &U::widgetLevel)
      .Field("labelLevel", &U::labelLevel);
  using S = UiMailWarDetailShipSlot;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiFrame>()
      .Field("uiShip", &S::uiShip)
      .Field("table", &S::table)
      .Field("labelTotal", &S::labelTotal)
      .Field("labelActive", &S::labelActive)
      .Field("labelKill", &S::labelKill)
      .Field("labelDamage", &S::labelDamage)
      .Field("labelHeal", &S::labelHeal)
      .Field("labelRevive", &S::labelRevive)
      .Field("labelInjury", &S::labelInjury)
      .Field("labelDead", &S::labelDead);
  using B = UiMailWarDetailSlot;
  Engine::TemplateTypes::Register<B>(B::FullName)
      .Inherits<UiFrame>()
      .Field("toggleFold", &B::toggleFold)
      .Field("labelTitle", &B::labelTitle)
      .Field("uiframeUserName", &B::uiframeUserName)
      .Field("uiframeShip", &B::uiframeShip)
      .Field("widgetOn", &B::widgetOn)
      .Field("table", &B::table);
  using Pop = UiMailWarDetailPopUp;
  Engine::TemplateTypes::Register<Pop>(Pop::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &Pop::labelTitle)
      .Field("buttonClose", &Pop::buttonClose)
      .Field("labelColumnTitle", &Pop::labelColumnTitle)
      .Field("buttonChangeCategory", &Pop::buttonChangeCategory)
      .Field("widgetMiddle", &Pop::widgetMiddle)
      .Field("uiframeTeamItem", &Pop::uiframeTeamItem)
      .Field("scrollView", &Pop::scrollView)
      .Field("table", &Pop::table);
  return true;
}();

// Works on the whole scene object of the widget and skips a reference that isn't set, so callers
// needn't test for it.
template <class W>
void WarDetailShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Gives the items in use back to the pool and moves them under home, so that parked rows don't
// stay among the children of the table that is about to be filled again. A null pool, as when its
// template item isn't set, is simply skipped.
template <class T>
void WarDetailPark(Utility::UiFrameItemPool<T>* pool, const Engine::Ref<Engine::Transform>& home) {
  if (!pool) return;
  for (const auto& item : pool->PopItem()) {
    pool->Push(item);
    if (item && home) item->transform()->SetParent(home, false);
  }
}

// Takes 64 bits so that the sums made in the ship row reach the formatter without being narrowed.
std::string WarDetailCount(int64_t n) { return Extension::ToNumberWithComma(n); }

}  // namespace

// ---- a name row ----

UiMailWarDetailUserNameSlotItem::UiMailWarDetailUserNameSlotItem(const UiMailWarDetailUserNameSlotItem& other)
    : UiFrame(other), IUiFrameHandler(other), labelName(other.labelName) {}
UiMailWarDetailUserNameSlotItem::~UiMailWarDetailUserNameSlotItem() = default;
void UiMailWarDetailUserNameSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName);
}
// Puts the text into the label as it is, so the caller has to escape markup typed by a player
// first, as UiMailWarDetailSlot::Set does.
UiMailWarDetailUserNameSlotItem& UiMailWarDetailUserNameSlotItem::Set(const std::string& nickname,
                                                                      const Engine::Color& color) {
  if (labelName) {
    labelName->text(nickname);
    labelName->color = color;
  }
  return *this;
}

// ---- a skill row ----

UiMailWarDetailUserSlotItem::UiMailWarDetailUserSlotItem(const UiMailWarDetailUserSlotItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      spriteSkill(other.spriteSkill),
      widgetLevel(other.widgetLevel),
      labelLevel(other.labelLevel) {}
UiMailWarDetailUserSlotItem::~UiMailWarDetailUserSlotItem() = default;
void UiMailWarDetailUserSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteSkill), v(widgetLevel), v(labelLevel);
}
// An empty key hides both icon and level. A key without a row in skill_hero hides only the icon
// and still shows the level. Each path sets the visibility outright, so nothing is left over from
// an earlier use of the row.
UiMailWarDetailUserSlotItem& UiMailWarDetailUserSlotItem::Set(const std::string& skillKey, int32_t level) {
  if (skillKey.empty()) {
    WarDetailShow(spriteSkill, false);
    WarDetailShow(widgetLevel, false);
    return *this;
  }
  const auto* row = Table::Manager::skill_hero.GetItem(skillKey);
  WarDetailShow(spriteSkill, row != nullptr);
  if (row && spriteSkill) Extension::SetIconAbility(spriteSkill, *row);
  WarDetailShow(widgetLevel, true);
  Extension::SetText(labelLevel, std::to_string(level));
  return *this;
}

// ---- a ship row ----

UiMailWarDetailShipSlot::UiMailWarDetailShipSlot(const UiMailWarDetailShipSlot& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      uiShip(other.uiShip),
      table(other.table),
      labelTotal(other.labelTotal),
      labelActive(other.labelActive),
      labelKill(other.labelKill),
      labelDamage(other.labelDamage),
      labelHeal(other.labelHeal),
      labelRevive(other.labelRevive),
      labelInjury(other.labelInjury),
      labelDead(other.labelDead) {}
UiMailWarDetailShipSlot::~UiMailWarDetailShipSlot() = default;
void UiMailWarDetailShipSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiShip), v(table), v(labelTotal), v(labelActive), v(labelKill), v(labelDamage);
  v(labelHeal), v(labelRevive), v(labelInjury), v(labelDead);
}

// Lays out the columns again whenever the row is enabled, as its labels may have been switched
// while it was off.
void UiMailWarDetailShipSlot::OnEnable() {
  UiFrame::OnEnable();
  if (table) table->Reposition();
}

UiMailWarDetailShipSlot& UiMailWarDetailShipSlot::Set(int32_t shipKey, const P::WarDetailShipInfo& info) {
  ShipKey = shipKey;
  if (uiShip) uiShip->SetShip(shipKey);
  // Sums of server counts: 64 bits.
  const int64_t active = info.active, injury = info.injury, revive = info.revive, dead = info.dead;
  // Total is the sum of all four states, and damage is the same sum without the active ships. With
  // active 500, injury 120, revive 200 and dead 30, the total is 850 and the damage 350. Kills and
  // heals enter neither sum.
  Extension::SetText(labelTotal, WarDetailCount(active + injury + revive + dead));
  Extension::SetText(labelActive, WarDetailCount(active));
  Extension::SetText(labelKill, WarDetailCount(info.kill));
  Extension::SetText(labelDamage, WarDetailCount(revive + injury + dead));
  Extension::SetText(labelHeal, WarDetailCount(info.heal));
  Extension::SetText(labelRevive, WarDetailCount(revive));
  Extension::SetText(labelInjury, WarDetailCount(injury));
  Extension::SetText(labelDead, WarDetailCount(dead));
  return *this;
}

// Exactly one group of four labels is shown at a time. The numbers were written by Set and aren't
// touched here. The layout comes last because it has to see the new set of active labels.
UiMailWarDetailShipSlot& UiMailWarDetailShipSlot::SetCategory(Category category) {
  const bool damage = category == Category::DamageInformation;
  for (const auto& l : {labelHeal, labelRevive, labelInjury, labelDead}) WarDetailShow(l, damage);
  for (const auto& l : {labelTotal, labelActive, labelKill, labelDamage}) WarDetailShow(l, !damage);
  if (table) table->Reposition();
  return *this;
}

// ---- a side's block ----

UiMailWarDetailSlot::UiMailWarDetailSlot() = default;
// Copies only the template references. The pools and the reposition callback start empty, so a
// cloned block builds pools of its own and doesn't share rows with its source.
UiMailWarDetailSlot::UiMailWarDetailSlot(const UiMailWarDetailSlot& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      toggleFold(other.toggleFold),
      labelTitle(other.labelTitle),
      uiframeUserName(other.uiframeUserName),
      uiframeShip(other.uiframeShip),
      widgetOn(other.widgetOn),
      table(other.table) {}
UiMailWarDetailSlot::~UiMailWarDetailSlot() = default;
void UiMailWarDetailSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleFold), v(labelTitle), v(uiframeUserName), v(uiframeShip), v(widgetOn), v(table);
}

void UiMailWarDetailSlot::Awake() {
  UiFrame::Awake();
  EnsurePools();
  if (table) {
    const Engine::Ref<UiMailWarDetailSlot> self(this);
    // The callback is looked up when the table fires, not when the listener is added.
    // SetOnRepositionItem can therefore come after Awake and be repeated on a reused block without
    // adding a second listener.
    table->onReposition.AddListener([self] {
      if (self && self->_onRepositionItem) self->_onRepositionItem();
    });
  }
  if (toggleFold) {
    const Engine::Ref<UiMailWarDetailSlot> self(this);
    // Folding changes the height of the block, so its own table is laid out first, and the
    // listener above passes the change on to the popup.
    toggleFold->OnToggleChange.AddListener([self](bool) {
      if (self) self->Reposition();
    });
  }
}

// Called from both Awake and Set, so a block can be filled whichever comes first; a pool that
// already exists is kept with its rows.
void UiMailWarDetailSlot::EnsurePools() {
  if (!_names && uiframeUserName)
    _names = std::make_unique<Utility::UiFrameItemPool<UiMailWarDetailUserNameSlotItem>>(uiframeUserName);
  if (!_ships && uiframeShip) _ships = std::make_unique<Utility::UiFrameItemPool<UiMailWarDetailShipSlot>>(uiframeShip);
}

// Lays the table out at once and also raises the flag that asks for another layout.
void UiMailWarDetailSlot::Reposition() {
  if (!table) return;
  table->Reposition();
  table->repositionNow = true;
}

// Attackers take shared color 19 and defenders 20, for the block title as well as the name rows.
Engine::Color UiMailWarDetailSlot::GetColor(bool bAttack) { return XUIColorList::SharedColor(bAttack ? 19 : 20); }

UiMailWarDetailSlot& UiMailWarDetailSlot::SetOnRepositionItem(std::function<void()> action) {
  _onRepositionItem = std::move(action);
  return *this;
}

// Gives the rows now in use, or an empty list while the pool doesn't exist.
std::vector<Engine::Ref<UiMailWarDetailUserNameSlotItem>> UiMailWarDetailSlot::Names() const {
  return _names ? _names->PopItem() : std::vector<Engine::Ref<UiMailWarDetailUserNameSlotItem>>{};
}
std::vector<Engine::Ref<UiMailWarDetailShipSlot>> UiMailWarDetailSlot::Ships() const {
  return _ships ? _ships->PopItem() : std::vector<Engine::Ref<UiMailWarDetailShipSlot>>{};
}

// Rebuilds the block from scratch, so it can be called again on a block that still holds the rows
// of another battle. Players keep the order of the list they come in; sorting is the caller's
// work.
UiMailWarDetailSlot& UiMailWarDetailSlot::Set(bool isAttack, const std::vector<P::WarDetail>& details) {
  EnsurePools();
  // Parked rows go under widgetOn, or under the block itself if that isn't set.
  const auto home = widgetOn ? widgetOn->transform() : transform();
  WarDetailPark(_names.get(), home);
  WarDetailPark(_ships.get(), home);
  // Keeps a reused block from taking over the fold state of its last use.
  if (toggleFold) toggleFold->SetToggle(true, false);
  const Engine::Color color = GetColor(isAttack);
  if (labelTitle) {
    labelTitle->text(Zov::Extension::ToLocalize(isAttack ? kTextAttackers : kTextDefenders));
    labelTitle->color = color;
  }
  const auto parent = table ? table.As<Engine::Component>() : Engine::Ref<Engine::Component>();
  for (const auto& d : details) {
    const auto parsed = Zov::Utility::TextParser::TextParser::ParseParam(d.nickname, nullptr, false,
                                                                         Zov::Utility::TextParser::ParseMode::PlayerText);
    // If parsing fails, the nickname is shown in its raw form, so a row never loses its name.
    std::string name = parsed.IsSuccess ? parsed.Text : d.nickname;
    // With the tag ABC and the name Nova the row reads [ABC]Nova; without a guild it is just Nova.
    // The brackets are added before the escaping below, so they too are shown as plain text.
    if (!d.guild_short_name.empty()) name = "[" + d.guild_short_name + "]" + name;
    // A player's name and tag are shown as typed.
    if (_names)
      if (auto row = _names->Pop(parent)) row->Set(Widgets::EscapeMarkup(name), color);
    // Without a ship pool the name rows are still filled. A pooled ship row keeps the column set
    // of its last use until SetCategory is called, which the popup does once both blocks are
    // filled.
    for (const auto& ship : WarDetailShips(d)) {
      if (!_ships) break;
      if (auto row = _ships->Pop(parent)) row->Set(ship.row->KEY, *ship.info);
    }
  }
  if (toggleFold) toggleFold->SetToggle(true, true);
  Reposition();
  return *this;
}

// Reaches only the rows now in use, so it has to follow Set; rows popped later don't get the
// category by themselves.
UiMailWarDetailSlot& UiMailWarDetailSlot::SetCategory(Category category) {
  for (const auto& row : Ships())
    if (row) row->SetCategory(category);
  return *this;
}

// ---- the popup ----

UiMailWarDetailPopUp::UiMailWarDetailPopUp() = default;
// The block pool and the two player lists aren't copied, so a cloned popup starts without blocks
// and makes its own.
UiMailWarDetailPopUp::UiMailWarDetailPopUp(const UiMailWarDetailPopUp& other)
    : PopupContent(other),
      IUiMailWarDetailPopUp(other),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      labelColumnTitle(other.labelColumnTitle),
      buttonChangeCategory(other.buttonChangeCategory),
      widgetMiddle(other.widgetMiddle),
      uiframeTeamItem(other.uiframeTeamItem),
      scrollView(other.scrollView),
      table(other.table) {}
UiMailWarDetailPopUp::~UiMailWarDetailPopUp() = default;

void UiMailWarDetailPopUp::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(buttonChangeCategory), v(widgetMiddle), v(uiframeTeamItem), v(scrollView), v(table);
  for (auto& r : labelColumnTitle) v(r);
}

// Set calls this as well, so the popup can be filled even if InitializePage hasn't run yet.
void UiMailWarDetailPopUp::EnsurePool() {
  if (!_blocks && uiframeTeamItem) _blocks = std::make_unique<Utility::UiFrameItemPool<UiMailWarDetailSlot>>(uiframeTeamItem);
}

void UiMailWarDetailPopUp::InitializePage() {
  PopupContent::InitializePage();
  EnsurePool();
  // This frame is the template the block pool is made from, so the original itself is hidden.
  WarDetailShow(uiframeTeamItem, false);
  Extension::SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  const Engine::Ref<UiMailWarDetailPopUp> self(this);
  if (buttonClose) buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  if (buttonChangeCategory) buttonChangeCategory->onClick.Set([self] {
      if (!self) return;
      // The category is read at the time of the click, so the button goes on from whatever
      // ChangeCategory set last.
      self->ChangeCategory(self->_currentCategory == Category::TotalInformation ? Category::DamageInformation
                                                                                : Category::TotalInformation);
    });
}

// Returns only the sign of the 64-bit result. A plain cast to a 32-bit int could lose it: a
// difference of 4294967296 would become 0 and pass for a tie.
int UiMailWarDetailPopUp::SortUser(const P::WarDetail& a, const P::WarDetail& b) {
  const int64_t d = WarDetailCompareByKill(a, b);
  return d < 0 ? -1 : d > 0 ? 1 : 0;
}

std::vector<Engine::Ref<UiMailWarDetailSlot>> UiMailWarDetailPopUp::Blocks() const {
  return _blocks ? _blocks->PopItem() : std::vector<Engine::Ref<UiMailWarDetailSlot>>{};
}

// Parks the old blocks before taking new ones, so a second call replaces the content and doesn't
// add to it.
void UiMailWarDetailPopUp::Set(const std::vector<P::WarDetail>& details) {
  EnsurePool();
  WarDetailPark(_blocks.get(), widgetMiddle ? widgetMiddle->transform() : transform());
  _attackers.clear(), _defenders.clear();
  for (const auto& d : details) (d.is_defender ? _defenders : _attackers).push_back(d);
  auto byKills = [](const P::WarDetail& a, const P::WarDetail& b) { return SortUser(a, b) < 0; };
  // The stable sort keeps players with equal results in the order in which the records list them.
  std::stable_sort(_attackers.begin(), _attackers.end(), byKills);
  std::stable_sort(_defenders.begin(), _defenders.end(), byKills);
  const Engine::Ref<UiMailWarDetailPopUp> self(this);
  // Attackers are taken first and so come first in the table. A side without players still gets
  // its block, with a title and no rows.
  for (const bool attack : {true, false}) {
    if (!_blocks) break;
    auto block = _blocks->Pop(table.As<Engine::Component>());
    if (!block) continue;
    // Set before the block is filled, so that the repositions made during filling already reach
    // the popup.
    block->SetOnRepositionItem([self] {
      if (self) self->OnRepositionItem();
    });
    block->Set(attack, attack ? _attackers : _defenders);
  }
  // Has to come after both blocks are filled, so that it reaches each ship row in use. It also
  // brings a reopened popup back to the total columns.
  ChangeCategory(Category::TotalInformation);
  if (scrollView) scrollView->ResetPosition();
}

// Changes the column titles and the ship rows together, so that the titles match the numbers below
// them.
void UiMailWarDetailPopUp::ChangeCategory(Category category) {
  _currentCategory = category;
  // Each list holds the titles of one category in column order. Both need the four entries that
  // the loop below reads.
  static constexpr int32_t kTotals[] = {103619, 105666, 102750, 104783};
  static constexpr int32_t kDamage[] = {105667, 104784, 102752, 102753};
  const auto& ids = category == Category::TotalInformation ? kTotals : kDamage;
  // The second test covers a template with fewer than four title labels.
  for (size_t i = 0; i < 4 && i < labelColumnTitle.size(); ++i)
    Extension::SetText(labelColumnTitle[i], Zov::Extension::ToLocalize(ids[i]));
  for (const auto& block : Blocks())
    if (block) block->SetCategory(category);
  OnRepositionItem();
}

// Only raises the flag and doesn't lay out on the spot, so a burst of calls while blocks are being
// filled merely sets it again.
void UiMailWarDetailPopUp::OnRepositionItem() {
  if (table) table->repositionNow = true;
}

}  // namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail
