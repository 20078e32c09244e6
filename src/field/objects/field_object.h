#pragma once
// The field object of one map entity: a pooled scene object that shows the
// entity's record where it stands on the galaxy map. The field object
// manager gives it its record (SetEntity), takes it out of use (Deactivate)
// and tells it when its entity was destroyed on the map (Destroy). The
// record belongs to the client data store; the object holds it weakly.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "platform/engine/math.h"
#include "platform/engine/component.h"
#include "platform/engine/vector2int.h"

namespace Zov::Data::Source::Packet {
struct MapEntity;
}

namespace Engine {
class SceneObject;
}

namespace Zov::Scene::Display::Camera {
class IFollowable;
}
namespace Zov::Scene::Ui::Content::Field::Hud {
class UiFieldObjectHud;
class UiFieldObjectIcon;
class UiFieldObjectCommand;
}

namespace Zov::Scene::Field::Object {

// What a tap or a jump can select on the map.
class IFieldObjectSelectable : public Engine::Component {
 public:
  IFieldObjectSelectable() = default;
  IFieldObjectSelectable(const IFieldObjectSelectable& other) : Engine::Component(other) {}
  ~IFieldObjectSelectable() override;
  virtual bool IsSelectable() const { return true; }
  // Whether the selection marker plays its touch wave on this object.
  virtual bool IsSelectableOnEffect() const { return true; }
  // Where the selection marker stands, and its size in cells.
  virtual Engine::Vector3 CenterPos() const;
  virtual int32_t Radius() const { return 1; }
  // The cell the object stands on: by default the one under CenterPos.
  virtual Zov::FieldPosition FieldPosition() const;
  // The field HUD selected (true) or let go (false) of the object; a kind
  // opens or closes its command and HUD here.
  virtual void Selected(bool isSelect) { (void)isSelect; }
};

// What names one map entity: its entity id, and where it stands.
class IFieldObjectIdentifier {
 public:
  IFieldObjectIdentifier() = default;
  IFieldObjectIdentifier(const IFieldObjectIdentifier&) = default;
  IFieldObjectIdentifier& operator=(const IFieldObjectIdentifier&) = default;
  virtual ~IFieldObjectIdentifier() = default;
  // The entity id (kept after the record is gone).
  std::string Id;
  virtual Engine::Ref<Engine::Transform> IdentifierTransform() const = 0;
};

// Objects that stand for one account (its fleets, its buildings).
class IFieldObjectHasAccountId {
 public:
  virtual ~IFieldObjectHasAccountId() = default;
  virtual std::string AccountId() const = 0;
};

// On a collider's object or above it: the map object a tap on that collider
// picks. Without a target set it picks the selectable above it.
class IFieldObjectPicker : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.IFieldObjectPicker";
  IFieldObjectPicker() = default;
  IFieldObjectPicker(const IFieldObjectPicker& other) : Engine::Component(other), Target(other.Target) {}
  ~IFieldObjectPicker() override;
  Engine::Ref<IFieldObjectSelectable> Target;
  virtual Engine::Ref<IFieldObjectSelectable> Picked() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override { v(Target); }
};

using IFieldObjectFollowable = Display::Camera::IFollowable;

// Objects the manager updates every frame while they are in use.
class IFieldObjectUpdater {
 public:
  virtual ~IFieldObjectUpdater() = default;
  virtual void OnUpdate() = 0;
};

// Objects that carry fleets on the map: their fleet is let go when they leave.
class IFleetCarrier {
 public:
  virtual ~IFleetCarrier() = default;
  virtual void ReleaseFleet(float delay) = 0;
};

// Map structures that play an effect when they are removed from the map.
class IFieldObjectDestructible {
 public:
  virtual ~IFieldObjectDestructible() = default;
  virtual void ShowDestroyEffect(const std::shared_ptr<Zov::Data::Source::Packet::MapEntity>& record) = 0;
};

// A marker of the objects with hit points.
class IFieldObjectHp {
 public:
  virtual ~IFieldObjectHp() = default;
};

// The kinds that play their own part when a fight over them is on screen
// (the battle-in object, the event camp): the battle display tells only
// these when it begins and ends, and only these keep the fight's state.
class IFieldObjectBattle {
 public:
  virtual ~IFieldObjectBattle() = default;
  virtual void OnStartBattle() = 0;
  virtual void OnEndBattle() = 0;
};

