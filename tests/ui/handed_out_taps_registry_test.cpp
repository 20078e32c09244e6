// What a player's taps do in a frame handed out again: every page and popup
// of the two template lists that the pool hands out and that shows a kit
// toggle, an X toggle button or a kit field is opened as the look test opens
// it, on the development server's sample answers, and used as a player uses
// it, by taps through the UI camera and typed text. It is closed and opened
// again by the same instance and used again; then the open frame is handed
// out again for its next content (as an opener that takes an open popup
// does) and used a third time.
//  - Toggles: each shown toggle is tapped. Every time, before and after each
//    tap, a toggle shows the child (or picture) of the value it holds; and a
//    toggle that holds the value it held in the first opening does what its
//    tap did then: the value it goes to, the frames it opens and the calls
//    it sends. A value that differs from the first opening's is one the
//    frame keeps across openings (a fold, a stored switch), which the
//    frame's own tests follow; its tap must still act and show its value.
//  - Fields: each shown field is tapped and typed into; the caret must show
//    (blinking) while it holds the focus. The frame is closed with its last
//    field still focused, and handed out again while one is focused.
// What a closing sends is answered before the next opening.
//
// To look into one frame: ZOV_TAPS_ONLY=<part of its class name>;
// ZOV_TAPS_TRACE=1 prints what each toggle and field did in each opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_frame_template_list.h"
#include "looks/look_catalog.h"
#include "net/web_manager.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "registry_support.h"
#include "shown_lines.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using DevKit_::Input_::ElementInput;
using DevKit_::Toggle_::ElementToggle;
using Vantel::Framework::UI::UiFramePool;
using Vantel::Framework::UI::UiFrameTemplateList;
using XToggle = ::XUIToggleButton;
using Lines = std::vector<std::string>;

// A list and the chunk of its frames one case walks: the game list's frames
// are dealt over several cases, so that CTest's shards run them side by side.
using ListChunk = std::pair<const char*, size_t>;
// Each game-list chunk of toggles takes about as long as one of fields: a
// frame's toggles are tapped one by one, each with the frames its tap needs.
constexpr size_t kToggleChunks = 6;
constexpr size_t kFieldChunks = 3;

class HandedOutTapsTest : public WidgetsFixture, public ::testing::WithParamInterface<ListChunk> {
 protected:
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    Engine::Screen::Reset();
    WidgetsFixture::TearDown();
  }

  std::string ListResource() const {
    return Intro() ? UiFrameTemplateList::kIntroListResource : UiFrameTemplateList::kBundleListResource;
  }
  bool Intro() const { return GetParam().first == std::string("Intro"); }
  // How many frames of the whole list qualified in the last sweep, whatever
  // chunk it walked: each chunk checks that the list still holds them all.
  size_t qualifying = 0;

  // Each frame of the list that the pool hands out and whose template holds
  // what `holds` asks for (of those, every `chunks`-th from the case's
  // chunk), used three ways by `use` (its lines of what each
  // control did); `compare` checks the second and third ways against the
  // first. Gives the number of frames whose first use did anything.
  size_t EveryFrame(size_t chunks, const std::function<bool(const Ref<UiFrame>&)>& holds,
                    const std::function<Lines(const Ref<UiFrame>&, bool firstOpening)>& use,
                    const std::function<void(const Lines&, const Lines&, const std::string&)>& compare) {
    ZovTest::LogCapture logs;
    const FrameStepper step = [this](int frames) { StepFrames(frames); };
    Looks looks;
    if (!InstallListScene(ListResource(), step, looks)) return 0;
    http = InstallFakeWeb([](const Engine::Net::HttpRequest& r) { return std::optional<Engine::Net::HttpResponse>(SampleAnswer(r)); });
    size_t frames = 0, met = 0;
    const size_t chunk = Intro() ? 0 : GetParam().second;
    if (Intro()) chunks = 1;
    for (const auto& prototype : Zov::UI_::UiFrameTemplateList()->List) {
      if (!holds(prototype)) continue;
      const std::type_index type(typeid(*prototype.Get()));
      auto it = looks.find(type);
      if (it == looks.end() || it->second.empty() || !PoolHandsOut(it->second.front())) continue;
      // Dealt by the frames that qualify, not by their place in the list, so
      // that each chunk gets about as many.
      if (met++ % chunks != chunk) continue;
      const std::string name = Engine::TypeName(type);
      if (std::getenv("ZOV_TAPS_ONLY") && name.find(std::getenv("ZOV_TAPS_ONLY")) == std::string::npos) continue;
      SCOPED_TRACE(name);
      const Variant& variant = it->second.front();
      const auto trace = [&](const char* when, const Lines& lines) {
        if (!std::getenv("ZOV_TAPS_TRACE")) return;
        for (const auto& line : lines) std::cerr << name << " " << when << " " << line << "\n";
      };
      try {
        UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(type);
        OpenedLook opened = OpenOnState(type, variant, false, *http, step, 0);
        if (!opened.frame) continue;
        const int id = opened.frame->GetInstanceID();
        const Lines first = use(opened.frame, true);
        trace("first", first);
        // What the closing sends is answered before the next opening, which
        // drops the calls still queued (a page's call at its closing ends a
        // wait of its next opening).
        PutAwayLook(opened, variant, step);
        SettleCalls(*http, step);
        if (first.empty()) continue;
        ++frames;
        compare(first, first, name + " first opening");
        opened = OpenOnState(type, variant, false, *http, step, 0);
        if (!opened.frame || opened.frame->GetInstanceID() != id) {
          if (opened.frame) PutAwayLook(opened, variant, step);
          continue;
        }
        const Lines again = use(opened.frame, false);
        trace("reopened", again);
        compare(first, again, name + " opened again");
        if (opened.frame->IsOpened()) {
          Zov::UI_::HandOutAgain(opened.frame);
          variant.fill(opened.frame);
          StepFrames(3);
          const Lines third = use(opened.frame, false);
          trace("handed out again", third);
          compare(first, third, name + " handed out again");
        }
        PutAwayLook(opened, variant, step);
        SettleCalls(*http, step);
      } catch (...) {
        ADD_FAILURE() << "exception: " << Engine::CurrentExceptionText();
      }
    }
    qualifying = met;
    return frames;
  }

  bool Sampled() const {
    return !std::getenv("ZOV_TAPS_ONLY") && ListResource() == UiFrameTemplateList::kBundleListResource;
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
};

