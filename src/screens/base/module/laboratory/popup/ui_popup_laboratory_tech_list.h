/*
 * Declares a popup frame and the row frame it repeats, with their template references and entry
 * points. The popup is given a whole TechnologyGroup, a row a single Technology. Between calls the
 * popup holds a handle to its icon, a shared pool of row frames and the list of rows; callers can
 * read the rows and the icon through accessors, while the pool stays private.
 */
#pragma once
// The level list of one technology group: one row per grade with the effect
// and the power gained at that grade, rebuilt on every Set.
#include <memory>
#include <vector>

#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace Zov::Data {
class Technology;
class TechnologyGroup;
}  // namespace Zov::Data
namespace Zov::Scene::Ui::Utility {
// A declaration is enough here because shared_ptr may name an incomplete type; code that creates
// or uses the pool needs the full template.
template <class T>
class UiFrameItemPool;
}
namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree {
class UiIconTech;
}

namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup {

class UiLaboratoryTechListItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.Popup.UiLaboratoryTechListItem";
  Engine::Ref<Widgets::Label> labelLevel, labelName, labelPower;
  void Set(const Data::Technology& technology);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupLaboratoryTechList : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.Popup.UiPopupLaboratoryTechList";
  static constexpr int32_t kTextTitle = 101934;
  static constexpr int32_t kTextInfo = 103027;
  static constexpr int32_t kTextPower = 101925;

  // Has to be spelled out: declaring the copy constructor below suppresses the implicit default
  // one.
  UiPopupLaboratoryTechList() = default;
  UiPopupLaboratoryTechList(const UiPopupLaboratoryTechList& other);
  ~UiPopupLaboratoryTechList() override;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelName, labelSkillInfoTitle, labelSkillPowerTitle;
  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<UiLaboratoryTechListItem> uiframeItem;

  void Set(Data::TechnologyGroup* group);
  void Clear();
  // Returns the live vector, not a copy. Since Set rebuilds the rows, iterators and element
  // references taken from it must not be kept across a Set.
  const std::vector<Engine::Ref<UiLaboratoryTechListItem>>& Rows() const { return _pooledItems; }
  // The group's icon while the popup is open (none once it closed).
  Engine::Ref<TechTree::UiIconTech> PooledIcon() const;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Scene::Ui::IconHandle<TechTree::UiIconTech> _pooledIcon;
  std::shared_ptr<Utility::UiFrameItemPool<UiLaboratoryTechListItem>> _objectPool;
  std::vector<Engine::Ref<UiLaboratoryTechListItem>> _pooledItems;
};

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup
