// The radar's detail pages and their blocks.
#include "screens/base/modules/radar/ui_module_radar_detail.h"

#include <cmath>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/state/base/radar_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/data_helper.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/controlcenter/ui_assemble_info.h"
#include "screens/base/modules/radar/ui_module_radar.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_component.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_progress.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Module::Radar {

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using ControlCenter::UiAssembleCaptainInfo;
using ControlCenter::UiAssembleShipInfo;
using Fleet = UiModuleRadarDetailFleet;
using Assemble = UiModuleRadarDetailAssemble;
using Resource = UiModuleRadarDetailResource;
using Research = UiModuleRadarDetailResearch;
using TechInfo = UiModuleRadarTechInfo;
using Skill = UiModuleRadarDetailCommanderSkill;
using Base = UiModuleRadarDetailBase;
using Attack = UiModuleRadarDetailAttack;
using Support = UiModuleRadarDetailSupport;

// Adds the fields that the two detail pages share to a page type's registration. It is a template
// because it takes the builder of whichever page is being registered; the hostile and the friendly
// page both pass theirs in, so a field added to the shared base needs one line here rather than
// one per page.
template <class B>
void BaseFields(B& b) {
  b.Field("LabelStatus", &Base::LabelStatus)
      .Field("SpriteIconStatus", &Base::SpriteIconStatus)
      .Field("SpriteBackground", &Base::SpriteBackground)
      .Field("IconProfile", &Base::IconProfile)
      .Field("LabelName", &Base::LabelName)
      .Field("LabelLevel", &Base::LabelLevel)
      .Field("LabelFrom", &Base::LabelFrom)
      .Field("TargetIconProfile", &Base::TargetIconProfile)
      .Field("SpriteTargetProfile", &Base::SpriteTargetProfile)
      .Field("LabelTargetName", &Base::LabelTargetName)
      .Field("LabelTarget", &Base::LabelTarget)
      .Field("LabelTroopTitle", &Base::LabelTroopTitle)
      .Field("LabelStaticTotalship", &Base::LabelStaticTotalship)
      .Field("LabelTotalship", &Base::LabelTotalship)
      .Field("TotalTroop", &Base::TotalTroop)
      .Field("LabelStaticTroop", &Base::LabelStaticTroop)
      .Field("LabelTroop", &Base::LabelTroop)
      .Field("ProgressArrive", &Base::ProgressArrive)
      .Field("ScrollView", &Base::ScrollView)
      .Field("ScrollTable", &Base::ScrollTable)
      .Field("FleetInfo", &Base::FleetInfo)
      .Field("SampleAssemble", &Base::SampleAssemble)
      .Field("BtnIgnore", &Base::BtnIgnore);
}

// The lambda runs when this constant is initialised, so the registrations happen as part of the
// program's static initialisation and nothing has to call them. The value itself carries no
// information; it exists so that there is something to initialise.
const bool kDetailTypes = [] {
  Engine::TemplateTypes::Register<Fleet>(Fleet::FullName)
      .Field("LabelTitle", &Fleet::LabelTitle)
      .Field("TableMain", &Fleet::TableMain)
      .Field("CaptainInfo", &Fleet::CaptainInfo)
      .Field("GridCaptain", &Fleet::GridCaptain)
      .Field("sample_captain", &Fleet::sample_captain)
      .Field("ShipInfo", &Fleet::ShipInfo)
      .Field("TableShip", &Fleet::TableShip)
      .Field("sample_ship", &Fleet::sample_ship);
  Engine::TemplateTypes::Register<Assemble>(Assemble::FullName)
      .Field("IconProfile", &Assemble::IconProfile)
      .Field("SpriteProfile", &Assemble::SpriteProfile)
      .Field("LabelName", &Assemble::LabelName)
      .Field("LabelLevel", &Assemble::LabelLevel)
      .Field("LabelStaticShipCount", &Assemble::LabelStaticShipCount)
      .Field("LabelShipCount", &Assemble::LabelShipCount)
      .Field("ToggleArrow", &Assemble::ToggleArrow)
      .Field("TableMain", &Assemble::TableMain)
      .Field("SampleFleet", &Assemble::SampleFleet);
  // These handlers are registered by message name, apart from the listeners that Awake adds to the
  // toggle in code.
  Engine::Messages::Register<Assemble>("OnClick", &Assemble::OnClick);
  Engine::Messages::Register<Assemble>("OnToggleChange", &Assemble::OnToggleChange);
  Engine::Messages::Register<Assemble>("OnClose", &Assemble::OnClose);
  Engine::Messages::Register<Fleet>("OnClose", &Fleet::OnClose);
  Engine::TemplateTypes::Register<Resource>(Resource::FullName)
      .Field("LabelTitle", &Resource::LabelTitle)
      .Field("Mineral", &Resource::Mineral)
      .Field("Metal", &Resource::Metal)
      .Field("Gas", &Resource::Gas)
      .Field("Silver", &Resource::Silver)
      .Field("LabelStaticMineral", &Resource::LabelStaticMineral)
      .Field("LabelMineral", &Resource::LabelMineral)
      .Field("LabelStaticMetal", &Resource::LabelStaticMetal)
      .Field("LabelMetal", &Resource::LabelMetal)
      .Field("LabelStaticGas", &Resource::LabelStaticGas)
      .Field("LabelGas", &Resource::LabelGas)
      .Field("LabelStaticSilver", &Resource::LabelStaticSilver)
      .Field("LabelSilver", &Resource::LabelSilver);
  Engine::Messages::Register<Resource>("OnClose", &Resource::OnClose);
  Engine::TemplateTypes::Register<TechInfo>(TechInfo::FullName)
      .Field("icon_root", &TechInfo::icon_root)
      .Field("LabelName", &TechInfo::LabelName)
      .Field("LabelCount", &TechInfo::LabelCount);
  Engine::TemplateTypes::Register<Research>(Research::FullName)
      .Field("LabelTitle", &Research::LabelTitle)
      .Field("GridTech", &Research::GridTech)
      .Field("sample", &Research::sample);
  Engine::Messages::Register<Research>("OnClose", &Research::OnClose);
  Engine::TemplateTypes::Register<Skill>(Skill::FullName)
      .Field("LabelTitle", &Skill::LabelTitle)
      .Field("LabelStaticBattle", &Skill::LabelStaticBattle)
      .Field("LableBattleCount", &Skill::LableBattleCount)
      .Field("LabelStaticSupport", &Skill::LabelStaticSupport)
      .Field("LabelSupportCount", &Skill::LabelSupportCount)
      .Field("LabelStaticGovernance", &Skill::LabelStaticGovernance)
      .Field("LabelGovernanceCount", &Skill::LabelGovernanceCount);
  Engine::Messages::Register<Skill>("OnClose", &Skill::OnClose);
  // The page is declared as inheriting from UiPageForZov directly. The shared base in between gets
  // no template type of its own here, which is why BaseFields has to add its members to this
  // registration and again to the friendly page's.
  auto attack = Engine::TemplateTypes::Register<Attack>(Attack::FullName).Inherits<Zov::Scene::Ui::UiPageForZov>();
  BaseFields(attack);
  attack.Field("SpriteProfile", &Attack::SpriteProfile)
      .Field("TroopInfo", &Attack::TroopInfo)
      .Field("TableTroopInfo", &Attack::TableTroopInfo)
      .Field("ButtonGrid", &Attack::ButtonGrid)
      .Field("BtnRequest", &Attack::BtnRequest);
  auto support = Engine::TemplateTypes::Register<Support>(Support::FullName).Inherits<Zov::Scene::Ui::UiPageForZov>();
  BaseFields(support);
  support.Field("WidgetTroopInfo", &Support::WidgetTroopInfo)
      .Field("TableTroop", &Support::TableTroop)
      .Field("TotalBattleship", &Support::TotalBattleship)
      .Field("ResourceInfo", &Support::ResourceInfo);
  // Registered on the shared base, not once per page, since OnArrived is defined there.
  Engine::Messages::Register<Base>("OnArrived", &Base::OnArrived);
  return true;
}();

