/*
 * Builds the object viewer's behaviour from two components on one scene object: the controls
 * component owns the lists, the timeline markers and the labels, and the tool component drives the
 * model held by the tool object. They look each other up when they start, and the tool's list
 * operations do nothing until that lookup is done. Picking an animation item plays it, reads its
 * events from the animator and rebuilds the markers and the names of the effects and displays it
 * uses. While the animator is enabled, each frame pushes its time to the progress slider; while it
 * is disabled, the slider drives the animator instead.
 */
#include "lobby/tool/object_viewer_tool.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "core/pool/storage.h"
#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "core/util/scene/find.h"
#include "display/display_manager.h"
#include "display/fx/display_event.h"
#include "display/fx/particle_base.h"
#include "display/fx/particle_manager.h"
#include "display/memory/object_pool_manager.h"
#include "display/tool/view_camera.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_state.h"
#include "lobby/module/module_state_effect.h"
#include "platform/engine/animator.h"
#include "platform/engine/animator_layers.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/mesh.h"
#include "platform/engine/project_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/scroll_view.h"

namespace Zov::Utility::Tool {

namespace {
// The bool gives the registration a place to run during static initialisation, and Start refers to
// it. The field strings repeat the member names with their odd spellings, so renaming a member
// means changing both sides together with the templates that use the name.
const bool kObjectViewerTypes = [] {
  Engine::TemplateTypes::Register<ObjectViewer_ToolUI>(ObjectViewer_ToolUI::FullName)
      .Field("_AniSpeed", &ObjectViewer_ToolUI::_AniSpeed)
      .Field("_PreogressBar", &ObjectViewer_ToolUI::_PreogressBar)
      .Field("_PreogressBarLabelSceneObject", &ObjectViewer_ToolUI::_PreogressBarLabelSceneObject)
      .Field("_PreogressScroll", &ObjectViewer_ToolUI::_PreogressScroll)
      .Field("_progressBarCheckSpriteObj", &ObjectViewer_ToolUI::_progressBarCheckSpriteObj)
      .Field("_scrollViewLabel", &ObjectViewer_ToolUI::_scrollViewLabel);
  Engine::TemplateTypes::Register<ObjectViewer_Tool>(ObjectViewer_Tool::FullName)
      .Field("_ViewCamera", &ObjectViewer_Tool::_ViewCamera)
      .Field("animationLayer", &ObjectViewer_Tool::animationLayer);
  return true;
}();

std::string ObjectViewerFormat2(float value) {
  // The longest finite float takes 43 characters here (sign, 39 digits, point, two decimals), so
  // 64 bytes hold it. For example 1.256 becomes "1.26".
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

std::string ObjectViewerUpper(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for negative values, which plain
  // char can give for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

bool ObjectViewerHas(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The labels of an item or marker, own object first, then its children.
std::vector<Engine::Ref<Widgets::Label>> ObjectViewerLabels(const Engine::Ref<Engine::SceneObject>& object) {
  std::vector<Engine::Ref<Widgets::Label>> labels;
  if (!object) return labels;
  // The order is relied on: the first label is the item's text or the marker's letter, the second
  // the marker's detail. Inactive children are asked for because AddSprite switches the detail
  // label off and ShowLabel must still find it.
  for (const auto& label : object->GetComponentsInChildren<Widgets::Label>(true)) labels.push_back(label);
  return labels;
}

void ObjectViewerDestroyChildren(const Engine::Ref<Engine::Transform>& parent) {
  if (!parent) return;
  // Runs from the last child down because each detach shortens the list; going upward would shift
  // the remaining children and skip some of them.
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    auto child = parent->GetChild(i);
    // Detached before it is destroyed, so the parent's child count is right at once; AddSprite
    // names its markers from that count.
    child->SetParent(Engine::Ref<Engine::Transform>(), false);
    Engine::DestroyImmediate(child->sceneObject());
  }
}

Engine::Ref<Engine::SceneObject> ObjectViewerCopyUnder(const Engine::Ref<Engine::SceneObject>& origin,
                                                       const Engine::Ref<Engine::Transform>& parent) {
  if (!origin || !parent) return {};
  auto copy = Engine::Instantiate(origin);
  if (!copy) return {};
  copy->transform()->SetParent(parent, false);
  // The origin may be an inactive pattern object, so the copy is switched on explicitly, and its
  // scale is set to one under the new parent.
  copy->SetActive(true);
  copy->transform()->localScale(Engine::Vector3{1, 1, 1});
  return copy;
}
}  // namespace

// ---- the controls ----

ObjectViewer_ToolUI::ObjectViewer_ToolUI(const ObjectViewer_ToolUI& other)
    : Engine::Component(other),
      _AniSpeed(other._AniSpeed),
      _PreogressBar(other._PreogressBar),
      _PreogressBarLabelSceneObject(other._PreogressBarLabelSceneObject),
      _PreogressScroll(other._PreogressScroll),
      _progressBarCheckSpriteObj(other._progressBarCheckSpriteObj),
      _scrollViewLabel(other._scrollViewLabel),
      _aniTabSceneObject(other._aniTabSceneObject),
      _listItemOrign(other._listItemOrign),
      _listParent(other._listParent),
      _uiScrollBar(other._uiScrollBar),
      _uiGrid(other._uiGrid),
      _EffectTabSceneObject(other._EffectTabSceneObject),
      _EffectlistItemOrign(other._EffectlistItemOrign),
      _EffectlistParent(other._EffectlistParent),
      _uiEffectScrollBar(other._uiEffectScrollBar),
      _EffectUiGrid(other._EffectUiGrid),
      _StateTabSceneObject(other._StateTabSceneObject),
      _statelistItemOrign(other._statelistItemOrign),
      _statelistParent(other._statelistParent),
      _stateuiScrollBar(other._stateuiScrollBar),
      _stateuiGrid(other._stateuiGrid) {}

void ObjectViewer_ToolUI::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_AniSpeed);
  v(_PreogressBar);
  v(_PreogressBarLabelSceneObject);
  v(_PreogressScroll);
  v(_progressBarCheckSpriteObj);
  v(_scrollViewLabel);
  // A List holds references to the members, so the visitor gets the component's own fields and not
  // copies of them. A reference added to a list has to be added to this loop too.
  for (List list : {AnimationList(), EffectList(), StateList()}) {
    v(list.tab);
    v(list.itemOrigin);
    v(list.parent);
    v(list.scrollBar);
    v(list.grid);
  }
  v(_tool);
  v(_preogressBarSiSlider);
  v(_preogressBarLabel);
}

void ObjectViewer_ToolUI::Start() {
  (void)kObjectViewerTypes;
  // The slider and the label are cached here. Before this has run, setProgress and
  // SetAniProgressBarLabel do nothing, getProgress gives 0, and AddSprite has no tool to classify
  // functions with.
  if (_PreogressBar) _preogressBarSiSlider = _PreogressBar->GetComponent<Widgets::Slider>();
  if (_PreogressBarLabelSceneObject) _preogressBarLabel = _PreogressBarLabelSceneObject->GetComponent<Widgets::Label>();
  _tool = GetComponent<ObjectViewer_Tool>();
}

void ObjectViewer_ToolUI::Add(List list, const std::string& name) {
  auto item = ObjectViewerCopyUnder(list.itemOrigin, list.parent);
  if (!item) return;
  // The item is named by its position: the first is "0", the second "1". ClickItem turns that name
  // back into the animation index, so items must be added in the order of the tool object's
  // animations.
  item->name(std::to_string(list.count));
  auto labels = ObjectViewerLabels(item);
  if (!labels.empty()) labels.front()->text(name);
  if (auto button = item->GetComponent<Widgets::Button>(); button && list.onClickItem) {
    // The callback and both strings are captured by value, so the button does not depend on this
    // call's locals. A callback assigned after an item was added does not reach that item.
    const std::string itemName = item->name();
    auto onClick = list.onClickItem;
    button->onClick.Add([onClick, itemName, name] { onClick(itemName, name); });
  }
  // The List is passed by value, but its count is a reference, so this advances the component's
  // own counter.
  ++list.count;
}

void ObjectViewer_ToolUI::Clear(List list) {
  ObjectViewerDestroyChildren(list.parent);
  // Resetting the counter together with the children makes the next item "0" again, which keeps
  // names and indices in step.
  list.count = 0;
}

// Meant to follow a batch of additions: it sets the scroll bar to 0 and lays the grid out once,
// where Add leaves the layout alone.
void ObjectViewer_ToolUI::Reposition(List list) {
  if (list.scrollBar) list.scrollBar->value(0.0f);
  if (list.grid) list.grid->Reposition();
}

std::vector<std::string> ObjectViewer_ToolUI::ItemNames(const Engine::Ref<Engine::Transform>& listParent) {
  std::vector<std::string> names;
  if (!listParent) return names;
  for (int i = 0; i < listParent->childCount(); ++i) {
    auto labels = ObjectViewerLabels(listParent->GetChild(i)->sceneObject());
    // An item without a label gives an empty string instead of being skipped, so positions in the
    // result match the child positions.
    names.push_back(labels.empty() ? std::string() : labels.front()->text());
  }
  return names;
}

void ObjectViewer_ToolUI::AddSprite(float time, float fraction, const std::string& function, const std::string& parameter) {
  auto marker = ObjectViewerCopyUnder(_progressBarCheckSpriteObj, _PreogressScroll);
  if (!marker) return;
  // The copy is already under the parent and counts itself, so the first marker after a clear is
  // "Arrow_1". ShowLabel finds markers by this name.
  marker->name("Arrow_" + std::to_string(_PreogressScroll->childCount()));
  // Maps the fraction onto a bar centred at zero: 0 gives -400, 0.25 gives 200 - 400 = -200, and 1
  // gives 400.
  marker->transform()->localPosition(Engine::Vector3{fraction * kMarkerSpan - kMarkerSpan / 2, 0, 0});
  auto labels = ObjectViewerLabels(marker);
  if (!labels.empty()) {
    // "V" in white stays for a function that is in none of the tool's three event lists, or when
    // there is no tool to ask.
    std::string letter = "V";
    Engine::Color color = Engine::Color::white();
    if (_tool && _tool->IsEffectFunction(function)) {
      letter = "E";
      color = Engine::Color(1, 0, 0, 1);
    } else if (_tool && _tool->IsDisplayEventFunction(function)) {
      letter = "D";
      color = Engine::Color(0, 1, 0, 1);
    } else if (_tool && _tool->IsSoundFunction(function)) {
      letter = "S";
      color = Engine::Color(0, 0, 1, 1);
    }
    labels[0]->text(letter);
    labels[0]->color = color;
  }
  // The detail reads like "0.50sec,Event_PlaySound,step" and stays hidden until the marker is
  // selected. A marker pattern with a single label simply has no detail.
  if (labels.size() > 1) {
    labels[1]->text(ObjectViewerFormat2(time) + "sec," + function + "," + parameter);
    labels[1]->sceneObject()->SetActive(false);
  }
}

void ObjectViewer_ToolUI::ClearSprite() { ObjectViewerDestroyChildren(_PreogressScroll); }

void ObjectViewer_ToolUI::ShowLabel(const std::string& markerName, bool show) {
  if (!_PreogressScroll) return;
  auto marker = _PreogressScroll->Find(markerName);
  if (!marker) return;
  auto labels = ObjectViewerLabels(marker->sceneObject());
  if (labels.size() < 2) return;
  // Selecting and deselecting both write the detail to the information label, so the text stays
  // readable there after the marker's own label is hidden.
  labels[1]->sceneObject()->SetActive(show);
  InfoLable(labels[1]->text());
}

void ObjectViewer_ToolUI::setProgress(float value) {
  if (_preogressBarSiSlider) _preogressBarSiSlider->value(value);
}
float ObjectViewer_ToolUI::getProgress() const { return _preogressBarSiSlider ? _preogressBarSiSlider->value() : 0.0f; }

void ObjectViewer_ToolUI::setAniSpeedProgress(float value) {
  if (!_AniSpeed) return;
  auto label = _AniSpeed->GetComponent<Widgets::Label>();
  if (!label) return;
  std::ostringstream text;
  // The value is a factor, not a percentage: 1.5 is shown as "SPEED: 150%".
  text << "SPEED: " << value * 100.0f << "%";
  label->text(text.str());
}

void ObjectViewer_ToolUI::SetAniProgressBarLabel(const std::string& text) {
  if (_preogressBarLabel) _preogressBarLabel->text(text);
}

void ObjectViewer_ToolUI::InfoLable(const std::string& text) {
  if (_scrollViewLabel) _scrollViewLabel->text(text);
}

// ---- the tool ----

const std::string& ObjectViewer_Tool::strEffectPath() {
  // SaveParticle joins this directly between the data path and the ID, so the constant has to
  // bring the separators on both sides.
  static const std::string path = Zov::Scene::Display::FX::ParticleManager::JSON_EFFECT;
  return path;
}

// Both edited definitions start as blank objects rather than null, because the save and apply
// operations dereference the particle one without a check. The load operations replace them only
// with a copy of something found, which keeps that true.
ObjectViewer_Tool::ObjectViewer_Tool()
    : tool(std::make_unique<ToolObject>()), _ParticleBases(std::make_shared<Zov::Scene::Display::FX::ParticleBase>()),
      _DisplayBase(std::make_shared<Zov::Scene::Display::DisplayBase>()) {}

// A copy gets its own tool object and blank definitions, since the tool object is uniquely owned
// and two viewers should not edit one definition. Only the view camera and the layer are carried
// over; the other members return to their in-class defaults, including a changed rotSpeed or event
// list.
ObjectViewer_Tool::ObjectViewer_Tool(const ObjectViewer_Tool& other)
    : Engine::Component(other),
      tool(std::make_unique<ToolObject>()),
      _ParticleBases(std::make_shared<Zov::Scene::Display::FX::ParticleBase>()),
      _DisplayBase(std::make_shared<Zov::Scene::Display::DisplayBase>()),
      _ViewCamera(other._ViewCamera),
      animationLayer(other.animationLayer) {}

ObjectViewer_Tool::~ObjectViewer_Tool() = default;

void ObjectViewer_Tool::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_Uitool);
  v(lobbyCamera);
  v(_lobbyCameraController);
  v(_ViewCamera);
  v(_Animator);
  v(_moduleState);
  for (auto& renderer : _renderer) v(renderer);
}

