#include "startup/ui/headless_ui.h"

#include <cctype>
#include <functional>
#include <string_view>
#include <utility>

#include "data/store/local/alarm_toast.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/toast_message.h"
#include "data/store/local/toast_top_notice.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_camera.h"
#include "startup/client/run_report.h"
#include "platform/widgets/label.h"
#include "ui/content/intro/ui_popup_patch.h"
#include "ui/content/intro/ui_popup_terms.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"

namespace Zov::Startup {

HeadlessUi::HeadlessUi(Scene::Ui::Result yesNoAnswer, std::FILE* out, bool agreeTerms)
    : yesNoAnswer_(yesNoAnswer), out_(out), agreeTerms_(agreeTerms) {}

// The text ids stand after the texts. The start-up's boxes take a data
// folder that cannot be written for a server that cannot be reached: a box
// line then gives that cause first, before the box's own words.
namespace {
void PrintLine(std::FILE* out, const char* kind, const std::string& title, const std::string& message) {
  std::string line = RunReport::TextIdsApart(title.empty() ? message : title + ": " + message);
  if (std::string_view(kind).starts_with("box")) {
    if (const std::string problem = RunReport::DataFolderProblem(); !problem.empty()) {
      line = problem + ", so the box says: " + line;
    }
  }
  std::fprintf(out, "zov-client: %s: %s\n", kind, line.c_str());
  std::fflush(out);
}
}  // namespace

void HeadlessUi::Print(const char* kind, const std::string& title, const std::string& message) {
  PrintLine(out_, kind, title, message);
}

void HeadlessUi::Answer(Scene::Ui::ResultCallback callback, Scene::Ui::Result result) {
  if (!callback) return;
  auto& loop = Engine::FrameLoop::Main();
  auto run = [callback = std::move(callback), result] { callback(result); };
  // From a fixed step the frame's own update is still to come: wait for its end first.
  if (loop.CurrentPhase() == static_cast<int>(Engine::Phase::FixedUpdate)) {
    loop.Post(Engine::Phase::EndOfFrame,
              [run = std::move(run)]() mutable { Engine::FrameLoop::Main().Post(Engine::Phase::Update, std::move(run)); });
    return;
  }
  loop.Post(Engine::Phase::Update, std::move(run));
}

// Printed for the reader of the console, then queued for the toast frames
// like every other toast.
void HeadlessUi::ShowToastMessage(const std::string& message) {
  Print("toast", "", message);
  UiFacadeSeam::ShowToastMessage(message);
}

void HeadlessUi::ShowToastMessageBottomShip(int32_t shipId, const std::string& message) {
  Print("toast", "", message);
  UiFacadeSeam::ShowToastMessageBottomShip(shipId, message);
}

namespace {

constexpr int kTapFinger = 9;

// The caller's callback, run for the first answer only: a box answered by
// its callback and then closed must not answer again.
Scene::Ui::ResultCallback Once(Scene::Ui::ResultCallback callback) {
  auto pending = std::make_shared<Scene::Ui::ResultCallback>(std::move(callback));
  return [pending](Scene::Ui::Result r) {
    if (!*pending) return;
    auto run = std::move(*pending);
    *pending = nullptr;
    run(r);
  };
}

// Whether a tap can reach the button: it is shown and a camera draws its layer.
bool Tappable(const Engine::Ref<Widgets::Button>& button) {
  return button && button->sceneObject()->activeInHierarchy() &&
         Widgets::UiCamera::FindCameraForLayer(button->sceneObject()->layer());
}

// A tap on the button: down in the next frame in which the button is the top
// hit at its place (a player answers the box on top first: a box under
// another waits), up in the frame after, where the UI camera that draws the
// button sees it. A button that stays covered is left alone after a minute of
// frames; the run's time-out then tells. `then` runs in the frame after the
// tap's up, once the click was handled.
void Tap(const Engine::Ref<Widgets::Button>& button, int framesLeft = 3600, std::function<void()> then = nullptr) {
  Engine::FrameLoop::Main().Post(Engine::Phase::Update, [button, framesLeft, then = std::move(then)]() mutable {
    if (!button || !button->sceneObject()->activeInHierarchy()) return;
    auto camera = Widgets::UiCamera::FindCameraForLayer(button->sceneObject()->layer());
    if (!camera) return;
    const Engine::Vector3 at = camera->WorldToScreenPoint(button->transform()->position());
    const auto hits = Widgets::UiCamera::RaycastAll({at.x, at.y});
    const bool onTop = !hits.empty() && hits.front().sceneObject == button->sceneObject();
    if (!onTop) {
      if (framesLeft > 0) Tap(button, framesLeft - 1, std::move(then));
      return;
    }
    Engine::Input::BeginTouch(kTapFinger, {at.x, at.y});
    Engine::FrameLoop::Main().Post(Engine::Phase::Update, [at, then = std::move(then)]() mutable {
      Engine::Input::EndTouch(kTapFinger, {at.x, at.y});
      if (then) Engine::FrameLoop::Main().Post(Engine::Phase::Update, std::move(then));
    });
  });
}

// The patch question's OK, tapped in the first frame it shows (the size
// comes from the patching, perhaps from the server); the line names what the
// popup asked. Nothing when the popup closes without asking.
void TapPatchOkWhenShown(const Engine::Ref<Scene::Ui::Content::Intro::UiPopupPatch>& popup, std::FILE* out) {
  Engine::FrameLoop::Main().Post(Engine::Phase::Update, [popup, out] {
    if (!popup || !popup->IsOpened()) return;
    if (!Tappable(popup->buttonOk)) return TapPatchOkWhenShown(popup, out);
    const auto text = [](const Engine::Ref<Widgets::Label>& label) { return label ? label->text() : std::string(); };
    PrintLine(out, "popup patch (answered ok)", text(popup->labelTitle),
              text(popup->labelDesc) + " " + text(popup->labelData));
    Tap(popup->buttonOk);
  });
}

// The words a box shows: a data folder that cannot be written is named
// first, since the start-up's boxes take it for a server that cannot be
// reached and the player could not tell otherwise.
std::string BoxMessage(const std::string& message) {
  std::string problem = RunReport::DataFolderProblem();
  if (problem.empty()) return message;
  problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
  return problem + ".\n\n" + message;
}

}  // namespace

void HeadlessUi::OpenMessageBoxOk(const std::string& title, const std::string& message,
                                  Scene::Ui::ResultCallback callback, bool isHideBackground, bool isCloseOnBgClick,
                                  const std::string& ok) {
  Print("box ok", title, message);
  auto answer = Once(std::move(callback));
  auto box = UI_::OpenMessageBoxOk(title, BoxMessage(message), answer, isHideBackground, isCloseOnBgClick, ok, 0);
  if (box && Tappable(box->buttonOk)) return Tap(box->buttonOk);
  if (box) box->Close();
  Answer(answer, Scene::Ui::Result::Ok);
}

void HeadlessUi::OpenMessageBoxYesNo(const std::string& title, const std::string& message,
                                     Scene::Ui::ResultCallback callback, const std::string& ok,
                                     const std::string& cancel, bool isHideBackground, bool isCloseOnBgClick,
                                     int okAudioKey, int cancelAudioKey) {
  Print(yesNoAnswer_ == Scene::Ui::Result::Yes ? "box yes/no (answered yes)" : "box yes/no (answered no)", title,
        message);
  auto answer = Once(std::move(callback));
  auto box = UI_::OpenMessageBoxYesNo(title, BoxMessage(message), answer, ok, cancel, isHideBackground,
                                      isCloseOnBgClick, okAudioKey, cancelAudioKey);
  if (box) {
    Engine::Ref<Widgets::Button> button = box->buttonCancel;
    if (yesNoAnswer_ == Scene::Ui::Result::Yes) button = box->buttonOk;
    if (Tappable(button)) return Tap(button);
    box->Close();
  }
  Answer(answer, yesNoAnswer_);
}

void HeadlessUi::OpenMessageboxUseGold(const std::string& message, int64_t gold, Scene::Ui::ResultCallback callback,
                                       bool isHideBackground, bool isCloseOnBgClick, const std::string& use) {
  Print(yesNoAnswer_ == Scene::Ui::Result::Yes ? "box use gold (answered yes)" : "box use gold (answered no)", "",
        message + " (" + std::to_string(gold) + ")");
  auto answer = Once(std::move(callback));
  auto box = UI_::OpenMessageboxUseGold(message, gold, answer, use, "", isHideBackground, isCloseOnBgClick, false);
  if (box) {
    Engine::Ref<Widgets::Button> button = box->buttonCancel;
    if (yesNoAnswer_ == Scene::Ui::Result::Yes) button = box->buttonGold;
    if (Tappable(button)) return Tap(button);
    box->Close();
  }
  Answer(answer, yesNoAnswer_);
}

bool HeadlessUi::OpenPopup(const std::string& popupClass, const std::string& content, Scene::Ui::ResultCallback onClosed) {
  using Scene::Ui::Content::Intro::UiPopupPatch;
  if (popupClass == UiPopupPatch::FullName) {
    if (!UiFacadeSeam::OpenPopup(popupClass, content, std::move(onClosed))) return false;
    // The download is confirmed, as a player starting the game would: its OK
    // button shows once the size is known.
    if (auto popup = UI_::GetPopUp<UiPopupPatch>()) TapPatchOkWhenShown(popup, out_);
    return true;
  }
  using Scene::Ui::Content::Intro::UiPopupTerms;
  if (popupClass != UiPopupTerms::FullName) return UiFacadeSeam::OpenPopup(popupClass, content, std::move(onClosed));
  Print(agreeTerms_ ? "popup terms (answered all agree)" : "popup terms (left open)", "", content);
  UiFacadeSeam::OpenPopup(popupClass, content, onClosed);
  auto popup = UI_::GetPopUp<UiPopupTerms>();
  if (!popup) {
    // No frame to press: Ok is the popup's answer "all agreed, then start".
    if (agreeTerms_) Answer(std::move(onClosed), Scene::Ui::Result::Ok);
    return true;
  }
  // All agree, then start, as a player would.
  if (agreeTerms_ && Tappable(popup->buttonAll)) {
    Engine::Ref<Widgets::Button> start = popup->buttonStart;
    Tap(popup->buttonAll, 3600, [start] { Tap(start); });
  }
  return true;
}

// ---- HeadlessToastPage ----

namespace {

namespace Toast = Zov::Data::Local::ToastMessage;
using TopNotice = Scene::Ui::Content::ToastMessage::ToastMessageTopNotice;
using BattleAlarm = Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle;

// The line a toast's view would put on screen.
std::string ToastLine(const Toast::Source::SourceToastMessage& toast) {
  if (auto notice = std::dynamic_pointer_cast<TopNotice::Data>(toast.Data)) return "notice: " + notice->Text;
  if (auto battle = std::dynamic_pointer_cast<BattleAlarm::Data>(toast.Data)) {
    return "battle alarm: " + battle->Title + ": " + battle->Description;
  }
  return "toast: " + toast.UiType->Name;
}

}  // namespace

HeadlessToastPage::HeadlessToastPage(std::FILE* out) : out_(out) {}

void HeadlessToastPage::Open() {
  if (live_) return;
  TopNotice::Register();
  BattleAlarm::Register();
  live_ = std::make_shared<bool>(true);
  onChange_ = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>(
      [this](const Zov::Data::Local::ITargetDataPtr&) { OnQueueChanged(); });
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<Toast::Target::TargetToastMessage>(onChange_);
}

void HeadlessToastPage::Close() {
  if (!live_) return;
  *live_ = false;
  live_.reset();
  Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<Toast::Target::TargetToastMessage>(onChange_);
  onChange_.reset();
}

// The head of the category that just opened is shown; its "frame" closes in
// the next update, as a view's does when its animation ends, and the
// category of its view moves on. A view built as a frame is the toast
// page's to open and to move on when it closes: it is left alone here, so
// its lane moves once per toast.
void HeadlessToastPage::OnQueueChanged() {
  const auto target = Toast::ToastMessage::GetTarget();
  if (!target) return;
  const Toast::ToastCategory category = target->OpenCategory();
  if (!target->StateOf(category).IsOpen) return;
  const auto toast = Toast::ToastMessage::GetData(category);
  if (!toast || !toast->UiType) return;
  const auto* frameType = Engine::TemplateTypes::Find(toast->UiType->Name);
  const bool isFrame = frameType && frameType->type;
  // Notices and alarms arrive from the server, not through the facade, so
  // their line is told here even when their frame shows them.
  const bool fromServer = std::dynamic_pointer_cast<TopNotice::Data>(toast->Data) ||
                          std::dynamic_pointer_cast<BattleAlarm::Data>(toast->Data);
  if (isFrame && !fromServer) return;
  std::fprintf(out_, "zov-client: %s\n", RunReport::TextIdsApart(ToastLine(*toast)).c_str());
  std::fflush(out_);
  if (isFrame) return;
  const Toast::ToastCategory closes = toast->UiType->CloseCategory();
  Engine::FrameLoop::Main().Post(Engine::Phase::Update, [live = std::weak_ptr<bool>(live_), closes] {
    const auto alive = live.lock();
    if (alive && *alive) Toast::ToastMessage::GoToNext(closes);
  });
}

// ---- The client's pages ----

namespace {

struct ClientPages {
  std::unique_ptr<HeadlessToastPage> toasts;
  std::unique_ptr<Zov::Data::Local::OrderedToast::OrderedToastDriver> orderedToasts;
};

ClientPages& Pages() {
  static Engine::ResettableStatic<ClientPages, Engine::StaticLifetime::NeverEnds> pages("Zov.Startup.ClientPages");
  return *pages;
}

}  // namespace

void OpenClientPages() {
  ClientPages& pages = Pages();
  pages.toasts.reset();
  pages.orderedToasts.reset();
  pages.toasts = std::make_unique<HeadlessToastPage>();
  pages.toasts->Open();
  pages.orderedToasts = std::make_unique<Zov::Data::Local::OrderedToast::OrderedToastDriver>();
  pages.orderedToasts->Open();
}

}  // namespace Zov::Startup
