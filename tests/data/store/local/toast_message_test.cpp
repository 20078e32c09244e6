// The toast queue: one toast at a time per category, categories side by side,
// the view registry and its default categories, and removal without notice.
#include "data/store/local/toast_message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/local/data_local.h"
#include "support/loop_fixture.h"

namespace {

namespace Local = Zov::Data::Local;
using Local::ToastMessage::ToastCategory;
using Local::ToastMessage::ToastMessage;
using Local::ToastMessage::ToastViewTypePtr;

// The queue finds the view by the C++ type of the data. The text plays no part in that; it lets
// the tests tell several toasts of this type apart.
struct CenterData : Local::ToastMessage::IToastData {
  explicit CenterData(std::string t = "") : text(std::move(t)) {}
  std::string text;
};
// These three carry no content and differ only in type, which is enough to select a view.
// UnknownData is deliberately left out of the registrations in SetUp.
struct NoticeData : Local::ToastMessage::IToastData {};
struct PlainData : Local::ToastMessage::IToastData {};
struct UnknownData : Local::ToastMessage::IToastData {};

// What the toast page does with the queue: opens the head of a category when
// told to, and advances its view's category when a frame closes.
class PageStandIn {
 public:
  PageStandIn() {
    // The lambda captures this, so the object must stay at the address where it was constructed
    // and must not be copied or moved.
    callback_ = Zov::Data::MakeCallback<Local::ITargetData<>>([this](const Local::ITargetDataPtr&) { OnChange(); });
    Local::Manager::AddOnChangeTargetDataCallback<Local::ToastMessage::Target::TargetToastMessage>(callback_);
  }
  // Looks for the first open frame whose view closes the given category, which may differ from the
  // category the toast was queued in. Without a match it does nothing.
  void CloseFirst(ToastCategory frameCategory) {
    for (auto it = open.begin(); it != open.end(); ++it) {
      if (it->second->CloseCategory() == frameCategory) {
        // The view pointer is copied out because erase destroys the entry. The erase must also
        // come before GoToNext, which can run OnChange before it returns; that appends to the same
        // vector and could invalidate the iterator.
        const auto view = it->second;
        open.erase(it);
        ToastMessage::GoToNext(view->CloseCategory());
        return;
      }
    }
  }
  std::vector<std::string> opened;  // "view:category"
  std::vector<std::pair<ToastCategory, ToastViewTypePtr>> open;

 private:
  void OnChange() {
    auto target = Local::DataLocal::ToastMessage();
    const ToastCategory category = target->OpenCategory();
    // Not every change is a request to show something. Without this check, a toast added behind an
    // open one would open the head a second time.
    if (!target->StateOf(category).IsOpen) return;
    auto head = ToastMessage::GetData(category);
    if (!head) return;
    // The number is the enum value: Notice is 0, Center 1 and Bottom 2, so "ToastMessageCenter:2"
    // is the center view opened for the bottom category.
    opened.push_back(head->UiType->Name + ":" + std::to_string(static_cast<int>(category)));
    open.emplace_back(category, head->UiType);
  }
  Local::LocalCallback callback_;
};

class ToastMessageTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ToastMessage::RegisterView<CenterData>("ToastMessageCenter", ToastCategory::Center);
    ToastMessage::RegisterView<NoticeData>("ToastMessageTopNotice", ToastCategory::Notice);
    // Registered without a default category, so its toasts go to Center unless the caller names
    // another.
    ToastMessage::RegisterView<PlainData>("ToastMessagePlain", std::nullopt);
    Local::Manager::Reset();
  }
};

// A toast stays at the head of its queue while it is shown, so the count is 3 with "a" open. Each
// close removes the head and opens the next, in the order added.
TEST_F(ToastMessageTest, ThreeToastsOfOneCategoryOpenOneAtATime) {
  PageStandIn page;
  for (const char* text : {"a", "b", "c"}) ToastMessage::AddMessage(std::make_shared<CenterData>(text));
  EXPECT_EQ(page.opened, std::vector<std::string>{"ToastMessageCenter:1"});
  EXPECT_EQ(ToastMessage::GetDataCount(ToastCategory::Center), 3);
  EXPECT_EQ(ToastMessage::GetData<CenterData>()->text, "a");

  page.CloseFirst(ToastCategory::Center);
  EXPECT_EQ(page.opened.size(), 2u);
  EXPECT_EQ(ToastMessage::GetData<CenterData>()->text, "b");
  page.CloseFirst(ToastCategory::Center);
  EXPECT_EQ(page.opened.size(), 3u);
  EXPECT_EQ(ToastMessage::GetData<CenterData>()->text, "c");
  page.CloseFirst(ToastCategory::Center);
  // The third close finds nothing to open: the list stays at three entries, and both flags are
  // cleared so that a later toast can open.
  EXPECT_EQ(page.opened.size(), 3u);
  EXPECT_FALSE(ToastMessage::Exist(ToastCategory::Center));
  const auto& state = Local::DataLocal::ToastMessage()->StateOf(ToastCategory::Center);
  EXPECT_FALSE(state.IsOpen);
  EXPECT_FALSE(state.IsOpening);
}

