#pragma once
// One member of a guild building's status list: who it is (a foreign member
// with its guild tag), what it has at the building (ships or stored
// resources) and, for the members the player may command, the button that
// sends the member's fleet home. The same row serves the fleets at a
// fortress or a building under construction, the depositors of a bank, the
// members using a repair dock and the miners of a mine.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/x/xui_table_view.h"

class XUIToggleButton;
namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct FleetInfo;
struct GuildStorageInfo;
struct GuildMaintenanceInfo;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Ui {
class UiIconProfile;
}
namespace Zov::Scene::Ui::Content::Module::ControlCenter {
class UiAssembleCaptainInfo;
class UiAssembleShipInfo;
}  // namespace Zov::Scene::Ui::Content::Module::ControlCenter

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

class UiGuildBuildingFleetInfo : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiGuildBuildingFleetInfo";
  static constexpr int32_t kTextShips = 102584;
  static constexpr int32_t kTextStock = 102954;
  static constexpr int32_t kTextStored = 102949;
  static constexpr int32_t kTextRepairing = 100661;
  static constexpr int32_t kTextMining = 102975;
  static constexpr int32_t kTextDestroyed = 103705;
  static constexpr int32_t kTextNone = 100190;

  UiGuildBuildingFleetInfo() = default;
  UiGuildBuildingFleetInfo(const UiGuildBuildingFleetInfo&) = default;

  Engine::Ref<Zov::Scene::Ui::UiIconProfile> ImgProfile;
  Engine::Ref<Widgets::Label> LabelUsername;
  Engine::Ref<Widgets::Label> LabelInfo;
  Engine::Ref<Widgets::Label> LabelStatus;
  Engine::Ref<Widgets::Widget> ResourceInfo;
  Engine::Ref<Widgets::Label> LabelResourceMineral;
  Engine::Ref<Widgets::Label> LabelResourceGas;
  Engine::Ref<Widgets::Label> LabelResourceMetal;
  Engine::Ref<Widgets::Label> LabelResourceSilver;
  Engine::Ref<Widgets::Widget> WidgetDestroyShip;
  Engine::Ref<Widgets::Label> LabelDestroyShipCount;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonMinus;
  // The arrow that unfolds the row: the captains and ships (or the stored
  // resources of a bank row) below the row's line.
  Engine::Ref<XUIToggleButton> ToggleArrow;
  Engine::Ref<Widgets::Sprite> ImgBG;
  Engine::Ref<Widgets::Grid> FleetInfo;
  Engine::Ref<Module::ControlCenter::UiAssembleCaptainInfo> SampleCaptain;
  Engine::Ref<Module::ControlCenter::UiAssembleShipInfo> SampleShip;

  // Run once the row has laid itself out again (the list follows).
  std::function<void()> onToggleChange;
  // The unfolded part is the resources block rather than the fleet grid.
  bool isDetailResource = false;
  // The destroyed-ships line belongs to the unfolded part.
  bool isShowDestroyCount = false;

  // A fleet at a fortress or a building under construction. `ownBuilding`:
  // the building is the player's guild's; `onSendHome` asks before sending
  // the member's fleet home.
  Engine::Ref<UiGuildBuildingFleetInfo> SetContents(const Data::Source::Packet::FleetInfo& fleet,
                                                    const std::string& statusText, bool ownBuilding,
                                                    std::function<void()> onToggle, std::function<void()> onSendHome);
  // A depositor of a guild bank.
  Engine::Ref<UiGuildBuildingFleetInfo> SetContents(const Data::Source::Packet::GuildStorageInfo& storage,
                                                    std::function<void()> onToggle);
  // A member whose ships wait in a repair dock.
  Engine::Ref<UiGuildBuildingFleetInfo> SetContents(const Data::Source::Packet::GuildMaintenanceInfo& maintenance,
                                                    std::function<void()> onToggle);
  // A miner at a mining building.
  Engine::Ref<UiGuildBuildingFleetInfo> SetMiningContents(const Data::Source::Packet::FleetInfo& fleet,
                                                          std::function<void()> onToggle);

  // Shows or hides the unfolded part by the arrow, then lays the row out.
  void OnToggleChange();
  // Sends one member's fleet home from a building of another guild.
  static void OnClickMinus(const std::string& entityId, const std::string& accountId);
  // The captain and ship entries of the unfolded part, in order.
  int32_t DetailEntryCount() const;

  // One stored amount's whole part, held to the 64-bit range (NaN is 0).
  static int64_t WholeStock(double amount);
  // The whole stored amounts of a bank record, by resource.
  static int64_t StockTotal(const Data::Source::Packet::GuildStorageInfo& storage);

  void OnRemove() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void SetHead(const std::string& profileImage, const std::string& coloredName, const std::string& status);
  void ClearDetail();
  void AddCaptain(const std::string& heroKey, int32_t level);
  void AddShips(const std::vector<std::pair<std::string, int32_t>>& ships, bool everyCount);
  void Finish(bool detailResource, bool destroyCount, std::function<void()> onToggle);
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
