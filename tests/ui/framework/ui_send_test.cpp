// Calls sent for an opening: their screen callbacks run while the opening
// lasts and are dropped (one debug line per call) once the frame has closed,
// been handed out again or been given other content, or the row has gone back
// to its pool; the call's own processing runs either way.
#include "ui/framework/ui_send.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_opening.h"
#include "core/ui/ui_page.h"
#include "net/web_protocol.h"
#include "framework_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "net/web_follow_up.h"
#include "ui/framework/outstanding_call.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_frame_item_pool.h"

namespace UiFrameworkTest {
namespace {

using Vantel::Framework::UI::IUiFrameContent;
using Vantel::Framework::UI::Opening;
using ZovTest::FakeHttpClient;

int g_sendForProcessed = 0;  // the call's own processing
std::vector<std::string>* g_sendForOrder = nullptr;  // where the processing is heard in order, if anywhere

class SendForLookup : public Zov::Net::Web::Protocol_<SendForLookup, Zov::Net::Web::RequestBase, Zov::Net::Web::ResponseBase> {
 public:
  std::string Url() const override { return "/api/lookup"; }
  void OnSuccess() override {
    ++g_sendForProcessed;
    if (g_sendForOrder) g_sendForOrder->push_back("processed");
  }
};

struct SendForContent : IUiFrameContent {};

class SendForTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    Install({});
    MakeRoots();
    g_sendForProcessed = 0;
    http = FakeHttpClient::Install();
    // Every answer waits for the test.
    http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
  }
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    FrameworkFixture::TearDown();
  }
  // Sends a call for `owner` whose three callbacks write to `heard`.
  template <class TOwner>
  void Send(const TOwner& owner) {
    Zov::Scene::Ui::SendFor(
        owner, std::make_shared<SendForLookup>(), [this](SendForLookup&) { heard.push_back("complete"); },
        [this](SendForLookup&) { heard.push_back("success"); }, [this](SendForLookup&) { heard.push_back("fail"); });
    StepFrames(2);
  }
  // Answers every open request with success, in order.
  void Answer() {
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      if (http->Requests()[i].open) http->Respond(i, FakeHttpClient::Ok(R"({"status":0})"));
      StepFrames(3);
    }
  }
  std::vector<std::string> Dropped(const ZovTest::LogCapture& logs) {
    std::vector<std::string> out;
    for (const auto& line : logs.Texts(Engine::LogLevel::Log)) {
      if (line.find("answered after the opening") != std::string::npos) out.push_back(line);
    }
    return out;
  }

  std::shared_ptr<FakeHttpClient> http;
  std::vector<std::string> heard;
};

