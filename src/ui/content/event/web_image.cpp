/*
 * Ties the shared CdnImageStore to the event pictures and holds the state it works on. GetTexture,
 * Initialize and Get pass on kEventImageStore, whose callbacks give the store its download helper,
 * its state, and the address and file name of the picture list. On the list side, CrcData keeps
 * its images by language, and its methods work on the entry that Current picks.
 */
#include "ui/content/event/web_image.h"

#include <string>

#include "data/records/cdn_download_helper.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/resettable_static.h"
#include "ui/content/cdn_image_store.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Zov::Utility::CDN::CRCFileData;

struct WebImageState {
  Zov::Utility::CDN::CDNDownloadHelper<WebImage::CrcData> _imageCDNHelper;
  CdnImageStoreState store;
};

WebImageState& WebImageS() {
  static Engine::ResettableStatic<WebImageState> state("Zov.Scene.Ui.Content.Event.WebImage");
  return *state;
}

// The callbacks look the state up at each call instead of holding a reference, so building this
// constant does not create the state.
const CdnImageStoreKind kEventImageStore{
    [] () -> Zov::Utility::CDN::CDNDownloadHelperCore& { return WebImageS()._imageCDNHelper; },
    [] () -> CdnImageStoreState& { return WebImageS().store; },
    [](std::string& url, std::string& managedFileName) {
      // Without banner data the answer is false and both output strings stay as they were.
      auto banner = Zov::Data::Manager::Common::BannerInfo();
      auto info = banner ? banner->bannerInfo : nullptr;
      if (!info) return false;
      url = info->banner_event_url;
      managedFileName = info->banner_event_filename;
      return true;
    },
    WebImage::kDirectory,
    false};

}  // namespace

// ---- the list ----

WebImage::CrcData::Image& WebImage::CrcData::Current() {
  // The language is read on each call, so after a language change the same list answers from
  // another entry.
  return CurrentLanguageEntry(images, Zov::Data::SystemData::SystemLanguage());
}

std::vector<CRCFileData>& WebImage::CrcData::ImageSet() { return Current().data; }

CRCFileData* WebImage::CrcData::GetFileData(const std::string& fileName) {
  return CdnImageStore::FindFile(ImageSet(), fileName);
}

bool WebImage::CrcData::HasFileData(const std::string& fileName) { return GetFileData(fileName) != nullptr; }

// This is the live list, not a copy: a change made through the pointer changes the entry itself.
std::vector<CRCFileData>* WebImage::CrcData::GetFileList() { return &ImageSet(); }

// Always holds a value, since a time of zero is turned into text too.
std::optional<std::string> WebImage::CrcData::GetTime() { return std::to_string(Current().time); }

void WebImage::CrcData::AddOrReplaceFileList(const CRCFileData& data) { CdnImageStore::AddOrReplace(ImageSet(), data); }

// ---- the loader ----

bool WebImage::IsInitialized() { return WebImageS().store._isInitialized; }

std::string WebImage::_languageKeyPath() { return CdnImageStore::LanguageKeyPath(); }

std::shared_ptr<Engine::Texture> WebImage::GetTexture(const std::string& fileName) {
  return CdnImageStore::GetTexture(kEventImageStore, fileName);
}

Rx::Observable<Rx::Unit> WebImage::Initialize() { return CdnImageStore::Initialize(kEventImageStore); }

Rx::Observable<std::shared_ptr<Engine::Texture>> WebImage::Get(const std::string& fileName) {
  return CdnImageStore::Get(kEventImageStore, fileName);
}

}  // namespace Zov::Scene::Ui::Content::Event

ZOV_RECORD_DEFINE(Zov::Scene::Ui::Content::Event::WebImage::CrcData::Image)
ZOV_RECORD_DEFINE(Zov::Scene::Ui::Content::Event::WebImage::CrcData)
