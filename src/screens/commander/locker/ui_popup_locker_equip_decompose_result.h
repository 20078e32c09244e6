#pragma once
// What decomposing a piece of equipment gave back: one item card per
// returned item with its count.
#include <utility>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Locker::Popup {

class UiPopupLockerEquipDecomposeResult : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.Popup.UiPopupLockerEquipDecomposeResult";
  static constexpr int32_t kTextTitle = 102100;
  static constexpr int32_t kTextConfirm = 101656;

  UiPopupLockerEquipDecomposeResult() = default;
  UiPopupLockerEquipDecomposeResult(const UiPopupLockerEquipDecomposeResult&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<UiItem> item;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  void InitializePage() override;
  // Item key (decimal text) to the count returned.
  void SetContent(const std::vector<std::pair<std::string, int32_t>>& dissolveList);
  const std::vector<Engine::Ref<UiItem>>& Cards() const { return _itemList; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiItem>> _item;
  std::vector<Engine::Ref<UiItem>> _itemList;
};

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
