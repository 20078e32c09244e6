#pragma once
// What every fixed structure of the galaxy map shares: the name card coloured
// by the viewer's relation to the owner, the command ring (coordinates, the
// buttons the structure's state and relation allow, a share action that
// bookmarks the position), the add-bookmark action, and the ways a button
// click ends (fleet dispatch page, web call, popup, shortcut node). A
// structure class tells only what is particular to its kind. The record is
// held weakly: every getter reads it anew and a missing record reads empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "field/objects/field_object.h"
#include "field/command/ui_field_object_command.h"
#include "data/tables/row_ref.h"

namespace Zov::Data::Source::Packet {
class IMapEntityWithOwner;
struct FleetInfo;
struct OccupationPlanetTradeInfo;
}
namespace Zov::Scene::Ui::Content::Field::Hud {
class UiFleetHud;
class UiFleetHudContent;
class UiFieldObjectHud;
class UiFieldObjectIcon;
class UiFieldObjectIconAssemble;
class UiFieldObjectDamageText;
class UiFieldObjectTextEffect;
}  // namespace Zov::Scene::Ui::Content::Field::Hud

namespace Zov::Scene::Ui {
class PopupContent;
}
namespace Vantel::Utility {
class ITimer;
}
namespace Zov::Table {
struct skill_heroTableItem;
}

namespace Zov::Scene::Field::Object {

using CommandButton = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton;
using ButtonType = CommandButton::ButtonType;
using ButtonContent = CommandButton::Content;
using CommandPage = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommand;
using ObjectHud = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectHud;
using ObjectIcon = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectIcon;
using AssembleIconFrame = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectIconAssemble;
using DamageTextFrame = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectDamageText;
using TextEffectFrame = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectTextEffect;

// A shortcut node to run, with what its setters are given: the guild battle
// page takes its sort (values[0]) and target id (name), the field search its
// kind (name), sub type and level (values[0]).
struct ShortcutRun {
  std::string node;  // the node's full name, "Zov.Shortcut.Node.GoToLobby"
  std::optional<Zov::FieldPosition> position;
  std::string name;
  std::vector<int64_t> values;
  std::string subType = {};
};

class FixedFieldObjectBase;

// What the detail popup of the player's own trade port shows: the planet
// traded with and its owner, the term in epoch seconds, the reward and the
// bonus (an item key as text or a resource name, with its amount), and the
// occupation it returns.
struct TradeDetail {
  std::string planetName;
  std::string ownerName;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string rewardId;
  int32_t rewardAmount = 0;
  std::string bonusId;
  int32_t bonusAmount = 0;
  std::string targetId;
  Engine::Vector2Int targetCell;
};

// What the defence-support page of a guild mate's target shows: the
// supporters the server told, the target and its owner, and the page's limit.
struct DefenceSupportView {
  std::shared_ptr<std::vector<Zov::Data::Source::Packet::FleetInfo>> supporters;
  std::string targetId;
  std::string guildShortName;
  std::string ownerName;
  Engine::Vector2Int location;
  std::string typeName;
  int32_t maxShipCount = 0;
  bool isOwner = false;
};

// What the information popup of a hostile target (a camp, a monster) shows:
// hit points below 1 hide the gauge, a negative attack count hides its line,
// an empty button text hides the button. The popup closes itself before it
// runs a button's action; an action answers false when it opened a box of
// its own instead.
struct HostileTargetInfo {
  Zov::FieldPosition position;
  int32_t level = 0;
  int32_t nameKey = 0;
  int32_t descriptionKey = 0;
  int32_t voiceKey = 0;
  int64_t hp = -1;
  int64_t fullHp = -1;
  std::optional<std::vector<int32_t>> dropItems;
  int32_t remainAttackCount = -1;
  std::string explanation;
  std::string assembleUser;
  int32_t needAP = 0;
  std::string portrait;
  std::string blueText;
  std::function<bool()> blueAction;
  std::string redText;
  std::function<bool()> redAction;
  // Over the drop list; none keeps the popup's own title.
  std::optional<std::string> dropTitle;
  std::optional<int64_t> attackPoint;
  std::shared_ptr<Vantel::Utility::ITimer> remainTimer;
  bool elitePirate = false;
  // The skills of the target's leading captain, in its ability order.
  Zov::Table::RowRefList<Zov::Table::skill_heroTableItem> skills;
};

// What the visit popup of a visit object shows; a total of 0 or less means
// no daily limit.
struct VisitTargetInfo {
  int32_t objectType = 0;
  std::string icon;
  int32_t nameKey = 0;
  Zov::FieldPosition position;
  int32_t needPoint = 0;
  int32_t leftCount = 0;
  int32_t totalCount = 0;
  std::string battleLimitKey;
  std::function<void()> onClickVisit;
};

// What the structures ask of the layers above them (the dispatch page, the
// scout popup, the information popups and the shortcut nodes live there).
// Installed by start-up.
struct StructureSeamsT {
  // Opens the dispatch page titled by the text id with the object as target
  // (action type normal).
  std::function<void(int32_t titleTextId, const Engine::Ref<FieldObject>& target)> OpenDepartSetting;
  // The same page with a dispatch action of its own (the page's action
  // value) and a ship count limit (0 for none).
  std::function<void(int32_t titleTextId, const Engine::Ref<FieldObject>& target, int32_t actionType,
                     int32_t shipCountLimit)>
      OpenDepartSettingFor;
  // Opens the dispatch page (titled by the text id) to create an assemble on
  // the object, its members waiting the given seconds.
  std::function<void(int32_t titleTextId, const Engine::Ref<FieldObject>& target, int64_t waitTime)>
      OpenDepartAssembleCreate;
  // Opens the dispatch page (titled by the text id) for a trade with an
  // occupation planet's offer.
  std::function<void(int32_t titleTextId, const Zov::Data::Source::Packet::OccupationPlanetTradeInfo& offer)>
      OpenDepartForPlanetTrade;
  // Opens the dispatch page for the occupation of an empty cell.
  std::function<void(int32_t titleTextId, Engine::Vector2Int cell)> OpenDepartForFieldOccupation;
  // Opens the scout popup on the object; `scout` sends the scouting.
  std::function<void(const Engine::Ref<FieldObject>& target, const std::string& accountId,
                     const std::string& profileImage, std::function<void()> scout)>
      OpenDepartScout;
  // Opens the scout popup with its target given outright: the account, the
  // name and picture to show at a cell of the sector, and whether the picture
  // is a commander's profile or the object's own image.
  std::function<void(const std::string& accountId, const std::string& targetName, Engine::Vector2Int cell,
                     const std::string& image, bool useProfile, std::function<void()> scout)>
      OpenDepartScoutFor;
  std::function<void(const ShortcutRun&)> RunShortcut;
  // Snaps the field camera onto a world position without following anything.
  std::function<void(Engine::Vector3)> SnapFieldCamera;
  // Plays a sound key as a UI sound (a structure's touch sound).
  std::function<void(int32_t audioKey)> PlaySoundUI;
  // The detail popup of the player's own gathering, rescue or occupation,
  // filled by the target's kind.
  std::function<void(const Engine::Ref<FixedFieldObjectBase>& target)> OpenObjectDetailInfo;
  std::function<void(const TradeDetail& trade)> OpenTradeDetailInfo;
  // The pirate base's information popup after the server told its fleets.
  std::function<void(const Engine::Ref<FixedFieldObjectBase>& base, int32_t maxMemberCount, int32_t maxShipCount,
                     const std::vector<std::shared_ptr<Zov::Data::Source::Packet::FleetInfo>>& fleets)>
      OpenPirateBaseInfo;
  // The defence-support page (titled by the text id) after the server told
  // the target's supporters.
  std::function<void(int32_t titleTextId, const DefenceSupportView& view)> OpenDefenceSupport;
  // The hostile target's information popup, filled; none when it did not open.
  std::function<Engine::Ref<Zov::Scene::Ui::PopupContent>(const HostileTargetInfo& info)> OpenHostileInfo;
  // The visit popup, filled; none when it did not open.
  std::function<Engine::Ref<Zov::Scene::Ui::PopupContent>(const VisitTargetInfo& info)> OpenVisitInfo;
  // The visits left on an open visit popup.
  std::function<void(const Engine::Ref<Zov::Scene::Ui::PopupContent>& popup, int32_t leftCount)> SetVisitCount;
};
StructureSeamsT& StructureSeams();
// The seams through their installed check: false (and one error line) when unset.
bool OpenDepartSetting(int32_t titleTextId, const Engine::Ref<FieldObject>& target);
// The dispatch actions the structures give the page.
enum class DepartAction : int32_t { building = 9, attack_resouce = 11 };
bool OpenDepartSetting(int32_t titleTextId, const Engine::Ref<FieldObject>& target, DepartAction action,
                       int32_t shipCountLimit);
bool RunShortcut(const ShortcutRun& run);

// A structure held across a question to the player or a call to the server.
// The object is pooled: by the time the answer comes it may show another
// entity, and then the held target reads as none, so what was asked about
// one entity never lands on the one shown now.
class HeldTarget {
 public:
  explicit HeldTarget(FieldObject& object);
  // The object while it still shows the entity it showed when held; else none.
  Engine::Ref<FieldObject> Get() const;

