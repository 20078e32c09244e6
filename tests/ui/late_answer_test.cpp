// A late answer changes nothing: every page and popup of the two template
// lists is opened as the look test opens it (its sample content filled in),
// with every answer to what it sent held back; it is closed, and only then do
// the answers arrive, each a success in one run and an error code in
// another. The closed frame's callbacks belong to an opening that has ended:
// no page, popup, box or toast opens, no further call goes out, and the
// closed frame's widget tree (texts, shown flags, sprites, buttons' enabled
// flags) is what it was when it closed. What the calls' own processing posts
// to the data store still happens; only the screens' callbacks are dropped.
//
// A frame that must act on an answer after it closed goes on the exception
// list below with its reason; the list only shrinks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame_template_list.h"
#include "data/store/local/toast_message.h"
#include "net/web_manager.h"
#include "net/web_manager_queue.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/fake_http_client.h"
#include "support/recording_ui.h"
#include "ui/framework/ui_facade.h"
#include "widgets/widgets_fixture.h"
#include "looks/look_catalog.h"

namespace UiWidgetsTest {

namespace {

using Vantel::Framework::UI::UiFrameTemplateList;

// Frames whose callbacks may still act after they closed, by the frame's
// template name, each with its reason.
const std::map<std::string, std::string>& LateAnswerExceptions() {
  static const std::map<std::string, std::string> exceptions = {
      // Not an answer: the mission shortcut's fold animation runs on its own
      // timer from the opening and ends after the close, and the fold state is
      // kept across openings on purpose (one for every HUD).
      {"UiBottomShortcut", "its fold animation finishes on its own timer after the close"},
  };
  return exceptions;
}

// Frames not run at all, each with its reason.
const std::map<std::string, std::string>& LateAnswerNotRun() {
  static const std::map<std::string, std::string> notRun = {
  };
  return notRun;
}

// What a frame shows, one line per object in tree order.
void LateTreeLines(const Ref<Engine::Transform>& t, const std::string& indent, std::vector<std::string>& out) {
  if (!t) return;
  const auto o = t->sceneObject();
  std::string line = indent + o->name() + (o->activeSelf() ? "" : " (hidden)");
  if (auto label = o->GetComponent<Widgets::Label>()) line += " text=\"" + label->text() + "\"";
  if (auto sprite = o->GetComponent<Widgets::Sprite>()) line += " sprite=" + sprite->spriteName;
  if (auto button = o->GetComponent<Widgets::Button>()) line += button->isEnabled() ? " enabled" : " disabled";
  out.push_back(std::move(line));
  for (int i = 0; i < t->childCount(); ++i) LateTreeLines(t->GetChild(i), indent + " ", out);
}

std::vector<std::string> LateTree(const Ref<UiFrame>& frame) {
  std::vector<std::string> out;
  if (frame) LateTreeLines(frame->transform(), "", out);
  return out;
}

// Every frame open now, by instance.
std::map<int64_t, std::string> LateOpenFrames() {
  std::map<int64_t, std::string> open;
  for (const auto& f : Engine::FindObjectsOfType<UiFrame>()) {
    if (f && f->IsOpened()) open[f.InstanceId()] = f->sceneObject()->name();
  }
  return open;
}

// The toasts queued, by category (the head of each queue).
std::vector<const void*> LateToasts() {
  namespace T = Zov::Data::Local::ToastMessage;
  std::vector<const void*> heads;
  for (int32_t c = 0; c < T::kToastCategoryCount; ++c) {
    heads.push_back(T::ToastMessage::GetData(static_cast<T::ToastCategory>(c)).get());
  }
  return heads;
}

struct LateAnswerKind {
  const char* name;
  std::string body;
};

const LateAnswerKind kLateAnswerKinds[] = {
    {"success", R"({"status":0})"},
    // An error code the error table has no row for: the net layer's own
    // reaction stays silent, so whatever shows came from a screen.
    {"error code", R"({"status":1})"},
};

class LateAnswerTest : public WidgetsFixture {
 protected:
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    WidgetsFixture::TearDown();
  }

