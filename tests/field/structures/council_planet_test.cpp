// The council seat, its turrets and the occupation planets as a player meets
// them: the information popup and the appointment page the seat's buttons
// open, the battle's end shown once over the seat, the countdowns of the
// conquest and of an occupation, the planet's HUD and topping, the checks
// before an attack and the planet trade's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/term.h"
#include "data/store/categories/module.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/fx_ui_frame_data.h"
#include "field/objects/field_object_manager.h"
#include "field/hud/ui_field_object_attachments.h"
#include "field/structures/structures.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/random.h"
#include "platform/engine/template.h"
#include "platform/engine/text_mesh.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "ui/content/council/ui_council_appointment.h"
#include "ui/content/council/ui_popup_council_info.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/ui_popup_create_assemble.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "structures_fixture.h"
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_info.h"
#include "ui/kit/element_button.h"
#include "support/recording_ui.h"

namespace StructuresTest {
namespace {

using namespace Object;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Council::UiCouncilAppointment;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupCouncilInfo;
using Vantel::Utility::Timer;

// The clock SetUp gives each test, in whole seconds. Terms are written as offsets from it: kNow -
// 10 to kNow + 100 is a term ten seconds old with a hundred still to run.
constexpr int64_t kNow = 1'700'000'000;

// Makes a new term on each call, with start and end in seconds. A copied record points to the same
// term as its source, so a test that wants other times assigns a new term to the copy; changing
// the old one in place would change both records.
std::shared_ptr<P::Term> TermOf(int64_t start, int64_t end) {
  auto t = std::make_shared<P::Term>();
  t->start_time = start;
  t->end_time = end;
  return t;
}

// Puts the player, the clock and the tables of a council or planet test in place over the shared
// structures fixture. The player "me" is of guild 7, so an occupant of guild 7 is the player's own
// side and one of guild 8 or 9 is a rival.
class CouncilPlanetTest : public StructuresFixture {
 protected:
  // These are the popups and pages the tests look up afterwards with GetTopPopup and
  // GetTopContent, each by the name of its type.
  std::vector<std::string> ExtraFrames() const override {
    return {"UiPopupCouncilInfo", "UiCouncilAppointment", "UiPopupOccupationPlanetInfo", "UiOccupationPlanetTradeList"};
  }
  // The base comes first, then the clock is set to kNow, so that whatever a test shows afterwards
  // measures its terms from there. A test that needs another guild calls Me again, as the attack
  // checks do for each case.
  void SetUp() override {
    StructuresFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(kNow));
    Me("me", 1, 7, 3);
  }
  // The tables are static and outlive the test, so a row left here would be seen by the next one.
  // A table that a new test loads has to be cleared too, here or at the end of that test as
  // module_mine_2 is.
  void TearDown() override {
    Zov::Table::Manager::planet_etc.dicData.Clear();
    Zov::Table::Manager::planet_trade.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::skill_guild.dicData.Clear();
    Zov::Table::Manager::ability_base.dicData.Clear();
    StructuresFixture::TearDown();
  }
  // Selects the structure, taps one button of its ring and lets the answers settle. The entity is
  // shown only while the reference is empty: called again with a filled reference it taps on the
  // same object and does not look at `e`. Callers that loop over cases therefore declare a new
  // reference for each case.
  template <class T>
  void TapCommand(const std::shared_ptr<P::MapEntity>& e, Ref<T>& structure, Kind kind) {
    if (!structure) structure = Show<T>(e);
    structure->Selected(true);
    // Frames run between selecting and tapping, so that the ring is up when its button is looked
    // for.
    StepFrames(2);
    TapButton(kind);
    Settle();
  }
  // The records of a seat or a turret come often (hits, rallies): one with the
  // same shield term leaves the shield that is up as it is, its effect not
  // played again; a new term takes over.
  template <class TObject, class TRecord>
  void ShieldThroughRecords(const std::string& kind) {
    // Runs one object through five stages: the shield up, the same term again, no term, a term yet
    // to start, and that term's start and end. Both the seat and the turret go through it, and the
    // trace tells which of them failed.
    SCOPED_TRACE(kind);
    // The helper runs twice in one test, and the count of 1 below must not include the plays of
    // the first run.
    played.clear();
    // Read from the clock instead of taken as kNow, because the first run moves time on by about
    // 21 seconds and a term laid around kNow would be off by that much in the second.
    const int64_t now = static_cast<int64_t>(Timer::SynchronizedSecond());
    auto e = Entity<TRecord>(kind, kind + "-shield", 1, 610, 590);
    e->shield_term = TermOf(now - 5, now + 60);
    auto object = Show<TObject>(e);
    ASSERT_TRUE(object->IsShieldShown());
    // Counts afresh at each call, so the same lambda serves before and after the repeated records.
    const auto plays = [this] { return std::count(played.begin(), played.end(), std::string("fx_fieldmap_shield01")); };
    EXPECT_EQ(plays(), 1);
    for (int i = 0; i < 3; ++i) {
      // The copy keeps the shield's term and changes only the flags, which makes it a different
      // record with the same shield.
      auto next = std::make_shared<TRecord>(*e);
      next->flags = 0x400;
      object->SetEntity(next, true);
      EXPECT_TRUE(object->IsShieldShown());
    }
    EXPECT_EQ(plays(), 1) << "the shield's effect plays once";
    auto bare = std::make_shared<TRecord>(*e);
    bare->shield_term = nullptr;
    object->SetEntity(bare, true);
    EXPECT_FALSE(object->IsShieldShown()) << "a record without a shield term takes the shield down";
    auto later = std::make_shared<TRecord>(*e);
    later->shield_term = TermOf(now + 10, now + 20);
    object->SetEntity(later, true);
    EXPECT_FALSE(object->IsShieldShown()) << "a new term that starts later takes the shield down until then";
    // The term runs from now + 10 to now + 20. Eleven seconds on it has started, and ten more
    // bring the clock to now + 21, past its end. No record arrives in between, so the object has
    // to raise and lower the shield by itself.
    RunFor(11.0, 0.25);
    EXPECT_TRUE(object->IsShieldShown());
    RunFor(10.0, 0.25);
    EXPECT_FALSE(object->IsShieldShown());
  }
  // A planet that trades, trade row 31 paying metal, two trade slots and a
  // command centre of level 30; the dispatch pages of the trades the checks
  // let through are kept in `trades`.
  void TradeAtCentreLevel30() {
    // A fatal assertion in a helper leaves the helper only, not the test that called it. If a
    // table fails to load here, the later steps are skipped and the test goes on without the
    // centre and the seam.
    ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p_trade","IS_TRADE":1,"X":100,"Y":100}])", false));
    ASSERT_TRUE(Zov::Table::Manager::planet_trade.LoadTable(R"([{"KEY":31,"REWARD_R2":500,"LIMIT_COUNT":3}])", false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"TRADE_SLOT_BASE_NUMBER","VALUE":"2"}])", false));
    Built<P::commandcenter_module>("commandcenter", 30);
    // Each dispatch is kept as the title's number, a space and the offer's trade key, so a trade
    // let through on row 31 reads "106647 31". The key is kept as the text it came in, which lets
    // a test see that it was not turned into a number on the way.
    StructureSeams().OpenDepartForPlanetTrade = [this](int32_t title, const P::OccupationPlanetTradeInfo& offer) {
      trades.push_back(std::to_string(title) + " " + offer.trade_key);
    };
  }
  // Filled by the seam above. Tests that loop over cases clear it before each one, so what it
  // holds belongs to a single tap.
  std::vector<std::string> trades;
  // The player joined the guild long enough ago for the planet war.
  void Joined() {
    // A join time of 0 lies kNow seconds back, far more than the 3600 seconds the attack test asks
    // for. The update carries a member list with the player alone in it.
    P::AccountSummary me;
    me.account_id = "me";
    me.guild_join_time = 0;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{me})});
  }
};

