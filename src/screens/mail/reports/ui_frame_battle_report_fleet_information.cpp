/*
 * Fills the fleet information tab of a war report: first the two captain columns with their skill
 * icons, then a row of ships and abilities for each ship kind. Control runs from the tab's setters
 * down to the captain frame and the kind rows, which take icons and ability lines from pools and
 * give them back before each new fill. SetMailId has to come before SetFleetInformation, because
 * the id is handed to the rows while they are filled. Layout goes from the inside out: a row sets
 * its own height before the tab stacks the rows and measures itself.
 */
#include "screens/mail/reports/ui_frame_battle_report_fleet_information.h"

#include <cmath>
#include <cstdio>

#include "core/number/number.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;
namespace P = Zov::Data::Source::Packet;

// The constant exists for its initialiser: the lambda runs during static initialisation and
// registers the five frame classes with their fields. The strings are the registered field names
// and repeat the members' spelling, labelAbliityName included, so renaming a member does not by
// itself rename the field.
const bool kFleetInformationTypes = [] {
  using K = UiFrameBattleReportCaptainSkillItem;
  Engine::TemplateTypes::Register<K>(K::FullName)
      .Inherits<UiFrame>()
      .Field("spriteSkill", &K::spriteSkill)
      .Field("spriteIconTarget", &K::spriteIconTarget)
      .Field("labelSkillLevel", &K::labelSkillLevel);
  using C = UiFrameBattleReportCaptainInformation;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &C::labelTitle)
      .Field("captainCaptainProfile", &C::captainCaptainProfile)
      .Field("labelCaptainNickname", &C::labelCaptainNickname)
      .Field("tableCaptainSkills", &C::tableCaptainSkills)
      .Field("captainSubCaptainProfile", &C::captainSubCaptainProfile)
      .Field("labelSubCaptainNickname", &C::labelSubCaptainNickname)
      .Field("tableSubCaptainSkill", &C::tableSubCaptainSkill)
      .Field("uiframeSkill", &C::uiframeSkill);
  using A = UiFrameBattleReportShipAbilityItem;
  Engine::TemplateTypes::Register<A>(A::FullName)
      .Inherits<UiFrame>()
      .Field("labelAbliityName", &A::labelAbliityName)
      .Field("labelAbilityValue", &A::labelAbilityValue);
  using S = UiFrameBattleReportShipInformation;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiFrame>()
      .Field("table", &S::table)
      .Field("labelTitleName", &S::labelTitleName)
      .Field("spriteTitleIcon", &S::spriteTitleIcon)
      .Field("labelTitleShipList", &S::labelTitleShipList)
      .Field("tableShips", &S::tableShips)
      .Field("widgetFirstShip", &S::widgetFirstShip)
      .Field("spriteFirstShipTier", &S::spriteFirstShipTier)
      .Field("labelFirstShipTier", &S::labelFirstShipTier)
      .Field("labelFirstShipCount", &S::labelFirstShipCount)
      .Field("buttonDetailShipInformation", &S::buttonDetailShipInformation)
      .Field("widgetSecondShip", &S::widgetSecondShip)
      .Field("spriteSecondShipTier", &S::spriteSecondShipTier)
      .Field("labelSecondShipTier", &S::labelSecondShipTier)
      .Field("labelSecondShipCount", &S::labelSecondShipCount)
      .Field("widgetNothingShip", &S::widgetNothingShip)
      .Field("labelNothing", &S::labelNothing)
      .Field("widgetBottom", &S::widgetBottom)
      .Field("widgetPool", &S::widgetPool)
      .Field("uiframeShipAbility", &S::uiframeShipAbility);
  using F = UiframeBattleReportFleetInformation;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<UiFrame>()
      .Field("uiframeShipInformation", &F::uiframeShipInformation)
      .Field("table", &F::table)
      .Field("uiframeCaptainInformation", &F::uiframeCaptainInformation)
      .Field("widgetBottom", &F::widgetBottom);
  return true;
}();

// Turns a bad column into an empty Ref instead of an out-of-range read. The per-column vectors are
// filled from outside this code, so one may hold fewer than two entries.
template <class T>
Engine::Ref<T> FleetInfoAt(const std::vector<Engine::Ref<T>>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
  return list[static_cast<size_t>(index)];
}

// An empty Ref is skipped, so a column whose widget is not there needs no check at the call.
template <class W>
void FleetInfoShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// The height a stacked frame takes: down to its bottom marker.
void FleetInfoFit(const Engine::Ref<Widgets::Table>& table, const Engine::Ref<Widgets::Widget>& own,
                  const Engine::Ref<Widgets::Widget>& bottom) {
  // The table has to be laid out first, since the bottom marker's position is read straight after.
  // The marker lies below the origin at a negative y, so the sign is turned: y = -412.5 gives
  // 412.5, floored to a height of 412. Without an own widget or a marker the old height stays.
  if (table) table->Reposition();
  if (own && bottom) own->height(Zov::Number::FloorToInt32(-bottom->transform()->localPosition().y));
}

// "-" for no ability or exactly 0, else one decimal and a percent sign.
std::string FleetInfoValueText(const P::MailWarAbilityInfo* ability, float value) {
  if (!ability || value == 0.0f) return "-";
  // The longest float takes 39 digits; with a sign, the point, one decimal, the percent sign and
  // the terminator that is 44 bytes, so 48 hold every finite value.
  char buffer[48];
  // Only an exact zero became a dash above: 12.34 gives "12.3%", while 0.04 is rounded here and
  // reads "0.0%".
  std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(value));
  return buffer;
}

// Tells whether a skill raises the ship capacity of a team, by number or by rate. Such skills stay
// coloured for a member who does not lead. Only rows of TYPE 0 are looked at, and an ability key
// without a row in ability_base counts as no capacity skill.
bool FleetInfoIsTeamCapacitySkill(const Table::skill_heroTableItem& row) {
  if (row.TYPE != 0) return false;
  const auto* ability = Table::Manager::ability_base.GetItem(row.ABILITY_KEY);
  if (!ability) return false;
  const auto key = ability->AbilityKey();
  return key == Zov::Data::Ability::Key::team_max_ship || key == Zov::Data::Ability::Key::team_max_ship_rate;
}

// Picks one kind's abilities out of a column's set. The pointer is borrowed from the set, so it
// must not outlive it. It is null for a null set, for a kind outside 1 to 4, and where the set
// holds nothing for that kind; callers treat null as no abilities.
const P::MailWarAbilityInfo* FleetInfoKindAbility(const P::MailWarShipAbilityInfo* set, int32_t kind) {
  if (!set) return nullptr;
  switch (kind) {
    case 1: return set->SHIP_1.get();
    case 2: return set->SHIP_2.get();
    case 3: return set->SHIP_3.get();
    case 4: return set->SHIP_4.get();
    default: return nullptr;
  }
}

}  // namespace

// ---- a skill icon ----

UiFrameBattleReportCaptainSkillItem::UiFrameBattleReportCaptainSkillItem(
    const UiFrameBattleReportCaptainSkillItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      spriteSkill(other.spriteSkill),
      spriteIconTarget(other.spriteIconTarget),
      labelSkillLevel(other.labelSkillLevel) {}
UiFrameBattleReportCaptainSkillItem::~UiFrameBattleReportCaptainSkillItem() = default;

void UiFrameBattleReportCaptainSkillItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteSkill), v(spriteIconTarget), v(labelSkillLevel);
}

void UiFrameBattleReportCaptainSkillItem::Awake() {
  UiFrame::Awake();
  _grayScaler = GetComponent<XUIGrayScaler>();
}

// Shows one skill and can be called again on an icon that comes back from the pool: picture, level
// text, the label's visibility and the grey state are all written each time, so nothing of the
// former skill stays. A grey icon hides its level.
UiFrameBattleReportCaptainSkillItem& UiFrameBattleReportCaptainSkillItem::SetSkill(
    const Table::skill_heroTableItem& row, int32_t level, bool gray) {
  _gray = gray;
  if (spriteSkill) Extension::SetIconAbility(spriteSkill, row);
  Extension::SetText(labelSkillLevel, std::to_string(level));
  FleetInfoShow(labelSkillLevel, !gray);
  // The scaler is looked up again in case the icon is filled before Awake has cached it.
  if (!_grayScaler) _grayScaler = GetComponent<XUIGrayScaler>();
  if (_grayScaler) {
    // The colours are recorded once, while the icon still has its own: a
    // list made again from a grey icon would restore grey.
    if (_grayScaler->widget_list.empty()) _grayScaler->MakeList();
    _grayScaler->SetGrayScale(gray);
  }
  return *this;
}

// ---- the captain comparison ----