  // One frame, one kind of answer.
  void LateAnswers(std::type_index type, const std::string& frameName, const Variant& variant, const LateAnswerKind& answer) {
    SCOPED_TRACE(frameName + " answered late with " + answer.name);
    if (std::getenv("ZOV_LATE_ANSWER_TRACE")) std::cerr << frameName << " " << answer.name << std::endl;
    try {
      BeforeLook(variant);
      // The server holds every answer back until the test gives it.
      auto http = ZovTest::FakeHttpClient::Install();
      http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
      Zov::Net::Web::Manager::SetGameUrl("http://game");
      Zov::Net::Web::Manager::SetAccessToken("tok");
      Zov::Net::Web::Manager::IsEnable(true);
      Zov::Net::Web::Manager::Clear();

      const OpenedLook opened = OpenLook(type, variant);
      ASSERT_TRUE(opened.frame) << "the frame did not open";
      variant.fill(opened.frame);
      StepFrames(3);
      PutAwayLook(opened, variant, [this](int frames) { StepFrames(frames); });
      StepFrames(2);
      // What the opening sent, up to and with its close (a page may report
      // what was read as it goes to sleep).
      const size_t pending = Zov::Net::Web::PendingCallCount();
      const size_t startedAtOpen = http->Requests().size();
      const size_t onWire = http->OpenCount();
      if (pending == 0) {
        Zov::Net::Web::Manager::Clear();
        return;  // it asked for nothing
      }
      ++framesThatSent;
      ASSERT_FALSE(opened.frame && opened.frame->IsOpened()) << "the frame is still open";
      // What is there to compare with once the answers are in.
      const auto tree = LateTree(opened.frame);
      const auto framesBefore = LateOpenFrames();
      const auto toastsBefore = LateToasts();
      std::shared_ptr<ZovTest::RecordingUi> ui;
      if (!Zov::UI::Seam()) ui = ZovTest::RecordingUi::Install();
      const size_t expected = startedAtOpen + pending - onWire;

      // The answers, in the order the calls went out; each answer lets the
      // next queued call go on the wire.
      size_t next = startedAtOpen - onWire;
      for (size_t guard = 0; guard < expected + 8 && next < http->Requests().size(); ++guard, ++next) {
        if (http->Requests()[next].open) http->Respond(next, ZovTest::FakeHttpClient::Ok(answer.body));
        StepFrames(3);
      }
      StepFrames(5);
      std::vector<std::string> faults;
      if (http->Requests().size() > expected) {
        std::string paths;
        for (size_t i = expected; i < http->Requests().size(); ++i) paths += " " + http->Requests()[i].request.url;
        faults.push_back("a further call went out:" + paths);
      }
      for (const auto& [id, name] : LateOpenFrames()) {
        if (!framesBefore.count(id)) faults.push_back("the frame " + name + " opened");
      }
      if (LateToasts() != toastsBefore) faults.push_back("a toast was queued");
      if (ui) {
        for (const auto& box : ui->boxes) faults.push_back("a box opened: \"" + box.message + "\"");
        for (const auto& toast : ui->toasts) faults.push_back("a toast showed: \"" + toast + "\"");
        for (const auto& popup : ui->popups) faults.push_back("a popup opened: " + popup.popupClass);
        if (ui->mainPageOpened > 0) faults.push_back("the main page opened");
        Zov::UI::SetSeam(nullptr);
      }
      const auto after = LateTree(opened.frame);
      if (after != tree) {
        size_t i = 0;
        while (i < tree.size() && i < after.size() && tree[i] == after[i]) ++i;
        faults.push_back("the closed frame's tree changed at \"" + (i < tree.size() ? tree[i] : "<end>") +
                         "\": now \"" + (i < after.size() ? after[i] : "<end>") + "\"");
      }
      Zov::Net::Web::Manager::Clear();
      if (LateAnswerExceptions().count(frameName)) return;
      for (const auto& fault : faults) ADD_FAILURE() << fault;
    } catch (...) {
      ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
    }
  }

  // The frames of a run that sent something as they opened (each answer kind counted).
  size_t framesThatSent = 0;