 private:
  Engine::Ref<FieldObject> _object;
  std::string _id;
};

// How the viewer stands to an owner.
enum class Relation { own, guild, other };
Relation RelationOf(const std::string& accountId, int32_t guildId);
// The player's guild id (0 without guild) and rank.
int32_t MyGuildId();
int32_t MyGuildRank();

namespace NameColor {
inline constexpr const char* own = "[FFBA00]";
inline constexpr const char* guild = "[89D8FF]";
inline constexpr const char* other = "[FFFFFF]";
inline constexpr const char* hostile = "[FF0000]";
}  // namespace NameColor
// "[" + short name + "]" as label text. The brackets are escaped with the tag:
// a tag of six hex digits ("FF0000") would otherwise read as a colour.
std::string GuildTagText(const std::string& guildShortName);
// colour + "[" + short name + "]" + name (the tag only for a short name);
// the player-given texts are escaped so that they never make markup, while
// the colour the card starts with stays markup.
std::string NameCardOf(const char* color, const std::string& guildShortName, const std::string& name,
                       bool blankAfterTag = false);
// Colour markup taken out: "[RRGGBB]", "[-]".
std::string StripColorMarkup(const std::string& text);

// The attachments a field object opens in the field's UI roots; none outside
// the field mode (no root).
struct FieldObjectExtension {
  // Whether the battle display holds a battle the object takes part in.
  static bool IsInBattle(const IFieldObjectIdentifier& identifier);
  // The object's fight is over: its normal HUD back, the kind told, the
  // effects it played set free.
  static void EndBattle(const Engine::Ref<FieldObject>& fieldObject);
  // The command ring of the command root, initialised and following the object.
  static Engine::Ref<CommandPage> CommandMenu(const Engine::Ref<FieldObject>& object);
  // The object's HUD in the HUD root, following the pivot at the offset.
  static Engine::Ref<ObjectHud> Hud(const Engine::Ref<FieldObject>& object, const Engine::Ref<Engine::Transform>& pivot,
                                    Engine::Vector3 offset);
  static void CloseHud(const std::string& entityId);
  // The fleet's battle card in the fleet HUD root, following the pivot at
  // the offset; closed by the same id.
  static Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHud> FleetHud(
      const std::string& fleetId, const Engine::Ref<Engine::Transform>& pivot, Engine::Vector3 offset);
  static Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHud> FleetHud(
      const IFieldObjectIdentifier& identifier, const Engine::Ref<Engine::Transform>& pivot, Engine::Vector3 offset);
  static void CloseFleetHud(const std::string& fleetId);
  static void CloseFleetHud(const IFieldObjectIdentifier& identifier);
  // Colours the card by the record's owner: the player's, the player's
  // guild's, anybody else's (also without record); none without HUD.
  static Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> IFF(
      const Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHud>& hud,
      const Zov::Data::Source::Packet::IMapEntityWithOwner* recordWithOwner);
  static Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> IFF(
      const Engine::Ref<ObjectHud>& hud, const Zov::Data::Source::Packet::IMapEntityWithOwner* recordWithOwner);
  // A new rally icon in the HUD root.
  static Engine::Ref<AssembleIconFrame> AssembleIcon(const Engine::Ref<FieldObject>& object);
  // The object's status icon for an occupant: the player's own, the player's
  // guild's or an enemy's.
  static void SetStatusIcon(class FixedFieldObjectBase& object, int32_t guildId, bool isMine, Engine::Vector3 offset);
  // Damage numbers and rising texts over the object (field_object_texts.cpp).
  static Engine::Ref<DamageTextFrame> DamageText(const Engine::Ref<FieldObject>& object, int64_t damage,
                                                 Engine::Vector3 travelTarget);
  static Engine::Ref<DamageTextFrame> DamageText(const Engine::Ref<FieldObject>& object, int64_t damage);
  // The same over anything that names a map entity (a fleet's ships).
  static Engine::Ref<DamageTextFrame> DamageText(const IFieldObjectIdentifier& identifier, int64_t damage,
                                                 Engine::Vector3 travelTarget);
  static Engine::Ref<ObjectHud> Hud(const IFieldObjectIdentifier& identifier,
                                    const Engine::Ref<Engine::Transform>& pivot, Engine::Vector3 offset);
  static Engine::Ref<TextEffectFrame> TextEffect(const Engine::Ref<FieldObject>& object, const std::string& text,
                                                 int32_t fontSize, Engine::Color color,
                                                 std::optional<Engine::Vector3> travelTarget = std::nullopt);
};

// Damage numbers of a fight, rising a hundred pixels over what took them.
struct IFieldObjectIdentifierExtension {
  static Engine::Ref<DamageTextFrame> DamageOnlyInBattle(const IFieldObjectIdentifier& identifier, int64_t damage);
  // The number, then the entity's HUD over `pivot` with its hit points.
  static Engine::Ref<ObjectHud> DamageInBattle(const IFieldObjectIdentifier& identifier,
                                               const Engine::Ref<Engine::Transform>& pivot, int64_t damage,
                                               int64_t hp, int64_t maxHp);
  // The number, and the hit points on the HUD the object shows now (none
  // when it shows none).
  static Engine::Ref<ObjectHud> DamageInBattle(const Engine::Ref<FieldObject>& fieldObject, int64_t damage,
                                               int64_t hp, int64_t maxHp);
};

class FixedFieldObjectBase : public FieldObject {
 public:
  FixedFieldObjectBase() = default;
  FixedFieldObjectBase(const FixedFieldObjectBase& other) : FieldObject(other) {}
  ~FixedFieldObjectBase() override;

