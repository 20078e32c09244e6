#pragma once
// Per-renderer shader values (a property block): one shared material serves
// every instance while each instance carries its own numbers, colours,
// vectors, matrices and textures. Values are named by ids (`PropertyToID`),
// as the shaders' properties are; the forms taking a name use its id.
// Nothing is shaded here; the values are kept so they can be checked.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/matrix4x4.h"

namespace Engine {

class Texture;  // platform/engine/texture.h

// The id of a shader property name: the same name always gives the same id.
int PropertyToID(const std::string& name);

class MaterialPropertyBlock {
 public:
  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetColor(int id, Color value) { colors_[id] = value; }
  void SetVector(int id, Vector4 value) { vectors_[id] = value; }
  void SetMatrix(int id, const Matrix4x4& value) { matrices_[id] = value; }
  void SetTexture(int id, std::shared_ptr<Texture> value) { textures_[id] = std::move(value); }
  bool HasFloat(int id) const { return floats_.count(id) > 0; }
  bool HasColor(int id) const { return colors_.count(id) > 0; }
  bool HasVector(int id) const { return vectors_.count(id) > 0; }
  bool HasMatrix(int id) const { return matrices_.count(id) > 0; }
  // Unset values read as 0, transparent black, zero, identity and none.
  float GetFloat(int id) const;
  Color GetColor(int id) const;
  Vector4 GetVector(int id) const;
  Matrix4x4 GetMatrix(int id) const;
  std::shared_ptr<Texture> GetTexture(int id) const;

  void SetFloat(const std::string& name, float value) { SetFloat(PropertyToID(name), value); }
  void SetColor(const std::string& name, Color value) { SetColor(PropertyToID(name), value); }
  void SetVector(const std::string& name, Vector4 value) { SetVector(PropertyToID(name), value); }
  void SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    SetTexture(PropertyToID(name), std::move(value));
  }
  bool HasFloat(const std::string& name) const { return HasFloat(PropertyToID(name)); }
  bool HasColor(const std::string& name) const { return HasColor(PropertyToID(name)); }
  bool HasVector(const std::string& name) const { return HasVector(PropertyToID(name)); }
  float GetFloat(const std::string& name) const { return GetFloat(PropertyToID(name)); }
  Color GetColor(const std::string& name) const { return GetColor(PropertyToID(name)); }
  Vector4 GetVector(const std::string& name) const { return GetVector(PropertyToID(name)); }
  std::shared_ptr<Texture> GetTexture(const std::string& name) const { return GetTexture(PropertyToID(name)); }

  void ClearVectors() { vectors_.clear(); }
  void Clear();
  bool isEmpty() const;

 private:
  std::map<int, float> floats_;
  std::map<int, Color> colors_;
  std::map<int, Vector4> vectors_;
  std::map<int, Matrix4x4> matrices_;
  std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace Engine