TEST_F(CouncilPlanetTest, TheInformationPopupShowsTheSeatOrTurretWhateverTheAnswer) {
  // `title` and `state` are text numbers, compared through ToLocalize. `flags` goes into the
  // record as it stands and decides which state text is expected.
  struct Case {
    const char* name;
    bool turret;
    int32_t flags;
    int32_t title, state;
  };
  const Case cases[] = {
      {"protected seat", false, 0x800, UiPopupCouncilInfo::kTextCouncil, UiPopupCouncilInfo::kTextProtect},
      {"turret in battle", true, 0x400, UiPopupCouncilInfo::kTextTurret, UiPopupCouncilInfo::kTextBattle},
  };
  // A failed answer has shown its own reaction; the popup opens all the same.
  answers["/api/council/information/get"] = R"({"status":1})";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The name and the guild's name both carry markup, so a popup that wrote them raw would show a
    // colour or bold text and fail the EscapeMarkup comparisons below.
    auto holder = Person("x", "[ff0000]Ann", 9, "RV");
    holder->guild_name = "[b]Rivals";
    std::shared_ptr<P::MapEntity> e;
    if (c.turret) {
      // The two records keep their holder in different fields: a turret in `occupant`, a seat in
      // `chairman`. Both get the same person and the same term, so the popup's expectations can be
      // shared.
      auto t = Entity<P::council_turret_MapEntity>("council_turret", std::string("ct-") + c.name, 2, 610, 590);
      t->flags = c.flags, t->occupant = holder, t->conquer_term = TermOf(kNow - 10, kNow + 100);
      e = t;
    } else {
      auto s = Entity<P::center_council_MapEntity>("center_council", std::string("cc-") + c.name, 2, 600, 600);
      s->flags = c.flags, s->chairman = holder, s->conquer_term = TermOf(kNow - 10, kNow + 100);
      e = s;
    }
    // TapCommand needs the concrete type to show the entity, while the end of the loop only
    // deselects it. The base reference carries whichever one was made out of the branch.
    Ref<FixedFieldObjectBase> structure;
    if (c.turret) {
      Ref<CouncilTurret> t;
      TapCommand(e, t, Kind::view);
      structure = t;
    } else {
      Ref<CenterCouncil> s;
      TapCommand(e, s, Kind::view);
      structure = s;
    }
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/council/information/get"});
    // The entities here lie in sector 2, unlike the 1 used by the other tests, so a request that
    // filled in a fixed or default sector would not match.
    EXPECT_NE(LastBody().find(R"("server_id":2)"), std::string::npos) << "the sector the seat lies in";
    auto popup = Zov::UI_::GetTopPopup<UiPopupCouncilInfo>();
    ASSERT_TRUE(popup && popup->IsOpened());
    EXPECT_EQ(popup->LabelTitle->text(), ToLocalize(c.title));
    EXPECT_NE(popup->LabelState->text().find(ToLocalize(c.state)), std::string::npos) << popup->LabelState->text();
    EXPECT_EQ(popup->LabelUsername->text(), Widgets::EscapeMarkup("[ff0000]Ann")) << "a typed name stays text";
    EXPECT_EQ(popup->LabelGuildname->text(), Widgets::EscapeMarkup("[b]Rivals"));
    // The text is compared with itself two seconds later and not with a fixed string: 100 seconds
    // are left at the start and about 98 after the run.
    const std::string before = popup->LabelTime->text();
    RunFor(2.0, 0.25);
    EXPECT_NE(popup->LabelTime->text(), before) << "the conquest's time left counts down";
    Tap(popup->BtnClose);
    EXPECT_FALSE(popup->IsOpened());
    // The ring is closed before the next case selects another structure, so the next tap cannot
    // land on a button of this one.
    structure->Selected(false);
    StepFrames(2);
  }
}

// The button asks the server first and opens the page only if the answer brings a council. The
// same seat is tapped twice, once with a failed answer and once with a full one.
TEST_F(CouncilPlanetTest, TheGovernmentButtonOpensTheAppointmentPageOnlyOnTheSectorsCouncil) {
  auto e = Entity<P::center_council_MapEntity>("center_council", "cc-gov", 1, 600, 600);
  e->flags = 0x800;
  e->chairman = Person("x", "X", 9, "RV");
  Ref<CenterCouncil> council;
  answers["/api/council/information/get"] = R"({"status":1})";
  TapCommand(e, council, Kind::goverment);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/council/information/get"});
  EXPECT_FALSE(Zov::UI_::GetTopContent<UiCouncilAppointment>()) << "no council known for the sector: nothing opens";

  answers["/api/council/information/get"] =
      R"({"status":0,"council":{"server_id":1,"server_name":"[i]Vega","consul":{"account_id":"c","name":"Cid"}},)"
      R"("council_state":"none","state_end_time":0})";
  // `council` is filled by now, so this tap goes to the seat already on the field, which shows
  // that the earlier failure left the button usable.
  TapCommand(e, council, Kind::goverment);
  auto page = Zov::UI_::GetTopContent<UiCouncilAppointment>();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->ServerId(), 1);
  EXPECT_EQ(page->labelName->text(), "Cid");
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/council/information/get", "/api/council/information/get"}))
      << "the page asks for its sector's council again";
}

