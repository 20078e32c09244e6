// The event centre as the player meets it: opened from its template, filled
// by the event lobby's answer, the list's choice and order of events, the
// cards' countdowns on the game clock and their reuse, the carousel turning
// on its period and picked by its dots, the taps that lead on to an event,
// and the failure paths (an error answer, the page closed while the answer
// is on the way, an event that ends while the page is open).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/draw/widget_drawing.h"
#include "support/allocation_count.h"
#include "support/widget_png.h"
#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/event_center.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/state/state_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "core/util/scene/find_scene_object.h"
#include "ui/content/event/center/ui_frame_event_list_item.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/center/ui_event_center.h"
#include "screens/events/center/ui_frame_banner_top.h"
#include "screens/events/center/ui_frame_event_list.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventCenterTest {
namespace {

namespace C = Zov::Scene::Ui::Content::Event::Center;
namespace T = Zov::Table;
using C::UiEventCenter;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kLobbyPath = "/api/user/event/lobby/get";
constexpr const char* kClickEvent = "Zov.Shortcut.Node.ClickEvent";

// One event of the sample: its code, the seconds from now to its start and
// end, and its event_base columns.
struct Ev {
  int32_t code;
  int64_t startIn, endIn;
  int32_t bits = 1;  // the event centre's view bit
  int32_t sort = 0;
  int32_t viewTime = 0;
  int32_t notice = 0;
  int32_t reward = 0;
};

class EventCenterTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventCenter", "UiFrameBannerTop"});
    // The client asks for a fresh lobby when an event's countdown ends.
    Zov::Net::Web::Protocol::InstallStateCalls();
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"EVENT_CENTER_BANNER_CHANGE_TIME","VALUE":"3"}])", false));
    saved_ = Zov::Data::Local::LocalSeamsOf();
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + "=" + value);
    };
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) { shortcuts.push_back(node); };
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf() = saved_;
    T::Manager::event_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // The event_base rows of the events and the lobby's answer with them.
  void Serve(const std::vector<Ev>& events) {
    std::string rows = "[";
    std::string list;
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    for (const auto& e : events) {
      if (rows.size() > 1) rows += ",", list += ",";
      auto n = [](int64_t v) { return std::to_string(v); };
      rows += "{\"KEY\":" + n(e.code) + ",\"PAGE_BIT\":" + n(e.bits) + ",\"_NAME\":190101,\"SORT_EVENT\":" +
              n(e.sort) + ",\"VIEW_TIME\":" + n(e.viewTime) + ",\"VIEW_NOTICE\":" + n(e.notice) +
              ",\"VIEW_REWARD_GROUP\":" + n(e.reward) + "}";
      list += "{\"event_code\":" + n(e.code) + ",\"start_time\":" + n(now + e.startIn) +
              ",\"end_time\":" + n(now + e.endIn) + "}";
    }
    ASSERT_TRUE(T::Manager::event_base.LoadTable(rows + "]", false));
    answers[kLobbyPath] = R"({"status":0,"event_list":[)" + list + "]}";
  }
  Ref<UiEventCenter> OpenCenter() {
    auto page = Zov::UI_::OpenContent<UiEventCenter>();
    StepFrames(2);
    return page;
  }
  static std::vector<int32_t> Codes(const std::vector<Zov::Data::Target::EveneCenter::InformationPtr>& events) {
    std::vector<int32_t> codes;
    for (const auto& e : events) codes.push_back(e ? e->EventCode : -1);
    return codes;
  }
  static std::vector<int32_t> CardCodes(const Ref<UiEventCenter>& page) {
    std::vector<int32_t> codes;
    for (const auto& card : page->uiframeEventList->VisibleCards()) {
      codes.push_back(card->Information() ? card->Information()->EventCode : -1);
    }
    return codes;
  }
  static std::vector<int32_t> BannerCodes(const Ref<UiEventCenter>& page) {
    std::vector<int32_t> codes;
    for (const auto& banner : page->BannerTop()->Banners()) codes.push_back(banner->Event()->EventCode);
    return codes;
  }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }

  Zov::Data::Local::LocalSeams saved_;
  std::vector<std::string> shortcuts;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(EventCenterTest, TheLobbyAnswerListsRunningThenComingEventsAndTheCarouselTheRunningOnes) {
  Serve({
      {11, -100, 3600, 1, 3},          // running, listed second
      {12, -100, 3600, 1, 1},          // running, listed first
      {13, 600, 3600, 1, 0},           // coming, announced at once: after the running ones
      {14, 50, 3600, 1, 2, 0, 100},    // coming in 50 s, announced 100 s ahead: listed
      {15, 200, 3600, 1, 2, 0, 100},   // coming in 200 s, announced 100 s ahead: not yet
      {16, -3600, -10, 1, 0},          // ended: never
      {17, -100, 3600, 128, 0},        // running but not an event-centre event
      {18, -100, 3600, 1 | 256, 3},    // running, equal order to 11: after it, as the lobby has it
  });
  auto page = Zov::UI_::OpenContent<UiEventCenter>();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->uiframeEventList)) << "nothing shows before the answer";
  EXPECT_FALSE(page->BannerTop());
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kLobbyPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})") << "the base record and nothing else";
  ASSERT_TRUE(Shown(page->uiframeEventList));
  EXPECT_EQ(Codes(page->uiframeEventList->Events()), (std::vector<int32_t>{12, 11, 18, 13, 14}));
  EXPECT_EQ(CardCodes(page), (std::vector<int32_t>{12, 11, 18, 13, 14}));
  ASSERT_TRUE(page->BannerTop());
  EXPECT_TRUE(Shown(page->BannerTop()));
  EXPECT_EQ(BannerCodes(page), (std::vector<int32_t>{12, 11, 18}));
  EXPECT_EQ(page->BannerTop()->uiframeBannerIndicator->Dots().size(), 3u);
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, ToLocalize(UiEventCenter::kTextTitle));
  EXPECT_EQ(shell->Contents->ContentType, Zov::Scene::Ui::UiContentPage::EContentType::close);
  EXPECT_NE(page->labelUtcTime->text().find(" AM ") == std::string::npos &&
                page->labelUtcTime->text().find(" PM ") == std::string::npos,
            true)
      << page->labelUtcTime->text();
}

