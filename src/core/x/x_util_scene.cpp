/*
 * Carries out the scene helpers as short steps on engine references, testing objects and
 * components first and falling back to no action or an empty result. Materials are changed by two
 * routes: the plain setters write through the pointer from GetMaterial, while the ByIndex setters
 * go through ChangeMaterialAt, which edits a copy of the renderer's list and hands it back.
 * Parenting calls SetParent in its world-keeping form, so the helpers that want local values to
 * survive write them again afterwards. No state is kept here between calls; it lives in the engine
 * objects.
 */
#include "core/x/x_util_scene.h"

#include "platform/engine/application.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/device.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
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
  // These three follow SetParent because it rewrites the copy's local values to hold its world
  // placement; written earlier, they would be lost.
  to->localPosition(from->localPosition());
  to->localRotation(from->localRotation());
  to->localScale(from->localScale());
  return copy;
}

Ref<SceneObject> NewSceneObject(const std::string& name) { return SceneObject::Create(name); }

// The offset is added as it stands, without the parent's rotation or scale: a parent at (10,0,0)
// and a local position of (1,2,0) give the world position (11,2,0). The local position is still
// the one under the old parent, so it must be read before SetParent.
void AttachByWorld(const Ref<Transform>& target, const Ref<Transform>& parent) {
  if (!target || !parent) return;
  target->position(parent->position() + target->localPosition());
  target->SetParent(parent, true);
}

void AttachByLocal(const Ref<Transform>& target, const Ref<Transform>& parent) {
  if (!target) return;
  // Saved first because SetParent changes them. A root at (1,0,0) put under an unrotated, unscaled
  // parent at (10,0,0) would get the local position (-9,0,0); restoring (1,0,0) moves it to
  // (11,0,0) in the world.
  const Engine::Vector3 pos = target->localPosition();
  const Engine::Quaternion rot = target->localRotation();
  const Engine::Vector3 scale = target->localScale();
  target->SetParent(parent, true);
  target->localPosition(pos);
  target->localRotation(rot);
  target->localScale(scale);
}

namespace {

// Gives an empty reference both for no object and for no renderer, so callers need a single test.
Ref<Engine::MeshRenderer> MeshRendererOf(const Ref<SceneObject>& obj) {
  return obj ? obj->GetComponent<Engine::MeshRenderer>() : Ref<Engine::MeshRenderer>();
}

// Changes the renderer's material at `index` in place (its list is values);
// nothing past the count.
template <typename Change>
void ChangeMaterialAt(const Ref<SceneObject>& obj, int index, Change&& change) {
  const Ref<Engine::MeshRenderer> renderer = MeshRendererOf(obj);
  if (!renderer || index < 0) return;
  std::vector<Engine::Material> materials = renderer->sharedMaterials();
  if (static_cast<size_t>(index) >= materials.size()) return;
  change(materials[static_cast<size_t>(index)]);
  // The change was made on a local copy, so it reaches the renderer only when the list is set
  // back.
  renderer->SetMaterials(std::move(materials));
}

Engine::Color WithAlpha(Engine::Color c, float alpha) {
  c.a = alpha;
  return c;
}

}  // namespace

// The address is that of the material the renderer holds, not of a copy, which is why writes
// through it take effect without a set call.
Engine::Material* GetMaterial(const Ref<SceneObject>& Obj) {
  const Ref<Engine::MeshRenderer> renderer = MeshRendererOf(Obj);
  return renderer && renderer->material ? &*renderer->material : nullptr;
}

std::vector<Engine::Material> GetMaterials(const Ref<SceneObject>& Obj) {
  const Ref<Engine::MeshRenderer> renderer = MeshRendererOf(Obj);
  return renderer ? renderer->sharedMaterials() : std::vector<Engine::Material>();
}

// The result is taken out of a copied list, so changing it leaves the renderer as it was; use the
// ByIndex setters for that.
std::optional<Engine::Material> GetMaterialByIndex(const Ref<SceneObject>& Obj, int Index) {
  std::vector<Engine::Material> materials = GetMaterials(Obj);
  if (Index < 0 || static_cast<size_t>(Index) >= materials.size()) return std::nullopt;
  return std::move(materials[static_cast<size_t>(Index)]);
}

void SetMainTex(const Ref<SceneObject>& Obj, std::shared_ptr<Engine::Texture> Tex) {
  if (Engine::Material* material = GetMaterial(Obj)) material->SetTexture("_MainTex", std::move(Tex));
}

void SetMainTexByIndex(const Ref<SceneObject>& Obj, int MatIndex, std::shared_ptr<Engine::Texture> Tex) {
  // Capturing by reference is enough, since the change runs before ChangeMaterialAt returns.
  ChangeMaterialAt(Obj, MatIndex, [&](Engine::Material& m) { m.SetTexture("_MainTex", Tex); });
}

// Reads the colour, swaps the alpha and writes it back: (0.2, 0.4, 0.6, 1) with 0.5 becomes (0.2,
// 0.4, 0.6, 0.5). Alpha is not clamped here.
void SetAlpha(const Ref<SceneObject>& Obj, float Alpha) {
  if (Engine::Material* material = GetMaterial(Obj)) {
    material->SetColor("_Color", WithAlpha(material->GetColor("_Color"), Alpha));
  }
}

void SetAlphaByIndex(const Ref<SceneObject>& Obj, int MatIndex, float Alpha) {
  ChangeMaterialAt(Obj, MatIndex,
                   [&](Engine::Material& m) { m.SetColor("_Color", WithAlpha(m.GetColor("_Color"), Alpha)); });
}

// Replaces all four channels, so an alpha set earlier through SetAlpha is overwritten too.
void SetColor(const Ref<SceneObject>& Obj, Engine::Color C) {
  if (Engine::Material* material = GetMaterial(Obj)) material->SetColor("_Color", C);
}

bool IsPlayingSound(const Ref<SceneObject>& Obj) {
  if (!Obj) return false;
  const Ref<Engine::AudioSource> source = Obj->GetComponent<Engine::AudioSource>();
  return source && source->isPlaying();
}

void PlaySound(const Ref<SceneObject>& Obj, std::shared_ptr<Engine::AudioClip> A, bool bLoop) {
  if (!Obj || !A) return;
  const Ref<Engine::AudioSource> source = Obj->GetComponent<Engine::AudioSource>();
  if (!source) return;
  // Clip and loop are set before Play so that playback starts with them; the source's former clip
  // is replaced.
  source->clip = std::move(A);
  source->loop = bLoop;
  source->Play();
}

void StopSound(const Ref<SceneObject>& Obj) {
  if (!Obj) return;
  if (const Ref<Engine::AudioSource> source = Obj->GetComponent<Engine::AudioSource>()) source->Stop();
}

void SetLayerRecursively(const Ref<SceneObject>& obj, int newLayer) {
  if (!obj) return;
  obj->layer(newLayer);
  const Ref<Transform> t = obj->transform();
  for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->sceneObject(), newLayer);
}

// The name must match exactly. A deep match under an earlier child wins over a shallower one in a
// later child: with children A and X, where A itself holds an X, the X inside A is returned.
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
