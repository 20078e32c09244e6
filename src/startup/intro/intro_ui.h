#pragma once
// The intro scene's own screens without a screen: the alert popup (its boxes
// go through the UI facade, so the headless answer policy or a real frame
// presses its button), the progress frame of the intro tables and the version
// text of the intro page. Each change the player would see is one step line.
#include <functional>
#include <memory>
#include <string>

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

class UiIntroProgress {
 public:
  enum class ProgressState : int32_t { None = 0, BundleInit = 1, TableDownload = 2, End = 3 };

  // Shows the bottom part, sets the bar to state / 3 and the message.
  void SetProgressDelegate(ProgressState state, const std::string& message);

  float progressbar() const { return value_; }
  bool widgetBottomActive() const { return bottom_; }
  const std::string& labelDesc() const { return desc_; }
  // The bar as a whole percentage, plain digits.
  std::string labelValue() const;

 private:
  float value_ = 0.0f;
  bool bottom_ = false;
  std::string desc_;
};

class UiIntro {
 public:
  // "<patch type>_<build version> ", or "Version Invalid" without a build option.
  static std::string VersionText();
};

// Releases the main UI root before a scene change: every frame on it and on
// its two layers closes, so no frame of the old scene stays open (or keeps
// what it holds, such as an input lock) behind the next one. Nothing happens
// while no root exists; none is made for it.
void ReleaseMainUiRoot();

}  // namespace Zov::Scene::Ui::Content::Intro
