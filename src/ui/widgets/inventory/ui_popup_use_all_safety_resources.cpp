/*
 * Fills a confirmation popup whose lines are borrowed from a pool, and sends the request once the
 * player agrees. InitializePage builds the pool and wires the close paths, so it has to run before
 * Set, which places no lines without a pool. Set merges the item map into groups, puts one pooled
 * line per group into the grid and gives the use button its own copy of the map. The close event
 * hands the lines back, so the pool and the list of shown lines stay in step.
 */
#include "ui/widgets/inventory/ui_popup_use_all_safety_resources.h"

#include "core/number/number.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_scroll_view.h"

namespace Zov::Scene::Ui::Content::Inventory::Popup {

namespace {

// The lambda is called on the spot, so both types are registered during static initialisation; the
// bool exists only to trigger that.
const bool kTypes = [] {
  using Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<UiUseResourceItem>()
      .Inherits<UiFrame>()
      .Field("spriteIcon", &UiUseResourceItem::spriteIcon)
      .Field("labelCount", &UiUseResourceItem::labelCount);
  Engine::TemplateTypes::Register<UiPopupUseAllSafetyResources>()
      .Inherits<Scene::Ui::PopupContent>()
      .Field("labelTitle", &UiPopupUseAllSafetyResources::labelTitle)
      .Field("buttonClose", &UiPopupUseAllSafetyResources::buttonClose)
      .Field("labelInfo", &UiPopupUseAllSafetyResources::labelInfo)
      .Field("scrollviewItemList", &UiPopupUseAllSafetyResources::scrollviewItemList)
      .Field("gridItems", &UiPopupUseAllSafetyResources::gridItems)
      .Field("buttonUse", &UiPopupUseAllSafetyResources::buttonUse)
      .Field("labelUse", &UiPopupUseAllSafetyResources::labelUse)
      .Field("buttonCancle", &UiPopupUseAllSafetyResources::buttonCancle)
      .Field("labelCancel", &UiPopupUseAllSafetyResources::labelCancel)
      .Field("UseResourceItem", &UiPopupUseAllSafetyResources::UseResourceItem);
  return true;
}();

constexpr int kTextTitle = 101671;
constexpr int kTextInfo = 100162;
constexpr int kTextCancel = 101654;
constexpr int kTextUse = 101668;

void SetText(const Engine::Ref<Widgets::Label>& label, int key) {
  if (label) label->text(Zov::Extension::ToLocalize(key));
}

}  // namespace

void UiUseResourceItem::Set(int32_t itemId, int64_t amount) {
  Extension::SetIconItem(spriteIcon, itemId);
  if (labelCount) labelCount->text(Extension::ToNumberWithComma(amount));
}

void UiUseResourceItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelCount);
}

UiPopupUseAllSafetyResources::UiPopupUseAllSafetyResources() = default;

// Copies just the registered fields. The pool, the shown lines and the root stay empty, so a copy
// never shares lines with its source and gets its own pool in InitializePage.
UiPopupUseAllSafetyResources::UiPopupUseAllSafetyResources(const UiPopupUseAllSafetyResources& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose), labelInfo(other.labelInfo),
      scrollviewItemList(other.scrollviewItemList), gridItems(other.gridItems), buttonUse(other.buttonUse),
      labelUse(other.labelUse), buttonCancle(other.buttonCancle), labelCancel(other.labelCancel),
      UseResourceItem(other.UseResourceItem) {}

// Defined here because the header only forward-declares the pool template, and unique_ptr needs
// the complete type to delete it.
UiPopupUseAllSafetyResources::~UiPopupUseAllSafetyResources() = default;

