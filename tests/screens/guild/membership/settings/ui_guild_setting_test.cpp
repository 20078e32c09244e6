// The guild settings page as the management page's settings entry opens it:
// which sections a member sees, the rank names' live check and its refusals
// before any call, and the recruitment conditions as they are sent.
#include <gtest/gtest.h>


#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "screens/guild/membership/settings/ui_guild_setting.h"
#include "ui/framework/ui_content_page.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"
#include "platform/widgets/button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildSettingTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
namespace GS = Zov::Scene::Ui::Content::Guild::GuildSetting;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;

// In two's complement -1 has all 64 bits set, so a mask of this value grants every permission
// whatever bit is tested.
constexpr int64_t kAll = -1;

// A case first puts the player into a guild with Join, then reaches the settings through
// OpenFromManagement, because the rank, position and permissions must be in the client state
// before the page decides which sections to show. Sections start folded, so a case taps a
// section's toggle before it uses the inputs.
class GuildSettingTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildManagement", "UiGuildSetting", "UiCountryFlagChange", "MessageBox"});
    // Values are strings, as the table stores them. Rank names may have 2 to 12 characters, which
    // makes "M" too short, and 100 comes back as the introduction input's character limit.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_RANK_NAME_LEN_MIN","VALUE":"2"},{"KEY":"GUILD_RANK_NAME_LEN_MAX","VALUE":"12"},)"
        R"({"KEY":"GUILD_INFO_TEXT_LIMIT","VALUE":"100"}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::prohibit_word.LoadTable(R"([{"KEY":"badword"}])", false));
    // The current providers are copied and only the account id is replaced, so the other lookups
    // keep working. "me" must match the account id Join puts in the member list. Install hands
    // back the previous set, which TearDown needs.
    auto providers = P::RecordContext::Current();
    providers.MyAccountId = [] { return std::string("me"); };
    saved = P::RecordContext::Install(providers);
  }
  // The country and language tables are filled by single cases but cleared here for all, so a case
  // that stops at a failed assertion still leaves nothing behind.
  void TearDown() override {
    P::RecordContext::Install(saved);
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::prohibit_word.dicData.Clear();
    Zov::Table::Manager::country.dicData.Clear();
    Zov::Table::Manager::guild_language.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Puts the player into guild 7 with the given rank, permission mask and position. Join(5, kAll)
  // makes the master; Join(1, 0, 3) makes an assistant with the lowest rank and no permission
  // bits, whose rights can then come only from the position. The same mask goes into all four
  // permission entries, so the result does not depend on which one is looked up.
  void Join(int rank, int64_t mask, int position = 0) {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->name = "Dev";
    guild->emblem = "1";
    guild->rank_names = {"Recruit", "Member", "Officer", "Vice", "MASTER"};
    guild->join_type = 1;
    guild->permissions = {mask, mask, mask, mask};
    P::AccountSummary me;
    me.account_id = "me";
    me.guild_rank = rank;
    me.guild_position = position;
    // The answer is made from the same record that goes into the client state, so a page that asks
    // for the guild again gets identical values and does not undo the setup.
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    // Own membership, guild and member list go in as one update, so they describe the same rank
    // from the start.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, rank), guild,
                                          std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{me})});
  }
  // The management page's first entry, as the player taps it.
  Ref<GS::UiGuildSetting> OpenFromManagement() {
    auto management = Zov::UI_::OpenContent<G::UiGuildManagement>(std::string("Options"));
    EXPECT_TRUE(management);
    // ASSERT macros need a void function, so this helper uses EXPECT and returns an empty ref;
    // callers assert on the result before using the page.
    if (!management) return {};
    StepFrames(25);
    Settle();
    std::vector<Ref<G::UiGuildManagementItem>> cells;
    for (const auto& cell : management->sceneObject()->GetComponentsInChildren<G::UiGuildManagementItem>(false)) {
      // The template sits among the children too, and must not be mistaken for an entry.
      if (cell != management->itemTemplate) cells.push_back(cell);
    }
    // Child order need not be screen order, so the cells are sorted by height, highest first: a
    // cell at y 200 comes before one at y 100. The front cell is then the top entry.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
      return a->transform()->position().y > b->transform()->position().y;
    });
    EXPECT_FALSE(cells.empty());
    if (cells.empty()) return {};
    // The label confirms that the top entry is the settings one before it is tapped.
    EXPECT_EQ(cells.front()->label->text(), ToLocalize(101298));
    Tap(cells.front()->button);
    StepFrames(25);
    auto page = Zov::UI_::GetTopContent<GS::UiGuildSetting>();
    EXPECT_TRUE(page);
    return page;
  }
  // Looks at the object's own active flag, not at its parents. A null ref counts as not shown, so
  // a case that goes on to use the section needs a true result first.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }
  // A missing button or scaler reads as not grey.
  static bool Grey(const Ref<DevKit_::Button_::ElementButton>& b) { return b && b->grayScaler && b->grayScaler->isGray(); }
  // The master holding `gold`, with the rename prices `prices`, on the page.
  Ref<GS::UiGuildSetting> OpenAsMasterWithGold(const std::string& prices, int64_t gold) {
    // Prices and gold are set before the page opens. Passing true here, unlike the false in SetUp,
    // goes with a second load into a table that already holds the length limits.
    EXPECT_TRUE(Zov::Table::Manager::game_config.LoadTable(prices, true));
    if (auto cash = Zov::Data::Manager::Common::Cash()) cash->gold = gold;
    Join(5, kAll);
    return OpenFromManagement();
  }

  // The providers that were installed before SetUp, put back by TearDown.
  P::RecordContext::Providers saved;
};

