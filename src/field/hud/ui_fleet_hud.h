#pragma once
// The battle card that floats over a fleet on the galaxy map: the fleet's
// name, the captain and sub-captain portraits, the ship count, an HP bar,
// four buff and debuff markers, a hit flash, skill-use flourishes and a
// speech bubble, coloured and framed by friend-or-foe. A fleet in battle also
// gets a line from the card towards a point behind the fleet. The root keeps
// one HUD (line plus card) per fleet id, weakly, and draws the nearest fleet's
// card on top. Every setter returns its object for chaining.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Tweener;
class Widget;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}
namespace Zov::Scene::Ui::Content {
class UiFollowTargetInGame;
}

namespace Zov::Scene::Ui::Content::Field::Hud {
class UiFleetHud;
class UiFleetHudContent;
class UiFieldNpcBubble;

// The viewer's relation to a fleet; Count means none.
enum class IFF : int32_t { Me = 0, Ally = 1, Enemy = 2, Neutral = 3, Defeat = 4, Count = 5 };
}  // namespace Zov::Scene::Ui::Content::Field::Hud

namespace Zov::Scene::Ui::Content::Field {

class UiFieldFleetHudRoot : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldFleetHudRoot";
  UiFieldFleetHudRoot() = default;
  UiFieldFleetHudRoot(const UiFieldFleetHudRoot& other) : UiPageForZov(other) {}
  ~UiFieldFleetHudRoot() override;

  // The fleet's live HUD; a new one (initialised) when it has none or its
  // HUD was closed and destroyed elsewhere.
  Engine::Ref<Hud::UiFleetHud> OpenFleetHud(const std::string& fleetId);
  // Closes the fleet's HUD (its depth set to -1) and forgets it.
  void CloseFleetHudItem(const std::string& fleetId);
  bool Back() override { return true; }
  size_t FleetHudCount() const { return _fleetHuds.size(); }
  // One pass of the depth order (run once a frame while the root is open).
  void SortWidgetDepth();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  void StopSorting();
  std::map<std::string, Engine::Ref<Hud::UiFleetHud>> _fleetHuds;
  std::optional<Rx::Disposable> _disposableSortWidgetDepth;
  // Kept between passes so that a frame whose order did not change neither
  // allocates nor walks the HUDs' widgets again.
  std::vector<std::pair<float, Engine::Ref<Hud::UiFleetHud>>> _depthOrder;
  std::vector<int64_t> _numberedOrder;  // the HUDs' instance ids as last numbered
  std::vector<int64_t> _currentOrder;
};

}  // namespace Zov::Scene::Ui::Content::Field

namespace Zov::Scene::Ui::Content::Field::Hud {

class UiFleetHud : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFleetHud";
  UiFleetHud();
  UiFleetHud(const UiFleetHud& other);
  ~UiFleetHud() override;

  Engine::Ref<Engine::Transform> transformRoot;
  Engine::Ref<Widgets::Sprite> spriteLine;
  Engine::Ref<Widgets::Sprite> spriteContentPivot;
  Engine::Ref<UiFleetHudContent> uiframeHudContent;
  int32_t spriteLineLength = 100;
  float spriteLineUnfoldDuration = 1.0f;
  float spriteLineFoldDuration = 0.0f;

  Engine::Ref<UiFleetHudContent> CurrentHudContent() const { return uiframeHudContent; }
  Engine::Ref<UiFollowTargetInGame> FollowTargetInGame();
  Engine::Ref<Widgets::Widget> MyWidget();

  UiFleetHud* Init();
  UiFleetHud* SetIFF(IFF iff);
  UiFleetHud* SetTarget(const Engine::Ref<Engine::Transform>& followTarget, Engine::Vector3 offset);
  UiFleetHud* SetLine(bool isActivate);
  // The line's state: the content pivot's enabled state.
  bool IsLineOn() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EndLine();
  void SetLineHeight(float height);
  Rx::Observable<Engine::Vector3> RotateObservable();

  Engine::Ref<UiFollowTargetInGame> _followTargetInGame;
  Engine::Ref<Widgets::Widget> _myWidget;
  std::optional<Rx::Disposable> _cancalableOnType;
  std::optional<Rx::Disposable> _cancalableRotate;
  Rx::Observable<Engine::Vector3> _rotateObservable;
};

