// The report form as the other commander's profile opens it: the reported
// name (with its guild's short name when there is one, typed text kept as
// typed), the first reason with an empty, editable text on every opening, a
// fixed text for the other reasons, and a confirm that sends nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "screens/commander/profile/ui_popup_commander_declaration.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderDeclarationTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Declaration = Zov::Scene::Ui::Content::Commander::UiPopupCommanderDeclaration;
using Reason = Declaration::DeclarationReason;
using Zov::Extension::ToLocalize;

// Opens the report form for a commander record pushed by Other() and checks the name, the reason
// toggles and the text field that follows them. The record must be in the store before the form
// opens, as the name is taken from it. Teardown closes the popups and steps two frames before it
// resets the store, so no form is left open when its data goes away.
class CommanderDeclarationTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCommanderDeclaration"});
  }
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // An empty guild stands for a commander without one.
  void Other(const std::string& nickname, const std::string& guild) {
    auto other = std::make_shared<P::CommanderOther>();
    other->account_id = "acc-9";
    other->commander = std::make_shared<P::CommanderOther::Information>();
    other->commander->nickname = nickname;
    other->commander->guild_short_name = guild;
    Zov::Data::Manager::UpdateSourceData({other});
    StepFrames(2);
  }
  // The index counts from 0 and is part of the object's name, so 2 finds "toggleReason2". An
  // absent toggle gives an empty reference.
  static Ref<DevKit_::Toggle_::ElementToggle> ReasonToggle(const Ref<Declaration>& popup, int i) {
    auto t = popup->togglegroupReason->transform()->Find("toggleReason" + std::to_string(i));
    return t ? t->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>() : Ref<DevKit_::Toggle_::ElementToggle>();
  }
};

TEST_F(CommanderDeclarationTest, TheNameShowsTheGuildOnlyWhenThereIsOneAndStaysAsTyped) {
  struct Case {
    const char* nickname;
    const char* guild;
    const char* shown;
  };
  // Each "[" is written as "[[]" because the label reads square brackets as markup. "ORB" and
  // "Vex" make "[ORB]Vex", shown through "[[]ORB]Vex"; the last nickname would otherwise turn into
  // a colour code.
  for (const Case& c : {Case{"Vex", "", "Vex"}, Case{"Vex", "ORB", "[[]ORB]Vex"}, Case{"[ff0000]Red", "", "[[]ff0000]Red"}}) {
    SCOPED_TRACE(c.shown);
    Other(c.nickname, c.guild);
    auto popup = OpenPopup<Declaration>(false, true);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelUserName->text(), c.shown) << "escaped, so the label shows the text as typed";
    EXPECT_EQ(popup->labelPopupName->text(), ToLocalize(103252));
    // Closed in every round, so the next name is read by a new opening.
    popup->Close();
    StepFrames(25);
  }
}

TEST_F(CommanderDeclarationTest, OnlyTheFirstReasonTakesTypedTextAndEveryOpeningStartsThere) {
  Other("Vex", "");
  auto popup = OpenPopup<Declaration>(false, true);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->labelToggleTitle.size(), 4u);
  EXPECT_EQ(popup->labelToggleTitle[2]->text(), ToLocalize(103443));
  EXPECT_EQ(popup->inputReason->DefaultText(), ToLocalize(103450));
  EXPECT_EQ(popup->Reason(), Reason::Hacking);
  EXPECT_TRUE(popup->inputReason->enabled());
  // Gives the switch of reasons something to overwrite; with an empty field the later checks would
  // prove less.
  Type(popup->inputReason, "speed hack");

  Tap(ReasonToggle(popup, 2));
  EXPECT_EQ(popup->Reason(), Reason::Slogan);
  EXPECT_EQ(popup->inputReason->Value(), ToLocalize(103449)) << "the fixed text replaces the typed one";
  EXPECT_FALSE(popup->inputReason->enabled()) << "and cannot be edited";
  Tap(ReasonToggle(popup, 0));
  EXPECT_EQ(popup->inputReason->Value(), "") << "back to the first reason: cleared";
  EXPECT_TRUE(popup->inputReason->enabled());

  // Confirm sends nothing and keeps the form.
  Tap(ReasonToggle(popup, 3));
  // Discards earlier calls, so the empty list below speaks for the confirm button alone.
  TakeCalls();
  Tap(popup->buttonConfirm);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(popup->IsOpened());

  // Closed and opened again: the first reason, an empty text.
  Tap(popup->buttonCancel);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  // The form was left on toggle 3 with its text locked, so the first reason and an editable, empty
  // field show that the old state was not carried over.
  popup = OpenPopup<Declaration>(false, true);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Reason(), Reason::Hacking);
  EXPECT_EQ(popup->inputReason->Value(), "");
  EXPECT_TRUE(popup->inputReason->enabled());
}

}  // namespace
}  // namespace CommanderDeclarationTest
