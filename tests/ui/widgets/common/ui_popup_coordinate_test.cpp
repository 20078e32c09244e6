// The two coordinate popups opened from their asset templates, typed into
// and tapped: the general popup's confirmation, the go-to popup's checks and
// its camera move.
#include <gtest/gtest.h>

#include "common_fixture.h"
#include "core/field/field_config.h"
#include "core/field/field_position.h"
#include "data/records/account_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/common/ui_popup_coordinate.h"

namespace CommonWidgetsTest {
namespace {

namespace Popup = Zov::Scene::Ui::Content::Popup;
using Popup::UiPopupCoordinate;
using Popup::UiPopupCoordinationInfo;

// The whole text has to be a number: "12a" and "1.5" give no value, not 12 or 1, while surrounding
// spaces and one leading sign are accepted. Both ends of the 32-bit range are read, and
// 2147483648, one past the top, gives no value instead of wrapping round.
TEST(ParseCoordinateTest, ReadsDecimal32BitIntegersOnly) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  const Case cases[] = {
      {"12", 12},          {" 34 ", 34},   {"+7", 7},   {"-1", -1},           {"0", 0},
      {"2147483647", 2147483647},          {"-2147483648", INT32_MIN},        {"2147483648", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt}, {"1.5", std::nullopt},
      {"12a", std::nullopt}, {"+-3", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Popup::ParseCoordinate(c.text), c.value);
  }
}

class UiPopupCoordinateTest : public CommonFixture {
 protected:
  // The base set-up comes first, since the facade that Open installs stands on the fixture's
  // roots. Only the template named here, the content root, the shell and the two test frames are
  // loaded, so a test that opens another popup has to add its name.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupCoordinate"});
  }
};

TEST_F(UiPopupCoordinateTest, ConfirmCallsBackWithTheNumbersAndClosesButIgnoresATextThatIsNoNumber) {
  auto popup = OpenPopup<UiPopupCoordinate>();
  ASSERT_TRUE(popup);
  std::vector<std::pair<int32_t, int32_t>> confirmed;
  popup->SetContent("Target cell", "Pick the cell to strike", "Fire",
                    [&confirmed](int32_t x, int32_t y) { confirmed.emplace_back(x, y); });
  EXPECT_EQ(popup->labelTitle->text(), "Target cell");
  EXPECT_EQ(popup->labelDesc->text(), "Pick the cell to strike");
  EXPECT_EQ(popup->labelConfirm->text(), "Fire");

  Type(popup->inputX, "12");
  // One unreadable field is enough to hold the confirmation back, although X already holds a good
  // 12. The refusal is silent: no callback, no toast, and the popup stays open.
  Type(popup->inputY, "abc");
  Tap(popup->buttonConfirm);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(confirmed.empty());
  EXPECT_TRUE(ui->toasts.empty());

  // Only Y is typed again. The expected pair {12, 34} therefore also shows that the refused tap
  // left X as it was.
  Type(popup->inputY, "34");
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(confirmed, (std::vector<std::pair<int32_t, int32_t>>{{12, 34}}));

  // The caller checks the range: a negative number is handed over as it is.
  auto again = OpenPopup<UiPopupCoordinate>();
  again->SetContent("T", "D", "C", [&confirmed](int32_t x, int32_t y) { confirmed.emplace_back(x, y); });
  // Y is not typed, so it still holds the 0 of the opening and the pair is {-5, 0}. The list also
  // keeps {12, 34} from the first popup, hence the look at its last entry.
  Type(again->inputX, "-5");
  Tap(again->buttonConfirm);
  EXPECT_EQ(confirmed.back(), (std::pair<int32_t, int32_t>{-5, 0}));
}

TEST_F(UiPopupCoordinateTest, EveryOpeningShowsZeroInBothFieldsAndOnlyTheLastActionRuns) {
  auto popup = OpenPopup<UiPopupCoordinate>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->inputX->Value(), "0");
  EXPECT_EQ(popup->inputY->Value(), "0");
  // Values left behind at closing: without a reset on opening, 77 and 88 would show up again in
  // the next one.
  Type(popup->inputX, "77");
  Type(popup->inputY, "88");
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());

  auto again = OpenPopup<UiPopupCoordinate>();
  // Must be the same instance, or the zeros below could come from a fresh frame and prove nothing
  // about the reset.
  ASSERT_EQ(again, popup);  // the pooled popup
  EXPECT_EQ(again->inputX->Value(), "0");
  EXPECT_EQ(again->inputY->Value(), "0");
  std::vector<std::string> ran;
  again->SetContent("T", "D", "C", [&ran](int32_t, int32_t) { ran.push_back("first"); });
  // A second SetContent on the open popup replaces the action instead of adding to it. The fields
  // are untouched, so the one entry expected is "second 0,0".
  again->SetContent("T", "D", "C", [&ran](int32_t x, int32_t y) {
    ran.push_back("second " + std::to_string(x) + "," + std::to_string(y));
  });
  Tap(again->buttonConfirm);
  EXPECT_EQ(ran, (std::vector<std::string>{"second 0,0"}));
}