// The clock at the top shows the game's UTC time to the second: every new
// second shows as the game clock reaches it (the text is made once a second,
// not every frame), and the page put away and opened again later shows the
// time of its opening at once.
TEST_F(EventCenterTest, TheUtcClockShowsEveryNewSecondAndAgainWhenThePageIsOpenedAgain) {
  Serve({{21, -100, 3600, 1, 0, 1}});
  auto page = OpenCenter();
  ASSERT_TRUE(page && page->labelUtcTime);
  const auto shows = [] {
    const auto now = Engine::DateTime::SpecifyKind(Vantel::Utility::Timer::Now(), Engine::DateTimeKind::Utc);
    return Zov::Text::Format(ToLocalize(UiEventCenter::kTextUtcTime), Zov::Scene::Ui::Extension::ToTimeText(now));
  };
  std::vector<std::string> seen{page->labelUtcTime->text()};
  EXPECT_EQ(seen.back(), shows());
  for (int i = 0; i < 3; ++i) {
    StepFrames(50);  // one second of the game clock
    EXPECT_EQ(page->labelUtcTime->text(), shows()) << i;
    EXPECT_NE(page->labelUtcTime->text(), seen.back()) << "the new second does not show";
    seen.push_back(page->labelUtcTime->text());
  }
  page->Close();
  StepFrames(2);
  StepFrames(150);  // three seconds with the page away
  auto again = OpenCenter();
  ASSERT_TRUE(again && again->labelUtcTime);
  EXPECT_EQ(again->labelUtcTime->text(), shows());
  EXPECT_NE(again->labelUtcTime->text(), seen.back());
}

