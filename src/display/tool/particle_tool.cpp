/*
 * Lets a developer edit one particle definition, held in _ParticleBases, and try it out. Loading
 * puts a private copy of a definition there, saving writes it to disk, and applying hands it to
 * the particle manager. Playing passes only the definition's ID, not the edited definition itself,
 * so edits are applied first. Export works on scene objects instead: it copies a played effect,
 * then gathers and scales the particle systems below the copy.
 */
#include "display/tool/particle_tool.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "display/display_manager.h"
#include "display/fx/particle_base.h"
#include "display/fx/particle_manager.h"
#include "display/memory/object_pool_manager.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/project_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display::FX {

namespace {
// Registers the type during static initialisation, under FullName and with two of its fields.
const bool kParticleToolTypes = [] {
  Engine::TemplateTypes::Register<ParticleTool>(ParticleTool::FullName)
      .Field("display2d", &ParticleTool::display2d)
      .Field("_ParticleScale", &ParticleTool::_ParticleScale);
  return true;
}();

// The file's name without its folder and extension.
std::string ParticleToolKeyOf(const std::string& fullpath) { return std::filesystem::path(fullpath).stem().string(); }

// An ID names one file in the definitions folder: no separator, no climbing.
bool ParticleToolIsPlainFileName(const std::string& id) {
  return id.find('/') == std::string::npos && id.find('\\') == std::string::npos && id != "." && id != ".." &&
         id.find('\0') == std::string::npos;
}
}  // namespace

ParticleTool::ParticleTool() : _ParticleBases(std::make_shared<ParticleBase>()) { (void)kParticleToolTypes; }

// The definition is cloned, so editing the copy leaves the source tool's definition alone; a null
// source gets a blank one, which keeps the pointer non-null. The exported object and the scratch
// lists are not carried over.
ParticleTool::ParticleTool(const ParticleTool& other)
    : Engine::Component(other),
      _ParticleBases(other._ParticleBases ? other._ParticleBases->Clone() : std::make_shared<ParticleBase>()),
      _ParticlePos(other._ParticlePos),
      _ParticleRoot(other._ParticleRoot),
      display2d(other.display2d),
      display2dPos(other.display2dPos),
      display2dRoot(other.display2dRoot),
      _ParticleScaleTransform(other._ParticleScaleTransform),
      _ParticleScalePos(other._ParticleScalePos),
      _ParticleScale(other._ParticleScale) {}

ParticleTool::~ParticleTool() = default;

void ParticleTool::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_ParticleRoot);
  v(display2dRoot);
  v(_ParticleScaleTransform);
  v(gobj);
}

void ParticleTool::Awake() {
  if (auto manager = ParticleManager::Instance()) manager->Initialize();
}

void ParticleTool::OnApplicationQuit() { Release(); }

void ParticleTool::Release() {
  if (ParticleManager::IsValid()) ParticleManager::Instance()->Release();
  if (Zov::Utility::Memory::ObjectPoolManager::IsValid()) Zov::Utility::Memory::ObjectPoolManager::Instance()->Release();
  if (auto display = DisplayManager::Instance()) display->Release();
}

bool ParticleTool::SaveParticle(std::string& strResason) {
  if (_ParticleBases->ID.empty()) {
    strResason = "The particle ID is empty.";
    return false;
  }
  if (_ParticleBases->PrefabName.empty()) {
    strResason = "The PrefabName is empty.";
    return false;
  }
  // The ID becomes part of a path: "fire" passes, while "a/fire" would end up in a subfolder and
  // is refused.
  if (!ParticleToolIsPlainFileName(_ParticleBases->ID)) {
    strResason = "The particle ID is not a file name: " + _ParticleBases->ID;
    return false;
  }
  const std::string path =
      Engine::ProjectData::dataPath() + ParticleManager::JSON_EFFECT + _ParticleBases->ID + ".txt";
  // A folder that cannot be made is not reported here; the write below then decides the result.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  if (!ParticleManager::SaveJsonTool(path, *_ParticleBases)) {
    strResason = "The file cannot be written: " + path;
    return false;
  }
  strResason = path;
  return true;
}

bool ParticleTool::MakeNewParticle(const std::string& fullpath) {
  if (!sceneObject() || sceneObject()->name().empty()) return false;
  // For "effects/fire.txt" the ID becomes "fire". It is set before writing because the definition
  // is saved with it, and it stays changed when the write fails.
  _ParticleBases->ID = ParticleToolKeyOf(fullpath);
  return ParticleManager::SaveJsonTool(fullpath, *_ParticleBases);
}

