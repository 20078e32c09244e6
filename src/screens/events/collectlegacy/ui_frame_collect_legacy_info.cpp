/*
 * Connects three information buttons to the explanation texts of one event. The click handlers are
 * set once in Awake and carry only a button index; the event's row is read at the time of the
 * click. Set can therefore come before or after Awake, and a later Set changes the texts without
 * touching the buttons.
 */
#include "screens/events/collectlegacy/ui_frame_collect_legacy_info.h"

#include <string>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

namespace {

// The keys repeat the members' spelling exactly, odd as some of it is; a key and its member are
// separate names and must be changed with care.
const bool kCollectLegacyInfoTypes = [] {
  using Engine::TemplateTypes;
  using Info = UiFrameCollectLegacyInfo;
  TemplateTypes::Register<Info>(Info::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonInfoPriate", &Info::buttonInfoPriate)
      .Field("buttonInfoNocturn", &Info::buttonInfoNocturn)
      .Field("buttonInfoResouce", &Info::buttonInfoResouce)
      .Field("labelTitle1", &Info::labelTitle1)
      .Field("labelInfo1", &Info::labelInfo1)
      .Field("labelTitle2", &Info::labelTitle2)
      .Field("labelInfo2", &Info::labelInfo2)
      .Field("labelInfoPirate", &Info::labelInfoPirate)
      .Field("labelInfoNocturn", &Info::labelInfoNocturn)
      .Field("labelInfoResource", &Info::labelInfoResource)
      .Field("spriteIcon01", &Info::spriteIcon01)
      .Field("spriteIcon02", &Info::spriteIcon02)
      .Field("spriteIcon03", &Info::spriteIcon03);
  return true;
}();

}  // namespace

// The event code and row are left out, so a copy opens nothing until its own Set.
UiFrameCollectLegacyInfo::UiFrameCollectLegacyInfo(const UiFrameCollectLegacyInfo& other)
    : UiFrame(other),
      buttonInfoPriate(other.buttonInfoPriate),
      buttonInfoNocturn(other.buttonInfoNocturn),
      buttonInfoResouce(other.buttonInfoResouce),
      labelTitle1(other.labelTitle1),
      labelInfo1(other.labelInfo1),
      labelTitle2(other.labelTitle2),
      labelInfo2(other.labelInfo2),
      labelInfoPirate(other.labelInfoPirate),
      labelInfoNocturn(other.labelInfoNocturn),
      labelInfoResource(other.labelInfoResource),
      spriteIcon01(other.spriteIcon01),
      spriteIcon02(other.spriteIcon02),
      spriteIcon03(other.spriteIcon03) {}

UiFrameCollectLegacyInfo::~UiFrameCollectLegacyInfo() = default;

// A new Ref member has to be added here as well as to the copy constructor and the registration.
void UiFrameCollectLegacyInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonInfoPriate), v(buttonInfoNocturn), v(buttonInfoResouce);
  v(labelTitle1), v(labelInfo1), v(labelTitle2), v(labelInfo2), v(labelInfoPirate), v(labelInfoNocturn);
  v(labelInfoResource), v(spriteIcon01), v(spriteIcon02), v(spriteIcon03);
}

void UiFrameCollectLegacyInfo::Awake() {
  UiFrame::Awake();
  (void)kCollectLegacyInfoTypes;
  const Engine::Ref<UiFrameCollectLegacyInfo> self(this);
  // The order matters: the position in this array is the index OpenInfo turns into a text.
  const Engine::Ref<DevKit_::Button_::ElementButton> buttons[] = {buttonInfoPriate, buttonInfoNocturn,
                                                                  buttonInfoResouce};
  for (int i = 0; i < 3; ++i) {
    if (buttons[i]) buttons[i]->onClick.Set([self, i] {
        if (self) self->OpenInfo(i);
      });
  }
}

UiFrameCollectLegacyInfo& UiFrameCollectLegacyInfo::Set(int32_t event_code) {
  _eventCode = event_code;
  // When the event has no row the reference is empty, and OpenInfo then returns without a box.
  _eventTable = Zov::Table::Manager::event_ui_collection.GetItem(event_code);
  return *this;
}

void UiFrameCollectLegacyInfo::OpenInfo(int which) const {
  // Without the event's row there is nothing to explain.
  if (!_eventTable) return;
  // Index 0 takes POPUP1 and 1 takes POPUP2; whatever else arrives takes POPUP3, which from the
  // loop in Awake is only 2.
  const int32_t text = which == 0 ? _eventTable->POPUP1 : which == 1 ? _eventTable->POPUP2 : _eventTable->POPUP3;
  Zov::UI_::OpenMessageBoxOk(std::string(), Zov::Extension::ToLocalize(text), nullptr, false, true);
}

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
