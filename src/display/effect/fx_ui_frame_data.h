#pragma once
// The data components of the UI effect templates: references to the
// template's widgets and the setters that fill them.
#include <cstdint>

#include "display/effect/effect_frame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Widgets {
class Label;
class Sprite;
class Tweener;
class Widget;
}  // namespace Widgets
namespace Engine {
class Camera;
class RenderTexture;
class TextMesh;
}  // namespace Engine
namespace Rx {
class CompositeDisposable;
}

namespace Zov::Effect::EffectFrame::FrameData {

// "fx_fieldmap_council_battle_close_e01": the message over a council
// battle's end on the field map, drawn after the transparent geometry it
// floats over.
class FxFieldmapCouncilBattleCloseE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxFieldmapCouncilBattleCloseE01";
  static constexpr int kMessageRenderQueue = 3100;
  FxFieldmapCouncilBattleCloseE01() = default;
  FxFieldmapCouncilBattleCloseE01(const FxFieldmapCouncilBattleCloseE01& other) = default;
  ~FxFieldmapCouncilBattleCloseE01() override;
  FxFieldmapCouncilBattleCloseE01& SetMessage(const std::string& message);
  Engine::Ref<Engine::TextMesh> textMeshMessage;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// "fx_ui_uitopesource_resources_e01": the amount by which a resource
// counter changed.
class FxUiUiTopResourceResourcesE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiUiTopResourceResourcesE01";
  FxUiUiTopResourceResourcesE01() = default;
  FxUiUiTopResourceResourcesE01(const FxUiUiTopResourceResourcesE01& other);
  ~FxUiUiTopResourceResourcesE01() override;

  static constexpr const char* kEffectName = "fx_ui_uitopesource_resources_e01";
  static constexpr const char* kStatePlus = "ui_uitopesource_resources_plus";
  static constexpr const char* kStateMinus = "ui_uitopesource_resources_minus";

  // The signed count: "+" before a gain, a loss keeps its minus sign.
  FxUiUiTopResourceResourcesE01& SetCount(int64_t count);
  // Plays the effect from the pool under `parent`: the plus state for a
  // gain, the minus state otherwise, showing the signed count. The effect
  // goes back to the pool when it ends.
  static void PlayUnder(const Engine::Ref<Engine::Transform>& parent, int64_t count);

