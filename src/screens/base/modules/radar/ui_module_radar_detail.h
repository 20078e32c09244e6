/*
 * Turns one radar situation and its list of fleets into a page of text, sprites and foldable
 * blocks. A caller enters through SetContent on the attack or support page, and both can draw on
 * the fill steps of their common base for the header, the assemble rows and the ignore button. The
 * base keeps its own situation, so a later click or an arrival can be answered without the caller.
 * Size changes are reported through std::function callbacks, so that a block need not know the
 * type that holds it.
 */
#pragma once
// The radar's detail pages: who comes, from where, to what and when, and as
// much of the fleets as the radar's level allows (the hostile page, with a
// call for the guild's defence help), or the arriving supporter with its
// fleets or transported resources (the friendly page). Both are built from
// blocks in their layout: assemble rows that fold out one fleet, a fleet
// block of captain and ship lines, and the four resource amounts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/x/ordered_map.h"
#include "data/state/base/radar_type.h"
#include "ui/framework/ui_page_for_zov.h"
#include "platform/engine/component.h"

class XUIButton;
class XUIComponent;
class XUILabel;
class XUIProgress;
class XUIToggleButton;
namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
// Both packet structs are incomplete here. That is enough for references and unique_ptr members,
// but code that creates, copies or destroys one needs the full definition.
struct FleetInfo;
struct Situation;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Ui {
class UiIconProfile;
}
namespace Zov::Scene::Ui::Content::Module::ControlCenter {
class UiAssembleCaptainInfo;
class UiAssembleShipInfo;
}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree {
class UiIconTech;
}

namespace Zov::Scene::Ui::Content::Module::Radar {

using FleetInfo = Zov::Data::Source::Packet::FleetInfo;

// The captains and ships of one fleet.
class UiModuleRadarDetailFleet : public Engine::Component {
 public:
  // Spelled out as text, so renaming the class or its namespace does not change it by itself.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarDetailFleet";
  static constexpr int32_t kTextTitle = 102552;
  UiModuleRadarDetailFleet() = default;
  UiModuleRadarDetailFleet(const UiModuleRadarDetailFleet& other);
  ~UiModuleRadarDetailFleet() override;

  Engine::Ref<XUILabel> LabelTitle;
  Engine::Ref<Widgets::Table> TableMain;
  Engine::Ref<Engine::SceneObject> CaptainInfo;
  Engine::Ref<Widgets::Grid> GridCaptain;
  Engine::Ref<ControlCenter::UiAssembleCaptainInfo> sample_captain;
  Engine::Ref<Engine::SceneObject> ShipInfo;
  Engine::Ref<Widgets::Table> TableShip;
  Engine::Ref<ControlCenter::UiAssembleShipInfo> sample_ship;
  std::vector<Engine::Ref<ControlCenter::UiAssembleCaptainInfo>> captain_list;
  std::vector<Engine::Ref<ControlCenter::UiAssembleShipInfo>> ship_list;
  // Has a defined value even before the first Set.
  Type situationType = Type::attack;

