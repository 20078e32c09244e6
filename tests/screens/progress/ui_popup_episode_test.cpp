// The story episode popup as the tutorial plays it: each line types out a
// character a frame (colour tags whole), a tap completes a line that types and
// the next tap shows the next row, the last tap, the skip button and the
// automatic close end it once; and the timed typewriter of episode screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "display/canvas/render_texture_atlas.h"
#include "display/canvas/render_texture_canvas_section.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "ui/content/episode/ui_popup_episode.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "screens/progress/episode/ui_episode_typing.h"
#include "ui/widgets/common/common_fixture.h"

namespace ProgressTest {
namespace {

using Engine::Ref;
using Zov::UI_;
using Zov::Scene::Ui::Content::Episode::UiEpisodeTyping;
using Zov::Scene::Ui::Content::Episode::UiPopupEpisode;

class EpisodeFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuideContentsPage", "UiPopupEpisode"});
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":990001,"ENG":"Commander"},{"KEY":990002,"ENG":"Hello"},
            {"KEY":990003,"ENG":"[ff0000ff]Red[-] alert"},{"KEY":990004,"ENG":"a[b]c"},
            {"KEY":990005,"ENG":"Third line"},{"KEY":990006,"ENG":"0123456789"},{"KEY":990007,"ENG":"xy"}])",
        true));
    ASSERT_TRUE(Zov::Table::Manager::tutorial_scene.LoadTable(
        R"([{"KEY":1,"GROUP":5,"CHAR_RES_TYPE":"sprite","CHAR_RES":"portrait_captain","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990003,"ORDER":2},
            {"KEY":2,"GROUP":5,"CHAR_RES_TYPE":"none","CHAR_RES":"","POSITION":-2,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990002,"ORDER":1},
            {"KEY":3,"GROUP":5,"CHAR_RES_TYPE":"sprite","CHAR_RES":"a:b","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990004,"ORDER":3},
            {"KEY":4,"GROUP":6,"CHAR_RES_TYPE":"none","CHAR_RES":"","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990005,"ORDER":1}])",
        false));
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    seams.ReportTriggerEpisode = [this](int32_t scene, int32_t state) {
      static const char* const kStates[] = {"Start", "Ing", "End"};
      facts.push_back(std::to_string(scene) + " " + kStates[state]);
    };
    seams.PlayVoiceSound = [this](int32_t key) -> std::function<void(float, float)> {
      voices.push_back("play " + std::to_string(key));
      return [this, key](float, float) { voices.push_back("stop " + std::to_string(key)); };
    };
  }
  void TearDown() override {
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    seams.ReportTriggerEpisode = nullptr;
    seams.PlayVoiceSound = nullptr;
    Zov::Table::Manager::tutorial_scene.dicData.Clear();
    CommonFixture::TearDown();
  }
  // Opened as the tutorial's episode node opens it, then started.
  Ref<UiPopupEpisode> Play(int32_t scene, float autoClose = 0.0f, bool skip = true) {
    auto popup = UI_::OpenGuideContent<UiPopupEpisode>();
    if (!popup) return popup;
    StepFrames(2);
    popup->SetSceneNumber(scene).SetDurationOnAutoClose(autoClose).SetViewSkipButton(skip).SetOnCompleted([this] {
      ++completions;
    });
    popup->Execute();
    return popup;
  }
  std::vector<std::string> facts;
  std::vector<std::string> voices;
  int completions = 0;
};

