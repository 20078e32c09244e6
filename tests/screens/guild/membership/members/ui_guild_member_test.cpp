// The member list as the home page's member button opens it (groups, counts,
// order, what each viewer sees of a cell), the member actions popup's
// buttons by viewer and target (a table of cases), the exact requests of
// the administration actions after their confirmations, and the expulsion
// and join-request paths.
#include <gtest/gtest.h>

#include "platform/engine/messages.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "screens/guild/membership/members/ui_popup_guild_member.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"
#include "data/store/categories/common.h"
#include "data/store/account_state.h"
#include "support/allocation_count.h"
#include "support/panel_rows.h"

namespace GuildMemberTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace GMb = Zov::Scene::Ui::Content::Guild::GuildMember;
namespace GM = Zov::Scene::Ui::Content::Guild::GuildMain;
using Engine::Ref;
using Zov::Scene::Ui::Result;
using V = std::vector<std::string>;
using Action = GMb::UiPopupGuildMember::MemberAction;
using Income = GMb::UiPopupGuildMember::Income;

constexpr double kNow = 1'800'000'000.0;
constexpr int64_t kAll = -1;

int64_t Bit(Zov::Data::Target::GuildPermission p) { return int64_t{1} << static_cast<int>(p); }

P::AccountSummary Member(const std::string& id, const std::string& name, int rank, int position = 0, int level = 10,
                         int force = 1000, bool online = true) {
  P::AccountSummary m;
  m.account_id = id;
  m.name = name;
  m.guild_rank = rank;
  m.guild_position = position;
  m.level = level;
  m.force_value = force;
  m.profile_image = "1";
  m.update_time = online ? static_cast<int32_t>(kNow) - 2 : static_cast<int32_t>(kNow) - 7200;
  return m;
}

std::string Text(const Ref<Widgets::Label>& label) { return label ? label->text() : std::string("<none>"); }

class GuildMemberTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildMain", "UiGuildMember", "UiPopupGuildMember", "UiPopupGuildMemberDeport",
          "UiGuildMemberAppointment", "UiPopupGuildMemberRemark", "MessageBox"});
    auto providers = P::RecordContext::Current();
    providers.MyAccountId = [] { return std::string("me"); };
    providers.SynchronizedSecond = [] { return kNow; };
    saved = P::RecordContext::Install(providers);
  }
  void TearDown() override {
    P::RecordContext::Install(saved);
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::error_code.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The player's guild 7 with the player at `myRank`, the ranks' masks and
  // the member list held and answered by the fake server.
  void Join(int myRank, int64_t mask, std::vector<P::AccountSummary> members, int myPosition = 0) {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->name = "Dev";
    guild->short_name = "DEV";
    guild->rank_names = {"Recruit", "Member", "Officer", "Vice", "MASTER"};
    guild->permissions = {mask, mask, mask, mask};
    auto me = Member("me", "Me", myRank, myPosition);
    members.insert(members.begin(), me);
    list = members;
    answers["/api/guild/members"] = R"({"status":0,"user_list":)" + Zov::X::XJsonParser::ToJson(members) + "}";
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    // A hand-over and a takeover answer with the guild and its members.
    const std::string handedOver = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) +
                                   R"(,"user_list":)" + Zov::X::XJsonParser::ToJson(members) + "}";
    answers["/api/guild/edit/transfer_master"] = handedOver;
    answers["/api/guild/edit/change_master"] = handedOver;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::MyGuild>(7, myRank), guild, std::make_shared<P::GuildMemberList>(members)});
  }
  // As the player gets there: the home page's member button.
  Ref<GMb::UiGuildMember> OpenList() {
    auto home = Zov::UI_::OpenContent<GM::UiGuildMain>(std::string("Guild"));
    EXPECT_TRUE(home);
    if (!home) return {};
    StepFrames(25);
    Tap(home->buttonMember);
    Settle();
    StepFrames(25);
    auto page = Zov::UI_::GetTopContent<GMb::UiGuildMember>();
    EXPECT_TRUE(page) << "the member page is on top";
    return page;
  }
  // Four rank groups of `each` members: rank 1's named from "Mate 1000" up,
  // rank 2's from "Mate 2000" up and so on, each group's in that order.
  static std::vector<P::AccountSummary> FourLongGroups(int each) {
    std::vector<P::AccountSummary> members;
    for (int rank = 1; rank <= 4; ++rank) {
      for (int i = 0; i < each; ++i) {
        const std::string n = std::to_string(rank * 1000 + i);
        members.push_back(Member("m" + n, "Mate " + n, rank, 0, 5, 100000 - i));
      }
    }
    return members;
  }
  // The member cells made over every group of the page (the master's and the
  // applicants' too), shown or not.
  static size_t CellsMade(const Ref<GMb::UiGuildMember>& page) {
    size_t made = 0;
    for (const auto& group : {page->rank5, page->rank4, page->rank3, page->rank2, page->rank1, page->waitJoin}) {
      if (!group || !group->table) continue;
      const auto table = group->table->transform();
      for (int i = 0; i < table->childCount(); ++i) {
        const auto child = table->GetChild(i);
        if (child && child->sceneObject()->GetComponent<GMb::UiGuildMemberBase>()) ++made;
      }
    }
    return made;
  }
  static V Names(const Ref<GMb::UiGuildMemberContainer>& group) {
    V names;
    for (const auto& cell : group->Items()) names.push_back(cell->MemberData().name);
    return names;
  }
  static Ref<GMb::UiGuildMemberBase> Cell(const Ref<GMb::UiGuildMemberContainer>& group, const std::string& name) {
    for (const auto& cell : group->Items()) {
      if (cell->MemberData().name == name) return cell;
    }
    return {};
  }
  Ref<GMb::UiPopupGuildMember> TapMember(const Ref<GMb::UiGuildMemberContainer>& group, const std::string& name) {
    if (!group->toggle->IsToggle()) Tap(group->toggle);  // unfold the group
    auto cell = Cell(group, name);
    EXPECT_TRUE(cell) << name;
    if (!cell) return {};
    Tap(cell->button);
    StepFrames(25);
    return Zov::UI_::GetTopPopup<GMb::UiPopupGuildMember>();
  }
  static V Visible(const Ref<GMb::UiPopupGuildMember>& popup) {
    static const char* const kNames[] = {"teleportInvite", "detailView", "defenceSupport", "resourceSupport",
                                         "commmand", "deport", "demote", "promote", "transferMaster", "markName",
                                         "accept", "deny", "masterChange", "dismiss", "mail"};
    V shown;
    for (int i = 0; i < GMb::UiPopupGuildMember::kActionCount; ++i) {
      auto button = popup->Button(static_cast<Action>(i));
      if (button && button->sceneObject()->activeSelf()) shown.push_back(kNames[i]);
    }
    return shown;
  }
  // TakeCalls empties the paths only: the bodies of the paths still held are the last ones.
  std::string LastBody(const std::string& path) const {
    const size_t offset = bodies.size() - calls.size();
    for (size_t i = calls.size(); i-- > 0;) {
      if (calls[i] == path) return bodies[offset + i];
    }
    return "<not sent>";
  }

  P::RecordContext::Providers saved;
  std::vector<P::AccountSummary> list;
};

// ---- the list ----

TEST_F(GuildMemberTest, TheGroupsCountTheirMembersAndOrderThemOnlineFirstThenPowerLevelAndName) {
  Join(5, kAll,
       {Member("a", "Bob", 1, 0, 5, 100), Member("b", "Amy", 1, 0, 5, 100), Member("c", "Zed", 1, 0, 9, 100),
        Member("d", "Strong", 1, 0, 50, 9999, false), Member("e", "Weak", 1, 0, 3, 50)});
  auto page = OpenList();
  ASSERT_TRUE(page);
  EXPECT_EQ(Names(page->rank1), V({"Zed", "Amy", "Bob", "Weak", "Strong"}))
      << "an offline member with more power still comes after every online one";
  EXPECT_EQ(Text(page->rank1->labelCounts[0]), "4/5");
  EXPECT_EQ(Text(page->rank5->labelCounts[0]), "1/1") << "the master is online";
  EXPECT_EQ(Text(page->rank5->labelRankNames[0]), "Master") << "the stored MASTER shows as text 101428";
  EXPECT_EQ(Text(page->rank1->labelRankNames[0]), "Recruit");
  EXPECT_EQ(Text(page->rank2->labelCounts[0]), "0/0");
  EXPECT_FALSE(page->rank2->widgetUnfoldBg->sceneObject()->activeSelf()) << "an empty rank has no body";
  const int cell = page->memberTemplate->sceneObject()->GetComponent<Widgets::Widget>()->height();
  // A row is a cell with the group table's spacing above and below it.
  const int row = cell + 2 * static_cast<int>(page->rank1->table->padding.y);
  EXPECT_EQ(page->rank1->widgetUnfoldBg->height(), 3 * row) << "five members: three rows of two";
  EXPECT_TRUE(page->rank5->toggle->IsToggle()) << "only the master's group opens unfolded";
  EXPECT_FALSE(page->rank1->toggle->IsToggle());
  // The player's own cell reads online in any case; an offline member shows how long ago.
  auto strong = Cell(page->rank1, "Strong");
  ASSERT_TRUE(strong);
  EXPECT_NE(Text(strong->labelOnline), "Online");
  EXPECT_EQ(Text(Cell(page->rank1, "Zed")->labelLevelValue), "9");
}

// A long list is scrolled by a finger put on a member or on a group's
// header, as on any list: the rows pass the drag to the page's scroll view,
// and a tap on a member still opens its popup.
TEST_F(GuildMemberTest, AFingerDraggedOnAMemberOrAHeaderScrollsTheList) {
  std::vector<P::AccountSummary> members;
  for (int i = 0; i < 300; ++i) members.push_back(Member("m" + std::to_string(i), "Mate " + std::to_string(i), 1));
  Join(5, kAll, members);
  auto page = OpenList();
  ASSERT_TRUE(page && page->scrollView);
  Tap(page->rank1->toggle);  // unfold the 300: far more than the view holds
  StepFrames(25);
  const auto drag = [this, &page](const Ref<Engine::Transform>& start) {
    // On the middle of the row's collider, where a finger goes.
    auto box = start->sceneObject()->GetComponent<Widgets::BoxCollider>();
    const Engine::Vector3 at = box ? start->TransformPoint(box->center) : start->position();
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(at);
    const float before = page->scrollView->transform()->localPosition().y;
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + 30.0f * static_cast<float>(i)));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + 300.0f));
    StepFrames(60);
    return page->scrollView->transform()->localPosition().y - before;
  };
  EXPECT_GT(std::abs(drag(page->rank1->toggle->transform())), 50.0f) << "a drag on a header does not scroll";
  // The member row nearest the middle of the view, where the finger goes.
  const auto nearestTheMiddle = [&page] {
    const auto corners = page->scrollView->panel()->worldCorners();
    const float middle = (corners[0].y + corners[2].y) * 0.5f;
    Ref<GMb::UiGuildMemberBase> cell;
    for (const auto& c : page->rank1->Items()) {
      if (!c || !c->button) continue;
      if (!cell || std::abs(c->button->transform()->position().y - middle) <
                       std::abs(cell->button->transform()->position().y - middle)) {
        cell = c;
      }
    }
    return cell;
  };
  auto cell = nearestTheMiddle();
  ASSERT_TRUE(cell);
  EXPECT_GT(std::abs(drag(cell->button->transform())), 100.0f) << "a drag on a member row does not scroll";
  cell = nearestTheMiddle();
  ASSERT_TRUE(cell);
  auto popup = TapMember(page->rank1, cell->MemberData().name);
  EXPECT_TRUE(popup) << "a tap on a member still opens it";
}

// Dragged up to its end by a finger, the list shows the last group's last
// member whole at the bottom of its view (the group's body spans its rows,
// the rows' spacing included), where a tap opens that member.
TEST_F(GuildMemberTest, DraggedToItsEndTheListShowsTheLastMemberWholeWhereATapOpensIt) {
  Join(5, kAll, FourLongGroups(3));
  auto page = OpenList();
  ASSERT_TRUE(page && page->scrollView);
  // From the bottom up, so that each header is still in view when tapped.
  for (const auto& group : {page->rank1, page->rank2, page->rank3, page->rank4}) Tap(group->toggle);
  StepFrames(25);
  const auto panel = page->scrollView->panel();
  const auto lastWhole = [&page, &panel] { return ZovTest::LowestWholeRow(panel, page->rank1->Items()); };
  const auto last = [&page] { return Cell(page->rank1, "Mate 1002"); };
  for (int i = 0; i < 10 && !(last() && lastWhole() == last()); ++i) {
    std::vector<Ref<GMb::UiGuildMemberBase>> cells;
    for (const auto& group : {page->rank4, page->rank3, page->rank2, page->rank1}) {
      for (const auto& cell : group->Items()) cells.push_back(cell);
    }
    const auto start = ZovTest::LowestWholeRow(panel, cells);
    ASSERT_TRUE(start) << "no member shown whole to put a finger on";
    DragFrom(start->button->transform(), 400.0f);
    StepFrames(120);
  }
  ASSERT_TRUE(last()) << "the last member has no cell at the list's end";
  EXPECT_EQ(lastWhole(), last()) << "the last member is cut at the bottom of the view";
  // Nothing lies below the last row: another drag up leaves it where it is.
  const float before = last()->transform()->position().y;
  DragFrom(last()->button->transform(), 400.0f);
  StepFrames(120);
  EXPECT_NEAR(last()->transform()->position().y, before, 0.5f);
  // The list ends where the group's body does (the list's length is known
  // from the bodies while a group's rows have no cells yet): the body holds
  // the last row, spacing and all.
  const auto lowestOf = [](const Ref<Widgets::Widget>& w) {
    float y = w->worldCorners()[0].y;
    for (const auto& c : w->worldCorners()) y = std::min(y, c.y);
    return y;
  };
  EXPECT_LE(lowestOf(page->rank1->widgetUnfoldBg), lowestOf(last()->GetComponent<Widgets::Widget>()) + 0.01f)
      << "the last row hangs below its group's body";
  Tap(last()->button);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<GMb::UiPopupGuildMember>();
  ASSERT_TRUE(popup) << "a tap on the last member opens no popup";
  EXPECT_EQ(Text(popup->labelName), "Mate 1002");
}

// A thousand members keep about a screenful of cells alive: the rows near
// the view have cells, placed where the table would place them all, and the
// rows a finger brings into view get cells filled with their own members, a
// tap on which opens that member.
TEST_F(GuildMemberTest, AThousandMembersKeepAScreenfulOfCellsFilledAsTheyScrollIntoView) {
  std::vector<P::AccountSummary> members;
  // Power falls with the number, so the list's order is the numbers' order.
  for (int i = 0; i < 1000; ++i) members.push_back(Member("m" + std::to_string(i), "Mate " + std::to_string(i), 1, 0, 5, 100000 - i));
  Join(5, kAll, members);
  auto page = OpenList();
  ASSERT_TRUE(page && page->scrollView);
  Tap(page->rank1->toggle);
  StepFrames(25);
  const int cellHeight = page->memberTemplate->sceneObject()->GetComponent<Widgets::Widget>()->height();
  const int rowHeight = cellHeight + 2 * static_cast<int>(page->rank1->table->padding.y);
  EXPECT_EQ(page->rank1->widgetUnfoldBg->height(), 500 * rowHeight) << "the body is as long as all the rows";
  const auto shown = [&page] {
    std::vector<int> numbers;
    for (const auto& cell : page->rank1->Items()) numbers.push_back(std::stoi(cell->MemberData().name.substr(5)));
    return numbers;
  };
  const auto before = shown();
  ASSERT_FALSE(before.empty());
  EXPECT_LT(before.size(), 60u) << "cells for every member, not for the rows in view";
  EXPECT_EQ(before.front(), 0) << "the list opens at its top";
  for (size_t k = 1; k < before.size(); ++k) EXPECT_EQ(before[k], before[k - 1] + 1) << "one run of rows";
  // Two to a row, one cell height apart, as the table lays them out.
  const auto items = page->rank1->Items();
  ASSERT_GE(items.size(), 3u);
  EXPECT_FLOAT_EQ(items[0]->transform()->localPosition().y, items[1]->transform()->localPosition().y);
  EXPECT_LT(items[0]->transform()->localPosition().x, items[1]->transform()->localPosition().x);
  EXPECT_FLOAT_EQ(items[0]->transform()->localPosition().y - items[2]->transform()->localPosition().y,
                  static_cast<float>(cellHeight) + page->rank1->table->padding.y * 2.0f);

  // Long strokes up the screen, each from the member row nearest the lower
  // quarter of the view (the rows take the finger's drag for the list).
  for (int stroke = 0; stroke < 4; ++stroke) {
    const auto corners = page->scrollView->panel()->worldCorners();
    const float low = corners[0].y * 0.75f + corners[2].y * 0.25f;
    Ref<GMb::UiGuildMemberBase> from;
    for (const auto& c : page->rank1->Items()) {
      const float y = c->button->transform()->position().y;
      if (y < corners[0].y || y > corners[2].y) continue;
      if (!from || std::abs(y - low) < std::abs(from->button->transform()->position().y - low)) from = c;
    }
    ASSERT_TRUE(from) << "no member row in view";
    auto box = from->button->sceneObject()->GetComponent<Widgets::BoxCollider>();
    const Engine::Vector3 at = box ? from->button->transform()->TransformPoint(box->center)
                                   : from->button->transform()->position();
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(at);
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + 40.0f * static_cast<float>(i)));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + 400.0f));
    StepFrames(60);
  }
  const auto after = shown();
  ASSERT_FALSE(after.empty());
  EXPECT_GT(after.front(), before.back()) << "the rows now in view were below the first screen";
  EXPECT_LT(after.size(), 60u);
  for (size_t k = 1; k < after.size(); ++k) EXPECT_EQ(after[k], after[k - 1] + 1);
  // The cells that left the view came back for the rows that entered it: a
  // screenful was ever made, and only the cells in use show.
  const auto table = page->rank1->table->transform();
  size_t made = 0, showing = 0;
  for (int i = 0; i < table->childCount(); ++i) {
    const auto child = table->GetChild(i);
    if (!child || !child->sceneObject()->GetComponent<GMb::UiGuildMemberBase>()) continue;
    ++made;
    if (child->sceneObject()->activeSelf()) ++showing;
  }
  EXPECT_LT(made, 60u) << "cells made anew as rows came into view";
  EXPECT_EQ(showing, after.size());
  // The cell nearest the middle of the view shows its own member and opens it.
  const auto corners = page->scrollView->panel()->worldCorners();
  const float middle = (corners[0].y + corners[2].y) * 0.5f;
  Ref<GMb::UiGuildMemberBase> cell;
  for (const auto& c : page->rank1->Items()) {
    if (!cell || std::abs(c->button->transform()->position().y - middle) <
                     std::abs(cell->button->transform()->position().y - middle)) {
      cell = c;
    }
  }
  ASSERT_TRUE(cell);
  const std::string name = cell->MemberData().name;
  EXPECT_EQ(Text(cell->labelName), name);
  auto popup = TapMember(page->rank1, name);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Shown().name, name);
}

// Four long rank groups, each unfolded in turn (one is open at a time) and
// scrolled from its top to its end: the cells a group lets go as they leave
// the view serve the rows that come into view, of this group or the next,
// and a folded group keeps the cells of its first rows. Once the first two
// groups have been through, the further groups make no cell; every cell
// shows a member of its own group in the list's order.
TEST_F(GuildMemberTest, EachGroupUnfoldedInTurnTakesTheCellsTheOthersLetGo) {
  Join(5, kAll, FourLongGroups(120));
  auto page = OpenList();
  ASSERT_TRUE(page && page->scrollView);
  const std::vector<Ref<GMb::UiGuildMemberContainer>> groups{page->rank4, page->rank3, page->rank2, page->rank1};
  // The open group's cells show its members, one run in list order; a
  // folded group keeps the cells of its first members.
  const auto check = [&](size_t open, float at) {
    for (size_t g = 0; g < groups.size(); ++g) {
      const auto items = groups[g]->Items();
      ASSERT_FALSE(items.empty()) << "group " << g << " at " << at;
      if (g != open) {
        EXPECT_EQ(items.front()->MemberData().name, "Mate " + std::to_string((4 - g) * 1000))
            << "folded group " << g << " at " << at;
      }
      int last = -1;
      for (const auto& cell : items) {
        const int number = std::stoi(cell->MemberData().name.substr(5));
        EXPECT_EQ(number / 1000, 4 - static_cast<int>(g)) << "group " << g << " shows " << number << " at " << at;
        if (last >= 0) {
          EXPECT_EQ(number, last + 1) << "at " << at;
        }
        last = number;
        EXPECT_EQ(Text(cell->labelName), cell->MemberData().name);
      }
    }
  };
  size_t firstGroupsCells = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    // Back at the top, the open group folded, then the next one unfolded.
    page->scrollView->SetDragAmount(0.0f, 0.0f, false);
    StepFrames(2);
    if (g > 0) {
      Tap(groups[g - 1]->toggle);
      StepFrames(25);
    }
    Tap(groups[g]->toggle);
    StepFrames(25);
    ASSERT_TRUE(groups[g]->toggle->IsToggle()) << g;
    for (float at = 0.0f; at <= 1.0f; at += 0.02f) {
      page->scrollView->SetDragAmount(0.0f, at, false);
      StepFrame();
    }
    StepFrames(2);
    check(g, 1.0f);
    if (g == 1) firstGroupsCells = CellsMade(page);
    if (g > 1) {
      EXPECT_EQ(CellsMade(page), firstGroupsCells) << "group " << g << " made cells of its own";
    }
    page->scrollView->SetDragAmount(0.0f, 0.5f, false);
    StepFrames(2);
    check(g, 0.5f);
  }
}

// Four long rank groups unfolded at once and a finger stroking the page from
// the top to the end and back: the cells leave one group's view and come
// into the next group's, so they move from table to table. Once the first
// group boundary has been crossed every cell the page needs is made, and a
// cell moving between groups then asks the heap for nothing; every cell
// shows a member of its own group, in the list's order.
TEST_F(GuildMemberTest, CellsMovingFromGroupToGroupUnderAFingerAskTheHeapForNothing) {
  Join(5, kAll, FourLongGroups(60));
  auto page = OpenList();
  ASSERT_TRUE(page && page->scrollView);
  const std::vector<Ref<GMb::UiGuildMemberContainer>> groups{page->rank4, page->rank3, page->rank2, page->rank1};
  // The page unfolds a group by code as it opens; the four here at once.
  for (const auto& group : groups) group->SetToggle(true);
  StepFrames(25);
  for (const auto& group : groups) ASSERT_TRUE(group->toggle->IsToggle());
  // A stroke from the member row nearest the middle of the view, up the
  // screen (`way` 1) or down it (-1), and the glide after it; with `asked`,
  // what the finger's frames ask of the heap is added to it.
  const auto stroke = [&](float way, uint64_t* asked = nullptr) {
    const auto corners = page->scrollView->panel()->worldCorners();
    const float middle = (corners[0].y + corners[2].y) * 0.5f;
    Ref<GMb::UiGuildMemberBase> from;
    for (const auto& group : groups) {
      for (const auto& c : group->Items()) {
        const float y = c->button->transform()->position().y;
        if (y < corners[0].y || y > corners[2].y) continue;
        if (!from || std::abs(y - middle) < std::abs(from->button->transform()->position().y - middle)) from = c;
      }
    }
    if (!from) return false;
    auto box = from->button->sceneObject()->GetComponent<Widgets::BoxCollider>();
    const Engine::Vector3 at = box ? from->button->transform()->TransformPoint(box->center)
                                   : from->button->transform()->position();
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(at);
    std::optional<ZovTest::AllocationCount> count;
    if (asked) count.emplace();
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + way * 40.0f * static_cast<float>(i)));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + way * 400.0f));
    StepFrames(60);
    if (asked) *asked += count->Count();
    return true;
  };
  const auto expectOwnMembers = [&](const char* when) {
    for (size_t g = 0; g < groups.size(); ++g) {
      int last = -1;
      for (const auto& cell : groups[g]->Items()) {
        const int number = std::stoi(cell->MemberData().name.substr(5));
        EXPECT_EQ(number / 1000, 4 - static_cast<int>(g)) << "group " << g << " shows " << number << " " << when;
        if (last >= 0) {
          EXPECT_EQ(number, last + 1) << when;
        }
        last = number;
        EXPECT_EQ(Text(cell->labelName), cell->MemberData().name) << when;
      }
    }
  };
  // Down into the second group: the cells of a view across a boundary are made.
  for (int i = 0; i < 40 && !page->rank4->Items().empty(); ++i) ASSERT_TRUE(stroke(1.0f));
  ASSERT_TRUE(page->rank4->Items().empty()) << "the strokes never left the first group";
  const size_t made = CellsMade(page);
  uint64_t asked = 0;
  // On to the last group's end, then back up to the first group.
  int strokes = 0;
  for (; strokes < 80 && (page->rank1->Items().empty() || page->rank1->Items().back()->MemberData().name != "Mate 1059");
       ++strokes) {
    ASSERT_TRUE(stroke(1.0f, &asked));
    expectOwnMembers("on the way down");
  }
  EXPECT_EQ(page->rank1->Items().back()->MemberData().name, "Mate 1059") << "the strokes reached the end";
  for (int i = 0; i < 80 && page->rank4->Items().empty(); ++i) {
    ASSERT_TRUE(stroke(-1.0f, &asked));
    expectOwnMembers("on the way up");
  }
  EXPECT_FALSE(page->rank4->Items().empty()) << "the strokes came back to the first group";
  EXPECT_EQ(CellsMade(page), made) << "cells made after the first boundary";
  if (ZovTest::AllocationCount::Available()) {
    EXPECT_EQ(asked, 0u) << "over " << strokes << " strokes down and back";
  }
}

TEST_F(GuildMemberTest, WithoutTheMemberPermissionsLevelAndOnlineStayHidden) {
  Join(1, 0, {Member("m", "Mate", 2, 0, 20, 5000, false)});
  auto page = OpenList();
  ASSERT_TRUE(page);
  Tap(page->rank2->toggle);
  auto mate = Cell(page->rank2, "Mate");
  ASSERT_TRUE(mate);
  EXPECT_FALSE(mate->labelLevelValue->sceneObject()->activeSelf());
  EXPECT_FALSE(mate->labelOnline->sceneObject()->activeSelf());
  EXPECT_EQ(Text(page->rank5->labelCounts[0]), "0/1") << "no master in the list: none of the one is online";
}

TEST_F(GuildMemberTest, AnotherGuildShowsItsCountsTwiceAndNoPermissionDetails) {
  Join(5, kAll, {});
  std::vector<P::AccountSummary> others;
  for (int i = 0; i < 7; ++i) others.push_back(Member("o" + std::to_string(i), "O" + std::to_string(i), 2, 0, 9, 10, i < 2));
  others.push_back(Member("om", "Other Master", 5, 0, 9, 10, false));
  auto guild = std::make_shared<Zov::Data::Target::Guild>();
  guild->guild_id = 99;
  guild->rank_names = {"a", "b", "c", "d", "e"};
  auto page = Zov::UI_::OpenContent<GMb::UiGuildMember>(std::string("Members"));
  ASSERT_TRUE(page);
  page->SetContent(3, guild, others);
  StepFrames(3);
  EXPECT_FALSE(page->IsMyGuild());
  EXPECT_EQ(Text(page->rank2->labelCounts[0]), "7/7");
  EXPECT_EQ(Text(page->rank5->labelCounts[0]), "1/1");
  auto cell = Cell(page->rank2, "O0");
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->labelLevelValue->sceneObject()->activeSelf());
  EXPECT_FALSE(cell->labelOnline->sceneObject()->activeSelf());
  // Its member popup offers the profile alone.
  auto popup = TapMember(page->rank2, "O0");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->CurrentIncome(), Income::other);
  EXPECT_EQ(Visible(popup), V{"detailView"});
  // The player's own member list changing meanwhile leaves the other guild's.
  auto mine = list;
  mine.push_back(Member("n1", "Newcomer", 2, 0));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMemberList>(mine)});
  StepFrames(3);
  EXPECT_EQ(Text(page->rank2->labelCounts[0]), "7/7");
  EXPECT_TRUE(Cell(page->rank2, "O0"));
  EXPECT_FALSE(Cell(page->rank2, "Newcomer"));
  // Nor do the players asking to join the own guild show under another.
  P::RequestJoin request;
  request.account_id = "x";
  request.name = "Newbie";
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::GuildJoinUserList>(std::vector<P::RequestJoin>{request})});
  StepFrames(3);
  EXPECT_FALSE(page->waitJoin->sceneObject()->activeSelf()) << "the own guild's join requests";
  EXPECT_FALSE(Cell(page->waitJoin, "Newbie"));
}

// The home base's supply button opens the page by name and hands over the
// guild and the members it was told in one message.
TEST_F(GuildMemberTest, ThePageTakesTheGuildAndMembersTheSupplyButtonHandsOver) {
  Join(1, kAll, {Member("m1", "Mate", 2, 0)});
  auto page = Zov::UI_::OpenContent<GMb::UiGuildMember>(std::string("Members"));
  ASSERT_TRUE(page);
  Engine::Messages::Send(page->sceneObject(), "SetContent",
                         std::make_pair(Zov::Data::Manager::Guild::GuildData(), list),
                         Engine::SendMessageOptions::RequireReceiver);
  StepFrames(3);
  EXPECT_TRUE(page->IsMyGuild());
  EXPECT_EQ(Names(page->rank2), V{"Mate"});
}

TEST_F(GuildMemberTest, TheManagerAndTheMasterReadTheQuotedRemarkInPlaceOfTheName) {
  auto noted = Member("n", "Noted", 2);
  noted.guild_remark = "[FF0000]scout";
  auto blank = Member("w", "Blank", 2);
  blank.guild_remark = "   ";
  for (const auto& [rank, position, reads] :
       std::vector<std::tuple<int, int, bool>>{{3, 4, true}, {5, 0, true}, {4, 3, false}}) {
    SCOPED_TRACE(rank);
    Join(rank, kAll, {noted, blank}, position);
    auto page = OpenList();
    ASSERT_TRUE(page);
    auto cell = Cell(page->rank2, "Noted").As<GMb::UiGuildMemberRemarkItem>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->labelRemark->sceneObject()->activeSelf(), reads);
    EXPECT_EQ(cell->labelName->sceneObject()->activeSelf(), !reads);
    if (reads) {
      EXPECT_EQ(Text(cell->labelRemark), "\"[[]FF0000]scout\"") << "escaped, between quotes";
    }
    EXPECT_EQ(cell->buttonRemark->sceneObject()->activeSelf(), position == 4) << "only the manager writes remarks";
    auto blankCell = Cell(page->rank2, "Blank").As<GMb::UiGuildMemberRemarkItem>();
    EXPECT_TRUE(blankCell->labelName->sceneObject()->activeSelf()) << "a blank remark shows the name";
    page->Close();
    StepFrames(25);
  }
}

TEST_F(GuildMemberTest, JoinRequestsShowForInvitersOnlyOnceTheirListArrives) {
  Join(4, Bit(Zov::Data::Target::GuildPermission::INVITE_MEMBER), {});
  answers["/api/guild/request/list"] =
      R"({"status":0,"request_list":[{"account_id":"x","name":"Newbie","level":3,"force_value":77,"profile_image":"1"}]})";
  auto page = OpenList();
  ASSERT_TRUE(page);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "/api/guild/request/list"), calls.end());
  ASSERT_TRUE(page->waitJoin->sceneObject()->activeSelf());
  EXPECT_EQ(Text(page->waitJoin->labelCounts[0]), "1");
  ASSERT_EQ(page->WaitJoinList().size(), 1u);
  EXPECT_EQ(page->WaitJoinList()[0].guild_rank, 0) << "an applicant is shown with rank 0";
  auto popup = TapMember(page->waitJoin, "Newbie");
  ASSERT_TRUE(popup);
  EXPECT_EQ(Visible(popup), V({"detailView", "accept", "deny"}));
}

// ---- which actions a viewer sees ----

struct ActionCase {
  const char* what;
  int viewerRank;
  int64_t mask;
  int viewerPosition;
  int targetRank;
  int targetPosition;
  Income income;
  V expected;
};

TEST_F(GuildMemberTest, TheActionButtonsFollowTheViewersRankTheTargetsRankAndThePermissions) {
  using GP = Zov::Data::Target::GuildPermission;
  const int64_t order = Bit(GP::SEND_GUILD_ORDER);
  const std::vector<ActionCase> cases{
      {"rank 1 on the master", 1, kAll, 0, 5, 0, Income::member,
       {"detailView", "defenceSupport", "resourceSupport", "masterChange"}},
      {"rank 4 without orders on rank 2", 4, 0, 0, 2, 0, Income::member,
       {"detailView", "defenceSupport", "resourceSupport"}},
      {"rank 4 with orders on rank 2", 4, order, 0, 2, 0, Income::member,
       {"teleportInvite", "detailView", "defenceSupport", "resourceSupport", "commmand"}},
      {"rank 4 with orders on rank 4", 4, order, 0, 4, 0, Income::member,
       {"detailView", "defenceSupport", "resourceSupport"}},
      {"rank 4 with every permission on rank 1", 4, kAll, 0, 1, 0, Income::member,
       {"teleportInvite", "detailView", "defenceSupport", "resourceSupport", "commmand", "deport", "promote"}},
      {"master on rank 4", 5, 0, 0, 4, 0, Income::member,
       {"teleportInvite", "detailView", "defenceSupport", "resourceSupport", "commmand", "deport", "demote",
        "transferMaster"}},
      {"master on rank 1", 5, 0, 0, 1, 0, Income::member,
       {"teleportInvite", "detailView", "defenceSupport", "resourceSupport", "commmand", "deport", "promote",
        "transferMaster"}},
      {"rank 3 on an applicant", 3, kAll, 0, 0, 0, Income::member, {}},
      {"manager on rank 2 gets the remark button", 2, 0, 4, 2, 0, Income::member,
       {"detailView", "defenceSupport", "resourceSupport", "markName"}},
      {"master on a position holder", 5, 0, 0, 2, 3, Income::position, {"detailView", "dismiss"}},
      {"rank 4 on a position holder", 4, kAll, 0, 2, 3, Income::position, {"detailView"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Join(c.viewerRank, c.mask, {Member("t", "Target", c.targetRank, c.targetPosition)}, c.viewerPosition);
    auto popup = OpenPopup<GMb::UiPopupGuildMember>();
    ASSERT_TRUE(popup);
    popup->SetContent(7, list[1], c.income);
    EXPECT_EQ(Visible(popup), c.expected);
    popup->Close();
    StepFrames(25);
  }
  // The player's own entry: nothing at all, in every mode.
  for (const Income income : {Income::member, Income::position, Income::other}) {
    Join(5, kAll, {});
    auto popup = OpenPopup<GMb::UiPopupGuildMember>();
    ASSERT_TRUE(popup);
    popup->SetContent(7, list[0], income);
    EXPECT_EQ(Visible(popup), V{});
    popup->Close();
    StepFrames(25);
  }
  // Another guild's member: detail, and mail once the player asked to join it.
  Join(5, kAll, {});
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{})});
  auto popup = OpenPopup<GMb::UiPopupGuildMember>();
  popup->SetContent(99, Member("o", "Other", 3), Income::member);
  EXPECT_EQ(Visible(popup), V{"detailView"});
  P::GuildSummary asked;
  asked.guild_id = 99;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{asked})});
  popup->SetContent(99, Member("o", "Other", 3), Income::member);
  EXPECT_EQ(Visible(popup), V({"detailView", "mail"}));
}

// ---- administration ----

TEST_F(GuildMemberTest, RankChangesExpulsionAndHandOverSendTheirExactFieldsAfterYes) {
  Join(5, kAll, {Member("r3", "Three", 3), Member("r2", "Two", 2)});
  auto page = OpenList();
  ASSERT_TRUE(page);
  auto popup = TapMember(page->rank3, "Three");
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->Button(Action::promote));
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message.find("Three") != std::string::npos, true) << ui->boxes.back().message;
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "No sends nothing";
  Tap(popup->Button(Action::promote));
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_NE(LastBody("/api/guild/edit/promote").find(R"("target_account_id":"r3","guild_rank":4)"), std::string::npos)
      << LastBody("/api/guild/edit/promote");
  EXPECT_TRUE(popup->IsOpened()) << "the popup stays for the new rank";
  Tap(popup->Button(Action::demote));
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_NE(LastBody("/api/guild/edit/demote").find(R"("target_account_id":"r3","guild_rank":2)"), std::string::npos)
      << LastBody("/api/guild/edit/demote");
  // Hand-over: the popup goes before the call, and its answer is still told.
  ui->toasts.clear();
  Tap(popup->Button(Action::transferMaster));
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_NE(LastBody("/api/guild/edit/transfer_master").find(R"("target_account_id":"r3")"), std::string::npos);
  EXPECT_EQ(ui->toasts, V{Zov::Extension::ToLocalize(102044)});
  // Expulsion without a reason chosen sends 0; the second reason sends 2; the
  // popup opened again starts without the last reason.
  for (const int reason : {0, 2, 0}) {
    SCOPED_TRACE(reason);
    auto member = TapMember(page->rank2, "Two");
    ASSERT_TRUE(member);
    Tap(member->Button(Action::deport));
    StepFrames(25);
    auto deport = Zov::UI_::GetTopPopup<GMb::UiPopupGuildMemberDeport>();
    ASSERT_TRUE(deport);
    if (reason != 0) Tap(deport->toggleGroup->Toggles()[static_cast<size_t>(reason - 1)]);
    Tap(deport->buttonApply);
    ui->CloseLast(Result::Yes);
    Settle();
    EXPECT_NE(LastBody("/api/guild/deport").find(R"("target_account_id":"r2","reason":)" + std::to_string(reason)),
              std::string::npos)
        << LastBody("/api/guild/deport");
    EXPECT_FALSE(deport->IsOpened());
    EXPECT_FALSE(member->IsOpened()) << "a done expulsion closes the member popup too";
    StepFrames(25);
  }
}

