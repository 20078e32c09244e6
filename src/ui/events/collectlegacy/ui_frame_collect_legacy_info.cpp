/*
 * Opens a message box with one of three explanatory texts of the collect event, depending on which
 * info button is pressed. Set looks up the event's table row, Awake wires the buttons, and
 * OpenInfo joins the two at the moment of the click.
 */
#include "ui/events/collectlegacy/ui_frame_collect_legacy_info.h"

#include <string>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

namespace {

const bool kCollectLegacyInfoTypes = [] {
  using Engine::TemplateTypes;
  using Info = UiFrameCollectLegacyInfo;
  TemplateTypes::Register<Info>(Info::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonInfoPriate", &Info::buttonInfoPriate)
      .Field("buttonInfoNocturn", &Info::buttonInfoNocturn)
      .Field("buttonInfoResouce", &Info::buttonInfoResouce);
  return true;
}();

}  // namespace

// The copy takes over the button references but not the event code or the table row, so it needs
// its own Set.
UiFrameCollectLegacyInfo::UiFrameCollectLegacyInfo(const UiFrameCollectLegacyInfo& other)
    : UiFrame(other),
      buttonInfoPriate(other.buttonInfoPriate),
      buttonInfoNocturn(other.buttonInfoNocturn),
      buttonInfoResouce(other.buttonInfoResouce) {}

UiFrameCollectLegacyInfo::~UiFrameCollectLegacyInfo() = default;

void UiFrameCollectLegacyInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonInfoPriate), v(buttonInfoNocturn), v(buttonInfoResouce);
}

void UiFrameCollectLegacyInfo::Awake() {
  UiFrame::Awake();
  (void)kCollectLegacyInfoTypes;
  const Engine::Ref<UiFrameCollectLegacyInfo> self(this);
  const Engine::Ref<DevKit_::Button_::ElementButton> buttons[] = {buttonInfoPriate, buttonInfoNocturn,
                                                                  buttonInfoResouce};
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, so each button keeps its own number; a missing button is
    // skipped without shifting the others. The row is read on the click, not here, so Set may come
    // after Awake, and a later Set changes what the same handlers show.
    if (buttons[i]) buttons[i]->onClick.Set([self, i] {
        if (self) self->OpenInfo(i);
      });
  }
}

UiFrameCollectLegacyInfo& UiFrameCollectLegacyInfo::Set(int32_t event_code) {
  _eventCode = event_code;
  _eventTable = Zov::Table::Manager::event_ui_collection.GetItem(event_code);
  return *this;
}

void UiFrameCollectLegacyInfo::OpenInfo(int which) const {
  // Without the event's row there is nothing to explain.
  if (!_eventTable) return;
  // Button 0 reads POPUP1, button 1 POPUP2 and anything else POPUP3, so a fourth button would
  // repeat the third text.
  const int32_t text = which == 0 ? _eventTable->POPUP1 : which == 1 ? _eventTable->POPUP2 : _eventTable->POPUP3;
  Zov::UI_::OpenMessageBoxOk(std::string(), Zov::Extension::ToLocalize(text), nullptr, false, true);
}

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
