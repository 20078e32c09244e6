// The scout report in the mail popup: each part of what the scouts saw in its
// block, in page order; a part they did not reveal hidden; estimates shown in
// the rough-count text; and a reused page that keeps its blocks in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/records/commander_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/kit/element_button.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "screens/mail/contents/ui_mail_content_scout.h"
#include "screens/mail/frames/ui_frame_fleet_item.h"
#include "screens/mail/frames/ui_frame_horizontal_scroll_icon.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/frames/ui_frame_simple_list_view.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"
#include "screens/mail/reports/mail_scout_info_extension.h"

namespace MailScoutTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
namespace T = Zov::Table;
using Ext = M::Scout::MailScoutInfoExtension;
using Zov::Extension::ToLocalize;

// Fixed server time in seconds. The turret windows and the mail's send time are offsets from it,
// so whether an ability has started or ended does not depend on the clock of the machine running
// the tests.
constexpr int64_t kScoutNow = 1767090000;

// Puts a scout mail straight into the data store, with no read answer prepared, and compares the
// page the popup opens with the record that was stored.
class MailScoutTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(Asset("assets/tables/unit_ship.txt"), false));
    ASSERT_TRUE(T::Manager::skill_lab.LoadTable(Asset("assets/tables/skill_lab.txt"), false));
    // The timer takes ticks, so the seconds are converted first. It is set before a page opens,
    // because the text of a turret row depends on the current time.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kScoutNow));
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    TakeCalls();
  }
  void TearDown() override {
    // The tables are static members of the manager and outlive the fixture; without clearing them,
    // their rows would still be there for the next test in the same process.
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::skill_lab.dicData.Clear();
    MailFixture::TearDown();
  }
  static P::hero Hero(const std::string& id, int32_t level) {
    P::hero h;
    h.hero_id = id;
    h.level = level;
    return h;
  }
  static P::turretData Turret(const std::string& name, int64_t start, int64_t end) {
    P::turretData t;
    t.turret_name = name, t.start_time = start, t.end_time = end;
    return t;
  }
  // Everything a scout can see.
  static std::shared_ptr<P::MailScoutInfo> FullReport() {
    auto s = std::make_shared<P::MailScoutInfo>();
    // Name and tag carry bracketed codes that a label could read as colour or bold markup. The
    // profile check relies on them to show that player text is escaped.
    s->nickname = "Ke[ff0000]strel";
    s->guild_short_name = "RA[b]VN";
    s->character = "profile_02";
    s->account_id = "acc-kestrel";
    s->location = {233, 418};
    s->command_center_hp = 182000;
    s->command_center_max_hp = 250000;
    s->resource = std::make_shared<P::MailResource>();
    s->resource->mineral.not_protect = 480000;
    s->resource->mineral.mining = 1250000;
    s->defense_captains = {Hero("1001_1", 14), Hero("1001_2", 0)};
    // The total is a field of its own. 845 + 300 + 1200 gives 2345, while adding the 5 of 9999
    // would give 2350, so a label that summed the whole list would be noticed.
    s->total_ship = 2345;
    // The list is not in display order, and 9999 has no row in the ship table, so it must drop out
    // of the fleet.
    s->ships = {{"2102", 845}, {"1103", 300}, {"9999", 5}, {"1102", 1200}};
    s->defense_support_total_ship = 450;
    P::MailDefenseSupport troop;
    troop.name = "Vega";
    troop.guild_short_name = "NOVA";
    troop.commander_level = 22;
    troop.total_ship = 450;
    troop.account_id = "acc-vega";
    troop.captain = std::make_shared<P::hero>(Hero("1001_1", 9));
    troop.departure_ships = {{"1101", 400}, {"1103", 50}};
    P::MailDefenseSupport empty;  // no ships reported, no captains
    empty.name = "Orion";
    s->defense_supports = {troop, empty};
    s->turret = std::make_shared<P::MailturretInfo>();
    s->turret->level = 7;
    // At kScoutNow the first ability starts in 60 seconds, the second has been running for 60, and
    // the fourth ended 60 seconds ago. The third has the same window as the second, so only its
    // lower-case name can be the reason it is left out.
    s->turret->turret_abilities = {Turret("TURRET_ABILITY_1", kScoutNow + 60, kScoutNow + 600),
                                   Turret("TURRET_ABILITY_2", kScoutNow - 60, kScoutNow + 600),
                                   Turret("turret_ability_3", kScoutNow - 60, kScoutNow + 600),
                                   Turret("2", kScoutNow - 600, kScoutNow - 60)};
    s->shelter = std::make_shared<P::MailshelterInfo>();
    s->shelter->total_ship = 600;
    s->shelter->ships = {{"4101", 600}};
    s->laboratory = std::make_shared<P::MaillaboratoryInfo>();
    s->laboratory->tech_researches = {1};
    // 11 stands before 10, so the icons show whether the report's order is kept or the keys are
    // sorted.
    s->commander_skill_status = {{"11", 2500}, {"10", 3}};
    return s;
  }
  // Stores one mail with its scout record, which is moved in and may be null. The parameters
  // decide which counts are shown as estimates. A different id gives a test a second mail to set
  // on the popup that is already open.
  void StoreScoutMail(std::shared_ptr<P::MailScoutInfo> scout, Zov::X::Dict<std::string> params = {},
                      const std::string& id = "mail-scout") {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = id;
    mail->message_type = "scout_report";
    mail->title = "Scout report";
    mail->send_time = kScoutNow - 100;
    mail->is_read = true;
    mail->is_recv = true;
    mail->message_params = std::move(params);
    mail->extra_data = std::make_shared<P::ExtraData>();
    mail->extra_data->scout_info = std::move(scout);
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("guild", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  }
  // Opens the mail with the default id and keeps the popup for tests that set another mail on it.
  // Returns an empty Ref when the popup did not open or its page is of another type, so callers
  // assert the result first.
  Ref<M::Scout::UiMailContentScout> OpenScoutMail() {
    popup = OpenPopup<M::UiPopupMail>(false, true);
    if (popup) popup->SetData("mail-scout", true);
    StepFrames(4);
    return popup ? popup->GetOpened<M::Scout::UiMailContentScout>() : Ref<M::Scout::UiMailContentScout>();
  }
  // A frame that was never made counts as hidden, and so does an active one below an inactive
  // parent.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  static std::vector<int32_t> ShipKeys(const Ref<M::UiFrameFleetItem>& fleet) {
    std::vector<int32_t> keys;
    for (const auto& ship : fleet->Ships()) keys.push_back(ship->ShipKey());
    return keys;
  }
  // Returns an empty Ref for no fleet row as well as for several, so asserting the result also
  // proves that the list holds exactly one.
  static Ref<M::UiFrameFleetItem> OnlyFleet(const Ref<M::UiFrameSimpleListView>& list) {
    auto rows = list->tableItem->GetComponentsInChildren<M::UiFrameFleetItem>(false);
    return rows.size() == 1 ? rows[0] : Ref<M::UiFrameFleetItem>();
  }
  Ref<M::UiPopupMail> popup;
};

