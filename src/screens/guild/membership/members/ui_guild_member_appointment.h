#pragma once
// The master's choice of a position's holder: the members who applied for
// it, every member free to take it, and a search by name over both. A touch
// on a member asks and appoints him. Open it as a content page titled with
// the position, then call SetContent.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
template <class TBase, class TDerived>
class PooledObject;
}  // namespace Vantel::Framework

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

class UiGuildMemberBase;
class UiGuildMemberItem;
class UiGuildMemberContainer;

class UiGuildMemberAppointment : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMemberAppointment";
  using AccountSummary = Zov::Data::Source::Packet::AccountSummary;
  UiGuildMemberAppointment();
  UiGuildMemberAppointment(const UiGuildMemberAppointment& other);
  ~UiGuildMemberAppointment() override;

  Engine::Ref<UiGuildMemberItem> memberTemplate;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiGuildMemberContainer> applicantGroup, memberGroup;
  Engine::Ref<DevKit_::Input_::ElementInput> inputSearch;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSearch;
  Engine::Ref<Widgets::Label> labelSearch;
  Engine::Ref<Widgets::ScrollView> searchScrollView;
  Engine::Ref<Widgets::Table> searchTable;

  void SetContent(const std::vector<AccountSummary>& userList, const std::vector<AccountSummary>& applicantList,
                  int32_t position);
  void CreateGuildMemberList(const std::vector<AccountSummary>& list, const Engine::Ref<UiGuildMemberContainer>& group);
  void OnClickMember(const AccountSummary& member);
  void SearchMemeber();
  int memberItemHeight() const;
  int32_t Position() const { return _position; }
  // The search results shown, in their order.
  std::vector<Engine::Ref<UiGuildMemberBase>> SearchItems() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  using Pool = Vantel::Framework::ObjectPool<UiGuildMemberBase, void>;
  using Handle = std::shared_ptr<Vantel::Framework::PooledObject<UiGuildMemberBase, void>>;
  void ShowGroups(bool groups);
  std::vector<AccountSummary> _applicantList, _userList, _searchedList;
  int32_t _position = 0;
  std::shared_ptr<Pool> _pool;
  std::vector<Handle> _searchItems;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
