#pragma once
// The research progress strip at the top of the laboratory page: the
// technology under research with its bar and remaining time, or an idle line
// while nothing is researched (only while the category frame is on top).
#include <memory>
#include <typeindex>

#include "core/ui/ui_frame.h"
#include "data/store/technology_ref.h"

namespace Widgets {
class Button;
class Label;
class Panel;
class ProgressBar;
class Widget;
}  // namespace Widgets
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Data {
class TechnologyGroup;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}

namespace Zov::Scene::Ui::Content::Module::Laboratory {

class UiLaboratoryProgress : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.UiLaboratoryProgress";
  static constexpr int32_t kTextIdle = 103031;
  static constexpr int32_t kTextDetail = 103027;

  UiLaboratoryProgress();
  UiLaboratoryProgress(const UiLaboratoryProgress& other);
  ~UiLaboratoryProgress() override;

  Engine::Ref<Widgets::Widget> Main, WidgetActive, WidgetDisable;
  Engine::Ref<Widgets::Label> LabelDisableDesc, LabelSkillName, LabelDesc, labelProgressTime;
  Engine::Ref<Widgets::ProgressBar> progressbar;
  Engine::Ref<Widgets::Button> ButtonDetail;
  // The page's panel below the strip: its top is moved down by the strip's height.
  Engine::Ref<Widgets::Panel> Panel;
  Data::TechnologyRef<Data::TechnologyGroup> TechGroup;

  // The idle line may show only while the category frame is the page's top frame.
  void Refresh(std::type_index openUiType);
  void RefreshInternal();
  bool UseDisablePanel() const { return _useDisablePanel; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetPanelOffset();
  bool _useDisablePanel = false;
  std::shared_ptr<IEventHandler> _onUpdateTechnology;
  std::shared_ptr<Rx::CompositeDisposable> _onUpdateTask;
};

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory
