// The state looks of modules and ships: what each status makes of the
// object's material, when a status is taken or ignored, the sparks while
// building, the working pulse, and the projected shadows.
#include "display/construct/qn_construct_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/construct/qn_shadow_projector.h"
#include "display/display_shaders.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/mesh.h"
#include "platform/engine/projector.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Structure = QNStructureConstructEffect::ConstructStatus;
using Ship = QNShipConstructEffect::ConstructStatus;

// Runs the effects on a stepped frame loop, with models whose renderer already carries the normal
// structure shader.
class QNConstructEffectTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The shaders are looked up by name in OnModel and by the looks under test, so they must be
    // registered before a model is made.
    Zov::Scene::Display::RegisterBuiltInShaders();
  }
  // The renderer and its material are set up before the component is added, so the component finds
  // a complete model from its first moment. The component is returned, and the tests reach the
  // object through it.
  template <class T>
  Engine::Ref<T> OnModel(const char* name = "module") {
    auto object = Engine::SceneObject::Create(name);
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->material = Engine::Material(Engine::Shader::Find("QN Shader/Structure Shader"));
    renderer->material->SetFloat("_Metal", 0.5f);  // the model's own value survives every look
    return object->template AddComponent<T>();
  }
  // Reads whatever material the renderer holds at the time of the call, so the tests call it again
  // after a status change instead of keeping an older reference.
  template <class T>
  static const Engine::Material& MaterialOf(const Engine::Ref<T>& c) {
    return *c->template GetComponent<Engine::MeshRenderer>()->material;
  }
};

// Each row gives the complete material state for one status, because a look must also reset what
// another look would have changed. Constructing shares its shader with the two availability looks
// but is drawn opaque: its render type is empty, depth writing is on and the queue is back at -1.
TEST_F(QNConstructEffectTest, EachStructureStatusGivesItsLook) {
  const struct {
    Structure status;
    const char* shader;
    const char* renderType;
    float src, dst, zWrite;
    const char* colorProperty;
    Engine::Color color;
    float tiling;
    int queue;
  } cases[] = {
      {Structure::ConstructUnavailable, "Hidden/QN Shader/Structure Construct Available", "Transparent", 5, 10, 0,
       "_ConstructColor", {1, 0, 0, 1}, 2, 3000},
      {Structure::ConstructAvailable, "Hidden/QN Shader/Structure Construct Available", "Transparent", 5, 10, 0,
       "_ConstructColor", {0, 1, 0, 1}, 2, 3000},
      {Structure::Constructing, "Hidden/QN Shader/Structure Construct Available", "", 1, 0, 1, "_ConstructColor",
       {0, 0, 1, 1}, 3, -1},
      {Structure::ConstructComplete, "Hidden/QN Shader/Structure Construct Complete", "", 1, 0, 1, "_CompleteColor",
       {1, 1, 0, 1}, 0.25f, -1},
      {Structure::ModuleSelect, "Hidden/QN Shader/Structure Construct Complete", "", 1, 0, 1, "_CompleteColor",
       {0, 1, 1, 1}, 0.75f, -1},
  };
  for (const auto& c : cases) {
    // A new model for each row keeps one status from leaning on what the previous one left in the
    // material.
    auto effect = OnModel<QNStructureConstructEffect>();
    effect->constructUnavailableColor = {1, 0, 0, 1};
    effect->constructUnavailableTransparent = 0.3f;
    effect->constructAvailableColor = {0, 1, 0, 1};
    // One grid tile serves both availability looks, which is why both rows expect a tiling of 2.
    effect->constructGridTile = 2;
    effect->constructingColor = {0, 0, 1, 1};
    effect->constructingGridTile = 3;
    effect->contructCompleteColor = {1, 1, 0, 1};
    effect->contructCompleteTile = 0.25f;
    effect->ModuleSelectColor = {0, 1, 1, 1};
    effect->ModuleSelectTile = 0.75f;
    StepFrame();  // the structure effect finds its renderer here
    effect->SetStatus(c.status);
    const auto& m = MaterialOf(effect);
    // The status goes into the failure messages as a number, to show which row failed.
    const int s = static_cast<int>(c.status);
    ASSERT_TRUE(m.shader) << s;
    EXPECT_EQ(m.shader->name, c.shader) << s;
    EXPECT_EQ(m.GetTag("RenderType"), c.renderType) << s;
    EXPECT_EQ(m.GetFloat("_SrcBlend"), c.src) << s;
    EXPECT_EQ(m.GetFloat("_DstBlend"), c.dst) << s;
    EXPECT_EQ(m.GetFloat("_ZWrite"), c.zWrite) << s;
    EXPECT_EQ(m.GetColor(c.colorProperty), c.color) << s;
    EXPECT_EQ(m.GetFloat("_Tiling"), c.tiling) << s;
    EXPECT_EQ(m.renderQueue, c.queue) << s;
    EXPECT_EQ(m.GetFloat("_Metal"), 0.5f) << s;
    EXPECT_EQ(effect->constructStatus, c.status);
  }
}

