// The field map's screens in the look test: the bookmark popups on a cell
// (the simple one, the guild flag tab), and the bookmark list with personal
// bookmarks and a guild flag, long player-given names included.
#include "data/tables/game_config_table.h"
#include "looks.h"

#include <functional>
#include <memory>
#include <vector>

#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "data/tables/map_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/system_tables.h"
#include "screens/field/bookmark/ui_popup_add_bookmark.h"
#include "screens/field/bookmark/ui_popup_bookmark.h"
#include "screens/field/main/ui_field_search.h"
#include "screens/field/galaxy/ui_change_sector.h"
#include "screens/field/galaxy/ui_galaxy_map.h"
#include "screens/field/popup/ui_popup_field_monster.h"
#include "screens/field/popup/ui_popup_field_visit_object.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "screens/field/main/ui_field_main_side_frames.h"
#include "screens/field/spacemap/ui_space_grid.h"
#include "screens/field/spacemap/ui_space_map.h"
#include "data/records/guild_records.h"
#include "data/store/local/local_seams.h"
#include "data/tables/enemy_tables.h"
#include "platform/engine/scene_object.h"
#include "field/world/se_camera_game_mod.h"
#include "core/field/field_position.h"
#include "ui/kit/element_slider.h"
#include "data/records/account_records.h"

namespace UiWidgetsTest {
namespace {

namespace B = Zov::Scene::Ui::Content::Field::Bookmark;

// The stored bookmarks come from the server; here it keeps none.
void BookmarkServer() {
  // Both functions are replaced in the shared seams and stay so after the call. Loading answers
  // within the call itself, so a list that asks for its bookmarks has its answer before it goes
  // on. Saving drops the text and leaves its callback unused.
  auto& seams = Zov::Data::StateSeamsOf();
  seams.GetFavoriteCoordinate = [](Zov::Data::StateSeams::OnText onText) { onText(""); };
  seams.SetFavoriteCoordinate = [](const std::string&, Zov::Data::StateSeams::OnText) {};
}

// Sets up what the bookmark popups read: the server's answers, the two limits and the kinds of
// guild flag. The server functions are set again here so that each fill stands on its own,
// whichever look ran before it.
void FieldTables() {
  namespace T = Zov::Table;
  BookmarkServer();
  // The values are texts even where they are numbers. The search and visit looks load other rows
  // into this same table, so a bookmark look cannot count on finding its limits there and loads
  // them each time.
  T::Manager::game_config.LoadTable(
      R"([{"KEY":"FAVORITE_LOCATION_MAX_COUNT","VALUE":"20"},{"KEY":"BOOKMARK_NAME_LIMIT","VALUE":"16"}])", true);
  // Eight kinds share one icon and differ by name only; the name's number is 106578 plus the key.
  // The flag that Marks publishes has key 2 and so belongs to name 106580.
  T::Manager::alliance_bookmark.LoadTable(
      R"([{"KEY":1,"ICON":"alliance_bookmark_1","_NAME":106579},{"KEY":2,"ICON":"alliance_bookmark_1","_NAME":106580},
          {"KEY":3,"ICON":"alliance_bookmark_1","_NAME":106581},{"KEY":4,"ICON":"alliance_bookmark_1","_NAME":106582},
          {"KEY":5,"ICON":"alliance_bookmark_1","_NAME":106583},{"KEY":6,"ICON":"alliance_bookmark_1","_NAME":106584},
          {"KEY":7,"ICON":"alliance_bookmark_1","_NAME":106585},{"KEY":8,"ICON":"alliance_bookmark_1","_NAME":106586}])",
      true);
}

// Puts the marks straight into the store, past the popup that would check a typed name. That is
// how a name of 33 visible characters gets in although FieldTables sets the name limit to 16.
void Marks() {
  using Zov::Data::Source::AddBookmark;
  // The second name carries colour tags, as a player could type them, so the drawing shows what
  // the list makes of markup inside a name.
  const std::pair<int32_t, const char*> marks[] = {
      {1, "Home"}, {2, "[ff0000]Allied camp with a very long name[-]"}, {3, "Raiders"}};
  int32_t x = 10;
  // Each record holds a single bookmark, so there is one update per mark. The cells come out as
  // (10, 15), (110, 115) and (210, 215), all different, so no mark can stand in for another.
  for (const auto& [type, name] : marks) {
    auto add = std::make_shared<AddBookmark>();
    add->Bookmark = {type, name, x, x + 5};
    x += 100;
    Zov::Data::Manager::UpdateSourceData({add});
  }
  Zov::Data::Source::GuildFlag flag;
  flag.guild_id = 7;
  flag.x_pos = 600;
  flag.y_pos = 601;
  flag.flag_key = 2;
  flag.flag_desc = "Rally here before the war";
  // Guild flags travel as a whole list, unlike the personal marks above, so the single flag is
  // wrapped in a vector.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<Zov::Data::Source::GuildFlagList>(std::vector<Zov::Data::Source::GuildFlag>{flag})});
}

void AddFieldMapLooks(Looks& looks) {
  // The list reads the stored bookmarks as it opens, before its fill.
  BookmarkServer();
  looks[typeid(B::UiPopupAddBookmark)] = {
      {"", [](const Ref<UiFrame>& f) {
         FieldTables();
         f.As<B::UiPopupAddBookmark>()->Init(1199, 1187, "Nebula edge");
       }},
  };
  looks[typeid(B::UiPopupAddBookmarkAlliance)] = {
      {"", [](const Ref<UiFrame>& f) {
         FieldTables();
         f.As<B::UiPopupAddBookmarkAlliance>()->Init(12, 345, "Front line");
       }},
      {"bookmark", [](const Ref<UiFrame>& f) {
         FieldTables();
         auto popup = f.As<B::UiPopupAddBookmarkAlliance>();
         // Init comes first, so that the change to the second tab acts on a popup that already has
         // its cell and name.
         popup->Init(12, 345, "Front line");
         popup->OnChangeTabSelect(1);
       }},
  };
  looks[typeid(B::UiPopupBookmark)] = {
      {"", [](const Ref<UiFrame>& f) {
         FieldTables();
         Marks();
         // The popup is already open when Marks runs and has read its bookmarks before that, so
         // without Refresh the new marks could be missing from the list.
         f.As<B::UiPopupBookmark>()->Refresh();
       }},
      {"empty", [](const Ref<UiFrame>& f) {
         FieldTables();
         // Marks is left out here, so this fill adds neither personal marks nor a flag before it
         // switches to the guild's list. The type passed is the popup's own ItemAlliance member.
         f.As<B::UiPopupBookmark>()->OnChangeType(f.As<B::UiPopupBookmark>()->ItemAlliance);
       }},
  };
}

void SearchTables() {
  namespace T = Zov::Table;
  // Five kinds fall under LIST_TYPE 1 and one under LIST_TYPE 2, so both lists have something to
  // show. A kind without a sub type says "none" in words, and the search is opened with the same
  // word.
  T::Manager::field_search.LoadTable(
      R"([{"KEY":1,"LIST_TYPE":1,"MAIN_TYPE":"monster","SUB_TYPE":"none","_NAME":101001,"ICON":"icon_attack"},
          {"KEY":2,"LIST_TYPE":1,"MAIN_TYPE":"free_camp","SUB_TYPE":"none","_NAME":101002,"ICON":"icon_beacon"},
          {"KEY":3,"LIST_TYPE":1,"MAIN_TYPE":"pirate_base","SUB_TYPE":"none","_NAME":101003,"ICON":"icon_pirate"},
          {"KEY":4,"LIST_TYPE":1,"MAIN_TYPE":"event_camp","SUB_TYPE":"none","_NAME":101004,"ICON":"icon_event_npc_timekeeper"},
          {"KEY":5,"LIST_TYPE":1,"MAIN_TYPE":"monster_boss","SUB_TYPE":"none","_NAME":101005,"ICON":"icon_attack_01"},
          {"KEY":6,"LIST_TYPE":2,"MAIN_TYPE":"resource_planet","SUB_TYPE":"metal","_NAME":101006,"ICON":"icon_metal"}])",
      true);
  T::Manager::game_config.LoadTable(
      R"([{"KEY":"FIELD_SEARCH_MIN_TYPE1","VALUE":"1"},{"KEY":"FIELD_SEARCH_MAX_TYPE1","VALUE":"30"}])", true);
}

void AddSearchLooks(Looks& looks) {
  // The kind lists are built as the popup wakes up, before its fill.
  SearchTables();
  looks[typeid(Zov::Scene::Ui::Content::Field::UiFieldSearch)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Loaded a second time, because a bookmark or visit look may have put its own rows into
         // game_config since the registration.
         SearchTables();
         // The first two texts must match a row of field_search. "monster" and "none" are the row
         // with key 1.
         f.As<Zov::Scene::Ui::Content::Field::UiFieldSearch>()->SetContents("monster", "none", 12, 25, 5);
       }},
  };
}

