#pragma once
// The parts process popup: composing parts of one grade into the next grade
// (first tab) and breaking a part down into parts of the grade below (second
// tab). The server does the work; the popup asks for a count, sends the
// request and redraws from the inventory and the manufacture module, always
// coming back to the part it was opened with.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Table {
struct item_baseTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::Manufacture::Popup {

// The compose tab: the grade ladder of one part with the player's counts, the
// input places filled by what the player holds of the chosen grade, and the
// grade that composing yields.
class UiManufactureProcessCompose : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Manufacture.Popup.UiManufactureProcessCompose";
  static constexpr int32_t kTextButton = 100099;
  static constexpr int32_t kTextMaxGrade = 102628;
  static constexpr int32_t kTextTooFew = 102629;
  static constexpr int32_t kTextSliderTitle = 102635;
  static constexpr int32_t kTextSliderContents = 102627;
  static constexpr int32_t kTextDone = 102011;


  Engine::Ref<UiManufactureProcessCompose> uiframeProcessCompose;
  Engine::Ref<Content::UiItem> itemResult;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonProcess;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteBgIcon;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteProcess;
  std::vector<Engine::Ref<Content::UiItem>> itemInventory;
  std::vector<Engine::Ref<Widgets::Label>> labelCount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelButton;
  Engine::Ref<Widgets::Label> labelName;

  // How many parts of one grade make one of the next ("MAKE_PARTS_COMPOSE_NEED_NUM").
  static int32_t ComposeNum();

  void SetContent(const Table::item_baseTableItem* row);
  void SetUpgradeProcess(const Table::item_baseTableItem* row);
  void Confirm();
  const Table::item_baseTableItem* GetCurrentItem() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Kept by key: a table loaded again leaves no row pointer behind.
  int32_t _currentItem = 0;
};

// The break-down tab: the grade ladder, the chosen grade and the output
// places showing the grade below while the player holds any of the chosen one.
class UiManufactureProcessFragment : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Manufacture.Popup.UiManufactureProcessFragment";
  static constexpr int32_t kTextButton = 100189;
  static constexpr int32_t kTextDesc = 103696;
  static constexpr int32_t kTextMinGrade = 102631;
  static constexpr int32_t kTextSliderTitle = 102636;
  static constexpr int32_t kTextSliderContents = 102630;
  static constexpr int32_t kTextDone = 102010;
  // What one part breaks down into; the completion notice counts by it.
  static constexpr int32_t kPartsPerBreakDown = 4;


  Engine::Ref<UiManufactureProcessFragment> uiframeProcessFragment;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteBgIcon;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteProcess;
  std::vector<Engine::Ref<Content::UiItem>> itemInventory;
  std::vector<Engine::Ref<Widgets::Label>> labelCount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelButton;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Content::UiItem> itemResult;

  void SetContent(const Table::item_baseTableItem* row);
  void SetUpgradeProcess(const Table::item_baseTableItem* row);
  void Confirm();
  const Table::item_baseTableItem* GetCurrentItem() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Kept by key: a table loaded again leaves no row pointer behind.
  int32_t _currentItem = 0;
};

class UiPopupManufactureProcess : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Manufacture.Popup.UiPopupManufactureProcess";
  static constexpr int32_t kTextTitle = 101830;
  static constexpr int32_t kTextTabCompose = 100099;
  static constexpr int32_t kTextTabFragment = 100189;
  static constexpr int32_t kTextDescCompose = 103694;
  static constexpr int32_t kTextDescFragment = 103695;


  Engine::Ref<Widgets::Label> labelCombineDesc;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<UiManufactureProcessCompose> uiframeProcessCompose;
  Engine::Ref<UiManufactureProcessFragment> uiframeProcessFragment;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<Widgets::Label> labelTab1On, labelTab1Off, labelTab2On, labelTab2Off;

  // The part the popup is about; a grade-6 part opens on the break-down tab.
  void SetContent(const Table::item_baseTableItem* row);
  const Table::item_baseTableItem* BaseData() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnTabChange(int index);
  void OpenProcessCompose();
  void OpenProcessFragment();
  void OnUpdateManufactureData();
  void OnUpdateHeroInventory();

  int32_t _argBaseData = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::Manufacture::Popup
