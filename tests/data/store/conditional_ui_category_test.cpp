// The ConditionalUI category: the unlocked keys from the login snapshot and
// socket updates, their unlock facts, and the key and class queries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/store/categories/conditional_ui.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;

// The fixture loads four ui_open rows and records two effects of the category: the facts it
// reports and the number of change notifications.
class ConditionalUICategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Keys 5 and 12 name a class, 30 names none, and 40 names the one class KeyAndClassQueries
    // declares unknown. Keys such as 77 and 999 are left out on purpose, to stand for UIs without
    // a condition.
    Zov::Table::Manager::ui_open.LoadTable(
        R"([{"KEY":5,"UI_TYPE":"Zov.UI.UiMailMain"},{"KEY":12,"UI_TYPE":"Zov.UI.UiGuildMainPopup"},
            {"KEY":30,"UI_TYPE":""},{"KEY":40,"UI_TYPE":"Zov.UI.Gone"}])",
        false);
    Manager::Reset();
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [this](const std::string& target, bool on) {
      facts.emplace_back(target, on);
    };
    Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::ConditionalUI::TargetUnlockedUI>(onChange);
  }
  void TearDown() override {
    Zov::Table::Manager::ui_open.dicData.Clear();
    LoopFixture::TearDown();
  }
  // Facts are kept in the order of arrival, so a comparison checks their order as well as their
  // content.
  std::vector<std::pair<std::string, bool>> facts;
  int changes = 0;
  Zov::Data::Callback<Zov::Data::Target::ConditionalUI::TargetUnlockedUI> onChange =
      Zov::Data::MakeCallback<Zov::Data::Target::ConditionalUI::TargetUnlockedUI>([this](const auto&) { ++changes; });
};

TEST_F(ConditionalUICategoryTest, TheSnapshotKeepsRecordOrderAndReportsInKeyOrder) {
  // The keys are unsorted and 5 comes twice. The list keeps all four entries as sent, while the
  // facts come out sorted as 5, 5, 12, 30.
  Manager::UpdateSourceData({std::make_shared<P::SourceUnlockedUISet>(std::vector<int32_t>{30, 5, 12, 5})});
  const auto& list = Manager::ConditionalUI::Data()->Informations;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].MetaKey, 30);
  EXPECT_EQ(list[1].MetaKey, 5);
  // Keys from the snapshot are not marked new; only those that a later add brings in are.
  EXPECT_FALSE(list[1].IsNew);
  EXPECT_EQ(list[1].UIType, "Zov.UI.UiMailMain");
  EXPECT_EQ(list[0].UIType, "");  // the row names no class
  using F = std::pair<std::string, bool>;
  EXPECT_EQ(facts, (std::vector<F>{{"UnlockedUI:5", true}, {"UnlockedUI:5", true}, {"UnlockedUI:12", true},
                                   {"UnlockedUI:30", true}}));
  // The four entries arrive in one update and cause one notification, not one per key.
  EXPECT_EQ(changes, 1);
}

TEST_F(ConditionalUICategoryTest, SocketUpdatesAppendOnlyNewKeys) {
  Manager::UpdateSourceData({std::make_shared<P::SourceUnlockedUISet>(std::vector<int32_t>{5})});
  // Drops what the snapshot reported, so the checks below see only the effects of the adds.
  facts.clear();
  changes = 0;

  Manager::UpdateSourceData({std::make_shared<P::SourceUnlockedUIAdd>(std::vector<int32_t>{5})});
  EXPECT_TRUE(facts.empty());
  EXPECT_EQ(changes, 0);

  // Key 5 is already held and is skipped, so 12 alone is appended and reported.
  Manager::UpdateSourceData({std::make_shared<P::SourceUnlockedUIAdd>(std::vector<int32_t>{5, 12})});
  EXPECT_EQ(facts, (std::vector<std::pair<std::string, bool>>{{"UnlockedUI:12", true}}));
  EXPECT_EQ(changes, 1);
  const auto* added = Manager::ConditionalUI::GetUnlockedUIInformation(12);
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->IsNew);

  // Checking a UI clears its IsNew mark without a notification, which is why changes stays at 1
  // below.
  Manager::ConditionalUI::CheckUI(12);
  Manager::ConditionalUI::CheckUI(99);  // not held: nothing
  EXPECT_FALSE(Manager::ConditionalUI::GetUnlockedUIInformation(12)->IsNew);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Manager::ConditionalUI::GetUnlockedUIInformation(99), nullptr);
}

TEST_F(ConditionalUICategoryTest, KeyAndClassQueries) {
  // The UI framework knows every class except the one row 40 names.
  Manager::ConditionalUI::IsUIClass() = [](const std::string& name) { return name != "Zov.UI.Gone"; };
  Manager::UpdateSourceData({std::make_shared<P::SourceUnlockedUISet>(std::vector<int32_t>{5, 40, 77})});

  struct KeyCase {
    int32_t key;
    bool unlocked;
  };
  // A key is locked only when it has a row and is not held, as with 12 and 30. Key 77 is held
  // without a row, and 999 is neither held nor in the table; both count as unlocked.
  for (const KeyCase& c : {KeyCase{5, true}, KeyCase{12, false}, KeyCase{30, false}, KeyCase{77, true},
                           KeyCase{999, true}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Manager::ConditionalUI::IsUnlockedUI(c.key), c.unlocked);
  }

  struct ClassCase {
    const char* name;
    bool unlocked;
  };
  for (const ClassCase& c : {
           ClassCase{"Zov.UI.UiMailMain", true},         // held and resolved
           ClassCase{"Zov.UI.UiGuildMainPopup", false},  // conditional, not held
           ClassCase{"Zov.UI.UiGuildMain", false},       // its name stands inside a longer UI_TYPE
           ClassCase{"Zov.UI.Gone", false},              // held, but its entry resolved to no class
           ClassCase{"Zov.UI.UiInventory", true},        // no row names it
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Manager::ConditionalUI::IsUnlockedUI(std::string(c.name)), c.unlocked);
  }

  // After the reset nothing is held, so key 5 falls back to locked through its row, while 999
  // stays unlocked for want of one.
  Manager::Reset();
  EXPECT_TRUE(Manager::ConditionalUI::Data()->Informations.empty());
  EXPECT_FALSE(Manager::ConditionalUI::IsUnlockedUI(5));
  EXPECT_TRUE(Manager::ConditionalUI::IsUnlockedUI(999));
}

}  // namespace
