#pragma once
// The toast views the facade posts to: the centre and bottom scrolling lines
// (a text, or an item, a resource or a ship beside one) and the received-
// items burst. Each is a frame the toast page opens for its lane's first
// message; it reads that message's data when it opens and closes itself when
// its time is over, and the page then moves the lane on.
//
// A scroll view keeps one list of lines open while any line shows and takes
// the later messages of its lane into it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/number/number.h"
#include "core/x/ordered_map.h"
#include "data/records/commander_records.h"
#include "data/store/local/toast_message.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
}
namespace Widgets {
class Grid;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::ToastMessage::Frame {
class ToastMessageFrameScroll;
class ToastMessageFrameRewardItem;
class ToastMessageFrameMoveOnTheCurve;
}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}
namespace Zov::Data::Target {
struct Item;
}

namespace Zov::Scene::Ui::Content::ToastMessage {

// What a scrolling line shows: a text, or an item, a resource or a ship and
// its count beside it. A line is an item row when ItemId is set, else an icon
// row when onSetSpriteIcon is set, else a text row.
struct ScrollToastData : Zov::Data::Local::ToastMessage::IToastData {
  std::function<void(const Engine::Ref<Widgets::Sprite>&)> onSetSpriteIcon;
  std::string text;
  int32_t itemId = 0;
  int32_t ResourceType = 0;
  int32_t ShipId = 0;
  int32_t Count = 0;
};

// The two scroll views' common part: the lane's messages go into one list,
// each line shown for the game setting `ShowTimeKey` (seconds; 0 when
// missing); the frame closes when its last line has faded.
class ScrollToastView : public Vantel::Framework::UI::UiFrame {
 public:
  // Between two lines taken from the lane.
  static constexpr double kNextLineWait = 0.05;

  ScrollToastView() = default;
  ScrollToastView(const ScrollToastView& other);
  ~ScrollToastView() override;

  Engine::Ref<Frame::ToastMessageFrameScroll> uiframeItemList;

  void OnOpen() override;
  void OnClose() override;
  // Adds the lane's current message as a line (UI sound 301005); nothing
  // without one.
  void AddMessage();
  bool IsLoopRunning() const { return static_cast<bool>(_loop); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  virtual std::shared_ptr<ScrollToastData> CurrentData() const = 0;
  virtual void RemoveCurrentData() const = 0;
  virtual Zov::Data::Local::ToastMessage::ToastCategory Lane() const = 0;
  virtual const char* ShowTimeKey() const = 0;
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoopStep();
  void StopLoop();
  Rx::Disposable _loop;
  double _loopWait = 0.0;
};

class ToastMessageCenterScroll : public ScrollToastView {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageCenterScroll";
  struct Data : ScrollToastData {
    Data& SetText(const std::string& text);
    // Without a description: "X <count>   " (a count of 1 or more) and the
    // item's name.
    Data& SetItem(int32_t itemId, int32_t count, const std::string& description);
    // Without a description: "X <count>   " and the resource's name, whatever the count.
    Data& SetResource(int32_t resourceType, int32_t count, const std::string& description);
  };
  ToastMessageCenterScroll() = default;
  ToastMessageCenterScroll(const ToastMessageCenterScroll& other);
  ~ToastMessageCenterScroll() override;

 protected:
  std::shared_ptr<ScrollToastData> CurrentData() const override;
  void RemoveCurrentData() const override;
  Zov::Data::Local::ToastMessage::ToastCategory Lane() const override {
    return Zov::Data::Local::ToastMessage::ToastCategory::CenterScroll;
  }
  const char* ShowTimeKey() const override { return "TOAST_CENTER_ANI_TIME"; }
};

class ToastMessageBottomScroll : public ScrollToastView {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageBottomScroll";
  struct Data : ScrollToastData {
    Data& SetText(const std::string& text);
    Data& SetItem(int32_t itemId, int32_t count, const std::string& description);
    Data& SetShip(int32_t shipId, const std::string& description);
  };
  ToastMessageBottomScroll() = default;
  ToastMessageBottomScroll(const ToastMessageBottomScroll& other);
  ~ToastMessageBottomScroll() override;

 protected:
  std::shared_ptr<ScrollToastData> CurrentData() const override;
  void RemoveCurrentData() const override;
  Zov::Data::Local::ToastMessage::ToastCategory Lane() const override {
    return Zov::Data::Local::ToastMessage::ToastCategory::BottomScroll;
  }
  const char* ShowTimeKey() const override { return "TOAST_BOTTOM_ANI_TIME"; }
};

// Pages of reward icons that appear on a grid one by one, stay, and fly off
// to the exit points of items and resources. Bursts overlap: the lane moves
// on as soon as one opens.
class ToastMessageRewardItems : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageRewardItems";
  static constexpr int32_t kSoundAppear = 301011;
  static constexpr int32_t kSoundExit = 301012;
  // One entry of a page: a resource with its count, or an item with its count.
  class IReward {
   public:
    virtual ~IReward() = default;
  };
  class RewardResource : public IReward {
   public:
    explicit RewardResource(int32_t resourceType) : _resourceType(resourceType) {}
    // Held to the count's range: amounts come from server answers.
    void AddCount(int32_t count) { _count = Zov::Number::ClampTo<int32_t>(Zov::Number::Add(_count, count)); }
    int32_t _resourceType = 0;
    int32_t _count = 0;
  };
  class RewardItem : public IReward {
   public:
    explicit RewardItem(int32_t itemKey) : _itemKey(itemKey) {}
    void AddCount(int32_t count) { _itemCount = Zov::Number::ClampTo<int32_t>(Zov::Number::Add(_itemCount, count)); }
    int32_t _itemKey = 0;
    int32_t _itemCount = 0;
  };
  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    // The item records in the order they were added (their expiry unused).
    std::vector<Zov::Data::Source::Packet::Item> RewardItems;
    // Resource type to its entry, in the order the types were first added.
    Zov::X::OrderedMap<int32_t, std::shared_ptr<RewardResource>> RewardResources;
    Data& AddItem(const std::string& itemId, int32_t count);
    Data& AddItems(const std::vector<Zov::Data::Source::Packet::Item>& items);
    Data& AddItems(const Zov::X::OrderedMap<std::string, int32_t>& items);
    // Inventory entries: the id in decimal and the count.
    Data& AddItems(const std::vector<Zov::Data::Target::Item>& items);
    // Adds to the type's count (a new type goes last, from 0).
    Data& AddResource(int32_t resourceType, int32_t amount);
  };

