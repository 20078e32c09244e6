/*
 * Declares a table row that is filled through one of two entry points, Init for an assembling
 * fleet or InitForDefenseSupport for a supporting one. Whoever fills the row also hands it a
 * banish callback through SetBanishButton; the row asks for confirmation and reports three ids
 * through that callback. The fleet record is held by shared pointer, so a prompt can go on
 * referring to a fleet that the row no longer shows. The banish texts and the ship ordering are
 * used by the assemble status row too, so a change to them reaches both rows.
 */
#pragma once
// The foldable fleet row of a table view that lists a supporting or assembling
// fleet with its owner, ship total, travel state and banish button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/x/ordered_map.h"
#include "ui/content/module/control_center/ui_assemble_rows.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Grid;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct FleetInfo;
}
namespace Zov::Scene::Ui {
class UiIconCaptain;
class UiIconShip;
class UiCommanderProfile;
// An enum class declared without a base has int as its underlying type, so this line is enough for
// passing Result by value below.
enum class Result;
}  // namespace Zov::Scene::Ui
class XUIButton;
class XUILabel;
class XUIToggleButton;

namespace Zov::Scene::Ui::Content::Module::ControlCenter {

class UiAssembleFleetInfo : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleFleetInfo";
  static constexpr int32_t kTextShipCount = 102584;
  static constexpr int32_t kTextArrived = 102585;
  static constexpr int32_t kTextStationed = 102586;
  // Title of the banish prompt. The two ids after it are alternative messages, and the status row
  // formats its choice with one argument, the fleet's escaped name.
  static constexpr int32_t kTextBanishTitle = 101671;
  static constexpr int32_t kTextBanishSupport = 300023;
  static constexpr int32_t kTextBanishAssemble = 101025;
  static constexpr const char* kSpeedUpPopup = "Zov.Scene.Ui.Content.Field.UiFieldUseFleetBoostOrReturnItem";
  // (the player's account id, the fleet owner's account id, the fleet id)
  using BanishCallback = std::function<void(const std::string&, const std::string&, const std::string&)>;
  using ShipPair = std::pair<std::string, int32_t>;

  // Asked for explicitly, because declaring the copy constructor below suppresses the implicit
  // default constructor.
  UiAssembleFleetInfo() = default;
  UiAssembleFleetInfo(const UiAssembleFleetInfo& other);
  ~UiAssembleFleetInfo() override;

  Engine::Ref<Widgets::Sprite> BG;
  Engine::Ref<XUIToggleButton> BtnArrow;
  Engine::Ref<XUIComponent> simple_info;
  Engine::Ref<UiCommanderProfile> commanderIcon;
  Engine::Ref<XUILabel> LabelUsername, LabelStaticShipCount, LabelShipCount;
  Engine::Ref<XUIButton> BtnMinus, BtnAccelerator;
  Engine::Ref<XUILabel> LabelCompleted, LabelRemainTime;
  Engine::Ref<XUIComponent> detail_info;
  Engine::Ref<UiAssembleCaptainInfo> HeroInfo;
  Engine::Ref<UiAssembleShipInfo> ShipInfo;
  Engine::Ref<Widgets::Grid> scroll_grid;
  Engine::Ref<Widgets::Widget> _widget;

  Zov::X::OrderedMap<std::string, int32_t> captain_list;
  Zov::X::OrderedMap<int32_t, int32_t> ship_list;
  int32_t original_height = 0;
  // Stays null until the row is given a fleet.
  std::shared_ptr<Zov::Data::Source::Packet::FleetInfo> _fleetInfo;
  std::string _ownerAccountId;
  bool is_defense_support = false;
  BanishCallback OnSendBanish;

  std::string path_entity_id() const;
  std::string fleet_id() const;

  void Init(std::shared_ptr<Zov::Data::Source::Packet::FleetInfo> fleetInfo, const std::string& ownerAccountId);
  void InitForDefenseSupport(std::shared_ptr<Zov::Data::Source::Packet::FleetInfo> info);
  void SetBanishButton(bool enable, BanishCallback callback);
  void OnClickBanishAssembleMember();
  // On Yes, banishes `fleet`, the one the row showed at the tap.
  void BanishAssembleMemberPopupCallback(Result result,
                                         const std::shared_ptr<Zov::Data::Source::Packet::FleetInfo>& fleet);
  void OnClickShowDetail();
  void OnClickBtnAccelerator();
  void OnRemove() override;
  // The higher grade first, equal grades by ascending kind.
  static int SortDefault(const ShipPair& a, const ShipPair& b);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void ClearDetailLines();
  void ShowArrived(int32_t textId);
  bool _created = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter
