// The frame item pool: clones of a template row, handed out under a parent
// and reused last-returned first.
#include "ui/framework/ui_frame_item_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Zov::Scene::Ui::Utility::UiFrameItemPool;

class UiFrameItemPoolTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto frame = Engine::SceneObject::Create("Frame");
    list = frame->AddComponent<Widgets::Widget>();
    auto row = Engine::SceneObject::Create("Row");
    row->transform()->SetParent(frame->transform());
    resource = row->AddComponent<Widgets::Widget>();
    resource->width(120);
  }
  Ref<Widgets::Widget> list, resource;
};

TEST_F(UiFrameItemPoolTest, RowsAreClonedOnceAndTheLastReturnedIsReusedFirst) {
  UiFrameItemPool<Widgets::Widget> pool(resource);
  EXPECT_FALSE(resource->sceneObject()->activeSelf());

  std::vector<std::string> seen;
  pool.OnPopItemBeforeActive.AddListener([&](const Ref<Widgets::Widget>& row) {
    seen.push_back(std::string(row->sceneObject()->activeSelf() ? "active" : "inactive") + " under " +
                   (row->transform()->parent() ? row->transform()->parent()->sceneObject()->name() : "root"));
  });
  auto a = pool.Pop(list);
  a->transform()->localPosition(Engine::Vector3(5, 5, 0));
  a->transform()->localScale(Engine::Vector3(2, 2, 2));
  auto b = pool.Pop(list);
  auto c = pool.Pop();  // a new clone without a parent stays at the scene's root
  EXPECT_EQ(seen, (std::vector<std::string>{"inactive under Frame", "inactive under Frame", "inactive under root"}));
  EXPECT_NE(a, resource);
  EXPECT_EQ(a->width(), 120);
  EXPECT_TRUE(a->sceneObject()->activeSelf());
  EXPECT_FALSE(c->transform()->parent());
  EXPECT_EQ(pool.PopItemCount(), 3u);
  EXPECT_EQ(pool.Peek(0), a);
  EXPECT_FALSE(pool.Peek(3));  // the index equal to the count

  pool.PushAll();  // a first, so a is reused last
  EXPECT_EQ(pool.PopItemCount(), 0u);
  EXPECT_FALSE(a->sceneObject()->activeSelf());
  EXPECT_EQ(pool.Pop(), c);   // the last returned; it keeps the parent it had (none)
  EXPECT_EQ(pool.Pop(), b);
  auto again = pool.Pop();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->transform()->parent(), list->transform());  // kept without a parent given
  EXPECT_EQ(again->transform()->localPosition().x, 0.0f);      // placement reset
  EXPECT_EQ(again->transform()->localScale().x, 1.0f);
  auto d = pool.Pop(list);  // the stack is empty: a new clone
  EXPECT_NE(d, a);
  EXPECT_NE(d, b);
  EXPECT_NE(d, c);
}

TEST_F(UiFrameItemPoolTest, QueriesLookAtTheRowsInUseInOrder) {
  UiFrameItemPool<Widgets::Widget> pool(resource);
  auto wide = [](const Ref<Widgets::Widget>& w) { return w->width() > 150; };
  EXPECT_TRUE(pool.All(wide));  // nothing in use
  EXPECT_FALSE(pool.Any(wide));
  EXPECT_EQ(pool.FindIndex(wide), -1);
  for (int width : {100, 200, 300}) pool.Pop(list)->width(width);
  EXPECT_EQ(pool.Find(wide), pool.Peek(1));
  EXPECT_EQ(pool.FindIndex(wide), 1);
  EXPECT_EQ(pool.FindAll(wide).size(), 2u);
  EXPECT_EQ(pool.Where(wide)[1], pool.Peek(2));
  EXPECT_TRUE(pool.Any(wide));
  EXPECT_FALSE(pool.All(wide));
  pool.Push(pool.Peek(0));
  EXPECT_TRUE(pool.All(wide));

  // A row destroyed while in use leaves the pool when everything is returned.
  Engine::DestroyImmediate(pool.Peek(0)->sceneObject());
  EXPECT_FALSE(pool.Any([](const auto& w) { return !w || w->width() == 200; }));  // a match that is gone is none
  pool.PushAll();
  EXPECT_EQ(pool.PopItemCount(), 0u);
}

}  // namespace

