#include "core/x/x_util_scene.h"

#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/screen.h"

namespace XUtil {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source) {
  if (!source) return {};
  return Engine::ObjectOps::Instantiate(source);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<Transform>& parent) {
  if (!parent) return XUtil::Instantiate(source);
  if (!source) return {};
  Ref<SceneObject> copy = Engine::ObjectOps::Instantiate(source);
  if (!copy) return copy;
  const Ref<Transform> from = source->transform();
  const Ref<Transform> to = copy->transform();
  to->SetParent(parent, true);
  to->localPosition(from->localPosition());
  to->localRotation(from->localRotation());
  to->localScale(from->localScale());
  return copy;
}

Ref<SceneObject> NewSceneObject(const std::string& name) { return SceneObject::Create(name); }

void AttachByWorld(const Ref<Transform>& target, const Ref<Transform>& parent) {
  if (!target || !parent) return;
  target->position(parent->position() + target->localPosition());
  target->SetParent(parent, true);
}

void AttachByLocal(const Ref<Transform>& target, const Ref<Transform>& parent) {
  if (!target) return;
  const Engine::Vector3 pos = target->localPosition();
  const Engine::Quaternion rot = target->localRotation();
  const Engine::Vector3 scale = target->localScale();
  target->SetParent(parent, true);
  target->localPosition(pos);
  target->localRotation(rot);
  target->localScale(scale);
}

void SetLayerRecursively(const Ref<SceneObject>& obj, int newLayer) {
  if (!obj) return;
  obj->layer(newLayer);
  const Ref<Transform> t = obj->transform();
  for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->sceneObject(), newLayer);
}

Ref<Transform> FindTransform(std::string_view name, const Ref<Transform>& t) {
  if (!t) return {};
  if (t->name() == name) return t;
  for (int i = 0; i < t->childCount(); ++i) {
    if (Ref<Transform> found = FindTransform(name, t->GetChild(i))) return found;
  }
  return {};
}

void AppQuit() { Engine::Application::Quit(); }
void ScreenNeverSleep() { Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep); }
void ScreenSleepTimeout(int sec) { Engine::Screen::SetSleepTimeout(sec); }
void RunInBackground(bool b) { Engine::Application::SetRunInBackground(b); }
Engine::Scene LoadScene(const std::string& scene_name) { return Engine::SceneManager::LoadScene(scene_name); }
std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& scene_name) {
  return Engine::SceneManager::LoadSceneAsync(scene_name);
}
const std::string& DeviceID() { return Engine::SystemInfo::deviceUniqueIdentifier(); }
const std::string& DeviceModel() { return Engine::SystemInfo::deviceModel(); }

void SetQualityLevel(int index) {
  if (index != Engine::QualitySettings::GetQualityLevel()) Engine::QualitySettings::SetQualityLevel(index, true);
}
int GetQualityLevel() { return Engine::QualitySettings::GetQualityLevel(); }

}  // namespace XUtil
