// The conditional slot read from its template, in a page, over the client
// state's unlock list: a hidden locked piece that opens on its unlock, a
// shown locked piece under the lock cover whose tap tells how to unlock it,
// a closed piece opened again, a key without a row, and the texts of the
// unlock conditions.
#include "ui/widgets/slots/ui_condition.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ui/template_file.h"
#include "core/ui/ui_page.h"
#include "data/records/guidance_records.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/table_services.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/template.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/kit/element_button.h"

namespace SlotsTest {
namespace {

using Engine::Ref;
using Vantel::Framework::UI::UiFrame;
using Zov::UI_;
using Zov::Scene::Ui::Content::UiCondition;
namespace Toast = Zov::Data::Local::ToastMessage;
namespace Views = Zov::Scene::Ui::Content::ToastMessage;
namespace P = Zov::Data::Source::Packet;

// The piece a slot opens.
class Piece : public UiFrame {};

// Runs during static initialisation, before any test body, so that the name "SlotsTest.Piece" in
// the UI_TYPE column already leads to the C++ class when a slot reads its row. The bool exists
// just to give the lambda a reason to run.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Piece>("SlotsTest.Piece").Inherits<UiFrame>();
  return true;
}();

// Each test places a slot with Slot(), changes the unlock list with Unlock(), and then compares
// three views of the result: the slot's own state, the frames open in the layer (Pieces) and the
// frames reported to the open listener (opened).
class ConditionTest : public UiFacadeTest::Fixture {
 protected:
  // The order matters: the resources path comes before the slot template is loaded from it, and
  // the tables and text services come before the first slot, which reads its row and texts from
  // them.
  void SetUp() override {
    Fixture::SetUp();
    using namespace UiFacadeTest;
    // The slot's template is read from the source tree; without the variable the tests must run
    // from the directory that holds assets.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    Install(Basic({Frame<Piece>("Piece")}));
    slotTemplate = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiCondition");
    ASSERT_TRUE(slotTemplate);
    // Key 106883 is the outer sentence of the lock toast, and its {0} takes a finished condition
    // text. The 2000xx keys are the condition texts, whose own {0} takes a number or a name.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([
      {"KEY":106883,"ENG":"Unlocks with: {0}"}, {"KEY":200001,"ENG":"Command centre level {0}"},
      {"KEY":200002,"ENG":"Build the {0}"}, {"KEY":200003,"ENG":"Finish the tutorial"},
      {"KEY":200004,"ENG":"Research for {0} minutes"}, {"KEY":200005,"ENG":"Open {0} first"},
      {"KEY":200006,"ENG":"Radar"}, {"KEY":200007,"ENG":"Mail"}])",
                                                          false));
    // Rows 1 to 3 differ mainly in NOT_OPEN, which decides how a locked piece looks: "off" hides
    // it, "lock" opens it under a cover with the lock picture, "show" opens it under the cover
    // without the picture. Rows 1 and 2 share a condition code but not a value.
    ASSERT_TRUE(Zov::Table::Manager::ui_open.LoadTable(R"([
      {"KEY":1, "_NAME":200007, "UI_TYPE":"SlotsTest.Piece", "CODE":13001, "VALUE":12, "_DESC1":200001, "NOT_OPEN":"off"},
      {"KEY":2, "_NAME":200007, "UI_TYPE":"SlotsTest.Piece", "CODE":13001, "VALUE":1500, "_DESC1":200001, "NOT_OPEN":"lock"},
      {"KEY":3, "_NAME":200007, "UI_TYPE":"SlotsTest.Piece", "CODE":15001, "_DESC1":0, "NOT_OPEN":"show"},
      {"KEY":9, "_NAME":200007, "UI_TYPE":"SlotsTest.Piece"}])",
                                                        false));
    // Gives the module key "radar" a display name through string 200006, which lets the condition
    // text test tell a looked-up name, "Radar", from the raw key.
    ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"radar", "_NAME":200006}])", false));
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Zov::Table::InstallCoreTextServices();
    Zov::Data::Manager::Reset();
    // Every test starts with nothing unlocked. This goes after the store's reset, which would
    // otherwise drop it.
    Unlock<P::SourceUnlockedUISet>({});
  }
  // The tables and the store are static, so rows left here would still be present for the next
  // test in the same process. The base fixture is taken down last, the reverse of SetUp.
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::ui_open.dicData.Clear();
    Zov::Table::Manager::module_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    Engine::Application::SetResourcesPath("");
    Fixture::TearDown();
  }
  // A slot of the key placed in the controllable layer, as a screen's template holds it.
  Ref<UiCondition> Slot(int32_t key) {
    // The key and the listener are set before SetActive(true), because enabling refreshes the
    // slot: a key set later would miss that refresh, and a piece opened by it would not be
    // recorded in opened.
    auto object = slotTemplate->Instantiate(UI_::Controllable()->transform());
    auto slot = object->GetComponent<UiCondition>();
    slot->_uiKey = key;
    slot->SetOnOpenUI([this](const Ref<UiFrame>& frame) { opened.push_back(frame); });
    object->SetActive(true);
    StepFrame();
    return slot;
  }
  // TRecord picks the kind of change: SourceUnlockedUISet replaces the whole list, so an empty one
  // locks everything again, while SourceUnlockedUIAdd adds keys to it. The frames stepped
  // afterwards let the slots react before the test looks.
  template <class TRecord>
  void Unlock(std::vector<int32_t> keys) {
    Zov::Data::Manager::UpdateSourceData(Zov::Data::SourceDatas{std::make_shared<TRecord>(std::move(keys))});
    StepFrames(2);
  }
  // Counts the frames in the layer itself rather than asking the slot, so a second piece or one
  // left behind is noticed even if the slot has lost track of it.
  static size_t Pieces() { return UI_::Controllable()->GetOpenedAll(std::type_index(typeid(Piece))).size(); }
  // Uses the state in the hierarchy, so a part that is active itself but sits under an inactive
  // parent counts as hidden. A null part counts as hidden too.
  static bool Shown(const Ref<Engine::Component>& part) { return part && part->sceneObject()->activeInHierarchy(); }
  // Goes through the real input path: the button's centre is projected by the camera that draws
  // its layer, and a finger goes down and up there. The frame between the two lets the press be
  // seen before the release. A failed ASSERT leaves this helper, not the calling test.
  void Tap(const Ref<Widgets::Button>& button) {
    StepFrames(2);
    ASSERT_TRUE(Shown(button));
    auto camera = Widgets::UiCamera::FindCameraForLayer(button->sceneObject()->layer());
    ASSERT_TRUE(camera);
    const Engine::Vector3 p = camera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(2);
  }
  // Reads the pending toast and removes it, so the next call sees a new one only. "(none)" keeps a
  // toast that never came apart from a toast with empty text.
  static std::string TakeToast() {
    auto toast = Toast::ToastMessage::GetData<Views::ToastMessageCenterScroll::Data>();
    if (!toast) return "(none)";
    std::string text = toast->text;
    Toast::ToastMessage::RemoveData<Views::ToastMessageCenterScroll::Data>();
    return text;
  }
  // Pinned means that all four sides follow the slot's anchor object with no offset, so the object
  // covers the same area as the slot and moves with it.
  static void ExpectPinned(const Ref<Engine::SceneObject>& object, const Ref<UiCondition>& slot) {
    auto widget = object->GetComponent<Widgets::Widget>();
    ASSERT_TRUE(widget);
    const auto anchor = slot->AnchorSceneObject()->transform();
    for (const auto* side : {&widget->leftAnchor, &widget->bottomAnchor, &widget->rightAnchor, &widget->topAnchor}) {
      EXPECT_EQ(side->target, anchor);
      EXPECT_EQ(side->absolute, 0);
    }
  }

  std::shared_ptr<Engine::Template> slotTemplate;
  // Frames in the order the slot reported them; its size is the number of opens, which shows a
  // reopening that Pieces() alone would miss.
  std::vector<Ref<UiFrame>> opened;
};

