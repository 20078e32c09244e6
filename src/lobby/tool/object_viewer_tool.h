#pragma once
// The object viewer: a development scene that loads one model template
// through the tool object, turns it on a stand, plays its animations with a
// scrubbing progress bar that marks each animation event, lists the
// project's particle definitions and starts them on the model, checks
// display and effect names, and counts the model's polygons. The scene's
// controls call the public operations; the controls component holds the
// lists, the markers and the labels.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/tool/tool_object.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Animator;
class Renderer;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Widgets {
class Grid;
class Label;
class ScrollBar;
class Slider;
}  // namespace Widgets
namespace Zov::Scene::Display::FX {
struct ParticleBase;
}
namespace Zov::Scene::Display {
struct DisplayBase;
}
namespace Zov::Scene::Display::Camera {
class SECameraLobby;
}
namespace Zov::Scene::Lobby::Module {
class LobbyModule;
}
namespace Zov::Scene::Lobby {
class ModuleStateEffect;
}
namespace Zov::Utility::Tool {
class ViewCamera;
}

namespace Zov::Utility::Tool {

class ObjectViewer_Tool;

class ObjectViewer_ToolUI : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Utility.Tool.ObjectViewer_ToolUI";
  // The progress bar's width in the markers' parent: x from -400 to 400.
  static constexpr float kMarkerSpan = 800.0f;

  ObjectViewer_ToolUI() = default;
  ObjectViewer_ToolUI(const ObjectViewer_ToolUI& other);

  Engine::Ref<Engine::SceneObject> _AniSpeed;
  Engine::Ref<Engine::SceneObject> _PreogressBar;
  Engine::Ref<Engine::SceneObject> _PreogressBarLabelSceneObject;
  Engine::Ref<Engine::Transform> _PreogressScroll;
  Engine::Ref<Engine::SceneObject> _progressBarCheckSpriteObj;
  Engine::Ref<Widgets::Label> _scrollViewLabel;

  // The three lists: animations, effects and module states.
  int itemCount = 0;
  Engine::Ref<Engine::SceneObject> _aniTabSceneObject;
  Engine::Ref<Engine::SceneObject> _listItemOrign;
  Engine::Ref<Engine::Transform> _listParent;
  Engine::Ref<Widgets::ScrollBar> _uiScrollBar;
  Engine::Ref<Widgets::Grid> _uiGrid;
  int _EffectitemCount = 0;
  Engine::Ref<Engine::SceneObject> _EffectTabSceneObject;
  Engine::Ref<Engine::SceneObject> _EffectlistItemOrign;
  Engine::Ref<Engine::Transform> _EffectlistParent;
  Engine::Ref<Widgets::ScrollBar> _uiEffectScrollBar;
  Engine::Ref<Widgets::Grid> _EffectUiGrid;
  int _stateitemCount = 0;
  Engine::Ref<Engine::SceneObject> _StateTabSceneObject;
  Engine::Ref<Engine::SceneObject> _statelistItemOrign;
  Engine::Ref<Engine::Transform> _statelistParent;
  Engine::Ref<Widgets::ScrollBar> _stateuiScrollBar;
  Engine::Ref<Widgets::Grid> _stateuiGrid;
  // What a tap on an item of a list does, with the item's name and text.
  using ItemClick = std::function<void(const std::string& itemName, const std::string& text)>;
  ItemClick onClickAnimationItem, onClickEffectItem, onClickStateItem;

  // One list's members, as its operations walk them.
  struct List {
    int& count;
    Engine::Ref<Engine::SceneObject>& tab;
    Engine::Ref<Engine::SceneObject>& itemOrigin;
    Engine::Ref<Engine::Transform>& parent;
    Engine::Ref<Widgets::ScrollBar>& scrollBar;
    Engine::Ref<Widgets::Grid>& grid;
    const ItemClick& onClickItem;
  };
  List AnimationList() {
    return {itemCount, _aniTabSceneObject, _listItemOrign, _listParent, _uiScrollBar, _uiGrid, onClickAnimationItem};
  }
  List EffectList() {
    return {_EffectitemCount, _EffectTabSceneObject, _EffectlistItemOrign, _EffectlistParent,
            _uiEffectScrollBar, _EffectUiGrid, onClickEffectItem};
  }
  List StateList() {
    return {_stateitemCount, _StateTabSceneObject, _statelistItemOrign, _statelistParent,
            _stateuiScrollBar, _stateuiGrid, onClickStateItem};
  }
  Engine::Ref<ObjectViewer_Tool> _tool;

  void AddItem(const std::string& name) { Add(AnimationList(), name); }
  void AddItemEffect(const std::string& name) { Add(EffectList(), name); }
  void AddItemState(const std::string& name) { Add(StateList(), name); }
  void ClearItem() { Clear(AnimationList()); }
  void ClearEffctItem() { Clear(EffectList()); }
  void ClearStateItem() { Clear(StateList()); }
  void RePosition() { Reposition(AnimationList()); }
  void EffectRePosition() { Reposition(EffectList()); }
  void StateRePosition() { Reposition(StateList()); }
  int StateitemCount() const { return _stateitemCount; }

