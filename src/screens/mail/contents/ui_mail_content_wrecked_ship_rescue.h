/*
 * Declares two mail content pages built on one plan: SetData receives the id of a mail, and the
 * page's parts are reached through accessors, each backed by a private field of the same type.
 * Both pages have a banner and a gathering report. They differ in the part between, a captain card
 * on one and a main text on the other. The frame types are only forward declared, so code that
 * calls into a frame needs that frame's own header.
 */
#pragma once
// The pages of a wrecked-ship rescue: the finished rescue (banner, the
// captain card of its reward, the rescue report with the items found) and
// the stopped one (banner, text, the report). The report is the report
// list's gathering card.
#include <string>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameBanner;
class UiFrameCaptain;
class UiFrameMainText;
namespace Report {
class UiMailReportItemGather;
}
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::WreckedShipRescue {

class UiMailContentWreckedShipRescue : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Mail.Mail.WreckedShipRescue.UiMailContentWreckedShipRescue";
  static constexpr const char* kRewardKeyParam = "wrecked_ship_reward_key";

  UiMailContentWreckedShipRescue() = default;
  UiMailContentWreckedShipRescue(const UiMailContentWreckedShipRescue& other);
  ~UiMailContentWreckedShipRescue() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  // Each made on first touch, under the content table.
  Engine::Ref<UiFrameBanner> banner();
  Engine::Ref<UiFrameCaptain> captain();
  Engine::Ref<Report::UiMailReportItemGather> reportItemGather();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Takes the field by reference so that the frame made for it can be stored there and handed out
  // again on the next call.
  template <class TUiFrame>
  Engine::Ref<TUiFrame> CreateContent(Engine::Ref<TUiFrame>& field);
  // Empty until the matching accessor is first called, so read them through the accessors where a
  // frame is needed.
  Engine::Ref<UiFrameBanner> _banner;
  Engine::Ref<UiFrameCaptain> _captain;
  Engine::Ref<Report::UiMailReportItemGather> _reportItemGather;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::WreckedShipRescue

namespace Zov::Scene::Ui::Content::Mail::Mail::StopWreckedShipRescue {

// Shares no code with the page above beyond the two bases: it has its own CreateContent and its
// own fields, so a change to the common parts has to be made in both classes.
class UiMailContentStopWreckedShipRescue : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Mail.Mail.StopWreckedShipRescue.UiMailContentStopWreckedShipRescue";

  UiMailContentStopWreckedShipRescue() = default;
  UiMailContentStopWreckedShipRescue(const UiMailContentStopWreckedShipRescue& other);
  ~UiMailContentStopWreckedShipRescue() override;

  Engine::Ref<Widgets::ScrollView> uiscrollviewContent;
  Engine::Ref<Widgets::Table> tableContent;

  void SetData(const std::string& mail_id) override;
  Engine::Ref<UiFrameBanner> banner();
  Engine::Ref<UiFrameMainText> mainTextFrame();
  Engine::Ref<Report::UiMailReportItemGather> reportItemGather();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  template <class TUiFrame>
  Engine::Ref<TUiFrame> CreateContent(Engine::Ref<TUiFrame>& field);
  Engine::Ref<UiFrameBanner> _banner;
  Engine::Ref<UiFrameMainText> _mainTextFrame;
  Engine::Ref<Report::UiMailReportItemGather> _reportItemGather;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::StopWreckedShipRescue
