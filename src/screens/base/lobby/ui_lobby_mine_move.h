#pragma once
// The two small home-base screens of the mines. The move mode puts a marker
// over every mine slot: the player taps the slot the chosen mine goes to,
// confirms the gold price, and the server moves it. The type choice opens
// over an empty mine slot with the resources that may be mined there; a tap
// opens the build page for a mine of that resource.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "platform/engine/math.h"
#include "ui/widgets/world/ui_hud.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Engine {
class Transform;
}
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Data::Source::Packet {
struct mine_module;
}

namespace Zov::Scene::Ui::Content::Lobby {

// One marker over a mine slot.
class UiLobbyMineMoveHud : public UiHud {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyMineMoveHud";
  UiLobbyMineMoveHud() = default;
  UiLobbyMineMoveHud(const UiLobbyMineMoveHud& other);
  ~UiLobbyMineMoveHud() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonSelect;
  Engine::Ref<Widgets::Sprite> spriteSelected;
  Engine::Ref<Widgets::Sprite> spriteNotSelectable;

  std::string ModuleId;

  void SetContent(const std::string& moduleId, const Engine::Ref<Engine::Transform>& hudPivot, bool isSelectable,
                  std::function<void(const std::string&)> onClick);
  void SetSelected(bool isSelectable);
  bool IsSelectable() const { return _isSelectable; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::function<void(const std::string&)> _onClick;
  bool _isSelectable = false;
};

// The backdrop of the move mode: a tap leaves it, a drag moves the camera.
class UiFrameLobbyMineMoveBg : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiFrameLobbyMineMoveBg";
  UiFrameLobbyMineMoveBg() = default;
  UiFrameLobbyMineMoveBg(const UiFrameLobbyMineMoveBg& other) : UiFrame(other) {}
  ~UiFrameLobbyMineMoveBg() override;

  void SetContent(std::function<void()> onClick, std::function<void(Engine::Vector2)> onDrag);
  void OnClick();
  void OnDrag(Engine::Vector2 delta);

 private:
  std::function<void()> _onClick;
  std::function<void(Engine::Vector2)> _onDrag;
};

class UiLobbyMineMove : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyMineMove";
  static constexpr int32_t kTextCannotMove = 100951, kTextConfirm = 104650, kTextUse = 101854;
  static constexpr int32_t kTextMoved = 104298;
  static constexpr const char* kPriceKey = "MINE_LOCATION_MOVE_CREDITS";

  UiLobbyMineMove() = default;
  UiLobbyMineMove(const UiLobbyMineMove& other);
  ~UiLobbyMineMove() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<UiFrameLobbyMineMoveBg> uiFrameBg;
  Engine::Ref<UiLobbyMineMoveHud> hudTemplate;

  // Starts the move mode for the mine.
  void SetModuleId(const std::string& moduleId);
  // The opener may hand the mine over as content instead.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void ClickMine(const std::string& moduleId);
  static void AddMine(const std::shared_ptr<Zov::Data::Source::Packet::mine_module>& record);
  void UpdateByModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& data);
  void AllPush();

  const std::vector<Engine::Ref<UiLobbyMineMoveHud>>& Markers() const { return _huds; }
  const std::string& TargetModuleId() const { return _targetModuleId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Binding;
  void Unbind();
  std::vector<Engine::Ref<UiLobbyMineMoveHud>> _huds;
  std::vector<Engine::Ref<UiLobbyMineMoveHud>> _pool;
  std::string _targetModuleId;
  std::unique_ptr<Binding> _binding;
};

class UiLobbyMineHudMenuTypeButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyMineHudMenuTypeButton";
  static constexpr int32_t kTextMineLimit = 106038;
  UiLobbyMineHudMenuTypeButton() = default;
  UiLobbyMineHudMenuTypeButton(const UiLobbyMineHudMenuTypeButton& other);
  ~UiLobbyMineHudMenuTypeButton() override;

  Engine::Ref<DevKit_::Button_::ElementButton> Button;
  Engine::Ref<Widgets::Sprite> Icon;
  Engine::Ref<Widgets::Label> Name;
  Engine::Ref<Widgets::Label> Count;
  Zov::Data::EResourceType ResourceType = Zov::Data::EResourceType::none;

  Engine::Ref<UiLobbyMineHudMenuTypeButton> SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& mineData,
                                                       Zov::Data::EResourceType type, std::function<void()> onClick);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickButton();
  std::shared_ptr<Zov::Data::Target::ModuleData> _mineData;
  std::function<void()> _onClick;
  int32_t _count = 0;
  int32_t _maxCount = 0;
};

class UiLobbyMineHudMenuType
    : public Vantel::Framework::UI::UiFrame,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::HudSelectMine> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyMineHudMenuType";
  UiLobbyMineHudMenuType() = default;
  UiLobbyMineHudMenuType(const UiLobbyMineHudMenuType& other);
  ~UiLobbyMineHudMenuType() override;

  std::vector<Engine::Ref<UiLobbyMineHudMenuTypeButton>> MenuButtons;

  void SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData, std::function<void()> onClick,
                  const std::vector<Zov::Data::EResourceType>& types);
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiLobbyHudSelectMineType : public UiHud {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyHudSelectMineType";
  UiLobbyHudSelectMineType() = default;
  UiLobbyHudSelectMineType(const UiLobbyHudSelectMineType& other);
  ~UiLobbyHudSelectMineType() override;

  Engine::Ref<UiLobbyMineHudMenuType> Type1, Type2, Type3, Type4;

  Engine::Ref<UiLobbyHudSelectMineType> SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData,
                                                   const Engine::Ref<Engine::Transform>& hudPivot);
  // The slot's record handed over as content: the pivot is its module's.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  // The resources a slot of this module may mine, in their order.
  static std::vector<Zov::Data::EResourceType> OfferedTypes(const Zov::Data::Target::ModuleData& moduleData);
  const std::shared_ptr<Zov::Data::Target::ModuleData>& ModuleData() const { return _moduleData; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Zov::Data::Target::ModuleData> _moduleData;
};

// Registers the mine screens for the templates (once).
void RegisterMineMoveFrames();

}  // namespace Zov::Scene::Ui::Content::Lobby