// Follows one effect through the rules for taking a status: a renderer must be known, the value
// must differ from the stored one, and the object must be active.
TEST_F(QNConstructEffectTest, AStatusIsTakenOnceAndOnlyAfterTheFirstFrameForAStructure) {
  auto effect = OnModel<QNStructureConstructEffect>();
  // This call is dropped, not queued: the status stays None, so the same value can still be taken
  // after the frame.
  effect->SetStatus(Structure::ConstructUnavailable);
  EXPECT_EQ(effect->constructStatus, Structure::None) << "no renderer known before the first update";
  EXPECT_EQ(MaterialOf(effect).shader->name, "QN Shader/Structure Shader");

  StepFrame();
  effect->SetStatus(Structure::ConstructUnavailable);
  EXPECT_EQ(MaterialOf(effect).GetFloat("_Alpha"), 0.8f);
  // The alpha is changed by hand as a marker. If the repeated status were applied again, it would
  // put 0.8 back over the 0.1.
  effect->GetComponent<Engine::MeshRenderer>()->material->SetFloat("_Alpha", 0.1f);
  effect->SetStatus(Structure::ConstructUnavailable);
  EXPECT_EQ(MaterialOf(effect).GetFloat("_Alpha"), 0.1f) << "the same status again changes nothing";

  // Disabling shows the normal look; the same status does not come back by itself.
  effect->enabled(false);
  EXPECT_EQ(MaterialOf(effect).shader->name, "QN Shader/Structure Shader");
  EXPECT_EQ(MaterialOf(effect).GetTag("RenderType"), "");
  EXPECT_EQ(MaterialOf(effect).GetFloat("_Emission"), 1.0f);
  EXPECT_EQ(MaterialOf(effect).renderQueue, -1);
  // The temporary material goes away with the look, so nothing of the construction state is left
  // on the effect.
  EXPECT_FALSE(effect->tempMaterial);
  effect->enabled(true);
  // Disabling restored the look but left the stored status at ConstructUnavailable, so this call
  // counts as a repeat and is ignored. Going through a different status first makes it count as a
  // change again.
  effect->SetStatus(Structure::ConstructUnavailable);
  EXPECT_EQ(MaterialOf(effect).shader->name, "QN Shader/Structure Shader");
  effect->SetStatus(Structure::ConstructAvailable);
  effect->SetStatus(Structure::ConstructUnavailable);
  EXPECT_EQ(MaterialOf(effect).shader->name, "Hidden/QN Shader/Structure Construct Available");

  // An inactive object takes nothing.
  effect->sceneObject()->SetActive(false);
  effect->SetStatus(Structure::ModuleSelect);
  // The stored status is still the last one taken, not the one asked for while inactive.
  EXPECT_EQ(effect->constructStatus, Structure::ConstructUnavailable);
}

// Records the spark as runs of lit and dark frames and checks the length of each run. The lengths
// are drawn at random, so the test checks ranges: 0.05 to 0.2 seconds lit and 0.2 to 2 seconds
// dark.
TEST_F(QNConstructEffectTest, WhileBuildingDarkPausesAndSparksAlternate) {
  auto effect = OnModel<QNStructureConstructEffect>();
  StepFrame();
  effect->SetStatus(Structure::Constructing);
  ASSERT_TRUE(effect->updatespake);
  const auto renderer = effect->GetComponent<Engine::MeshRenderer>();
  // Runs of frames of 10 ms, lit or dark, as (lit, seconds).
  std::vector<std::pair<bool, double>> phases;
  // 3000 frames of 10 ms make 30 seconds. Even the longest pair of 2.0 s dark and 0.2 s lit fits
  // about 13 times into the 29 seconds after the first phase, so more than six runs are certain.
  for (int i = 0; i < 3000; ++i) {
    StepFrame(0.01);
    const Engine::Vector4 spark = renderer->material->GetVector("_Spark");
    // A lit spark has a z of at least 0.1, so zero can stand for dark without confusion.
    const bool lit = spark.z != 0;
    if (lit) {
      EXPECT_GE(spark.x, 0.0f);
      EXPECT_LE(spark.x, 1.0f);
      EXPECT_GE(spark.z, 0.1f);
      EXPECT_LE(spark.z, 1.0f);
    }
    // A new run starts at the first frame and whenever the spark flips; otherwise the frame adds
    // its 10 ms to the current run.
    if (phases.empty() || phases.back().first != lit) phases.emplace_back(lit, 0.0);
    phases.back().second += 0.01;
  }
  phases.pop_back();  // cut off by the end of the loop
  ASSERT_GT(phases.size(), 6u);
  // The first phase is the new component's one second; then the drawn lengths.
  EXPECT_NEAR(phases[0].second, 1.0, 0.02);
  // A phase can only end on a frame, so its measured length may be off by one 10 ms frame. The
  // 0.011 allows for that and a little rounding.
  for (size_t i = 1; i < phases.size(); ++i) {
    EXPECT_NE(phases[i].first, phases[i - 1].first);
    if (phases[i].first) {
      EXPECT_GE(phases[i].second, 0.05 - 0.011) << i;
      EXPECT_LE(phases[i].second, 0.2 + 0.011) << i;
    } else {
      EXPECT_GE(phases[i].second, 0.2 - 0.011) << i;
      EXPECT_LE(phases[i].second, 2.0 + 0.011) << i;
    }
  }
  // Leaving the building state must stop both the spark timer and the spark's movement, or the
  // sparks would go on over another look.
  effect->SetStatus(Structure::None);
  EXPECT_FALSE(effect->updatespake);
  EXPECT_FALSE(effect->bsparkMove);
}

