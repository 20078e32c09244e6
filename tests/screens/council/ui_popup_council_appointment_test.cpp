// The council position popup as its viewers use it: the bonus lines of the
// position, who may appoint, dismiss or only look, the lock on an empty
// position counted down to the appointment button, and the appointment and
// dismissal asked for after Yes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "ui/content/council/ui_council_appointment.h"
#include "ui/content/council/ui_popup_council_appointment.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/common/ui_user_search.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "support/recording_ui.h"

namespace CouncilPositionTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace C = Zov::Scene::Ui::Content::Council;
using Job = Zov::Table::council_jobTableItem;
using V = std::vector<std::string>;

// Both the account and the council record built by the fixture use this sector, which is what
// makes the viewer's offices count. The consul area test sets it against a foreign sector, 40.
constexpr int64_t kOwnSector = 12;

// Looks at the whole chain of parents, so a label inside a hidden area counts as hidden even if it
// is active itself. A null reference gives false.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// Makes the summary used both for office holders in a council record and for the holder handed to
// the popup. An empty tag stands for a player without a guild.
std::shared_ptr<P::AccountSummary> Person(const std::string& id, const std::string& name, const std::string& tag) {
  auto p = std::make_shared<P::AccountSummary>();
  p->account_id = id;
  p->name = name;
  p->guild_short_name = tag;
  return p;
}

class CouncilPositionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupCouncilAppointment", "UiUserSearch", "UiCouncilAppointment"});
    // The elder carries bonuses 1 and 3 only; the judge none.
    ASSERT_TRUE(Zov::Table::Manager::council_job.LoadTable(
        R"([{"KEY":1,"_NAME":103049,"ICON":1,"ABILITY_KEY1":0,"ABILITY_KEY2":0,"ABILITY_KEY3":0,"KIND":1},)"
        R"({"KEY":2,"_NAME":100830,"ICON":2,"ABILITY_KEY1":9001,"ABILITY_KEY2":0,"ABILITY_KEY3":9003,"KIND":2},)"
        R"({"KEY":3,"_NAME":100831,"ICON":3,"ABILITY_KEY1":0,"ABILITY_KEY2":0,"ABILITY_KEY3":0,"KIND":2}])",
        false));
    // The two keys match the elder's first and third abilities. One value is positive with a
    // fraction and the other negative, so both signs and both colours are covered.
    ASSERT_TRUE(Zov::Table::Manager::skill_ability_council.LoadTable(
        R"([{"KEY":9001,"KIND":1,"GROUP":1,"ABILITY_KEY":1,"VALUE":2.5,"_DESC1":101648},)"
        R"({"KEY":9003,"KIND":1,"GROUP":1,"ABILITY_KEY":2,"VALUE":-10,"_DESC1":100763}])",
        false));
    // Emptied before the account is posted, since the Reset would otherwise remove it again.
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    // The same sector as the council record: the tests make the viewer consul or elder simply by
    // placing "acc-me" in that record.
    account->server_id = kOwnSector;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  // The store and the two tables are static and would carry their rows into whichever test runs
  // next.
  void TearDown() override {
    Zov::Data::Manager::Reset();
    Zov::Table::Manager::council_job.dicData.Clear();
    Zov::Table::Manager::skill_ability_council.dicData.Clear();
    CommonFixture::TearDown();
  }
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
  // The own sector's council with its consul, elder and judge, the judge's
  // office locked until `judgeFree`.
  static void Council(const std::string& consul, const std::string& elder, int64_t judgeFree = 0) {
    // Each call posts a complete new record for the own sector. An empty id leaves that office
    // null, so a later call can take an office away as well as fill it. The consul is named "Cid"
    // and the elder carries markup in the name, which later checks rely on.
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kOwnSector;
    council->server_name = "Vega";
    if (!consul.empty()) council->consul = Person(consul, "Cid", "");
    if (!elder.empty()) council->elder = Person(elder, "[b]Eld", "ST");
    // The default of 0 means the judge's office is not locked. The judge itself is not set here,
    // so the office stays empty in the record.
    council->judge_appointable_time = judgeFree;
    Zov::Data::Manager::UpdateSourceData({council});
  }
  // The holder is handed to the popup directly and need not appear in the council record; the
  // record only decides what the viewer may do. A null holder opens an empty office, and the key
  // selects the row of the job table.
  Ref<C::UiPopupCouncilAppointment> OpenPosition(std::shared_ptr<P::AccountSummary> holder, int32_t key) {
    auto popup = OpenPopup<C::UiPopupCouncilAppointment>();
    if (!popup) return popup;
    popup->Set(std::move(holder), Job::GetJobTableItem(key));
    StepFrames(2);
    return popup;
  }
};

