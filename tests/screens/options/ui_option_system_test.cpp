// The system options page as the player uses it: the controls from what the
// device holds, a switch taking effect at once, the server told once at the
// closing and only of a changed switch, and a page reopened before that
// answer waiting for it under the input lock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/game/option_extension.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "support/web_call_data.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/options/ui_option_system.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace OptionSystemTest {
namespace {

using Engine::Ref;
namespace O = Zov::Scene::Ui::Content::Option;
using E = Zov::Data::SystemOptionType;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;
constexpr const char* kUpdate = "/gateway/user/options/system/update";

class OptionSystemFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiOptionSystem", "MessageBox"});
    Zov::Net::Web::Manager::SetGatewayUrl("http://gw");
    // The update's answer waits while `hold` is set, as a slow server's would.
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      const size_t at = r.url.find("/gateway/");
      calls.push_back(at == std::string::npos ? r.url : r.url.substr(at));
      bodies.push_back(ZovTest::WebCallData(r.body));
      if (hold) return std::nullopt;
      return ZovTest::FakeHttpClient::Ok(R"({"status":0,"options":{"system_equip":true,"system_vip_show":false}})");
    });
  }
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    CommonFixture::TearDown();
  }
  Ref<O::UiOptionSystem> OpenPage() {
    auto page = Zov::UI_::OpenContent<O::UiOptionSystem>(ToLocalize(O::UiOptionSystem::kTextTitle));
    if (page) page->SetContent();
    Settle();
    return page;
  }
  static Ref<O::Slots::UiOptionSystemItemSlot> Item(const Ref<O::UiOptionSystem>& page, E type) {
    for (const auto& slot : page->Slots())
      for (const auto& item : slot->Items())
        if (item->Data().type == type) return item;
    return {};
  }
  void Close(const Ref<O::UiOptionSystem>& page) {
    page->Close();
    Settle();
  }
  bool hold = false;
};

TEST_F(OptionSystemFixture, TheControlsShowWhatTheDeviceHoldsAndThePageIsBuiltOnce) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Slots().size(), 5u);
  size_t items = 0;
  for (const auto& slot : page->Slots()) items += slot->Items().size();
  EXPECT_EQ(items, 12u) << "every item but the chat translation";
  EXPECT_TRUE(Item(page, E::sound_bgm)->OnOffType->IsToggle()) << "nothing stored: on";
  EXPECT_FALSE(Item(page, E::sound_bgm)->OnThreeSelectType->sceneObject()->activeSelf());
  EXPECT_EQ(Item(page, E::graphic_qulity)->OnThreeSelectType->SelectIndex(), 2);
  EXPECT_EQ(Item(page, E::graphic_resolution)->OnTwoSelectType->SelectIndex(), 0);
  Close(page);
  EXPECT_TRUE(TakeCalls().empty()) << "nothing changed, nothing sent";
  page = OpenPage();
  EXPECT_EQ(page->Slots().size(), 5u) << "not made again";
}

TEST_F(OptionSystemFixture, AGraphicChoiceAppliesAtOnceButNeverReachesTheServer) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto quality = Item(page, E::graphic_qulity)->OnThreeSelectType;
  Tap(quality->Toggles().at(1));
  EXPECT_EQ(Zov::OptionExtension::Get(E::graphic_qulity), 1);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(106491));
  const size_t toasts = ui->toasts.size();
  Tap(quality->Toggles().at(1));
  EXPECT_EQ(ui->toasts.size(), toasts) << "the chosen toggle again changes nothing";
  Tap(Item(page, E::graphic_resolution)->OnTwoSelectType->Toggles().at(1));
  EXPECT_EQ(Zov::OptionExtension::Get(E::graphic_resolution), 1);
  auto box = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(101239));
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);
  Close(page);
  EXPECT_TRUE(TakeCalls().empty()) << "the two graphic levels are not among the switches";
}

