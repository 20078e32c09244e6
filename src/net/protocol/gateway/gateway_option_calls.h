#pragma once
// The account-wide option flags kept on the gateway: push notifications, what
// others see of the commander, and the account's platform.
#include <memory>

#include "data/records/account_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol::Option::Push {

ZOV_WEB_CALL_NS("Zov.Net.Web.Protocol.Option.Push.", Get, Gateway, "/gateway/user/options/push/get",
                (RequestBase),
                (ResponseBase, (Ptr<PushOption>, options, StartsEmpty)),
                (),
                ZOV_POST(r.options))

ZOV_WEB_CALL_NS("Zov.Net.Web.Protocol.Option.Push.", Update, Gateway, "/gateway/user/options/push/update",
                (RequestBase, (bool, push_msg_flag), (bool, night_msg_flag), (bool, event_msg_flag),
                 (bool, push_guild_mail), (bool, push_guild_assemble), (bool, push_guild_attack_scout),
                 (bool, push_attack_scout), (bool, push_mail), (bool, push_chat_tag)),
                (ResponseBase, (Ptr<PushOption>, options, StartsEmpty)),
                (push_msg_flag, night_msg_flag, event_msg_flag, push_guild_mail, push_guild_assemble,
                 push_guild_attack_scout, push_attack_scout, push_mail, push_chat_tag),
                ZOV_POST(r.options))

// The update as the player's push-alarm flags fill it, the one form that the
// session start and the push-alarm page send: the master switch always on,
// every other field from its flag.
std::shared_ptr<Update> UpdateFromPushAlarmFlags();

}  // namespace Zov::Net::Web::Protocol::Option::Push

namespace Zov::Net::Web::Protocol::Option::System {

ZOV_WEB_CALL_NS("Zov.Net.Web.Protocol.Option.System.", Get, Gateway, "/gateway/user/options/system/get",
                (RequestBase),
                (ResponseBase, (Ptr<SystemOption>, options, StartsEmpty)),
                (),
                ZOV_POST(r.options))

ZOV_WEB_CALL_NS("Zov.Net.Web.Protocol.Option.System.", Update, Gateway, "/gateway/user/options/system/update",
                (RequestBase, (bool, system_equip), (bool, system_vip_show)),
                (ResponseBase, (Ptr<SystemOption>, options, StartsEmpty)),
                (system_equip, system_vip_show),
                ZOV_POST(r.options))

}  // namespace Zov::Net::Web::Protocol::Option::System

namespace Zov::Net::Web::Protocol::Option::Platform {

ZOV_WEB_CALL_NS("Zov.Net.Web.Protocol.Option.Platform.", Get, Gateway, "/gateway/user/options/platform/get",
                (RequestBase),
                (ResponseBase, (Ptr<Packet::Platform>, platform, StartsEmpty)),
                (),
                ZOV_POST(r.platform))

}  // namespace Zov::Net::Web::Protocol::Option::Platform

namespace Zov::Net::Web::Protocol {

// Not sent by the client.
ZOV_WEB_CALL(GatewayUserOptionGet, Gateway, "/gateway/user/options/get",
             (RequestBase),
             (ResponseBase, (Ptr<PushOption>, options)),
             ())

// Not sent by the client.
ZOV_WEB_CALL(GatewayUserOptionUpdate, Gateway, "/gateway/user/options/update",
             (RequestBase, (bool, push_msg_flag), (bool, night_msg_flag)),
             (ResponseBase, (Ptr<PushOption>, options)),
             (push_msg_flag, night_msg_flag))

}  // namespace Zov::Net::Web::Protocol