TEST_F(CouncilPositionTest, TheBonusLinesFollowThePositionsAbilitiesWithTheirSignedValues) {
  Council("acc-other", "");
  auto popup = OpenPosition(Person("acc-eld", "Eld", "ST"), 2);
  ASSERT_TRUE(popup && popup->IsOpened());
  ASSERT_EQ(popup->uiframeEffect.size(), 3u);
  // Bonuses 1 and 3 fill the first two lines; the third stays hidden.
  EXPECT_TRUE(Shown(popup->uiframeEffect[0]));
  // The third ability moves up into the second line because the second is missing, so the lines
  // are filled without gaps and a line's index is not the ability's number.
  EXPECT_TRUE(Shown(popup->uiframeEffect[1]));
  EXPECT_FALSE(Shown(popup->uiframeEffect[2]));
  EXPECT_EQ(popup->uiframeEffect[0]->labelEffect->text(), Zov::Extension::ToLocalize(101648));
  EXPECT_EQ(popup->uiframeEffect[0]->labelValue->text(), "+2.5%");
  EXPECT_EQ(popup->uiframeEffect[1]->labelValue->text(), "-10%");

  // The label of the hidden third line is used to read out the two colours through the helpers, so
  // the test does not fix their values. The first colour has to be copied before the second call
  // overwrites it.
  auto scratch = popup->uiframeEffect[2]->labelValue;
  Zov::Scene::Ui::Extension::SetColorNotEnough(scratch);
  const auto notEnough = scratch->color;
  Zov::Scene::Ui::Extension::SetColorGreenEnough(scratch);
  const auto enough = scratch->color;
  EXPECT_EQ(popup->uiframeEffect[1]->labelValue->color, notEnough) << "a penalty";
  EXPECT_EQ(popup->uiframeEffect[0]->labelValue->color, enough) << "a bonus";

  // The position's name in its group's colour; the holder's name as typed
  // and the holder's portrait in place of the position's icon.
  EXPECT_EQ(popup->labelPosition->text(), "[89CCFFFF]" + Job::GetJobString(2) + "[-]");
  // Compares the text after markup has been processed, so the brackets around the tag must survive
  // as characters.
  EXPECT_EQ(popup->labelGuild->processedText(), "[ST]");
  EXPECT_TRUE(Shown(popup->commanderProfile));
  EXPECT_FALSE(Shown(popup->widgetIcon));

  // A position without bonuses reused from the same popup shows no line.
  popup->Set(nullptr, Job::GetJobTableItem(3));
  StepFrames(2);
  for (const auto& line : popup->uiframeEffect) EXPECT_FALSE(Shown(line));
  EXPECT_TRUE(popup->labelName->text().empty()) << "the last holder is not left behind";
  EXPECT_TRUE(Shown(popup->widgetIcon));
  EXPECT_FALSE(Shown(popup->commanderProfile)) << "nor the last holder's portrait";

  struct Case {
    float value;
    const char* text;
  };
  // Zero counts as a bonus and gets a plus sign, whole numbers show no decimals, and 12.34567
  // keeps all its digits instead of being rounded to one or two places.
  for (const Case& c : {Case{5, "+5%"}, Case{0, "+0%"}, Case{2.5f, "+2.5%"}, Case{-10, "-10%"},
                        Case{12.34567f, "+12.34567%"}}) {
    EXPECT_EQ(C::UiPopupCouncilAppointmentEffect::ValueText(c.value), c.text) << c.value;
  }
}

