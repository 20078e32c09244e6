// An icon of the shared pool starts every use as it was made: neither the
// actions nor the marks an earlier owner gave it survive, whether the pool
// hands it out again or a slot keeps it while its row is handed out again.
// Driven by taps on the icon through the UI camera.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../widgets_fixture.h"
#include "core/ui/template_file.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::UiIconItem;
using Zov::Scene::Ui::Content::UiItem;
namespace TTable = Zov::Table;

class IconHandOutTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    ASSERT_TRUE(TTable::Manager::item_base.LoadTable(R"([
      {"KEY": 200301, "CODE": 2003, "GRADE": 3, "PROTECT": 1},
      {"KEY": 110101, "CODE": 1101, "GRADE": 1}])", false));
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = kept[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    InstallFrames({});
    slot = Engine::SceneObject::Create("slot")->AddComponent<Widgets::Widget>();
    slot->transform()->SetParent(main->transform(), false);
    slot->width(160);
    slot->height(160);
  }
  void TearDown() override {
    TTable::Manager::item_base.LoadTable("[]", false);
    WidgetsFixture::TearDown();
  }

  // Placed as the slots place it.
  Ref<UiIconItem> Take(Zov::Scene::Ui::IconHandle<UiIconItem>& handle) {
    handle = UiIconItem::Get();
    if (!handle) return {};
    auto icon = handle->Target();
    icon->sceneObject()->SetActive(true);
    Zov::Scene::Ui::Utility::Extensions::SetParentFit(icon, slot->transform());
    return icon;
  }
  // What an owner that makes its icon tappable gives it: an item with every
  // mark, a grey look, a click and a long-press action.
  static void UseWithEverything(const Ref<UiIconItem>& icon, int& clicks) {
    icon->Set(200301, 3, true);
    icon->SetIsLocked(true);
    icon->SetIsTimeLimit(true);
    icon->SetValue("1h");
    icon->SetGrayScaler(true);
    icon->SetClickAction([&clicks] { ++clicks; });
    icon->SetClickLongAction([](bool) {});
    icon->Collider()->enabled(true);
  }
  // What the icon shows and holds, for comparing with a fresh one.
  static std::string Marks(const Ref<UiIconItem>& icon) {
    const auto shown = [](const auto& part) { return part && part->sceneObject()->activeSelf() ? "1" : "0"; };
    const auto grey = icon->sceneObject()->GetComponent<XUIGrayScaler>();
    const auto element = icon->sceneObject()->GetComponent<DevKit_::Button_::ElementButton>();
    return std::string("key=") + std::to_string(icon->ItemKey()) + " new=" + shown(icon->widgetIconNew) +
           " lock=" + shown(icon->widgetLocked) + " limit=" + shown(icon->buttonItemLimit) +
           " protected=" + shown(icon->widgetIconProtected) + " value=" + shown(icon->widgetValueRoot) + "/" +
           icon->labelValue->text() + " count=" + shown(icon->widgetCountRoot) + "/" + icon->labelCount->text() +
           " picture=" + icon->SpriteIcon->spriteName + " frame=" + icon->SpriteBackground->spriteName +
           " grey=" + (grey && grey->isGray() ? "1" : "0") + " colour=" + std::to_string(icon->SpriteIcon->color.r) +
           " long=" + (element && element->OnLongPressButton ? "1" : "0") +
           " handlers=" + std::to_string(element ? element->onClick.size() : 0);
  }

  std::map<std::string, std::shared_ptr<Engine::Template>> kept;
  Ref<Widgets::Widget> slot;
};

TEST_F(IconHandOutTest, AnIconTakenAgainRunsNothingAndShowsNothingOfItsLastOwner) {
  Zov::Scene::Ui::IconHandle<UiIconItem> first, fresh, second;
  int firstClicks = 0, secondClicks = 0;
  // A second new icon, kept out, shows what an icon shows as made.
  auto made = Take(fresh);
  ASSERT_TRUE(made);
  const std::string madeMarks = Marks(made);
  auto icon = Take(first);
  ASSERT_TRUE(icon);
  ASSERT_NE(made.Get(), icon.Get());
  made->sceneObject()->SetActive(false);
  UseWithEverything(icon, firstClicks);
  Tap(icon);
  ASSERT_EQ(firstClicks, 1) << "the first owner's tap reaches its action";
  first->RestoreToPool();

  auto again = Take(second);
  ASSERT_EQ(again.Get(), icon.Get()) << "the idle icon is handed out again";
  EXPECT_EQ(Marks(again), madeMarks);
  again->Collider()->enabled(true);
  Tap(again);
  EXPECT_EQ(firstClicks, 1) << "a tap on it runs nothing of its last owner";

  again->Set(110101, 5);
  again->SetClickAction([&secondClicks] { ++secondClicks; });
  again->Collider()->enabled(true);
  Tap(again);
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(secondClicks, 1) << "only the new owner's action runs";
}

