#include "startup/intro/intro_ui.h"

#include <cmath>
#include <memory>

#include "core/ui/ui_seam.h"
#include "startup/client/run_report.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Intro {

void UiPopupIntroAlert::Alert(const std::string& message, const std::string& button, std::function<void()> action) {
  active_ = true;
  buttonActive_ = true;
  labelDesc_ = message;
  const int shown = ++shown_;
  auto* self = this;
  // The popup lives with its scene's controller; the press is ignored once
  // another alert replaced this one or the popup was closed.
  auto alive = std::make_shared<bool>(true);
  alive_ = alive;
  Zov::UI::OpenMessageBoxOk(
      "", message,
      [self, shown, alive, action = std::move(action)](Zov::Scene::Ui::Result) {
        if (!*alive || self->shown_ != shown || !self->active_) return;
        self->Close();
        if (action) action();
      },
      false, false, button);
}

void UiPopupIntroAlert::Desc(const std::string& message) {
  active_ = true;
  buttonActive_ = false;
  labelDesc_ = message;
  ++shown_;
  Zov::Startup::RunReport::Step("intro alert: " + message);
}

void UiPopupIntroAlert::Close() {
  active_ = false;
  buttonActive_ = false;
}

UiPopupIntroAlert::~UiPopupIntroAlert() {
  if (alive_) *alive_ = false;
}

}  // namespace Zov::Scene::Intro

namespace Zov::Scene::Ui::Content::Intro {

void ReleaseMainUiRoot() {
  if (!Zov::Scene::Ui::UiRoot::IsValid()) return;
  if (auto root = Zov::Scene::Ui::UiRoot::Instance()) root->OnRelease();
}

}  // namespace Zov::Scene::Ui::Content::Intro
