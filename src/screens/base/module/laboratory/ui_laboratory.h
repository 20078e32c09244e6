#pragma once
// The laboratory page: the research categories as icons, the tech tree of a
// tapped category, and the one router that opens the popup fitting a group's
// state (research, research in progress, research complete). Open it as
// content with the laboratory module.
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/widgets/icons/ui_icon.h"
#include "data/store/technology_ref.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Data {
class TechnologyCategory;
class TechnologyGroup;
}  // namespace Zov::Data
namespace Zov::Data::Target {
class TaskDestroyNotify;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}
namespace Zov::Scene::Ui::Utility {
template <class T>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Module::Laboratory {

class UiLaboratoryProgress;

class UiLaboratoryCategory;

// A category's icon: its share of researched grades, the max mark once every
// grade is researched, and a mark while one of its technologies is researched.
// Icons come from the shared icon pool.
class UiIconLaboratoryCategory : public Zov::Scene::Ui::UiIcon {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.UiIconLaboratoryCategory";
  static constexpr const char* kTemplateName = "UiIconLaboratoryCategory";
  static constexpr int32_t kTextMax = 103327;

  UiIconLaboratoryCategory() = default;
  UiIconLaboratoryCategory(const UiIconLaboratoryCategory& other);
  ~UiIconLaboratoryCategory() override;

  Engine::Ref<Widgets::Sprite> spriteCategoryBg, spriteResearching, spriteCategoryIcon;
  Engine::Ref<Widgets::Widget> widgetMax;
  Engine::Ref<Widgets::Label> labelMax, labelName, labelPercentage;
  Data::TechnologyRef<Data::TechnologyCategory> Category;
  std::function<void(UiIconLaboratoryCategory&)> _onClick;

  // An icon from the shared pool, its template loaded on first use.
  static IconHandle<UiIconLaboratoryCategory> Get();
  UiIconLaboratoryCategory& Set(Data::TechnologyCategory* category);
  UiIconLaboratoryCategory& SetClickEvent(std::function<void(UiIconLaboratoryCategory&)> onClick);
  void Refresh();
  void OnClickIcon();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The category and tap of the last owner.
  void ForgetLastUse() override;

 private:
  std::shared_ptr<Zov::Scene::Ui::IEventHandler> _techUpdateHandler;
};

// One circle of up to six category icons; layout n-1 of Placements holds the
// anchors of a circle of n icons.
class UiLaboratoryCategoryCircle : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.UiLaboratoryCategoryCircle";
  static constexpr int32_t MAX_ICON_COUNT = 6;

  std::vector<Engine::Ref<Engine::SceneObject>> Placements;

  void Set(UiLaboratoryCategory* uiCategory, int32_t index);
  Engine::Ref<UiIconLaboratoryCategory> GetCategoryIcon(int32_t categoryId) const;
  void OnClickIcon(UiIconLaboratoryCategory& icon);
  void Clear();
  std::vector<Engine::Ref<UiIconLaboratoryCategory>> Icons() const;
  int32_t Index() const { return _index; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiLaboratoryCategory> _uiCategory;
  int32_t _index = 0;
  std::vector<IconHandle<UiIconLaboratoryCategory>> _pooledIcons;
};

class UiLaboratoryCategory
    : public Zov::Scene::Ui::UiPageForZov,
      public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::IconTechCategory> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.UiLaboratoryCategory";

  UiLaboratoryCategory() = default;
  UiLaboratoryCategory(const UiLaboratoryCategory& other);
  ~UiLaboratoryCategory() override;

  Engine::Ref<Widgets::Widget> WidgetRoot;
  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<UiLaboratoryCategoryCircle> TemplateCircle;
  std::vector<Engine::Ref<Engine::SceneObject>> GoPivotCircles;
  Engine::Ref<Engine::SceneObject> GoPivotOne;

  void Focus(int32_t categoryId);
  Engine::Ref<UiIconLaboratoryCategory> GetCategoryIcon(int32_t categoryId) const;
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  const std::vector<Engine::Ref<UiLaboratoryCategoryCircle>>& Circles() const { return _pooledCircles; }
  // Every shown icon, circle by circle.
  std::vector<Engine::Ref<UiIconLaboratoryCategory>> Icons() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void PlaceCircle(const Engine::Ref<Engine::SceneObject>& anchor, int32_t index);
  std::shared_ptr<Utility::UiFrameItemPool<UiLaboratoryCategoryCircle>> _circlePool;
  std::vector<Engine::Ref<UiLaboratoryCategoryCircle>> _pooledCircles;
};

class UiLaboratory : public Zov::Scene::Ui::UiShellPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.UiLaboratory";

  // The research progress strip over the page's frames.
  Engine::Ref<UiLaboratoryProgress> Progress;

  void Focus(int32_t groupId);
  void SelectSkill(int32_t groupId);
  // Opens the one popup that fits the group's state and closes the others.
  static void ControlTechPopup(Data::TechnologyGroup* group);
  // A research task that ended leaves the researching list at once, so the
  // strip does not wait for the next technology update.
  void OnTaskDestroyed(const std::shared_ptr<Data::Target::TaskDestroyNotify>& notice);
  void OnOpenChildPage(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void OpenTree(Data::TechnologyGroup* group, bool select);
  void RefreshProgress();
  Rx::Disposable _disposable;
};

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory
