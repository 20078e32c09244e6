// The package pictures' loader.
#include "screens/store/image/web_image.h"

#include <map>
#include <utility>

#include "data/records/cdn_download_helper.h"
#include "ui/content/event/web_image.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/texture2d.h"
#include "platform/rx/subject.h"

namespace Zov::Scene::Ui::Content::StoreBM {

namespace {

// Fetches, decodes and caches the package pictures, with this one state shared by all the loader's
// functions. Get waits for the list through Initialize, asks the helper for the file's bytes,
// decodes them and stores the picture where GetTexture finds it. Get does not look in the cache
// itself, so a caller that wants to avoid a second load asks GetTexture first. A null
// `initializing` means nothing was requested yet; once it is set, `isInitialized` tells whether
// the list has arrived.
struct PackageImageState {
  Zov::Utility::CDN::CDNDownloadHelper<Zov::Scene::Ui::Content::Event::WebImage::CrcData> helper;
  bool isInitialized = false;
  // Set from the first request of the process; announces the list's arrival.
  std::shared_ptr<Rx::Subject<Rx::Unit>> initializing;
  // Language "/" file name to the picture; the first picture of a key stays.
  std::map<std::string, std::shared_ptr<Engine::Texture>> cachedImage;
};

// Callbacks call this again instead of keeping a reference from the time of the request, because a
// reset may have replaced the state in between.
PackageImageState& PackageImageS() {
  static Engine::ResettableStatic<PackageImageState> state("Zov.Scene.Ui.Content.StoreBM.WebImage");
  return *state;
}

// The language is part of the key, so after a language change the same file name misses and is
// loaded anew, while the older pictures stay cached.
std::string PackageImageKey(const std::string& fileName) {
  return Zov::Data::SystemData::SystemLanguage() + "/" + fileName;
}

}  // namespace

// ---- the loader ----

bool WebImage::IsInitialized() { return PackageImageS().isInitialized; }

std::shared_ptr<Engine::Texture> WebImage::GetTexture(const std::string& fileName) {
  auto& cache = PackageImageS().cachedImage;
  // Looked up with find because operator[] would insert a null entry on a miss, and the later
  // emplace would then not store the picture.
  auto found = cache.find(PackageImageKey(fileName));
  return found == cache.end() ? nullptr : found->second;
}

Rx::Observable<Rx::Unit> WebImage::Initialize() {
  auto& s = PackageImageS();
  if (!s.initializing) {
    // Set before the fetch starts, as its presence is what keeps later calls from starting
    // another.
    s.initializing = std::make_shared<Rx::Subject<Rx::Unit>>();
    auto banner = Zov::Data::Manager::Common::BannerInfo();
    auto info = banner ? banner->bannerInfo : nullptr;
    // Without the gateway's banner record there is no list to fetch: the
    // pictures stay their widgets' own (the list is never ready).
    if (info) {
      auto subject = s.initializing;
      s.helper
          .Initialize(Zov::Utility::CDN::CDNInfo(info->banner_package_url, info->banner_package_filename, kDirectory),
                      nullptr)
          .Subscribe([subject](const Rx::Unit&) {
            auto& state = PackageImageS();
            if (state.initializing != subject) return;  // a reset came between
            // Set before the subject fires, so an observer that calls Initialize again from its
            // callback is answered at once.
            state.isInitialized = true;
            state.helper.OnInitialized();
            subject->OnNext(Rx::Unit{});
            subject->OnCompleted();
          },
                     [](std::exception_ptr) {});
    }
  }
  // The check runs on subscription, not on the call, so a list that arrives between the two is
  // still noticed.
  return Rx::Create<Rx::Unit>([](const Rx::ObserverPtr<Rx::Unit>& observer) -> Rx::Disposable {
    auto& state = PackageImageS();
    if (state.isInitialized) {
      observer->OnNext(Rx::Unit{});
      observer->OnCompleted();
      return Rx::Disposable();
    }
    return state.initializing->Subscribe(observer);
  });
}

Rx::Observable<std::shared_ptr<Engine::Texture>> WebImage::Get(const std::string& fileName) {
  using Result = std::shared_ptr<Engine::Texture>;
  return Rx::Create<Result>([fileName](const Rx::ObserverPtr<Result>& observer) -> Rx::Disposable {
    // Created before the subscription because a ready list runs the callback within Subscribe,
    // which already fills it.
    auto inner = std::make_shared<Rx::Disposable>();
    auto outer = Initialize().Subscribe([fileName, observer, inner](const Rx::Unit&) {
      // Read once, so the request and the cache key use the same language even if it changes
      // during the download.
      const std::string lang = Zov::Data::SystemData::SystemLanguage();
      *inner = PackageImageS().helper.GetImageFile(lang, fileName).Subscribe(
          [fileName, lang, observer](const std::optional<std::vector<uint8_t>>& bytes) {
            std::shared_ptr<Engine::Texture2D> texture;
            if (bytes) {
              texture = std::make_shared<Engine::Texture2D>(2, 2);
              // Bytes that are no picture give none, as a missing one does.
              if (!texture->LoadImage(std::string(bytes->begin(), bytes->end()))) {
                texture.reset();
              } else {
                texture->Apply();
                texture->isReadable = false;
                // If two loads of one file overlap, the later one still delivers its own texture,
                // but the cache keeps the earlier.
                PackageImageS().cachedImage.emplace(lang + "/" + fileName, texture);
              }
            }
            observer->OnNext(texture);
            observer->OnCompleted();
          },
          [observer](std::exception_ptr) {
            // A failure arrives as an ordinary null picture followed by completion, so subscribers
            // need no error path.
            observer->OnNext(nullptr);
            observer->OnCompleted();
          });
    });
    // Before the list is in, the outer subscription is the one pending; afterwards it is the
    // picture request. Ending both covers either stage.
    return Rx::Disposable::Create([outer, inner]() mutable {
      outer.Dispose();
      inner->Dispose();
    });
  });
}

}  // namespace Zov::Scene::Ui::Content::StoreBM

