/*
 * Keeps full-screen draws as a list of records and runs a camera's image effects as a chain over
 * that list's textures. The records and the temporaries still out share one state.
 * RenderImageEffects takes a temporary for each step but the last, lets the effect draw from the
 * previous texture into it, and gives them all back at the end.
 */
#include "platform/engine/graphics.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"

namespace Engine {

bool Graphics::supportsImageEffects = true;

namespace {

struct GraphicsState {
  std::vector<BlitRecord> blits;
  // A reference is held here too, so a temporary outlives a caller that drops it without releasing
  // it.
  std::vector<std::shared_ptr<RenderTexture>> taken;
};

GraphicsState& GraphicsOf() {
  static ResettableStatic<GraphicsState> state("Engine.Graphics");
  return *state;
}

}  // namespace

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const Material* material, int pass) {
  // The record shares ownership of both textures, so they stay alive until the records are
  // cleared, even a temporary released since.
  BlitRecord record{source, destination, std::nullopt, pass};
  if (material != nullptr) record.material = *material;
  GraphicsOf().blits.push_back(std::move(record));
}

const std::vector<BlitRecord>& Graphics::Blits() { return GraphicsOf().blits; }
void Graphics::ClearBlits() { GraphicsOf().blits.clear(); }

std::shared_ptr<RenderTexture> Graphics::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
  auto texture = std::make_shared<RenderTexture>(std::max(1, width), std::max(1, height), depth, format);
  texture->Create();
  GraphicsOf().taken.push_back(texture);
  return texture;
}

void Graphics::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  auto& taken = GraphicsOf().taken;
  // Matched by pointer: null, a texture from elsewhere or one already released is not found and
  // nothing happens.
  auto it = std::find(taken.begin(), taken.end(), texture);
  if (it == taken.end()) return;
  (*it)->Release();
  taken.erase(it);
}

int Graphics::TemporariesInUse() { return static_cast<int>(GraphicsOf().taken.size()); }

void RenderImageEffects(Camera& camera, const std::shared_ptr<RenderTexture>& source,
                        const std::shared_ptr<RenderTexture>& destination) {
  std::vector<Ref<ImageEffect>> effects;
  if (auto object = camera.sceneObject()) {
    for (auto& effect : object->GetComponents<ImageEffect>()) {
      // The chain is fixed before the first effect runs, so one that is enabled or disabled by
      // another effect changes nothing until the next call.
      if (effect && effect->isActiveAndEnabled()) effects.push_back(effect);
    }
  }
  if (effects.empty()) {
    Graphics::Blit(source, destination);
    return;
  }
  std::shared_ptr<RenderTexture> current = source;
  std::vector<std::shared_ptr<RenderTexture>> between;
  for (size_t i = 0; i < effects.size(); ++i) {
    const bool last = i + 1 == effects.size();
    // With effects A, B and C the image goes source, A, T1, B, T2, C, destination; a single effect
    // takes no temporary. Temporaries have the source's size, or 1 x 1 without a source.
    std::shared_ptr<RenderTexture> target =
        last ? destination : Graphics::GetTemporary(source ? source->width() : 1, source ? source->height() : 1);
    if (effects[i]) {
      effects[i]->OnRenderImage(current, target);
    } else {
      Graphics::Blit(current, target);  // destroyed by an earlier effect: the image goes on as it is
    }
    // The last target belongs to the caller and may be null, so it is not put among the textures
    // to release.
    if (!last) between.push_back(target);
    current = target;
  }
  for (auto& texture : between) Graphics::ReleaseTemporary(texture);
}

}  // namespace Engine