UiFrameBattleReportCaptainInformation::UiFrameBattleReportCaptainInformation() = default;
// Copies only the template's references. The pools are unique_ptrs and cannot be copied, so a
// clone starts without any and builds its own through PoolOf; _widget is looked up in the clone's
// Awake.
UiFrameBattleReportCaptainInformation::UiFrameBattleReportCaptainInformation(
    const UiFrameBattleReportCaptainInformation& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelTitle(other.labelTitle),
      captainCaptainProfile(other.captainCaptainProfile),
      labelCaptainNickname(other.labelCaptainNickname),
      tableCaptainSkills(other.tableCaptainSkills),
      captainSubCaptainProfile(other.captainSubCaptainProfile),
      labelSubCaptainNickname(other.labelSubCaptainNickname),
      tableSubCaptainSkill(other.tableSubCaptainSkill),
      uiframeSkill(other.uiframeSkill) {}
UiFrameBattleReportCaptainInformation::~UiFrameBattleReportCaptainInformation() = default;

void UiFrameBattleReportCaptainInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* list : {&captainCaptainProfile, &captainSubCaptainProfile})
    for (auto& r : *list) v(r);
  for (auto* list : {&labelCaptainNickname, &labelSubCaptainNickname})
    for (auto& r : *list) v(r);
  for (auto* list : {&tableCaptainSkills, &tableSubCaptainSkill})
    for (auto& r : *list) v(r);
  v(labelTitle), v(uiframeSkill);
}

void UiFrameBattleReportCaptainInformation::Awake() {
  UiFrame::Awake();
  _widget = GetComponent<Widgets::Widget>();
  // Asking for column 0 is enough to make the pools of both columns, as PoolOf fills every empty
  // slot.
  PoolOf(0);
  Extension::SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
}

// Gives the icon pool of a column, making both pools on first use from the one skill template. The
// result is null for a column other than 0 or 1 and as long as there is no template. The frame
// keeps ownership of the pool.
UiFrameBattleReportCaptainInformation::SkillPool* UiFrameBattleReportCaptainInformation::PoolOf(int32_t column) {
  if (column < 0 || column > 1 || !uiframeSkill) return nullptr;
  for (auto& pool : _pools)
    if (!pool) pool = std::make_unique<SkillPool>(uiframeSkill);
  return _pools[column].get();
}

// Lists the icons now handed out in a column, those of the captain and the sub-captain together.
// It is const and does not make a pool, so before the first one exists the list is empty.
std::vector<Engine::Ref<UiFrameBattleReportCaptainSkillItem>> UiFrameBattleReportCaptainInformation::VisibleSkills(
    int32_t column) const {
  if (column < 0 || column > 1 || !_pools[column]) return {};
  return _pools[column]->PopItem();
}

// Takes back every icon the column has in use. Each is also moved from its skill table to this
// frame's own transform, so that the tables hold only the icons of the next fill when they are
// laid out.
void UiFrameBattleReportCaptainInformation::AllPush(int32_t column) {
  auto* pool = PoolOf(column);
  if (!pool) return;
  for (const auto& icon : pool->PopItem()) {
    pool->Push(icon);
    if (icon && _widget) icon->transform()->SetParent(_widget->transform(), false);
  }
}