TEST_F(EpisodeFixture, LinesTypeOutAFrameAtATimeAndTapsCompleteThenAdvanceThenEnd) {
  auto popup = Play(5);
  ASSERT_TRUE(popup);
  EXPECT_EQ(facts, (std::vector<std::string>{"5 Start", "5 Ing"}));
  ASSERT_EQ(popup->rowCount(), 3u) << "the scene's rows, by ORDER";
  // ORDER 1 first: "Hello", one character a frame, the first at once.
  EXPECT_EQ(popup->labelContent->text(), "H");
  StepFrame();
  EXPECT_EQ(popup->labelContent->text(), "He");
  // The row in slot 2, mirrored.
  EXPECT_EQ(popup->widgetCharacterPosition[0]->transform()->parent(), popup->widgetCharacterPosition[2]->transform());
  EXPECT_EQ(popup->widgetCharacterPosition[2]->transform()->localScale().x, -1.0f);
  EXPECT_EQ(voices, std::vector<std::string>{"play 990002"});

  // A tap while it types: the whole line at once; the next tap shows the next row.
  Tap(popup->buttonNext);
  EXPECT_EQ(popup->labelContent->text(), "Hello");
  EXPECT_FALSE(popup->isTyping());
  Tap(popup->buttonNext);
  // The colour tag goes out whole with the character after it.
  const std::string red = popup->labelContent->text();
  EXPECT_TRUE(red.rfind("[ff0000ff]R", 0) == 0) << red;
  EXPECT_EQ(popup->widgetCharacterPosition[1]->transform()->localScale().x, 1.0f);
  EXPECT_TRUE(popup->spriteCharacter->sceneObject()->activeSelf());
  EXPECT_EQ(popup->spriteCharacter->spriteName, "portrait_captain");
  EXPECT_EQ(voices, (std::vector<std::string>{"play 990002", "stop 990002", "play 990003"}));
  StepFrames(30);
  EXPECT_EQ(popup->labelContent->text(), "[ff0000ff]Red[-] alert");

  // "a[b]c": a bracket that opens no tag is an ordinary character.
  Tap(popup->buttonNext);
  EXPECT_FALSE(popup->spriteCharacter->sceneObject()->activeSelf()) << "two parts: no sprite portrait";
  StepFrames(1);
  const std::string plain = popup->labelContent->text();
  EXPECT_TRUE(plain == "a[b" || plain == "a[" || plain == "a[b]") << plain;
  StepFrames(10);
  EXPECT_EQ(popup->labelContent->text(), "a[b]c");
  EXPECT_EQ(completions, 0);
  Tap(popup->buttonNext);
  EXPECT_EQ(facts, (std::vector<std::string>{"5 Start", "5 Ing", "5 End"}));
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(voices.back(), "stop 990004");
}

// A slot number at either end of its range (a bad table row) names no slot:
// the line still shows, and nothing moves.
TEST_F(EpisodeFixture, ASlotAtTheEndsOfItsRangeLeavesThePortraitWhereItStands) {
  for (const int64_t position : {int64_t{INT32_MIN}, int64_t{INT32_MAX}}) {
    SCOPED_TRACE(position);
    ASSERT_TRUE(Zov::Table::Manager::tutorial_scene.LoadTable(
        R"([{"KEY":9,"GROUP":9,"CHAR_RES_TYPE":"none","CHAR_RES":"","POSITION":)" + std::to_string(position) +
            R"(,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990002,"ORDER":1}])",
        false));
    auto popup = Play(9);
    ASSERT_TRUE(popup);
    const auto holder = popup->widgetCharacterPosition[0]->transform()->parent();
    Tap(popup->buttonNext);
    EXPECT_EQ(popup->labelContent->text(), "Hello");
    EXPECT_EQ(popup->widgetCharacterPosition[0]->transform()->parent(), holder);
    Tap(popup->buttonNext);
    EXPECT_FALSE(popup->IsOpened());
    StepFrames(25);
  }
}

// The tables are loaded again at each session start: a row the new tables no
// longer hold is passed over, the episode goes on with the rows still there.
TEST_F(EpisodeFixture, ARowThatLeftTheTablesMidEpisodeIsPassedOver) {
  auto popup = Play(5);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->rowCount(), 3u);
  Tap(popup->buttonNext);
  ASSERT_EQ(popup->labelContent->text(), "Hello");
  // Key 1 (ORDER 2) is gone.
  ASSERT_TRUE(Zov::Table::Manager::tutorial_scene.LoadTable(
      R"([{"KEY":2,"GROUP":5,"CHAR_RES_TYPE":"none","CHAR_RES":"","POSITION":-2,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990002,"ORDER":1},
          {"KEY":3,"GROUP":5,"CHAR_RES_TYPE":"sprite","CHAR_RES":"a:b","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990004,"ORDER":3}])",
      false));
  Tap(popup->buttonNext);
  StepFrames(10);
  EXPECT_EQ(popup->labelContent->text(), "a[b]c") << "the next row still held";
  Tap(popup->buttonNext);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(completions, 1);
}