TEST_F(MailScoutTest, EveryRevealedPartIsShownInItsBlock) {
  // Only the support's ships are marked as rough, so the totals and the player's own ships must
  // stay exact numbers on the same page.
  StoreScoutMail(FullReport(), {{Ext::kRoughSupportShip, "1"}});
  auto page = OpenScoutMail();
  ASSERT_TRUE(page) << "the popup opens the page of the mail's content type";
  EXPECT_TRUE(page->GetOpened<M::UiFrameOption>()) << "date, lock, delete and share on the page";

  auto profile = page->ProfileFrame();
  ASSERT_TRUE(Shown(profile));
  EXPECT_EQ(profile->labelTitle->text(), ToLocalize(101441));
  EXPECT_EQ(profile->labelName->text(),
            Widgets::EscapedTag("RA[b]VN") + " " + Widgets::EscapeMarkup("Ke[ff0000]strel"))
      << "a player's name and guild tag are text";
  ASSERT_EQ(profile->Rows().size(), 1u);
  EXPECT_EQ(profile->Rows()[0]->labelTitle->text(), ToLocalize(100362));
  EXPECT_EQ(profile->Rows()[0]->labelValue->text(), "182,000 / 250,000");
  shortcutRuns.clear();
  Tap(profile->buttonPosition);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0].first, "Zov.Shortcut.Node.SelectFieldPosition");
  // Finding the prefix at position 0 pins the coordinates of the report's location and leaves the
  // rest of the arguments open.
  EXPECT_EQ(shortcutRuns[0].second.rfind("233,418,,", 0), 0u) << shortcutRuns[0].second;

  auto resource = page->ResourceFrame();
  ASSERT_TRUE(Shown(resource));
  const auto rows = resource->Rows();
  // The two amounts of the record become two rows, not_protect before mining. 480000 shortens to
  // 480K; 1250000 is 1.25 million and reads 1.2M, not 1.3M.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelTitle->text(), ToLocalize(102768));
  EXPECT_EQ(rows[0]->labelMineral->text(), "480K") << "first the amounts open to raids";
  EXPECT_EQ(rows[1]->labelTitle->text(), ToLocalize(102424));
  EXPECT_EQ(rows[1]->labelMineral->text(), "1.2M");

  EXPECT_FALSE(Shown(page->DefenseFleetFrameNPC())) << "no planet guards in the report";
  auto user = page->DefenseFleetFrameUser();
  ASSERT_TRUE(Shown(user));
  EXPECT_EQ(user->labelTitle->text(), ToLocalize(104816));
  EXPECT_EQ(user->labelInformationLeft->text(), ToLocalize(104817));
  EXPECT_EQ(user->labelInformationRight->text(), "2,345");
  EXPECT_EQ(user->spriteTitleBackground->spriteName, "img_popbg_14");
  auto fleet = OnlyFleet(user);
  ASSERT_TRUE(fleet);
  EXPECT_EQ(fleet->CaptainItemCount(), 2u);
  // Grades and kinds: 1103 3/1, 1102 2/1, 2102 2/2; 9999 names no ship.
  EXPECT_EQ(ShipKeys(fleet), (std::vector<int32_t>{1103, 1102, 2102}));
  EXPECT_EQ(fleet->Ships()[0]->labelCount->text(), "300") << "the player's own ships in detail";

  auto support = page->DefenseSupportFrame();
  ASSERT_TRUE(Shown(support));
  EXPECT_EQ(support->labelTitle->text(), ToLocalize(102562));
  EXPECT_EQ(support->labelInformationRight->text(), "450");
  auto troops = support->tableItem->GetComponentsInChildren<M::UiFrameDefenceSupport>(false);
  ASSERT_EQ(troops.size(), 2u) << "a troop with nothing reported still has its row";
  EXPECT_EQ(troops[0]->labelShipCount->text(), ToLocalize(102584) + " : 450");
  EXPECT_FALSE(Shown(troops[1]->labelShipCount)) << "no ships reported, no ship line";
  Tap(troops[0]->toggleArrow);
  StepFrames(2);
  auto troopFleet = troops[0]->uiframeSampleFleet;
  ASSERT_TRUE(troopFleet);
  EXPECT_EQ(ShipKeys(troopFleet), (std::vector<int32_t>{1103, 1101}));
  EXPECT_NE(troopFleet->Ships()[0]->labelCount->text(), "50") << "the support's ships are estimates, no detail";

  auto turret = page->TurretFrame();
  ASSERT_TRUE(Shown(turret));
  EXPECT_EQ(turret->labelTitle->text(), ToLocalize(100011));
  ASSERT_EQ(turret->Categories().size(), 1u);
  const auto category = turret->Categories()[0];
  EXPECT_EQ(category->labelCategoryName->text(), ToLocalize(102773));
  EXPECT_EQ(category->labelCategoryValue->text(), "7");
  const auto abilities = category->Rows();
  ASSERT_EQ(abilities.size(), 3u) << "a name that is no turret type (letter case counts) is left out";
  // Expected rows in report order, closed up over the left-out name. Not started and ended share a
  // text and a colour; only a running ability differs. The name "2" leads to title 101823, the one
  // after those of TURRET_ABILITY_1 and TURRET_ABILITY_2, so the numbers start at 0.
  struct Case {
    const char* what;
    std::string title;
    int32_t text;
    float green;
  } const cases[] = {
      {"not started", ToLocalize(101821), 400020, 0.5f},
      {"running", ToLocalize(101822), 400019, 235.0f / 255.0f},
      {"ended, named by its number", ToLocalize(101823), 400020, 0.5f},
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(abilities[i]->labelTitle->text(), cases[i].title);
    EXPECT_EQ(abilities[i]->labelValue->text(), ToLocalize(cases[i].text));
    EXPECT_FLOAT_EQ(abilities[i]->labelValue->color.g, cases[i].green);
  }

  auto garage = page->GarageFrame();
  ASSERT_TRUE(Shown(garage));
  EXPECT_EQ(garage->labelTitle->text(), ToLocalize(102591));
  EXPECT_EQ(garage->labelInformationRight->text(), "600");
  ASSERT_TRUE(OnlyFleet(garage));
  EXPECT_EQ(ShipKeys(OnlyFleet(garage)), std::vector<int32_t>{4101});

  auto lab = page->LabFrame();
  ASSERT_TRUE(Shown(lab));
  EXPECT_EQ(lab->labelTitle->text(), ToLocalize(100818));
  EXPECT_FALSE(Shown(lab->widgetInformation));
  EXPECT_EQ(lab->SkillCount(), 1u);

  auto skills = page->CommanderSkillFrame();
  ASSERT_TRUE(Shown(skills));
  EXPECT_EQ(skills->labelTitle->text(), ToLocalize(104502));
  const auto icons = skills->Icons();
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->spriteBaseAtlasIcon->spriteName, "icon_commander_skill_menu_02") << "in the report's order";
  EXPECT_EQ(icons[0]->labelBottomWord->text(), "2,500");
  EXPECT_EQ(icons[1]->spriteBaseAtlasIcon->spriteName, "icon_commander_skill_menu_01");
}