// Shows or hides a widget's whole scene object. An empty reference is skipped, so a template that
// lacks one of these widgets still fills the rest of its page.
template <class W>
void ModuleRadarDetailShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Label setter that skips an empty reference, for text that is already finished. Text made from
// player or guild names must be escaped by the caller.
void SetX(const Engine::Ref<XUILabel>& label, const std::string& text) {
  if (label) label->Set(text);
}

void SetLocalizedX(const Engine::Ref<XUILabel>& label, int32_t key) {
  if (label) label->Set(ToLocalize(key));
}

// Reads one coordinate, with 0 for an index past the end. A position of {12} therefore reads as 12
// and 0, and an empty one as 0 and 0, without touching memory outside the vector.
int32_t ModuleRadarDetailAt(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// A decimal text id, or 0 (logged) for anything else.
int32_t TextIdOf(const std::string& text, const char* what) {
  // std::stoi throws on text with no leading number and on numbers too large for an int; both
  // exceptions end in the log line below.
  try {
    size_t used = 0;
    const int32_t id = std::stoi(text, &used);
    // The whole text must have been consumed. For "12ab" stoi returns 12 with used at 2 while the
    // size is 4, so the text is rejected and 0 is returned.
    if (used == text.size()) return id;
  } catch (const std::exception&) {
  }
  Debug::LogError(std::string("UiModuleRadarDetail: the ") + what + " is not a text id: " + text);
  return 0;
}

// A label that carries a button jumps to the cell when tapped.
void SetJump(const Engine::Ref<XUILabel>& label, const std::vector<int32_t>& point) {
  if (!label) return;
  if (auto button = label->sceneObject()->GetComponent<Widgets::Button>()) {
    // The point is captured by value, because the tap comes long after the caller's vector may
    // have gone.
    button->onClick.Set([point] { JumpToFieldPosition(point); });
  }
}

// Clones a sample under the given parent. Without a sample the result is empty, and callers must
// check for that before using the piece or storing it in a pool.
template <class T>
Engine::Ref<T> CloneUnder(const Engine::Ref<T>& sample, const Engine::Ref<Engine::Transform>& parent) {
  if (!sample) return {};
  auto copy = Engine::Instantiate(sample, parent);
  return copy;
}

}  // namespace

// ---- fleet block ----

Fleet::UiModuleRadarDetailFleet(const UiModuleRadarDetailFleet& other)
    : Component(other), LabelTitle(other.LabelTitle), TableMain(other.TableMain), CaptainInfo(other.CaptainInfo),
      GridCaptain(other.GridCaptain), sample_captain(other.sample_captain), ShipInfo(other.ShipInfo),
      TableShip(other.TableShip), sample_ship(other.sample_ship), situationType(other.situationType) {}

Fleet::~UiModuleRadarDetailFleet() = default;

// Sets up the captions, hides the samples and links the layout events. Set calls this itself, so
// the block is ready even if it is filled before the engine has woken it.
void Fleet::Awake() {
  // A second run would add the two listeners again and lay everything out twice per change. The
  // copy constructor does not carry the flag over, so a clone does its own setup.
  if (_created) return;
  _created = true;
  SetLocalizedX(LabelTitle, kTextTitle);
  ModuleRadarDetailShowW(sample_captain, false);
  ModuleRadarDetailShowW(sample_ship, false);
  Engine::Ref<Fleet> self(this);
  // First link of the layout chain: when the ship table has been laid out, the main table around
  // it must be laid out again, because its content may have changed height.
  if (TableShip) TableShip->onReposition.AddListener([self] {
      if (self && self->TableMain) self->TableMain->Reposition();
    });
  // Second link: the main table passes the change on to the owner. The callback is looked up when
  // the event fires, so Set can replace it without adding another listener.
  if (TableMain) TableMain->onReposition.AddListener([self] {
      if (self && self->_onReposition) self->_onReposition();
    });
}

