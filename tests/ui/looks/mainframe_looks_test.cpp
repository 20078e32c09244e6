// The HUD menus', banners', chat strip's and tooltip's drawings in the look test.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/time/timer.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "looks.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/sprite.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/social/chat_state.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/mainframe/ui_guild_support_frame.h"
#include "ui/hud/effects/ui_effect_ui_page.h"
#include "ui/hud/mainframe/ui_main_frame_event_banner.h"
#include "ui/hud/effects/ui_hud_effect.h"
#include "ui/hud/toast/toast_message_frame_items.h"
#include "ui/hud/mainframe/ui_hud_status_frames.h"
#include "ui/hud/mainframe/ui_main_frame_chapter.h"
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_event_buttons.h"
#include "ui/hud/mainframe/ui_main_frame_mission_shortcut.h"
#include "ui/hud/mainframe/ui_main_frame_vip.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/hud/mainframe/ui_frame_bottom_mission_shortcut_guide.h"
#include "ui/hud/mainframe/ui_main_frame_chat.h"
#include "ui/hud/mainframe/ui_main_frame_fund_banner.h"
#include "data/records/fund_records.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/hud/mainframe/ui_main_frame_package_banner.h"
#include "ui/hud/mainframe/ui_main_frame_reward_center_banner.h"
#include "data/records/mission_records.h"
#include "data/state/state_seams.h"
#include <tuple>
#include "data/records/web_envelope.h"
#include "ui/hud/mainframe/ui_supply_ship_banner_frame.h"
#include "ui/hud/tooltip/ui_frame_tooltip_view.h"
#include "ui/kit/element_toggle.h"

namespace UiWidgetsTest {
namespace {

namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;

// The store's package list: special offers (one of them on sale for a day
// more) or none at all.
void PostPackages(bool special) {
  // End times are reckoned from the synchronized clock and not from a fixed date, so the offer is
  // still running whenever the test is run.
  const int32_t now = static_cast<int32_t>(Vantel::Utility::Timer::SynchronizedSecond());
  std::vector<P::PackageStoreProduct> products;
  for (int32_t id : {1, 2}) {
    P::PackageStoreProduct p;
    p.ID = id;
    // One product has a short name and the other the longest, and each has its own icon.
    p.NAME = id == 1 ? "Starter pack" : std::string(kLongText);
    p.ICON = id == 1 ? "icon_package_starter" : "icon_package_fleet";
    p.POPUP_TYPE = special ? 0 : 1;
    // The second offer ends in 90123 seconds: 86400 is a day and 3723 is 1 hour, 2 minutes and 3
    // seconds. Each unit of the countdown thus starts with a different non-zero value. The first
    // offer has 0 as its end time.
    p.BUY_END_TIME = id == 2 ? now + 86'400 + 3'723 : 0;
    products.push_back(p);
  }
  // For the default banner the list is emptied but still posted below. The looks share one store,
  // so it has to be told that there are no offers and not just left alone.
  if (!special) products.clear();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::PackageStoreProductList>(
      std::vector<P::PackageStoreCategory>{}, products, int64_t{now})});
  // The free box follows the same flag: one with the special offers, none without.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::PackageFreebox>(special ? 1 : 0)});
}

// The fund centre's offers as the sample tables name them: the beginner
// fund with a reward waiting, and the bank, its deposit running for a day.
void PostFundOffers() {
  // The rows have to be in the table before the offers are posted, since the packets below carry
  // just the keys, written as text. By SORT_FUND the beginner fund (1) comes before the bank (2),
  // the opposite of their key order.
  Zov::Table::Manager::event_base.LoadTable(R"([
    {"KEY":200001,"_NAME":109101,"SORT_FUND":2,"ICON_MENU":"icon_fund_bank"},
    {"KEY":200004,"_NAME":109102,"SORT_FUND":1,"ICON_MENU":"icon_fund_beginner"}])", false);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  Zov::X::Dict<int64_t> dates;
  // Just the bank gets a date, a day, an hour, two minutes and three seconds ahead; the beginner
  // fund has no entry.
  dates["200001"] = now + 86'400 + 3'723;
  // The menu lists both funds and the reward packet names 200004 alone, so one entry has a reward
  // waiting and the other has not. Both go in one update.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FundCenterMenu>(std::vector<std::string>{"200004", "200001"}, dates, 0),
                                        std::make_shared<P::FundCenterReward>(std::vector<std::string>{"200004"})});
}

