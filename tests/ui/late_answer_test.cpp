// A late answer changes nothing: every page and popup of the two template
// lists is opened as the look test opens it (its sample content filled in),
// every shown button of it is tapped (toggles aside; a box a tap opens that
// asks, a gold confirmation, is agreed to through the UI camera with the gold
// to pay; what else a tap opens is closed again), with every answer to what
// the opening and the taps sent
// held back; it is closed and opened again on a second state (its second
// drawing where its look has one, over a second player's state), and only
// then do the held answers arrive, each a success without fields in one run
// and an error code in another. Each frame is run a second way too: not
// closed, but opened again while it is open, as its opener gives it new
// content (its page opens it again, an open popup is taken for another
// caller), on the second state, before the held answers arrive. Either way
// the first opening's callbacks belong to an opening that has ended, also
// when the pool handed the same frame out again or it never closed (a frame
// that asks only whether it is open passes that): no page, popup, box or
// toast opens (but the toasts a step of the answer tells whatever is open, a
// SendThen follow-up's: what the server did for the player), no further call
// goes out, and the reopened frame and every
// open frame show what they showed before the error answers came
// (ShownLine: texts, sprites, colours, sizes, progress values, shown,
// enabled and touchable flags, toggles, inputs). What the calls' own
// processing posts to the data store still happens, and the open frames
// rightly show it, so after a success only what opens, closes, shows or is
// sent is compared; only the screens' callbacks are dropped.
//
// A frame that must act on an answer after it closed goes on the exception
// list below with its reason; the list only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame_template_list.h"
#include "core/ui/ui_page.h"
#include <nlohmann/json.hpp>

#include "core/x/x_json_parser.h"
#include "data/store/local/toast_message.h"
#include "data/records/source_data.h"
#include "data/state/signal_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/store_watch.h"
#include "net/web_follow_up.h"
#include "net/web_protocol.h"
#include "net/web_manager.h"
#include "net/web_manager_queue.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/store/purchase/store_purchase.h"
#include "support/fake_http_client.h"
#include "support/recording_ui.h"
#include "ui/framework/ui_facade.h"
#include "widgets/widgets_fixture.h"
#include "looks/look_catalog.h"
#include "registry_support.h"
#include "shown_lines.h"
#include "target_writing.h"

