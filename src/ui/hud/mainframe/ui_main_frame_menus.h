#pragma once
// The four menu pages of the main HUD (both game modes): the foldable
// top-right list, the top-left buttons, the bottom-right menu and the
// bottom-left corner. A table menu binds each child of its table whose name is
// "UIType_" and a frame class of this namespace, opens one frame of that class
// per row when it opens, and shows a row only while its frame's `IsShow`
// holds. Conditional rows open their frame once the player has unlocked it.
// Row frames tell the menus above them of a change by the messages
// "OnChildChanged", "OnChildShowReddot" and "OnChildHideReddot" (the sender's
// class as argument), sent up the scene hierarchy.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class Widget;
class Table;
class Panel;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Vantel::Framework::UI {
class UiFrame;
}

namespace Zov::Scene::Ui::Content {
class UiCondition;
}

namespace Zov::Scene::Ui::Content::MainFrame {

// One bound row: the frame class and the row widget of the table.
struct TableData {
  std::type_index UIType;
  Engine::Ref<Widgets::Widget> Widget;
};

// The part the three table menus share: the rows bound by name, the
// conditional rows and the visibility rule.
class UiMainFrameTableMenu : public UiPageForZov {
 public:
  UiMainFrameTableMenu() = default;
  UiMainFrameTableMenu(const UiMainFrameTableMenu& other);
  ~UiMainFrameTableMenu() override;

  Engine::Ref<Engine::SceneObject> widgetUiConditions;

  // Opens a new frame of that class on this page, covering the row.
  void OpenFrame(std::type_index uiType, const Engine::Ref<Engine::SceneObject>& row);
  // Shows exactly the rows whose frames have something to show, then lays
  // the table out again; nothing while the page is hidden.
  void OnChildChanged();

  const std::vector<TableData>& Rows() const { return _tableDataList; }
  const std::vector<Engine::Ref<UiCondition>>& Conditions() const { return _uiConditions; }
  // The class a row named "UIType_<name>" binds; none for other names.
  static std::optional<std::type_index> RowClass(const std::string& objectName);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  virtual Engine::Ref<Widgets::Table> RowTable() const = 0;
  // Binds the rows of the table and gathers the conditional rows.
  void BindRows();
  void GatherConditions();
  void OpenRows();
  bool IsRowShown(std::type_index uiType);
  // Tells the running client's report which rows show.
  void ReportRows();

  std::vector<TableData> _tableDataList;
  std::vector<Engine::Ref<UiCondition>> _uiConditions;
};

class UiMainFrameTopRightMenu : public UiMainFrameTableMenu {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameTopRightMenu";
  // How far the clip reaches above the top row.
  static constexpr int kClipTopMargin = 7;

  UiMainFrameTopRightMenu() = default;
  UiMainFrameTopRightMenu(const UiMainFrameTopRightMenu& other);
  ~UiMainFrameTopRightMenu() override;

  Engine::Ref<Widgets::Widget> widgetEdge;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleFold;
  Engine::Ref<Widgets::Sprite> widgetNew;
  Engine::Ref<Engine::Transform> transformPanelMenu;
  Engine::Ref<Widgets::Table> tableMenuList;
  Engine::Ref<UiCondition> uiframeConditionSupplyShip;
  Engine::Ref<UiCondition> uiframeConditionFund;
  Engine::Ref<UiCondition> uiframeConditionPackage;

  void OnChildShowReddot(std::type_index sender);
  void OnChildHideReddot(std::type_index sender);
  // Re-clips the list on the next frame (one pending job at most).
  void RepositionMenuBg();

  // Folded or not: one state for every instance, for the life of the process.
  static bool IsFold() { return _isFold; }
  static void ResetFold() { _isFold = false; }
  const std::map<std::string, std::type_index>& Reddots() const { return _dictionaryReddots; }
  Engine::Ref<Widgets::Panel> PanelMenu() const { return _panelMenu; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  Engine::Ref<Widgets::Table> RowTable() const override { return tableMenuList; }
  void OnDestroy() override;

 private:
  void Clip();
  void OnOpened();
  void OnClosed();

  Engine::Ref<Widgets::Panel> _panelMenu;
  // The pending re-clip; empty when none is pending.
  std::shared_ptr<Rx::Disposable> _cancelableReposition;
  std::map<std::string, std::type_index> _dictionaryReddots;
  static bool _isFold;
};

class UiMainFrameTopLeftButtons : public UiMainFrameTableMenu {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameTopLeftButtons";
  UiMainFrameTopLeftButtons() = default;
  UiMainFrameTopLeftButtons(const UiMainFrameTopLeftButtons& other);
  ~UiMainFrameTopLeftButtons() override;

  Engine::Ref<Widgets::Table> tableButtons;
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  Engine::Ref<Widgets::Table> RowTable() const override { return tableButtons; }
};

class UiMainFrameBottomRightMenu : public UiMainFrameTableMenu {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameBottomRightMenu";
  UiMainFrameBottomRightMenu() = default;
  UiMainFrameBottomRightMenu(const UiMainFrameBottomRightMenu& other);
  ~UiMainFrameBottomRightMenu() override;

  Engine::Ref<Widgets::Table> tableSupport;
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  Engine::Ref<Widgets::Table> RowTable() const override { return tableSupport; }
};

// The corner that hosts the chat, captain, guild, mail and item frames and
// the mission banner; it hides no row, and shows its background once one of
// the first five has opened.
class UiMainFrameBottomLeft : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameBottomLeft";
  UiMainFrameBottomLeft() = default;
  UiMainFrameBottomLeft(const UiMainFrameBottomLeft& other);
  ~UiMainFrameBottomLeft() override;

  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Engine::SceneObject> widgetUiConditions;

  void InitializePage() override;
  void OnOpenConditionUI(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiCondition>> _uiConditions;
  // The frames its conditional rows opened, for the running client's report.
  std::string _openedNames;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
