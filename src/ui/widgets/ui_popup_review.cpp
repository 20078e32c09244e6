/*
 * Shows fixed localised texts with three buttons, two of which just close the popup. The third
 * goes through MoveToReview, which records the visit on the device, opens the review address from
 * the build options if there is one, and closes as well. The texts and handlers are set in
 * InitializePage, so the opener passes nothing in.
 */
#include "ui/widgets/ui_popup_review.h"

#include "core/util/device/build_option.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/application.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupReview>(UiPopupReview::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UiPopupReview::labelTitle)
      .Field("table", &UiPopupReview::table)
      .Field("labelAppName", &UiPopupReview::labelAppName)
      .Field("labelReviewAppName", &UiPopupReview::labelReviewAppName)
      .Field("labelReviewDesc", &UiPopupReview::labelReviewDesc)
      .Field("buttonMove", &UiPopupReview::buttonMove)
      .Field("labelMove", &UiPopupReview::labelMove)
      .Field("buttonLater", &UiPopupReview::buttonLater)
      .Field("labelLater", &UiPopupReview::labelLater)
      .Field("buttonClose", &UiPopupReview::buttonClose);
  return true;
}();
}  // namespace

// The fields here match those registered above, so a new object field goes into both lists.
void UiPopupReview::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(table);
  v(labelAppName);
  v(labelReviewAppName);
  v(labelReviewDesc);
  v(buttonMove);
  v(labelMove);
  v(buttonLater);
  v(labelLater);
  v(buttonClose);
}

void UiPopupReview::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelAppName, kTextAppName);
  Extension::SetLocalized(labelReviewAppName, kTextReviewAppName);
  Extension::SetLocalized(labelReviewDesc, kTextReviewDesc);
  Extension::SetLocalized(labelMove, kTextMove);
  Extension::SetLocalized(labelLater, kTextLater);
  // Set puts these handlers in place of earlier ones, so initialising again does not stack a
  // second Close on a press.
  if (buttonClose) buttonClose->onClick.Set([this] { Close(); });
  if (buttonLater) buttonLater->onClick.Set([this] { Close(); });
  if (buttonMove) buttonMove->onClick.Set([this] { MoveToReview(); });
}

void UiPopupReview::MoveToReview() {
  // Stored first: the device counts as having gone even when the opening fails.
  Data::SystemData::SetReviewAccess(1);
  const auto option = Zov::Utility::Option::BuildOptionData::LoadPackerJson();
  // Missing build options and an empty address come to the same thing: nothing is opened, yet the
  // visit stays recorded and the popup closes.
  const std::string address = option ? option->review_url : std::string();
  if (!address.empty()) Engine::Application::OpenURL(address);
  Close();
}

}  // namespace Zov::Scene::Ui::Content::Popup