namespace UiWidgetsTest {

namespace {

using Vantel::Framework::UI::UiFrameTemplateList;

// Frames whose callbacks may still act after they closed, by the frame's
// template name, each with its reason.
const std::map<std::string, std::string>& LateAnswerExceptions() {
  static const std::map<std::string, std::string> exceptions = {
      // Not an answer: what the clock moves while the answers are given.
      {"UiCommandCenterRepair",
       "its hull points and the price of an immediate repair follow the game clock (3,100 then 3,099), which "
       "moves while the answers are given: not an answer"},
      // Answers that must act after the frame closed.
      {"UiContinuePay",
       "a payout collected in the last opening reads the fund centre's marks and the list again when it is "
       "answered, also after the page closed: a refresh chain of the data store kept on purpose (the HUD's marks "
       "follow the payout), tested by the page's own tests"},
      {"UiRecordPay",
       "a tier collected in the last opening reads the list and then the fund centre's menu again when it is "
       "answered, also after the page closed: the same refresh chain of the data store, kept on purpose"},
      {"FrameVoyageLogRewards",
       "a reward claimed in the last opening reads the log and the fund centre's marks again when it is "
       "answered, also after the page closed: the same refresh chain of the data store, kept on purpose and "
       "tested by the page's own tests"},
      {"UiPopupUserInformation",
       "the popup closes as its invitation goes out, and the answer is sent for the invite list beneath it: the "
       "toast that the invitation was sent and the list of recommended players read again belong to that "
       "list, which opening the popup again for another player leaves open"},
      {"UiMailList",
       "a late success, with its full sample, posts the mail categories, which the list opened again follows: it "
       "reads its category's first page again (the open list's own reaction to the store, not the answer's "
       "callback)"},
      {"UiMailWarList",
       "the same as the mail list: the list opened again reads its category's first page again when a late "
       "success posts the categories"},
      {"UiGuildJoinInfo",
       "a join answered after the page closed still tells the player its outcome, and a join that took them in "
       "still opens the guild's home over the main page: what the join means for the player, run as the call's "
       "follow-up whatever is open (the refusal's reload stays the page's), tested by the page's own tests"},
      {"UiStorePackage",
       "a purchase check answered without its result tells the client that its package list is out of date, and "
       "the check call itself asks for the list again (the net layer's own processing, whatever is open); the "
       "screen's toast follows the opening that bought"},
  };
  return exceptions;
}

// Frames not run at all, each with its reason.
const std::map<std::string, std::string>& LateAnswerNotRun() {
  static const std::map<std::string, std::string> notRun = {
  };
  return notRun;
}

// Every frame open now with what it shows, by instance.
std::map<int64_t, std::vector<std::string>> LateOpenFrames() {
  std::map<int64_t, std::vector<std::string>> open;
  for (const auto& [id, frame] : OpenFramesNow()) open[id] = ShownTree(frame->sceneObject());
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

// The toasts queued while it lives, told apart as they are queued: those a
// step of an answer that runs whatever is open queues (a SendThen follow-up,
// the call's own handling: what the server did for the player, told to them
// whatever is open) and the rest, which only a screen's callback can queue.
class QueuedToasts {
 public:
  QueuedToasts() {
    namespace T = Zov::Data::Local::ToastMessage;
    _held = Held();
    _onChange = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([this](const Zov::Data::Local::ITargetDataPtr&) {
      const size_t held = Held();
      if (held > _held) (Zov::Net::Web::InFollowUp() ? asAnswers : byScreens) += held - _held;
      _held = held;
    });
    Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<T::Target::TargetToastMessage>(_onChange);
  }
  ~QueuedToasts() {
    Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<
        Zov::Data::Local::ToastMessage::Target::TargetToastMessage>(_onChange);
  }
  QueuedToasts(const QueuedToasts&) = delete;
  QueuedToasts& operator=(const QueuedToasts&) = delete;
  size_t asAnswers = 0, byScreens = 0;

 private:
  static size_t Held() {
    const auto target = Zov::Data::Local::ToastMessage::ToastMessage::GetTarget();
    return target ? target->Messages().size() : 0;
  }
  size_t _held = 0;
  Zov::Data::Local::LocalCallback _onChange;
};

struct LateAnswerKind {
  const char* name;
  std::string body;  // empty: the call's own sample answer
  bool postsToStore;  // the calls' own processing of the answer posts to the store
};

// A call's answer of a kind: the error body, or the development server's
// sample of the call whole (the empty success for a call it has no sample of).
Engine::Net::HttpResponse AnswerOfKind(const std::string& body, const Engine::Net::HttpRequest& request) {
  if (!body.empty()) return ZovTest::FakeHttpClient::Ok(body);
  Engine::Net::HttpResponse sample = SampleAnswer(request);
  if (sample.responseCode != 200) return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  return sample;
}

const LateAnswerKind kLateAnswerKinds[] = {
    // A success with the call's full sample body: the calls' own processing
    // posts it to the store, which the reopened frame and the open frames
    // rightly show; what a screen's callback would do (open, close, show a
    // box or toast, send) is compared, and what the store ends with is the
    // store test's below.
    {"success", "", true},
    // An error code the error table has no row for: the net layer's own
    // reaction stays silent, so whatever shows came from a screen.
    {"error code", R"({"status":1})", false},
};

class LateAnswerTest : public WidgetsFixture {
 protected:
  // The player's gold, enough for any confirmation a tap opens.
  static void PlentyOfGold() {
    auto cash = Zov::Data::Manager::Common::Cash();
    if (!cash) {
      cash = std::make_shared<Zov::Data::Target::CashData>();
      Zov::Data::Manager::Common::SetCash(cash);
    }
    cash->gold = 1'000'000'000;
  }
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    WidgetsFixture::TearDown();
  }

  // A transport whose server holds every answer back until the test gives it.
  static std::shared_ptr<ZovTest::FakeHttpClient> HoldEveryAnswer() {
    auto http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
    Zov::Net::Web::Manager::Clear();
    return http;
  }

  // The open frame opened again as its opener gives it new content: a popup
  // taken for another caller, a page's frame opened again on its page.
  Ref<UiFrame> OpenAgainWhileOpen(std::type_index type, const OpenedLook& opened, const Variant& variant) {
    if (opened.frame.As<Zov::Scene::Ui::PopupContent>()) {
      Zov::UI_::HandOutAgain(opened.frame);
      return opened.frame;
    }
    if (variant.where == Where::InMenu) return Zov::UI_::Controllable()->OpenUiFrame(type, false);
    return OpenLook(type, variant).frame;
  }

  // One frame, one kind of answer; with `whileOpen` the frame is opened
  // again without a close.
  void LateAnswers(std::type_index type, const std::string& frameName, const Variant& first, const Variant& second,
                   const LateAnswerKind& answer, bool whileOpen) {
    SCOPED_TRACE(frameName + " answered late with " + answer.name + (whileOpen ? ", opened again while open" : ""));
    if (std::getenv("ZOV_LATE_ANSWER_TRACE")) std::cerr << frameName << " " << answer.name << std::endl;
    const FrameStepper step = [this](int frames) { StepFrames(frames); };
    try {
      BeforeLook(first);
      // The server holds every answer back until the test gives it.
      auto http = HoldEveryAnswer();

      std::optional<RowsFound> rows(std::in_place);
      const OpenedLook opened = OpenLook(type, first);
      ASSERT_TRUE(opened.frame) << "the frame did not open";
      first.fill(opened.frame);
      StepFrames(3);
      // The tables the frame read, which the second state changes, and what it showed.
      const ReadOnFirstState firstRead = rows->Read();
      rows.reset();
      const auto shownFirst = ShownTree(opened.frame->sceneObject());
      const size_t calledOpening = CallsSoFar(*http);
      // Every shown button tapped, what it sends held with the rest.
      size_t sent = 0;
      // A purchase behind its gold confirmation is agreed to, with the gold to pay.
      PlentyOfGold();
      if (opened.frame->IsOpened()) (void)Reaches(opened.frame, http, step, true, &sent, true);
      buttonsThatSent += sent;
      const auto page = opened.frame.As<Vantel::Framework::UI::UiPage>();
      const bool holdsFrames = page && page->OpenedUiFrames().Count() > 0;
      if (whileOpen && (!opened.frame->IsOpened() || holdsFrames)) {
        // A tap closed it, so there is no open frame to give new content; or
        // it holds frames of its own, and opened again it keeps them and its
        // opening, so what it sent is still its business.
        if (holdsFrames && opened.frame->IsOpened()) ++framesKeptWhileOpen;
        Zov::Net::Web::Manager::Clear();
        PutAwayLook(opened, first, step);
        StepFrames(2);
        return;
      }
      if (!whileOpen) {
        PutAwayLook(opened, first, step);
        StepFrames(2);
      }
      // What the opening and its taps sent, up to and with its close (a page
      // may report what was read as it goes to sleep).
      const size_t held = CallsSoFar(*http);
      if (held == 0) {
        Zov::Net::Web::Manager::Clear();
        return;  // it asked for nothing
      }
      ++framesThatSent;
      if (held > calledOpening) ++framesWhoseTapsSent;
      if (!whileOpen) {
        ASSERT_FALSE(opened.frame && opened.frame->IsOpened()) << "the frame is still open";
      }

      // Opened again on the second state (every record and table row the
      // drawing sets up changed but for its keys, over the second player's
      // state); its own calls queue behind the held ones.
      SecondState changed(firstRead);
      BeforeLook(second);
      SecondSampleState();
      OpenedLook again;
      if (whileOpen) {
        again = opened;
        again.frame = OpenAgainWhileOpen(type, opened, second);
        ASSERT_EQ(again.frame, opened.frame) << "the open frame was not opened again";
      } else {
        again = OpenLook(type, second);
      }
      ASSERT_TRUE(again.frame) << "the frame did not open again";
      second.fill(again.frame);
      StepFrames(3);
      changed.Settled();
      if (again.frame == opened.frame) ++framesReopened;
      // What there is to compare with once the answers are in.
      const auto tree = ShownTree(again.frame->sceneObject());
      if (tree != shownFirst) {
        ++framesOnADifferentState;
      } else {
        sameOnBoth.push_back(frameName);
      }
      const auto framesBefore = LateOpenFrames();
      const auto toastsBefore = LateToasts();
      std::shared_ptr<ZovTest::RecordingUi> ui;
      if (!Zov::UI::Seam()) ui = ZovTest::RecordingUi::Install();
      const size_t callsBefore = CallsSoFar(*http);
      // The toasts shown as a step of an answer, which runs whatever is open.
      auto answerToasts = std::make_shared<std::vector<std::string>>();
      if (ui) {
        ui->onToast = [answerToasts](const std::string& toast) {
          if (Zov::Net::Web::InFollowUp()) answerToasts->push_back(toast);
        };
      }
      std::optional<QueuedToasts> queued(std::in_place);

      // What the data layer sends next whatever is open (the calls' own
      // handling and the follow-ups of their answers): not a screen's.
      std::set<std::string> dataLayerPaths;
      const auto watch = Zov::Net::Web::Manager::OnPreProtocol().Add([&dataLayerPaths](Zov::Net::Web::IProtocol& call) {
        auto* core = dynamic_cast<Zov::Net::Web::ProtocolCore*>(&call);
        if (core && Zov::Net::Web::IsSentAsFollowUp(call)) dataLayerPaths.insert(core->Url());
      });
      // The held answers, in the order the calls went out; each answer lets
      // the next queued call go on the wire.
      size_t firstOpen = 0;
      while (firstOpen < http->Requests().size() && !http->Requests()[firstOpen].open) ++firstOpen;
      Deliver(*http, step, firstOpen, held - firstOpen,
              [&answer](const Engine::Net::HttpRequest& request) { return AnswerOfKind(answer.body, request); });
      StepFrames(5);
      std::vector<std::string> faults;
      // A success posts what its call's own processing makes of it to the
      // store, and the reopened frame and the open frames rightly show the
      // store and may ask for it again: the calls the reopening sent itself.
      std::set<std::string> ownPaths;
      for (size_t i = held; i < callsBefore && i < http->Requests().size(); ++i) ownPaths.insert(http->Requests()[i].request.url);
      // A frame opened again while open asks for nothing as it is shown
      // again (what it reads as it opens it read in its first opening), so
      // what its first opening asked for counts as its own.
      if (whileOpen) {
        for (size_t i = 0; i < calledOpening && i < http->Requests().size(); ++i) {
          ownPaths.insert(http->Requests()[i].request.url);
        }
      }
      Zov::Net::Web::Manager::OnPreProtocol().Remove(watch);
      const auto byDataLayer = [&dataLayerPaths](const std::string& url) {
        return std::any_of(dataLayerPaths.begin(), dataLayerPaths.end(), [&url](const std::string& path) {
          return !path.empty() && url.size() >= path.size() && url.compare(url.size() - path.size(), path.size(), path) == 0;
        });
      };
      std::string paths;
      bool further = false;
      for (size_t i = callsBefore; i < http->Requests().size(); ++i) {
        const std::string& url = http->Requests()[i].request.url;
        if (byDataLayer(url)) continue;
        paths += " " + url;
        further = further || !answer.postsToStore || !ownPaths.count(url);
      }
      if (further) faults.push_back("a further call went out:" + paths);
      const auto framesAfter = LateOpenFrames();
      for (const auto& [id, shown] : framesAfter) {
        auto before = framesBefore.find(id);
        if (before == framesBefore.end()) {
          faults.push_back("a frame opened: " + (shown.empty() ? std::string("?") : shown.front()));
        } else if (before->second != shown && !answer.postsToStore) {
          faults.push_back("an open frame changed:" + LinesDifference(before->second, shown, "before: ", "after:  "));
        }
      }
      for (const auto& [id, shown] : framesBefore) {
        if (!framesAfter.count(id)) faults.push_back("a frame closed: " + (shown.empty() ? std::string("?") : shown.front()));
      }
      // A toast a step of the answer told is the player's answer, not the
      // closed frame's: what the server did for them is told whatever is open.
      if (queued->byScreens > 0 || (LateToasts() != toastsBefore && queued->asAnswers == 0)) {
        faults.push_back("a toast was queued");
      }
      queued.reset();
      if (ui) {
        for (const auto& box : ui->boxes) faults.push_back("a box opened: \"" + box.message + "\"");
        for (const auto& toast : ui->toasts) {
          const auto told = std::find(answerToasts->begin(), answerToasts->end(), toast);
          if (told != answerToasts->end()) {
            answerToasts->erase(told);
            continue;
          }
          faults.push_back("a toast showed: \"" + toast + "\"");
        }
        ui->onToast = nullptr;
        for (const auto& popup : ui->popups) faults.push_back("a popup opened: " + popup.popupClass);
        if (ui->mainPageOpened > 0) faults.push_back("the main page opened");
        Zov::UI::SetSeam(nullptr);
      }
      const auto after = ShownTree(again.frame->sceneObject());
      Zov::Net::Web::Manager::Clear();
      PutAwayLook(again, second, step);
      StepFrames(2);
      // An error posts nothing: the reopened frame shows what it showed. A
      // success posts what its call's own processing makes of it, which the
      // frame rightly shows; only what opens, closes, shows or is sent
      // tells a screen's callback there.
      if (!answer.postsToStore && after != tree) {
        faults.push_back("the reopened frame changed:" + LinesDifference(tree, after, "before: ", "after:  "));
      }
      if (LateAnswerExceptions().count(frameName) && !std::getenv("ZOV_LATE_ANSWER_ALL")) return;
      for (const auto& fault : faults) ADD_FAILURE() << fault;
    } catch (...) {
      ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
    }
  }

  // The frames of a run that sent something as they opened or were tapped,
  // those whose taps sent, those handed out again, and the buttons that sent.
  size_t framesThatSent = 0, framesWhoseTapsSent = 0, framesReopened = 0, buttonsThatSent = 0;
  // The frames reopened on a second state that shows differently, and those on one that shows the same.
  size_t framesOnADifferentState = 0;
  std::vector<std::string> sameOnBoth;
  // Opened again while open, the pages that hold frames and so keep them.
  size_t framesKeptWhileOpen = 0;

  // Each frame of the list's chunk that the runs take, with its first drawing
  // and the last one the pool hands out (else the first again); with
  // `handedOutOnly`, none of the roots, the lock and the pad, which stay open.
  void FramesOfChunk(const std::string& listResource, size_t chunk, size_t chunks, bool handedOutOnly,
                     const std::function<void(std::type_index, const std::string&, const Variant&, const Variant&)>& visit) {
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
      if (const char* only = std::getenv("ZOV_LATE_ANSWER_ONLY"); only && frameName.find(only) == std::string::npos) continue;
      if (handedOutOnly && !PoolHandsOut(it->second.front())) continue;
      visit(type, frameName, it->second.front(), PoolHandsOut(it->second.back()) ? it->second.back() : it->second.front());
    }
  }

  // Each frame is run once in a run (one kind of answer).
  void LateAnswersOfList(const std::string& listResource, size_t chunk, size_t chunks, const LateAnswerKind& answer,
                         bool whileOpen) {
    FramesOfChunk(listResource, chunk, chunks, whileOpen,
                  [&](std::type_index type, const std::string& frameName, const Variant& first, const Variant& last) {
                    LateAnswers(type, frameName, first, last, answer, whileOpen);
                  });
    // The game list's frames read the server as they open: a chunk where
    // none did would mean the answers were never held back.
    if (listResource == UiFrameTemplateList::kBundleListResource && !std::getenv("ZOV_LATE_ANSWER_ONLY")) {
      EXPECT_GT(framesThatSent, 0u);
      EXPECT_GT(framesOnADifferentState, 0u) << "no frame showed its second state differently";
    }
    std::cout << framesThatSent << " frames sent, " << framesWhoseTapsSent << " of them from taps (" << buttonsThatSent
              << " buttons), " << framesReopened << " handed out again"
              << (whileOpen ? " while open, " + std::to_string(framesKeptWhileOpen) + " kept as pages that hold frames"
                            : std::string())
              << "; " << framesOnADifferentState << " reopened on a second state that shows differently, "
              << sameOnBoth.size() << " on one that shows the same\n";
    if (std::getenv("ZOV_REOPEN_ALL")) {
      for (const auto& name : sameOnBoth) std::cout << "  the same on the second state: " << name << "\n";
    }
    RecordProperty("framesThatSent", static_cast<int>(framesThatSent));
    RecordProperty("framesWhoseTapsSent", static_cast<int>(framesWhoseTapsSent));
    RecordProperty("framesReopened", static_cast<int>(framesReopened));
    RecordProperty("framesOnADifferentSecondState", static_cast<int>(framesOnADifferentState));
    RecordProperty("buttonsThatSent", static_cast<int>(buttonsThatSent));
    if (whileOpen) RecordProperty("framesKeptWhileOpen", static_cast<int>(framesKeptWhileOpen));
  }
};

struct LateRun {
  const char* name;
  const char* listResource;
  size_t chunk, chunks;
  size_t answer;  // into kLateAnswerKinds
  bool whileOpen;  // opened again without a close
};

void PrintTo(const LateRun& run, std::ostream* os) {
  *os << run.listResource << ", chunk " << run.chunk + 1 << " of " << run.chunks << ", "
      << kLateAnswerKinds[run.answer].name << (run.whileOpen ? ", opened again while open" : "");
}

constexpr size_t kLateAnswerChunks = 8;

std::vector<LateRun> LateRuns() {
  std::vector<LateRun> runs;
  for (const bool whileOpen : {false, true}) {
    for (size_t answer = 0; answer < std::size(kLateAnswerKinds); ++answer) {
      runs.push_back({whileOpen ? "IntroWhileOpen" : "Intro", UiFrameTemplateList::kIntroListResource, 0, 1, answer,
                      whileOpen});
      for (size_t chunk = 0; chunk < kLateAnswerChunks; ++chunk) {
        runs.push_back({whileOpen ? "GameWhileOpen" : "Game", UiFrameTemplateList::kBundleListResource, chunk,
                        kLateAnswerChunks, answer, whileOpen});
      }
    }
  }
  return runs;
}

class LateAnswersOfEveryFrame : public LateAnswerTest, public ::testing::WithParamInterface<LateRun> {};

TEST_P(LateAnswersOfEveryFrame, ChangeNothing) {
  LateAnswersOfList(GetParam().listResource, GetParam().chunk, GetParam().chunks, kLateAnswerKinds[GetParam().answer],
                    GetParam().whileOpen);
}

INSTANTIATE_TEST_SUITE_P(Lists, LateAnswersOfEveryFrame, ::testing::ValuesIn(LateRuns()),
                         [](const ::testing::TestParamInfo<LateRun>& info) {
                           return std::string(info.param.name) + "_" + std::to_string(info.param.chunk) +
                                  (info.param.answer == 0 ? "_Success" : "_ErrorCode");
                         });

// ---- the store ends the same ----
//
// What an answer means for the player's state never depends on the page: for
// every frame whose taps send a call, the taps' calls (and what its opening
// asked for) are answered with their full samples three ways: while the frame
// stays open, after it closed, and after it was handed out again for other
// content (its last drawing). The records the answers post to the store
// (with the times in them masked: each way answers a few frames later) must
// be the same all three ways, as must what the answers change of the targets
// the store holds (a callback may write into one without posting a record:
// the targets a test can write are compared, snapshot before and after the
// answers), and whatever the answers send next whatever is
// open (the data layer's follow-ups, seen after the close) must go out in the
// other two ways as well; a call sent only while the frame is open is a read
// for its look, listed with its reason. The taps must send the same calls
// all three ways, so a way run first and not compared leaves each compared
// way the same store to open over. Only the page's own look differs.
// ZOV_STORE_TRACE=1 prints each way's calls, follow-ups and records.

// Frames whose answers' records may differ between the three ways, with the reason.
const std::map<std::string, std::string>& StoreExceptions() {
  static const std::map<std::string, std::string> exceptions = {
      {"FrameVoyageLogMission",
       "a claim whose answer offers to collect every reward reads the log and the marks again once the player "
       "has answered the open frame's question (a frame gone meanwhile reads them at once); the question stays "
       "unanswered here"},
  };
  return exceptions;
}

// What the answers ask the platform for, beside the calls they send.
constexpr const char* kPlatformPurchase = "the platform's purchase";

// What the comparison must reach, by frame: a call a tap sends (with a box
// it opens agreed to) and what the answers send after the close, if
// anything: the purchases behind a gold confirmation, a request the player
// confirmed, each with the step of the player's state its answer carries.
struct MustReach {
  const char* tapped;
  const char* thenAfterTheClose;  // empty: the answer's own processing is the step
};
const std::map<std::string, MustReach>& StoreMustReach() {
  static const std::map<std::string, MustReach> reach = {
      // The speed-up bought with gold is used.
      {"UiFieldUseFleetBoostOrReturnItem",
       {"/api/user/account/store/product/buy", "/api/user/account/battle/accelerate_fleet"}},
      // The guild support request, counted by the call itself.
      {"UiResourceStore", {"/api/guild/action/resource_support", ""}},
      // The buff bought is used.
      {"UiBuffItemUse", {"/api/user/account/store/product/buy", "/api/user/account/item/inventory/normal/use"}},
      // The credit pack's list check, then the platform's purchase.
      {"UiStoreCredit", {"/api/user/account/store/bm/product/check", kPlatformPurchase}},
  };
  return reach;
}

// What an open page's callbacks send for its own look when the taps' answers
// come, by frame and path, each with its reason: any other call that goes out
// only while the frame is open is a follow-up the player's state needs, which
// belongs to the data layer.
const std::map<std::pair<std::string, std::string>, std::string>& OpenPageReads() {
  static const std::map<std::pair<std::string, std::string>, std::string> reads = {
      {{"UiDarkZone", "/api/user/account/message/get_badges"},
       "the zone page reads the mail badges it shows after its answer"},
      {{"UiGuildMain", "/api/council/occupy_info"},
       "the guild page reads the occupation it shows after its answer"},
      {{"UiGuildMember", "/api/guild/request/list"},
       "the members page reads the join requests it shows after its answer"},
  };
  return reads;
}

enum class AnsweredWhen { WhileOpen, AfterClose, AfterHandOut };
const char* AnsweredName(AnsweredWhen when) {
  switch (when) {
    case AnsweredWhen::WhileOpen: return "while open";
    case AnsweredWhen::AfterClose: return "after the close";
    case AnsweredWhen::AfterHandOut: return "after a hand-out for other content";
  }
  return "";
}

// The records posted while it lives, as JSON with their times masked.
std::vector<std::string>* postedNow = nullptr;
void (*postingBefore)(const std::shared_ptr<Zov::Data::ISourceData>&) = nullptr;
// Each way answers a few frames later than the last: a field that names a
// time (its key says "time", or is a date: "date", "end_date", "date_..."),
// at any depth, reads "T", whatever it holds.
void MaskTimes(nlohmann::ordered_json& value, bool underTime) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      std::string key = it.key();
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
      const bool date = key == "date" || key.rfind("date_", 0) == 0 ||
                        (key.size() > 5 && key.compare(key.size() - 5, 5, "_date") == 0);
      MaskTimes(it.value(), underTime || date || key.find("time") != std::string::npos);
    }
  } else if (value.is_array()) {
    for (auto& element : value) MaskTimes(element, underTime);
  } else if (underTime && value.is_number()) {
    value = "T";
  }
}
std::string MaskedTimes(const std::string& json) {
  auto value = nlohmann::ordered_json::parse(json, nullptr, false);
  if (value.is_discarded()) return json;
  MaskTimes(value, false);
  return value.dump();
}
void OnPostingWatched(const std::shared_ptr<Zov::Data::ISourceData>& record) {
  if (postingBefore) postingBefore(record);
  if (!postedNow || !record) return;
  // The popup page tells that its last popup closed: the look's signal (a
  // popup that closes itself on its answer closes while the answers come
  // only when it is still open), not what an answer posts.
  if (std::dynamic_pointer_cast<Zov::Data::Source::AllPopupClosed>(record)) return;
  if (auto object = std::dynamic_pointer_cast<Zov::X::XObject>(record)) {
    postedNow->push_back(MaskedTimes(Zov::X::XJsonParser::ToJson(object)));
  }
}
class PostedRecords {
 public:
  explicit PostedRecords(std::vector<std::string>& into) {
    postedNow = &into;
    postingBefore = Zov::Data::storeWatch.posting;
    Zov::Data::storeWatch.posting = &OnPostingWatched;
  }
  ~PostedRecords() {
    Zov::Data::storeWatch.posting = postingBefore;
    postingBefore = nullptr;
    postedNow = nullptr;
  }
};