TEST_F(ConditionTest, AHiddenLockedPieceOpensPinnedToTheSlotWhenItUnlocks) {
  auto slot = Slot(1);
  EXPECT_TRUE(slot->IsLock());
  EXPECT_EQ(Pieces(), 0u);
  EXPECT_FALSE(Shown(slot->buttonLock));
  EXPECT_FALSE(Shown(slot->widgetLockIcon));

  // Key 1 joins the list, so the piece is opened by the change of state alone, with the slot left
  // enabled throughout.
  Unlock<P::SourceUnlockedUIAdd>({1});
  EXPECT_FALSE(slot->IsLock());
  ASSERT_EQ(Pieces(), 1u);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], slot->OpenedUiFrame());
  ExpectPinned(opened[0]->sceneObject(), slot);
  ExpectPinned(slot->widgetRoot->sceneObject(), slot);
  EXPECT_FALSE(Shown(slot->buttonLock));

  // Later changes of the unlock list open nothing more.
  Unlock<P::SourceUnlockedUIAdd>({7});
  // Replaces the list with one that still holds key 1: the slot is refreshed while its own state
  // stays unlocked, and must keep the piece it has.
  Unlock<P::SourceUnlockedUISet>({1, 7});
  EXPECT_EQ(Pieces(), 1u);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ConditionTest, AShownLockedPieceOpensAtOnceUnderTheLockThatTellsHowToUnlockIt) {
  auto slot = Slot(2);
  ASSERT_EQ(Pieces(), 1u);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(Shown(slot->buttonLock));
  EXPECT_TRUE(Shown(slot->widgetLockIcon));
  Tap(slot->buttonLock);
  // Built from the inside out: VALUE 1500 is grouped to "1,500", goes into string 200001 as
  // "Command centre level 1,500", and that goes into string 106883.
  EXPECT_EQ(TakeToast(), "Unlocks with: Command centre level 1,500");

  Unlock<P::SourceUnlockedUIAdd>({2});
  EXPECT_FALSE(Shown(slot->buttonLock));
  // Kept to show below that locking again covers this very frame instead of closing it and opening
  // another.
  const auto piece = slot->OpenedUiFrame();
  EXPECT_TRUE(piece && piece->IsOpened());
  // Locked again: the cover comes back over the same piece.
  Unlock<P::SourceUnlockedUISet>({});
  EXPECT_TRUE(Shown(slot->buttonLock));
  EXPECT_EQ(slot->OpenedUiFrame(), piece);
  EXPECT_EQ(Pieces(), 1u);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ConditionTest, AClosedPieceIsOpenedAgainByTheNextRefresh) {
  auto slot = Slot(2);
  ASSERT_TRUE(slot->OpenedUiFrame());
  // Closed from outside, not by the slot. After the frame step the slot must have let go of it, or
  // the next refresh would take the piece as still open.
  slot->OpenedUiFrame()->Close();
  StepFrame();
  EXPECT_FALSE(slot->OpenedUiFrame());
  EXPECT_EQ(Pieces(), 0u);
  Unlock<P::SourceUnlockedUIAdd>({2});
  EXPECT_EQ(Pieces(), 1u);
  // One report from the first open and one from the reopening; the listener is called for both.
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], slot->OpenedUiFrame());
}