// Fills the block for one fleet. It adds pieces on top of whatever is active, so Close has to run
// between two fills, or the captains and ships of the previous fleet would stay beside the new
// ones.
void Fleet::Set(Type type, const FleetInfo& fleet, std::function<void()> callback) {
  Awake();
  // Must be set before any piece is added: AddCaptain and AddShip read it to decide how much of
  // the fleet may be shown.
  situationType = type;
  // Stored before the tables are laid out below, so that their events reach the new owner and not
  // the one from an earlier fill.
  _onReposition = std::move(callback);
  sceneObject()->SetActive(true);
  // Hidden first and shown again by AddCaptain, so a fleet with neither captain nor sub captain
  // leaves no empty captain section.
  if (CaptainInfo) CaptainInfo->SetActive(false);
  if (fleet.captain) AddCaptain(fleet.captain->hero_id, fleet.captain->level);
  if (fleet.sub_captain) AddCaptain(fleet.sub_captain->hero_id, fleet.sub_captain->level);
  if (GridCaptain) GridCaptain->Reposition();
  // Pieces are added in the order of the sorted list, not in that of the departure map.
  for (const auto& [key, count] : Zov::Data::Helper::GetSortedShipListByGrade(fleet.departure_ships)) {
    AddShip(key, count);
  }
  // Comes after the last ship, as this layout starts the chain that tells the owner about the
  // block's final size.
  if (TableShip) TableShip->Reposition();
}

// Takes the first inactive piece from the pool, or clones the sample and adds the clone to the
// pool. With two parked pieces, a captain and a sub captain reuse both and nothing is cloned.
// Returns an empty reference when there is no sample.
Engine::Ref<UiAssembleCaptainInfo> Fleet::AddCaptain(const std::string& captainKey, int32_t level) {
  if (CaptainInfo) CaptainInfo->SetActive(true);
  Engine::Ref<UiAssembleCaptainInfo> piece;
  for (const auto& p : captain_list) {
    if (p && !p->sceneObject()->activeSelf()) {
      piece = p;
      break;
    }
  }
  if (!piece) {
    // Without a grid the clone goes directly under the block itself.
    piece = CloneUnder(sample_captain, GridCaptain ? GridCaptain->transform() : transform());
    if (!piece) return {};
    captain_list.push_back(piece);
  }
  // The search above takes an inactive piece for a free one, so a piece must be handed out before
  // the next call, or two captains would share it.
  DevKit_::UI_::HandOutOwnClone(piece);
  // Captains of a hostile fleet stay covered until the radar shows them.
  piece->Set(captainKey, level, !UiModuleRadar::IsShowCaptainDetail(situationType));
  return piece;
}

// Same pooling as AddCaptain, with the ship table as parent. The count goes through the radar's
// text gate, so for a hostile fleet the piece may show something other than the plain number.
Engine::Ref<UiAssembleShipInfo> Fleet::AddShip(const std::string& shipKey, int32_t count) {
  Engine::Ref<UiAssembleShipInfo> piece;
  for (const auto& p : ship_list) {
    if (p && !p->sceneObject()->activeSelf()) {
      piece = p;
      break;
    }
  }
  if (!piece) {
    piece = CloneUnder(sample_ship, TableShip ? TableShip->transform() : transform());
    if (!piece) return {};
    ship_list.push_back(piece);
  }
  // Position and scale are reset for reused and new pieces alike, so nothing left from an earlier
  // layout or from cloning carries over into the table.
  piece->transform()->localPosition({0, 0, 0});
  piece->transform()->localScale({1, 1, 1});
  DevKit_::UI_::HandOutOwnClone(piece);
  // Stays 0 if the key cannot be read as a number. The failure is logged and the piece is still
  // filled with id 0, so one bad key does not stop the remaining ships.
  int32_t shipId = 0;
  try {
    shipId = std::stoi(shipKey);
  } catch (const std::exception&) {
    Debug::LogError("UiModuleRadarDetailFleet: invalid shipkey : " + shipKey);
  }
  piece->Set(shipId, UiModuleRadar::TextFleetShipCount(situationType, count));
  return piece;
}

// Parks the pieces instead of destroying them. They stay in their lists, where the next Set finds
// them as free ones.
void Fleet::Close() {
  for (const auto& p : captain_list) DevKit_::UI_::ParkOwnClone(p);
  for (const auto& p : ship_list) DevKit_::UI_::ParkOwnClone(p);
  sceneObject()->SetActive(false);
}

// Besides the template's own references this visits the cloned pieces, which are held in the two
// lists. A new reference member has to be added here as well as to the registration and the copy
// constructor.
void Fleet::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(LabelTitle);
  v(TableMain);
  v(CaptainInfo);
  v(GridCaptain);
  v(sample_captain);
  v(ShipInfo);
  v(TableShip);
  v(sample_ship);
  for (auto& p : captain_list) v(p);
  for (auto& p : ship_list) v(p);
}

// ---- assemble row ----

Assemble::UiModuleRadarDetailAssemble() = default;

// Copies the template references and the type, but not the fleet record, the unfolded block, the
// size callback or the setup flags. Those belong to one row, and a clone sharing them would answer
// for another row's fleet.
Assemble::UiModuleRadarDetailAssemble(const UiModuleRadarDetailAssemble& other)
    : Component(other), IconProfile(other.IconProfile), SpriteProfile(other.SpriteProfile), LabelName(other.LabelName),
      LabelLevel(other.LabelLevel), LabelStaticShipCount(other.LabelStaticShipCount),
      LabelShipCount(other.LabelShipCount), ToggleArrow(other.ToggleArrow), TableMain(other.TableMain),
      SampleFleet(other.SampleFleet), situationType(other.situationType) {}

