#pragma once
// An indexed pool of clones inside a scroll view and its grid: clones go
// under the grid when there is one (else under the pool parent), on the pool
// parent's layer.
#include "core/pool/qn_object_pool.h"
#include "core/util/debug/debug.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"

template <class T>
class ScrollViewPool : public QNObjectPool<T> {
 public:
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Grid> grid;

  void Initialize(const Engine::Ref<Engine::Transform>& parent, const Engine::Ref<T>& sample) override {
    QNObjectPool<T>::Initialize(parent, sample);
    scrollView = parent ? parent->template GetComponent<Widgets::ScrollView>() : Engine::Ref<Widgets::ScrollView>();
    grid = parent ? parent->template GetComponent<Widgets::Grid>() : Engine::Ref<Widgets::Grid>();
  }
  void InitializeWithGrid(const Engine::Ref<Engine::Transform>& parent, const Engine::Ref<T>& sample,
                          const Engine::Ref<Widgets::Grid>& grid_) {
    Initialize(parent, sample);
    scrollView = parent ? parent->template GetComponent<Widgets::ScrollView>() : Engine::Ref<Widgets::ScrollView>();
    grid = grid_;
  }

  Engine::Ref<T> CreateObject() override {
    Engine::Ref<Engine::Transform> under = grid ? grid->transform() : this->parent;
    if (!this->sample || !under) {
      Debug::LogError("Non Initialized ObjectPool");
      return {};
    }
    return QNObjectPool<T>::CloneUnder(this->sample, under, this->parent, this->Size());
  }

  // (horizontal bar value, vertical bar value), 0 for a missing bar.
  Engine::Vector2 scrollValue() const {
    if (!scrollView) return {0, 0};
    return {scrollView->horizontalScrollBar ? scrollView->horizontalScrollBar->value() : 0.0f,
            scrollView->verticalScrollBar ? scrollView->verticalScrollBar->value() : 0.0f};
  }
  void scrollValue(Engine::Vector2 value) {
    if (scrollView) scrollView->SetDragAmount(value.x, value.y, true);
  }
  // The grid lays its children out again, then the scroll view starts over.
  void Reposition() {
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
  }
  void RepositionNonScroll() {
    if (grid) grid->Reposition();
  }
  void Restrict(bool instant) {
    if (scrollView) scrollView->RestrictWithinBounds(instant);
  }
};