// Every held target written out (its public fields, target_writing.h), by
// key, with its times masked: a write into a target that no record carried
// shows here (a page once wrote the guild's area colour straight into the
// player's guild).
std::map<std::string, std::string> WrittenTargets() {
  std::map<std::string, std::string> written;
  for (const auto& [key, target] : Zov::Data::HeldTargets()) {
    std::string json = WrittenTarget(*target);
    if (!json.empty()) written.emplace(key, MaskedTimes(json));
  }
  return written;
}

// The keys of the targets a posted record changed while it lives.
std::set<std::string>* fedNow = nullptr;
class FedTargets {
 public:
  explicit FedTargets(std::set<std::string>& into) : before_(Zov::Data::storeWatch.applied) {
    fedNow = &into;
    Zov::Data::storeWatch.applied = [](const std::string& key) {
      if (fedNow) fedNow->insert(key);
    };
  }
  ~FedTargets() {
    Zov::Data::storeWatch.applied = before_;
    fedNow = nullptr;
  }
  FedTargets(const FedTargets&) = delete;
  FedTargets& operator=(const FedTargets&) = delete;

 private:
  void (*before_)(const std::string&);
};

// The keys of the targets that differ between two snapshots (a target gone
// or new among them).
std::set<std::string> ChangedTargets(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after) {
  std::set<std::string> changed;
  for (const auto& [key, json] : after) {
    const auto was = before.find(key);
    if (was == before.end() || was->second != json) changed.insert(key);
  }
  for (const auto& [key, json] : before) {
    if (!after.count(key)) changed.insert(key);
  }
  return changed;
}