  // The class has no field for the packet itself, so a changed fleet needs another Set before the
  // block can show it.
  void Set(Type type, const FleetInfo& fleet, std::function<void()> callback);
  Engine::Ref<ControlCenter::UiAssembleCaptainInfo> AddCaptain(const std::string& captainKey, int32_t level);
  Engine::Ref<ControlCenter::UiAssembleShipInfo> AddShip(const std::string& shipKey, int32_t count);
  void Close();
  // Both names end in the same routine, so the work of closing is written once, in Close.
  void OnClose() { Close(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Calling an empty std::function throws, so this has to be tested as long as no callback has
  // been given.
  std::function<void()> _onReposition;
  bool _created = false;
};

// One fleet of an assemble, foldable to its fleet block.
class UiModuleRadarDetailAssemble : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarDetailAssemble";
  static constexpr int32_t kTextShipCount = 102558;
  UiModuleRadarDetailAssemble();
  // The unique_ptr member rules out a memberwise copy, so this constructor has to say itself what
  // becomes of fleet_info. A field added to the class must be considered here too.
  UiModuleRadarDetailAssemble(const UiModuleRadarDetailAssemble& other);
  // Defined out of line because destroying fleet_info needs the complete packet type, which this
  // header only declares. Defaulting it here would break files that include nothing more.
  ~UiModuleRadarDetailAssemble() override;

  Engine::Ref<Zov::Scene::Ui::UiIconProfile> IconProfile;
  Engine::Ref<Widgets::Sprite> SpriteProfile;
  Engine::Ref<XUILabel> LabelName, LabelLevel, LabelStaticShipCount, LabelShipCount;
  Engine::Ref<XUIToggleButton> ToggleArrow;
  Engine::Ref<Widgets::Table> TableMain;
  Engine::Ref<UiModuleRadarDetailFleet> SampleFleet;
  // This member hides the FleetInfo alias of the namespace inside the class. That is why the
  // packet type is written with its full name in fleet_info and in Set.
  Engine::Ref<UiModuleRadarDetailFleet> FleetInfo;
  std::function<void()> onChangeSize;
  // Belongs to the row alone and is null until a fleet is stored. Set receives a const reference,
  // so what is kept here is separate from the caller's list and can outlive it when the row is
  // folded out later.
  std::unique_ptr<Zov::Data::Source::Packet::FleetInfo> fleet_info;
  Type situationType = Type::attack_assemble;

  void Set(const Zov::Data::Source::Packet::FleetInfo& fleet, Type type);
  void OnClick();
  void OnToggleChange();
  void SetChangeSizeEvent(std::function<void()> callback);
  void Close();
  void OnClose() { Close(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  bool _created = false;
  bool _sizeListener = false;
};

// The four resource amounts of a transport.
class UiModuleRadarDetailResource : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarDetailResource";
  UiModuleRadarDetailResource() = default;
  // Memberwise copying is possible because the block holds nothing but Refs, with no owned packet
  // and no callback.
  UiModuleRadarDetailResource(const UiModuleRadarDetailResource&) = default;

  Engine::Ref<XUILabel> LabelTitle;
  Engine::Ref<XUIComponent> Mineral, Metal, Gas, Silver;
  Engine::Ref<XUILabel> LabelStaticMineral, LabelMineral, LabelStaticMetal, LabelMetal, LabelStaticGas, LabelGas,
      LabelStaticSilver, LabelSilver;

  // The amounts arrive keyed by string, while the block has four fixed slots. A key outside those
  // four therefore has no widget to appear in.
  void Set(const Zov::X::OrderedMap<std::string, double>& resources);
  void Close();
  void OnClose() { Close(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// One row of the research block (the block carries no data here).
class UiModuleRadarTechInfo : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarTechInfo";
  UiModuleRadarTechInfo() = default;
  UiModuleRadarTechInfo(const UiModuleRadarTechInfo&) = default;

  Engine::Ref<Engine::Transform> icon_root;
  Engine::Ref<XUILabel> LabelName, LabelCount;

  // The research block carries no data in this client: the row holds no
  // tech icon, so both leave it as its layout has it.
  void Initialize() {}
  void Set() {}
  // The result is an empty Ref, so a caller has to test it before using the icon.
  Engine::Ref<Laboratory::TechTree::UiIconTech> IconTech() const { return {}; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A title over a grid of tech rows. AddTech takes no argument and the row's Set takes none either,
// so neither of them can carry data into a row.
class UiModuleRadarDetailResearch : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarDetailResearch";
  UiModuleRadarDetailResearch() = default;
  UiModuleRadarDetailResearch(const UiModuleRadarDetailResearch& other);

  Engine::Ref<XUILabel> LabelTitle;
  Engine::Ref<Widgets::Grid> GridTech;
  Engine::Ref<UiModuleRadarTechInfo> sample;
  std::vector<Engine::Ref<UiModuleRadarTechInfo>> tech_list;

  Engine::Ref<UiModuleRadarTechInfo> AddTech();
  void Close();
  void OnClose() { Close(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// Unlike the resource block it has no Set: the class offers no call that takes the three counts,
// only the public labels themselves.
class UiModuleRadarDetailCommanderSkill : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarDetailCommanderSkill";
  UiModuleRadarDetailCommanderSkill() = default;
  UiModuleRadarDetailCommanderSkill(const UiModuleRadarDetailCommanderSkill&) = default;

  Engine::Ref<XUILabel> LabelTitle, LabelStaticBattle, LableBattleCount, LabelStaticSupport, LabelSupportCount,
      LabelStaticGovernance, LabelGovernanceCount;

  void Close();
  void OnClose() { Close(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// What both detail pages share: the header, the origin and target, the
// arrival bar, the reused assemble rows and the ignore button.
class UiModuleRadarDetailBase : public Zov::Scene::Ui::UiPageForZov {
 public:
  UiModuleRadarDetailBase();
  UiModuleRadarDetailBase(const UiModuleRadarDetailBase& other);
  // Out of line for the same reason as in the assemble row: the owned situation is of a type that
  // is incomplete here.
  ~UiModuleRadarDetailBase() override;

  Engine::Ref<XUILabel> LabelStatus;
  Engine::Ref<Widgets::Sprite> SpriteIconStatus, SpriteBackground;
  Engine::Ref<Zov::Scene::Ui::UiIconProfile> IconProfile;
  Engine::Ref<XUILabel> LabelName, LabelLevel, LabelFrom;
  // The target is shown by a plain widget and a sprite, while the origin has a full UiIconProfile,
  // so code that fills one does not fit the other.
  Engine::Ref<Widgets::Widget> TargetIconProfile;
  Engine::Ref<Widgets::Sprite> SpriteTargetProfile;
  Engine::Ref<XUILabel> LabelTargetName, LabelTarget, LabelTroopTitle;
  Engine::Ref<XUILabel> LabelStaticTotalship, LabelTotalship;
  Engine::Ref<Widgets::Widget> TotalTroop;
  Engine::Ref<XUILabel> LabelStaticTroop, LabelTroop;
  Engine::Ref<XUIProgress> ProgressArrive;
  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<Widgets::Table> ScrollTable;
  // Hides the namespace alias here and in the derived pages as well, hence the fully qualified
  // packet names in their SetContent.
  Engine::Ref<UiModuleRadarDetailFleet> FleetInfo;
  Engine::Ref<UiModuleRadarDetailAssemble> SampleAssemble;
  Engine::Ref<XUIButton> BtnIgnore;
  std::vector<Engine::Ref<UiModuleRadarDetailAssemble>> assemble_fleet_list;

  Engine::Ref<UiModuleRadarDetailAssemble> GetListItem();
  void Reposition();
  void OnArrived();
  // The situation shown (none before the first fill).
  const Zov::Data::Source::Packet::Situation* ShownSituation() const { return _situation.get(); }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnSleep() override;
  // S1 to S5 of a fill: header, origin, target, arrival and the scroll reset.
  void FillShared(const Zov::Data::Source::Packet::Situation& situation, Type type);
  // Takes no situation, so it can only go by what the page already holds. Its place in a fill is
  // therefore after that state is set.
  void FillIgnore();
  void FillAssembleRows(const std::vector<Zov::Data::Source::Packet::FleetInfo>& fleets, Type type);
  // Sole owner of the object that ShownSituation hands out as a raw pointer. Replacing it ends the
  // life of the old one, so a caller must not keep that pointer across a fill.
  std::unique_ptr<Zov::Data::Source::Packet::Situation> _situation;
};

// The hostile page: the base's content plus a troop table and a request button in a grid of
// buttons.
class UiModuleRadarDetailAttack : public UiModuleRadarDetailBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarDetailAttack";
  static constexpr int32_t kTextRequest = 102553;
  static constexpr int32_t kTextRequested = 106472;
  UiModuleRadarDetailAttack() = default;
  UiModuleRadarDetailAttack(const UiModuleRadarDetailAttack& other);

  Engine::Ref<Widgets::Sprite> SpriteProfile;
  Engine::Ref<Widgets::Widget> TroopInfo;
  Engine::Ref<Widgets::Table> TableTroopInfo;
  Engine::Ref<Widgets::Grid> ButtonGrid;
  Engine::Ref<XUIButton> BtnRequest;

  // Declaring this overload would hide the SetContent versions inherited from UiPageForZov. The
  // using declaration below keeps them callable on this type.
  void SetContent(const Zov::Data::Source::Packet::Situation& situation,
                  const std::vector<Zov::Data::Source::Packet::FleetInfo>& fleetInfoList);
  using UiPageForZov::SetContent;
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // The click brings no data with it, so what the request is about has to come from the page's own
  // state.
  void OnClickRequest();
};

// The friendly page: it inherits the fleet block and the assemble rows and adds a resource block
// for transports.
class UiModuleRadarDetailSupport : public UiModuleRadarDetailBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Radar.UiModuleRadarDetailSupport";
  UiModuleRadarDetailSupport() = default;
  UiModuleRadarDetailSupport(const UiModuleRadarDetailSupport& other);

  Engine::Ref<Widgets::Widget> WidgetTroopInfo;
  Engine::Ref<Widgets::Table> TableTroop;
  Engine::Ref<Widgets::Widget> TotalBattleship;
  Engine::Ref<UiModuleRadarDetailResource> ResourceInfo;

  void SetContent(const Zov::Data::Source::Packet::Situation& situation,
                  const std::vector<Zov::Data::Source::Packet::FleetInfo>& fleetInfoList);
  using UiPageForZov::SetContent;
  void SetIgnoreButtonGrayScale();
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The base overrides OnSleep too, so this version has to call it or the base's own work is left
  // out.
  void OnSleep() override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Radar
