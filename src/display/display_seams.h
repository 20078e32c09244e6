#pragma once
// What the display services need of the start-up layer above them: the text
// assets of a bundle (the particle definitions of `effects_json`) and the
// pooled instances of the asset manager (the effects the display manager
// places). Start-up installs both.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/pool/object_pool.h"

namespace Zov::Scene::Display {

using PooledEffect = Vantel::Framework::PooledObject<Engine::SceneObject>;

struct DisplaySeams {
  // The text of the asset `name` of the bundle kind; none when it has none.
  std::function<std::optional<std::string>(int bundleKind, const std::string& name)> LoadText;
  // An instance of the effect template `name` of `effects_prefabs` from the
  // asset manager's pools; none when the bundle has no such template.
  std::function<std::shared_ptr<PooledEffect>(const std::string& name)> GetPooledEffect;
};

DisplaySeams& DisplaySeamsOf();

}  // namespace Zov::Scene::Display