class UiFleetHudContent : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFleetHudContent";
  // The portrait of a fleet that lost, and the portrait of a missing captain.
  static constexpr const char* kDefeatIcon = "icon_battle_defeat_01";
  // What a fleet of neither the player nor the player's guild shows as count.
  static constexpr const char* kUnknownNumber = "?????";

  UiFleetHudContent();
  UiFleetHudContent(const UiFleetHudContent& other);
  ~UiFleetHudContent() override;

  Engine::Ref<Widgets::Widget> widgetName;
  std::vector<Engine::Ref<Widgets::Label>> labelName;
  Engine::Ref<Widgets::Table> tableBuff;
  Engine::Ref<Widgets::Widget> widgetAttackBuff;
  Engine::Ref<Widgets::Widget> widgetDefenceBuff;
  Engine::Ref<Widgets::Widget> widgetAttackDebuff;
  Engine::Ref<Widgets::Widget> widgetDefenceDebuff;
  Engine::Ref<Widgets::Sprite> spriteMainBg;
  Engine::Ref<Widgets::Tweener> tweenMainBg;
  Engine::Ref<Widgets::Widget> widgetOnTouch;
  Engine::Ref<Widgets::Label> labelNum;
  Engine::Ref<Widgets::Widget> widgetSubCaptainRoot;
  Engine::Ref<Widgets::Sprite> spriteSubBg;
  Engine::Ref<Widgets::Sprite> spriteSubCaptainIcon;
  Engine::Ref<Engine::Transform> transformSubCaptainFxPivot;
  Engine::Ref<Widgets::Tweener> tweenCaptain;
  Engine::Ref<Widgets::Sprite> spriteCaptainBg;
  Engine::Ref<Widgets::Widget> widgetSpeechBubble;
  Engine::Ref<UiFieldNpcBubble> uiframeNpcBubble;
  Engine::Ref<Widgets::Sprite> spriteCaptainIcon;
  Engine::Ref<Widgets::Widget> widgetHit;
  Engine::Ref<Widgets::Tweener> tweenHit;
  Engine::Ref<Engine::Transform> transformCaptainFxPivot;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressbarHp;
  Engine::Ref<Widgets::Sprite> spriteHp;
  // By IFF value, set in the template: colours as "RRGGBB" or "RRGGBBAA",
  // and the card's and the portrait's background sprite names.
  std::vector<std::string> iffColors;
  std::vector<std::string> iffBgSprites;
  std::vector<std::string> iffCaptainBgSprites;
  float foldDuration = 1.0f;
  float iconTweenDuration = 0.25f;
  float subCaptainIconShowDuration = 0.5f;

  UiFleetHudContent* Init();
  Engine::Color IffColor(IFF iff) const;
  UiFleetHudContent* SetIFF(IFF iff);
  IFF CurrentIff() const { return _currentIff; }
  UiFleetHudContent* SetType(bool isOnTouch);
  // No key: the defeat portrait.
  UiFleetHudContent* SetCaptainIcon(const std::optional<std::string>& captainKey);
  UiFleetHudContent* SetSubCaptainIcon(const std::optional<std::string>& captainKey);
  UiFleetHudContent* SetAttackBuff(bool isOn);
  UiFleetHudContent* SetDefenceBuff(bool isOn);
  UiFleetHudContent* SetAttackDebuff(bool isOn);
  UiFleetHudContent* SetDefenceDebuff(bool isOn);
  UiFleetHudContent* OnCaptainUseSkill();
  UiFleetHudContent* OnSubCaptainUseSkill();
  UiFleetHudContent* OnHit();
  // A negative rate hides the bar.
  UiFleetHudContent* SetHp(float hpRate);
  UiFleetHudContent* SetName(const std::string& text);
  UiFleetHudContent* SetNum(int64_t number);
  UiFleetHudContent* SetNum(const std::string& text);
  // A negative duration lasts the bubble's own animation; a line while one
  // shows is dropped.
  UiFleetHudContent* SetSpeech(const std::string& text, float duration);
  UiFleetHudContent* SetSpeech(const std::string& text) { return SetSpeech(text, -1.0f); }
  bool IsSpeaking() const { return _disposableSpeech.has_value(); }
  // Only the name (scouting and resource-support fleets).
  UiFleetHudContent* HideButName();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void OnFolded();
  void SetBuff(const Engine::Ref<Widgets::Widget>& marker, bool isOn);
  void EndFlourishes();
  std::shared_ptr<Rx::CompositeDisposable> DisposableOnCaptainUseSkills();
  std::shared_ptr<Rx::CompositeDisposable> DisposableOnSubCaptainUseSkills();
  void RunEffectTweens(const Engine::Ref<Engine::Transform>& pivot,
                       const std::vector<Engine::Ref<Widgets::Tweener>>& tweens,
                       const std::shared_ptr<Rx::CompositeDisposable>& owner);
  void SetPortrait(const Engine::Ref<Widgets::Sprite>& sprite, const std::optional<std::string>& captainKey);

  IFF _currentIff = IFF::Count;
  std::optional<uint64_t> _onFolded;
  std::vector<Engine::Ref<Widgets::Tweener>> _captainTriggerSkillTweens;
  std::vector<Engine::Ref<Widgets::Tweener>> _subCaptainTriggerSkillTweens;
  std::shared_ptr<Rx::CompositeDisposable> _disposableOnHit = std::make_shared<Rx::CompositeDisposable>();
  std::shared_ptr<Rx::CompositeDisposable> _disposableOnCaptainUseSkills;
  std::shared_ptr<Rx::CompositeDisposable> _disposableOnSubCaptainUseSkills;
  std::optional<Rx::Disposable> _disposableSpeech;
  bool _isAwaked = false;
};

}  // namespace Zov::Scene::Ui::Content::Field::Hud