void ObjectViewer_Tool::Start() {
  // The pool is set up before anything below instantiates objects or initialises the particle
  // manager.
  if (auto pools = Zov::Utility::Memory::ObjectPoolManager::Instance()) pools->InitializePool();
  auto lobby = Core_::Manager_::Storage_::Pool::LoadBundleAsset(
      static_cast<int>(BundleDefine::bundleKind::scene_gamemodelobby), "GameModeLobby");
  if (lobby) {
    auto instance = Engine::Instantiate(lobby);
    if (instance) {
      lobbyCamera = Zov::Utility::Find::FindChildRecursively(instance->transform(), "main_camera");
      // The home-base camera starts switched off to agree with bShowLobby being false;
      // ShowLobbyCamera flips the two together from there. If the bundle or the camera is not
      // found, lobbyCamera stays empty and later uses skip it.
      if (lobbyCamera) lobbyCamera->sceneObject()->SetActive(false);
    }
  }
  tool->Initialize();
  // Comes after the tool object's own initialisation, which is when a model instance can first be
  // expected, and sets the same yaw that the reset button returns to.
  if (tool->templateObject) tool->templateObject->transform()->eulerAngles(Engine::Vector3{0, kStandYaw, 0});
  Initialize();
  // Has to follow Initialize, which finds the controls component; before that there is no tab to
  // hide.
  ClearStateList();
}

