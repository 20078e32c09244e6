#include "startup/ui/headless_ui.h"

#include <utility>

#include "platform/engine/frame_loop.h"

namespace Zov::Startup {

HeadlessUi::HeadlessUi(Scene::Ui::Result yesNoAnswer, std::FILE* out) : yesNoAnswer_(yesNoAnswer), out_(out) {}

void HeadlessUi::Print(const char* kind, const std::string& title, const std::string& message) {
  if (title.empty()) {
    std::fprintf(out_, "zov-client: %s: %s\n", kind, message.c_str());
  } else {
    std::fprintf(out_, "zov-client: %s: %s: %s\n", kind, title.c_str(), message.c_str());
  }
  std::fflush(out_);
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

void HeadlessUi::ShowToastMessage(const std::string& message) { Print("toast", "", message); }

void HeadlessUi::ShowToastMessageBottomShip(int32_t, const std::string& message) { Print("toast", "", message); }

void HeadlessUi::OpenMessageBoxOk(const std::string& title, const std::string& message,
                                  Scene::Ui::ResultCallback callback, bool, bool, const std::string&) {
  Print("box ok", title, message);
  Answer(std::move(callback), Scene::Ui::Result::Ok);
}

void HeadlessUi::OpenMessageBoxYesNo(const std::string& title, const std::string& message,
                                     Scene::Ui::ResultCallback callback, const std::string&, const std::string&, bool,
                                     bool, int, int) {
  Print(yesNoAnswer_ == Scene::Ui::Result::Yes ? "box yes/no (answered yes)" : "box yes/no (answered no)", title,
        message);
  Answer(std::move(callback), yesNoAnswer_);
}

void HeadlessUi::OpenMainPage() {}

}  // namespace Zov::Startup