Assemble::~UiModuleRadarDetailAssemble() = default;

// One-time setup, guarded as in the fleet block. It is also called from Set, so a fresh clone has
// its toggle listener before the toggle is first changed.
void Assemble::Awake() {
  if (_created) return;
  _created = true;
  Engine::Ref<Assemble> self(this);
  if (ToggleArrow) {
    ToggleArrow->SetHighlight(false);
    ToggleArrow->onToggleChange.AddListener([self] {
      if (self) self->OnToggleChange();
    });
  }
  SetLocalizedX(LabelStaticShipCount, kTextShipCount);
  ModuleRadarDetailShowW(SampleFleet, false);
}

// Fills the folded row. The fleet is copied because its detail block is built later, when the
// player unfolds the row, and the caller's list may be gone by then.
void Assemble::Set(const Zov::Data::Source::Packet::FleetInfo& fleet, Type type) {
  Awake();
  fleet_info = std::make_unique<Zov::Data::Source::Packet::FleetInfo>(fleet);
  situationType = type;
  // For a monster assembly the name field holds a decimal text id and the image field a sprite
  // name. For the others the name is literal text and the image goes to the profile icon.
  if (type == Type::monster_attack_assemble) {
    if (SpriteProfile) SpriteProfile->spriteName = fleet.profile_image;
    SetX(LabelName, ToLocalize(TextIdOf(fleet.name, "monster name")));
  } else {
    if (IconProfile) IconProfile->Set(fleet.profile_image);
    // The name is free text, so it is escaped to keep brackets in it from being read as label
    // markup. The guild brackets are part of the escaped string: guild ABC and name Bo give "[ABC]
    // Bo" on screen.
    SetX(LabelName, Widgets::EscapeMarkup("[" + fleet.guild_short_name + "] " + fleet.name));
  }
  SetX(LabelLevel, UiModuleRadar::TextCommanderLevel(type, fleet.commander_level));
  // Summed in 64 bits and clamped only for display. Two entries of 2,000,000,000 add up to
  // 4,000,000,000, which would overflow an int32_t and is shown from the clamped value
  // 2,147,483,647 instead.
  int64_t total = 0;
  for (const auto& [key, count] : fleet.departure_ships) total += count;
  // An empty ship map gives an empty label, not a count of 0: the answer named no ships, which is
  // not the same as a fleet without any.
  SetX(LabelShipCount, fleet.departure_ships.empty()
                           ? std::string()
                           : UiModuleRadar::TextFleetShipCount(type, Zov::Number::ClampTo<int32_t>(total)));
  // A reused row starts folded, whatever state its previous fleet left it in.
  if (ToggleArrow) ToggleArrow->Set(false);
}

// Tapping the row flips the arrow and nothing more; the folding itself is done in OnToggleChange,
// so both ways of unfolding share one path.
void Assemble::OnClick() {
  if (ToggleArrow) ToggleArrow->Set(!ToggleArrow->value());
}

// Folds or unfolds the fleet block to match the arrow. The block is built at the first unfolding
// and kept after that, so later changes only show and hide it until Close drops it.
void Assemble::OnToggleChange() {
  if (!ToggleArrow) return;
  if (!ToggleArrow->value()) {
    ModuleRadarDetailShowW(FleetInfo, false);
    // Hiding the block does not by itself move the rows below, so the page is asked to lay out its
    // table again.
    if (onChangeSize) onChangeSize();
    return;
  }
  // A hostile fleet unfolds only once the radar shows fleet details.
  if (!UiModuleRadar::IsShowFleetDetail(situationType)) return;
  // Built on demand, which spares the clones of captains and ships for rows that are never opened.
  if (!FleetInfo) {
    FleetInfo = CloneUnder(SampleFleet, TableMain ? TableMain->transform() : transform());
    Engine::Ref<Assemble> self(this);
    if (FleetInfo && fleet_info) {
      // The size change travels by events here: the block lays out its tables, this callback lays
      // out the row's table, and that table's listener calls onChangeSize. The branch for an
      // existing block has no such fill and calls onChangeSize directly.
      FleetInfo->Set(situationType, *fleet_info, [self] {
        if (self && self->TableMain) self->TableMain->Reposition();
      });
    }
  } else if (onChangeSize) {
    onChangeSize();
  }
  ModuleRadarDetailShowW(FleetInfo, true);
}

// Replaces the callback on each call but adds the table listener once. The page calls this again
// whenever it reuses the row, and without the flag every reuse would add one more layout of the
// page per change.
void Assemble::SetChangeSizeEvent(std::function<void()> callback) {
  onChangeSize = std::move(callback);
  // Without a main table the callback is still kept, since OnToggleChange also calls it directly.
  if (!TableMain || _sizeListener) return;
  _sizeListener = true;
  Engine::Ref<Assemble> self(this);
  TableMain->onReposition.AddListener([self] {
    if (self && self->onChangeSize) self->onChangeSize();
  });
}

// Returns the row to the page's pool. Unlike the row, its fleet block is destroyed, because it was
// filled for one fleet.
void Assemble::Close() {
  if (FleetInfo) {
    FleetInfo->Close();
    Engine::ObjectOps::Destroy(FleetInfo->sceneObject());
  }
  // Must be cleared: OnToggleChange builds a block only while this is empty, so a leftover
  // reference would keep the next fleet's block from being built.
  FleetInfo = {};
  DevKit_::UI_::ParkOwnClone(sceneObject());
}