TEST_F(SendForTest, AFrameHearsItsAnswerOnlyWhileItsOpeningLasts) {
  // What happens between the send and the answer, and whether the callbacks run.
  struct Case {
    const char* name;
    std::function<void(Ref<PlainFrame>&)> between;
    bool heard;
  };
  auto layer = main->ControllerbleLayer;
  const Case cases[] = {
      {"still open", [](Ref<PlainFrame>&) {}, true},
      {"another frame over it", [layer](Ref<PlainFrame>&) { (void)layer->OpenNewUiFrame<PlainFrame>(false); }, true},
      {"closed", [this](Ref<PlainFrame>& f) { f->Close(); StepFrames(2); }, false},
      {"closed and handed out again",
       [this, layer](Ref<PlainFrame>& f) {
         f->Close();
         StepFrames(2);
         // Frames come out of the pool until this one does.
         for (int i = 0; i < 10 && !f->IsOpened(); ++i) ASSERT_TRUE(layer->OpenNewUiFrame<PlainFrame>(false));
         ASSERT_TRUE(f->IsOpened()) << "the pool hands the same frame out again";
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layer->CloseAllUiFrame();
    StepFrames(2);
    heard.clear();
    g_sendForProcessed = 0;
    auto frame = layer->OpenNewUiFrame<PlainFrame>(false);
    ASSERT_TRUE(frame);
    ZovTest::LogCapture logs;
    Send(frame);
    c.between(frame);
    Answer();
    EXPECT_EQ(heard, (c.heard ? V{"complete", "success"} : V{}));
    EXPECT_EQ(g_sendForProcessed, 1) << "the call's own processing runs whoever listens";
    EXPECT_EQ(Dropped(logs), (c.heard ? V{} : V{"SendForLookup: answered after the opening that sent it ended; its "
                                               "screen callbacks are dropped"}))
        << "one line for the call, not one per callback";
  }
}

// A pooled frame's "on its way" mark: held while the call's opening lasts,
// clear for the next opening of the same frame.
TEST_F(SendForTest, APendingMarkLastsOnlyAsLongAsTheOpeningThatSetIt) {
  auto layer = main->ControllerbleLayer;
  auto frame = layer->OpenNewUiFrame<PlainFrame>(false);
  ASSERT_TRUE(frame);
  Zov::Scene::Ui::OutstandingCall mark;
  EXPECT_FALSE(mark);
  mark.Sent(*frame.Get());
  EXPECT_TRUE(mark) << "set for the open frame";
  mark.Clear();
  EXPECT_FALSE(mark) << "ended by its answer";
  mark.Sent(*frame.Get());
  frame->Close();
  StepFrames(2);
  EXPECT_FALSE(mark) << "the opening that set it has ended";
  for (int i = 0; i < 10 && !frame->IsOpened(); ++i) ASSERT_TRUE(layer->OpenNewUiFrame<PlainFrame>(false));
  ASSERT_TRUE(frame->IsOpened()) << "the pool hands the same frame out again";
  EXPECT_FALSE(mark) << "nor does it belong to the frame's next opening";
}

TEST_F(SendForTest, APopupHearsItsOwnAnswersOnlyWhileOpenAndThePageBeneathsAfter) {
  // Sent for the popup itself, or for what stays under it (a purchase
  // confirmed in a popup that closes at once and shows its result after).
  struct Case {
    const char* name;
    bool beneath;
    bool heard;
  };
  const Case cases[] = {
      {"for the popup", false, false},
      {"for the page beneath", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    auto popup = OpenPopup<PopupA>();
    ASSERT_TRUE(popup);
    if (c.beneath) {
      Send(Zov::Scene::Ui::OpeningBeneath(*popup.Get()));
    } else {
      Send(popup);
    }
    popup->Close();
    StepFrames(2);
    Answer();
    EXPECT_EQ(heard, (c.heard ? V{"complete", "success"} : V{}));
  }
}

// A popup page with no page under it: what stays under the popup is nothing,
// so a call sent for "beneath" belongs to the popup's own opening, not to none.
TEST_F(SendForTest, APopupWithNothingBeneathHearsItsAnswersOnlyWhileItsOwnOpeningLasts) {
  auto lone = Layer<UiPopupPage>(main->sceneObject(), "LonePopups");
  ASSERT_TRUE(lone && !lone->ParentPage());
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "still open");
    heard.clear();
    auto popup = lone->OpenNewUiFrame<PopupA>(false, std::make_shared<UiPopupPage::Property>(false, true));
    ASSERT_TRUE(popup);
    Send(Zov::Scene::Ui::OpeningBeneath(*popup.Get()));
    if (closed) {
      popup->Close();
      StepFrames(2);
    }
    Answer();
    EXPECT_EQ(heard, (closed ? V{} : V{"complete", "success"}));
    if (!closed) popup->Close();
    StepFrames(2);
  }
}

TEST_F(SendForTest, OtherContentEndsTheOpeningAndTheSameContentAgainDoesNot) {
  auto page = main->ControllerbleLayer;
  const auto first = std::make_shared<SendForContent>();
  auto frame = page->OpenUiFrame<PlainFrame>(true, first);
  ASSERT_TRUE(frame);
  Send(frame);
  // Shown on top again with its own content: the same opening.
  auto other = page->OpenNewUiFrame<PlainFrame>(true);
  ASSERT_TRUE(other);
  other->Close();
  StepFrames(2);
  ASSERT_TRUE(frame->IsOpened());
  Answer();
  EXPECT_EQ(heard, (V{"complete", "success"}));

  heard.clear();
  Send(frame);
  ASSERT_TRUE(page->OpenNewUiFrame<PlainFrame>(true));
  EXPECT_EQ(page->OpenUiFrame<PlainFrame>(true, std::make_shared<SendForContent>()), frame) << "the opened frame, reused";
  Answer();
  EXPECT_EQ(heard, V{}) << "the frame shows other content now";
}

TEST_F(SendForTest, ARowHearsItsAnswerOnlyForTheEntryItWasHandedOutFor) {
  auto popup = main->ControllerbleLayer->OpenNewUiFrame<PlainFrame>(false);
  ASSERT_TRUE(popup);
  auto rowObject = Engine::SceneObject::Create("Row");
  rowObject->transform()->SetParent(popup->transform(), false);
  auto resource = rowObject->AddComponent<Widgets::Widget>();
  Zov::Scene::Ui::Utility::UiFrameItemPool<Widgets::Widget> rows(resource);

  auto row = rows.Pop(popup.As<Engine::Component>());
  ASSERT_TRUE(row);
  Send(row);
  Answer();
  EXPECT_EQ(heard, (V{"complete", "success"})) << "handed out and shown";

  heard.clear();
  Send(row);
  rows.Push(row);
  EXPECT_EQ(rows.Pop(popup.As<Engine::Component>()), row) << "the same row, for another entry";
  Answer();
  EXPECT_EQ(heard, V{}) << "taken back and handed out again, in an earlier frame than the answer";

  heard.clear();
  Send(row);
  popup->Close();
  StepFrames(2);
  Answer();
  EXPECT_EQ(heard, V{}) << "the frame that holds the row closed";
}

TEST_F(SendForTest, ACallSentForNoOpeningAlwaysHearsItsAnswer) {
  Send(Opening::None());
  Answer();
  EXPECT_EQ(heard, (V{"complete", "success"}));
}

// A follow-up runs once on every answer, after the call's own processing and
// before the screen's callbacks, whether the opening lasts or not; what it
// sends is the data layer's, and the screen's callbacks still end with the
// opening (also when the screen's completion closes the frame before its
// success callback is asked).
TEST_F(SendForTest, AFollowUpRunsOnceOnEveryAnswerWhateverIsOpen) {
  struct Case {
    const char* name;
    bool closeBeforeTheAnswer;
    bool completionCloses;
    const char* body;
    V heard;
  };
  const Case cases[] = {
      {"open", false, false, R"({"status":0})", {"processed", "follow-up", "complete", "success"}},
      {"closed before the answer", true, false, R"({"status":0})", {"processed", "follow-up"}},
      {"closed by its completion", false, true, R"({"status":0})", {"processed", "follow-up", "complete"}},
      {"an error, open", false, false, R"({"status":1})", {"follow-up", "complete", "fail"}},
      {"an error, closed", true, false, R"({"status":1})", {"follow-up"}},
  };
  auto layer = main->ControllerbleLayer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layer->CloseAllUiFrame();
    StepFrames(2);
    heard.clear();
    g_sendForOrder = &heard;
    auto frame = layer->OpenNewUiFrame<PlainFrame>(false);
    ASSERT_TRUE(frame);
    std::shared_ptr<SendForLookup> next;
    bool openingLasted = true;
    Zov::Scene::Ui::SendThen(
        Opening::Of(*frame.Get()), std::make_shared<SendForLookup>(),
        std::function<void(SendForLookup&, const Opening&)>([&](SendForLookup&, const Opening& opening) {
          heard.push_back("follow-up");
          openingLasted = opening.IsCurrent();
          next = std::make_shared<SendForLookup>();
          Zov::Net::Web::Manager::Send(next);
        }),
        [&, frame](SendForLookup&) {
          heard.push_back("complete");
          if (c.completionCloses) frame->Close();
        },
        [&](SendForLookup&) { heard.push_back("success"); }, [&](SendForLookup&) { heard.push_back("fail"); });
    StepFrames(2);
    if (c.closeBeforeTheAnswer) {
      frame->Close();
      StepFrames(2);
    }
    const size_t first = http->Requests().size() - 1;
    http->Respond(first, FakeHttpClient::Ok(c.body));
    StepFrames(3);
    g_sendForOrder = nullptr;
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(openingLasted, !c.closeBeforeTheAnswer) << "the follow-up is handed the opening that sent";
    ASSERT_TRUE(next) << "the follow-up sends";
    EXPECT_TRUE(Zov::Net::Web::IsSentAsFollowUp(*next)) << "what a follow-up sends is the data layer's";
    Zov::Net::Web::Manager::Clear();
  }
}

}  // namespace
}  // namespace UiFrameworkTest
