#pragma once
// The material manager: binds ship and field-object models to the shared
// material of their atlas page. It stands as the process's singleton today
// with no atlas set loaded (the packed atlases arrive with the graphics
// services), so a bind finds no set and answers false, as it does for a
// texture type without one.
#include <string>

#include "core/pool/x_singleton_scene_object.h"
#include "display/atlas_define.h"

namespace Zov::Utility::Matrial {

class MaterialManager : public XSingletonSceneObject<MaterialManager> {
 public:
  static constexpr const char* FullName = "Zov.Utility.Matrial.MaterialManager";

  // Binds the model `modelKey` of the texture type's atlas set to `object`'s
  // renderers; false when the set or the key is unknown or nothing renders.
  bool MakeMeshRender(Atlas::AtlasDefine::TextureType textureType, const std::string& modelKey,
                      const Engine::Ref<Engine::SceneObject>& object);
};

}  // namespace Zov::Utility::Matrial
