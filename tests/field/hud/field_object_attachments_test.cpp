// The short-lived frames over field objects opened as the field opens them:
// damage numbers and rising texts on the text-effect page or the HUD page,
// closing once their tweens have run; speech bubbles closing on the game
// clock; the captain icon's two looks.
#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "data/tables/manager.h"
#include "field/structures/structures.h"
#include "field/structures/structures_fixture.h"
#include "platform/engine/random.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "field/hud/ui_field_npc_bubble.h"
#include "field/hud/ui_field_object_icons.h"
#include "field/hud/ui_field_object_text_effect.h"
#include "core/ui/template_file.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_icon_captain.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace StructuresTest {
namespace {

namespace AttachmentsTestUi = Zov::Scene::Ui::Content::Field;

class FieldObjectAttachmentsTest : public StructuresFixture {
 protected:
  std::vector<std::string> ExtraFrames() const override {
    return {"UiFieldTextEffectRoot", "UiFieldObjectTextEffect", "UiFieldObjectDamageText",
            "UiFieldObjectSpeechBubble", "UiFieldObjectIconCaptain", "UiFieldObjectBeaconIcon"};
  }
  void SetUp() override {
    StructuresFixture::SetUp();
    auto hud = Zov::UI_::OpenRoot3dContentRoot()->OpenUiFrame<AttachmentsTestUi::UiFieldHudRoot>(false);
    ASSERT_TRUE(hud);
    textRoot = hud->OpenUiFrame<AttachmentsTestUi::UiFieldTextEffectRoot>(false);
    ASSERT_TRUE(textRoot);
    Zov::UI_::FieldTextEffectRoot(textRoot);
    saved = Hud::HudSeams();
    Hud::HudSeams().PlaySound3DAttenuate = [this](int32_t key, const Ref<Engine::Transform>& follow) {
      sounds3d.emplace_back(key, follow);
    };
    council = Show<Object::CenterCouncil>(Entity<P::center_council_MapEntity>("center_council", "cc", 1, 600, 600));
    ASSERT_TRUE(council);
  }
  void TearDown() override {
    if (HasFailure()) {
      for (const auto& line : log_->Texts()) std::cerr << line << "\n";
    }
    Hud::HudSeams() = saved;
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::UI_::FieldTextEffectRoot({});
    StructuresFixture::TearDown();
  }
  template <class T>
  static std::vector<Ref<T>> OpenOn(const Ref<Vantel::Framework::UI::UiPage>& page) {
    std::vector<Ref<T>> open;
    for (auto& frame : page->GetComponentsInChildren<T>(true)) {
      if (frame->IsOpened()) open.push_back(frame);
    }
    return open;
  }
  static Ref<Engine::Transform> Followed(const Ref<Hud::UiFieldAttachment>& frame) {
    return frame->FollowTargetInGame()->FollowTarget();
  }

  Ref<AttachmentsTestUi::UiFieldTextEffectRoot> textRoot;
  Ref<Object::CenterCouncil> council;
  Hud::HudSeamsT saved;
  std::vector<std::pair<int32_t, Ref<Engine::Transform>>> sounds3d;
};

// The council's damage notice: a number on the text-effect page that drifts
// sideways at random and rises to the template's height, then closes once
// the longer of its two tweens has run.
TEST_F(FieldObjectAttachmentsTest, DamageNumbersDriftApartAndCloseWhenTheirTweensHaveRun) {
  Engine::Random::InitState(7);
  std::set<float> drifts;
  for (int i = 0; i < 12; ++i) council->OnRecvDamaged(1200 + i);
  auto texts = OpenOn<Hud::UiFieldObjectDamageText>(textRoot);
  ASSERT_EQ(texts.size(), 12u) << "each notice its own frame, in the same frame";
  for (auto& text : texts) {
    EXPECT_EQ(text->labelText->text().rfind("-12", 0), 0u) << text->labelText->text();
    const auto to = text->tweenPosition->to;
    EXPECT_GE(to.x, -65.0f);
    EXPECT_LE(to.x, 65.0f);
    EXPECT_EQ(to.x, static_cast<float>(static_cast<int>(to.x))) << "a whole number";
    EXPECT_FLOAT_EQ(to.y, 335.0f);
    drifts.insert(to.x);
    EXPECT_EQ(Followed(text), council->transform()) << "follows the object itself";
  }
  EXPECT_GT(drifts.size(), 1u) << "every number draws its own drift";
  EXPECT_TRUE(sounds3d.empty()) << "the short form plays no hit sound";
  EXPECT_TRUE(OpenOn<Hud::UiFieldObjectDamageText>(hudRoot).empty());

  // The template's alpha tween ends last: 0.6 s delay plus 0.5 s.
  RunFor(1.0);
  EXPECT_EQ(OpenOn<Hud::UiFieldObjectDamageText>(textRoot).size(), 12u);
  RunFor(0.2);
  EXPECT_TRUE(OpenOn<Hud::UiFieldObjectDamageText>(textRoot).empty());

  // Reopened from the page's pool, a frame starts over: its text and its own close.
  council->OnRecvDamaged(5);
  auto again = OpenOn<Hud::UiFieldObjectDamageText>(textRoot);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]->labelText->text(), "-5");
  RunFor(0.5);
  council->OnRecvDamaged(6);
  RunFor(0.8);
  auto left = OpenOn<Hud::UiFieldObjectDamageText>(textRoot);
  ASSERT_EQ(left.size(), 1u) << "the first closed on its own time, the second still rises";
  EXPECT_EQ(left[0]->labelText->text(), "-6");
}

// Battle damage with a travel target opens on the HUD page and plays the
// hit sound on the object; a text effect follows the HUD pivot with the
// size and colour asked for; without the page nothing opens.
TEST_F(FieldObjectAttachmentsTest, OpenersPickTheirPageAndWhatTheTextShows) {
  auto hit = Object::FieldObjectExtension::DamageText(council, 40, Engine::Vector3(0, 100, 0));
  ASSERT_TRUE(hit);
  EXPECT_EQ(OpenOn<Hud::UiFieldObjectDamageText>(hudRoot).size(), 1u);
  EXPECT_EQ(hit->labelText->text(), "-40");
  EXPECT_EQ(hit->tweenPosition->to, Engine::Vector3(0, 100, 0));
  ASSERT_EQ(sounds3d.size(), 1u);
  EXPECT_EQ(sounds3d[0].first, 304027);
  EXPECT_EQ(sounds3d[0].second, council->transform());

  const Engine::Color heal(0.2f, 1.0f, 0.4f, 1.0f);
  auto effect = Object::FieldObjectExtension::TextEffect(council, "+12.5", 31, heal, Engine::Vector3(5, 80, 0));
  ASSERT_TRUE(effect);
  EXPECT_EQ(Followed(effect), council->HudPivot());
  EXPECT_EQ(effect->labelText->text(), "+12.5");
  EXPECT_EQ(effect->labelText->fontSize, 31);
  EXPECT_EQ(effect->labelText->color, heal);
  EXPECT_EQ(effect->tweenPosition->to, Engine::Vector3(5, 80, 0));
  EXPECT_TRUE(effect->tweenPosition->enabled()) << "the rise plays";
  EXPECT_FLOAT_EQ(effect->tweenPosition->tweenFactor(), 0.0f) << "from its beginning";

  // Without a travel target: a sideways drift at height 0.
  auto drift = Object::FieldObjectExtension::TextEffect(council, "MISS", 20, heal);
  ASSERT_TRUE(drift);
  EXPECT_FLOAT_EQ(drift->tweenPosition->to.y, 0.0f);
  EXPECT_LE(std::abs(drift->tweenPosition->to.x), 65.0f);

  // The battle display's numbers reach the page too.
  council->TextEffect("-77", 25, heal, Engine::Vector2(10, 90));
  bool shown = false;
  for (auto& text : OpenOn<Hud::UiFieldObjectTextEffect>(textRoot)) shown |= text->labelText->text() == "-77";
  EXPECT_TRUE(shown);

  Zov::UI_::FieldTextEffectRoot({});
  Zov::UI_::FieldObjectHudRoot({});
  EXPECT_FALSE(Object::FieldObjectExtension::TextEffect(council, "x", 20, heal));
  EXPECT_FALSE(Object::FieldObjectExtension::DamageText(council, 1));
  EXPECT_FALSE(Object::FieldObjectExtension::DamageText(council, 1, Engine::Vector3()));
  Zov::UI_::FieldObjectHudRoot(hudRoot);
}

