#pragma once
// How many of one experience item a captain is fed: at most what is held and
// what the captain needs to reach the start of its star's top level, with
// the level and percentage now and after; feeding past that start asks first.
#include <cstdint>
#include <string>
#include <utility>

#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Table {
struct hero_expTableItem;
struct item_baseTableItem;
struct item_useTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiPopupCaptainUseExpItem : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainUseExpItem";
  static constexpr int32_t kTextTitle = 101769;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextUseItem = 100034;
  static constexpr int32_t kTextPrediction = 103171;
  static constexpr int32_t kTextPastTopLevel = 103184;

  UiPopupCaptainUseExpItem() = default;
  UiPopupCaptainUseExpItem(const UiPopupCaptainUseExpItem&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<UiItem> item;
  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<Widgets::Label> labelPrediction;
  Engine::Ref<Widgets::Label> labelUseItem;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<Widgets::Button> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancel;
  Engine::Ref<Widgets::Button> buttonUse;
  Engine::Ref<Widgets::Label> labelUse;
  Engine::Ref<Widgets::Button> buttonClose;

  void SetContent(const std::string& heroListKey, int32_t itemKey);
  // The form the experience list sends by message: (list key, item key).
  void SetContentPair(const std::pair<std::string, int32_t>& content);
  void Prediction(int64_t count);
  int32_t MaxItemCount() const { return _maxItemCount; }
  int32_t UseItemCount() const { return _useItemCount; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickUse();
  // The stack at which the top level of the captain's star starts.
  int64_t MaxLevelStartStack() const;

  std::string _heroKey;
  int32_t _heroGrade = 1;
  Table::RowRef<Table::hero_expTableItem> _heroExpItem;
  Table::RowRef<Table::hero_expTableItem> _heroMaxLevelExpItem;
  int64_t _currentExpStack = 0;
  int64_t _currentExp = 0;
  Table::RowRef<Table::item_baseTableItem> _itemBase;
  Table::RowRef<Table::item_useTableItem> _itemUse;
  int32_t _maxItemCount = 0;
  int32_t _useItemCount = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
