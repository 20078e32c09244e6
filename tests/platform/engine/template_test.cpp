/*
 * Describes object trees as data with TemplateBuilder and checks what Prototype and Instantiate
 * make of them: field values, references by path, error lines and lifetimes. The component types
 * are registered by name in static initialisers that run before the tests, so a builder can ask
 * for them by string or by C++ type. The tests share the wake counter, which the fixture zeroes
 * before each one. The last test leaves templates aside and compares a camera on an object with
 * one standing alone.
 */
#include "platform/engine/template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using namespace Engine;

int g_awakes = 0;

class Holder : public Component {
 public:
  int count = 0;
  float speed = 0;
  std::string label;
  bool flag = false;
  Ref<Transform> target;
  Ref<Holder> peer;
  std::vector<Ref<SceneObject>> items;
  // Multiplies by ten so that a value that came through the setter can be told from one written
  // straight to the field: scaledCount 4 leaves count at 40.
  void SetCount(int v) { count = v * 10; }
  // Names the three members that hold references, single and listed. SubHolder adds only a plain
  // vector, so it needs no override of its own.
  void VisitReferences(ReferenceVisitor& v) override {
    v(target);
    v(peer);
    v(items);
  }

 protected:
  // SubHolder does not override this, so both types add to the same counter.
  void Awake() override { ++g_awakes; }
};
class SubHolder : public Holder {
 public:
  Vector3 offset;
};

// The constant exists for its initialiser: evaluating it runs the registration. The strings are
// the names that template data must use, and scaledCount is the one that leads to a setter instead
// of a member.
const bool kRegistered = [] {
  TemplateTypes::Register<Holder>("Test.Holder")
      .Field("count", &Holder::count)
      .Field("speed", &Holder::speed)
      .Field("label", &Holder::label)
      .Field("flag", &Holder::flag)
      .Field("target", &Holder::target)
      .Field("peer", &Holder::peer)
      .Field("items", &Holder::items)
      .Property("scaledCount", &Holder::SetCount);
  // Inherits is what ties SubHolder to the names registered for Holder; Card relies on it when it
  // sets count, label and the references on a SubHolder.
  TemplateTypes::Register<SubHolder>("Test.SubHolder").Inherits<Holder>().Field("offset", &SubHolder::offset);
  return true;
}();

// Fields of every integer width, a field and a setter reached through a base
// that is not a component, and a list of references: the conversions whose
// bounds and kinds a template's data can get wrong.
struct TemplateTuning {
  int level = 0;
  // Adds one, so that tuningSet 2 ends as level 3 while the plain field tuning 7 stays 7.
  void SetLevel(int v) { level = v + 1; }
};
class TemplateGauge : public Component, public TemplateTuning {
 public:
  uint8_t small = 0;
  int8_t signedSmall = 0;
  uint32_t medium = 0;
  uint64_t large = 0;
  int64_t wide = 0;
  Ref<Holder> holder;
  std::vector<Ref<Transform>> marks;
};

// The tuning entries take pointers to members of TemplateTuning, the second base. That part of a
// gauge need not start at the component's own address, so the binding has to convert from the
// gauge to the base before it writes.
const bool kTemplateGaugeRegistered = [] {
  TemplateTypes::Register<TemplateGauge>("Test.TemplateGauge")
      .Field("small", &TemplateGauge::small)
      .Field("signedSmall", &TemplateGauge::signedSmall)
      .Field("medium", &TemplateGauge::medium)
      .Field("large", &TemplateGauge::large)
      .Field("wide", &TemplateGauge::wide)
      .Field("tuning", &TemplateTuning::level)
      .Property("tuningSet", &TemplateTuning::SetLevel)
      .Field("holder", &TemplateGauge::holder)
      .Field("marks", &TemplateGauge::marks);
  return true;
}();

class TemplateTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    // The loop is set up first and the counter zeroed last, so a wake during the base set-up would
    // not be counted.
    LoopFixture::SetUp();
    g_awakes = 0;
  }
};

// Builds Card, with an inactive Body below it and Icon below Body. The reference paths start at
// Card and name children that are added further down, so they can only be resolved against the
// whole tree. RefToObject without a path means Card itself.
std::shared_ptr<Template> Card() {
  return TemplateBuilder("Card")
      .Layer(5)
      .Add("Engine.Transform", {{"localPosition", Vector3{1, 2, 3}}})
      .Add<SubHolder>({{"count", 3},
                       {"speed", 1.5},
                       {"label", "front"},
                       {"flag", true},
                       {"offset", Vector3{0, 1, 0}},
                       {"target", RefTo<Transform>("Body/Icon")},
                       {"peer", RefTo<Holder>("Body")},
                       {"items", std::vector<TemplateRef>{RefToObject("Body"), RefToObject()}}})
      .Child(TemplateBuilder("Body")
                 .Active(false)
                 .Add<Holder>({{"scaledCount", 4}})
                 .Child(TemplateBuilder("Icon").Add<Camera>({{"orthographic", true}, {"orthographicSize", 2.5}})))
      .Make();
}

TEST_F(TemplateTest, ThePrototypeHoldsTheDataAndNeverWakes) {
  auto card = Card();
  Ref<SceneObject> proto = card->Prototype();
  ASSERT_TRUE(proto);
  EXPECT_EQ(proto->name(), "Card");
  EXPECT_EQ(proto->layer(), 5);
  EXPECT_FALSE(proto->activeInHierarchy());
  // Template::Holder is the object that prototypes are parented to, not the Holder component
  // declared above.
  EXPECT_EQ(proto->transform()->parent(), Template::Holder()->transform());
  EXPECT_EQ(proto->transform()->localPosition(), (Vector3{1, 2, 3}));
  auto h = proto->GetComponent<SubHolder>();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 1.5f);
  EXPECT_EQ(h->label, "front");
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->offset, (Vector3{0, 1, 0}));
  EXPECT_EQ(h->target, proto->transform()->Find("Body/Icon"));
  // Body was given scaledCount 4, so 40 shows both that the setter ran and that peer reached the
  // Holder on Body.
  EXPECT_EQ(h->peer->count, 40);
  ASSERT_EQ(h->items.size(), 2u);
  EXPECT_EQ(h->items[1], proto);
  EXPECT_TRUE(proto->transform()->Find("Body/Icon")->GetComponent<Camera>()->orthographic);
  EXPECT_EQ(g_awakes, 0);
  EXPECT_EQ(card->Prototype(), proto);  // made once
}

// The prototype's references point into the prototype. A clone must have them moved to the
// matching objects of its own tree, or changing one card would reach into another.
TEST_F(TemplateTest, InstancesAreClonesWhoseReferencesPointIntoThemselves) {
  auto card = Card();
  auto parent = SceneObject::Create("Parent");
  Ref<SceneObject> a = card->Instantiate(parent->transform());
  Ref<SceneObject> b = card->Instantiate();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_EQ(a->transform()->localPosition(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(a->activeInHierarchy());
  // Each of the two clones carries two holders, one on Card and one on Body, so a count of four
  // would mean that inactive objects woke as well.
  EXPECT_EQ(g_awakes, 2);  // the active roots woke; the inactive bodies did not
  auto ha = a->GetComponent<SubHolder>();
  EXPECT_EQ(ha->target, a->transform()->Find("Body/Icon"));
  EXPECT_EQ(ha->peer, a->transform()->Find("Body")->GetComponent<Holder>());
  // In the prototype this entry is the prototype's root; in the clone it has become the clone's
  // root.
  EXPECT_EQ(ha->items[1], a);
  EXPECT_NE(b->GetComponent<SubHolder>()->target, ha->target);
  // Without a parent the clone is placed in the active scene.
  EXPECT_EQ(b->scene(), SceneManager::GetActiveScene());
}

TEST_F(TemplateTest, BadDataIsReportedAndSkipped) {
  ZovTest::LogCapture log;
  auto bad = TemplateBuilder("Bad")
                 .Add("Test.Missing")
                 .Add<Holder>({{"count", "three"},
                               {"unknown", 1},
                               {"label", "kept"},
                               {"peer", RefTo<Holder>("Nowhere")},
                               {"count", int64_t{1} << 40}})
                 .Add("Engine.Transform", {{"sizeDelta", Vector2{1, 1}}})
                 .Make();
  // The count entry is wrong twice, first in kind and then in size, since 1 shifted left by 40 is
  // 1099511627776. Both are refused and count keeps its 0, while the label between them still
  // lands and the unknown component does not stop the Holder after it.
  Ref<SceneObject> proto = bad->Prototype();
  ASSERT_TRUE(proto);
  EXPECT_EQ(proto->GetComponent<Holder>()->label, "kept");
  EXPECT_EQ(proto->GetComponent<Holder>()->count, 0);
  EXPECT_TRUE(log.Has("Template 'Bad': unknown component type 'Test.Missing' on 'Bad'"));
  EXPECT_TRUE(log.Has("Template 'Bad': field 'count' of Test.Holder: expects int, got string"));
  EXPECT_TRUE(log.Has("Template 'Bad': unknown field 'unknown' of Test.Holder"));
  EXPECT_TRUE(log.Has("Template 'Bad': field 'peer' of Test.Holder: reference 'Nowhere' (Test.Holder) names nothing"));
  EXPECT_TRUE(log.Has("Template 'Bad': field 'count' of Test.Holder: value 1099511627776 is out of range"));
  EXPECT_TRUE(log.Has("Template 'Bad': unknown field 'sizeDelta' of Engine.Transform"));

  // Too deep a tree is cut at the bound.
  TemplateNode deep;
  TemplateNode* at = &deep;
  for (int i = 0; i < Template::kMaxDepth + 5; ++i) {
    // Each node receives a single child, so no list grows after a pointer into it was taken and
    // the pointer in at stays valid.
    at->children.push_back(TemplateNode{});
    at = &at->children.back();
  }
  // With the bound of 64 the chain runs five levels too deep. It still gives a prototype, and the
  // cut is logged.
  Template t(deep);
  EXPECT_TRUE(t.Prototype());
  EXPECT_TRUE(log.Contains("deeper than 64 levels"));
}

TEST_F(TemplateTest, IntegerFieldsTakeTheirWholeRangeAndNothingBeyond) {
  struct Case {
    const char* field;
    TemplateValue value;
    const char* error;  // the log line's tail; none when the value fits
  };
  // Values on both sides of each limit. Integers travel as signed 64-bit numbers, so large is
  // tried only up to 9223372036854775807, not to the top of uint64_t. The lowest value is written
  // as a subtraction because 9223372036854775808 does not fit the signed type.
  const Case cases[] = {
      {"small", 255, nullptr},
      {"small", 256, "value 256 is out of range"},
      {"small", -1, "value -1 is out of range"},
      {"signedSmall", -128, nullptr},
      {"signedSmall", -129, "value -129 is out of range"},
      {"medium", int64_t{4294967295}, nullptr},
      {"medium", int64_t{4294967296}, "value 4294967296 is out of range"},
      {"large", int64_t{9223372036854775807}, nullptr},
      {"large", -1, "value -1 is out of range"},
      {"wide", int64_t{-9223372036854775807} - 1, nullptr},
      {"wide", 1.5, "expects int, got number"},
      {"small", true, "expects int, got bool"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.KindName());
    ZovTest::LogCapture log;
    auto t = TemplateBuilder("TemplateGauge").Add<TemplateGauge>({{c.field, c.value}}).Make();
    Ref<TemplateGauge> g = t->Prototype<TemplateGauge>();
    ASSERT_TRUE(g);
    if (c.error != nullptr) {
      EXPECT_TRUE(log.Has(std::string("Template 'TemplateGauge': field '") + c.field +
                          "' of Test.TemplateGauge: " + c.error));
      // A refused value must leave the field at its initial zero, neither wrapped nor clamped: 256
      // cut to eight bits would also read 0, but -1 would read 255.
      EXPECT_EQ(g->small, 0);
      EXPECT_EQ(g->large, 0u);
      continue;
    }
    EXPECT_TRUE(log.Lines().empty());
    // Each value read back as the 64-bit integer it was given.
    const std::string field = c.field;
    int64_t got = field == "small"         ? int64_t{g->small}
                  : field == "signedSmall" ? int64_t{g->signedSmall}
                  : field == "medium"      ? int64_t{g->medium}
                  : field == "large"       ? static_cast<int64_t>(g->large)
                                           : g->wide;
    // std::get throws for another kind of value, but the cases holding 1.5 and true expect an
    // error and have left the loop by now.
    EXPECT_EQ(got, std::get<int64_t>(c.value.value()));
  }
}

TEST_F(TemplateTest, FieldsOfANonComponentBaseAndWrongReferencesBind) {
  ZovTest::LogCapture log;
  auto t = TemplateBuilder("TemplateGauge")
               .Add<TemplateGauge>({{"tuning", 7}, {"marks", std::vector<TemplateRef>{RefTo<Transform>("Dial")}}})
               .Child(TemplateBuilder("Dial"))
               .Make();
  Ref<TemplateGauge> g = t->Prototype<TemplateGauge>();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->level, 7);
  ASSERT_EQ(g->marks.size(), 1u);
  EXPECT_EQ(g->marks[0], g->transform()->Find("Dial"));

  auto set = TemplateBuilder("Set").Add<TemplateGauge>({{"tuningSet", 2}}).Make();
  EXPECT_EQ(set->Prototype<TemplateGauge>()->level, 3);

  // A reference to an object of another type, a single reference for a list
  // and a list for a single reference: each reported, the field left as it was.
  auto bad = TemplateBuilder("Wrong")
                 .Add<TemplateGauge>({{"holder", RefToObject("Dial")},
                              {"marks", RefToObject("Dial")},
                              {"holder", std::vector<TemplateRef>{RefToObject("Dial")}}})
                 .Child(TemplateBuilder("Dial"))
                 .Make();
  Ref<TemplateGauge> w = bad->Prototype<TemplateGauge>();
  ASSERT_TRUE(w);
  // Two entries tried to set holder, one with an object that has no Holder and one with a list,
  // and neither may leave anything behind.
  EXPECT_FALSE(w->holder.IsSet());
  EXPECT_TRUE(w->marks.empty());
  // This message carries the C++ type's name, whereas a path that names nothing is reported with
  // the registered name, Test.Holder.
  EXPECT_TRUE(log.Has("Template 'Wrong': field 'holder' of Test.TemplateGauge: reference 'Dial' is not a " +
                      TypeName(typeid(Holder))));
  EXPECT_TRUE(log.Has("Template 'Wrong': field 'marks' of Test.TemplateGauge: expects ref list, got ref"));
  EXPECT_TRUE(log.Has("Template 'Wrong': field 'holder' of Test.TemplateGauge: expects ref, got ref list"));
}

TEST_F(TemplateTest, PrototypesSurviveSceneLoadsAndAreRemadeAfterAReset) {
  SceneManager::RegisterSceneContent("One", [](Scene) {});
  SceneManager::RegisterSceneContent("Two", [](Scene) {});
  SceneManager::LoadScene("One");
  auto card = Card();
  Ref<SceneObject> proto = card->Prototype();
  SceneManager::LoadScene("Two");
  StepFrame();
  EXPECT_TRUE(proto);
  EXPECT_EQ(card->Prototype(), proto);
  // The reset is played by destroying the prototype itself. The template then has to notice that
  // the object it kept is gone and build another instead of handing out the dead one.
  Destroy(proto);
  StepFrame();
  Ref<SceneObject> again = card->Prototype();
  EXPECT_TRUE(again);
  EXPECT_NE(again, proto);
}

TEST_F(TemplateTest, ACameraOnAnObjectIsPlacedByItsTransformAndDrawsToTheScreen) {
  auto o = SceneObject::Create("Cam");
  auto cam = o->AddComponent<Camera>();
  o->transform()->position({0, 0, -10});
  EXPECT_EQ(cam->Position(), (Vector3{0, 0, -10}));
  cam->SetPosition({1, 2, -5});
  EXPECT_EQ(o->transform()->position(), (Vector3{1, 2, -5}));
  // With no target texture the camera takes the screen's width; once a 64 by 32 texture is set,
  // the width is the texture's.
  EXPECT_EQ(cam->TargetWidth(), Screen::width());
  cam->targetTexture = std::make_shared<RenderTexture>(64, 32, 24);
  EXPECT_EQ(cam->pixelWidth(), 64);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
  cam->enabled(false);
  // The list holds enabled cameras only, so disabling the one camera empties it although its
  // object still exists.
  EXPECT_TRUE(Camera::allCameras().empty());
  // A camera of its own keeps its fields.
  Camera loose;
  // There is no transform to move here, so the position is kept in the camera's own field.
  loose.SetPosition({4, 5, 6});
  EXPECT_EQ(loose.position, (Vector3{4, 5, 6}));
  EXPECT_EQ(loose.TargetWidth(), 1280);
}

}  // namespace