// Fills one column, 0 for left and 1 for right. A null hero still goes through the whole path: its
// card gets an empty id and level 0, its name is cleared and its table is laid out without icons,
// so nothing of an earlier report remains. Any other column finds neither a pool nor widgets.
UiFrameBattleReportCaptainInformation& UiFrameBattleReportCaptainInformation::SetCaptain(int32_t column,
                                                                                         const P::hero* captain,
                                                                                         const P::hero* subCaptain,
                                                                                         bool isLeader) {
  // Done once, before both heroes: they draw from the same pool, so taking icons back inside the
  // loop would strip the captain's table while the sub-captain is being filled.
  AllPush(column);
  auto* pool = PoolOf(column);
  struct Slot {
    const P::hero* hero;
    Engine::Ref<UiCaptain> card;
    Engine::Ref<Widgets::Label> name;
    Engine::Ref<Widgets::Table> skills;
  };
  // The captain and the sub-captain differ only in their widgets, so both are put into slots and
  // pass through the same loop.
  const Slot slots[] = {
      {captain, FleetInfoAt(captainCaptainProfile, column), FleetInfoAt(labelCaptainNickname, column),
       FleetInfoAt(tableCaptainSkills, column)},
      {subCaptain, FleetInfoAt(captainSubCaptainProfile, column), FleetInfoAt(labelSubCaptainNickname, column),
       FleetInfoAt(tableSubCaptainSkill, column)},
  };
  for (const auto& slot : slots) {
    if (slot.card) {
      slot.card->SetOtherCaptain(slot.hero ? slot.hero->hero_id : std::string(), slot.hero ? slot.hero->level : 0,
                                 true);
      if (auto icon = slot.card->IconCaptain()) {
        // The level is written in the name line below, so the card's icon does not show it as
        // well.
        icon->SetOptionShowLevel(false);
        icon->SetOptionShowKind(false);
      }
    }
    std::string name;
    if (slot.hero) {
      const auto* list = Table::Manager::hero_list.GetItem(slot.hero->hero_name);
      // A hero_name missing from the hero list leaves the level and the space after it, without a
      // name.
      name = Extension::ToLevel(slot.hero->level) + " " + (list ? Zov::Extension::ToLocalize(list->NAME_) : std::string());
    }
    Extension::SetText(slot.name, name);
    if (slot.hero && pool) {
      for (const auto& [key, level] : slot.hero->skills) {
        const auto* row = Table::Manager::skill_hero.GetItem(key);
        // A skill key without a table row gets no icon. The check stands before Pop so that no
        // icon is taken out for it.
        if (!row) continue;
        const bool capacity = FleetInfoIsTeamCapacitySkill(*row);
        // The icon is popped into the hero's own table, which is what parts the captain's skills
        // from the sub-captain's within the shared pool.
        auto icon = pool->Pop(slot.skills.As<Engine::Component>());
        if (!icon) continue;
        // With isLeader false an ordinary skill gives true && true and turns grey, while a
        // capacity skill gives true && false and keeps its colour. With isLeader true no skill is
        // grey.
        icon->SetSkill(*row, level, !isLeader && !capacity);
      }
    }
    // Runs for a missing hero too, after the icons are in place or have been taken away.
    if (slot.skills) slot.skills->Reposition();
  }
  return *this;
}

// ---- an ability line ----

UiFrameBattleReportShipAbilityItem::UiFrameBattleReportShipAbilityItem(const UiFrameBattleReportShipAbilityItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelAbliityName(other.labelAbliityName),
      labelAbilityValue(other.labelAbilityValue) {}
UiFrameBattleReportShipAbilityItem::~UiFrameBattleReportShipAbilityItem() = default;

void UiFrameBattleReportShipAbilityItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelAbliityName);
  for (auto& r : labelAbilityValue) v(r);
}

UiFrameBattleReportShipAbilityItem& UiFrameBattleReportShipAbilityItem::SetTitle(const std::string& title) {
  Extension::SetText(labelAbliityName, title);
  return *this;
}

// Writes one column's value, 0 for left and 1 for right. The index goes through FleetInfoAt, so a
// line with too few value labels yields an empty Ref rather than a read past the end.
UiFrameBattleReportShipAbilityItem& UiFrameBattleReportShipAbilityItem::SetValue(int32_t column,
                                                                                 const std::string& value) {
  Extension::SetText(FleetInfoAt(labelAbilityValue, column), value);
  return *this;
}

UiFrameBattleReportShipAbilityItem& UiFrameBattleReportShipAbilityItem::Set(const std::string& title,
                                                                            const std::string& left,
                                                                            const std::string& right) {
  return SetTitle(title).SetValue(0, left).SetValue(1, right);
}

// ---- a ship kind row ----

