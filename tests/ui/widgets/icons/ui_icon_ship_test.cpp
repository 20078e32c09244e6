// The small single-purpose icons over fixture ship and guild quest tables
// and the radar's approach list: the ship's labels and grade colour, the
// guild mission's glow by grade sized to the icon, the package item's
// count block, and the radar icon's count and self-closing.
#include "ui/widgets/icons/ui_icon_ship.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/state/base/radar_data.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/core_text_services.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/table_services.h"
#include "icon_fixture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "core/ui/template_file.h"
#include "support/log_capture.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_particle.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/widgets/icons/ui_radar_icon.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::UIIconGuildMission;
using Zov::Scene::Ui::UiIconPackageitem;
using Zov::Scene::Ui::UiIconShip;
using Zov::Scene::Ui::Content::UiRadarIcon;
namespace TTable = Zov::Table;

// Compares exactly, which holds here because both colours come from the same grade lookup with no
// arithmetic in between.
bool SameColor(const Engine::Color& a, const Engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Fills the ship, guild quest and text tables with just the rows the icons look up. The tables and
// the store are static, so TearDown empties them for the next test.
class SmallIconsTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(R"([
      {"KEY":1001,"_NAME":700001,"TYPE_ICON":"destroyer","KIND":3,"GRADE":7},
      {"KEY":1002,"_NAME":700002,"TYPE_ICON":"carrier","KIND":1,"GRADE":10}])",
                                                false));
    ASSERT_TRUE(TTable::Manager::guild_quest.LoadTable(R"([
      {"KEY":1,"ICON":200301,"GRADE":4},
      {"KEY":2,"ICON":200302,"GRADE":5},
      {"KEY":3,"ICON":200303,"GRADE":9}])",
                                                  false));
    ASSERT_TRUE(TTable::Manager::str_table.LoadTable(R"([{"KEY":700001,"ENG":"Lancer"},{"KEY":700002,"ENG":"Bastion"}])",
                                                false));
    // Names are read from the column of the current language. With "ENG" the ship's _NAME 700001
    // resolves to "Lancer".
    TTable::TableServices().systemLanguage = [] { return std::string("ENG"); };
    TTable::InstallCoreTextServices();
    // The atlas has a picture for ship 1001 and none for 1002, which gives the ship test its
    // missing picture.
    AddAtlas("icon_ship", {"1001", "destroyer_small", "carrier_small"});
    Zov::Data::Manager::Reset();
  }
  void TearDown() override {
    TTable::Manager::unit_ship.dicData.Clear();
    TTable::Manager::guild_quest.dicData.Clear();
    TTable::Manager::str_table.dicData.Clear();
    Zov::Data::Manager::Reset();
    IconFixture::TearDown();
  }
};

TEST_F(SmallIconsTest, TheShipIconShowsItsRowWithTheGradeColour) {
  auto handle = UiIconShip::Get();
  ASSERT_TRUE(handle && handle->Target());
  auto icon = handle->Target();
  // Row 1001 feeds every part: the key is the picture name, TYPE_ICON "destroyer" gets "_small"
  // added, KIND 3 reads "T3" and GRADE 7 reads "T7".
  icon->Set(1001);
  EXPECT_EQ(icon->ShipId(), 1001);
  EXPECT_EQ(icon->SpriteIcon->spriteName, "1001");
  EXPECT_EQ(icon->_labelName->label->text(), "Lancer");
  EXPECT_EQ(icon->_spriteType->spriteName, "destroyer_small");
  EXPECT_EQ(icon->_labelType->label->text(), "T3");
  EXPECT_EQ(icon->_labelGrade->label->text(), "T7");
  // The colour grade is not the ship's own grade: 7 takes colour 4, and the ship of grade 10 below
  // takes colour 6.
  EXPECT_TRUE(SameColor(icon->_labelGrade->label->color, Zov::Scene::Ui::Extension::GetGradeColor(4)));
  EXPECT_TRUE(icon->sceneObject()->activeSelf());

  // Capturing starts after the first ship, so the list compared below holds just the errors of the
  // second.
  ZovTest::LogCapture log;
  icon->Set(1002);  // the atlas has no picture of this ship
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error), (std::vector<std::string>{"[Sprite] icon<1002> is not exist."}));
  EXPECT_EQ(icon->SpriteIcon->spriteName, "1001") << "a picture the atlas lacks leaves the last one drawn";
  // The missing picture does not stop the rest of the row: id, grade text and grade colour all
  // move on to ship 1002.
  EXPECT_EQ(icon->ShipId(), 1002);
  EXPECT_EQ(icon->_labelGrade->label->text(), "T10");
  EXPECT_TRUE(SameColor(icon->_labelGrade->label->color, Zov::Scene::Ui::Extension::GetGradeColor(6)));
}

TEST_F(SmallIconsTest, TheGuildMissionGlowsFromGradeFiveScaledToTheIcon) {
  auto handle = UIIconGuildMission::Get();
  ASSERT_TRUE(handle && handle->Target());
  auto icon = handle->Target();
  ASSERT_EQ(icon->widgetFxGrade.size(), 3u);
  // Gives the index of the glow being shown, or -1 for none. With several shown it gives the
  // highest, so a result of 0 also proves that glows 1 and 2 are hidden.
  const auto shownFx = [&icon] {
    int shown = -1;
    for (size_t i = 0; i < icon->widgetFxGrade.size(); ++i) {
      if (Shown(icon->widgetFxGrade[i])) shown = static_cast<int>(i);
    }
    return shown;
  };
  // The background is noted before any mission is set, because a mission without a row has to
  // bring it back.
  const std::string made = icon->SpriteBackground->spriteName;
  // Row 2 has grade 5, the lowest that glows. It lights the first of the three glows and gives the
  // background its grade as two digits, "05".
  icon->Set(2);
  EXPECT_EQ(shownFx(), 0);
  EXPECT_EQ(icon->SpriteBackground->spriteName, "Bg_icontier_05");
  const auto scale = icon->widgetFxGrade[0]->transform()->localScale();
  // The glow is stretched to the icon's size: an icon 100 wide with a glow 200 wide would need
  // 0.5. The cast keeps this from being a whole number division, which would give 0.
  EXPECT_FLOAT_EQ(scale.x, static_cast<float>(icon->Widget()->width()) / icon->widgetFxGrade[0]->width());
  EXPECT_FLOAT_EQ(scale.y, static_cast<float>(icon->Widget()->height()) / icon->widgetFxGrade[0]->height());
  EXPECT_FLOAT_EQ(scale.z, 1.0f);

  // Grade 4 comes straight after a glowing mission, so the icon has to switch the old glow off as
  // well as not light a new one.
  icon->Set(1);
  EXPECT_EQ(shownFx(), -1) << "grade 4: no glow";
  EXPECT_EQ(icon->SpriteBackground->spriteName, "Bg_icontier_04");
  // Counting up from grade 5 at index 0, grade 9 would be index 4, past the last glow at 2. It
  // must show none and not read beyond the list.
  icon->Set(3);
  EXPECT_EQ(shownFx(), -1) << "grade 9 is past the glows";

  // The glow is lit again and the icon then deactivated, so the call with an unknown key has a
  // glow to hide and could be caught activating the icon.
  icon->Set(2);
  icon->sceneObject()->SetActive(false);
  icon->Set(99);
  EXPECT_EQ(shownFx(), -1) << "no row: glows hidden";
  EXPECT_FALSE(icon->sceneObject()->activeSelf()) << "and the icon is not shown";
  EXPECT_EQ(icon->SpriteBackground->spriteName, made) << "nothing of the last mission's tier";
}

