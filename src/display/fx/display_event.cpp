/*
 * Turns named animation events into displays, effects, object switches and construction looks
 * around the object that carries the component. OnAnimationEvent picks the operation by function
 * name. Displays started here are recorded by name with the key that DisplayManager returned, so
 * that they can be stopped later. Construction statuses go to the effects collected from the
 * subtree, and a selection holds status changes back until it ends.
 */
#include "display/fx/display_event.h"

#include "core/util/debug/debug.h"
#include "core/util/scene/find.h"
#include "display/display_manager.h"
#include "display/fx/particle_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display {

namespace {
const bool kDisplayEventType = [] {
  Engine::TemplateTypes::Register<DisplayEvent>(DisplayEvent::FullName).Field("ToolMode", &DisplayEvent::ToolMode);
  return true;
}();
}  // namespace

DisplayEvent::DisplayEvent() { (void)kDisplayEventType; }

void DisplayEvent::LogError(const std::string& PlayfunctionName, const std::string& sName) const {
  if (!ToolMode) return;
  Debug::LogError("DisplayEvent." + PlayfunctionName + ": the display data of '" + sName + "' is missing");
}

void DisplayEvent::Event_PlayDisplay(const std::string& sName) {
  if (sName.empty()) {
    LogError("DisPlay", sName);
    return;
  }
  // A name has at most one recorded display: the running one is stopped first, which removes its
  // entry, so its key is not overwritten and lost.
  if (_displayMap.count(sName)) Event_StopDisplay(sName);
  auto manager = DisplayManager::Instance();
  if (!manager) return;
  const int32_t key = manager->Play(sName, transform()->position(), transform(), true);
  // Only positive keys are recorded. Of the others just NOT_FILE is reported; the rest leave the
  // name unrecorded without a message.
  if (key > 0) {
    _displayMap[sName] = key;
  } else if (key == DisplayManager::NOT_FILE) {
    LogError("DisPlay", sName);
  }
}

void DisplayEvent::Event_PlayDisplayOne(const std::string& sName) {
  // Looks at the recorded names, not at whether the display still runs: a name counts as playing
  // until a stop event removes it.
  if (!_displayMap.count(sName)) Event_PlayDisplay(sName);
}

void DisplayEvent::Event_StopDisplay(const std::string& sName) {
  if (sName.empty()) {
    LogError("DisStop", sName);
    return;
  }
  auto it = _displayMap.find(sName);
  if (it == _displayMap.end()) return;
  // Copied out because erasing the entry invalidates the iterator. The entry goes first, so the
  // name is forgotten even when there is no manager to ask.
  const int32_t key = it->second;
  _displayMap.erase(it);
  if (auto manager = DisplayManager::Instance()) manager->Stop(key, true);
}

void DisplayEvent::Event_AllDisplayStop() {
  // The entries are moved to a local map, so the loop below does not depend on _displayMap staying
  // unchanged; clear() gives the moved-from map a definite empty state.
  auto playing = std::move(_displayMap);
  _displayMap.clear();
  auto manager = DisplayManager::Instance();
  if (!manager) return;
  for (const auto& [name, key] : playing) manager->Stop(key, true);
}

void DisplayEvent::Event_OnEffectStart(const std::string& sEffectName) {
  FX::ParticleManager::Instance()->OnEffectStart(sEffectName, transform()->position(), transform());
}

void DisplayEvent::Event_OnEffectEnd(const std::string& sEffectName) {
  Engine::Ref<Engine::Transform> found = Zov::Utility::Find::FindChildRecursively(transform(), sEffectName);
  // A match in the subtree wins. Without one, the lookup is no longer tied to this object, so the
  // object destroyed below may lie outside its subtree.
  Engine::Ref<Engine::SceneObject> object = found ? found->sceneObject() : Engine::SceneObject::Find(sEffectName);
  if (!object) {
    Debug::LogError("Can't remove effect because not found : " + sEffectName);
    return;
  }
  Engine::Destroy(object);
}

void DisplayEvent::Event_ActiveObject(const std::string& ObjectName) {
  if (auto found = Zov::Utility::Find::FindChildRecursively(transform(), ObjectName)) found->sceneObject()->SetActive(true);
}