void ObjectViewer_Tool::Initialize() {
  if (auto particles = Zov::Scene::Display::FX::ParticleManager::Instance()) particles->Initialize();
  // Looked up before the effect list is made, because MakeEffctList returns at once without the
  // controls.
  _Uitool = GetComponent<ObjectViewer_ToolUI>();
  MakeEffctList(Engine::ProjectData::dataPath() + "/AssetData/ResourcesBundle/BundleData/Effects/Json");
}

void ObjectViewer_Tool::MakeEffctList(const std::string& folder) {
  if (folder.empty() || !_Uitool) return;
  _Uitool->ClearEffctItem();
  _temp.clear();
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception, leaving the list cleared and empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    // Compared in upper case, so "Fire.txt" and "Fire.TXT" both count, and each is listed as
    // "Fire".
    if (ObjectViewerUpper(entry.path().extension().string()) != ".TXT") continue;
    _temp.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified, so the names are sorted to keep the list stable. The
  // comparison is by byte, which puts capitals before small letters.
  std::sort(_temp.begin(), _temp.end());
  for (const auto& name : _temp) _Uitool->AddItemEffect(name);
  _Uitool->EffectRePosition();
}

void ObjectViewer_Tool::MakeStateList() {
  if (!_Uitool) return;
  if (_Uitool->_StateTabSceneObject) _Uitool->_StateTabSceneObject->SetActive(true);
  // The names come from an enum that is fixed at compile time, so the list is filled once; later
  // calls only show the tab again.
  if (_Uitool->StateitemCount() > 0) return;
  _Uitool->ClearStateItem();
  // Relies on the states being numbered from 0 without gaps up to MAX, which itself is not listed.
  // ClickStateItem walks the same range.
  for (int i = 0; i < static_cast<int>(Zov::Scene::Lobby::Module::ModuleState::MAX); ++i)
    _Uitool->AddItemState(std::string(Zov::Scene::Lobby::Module::ModuleStateName(
        static_cast<Zov::Scene::Lobby::Module::ModuleState>(i))));
  _Uitool->StateRePosition();
}

