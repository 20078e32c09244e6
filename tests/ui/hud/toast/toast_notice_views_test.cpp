// The top notice and the battle alarm as the toast page opens them from
// their templates: rows taken and freed, waiting notices taking a free row,
// the decoration's colour on the ticker; the alarm card's sounds, portrait
// or monster, report button and its time on the clock.
#include "ui/hud/toast/toast_message_notice_views.h"

#include <gtest/gtest.h>

#include "core/ui/template_file.h"
#include "data/state/state_seams.h"
#include "data/store/local/alarm_toast.h"
#include "data/store/local/toast_message.h"
#include "data/store/local/toast_top_notice.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_toast_page.h"
#include "platform/widgets/sprite.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/toast/toast_message_frame_megaphone.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_slide_label.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "../../widgets/widgets_fixture.h"

namespace HudNoticeViewsTest {
namespace {

namespace Toast = Zov::Data::Local::ToastMessage;
namespace Data = Zov::Scene::Ui::Content::ToastMessage;
namespace View = Zov::Scene::Ui::Content::ToastMessage::View;
using Zov::Scene::Ui::Content::HudSeamsOf;

// Opens notices and alarms on a real toast page while the outside services are replaced:
// decorations come from template files, sounds are only recorded, and sprites load no atlas. Tests
// post data to the message store, step the clock, and read what the opened frames show.
class NoticeViewsTest : public UiWidgetsTest::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    View::RegisterNoticeToastViews();
    // The two flags say which rows are taken, upper first and bottom second. They are static and
    // survive a test, so they are cleared here and again in TearDown; a leftover true would make
    // the next test's notices avoid a free row.
    View::ToastMessageTopNotice::opened() = {false, false};
    // One pass of the ticker is enough to end a notice, which keeps the time to its closing short.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"NOTICE_REPEAT_COUNT","VALUE":"1","TYPE":"int"}])", false));
    // The name is recorded before the load is tried, so failed requests appear in the list as
    // well. A template that cannot be loaded gives a null object.
    HudSeamsOf().LoadMegaphoneTemplate = [this](const std::string& name) {
      loadedTemplates.push_back(name);
      auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_megaphone/" + name);
      if (!t) return Engine::Ref<Engine::SceneObject>();
      megaphoneTemplates.push_back(t);  // the bundle keeps what it loaded
      return t->Prototype();
    };
    Zov::Data::StateSeamsOf().PlaySoundUI = [this](int32_t sound) { sounds.push_back(sound); };
    // No atlas bundles here: a sprite keeps the name it is given.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string&) {
      return Engine::Ref<Engine::SceneObject>();
    };
    InstallFrames({"ui_frame/UiToastPage", "ui_frame/ToastMessageTopNotice", "ui_frame/ToastMessageBottomAlarmBattle"});
    page = Zov::Scene::Ui::UiToastPage::ToastView();
    ASSERT_TRUE(page);
  }
  void TearDown() override {
    // The replaced functions hold a pointer to this fixture, so they are removed before it is
    // destroyed; a later call would otherwise reach a dead object.
    HudSeamsOf().LoadMegaphoneTemplate = nullptr;
    Zov::Data::StateSeamsOf().PlaySoundUI = nullptr;
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    View::ToastMessageTopNotice::opened() = {false, false};
    WidgetsFixture::TearDown();
  }
  // When no template name is given the notice uses megaphone_001, as the list of loaded names in
  // the first test shows.
  static void PostNotice(const std::string& text, const std::string& templateName = "") {
    auto data = std::make_shared<Data::ToastMessageTopNotice::Data>();
    data->Text = text;
    data->TemplateName = templateName;
    Toast::ToastMessage::AddMessage(data);
  }
  // Each open notice frame's row ("upper"/"bottom") and ticker text.
  std::vector<std::pair<std::string, std::string>> Notices() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& view : page->GetOpenedAll<View::ToastMessageTopNotice>()) {
      const bool upper = view->widgetNoticeUpper->sceneObject()->activeSelf();
      const bool bottom = view->widgetNoticeBottom->sceneObject()->activeSelf();
      const auto& label = upper ? view->labelNoticeUpper : view->labelNoticeBottom;
      out.emplace_back(upper ? "upper" : bottom ? "bottom" : "none", label->label->text());
    }
    return out;
  }
  using Rows = std::vector<std::pair<std::string, std::string>>;

  Engine::Ref<Zov::Scene::Ui::UiToastPage> page;
  std::vector<std::string> loadedTemplates;
  std::vector<std::shared_ptr<Engine::Template>> megaphoneTemplates;
  std::vector<int32_t> sounds;
};

