/*
 * Keeps a list of sprite-mesh parts, each with a remembered colour, and applies one colour action
 * across it. The list comes either from template text, through a loader registered during static
 * initialisation, or from a scan of the object's hierarchy. SetGrayScale picks the blackening or
 * the restoring action; neither changes the remembered colours, so switching can be repeated.
 */
#include "display/skin/bone2d_sprite_mesh_gray_scaler.h"

#include <sstream>
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_mesh_instance.h"
#include "platform/engine/template.h"

namespace GraphicScript::Bone2DUtil {

namespace {
// The remembered parts of a template, one text per record:
// "<part> <r> <g> <b> <a>", the part a path of the template's objects
// ("." is the root) that carries a sprite-mesh instance, the tint its
// remembered colour.
void SpriteMeshDataListOf(Bone2DSpriteMeshGrayScaler& scaler, const Engine::TemplateValue& value,
                          const Engine::TemplateResolver& resolver) {
  // Filled locally and moved over at the end, so a record that throws leaves the scaler's list as
  // it was.
  std::vector<Bone2DSpriteMeshGrayScaler::SpriteMeshData> list;
  for (const std::string& entry : Engine::TemplateValueAs<std::vector<std::string>>(value, resolver)) {
    auto fail = [&entry](const std::string& why) {
      throw Engine::TemplateError("sprite mesh record '" + entry + "' " + why + ": it is '<part> <r> <g> <b> <a>'");
    };
    std::istringstream in(entry);
    std::string path;
    Engine::Color tint;
    // Needs a path, four numbers and then nothing but whitespace: "arm 1 0.5 0 1" reads, while a
    // missing or fifth number fails. The path ends at the first space, so it cannot contain one.
    if (!(in >> path >> tint.r >> tint.g >> tint.b >> tint.a) || !(in >> std::ws).eof()) fail("does not read");
    auto part = resolver.Resolve(Engine::TemplateRef{path == "." ? std::string() : path,
                                                     Engine::SpriteMeshInstance::FullName})
                    .As<Engine::SpriteMeshInstance>();
    if (!part) fail("names no sprite mesh of the template");
    list.push_back(Bone2DSpriteMeshGrayScaler::SpriteMeshData{part, tint});
  }
  scaler._spriteMeshDataList = std::move(list);
}

const bool kRegistered = [] {
  Engine::TemplateTypes::Register<Engine::SpriteMeshInstance>(Engine::SpriteMeshInstance::FullName)
      .Field("color", &Engine::SpriteMeshInstance::color);
  Engine::TemplateTypes::Register<Bone2DSpriteMeshGrayScaler>(Bone2DSpriteMeshGrayScaler::FullName)
      .Custom("_spriteMeshDataList", &SpriteMeshDataListOf);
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
    // Records the tint shown at this moment, so rebuild while the parts have their normal colours;
    // after SetGrayScale(true) it would remember black.
    _spriteMeshDataList.push_back(SpriteMeshData{part, part->color});
  }
}

void Bone2DSpriteMeshGrayScaler::SetGrayScale(bool isGrayScale) {
  // Neither action captures anything; each works on the record passed in, so a copied scaler's
  // actions do not point back to the original. Alpha 1 makes even a translucent part opaque until
  // its own tint returns.
  if (!_toBlack) _toBlack = [](const SpriteMeshData& d) { d.SetColor(Engine::Color{0, 0, 0, 1}); };
  if (!_toBefore) _toBefore = [](const SpriteMeshData& d) { d.SetColor(d._beforeColor); };
  ActionSpriteMeshList(isGrayScale ? _toBlack : _toBefore);
}

void Bone2DSpriteMeshGrayScaler::ActionSpriteMeshList(const std::function<void(const SpriteMeshData&)>& action) const {
  // Calling an empty std::function would throw.
  if (!action) return;
  for (const auto& data : _spriteMeshDataList) action(data);
}

void Bone2DSpriteMeshGrayScaler::VisitReferences(Engine::ReferenceVisitor& visitor) {
  // Bound by reference, so the visitor is given the list's own reference, not one in a copied
  // record.
  for (auto& data : _spriteMeshDataList) visitor(data._spriteMesh);
}

}  // namespace GraphicScript::Bone2DUtil