// No frame is stepped before the first status: unlike a structure, a ship needs no update to know
// its renderer.
TEST_F(QNConstructEffectTest, AShipTakesItsStatusAtOnceAndAWrongOneShowsTheNormalLook) {
  ZovTest::LogCapture log;
  auto effect = OnModel<QNShipConstructEffect>("ship");
  // The progress is set before the status, and the look copies it into the material as
  // _ConstructProgress.
  effect->constructProgress = 0.4f;
  effect->SetStatus(Ship::Constructing);
  const auto& m = MaterialOf(effect);
  EXPECT_EQ(m.shader->name, "Hidden/QN Shader/Ship Constructing");
  EXPECT_EQ(m.GetFloat("_ConstructProgress"), 0.4f);
  EXPECT_EQ(m.GetFloat("_Tiling"), 0.5f);
  EXPECT_EQ(m.GetFloat("_Emission"), 0.0f);
  EXPECT_TRUE(m.HasProperty("_ConstructGrid"));

  effect->SetStatus(Ship::ConstructAvailable);
  EXPECT_EQ(MaterialOf(effect).GetTag("RenderType"), "Transparent");
  EXPECT_EQ(MaterialOf(effect).renderQueue, 3000);

  // 9 is outside the enum's handled values. The effect falls back to the normal ship shader,
  // clears the construction color and logs the number.
  effect->SetStatus(static_cast<Ship>(9));
  EXPECT_EQ(MaterialOf(effect).shader->name, "QN Shader/Ship Shader");
  EXPECT_EQ(MaterialOf(effect).GetColor("_ConstructColor"), Engine::Color::clear());
  EXPECT_TRUE(log.Has("QNShipConstructEffect: the ship status is wrong: 9"));
}

// The emission is 2 + sin(t), so it swings between 1 and 3. It is written to the renderer's
// property block and not to the material, so switching the component off only has to empty the
// block.
TEST_F(QNConstructEffectTest, TheWorkingPulseFollowsTheSineOfGameTime) {
  auto object = Engine::SceneObject::Create("working");
  auto renderer = object->AddComponent<Engine::MeshRenderer>();
  auto working = object->AddComponent<QNStructureWorking>();
  // Steps that land the game time on pi/2 and on 3 pi/2.
  const double start = Engine::FrameLoop::Main().Time().time;
  auto emissionAt = [&](double target) {
    // The step is the target minus the time already passed: after 0.25, the target 1.5707963 needs
    // a step of 1.3207963. The targets must therefore rise, or a step would be negative.
    StepFrame(target - (Engine::FrameLoop::Main().Time().time - start) - 0.0);
    // The time is read back after the step, so the expected sine uses the time the component saw
    // and not the wished target.
    const double now = Engine::FrameLoop::Main().Time().time;
    return std::pair<double, float>{now, renderer->propertyBlock().GetFloat("_Emission")};
  };
  for (double target : {0.25, 1.5707963, 3.0, 4.712389}) {
    const auto [now, emission] = emissionAt(target);
    EXPECT_NEAR(emission, 2 + std::sin(now), 1e-4) << target;
  }
  working->enabled(false);
  EXPECT_TRUE(renderer->propertyBlock().isEmpty());
}

