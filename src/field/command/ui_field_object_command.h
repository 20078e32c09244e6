#pragma once
// The command ring over a field object or an empty cell: the page that
// follows its target on screen with the cell coordinates, a share button and
// a zone line, and inside it one menu per button count (the menu at index k
// holds k + 1 buttons). The structures decide which buttons to show; they
// name them only by their kind and build `Content` records from it, so the
// icon and name of a kind are written once, in the kind table.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"
#include "core/time/itimer.h"
#include "core/util/scene/find_scene_object.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Sprite;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiFollowTargetInGame;
}

namespace Zov::Scene::Ui::Content::Field {

// The container page of the command menus, opened once in the field's HUD root.
class UiFieldObjectCommandRoot : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldObjectCommandRoot";
};

}  // namespace Zov::Scene::Ui::Content::Field

namespace Zov::Scene::Ui::Content::Field::Hud {

class UiFieldObjectCommandButton : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectCommandButton";

  // The kinds of command; the names are also the lookup ids of guides.
  enum class ButtonType : int32_t {
    view = 0, defense_support, gather_defense, attack, gather_attack, scouting, back, mining, join_assemble,
    rescue, goverment, tax, concil_turret_gather, status, build, repair, ship_support, gather_ship, resorce_save,
    resorce_return, repair_ship, revolution, accel, ship_back, back_resource_planet, buff, enter_station,
    gather_defense_station, supply, decoration, planet_building_mineral, planet_building_metal,
    planet_building_gas, planet_building_silver, planet_building_collect, movement, occupation, deployment,
    show_planet_area, hide_planet_area, area_movement, cancel, build_field_structure, trade, trade_list,
    trade_view,
    Count
  };

  // The icon and the name text of a kind.
  struct OptionAttribute {
    const char* _iconName;
    int32_t _name;
  };
  // None for a value outside the table.
  static const OptionAttribute* Option(ButtonType type);
  static std::string_view TypeName(ButtonType type);
  // A kind by its exact name or its decimal value.
  static std::optional<ButtonType> ParseType(std::string_view text);

  struct Content {
    ButtonType buttonType = ButtonType::view;
    std::string SpriteName;
    std::string Name;
    int32_t AudioKey = 0;
    std::function<void()> OnClick;
    // The end of the countdown shown under the name; the minimum date for none.
    Engine::DateTime endTime;

    Content(ButtonType type, int32_t buttonAudioKey, std::function<void()> onClick);
    Content(ButtonType type, std::function<void()> onClick);
    Content(ButtonType type, std::function<void()> onClick, Engine::DateTime end);
  };

  UiFieldObjectCommandButton() = default;
  UiFieldObjectCommandButton(const UiFieldObjectCommandButton& other);
  ~UiFieldObjectCommandButton() override;

  Engine::Ref<Widgets::Button> uibutton;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> label;
  ButtonType CommandButtonType = ButtonType::view;

  void SetContentButton(ButtonType buttonType, const std::string& spriteName, const std::string& name,
                        int32_t audioKey, const std::function<void()>& onClick, Engine::DateTime end);
  void SetContentButton(ButtonType buttonType, const std::string& spriteName, const std::string& name,
                        int32_t audioKey, const std::function<void()>& onClick);
  void SetContent(const Content& content);
  void SetContent(ButtonType buttonType, int32_t audioKey, const std::function<void()>& onClick);
  // Whether a countdown runs under the name.
  bool IsCountingDown() const { return _cancelableUpdate.has_value(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // A hidden button keeps no countdown running.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StopCountdown();
  void ShowRemaining();
  std::string _name;
  std::optional<Rx::Disposable> _cancelableUpdate;
  Vantel::Utility::ITimerPtr _buttonTimer;
};

class UiFieldObjectCommandMenu : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectCommandMenu";
  using ButtonType = UiFieldObjectCommandButton::ButtonType;
  using Content = UiFieldObjectCommandButton::Content;

  UiFieldObjectCommandMenu() = default;
  UiFieldObjectCommandMenu(const UiFieldObjectCommandMenu& other);

  std::vector<Engine::Ref<UiFieldObjectCommandButton>> Buttons;
  // The kind last put on each button; all `view` until filled.
  std::vector<ButtonType>& ButtonTypes();
  // Fills the buttons in order; a list of another length changes nothing.
  void SetContent(const std::vector<Content>& contents);
  Engine::Ref<UiFieldObjectCommandButton> GetButton(ButtonType type);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<ButtonType> _buttonTypes;
};

// Findable by guides and the tutorial focus as the ring of command buttons.
class UiFieldObjectCommand : public Zov::Scene::Ui::UiPageForZov,
                             public Zov::Scene::FindSceneObject::IFindSceneObject<
                                 Zov::Scene::FindSceneObject::FindTypes::MenuRingCommand> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectCommand";
  using Content = UiFieldObjectCommandButton::Content;

  UiFieldObjectCommand() = default;
  UiFieldObjectCommand(const UiFieldObjectCommand& other);

  Engine::Ref<Engine::Transform> transformRoot;
  Engine::Ref<Widgets::Widget> widgetCoordinate;
  Engine::Ref<Widgets::Label> labelCoordinate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonShare;
  Engine::Ref<Widgets::Label> labelZoneInfo;
  std::vector<Engine::Ref<UiFieldObjectCommandMenu>> uiframeCommandMenu;

  Engine::Ref<UiFollowTargetInGame> FollowTargetInGame();

  UiFieldObjectCommand* Init();
  UiFieldObjectCommand* SetTarget(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset);
  // Shows the menu of as many buttons as records; none hides every menu, more
  // than the page holds changes nothing.
  UiFieldObjectCommand* SetButtons(const std::vector<Content>& buttonContens);
  UiFieldObjectCommand* SetPosition(Engine::Vector2Int position);
  UiFieldObjectCommand* SetOnShare(std::function<void()> onClickShare);
  UiFieldObjectCommand* SetZoneInfo(const std::string& zoneInfo);
  // The button of the kind named `id` in the menu shown, for guides.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  // The menu shown, or none.
  Engine::Ref<UiFieldObjectCommandMenu> ShownMenu() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFollowTargetInGame> _followTargetInGame;
};

// The text of a countdown under a button's name: the name, a line break and
// the remaining time.
std::string CountdownText(const std::string& name, Engine::TimeSpan remaining);

}  // namespace Zov::Scene::Ui::Content::Field::Hud
