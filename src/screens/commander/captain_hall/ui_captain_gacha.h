#pragma once
// The captain hall's recruitment page: two ticket offers (normal, with a free
// pull on a timer, and advanced) whose pull buttons come here. A pull checks
// the tickets (a free single pull needs none), sends the recruitment, and
// the result, once it reaches the data store, opens the result popup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}
namespace Zov::Data::Source::Packet {
struct ResultItem;
}
namespace Zov::Data::Target::DataHero {
class OnHeroGachaResultNotify;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

class UiCaptainGacha : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiCaptainGacha";
  // The offers, the recruitment scene and the result popup are frames of
  // their own, reached by class name.
  static constexpr const char* kRecruitEffect = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainRecruitEffect";
  static constexpr const char* kRecruitResult = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainRecruitResult";
  static constexpr const char* kMessageSetOnClickGacha = "SetOnClickGacha";
  static constexpr const char* kMessageSetRecruitResult = "SetRecruitResult";
  static constexpr const char* kMessagePlayIdle = "StopGachaAndPlayIdle";
  static constexpr const char* kTriggerTarget = "ItemUsePopup:{0}";
  static constexpr int32_t kTextTitle = 102405;
  static constexpr int32_t kTextDescription = 105849;
  static constexpr int32_t kNormalTicketCode = 3101;

  // What an offer's pull button reports: the ticket, a single pull or not,
  // and where the button is (the result's ticket effect starts there).
  struct GachaRequest {
    int32_t gachaItemKey = 0;
    bool isOnce = true;
    Engine::Vector3 buttonWorldPosition{};
  };
  // What the result popup is opened with.
  struct RecruitResult {
    int32_t gachaItemKey = 0;
    bool isOnce = true;
    std::vector<Data::Source::Packet::ResultItem> resultItems;
    bool isSkipOpenAnimation = false;
    Engine::Vector3 deductionWorldPosition{};
    int32_t consumeCount = 0;
  };
  // The outcome of a rewarded advertisement, as the ad controller reports it.
  enum class AdResult : int32_t { Success = 0, AdLoadFail = 1, AdShowFail = 2, None = 3 };

  UiCaptainGacha() = default;
  UiCaptainGacha(const UiCaptainGacha&) = default;

  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Vantel::Framework::UI::UiFrame> uiframeGachaNormal;
  Engine::Ref<Vantel::Framework::UI::UiFrame> uiframeGachaAdvanced;

  void Gacha(int32_t gachaItemKey, bool isOnce, Engine::Vector3 buttonWorldPosition);
  void OnUpdateHeroGachaResultNotify(const std::shared_ptr<Data::Target::DataHero::OnHeroGachaResultNotify>& data);
  // The normal offer's rewarded ad: a watched ad (or one that failed to load
  // or show, once its end popup closes) resets the free pull.
  static void OnWatchAdResult(AdResult result);
  // The rules of a pull, shared with the result popup's use-again button:
  // the tickets it consumes (0 for a free one), or -1 when the pull is
  // refused (no ticket row; too few tickets, which opens their acquisition).
  // A paid pull's item-use trigger ends with the answer, whatever screen is
  // open by then, so the pull belongs to no opening.
  static int32_t SendGacha(int32_t gachaItemKey, bool isOnce);

  int32_t ConsumeCount() const { return _consumeCount; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _gachaItemKey = 0;
  bool _isOnceGacha = true;
  int32_t _consumeCount = 0;
  Engine::Vector3 _gachaButtonWorldPosition{};
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
