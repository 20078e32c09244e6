#pragma once
// The ship statistics frame of the ship factory's pages (tier, name, type,
// owned and waiting counts, combat values, up to three ship skills) and its
// optional tier-up part, which offers the tier upgrade page while the player
// has waiting ships of a tier below the factory's highest.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class ModuleData;
class ShipData;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct unit_shipTableItem;
}

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

struct UiShipInfoBinding;

// Opens the ship detail popup on every tier of the factory's kind, `ship`'s
// page centred and the tiers above the factory's level locked.
void OpenShipFactoryDetailList(const std::shared_ptr<Data::Target::ModuleData>& moduleData, int32_t ship);

class UiShipInfoTier : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.UiShipInfoTier";
  Engine::Ref<Widgets::Widget> widgetTierUp;
  Engine::Ref<Widgets::Label> labelTierUp;
  Engine::Ref<Widgets::Button> buttonTierUp;
  Engine::Ref<Widgets::Label> labelBeforeTier, labelAfterTier;

  void SetShipTierData(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                       const Table::unit_shipTableItem* shipData);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiShipInfo : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.UiShipInfo";
  UiShipInfo() = default;
  // A clone shows no ship and listens to nothing.
  UiShipInfo(const UiShipInfo& other);
  ~UiShipInfo() override;

  Engine::Ref<Widgets::Sprite> spriteTier;
  Engine::Ref<Widgets::Label> labelTier;
  Engine::Ref<Widgets::Button> buttonInfo;
  Engine::Ref<Widgets::Label> labelShipName, labelType;
  Engine::Ref<Widgets::Sprite> spriteTypeIcon;
  Engine::Ref<Widgets::Label> labelTotal, labelTotalValue, labelWait, labelWaitValue, labelDurability,
      labelDurabilityValue, labelAttack, labelAttackValue, labelDefence, labelDefenceValue, labelCapacity,
      labelCapacityValue, labelVoyageSpeed, labelVoyageSpeedValue, labelMineralConsumption,
      labelMineralConsumptionValue, labelSkill;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkillIcon;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteSkillIcon;

  void SetShipData(const std::shared_ptr<Data::Target::ModuleData>& moduleData,
                   const Table::unit_shipTableItem* shipData);
  void OnUpdateShip(const std::shared_ptr<Data::Target::ShipData>& ships);
  Engine::Ref<UiShipInfoTier> ShipInfoTier() const { return _shipInfoTier; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unsubscribe();

  int32_t _shipData = 0;
  Engine::Ref<UiShipInfoTier> _shipInfoTier;
  std::shared_ptr<UiShipInfoBinding> _binding;
};

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
