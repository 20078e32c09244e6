#pragma once
// The two popups that follow a research once it has started: the progress
// popup (the bar on the task's own clock, so a speed-up moves it forward at
// once; finish now for gold, or speed up) and the complete popup of a group
// whose every grade is researched.
#include <cstdint>
#include <memory>

#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon.h"
#include "data/store/technology_ref.h"

namespace Widgets {
class Button;
class Label;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Vantel::Utility {
class ITimer;
}
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Data {
class TechnologyGroup;
}
namespace Zov::Data::Target {
class TechnologyData;
class tech_researchTask;
}
namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree {
class UiIconTech;
}

namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup {

class UiPopupLaboratoryProgress : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.Popup.UiPopupLaboratoryProgress";

  UiPopupLaboratoryProgress();
  UiPopupLaboratoryProgress(const UiPopupLaboratoryProgress& other);
  ~UiPopupLaboratoryProgress() override;

  Engine::Ref<Widgets::Label> LabelTitle, LabelName, LabelCount, LabelCurrentEffect, LabelNextEffect,
      LabelCurrentLevelTitle, LabelCurrentLevelValue, LabelNextLevelTitle, LabelNextLevelValue, labelProgressTime;
  Engine::Ref<Widgets::Button> ButtonClose, ButtonDetail, ButtonImmediate, ButtonAccelerate;
  // The gold button's sub-label: the price of finishing now.
  Engine::Ref<Widgets::Label> LabelImmediatePrice;
  Engine::Ref<Widgets::Widget> WidgetIcon;
  Engine::Ref<Widgets::ProgressBar> progressbar;
  Engine::Ref<Widgets::Sprite> SpriteIconNotice;

  Data::TechnologyRef<Data::TechnologyGroup> TechGroup;
  int32_t NeedCredit() const { return _needCredit; }
  // The popup's technology icon (plain form) while it is open.
  Engine::Ref<TechTree::UiIconTech> PooledIcon() const;

  void Set(Data::TechnologyGroup* group);
  void Refresh();
  void UpdateByTime();
  // A plain update of the research refreshes; any other (a start, a
  // completion) goes back to the router, which swaps the popup when the
  // group has moved on.
  void OnUpdateTechnology(const std::shared_ptr<Data::Target::TechnologyData>& technology);
  // Every second of the research: price, remaining time and bar.
  void OnUpdateTimer(const std::shared_ptr<Vantel::Utility::ITimer>& timer);
  void OnClickImmediate();
  void OnClickAccelerate();
  // Asks the guild for help with the running research.
  void OnClickGuildHelp();
  // Whether the accelerate button asks the guild for help instead of speeding up.
  bool OffersGuildHelp() const { return _offerGuildHelp; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void UpdateBar();
  Zov::Scene::Ui::IconHandle<TechTree::UiIconTech> _pooledIcon;
  bool _noticeRaised = false;
  int32_t _needCredit = 0;
  bool _offerGuildHelp = false;
  std::shared_ptr<Data::Target::tech_researchTask> _task;
  std::shared_ptr<Rx::CompositeDisposable> _onUpdateTask;
};

class UiPopupLaboratoryComplete : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.Popup.UiPopupLaboratoryComplete";

  Engine::Ref<Widgets::Label> LabelTitle, LabelSkillName, LabelCount, LabelEffect, LabelValue, LabelLevelTitle,
      LabelLevelValue, LabelComplete;
  Engine::Ref<Widgets::Button> ButtonClose, ButtonDetail;
  Engine::Ref<Widgets::Widget> WidgetIcon;
  Engine::Ref<Widgets::Sprite> SpriteIconNotice;
  Data::TechnologyRef<Data::TechnologyGroup> TechGroup;
  // The popup's technology icon (plain form) while it is open.
  Engine::Ref<TechTree::UiIconTech> PooledIcon() const;

  void Set(Data::TechnologyGroup* group);
  // The level list of the group.
  void OnClickDetail();
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  Zov::Scene::Ui::IconHandle<TechTree::UiIconTech> _pooledIcon;
  bool _noticeRaised = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup
