// A recruitment pull: which tickets it consumes (a free single pull of the
// normal tickets needs none, a multi pull takes every ticket up to the
// maximum and at least one), the acquisition popup when tickets are short,
// the error line for a ticket missing from the item table, and the exact
// request of each pull.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "support/log_capture.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "ui/commander/captain_hall/ui_captain_gacha.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace CaptainGachaTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Page = Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainGacha;
// Both keys have a row in the item table that SetUp loads; a pull with a key that has none stops
// with an error line.
constexpr int32_t kNormal = 31010001;
constexpr int32_t kAdvanced = 31020001;

// Keeps one recruitment page open for the whole test, with helpers that post tickets and free
// pulls and return the body of the request a pull sends.
class CaptainGachaTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // Drops the records of earlier tests, so no tickets or free pulls are held until a test posts
    // them.
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":31010001,"KIND":31,"CODE":3101,"_NAME":100200},{"KEY":31020001,"KIND":31,"CODE":3102,"_NAME":100201}])",
        false));
    // The cap of a multi pull: with 25 tickets held it takes 10.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"GACHA_MAX_HIRE_COUNT","VALUE":"10"}])", false));
    Open({"UiCaptainGacha", "UiPopupShortcutAcquire"});
    page = Zov::UI_::OpenContent<Page>(std::string("recruit"));
    StepFrames(10);
    ASSERT_TRUE(page);
  }
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The amount is the new total, not an addition: the cases below hold 3 advanced tickets, then 4,
  // and the last pull consumes 4, not 7.
  void Hold(int32_t key, int32_t amount) {
    P::Item item;
    item.item_id = std::to_string(key);
    item.amount = amount;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  void FreePulls(int32_t count) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Gacha>(count, int64_t{0}, int64_t{0})});
    StepFrames(2);
  }
  // The body of the one recruitment sent, or "" when none (or more) went out.
  std::string Pull(int32_t key, bool once) {
    // Forgets calls made before the pull, such as those of opening the page, so that they are not
    // counted as its own.
    TakeCalls();
    page->Gacha(key, once, {});
    Settle();
    const auto sent = TakeCalls();
    return sent == std::vector<std::string>{"/api/user/account/hero/hero_gacha"} ? bodies.back() : std::string();
  }
  static bool Has(const std::string& body, const std::string& part) { return body.find(part) != std::string::npos; }
  Engine::Ref<Page> page;
};

// The cases run one after another on the same page, and each sets the free pulls and its own
// ticket's amount first. The other ticket keeps what an earlier case left, so the order matters
// when adding a case.
TEST_F(CaptainGachaTest, EachPullSendsWhatItConsumes) {
  struct Case {
    const char* name;
    int32_t freePulls, ticket, held;
    bool once;
    const char* freeField;
    int32_t consumed;
  };
  // A multi pull consumes the smaller of the held amount and the maximum: 25 held gives 10, 4 held
  // gives 4. The free single pull consumes 0, which is why it works with none held.
  for (const auto& c : std::vector<Case>{
           {"a free single pull needs no ticket", 1, kNormal, 0, true, "true", 0},
           {"advanced tickets never pull for free", 1, kAdvanced, 3, true, "false", 1},
           {"no free pull left", 0, kNormal, 3, true, "false", 1},
           {"a multi pull stops at the maximum", 1, kNormal, 25, false, "false", 10},
           {"a multi pull takes what is held", 0, kAdvanced, 4, false, "false", 4},
       }) {
    SCOPED_TRACE(c.name);
    FreePulls(c.freePulls);
    Hold(c.ticket, c.held);
    const std::string body = Pull(c.ticket, c.once);
    // An empty body means that no single recruitment request went out, so there would be nothing
    // to search below.
    ASSERT_FALSE(body.empty());
    EXPECT_TRUE(Has(body, std::string(R"("use_free_count":)") + c.freeField)) << body;
    EXPECT_TRUE(Has(body, R"("item_id":)" + std::to_string(c.ticket))) << body;
    EXPECT_TRUE(Has(body, R"("use_count":)" + std::to_string(c.consumed))) << body;
    // Compares the number itself, where the text search above would also find 1 at the start of
    // 10.
    EXPECT_EQ(page->ConsumeCount(), c.consumed);
  }
}

// With 0 held the multi pull would come to 0 tickets; it is raised to 1, which is one more than
// held, so the acquisition popup opens and no request goes out.
TEST_F(CaptainGachaTest, TooFewTicketsOpenTheirAcquisitionAndAMissingTicketRowStops) {
  FreePulls(0);
  Hold(kNormal, 0);
  EXPECT_EQ(Pull(kNormal, false), "") << "a multi pull with none held asks for one";
  EXPECT_TRUE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());

  ZovTest::LogCapture log;
  // This key has no row in the item table, so even a single pull ends before any request.
  EXPECT_EQ(Pull(99990001, true), "");
  bool named = false;
  // One line that contains the key is enough; the rest of its wording is left free.
  for (const auto& line : log.Texts()) named = named || line.find("99990001") != std::string::npos;
  EXPECT_TRUE(named) << "the error line names the ticket";
}

}  // namespace
}  // namespace CaptainGachaTest
