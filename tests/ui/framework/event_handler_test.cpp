// Data binding of frames: a handler follows its frame's events, updates what
// the frame shows while bound and ends with the frame's object.
#include "ui/framework/event_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "data/records/module_records.h"
#include "data/records/source_data.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/managed_data.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "support/loop_fixture.h"
#include "ui/framework/disposable_control_ui.h"

namespace {

using Zov::Data::Manager;
using Zov::Scene::Ui::DisposableControlUi;
using Zov::Scene::Ui::EventBind;
using Zov::Scene::Ui::EventHandler;
using Zov::Scene::Ui::EventHandlerExtensions;
using Zov::Scene::Ui::EventModuleHandler;
using Zov::Scene::Ui::UiFrame;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

// Drives data-bound handlers through their whole life and checks who is told of each update. The
// fixture resets the static manager, registers one Gold container and builds a frame with a label;
// Post then sends a record through the manager into that container, whose callbacks reach the
// bound handlers. The container's callback count shows which subscriptions remain. The later tests
// use the same manager with module handlers, and end with a control that holds one disposable at a
// time.
struct GoldRec : Zov::Data::SourceData {
  ZOV_RECORD(GoldRec, Zov::Data::SourceData, "UiBindTest.GoldRec")
  int value = 0;
  GoldRec() = default;
  explicit GoldRec(int v) : value(v) {}
};

class Gold : public Zov::Data::ITargetData<GoldRec> {
 public:
  static constexpr const char* FullName = "UiBindTest.Gold";
  // The amount is replaced, not added to: Post(10) followed by Post(25) leaves 25. The source is
  // dereferenced directly, so it must not be null.
  bool UpdateBy(const std::shared_ptr<GoldRec>& source) override {
    amount = source->value;
    return true;
  }
  int amount = 0;
};

// A frame with a label that shows the gold while its handler is bound.
class GoldBar : public UiFrame {
 public:
  Engine::Ref<Widgets::Label> label;
  // Held here as well as by the frame, so a test can ask for its bound state between frame events.
  std::shared_ptr<Zov::Scene::Ui::IEventHandler> handler;
  // The action captures a raw this, which relies on the handler ending together with the frame's
  // object. The label is read when the action runs, not here, but it must be set before the first
  // update arrives while bound.
  void SetUp(EventBind mode) {
    handler = EventHandlerExtensions::BindEvent<Gold>(
        Engine::Ref<UiFrame>(this), [this](const std::shared_ptr<Gold>& g) { label->text(std::to_string(g->amount)); },
        mode);
  }
};

class EventHandlerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
    // Created after the reset, which would otherwise drop its registration; holding this pointer
    // alone does not keep the manager delivering to it.
    box = Zov::Data::ManagedData<Gold, GoldRec>::Create(std::make_shared<Gold>());
    auto object = Engine::SceneObject::Create("GoldBar");
    frame = object->AddComponent<GoldBar>();
    auto child = Engine::SceneObject::Create("label");
    child->transform()->SetParent(object->transform());
    frame->label = child->AddComponent<Widgets::Label>();
    // A text no amount can produce, so any update that reaches the label is visible.
    frame->label->text("-");
  }
  void Post(int gold) { Manager::UpdateSourceData({std::make_shared<GoldRec>(gold)}); }
  std::string Shown() { return frame->label->text(); }

  std::shared_ptr<Zov::Data::ManagedData<Gold, GoldRec>> box;
  Engine::Ref<GoldBar> frame;
};