TEST_F(GuildSettingTest, AnAssistantSeesOnlyTheRankNamesAndTheFlagAndTheMasterEverySection) {
  Join(1, 0, 3);
  auto page = OpenFromManagement();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->instruction));
  EXPECT_FALSE(Shown(page->recruit));
  EXPECT_FALSE(Shown(page->name));
  EXPECT_FALSE(Shown(page->shortName));
  EXPECT_TRUE(Shown(page->rankName));
  EXPECT_TRUE(Shown(page->flag));
  EXPECT_TRUE(Shown(page->language));
  EXPECT_FALSE(page->rankName->toggle->IsToggle()) << "every section starts folded";
  // The assistant's page is closed before the rank changes, so the master's sections are read from
  // a page opened anew.
  page->Close();
  StepFrames(25);
  Join(5, kAll);
  page = OpenFromManagement();
  ASSERT_TRUE(page);
  // The sections have different types, so each is converted to a ref of the common base to fit one
  // list.
  for (const auto& section : std::vector<Ref<GS::UiGuildSettingSection>>{
           Ref<GS::UiGuildSettingSection>(page->instruction.Get()), Ref<GS::UiGuildSettingSection>(page->recruit.Get()),
           Ref<GS::UiGuildSettingSection>(page->name.Get()), Ref<GS::UiGuildSettingSection>(page->shortName.Get()),
           Ref<GS::UiGuildSettingSection>(page->rankName.Get()), Ref<GS::UiGuildSettingSection>(page->flag.Get()),
           Ref<GS::UiGuildSettingSection>(page->language.Get())}) {
    EXPECT_TRUE(Shown(section));
  }
}

TEST_F(GuildSettingTest, RankNamesAreCheckedWhileTypingAndRefusedBeforeAnyCall) {
  Join(5, kAll);
  auto page = OpenFromManagement();
  ASSERT_TRUE(page);
  auto section = page->rankName;
  Tap(section->toggle);
  // There is one input per rank name, and the count is asserted because inputs up to index 3 are
  // used below.
  ASSERT_EQ(section->inputs.size(), 5u);
  EXPECT_EQ(section->inputs[3]->Value(), "Vice") << "unfolded: the guild's names";
  EXPECT_TRUE(section->spriteValid[3]->sceneObject()->activeSelf());
  Type(section->inputs[3], "Vice Boss");
  EXPECT_TRUE(section->spriteInvalid[3]->sceneObject()->activeSelf()) << "a space is not allowed";
  TakeCalls();
  Tap(section->buttonApply);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103132));
  // A short second name stops the check before the prohibited fourth one.
  Type(section->inputs[1], "M");
  // Two names are now wrong: "M" has one character against a minimum of 2, and this one is
  // prohibited. The toast expected below belongs to the first, which shows that checking runs in
  // input order and stops at the first refusal.
  Type(section->inputs[3], "badword");
  Tap(section->buttonApply);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100707));
  // Valid names go in input order.
  Type(section->inputs[1], "Fleet");
  Type(section->inputs[3], "Admiral");
  answers["/api/guild/edit/rank_names"] = R"({"status":0,"result":true})";
  Tap(section->buttonApply);
  Settle();
  // The renamed guild refreshes the management page below, which reads the rank and votes again.
  ASSERT_FALSE(calls.empty());
  ASSERT_EQ(calls.front(), "/api/guild/edit/rank_names");
  // One body is recorded per call, and calls were drained just before, so this index is the first
  // body since then. With 10 bodies and 3 calls it is 7, the edit itself and not the refresh that
  // follows.
  const std::string& sent = bodies[bodies.size() - calls.size()];
  EXPECT_NE(sent.find(R"("rank_names":["Recruit","Fleet","Officer","Admiral","MASTER"])"), std::string::npos) << sent;
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103404));
  auto guild = Zov::Data::Manager::Guild::GuildData();
  ASSERT_TRUE(guild);
  // The answer holds only a result flag, so "Admiral" in the record can come only from the names
  // that were sent.
  EXPECT_EQ(guild->rank_names[3], "Admiral") << "the answer's success replaces the names";
}