// Who sees which area: the consul and the elder manage every position but
// the consul's, never dismiss themselves; anyone else may only look at
// another holder.
TEST_F(CouncilPositionTest, OnlyTheConsulAndTheElderAppointOrDismissAndNeverThemselvesOrTheConsul) {
  // The three flags name the areas of the popup. No row expects more than one of them, and three
  // rows expect none at all.
  struct Case {
    const char* what;
    std::string consul, elder;
    std::string holder;  // empty: the position is empty
    int32_t key;
    bool appointment, dismissal, info;
  };
  // The viewer is "acc-me" throughout, so a row sets the viewer's role by where that id appears:
  // as consul, as elder, as the holder or nowhere.
  const Case cases[] = {
      {"the consul at another's office", "acc-me", "", "acc-x", 3, false, true, false},
      {"the elder at another's office", "acc-c", "acc-me", "acc-x", 3, false, true, false},
      {"the elder at the own office", "acc-c", "acc-me", "acc-me", 2, false, false, false},
      {"the consul at an empty office", "acc-me", "", "", 3, true, false, false},
      {"the consul at the consul's office", "acc-me", "", "acc-me", 1, false, false, false},
      {"the elder at the consul's office", "acc-c", "acc-me", "acc-c", 1, false, false, true},
      {"anyone else at a held office", "acc-c", "acc-e", "acc-x", 3, false, false, true},
      {"anyone else at the own office", "acc-c", "acc-e", "acc-me", 3, false, false, false},
      {"anyone else at an empty office", "acc-c", "acc-e", "", 3, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Posted anew for each row, so the viewer's role in the previous row does not carry over into
    // this one.
    Council(c.consul, c.elder);
    auto popup = OpenPosition(c.holder.empty() ? nullptr : Person(c.holder, "Holder", ""), c.key);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Shown(popup->widgetAppointment), c.appointment);
    EXPECT_EQ(Shown(popup->widgetDismissalInfo), c.dismissal);
    EXPECT_EQ(Shown(popup->widgetInfo), c.info);
    // The record is posted with no lock time, so an empty office goes straight to the appointment
    // button and the countdown button stays hidden.
    if (c.appointment) {
      EXPECT_TRUE(Shown(popup->buttonAppointment));
      EXPECT_FALSE(Shown(popup->buttonAppointmentTime));
    }
    popup->Close();
    StepFrames(3);
  }
}

TEST_F(CouncilPositionTest, ALockedOfficeCountsDownAndOffersTheAppointmentASecondAfterItsEnd) {
  // The viewer is the consul and the office is empty, so the lock is the one thing that holds the
  // appointment back.
  Council("acc-me", "", Now() + 2);
  auto popup = OpenPosition(nullptr, 3);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->buttonAppointment));
  ASSERT_TRUE(Shown(popup->buttonAppointmentTime));
  const std::string before = popup->labelAppointmentTime->text();
  EXPECT_FALSE(before.empty());
  // Covers more than one whole second, so the countdown text must change at least once.
  RunFor(1.1);
  EXPECT_NE(popup->labelAppointmentTime->text(), before) << "counted down each second";
  // That makes 2.3 seconds in all: past the end at 2, but short of the extra second, so the button
  // must still be missing.
  RunFor(1.2);
  EXPECT_FALSE(Shown(popup->buttonAppointment)) << "not before the second after the end";
  // At 3.8 seconds the extra second has passed as well, and the appointment button replaces the
  // countdown.
  RunFor(1.5);
  EXPECT_TRUE(Shown(popup->buttonAppointment));
  EXPECT_FALSE(Shown(popup->buttonAppointmentTime));
}

