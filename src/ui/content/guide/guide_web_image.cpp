/*
 * Ties the shared content network image store to the guide pictures. The public static calls
 * forward to CdnImageStore with one descriptor, kGuideImageStore, whose functions supply the
 * download helper, the store state and the address of the published list. CrcData answers file
 * queries from the current language's entry, so the same file name can lead to another record
 * after a language change.
 */
#include "ui/content/guide/guide_web_image.h"

#include <string>

#include "data/records/cdn_download_helper.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/resettable_static.h"
#include "ui/content/cdn_image_store.h"

namespace Zov::Scene::Ui::Content::Guide {

namespace {

using Zov::Utility::CDN::CRCFileData;

// The helper and the store state sit in one resettable object, so neither is replaced without the
// other.
struct GuideWebImageState {
  Zov::Utility::CDN::CDNDownloadHelper<GuideWebImage::CrcData> _imageCDNHelper;
  CdnImageStoreState store;
};

GuideWebImageState& GuideWebImageS() {
  static Engine::ResettableStatic<GuideWebImageState> state("Zov.Scene.Ui.Content.Guide.GuideWebImage");
  return *state;
}

// The descriptor holds functions rather than references: the state is looked up at each call and
// is not touched while this constant is being built.
const CdnImageStoreKind kGuideImageStore{
    []() -> Zov::Utility::CDN::CDNDownloadHelperCore& { return GuideWebImageS()._imageCDNHelper; },
    []() -> CdnImageStoreState& { return GuideWebImageS().store; },
    [](std::string& url, std::string& managedFileName) {
      auto banner = Zov::Data::Manager::Common::BannerInfo();
      auto info = banner ? banner->bannerInfo : nullptr;
      // Without banner information the list has no address; both output strings are then left as
      // they were.
      if (!info) return false;
      url = info->banner_guide_url;
      managedFileName = info->banner_guide_filename;
      return true;
    },
    GuideWebImage::kDirectory,
    true};

}  // namespace

GuideWebImage::CrcData::Image& GuideWebImage::CrcData::Current() {
  return CurrentLanguageEntry(images, Zov::Data::SystemData::SystemLanguage());
}

std::vector<CRCFileData>& GuideWebImage::CrcData::ImageSet() { return Current().data; }

CRCFileData* GuideWebImage::CrcData::GetFileData(const std::string& fileName) {
  return CdnImageStore::FindFile(ImageSet(), fileName);
}

bool GuideWebImage::CrcData::HasFileData(const std::string& fileName) { return GetFileData(fileName) != nullptr; }

// Points into an element of images, so it is good only until that vector grows: adding an entry
// for another language may move the elements.
std::vector<CRCFileData>* GuideWebImage::CrcData::GetFileList() { return &ImageSet(); }

// Never empty: an entry just added for a language, with time 0, gives "0".
std::optional<std::string> GuideWebImage::CrcData::GetTime() { return std::to_string(Current().time); }

void GuideWebImage::CrcData::AddOrReplaceFileList(const CRCFileData& data) {
  CdnImageStore::AddOrReplace(ImageSet(), data);
}

bool GuideWebImage::IsInitialized() { return GuideWebImageS().store._isInitialized; }

std::string GuideWebImage::_languageKeyPath() { return CdnImageStore::LanguageKeyPath(); }

std::shared_ptr<Engine::Texture> GuideWebImage::GetTexture(const std::string& fileName) {
  return CdnImageStore::GetTexture(kGuideImageStore, fileName);
}

Rx::Observable<Rx::Unit> GuideWebImage::Initialize() { return CdnImageStore::Initialize(kGuideImageStore); }

Rx::Observable<std::shared_ptr<Engine::Texture>> GuideWebImage::Get(const std::string& fileName) {
  return CdnImageStore::Get(kGuideImageStore, fileName);
}

}  // namespace Zov::Scene::Ui::Content::Guide

ZOV_RECORD_DEFINE(Zov::Scene::Ui::Content::Guide::GuideWebImage::CrcData::Image)
ZOV_RECORD_DEFINE(Zov::Scene::Ui::Content::Guide::GuideWebImage::CrcData)