TEST_F(GuildSettingTest, RecruitmentConditionsAreCappedAndTheJoinTypeFollowsTheToggles) {
  Join(5, kAll);
  auto page = OpenFromManagement();
  ASSERT_TRUE(page);
  auto section = page->recruit;
  Tap(section->toggle);
  EXPECT_EQ(section->inputLevel->Value(), "-") << "no condition";
  EXPECT_EQ(section->inputForce->Value(), "-");
  EXPECT_TRUE(section->toggleApproval->IsToggle());
  struct Case {
    const char* level;
    const char* force;
    bool free, approval;
    const char* sent;
  };
  // Level is capped at 30 and force at 999999999, so "45" is sent as 30 and 1000000000 loses one.
  // "-" and an empty text count as 0, while "abc" gives the cap of 30, not the 12 left from the
  // row before. The join type is 0 with free on, 1 with approval on and 2 with neither.
  const std::vector<Case> cases{
      {"-", "-", false, true, R"("join_type":1,"join_level":0,"join_force":0)"},
      {"45", "1000000000", true, false, R"("join_type":0,"join_level":30,"join_force":999999999)"},
      {"12", "999999999", false, false, R"("join_type":2,"join_level":12,"join_force":999999999)"},
      {"abc", "", false, true, R"("join_type":1,"join_level":30,"join_force":0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    Type(section->inputLevel, c.level);
    Type(section->inputForce, c.force);
    // Toggles keep their state from the previous row and a tap flips them, so each is tapped only
    // when it differs. Approval is read after the free tap, in case that tap changed it.
    if (section->toggleFree->IsToggle() != c.free) Tap(section->toggleFree);
    if (section->toggleApproval->IsToggle() != c.approval) Tap(section->toggleApproval);
    TakeCalls();
    answers["/api/guild/edit/join_condition"] = R"({"status":-1})";  // keep the typed values
    Tap(section->buttonApply);
    Settle();
    ASSERT_EQ(TakeCalls(), V{"/api/guild/edit/join_condition"});
    EXPECT_NE(bodies.back().find(c.sent), std::string::npos) << bodies.back();
  }
}

TEST_F(GuildSettingTest, ANewNameIsCheckedHereThenByTheServerThenPaidFor) {
  auto page = OpenAsMasterWithGold(
      R"([{"KEY":"GUILD_CHANGE_NAME1_CASH","VALUE":"500"},{"KEY":"GUILD_CHANGE_NAME2_CASH","VALUE":"300"}])", 1000);
  ASSERT_TRUE(page);
  auto section = page->name;
  ASSERT_TRUE(Shown(section));
  Tap(section->toggle);
  EXPECT_EQ(section->input->Value(), "Dev");
  // Refused before any call: too short, a space at an end, two spaces in a row.
  struct Case {
    const char* typed;
    int32_t toast;
  };
  // A single space inside a name is fine, as "Star Fleet" below shows; only spaces at an end or
  // two in a row are refused.
  for (const auto& c : std::vector<Case>{{"Ab", 101730}, {" Abc", 101702}, {"Abc ", 101702}, {"A  bc", 101702}}) {
    SCOPED_TRACE(c.typed);
    Type(section->input, c.typed);
    TakeCalls();
    Tap(section->buttonChange);
    Settle();
    EXPECT_EQ(TakeCalls(), V{});
    EXPECT_EQ(ui->toasts.back(), ToLocalize(c.toast));
  }
  // Taken on the server: its toast, no gold box.
  Type(section->input, "Star Fleet");
  answers["/api/guild/check/name"] = R"({"status":0,"result":true})";
  // In the check's answer, result true means the name is taken, the reverse of an edit, where true
  // means success. The box count must therefore stay the same after this tap.
  const size_t boxes = ui->boxes.size();
  Tap(section->buttonChange);
  Settle();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100706));
  EXPECT_EQ(ui->boxes.size(), boxes);
  // Free: the gold box, then the change with the input's text.
  answers["/api/guild/check/name"] = R"({"status":0,"result":false})";
  answers["/api/guild/edit/name"] = R"({"status":0,"name":"Star Fleet","gold":500})";
  Tap(section->buttonChange);
  Settle();
  ASSERT_GT(ui->boxes.size(), boxes);
  // The name check is drained here, so the first call after the Yes has to be the paid edit.
  TakeCalls();
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "/api/guild/edit/name");
  EXPECT_NE(bodies[bodies.size() - calls.size()].find(R"("name":"Star Fleet")"), std::string::npos);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103404));
}

