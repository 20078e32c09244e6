// Icons set through the sprite cache: the names and families each setter asks
// for, the item search by rounding, the ship check, the target badge of an
// ability icon, and the menu icon names.
#include "ui/framework/ui_extension_sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/fleet_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/sprite.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/x/xui_color_list.h"

namespace {

namespace Ext = Zov::Scene::Ui::Extension;
namespace ExtSprite = Zov::Scene::Ui::ExtensionUISprite;
using Engine::Ref;
using Engine::SceneObject;
using Kind = BundleDefine::bundleKind;
using Zov::Data::EResourceType;
using Zov::Scene::Ui::SpriteCache;

// Fixture for the icon setters. It stands in for asset loading with a map of atlases by name, so a
// setter can only find sprites that the test has filed through AddAtlas. Each test starts with one
// bare sprite, icon, and reads the outcome from its spriteName and atlas.
class SpriteIconTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Without ZOV_SOURCE_DIR the path is relative to the working directory, so the run must then
    // start where assets/resources can be found.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    // The bundle kind is ignored and the name alone decides. An unknown name yields an empty
    // reference, not a failure. The lambda captures this, so it must not be called once the
    // fixture is gone.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](Kind, const std::string& name) {
      auto it = atlases.find(name);
      return it == atlases.end() ? Ref<SceneObject>() : it->second;
    };
    icon = SceneObject::Create("icon")->AddComponent<Widgets::Sprite>();
  }
  void TearDown() override {
    LoopFixture::TearDown();
    // The path is set through a static call and would otherwise carry over into later tests.
    Engine::Application::SetResourcesPath("");
  }
  // An atlas of the icon bundles, filed in the cache and loadable by name.
  void AddAtlas(const std::string& name, std::vector<std::string> sprites) {
    auto object = SceneObject::Create(name);
    auto component = object->AddComponent<Widgets::AtlasComponent>();
    component->atlas->name = name;
    // Every sprite is 40 x 20; the 2:1 ratio is what the fitting test at the end counts on.
    for (auto& sprite : sprites) component->atlas->spriteList.push_back(Widgets::SpriteData{sprite, 40, 20});
    // The kind is the same for every family, even for atlases named icon_captain or icon_flag, so
    // in these tests only the atlas name tells families apart.
    SpriteCache::Register(Kind::ui_atlas_icon_item, *component->atlas);
    // The map holds a reference to the object and lets the loader above return it by name.
    atlases[name] = object;
  }
  // The dash stands for no atlas, so a comparison fails readably instead of reading through a null
  // reference.
  std::string AtlasName() const { return icon->atlas ? icon->atlas->name : "-"; }

  std::map<std::string, Ref<SceneObject>> atlases;
  Ref<Widgets::Sprite> icon;
};

TEST_F(SpriteIconTest, AnItemIconIsSearchedByRoundingOnceAndRemembered) {
  AddAtlas("icon_item_1", {"110100", "110900"});
  Ext::SetIconItem(icon, 110123);  // 110123, 110120, then 110100
  EXPECT_EQ(icon->spriteName, "110100");
  EXPECT_EQ(AtlasName(), "icon_item_1");
  // No rounded form of 220123 is in the atlas, so the search ends at the fallback name.
  Ext::SetIconItem(icon, 220123);
  EXPECT_EQ(icon->spriteName, "default");
  // A later atlas changes nothing for an id already resolved.
  AddAtlas("icon_item_2", {"220123"});
  // The exact name is available by now, so only a remembered result can still give the fallback.
  Ext::SetIconItem(icon, 220123);
  EXPECT_EQ(icon->spriteName, "default");

  // Two resource types share one item picture, while the last two have none and must not touch the
  // sprite.
  struct Case {
    EResourceType type;
    std::string name;
  };
  for (const auto& c : std::vector<Case>{{EResourceType::victory_token, "110900"},
                                         {EResourceType::noble_coin, "110900"},
                                         {EResourceType::wrecked_ship, "kept"},
                                         {EResourceType::none, "kept"}}) {
    // Reset for each case, so that a name left by the case before cannot pass as this one's
    // result.
    icon->spriteName = "kept";
    Ext::SetIconResource(icon, c.type);
    EXPECT_EQ(icon->spriteName, c.name);
  }
}

TEST_F(SpriteIconTest, AShipIdTheShipAtlasesLackIsLoggedAndLeavesThePicture) {
  AddAtlas("icon_ship", {"1001"});
  ZovTest::LogCapture log;
  Ext::SetIconShip(icon, 1001);
  EXPECT_EQ(AtlasName(), "icon_ship");
  // Unlike an item id, a ship id is neither rounded nor replaced by a default.
  Ext::SetIconShip(icon, 1002);
  EXPECT_EQ(icon->spriteName, "1001") << "a name the atlas lacks would draw nothing";
  EXPECT_EQ(AtlasName(), "icon_ship");
  // Comparing the whole list also proves that the successful call for 1001 logged no error.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{"[Sprite] icon<1002> is not exist."});
}

TEST_F(SpriteIconTest, EachSetterAsksForItsNameInItsFamily) {
  // One row for each table that a setter below takes its name from. Commander "zed" has no row on
  // purpose: its name is then built from the id, as icon_commander_zed.
  ASSERT_TRUE(Zov::Table::Manager::commander_list.LoadTable(R"([{"KEY":"c1","PROFILE_IMAGE":"face_c1"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skill_job_list.LoadTable(R"([{"KEY":2,"ICON":"job_gunner"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::store_emblem.LoadTable(R"([{"KEY":4,"IMAGE":"emblem_4"}])", false));
  using Flags = Zov::Data::Source::Packet::hero::HeroFlags;
  // The keyword is the start of the atlas name the setter must search, and name is the exact
  // sprite it must ask for.
  struct Case {
    std::function<void()> set;
    std::string keyword;
    std::string name;
  };
  // The expected names pin down the number formats: grade 3 is padded to 03, but frame 3 stays 3.
  // The flag value 8 falls back to its number, and the guild mark text " 4 " is read despite its
  // blanks.
  const std::vector<Case> cases = {
      {[&] { Ext::SetIconCaptainGrade(icon, 3); }, "icon_captain", "Img_commandertier_03"},
      {[&] { Ext::SetIconCaptainFrame(icon, 3); }, "icon_captain", "Img_commanderbg_3"},
      {[&] { Ext::SetIconCaptainGradeBig(icon, 7); }, "icon_captain", "Img_commandertier_big07"},
      {[&] { Ext::SetIconCaptainKind(icon, 2); }, "icon_captain", "img_commandersystem_02"},
      {[&] { Ext::SetIconCaptainCardFrame(icon, 12); }, "icon_captain", "img_captain_grade_12"},
      {[&] { Ext::SetIconCaptain(icon, "ann"); }, "icon_captain", "icon_captain_ann"},
      {[&] { Ext::SetIconBigCaptain(icon, "ann"); }, "icon_captain_big", "icon_captain_ann"},
      {[&] { Ext::SetIconCaptainPosition(icon, 2); }, "icon_captain", "job_gunner"},
      {[&] { Ext::SetIconCaptainPosition(icon, 9); }, "icon_captain", ""},
      {[&] { Ext::SetIconCaptainFlags(icon, Flags::depart); }, "icon_captain", "icon_commander_depart"},
      {[&] { Ext::SetIconCaptainFlags(icon, static_cast<Flags>(8)); }, "icon_captain", "icon_commander_8"},
      {[&] { Ext::SetIconModule(icon, "shipfactory_2"); }, "icon_module", "icon_module_shipfactory_2"},
      {[&] { Ext::SetIconShipType(icon, "frigate", Ext::ShipTypeSize::medium); }, "icon_ship", "frigate_medium"},
      {[&] { Ext::SetIconGuildMark(icon, 4); }, "icon_guildmark", "emblem_4"},
      {[&] { Ext::SetIconGuildMarkString(icon, " 4 "); }, "icon_guildmark", "emblem_4"},
      {[&] { Ext::SetIconFlag(icon, "kr"); }, "icon_flag", "kr"},
      {[&] { Ext::SetIconRankIcon(icon, 3); }, "_base", "icon_rank_3"},
      {[&] { Ext::SetIconMission(icon, "m1"); }, "icon_mission", "m1"},
      {[&] { Ext::SetBgLaboratoryCategory(icon, 5); }, "icon_skill", "bg_skill_battleship"},
      {[&] { ExtSprite::SetIconCommander(icon, ""); }, "icon_commander", "icon_commander_empty"},
      {[&] { ExtSprite::SetIconCommander(icon, "c1"); }, "icon_commander", "face_c1"},
      {[&] { ExtSprite::SetIconCommanderBig(icon, "zed"); }, "icon_commander_big", "icon_commander_zed"},
  };
  // Keyed by family and name, so the two guild mark cases that both expect emblem_4 share one
  // atlas instead of filing the same sprite twice.
  std::map<std::string, std::string> atlasOf;
  for (const auto& c : cases) {
    // An atlas of the family that holds just this name: the icon must move to it.
    std::string& atlas = atlasOf[c.keyword + "/" + c.name];
    if (atlas.empty()) {
      // The running number keeps atlas names unique: the first case files icon_captain_1, the
      // second icon_captain_2.
      atlas = c.keyword + "_" + std::to_string(atlases.size() + 1);
      AddAtlas(atlas, {c.name});
    }
    // Clearing the atlas proves that this case's setter assigned it, even when the case before
    // used the same one.
    icon->atlas.reset();
    c.set();
    EXPECT_EQ(icon->spriteName, c.name);
    EXPECT_EQ(AtlasName(), atlas) << c.name;
  }
  // Rows that are missing leave the icon as it was.
  icon->spriteName = "kept";
  Ext::SetIconGuildMark(icon, 5);
  // Text must be a number as a whole: "4x" is not cut down to 4, although row 4 exists.
  Ext::SetIconGuildMarkString(icon, "4x");
  Ext::SetIconGuildModule(icon, 77);
  EXPECT_EQ(icon->spriteName, "kept");
}

TEST_F(SpriteIconTest, AnAbilityIconGetsOneTargetBadgeThatHidesForNone) {
  // Counts the direct children that carry the badge's name; each comparison adds 0 or 1.
  auto badgeCount = [&] {
    int n = 0;
    for (int i = 0; i < icon->transform()->childCount(); ++i) {
      n += icon->transform()->GetChild(i)->sceneObject()->name() == "sprite:icon_target";
    }
    return n;
  };
  Ext::SetIconAbilityAndTarget(icon, "ship_atk", "all");
  // The second call must reuse the badge made by the first and change its picture, not add another
  // child.
  Ext::SetIconAbilityAndTarget(icon, "ship_def", "ally");
  EXPECT_EQ(icon->spriteName, "skill_base_ship_def");
  // An ASSERT, because GetChild(0) below needs the child to exist.
  ASSERT_EQ(badgeCount(), 1);
  auto badge = icon->transform()->GetChild(0)->GetComponent<Widgets::Sprite>();
  EXPECT_TRUE(badge->sceneObject()->activeSelf());
  EXPECT_EQ(badge->spriteName, "skill_target_ally");
  // The badge needs the greater depth to be drawn over the icon.
  EXPECT_GT(badge->depth(), icon->depth());
  // The badge is switched off but stays a child, so the reference taken above is still good and
  // the count remains 1.
  Ext::SetIconAbilityAndTarget(icon, "ship_atk", "none");
  EXPECT_FALSE(badge->sceneObject()->activeSelf());
  EXPECT_EQ(badgeCount(), 1);

  ZovTest::LogCapture log;
  Ext::SetIconAbility(icon, 12345);
  EXPECT_TRUE(log.Has("ABILITY_KEY[12345] is not found in <ability_base>."));
}

TEST_F(SpriteIconTest, MenuAndStatusIconNames) {
  // Ids 1605 and 2305 give the same picture, so the leading digits do not matter here; the ending
  // picks the slot, and 07 has none.
  EXPECT_EQ(Ext::ToEquipmentIconName(1605), "icon_equipment_shoes");
  EXPECT_EQ(Ext::ToEquipmentIconName(2305), "icon_equipment_shoes");
  EXPECT_EQ(Ext::ToEquipmentIconName(1601), "icon_equipment_weapon");
  EXPECT_EQ(Ext::ToEquipmentIconName(1607), "");
  EXPECT_EQ(Ext::LaboratoryCategoryBgSpriteName(3), "");
  EXPECT_EQ(Ext::CommanderSkillCategoryIconName(12), "icon_commander_skill_menu_03");
  EXPECT_EQ(Ext::RewardCenterIconName(5), "icon_lobbymenu_frirends");
  EXPECT_EQ(Ext::RewardCenterIconName(4), "icon_lobbymenu_attendance_01");
  EXPECT_EQ(Ext::RewardCenterIconName(6), "");
  EXPECT_EQ(Ext::SpriteName(EResourceType::gas), "icon_resource_gas");

  auto info = std::make_shared<Zov::Data::Source::Packet::FleetInfo>();
  info->event_command = 511;  // a harvest at a resource planet
  info->resource_type = "gas";
  // The fleet shares the info record, so the edits below show through it without building a new
  // fleet.
  Zov::Data::Target::Fleet fleet(info);
  // Command and resource decide together: 511 with gas has an icon of its own, while with titanium
  // it falls back to the command's.
  EXPECT_EQ(Ext::IconName(fleet), "icon_work_13");
  info->resource_type = "titanium";
  EXPECT_EQ(Ext::IconName(fleet), "icon_work_08");  // the command's own icon
  // An unknown command gives an empty name.
  info->event_command = 999;
  EXPECT_EQ(Ext::IconName(fleet), "");
  info->event_command = 1002;
  EXPECT_EQ(Ext::IconName(fleet), "icon_work_03");
}

TEST_F(SpriteIconTest, FleetHealthColoursAndFitting) {
  // The rates sit on both sides of each step: 0.25 and 0.65 still belong to the lower band, and
  // 0.26 and 0.66 are already in the next.
  const std::vector<std::pair<float, int>> steps = {{0.25f, 23}, {0.26f, 22}, {0.65f, 22}, {0.66f, 21}};
  for (const auto& [rate, entry] : steps) {
    Ext::SetColorFleetHp(icon, rate);
    EXPECT_EQ(icon->color, XUIColorList::SharedColor(entry)) << rate;
  }
  AddAtlas("icon_item_9", {"wide"});  // 40 x 20
  Ext::SetIconItem(icon, std::string("wide"));
  Ext::FitWithWidth(icon, 100);
  EXPECT_EQ(icon->width(), 100);
  // Height follows from the sprite's ratio: 100 * 20 / 40 = 50. Fitting to height 30 below gives
  // the width 30 * 40 / 20 = 60.
  EXPECT_EQ(icon->height(), 50);
  Ext::FitWithHeight(icon, 30);
  EXPECT_EQ(icon->width(), 60);
  EXPECT_EQ(icon->height(), 30);
}

}  // namespace
