#pragma once
// A short stack of toast lines: each new line slides in below the others while
// they all rise together, stays for the show time, then fades out; the oldest
// of too many lines fades at once. Lines are pooled and reused, never
// destroyed while the list lives.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

// One line's content: an item row when itemId is not 0, else an icon row when
// the icon setter is given, else a text row.
struct ToastMessageFrameScrollItemData {
  std::function<void(const Engine::Ref<Widgets::Sprite>&)> onSetSpriteIcon;
  std::string text;
  int32_t itemId = 0;
};

class ToastMessageFrameScrollItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameScrollItem";
  using CloseHandler = std::function<void(int32_t)>;

  ToastMessageFrameScrollItem() = default;
  ToastMessageFrameScrollItem(const ToastMessageFrameScrollItem& other);
  ~ToastMessageFrameScrollItem() override;
  static void RegisterTypes();

  Engine::Ref<ToastMessageFrameScrollItem> uiframeItem;
  Engine::Ref<Widgets::Widget> widgetItem;
  Engine::Ref<Widgets::Table> tableItem;
  Engine::Ref<Widgets::Sprite> spriteItemGrade;
  Engine::Ref<Widgets::Sprite> spriteItemIcon;
  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Table> tableIcon;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelIconName;
  Engine::Ref<Widgets::Widget> widgetText;
  Engine::Ref<Widgets::Label> labelText;

  int32_t ScrollItemId = 0;

  // The line's own widget (looked up once) and its height.
  Engine::Ref<Widgets::Widget> Widget();
  int WidgetHeight();
  // A fade is under way (its wait before it is not counted).
  bool IsPlayCloseAnimation() const { return _tweenClose.active; }

  Engine::Ref<ToastMessageFrameScrollItem> Set(int32_t id, const ToastMessageFrameScrollItemData& data);
  void SetYPosition(float y);
  // Rises by deltaY from where the line is now; `timeScale` shortens it.
  Tweening::Tween PlayOpenAnimation(float deltaY, float duration, Tweening::Ease ease, float timeScale = 1.0f);
  // After `delay` seconds, fades the line out over `duration` at the time
  // scale, then calls `onComplete` with the line's id. A line already fading
  // only takes the new time scale.
  void PlayCloseAnimation(CloseHandler onComplete, float duration, Tweening::Ease ease, float delay, float timeScale);
  // Back to a blank, free line: animations dropped without completing.
  void Reset();
  void Release() { Reset(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend class ToastMessageFrameScroll;
  // The fade runs on the frame clock so that its speed can change mid-way.
  struct Fade {
    bool routine = false;  // waiting or fading
    bool active = false;   // fading (the "tween" exists)
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float timeScale = 1.0f;
    Tweening::Ease ease = Tweening::Ease::Linear;
    CloseHandler onComplete;
  };
  Engine::Ref<Widgets::Widget> _widget;
  Tweening::Tween _tweenOpen;
  Fade _tweenClose;
};

class ToastMessageFrameScroll : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameScroll";

  ToastMessageFrameScroll() = default;
  ToastMessageFrameScroll(const ToastMessageFrameScroll& other);
  ~ToastMessageFrameScroll() override;
  static void RegisterTypes();

  Engine::Ref<ToastMessageFrameScrollItem> uiframeItem;
  Engine::Ref<Widgets::Widget> widgetPivotVisible;
  Engine::Ref<Widgets::Widget> widgetPooled;

  float _durationShowMessage = 0.0f;
  float _durationMessageAnimation = 1.0f;
  float _timescaleMultiMessage = 2.0f;
  Tweening::Ease _easeOpenMessage = Tweening::Ease::Linear;
  Tweening::Ease _easeCloseMessage = Tweening::Ease::Linear;
  int32_t _maxShowItemCount = 5;
  int32_t _paddingMessage = 2;

  ToastMessageFrameScroll& SetDurationShowMessage(float seconds);
  // Adds a line below the visible ones; refused (false) while the last
  // addition still animates. `moreWaiting` speeds the rise up.
  bool AddData(const ToastMessageFrameScrollItemData& data, bool moreWaiting);
  bool IsAbleAddData() const;
  int CountVisibleItem() const { return static_cast<int>(_visibleItems.size()); }
  // Oldest first.
  const std::vector<Engine::Ref<ToastMessageFrameScrollItem>>& VisibleItems() const { return _visibleItems; }
  size_t PooledCount() const { return _poolItems.size(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // All lines rise together; the group ends when its last tween does.
  struct OpenGroup {
    bool active = false;
    std::vector<Tweening::Tween> tweens;
    int running = 0;
  };
  void OnItemClosed(int32_t id);
  void KillOpenGroup(bool complete);

  OpenGroup _sequenceMessageOpen;
  std::vector<Engine::Ref<ToastMessageFrameScrollItem>> _visibleItems;
  std::vector<Engine::Ref<ToastMessageFrameScrollItem>> _poolItems;
  int32_t _nextItemId = 1;
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
