/*
 * Declares a page that switches between tab frames and the frame that lists category slots. The
 * page remembers the frame it has open; the list frame keeps its slots and a grade number from one
 * refresh to the next. Widget and slot types are only forward declared, so code that uses those
 * members has to include their headers. Both classes override VisitReferences, so an Engine::Ref
 * member added here should be reported there as well.
 */
#pragma once
// The nuclear module's catalyst page: two tabs, crafting (the active
// convergence and the foldable categories of convergences, the favourites
// first, then one per grade the sector achievements have opened) and the
// catalyst market.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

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

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace Catalytic {
class UiCatalyticSlot;
}

class UiNuclearCatalyticMain : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearCatalyticMain";
  // The values are written out, so reordering the names does not change the number a tab stands
  // for.
  enum class Tab : int32_t { Crafting = 0, Market = 1 };

  UiNuclearCatalyticMain() = default;
  UiNuclearCatalyticMain(const UiNuclearCatalyticMain& other);
  ~UiNuclearCatalyticMain() override;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenu;
  std::vector<Engine::Ref<Widgets::Label>> labelCraftingTab, labelMarketTab;

  Engine::Ref<UiNuclearCatalyticMain> SetTab(Tab tab);
  // Returns the member itself, not a copy: after a tab change the same reference reads the new
  // frame. Copy the Ref to hold on to one frame.
  const Engine::Ref<Vantel::Framework::UI::UiFrame>& CurrentOpenFrame() const { return _currentOpenFrame; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
  Engine::Ref<Vantel::Framework::UI::UiFrame> _currentOpenFrame;
};

class UiNuclearCatalyticInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearCatalyticInfo";
  // The ids do not run in sequence (102786 is followed by 102795, then 102787), so a title has to
  // be looked up by position and cannot be computed from the first id.
  static constexpr int32_t TITLE_CATEGORY_GRADES[] = {102784, 102785, 102786, 102795, 102787, 102797};
  static constexpr int32_t TITTLE_CATEGORY_FAVORITE = 101860;

  UiNuclearCatalyticInfo() = default;
  UiNuclearCatalyticInfo(const UiNuclearCatalyticInfo& other);
  ~UiNuclearCatalyticInfo() override;

  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<Widgets::Label> labelLock;
  Engine::Ref<Widgets::Widget> widgetUnlock;
  Engine::Ref<Widgets::Sprite> spriteActivatedConvegenceIcon;
  Engine::Ref<Widgets::Label> labelActivatedConvegenceName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDetailInfo;
  Engine::Ref<Widgets::Label> labelContentTitle;
  Engine::Ref<Catalytic::UiCatalyticSlot> uiframeCategory;
  Engine::Ref<Widgets::ScrollView> uiscrollviewCategories;
  Engine::Ref<Widgets::Table> tableCategories;

  // This is the live list; copy it before doing anything that may refresh the frame while
  // iterating.
  const std::vector<Engine::Ref<Catalytic::UiCatalyticSlot>>& CategoryList() const { return _categoryList; }
  int32_t CurrentOpenMaxGrade() const { return _currentOpenMaxGrade; }

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Refresh(bool resetScroll);
  void BottomCorrection();
  void OnCategoryToggle(int index);

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> _toggleGroupCategories;
  std::vector<Engine::Ref<Catalytic::UiCatalyticSlot>> _categoryList;
  bool _hasCategoryList = false;
  // Starts at 0, which is also what CurrentOpenMaxGrade returns until a refresh has set it.
  int32_t _currentOpenMaxGrade = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
