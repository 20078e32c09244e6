#pragma once
// What the guild and item buttons do, for every HUD bar that carries them
// (the bottom shortcut bar and the main screen's corner buttons).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace Vantel::Framework::UI {
class UiFrame;
}
namespace Widgets {
class Button;
}

namespace Zov::Scene::Ui::Content::HudButtons {

constexpr int32_t kTextGuild = 100366;
constexpr int32_t kTextGuildList = 101691;
constexpr int32_t kTextItems = 102133;
constexpr const char* kGuildCreateAndList = "Zov.Scene.Ui.Content.Guild.UiGuildCreateAndList";
constexpr const char* kGuildJoinInfo = "Zov.Scene.Ui.Content.Guild.UiPopupGuildJoinInfo";
constexpr const char* kGuildMain = "Zov.Scene.Ui.Content.Guild.GuildMain.UiGuildMain";
constexpr const char* kInventoryMain = "Zov.Scene.Ui.Content.Inventory.UiInventoryMain";

// Out of a guild: the guild list when the player was in one before (titled
// 101691), else the join information. In one: the guild's information is
// asked for on the bar's behalf, and its main page opens once it came.
void OpenGuild(Vantel::Framework::UI::UiFrame& bar);
// The inventory, titled 102133, with the gold corner.
void OpenInventory();
// A new item the player has not looked at yet, unless its table row keeps
// it out of every inventory tab.
bool HasNewInventoryItem();
// Shows the button while items expire soon; its tap queues their list in
// the order they expire. Answers the list.
std::vector<std::string> SetExpiringItemsButton(const Engine::Ref<Widgets::Button>& button);

}  // namespace Zov::Scene::Ui::Content::HudButtons