TEST_F(CouncilPlanetTest, TheBattlesEndShowsOnceOverTheSeatWhenItsTermRunsOut) {
  using Core_::Manager_::Storage_::Pool;
  // The effect's pool loads through this function, which turns a bare effect name into the path
  // its template is registered under below. The loader is static, so the test has to take it out
  // again at its end.
  Pool::SetBundleLoader([](int, const std::string& path) {
    return Engine::TemplateResources::Load("CouncilPlanetTest/" + path);
  });
  // The message's text mesh, referred to by the effect's data as its
  // template does.
  static const bool kTextMeshType = [] {
    // Runs once in the process, as the initialiser of a local static. Repeating the test in one
    // process therefore does not register the type a second time.
    Engine::TemplateTypes::Register<Engine::TextMesh>("CouncilPlanetTest.TextMesh");
    return true;
  }();
  (void)kTextMeshType;
  {
    // The template has what the seat's effect needs: a particle system of 3 seconds, which bounds
    // how long it plays, and a text mesh that the frame data refers to, so the test can read the
    // message.
    Engine::TemplateBuilder t("fx_fieldmap_council_battle_close_e01");
    t.Active(false)
        .Add<Engine::ParticleSystem>({{"duration", 3.0}})
        .Add<Zov::Effect::EffectFrame::Frames::EffectParticle>()
        .Add<Engine::TextMesh>()
        .Add<Zov::Effect::EffectFrame::FrameData::FxFieldmapCouncilBattleCloseE01>(
            {{"textMeshMessage", Engine::TemplateRef{"", "CouncilPlanetTest.TextMesh"}}});
    Engine::TemplateResources::Register("CouncilPlanetTest/fx_fieldmap_council_battle_close_e01", t.Make());
  }
  auto e = Entity<P::center_council_MapEntity>("center_council", "cc-end", 1, 600, 600);
  e->flags = 0x400;
  e->occupant = Person("x", "X", 9, "RV");
  // The battle's term ends two seconds from now, short enough to run out within the test.
  e->conquer_term = TermOf(kNow - 100, kNow + 2);
  auto council = Show<CenterCouncil>(e);
  ASSERT_TRUE(council->RemainTimer());
  EXPECT_FALSE(council->IsBattleEndFxPlaying());
  // After 2.5 seconds the term has been over for about half a second, while the effect lasts 3.
  // The check thus falls inside its playing time, and the 4 seconds run later take it past the
  // end.
  RunFor(2.5, 0.25);
  ASSERT_TRUE(council->IsBattleEndFxPlaying()) << "the battle's term ran out";
  auto pivot = council->FxPivot();
  ASSERT_EQ(pivot->childCount(), 1);
  auto data = pivot->GetChild(0)->GetComponent<Zov::Effect::EffectFrame::FrameData::FxFieldmapCouncilBattleCloseE01>();
  ASSERT_TRUE(data && data->textMeshMessage);
  EXPECT_EQ(data->textMeshMessage->text, ToLocalize(CenterCouncil::kTextBattleClose));
  // Asks for the effect directly while the first one plays. The pivot must still have one child,
  // so a second request is dropped and not stacked on the first.
  council->ShowBattleEndFx();
  EXPECT_EQ(pivot->childCount(), 1) << "not again while it plays";
  RunFor(4.0, 0.25);
  EXPECT_FALSE(council->IsBattleEndFxPlaying());

  // A term that runs out in peace shows nothing.
  auto peace = std::make_shared<P::center_council_MapEntity>(*e);
  peace->flags = 0x800;
  // The clock has moved about 6.5 seconds by now (2.5 and then 4), so this term has some 1.5
  // seconds left and runs out within the 3 seconds below. An end that had already passed would not
  // test a countdown running out.
  peace->conquer_term = TermOf(kNow, kNow + 8);
  council->SetEntity(peace, true);
  RunFor(3.0, 0.25);
  EXPECT_FALSE(council->IsBattleEndFxPlaying());
  EXPECT_EQ(pivot->childCount(), 0);
  // The seat is put away while the loader it took its effect through is still set. Only then is
  // the static loader cleared for the tests that follow.
  council->Deactivate();
  Pool::SetBundleLoader(nullptr);
}

TEST_F(CouncilPlanetTest, DefenceSupportOfTheOwnSideOpensThePageOnlyOnAnAnswerWithReasonZero) {
  std::vector<std::string> pages;
  // Writes each opened page as one line with title, target, owner, number of supporters and the
  // ship limit. A missing supporters' list counts as 0. The lambda holds `pages` by reference, so
  // it is of use only while this test runs.
  StructureSeams().OpenDefenceSupport = [&](int32_t title, const DefenceSupportView& view) {
    pages.push_back(std::to_string(title) + " " + view.targetId + " " + view.ownerName + " " +
                    std::to_string(view.supporters ? view.supporters->size() : 0) + " max " +
                    std::to_string(view.maxShipCount));
  };
  auto e = Entity<P::center_council_MapEntity>("center_council", "cc-def", 1, 600, 600);
  e->flags = 0x400;
  // The occupant is of the player's guild 7, which makes this a battle of the own side, the one
  // the defence support button belongs to.
  e->occupant = Person("m", "Mate", 7, "OW");
  Ref<CenterCouncil> council;
  const std::string path = "/api/user/account/battle/get_defence_supporters_v2";
  // The status is 0, so the request itself went through; the refusal lies in `reason` alone. Code
  // that looked at the status only would open the page here.
  answers[path] = R"({"status":0,"reason":3,"defence_supporter_list":[],"max_ship_count":9})";
  TapCommand(e, council, Kind::defense_support);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{path});
  EXPECT_NE(LastBody().find(R"("target_entity_id":"cc-def")"), std::string::npos) << LastBody();
  EXPECT_TRUE(pages.empty()) << "a refusal opens nothing";
  // Same seat, same request, with the reason now 0 and one fleet in the list: that gives the "1
  // max 9" at the end of the expected line.
  answers[path] = R"({"status":0,"reason":0,"defence_supporter_list":[{"fleet_id":"f1"}],"max_ship_count":9})";
  TapCommand(e, council, Kind::defense_support);
  EXPECT_EQ(pages, std::vector<std::string>{"102921 cc-def Mate 1 max 9"});
}

// The supporters' list comes back empty after the planet's pooled object
// went on to another planet: no dispatch page opens, least of all one aimed
// at the planet it shows now.
TEST_F(CouncilPlanetTest, ALateEmptySupportersListOpensNoDispatchForThePlanetShownNow) {
  // Planet commands are refused to recent guild members, so the player needs an old join time
  // before the defence support button does anything.
  Joined();
  auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-ally", 1, 100, 100);
  e->flags = 0x1000;
  e->owner = Person("o", "O", 9, "OW");
  e->occupant = Person("m", "Mate", 7, "AL");
  const std::string path = "/api/user/account/battle/get_defence_supporters_v2";
  answers[path] = R"({"status":0,"reason":0,"defence_supporter_list":[],"max_ship_count":9})";
  Ref<OccupationPlanet> planet;
  TapCommand(e, planet, Kind::defense_support);
  ASSERT_EQ(opened, std::vector<std::string>{"depart 102921 op-ally"}) << "an empty list opens the dispatch page";

  opened.clear();
  // Requests to this path are now left pending, which lets the test change the planet between the
  // question and the answer.
  unanswered.insert(path);
  planet->Selected(true);
  StepFrames(2);
  TapButton(Kind::defense_support);
  ASSERT_FALSE(http->Requests().empty());
  // The index of the request just sent. It is kept now because the answer is given by index, after
  // the object has changed hands.
  const size_t asked = http->Requests().size() - 1;
  // The same object is put away and then given another planet's record, as happens when a pooled
  // object is used again. The new planet is also held by guild 7, so a dispatch for it would be a
  // plausible one and nothing but the check on the asked planet can hold it back.
  planet->Deactivate();
  auto next = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-next", 1, 120, 120);
  next->flags = 0x1000;
  next->owner = Person("o", "O", 9, "OW");
  next->occupant = Person("m", "Mate", 7, "AL");
  planet->SetEntity(next, true);
  // The answer to op-ally's question arrives while the object shows op-next. It is the same empty
  // list that opened the dispatch page above, so only the change of planet can make the outcome
  // differ.
  http->Respond(asked, ZovTest::FakeHttpClient::Ok(answers[path]));
  Settle();
  EXPECT_TRUE(opened.empty());
}

