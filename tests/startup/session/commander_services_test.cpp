// The commander screens' seams as start-up installs them: another player's
// profile writes to the player through the mail screens' message popup and
// shows the player's guild on the guild screens' information page.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data/state/social/guild_targets.h"
#include "data/store/manager.h"
#include "navigation/shortcut/nodes/crafting_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "startup/session/commander_services.h"
#include "screens/commander/commander_seams.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "screens/events/planet_war/planet_war_seams.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderServicesTest {
namespace {

namespace C = Zov::Scene::Ui::Content::Commander;
using Messenger = Zov::Scene::Ui::Content::Mail::PopupSendMessengerMessage::UiPopupSendMessengerMessage;
using GuildInfo = Zov::Scene::Ui::Content::Guild::UiGuildInfo;

class CommanderServicesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupSendMessengerMessage", "UiGuildInfo", "UiPopupItemSliderCount"});
    // The real installation, over whatever another test left.
    auto& seams = C::CommanderSeamsOf();
    kept = seams;
    seams = C::CommanderSeams{};
    Zov::Startup::InstallCommanderServices();
  }
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    C::CommanderSeamsOf() = kept;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  C::CommanderSeams kept;
};

TEST_F(CommanderServicesTest, TheProfileReachesTheMessagePopupAndTheGuildPage) {
  C::OpenSendMessenger("Rook", "acc-9");
  StepFrames(25);
  auto messenger = Zov::UI_::GetTopPopup<Messenger>();
  ASSERT_TRUE(messenger) << "the mail screens' message popup opens";
  EXPECT_EQ(messenger->TargetAccountId(), "acc-9");
  EXPECT_EQ(messenger->inputRecipient->Value(), "Rook");
  messenger->Close();
  StepFrames(25);

  C::OpenGuildInfo(3, std::make_shared<Zov::Data::Target::Guild>());
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopContent<GuildInfo>()) << "the guild screens' information page opens";
}

// The equipment choice's crafting entry opens the crafting page on the tab of
// the equipment's code.
TEST_F(CommanderServicesTest, TheCraftingEntryRunsTheCraftingNodeOnTheEquipmentsTab) {
  using Crafting = Zov::Shortcut::Node::OpenUiCraftingCommander;
  for (const auto& [code, name] : {std::pair<int32_t, const char*>{2303, "CommanderArmor"}, {2306, "CommanderAccessory"}}) {
    SCOPED_TRACE(code);
    auto node = Zov::Shortcut::Shortcut::Get<Crafting>();
    ASSERT_TRUE(node);
    C::CommanderSeamsOf().OpenCraftingCommander(code);
    EXPECT_EQ(node->ValueText(0), name);
    EXPECT_EQ(node->Category(), code);
    StepFrames(3);
  }
}

// The war shop's count popup prices the count at the server's unit price: a
// product past the 64-bit range shows the end of the range, not a wrapped or
// undefined price.
TEST_F(CommanderServicesTest, TheWarShopPriceIsHeldAtTheEndOfTheRange) {
  namespace E = Zov::Scene::Ui::Content::Event;
  E::PlanetWarShopPurchase purchase;
  purchase.itemId = 7;
  purchase.name = "Medal";
  purchase.max = 5;
  purchase.point = INT64_MAX / 2 + 1;
  ASSERT_TRUE(E::PlanetWarSeamsOf().OpenShopItemCount);
  E::PlanetWarSeamsOf().OpenShopItemCount(purchase);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<C::UiPopupItemSliderCount>();
  ASSERT_TRUE(popup && popup->slider);
  EXPECT_EQ(popup->labelPrice->text(), "4,611,686,018,427,387,904P");
  Tap(popup->slider->ButtonPlus());
  Tap(popup->slider->ButtonPlus());
  EXPECT_EQ(popup->labelPrice->text(), "9,223,372,036,854,775,807P") << "three at the unit price pass the range";
}

}  // namespace
}  // namespace CommanderServicesTest
