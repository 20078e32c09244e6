// The equipment presets as the preset button opens them: preset 1 usable
// even when never stored, the charged preset 3 locked until bought for
// gold (and usable at once after), applying a preset, and renaming with the
// length rule and the stored equipment kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/auth_manager.h"
#include "net/net_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/commander/equipment/ui_popup_commander_equipment_preset.h"
#include "screens/commander/profile/ui_frame_commander_buttons.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommanderPresetTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using PresetList = C::UiPopupCommanderEquipmentPreset;

// Drives the preset list, the buy popup and the rename popup by taps, against canned server
// answers keyed by request path. The fixture fills the shared data store and price table and
// empties them again; OpenList then enters through the preset button and drops the calls made on
// the way. From there a test sets an answer before the tap that needs it, lets the frames settle,
// and reads the request path, the last body, the toasts and the widgets. The name filter at the
// end is called directly, without fixture or popup.
constexpr const char* kApply = "/api/commander/equip/preset/apply";
constexpr const char* kOpenSlot = "/api/commander/equip/preset/open_charged_slot";
constexpr const char* kSave = "/api/commander/equip/preset/save";

class PresetTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // The price is text in the table; the tests meet it again as "2,500" on the buy popup's label
    // and as the number 2500 in the purchase request.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_EQUIP_FREESET_3_CREDITS","VALUE":"2500"}])", false));
    Open({"UiFrameCommanderPresetButton", "UiPopupCommanderEquipmentPreset", "UiPopupCommanderEquipmentPresetChangeName",
          "UiPopupCommanderBuyEquipPreset", "MessageBox"});
    // Enough for the 2500 slot with 500 left over, which is the gold the purchase answer reports
    // back.
    Gold(3000);
  }
  void TearDown() override {
    // Popups go first and get two frames to finish, so none is still open when the price table and
    // the store under them are emptied.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Sends a Cash record through the store's normal update. A later call replaces the amount, which
  // is how a test turns the 3000 from SetUp into too little.
  void Gold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)});
    StepFrames(2);
  }
  // Returns null when the button frame does not open or the list is not the top popup, so callers
  // assert the result before using it.
  Ref<PresetList> OpenList() {
    auto button = Zov::UI_::Controllable()->OpenUiFrame<C::Frame::UiFrameCommanderPresetButton>(false);
    StepFrames(3);
    if (!button) return {};
    Tap(button->buttonEquipSetting);
    StepFrames(25);
    // Requests sent while opening are thrown away, so the exact comparisons with TakeCalls hold
    // only what the test itself caused.
    TakeCalls();
    return Zov::UI_::GetTopPopup<PresetList>();
  }
  // Reads the row's own active flag, not its parents'. A missing row counts as not shown.
  static bool Shown(const Ref<C::UiPopupCommanderEquipmentPresetItem>& row) {
    return row && row->sceneObject()->activeSelf();
  }
};

// The store holds no preset record here, so what the rows show comes from their defaults. Row 1 is
// then applied twice, once accepted and once refused.
TEST_F(PresetTest, WithoutStoredPresetsTheFirstIsUsableAndTheChargedOneLocked) {
  auto list = OpenList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->labelTitle->text(), ToLocalize(103293));
  EXPECT_TRUE(list->uiframePreset1->IsUsable());
  // With no stored name the label falls back to the numbered text, here with 1.
  EXPECT_EQ(list->uiframePreset1->labelPresetName->text(), Zov::Text::Format(ToLocalize(103217), 1));
  EXPECT_FALSE(Shown(list->uiframePreset2));
  EXPECT_FALSE(Shown(list->uiframePreset4));
  EXPECT_FALSE(list->uiframePreset3->IsUsable());
  EXPECT_EQ(list->uiframePreset3->labelCondition->text(), ToLocalize(103455));
  EXPECT_EQ(list->uiframePreset3->labelMove->text(), ToLocalize(101813));

  answers[kApply] = R"({"status":0,"commander_equip_info":{"2301":"w-1"}})";
  Tap(list->uiframePreset1->buttonApply);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kApply}));
  // The tap sends the preset's number even though no preset 1 was ever stored.
  EXPECT_NE(bodies.back().find(R"("preset_number":1)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103224)}));

  // A refused apply shows no toast of its own.
  answers[kApply] = R"({"status":-1})";
  // The accepted apply left its toast in the list; without this clear the count below would find
  // it.
  ui->toasts.clear();
  Tap(list->uiframePreset1->buttonApply);
  Settle();
  // Counts this one text only, so a toast with other wording would not fail the check.
  EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(103224)), 0);
}