TEST_F(CouncilPlanetTest, ATurretCountsItsConquestDown) {
  auto e = Entity<P::council_turret_MapEntity>("council_turret", "ct-count", 1, 610, 590);
  e->flags = 0x400;
  e->conquer_term = TermOf(kNow - 10, kNow + 90);
  auto turret = Show<CouncilTurret>(e);
  ASSERT_TRUE(turret->RemainTimer());
  EXPECT_NEAR(turret->RemainTimer()->RemainSeconds(), 90.0, 0.5);
  auto next = std::make_shared<P::council_turret_MapEntity>(*e);
  next->conquer_term = TermOf(kNow, kNow + 300);
  // The timer is remembered before the new record arrives and compared after it. A second timer in
  // its place would show the right 300 seconds too, and only this comparison would tell.
  const auto timer = turret->RemainTimer();
  turret->SetEntity(next, true);
  EXPECT_EQ(turret->RemainTimer(), timer) << "one countdown, moved to the new term";
  EXPECT_NEAR(turret->RemainTimer()->RemainSeconds(), 300.0, 0.5);
  // Putting the turret away drops its countdown, so none is left running for the next entity the
  // object shows.
  turret->Deactivate();
  EXPECT_FALSE(turret->RemainTimer());
}

// The turret's attack and scouting open their page while its ring is still
// up and close the ring after it.
TEST_F(CouncilPlanetTest, TheTurretsBattleButtonsOpenTheirPageBeforeTheRingCloses) {
  auto e = Entity<P::council_turret_MapEntity>("council_turret", "ct-order", 1, 610, 590);
  e->flags = 0x400;
  e->occupant = Person("x", "X", 9);
  // Shown before the seams are replaced, because the lambdas below look at the turret's ring.
  // TapCommand then finds the reference filled and uses this same object.
  Ref<CouncilTurret> turret = Show<CouncilTurret>(e);
  auto& seams = StructureSeams();
  // Copies of the seams as they were. The wrappers call them on, and they are put back at the end
  // because the wrappers hold this test's locals by reference.
  const auto depart = seams.OpenDepartSetting;
  const auto scout = seams.OpenDepartScout;
  seams.OpenDepartSetting = [&](int32_t title, const Ref<Object::FieldObject>& target) {
    opened.push_back(turret->OpenedCommand() ? "ring up" : "ring closed");
    depart(title, target);
  };
  seams.OpenDepartScout = [&](const Ref<Object::FieldObject>& target, const std::string& accountId,
                              const std::string& image, std::function<void()> action) {
    opened.push_back(turret->OpenedCommand() ? "ring up" : "ring closed");
    scout(target, accountId, image, std::move(action));
  };
  for (Kind kind : {Kind::attack, Kind::scouting}) {
    opened.clear();
    TapCommand(e, turret, kind);
    // Two entries per tap: the wrapper's note on the ring, then the one that the wrapped seam
    // adds. A count of one would mean that the page itself was not opened.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "ring up") << Hud::UiFieldObjectCommandButton::TypeName(kind);
    EXPECT_FALSE(turret->OpenedCommand()) << "closed after the page";
  }
  seams.OpenDepartSetting = depart;
  seams.OpenDepartScout = scout;
}

TEST_F(CouncilPlanetTest, TheShieldStaysUpThroughRecordsOfTheSameTerm) {
  // Recording has to be on before the first shield is shown, since the helper counts its effects
  // out of `played`.
  RecordPlayedEffects();
  ShieldThroughRecords<CouncilTurret, P::council_turret_MapEntity>("council_turret");
  ShieldThroughRecords<CenterCouncil, P::center_council_MapEntity>("center_council");
}

TEST_F(CouncilPlanetTest, AnOccupationCountsDownOnThePlanetsGaugeWithItsGradeTradeMarkAndTopping) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"PLANET_OCCUPY_NEED_TIME","VALUE":"600"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p_gold","GRADE":3,"IS_TRADE":1,"_NAME":101596,"PREFAB":"planet_gold","PREFAB_TOP":"top_ring","X":100,"Y":100}])",
      false));
  std::vector<std::string> takes;
  auto& take = FieldObjectSeamsOf().TakePooled;
  const auto saved = take;
  std::vector<std::string> restored;
  // Stands in for the pool: notes each name taken, hands out an empty object of that name and
  // notes the name again when it is given back. Takes and returns of the topping can then be
  // counted apart from those of the planet's model.
  take = [&](const std::string&, const std::string& name) -> std::optional<FieldObjectSeams::Taken> {
    takes.push_back(name);
    FieldObjectSeams::Taken t;
    t.object = Engine::SceneObject::Create(name);
    t.restore = [&restored, name] { restored.push_back(name); };
    return t;
  };
  auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-gauge", 1, 100, 100);
  e->planet_key = "p_gold";
  e->flags = 0x1000;
  e->owner = Person("o", "O", 9, "OW");
  e->occupant = Person("r", "R", 8, "RV");
  // 100 seconds were done before and the present stretch began 50 seconds ago, so 150 of the 600
  // needed are through. The timer has 450 left and the gauge stands at 150 / 600, a quarter.
  e->occupied_time = 100;
  e->occupy_start_time = kNow - 50;
  auto planet = Show<OccupationPlanet>(e);
  EXPECT_EQ(planet->Name(), ToLocalize(101596));
  EXPECT_EQ(planet->WarState(), OccupationPlanet::EState::occupation_war);
  ASSERT_TRUE(planet->OccupationRemainTimer());
  EXPECT_NEAR(planet->OccupationRemainTimer()->RemainSeconds(), 450.0, 0.5) << "600 needed, 100 done, 50 running";
  ASSERT_TRUE(planet->SubRenderingObject());
  EXPECT_EQ(planet->SubTemplateName(), "top_ring");

  auto hud = planet->CurrentHud();
  ASSERT_TRUE(hud);
  EXPECT_TRUE(hud->widgetGauge->sceneObject()->activeSelf());
  EXPECT_NEAR(hud->progressGauge->value(), 150.0f / 600.0f, 0.01f);
  EXPECT_TRUE(hud->widgetTrade->sceneObject()->activeSelf());
  EXPECT_EQ(hud->spriteGrade->spriteName, "icon_planet_grade_03");
  EXPECT_EQ(hud->labelDesc->text(), ToLocalize(101596));

  // The occupation completes: peace, no countdown, the same topping kept.
  auto held = std::make_shared<P::occupation_planet_MapEntity>(*e);
  // Everything else in the copy stays, the start time included, so it is this mark alone that must
  // end the countdown.
  held->occupied = true;
  planet->SetEntity(held, true);
  EXPECT_FALSE(planet->OccupationRemainTimer());
  EXPECT_EQ(std::count(takes.begin(), takes.end(), "top_ring"), 1) << "one take while the row names the same topping";
  // Deactivating before the seam is restored matters: the return callback writes into `restored`,
  // which lives only as long as this test.
  planet->Deactivate();
  EXPECT_FALSE(planet->SubRenderingObject());
  EXPECT_EQ(std::count(restored.begin(), restored.end(), "top_ring"), 1) << "the topping goes back to its pool";
  take = saved;
}

