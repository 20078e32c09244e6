#include "ui/content/event/center/ui_frame_event_list_item.h"

#include <string>

#include "data/store/local/local_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Center {

namespace {
const bool kEventListItemTypes = [] {
  Engine::TemplateTypes::Register<UiFrameEventListItem>(UiFrameEventListItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFrameEventListItem::labelTitle)
      .Field("buttonMove", &UiFrameEventListItem::buttonMove);
  return true;
}();
}  // namespace

void UiFrameEventListItem::RegisterTypes() { (void)kEventListItemTypes; }

UiFrameEventListItem::UiFrameEventListItem(const UiFrameEventListItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), buttonMove(other.buttonMove) {}

UiFrameEventListItem::~UiFrameEventListItem() = default;

void UiFrameEventListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(buttonMove);
}

void UiFrameEventListItem::Awake() {
  UiFrame::Awake();
  if (!buttonMove) return;
  Engine::Ref<UiFrameEventListItem> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(buttonMove, [self] {
    if (self) self->OnClickMove();
  });
}

void UiFrameEventListItem::Set(const Zov::Data::Target::EveneCenter::InformationPtr& information) {
  _information = information;
  if (labelTitle) labelTitle->text(information ? information->Name() : std::string());
}

void UiFrameEventListItem::SetActiveMoveButton(bool active) {
  if (buttonMove) buttonMove->sceneObject()->SetActive(active);
}

void UiFrameEventListItem::SetOnMoveEventPage(std::function<void()> action) { _onMoveEventPage = std::move(action); }

void UiFrameEventListItem::OnClickMove() {
  if (!_information) return;
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kClickEventNode),
                std::to_string(_information->EventCode));
  if (_onMoveEventPage) _onMoveEventPage();
}

}  // namespace Zov::Scene::Ui::Content::Event::Center
