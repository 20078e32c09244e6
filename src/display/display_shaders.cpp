/*
 * Gives the engine the property list of each shader name in one run of Add calls, with no state
 * kept here. Shaders that read the same properties share one local list: the two atlas models use
 * the first, the seven structure and ship looks the second. The others carry their own short list
 * in the call. Names are plain strings, so a misspelt shader or property still compiles.
 */
#include "display/display_shaders.h"

#include <string>
#include <vector>

#include "platform/engine/shader.h"

namespace Zov::Scene::Display {

void RegisterBuiltInShaders() {
  // The atlas models: five channel textures and the model's own values.
  const std::vector<std::string> atlasModel{"_MainTex", "_AdditionalTex", "_EmissionTex",       "_NormalTex", "_LightMap",
                                            "_Emission", "_Power",        "_SpecularIntensity", "_Color"};
  // Both names take the same list, so a property added to `atlasModel` reaches the two of them
  // together.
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
  // The state looks of home-base modules and ships.
  const std::vector<std::string> look{"_MainTex", "_SrcBlend", "_DstBlend",      "_ZWrite",        "_Alpha", "_Emission",
                                      "_Tiling",  "_Speed",    "_ConstructGrid", "_ConstructColor", "_CompleteColor",
                                      "_Spark",   "_ConstructProgress"};
  // One loop keeps the seven looks on the same thirteen properties; a look that needs a different
  // set has to leave the loop and get its own Add call.
  for (const char* name : {"Hidden/QN Shader/Structure Construct Available", "Hidden/QN Shader/Structure Construct Complete",
                           "QN Shader/Structure Shader", "Hidden/QN Shader/Ship Construct Available",
                           "Hidden/QN Shader/Ship Constructing", "Hidden/QN Shader/Ship Construct Complete",
                           "QN Shader/Ship Shader"}) {
    Engine::Shader::Add(name, look);
  }
  Engine::Shader::Add("Hidden/QNShader/ShipShadowProjector", {"_ShadowTex", "_FalloffTex"});
  // The shadow line behind a planet.
  Engine::Shader::Add("QN Shader/Effects/Planet Shadow", {"_MainTex", "_Color"});
}

}  // namespace Zov::Scene::Display