UiFrameBattleReportShipInformation::UiFrameBattleReportShipInformation() = default;
// Copies the template's references but not the pool, the kind or the mail id. A cloned row
// therefore starts with kind 0 and an empty id, and makes its own pool of ability lines.
UiFrameBattleReportShipInformation::UiFrameBattleReportShipInformation(const UiFrameBattleReportShipInformation& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      table(other.table),
      labelTitleName(other.labelTitleName),
      spriteTitleIcon(other.spriteTitleIcon),
      labelTitleShipList(other.labelTitleShipList),
      tableShips(other.tableShips),
      widgetFirstShip(other.widgetFirstShip),
      spriteFirstShipTier(other.spriteFirstShipTier),
      labelFirstShipTier(other.labelFirstShipTier),
      labelFirstShipCount(other.labelFirstShipCount),
      buttonDetailShipInformation(other.buttonDetailShipInformation),
      widgetSecondShip(other.widgetSecondShip),
      spriteSecondShipTier(other.spriteSecondShipTier),
      labelSecondShipTier(other.labelSecondShipTier),
      labelSecondShipCount(other.labelSecondShipCount),
      widgetNothingShip(other.widgetNothingShip),
      labelNothing(other.labelNothing),
      widgetBottom(other.widgetBottom),
      widgetPool(other.widgetPool),
      uiframeShipAbility(other.uiframeShipAbility) {}
UiFrameBattleReportShipInformation::~UiFrameBattleReportShipInformation() = default;

void UiFrameBattleReportShipInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& r : tableShips) v(r);
  for (auto* list : {&widgetFirstShip, &widgetSecondShip, &widgetNothingShip})
    for (auto& r : *list) v(r);
  for (auto* list : {&spriteFirstShipTier, &spriteSecondShipTier})
    for (auto& r : *list) v(r);
  for (auto* list : {&labelFirstShipTier, &labelFirstShipCount, &labelSecondShipTier, &labelSecondShipCount,
                     &labelNothing})
    for (auto& r : *list) v(r);
  for (auto& r : buttonDetailShipInformation) v(r);
  v(table), v(labelTitleName), v(spriteTitleIcon), v(labelTitleShipList), v(widgetBottom), v(widgetPool);
  v(uiframeShipAbility);
}

void UiFrameBattleReportShipInformation::Awake() {
  UiFrame::Awake();
  _widget = GetComponent<Widgets::Widget>();
  EnsurePool();
  Extension::SetText(labelTitleShipList, Zov::Extension::ToLocalize(kTextShipList));
  for (const auto& l : labelNothing) Extension::SetText(l, Zov::Extension::ToLocalize(kTextNothing));
  // The click handler keeps a Ref to the row and tests it before the call, instead of holding a
  // bare this. The buttons of both columns share one action, because the detail request is for the
  // whole mail and not for a side.
  const Engine::Ref<UiFrameBattleReportShipInformation> self(this);
  for (const auto& button : buttonDetailShipInformation) {
    if (button) button->onClick.Set([self] {
        if (self) self->OnClickDetail();
      });
  }
}

// Makes the pool of ability lines once, if there is a template. GetShipAbliityItem calls it as
// well, so a row can be filled before its Awake has run.
void UiFrameBattleReportShipInformation::EnsurePool() {
  if (!_pool && uiframeShipAbility)
    _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameBattleReportShipAbilityItem>>(uiframeShipAbility);
}

// Sets the kind the row stands for. It has to come before SetShipInformation, which works out the
// damage bonus lines from _shipType.
UiFrameBattleReportShipInformation& UiFrameBattleReportShipInformation::SetShipType(int32_t kind) {
  _shipType = kind;
  Extension::SetText(labelTitleName, Extension::ToShipKindText(kind));
  // The icon name is taken from the kind's row at grade 1, whatever grades the fleets hold.
  // Without such a row the icon name is empty.
  const auto* row = Table::Manager::unit_ship.GetShipTableData(kind, 1);
  if (spriteTitleIcon)
    Extension::SetIconShipType(spriteTitleIcon, row ? row->TYPE_ICON : std::string(), Extension::ShipTypeSize::large);
  return *this;
}

// Kept for OnClickDetail; with an empty id a click does nothing.
UiFrameBattleReportShipInformation& UiFrameBattleReportShipInformation::SetMailId(const std::string& mailId) {
  _mailId = mailId;
  return *this;
}

// The three kinds form a ring: 1 goes to 4, 4 to 2 and 2 back to 1. Kind 3 is outside it and gets
// 0, which the caller reads as no target line.
int32_t UiFrameBattleReportShipInformation::GetIncreaseDamageTargetShipType(int32_t kind) {
  switch (kind) {
    case 1: return 4;
    case 2: return 1;
    case 4: return 2;
    default: return 0;
  }
}

// Reads the damage bonus against one target kind. Null abilities and a target outside 1 to 4 give
// 0, which is later shown as a dash or leaves the line out.
float UiFrameBattleReportShipInformation::GetIncreaseDamageAbilityValue(int32_t target,
                                                                        const P::MailWarAbilityInfo* ability) {
  if (!ability) return 0;
  switch (target) {
    case 1: return ability->bat_atk_dmg_type_1;
    case 2: return ability->bat_atk_dmg_type_2;
    case 3: return ability->bat_atk_dmg_type_3;
    case 4: return ability->bat_atk_dmg_type_4;
    default: return 0;
  }
}

