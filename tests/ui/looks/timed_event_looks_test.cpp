// The timed event pages' drawings in the look test: the exploration gate with
// a running, a coming and an absent event; the community page with its
// reward waiting; the council war with its occupant; the festival store
// with its goods; a rescue prisoner event with a box taken and one ready.
#include <memory>

#include "core/time/timer.h"
#include "data/state/commander/store_targets.h"
#include "data/records/event_records.h"
#include "data/records/person.h"
#include "data/records/term.h"
#include "data/state/progress/event_structures.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/tables/core_text_services.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/store_tables.h"
#include "looks.h"
#include "data/records/skin_records.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/store.h"
#include "data/tables/captain_tables.h"
#include "data/records/guidance_records.h"
#include "screens/events/abandonedfactory/ui_event_abandoned_factory_pages.h"
#include "screens/events/adventuregate/ui_adventure_gate.h"
#include "screens/events/communitypage/ui_event_community_page.h"
#include "screens/events/councilwar/ui_event_council_war.h"
#include "screens/events/general/ui_event_gernal_pages.h"
#include "screens/events/nocturnfesta/ui_nocturn_festa_store.h"
#include "screens/events/onlinereward/ui_event_online_reward_captain.h"
#include "screens/events/popup/ui_time_capsule_popup.h"
#include "screens/events/rebel/ui_event_rebel_strikes_back_pages.h"
#include "screens/events/rescueprisoner/ui_event_rescue_prisoner.h"
#include "screens/events/rescuesignal/ui_event_rescue_signal.h"
#include "screens/events/sector/ui_event_sector_pages.h"
#include "screens/events/timecapsule/ui_time_capsule.h"
#include "screens/events/unidentifiedsignal/ui_event_unidentified_signal.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;

// Loads three event rows but publishes lobby records for two codes, so 119 is the absent event. It
// makes no call on the page; the tables and the lobby are all it supplies.
void TimedEventLooksGate() {
  namespace T = Zov::Table;
  T::InstallCoreTextServices();
  T::Manager::event_base.LoadTable(
      R"([{"KEY":116,"PAGE_BIT":9,"_NAME":190101},{"KEY":118,"PAGE_BIT":8,"_NAME":190103},
          {"KEY":119,"PAGE_BIT":8,"_NAME":190105}])",
      true);
  // Every time in these fills is an offset from the synchronized clock, so the drawn states don't
  // depend on the day the test runs. The cast to a signed 64-bit value keeps negative offsets such
  // as -3600 plain arithmetic.
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto lobby = std::make_shared<P::EveneLobby>();
  const struct {
    int32_t code;
    int64_t start, end;
  } events[] = {{116, -3600, 90000}, {118, 86400, 345600}};
  // 116 started an hour ago and ends in 25 hours, so it is running. 118 starts in one day (86400)
  // and ends in four (345600), so it is still coming.
  for (const auto& e : events) {
    // The reference is filled and done with inside its own pass, before the next emplace_back can
    // move the records.
    auto& record = lobby->emplace_back();
    record.event_code = e.code;
    record.start_time = now + e.start;
    record.end_time = now + e.end;
  }
  // Published last, when both records are complete; the store is handed the shared pointer, not a
  // list still being built.
  Zov::Data::Manager::UpdateSourceData({lobby});
}

// Sets up the reward chain in the tables, has the page read it again, and only then publishes the
// event record.
void TimedEventLooksCommunity(const Ref<UiFrame>& f) {
  namespace T = Zov::Table;
  IconTemplates();
  // The setting is text, but it names a numeric key: "7001" leads to the item_group_reward row
  // 7001, whose groups 11 and 12 are matched by CODE, not KEY, in item_group. That ends in five of
  // item 11010001 and three of 21010001, which item_base names and grades. A break in any link
  // leaves the page without that reward.
  T::Manager::event_config.LoadTable(R"([{"KEY":"COMMUNITY_EVENT_REWARD","VALUE":"7001"}])", true);
  T::Manager::item_group_reward.LoadTable(R"([{"KEY":7001,"GROUP1":11,"GROUP2":12}])", true);
  T::Manager::item_group.LoadTable(
      R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":5,"DICE":100},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":3,"DICE":100}])",
      true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
  // The reward list is read from the tables as the page is made, before this fill.
  using Zov::Scene::Ui::Content::Event::CommunityPage::UiEventCommunityPage;
  // Must come after the four table loads above, as it repeats the read that found no rows when the
  // page was made.
  f.As<UiEventCommunityPage>()->InitializePage();
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  // The time handed over is a minute in the past, so it has already been reached when the page
  // draws.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EventStructureForSNSFavorite>(now - 60)});
}

