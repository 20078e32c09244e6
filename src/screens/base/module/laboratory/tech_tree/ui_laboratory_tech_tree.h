#pragma once
// The tech tree: the technology groups of one research category as rows of
// icons (one row per display line, 130 units between slot centres, 300
// between rows), joined by branch lines from each group to the groups that
// need it. A branch into a group with no researched technology is grey; an
// icon shows its grade count, name and state frames in the tree, and only
// its picture (greyed while locked) in the plain form the popups use.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "core/pool/object_pool.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/widgets/icons/ui_icon.h"
#include "data/store/technology_ref.h"

class XUIGrayScaler;
class XUILabel;

namespace Widgets {
class BoxCollider;
class Button;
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
namespace Zov::Scene::Ui::Utility {
template <class T>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree {

// A technology group's icon, taken from the shared icon pool: the tree shows
// it in its detailed form; the laboratory popups and the radar take the plain
// form every icon starts in when it comes out of the pool.
class UiIconTech : public Zov::Scene::Ui::UiIcon, public Vantel::Framework::IPooledTarget {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.TechTree.UiIconTech";
  static constexpr const char* kTemplateName = "UiIconTech";
  static constexpr int32_t kColorMax = 18;

  UiIconTech();
  UiIconTech(const UiIconTech& other);
  ~UiIconTech() override;

  static Zov::Scene::Ui::IconHandle<UiIconTech> Get();

  Engine::Ref<Widgets::Sprite> spriteFrameUpgrading, spriteFrameComplete, spriteNew, spriteFrameGuide;
  Engine::Ref<Widgets::Widget> widgetGuide, widgetUpgradeTimeParent, widgetNameParent, widgetCountParent, widgetInfo,
      widgetCondition, widgetConditionComplete;
  Engine::Ref<Widgets::Label> labelUpgradeTime, labelName, labelCount, labelInfo;
  std::vector<Engine::Ref<Widgets::Label>> labelCondition;
  // The icon's own grey-scaler, button and touch collider, found when it is
  // first created; a tap (only the detailed form takes one) routes the group
  // to the laboratory popup of its state.
  Engine::Ref<XUIGrayScaler> grayScaler;
  Engine::Ref<Widgets::Button> buttonPopup;
  Engine::Ref<Widgets::BoxCollider> iconCollider;

  Data::TechnologyRef<Data::TechnologyGroup> TechGroup;
  bool IsDetail() const { return isDetail; }
  bool IsShowTimer() const { return isShowTimer; }
  // Greyed (the plain form of a locked group).
  bool IsGrey() const { return _grey; }

  // The plain form every user starts from.
  void OnAddFromPool() override;
  UiIconTech& SetDetail(bool value);
  UiIconTech& SetShowTimer(bool value);
  UiIconTech& Set(Data::TechnologyGroup* group);
  UiIconTech& Refresh() { return Set(TechGroup); }
  UiIconTech& SetShowRecommanded();
  static void UpdateCount(const Engine::Ref<Widgets::Label>& label, const Data::TechnologyGroup* group);
  // The same on the X framework's label element (its inner label).
  static void UpdateCount(const Engine::Ref<XUILabel>& label, const Data::TechnologyGroup* group);
  void UpdateUpgradeTime();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isDetail = true;
  bool isShowTimer = true;
  bool _grey = false;
  std::shared_ptr<Rx::CompositeDisposable> _disposables;
};

// The technology icon of a laboratory popup: taken from the icon pool on
// first use, fitted under `anchor` in the plain form (no name, count, touch or
// timer), the popup's depths renumbered; the same icon until it is given back.
Engine::Ref<UiIconTech> TakePopupTechIcon(Zov::Scene::Ui::IconHandle<UiIconTech>& handle,
                                          const Engine::Ref<Widgets::Widget>& anchor,
                                          const Engine::Ref<Engine::Transform>& depthRoot);
// Gives a popup's technology icon back to the icon pool.
void ReturnPopupTechIcon(Zov::Scene::Ui::IconHandle<UiIconTech>& handle);

// A line from a needed group's icon to the icon of a group that needs it.
// Branches come from one shared pool, built from the UI frame bundle's
// template on first use and dropped at the next scene unload (the branches it
// held went with the scene).
class UiBranchTech : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.TechTree.UiBranchTech";
  static constexpr const char* kTemplateName = "UiBranchTech";
  // Units left free at each icon's end of a branch.
  static constexpr float kIconGap = 55.f;

  Engine::Ref<XUIGrayScaler> GrayScaler;
  Engine::Ref<Widgets::Widget> Widget;
  Engine::Ref<UiIconTech> Parent, Child;

  bool IsGrey() const { return _grey; }
  // A branch from the shared pool; none when its template does not load.
  static Engine::Ref<UiBranchTech> Get();
  // A pooled branch joining `parent` (the needed group) to `child`.
  static Engine::Ref<UiBranchTech> Connect(const Engine::Ref<UiIconTech>& parent, const Engine::Ref<UiIconTech>& child);
  // Gives a branch back to the shared pool.
  static void Release(const Engine::Ref<UiBranchTech>& branch);
  void Initialize(const Engine::Ref<UiIconTech>& parent, const Engine::Ref<UiIconTech>& child);
  void Refresh();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  bool _grey = false;
};

class UiLaboratoryTechTree
    : public Zov::Scene::Ui::UiPageForZov,
      public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::SkillTech> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.UiLaboratoryTechTree";
  static constexpr float kSlotWidth = 130.f;
  static constexpr float kRowHeight = 300.f;
  static constexpr float kFirstRowY = 76.f;

  UiLaboratoryTechTree() = default;
  UiLaboratoryTechTree(const UiLaboratoryTechTree& other);
  ~UiLaboratoryTechTree() override;

  Engine::Ref<Widgets::Widget> widgetPooledParent;
  Engine::Ref<Widgets::ScrollView> uiscrollviewTree;
  Engine::Ref<Widgets::Widget> widgetTopMargin, widgetBottomMargin;
  Engine::Ref<Widgets::Label> labelTitle;

  Data::TechnologyRef<Data::TechnologyCategory> Category;

  UiLaboratoryTechTree& Set(Data::TechnologyCategory* category);
  void Focus(int32_t groupId);
  void Refresh();
  void Clear();
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  const std::vector<Engine::Ref<UiIconTech>>& Icons() const { return _pooledIcons; }
  const std::vector<Engine::Ref<UiBranchTech>>& Branches() const { return _pooledBranches; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void CreateIcons();
  void ConnectBranches();
  Engine::Ref<Engine::Transform> _pivotTree;
  std::map<int32_t, Engine::Ref<UiIconTech>> _icons;
  std::vector<int32_t> _iconOrder;
  std::vector<Engine::Ref<UiIconTech>> _pooledIcons;
  std::vector<Zov::Scene::Ui::IconHandle<UiIconTech>> _iconHandles;
  std::vector<Engine::Ref<UiBranchTech>> _pooledBranches;
};

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree
