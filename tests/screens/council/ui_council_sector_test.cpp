// The sector settings page as its consul uses it: the name editor that
// keeps "#" and the sector's id after the typed name, the flag, and the
// planet bonus that cannot be changed while one runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/content/council/ui_council_appointment.h"
#include "screens/council/sector/ui_council_sector.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/recording_ui.h"

namespace CouncilSectorTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Council::UiCouncilSector;
using V = std::vector<std::string>;

// The id that the editor adds to a name, seen as "#12" in the expected texts, and sent apart from
// the name as server_id.
constexpr int64_t kOwnSector = 12;

// Null or hidden under an inactive parent both give false.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// These pages need no tables: the store holds the account, and each test adds the council with the
// bonus or the consul it is about.
class CouncilSectorTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiCouncilSector", "UiCouncilAppointment"});
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = kOwnSector;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Stores the sector "Alpha" with a bonus kind and the seconds it has left. With 0 the end time
  // is 0 as well, so no bonus runs although the record still names a kind.
  static void Council(const std::string& buff, int64_t buffLeft) {
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kOwnSector;
    council->server_name = "Alpha";
    council->server_flag = "KR";
    council->resource_buff_type = buff;
    council->resource_buff_end_time =
        buffLeft ? static_cast<int32_t>(Vantel::Utility::Timer::SynchronizedSecond()) + static_cast<int32_t>(buffLeft) : 0;
    Zov::Data::Manager::UpdateSourceData({council});
  }
  // SetContent fills the page from the stored council, so Council() has to be called first. The
  // result may be null and is checked by the tests.
  Ref<UiCouncilSector> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiCouncilSector>(std::string("Alpha#12"));
    if (page) page->SetContent();
    StepFrames(3);
    return page;
  }
};

// What the editor leaves of what the player types in sector 12.
TEST_F(CouncilSectorTest, TheNameEditorKeepsTheSectorsIdAfterTheTypedName) {
  struct Case {
    const char* typed;
    const char* value;
    bool grey;
  };
  // The text is cut at the first "#", then the real id is added: "Vega#99" becomes "Vega#12", and
  // "#Vega" leaves nothing. An empty value alone does not grey the button, as "#Vega" shows. The
  // name in use is looked for inside the text, so "Alphabet" is held back for containing "Alpha"
  // and gets no id.
  const Case cases[] = {
      {"Vega", "Vega#12", false},
      {"Vega#99", "Vega#12", false},
      {"#Vega", "", false},
      {"Alphabet", "Alphabet", true},  // holds the current name
      {"", "", true},
  };
  Council("", 0);
  auto page = OpenPage();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->input->DefaultText(), "Alpha#12");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(page->input, c.typed);
    EXPECT_EQ(page->input->Value(), c.value);
    EXPECT_EQ(page->IsNameApplyGrey(), c.grey);
  }

  // Submitting an empty editor fills in the default name; applying an empty
  // one sends it, and the grey button still sends.
  Type(page->input, "");
  // Submitting fills in the general default "Sector", not the sector's current name "Alpha".
  page->input->OnSubmit.Invoke();
  EXPECT_EQ(page->input->Value(), "Sector#12");
  // The submit has just filled the editor, so it is emptied again to test applying without a
  // submit.
  page->input->SetValue("", false);
  TakeCalls();
  Tap(page->buttonSectorNameApply);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/change/server_name"});
  // The name goes out without "#12", and the id travels in its own field, checked next.
  EXPECT_NE(bodies.back().find(R"("server_name":"Sector")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("server_id":12)"), std::string::npos) << bodies.back();
}

TEST_F(CouncilSectorTest, ARenameRetitlesThePageAndEmptiesTheEditor) {
  Council("", 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Type(page->input, "Vega");
  // The server answers with the bare name; the "#12" in the title and in the editor's default text
  // is added on the client.
  answers["/api/council/change/server_name"] = R"({"status":0,"server_name":"Vega"})";
  Tap(page->buttonSectorNameApply);
  Settle();
  EXPECT_EQ(ui->toasts.back(), "The sector was renamed.");
  // The title belongs to the shell around the page, so it is found by going up through the
  // parents.
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, "Vega#12");
  EXPECT_EQ(page->input->Value(), "");
  EXPECT_EQ(page->input->DefaultText(), "Vega#12") << "the held record took the new name";
}

