// A toggle's look and tap after its frame is handed out again: every page
// and popup of the two template lists that the pool hands out and that shows
// a kit toggle or an X toggle button is opened as the look test opens it, on
// the development server's sample answers, and each shown toggle is tapped
// through the UI camera as a player taps it. It is closed and opened again
// by the same instance, and its toggles tapped again; then the open frame is
// handed out again for its next content and tapped a third time. Every time,
// before and after each tap, a toggle shows the child (or picture) of the
// value it holds; and a toggle that holds the value it held in the first
// opening does what its tap did then: the value it goes to, the frames it
// opens and the calls it sends. A value that differs from the first opening's
// is one the frame keeps across openings (a fold, a stored switch), which
// the frame's own tests follow; its tap must still act and show its value.
//
// To look into one frame: ZOV_TOGGLE_ONLY=<part of its class name>;
// ZOV_TOGGLE_TRACE=1 prints what each toggle did in each opening.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "looks/look_catalog.h"
#include "net/web_manager.h"
#include "net/web_manager_queue.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "registry_support.h"
#include "shown_lines.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using DevKit_::Toggle_::ElementToggle;
using Vantel::Framework::UI::UiFramePool;
using Vantel::Framework::UI::UiFrameTemplateList;
using XToggle = ::XUIToggleButton;

// One toggle of either kind: its value and whether it shows that value.
struct AToggle {
  Ref<ElementToggle> kit;
  Ref<XToggle> x;
  Ref<Engine::SceneObject> object() const { return kit ? kit->sceneObject() : x->sceneObject(); }
  bool alive() const { return kit || x; }
  bool value() const { return kit ? kit->IsToggle() : x->value(); }
  bool showsItsValue() const {
    const bool v = value();
    if (kit) {
      if (kit->on && kit->off && kit->on == kit->off) return true;
      return (!kit->on || kit->on->activeSelf() == v) && (!kit->off || kit->off->activeSelf() == !v);
    }
    return !x->img_on || x->img_on->sceneObject()->activeSelf() == v;
  }
};

// What one tap on one toggle did.
struct TapSeen {
  std::string name;
  bool before = false, after = false;
  bool shownBefore = true, shownAfter = true;
  std::string did;  // frames opened and calls sent
  std::string Line() const {
    std::ostringstream line;
    line << name << ": " << before << (shownBefore ? "" : " (shows the other child)") << " -> " << after
         << (shownAfter ? "" : " (shows the other child)") << did;
    return line.str();
  }
};

class ToggleTapsTest : public WidgetsFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    Engine::Screen::Reset();
    WidgetsFixture::TearDown();
  }

  static std::vector<AToggle> ShownToggles(const Ref<UiFrame>& frame) {
    std::vector<AToggle> toggles;
    for (const auto& t : frame->sceneObject()->GetComponentsInChildren<ElementToggle>()) {
      if (t->isActiveAndEnabled()) toggles.push_back({t, {}});
    }
    for (const auto& t : frame->sceneObject()->GetComponentsInChildren<XToggle>()) {
      if (t->isActiveAndEnabled()) toggles.push_back({{}, t});
    }
    return toggles;
  }

  void TapAt(const Ref<Engine::SceneObject>& object) {
    auto camera = Widgets::UiCamera::FindCameraForLayer(object->layer());
    if (!camera) return;
    const Engine::Vector3 p = camera->WorldToScreenPoint(object->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }

  // Each shown toggle tapped in turn; what each tap opened is closed again.
  std::vector<TapSeen> TapEach(const Ref<UiFrame>& frame) {
    std::vector<TapSeen> seen;
    const auto toggles = ShownToggles(frame);
    for (size_t i = 0; i < toggles.size(); ++i) {
      const AToggle& t = toggles[i];
      if (!frame->IsOpened() || !t.alive() || !t.object()->activeInHierarchy()) continue;
      TapSeen s;
      s.name = t.object()->name() + " #" + std::to_string(i);
      s.before = t.value();
      s.shownBefore = t.showsItsValue();
      const auto framesBefore = OpenFramesNow();
      const size_t callsBefore = http->Requests().size();
      TapAt(t.object());
      s.after = t.value();
      s.shownAfter = t.showsItsValue();
      std::ostringstream did;
      for (size_t c = callsBefore; c < http->Requests().size(); ++c) {
        const std::string& url = http->Requests()[c].request.url;
        const size_t at = url.find("/api/") != std::string::npos ? url.find("/api/") : url.find("/gateway/");
        did << ", sends " << (at == std::string::npos ? url : url.substr(at));
      }
      for (const auto& [id, opened] : OpenFramesNow()) {
        if (framesBefore.count(id) || !opened) continue;
        did << ", opens " << Engine::TypeName(typeid(*opened.Get()));
        if (opened != frame && opened->IsOpened()) opened->Close();
      }
      StepFrames(25);
      s.did = did.str();
      seen.push_back(s);
    }
    return seen;
  }

  // Every tap showed its toggle's value; a toggle that started where the
  // first opening's did went where it went then and did what it did then.
  void ExpectAsFirst(const std::vector<TapSeen>& first, const std::vector<TapSeen>& again, const std::string& what) {
    for (const auto& s : again) {
      EXPECT_TRUE(s.shownBefore && s.shownAfter) << what << ": " << s.Line();
      bool met = false;
      for (const auto& f : first) {
        if (f.name != s.name) continue;
        met = true;
        if (f.before == s.before) {
          EXPECT_EQ(s.Line(), f.Line()) << what;
        } else {
          // Its tap still acts: it flips the value, or sends the call whose
          // answer sets it (a messenger room's lock is the server's).
          EXPECT_TRUE(s.after != s.before || !s.did.empty()) << what << ", a kept value's tap takes no effect: " << s.Line();
          ++keptValues;
        }
      }
      if (!met) ++unmatched;
    }
  }

  void EveryToggleFrame(const std::string& listResource) {
    ZovTest::LogCapture logs;
    Engine::Screen::SetResolution(720, 1280);
    Engine::Screen::SetSafeArea({0, 0, 720, 1280});
    ASSERT_TRUE(Zov::UI_::Initialize(listResource));
    const auto list = Zov::UI_::UiFrameTemplateList();
    ASSERT_TRUE(list);
    LookScene();
    const auto looks = AllLooks();
    (void)Zov::UI_::Root();
    (void)Zov::UI_::Root3d();
    (void)Zov::UI_::RootSystem();
    StepFrame();
    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([](const Engine::Net::HttpRequest& r) { return std::optional<Engine::Net::HttpResponse>(SampleAnswer(r)); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
    const auto step = [this](int frames) { StepFrames(frames); };
    size_t frames = 0, taps = 0;
    for (const auto& prototype : list->List) {
      if (prototype->sceneObject()->GetComponentsInChildren<ElementToggle>(true).empty() &&
          prototype->sceneObject()->GetComponentsInChildren<XToggle>(true).empty()) {
        continue;
      }
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end() || it->second.empty() || !PoolHandsOut(it->second.front())) continue;
      const std::string name = Engine::TypeName(type);
      if (std::getenv("ZOV_TOGGLE_ONLY") && name.find(std::getenv("ZOV_TOGGLE_ONLY")) == std::string::npos) continue;
      SCOPED_TRACE(name);
      const Variant& variant = it->second.front();
      const auto trace = [&](const char* when, const std::vector<TapSeen>& seen) {
        if (!std::getenv("ZOV_TOGGLE_TRACE")) return;
        for (const auto& s : seen) std::cerr << name << " " << when << " " << s.Line() << "\n";
      };
      try {
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        OpenedLook opened = OpenOnState(type, variant, false, *http, step, 0);
        if (!opened.frame) continue;
        const int id = opened.frame->GetInstanceID();
        const auto first = TapEach(opened.frame);
        trace("first", first);
        PutAwayLook(opened, variant, step);
        // What the closing sent is answered before the next opening, which
        // drops calls still queued (a page's call at its closing ends a wait
        // of its next opening).
        SettleCalls();
        if (first.empty()) continue;
        ++frames;
        taps += first.size();
        for (const auto& s : first) EXPECT_TRUE(s.shownBefore && s.shownAfter) << name << " first opening: " << s.Line();
        opened = OpenOnState(type, variant, false, *http, step, 0);
        if (!opened.frame || opened.frame->GetInstanceID() != id) {
          if (opened.frame) PutAwayLook(opened, variant, step);
          continue;
        }
        const auto again = TapEach(opened.frame);
        trace("reopened", again);
        ExpectAsFirst(first, again, name + " opened again");
        if (opened.frame->IsOpened()) {
          Zov::UI_::HandOutAgain(opened.frame);
          variant.fill(opened.frame);
          StepFrames(3);
          const auto third = TapEach(opened.frame);
          trace("handed out again", third);
          ExpectAsFirst(first, third, name + " handed out again");
        }
        PutAwayLook(opened, variant, step);
      } catch (...) {
        ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
      }
    }
    std::cout << "tapped " << taps << " toggles of " << frames << " frames; " << keptValues
              << " taps on a value kept across openings, " << unmatched << " on toggles the first opening did not show\n";
    if (!std::getenv("ZOV_TOGGLE_ONLY") && listResource == UiFrameTemplateList::kBundleListResource) {
      EXPECT_GT(frames, 20u) << "the frames with toggles are no longer met";
    }
  }

  // Every call queued so far sent and answered (a look may have turned the
  // manager off: it has no server).
  void SettleCalls() {
    Zov::Net::Web::Manager::IsEnable(true);
    for (int i = 0; i < 300 && (Zov::Net::Web::PendingCallCount() > 0 || http->OpenCount() > 0); ++i) StepFrame();
    StepFrames(2);
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
  size_t keptValues = 0, unmatched = 0;
};

TEST_P(ToggleTapsTest, AToggleOfAFrameHandedOutAgainShowsItsValueAndTapsAsInTheFirstOpening) {
  EveryToggleFrame(GetParam() == std::string("Intro") ? UiFrameTemplateList::kIntroListResource
                                                      : UiFrameTemplateList::kBundleListResource);
}

INSTANTIATE_TEST_SUITE_P(Lists, ToggleTapsTest, ::testing::Values("Intro", "Game"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param) + "List"; });

}  // namespace
}  // namespace UiWidgetsTest