// A topping marked to turn turns the planet as its model would: the marker
// is read on the topping once it is in place.
TEST_F(CouncilPlanetTest, AToppingMarkedToTurnTurnsThePlanet) {
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p_gold","GRADE":3,"_NAME":101596,"PREFAB":"planet_gold","PREFAB_TOP":"top_ring","X":100,"Y":100}])",
      false));
  auto& take = FieldObjectSeamsOf().TakePooled;
  const auto saved = take;
  // This seam gives no way to return an object, so the test keeps every one it hands out and
  // destroys them itself at the end.
  std::vector<Ref<Engine::SceneObject>> made;
  take = [&made](const std::string&, const std::string& name) -> std::optional<FieldObjectSeams::Taken> {
    FieldObjectSeams::Taken t;
    t.object = Engine::SceneObject::Create(name);
    // Only the topping carries the marker, not the planet's own model. If the planet turns, it can
    // have learnt that from the topping alone.
    if (name == "top_ring") t.object->AddComponent<RotateNpc>();
    made.push_back(t.object);
    return t;
  };
  // A fixed seed keeps the random draws the same from run to run, so the check for a rotation
  // other than identity does not depend on chance.
  Engine::Random::InitState(7);
  auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-turn", 1, 100, 100);
  e->planet_key = "p_gold";
  auto planet = Show<OccupationPlanet>(e);
  ASSERT_TRUE(planet->SubRenderingObject());
  EXPECT_TRUE(planet->IsRotatable);
  EXPECT_NE(planet->SubRenderingObject()->transform()->localRotation(), Engine::Quaternion::identity());
  planet->Deactivate();
  take = saved;
  for (auto& object : made) Engine::DestroyImmediate(object);
}

// A fight over the planet keeps its card: the battle card names the
// occupant's guild over the gauge, grade, trade mark and description the
// planet showed, and the status icon goes while it lasts.
TEST_F(CouncilPlanetTest, AFightOverThePlanetKeepsItsCardAndNamesTheOccupant) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"PLANET_OCCUPY_NEED_TIME","VALUE":"600"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p_gold","GRADE":3,"IS_TRADE":1,"_NAME":101596,"PREFAB":"planet_gold","X":100,"Y":100}])", false));
  auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-fight", 1, 100, 100);
  e->planet_key = "p_gold";
  e->flags = 0x1000;
  e->owner = Person("o", "O", 9, "OW");
  e->occupant = Person("r", "R", 8, "RV");
  e->occupant->guild_name = "Rovers";
  e->occupied_time = 100;
  e->occupy_start_time = kNow - 50;
  auto planet = Show<OccupationPlanet>(e);
  auto hud = planet->CurrentHud();
  ASSERT_TRUE(hud);
  ASSERT_TRUE(hud->widgetGauge->sceneObject()->activeSelf());
  ASSERT_TRUE(planet->StatusIcon());

  FightOver("op-fight");
  // Entering the fight does not change the planet's record, so the card is refreshed by hand. It
  // must be the same card object as before, not one built anew for the battle.
  planet->RefreshHud();
  ASSERT_EQ(planet->CurrentHud(), hud) << "the card the planet shows is the one that fights";
  EXPECT_TRUE(hud->widgetGauge->sceneObject()->activeSelf()) << "the occupation's gauge stays";
  // The clock has barely moved since the planet was shown, so the gauge still stands at a quarter:
  // 100 seconds done before and 50 running, out of 600.
  EXPECT_NEAR(hud->progressGauge->value(), 150.0f / 600.0f, 0.01f);
  EXPECT_TRUE(hud->widgetTrade->sceneObject()->activeSelf());
  EXPECT_EQ(hud->spriteGrade->spriteName, "icon_planet_grade_03");
  EXPECT_TRUE(hud->widgetDesc->sceneObject()->activeSelf());
  EXPECT_EQ(hud->labelDesc->text(), ToLocalize(101596));
  ASSERT_TRUE(hud->widgetName->sceneObject()->activeSelf());
  // The card's name is compared with the planet's own NameCard, and that in turn is checked for
  // the guild's name, so neither an empty nor an unrelated text can pass.
  EXPECT_EQ(hud->labelName->text(), planet->NameCard());
  EXPECT_NE(planet->NameCard().find("Rovers"), std::string::npos);
  EXPECT_FALSE(planet->StatusIcon()->sceneObject()->activeSelf()) << "no status icon while the fight lasts";
}

// The time already occupied is the server's: one past any the game gives
// makes the countdown's end far beyond the calendar, so the countdown runs
// on (held at the end of the tick range), never a sum wrapped to a past end
// and never an error out of the planet's update.
TEST_F(CouncilPlanetTest, AnOccupiedTimeOutOfRangeIsACountdownThatRunsOn) {
  auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-long", 1, 100, 100);
  e->planet_key = "p_gold";
  e->flags = 0x1000;
  e->owner = Person("o", "O", 9, "OW");
  e->occupant = Person("r", "R", 8, "RV");
  // The smallest value but one: its negation is exactly the largest 64-bit number, so taking it
  // away from any positive amount overflows.
  e->occupied_time = std::numeric_limits<int64_t>::min() + 1;
  e->occupy_start_time = kNow - 50;
  Ref<OccupationPlanet> planet;
  ASSERT_NO_THROW(planet = Show<OccupationPlanet>(e));
  ASSERT_TRUE(planet->OccupationRemainTimer());
  StepFrames(2);
  EXPECT_TRUE(planet->OccupationRemainTimer()->IsWorking());
  // 1e11 seconds are more than three thousand years. A wrapped sum would give an end in the past
  // and nothing left to count.
  EXPECT_GT(planet->OccupationRemainTimer()->RemainSeconds(), 1e11);
}

TEST_F(CouncilPlanetTest, AnAttackOnAPlanetIsCheckedFirstAndARefusalSaysWhy) {
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p_low","GRADE":2,"X":100,"Y":100},{"KEY":"p_top","GRADE":5,"X":200,"Y":200},
          {"KEY":"p_top_held","GRADE":5,"X":300,"Y":300},{"KEY":"p_top_held2","GRADE":5,"X":400,"Y":400}])",
      false));
  // The right to grade-5 planets is an ability: here a station buff of it,
  // summed by the store like any other.
  ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
      R"([{"KEY":9112,"ABILITY":"planet_grade5","TYPE":"all","TARGET":"none"},
          {"KEY":9113,"ABILITY":"max_planet","TYPE":"all","TARGET":"none"}])",
      false));
  // Replaces the player's station buffs as a whole. An amount of 0 leaves its buff out, and an
  // empty list is still sent, so a right given in one case does not carry over to the next.
  const auto grade5Right = [](float planets, float extraCapacity) {
    std::vector<P::StationBuff> buffs;
    if (planets > 0) {
      P::StationBuff buff;
      buff.id = "grade5";
      buff.ability_key = 9112;
      buff.ability_value = planets;
      // kNow + 3600 still fits into 32 bits, whose largest value is 2,147,483,647. The buff
      // outlasts the test, which runs for a few frames only.
      buff.end_time = static_cast<int32_t>(kNow + 3600);
      buffs.push_back(buff);
    }
    if (extraCapacity > 0) {
      P::StationBuff buff;
      buff.id = "capacity";
      buff.ability_key = 9113;
      buff.ability_value = extraCapacity;
      buff.end_time = static_cast<int32_t>(kNow + 3600);
      buffs.push_back(buff);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs))});
  };
  ASSERT_TRUE(Zov::Table::Manager::skill_guild.LoadTable(R"([{"KEY":1008,"_NAME":100680,"MAX_LEVEL":5}])", false));
  // A case fails at the first check that does not hold, so its other values are chosen to pass the
  // checks it is not about. `toast` is the full text expected, and the last two fields are the two
  // abilities' values, 0 for none.
  struct Case {
    const char* name;
    int32_t guild;
    std::string capacity;  // MAX_PLANET_BASE
    std::vector<std::string> heldPlanets;
    const char* planet;
    std::string toast;   // empty: none
    bool departs;
    float grade5 = 0;  // grade-5 planets the guild may hold
    float extraCapacity = 0;  // the capacity ability, the server's value
  };
  // With a right of 1.5 the guild may hold one grade-5 planet and has two, so it is refused; with
  // a right of 2 and one held it departs. Likewise a capacity of 2 is used up by "a" and "b" but
  // has room after "a". Those two names have no row in planet_etc and count towards the capacity
  // only.
  const std::vector<Case> cases{
      {"no guild", 0, "2", {}, "p_low", ToLocalize(105317), false},
      {"no capacity", 7, "0", {}, "p_low", Zov::Text::Format(ToLocalize(104067), 5, ToLocalize(100680)), false},
      {"grade 5 not opened", 7, "2", {}, "p_top", ToLocalize(106103), false},
      // The toast names the right cut to whole planets.
      {"grade 5 limit reached", 7, "3", {"p_top_held", "p_top_held2"}, "p_top",
       Zov::Text::Format(ToLocalize(106104), 1), false, 1.5f},
      {"grade 5 with room", 7, "3", {"p_top_held"}, "p_top", "", true, 2},
      {"capacity used up", 7, "2", {"a", "b"}, "p_low", Zov::Text::Format(ToLocalize(103922), 2), false},
      {"room for one more", 7, "2", {"a"}, "p_low", "", true},
      // A capacity right past any the game gives holds at the end of the range: room.
      {"an extreme capacity right", 7, "2", {"a", "b"}, "p_low", "", true, 0, 1e30f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The guild changes from case to case (0 for none), so the player is set up again each time,
    // followed by the join time and the rights.
    Me("me", 1, c.guild, 3);
    Joined();
    grade5Right(c.grade5, c.extraCapacity);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"MAX_PLANET_BASE","VALUE":")" + c.capacity + R"("},{"KEY":"PLANET_WAR_JOIN_TIME","VALUE":"3600"}])",
        false));
    // Sets the planets the guild holds to this case's list. An empty list is sent as well, which
    // clears those of the case before.
    auto refresh = std::make_shared<P::GuildOccupiedPlanetInfoRefresh>();
    refresh->occupy_planet_list = c.heldPlanets;
    Zov::Data::Manager::UpdateSourceData({refresh});
    auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", std::string("op-") + c.name, 1, 100, 100);
    e->planet_key = c.planet;
    e->flags = 0x1000;
    e->owner = Person("o", "O", 9, "OW");
    ui->toasts.clear(), opened.clear();
    Ref<OccupationPlanet> planet;
    TapCommand(e, planet, Kind::attack);
    EXPECT_EQ(ui->toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    // The dispatch is expected for this case's own entity. The ids differ by case name, so a page
    // left over from an earlier planet would not match.
    EXPECT_EQ(opened, c.departs ? std::vector<std::string>{"depart 101661 " + e->id} : std::vector<std::string>{});
    planet->Selected(false);
    StepFrames(2);
  }
}

// A player who joined the guild within the planet war's join time takes no
// part in the war: every war button of the ring tells the wait and opens
// nothing, for a held planet and a rival's alike.
TEST_F(CouncilPlanetTest, ARecentGuildMemberTakesNoPartInThePlanetWar) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"MAX_PLANET_BASE","VALUE":"3"},{"KEY":"PLANET_WAR_JOIN_TIME","VALUE":"7200"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p_low","GRADE":2,"X":100,"Y":100}])", false));
  Me("me", 1, 7, 3);
  P::AccountSummary me;
  me.account_id = "me";
  // The player joined 60 seconds ago and the war asks for 7200, so 7140 seconds are missing.
  me.guild_join_time = kNow - 60;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{me})});
  // The figure expected is 2: the join time of 7200 seconds makes two hours, whereas cutting the
  // remaining 7140 seconds to whole hours would give 1.
  const std::string wait = Zov::Text::Format(ToLocalize(101248), 2);
  struct Case {
    const char* name;
    int32_t occupantGuild;  // 7: the player's guild holds the fight
    Kind kind;
  };
  // Guild 9 as occupant gives the buttons used against a rival, guild 7 those for the own side's
  // defence. Joining an assembly appears on both sides and is tried on both.
  for (const auto& c : {Case{"attack", 9, Kind::attack}, Case{"rally", 9, Kind::gather_attack},
                        Case{"scouting", 9, Kind::scouting}, Case{"join", 9, Kind::join_assemble},
                        Case{"defence support", 7, Kind::defense_support}, Case{"defence rally", 7, Kind::gather_defense},
                        Case{"join the defence", 7, Kind::join_assemble}}) {
    SCOPED_TRACE(c.name);
    auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", std::string("op-") + c.name, 1, 100, 100);
    e->planet_key = "p_low";
    e->flags = 0x1000;
    e->owner = Person("o", "O", 9, "OW");
    e->occupant = Person("r", "R", c.occupantGuild, "RV");
    // Enters an assembly for guild 7, the player's own, which is what the two join cases are
    // about. The key is the guild's number as text.
    e->assemble_guild_dict["7"] = 1;
    ui->toasts.clear(), opened.clear();
    TakeCalls();
    Ref<OccupationPlanet> planet;
    TapCommand(e, planet, c.kind);
    EXPECT_EQ(ui->toasts, std::vector<std::string>{wait});
    EXPECT_TRUE(opened.empty());
    // The refusal comes before any question to the server, so a recent member's tap costs no
    // request.
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupCreateAssemble>());
    planet->Selected(false);
    StepFrames(2);
  }
}

