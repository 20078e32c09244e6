// The HUD's small feature frames as the client state drives them: the event
// centre and the two war buttons in the top-right menu (rows, red dots and
// taps), the VIP badge and VIP chat button of the top-left buttons, the
// story-chapter button with its bubble, and the bottom-left corner's mail,
// guild and item buttons.
#include <gtest/gtest.h>

#include "core/pool/storage.h"
#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/guild_records.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/records/web_envelope.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/store/categories/module.h"
#include "data/store/categories/vip.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/message_box.h"
#include "support/log_capture.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/menu_probe.h"
#include "ui/hud/mainframe/ui_main_frame_chapter.h"
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_event_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/widgets/hud/hud_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_vip.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace HudItemFramesTest {
namespace {

using Engine::Ref;
using HudTest::Shown;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;

int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }

class ItemFramesTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(1'700'000'000));
    // 7 the council war (shortcut 70), 8 the planet war (shortcut 80; 0 for
    // none), 9 its season.
    ASSERT_TRUE(Tables::Manager::event_base.LoadTable(
        R"([{"KEY":7,"_NAME":100366,"UI_SHORTCUT":70,"PAGE_BIT":1},{"KEY":8,"UI_SHORTCUT":80,"PAGE_BIT":1},
            {"KEY":9,"PAGE_BIT":1},{"KEY":12,"PAGE_BIT":1}])",
        false));
    ASSERT_TRUE(Tables::Manager::game_config.LoadTable(
        R"([{"KEY":"CHAPTER_COMPLETE_BUBBLE_DISPLAY_TIME","VALUE":"3","TYPE":"int"},
            {"KEY":"LOBBY_ITEM_END_TIME_MSG","VALUE":"86400","TYPE":"int"}])",
        false));
    ASSERT_TRUE(Tables::Manager::chapter_base.LoadTable(R"([{"KEY":10001,"START_SHORTCUT_GROUP":7001}])", false));
    ASSERT_TRUE(Tables::Manager::chapter_mission.LoadTable(R"([{"KEY":1},{"KEY":2}])", false));
    Zov::Data::Manager::Reset();
    MF::RegisterHudFrameTypes();
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = [this](int32_t key) {
      shortcuts.push_back("base " + std::to_string(key));
      return key != 70 || knowsCouncilShortcut;
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = nullptr;
    for (auto* t : {&Tables::Manager::event_base.dicData}) t->Clear();
    Tables::Manager::game_config.dicData.Clear();
    Tables::Manager::chapter_base.dicData.Clear();
    Tables::Manager::chapter_mission.dicData.Clear();
    Zov::Data::Manager::Reset();
    MF::UiMainFrameTopRightMenu::ResetFold();
    HudFramesFixture::TearDown();
  }
  // The event lobby: each event running (seconds from its start to now
  // positive) or coming, and the event alarms ("type/code/id").
  static void PostEvents(const std::vector<std::pair<int32_t, bool>>& events, V alarms = {}) {
    auto extra = std::make_shared<Zov::Net::Web::Extra>();
    extra->event_alarm = std::move(alarms);
    Zov::Data::Manager::UpdateSourceData({extra});
    auto lobby = std::make_shared<P::EveneLobby>();
    for (const auto& [code, running] : events) {
      auto& e = lobby->emplace_back();
      e.event_code = code;
      e.start_time = running ? Now() - 60 : Now() + 3600;
      e.end_time = Now() + 7200;
    }
    Zov::Data::Manager::UpdateSourceData({lobby});
  }
  static Ref<Engine::SceneObject> Row(const Ref<Widgets::Table>& table, const std::string& name) {
    auto t = table->transform()->Find(name);
    return t ? t->sceneObject() : Ref<Engine::SceneObject>();
  }
  static std::string LastToast() {
    using Data = Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data;
    auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<Data>();
    return toast ? toast->text : std::string();
  }
  bool knowsCouncilShortcut = true;
};

