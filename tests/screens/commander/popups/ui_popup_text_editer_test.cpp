// The one-line text entry popup as its callers drive it: the chained
// setters, the refusal of an empty input, the price display and the pooled
// reuse that starts without the last caller's callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/popups/ui_popup_text_editer.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/payment.h"

namespace CommanderPopupsTest {
namespace {

using Editer = Zov::Scene::Ui::Content::Commander::UiPopupTextEditer;
using Engine::Ref;

// Opens the text entry popup through its chained setters, types into its input and checks the
// texts, the price and the callbacks that run. The callbacks receive the popup itself, so a
// confirm or submit handler reads the typed text from it. OpenSlogan gives the full set of
// setters, and the tests of the defaults open the popup bare. Gold comes from the data manager,
// which is reset before and after each test.
class UiPopupTextEditerTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupTextEditer"});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void SetGold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData(
        Zov::Data::SourceDatas{std::make_shared<Zov::Data::Source::Packet::Cash>(gold)});
    StepFrames(2);
  }
  template <class T>
  static bool Shown(const Ref<T>& w) {
    // A null reference and a widget under an inactive parent both count as not shown.
    return w && w->sceneObject()->activeInHierarchy();
  }
  // Opened as every caller opens it: the setters in their order, then Refresh.
  Ref<Editer> OpenSlogan(std::vector<std::string>* confirmed, int64_t price) {
    auto popup = OpenPopup<Editer>(false, true);
    if (!popup) return popup;
    // One price drives two settings: 500 shows the payment and 0 switches to the free marker. The
    // confirm handler keeps a pointer to the test's list, so that list must live for as long as
    // the handler can run.
    popup->SetTitle([](Editer&) { return std::string("Slogan"); })
        .SetDescription([](Editer&) { return std::string("Tell the sector who you are."); })
        .SetInputDefaultText([](Editer&) { return std::string("Enter a slogan"); })
        .SetInputStartText([](Editer&) { return std::string(); })
        .SetInputMaxTextLength([](Editer&) { return 10; })
        .SetConfirmButtonText([](Editer&) { return std::string("Change"); })
        .SetPaymentItem([](Editer&) { return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold)); })
        .SetPrice([price](Editer&) { return price; })
        .SetPaymentActive([price](Editer&) { return price > 0; })
        .SetOnConfirm([confirmed](Editer& e) { confirmed->push_back(e.text()); })
        .Refresh();
    StepFrames(2);
    return popup;
  }
};

TEST_F(UiPopupTextEditerTest, ShowsTheCallersTextsAndConfirmsTheTypedTextThenCloses) {
  SetGold(1000);
  std::vector<std::string> confirmed;
  auto popup = OpenSlogan(&confirmed, 500);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Slogan");
  EXPECT_EQ(popup->labelDescription->text(), "Tell the sector who you are.");
  EXPECT_EQ(popup->inputText->DefaultText(), "Enter a slogan");
  EXPECT_EQ(popup->inputText->MaxCharacterCount(), 10);
  // The confirm text goes to a list of labels, and each one has to carry it.
  for (const auto& label : popup->labelConfirmButton) EXPECT_EQ(label->text(), "Change");
  EXPECT_TRUE(Shown(popup->widgetPayment));
  EXPECT_FALSE(Shown(popup->widgetFree));
  EXPECT_EQ(popup->labelPrice->text(), "500");
  EXPECT_EQ(popup->spritePriceResource->spriteName, "110500");
  EXPECT_EQ(popup->labelPrice->color, Engine::Color::white());
  EXPECT_TRUE(Shown(popup->widgetCover)) << "covered while nothing is typed";

  // With nothing typed, the tap must neither run the handler nor close the popup.
  Tap(popup->buttonConfirm);
  EXPECT_TRUE(confirmed.empty()) << "an empty input confirms nothing";
  EXPECT_TRUE(popup->IsOpened());

  Type(popup->inputText, "Onward to the rim");
  // The typed text has 17 characters and the limit is 10, so "Onward to " remains. Its last
  // character is a space, which is kept and also reaches the confirm handler.
  EXPECT_EQ(popup->text(), "Onward to ") << "held to the caller's limit";
  EXPECT_FALSE(Shown(popup->widgetCover));
  Tap(popup->buttonConfirm);
  EXPECT_EQ(confirmed, (std::vector<std::string>{"Onward to "}));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupTextEditerTest, ShortGoldColoursThePriceAndAFreeChangeShowsTheFreeMarker) {
  // One gold less than the price of 500, so the colour is tested right at the edge.
  SetGold(499);
  std::vector<std::string> confirmed;
  auto popup = OpenSlogan(&confirmed, 500);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPrice->color, Engine::Color(1, 0, 0));
  popup->Close();
  StepFrames(25);

  // The gold is still 499; the price of 0 makes the payment callback return false, and that is
  // what swaps the two widgets.
  popup = OpenSlogan(&confirmed, 0);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->widgetPayment));
  EXPECT_TRUE(Shown(popup->widgetFree));
}