// Only hides the tab. The items and their count stay, which is what lets MakeStateList show them
// again without rebuilding.
void ObjectViewer_Tool::ClearStateList() {
  if (_Uitool && _Uitool->_StateTabSceneObject) _Uitool->_StateTabSceneObject->SetActive(false);
}

void ObjectViewer_Tool::Update() {
  if (!tool) return;
  auto instance = tool->templateObject;
  const float dt = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  if (instance) {
    auto node = instance->transform();
    switch (_eRotion) {
      case eRotion::STOP: break;
      case eRotion::LEFT:
        // With the increment on the left, the turn is about the upright axis of the outer frame,
        // even if the model is tilted. At rotSpeed 60 and a frame of 0.02 the step is 1.2.
        node->rotation(Engine::Quaternion::AngleAxis(-rotSpeed * dt, Engine::Vector3{0, 1, 0}) * node->rotation());
        break;
      case eRotion::RIGHT:
        node->rotation(Engine::Quaternion::AngleAxis(rotSpeed * dt, Engine::Vector3{0, 1, 0}) * node->rotation());
        break;
      // Applied again every frame until RotionRelease or another button changes the mode.
      case eRotion::INIT: node->eulerAngles(Engine::Vector3{0, kStandYaw, 0}); break;
    }
  }
  // A disabled animator means the slider belongs to the user; writing to it here would undo the
  // scrubbing in ChangeAniprogressBarSpeed.
  if ((tool->_Animator && !tool->_Animator->enabled()) || !_Uitool) return;
  float t = tool->AniNormalizedTime();
  // A looping animation's time keeps growing with each round, so only the fraction is shown: 2.3
  // becomes 0.3. Exactly 1 is left alone and shows as a full bar.
  if (t > 1.0f && tool->isLoopAni()) t -= std::floor(t);
  _Uitool->setProgress(t);
}