TEST_F(MailScoutTest, WhatWasNotRevealedIsHiddenAndTheBlocksKeepTheirOrderOnAReusedPage) {
  auto bare = std::make_shared<P::MailScoutInfo>();
  bare->nickname = "Kestrel";
  bare->command_center_hp = 100;  // the maximum unrevealed: no hit-point row
  bare->planet_npc_fleets = std::make_shared<P::PacketFleets>();
  bare->planet_npc_fleets->total_ship = 1234;
  StoreScoutMail(bare, {{Ext::kRoughUserAllDefense, "1"}});
  auto page = OpenScoutMail();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->ProfileFrame()));
  EXPECT_TRUE(page->ProfileFrame()->Rows().empty());
  auto npc = page->DefenseFleetFrameNPC();
  ASSERT_TRUE(Shown(npc)) << "planet guards reported, even without ships";
  EXPECT_EQ(npc->labelTitle->text(), ToLocalize(105284));
  EXPECT_EQ(npc->spriteTitleBackground->spriteName, "img_popbg_15");
  // The expected text is built from the localized entry itself. The entry must contain the
  // placeholder, because replace throws when find returns npos.
  std::string rough = ToLocalize(300286);
  rough.replace(rough.find(Ext::kRoughPlaceholder), std::string(Ext::kRoughPlaceholder).size(), "1,234");
  EXPECT_EQ(npc->labelInformationRight->text(), rough) << "the guards' total is an estimate";
  // The frames have different types; references to their common base let one loop check them. A
  // block that was never created passes just like a hidden one.
  for (const auto& hidden : std::vector<Ref<Engine::Component>>{
           page->ResourceFrame(), page->DefenseFleetFrameUser(), page->DefenseSupportFrame(), page->TurretFrame(),
           page->GarageFrame(), page->LabFrame(), page->CommanderSkillFrame()}) {
    EXPECT_FALSE(Shown(hidden));
  }

  auto full = FullReport();
  full->commander_skill_status = {};
  StoreScoutMail(full, {}, "mail-scout-2");
  popup->SetData("mail-scout-2", true);
  StepFrames(4);
  // Fatal, because the checks after it say something about reuse only if this is the same page
  // object.
  ASSERT_EQ(popup->GetOpened<M::Scout::UiMailContentScout>(), page) << "the same page, filled again";
  EXPECT_FALSE(Shown(page->DefenseFleetFrameNPC())) << "the last report's guards are gone";
  EXPECT_FALSE(Shown(page->CommanderSkillFrame())) << "an empty skill list hides the strip";
  EXPECT_EQ(page->DefenseFleetFrameUser()->labelInformationRight->text(), "2,345") << "no estimate this time";
  std::vector<Engine::Component*> order;
  const auto table = page->tableContent->transform();
  for (int i = 0; i < table->childCount(); ++i) {
    const auto child = table->GetChild(i);
    // Inactive children keep their place among the siblings, so they are skipped; otherwise a
    // hidden frame such as the guards' would end up in the list.
    if (!child->sceneObject()->activeSelf()) continue;
    if (auto frame = child->sceneObject()->GetComponent<Vantel::Framework::UI::UiFrame>()) order.push_back(frame.Get());
  }
  const std::vector<Engine::Component*> expected = {
      page->ProfileFrame().Get(),  page->ResourceFrame().Get(), page->DefenseFleetFrameUser().Get(),
      page->DefenseSupportFrame().Get(), page->TurretFrame().Get(), page->GarageFrame().Get(),
      page->LabFrame().Get()};
  EXPECT_EQ(order, expected) << "blocks first needed by a later report stand in page order";
}

