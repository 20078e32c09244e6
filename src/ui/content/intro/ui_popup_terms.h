#pragma once
// The terms popup of the intro: the player agrees to the terms of service and
// to the handling of personal information (both required), and in Korea also
// to receiving advertising. The start button stays greyed (and untouchable)
// until both required toggles are on, and the back key is swallowed until the
// popup was left through its start button, so the intro cannot go on without
// the two agreements.
#include <functional>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Table;
class Toggle;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Intro {

class UiPopupTerms : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPopupTerms";
  // The terms box's height with and without the advertising row.
  static constexpr int kBoxHeightWithAdvertising = 480;
  static constexpr int kBoxHeight = 370;
  // The help-list keys of the two detail pages.
  static constexpr int kTermsHelpKey = 50010001;
  static constexpr int kPrivacyHelpKey = 60010001;

  using TermsAction = std::function<void(bool privacy, bool service, bool advertising)>;

  UiPopupTerms() = default;
  UiPopupTerms(const UiPopupTerms&) = default;

  Engine::Ref<Widgets::Widget> widgetTerms;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Widget> widgetPrivacyTerms;
  Engine::Ref<Widgets::Button> buttonDetailTerm1;
  Engine::Ref<Widgets::Label> labelDetailTerm1;
  Engine::Ref<Widgets::Label> labelTerm1;
  Engine::Ref<Widgets::Toggle> uitogglePrivacy;
  Engine::Ref<Widgets::Widget> widgetServiceTerms;
  Engine::Ref<Widgets::Button> buttonDetailTerm2;
  Engine::Ref<Widgets::Label> labelDetailTerm2;
  Engine::Ref<Widgets::Label> labelTerm2;
  Engine::Ref<Widgets::Toggle> uitoggleService;
  Engine::Ref<Widgets::Widget> widgetReceiveAdsTerms;
  Engine::Ref<Widgets::Toggle> uitoggleAds;
  Engine::Ref<Widgets::Label> labelTerm3;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonStart;
  Engine::Ref<Widgets::Label> labelStart;
  Engine::Ref<Widgets::Button> buttonAll;
  Engine::Ref<Widgets::Label> labelAll;

  // The popup was left through its start button with both required agreements.
  bool onClickOK = false;

  // Keeps the action (it hears the three answers at start) and refreshes the start button.
  void SetContent(TermsAction action);
  // The start button is greyed unless privacy and service are both on.
  void CheckOkButton();
  void OnClickAllAgree();
  // The toast with the day of the answer, the answers, then the popup closes.
  void OnOK();
  // The detail pages: the help list under the platform's two addresses.
  void OnClickDetailTerms();
  void OnClickDetailPrivacy();
  // Closes like any popup only after the start button with both agreements;
  // otherwise the key is swallowed.
  bool Back() override;

  // The advertising row shows only in Korea.
  static bool ShowsAdvertisingRow();
  // The device locale's layout (part of the set-up): the box's height, the
  // advertising row, the rows laid out again.
  void LayOutForLocale();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool PrivacyOn() const;
  bool ServiceOn() const;
  bool AdsOn() const;

  TermsAction _callback;
};

}  // namespace Zov::Scene::Ui::Content::Intro
