/*
 * Switches a mode's skybox, colours, lights, fog and flares by writing to the shared render
 * settings and global shader values. OnEnter applies the stored indices and flags. The index
 * overloads check the range, store the index and pass the entry to the reference overloads, which
 * track the current and the previous one. An environment set calls back into the manager for
 * flares and colours, and the colours end in GraphicEnvironmentManager, which publishes them.
 */
#include "display/environment_manager.h"

#include <sstream>
#include <string>

#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"

namespace Zov::Scene {

namespace {

// The fog settings of a graphics root, one text per entry:
// "<r> <g> <b> <a> <start> <end>".
void FogInfosOf(EnvironmentManager& manager, const Engine::TemplateValue& value,
                const Engine::TemplateResolver& resolver) {
  // Filled as a local list first, so an entry that cannot be parsed throws before the manager's
  // own list is touched.
  std::vector<EnvironmentManager::FogInfo> fogs;
  for (const std::string& entry : Engine::TemplateValueAs<std::vector<std::string>>(value, resolver)) {
    std::istringstream in(entry);
    EnvironmentManager::FogInfo fog;
    // Six numbers separated by whitespace: "1 1 1 1 10 80" gives white fog with alpha 1 that
    // starts at 10 and ends at 80.
    if (!(in >> fog.fog_color.r >> fog.fog_color.g >> fog.fog_color.b >> fog.fog_color.a >> fog.fog_start >>
          fog.fog_end)) {
      throw Engine::TemplateError("fog setting '" + entry + "' is not '<r> <g> <b> <a> <start> <end>'");
    }
    fogs.push_back(fog);
  }
  manager.fog_info_list = std::move(fogs);
}

// The initialiser carries out the three registrations once; OnEnter names the constant only so
// that it counts as used.
const bool kEnvironmentTypes = [] {
  using M = EnvironmentManager;
  Engine::TemplateTypes::Register<M>(M::FullName)
      .Field("graphic_env_manager", &M::graphic_env_manager)
      .Field("flare_list", &M::flare_list)
      .Field("flare_use", &M::flare_use)
      .Custom("fog_info_list", &FogInfosOf)
      .Field("fog_index", &M::fog_index)
      .Field("fog_use", &M::fog_use)
      .Field("lobby_env_list", &M::lobby_env_list)
      .Field("lobby_env_index", &M::lobby_env_index)
      .Field("env_use", &M::env_use)
      .Field("lobby_light_list", &M::lobby_light_list)
      .Field("lobby_light_index", &M::lobby_light_index)
      .Field("light_use", &M::light_use);
  using I = EnvironmentInfo;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Field("apply_skybox", &I::apply_skybox)
      .Field("apply_env_color", &I::apply_env_color)
      .Field("apply_flare", &I::apply_flare)
      .Custom("skybox",
              [](I& info, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
                info.skybox = Engine::Material(Engine::TemplateValueAs<std::string>(v, r));
              })
      .Field("ambient_color", &I::ambient_color)
      .Field("fresnel_color", &I::fresnel_color)
      .Field("flare_on", &I::flare_on);
  using G = GraphicEnvironmentManager;
  Engine::TemplateTypes::Register<G>(G::FullName)
      .Field("ambientColor", &G::ambientColor)
      .Field("fresnelColor", &G::fresnelColor)
      .Field("underColor", &G::underColor)
      .Field("dimLevel", &G::dimLevel)
      .Field("useFog", &G::useFog)
      .Field("fogColor", &G::fogColor)
      .Field("fogStartDistance", &G::fogStartDistance)
      .Field("fogEndDistance", &G::fogEndDistance);
  return true;
}();

}  // namespace

void GraphicEnvironmentManager::OnEnable() {
  // Force also calls this directly, so it has to stay repeatable: it only overwrites values and
  // saves nothing to restore later.
  Engine::Shader::SetGlobalColor("_FresnelColor", fresnelColor);
  Engine::Shader::SetGlobalTexture("_EnvironmentCubeMap", environmentCubemap);
  Engine::Shader::SetGlobalColor("_UnderLight", underColor);
  Engine::Shader::SetGlobalFloat("_DimLevel", dimLevel);
  auto& settings = Engine::RenderSettings::Current();
  settings.ambientLight = ambientColor;
  settings.ambientMode = Engine::AmbientMode::Flat;
}

void GraphicEnvironmentManager::OnDisable() {
  // Resets to fixed values, not to those in force before OnEnable, so another manager that is
  // still enabled has to publish again to get its colours back.
  Engine::Shader::SetGlobalColor("_FresnelColor", Engine::Color::black());
  Engine::Shader::SetGlobalTexture("_EnvironmentCubeMap", nullptr);
  Engine::Shader::SetGlobalColor("_UnderLight", Engine::Color::black());
  Engine::Shader::SetGlobalFloat("_DimLevel", 0);
  Engine::RenderSettings::Current().ambientLight = Engine::Color::black();
}

void GraphicEnvironmentManager::Force(Engine::Color _ambient, Engine::Color _fresnel) {
  ambientColor = _ambient;
  fresnelColor = _fresnel;
  // Publishes at once by running the enable step directly. The new colours also stay in the
  // fields, so a later enable shows them again.
  OnEnable();
}

void EnvironmentInfo::EnableEnv(EnvironmentManager& environmentManager) {
  sceneObject()->SetActive(true);
  // Each part is applied only if its flag is set; a set with apply_skybox false keeps the skybox
  // that is already showing. The flares go through the manager because it holds the list of flare
  // objects.
  if (apply_flare) environmentManager.SetFlare(flare_on);
  if (apply_skybox) Engine::RenderSettings::Current().skybox = skybox;
  if (apply_env_color && environmentManager.graphic_env_manager) {
    environmentManager.graphic_env_manager->Force(ambient_color, fresnel_color);
  }
}

void EnvironmentInfo::DisableEnv() { sceneObject()->SetActive(false); }

// Copies the configuration only: cur_env, prev_env, cur_light, prev_light and _entered keep their
// defaults, so a copy counts as not entered. A new configured field has to be added to this list,
// or copies lose it.
EnvironmentManager::EnvironmentManager(const EnvironmentManager& other)
    : Engine::Component(other),
      graphic_env_manager(other.graphic_env_manager),
      flare_list(other.flare_list),
      flare_use(other.flare_use),
      fog_info_list(other.fog_info_list),
      fog_index(other.fog_index),
      fog_use(other.fog_use),
      lobby_env_list(other.lobby_env_list),
      lobby_env_index(other.lobby_env_index),
      env_use(other.env_use),
      lobby_light_list(other.lobby_light_list),
      lobby_light_index(other.lobby_light_index),
      light_use(other.light_use) {}

EnvironmentManager::~EnvironmentManager() = default;

// A reference member added to the class has to be listed here as well, or the visitor does not see
// it.
void EnvironmentManager::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(graphic_env_manager);
  visitor(flare_list);
  visitor(lobby_env_list);
  visitor(lobby_light_list);
  visitor(cur_env);
  visitor(prev_env);
  visitor(cur_light);
  visitor(prev_light);
}

