#pragma once
// The row of dots under a paged view: one dot per page, each with a lock
// state and a click; the current page's dot is on.
#include <functional>
#include <memory>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Utility {

class UiIndicaterItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  UiIndicaterItem() = default;
  UiIndicaterItem(const UiIndicaterItem&) = default;

  // Each may be missing.
  Engine::Ref<Widgets::Sprite> Normal, Lock, Select, LockSelect;
  bool isLock = false;

  // Shows the one sprite of the state (on or off, locked or not).
  virtual void SetOn(bool on);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiIndicater : public Engine::Component {
 public:
  using OnClick = std::function<void(int index)>;

  UiIndicater() = default;
  UiIndicater(const UiIndicater& other) : Engine::Component(other), Sample(other.Sample), _grid(other._grid) {}

  // The item copied for each dot.
  Engine::Ref<UiIndicaterItem> Sample;
  std::vector<Engine::Ref<UiIndicaterItem>> IndicatorList;

  // Rebuilds the row with `count` dots, all off; the dots go back to the pool first.
  void Create(int count);
  void Reset();
  // That dot on, the others off; an invalid index changes nothing.
  void SetOn(int index);
  bool isValid(int index) const;
  // The dot's lock state and click; ignored for an invalid index.
  void Set(int index, bool isLock, OnClick onClick);
  Engine::Ref<UiIndicaterItem> GetItem(int index) const;
  // Dots idle in the pool (tests).
  int PooledCount() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Grid> _grid;
  std::shared_ptr<Vantel::Framework::ObjectPool<UiIndicaterItem>> _indicaterItemPool;
  std::vector<std::shared_ptr<Vantel::Framework::PooledObject<UiIndicaterItem>>> _activatedIndicaterItems;
};

}  // namespace Zov::Scene::Ui::Utility