void UiPopupUseAllSafetyResources::InitializePage() {
  PopupContent::InitializePage();
  if (UseResourceItem) {
    _useResourceItemPool = std::make_unique<Utility::UiFrameItemPool<UiUseResourceItem>>(UseResourceItem);
  }
  _useResourceItems.clear();
  _itemRoot = gridItems ? gridItems->transform() : Engine::Ref<Engine::Transform>();
  Engine::Ref<UiPopupUseAllSafetyResources> self(this);
  if (gridItems) {
    // A new layout changes the content's extent, so the scroll view's position is reset whenever
    // the grid reports one.
    gridItems->onReposition.AddListener([self] {
      if (self && self->scrollviewItemList && self->scrollviewItemList->ScrollView()) {
        self->scrollviewItemList->ScrollView()->ResetPosition();
      }
    });
  }
  SetText(labelTitle, kTextTitle);
  SetText(labelInfo, kTextInfo);
  SetText(labelCancel, kTextCancel);
  SetText(labelUse, kTextUse);
  for (const auto& button : {buttonClose, buttonCancle}) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
  OnCloseEvent.AddListener([self] {
    if (self) self->ReturnLines();
  });
}

// Runs on close and again at the start of Set. The list is emptied each time, so a second call
// finds nothing and no line is pushed to the pool twice.
void UiPopupUseAllSafetyResources::ReturnLines() {
  if (_useResourceItemPool) {
    for (auto& line : _useResourceItems) {
      if (line) _useResourceItemPool->Push(line);
    }
  }
  _useResourceItems.clear();
}

void UiPopupUseAllSafetyResources::Set(const Items& items) {
  ReturnLines();
  // One line per resource code, in the order of the code's first item, with
  // that item's icon and the sum of what the items of the code give.
  struct Group {
    int32_t code;
    int32_t firstItem;
    int64_t amount;
  };
  std::vector<Group> groups;
  for (const auto& [itemId, count] : items) {
    const auto* row = Table::Manager::item_base.GetItem(itemId);
    const auto* use = Table::Manager::item_use.GetItem(itemId);
    // An item without a row in either table adds no line and no amount, though its entry stays in
    // the map that is sent.
    if (!row || !use) continue;
    const int64_t amount = Number::Multiply(count, use->VALUE);
    // With items A x3 (VALUE 1000) and B x2 (VALUE 5000) of one CODE, A opens a group with 3000
    // and B raises it to 13000. The line then shows A's icon and 13000.
    auto it = std::find_if(groups.begin(), groups.end(), [row](const Group& g) { return g.code == row->CODE; });
    if (it == groups.end()) {
      groups.push_back({row->CODE, itemId, amount});
    } else {
      it->amount = Number::Add(it->amount, amount);
    }
  }
  for (const auto& group : groups) {
    // Without a template or a grid there is nowhere to put lines, but the use button below is
    // still wired.
    if (!_useResourceItemPool || !_itemRoot) break;
    auto line = _useResourceItemPool->Pop(_itemRoot.As<Engine::Component>());
    if (!line) continue;
    line->transform()->localPosition({0, 0, 0});
    line->transform()->localScale({1, 1, 1});
    line->transform()->SetAsLastSibling();  // the grid shows the lines in the map's order
    line->Set(group.firstItem, group.amount);
    line->sceneObject()->SetActive(true);
    _useResourceItems.push_back(line);
  }
  // One layout pass after the last line is placed, also when no group was found.
  if (gridItems) gridItems->Reposition();
  Engine::Ref<UiPopupUseAllSafetyResources> self(this);
  // The map is captured by value, so the request doesn't depend on the caller's map or on the
  // lines, which closing gives back.
  Extension::SetClickEvent(buttonUse, [self, items] {
    if (self) self->Close();
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::InventoryResourceUseMany>(items),
                            Scene::Ui::LockType::Delayed);
  });
}

void UiPopupUseAllSafetyResources::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(labelInfo);
  v(scrollviewItemList);
  v(gridItems);
  v(buttonUse);
  v(labelUse);
  v(buttonCancle);
  v(labelCancel);
  v(UseResourceItem);
  v(_itemRoot);
  // Lines on show are referenced from this vector, outside the registered fields, so they are
  // visited one by one.
  for (auto& line : _useResourceItems) v(line);
}

}  // namespace Zov::Scene::Ui::Content::Inventory::Popup
