#pragma once
// The galaxy's sector server list and the guide book.
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/guidance_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// Sent to the game server's address, like every Normal call.
ZOV_WEB_CALL(GalaxyInfoList, Normal, "/api/portal_server/galaxy_info_list",
             (RequestBase),
             (ResponseBase, (List<ServerInfo>, server_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::ServerInfos>(r.server_list)))

// Marks a guide entry (its key) as read.
ZOV_WEB_CALL_OPEN(GamaGuideComplete, Normal, "/api/user/event/game_guide/complete",
                  (RequestBase, (Str, game_guide_index)),
                  (ResponseBase, (Dict<int32_t>, game_guide_info, StartsEmpty)),
                  (game_guide_index))
  ZOV_POST(New<Packet::GameGuideStates>(&r.game_guide_info))
};

ZOV_WEB_CALL_OPEN(GamaGuideReward, Normal, "/api/user/event/game_guide/reward",
                  (RequestBase, (Str, game_guide_index)),
                  (ResponseBase, (Dict<int32_t>, game_guide_info, StartsEmpty), (Dict<int32_t>, reward, StartsEmpty),
                   (List<Item>, item_info, StartsEmpty)),
                  (game_guide_index))
  ZOV_POST(New<Packet::GameGuideStates>(&r.game_guide_info), New<Packet::GameGuideRewards>(&r.reward),
           New<Packet::Items>(r.item_info), New<Packet::NotifyReceiveItems>(&r.reward))
};

}  // namespace Zov::Net::Web::Protocol