  Engine::Ref<Widgets::Label> labelValue;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_common_deduction": an amount spent, with or without its item's icon.
class FxUiCommonDeduction : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiCommonDeduction";
  FxUiCommonDeduction() = default;
  FxUiCommonDeduction(const FxUiCommonDeduction& other) = default;
  ~FxUiCommonDeduction() override;
  // The signed count; the icon is hidden.
  FxUiCommonDeduction& SetCount(int32_t count);
  // The signed count and the item's icon, shown.
  FxUiCommonDeduction& SetItem(int32_t itemId, int32_t count);
  Engine::Ref<Widgets::Sprite> spriteItem;
  Engine::Ref<Widgets::Label> labelItemCount;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_common_resources_item_get_e01": a resource gained.
class FxUiCommonResourcesItemGetE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiCommonResourcesItemGetE01";
  FxUiCommonResourcesItemGetE01() = default;
  FxUiCommonResourcesItemGetE01(const FxUiCommonResourcesItemGetE01& other) = default;
  ~FxUiCommonResourcesItemGetE01() override;
  FxUiCommonResourcesItemGetE01& SetIcon(int32_t count, int32_t resourceType);
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_common_resources_item_get_e02": the force and experience a module's
// upgrade gave.
class FxUiCommonResourcesItemGetE02 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiCommonResourcesItemGetE02";
  static constexpr const char* kStateForceOnly = "fx_ui_common_resources_item_get_e02_value1";
  static constexpr const char* kStateForceAndExperience = "fx_ui_common_resources_item_get_e02_value2";
  FxUiCommonResourcesItemGetE02() = default;
  FxUiCommonResourcesItemGetE02(const FxUiCommonResourcesItemGetE02& other) = default;
  ~FxUiCommonResourcesItemGetE02() override;
  FxUiCommonResourcesItemGetE02& SetForce(int64_t force);
  FxUiCommonResourcesItemGetE02& SetExperience(int32_t experience);
  std::vector<Engine::Ref<Widgets::Label>> labelForceValue;
  Engine::Ref<Widgets::Label> labelExpValue;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_common_resources_item_get_trail_e01": the icon that flies to its counter.
class FxUiCommonResourcesItemGetTrailE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiCommonResourcesItemGetTrailE01";
  FxUiCommonResourcesItemGetTrailE01() = default;
  FxUiCommonResourcesItemGetTrailE01(const FxUiCommonResourcesItemGetTrailE01& other) = default;
  ~FxUiCommonResourcesItemGetTrailE01() override;
  // The base sprite with that sprite name; the other hidden.
  FxUiCommonResourcesItemGetTrailE01& SetIcon(const std::string& iconName);
  // The other sprite, shown and filled by `fill`; the base hidden.
  FxUiCommonResourcesItemGetTrailE01& SetOtherIcon(const std::function<void(const Engine::Ref<Widgets::Sprite>&)>& fill);
  Engine::Ref<Widgets::Sprite> spriteBaseIcon;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_exchange_icon_resource_01".
class FxUiExchangeIconResource01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiExchangeIconResource01";
  FxUiExchangeIconResource01() = default;
  FxUiExchangeIconResource01(const FxUiExchangeIconResource01& other) = default;
  ~FxUiExchangeIconResource01() override;
  FxUiExchangeIconResource01& SetIcon(int32_t resourceType);
  Engine::Ref<Widgets::Sprite> spriteResouce;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_exchange_resource_value_01": an amount and its multiple ("X 3").
class FxUiExchangeResourceValue01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiExchangeResourceValue01";
  FxUiExchangeResourceValue01() = default;
  FxUiExchangeResourceValue01(const FxUiExchangeResourceValue01& other) = default;
  ~FxUiExchangeResourceValue01() override;
  FxUiExchangeResourceValue01& SetValue(int32_t count, int32_t multiple);
  Engine::Ref<Widgets::Label> labelResourceValue;
  Engine::Ref<Widgets::Label> labelResourceValueMultiple;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_lobby_resources_get_e01": a mine's gathering on the home base.
class FxUiLobbyResourcesGetE01 : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiLobbyResourcesGetE01";
  FxUiLobbyResourcesGetE01() = default;
  FxUiLobbyResourcesGetE01(const FxUiLobbyResourcesGetE01& other) = default;
  ~FxUiLobbyResourcesGetE01() override;
  FxUiLobbyResourcesGetE01& SetCount(int32_t resourceType, int32_t count);
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_lobby_uimodulemanufactureproduction_item_get": drawn at a depth.
class FxUiLobbyUimodulemanufactureproductionItemGet : public EffectFrameData {
 public:
  static constexpr const char* FullName =
      "Zov.Effect.EffectFrame.FrameData.FxUiLobbyUimodulemanufactureproductionItemGet";
  FxUiLobbyUimodulemanufactureproductionItemGet() = default;
  FxUiLobbyUimodulemanufactureproductionItemGet(const FxUiLobbyUimodulemanufactureproductionItemGet& other)
      : EffectFrameData(other) {}
  ~FxUiLobbyUimodulemanufactureproductionItemGet() override;
  // The widget on the template root, looked up once.
  Engine::Ref<Widgets::Widget> Widget();
  // The widget's depth, and the widgets below it re-numbered above it.
  FxUiLobbyUimodulemanufactureproductionItemGet& SetDepth(int32_t depth);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Widgets::Widget> _cachedWidget;
};

// "fx_ui_lobby_uimodulemanufactureproduction_item": an item made, drawn at a depth.
class FxUiLobbyUimodulemanufactureproductionItem : public FxUiLobbyUimodulemanufactureproductionItemGet {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiLobbyUimodulemanufactureproductionItem";
  FxUiLobbyUimodulemanufactureproductionItem() = default;
  FxUiLobbyUimodulemanufactureproductionItem(const FxUiLobbyUimodulemanufactureproductionItem& other) = default;
  ~FxUiLobbyUimodulemanufactureproductionItem() override;
  FxUiLobbyUimodulemanufactureproductionItem& SetItem(int32_t id, int32_t count);
  // As the base's, handing back this component so the setters chain.
  FxUiLobbyUimodulemanufactureproductionItem& SetDepth(int32_t depth);
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelNum;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// "fx_ui_uipopupcaptainrecruit_scene": a scene its camera films into a texture.
class FxUiUiPopupCaptainRecruitScene : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiUiPopupCaptainRecruitScene";
  FxUiUiPopupCaptainRecruitScene() = default;
  FxUiUiPopupCaptainRecruitScene(const FxUiUiPopupCaptainRecruitScene& other) : EffectFrameData(other), effectCamera(other.effectCamera) {}
  ~FxUiUiPopupCaptainRecruitScene() override;
  // Made on first read (1042 x 1343, 24-bit depth, 8-bit RGBA, no mip maps)
  // and made the camera's target.
  std::shared_ptr<Engine::RenderTexture> EffectRenderTexture();
  Engine::Ref<Engine::Camera> effectCamera;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<Engine::RenderTexture> _effectRenderTexture;
};

// One ship of the dark-zone battle replay: while shown it fires its attack
// and hit effects (once at once, then every duration when that is above 0,
// in real time, so a paused or slowed game does not stall the replay), and
// it explodes when the battle hides it.
class FxUiUiPopupDarkZoneResultBattleShip : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiUiPopupDarkZoneResultBattleShip";
  FxUiUiPopupDarkZoneResultBattleShip();
  FxUiUiPopupDarkZoneResultBattleShip(const FxUiUiPopupDarkZoneResultBattleShip& other);
  ~FxUiUiPopupDarkZoneResultBattleShip() override;

  // Plays the explosion effect on the ship.
  void Kill();
  // The subscription groups of the repeated effects, made on first use;
  // setting a new group disposes the old one.
  Rx::CompositeDisposable& CancelablesAttack();
  void CancelablesAttack(std::shared_ptr<Rx::CompositeDisposable> group);
  Rx::CompositeDisposable& CancelablesHit();
  void CancelablesHit(std::shared_ptr<Rx::CompositeDisposable> group);