// FleetInfo is the block cloned at run time, not a template field, and is empty until the row has
// been unfolded.
void Assemble::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconProfile);
  v(SpriteProfile);
  v(LabelName);
  v(LabelLevel);
  v(LabelStaticShipCount);
  v(LabelShipCount);
  v(ToggleArrow);
  v(TableMain);
  v(SampleFleet);
  v(FleetInfo);
}

// ---- resources ----

void Resource::Awake() {
  SetLocalizedX(LabelStaticMineral, 100194);
  SetLocalizedX(LabelStaticMetal, 100195);
  SetLocalizedX(LabelStaticGas, 100196);
  SetLocalizedX(LabelStaticSilver, 100197);
}

// Shows the four resource rows with amounts looked up by key. A key missing from the map shows as
// 0 and its row stays visible; keys other than these four are ignored.
void Resource::Set(const Zov::X::OrderedMap<std::string, double>& resources) {
  sceneObject()->SetActive(true);
  // Ties each row's group to its value label and map key. The table holds pointers to the members,
  // so no references are copied, and another resource needs one more entry here and its group in
  // Close.
  const std::pair<const Engine::Ref<XUIComponent>*, std::pair<const Engine::Ref<XUILabel>*, const char*>> rows[] = {
      {&Mineral, {&LabelMineral, "mineral"}},
      {&Metal, {&LabelMetal, "metal"}},
      {&Gas, {&LabelGas, "gas"}},
      {&Silver, {&LabelSilver, "silver"}}};
  for (const auto& [group, value] : rows) {
    if (*group) (*group)->SetEnable(true);
    const auto amount = resources.find(value.second);
    // Amounts are whole units on screen, cut towards zero.
    const int64_t whole = amount != resources.end() ? Zov::Number::TruncToInt64(amount->second) : 0;
    // An amount of 1999.9 arrives here as 1999.
    if (*value.first) (*value.first)->SetCount(whole, 1);
  }
}

// Switches off the groups as well as the block; Set enables both again.
void Resource::Close() {
  for (const auto* group : {&Mineral, &Metal, &Gas, &Silver}) {
    if (*group) (*group)->SetEnable(false);
  }
  sceneObject()->SetActive(false);
}

void Resource::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(LabelTitle);
  v(Mineral);
  v(Metal);
  v(Gas);
  v(Silver);
  v(LabelStaticMineral);
  v(LabelMineral);
  v(LabelStaticMetal);
  v(LabelMetal);
  v(LabelStaticGas);
  v(LabelGas);
  v(LabelStaticSilver);
  v(LabelSilver);
}

// ---- labelled-only blocks ----

void TechInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(icon_root);
  v(LabelName);
  v(LabelCount);
}

// The list of rows is left out, so a copy builds its own instead of handing out rows that belong
// to the original.
Research::UiModuleRadarDetailResearch(const UiModuleRadarDetailResearch& other)
    : Component(other), LabelTitle(other.LabelTitle), GridTech(other.GridTech), sample(other.sample) {}

// The sample is hidden so that only its clones appear in the grid.
void Research::Awake() {
  SetLocalizedX(LabelTitle, 100818);
  ModuleRadarDetailShowW(sample, false);
}

// Hands out an unfilled row and returns it for the caller to fill. It neither shows the block nor
// lays out the grid. Returns an empty reference when there is no sample to clone.
Engine::Ref<TechInfo> Research::AddTech() {
  Engine::Ref<TechInfo> row;
  // Searches from the end, so with rows A and B both parked, B is handed out first and then A.
  for (auto it = tech_list.rbegin(); it != tech_list.rend(); ++it) {
    if (*it && !(*it)->sceneObject()->activeSelf()) {
      row = *it;
      break;
    }
  }
  if (!row) {
    row = CloneUnder(sample, GridTech ? GridTech->transform() : transform());
    if (!row) return {};
    tech_list.push_back(row);
  }
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

void Research::Close() {
  for (const auto& row : tech_list) DevKit_::UI_::ParkOwnClone(row);
  // Laid out after the rows are parked, while the block is still active.
  if (GridTech) GridTech->Reposition();
  sceneObject()->SetActive(false);
}

void Research::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(LabelTitle);
  v(GridTech);
  v(sample);
  for (auto& row : tech_list) v(row);
}

void Skill::Awake() {
  SetLocalizedX(LabelTitle, 104502);
  SetLocalizedX(LabelStaticBattle, 100334);
  SetLocalizedX(LabelStaticSupport, 102492);
  SetLocalizedX(LabelStaticGovernance, 103211);
}

// There are no cloned pieces here, so hiding the block is enough.
void Skill::Close() { sceneObject()->SetActive(false); }

void Skill::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(LabelTitle);
  v(LabelStaticBattle);
  v(LableBattleCount);
  v(LabelStaticSupport);
  v(LabelSupportCount);
  v(LabelStaticGovernance);
  v(LabelGovernanceCount);
}

// ---- shared page ----

Base::UiModuleRadarDetailBase() = default;

// The current situation and the cloned assembly rows are not copied; they belong to the page that
// was filled.
Base::UiModuleRadarDetailBase(const UiModuleRadarDetailBase& other)
    : UiPageForZov(other), LabelStatus(other.LabelStatus), SpriteIconStatus(other.SpriteIconStatus),
      SpriteBackground(other.SpriteBackground), IconProfile(other.IconProfile), LabelName(other.LabelName),
      LabelLevel(other.LabelLevel), LabelFrom(other.LabelFrom), TargetIconProfile(other.TargetIconProfile),
      SpriteTargetProfile(other.SpriteTargetProfile), LabelTargetName(other.LabelTargetName),
      LabelTarget(other.LabelTarget), LabelTroopTitle(other.LabelTroopTitle),
      LabelStaticTotalship(other.LabelStaticTotalship), LabelTotalship(other.LabelTotalship),
      TotalTroop(other.TotalTroop), LabelStaticTroop(other.LabelStaticTroop), LabelTroop(other.LabelTroop),
      ProgressArrive(other.ProgressArrive), ScrollView(other.ScrollView), ScrollTable(other.ScrollTable),
      FleetInfo(other.FleetInfo), SampleAssemble(other.SampleAssemble), BtnIgnore(other.BtnIgnore) {}

