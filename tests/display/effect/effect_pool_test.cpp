// The effect pool and its handlers: frames handed out by template name,
// placed by the caller and given back when they end, are killed, are
// deactivated or on request; missing templates reported once.
#include "display/effect/effect_pool.h"

#include <gtest/gtest.h>

#include "core/pool/storage.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace Fx = Zov::Effect::EffectFrame;
using Core_::Manager_::Storage_::Pool;

// A frame kind whose content lasts `seconds` of frame time.
struct FlashPlayData : Fx::Frames::BasePlayData {};
// The base class handles callbacks and data; this kind supplies only the content. It counts
// updates rather than reading the clock: 1.0 at 0.02 an update is 50 updates, so the tests' runs
// of 1.1 s outlast it.
class Flash : public Fx::Frames::EffectFrame<FlashPlayData> {
 public:
  double seconds = 1.0;
  double left = 0.0;
  bool playing = false;

 protected:
  // Also true before the first play, as nothing is running then.
  bool IsContentEnd() override { return !playing; }
  // The template is inactive, so a play has to switch the object on. Setting left anew gives a
  // reused frame its full time again.
  void PlayContent() override {
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    playing = true;
    left = seconds;
  }
  void KillContent() override { playing = false; }
  void Update() override {
    if (!playing) return;
    // Repeated subtraction of 0.02 need not land exactly on zero. The small tolerance keeps a
    // rounding remainder from costing one more update.
    left -= 0.02;
    if (left > 1e-9) return;
    // Cleared before Stop, because Stop may run callbacks that play the frame again; clearing it
    // afterwards would cut that new play short.
    playing = false;
    Stop();
  }
};
// Initialising this constant registers the type, so it is known before a fixture builds a template
// with it.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Flash>("EffectPoolTest.Flash");
  return true;
}();

// The loader records every request it gets, so a test can tell a frame taken from the pool from
// one that needed a fresh load.
class EffectPoolTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    (void)kTypes;
    log = std::make_unique<ZovTest::LogCapture>();
    // Writes kind and path as one string, for example "20/fx_flash".
    Pool::SetBundleLoader([this](int kind, const std::string& path) {
      loads.push_back(std::to_string(kind) + "/" + path);
      return Engine::TemplateResources::Load("EffectPoolTest/" + path);
    });
    Engine::TemplateBuilder flash("fx_flash");
    flash.Active(false).Add<Widgets::Widget>({{"width", 100}, {"height", 40}}).Add<Flash>();
    Engine::TemplateResources::Register("EffectPoolTest/fx_flash", flash.Make());
    // Has a widget but no frame component, for the case where the template is found and still
    // cannot be used.
    Engine::TemplateBuilder plain("fx_plain");
    plain.Active(false).Add<Widgets::Widget>();
    Engine::TemplateResources::Register("EffectPoolTest/fx_plain", plain.Make());
    anchor = Engine::SceneObject::Create("Anchor");
    // The depth of 7 gives the placing test something to measure: a frame put under this anchor
    // must come out at 8.
    anchor->AddComponent<Widgets::Widget>()->depth(7);
  }
  void TearDown() override {
    Pool::SetBundleLoader(nullptr);
    log.reset();
    LoopFixture::TearDown();
  }
  using Handler = std::shared_ptr<Fx::EffectHandler<FlashPlayData>>;
  Handler Get(bool autoPush, const std::string& name = "fx_flash") {
    return Fx::EffectPool::Get<FlashPlayData>(name, autoPush);
  }
  // The frames idle in the pool of `name` (a frame handed out stays under
  // the pool's hidden object until the caller places it).
  size_t Idle(const std::string& name = "fx_flash") {
    auto pool = Fx::EffectPool::Instance()->poolParent()->Find(name);
    return pool ? pool->GetComponent<Fx::Storage::EffectFramePool>()->IdleCount() : 0;
  }

  std::unique_ptr<ZovTest::LogCapture> log;
  std::vector<std::string> loads;
  Engine::Ref<Engine::SceneObject> anchor;
};

// Covers a full round: load, place, play, end, and hand out again.
TEST_F(EffectPoolTest, AFrameIsPlacedByTheCallerAndBackInItsPoolBeforeTheCallersEndCallbackRuns) {
  Handler h = Get(true);
  ASSERT_TRUE(h->IsValid());
  EXPECT_EQ(loads, (std::vector<std::string>{"20/fx_flash"})) << "the effects bundle, once";
  EXPECT_EQ(Idle(), 0u);
  h->SetParent(anchor->transform());
  Engine::Ref<Engine::Transform> placed = anchor->transform()->GetChild(0);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->sceneObject()->name(), "fx_flash (1)");
  EXPECT_EQ(placed->GetComponent<Widgets::Widget>()->depth(), 8) << "drawn above its parent";
  h->Play();
  EXPECT_TRUE(h->IsPlaying());
  // Both values start out opposite to what is expected, so a callback that never ran would fail
  // the checks too.
  bool validAtEnd = true;
  size_t idleAtEnd = 0;
  h->AddOnEnd(Fx::Frames::MakeFrameCallback([&] {
    validAtEnd = h->IsValid();
    idleAtEnd = Idle();
  }));
  RunFor(1.1);
  EXPECT_FALSE(validAtEnd);
  EXPECT_EQ(idleAtEnd, 1u);
  EXPECT_EQ(anchor->transform()->childCount(), 0);
  // The frame given back last is handed out first; no second load.
  Handler again = Get(true);
  again->SetParent(anchor->transform());
  // The same instance id shows that the frame itself was reused, not just a new copy of its
  // template.
  EXPECT_EQ(anchor->transform()->GetChild(0).InstanceId(), placed.InstanceId());
  EXPECT_EQ(loads.size(), 1u);
}

// All cases share one pool, and each takes out the frame the case before gave back. An idle count
// of 1 after every case therefore also shows that no frame was stacked twice or made anew.
TEST_F(EffectPoolTest, EveryWayOutOfAPlayGivesTheFrameBackOnce) {
  struct Case {
    const char* name;
    std::function<void(const Handler&)> end;
    // Deactivation is the odd one out: the handler is invalid at once, but the frame reaches the
    // pool only with the next update, so the count goes from 0 to 1.
    size_t idleAtOnce;   // frames idle right after
    size_t idleLater;    // and one update later
  } cases[] = {
      {"killed", [](const Handler& h) { h->Kill(); }, 1, 1},
      {"deactivated: a frame update later", [this](const Handler&) { anchor->SetActive(false); }, 0, 1},
      {"given back on request", [](const Handler& h) { h->RestoreToPool(); }, 1, 1},
      {"given back twice", [](const Handler& h) { h->RestoreToPool(); h->RestoreToPool(); }, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The deactivation case leaves the anchor off, and the next case needs it on.
    anchor->SetActive(true);
    Handler h = Get(true);
    h->SetParent(anchor->transform());
    h->Play();
    ASSERT_TRUE(h->IsPlaying());
    c.end(h);
    EXPECT_FALSE(h->IsValid()) << "invalid at once";
    EXPECT_EQ(Idle(), c.idleAtOnce);
    StepFrame();
    EXPECT_EQ(Idle(), c.idleLater);
    // The frame is idle in the pool by now; a call that got through would play it for nobody.
    h->Play();  // an invalid handler forwards nothing
    EXPECT_EQ(anchor->transform()->childCount(), 0);
  }
}

// Giving back a playing frame runs its kill callbacks; one that asks for the
// same effect again gets that very frame, which is then the new caller's: the
// return that was under way must not move it back or stack it a second time.
TEST_F(EffectPoolTest, AKillCallbackThatAsksForTheSameEffectKeepsTheFrameItGets) {
  // A second parent makes the new caller's placement visible: a return that carried on would take
  // the frame away from it.
  auto second = Engine::SceneObject::Create("Second");
  second->AddComponent<Widgets::Widget>();
  Handler h = Get(true);
  h->SetParent(anchor->transform());
  h->Play();
  // Declared outside the callback so that the new handler outlives it and can be checked
  // afterwards.
  Handler next;
  h->AddOnKill(Fx::Frames::MakeFrameCallback([&] {
    next = Get(true);
    next->SetParent(second->transform());
    next->Play();
  }));
  // The callback runs inside this call, so next is already set when it returns.
  h->RestoreToPool();
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->IsValid());
  EXPECT_TRUE(next->IsPlaying());
  EXPECT_EQ(second->transform()->childCount(), 1) << "the frame stays where its new caller put it";
  EXPECT_EQ(Idle(), 0u) << "a frame in use is not idle as well";
  StepFrame();
  EXPECT_TRUE(next->IsPlaying());
  // Its own end still gives it back, once.
  RunFor(1.1);
  EXPECT_FALSE(next->IsValid());
  EXPECT_EQ(Idle(), 1u);
}

// An end and a return are separate events here: after 1.1 s the play is over, but the handler is
// still valid and the frame still in place.
TEST_F(EffectPoolTest, WithoutAutomaticReturnTheFrameStaysWithTheCallerUntilItIsGivenBack) {
  Handler h = Get(false);
  h->SetParent(anchor->transform());
  h->Play();
  RunFor(1.1);
  EXPECT_TRUE(h->IsValid());
  EXPECT_FALSE(h->IsPlaying());
  EXPECT_EQ(anchor->transform()->childCount(), 1) << "still under the caller's parent";
  h->RestoreToPool();
  EXPECT_EQ(Idle(), 1u);
  // A destroyed frame only invalidates its handler.
  Handler other = Get(false);
  other->SetParent(anchor->transform());
  // The only idle frame was handed out just above, so the pool is empty, and it must stay at 0: a
  // destroyed frame cannot be given back.
  Engine::Destroy(anchor->transform()->GetChild(0)->sceneObject());
  StepFrame();
  EXPECT_FALSE(other->IsValid());
  EXPECT_EQ(Idle(), 0u);
}

// The rows run in order against the same pool, and the second depends on the first having reported
// its name already.
TEST_F(EffectPoolTest, AMissingTemplateIsReportedOncePerNameAndGivesInvalidHandlers) {
  struct Case {
    const char* name;
    std::string effect;
    const char* error;  // "" for none
  } cases[] = {
      {"no template", "fx_missing", "=== [EffectPool] === fx_missing: no effect template of this name can be found"},
      {"the same name again", "fx_missing", ""},
      {"no frame on the template", "fx_plain",
       "=== [EffectPool] === fx_plain: the effect frame component cannot be found in the template"},
      {"an empty name", "", "=== [EffectPool] === the effect name is null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing for each row lets the whole list of errors be compared, so a repeated or additional
    // message fails as well.
    log->Clear();
    Handler h = Get(true, c.effect);
    EXPECT_FALSE(h->IsValid());
    // Calls on an invalid handler are allowed and do nothing, so a caller can chain them without
    // checking first.
    h->SetParent(anchor->transform()).Play();
    EXPECT_FALSE(h->IsPlaying());
    EXPECT_EQ(anchor->transform()->childCount(), 0);
    const auto errors = log->Texts(Engine::LogLevel::Error);
    if (*c.error) {
      EXPECT_EQ(errors, (std::vector<std::string>{c.error}));
    } else {
      EXPECT_TRUE(errors.empty());
    }
  }
}

// Adds no fields; what counts is that it is a different type from FlashPlayData, although both
// share a base.
struct OtherPlayData : Fx::Frames::BasePlayData {};

// The template loads and its frame is taken out before the kinds are found not to match, so that
// frame has to go back. The "(1)" in the name at the end shows that the right caller then gets the
// first instance.
TEST_F(EffectPoolTest, AFrameOfAnotherPlayDataKindIsReportedAndStaysInItsPool) {
  auto other = Fx::EffectPool::Get<OtherPlayData>("fx_flash", true);
  EXPECT_FALSE(other->IsValid());
  const auto errors = log->Texts(Engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // A reverse search limited to position 0 tests for a prefix; the type's full spelling is left
  // open, and only the name within it is checked.
  EXPECT_EQ(errors[0].rfind("=== [EffectPool] === fx_flash: the effect frame component ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("OtherPlayData"), std::string::npos) << "names the frame type: " << errors[0];
  EXPECT_NE(errors[0].find("cannot be found in the template"), std::string::npos) << errors[0];
  EXPECT_EQ(Idle(), 1u) << "the frame taken goes back";
  Handler h = Get(true);
  h->SetParent(anchor->transform());
  EXPECT_EQ(anchor->transform()->GetChild(0)->sceneObject()->name(), "fx_flash (1)") << "no second instance made";
}

// A frame given back without being played forgets its last owner's
// callbacks and play data.
TEST_F(EffectPoolTest, AFrameGivenBackUnplayedComesOutClean) {
  int lastOwnerCalls = 0;
  auto data = std::make_shared<FlashPlayData>();
  // A weak pointer watches the data without keeping it alive, and the move below leaves the
  // frame's side as the only owner.
  std::weak_ptr<FlashPlayData> weakData = data;
  {
    Handler h = Get(false);
    h->SetParent(anchor->transform());
    h->SetPlayData(std::move(data));
    h->AddOnEnd(Fx::Frames::MakeFrameCallback([&] { ++lastOwnerCalls; }));
    h->AddOnKill(Fx::Frames::MakeFrameCallback([&] { ++lastOwnerCalls; }));
    h->RestoreToPool();
  }
  EXPECT_TRUE(weakData.expired()) << "the play data went with the return";
  Handler next = Get(false);
  next->SetParent(anchor->transform());
  // One play is left to end and a second is killed, so a leftover callback of either sort would be
  // counted.
  next->Play();
  RunFor(1.1);
  next->Play();
  next->Kill();
  EXPECT_EQ(lastOwnerCalls, 0);
}

// The pool's object is switched off while its frame is out. The return is then refused: nothing
// becomes idle, and the frame stays under the anchor.
TEST_F(EffectPoolTest, ADisabledFramePoolTakesNothingBack) {
  Handler h = Get(false);
  h->SetParent(anchor->transform());
  auto pool = Fx::EffectPool::Instance()->poolParent()->Find("fx_flash");
  ASSERT_TRUE(pool);
  pool->sceneObject()->SetActive(false);
  h->RestoreToPool();
  EXPECT_EQ(pool->GetComponent<Fx::Storage::EffectFramePool>()->IdleCount(), 0u);
  EXPECT_EQ(anchor->transform()->childCount(), 1) << "left where it was";
}

TEST_F(EffectPoolTest, TheResourceCounterEffectShowsASignedCount) {
  auto object = Engine::SceneObject::Create("fx");
  auto data = object->AddComponent<Fx::FrameData::FxUiUiTopResourceResourcesE01>();
  data->labelValue = object->AddComponent<Widgets::Label>();
  // Positive counts get a plus sign, negative ones keep their minus and zero has neither;
  // thousands are grouped, so 1500 reads "+1,500".
  const std::pair<int64_t, const char*> cases[] = {{1500, "+1,500"}, {-200, "-200"}, {0, "0"}, {1, "+1"}};
  for (const auto& [count, text] : cases) {
    data->SetCount(count);
    EXPECT_EQ(data->labelValue->text(), text) << count;
  }
}

}  // namespace