TEST_F(GuildMemberTest, AnApplicantTakenMeanwhileShowsItsToastAndReloadsTheMembers) {
  Join(5, kAll, {});
  ASSERT_TRUE(Zov::Table::Manager::error_code.LoadTable(R"([{"KEY":45010,"MSG_TYPE":20}])", false));
  auto popup = OpenPopup<GMb::UiPopupGuildMember>();
  ASSERT_TRUE(popup);
  popup->SetContent(7, Member("x", "Newbie", 0), Income::member);
  answers["/api/guild/accept/join"] = R"({"status":-45010})";
  TakeCalls();
  Tap(popup->Button(Action::accept));
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), V({"/api/guild/accept/join", "/api/guild/members"}));
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), Zov::Extension::ToLocalize(102113));
  EXPECT_TRUE(popup->IsOpened()) << "the failed acceptance keeps the popup";
  // Accepted: the popup goes, the members are read again.
  answers["/api/guild/accept/join"] = R"({"status":0,"result":true})";
  Tap(popup->Button(Action::accept));
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), V({"/api/guild/accept/join", "/api/guild/members"}));
  EXPECT_EQ(ui->toasts.back(), Zov::Extension::ToLocalize(102111));
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(GuildMemberTest, TheTakeoverOpensOnlyAfterTheMastersAbsenceAndAsksTwiceForItsGold) {
  using Box = Zov::Scene::Ui::Content::Popup::MessageBox;
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"GUILD_MASTER_CHANGE_CREDITS","VALUE":"1500"},{"KEY":"GUILD_MASTER_CHANGE_DAYS","VALUE":"604800"}])",
      false));
  auto cash = Zov::Data::Manager::Common::Cash();
  ASSERT_TRUE(cash);
  cash->gold = 5000;
  for (const auto& [awaySeconds, opens] : std::vector<std::pair<int, bool>>{{7 * 86400, false}, {7 * 86400 + 864, true}}) {
    SCOPED_TRACE(awaySeconds);
    auto master = Member("boss", "Boss", 5);
    master.update_time = static_cast<int32_t>(kNow) - awaySeconds;
    Join(2, 0, {master});
    auto popup = OpenPopup<GMb::UiPopupGuildMember>();
    ASSERT_TRUE(popup);
    popup->SetContent(7, list[1], Income::member);
    Tap(popup->Button(Action::masterChange));
    StepFrames(25);
    auto box = Zov::UI_::GetTopPopup<Box>();
    ASSERT_TRUE(box);
    EXPECT_NE(box->labelMessage->text().find("7"), std::string::npos) << "the limit in whole days";
    EXPECT_NE(box->labelMessage->text().find("1,500"), std::string::npos) << box->labelMessage->text();
    TakeCalls();
    Tap(box->buttonGold);
    StepFrames(25);
    if (!opens) {
      EXPECT_TRUE(box->IsOpened()) << "a master away no longer than the limit: the use button stays grey";
      EXPECT_EQ(TakeCalls(), V{});
      box->Close();
      popup->Close();
      StepFrames(25);
      continue;
    }
    auto second = Zov::UI_::GetTopPopup<Box>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->labelMessage->text(), Zov::Extension::ToLocalize(102071)) << "the second confirmation";
    EXPECT_EQ(TakeCalls(), V{}) << "nothing sent before the second Yes";
    ui->toasts.clear();
    Tap(second->buttonGold);
    Settle();
    EXPECT_EQ(TakeCalls(), V{"/api/guild/edit/change_master"});
    EXPECT_NE(bodies.back().find(R"("target_account_id":"boss")"), std::string::npos) << bodies.back();
    EXPECT_FALSE(popup->IsOpened()) << "the member popup goes before the call";
    EXPECT_EQ(ui->toasts, V{Zov::Extension::ToLocalize(102072)}) << "and the answer is still told";
  }
}

// ---- answers after the popup closed ----

// What the server did for the player is told also when the member popup was
// closed while its call was on its way (the popup's own close and reload are
// not, and nothing else breaks).
TEST_F(GuildMemberTest, AnActionAnsweredAfterThePopupClosedIsStillTold) {
  struct Case {
    const char* what;
    Action action;
    int targetRank;
    const char* path;
    int32_t toast;
  };
  const std::vector<Case> cases{
      {"promotion", Action::promote, 2, "/api/guild/edit/promote", 101323},
      {"demotion", Action::demote, 2, "/api/guild/edit/demote", 101321},
      {"teleport order", Action::teleportInvite, 2, "/api/guild/action/guild_command/send", 103430},
      {"acceptance", Action::accept, 0, "/api/guild/accept/join", 102111},
      {"refusal of an applicant", Action::deny, 0, "/api/guild/reject/join", 102115},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Join(5, kAll, {Member("t", "Target", c.targetRank)});
    auto popup = OpenPopup<GMb::UiPopupGuildMember>();
    ASSERT_TRUE(popup);
    popup->SetContent(7, list[1], Income::member);
    unanswered = {c.path};
    TakeCalls();
    Tap(popup->Button(c.action));
    ui->CloseLast(Result::Yes);
    // Closed by a tap beside its window while the call is on its way, before
    // its lock shows.
    Engine::Input::BeginTouch(0, Engine::Vector2(4.0f, 4.0f));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(4.0f, 4.0f));
    StepFrames(25);
    ASSERT_EQ(TakeCalls(), V{c.path});
    ASSERT_FALSE(popup->IsOpened());
    unanswered.clear();
    ui->toasts.clear();
    http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":true})"));
    Settle();
    EXPECT_EQ(ui->toasts, V{Zov::Extension::ToLocalize(c.toast)});
  }
}

}  // namespace
}  // namespace GuildMemberTest