// Publishes an occupant and a term, then hands the page the record as the store returns it.
void TimedEventLooksCouncilWar(const Ref<UiFrame>& f) {
  auto occupant = std::make_shared<Zov::Data::Source::Packet::Person>();
  occupant->account_id = "acc-1";
  occupant->nickname = "Vela";
  occupant->guild_short_name = "ZX";
  auto term = std::make_shared<Zov::Data::Source::Packet::Term>();
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  // The term began an hour ago and has 25 hours left, which puts the remaining time just over a
  // day.
  term->start_time = now - 3600;
  term->end_time = now + 90000;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EventCouncilWar>(occupant, term)});
  using Zov::Scene::Ui::Content::Event::UiEventCouncilWar;
  // The getter is evaluated here, after the update, so the page gets the record published just
  // above and not an earlier one.
  f.As<UiEventCouncilWar>()->RefreshEventData(Zov::Data::Manager::Event::EventCouncilWar());
}

// Loads two goods of event 106 and a record in which one of them has been bought once.
void TimedEventLooksFestaStore(const Ref<UiFrame>& f) {
  namespace T = Zov::Table;
  IconTemplates();
  // Both rows carry EVENT_CODE 106, the same code as the record below. The two differ in price,
  // 1200 against 300, and in LIMIT, 3 against 5, so the drawn rows can be told apart.
  T::Manager::store_event_store.LoadTable(
      R"([{"KEY":1061,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001,"EVENT_ITEM_NUM":1200,"SALES_ITEM_CODE":21010001,"LIMIT":3},
          {"KEY":1062,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001,"EVENT_ITEM_NUM":300,"SALES_ITEM_CODE":11010001,"LIMIT":5}])",
      true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
  auto record = std::make_shared<P::EventStructureNocturnFestaStore>();
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  record->event_code = 106;
  record->start_time = now - 3600;
  record->end_time = now + 90000;
  // The purchase key is the store row's KEY written as text. Row 1061 has one purchase against its
  // limit of 3; row 1062 has no entry at all, which covers the case of goods never bought.
  record->buy_record = {{"1061", 1}};
  Zov::Data::Manager::UpdateSourceData({record});
  using Zov::Scene::Ui::Content::Event::NocturnFesta::UiNocturnFestaStore;
  f.As<UiNocturnFestaStore>()->RefreshEventData(Zov::Data::Manager::Event::EventStructureForNocturnFesta());
}

// The family's rows, in before the page is built as the session's tables
// are: a page built without row 104 stays inert (no handlers) for good.
void TimedEventLooksRescuePrisonerTables() {
  namespace T = Zov::Table;
  T::InstallCoreTextServices();
  T::Manager::event_base.LoadTable(R"([{"KEY":104,"_NAME":190111}])", true);
  T::Manager::event_ui_rescueprisoner.LoadTable(
      R"([{"KEY":104,"SUB_TITLE1":193731,"SUB_TITLE2":193732,"_DESC1":193733,"POINT_TITLE":193734,"POINT_NAME":193735,
           "MOB1_NAME":193736,"MOB1_DESC":193737,"MOB2_NAME":193738,"MOB2_DESC":193739,"BTN1_STRING":193740,
           "BTN2_STRING":193741,"BTN3_STRING":101854}])",
      true);
  // Three steps at 100, 300 and 600 points, joined to the event by EVENT_CODE. Their KEYs are what
  // the record's reward_index refers to.
  T::Manager::event_reward_point.LoadTable(
      R"([{"KEY":10401,"EVENT_CODE":104,"POINT1":100,"REWARD_GROUP":1},{"KEY":10402,"EVENT_CODE":104,"POINT1":300,"REWARD_GROUP":1},
          {"KEY":10403,"EVENT_CODE":104,"POINT1":600,"REWARD_GROUP":1}])",
      true);
}

