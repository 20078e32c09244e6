// The effect toasts as the toast page opens them from their asset templates:
// reward bursts in pages of icons on the clock, manufacture bursts one
// effect pair after another, trails flying from the scene to the HUD.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/local/toast_message.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_toast_page.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/toast/toast_message_frame_move_on_the_curve.h"
#include "ui/hud/toast/toast_message_frame_reward_item.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

namespace Toast = Zov::Data::Local::ToastMessage;
namespace Views = Zov::Scene::Ui::Content::ToastMessage;
using Zov::UI_;

// Tests queue toast messages, let the real page open their views, and then move the clock. Views
// are checked through the page and messages through the queue's count, since a finished toast must
// leave both.
class ToastEffectViewsTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    // The effect templates as the bundle holds them.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      // The reference is to the map's own slot, so the first request for a name loads its template
      // and later ones reuse it. A failed load leaves the slot empty, yields an empty prototype
      // and is tried again at the next request.
      auto& t = effects[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    });
    // The templates are installed and the views registered before the page is asked for, so that
    // it can open each toast by the time a message is added.
    InstallFrames({"ui_frame/UiToastPage", "ui_frame/ToastMessageRewardItems",
                   "ui_frame/ToastMessageGetManufactureProduction", "ui_frame/ToastMessageTrailEffect"});
    Views::RegisterFacadeToastViews();
    page = Zov::Scene::Ui::UiToastPage::ToastView();
    ASSERT_TRUE(page);
  }
  void TearDown() override {
    // The loader holds a pointer to this fixture and is kept in static state, so it has to be
    // removed before the fixture is destroyed. The camera hook is cleared for the same reason of
    // outliving the test that set it.
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Scene::Ui::Content::HudSeamsOf().GameModeCamera = nullptr;
    WidgetsFixture::TearDown();
  }
  // Each call asks the page afresh, so an empty list is how a test sees that a view has closed.
  template <class T>
  std::vector<Ref<T>> Open() {
    return page->GetOpenedAll<T>();
  }
  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
  Ref<Zov::Scene::Ui::UiToastPage> page;
};

TEST_F(ToastEffectViewsTest, ABurstOfThirtyOneEntriesPlaysTwoPagesThenCloses) {
  std::vector<std::pair<std::string, int32_t>> items;
  for (int i = 0; i < 30; ++i) items.emplace_back(std::to_string(11010001 + i), 1);
  // The 500 makes one resource entry and the zeros make none, so with the 30 items there are 31
  // entries. At 30 to a page that is two pages, the second holding a single icon.
  UI_::ShowToastReceiveItems(items, 500, 0, 0, 0);
  auto bursts = Open<Views::ToastMessageRewardItems>();
  ASSERT_EQ(bursts.size(), 1u);
  auto burst = bursts[0];
  EXPECT_EQ(burst->MaxPage(), 2);
  ASSERT_EQ(burst->VisibleItems().size(), 30u) << "a full first page";
  EXPECT_TRUE(std::dynamic_pointer_cast<Views::ToastMessageRewardItems::RewardResource>(burst->Rewards()[0]))
      << "resources first";
  auto firstIcons = burst->VisibleItems();

  // A full page: 30 x 0.3 s and 5 rows x 1.5 s to appear, 5 s on show, 3 s
  // to leave, and the last icon's exit (0.6 s) to end.
  RunFor(0.3 * 30 + 1.5 * 5 + 5.0 + 3.0);
  EXPECT_EQ(burst->CurrentPage(), 0);
  RunFor(1.0);
  ASSERT_EQ(burst->CurrentPage(), 1);
  ASSERT_EQ(burst->VisibleItems().size(), 1u);
  EXPECT_EQ(burst->VisibleItems()[0], firstIcons.back()) << "the page's icons come back from the pool";

  // One entry: 0.3 s, 2 s on show, 1 s to leave.
  RunFor(3.5);
  EXPECT_TRUE(Open<Views::ToastMessageRewardItems>().empty());
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 0);
}