void ObjectViewer_Tool::RotionPress(const std::string& buttonName) {
  if (buttonName == "RButton") {
    _eRotion = eRotion::RIGHT;
  } else if (buttonName == "LButton") {
    _eRotion = eRotion::LEFT;
  } else if (buttonName == "InitButton") {
    // The position is reset once, on the press; the yaw follows in Update through the INIT mode. A
    // button name that is not handled leaves the current mode as it is.
    if (tool && tool->templateObject) tool->templateObject->transform()->position(Engine::Vector3{0, 0, 0});
    _eRotion = eRotion::INIT;
  }
}

void ObjectViewer_Tool::ClickPlay() {
  if (tool && tool->_Animator) tool->_Animator->enabled(true);
}
// Disables the animator without rewinding it, which is why pausing can share this code. It is also
// the state in which the progress slider can scrub.
void ObjectViewer_Tool::ClickStop() {
  if (tool && tool->_Animator) tool->_Animator->enabled(false);
}
void ObjectViewer_Tool::ClickPause() { ClickStop(); }

void ObjectViewer_Tool::OnSelect(const std::string& markerName) {
  if (_Uitool) _Uitool->ShowLabel(markerName, true);
}
void ObjectViewer_Tool::OnDeSelect(const std::string& markerName) {
  if (_Uitool) _Uitool->ShowLabel(markerName, false);
}

void ObjectViewer_Tool::ChangeAniprogressBarSpeed(float value) {
  if (!tool || !tool->_Animator) return;
  // The value is a fraction of the animation, so with a length of 2 seconds and the slider at 0.25
  // the label reads "0.50". It is updated during playback as well.
  if (_Uitool) _Uitool->SetAniProgressBarLabel(ObjectViewerFormat2(tool->animationlength * value));
  auto& animator = tool->_Animator;
  // During playback the slider is only a display, so its changes must not move the animator.
  if (animator->enabled()) return;
  // Enabled just for the manual step below and disabled again at the end, so the animation stays
  // where the slider put it.
  animator->enabled(true);
  // The step is the difference in fractions times the length: from 0.2 to 0.5 of a 2 second
  // animation it is 0.6 seconds. Differences under 0.01 are ignored.
  const float t = animator->GetCurrentAnimatorStateInfo(tool->animationLayer).normalizedTime;
  // Advancing (rather than replaying at the slider's time) fires the events
  // passed on the way, as playing through would.
  if (std::fabs(t - value) >= 0.01f) animator->Update((value - t) * tool->animationlength);
  animator->enabled(false);
}

void ObjectViewer_Tool::ChangeAniSpeed(float value) {
  if (!tool || !tool->_Animator) return;
  // The slider's middle is normal speed: 0.5 gives a time scale of 1, and 1 gives 2. This is the
  // main loop's scale, so it reaches beyond the model's animator.
  Engine::FrameLoop::Main().MutableTime().timeScale = value * 2.0f;
  if (_Uitool) _Uitool->setAniSpeedProgress(value * 2.0f);
}

void ObjectViewer_Tool::AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (!ObjectViewerHas(list, name)) list.push_back(name);
}

