// The defence-support mail in the mail popup: its fleet's captains first and
// its ships from the highest grade down (kind breaking ties), and the row of
// a supporting player, folded until its arrow is turned on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "core/ui/template_file.h"
#include "data/tables/to_localize.h"
#include "ui/framework/sprite_cache.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle.h"
#include "screens/mail/contents/ui_mail_content_defence_support.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "screens/mail/frames/ui_frame_fleet_item.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_frame_simple_list_view.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"

namespace MailDefenceSupportTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
namespace T = Zov::Table;

// Tests build a fleet mail, store it and read the rows of the page that the popup opens for it.
// The rows need more than the mail: ship, hero and name tables are loaded for each test, and icon
// templates come through a replaced loader. Both are global, so TearDown puts them back. The last
// test fills the page's list by hand, because a supporting player's row does not come from this
// mail.
class MailDefenceSupportTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(Asset("assets/tables/unit_ship.txt"), false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(Asset("assets/tables/hero_base.txt"), false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(Asset("assets/tables/hero_list.txt"), false));
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    TakeCalls();
    // Captain and ship icons come from the pool, which loads their templates
    // as start-up wires it.
    savedLoad = Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset;
    // Serves only the ui_frame kind and answers any other with an empty reference. The lambda
    // holds this fixture's pointer, so it must not stay installed after the test.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // Taken by reference so that a loaded template is stored in the map: a name is read from
      // disk once, and the template lives as long as the fixture. A load that failed leaves the
      // entry null and is tried again at the next request.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    // The old loader goes back while the fixture still exists, since the replacement writes to its
    // icons map.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = savedLoad;
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    MailFixture::TearDown();
  }
  static std::shared_ptr<P::hero> Hero(const std::string& id, int32_t level) {
    auto h = std::make_shared<P::hero>();
    h->hero_id = id;
    h->level = level;
    return h;
  }
  // Either captain may be null. Ships map a ship key, as text, to a count. The id is fixed, so
  // storing a second time changes the mail that an open page already shows.
  void StoreSupportMail(std::shared_ptr<P::hero> captain, std::shared_ptr<P::hero> subCaptain,
                        Zov::X::Dict<int32_t> ships) {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = "mail-support";
    // Spelled with an s in the data, this type is what leads the popup to the DefenceSupport page.
    mail->message_type = "defense_support";
    mail->title = "Reinforcements";
    mail->send_time = 1767090000;
    mail->is_read = true;
    mail->is_recv = true;
    mail->context = "Vega's fleet arrived.";
    mail->extra_data = std::make_shared<P::ExtraData>();
    mail->extra_data->fleet_info = std::make_shared<P::MailFleetInfo>();
    mail->extra_data->fleet_info->captain = std::move(captain);
    mail->extra_data->fleet_info->sub_captain = std::move(subCaptain);
    mail->extra_data->fleet_info->departure_ships = std::move(ships);
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  }
  // The mail must be stored first, since SetData passes only its id. The result is empty when the
  // popup or the page did not open.
  Ref<M::DefenceSupport::UiMailContentDefenceSupport> OpenSupportMail() {
    popup = OpenPopup<M::UiPopupMail>(false, true);
    if (popup) popup->SetData("mail-support", true);
    StepFrames(4);
    return popup ? popup->GetOpened<M::DefenceSupport::UiMailContentDefenceSupport>()
                 : Ref<M::DefenceSupport::UiMailContentDefenceSupport>();
  }
  // Keeps the order of the rows, so one comparison checks both which ships are listed and how they
  // are sorted.
  static std::vector<int32_t> ShipKeys(const Ref<M::UiFrameFleetItem>& fleet) {
    std::vector<int32_t> keys;
    for (const auto& ship : fleet->Ships()) keys.push_back(ship->ShipKey());
    return keys;
  }
  // Looks at the parents too, so a ship inside a folded fleet is not shown even when its own
  // object is on.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  Ref<M::UiPopupMail> popup;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  decltype(Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset) savedLoad;
};

