#pragma once
// The intro's two questions: the terms agreement and the size of the
// download. The popups open through the UI facade; a popup page presses
// their buttons (the headless answer policy does the same without a screen).
#include <cstdint>
#include <functional>
#include <string>

namespace Zov::Scene::Ui::Content::Intro {

class UiPopupTerms {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPopupTerms";
  using TermsAction = std::function<void(bool privacy, bool service, bool advertising)>;

  // Opens the popup; `action` gets the three answers when the start button is pressed.
  static void Open(TermsAction action);

  void SetContent(TermsAction action);
  // The start button is greyed unless privacy and service are both on.
  void CheckOkButton();
  void OnClickAllAgree();
  void OnOK();

  bool privacy = false;
  bool service = false;
  bool advertising = false;
  bool startEnabled() const { return startEnabled_; }
  bool onClickOK() const { return onClickOK_; }
  // The advertising row shows only in Korea.
  static bool ShowsAdvertisingRow();

 private:
  TermsAction action_;
  bool startEnabled_ = false;
  bool onClickOK_ = false;
};

class UiPopupPatch {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPopupPatch";

  // "<n><unit>": divided by 1024 while above 1024 (KB, MB, GB, TB; beyond
  // that "Byte"), written with 1 to 3 decimals, or rounded for other counts.
  static std::string getSize(int64_t bytes, int decimals);
  // Whether a download of that many bytes asks the player (0 or less: nothing to confirm).
  static bool AsksFor(int64_t bytes) { return bytes > 0; }
};

}  // namespace Zov::Scene::Ui::Content::Intro
