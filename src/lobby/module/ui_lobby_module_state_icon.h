#pragma once
// The small tappable badge over a home-base module that says something can
// be done there: finish an upgrade for free (only inside the free-finish
// window, switching by itself when the window opens), collect finished
// ships or parts, ask the guild for help, repair, take a reward, open a
// page. The module objects choose the content; the badge shows it and knows
// what a tap sends or opens. Guides find a badge by its key.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "platform/engine/component.h"
#include "platform/rx/disposable.h"
#include "ui/widgets/world/ui_hud.h"

namespace Widgets {
class Button;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class DataTaskBase;
class ModuleData;
}  // namespace Zov::Data::Target
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}

namespace Zov::Scene::Ui::Content::Lobby {

// Plays the badge's animation state on the effect animation of its object.
class LobbyModuleStateIconAnimation : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.LobbyModuleStateIconAnimation";
  static constexpr const char* kDefaultState = "ui_modulestate_default";
  LobbyModuleStateIconAnimation() = default;
  LobbyModuleStateIconAnimation(const LobbyModuleStateIconAnimation& other);
  ~LobbyModuleStateIconAnimation() override;

  void Play(const std::string& stateName);
  const std::string& StateName() const { return _stateName; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  void PlayStored();
  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> _animation;
  std::string _stateName;
};

// Guides and the tutorial focus find a badge under two find types: its
// button ("HudModuleState") and the module it hangs over ("ModuleState").
class BaseUiLobbyModuleStateIcon
    : public UiHud,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::HudModuleState>,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::ModuleState> {
 public:
  BaseUiLobbyModuleStateIcon() = default;
  BaseUiLobbyModuleStateIcon(const BaseUiLobbyModuleStateIcon& other) : UiHud(other) {}
  ~BaseUiLobbyModuleStateIcon() override;

  // The guide lookup: the marker type names "HudModuleState" and "ModuleState".
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  virtual Engine::Ref<Widgets::Button> IconButton() = 0;
  virtual Engine::Ref<Engine::SceneObject> FindSceneObjectByHudModuleState(const std::string&) { return {}; }
  virtual Engine::Ref<Engine::SceneObject> FindSceneObjectByModuleState(const std::string&) { return {}; }
  bool IsTouchable();
};

class UiLobbyModuleStateIcon : public BaseUiLobbyModuleStateIcon {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleStateIcon";
  enum class TaskExtensionType : int32_t { craft_processing = 0 };
  enum class ModuleType : int32_t {
    manufacture_completed = 0,
    station_need_repair = 1,
    ship_need_repair = 2,
    turret_activated = 3,
    turret_deactivated = 4,
    turret_buff_attack = 5,
    turret_buff_defense = 6,
    turret_buff_hindrance = 7,
    supply_ship_reward = 8,
    Count = 9,
  };
  enum class EtcType : int32_t {
    guild_support_requested = 0,
    free_exchange = 1,
    assemble_exist = 2,
    fund_complete = 3,
    adventure_gate_event = 4,
    time_capsule_complete = 5,
    vip_store_opened = 6,
    time_capsule_event = 7,
    free_recruitment = 8,
    starup_available = 9,
    hero_skillup_available = 10,
    quiz = 11,
    Help = 12,
    sector_archive = 13,
  };
  static constexpr const char* kScenarioKey = "scenario_mark";

  UiLobbyModuleStateIcon();
  UiLobbyModuleStateIcon(const UiLobbyModuleStateIcon& other);
  ~UiLobbyModuleStateIcon() override;

  Engine::Ref<Widgets::Widget> widgetBackEffectPivot;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Sprite> spriteExtra;
  Engine::Ref<Widgets::Sprite> spriteItem;
  Engine::Ref<Widgets::Sprite> spriteExclamation;
  Engine::Ref<Widgets::Widget> widgetFrontEffectPivot;
  Engine::Ref<Widgets::Button> buttonTouch;

