#pragma once
// The manager's remark on one member: a short note that the manager and the
// master see in place of the member's name. Apply writes the typed text (an
// empty one clears the remark), clear writes an empty remark.
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

class UiPopupGuildMemberRemark : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiPopupGuildMemberRemark";
  UiPopupGuildMemberRemark() = default;
  UiPopupGuildMemberRemark(const UiPopupGuildMemberRemark& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelNotice;
  Engine::Ref<DevKit_::Input_::ElementInput> inputRemark;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClear;
  Engine::Ref<Widgets::Label> labelClear;

  void SetContent(const std::string& note, const std::string& userId);
  void OnClickApply();
  void OnClickCancel();
  const std::string& UserId() const { return _userId; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Write(const std::string& remark, int32_t toast);
  std::string _userId;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
