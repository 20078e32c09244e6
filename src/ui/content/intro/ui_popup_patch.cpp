/*
 * Asks the player to confirm the patch download, once its size is known. SetContent resets the
 * popup and starts the URLPatchState routine, which waits for the measuring seam and hands the
 * bytes to UpdateDataSize. That either shows the size with the OK button or answers by itself.
 * Both ways to an answer clear _needQuit, take the action out of the popup, close it through
 * CloseAnswered and only then run the action, so the action meets a popup that is already closed.
 */
#include "ui/content/intro/ui_popup_patch.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "core/number/number.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Intro {

namespace {
const bool kPatchPopupTypes = [] {
  Engine::TemplateTypes::Register<UiPopupPatch>(UiPopupPatch::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UiPopupPatch::labelTitle)
      .Field("labelDesc", &UiPopupPatch::labelDesc)
      .Field("labelData", &UiPopupPatch::labelData)
      .Field("buttonOk", &UiPopupPatch::buttonOk)
      .Field("labelOk", &UiPopupPatch::labelOk);
  return true;
}();

// A seam added to IntroPopupSeams needs its own line here to be visited.
void ListIntroPopupSeams(Engine::SeamGroup::Visitor& v) {
  v.Member("MeasurePatchDownload", static_cast<bool>(IntroPopupSeamsOf().MeasurePatchDownload));
}
const Engine::SeamGroup kIntroPopupSeams("Zov::Scene::Ui::Content::Intro::IntroPopupSeamsOf()", &ListIntroPopupSeams,
                                         sizeof(IntroPopupSeams), sizeof(std::function<void()>));

using Zov::Scene::Ui::Extension::SetText;

void ShowButton(const Engine::Ref<Widgets::Button>& button, bool on) {
  if (button) button->sceneObject()->SetActive(on);
}
}  // namespace

IntroPopupSeams& IntroPopupSeamsOf() {
  static Engine::ResettableStatic<IntroPopupSeams> seams("Zov.Scene.Ui.Content.Intro.IntroPopupSeams");
  return *seams;
}

// Copies the widget references only. The action, the measuring and the flags start fresh, so a
// clone can neither run the original's action nor stop its measuring.
UiPopupPatch::UiPopupPatch(const UiPopupPatch& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      labelDesc(other.labelDesc),
      labelData(other.labelData),
      buttonOk(other.buttonOk),
      labelOk(other.labelOk) {}

void UiPopupPatch::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(labelDesc), v(labelData), v(buttonOk), v(labelOk);
}

void UiPopupPatch::InitializePage() {
  PopupContent::InitializePage();
  SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  SetText(labelOk, Zov::Extension::ToLocalize(kTextOk));
  Engine::Ref<UiPopupPatch> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(buttonOk, [self] {
    if (self) self->OnOK();
  });
}

void UiPopupPatch::SetContent(PatchAction action) {
  _callbackOkCancel = std::move(action);
  // Each question starts unanswered, also on a popup handed out again.
  _needQuit = true;
  ShowButton(buttonOk, false);
  SetText(labelDesc, "");
  SetText(labelData, "");
  // The earlier measuring ends before the new one starts, so its size cannot land in the new
  // question.
  _measuring.Dispose();
  const Engine::RoutineHandle measuring = Engine::Routines::Start(URLPatchState());
  _measuring.Set(*this, Rx::Disposable::Create([measuring] { Engine::Routines::Stop(measuring); }));
}

Engine::Routine UiPopupPatch::URLPatchState() {
  Engine::Ref<UiPopupPatch> self(this);
  // Shared with the callback, so a size reported after the routine was stopped still has somewhere
  // to go. It starts at 0, which UpdateDataSize treats as nothing to ask when no seam is
  // installed.
  auto size = std::make_shared<int64_t>(0);
  const auto& measure = IntroPopupSeamsOf().MeasurePatchDownload;
  if (Engine::SeamInstalled("Zov::Scene::Ui::Content::Intro::IntroPopupSeamsOf().MeasurePatchDownload", measure)) {
    std::function<void(int64_t)> onSize = [size](int64_t bytes) { *size = bytes; };
    auto step = measure(std::move(onSize));
    co_await std::move(step);
  }
  // The popup may have closed or gone during the wait; the size is then dropped.
  if (!self || !self->IsOpened()) co_return;
  self->UpdateDataSize(*size);
}

void UiPopupPatch::UpdateDataSize(int64_t bytes) {
  if (!AsksFor(bytes)) {
    // No size to confirm (nothing listed, or the video's size request failed):
    // go on as if confirmed, so the patch fetches whatever is still missing
    // instead of leaving the player stuck on the intro.
    _needQuit = false;
    // Emptied before the close and the call, so an action that sets new content on this popup does
    // not have it wiped afterwards.
    auto action = std::exchange(_callbackOkCancel, nullptr);
    CloseAnswered();
    if (action) action(true);
    return;
  }
  SetText(labelDesc, Zov::Extension::ToLocalize(kTextDesc));
  SetText(labelData, getSize(bytes, 2));
  ShowButton(buttonOk, true);
}

void UiPopupPatch::OnOK() {
  _needQuit = false;
  // One answer: a second tap before the close finds no action.
  auto action = std::exchange(_callbackOkCancel, nullptr);
  CloseAnswered();
  if (action) action(true);
}

bool UiPopupPatch::OnBackKey() {
  if (_needQuit) Engine::Application::Quit();
  return true;
}

bool UiPopupPatch::Back() {
  // _closing is true only inside CloseAnswered, which tells the popup's own close from a key
  // press.
  if (_closing) return PopupContent::Back();
  return OnBackKey();
}

void UiPopupPatch::CloseAnswered() {
  _closing = true;
  Close();
  _closing = false;
}

void UiPopupPatch::OnClose() {
  // Stopped first, so no size arrives while the base closes the popup.
  _measuring.Dispose();
  PopupContent::OnClose();
}

std::string UiPopupPatch::getSize(int64_t bytes, int decimals) {
  double size = static_cast<double>(bytes);
  int divisions = 0;
  // The comparison is strict: 1024 stays "1024Byte", while 1536 is divided once and gives "1.50KB"
  // with 2 decimals. 5242880 goes to 5120, then 5, and gives "5.00MB".
  while (size > 1024.0) {
    size /= 1024.0;
    ++divisions;
  }
  static const char* const kUnits[] = {"Byte", "KB", "MB", "GB", "TB"};
  const char* unit = divisions <= 4 ? kUnits[divisions] : "Byte";
  char text[64];
  // Undivided sizes are whole bytes, so the decimals are ignored: 500 gives "500Byte" even with 2.
  if (divisions == 0) {
    std::snprintf(text, sizeof(text), "%lld%s", static_cast<long long>(Zov::Number::RoundToInt64(size)), unit);
  } else if (decimals >= 1 && decimals <= 3) {
    std::snprintf(text, sizeof(text), "%.*f%s", decimals, size, unit);
  } else {
    std::snprintf(text, sizeof(text), "%lld%s", static_cast<long long>(Zov::Number::RoundToInt64(size)), unit);
  }
  return text;
}

}  // namespace Zov::Scene::Ui::Content::Intro
