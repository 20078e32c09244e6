// A field's caret after its frame is handed out again: every page and popup
// of the two template lists that the pool hands out and that shows a kit
// field is opened as the look test opens it, and each shown field is tapped
// through the UI camera and typed into as a player does it; the caret must
// show (blinking) while it holds the focus. The frame is closed with the
// field still focused and opened again by the same instance, and the field
// tapped and typed into again; then, focused once more, the open frame is
// handed out again for its next content (as an opener that takes an open
// popup does) and the field tapped a third time. Each time the caret shows
// as it does in the first opening, and the typed text is the field's.
//
// To look into one frame: ZOV_CARET_ONLY=<part of its class name>;
// ZOV_CARET_TRACE=1 prints what each field did in the first opening.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/ui_camera.h"
#include "registry_support.h"
#include "shown_lines.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_input.h"
#include "widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using DevKit_::Input_::ElementInput;
using Vantel::Framework::UI::UiFramePool;
using Vantel::Framework::UI::UiFrameTemplateList;

class InputCaretTest : public WidgetsFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    Engine::Screen::Reset();
    WidgetsFixture::TearDown();
  }

  // The frame's shown kit fields, in tree order.
  static std::vector<Ref<ElementInput>> ShownFields(const Ref<UiFrame>& frame) {
    std::vector<Ref<ElementInput>> fields;
    for (const auto& f : frame->sceneObject()->GetComponentsInChildren<ElementInput>()) {
      if (f->isActiveAndEnabled()) fields.push_back(f);
    }
    return fields;
  }

  // A finger down and up on the field's centre, through the camera that
  // draws its layer, as the touch dispatch takes it.
  void TapAt(const Ref<ElementInput>& field) {
    auto camera = Widgets::UiCamera::FindCameraForLayer(field->sceneObject()->layer());
    if (!camera) return;
    const Engine::Vector3 p = camera->WorldToScreenPoint(field->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(2);
  }

  // The frames of one second in which the caret is drawn.
  int CaretShownFrames(const Ref<ElementInput>& field) {
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
      StepFrame(0.05);
      const auto caret = field->Caret();
      if (caret && caret->enabled() && caret->sceneObject()->activeInHierarchy() && !caret->vertices.empty() &&
          caret->color.a > 0) {
        ++shown;
      }
    }
    return shown;
  }

  // Each shown field tapped, typed into and watched; one line per field:
  // whether the tap focused it, whether the caret showed, the typed value.
  std::vector<std::string> Use(const Ref<UiFrame>& frame, bool leaveFocused) {
    std::vector<std::string> lines;
    const auto fields = ShownFields(frame);
    for (size_t i = 0; i < fields.size(); ++i) {
      const auto& field = fields[i];
      if (!field || !field->isActiveAndEnabled()) continue;
      TapAt(field);
      std::ostringstream line;
      line << field->sceneObject()->name() << " #" << i << ": ";
      if (!field->IsFocus()) {
        line << "not focused by a tap";
        lines.push_back(line.str());
        continue;
      }
      const bool number = field->validationType() == DevKit_::Input_::ValidationType::Integer ||
                          field->validationType() == DevKit_::Input_::ValidationType::Float;
      Engine::Input::TypeText(number ? "7" : "Ab");
      StepFrame();
      line << "focused, caret " << (CaretShownFrames(field) > 0 ? "shown" : "hidden");
      line << ", focused " << (field->IsFocus() ? "still" : "no more");
      lines.push_back(line.str());
      if (!leaveFocused || i + 1 < fields.size()) field->IsFocus(false);
    }
    return lines;
  }

  // The fields the first opening showed behave as they did then. A field a
  // list row holds beyond them (a row the last use left, which the rows'
  // own registry test follows) takes the focus with its caret too.
  void ExpectAsFirst(const std::vector<std::string>& first, const std::vector<std::string>& again, const std::string& what) {
    const std::vector<std::string> same(again.begin(), again.begin() + std::min(again.size(), first.size()));
    EXPECT_EQ(same, first) << what;
    for (size_t i = first.size(); i < again.size(); ++i)
      EXPECT_NE(again[i].find("caret shown"), std::string::npos) << what << ": " << again[i];
  }

  void EveryFieldFrame(const std::string& listResource) {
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
    size_t frames = 0, fields = 0, unfocused = 0;
    for (const auto& prototype : list->List) {
      if (prototype->sceneObject()->GetComponentsInChildren<ElementInput>(true).empty()) continue;
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end() || it->second.empty() || !PoolHandsOut(it->second.front())) continue;
      const std::string name = Engine::TypeName(type);
      if (std::getenv("ZOV_CARET_ONLY") && name.find(std::getenv("ZOV_CARET_ONLY")) == std::string::npos) continue;
      SCOPED_TRACE(name);
      const Variant& variant = it->second.front();
      try {
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        OpenedLook opened = OpenOnState(type, variant, false, *http, step, 0);
        if (!opened.frame) continue;
        const int id = opened.frame->GetInstanceID();
        const auto first = Use(opened.frame, true);
        if (first.empty()) {
          PutAwayLook(opened, variant, step);
          continue;
        }
        ++frames;
        fields += first.size();
        for (const auto& line : first) {
          unfocused += line.find("not focused") != std::string::npos;
          if (std::getenv("ZOV_CARET_TRACE")) std::cerr << name << " " << line << "\n";
        }
        // Closed with its field focused, then opened again by the same instance.
        // What the closing sent is answered before the next opening, which
        // drops calls still queued.
        PutAwayLook(opened, variant, step);
        SettleCalls();
        opened = OpenOnState(type, variant, false, *http, step, 0);
        if (!opened.frame || opened.frame->GetInstanceID() != id) {
          if (opened.frame) PutAwayLook(opened, variant, step);
          continue;
        }
        ExpectAsFirst(first, Use(opened.frame, true), name + " opened again after a close while a field was focused");
        // Handed out again while its field holds the focus.
        if (opened.frame->IsOpened()) {
          Zov::UI_::HandOutAgain(opened.frame);
          variant.fill(opened.frame);
          StepFrames(3);
          ExpectAsFirst(first, Use(opened.frame, false), name + " handed out again while a field was focused");
        }
        PutAwayLook(opened, variant, step);
      } catch (...) {
        ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
      }
    }
    std::cout << "tapped " << fields << " fields of " << frames << " frames, " << unfocused << " of them not focused by the tap\n";
    if (!std::getenv("ZOV_CARET_ONLY") && listResource == UiFrameTemplateList::kBundleListResource) {
      EXPECT_GT(frames, 10u) << "the frames with fields are no longer met";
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
};

TEST_P(InputCaretTest, TheCaretShowsInAFieldOfAFrameHandedOutAgain) {
  EveryFieldFrame(GetParam() == std::string("Intro") ? UiFrameTemplateList::kIntroListResource
                                                     : UiFrameTemplateList::kBundleListResource);
}

INSTANTIATE_TEST_SUITE_P(Lists, InputCaretTest, ::testing::Values("Intro", "Game"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param) + "List"; });

}  // namespace
}  // namespace UiWidgetsTest