TEST_F(GuildSettingTest, AShortNameLosesItsSpacesAndIsCheckedForCharactersBeforeLength) {
  auto page = OpenAsMasterWithGold(R"([{"KEY":"GUILD_CHANGE_NAME2_CASH","VALUE":"300"}])", 1000);
  ASSERT_TRUE(page);
  auto cash = Zov::Data::Manager::Common::Cash();
  ASSERT_TRUE(cash);
  auto section = page->shortName;
  Tap(section->toggle);
  Type(section->input, "A B C");
  EXPECT_EQ(section->input->Value(), "ABC") << "spaces go while typing";
  // "AB!" is as long as "XYZ", which the checks would accept, so its toast is about the character
  // and not the length.
  for (const auto& [typed, toast] : std::vector<std::pair<const char*, int32_t>>{{"AB", 101717}, {"AB!", 101703}}) {
    SCOPED_TRACE(typed);
    Type(section->input, typed);
    TakeCalls();
    Tap(section->buttonChange);
    Settle();
    EXPECT_EQ(TakeCalls(), V{});
    EXPECT_EQ(ui->toasts.back(), ToLocalize(toast));
  }
  // Too little gold: the gold store and nothing else, for a short name the
  // local checks would pass as for one they would refuse.
  cash->gold = 10;
  // 10 gold is below the price of 300. It is written to the record while the page is open, so the
  // tap must read the current amount. With "!" a check of the text before the gold would add a
  // toast.
  for (const char* typed : {"XYZ", "!"}) {
    SCOPED_TRACE(typed);
    Type(section->input, typed);
    TakeCalls();
    const size_t toasts = ui->toasts.size();
    Tap(section->buttonChange);
    Settle();
    EXPECT_EQ(TakeCalls(), V{});
    auto store = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
    ASSERT_TRUE(store) << "the go-to-gold-store box";
    EXPECT_EQ(store->labelMessage->text(), ToLocalize(101493));
    EXPECT_EQ(ui->toasts.size(), toasts) << "no refusal of the text";
    // The box is closed at the end of each round so that the next one cannot find the old box on
    // top.
    Tap(store->buttonCancel);
    StepFrames(25);
    EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>());
  }
}

