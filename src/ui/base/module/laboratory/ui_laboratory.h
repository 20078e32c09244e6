#pragma once
// The laboratory page: the research categories as icons, the tech tree of a
// tapped category, and the one router that opens the popup fitting a group's
// state (research, research in progress, research complete). Open it as
// content with the laboratory module.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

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
namespace Zov::Scene::Ui::Utility {
template <class T>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Module::Laboratory {

class UiLaboratoryProgress;

class UiIconLaboratoryCategory : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.UiIconLaboratoryCategory";
  static constexpr int32_t kTextMax = 103327;

  Engine::Ref<Widgets::Sprite> spriteCategoryBg, spriteResearching, spriteCategoryIcon;
  Engine::Ref<Widgets::Widget> widgetMax;
  Engine::Ref<Widgets::Label> labelMax, labelName, labelPercentage;
  Data::TechnologyCategory* Category = nullptr;
  std::function<void(UiIconLaboratoryCategory&)> _onClick;

  UiIconLaboratoryCategory& Set(Data::TechnologyCategory* category);
  void Refresh();
  void OnClickIcon();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiLaboratoryCategory
    : public Zov::Scene::Ui::UiPageForZov,
      public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::IconTechCategory> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.UiLaboratoryCategory";

  UiLaboratoryCategory() = default;
  UiLaboratoryCategory(const UiLaboratoryCategory& other);
  ~UiLaboratoryCategory() override;

  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<Widgets::Grid> GridIcons;
  Engine::Ref<UiIconLaboratoryCategory> TemplateIcon;

  void Focus(int32_t categoryId);
  Engine::Ref<UiIconLaboratoryCategory> GetCategoryIcon(int32_t categoryId) const;
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  const std::vector<Engine::Ref<UiIconLaboratoryCategory>>& Icons() const { return _pooledIcons; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickIcon(UiIconLaboratoryCategory& icon);
  std::shared_ptr<Utility::UiFrameItemPool<UiIconLaboratoryCategory>> _iconPool;
  std::vector<Engine::Ref<UiIconLaboratoryCategory>> _pooledIcons;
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
