#pragma once
// The scroller's sample: a page with a scroller of two row kinds (120 and
// 210 long) that, a second after it starts, fills the list with rows of
// either kind at random, in random order.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_page_for_widget.h"
#include "core/ui/ui_scroller.h"

namespace Vantel::Framework::UI::Widget::Scroller::Sample {

class UiTestScrollerItemData : public IUiScrollItemData {
 public:
  virtual int Size() const = 0;
};
class UiTestScrollerItem1Data : public UiTestScrollerItemData {
 public:
  int Size() const override { return 120; }
};
class UiTestScrollerItem2Data : public UiTestScrollerItemData {
 public:
  int Size() const override { return 210; }
};

class UiTestScrollerItem : public BehaviourVantel, public IUiScrollItemView {
 public:
  Engine::Ref<Engine::SceneObject> sceneObject() override { return BehaviourVantel::sceneObject(); }
  Engine::Ref<Engine::Transform> transform() override { return BehaviourVantel::transform(); }
  virtual void SetData(const std::shared_ptr<UiTestScrollerItemData>& data) = 0;
};
class UiTestScrollerItem1 : public UiTestScrollerItem {
 public:
  std::string ItemId() const override { return "UiTestScrollerItem1"; }
  void SetData(const std::shared_ptr<UiTestScrollerItemData>&) override {}
};
class UiTestScrollerItem2 : public UiTestScrollerItem {
 public:
  std::string ItemId() const override { return "UiTestScrollerItem2"; }
  void SetData(const std::shared_ptr<UiTestScrollerItemData>&) override {}
};

class UiTestScroller : public UiScroller {
 public:
  UiTestScroller() = default;
  UiTestScroller(const UiTestScroller& other)
      : UiScroller(other), Item1Template(other.Item1Template), Item2Template(other.Item2Template) {}

  Engine::Ref<UiTestScrollerItem1> Item1Template;
  Engine::Ref<UiTestScrollerItem2> Item2Template;

  void SetItemDatas(const std::vector<std::shared_ptr<UiTestScrollerItemData>>& items);
  const std::vector<std::shared_ptr<UiTestScrollerItemData>>& itemDatas() const { return _itemDatas; }

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    UiScroller::VisitReferences(v);
    v(Item1Template);
    v(Item2Template);
  }

 protected:
  void Awake() override;
  int GetItemDataCount() override { return static_cast<int>(_itemDatas.size()); }
  int GetItemDataSize(int dataIndex) override;
  ItemView GetItem(int dataIndex) override;

 private:
  std::vector<std::shared_ptr<UiTestScrollerItemData>> _itemDatas;
};

class UiTestScrollerPage : public UiPageForWidget {
 public:
  UiTestScrollerPage() = default;
  UiTestScrollerPage(const UiTestScrollerPage& other)
      : UiPageForWidget(other), Scroller(other.Scroller), TestItemCount(other.TestItemCount) {}

  Engine::Ref<UiTestScroller> Scroller;
  int TestItemCount = 0;

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    UiPageForWidget::VisitReferences(v);
    v(Scroller);
  }

 protected:
  void Start() override;
};

}  // namespace Vantel::Framework::UI::Widget::Scroller::Sample