  using Follow = Engine::Ref<Engine::Transform>;
  void SetContent(const Follow& follow, const std::string& spriteName, const std::string& extraSpriteName,
                  const std::string& animationName, int32_t audioKey, std::function<void()> onClick);
  void SetContent(const Follow& follow, const std::string& spriteName, const std::string& animationName,
                  int32_t audioKey, std::function<void()> onClick);
  void SetContent(const Follow& follow, const std::string& contentName, int32_t audioKey,
                  std::function<void()> onClick);
  void SetContent(const Follow& follow, const std::string& contentName, int32_t audioKey);
  void SetContent(const Follow& follow, const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);
  void SetContent(const Follow& follow, ModuleType type, const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  void SetContent(const Follow& follow, EtcType type);
  void SetContent(const Follow& follow, const std::string& key, const std::string& iconName, int32_t shortcutKey,
                  const std::vector<std::string>* values);
  void SetGuildSupport(const Follow& follow, const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);
  void SetInScenario(const Follow& follow, std::function<void()> onClick);

  // What guides find the badge by; empty while a content hides it.
  const std::string& Key() const { return key; }
  bool IsShown() const;

  Engine::Ref<Widgets::Button> IconButton() override;
  Engine::Ref<Engine::SceneObject> FindSceneObjectByHudModuleState(const std::string& id) override;
  Engine::Ref<Engine::SceneObject> FindSceneObjectByModuleState(const std::string& id) override;

  static std::string Name(ModuleType type);
  static std::string Name(EtcType type);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Begin();
  void Show(bool show);
  void FreeFinish(const Follow& follow, const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);
  void Waiting(const Follow& follow, const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task,
               std::function<void()> onClick);
  void CraftingCompleted(const Follow& follow, const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);
  void WatchFreeWindow(const Follow& follow, const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task,
                       std::function<void()> onInside);
  static bool OfferGuildHelp(const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);

  Engine::Ref<Widgets::Button> _iconButton;
  Engine::Ref<LobbyModuleStateIconAnimation> _animation;
  Engine::Vector3 _itemLocalPosition{};
  Engine::Vector3 _backPivotLocalPosition{};
  int32_t _iconWidth = 0, _extraWidth = 0, _itemWidth = 0;
  Rx::CompositeDisposable _timers;
  std::string key;
};

// The collect badge over a mine: hidden while little is stored (it looks
// again every second and asks for the mine's fresh record once the share
// passes the threshold), a gauge above "MINE_GET_RESOURCE_RATE" per cent, a
// full badge at capacity; a tap collects the resource.
class UiLobbyModuleStateIconMine : public BaseUiLobbyModuleStateIcon {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleStateIconMine";
  static constexpr const char* kRateKey = "MINE_GET_RESOURCE_RATE";
  UiLobbyModuleStateIconMine();
  UiLobbyModuleStateIconMine(const UiLobbyModuleStateIconMine& other);
  ~UiLobbyModuleStateIconMine() override;

  Engine::Ref<Widgets::Button> buttonTouch;
  Engine::Ref<Widgets::Sprite> spriteGatheringRoot;
  Engine::Ref<Widgets::Sprite> spriteGatheringGauge;
  Engine::Ref<Widgets::Sprite> spriteFullRoot;
  Engine::Ref<Widgets::Sprite> spriteResourceIcon;
  Engine::Ref<Widgets::Widget> widgetFrontEffectPivot;

  void SetContent(const Engine::Ref<Engine::Transform>& follow, const std::shared_ptr<Zov::Data::Target::ModuleData>& mine);
  void Refresh();
  void ActivateButton(bool active) { Activate(active); }
  static int32_t GetAudioKeyIconButton(int32_t resourceType);
  bool IsShown() const;
  bool IsPolling() const { return static_cast<bool>(_gatheringUpdate); }

  Engine::Ref<Widgets::Button> IconButton() override { return buttonTouch; }
  Engine::Ref<Engine::SceneObject> FindSceneObjectByHudModuleState(const std::string& id) override;
  Engine::Ref<Engine::SceneObject> FindSceneObjectByModuleState(const std::string& id) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Binding;
  void Take(const std::shared_ptr<Zov::Data::Target::ModuleData>& data);
  void Unbind();
  void OnTap();
  bool IsMyGatherId(const std::string& id) const;
  std::shared_ptr<Zov::Data::Target::ModuleData> _mineData;
  Rx::Disposable _gatheringUpdate;
  std::unique_ptr<Binding> _binding;
};

// Registers the badge for the templates (once).
void RegisterStateIconFrames();

}  // namespace Zov::Scene::Ui::Content::Lobby
