#include "startup/intro/intro_ui.h"

#include <cmath>
#include <memory>

#include "core/ui/ui_seam.h"
#include "startup/client/run_report.h"
#include "ui/content/intro/ui_popup_intro_alert.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Intro {

void IntroAlert::Alert(const std::string& message, const std::string& button, std::function<void()> action) {
  ClosePopup();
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

void IntroAlert::Desc(const std::string& message) {
  active_ = true;
  buttonActive_ = false;
  labelDesc_ = message;
  ++shown_;
  Zov::Startup::RunReport::Step("intro alert: " + message);
  // Not closed by a tap beside it: it goes when the check ends.
  if (!popup_ || !popup_->IsOpened()) popup_ = Zov::UI_::OpenPopUp<UiPopupIntroAlert>(false, false);
  if (popup_) popup_->Desc(message);
}

void IntroAlert::Close() {
  active_ = false;
  buttonActive_ = false;
  ClosePopup();
}

void IntroAlert::ClosePopup() {
  if (popup_ && popup_->IsOpened()) popup_->Close();
  popup_ = {};
}

IntroAlert::~IntroAlert() {
  if (alive_) *alive_ = false;
}

}  // namespace Zov::Scene::Intro

namespace Zov::Scene::Ui::Content::Intro {

void ReleaseMainUiRoot() {
  if (!Zov::Scene::Ui::UiRoot::IsValid()) return;
  if (auto root = Zov::Scene::Ui::UiRoot::Instance()) root->OnRelease();
}

void InitializeIntroUi() {
  Zov::UI_::Initialize(std::string(Zov::UI_::kIntroListName));
  Zov::UI_::ToastView();
}

}  // namespace Zov::Scene::Ui::Content::Intro
