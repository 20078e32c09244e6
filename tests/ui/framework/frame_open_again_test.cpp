// A frame opened again while it is open is given new content: whether the
// new content comes as a content object or is filled in by the caller after,
// the frame shows nothing of the last one, its buttons send for the new one
// only, and an answer to what the last one sent changes nothing. The pages
// that hold frames (the popup page) keep what they hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/web_protocol.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/fake_http_client.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"
#include "ui/widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Vantel::Framework::UI::IUiFrameContent;
using ZovTest::FakeHttpClient;

class AcceptQuest
    : public Zov::Net::Web::Protocol_<AcceptQuest, Zov::Net::Web::RequestBase, Zov::Net::Web::ResponseBase> {
 public:
  AcceptQuest() = default;
  explicit AcceptQuest(std::string quest) : quest_(std::move(quest)) {}
  std::string Url() const override { return "/api/quest/accept/" + quest_; }
  void OnSuccess() override {}

 private:
  std::string quest_;
};

struct QuestContent : IUiFrameContent {
  explicit QuestContent(std::string q) : quest(std::move(q)) {}
  std::string quest;
};

// A quest card as a screen writes one: the fill shows the quest's title and
// adds to Accept a handler that sends the acceptance for that quest; the
// answer shows on the card. A quest without a row leaves the card as it is.
class QuestCard : public Vantel::Framework::UI::UiFrame {
 public:
  QuestCard() = default;
  QuestCard(const QuestCard& other) = default;
  bool IsEnableBackAction() override { return true; }
  void SetContent(const std::shared_ptr<IUiFrameContent>& content) override {
    if (auto quest = std::dynamic_pointer_cast<QuestContent>(content)) Fill(quest->quest);
  }
  void Fill(const std::string& quest) {
    if (quest.rfind("Quest", 0) != 0) return;  // no row for it
    Title()->text(quest);
    Engine::Ref<QuestCard> self(this);
    Accept()->onClick.Add([self, quest] {
      Zov::Scene::Ui::SendFor(self, std::make_shared<AcceptQuest>(quest),
                              [self, quest](AcceptQuest&) { self->Title()->text(quest + " accepted"); });
    });
  }
  Engine::Ref<Widgets::Label> Title() { return transform()->Find("Title")->GetComponent<Widgets::Label>(); }
  Engine::Ref<Widgets::Button> Accept() { return transform()->Find("Accept")->GetComponent<Widgets::Button>(); }
};

const bool kQuestCardType = [] {
  Engine::TemplateTypes::Register<QuestCard>("UiWidgetsTest.QuestCard").Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();

std::shared_ptr<Engine::Template> QuestCardTemplate() {
  Engine::TemplateBuilder card("QuestCard");
  card.Active(false)
      .Add<QuestCard>()
      .Add<Widgets::Panel>()
      .Child(Engine::TemplateBuilder("Title").Add<Widgets::Label>({{"width", 300}, {"height", 40}}))
      .Child(Engine::TemplateBuilder("Accept")
                 .Add<Widgets::Sprite>({{"width", 200}, {"height", 80}})
                 .Add<Widgets::BoxCollider>({{"size", Engine::Vector3{200, 80, 0}}})
                 .Add<Widgets::Button>());
  return card.Make();
}

class FrameOpenAgainTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Install({QuestCardTemplate()});
    MakeRoots();
    http = FakeHttpClient::Install();
    http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
  }
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    WidgetsFixture::TearDown();
  }
  // The quests asked for since `from`, by the end of their paths.
  std::vector<std::string> Asked(size_t from) {
    std::vector<std::string> out;
    for (size_t i = from; i < http->Requests().size(); ++i) {
      const std::string& url = http->Requests()[i].request.url;
      out.push_back(url.substr(url.rfind('/') + 1));
    }
    return out;
  }
  Ref<QuestCard> Open(const std::string& quest, bool asContent) {
    auto layer = main->ControllerbleLayer;
    if (asContent) return layer->OpenUiFrame<QuestCard>(true, std::make_shared<QuestContent>(quest));
    auto card = layer->OpenUiFrame<QuestCard>(true);
    if (card) card->Fill(quest);
    return card;
  }
  std::shared_ptr<FakeHttpClient> http;
};