TEST_F(CouncilPositionTest, TheDismissalIsSentAfterYesForTheOwnSectorAndThePosition) {
  Council("acc-me", "");
  auto popup = OpenPosition(Person("acc-x", "[i]Jud", "ST"), 3);
  ASSERT_TRUE(popup);
  // Clears the recorded calls, so that the empty list after No and the single entry after Yes
  // refer to the dismissal alone.
  TakeCalls();
  Tap(popup->buttonDismissal);
  ASSERT_EQ(ui->boxes.size(), 1u);
  // The tag's opening bracket is written as "[[]", which the label shows as a plain "[", so the
  // player reads "[ST]". The typed name is escaped separately through EscapeMarkup.
  EXPECT_EQ(ui->boxes.back().message,
            "Dismiss [[]ST]" + Widgets::EscapeMarkup("[i]Jud") + " from " + Job::GetJobString(3) + "?");
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "No dismisses nobody";
  EXPECT_TRUE(popup->IsOpened());

  // The No above left the popup and its holder untouched, so the same button asks again.
  Tap(popup->buttonDismissal);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(TakeCalls(), V{"/api/council/position/dismiss"});
  EXPECT_NE(bodies.back().find(R"("server_id":12)"), std::string::npos) << bodies.back();
  // The body carries the sector and the position's key, 3 for the judge; the key comes from the
  // job row the popup was opened with.
  EXPECT_NE(bodies.back().find(R"("council_position":3)"), std::string::npos) << bodies.back();
}

TEST_F(CouncilPositionTest, TheAppointmentSearchRefusesAHolderAndAppointsAnotherAfterYes) {
  // The viewer is the consul, and "acc-eld" holds the elder's office. That id returns as the first
  // row of the search below, where it must be refused.
  Council("acc-me", "acc-eld");
  // One candidate already in office and one without; the rows below are tapped by their place in
  // this list.
  answers["/api/council/top100/get"] =
      R"({"status":0,"user_list":[{"account_id":"acc-eld","name":"Eld","guild_short_name":"","force_value":9},)"
      R"({"account_id":"acc-new","name":"Neo","guild_short_name":"SUN","force_value":8}]})";
  auto popup = OpenPosition(nullptr, 3);
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonAppointment);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened()) << "the popup makes way for the search";
  auto search = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::UiUserSearch>();
  ASSERT_TRUE(search && search->IsOpened());
  auto rows = search->Items();
  ASSERT_EQ(rows.size(), 2u);
  // Forgets the calls made while the search was opening, so the check after the tap sees only what
  // picking a row would send.
  TakeCalls();

  // The pick is refused on the spot with a toast: no question is asked and no request goes out.
  Tap(rows[0]->uiframeUser->GetComponent<Widgets::Button>());
  EXPECT_EQ(ui->toasts, V{Zov::Extension::ToLocalize(103078)}) << "the elder holds an office already";
  EXPECT_TRUE(ui->boxes.empty());

  EXPECT_EQ(TakeCalls(), V{});

  // Another try picks a player without an office.
  popup = OpenPosition(nullptr, 3);
  ASSERT_TRUE(popup);
  Tap(popup->buttonAppointment);
  Settle();
  StepFrames(25);
  search = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::UiUserSearch>();
  ASSERT_TRUE(search && search->IsOpened());
  rows = search->Items();
  ASSERT_EQ(rows.size(), 2u);
  TakeCalls();
  Tap(rows[1]->uiframeUser->GetComponent<Widgets::Button>());
  ASSERT_EQ(ui->boxes.size(), 1u);
  // The bracket of the tag is escaped as in the dismissal's question, and the name follows it
  // without a space.
  EXPECT_EQ(ui->boxes.back().message, "Appoint [[]SUN]Neo as " + Job::GetJobString(3) + "?");
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/position/appointment"});
  EXPECT_NE(bodies.back().find(R"("account_id":"acc-new")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("council_position":3)"), std::string::npos) << bodies.back();
}