// What two ways' answers did to the targets either way changed, as
// "key: after" (a target gone reads "key: gone") or "key: unchanged". A
// target the posted records changed both ways is compared by what it ends
// with: a notice that keeps the last change (the gold gathered) may already
// hold, before one way's answers, what they write in it again. Any other is
// compared by whether it changed too: a write that no record carried, in one
// way only, may leave the same end as an earlier way's write left.
std::vector<std::string> TargetEnds(const std::set<std::string>& keys, const std::set<std::string>& changed,
                                    const std::set<std::string>& fedBoth,
                                    const std::map<std::string, std::string>& after) {
  std::vector<std::string> ends;
  for (const auto& key : keys) {
    if (!changed.count(key) && !fedBoth.count(key)) {
      ends.push_back(key + ": unchanged");
      continue;
    }
    const auto found = after.find(key);
    ends.push_back(key + ": " + (found == after.end() ? std::string("gone") : found->second));
  }
  return ends;
}

struct StoreEnd {
  bool sent = false;  // the taps sent a call
  std::vector<std::string> posted;  // sorted
  // The keys of the held targets the answers changed, records or not (a
  // callback that writes into a target directly posts nothing), and what
  // every held target holds once they are in.
  std::set<std::string> changed;
  std::map<std::string, std::string> targetsAfter;
  std::set<std::string> fed;  // the targets a posted record changed
  std::multiset<std::string> tapped;  // the paths of what the taps sent
  std::multiset<std::string> next;  // the paths of what the answers sent
};