std::string UiFrameBattleReportShipInformation::GetIncreaseDamageAbilityTitle(int32_t target) {
  return Zov::Text::Format(Zov::Extension::ToLocalize(kTextBonusDamage), Extension::ToShipKindText(target));
}

std::vector<Engine::Ref<UiFrameBattleReportShipAbilityItem>> UiFrameBattleReportShipInformation::VisibleAbilities()
    const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameBattleReportShipAbilityItem>>{};
}

// Hands out a line already placed in the row's table, or an empty Ref when there is no line
// template, so callers must test it.
Engine::Ref<UiFrameBattleReportShipAbilityItem> UiFrameBattleReportShipInformation::GetShipAbliityItem() {
  EnsurePool();
  return _pool ? _pool->Pop(table.As<Engine::Component>()) : Engine::Ref<UiFrameBattleReportShipAbilityItem>();
}

// Gives the lines of the last fill back to the pool and parks them under widgetPool, out of the
// table, so that the next layout does not count them. Without a pool no line was ever handed out
// and there is nothing to do.
void UiFrameBattleReportShipInformation::AllPushShipAbilityItems() {
  if (!_pool) return;
  for (const auto& line : _pool->PopItem()) {
    _pool->Push(line);
    if (line && widgetPool) line->transform()->SetParent(widgetPool->transform(), false);
  }
}

// Shows up to two ships of a column by their place in the list, which is why the list must come
// sorted from the highest grade. With three entries the first two are shown and the third is not;
// with none, or a null list, only the panel for nothing is on.
void UiFrameBattleReportShipInformation::SetShipList(int32_t column, const std::vector<MailWarShipInformation>* ships) {
  const size_t n = ships ? ships->size() : 0;
  FleetInfoShow(FleetInfoAt(widgetFirstShip, column), n > 0);
  FleetInfoShow(FleetInfoAt(widgetSecondShip, column), n > 1);
  FleetInfoShow(FleetInfoAt(widgetNothingShip, column), n == 0);
  auto fill = [](const MailWarShipInformation& ship, const Engine::Ref<Widgets::Sprite>& badge,
                 const Engine::Ref<Widgets::Label>& tier, const Engine::Ref<Widgets::Label>& count) {
    // Grade 5 reads "T5", and the badge takes the colour of the same grade.
    Extension::SetText(tier, Zov::Text::Format("T{0}", ship.Grade));
    if (badge) badge->color = Extension::ShipGradeColor(ship.Grade);
    Extension::SetText(count, Extension::ToNumberWithComma(ship.ShipCount));
  };
  if (n > 0)
    fill((*ships)[0], FleetInfoAt(spriteFirstShipTier, column), FleetInfoAt(labelFirstShipTier, column),
         FleetInfoAt(labelFirstShipCount, column));
  if (n > 1)
    fill((*ships)[1], FleetInfoAt(spriteSecondShipTier, column), FleetInfoAt(labelSecondShipTier, column),
         FleetInfoAt(labelSecondShipCount, column));
  if (const auto t = FleetInfoAt(tableShips, column)) t->Reposition();
}

