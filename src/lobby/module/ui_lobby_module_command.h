#pragma once
// The command ring of a home-base module: a HUD that follows the picked
// module and shows its buttons. The module object fills the ring with its
// buttons, in the order the ring shows them; the ring picks the prepared
// layout of that many buttons, lets each button fill itself by its type,
// rebuilds itself when a task of the module starts or ends or an upgrade
// answer comes, and, for low-level modules, points an arrow at the
// recommended button while the player hesitates.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "platform/engine/routine.h"
#include "ui/widgets/world/ui_hud.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data {
enum class ETaskType : int32_t;
}
namespace Zov::Data::Target {
class ModuleData;
class RecordMaxForce;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Lobby::Module {
class LobbyModule;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}
namespace Rx {
class CompositeDisposable;
}
namespace Vantel::Utility {
class ITimer;
}

namespace Zov::Scene::Ui::Content::Lobby {

// One button of the ring: its icon, text, new mark and action come from its type.
class UiLobbyModuleCommandButton : public Vantel::Framework::UI::UiFrame {
 public:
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
    Deco = 37,
    CaptainPosition = 38,
    StationBuff = 39,
    TurretManagement = 40,
    RecruitCaptain = 41,
    CaptainList = 42,
    NuclearFusion = 43,
    NuclearBattery = 44,
    ShopItemStore = 45,
    ShopTimeCapsule = 46,
    ShopVip = 47,
    FundCenter = 48,
    FundVipChat = 49,
    PlanetResourceTrade = 50,
  };
  // A button's argument: an id, a flag or a text.
  using Value = std::variant<int64_t, bool, std::string>;

  UiLobbyModuleCommandButton() = default;
  UiLobbyModuleCommandButton(const UiLobbyModuleCommandButton& other);
  ~UiLobbyModuleCommandButton() override;

  Engine::Ref<Widgets::Sprite> Icon;
  Engine::Ref<Widgets::Label> Name;
  Engine::Ref<Widgets::Button> Button;
  Engine::Ref<Widgets::Sprite> IconNew;

  // The content forms: plain, with a second line, and a countdown to `end`
  // (epoch seconds) refreshed every second. Each ends the previous
  // content's live updates and binds the click (the ring closes first).
  void SetContent(const std::string& spriteName, const std::string& text, bool isNew, std::function<void()> onClick,
                  int32_t soundKey);
  void SetContent(const std::string& spriteName, const std::string& text, const std::string& extra, bool isNew,
                  std::function<void()> onClick, int32_t soundKey);
  void SetContent(const std::string& spriteName, const std::string& text, int64_t start, int64_t end, bool isNew,
                  std::function<void()> onClick, int32_t soundKey);
  // By type: what the module's ring shows for that type. A type outside the
  // list leaves the button as it is.
  void SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& data, Type type,
                  const std::vector<Value>& values);
  // The gold finish of the module's task of that type (none: its upgrade or
  // demolition); without such a task the button stays as it was.
  void SetContentAccWithGold(const std::string& moduleId, Zov::Data::ETaskType taskType);
  void SetIsNew(bool isNew);
  void OnUpdateRecordMaxForce(const std::shared_ptr<Zov::Data::Target::RecordMaxForce>& target);

  // What the last content call set (the type's sprite and text).
  const std::string& ShownSprite() const { return _shownSprite; }
  const std::string& ShownText() const { return _shownText; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  void StopLiveUpdates();
  void Bind(std::function<void()> onClick, int32_t soundKey);
  void SetCaptainPositionMark(int32_t moduleLevel);

  std::shared_ptr<Rx::CompositeDisposable> _cancelableUpdate;
  std::shared_ptr<Vantel::Utility::ITimer> _buttonTimer;
  std::shared_ptr<IEventHandler> _recordMaxForce;
  std::string _shownSprite;
  std::string _shownText;
};

// The type's enumeration name ("ModuleUpgrade"); "" outside the list.
std::string_view ButtonTypeName(UiLobbyModuleCommandButton::Type type);

// One button the module asked for: its type and the type's values.
struct CommandButtonData {
  UiLobbyModuleCommandButton::Type type{};
  std::vector<UiLobbyModuleCommandButton::Value> values;
};

// One prepared layout of the ring: its buttons, and the type each shows.
class UiLobbyModuleCommandMenu : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleCommandMenu";
  UiLobbyModuleCommandMenu() = default;
  UiLobbyModuleCommandMenu(const UiLobbyModuleCommandMenu& other);
  ~UiLobbyModuleCommandMenu() override;

  std::vector<Engine::Ref<UiLobbyModuleCommandButton>> Buttons;
  // Entry i is the type button i shows (Info until filled).
  std::vector<UiLobbyModuleCommandButton::Type> ButtonTypes;

  // Fills the buttons with the types in order; a count that differs from the
  // layout's logs "type count mismatch." and changes nothing.
  void SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData,
                  const std::vector<CommandButtonData>& buttons);
  // The first button that shows the type, or none.
  Engine::Ref<UiLobbyModuleCommandButton> GetButton(UiLobbyModuleCommandButton::Type type) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiLobbyModuleCommand : public UiHud,
                             public Zov::Scene::FindSceneObject::IFindSceneObject<
                                 Zov::Scene::FindSceneObject::FindTypes::MenuRingCommand> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleCommand";
  using ButtonType = UiLobbyModuleCommandButton::Type;
  using Value = UiLobbyModuleCommandButton::Value;
  using CommandButtonData = Content::Lobby::CommandButtonData;
  using Button = CommandButtonData;
  // The guide's preference, best first.
  static const std::vector<ButtonType>& RECOMMENDED_ORDERS();

  UiLobbyModuleCommand();
  UiLobbyModuleCommand(const UiLobbyModuleCommand& other);
  ~UiLobbyModuleCommand() override;

  // Element i is the layout of i + 1 buttons.
  std::vector<Engine::Ref<UiLobbyModuleCommandMenu>> MenuTypes;
  Engine::Ref<Widgets::Widget> widgetGuide;

  // Opens the ring for the module: follows its HUD anchor, builds the
  // buttons, highlights the module and starts the input guide.
  Engine::Ref<UiLobbyModuleCommand> ShowCommandMenu(const Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>& module);
  // Appends one button to the ring being built.
  void SetNextButton(ButtonType type, std::vector<Value> values = {});
  // Rebuilds the ring from the module.
  void RefreshButtons();
  const std::vector<CommandButtonData>& Buttons() const { return _buttonTypes; }
  // The button types in ring order.
  std::vector<ButtonType> ButtonTypes() const;
  void ClearButtons() { _buttonTypes.clear(); }
  const Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>& Module() const { return _lobbyModule; }
  std::optional<ButtonType> GuideCommandType() const { return _guideCommandType; }

  // A ring button by the type's name ("ModuleUpgrade"), while the ring is open.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& type, const std::string& id) override;
  Engine::Ref<Engine::SceneObject> FindButtonSceneObject(ButtonType type) const;

  void StartDetectingTouch();
  void StopDetectingTouch();
  static bool IsTouched();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void ChooseGuide();
  void OnTaskChanged(const std::string& moduleId);
  Engine::Routine TouchWatch();
  Engine::Routine Guide();
  void OnClosed();

  Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule> _lobbyModule;
  std::vector<CommandButtonData> _buttonTypes;
  std::optional<ButtonType> _guideCommandType;
  std::unique_ptr<Bindings> _bindings;
  std::optional<Engine::RoutineHandle> _touchWatch;
  std::optional<Engine::RoutineHandle> _guide;
  bool _initialised = false;
};

}  // namespace Zov::Scene::Ui::Content::Lobby