void EnvironmentManager::OnEnter() {
  (void)kEnvironmentTypes;
  // The environment set comes before the flares because enabling it may switch them by its own
  // flare_on; the SetFlare call below then has the last word with flare_use.
  SetEnv(env_use);
  SetLight(light_use);
  SetFog(fog_index, fog_use);
  SetFlare(flare_use);
  _entered = true;
}

void EnvironmentManager::OnLeave() {
  SetEnv(false);
  SetLight(false);
  Engine::RenderSettings::Current().fog = false;
  SetFlare(false);
  _entered = false;
}

void EnvironmentManager::SetEnv(bool active) {
  if (!active) {
    for (auto& env : lobby_env_list) {
      if (env) env->DisableEnv();
    }
  }
  SetEnv(lobby_env_index);
}

void EnvironmentManager::SetEnv(int _index) {
  // An index outside the list changes nothing, not even the stored index. With three sets, 0 to 2
  // are accepted; an empty list accepts none.
  if (_index < 0 || _index >= static_cast<int>(lobby_env_list.size())) return;
  lobby_env_index = _index;
  SetEnv(lobby_env_list[static_cast<size_t>(_index)]);
}

void EnvironmentManager::SetEnv(const Engine::Ref<EnvironmentInfo>& _env) {
  // Selecting the current set applies it again: a mode left and entered
  // again shows its own set, not the skybox and colours the other mode put.
  if (!_env) return;
  // Only a real change moves the old set to prev_env. With A current, choosing B disables A and
  // makes it the previous set; choosing B again leaves both references alone.
  if (!cur_env || cur_env.Get() != _env.Get()) {
    if (cur_env) {
      cur_env->DisableEnv();
      prev_env = cur_env;
    }
    cur_env = _env;
  }
  _env->EnableEnv(*this);
}

