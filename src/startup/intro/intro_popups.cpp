#include "startup/intro/intro_popups.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "core/ui/ui_seam.h"
#include "data/store/settings/system_data.h"
#include "data/tables/to_localize.h"

namespace Zov::Scene::Ui::Content::Intro {

bool UiPopupTerms::ShowsAdvertisingRow() { return Zov::Data::SystemData::SystemLocale() == "KR"; }

void UiPopupTerms::Open(TermsAction action) {
  auto popup = std::make_shared<UiPopupTerms>();
  popup->SetContent(std::move(action));
  // The popup's own buttons answer it; closed by the facade with Ok, the
  // player agreed to all and pressed start. Any other close leaves the
  // agreement open, so nothing is answered.
  const bool opened = Zov::UI::OpenPopup(FullName, Zov::Extension::ToLocalize(101030), [popup](Zov::Scene::Ui::Result result) {
    if (result != Zov::Scene::Ui::Result::Ok) return;
    popup->OnClickAllAgree();
    popup->OnOK();
  });
  (void)opened;
}

void UiPopupTerms::SetContent(TermsAction action) {
  action_ = std::move(action);
  CheckOkButton();
}

void UiPopupTerms::CheckOkButton() { startEnabled_ = privacy && service; }

void UiPopupTerms::OnClickAllAgree() {
  privacy = service = advertising = true;
  CheckOkButton();
}

void UiPopupTerms::OnOK() {
  if (!startEnabled_) return;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[32];
  std::snprintf(date, sizeof(date), "%d/%d/%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  std::string text = Zov::Extension::ToLocalize(advertising ? 100493 : 100492);
  // The text's "{0}" takes the date.
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, date);
  Zov::UI::ShowToastMessage(text);
  const bool ads = ShowsAdvertisingRow() ? advertising : true;
  onClickOK_ = privacy && service;
  if (action_) action_(privacy, service, ads);
}

std::string UiPopupPatch::getSize(int64_t bytes, int decimals) {
  double size = static_cast<double>(bytes);
  int divisions = 0;
  while (size > 1024.0) {
    size /= 1024.0;
    ++divisions;
  }
  static const char* const kUnits[] = {"Byte", "KB", "MB", "GB", "TB"};
  const char* unit = divisions <= 4 ? kUnits[divisions] : "Byte";
  char text[64];
  if (divisions == 0) {
    std::snprintf(text, sizeof(text), "%lld%s", static_cast<long long>(std::llround(size)), unit);
  } else if (decimals >= 1 && decimals <= 3) {
    std::snprintf(text, sizeof(text), "%.*f%s", decimals, size, unit);
  } else {
    std::snprintf(text, sizeof(text), "%lld%s", static_cast<long long>(std::llround(size)), unit);
  }
  return text;
}

}  // namespace Zov::Scene::Ui::Content::Intro
