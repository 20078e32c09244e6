// The field search popup from its asset template, driven by taps, with the
// search itself going over a real socket to a loopback server: the request
// carries the station's cell, the level and the kind; an answer with an
// entity closes the popup, an empty one leaves it open. The kind and the
// levels are remembered on the device; level limits come from the settings,
// the server and the sector's progress.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "support/loopback_socket_server.h"
#include "support/socket_login.h"
#include "screens/field/main/ui_field_search.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/common/common_fixture.h"

namespace FieldSearchTest {
namespace {

namespace TTable = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Field::FieldSearchSeams;
using Zov::Scene::Ui::Content::Field::UiFieldSearch;
using Zov::Scene::Ui::Content::Field::UiFieldSearchListItem;

constexpr uint16_t kSearch = 1080;
constexpr uint16_t kAnswer = 1081;

class FieldSearchTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFieldSearch"});
    ASSERT_TRUE(TTable::Manager::field_search.LoadTable(
        R"([{"KEY":1,"LIST_TYPE":1,"MAIN_TYPE":"monster","SUB_TYPE":"none","_NAME":100001,"ICON":"i_monster"},
            {"KEY":2,"LIST_TYPE":1,"MAIN_TYPE":"free_camp","SUB_TYPE":"none","_NAME":100002,"ICON":"i_camp"},
            {"KEY":3,"LIST_TYPE":2,"MAIN_TYPE":"resource_planet","SUB_TYPE":"metal","_NAME":100003,"ICON":"i_metal"},
            {"KEY":4,"LIST_TYPE":3,"MAIN_TYPE":"pirate_base","SUB_TYPE":"none","_NAME":100004,"ICON":"i_pirate"}])",
        false));
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(
        R"([{"KEY":"FIELD_SEARCH_MIN_TYPE1","VALUE":"1"},{"KEY":"FIELD_SEARCH_MAX_TYPE1","VALUE":"3"},
            {"KEY":"FIELD_SEARCH_MIN_TYPE2","VALUE":"1"},{"KEY":"FIELD_SEARCH_MAX_TYPE2","VALUE":"9"},
            {"KEY":"FIELD_SEARCH_MIN_TYPE3","VALUE":"2"},{"KEY":"FIELD_SEARCH_MAX_TYPE3","VALUE":"9"},
            {"KEY":"FIELD_SEARCH_MIN_TYPE4","VALUE":"1"},{"KEY":"FIELD_SEARCH_MAX_TYPE4","VALUE":"4"}])",
        false));
    Engine::PlayerPrefs::DeleteKey(UiFieldSearch::kLastSearchObject);
    for (const char* key : {"last_target_monster_none", "last_target_free_camp_none", "last_target_pirate_base_none"}) {
      Engine::PlayerPrefs::DeleteKey(key);
    }
    // The field mode's search step, as the popup reaches it: what it is
    // handed is recorded and sent as it came, so the socket answers the
    // popup. Turning "none" into no resource type is the field mode's rule,
    // tested where the real mode sends to the development server.
    FieldSearchSeams().search = [this](const std::string& mainType, const std::string& subType, int32_t level) {
      searched.push_back(mainType + "/" + subType + "/" + std::to_string(level));
      Zov::Net::Socket::Manager::SendMapSearch(120, 340, level, mainType, subType);
    };
  }
  void TearDown() override {
    Zov::Net::Socket::Manager::Disconnect();
    TTable::Manager::field_search.dicData.Clear();
    TTable::Manager::game_config.dicData.Clear();
    TTable::Manager::enemy_group.dicData.Clear();
    CommonFixture::TearDown();
  }
  void Connect() { ASSERT_TRUE(ZovTest::LogInToLoopbackSocket(server, [this] { StepFrame(0.02); }, true)); }
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    return ZovTest::PumpUntil([this] { StepFrame(0.02); }, done, limit);
  }
  Ref<UiFieldSearch> OpenSearch(const std::string& mainType = "", const std::string& subType = "", int32_t level = 0,
                                int32_t monsterMax = 2, int32_t campMax = 2) {
    auto popup = OpenPopup<UiFieldSearch>(true, true);
    if (popup) popup->SetContents(mainType, subType, level, monsterMax, campMax);
    StepFrames(2);
    return popup;
  }
  static std::string Title(const Ref<UiFieldSearch>& popup) { return popup->labelTitle->label->text(); }
  static Ref<UiFieldSearchListItem> Item(const Ref<UiFieldSearch>& popup, size_t list, size_t index) {
    return popup->list_group.at(list)->item_list.at(index);
  }
  std::vector<std::string> Searches() {
    std::vector<std::string> texts;
    for (const auto& frame : server.Received()) {
      if (frame.id == kSearch) texts.push_back(frame.json);
    }
    return texts;
  }

  ZovTest::LoopbackSocketServer server;
  std::vector<std::string> searched;
};

