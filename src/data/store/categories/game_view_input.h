#pragma once
// The GameViewInput category of the client data store: the game view's touch
// input as signals. Only the gathered input target is kept; the per-gesture
// targets are reached through the store by their type names.
#include <memory>

#include "data/state/game_view_input_targets.h"
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::GameViewInput : public Manager::IDataCategory {
 public:
  GameViewInput() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static std::shared_ptr<Target::GameViewInput::OnInputEvent> CurrentInputEvent();
};

}  // namespace Zov::Data
