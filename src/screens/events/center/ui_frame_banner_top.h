#pragma once
// The event centre's carousel of running events: one banner per event in a
// row, centred one at a time; the centred banner fills its progress sprite
// over the game setting's banner change time on the frame clock and then
// hands over to the next banner (after the last, the first). A row of dots
// shows and picks the centred banner.
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/event_center.h"
#include "platform/engine/routine.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class CenterOnChild;
class Grid;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Event::Center {

class UiFrameBannerIndicator : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiFrameBannerIndicator";
  UiFrameBannerIndicator() = default;
  UiFrameBannerIndicator(const UiFrameBannerIndicator& other);
  ~UiFrameBannerIndicator() override;

  // The toggle template, lit when its banner is centred, and the group that
  // holds one toggle per banner (its object lays them out).
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleItem;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;

  // One toggle per event; the first is selected, told on when it was not lit.
  void Set(const std::vector<Zov::Data::Target::EveneCenter::InformationPtr>& events);
  // Selects that toggle, told on to the carousel when it was not lit yet.
  void SetSelect(int index);
  // Replaces the handler run with a toggle's index when it is turned on.
  UiFrameBannerIndicator& AddOnChange(std::function<void(int)> action);
  void OnChange(int id);
  int Selected() const { return _selected; }
  const std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>>& Dots() const { return _dots; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Zov::Scene::Ui::Utility::UiFrameItemPool<DevKit_::Toggle_::ElementToggle>> _togglePool;
  std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>> _dots;
  std::function<void(int)> _onIndicatorChange;
  int _selected = -1;
  float _dotSpacing = 0;  // the row's own spacing, as the template lays it out
};

class UiFrameBannerTopItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiFrameBannerTopItem";
  static constexpr int32_t kTextTimeLeft = 101562;
  static constexpr const char* kImagePart = "banner";
  static constexpr const char* kClickEventNode = "Zov.Shortcut.Node.ClickEvent";

  UiFrameBannerTopItem() = default;
  UiFrameBannerTopItem(const UiFrameBannerTopItem& other);
  ~UiFrameBannerTopItem() override;

  Engine::Ref<UiWebImage> webimageBanner;
  Engine::Ref<Widgets::Widget> widgetTime, reddot;
  Engine::Ref<Widgets::Label> labelTime, labelProgressValue, labelProgressMission;
  // The two progress lines, each shown only with a text, and their table.
  Engine::Ref<Widgets::Widget> widgetValue, widgetMission;
  Engine::Ref<Widgets::Table> tableEventInformation;
  Engine::Ref<Widgets::Sprite> spriteProgressNextView;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBannerItem;

  // Keeps the event and the callback that runs with this banner's index when
  // its display time is up; stops the display routine.
  UiFrameBannerTopItem& Set(const Zov::Data::Target::EveneCenter::InformationPtr& event, std::function<void(int)> onDurationEnd);
  // Stops the display routine and empties the progress sprite.
  UiFrameBannerTopItem& ResetCycleDelay();
  // Starts the display routine from nothing; it counts while the banner is shown.
  UiFrameBannerTopItem& StartCycleDelay();
  // Whether the banner is the centred one, counting towards the next.
  bool IsCycling() const { return _cycling; }
  // The display time counted so far.
  double Elapsed() const { return _elapsed; }
  // The banner's position among its siblings.
  int Index() const;
  const Zov::Data::Target::EveneCenter::InformationPtr& Event() const { return _event; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EndTimer();
  void ShowTimeLeft(double seconds);
  void RunCycleDelay();
  Engine::Routine CycleDelay();

  Zov::Data::Target::EveneCenter::InformationPtr _event;
  std::function<void(int)> _onDurationEnd;
  Rx::Disposable _timer;
  Engine::RoutineHandle _cycleDelayRoutine;
  double _elapsed = 0;
  bool _cycling = false;
};

class UiFrameBannerTop : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Center.UiFrameBannerTop";
  UiFrameBannerTop() = default;
  UiFrameBannerTop(const UiFrameBannerTop& other);
  ~UiFrameBannerTop() override;

  Engine::Ref<Widgets::Table> tableBanner;
  Engine::Ref<Widgets::CenterOnChild> uicenteronchildBanner;
  Engine::Ref<UiFrameBannerIndicator> uiframeBannerIndicator;
  Engine::Ref<UiFrameBannerTopItem> uiframeBannerItem;

  // One banner per event, in the events' order; centres the banner of the
  // last index when there still is one, else the first.
  UiFrameBannerTop& Set(const std::vector<Zov::Data::Target::EveneCenter::InformationPtr>& events);
  // Centres the banner at that index (past the last: the first).
  void SetBanner(int index);
  int CurrentIndex() const { return _currentIndex; }
  std::vector<Engine::Ref<UiFrameBannerTopItem>> Banners() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnCenter(const Engine::Ref<Engine::SceneObject>& centered);
  // Only the banners in the carousel's view, and two on each side (a slide's
  // and a fling's next stop), are active: a thousand running events keep a
  // handful of banners drawn, stepped and hit-tested, not a thousand.
  void ShowBannersInView();

  std::shared_ptr<Zov::Scene::Ui::Utility::UiFrameItemPool<UiFrameBannerTopItem>> _bannaerPool;
  int _currentIndex = 0;
  uint64_t _centerListener = 0;
  // The run of banners left active, and whether every banner's state is to
  // be set again (after Set, which hands them all out active).
  int _shownFrom = 0, _shownTo = 0;
  bool _showAll = true;
};

}  // namespace Zov::Scene::Ui::Content::Event::Center