TEST_F(EventHandlerTest, AnOpenAndCloseHandlerUpdatesTheLabelOnlyWhileItsFrameIsOpen) {
  frame->SetUp(EventBind::OpenAndClose);
  Post(10);
  EXPECT_EQ(Shown(), "-");  // not open yet
  EXPECT_FALSE(frame->handler->IsBind());

  frame->OnOpen();
  EXPECT_TRUE(frame->handler->IsBind());
  EXPECT_EQ(Shown(), "-");  // binding does not call the action
  Post(25);
  EXPECT_EQ(Shown(), "25");

  frame->OnClose();
  Post(40);
  EXPECT_EQ(Shown(), "25");
  // Closing takes the callback out of the container; the handler does not merely ignore what it is
  // told.
  EXPECT_EQ(box->CallbackCount(), 0u);

  // Every opening of the pooled frame binds again, at the end of the order.
  std::vector<std::string> order;
  // Added while the handler is unbound, so the reopening below registers after it.
  box->AddCallback(Zov::Data::MakeCallback<Gold>([&](const auto&) { order.push_back("other"); }));
  frame->OnOpen();
  // This callback reads the label as it runs. The label still showed 25 before the post, so "last
  // 50" proves the handler ran ahead of it.
  box->AddCallback(Zov::Data::MakeCallback<Gold>([&](const auto&) { order.push_back("last " + Shown()); }));
  Post(50);
  EXPECT_EQ(Shown(), "50");
  EXPECT_EQ(order, (std::vector<std::string>{"other", "last 50"}));

  // Destroying the frame's object ends the handler: it no longer reacts.
  auto handler = frame->handler;
  // The local copy above keeps the handler reachable once its frame is gone.
  Engine::DestroyImmediate(frame->sceneObject());
  EXPECT_FALSE(handler->IsBind());
  // The two left are "other" and "last"; the handler's own was the third.
  EXPECT_EQ(box->CallbackCount(), 2u);
}

TEST_F(EventHandlerTest, EachModeBindsOnItsOwnEventsAndEveryFrameHandlerEndsWithTheFrame) {
  struct Case {
    EventBind mode;
    // The state expected after OnOpen alone, and whether OnWakeUp binds by itself.
    bool boundByOpen, boundByWake;
  };
  for (const Case c : {Case{EventBind::OpenAndClose, true, false}, Case{EventBind::WakeUpAndSleep, false, true},
                       Case{EventBind::None, false, false}}) {
    auto object = Engine::SceneObject::Create("F");
    auto f = object->AddComponent<UiFrame>();
    auto h = EventHandler<Gold>::Create([](const auto&) {}, f, c.mode);
    // Watches the handler's lifetime without extending it.
    std::weak_ptr<Zov::Scene::Ui::IEventHandler> weak = h;
    f->OnOpen();
    EXPECT_EQ(h->IsBind(), c.boundByOpen) << static_cast<int>(c.mode);
    f->OnWakeUp();
    // OnWakeUp does not undo an earlier binding: in OpenAndClose mode the handler is already bound
    // here and stays so through OnSleep, until OnClose.
    EXPECT_EQ(h->IsBind(), c.boundByOpen || c.boundByWake) << static_cast<int>(c.mode);
    f->OnSleep();
    EXPECT_EQ(h->IsBind(), c.boundByOpen) << static_cast<int>(c.mode);
    f->OnClose();
    EXPECT_FALSE(h->IsBind());
    // Gives every mode, None included, one live callback for the frame's destruction to remove.
    h->Bind();  // an explicit bind is the holder's own
    h.reset();  // the frame holds it now
    ASSERT_FALSE(weak.expired()) << static_cast<int>(c.mode);
    EXPECT_EQ(box->CallbackCount(), 1u);
    Engine::DestroyImmediate(object);
    EXPECT_TRUE(weak.expired()) << static_cast<int>(c.mode);  // disposed, unbound and let go
    EXPECT_EQ(box->CallbackCount(), 0u);
  }
}

