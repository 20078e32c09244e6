// The user search page opened as a content screen from its asset template,
// driven by taps against the client state and the fake web: the three lists,
// the name search, the filter and the pick.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/widgets/label_markup.h"

#include "common_fixture.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/guild_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/ui_user_search.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::UiUserSearch;
using Zov::Scene::Ui::Content::UiUserSearchItem;
using V = std::vector<std::string>;

P::AccountSummary User(const std::string& id, const std::string& name, int32_t power, const std::string& guild = "") {
  P::AccountSummary user;
  user.account_id = id;
  user.name = name;
  user.force_value = power;
  user.guild_short_name = guild;
  return user;
}

std::string Json(const P::AccountSummary& u) {
  return R"({"account_id":")" + u.account_id + R"(","name":")" + u.name + R"(","force_value":)" +
         std::to_string(u.force_value) + R"(,"guild_short_name":")" + u.guild_short_name + R"("})";
}

std::string JsonList(const std::vector<P::AccountSummary>& users) {
  std::string out;
  for (const auto& u : users) out += (out.empty() ? "" : ",") + Json(u);
  return "[" + out + "]";
}

class UiUserSearchTest : public CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({});
    // The portraits come from the icon pool, which loads the icon templates
    // through the sprite cache as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& kept = icons_[name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void Open(std::vector<std::string> more) {
    more.push_back("UiUserSearch");
    CommonFixture::Open(more);
  }
  // The sector council screens' way in: a content screen, then the caller's action.
  Ref<UiUserSearch> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiUserSearch>(ToLocalize(101690));
    if (!page) return page;
    StepFrames(3);
    page->SetContent([this](const P::AccountSummary& user) { picked.push_back(user.account_id + " " + user.name); });
    Settle();
    return page;
  }
  static V Names(const Ref<UiUserSearch>& page) {
    V names;
    for (const auto& row : page->Items()) {
      names.push_back(row->UserName() + (row->sceneObject()->activeSelf() ? "" : " (hidden)"));
    }
    return names;
  }
  // What the player sees: the active rows under the table, in their sibling order.
  static V ShownRows(const Ref<UiUserSearch>& page) {
    V names;
    const auto parent = page->table->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
      const auto child = parent->GetChild(i);
      const auto row = child ? child->sceneObject()->GetComponent<UiUserSearchItem>() : Ref<UiUserSearchItem>();
      if (row && row->sceneObject()->activeInHierarchy()) names.push_back(row->UserName());
    }
    return names;
  }
  static int RowObjects(const Ref<UiUserSearch>& page) {
    int count = 0;
    const auto parent = page->table->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
      const auto child = parent->GetChild(i);
      if (child && child->sceneObject()->GetComponent<UiUserSearchItem>()) ++count;
    }
    return count;
  }
  void ChooseList(const Ref<UiUserSearch>& page, const Ref<Widgets::Button>& button) {
    if (!page->togglePriority->IsToggle()) Tap(page->togglePriority);  // opens the list menu
    Tap(button);
    Settle();
  }
  static void StoreTop100(std::vector<P::AccountSummary> users) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CouncilTop100UserList>(std::move(users))});
  }
  static void StoreGuild(std::vector<P::AccountSummary> members) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMemberList>(std::move(members))});
  }
  std::string BodyOf(const std::string& path) const {
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i] == path) return bodies[i];
    }
    return "";
  }

  std::map<std::string, std::shared_ptr<Engine::Template>> icons_;
  V picked;
};

TEST_F(UiUserSearchTest, AnEmptyTop100IsAskedForOnceAndThenShownFromTheStore) {
  answers["/api/council/top100/get"] =
      R"({"status":0,"user_list":)" + JsonList({User("a", "Vega", 900, "SUN"), User("b", "Altair", 1200)}) + "}";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), (V{"/api/council/top100/get"}));
  EXPECT_EQ(Names(page), (V{"Vega", "Altair"}));  // the server's order
  EXPECT_EQ(page->labelSearch->text(), ToLocalize(101690));
  EXPECT_EQ(page->labelPriority->text(), ToLocalize(101925));
  const auto rows = page->Items();
  EXPECT_EQ(rows[0]->labelGuild->processedText(), "[SUN]");
  EXPECT_EQ(rows[1]->labelGuild->processedText(), "");
  EXPECT_EQ(rows[1]->labelPower->text(), "1,200");
  EXPECT_EQ(rows[0]->labelName->text(), "Vega");

  page->Close();
  StepFrames(3);
  auto again = OpenPage();
  ASSERT_TRUE(again);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Names(again), (V{"Vega", "Altair"}));
  EXPECT_EQ(again->PrevSearchType(), UiUserSearch::SearchType::force);
}

