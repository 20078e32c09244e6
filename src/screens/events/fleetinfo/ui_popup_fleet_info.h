#pragma once
// A dark-zone fleet in one popup: the commander's name and six pieces of
// equipment, the nuclear convergence and battery, the captain and
// sub-captain with their skills, and the ships. The player's own fleet
// follows later changes of the commander, the equipment and the nuclear
// module while the popup is open; a scouted fleet is a fixed picture.
#include <cstdint>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct EquipItem;
}
namespace Zov::Data::Target {
class BaseEventStructureForDarkZoneData;
}
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui {
class UiIconCaptain;
class UiIconItem;
class UiIconShip;
namespace Content {
class UiCaptainSkill;
}
}  // namespace Zov::Scene::Ui

namespace Zov::Scene::Ui::Content::Event::DrakZone {

class UiPopupFleetInfoCommanderEquip : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DrakZone.UiPopupFleetInfoCommanderEquip";
  UiPopupFleetInfoCommanderEquip() = default;
  UiPopupFleetInfoCommanderEquip(const UiPopupFleetInfoCommanderEquip& other);
  ~UiPopupFleetInfoCommanderEquip() override;

  Engine::Ref<Widgets::Sprite> spriteIconPlus;
  Engine::Ref<Engine::Transform> transformIconRoot;
  Engine::Ref<Widgets::Label> labelEquipName;

  void Set(int32_t itemKey);
  void Clear();
  int32_t ItemKey() const { return _itemKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  IconHandle<UiIconItem> _icon;
  int32_t _itemKey = 0;
};

class UiPopupFleetInfoCaptainSkill : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DrakZone.UiPopupFleetInfoCaptainSkill";
  UiPopupFleetInfoCaptainSkill() = default;
  UiPopupFleetInfoCaptainSkill(const UiPopupFleetInfoCaptainSkill& other);
  ~UiPopupFleetInfoCaptainSkill() override;

  Engine::Ref<Zov::Scene::Ui::Content::UiCaptainSkill> captainskillIcon;
  Engine::Ref<Widgets::Label> labelSkillLevel;
  // A template reference of its own kind that the frame keeps and never reads.
  Engine::Ref<UiPopupFleetInfoCaptainSkill> uiframeCaptainSkill1;

  void Set(const std::string& skillId, int32_t level);
  void Clear();

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupFleetInfo;

class UiPopupFleetInfoCaptain : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DrakZone.UiPopupFleetInfoCaptain";
  UiPopupFleetInfoCaptain() = default;
  UiPopupFleetInfoCaptain(const UiPopupFleetInfoCaptain& other);
  ~UiPopupFleetInfoCaptain() override;

  Engine::Ref<Engine::Transform> transformIconRoot;
  Engine::Ref<Widgets::Label> labelCaptainName;
  std::vector<Engine::Ref<UiPopupFleetInfoCaptainSkill>> uiframeCaptainSkills;

  struct HeroInfo;
  void Set(const HeroInfo& hero);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  IconHandle<UiIconCaptain> _icon;
};

class UiPopupFleetInfoShip : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DrakZone.UiPopupFleetInfoShip";
  UiPopupFleetInfoShip() = default;
  UiPopupFleetInfoShip(const UiPopupFleetInfoShip& other);
  ~UiPopupFleetInfoShip() override;

  Engine::Ref<Engine::Transform> transformIconRoot;
  Engine::Ref<Widgets::Label> labelShipName, labelShipCount;

  void Set(int32_t shipId, int32_t count);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  IconHandle<UiIconShip> _icon;
};

// One captain of the fleet, from a scout record or from the player's own hero.
struct UiPopupFleetInfoCaptain::HeroInfo {
  std::string hero_id;
  int32_t level = 0;
  std::string hero_name;
  int32_t position = 0;
  // In the order the server listed them.
  std::optional<std::vector<std::pair<std::string, int32_t>>> skills;
  std::optional<std::vector<std::pair<std::string, std::string>>> equips;

  HeroInfo() = default;
  HeroInfo(std::string heroId, int32_t heroLevel, std::string name, int32_t heroPosition,
           std::optional<std::vector<std::pair<std::string, int32_t>>> heroSkills,
           std::optional<std::vector<std::pair<std::string, std::string>>> heroEquips);
  explicit HeroInfo(const Zov::Data::Target::DataHero::Hero& hero);
};

class UiPopupFleetInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DrakZone.UiPopupFleetInfo";
  using HeroInfo = UiPopupFleetInfoCaptain::HeroInfo;
  // Slot key to the piece there (none: no such piece in the inventory).
  using EquipItems = std::vector<std::pair<std::string, std::shared_ptr<const Zov::Data::Source::Packet::EquipItem>>>;
  // Ship id (an integer as text) to count, in the server's order.
  using Ships = std::vector<std::pair<std::string, int32_t>>;

  UiPopupFleetInfo() = default;
  UiPopupFleetInfo(const UiPopupFleetInfo& other);
  ~UiPopupFleetInfo() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelNickname;
  Engine::Ref<UiPopupFleetInfoCommanderEquip> uiframeEquipWeapon, uiframeEquipHead, uiframeEquipUpper,
      uiframeEquipLower, uiframeEquipShoes, uiframeEquipAccessory;
  Engine::Ref<Widgets::Sprite> spriteNuclearIconPlus, spriteNuclearIcon, spriteBatteryIconPlus, spriteBatteryIcon;
  Engine::Ref<Widgets::Label> labelNuclearName, labelBatteryName;
  Engine::Ref<Widgets::Table> tableDetailRoot;
  Engine::Ref<Widgets::Grid> gridCaptainRoot;
  Engine::Ref<UiPopupFleetInfoCaptain> uiframeCaptain, uiframeSubCaptain;
  Engine::Ref<Widgets::ScrollView> uiscrollviewFleet;
  Engine::Ref<Widgets::Grid> gridFleetRoot;
  Engine::Ref<UiPopupFleetInfoShip> uiframeShipInfo;

  // The player's own fleet in the edition: it follows later changes.
  void SetContent(const std::shared_ptr<Zov::Data::Target::BaseEventStructureForDarkZoneData>& data);
  // A given fleet (a scouted one): a fixed picture. A server id of -1 adds no sector.
  void SetContent(const std::string& commanderNickname, int32_t serverId, const EquipItems& equipments,
                  int32_t nuclearConvergence, int32_t batterykey, const std::vector<HeroInfo>& captains,
                  const Ships& ships);
  void Refresh();
  void RemoveCallbacks();
  bool IsEventBinded() const { return _isEventBinded; }
  std::vector<Engine::Ref<UiPopupFleetInfoShip>> ShipRows() const;

  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void RefreshName();
  void RefreshEquipment();
  void RefreshNuclear();
  void RefreshBattery();
  void RefreshFleet();
  static EquipItems OwnEquipment();
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  std::string _commanderNickname;
  EquipItems _commanderEquipmentItems;
  int32_t _nuclearConvergence = 0, _batterykey = 0;
  std::vector<HeroInfo> _captains;
  Ships _ships;
  Slot::EventSlotRows<UiPopupFleetInfoShip> _shipInfoPool;
  bool _isEventBinded = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::DrakZone