const LookArea kSearchLooks(AddSearchLooks);

void AddSectorLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::ChangeSector::UiChangeSector;
  looks[typeid(UiChangeSector)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace P = Zov::Data::Source::Packet;
         // The popup gets its content first, and the server list follows as an update to a popup
         // that is already open.
         f.As<UiChangeSector>()->SetContent("item-1");
         std::vector<P::ServerInfo> list;
         const char* names[] = {"Vega", "Alpha", "Rigel with a very long sector name", "Deneb"};
         // The bound is the length of the names array, so a new name needs a new bound too. The
         // last sector, Deneb, is the only one with condition 2.
         for (int32_t i = 0; i < 4; ++i) {
           P::ServerInfo info;
           // Without an account the player's own sector reads as 0.
           info.server_id = i;
           info.server_name = names[i];
           info.server_flag = "KR";
           info.council_consul = i == 0 ? "" : "Consul of the sector";
           info.condition = i == 3 ? 2 : 1;
           list.push_back(info);
         }
         // The list is moved into the record and is not used again after this line.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ServerInfos>(std::move(list))});
       }},
  };
}

const LookArea kSectorLooks(AddSectorLooks);

void AddGalaxyLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Field::GalaxyMap::UiGalaxyMap;
  looks[typeid(UiGalaxyMap)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace P = Zov::Data::Source::Packet;
         Zov::Table::Manager::server_list.LoadTable(
             R"([{"KEY":1,"POS_X":0,"POS_Y":0,"IMG":"sector_01"},{"KEY":2,"POS_X":1,"POS_Y":0,"IMG":"sector_02"},
                 {"KEY":3,"POS_X":0,"POS_Y":1,"IMG":"sector_03"},{"KEY":4,"POS_X":1,"POS_Y":1,"IMG":"sector_01"}])",
             true);
         // Sector 2 is the one at position (1, 0) of the two by two grid loaded above.
         f.As<UiGalaxyMap>()->SetContent(2);
         std::vector<P::ServerInfo> list;
         // The ids run from 1 here, not from 0 as in the sector popup, because each has to meet a
         // KEY of server_list. Sector 3 has the long name and sector 4 the differing council
         // status, so each special case sits on a sector of its own.
         for (int32_t i = 1; i <= 4; ++i) {
           P::ServerInfo info;
           info.server_id = i;
           info.server_name = i == 3 ? "Rigel with a long name" : "Vega";
           info.council_status = i == 4 ? 2 : 1;
           info.council_consul = i == 1 ? "" : "Consul Orion";
           list.push_back(info);
         }
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ServerInfos>(std::move(list))});
         // Zoomed out, the whole small galaxy is in view.
         f.As<UiGalaxyMap>()->sliderZoom->SetValue(0, true);
       }},
  };
}

const LookArea kGalaxyLooks(AddGalaxyLooks);

// A captain's five skills, as a monster's popup shows them.
std::vector<const Zov::Table::skill_heroTableItem*> MonsterLookSkills() {
  auto& table = Zov::Table::Manager::skill_hero;
  // The table is loaded before any row is looked up. The vector holds plain pointers to rows the
  // table owns, so use them before the table is loaded again, and fetch a fresh set in each fill.
  table.LoadTable(
      R"([{"KEY":"look_s1","_NAME":100001,"ICON":"skill_base_ship_atk"},{"KEY":"look_s2","_NAME":100002,"ICON":"skill_base_ship_def"},
          {"KEY":"look_s3","_NAME":100003,"ICON":"skill_base_ship_speed"},{"KEY":"look_s4","_NAME":100004,"ICON":"skill_base_repair_resource"},
          {"KEY":"look_s5","_NAME":100005,"ICON":"skill_base_ship_hp"}])",
      true);
  std::vector<const Zov::Table::skill_heroTableItem*> skills;
  // The keys are listed in display order. The "ap" look relies on that order when it picks numbers
  // 0 and 3, the attack and the repair skill.
  for (const char* key : {"look_s1", "look_s2", "look_s3", "look_s4", "look_s5"}) skills.push_back(table.GetItem(key));
  return skills;
}

// The voice plays through the sound service, which the look test leaves out.
void MonsterLookVoice() {
  // The function handed back is empty: it tests false, and calling it would throw. The seam stays
  // set afterwards, so the voice stays silent for later looks as well.
  Zov::Scene::Ui::Content::Field::Popup::FieldMonsterSeams().playVoice = [](int32_t, int32_t) {
    return std::function<void(float, float)>();
  };
}

void AddMonsterLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldMonster;
  looks[typeid(UiPopupFieldMonster)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The voice seam has to be replaced before SetContent, which is the first call that could
         // ask for a voice.
         MonsterLookVoice();
         // This form of SetContent takes two buttons, Attack and Rally, each with its own
         // function. It returns the popup, so the skills are set on the same chain.
         f.As<UiPopupFieldMonster>()->SetContent(Zov::FieldPosition(1, 412, 87), 12, 100001, 100002, 0, 640, 1000,
                                                  std::nullopt, 3, kLongText, "Rally leader", 0, "npc_01", "Attack",
                                                  [] { return true; }, "Rally", [] { return true; })
             ->SetSkillIcons(MonsterLookSkills());
       }},
      {"ap", [](const Ref<UiFrame>& f) {
         MonsterLookVoice();
         // Kept in a variable because two single skills are picked from it below. The SetContent
         // of this look is the shorter form with one button, and two skills instead of five show
         // the row partly filled.
         const auto skills = MonsterLookSkills();
         f.As<UiPopupFieldMonster>()
             ->SetContent(Zov::FieldPosition(1, 12, 40), 3, 100001, 100002, 0, std::nullopt, "", 12, "npc_01", "Attack",
                          [] { return true; })
             ->SetAttackPoint(125000)
             ->SetElitePirate()
             ->SetSkillIcons({skills[0], skills[3]});
       }},
  };
}

const LookArea kMonsterLooks(AddMonsterLooks);

void AddVisitLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldVisitObject;
  looks[typeid(UiPopupFieldVisitObject)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The travel time needs the movement settings, whichever look ran before.
         Zov::Table::Manager::game_config.LoadTable(
             R"([{"KEY":"BASE_MOVEMENT_SPEED","VALUE":"10"},{"KEY":"BASE_MOVEMENT_VALUE","VALUE":"80"},
                 {"KEY":"BASE_MOVEMENT_FACTOR","VALUE":"2"}])",
             true);
         f.As<UiPopupFieldVisitObject>()->SetContens(Zov::Data::Source::Packet::MapEntity::Type::visit_object,
                                                     "visit_01", 100001, Zov::FieldPosition(0, 1187, 1199), 12, 3, 5,
                                                     "VISIT", [] {});
       }},
  };
}

const LookArea kVisitLooks(AddVisitLooks);

void AddFlagLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::CountryFlag::UiCountryFlagChange;
  // The flags are laid out once, as the page is made.
  Zov::Table::Manager::country.LoadTable(
      R"([{"KEY":1,"CODE":"KR"},{"KEY":2,"CODE":"US"},{"KEY":3,"CODE":"JP"},{"KEY":4,"CODE":"FR"},
          {"KEY":5,"CODE":"DE"},{"KEY":6,"CODE":"BR"}])",
      true);
  // "JP" is the third of the six countries loaded above. The rows are loaded during registration
  // and not in the fill, since by then the page would already be laid out.
  looks[typeid(UiCountryFlagChange)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiCountryFlagChange>()->SetContent("JP", nullptr); }},
  };
}

const LookArea kFlagLooks(AddFlagLooks);

void AddHudButtonLooks(Looks& looks) {
  namespace M = Zov::Scene::Ui::Content::Field::Main;
  // The navigation asks for the field camera as it wakes up, before its fill.
  M::HomeNavigationSeams().fieldCamera = [] { return Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod>(); };
  looks[typeid(M::UiFieldCoordinateFrame)] = {{"", Nothing}};
  looks[typeid(M::UiFieldBookmarkButtonFrame)] = {{"", Nothing}};
  looks[typeid(M::UiFieldSearchButtonFrame)] = {{"", Nothing}};
  looks[typeid(M::UiFieldMapButtonFrame)] = {{"", Nothing}};
  looks[typeid(M::UiFieldMainRightFrame)] = {{"", Nothing}};
  looks[typeid(M::UiFieldMainBottomFrame)] = {{"", Nothing}};
  looks[typeid(M::UiToLobbyShortcut)] = {{"", Nothing}};
  // No field camera in the look: the navigation keeps its template state.
  looks[typeid(M::UiHomeNavigation)] = {{"", [](const Ref<UiFrame>&) {
                                            M::HomeNavigationSeams().fieldCamera = [] {
                                              return Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod>();
                                            };
                                          }}};
}

const LookArea kHudButtonLooks(AddHudButtonLooks);

void AddSpaceMapLooks(Looks& looks) {
  namespace S = Zov::Scene::Ui::Content::Field::SpaceMap;
  // The grid's type is entered with an empty list, so it is known here but has no look of its own.
  looks[typeid(S::UiSpaceGrid)] = {};
  looks[typeid(S::UiSpaceMap)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace P = Zov::Data::Source::Packet;
         namespace T = Zov::Table;
         BookmarkServer();
         // The account's guild fact goes to the triggers, which the look does not run.
         auto& local = Zov::Data::Local::LocalSeamsOf();
         // Set only when nobody has done so, so that an existing function is kept.
         if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
         // Rows are named by Y and columns by X, and a row lists only the cells it has. Y14 has no
         // X15 and Y16 has only that one, so the map must cope with gaps.
         T::Manager::map_base.LoadTable(R"([{"KEY":"Y14","X14":"B1","X16":"B2"},{"KEY":"Y16","X15":"A1"}])", true);
         T::Manager::planet_etc.LoadTable(R"([{"KEY":"P1","AREA_NUM":1,"GRADE":1},{"KEY":"P2","AREA_NUM":2}])", true);
         // Cells with the same number make one area. Area 1 covers X14 and X15 in row Y14 and X14
         // in row Y15, a corner shape, and area 2 is the single cell at X16. By AREA_NUM, planet
         // P1 belongs to area 1 and P2 to area 2.
         T::Manager::map_planet_area.LoadTable(R"([{"KEY":"Y14","X14":1,"X15":1,"X16":2},{"KEY":"Y15","X14":1}])", true);
         auto account = std::make_shared<P::Account>();
         account->server_id = 1;
         P::ZoneAreaInfo held;
         // Area 1 is held by guild 3 through planet P1, while area 2 gets no holder, so both cases
         // are on the map. The short name opens a colour tag and does not close it, so a colour
         // that runs on into other text would be visible.
         held.area_id = 1, held.guild_id = 3, held.planet_key = "P1", held.guild_short_name = "[ff0000]LONGTAG";
         Zov::Data::Manager::UpdateSourceData(
             {account,
              std::make_shared<P::ZoneAreaInfosBySectorId>(1, std::vector<P::ZoneAreaInfo>{held})});
         Zov::Data::Source::GuildFlag flag;
         flag.x_pos = 380, flag.y_pos = 820, flag.flag_key = 2, flag.flag_desc = kLongText;
         Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GuildFlagList>(
             std::vector<Zov::Data::Source::GuildFlag>{flag})});
         // A field camera over the sector's middle, for the opening only.
         namespace M = Zov::Scene::Ui::Content::Field::Main;
         // The camera is made for its position only: the component is switched off before it is
         // moved, so it does not work as a live camera during the look.
         auto cameraObject = Engine::SceneObject::Create("LookFieldCamera");
         auto camera = cameraObject->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
         camera->enabled(false);
         camera->MoveToTarget(Zov::FieldPosition(1, 820, 380).WorldPosition);
         // The function holds its own reference to the camera. SetContent may ask for it while
         // opening the map; straight after that the seam goes back to an empty reference, and only
         // then is the object destroyed, so nobody can be handed a camera that is gone.
         M::HomeNavigationSeams().fieldCamera = [camera] { return camera; };
         f.As<S::UiSpaceMap>()->SetContent(1);
         M::HomeNavigationSeams().fieldCamera = [] { return Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod>(); };
         Engine::ObjectOps::Destroy(cameraObject);
         // The sector's name arrives after the map is open, as an update. The id 1 is the same as
         // in the account, the area record and SetContent above.
         std::vector<P::ServerInfo> list(1);
         list[0].server_id = 1;
         list[0].server_name = "Vega with a rather long sector name";
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ServerInfos>(std::move(list))});
       }},
  };
}

const LookArea kSpaceMapLooks(AddSpaceMapLooks);

const LookArea kFieldMapLooks(AddFieldMapLooks);

}  // namespace
}  // namespace UiWidgetsTest
