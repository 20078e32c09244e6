#pragma once
// A particle definition: one JSON object per text asset of the bundle kind
// `effects_json`, naming an effect template and how to place and tint it.
// Read by the record mapper; a missing key leaves its field empty, zero or
// false.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/x/record.h"

namespace Zov::Scene::Display::FX {

struct ParticleColor : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ParticleColor, Zov::X::XObject, "Zov.Scene.Display.FX.ParticleColor")
  float r = 0, g = 0, b = 0, a = 0;
  static void DescribeFields(Zov::X::Fields<ParticleColor>& f);
};

struct ParticleVector3 : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ParticleVector3, Zov::X::XObject, "Zov.Scene.Display.FX.ParticleVector3")
  float x = 0, y = 0, z = 0;
  static void DescribeFields(Zov::X::Fields<ParticleVector3>& f);
};

struct ParticleVector2 : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ParticleVector2, Zov::X::XObject, "Zov.Scene.Display.FX.ParticleVector2")
  float x = 0, y = 0;
  static void DescribeFields(Zov::X::Fields<ParticleVector2>& f);
};

struct ParticleBase : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ParticleBase, Zov::X::XObject, "Zov.Scene.Display.FX.ParticleBase")
  std::string ID;
  std::string PrefabName;
  std::string StartColorName;
  ParticleColor StartColorMin;
  ParticleColor StartColorMax;
  std::string CoreEffectName;
  ParticleColor CoreColor;
  std::string TintEffectName;
  ParticleColor TintColor;
  std::string ShaderPropertyBoneName;
  std::string ShaderPropertyName;
  float ShaderPropertyValue = 0;
  bool EffectAttach = false;
  std::string EffectAttachName;
  bool EffectAttachRotation = false;
  ParticleVector3 EffectAddPOS;
  ParticleVector2 Scale;
  ParticleVector3 Rotation;
  static void DescribeFields(Zov::X::Fields<ParticleBase>& f);

  std::shared_ptr<ParticleBase> Clone() const { return std::make_shared<ParticleBase>(*this); }

  // The definition in `text`; none when the text is not one JSON object
  // (bounded: a definition is a few hundred bytes, a text over kMaxBytes is
  // refused unread).
  static constexpr size_t kMaxBytes = 64u << 10;
  static std::shared_ptr<ParticleBase> Parse(std::string_view text);
};

}  // namespace Zov::Scene::Display::FX