// Follows a purchase from the locked row to the usable one while the same list object stays open.
TEST_F(PresetTest, TheChargedSlotIsBoughtForGoldAndIsUsableAtOnce) {
  auto list = OpenList();
  ASSERT_TRUE(list);
  Tap(list->uiframePreset3->buttonMove);
  StepFrames(25);
  auto buy = Zov::UI_::GetTopPopup<C::UiPopupCommanderBuyEquipPreset>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->labelValue->text(), "2,500");
  // The answer brings both results of the purchase: an entry under key 3, which unlocks the row,
  // and the gold left, 3000 - 2500 = 500. The entry's name is empty, so the row has to make up a
  // name.
  answers[kOpenSlot] =
      R"({"status":0,"equip_preset":{"3":{"preset_name":"","equip_info":{"2301":""},"convergence":"","battery":""}},
          "resources":{"gold":500}})";
  Tap(buy->buttonConfirm);
  StepFrames(25);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kOpenSlot}));
  // The price travels with the request, as a number and without the label's thousands separator.
  EXPECT_NE(bodies.back().find(R"("preset_name":"","price":2500)"), std::string::npos) << bodies.back();
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderBuyEquipPreset>());
  EXPECT_TRUE(list->uiframePreset3->IsUsable()) << "without reopening the list";
  // The unnamed charged preset is numbered 2, not 3 as its key would suggest.
  EXPECT_EQ(list->uiframePreset3->labelPresetName->text(), Zov::Text::Format(ToLocalize(103217), 2));
}

TEST_F(PresetTest, ShortGoldOffersTheStoreAndItsYesClosesTheList) {
  // Must come before the list opens, so that the buy popup finds 100 gold against a price of 2500.
  Gold(100);
  auto list = OpenList();
  ASSERT_TRUE(list);
  Tap(list->uiframePreset3->buttonMove);
  StepFrames(25);
  auto buy = Zov::UI_::GetTopPopup<C::UiPopupCommanderBuyEquipPreset>();
  ASSERT_TRUE(buy);
  // The price turns red when the gold does not reach it.
  EXPECT_EQ(buy->labelValue->color, Engine::Color(1, 0, 0));
  Tap(buy->buttonConfirm);
  Settle();
  // Confirming without enough gold must stay on the client: a question appears and no purchase
  // request goes out.
  EXPECT_TRUE(TakeCalls().empty());
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  Tap(box->buttonOk);
  StepFrames(25);
  // Ok in the question clears both popups under it, the buy popup and the list.
  EXPECT_FALSE(Zov::UI_::GetPopUp<PresetList>());
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderBuyEquipPreset>());
}

