/*
 * Registers the gateway option calls and builds the push update from the player's local alarm
 * flags.
 */
#include "net/protocol/gateway/gateway_option_calls.h"

#include "core/util/game/game_enums.h"
#include "core/util/game/option_extension.h"
#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

// Push, System and Platform each declare a Get, so the entries need their namespace to stay
// distinct.
ZOV_WEB_CALLS(RegisterGatewayOptionCalls,
              Option::Push::Get,
              Option::Push::Update,
              Option::System::Get,
              Option::System::Update,
              Option::Platform::Get,
              GatewayUserOptionGet,
              GatewayUserOptionUpdate)

namespace Option::Push {

std::shared_ptr<Update> UpdateFromPushAlarmFlags() {
  using Flag = Zov::Data::PushAlarmType;
  const auto on = [](Flag flag) { return Zov::OptionExtension::IsOn(flag); };
  // Nine bools go by position, in the order of the header's argument list, so a swapped pair would
  // still compile; system_privatemessage, for one, fills push_mail.
  return std::make_shared<Update>(true, on(Flag::app_night), on(Flag::app_event), on(Flag::guild_mail),
                                  on(Flag::guild_gathering), on(Flag::guild_attackscout), on(Flag::system_attackscout),
                                  on(Flag::system_privatemessage), on(Flag::system_chatingtag));
}

}  // namespace Option::Push

}  // namespace Zov::Net::Web::Protocol
