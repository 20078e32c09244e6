// The facade's message boxes, opened from the box's own template and
// answered by taps injected on their buttons, as a player answers them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "core/util/game/core_services.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/settings/option.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/string_tables.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/player_prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_toggle.h"
#include "data/records/guild_records.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui_facade_fixture.h"

namespace UiFacadeTest {
namespace {

using Zov::UI_;
using Zov::Scene::Ui::Result;
using Zov::Scene::Ui::Content::Popup::MessageBox;

// Shared setup for the message box tests: it installs the two popup templates, a small string
// table, a purse of 1000 gold and a switchable credit option. Callbacks made by Record() append to
// answers, so a test can check which results came, in what order, and that none came twice.
class BoxesTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Without ZOV_SOURCE_DIR the path falls back to the current directory, so the test must then
    // be started from the source root. The path has to be set before the two LoadTemplate calls,
    // which read from it.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    auto box = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/MessageBox");
    auto share = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiPopupShare");
    // A failed load stops here, before Install. GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(box && share);
    Install(Basic({box, share}));
    // The expected texts in the tests come from these rows. A changed ENG value here has to be
    // changed in the matching expectation too, for instance "Notice" as the default title.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":101671,"ENG":"Notice"},{"KEY":101604,"ENG":"Never again"},{"KEY":101493,"ENG":"Go to the store?"},
            {"KEY":102007,"ENG":"Not today"},{"KEY":102008,"ENG":"Explained"},{"KEY":101779,"ENG":"Use gold?"},
            {"KEY":102441,"ENG":"Share"},{"KEY":102443,"ENG":"Everybody"},{"KEY":102444,"ENG":"Guild"},
            {"KEY":101383,"ENG":"Everybody, paid"},{"KEY":100815,"ENG":"Join a guild first"},
            {"KEY":102698,"ENG":"Pay to share?"}])",
        false));
    // The hook reads the member when it is called, so a test can flip creditConfirmOn after SetUp.
    // It ignores which option is asked for and gives one answer for them all.
    Zov::GetCoreServices().systemIsOn = [this](Zov::Data::SystemOptionType) { return creditConfirmOn; };
    auto cash = std::make_shared<Zov::Data::Target::CashData>();
    // This covers the small prices used below, such as 10, and falls short of 5000, which is how
    // one test reaches the store box.
    cash->gold = 1000;
    Zov::Data::Manager::Common::SetCash(cash);
    StepFrame();
  }
  void TearDown() override {
    // Both tables are static and outlive the fixture, so rows left here would be visible to the
    // next test. Only one test fills game_config, but clearing it for each keeps the order of
    // tests irrelevant.
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Engine::Application::SetResourcesPath("");
    Fixture::TearDown();
  }
  Engine::Ref<MessageBox> Box() { return UI_::GetTopPopup<MessageBox>(); }
  // Sets the game clock to that moment.
  static void ClockAt(const Engine::DateTime& at) {
    // Sync is given ticks counted from the Unix epoch, while DateTime counts from its own start,
    // hence the subtraction: midnight on 1 January 1970 would pass 0.
    Vantel::Utility::Timer::Sync(at.Ticks() - Engine::DateTime::UnixEpochTicks);
  }

  bool creditConfirmOn = true;
  std::vector<Result> answers;
  // The callback holds a pointer to the fixture, so it must not run after the test has ended.
  Zov::Scene::Ui::ResultCallback Record() {
    return [this](Result r) { answers.push_back(r); };
  }
};

TEST_F(BoxesTest, OkAndYesNoAreAnsweredByTheirButtons) {
  auto ok = UI_::OpenMessageBoxOk("Read this", Record());
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->labelTitle->text(), "Notice") << "the default title";
  EXPECT_EQ(ok->labelMessage->text(), "Read this");
  // An Ok box is the same MessageBox with its cancel button switched off, not a separate popup
  // class.
  EXPECT_FALSE(ok->buttonCancel->sceneObject()->activeSelf());
  Tap(ok->buttonOk);
  EXPECT_EQ(answers, (std::vector<Result>{Result::Ok}));
  EXPECT_FALSE(UI_::IsOpenedPopup());

  // Each pass opens a new box, because answering the previous one closed it. The answers are
  // cleared first, so the exact comparison also shows that one tap gives one result.
  for (bool yes : {true, false}) {
    answers.clear();
    auto box = UI_::OpenMessageBoxYesNo("Title", "Quit?", Record(), "", "", false, true, 0, 0);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->labelTitle->text(), "Title");
    // The explicit conversion gives the two arms of the conditional a common button reference
    // type.
    Tap(yes ? Engine::Ref<Widgets::Button>(box->buttonOk) : box->buttonCancel);
    EXPECT_EQ(answers, (std::vector<Result>{yes ? Result::Yes : Result::No}));
  }
}

TEST_F(BoxesTest, WithoutAPopupLayerNoBoxOpensAndNoCallbackRuns) {
  // Installing again with the system root alone leaves out the main root, which carries the layers
  // that popups open on.
  Install({SystemRoot()});
  EXPECT_FALSE(UI_::OpenMessageBoxOk("Read this", Record()));
  EXPECT_FALSE(UI_::OpenMessageBoxYesNo("Quit?", Record()));
  // The extra frames give a delayed callback the chance to show up before answers is checked.
  StepFrames(3);
  EXPECT_TRUE(answers.empty());
}