TEST_F(MailDefenceSupportTest, TheFleetListsItsCaptainsThenItsShipsByGradeThenKind) {
  // Grades and kinds of the sample ships: 1103 3/1, 1102 2/1, 2102 2/2, 1101 1/1, 2101 1/2.
  StoreSupportMail(Hero("1001_1", 12), nullptr, {{"2101", 5}, {"1103", 1234}, {"1101", 7}, {"2102", 3}, {"1102", 9}});
  auto page = OpenSupportMail();
  ASSERT_TRUE(page) << "the popup opens the page of the mail's content type";
  EXPECT_TRUE(page->GetOpened<M::UiFrameOption>()) << "the option bar is on the page";
  auto list = page->DefenceFleetInfo();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->labelTitle->text(), Zov::Extension::ToLocalize(102552));
  // The counterpart is in the folding test, where a single non-empty text is enough to show this
  // line.
  EXPECT_FALSE(Shown(list->widgetInformation)) << "no information texts, no information line";
  auto fleet = list->tableItem->GetComponentsInChildren<M::UiFrameFleetItem>(false);
  ASSERT_EQ(fleet.size(), 1u);
  ASSERT_EQ(fleet[0]->CaptainItemCount(), 1u) << "no sub-captain, one captain row";
  const auto captain = fleet[0]->Captains()[0];
  // The mail names the hero "1001_1", while the name is found under "1001", the part before the
  // underscore.
  EXPECT_EQ(captain->labelCaptainName->text(), Zov::Extension::ToLocalize(T::Manager::hero_list.GetItem("1001")->NAME_));
  // 1103 leads with grade 3. 1102 and 2102 share grade 2, so kind 1 comes before kind 2, and 1101
  // and 2101 follow in the same way at grade 1. The mail gives the ships in another order, and
  // sorting by key alone would put 1101 first.
  EXPECT_EQ(ShipKeys(fleet[0]), (std::vector<int32_t>{1103, 1102, 2102, 1101, 2101}));
  EXPECT_EQ(fleet[0]->Ships()[0]->labelCount->text(), "1,234") << "details shown: the count alone";
  for (const auto& ship : fleet[0]->Ships()) EXPECT_TRUE(Shown(ship));
}

TEST_F(MailDefenceSupportTest, AFilledAgainPageForgetsTheLastFleet) {
  StoreSupportMail(Hero("1001_1", 12), Hero("1001_2", 3), {{"1101", 1}, {"1102", 1}});
  auto page = OpenSupportMail();
  ASSERT_TRUE(page);
  auto fleet = page->DefenceFleetInfo()->tableItem->GetComponentsInChildren<M::UiFrameFleetItem>(false);
  ASSERT_EQ(fleet.size(), 1u);
  EXPECT_EQ(fleet[0]->CaptainItemCount(), 2u);
  // The popup is not opened again: the new mail has the same id, and the open page must refill
  // itself from the store within the next frames. The hero here exists but has an empty id, which
  // is a different case from a null captain.
  StoreSupportMail(Hero("", 0), nullptr, {{"9999", 4}, {"2101", 2}});
  StepFrames(4);
  // Fetched again, because the refill may use another row than the one held from the first fill.
  fleet = page->DefenceFleetInfo()->tableItem->GetComponentsInChildren<M::UiFrameFleetItem>(false);
  ASSERT_EQ(fleet.size(), 1u) << "one fleet row, the last fill's rows returned";
  EXPECT_EQ(fleet[0]->CaptainItemCount(), 0u) << "a captain without a key adds no row";
  // 9999 has no row in the ship table and is dropped without harm to its neighbour, so 2101
  // remains.
  EXPECT_EQ(ShipKeys(fleet[0]), std::vector<int32_t>{2101}) << "a key that names no ship is left out";
}