// The reward centre's daily quests and seven-day missions, the daily quests
// with an alarm.
void PostRewardCentre() {
  // The keys 2 and 103 are repeated as the ids in the menu packet below and must stay the same
  // there. Row 103 has no name in this table.
  Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":2,"_NAME":109104,"SORT_REWARD":1},{"KEY":103,"SORT_REWARD":2}])", false);
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::RewardCenterMenu>(std::vector<int32_t>{2, 103}, std::vector<P::plural_event>{})});
  auto extra = std::make_shared<Zov::Net::Web::Extra>();
  // Each alarm is a path with an event id from the menu between its slashes, so an id changed
  // above has to be changed here too.
  extra->event_alarm = {"0/2/", "0/103/"};
  Zov::Data::Manager::UpdateSourceData({extra});
}

// A chat line as a player typed it, markup and all.
void PostChatLine(const std::string& text) {
  auto n = std::make_shared<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY>();
  // The counter lasts between calls, so the lines get the ids look-1, look-2 and so on. With a
  // repeated id the next look's line could be taken for one already posted.
  static int posted = 0;
  n->object_id = "look-" + std::to_string(++posted);
  n->chat_type = static_cast<int32_t>(Zov::Data::Target::DataChat::MessageType::All);
  n->message = text;
  n->account_id = "look";
  // The sender's name carries colour markup as well, so the strip is seen handling it in the name
  // and not just in the message.
  n->sender_name = "[ff0000]Commander[-]";
  n->guild_short_name = "ZV";
  Zov::Data::Manager::UpdateSourceData({n});
}

// The banner's missions: the recommended one ready, a general one under way.
void PostMissions() {
  auto& state = Zov::Data::StateSeamsOf();
  // A reporter that is already set is kept; the stub that does nothing is put in just where there
  // is none.
  if (!state.ReportTriggerMissionState) state.ReportTriggerMissionState = [](const std::string&, int32_t) {};
  // VALUE is the goal each mission's progress is measured against, 3 and 5000, and KEY is matched
  // by the mission_id given as text below.
  Zov::Table::Manager::mission_main.LoadTable(
      R"([{"KEY":1,"KIND":1,"VALUE":3,"SORT":1},{"KEY":2,"KIND":2,"VALUE":5000,"SORT":1}])", false);
  auto datas = std::make_shared<P::MissionDatas>();
  // Each entry is an id, its progress and its flags. Mission 1 stands at 3 of 3 and is complete,
  // mission 2 at 1234 of 5000, about a quarter of the way. The first tuple spells out its type,
  // and the second takes the same one.
  for (const auto& [id, value, flags] : {std::tuple<const char*, int, int>{"1", 3, 2}, {"2", 1234, 1}}) {
    P::Mission m;
    m.mission_id = id;
    m.value = value;
    m.flags = flags;
    datas->main_mission.push_back(m);
  }
  Zov::Data::Manager::UpdateSourceData({datas});
}

// Shows a part of a frame the data would show.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown = true) {
  // A part the frame does not have is passed over without a word. Looks that reach a part
  // directly, to set a text for example, get no such check and need it to be there.
  if (part) part->sceneObject()->SetActive(shown);
}

