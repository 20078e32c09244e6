/*
 * Shows one report category and keeps it in step with the mail store. InitializePage binds the
 * mail event and the delete button, OnOpen marks the showing as new, and SetData stores the
 * category id and does the first refresh. Later mail events enter the same RefreshMail, which
 * reads the category from the store each time and closes the page when nothing is left. Deleting
 * goes through a message box and a callback, both of which check that the showing that asked is
 * still the current one.
 */
#include "screens/mail/contents/ui_mail_content_report.h"

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_opening.h"
#include "core/ui/ui_seam.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/kit/element_button.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/reports/ui_frame_report_list.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Reprot {

namespace {

using ReportPageSelf = UiMailContentReport;
using ReportPageCategory = Data::Target::DataMail::TargetCategory::Information;
using ReportPageLocation = DevKit_::ScrollView_::ElementScrollView::Location;

// Runs during static initialization and registers the members a template can fill. The category id
// and the banner are left out, as they are set while the page runs.
const bool kReportPageTypes = [] {
  Engine::TemplateTypes::Register<ReportPageSelf>(ReportPageSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetContent", &ReportPageSelf::widgetContent)
      .Field("widgetBannerRoot", &ReportPageSelf::widgetBannerRoot)
      .Field("scrollviewList", &ReportPageSelf::scrollviewList)
      .Field("uiframeList", &ReportPageSelf::uiframeList)
      .Field("buttonRemoveAll", &ReportPageSelf::buttonRemoveAll)
      .Field("labelRemoveAllButton", &ReportPageSelf::labelRemoveAllButton)
      .Field("_maxItemCount", &ReportPageSelf::_maxItemCount);
  return true;
}();

}  // namespace

// The category id, the banner and the refresh flag aren't copied. A copy therefore has an empty id
// and ignores mail events until its own SetData.
ReportPageSelf::UiMailContentReport(const UiMailContentReport& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      widgetContent(other.widgetContent),
      widgetBannerRoot(other.widgetBannerRoot),
      scrollviewList(other.scrollviewList),
      uiframeList(other.uiframeList),
      buttonRemoveAll(other.buttonRemoveAll),
      labelRemoveAllButton(other.labelRemoveAllButton),
      _maxItemCount(other._maxItemCount) {}
ReportPageSelf::~UiMailContentReport() = default;

// Includes _bannerFrame, which is taken from the pool at run time and is not among the registered
// fields.
void ReportPageSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetContent), v(widgetBannerRoot), v(scrollviewList), v(uiframeList), v(buttonRemoveAll),
      v(labelRemoveAllButton), v(_bannerFrame);
}

void ReportPageSelf::InitializePage() {
  UiPageForZov::InitializePage();
  Extension::SetText(labelRemoveAllButton, Zov::Extension::ToLocalize(kTextRemoveAll));
  if (buttonRemoveAll) buttonRemoveAll->onClick.Set([this] { OnClickRemoveAll(); });
  // Bound while the page is open, unbound when it closes.
  EventHandlerExtensions::BindEvent<Data::Target::DataMail::TargetMail>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::DataMail::TargetMail>& mail) { RefreshMail(mail); },
      EventBind::OpenAndClose);
}

void ReportPageSelf::OnOpen() {
  UiPageForZov::OnOpen();
  // False makes the next refresh put the list at its front, so every opening starts at the top.
  _isFirstRefresh = false;
}

// The id is stored before RefreshMail is called, because that returns at once on an empty id. The
// list also gets its category before it is told to refresh. If the store doesn't know the
// category, the shell receives an empty title and icon, and RefreshMail then closes the page.
void ReportPageSelf::SetData(const std::string& categoryId) {
  _categoryId = categoryId;
  if (uiframeList) uiframeList->Set(categoryId);
  const auto category = Data::Manager::Mail::GetCategoryByCategoryId(categoryId);
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::mail_list;
    data->Title = category ? category->CategoryName : std::string();
    data->SpriteName = category ? category->IconName : std::string();
    shell->SetContent(data);
  }
  RefreshMail(nullptr);
}

// Uses the event only as a signal: the mail passed in is ignored, which is why SetData can pass
// null. The steps are banner, then the check for an empty category, then the list, so a page about
// to close doesn't refresh its list.
void ReportPageSelf::RefreshMail(const std::shared_ptr<Data::Target::DataMail::TargetMail>& mail) {
  (void)mail;
  // Mails that arrive before the page knows its category change nothing.
  if (_categoryId.empty()) return;
  const auto category = Data::Manager::Mail::GetCategoryByCategoryId(_categoryId);
  // The banner is taken once and kept; later refreshes only set its picture again. If the pool
  // gives none, the next refresh tries again.
  if (!_bannerFrame && widgetBannerRoot) {
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<UiFrameBanner>(widgetBannerRoot->transform());
    _bannerFrame = pooled ? pooled->Target() : Engine::Ref<UiFrameBanner>();
    if (_bannerFrame) {
      // A pooled banner may already carry a Widget from earlier use, so one is added only when it
      // is missing.
      _bannerFrame->sceneObject()->GetOrAddComponent<Widgets::Widget>();
      Utility::Extensions::SetParentFit(_bannerFrame.As<Engine::Component>(), widgetBannerRoot->transform());
    }
  }
  if (_bannerFrame) {
    _bannerFrame->sceneObject()->SetActive(true);
    _bannerFrame->Set(category ? category->ListBanner : std::string());
  }
  // A category missing from the store is treated like one without mails.
  if (!category || !category->ExistMail()) {
    Close();
    return;
  }
  // The flag is true once a refresh has been done in this showing. The first call after opening
  // passes Front and sets it; a mail arriving afterwards passes None, and the reader keeps their
  // place in the list.
  if (uiframeList) uiframeList->Refresh(_isFirstRefresh ? ReportPageLocation::None : ReportPageLocation::Front);
  _isFirstRefresh = true;
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIDepth(transform());
}

// Asks first and deletes only on Ok. The category is looked up when the answer comes, not when the
// button is tapped, since mails can change while the box is open.
void ReportPageSelf::OnClickRemoveAll() {
  const Engine::Ref<ReportPageSelf> self(this);
  // The answer closes only the showing that asked: a page left and opened
  // again meanwhile stays with what it shows now.
  const auto asked = Vantel::Framework::UI::Opening::Of(*this);
  Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(kTextBoxTitle), Zov::Extension::ToLocalize(kTextRemoveAllAsk),
                            [self, asked](Result result) {
                              // IsCurrent rules out a later showing of the same page object, and
                              // IsOpened rules out a page that has been closed.
                              if (result != Result::Ok || !self || !asked.IsCurrent() || !self->IsOpened()) return;
                              const auto category = Data::Manager::Mail::GetCategoryByCategoryId(self->_categoryId);
                              if (!category) return;
                              category->Remove(true, std::vector<std::string>{},
                                               ReportPageCategory::Callback([self, asked](const std::shared_ptr<ReportPageCategory>&) {
                                                 // Checked a second time because the removal ends
                                                 // later still, and RefreshMail may already have
                                                 // closed the page when the category became empty.
                                                 if (self && asked.IsCurrent() && self->IsOpened()) self->Close();
                                               }));
                            });
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Reprot