TEST_F(ItemFramesTest, WarButtonsShowWhileTheirWarRunsAndTellTheMenuOfTheirRedDots) {
  InstallFrames({"ui_frame/UiMainFrameTopRightMenu", "ui_frame/UiMainFrameEventCenterButton",
                 "ui_frame/UiMainFrameCouncilWarButton", "ui_frame/UiMainFrameOccupationPlanetWarButton",
                 "ui_frame/UiMainFramePackageBanner"});
  auto menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameTopRightMenu>(false);
  StepFrames(3);
  ASSERT_TRUE(menu);
  auto council = menu->GetOpened<MF::UiMainFrameCouncilWarButton>();
  auto planet = menu->GetOpened<MF::UiMainFrameOccupationPlanetWarButton>();
  auto centre = menu->GetOpened<MF::UiMainFrameEventCenterButton>();
  ASSERT_TRUE(council && planet && centre);
  EXPECT_EQ(council->labelEventName->text(), Zov::Extension::ToLocalize(100366));
  EXPECT_EQ(planet->labelEventName->text(), "") << "event 8 has no name";
  const auto rows = [&] {
    V out;
    for (const char* n : {"UIType_UiMainFrameEventCenterButton", "UIType_UiMainFrameCouncilWarButton",
                          "UIType_UiMainFrameOccupationPlanetWarButton"}) {
      if (Row(menu->tableMenuList, n)->activeSelf()) out.push_back(n + 7);
    }
    return out;
  };
  const struct {
    const char* what;
    std::vector<std::pair<int32_t, bool>> events;
    V alarms;
    V rows;
    bool centreDot;
    bool badges;  // the menu's fold badge
  } cases[] = {
      {"no events", {}, {}, {"UiMainFrameEventCenterButton"}, false, false},
      {"the council war coming, with its alarm", {{7, false}}, {"0/7/"}, {"UiMainFrameEventCenterButton"}, false, true},
      {"the council war running", {{7, true}}, {"0/7/"},
       {"UiMainFrameEventCenterButton", "UiMainFrameCouncilWarButton"}, true, true},
      {"the planet season running without its war", {{9, true}}, {},
       {"UiMainFrameEventCenterButton", "UiMainFrameOccupationPlanetWarButton"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PostEvents(c.events, c.alarms);
    StepFrames(2);
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(Shown(centre->spriteEventNew), c.centreDot);
    EXPECT_EQ(Shown(council->spriteEventNew), !c.alarms.empty());
    EXPECT_EQ(!menu->Reddots().empty(), c.badges);
  }
  // With only the season running the planet button leads to its shop; with
  // the war itself, to the war's shortcut.
  shortcuts.clear();
  Tap(planet->button);
  PostEvents({{8, true}, {9, true}});
  StepFrames(2);
  Tap(planet->button);
  EXPECT_EQ(shortcuts, (V{MF::UiMainFrameOccupationPlanetWarButton::kWarShopNode, "base 80"}));
}

TEST_F(ItemFramesTest, TheCouncilWarTapRunsItsShortcutOrSaysItIsMissing) {
  auto button = Open<MF::UiMainFrameCouncilWarButton>("UiMainFrameCouncilWarButton");
  StepFrames(2);
  PostEvents({{7, true}});
  StepFrames(2);
  ASSERT_TRUE(Shown(button->widgetRoot));
  Tap(button->button);
  EXPECT_EQ(shortcuts, V{"base 70"});
  EXPECT_EQ(LastToast(), "");
  knowsCouncilShortcut = false;
  Tap(button->button);
  EXPECT_EQ(LastToast(), "Shortcut 70 is not implemented");
  // A coming war is not a button.
  PostEvents({{7, false}});
  StepFrames(2);
  EXPECT_FALSE(Shown(button->widgetRoot));
}

TEST_F(ItemFramesTest, TheVipBadgeSpellsTheGradeInDigitsAndTheChatButtonFollowsItsTime) {
  InstallFrames({"ui_frame/UiMainFrameTopLeftButtons", "ui_frame/UiMainFrameVIP", "ui_frame/UiMainFrameVIPChat",
                 "ui_frame/UiMainFrameSenvenDaysMission", "ui_frame/UiMainFrameRewardCenterBanner",
                 "ui_frame/MessageBox"});
  auto menu = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameTopLeftButtons>(false);
  StepFrames(3);
  ASSERT_TRUE(menu);
  auto vip = menu->GetOpened<MF::UiMainFrameVIP>();
  auto chat = menu->GetOpened<MF::UiMainFrameVIPChat>();
  ASSERT_TRUE(vip && chat);
  const auto digits = [&](const std::vector<Ref<Widgets::Sprite>>& sprites) {
    std::string out;
    for (const auto& s : sprites) out += s->spriteName;
    return out;
  };
  const struct {
    int32_t grade;
    bool active;
    bool svip;
    const char* digits;
  } cases[] = {{7, false, false, "07"}, {12, true, true, "02"}, {10, true, false, "10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    auto commander = std::make_shared<P::Commander>();
    commander->vip_grade = c.grade;
    commander->vip_end_time = c.active ? Now() + 3600 : 0;
    commander->vip_chat_time = c.active ? Now() + 600 : 0;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
    EXPECT_EQ(Shown(vip->widgetVipActive), c.active);
    EXPECT_EQ(Shown(vip->widgetVipInactive), !c.active);
    EXPECT_EQ(Shown(c.active ? vip->widgetActiveSvip : vip->widgetInactiveSvip), c.svip);
    EXPECT_EQ(Shown(c.active ? vip->widgetActiveVip : vip->widgetInactiveVip), !c.svip);
    EXPECT_EQ(digits(vip->spriteActiveNumber), c.digits);
    EXPECT_EQ(digits(vip->spriteInactiveNumber), c.digits);
    EXPECT_EQ(Row(menu->tableButtons, "UIType_UiMainFrameVIPChat")->activeSelf(), c.active);
  }
  // The VIP chat's time runs out while the button shows: the tap says so
  // and the row goes.
  RunFor(601, 0.5);
  Tap(chat->buttonVipChat);
  StepFrames(2);
  auto box = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), Zov::Extension::ToLocalize(MF::UiMainFrameVIPChat::kTextVipChatExpired));
  EXPECT_FALSE(Row(menu->tableButtons, "UIType_UiMainFrameVIPChat")->activeSelf());
}

// A chapter of two missions: each flag 1 (in progress) or 2 (ready).
void PostChapter(std::vector<int32_t> flags, int32_t rewards, bool watched, bool rewarded = false) {
  auto info = std::make_shared<P::ChapterInfo>();
  info->chapter_number = 1;
  info->chapter_data = std::make_shared<P::ChapterData>();
  info->chapter_data->rewarded = rewarded;
  int id = 1;
  for (int32_t f : flags) {
    P::ChapterMission m;
    m.mission_id = std::to_string(id++);
    m.flags = f;
    info->chapter_data->mission_list.push_back(m);
  }
  Zov::Data::Manager::UpdateSourceData({info, std::make_shared<P::ChapterMissionInfo>(rewards, watched)});
}

TEST_F(ItemFramesTest, TheChapterButtonShowsTheStoryMarkTheRewardsOrTheBubble) {
  auto chapter = Open<MF::UiMainFrameChapter>("UiMainFrameChapter");
  StepFrames(2);
  const struct {
    std::vector<int32_t> flags;
    int32_t rewards;
    bool watched;
    const char* badge;  // nullptr: no badge
    bool bubble;
  } cases[] = {
      {{1, 1}, 0, false, "N", false},
      {{1, 1}, 100, true, "99+", false},
      {{1, 1}, 99, true, "99", false},
      {{1, 1}, 0, true, nullptr, false},
      {{2, 2}, 0, false, nullptr, true},  // every mission cleared: the bubble, not the story mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rewards) + (c.watched ? " watched" : ""));
    PostChapter(c.flags, c.rewards, c.watched);
    ASSERT_TRUE(Shown(chapter->widgetRoot));
    EXPECT_EQ(Shown(chapter->widgetReddot), c.badge != nullptr);
    if (c.badge) {
      EXPECT_EQ(chapter->labelNew->text(), c.badge);
    }
    EXPECT_EQ(Shown(chapter->widgetComplete), c.bubble);
  }
  // The bubble lasts the configured seconds; a change meanwhile starts them again.
  RunFor(2);
  PostChapter({2, 2}, 0, false);
  RunFor(2);
  EXPECT_TRUE(Shown(chapter->widgetComplete));
  RunFor(1.5);
  EXPECT_FALSE(Shown(chapter->widgetComplete));
  // Before the story the tap plays the chapter's opening group, and the
  // story counts as watched once it has ended.
  Tap(chapter->buttonChapter);
  ASSERT_EQ(shortcuts, V{"group 7001"});
  groupEnds.at(0)();
  StepFrames(3);
  EXPECT_EQ(Paths(), V{"/api/user/chapter/set_cutscene_seen"});
  // Out of the home base, or once rewarded, there is no button.
  inLobby = false;
  PostChapter({1, 1}, 1, true);
  EXPECT_FALSE(Shown(chapter->widgetRoot));
  inLobby = true;
  PostChapter({3, 3}, 0, true, true);
  EXPECT_FALSE(Shown(chapter->widgetRoot));
}

TEST_F(ItemFramesTest, TheCornerButtonsFollowMailGuildAndItems) {
  auto mail = Open<MF::UiMainFrameMail>("UiMainFrameMail");
  auto guild = Open<MF::UiMainFrameGuild>("UiMainFrameGuild");
  auto item = Open<MF::UiMainFrameItem>("UiMainFrameItem");
  ASSERT_TRUE(mail && guild && item);
  // Side by side, as the corner lays them out.
  guild->transform()->localPosition(Engine::Vector3(-100, 0, 0));
  item->transform()->localPosition(Engine::Vector3(100, 0, 0));
  StepFrames(3);
  // Waking up asks for the mail categories, without a lock.
  EXPECT_EQ(Paths(), V{"/api/user/account/message/get_badges"});
  Tap(mail->buttonMail);
  EXPECT_EQ(shortcuts, V{MF::UiMainFrameMail::kMailMainNode});
  // Out of a guild, never in one: the join information, and no call.
  InstallFrames({"ui_frame/UiPopupGuildJoinInfo"});
  const auto joinInfo = [] {
    auto type = Zov::UI_::FindFrameClass(Zov::Scene::Ui::Content::HudButtons::kGuildJoinInfo);
    return type && Zov::UI_::GetPopUp(*type);
  };
  Tap(guild->buttonGuild);
  StepFrames(2);
  EXPECT_TRUE(joinInfo());
  EXPECT_EQ(Paths().size(), 1u) << "no guild call out of a guild";
  Zov::UI_::CloseAllPopUp();
  StepFrames(2);
  // In a guild the tap reads the guild first.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
  Tap(guild->buttonGuild);
  StepFrames(3);
  EXPECT_EQ(Paths().back(), "/api/guild/info");
  // Out of it again, a former member: the guild list, not the join
  // information, and no call.
  const size_t calls = Paths().size();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(0, 0)});
  Tap(guild->buttonGuild);
  StepFrames(2);
  EXPECT_FALSE(joinInfo());
  EXPECT_EQ(Paths().size(), calls);
  // Items: one expiring within the day shows the limit button; one without
  // an expiry time, or expiring after the day, does not.
  auto inventory = std::make_shared<P::Inventory>();
  for (const auto& [id, expire] : {std::pair<const char*, int64_t>{"101", 0}, {"102", Now() + 86'400 + 10}}) {
    P::Item it;
    it.item_id = id;
    it.amount = 1;
    it.expire_time = expire;
    inventory->items[id] = it;
  }
  Zov::Data::Manager::UpdateSourceData({inventory});
  StepFrames(2);
  EXPECT_FALSE(Shown(item->buttonItemLimit));
  P::Item soon;
  soon.item_id = "103";
  soon.amount = 1;
  soon.expire_time = Now() + 600;
  inventory->items["103"] = soon;
  inventory->is_new_list = {"103"};
  Zov::Data::Manager::UpdateSourceData({inventory});
  StepFrames(2);
  EXPECT_TRUE(Shown(item->buttonItemLimit));
  EXPECT_TRUE(Shown(item->spriteItemNew));
}

// The captain button: a red dot while the captains' hall is open (the
// command centre at its opening level) and some captain can be raised (here:
// one not yet held whose pieces are all there); a command-centre upgrade
// alone turns it on. The tap opens the captain list.
TEST_F(ItemFramesTest, TheCaptainButtonsDotNeedsAnOpenHallAndAnUpgradableCaptain) {
  ASSERT_TRUE(Tables::Manager::hero_list.LoadTable(R"([{"KEY":"bo","USE":1,"GRADE":3}])", false));
  ASSERT_TRUE(Tables::Manager::hero_base.LoadTable(
      R"([{"KEY":"bo_1","LIST_KEY":"bo","STAR":1,"NEED_ITEM":21000001,"NEED_NUM":2}])", false));
  ASSERT_TRUE(Tables::Manager::item_base.LoadTable(R"([{"KEY":21000001,"KIND":21}])", false));
  ASSERT_TRUE(Tables::Manager::game_config.LoadTable(R"([{"KEY":"OPEN_CONTENTS_HERO","VALUE":"3","TYPE":"int"}])", true));
  const auto pieces = [](int32_t amount) {
    P::Item item;
    item.item_id = "21000001";
    item.amount = amount;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::Heroes>(std::vector<P::hero>{}), std::make_shared<P::Items>(std::vector<P::Item>{item})});
  };
  const auto commandCentre = [](int32_t level) {
    auto centre = std::make_shared<P::commandcenter_module>();
    centre->module_id = "cc";
    centre->module_type = "commandcenter";
    centre->level = level;
    Zov::Data::Manager::Module::Resister(centre);
    Zov::Data::Manager::UpdateSourceData({centre});
  };
  auto hall = std::make_shared<P::mothertower_module>();
  hall->module_id = "hall";
  hall->module_type = "mothertower";
  hall->level = 1;
  Zov::Data::Manager::Module::Resister(hall);
  Zov::Data::Manager::UpdateSourceData({hall});
  // The base as it stands when the HUD opens.
  commandCentre(2);
  auto captain = Open<MF::UiMainFrameCaptain>("UiMainFrameCaptain");
  ASSERT_TRUE(captain);
  StepFrames(2);
  const auto dot = [&] {
    auto icon = captain->reddotCaptain->IconReddot();
    return icon && Shown(icon->spriteReddot);
  };
  pieces(2);
  StepFrames(2);
  EXPECT_FALSE(dot()) << "the hall opens with the command centre's level 3";
  commandCentre(3);
  StepFrames(2);
  EXPECT_TRUE(dot()) << "open, and all the pieces there";
  pieces(1);
  StepFrames(2);
  EXPECT_FALSE(dot()) << "a piece short";
  Tap(captain->buttonCaptain);
  EXPECT_EQ(shortcuts, V{MF::UiMainFrameCaptain::kCaptainListNode});
  Tables::Manager::hero_list.dicData.Clear();
  Tables::Manager::hero_base.dicData.Clear();
  Tables::Manager::item_base.dicData.Clear();
}