// An open Center toast does not hold back a Notice one; both open without any close in between.
TEST_F(ToastMessageTest, CategoriesShowSideBySide) {
  PageStandIn page;
  ToastMessage::AddMessage(std::make_shared<CenterData>("a"));
  ToastMessage::AddMessage(std::make_shared<NoticeData>());
  EXPECT_EQ(page.opened, (std::vector<std::string>{"ToastMessageCenter:1", "ToastMessageTopNotice:0"}));
}

TEST_F(ToastMessageTest, CategoryComesFromTheCallerTheViewOrCenter) {
  PageStandIn page;
  // The explicit Bottom wins over the view's default Center. The view itself stays the same, and
  // so does the category it advances on closing.
  ToastMessage::AddMessage(std::make_shared<CenterData>("x"), ToastCategory::Bottom);
  ToastMessage::AddMessage(std::make_shared<PlainData>());
  EXPECT_EQ(page.opened, (std::vector<std::string>{"ToastMessageCenter:2", "ToastMessagePlain:1"}));
  EXPECT_TRUE(ToastMessage::Exist(ToastCategory::Bottom));
  EXPECT_TRUE(ToastMessage::Exist<PlainData>());

  // The view advances its own category on closing, not the explicit one.
  page.CloseFirst(ToastCategory::Center);
  // The frame closed is the CenterData one, although its data sits in the Bottom queue.
  // GoToNext(Center) therefore takes the head of the other queue.
  EXPECT_TRUE(ToastMessage::Exist(ToastCategory::Bottom)) << "the bottom toast stays queued";
  EXPECT_FALSE(ToastMessage::Exist<PlainData>()) << "the Center head (the plain toast) was taken";
}

TEST_F(ToastMessageTest, UnknownDataIsDroppedAndRemovalTellsNobody) {
  PageStandIn page;
  // No view is registered for this type, so the message is not queued at all and the lookups below
  // return null.
  ToastMessage::AddMessage(std::make_shared<UnknownData>());
  EXPECT_TRUE(Local::DataLocal::ToastMessage()->Messages().empty());
  EXPECT_EQ(ToastMessage::GetData(ToastCategory::Center), nullptr);
  EXPECT_EQ(ToastMessage::GetData<UnknownData>(), nullptr);

  ToastMessage::AddMessage(std::make_shared<CenterData>("a"));
  ToastMessage::AddMessage(std::make_shared<CenterData>("b"));
  // Removes one toast of the type, the first, so "a" goes and "b" becomes the head. The page is
  // not told, so its list stays at one entry.
  ToastMessage::RemoveData<CenterData>();
  EXPECT_EQ(page.opened.size(), 1u);
  EXPECT_EQ(ToastMessage::GetDataCount(ToastCategory::Center), 1);
  EXPECT_EQ(ToastMessage::GetData<CenterData>()->text, "b");

  // GoToNext on an empty category only clears its flags.
  ToastMessage::GoToNext(ToastCategory::Notice);
  EXPECT_FALSE(Local::DataLocal::ToastMessage()->StateOf(ToastCategory::Notice).IsOpening);
  EXPECT_EQ(ToastMessage::GetDataCount(ToastCategory::Center), 1);
}

TEST_F(ToastMessageTest, AStoreResetEmptiesTheQueue) {
  ToastMessage::AddMessage(std::make_shared<CenterData>("a"));
  // The target is fetched again after the reset, and both the messages and the opening flag set by
  // the add must be gone; a flag left up could block the category's next toast.
  Local::Manager::Reset();
  EXPECT_TRUE(Local::DataLocal::ToastMessage()->Messages().empty());
  EXPECT_FALSE(Local::DataLocal::ToastMessage()->StateOf(ToastCategory::Center).IsOpening);
}

}  // namespace