TEST_F(EpisodeFixture, TheStepOfATagTakesTheCharacterAfterIt) {
  auto chars = [](const std::string& s) {
    std::vector<std::string> out;
    for (char c : s) out.emplace_back(1, c);
    return out;
  };
  struct Case {
    const char* text;
    size_t at;
    size_t step;
  };
  const Case cases[] = {
      {"[ff0000]ab", 0, 9},    // an eight-character tag and "a"
      {"[ff0000ff]ab", 0, 11}, // a ten-character tag and "a"
      {"x[-]y", 1, 4},         // a closing tag and "y"
      {"a[b]c", 1, 1},         // no tag
      {"[-]", 0, 3},           // a tag at the end: nothing after it
      {"[ff00", 0, 1},         // too short to be a tag
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UiPopupEpisode::StepLength(chars(c.text), c.at), c.step) << c.text;
  }
}

TEST_F(EpisodeFixture, SkipAndAutoCloseEndOnceAndAnEmptySceneEndsAtOnce) {
  // The automatic close in the middle of a line, the skip button hidden.
  auto popup = Play(6, 0.5f, false);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->widgetSkip->sceneObject()->activeSelf());
  RunFor(0.3);
  EXPECT_TRUE(popup->IsOpened());
  RunFor(0.4);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(facts, (std::vector<std::string>{"6 Start", "6 Ing", "6 End"}));
  EXPECT_EQ(completions, 1);
  RunFor(1.0);
  EXPECT_EQ(facts.size(), 3u) << "the End fact once";

  // The skip button ends it at once.
  facts.clear();
  popup = Play(5, 0.0f, true);
  ASSERT_TRUE(popup->widgetSkip->sceneObject()->activeSelf());
  EXPECT_EQ(popup->labelSkip->text(), Zov::Extension::ToLocalize(UiPopupEpisode::kTextSkip));
  Tap(popup->buttonSkip);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(facts, (std::vector<std::string>{"5 Start", "5 Ing", "5 End"}));
  EXPECT_EQ(completions, 2);

  // A scene without rows: Start, Ing and End at once.
  facts.clear();
  popup = Play(99);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(facts, (std::vector<std::string>{"99 Start", "99 Ing", "99 End"}));
  EXPECT_EQ(completions, 3);
}

// The timed typewriter: a text spread over its duration, the next entry in the
// frame after, Finish completing the current one only.
TEST_F(EpisodeFixture, TheTypewriterSpreadsEachTextOverItsDuration) {
  auto object = Engine::SceneObject::Create("typing");
  object->AddComponent<Widgets::Label>();
  auto typing = object->AddComponent<UiEpisodeTyping>();
  typing->_typingData = {{990006, 2.0f}, {990007, 1.0f}};
  typing->Finish();
  EXPECT_FALSE(typing->IsTypingFinish()) << "Finish before the start does nothing";
  typing->OnTypingStart();
  auto label = typing->label();
  EXPECT_EQ(label->text(), "") << "the first character one frame after the start";
  StepFrame(0.1);
  EXPECT_EQ(label->text(), "0");
  StepFrame(0.1);
  EXPECT_EQ(label->text(), "0") << "0.2 s per character";
  StepFrame(0.15);
  EXPECT_EQ(label->text(), "01");
  // A longer frame: every character due in it at once.
  StepFrame(0.3);
  EXPECT_EQ(label->text(), "0123");
  for (int i = 0; i < 40 && label->text() != "0123456789"; ++i) StepFrame(0.1);
  EXPECT_EQ(label->text(), "0123456789");
  EXPECT_FALSE(typing->IsTypingFinish());
  StepFrame(0.1);
  EXPECT_TRUE(typing->IsTypingFinish()) << "a frame after the last character";
  EXPECT_EQ(label->text(), "") << "the second entry empties the label first";
  typing->Finish();
  EXPECT_EQ(label->text(), "xy");
  RunFor(1.0, 0.1);
  EXPECT_EQ(label->text(), "xy") << "nothing more to type";

  // Finish in the middle of the first of two entries: the second never starts.
  typing->OnTypingStart();
  StepFrames(3, 0.1);
  typing->Finish();
  EXPECT_EQ(label->text(), "0123456789");
  RunFor(2.0, 0.1);
  EXPECT_EQ(label->text(), "0123456789");
  Engine::DestroyImmediate(object);
}

