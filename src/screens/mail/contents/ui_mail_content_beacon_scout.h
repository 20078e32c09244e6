#pragma once
// The page of a beacon scout notice: the banner, the commander the beacon
// found (picture, level, guild, place) and the notice's text.
#include <cstdint>
#include <string>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameBanner;
class UiFrameMainText;
class UiFrameUserProfileAndInformation;
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::BeaconScout {

class UiMailContentBeaconScout : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.BeaconScout.UiMailContentBeaconScout";
  static constexpr int32_t kTextProfileTitle = 101441;

  UiMailContentBeaconScout() = default;
  UiMailContentBeaconScout(const UiMailContentBeaconScout& other);
  ~UiMailContentBeaconScout() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  // Each made on first touch, under the content table.
  Engine::Ref<UiFrameBanner> banner();
  Engine::Ref<UiFrameUserProfileAndInformation> UserProfileAndInformationFrame();
  Engine::Ref<UiFrameMainText> MainTextFrame();
  // "LV.{level} {nickname}".
  static std::string NameLine(int32_t level, const std::string& nickname);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  template <class TUiFrame>
  Engine::Ref<TUiFrame> CreateContent(Engine::Ref<TUiFrame>& field);
  Engine::Ref<UiFrameBanner> _banner;
  Engine::Ref<UiFrameUserProfileAndInformation> _userProfileAndInformationFrame;
  Engine::Ref<UiFrameMainText> _mainTextFrame;
  std::string _mailId;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::BeaconScout