namespace {

// A row handed out again shows and does what it did when first made, not
// what its last entry set: its sprite, its shown parts, its text, its colour,
// its button's state and its taps; a text named as kept stays.
TEST_F(UiFrameItemPoolTest, ARowHandedOutAgainShowsNothingOfItsLastEntry) {
  auto frame = Engine::SceneObject::Create("Frame");
  auto row = Engine::SceneObject::Create("Row");
  row->transform()->SetParent(frame->transform());
  auto name = Engine::SceneObject::Create("Name");
  name->transform()->SetParent(row->transform());
  auto label = name->AddComponent<Widgets::Label>();
  label->text("template");
  auto badge = Engine::SceneObject::Create("Badge");
  badge->transform()->SetParent(row->transform());
  auto sprite = badge->AddComponent<Widgets::Sprite>();
  sprite->spriteName = "badge_none";
  auto button = row->AddComponent<Widgets::Button>();
  UiFrameItemPool<Widgets::Button> pool(button);

  auto first = pool.Pop(frame->transform().As<Engine::Component>());
  ASSERT_TRUE(first);
  auto firstLabel = first->sceneObject()->GetComponentInChildren<Widgets::Label>(true);
  auto firstSprite = first->sceneObject()->GetComponentInChildren<Widgets::Sprite>(true);
  firstLabel->text("Admiral Kestrel");
  firstLabel->color = Engine::Color{1, 0, 0, 0.5f};
  firstSprite->spriteName = "badge_gold";
  firstSprite->sceneObject()->SetActive(false);
  first->isEnabled(false);
  int taps = 0;
  first->onClick.Add([&taps] { ++taps; });
  pool.PushAll();

  auto again = pool.Pop();
  ASSERT_EQ(again, first) << "the same row, reused";
  EXPECT_EQ(firstSprite->spriteName, "badge_none");
  EXPECT_TRUE(firstSprite->sceneObject()->activeSelf());
  EXPECT_TRUE(again->isEnabled());
  EXPECT_EQ(firstLabel->text(), "template");
  EXPECT_EQ(firstLabel->color, Engine::Color(1, 1, 1, 1));
  again->onClick.Execute();
  EXPECT_EQ(taps, 0) << "the last entry's tap is gone";
  EXPECT_FALSE(button->sceneObject()->activeSelf()) << "the template row stays hidden";

  // What a use sets once and keeps is named, and stays.
  Widgets::TemplateState::Keep(firstLabel, Widgets::TemplateState::KeepText);
  firstLabel->text("Kept");
  pool.PushAll();
  EXPECT_EQ(pool.Pop(), first);
  EXPECT_EQ(firstLabel->text(), "Kept");
}

// A row given back twice (a frame's clear and its own close both returning it)
// is still one row: handing it to two entries would show one entry's content
// in place of the other's and send one entry's taps to the other.
TEST_F(UiFrameItemPoolTest, ARowGivenBackTwiceIsHandedOutOnce) {
  UiFrameItemPool<Widgets::Widget> pool(resource);
  auto a = pool.Pop(list);
  auto b = pool.Pop(list);
  pool.Push(a);
  pool.Push(a);
  pool.PushAll();  // b
  EXPECT_EQ(pool.PopItemCount(), 0u);
  auto first = pool.Pop(list);
  auto second = pool.Pop(list);
  auto third = pool.Pop(list);
  EXPECT_EQ(first, b);
  EXPECT_EQ(second, a);
  EXPECT_NE(third, a) << "the row is in use already";
  EXPECT_NE(third, b);
  EXPECT_EQ(pool.PopItemCount(), 3u);
}

}  // namespace