// Fills only the changing record; the rows it leans on come from
// TimedEventLooksRescuePrisonerTables, which is registered beside it and has to run first.
void TimedEventLooksRescuePrisoner(const Ref<UiFrame>& f) {
  auto record = std::make_shared<P::PrisonerEventInfo>();
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  record->event_code = 104;
  // 350 points pass the steps at 100 and 300 but not the one at 600. With 10401 listed as taken,
  // the three boxes come out as taken, ready and not reached. Staying from 300 to 599 keeps that
  // mix.
  record->point = 350;
  record->reward_index = {10401};
  record->next_refresh_time = now + 3600;
  Zov::Data::Manager::UpdateSourceData({record});
  using Zov::Scene::Ui::Content::Event::UiEventRescuePrisoner;
  auto page = f.As<UiEventRescuePrisoner>();
  // The page is told its event before it is refreshed, and the record is already in the store by
  // then.
  page->Set(104);
  page->RefreshEventData(UiEventRescuePrisoner::EventData());
}

// Sets the page up for its event first, then publishes the record and refreshes from the store.
void TimedEventLooksRebels(const Ref<UiFrame>& f) {
  auto record = std::make_shared<P::EventStructureForRebelStrikesBack>();
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  record->event_code = 112;
  record->start_time = now - 3600;
  record->end_time = now + 90000;
  record->point = 120;
  record->guild_point = 2400;
  // The nested record has to be made before next_time is written through the pointer on the next
  // line.
  record->rebels_event = std::make_shared<P::RebelEventData>();
  record->rebels_event->next_time = now + 1800;
  using Zov::Scene::Ui::Content::Event::UiEventRebelStrikesBackPages;
  auto page = f.As<UiEventRebelStrikesBackPages>();
  page->SetContents(UiEventRebelStrikesBackPages::kEventCode);
  Zov::Data::Manager::UpdateSourceData({record});
  // Called after the update because the argument is read from the store at this moment.
  page->RefreshEventData(Zov::Data::Manager::Event::EventStructureForRebelsData());
}

// This page gets no separate refresh call: SetContents is the one call made on it, so the tables
// and the lobby record must all be in before it.
void TimedEventLooksGernal(const Ref<UiFrame>& f) {
  namespace T = Zov::Table;
  IconTemplates();
  T::InstallCoreTextServices();
  T::Manager::event_base.LoadTable(R"([{"KEY":106,"PAGE_BIT":1,"_NAME":193753}])", true);
  // The reward rows and the store row below both use KEY 1061, but in separate tables; what ties
  // them to the page is EVENT_CODE 106.
  T::Manager::event_reward_ui.LoadTable(
      R"([{"KEY":1061,"EVENT_CODE":106,"ITEM":21010001},{"KEY":1062,"EVENT_CODE":106,"ITEM":11010001}])", true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
  // Tables are shared static objects, and the festival store's fill loads this one too. Each fill
  // therefore loads the rows it needs itself and doesn't count on another look having run.
  T::Manager::store_event_store.LoadTable(
      R"([{"KEY":1061,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001,"EVENT_ITEM_NUM":1200,"SALES_ITEM_CODE":21010001,"LIMIT":3}])",
      true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto lobby = std::make_shared<P::EveneLobby>();
  auto& record = lobby->emplace_back();
  record.event_code = 106;
  record.start_time = now - 3600;
  record.end_time = now + 90000;
  Zov::Data::Manager::UpdateSourceData({lobby});
  using Zov::Scene::Ui::Content::Event::UiEventGernalPages;
  // The code matches the event_base row, the reward and store rows and the lobby record above;
  // change it in all of them together.
  f.As<UiEventGernalPages>()->SetContents(106);
}

// Follows the same order as the rebels' fill: contents, update, refresh. It loads no rows of its
// own beyond the core text services.
void TimedEventLooksSector(const Ref<UiFrame>& f) {
  Zov::Table::InstallCoreTextServices();
  auto record = std::make_shared<P::EventStructureForSector>();
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  record->event_code = 109;
  record->start_time = now - 3600;
  record->end_time = now + 90000;
  record->point = 450;
  record->sector_point = 12345;
  using Zov::Scene::Ui::Content::Event::UiEventSectorPages;
  auto page = f.As<UiEventSectorPages>();
  page->SetContents(UiEventSectorPages::kEventCode);
  Zov::Data::Manager::UpdateSourceData({record});
  page->RefreshEventData(Zov::Data::Manager::Event::Eventstructureforsectordata());
}

// Supplies tables only and publishes no record; the drawing comes from opening the page a second
// time.
void TimedEventLooksRescueSignal(const Ref<UiFrame>& f) {
  namespace T = Zov::Table;
  IconTemplates();
  // Two settings lead to two reward rows. 7101 has groups 11 and 12 and so gives two items; 7102
  // has only GROUP1, set to 12, and gives one. Group 12 is shared, so item 21010001 appears under
  // both, and the missing GROUP2 covers a row with a single reward.
  T::Manager::event_config.LoadTable(
      R"([{"KEY":"WRECKED_SHIP_MAIN_REWARD","VALUE":"7101"},{"KEY":"LAWLESSNESS_SHIP_MAIN_REWARD","VALUE":"7102"}])", true);
  T::Manager::item_group_reward.LoadTable(R"([{"KEY":7101,"GROUP1":11,"GROUP2":12},{"KEY":7102,"GROUP1":12}])", true);
  T::Manager::item_group.LoadTable(
      R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":1,"DICE":100},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":1,"DICE":100}])",
      true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
  using Zov::Scene::Ui::Content::Event::RescueSignal::UiEventRescueSignal;
  auto page = f.As<UiEventRescueSignal>();
  // The rewards are read as the screen opens: opened again now that the settings are in.
  page->OnOpen();
}

