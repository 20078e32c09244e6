// The fleet HUD from its asset templates on the field's 3D HUD pages: one HUD
// per fleet id (a closed one is replaced by a fresh one), the line's unfold
// on real time, the friend-or-foe look applied once, the HP bar's colours,
// speeches that drop a second line, flourishes that restart, the depth order
// by the fleets' z, and the map objects' openers outside the field mode.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/map_entity_records.h"
#include "data/store/manager.h"
#include "field/structures/fixed_field_object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "field/hud/ui_field_npc_bubble.h"
#include "field/hud/ui_field_object_hud.h"
#include "field/hud/ui_fleet_hud.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace FleetHudTest {
namespace {

namespace F = Zov::Scene::Ui::Content::Field;
namespace H = Zov::Scene::Ui::Content::Field::Hud;
using Engine::Ref;
using Object = Zov::Scene::Field::Object::FieldObjectExtension;

// Every test starts with the fleet page open and registered through Zov::UI_, and that
// registration is how the static openers in Object find it. Tests call those openers rather than
// the page itself, so they cover the lookup as well. Frames are stepped by hand at 0.02 s each,
// which the frame counts below rely on.
class FleetHudTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiRoot3dContentsRoot", "UiFieldHudRoot", "UiFieldFleetHudRoot", "UiFleetHud"});
    auto contents = Zov::UI_::OpenRoot3dContentRoot();
    ASSERT_TRUE(contents);
    auto hud = contents->OpenUiFrame<F::UiFieldHudRoot>(false);
    ASSERT_TRUE(hud);
    root = hud->OpenUiFrame<F::UiFieldFleetHudRoot>(false);
    ASSERT_TRUE(root);
    // The openers find the page only through this registration; opening the frame above is not
    // enough for them.
    Zov::UI_::FieldFleetHudRoot(root);
  }
  void TearDown() override {
    // The pivots are made by the tests, not by the frames, so they are destroyed here. The check
    // skips one that is already gone.
    for (auto& object : objects_) {
      if (object) Engine::DestroyImmediate(object);
    }
    // The registered page outlives the fixture object, so it is cleared before the base tears
    // down; otherwise the next test could start with this test's page.
    Zov::UI_::FieldFleetHudRoot(nullptr);
    CommonFixture::TearDown();
  }
  // A fleet's follow pivot on the map.
  Ref<Engine::Transform> Pivot(float z) {
    auto object = Engine::SceneObject::Create("fleet");
    // Kept so that TearDown can destroy it; the caller receives only the transform.
    objects_.push_back(object);
    // Only z differs between pivots, because the depth order is decided by z.
    object->transform()->position(Engine::Vector3(0, 0, z));
    return object->transform();
  }
  // A null part reads as hidden. The object's own active flag is asked, not its parents', so a
  // part beneath a hidden parent can still count as shown.
  static bool Shown(const Ref<Engine::Component>& part) { return part && part->sceneObject()->activeSelf(); }

  Ref<F::UiFieldFleetHudRoot> root;
  std::vector<Ref<Engine::SceneObject>> objects_;
};

TEST_F(FleetHudTest, OneHudPerFleetUntilItIsClosedThenAFreshOne) {
  auto first = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3());
  ASSERT_TRUE(first);
  // Each call passes a new pivot, yet the same HUD comes back: the fleet id alone decides, not the
  // target it follows.
  EXPECT_EQ(Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3()).InstanceId(), first.InstanceId());
  EXPECT_NE(Object::FleetHud("fleet-2", Pivot(0), Engine::Vector3()).InstanceId(), first.InstanceId());
  EXPECT_EQ(root->FleetHudCount(), 2u);

  // Changes the card's look before the close, so the checks on the reopened HUD would notice state
  // carried over from this one.
  first->CurrentHudContent()->SetType(true);
  Object::CloseFleetHud("fleet-1");
  EXPECT_FALSE(first->IsOpened());
  EXPECT_EQ(first->MyWidget()->depth(), -1);
  EXPECT_EQ(root->FleetHudCount(), 1u);
  auto fresh = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3());
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->IsOpened());
  auto card = fresh->CurrentHudContent();
  EXPECT_TRUE(Shown(card->widgetName)) << "the fresh HUD ran its Init";
  EXPECT_FALSE(Shown(card->widgetOnTouch));
  Object::CloseFleetHud("unknown");  // an unknown id changes nothing
  // fleet-2 was never closed and fleet-1 was opened again, so two remain; the unknown id neither
  // removed nor added an entry.
  EXPECT_EQ(root->FleetHudCount(), 2u);
}

TEST_F(FleetHudTest, OutsideTheFieldModeTheOpenersGiveNone) {
  Zov::UI_::FieldFleetHudRoot(nullptr);
  EXPECT_FALSE(Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3()));
  // There is nothing to expect here: the call passes by returning quietly when no page is
  // registered.
  Object::CloseFleetHud("fleet-1");
}

