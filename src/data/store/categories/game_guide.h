#pragma once
// The GameGuide category of the client data store. Its containers and accessors
// come with the features that read them.
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::GameGuide : public Manager::IDataCategory {
 public:
  GameGuide() { Init(); }
  void Init() override {}
  void Reset() override { Init(); }
};

}  // namespace Zov::Data
