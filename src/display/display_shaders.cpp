#include "display/display_shaders.h"

#include <string>
#include <vector>

#include "platform/engine/shader.h"

namespace Zov::Scene::Display {

void RegisterBuiltInShaders() {
  // The atlas models: five channel textures and the model's own values.
  const std::vector<std::string> atlasModel{"_MainTex", "_AdditionalTex", "_EmissionTex",       "_NormalTex", "_LightMap",
                                            "_Emission", "_Power",        "_SpecularIntensity", "_Color"};
  Engine::Shader::Add("Shader/Map/Ship", atlasModel);
  Engine::Shader::Add("Shader/Map/SelectShip", atlasModel);
  // The galaxy map's own graphics.
  Engine::Shader::Add("Hidden/QN Shader/Map Grid", {"_MainTex", "_Color"});
  Engine::Shader::Add("Hidden/QN Shader/Map Distance Based Grid", {"_MainTex", "_Color"});
  Engine::Shader::Add("Hidden/QN Shader/Map Distance Based Circle", {"_MainTex", "_Color"});
  Engine::Shader::Add("QN Shader/Effects/Billboard/Additive", {"_MainTex", "_Color"});
  Engine::Shader::Add("Hidden/Effects/PostProcess/QN Post Process Uber",
                      {"_BaseTex", "_Blur", "_Bloom_Settings", "_DistortionTex", "_DistortionOffset",
                       "_DistortionIntensity", "_VignettePower", "_VignetteArea", "_VignetteColor"});
  Engine::Shader::Add("Hidden/Effects/PostProcess/QN Blur", {"_Blur", "_Threshold", "_BaseTex"});
}

}  // namespace Zov::Scene::Display