TEST_F(GuildSettingTest, TheFlagSectionChangesTheNationThroughTheCountryPicker) {
  // The rows' order decides the picker's order, so the item at index 1 is "JP".
  ASSERT_TRUE(Zov::Table::Manager::country.LoadTable(R"([{"KEY":1,"CODE":"KR"},{"KEY":2,"CODE":"JP"}])", false));
  Join(1, 0, 3);  // the assistant may change the flag
  auto page = OpenFromManagement();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Shown(page->flag));
  Tap(page->flag->toggle);
  ASSERT_TRUE(page->flag->flagItem);
  EXPECT_EQ(page->flag->flagItem->labelCodes[0]->text(), "") << "the sample guild has no nation";
  Tap(page->flag->flagItem->button);
  StepFrames(25);
  using Picker = Zov::Scene::Ui::Content::CountryFlag::UiCountryFlagChange;
  auto picker = Zov::UI_::GetTopContent<Picker>();
  ASSERT_TRUE(picker);
  // Guards the index used next.
  ASSERT_EQ(picker->Items().size(), 2u);
  Tap(picker->Items()[1]->toggleFlag->button);
  answers["/api/guild/edit/nation"] = R"({"status":0,"result":true})";
  TakeCalls();
  Tap(picker->buttonFlagUse);
  Settle();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "/api/guild/edit/nation");
  EXPECT_NE(bodies[bodies.size() - calls.size()].find(R"("nation":"JP")"), std::string::npos);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103404));
  // The answer names no nation, so the shown code comes from the one that was sent.
  EXPECT_EQ(page->flag->flagItem->labelCodes[0]->text(), "JP") << "the posted nation shows";
}

TEST_F(GuildSettingTest, TheLanguageSectionListsTheLanguagesAndSendsTheChosenOne) {
  ASSERT_TRUE(Zov::Table::Manager::guild_language.LoadTable(
      R"([{"KEY":"en","_NAME":100502},{"KEY":"ko","_NAME":100503},{"KEY":"ja","_NAME":100504}])", false));
  Join(5, kAll);
  auto page = OpenFromManagement();
  ASSERT_TRUE(page);
  auto guild = Zov::Data::Manager::Guild::GuildData();
  ASSERT_TRUE(guild);
  // The locale is set after the page opened but before the section is unfolded, which is when the
  // section reads it.
  guild->locale = "ko";
  auto section = page->language;
  Tap(section->toggle);
  ASSERT_EQ(section->Items().size(), 3u);
  EXPECT_TRUE(section->Items()[1]->Toggle()->IsToggle()) << "the guild's language is on";
  EXPECT_FALSE(section->Items()[0]->Toggle()->IsToggle());
  Tap(section->Items()[2]->Toggle());
  EXPECT_FALSE(section->Items()[1]->Toggle()->IsToggle()) << "one language at a time";
  TakeCalls();
  Tap(section->buttonApply);
  Settle();
  // (The new language refreshes the management page below, which reads the rank and votes again.)
  ASSERT_FALSE(calls.empty());
  // The refresh adds calls of its own, so the edit is counted in the whole list rather than
  // compared with it.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "/api/guild/edit/locale"), 1) << "one request per language on";
  EXPECT_NE(bodies[bodies.size() - calls.size()].find(R"("locale":"ja")"), std::string::npos);
  // Folding and unfolding reads the guild's language again.
  guild->locale = "ko";
  // The first tap folds and the second unfolds. "ja" was the language switched on before, so
  // finding "ko" on shows that the record was read again.
  Tap(section->toggle);
  Tap(section->toggle);
  EXPECT_TRUE(section->Items()[1]->Toggle()->IsToggle());
}

// The introduction: limited as the game config says, re-read on every fold
// or unfold (an unsent edit goes), sent as typed (empty too) with type 1.
TEST_F(GuildSettingTest, TheIntroductionIsReadAgainOnUnfoldAndSentAsTyped) {
  Join(5, kAll);
  auto page = OpenFromManagement();
  ASSERT_TRUE(page);
  auto guild = Zov::Data::Manager::Guild::GuildData();
  ASSERT_TRUE(guild);
  guild->ad = "Welcome";
  auto section = page->instruction;
  ASSERT_TRUE(Shown(section));
  Tap(section->toggle);
  EXPECT_EQ(section->input->Value(), "Welcome");
  EXPECT_EQ(section->input->MaxCharacterCount(), 100);
  Type(section->input, "unsent");
  // The section is open at this point, so it takes two taps to fold it and open it again.
  Tap(section->toggle);
  Tap(section->toggle);
  EXPECT_EQ(section->input->Value(), "Welcome") << "folding and unfolding drops the edit";
  // The empty text shows that an introduction can be cleared, and "[b]" that markup characters are
  // sent as they are, with no escaping.
  for (const char* typed : {"", "Raid at [b]nine"}) {
    SCOPED_TRACE(typed);
    Type(section->input, typed);
    answers["/api/guild/edit/ad_notice"] = R"({"status":0,"result":true})";
    TakeCalls();
    Tap(section->buttonApply);
    Settle();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "/api/guild/edit/ad_notice");
    const std::string& sent = bodies[bodies.size() - calls.size()];
    EXPECT_NE(sent.find(R"("type":1)"), std::string::npos) << sent;
    // The closing quote is part of the search, so the whole text must match: an empty entry looks
    // for "text":"" and would not accept a longer text.
    EXPECT_NE(sent.find(std::string(R"("text":")") + typed + "\""), std::string::npos) << sent;
    EXPECT_EQ(ui->toasts.back(), ToLocalize(103404));
    // The guild is fetched again rather than read through the earlier pointer, as an answer may
    // put another record in its place.
    EXPECT_EQ(Zov::Data::Manager::Guild::GuildData()->ad, typed) << "the answer posts the introduction";
    EXPECT_EQ(section->input->Value(), typed);
  }
}