// The free-standing VIP entries: the badge draws like the menu's, and the
// chat entry hides its whole object while the VIP chat is off and comes
// back by itself.
TEST_F(ItemFramesTest, TheFreeStandingVipBadgeDrawsTheGrade) {
  auto badge = Open<MF::UiVipButtonFrame>("UiVipButtonFrame");
  StepFrames(2);
  ASSERT_TRUE(badge);
  auto commander = std::make_shared<P::Commander>();
  commander->vip_grade = 13;
  commander->vip_end_time = Now() + 3600;
  Zov::Data::Manager::UpdateSourceData({commander});
  StepFrames(2);
  EXPECT_TRUE(Shown(badge->widgetActiveSvip));
  EXPECT_EQ(badge->spriteActiveNumber[0]->spriteName + badge->spriteActiveNumber[1]->spriteName, "03");
  Tap(badge->buttonVip);
  EXPECT_EQ(shortcuts, V{MF::VipBadgeFrame::kVipNode});
}

// The free box's wait is a task timer: when it runs out the badge's red dot
// comes on by itself, with no word from the server, and a new wait puts it
// out again. Both badges share the rule.
TEST_F(ItemFramesTest, TheVipRedDotComesOnWhenTheFreeBoxWaitEnds) {
  const auto dot = [](const Ref<MF::VipBadgeFrame>& badge) {
    auto icon = badge->reddot ? badge->reddot->IconReddot() : Ref<Zov::Scene::Ui::UiIconReddot>();
    return icon && Shown(icon->spriteReddot);
  };
  const auto wait = [](int64_t seconds) {
    auto privilege = std::make_shared<P::VIPPrivilegeInfo>();
    privilege->next_free_box_time = Now() + seconds;
    Zov::Data::Manager::UpdateSourceData({privilege});
  };
  for (const char* name : {"UiMainFrameVIP", "UiVipButtonFrame"}) {
    SCOPED_TRACE(name);
    InstallFrames({std::string("ui_frame/") + name});
    Ref<MF::VipBadgeFrame> badge = std::string(name) == "UiMainFrameVIP"
                                       ? Ref<MF::VipBadgeFrame>(main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameVIP>(false))
                                       : Ref<MF::VipBadgeFrame>(main->ControllerbleLayer->OpenUiFrame<MF::UiVipButtonFrame>(false));
    ASSERT_TRUE(badge);
    wait(30);
    StepFrames(2);
    EXPECT_FALSE(dot(badge)) << "the free box is still on its way";
    RunFor(31, 0.5);
    EXPECT_TRUE(dot(badge)) << "the wait ran out";
    wait(30);
    StepFrames(2);
    EXPECT_FALSE(dot(badge)) << "taken: a new wait";
    RunFor(31, 0.5);
    EXPECT_TRUE(dot(badge)) << "and that one ends the same way";
    badge->Close();
    StepFrames(2);
  }
}

