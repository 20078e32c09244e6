/*
 * Ties the particle definition and its colour and vector parts to their JSON keys, and reads a
 * definition from text. Each DescribeFields pairs keys with members, and Parse returns either a
 * filled definition or nullptr.
 */
#include "display/fx/particle_base.h"

#include "core/x/x_json_parser.h"

ZOV_RECORD_DEFINE(Zov::Scene::Display::FX::ParticleColor)
ZOV_RECORD_DEFINE(Zov::Scene::Display::FX::ParticleVector3)
ZOV_RECORD_DEFINE(Zov::Scene::Display::FX::ParticleVector2)
ZOV_RECORD_DEFINE(Zov::Scene::Display::FX::ParticleBase)

namespace Zov::Scene::Display::FX {

void ParticleColor::DescribeFields(Zov::X::Fields<ParticleColor>& f) {
  // Each call returns something that can be called again, hence the chain. The quoted key is what
  // the data uses: a member can be renamed freely, but a changed key no longer matches existing
  // data.
  f("r", &ParticleColor::r)("g", &ParticleColor::g)("b", &ParticleColor::b)("a", &ParticleColor::a);
}

void ParticleVector3::DescribeFields(Zov::X::Fields<ParticleVector3>& f) {
  f("x", &ParticleVector3::x)("y", &ParticleVector3::y)("z", &ParticleVector3::z);
}

void ParticleVector2::DescribeFields(Zov::X::Fields<ParticleVector2>& f) {
  f("x", &ParticleVector2::x)("y", &ParticleVector2::y);
}

void ParticleBase::DescribeFields(Zov::X::Fields<ParticleBase>& f) {
  f("ID", &ParticleBase::ID)("PrefabName", &ParticleBase::PrefabName)("StartColorName", &ParticleBase::StartColorName)(
      "StartColorMin", &ParticleBase::StartColorMin)("StartColorMax", &ParticleBase::StartColorMax)(
      "CoreEffectName", &ParticleBase::CoreEffectName)("CoreColor", &ParticleBase::CoreColor)(
      "TintEffectName", &ParticleBase::TintEffectName)("TintColor", &ParticleBase::TintColor)(
      "ShaderPropertyBoneName", &ParticleBase::ShaderPropertyBoneName)("ShaderPropertyName",
                                                                       &ParticleBase::ShaderPropertyName)(
      "ShaderPropertyValue", &ParticleBase::ShaderPropertyValue)("EffectAttach", &ParticleBase::EffectAttach)(
      "EffectAttachName", &ParticleBase::EffectAttachName)("EffectAttachRotation", &ParticleBase::EffectAttachRotation)(
      "EffectAddPOS", &ParticleBase::EffectAddPOS)("Scale", &ParticleBase::Scale)("Rotation", &ParticleBase::Rotation);
}

std::shared_ptr<ParticleBase> ParticleBase::Parse(std::string_view text) {
  // Checked before parsing, so oversized text costs no work; a text of exactly kMaxBytes is still
  // parsed.
  if (text.size() > kMaxBytes) return nullptr;
  std::shared_ptr<ParticleBase> definition;
  // The pointer is tested as well as the parser's result, so a caller needs just one null check
  // for oversized, malformed and empty input.
  if (!Zov::X::XJsonParser::ToObject(definition, text) || !definition) return nullptr;
  return definition;
}

}  // namespace Zov::Scene::Display::FX
