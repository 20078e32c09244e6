#include "net/protocol/state/state_calls.h"

#include <memory>
#include <string>

#include "data/state/state_seams.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"

namespace Zov::Net::Web::Protocol {

void InstallStateCalls() {
  auto& seams = Zov::Data::StateSeamsOf();
  seams.GetFavoriteCoordinate = [](Zov::Data::StateSeams::OnText onSuccess) {
    Manager::Send(
        std::make_shared<GetFavoriteCoordinate>(), nullptr,
        [onSuccess = std::move(onSuccess)](GetFavoriteCoordinate& call) {
          if (onSuccess && call.Receive) onSuccess(call.Receive->favorite_coordinate_string);
        },
        nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
}

}  // namespace Zov::Net::Web::Protocol
