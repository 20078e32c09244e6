#include "display/environment_manager.h"

#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"

namespace Zov::Scene {

namespace {
const bool kEnvironmentTypes = [] {
  Engine::TemplateTypes::Register<EnvironmentManager>(EnvironmentManager::FullName);
  return true;
}();
}  // namespace

void GraphicEnvironmentManager::OnEnable() {
  Engine::Shader::SetGlobalColor("_FresnelColor", fresnelColor);
  Engine::Shader::SetGlobalTexture("_EnvironmentCubeMap", environmentCubemap);
  Engine::Shader::SetGlobalColor("_UnderLight", underColor);
  Engine::Shader::SetGlobalFloat("_DimLevel", dimLevel);
  auto& settings = Engine::RenderSettings::Current();
  settings.ambientLight = ambientColor;
  settings.ambientMode = Engine::AmbientMode::Flat;
}

void GraphicEnvironmentManager::OnDisable() {
  Engine::Shader::SetGlobalColor("_FresnelColor", Engine::Color::black());
  Engine::Shader::SetGlobalTexture("_EnvironmentCubeMap", nullptr);
  Engine::Shader::SetGlobalColor("_UnderLight", Engine::Color::black());
  Engine::Shader::SetGlobalFloat("_DimLevel", 0);
  Engine::RenderSettings::Current().ambientLight = Engine::Color::black();
}

void GraphicEnvironmentManager::Force(Engine::Color _ambient, Engine::Color _fresnel) {
  ambientColor = _ambient;
  fresnelColor = _fresnel;
  OnEnable();
}

void EnvironmentInfo::EnableEnv(EnvironmentManager& environmentManager) {
  sceneObject()->SetActive(true);
  if (apply_flare) environmentManager.SetFlare(flare_on);
  if (apply_skybox) Engine::RenderSettings::Current().skybox = skybox;
  if (apply_env_color && environmentManager.graphic_env_manager) {
    environmentManager.graphic_env_manager->Force(ambient_color, fresnel_color);
  }
}

void EnvironmentInfo::DisableEnv() { sceneObject()->SetActive(false); }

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
  if (_index < 0 || _index >= static_cast<int>(lobby_env_list.size())) return;
  lobby_env_index = _index;
  SetEnv(lobby_env_list[static_cast<size_t>(_index)]);
}

void EnvironmentManager::SetEnv(const Engine::Ref<EnvironmentInfo>& _env) {
  // Selecting the current set applies it again: a mode left and entered
  // again shows its own set, not the skybox and colours the other mode put.
  if (!_env) return;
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
    return;
  }
  cur_light->SetActive(true);
}

void EnvironmentManager::ActiveLight(bool is_active) {
  if (cur_light) cur_light->SetActive(is_active);
}

void EnvironmentManager::SetFog(int _index, bool is_active) {
  auto& settings = Engine::RenderSettings::Current();
  if (is_active && _index >= 0 && _index < static_cast<int>(fog_info_list.size())) {
    fog_index = _index;
    const FogInfo& info = fog_info_list[static_cast<size_t>(_index)];
    settings.fog = fog_use;
    settings.fogColor = info.fog_color;
    settings.fogStartDistance = info.fog_start;
    settings.fogEndDistance = info.fog_end;
    settings.fogMode = Engine::FogMode::Linear;
  } else {
    settings.fog = false;
  }
}

void EnvironmentManager::SetFlare(bool is_on) {
  for (auto& flare : flare_list) {
    if (flare) flare->SetActive(is_on);
  }
}

void EnvironmentManager::SetEnvColor(Engine::Color ambient, Engine::Color fresnel) {
  if (graphic_env_manager) graphic_env_manager->Force(ambient, fresnel);
}

}  // namespace Zov::Scene
