#include "display/skin/bone2d_sprite_mesh_gray_scaler.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_mesh_instance.h"
#include "platform/engine/template.h"

namespace GraphicScript::Bone2DUtil {

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<Engine::SpriteMeshInstance>(Engine::SpriteMeshInstance::FullName)
      .Field("color", &Engine::SpriteMeshInstance::color);
  Engine::TemplateTypes::Register<Bone2DSpriteMeshGrayScaler>(Bone2DSpriteMeshGrayScaler::FullName);
  return true;
}();
}  // namespace

void Bone2DSpriteMeshGrayScaler::SpriteMeshData::SetColor(Engine::Color color) const {
  if (_spriteMesh) _spriteMesh->color = color;
}

Bone2DSpriteMeshGrayScaler::Bone2DSpriteMeshGrayScaler() { (void)kRegistered; }

void Bone2DSpriteMeshGrayScaler::RebuildSpriteMeshList() {
  _spriteMeshDataList.clear();
  for (const auto& part : sceneObject()->GetComponentsInChildren<Engine::SpriteMeshInstance>(true)) {
    _spriteMeshDataList.push_back(SpriteMeshData{part, part->color});
  }
}

void Bone2DSpriteMeshGrayScaler::SetGrayScale(bool isGrayScale) {
  if (!_toBlack) _toBlack = [](const SpriteMeshData& d) { d.SetColor(Engine::Color{0, 0, 0, 1}); };
  if (!_toBefore) _toBefore = [](const SpriteMeshData& d) { d.SetColor(d._beforeColor); };
  ActionSpriteMeshList(isGrayScale ? _toBlack : _toBefore);
}

void Bone2DSpriteMeshGrayScaler::ActionSpriteMeshList(const std::function<void(const SpriteMeshData&)>& action) const {
  if (!action) return;
  for (const auto& data : _spriteMeshDataList) action(data);
}

void Bone2DSpriteMeshGrayScaler::VisitReferences(Engine::ReferenceVisitor& visitor) {
  for (auto& data : _spriteMeshDataList) visitor(data._spriteMesh);
}

}  // namespace GraphicScript::Bone2DUtil