Base::~UiModuleRadarDetailBase() = default;

// Work that is done once per page: fixed captions, the ignore button and hiding the row sample.
// The derived pages call this first and then add their own buttons and formats.
void Base::InitializePage() {
  UiPageForZov::InitializePage();
  SetLocalizedX(LabelTroopTitle, 102552);
  SetLocalizedX(LabelStaticTotalship, 102265);
  SetLocalizedX(LabelStaticTroop, 102558);
  if (BtnIgnore) {
    BtnIgnore->SetMainLabel(ToLocalize(102554));
    Engine::Ref<Base> self(this);
    BtnIgnore->SetEvent([self] {
      // The handler reads the stored situation at the moment of the tap, so the button set up here
      // serves whichever movement the page was last filled with.
      if (!self || !self->_situation) return;
      if (auto approach = Data::Manager::Common::ApproachInfo()) approach->SetIgnore(self->_situation->event_id);
      // Pushes a default-built radar notify through the data manager. It comes after SetIgnore so
      // that whatever reacts to it already reads the new mark.
      Data::Manager::UpdateSourceData({std::make_shared<P::AddRadarNotify>(std::make_shared<P::RadarNotify>())});
      if (self->BtnIgnore) self->BtnIgnore->SetGrayScale(true);
    });
  }
  ModuleRadarDetailShowW(SampleAssemble, false);
}

// Empties the page before the framework's own sleep step. The rows stay in the list but inactive,
// ready for the next fill; this is the Close that the fleet block needs between two fills.
void Base::OnSleep() {
  if (FleetInfo) FleetInfo->Close();
  for (const auto& row : assemble_fleet_list) {
    if (row) row->Close();
  }
  UiPageForZov::OnSleep();
}

// Returns the first inactive row, or a new clone that joins the pool. The caller must hand the row
// out before asking again, as an inactive row would be returned a second time.
Engine::Ref<Assemble> Base::GetListItem() {
  for (const auto& row : assemble_fleet_list) {
    if (row && !row->sceneObject()->activeSelf()) return row;
  }
  auto row = CloneUnder(SampleAssemble, ScrollTable ? ScrollTable->transform() : transform());
  if (row) assemble_fleet_list.push_back(row);
  return row;
}

// The end of the layout chain: size changes in the fleet block and in the assembly rows arrive
// here through their callbacks.
void Base::Reposition() {
  if (ScrollTable) ScrollTable->Reposition();
}

// Closes the page once the movement has arrived, as there is no longer an approach to show.
void Base::OnArrived() { Close(); }

// Fills what both pages have in common. SetContent must call it before anything else, because
// FillIgnore and the button handlers work on the situation stored here.
void Base::FillShared(const P::Situation& situation, Type type) {
  // A copy, since the buttons need the event id and the destination after the caller's data may
  // have gone.
  _situation = std::make_unique<P::Situation>(situation);
  if (SpriteBackground) SpriteBackground->spriteName = UiModuleRadarSimpleInfo::GetBackgroundSpriteName(type);
  SetX(LabelStatus, SituationExtension::TypeString(situation));
  if (SpriteIconStatus) SpriteIconStatus->spriteName = SituationExtension::TypeIconString(situation);
  // Level and start position go through the radar's text gates with the type, so a hostile
  // movement shows no more than the radar allows.
  SetX(LabelLevel, UiModuleRadar::TextCommanderLevel(type, situation.commander_lv));
  SetX(LabelFrom, UiModuleRadar::TextStartPosition(type, situation.start_point));
  // The target is drawn as a plain sprite, so the profile icon in the same place is switched off.
  ModuleRadarDetailShowW(TargetIconProfile, false);
  ModuleRadarDetailShowW(SpriteTargetProfile, true);
  if (SpriteTargetProfile) SpriteTargetProfile->spriteName = situation.TargetIconName();
  SetX(LabelTargetName, situation.TargetName());
  SetX(LabelTarget,
       Zov::Text::Format("X {0} , Y {1}", ModuleRadarDetailAt(situation.destination, 0), ModuleRadarDetailAt(situation.destination, 1)));
  SetJump(LabelTarget, situation.destination);
  UiModuleRadar::SetArrivalBar(ProgressArrive, type, situation);
  if (ScrollTable) {
    // Once: the first layout of the filled page starts the view at its top.
    auto handle = std::make_shared<Engine::EngineEvent<>::Handle>(0);
    // The listener's id is known only after AddListener has returned, yet the closure needs it to
    // remove itself. The shared handle bridges that: it is made first, captured, and then given
    // the id.
    Engine::Ref<Base> self(this);
    *handle = ScrollTable->onReposition.AddListener([self, handle] {
      if (!self) return;
      if (self->ScrollView) self->ScrollView->ResetPosition();
      // Removing the listener ends this closure: nothing of it is used after.
      auto table = self->ScrollTable;
      // The id is copied to the stack because the closure shares ownership of the handle.
      const auto id = *handle;
      if (table) table->onReposition.RemoveListener(id);
    });
  }
}

// Greys the ignore button when the movement is already ignored, and also when the approach data or
// the situation is absent. It must run after FillShared, which stores the situation it checks.
void Base::FillIgnore() {
  auto approach = Data::Manager::Common::ApproachInfo();
  const bool ignored = !approach || !_situation || approach->IsIgnore(_situation->event_id);
  if (BtnIgnore) BtnIgnore->SetGrayScale(ignored);
}

