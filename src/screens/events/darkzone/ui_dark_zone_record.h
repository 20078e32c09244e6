/*
 * Declares a page and the list frame inside it, which is also the controller of its scroll view.
 * The page decides when to refresh and whether the position is kept; the list turns its category
 * into ids and fills rows on request. Each holds its own copy of the category, so a new one should
 * come in through the page's SetData, which updates both.
 */
#pragma once
// The player's dark-zone battle records: the mails of the edition's record
// category in a virtualised list that loads the next page when it is pulled
// past its end, with a notice when the category holds none.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target::DataMail {
class TargetMail;
}

namespace Zov::Scene::Ui::Content::Event::DarkZone {

class UiFrameRecordListItem;

class UiFrameDarkZoneRecord : public Vantel::Framework::UI::UiFrame,
                              public DevKit_::UI_::IUiFrameHandler,
                              public DevKit_::ScrollView_::IScrollViewControllerSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameDarkZoneRecord";
  using Location = DevKit_::ScrollView_::ElementScrollView::Location;

  UiFrameDarkZoneRecord() = default;
  // Copies the three widget handles only. Category, ids and the initialised flag start fresh, so a
  // copy sets up its scroll view for itself.
  UiFrameDarkZoneRecord(const UiFrameDarkZoneRecord& other);
  ~UiFrameDarkZoneRecord() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewList;
  // Switched off in the scene and used only as the pattern the scroll view's entries point to.
  Engine::Ref<UiFrameRecordListItem> uiframeMailListBattle;
  Engine::Ref<Widgets::ScrollView> uiscrollview;

  // Takes the category and leaves select mode.
  UiFrameDarkZoneRecord& Set(const std::string& categoryId);
  UiFrameDarkZoneRecord& Refresh(Location location);
  // The count as of the last Refresh, which can differ from the mail cache until the next one.
  size_t MailCount() const { return _mailIds.size(); }
  Engine::Ref<UiFrameRecordListItem> RowOf(const std::string& mailId) const;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  int GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnDragFinished();
  void EnsureInitialized();
  std::string _category;
  // Row index i stands for _mailIds[i]. Refresh must rebuild the scroll view whenever it changes
  // this, or rows and ids drift apart.
  std::vector<std::string> _mailIds;
  bool _initialized = false;
};

class UiDarkZoneRecord : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiDarkZoneRecord";
  UiDarkZoneRecord() = default;
  // Copies the widget handles but neither the category nor the refresh flag, so a copy needs its
  // own SetData.
  UiDarkZoneRecord(const UiDarkZoneRecord& other);
  ~UiDarkZoneRecord() override;

  Engine::Ref<Widgets::ScrollView> scrollviewList;
  Engine::Ref<UiFrameDarkZoneRecord> uiframeList;
  Engine::Ref<Widgets::Widget> widgetNoReport;
  Engine::Ref<Widgets::Label> labelNoReport;

  UiDarkZoneRecord& SetData(const std::string& categoryId);
  void RefreshMail(const std::shared_ptr<Zov::Data::Target::DataMail::TargetMail>& mail);

  bool isSelectMode() const;
  void isSelectMode(bool value);
  bool isSelectAll() const;
  void isSelectAll(bool value);

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void InitializePage() override;

 private:
  std::string _category;
  // False from OnOpen until the first RefreshMail with a category, then true; read it as "has been
  // refreshed".
  bool _isFirstRefresh = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