TEST_F(FleetHudTest, TheOwnersRelationColoursTheCard) {
  namespace P = Zov::Data::Source::Packet;
  auto account = std::make_shared<P::Account>();
  account->account_id = "me";
  // The player is account "me" in guild 7, and the cases below are measured against that. An owner
  // "me" gives Me even with guild 0, guild 7 under another account gives Ally, and guild 9 gives
  // Enemy.
  Zov::Data::Manager::UpdateSourceData({account, std::make_shared<P::MyGuild>(7, 1)});
  auto hud = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3());
  const auto station = [](const std::string& owner, int32_t guild) {
    auto e = std::make_shared<P::station_MapEntity>();
    e->id = owner;
    e->owner = std::make_shared<P::Person>();
    e->owner->account_id = owner;
    e->owner->guild_id = guild;
    return e;
  };
  struct Case {
    const char* what;
    std::shared_ptr<P::station_MapEntity> record;
    H::IFF iff;
  };
  // A missing record counts as Enemy, the same as a stranger's. All cases run on one HUD, so a
  // later relation must replace the look an earlier one left.
  for (const auto& c : {Case{"the player's", station("me", 0), H::IFF::Me},
                        Case{"the guild's", station("mate", 7), H::IFF::Ally},
                        Case{"another's", station("other", 9), H::IFF::Enemy}, Case{"none", nullptr, H::IFF::Enemy}}) {
    auto card = Object::IFF(hud, c.record.get());
    ASSERT_TRUE(card) << c.what;
    EXPECT_EQ(card->CurrentIff(), c.iff) << c.what;
  }
  EXPECT_FALSE(Object::IFF(Ref<H::UiFleetHud>(), nullptr)) << "none without HUD";
}

TEST_F(FleetHudTest, TheLineUnfoldsOnceOnRealTimeAndFoldsAtOnceByDefault) {
  auto hud = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3());
  ASSERT_TRUE(hud && hud->spriteLine);
  EXPECT_FALSE(hud->IsLineOn());
  EXPECT_FALSE(Shown(hud->spriteLine));
  hud->SetLine(true);
  StepFrames(25);  // 0.5 s
  // Read in the middle of the animation. The wide bounds only need to tell a gradual unfold from
  // one that jumps to full length or has not begun.
  const int halfway = hud->spriteLine->height();
  EXPECT_GT(halfway, 30);
  EXPECT_LT(halfway, 70);
  hud->SetLine(true);  // already on: the animation goes on, not from the start
  // 25 and 30 frames make 1.1 s, just past the full second. Had the second SetLine(true) restarted
  // the unfold, only 0.6 s would have run and the line would still be short.
  StepFrames(30);
  EXPECT_EQ(hud->spriteLine->height(), hud->spriteLineLength) << "full length after a second";
  EXPECT_TRUE(Shown(hud->spriteLine));

  hud->SetLine(false);
  EXPECT_EQ(hud->spriteLine->height(), 0);
  EXPECT_FALSE(Shown(hud->spriteLine)) << "a fold of 0 s hides at once";

  // A shorter unfold stops where one second's pace got to.
  hud->spriteLineUnfoldDuration = 0.3f;
  hud->SetLine(true);
  // 40 frames are 0.8 s, well past the 0.3 s duration, so the height read next is where the line
  // came to rest. At a pace of 100 a second, 0.3 s gives 30, and the tolerance of 2 is one frame's
  // growth.
  StepFrames(40);
  EXPECT_NEAR(hud->spriteLine->height(), 30, 2);
}

TEST_F(FleetHudTest, TheFriendOrFoeLookAppliesOnceAndAgainAfterInit) {
  auto hud = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3());
  auto card = hud->CurrentHudContent();
  ASSERT_TRUE(card && card->spriteMainBg);
  hud->SetIFF(H::IFF::Enemy);
  // Enemy is entry 2 in both sprite lists. One call on the HUD reaches the card's two backgrounds
  // and also the line, which takes its colour from the card.
  EXPECT_EQ(card->spriteMainBg->spriteName, card->iffBgSprites[2]);
  EXPECT_EQ(card->spriteCaptainBg->spriteName, card->iffCaptainBgSprites[2]);
  EXPECT_EQ(hud->spriteLine->color, card->IffColor(H::IFF::Enemy));
  // The odd name is a marker: it survives only if the next SetIFF skips its work because Enemy is
  // already applied.
  card->spriteMainBg->spriteName = "changed by hand";
  hud->SetIFF(H::IFF::Enemy);
  EXPECT_EQ(card->spriteMainBg->spriteName, "changed by hand") << "the value already applied changes nothing";
  // Init forgets the applied relation, so the same value is written again. Without that, a reused
  // HUD could keep a stale look.
  hud->Init();
  hud->SetIFF(H::IFF::Enemy);
  EXPECT_EQ(card->spriteMainBg->spriteName, card->iffBgSprites[2]) << "the first call after Init applies";
}