  ToastMessageRewardItems();
  ToastMessageRewardItems(const ToastMessageRewardItems& other);
  ~ToastMessageRewardItems() override;

  Engine::Ref<Widgets::Grid> gridVisibleItems;
  Engine::Ref<Widgets::Widget> widgetPooledItems;
  Engine::Ref<Widgets::Widget> widgetPivotExitItem;
  Engine::Ref<Widgets::Widget> widgetPivotExitResource;
  Engine::Ref<Frame::ToastMessageFrameRewardItem> uiframeItem;
  int32_t _rowItemCount = 6;
  int32_t _columnItemCount = 5;
  float _nextRowInterval = 1.5f;
  float _nextItemInterval = 0.3f;
  Engine::Vector2 _displayTimeRange{2.0f, 5.0f};
  Engine::AnimationCurve _exitMoveCurve;
  Engine::Vector2 _exitTimeRange{1.0f, 3.0f};
  Engine::AnimationCurve _exitDelayCurve;

  int32_t MaxItemCountPerPage() const { return _rowItemCount * _columnItemCount; }
  const std::vector<std::shared_ptr<IReward>>& Rewards() const { return _rewardItems; }
  const std::vector<Engine::Ref<Frame::ToastMessageFrameRewardItem>>& VisibleItems() const { return _visibleItems; }
  int32_t CurrentPage() const { return _currentPage; }
  int32_t MaxPage() const { return _maxPage; }
  // Seconds a page of n items stays before it leaves, and the time its exit spreads over.
  float DisplayTime(int n) const;
  float ExitTime(int n) const;

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartPage();
  void ClearPage();
  void StopRoutine();

  Engine::Ref<Engine::Transform> _exitResourcePivot;
  Engine::Ref<Engine::Transform> _exitItemPivot;
  std::vector<Engine::Ref<Frame::ToastMessageFrameRewardItem>> _visibleItems;
  std::vector<Engine::Ref<Frame::ToastMessageFrameRewardItem>> _poolItems;
  std::vector<std::shared_ptr<IReward>> _rewardItems;
  int32_t _currentPage = 0;
  int32_t _maxPage = 0;
  Rx::Disposable _pageRoutine;
};

// The burst of collected manufacture products: one pair of effects per item,
// one after another; bursts follow one another on the full-scene lane.
class ToastMessageGetManufactureProduction : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageGetManufactureProduction";
  static constexpr const char* kEffectItem = "fx_ui_lobby_uimodulemanufactureproduction_item";
  static constexpr const char* kEffectItemGet = "fx_ui_lobby_uimodulemanufactureproduction_item_get";
  // Each item's effects draw this much below the one before.
  static constexpr int32_t kDepthStep = 20;
  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    // Item id (decimal text) to count, in the order collected.
    Zov::X::OrderedMap<std::string, int32_t> _completeItems;
  };

  ToastMessageGetManufactureProduction() = default;
  ToastMessageGetManufactureProduction(const ToastMessageGetManufactureProduction& other);
  ~ToastMessageGetManufactureProduction() override;

  Engine::Ref<Widgets::Widget> widgetPivotEffect;
  Engine::Ref<Widgets::Widget> widgetPivotItem;
  float _showDelay = 1.0f;

  ToastMessageGetManufactureProduction& SetShowDelay(float seconds);
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopRoutine();
  Rx::Disposable _effectRoutine;
};

// One icon flying on a curve from a point of the 3D scene to a point of the
// HUD, on the overlap lane so that several fly at once.
class ToastMessageTrailEffect : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageTrailEffect";
  static constexpr const char* kEffectTrail = "fx_ui_common_resources_item_get_trail_e01";
  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    Engine::Vector3 StartWorldPosition;
    // In pixels.
    Engine::Vector3 EndScreenPosition;
    // The flying icon's sprite name; when empty, FunctionSetSprite sets it.
    std::string BaseIconName;
    std::function<void(const Engine::Ref<Widgets::Sprite>&)> FunctionSetSprite;
  };

  ToastMessageTrailEffect() = default;
  ToastMessageTrailEffect(const ToastMessageTrailEffect& other);
  ~ToastMessageTrailEffect() override;

  Engine::Ref<Frame::ToastMessageFrameMoveOnTheCurve> uiframeMoveCurve;

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _effectHandler;
  Rx::Disposable _closeLater;
};

// Enters the views with the toast queue (once).
void RegisterFacadeToastViews();

// The full-scene toast of the parts a manufacture collection brought (item
// key to count), after the views are entered: the queue drops a toast whose
// view it does not know.
void PostManufactureProductionToast(const Zov::X::OrderedMap<std::string, int32_t>& materials);

}  // namespace Zov::Scene::Ui::Content::ToastMessage