// The gold box asks with the background kept and closes on a touch beside
// it; declining sends nothing; after the change the button is grey until the
// input differs from the new name.
TEST_F(GuildSettingTest, ARenameAsksForItsGoldThenGreysTheButtonUntilTheNameDiffers) {
  auto page = OpenAsMasterWithGold(R"([{"KEY":"GUILD_CHANGE_NAME1_CASH","VALUE":"500"}])", 1000);
  ASSERT_TRUE(page);
  auto section = page->name;
  Tap(section->toggle);
  EXPECT_EQ(section->labelPrice->text(), "500");
  EXPECT_TRUE(Grey(section->buttonChange)) << "the unchanged name";
  Type(section->input, "Nova");
  EXPECT_FALSE(Grey(section->buttonChange));
  // False means the name is free, which leads to the gold box.
  answers["/api/guild/check/name"] = R"({"status":0,"result":false})";
  Tap(section->buttonChange);
  Settle();
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(101396));
  EXPECT_FALSE(ui->boxes.back().isHideBackground);
  EXPECT_TRUE(ui->boxes.back().isCloseOnBgClick);
  TakeCalls();
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "declined";
  EXPECT_EQ(section->input->Value(), "Nova");
  // Declining changed nothing, so the same name goes through the check and the box a second time,
  // using the answer still set for that path.
  Tap(section->buttonChange);
  Settle();
  answers["/api/guild/edit/name"] = R"({"status":0,"name":"Nova","gold":500})";
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(Zov::Data::Manager::Guild::GuildData()->name, "Nova");
  EXPECT_EQ(Zov::Data::Manager::Common::Cash()->gold, 500) << "the answer's gold";
  EXPECT_EQ(section->input->Value(), "Nova");
  EXPECT_TRUE(Grey(section->buttonChange)) << "grey after the change";
  EXPECT_EQ(section->labelPrice->text(), "500");
  // The button compares with the guild's current name, now "Nova", so a single added character
  // makes it usable again.
  Type(section->input, "Nova2");
  EXPECT_FALSE(Grey(section->buttonChange));
}

// A change the guild took is told also when the player left the settings
// before the answer came (the guild it posts redraws the sections anyway).
TEST_F(GuildSettingTest, AChangeAnsweredAfterThePageWasLeftIsStillTold) {
  Join(5, kAll);
  auto page = OpenFromManagement();
  ASSERT_TRUE(page);
  const V paths{"/api/guild/edit/join_condition"};
  // Requests to the paths in this set stay pending, which leaves time to leave the page before the
  // answer. The same list serves below as the exact calls expected.
  unanswered = {paths.begin(), paths.end()};
  TakeCalls();
  Tap(page->recruit->toggle);
  Tap(page->recruit->buttonApply);
  // The back button belongs to the page shell around the settings, so it is looked up among the
  // parents.
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  Tap(shell->buttonBack);
  StepFrames(25);
  ASSERT_EQ(TakeCalls(), paths);
  ASSERT_FALSE(page->IsOpened());
  // The hold is lifted before the late answer arrives, so requests that follow from it are
  // answered as usual.
  unanswered.clear();
  // With earlier toasts gone, the last check can compare the whole list and so also catch a second
  // toast.
  ui->toasts.clear();
  // The pending edit is the newest request, as the calls asserted above contain nothing after it,
  // so it has the last index.
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":true})"));
  Settle();
  EXPECT_EQ(ui->toasts, V{ToLocalize(103404)});
}

}  // namespace
}  // namespace GuildSettingTest
