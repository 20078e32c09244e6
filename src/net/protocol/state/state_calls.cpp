#include "net/protocol/state/state_calls.h"

#include <memory>
#include <string>

#include "data/state/social/chat_state.h"
#include "data/state/state_seams.h"
#include "data/store/categories/tutorial.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/protocol/reward/reward_calls.h"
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
  seams.SetFavoriteCoordinate = [](const std::string& favorite, Zov::Data::StateSeams::OnText onSuccess) {
    Manager::Send(
        std::make_shared<SetFavoriteCoordinate>(favorite), nullptr,
        [onSuccess = std::move(onSuccess)](SetFavoriteCoordinate& call) {
          if (onSuccess && call.Receive) onSuccess(call.Receive->favorite_coordinate_string);
        },
        nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  seams.SendEventLobbyGet = [] {
    Manager::Send(std::make_shared<EventLobbyGet>(), Zov::Scene::Ui::LockType::Delayed);
  };
  seams.SendOnlineRewardCheck = [] {
    Manager::Send(std::make_shared<OnlineRewardCaptainCheck>(), Zov::Scene::Ui::LockType::Delayed);
  };
  seams.SendOccupationPlanetWarStatus = [] {
    Manager::Send(std::make_shared<EventOccupationPlanetWarStatus>(), Zov::Scene::Ui::LockType::Delayed);
  };
  seams.SendSectorAchievementCheck = [] {
    Manager::Send(std::make_shared<GetSectorAchievementAlarm>(), Zov::Scene::Ui::LockType::Delayed);
  };
  Zov::Data::Manager::Tutorial::Calls().TutorialSet = [](int32_t id, int32_t state,
                                                         std::function<void(bool, int32_t)> done) {
    Manager::Send(
        std::make_shared<TutorialSet>(std::to_string(id), state), nullptr,
        [done](TutorialSet& call) {
          if (!done) return;
          if (call.Receive && call.Receive->result) {
            done(true, call.Receive->result->flag);
          } else {
            done(false, 0);
          }
        },
        nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  Zov::Data::Manager::Tutorial::Calls().TutorialSetById = [](const std::string& id, int32_t state,
                                                             std::function<void(bool, int32_t)> done) {
    Manager::Send(
        std::make_shared<TutorialSet>(id, state), nullptr,
        [done](TutorialSet& call) {
          if (!done) return;
          if (call.Receive && call.Receive->result) {
            done(true, call.Receive->result->flag);
          } else {
            done(false, 0);
          }
        },
        nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  Zov::Data::Target::DataChat::Seams().GetPrevChattingMessage = [](int32_t chatType, int64_t index,
                                                                   std::function<void()> onComplete) {
    Manager::Send(
        std::make_shared<GetPrevChattingMessage>(chatType, index),
        [onComplete = std::move(onComplete)](GetPrevChattingMessage&) {
          if (onComplete) onComplete();
        },
        nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
}

}  // namespace Zov::Net::Web::Protocol