// Objects that talk while they fight: the battle display shows their lines
// on their battle card.
class IFieldObjectSpeechable {
 public:
  virtual ~IFieldObjectSpeechable() = default;
  virtual bool IsSpeechable() const = 0;
  virtual std::string BattleStartDialog() const = 0;
  virtual std::string SkillUseDialog() const = 0;
  virtual std::string BattleIngDialog() const = 0;
  virtual std::string BattleEndWinDialog() const = 0;
  virtual std::string BattleEndLoseDialog() const = 0;
  // A bubble with the line that follows the target.
  virtual void ShowSpeechBubble(const std::string& dialog, const Engine::Ref<Engine::Transform>& followTarget) = 0;
};

// An effect shown while the object's hit points are at or above a share.
struct HPEffectInfo {
  float minHPRate = 0.0f;  // a percentage
  std::string EffectName;
};

// The effects a model of the map plays, set on its template: when it
// appears, is destroyed, completes its construction or disappears, and by
// its remaining hit points.
class EffectInfo : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.EffectInfo";
  EffectInfo() = default;
  EffectInfo(const EffectInfo& other) = default;
  ~EffectInfo() override;

  std::string Appearance;
  float AppearanceDuration = 2.0f;
  bool IgnoreAppreancePivotRotation = false;
  std::string Destruction = "fx_field_battle_explosion_e01";
  float DestructionDuration = 4.0f;
  bool IgnoreDesturctionPivotRotation = false;
  std::string ConstructComplete = "fx_field_guild_buiding_complete_center_e01";
  float ConstructCompleteDuration = 2.0f;
  float ConstructCompleteObjectShowTime = 2.0f;
  std::string Disappearance;
  float DisappearanceDuration = 2.0f;
  bool IgnoreDisappearancePivotRotation = false;
  Engine::Ref<Engine::Transform> HpPivot;
  std::vector<HPEffectInfo> HPEffectList;

  // The first effect of the list whose share the rate (0 to 1) reaches; the
  // empty text when none does.
  std::string GetHPEffectName(float hpRate) const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class FieldObject : public IFieldObjectSelectable, public IFieldObjectIdentifier {
 public:
  using EntityPtr = std::shared_ptr<Zov::Data::Source::Packet::MapEntity>;
  static constexpr const char* FullName = "Zov.Scene.Field.Object.FieldObject";
  FieldObject() = default;
  FieldObject(const FieldObject& other);
  ~FieldObject() override;

  // Id: the entity id of the record shown (kept after the record is gone).
  Engine::Ref<Engine::Transform> IdentifierTransform() const override;
  // Set on the template: the child the model sits under, turned for
  // rotatable models; none on templates without one.
  Engine::Ref<Engine::Transform> TemplateRoot;
  // Whether the model may be turned (towards a fleet firing on it).
  bool IsRotatable = false;
  // The object's named attachment points, found on its template and model:
  // the first active transform of that name (the object itself included),
  // else the object's own transform; none once the object is gone.
  virtual Engine::Ref<Engine::Transform> GetPivot(const std::string& pivotName) const;
  // Appends every transform of that name (active or not); true when
  // `result` is then not empty (entries already in it count).
  virtual bool GetAllPivots(const std::string& pivotName, std::vector<Engine::Ref<Engine::Transform>>& result) const;
  // Where effects play ("fx_pivot"), where the HUD follows ("hud_pivot") and
  // where the command menu stands ("command_pivot", else the HUD's pivot).
  // Each is looked up once and kept while it lives; a new model resets them.
  Engine::Ref<Engine::Transform> FxPivot() const;
  virtual Engine::Ref<Engine::Transform> HudPivot() const;
  Engine::Ref<Engine::Transform> CommandPivot() const;
  // Where the HUD stands from its pivot: half a cell back on both ground
  // axes, or half the entity's edge from size 4 up.
  Engine::Vector3 HudOffset() const;
  virtual void ResetPivots();
  // A moving fleet's carrier: the camera keeps up with it rather than
  // gliding to where it stood.
  bool IsFleetCarrier = false;
  bool Selectable = true;
  bool IsSelectable() const override { return Selectable; }
  // The template root's world position, else the object's local position.
  Engine::Vector3 CenterPos() const override;
  // The record's edge length in cells; 0 without record.
  int32_t Radius() const override;
  // Whether one of the cells (in the record's sector) lies in the square of
  // Radius cells from the record's cell; never with no radius or record.
  // The structure preview asks every active object.
  virtual bool CheckOverlap(const std::vector<Engine::Vector2Int>& cells) const;

  // The record shown, or none once the store dropped it.
  EntityPtr EntityData() const { return _entityData.lock(); }
  // Shows the record: its id, its place on the map, then the kind's own
  // setting. True when a rendering object had to be made for it.
  bool SetEntity(const EntityPtr& entity, bool isActivated);
  // Out of use: the kind's own clean-up, then the record is let go.
  void Deactivate();
  // The entity was destroyed on the map.
  void Destroy(const EntityPtr& entity);
  // How many records were set (each new or changed record counts).
  int32_t SetCount() const { return _setCount; }

  // A floating text over the object (a damage number), rising to `moveTo`
  // (screen offset) on the field's text-effect page, or drifting its own way
  // without one; the object also keeps the last texts it was asked to show.
  void TextEffect(const std::string& text, int32_t fontSize, Engine::Color color,
                  std::optional<Engine::Vector2> moveTo = std::nullopt);
  const std::vector<std::string>& ShownTexts() const { return _shownTexts; }
  // A new rendering instance was placed under the object (not when the same
  // one is reused).
  virtual void OnRefreshRenderingObject(const Engine::Ref<Engine::SceneObject>&) {}
  // In a battle on screen, between the battle display's start and end; only
  // a kind of IFieldObjectBattle is told of them.
  bool IsInBattleState() const { return _inBattle; }

  // What draws the object: a pooled template of the bundle "fieldobjects"
  // named by the record, placed under TemplateRoot (the object itself
  // without one). Reused while the record names the same template.
  enum class PoolingResult : int32_t { Reused = 0, Instantiated = 1, Failed = 2 };
  static constexpr const char* kRenderingBundle = "fieldobjects";
  // The bundle kind the object's templates come from (a kind may draw from
  // its own bundle).
  virtual const char* RenderingBundleKind() const { return kRenderingBundle; }
  PoolingResult CreateRenderingObject();
  void ReleaseRenderingObject();
  Engine::Ref<Engine::SceneObject> RenderingObject() const;
  // Shows or hides what draws the object (a station hidden while it warps out).
  void ShowRenderingObject(bool show);
  bool IsRenderingObjectShown() const { return _renderingShown; }

  // ---- the HUD over the object ----
  using ObjectHud = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectHud;
  using ObjectIcon = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectIcon;
  // The record's name; the empty text without record.
  virtual std::string Name() const;
  virtual std::string GuildShortName() const { return std::string(); }
  // The name tag the HUD shows.
  virtual std::string NameCard() const { return Name(); }
  // The level the name tag shows; the kinds set it.
  virtual int32_t Level() const { return _level; }
  virtual void Level(int32_t value) { _level = value; }
  // A record is held and the area under it is open: only then is a HUD shown.
  virtual bool IsEnableViewUi() const;
  // The HUD shown now, or none.
  Engine::Ref<ObjectHud> CurrentHud() const { return _hud; }
  // How the HUD opens now: the battle card while a fight runs over the
  // object, else the normal HUD or, while the command is open, the command's.
  std::function<Engine::Ref<ObjectHud>()> FuncOpenHud();
  // Shows the HUD again as FuncOpenHud says (names, relations, a fight).
  void RefreshHud();
  // A new record: the open menu's refresh, then the HUD.
  void RefreshUi();
  // Opens the HUD the object shows outside a fight (its normal one, or the
  // one of its open command): how a battle's end gives it back.
  void OpenHudDefault();
  // The battle display holds a battle this object defends or fights in.
  bool IsInBattle() const;
  // The HUD root's frame for the object at its HUD pivot, set back by half
  // the object's edge; none without record.
  Engine::Ref<ObjectHud> GetHud();
  // The normal HUD: the status icon shown, the name tag with the level.
  virtual Engine::Ref<ObjectHud> OpenHud();
  // The battle card: the status icon and the name tag hidden.
  virtual Engine::Ref<ObjectHud> OpenHudOnBattle();
  // The HUD while the command is open: by default the normal one.
  virtual Engine::Ref<ObjectHud> OpenHudOnCommand() { return OpenHud(); }
  // The status icon, opened once in the HUD root over the HUD pivot.
  Engine::Ref<ObjectIcon> StatusIcon() const { return _statusIcon; }
  void SetStatusIcon(Engine::Vector3 offset, const std::string& iconName);
  void CloseStatusIcon();
  void ShowStatusIcon(bool show);
  // The effects the model on show carries, or none.
  Engine::Ref<EffectInfo> GetEffectInfo() const { return _effectInfo; }

  // The command menu. A touch selects (true) or lets go (false) of the
  // object; opening asks the kind for its menu (a kind may open none and
  // still show its command HUD), refreshes it and the HUD, and plays the
  // kind's touch sound; closing tells the menu's listeners (or, with no
  // menu, the select mark's) and, with restore, brings the normal HUD back.
  using CommandMenu = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommand;
  void Selected(bool isSelect) override;
  void OpenCommand();
  void CloseCommand(bool isOnCloseRestoreHud = true);
  // The menu open now, or none.
  Engine::Ref<CommandMenu> OpenedCommand() const { return _command; }
  // While the menu is open the HUD the kind shows is its command HUD.
  bool IsHudOnCommand() const { return _hudOnCommand; }
  // The UI sound a touch that opens the menu plays; 0 for none.
  virtual int32_t AudioKeyTouch() const { return 0; }

  // What the field camera follows this object by (its own transform).
  std::shared_ptr<Display::Camera::IFollowable> Followable();
  virtual Engine::Ref<Engine::Transform> FollowPivot() const;
  // A subclass that holds references of its own calls this first.
  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  // What a kind of IFieldObjectBattle records as it is told.
  void SetInBattleState(bool inBattle) { _inBattle = inBattle; }
  virtual bool OnSetEntity(bool isActivated);
  // After OnSetEntity, when the record is not equal to the one held before
  // (a new entity, or one whose shown values changed): the kind places
  // itself and refreshes its HUD and open command.
  virtual void OnEntityChanged() {}
  virtual void OnDeactivate() {}
  virtual void OnDestroyed() {}
  // The kind's command menu, opened on the command root; none by default.
  virtual Engine::Ref<CommandMenu> OnOpenCommand();
  // The menu (or none) was opened, or a new record came while it is open.
  virtual void OnRefreshCommand(const Engine::Ref<CommandMenu>&) {}
  // A new record came while the menu is open: the kind sets its buttons.
  virtual void OnRefreshCommandButtons(const Engine::Ref<CommandMenu>&) {}
  virtual void OnCloseCommand(bool isOnCloseRestoreHud) { (void)isOnCloseRestoreHud; }
  // Plays the touch sound (a kind's sound goes through its own seam).
  virtual void PlayTouchSound(int32_t audioKey) { (void)audioKey; }
  // A new record: the open menu's refresh, and whether the HUD to show is
  // the command one. The kinds call it before refreshing their HUD.
  void RefreshOpenCommand();
  // The current HUD, or a new one, after Init; none without either.
  Engine::Ref<ObjectHud> TakeHud();
  // The current HUD as it stands, or a new one after Init: a fight's card
  // changes only what the kind sets on it, never what the object showed.
  Engine::Ref<ObjectHud> KeptHud();

 private:
  // Plays the model's appearance effect for an entity made moments ago.
  void PlayAppearance(const Zov::Data::Source::Packet::MapEntity& entity);

  std::weak_ptr<Zov::Data::Source::Packet::MapEntity> _entityData;
  Engine::Ref<EffectInfo> _effectInfo;
  struct RenderingHandle;
  std::shared_ptr<RenderingHandle> _pooledRenderingObject;
  std::string _templateName;
  int32_t _setCount = 0;
  std::vector<std::string> _shownTexts;
  mutable Engine::Ref<Engine::Transform> _fxPivot, _hudPivot, _commandPivot;
  bool _inBattle = false;
  bool _renderingShown = true;
  Engine::Ref<CommandMenu> _command;
  bool _hudOnCommand = false;
  int32_t _level = 0;
  Engine::Ref<ObjectHud> _hud;
  Engine::Ref<ObjectIcon> _statusIcon;
};

}  // namespace Zov::Scene::Field::Object