void EnvironmentManager::SetLight(bool active) {
  if (!active) {
    for (auto& light : lobby_light_list) {
      if (light) light->SetActive(false);
    }
  }
  SetLight(lobby_light_index);
}

void EnvironmentManager::SetLight(int _index) {
  if (_index < 0 || _index >= static_cast<int>(lobby_light_list.size())) return;
  lobby_light_index = _index;
  SetLight(lobby_light_list[static_cast<size_t>(_index)]);
}

void EnvironmentManager::SetLight(const Engine::Ref<Engine::SceneObject>& _light) {
  if (!_light) return;
  if (!cur_light || cur_light.Get() != _light.Get()) {
    if (cur_light) {
      cur_light->SetActive(false);
      prev_light = cur_light;
    }
    cur_light = _light;
  } else if (cur_light->activeSelf()) {
    // The current light is already on, so nothing is left to do. One that ActiveLight switched off
    // falls through and is turned on again.
    return;
  }
  cur_light->SetActive(true);
}

void EnvironmentManager::ActiveLight(bool is_active) {
  if (cur_light) cur_light->SetActive(is_active);
}

void EnvironmentManager::SetFog(int _index, bool is_active) {
  auto& settings = Engine::RenderSettings::Current();
  // Switching off and an index outside the list end the same way, with fog off. Only a valid index
  // is stored, so fog_index survives and SetFog(true) can bring the same fog back.
  if (is_active && _index >= 0 && _index < static_cast<int>(fog_info_list.size())) {
    fog_index = _index;
    const FogInfo& info = fog_info_list[static_cast<size_t>(_index)];
    // The manager's own switch still decides: with fog_use false the colour and distances are set,
    // but the fog stays off.
    settings.fog = fog_use;
    settings.fogColor = info.fog_color;
    settings.fogStartDistance = info.fog_start;
    settings.fogEndDistance = info.fog_end;
    // Linear fog is the mode that works with start and end distances: with 10 and 80 there is none
    // nearer than 10, half at 45 and full fog from 80 on.
    settings.fogMode = Engine::FogMode::Linear;
  } else {
    settings.fog = false;
  }
}

void EnvironmentManager::SetFlare(bool is_on) {
  // flare_use is left as it is, so the next OnEnter applies the configured value again.
  for (auto& flare : flare_list) {
    if (flare) flare->SetActive(is_on);
  }
}

void EnvironmentManager::SetEnvColor(Engine::Color ambient, Engine::Color fresnel) {
  // Holds until the next Force, for example when a set with apply_env_color is enabled.
  if (graphic_env_manager) graphic_env_manager->Force(ambient, fresnel);
}

}  // namespace Zov::Scene