// Fills both columns of the row. Old lines go back first, the ship panels follow, and ability
// lines are added only if at least one side has ships. A null list counts as no ships and null
// abilities show as dashes.
UiFrameBattleReportShipInformation& UiFrameBattleReportShipInformation::SetShipInformation(
    const std::vector<MailWarShipInformation>* left, const P::MailWarAbilityInfo* leftAbility,
    const std::vector<MailWarShipInformation>* right, const P::MailWarAbilityInfo* rightAbility) {
  AllPushShipAbilityItems();
  // Counts all ships in the list, also those past the two that are shown, in 64 bits so that large
  // fleets do not overflow the total.
  auto sum = [](const std::vector<MailWarShipInformation>* ships) {
    int64_t total = 0;
    if (ships)
      for (const auto& s : *ships) total += s.ShipCount;
    return total;
  };
  const int64_t a = sum(left), b = sum(right);
  SetShipList(0, left);
  SetShipList(1, right);
  // If neither side had ships of this kind the row keeps its title and the panels for nothing, and
  // no ability line is added.
  if (a >= 1 || b >= 1) {
    // A column without ships of the kind shows no abilities for it.
    const auto* la = a < 1 ? nullptr : leftAbility;
    const auto* ra = b < 1 ? nullptr : rightAbility;
    auto line = [this](const std::string& title, const std::string& l, const std::string& r) {
      if (auto item = GetShipAbliityItem()) item->Set(title, l, r);
    };
    using Zov::Extension::ToLocalize;
    // Attack, defence and hit points always get a line here, even if both sides read "-", so these
    // three stand in the same order in each row that has ships.
    line(ToLocalize(kTextAttack), FleetInfoValueText(la, la ? la->atk : 0), FleetInfoValueText(ra, ra ? ra->atk : 0));
    line(ToLocalize(kTextDefence), FleetInfoValueText(la, la ? la->def : 0), FleetInfoValueText(ra, ra ? ra->def : 0));
    line(ToLocalize(kTextHitPoints), FleetInfoValueText(la, la ? la->hp : 0), FleetInfoValueText(ra, ra ? ra->hp : 0));
    // The bonus against the kind's own target comes first and is shown whatever its value. A row
    // of kind 1 has target 4, a row of kind 3 has target 0 and skips the line.
    const int32_t target = GetIncreaseDamageTargetShipType(_shipType);
    if (target != 0) {
      line(GetIncreaseDamageAbilityTitle(target), FleetInfoValueText(la, GetIncreaseDamageAbilityValue(target, la)),
           FleetInfoValueText(ra, GetIncreaseDamageAbilityValue(target, ra)));
    }
    // Bonuses against other kinds are listed only where one side has more than 0. For kind 2 the
    // target 1 was written above, so 2 and 3 are tested; for kind 3, with target 0, all of 1, 2
    // and 3 are. Kind 4 gets its line only as a target.
    for (int32_t u = 1; u <= 3; ++u) {
      if (u == target) continue;
      const float lv = GetIncreaseDamageAbilityValue(u, la), rv = GetIncreaseDamageAbilityValue(u, ra);
      if (lv > 0 || rv > 0)
        line(GetIncreaseDamageAbilityTitle(u), FleetInfoValueText(la, lv), FleetInfoValueText(ra, rv));
    }
    // The lines just popped joined the table behind the marker. It has to be last again, or the
    // height would be measured above them.
    if (widgetBottom) widgetBottom->transform()->SetAsLastSibling();
  }
  // Also runs without ability lines, so a row that was tall for the last report shrinks again.
  FleetInfoFit(table, _widget, widgetBottom);
  return *this;
}

// Asks the server for the battle details of the row's mail and opens the popup from the answer.
// The mail is looked up at the click, so if it is no longer in the store nothing is sent.
void UiFrameBattleReportShipInformation::OnClickDetail() {
  if (_mailId.empty()) return;
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!mail) return;
  using Call = Net::Web::Protocol::MailGetBattleDetails;
  // The completion handler captures nothing and works only on the call it is given, so it does not
  // depend on the row still being there when the answer comes.
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<Call>(mail->CategoryId, mail->Id), Call::OnComplete{}, Call::OnComplete([](Call& call) {
        const auto type = UI_::FrameClassByName(UiframeBattleReportFleetInformation::kWarDetailPopUp);
        if (!type) return;  // the look-up logged the missing popup
        auto popup = UI_::OpenPopUp(*type, true, true);
        // The popup is reached through its interface alone. The cast gives null for an empty popup
        // or a class without that interface, and without received data the popup stays open
        // unfilled.
        if (auto* detail = dynamic_cast<IUiMailWarDetailPopUp*>(popup.Get()); detail && call.Receive)
          detail->Set(call.Receive->details);
      }),
      Call::OnComplete{}, Net::Web::Manager::LockType::Delayed);
}

// ---- the tab ----

UiframeBattleReportFleetInformation::UiframeBattleReportFleetInformation() = default;
// The rows already made, the mail id and _widget are left out, so a clone does not share rows with
// its source and builds its own at the first fill.
UiframeBattleReportFleetInformation::UiframeBattleReportFleetInformation(
    const UiframeBattleReportFleetInformation& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      uiframeShipInformation(other.uiframeShipInformation),
      table(other.table),
      uiframeCaptainInformation(other.uiframeCaptainInformation),
      widgetBottom(other.widgetBottom) {}
UiframeBattleReportFleetInformation::~UiframeBattleReportFleetInformation() = default;

void UiframeBattleReportFleetInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeShipInformation), v(table), v(uiframeCaptainInformation), v(widgetBottom);
  // The rows are made at run time and are not a registered field, so they are passed to the
  // visitor separately.
  for (auto& r : _shipItems) v(r);
}

