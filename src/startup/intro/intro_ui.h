#pragma once
// The intro scene's connection alert, and the release of the main root. An
// alert with a button goes through the UI facade's OK box, so the headless
// answer policy or a player presses it; the message alone (while the
// connection is checked again) opens the alert popup on the screen with its
// button hidden. Each change the player would see is one step line. The
// intro page and its progress frame are real frames (ui/content/intro/).
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "ui/content/intro/ui_intro.h"

namespace Zov::Scene::Intro {

class UiPopupIntroAlert;

class IntroAlert {
 public:
  IntroAlert() = default;
  IntroAlert(const IntroAlert&) = delete;
  IntroAlert& operator=(const IntroAlert&) = delete;
  ~IntroAlert();

  // Shows the message with one button; its press closes the popup, then runs
  // the action (when one is given).
  void Alert(const std::string& message, const std::string& button, std::function<void()> action);
  // Shows the message without a button: the alert popup, when the UI can
  // open it.
  void Desc(const std::string& message);
  void Close();

  bool isActive() const { return active_; }
  const std::string& labelDesc() const { return labelDesc_; }
  bool buttonActive() const { return buttonActive_; }

 private:
  void ClosePopup();

  bool active_ = false;
  bool buttonActive_ = false;
  std::string labelDesc_;
  // Counts the alerts, so a press meant for an alert that was replaced does nothing.
  int shown_ = 0;
  std::shared_ptr<bool> alive_;
  // The popup of the message without a button while it is open.
  Engine::Ref<UiPopupIntroAlert> popup_;
};

}  // namespace Zov::Scene::Intro

namespace Zov::Scene::Ui::Content::Intro {

// Releases the main UI root before a scene change: every frame on it and on
// its two layers closes, so no frame of the old scene stays open (or keeps
// what it holds, such as an input lock) behind the next one. Nothing happens
// while no root exists; none is made for it.
void ReleaseMainUiRoot();

// What the intro and the patch scene show at each start: the UI from the
// intro's built-in frame list, and the toast page. A scene reached again from
// the game finds the game's list installed (it holds none of these scenes'
// frames) and the toast page closed with the released root. Installing the
// list that is already there changes nothing.
void InitializeIntroUi();

}  // namespace Zov::Scene::Ui::Content::Intro