TEST_F(SmallIconsTest, ThePackageItemShowsItsCountBlockAndGlow) {
  auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiIconPackageitem");
  ASSERT_TRUE(t);
  auto item = t->Instantiate()->GetComponent<UiIconPackageitem>();
  ASSERT_TRUE(item);
  // The count gets its commas, "12,345", and the one flag turns on the inner and the outer glow
  // together.
  item->Set(200301, 12345, true);
  EXPECT_TRUE(Shown(item->widgetDetail));
  EXPECT_EQ(item->labelNum->text(), "12,345");
  EXPECT_TRUE(Shown(item->widgetFxInner));
  EXPECT_TRUE(Shown(item->widgetFxOuter));
  // A count of 0 hides the whole count block instead of showing a zero, and both glows go off with
  // the flag.
  item->Set(200301, 0, false);
  EXPECT_FALSE(Shown(item->widgetDetail));
  EXPECT_FALSE(Shown(item->widgetFxInner));
  EXPECT_FALSE(Shown(item->widgetFxOuter));
}

// Records the frame's own closing.
class RadarIconSpy : public UiRadarIcon {
 public:
  // Stands in for the real closing and does not call it, so the radar object stays usable and one
  // test can count several closings.
  bool Close() override {
    ++closes;
    return true;
  }
  int closes = 0;
};

TEST_F(SmallIconsTest, TheRadarIconCountsApproachesAndClosesWithoutThem) {
  auto radar = slot->sceneObject()->AddComponent<RadarIconSpy>();
  // The component is added by hand and not taken from its template, so the parts SetConent touches
  // have to be made here.
  radar->ApproachInfo = Engine::SceneObject::Create("ApproachInfo");
  // Starts hidden, so its being active at the end can only be the work of SetConent.
  radar->ApproachInfo->SetActive(false);
  radar->LabelApproachCount = Engine::SceneObject::Create("count")->AddComponent<Widgets::Label>();
  // The store was reset in SetUp and has no approach list yet; SetConent must cope with that by
  // closing the icon.
  radar->SetConent();
  EXPECT_EQ(radar->closes, 1) << "no approach list yet";

  auto approaches = std::make_shared<Zov::Data::Target::RadarApproachList>();
  Zov::Data::Manager::Common::SetApproachInfo(approaches);
  // The list now exists but is empty, which closes the icon just as a missing one does, and the
  // count block stays hidden.
  radar->SetConent();
  EXPECT_EQ(radar->closes, 2) << "none approaches";
  EXPECT_FALSE(radar->ApproachInfo->activeSelf());

  for (const char* id : {"a", "b", "c"}) {
    // Entries go into the list already handed to the store, without setting it again. The next
    // SetConent sees them because the store shares this object.
    approaches->dic_approach[id] = std::make_shared<Zov::Data::Target::RadarApproachList::RadarNotify>();
  }
  // The call returns the icon itself. With three entries it shows the block and writes "3", and
  // the close count stays at 2.
  EXPECT_EQ(radar->SetConent().Get(), radar.Get());
  EXPECT_EQ(radar->closes, 2);
  EXPECT_TRUE(radar->ApproachInfo->activeSelf());
  EXPECT_EQ(radar->LabelApproachCount->text(), "3");
}

TEST_F(SmallIconsTest, TheRadarIconsButtonAndPlacement) {
  auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiRadarIcon");
  ASSERT_TRUE(t);
  auto radar = t->Instantiate()->GetComponent<UiRadarIcon>();
  ASSERT_TRUE(radar && radar->BtnRadar);
  // One handler is expected after instantiating: none would leave the button dead, and two would
  // open the page twice for one click.
  EXPECT_EQ(radar->BtnRadar->button->onClick.size(), 1u) << "the click opens the radar page";

  auto anchor = Engine::SceneObject::Create("anchor")->AddComponent<Widgets::Widget>();
  // The anchor is moved away from the origin first; at zero, an icon that ignored its new parent
  // could still pass the position check.
  anchor->transform()->position(Engine::Vector3(30, -40, 0));
  radar->SetParent(anchor->transform());
  EXPECT_EQ(radar->transform()->position(), Engine::Vector3(30, -40, 0));
  auto widget = radar->sceneObject()->GetComponent<Widgets::Widget>();
  // Besides taking the position, SetParent ties the widget's edges to the new parent. An offset of
  // 0 puts the top edge exactly at its anchor point.
  EXPECT_EQ(widget->leftAnchor.target, anchor->transform());
  EXPECT_EQ(widget->topAnchor.absolute, 0);
}

}  // namespace
}  // namespace IconsTest