TEST_F(FrameOpenAgainTest, ShowsNothingOfTheLastContentAndDropsItsLateAnswer) {
  struct Case {
    const char* name;
    bool asContent;       // the new content comes as a content object, else the caller fills
    std::string second;   // the quest it is opened again for
    std::string title;    // what it shows then
    std::vector<std::string> acceptSends;
  };
  const Case cases[] = {
      {"content object, a quest with a row", true, "QuestB", "QuestB", {"QuestB"}},
      {"content object, a quest without a row", true, "unknown", "", {}},
      {"filled by the caller, a quest with a row", false, "QuestB", "QuestB", {"QuestB"}},
      {"filled by the caller, a quest without a row", false, "unknown", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto card = Open("QuestA", c.asContent);
    ASSERT_TRUE(card);
    const size_t first = http->Requests().size();
    Tap(card->Accept());
    ASSERT_EQ(Asked(first), (V{"QuestA"}));  // held

    auto again = Open(c.second, c.asContent);
    ASSERT_EQ(again, card) << "the open card, opened again";
    EXPECT_EQ(again->Title()->text(), c.title);
    const size_t second = http->Requests().size();
    Tap(again->Accept());

    // The answer to the first opening's acceptance comes late, and lets
    // what the tap queued behind it go out.
    http->Respond(first, FakeHttpClient::Ok(R"({"status":0})"));
    StepFrames(3);
    EXPECT_EQ(again->Title()->text(), c.title) << "the late answer wrote into the card";
    EXPECT_EQ(Asked(second), c.acceptSends) << "Accept sends for the new quest only";

    Zov::Net::Web::Manager::Clear();
    main->ControllerbleLayer->CloseAllUiFrame();
    StepFrames(2);
  }
}

// The popup page holds the popups: opening one more (the facade opens the
// popup page again for it) leaves the others open, answering their callers,
// in their order.
TEST_F(FrameOpenAgainTest, ThePopupPageOpenedAgainKeepsItsPopups) {
  auto a = OpenPopup<PopupA>();
  auto b = OpenPopup<PopupB>();
  ASSERT_TRUE(a && b);
  a->Follow("a");
  b->Follow("b");
  auto page = PopupPage();
  auto c = OpenPopup<PopupC>();
  ASSERT_TRUE(c);
  EXPECT_EQ(PopupPage(), page);
  EXPECT_TRUE(a->IsOpened() && b->IsOpened() && c->IsOpened());
  ASSERT_EQ(page->PageHistory().Count(), 3u);
  EXPECT_EQ(page->PageHistory()[0]->Form->UiFrame(), a.As<Vantel::Framework::UI::UiFrame>());
  EXPECT_EQ(page->PageHistory()[1]->Form->UiFrame(), b.As<Vantel::Framework::UI::UiFrame>());
  Take();
  // The background closes the top one only; the next answers its caller.
  Tap(page->uibuttonBackground);
  EXPECT_FALSE(c->IsOpened());
  EXPECT_TRUE(b->IsOpened());
  EXPECT_EQ(Take(), (V{"sound 301003"}));
  b->Answer(Result::Yes);
  EXPECT_EQ(Take(), (V{"sound 301003", "b answer 2"}));
  EXPECT_TRUE(a->IsOpened());
}

// An open popup taken for a new caller (GetOrOpenPopUp) is handed out
// again: its last caller is told it went away unanswered, and its answer
// goes to the new caller only.
TEST_F(FrameOpenAgainTest, APopupTakenForANewCallerAnswersOnlyTheNewOne) {
  auto b = OpenPopup<PopupB>();
  ASSERT_TRUE(b);
  b->Follow("first");
  Take();
  auto again = Zov::UI_::GetOrOpenPopUp<PopupB>();
  ASSERT_EQ(again, b);
  EXPECT_EQ(Take(), (V{"first answer 0", "sound 301004"})) << "the last caller told, then opened as a new one";
  again->Follow("second");
  again->Answer(Result::Yes);
  EXPECT_EQ(Take(), (V{"sound 301003", "trigger Popup Close", "second answer 2"}));
}

}  // namespace
}  // namespace UiWidgetsTest