// Gives each fleet of an assembly its own row, reusing parked rows first. With three fleets and
// two parked rows, one new row is cloned.
void Base::FillAssembleRows(const std::vector<P::FleetInfo>& fleets, Type type) {
  Engine::Ref<Base> self(this);
  for (const auto& fleet : fleets) {
    auto row = GetListItem();
    // No row means there is no sample to clone, and the remaining fleets would fail in the same
    // way.
    if (!row) break;
    // Done before the next pass asks for a row, since GetListItem would otherwise return this one
    // again.
    DevKit_::UI_::HandOutOwnClone(row);
    row->Set(fleet, type);

    row->SetChangeSizeEvent([self] {
      if (self) self->Reposition();
    });
  }
  // One layout after the last row, and also for an empty list.
  Reposition();
}

// The assembly rows are visited too; each of them reports its own references, including an
// unfolded block.
void Base::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(LabelStatus);
  v(SpriteIconStatus);
  v(SpriteBackground);
  v(IconProfile);
  v(LabelName);
  v(LabelLevel);
  v(LabelFrom);
  v(TargetIconProfile);
  v(SpriteTargetProfile);
  v(LabelTargetName);
  v(LabelTarget);
  v(LabelTroopTitle);
  v(LabelStaticTotalship);
  v(LabelTotalship);
  v(TotalTroop);
  v(LabelStaticTroop);
  v(LabelTroop);
  v(ProgressArrive);
  v(ScrollView);
  v(ScrollTable);
  v(FleetInfo);
  v(SampleAssemble);
  v(BtnIgnore);
  for (auto& row : assemble_fleet_list) v(row);
}

// ---- hostile page ----

Attack::UiModuleRadarDetailAttack(const UiModuleRadarDetailAttack& other)
    : UiModuleRadarDetailBase(other), SpriteProfile(other.SpriteProfile), TroopInfo(other.TroopInfo),
      TableTroopInfo(other.TableTroopInfo), ButtonGrid(other.ButtonGrid), BtnRequest(other.BtnRequest) {}

// Adds the hostile page's own parts to the shared setup: the button that asks the guild for
// defence, and closing the page when the arrival bar reaches its end.
void Attack::InitializePage() {
  UiModuleRadarDetailBase::InitializePage();
  Engine::Ref<Attack> self(this);
  if (BtnRequest) {
    BtnRequest->SetMainLabel(ToLocalize(kTextRequest));
    BtnRequest->SetEvent([self] {
      if (self) self->OnClickRequest();
    });
  }
  if (ProgressArrive) ProgressArrive->onSlideEnd.AddListener([self] {
      if (self) self->OnArrived();
    });
}

// Fills the page for a hostile movement. The shared part comes first, then the sender, then the
// sections that the type calls for, and last the buttons.
void Attack::SetContent(const P::Situation& situation, const std::vector<P::FleetInfo>& fleetInfoList) {
  const Type type = SituationExtension::SituationType(situation);
  FillShared(situation, type);
  const bool monster = SituationExtension::IsMonster(situation);
  // The guild is checked before the monster case, so a sender with a guild id of 1 or more gets
  // its guild tag in front of the name.
  if (situation.guild_id >= 1) {
    SetX(LabelName, Widgets::EscapeMarkup("[" + situation.guild_short_name + "] " + situation.name));
  } else if (monster) {
    // A monster's name is a text id and its level is put in front: level 7 gives "Lv.7 " followed
    // by the localised name.
    SetX(LabelName, Zov::Text::Format("Lv.{0}", situation.commander_lv) + " " +
                        ToLocalize(TextIdOf(situation.name, "monster name")));
  } else {
    SetX(LabelName, Widgets::EscapeMarkup(situation.name));
  }
  ModuleRadarDetailShowW(IconProfile, true);
  ModuleRadarDetailShowW(SpriteProfile, false);
  if (IconProfile) {
    // Both cases use the same icon widget, but a monster's image is a sprite name, while other
    // senders' images go through the icon's normal setter.
    if (monster) {
      IconProfile->SetBySpriteName(situation.profile_image);
    } else {
      IconProfile->Set(situation.profile_image);
    }
  }
  // The jump is tied to the same kind of gate as the text. Otherwise tapping the label would lead
  // to a start position that the radar does not yet reveal.
  if (UiModuleRadar::StartPositionEnable(type)) SetJump(LabelFrom, situation.start_point);
  ModuleRadarDetailShowW(TroopInfo, type != Type::scout);
  ModuleRadarDetailShowW(TotalTroop, type == Type::attack_assemble || type == Type::monster_attack_assemble);
  // Laid out after the sections above have been shown or hidden, so that hidden ones leave no gap.
  if (TableTroopInfo) TableTroopInfo->Reposition();
  SetX(LabelTotalship, UiModuleRadar::TextTotalShipCount(type, situation.total_ship));

  Engine::Ref<Attack> self(this);
  // Shared layout callback for the fleet block. It holds a reference to the page instead of a bare
  // pointer, because layout events can come after this call has returned.
  auto relay = [self] {
    if (self) self->Reposition();
  };
  switch (type) {
    case Type::attack:
      // The fleet of a plain attack needs radar level 11: at level 10 the block is hidden, at 11
      // the case continues into the next one. A monster's attack has no such limit.
      if (UiModuleRadar::Level() < 11) {
        ModuleRadarDetailShowW(FleetInfo, false);
        break;
      }
      [[fallthrough]];
    case Type::monster_attack:
      // A single movement carries one fleet, so the first entry is used. With an empty list the
      // block is hidden instead of keeping old content.
      if (FleetInfo && !fleetInfoList.empty()) {
        FleetInfo->Set(type, fleetInfoList.front(), relay);
      } else {
        ModuleRadarDetailShowW(FleetInfo, false);
      }
      break;
    case Type::attack_assemble:
    case Type::monster_attack_assemble:
      FillAssembleRows(fleetInfoList, type);
      // Counts the fleets that take part, not their ships; the ship total is set separately above.
      SetX(LabelTroop, X::ToNumberWithComma(static_cast<int32_t>(fleetInfoList.size())));
      break;
    // A scout ends here and shows no fleet.
    default:
      break;
  }
  FillIgnore();
  auto guild = Data::Manager::Guild::MyGuild();
  if (BtnRequest) {
    // The request goes to the guild, so the button is offered only to a player who has one.
    BtnRequest->SetEnable(guild && guild->guild_id > 0);
    // An earlier request may have greyed the button; a new fill makes it look available again.
    BtnRequest->SetGrayScale(false);
  }
  // Comes after the request button has been enabled or disabled, so the remaining buttons close
  // up.
  if (ButtonGrid) ButtonGrid->Reposition();
}