// There are two ways to fill a frame here. Some looks post records to the store and leave the
// frame to pick them up, which is why their functions ignore the frame they are given; others
// switch parts on and write texts directly. Nothing means the frame is drawn as it comes, and an
// optional third value says where the frame is placed.
void AddMainFrameLooks(Looks& looks) {
  // The running client's report goes nowhere here.
  Zov::Scene::Ui::Content::HudSeamsOf().ReportHudLine = [](const std::string&) {};
  looks[typeid(MF::UiMainFrameTopRightMenu)] = {
      {"", [](const Ref<UiFrame>&) { PostPackages(true); }},
      {"default", [](const Ref<UiFrame>& f) {
         // The offers are cleared first, then the menu is told of a red dot by the type of the
         // child it belongs to.
         PostPackages(false);
         f.As<MF::UiMainFrameTopRightMenu>()->OnChildShowReddot(typeid(MF::UiMainFramePackageBanner));
       }},
  };
  looks[typeid(MF::UiMainFrameTopLeftButtons)] = {{"", Nothing}};
  looks[typeid(MF::UiMainFrameBottomRightMenu)] = {{"", Nothing}};
  looks[typeid(MF::UiMainFrameBottomLeft)] = {
      {"", Nothing},
      {"backed", [](const Ref<UiFrame>& f) { f.As<MF::UiMainFrameBottomLeft>()->spriteBg->sceneObject()->SetActive(true); }},
  };
  // The first line has colour markup typed into it, the second is the longest text; both go
  // through the store like a line from the server.
  looks[typeid(MF::UiMainFrameChat)] = {
      {"", [](const Ref<UiFrame>&) { PostChatLine("[ff0000]x[-] gather at the gate"); }},
      {"long", [](const Ref<UiFrame>&) { PostChatLine(kLongText); }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Tooltip::UiFrameTooltipView)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto view = f.As<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltipView>();
         view->title("Titanium");
         view->contents(kLongText);
       }},
  };
  looks[typeid(MF::UiGuildSupportFrame)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto frame = f.As<MF::UiGuildSupportFrame>();
         // The frame's content hangs under widgetRoot, so the root is switched on before the count
         // is of any use.
         frame->widgetRoot->sceneObject()->SetActive(true);
         frame->labelSupport->text("+99");
       }},
  };
  looks[typeid(MF::UiMainFrameFundBanner)] = {
      {"", [](const Ref<UiFrame>&) { PostFundOffers(); }},
      {"empty", Nothing},
  };
  looks[typeid(MF::UiSupplyShipBannerFrame)] = {
      {"", Nothing},
      {"reward", [](const Ref<UiFrame>& f) {
         auto frame = f.As<MF::UiSupplyShipBannerFrame>();
         // The marker and the name are set by hand, so this look needs no supply ship data in the
         // store.
         frame->spriteSupportNew->sceneObject()->SetActive(true);
         frame->labelSupportName->text(kLongText);
       }},
  };
  looks[typeid(MF::UiMainFrameRewardCenterBanner)] = {{"", [](const Ref<UiFrame>&) { PostRewardCentre(); }}};
  // The same records as the banner above, but this frame and the next one are placed in a menu, as
  // the third value says.
  looks[typeid(MF::UiRewardCenterBannerFrame)] = {{"", [](const Ref<UiFrame>&) { PostRewardCentre(); }, Where::InMenu}};
  looks[typeid(MF::UiSenvenDaysMissionButtonFrame)] = {
      {"", [](const Ref<UiFrame>&) { PostRewardCentre(); }, Where::InMenu}};
  looks[typeid(MF::UiFrameBottomMissionShortcutGuide)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto guide = f.As<MF::UiFrameBottomMissionShortcutGuide>();
         // Guide and character are separate parts and each has to be switched on.
         guide->widgetGuide->sceneObject()->SetActive(true);
         guide->widgetGuideCharacter->sceneObject()->SetActive(true);
       }},
  };
  // These are the same two states of the offers as in the top right menu, with the banner drawn on
  // its own.
  looks[typeid(MF::UiMainFramePackageBanner)] = {
      {"", [](const Ref<UiFrame>&) { PostPackages(true); }},
      {"default", [](const Ref<UiFrame>&) { PostPackages(false); }},
  };
  looks[typeid(MF::UiMainFrameEventCenterButton)] = {
      {"", Nothing},
      {"reddot", [](const Ref<UiFrame>& f) { Show(f.As<MF::UiMainFrameEventCenterButton>()->spriteEventNew); }},
  };
  // Both war buttons are filled through UiMainFrameWarButton, which holds the parts used here, so
  // one function serves the two types. The list holds type_index values because a type_info cannot
  // be copied.
  for (const auto type : {std::type_index(typeid(MF::UiMainFrameCouncilWarButton)),
                          std::type_index(typeid(MF::UiMainFrameOccupationPlanetWarButton))}) {
    looks[type] = {{"", [](const Ref<UiFrame>& f) {
                      auto war = f.As<MF::UiMainFrameWarButton>();
                      Show(war->widgetRoot);
                      Show(war->spriteEventNew);
                      war->labelEventName->text("Sector council election war");
                    }}};
  }
  looks[typeid(MF::UiMainFrameSenvenDaysMission)] = {{"", [](const Ref<UiFrame>& f) {
    auto frame = f.As<MF::UiMainFrameSenvenDaysMission>();
    Show(frame->widgetRoot);
    // The red dot takes a text or a number: "dot" gives the plain mark here, while the guild
    // button further down is given a count of 120.
    frame->reddot->Set(std::string("dot"));
  }}};
  looks[typeid(MF::UiMainFrameVIPChat)] = {{"", [](const Ref<UiFrame>& f) { Show(f.As<MF::UiMainFrameVIPChat>()->widgetRoot); }}};
  looks[typeid(MF::UiMainFrameVIP)] = {
      {"", Nothing},
      {"svip", [](const Ref<UiFrame>& f) {
         auto vip = f.As<MF::UiMainFrameVIP>();
         // The active and inactive parts, and the VIP and SVIP ones, are pairs. One of each is
         // shown and the other hidden, or both states would be drawn on top of each other.
         Show(vip->widgetVipActive);
         Show(vip->widgetVipInactive, false);
         Show(vip->widgetActiveVip, false);
         Show(vip->widgetActiveSvip);
         // The digits are separate sprites, each picked by name: the first gets "0" and any others
         // get "2", so neighbouring digits differ.
         for (size_t i = 0; i < vip->spriteActiveNumber.size(); ++i) vip->spriteActiveNumber[i]->spriteName = i == 0 ? "0" : "2";
         vip->reddot->Set(std::string("dot"));
       }},
  };
  looks[typeid(MF::UiMainFrameCaptain)] = {{"", [](const Ref<UiFrame>& f) {
    f.As<MF::UiMainFrameCaptain>()->reddotCaptain->Set(std::string("dot"));
  }}};
  looks[typeid(MF::UiMainFrameGuild)] = {{"", [](const Ref<UiFrame>& f) { f.As<MF::UiMainFrameGuild>()->reddotGuild->Set(120); }}};
  looks[typeid(MF::UiMainFrameMail)] = {{"", [](const Ref<UiFrame>& f) { Show(f.As<MF::UiMainFrameMail>()->spriteMailNew); }}};
  looks[typeid(MF::UiMainFrameItem)] = {{"", [](const Ref<UiFrame>& f) {
    auto item = f.As<MF::UiMainFrameItem>();
    // The new mark and the limit button are separate parts, and showing them together tries the
    // fullest state of the button.
    Show(item->spriteItemNew);
    Show(item->buttonItemLimit);
  }}};
  looks[typeid(MF::UiMainFrameChapter)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The count is written straight into the label, so the text is set whether or not the red
         // dot's widget is there. The "complete" look leaves the count alone and shows the
         // finished mark instead.
         auto chapter = f.As<MF::UiMainFrameChapter>();
         Show(chapter->widgetRoot);
         Show(chapter->widgetReddot);
         chapter->labelNew->text("99+");
       }},
      {"complete", [](const Ref<UiFrame>& f) {
         auto chapter = f.As<MF::UiMainFrameChapter>();
         Show(chapter->widgetRoot);
         Show(chapter->widgetComplete);
       }},
  };
  looks[typeid(MF::UiMainFrameMissionShortcut)] = {
      {"", Nothing},
      {"unfolded", [](const Ref<UiFrame>& f) {
         auto banner = f.As<MF::UiMainFrameMissionShortcut>();
         // The missions are posted before the banner unfolds, so it has rows to show when it
         // opens. The part that holds the unfolded list is switched on last.
         PostMissions();
         banner->UnFold();
         Show(banner->widgetUnfoldAnim);
       }},
  };
  looks[typeid(MF::UiGuildAssembleWaitFrame)] = {{"", [](const Ref<UiFrame>& f) {
    auto frame = f.As<MF::UiGuildAssembleWaitFrame>();
    // As in the guild support look, the root is shown and a wide count is written by hand.
    Show(frame->widgetRoot);
    frame->labelAssemble->text("+99");
  }}};
  looks[typeid(MF::UiRadarFrame)] = {{"", [](const Ref<UiFrame>& f) {
    auto frame = f.As<MF::UiRadarFrame>();
    Show(frame->widgetRoot);
    frame->labelRader->text("12");
  }}};
  looks[typeid(MF::UiStationBuffFrame)] = {{"", Nothing}};
  looks[typeid(MF::UiActiveSkillFrame)] = {{"", [](const Ref<UiFrame>& f) { Show(f.As<MF::UiActiveSkillFrame>()->widgetRoot); }}};
  looks[typeid(MF::UiVipButtonFrame)] = {{"", Nothing}};
  looks[typeid(MF::UiVipChatFrame)] = {{"", Nothing, Where::InMenu}};
  looks[typeid(Zov::Scene::Ui::Content::HudEffect::UiHudEffect)] = {{"", Nothing}};
  // The sample tables have no event_base row of the default banner; the look adds one.
  looks[typeid(MF::UiMainFrameEventBanner)] = {{"", [](const Ref<UiFrame>& f) {
    // The row has to be in the table before the banner is told to update. The update is given no
    // event, which is the case where the default row is wanted.
    Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":999,"UI_SHORTCUT":0,"PAGE_BIT":0}])", true);
    f.As<MF::UiMainFrameEventBanner>()->OnUpdateEventInformation(nullptr);
  }, Where::InMenu}};
  // Opened as a page opening with an effect would: it draws that page's
  // picture, which is empty here.
  looks[typeid(Zov::Scene::Ui::Content::UiEffect::UiEffectUiPage)] = {{"", Nothing, Where::OnMainRoot}};
  looks[typeid(Zov::Scene::Ui::Content::Skip::UiFrameSkip)] = {{"", Nothing}};
  namespace TF = Zov::Scene::Ui::Content::ToastMessage::Frame;
  // The three toast rows are filled through their own Set with plain numbers, so nothing is posted
  // to the store for them.
  looks[typeid(TF::ToastMessageFrameCommandCenterRewardItem)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<TF::ToastMessageFrameCommandCenterRewardItem>()->Set(1, 20); }}};
  looks[typeid(TF::ToastMessageFrameCommanderRewardItem)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<TF::ToastMessageFrameCommanderRewardItem>()->Set(1, 1500); }}};
  looks[typeid(TF::ToastMessageFrameVIPLevelItem)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<TF::ToastMessageFrameVIPLevelItem>()->Set(3); }}};
}

// Constructing this at program start hands the whole set above to the look test; the function has
// no caller in this file.
const LookArea kMainFrame(AddMainFrameLooks);

}  // namespace
}  // namespace UiWidgetsTest