TEST_F(BoxesTest, ABoxSilencedForGoodIsSkippedWithYesAndKeysCompareWhole) {
  // The list is one string with keys separated by a slash. "a/b" holds the keys a and b, so "b" is
  // silenced, while "ab" is not, although both of its letters occur in the text.
  Engine::PlayerPrefs::SetString("Zov.UI.MessageBox.DontShowList", "a/b");
  EXPECT_FALSE(UI_::IsShowMessage("b"));
  EXPECT_TRUE(UI_::IsShowMessage("c"));
  EXPECT_TRUE(UI_::IsShowMessage("ab"));
  // The sample keys are removed because the check further down expects the stored list to be
  // exactly "k1".
  Engine::PlayerPrefs::SetString("Zov.UI.MessageBox.DontShowList", "");

  // Ticked, but No: nothing stored, asked again.
  auto box = UI_::OpenMessageBoxYesNoWithCheck("Sure?", Record(), "k1");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelNotShowToday->text(), "Never again");
  box->toggleNotShowToday->SetToggle(true, true);
  Tap(box->buttonCancel);
  // The tick alone does not silence the key. It takes effect together with a Yes, which the second
  // round below confirms.
  EXPECT_TRUE(UI_::IsShowMessage("k1"));
  // Ticked and Yes: stored; the next call answers Yes without a box.
  box = UI_::OpenMessageBoxYesNoWithCheck("Sure?", Record(), "k1");
  ASSERT_TRUE(box);
  box->toggleNotShowToday->SetToggle(true, true);
  Tap(box->buttonOk);
  EXPECT_FALSE(UI_::IsShowMessage("k1"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Zov.UI.MessageBox.DontShowList"), "k1");
  EXPECT_FALSE(UI_::OpenMessageBoxYesNoWithCheck("Sure?", Record(), "k1"));
  // The three entries are the No from the cancel button, the Yes from the ok button, and the Yes
  // given by the last call, which opened no box.
  EXPECT_EQ(answers, (std::vector<Result>{Result::No, Result::Yes, Result::Yes}));
}

TEST_F(BoxesTest, ATickedGoldConfirmationSkipsTheRestOfTheDay) {
  // With the guide time at the epoch the explanation counts as not yet shown, so the first tick
  // below brings it up.
  Zov::Data::Target::Option::Content::SetTimeShowUseCreditGuidePopup(Vantel::Utility::Timer::Epoch);
  // One minute before midnight, so that the cases below can cross into the next day by a single
  // second.
  ClockAt(Engine::DateTime(2026, 3, 4, 23, 59, 0));
  auto box = UI_::OpenMessageboxUseGoldWithCheck("Use 10?", 10, Record(), "", "", false, true);
  ASSERT_TRUE(box);
  box->toggleNotShowToday->SetToggle(true, true);
  // The first tick explains itself in a box of its own.
  auto explained = Box();
  ASSERT_TRUE(explained);
  EXPECT_EQ(explained->labelMessage->text(), "Explained");
  // The explanation lies on top of the gold box and is answered first. Its own Ok adds nothing to
  // answers, which afterwards holds just the Yes from the gold button.
  Tap(explained->buttonOk);
  Tap(box->buttonGold);
  EXPECT_EQ(answers, (std::vector<Result>{Result::Yes}));

  // The two moments sit on either side of the limit. At 00:00:00 on 5 March the tick of 4 March
  // still applies and Yes is answered without a box; at 00:00:01 the box is asked again.
  struct Case {
    Engine::DateTime at;
    bool asked;
  } cases[] = {{Engine::DateTime(2026, 3, 5, 0, 0, 0), false}, {Engine::DateTime(2026, 3, 5, 0, 0, 1), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    answers.clear();
    ClockAt(c.at);
    auto next = UI_::OpenMessageboxUseGoldWithCheck("Use 10?", 10, Record(), "", "", false, true);
    EXPECT_EQ(static_cast<bool>(next), c.asked);
    if (!c.asked) {
      EXPECT_EQ(answers, (std::vector<Result>{Result::Yes})) << "skipped as if answered Yes";
    }
    // Closes the box that the asked case leaves open, so nothing stays on the popup page between
    // passes.
    UI_::CloseAllPopUp();
  }
}

// The tick is read back from the device: one on the calendar's last day
// follows the rule (the next day never begins, so no box is asked and the
// action runs as if answered Yes) instead of throwing on every confirmation.
TEST_F(BoxesTest, AStoredTickOnTheCalendarsLastDayFollowsTheDailyRuleWithoutThrowing) {
  ClockAt(Engine::DateTime(2026, 3, 4, 12, 0, 0));
  // Writes the stored time directly instead of ticking a box, since the test is about a value read
  // back and not about how it got there.
  Zov::Data::Target::Option::Content::SetTimeCheckShowUseCreditPopup(Engine::DateTime(9999, 12, 31, 23, 0, 0));
  EXPECT_FALSE(UI_::IsShowUseCreditConfirm());
  EXPECT_FALSE(UI_::OpenMessageboxUseGoldWithCheck("Use 10?", 10, Record(), "", "", false, true));
  EXPECT_EQ(answers, (std::vector<Result>{Result::Yes}));
  // Setting the time back to the epoch makes the confirmation return, which shows that the stored
  // tick alone caused the skip.
  Zov::Data::Target::Option::Content::SetTimeCheckShowUseCreditPopup(Vantel::Utility::Timer::Epoch);
  EXPECT_TRUE(UI_::IsShowUseCreditConfirm());
}

TEST_F(BoxesTest, TheDailyCheckExplainsItselfOncePerDeviceEvenWithinOneBox) {
  Zov::Data::Target::Option::Content::SetTimeShowUseCreditGuidePopup(Vantel::Utility::Timer::Epoch);
  ClockAt(Engine::DateTime(2026, 3, 4, 12, 0, 0));
  auto box = UI_::OpenMessageboxUseGoldWithCheck("Use 10?", 10, Record(), "", "", false, true);
  ASSERT_TRUE(box);
  box->toggleNotShowToday->SetToggle(true, true);
  auto explained = Box();
  ASSERT_TRUE(explained && explained.InstanceId() != box.InstanceId());
  Tap(explained->buttonOk);
  // Once the explanation is answered, the gold box is on top again and still open, so it can be
  // unticked and ticked a second time.
  ASSERT_EQ(Box().InstanceId(), box.InstanceId());
  // Unticked and ticked again in the same box: explained already.
  box->toggleNotShowToday->SetToggle(false, true);
  box->toggleNotShowToday->SetToggle(true, true);
  // The top popup is compared after two frames, so an explanation opened with a delay would be
  // noticed as well.
  StepFrames(2);
  EXPECT_EQ(Box().InstanceId(), box.InstanceId()) << "no second explanation";
}

TEST_F(BoxesTest, GoldConfirmationsFollowTheOptionAndTheGold) {
  // With the option off the price is not put to the player at all: no box opens and the callback
  // gets Yes during the call.
  creditConfirmOn = false;
  auto resources = std::make_shared<Zov::Data::Target::Resources>();
  Zov::Data::Manager::Common::SetResources(resources);
  EXPECT_FALSE(UI_::OpenConfirmCreditOrStoreWithCheck(10, Record(), std::nullopt, false, true));
  EXPECT_EQ(answers, (std::vector<Result>{Result::Yes})) << "the option off answers Yes at once";
  answers.clear();
  creditConfirmOn = true;
  auto box = UI_::OpenConfirmCreditOrStore(10, Record(), std::nullopt, false, true);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), "Use gold?");
  UI_::CloseAllPopUp();
  // Short of gold: the way to the store instead, and no answer.
  answers.clear();
  // 5000 is more than the 1000 gold from SetUp. The call returns an empty reference although a box
  // did open, so the store box has to be fetched as the top popup.
  EXPECT_FALSE(UI_::OpenConfirmCreditOrStore(5000, Record(), std::nullopt, false, true));
  ASSERT_TRUE(Box());
  EXPECT_EQ(Box()->labelMessage->text(), "Go to the store?");
  EXPECT_TRUE(answers.empty());
}

TEST_F(BoxesTest, WithTheTestBuildSettingTheStoreBoxOnlyInforms) {
  // With this setting at 1 the store box loses its cancel button and drops the callback it was
  // given. A caller waiting for an answer gets none, even after Ok.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"1","TYPE":"int"}])", false));
  auto box = UI_::OpenInduceGoldStorePopup(Record());
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->buttonCancel->sceneObject()->activeSelf());
  Tap(box->buttonOk);
  EXPECT_TRUE(answers.empty()) << "its callback is never called";
}

// ---- share boxes ----

using Zov::Scene::Ui::ShareType;
using Zov::Scene::Ui::Content::Popup::UiPopupShare;

// Adds guild, gold and toast helpers to the message box setup, whose string table also holds the
// share texts. The choices made in a share popup are collected in chosen, apart from the answers
// of plain boxes.
class ShareBoxTest : public BoxesTest {
 protected:
  // An id of 0 means that the player has no guild, as the last case of the free choice test relies
  // on.
  void InGuild(int32_t id) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::MyGuild>(id, 1)});
  }
  void Gold(int64_t gold) {
    auto cash = std::make_shared<Zov::Data::Target::CashData>();
    cash->gold = gold;
    Zov::Data::Manager::Common::SetCash(cash);
  }
  static bool Shown(const Engine::Ref<Widgets::Button>& b) { return b->sceneObject()->activeSelf(); }
  // The text of the oldest centre toast, empty without one.
  static std::string CentreToast() {
    namespace Toast = Zov::Data::Local::ToastMessage;
    // Reading leaves the toast in its queue. A toast whose data is of another type fails the cast
    // and gives an empty string, just as a missing toast does.
    auto toast = Toast::ToastMessage::GetData(Toast::ToastCategory::CenterScroll);
    auto data = toast ? std::dynamic_pointer_cast<Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data>(toast->Data)
                      : nullptr;
    return data ? data->text : std::string();
  }
  std::vector<ShareType> chosen;
  UI_::ShareCallback Choose() {
    return [this](ShareType t) { chosen.push_back(t); };
  }
};

