#include "core/ui/ui_test_scroller.h"

#include <algorithm>
#include <utility>

#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/template.h"

namespace Vantel::Framework::UI::Widget::Scroller::Sample {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiTestScrollerItem1>();
  Engine::TemplateTypes::Register<UiTestScrollerItem2>();
  Engine::TemplateTypes::Register<UiTestScroller>()
      .Field("Item1Template", &UiTestScroller::Item1Template)
      .Field("Item2Template", &UiTestScroller::Item2Template);
  Engine::TemplateTypes::Register<UiTestScrollerPage>()
      .Inherits<UiPageForWidget>()
      .Field("Scroller", &UiTestScrollerPage::Scroller)
      .Field("TestItemCount", &UiTestScrollerPage::TestItemCount);
  return true;
}();

Engine::Routine FillLater(Engine::Ref<UiTestScrollerPage> page) {
  co_await Engine::WaitForSeconds(1.0);
  if (!page || !page->Scroller) co_return;
  const int count = page->TestItemCount;
  std::vector<std::pair<int, std::shared_ptr<UiTestScrollerItemData>>> keyed;
  for (int i = 0; i < count; ++i) {
    std::shared_ptr<UiTestScrollerItemData> row;
    if (Engine::Random::Range(0, 2) == 0) {
      row = std::make_shared<UiTestScrollerItem1Data>();
    } else {
      row = std::make_shared<UiTestScrollerItem2Data>();
    }
    keyed.emplace_back(Engine::Random::Range(0, count), std::move(row));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<UiTestScrollerItemData>> rows;
  for (auto& [key, row] : keyed) rows.push_back(row);
  page->Scroller->SetItemDatas(rows);
}
}  // namespace

void UiTestScroller::Awake() {
  UiScroller::Awake();
  _itemDatas.clear();
}

void UiTestScroller::SetItemDatas(const std::vector<std::shared_ptr<UiTestScrollerItemData>>& items) {
  _itemDatas.clear();
  _itemDatas.insert(_itemDatas.end(), items.begin(), items.end());
  Refresh();
}

int UiTestScroller::GetItemDataSize(int dataIndex) { return _itemDatas[static_cast<size_t>(dataIndex)]->Size(); }

UiScroller::ItemView UiTestScroller::GetItem(int dataIndex) {
  const auto& row = _itemDatas[static_cast<size_t>(dataIndex)];
  ItemView tmpl = std::dynamic_pointer_cast<UiTestScrollerItem1Data>(row) ? ItemView(Item1Template) : ItemView(Item2Template);
  ItemView view = GetItemView(dataIndex, tmpl);
  if (auto item = view.As<UiTestScrollerItem>()) item->SetData(row);
  return view;
}

void UiTestScrollerPage::Start() {
  UiPageForWidget::Start();
  StartCoroutine(FillLater(Engine::Ref<UiTestScrollerPage>(this)));
}

}  // namespace Vantel::Framework::UI::Widget::Scroller::Sample