void ObjectViewer_Tool::ClickItem(const std::string& itemName) {
  if (!tool) return;
  int animation = 0;
  // stoi throws both for text that is not a number and for one too large for an int; either way
  // the current animation is left untouched.
  try {
    animation = std::stoi(itemName);
  } catch (const std::exception&) {
    Debug::LogError("ObjectViewer_Tool: the animation item is not a number: " + itemName);
    return;
  }
  // Cleared first so that the two lists describe only the animation being picked.
  EditorParticle.clear();
  EditorDisplay.clear();
  tool->animationIndex = animation;
  tool->PlayAnimation();
  // A step of zero evaluates the animator without moving time, so the name, length and events read
  // below belong to the animation just started.
  if (tool->_Animator) tool->_Animator->Update(0.0f);
  const std::string name = tool->CurrentAnimation();
  if (_Uitool) _Uitool->InfoLable(name);
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (display) display->SetScreenEffectDeActiveAll();
  auto layer = tool->_animations.find(name);
  if (layer == tool->_animations.end()) {
    Debug::LogError("ObjectViewer_Tool: no layer has the animation " + name);
    return;
  }
  // The layer must be set before the length is read, because the length is asked for on that
  // layer.
  tool->animationLayer = layer->second;
  if (!tool->_Animator) return;
  tool->animationlength = tool->_Animator->GetCurrentAnimationLength(tool->animationLayer);
  if (_Uitool) _Uitool->ClearSprite();
  auto particles = Zov::Scene::Display::FX::ParticleManager::Instance();
  for (const auto* key : Engine::AnimatorLayers::EventsOf(*tool->_Animator.Get(), tool->_Animator->CurrentState())) {
    // An animation of zero length would divide by zero, so its markers all go to the left end at
    // fraction 0.
    const float fraction = tool->animationlength > 0 ? key->time / tool->animationlength : 0.0f;
    if (_Uitool) _Uitool->AddSprite(key->time, fraction, key->functionName, key->stringParameter);
    const std::string what = key->functionName + " " + key->stringParameter;
    if (IsEffectFunction(key->functionName)) {
      auto definition = particles ? particles->GetParticleBase(key->stringParameter) : nullptr;
      if (definition) AddOnce(EditorParticle, definition->ID);
      else Debug::LogError("ObjectViewer_Tool: the particle definition of the event is missing: " + what);
    } else if (IsDisplayEventFunction(key->functionName)) {
      // An empty parameter is not looked up and is reported like an unknown display.
      auto row = !key->stringParameter.empty() && display ? display->GetDisplayBase(key->stringParameter) : nullptr;
      if (!row) {
        Debug::LogError("ObjectViewer_Tool: the display of the event is missing: " + what);
        continue;
      }
      AddOnce(EditorDisplay, key->stringParameter);
      // A display leads on to its particle, so EditorParticle also holds effects that the
      // animation reaches only through a display. AddOnce keeps a name used by several events to
      // one entry.
      auto definition = particles && !row->ParticleID.empty() ? particles->GetParticleBase(row->ParticleID) : nullptr;
      if (definition) AddOnce(EditorParticle, definition->ID);
      else Debug::LogError("ObjectViewer_Tool: the particle definition of the display is missing: " + what);
    }
  }
}

void ObjectViewer_Tool::ClickEffectItem(const std::string& effectName) {
  auto particles = Zov::Scene::Display::FX::ParticleManager::Instance();
  if (!particles) return;
  // Stops the previously picked effect so previews do not pile up. Only positive ids are stopped,
  // so the initial -1 is passed over.
  if (_preClickEffectItem > 0) particles->OnEffectStop(_preClickEffectItem, true);
  Engine::Ref<Engine::Transform> attach;
  if (tool && tool->templateObject) attach = tool->templateObject->transform();
  _preClickEffectItem = particles->OnEffectStart(effectName, Engine::Vector3{0, 0, 0}, attach);
}

void ObjectViewer_Tool::ClickStateItem(const std::string& stateName) {
  // Finds the state by comparing with the same names that MakeStateList put on the items. An
  // unknown name does nothing.
  for (int i = 0; i < static_cast<int>(Zov::Scene::Lobby::Module::ModuleState::MAX); ++i) {
    const auto state = static_cast<Zov::Scene::Lobby::Module::ModuleState>(i);
    if (Zov::Scene::Lobby::Module::ModuleStateName(state) != stateName) continue;
    if (_moduleState) _moduleState->UpdateState(state, true, 0.0f, 0.0f, false);
    return;
  }
}

int ObjectViewer_Tool::CheckEffectXml(const std::string& name) {
  if (name.empty()) return -1;
  auto particles = Zov::Scene::Display::FX::ParticleManager::Instance();
  // The check really starts the effect, unattached at the origin, so the caller has to stop it
  // with the returned id. The result is -1 for an empty name and -2 without a particle manager; a
  // result of -2 is not recorded as a used effect.
  const int id = particles ? particles->OnEffectStart(name, Engine::Vector3{0, 0, 0}, {}) : -2;
  if (id == -2) return id;
  AddOnce(_UseEffectfileName, name);
  return id;
}