void UiframeBattleReportFleetInformation::Awake() {
  UiFrame::Awake();
  // This frame is only the pattern for the kind rows and is not to be seen as a row itself; each
  // copy is switched on when it is made.
  FleetInfoShow(uiframeShipInformation, false);
  _widget = GetComponent<Widgets::Widget>();
}

// Only stores the id. Rows receive it in SetFleetInformation, so a change made after that reaches
// them at the next fill.
UiframeBattleReportFleetInformation& UiframeBattleReportFleetInformation::SetMailId(const std::string& mailId) {
  _mailId = mailId;
  return *this;
}

// Passes the left side to column 0 and the right side to column 1. The leader flags are separate,
// so one column can be greyed while the other keeps its colours.
UiframeBattleReportFleetInformation& UiframeBattleReportFleetInformation::SetCaptainInformation(
    const P::hero* leftCaptain, const P::hero* leftSubCaptain, bool leftIsLeader, const P::hero* rightCaptain,
    const P::hero* rightSubCaptain, bool rightIsLeader) {
  if (uiframeCaptainInformation) {
    uiframeCaptainInformation->SetCaptain(0, leftCaptain, leftSubCaptain, leftIsLeader);
    uiframeCaptainInformation->SetCaptain(1, rightCaptain, rightSubCaptain, rightIsLeader);
  }
  return *this;
}

// Fills the four kind rows, making them on the first call and using them again afterwards. A kind
// missing from a side's map counts as no ships there, so a row appears even if neither side had
// that kind.
UiframeBattleReportFleetInformation& UiframeBattleReportFleetInformation::SetFleetInformation(
    const MailWarShipsByKind& leftShips, const P::MailWarShipAbilityInfo* leftAbility,
    const MailWarShipsByKind& rightShips, const P::MailWarShipAbilityInfo* rightAbility) {
  // The order never changes, so a kept row always serves the same kind: index 2 is kind 4 and
  // index 3 is kind 3.
  static constexpr int32_t kRowKinds[] = {1, 2, 4, 3};
  for (size_t i = 0; i < 4; ++i) {
    const int32_t kind = kRowKinds[i];
    if (i >= _shipItems.size()) {
      // Without a template or a usable copy the loop ends. Rows made earlier stay filled, and the
      // tab is still measured below.
      if (!uiframeShipInformation) break;
      auto copy = Engine::Instantiate(uiframeShipInformation->sceneObject(), table ? table->transform() : transform(), false);
      auto row = copy ? copy->GetComponent<UiFrameBattleReportShipInformation>() : Engine::Ref<UiFrameBattleReportShipInformation>();
      if (!row) break;
      row->transform()->localPosition(Engine::Vector3(0, 0, 0));
      row->transform()->localScale(Engine::Vector3(1, 1, 1));
      // The template was hidden in Awake, so the copy has to be switched on explicitly.
      row->sceneObject()->SetActive(true);
      _shipItems.push_back(row);
    }
    // The pointer leads into the caller's map and is used only during this fill.
    auto find = [kind](const MailWarShipsByKind& ships) {
      const auto it = ships.find(kind);
      return it == ships.end() ? nullptr : &it->second;
    };
    // Its kind stays; what the last report filled in is set back, and the
    // kind's name and icon are read from the ship table as it stands now.
    DevKit_::UI_::HandOutOwnClone(_shipItems[i]);
    // The kind is set before the ships, since SetShipInformation derives the bonus lines from it.
    _shipItems[i]->SetShipType(kind);
    _shipItems[i]->SetMailId(_mailId).SetShipInformation(find(leftShips), FleetInfoKindAbility(leftAbility, kind),
                                                         find(rightShips), FleetInfoKindAbility(rightAbility, kind));
  }
  // The bottom marker stands below the rows at every fill: a hand-out puts
  // it back at its made place, before the rows made since.
  if (widgetBottom) widgetBottom->transform()->SetAsLastSibling();
  // Comes after the loop because each row has set its own height by then, and the tab's height
  // depends on how the finished rows stack.
  FleetInfoFit(table, _widget, widgetBottom);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
