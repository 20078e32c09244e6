/*
 * A pass makes the camera's texture the current target, runs that camera's pre-cull callbacks in
 * the order they were added, counts the render on the texture's record and puts the previous
 * target back. ClearRenderTarget, called from such a callback, reaches the same record through the
 * current target. Callbacks, records and current target share one resettable state; the list of
 * found cameras is kept apart.
 */
#include "platform/engine/camera_render.h"

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"

namespace Engine {

namespace {

struct CameraRenderPreCull {
  PreCullHandle handle = 0;
  int64_t camera = 0;
  std::function<void()> callback;
};

struct CameraRenderTarget {
  std::weak_ptr<RenderTexture> texture;
  RenderTargetRecord record;
};

struct CameraRenderState {
  PreCullHandle lastHandle = 0;
  std::vector<CameraRenderPreCull> preCulls;
  // Keyed by address; an entry whose texture is gone is dropped when the
  // address is met again, so a new texture never inherits an old record.
  std::map<const RenderTexture*, CameraRenderTarget> targets;
  std::shared_ptr<RenderTexture> current;
};

CameraRenderState& CameraRender() {
  static ResettableStatic<CameraRenderState> state("Engine.CameraRender");
  return *state;
}

// Finds or creates the texture's record; callers rule out null first. An entry left by a freed
// texture locks to null, which differs from the live pointer, so a zeroed record replaces it.
RenderTargetRecord& CameraRenderRecord(const std::shared_ptr<RenderTexture>& texture) {
  auto& targets = CameraRender().targets;
  auto it = targets.find(texture.get());
  if (it != targets.end() && it->second.texture.lock() != texture) {
    targets.erase(it);
    it = targets.end();
  }
  if (it == targets.end()) it = targets.emplace(texture.get(), CameraRenderTarget{texture, {}}).first;
  return it->second.record;
}

}  // namespace

PreCullHandle AddPreCull(const Camera& camera, std::function<void()> callback) {
  if (!callback) return 0;
  auto& s = CameraRender();
  // The counter is raised before use, so the first handle is 1 and 0 stays free to mean nothing
  // was added.
  s.preCulls.push_back({++s.lastHandle, camera.GetInstanceID(), std::move(callback)});
  return s.lastHandle;
}

void RemovePreCull(PreCullHandle handle) {
  if (handle == 0) return;
  auto& list = CameraRender().preCulls;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->handle == handle) {
      list.erase(it);
      return;
    }
  }
}

void RenderCamera(Camera& camera) {
  auto& s = CameraRender();
  const int64_t id = camera.GetInstanceID();
  // A copy: a callback may add or remove callbacks.
  std::vector<std::pair<PreCullHandle, std::function<void()>>> due;
  for (const auto& p : s.preCulls)
    if (p.camera == id) due.emplace_back(p.handle, p.callback);
  // Keeping the previous target lets a callback render another camera and then carry on with its
  // own target.
  std::shared_ptr<RenderTexture> previous = std::exchange(s.current, camera.targetTexture);
  for (const auto& [handle, callback] : due) {
    bool still = false;
    // The live list is asked before each call: if the first callback removes the second, the
    // second is skipped although its copy is still due.
    for (const auto& p : CameraRender().preCulls) still = still || p.handle == handle;
    if (still) callback();
  }
  if (camera.targetTexture) ++CameraRenderRecord(camera.targetTexture).renders;
  CameraRender().current = std::move(previous);
}

void RenderTextureCameras() {
  // Every frame: the cameras are found again only when the structure
  // changed (a scan of the scene, and a list, each frame otherwise); which
  // of them draw is asked each time.
  static uint64_t foundAt = std::numeric_limits<uint64_t>::max();
  static auto* found = new std::vector<Ref<Camera>>();
  if (const uint64_t now = SceneObject::structureVersion(); now != foundAt) {
    FindObjectsOfTypeInto(*found, true);
    foundAt = now;
  }
  // An index and a copied handle stay usable if a callback comes back here and the list is
  // refilled.
  for (size_t i = 0; i < found->size(); ++i) {
    const Ref<Camera> camera = (*found)[i];
    if (camera && camera->targetTexture && camera->isActiveAndEnabled()) RenderCamera(*camera.Get());
  }
}

void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor) {
  const std::shared_ptr<RenderTexture> target = CameraRender().current;
  if (!target || (!clearDepth && !clearColor)) return;
  RenderTargetRecord& record = CameraRenderRecord(target);
  ++record.clears;
  record.depthCleared = clearDepth;
  record.colorCleared = clearColor;
  // A depth-only clear keeps the earlier colour: red with both flags, then depth alone, leaves
  // colorCleared false and clearColor red.
  if (clearColor) record.clearColor = backgroundColor;
}

RenderTargetRecord RenderTargetRecordOf(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture) return {};
  return CameraRenderRecord(texture);
}

}  // namespace Engine
