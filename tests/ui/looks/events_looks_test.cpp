// The event centre's drawings in the look test: the page with its cards and
// carousel filled from a lobby of running, coming and reward events, and the
// carousel frame on its own.
#include <memory>

#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/state/progress/event_structures.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/tables/core_text_services.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "looks.h"
#include "screens/events/calendar/ui_popup_event_calendar.h"
#include "screens/events/collectlegacy/ui_event_collect_legacy.h"
#include "screens/events/collectlegacy/ui_frame_collect_legacy_info.h"
#include "screens/events/collectlegacy/ui_frame_collect_legacy_special_mission.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list_item.h"
#include "screens/events/center/ui_event_center.h"
#include "screens/events/center/ui_frame_banner_top.h"
#include "screens/events/frame/ui_frame_banner.h"
#include "screens/events/center/ui_frame_tab_item.h"
#include "screens/events/data/eventpage_info.h"
#include "screens/events/frame/ui_frame_info.h"
#include "screens/events/frame/ui_frame_move.h"
#include "screens/events/frame/ui_frame_sector_page_banner.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "screens/events/slot/event_reward_item.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;

// A lobby of five events (their names and descriptions are sample rows of
// the string table): three running, one coming soon, one with rewards.
void EventsLookLobby() {
  namespace T = Zov::Table;
  // The countdowns' day word comes through the core's text services.
  T::InstallCoreTextServices();
  // The SORT_EVENT values do not follow the row order: 109 holds 1 and 101 holds 2, so a list
  // sorted by that column looks different from one left in table order. Only row 101 names a
  // VIEW_REWARD_GROUP, and only row 108 has a DETAIL_PAGE.
  T::Manager::event_base.LoadTable(
      R"([{"KEY":101,"PAGE_BIT":385,"_NAME":190101,"_DESC":190102,"VIEW_TIME":1,"SORT_EVENT":2,"VIEW_REWARD_GROUP":1},
          {"KEY":109,"PAGE_BIT":385,"_NAME":190103,"_DESC":190104,"VIEW_TIME":1,"SORT_EVENT":1},
          {"KEY":110,"PAGE_BIT":257,"_NAME":190105,"_DESC":190106,"VIEW_TIME":2,"SORT_EVENT":3},
          {"KEY":108,"PAGE_BIT":257,"_NAME":190107,"_DESC":190108,"VIEW_TIME":1,"SORT_EVENT":4,"DETAIL_PAGE":1},
          {"KEY":121,"PAGE_BIT":257,"_NAME":190109,"_DESC":190110,"VIEW_TIME":0,"SORT_EVENT":5}])",
      true);
  // These three tables form one chain, and a broken link leaves a reward without its item. Reward
  // group 1 names groups 11 and 12; CODE 11 in item_group gives 5 of item 11010001 and CODE 12
  // gives 3 of 21010001; item_base then holds the name and grade of both items.
  T::Manager::item_group_reward.LoadTable(R"([{"KEY":1,"GROUP1":11,"GROUP2":12}])", true);
  T::Manager::item_group.LoadTable(
      R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":5,"DICE":70},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":3,"DICE":100}])",
      true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
  // The card's time colours, as the sample colour table has them.
  T::Manager::color_hex.LoadTable(
      R"([{"KEY":65,"HEX_COLOR":"5ddc4b"},{"KEY":66,"HEX_COLOR":"3aa1f2"},{"KEY":67,"HEX_COLOR":"f2b33a"},
          {"KEY":68,"HEX_COLOR":"8c8c8c80"},{"KEY":69,"HEX_COLOR":"3aa1f280"},{"KEY":70,"HEX_COLOR":"f2b33a80"}])",
      true);
  // Every time below is counted from the synchronized clock, so the events keep the same states
  // whenever the test runs. Fixed times would let the running events end one day and change the
  // drawing.
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto lobby = std::make_shared<P::EveneLobby>();
  // Offsets from now, in seconds; a negative start has already passed. Event 101 began a day ago
  // and ends in 172800 / 86400 = 2 days, 109 has 25 hours left, 110 a full week and 121 only ten
  // minutes. Event 108 starts in one day and ends in four, which makes it the coming one.
  const struct {
    int32_t code;
    int64_t start, end;
  } events[] = {{101, -86400, 172800}, {109, -3600, 90000}, {110, -7200, 604800}, {108, 86400, 345600},
                {121, -60, 600}};
  for (const auto& e : events) {
    auto& record = lobby->emplace_back();
    // Only this event carries parameters. They are texts, not numbers, with the thousands
    // separators already written in, so nothing has to format them.
    if (e.code == 101) record.parameter = {{"value", "1,250"}, {"goal", "5,000"}};
    record.event_code = e.code;
    record.start_time = now + e.start;
    record.end_time = now + e.end;
  }
  // The lobby is published last, so that anything reacting to the update finds the event, item and
  // colour rows already loaded.
  Zov::Data::Manager::UpdateSourceData({lobby});
}

