#pragma once
// The intro scene's alert popup (its boxes go through the UI facade, so the
// headless answer policy or a real frame presses its button), and the release
// of the main root. The intro page and its progress frame are real frames
// (ui/content/intro/ui_intro.h). Each change the player would see is one step
// line.
#include <functional>
#include <memory>
#include <string>

#include "ui/content/intro/ui_intro.h"

namespace Zov::Scene::Intro {

class UiPopupIntroAlert {
 public:
  UiPopupIntroAlert() = default;
  UiPopupIntroAlert(const UiPopupIntroAlert&) = delete;
  UiPopupIntroAlert& operator=(const UiPopupIntroAlert&) = delete;
  ~UiPopupIntroAlert();

  // Shows the message with one button; its press closes the popup, then runs
  // the action (when one is given).
  void Alert(const std::string& message, const std::string& button, std::function<void()> action);
  // Shows the message without a button.
  void Desc(const std::string& message);
  void Close();

  bool isActive() const { return active_; }
  const std::string& labelDesc() const { return labelDesc_; }
  bool buttonActive() const { return buttonActive_; }

 private:
  bool active_ = false;
  bool buttonActive_ = false;
  std::string labelDesc_;
  // Counts the alerts, so a press meant for an alert that was replaced does nothing.
  int shown_ = 0;
  std::shared_ptr<bool> alive_;
};

}  // namespace Zov::Scene::Intro

namespace Zov::Scene::Ui::Content::Intro {

// Releases the main UI root before a scene change: every frame on it and on
// its two layers closes, so no frame of the old scene stays open (or keeps
// what it holds, such as an input lock) behind the next one. Nothing happens
// while no root exists; none is made for it.
void ReleaseMainUiRoot();

}  // namespace Zov::Scene::Ui::Content::Intro