// A finished, a running and an empty capsule slot. The capsules have no
// item_timebox row here, so no grade effect is asked of the effect bundles.
std::shared_ptr<P::TimeBoxList> TimedEventLooksCapsules() {
  namespace T = Zov::Table;
  // The boxes below use 13100003 and 13100002, which share CODE 1311 but have different names, so
  // the two filled slots can be told apart.
  T::Manager::item_base.LoadTable(
      R"([{"KEY":13100001,"CODE":1310,"_NAME":103091},{"KEY":13100002,"CODE":1311,"_NAME":190175},
          {"KEY":13100003,"CODE":1311,"_NAME":190176}])",
      true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  // Slots count from 1 while the vector counts from 0, so boxes[1] is slot 2. The popup's fill
  // picks its capsule by that index, so the order here matters to it.
  std::vector<P::TimeBox> boxes(3);
  boxes[0].slot = 1;
  // Started 29400 seconds ago and ended 600 ago: an eight-hour capsule that has been finished for
  // ten minutes.
  boxes[0].time_box_start = now - 29400;
  // The chained assignment gives both end fields the same time.
  boxes[0].time_box_end = boxes[0].time_box_origin_end = now - 600;
  boxes[0].origin_item = 13100003;
  boxes[1].slot = 2;
  // Half an hour gone and half an hour left of a one-hour capsule, so the progress stands at the
  // middle.
  boxes[1].time_box_start = now - 1800;
  boxes[1].time_box_end = boxes[1].time_box_origin_end = now + 1800;
  boxes[1].origin_item = 13100002;
  // Only the slot number is set. The other fields stay as the constructor left them, which is what
  // makes the slot empty.
  boxes[2].slot = 3;
  // The list is returned unpublished: the capsule page and the abandoned factory put it in the
  // store, while the popup reads one box straight from it.
  return std::make_shared<P::TimeBoxList>(boxes);
}

void TimedEventLooksTimeCapsule(const Ref<UiFrame>& f) {
  Zov::Table::InstallCoreTextServices();
  // The finished capsule's notice was given before: a look draws the page,
  // and the toast belongs to the running client's own layer.
  if (auto data = Zov::Data::Manager::Store::TimeBoxListData()) data->CompletedSlots = {1};
  // Must follow the marking above: slot 1 is the finished capsule's slot, and the mark has to be
  // there when the new list arrives. If the store gives no list data, the marking is skipped.
  Zov::Data::Manager::UpdateSourceData({TimedEventLooksCapsules()});
  using Zov::Scene::Ui::Content::Event::TimeCapsule::UiTimeCapsule;
  f.As<UiTimeCapsule>()->OnTimeBoxListData(Zov::Data::Manager::Store::TimeBoxListData());
}

// Needs no store update, since the popup is given its capsule directly.
void TimedEventLooksTimeCapsulePopup(const Ref<UiFrame>& f) {
  Zov::Table::InstallCoreTextServices();
  // Kept in a local so the box passed by index below stays alive during the call. Index 1 is the
  // running capsule, the one with time left to count down.
  const auto list = TimedEventLooksCapsules();
  using Zov::Scene::Ui::Content::Event::Popup::UiTimeCapsulePopup;
  f.As<UiTimeCapsulePopup>()->SetContens((*list)[1]);
}