// A request's path from the API's root on.
std::string ApiPath(const std::string& url) {
  const auto api = url.find("/api");
  return url.substr(api == std::string::npos ? 0 : api);
}

class StoreEndsTheSameTest : public LateAnswerTest {
 protected:

  StoreEnd Answered(std::type_index type, const Variant& first, const Variant& last, AnsweredWhen when) {
    StoreEnd end;
    const FrameStepper step = [this](int frames) { StepFrames(frames); };
    BeforeLook(first);
    auto http = HoldEveryAnswer();
    const OpenedLook opened = OpenLook(type, first);
    if (!opened.frame) {
      ADD_FAILURE() << "the frame did not open";
      return end;
    }
    first.fill(opened.frame);
    StepFrames(3);
    const size_t calledOpening = CallsSoFar(*http);
    // A purchase sits behind its gold confirmation: the player agrees to it,
    // with the gold to pay (else the agreement leads to the gold store).
    PlentyOfGold();
    if (opened.frame->IsOpened()) (void)Reaches(opened.frame, http, step, true, nullptr, true);
    const size_t held = CallsSoFar(*http);
    end.sent = held > calledOpening;
    if (!end.sent || !opened.frame->IsOpened()) {
      // Nothing tapped sent, or a tap closed the frame (the three ways are one).
      end.sent = end.sent && opened.frame->IsOpened();
      Zov::Net::Web::Manager::Clear();
      PutAwayLook(opened, first, step);
      StepFrames(2);
      return end;
    }
    OpenedLook shown = opened;
    if (when != AnsweredWhen::WhileOpen) {
      PutAwayLook(opened, first, step);
      StepFrames(2);
    }
    if (when == AnsweredWhen::AfterHandOut) {
      BeforeLook(last);
      shown = OpenLook(type, last);
      if (shown.frame) last.fill(shown.frame);
      StepFrames(3);
    }
    // The manager sends one call at a time, in order: the held calls go on
    // the wire first, then what the hand-out asked for, then what the
    // answers send.
    const size_t before = CallsSoFar(*http);
    size_t firstOpen = 0;
    while (firstOpen < http->Requests().size() && !http->Requests()[firstOpen].open) ++firstOpen;
    {
      // A look may have turned the manager off (it has no server): the
      // answers are processed as they come.
      Zov::Net::Web::Manager::IsEnable(true);
      // The platform's purchase, which a credit pack's check asks for once the list holds.
      auto& seams = Zov::Scene::Ui::Content::StoreBM::StorePurchaseSeamsOf();
      const auto platformBefore = seams.BuyProductID;
      seams.BuyProductID = [&end](int32_t, int32_t, auto, std::function<void(bool)>) { end.next.insert(kPlatformPurchase); };
      const auto targetsBefore = WrittenTargets();
      PostedRecords watch(end.posted);
      FedTargets fed(end.fed);
      Deliver(*http, step, firstOpen, held - firstOpen,
              [](const Engine::Net::HttpRequest& request) { return AnswerOfKind("", request); });
      StepFrames(5);
      seams.BuyProductID = platformBefore;
      end.targetsAfter = WrittenTargets();
      end.changed = ChangedTargets(targetsBefore, end.targetsAfter);
    }
    std::sort(end.posted.begin(), end.posted.end());
    // The calls go on the wire in the order they were given.
    for (size_t i = calledOpening; i < held && i < http->Requests().size(); ++i) {
      end.tapped.insert(ApiPath(http->Requests()[i].request.url));
    }
    for (size_t i = before; i < http->Requests().size(); ++i) end.next.insert(ApiPath(http->Requests()[i].request.url));
    Zov::Net::Web::Manager::Clear();
    Zov::UI::SetSeam(nullptr);
    if (shown.frame) PutAwayLook(shown, when == AnsweredWhen::AfterHandOut ? last : first, step);
    StepFrames(2);
    return end;
  }

