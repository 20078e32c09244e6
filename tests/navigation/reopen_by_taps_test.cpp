// Pages with tabs, folds and lists, opened as a player opens them (from the
// HUD, a page's button, a shortcut node), the development server's sample
// answers given to every call: each is used (every tab, fold and toggle it
// shows tapped in turn, first to last and last to first, so that it is left
// on another tab than it opens on), closed by its shell's back button and
// opened again the same way, so the pool hands the same instance out, on
// the same answers and on other content (the server answering otherwise
// from then on). After each tap it must show what a fresh instance shows,
// opened the same way after the same history: the rows of each tab, the
// child each toggle's state asks for, the folds, the buttons' looks and the
// badges.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "core/ui/template_file.h"
#include "core/ui/ui_frame_pool.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/scene_object.h"
#include "screens/commander/profile/ui_commander.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_slot.h"
#include "screens/events/sectorproject/ui_event_sector_project.h"
#include "screens/fund/attendance/ui_attendance_book.h"
#include "screens/fund/voyage/ui_voyage_log.h"
#include "screens/guild/battle/ui_guild_battle.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/nuclear/catalyst/ui_catalytic_slot.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_main.h"
#include "screens/store/purchase/store_purchase.h"
#include "support/dev_sample_answer.h"
#include "ui/content/guild/guild_building/ui_guild_building.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/shown_lines.h"
#include "ui/widgets/common/common_fixture.h"

namespace ReopenByTapsTest {
namespace {

using Engine::Ref;
using Vantel::Framework::UI::UiFrame;
using Vantel::Framework::UI::UiFramePool;
namespace P = Zov::Data::Source::Packet;

class ReopenByTapsTest : public CommonWidgetsTest::CommonFixture {
 public:
  // A tap at the widget's place on the screen, and the frames it takes.
  template <class T>
  void TapOn(const Ref<T>& target) {
    Tap(target);
    Settle();
  }
  void Frames(int n) { StepFrames(n); }

  // The top content page's shell steps back from it by its back button, as a
  // player does (its close button goes to the main screen, which the
  // recording UI only counts).
  void CloseByShell(const Ref<UiFrame>& page) {
    ASSERT_TRUE(page);
    auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
    ASSERT_TRUE(shell);
    TapOn(shell->buttonBack);
  }

  // Every toggle the frame shows tapped once, in the order of their paths
  // (or its reverse, so that the last tab tapped is another one), each
  // looked up again after the last tap (a tab shows other rows, a fold other
  // entries); what the frame shows after each tap, after the path tapped.
  std::vector<std::pair<std::string, std::vector<std::string>>> TapEveryToggle(const Ref<UiFrame>& frame,
                                                                              bool reverse) {
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
    std::set<std::string> tapped;
    for (int round = 0; round < 40; ++round) {
      std::vector<std::pair<std::string, Ref<Engine::Transform>>> shown;
      const std::function<void(const Ref<Engine::Transform>&, const std::string&)> walk =
          [&](const Ref<Engine::Transform>& t, const std::string& path) {
            auto o = t->sceneObject();
            if (!o->activeSelf()) return;
            auto button = o->GetComponent<Widgets::Button>();
            const bool toggle = o->GetComponent<DevKit_::Toggle_::ElementToggle>() || o->GetComponent<XUIToggleButton>();
            if (toggle && (!button || button->isEnabled())) shown.emplace_back(path, t);
            for (int i = 0; i < t->childCount(); ++i) {
              // The child's place too: a list's tabs share their name.
              walk(t->GetChild(i),
                   path + "/" + UiWidgetsTest::ShownName(t->GetChild(i)->sceneObject()) + "#" + std::to_string(i));
            }
          };
      walk(frame->transform(), frame->sceneObject()->name());
      std::sort(shown.begin(), shown.end(),
                [reverse](const auto& a, const auto& b) { return reverse ? a.first > b.first : a.first < b.first; });
      auto next = std::find_if(shown.begin(), shown.end(), [&](const auto& s) { return !tapped.count(s.first); });
      if (next == shown.end()) break;
      tapped.insert(next->first);
      TapOn(next->second);
      seen.emplace_back(next->first, UiWidgetsTest::ShownTree(frame->sceneObject()));
    }
    return seen;
  }

  std::vector<std::string> sent;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  // Changes the server's answers from some moment on: other content.
  std::function<void(const std::string& path, nlohmann::ordered_json&)> otherContent;

 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiMainFrameGuild", "UiGuildMain", "UiGuildBattle", "UiGuildBattleHistory", "UiGuildBuilding",
          "UiAssembleStatus", "UiDefenceSupport", "UiEventCenter", "UiEventSectorProject", "UiEventRankingRewardPopup",
          "UiFundCenter", "UiVoyageLog", "FrameVoyageLogRewards", "FrameVoyageLogMission", "UiPopupVoyageBuy",
          "UiPopupVoyageLevel", "UiAttendanceBook", "UiIconItem", "UiCommander", "UiFrameCommanderEquipSlot",
          "UiFrameCommanderNuclearSlot", "UiFrameCommanderBatterySlot", "UiFrameCommanderInfo",
          "UiFrameCommanderSkillButton", "UiFrameCommanderPresetButton", "UiFrameCommanderAppearanceSettingButton",
          "UiFrameCommanderSkinButton", "UiFrameCommanderBriefingButton", "UiFrameCommanderRankingButton",
          "UiNuclearCatalyticMain", "UiNuclearCatalyticInfo", "UiNuclearCatalyticMarket", "MessageBox"});
    // Icons and badges come from the icon pool, which loads its templates
    // through the sprite cache as the start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // The platform's store answers at once, with every price.
    Zov::Scene::Ui::FrameworkSeamsOf().RequestItemListPurchasable =
        [](std::function<void(bool, const std::string&)> done) { done(true, std::string()); };
    auto& purchase = Zov::Scene::Ui::Content::StoreBM::StorePurchaseSeamsOf();
    purchase.GetPurchaseItemPriceDecimal = [](int32_t) { return 1.0f; };
    purchase.GetPurchasePriceStringByCulture = [](int32_t) { return std::string("$1.00"); };
    purchase.GetPurchaseCurrencySymbol = [](int32_t) { return std::string("$"); };
    // The sample tables, as the client loads them at its start.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    const std::string root = source ? source : ".";
    for (const auto& entry : Zov::Table::Manager::Tables()) {
      const std::string name = entry.name;
      if (name.find("string") != std::string::npos) continue;
      std::ifstream file(root + "/assets/tables/" + name + ".txt");
      if (!file) continue;
      std::stringstream text;
      text << file.rdbuf();
      entry.table->LoadTable(text.str(), false);
    }
    // Every call answered by the development server's sample.
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      sent.push_back(r.url.substr(r.url.find("/api")));
      const std::string path = r.url.substr(r.url.find("/api"));
      return ZovTest::DevSampleAnswer(r, [this, path](nlohmann::ordered_json& answer) {
        if (otherContent) otherContent(path, answer);
      });
    });
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::StoreBM::StorePurchaseSeamsOf() = {};
    Zov::Scene::Ui::FrameworkSeamsOf().RequestItemListPurchasable = nullptr;
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::Table::Manager::Reset();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

// One frame and the player's way to it.
struct ReopenCase {
  const char* name;
  std::type_index frame;
  // What the player's state holds before the first opening.
  std::function<void(ReopenByTapsTest&)> state;
  // The taps that open the frame from where the player stands; the frame opened.
  std::function<Ref<UiFrame>(ReopenByTapsTest&)> open;
  // The server's answers after the first opening, for other content.
  std::function<void(const std::string& path, nlohmann::ordered_json&)> other;
};

// Other content: a call's answer with one of its fields changed.
std::function<void(const std::string&, nlohmann::ordered_json&)> Answering(
    std::string call, std::function<void(nlohmann::ordered_json&)> change) {
  return [call, change](const std::string& path, nlohmann::ordered_json& answer) {
    if (path == call) change(answer);
  };
}

namespace GM = Zov::Scene::Ui::Content::Guild::GuildMain;

// A member of the sample guild, at the home base's HUD.
void InTheSampleGuild(ReopenByTapsTest&) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1)});
}

// The guild's home page, opened from the HUD's guild button when it is not
// already the page on top.
Ref<GM::UiGuildMain> GuildHome(ReopenByTapsTest& t) {
  if (auto home = Zov::UI_::GetTopContent<GM::UiGuildMain>()) return home;
  auto hud = Zov::UI_::Controllable()->OpenUiFrame<Zov::Scene::Ui::Content::MainFrame::UiMainFrameGuild>(false);
  EXPECT_TRUE(hud);
  if (!hud) return {};
  t.Frames(2);
  t.TapOn(hud->buttonGuild);
  hud->Close();
  t.Frames(2);
  return Zov::UI_::GetTopContent<GM::UiGuildMain>();
}

template <class Page>
Ref<UiFrame> FromGuildHome(ReopenByTapsTest& t, Ref<DevKit_::Button_::ElementButton> GM::UiGuildMain::*button) {
  auto home = GuildHome(t);
  EXPECT_TRUE(home);
  if (!home) return {};
  t.TapOn(home.Get()->*button);
  return Zov::UI_::GetTopContent<Page>();
}

// A station with its fund centre, at the home base's HUD.
void WithAFundCentre(ReopenByTapsTest&) {
  const auto module = [](auto record, const std::string& id, const std::string& type) {
    record->module_id = id;
    record->module_type = type;
    record->level = 5;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  module(std::make_shared<P::commandcenter_module>(), "cc", "commandcenter");
  module(std::make_shared<P::fundcenter_module>(), "fc", "fundcenter");
}

// The frame a shortcut node opens, run as a tap on a link runs it (from the
// HUD: a fund page's node opens the fund centre first, the sector project's
// the event centre).
template <class Frame>
std::function<Ref<UiFrame>(ReopenByTapsTest&)> ByNode(const char* typeId, std::vector<std::string> values = {}) {
  return [typeId, values](ReopenByTapsTest& t) -> Ref<UiFrame> {
    auto node = Zov::Shortcut::Shortcut::CreateByDefineKey(typeId);
    EXPECT_TRUE(node) << typeId;
    if (!node) return {};
    node->SetValues(values);
    node->Execute();
    t.Frames(20);
    for (const auto& frame : Engine::FindObjectsOfType<Frame>()) {
      if (frame && frame->IsOpened()) return frame;
    }
    return {};
  };
}

const ReopenCase kCases[] = {
    {"SectorProject", typeid(Zov::Scene::Ui::Content::Event::SectorProject::UiEventSectorProject), [](ReopenByTapsTest&) {},
     ByNode<Zov::Scene::Ui::Content::Event::SectorProject::UiEventSectorProject>("60019"),
     // Every mission's reward ready.
     Answering("/api/user/event/sector_project/get_mission",
               [](nlohmann::ordered_json& a) {
                 for (auto& mission : a["mission"]) mission["flags"] = 2;
               })},
    {"VoyageLog", typeid(Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog::UiVoyageLog), WithAFundCentre,
     ByNode<Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog::UiVoyageLog>("30056", {"200009"}),
     // Back at the first level, in the first week.
     Answering("/api/user/account/fund/list",
               [](nlohmann::ordered_json& a) {
                 a["fund_list"][0]["LEVEL"] = 1;
                 a["fund_list"][0]["WEEK"] = 1;
               })},
    {"AttendanceBook", typeid(Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook::UiAttendanceBook),
     WithAFundCentre,
     ByNode<Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook::UiAttendanceBook>("30039", {"200003"}),
     // One book left.
     Answering("/api/user/account/fund/list", [](nlohmann::ordered_json& a) { a["fund_list"].erase(1); })},
    {"GuildBattle", typeid(Zov::Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle), InTheSampleGuild,
     [](ReopenByTapsTest& t) {
       return FromGuildHome<Zov::Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle>(t, &GM::UiGuildMain::buttonBattle);
     },
     // No attack against the guild any more: the page picks the attacks.
     Answering("/api/guild/war/status", [](nlohmann::ordered_json& a) { a["defence_list"] = nlohmann::ordered_json::array(); })},
    {"GuildBuilding", typeid(Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuilding), InTheSampleGuild,
     [](ReopenByTapsTest& t) {
       return FromGuildHome<Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuilding>(t, &GM::UiGuildMain::buttonBuilding);
     },
     // The guild's first building gone.
     Answering("/api/guild/building/get_all", [](nlohmann::ordered_json& a) { a["guild_building_info"].erase(0); })},
};

class ReopenByTapsCases : public ReopenByTapsTest,
                          public ::testing::WithParamInterface<std::tuple<ReopenCase, bool, bool>> {};

// What the frame shows.
std::vector<std::string> Shown(const Ref<UiFrame>& frame) { return UiWidgetsTest::ShownTree(frame->sceneObject()); }

// The first of the taps after which two instances show differently.
std::string FirstDifference(const std::vector<std::pair<std::string, std::vector<std::string>>>& fresh,
                            const std::vector<std::pair<std::string, std::vector<std::string>>>& again) {
  for (size_t i = 0; i < std::max(fresh.size(), again.size()); ++i) {
    if (i >= fresh.size() || i >= again.size()) return "the reopened one takes " + std::to_string(again.size()) +
                                                        " toggle taps, a fresh one " + std::to_string(fresh.size());
    if (fresh[i] == again[i]) continue;
    return "after a tap on " + fresh[i].first + (fresh[i].first == again[i].first ? "" : " (reopened: " + again[i].first + ")") +
           UiWidgetsTest::LinesDifference(fresh[i].second, again[i].second, "fresh only:    ", "reopened only: ");
  }
  return {};
}

TEST_P(ReopenByTapsCases, OpenedAgainShowsAndTogglesAsAFreshOne) {
  const ReopenCase& c = std::get<0>(GetParam());
  const bool reverse = std::get<1>(GetParam());
  const bool other = std::get<2>(GetParam());
  c.state(*this);
  // Used and closed.
  auto first = c.open(*this);
  ASSERT_TRUE(first) << "the player's way does not open it";
  const auto firstShown = Shown(first);
  const auto firstUsed = TapEveryToggle(first, reverse);
  CloseByShell(first);
  ASSERT_FALSE(first->IsOpened());
  // Opened again for other content: the server answers otherwise from now on.
  if (other) otherContent = c.other;

  // Opened again: the pool hands the same instance out.
  auto again = c.open(*this);
  ASSERT_TRUE(again);
  ASSERT_EQ(again.InstanceId(), first.InstanceId()) << "not handed out again";
  const auto againShown = Shown(again);
  const auto againUsed = TapEveryToggle(again, reverse);
  CloseByShell(again);

  // A fresh instance after the same history.
  UiFramePool::Instance()->Pools().RemoveFromInstantiateSource(c.frame);
  auto fresh = c.open(*this);
  ASSERT_TRUE(fresh);
  ASSERT_NE(fresh.InstanceId(), first.InstanceId());
  const auto freshShown = Shown(fresh);
  const auto freshUsed = TapEveryToggle(fresh, reverse);
  // (On other content a page may have no toggle left to tap: one book, its tab selected.)
  EXPECT_TRUE(other || !freshUsed.empty()) << "no toggle to tap";
  EXPECT_EQ(againShown, freshShown) << "opened again:"
                                    << UiWidgetsTest::LinesDifference(freshShown, againShown, "fresh only:    ",
                                                                      "reopened only: ");
  EXPECT_EQ(againUsed, freshUsed) << FirstDifference(freshUsed, againUsed);
  // The same history: the first opening shows and toggles as the fresh one,
  // and other content shows otherwise.
  if (other) {
    EXPECT_NE(firstShown, freshShown) << "the other content shows as the first";
    return;
  }
  EXPECT_EQ(firstShown, freshShown) << UiWidgetsTest::LinesDifference(freshShown, firstShown, "fresh only:    ",
                                                                      "first only:    ");
  EXPECT_EQ(firstUsed, freshUsed) << FirstDifference(freshUsed, firstUsed);
}

INSTANTIATE_TEST_SUITE_P(Frames, ReopenByTapsCases,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<ReopenCase, bool, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_TappedLastToFirst" : "_TappedFirstToLast") +
                                  (std::get<2>(info.param) ? "_OnOtherContent" : "");
                         });

// The catalyst page's categories keep their folds across openings (their
// list lives as long as the crafting tab and is built again, folded, only
// when the highest open grade changes), so a reopened tab is not a fresh one:
// what must hold is that each category shows what its fold says, its rows
// listed exactly while unfolded and its header's child of that state, and
// that a tap folds or unfolds it as in a fresh tab.
TEST_F(ReopenByTapsTest, TheCatalystCategoriesShowTheirFoldsAfterTheTabIsHandedOutAgain) {
  namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
  using Slot = Zov::Scene::Ui::Content::Commander::Frame::UiFrameCommanderNuclearSlot;
  // Two convergences of grade 1, one of grade 2 and one of grade 3.
  ASSERT_TRUE(Zov::Table::Manager::skill_buffsp_list.LoadTable(
      R"([{"KEY":41,"NAME":100001,"ICON":7,"GRADE":1,"LOCK":0,"PARTS1":5001,"ABILITY1":1},)"
      R"({"KEY":42,"NAME":100001,"ICON":8,"GRADE":1,"LOCK":0,"PARTS1":5001,"ABILITY1":1},)"
      R"({"KEY":51,"NAME":100001,"ICON":7,"GRADE":2,"LOCK":0,"PARTS1":5001,"ABILITY1":1},)"
      R"({"KEY":61,"NAME":100001,"ICON":9,"GRADE":3,"LOCK":1,"PRICE":100,"PARTS1":5001,"ABILITY1":1}])",
      false));
  auto module = std::make_shared<P::nuclear_module>();
  module->module_id = "n";
  module->module_type = "nuclear";
  module->level = 1;
  Zov::Data::Manager::Module::Arrange({module});
  Zov::Data::Manager::UpdateSourceData({module});
  if (auto history = Zov::Data::Manager::Mission::SectorAchievementHistory()) history->MaxOpenGradeConvergence = 3;
  // The commander's page, from its shortcut, and its nuclear slot.
  const auto open = [this]() -> Ref<N::UiNuclearCatalyticInfo> {
    if (!Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Commander::UiCommander>()) {
      Zov::Shortcut::Shortcut::CreateByDefineKey("30002")->Execute();
      Frames(25);
    }
    auto commander = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Commander::UiCommander>();
    EXPECT_TRUE(commander);
    if (!commander) return {};
    auto slot = commander->GetOpened<Slot>();
    EXPECT_TRUE(slot);
    if (!slot) return {};
    TapOn(slot->buttonNuclear);
    Frames(10);
    auto main = Zov::UI_::GetTopContent<N::UiNuclearCatalyticMain>();
    return main ? main->GetOpened<N::UiNuclearCatalyticInfo>() : Ref<N::UiNuclearCatalyticInfo>();
  };
  // Each category as it shows: its header's state, and whether its header's
  // children and its rows agree with it.
  const auto folds = [](const Ref<N::UiNuclearCatalyticInfo>& info) {
    std::vector<std::string> lines;
    for (const auto& category : info->CategoryList()) {
      const auto& toggle = category->Toggle();
      if (!toggle) continue;
      const bool on = toggle->IsToggle();
      bool rows = false;
      for (const auto& row : category->VisibleItems()) rows = rows || (row && row->sceneObject()->activeInHierarchy());
      lines.push_back(std::string(on ? "unfolded" : "folded") + (toggle->on && toggle->on->activeSelf() == on ? "" : " shows the other state's header") +
                      (rows == on ? "" : on ? " lists no rows" : " lists its rows"));
    }
    return lines;
  };
  auto info = open();
  ASSERT_TRUE(info);
  const auto fresh = folds(info);
  ASSERT_EQ(fresh, (std::vector<std::string>{"folded", "folded", "folded", "folded"}))
      << "the favourites and grades 1 to 3, all folded";
  // Grades 1 and 3 unfolded, then the page left and opened again.
  TapOn(info->CategoryList()[1]->Toggle());
  TapOn(info->CategoryList()[3]->Toggle());
  const auto used = folds(info);
  EXPECT_EQ(used, (std::vector<std::string>{"folded", "unfolded", "folded", "unfolded"}));
  CloseByShell(Zov::UI_::GetTopContent<N::UiNuclearCatalyticMain>());
  auto again = open();
  ASSERT_TRUE(again);
  ASSERT_EQ(again.InstanceId(), info.InstanceId()) << "the tab is handed out again";
  EXPECT_EQ(folds(again), used) << "kept, and shown as kept";
  // A tap on each flips it and shows it flipped.
  for (size_t i = 1; i < again->CategoryList().size(); ++i) TapOn(again->CategoryList()[i]->Toggle());
  EXPECT_EQ(folds(again), (std::vector<std::string>{"folded", "folded", "unfolded", "folded"}));
}

}  // namespace
}  // namespace ReopenByTapsTest
