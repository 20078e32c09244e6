#include "startup/intro/intro_popups.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "data/store/settings/system_data.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/tables/to_localize.h"
#include "startup/assetbundle/downloader.h"
#include "startup/assetbundle/resource_manager.h"

namespace Zov::Scene::Ui::Content::Intro {

UiPopupPatch::UiPopupPatch()
    : labelTitle(Zov::Extension::ToLocalize(101671)), labelOk(Zov::Extension::ToLocalize(101656)) {}

std::shared_ptr<UiPopupPatch> UiPopupPatch::Open(PatchAction action) {
  auto popup = std::make_shared<UiPopupPatch>();
  popup->SetContent(std::move(action));
  return popup;
}

void UiPopupPatch::SetContent(PatchAction action) {
  _callbackOkCancel = std::move(action);
  buttonOk = false;
  labelDesc.clear();
  labelData.clear();
  Engine::Routines::Start(URLPatchState());
}

Engine::Routine UiPopupPatch::URLPatchState() {
  auto keep = shared_from_this();
  auto manager = Zov::Assetbundle::ResourceManager::Instance();
  int64_t size = manager->GetNeedDownloadSize();
  if (!manager->HasTutorialVideo()) {
    std::string moviesUrl;
    const auto status = Zov::Data::Manager::Common::ServerStatus();
    if (status && status->serverStatus) moviesUrl = status->serverStatus->movies_url;
    auto videoSize = std::make_shared<int64_t>(-1);
    std::function<void(int64_t)> onSize = [videoSize](int64_t bytes) { *videoSize = bytes; };
    auto step = manager->GetFileSize(moviesUrl + "/" + Zov::Assetbundle::Downloader::TutorialVideoName(), onSize);
    co_await std::move(step);
    size = Zov::Number::Add(size, *videoSize);
  }
  keep->UpdateDataSize(size);
}

void UiPopupPatch::UpdateDataSize(int64_t bytes) {
  if (bytes <= 0) {
    // No size to confirm (nothing listed, or the video's size request failed):
    // go on as if confirmed, so the patch fetches whatever is still missing
    // instead of leaving the player stuck on the intro.
    _needQuit = false;
    open = false;
    if (_callbackOkCancel) _callbackOkCancel(true);
    return;
  }
  labelDesc = Zov::Extension::ToLocalize(100515);
  labelData = getSize(bytes, 2);
  buttonOk = true;
  auto self = shared_from_this();
  const std::string question = labelDesc + " " + labelData;
  const bool opened = Zov::UI::OpenPopup(FullName, labelTitle + ": " + question, [self](Zov::Scene::Ui::Result result) {
    if (result == Zov::Scene::Ui::Result::Ok) self->OnOK();
  });
  if (opened) return;
  // A UI that cannot show the popup would leave the intro waiting for good:
  // the same question as a Yes/No box; Yes downloads, anything else is the
  // popup's refusal.
  Debug::LogWarning("UiPopupPatch: the popup could not open; the download is asked in a box");
  Zov::UI::OpenMessageBoxYesNo(labelTitle, question, [self](Zov::Scene::Ui::Result result) {
    if (result == Zov::Scene::Ui::Result::Yes) {
      self->OnOK();
      return;
    }
    if (!self->open) return;
    self->open = false;
    if (self->_callbackOkCancel) self->_callbackOkCancel(false);
  });
}

void UiPopupPatch::OnOK() {
  if (!open) return;
  _needQuit = false;
  open = false;
  if (_callbackOkCancel) _callbackOkCancel(true);
}

bool UiPopupPatch::OnBackKey() {
  if (_needQuit) Engine::Application::Quit();
  return true;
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
    std::snprintf(text, sizeof(text), "%lld%s", static_cast<long long>(Zov::Number::RoundToInt64(size)), unit);
  } else if (decimals >= 1 && decimals <= 3) {
    std::snprintf(text, sizeof(text), "%.*f%s", decimals, size, unit);
  } else {
    std::snprintf(text, sizeof(text), "%lld%s", static_cast<long long>(Zov::Number::RoundToInt64(size)), unit);
  }
  return text;
}

}  // namespace Zov::Scene::Ui::Content::Intro