TEST_F(OptionSystemFixture, AChangedSwitchIsSentAtTheClosingAndAReopenedPageWaitsForTheAnswer) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(Item(page, E::sound_bgm)->OnOffType);
  EXPECT_FALSE(Zov::OptionExtension::IsOn(E::sound_bgm)) << "at once, before any call";
  EXPECT_TRUE(TakeCalls().empty());
  hold = true;
  Close(page);
  ASSERT_EQ(TakeCalls(), V{kUpdate});
  EXPECT_NE(bodies.back().find(R"("system_equip":true,"system_vip_show":true)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(O::UiOptionSystem::IsWaitingResponse());

  page = OpenPage();
  EXPECT_EQ(Zov::Scene::Ui::Helper_::CurrentLockType(), Zov::Scene::Ui::LockType::Force);
  http->Respond(0, ZovTest::FakeHttpClient::Ok(R"({"status":0,"options":{"system_equip":true,"system_vip_show":false}})"));
  Settle();
  EXPECT_FALSE(O::UiOptionSystem::IsWaitingResponse());
  EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), 0) << "lowered once the answer came";
  EXPECT_FALSE(Item(page, E::information_vipshow)->OnOffType->IsToggle()) << "redrawn from the server's answer";
  hold = false;
  Close(page);
  EXPECT_TRUE(TakeCalls().empty()) << "the snapshot was retaken after the answer";
}

// The page opened again takes each switch's tap as on its first opening:
// the switch flips, shows the child of its new value and takes effect at
// once, also after the page was handed out again for its content.
TEST_F(OptionSystemFixture, ASwitchOfAPageOpenedAgainFlipsAndShowsItsValueAtATap) {
  for (const char* how : {"closed and opened again", "handed out again while open"}) {
    SCOPED_TRACE(how);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    const bool on = Zov::OptionExtension::IsOn(E::sound_bgm);
    Tap(Item(page, E::sound_bgm)->OnOffType);
    ASSERT_EQ(Zov::OptionExtension::IsOn(E::sound_bgm), !on);
    if (how == std::string("closed and opened again")) {
      Close(page);
      page = OpenPage();
    } else {
      Zov::UI_::HandOutAgain(page);
      page->SetContent();
      Settle();
    }
    for (int tap = 0; tap < 2; ++tap) {
      SCOPED_TRACE(tap);
      auto toggle = Item(page, E::sound_bgm)->OnOffType;
      const bool before = Zov::OptionExtension::IsOn(E::sound_bgm);
      EXPECT_EQ(toggle->IsToggle(), before) << "it shows what the device holds";
      Tap(toggle);
      EXPECT_EQ(Zov::OptionExtension::IsOn(E::sound_bgm), !before) << "the tap takes effect at once";
      EXPECT_EQ(toggle->IsToggle(), !before);
      EXPECT_EQ(toggle->on->activeSelf(), !before) << "and shows its new value";
      EXPECT_EQ(toggle->off->activeSelf(), before);
    }
    Close(page);
  }
}

// The update of a closing that the client let go of unanswered (its web queue
// emptied as it tears its traffic down before a fatal box) never completes:
// a later opening does not wait for it, and its switches take their taps.
TEST_F(OptionSystemFixture, AnUpdateLetGoOfUnansweredHoldsNoLaterOpeningUnderTheLock) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(Item(page, E::sound_bgm)->OnOffType);
  hold = true;
  Close(page);
  ASSERT_EQ(TakeCalls(), V{kUpdate});
  ASSERT_TRUE(O::UiOptionSystem::IsWaitingResponse());
  Zov::Net::Web::Manager::Clear();
  Settle();
  EXPECT_FALSE(O::UiOptionSystem::IsWaitingResponse()) << "nothing is on its way any more";

  hold = false;
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Zov::Scene::Ui::Helper_::CurrentLockType(), Zov::Scene::Ui::LockType::None);
  EXPECT_FALSE(Item(page, E::sound_bgm)->OnOffType->IsToggle()) << "the player's choice stays";
  Tap(Item(page, E::sound_bgm)->OnOffType);
  EXPECT_TRUE(Zov::OptionExtension::IsOn(E::sound_bgm)) << "the tap is taken";
  Close(page);
  EXPECT_EQ(TakeCalls(), V{kUpdate}) << "the next closing tells the server";
}

}  // namespace
}  // namespace OptionSystemTest
