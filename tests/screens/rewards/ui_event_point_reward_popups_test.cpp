// The popups of a reward behind a personal and an alliance point total:
// each need shown with its reached or open look (a need met exactly counts
// as reached, an alliance need past 32 bits is compared and shown whole),
// the reward group listed below, and a template without every caption.
// And the day tab of the mission frames: its caption, new mark and lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/rewards/ui_event_reward_group_info_popup.h"
#include "screens/rewards/ui_frame_day_item.h"
#include "screens/rewards/ui_reward_popups.h"
#include "support/log_capture.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventPointRewardTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;

// Loads one reward group that the popup tests list under their point totals. The tests fill the
// popups by direct calls or by messages and then compare texts, sprite names and visibility; the
// day tab test builds its own objects and needs none of these rows.
class EventPointRewardFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventRewardGroupInfoPopup", "UiEventRewardGroupInfoPopupSector",
          "UiPopupEventPersonalAlliancePointRewardGroup", "UiRewardGroupInfo", "UiIconItem"});
    // The three tables form a chain: reward group 7 names group 71, the row with CODE 71 holds
    // item 11010001 with NUM 30, and that item's name is text 100194. Rows therefore returns a
    // single entry, the localized name followed by " 30". Changing one of these keys breaks the
    // chain and the list.
    ASSERT_TRUE(Tables::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2}])", false));
    ASSERT_TRUE(Tables::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71}])", false));
    ASSERT_TRUE(Tables::Manager::item_group.LoadTable(R"([{"KEY":71001,"CODE":71,"ITEM":11010001,"NUM":30}])", false));
  }
  void TearDown() override {
    // The tables have different row types, so they are reached through their common base to be
    // emptied in one loop. They outlive the test, and rows left behind would be seen by the next
    // one.
    for (auto* table : std::initializer_list<Tables::ITable*>{
             &Tables::Manager::item_base, &Tables::Manager::item_group_reward, &Tables::Manager::item_group}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // A widget under an inactive parent counts as hidden, and so does a null reference.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Joins the two texts of a row with a space and skips inactive rows, so only entries in use are
  // compared. A popup without a list gives an empty result, which fails the comparison instead of
  // dereferencing null.
  static V Rows(const Ref<RC::UiRewardGroupInfo>& list) {
    V out;
    if (!list) return out;
    for (const auto& row : list->Rows()) {
      if (row->sceneObject()->activeSelf()) out.push_back(row->labelText01->text() + " " + row->labelText02->text());
    }
    return out;
  }
};

TEST_F(EventPointRewardFixture, EachThresholdIsRedWithItsOpenMarkUntilThePointReachesIt) {
  auto popup = OpenPopup<RC::PopUp::UiEventRewardGroupInfoPopup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), Zov::Extension::ToLocalize(101548));
  EXPECT_EQ(popup->labelSubtitletext->text(), Zov::Extension::ToLocalize(100623));
  // Personal 500 of 1,000; alliance exactly at a need past 2^31.
  popup->SetValues(7, 500, 1000, 5000000000LL, 5000000000LL);
  EXPECT_EQ(popup->labelPersonpoint->text(), "[-][ff0000]1,000");
  EXPECT_EQ(popup->spritePersonicon->spriteName, "notice_top_btn");
  // Cut to 32 bits, 5,000,000,000 would read 705,032,704, so the full text shows that the need
  // keeps its width all the way to the label.
  EXPECT_EQ(popup->labelAlliancepoint->text(), "5,000,000,000");
  EXPECT_EQ(popup->spriteAllianceicon->spriteName, "icon_circle_01");
  EXPECT_EQ(Rows(popup->RewardGroupInfo()), V{Zov::Extension::ToLocalize(100194) + " 30"});

  popup->SetValues(7, 999, 1000, 4999999999LL, 5000000000LL);
  EXPECT_EQ(popup->labelAlliancepoint->text(), "[-][ff0000]5,000,000,000") << "one below a 64-bit need is below";
  // The same popup is filled again, so the red markup and the open mark left by 999 of 1,000 must
  // both go once the points reach the need.
  popup->SetValues(7, 1000, 1000, 0, 0);
  EXPECT_EQ(popup->labelPersonpoint->text(), "1,000");
  EXPECT_EQ(popup->spritePersonicon->spriteName, "icon_circle_01");
}

TEST_F(EventPointRewardFixture, TheSectorTemplateWithoutASubtitleTakesEveryCaption) {
  auto popup = OpenPopup<RC::PopUp::UiEventRewardGroupInfoPopupSector>();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->labelSubtitletext);
  // This template has no subtitle label, so "Sub" has nowhere to go. The call must pass over the
  // null label and still set the captions on either side of it.
  popup->SetContents("Sector reward", "Sub", "Mine", "Ours");
  EXPECT_EQ(popup->labelTitle->text(), "Sector reward");
  EXPECT_EQ(popup->labelPersontext->text(), "Mine");
  EXPECT_EQ(popup->labelAlliancetext->text(), "Ours");
  // Personal 0 of 10 stays open while alliance 20 of 10 is reached, so points beyond the need
  // count as well as an exact match.
  popup->SetValues(7, 0, 10, 20, 10);
  EXPECT_EQ(popup->spritePersonicon->spriteName, "notice_top_btn");
  EXPECT_EQ(popup->spriteAllianceicon->spriteName, "icon_circle_01");
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
}

// Unlike the popups above, which restyle one label and one icon per need, this one holds separate
// yes and no widgets and shows one set of them at a time.
TEST_F(EventPointRewardFixture, ThePairPopupShowsTheYesOrTheNoLookOfEachNeed) {
  auto popup = OpenPopup<RC::PopUp::UiPopupEventPersonalAlliancePointRewardGroup>();
  ASSERT_TRUE(popup);
  struct Case {
    int personal, personalNeed, aliance, alianceNeed;
    bool personalMet, alianceMet;
  };
  // The two cases mirror each other: 100 of 100 with 0 of 2,500, then 99 of 100 with 2,500 of
  // 2,500. Both go through the same popup, so the second one also shows that the look of the first
  // is switched off again.
  for (const auto& c : std::vector<Case>{{100, 100, 0, 2500, true, false}, {99, 100, 2500, 2500, false, true}}) {
    popup->SetContent(c.personal, c.personalNeed, c.aliance, c.alianceNeed, 7);
    const std::string which = std::to_string(c.personal) + "/" + std::to_string(c.aliance);
    EXPECT_EQ(Shown(popup->labelNumYes), c.personalMet) << which;
    EXPECT_EQ(Shown(popup->spriteIconYes), c.personalMet) << which;
    EXPECT_EQ(Shown(popup->labelNumNo), !c.personalMet) << which;
    EXPECT_EQ(Shown(popup->spriteIconNo), !c.personalMet) << which;
    EXPECT_EQ(Shown(popup->labelAlianceNumYes), c.alianceMet) << which;
    EXPECT_EQ(Shown(popup->labelAlianceNumNo), !c.alianceMet) << which;
    EXPECT_EQ(Shown(popup->spriteAlianceIconNo), !c.alianceMet) << which;
  }
  // After the last case both of these labels are hidden, yet their text can still be read. Each
  // holds the need, 100 and 2,500, not the points.
  EXPECT_EQ(popup->labelNumYes->text(), "100");
  EXPECT_EQ(popup->labelAlianceNumNo->text(), "2,500");
  EXPECT_EQ(Rows(popup->RewardGroupInfo()), V{Zov::Extension::ToLocalize(100194) + " 30"});
}

