#include "ui/content/guide/guide_web_image.h"

#include <map>
#include <utility>
#include <string>

#include "data/records/cdn_download_helper.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/texture2d.h"
#include "platform/rx/subject.h"
#include "ui/content/cdn_image_store.h"

namespace Zov::Scene::Ui::Content::Guide {

namespace {

using Zov::Utility::CDN::CRCFileData;

struct GuideWebImageState {
  Zov::Utility::CDN::CDNDownloadHelper<GuideWebImage::CrcData> helper;
  bool isInitialized = false;
  // Set from the first request of the process; announces the list's arrival.
  std::shared_ptr<Rx::Subject<Rx::Unit>> initializing;
  // Language "/" file name to the picture; the first picture of a key stays.
  std::map<std::string, std::shared_ptr<Engine::Texture>> cachedImage;
  Zov::Utility::CDN::CDNDownloadHelper<GuideWebImage::CrcData> _imageCDNHelper;
  CdnImageStoreState store;
};

GuideWebImageState& GuideWebImageS() {
  static Engine::ResettableStatic<GuideWebImageState> state("Zov.Scene.Ui.Content.Guide.GuideWebImage");
  return *state;
}

std::string GuideWebImageKey(const std::string& fileName) {
  return Zov::Data::SystemData::SystemLanguage() + "/" + fileName;
}

}  // namespace

// ---- the list ----

GuideWebImage::CrcData::Image& GuideWebImage::CrcData::Current() {
  const std::string lang = Zov::Data::SystemData::SystemLanguage();
  for (auto& image : images) {
    if (image.lang == lang) return image;
  }
  Image added;
  added.lang = lang;
  images.push_back(std::move(added));
  return images.back();
const CdnImageStoreKind kGuideImageStore{
    []() -> Zov::Utility::CDN::CDNDownloadHelperCore& { return GuideWebImageS()._imageCDNHelper; },
    []() -> CdnImageStoreState& { return GuideWebImageS().store; },
    [](std::string& url, std::string& managedFileName) {
      auto banner = Zov::Data::Manager::Common::BannerInfo();
      auto info = banner ? banner->bannerInfo : nullptr;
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
  for (auto& entry : ImageSet()) {
    if (entry.file == fileName) return &entry;
  }
  return nullptr;
  return CdnImageStore::FindFile(ImageSet(), fileName);
}

bool GuideWebImage::CrcData::HasFileData(const std::string& fileName) { return GetFileData(fileName) != nullptr; }

std::vector<CRCFileData>* GuideWebImage::CrcData::GetFileList() { return &ImageSet(); }

std::optional<std::string> GuideWebImage::CrcData::GetTime() { return std::to_string(Current().time); }

void GuideWebImage::CrcData::AddOrReplaceFileList(const CRCFileData& data) {
  bool found = false;
  for (auto& entry : ImageSet()) {
    if (entry.file != data.file) continue;
    entry = data;
    found = true;
  }
  if (!found) ImageSet().push_back(data);
}

// ---- the loader ----

bool GuideWebImage::IsInitialized() { return GuideWebImageS().isInitialized; }

std::shared_ptr<Engine::Texture> GuideWebImage::GetTexture(const std::string& fileName) {
  auto& cache = GuideWebImageS().cachedImage;
  auto found = cache.find(GuideWebImageKey(fileName));
  return found == cache.end() ? nullptr : found->second;
}

Rx::Observable<Rx::Unit> GuideWebImage::Initialize() {
  auto& s = GuideWebImageS();
  if (!s.initializing) {
    s.initializing = std::make_shared<Rx::Subject<Rx::Unit>>();
    auto banner = Zov::Data::Manager::Common::BannerInfo();
    auto info = banner ? banner->bannerInfo : nullptr;
    // Without the gateway's banner record there is no list to fetch: the
    // pictures stay their widgets' own (the list is never ready).
    if (info) {
      auto subject = s.initializing;
      s.helper
          .Initialize(Zov::Utility::CDN::CDNInfo(info->banner_guide_url, info->banner_guide_filename, kDirectory),
                      nullptr)
          .Subscribe([subject](const Rx::Unit&) {
            auto& state = GuideWebImageS();
            if (state.initializing != subject) return;  // a reset came between
            state.isInitialized = true;
            state.helper.OnInitialized();
            subject->OnNext(Rx::Unit{});
            subject->OnCompleted();
          },
                     [](std::exception_ptr) {});
    }
  }
  return Rx::Create<Rx::Unit>([](const Rx::ObserverPtr<Rx::Unit>& observer) -> Rx::Disposable {
    auto& state = GuideWebImageS();
    if (state.isInitialized) {
      observer->OnNext(Rx::Unit{});
      observer->OnCompleted();
      return Rx::Disposable();
    }
    return state.initializing->Subscribe(observer);
  });
}

Rx::Observable<std::shared_ptr<Engine::Texture>> GuideWebImage::Get(const std::string& fileName) {
  using Result = std::shared_ptr<Engine::Texture>;
  return Rx::Create<Result>([fileName](const Rx::ObserverPtr<Result>& observer) -> Rx::Disposable {
    auto inner = std::make_shared<Rx::Disposable>();
    auto outer = Initialize().Subscribe([fileName, observer, inner](const Rx::Unit&) {
      const std::string lang = Zov::Data::SystemData::SystemLanguage();
      *inner = GuideWebImageS().helper.GetImageFile(lang, fileName).Subscribe(
          [fileName, lang, observer](const std::optional<std::vector<uint8_t>>& bytes) {
            std::shared_ptr<Engine::Texture2D> texture;
            if (bytes) {
              texture = std::make_shared<Engine::Texture2D>(2, 2);
              // Bytes that are no picture give none, as a missing one does.
              if (!texture->LoadImage(std::string(bytes->begin(), bytes->end()))) {
                texture.reset();
              } else {
                // Guide pictures stay readable after their upload.
                texture->Apply();
                GuideWebImageS().cachedImage.emplace(lang + "/" + fileName, texture);
              }
            }
            observer->OnNext(texture);
            observer->OnCompleted();
          },
          [observer](std::exception_ptr) {
            observer->OnNext(nullptr);
            observer->OnCompleted();
          });
    });
    return Rx::Disposable::Create([outer, inner]() mutable {
      outer.Dispose();
      inner->Dispose();
    });
  });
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