class UiPopupCoordinationInfoTest : public CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupCoordinationInfo"});
    auto config = std::make_shared<Zov::FieldConfig>();
    // With a sector 1000 cells wide the valid coordinates run from 0 to 999 on each axis, which is
    // where the move cases below put their limits.
    config->_sectorSize = 1000;
    Zov::FieldPosition::SetFieldConfig(config);
    // Sectors 11 and 12 are the only ones known here; the refused cases rely on 13 and 0 being
    // absent.
    std::vector<Zov::Data::Source::Packet::ServerInfo> servers(2);
    servers[0].server_id = 11;
    servers[1].server_id = 12;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::ServerInfos>(servers)});
    // Records each camera move as text in place of a flight. std::to_string writes a float with
    // six decimals, so a duration of 1 reads "1.000000" in the expected strings.
    Zov::Scene::Ui::FrameworkSeamsOf().SmoothMoveFieldCamera = [this](const Zov::FieldPosition& at, float duration,
                                                                       bool select) {
      moves.push_back(std::to_string(at.SectorId) + ":" + std::to_string(at.LocationInSector.x) + "," +
                      std::to_string(at.LocationInSector.y) + " in " + std::to_string(duration) +
                      (select ? " select" : " no select"));
    };
  }
  void TearDown() override {
    // The config is held outside the fixture, so it is taken back here lest it carry over into a
    // later test.
    Zov::FieldPosition::SetFieldConfig(nullptr);
    CommonFixture::TearDown();
  }
  Ref<UiPopupCoordinationInfo> OpenAt(int32_t server, int32_t x, int32_t y) {
    auto popup = OpenPopup<UiPopupCoordinationInfo>(true, true);
    // The contents are set once the opening has run its frames. A popup that did not open is
    // returned as null, which the callers assert on.
    if (popup) popup->SetContents(server, {x, y});
    return popup;
  }
  std::vector<std::string> moves;
};

TEST_F(UiPopupCoordinationInfoTest, OpensWithItsTextsAndThePlaceUnderTheCamera) {
  auto popup = OpenAt(12, 345, 678);
  ASSERT_TRUE(popup);
  for (const auto& [label, key] : {std::pair{popup->LabelTitle, 103044}, {popup->LabelStaticServerName, 101280},
                                   {popup->LabelStaticServer, 101595}, {popup->LabelStaticCoordInfo, 100019}}) {
    EXPECT_EQ(label->label->text(), Zov::Extension::ToLocalize(key)) << key;
    // The comparison above would also pass for a key missing from the table, as both sides would
    // then hold the same error text. This check rules that out; rfind with position 0 looks at the
    // start of the text only.
    EXPECT_EQ(label->label->text().rfind("Invalid Key", 0), std::string::npos) << key;
  }
  EXPECT_EQ(popup->labelMove->text(), Zov::Extension::ToLocalize(101854));
  EXPECT_EQ(popup->InputServer->Value(), "12");
  EXPECT_EQ(popup->InputCoordX->Value(), "345");
  EXPECT_EQ(popup->InputCoordY->Value(), "678");
  EXPECT_TRUE(popup->LabelStaticServerName->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->LabelStaticNotice->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->LabelNotice->sceneObject()->activeSelf());
  // Both buttons keep a field's focus while the player types.
  for (const auto& input : {popup->InputServer, popup->InputCoordX, popup->InputCoordY}) {
    const auto& focus = input->FocusButtons();
    EXPECT_NE(std::find(focus.begin(), focus.end(), popup->BtnMove), focus.end());
    EXPECT_EQ(focus.size(), 2u);
  }
}

TEST_F(UiPopupCoordinationInfoTest, TheMoveFliesTheCameraToAKnownSectorsCellOrShowsTheToastAndStaysOpen) {
  struct Case {
    const char* server;
    const char* x;
    const char* y;
    const char* move;  // nullptr: refused
  };
  // Unreadable and empty fields both count as 0, with different results: sector 0 is unknown, so
  // "abc" as the server is refused, while 0 is a valid cell, so an empty X moves to 12:0,7.
  const Case cases[] = {
      {"12", "999", "0", "12:999,0 in 1.000000 no select"},
      {"11", "0", "999", "11:0,999 in 1.000000 no select"},
      {" 12 ", "500", "500", "12:500,500 in 1.000000 no select"},
      {"12", "1000", "5", nullptr},
      {"12", "-1", "5", nullptr},
      {"12", "5", "1000", nullptr},
      {"12", "5", "-1", nullptr},
      {"13", "5", "5", nullptr},    // no such sector
      {"abc", "5", "5", nullptr},   // read as sector 0
      {"12", "", "7", "12:0,7 in 1.000000 no select"},  // an empty field reads as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " " + c.x + " " + c.y);
    // Each case opens the popup anew at 1,1, a place no expected move names, so a field whose
    // typed text was ignored would show up as a wrong move.
    auto popup = OpenAt(12, 1, 1);
    ASSERT_TRUE(popup);
    // Moves and toasts pile up over the cases of this one test; they are emptied after the opening
    // so that only this case's tap is counted.
    moves.clear();
    ui->toasts.clear();
    Type(popup->InputServer, c.server);
    Type(popup->InputCoordX, c.x);
    Type(popup->InputCoordY, c.y);
    Tap(popup->BtnMove);
    if (c.move) {
      EXPECT_EQ(moves, (std::vector<std::string>{c.move}));
      EXPECT_TRUE(ui->toasts.empty());
      EXPECT_FALSE(popup->IsOpened());
    } else {
      EXPECT_TRUE(moves.empty());
      EXPECT_EQ(ui->toasts, (std::vector<std::string>{Zov::Extension::ToLocalize(100950)}));
      EXPECT_TRUE(popup->IsOpened());
      // A refused popup is still open, so it is closed by hand before the next case, which also
      // shows that its close button works after a refusal.
      Tap(popup->BtnClose->button);
      EXPECT_FALSE(popup->IsOpened());
    }
  }
}

}  // namespace
}  // namespace CommonWidgetsTest
