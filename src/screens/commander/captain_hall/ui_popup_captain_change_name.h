#pragma once
// A custom name for an acquired captain: checked while typed and again when
// sent; the first rename is free, later ones cost gold.
#include <cstdint>
#include <string>

#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Input_ {
class ElementInput;
}

namespace Zov::Table {
struct hero_baseTableItem;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiPopupCaptainChangeName : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainChangeName";
  static constexpr int32_t kTextTitle = 100192;
  static constexpr int32_t kTextRule = 103136;
  static constexpr int32_t kTextCorrect = 103134;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextFree = 102187;
  static constexpr int32_t kTextPlaceholder = 100700;
  static constexpr int32_t kTextProhibited = 103132;
  static constexpr int32_t kTextTooShort = 100707;
  static constexpr int32_t kTextTooLong = 103137;
  static constexpr int32_t kTextChanged = 103133;

  UiPopupCaptainChangeName() = default;
  UiPopupCaptainChangeName(const UiPopupCaptainChangeName&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Input_::ElementInput> inputName;
  Engine::Ref<Widgets::Label> labelRule;
  Engine::Ref<Widgets::Label> labelCorrect;
  Engine::Ref<Widgets::Label> labelIncorrect;
  Engine::Ref<Widgets::Widget> widgetDisable;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancel;
  Engine::Ref<Widgets::Button> buttonFree;
  Engine::Ref<Widgets::Label> labelFree;
  Engine::Ref<Widgets::Button> buttonChange;
  Engine::Ref<Widgets::Label> labelChange;
  Engine::Ref<Widgets::Sprite> spriteGold;
  Engine::Ref<Widgets::Label> labelPrice;

  void InitializePage() override;
  void OnOpen() override;
  // The captain of a `hero_base` key and how often its name was changed.
  void SetContent(const std::string& heroId, int32_t heroNameChangeCount);
  void ChangeName(bool isFree);
  void CheckNameRule();
  const Table::hero_baseTableItem* HeroBaseItem() const { return _heroBaseItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // The captain renamed; none when its key names no row.
  Table::RowRef<Table::hero_baseTableItem> _heroBaseItem;
  int32_t _minLengthNickname = 0;
  int32_t _maxLengthNickname = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