TEST_F(FieldSearchTest, ASearchGoesOverTheSocketAndAFoundTargetClosesThePopup) {
  Connect();
  auto popup = OpenSearch("", "", 0, 5, 2);
  ASSERT_TRUE(popup && popup->IsOpened());
  // First opening: the monster at level 1, under the server's monster limit.
  EXPECT_EQ(popup->main_type, "monster");
  EXPECT_EQ(popup->level, 1);
  EXPECT_EQ(popup->labelMaxLevel->label->text(), "/ 5") << "the server's limit, not the setting's 3";
  popup->sliderLevel->SetValue(4, true);
  Tap(popup->buttonSearch->button);
  ASSERT_TRUE(Pump([&] { return Searches().size() == 1; }));
  EXPECT_EQ(searched, std::vector<std::string>{"monster/none/4"}) << "the row's kind, its sub type and the level";
  EXPECT_EQ(Searches()[0],
            R"({"type":1080,"location":[120,340],"entity_level":4,"entity_type":"monster","resource_type":"none"})");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("last_target_monster_none"), 4) << "stored before the answer";

  // Nothing found: the popup stays for another try.
  server.Send(kAnswer, R"({"type":1081,"location":[],"entity":null})");
  Pump([] { return false; }, std::chrono::milliseconds(300));
  ASSERT_TRUE(popup->IsOpened());
  // Found: the popup closes.
  server.Send(kAnswer, R"({"type":1081,"location":[130,345],"entity":{"id":"m-9","type":"monster",
                          "server_id":1,"location":[130,345],"level":4,"flags":0,"entity_size":1}})");
  ASSERT_TRUE(Pump([&] { return !popup->IsOpened(); }));
  // The next opening starts from the kind and level last used.
  popup = OpenSearch("", "", 0, 5, 2);
  EXPECT_EQ(popup->main_type, "monster");
  EXPECT_EQ(popup->level, 4);
}

TEST_F(FieldSearchTest, LevelLimitsFollowTheSettingsTheServerAndTheSectorProgress) {
  struct Case {
    const char* name;
    const char* mainType;
    const char* subType;
    int32_t target;
    int32_t monsterMax, campMax;
    int32_t level, max;
  };
  const Case cases[] = {
      {"a monster level may pass the setting", "monster", "none", 9, 7, 2, 7, 7},
      {"a free camp keeps the smaller limit", "free_camp", "", 9, 2, 4, 4, 4},
      {"a free camp under the setting's limit", "free_camp", "NONE", 9, 2, 20, 9, 9},
      {"a level below the minimum is raised", "pirate_base", "none", 0, 2, 2, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = OpenSearch(c.mainType, c.subType, c.target, c.monsterMax, c.campMax);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->main_type, c.mainType);
    EXPECT_EQ(popup->sub_type, "none");
    EXPECT_EQ(popup->level, c.level);
    EXPECT_EQ(popup->level_max, c.max);
    EXPECT_EQ(popup->sliderLevel->max(), c.max);
    popup->Close();
    StepFrames(2);
  }
  // A planet kind without sector progress allows level 1 only; with a minimum
  // of 2 the kind is refused and the previous one kept.
  auto popup = OpenSearch("monster", "none", 1);
  popup->ChangeSearchObject("resource_planet", "metal", 3);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(UiFieldSearch::kTextNoLevel));
  EXPECT_EQ(popup->main_type, "monster");
  // The slider holds the level inside the limits.
  popup->SetContents("pirate_base", "none", 2, 2, 2);
  popup->sliderLevel->SetValue(4, true);
  EXPECT_EQ(popup->level, 4);
  popup->OnChangeSliderValue(9);
  EXPECT_EQ(popup->level, 4);
  EXPECT_EQ(Title(popup), "Lv.4 " + ToLocalize(100004));
}

TEST_F(FieldSearchTest, ListsAreBuiltByListTypeAndCycleWhileTheChosenKindFollowsTaps) {
  ASSERT_TRUE(TTable::Manager::enemy_group.LoadTable(R"([{"KEY":"g1","KIND":1,"LEVEL":1,"_NAME":100101}])", false));
  auto popup = OpenSearch();
  ASSERT_EQ(popup->list_group.size(), 3u);
  EXPECT_EQ(popup->list_group[0]->item_list.size(), 2u);
  EXPECT_EQ(popup->current_list, popup->list_group[0]);
  EXPECT_EQ(Title(popup), "Lv.1 " + ToLocalize(100101)) << "a monster is named by its enemy group";
  // A tap on the camp item chooses it.
  Tap(Item(popup, 0, 1));
  EXPECT_EQ(popup->main_type, "free_camp");
  EXPECT_TRUE(Item(popup, 0, 1)->Highlight->sceneObject()->activeSelf());
  EXPECT_FALSE(Item(popup, 0, 0)->Highlight->sceneObject()->activeSelf());
  // The list button cycles 1, 2, 3, 1; the planet list's kind is refused
  // (its minimum 2 is above the open level 1), so the kind stays; the pirate
  // list's kind is taken.
  Tap(popup->buttonChangeList->button);
  EXPECT_EQ(popup->current_list, popup->list_group[1]);
  EXPECT_EQ(popup->main_type, "free_camp");
  Tap(popup->buttonChangeList->button);
  EXPECT_EQ(popup->current_list, popup->list_group[2]);
  EXPECT_EQ(popup->main_type, "pirate_base");
  Tap(popup->buttonChangeList->button);
  EXPECT_EQ(popup->current_list, popup->list_group[0]);
  EXPECT_TRUE(popup->list_group[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->list_group[2]->sceneObject()->activeSelf());
  // The kind is remembered when the popup goes away.
  popup->Close();
  StepFrames(3);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(UiFieldSearch::kLastSearchObject), popup->main_type + "/none");
}

}  // namespace
}  // namespace FieldSearchTest