TEST_F(EventCenterTest, ACardShowsItsCountdownOnTheGameClockAndIsSetAgainWhenReused) {
  ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":5,"GROUP1":0}])", false));
  Serve({
      {21, -100, 3600, 1, 0, 1},        // running with a countdown
      {22, -100, 3600, 1, 1, 2},        // running, always on
      {23, 90, 3600, 1, 2, 1},          // coming with a countdown to its start
      {24, -100, 3600, 1, 3, 0, 0, 5},  // no time shown; a reward group
  });
  auto page = OpenCenter();
  Settle();
  auto cards = page->uiframeEventList->VisibleCards();
  ASSERT_EQ(CardCodes(page), (std::vector<int32_t>{21, 22, 24, 23}));
  using Item = C::UiFrameEventListItem;
  auto prefix = [](int32_t text) {
    const std::string t = ToLocalize(text);
    return t.substr(0, t.find("{0}"));
  };
  EXPECT_TRUE(Shown(cards[0]->labelTime));
  const std::string first = cards[0]->labelTime->text();
  EXPECT_EQ(first.rfind(prefix(Item::kTextTimeLeft), 0), 0u) << first;
  EXPECT_EQ(cards[1]->labelTime->text(), ToLocalize(Item::kTextAlwaysOn));
  EXPECT_FALSE(Shown(cards[2]->labelTime));
  EXPECT_EQ(cards[3]->labelTime->text().rfind(prefix(Item::kTextStartsIn), 0), 0u) << cards[3]->labelTime->text();
  EXPECT_TRUE(Shown(cards[2]->widgetRewards));
  EXPECT_FALSE(Shown(cards[0]->widgetRewards));
  EXPECT_FALSE(Shown(cards[0]->widgetMoveButton)) << "the centre hides the move button";
  using Zov::Scene::Ui::Extension::GetHexColor;
  EXPECT_EQ(cards[0]->spriteTimeTypeColor->color, GetHexColor(Item::kColorTimeIng));
  EXPECT_EQ(cards[1]->spriteTimeTypeColor->color, GetHexColor(Item::kColorTimeIngPlain));
  EXPECT_EQ(cards[3]->spriteTypeColor->color, GetHexColor(Item::kColorTypeSoon));
  RunFor(2.0, 0.1);
  EXPECT_NE(cards[0]->labelTime->text(), first) << "the countdown runs on the game clock";

  // Fewer events: the cards are reused, and nothing of what a card showed
  // before stays (its countdown, its colours, its reward row).
  Serve({{22, -100, 3600, 1, 1, 2}, {24, -100, 3600, 1, 3, 0, 0, 5}});
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>());
  Settle();
  ASSERT_EQ(CardCodes(page), (std::vector<int32_t>{22, 24}));
  RunFor(2.0, 0.1);
  cards = page->uiframeEventList->VisibleCards();
  EXPECT_EQ(cards[0]->labelTime->text(), ToLocalize(Item::kTextAlwaysOn)) << "no old countdown writes over it";
  EXPECT_FALSE(Shown(cards[0]->widgetRewards));
  EXPECT_FALSE(Shown(cards[1]->labelTime));
  EXPECT_EQ(cards[1]->labelTime->text(), "");
  EXPECT_EQ(cards[1]->spriteTimeTypeColor->color, Engine::Color::clear());
  EXPECT_TRUE(Shown(cards[1]->widgetRewards));
  for (const auto& card : page->uiframeEventList->VisibleCards()) EXPECT_FALSE(Shown(card->reddot));
}

// A card's reward icons are the items of its reward group as the tables list
// them: group by group, each group's rows of that code in key order, an item
// listed twice taking two slots, and no more than the card has slots.
// The list and the carousel are clipped panels inside the page: drawn as
// the window draws the UI root, a card shows over the page's backdrop, not
// behind it (where a tap still finds it but a player sees nothing).
TEST_F(EventCenterTest, TheCardsAndTheCarouselDrawOverThePagesBackdrop) {
  Serve({{41, -100, 3600, 1, 0}, {42, -100, 3600, 1, 1}});
  auto page = OpenCenter();
  Settle();
  ASSERT_EQ(CardCodes(page), (std::vector<int32_t>{41, 42}));
  const auto root = Zov::UI_::Root()->sceneObject();
  const Widgets::Drawing drawn = Widgets::Drawing::DrawClear(root);
  ZovTest::WriteDrawing(root, "event_centre_cards");
  const auto colorAt = [&](const Ref<Engine::Transform>& t) {
    const Engine::Vector3 p = root->transform()->InverseTransformPoint(t->position());
    return drawn.ColorAt({p.x, p.y});
  };
  const auto backdrop = page->transform()->Find("bg")->GetComponent<Widgets::Sprite>();
  ASSERT_TRUE(backdrop);
  const auto near = [](Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
  };
  for (const auto& card : page->uiframeEventList->VisibleCards()) {
    auto face = card->transform()->Find("cardBg");
    ASSERT_TRUE(face);
    const Engine::Color shown = colorAt(face);
    EXPECT_FALSE(near(shown, backdrop->color)) << "the backdrop covers the card of event "
                                                << card->Information()->EventCode;
    EXPECT_TRUE(near(shown, face->GetComponent<Widgets::Sprite>()->color));
  }
  auto banner = page->BannerTop()->Banners().at(0);
  EXPECT_FALSE(near(colorAt(banner->transform()), backdrop->color)) << "the backdrop covers the carousel";
}