// The size a slot fitted its icon to is that slot's: the next owner sees the
// icon at its made size, unless its own slot fits it (a slot root with no
// rectangle of its own leaves the icon as it comes).
TEST_F(IconHandOutTest, AnIconTakenAgainHasItsMadeSizeUnlessItsNewSlotFitsIt) {
  Zov::Scene::Ui::IconHandle<UiIconItem> fresh, first, second, third;
  fresh = UiIconItem::Get();
  ASSERT_TRUE(fresh);
  const auto madeWidget = fresh->Target()->sceneObject()->GetComponent<Widgets::Widget>();
  const int madeWidth = madeWidget->width(), madeHeight = madeWidget->height();
  ASSERT_NE(madeWidth, slot->width()) << "the fitted size must differ from the made one";
  auto icon = Take(first);
  ASSERT_TRUE(icon);
  const auto widget = icon->sceneObject()->GetComponent<Widgets::Widget>();
  ASSERT_EQ(widget->width(), 160) << "fitted to its slot";
  first->RestoreToPool();

  const auto bare = Engine::SceneObject::Create("bareRoot");
  bare->transform()->SetParent(main->transform(), false);
  second = UiIconItem::Get();
  ASSERT_TRUE(second);
  ASSERT_EQ(second->Target().Get(), icon.Get()) << "the idle icon is handed out again";
  Zov::Scene::Ui::Utility::Extensions::SetParentFit(second->Target(), bare->transform());
  EXPECT_EQ(widget->width(), madeWidth);
  EXPECT_EQ(widget->height(), madeHeight);
  second->RestoreToPool();

  slot->width(84);
  slot->height(84);
  ASSERT_EQ(Take(third).Get(), icon.Get());
  EXPECT_EQ(widget->width(), 84) << "a slot that fits it still does";
  EXPECT_EQ(widget->height(), 84);
}

// A slot keeps its icon for its whole life: the icon starts each use of the
// slot's row as made, when the row is handed out again.
TEST_F(IconHandOutTest, AnIconKeptByTheSlotOfARowHandedOutAgainRunsNothingOfTheRowsLastEntry) {
  auto sample = Engine::SceneObject::Create("row");
  sample->transform()->SetParent(main->transform(), false);
  auto sampleWidget = sample->AddComponent<Widgets::Widget>();
  sampleWidget->width(160);
  sampleWidget->height(160);
  auto sampleSlot = sample->AddComponent<UiItem>();
  sampleSlot->IconRoot = sample->transform();
  auto rows = std::make_unique<Zov::Scene::Ui::Utility::UiFrameItemPool<UiItem>>(sampleSlot);

  int clicks = 0;
  auto row = rows->Pop(main);
  ASSERT_TRUE(row);
  auto icon = row->IconItem();
  ASSERT_TRUE(icon);
  const std::string madeMarks = Marks(icon);
  UseWithEverything(icon, clicks);
  Tap(icon);
  ASSERT_EQ(clicks, 1);
  rows->Push(row);

  auto again = rows->Pop(main);
  ASSERT_EQ(again.Get(), row.Get());
  ASSERT_EQ(again->IconItem().Get(), icon.Get()) << "the slot keeps its icon";
  EXPECT_EQ(Marks(icon), madeMarks);
  icon->Collider()->enabled(true);
  Tap(icon);
  EXPECT_EQ(clicks, 1) << "the row's last entry's action is gone";
}

// A row that takes its icon as it wakes and gives it back while away, as
// the mail's fleet rows do.
class WakingIconRow : public Engine::Component {
 public:
  Zov::Scene::Ui::IconHandle<UiIconItem> handle;

 protected:
  void OnEnable() override {
    handle = UiIconItem::Get();
    if (!handle) return;
    auto icon = handle->Target();
    icon->sceneObject()->SetActive(true);
    Zov::Scene::Ui::Utility::Extensions::SetParentFit(icon, transform());
  }
  void OnDisable() override {
    if (handle) handle->RestoreToPool();
    handle = nullptr;
  }
};

// Its icon is given back while the row is away and may go to another row:
// putting the row back touches no icon but the one it holds then.
TEST_F(IconHandOutTest, ARowHandedOutAgainLeavesTheIconItGaveBackToItsNewOwner) {
  auto sample = Engine::SceneObject::Create("row");
  sample->transform()->SetParent(main->transform(), false);
  sample->AddComponent<Widgets::Widget>();
  auto rows = std::make_unique<Zov::Scene::Ui::Utility::UiFrameItemPool<WakingIconRow>>(
      sample->AddComponent<WakingIconRow>());
  auto first = rows->Pop(main), second = rows->Pop(main);
  ASSERT_TRUE(first && second && first->handle && second->handle);
  const auto firstIcon = first->handle->Target();
  rows->PushAll();

  // The row handed out first takes the icon the other row gave back and
  // shows an item on it; then the other row is handed out again.
  auto next = rows->Pop(main);
  ASSERT_TRUE(next && next->handle);
  ASSERT_NE(next.Get(), first.Get());
  ASSERT_EQ(next->handle->Target().Get(), firstIcon.Get()) << "the icon the other row had";
  firstIcon->Set(110101, 5);
  ASSERT_EQ(rows->Pop(main).Get(), first.Get());
  EXPECT_EQ(firstIcon->transform()->parent(), next->transform());
  EXPECT_EQ(firstIcon->ItemKey(), 110101);
  EXPECT_TRUE(firstIcon->widgetCountRoot->sceneObject()->activeSelf()) << "its new owner's count";
  EXPECT_EQ(firstIcon->labelCount->text(), "5");
  EXPECT_FALSE(firstIcon->widgetIconNew->sceneObject()->activeSelf()) << "no mark the icon was made with";
}

}  // namespace
}  // namespace UiWidgetsTest
