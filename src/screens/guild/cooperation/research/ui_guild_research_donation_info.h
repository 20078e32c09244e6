#pragma once
// One guild research in detail: the information frame (level, this and the
// next level's effect, the point gauge or the upgrade countdown, stars, and
// the officers' recommend and withdraw buttons), which the donation and the
// upgrade popups hold; and the upgrade popup, where a member with the
// research permission starts a research's upgrade once its points are full
// and completes it once its time has run out.
#include <cstdint>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/records/guild_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}
namespace Zov::Data::Target {
class GuildResearch;
}

namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup {

class UiGuildResearchDonationInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildResearch.Popup.UiGuildResearchDonationInfo";
  UiGuildResearchDonationInfo() = default;
  UiGuildResearchDonationInfo(const UiGuildResearchDonationInfo& other);
  ~UiGuildResearchDonationInfo() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Widget> spriteRecommend;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRecommend, buttonWithdraw;
  Engine::Ref<Widgets::Label> labelRecommend, labelWithdraw;
  std::vector<Engine::Ref<Widgets::Widget>> starEmpty, starFull, starGlow;
  Engine::Ref<Widgets::Widget> widgetCurrent, widgetNext;
  Engine::Ref<Widgets::Label> labelCurrentTitle, labelCurrentValue, labelCurrentEffect;
  Engine::Ref<Widgets::Label> labelNextTitle, labelNextValue, labelNextEffect;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressGauge;
  Engine::Ref<Widgets::Table> tableProgress;
  Engine::Ref<Widgets::Label> labelGauge;

  void Set(const Zov::Data::Source::Packet::GuildResearch& researchData);
  void Refresh();
  void HideStar();
  const Zov::Data::Source::Packet::GuildResearch& Research() const { return _researchData; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void SendRecommend(bool recommend);

  Zov::Data::Source::Packet::GuildResearch _researchData;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _everySecond;
};

class UiPopupGuildResearchDonationProgress : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Guild.GuildResearch.Popup.UiPopupGuildResearchDonationProgress";
  UiPopupGuildResearchDonationProgress() = default;
  UiPopupGuildResearchDonationProgress(const UiPopupGuildResearchDonationProgress& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Widget> widgetPromote;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPromote;
  Engine::Ref<Widgets::Label> labelPromote, labelDescription;
  Engine::Ref<UiGuildResearchDonationInfo> uiframeInfo;

  void SetContent(const Zov::Data::Source::Packet::GuildResearch& researchData);
  void Refresh();
  void OnUpdateGuildResearch(const Zov::Data::Target::GuildResearch& list);
  const Zov::Data::Source::Packet::GuildResearch& Research() const { return _researchData; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ClearTimer();

  Zov::Data::Source::Packet::GuildResearch _researchData;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _timerEnd;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup
