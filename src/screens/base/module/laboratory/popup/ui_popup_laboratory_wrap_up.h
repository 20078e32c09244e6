#pragma once
// Asks the player to confirm finishing the running research at once for
// gold: the technology, the time left, the progress and the price, all ticking
// every second. Confirm sends the completion; the popup closes only when it
// succeeded, so a failed request leaves the offer on screen.
#include <memory>

#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon.h"
#include "data/store/technology_ref.h"

namespace Widgets {
class Button;
class Label;
class ProgressBar;
class Widget;
}  // namespace Widgets
namespace Rx {
class CompositeDisposable;
}
namespace Vantel::Utility {
class ITimer;
}
namespace Zov::Data {
class Technology;
}
namespace Zov::Data::Target {
class DataTaskBase;
class tech_researchTask;
}  // namespace Zov::Data::Target

namespace Zov::Net::Web::Protocol {
class LaboratoryCompleteResearch;
}
namespace Zov::Scene::Ui::Content::Module::Laboratory::TechTree {
class UiIconTech;
}

namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup {

class UiPopupLaboratoryWrapUp : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Laboratory.Popup.UiPopupLaboratoryWrapUp";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextDesc = 101779;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextTimeTitle = 101636;

  UiPopupLaboratoryWrapUp();
  UiPopupLaboratoryWrapUp(const UiPopupLaboratoryWrapUp& other);
  ~UiPopupLaboratoryWrapUp() override;

  Engine::Ref<Widgets::Label> LabelTitle, LabelName, LabelDesc, LabelTimeTitle, LabelTimeValue;
  Engine::Ref<Widgets::Button> ButtonClose, ButtonCancel, ButtonConfirm;
  // The confirm button's description: the gold price.
  Engine::Ref<Widgets::Label> LabelConfirmDesc;
  Engine::Ref<Widgets::Widget> WidgetIcon;
  Engine::Ref<Widgets::ProgressBar> ProgressBar;

  void Set(const std::shared_ptr<Data::Target::DataTaskBase>& task);
  // The facade hands the task over as a task content.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void UpdateUiBySeconds(const std::shared_ptr<Vantel::Utility::ITimer>& timer);
  void OnClickConfirm();
  void OnReceiveCompleteResearch(Net::Web::Protocol::LaboratoryCompleteResearch& call);

  const std::shared_ptr<Data::Target::tech_researchTask>& Task() const { return _task; }
  // The research's technology icon, taken from the icon pool while the popup is open.
  Engine::Ref<TechTree::UiIconTech> Icon() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;

 private:
  std::shared_ptr<Data::Target::tech_researchTask> _task;
  Data::TechnologyRef<Data::Technology> _technology;
  std::shared_ptr<Rx::CompositeDisposable> _disposables;
  Zov::Scene::Ui::IconHandle<TechTree::UiIconTech> _pooledIcon;
};

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup
