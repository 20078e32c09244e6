// Mounting a captain equipment: the captains strongest first without the
// wearer, a choice refused for a locked slot or a level below the piece's,
// the exact equip call, the question before a worn piece is replaced or a
// piece taken off another captain, and the locker's mount that opens it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_mount_equip.h"
#include "screens/commander/locker/ui_popup_locker_equip_captain.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"

namespace CaptainMountTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Mount = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainMountEquip;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

// Sets up four captains and three copies of one weapon, then mounts a copy through the popup by
// taps. Captains differ in level, grade and worn weapon, so each one meets a different rule: a
// locked slot, a level too low, or a question before the call. OpenOn opens the popup on a piece,
// Listed and RowOf read its rows, and the tests check the toasts, message boxes and request bodies
// that follow a tap. Tables, data manager and sprite seam are static, so TearDown has to undo what
// SetUp put there.
class CaptainMountTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainMountEquip", "UiPopupLockerEquipCaptain", "MessageBox"});
    // Serves the ui_frame assets from the template files and gives an empty reference for other
    // kinds. A template is loaded once by name and kept in icons; a failed load leaves a null
    // entry, so the next request tries again.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // A level-3 weapon; the weapon slot opens at captain level 2.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":160103,"KIND":16,"CODE":1601,"LEVEL":3,"_NAME":500013}])", false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"HERO_EQUIP_SLOT_1_OPEN_LEVEL","VALUE":"2"}])", false));
    // ada (grade 5) at level 1 (slot locked), dee (grade 4) at level 2
    // (below the piece), bo and cy (grade 3; bo with more stars) able.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3,"_NAME":100200},{"KEY":"ada","USE":1,"GRADE":5,"_NAME":100201},
            {"KEY":"cy","USE":1,"GRADE":3,"_NAME":100203},{"KEY":"dee","USE":1,"GRADE":4,"_NAME":100200}])",
        false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_4","LIST_KEY":"bo","STAR":4},{"KEY":"ada_1","LIST_KEY":"ada","STAR":1},
            {"KEY":"cy_2","LIST_KEY":"cy","STAR":2},{"KEY":"dee_1","LIST_KEY":"dee","STAR":1}])",
        false));
    // The three pieces share one item key and differ only in id and wearer. That is why the tests
    // look for the piece's id in the request: the key could not tell them apart.
    P::HeroInventory inventory;
    for (const auto& [id, wearer] : std::vector<std::pair<std::string, std::string>>{
             {"free", ""}, {"on-cy", "cy"}, {"on-bo", "bo"}}) {
      P::EquipItem piece;
      piece.id = id;
      piece.item_key = 160103;
      piece.grade = 1;
      piece.equip_hero_id = wearer;
      inventory.equips[id] = piece;
    }
    // Who wears what is stated twice, in the piece's equip_hero_id and in the captain's equips.
    // The two must agree here, so a change to one list needs the same change in the other.
    const auto heroes = Captains({{"bo_4", "bo", 9, "on-bo"}, {"ada_1", "ada", 1, ""}, {"cy_2", "cy", 5, "on-cy"},
                                  {"dee_1", "dee", 2, ""}});
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::Heroes>(heroes)});
    StepFrames(2);
  }
  struct Captain {
    const char* base;
    const char* list;
    int level;
    const char* weapon;  // the id of the weapon worn, "" for none
    // 0 for a captain at home; the departed test passes 2 for cy.
    int32_t flags = 0;
  };
  // The captains' records as the server sends them.
  static std::vector<P::hero> Captains(const std::vector<Captain>& captains) {
    std::vector<P::hero> heroes;
    for (const auto& c : captains) {
      P::hero h;
      h.hero_id = c.base;
      h.hero_name = c.list;
      h.level = c.level;
      h.flags = c.flags;
      // Looks at the first character, so "" adds no entry, and a null pointer must not be passed.
      // The key 1601 is the CODE of the weapon's item row.
      if (*c.weapon) h.equips["1601"] = c.weapon;
      heroes.push_back(h);
    }
    return heroes;
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    // The loader captured this fixture, so it is dropped before the fixture goes; until here it
    // can still answer loads made during the base teardown.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // May return an empty reference, so callers assert on it before using it. The frames after
  // SetEquipItem come before the rows are read.
  Ref<Mount> OpenOn(const std::string& id) {
    auto popup = OpenPopup<Mount>(true, true);
    if (popup) popup->SetEquipItem(id);
    StepFrames(3);
    return popup;
  }
  // Keeps the order of the rows, so comparing the whole list checks the sorting as well as who is
  // listed.
  static std::vector<std::string> Listed(const Ref<Mount>& popup) {
    std::vector<std::string> keys;
    for (const auto& row : popup->Rows()) keys.push_back(row->HeroListKey());
    return keys;
  }
  // Gives an empty reference for a captain who is not listed. Most callers use the row directly,
  // so they must ask for a listed key.
  Ref<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiFrameCaptainMountInformation> RowOf(
      const Ref<Mount>& popup, const std::string& key) {
    for (const auto& row : popup->Rows()) {
      if (row->HeroListKey() == key) return row;
    }
    return {};
  }
  // False also for a null reference or a hidden parent, so expecting false does not prove that the
  // widget exists.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CaptainMountTest, ARefusedChoiceKeepsThePreviousOneAndTheConfirmSendsTheEquip) {
  auto popup = OpenOn("on-cy");
  ASSERT_TRUE(popup);
  EXPECT_EQ(Listed(popup), (std::vector<std::string>{"ada", "dee", "bo"})) << "the wearer is left out";
  EXPECT_TRUE(Shown(popup->widgetConfirmDisable));
  EXPECT_FALSE(Shown(popup->buttonConfirm));

  // bo is chosen first because level 9 passes both checks; a refused tap afterwards can then be
  // seen to leave this choice alone.
  Tap(RowOf(popup, "bo")->buttonSelect);
  EXPECT_EQ(popup->SelectedHeroListKey(), "bo");
  EXPECT_TRUE(Shown(popup->buttonConfirm));
  struct Case {
    const char* captain;
    std::string toast;
  };
  // ada at level 1 is below the slot's level 2. dee at level 2 has the slot open but is below the
  // piece's level 3, so the toast is a different one.
  for (const Case& c : std::vector<Case>{{"ada", "Opens at captain level 2."}, {"dee", ToLocalize(105256)}}) {
    Tap(RowOf(popup, c.captain)->buttonSelect);
    ASSERT_FALSE(ui->toasts.empty()) << c.captain << " chosen: " << popup->SelectedHeroListKey();
    EXPECT_EQ(ui->toasts.back(), c.toast) << c.captain;
    EXPECT_EQ(popup->SelectedHeroListKey(), "bo") << "the earlier choice stays: " << c.captain;
  }

  // The piece comes off cy: asked with the wearer's name, sent on Yes; the
  // popup goes at once and the answer still names the piece mounted.
  answers["/api/user/account/hero/equip"] =
      R"({"status":0,"hero":{"hero_id":"bo_4","hero_name":"bo","level":9,"equips":{"1601":"on-cy"}},)"
      R"("equip":{"id":"on-cy","item_key":160103,"grade":1,"equip_hero_id":"bo"}})";
  // Drops the calls recorded so far, so that the comparison after the answer sees the equip call
  // alone.
  TakeCalls();
  ui->toasts.clear();
  Tap(popup->buttonConfirm);
  ASSERT_FALSE(ui->BoxMessages().empty());
  // bo already wears on-bo, yet the box shown last asks about cy, who would lose the piece.
  EXPECT_EQ(ui->BoxMessages().back(), "Captain " + ToLocalize(100203) + " wears this piece. Move it?");
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"});
  // The request carries the list key bo and not the base key bo_4; the closing quote in the
  // searched text keeps bo_4 from matching.
  EXPECT_NE(bodies.back().find(R"("hero_id":"bo")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_id":"on-cy")"), std::string::npos) << bodies.back();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(Mount::kTextMounted), ToLocalize(500013))});
}

TEST_F(CaptainMountTest, AFreePieceForACaptainWearingOneAsksFirstAndKeepsThePopup) {
  auto popup = OpenOn("free");
  ASSERT_TRUE(popup);
  // No one wears this piece, so nobody is left out and cy is listed too.
  EXPECT_EQ(Listed(popup), (std::vector<std::string>{"ada", "dee", "bo", "cy"}));
  Tap(RowOf(popup, "cy")->buttonSelect);
  TakeCalls();
  Tap(popup->buttonConfirm);
  ASSERT_FALSE(ui->BoxMessages().empty());
  // The piece has no wearer to ask about, but cy would give up on-cy, so the replace question
  // comes instead.
  EXPECT_EQ(ui->BoxMessages().back(), ToLocalize(Mount::kTextReplace));
  ui->CloseLast(Result::Ok);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"});
  EXPECT_NE(bodies.back().find(R"("item_id":"free")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(popup->IsOpened()) << "the data change refreshes it";
}

// The rows are pooled: a captain whose worn id the inventory does not hold
// shows an empty item, never the piece the reused row showed before.
TEST_F(CaptainMountTest, ARowReusedForAPieceNotHeldShowsNoPiece) {
  auto popup = OpenOn("free");
  ASSERT_TRUE(popup);
  // Tells two empty cases apart: -1 when the row, its slot or its icon is missing, and 0 when the
  // icon is there but shows no item.
  auto weaponKey = [&](const std::string& key) {
    auto row = RowOf(popup, key);
    if (!row || !row->uiframeWeapon || !row->uiframeWeapon->itemSlot) return -1;
    auto icon = row->uiframeWeapon->itemSlot->IconItem();
    return icon ? icon->ItemKey() : -1;
  };
  // Both rows must show the weapon first, or a leftover on a reused row could not be noticed
  // later.
  ASSERT_EQ(weaponKey("bo"), 160103);
  ASSERT_EQ(weaponKey("cy"), 160103);
  // Only the captains are sent again. The inventory from SetUp stays, and it has no piece with the
  // id "gone".
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(Captains(
      {{"bo_4", "bo", 9, "on-bo"}, {"ada_1", "ada", 1, ""}, {"cy_2", "cy", 5, "on-cy"}, {"dee_1", "dee", 2, "gone"}}))});
  StepFrames(3);
  ASSERT_EQ(Listed(popup), (std::vector<std::string>{"ada", "dee", "bo", "cy"}));
  EXPECT_EQ(weaponKey("dee"), 0);
  EXPECT_EQ(weaponKey("ada"), 0);
  EXPECT_EQ(weaponKey("bo"), 160103);
  auto dee = RowOf(popup, "dee");
  EXPECT_TRUE(Shown(dee->uiframeWeapon->widgetLevel)) << "worn: the level is shown";
  // The rows came back from the pool in reverse: bo's row showed dee before.
  // Its slots keep the silhouettes they took when made, and its tap, bound
  // once, chooses the captain it shows now.
  for (const auto& cell : RowOf(popup, "bo")->Slots()) {
    EXPECT_FALSE(cell->spriteSilhouette->spriteName.empty()) << cell->EquipCode;
  }
  Tap(RowOf(popup, "bo")->buttonSelect);

  EXPECT_EQ(popup->SelectedHeroListKey(), "bo");
}

// cy out with a fleet and dee now up to the piece's level.
TEST_F(CaptainMountTest, ADepartedCaptainIsRefusedEitherWayAndAFreePieceGoesOnAsThePopupCloses) {
  // dee's level 3 equals the piece's level, which is enough to wear it.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(Captains(
      {{"bo_4", "bo", 9, "on-bo"}, {"ada_1", "ada", 1, ""}, {"cy_2", "cy", 5, "on-cy", 2}, {"dee_1", "dee", 3, ""}}))});
  StepFrames(2);

  // A free piece: cy cannot take it; dee can, and the row marks the weapon slot.
  auto popup = OpenOn("free");
  ASSERT_TRUE(popup);
  Tap(RowOf(popup, "cy")->buttonSelect);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(Mount::kTextDeparted), ToLocalize(100203)));
  // Nothing was chosen before, so the refusal leaves the choice empty and the confirm button
  // disabled.
  EXPECT_EQ(popup->SelectedHeroListKey(), "");
  EXPECT_TRUE(Shown(popup->widgetConfirmDisable));
  auto dee = RowOf(popup, "dee");
  Tap(dee->buttonSelect);
  EXPECT_EQ(popup->SelectedHeroListKey(), "dee");
  EXPECT_TRUE(Shown(dee->spriteSelected));
  // Checks both directions: the slot with the weapon's code is marked, and no other slot is.
  for (const auto& cell : dee->Slots()) {
    EXPECT_EQ(Shown(cell->spriteSelect), cell->EquipCode == 1601) << cell->EquipCode;
  }
  answers["/api/user/account/hero/equip"] =
      R"({"status":0,"hero":{"hero_id":"dee_1","hero_name":"dee","level":3,"equips":{"1601":"free"}},)"
      R"("equip":{"id":"free","item_key":160103,"grade":1,"equip_hero_id":"dee"}})";
  TakeCalls();
  ui->toasts.clear();
  // The count is compared instead of the last text, since a box that should not open has no text
  // to look for.
  const size_t boxes = ui->BoxMessages().size();
  Tap(popup->buttonConfirm);
  Settle();
  EXPECT_EQ(ui->BoxMessages().size(), boxes) << "nothing to ask";
  EXPECT_FALSE(popup->IsOpened());
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/equip"});
  EXPECT_NE(bodies.back().find(R"("hero_id":"dee")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_id":"free")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(Mount::kTextMounted), ToLocalize(500013))});

  // cy's piece: No sends nothing; Yes is refused while cy is away.
  StepFrames(25);
  auto moving = OpenOn("on-cy");
  ASSERT_TRUE(moving);
  // bo is at home, so the refusal below can only concern cy, who wears the piece.
  Tap(RowOf(moving, "bo")->buttonSelect);
  ui->toasts.clear();
  // Each answer must leave the popup open, because the next turn taps the same confirm button. The
  // toasts are not cleared in between, so the single toast expected after the loop also shows that
  // No and Closed give none.
  for (const Result answer : {Result::No, Result::Closed, Result::Yes}) {
    Tap(moving->buttonConfirm);
    ui->CloseLast(answer);
    Settle();
    EXPECT_TRUE(TakeCalls().empty()) << static_cast<int>(answer);
    EXPECT_TRUE(moving->IsOpened()) << static_cast<int>(answer);
  }
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(Mount::kTextWearerDeparted),
                                                                   ToLocalize(100203))});
}


TEST_F(CaptainMountTest, TheLockersMountOpensThePopupOnItsPiece) {
  using Locker = Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCaptain;
  auto locker = OpenPopup<Locker>();
  ASSERT_TRUE(locker);
  locker->SetEquip("free");
  StepFrames(3);
  Tap(locker->buttonMount);
  StepFrames(25);
  // Nothing here calls SetEquipItem; the locker has to hand over its own piece.
  auto popup = Zov::UI_::GetTopPopup<Mount>();
  ASSERT_TRUE(popup);
  // Four rows mean that the free piece arrived: on-cy or on-bo would leave out its wearer and list
  // three.
  EXPECT_EQ(Listed(popup).size(), 4u) << "every captain may take the free piece";
}

}  // namespace
}  // namespace CaptainMountTest