  void StoreOfList(const std::string& listResource, size_t chunk, size_t chunks) {
    size_t framesCompared = 0, recordsCompared = 0, followUps = 0, sentOnlyWhileOpen = 0, mustReachVisited = 0;
    FramesOfChunk(listResource, chunk, chunks, true,
                  [&](std::type_index type, const std::string& frameName, const Variant& first, const Variant& last) {
      SCOPED_TRACE(frameName);
      try {
        // The store keeps what each way's answers post, so the first way would
        // open over a state the others do not (a task a tap finished, a reward
        // taken) and its taps would ask for other calls: a way run first, not
        // compared, leaves every compared way the same state to open over.
        if (!Answered(type, first, last, AnsweredWhen::AfterClose).sent) return;
        std::map<AnsweredWhen, StoreEnd> ends;
        for (const auto when : {AnsweredWhen::WhileOpen, AnsweredWhen::AfterClose, AnsweredWhen::AfterHandOut}) {
          ends[when] = Answered(type, first, last, when);
          if (!ends[when].sent) break;
        }
        if (const auto must = StoreMustReach().find(frameName); must != StoreMustReach().end()) {
          ++mustReachVisited;
          EXPECT_EQ(ends.size(), 3u) << "its taps sent nothing with the frame open";
          const StoreEnd& closed = ends[AnsweredWhen::AfterClose];
          EXPECT_TRUE(closed.tapped.count(must->second.tapped)) << "no tap sent " << must->second.tapped;
          if (*must->second.thenAfterTheClose) {
            EXPECT_TRUE(closed.next.count(must->second.thenAfterTheClose))
                << "answered after the close, nothing sends " << must->second.thenAfterTheClose;
          }
        }
        if (ends.size() < 3) return;
        ++framesCompared;
        if (std::getenv("ZOV_STORE_TRACE")) {
          for (const auto& [when, end] : ends) {
            for (const auto& path : end.tapped) std::cout << "  " << frameName << ": answered " << AnsweredName(when) << ", a tap sends " << path << "\n";
            for (const auto& path : end.next) std::cout << "  " << frameName << ": answered " << AnsweredName(when) << ", then " << path << "\n";
            for (const auto& r : end.posted) std::cout << "  " << frameName << ": answered " << AnsweredName(when) << ", posted " << r.substr(0, 100) << "\n";
            for (const auto& t : TargetEnds(end.changed, end.changed, {}, end.targetsAfter)) std::cout << "  " << frameName << ": answered " << AnsweredName(when) << ", changed " << t.substr(0, 100) << "\n";
          }
        }
        recordsCompared += ends[AnsweredWhen::AfterClose].posted.size();
        followUps += ends[AnsweredWhen::AfterClose].next.size();
        std::vector<std::string> faults;
        const StoreEnd& closed = ends[AnsweredWhen::AfterClose];
        for (const auto when : {AnsweredWhen::WhileOpen, AnsweredWhen::AfterHandOut}) {
          const StoreEnd& other = ends[when];
          if (other.tapped != closed.tapped) {
            // Not an answer's doing: the frame opened otherwise, so the same taps asked for other calls.
            faults.push_back(std::string("the taps send otherwise answered ") + AnsweredName(when) + " than " +
                             AnsweredName(AnsweredWhen::AfterClose) + ":" +
                             LinesDifference(std::vector<std::string>(closed.tapped.begin(), closed.tapped.end()),
                                             std::vector<std::string>(other.tapped.begin(), other.tapped.end()),
                                             "after the close: ", AnsweredName(when) + std::string(": ")));
          }
          if (other.posted != closed.posted) {
            faults.push_back(std::string("the store ends otherwise answered ") + AnsweredName(when) + " than " +
                             AnsweredName(AnsweredWhen::AfterClose) + ":" +
                             LinesDifference(closed.posted, other.posted, "after the close: ", AnsweredName(when) + std::string(": ")));
          }
          std::set<std::string> changedEither = closed.changed;
          changedEither.insert(other.changed.begin(), other.changed.end());
          std::set<std::string> fedBoth;
          std::set_intersection(closed.fed.begin(), closed.fed.end(), other.fed.begin(), other.fed.end(),
                                std::inserter(fedBoth, fedBoth.end()));
          const auto closedEnds = TargetEnds(changedEither, closed.changed, fedBoth, closed.targetsAfter);
          const auto otherEnds = TargetEnds(changedEither, other.changed, fedBoth, other.targetsAfter);
          if (otherEnds != closedEnds) {
            faults.push_back(std::string("the store's targets end otherwise answered ") + AnsweredName(when) + " than " +
                             AnsweredName(AnsweredWhen::AfterClose) + ":" +
                             LinesDifference(closedEnds, otherEnds, "after the close: ", AnsweredName(when) + std::string(": ")));
          }
          for (const auto& path : closed.next) {
            if (other.next.count(path) < closed.next.count(path)) {
              faults.push_back(std::string("answered ") + AnsweredName(when) + ", nothing sends " + path +
                               ", which the answers send after the close");
            }
          }
        }
        for (const auto& path : ends[AnsweredWhen::WhileOpen].next) {
          if (closed.next.count(path)) continue;
          ++sentOnlyWhileOpen;
          if (std::getenv("ZOV_STORE_TRACE")) std::cout << "  " << frameName << ": the open page sends " << path << "\n";
          if (!OpenPageReads().count({frameName, path})) {
            faults.push_back("answered while open, the page's callbacks send " + path +
                             ", which the answers do not send after the close");
          }
        }
        if (StoreExceptions().count(frameName) && !std::getenv("ZOV_LATE_ANSWER_ALL")) {
          // The list only shrinks: a listed frame mended comes off it.
          EXPECT_FALSE(faults.empty()) << frameName << " is on the exception list but its store ends the same";
          return;
        }
        for (const auto& fault : faults) ADD_FAILURE() << fault;
      } catch (...) {
        ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
      }
    });
    std::cout << framesCompared << " frames whose taps send compared three ways, " << recordsCompared
              << " records posted after the close, " << followUps << " calls the answers send after the close, "
              << sentOnlyWhileOpen << " sent only by the open page, " << mustReachVisited
              << " of the frames it must reach visited\n";
    RecordProperty("framesCompared", static_cast<int>(framesCompared));
    RecordProperty("recordsCompared", static_cast<int>(recordsCompared));
    RecordProperty("followUps", static_cast<int>(followUps));
  }
};