TEST_F(ConditionTest, ALockWithoutADescriptionShowsAnEmptyToast) {
  auto slot = Slot(3);
  // "show" puts the cover over the piece, and the cover can still be tapped, but the picture stays
  // off.
  EXPECT_TRUE(Shown(slot->buttonLock));
  EXPECT_FALSE(Shown(slot->widgetLockIcon)) << "only \"lock\" shows the picture";
  Tap(slot->buttonLock);
  EXPECT_EQ(TakeToast(), "");
}

TEST_F(ConditionTest, AKeyWithoutARowOpensNothingAndShowsNoLock) {
  auto slot = Slot(404);
  // Even with 404 in the unlock list nothing opens, since without a row there is no UI type to
  // open.
  Unlock<P::SourceUnlockedUIAdd>({404});
  EXPECT_EQ(Pieces(), 0u);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Shown(slot->buttonLock));
  EXPECT_FALSE(slot->UiType());
}

TEST_F(ConditionTest, ADisabledSlotNoLongerFollowsTheUnlockState) {
  auto slot = Slot(1);
  slot->sceneObject()->SetActive(false);
  // The unlock arrives while the slot is disabled and is not acted on. It is not lost either: the
  // refresh on enabling reads the current list and opens the piece.
  Unlock<P::SourceUnlockedUIAdd>({1});
  EXPECT_EQ(Pieces(), 0u);
  slot->sceneObject()->SetActive(true);
  StepFrame();
  EXPECT_EQ(Pieces(), 1u) << "enabling refreshes once";
}