// An episode screen's template gives the typewriter its texts as "<text id>
// <seconds>"; the typing then runs as configured. A list with a bad entry is
// reported and kept out whole.
TEST_F(EpisodeFixture, ATemplateGivesTheTypewriterItsTexts) {
  auto make = [](const std::vector<std::string>& entries) {
    return Engine::TemplateBuilder("typing")
        .Add<Widgets::Label>()
        .Add<UiEpisodeTyping>({{"_typingData", entries}})
        .Make()
        ->Instantiate();
  };
  Engine::Ref<Engine::SceneObject> made;
  {
    ZovTest::LogCapture log;
    made = make({"990006 2", "990007 1"});
    EXPECT_FALSE(log.Contains("unknown field")) << "the list is a field of the typewriter";
  }
  auto typing = made->GetComponent<UiEpisodeTyping>();
  ASSERT_TRUE(typing);
  typing->OnTypingStart();
  auto label = typing->label();
  ASSERT_TRUE(label);
  std::vector<std::string> seen;
  std::vector<bool> finished;
  for (int i = 0; i < 10; ++i) {
    StepFrame(0.25);
    seen.push_back(label->text());
    finished.push_back(typing->IsTypingFinish());
  }
  // 0.2 s a character, shown once its time has begun: two by 0.25 s, the
  // whole text by 2 s, the second text a frame later over its own second.
  EXPECT_EQ(seen[0], "01");
  EXPECT_EQ(seen[3], "01234");
  EXPECT_EQ(seen[6], "012345678");
  EXPECT_EQ(seen[7], "0123456789");
  EXPECT_FALSE(finished[7]);
  EXPECT_TRUE(finished[8]);
  EXPECT_EQ(seen[8], "") << "the second text empties the label first";
  EXPECT_EQ(seen[9], "x");
  RunFor(1.0, 0.25);
  EXPECT_EQ(label->text(), "xy");
  Engine::DestroyImmediate(made);

  for (const std::string bad : {"990006", "990006 soon", "990006 -1", "-1 2", "990006 2s"}) {
    SCOPED_TRACE(bad);
    ZovTest::LogCapture log;
    auto broken = make({"990007 1", bad});
    auto brokenTyping = broken->GetComponent<UiEpisodeTyping>();
    ASSERT_TRUE(brokenTyping);
    EXPECT_TRUE(log.Contains("typing segment '" + bad + "'"));
    EXPECT_TRUE(brokenTyping->_typingData.empty());
    Engine::DestroyImmediate(broken);
  }
}

// A "prefab" portrait is the bundle's template, loaded at once: it shows with
// its row, and a row with an empty line that passes in the same tap leaves
// no portrait of its own behind the next row's, in this episode or the next.
class EpisodePortraitFixture : public EpisodeFixture {
 protected:
  void SetUp() override {
    EpisodeFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":990008,"ENG":""}])", true));
    ASSERT_TRUE(Zov::Table::Manager::tutorial_scene.LoadTable(
        R"([{"KEY":11,"GROUP":7,"CHAR_RES_TYPE":"prefab","CHAR_RES":"NpcPortrait:pilot","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990008,"ORDER":1},
            {"KEY":12,"GROUP":7,"CHAR_RES_TYPE":"prefab","CHAR_RES":"npcportrait:captain","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990002,"ORDER":2},
            {"KEY":13,"GROUP":7,"CHAR_RES_TYPE":"prefab","CHAR_RES":"nobundle:pilot","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990005,"ORDER":3}])",
        false));
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& name) {
      loads.push_back(std::to_string(kind) + ":" + name);
      auto& made = templates[name];
      if (!made) {
        made = Engine::SceneObject::Create(name);
        made->AddComponent<Widgets::Widget>();
        made->SetActive(false);
      }
      return made;
    });
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    for (auto& [name, made] : templates) Engine::DestroyImmediate(made);
    EpisodeFixture::TearDown();
  }
  // The templates of the portraits under the holder (a copy's name without its clone mark).
  static std::vector<std::string> Portraits(const Ref<UiPopupEpisode>& popup) {
    std::vector<std::string> names;
    const auto holder = popup->widgetCharacter->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
      std::string name = holder->GetChild(i)->sceneObject()->name();
      if (const size_t mark = name.find("(Clone)"); mark != std::string::npos) name.erase(mark);
      names.push_back(name);
    }
    return names;
  }
  std::vector<std::string> loads;
  std::map<std::string, Ref<Engine::SceneObject>> templates;
};