// The page draws from two sources, the event's lobby record and the capsule list, so both are
// published before it is set up.
void TimedEventLooksAbandonedFactory(const Ref<UiFrame>& f) {
  namespace T = Zov::Table;
  T::InstallCoreTextServices();
  T::Manager::event_base.LoadTable(R"([{"KEY":111,"_NAME":190171}])", true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto lobby = std::make_shared<P::EveneLobby>();
  auto& record = lobby->emplace_back();
  record.event_code = 111;
  record.start_time = now - 3600;
  record.end_time = now + 90000;
  // Building the capsule list also loads its item_base rows. As an argument it is evaluated before
  // the update starts, so the names are in the table when the store receives the list.
  Zov::Data::Manager::UpdateSourceData({lobby, TimedEventLooksCapsules()});
  using Zov::Scene::Ui::Content::Event::UiEventAbandonedFactoryPages;
  auto page = f.As<UiEventAbandonedFactoryPages>();
  page->SetContent(UiEventAbandonedFactoryPages::kEventCode, UiEventAbandonedFactoryPages::kTargetSprite,
                   UiEventAbandonedFactoryPages::kTextTarget);
  // Passes the capsules on by hand, after SetContent has told the page which event and sprite it
  // shows.
  page->OnTimeBoxListData(Zov::Data::Manager::Store::TimeBoxListData());
}

// Loads the tables, publishes a half-finished event and hands the page the stored record.
void TimedEventLooksUnidentifiedSignal(const Ref<UiFrame>& f) {
  namespace T = Zov::Table;
  IconTemplates();
  T::InstallCoreTextServices();
  // The gate's look loads a row for 118 as well, with another name; this one belongs to the
  // signal's own page.
  T::Manager::event_base.LoadTable(R"([{"KEY":118,"_NAME":190177}])", true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":190175}])", true);
  T::Manager::event_reward_point.LoadTable(
      R"([{"KEY":11801,"EVENT_CODE":118,"POINT1":100,"REWARD_GROUP":1},{"KEY":11802,"EVENT_CODE":118,"POINT1":200,"REWARD_GROUP":1},
          {"KEY":11803,"EVENT_CODE":118,"POINT1":300,"REWARD_GROUP":1}])",
      true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto record = std::make_shared<P::EventStructureForUnidentifiedSignal>();
  record->event_code = 118;
  record->start_time = now - 3600;
  record->end_time = now + 90000;
  // 250 points pass the steps at 100 and 200 but not 300. As 11801 is taken, the steps show as
  // taken, ready and not reached.
  record->point = 250;
  record->reward_index = {11801};
  record->now_price = 1500;
  record->next_refresh_time = now + 3600;
  // The item code is held as text here, but must match the numeric KEY of the item_base row loaded
  // above.
  record->submit_item_id = "11010001";
  Zov::Data::Manager::UpdateSourceData({record});
  using Zov::Scene::Ui::Content::Event::UiEventUnidentifiedSignal;
  f.As<UiEventUnidentifiedSignal>()->OnUpdateByEventStructureForUnidentifiedSignalData(
      Zov::Data::Manager::Event::EventStructureForUnidentifiedSignal());
}

// The second of four steps counting down, the first taken.
void TimedEventLooksOnlineReward(const Ref<UiFrame>& f) {
  namespace T = Zov::Table;
  IconTemplates();
  T::InstallCoreTextServices();
  // The setting's value is the captain's key: it matches KEY in hero_list and LIST_KEY in both
  // hero_base rows.
  T::Manager::event_config.LoadTable(R"([{"KEY":"ONLINE_CAPTAIN_REWARD","VALUE":"online_captain"}])", true);
  // Only stars 1 and 3 have rows. The first carries one ability and the other three, so the short
  // and the longer ability list both have data.
  T::Manager::hero_base.LoadTable(
      R"([{"KEY":"online_captain_1","LIST_KEY":"online_captain","STAR":1,"ABILITY1":"look_s1","NEED_ITEM":21010001,"NEED_NUM":120},
          {"KEY":"online_captain_3","LIST_KEY":"online_captain","STAR":3,"ABILITY1":"look_s1","ABILITY2":"look_s2","ABILITY3":"look_s3","NEED_ITEM":21010001,"NEED_NUM":120}])",
      true);
  T::Manager::hero_list.LoadTable(R"([{"KEY":"online_captain","_NAME":190179}])", true);
  // Four steps of KIND 1, their TIME rising by 600 from 600 to 2400.
  T::Manager::event_online_reward.LoadTable(
      R"([{"KEY":101,"KIND":1,"STEP":1,"TIME":600,"_DESC":190181,"REWARD_GROUP":0},{"KEY":102,"KIND":1,"STEP":2,"TIME":1200,"_DESC":190182,"REWARD_GROUP":0},
          {"KEY":103,"KIND":1,"STEP":3,"TIME":1800,"_DESC":190183,"REWARD_GROUP":0},{"KEY":104,"KIND":1,"STEP":4,"TIME":2400,"_DESC":190184,"REWARD_GROUP":0}])",
      true);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  // Step 2 is the current one with ten minutes left, and the trailing list holds step 1 as taken.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::OnlineRewardCaptainData>("online-1", 1, now + 600, 2, std::vector<int32_t>{1})});
  using Zov::Scene::Ui::Content::Event::UiEventOnlineRewardCaptain;
  f.As<UiEventOnlineRewardCaptain>()->RefreshInfo(Zov::Data::Manager::Mission::OnlineRewardCaptain());
}

