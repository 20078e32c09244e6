#pragma once
// The skin page: the player's skins by category and type, which of them are
// owned, worn, timed or permanent; wearing an owned skin, and using or
// looking for the items that grant one.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/commander/skin_targets.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Rx {
class CompositeDisposable;
}
namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Table {
struct skin_categoryTableItem;
struct skin_kindTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Skin {

class UiFrameSkinType;
using SkinGroup = Data::Target::Skin::TargetSkinMine::Group;

// One category of the menu.
class UiFrameMenu : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skin.UiFrameMenu";
  UiFrameMenu() = default;
  UiFrameMenu(const UiFrameMenu& other);

  std::vector<Engine::Ref<Widgets::Label>> labelTitle;

  Engine::Ref<UiFrameMenu> Set(int32_t categoryKey);
  // The row of the entry's category, looked up at each read (tables can be
  // read again while the page lives); none for an unknown key.
  const Table::skin_categoryTableItem* Category() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _categoryKey = 0;
};

// One skin type's tab.
class UiFrameSkinTypeMenuItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skin.UiFrameSkinTypeMenuItem";
  UiFrameSkinTypeMenuItem() = default;
  UiFrameSkinTypeMenuItem(const UiFrameSkinTypeMenuItem& other);

  std::vector<Engine::Ref<Widgets::Sprite>> spriteTypeIcon;
  std::vector<Engine::Ref<Widgets::Label>> labelTypeName;

  Engine::Ref<UiFrameSkinTypeMenuItem> Set(int32_t typeKey);
  // Looked up at each read, as the menu entry's category.
  const Table::skin_kindTableItem* Type() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _typeKey = 0;
};

// One skin design of the list, with its running time when it is timed.
class UiFrameSkinGroup : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skin.UiFrameSkinGroup";
  UiFrameSkinGroup() = default;
  UiFrameSkinGroup(const UiFrameSkinGroup& other);
  ~UiFrameSkinGroup() override;

  Engine::Ref<Widgets::Label> labelSkinName;
  Engine::Ref<Widgets::Widget> widgetApply;
  Engine::Ref<Content::UiItem> itemIcon;
  Engine::Ref<Widgets::Label> labelDurationTime;

  std::shared_ptr<SkinGroup> Group;
  bool IsDefault = false;
  bool IsApply() const;

  Engine::Ref<UiFrameSkinGroup> Set(int32_t skinGroupKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::unique_ptr<Rx::CompositeDisposable> _disposables;
};

class UiSkin : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skin.UiSkin";
  static constexpr int32_t kTextPageTitle = 103340;
  static constexpr int32_t kTextDurationTitle = 105049;
  static constexpr int32_t kTextAbilityTitle = 104786;
  static constexpr int32_t kTextSkinListTitle = 105148;
  static constexpr int32_t kTextApply = 101673;
  static constexpr int32_t kTextUsing = 101668;
  static constexpr int32_t kTextGain = 102307;

  UiSkin();
  UiSkin(const UiSkin& other);
  ~UiSkin() override;

  Engine::Ref<UiFrameSkinType> uiframeSkinTypeView;
  Engine::Ref<Widgets::Label> labelSkinName;
  Engine::Ref<Widgets::Widget> widgetApply;
  Engine::Ref<Widgets::Widget> widgetTime;
  Engine::Ref<Widgets::Label> labelDurationTimeTitle;
  Engine::Ref<Widgets::Label> labelDurationTime;
  Engine::Ref<Widgets::Widget> widgetAbilityAll;
  Engine::Ref<Widgets::Label> labelAbilityTitle;
  std::vector<Engine::Ref<Widgets::Widget>> widgetAbility;
  std::vector<Engine::Ref<Widgets::Label>> labelAbilityName;
  std::vector<Engine::Ref<Widgets::Label>> labelAbilityValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApplyButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUsing;
  Engine::Ref<Widgets::Label> labelUsingButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGain;
  Engine::Ref<Widgets::Label> labelGainButton;
  Engine::Ref<Widgets::Widget> widgetCurrentType;
  Engine::Ref<Widgets::Label> labelCurrentType;
  Engine::Ref<Widgets::Widget> widgetTypeMenu;
  Engine::Ref<UiFrameSkinTypeMenuItem> uiframeTypeMenuItem;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupTypeMenu;
  Engine::Ref<Widgets::Table> tableTypeMenu;
  Engine::Ref<Widgets::Label> labelSkinListTitle;
  Engine::Ref<UiFrameSkinGroup> uiframeSkinListItem;
  Engine::Ref<Widgets::ScrollView> uiscrollviewSkinList;
  Engine::Ref<Widgets::Table> tableSkinList;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupSkinList;
  Engine::Ref<UiFrameMenu> uiframeMenu;
  Engine::Ref<Widgets::ScrollView> uiscrollviewMenu;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenu;
  Engine::Ref<Widgets::Table> tableMenu;

  // Selects the category's menu entry, shows its types and skins, and brings
  // the entry to the menu's centre.
  UiSkin& Set(int32_t categoryKey);
  // The same, as openers that do not link this page send it by name ("Set").
  void SetByMessage(int32_t categoryKey) { Set(categoryKey); }
  // Rebuilds the tabs and the list of the selected category.
  void UpdateSkin(const std::shared_ptr<Data::Target::Skin::TargetSkinMine>& target);
  void RefreshSkinList(const Table::skin_kindTableItem* type);

  const std::shared_ptr<SkinGroup>& SelectGroup() const { return _selectGroup; }
  std::vector<Engine::Ref<UiFrameMenu>> MenuEntries() const;
  std::vector<Engine::Ref<UiFrameSkinTypeMenuItem>> TypeTabs() const;
  std::vector<Engine::Ref<UiFrameSkinGroup>> ListEntries() const;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetUpOnce();
  void BuildMenu();
  void OnCategoryChosen(int index);
  void OnGroupSelected(int index);
  void SendApply();
  void OpenSkinControl();

  std::unique_ptr<Utility::UiFrameItemPool<UiFrameMenu>> _menuItemPool;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameSkinTypeMenuItem>> _typeMenuItemPool;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameSkinGroup>> _skinItemPool;
  std::unique_ptr<Rx::CompositeDisposable> _disposables;
  std::shared_ptr<SkinGroup> _selectGroup;
  bool _setUp = false;
};

}  // namespace Zov::Scene::Ui::Content::Skin
