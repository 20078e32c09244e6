#pragma once
// The guild member search: the player's guild in its five rank groups (the
// master's on top), two members a row. A member below the appointment level
// only toasts; another asks for confirmation, closes the popup and hands the
// member's account id to the opener's callback.
#include <memory>
#include <string>
#include <vector>

#include "ui/content/council/guild_member_search.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}  // namespace DevKit_::Button_
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}  // namespace DevKit_::ToggleGroup_
namespace Zov::Scene::Ui::Content::Guild::GuildMember {
class UiGuildMemberItem;
class UiGuildMemberContainer;
}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Scene::Ui::Content::Council {

class UiPopupGuildMemberSearch : public Zov::Scene::Ui::PopupContent, public IGuildMemberSearch {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupGuildMemberSearch";
  using Container = Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMemberContainer;
  using Member = Zov::Data::Source::Packet::AccountSummary;
  UiPopupGuildMemberSearch() = default;
  UiPopupGuildMemberSearch(const UiPopupGuildMemberSearch& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMemberItem> uiframeSample;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Container> uiframeRank5, uiframeRank4, uiframeRank3, uiframeRank2, uiframeRank1;

  void SetContent(OnSelect onSelectGuildMember) override;
  void Refresh();
  void CreateGuildMemberList(const Engine::Ref<Container>& group, const std::vector<std::shared_ptr<Member>>& members);
  void OnClickMember(const Member& member);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  OnSelect _onSelectGuildMember;
};

}  // namespace Zov::Scene::Ui::Content::Council
