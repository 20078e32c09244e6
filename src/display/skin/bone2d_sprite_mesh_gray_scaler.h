#pragma once
// Switches every body part of a skinned 2D character between an opaque
// black silhouette and the tints it remembered at its last rebuild. The list
// is stored with the object, so a tint changed after the rebuild is
// overwritten when the scaler switches back.
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class SpriteMeshInstance;
}

namespace GraphicScript::Bone2DUtil {

class Bone2DSpriteMeshGrayScaler : public Engine::Component {
 public:
  static constexpr const char* FullName = "GraphicScript.Bone2DUtil.Bone2DSpriteMeshGrayScaler";

  struct SpriteMeshData {
    Engine::Ref<Engine::SpriteMeshInstance> _spriteMesh;
    Engine::Color _beforeColor;
    // Writes the tint while the part still exists.
    void SetColor(Engine::Color color) const;
  };

  Bone2DSpriteMeshGrayScaler();
  Bone2DSpriteMeshGrayScaler(const Bone2DSpriteMeshGrayScaler& other) = default;

  std::vector<SpriteMeshData> _spriteMeshDataList;

  // Every part on and below the object, inactive ones too, in hierarchy order.
  void RebuildSpriteMeshList();
  void SetGrayScale(bool isGrayScale);
  void ActionSpriteMeshList(const std::function<void(const SpriteMeshData&)>& action) const;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 private:
  // Made once and reused.
  std::function<void(const SpriteMeshData&)> _toBlack;
  std::function<void(const SpriteMeshData&)> _toBefore;
};

}  // namespace GraphicScript::Bone2DUtil