// Merging goes by the id's text, not its number. The two "101" records become one entry of 2 + 3 =
// 5 in the first one's place, "0101" stays apart with 4 although it also reads as 101, and "abc"
// is dropped, so four records leave two entries.
TEST_F(ToastEffectViewsTest, RecordsOfOneIdTextMergeAndIdsThatAreNoNumberAreDropped) {
  UI_::ShowToastReceiveItems(std::vector<std::pair<std::string, int32_t>>{{"101", 2}, {"abc", 9}, {"0101", 4}, {"101", 3}},
                             0, 0, 0, 0);
  auto bursts = Open<Views::ToastMessageRewardItems>();
  ASSERT_EQ(bursts.size(), 1u);
  using Item = Views::ToastMessageRewardItems::RewardItem;
  const auto& rewards = bursts[0]->Rewards();
  ASSERT_EQ(rewards.size(), 2u);
  auto first = std::dynamic_pointer_cast<Item>(rewards[0]);
  auto second = std::dynamic_pointer_cast<Item>(rewards[1]);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->_itemKey, 101);
  EXPECT_EQ(first->_itemCount, 5);
  EXPECT_EQ(second->_itemKey, 101) << "another text of the same number stays its own entry";
  EXPECT_EQ(second->_itemCount, 4);
  using Data = Views::ToastMessageRewardItems::Data;
  // The list is copied out by value because the temporary Data is gone at the end of this
  // statement.
  const auto inventory = Data().AddItems(std::vector<Zov::Data::Target::Item>{{5001, 3, false}}).RewardItems;
  ASSERT_EQ(inventory.size(), 1u);
  EXPECT_EQ(inventory[0].item_id, "5001") << "an inventory entry as its id in decimal";
  EXPECT_EQ(inventory[0].amount, 3);
  // A resource added twice is one entry that sums, in the order types came.
  Data resources;
  // Type 3 sums to 5 + 4 = 9 and stays ahead of type 1, because the order is that of first adding
  // and not of the type number.
  resources.AddResource(3, 5).AddResource(1, 2).AddResource(3, 4);
  std::vector<std::pair<int32_t, int32_t>> counts;
  for (const auto& [type, resource] : resources.RewardResources) counts.emplace_back(type, resource->_count);
  EXPECT_EQ(counts, (std::vector<std::pair<int32_t, int32_t>>{{3, 9}, {1, 2}}));
  // The times depend on the number of entries on the page: a lone icon is shown for 2 s, a full
  // page of 30 for 5 s.
  EXPECT_FLOAT_EQ(bursts[0]->DisplayTime(1), 2.0f);
  EXPECT_FLOAT_EQ(bursts[0]->ExitTime(1), 1.0f);
  EXPECT_FLOAT_EQ(bursts[0]->DisplayTime(30), 5.0f);
}

// Amounts come from server answers: merged entries near the end of the
// count's range are held there, never wrapped into a small or negative count.
TEST_F(ToastEffectViewsTest, MergedAmountsPastTheCountsRangeAreHeldAtItsEnds) {
  using Data = Views::ToastMessageRewardItems::Data;
  auto data = std::make_shared<Data>();
  // The sum would be 4,000,000,000, beyond the 2,147,483,647 an int32_t can hold. The negative
  // pair for "102" does the same at the lower end, and the resource pair checks that resources are
  // held as items are.
  data->AddItem("101", 2'000'000'000).AddItem("101", 2'000'000'000);
  data->AddItem("102", -2'000'000'000).AddItem("102", -2'000'000'000);
  data->AddResource(1, 2'000'000'000).AddResource(1, 2'000'000'000);
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::OverlapEffect);
  auto bursts = Open<Views::ToastMessageRewardItems>();
  ASSERT_EQ(bursts.size(), 1u);
  using Item = Views::ToastMessageRewardItems::RewardItem;
  using Resource = Views::ToastMessageRewardItems::RewardResource;
  const auto& rewards = bursts[0]->Rewards();
  ASSERT_EQ(rewards.size(), 3u);
  // The resource was added last but comes first, ahead of both items, so the first visible icon
  // below is the resource.
  auto resource = std::dynamic_pointer_cast<Resource>(rewards[0]);
  auto big = std::dynamic_pointer_cast<Item>(rewards[1]);
  auto low = std::dynamic_pointer_cast<Item>(rewards[2]);
  ASSERT_TRUE(resource && big && low);
  EXPECT_EQ(resource->_count, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(big->_itemCount, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(low->_itemCount, std::numeric_limits<int32_t>::min());
  ASSERT_FALSE(bursts[0]->VisibleItems().empty());
  auto shown = bursts[0]->VisibleItems()[0];
  ASSERT_TRUE(shown && shown->labelResourceCount);
  // The held value also has to reach the label whole, with its thousands separated.
  EXPECT_EQ(shown->labelResourceCount->text(), "2,147,483,647");
}

TEST_F(ToastEffectViewsTest, AManufactureBurstPlaysItsItemsASecondApartWithFallingDepthsAndClosesAfterTheLast) {
  // Of the four ids "x" is no number and is passed over, so three effects play, and the pass must
  // not cost a second of waiting.
  auto data = std::make_shared<Views::ToastMessageGetManufactureProduction::Data>();
  data->_completeItems["11010001"] = 2;
  data->_completeItems["x"] = 1;
  data->_completeItems["11010002"] = 3;
  data->_completeItems["11010003"] = 4;
  Toast::ToastMessage::AddMessage(data);
  auto views = Open<Views::ToastMessageGetManufactureProduction>();
  ASSERT_EQ(views.size(), 1u);
  auto view = views[0];
  // Gathers the item effects now playing under the pivot. Inactive children are skipped because an
  // effect that has ended may still hang there, and children without this component are not item
  // effects. The list is in child order, and the test takes its last entry as the newest.
  auto made = [&] {
    std::vector<Ref<Zov::Effect::EffectFrame::FrameData::FxUiLobbyUimodulemanufactureproductionItem>> out;
    for (size_t i = 0; i < static_cast<size_t>(view->widgetPivotItem->transform()->childCount()); ++i) {
      auto child = view->widgetPivotItem->transform()->GetChild(static_cast<int>(i));
      if (!child->sceneObject()->activeSelf()) continue;
      if (auto fx = child->GetComponent<Zov::Effect::EffectFrame::FrameData::FxUiLobbyUimodulemanufactureproductionItem>()) {
        out.push_back(fx);
      }
    }
    return out;
  };
  StepFrame();
  ASSERT_EQ(made().size(), 1u);
  // The first effect takes the pivot's own depth, and the later ones are measured from it: the
  // third lies two steps of 20 lower, at top - 40.
  const int top = made()[0]->Widget()->depth();
  EXPECT_EQ(top, view->widgetPivotItem->depth());
  RunFor(1.0);
  ASSERT_EQ(made().size(), 2u) << "the next item one second later";
  RunFor(1.0);
  auto three = made();
  // At 2 s the first effect, which ran from 0 to 1.2 s, is gone. The second runs from 1.0 to 2.2 s
  // and the third has just begun.
  ASSERT_EQ(three.size(), 2u) << "the first item's effect (1.2 s) has ended";
  EXPECT_EQ(three.back()->Widget()->depth(), top - 40) << "20 below the one before";
  EXPECT_FALSE(views[0]->IsOpened() == false);
  // The clock now stands at 3.3 s, just past the third effect's end at 3.2 s.
  RunFor(1.3);
  EXPECT_TRUE(Open<Views::ToastMessageGetManufactureProduction>().empty()) << "closed when the third item's effect ended";
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::FullSceneEffect), 0);
}

