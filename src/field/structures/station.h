#pragma once
// A player's station (home base) on the galaxy map: the owner's name card
// coloured by relation, the level badge, and the ring whose buttons depend on
// whether the station is the player's, a guild mate's or another player's,
// and on whether it lies in the player's own sector.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/structures/fixed_field_object.h"
#include "platform/rx/disposable.h"

namespace Vantel::Framework {
template <class TBase, class TRef>
class PooledObject;
}

namespace Zov::Data::Source::Packet {
struct station_MapEntity;
}

namespace Zov::Scene::Field::Object {

class Station : public FixedFieldObject<Zov::Data::Source::Packet::station_MapEntity>, public IFieldObjectHasAccountId {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.Station";
  bool ListensToGuildInfo() const override { return true; }
  Station() = default;
  Station(const Station& other) : FixedFieldObject(other) {}
  ~Station() override;

  std::string OwnerName() const;
  int32_t GuildID() const;
  std::string GuildName() const;
  std::string GuildShortName() const override;
  bool IsGatherActivate() const;
  bool IsProtected() const;
  std::string Name() const override;
  std::string NameCard() const override;
  int32_t Level() const override;
  int32_t AudioKeyTouch() const override { return 301055; }
  std::string AccountId() const override;

  std::vector<ButtonContent> GetCommandButtons() override;
  const char* RenderingBundleKind() const override { return "fieldobjects_station"; }

  // The protection and burning terms as the station runs them (epoch
  // seconds; both 0 without a valid shield term), and whether each effect
  // is shown now.
  int64_t ShieldStartTime() const { return _shieldStart; }
  int64_t ShieldEndTime() const { return _shieldEnd; }
  bool IsShieldShown() const { return _shieldShown; }
  bool IsFireShown() const { return _fireShown; }
  // The first skin of the owner whose base row is a name tag (kind 2), or 0.
  int32_t NameTagSkinKey() const;
  static constexpr const char* kShieldEffect = "fx_fieldmap_shield01";
  static constexpr const char* kFireEffect = "fx_fieldobject_commandcenter_damage";

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  Engine::Ref<ObjectHud> OpenHud() override;

 private:
  using PooledEffect = std::shared_ptr<Vantel::Framework::PooledObject<Engine::SceneObject, void>>;
  // Runs one term: waits for its start, shows the effect until its end; a
  // cancel before the end hides it.
  void RunTerm(int64_t start, int64_t end, bool shield);
  void ShowShield(bool show);
  void ShowFire(bool show);
  void StopEffects();
  int64_t _shieldStart = 0;
  int64_t _shieldEnd = 0;
  int64_t _fireStart = 0;
  int64_t _fireEnd = 0;
  bool _shieldShown = false;
  bool _fireShown = false;
  PooledEffect _shieldFx;
  PooledEffect _fireFx;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableEffects;

  bool IsMine() const;
  void OnClickView();
  void OnClickDefenseSupport();
  void OnClickSupply();
  void OnClickBack();
  void OnClickJoinAssemble();
};

}  // namespace Zov::Scene::Field::Object