void DisplayEvent::Event_DeActiveObject(const std::string& ObjectName) {
  if (auto found = Zov::Utility::Find::FindChildRecursively(transform(), ObjectName)) found->sceneObject()->SetActive(false);
}

void DisplayEvent::OnAnimationEvent(const Engine::AnimationEvent& e) {
  // The text argument serves the named operations and the integer only Event_ConstructEffectAll; a
  // function name that matches none of them is ignored.
  const std::string& fn = e.functionName;
  const std::string& arg = e.stringParameter;
  if (fn == "Event_PlayDisplay") Event_PlayDisplay(arg);
  else if (fn == "Event_PlayDisplayOne") Event_PlayDisplayOne(arg);
  else if (fn == "Event_StopDisplay") Event_StopDisplay(arg);
  else if (fn == "Event_AllDisplayStop") Event_AllDisplayStop();
  else if (fn == "Event_OnEffectStart") Event_OnEffectStart(arg);
  else if (fn == "Event_OnEffectEnd") Event_OnEffectEnd(arg);
  else if (fn == "Event_ActiveObject") Event_ActiveObject(arg);
  else if (fn == "Event_DeActiveObject") Event_DeActiveObject(arg);
  else if (fn == "Event_ConstructEffectAll")
    Event_ConstructEffectAll(static_cast<QNStructureConstructEffect::ConstructStatus>(e.intParameter));
}

void DisplayEvent::Start() { _construct = GetComponent<QNStructureConstructEffect>(); }

void DisplayEvent::CollectConstructEffects() {
  // The object first, then each child's subtree in child order.
  std::vector<Engine::Ref<Engine::Transform>> stack{transform()};
  while (!stack.empty()) {
    auto node = stack.back();
    stack.pop_back();
    if (!node) continue;
    for (const auto& effect : node->sceneObject()->GetComponents<QNStructureConstructEffect>()) _trChildList.push_back(effect);
    // Pushed last to first, so that the first child is popped first: with children A and B, B is
    // pushed, then A, and A's whole subtree is visited before B. The order counts because
    // getConstructStatus reads the first effect collected.
    for (int i = node->childCount() - 1; i >= 0; --i) stack.push_back(node->GetChild(i));
  }
}

void DisplayEvent::Event_ConstructEffectAll(QNStructureConstructEffect::ConstructStatus status) {
  // Only the latest request is kept: Constructing followed by ConstructComplete leaves
  // ConstructComplete for the deselection.
  if (bFlagBanChangeState) {
    _Flagstatus = status;
    return;
  }
  // The search result is kept for later calls, so effects added to the subtree afterwards are not
  // picked up; an empty result is searched for again next time.
  if (_trChildList.empty()) CollectConstructEffects();
  for (const auto& effect : _trChildList) {
    if (!effect) continue;
    if (!effect->enabled()) effect->enabled(true);
    effect->SetStatus(status);
  }
}

void DisplayEvent::OnSelectStatus(QNStructureConstructEffect::ConstructStatus status) { Event_ConstructEffectAll(status); }

QNStructureConstructEffect::ConstructStatus DisplayEvent::getConstructStatus() {
  if (_trChildList.empty()) return QNStructureConstructEffect::ConstructStatus::None;
  const auto& first = _trChildList.front();
  if (!first) return QNStructureConstructEffect::ConstructStatus::None;
  if (!first->enabled()) first->enabled(true);
  return first->constructStatus;
}

void DisplayEvent::OnSelect(bool bSelect) {
  if (bSelect) {
    // The order matters: the status is read before ModuleSelect replaces it, and the ban is raised
    // only after ModuleSelect has been applied, since with the ban up that call would merely
    // overwrite _Flagstatus.
    _Flagstatus = getConstructStatus();
    Event_ConstructEffectAll(QNStructureConstructEffect::ConstructStatus::ModuleSelect);
    bFlagBanChangeState = true;
  } else {
    // Lifted first, or the call below would only store _Flagstatus in itself and the selection
    // look would stay.
    bFlagBanChangeState = false;
    Event_ConstructEffectAll(_Flagstatus);
  }
}

}  // namespace Zov::Scene::Display