// The tables are loaded again at each session start, and the HUD that holds
// a slot is shown again after them: the slot shows its row as it is then.
TEST_F(ConditionTest, ASlotShownAgainShowsItsRowAsTheTablesHoldItNow) {
  auto slot = Slot(2);
  ASSERT_TRUE(Shown(slot->widgetLockIcon));
  slot->sceneObject()->SetActive(false);
  Zov::Table::Manager::ui_open.ResetTable();
  // Same key, but VALUE goes from 1500 to 20. The toast below says 20 only if the slot reads its
  // row again when enabled rather than keeping the one it first found.
  ASSERT_TRUE(Zov::Table::Manager::ui_open.LoadTable(
      R"([{"KEY":2, "_NAME":200007, "UI_TYPE":"SlotsTest.Piece", "CODE":13001, "VALUE":20, "_DESC1":200001, "NOT_OPEN":"lock"}])",
      false));
  slot->sceneObject()->SetActive(true);
  Tap(slot->buttonLock);
  EXPECT_EQ(TakeToast(), "Unlocks with: Command centre level 20");

  slot->sceneObject()->SetActive(false);
  // This time the table stays empty, so the slot that had a row and a lock must drop both when it
  // is enabled.
  Zov::Table::Manager::ui_open.ResetTable();
  slot->sceneObject()->SetActive(true);
  StepFrames(2);
  EXPECT_FALSE(Shown(slot->widgetLockIcon)) << "a row gone shows no lock of its own";
  EXPECT_FALSE(Shown(slot->buttonLock));
  EXPECT_FALSE(slot->UiType());
}

TEST_F(ConditionTest, TheTextOfEachKindOfCondition) {
  struct Case {
    int32_t value, code;
    std::string target;
    int32_t desc;
    std::string text;
  };
  // The code decides what fills {0}. Codes 13077 and 13059 turn seconds into minutes, 7200 / 60 =
  // 120, while 13001 groups the plain value. 11001 inserts the target as it stands, 11005 looks it
  // up as a module, and 11006 as a ui_open key, where "1" leads to row 1, named Mail. A lookup
  // that finds nothing leaves a gap in the sentence. 12001 inserts the value, 12002 the target.
  const Case cases[] = {
      {7200, 13077, "", 200004, "Research for 120 minutes"},
      {7200, 13059, "", 200004, "Research for 120 minutes"},
      {7200, 13001, "", 200001, "Command centre level 7,200"},
      {5, 11001, "radar", 200002, "Build the radar"},
      {5, 11005, "radar", 200002, "Build the Radar"},
      {5, 11005, "none", 200002, "Build the "},
      {5, 11006, "1", 200005, "Open Mail first"},
      {5, 11006, "88", 200005, "Open  first"},
      {5, 11006, "x1", 200005, "Open  first"},
      {25000, 12001, "t", 200001, "Command centre level 25,000"},
      {25000, 12002, "t", 200001, "Command centre level t"},
      {3, 15001, "", 200003, "Finish the tutorial"},
      {4000, 16001, "", 200001, "Command centre level 4,000"},
      {4000, 16002, "", 200001, ""},
      {4000, 17001, "", 200001, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The last argument is the code's thousands by integer division, 13077 giving 13. Several
    // cases share a code, so the trace alone does not single one out; the expected text does.
    EXPECT_EQ(UiCondition::DescriptionName(c.value, c.code, c.target, c.desc, 99, c.code / 1000), c.text);
  }
}

}  // namespace
}  // namespace SlotsTest