TEST_F(UiPopupTextEditerTest, WithoutCallbacksTheLimitIsFiftyThePriceZeroGoldAndThePriceShown) {
  auto popup = OpenPopup<Editer>(false, true);
  ASSERT_TRUE(popup);
  // No setter has been called, so each value read below is a default.
  popup->Refresh();
  EXPECT_EQ(popup->inputText->MaxCharacterCount(), 50);
  EXPECT_EQ(popup->labelTitle->text(), "");
  EXPECT_EQ(popup->labelPrice->text(), "0");
  EXPECT_EQ(popup->spritePriceResource->spriteName, "110500");
  EXPECT_TRUE(Shown(popup->widgetPayment));
  EXPECT_FALSE(Shown(popup->widgetFree));
  // A type that is no payment kind reads as gold too.
  popup->SetPaymentItem([](Editer&) { return std::optional<std::type_index>(typeid(int)); });
  // Here the callback exists and returns a type, unlike the missing callback above, so this is a
  // second way into the fallback to gold.
  EXPECT_EQ(popup->spritePriceResource->spriteName, "110500");
}

TEST_F(UiPopupTextEditerTest, SubmitRunsTheSubmitCallbackAndKeepsThePopupOpen) {
  auto popup = OpenPopup<Editer>(false, true);
  ASSERT_TRUE(popup);
  std::vector<std::string> submitted;
  // Only a submit handler is set. Submitting and confirming are separate paths, and just the
  // confirm button closes the popup in these tests.
  popup->SetOnSubmit([&submitted](Editer& e) { submitted.push_back(e.text()); }).Refresh();
  popup->inputText->SetValue("Hello", false);
  // Raises the input's own event directly, so the handler runs only if the popup has connected
  // itself to that event.
  popup->inputText->OnSubmit.Invoke();
  EXPECT_EQ(submitted, (std::vector<std::string>{"Hello"}));
  EXPECT_EQ(popup->text(), "Hello");
  StepFrames(3);
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(UiPopupTextEditerTest, APooledPopupComesBackWithoutTheLastCallersCallbacksButWithItsText) {
  std::vector<std::string> confirmed;
  auto popup = OpenSlogan(&confirmed, 0);
  ASSERT_TRUE(popup);
  Type(popup->inputText, "First");
  // Closed without a confirm, so the list stays empty and a later entry could come only from the
  // second opening.
  popup->Close();
  StepFrames(25);

  auto again = OpenPopup<Editer>(false, true);
  ASSERT_TRUE(again);
  ASSERT_EQ(again.Get(), popup.Get()) << "the pool gives the same popup back";
  // Read before a setter or Refresh touches the reopened popup, so this is the text exactly as the
  // pool kept it.
  EXPECT_EQ(again->text(), "First") << "the text stays until a start text is applied";
  // A start text equal to the input's value raises no change: text and cover stay.
  again->SetInputStartText([](Editer&) { return std::string("First"); }).SetTitle(nullptr).SetInputMaxTextLength(nullptr);
  EXPECT_EQ(again->text(), "First");
  EXPECT_FALSE(Shown(again->widgetCover));
  EXPECT_EQ(again->labelTitle->text(), "") << "the last caller's title is gone";
  // Passing nullptr counts as having no callback, so the limit returns to 50 and does not stay at
  // the earlier 10.
  EXPECT_EQ(again->inputText->MaxCharacterCount(), 50);
  // The input holds "First", so the refusal of empty text does not apply here. The list stays
  // empty because no confirm handler is left, and the popup closes all the same.
  Tap(again->buttonConfirm);
  EXPECT_TRUE(confirmed.empty()) << "the last caller's confirm never runs";
  StepFrames(25);
  EXPECT_FALSE(again->IsOpened());
}

}  // namespace
}  // namespace CommanderPopupsTest