TEST_F(CouncilSectorTest, ARunningBonusLocksTheKindsAndCountsDownYetTheGreyApplyStillAsks) {
  // Ninety seconds left, well beyond the little more than one second that passes below, so the
  // bonus is still running when the button is tapped.
  Council("silver", 90);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const Ref<DevKit_::Toggle_::ElementToggle> toggles[] = {page->togglePlanet, page->togglePlanet2, page->togglePlanet3,
                                                           page->togglePlanet4};
  // Only the fourth toggle may be on: it is the one that stands for "silver".
  for (int i = 0; i < 4; ++i) EXPECT_EQ(toggles[i]->IsToggle(), i == 3) << i;
  EXPECT_EQ(page->GetBuffSelectString(), "silver");
  EXPECT_TRUE(Shown(page->labelRemainTimeValue));
  const std::string before = page->labelRemainTimeValue->text();
  // Just over one second is enough for the remaining time to lose a second and change its text.
  RunFor(1.1);
  EXPECT_NE(page->labelRemainTimeValue->text(), before);
  EXPECT_TRUE(page->IsPlanetApplyGrey());
  TakeCalls();
  Tap(page->buttonSectorPlanetApply);
  Settle();
  // Grey changes only the look here too: the tap sends the running kind, and the decision is left
  // to the server.
  EXPECT_EQ(TakeCalls(), V{"/api/council/resource_buff/enable"});
  EXPECT_NE(bodies.back().find(R"("resource_buff_type":"silver")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("server_id":12)"), std::string::npos) << bodies.back();

  // Once over, the kinds are free again and choosing one makes the button normal.
  Council("silver", 0);
  StepFrames(2);
  EXPECT_FALSE(Shown(page->labelRemainTimeValue));
  // The record still says "silver", yet nothing is chosen: the kind is preselected only while its
  // bonus runs.
  for (const auto& toggle : toggles) EXPECT_FALSE(toggle->IsToggle());
  // The second toggle stands for "metal". Choosing it is all that the button needs to turn normal.
  Tap(page->togglePlanet2);
  EXPECT_FALSE(page->IsPlanetApplyGrey());
  EXPECT_EQ(page->GetBuffSelectString(), "metal");
}

// The appointment page offers the sector settings to the consul of its
// sector alone; the settings open titled with the sector's name and id.
TEST_F(CouncilSectorTest, OnlyTheConsulOpensTheSettingsFromTheAppointmentPage) {
  using Zov::Scene::Ui::Content::Council::UiCouncilAppointment;
  struct Case {
    const char* consul;
    bool offered;
  };
  const Case cases[] = {{"acc-me", true}, {"acc-other", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.consul);
    // Built by hand because Council() sets no consul. The name starts with a markup tag so that
    // the title's escaping can be checked further down.
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kOwnSector;
    council->server_name = "[i]Vega";
    council->consul = std::make_shared<P::AccountSummary>();
    council->consul->account_id = c.consul;
    council->consul->name = "Cid";
    Zov::Data::Manager::UpdateSourceData({council});
    // The answer repeats the stored council with the same consul, so the buttons come out the same
    // before and after the page has loaded it.
    answers["/api/council/information/get"] =
        R"({"status":0,"council":{"server_id":12,"server_name":"[i]Vega","consul":{"account_id":")" +
        std::string(c.consul) + R"(","name":"Cid"}}})";
    auto page = Zov::UI_::OpenContent<UiCouncilAppointment>(std::string("Vega#12"));
    ASSERT_TRUE(page);
    page->SetContent(kOwnSector);
    Settle();
    EXPECT_EQ(Shown(page->buttonServer), c.offered);
    if (c.offered) {
      EXPECT_EQ(page->labelServer->text(), "Sector");
      Tap(page->buttonServer);
      auto settings = Zov::UI_::GetTopContent<UiCouncilSector>();
      ASSERT_TRUE(settings && settings->IsOpened());
      auto shell = settings->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
      ASSERT_TRUE(shell && shell->Contents);
      // The name is escaped but the "#12" is added after it as plain text, so the title shows
      // "[i]" as letters.
      EXPECT_EQ(shell->Contents->Title, Widgets::EscapeMarkup("[i]Vega") + "#12");
      EXPECT_EQ(settings->ServerId(), kOwnSector) << "told to load";
      // Closed before the appointment page beneath it, so that the next case opens with neither
      // page left over.
      settings->Close();
    }
    page->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace CouncilSectorTest
