#pragma once
// The endless carousel of the HUD that advertises the running events: a
// default banner followed by every running event the event centre flags for
// the main banner, each drawn from its event picture, with a red dot while
// the event has an alarm. A tap opens the event (or the default banner's
// shortcut). With more than one banner, the grid's children wrap around so
// the carousel can be dragged without end, and it turns one cell further
// every "EVENT_CENTER_BANNER_CHANGE_TIME" seconds from wherever the player
// leaves it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class CenterOnChild;
class DragScrollView;
class Grid;
class ScrollView;
class TextureWidget;
class Widget;
class WrapContent;
}  // namespace Widgets
namespace Zov::Table {
struct event_baseTableItem;
}
namespace Zov::Data::Target {
class EveneCenter;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::MainFrame {

class CarouselTurns;

class UiMainFrameEventBannerItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameEventBannerItem";
  static constexpr const char* BANNER_IMAGE_PART_NAME = "hud";
  static constexpr const char* kClickEventNode = "Zov.Shortcut.Node.ClickEvent";

  UiMainFrameEventBannerItem() = default;
  UiMainFrameEventBannerItem(const UiMainFrameEventBannerItem& other);
  ~UiMainFrameEventBannerItem() override;

  Engine::Ref<Widgets::TextureWidget> textureBanner;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;

  Engine::Ref<UiMainFrameEventBannerItem> Set(const Zov::Table::event_baseTableItem* row, bool draggable,
                                              int32_t shortCutBaseKey);
  Engine::Ref<UiMainFrameEventBannerItem> Refresh();
  void Release();
  // A tap: the key's shortcut, or without a key the event's own screen.
  void OnClick();

  int32_t EventCode() const { return _eventCode; }
  int32_t ShortCutBaseKey() const { return _shortCutBaseKey; }
  Engine::Ref<Event::UiWebImage> WebBanner();
  Engine::Ref<Widgets::DragScrollView> DragScrollView();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Event::UiWebImage> _webBanner;
  Engine::Ref<Widgets::DragScrollView> _dragScrollView;
  int32_t _shortCutBaseKey = 0;
  int32_t _eventCode = 0;
};

class UiMainFrameEventBanner : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameEventBanner";
  static constexpr int32_t DEFAULT_EVENT_BANNER_ID = 999;
  static constexpr const char* kChangeTimeKey = "EVENT_CENTER_BANNER_CHANGE_TIME";

  UiMainFrameEventBanner() = default;
  UiMainFrameEventBanner(const UiMainFrameEventBanner& other);
  ~UiMainFrameEventBanner() override;
  static void RegisterTypes();

  Engine::Ref<UiMainFrameEventBannerItem> uiframeBannerItem;
  Engine::Ref<Widgets::Widget> widgetPooledparent;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Widget> widgetNextTarget;
  Engine::Ref<Widgets::Grid> grid;

  bool Draggable() const { return _eventBaseItems.size() > 1; }
  const std::vector<Engine::Ref<UiMainFrameEventBannerItem>>& VisibleItems() const { return _visibleItems; }
  Engine::Ref<Widgets::WrapContent> WrapContent() const { return _wrapContent; }
  bool IsTurning() const { return _turning; }

  void OnUpdateEventInformation(const std::shared_ptr<Zov::Data::Target::EveneCenter>& center);
  void ResetBanner();
  void OnInitializeItem(const Engine::Ref<Engine::SceneObject>& child, int wrapIndex, int realIndex);
  void MoveNextBanner(const Engine::Ref<Engine::SceneObject>& centered);
  void StopMoveNextBannerRoutine();
  void MoveNextBannerRoutine(const Engine::Ref<Engine::SceneObject>& centered);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGridRepositioned();
  int32_t ShortcutKeyOf(const Zov::Table::event_baseTableItem* row) const;
  void SubscribeEventEnds(const std::vector<int32_t>& eventCodes);
  void Unbind();

  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  Engine::Ref<Widgets::WrapContent> _wrapContent;
  // One frame subscription serves turn after turn while the carousel keeps
  // turning: a turn started from the subscription's own call only restarts
  // its count. It goes when the turning stops.
  Rx::Disposable _rotateBanner;
  bool _turning = false;
  bool _inTurnTick = false;
  // Its turns, listed for the benchmark while it lives.
  int64_t _turns = 0;
  std::unique_ptr<CarouselTurns> _listed;
  double _turnWait = 0.0;
  double _turnElapsed = 0.0;
  // A turn started during the update phase counts from the next frame's.
  int64_t _turnQuietFrame = -1;
  // The shown rows by key: the tables are loaded again at each session start,
  // so a row is looked up where it is used.
  std::vector<int32_t> _eventBaseItems;
  std::vector<Engine::Ref<UiMainFrameEventBannerItem>> _visibleItems;
  std::vector<Engine::Ref<UiMainFrameEventBannerItem>> _pool;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableEventTimers;
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  uint64_t _centerListener = 0;
  uint64_t _repositionListener = 0;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