TEST_F(NoticeViewsTest, NoticesFillBothRowsAndAWaitingOneTakesTheFirstRowFreed) {
  // Only the line break is removed; the space after it stays and keeps "maintenance" and "at"
  // apart.
  PostNotice("Server maintenance\n at noon");
  PostNotice("Double gas today", "megaphone_002");
  PostNotice("Third in line");
  EXPECT_EQ(Notices(), (Rows{{"upper", "Server maintenance at noon"}})) << "line breaks dropped";
  // The first notice opens as it is posted, but the second needs frames to pass before it takes
  // the bottom row.
  StepFrames(2);
  EXPECT_EQ(Notices(), (Rows{{"upper", "Server maintenance at noon"}, {"bottom", "Double gas today"}}));
  EXPECT_EQ(loadedTemplates, (std::vector<std::string>{"megaphone_001", "megaphone_002"}));
  StepFrames(5);
  EXPECT_EQ(Notices().size(), 2u) << "both rows busy: the third waits";
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Notice), 2);

  // The ticker takes the decoration's colour; the decoration's own label stays empty.
  auto views = page->GetOpenedAll<View::ToastMessageTopNotice>();
  ASSERT_EQ(views.size(), 2u);
  ASSERT_TRUE(views[1]->MegaphoneItem);
  EXPECT_FLOAT_EQ(views[1]->labelNoticeBottom->label->color.r, views[1]->MegaphoneItem->ColorLabel().r);
  EXPECT_EQ(views[1]->MegaphoneItem->LabelMessage->text(), "");
  EXPECT_EQ(views[1]->MegaphoneItem->sceneObject()->name(), "megaphone_002");

  // Kept across the closing, so that the reference can show afterwards whether the object behind
  // it was destroyed.
  auto firstDecoration = views[0]->MegaphoneItem;
  ASSERT_TRUE(firstDecoration);
  Tap(views[0]->buttonCloseUpper);
  StepFrames(2);
  // The frames are listed in the order they opened. The third notice therefore comes last,
  // although it took the upper row.
  EXPECT_EQ(Notices(), (Rows{{"bottom", "Double gas today"}, {"upper", "Third in line"}}));
  EXPECT_FALSE(firstDecoration) << "the closed frame took its decoration with it";
}

TEST_F(NoticeViewsTest, ANoticeEndsAfterItsPassesAndFreesItsRow) {
  PostNotice("Short");
  EXPECT_EQ(Notices().size(), 1u);
  // A minute is ample for one pass of so short a text.
  RunFor(60, 0.1);
  EXPECT_TRUE(Notices().empty()) << "one pass, then the frame closes";
  EXPECT_FALSE(View::ToastMessageTopNotice::opened()[0]);
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Notice), 0);
  PostNotice("Next");
  EXPECT_EQ(Notices(), (Rows{{"upper", "Next"}})) << "the freed upper row is used again";
}

// A decoration that cannot be loaded, or whose template is no decoration,
// leaves the row empty and adds nothing under it.
TEST_F(NoticeViewsTest, WithoutItsDecorationANoticeRowStaysEmptyUntilClosed) {
  // A plain object without the megaphone component stands for a template that loads but is of the
  // wrong kind.
  auto notADecoration = Engine::SceneObject::Create("not_a_megaphone");
  notADecoration->SetActive(false);
  // The fixture's loader is kept, so every other name still takes the usual path, and
  // megaphone_999 fails in it by having no template.
  const auto load = HudSeamsOf().LoadMegaphoneTemplate;
  HudSeamsOf().LoadMegaphoneTemplate = [&](const std::string& name) {
    return name == "not_a_megaphone" ? notADecoration : load(name);
  };
  for (const char* name : {"megaphone_999", "not_a_megaphone"}) {
    SCOPED_TRACE(name);
    PostNotice("Lost decoration", name);
    ASSERT_EQ(Notices(), (Rows{{"upper", ""}}));
    // The same minute that ended the notice in the test before passes here without effect, because
    // the end of a notice is driven by its ticker.
    RunFor(60, 0.1);
    auto views = page->GetOpenedAll<View::ToastMessageTopNotice>();
    ASSERT_EQ(views.size(), 1u) << "no ticker, so nothing ends it";
    EXPECT_TRUE(View::ToastMessageTopNotice::opened()[0]);
    EXPECT_EQ(views[0]->widgetRootUpper->transform()->childCount(), 0) << "nothing left under the row";
    // Closing by hand is the way to free the row here. The second name in the loop depends on it,
    // since it expects the upper row again.
    Tap(views[0]->buttonCloseUpper);
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(View::ToastMessageTopNotice::opened()[0]);
  }
  // The object was created by this test and belongs to no template or frame, so the test destroys
  // it.
  Engine::ObjectOps::Destroy(notADecoration);
}

