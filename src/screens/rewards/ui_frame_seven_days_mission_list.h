/*
 * Declares two pairs of frames: a list that keeps its mission rows in one visible and one pool
 * vector, and a point bar that keeps its reward boxes the same way. A row takes a table row and a
 * mission kind through SetData, while a box takes a key, a point value, a state and a callback
 * whose signature matches the bar's OnClickBox. Both containers get the mission kind anew with
 * each Refresh, so it is not fixed when they are created. Widgets and templates are public
 * Engine::Ref fields; the run-time state is private and read through getters.
 */
#pragma once
// The missions of one day and one type of a seven-day event, claimable ones
// first: each line with its description, gauge, count, one button (go there,
// claim or done) and its reward icons; and the point bar of the event with a
// reward box at each threshold.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/mission_entry.h"
#include "data/tables/row_ref.h"
#include "platform/engine/math.h"

namespace Widgets {
// Names are enough here because the classes below hold these through Engine::Ref; code that calls
// into a widget includes its header.
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarAnimation;
class ElementProgressBarFloat;
class ElementProgressBarInt;
}  // namespace DevKit_::ProgressBar_
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}
namespace Zov::Table {
// The fixed underlying type makes the enum complete, so it can be passed by value and stored as a
// member without its defining header.
enum class MissionKind : int32_t;
struct mission_7daysTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace SlotItem {

class UiFrameSevenDaysMissionItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFrameSevenDaysMissionItem";
  static constexpr const char* BUTTON_SPRITE_MOVE = "btn_small_03";
  static constexpr const char* BUTTON_SPRITE_REWARD = "btn_small_02";
  static constexpr const char* BUTTON_SPRITE_COMPLETE = "btn_small_01";
  // Unlike the sprite names above, the colors are only declared here and need a definition in one
  // source file.
  static const Engine::Color GAUGE_COLOR_MOVE;
  static const Engine::Color GAUGE_COLOR_REWARD;
  static const Engine::Color GAUGE_COLOR_COMPLETE;
  UiFrameSevenDaysMissionItem() = default;
  // Declaring this constructor removes the implicit default one, which is why the line above asks
  // for it.
  UiFrameSevenDaysMissionItem(const UiFrameSevenDaysMissionItem& other);

  Engine::Ref<Widgets::Label> labelTitle, labelCount, labelButton;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;
  Engine::Ref<Widgets::Sprite> spriteForeground;
  Engine::Ref<DevKit_::Button_::ElementButton> button;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> itemSlot;

  void SetData(const Zov::Table::mission_7daysTableItem* row, Zov::Table::MissionKind kind);
  // Reads Processing on a fresh item, from the field's initializer.
  Zov::Data::Target::Mission::FlagType Flag() const { return _missionFlag; }
  // The RowRef is handed out as a plain pointer: the caller gets no share in the row and has to
  // test it before use.
  const Zov::Table::mission_7daysTableItem* Row() const { return _missionItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickButton();
  Zov::Data::Target::Mission::FlagType _missionFlag = Zov::Data::Target::Mission::FlagType::Processing;
  Zov::Table::RowRef<Zov::Table::mission_7daysTableItem> _missionItem;
};

// A box's state: claimed, still ahead, reached and not claimed.
enum class SevenDaysMissionPointState : int32_t { Empty = 0, Lock = 1, Open = 2 };

class UiFrameSevenDaysMissionRewardBoxItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFrameSevenDaysMissionRewardBoxItem";
  using ClickAction = std::function<void(int32_t key, SevenDaysMissionPointState state)>;
  UiFrameSevenDaysMissionRewardBoxItem() = default;
  UiFrameSevenDaysMissionRewardBoxItem(const UiFrameSevenDaysMissionRewardBoxItem& other);
  // The body stands outside this header, so it can use EffectHandlerCore, which is only
  // forward-declared here.
  ~UiFrameSevenDaysMissionRewardBoxItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonBox;
  Engine::Ref<Widgets::Sprite> spriteBgEffect, spriteOpen, spriteEmpty, spriteLock;
  Engine::Ref<Widgets::Widget> widgetEffectPivot;
  Engine::Ref<Widgets::Label> labelValue;

  // The action's parameters mirror the key and state given here, so one callback can serve several
  // boxes without capturing which one was clicked.
  void SetData(int32_t key, int32_t point, SevenDaysMissionPointState state, ClickAction action);
  SevenDaysMissionPointState State() const { return _currentState; }
  int32_t Key() const { return _itemKey; }
  // Tells whether a handler is held, not whether its animation is still running; it turns false
  // once the pointer is reset.
  bool IsEffectPlaying() const { return _boxEffecthandler != nullptr; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void StopEffect();
  int32_t _itemKey = 0;
  // Set explicitly, because a zeroed value would be Empty and make an unfilled box read as
  // claimed.
  SevenDaysMissionPointState _currentState = SevenDaysMissionPointState::Lock;
  ClickAction _onClick;
  // Ownership is shared: resetting this pointer destroys the handler only when no one else holds
  // it.
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _boxEffecthandler;
};

}  // namespace SlotItem

class UiFrameSevenDaysMissionList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameSevenDaysMissionList";
  UiFrameSevenDaysMissionList() = default;
  UiFrameSevenDaysMissionList(const UiFrameSevenDaysMissionList& other);

  Engine::Ref<SlotItem::UiFrameSevenDaysMissionItem> itemTemplate;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;

  // day and missionType are both int32_t, so a swapped pair compiles without complaint.
  void Refresh(bool locked, int32_t day, int32_t missionType, Zov::Table::MissionKind kind);
  void AllPush();
  // This is the live vector, not a copy; changing it during a loop over it can invalidate the
  // loop's iterators.
  const std::vector<Engine::Ref<SlotItem::UiFrameSevenDaysMissionItem>>& VisibleItems() const { return visibleItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<SlotItem::UiFrameSevenDaysMissionItem>> visibleItem, poolItem;
};

class UiFrameSevenDaysMissionPoint : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameSevenDaysMissionPoint";
  UiFrameSevenDaysMissionPoint() = default;
  UiFrameSevenDaysMissionPoint(const UiFrameSevenDaysMissionPoint& other);

  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Label> labelPointTitle, labelPoint;
  Engine::Ref<Widgets::Widget> widgetGauge;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressBar;
  Engine::Ref<SlotItem::UiFrameSevenDaysMissionRewardBoxItem> boxTemplate, lastBox;

  void Refresh(bool animate, Zov::Table::MissionKind kind);
  void AllPush();
  void Release() { AllPush(); }
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarAnimation> ProgressBarAnimation();
  const std::vector<Engine::Ref<SlotItem::UiFrameSevenDaysMissionRewardBoxItem>>& VisibleBoxes() const {
    return _visibleRewardBox;
  }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The arguments carry a box's key and state but no mission kind; this class holds that in
  // _missionKind.
  void OnClickBox(int32_t key, SlotItem::SevenDaysMissionPointState state);
  std::vector<Engine::Ref<SlotItem::UiFrameSevenDaysMissionRewardBoxItem>> _visibleRewardBox, _poolRewardBox;
  // Zero until it is set, whether or not the enum names a value for 0.
  Zov::Table::MissionKind _missionKind{};
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarAnimation> _cachedProgressBarAnimation;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