TEST_F(PresetTest, RenamingFollowsTheLengthRuleAndKeepsTheEquipment) {
  // Fills two equipment codes, the convergence and the battery, because a save has to send all of
  // them back along with the new name.
  P::CommanderEquipPreset stored = P::CommanderEquipPreset::CommanderEquipPresetEmpty();
  stored.preset_name = "Raid";
  stored.equip_info["2301"] = "w-1";
  stored.equip_info["2306"] = "acc-2";
  stored.convergence = "41";
  stored.battery = "7";
  Zov::X::Dict<P::CommanderEquipPreset> presets;
  // Presets are keyed by their number as text.
  presets["1"] = stored;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipmentPreset>(presets)});
  StepFrames(2);
  auto list = OpenList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->uiframePreset1->labelPresetName->text(), "Raid");
  Tap(list->uiframePreset1->buttonChangeName);
  StepFrames(25);
  auto rename = Zov::UI_::GetTopPopup<C::UiPopupCommanderEquipmentPresetChangeName>();
  ASSERT_TRUE(rename);
  EXPECT_EQ(rename->input->Value(), "Raid");
  // The field takes 15 characters while the rule allows 10, so a name that is too long can be
  // typed and then be told so.
  EXPECT_EQ(rename->input->MaxCharacterCount(), 15);
  struct Case {
    const char* typed;
    int32_t text;
    bool usable;
  };
  // The empty name gets the prompt, 10 characters are the longest accepted name, and 11 are
  // refused. The button follows the verdict each time.
  for (const auto& c : std::vector<Case>{{"", 103136, false}, {"abcdefghij", 103134, true}, {"abcdefghijk", 103137, false}}) {
    SCOPED_TRACE(c.typed);
    Type(rename->input, c.typed);
    EXPECT_EQ(rename->labelDesc->text(), ToLocalize(c.text));
    EXPECT_EQ(rename->buttonChangeName->isEnabled(), c.usable);
  }
  // The trailing spaces must not reach the server: the body below holds the bare name.
  Type(rename->input, "Siege   ");
  // The answer leaves out code 2306, the convergence and the battery, so their values in the
  // request can only come from the stored preset.
  answers[kSave] = R"({"status":0,"equip_preset":{"1":{"preset_name":"Siege","equip_info":{"2301":"w-1"}}}})";
  Tap(rename->buttonChangeName);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kSave}));
  // The text is matched as one run, so the order of these fields is checked as well as their
  // values.
  EXPECT_NE(bodies.back().find(R"("preset_number":1,"preset_name":"Siege","equip_id_2301":"w-1")"), std::string::npos)
      << bodies.back();
  EXPECT_NE(bodies.back().find(R"("equip_id_2306":"acc-2","convergence":"41","battery":"7")"), std::string::npos)
      << bodies.back();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103133)}));
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderEquipmentPresetChangeName>());
  // The open list takes the new name from the answer without being opened again.
  EXPECT_EQ(list->uiframePreset1->labelPresetName->text(), "Siege");
}

// The rename popup opened again after a name was typed and the popup left
// reads as a new one for a preset without a name: the prompt, not the
// typed name's verdict, and no usable button.
TEST_F(PresetTest, TheRenamePopupOpenedAgainAfterTypingShowsThePromptForAnUnnamedPreset) {
  Zov::X::Dict<P::CommanderEquipPreset> presets;
  // Stored but unnamed, so the rename field starts empty.
  presets["1"] = P::CommanderEquipPreset::CommanderEquipPresetEmpty();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipmentPreset>(presets)});
  StepFrames(2);
  auto list = OpenList();
  ASSERT_TRUE(list);
  Tap(list->uiframePreset1->buttonChangeName);
  StepFrames(25);
  auto rename = Zov::UI_::GetTopPopup<C::UiPopupCommanderEquipmentPresetChangeName>();
  ASSERT_TRUE(rename);
  ASSERT_EQ(rename->input->Value(), "");
  Type(rename->input, "abcdefghij");
  // Makes sure the popup really holds a verdict on a typed name before it is left; otherwise the
  // second opening would prove nothing.
  ASSERT_EQ(rename->labelDesc->text(), ToLocalize(103134));
  Tap(rename->buttonCancel);
  StepFrames(25);
  ASSERT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCommanderEquipmentPresetChangeName>());

  Tap(list->uiframePreset1->buttonChangeName);
  StepFrames(25);
  auto again = Zov::UI_::GetTopPopup<C::UiPopupCommanderEquipmentPresetChangeName>();
  // The second opening hands back the same object, so anything not reset on opening would still
  // show from the first time.
  ASSERT_EQ(again, rename);
  EXPECT_EQ(again->input->Value(), "");
  EXPECT_EQ(again->labelDesc->text(), ToLocalize(103136));
  EXPECT_FALSE(again->buttonChangeName->isEnabled());
}

