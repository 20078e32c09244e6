#pragma once
// The report category's page: the category's banner over the list of its
// report cards, and one button that deletes the whole category. While open it
// follows every change of the mails, keeping its scroll position, and closes
// once the category holds no mail.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/mail/popup/i_ui_popup_mail_frame.h"

namespace Widgets {
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target::DataMail {
class TargetMail;
}
namespace Zov::Scene::Ui::Content::Mail::Mail {
class UiFrameBanner;
namespace Report {
class UiFrameReportList;
}
}  // namespace Zov::Scene::Ui::Content::Mail::Mail

namespace Zov::Scene::Ui::Content::Mail::Mail::Reprot {

class UiMailContentReport : public Zov::Scene::Ui::UiPageForZov, public IUiPopupMailFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.Reprot.UiMailContentReport";
  static constexpr int32_t kTextRemoveAll = 103385;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextRemoveAllAsk = 100809;

  UiMailContentReport() = default;
  UiMailContentReport(const UiMailContentReport& other);
  ~UiMailContentReport() override;

  Engine::Ref<Widgets::Widget> widgetContent;
  Engine::Ref<Widgets::Widget> widgetBannerRoot;
  Engine::Ref<Widgets::ScrollView> scrollviewList;
  Engine::Ref<Report::UiFrameReportList> uiframeList;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRemoveAll;
  Engine::Ref<Widgets::Label> labelRemoveAllButton;
  int32_t _maxItemCount = 0;

  // Shows one category.
  void SetData(const std::string& categoryId) override;
  void RefreshMail(const std::shared_ptr<Zov::Data::Target::DataMail::TargetMail>& mail);
  const std::string& CategoryId() const { return _categoryId; }
  Engine::Ref<UiFrameBanner> BannerFrame() const { return _bannerFrame; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickRemoveAll();
  std::string _categoryId;
  Engine::Ref<UiFrameBanner> _bannerFrame;
  bool _isFirstRefresh = false;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Reprot