TEST_F(CouncilPlanetTest, ThePlanetTradeFollowsTheAnswersStateAndChecksTheFirstOffer) {
  TradeAtCentreLevel30();
  const std::string offer =
      R"("trade_list":[{"planet_key":"p_trade","trade_key":"31","planet_avail_port_count":PORTS,)"
      R"("need_resource_info":{"type":"metal","cost":10}}])";
  struct Case {
    // A case is the answer's state, the free ports of the first offer and the trades already done,
    // with the toast or dispatch they must lead to. The reset time matters to the waiting state
    // only.
    const char* name;
    int32_t state;
    int32_t ports;
    std::string toast;
    bool departs;
    int32_t traded = 0;  // of two slots
    int64_t reset = kNow + 100;  // the list resets in 100 s and reopens 600 s after that
  };
  // A reset time at either end of the range waits the longest span there is,
  // or nothing: the sum is held, not wrapped.
  const auto wait = [](int64_t seconds) {
    // Builds the expected toast for a wait of whole seconds. With the default reset the wait is
    // 100 + 600, the 700 seconds written out in the "waiting" case.
    return Zov::Text::Format(ToLocalize(106713),
                             Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  };
  // States 0, 2, 3 and 4 each have their toast; only 1 goes on to check the offer. There a port
  // count of 0 stops the trade, and so do two trades done out of two slots even with ports free.
  // State 9 is none of the known ones and must neither tell anything nor dispatch.
  const std::vector<Case> cases{
      {"closed", 0, 1, ToLocalize(106635), false},
      {"busy", 2, 1, ToLocalize(106636), false},
      {"waiting", 3, 1,
       Zov::Text::Format(ToLocalize(106713), Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(700))),
       false},
      {"done today", 4, 1, ToLocalize(106733), false},
      {"no port free", 1, 0, ToLocalize(106705), false},
      {"no slot left", 1, 2, ToLocalize(106704), false, 2},
      {"open", 1, 2, "", true},
      {"unknown state", 9, 1, "", false},
      {"waiting past the end of time", 3, 1, wait(INT64_MAX / Engine::TimeSpan::TicksPerSecond), false, 0, INT64_MAX},
      {"waiting since before time", 3, 1, wait(0), false, 0, INT64_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string list = offer;
    // PORTS stands where the number goes in the offer's text, and 5 is its length. Each case fills
    // a copy, so the pattern is intact for the next one.
    list.replace(list.find("PORTS"), 5, std::to_string(c.ports));
    answers["/api/planet/trade_list"] = R"({"status":0,"trade_avail_state":)" + std::to_string(c.state) +
                                        R"(,"trade_list_reset_time":)" + std::to_string(c.reset) + "," + list +
                                        R"(,"my_trade_info":{"trade_count":)" + std::to_string(c.traded) + R"(,"trade_history":[]}})";
    auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", std::string("op-") + c.name, 1, 100, 100);
    e->planet_key = "p_trade";
    ui->toasts.clear(), trades.clear();
    // Discards what was asked so far, so that the check after the tap sees this tap's requests
    // only.
    TakeCalls();
    Ref<OccupationPlanet> planet;
    TapCommand(e, planet, Kind::trade);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/planet/trade_list"});
    EXPECT_NE(LastBody().find(R"("planet_key":"p_trade")"), std::string::npos) << LastBody();
    EXPECT_EQ(ui->toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    EXPECT_EQ(trades, c.departs ? std::vector<std::string>{"106647 31"} : std::vector<std::string>{});
    planet->Selected(false);
    StepFrames(2);
  }
}

// The offer's trade key is the server's text: one past 32 bits names no
// planet_trade row (its reward is no resource), never the row whose key it
// wraps to.
TEST_F(CouncilPlanetTest, ATradeKeyPastThirtyTwoBitsNamesNoRow) {
  TradeAtCentreLevel30();
  // Row 31 pays metal, which opens with command centre level 40.
  ASSERT_TRUE(Zov::Table::Manager::module_mine_2.LoadTable(
      R"([{"KEY":"mine_2_00","NEED_MODULE1":"commandcenter_40","NEED_MODULE2":"none"}])", false));
  struct Case {
    const char* key;
    std::vector<std::string> toasts;
    std::vector<std::string> trades;
  };
  // 4294967296 + 31 = 4294967327, whose lower 32 bits are 31. Read into a 32-bit number without a
  // range check it would become the very row the first case uses.
  const std::string wrapped = std::to_string((int64_t{1} << 32) + 31);
  // Key 31 finds its row, whose metal reward needs a centre of level 40 while the player has 30,
  // so a toast stops it. The wrapped key finds no row, so there is no metal to check and the
  // dispatch opens with the key as the server wrote it.
  for (const auto& c : {Case{"31", {ToLocalize(106703)}, {}}, Case{wrapped.c_str(), {}, {"106647 " + wrapped}}}) {
    SCOPED_TRACE(c.key);
    // The cost is in mineral here, so the only metal in play is the reward of row 31 and the toast
    // can come from nowhere else.
    answers["/api/planet/trade_list"] =
        std::string(R"({"status":0,"trade_avail_state":1,"trade_list_reset_time":0,"trade_list":[{"planet_key":"p_trade",)") +
        R"("trade_key":")" + c.key + R"(","planet_avail_port_count":1,"need_resource_info":{"type":"mineral","cost":10}}],)" +
        R"("my_trade_info":{"trade_count":0,"trade_history":[]}})";
    auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", std::string("op-key-") + c.key, 1, 100, 100);
    e->planet_key = "p_trade";
    ui->toasts.clear(), trades.clear();
    Ref<OccupationPlanet> planet;
    TapCommand(e, planet, Kind::trade);
    EXPECT_EQ(ui->toasts, c.toasts);
    EXPECT_EQ(trades, c.trades);
    planet->Selected(false);
    StepFrames(2);
  }
  // TearDown does not clear this table, so the test does it itself; the level-40 condition would
  // otherwise meet later tests.
  Zov::Table::Manager::module_mine_2.dicData.Clear();
}

// A refused trade check is no trade state: its body reads as state 0 (or
// whatever it carries), and neither the trade nor the trade list command
// tells the planet is closed, dispatches or opens the list on it.
TEST_F(CouncilPlanetTest, ARefusedTradeCheckShowsNoTradeState) {
  using Zov::Scene::Ui::Content::OccupationPlanet::UiOccupationPlanetTradeList;
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"p_trade","IS_TRADE":1,"X":100,"Y":100}])", false));
  ASSERT_TRUE(Zov::Table::Manager::planet_trade.LoadTable(R"([{"KEY":31,"REWARD_R2":500,"LIMIT_COUNT":3}])", false));
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"TRADE_SLOT_BASE_NUMBER","VALUE":"2"}])", false));
  // Hides the fixture's member of the same name. This test fills its own list through its own
  // seam, without the helper that sets up the command centre.
  std::vector<std::string> trades;
  StructureSeams().OpenDepartForPlanetTrade = [&](int32_t title, const P::OccupationPlanetTradeInfo& offer) {
    trades.push_back(std::to_string(title) + " " + offer.trade_key);
  };
  // The fields of an answer that would let a trade through: state 1, two free ports, one offer.
  // Put behind a failing status, they must count for nothing.
  const std::string open = R"(,"trade_avail_state":1,"trade_list":[{"planet_key":"p_trade","trade_key":"31",)"
                           R"("planet_avail_port_count":2,"need_resource_info":{"type":"metal","cost":10}}])";
  int n = 0;
  for (const Kind kind : {Kind::trade, Kind::trade_list}) {
    // The empty body gives {"status":4} alone, where a missing state reads as 0; the other adds
    // the open offer. Both run for both commands, which makes four planets, numbered by `n` so
    // that their ids differ.
    for (const std::string& body : {std::string(), open}) {
      SCOPED_TRACE(testing::Message() << Hud::UiFieldObjectCommandButton::TypeName(kind) << (body.empty() ? "" : " open"));
      answers["/api/planet/trade_list"] = R"({"status":4)" + body + "}";
      auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-refused-" + std::to_string(++n), 1, 100, 100);
      e->planet_key = "p_trade";
      ui->toasts.clear(), trades.clear();
      TakeCalls();
      Ref<OccupationPlanet> planet;
      TapCommand(e, planet, kind);
      EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/planet/trade_list"});
      // Only these texts are ruled out, by count, because a failed answer may show a reaction of
      // its own. 106635 and 106636 are the toasts for states 0 and 2 in the trade test above.
      for (const int32_t text : {106635, 106711, 106636}) {
        EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(text)), 0) << text;
      }
      EXPECT_TRUE(trades.empty());
      EXPECT_FALSE(Zov::UI_::GetTopContent<UiOccupationPlanetTradeList>());
      planet->Selected(false);
      StepFrames(2);
    }
  }
}

