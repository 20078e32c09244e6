#pragma once
// Asks the player to rate the game in the app store: go to the review page
// (remembered on the device, so the popup is never queued again), later, or
// close. The popup gives no answer of its own: every way out is Closed.
#include <cstdint>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupReview : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupReview";
  static constexpr int32_t kTextTitle = 106498;
  static constexpr int32_t kTextAppName = 300365;
  static constexpr int32_t kTextReviewAppName = 106501;
  static constexpr int32_t kTextReviewDesc = 106502;
  static constexpr int32_t kTextMove = 106500;
  static constexpr int32_t kTextLater = 106503;

  UiPopupReview() = default;
  UiPopupReview(const UiPopupReview&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Label> labelAppName;
  Engine::Ref<Widgets::Label> labelReviewAppName;
  Engine::Ref<Widgets::Label> labelReviewDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLater;
  Engine::Ref<Widgets::Label> labelLater;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void MoveToReview();
};

}  // namespace Zov::Scene::Ui::Content::Popup