// Sends the defence request for the attacked cell, then greys the button and confirms with a
// toast.
void Attack::OnClickRequest() {
  auto guild = Data::Manager::Guild::MyGuild();
  // The player may have left the guild since the page was filled.
  if (!guild || guild->guild_id <= 0 || !_situation || _situation->destination.size() != 2) return;
  // Both indexes are valid because the check above insists on exactly two coordinates.
  Zov::Net::Socket::Manager::SendDefenceRequestChat(_situation->destination[0], _situation->destination[1]);
  if (BtnRequest) BtnRequest->SetGrayScale(true);
  Zov::UI::ShowToastMessage(ToLocalize(kTextRequested));
}

void Attack::VisitReferences(Engine::ReferenceVisitor& v) {
  UiModuleRadarDetailBase::VisitReferences(v);
  v(SpriteProfile);
  v(TroopInfo);
  v(TableTroopInfo);
  v(ButtonGrid);
  v(BtnRequest);
}

// ---- friendly page ----

Support::UiModuleRadarDetailSupport(const UiModuleRadarDetailSupport& other)
    : UiModuleRadarDetailBase(other), WidgetTroopInfo(other.WidgetTroopInfo), TableTroop(other.TableTroop),
      TotalBattleship(other.TotalBattleship), ResourceInfo(other.ResourceInfo) {}

// Replaces the text format of the arrival bar's label. Both the bar and its label are optional in
// the template, hence the two checks.
void Support::InitializePage() {
  UiModuleRadarDetailBase::InitializePage();
  if (ProgressArrive && ProgressArrive->label) ProgressArrive->label->SetTextFormat(ToLocalize(102550));
}

// The resource block exists only on this page, so it is closed here before the shared part closes
// the fleets.
void Support::OnSleep() {
  if (ResourceInfo) ResourceInfo->Close();
  UiModuleRadarDetailBase::OnSleep();
}

// Changes only the look of the button; the ignore mark itself is not touched.
void Support::SetIgnoreButtonGrayScale() {
  if (BtnIgnore) BtnIgnore->SetGrayScale(true);
}

// Fills the page for a friendly movement, in the same order as the hostile page: shared part,
// sender, sections by type, ignore button. There is no monster case, so the name is always taken
// as literal text.
void Support::SetContent(const P::Situation& situation, const std::vector<P::FleetInfo>& fleetInfoList) {
  const Type type = SituationExtension::SituationType(situation);
  FillShared(situation, type);
  SetX(LabelName, situation.guild_id >= 1 ? Widgets::EscapeMarkup("[" + situation.guild_short_name + "] " + situation.name)
                                          : Widgets::EscapeMarkup(situation.name));
  if (IconProfile) IconProfile->Set(situation.profile_image);
  // Set without the start position gate that the hostile page uses, since the sender is on the
  // player's side.
  SetJump(LabelFrom, situation.start_point);
  // The title is set on every fill, not just in InitializePage, because the page may have shown a
  // resource transport before and would keep its title.
  SetLocalizedX(LabelTroopTitle, type == Type::resource_support ? 100905 : 102552);
  // A transport has cargo to show instead of a ship total, and the fleet count below belongs to
  // assemblies alone.
  ModuleRadarDetailShowW(TotalBattleship, type != Type::resource_support);
  ModuleRadarDetailShowW(TotalTroop, type == Type::defense_assemble);
  SetX(LabelTotalship, UiModuleRadar::TextTotalShipCount(type, situation.total_ship));
  if (TableTroop) TableTroop->Reposition();

  Engine::Ref<Support> self(this);
  switch (type) {
    // A fleet joining an assembly and a direct reinforcement both consist of one fleet and share
    // the single block.
    case Type::defense_assemble_join:
    case Type::defense_support:
      if (FleetInfo && !fleetInfoList.empty()) {
        FleetInfo->Set(type, fleetInfoList.front(), [self] {
          if (self) self->Reposition();
        });
      } else {
        ModuleRadarDetailShowW(FleetInfo, false);
      }
      break;
    case Type::resource_support:
      // The cargo is read from the first fleet. With an empty list the block is left as it is, and
      // the layout below still runs.
      if (ResourceInfo && !fleetInfoList.empty()) ResourceInfo->Set(fleetInfoList.front().transport_resources);
      Reposition();
      break;
    case Type::defense_assemble:
      // Each row gets the friendly type, which the rows pass on to the radar gates when they show
      // counts or unfold.
      FillAssembleRows(fleetInfoList, type);
      SetX(LabelTroop, std::to_string(fleetInfoList.size()));
      break;
    default:
      break;
  }
  FillIgnore();
}

// The shared base visits its own members first, including the assembly rows; only this page's
// additions follow.
void Support::VisitReferences(Engine::ReferenceVisitor& v) {
  UiModuleRadarDetailBase::VisitReferences(v);
  v(WidgetTroopInfo);
  v(TableTroop);
  v(TotalBattleship);
  v(ResourceInfo);
}

}  // namespace Zov::Scene::Ui::Content::Module::Radar
