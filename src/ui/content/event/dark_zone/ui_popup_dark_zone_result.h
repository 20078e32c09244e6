#pragma once
// The result of a dark-zone battle, opened by the game modes once the
// battle's report mail has been read. It keeps the report's message id; the
// report's drawing and the battle's replay grow in this class with the event
// pages.
#include <string>

#include "ui/framework/popup_content.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

class UiPopupDarkZoneResult : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiPopupDarkZoneResult";
  UiPopupDarkZoneResult() = default;
  UiPopupDarkZoneResult(const UiPopupDarkZoneResult& other) : PopupContent(other) {}
  ~UiPopupDarkZoneResult() override;

  // The report mail's message id.
  void SetData(const std::string& messageId);
  const std::string& MessageId() const { return _messageId; }

 private:
  std::string _messageId;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
