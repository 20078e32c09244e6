#pragma once
// The Ranking category of the client data store. Its containers and accessors
// come with the features that read them.
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::Ranking : public Manager::IDataCategory {
 public:
  Ranking() { Init(); }
  void Init() override {}
  void Reset() override { Init(); }
};

}  // namespace Zov::Data