  // A marker of an animation event at `fraction` of the animation.
  void AddSprite(float time, float fraction, const std::string& function, const std::string& parameter);
  void ClearSprite();
  void ShowLabel(const std::string& markerName, bool show);
  void setProgress(float value);
  float getProgress() const;
  void setAniSpeedProgress(float value);
  void SetAniProgressBarLabel(const std::string& text);
  void InfoLable(const std::string& text);
  // The names shown by a list's items, in order.
  static std::vector<std::string> ItemNames(const Engine::Ref<Engine::Transform>& listParent);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;

 private:
  static void Add(List list, const std::string& name);
  static void Clear(List list);
  static void Reposition(List list);

  Engine::Ref<Widgets::Slider> _preogressBarSiSlider;
  Engine::Ref<Widgets::Label> _preogressBarLabel;
};

class ObjectViewer_Tool : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Utility.Tool.ObjectViewer_Tool";
  enum class eRotion : int32_t { STOP = 0, LEFT = 1, RIGHT = 2, INIT = 3 };
  static constexpr int kPolygonWarning = 2500;
  static constexpr float kStandYaw = 130.0f;

  ObjectViewer_Tool();
  ObjectViewer_Tool(const ObjectViewer_Tool& other);
  ~ObjectViewer_Tool() override;

  static const std::string& strEffectPath();
  Engine::Color _DefaultOverlayColor = Engine::Color(0, 0, 1, 1);
  std::vector<std::string> DisplayEventFunction{"Event_PlayDisplay", "Event_PlayDisplayOne", "Event_StopDisplay",
                                                "Event_AllDisplayStop"};
  std::vector<std::string> EffectEventFunction{"Event_OnEffectStart", "Event_OnEffectEnd"};
  std::vector<std::string> SoundEventFunction{"Event_PlaySound", "Event_StopSound"};
  std::vector<std::string> ErrorState{"New State"};
  int FontSize = 15;
  float rotSpeed = 60.0f;
  std::unique_ptr<ToolObject> tool;
  eRotion _eRotion = eRotion::STOP;
  int _preClickEffectItem = -1;
  int _iDynamicParticle = -1;
  std::vector<std::string> _temp, _UseDisplayfileName, _UseEffectfileName, EditorDisplay, EditorParticle;
  std::shared_ptr<Zov::Scene::Display::FX::ParticleBase> _ParticleBases;
  std::shared_ptr<Zov::Scene::Display::DisplayBase> _DisplayBase;
  int _PolygonCount = 0;
  std::string logDiggingInfo;
  Engine::Ref<ObjectViewer_ToolUI> _Uitool;
  Engine::Ref<Engine::Transform> lobbyCamera;
  bool bShowLobby = false;
  int index = 0;
  Engine::Ref<Zov::Scene::Display::Camera::SECameraLobby> _lobbyCameraController;
  Engine::Ref<ViewCamera> _ViewCamera;
  int animationLayer = 0;
  Engine::Ref<Engine::Animator> _Animator;
  std::vector<Engine::Ref<Engine::Renderer>> _renderer;
  Engine::Ref<Zov::Scene::Lobby::ModuleStateEffect> _moduleState;

  void Initialize();
  void MakeEffctList(const std::string& folder);
  void MakeStateList();
  void ClearStateList();
  void ClickItem(const std::string& itemName);
  void ClickEffectItem(const std::string& effectName);
  void ClickStateItem(const std::string& stateName);
  void RotionPress(const std::string& buttonName);
  void RotionRelease() { _eRotion = eRotion::STOP; }
  void ClickPlay();
  void ClickStop();
  void ClickPause();
  void OnSelect(const std::string& markerName);
  void OnDeSelect(const std::string& markerName);
  void ChangeAniprogressBarSpeed(float value);
  void ChangeAniSpeed(float value);
  void MakePolygonCount();
  void ShowLobbyCamera();
  // Looks through the home-base camera at the module's zoom targets, the
  // next one on every call, round again after the last.
  void ShowCameraObjectInfo(const Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>& module);

  bool SaveParticle(std::string& strResason);
  bool ApplyParticle();
  bool LoadParticle(const std::string& path);
  bool MakeNewParticle(const std::string& path);
  bool LoadDisplayXml(const std::string& path);
  int CheckEffectXml(const std::string& name);
  void CheckDisplayxml(const std::string& errorTitle, const std::string& name);
  void SetShaderFloat(const std::string& property, float value);
  void SetShaderColor(const std::string& property, Engine::Color value);
  static std::vector<Engine::Ref<Engine::Renderer>> GetRenderer(const Engine::Ref<Engine::SceneObject>& object);
  bool IsErrorState(const std::string& name) const;
  bool IsSoundFunction(const std::string& name) const;
  bool IsEffectFunction(const std::string& name) const;
  bool IsDisplayEventFunction(const std::string& name) const;
  float AniNormalizedTime() const;
  bool MakeAnimationList() { return false; }
  void SelectCharactor() {}
  void CheckAnimationList() {}

  // What the overlay draws this pass: the text, its box and its colour.
  struct OverlayLine {
    std::string text;
    Engine::Rect rect;
    Engine::Color color;
  };
  OverlayLine Overlay() const;
  // The overlay's text style, made on the first draw.
  struct OverlayStyle {
    bool richText = true;
    int fontSize = 15;
    Engine::Color color;
  };
  mutable std::optional<OverlayStyle> mStyle;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void AddOnce(std::vector<std::string>& list, const std::string& name);
};

}  // namespace Zov::Utility::Tool
