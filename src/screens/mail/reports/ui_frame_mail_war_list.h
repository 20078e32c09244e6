/*
 * Declares three nested pieces: the list, the cards it reuses while scrolling, and the panels
 * inside a card. Control runs downwards, from the scroll view's callbacks on the list to SetData
 * on a card and from there to the chained setters of a panel. The mail id is the one thing a card
 * remembers about its report; the rest is read from the mail store when needed. The setters return
 * the object itself so that calls can be chained.
 */
#pragma once
// The battle category's list: one card per report, newest first, in a
// virtualised list. A card shows the report's title and date, attack or
// defence, and two panels, the mail owner's side first; every text of a panel
// comes from the mail's parameters through fixed text templates, so the
// server decides what each shows.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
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
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Mail::MailWarList {

// One side of the battle. It knows neither the mail nor which side it shows: the card passes
// finished strings, and each setter hides its own piece when there is nothing to show.
class UiFrameMailWarUserInformation : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailWarList.UiFrameMailWarUserInformation";
  UiFrameMailWarUserInformation() = default;
  UiFrameMailWarUserInformation(const UiFrameMailWarUserInformation& other);
  ~UiFrameMailWarUserInformation() override;

  // These may be unset: the setters test them or go through helpers.
  Engine::Ref<Widgets::Label> labelGuildShortName, labelNickName, labelObjectName, labelLostPower, labelLocation;
  Engine::Ref<Widgets::Widget> widgetLostPower, widgetIcons, widgetObjectImage, widgetAssemble;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Sprite> spriteObjectImage;

  UiFrameMailWarUserInformation& SetGuildShortName(const std::string& name);
  UiFrameMailWarUserInformation& SetNickName(const std::string& name);
  UiFrameMailWarUserInformation& SetProfileImage(const std::string& image, const std::string& skinKey);
  UiFrameMailWarUserInformation& SetObjectName(const std::string& name);
  UiFrameMailWarUserInformation& SetObjectImage(const std::string& name);
  // Takes text, as the number comes out of a filled template; text that is not a whole int32 hides
  // the loss.
  UiFrameMailWarUserInformation& SetLostPower(const std::string& power);
  UiFrameMailWarUserInformation& SetLocation(const std::string& location);
  UiFrameMailWarUserInformation& SetIconAssemble(const std::string& flag);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A reusable card for one report. A call that fills it starts with SetData, and may name a
// different mail each time.
class UiFrameMailWarListItem : public DevKit_::ScrollView_::IScrollViewItemSize, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailWarList.UiFrameMailWarListItem";
  // Run with the mail id as its argument when the card is tapped.
  static constexpr const char* kPopupMailNode = "Zov.Shortcut.Node.OpenUiPopupMail";
  // The text templates of the panels (filled from the mail's parameters).
  static constexpr int32_t kTextIsDefence = 300500;

  UiFrameMailWarListItem() = default;
  UiFrameMailWarListItem(const UiFrameMailWarListItem& other);
  ~UiFrameMailWarListItem() override;

  Engine::Ref<Widgets::Widget> widget, widgetAttack, widgetDefence, widgetRedDot;
  Engine::Ref<Widgets::Label> labelTitle, labelDate;
  // Index 0 is the mail owner's side and index 1 the opponent's. SetData loops over as many as
  // there are.
  std::vector<Engine::Ref<UiFrameMailWarUserInformation>> uiframeUserInformation;
  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Table> tableIcon;
  Engine::Ref<Widgets::Widget> widgetGift, widgetLock;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleSelect;
  Engine::Ref<Widgets::Widget> widgetCannotSelect;
  Engine::Ref<Widgets::Widget> widgetRightAnchor;

  UiFrameMailWarListItem& SetData(const std::string& mailId);
  UiFrameMailWarListItem& SetSelect(bool isSelect);
  UiFrameMailWarListItem& SetSelectMode(bool isSelectMode);
  // Works on the mail set by SetData, so it has no effect on a blank card.
  void SetUserInformation(int index);
  // The template filled with the mail's parameters; empty when that fails.
  std::string ParseParam(const std::string& text) const;
  bool IsDefence() const;
  // Empty until SetData finds a mail, and again after it fails to find one.
  const std::string& MailId() const { return _mailId; }
  int Size() const override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // The copy constructor leaves this out, so a card copied from the template starts blank and not
  // tied to the template's mail.
  std::string _mailId;
  // True only while SetSelect moves the toggle, to keep the toggle's listener from changing the
  // mail.
  bool _settingSelect = false;
};

// Acts as the scroll view's controller: it supplies the rows, their sizes and their contents
// through the three overrides below.
class UiFrameMailWarList : public Vantel::Framework::UI::UiFrame,
                           public DevKit_::UI_::IUiFrameHandler,
                           public DevKit_::ScrollView_::IScrollViewControllerSize {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailWarList.UiFrameMailWarList";
  using Location = DevKit_::ScrollView_::ElementScrollView::Location;

  UiFrameMailWarList() = default;
  UiFrameMailWarList(const UiFrameMailWarList& other);
  ~UiFrameMailWarList() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewList;
  Engine::Ref<Widgets::ScrollView> uiScrollView;
  Engine::Ref<UiFrameMailWarListItem> itemTemplate;

  // Call before Refresh, which takes no category of its own.
  UiFrameMailWarList& Set(const std::string& categoryId);
  UiFrameMailWarList& Refresh(Location location);
  size_t MailCount() const { return _rows.Count(); }
  Engine::Ref<UiFrameMailWarListItem> RowOf(const std::string& mailId) const;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  int GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsureInitialized();
  // Keeps the mail ids in row order. A copied list gets fresh rows, so it needs its own Set and
  // Refresh.
  MailList::MailListRows _rows;
};

}  // namespace Zov::Scene::Ui::Content::Mail::MailWarList