  std::string _attackEffectName;
  float _attackEffectDuration = 0.0f;
  std::string _hitEffectName;
  float _hitEffectDuration = 0.0f;
  std::string _explosionEffectName;
  float _explosionEffectDuration = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartRepeated(const std::string& name, float duration, Rx::CompositeDisposable& group);
  void PlayOnShip(const std::string& name, float duration);
  std::shared_ptr<Rx::CompositeDisposable> _cancelablesAttack;
  std::shared_ptr<Rx::CompositeDisposable> _cancelablesHit;
};

// "fx_ui_UiPopupDarkZoneResult_battle": a small battle of two fleets that
// its own camera films into a texture for the dark-zone result popup. Ships
// vanish from the first to the last as a side's HP falls; skills play on
// each side's pivot.
class FxUiUiPopupDarkZoneResultBattle : public EffectFrameData {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.FrameData.FxUiUiPopupDarkZoneResultBattle";
  static constexpr const char* kEffectName = "fx_ui_UiPopupDarkZoneResult_battle";
  static constexpr const char* kStateStart = "fx_ui_UiPopupDarkZoneResult_battle_start";
  static constexpr float kTriggerSkillLifeTime = 2.0f;
  // The sides of the result popup: Left is the player's, Right the enemy's.
  enum class Location : int32_t { Left = 0, Right = 1 };

  FxUiUiPopupDarkZoneResultBattle();
  FxUiUiPopupDarkZoneResultBattle(const FxUiUiPopupDarkZoneResultBattle& other);
  ~FxUiUiPopupDarkZoneResultBattle() override;

  // 960 x 1280, 24-bit depth, 8-bit RGBA, no mip maps; made at wake-up.
  std::shared_ptr<Engine::RenderTexture> EffectRenderTexture() const { return _effectRenderTexture; }
  void EffectRenderTexture(std::shared_ptr<Engine::RenderTexture> texture);

  // Every ship of both sides and both skill pivots shown.
  void Reset();
  // Every ship and both skill pivots hidden.
  void Clear();
  // Ship i of n stays shown while 100/n * (n - i - 1) < hpPercent; a ship
  // hidden by the call explodes, one shown again resumes its effects.
  FxUiUiPopupDarkZoneResultBattle& SetHp(Location location, float hpPercent);
  void TriggerSkillFromUser(Location user, const std::string& fx);
  void TriggerSkillFromUser(Location user, const std::string& fx, Location target);
  void TriggerSkillToTarget(Location user, const std::string& fx, Location target);
  void TriggerSkillFromUser(const Engine::Ref<Engine::Transform>& user, const std::string& fx,
                            const Engine::Ref<Engine::Transform>& target);
  void TriggerSkillToTarget(const Engine::Ref<Engine::Transform>& user, const std::string& fx,
                            const Engine::Ref<Engine::Transform>& target);

  Engine::Ref<Engine::SceneObject> myFleet;
  Engine::Ref<Engine::SceneObject> enemyFleet;
  Engine::Ref<Engine::Transform> myFleetIcons;
  Engine::Ref<Engine::Transform> enemyFleetIcons;
  Engine::Ref<Widgets::Tweener> myFleetIconsTween;
  Engine::Ref<Widgets::Tweener> enemyFleetIconsTween;
  Engine::Ref<Engine::Transform> myTriggerSkillPivot;
  Engine::Ref<Engine::Transform> enemyTriggerSkillPivot;
  Engine::Ref<Engine::Camera> effectCamera;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // Read access for callers and tests.
  const std::vector<Engine::Ref<FxUiUiPopupDarkZoneResultBattleShip>>& MyShips() const { return _myShips; }
  const std::vector<Engine::Ref<FxUiUiPopupDarkZoneResultBattleShip>>& EnemyShips() const { return _enemyShips; }
  const std::vector<Engine::Ref<Engine::SceneObject>>& MyShipIcons() const { return _myShipIcons; }
  const std::vector<Engine::Ref<Engine::SceneObject>>& EnemyShipIcons() const { return _enemyShipIcons; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Transform> SkillPivot(Location side) const;
  static Engine::Vector3 Direction(const Engine::Ref<Engine::Transform>& user,
                                   const Engine::Ref<Engine::Transform>& target);
  std::vector<Engine::Ref<FxUiUiPopupDarkZoneResultBattleShip>> _myShips;
  std::vector<Engine::Ref<FxUiUiPopupDarkZoneResultBattleShip>> _enemyShips;
  std::vector<Engine::Ref<Engine::SceneObject>> _myShipIcons;
  std::vector<Engine::Ref<Engine::SceneObject>> _enemyShipIcons;
  float _myFleetPerHp = 0.0f;
  float _enemyFleetPerHp = 0.0f;
  std::shared_ptr<Engine::RenderTexture> _effectRenderTexture;
};

}  // namespace Zov::Effect::EffectFrame::FrameData
