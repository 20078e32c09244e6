/*
 * Builds a row of dots from pooled copies of one sample and shows each as on or off, locked or
 * not. Create fills the row and leaves all dots off; Set then gives a dot its lock and click, and
 * SetOn lights one. Indices refer to the list made by the last Create, so the other calls have an
 * effect only after it.
 */
#include "ui/framework/ui_indicater.h"

#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Utility {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIndicaterItem>()
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Normal", &UiIndicaterItem::Normal)
      .Field("Lock", &UiIndicaterItem::Lock)
      .Field("Select", &UiIndicaterItem::Select)
      .Field("LockSelect", &UiIndicaterItem::LockSelect)
      .Field("isLock", &UiIndicaterItem::isLock);
  Engine::TemplateTypes::Register<UiIndicater>().Field("Sample", &UiIndicater::Sample);
  return true;
}();

void ShowSprite(const Engine::Ref<Widgets::Sprite>& sprite, bool shown) {
  if (sprite) sprite->sceneObject()->SetActive(shown);
}
}  // namespace

// Exactly one of the four conditions holds: on and locked, for instance, shows LockSelect alone.
// The lock is read only here, so a change of isLock shows at the next call.
void UiIndicaterItem::SetOn(bool on) {
  ShowSprite(Select, on && !isLock);
  ShowSprite(LockSelect, on && isLock);
  ShowSprite(Normal, !on && !isLock);
  ShowSprite(Lock, !on && isLock);
}

void UiIndicaterItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(Normal), v(Lock), v(Select), v(LockSelect);
}

void UiIndicater::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(Sample);
  v(_grid);
}

void UiIndicater::Awake() {
  _grid = GetComponent<Widgets::Grid>();
  if (_grid) _grid->hideInactive = true;
  // The pool copies the Sample set at this moment, so the template must have filled it before
  // Awake.
  _indicaterItemPool = std::make_shared<Vantel::Framework::ObjectPool<UiIndicaterItem>>(Sample);
}

void UiIndicater::Create(int count) {
  IndicatorList.clear();
  // The handles are what returns dots to the pool; IndicatorList holds plain references to the
  // same dots, at the same indices.
  for (auto& handle : _activatedIndicaterItems) {
    if (handle) handle->RestoreToPool();
  }
  _activatedIndicaterItems.clear();
  if (!_indicaterItemPool) return;
  Engine::Ref<Engine::Transform> parent = _grid ? _grid->transform() : transform();
  for (int i = 0; i < count; ++i) {
    auto handle = _indicaterItemPool->GetPooledObject(
        [parent](const Engine::Ref<UiIndicaterItem>& made) {
          made->transform()->SetParent(parent, false);
          made->transform()->localScale({1, 1, 1});
        },
        [sample = Sample](const Engine::Ref<UiIndicaterItem>& item) {
          item->sceneObject()->SetActive(true);
          // Pooled dots come back in no promised order; moving each to the end makes the sibling
          // order follow the index.
          item->transform()->SetAsLastSibling();
          // A dot handed out again is the sample's: no lock or tap of its
          // last use stays on it until Set gives it new ones.
          item->isLock = sample ? sample->isLock : false;
          if (auto button = item->GetComponent<DevKit_::Button_::ElementButton>()) button->onClick.Clear();
        });
    // A dot the pool cannot give is skipped, so the row may be shorter than `count`; isValid goes
    // by the real length.
    if (!handle) continue;
    _activatedIndicaterItems.push_back(handle);
    IndicatorList.push_back(handle->Target());
  }
  // Laid out once, after every dot has its parent and place.
  if (_grid) _grid->Reposition();
  Reset();
}

void UiIndicater::Reset() {
  for (auto& item : IndicatorList) {
    if (item) item->SetOn(false);
  }
}

bool UiIndicater::isValid(int index) const { return index >= 0 && index < static_cast<int>(IndicatorList.size()); }

void UiIndicater::SetOn(int index) {
  if (!isValid(index)) return;
  for (int i = 0; i < static_cast<int>(IndicatorList.size()); ++i) {
    // With four dots and index 2, dots 0, 1 and 3 go off and dot 2 goes on.
    if (IndicatorList[static_cast<size_t>(i)]) IndicatorList[static_cast<size_t>(i)]->SetOn(i == index);
  }
}

void UiIndicater::Set(int index, bool isLock, OnClick onClick) {
  if (!isValid(index)) return;
  Engine::Ref<UiIndicaterItem> item = IndicatorList[static_cast<size_t>(index)];
  if (!item) return;
  item->isLock = isLock;
  // Redraws the dot with its new lock, and always as off, so the current page's SetOn must come
  // after Set.
  item->SetOn(false);
  // Only a dot made of the kit's button takes the click.
  if (auto button = item->GetComponent<DevKit_::Button_::ElementButton>()) {
    if (onClick) {
      button->onClick.Set([onClick, index] { onClick(index); });
    } else {
      button->onClick.Clear();
    }
  }
}

Engine::Ref<UiIndicaterItem> UiIndicater::GetItem(int index) const {
  return isValid(index) ? IndicatorList[static_cast<size_t>(index)] : Engine::Ref<UiIndicaterItem>();
}

int UiIndicater::PooledCount() const { return _indicaterItemPool ? _indicaterItemPool->PooledObjectCount() : 0; }

}  // namespace Zov::Scene::Ui::Utility
