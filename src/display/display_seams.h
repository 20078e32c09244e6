#pragma once
// What the display services need of the start-up layer above them: the text
// assets of a bundle (the particle definitions of `effects_json`) and the
// pooled instances of the asset manager (the effects the display manager
// places), the UI's icons and the game mode's camera. Start-up installs them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/pool/object_pool.h"
#include "platform/engine/math.h"

namespace Widgets {
class Sprite;
}

namespace Zov::Scene::Display {

using PooledEffect = Vantel::Framework::PooledObject<Engine::SceneObject>;

struct DisplaySeams {
  // The text of the asset `name` of the bundle kind; none when it has none.
  std::function<std::optional<std::string>(int bundleKind, const std::string& name)> LoadText;
  // An instance of the effect template `name` of `effects_prefabs` from the
  // asset manager's pools; none when the bundle has no such template.
  std::function<std::shared_ptr<PooledEffect>(const std::string& name)> GetPooledEffect;
  // An instance of the template `name` of the bundle kind from the asset
  // manager's pools; `onLoad` runs only when the pool has to make a new one.
  // None when the bundle has no such template.
  using LoadCallback = std::function<void(const Engine::Ref<Engine::SceneObject>&)>;
  std::function<std::shared_ptr<PooledEffect>(int bundleKind, const std::string& name, const LoadCallback& onLoad)>
      GetPooledObject;
  // Gives a handle of the asset manager back to its pool and parks a live
  // instance under the manager's node.
  std::function<void(const std::shared_ptr<PooledEffect>& handle)> CompleteRestoreToPool;
  // The icons of the UI's sprite cache: an item's by its id, a resource
  // type's (types 1 to 10; others change nothing).
  std::function<void(const Engine::Ref<Widgets::Sprite>& sprite, int32_t itemId)> SetIconItem;
  std::function<void(const Engine::Ref<Widgets::Sprite>& sprite, int32_t resourceType)> SetIconResource;
  // The world position of the current game mode's camera; none without a
  // mode or a camera.
  std::function<std::optional<Engine::Vector3>()> GameModeCameraPosition;
};

DisplaySeams& DisplaySeamsOf();

}  // namespace Zov::Scene::Display
