#pragma once
// The list page of one ordinary mail category: the mails, newest first, and a
// bar of buttons to select, delete, select all and read all. Select mode and
// select-all live on the store's mail target; with select-all on, the
// selections of the loaded mails are the exceptions to "every mail of the
// category on the server".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ScrollView_ {
class ElementScrollView;
}
namespace Zov::Data::Target::DataMail {
class TargetMail;
}

namespace Zov::Scene::Ui::Content::Mail::MailList {

class UiFrameMailList;

class UiMailList : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailList.UiMailList";
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextEmpty = 102911;
  static constexpr int32_t kTextNothingSelected = 103719;
  static constexpr int32_t kTextDeleteUnread = 100810;
  static constexpr int32_t kTextDelete = 100809;
  static constexpr int32_t kTextAskPackages = 102025;
  static constexpr int32_t kTextSelect = 101726;
  static constexpr int32_t kTextReadAll = 101723;
  static constexpr int32_t kTextSelectAll = 101620;
  static constexpr int32_t kTextUnselectAll = 102522;
  static constexpr int32_t kTextCancel = 101654;

  UiMailList();
  UiMailList(const UiMailList& other);
  ~UiMailList() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewList;
  Engine::Ref<UiFrameMailList> uiframeList;
  Engine::Ref<Widgets::Widget> widgetButton;
  Engine::Ref<Widgets::Table> tableButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeft, buttonCenter, buttonRight;
  Engine::Ref<Widgets::Widget> widgetLeft, widgetCenter, widgetRight;
  Engine::Ref<Widgets::Label> labelLeftButton, labelCenterButton, labelRightButton;

  UiMailList& SetData(const std::string& categoryId);
  void RefreshMail(const std::shared_ptr<Data::Target::DataMail::TargetMail>& mailMessage);
  void SetSelectMode(bool isSelectMode);
  void CheckAllSelected(bool forceExecute);

  bool isSelectMode() const;
  bool isSelectAll() const;
  const std::string& CategoryId() const { return _categoryId; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The list frame the page drives; the battle list's twin drives its own.
  virtual void ListSet(const std::string& categoryId);
  virtual void ListRefresh(bool toFront);
  // The battle list re-checks select-all only after a mail's own change
  // (never forced) and without the locked-mails condition.
  virtual bool IsWarList() const { return false; }

 private:
  void isSelectMode(bool value);
  void isSelectAll(bool value);
  void ApplyCenterButtonState();
  void SetCenterLabel();
  void OnClickLeft();
  void OnClickCenter();
  void OnClickRight();
  void DeleteSelected();
  void SendReadAll();
  bool EveryMailSelectedOrLocked() const;

  // The category's cached mails at the last refresh, newest first.
  struct Mails;
  std::unique_ptr<Mails> _mailList;
  std::string _categoryId;
  bool _isFirstRefresh = false;
  // False while the next selection change is one of the page's own bulk
  // changes, whose re-check is skipped; a player's change is checked.
  bool _isCheckAllSelected = true;
};

}  // namespace Zov::Scene::Ui::Content::Mail::MailList