TEST_F(FleetHudTest, TheHpBarTakesItsColourByRateAndANegativeRateHidesIt) {
  auto card = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3())->CurrentHudContent();
  struct Case {
    float rate;
    int entry;
  };
  // The rates sit on both sides of each limit, and a limit belongs to the lower band: 0.25 still
  // takes entry 23 while 0.26 takes 22, and 0.65 still takes 22 while 0.66 takes 21.
  for (const Case& c : {Case{0.25f, 23}, Case{0.26f, 22}, Case{0.65f, 22}, Case{0.66f, 21}, Case{1.0f, 21}}) {
    card->SetHp(c.rate);
    EXPECT_TRUE(Shown(card->progressbarHp)) << c.rate;
    EXPECT_EQ(card->spriteHp->color, XUIColorList::SharedColor(c.entry)) << c.rate;
    EXPECT_FLOAT_EQ(card->progressbarHp->value(), c.rate);
  }
  card->SetHp(-1);
  EXPECT_FALSE(Shown(card->progressbarHp));
}

TEST_F(FleetHudTest, TheCardShowsNameCountAndBuffsAndHidesAllButTheName) {
  auto card = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3())->CurrentHudContent();
  card->SetName("Raiders")->SetNum(1234567)->SetAttackBuff(true)->SetDefenceDebuff(true);
  EXPECT_EQ(card->labelName.front()->text(), "Raiders");
  EXPECT_EQ(card->labelNum->text(), "1,234,567");
  EXPECT_TRUE(Shown(card->widgetAttackBuff));
  // Buff and debuff are separate parts, so turning on the defence debuff must not light the
  // defence buff.
  EXPECT_FALSE(Shown(card->widgetDefenceBuff));
  EXPECT_TRUE(Shown(card->widgetDefenceDebuff));
  // The text overload writes the string as it stands, without the digit grouping the number
  // overload applies.
  card->SetNum(std::string(H::UiFleetHudContent::kUnknownNumber));
  EXPECT_EQ(card->labelNum->text(), "?????");
  card->SetCaptainIcon(std::nullopt);
  EXPECT_EQ(card->spriteCaptainIcon->spriteName, H::UiFleetHudContent::kDefeatIcon);
  card->HideButName();
  EXPECT_FALSE(Shown(card->spriteMainBg));
  EXPECT_FALSE(Shown(card->progressbarHp));
  EXPECT_TRUE(Shown(card->widgetName));
}

TEST_F(FleetHudTest, ASecondSpeechIsDroppedAndANegativeDurationLastsTheBubble) {
  auto card = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3())->CurrentHudContent();
  ASSERT_TRUE(card->uiframeNpcBubble);
  card->SetSpeech("Fire!", 1.0f);
  // Sent while the first line is still showing, so it is ignored rather than queued or swapped in.
  card->SetSpeech("Retreat!", 1.0f);
  EXPECT_EQ(card->uiframeNpcBubble->labelTalk->text(), "Fire!");
  EXPECT_TRUE(Shown(card->widgetSpeechBubble));
  // 1.1 s, just past the 1 s asked for. The speaking state must end with the bubble, or the next
  // line would be dropped too.
  StepFrames(55);
  EXPECT_FALSE(Shown(card->widgetSpeechBubble));
  EXPECT_FALSE(card->IsSpeaking());

  card->SetSpeech("Charge!");  // the bubble's own 2 s
  // 1.5 s in the bubble still shows; the 30 frames after that bring it to 2.1 s, past its own 2 s.
  StepFrames(75);
  EXPECT_TRUE(Shown(card->widgetSpeechBubble));
  StepFrames(30);
  EXPECT_FALSE(Shown(card->widgetSpeechBubble));
}

TEST_F(FleetHudTest, AHitFlashesAndACaptainSkillDuringItsFlourishRestartsIt) {
  auto card = Object::FleetHud("fleet-1", Pivot(0), Engine::Vector3())->CurrentHudContent();
  ASSERT_TRUE(card->tweenHit && card->tweenCaptain);
  card->OnHit();
  EXPECT_TRUE(Shown(card->widgetHit));
  StepFrames(20);
  EXPECT_FALSE(Shown(card->widgetHit)) << "hidden when the flash's tween has run";

  card->OnCaptainUseSkill();
  EXPECT_TRUE(card->tweenCaptain->enabled());
  StepFrames(8);  // 0.16 s of 0.25 s
  card->OnCaptainUseSkill();
  EXPECT_FLOAT_EQ(card->tweenCaptain->tweenFactor(), 0.0f) << "restarted from the beginning";
  // 0.2 s after the restart but 0.36 s after the first call. An end still pending from the first
  // flourish would have fired at 0.25 s and switched the tween off by now.
  StepFrames(10);
  EXPECT_TRUE(card->tweenCaptain->enabled()) << "the first flourish's end was dropped";
  // 0.4 s after the restart, so the second flourish has run its 0.25 s and ends by itself.
  StepFrames(10);
  EXPECT_FALSE(card->tweenCaptain->enabled());

  card->OnSubCaptainUseSkill();
  EXPECT_TRUE(Shown(card->widgetSubCaptainRoot));
  StepFrames(30);
  EXPECT_FALSE(Shown(card->widgetSubCaptainRoot));
}

