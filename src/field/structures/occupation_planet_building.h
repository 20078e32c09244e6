#pragma once
// A building platform of an occupation planet: empty (the guild that holds
// the planet may place one of four resource buildings on it), under
// construction (its durability rises with the construction timer) or
// finished (the guild collects its yield). Its ring depends on whether the
// player's guild holds it, its state and the player's guild rank.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "field/structures/fixed_field_object.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Source::Packet {
struct occupation_planet_building_MapEntity;
}
namespace Zov::Table {
struct planet_buildingTableItem;
}

namespace Zov::Scene::Field::Object {

class OccupationPlanetBuilding
    : public FixedFieldObject<Zov::Data::Source::Packet::occupation_planet_building_MapEntity>,
      public IFieldObjectDestructible {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.OccupationPlanetBuilding";
  // The record's flags.
  enum class State : int32_t { empty = 0, building = 1, build_complete = 16 };
  // The building information's platform.
  enum class EPlatformType : int32_t { none = 0, resource = 1 };
  static constexpr const char* kStatusIcon = "img_module_open";
  static constexpr int32_t kTextPlatform = 105265;
  static constexpr int32_t kTextUnderConstruction = 102252;
  static constexpr int32_t kTextWarRunning = 105716;
  static constexpr int32_t kTextCollect = 105267;
  static constexpr int32_t kTextBuildTitle = 100102;

  OccupationPlanetBuilding() = default;
  OccupationPlanetBuilding(const OccupationPlanetBuilding& other) : FixedFieldObject(other) {}
  ~OccupationPlanetBuilding() override;

  // The durability shown.
  int32_t HP = 0;

  int32_t GuildID() const;
  bool IsOwned() const;
  bool IsConstructed() const;
  // The record says it has no building information (or bare information);
  // the ring, the card and the HUD go by the state `empty` instead.
  bool IsEmpty() const;
  const Zov::Table::planet_buildingTableItem* TableItem() const;
  EPlatformType PlatformType() const;
  State BuildingState() const;
  // The player's guild holds it and the player is an officer (rank 4 or 5).
  bool HasArrangePermission() const;
  std::string PlatformName() const;
  std::string Name() const override;
  std::string NameCard() const override;
  bool IsEnableViewUi() const override { return true; }
  // Leaving the map destroyed: the model's destruction effect, as a guild building's.
  void ShowDestroyEffect(const std::shared_ptr<Zov::Data::Source::Packet::MapEntity>& record) override;
  Vantel::Utility::ITimerPtr RemainTimer() const { return _remain_timer; }

  std::vector<ButtonContent> GetCommandButtons() override;
  void OnClickArrange(int32_t buildingKey);
  void OnClickInfo();
  void OnClickStatus();
  void OnClickBuild();
  void OnClickCollect();

 protected:
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  void OnDestroy() override;
  Engine::Ref<ObjectHud> OpenHud() override;
  Engine::Ref<ObjectHud> OpenHudOnBattle() override;
  Engine::Ref<ObjectHud> OpenHudOnCommand() override;
  Engine::Ref<CommandPage> OnOpenCommand() override;

 private:
  void OnConstructionSecond();
  void SetEffect();
  void EndTimers();
  bool IsWarRunning() const;

  Vantel::Utility::ITimerPtr _remain_timer;
  std::optional<Rx::Disposable> _cancelableTimer;
  std::optional<Rx::Disposable> _cancelableConstructEffect;
  std::string _effectName;
};

}  // namespace Zov::Scene::Field::Object
