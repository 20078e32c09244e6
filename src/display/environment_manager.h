#pragma once
// A game mode's look: which environment set is active (skybox, ambient and
// rim colours, lens flares), which light is on, and the linear scene fog.
// The mode enters its manager when it begins and leaves it when it ends;
// the graphic environment manager publishes the colours to every shader.
// The scene-wide values (skybox, ambient light, fog, global shader values)
// stay as the last call left them.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace Engine {
class Texture;
}

namespace Zov::Scene {

class EnvironmentManager;

// Publishes the ambient, rim and under-light colours, the dim level and the
// environment cube map while enabled; puts black and none back when
// disabled.
class GraphicEnvironmentManager : public Engine::Component {
 public:
  static constexpr const char* FullName = "GraphicEnvironmentManager";
  GraphicEnvironmentManager() = default;
  GraphicEnvironmentManager(const GraphicEnvironmentManager&) = default;

  Engine::Color ambientColor = Engine::Color::black();
  Engine::Color fresnelColor = Engine::Color::black();
  std::shared_ptr<Engine::Texture> environmentCubemap;
  Engine::Color underColor = Engine::Color::black();
  float dimLevel = 0;
  bool useFog = false;
  Engine::Color fogColor = Engine::Color::black();
  float fogStartDistance = 0;
  float fogEndDistance = 100;

  void Force(Engine::Color _ambient, Engine::Color _fresnel);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// One environment set.
class EnvironmentInfo : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.EnvironmentInfo";
  EnvironmentInfo() = default;
  EnvironmentInfo(const EnvironmentInfo&) = default;

  bool apply_skybox = true;
  bool apply_env_color = true;
  bool apply_flare = true;
  std::optional<Engine::Material> skybox;
  Engine::Color ambient_color = Engine::Color::black();
  Engine::Color fresnel_color = Engine::Color::black();
  bool flare_on = true;

  void EnableEnv(EnvironmentManager& environmentManager);
  void DisableEnv();
};

class EnvironmentManager : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.EnvironmentManager";

  struct FogInfo {
    Engine::Color fog_color = Engine::Color::white();
    float fog_start = 0;
    float fog_end = 100;
  };

  EnvironmentManager() = default;
  EnvironmentManager(const EnvironmentManager& other);
  ~EnvironmentManager() override;

  Engine::Ref<GraphicEnvironmentManager> graphic_env_manager;
  std::vector<Engine::Ref<Engine::SceneObject>> flare_list;
  bool flare_use = true;
  std::vector<FogInfo> fog_info_list;
  int fog_index = 0;
  bool fog_use = true;
  std::vector<Engine::Ref<EnvironmentInfo>> lobby_env_list;
  int lobby_env_index = 0;
  bool env_use = true;
  // The lights, as the objects that carry them (a light is on while its
  // object is active).
  std::vector<Engine::Ref<Engine::SceneObject>> lobby_light_list;
  int lobby_light_index = 0;
  bool light_use = true;

  Engine::Ref<EnvironmentInfo> cur_env, prev_env;
  Engine::Ref<Engine::SceneObject> cur_light, prev_light;

  void OnEnter();
  void OnLeave();
  void SetEnv(bool active);
  void SetEnv(int _index);
  void SetEnv(const Engine::Ref<EnvironmentInfo>& _env);
  void SetLight(bool active);
  void SetLight(int _index);
  void SetLight(const Engine::Ref<Engine::SceneObject>& _light);
  void SetLight() { SetLight(lobby_light_index); }
  void ActiveLight(bool is_active);
  void SetFog(int _index, bool is_active);
  void SetFog(bool is_active) { SetFog(fog_index, is_active); }
  void SetFlare(bool is_on);
  void SetEnvColor(Engine::Color ambient, Engine::Color fresnel);
  void Execute() { OnEnter(); }

  // Whether the mode entered it last (and has not left it since).
  bool IsEntered() const { return _entered; }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 private:
  bool _entered = false;
};

}  // namespace Zov::Scene
