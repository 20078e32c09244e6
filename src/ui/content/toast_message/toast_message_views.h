#pragma once
// The toast views the facade posts to: the centre and bottom scrolling lines
// (a text, or an item, a resource or a ship beside one) and the received-
// items burst. Each is a frame the toast page opens for its lane's first
// message; it reads that message's data when it opens and closes itself when
// its time is over, and the page then moves the lane on.
//
// A scroll view keeps one list of lines open while any line shows and takes
// the later messages of its lane into it. The burst's flying icons are not
// built: it lists its entries for the time its first page would show and
// leave.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/x/ordered_map.h"
#include "data/store/local/toast_message.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
}
namespace Zov::Scene::Ui::Content::ToastMessage::Frame {
class ToastMessageFrameScroll;
}

namespace Zov::Scene::Ui::Content::ToastMessage {

// What a scrolling line shows: a text, or an item, a resource or a ship and
// its count beside it. A line is an item row when ItemId is set, else an icon
// row when onSetSpriteIcon is set, else a text row.
struct ScrollToastData : Zov::Data::Local::ToastMessage::IToastData {
  std::function<void(const Engine::Ref<Widgets::Sprite>&)> onSetSpriteIcon;
  std::string Text;
  int32_t ItemId = 0;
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

class ToastMessageRewardItems : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageRewardItems";
  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    // (item id, count) in order.
    std::vector<std::pair<std::string, int32_t>> Items;
    // (resource type, amount) in the order the types were first added.
    std::vector<std::pair<int32_t, int32_t>> Resources;
    Data& AddItems(const std::vector<std::pair<std::string, int32_t>>& items);
    // Adds to the type's amount (a new type goes last).
    Data& AddResource(int32_t resourceType, int32_t amount);
  };
  // The most entries one page shows.
  static constexpr int kMaxItemCountPerPage = 30;

  ToastMessageRewardItems() = default;
  ToastMessageRewardItems(const ToastMessageRewardItems& other);
  ~ToastMessageRewardItems() override;

  Engine::Ref<Widgets::Label> labelText;

  void OnOpen() override;
  // Lists the current message's entries (resources first) and closes the
  // frame when the page's display and exit times are over; without a
  // message, closes the frame at once.
  void StartPage();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<Rx::SerialDisposable> _pageRoutine = std::make_shared<Rx::SerialDisposable>();
};

// The burst of collected manufacture products, one after another on the
// full-scene effect lane (its view is the full-scene effect's, not built).
class ToastMessageGetManufactureProduction {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageGetManufactureProduction";
  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    // Item id (decimal text) to count, in the order collected.
    Zov::X::OrderedMap<std::string, int32_t> _completeItems;
  };
};

// One icon flying from a point of the 3D scene to a point of the HUD, on the
// overlap lane so that several fly at once (its view, the curve mover, is
// not built).
class ToastMessageTrailEffect {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageTrailEffect";
  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    Engine::Vector3 StartWorldPosition;
    // In pixels.
    Engine::Vector3 EndScreenPosition;
    // The flying icon's sprite name; when empty, FunctionSetSprite sets it.
    std::string BaseIconName;
    std::function<void(const Engine::Ref<Widgets::Sprite>&)> FunctionSetSprite;
  };
};

// Enters the views with the toast queue (once).
void RegisterFacadeToastViews();

}  // namespace Zov::Scene::Ui::Content::ToastMessage
