/*
 * Reads the transition values of the game modes from their JSON asset and hands out the set for a
 * mode as a copy, so a caller holds nothing that points into the config.
 */
#include "startup/mode/scene_transition_config.h"

#include "core/x/x_json_parser.h"
#include "startup/assetbundle/resource_manager.h"

namespace Zov::Scene {

SceneTransitionConfigValues SceneTransitionConfig::ValuesFor(bool lobby) const {
  const auto& set = lobby ? Lobby : Field;
  return set ? *set : SceneTransitionConfigValues();
}

std::shared_ptr<SceneTransitionConfig> SceneTransitionConfig::Load() {
  const auto text = Assetbundle::ResourceManager::Instance()->LoadText(::BundleDefine::bundleKind::scene_config,
                                                                        "SceneTransitionConfig");
  if (!text) return nullptr;
  std::shared_ptr<SceneTransitionConfig> config;
  // A text the parser rejects gives none as well, never a partly filled config.
  if (!Zov::X::XJsonParser::ToObject(config, *text)) return nullptr;
  return config;
}

}  // namespace Zov::Scene

ZOV_RECORD_DEFINE(Zov::Scene::SceneTransitionConfigValues)
ZOV_RECORD_DEFINE(Zov::Scene::SceneTransitionConfig)
