/*
 * Fills one slot of the data store's call table, so that the store can have a council ability used
 * on a player and learn from a bool whether the call succeeded.
 */
#include "net/protocol/council/council_store_calls.h"

#include <memory>
#include <utility>

#include "data/store/store_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"

namespace Zov::Net::Web::Protocol {

void InstallCouncilStoreCalls() {
  Zov::Data::Calls().CouncilAbilityUse = [](int64_t serverId, const std::string& abilityKey,
                                            const std::string& targetAccountId, std::function<void(bool)> done) {
    Web::Manager::Send(
        std::make_shared<CouncilAbilityUse>(serverId, abilityKey, targetAccountId),
        [done = std::move(done)](CouncilAbilityUse& call) {
          // Invoking an empty std::function throws std::bad_function_call, so the test lets the
          // store pass no callback.
          if (done) done(call.IsSuccess());
        },
        nullptr, nullptr, Scene::Ui::LockType::Delayed);
  };
}

}  // namespace Zov::Net::Web::Protocol
