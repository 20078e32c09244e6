// The state switchers: a widget's three records from template data, the
// label's normal and disabled looks, and the sprite's colours.
#include "ui/kit/x/x_widget_state.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/kit/x/x_widget_localize.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::RefTo;
using Engine::RefToObject;
using Engine::SceneObject;
using Engine::TemplateBuilder;
using Engine::Vector3;

// kHidden differs from plain white only in its alpha, so a label that wrongly took this colour
// would no longer equal Color::white().
const Color kGray(0.5f, 0.5f, 0.5f, 1), kRed(1, 0, 0, 1), kHidden(1, 1, 1, 0);

class XWidgetStateTest : public ZovTest::LoopFixture {};

// Dotted names reach into the nested records, and references name a child of the template. State 1
// has only a label part, state 2 fills every part, and state 3 is left out so that it keeps its
// defaults.
TEST_F(XWidgetStateTest, AWidgetAppliesTheRecordOfItsStateFromTemplateData) {
  // The prefix tells a looked-up text from the raw key, which would otherwise both read "locked".
  XWidgetLocalize::localize_delegate() = [](const std::string& key) { return "text of " + key; };
  auto t = TemplateBuilder("Slot")
               .Add<XWidgetWidget>({{"state_info_1.label.label", RefTo<Widgets::Label>("Name")},
                                    {"state_info_1.label.main_color", kHidden},
                                    {"state_info_2.label.label", RefTo<Widgets::Label>("Name")},
                                    {"state_info_2.label.main_color", kRed},
                                    {"state_info_2.label.is_change_text", true},
                                    {"state_info_2.label.localize", RefTo<XWidgetLocalize>("Name")},
                                    {"state_info_2.label.text", "locked"},
                                    {"state_info_2.sprite.sprite", RefTo<Widgets::Sprite>("Frame")},
                                    {"state_info_2.sprite.sprite_name", "frame_locked"},
                                    {"state_info_2.sprite.sprite_list",
                                     std::vector<Engine::TemplateRef>{RefTo<Widgets::Sprite>("Lock")}},
                                    {"state_info_2.sprite.color", kGray},
                                    {"state_info_2.tween.tweener", RefTo<Widgets::TweenScale>("Frame")},
                                    {"state_info_2.tween.is_active", false},
                                    {"state_info_2.transform.transform", RefTo<Engine::Transform>("Frame")},
                                    {"state_info_2.transform.pos", Vector3(0, 12, 0)},
                                    {"state_info_2.transform.scale", Vector3(0.8f, 0.8f, 1)},
                                    {"state_info_2.other.button", RefTo<Widgets::Button>("Frame")},
                                    {"state_info_2.other.button_enabled", false},
                                    {"state_info_2.other.active_object", RefToObject("Lock")},
                                    {"state_info_2.other.active", true}})
               .Child(TemplateBuilder("Name").Add<Widgets::Label>().Add<XWidgetLocalize>())
               .Child(TemplateBuilder("Frame")
                          .Add<Widgets::Sprite>()
                          .Add<Widgets::Button>()
                          .Add<Widgets::TweenScale>({{"duration", 1.0}}))
               .Child(TemplateBuilder("Lock").Active(false).Add<Widgets::Sprite>())
               .Make();
  // The capture has to exist before Instantiate, so that errors logged while the fields and
  // references are filled in are seen.
  ZovTest::LogCapture log;
  Ref<SceneObject> slot = t->Instantiate();
  EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
  Ref<XWidgetWidget> w = slot->GetComponent<XWidgetWidget>();
  Ref<Widgets::Label> name = slot->transform()->Find("Name")->GetComponent<Widgets::Label>();
  Ref<SceneObject> frame = slot->transform()->Find("Frame")->sceneObject();
  Ref<SceneObject> lock = slot->transform()->Find("Lock")->sceneObject();

  w->SetState(XWidgetWidget::EState::State1);  // alpha 0: hidden, not coloured
  EXPECT_FALSE(name->sceneObject()->activeSelf());
  EXPECT_EQ(name->color, Color::white());

  // Without this a factor of 0 after the switch could just be the tween's starting value, and the
  // reset would go unnoticed.
  frame->GetComponent<Widgets::TweenScale>()->tweenFactor(0.6f);  // half played before the switch
  w->SetState(XWidgetWidget::EState::State2);
  EXPECT_FLOAT_EQ(frame->GetComponent<Widgets::TweenScale>()->tweenFactor(), 0.f);
  // A colour with a visible alpha also turns the label's object back on after state 1 hid it.
  EXPECT_TRUE(name->sceneObject()->activeSelf());
  EXPECT_EQ(name->color, kRed);
  // With is_change_text set, the record's text is used as a key for the localiser instead of being
  // written as it stands.
  EXPECT_EQ(name->text(), "text of locked");
  EXPECT_EQ(frame->GetComponent<Widgets::Sprite>()->spriteName, "frame_locked");
  EXPECT_EQ(frame->GetComponent<Widgets::Sprite>()->color, kGray);
  // Sprites in sprite_list take the record's colour along with the main sprite.
  EXPECT_EQ(lock->GetComponent<Widgets::Sprite>()->color, kGray);
  EXPECT_FALSE(frame->GetComponent<Widgets::TweenScale>()->enabled());  // reset and left off
  EXPECT_EQ(frame->transform()->localPosition(), Vector3(0, 12, 0));
  EXPECT_EQ(frame->transform()->localScale(), Vector3(0.8f, 0.8f, 1));
  EXPECT_FALSE(frame->GetComponent<Widgets::Button>()->isEnabled());
  // Lock starts inactive in the template, so only the record's active flag can have turned it on.
  EXPECT_TRUE(lock->activeSelf());

  // State 3 is empty: every part is skipped.
  w->SetState(XWidgetWidget::EState::State3);
  // The state is stored even when its record changes nothing.
  EXPECT_EQ(w->state, XWidgetWidget::EState::State3);
  // Red is left over from state 2: a switch applies the new record and does not undo the one
  // before it.
  EXPECT_EQ(name->color, kRed);
  // A value outside the three states gives a null pointer, so a caller with an unchecked value has
  // to test the result.
  EXPECT_EQ(w->GetStateInfo(static_cast<XWidgetWidget::EState>(5)), nullptr);
}