TEST_F(EventCenterTest, ACardShowsTheRewardGroupsItemsInTableOrder) {
  ASSERT_TRUE(T::Manager::item_group.LoadTable(R"([
      {"KEY":500002,"CODE":500,"ITEM":100,"NUM":1},
      {"KEY":500001,"CODE":500,"ITEM":9000,"NUM":1},
      {"KEY":900001,"CODE":7,"ITEM":9000,"NUM":2},
      {"KEY":900002,"CODE":7,"ITEM":4000,"NUM":1}])",
                                               false));
  ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(
      R"([{"KEY":5,"GROUP1":500,"GROUP2":7},{"KEY":6,"GROUP1":7},{"KEY":8,"GROUP1":404}])", false));
  Serve({
      {31, -100, 3600, 1, 0, 0, 0, 5},  // three slots: the fourth item is not shown
      {32, -100, 3600, 1, 1, 0, 0, 6},  // a code whose keys are not code * 1000
      {33, -100, 3600, 1, 2, 0, 0, 8},  // a group with no rows: the row shows, no slot
  });
  auto page = OpenCenter();
  Settle();
  ASSERT_EQ(CardCodes(page), (std::vector<int32_t>{31, 32, 33}));
  const auto cards = page->uiframeEventList->VisibleCards();
  ASSERT_EQ(cards[0]->item.size(), 3u);
  EXPECT_EQ(cards[0]->ShownRewardIds(), (std::vector<int32_t>{9000, 100, 9000}));
  EXPECT_EQ(cards[1]->ShownRewardIds(), (std::vector<int32_t>{9000, 4000}));
  EXPECT_FALSE(Shown(cards[1]->item[2]));
  EXPECT_TRUE(Shown(cards[2]->widgetRewards));
  EXPECT_TRUE(cards[2]->ShownRewardIds().empty());
  for (const auto& slot : cards[2]->item) EXPECT_FALSE(Shown(slot));
}

// A card's countdown as its text and ToDHMS read, every second and none
// skipped, over a day's edge; the same card reused for a coming event counts
// with that event's text, over a minute's edge.
TEST_F(EventCenterTest, ACardsCountdownShowsEverySecondAsToDHMSReadsItAndAReusedCardItsOwnText) {
  using Item = C::UiFrameEventListItem;
  auto expected = [](int32_t text, int64_t seconds) {
    return Zov::Text::Format(ToLocalize(text),
                             Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  };
  // The seconds the label shows now, from a range around `near`; -1 when none matches.
  auto shownSeconds = [&](const Ref<Item>& card, int32_t text, int64_t near) {
    for (int64_t n = near - 10; n <= near + 2; ++n) {
      if (card->labelTime->text() == expected(text, n)) return n;
    }
    return int64_t{-1};
  };
  // Steps the clock in tenths for `seconds` and checks each new text is the next second down.
  auto countsDown = [&](const Ref<Item>& card, int32_t text, int64_t from, double seconds) {
    int64_t at = from;
    for (int step = 0; step < static_cast<int>(seconds * 10); ++step) {
      RunFor(0.1, 0.1);
      if (card->labelTime->text() == expected(text, at)) continue;
      --at;
      EXPECT_EQ(card->labelTime->text(), expected(text, at)) << "one second down from " << at + 1;
    }
    return at;
  };

  Serve({{21, -100, 86'402, 1, 0, 1}});
  auto page = OpenCenter();
  Settle();
  auto cards = page->uiframeEventList->VisibleCards();
  ASSERT_EQ(CardCodes(page), (std::vector<int32_t>{21}));
  const int64_t start = shownSeconds(cards[0], Item::kTextTimeLeft, 86'402);
  ASSERT_GE(start, 86'396) << cards[0]->labelTime->text();
  const int64_t end = countsDown(cards[0], Item::kTextTimeLeft, start, 7.0);
  EXPECT_LT(end, 86'400) << "the day's edge was crossed";
  EXPECT_GE(end, start - 8);

  Serve({{23, 62, 3600, 1, 0, 1}});
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>());
  Settle();
  ASSERT_EQ(CardCodes(page), (std::vector<int32_t>{23}));
  ASSERT_TRUE(page->uiframeEventList->VisibleCards()[0] == cards[0]) << "the card is reused";
  const int64_t soon = shownSeconds(cards[0], Item::kTextStartsIn, 62);
  ASSERT_GE(soon, 56) << cards[0]->labelTime->text();
  EXPECT_LT(countsDown(cards[0], Item::kTextStartsIn, soon, 5.0), 60) << "the minute's edge was crossed";
}

TEST_F(EventCenterTest, ALongListKeepsOnlyTheCardsInViewAndItsPositionWhileTheCountStays) {
  std::vector<Ev> many;
  // Coming events: listed, but no part of the carousel.
  for (int i = 0; i < 1000; ++i) many.push_back({1000 + i, 600, 3600, 1, i});
  Serve(many);
  auto page = OpenCenter();
  Settle();
  ASSERT_EQ(page->uiframeEventList->Events().size(), 1000u);
  EXPECT_EQ(page->uiframeEventList->uiscrollview->ItemCount(), 1000);
  EXPECT_LT(page->uiframeEventList->uiscrollview->ActivateItems().size(), 20u) << "virtualised";
  page->uiframeEventList->uiscrollview->Focus(500, DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(2);
  const int first = page->uiframeEventList->uiscrollview->FirstViewIndex();
  EXPECT_GT(first, 400);
  // The same number of events: the list stays where it was.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>());
  Settle();
  EXPECT_EQ(page->uiframeEventList->uiscrollview->FirstViewIndex(), first);
  // One event fewer: back to the top.
  many.pop_back();
  Serve(many);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>());
  Settle();
  EXPECT_EQ(page->uiframeEventList->uiscrollview->FirstViewIndex(), 0);
}

// A banner's countdown reads as the other countdowns of the game: the days
// only when a day or more is left, and it counts down on the game clock.
// Cards handed from event to event as a long list scrolls: each shows its
// own event (picture, name, countdown) and its tap goes to that event, and
// a card filled again as it comes into view makes no allocation once every
// card has been made.
TEST_F(EventCenterTest, CardsFilledAgainShowAndOpenTheirOwnEventWithoutAllocating) {
  using Item = C::UiFrameEventListItem;
  std::vector<Ev> many;
  // Running with a countdown; every ninth always on, every seventh coming.
  for (int i = 0; i < 300; ++i) {
    const bool coming = i % 7 == 3;
    many.push_back({2000 + i, coming ? 900 + i : -100, 86'400 + i * 60, 1, i, i % 9 == 4 ? 2 : 1});
  }
  Serve(many);
  auto page = OpenCenter();
  Settle();
  auto list = page->uiframeEventList;
  ASSERT_EQ(list->Events().size(), 300u);
  // Short of the top: a pull past an edge raises the edge event, which is no row's work.
  const int stops[] = {3, 40, 41, 150, 290, 7, 77, 220};
  const auto visit = [&](int at) {
    list->uiscrollview->Focus(at, DevKit_::ScrollView_::ElementScrollView::Location::Front);
    StepFrames(2);
  };
  for (const int at : stops) visit(at);  // every card the view needs is made

  int checked = 0;
  for (const int at : stops) {
    uint64_t allocations = 0;
    {
      ZovTest::AllocationCount count;
      visit(at);
      allocations = count.Count();
    }
    if (ZovTest::AllocationCount::Available()) {
      EXPECT_EQ(allocations, 0u) << "scrolled to " << at;
    }
    RunFor(1.0, 0.1);  // the countdowns tick over
    for (const auto& card : list->VisibleCards()) {
      if (!card->sceneObject()->activeInHierarchy()) continue;
      ASSERT_TRUE(card->Information());
      const int32_t code = card->Information()->EventCode;
      const int i = code - 2000;
      EXPECT_EQ(card->WebIcon->MainName(), std::to_string(code));
      EXPECT_EQ(card->labelEventName->text(), card->Information()->Name());
      const std::string time = card->labelTime->text();
      if (i % 9 == 4 && i % 7 != 3) {
        EXPECT_EQ(time, ToLocalize(Item::kTextAlwaysOn)) << code;
      } else {
        const int32_t text = i % 7 == 3 ? Item::kTextStartsIn : Item::kTextTimeLeft;
        const auto timer = i % 7 == 3 ? Zov::EventSoonTimer::Instance()->Get(code) : Zov::EventTimer::Instance()->Get(code);
        ASSERT_TRUE(timer) << code;
        // The whole seconds left now, or one more when the second ticked over
        // since the card last wrote it; another event is a minute away.
        const auto reads = [&](int64_t seconds) {
          return Zov::Text::Format(ToLocalize(text),
                                   Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
        };
        const auto left = static_cast<int64_t>(timer->RemainSeconds());
        EXPECT_TRUE(time == reads(left) || time == reads(left + 1)) << "event " << code << " at " << at << ": " << time;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);

  // A card reused many times over still opens the event it shows now.
  auto cards = list->VisibleCards();
  ASSERT_FALSE(cards.empty());
  const auto& card = cards[cards.size() / 2];  // well inside the view
  const int32_t shown = card->Information()->EventCode;
  shortcuts.clear();
  Tap(card->button);
  EXPECT_EQ(shortcuts, std::vector<std::string>{std::string(kClickEvent) + "=" + std::to_string(shown)});
}

TEST_F(EventCenterTest, ABannerCountsDownInDaysOnlyWhenADayIsLeft) {
  Serve({{41, -100, 5 * 3600, 1, 0, 1}, {42, -100, 25 * 3600, 1, 1, 1}, {43, -100, 3600, 1, 2, 0}});
  auto page = OpenCenter();
  Settle();
  ASSERT_TRUE(page->BannerTop());
  auto banners = page->BannerTop()->Banners();
  ASSERT_EQ(BannerCodes(page), (std::vector<int32_t>{41, 42, 43}));
  const std::string ends = ToLocalize(C::UiFrameBannerTopItem::kTextTimeLeft);
  const std::string before = ends.substr(0, ends.find("{0}"));
  struct Case {
    size_t banner;
    std::string pattern;  // what follows the text before the time
  };
  const Case cases[] = {
      {0, "0[45]:[0-5][0-9]:[0-5][0-9]"},                                    // under a day: no day part
      {1, "1" + ToLocalize(104830) + " 0[01]:[0-5][0-9]:[0-5][0-9]"},  // a day and an hour
  };
  std::vector<std::string> first;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.banner);
    ASSERT_TRUE(Shown(banners[c.banner]->widgetTime));
    const std::string text = banners[c.banner]->labelTime->text();
    ASSERT_EQ(text.rfind(before, 0), 0u) << text;
    EXPECT_TRUE(std::regex_match(text.substr(before.size()), std::regex(c.pattern))) << text;
    first.push_back(text);
  }
  EXPECT_FALSE(Shown(banners[2]->widgetTime)) << "no time shown";
  RunFor(2.0, 0.1);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_NE(banners[i]->labelTime->text(), first[i]) << "the countdown runs on the game clock";
  }
}

TEST_F(EventCenterTest, TheCarouselTurnsOnItsPeriodWrapsAndFollowsItsDots) {
  Serve({{31, -100, 3600, 1, 0}, {32, -100, 3600, 1, 1}, {33, -100, 3600, 1, 2}});
  auto page = OpenCenter();
  Settle();
  auto top = page->BannerTop();
  ASSERT_TRUE(top);
  // Each banner stays for the change time, then the next; after the last, the first.
  std::vector<int> seen{top->CurrentIndex()};
  for (int i = 0; i < 4; ++i) {
    double waited = 0;
    while (top->CurrentIndex() == seen.back() && waited < 10) {
      StepFrame(0.05);
      waited += 0.05;
    }
    seen.push_back(top->CurrentIndex());
    EXPECT_NEAR(waited, 3.0, 0.16) << i;
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(top->uiframeBannerIndicator->Selected(), 1);
  // Halfway through banner 1, the dot of banner 2: it is centred with its full time.
  RunFor(1.5, 0.05);
  Tap(top->uiframeBannerIndicator->Dots()[2]);
  EXPECT_EQ(top->CurrentIndex(), 2);
  const auto& dots = top->uiframeBannerIndicator->Dots();
  EXPECT_TRUE(dots[2]->IsToggle() && !dots[0]->IsToggle() && !dots[1]->IsToggle()) << "only the picked toggle is lit";
  RunFor(2.5, 0.05);
  EXPECT_EQ(top->CurrentIndex(), 2) << "the picked banner runs its whole time again";
  RunFor(0.6, 0.05);
  EXPECT_EQ(top->CurrentIndex(), 0);
  auto banners = top->Banners();
  EXPECT_TRUE(banners[0]->IsCycling());
  EXPECT_FALSE(banners[1]->IsCycling());
  EXPECT_FALSE(banners[2]->IsCycling());

  // A fresh lobby with the same events starts the carousel again at its first banner.
  Tap(top->uiframeBannerIndicator->Dots()[1]);
  ASSERT_EQ(top->CurrentIndex(), 1);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>());
  Settle();
  EXPECT_EQ(top->CurrentIndex(), 0);
  EXPECT_EQ(top->uiframeBannerIndicator->Selected(), 0);
  EXPECT_TRUE(top->Banners()[0]->IsCycling());

  // Fewer running events than the index: the carousel starts again at 0.
  Tap(top->uiframeBannerIndicator->Dots()[2]);
  ASSERT_EQ(top->CurrentIndex(), 2);
  Serve({{31, -100, 3600, 1, 0}, {32, -100, 3600, 1, 1}});
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>());
  Settle();
  EXPECT_EQ(top->CurrentIndex(), 0);
  EXPECT_EQ(BannerCodes(page), (std::vector<int32_t>{31, 32}));

  // Nothing running: no carousel, while the coming event is still listed.
  Serve({{34, 100, 3600, 1, 0}});
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>());
  Settle();
  EXPECT_FALSE(Shown(top));
  EXPECT_EQ(CardCodes(page), std::vector<int32_t>{34});
}

// The carousel turns only while it is shown: a closed centre leaves its
// banner where it was, and opened again it turns from there.
TEST_F(EventCenterTest, AClosedCentresCarouselStandsStillAndTurnsAgainWhenOpened) {
  Serve({{35, -100, 3600, 1, 0}, {36, -100, 3600, 1, 1}, {37, -100, 3600, 1, 2}});
  auto page = OpenCenter();
  Settle();
  auto top = page->BannerTop();
  ASSERT_TRUE(top);
  ASSERT_EQ(top->CurrentIndex(), 0);
  ASSERT_TRUE(top->Banners()[0]->IsCycling());
  page->Close();
  StepFrames(2);
  const double counted = top->Banners()[0]->Elapsed();
  RunFor(4.0, 0.05);
  EXPECT_EQ(top->CurrentIndex(), 0) << "a change time passed while closed";
  EXPECT_EQ(top->Banners()[0]->Elapsed(), counted) << "nothing counted while closed";

  page = Zov::UI_::OpenContent<UiEventCenter>();
  Settle();
  ASSERT_EQ(page->BannerTop(), top);
  EXPECT_TRUE(top->Banners()[0]->IsCycling());
  RunFor(3.2, 0.05);
  EXPECT_EQ(top->CurrentIndex(), 1);
}

// Many running events keep only the banners near the carousel's view live
// (drawn, stepped, hit-tested); a dot far along centres its banner, which
// comes into view with its neighbours while the ones left behind go.
TEST_F(EventCenterTest, ManyRunningEventsKeepOnlyTheBannersNearTheCarouselsViewActive) {
  std::vector<Ev> events;
  for (int i = 0; i < 12; ++i) events.push_back({60 + i, -100, 3600, 1, i});
  Serve(events);
  auto page = OpenCenter();
  Settle();
  auto top = page->BannerTop();
  ASSERT_TRUE(top);
  const auto active = [&top] {
    std::vector<int> shown;
    const auto banners = top->Banners();
    for (size_t i = 0; i < banners.size(); ++i) {
      if (banners[i]->sceneObject()->activeSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  };
  ASSERT_EQ(top->Banners().size(), 12u);
  auto shown = active();
  ASSERT_FALSE(shown.empty());
  EXPECT_LE(shown.size(), 6u) << "every banner live, not the ones near the view";
  EXPECT_EQ(shown.front(), 0) << "the carousel opens at its first banner";
  Tap(top->uiframeBannerIndicator->Dots()[9]);
  Settle();
  EXPECT_EQ(top->CurrentIndex(), 9);
  shown = active();
  EXPECT_LE(shown.size(), 6u);
  EXPECT_NE(std::find(shown.begin(), shown.end(), 9), shown.end()) << "the centred banner is live";
  EXPECT_EQ(std::find(shown.begin(), shown.end(), 0), shown.end()) << "the first banner, far behind, is not";
  EXPECT_TRUE(top->Banners()[9]->IsCycling());
  // Its button still leads on, through the banner now in view.
  EXPECT_TRUE(Shown(top->Banners()[9]->buttonBannerItem));
}

// The carousel's dots, one per running event, stay in a row centred under
// the banner and within its width however many events run: at the row's
// spacing while they fit, closer together beyond. The last dot is tapped
// where it is drawn and centres the last banner.
TEST_F(EventCenterTest, TheDotsOfManyRunningEventsKeepUnderTheBanner) {
  Ref<UiEventCenter> page;
  for (const int count : {3, 15, 30}) {
    SCOPED_TRACE(std::to_string(count) + " running events");
    std::vector<Ev> events;
    for (int i = 0; i < count; ++i) events.push_back({100 + i, -100, 3600, 1, i});
    Serve(events);
    if (page) {
      Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventLobbyGet>());
    } else {
      page = OpenCenter();
    }
    Settle();
    ASSERT_TRUE(page);
    auto top = page->BannerTop();
    ASSERT_TRUE(top);
    const auto& dots = top->uiframeBannerIndicator->Dots();
    ASSERT_EQ(dots.size(), static_cast<size_t>(count));
    const auto camera = Zov::UI_::Root()->UiCamera;
    const auto span = [&camera](const Ref<Widgets::Widget>& w) {
      float x0 = 1e9f, x1 = -1e9f;
      for (const auto& corner : w->worldCorners()) {
        const float x = camera->WorldToScreenPoint(corner).x;
        x0 = std::min(x0, x), x1 = std::max(x1, x);
      }
      return std::make_pair(x0, x1);
    };
    const auto [left, right] = span(top->Banners().at(0)->GetComponent<Widgets::Widget>());
    const auto [first0, first1] = span(dots.front()->GetComponent<Widgets::Widget>());
    const auto [last0, last1] = span(dots.back()->GetComponent<Widgets::Widget>());
    EXPECT_GE(first0, left) << "the first dot starts under the banner";
    EXPECT_LE(last1, right) << "the last dot ends under the banner";
    EXPECT_NEAR((first0 + last1) / 2, (left + right) / 2, 1.0f) << "the row is centred under the banner";
    for (size_t i = 1; i < dots.size(); ++i) {
      const auto [a0, a1] = span(dots[i - 1]->GetComponent<Widgets::Widget>());
      const auto [b0, b1] = span(dots[i]->GetComponent<Widgets::Widget>());
      EXPECT_LE(a1, b0) << "dot " << i - 1 << " lies over dot " << i;
    }
    Tap(dots.back());
    EXPECT_EQ(top->CurrentIndex(), count - 1);
  }
}

TEST_F(EventCenterTest, ACardABannerAndTheCalendarButtonLeadOnThroughTheirNodes) {
  Serve({{41, -100, 3600, 1, 0}, {42, 100, 3600, 1, 1}});
  auto page = OpenCenter();
  Settle();
  auto cards = page->uiframeEventList->VisibleCards();
  ASSERT_EQ(cards.size(), 2u);
  Tap(cards[1]->button);
  auto banner = page->BannerTop()->Banners().at(0);
  Tap(banner->buttonBannerItem);
  Tap(page->buttonCalinder);
  EXPECT_EQ(shortcuts, (std::vector<std::string>{std::string(kClickEvent) + "=42", std::string(kClickEvent) + "=41",
                                                 UiEventCenter::kCalendarNode}));
}

TEST_F(EventCenterTest, TheGuidesFindACardByItsEventCodeEvenBeyondTheDrawnCards) {
  std::vector<Ev> many;
  for (int32_t i = 0; i < 40; ++i) many.push_back({1000 + i, -100, 3600, 1, i});
  Serve(many);
  auto page = OpenCenter();
  Settle();
  using Zov::Scene::FindSceneObject::FindSceneObject;
  auto first = FindSceneObject::Get("1000", "MenuEventCategory");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetComponentInParent<C::UiFrameEventListItem>()->Information()->EventCode, 1000);
  // The last card is not drawn until the list is scrolled to it.
  auto last = FindSceneObject::Get("1039", "MenuEventCategory");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->GetComponentInParent<C::UiFrameEventListItem>()->Information()->EventCode, 1039);
  for (const char* id : {"999", "10x"}) EXPECT_FALSE(FindSceneObject::Get(id, "MenuEventCategory")) << id;
}

TEST_F(EventCenterTest, AnErrorAnswerShowsNothingAndAnAnswerAfterClosingChangesNothing) {
  answers[kLobbyPath] = R"({"status":1001})";
  auto page = OpenCenter();
  Settle();
  EXPECT_FALSE(Shown(page->uiframeEventList));
  EXPECT_FALSE(page->BannerTop());
  page->Close();
  StepFrames(2);

  Serve({{51, -100, 3600, 1, 0}});
  page = Zov::UI_::OpenContent<UiEventCenter>();
  ASSERT_TRUE(page);
  page->Close();  // before the answer is in
  Settle();
  ASSERT_TRUE(Zov::Data::Manager::Event::EventCenter()->GetEvent(51)) << "the answer came in";
  EXPECT_FALSE(page->BannerTop()) << "the closed page opened nothing";
  EXPECT_TRUE(page->uiframeEventList->Events().empty());
}

TEST_F(EventCenterTest, AnEventThatEndsWhileThePageIsOpenLeavesTheListWithTheNextLobby) {
  Serve({{61, -100, 3, 1, 0, 1}, {62, -100, 3600, 1, 1, 1}});
  auto page = OpenCenter();
  Settle();
  ASSERT_EQ(CardCodes(page), (std::vector<int32_t>{61, 62}));
  TakeCalls();
  // The server's next lobby has event 61 ended.
  Serve({{61, -200, -1, 1, 0, 1}, {62, -100, 3600, 1, 1, 1}});
  RunFor(5.0, 0.1);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kLobbyPath}) << "the end of an event asks for a fresh lobby";
  EXPECT_EQ(CardCodes(page), std::vector<int32_t>{62});
  EXPECT_EQ(BannerCodes(page), std::vector<int32_t>{62});
}

}  // namespace
}  // namespace EventCenterTest
