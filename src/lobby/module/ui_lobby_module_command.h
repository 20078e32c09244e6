#pragma once
// The command ring of a home-base module: the module object fills it with its
// buttons, in the order the ring shows them. The ring's frame (its layout,
// captions and actions) belongs to the home-base HUD; what the module objects
// decide is the list of buttons and their argument values.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/component.h"

namespace Zov::Scene::Ui::Content::Lobby {

struct UiLobbyModuleCommandButton {
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleCommandButton";
  enum class Type : int32_t {
    Info = 0,
    ModuleUpgrade = 1,
    BuildAcc = 2,
    BuildAccWithGold = 3,
    BattleInfo = 4,
    Shelter = 5,
    Research = 6,
    ResearchAcc = 7,
    ResearchAccWithGold = 8,
    GuildResearchDonation = 9,
    Congress = 10,
    Support = 11,
    DefenceSupport = 12,
    Trade = 13,
    GatherResource = 14,
    ResourceAcc = 15,
    ResourceAccWithGold = 16,
    ResourceAccAll = 17,
    BuffRemainTime = 18,
    Exchange = 19,
    Supply = 20,
    GuildBattleInfo = 21,
    GuildJoin = 22,
    Craft = 23,
    CraftCaptain = 24,
    CraftAcc = 25,
    CraftAccWithGold = 26,
    EquipmentInventory = 27,
    ProduceShip = 28,
    ProduceShipProgress = 29,
    ProduceShipAcc = 30,
    ProduceShipAccWithGold = 31,
    RepairShip = 32,
    RepairShipAcc = 33,
    RepairShipAccWithGold = 34,
    GuildRepairShip = 35,
    StationRepair = 36,
    CaptainPosition = 38,
    StationBuff = 39,
    TurretManagement = 40,
    RecruitCaptain = 41,
    CaptainList = 42,
    NuclearFusion = 43,
    ShopItemStore = 45,
    ShopTimeCapsule = 46,
    ShopVip = 47,
    FundCenter = 48,
    FundVipChat = 49,
    PlanetResourceTrade = 50,
  };
};

class UiLobbyModuleCommand : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleCommand";
  using ButtonType = UiLobbyModuleCommandButton::Type;
  // A button's argument: an id, a flag or a text.
  using Value = std::variant<int64_t, bool, std::string>;
  struct Button {
    ButtonType type{};
    std::vector<Value> values;
  };

  UiLobbyModuleCommand() = default;
  UiLobbyModuleCommand(const UiLobbyModuleCommand& other) : Engine::Component(other) {}

  // Appends one button to the ring being built.
  void SetNextButton(ButtonType type, std::vector<Value> values = {});
  const std::vector<Button>& Buttons() const { return _buttons; }
  // The button types in ring order.
  std::vector<ButtonType> ButtonTypes() const;
  void ClearButtons() { _buttons.clear(); }

 private:
  std::vector<Button> _buttons;
};

}  // namespace Zov::Scene::Ui::Content::Lobby