// ---- toggles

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

// What one tap on one toggle did, as a line: "<name>: <before> -> <after>
// [, opens <frame>][, sends <call>]", a value shown by the other child marked.
struct TapSeen {
  std::string name;
  bool before = false, after = false;
  bool shownBefore = true, shownAfter = true;
  std::string did;
  std::string Line() const {
    std::ostringstream line;
    line << name << ": " << before << (shownBefore ? "" : " (shows the other child)") << " -> " << after
         << (shownAfter ? "" : " (shows the other child)") << did;
    return line.str();
  }
  static TapSeen Of(const std::string& line) {
    TapSeen s;
    const size_t colon = line.find(": ");
    s.name = line.substr(0, colon);
    s.before = line[colon + 2] == '1';
    const size_t arrow = line.find("-> ");
    s.after = line[arrow + 3] == '1';
    s.shownBefore = s.shownAfter = line.find("(shows the other child)") == std::string::npos;
    s.did = line.substr(line.find_first_of(",", arrow) == std::string::npos ? line.size() : line.find_first_of(",", arrow));
    return s;
  }
};

class ToggleTapsTest : public HandedOutTapsTest {
 protected:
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

  // Each shown toggle tapped in turn; what each tap opened is closed again.
  Lines TapEach(const Ref<UiFrame>& frame) {
    Lines lines;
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
      TapAt(t.object(), [this](int frames) { StepFrames(frames); });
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
      lines.push_back(s.Line());
    }
    return lines;
  }

  // Every tap showed its toggle's value; a toggle that started where the
  // first opening's did went where it went then and did what it did then.
  void ExpectAsFirst(const Lines& firstLines, const Lines& againLines, const std::string& what) {
    for (const auto& line : againLines) {
      const TapSeen s = TapSeen::Of(line);
      EXPECT_TRUE(s.shownBefore && s.shownAfter) << what << ": " << line;
      for (const auto& firstLine : firstLines) {
        const TapSeen f = TapSeen::Of(firstLine);
        if (f.name != s.name || &firstLines == &againLines) continue;
        if (f.before == s.before) {
          EXPECT_EQ(line, firstLine) << what;
        } else {
          // Its tap still acts: it flips the value, or sends the call whose
          // answer sets it (a messenger room's lock is the server's).
          EXPECT_TRUE(s.after != s.before || !s.did.empty()) << what << ", a kept value's tap takes no effect: " << line;
          ++keptValues;
        }
      }
    }
  }

  size_t keptValues = 0;
};

TEST_P(ToggleTapsTest, AToggleOfAFrameHandedOutAgainShowsItsValueAndTapsAsInTheFirstOpening) {
  size_t taps = 0;
  const size_t frames = EveryFrame(
      kToggleChunks,
      [](const Ref<UiFrame>& prototype) {
        return !prototype->sceneObject()->GetComponentsInChildren<ElementToggle>(true).empty() ||
               !prototype->sceneObject()->GetComponentsInChildren<XToggle>(true).empty();
      },
      [&](const Ref<UiFrame>& frame, bool firstOpening) {
        Lines lines = TapEach(frame);
        if (firstOpening) taps += lines.size();
        return lines;
      },
      [this](const Lines& first, const Lines& again, const std::string& what) { ExpectAsFirst(first, again, what); });
  std::cout << "tapped " << taps << " toggles of " << frames << " frames; " << keptValues
            << " taps on a value kept across openings\n";
  if (Sampled()) {
    // The game list has more than 20 such frames; each chunk meets its share.
    EXPECT_GT(qualifying, 20u) << "the frames with toggles are no longer met";
    EXPECT_GT(frames, 20u / kToggleChunks) << "the frames with toggles are no longer met";
  }
}

// ---- fields

class FieldTapsTest : public HandedOutTapsTest {
 protected:
  // The frames of one second in which the caret is drawn.
  int CaretShownFrames(const Ref<ElementInput>& field) {
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
      StepFrame(0.05);
      const auto caret = field->Caret();
      // Drawn: enabled on an active object, seen through its parents' alpha,
      // in its panel's draw order, with its box over the text.
      if (caret && caret->isVisible() && caret->drawCall() && !caret->vertices.empty()) {
        ++shown;
      }
    }
    return shown;
  }

  // Each shown field tapped, typed into and watched; one line per field:
  // whether the tap focused it and whether the caret showed. The last field
  // is left focused for what comes next (a close, a hand-out).
  Lines Use(const Ref<UiFrame>& frame) {
    Lines lines;
    std::vector<Ref<ElementInput>> fields;
    for (const auto& f : frame->sceneObject()->GetComponentsInChildren<ElementInput>()) {
      if (f->isActiveAndEnabled()) fields.push_back(f);
    }
    for (size_t i = 0; i < fields.size(); ++i) {
      const auto& field = fields[i];
      if (!field || !field->isActiveAndEnabled()) continue;
      TapAt(field->sceneObject(), [this](int frames) { StepFrames(frames); });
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
      if (i + 1 < fields.size()) field->IsFocus(false);
    }
    return lines;
  }

  // The fields the first opening showed behave as they did then. A field a
  // list row holds beyond them (a row the last use left, which the rows'
  // own registry test follows) takes the focus with its caret too.
  static void ExpectAsFirst(const Lines& first, const Lines& again, const std::string& what) {
    const Lines same(again.begin(), again.begin() + std::min(again.size(), first.size()));
    EXPECT_EQ(same, first) << what;
    for (size_t i = first.size(); i < again.size(); ++i)
      EXPECT_NE(again[i].find("caret shown"), std::string::npos) << what << ": " << again[i];
  }
};

TEST_P(FieldTapsTest, TheCaretShowsInAFieldOfAFrameHandedOutAgain) {
  size_t fields = 0, unfocused = 0;
  const size_t frames = EveryFrame(
      kFieldChunks,
      [](const Ref<UiFrame>& prototype) {
        return !prototype->sceneObject()->GetComponentsInChildren<ElementInput>(true).empty();
      },
      [&](const Ref<UiFrame>& frame, bool firstOpening) {
        Lines lines = Use(frame);
        if (firstOpening) {
          fields += lines.size();
          for (const auto& line : lines) unfocused += line.find("not focused") != std::string::npos;
        }
        return lines;
      },
      [](const Lines& first, const Lines& again, const std::string& what) {
        if (&first != &again) return ExpectAsFirst(first, again, what);
        for (const auto& line : first) EXPECT_EQ(line.find("caret hidden"), std::string::npos) << what << ": " << line;
      });
  std::cout << "tapped " << fields << " fields of " << frames << " frames, " << unfocused
            << " of them not focused by the tap\n";
  if (Sampled()) {
    EXPECT_GT(qualifying, 10u) << "the frames with fields are no longer met";
    EXPECT_GT(frames, 10u / kFieldChunks) << "the frames with fields are no longer met";
  }
}

std::vector<ListChunk> ListChunks(size_t chunks) {
  std::vector<ListChunk> runs{{"Intro", 0}};
  for (size_t chunk = 0; chunk < chunks; ++chunk) runs.push_back({"Game", chunk});
  return runs;
}
std::string ListName(const ::testing::TestParamInfo<ListChunk>& info) {
  return std::string(info.param.first) + "List" +
         (info.param.first == std::string("Intro") ? std::string() : "_" + std::to_string(info.param.second + 1));
}
INSTANTIATE_TEST_SUITE_P(Lists, ToggleTapsTest, ::testing::ValuesIn(ListChunks(kToggleChunks)), ListName);
INSTANTIATE_TEST_SUITE_P(Lists, FieldTapsTest, ::testing::ValuesIn(ListChunks(kFieldChunks)), ListName);

}  // namespace
}  // namespace UiWidgetsTest