// Each entry is filed under the type of a widget and holds pairs of a look name and the function
// that fills the open widget. The fills run later than this registration, so each one loads the
// tables and publishes the records it needs itself.
void AddEventsLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Event::Center::UiEventCenter;
  using Zov::Scene::Ui::Content::Event::Center::UiFrameBannerTop;
  // The fill does not touch the frame it gets: the page takes its cards and carousel from the
  // store once the lobby is published. The templates for the item icons are made ready first.
  looks[typeid(UiEventCenter)] = {
      {"", [](const Ref<UiFrame>&) {
         IconTemplates();
         EventsLookLobby();
       }},
  };
  using Zov::Scene::Ui::Content::Event::Calendar::UiPopupEventCalendar;
  looks[typeid(UiPopupEventCalendar)] = {
      // Open, the calendar follows the event centre: the lobby fills it.
      {"", [](const Ref<UiFrame>&) { EventsLookLobby(); }},
  };
  using Zov::Scene::Ui::Content::Event::RewardState;
  using Zov::Scene::Ui::Content::Event::UiProgressEventReward;
  looks[typeid(UiProgressEventReward)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto bar = f.As<UiProgressEventReward>();
         // The pairs hold a number from 1 to 4 and its points. With 12000 points set next, the bar
         // ends between the second mark at 5000 and the third at 20000. The marks go in before the
         // points, since the points mean nothing without them.
         bar->Set(UiProgressEventReward::PointList{{1, 1000}, {2, 5000}, {3, 20000}, {4, 100000}});
         bar->SetPoint(12000);
         // Here the numbering starts at 0, unlike the pairs above. Two entries get a state of
         // their own, and the other two keep what they had after Set.
         bar->SetRewardState(0, RewardState::Complete);
         bar->SetRewardState(1, RewardState::Enable);
       }},
  };
  using Zov::Scene::Ui::Content::Event::Popup::UiEventRankingRewardPopup;
  looks[typeid(UiEventRankingRewardPopup)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // Event 104 has no row in the lobby's event table, but reward group 1, named by all three
         // rank rows below, resolves through the item tables this call loads.
         EventsLookLobby();
         namespace T = Zov::Table;
         // The rows give three shapes of rank range: a single rank, the span from 2 to 10, and one
         // that starts at 11 with 0 in RANK_MAX. Their CODE has to equal the 104 passed to
         // SetContens.
         T::Manager::event_reward_rank.LoadTable(
             R"([{"KEY":1,"CODE":104,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":1},
                 {"KEY":2,"CODE":104,"RANK_MIN":2,"RANK_MAX":10,"REWARD_GROUP":1},
                 {"KEY":3,"CODE":104,"RANK_MIN":11,"RANK_MAX":0,"REWARD_GROUP":1}])",
             true);
         f.As<UiEventRankingRewardPopup>()->SetContens(Zov::Extension::ToLocalize(100618), 104);
       }},
  };
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameBanner;
  // Makes one fill for each event code. The inner function captures the code by value, because the
  // outer call has long returned when the fill runs.
  auto header = [](int32_t category) {
    return [category](const Ref<UiFrame>& f) {
      IconTemplates();
      EventsLookLobby();
      namespace T = Zov::Table;
      // This row belongs to event 106, the festa header, and its item 11010001 is one of the two
      // the lobby puts in item_base. It is loaded for the other headers too, which have no row
      // here.
      T::Manager::store_event_store.LoadTable(R"([{"KEY":1,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001}])", true);
      auto event = std::make_shared<Zov::Data::Target::BaseEvent>();
      event->event_code = category;
      const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
      // The lobby's packet records take plain seconds, but this target record takes the converted
      // form, so the sum is made in seconds first. 200000 seconds is 2 days, 7 hours, 33 minutes
      // and 20 seconds.
      event->end_time = Vantel::Utility::Timer::ToEpochFromSeconds(now + 200000);
      f.As<UiFrameBanner>()->Set(category, event);
    };
  };
  looks[typeid(UiFrameBanner)] = {{"", header(105)}, {"festa", header(106)}, {"journeywar", header(108)}};
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameSectorPageBanner;
  // Works like the header factory above, without the icon templates and the store row.
  auto sectorHeader = [](int32_t category) {
    return [category](const Ref<UiFrame>& f) {
      EventsLookLobby();
      auto event = std::make_shared<Zov::Data::Target::BaseEvent>();
      event->event_code = category;
      const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
      event->end_time = Vantel::Utility::Timer::ToEpochFromSeconds(now + 200000);
      f.As<UiFrameSectorPageBanner>()->Set(category, event);
    };
  };
  // Of the two codes, 109 has a row in the lobby's event table and 104 has none, so both cases are
  // drawn.
  looks[typeid(UiFrameSectorPageBanner)] = {{"", sectorHeader(104)}, {"sector", sectorHeader(109)}};
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameInfo;
  looks[typeid(UiFrameInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<UiFrameInfo>()->Set(Zov::Scene::Ui::Content::Event::Data::eventpageInfo("", 100623));
       }},
  };
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameMove;
  // Only the event code differs between the two boxes; the other fields of the event stay as the
  // record's constructor leaves them.
  auto moveBox = [](int32_t code) {
    return [code](const Ref<UiFrame>& f) {
      auto event = std::make_shared<Zov::Data::Target::BaseEvent>();
      event->event_code = code;
      f.As<UiFrameMove>()->Set(event);
    };
  };
  looks[typeid(UiFrameMove)] = {{"", moveBox(101)}, {"festa", moveBox(106)}};
  using Zov::Scene::Ui::Content::Event::Center::UiFrameTabItem;
  looks[typeid(UiFrameTabItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<UiFrameTabItem>()->SetText(Zov::Extension::ToLocalize(101161)).SetReddot(true);
       }},
  };
  using Zov::Scene::Ui::Content::Event::Slot::Items::EventRewardItem;
  // The numbers are the same for all three looks, so any difference between the drawings comes
  // from the state alone.
  auto reward = [](RewardState state) {
    return [state](const Ref<UiFrame>& f) { f.As<EventRewardItem>()->Set(nullptr, state, 25000, 1200, nullptr); };
  };
  looks[typeid(EventRewardItem)] = {
      {"", reward(RewardState::Disable)}, {"enable", reward(RewardState::Enable)}, {"complete", reward(RewardState::Complete)}};
  looks[typeid(UiFrameBannerTop)] = {
      {"", [](const Ref<UiFrame>& f) {
         EventsLookLobby();
         // The lobby must be published before this line, because EventCenter is read from the
         // store at the moment of the call. BannerEvents makes the carousel's list from it, the
         // step that the page's own class provides.
         f.As<UiFrameBannerTop>()->Set(
             UiEventCenter::BannerEvents(Zov::Data::Manager::Event::EventCenter()));
       }},
  };
}