struct StoreRun {
  const char* name;
  const char* listResource;
  size_t chunk, chunks;
};

void PrintTo(const StoreRun& run, std::ostream* os) {
  *os << run.listResource << ", chunk " << run.chunk + 1 << " of " << run.chunks;
}

std::vector<StoreRun> StoreRuns() {
  std::vector<StoreRun> runs{{"Intro", UiFrameTemplateList::kIntroListResource, 0, 1}};
  for (size_t chunk = 0; chunk < kLateAnswerChunks; ++chunk) {
    runs.push_back({"Game", UiFrameTemplateList::kBundleListResource, chunk, kLateAnswerChunks});
  }
  return runs;
}

class StoreEndsTheSameOfEveryFrame : public StoreEndsTheSameTest, public ::testing::WithParamInterface<StoreRun> {};

TEST_P(StoreEndsTheSameOfEveryFrame, WhateverIsOpen) {
  StoreOfList(GetParam().listResource, GetParam().chunk, GetParam().chunks);
}

INSTANTIATE_TEST_SUITE_P(Lists, StoreEndsTheSameOfEveryFrame, ::testing::ValuesIn(StoreRuns()),
                         [](const ::testing::TestParamInfo<StoreRun>& info) {
                           return std::string(info.param.name) + "_" + std::to_string(info.param.chunk);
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
  both.insert(StoreExceptions().begin(), StoreExceptions().end());
  for (const auto& [read, reason] : OpenPageReads()) both[read.first] = reason;
  for (const auto& [name, reach] : StoreMustReach()) both[name] = reach.tapped;
  for (const auto& [name, reason] : both) {
    EXPECT_TRUE(names.count(name)) << name << " (" << reason << ") is no frame of the lists";
    EXPECT_FALSE(reason.empty()) << name;
  }
}

}  // namespace

}  // namespace UiWidgetsTest