TEST_F(ShareBoxTest, TheFreeChoiceCallsBackOnceAndCloses) {
  struct Case {
    const char* name;
    int32_t guild;
    // The button is picked by a function because the popup does not exist yet when the table is
    // built, and each case opens a new one.
    std::function<Engine::Ref<Widgets::Button>(UiPopupShare&)> button;
    std::vector<ShareType> chosen;
    const char* toast;
  } cases[] = {
      {"everybody", 0, [](UiPopupShare& p) { return p.buttonShareAll; }, {ShareType::All}, ""},
      {"the guild", 7, [](UiPopupShare& p) { return p.buttonShareGuild; }, {ShareType::Guild}, ""},
      {"close", 7, [](UiPopupShare& p) { return p.buttonClose; }, {}, ""},
      // Last: the toast stays queued.
      {"the guild without one", 0, [](UiPopupShare& p) { return p.buttonShareGuild; }, {}, "Join a guild first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chosen.clear();
    // Resetting comes before InGuild, so a guild set by an earlier case cannot carry over and the
    // new one is not wiped.
    Zov::Data::Manager::Reset();
    InGuild(c.guild);
    auto popup = UI_::OpenShareBox("Share the mail", Choose(), false, true);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelPopupName->text(), "Share") << "the default share title";
    EXPECT_EQ(popup->labelShareAllButton->text(), "Everybody");
    EXPECT_FALSE(Shown(popup->buttonUseGold));
    Tap(c.button(*popup.Get()));
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(CentreToast(), c.toast);
    EXPECT_FALSE(UI_::GetPopUp<UiPopupShare>()) << "every choice closes the popup";
  }
}

TEST_F(ShareBoxTest, ThePaidAudienceAsksForGoldAndTheOtherStaysFree) {
  InGuild(7);
  // Short of gold: the cost in the not-enough colour and the way to the store.
  Gold(300);
  auto popup = UI_::OpenShareBoxUseGold("Bookmark", "Share it?", 500, Choose(), ShareType::All, false, true);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPopupName->text(), "Bookmark");
  EXPECT_EQ(popup->labelNeed->text(), "[FF0000]500[-]") << "the shared list's not-enough colour";
  EXPECT_EQ(popup->labelUseGoldButton->text(), "Everybody, paid");
  EXPECT_FALSE(Shown(popup->buttonShareAll));
  EXPECT_TRUE(Shown(popup->buttonShareGuild));
  // With 300 gold against a price of 500, the paid button leads to the store box. The share popup
  // stays open beneath it, so the free guild button can still be used after Cancel.
  Tap(popup->buttonUseGold);
  ASSERT_TRUE(Box());
  EXPECT_EQ(Box()->labelMessage->text(), "Go to the store?");
  EXPECT_TRUE(chosen.empty());
  Tap(Box()->buttonCancel);
  Tap(popup->buttonShareGuild);
  EXPECT_EQ(chosen, (std::vector<ShareType>{ShareType::Guild})) << "the guild stays free";

  // Enough gold: the confirmation; Cancel keeps the share popup, Yes shares.
  chosen.clear();
  // 800 covers the price of 500, so the cost is shown without a colour tag and the paid button
  // asks for confirmation.
  Gold(800);
  popup = UI_::OpenShareBoxUseGold("Share it?", 500, Choose(), ShareType::All, false, true);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelNeed->text(), "500");
  Tap(popup->buttonUseGold);
  ASSERT_TRUE(Box());
  EXPECT_EQ(Box()->labelMessage->text(), "Pay to share?");
  Tap(Box()->buttonCancel);
  // Refusing the payment returns to the share popup without calling back, and the same popup
  // accepts a second try.
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(chosen.empty());
  Tap(popup->buttonUseGold);
  Tap(Box()->buttonGold);
  EXPECT_EQ(chosen, (std::vector<ShareType>{ShareType::All}));
  EXPECT_FALSE(UI_::GetPopUp<UiPopupShare>());

  // The guild paid: the guild button reads as the paid one, everybody stays free.
  popup = UI_::OpenShareBoxUseGold("Share it?", 12'500, Choose(), ShareType::Guild, false, true);
  // The purse still holds 800 gold, less than 12,500, so the colour tag is back around the
  // separated number.
  EXPECT_EQ(popup->labelNeed->text(), "[FF0000]12,500[-]") << "thousands separated";
  EXPECT_EQ(popup->labelUseGoldButton->text(), "Guild");
  EXPECT_TRUE(Shown(popup->buttonShareAll));
  EXPECT_FALSE(Shown(popup->buttonShareGuild));
}

}  // namespace
}  // namespace UiFacadeTest
