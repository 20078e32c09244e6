#pragma once
// One dark-zone battle record in the record list: a war-report mail with its
// attack or defence mark and the two sides, the player's own side first.
// Every side text comes from the mail's parameters through fixed text
// templates, so the server decides what each block shows.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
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

namespace Zov::Scene::Ui::Content::Event::DarkZone {

// One side of a record: guild tag, name, portrait and the power it lost.
class UiFrameRecordUserInformation : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameRecordUserInformation";
  UiFrameRecordUserInformation() = default;
  UiFrameRecordUserInformation(const UiFrameRecordUserInformation& other);
  ~UiFrameRecordUserInformation() override;

  Engine::Ref<Widgets::Label> labelGuildShortName, labelNickName, labelLostPower;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;

  UiFrameRecordUserInformation& SetGuildShortName(const std::string& name);
  UiFrameRecordUserInformation& SetNickName(const std::string& name);
  UiFrameRecordUserInformation& SetUserProfileImage(const std::string& profileImage,
                                                    const std::string& profileImageSkinAccountId);
  UiFrameRecordUserInformation& SetLostPower(const std::string& power);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameRecordListItem : public DevKit_::ScrollView_::IScrollViewItemSize, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameRecordListItem";
  static constexpr const char* kPopupMailNode = "Zov.Shortcut.Node.OpenUiPopupMail";

  UiFrameRecordListItem() = default;
  UiFrameRecordListItem(const UiFrameRecordListItem& other);
  ~UiFrameRecordListItem() override;

  Engine::Ref<Widgets::Widget> widget, widgetAttack, widgetDefence, widgetRedDot;
  Engine::Ref<Widgets::Label> labelTitle, labelDate;
  // Block 0 is the player's side, block 1 the other.
  std::vector<Engine::Ref<UiFrameRecordUserInformation>> uiframeUserInformation;
  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Table> tableIcon;
  Engine::Ref<Widgets::Widget> widgetGift, widgetLock;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleSelect;
  Engine::Ref<Widgets::Widget> widgetCannotSelect, widgetRightAnchor;

  UiFrameRecordListItem& SetData(const std::string& message_id);
  UiFrameRecordListItem& SetSelectMode(bool isSelectMode);
  UiFrameRecordListItem& SetSelect(bool isSelect);
  const std::string& MailId() const { return _mailId; }
  int Size() const override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void SetUserInformation(int index, bool defence);
  std::string Parse(int32_t textId) const;
  std::string _mailId;
  bool _settingSelect = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