TEST_F(EpisodePortraitFixture, APortraitLoadsWithItsRowAndReplacesTheOneBefore) {
  auto popup = Play(7);
  ASSERT_TRUE(popup && popup->widgetCharacter);
  const std::string kind = std::to_string(static_cast<int>(BundleDefine::bundleKind::npcportrait));
  EXPECT_EQ(loads, (std::vector<std::string>{kind + ":pilot", kind + ":captain"}))
      << "the empty line's row and the next, in the same call";
  EXPECT_EQ(popup->labelContent->text(), "H") << "the second row is on screen";
  auto shown = Portraits(popup);
  ASSERT_FALSE(shown.empty()) << "the portrait shows with its row, not a frame later";
  EXPECT_NE(std::find(shown.begin(), shown.end(), "captain"), shown.end());
  EXPECT_TRUE(popup->widgetCharacter->sceneObject()->activeSelf());
  StepFrames(2);
  shown = Portraits(popup);
  ASSERT_EQ(shown, std::vector<std::string>{"captain"}) << "one portrait: the row before's is gone";
  const auto holder = popup->widgetCharacter->transform();
  EXPECT_TRUE(holder->GetChild(0)->sceneObject()->activeSelf());

  // A kind that names no bundle: no portrait is loaded, the old one goes,
  // and the row still shows its line.
  Tap(popup->buttonNext);
  Tap(popup->buttonNext);
  EXPECT_EQ(loads.size(), 2u);
  StepFrames(2);
  EXPECT_TRUE(Portraits(popup).empty());
  EXPECT_FALSE(popup->widgetCharacter->sceneObject()->activeSelf());
  StepFrames(20);
  EXPECT_EQ(popup->labelContent->text(), Zov::Extension::ToLocalize(990005));

  // The pooled popup played again: still one portrait at a time.
  Tap(popup->buttonNext);
  EXPECT_FALSE(popup->IsOpened());
  StepFrames(2);
  popup = Play(7);
  ASSERT_TRUE(popup);
  StepFrames(2);
  EXPECT_EQ(Portraits(popup), std::vector<std::string>{"captain"});
}


// An animated portrait stands on its pivot moved by the source's display
// offset: on every line, not only the first, although the popup puts the
// image back on the pivot before each one.
class EpisodeAnimatedPortraitFixture : public EpisodeFixture {
 protected:
  void SetUp() override {
    EpisodeFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::tutorial_scene.LoadTable(
        R"([{"KEY":21,"GROUP":8,"CHAR_RES_TYPE":"anime","CHAR_RES":"npcportrait:hero","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990007,"ORDER":1},
            {"KEY":22,"GROUP":8,"CHAR_RES_TYPE":"anime","CHAR_RES":"npcportrait:hero","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990007,"ORDER":2},
            {"KEY":23,"GROUP":8,"CHAR_RES_TYPE":"anime_half","CHAR_RES":"npcportrait:hero","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":990001,"STRING_SUB":990007,"ORDER":3}])",
        false));
    Engine::TemplateResources::Register(
        "EpisodeTest/hero",
        Engine::TemplateBuilder("hero")
            .Add<Zov::Effect::RenderTextureCanvas::RenderTextureCanvasSource>(
                {{"_size", Engine::Vector2{20, 40}},
                 {"_textureOffsets", std::vector<std::string>{"0 0 0 none", "0 12 0 speaker"}}})
            .Make());
    Core_::Manager_::Storage_::Pool::SetBundleLoader(
        [](int, const std::string& name) { return Engine::TemplateResources::Load("EpisodeTest/" + name); });
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    EpisodeFixture::TearDown();
  }
  static Engine::Vector3 Raised(const Ref<Widgets::Widget>& pivot) {
    const Engine::Vector3 p = pivot->transform()->localPosition();
    return {p.x, p.y + 12, p.z};
  }
};

TEST_F(EpisodeAnimatedPortraitFixture, EveryLineStandsTheCharacterOnItsPivotRaisedByItsOffset) {
  auto popup = Play(8);
  ASSERT_TRUE(popup && popup->renderimageCharacter && popup->widgetCharacterPivot && popup->widgetCharacterHalfPivot);
  const auto image = popup->renderimageCharacter;
  ASSERT_TRUE(image->Handler() && image->Handler()->IsOnCanvas());
  EXPECT_EQ(image->transform()->localPosition(), Raised(popup->widgetCharacterPivot));
  for (const auto& pivot : {popup->widgetCharacterPivot, popup->widgetCharacterHalfPivot}) {
    StepFrames(5);
    Tap(popup->buttonNext);
    EXPECT_EQ(image->transform()->localPosition(), Raised(pivot)) << pivot->sceneObject()->name();
  }
}

}  // namespace
}  // namespace ProgressTest