TEST_F(MailDefenceSupportTest, ASupportingPlayerStartsFoldedAndItsArrowShowsTheFleet) {
  // The page's own list, where a player sees and taps it.
  StoreSupportMail(nullptr, nullptr, {});
  // The mail has no captains and no ships, so what the checks below find in the list was put there
  // by the test.
  auto page = OpenSupportMail();
  ASSERT_TRUE(page);
  auto list = page->DefenceFleetInfo();
  ASSERT_TRUE(list);
  // The second argument is the only information text given, and it is enough to turn the
  // information line on.
  list->Init("Support", "left", "");
  EXPECT_TRUE(Shown(list->widgetInformation));
  EXPECT_EQ(list->spriteTitleBackground->spriteName, "img_popbg_14");
  list->AddSkillInfo(424242);
  EXPECT_EQ(list->SkillCount(), 0u) << "a key without a research row adds nothing";

  // Nothing is known about this player: the empty name and level 0 both become question marks, and
  // the empty count hides its label instead of showing a zero.
  auto empty = list->AddDeffenceSupportInfo("", "", "", 0, "", "");
  ASSERT_TRUE(empty);
  empty->Complete();
  EXPECT_EQ(empty->labelNickName->text(), "?");
  EXPECT_EQ(empty->labelLevel->text(), "Level : ?");
  EXPECT_FALSE(Shown(empty->labelShipCount));
  EXPECT_FALSE(Shown(empty->toggleArrow)) << "nothing to fold, no arrow";

  auto vega = list->AddDeffenceSupportInfo("", "NOVA", "Vega", 25, "1,200", "");
  // Captain and ship are added before Complete, after which the row is expected to have something
  // to fold and so to show its arrow.
  vega->AddCaptain("1001_1", 12, true).AddShip(1101, 1200, false);
  vega->Complete();
  // As a report page calls it: the list's layout lays the page out again.
  list->Complete();
  // Folding changes the list's height, so the page's outer table must lay itself out again too.
  // The flag only asks for that, which is why frames are stepped before the arrow is tapped.
  list->SetOnTableReposition([page] {
    if (page) page->tableContent->repositionNow = true;
  });
  StepFrames(4);
  // "[[]" is the escaped opening bracket: the player reads "[NOVA] Vega".
  EXPECT_EQ(vega->labelNickName->text(), "[[]NOVA] Vega");
  EXPECT_EQ(vega->labelLevel->text(), "Level : 25");
  EXPECT_EQ(vega->labelShipCount->text(), "Ships : 1,200");
  ASSERT_TRUE(Shown(vega->toggleArrow));
  const auto ship = vega->uiframeSampleFleet->Ships()[0];
  EXPECT_FALSE(Shown(ship)) << "folded until the arrow turns on";
  // AddShip was given false for its last argument, and the count is followed by the word for
  // ships. On the mail's own fleet the count stands alone, as in "1,234".
  EXPECT_EQ(ship->labelCount->text(), "1,200 " + Zov::Extension::ToLocalize(M::UiFrameShipItem::kTextShips));
  // A hidden row gives its icon back; unfolded, each row shows one again.
  EXPECT_FALSE(ship->Icon());
  // The second round is the one that proves the icon's return: a row that took its icon only when
  // first filled would pass once and then unfold empty.
  for (int round = 0; round < 2; ++round) {
    Tap(vega->toggleArrow);
    EXPECT_TRUE(vega->toggleArrow->IsToggle());
    EXPECT_TRUE(Shown(ship));
    ASSERT_TRUE(ship->Icon()) << "round " << round;
    EXPECT_TRUE(ship->Icon()->sceneObject()->activeInHierarchy());
    // Checks that the icon was filled for this ship, not merely taken from the pool.
    EXPECT_EQ(ship->Icon()->ShipId(), 1101);
    EXPECT_TRUE(Shown(vega->uiframeSampleFleet->Captains()[0]));
    EXPECT_TRUE(vega->uiframeSampleFleet->Captains()[0]->Icon());
    // Lets the list settle at its unfolded height, so the next tap meets the arrow where the new
    // layout puts it.
    StepFrames(4);
    Tap(vega->toggleArrow);
    EXPECT_FALSE(vega->toggleArrow->IsToggle());
    EXPECT_FALSE(Shown(ship));
    EXPECT_FALSE(ship->Icon());
    StepFrames(4);
  }
}

}  // namespace
}  // namespace MailDefenceSupportTest
