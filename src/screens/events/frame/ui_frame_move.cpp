/*
 * Sends the player from an event page to the place where the event is played or, for the festival,
 * to its store. Awake writes both captions and hooks up the buttons; Set keeps the event and shows
 * the store button for the festival alone. The click handlers read the kept event at the moment of
 * the tap, and both ask Ended first, which also serves as their null check. Before the first Set a
 * tap therefore brings just the ended toast.
 */
#include "screens/events/frame/ui_frame_move.h"

#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/seam.h"
#include "data/state/progress/event_structures.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "screens/events/data/event_pages.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

using MovePages = Zov::Scene::Ui::Content::Event::Data::EventPages;

const bool kFrameMoveTypes = [] {
  Engine::TemplateTypes::Register<UiFrameMove>(UiFrameMove::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("table", &UiFrameMove::table)
      .Field("buttonMoveField", &UiFrameMove::buttonMoveField)
      .Field("labelMoveField", &UiFrameMove::labelMoveField)
      .Field("buttonMoveStore", &UiFrameMove::buttonMoveStore)
      .Field("labelMoveStore", &UiFrameMove::labelMoveStore);
  return true;
}();

}  // namespace

// The event is left out, so a copy answers taps with the ended toast until its own Set runs.
UiFrameMove::UiFrameMove(const UiFrameMove& other)
    : UiFrame(other),
      table(other.table),
      buttonMoveField(other.buttonMoveField),
      buttonMoveStore(other.buttonMoveStore),
      labelMoveField(other.labelMoveField),
      labelMoveStore(other.labelMoveStore) {}

UiFrameMove::~UiFrameMove() { (void)kFrameMoveTypes; }

void UiFrameMove::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(table), v(buttonMoveField), v(buttonMoveStore), v(labelMoveField), v(labelMoveStore);
}

void UiFrameMove::Awake() {
  UiFrame::Awake();
  Zov::Scene::Ui::Extension::SetLocalized(labelMoveField, kTextMoveField);
  Zov::Scene::Ui::Extension::SetLocalized(labelMoveStore, kTextMoveStore);
  Engine::Ref<UiFrameMove> self(this);
  if (buttonMoveField) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonMoveField, [self] {
      if (self) self->OnClickMoveField();
    });
  }
  if (buttonMoveStore) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonMoveStore, [self] {
      if (self) self->OnClickMoveStore();
    });
  }
}

void UiFrameMove::Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>& event) {
  _data = event;
  const bool festa = event && event->event_code == Data::ToEventCode(MovePages::eFesta);
  if (buttonMoveStore) buttonMoveStore->sceneObject()->SetActive(festa);
  // Comes after SetActive so that the table is laid out with the store button's new visibility.
  if (table) table->Reposition();
}

bool UiFrameMove::Ended() const {
  // The end instant itself counts as ended: with 1 second left this returns false, with 0 or less
  // the toast shows and the result is true. A null event takes the toast path too.
  if (_data && (_data->end_time - Vantel::Utility::Timer::Now()).TotalSeconds() > 0) return false;
  Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kTextEnded));
  return true;
}

void UiFrameMove::OnClickMoveField() {
  if (Ended()) return;
  // Ended returned false, so _data is not null from here on.
  const int32_t code = _data->event_code;
  auto& seams = Zov::Data::Local::LocalSeamsOf();
  if (code == Data::ToEventCode(MovePages::eFesta) || code == Data::ToEventCode(MovePages::eSunk)) {
    ZOV_CALL_SEAM(seams.RunShortcutByPush, kShortcutFestaField);
  } else if (code == Data::ToEventCode(MovePages::ePirateRaid)) {
    // Only the raid opens the main page and closes the popups, and it does both before its
    // shortcut runs.
    Zov::UI_::OpenMainPage();
    Zov::UI_::CloseAllPopUp();
    ZOV_CALL_SEAM(seams.RunShortcutByPush, kShortcutPirateRaid);
  } else {
    ZOV_CALL_SEAM(seams.RunShortcutNode, std::string(kGoToFieldNode), false, std::function<void()>());
  }
}

void UiFrameMove::OnClickMoveStore() {
  if (Ended()) return;
  if (_data->event_code != Data::ToEventCode(MovePages::eFesta)) return;
  // An unknown page name opens nothing. The store page gets the button's own caption text as its
  // content data.
  if (auto page = Zov::UI_::FrameClassByName(kStorePage)) {
    Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf(Zov::Extension::ToLocalize(kTextMoveStore)));
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