// A bubble opened with -1 lasts its animation (3 s in the template) on the
// game clock; a bubble closed early and reopened from the pool is not closed
// by its old timer.
TEST_F(FieldObjectAttachmentsTest, SpeechBubblesCloseOnTheirOwnTime) {
  auto bubble = hudRoot->OpenNewUiFrame<Hud::UiFieldObjectSpeechBubble>(false);
  ASSERT_TRUE(bubble);
  bubble->SetTarget(council->transform())->SetContens("We will be back!", -1.0f);
  EXPECT_EQ(bubble->uiframeNpcBubble->labelTalk->text(), "We will be back!");
  EXPECT_FLOAT_EQ(bubble->uiframeNpcBubble->BubbleAnimatorDuration(), 3.0f);
  EXPECT_EQ(Followed(bubble), council->transform());
  RunFor(2.8);
  EXPECT_TRUE(bubble->IsOpened());
  RunFor(0.4);
  EXPECT_FALSE(bubble->IsOpened());

  auto first = hudRoot->OpenNewUiFrame<Hud::UiFieldObjectSpeechBubble>(false);
  ASSERT_TRUE(first);
  first->SetContens("one", 2.0f);
  RunFor(1.0);
  AttachmentsTestUi::CloseFieldFrame(first);
  auto second = hudRoot->OpenNewUiFrame<Hud::UiFieldObjectSpeechBubble>(false);
  ASSERT_TRUE(second);
  second->SetContens("two", 2.0f);
  RunFor(1.5);
  EXPECT_TRUE(second->IsOpened()) << "the first bubble's timer died with it";
  // A new line restarts the time.
  second->SetContens("three", 2.0f);
  RunFor(1.5);
  EXPECT_TRUE(second->IsOpened());
  RunFor(0.7);
  EXPECT_FALSE(second->IsOpened());
}

TEST_F(FieldObjectAttachmentsTest, CaptainIconShowsTheProfileOrTheCommanderSprite) {
  ASSERT_TRUE(Zov::Table::Manager::hero_base.LoadTable(R"([{"KEY":"h_rin_3","LIST_KEY":"rin","STAR":3}])", false));
  // The icon bundle: the captain icon's template of the assets.
  static std::shared_ptr<Engine::Template> iconTemplate;
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    if (!iconTemplate) iconTemplate = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return iconTemplate ? iconTemplate->Prototype() : Ref<Engine::SceneObject>();
  };
  auto icon = hudRoot->OpenNewUiFrame<Hud::UiFieldObjectIconCaptain>(false);
  ASSERT_TRUE(icon);
  auto profile = icon->ProfileIcon().As<Zov::Scene::Ui::UiIconCaptain>();
  ASSERT_TRUE(profile) << "a pooled profile icon taken with the frame";
  EXPECT_EQ(profile->transform()->parent(), icon->widgetIconRoot->transform());

  icon->SetTarget(council->HudPivot(), Engine::Vector3(0, 2, 0))->Set("h_rin_3", false);
  EXPECT_TRUE(icon->spriteCaptain->sceneObject()->activeSelf());
  EXPECT_FALSE(profile->sceneObject()->activeSelf());
  EXPECT_EQ(icon->spriteCaptain->spriteName, "icon_commander_rin");

  icon->Set("h_rin_3", true);
  EXPECT_FALSE(icon->spriteCaptain->sceneObject()->activeSelf());
  EXPECT_TRUE(profile->sceneObject()->activeSelf());
  EXPECT_EQ(profile->heroKey, std::optional<std::string>("h_rin_3"));
  Zov::Table::Manager::hero_base.dicData.Clear();
}

}  // namespace
}  // namespace StructuresTest
