/*
 * Checks when a UISoundEvent asks for its sound, depending on its trigger, on whether it and its
 * button are enabled, and on changes of the hover and press state. The play function is installed
 * for the whole class and writes "object name:key" to played, so a test sends the widget messages
 * itself and compares the list in order. The last test covers the authoring calls that spread an
 * event to the buttons and toggles below an object and remove it again.
 */
#include "ui/kit/ui_sound_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::UI_::UISound_::UISoundEvent;
using Trigger = UISoundEvent::Trigger;

class UISoundEventTest : public ZovTest::LoopFixture {
 protected:
  // Kept out of the set-up so that a test can also look at events before a play function exists.
  void Install() {
    UISoundEvent::SetFunctionPlayAudio([this](UISoundEvent& event, int key) {
      played.push_back(event.sceneObject()->name() + ":" + std::to_string(key));
    });
  }
  // Makes an object with a button and an event on it. The button is added first and remembered, so
  // the test can disable it later.
  Engine::Ref<UISoundEvent> OnButton(const std::string& name, Trigger trigger, int key = 0) {
    auto object = Engine::SceneObject::Create(name);
    button = object->AddComponent<Widgets::Button>();
    auto event = object->AddComponent<UISoundEvent>();
    event->trigger = trigger;
    event->audioKey = key;
    return event;
  }
  static void Send(const Engine::Ref<UISoundEvent>& event, const std::string& message, bool arg) {
    Engine::Messages::Send(event->sceneObject(), message, arg);
  }

  // The button from the latest OnButton call; earlier ones are no longer reachable through it.
  Engine::Ref<Widgets::Button> button;
  std::vector<std::string> played;
};

TEST_F(UISoundEventTest, ClicksSoundOnlyWhileTheEventAndItsButtonAreEnabled) {
  auto event = OnButton("ok", Trigger::OnClick);
  Engine::Messages::Send(event->sceneObject(), "OnClick");
  EXPECT_TRUE(played.empty()) << "silent before the sound system installs its function";

  Install();
  Engine::Messages::Send(event->sceneObject(), "OnClick");
  event->SetCustomAudioKey(305000);
  Engine::Messages::Send(event->sceneObject(), "OnClick");
  // With the custom key gone the event falls back to audioKey, which is why the last entry is
  // "ok:0" again.
  event->ClearCustomAudioKey();
  button->isEnabled(false);
  Engine::Messages::Send(event->sceneObject(), "OnClick");
  // Each switch is turned back on before the next is turned off, so each silent click has one
  // cause.
  button->isEnabled(true);
  event->SetEnable(false);
  Engine::Messages::Send(event->sceneObject(), "OnClick");
  event->SetEnable(true);
  event->PlayAudio();  // code may always ask
  // Five clicks and one direct call leave three entries: the first click after Install, the one
  // with the custom key, and the direct call.
  EXPECT_EQ(played, (std::vector<std::string>{"ok:0", "ok:305000", "ok:0"}));
  EXPECT_EQ(event->TargetUIButton().Get(), button.Get());
}

TEST_F(UISoundEventTest, HoverAndPressTriggersSoundOnTheirEdgeOnce) {
  Install();
  auto over = OnButton("over", Trigger::OnMouseOver);
  auto out = OnButton("out", Trigger::OnMouseOut);
  auto press = OnButton("press", Trigger::OnPress);
  auto release = OnButton("release", Trigger::OnRelease);
  auto custom = OnButton("custom", Trigger::Custom);
  // The custom event gets every message but must never appear in the list, since only code plays
  // it.
  for (const auto& e : {over, out, custom}) {
    Send(e, "OnHover", true);
    Send(e, "OnHover", true);  // a repeat of the same state
    Send(e, "OnHover", false);
  }
  for (const auto& e : {press, release, custom}) {
    Send(e, "OnPress", true);
    Send(e, "OnPress", true);
    Send(e, "OnPress", false);
  }
  Send(out, "OnSelect", true);   // a gained selection sounds only under a controller
  Send(out, "OnSelect", false);  // a lost one is a hover out
  Engine::Messages::Send(custom->sceneObject(), "OnClick");
  // "over" sounds on the first true and "out" on the false; the repeated true adds nothing. Press
  // and release follow the same pattern, and the final "out:0" comes from the lost selection.
  EXPECT_EQ(played, (std::vector<std::string>{"over:0", "out:0", "press:0", "release:0", "out:0"}));
}

TEST_F(UISoundEventTest, EnableAndDisableTriggersSoundWithoutTheButtonTest) {
  Install();
  auto object = Engine::SceneObject::Create("tab");
  // The object is inactive while the events are set up; otherwise they would be enabled before
  // their triggers are assigned, and the first enable would be missed.
  object->SetActive(false);
  // A disabled button silences clicks, so sounds heard here show that these two triggers do not
  // ask it.
  object->AddComponent<Widgets::Button>()->isEnabled(false);
  auto shown = object->AddComponent<UISoundEvent>();
  shown->trigger = Trigger::OnEnable;
  shown->audioKey = 11;
  auto hidden = object->AddComponent<UISoundEvent>();
  hidden->trigger = Trigger::OnDisable;
  hidden->audioKey = 12;
  object->SetActive(true);
  object->SetActive(false);
  EXPECT_EQ(played, (std::vector<std::string>{"tab:11", "tab:12"}));
}

TEST_F(UISoundEventTest, TheAuthoringToolsGiveAndRemoveEventsBelowAnObject) {
  auto root = Engine::SceneObject::Create("root");
  // This event is the pattern: its trigger and key are what the objects below should receive.
  auto event = root->AddComponent<UISoundEvent>();
  event->trigger = Trigger::OnPress;
  event->audioKey = 42;
  auto child = Engine::SceneObject::Create("button");
  child->transform()->SetParent(root->transform(), false);
  child->AddComponent<Widgets::Button>();
  auto toggle = Engine::SceneObject::Create("toggle");
  // Two levels below the root and inactive, so the search has to go past direct children and
  // active objects.
  toggle->transform()->SetParent(child->transform(), false);
  toggle->AddComponent<Widgets::Toggle>();
  toggle->SetActive(false);
  auto already = Engine::SceneObject::Create("has one");
  already->transform()->SetParent(root->transform(), false);
  already->AddComponent<Widgets::Button>();
  // The key 7 differs from the pattern's 42, so overwriting an existing event would be noticed.
  already->AddComponent<UISoundEvent>()->audioKey = 7;

  event->Execute();
  ASSERT_TRUE(child->GetComponent<UISoundEvent>());
  EXPECT_EQ(child->GetComponent<UISoundEvent>()->audioKey, 42);
  EXPECT_EQ(child->GetComponent<UISoundEvent>()->trigger, Trigger::OnPress);
  ASSERT_TRUE(toggle->GetComponent<UISoundEvent>()) << "inactive ones too";
  EXPECT_EQ(already->GetComponents<UISoundEvent>().size(), 1u);
  EXPECT_EQ(already->GetComponent<UISoundEvent>()->audioKey, 7);

  // The removal includes the event it is called on, so event must not be used after the frame
  // step.
  event->ClearUISoundEvent();
  StepFrame();  // destruction is deferred to the end of the frame
  EXPECT_FALSE(root->GetComponent<UISoundEvent>());
  EXPECT_FALSE(child->GetComponent<UISoundEvent>());
  EXPECT_FALSE(toggle->GetComponent<UISoundEvent>());
  EXPECT_FALSE(already->GetComponent<UISoundEvent>());
}

}  // namespace
