#include "display/material_manager.h"

namespace Zov::Utility::Matrial {

bool MaterialManager::MakeMeshRender(Atlas::AtlasDefine::TextureType /*textureType*/, const std::string& /*modelKey*/,
                                     const Engine::Ref<Engine::SceneObject>& /*object*/) {
  // The first step of a bind is the atlas set of the texture type; none is
  // loaded in this build, so no model is bound.
  return false;
}

}  // namespace Zov::Utility::Matrial