// The profile of the player's own office goes to the own commander page
// without a call; another holder's page is asked for first, and a refusal
// leaves the popup open.
TEST_F(CouncilPositionTest, TheProfileOfTheOwnOfficeNeedsNoCallAndAnothersIsAskedFor) {
  auto& local = Zov::Data::Local::LocalSeamsOf();
  V nodes;
  // The hook lives in a shared object, so it is put back by a destructor, which also runs when a
  // failed ASSERT leaves the test early. The guard is declared after nodes and is therefore
  // destroyed before it, so the replaced hook is gone before the list it refers to.
  struct Restore {
    decltype(local.RunShortcutNode) kept;
    ~Restore() { Zov::Data::Local::LocalSeamsOf().RunShortcutNode = kept; }
  } restore{local.RunShortcutNode};
  // Keeps the node's name and ignores the other two arguments. The function passed along is not
  // run, so the popup must close without waiting for it.
  local.RunShortcutNode = [&nodes](const std::string& node, bool, std::function<void()>) { nodes.push_back(node); };
  Council("acc-c", "acc-e");
  auto own = OpenPosition(Person("acc-me", "Me", ""), 3);
  ASSERT_TRUE(own);
  ASSERT_FALSE(own->buttonProfile.empty());
  own->widgetInfo->sceneObject()->SetActive(true);  // the own office hides it; the button still acts alike
  // Clears earlier calls, so the empty list below shows that the own profile needed no request.
  TakeCalls();
  Tap(own->buttonProfile[0]);
  Settle();
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.OpenUiCommander"});
  EXPECT_EQ(TakeCalls(), V{});
  EXPECT_FALSE(own->IsOpened());
  StepFrames(25);

  auto other = OpenPosition(Person("acc-x", "Xe", ""), 3);
  ASSERT_TRUE(other && Shown(other->widgetInfo));
  // The nonzero status is the refusal. It makes the request go out and fail, which is the case
  // where the popup must stay.
  answers["/api/commander/other_commander/info"] = R"({"status":9})";
  Tap(other->buttonProfile[0]);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/commander/other_commander/info"});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"acc-x")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(other->IsOpened()) << "a refused call keeps the popup";
}

// The appointment page's consul button shows the consul's position, which
// the popup never offers to appoint or dismiss.
TEST_F(CouncilPositionTest, TheAppointmentPageOpensTheConsulsPositionForLookingOnly) {
  Council("acc-me", "");
  // A refusal brings no new council, so the page works from the record posted above.
  answers["/api/council/information/get"] = R"({"status":1})";
  auto page = Zov::UI_::OpenContent<C::UiCouncilAppointment>(std::string("Vega#12"));
  ASSERT_TRUE(page);
  page->SetContent(kOwnSector);
  Settle();
  StepFrames(25);
  Tap(page->buttonConsul);
  StepFrames(25);
  // The page opened the popup itself, so the test fetches it from the facade instead of holding a
  // reference of its own.
  auto popup = Zov::UI_::GetPopUp<C::UiPopupCouncilAppointment>();
  ASSERT_TRUE(popup && popup->IsOpened());
  // This is the name Council() gives the consul, so the page must have handed the holder to the
  // popup and not just the position.
  EXPECT_EQ(popup->labelName->text(), "Cid");
  EXPECT_EQ(popup->labelPosition->text(), "[89CCFFFF]" + Job::GetJobString(1) + "[-]");
  EXPECT_FALSE(Shown(popup->widgetAppointment));
  EXPECT_FALSE(Shown(popup->widgetDismissalInfo));
  EXPECT_FALSE(Shown(popup->widgetInfo)) << "the consul is the viewer";
}

