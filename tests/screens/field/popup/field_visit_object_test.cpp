// The visit-target popup from its asset template, driven by taps: the
// visits-left line only with a daily total, a visit that closes the popup and
// runs its action, viewing only outside the player's sector, the end of the
// field selection when the popup closes, and the share to the guild chat over
// a real socket to a loopback server.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/state/base/field_targets.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/field/popup/ui_popup_field_visit_object.h"
#include "support/loopback_socket_server.h"
#include "support/socket_login.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FieldVisitTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldVisitObject;
using MapEntityType = P::MapEntity::Type;
using Zov::Extension::ToLocalize;

constexpr uint16_t kChatRequest = 1050;

class FieldVisitTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupFieldVisitObject"});
    auto account = std::make_shared<P::Account>();
    account->server_id = 1;
    Zov::Data::Manager::UpdateSourceData({account});
    hide = Zov::Data::MakeCallback<Zov::Data::Target::OnHideFieldCommand>(
        [this](const std::shared_ptr<Zov::Data::Target::OnHideFieldCommand>&) { ++hides; });
    Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
  }
  void TearDown() override {
    Zov::Net::Socket::Manager::Disconnect();
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideFieldCommand>(hide);
    CommonFixture::TearDown();
  }
  // The socket logged in to the loopback server; chat lines go without a
  // parameter or a profile picture.
  void Connect() {
    auto& store = Zov::Net::Socket::Store();
    store.MakeChatParam = [](const std::string&) { return std::string(); };
    store.ProfileURL = [] { return std::string(); };
    ASSERT_TRUE(ZovTest::LogInToLoopbackSocket(server, [this] { StepFrame(0.02); }, false));
  }
  bool Pump(const std::function<bool()>& done) { return ZovTest::PumpUntil([this] { StepFrame(0.02); }, done); }
  std::vector<std::string> Chats() const {
    std::vector<std::string> texts;
    for (const auto& frame : server.Received()) {
      if (frame.id == kChatRequest) texts.push_back(frame.json);
    }
    return texts;
  }
  static void Guild(int32_t guildId) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(guildId, 1)});
  }
  Ref<UiPopupFieldVisitObject> Show(int32_t sector, int32_t total) {
    auto popup = OpenPopup<UiPopupFieldVisitObject>(false, true);
    if (popup) {
      popup->SetContens(MapEntityType::visit_object, "visit_01", 100001, Zov::FieldPosition(sector, 30, 40), 5, 2, total,
                        "VISIT", [this] { ++visits; });
    }
    StepFrames(2);
    return popup;
  }
  Zov::Data::Callback<Zov::Data::Target::OnHideFieldCommand> hide;
  int hides = 0;
  int visits = 0;
  ZovTest::LoopbackSocketServer server;
};

TEST_F(FieldVisitTest, AVisitClosesThePopupRunsItsActionAndEndsTheSelection) {
  auto popup = Show(1, 3);
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelLocation->text(), "X 30 : Y 40");
  EXPECT_TRUE(popup->WidgetCount->sceneObject()->activeSelf());
  EXPECT_EQ(popup->LabelCount->text(), "2");
  EXPECT_EQ(popup->SpriteProfile->spriteName, "visit_01");
  const int before = hides;
  Tap(popup->ButtonVisit);
  EXPECT_EQ(visits, 1);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(hides, before + 1);
}

TEST_F(FieldVisitTest, WithoutADailyTotalOrOutsideTheSectorTheLinesAndButtonsFollow) {
  auto popup = Show(1, 0);
  EXPECT_FALSE(popup->WidgetCount->sceneObject()->activeSelf());
  popup->Close();
  StepFrames(3);
  popup = Show(2, 3);
  EXPECT_FALSE(popup->ButtonVisit->isEnabled());
  EXPECT_FALSE(popup->ButtonShare->isEnabled());
  Tap(popup->ButtonVisit);
  EXPECT_EQ(visits, 0);
}

// A tap beside the popup closes it, and the field leaves its command state
// as on any other close.
TEST_F(FieldVisitTest, ClosingByABackgroundTapEndsTheSelection) {
  auto popup = Show(1, 3);
  ASSERT_TRUE(popup && popup->IsOpened());
  const int before = hides;
  TapBesidePopups();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(hides, before + 1);
  EXPECT_EQ(visits, 0);
}

// Sharing asks first and then posts the target's name as a string-table
// reference and its cell to the guild chat; without a guild it only says so.
TEST_F(FieldVisitTest, AShareAsksThenPostsTheNameReferenceAndCellToTheGuildChat) {
  Connect();
  Guild(0);
  auto popup = Show(1, 3);
  ASSERT_TRUE(popup && popup->ButtonShare->isEnabled());
  Tap(popup->ButtonShare);
  ASSERT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(100815)});
  EXPECT_TRUE(ui->boxes.empty()) << "no question without a guild";

  Guild(7);
  Tap(popup->ButtonShare);
  ASSERT_EQ(ui->boxes.size(), 1u);
  const auto& box = ui->boxes.back();
  EXPECT_TRUE(box.yesNo);
  EXPECT_EQ(box.title, ToLocalize(101671));
  EXPECT_EQ(box.message, ToLocalize(103253));
  EXPECT_FALSE(box.isHideBackground);
  EXPECT_TRUE(box.isCloseOnBgClick);
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  StepFrames(5);
  EXPECT_TRUE(Chats().empty()) << "No sends nothing";
  EXPECT_EQ(ui->toasts.size(), 1u);

  Tap(popup->ButtonShare);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  ASSERT_TRUE(Pump([&] { return Chats().size() == 1; }));
  const std::string sent = Chats()[0];
  EXPECT_NE(sent.find(R"("chat_type":1000)"), std::string::npos) << sent;
  EXPECT_NE(sent.find(R"("message":"{@string/100001} 30:40")"), std::string::npos) << sent;
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103254));
}

}  // namespace
}  // namespace FieldVisitTest
