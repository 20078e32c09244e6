#pragma once
// Donating to one guild research: three donation buttons with the price the
// server set for each, the player's remaining donation time, the research in
// detail, and the way to the instant donation. When a donation fills the
// research's points the popup hands over to the upgrade popup.
#include <cstdint>
#include <functional>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "core/ui/ui_opening.h"
#include "data/records/guild_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
class GuildResearchState;
class GuildResearchButtonState;
}  // namespace Zov::Data::Target
namespace Zov::Net::Web::Protocol {
class GuildActionResearchDonate;
}

namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup {

class UiGuildResearchDonationInfo;

// One donation button: the points one donation gives and its price.
class UiGuildResearchDonationButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildResearch.Popup.UiGuildResearchDonationButton";
  using ResearchButtonData = Zov::Data::Source::Packet::ResearchButtonData;
  UiGuildResearchDonationButton() = default;
  UiGuildResearchDonationButton(const UiGuildResearchDonationButton& other);

  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Label> labelObtain, labelResearchPoint, labelHonorPoint, labelCost;
  Engine::Ref<Widgets::Sprite> spriteResource;

  // `resource` none: the server sent no state for this button.
  void Set(int32_t buttonIndex, int32_t researchKey, const ResearchButtonData* resource,
           std::function<void(const ResearchButtonData&)> action);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiPopupGuildResearchDonation : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildResearch.Popup.UiPopupGuildResearchDonation";
  UiPopupGuildResearchDonation() = default;
  UiPopupGuildResearchDonation(const UiPopupGuildResearchDonation& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Widget> widgetBottom, widgetTime;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<UiGuildResearchDonationButton> uiframeButton1, uiframeButton2, uiframeButton3;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInstant;
  Engine::Ref<Widgets::Label> labelInstant, labelEmpty;
  Engine::Ref<UiGuildResearchDonationInfo> uiframeInfo;

  void SetContent(const Zov::Data::Source::Packet::GuildResearch& researchData);
  // A research the guild has not started.
  void SetContent(int32_t researchKey);
  void Refresh();
  void CheckCompleteResearch();
  void ClearTimer();
  void OnResearchStateCallback(const Zov::Data::Target::GuildResearchState& state);
  void OnResearchButtonStateCallback(const Zov::Data::Target::GuildResearchButtonState& state);
  // The donation's toast, told whatever is open.
  static void DonationToast(Zov::Net::Web::Protocol::GuildActionResearchDonate& call,
                            const Vantel::Framework::UI::Opening&);
  // The popup filled with the answer, while the opening it was sent from lasts.
  void OnGuildActionResearchDonate(Zov::Net::Web::Protocol::GuildActionResearchDonate& call);
  void ShowResourceMesageBox(Zov::Data::EResourceType resouceType, int64_t need);
  const Zov::Data::Source::Packet::GuildResearch& Research() const { return _researchData; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Donate(int32_t buttonIndex, const UiGuildResearchDonationButton::ResearchButtonData& entry);

  Zov::Data::Source::Packet::GuildResearch _researchData;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _everySecond, _timerEnd;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup
