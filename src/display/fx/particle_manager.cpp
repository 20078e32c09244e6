/*
 * Turns a definition name into a running effect and tracks it until it is stopped. Starting
 * resolves the definition through a cache, works out position, rotation and scale, borrows a
 * pooled record, instantiates the template and applies colour and size overrides to it. Effects
 * that need an explicit stop stay in a map by key. A soft stop puts the key on a countdown list
 * that the per-frame update drains, and an immediate stop deletes it at once. Init must run before
 * effects start, because unattached ones are parented to the root it sets up.
 */
#include "display/fx/particle_manager.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "core/util/debug/debug.h"
#include "core/x/x_json_parser.h"
#include "core/util/scene/find.h"
#include "display/display_seams.h"
#include "display/fx/fx_behavior.h"
#include "display/fx/particle_base.h"
#include "display/fx/particle_emitter_template.h"
#include "display/memory/object_pool_manager.h"
#include "display/memory/template_resource_manager.h"
#include "display/scene_exit_subscription.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/particle_system_renderer.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Display::FX {

namespace {
// Marks an effect with no vanish distance: OnEffectStart passes it, and AddParticle then skips the
// hiding test.
constexpr float kLargestFloat = std::numeric_limits<float>::max();

Engine::Color ColorOf(const ParticleColor& c) { return Engine::Color{c.r, c.g, c.b, c.a}; }
Engine::Vector3 VectorOf(const ParticleVector3& v) { return Engine::Vector3{v.x, v.y, v.z}; }

// The node at a path of child names joined by "/" below the root.
Engine::Ref<Engine::Transform> NodeAtPath(const Engine::Ref<Engine::SceneObject>& root, const std::string& path) {
  // A definition leaves unused node names empty, so an empty path yields no node and the caller
  // skips that override.
  if (!root || path.empty()) return {};
  return root->transform()->Find(path);
}

// Every component of kind T of the node's subtree: each child's subtree
// first, in child order, then the node's own.
template <class T>
void GetChild_Recursively(const Engine::Ref<Engine::Transform>& node, std::vector<Engine::Ref<T>>& list) {
  if (!node) return;
  for (int i = 0; i < node->childCount(); ++i) GetChild_Recursively<T>(node->GetChild(i), list);
  if (auto own = node->GetComponent<T>()) list.push_back(own);
}
}  // namespace

int32_t NextEffectKey(int32_t last) {
  // Widened to 64 bits so that adding 1 to the largest int32 cannot overflow. From 0 the result is
  // 1, from 2147483646 it is 1 again, and a negative start such as -5 also gives 1, so keys never
  // collide with the negative error codes.
  const int64_t next = static_cast<int64_t>(last) + 1;
  return next >= 2147483647 || next < 1 ? 1 : static_cast<int32_t>(next);
}

ParticleManager::ParticleManager() : _sceneExit(std::make_unique<SceneExitSubscription>()) {}
// Only the base part is copied. The registry, cache and removal list start empty, and the copy
// gets a subscription of its own because a unique_ptr cannot be shared.
ParticleManager::ParticleManager(const ParticleManager& other)
    : XSingletonSceneObject(other), _sceneExit(std::make_unique<SceneExitSubscription>()) {}
// Defined here, where SceneExitSubscription is complete; the header only forward declares it,
// which is not enough for the unique_ptr to delete it.
ParticleManager::~ParticleManager() = default;

void ParticleManager::Init() {
  XSingletonSceneObject::Init();
  Initialize();
  Engine::Ref<ParticleManager> self(this);
  // The callback tests its reference before use, so a scene exit does nothing once that reference
  // is empty.
  _sceneExit->Subscribe([self] {
    if (self) self->Release();
  });
}

void ParticleManager::Initialize() {
  // An existing root of this name is reused where it stands; only a newly created one is placed
  // under this manager.
  _rootObject = Engine::SceneObject::Find("Particle_Root");
  if (!_rootObject) {
    _rootObject = Engine::SceneObject::Create("Particle_Root");
    _rootObject->transform()->SetParent(transform(), false);
  }
  _rootTransform = _rootObject->transform();
}

int32_t ParticleManager::GetNewEmitterKey() {
  _lastNewEmitterkey = NextEffectKey(_lastNewEmitterkey);
  return _lastNewEmitterkey;
}

std::shared_ptr<ParticleBase> ParticleManager::LoadJson(const std::string& assetName) {
  const auto text = ZOV_CALL_SEAM(DisplaySeamsOf().LoadText, kEffectsJsonBundleKind, assetName);
  // A missing text returns without a log here; only a text that exists but does not parse is
  // reported.
  if (!text) return nullptr;
  auto definition = ParticleBase::Parse(*text);
  if (!definition) Debug::LogError("ParticleManager: the particle definition " + assetName + " does not read");
  return definition;
}

std::shared_ptr<ParticleBase> ParticleManager::GetParticleBase(const std::string& key) {
  auto it = _particleBasesList.find(key);
  if (it != _particleBasesList.end()) return it->second;
  auto definition = LoadJson(key);
  // Failures are not cached, so a missing definition is looked up again on each request. The
  // pointer handed out is the cached object itself, shared by every caller.
  if (definition) _particleBasesList[key] = definition;
  return definition;
}

std::shared_ptr<ParticleBase> ParticleManager::GetParticleBaseTool(const std::string& key, const std::string& fullpath) {
  auto it = _particleBasesList.find(key);
  if (it != _particleBasesList.end() && it->second) return it->second;
  auto definition = LoadJsonTool(fullpath);
  if (definition) _particleBasesList[key] = definition;
  return definition;
}

std::shared_ptr<ParticleBase> ParticleManager::LoadJsonTool(const std::string& FilePath) {
  std::ifstream in(FilePath, std::ios::binary);
  if (!in) {
    Debug::LogError("ParticleManager: the particle definition file cannot be read: " + FilePath);
    return nullptr;
  }
  // One byte over the bound is enough to refuse a file that is too large.
  std::string text(ParticleBase::kMaxBytes + 1, '\0');
  // A short file ends the read early, and gcount gives the bytes really read: a 300-byte file
  // leaves 300. A 70000-byte file stops at 65537, one over the 65536 limit, and Parse refuses it.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  auto definition = ParticleBase::Parse(text);
  if (!definition) Debug::LogError("ParticleManager: the file is not a particle definition: " + FilePath);
  return definition;
}

void ParticleManager::ModifyParticleBase(const ParticleBase& iParticleBase) {
  // Stores a clone, so later edits to the caller's object do not reach the cache until this is
  // called again.
  _particleBasesList[iParticleBase.ID] = iParticleBase.Clone();
}

bool ParticleManager::SaveJsonTool(const std::string& FilePath, const ParticleBase& iParticleBase) {
  const std::string text = Zov::X::XJsonParser::ToJson(iParticleBase);
  // Written beside the file and moved over it, so a failed write keeps the
  // old definition whole.
  const std::string temporary = FilePath + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the test brings out errors still held in the buffer. The enclosing block
    // then closes the stream before the rename below.
    if (!out || !out.flush()) {
      Debug::LogError("ParticleManager: the particle definition file cannot be written: " + FilePath);
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, FilePath, error);
  if (error) {
    Debug::LogError("ParticleManager: the particle definition file cannot be written: " + FilePath);
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

// Chooses among three placements. With EffectAttach and a node, the position is just the
// definition's offset, local to that node. Without EffectAttach but with a named node found, it is
// that node's world position plus the offset, and the effect does not follow the node. Otherwise
// it is pos plus the offset: pos (1,0,0) with offset (0,2,0) gives (1,2,0).
int32_t ParticleManager::OnEffectStart(const std::string& sName, Engine::Vector3 pos,
                                       const Engine::Ref<Engine::Transform>& iTransform) {
  auto definition = GetParticleBase(sName);
  if (!definition) return NOT_FILE;
  Engine::Ref<Engine::Transform> attach;
  if (iTransform && !definition->EffectAttachName.empty())
    attach = Zov::Utility::Find::FindChildRecursively(iTransform, definition->EffectAttachName);
  const Engine::Vector3 add = VectorOf(definition->EffectAddPOS);
  Engine::Ref<Engine::Transform> node;
  Engine::Vector3 position;
  if (definition->EffectAttach) {
    // The named child wins; without one the effect hangs on the transform that was passed in.
    node = attach ? attach : iTransform;
    position = node ? add : pos + add;
  } else if (attach) {
    node = attach;
    position = attach->position() + add;
  } else {
    position = pos + add;
  }
  Engine::Vector3 euler = VectorOf(definition->Rotation);
  // Angles are added per axis before the conversion to a quaternion. The node is set only in the
  // two placements that use one.
  if (definition->EffectAttachRotation && node) euler = euler + node->eulerAngles();
  const Engine::Quaternion rotation = Engine::Quaternion::Euler(euler);
  // Scale holds a range, x to y, from which one factor is drawn per start. An x of zero, as when
  // the key is missing, means normal size.
  const float scale = definition->Scale.x > 0 ? Engine::Random::Range(definition->Scale.x, definition->Scale.y) : 1.0f;
  // The definition's ID goes on rather than sName, and the later steps look the definition up
  // again by that ID. An empty ID makes AddParticle return NOT_FILE.
  return AddParticle(position, rotation, definition->ID, scale, definition->EffectAttach ? node : Engine::Ref<Engine::Transform>(),
                     kLargestFloat);
}

// Clears the instance reference before the record returns to the pool, so the pool does not hold
// on to a scene object. The instance itself is not destroyed; a caller that wants it gone destroys
// it first.
void ParticleManager::GiveBack(Zov::Utility::Memory::SharedObject<ParticleEmitterTemplate>& lent) {
  if (auto record = lent.Object()) record->_template = {};
  lent.Dispose();
}

// Fills a borrowed record, builds the instance from it, then either registers the record under its
// key or gives it back.
int32_t ParticleManager::AddParticle(Engine::Vector3 pos, Engine::Quaternion rot, const std::string& particleID,
                                     float fScale, const Engine::Ref<Engine::Transform>& parent,
                                     float vanishDistanceSqrt) {
  if (particleID.empty()) return NOT_FILE;
  auto lent = Zov::Utility::Memory::ObjectPoolManager::Instance()->AllocateParticleEmitterTemplate();
  std::shared_ptr<ParticleEmitterTemplate> emitter = lent.Object();
  // A pooled record may carry values from an earlier use, so these are set again before
  // LoadTemplates reads them. The key is consumed even when the start fails afterwards.
  emitter->_idKey = GetNewEmitterKey();
  emitter->_pos = pos;
  emitter->_rotation = rot;
  emitter->_parent = parent;
  emitter->_particleID = particleID;
  emitter->_fScale = fScale;
  emitter->_releasing = false;
  emitter->_template = {};
  emitter->_stateVanish = false;
  // Stored squared so that the comparison below needs no square root: a distance of 30 becomes
  // 900. The largest float is kept as it is, since squaring it would overflow.
  emitter->_vanishDistanceSqrt =
      vanishDistanceSqrt < kLargestFloat ? vanishDistanceSqrt * vanishDistanceSqrt : kLargestFloat;
  if (!LoadTemplates(*emitter)) {
    GiveBack(lent);
    return NOT_FILE;
  }
  // Hidden beyond its distance from the camera, shown again within it.
  const Engine::Vector3 d = emitter->_pos - _CameraPos;
  const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
  if (emitter->_stateVanish && distance < emitter->_vanishDistanceSqrt) {
    emitter->_stateVanish = false;
    emitter->_template->SetActive(true);
  } else if (!emitter->_stateVanish && emitter->_vanishDistanceSqrt < kLargestFloat &&
             distance > emitter->_vanishDistanceSqrt) {
    emitter->_stateVanish = true;
    emitter->_template->SetActive(false);
  }
  // An effect that ends by itself needs no record, so it falls through to GiveBack, which drops
  // the reference and leaves the instance running.
  if (emitter->_template && !emitter->_template->GetComponent<AutoDestructEffect>()) {
    const int32_t key = emitter->_idKey;
    // A key still registered after a full wrap is stopped first, never lost.
    if (_emitterTemplates.count(key)) DelTemplates(key);
    // The handle is kept for the later return to the pool, the record for quick access by
    // FindTemplates.
    _emitterTemplates[key] = Registered{lent, emitter};
    return key;
  }
  GiveBack(lent);
  return NOT_NEED_KEY;
}

// Creates the instance and places it. The prefab name comes from the definition when there is one,
// else from the record's _fileName. On failure _template stays empty and the caller must return
// the record.
bool ParticleManager::LoadTemplates(ParticleEmitterTemplate& emitter) {
  std::string name = emitter._fileName;
  if (!emitter._particleID.empty()) {
    if (auto definition = GetParticleBase(emitter._particleID)) name = definition->PrefabName;
  }
  Engine::Ref<Engine::SceneObject> instance =
      Zov::Utility::Memory::TemplateResourceManager::Instance()->CreateTemplate(kEffectsPrefabsBundleKind, name, 0);
  if (!instance) {
    Debug::LogError("ParticleManager: the effect file does not exist " + name);
    return false;
  }
  Engine::Ref<Engine::Transform> t = instance->transform();
  t->SetParent(emitter._parent ? emitter._parent : RootTransform(), true);
  // These are local values, so they overwrite whatever SetParent preserved and count relative to
  // the new parent. Scale starts at 1 and MakeParticle may change it afterwards.
  t->localRotation(emitter._rotation);
  t->localPosition(emitter._pos);
  t->localScale(Engine::Vector3{1, 1, 1});
  // Must be set before MakeParticle, which searches for its nodes below this object.
  emitter._template = instance;
  MakeParticle(emitter);
  return true;
}

void ParticleManager::MakeParticle(ParticleEmitterTemplate& emitter) {
  if (!emitter._particleID.empty()) {
    auto definition = GetParticleBase(emitter._particleID);
    if (!definition) return;
    const ParticleBase& d = *definition;
    if (auto node = NodeAtPath(emitter._template, d.StartColorName)) {
      if (auto ps = node->GetComponent<Engine::ParticleSystem>()) {
        // Applied without an alpha test, unlike the overrides below, so zero colours in the
        // definition take effect too.
        ps->startColor.colorMin = ColorOf(d.StartColorMin);
        ps->startColor.colorMax = ColorOf(d.StartColorMax);
      }
    }
    // One block, filled step by step; each step sets it on its subtree's
    // renderers, so later subtrees carry the earlier values too.
    Engine::MaterialPropertyBlock block;
    // The scratch list is emptied before use, because the recursive search appends, and again
    // afterwards so that it keeps no renderer references between effects.
    auto apply = [&](const Engine::Ref<Engine::Transform>& node) {
      _cRendererLists.clear();
      GetChild_Recursively<Engine::ParticleSystemRenderer>(node, _cRendererLists);
      for (const auto& renderer : _cRendererLists) renderer->SetPropertyBlock(block);
      _cRendererLists.clear();
    };
    // An alpha of zero switches the override off, which is also what a colour missing from the
    // definition gives. With core and tint both set, the tint subtree receives both colours.
    if (auto node = NodeAtPath(emitter._template, d.CoreEffectName); node && d.CoreColor.a > 0) {
      block.SetColor(_CoreColor, ColorOf(d.CoreColor));
      apply(node);
    }
    if (auto node = NodeAtPath(emitter._template, d.TintEffectName); node && d.TintColor.a > 0) {
      block.SetColor(_TintColor, ColorOf(d.TintColor));
      apply(node);
    }
    if (auto node = NodeAtPath(emitter._template, d.ShaderPropertyBoneName); node && d.ShaderPropertyValue > 0) {
      block.SetFloat(d.ShaderPropertyName, d.ShaderPropertyValue);
      apply(node);
    }
  }
  // Factors within 0.01 of 1 count as unscaled: 1.005 changes nothing, 1.02 scales.
  if (std::fabs(emitter._fScale - 1.0f) > 0.01f) ScaleParticle(emitter);
}

// Sizes and speeds are multiplied in place, so a second call on the same instance would compound
// them, whereas the root's local scale is simply set.
void ParticleManager::ScaleParticle(ParticleEmitterTemplate& emitter) {
  if (!emitter._template) return;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  GetChild_Recursively<Engine::ParticleSystem>(emitter._template->transform(), particles);
  for (const auto& ps : particles) {
    if (ps->startSize3D) {
      ps->startSizeX *= emitter._fScale;
      ps->startSizeY *= emitter._fScale;
      ps->startSizeZ *= emitter._fScale;
    } else if (ps->startSizeRandomBetweenConstants) {
      // A size drawn between two constants (what the particle tool bakes):
      // its multiplier is the upper constant, and it becomes one constant.
      ps->startSizeRandomBetweenConstants = false;
      // With constants 1 and 3 and a factor of 2, the size becomes a fixed 6.
      ps->startSize = ps->startSizeConstantMax * emitter._fScale;
    } else {
      ps->startSize *= emitter._fScale;
    }
    ps->startSpeed *= emitter._fScale;
  }
  emitter._template->transform()->localScale(Engine::Vector3{emitter._fScale, emitter._fScale, emitter._fScale});
}

std::shared_ptr<ParticleEmitterTemplate> ParticleManager::FindTemplates(int32_t key) const {
  auto it = _emitterTemplates.find(key);
  return it == _emitterTemplates.end() ? nullptr : it->second.record;
}

void ParticleManager::DelTemplates(int32_t key) {
  auto it = _emitterTemplates.find(key);
  if (it == _emitterTemplates.end()) return;
  // The entry is moved out and erased before anything is destroyed, so the registry no longer
  // lists the key during the teardown. An unknown key is ignored, which lets a queued removal
  // arrive after an immediate one.
  Registered registered = std::move(it->second);
  _emitterTemplates.erase(it);
  if (registered.record->_template) Engine::Destroy(registered.record->_template);
  GiveBack(registered.lent);
}

Engine::Ref<Engine::ParticleSystem> ParticleManager::particleStop(int32_t iParticleLoopID) {
  auto emitter = FindTemplates(iParticleLoopID);
  if (!emitter || !emitter->_template) return {};
  Engine::Ref<Engine::Transform> root = emitter->_template->transform();
  // Looks at direct children only, not at the root's own system or deeper levels, and stops at the
  // first match.
  for (int i = 0; i < root->childCount(); ++i) {
    if (auto ps = root->GetChild(i)->GetComponent<Engine::ParticleSystem>()) {
      ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
      return ps;
    }
  }
  return {};
}

void ParticleManager::OnEffectStop(int32_t key, bool bremove) {
  if (bremove) {
    DelTemplates(key);
    return;
  }
  if (auto ps = particleStop(key)) {
    const float delta = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    // The frame's delta is added so that an update later in this same frame does not shorten the
    // wait: duration 2 plus 0.016, less 0.016, still leaves 2 seconds.
    _removeList.push_back(DelEffect{key, ps->duration + delta});
  }
}

void ParticleManager::UpdateRemoveList(float elapsedTime) {
  // Walks backwards so that erasing an entry does not shift those still to be visited. The key is
  // copied first because the erase invalidates the entry.
  for (size_t i = _removeList.size(); i-- > 0;) {
    _removeList[i]._RemainTime -= elapsedTime;
    if (_removeList[i]._RemainTime <= 0) {
      const int32_t key = _removeList[i]._ParticleLoopID;
      _removeList.erase(_removeList.begin() + static_cast<std::ptrdiff_t>(i));
      DelTemplates(key);
    }
  }
}

void ParticleManager::OnUpdate(float elapsedTime) {
  UpdateRemoveList(elapsedTime);
  // When no camera position is supplied, the last known one stays in use.
  if (auto camera = ZOV_CALL_SEAM(DisplaySeamsOf().GameModeCameraPosition)) _CameraPos = *camera;
}

void ParticleManager::Update() { OnUpdate(static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime)); }

void ParticleManager::Release() {
  _sceneExit->Unsubscribe();
  _rootTransform = {};
  if (_rootObject) Engine::Destroy(_rootObject);
  _rootObject = {};
  // The registry is moved to a local and emptied first, so it already reads as empty while the
  // instances are destroyed and their records returned.
  auto registered = std::move(_emitterTemplates);
  _emitterTemplates.clear();
  for (auto& [key, entry] : registered) {
    if (entry.record->_template) Engine::Destroy(entry.record->_template);
    GiveBack(entry.lent);
  }
  XSingletonSceneObject::Release();
  // Clears the singleton pointer only if it refers to this object, so releasing another instance
  // leaves the current one in place.
  if (_instance.Get() == this) _instance = {};
}

void ParticleManager::VisitReferences(Engine::ReferenceVisitor& v) {
  XSingletonSceneObject::VisitReferences(v);
  v(_rootObject);
  v(_rootTransform);
}

}  // namespace Zov::Scene::Display::FX