TEST_F(XWidgetStateTest, CopiedRecordsAreIndependent) {
  Ref<XWidgetWidget> w = SceneObject::Create("W")->AddComponent<XWidgetWidget>();
  w->state_info_1.sprite.color = kRed;
  w->state_info_1.sprite.sprite_list = {SceneObject::Create("S")->AddComponent<Widgets::Sprite>()};
  // Record 1 is the source. Record 2 is changed afterwards, and record 3 is left alone to show
  // what was copied.
  w->CopyState();
  w->state_info_2.sprite.color = kGray;
  // Emptying the list of record 2 must leave the one sprite in record 1, so the records cannot
  // share a list.
  w->state_info_2.sprite.sprite_list.clear();
  EXPECT_EQ(w->state_info_1.sprite.color, kRed);
  EXPECT_EQ(w->state_info_1.sprite.sprite_list.size(), 1u);
  EXPECT_EQ(w->state_info_3.sprite.color, kRed);
}

TEST_F(XWidgetStateTest, ALabelSwitchesColoursAndOnlyOnRequestItsText) {
  Ref<SceneObject> o = SceneObject::Create("Buy");
  Ref<Widgets::Sprite> back = o->AddComponent<Widgets::Sprite>();
  back->color = Color(0, 0, 1, 1);
  Ref<SceneObject> text = SceneObject::Create("Text");
  text->transform()->SetParent(o->transform(), false);
  Ref<Widgets::Label> label = text->AddComponent<Widgets::Label>();
  label->color = Color(0, 1, 0, 1);
  label->text("Buy");
  Ref<XWidgetLabel> x = o->AddComponent<XWidgetLabel>();
  // The colours have to be set before this call, because what it finds now becomes the normal look
  // that a later switch restores.
  x->OnValidate();  // takes the label and the background and their colours
  ASSERT_EQ(x->label, label);
  EXPECT_EQ(x->color_normal.main, Color(0, 1, 0, 1));

  x->SetState(XWidgetLabel::EState::Disabled);
  // No disabled colours were set, so grey for label and background and white for the effect are
  // the component's defaults.
  EXPECT_EQ(label->color, kGray);
  EXPECT_EQ(label->effectColor, Color::white());
  EXPECT_EQ(back->color, kGray);
  // is_change_text is still off, so the switch leaves the text alone.
  EXPECT_EQ(x->Text(), "Buy");

  x->is_change_text = true;
  x->text_normal = "Buy";
  x->text_disabled = "Sold out";
  // The label is already disabled, yet the call applies the look again; this is how the newly set
  // text gets shown.
  x->SetState(XWidgetLabel::EState::Disabled);
  EXPECT_EQ(x->Text(), "Sold out");
  x->SetState(XWidgetLabel::EState::Normal);
  EXPECT_EQ(x->Text(), "Buy");
  // Green and blue are the colours taken by OnValidate, so going to grey and back loses nothing.
  EXPECT_EQ(label->color, Color(0, 1, 0, 1));
  EXPECT_EQ(back->color, Color(0, 0, 1, 1));
}

TEST_F(XWidgetStateTest, ASpriteSwitchesItsColour) {
  Ref<SceneObject> o = SceneObject::Create("Icon");
  Ref<Widgets::Sprite> sprite = o->AddComponent<Widgets::Sprite>();
  sprite->color = kRed;
  Ref<XWidgetSprite> x = o->AddComponent<XWidgetSprite>();
  // Red is stored as the normal colour here, before the switch overwrites it on the sprite.
  x->OnValidate();
  x->SetState(XWidgetSprite::EState::Disabled);
  EXPECT_EQ(sprite->color, kGray);
  EXPECT_EQ(x->state, XWidgetSprite::EState::Normal);  // the field keeps its value
  // The field has said Normal all along, so SetState must not return early when the requested
  // state equals the field; the sprite would stay grey.
  x->SetState(XWidgetSprite::EState::Normal);
  EXPECT_EQ(sprite->color, kRed);
}

}  // namespace
