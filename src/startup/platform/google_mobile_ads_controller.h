#pragma once
// Rewarded video ads: a page asks for an ad and hears once whether the player
// earned the reward. The advertising SDK of this machine is a stand-in
// (`RewardedAd`) that loads, shows and rewards as the SDK settings' `ads`
// say, its events arriving in later frames as a real one's would.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/routine.h"

namespace Zov::Utility::Ads {

// The advertising SDK itself: started once per process, before the first ad
// loads. The stand-in answers the completion in a later frame, as the SDK
// does once its adapters report.
class MobileAds {
 public:
  // The adapters' states; nothing of the game reads them.
  struct InitializationStatus {};
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  // Whether Initialize was called in this process.
  static bool IsInitialized();
};

// The advertising SDK's rewarded ad, made anew by each load.
class RewardedAd {
 public:
  struct Events {
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string&)> OnAdFailedToShow;
    std::function<void(double amount, const std::string& type)> OnUserEarnedReward;
    std::function<void()> OnAdClosed;
  };

  explicit RewardedAd(std::string adUnitId);
  Events events;
  void LoadAd();
  bool IsLoaded() const { return *_loaded; }
  void Show();
  const std::string& adUnitId() const { return _adUnitId; }

 private:
  std::string _adUnitId;
  std::shared_ptr<bool> _loaded;
  std::shared_ptr<Events> _shared;
};

class GoogleMobileAdsController : public XSingletonSceneObject<GoogleMobileAdsController> {
 public:
  static constexpr const char* FullName = "Zov.Utility.Ads.GoogleMobileAdsController";

  enum class AdResultType : int32_t { Success = 0, AdLoadFail = 1, AdShowFail = 2, None = 3 };
  using AdShowResult = std::function<void(AdResultType)>;

  void LoadAd() { Load(); }
  // Shows an ad; `onResult` hears once: Success, AdShowFail (also for a load
  // that failed), or None when a result left from an earlier show meets this
  // show's close. An ad closed before its reward is not heard: the callback
  // stays kept until the next WatchAd replaces it.
  void WatchAd(AdShowResult onResult);

  bool isLoaded() const { return _isLoaded; }
  bool isShowRunning() const { return _showTask.IsValid() && Engine::Routines::IsRunning(_showTask); }

 protected:
  void Update() override;
  // The show task ends with the controller; the input lock it raised goes too.
  void OnBeginDestroy() override { StopShowTask(); }

 private:
  void Load();
  void ResetByFailLoad();
  Engine::Routine ShowRewardAd();
  void StopShowTask();

  std::shared_ptr<RewardedAd> rewardedAd;
  AdShowResult _adShowResult;
  AdResultType _adRewardType = AdResultType::None;
  bool _adResult = false;
  bool _isLoaded = false;
  bool _failedToLoad = false;
  bool _closed = false;
  Engine::RoutineHandle _showTask;
  bool _showLock = false;  // the show task holds an input lock
};

}  // namespace Zov::Utility::Ads
