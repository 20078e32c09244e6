/*
 * Fetches a store's published list once, then downloads, decodes and caches single pictures for
 * the current language. Get waits on Initialize, asks the store's helper for the file's bytes and
 * files the decoded texture in the store's state, where GetTexture finds it without any waiting.
 * Get itself does not look in that cache, so a caller wanting a picture already decoded asks
 * GetTexture first. FindFile and AddOrReplace work on plain entry lists and touch no store state.
 */
#include "ui/content/cdn_image_store.h"

#include <optional>
#include <string>
#include <utility>

#include "data/records/cdn_download_helper.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/texture2d.h"

namespace Zov::Scene::Ui::Content {

using Zov::Utility::CDN::CRCFileData;

std::string CdnImageStore::LanguageKeyPath() { return Zov::Data::SystemData::SystemLanguage() + "/"; }

// A pure lookup that starts no download: it gives null until Get has decoded the file in the
// language current now.
std::shared_ptr<Engine::Texture> CdnImageStore::GetTexture(const CdnImageStoreKind& kind, const std::string& fileName) {
  auto& cache = kind.state()._cachedImage;
  // Asked for by pictures every frame they show: the key is built in a kept
  // text, whose room is reused from one question to the next.
  thread_local std::string key;
  const std::string language = LanguageKeyPath();
  key.assign(language.data(), language.size());
  key.append(fileName);
  auto found = cache.find(key);
  return found == cache.end() ? nullptr : found->second;
}

Rx::Observable<Rx::Unit> CdnImageStore::Initialize(const CdnImageStoreKind& kind) {
  auto& s = kind.state();
  if (!s._initializing) {
    // Set before the fetch starts, so requests made meanwhile share this subject instead of
    // fetching again.
    s._initializing = std::make_shared<Rx::Subject<Rx::Unit>>();
    std::string url, managedFileName;
    // Without the gateway's banner record there is no list to fetch: the
    // pictures stay their widgets' own (the list is never ready).
    if (kind.address(url, managedFileName)) {
      auto subject = s._initializing;
      // The callbacks keep the kind's address, not a copy, so the kind must outlive them.
      const CdnImageStoreKind* k = &kind;
      kind.helper()
          .Initialize(Zov::Utility::CDN::CDNInfo(url, managedFileName, kind.directory), nullptr)
          .Subscribe([subject, k](const Rx::Unit&) {
            auto& state = k->state();
            if (state._initializing != subject) return;  // a reset came between
            // The flag goes up before the announcement, so a subscriber that asks again from
            // inside it is answered at once.
            state._isInitialized = true;
            k->helper().OnInitialized();
            subject->OnNext(Rx::Unit{});
            subject->OnCompleted();
          },
                     [](std::exception_ptr) {});
    }
  }
  const CdnImageStoreKind* k = &kind;
  return Rx::Create<Rx::Unit>([k](const Rx::ObserverPtr<Rx::Unit>& observer) -> Rx::Disposable {
    auto& state = k->state();
    if (state._isInitialized) {
      observer->OnNext(Rx::Unit{});
      observer->OnCompleted();
      return Rx::Disposable();
    }
    return state._initializing->Subscribe(observer);
  });
}

Rx::Observable<std::shared_ptr<Engine::Texture>> CdnImageStore::Get(const CdnImageStoreKind& kind,
                                                                    const std::string& fileName) {
  using Result = std::shared_ptr<Engine::Texture>;
  const CdnImageStoreKind* k = &kind;
  return Rx::Create<Result>([k, fileName](const Rx::ObserverPtr<Result>& observer) -> Rx::Disposable {
    // The download's subscription exists only once the list is ready; this shared slot lets the
    // disposer below reach it whenever it is filled.
    auto inner = std::make_shared<Rx::Disposable>();
    auto outer = Initialize(*k).Subscribe([k, fileName, observer, inner](const Rx::Unit&) {
      // Read once for both the request and the cache key, so a language change during the download
      // cannot file the picture under the wrong language.
      const std::string lang = Zov::Data::SystemData::SystemLanguage();
      *inner = k->helper().GetImageFile(lang, fileName).Subscribe(
          [k, fileName, lang, observer](const std::optional<std::vector<uint8_t>>& bytes) {
            std::shared_ptr<Engine::Texture2D> texture;
            if (bytes) {
              texture = std::make_shared<Engine::Texture2D>(2, 2);
              // Bytes that are no picture give none, as a missing one does.
              if (!texture->LoadImage(std::string(bytes->begin(), bytes->end()))) {
                texture.reset();
              } else {
                texture->Apply();
                texture->isReadable = k->readable;
                k->state()._cachedImage.emplace(lang + "/" + fileName, texture);
              }
            }
            observer->OnNext(texture);
            observer->OnCompleted();
          },
          [observer](std::exception_ptr) {
            // A failed download answers null and completes, just like a missing file, so observers
            // need no error path.
            observer->OnNext(nullptr);
            observer->OnCompleted();
          });
    });
    return Rx::Disposable::Create([outer, inner]() mutable {
      outer.Dispose();
      inner->Dispose();
    });
  });
}

CRCFileData* CdnImageStore::FindFile(std::vector<CRCFileData>& files, const std::string& fileName) {
  for (auto& entry : files) {
    // The pointer leads into the vector and is invalid once an append makes it grow.
    if (entry.file == fileName) return &entry;
  }
  return nullptr;
}

void CdnImageStore::AddOrReplace(std::vector<CRCFileData>& files, const CRCFileData& data) {
  bool found = false;
  for (auto& entry : files) {
    if (entry.file != data.file) continue;
    entry = data;
    found = true;
  }
  if (!found) files.push_back(data);
}

}  // namespace Zov::Scene::Ui::Content