  virtual std::string TypeName() const;
  std::string NameCard() const override { return StripColorMarkup(Name()); }
  virtual std::string BattleLimitTableKey() const;
  virtual int32_t Radius() const;
  bool IsSelectableOnEffect() const { return true; }
  Zov::FieldPosition FieldPosition() const;

  // The buttons of the object's state and relation, in ring order.
  virtual std::vector<ButtonContent> GetCommandButtons() { return {}; }
  // The share button: bookmarks the position (refused outside the player's sector).
  void OnClickAddBookmark();
  // The name the bookmark takes.
  virtual std::string BookmarkName() const { return StripColorMarkup(Name()); }
  // The kinds that show a guild's name or emblem follow the guild-info
  // notices while they hold a record: a renamed guild reads anew on the map.
  virtual bool ListensToGuildInfo() const { return false; }
  bool IsListeningToGuildInfo() const { return static_cast<bool>(_guildInfo); }

  // A click that closes the ring (restoring the HUD) before its action.
  std::function<void()> Closing(std::function<void()> action);
  // Scout, rally and dispatch, the clicks many kinds share.
  // The scout popup with the target's name and picture given outright.
  void OpenScoutAs(const std::string& accountId, const std::string& targetName, const std::string& image,
                   bool useProfile);
  void OpenScout(const std::string& accountId, const std::string& profileImage);
  void OpenCreateAssemble();
  void OpenAttack(int32_t titleTextId = 101661);
  // The other commander page for an account, after the server answered.
  void ShowOtherCommander(const std::string& accountId, int32_t serverId);

 protected:
  bool OnSetEntity(bool isActivated) override;
  // A template that carries the turn marker faces a random way, drawn anew
  // for each placed instance.
  void OnRefreshRenderingObject(const Engine::Ref<Engine::SceneObject>& object) override;
  void OnEntityChanged() override;
  void OnDeactivate() override;
  // The rally icon: open while the player's guild rallies against the object.
  void RefreshAssembleIcon();
  void CloseAssembleIcon();
  // A new record while the ring is open gives it the buttons of the new state.
  void OnRefreshCommandButtons(const Engine::Ref<CommandPage>& command) override;
  void PlayTouchSound(int32_t audioKey) override;
  // The command ring of the conventions: none without record.
  Engine::Ref<CommandPage> OpenCommandRing();
  Engine::Ref<FixedFieldObjectBase> Self() { return Engine::Ref<FixedFieldObjectBase>(this); }

 private:
  Engine::Ref<AssembleIconFrame> _assembleIcon;
  struct GuildInfoListener;
  std::shared_ptr<GuildInfoListener> _guildInfo;
  void ListenToGuildInfo();
  void StopListeningToGuildInfo();
};

// A structure over its record class: `MapEntity` is the record, or none
// when the object holds a record of another class.
template <class TEntityData>
class FixedFieldObject : public FixedFieldObjectBase {
 public:
  FixedFieldObject() = default;
  FixedFieldObject(const FixedFieldObject& other) : FixedFieldObjectBase(other) {}
  std::shared_ptr<TEntityData> MapEntity() const { return std::dynamic_pointer_cast<TEntityData>(EntityData()); }
};

// Registers every structure class with the template types: the start-up
// wiring calls it so that the world-object templates find them.
void LinkStructureTypes();

}  // namespace Zov::Scene::Field::Object