// Support troops' rows handed out again for troops without a profile show
// no portrait: not the troop a row stood for before, nor any other.
TEST_F(MailScoutTest, SupportRowsFilledAgainWithoutAProfileShowNoPortrait) {
  // The portraits come from the icon pool, which loads the icon templates
  // through the sprite cache as start-up wires it.
  std::map<std::string, std::shared_ptr<Engine::Template>> kept;
  auto& load = Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset;
  using Seam = std::remove_reference_t<decltype(load)>;
  // Puts the old loader back when the test ends, also when an ASSERT returns early. The guard is
  // declared after the template map, so it is destroyed first, and the lambda has left the seam
  // before the map it captures by reference is gone.
  struct PutBack {
    Seam& seam;
    Seam value;
    ~PutBack() { seam = value; }
  } putBack{load, load};
  load = [&kept](BundleDefine::bundleKind kind, const std::string& name) {
    if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
    // Indexing creates an empty entry for a new name, so a template loads once and is then reused.
    // One that failed to load stays null and is tried again on the next request.
    auto& t = kept[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  };
  auto first = FullReport();
  first->defense_supports[0].profile_image = "profile_02";
  StoreScoutMail(first);
  auto page = OpenScoutMail();
  ASSERT_TRUE(page);
  // Rows are sorted by address, so comparing two results asks whether the same row objects are in
  // use, whatever their places in the list.
  const auto supportRows = [&page] {
    auto rows = page->DefenseSupportFrame()->tableItem->GetComponentsInChildren<M::UiFrameDefenceSupport>(false);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Get() < b.Get(); });
    return rows;
  };
  const auto before = supportRows();
  ASSERT_EQ(before.size(), 2u);
  // Exactly one visible portrait must be there first; without this count, the later absence of
  // portraits could pass without proving anything.
  int portraits = 0;
  for (const auto& row : before) portraits += Shown(row->Icon()) ? 1 : 0;
  ASSERT_EQ(portraits, 1) << "the troop with a profile shows it";

  StoreScoutMail(FullReport(), {}, "mail-scout-2");  // neither troop has a profile
  popup->SetData("mail-scout-2", true);
  StepFrames(4);
  const auto after = supportRows();
  ASSERT_EQ(after, before) << "the same rows, handed out again";
  for (const auto& row : after) EXPECT_FALSE(Shown(row->Icon())) << row->labelNickName->text();
}