// The consul area reads the page's sector: its consul's name and guild tag
// as typed, or the placeholder while the sector has none.
TEST_F(CouncilPositionTest, TheConsulAreaShowsThePagesConsulOrThePlaceholder) {
  // Built by hand because Council() writes the own sector. The own sector is then posted without
  // any office, so a consul shown on the page can come only from sector 40.
  auto other = std::make_shared<P::CouncilInfo>();
  other->server_id = 40;
  other->consul = Person("acc-far", "[b]Far", "NX");
  Zov::Data::Manager::UpdateSourceData({other});
  Council("", "");
  answers["/api/council/information/get"] = R"({"status":1})";
  auto page = Zov::UI_::OpenContent<C::UiCouncilAppointment>(std::string("Far#40"));
  ASSERT_TRUE(page);
  page->SetContent(40);
  Settle();
  StepFrames(25);
  ASSERT_TRUE(Shown(page->widgetName));
  EXPECT_FALSE(Shown(page->spriteConsul));
  // The name typed as "[b]Far" must come out with its brackets and not turn into bold text.
  EXPECT_EQ(page->labelName->processedText(), "[b]Far");
  EXPECT_EQ(page->labelGuild->processedText(), "[NX]");

  // The own sector has no consul: the same page reused shows the placeholder.
  page->SetContent(kOwnSector);
  Settle();
  StepFrames(3);
  EXPECT_FALSE(Shown(page->widgetName));
  EXPECT_TRUE(Shown(page->spriteConsul));
}

// The slots show the offices of the player's own sector: a held office its
// holder as typed, an empty one its name; a new record refills them, and a
// touch opens the office's popup on its holder.
TEST_F(CouncilPositionTest, TheSlotsShowTheOwnSectorsOfficesAndOpenTheirPopup) {
  Council("acc-c", "acc-e");
  auto page = Zov::UI_::OpenContent<C::UiCouncilAppointment>(std::string("Vega#12"));
  ASSERT_TRUE(page);
  answers["/api/council/information/get"] = R"({"status":1})";
  page->SetContent(kOwnSector);
  Settle();
  StepFrames(25);
  // Eight lawmakers and eight wanted offices make sixteen slots for the positions 2 to 17. The
  // consul, position 1, has an area of its own and no slot.
  ASSERT_EQ(page->LawmakerSlots().size(), 8u);
  ASSERT_EQ(page->WantedSlots().size(), 8u);
  EXPECT_FALSE(Shown(page->uiframeLawmaker)) << "the template is hidden";

  // Slots follow the order of the positions: lawmaker slot 0 is position 2, slot 1 is position 3,
  // and wanted slot 7 is 2 + 8 + 7 = 17.
  auto elder = page->LawmakerSlots()[0];
  auto judge = page->LawmakerSlots()[1];
  auto spy = page->WantedSlots()[7];
  ASSERT_TRUE(Shown(elder->uiframeUser));
  EXPECT_FALSE(Shown(elder->uiframeEmpty));
  EXPECT_EQ(elder->uiframeUser->labelName->processedText(), "[b]Eld");
  EXPECT_EQ(elder->uiframeUser->labelGuild->processedText(), "[ST]");
  // The field is spelled labelPositon on this slot and labelPosition on the wanted slot further
  // down.
  EXPECT_EQ(elder->uiframeUser->labelPositon->text(), Job::GetJobString(2));
  ASSERT_TRUE(Shown(judge->uiframeEmpty));
  EXPECT_FALSE(Shown(judge->uiframeUser));
  EXPECT_EQ(judge->uiframeEmpty->labelPosition->text(), Job::GetJobString(3));
  EXPECT_TRUE(Shown(spy->uiframeEmpty));
  EXPECT_EQ(spy->uiframeEmpty->labelPosition->text(), Job::GetJobString(17));

  // A new record: the judge and the spy are filled, the elder's office empty.
  auto council = std::make_shared<P::CouncilInfo>();
  council->server_id = kOwnSector;
  council->judge = Person("acc-j", "Jud", "");
  council->spy = Person("acc-s", "Spy", "NX");
  Zov::Data::Manager::UpdateSourceData({council});
  // The references taken above are used again after the update, so the existing slots must be
  // refilled in place and not replaced by new ones.
  StepFrames(3);
  EXPECT_TRUE(Shown(elder->uiframeEmpty));
  ASSERT_TRUE(Shown(judge->uiframeUser));
  EXPECT_EQ(judge->uiframeUser->labelName->text(), "Jud");
  ASSERT_TRUE(Shown(spy->uiframeUser));
  EXPECT_EQ(spy->uiframeUser->labelPosition->text(), Job::GetJobString(17));

  // The tap goes to the part shown for a held office, and the popup must receive that office's
  // current holder from the new record.
  Tap(judge->uiframeUser);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<C::UiPopupCouncilAppointment>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->labelName->text(), "Jud");
  EXPECT_TRUE(Shown(popup->widgetInfo)) << "a viewer without office only looks";
  popup->Close();
  StepFrames(25);

  // An empty office is tapped on its other part and opens the same popup with no holder, where the
  // position's name is still shown.
  Tap(elder->uiframeEmpty);
  StepFrames(25);
  popup = Zov::UI_::GetPopUp<C::UiPopupCouncilAppointment>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(popup->labelName->text().empty()) << "the empty office has no holder";
  EXPECT_EQ(popup->labelPosition->text(), "[89CCFFFF]" + Job::GetJobString(2) + "[-]");
}

