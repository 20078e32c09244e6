#pragma once
// The appearance settings: one entry per skin category, each opening the
// skin page on its category. The entries are built at the first opening and
// kept for the popup's lifetime.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameCommanderAppearanceSettingMenu : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameCommanderAppearanceSettingMenu";
  UiFrameCommanderAppearanceSettingMenu();
  UiFrameCommanderAppearanceSettingMenu(const UiFrameCommanderAppearanceSettingMenu& other);
  ~UiFrameCommanderAppearanceSettingMenu() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMoveSkin;
  Engine::Ref<Widgets::Sprite> spriteMenuIcon;
  Engine::Ref<Widgets::Label> labelMenuName;

  UiFrameCommanderAppearanceSettingMenu& Set(int32_t key, const std::string& name, const std::string& spriteName);
  UiFrameCommanderAppearanceSettingMenu& SetOnClick(std::function<void(int32_t)> onClick);
  int32_t Key() const { return _key; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::function<void(int32_t)> _onClick;
  int32_t _key = 0;
};

class UiPopupCommanderAppearanceSetting : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderAppearanceSetting";
  static constexpr int32_t kTextTitle = 103340;

  UiPopupCommanderAppearanceSetting();
  UiPopupCommanderAppearanceSetting(const UiPopupCommanderAppearanceSetting& other);
  ~UiPopupCommanderAppearanceSetting() override;

  Engine::Ref<Widgets::Table> tableRoot;
  Engine::Ref<Widgets::Table> tableMenu;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<UiFrameCommanderAppearanceSettingMenu> uiframeMenu;

  // Closes the popup and opens the skin page on the category.
  void OnClickMenu(int32_t key);
  const std::vector<Engine::Ref<UiFrameCommanderAppearanceSettingMenu>>& Menus() const { return _menus; }
  // One entry per skin category, under the menu table (once per popup).
  void BuildMenus();

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiFrameCommanderAppearanceSettingMenu>> _menus;
};

}  // namespace Zov::Scene::Ui::Content::Commander
