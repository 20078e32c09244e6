#pragma once
// A player's station (home base) on the galaxy map: the owner's name card
// coloured by relation, the level badge, and the ring whose buttons depend on
// whether the station is the player's, a guild mate's or another player's,
// and on whether it lies in the player's own sector.
#include <string>
#include <vector>

#include "field/structures/fixed_field_object.h"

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

 protected:
  Engine::Ref<CommandPage> OnOpenCommand() override { return OpenCommandRing(); }
  bool OnSetEntity(bool isActivated) override;
  Engine::Ref<ObjectHud> OpenHud() override;

 private:
  bool IsMine() const;
  void OnClickView();
  void OnClickDefenseSupport();
  void OnClickSupply();
  void OnClickBack();
  void OnClickJoinAssemble();
};

}  // namespace Zov::Scene::Field::Object
