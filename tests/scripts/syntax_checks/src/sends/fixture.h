#pragma once
// What the send fixtures share: a real call, the manager and the send helper.
#include <memory>
#include "core/ui/ui_opening.h"
#include "net/protocol/common/common_calls.h"
#include "net/web_manager.h"
#include "ui/framework/ui_send.h"

namespace Fixture {
using Ping = Zov::Net::Web::Protocol::GetMonsterSpawnMaxLevel;
using Vantel::Framework::UI::Opening;
inline void Show(Ping&) {}
}  // namespace Fixture