// Names and guild tags are what players typed: the rows show them exactly,
// with no colour or link made of them; the name filter reads the name itself.
TEST_F(UiUserSearchTest, PlayersNamesAndGuildTagsAreShownAsTyped) {
  StoreTop100({User("a", "[ff0000]x[-]", 900, "[url=http://a.b]"), User("b", "[b]Vega", 800, "ff0000")});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const auto rows = page->Items();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelName->processedText(), "[ff0000]x[-]");
  EXPECT_EQ(rows[0]->labelGuild->processedText(), "[[url=http://a.b]]");
  EXPECT_EQ(rows[1]->labelName->processedText(), "[b]Vega");
  EXPECT_EQ(rows[1]->labelGuild->processedText(), "[ff0000]");
  for (const auto& row : rows) {
    for (const auto& label : {row->labelName, row->labelGuild}) {
      const auto marked = Widgets::ParseMarkup(label->text(), true);
      EXPECT_EQ(marked.plain, label->processedText());
      EXPECT_TRUE(marked.runs.empty()) << label->text() << ": no colour, style or link of its own";
    }
  }
  page->FindSearchName("[ff");
  EXPECT_EQ(Names(page), (V{"[ff0000]x[-]", "[b]Vega (hidden)"}));
}

TEST_F(UiUserSearchTest, TheGuildListIsSortedByPowerKeepingTheOrderOfEqualsAndAskedOnlyWhenNotShown) {
  StoreTop100({User("a", "Vega", 900)});
  StoreGuild({User("g1", "Ray", 300), User("g2", "Ash", 700), User("g3", "Bo", 300), User("g4", "Cy", 700)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Names(page), (V{"Vega"}));

  ChooseList(page, page->buttonGuildPriority);
  EXPECT_EQ(Names(page), (V{"Ash", "Cy", "Ray", "Bo"}));
  EXPECT_EQ(page->labelPriority->text(), ToLocalize(100895));
  EXPECT_EQ(page->PrevSearchType(), UiUserSearch::SearchType::guild);
  EXPECT_FALSE(page->togglePriority->IsToggle());  // the menu closed

  // A second tap on the list shown does nothing: a changed member list is not
  // read, and the menu stays open.
  StoreGuild({User("g9", "Zed", 5)});
  ChooseList(page, page->buttonGuildPriority);
  EXPECT_EQ(Names(page), (V{"Ash", "Cy", "Ray", "Bo"}));
  EXPECT_TRUE(page->togglePriority->IsToggle());

  ChooseList(page, page->buttonForcePriority);
  EXPECT_EQ(Names(page), (V{"Vega"}));
  EXPECT_EQ(page->labelPriority->text(), ToLocalize(101925));
  EXPECT_TRUE(TakeCalls().empty());
}

// Reopened after its guild list was shown, with the top 100 to be asked for
// again (a new session emptied it): the page names the top 100 it shows, and
// the guild button shows the guild again instead of doing nothing.
TEST_F(UiUserSearchTest, AReopenedPageWhoseTop100IsAskedForAgainNamesTheTop100AndItsGuildButtonWorks) {
  StoreTop100({User("a", "Vega", 900)});
  StoreGuild({User("g1", "Ray", 300)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ChooseList(page, page->buttonGuildPriority);
  ASSERT_EQ(Names(page), (V{"Ray"}));
  page->Close();
  StepFrames(3);

  StoreTop100({});
  answers["/api/council/top100/get"] = R"({"status":0,"user_list":)" + JsonList({User("b", "Altair", 1200)}) + "}";
  auto again = OpenPage();
  ASSERT_TRUE(again);
  EXPECT_EQ(TakeCalls(), (V{"/api/council/top100/get"}));
  EXPECT_EQ(Names(again), (V{"Altair"}));
  EXPECT_EQ(again->labelPriority->text(), ToLocalize(101925));
  EXPECT_EQ(again->PrevSearchType(), UiUserSearch::SearchType::force);
  ChooseList(again, again->buttonGuildPriority);
  EXPECT_EQ(Names(again), (V{"Ray"}));

  // Reopened once more with a refused top-100 request: no row of the last
  // opening's guild list stays.
  again->Close();
  StepFrames(3);
  StoreTop100({});
  answers["/api/council/top100/get"] = R"({"status":1})";
  auto third = OpenPage();
  ASSERT_TRUE(third);
  EXPECT_EQ(TakeCalls(), (V{"/api/council/top100/get"}));
  EXPECT_TRUE(Names(third).empty());
  EXPECT_TRUE(ShownRows(third).empty());
}

TEST_F(UiUserSearchTest, TheMessageListAsksForThePartnersOfRecentRoomsWithoutTheGuildRoom) {
  StoreTop100({User("a", "Vega", 900)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  answers["/api/user/account/private_message/get_recent"] = R"({"status":0,"recent_message":{
      "old":{"last_message":{"time_stamp":100}},
      "GUILD":{"last_message":{"time_stamp":900}},
      "new":{"last_message":{"time_stamp":500}}}})";
  answers["/api/common/multiple_user_info"] =
      R"({"status":0,"user_infos":)" + JsonList({User("old", "Old", 10), User("new", "New", 20)}) + "}";
  ChooseList(page, page->buttonMessagePriority);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/private_message/get_recent", "/api/common/multiple_user_info"}));
  const std::string body = bodies.back();
  EXPECT_NE(body.find(R"("account_ids":["new","old"])"), std::string::npos) << body;
  EXPECT_EQ(Names(page), (V{"New", "Old"}));
  EXPECT_EQ(page->labelPriority->text(), ToLocalize(100896));

  // A failed request leaves the page as it was.
  ChooseList(page, page->buttonForcePriority);
  answers["/api/user/account/private_message/get_recent"] = R"({"status":1})";
  ChooseList(page, page->buttonMessagePriority);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/private_message/get_recent"}));
  EXPECT_EQ(Names(page), (V{"Vega"}));
}

TEST_F(UiUserSearchTest, TheNameSearchAsksTheServerShowsTheOneFoundOrSaysNoneWasFound) {
  StoreTop100({User("a", "Vega", 900), User("b", "Altair", 800)});
  auto page = OpenPage();
  ASSERT_TRUE(page);

  answers["/api/common/user/find"] = R"({"status":0,"user_info":null})";
  Type(page->inputField, "Nobody");
  Tap(page->buttonSearch);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{"/api/common/user/find"}));
  EXPECT_NE(bodies.back().find(R"("name":"Nobody")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("no_guild":false)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (V{ToLocalize(103299)}));
  EXPECT_EQ(Names(page), (V{"Vega", "Altair"}));

  answers["/api/common/user/find"] = R"({"status":0,"user_info":)" + Json(User("n", "Nova", 42)) + "}";
  Type(page->inputField, " Nova");
  Tap(page->buttonSearch);
  Settle();
  EXPECT_NE(bodies.back().find(R"("name":" Nova")"), std::string::npos) << "the text as typed";
  EXPECT_EQ(Names(page), (V{"Nova"}));

  // A failed search changes nothing: the list stays, and it is not told as
  // a name that nobody has.
  ui->toasts.clear();
  answers["/api/common/user/find"] = R"({"status":1})";
  Type(page->inputField, "Vega");
  Tap(page->buttonSearch);
  Settle();
  EXPECT_EQ(Names(page), (V{"Nova"}));
  EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(103299)), 0);

  // Only blanks: the list empties and nothing is asked.
  TakeCalls();
  Type(page->inputField, "   ");
  Tap(page->buttonSearch);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Names(page).empty());
}

TEST_F(UiUserSearchTest, PickingARowClosesThePageAndHandsTheSummaryToTheCaller) {
  StoreTop100({User("a", "Vega", 900), User("b", "Altair", 800)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const auto rows = page->Items();
  ASSERT_EQ(rows.size(), 2u);
  Tap(rows[1]);
  EXPECT_FALSE(page->IsOpened());
  EXPECT_EQ(ui->OpenBoxCount(), 0u);
  EXPECT_EQ(picked, (V{"b Altair"}));

  // Without a caller's action the pick only closes the page.
  auto again = Zov::UI_::OpenContent<UiUserSearch>(ToLocalize(101690));
  ASSERT_TRUE(again);
  StepFrames(3);
  again->SetContent(nullptr);
  Settle();
  Tap(again->Items()[0]);
  EXPECT_FALSE(again->IsOpened());
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(UiUserSearchTest, TheNameFilterHidesRowsWhoseNameDoesNotHoldTheText) {
  StoreTop100({User("a", "Nova", 3), User("b", "Vega", 2), User("c", "nOVEMBER", 1)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const std::pair<const char*, V> cases[] = {
      {"", {"Nova", "Vega", "nOVEMBER"}},
      {"v", {"Nova", "Vega", "nOVEMBER"}},  // one character filters nothing
      {"ov", {"Nova", "Vega (hidden)", "nOVEMBER"}},
      {"NOV", {"Nova", "Vega (hidden)", "nOVEMBER"}},
      {"ega", {"Nova (hidden)", "Vega", "nOVEMBER (hidden)"}},
      {"zz", {"Nova (hidden)", "Vega (hidden)", "nOVEMBER (hidden)"}},
      {"a", {"Nova", "Vega", "nOVEMBER"}},  // every row shown again first
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(text);
    page->FindSearchName(text);
    EXPECT_EQ(Names(page), shown);
  }
}

// Names are written in every script: the filter folds the case of each.
TEST_F(UiUserSearchTest, TheNameFilterFoldsTheCaseOfEveryScript) {
  StoreTop100({User("a", "Élise", 3), User("b", "ΩMEGA", 2), User("c", "Борис", 1)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const std::pair<const char*, V> cases[] = {
      {"éL", {"Élise", "ΩMEGA (hidden)", "Борис (hidden)"}},
      {"ωme", {"Élise (hidden)", "ΩMEGA", "Борис (hidden)"}},
      {"бОР", {"Élise (hidden)", "ΩMEGA (hidden)", "Борис"}},
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(text);
    page->FindSearchName(text);
    EXPECT_EQ(Names(page), shown);
  }
}

TEST_F(UiUserSearchTest, TheRowsOfAnEarlierListGoBackToThePoolAndAreReusedInTheNewOrder) {
  StoreTop100({User("a", "Vega", 900), User("b", "Altair", 800), User("c", "Deneb", 700)});
  StoreGuild({User("g1", "Ray", 300), User("g2", "Ash", 700)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(ShownRows(page), (V{"Vega", "Altair", "Deneb"}));

  ChooseList(page, page->buttonGuildPriority);
  EXPECT_EQ(ShownRows(page), (V{"Ash", "Ray"}));
  EXPECT_EQ(RowObjects(page), 3);

  ChooseList(page, page->buttonForcePriority);
  EXPECT_EQ(ShownRows(page), (V{"Vega", "Altair", "Deneb"}));
  EXPECT_EQ(RowObjects(page), 3);

  Type(page->inputField, "  ");
  Tap(page->buttonSearch);
  Settle();
  EXPECT_TRUE(ShownRows(page).empty());

  // Opened again, the pooled page shows the stored list once, with the rows it made before.
  page->Close();
  StepFrames(3);
  auto again = OpenPage();
  ASSERT_TRUE(again);
  EXPECT_EQ(ShownRows(again), (V{"Vega", "Altair", "Deneb"}));
  if (again == page) {
    EXPECT_EQ(RowObjects(again), 3);
  }
}

}  // namespace
}  // namespace CommonWidgetsTest
