#pragma once
// The GameGuide category of the client data store: the guide book.
#include <memory>
#include <string>
#include <vector>

#include "data/state/progress/game_guide.h"
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::GameGuide : public Manager::IDataCategory {
 public:
  GameGuide() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static std::shared_ptr<Target::GameGuide> Information();
  static const std::vector<std::shared_ptr<Target::GameGuide::Book>>& Books();
  static std::string EventName();
};

}  // namespace Zov::Data
