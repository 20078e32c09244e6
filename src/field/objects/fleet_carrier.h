#pragma once
// The field objects whose record is a fleet on the map (a travelling fleet,
// a fleet in battle). They draw nothing of their own: their ships are a
// field fleet taken from the fleet manager and handed back when they leave
// use. The base answers who the fleet belongs to (the player, the player's
// guild, someone attacking the player), its coloured name card, and the
// pivots, which it looks up on the ships first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/objects/field_object.h"
#include "platform/engine/object.h"

namespace Zov::Data::Source::Packet {
struct FleetCarrierEntity;
}
namespace Zov::Scene::Field::Object::Fleet {
class FieldFleet;
}
namespace Zov::Scene::Ui::Content::Field::Hud {
class UiFleetHud;
class UiFleetHudContent;
class UiFieldObjectHud;
class UiFieldObjectCommand;
class UiFieldObjectIconCaptain;
enum class IFF : int32_t;
}  // namespace Zov::Scene::Ui::Content::Field::Hud

namespace Zov::Scene::Field::Object {

class FleetCarrierBase : public FieldObject, public IFleetCarrier, public IFieldObjectHasAccountId {
 public:
  using CarrierHud = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectHud;
  using CarrierCommand = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommand;
  // The sound of the fleet's command menu.
  static constexpr int32_t kAudioKeyScout = 304032;
  static constexpr int32_t kAudioKeyFleet = 304018;

  FleetCarrierBase();
  FleetCarrierBase(const FleetCarrierBase& other);
  ~FleetCarrierBase() override;

  std::shared_ptr<Zov::Data::Source::Packet::FleetCarrierEntity> CarrierEntity() const;
  int32_t GuildID() const;
  std::string GuildShortName() const override;
  std::string Name() const override;
  std::string AccountId() const override;
  // A fleet under way is marked without the touch wave.
  bool IsSelectableOnEffect() const override { return false; }
  bool IsMine() const;
  bool IsAlliance() const;
  // Someone else's fleet heading for the player's guild or the player.
  virtual bool IsAttackToMe() const;
  // "[FFBA00][tag]name" for the player's own in a guild, "[89D8FF][tag]name"
  // for the guild's, "[FFFFFF][tag]name" or "[FFFFFF]name" for others, the
  // bare name for the player's own without guild.
  std::string NameCard() const override;
  int32_t AudioKeyOpenHud() const;

  // The fleet's battle card over the ships (none without a fleet or outside
  // the field mode).
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHud> FleetHud();
  // The card coloured by the viewer's relation (the player's, the guild's, an
  // attacker of the player's, anybody else's) with portraits and name; the
  // card as it stands without record.
  virtual Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> FleetHudContent();
  // The card coloured for `iff`; a fleet that lost shows no portraits.
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> GetFleetHudContent(
      Zov::Scene::Ui::Content::Field::Hud::IFF iff);

  Engine::Ref<Fleet::FieldFleet> GetFleet() const { return _fleet; }
  // With ships shown, the ships' pivot of that name (the fleet's own first);
  // the object's own when they have none, so an effect keeps a place over a
  // fleet whose model carries no such pivot.
  Engine::Ref<Engine::Transform> GetPivot(const std::string& pivotName) const override;
  bool GetAllPivots(const std::string& pivotName, std::vector<Engine::Ref<Engine::Transform>>& result) const override;
  // The ships when shown (their "follow_pivot" when they have one), else
  // the object itself.
  Engine::Ref<Engine::Transform> FollowPivot() const override;
  // The ships go back to the fleet manager, which keeps them `delay`
  // seconds for the fleet's next stage.
  void ReleaseFleet(float delay) override;
  virtual void CreateFleet() = 0;

  // The shown text of what the fleet does: "rally attack" for a rally on an
  // attack, else the command's own text.
  std::string StatusText() const;
  // Where the HUD follows the carrier: the "hud_pivot" of the ships, else
  // where the camera follows them.
  Engine::Ref<Engine::Transform> HudPivot() const override;
  // A captain icon a kind may attach: it closes when the carrier leaves use.
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectIconCaptain> icon_captain;

  // Whether the looping command sound plays (between the HUD opened from the
  // command and the command's close).
  bool IsCommandSoundPlaying() const { return static_cast<bool>(_stopCommandSound); }

 protected:
  void OnDeactivate() override;
  // A new record while the menu is open refreshes the menu; the HUD follows.
  void OnEntityChanged() override;
  // The HUD held or a new one, without name tag or status icon.
  Engine::Ref<CarrierHud> OpenHud() override;
  Engine::Ref<CarrierHud> OpenHudOnBattle() override { return OpenHud(); }
  // Starts the command sound; the HUD as it stands, else a new one completed.
  Engine::Ref<CarrierHud> OpenHudOnCommand() override;
  // Stops the command sound.
  void OnCloseCommand(bool isOnCloseRestoreHud) override;
  void StopCommandSound();
  // Follows the guild's tag: a notice about the fleet's guild renames it and
  // refreshes the HUD. Registered once per record applied, dropped when the
  // object leaves use.
  void ListenToGuildInfo();
  void StopListeningToGuildInfo();
  Engine::Ref<Fleet::FieldFleet> _fleet;

 private:
  struct GuildInfoListener;
  std::shared_ptr<GuildInfoListener> _guildInfo;
  std::function<void()> _stopCommandSound;
};

// The typed shell: the record as the kind's record class.
template <class TEntityData>
class FleetCarrier : public FleetCarrierBase {
 public:
  using FleetCarrierBase::FleetCarrierBase;
  std::shared_ptr<TEntityData> MapEntity() const { return std::dynamic_pointer_cast<TEntityData>(EntityData()); }
};

}  // namespace Zov::Scene::Field::Object