TEST_F(EventHandlerTest, BindUnbindAndDisposeAreIdempotentAndAFramelessHandlerIsItsHoldersToDrive) {
  int told = 0;
  auto h = EventHandler<Gold>::Create([&](const auto&) { ++told; });
  EXPECT_FALSE(h->Frame());
  h->Unbind();  // nothing
  h->Bind();
  // A second callback here would make the count 2 and let Post(1) raise told to 2.
  h->Bind();
  EXPECT_EQ(box->CallbackCount(), 1u);
  Post(1);
  EXPECT_EQ(told, 1);
  h->Dispose();
  h->Dispose();
  EXPECT_FALSE(h->IsBind());
  EXPECT_EQ(box->CallbackCount(), 0u);

  // A handler made while its frame is open waits for the next opening.
  frame->OnOpen();
  // The frame's OnOpen has already passed, so creating the handler now leaves it unbound and 7
  // never reaches the label.
  frame->SetUp(EventBind::OpenAndClose);
  Post(7);
  EXPECT_EQ(Shown(), "-");
  frame->OnClose();
  frame->OnOpen();
  Post(8);
  EXPECT_EQ(Shown(), "8");

  // Without a container for the key the handler is marked bound and told nothing.
  Manager::Reset();
  auto lonely = EventHandler<Gold>::Create([&](const auto&) { ++told; });
  lonely->Bind();
  EXPECT_TRUE(lonely->IsBind());
  lonely->Unbind();
  EXPECT_FALSE(lonely->IsBind());
}

TEST_F(EventHandlerTest, ModuleHandlersSeeTheirModuleAsTheirClassOrNullAndByTypeCoversTheModulesOfTheBind) {
  auto radar = std::make_shared<P::radar_module>();
  radar->module_id = "r";
  radar->module_type = "radar";
  auto radar2 = std::make_shared<P::radar_module>();
  radar2->module_id = "r2";
  radar2->module_type = "radar";
  Manager::Module::Resister(radar);
  Manager::UpdateSourceData({radar});  // its type is known once its record is in

  std::vector<std::string> told;
  auto asRadar = EventModuleHandler<T::RadarData>::Create(
      "r", [&](const std::shared_ptr<T::RadarData>& m) { told.push_back(m ? "radar " + m->ModuleId() : "radar null"); });
  // Same id as above but another class: module "r" is a radar, so the callback still runs, with
  // null, and records "mine null".
  auto asMine = EventModuleHandler<T::MineData>::Create(
      "r", [&](const std::shared_ptr<T::MineData>& m) { told.push_back(m ? "mine" : "mine null"); });
  auto byType = Zov::Scene::Ui::EventModuleHandlerByType::Create(
      Zov::Data::EModuleType::radar, [&](const std::shared_ptr<T::ModuleData>& m) { told.push_back("type " + m->ModuleId()); });
  asRadar->Bind();
  asMine->Bind();
  byType->Bind();
  Manager::Module::Resister(radar2);  // after the bind: not covered
  Manager::UpdateSourceData({radar, radar2});
  // The order follows the three Bind calls. radar2 was in the same update, yet no "type r2"
  // appears.
  EXPECT_EQ(told, (std::vector<std::string>{"radar r", "mine null", "type r"}));

  told.clear();
  // Three ways to stop listening: disposing, dropping the last holder, and unbinding. The update
  // that follows would reach all three if they were still bound.
  asRadar->Dispose();
  asMine.reset();  // dropped while bound: the store's registration calls nothing
  byType->Unbind();
  Manager::UpdateSourceData({radar});
  EXPECT_TRUE(told.empty());
}

TEST_F(EventHandlerTest, AControlHoldsOneRunningSubscriptionUntilItsObjectIsDisabled) {
  auto object = Engine::SceneObject::Create("W");
  auto control = object->AddComponent<DisposableControlUi>();
  std::vector<std::string> ended;
  // The name is captured by value because the parameter is gone by the time the disposable ends;
  // the list is captured by reference so the test sees each ending.
  auto running = [&](const std::string& name) { return Rx::Disposable::Create([&ended, name] { ended.push_back(name); }); };
  control->Cancelable(running("a"));
  control->Cancelable(running("b"));  // ends a
  control->Cancelable(Rx::Disposable());  // ends b, holds nothing
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "b"}));
  control->Cancelable(running("c"));
  object->SetActive(false);
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "b", "c"}));
  object->SetActive(true);
  control->Cancelable(running("d"));  // starts afresh
  // Destroying the object while it is active ends the held subscription too. Each name appears
  // once in the list, so nothing already replaced is ended again.
  Engine::DestroyImmediate(object);
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "b", "c", "d"}));
}

}  // namespace