// A null scout record still opens the page, but neither a profile block nor the option bar is
// made, so both lookups return an empty Ref.
TEST_F(MailScoutTest, AMailWithoutAScoutRecordLeavesThePageAsItWas) {
  StoreScoutMail(nullptr);
  auto page = OpenScoutMail();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->ProfileFrame()) << "nothing was filled";
  EXPECT_FALSE(page->GetOpened<M::UiFrameOption>());
}

TEST_F(MailScoutTest, TheCountIsAnEstimateOnlyWhenItsParameterIsPresent) {
  const std::string rough = ToLocalize(Ext::kTextRoughCount);
  // Replaces the placeholder wherever it occurs. The loop ends only because the inserted number
  // does not itself contain the placeholder.
  const auto replaced = [&rough](const std::string& number) {
    std::string text = rough;
    for (size_t at; (at = text.find(Ext::kRoughPlaceholder)) != std::string::npos;)
      text.replace(at, std::string(Ext::kRoughPlaceholder).size(), number);
    return text;
  };
  // In order: no parameter; a parameter of another name; the right name with an empty value,
  // showing that presence counts and not the value; and a count of 0, which still gets the rough
  // text.
  struct Case {
    Zov::X::Dict<std::string> params;
    const char* name;
    int32_t count;
    std::string text;
  } const cases[] = {
      {{}, Ext::kRoughAllSupport, 1234, "1,234"},
      {{{Ext::kRoughUserDefense, "1"}}, Ext::kRoughAllSupport, 1234, "1,234"},
      {{{Ext::kRoughAllSupport, ""}}, Ext::kRoughAllSupport, 1234, replaced("1,234")},
      {{{Ext::kRoughShelterAll, "1"}}, Ext::kRoughShelterAll, 0, replaced("0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ext::RoughCountString(c.params, c.name, c.count), c.text);
  }
}

}  // namespace
}  // namespace MailScoutTest