// Files each fill under its page's type. Assigning to a key replaces what was there, so a page has
// just the looks listed in its one statement. Nothing is loaded or published here; the fills are
// only stored.
void AddTimedEventLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Event::AdventureGate::UiAdventureGate;
  // The gate's fill takes no frame, so a lambda gives it the expected signature and drops the
  // argument.
  looks[typeid(UiAdventureGate)] = {{"", [](const Ref<UiFrame>&) { TimedEventLooksGate(); }}};
  using Zov::Scene::Ui::Content::Event::CommunityPage::UiEventCommunityPage;
  looks[typeid(UiEventCommunityPage)] = {{"", TimedEventLooksCommunity}};
  using Zov::Scene::Ui::Content::Event::UiEventCouncilWar;
  looks[typeid(UiEventCouncilWar)] = {{"", TimedEventLooksCouncilWar}};
  using Zov::Scene::Ui::Content::Event::NocturnFesta::UiNocturnFestaStore;
  looks[typeid(UiNocturnFestaStore)] = {{"", TimedEventLooksFestaStore}};
  using Zov::Scene::Ui::Content::Event::UiEventRescuePrisoner;
  // The only entry with all four fields. The last holds the tables that must be in before the page
  // is built; Where::AsListed is written out because the fields go by position.
  looks[typeid(UiEventRescuePrisoner)] = {
      {"", TimedEventLooksRescuePrisoner, Where::AsListed, TimedEventLooksRescuePrisonerTables}};
  using Zov::Scene::Ui::Content::Event::UiEventRebelStrikesBackPages;
  looks[typeid(UiEventRebelStrikesBackPages)] = {{"", TimedEventLooksRebels}};
  using Zov::Scene::Ui::Content::Event::UiEventGernalPages;
  looks[typeid(UiEventGernalPages)] = {{"", TimedEventLooksGernal}};
  using Zov::Scene::Ui::Content::Event::UiEventSectorPages;
  looks[typeid(UiEventSectorPages)] = {{"", TimedEventLooksSector}};
  using Zov::Scene::Ui::Content::Event::RescueSignal::UiEventRescueSignal;
  looks[typeid(UiEventRescueSignal)] = {{"", TimedEventLooksRescueSignal}};
  using Zov::Scene::Ui::Content::Event::TimeCapsule::UiTimeCapsule;
  looks[typeid(UiTimeCapsule)] = {{"", TimedEventLooksTimeCapsule}};
  using Zov::Scene::Ui::Content::Event::Popup::UiTimeCapsulePopup;
  looks[typeid(UiTimeCapsulePopup)] = {{"", TimedEventLooksTimeCapsulePopup}};
  using Zov::Scene::Ui::Content::Event::UiEventAbandonedFactoryPages;
  looks[typeid(UiEventAbandonedFactoryPages)] = {{"", TimedEventLooksAbandonedFactory}};
  using Zov::Scene::Ui::Content::Event::UiEventUnidentifiedSignal;
  looks[typeid(UiEventUnidentifiedSignal)] = {{"", TimedEventLooksUnidentifiedSignal}};
  using Zov::Scene::Ui::Content::Event::UiEventOnlineRewardCaptain;
  looks[typeid(UiEventOnlineRewardCaptain)] = {{"", TimedEventLooksOnlineReward}};
}

// Constructed during static initialisation, this object hands the function above to the look test.
// Nothing else in the file refers to it, so without this line none of these looks would be
// registered.
const LookArea kTimedEventArea(AddTimedEventLooks);

}  // namespace
}  // namespace UiWidgetsTest