// An apply or a save the server refuses shows no toast of its own and keeps
// what is shown: the list and its rows, and the rename popup with the typed
// name, ready for another try; the refusals' preset data is not taken.
TEST_F(PresetTest, RefusedApplyAndSaveKeepTheListAndTheRenamePopup) {
  P::CommanderEquipPreset stored = P::CommanderEquipPreset::CommanderEquipPresetEmpty();
  stored.preset_name = "Raid";
  stored.equip_info["2301"] = "w-1";
  Zov::X::Dict<P::CommanderEquipPreset> presets;
  presets["1"] = stored;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderEquipmentPreset>(presets)});
  StepFrames(2);
  auto list = OpenList();
  ASSERT_TRUE(list);
  // Differs from the stored data wherever the list would show it: if a refusal's data were taken,
  // row 1 would read "Other" and row 3 would become usable.
  const std::string other =
      R"("equip_preset":{"1":{"preset_name":"Other","equip_info":{"2301":"w-9"}},
                         "3":{"preset_name":"Bought","equip_info":{"2301":""}}})";
  for (const char* status : {"1", "3001"}) {
    SCOPED_TRACE(status);
    // For status 1 this joins to an answer with the status, the equipment and both presets, the
    // same shape as an accepted one except for the status.
    answers[kApply] = R"({"status":)" + std::string(status) + R"(,"commander_equip_info":{"2301":"w-9"},)" + other + "}";
    Tap(list->uiframePreset1->buttonApply);
    Settle();
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kApply}));
    EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(103224)), 0);
    EXPECT_EQ(Zov::UI_::GetTopPopup<PresetList>(), list);
    EXPECT_EQ(list->uiframePreset1->labelPresetName->text(), "Raid");
    EXPECT_FALSE(list->uiframePreset3->IsUsable());
  }

  Tap(list->uiframePreset1->buttonChangeName);
  StepFrames(25);
  auto rename = Zov::UI_::GetTopPopup<C::UiPopupCommanderEquipmentPresetChangeName>();
  ASSERT_TRUE(rename);
  // Typed once, before the loop. The second round taps again without typing, so it works only if
  // the first refusal left the name and the button as they were.
  Type(rename->input, "Siege");
  for (const char* status : {"1", "3001"}) {
    SCOPED_TRACE(status);
    answers[kSave] = R"({"status":)" + std::string(status) + "," + other + "}";
    Tap(rename->buttonChangeName);
    Settle();
    StepFrames(25);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kSave}));
    EXPECT_NE(bodies.back().find(R"("preset_name":"Siege")"), std::string::npos) << bodies.back();
    EXPECT_EQ(std::count(ui->toasts.begin(), ui->toasts.end(), ToLocalize(103133)), 0);
    EXPECT_EQ(Zov::UI_::GetTopPopup<C::UiPopupCommanderEquipmentPresetChangeName>(), rename) << "the popup stays open";
    EXPECT_EQ(rename->input->Value(), "Siege");
    EXPECT_EQ(rename->labelDesc->text(), ToLocalize(103134));
    EXPECT_TRUE(rename->buttonChangeName->isEnabled());
    EXPECT_EQ(list->uiframePreset1->labelPresetName->text(), "Raid");
    EXPECT_FALSE(list->uiframePreset3->IsUsable());
  }
}