void ObjectViewer_Tool::CheckDisplayxml(const std::string& errorTitle, const std::string& name) {
  if (name.empty()) return;
  // The prefix check ignores case and only logs; a name that fails it is still looked up.
  if (ObjectViewerUpper(name.substr(0, 2)) != "DS")
    Debug::LogError("ObjectViewer_Tool: " + errorTitle + ": the display name does not start with DS: " + name);
  auto particles = Zov::Scene::Display::FX::ParticleManager::Instance();
  if (_iDynamicParticle > 0 && particles) particles->OnEffectStop(_iDynamicParticle, true);
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  auto row = display ? display->GetDisplayBase(name) : nullptr;
  if (!row) return;
  AddOnce(_UseDisplayfileName, name);
  // The started effect's id is kept so that the next check can stop it.
  _iDynamicParticle = CheckEffectXml(row->ParticleID);
}

bool ObjectViewer_Tool::LoadParticle(const std::string& path) {
  // The folder and extension are dropped, so "Json/Fire.txt" looks up "Fire" in the manager; the
  // file itself is not read here.
  const std::string key = std::filesystem::path(path).stem().string();
  if (!sceneObject() || sceneObject()->name().empty()) return false;
  auto particles = Zov::Scene::Display::FX::ParticleManager::Instance();
  auto definition = particles ? particles->GetParticleBase(key) : nullptr;
  // A name without a definition loads nothing and keeps the one being edited.
  if (!definition) return false;
  // A clone, so edits stay private until ApplyParticle hands them to the manager.
  _ParticleBases = definition->Clone();
  return true;
}

bool ObjectViewer_Tool::LoadDisplayXml(const std::string& path) {
  const std::string key = std::filesystem::path(path).stem().string();
  if (!sceneObject() || sceneObject()->name().empty()) return false;
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  auto row = display ? display->GetDisplayBase(key) : nullptr;
  // A name without a row loads nothing and keeps the one being edited.
  if (!row) return false;
  _DisplayBase = std::make_shared<Zov::Scene::Display::DisplayBase>(row->Clone());
  return true;
}

bool ObjectViewer_Tool::MakeNewParticle(const std::string& path) {
  if (!sceneObject() || sceneObject()->name().empty()) return false;
  // The ID is taken from the file name so that the two agree. It is set before the save and stays
  // changed if the save fails.
  _ParticleBases->ID = std::filesystem::path(path).stem().string();
  return Zov::Scene::Display::FX::ParticleManager::SaveJsonTool(path, *_ParticleBases);
}

// The out string carries the reason on failure and the written path on success, so callers must
// look at the result before showing it as an error.
bool ObjectViewer_Tool::SaveParticle(std::string& strResason) {
  if (_ParticleBases->ID.empty()) {
    strResason = "The particle ID is empty.";
    return false;
  }
  if (_ParticleBases->PrefabName.empty()) {
    strResason = "The PrefabName is empty.";
    return false;
  }
  const std::string& id = _ParticleBases->ID;
  // One file in the definitions folder: no separator, no climbing.
  if (id.find('/') != std::string::npos || id.find('\\') != std::string::npos || id == "." || id == "..") {
    strResason = "The particle ID is not a file name: " + id;
    return false;
  }
  const std::string path = Engine::ProjectData::dataPath() + strEffectPath() + id + ".txt";
  // A failure to create the folder is not reported here because the save that follows then fails
  // and gives the reason.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  if (!Zov::Scene::Display::FX::ParticleManager::SaveJsonTool(path, *_ParticleBases)) {
    strResason = "The file cannot be written: " + path;
    return false;
  }
  strResason = path;
  return true;
}

bool ObjectViewer_Tool::ApplyParticle() {
  if (_ParticleBases->ID.empty()) return false;
  auto particles = Zov::Scene::Display::FX::ParticleManager::Instance();
  if (!particles) return false;
  // Passes the edited definition to the manager without writing the file here; SaveParticle does
  // the writing.
  particles->ModifyParticleBase(*_ParticleBases);
  return true;
}

void ObjectViewer_Tool::SetShaderFloat(const std::string& property, float value) {
  for (const auto& renderer : _renderer)
    if (renderer && renderer->material) renderer->material->SetFloat(property, value);
}

void ObjectViewer_Tool::SetShaderColor(const std::string& property, Engine::Color value) {
  for (const auto& renderer : _renderer)
    if (renderer && renderer->material) renderer->material->SetColor(property, value);
}