// The event screens reach these popups by class name and messages: the
// sector popup takes its four captions and five figures, the pair popup its
// five figures, as the direct calls do; a message of the wrong length
// changes nothing and says so.
TEST_F(EventPointRewardFixture, TheMessagesOfTheEventScreensFillThePopupsAsTheCallsDo) {
  auto sector = OpenPopup<RC::PopUp::UiEventRewardGroupInfoPopupSector>();
  ASSERT_TRUE(sector);
  // The four strings keep the order of the direct call: title, subtitle, personal caption,
  // alliance caption. The subtitle keeps its place even when it is empty, because the receiver
  // goes by position and length.
  Engine::Messages::Send(sector->sceneObject(), "SetContents", V{"Sector reward", "", "Mine", "Ours"});
  Engine::Messages::Send(sector->sceneObject(), "SetValues", std::vector<int64_t>{7, 500, 1000, 5000000000LL, 4000000000LL});
  EXPECT_EQ(sector->labelTitle->text(), "Sector reward");
  EXPECT_EQ(sector->labelPersontext->text(), "Mine");
  EXPECT_EQ(sector->labelAlliancetext->text(), "Ours");
  EXPECT_EQ(sector->labelPersonpoint->text(), "[-][ff0000]1,000");
  // 4,000,000,000 lies above the signed 32-bit limit of 2,147,483,647 and would turn negative if
  // narrowed. With 5,000,000,000 points the need is met, so the text carries no red markup.
  EXPECT_EQ(sector->labelAlliancepoint->text(), "4,000,000,000") << "a sector total past 32 bits is compared whole";
  EXPECT_EQ(Rows(sector->RewardGroupInfo()), V{Zov::Extension::ToLocalize(100194) + " 30"});
  {
    // The capture lives only in this block, so the single error counted below belongs to the short
    // message. That message has two of the five figures, and the label must keep the text of the
    // last complete one.
    ZovTest::LogCapture log;
    Engine::Messages::Send(sector->sceneObject(), "SetValues", std::vector<int64_t>{7, 1000});
    EXPECT_EQ(sector->labelPersonpoint->text(), "[-][ff0000]1,000") << "a short message changes nothing";
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
  }
  Tap(sector->buttonClose);

  auto pair = OpenPopup<RC::PopUp::UiPopupEventPersonalAlliancePointRewardGroup>();
  ASSERT_TRUE(pair);
  // This message differs from SetValues in two ways: its figures are 32-bit, and the reward group
  // 7 comes last instead of first.
  Engine::Messages::Send(pair->sceneObject(), "SetContent", std::vector<int32_t>{100, 100, 0, 2500, 7});
  EXPECT_TRUE(Shown(pair->labelNumYes));
  EXPECT_TRUE(Shown(pair->labelAlianceNumNo));
  EXPECT_EQ(pair->labelAlianceNumNo->text(), "2,500");
  EXPECT_EQ(Rows(pair->RewardGroupInfo()), V{Zov::Extension::ToLocalize(100194) + " 30"});
}

TEST_F(EventPointRewardFixture, ALockedDayTabShowsItsLockAndCannotBeChosenUntilUnlocked) {
  namespace S = RC::SlotItem;
  auto root = Engine::SceneObject::Create("day");
  // The tab is put together by hand instead of from a template, so each part it switches needs its
  // own object. All of them hang under root, so destroying root at the end takes them along.
  auto make = [&root](const char* name) {
    auto object = Engine::SceneObject::Create(name);
    object->transform()->SetParent(root->transform());
    return object;
  };
  auto tab = root->AddComponent<S::UiFrameDayItem>();
  tab->toggle = make("toggle")->AddComponent<DevKit_::Toggle_::ElementToggle>();
  tab->widgetOff = make("widgetOff")->AddComponent<Widgets::Widget>();
  tab->widgetIconNew = make("widgetIconNew")->AddComponent<Widgets::Widget>();
  tab->spriteIconLock = make("spriteIconLock")->AddComponent<Widgets::Sprite>();
  tab->labelDay = make("labelDay")->AddComponent<Widgets::Label>();
  tab->labelNew = make("labelNew")->AddComponent<Widgets::Label>();
  // The setters return the tab, so they can be chained. Locking swaps two objects, widgetOff on
  // and the toggle off, and with the toggle inactive the day cannot be chosen.
  tab->SetDay(3).SetEnableNewIcon(true).SetLock(true);
  EXPECT_EQ(tab->labelDay->text(), Zov::Text::Format(Zov::Extension::ToLocalize(102284), 3));
  EXPECT_TRUE(tab->widgetIconNew->sceneObject()->activeSelf());
  EXPECT_TRUE(tab->widgetOff->sceneObject()->activeSelf());
  EXPECT_FALSE(tab->toggle->sceneObject()->activeSelf());
  // The lock mark is read through the sprite's enabled state, while the other parts are read
  // through whether their objects are active.
  EXPECT_TRUE(tab->spriteIconLock->enabled());
  // Unlocking the same tab must undo each change made by the lock, and the new mark follows its
  // own setter.
  tab->SetLock(false).SetEnableNewIcon(false);
  EXPECT_FALSE(tab->widgetOff->sceneObject()->activeSelf());
  EXPECT_TRUE(tab->toggle->sceneObject()->activeSelf());
  EXPECT_FALSE(tab->spriteIconLock->enabled());
  EXPECT_FALSE(tab->widgetIconNew->sceneObject()->activeSelf());
  Engine::Destroy(root);
  StepFrames(1);
}

}  // namespace
}  // namespace EventPointRewardTest