bool ParticleTool::LoadParticle(const std::string& fullpath) {
  const std::string key = ParticleToolKeyOf(fullpath);
  if (key.empty()) return false;
  auto manager = ParticleManager::Instance();
  auto definition = manager ? manager->GetParticleBaseTool(key, fullpath) : nullptr;
  // A file that is no definition leaves the edited one as it was.
  if (!definition) return false;
  // The clone keeps later edits away from the manager's cached definition until ApplyParticle
  // passes them on.
  _ParticleBases = definition->Clone();
  return true;
}

bool ParticleTool::ApplyParticle() {
  if (_ParticleBases->ID.empty()) return false;
  auto manager = ParticleManager::Instance();
  if (!manager) return false;
  manager->ModifyParticleBase(*_ParticleBases);
  return true;
}

int32_t ParticleTool::Play(Engine::Vector3 pos, const Engine::Ref<Engine::Transform>& iTransform) {
  auto manager = ParticleManager::Instance();
  return manager ? manager->OnEffectStart(_ParticleBases->ID, pos, iTransform) : ParticleManager::NOT_FILE;
}

int32_t ParticleTool::Play2D(const std::string& displayname, Engine::Vector3 pos,
                             const Engine::Ref<Engine::Transform>& iTransform) {
  auto display = DisplayManager::Instance();
  return display ? display->PlayScreen2D(displayname, iTransform, pos, nullptr) : ParticleManager::NOT_FILE;
}

void ParticleTool::Export(const Engine::Ref<Engine::Transform>& TargetTransform, float fScale, Engine::Vector3 pos) {
  if (!TargetTransform) return;
  // gobj is assigned before the check, so a failed copy leaves ExportedObject empty, while a null
  // target leaves the previous export in place.
  gobj = Engine::Instantiate(TargetTransform->sceneObject());
  if (!gobj) return;
  // The target is a played effect, a copy of its template already: the baked
  // copy is named after the template, not "<template>(Clone)(Clone)".
  std::string name = TargetTransform->sceneObject()->name();
  // Strips repeated trailing marks: "Fire(Clone)(Clone)" becomes "Fire". The strict size
  // comparison keeps a name that is just "(Clone)", so the result is not emptied.
  constexpr std::string_view kCloneMark = "(Clone)";
  while (name.size() > kCloneMark.size() && name.ends_with(kCloneMark)) name.resize(name.size() - kCloneMark.size());
  gobj->name(name);
  ScaleParticle(gobj->transform(), fScale);
  gobj->transform()->localPosition(pos);
}

// Appends depth first, children before their parent, and does not clear the list; ScaleParticle
// does that before the walk.
void ParticleTool::CollectParticles(const Engine::Ref<Engine::Transform>& node) {
  if (!node) return;
  for (int i = 0; i < node->childCount(); ++i) CollectParticles(node->GetChild(i));
  for (const auto& ps : node->sceneObject()->GetComponents<Engine::ParticleSystem>()) _particles.push_back(ps);
}

// Scales in place, so the factors multiply: two calls with 2 leave sizes four times as large.
// Lifetimes are not touched.
void ParticleTool::ScaleParticle(const Engine::Ref<Engine::Transform>& iTransform, float fscale) {
  _particles.clear();
  CollectParticles(iTransform);
  for (const auto& ps : _particles) {
    if (!ps) continue;
    if (ps->startSize3D) {
      ps->startSizeX *= fscale;
      ps->startSizeY *= fscale;
      ps->startSizeZ *= fscale;
    } else {
      // Both size modes end as a min-max range. A fixed size of 2 with factor 0.5 becomes the
      // range 1 to 1, and a range of 1 to 3 becomes 0.5 to 1.5.
      const float low = ps->startSizeRandomBetweenConstants ? ps->startSizeConstantMin : ps->startSize;
      const float high = ps->startSizeRandomBetweenConstants ? ps->startSizeConstantMax : ps->startSize;
      ps->startSizeRandomBetweenConstants = true;
      ps->startSizeConstantMin = low * fscale;
      ps->startSizeConstantMax = high * fscale;
    }
    // Start speed follows the size, so that over an unchanged lifetime the distance travelled
    // grows in the same proportion.
    ps->startSpeed *= fscale;
    ps->shapeScale = Engine::Vector3{ps->shapeScale.x * fscale, ps->shapeScale.y * fscale, ps->shapeScale.z * fscale};
    ps->shapeRadius *= fscale;
  }
  _particles.clear();
}

}  // namespace Zov::Scene::Display::FX
