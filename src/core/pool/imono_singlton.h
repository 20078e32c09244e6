#pragma once
// The start-up and clean-up hooks of the scene-component singletons.

class IMonoSinglton {
 public:
  virtual ~IMonoSinglton() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
};