// The collect event at level 2 of four with 10 of 40 handed in and 5 items
// held, level 1 still to claim, and two daily missions (one ready).
void EventsLookCollect() {
  namespace T = Zov::Table;
  // The keys are built from the event and the level: 121 followed by 02 is level 2, which needs
  // 40. The looks below pick a level by this key, so the numbers must stay in step with them.
  T::Manager::event_collect_level.LoadTable(
      R"([{"KEY":12101,"SUB_KEY":121,"LEVEL":1,"EXP":20},{"KEY":12102,"SUB_KEY":121,"LEVEL":2,"EXP":40},
          {"KEY":12103,"SUB_KEY":121,"LEVEL":3,"EXP":60},{"KEY":12104,"SUB_KEY":121,"LEVEL":4,"EXP":80}])",
      true);
  // Here the digits after 121 are the kind and the step: 12112 is kind 1, step 2. Row 12111 points
  // to it through NEXT, so kind 1 is a chain of two, while 12121 stands alone.
  T::Manager::event_collect_mission.LoadTable(
      R"([{"KEY":12111,"SUB_KEY":121,"KIND":1,"STEP":1,"NEXT":12112,"_DESC1":100001,"REWARD_GROUP":1},
          {"KEY":12112,"SUB_KEY":121,"KIND":1,"STEP":2,"_DESC1":100001,"REWARD_GROUP":1},
          {"KEY":12121,"SUB_KEY":121,"KIND":2,"STEP":1,"_DESC1":100001,"REWARD_GROUP":1}])",
      true);
  // The missions' rewards: two items of group 1, drawn from the icon templates.
  IconTemplates();
  // The same item rows as in EventsLookLobby, repeated because the collect looks do not call it.
  T::Manager::item_group_reward.LoadTable(R"([{"KEY":1,"GROUP1":11,"GROUP2":12}])", true);
  T::Manager::item_group.LoadTable(
      R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":5,"DICE":70},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":3,"DICE":100}])",
      true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
  auto daily = [](const char* id, int32_t value, int32_t goal, int32_t flags) {
    P::CollectLegacyDailyMission m;
    m.mission_id = id;
    m.value = value;
    m.goal = goal;
    m.flags = flags;
    return m;
  };
  // One update carries all three records, so the page does not see the missions without their
  // level. The records name the event by the text "121" where the tables use the number. The
  // progress is key 12102 with 10 handed in; the missions stand at 1 of 1, 3 of 10 and 5 of 5.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::EventCollectLegacy>("121", 12102, 10), std::make_shared<P::EventCollectItem>("121", 5),
       std::make_shared<P::EventCollectLegacyMission>(
           "121", std::vector<P::CollectLegacyDailyMission>{daily("12111", 1, 1, 3), daily("12112", 3, 10, 1),
                                                            daily("12121", 5, 5, 2)})});
}

