#pragma once
// The mails of one category in a virtualised list, newest first: only the
// rows in view exist, pooled and filled again for each mail they show. A row
// opens its mail, or in select mode carries the check box of a deletable mail;
// pulling the list past its end loads the category's next page.
//
// A row is the list's item component itself (the kit's rows are components),
// not a frame of its own: a frame and an item are both components, and one
// object cannot be both.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/x/record.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"
#include "screens/mail/lists/mail_list_rows.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target::DataMail {
class TargetCategory;
}

namespace Zov::Scene::Ui::Content::Mail::MailList {

class UiFrameMailListItem : public DevKit_::ScrollView_::IScrollViewItemSize, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailList.UiFrameMailListItem";
  static constexpr const char* kPopupMailNode = "Zov.Shortcut.Node.OpenUiPopupMail";

  UiFrameMailListItem() = default;
  UiFrameMailListItem(const UiFrameMailListItem& other);
  ~UiFrameMailListItem() override;

  Engine::Ref<Widgets::Widget> widget;
  Engine::Ref<Widgets::Sprite> spriteRedDot;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Label> labelDate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOpen;
  Engine::Ref<Widgets::Table> tableIcon;
  Engine::Ref<Widgets::Sprite> spriteGift;
  Engine::Ref<Widgets::Sprite> spriteLock;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleSelect;
  Engine::Ref<Widgets::Widget> widgetDisableSelect;
  // What the row's right edge follows.
  Engine::Ref<Widgets::Widget> widgetRightAnchor;

  // Shows the mail of that id; an id no mail has blanks the row and clears
  // its id, so it shows and opens nothing of the mail it showed before.
  UiFrameMailListItem& SetData(const std::string& mailId, bool isSelectMode);
  UiFrameMailListItem& SetSelectMode(bool isSelectMode);
  // The check box, without telling the mail.
  UiFrameMailListItem& SetSelect(bool isSelect);
  const std::string& MailId() const { return _mailId; }
  int Size() const override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // A table text with the parameters it was built from: the mails of one
  // type share their list texts, so a row that scrolls into view with a mail
  // whose text it built last shows it without building it again, until the
  // tables are loaded again (a language change, the next session).
  struct BuiltText {
    bool built = false;
    uint64_t tableLoads = 0;  // the tables' load count it was built under
    int32_t key = 0;
    Zov::X::Dict<std::string> params;
    std::string text;  // escaped
  };
  // The text of `key` with the mail's parameters, escaped, in `built`.
  static const std::string& TableText(BuiltText& built, int32_t key, const Zov::X::Dict<std::string>& params,
                                      const std::function<std::string()>& build);

  std::string _mailId;
  bool _settingSelect = false;
  BuiltText _title, _description;
  // The escaped own title and the date, written over the same storage row after row.
  std::string _text;
};

class UiFrameMailList : public Vantel::Framework::UI::UiFrame,
                        public DevKit_::UI_::IUiFrameHandler,
                        public DevKit_::ScrollView_::IScrollViewControllerSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailList.UiFrameMailList";
  using Location = DevKit_::ScrollView_::ElementScrollView::Location;

  UiFrameMailList() = default;
  UiFrameMailList(const UiFrameMailList& other);
  ~UiFrameMailList() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<Widgets::ScrollView> uiScrollView;
  Engine::Ref<UiFrameMailListItem> itemTemplate;

  // The category to show; select mode goes off.
  UiFrameMailList& Set(const std::string& categoryId);
  UiFrameMailList& Refresh(Location location);
  const std::string& CategoryId() const { return _rows.CategoryId(); }
  // The mails the list shows, in row order.
  size_t MailCount() const { return _rows.Count(); }
  // The live row of a mail, none when it is out of view.
  Engine::Ref<UiFrameMailListItem> RowOf(const std::string& mailId) const;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  int GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsureInitialized();
  MailListRows _rows;
};

}  // namespace Zov::Scene::Ui::Content::Mail::MailList