std::vector<Engine::Ref<Engine::Renderer>> ObjectViewer_Tool::GetRenderer(const Engine::Ref<Engine::SceneObject>& object) {
  std::vector<Engine::Ref<Engine::Renderer>> renderers;
  if (!object) return renderers;
  // The first match wins: the object's own mesh renderer, then its own skinned one, and only then
  // the skinned renderers of the hierarchy. Plain mesh renderers on children are not collected.
  if (auto mesh = object->GetComponent<Engine::MeshRenderer>()) return {mesh};
  if (auto skinned = object->GetComponent<Engine::SkinnedMeshRenderer>()) return {skinned};
  for (const auto& skinned : object->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) renderers.push_back(skinned);
  return renderers;
}

bool ObjectViewer_Tool::IsErrorState(const std::string& name) const { return ObjectViewerHas(ErrorState, name); }
bool ObjectViewer_Tool::IsSoundFunction(const std::string& name) const { return ObjectViewerHas(SoundEventFunction, name); }
bool ObjectViewer_Tool::IsEffectFunction(const std::string& name) const { return ObjectViewerHas(EffectEventFunction, name); }
bool ObjectViewer_Tool::IsDisplayEventFunction(const std::string& name) const {
  return ObjectViewerHas(DisplayEventFunction, name);
}

float ObjectViewer_Tool::AniNormalizedTime() const {
  // Reads this component's own animator and layer, which are separate from the tool object's pair
  // that Update and ClickItem use.
  return _Animator ? _Animator->GetCurrentAnimatorStateInfo(animationLayer).normalizedTime : 0.0f;
}

void ObjectViewer_Tool::MakePolygonCount() {
  if (!tool || !tool->templateObject) return;
  auto instance = tool->templateObject;
  if (auto events = instance->GetComponent<Zov::Scene::Display::DisplayEvent>()) events->ToolMode = true;
  auto filter = instance->GetComponentInChildren<Engine::MeshFilter>(true);
  if (filter && filter->mesh && filter->mesh->triangles)
    _PolygonCount = static_cast<int>(filter->mesh->triangles->size() / 3);
  // The camera part is fixed when this runs; switching cameras later does not change the text
  // until the count is made again.
  logDiggingInfo = instance->name() + " : " + std::to_string(_PolygonCount) + " polygons, " +
                   (bShowLobby ? "home-base camera" : "editor camera");
}

ObjectViewer_Tool::OverlayLine ObjectViewer_Tool::Overlay() const {
  if (!mStyle) mStyle = OverlayStyle{true, FontSize, _DefaultOverlayColor};
  // The colour is chosen on every call: 2500 polygons still use the default colour, 2501 turn the
  // line red.
  mStyle->color = _PolygonCount > kPolygonWarning ? Engine::Color(1, 0, 0, 1) : _DefaultOverlayColor;
  OverlayLine line;
  line.text = logDiggingInfo;
  // The box allows 200 units per character, so 20 characters give a width of 4000, and its top
  // sits 5 below the font size, at 20 for size 15.
  line.rect = Engine::Rect(5.0f, static_cast<float>(FontSize + 5), 200.0f * static_cast<float>(logDiggingInfo.size()), 20.0f);
  line.color = mStyle->color;
  return line;
}

void ObjectViewer_Tool::ShowLobbyCamera() {
  const bool wasLobby = bShowLobby;
  bShowLobby = !bShowLobby;
  auto view = _ViewCamera ? _ViewCamera->sceneObject() : Engine::Ref<Engine::SceneObject>();
  auto lobby = lobbyCamera ? lobbyCamera->sceneObject() : Engine::Ref<Engine::SceneObject>();
  // The two cameras get opposite states, so one view replaces the other. A camera that is not
  // there is skipped, but bShowLobby still flips.
  if (lobby) lobby->SetActive(!wasLobby);
  if (view) view->SetActive(wasLobby);
}

void ObjectViewer_Tool::ShowCameraObjectInfo(const Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>& module) {
  if (!bShowLobby) ShowLobbyCamera();
  if (!_lobbyCameraController && lobbyCamera) {
    // The controller may sit on the camera or on one of its parents; once found it is kept and not
    // searched for again.
    _lobbyCameraController = lobbyCamera->GetComponent<Zov::Scene::Display::Camera::SECameraLobby>();
    if (!_lobbyCameraController) {
      _lobbyCameraController = lobbyCamera->GetComponentInParent<Zov::Scene::Display::Camera::SECameraLobby>();
    }
  }
  // Without a module the view has still been switched to the home-base camera; only the zoom is
  // left out.
  if (!module) return;
  if (index > static_cast<int>(module->zoom_info_list.size())) index = 0;
  if (_lobbyCameraController) {
    _lobbyCameraController->ZoomTo(module, module->ModuleId(), index);
  } else {
    Debug::LogError("ObjectViewer_Tool: the home-base scene has no camera controller to zoom with");
  }
  ++index;
}

}  // namespace Zov::Utility::Tool