// The two sections scroll in one view whose panel draws above the page's
// shell; every office, down to the last wanted one, lies inside the view and
// takes a tap.
TEST_F(CouncilPositionTest, EveryOfficeLiesInsideTheSectionsViewAndTakesATap) {
  Council("acc-c", "acc-e");
  auto page = Zov::UI_::OpenContent<C::UiCouncilAppointment>(std::string("Vega#12"));
  ASSERT_TRUE(page);
  answers["/api/council/information/get"] = R"({"status":1})";
  page->SetContent(kOwnSector);
  Settle();
  StepFrames(25);
  ASSERT_TRUE(page->uiscrollview && page->uiscrollview->panel());
  const auto view = page->uiscrollview->panel();
  // The page's shell is the panel of its parent page. Without a parent this is a null reference,
  // and the ASSERT below stops the test before the depths are read.
  const auto shell = page->ParentPage() ? page->ParentPage()->GetComponent<Widgets::Panel>() : Ref<Widgets::Panel>();
  ASSERT_TRUE(shell);
  EXPECT_GT(view->depth(), shell->depth()) << "the offices draw above the page";
  // Lawmakers are added first and wanted offices after them, so index i stands for position i + 2:
  // index 0 is 2 and index 15 is 17. The message below uses this to name the office that fell
  // outside.
  std::vector<Ref<Engine::Transform>> offices;
  for (const auto& slot : page->LawmakerSlots()) offices.push_back(slot->transform());
  for (const auto& slot : page->WantedSlots()) offices.push_back(slot->transform());
  ASSERT_EQ(offices.size(), 16u);
  for (size_t i = 0; i < offices.size(); ++i) {
    // Tests the position of each slot's transform, a single point, and not the whole area the slot
    // covers.
    EXPECT_TRUE(view->IsVisible(offices[i]->position())) << "office " << i + 2 << " is outside the view";
  }

  // The record fills just the consul and the elder, so the last wanted slot is empty and its empty
  // part is the one to tap.
  Tap(page->WantedSlots().back()->uiframeEmpty);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<C::UiPopupCouncilAppointment>();
  ASSERT_TRUE(popup && popup->IsOpened()) << "the last wanted office opens its popup";
  EXPECT_TRUE(popup->labelName->text().empty()) << "an empty office";
}

}  // namespace
}  // namespace CouncilPositionTest
