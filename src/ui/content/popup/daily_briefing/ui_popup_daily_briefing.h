#pragma once
// The daily briefing: yesterday's gathering, kills, force and level of the
// player, opened after login and from the commander's page. Its contents
// grow with the briefing's own page; here it knows whether its information
// line shows (only when the game opened it by itself).
#include "ui/framework/popup_content.h"

namespace Zov::Scene::Ui::Content::Popup::DailyBriefing {

class UiPopupDailyBriefing : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.DailyBriefing.UiPopupDailyBriefing";
  UiPopupDailyBriefing() = default;
  UiPopupDailyBriefing(const UiPopupDailyBriefing& other) : PopupContent(other) {}
  ~UiPopupDailyBriefing() override;

  void SetShowInformationLabel(bool isShow);
  bool IsShowInformationLabel() const { return _isShowInformationLabel; }

 private:
  bool _isShowInformationLabel = false;
};

}  // namespace Zov::Scene::Ui::Content::Popup::DailyBriefing