// The planet's information: asked of the server for the planet and its
// sector, then its name, grade, holder (a player's tag and name as text) and
// the time left in its state.
TEST_F(CouncilPlanetTest, ThePlanetsInformationShowsWhatTheServerTells) {
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupOccupationPlanetInfo;
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p_info","_NAME":101596,"GRADE":3,"IS_TRADE":1,"X":100,"Y":100}])", false));
  // The holder here comes from the answer, not from the entity, which is given no owner below. The
  // popup can only show "Reds" if it reads what the server sent. The tag carries markup to check
  // that it is shown as text.
  answers["/api/planet/info"] =
      R"({"status":0,"planet":{"id":"op-info","server_id":1,"planet_key":"p_info","flags":0,)"
      R"("owner":{"guild_id":9,"guild_short_name":"[FF0000]X","guild_name":"Reds"}},"state_end_time":)" +
      std::to_string(kNow + 3600) + "}";
  auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-info", 1, 100, 100);
  e->planet_key = "p_info";
  TakeCalls();
  Ref<OccupationPlanet> planet;
  TapCommand(e, planet, Kind::view);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/planet/info"});
  // The request names the planet by its entity id, whereas the trade list is asked for by planet
  // key.
  EXPECT_NE(LastBody().find(R"("target_entity_id":"op-info")"), std::string::npos) << LastBody();
  auto popup = Zov::UI_::GetTopPopup<UiPopupOccupationPlanetInfo>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101596));
  EXPECT_EQ(popup->spriteGrade->spriteName, "icon_planet_grade_03");
  EXPECT_TRUE(popup->widgetTrade->sceneObject()->activeSelf());
  EXPECT_EQ(popup->labelOwnerGuildName->text(), Widgets::EscapedTag("[FF0000]X") + " Reds");
  EXPECT_EQ(popup->labelStatus->text(), ToLocalize(105304)) << "normal, with the war ahead";
  EXPECT_TRUE(popup->buttonStatus->sceneObject()->activeSelf()) << "a planet of the player's sector";
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
}

// The trade offers the server lists, one row each, the holder's tag as text
// and a port count of 0 in red.
TEST_F(CouncilPlanetTest, TheTradeListShowsEveryOfferOfTheAnswer) {
  using Zov::Scene::Ui::Content::OccupationPlanet::UiOccupationPlanetTradeList;
  using Zov::Scene::Ui::Content::OccupationPlanet::UiOccupationPlanetTradeListItem;
  ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"p1","_NAME":101596,"GRADE":2,"IS_TRADE":1,"X":100,"Y":100,"AREA_NUM":1},)"
      R"({"KEY":"p2","_NAME":100680,"GRADE":5,"IS_TRADE":1,"X":300,"Y":40,"AREA_NUM":2}])", false));
  // Five slots, against three trades done in the answer below, make the "3/5" on the page.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"TRADE_SLOT_BASE_NUMBER","VALUE":"5"}])", false));
  // The first offer has a guild tag and free ports; the second has no tag and a port count of 0.
  // Each row thus shows a different form of the name and of the port text.
  answers["/api/planet/trade_list"] =
      R"({"status":0,"trade_avail_state":1,"trade_list_reset_time":)" + std::to_string(kNow + 100) +
      R"(,"trade_list":[{"planet_key":"p1","trade_key":"1","guild_short_name":"[FF0000]X","planet_avail_port_count":2},)"
      R"({"planet_key":"p2","trade_key":"2","planet_avail_port_count":0}],"my_trade_info":{"trade_count":3,"trade_history":[]}})";
  auto e = Entity<P::occupation_planet_MapEntity>("occupation_planet", "op-list", 1, 100, 100);
  e->planet_key = "p1";
  Ref<OccupationPlanet> planet;
  TapCommand(e, planet, Kind::trade_list);
  auto page = Zov::UI_::GetTopContent<UiOccupationPlanetTradeList>();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->labelSlot->text(), "3/5");
  std::vector<Ref<UiOccupationPlanetTradeListItem>> rows;
  // The search can also return rows that are not on show, so only those active in the scene are
  // counted as offers.
  for (const auto& row : page->scrollView->transform()->GetComponentsInChildren<UiOccupationPlanetTradeListItem>()) {
    if (row->sceneObject()->activeInHierarchy()) rows.push_back(row);
  }
  // The list's order runs down the page.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    // A larger y is higher on the page, so sorting from large to small gives the rows as they are
    // read, whatever order the search returned them in.
    return a->transform()->position().y > b->transform()->position().y;
  });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelName->text(), Widgets::EscapedTag("[FF0000]X") + " " + ToLocalize(101596));
  EXPECT_EQ(rows[0]->labelLocation->text(), "X100:Y100");
  // Without a tag the name stands alone, with no space left in front of it.
  EXPECT_EQ(rows[1]->labelName->text(), ToLocalize(100680));
  EXPECT_EQ(rows[1]->spriteGrade->spriteName, "icon_planet_grade_05");
  // The red is markup set before the number by the page itself, unlike the same colour code in the
  // tag above, which came from the server and is escaped.
  EXPECT_EQ(rows[1]->labelOpenPort->text(), Zov::Text::Format(ToLocalize(106642), "[ff0000]0"));
}

}  // namespace
}  // namespace StructuresTest