TEST_F(NoticeViewsTest, BattleAlarmsPlayTheirSoundsShowPortraitOrMonsterAndFollowOneAnother) {
  std::vector<std::pair<std::string, std::string>> reports;
  // The first sound is the same for each card and the second follows the result: Lose adds 304029,
  // Win adds 304028, and None adds nothing. The cards also cover a portrait, a monster, and
  // neither of the two.
  const struct {
    Data::ToastMessageBottomAlarmBattle::BattleResultType result;
    const char* profile;
    const char* monster;
    std::vector<int32_t> sounds;
  } cases[] = {
      {Data::ToastMessageBottomAlarmBattle::BattleResultType::Lose, "1001", "", {301005, 304029}},
      {Data::ToastMessageBottomAlarmBattle::BattleResultType::Win, "", "pirate_03", {301005, 304028}},
      {Data::ToastMessageBottomAlarmBattle::BattleResultType::None, "", "", {301005}},
  };
  for (const auto& c : cases) {
    auto data = std::make_shared<Data::ToastMessageBottomAlarmBattle::Data>();
    data->MailCategory = "battle";
    // Each card gets its own id, so the reports can be matched to their cards: "m-1001",
    // "m-pirate_03" and, with neither name set, "m-".
    data->MailId = std::string("m-") + c.profile + c.monster;
    data->Title = "Base attacked";
    data->Name = "Raider";
    data->ViewReportButtonName = "Report";
    data->CommanderProfile = c.profile;
    data->MonsterImageName = c.monster;
    data->BattleResult = c.result;
    data->OnCickViewReportButton = [&reports](const std::string& category, const std::string& id) {
      reports.emplace_back(category, id);
    };
    // All three are queued before the clock moves, so the cards have to take turns.
    Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::Bottom);
  }
  // Watch the cards on the clock: when each opens, what it shows, when it closes.
  std::vector<std::pair<double, double>> spans;
  Engine::Ref<View::ToastMessageBottomAlarmBattle> card;
  double t = 0;
  // Three cards of four seconds need about 12 s. The limit of 14 s leaves room to see the last one
  // close, and ends the loop if a card never does.
  while (t < 14 && spans.size() <= 3) {
    auto cards = page->GetOpenedAll<View::ToastMessageBottomAlarmBattle>();
    ASSERT_LE(cards.size(), 1u) << "cards follow one another";
    Engine::Ref<View::ToastMessageBottomAlarmBattle> now = cards.empty() ? nullptr : cards[0];
    // A change may mean that a card closed, that one opened, or both in one step. The old span is
    // ended before a new one is added, because back() must still refer to the old card.
    if (now != card) {
      if (card) spans.back().second = t;
      if (now) {
        ASSERT_LT(spans.size(), 3u);
        // The new span is not added yet, so the number of spans is the index of the case now on
        // screen.
        const auto& c = cases[spans.size()];
        SCOPED_TRACE(spans.size());
        // The -1 stands until the closing is seen. A card that never closed would keep it, giving
        // a negative duration that fails the check at the end.
        spans.emplace_back(t, -1);
        // Reading the sounds also empties the recorder, so each card is compared with its own
        // sounds and not with those of earlier cards.
        EXPECT_EQ(std::exchange(sounds, {}), c.sounds);
        EXPECT_EQ(now->labelName->text(), "Raider");
        EXPECT_EQ(now->labelViewReportButton->text(), "Report");
        EXPECT_EQ(now->commanderUser->sceneObject()->activeSelf(), *c.profile != '\0');
        EXPECT_EQ(now->spriteIconMonster->sceneObject()->activeSelf(), *c.monster != '\0');
        if (*c.monster) {
          EXPECT_EQ(now->spriteIconMonster->spriteName, c.monster);
        }
      }
      card = now;
    }
    // Taps once per card. With the second card open there is one report against two spans, so it
    // taps; then both are 2 and it stops. The wait of 1.2 s lets the card finish sliding in.
    if (card && t - spans.back().first >= 1.2 && reports.size() < spans.size()) {
      EXPECT_NEAR(card->widgetRoot->transform()->localPosition().x, 0, 0.5) << "slid in within a second";
      Tap(card->buttonViewReport);
      // The tap is counted as 0.06 s on the hand-kept clock, and the loop goes round without the
      // usual step of 0.02 s.
      t += 0.06;
      EXPECT_TRUE(card->IsOpened()) << "the report does not close the card";
      continue;
    }
    StepFrame(0.02);
    t += 0.02;
  }
  ASSERT_EQ(spans.size(), 3u);
  // Openings and closings are noticed only between steps, so the measured time can be off by a few
  // hundredths of a second; the tolerance of 0.1 covers that.
  for (const auto& [opened, closed] : spans) EXPECT_NEAR(closed - opened, 4.0, 0.1) << "four seconds on screen";
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0], (std::pair<std::string, std::string>{"battle", "m-1001"}));
  EXPECT_EQ(reports[1].second, "m-pirate_03");
}

}  // namespace
}  // namespace HudNoticeViewsTest
