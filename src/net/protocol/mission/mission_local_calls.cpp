#include "net/protocol/mission/mission_local_calls.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/store/local/local_seams.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/web_manager.h"

namespace Zov::Net::Web::Protocol {

void InstallMissionLocalCalls() {
  Zov::Data::Local::LocalSeamsOf().SetSectorAchievementPopupList =
      [](const std::vector<std::string>& popupList, std::function<void(bool, bool)> done) {
        if (!Manager::IsEnable()) {  // nothing would be sent, so no answer would come
          if (done) done(false, false);
          return;
        }
        // The call's own success step removes the sent ids from the waiting
        // list before the process hears the answer.
        Manager::Send(
            std::make_shared<SetSectorAchievementPopupList>(popupList),
            [done = std::move(done)](SetSectorAchievementPopupList& call) {
              if (!done) return;
              const bool ok = call.IsSuccess() && call.Receive;
              done(ok, ok && call.Receive->result);
            },
            nullptr, nullptr, Scene::Ui::LockType::Delayed);
      };
}

}  // namespace Zov::Net::Web::Protocol