TEST_F(FleetHudTest, TheNearestFleetsCardIsDrawnOnTop) {
  auto far = Object::FleetHud("far", Pivot(30), Engine::Vector3());
  auto near = Object::FleetHud("near", Pivot(-10), Engine::Vector3());
  auto middle = Object::FleetHud("middle", Pivot(5), Engine::Vector3());
  // The order is worked out as frames run, not when a HUD opens, so some must pass before it is
  // read.
  StepFrames(2);
  auto parent = far->transform()->parent();
  ASSERT_TRUE(parent);
  // Later siblings are drawn over earlier ones, so positions are counted from the end.
  const int last = parent->childCount() - 1;
  EXPECT_EQ(parent->GetChild(last).InstanceId(), near->transform().InstanceId());
  EXPECT_EQ(parent->GetChild(last - 1).InstanceId(), middle->transform().InstanceId());
  EXPECT_GT(near->MyWidget()->depth(), far->MyWidget()->depth());

  // Frames where nobody moves keep the order; once the far fleet comes down
  // the map past the others its card is drawn on top, and a card moved
  // elsewhere among its siblings is put back.
  StepFrames(3);
  EXPECT_EQ(parent->GetChild(last).InstanceId(), near->transform().InstanceId());
  // Moves the pivot the HUD follows, not the card: z goes from 30 to -20, below the near fleet's
  // -10.
  far->FollowTargetInGame()->FollowTarget()->position(Engine::Vector3(0, 0, -20));
  StepFrames(1);
  EXPECT_EQ(parent->GetChild(last).InstanceId(), far->transform().InstanceId());
  EXPECT_EQ(parent->GetChild(last - 1).InstanceId(), near->transform().InstanceId());
  EXPECT_GT(far->MyWidget()->depth(), near->MyWidget()->depth());
  // No fleet has moved here, so the sort result is the same as before. The card returns only if
  // the actual sibling positions are compared too, not just the order of the fleets.
  far->transform()->SetSiblingIndex(0);
  StepFrames(1);
  EXPECT_EQ(parent->GetChild(last).InstanceId(), far->transform().InstanceId());
}

// Many cards at a few depths: equal depths keep the fleet ids' order, frame
// after frame, as a stable order does (a sort that shuffles ties would make
// cards at one depth flicker over each other).
TEST_F(FleetHudTest, CardsAtOneDepthKeepTheirFleetIdOrderFrameAfterFrame) {
  std::vector<Ref<H::UiFleetHud>> huds;
  for (int i = 0; i < 40; ++i) {
    // Two digits keep text order equal to number order; without the padding "fleet-10" would sort
    // before "fleet-2".
    const std::string id = std::string("fleet-") + static_cast<char>('0' + i / 10) + static_cast<char>('0' + i % 10);
    huds.push_back(Object::FleetHud(id, Pivot(static_cast<float>(i % 3)), Engine::Vector3()));
  }
  std::vector<decltype(root.InstanceId())> expected;  // largest depth first, ties by id
  // The farthest come first because they are drawn lowest: fleets 02, 05 to 38 at z 2, then 01, 04
  // to 37 at z 1, then 00, 03 to 39 at z 0, which makes 13 + 13 + 14 = 40.
  for (int z = 2; z >= 0; --z) {
    for (int i = 0; i < 40; ++i) {
      if (i % 3 == z) expected.push_back(huds[static_cast<size_t>(i)]->transform().InstanceId());
    }
  }
  // Several frames are compared because ties that get shuffled may come out right once and differ
  // on the next frame.
  for (int frame = 0; frame < 3; ++frame) {
    StepFrames(1);
    auto parent = huds[0]->transform()->parent();
    ASSERT_TRUE(parent);
    std::vector<decltype(root.InstanceId())> shown;
    // Reads only the last 40 children, where the sorted cards stand, so other children before them
    // do not matter.
    for (int i = parent->childCount() - 40; i < parent->childCount(); ++i) shown.push_back(parent->GetChild(i).InstanceId());
    EXPECT_EQ(shown, expected) << "frame " << frame;
  }
}

}  // namespace
}  // namespace FleetHudTest