// With its only id dropped the burst has nothing to play, so no effect's end could close it. It
// must close by itself within two frames and take its message out of the queue, not only hide its
// view.
TEST_F(ToastEffectViewsTest, AManufactureBurstWithoutAUsableIdClosesAtOnce) {
  auto data = std::make_shared<Views::ToastMessageGetManufactureProduction::Data>();
  data->_completeItems["ore"] = 2;
  Toast::ToastMessage::AddMessage(data);
  StepFrames(2);
  EXPECT_TRUE(Open<Views::ToastMessageGetManufactureProduction>().empty());
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::FullSceneEffect), 0);
}

// Two cameras take part: the start is a point in the scene, seen through the mode's camera, while
// the flight itself belongs to the HUD's camera.
TEST_F(ToastEffectViewsTest, TwoTrailsFlyAtOnceFromTheScenePointToTheHudPointAndClose) {
  auto cameraObject = Engine::SceneObject::Create("modeCamera");
  // The camera is set back so that the start point, at depth 0, lies ten units away from it.
  cameraObject->transform()->position({0, 0, -10});
  auto modeCamera = cameraObject->AddComponent<Engine::Camera>();
  // The hook keeps its own reference to the camera and is read when a trail needs the scene's
  // view, so it must be set before the messages are added.
  Zov::Scene::Ui::Content::HudSeamsOf().GameModeCamera = [modeCamera] { return modeCamera; };
  for (const char* icon : {"icon_a", "icon_b"}) {
    // Each trail gets its own data object; both share start and end and differ only in the icon.
    auto data = std::make_shared<Views::ToastMessageTrailEffect::Data>();
    data->StartWorldPosition = {1, 2, 0};
    data->EndScreenPosition = {40, 60, 0};
    data->BaseIconName = icon;
    Toast::ToastMessage::AddMessage(data);
  }
  auto trails = Open<Views::ToastMessageTrailEffect>();
  ASSERT_EQ(trails.size(), 2u) << "trails overlap";
  for (const auto& trail : trails) {
    auto mover = trail->uiframeMoveCurve;
    ASSERT_TRUE(mover->IsPlaying());
    const auto start = *mover->StartScreenPosition();
    // The expected start is worked out here with the same camera, so the check does not depend on
    // the screen's size.
    const auto seen = modeCamera->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(start.x, seen.x, 1e-3) << "the start is seen through the mode's camera";
    EXPECT_NEAR(mover->EndScreenPosition()->y, 60, 1e-3);
    EXPECT_EQ(mover->RootCamera(), main->UiCamera);
    auto effect = mover->Target()->GetComponentInChildren<Zov::Effect::EffectFrame::FrameData::FxUiCommonResourcesItemGetTrailE01>();
    ASSERT_TRUE(effect) << "the trail effect rides on the flying icon";
  }
  // Both trails have to be finished within 2.1 s, and their messages have to leave the queue along
  // with the views.
  RunFor(2.1);
  EXPECT_TRUE(Open<Views::ToastMessageTrailEffect>().empty());
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 0);
}

}  // namespace
}  // namespace UiWidgetsTest