  // Each frame is opened once in a run (one kind of answer), as the look
  // test opens it: a reopening is what the reopened-equals-fresh test covers.
  void LateAnswersOfList(const std::string& listResource, size_t chunk, size_t chunks, const LateAnswerKind& answer) {
    ASSERT_TRUE(Zov::UI_::Initialize(listResource)) << listResource;
    const auto list = Zov::UI_::UiFrameTemplateList();
    ASSERT_TRUE(list && !list->List.empty()) << listResource;
    LookScene();
    const auto looks = AllLooks();
    (void)Zov::UI_::Root();
    (void)Zov::UI_::Root3d();
    (void)Zov::UI_::RootSystem();
    StepFrame();
    for (size_t i = chunk; i < list->List.size(); i += chunks) {
      const auto& prototype = list->List[i];
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end()) {
        ADD_FAILURE() << listResource << " lists " << Engine::TypeName(type) << ", which the look catalogue does not fill";
        continue;
      }
      if (it->second.empty()) continue;  // drawn with the HUD it belongs to, never opened alone
      const std::string frameName = prototype->sceneObject()->name();
      if (LateAnswerNotRun().count(frameName)) continue;
      LateAnswers(type, frameName, it->second.front(), answer);
    }
    // The game list's frames read the server as they open: a chunk where
    // none did would mean the answers were never held back.
    if (listResource == UiFrameTemplateList::kBundleListResource) {
      EXPECT_GT(framesThatSent, 0u);
    }
    RecordProperty("framesThatSent", static_cast<int>(framesThatSent));
  }
};

struct LateRun {
  const char* name;
  const char* listResource;
  size_t chunk, chunks;
  size_t answer;  // into kLateAnswerKinds
};

void PrintTo(const LateRun& run, std::ostream* os) {
  *os << run.listResource << ", chunk " << run.chunk + 1 << " of " << run.chunks << ", "
      << kLateAnswerKinds[run.answer].name;
}

constexpr size_t kLateAnswerChunks = 8;

std::vector<LateRun> LateRuns() {
  std::vector<LateRun> runs;
  for (size_t answer = 0; answer < std::size(kLateAnswerKinds); ++answer) {
    runs.push_back({"Intro", UiFrameTemplateList::kIntroListResource, 0, 1, answer});
    for (size_t chunk = 0; chunk < kLateAnswerChunks; ++chunk) {
      runs.push_back({"Game", UiFrameTemplateList::kBundleListResource, chunk, kLateAnswerChunks, answer});
    }
  }
  return runs;
}

class LateAnswersOfEveryFrame : public LateAnswerTest, public ::testing::WithParamInterface<LateRun> {};

TEST_P(LateAnswersOfEveryFrame, ChangeNothing) {
  LateAnswersOfList(GetParam().listResource, GetParam().chunk, GetParam().chunks, kLateAnswerKinds[GetParam().answer]);
}

INSTANTIATE_TEST_SUITE_P(Lists, LateAnswersOfEveryFrame, ::testing::ValuesIn(LateRuns()),
                         [](const ::testing::TestParamInfo<LateRun>& info) {
                           return std::string(info.param.name) + "_" + std::to_string(info.param.chunk) +
                                  (info.param.answer == 0 ? "_Success" : "_ErrorCode");
                         });

// Every name on the exception list is a frame of the lists.
TEST_F(LateAnswerTest, TheExceptionsNameFramesOfTheLists) {
  std::set<std::string> names;
  for (const char* resource : {UiFrameTemplateList::kIntroListResource, UiFrameTemplateList::kBundleListResource}) {
    ASSERT_TRUE(Zov::UI_::Initialize(resource));
    for (const auto& prototype : Zov::UI_::UiFrameTemplateList()->List) names.insert(prototype->sceneObject()->name());
  }
  auto both = LateAnswerExceptions();
  both.insert(LateAnswerNotRun().begin(), LateAnswerNotRun().end());
  for (const auto& [name, reason] : both) {
    EXPECT_TRUE(names.count(name)) << name << " (" << reason << ") is no frame of the lists";
    EXPECT_FALSE(reason.empty()) << name;
  }
}

}  // namespace

}  // namespace UiWidgetsTest
