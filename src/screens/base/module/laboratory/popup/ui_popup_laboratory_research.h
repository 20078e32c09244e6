#pragma once
// The research popup: the next grade of one technology group, what it
// changes, the conditions that must hold (a research already running, the
// laboratory's upgrade and level, the technologies it needs, the resources),
// and two orders: research with resources and time, or at once for gold. A
// research is refused while another runs and while resources are short (the
// store is offered); the gold order asks first and is sent once at a time.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/ui/ui_opening.h"
#include "ui/framework/popup_content.h"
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
enum class EResourceType : int32_t;
class Technology;
class TechnologyGroup;
}  // namespace Zov::Data
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Scene::Ui::Utility {
template <class T>
class UiFrameItemPool;
}
namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree {
class UiIconTech;
}

namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup {

class UiLaboratoryConditionItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.Popup.UiLaboratoryConditionItem";
  static constexpr int32_t COLOR_INDEX_TITLE = 8;
  static constexpr int32_t COLOR_INDEX_ENOUGH = 4;
  using Needs = std::vector<std::pair<Data::EResourceType, int64_t>>;

  UiLaboratoryConditionItem();
  UiLaboratoryConditionItem(const UiLaboratoryConditionItem& other);
  ~UiLaboratoryConditionItem() override;

  Engine::Ref<Widgets::Sprite> SpriteIconModule, SpriteIconResource, SpriteIconSkill;
  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<Widgets::Widget> WidgetIconCheck;
  Engine::Ref<Widgets::Button> ButtonShortCut;
  int32_t COLOR_INDEX_NOT_ENOUGH = 0;

  void SetResource(const Data::Technology& research, Data::EResourceType type, const Needs& lowResources);
  // The laboratory is being upgraded: its remaining upgrade time, ticking each second.
  void SetModuleUpgrade(const Data::Technology& research);
  void SetModuleLevel(const Data::Technology& research);
  void SetResearching(const Data::Technology& researching);
  void SetTechnology(const Data::Technology& target, const Data::Technology& research);
  void Clear();
  // The condition holds (the check mark is shown).
  bool IsFulfilled() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  void Fulfilled(bool ok);
  std::shared_ptr<Rx::CompositeDisposable> _disposables;
};

class UiPopupLaboratoryResearch : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.Popup.UiPopupLaboratoryResearch";
  static constexpr int32_t kTextResearch = 100181;
  static constexpr int32_t kTextCondition = 101664;
  static constexpr int32_t kTextGold = 100288;
  static constexpr int32_t kTextCurrentLevel = 102454;
  static constexpr int32_t kTextNextLevel = 101937;
  // A fixed developer text.
  static constexpr const char* kOneResearchText = "Another research is running: only one research at a time.";
  static constexpr const char* kGuideUnavailableText = "This guide is not available yet.";
  using Needs = UiLaboratoryConditionItem::Needs;

  UiPopupLaboratoryResearch();
  UiPopupLaboratoryResearch(const UiPopupLaboratoryResearch& other);
  ~UiPopupLaboratoryResearch() override;

  Engine::Ref<Widgets::Label> LabelTitle, LabelCount, LabelSkillName, LabelCurrentEffect, LabelNextEffect,
      LabelCurrentLevelTitle, LabelCurrentLevelValue, LabelNextLevelTitle, LabelNextLevelValue, LabelConditionTitle;
  Engine::Ref<Widgets::Button> ButtonClose, ButtonLevelDetail, ButtonResearch, ButtonImmediate;
  // The two order buttons' sub-labels: the duration and the gold price.
  Engine::Ref<Widgets::Label> LabelResearchTime, LabelImmediatePrice;
  Engine::Ref<Widgets::Widget> WidgetIcon;
  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<Widgets::Grid> GridCondition;
  Engine::Ref<UiLaboratoryConditionItem> TemplateItem;
  Engine::Ref<Widgets::Sprite> SpriteIconNotice;

  Data::TechnologyRef<Data::TechnologyGroup> TechGroup;

  // The popup's technology icon in its plain form, taken on first use and
  // kept until the popup closes.
  Engine::Ref<TechTree::UiIconTech> PooledIcon();

  void Set(Data::TechnologyGroup* group);
  void Refresh();
  void Clear();
  void OnClickResearch();
  void OnClickImmediate();
  // The research's level list.
  void OnClickLevelDetail();
  int32_t NeedCredit() const { return _needCredit; }
  const Needs& NeedResources() const { return _needResources; }
  const std::vector<Engine::Ref<UiLaboratoryConditionItem>>& Rows() const { return _pooledItems; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  Engine::Ref<UiLaboratoryConditionItem> TakeRow();
  bool IsBusy() const;

  Zov::Scene::Ui::IconHandle<TechTree::UiIconTech> _pooledIcon;
  std::shared_ptr<Utility::UiFrameItemPool<UiLaboratoryConditionItem>> _itemPool;
  std::vector<Engine::Ref<UiLaboratoryConditionItem>> _pooledItems;
  int32_t _needCredit = 0;
  std::shared_ptr<Data::Target::ModuleData> _moduleData;
  std::shared_ptr<Rx::CompositeDisposable> _disposables;
  Data::TechnologyRef<Data::Technology> _researchTarget;
  Needs _needResources;
  Needs _lowResources;
  // A gold order under way guards the button only in the opening it was made
  // in: the popup given another technology while open begins a new opening,
  // whose order is its own, as in a popup opened afresh.
  bool _isClickButtonImmediate = false;
  Vantel::Framework::UI::Opening _immediateOpening;
  bool _noticeRaised = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup
