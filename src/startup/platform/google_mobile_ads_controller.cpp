/*
 * Simulates a rewarded-ad SDK and drives it for a caller who wants one ad result. Load creates a
 * RewardedAd, sets its handlers and starts loading; WatchAd stores the callback and starts a
 * routine that waits for the ad and shows it. The ad's events arrive through the main frame loop
 * and only set flags or begin the next load, while Update turns those flags into the caller's
 * answer. A load failure takes the other route, through ResetByFailLoad. Handlers must be set on
 * `events` before LoadAd or Show, because both copy them.
 */
#include "startup/platform/google_mobile_ads_controller.h"

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "startup/platform/sdk_settings.h"

namespace Zov::Utility::Ads {

namespace {
// The advertising account's unit id is a build setting; this build has the
// advertising service's test unit.
constexpr const char* kAdUnitId = "rewarded-test-unit";

void Later(std::function<void()> event) { Engine::FrameLoop::Main().Post(Engine::Phase::Update, std::move(event)); }

bool& Started() {
  static Engine::ResettableStatic<bool> started("Zov.Utility.Ads.MobileAds");
  return *started;
}
}  // namespace

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  // Set at the call itself, so IsInitialized is already true while the completion is still queued.
  Started() = true;
  Later([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete(InitializationStatus{});
  });
}

bool MobileAds::IsInitialized() { return Started(); }

RewardedAd::RewardedAd(std::string adUnitId)
    : _adUnitId(std::move(adUnitId)), _loaded(std::make_shared<bool>(false)), _shared(std::make_shared<Events>()) {}

// Events reach the handlers set when they fire: `events` is copied into the
// shared block at each call, so a handler set after the call still hears it.
void RewardedAd::LoadAd() {
  *_shared = events;
  const auto ads = Zov::Platform::Sdk::CurrentSdkSettings()->ads;
  // Only weak references go into the queued event: an ad replaced or destroyed before the event
  // runs is never reported.
  std::weak_ptr<Events> weak = _shared;
  std::weak_ptr<bool> loaded = _loaded;
  Later([weak, loaded, fails = ads.load_fails] {
    auto e = weak.lock();
    auto l = loaded.lock();
    if (!e || !l) return;
    if (fails) {
      if (e->OnAdFailedToLoad) e->OnAdFailedToLoad("no fill");
      return;
    }
    *l = true;
    if (e->OnAdLoaded) e->OnAdLoaded();
  });
}

void RewardedAd::Show() {
  *_shared = events;
  const auto ads = Zov::Platform::Sdk::CurrentSdkSettings()->ads;
  // Without a loaded ad nothing is queued, so no event at all follows this call.
  if (!*_loaded) return;
  *_loaded = false;  // an ad is shown once
  std::weak_ptr<Events> weak = _shared;
  Later([weak, ads] {
    // The locked block keeps the handlers alive to the end of this event, even when OnAdClosed
    // makes the controller replace the ad that owns them.
    auto e = weak.lock();
    if (!e) return;
    if (ads.show_fails) {
      if (e->OnAdFailedToShow) e->OnAdFailedToShow("the ad could not be shown");
      if (e->OnAdClosed) e->OnAdClosed();
      return;
    }
    if (e->OnAdOpening) e->OnAdOpening();
    if (!ads.closed_early && e->OnUserEarnedReward) e->OnUserEarnedReward(1, "reward");
    if (e->OnAdClosed) e->OnAdClosed();
  });
}

void GoogleMobileAdsController::Load() {
  // `_isLoaded` means that a load was started, not that the ad is ready; RewardedAd::IsLoaded
  // tells that. The flag keeps a second call from replacing an ad still in use.
  if (_isLoaded) return;
  _isLoaded = true;
  rewardedAd = std::make_shared<RewardedAd>(kAdUnitId);
  auto& e = rewardedAd->events;
  e.OnAdLoaded = [] { ZOV_LOG("GoogleMobileAdsController: ad loaded"); };
  e.OnAdFailedToLoad = [this]([[maybe_unused]] const std::string& message) {
    ZOV_LOG("GoogleMobileAdsController: ad failed to load: {0}", message);
    // `_isLoaded` stays true here, so Load does nothing until ResetByFailLoad clears both flags.
    _failedToLoad = true;
  };
  e.OnAdOpening = [] { ZOV_LOG("GoogleMobileAdsController: ad opening"); };
  e.OnAdFailedToShow = [this]([[maybe_unused]] const std::string& message) {
    ZOV_LOG("GoogleMobileAdsController: ad failed to show: {0}", message);
    // The close event that follows a failed show sets `_closed`, and with `_adResult` set here
    // Update then delivers AdShowFail.
    _adRewardType = AdResultType::AdShowFail;
    _adResult = true;
    _isLoaded = false;
  };
  e.OnUserEarnedReward = [this]([[maybe_unused]] double amount, [[maybe_unused]] const std::string& type) {
    ZOV_LOG("GoogleMobileAdsController: reward earned: {0} {1}", amount, type);
    _adRewardType = AdResultType::Success;
    _adResult = true;
  };
  e.OnAdClosed = [this] {
    ZOV_LOG("GoogleMobileAdsController: ad closed");
    _isLoaded = false;
    _closed = true;
    Load();
  };
  rewardedAd->LoadAd();
}

void GoogleMobileAdsController::WatchAd(AdShowResult onResult) {
  _adShowResult = std::move(onResult);
  _closed = false;
  _adRewardType = AdResultType::None;
  // A load that failed before this call is answered at once, inside WatchAd, and a new load begins
  // for the next attempt.
  if (_failedToLoad) {
    ResetByFailLoad();
    return;
  }
  Load();
  StopShowTask();
  _showTask = StartCoroutine(ShowRewardAd());
}

void GoogleMobileAdsController::ResetByFailLoad() {
  _failedToLoad = false;
  // Taken out of the member before the call, so it is heard once and the member is already free
  // for another.
  auto callback = std::move(_adShowResult);
  _adShowResult = nullptr;
  if (callback) callback(AdResultType::AdShowFail);
  _isLoaded = false;
  Load();
}

void GoogleMobileAdsController::StopShowTask() {
  if (_showTask.IsValid()) StopCoroutine(_showTask);
  _showTask = {};
  // Released only when this controller still holds it, which keeps each ActivateLock paired with
  // one DeactivateLock.
  if (_showLock) {
    _showLock = false;
    Zov::Scene::Ui::Helper::DeactivateLock();
  }
}

// Checks once a frame, under the input lock, until the ad is ready or its load has failed. The
// lock is dropped before Show, and the result itself comes later through Update.
Engine::Routine GoogleMobileAdsController::ShowRewardAd() {
  Zov::Scene::Ui::Helper::ActivateLock(Zov::Scene::Ui::LockType::Delayed);
  _showLock = true;
  while (true) {
    if (rewardedAd && rewardedAd->IsLoaded()) {
      _showLock = false;
      Zov::Scene::Ui::Helper::DeactivateLock();
      rewardedAd->Show();
      co_return;
    }
    if (_failedToLoad) {
      ResetByFailLoad();
      _showLock = false;
      Zov::Scene::Ui::Helper::DeactivateLock();
      co_return;
    }
    co_await Engine::WaitForNextFrame{};
  }
}

void GoogleMobileAdsController::Update() {
  auto deliver = [this](AdResultType result) {
    auto callback = std::move(_adShowResult);
    _adShowResult = nullptr;
    if (callback) callback(result);
    StopShowTask();
  };
  // An ad closed before its reward delivers nothing: the callback stays kept,
  // so a reward reported after the close still reaches it.
  if (_adResult && _closed) {
    _adResult = false;
    deliver(_adRewardType);
  }
}

}  // namespace Zov::Utility::Ads
