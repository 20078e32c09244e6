// The page-opening effect from its asset template: a page that asks for an
// effect type gets the effect frame under its content root, drawn into a
// texture by a camera that clears to transparent, until the type's animation
// ends; a page that asks for none gets nothing.
#include "ui/hud/effects/ui_effect_ui_page.h"

#include <gtest/gtest.h>

#include "core/ui/ui_page.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/camera.h"
#include "platform/engine/camera_render.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::UiEffect::UiEffectUiPage;
using Zov::Scene::Ui::Content::UiEffect::UiEffectUiPageCamera;

class OpeningPage : public Vantel::Framework::UI::UiPage {};
class PlainPage : public Vantel::Framework::UI::UiPage {};

const bool kUiEffectUiPageTestTypes = [] {
  Engine::TemplateTypes::Register<OpeningPage>("UiEffectUiPageTest.OpeningPage").Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<PlainPage>("UiEffectUiPageTest.PlainPage").Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

template <class T>
std::shared_ptr<Engine::Template> PageTemplate(const char* name, const char* effectType) {
  Engine::TemplateBuilder b(name);
  b.Active(false).template Add<T>({{"_openEffectType", std::string(effectType)}}).template Add<Widgets::Widget>(
      {{"width", 720}, {"height", 1280}});
  return b.Make();
}

class UiEffectUiPageTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    UiEffectUiPage::RegisterTypes();
    (void)kUiEffectUiPageTestTypes;
    auto effect = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiEffectUiPage");
    ASSERT_TRUE(effect);
    Install({effect, PageTemplate<OpeningPage>("OpeningPage", "Open"), PageTemplate<PlainPage>("PlainPage", "None")});
    MakeRoots();
  }
};

TEST_F(UiEffectUiPageTest, APageThatAsksPlaysItsEffectIntoATextureUntilTheAnimationEnds) {
  ZovTest::LogCapture logs;
  auto page = main->ControllerbleLayer->OpenUiFrame<OpeningPage>(false);
  ASSERT_TRUE(page);
  auto effect = page->PageEffectFrame().As<UiEffectUiPage>();
  ASSERT_TRUE(effect) << "the effect frame of the template list";
  EXPECT_EQ(effect->effectType(), "Open");
  EXPECT_EQ(effect->effectLayerName(), "UI_PageEffect");
  ASSERT_TRUE(effect->effectRenderTexture());
  EXPECT_EQ(effect->texture->mainTexture(), effect->effectRenderTexture()) << "the texture shows the page's picture";
  const auto [w, h] = effect->uiRootSize();
  EXPECT_EQ(effect->texture->width(), w);
  EXPECT_EQ(effect->texture->height(), h);
  auto camera = effect->cameraEffect;
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->sceneObject()->activeSelf());
  EXPECT_EQ(camera->targetTexture, effect->effectRenderTexture());
  ASSERT_TRUE(camera->GetComponent<UiEffectUiPageCamera>());
  EXPECT_TRUE(effect->effectanimationRoot->IsPlaying());
  // Each frame of the effect starts from a transparent, empty texture: the
  // camera's pass clears its target, colour and depth, before it culls.
  const auto texture = effect->effectRenderTexture();
  const int cleared = Engine::RenderTargetRecordOf(texture).clears;
  StepFrames(3);
  const Engine::RenderTargetRecord record = Engine::RenderTargetRecordOf(texture);
  EXPECT_EQ(record.clears - cleared, 3) << "one clear per frame";
  EXPECT_EQ(record.renders, record.clears);
  EXPECT_TRUE(record.depthCleared);
  EXPECT_TRUE(record.colorCleared);
  EXPECT_EQ(record.clearColor.a, 0.0f);
  EXPECT_EQ(record.clearColor.r + record.clearColor.g + record.clearColor.b, 0.0f);

  RunFor(0.5);  // the "Open" state's length, and the frame that notices its end
  EXPECT_FALSE(page->PageEffectFrame()) << "closed at the end of its animation";
  EXPECT_FALSE(camera->sceneObject()->activeSelf());
  EXPECT_FALSE(camera->targetTexture);
  const int afterClose = Engine::RenderTargetRecordOf(texture).clears;
  StepFrames(2);
  EXPECT_EQ(Engine::RenderTargetRecordOf(texture).clears, afterClose) << "a camera turned off draws nothing";
  EXPECT_TRUE(page->IsOpened()) << "the page itself stays";
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
}

TEST_F(UiEffectUiPageTest, APageThatAsksForNoneGetsNoEffect) {
  ZovTest::LogCapture logs;
  auto page = main->ControllerbleLayer->OpenUiFrame<PlainPage>(false);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->PageEffectFrame());
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
}

}  // namespace
}  // namespace UiWidgetsTest