// With the session's web hooks in place, a refused apply or save shows what
// the error-code table gives its code (a toast with the code, or a box), and
// still no toast of the presets' own.
TEST_F(PresetTest, ARefusedApplyOrSaveShowsTheErrorTablesMessage) {
  // Installs the web hooks for this test alone. As a local object it is undone when the body ends,
  // also when an ASSERT returns early, and before the fixture's TearDown runs.
  struct Hooks {
    // The seam is saved before the constructor's body replaces it; the destructor puts this copy
    // back.
    Hooks() : kept(Zov::Net::Seams().UpdateSourceData) {
      // Records passed to this seam are dropped while the hooks are in place.
      Zov::Net::Seams().UpdateSourceData = [](const Zov::Net::NetSeams::Records&) {};
      Zov::Net::Auth::AuthManager::InitializeNetEvents();
    }
    ~Hooks() {
      Zov::Net::Auth::AuthManager::ClearNetEvents();
      Zov::Net::Seams().UpdateSourceData = kept;
      T::Manager::error_code.dicData.Clear();
    }
    decltype(Zov::Net::NetSeams::UpdateSourceData) kept;
  } hooks;
  // Two rows for the two ways of showing an error: type 1 becomes a toast with the code added on
  // its own line, type 11 a box without the code.
  ASSERT_TRUE(T::Manager::error_code.LoadTable(
      R"([{"KEY":4101,"MSG_TYPE":1,"_DESC":103137,"INSERT_CODE_NUM":1,"SHORTCUT_KEY":0},
          {"KEY":4102,"MSG_TYPE":11,"_DESC":103136,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0}])",
      false));
  auto list = OpenList();
  ASSERT_TRUE(list);
  answers[kApply] = R"({"status":4101})";
  Tap(list->uiframePreset1->buttonApply);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kApply}));
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103137) + "\n4101"}));
  EXPECT_EQ(Zov::UI_::GetTopPopup<PresetList>(), list);

  // Removes the apply's error toast, so that the empty check after the save speaks for the save
  // alone.
  ui->toasts.clear();
  Tap(list->uiframePreset1->buttonChangeName);
  StepFrames(25);
  auto rename = Zov::UI_::GetTopPopup<C::UiPopupCommanderEquipmentPresetChangeName>();
  ASSERT_TRUE(rename);
  Type(rename->input, "Siege");
  // The status is negative while the table's key is 4102; the message is found all the same, so
  // the sign does not matter to the lookup.
  answers[kSave] = R"({"status":-4102})";
  Tap(rename->buttonChangeName);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kSave}));
  EXPECT_EQ(ui->BoxMessages(), (std::vector<std::string>{ToLocalize(103136)}));
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_EQ(Zov::UI_::GetTopPopup<C::UiPopupCommanderEquipmentPresetChangeName>(), rename) << "the popup stays open";
  EXPECT_EQ(rename->input->Value(), "Siege");
  // Answers the box so it is not left open when the test ends.
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);
}

// The filter gets the text so far, the insert position and the new character. It returns the
// character to accept it, or the null character to drop it.
TEST(PresetNameValidation, KeepsLettersDigitsAndSingleSpaces) {
  using Name = C::UiPopupCommanderEquipmentPresetChangeName;
  EXPECT_EQ(Name::ValidateNicknameInput("", 0, U'a'), U'a');
  EXPECT_EQ(Name::ValidateNicknameInput("ab", 2, U'7'), U'7');
  EXPECT_EQ(Name::ValidateNicknameInput("", 0, U' '), U'\0') << "no leading space";
  EXPECT_EQ(Name::ValidateNicknameInput("ab", 2, U' '), U' ');
  // After "ab" a space is accepted at position 2, but after "ab " another one at position 3 is
  // dropped, so spaces cannot stand side by side.
  EXPECT_EQ(Name::ValidateNicknameInput("ab ", 3, U' '), U'\0') << "no second space";
  EXPECT_EQ(Name::ValidateNicknameInput("ab", 2, U'!'), U'\0');
}

}  // namespace
}  // namespace CommanderPresetTest