TEST_F(ItemFramesTest, TheVipBadgesActivationEffectPlaysFromItsTemplateAtThePivot) {
  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
  Core_::Manager_::Storage_::Pool::SetBundleLoader([&effects](int, const std::string& name) {
    auto& t = effects[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  });
  auto badge = Open<MF::UiVipButtonFrame>("UiVipButtonFrame");
  StepFrames(2);
  ASSERT_TRUE(badge && badge->widgetFxPivot);
  const auto playing = [&](const char* name) {
    for (int i = 0; i < badge->widgetFxPivot->transform()->childCount(); ++i) {
      auto child = badge->widgetFxPivot->transform()->GetChild(i)->sceneObject();
      if (child->activeSelf() && child->name().find(name) != std::string::npos) return true;
    }
    return false;
  };
  for (bool svip : {false, true}) {
    SCOPED_TRACE(svip);
    badge->RefreshActiveVIPEffect(true, svip);
    StepFrame();
    EXPECT_TRUE(playing(svip ? "fx_ui_uiprofile_active_svip" : "fx_ui_uiprofile_active_vip"));
    EXPECT_FALSE(playing(svip ? "fx_ui_uiprofile_active_vip" : "fx_ui_uiprofile_active_svip")) << "the other is killed";
  }
  badge->RefreshActiveVIPEffect(false, false);
  StepFrames(2);
  EXPECT_FALSE(playing("fx_ui_uiprofile_active"));
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
}

TEST_F(ItemFramesTest, TheFreeStandingVipChatEntryShowsItselfWhileTheChatRuns) {
  InstallFrames({"ui_frame/UiVipChatFrame", "ui_frame/MessageBox"});
  // In the menu it sits in, which hears it show.
  HudFramesTest::MenuProbe::RegisterTypes();
  auto menu = main->ControllerbleLayer->sceneObject()->AddComponent<HudFramesTest::MenuProbe>();
  ZovTest::LogCapture logs;
  auto chat = main->ControllerbleLayer->OpenUiFrame<MF::UiVipChatFrame>(false);
  StepFrames(2);
  ASSERT_TRUE(chat);
  EXPECT_FALSE(chat->sceneObject()->activeSelf());
  const int heardHidden = menu->heard;
  auto commander = std::make_shared<P::Commander>();
  commander->vip_chat_time = Now() + 600;
  Zov::Data::Manager::UpdateSourceData({commander});
  StepFrames(2);
  ASSERT_TRUE(chat->sceneObject()->activeSelf());
  EXPECT_EQ(menu->heard, heardHidden + 1) << "shown: the menu heard it";
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
  RunFor(601, 0.5);
  Tap(chat->buttonVipChat);
  auto box = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), Zov::Extension::ToLocalize(MF::UiMainFrameVIPChat::kTextVipChatExpired));
  EXPECT_FALSE(chat->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace HudItemFramesTest
