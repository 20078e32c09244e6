#pragma once
// The popup that uses every eligible resource item of the inventory at once:
// one line per resource code with the total the items give, and one request
// for all of them.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/x/ordered_map.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::ScrollView_ {
class ElementScrollView;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Inventory::Popup {

// One total line: the resource's item icon and the amount.
class UiUseResourceItem : public Vantel::Framework::UI::UiFrame {
 public:
  UiUseResourceItem() = default;
  UiUseResourceItem(const UiUseResourceItem& other)
      : UiFrame(other), spriteIcon(other.spriteIcon), labelCount(other.labelCount) {}

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelCount;

  void Set(int32_t itemId, int64_t amount);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupUseAllSafetyResources : public Scene::Ui::PopupContent {
 public:
  // Item id to count, in the order the inventory lists them.
  using Items = Zov::X::OrderedMap<int32_t, int32_t>;

  UiPopupUseAllSafetyResources();
  UiPopupUseAllSafetyResources(const UiPopupUseAllSafetyResources& other);
  ~UiPopupUseAllSafetyResources() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelInfo;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewItemList;
  Engine::Ref<Widgets::Grid> gridItems;
  Engine::Ref<Widgets::Button> buttonUse;
  Engine::Ref<Widgets::Label> labelUse;
  Engine::Ref<Widgets::Button> buttonCancle;
  Engine::Ref<Widgets::Label> labelCancel;
  Engine::Ref<UiUseResourceItem> UseResourceItem;

  void InitializePage() override;
  void Set(const Items& items);
  const std::vector<Engine::Ref<UiUseResourceItem>>& Lines() const { return _useResourceItems; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ReturnLines();

  std::unique_ptr<Utility::UiFrameItemPool<UiUseResourceItem>> _useResourceItemPool;
  std::vector<Engine::Ref<UiUseResourceItem>> _useResourceItems;
  Engine::Ref<Engine::Transform> _itemRoot;
};

}  // namespace Zov::Scene::Ui::Content::Inventory::Popup