TEST_F(QNConstructEffectTest, TheShipShadowIsMadeOnceBelowTheShipAndShownWithIt) {
  auto ship = Engine::SceneObject::Create("scout");
  // The ship stays inactive while it is put together, so the shadow component starts with its
  // position and size set and the saved projector already below the ship.
  ship->SetActive(false);
  auto saved = Engine::SceneObject::Create("saved projector");
  saved->AddComponent<Engine::Projector>();
  saved->transform()->SetParent(ship->transform());
  ship->transform()->position({5, 0, 5});
  auto shadow = ship->AddComponent<QNShipShadowProjector>();
  shadow->shadowPosition = {0, 3, 0};
  shadow->shadowSize = 4;
  ship->SetActive(true);
  StepFrame();
  // The reference itself tests false once its object is destroyed, so this checks the object and
  // not just its parent link.
  EXPECT_FALSE(saved) << "a projector saved with the model is dropped";

  ASSERT_TRUE(shadow->shadowObject);
  const auto object = shadow->shadowObject;
  EXPECT_EQ(object->name(), "scout Shadow Projector");
  EXPECT_EQ(object->transform()->parent(), ship->transform());
  EXPECT_EQ(object->transform()->localPosition(), (Engine::Vector3{0, 3, 0}));
  // Turning the forward axis by the object's rotation gives the direction it projects in. A y of
  // -1 means straight down onto the ground below the ship.
  const auto down = object->transform()->rotation() * Engine::Vector3::forward();
  EXPECT_NEAR(down.y, -1.0f, 1e-5);
  const auto projector = object->GetComponent<Engine::Projector>();
  EXPECT_TRUE(projector->orthographic);
  EXPECT_EQ(projector->ignoreLayers, 1024);
  EXPECT_EQ(projector->orthographicSize, 4.0f);
  EXPECT_EQ(projector->farClipPlane, 5.0f);
  ASSERT_TRUE(projector->material && projector->material->shader);
  EXPECT_EQ(projector->material->shader->name, "Hidden/QNShader/ShipShadowProjector");

  // Switching the component off hides the projector object and switching it on shows the same one
  // again. The last check would fail if enabling made a second projector.
  shadow->enabled(false);
  EXPECT_FALSE(object->activeSelf());
  shadow->enabled(true);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(shadow->shadowObject, object);
}

// The matrix is worked out when the component is enabled, so the projector has to be assigned
// before that moment.
TEST_F(QNConstructEffectTest, AProjectedShadowHandsItsMatrixOverOnceAndTakesItsKeywordBack) {
  auto lone = Engine::SceneObject::Create("lone");
  lone->AddComponent<Engine::MeshRenderer>()->material = Engine::Material("m");
  auto alone = lone->AddComponent<QNShadowProjector>();
  EXPECT_FALSE(alone->enabled()) << "without a projector it switches itself off";

  auto light = Engine::SceneObject::Create("light");
  auto projector = light->AddComponent<Engine::Projector>();
  projector->orthographicSize = 2;
  projector->nearClipPlane = 1;
  projector->farClipPlane = 9;
  auto target = Engine::SceneObject::Create("target");
  target->transform()->position({1, 2, 3});
  auto renderer = target->AddComponent<Engine::MeshRenderer>();
  renderer->material = Engine::Material("m");
  auto shadow = target->AddComponent<QNShadowProjector>();
  // The component was added without a projector. It is held off while one is assigned, so that the
  // enabling below is the one that computes the matrix.
  shadow->enabled(false);
  shadow->qnProjector = projector;
  shadow->enabled(true);

  // Read from right to left, the product takes a point from the target's own space to the world,
  // then into the light's space, then through the projection. The far plane 9 is passed ahead of
  // the near plane 1, and swapping them would give a different matrix.
  const Engine::Matrix4x4 expected =
      Engine::Matrix4x4::Ortho(-12, 4, -12, 4, 9, 1) * light->transform()->worldToLocalMatrix() *
      target->transform()->localToWorldMatrix();
  EXPECT_EQ(renderer->material->GetMatrix("_QNProjMatrix"), expected);
  EXPECT_TRUE(renderer->material->IsKeywordEnabled("SHADOWPROJ_ON"));
  // The target is moved far away, so a matrix computed again in the next frame could not equal the
  // first one.
  target->transform()->position({50, 0, 0});
  StepFrame();
  EXPECT_EQ(renderer->material->GetMatrix("_QNProjMatrix"), expected) << "computed only when enabled";
  shadow->enabled(false);
  // The keyword lives on the material, which outlasts the enabled state, so disabling has to
  // remove it or the shader would keep drawing the projected shadow.
  EXPECT_FALSE(renderer->material->IsKeywordEnabled("SHADOWPROJ_ON"));
}

}  // namespace