// In each fill below, EventsLookCollect comes before Set: Set(121) looks for that event's rows and
// records, which have to be there by then.
void AddCollectLegacyLooks(Looks& looks) {
  namespace CL = Zov::Scene::Ui::Content::Event::CollectLegacy;
  looks[typeid(CL::UiEventCollectLegacy)] = {{"", [](const Ref<UiFrame>& f) {
                                                EventsLookCollect();
                                                f.As<CL::UiEventCollectLegacy>()->Set(121);
                                              }}};
  looks[typeid(CL::UiFrameCollectRewardList)] = {{"", [](const Ref<UiFrame>& f) {
                                                    EventsLookCollect();
                                                    f.As<CL::UiFrameCollectRewardList>()->Set(121);
                                                  }}};
  auto level = [](int32_t key) {
    return [key](const Ref<UiFrame>& f) {
      EventsLookCollect();
      f.As<CL::UiFrameCollectRewardListItem>()->Set(121, key);
    };
  };
  // With the progress at level 2, the three keys show a level in progress (12102), one already
  // passed (12101) and one still two levels ahead (12104).
  looks[typeid(CL::UiFrameCollectRewardListItem)] = {
      {"", level(12102)}, {"claim", level(12101)}, {"expected", level(12104)}};
  looks[typeid(CL::UiFrameCollectLegacySpecialMission)] = {{"", [](const Ref<UiFrame>& f) {
                                                              EventsLookCollect();
                                                              f.As<CL::UiFrameCollectLegacySpecialMission>()->Set(121);
                                                            }}};
  looks[typeid(CL::UiFrameCollectLegacyInfo)] = {{"", Nothing}};
}

// A constant at namespace scope is constructed as the program starts, so the area registers itself
// without being named elsewhere. Within one source file the order of definition holds, which puts
// this area before the next.
const LookArea kCollectLegacyArea(AddCollectLegacyLooks);

const LookArea kEventsArea(AddEventsLooks);

}  // namespace
}  // namespace UiWidgetsTest
