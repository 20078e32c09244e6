// The facade's popups on the one popup page, and the toasts it posts.
#include <gtest/gtest.h>

#include "data/store/local/toast_message.h"
#include "data/store/local_manager.h"
#include "ui/framework/toast_messages.h"
#include "ui/framework/ui_popup_page.h"
#include "ui_facade_fixture.h"

namespace UiFacadeTest {
namespace {

using UiFrameworkTest::PopupA;
using UiFrameworkTest::PopupB;
using UiFrameworkTest::PopupC;
using Zov::UI_;

class FacadePopupTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Install(Basic());
  }
};

TEST_F(FacadePopupTest, PopupsStackOnOnePageAndTheGettersFindThem) {
  EXPECT_FALSE(UI_::IsOpenedPopup());
  auto first = UI_::OpenPopUp<PopupA>();
  auto second = UI_::OpenPopUp<PopupA>();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.InstanceId(), second.InstanceId()) << "every call opens a further popup";
  EXPECT_TRUE(UI_::IsOpenedPopup());
  EXPECT_EQ(UI_::GetTopPopup<PopupA>().InstanceId(), second.InstanceId());
  EXPECT_FALSE(UI_::GetTopPopup<PopupB>());
  EXPECT_FALSE(UI_::GetPopUp<PopupB>());
  auto b = UI_::GetOrOpenPopUp<PopupB>();
  ASSERT_TRUE(b);
  EXPECT_EQ(UI_::GetOrOpenPopUp<PopupB>().InstanceId(), b.InstanceId()) << "an open one is found";
  // The popup page hands each its property: the defaults show the dim and
  // close on a touch on it.
  auto page = UI_::PopupPage();
  ASSERT_TRUE(page);
  auto top = page->CurrentTopPage().Value();
  auto property = std::dynamic_pointer_cast<Zov::Scene::Ui::UiPopupPage::Property>(top->Content);
  ASSERT_TRUE(property);
  EXPECT_FALSE(property->IsHideBackground);
  EXPECT_TRUE(property->IsCloseOnClickBackground);
}

TEST_F(FacadePopupTest, ClosePopUpTakesTheTopAsTheBackKeyAndOneBelowByItsId) {
  auto a = UI_::OpenPopUp<PopupA>();
  auto b = UI_::OpenPopUp<PopupB>();
  auto c = UI_::OpenPopUp<PopupC>();
  ASSERT_TRUE(a && b && c);
  a->Follow("a");
  c->Follow("c");
  Take();
  UI_::ClosePopUp<PopupC>();
  // The back key's way: the close sound and the Closed answer.
  EXPECT_EQ(Take(), (UiFrameworkTest::V{"sound 301003", "c answer 0"}));
  EXPECT_FALSE(c->IsOpened());
  UI_::ClosePopUp<PopupA>();
  EXPECT_FALSE(a->IsOpened());
  EXPECT_TRUE(b->IsOpened()) << "the top popup is not touched";
  EXPECT_EQ(UI_::GetTopPopup<PopupB>().InstanceId(), b.InstanceId());
  UI_::ClosePopUp<PopupC>();  // none open: nothing
  EXPECT_TRUE(b->IsOpened());
}

TEST_F(FacadePopupTest, CloseAllPopUpClosesEveryPopupAndThePage) {
  UI_::CloseAllPopUp();  // no popup page: nothing
  auto a = UI_::OpenPopUp<PopupA>();
  auto b = UI_::OpenPopUp<PopupB>(true, false);
  ASSERT_TRUE(a && b);
  Take();
  UI_::CloseAllPopUp();
  EXPECT_FALSE(a->IsOpened());
  EXPECT_FALSE(b->IsOpened());
  EXPECT_FALSE(UI_::IsOpenedPopup());
  const auto trace = Take();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "trigger Popup Close"), trace.end());
}

TEST_F(FacadePopupTest, WithoutAControllableLayerNothingOpens) {
  Install({SystemRoot()});
  EXPECT_FALSE(UI_::OpenPopUp<PopupA>());
  EXPECT_FALSE(UI_::GetOrOpenPopUp<PopupA>());
  EXPECT_FALSE(UI_::IsOpenedPopup());
  UI_::ClosePopUp<PopupA>();
  UI_::CloseAllPopUp();
}

// ---- toasts ----

namespace Toast = Zov::Data::Local::ToastMessage;
namespace Views = Zov::Scene::Ui::Content::ToastMessage;

TEST_F(FacadePopupTest, ToastsAreQueuedUnderTheirViewsAndCategories) {
  UI_::ShowToastMessage("Saved");
  UI_::ShowToastMessageBottomShip(3001, "Ships ready");
  UI_::ShowToastMessageItem(101, 2, "Got it");
  auto centre = Toast::ToastMessage::GetData(Toast::ToastCategory::CenterScroll);
  ASSERT_TRUE(centre);
  EXPECT_EQ(centre->UiType->Name, Views::ToastMessageCenterScroll::FullName);
  EXPECT_EQ(std::dynamic_pointer_cast<Views::ToastMessageCenterScroll::Data>(centre->Data)->Text, "Saved");
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::CenterScroll), 2);
  auto bottom = Toast::ToastMessage::GetData(Toast::ToastCategory::BottomScroll);
  ASSERT_TRUE(bottom);
  auto ship = std::dynamic_pointer_cast<Views::ToastMessageBottomScroll::Data>(bottom->Data);
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->ShipId, 3001);
  EXPECT_EQ(ship->Text, "Ships ready");
}

TEST_F(FacadePopupTest, TheReceivedItemsToastHoldsOnlyWhatWasReceived) {
  UI_::ShowToastReceiveItems({}, 0, 0, 0, 0);
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 0) << "nothing to show";
  UI_::ShowToastReceiveItems({}, 0, 0, 5, 0);
  auto data = Toast::ToastMessage::GetData<Views::ToastMessageRewardItems::Data>();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->Items.empty());
  EXPECT_EQ(data->Resources, (std::vector<std::pair<int32_t, int32_t>>{{3, 5}}));
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 1);
}

}  // namespace
}  // namespace UiFacadeTest
