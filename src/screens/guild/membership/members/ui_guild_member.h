#pragma once
// The member list of a guild, the player's own or another: the four guild
// positions on top, then one folding group per rank from the master down and
// a group of players who asked to join. A touch on a member or a position
// holder opens the member actions popup; on an empty position a member
// applies for it and the master picks its holder. Open it as a content page
// titled 101296 once the member call answered, then call SetContent.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Table;
class ScrollView;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}
namespace Zov::Data::Target {
class Guild;
class GuildMemberList;
class GuildJoinUserList;
class GuildApplicantInfo;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

class UiGuildMemberPositionItem;
class UiGuildMemberRemarkItem;
class UiGuildMemberContainer;

class UiGuildMember : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMember";
  static constexpr int32_t kTextTitle = 101296;
  using AccountSummary = Zov::Data::Source::Packet::AccountSummary;

  UiGuildMember();
  UiGuildMember(const UiGuildMember& other);
  ~UiGuildMember() override;

  std::vector<Engine::Ref<UiGuildMemberPositionItem>> positionItems;  // positions 1 to 4
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroup;
  Engine::Ref<UiGuildMemberRemarkItem> memberTemplate;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiGuildMemberContainer> rank5, rank4, rank3, rank2, rank1, waitJoin;

  void SetContent(const std::shared_ptr<Zov::Data::Target::Guild>& guild, const std::vector<AccountSummary>& user_list);
  // The same from a message: a pair of the guild and its members.
  void SetContentByMessage(const std::any& content);
  void SetContent(int64_t sectorId, const std::shared_ptr<Zov::Data::Target::Guild>& guild,
                  const std::vector<AccountSummary>& user_list);
  void Refresh();
  void UpdateRankItems();
  void UpdateWaitjoin();
  std::vector<AccountSummary> GetRankMemeberList(int rank) const;
  int GetRankMemeberCount(int rank) const;
  int GetRankMemeberOnlineCount(int rank) const;
  void CreateGuildMemberList(const Engine::Ref<UiGuildMemberContainer>& container,
                             const std::vector<AccountSummary>& memberList);
  void OnClickMember(const AccountSummary& member);

  // The position row.
  void UpdatePosition();
  const AccountSummary* GetPosition(int position) const;
  void SetPosition(const AccountSummary* account, int position, const Engine::Ref<UiGuildMemberPositionItem>& item);
  void UpdatePositionTimer();
  void OnClickPosition(const AccountSummary& holder);
  void OnClickPositionEmpty(int position);
  std::vector<AccountSummary> GetApplicanList(int position) const;
  std::vector<AccountSummary> GetAbleApplicanList() const;

  void OnUpdateGuildMember(const std::shared_ptr<Zov::Data::Target::GuildMemberList>& list);
  void OnUpdateGuildRequset(const std::shared_ptr<Zov::Data::Target::GuildJoinUserList>& list);
  void OnUpdateApplicantList(const std::shared_ptr<Zov::Data::Target::GuildApplicantInfo>& info);

  int64_t SectorId() const { return _sectorId; }
  const std::shared_ptr<Zov::Data::Target::Guild>& ShownGuild() const { return _guild; }
  bool IsMyGuild() const { return _isMyGuild; }
  const std::vector<AccountSummary>& WaitJoinList() const { return wait_join_list; }

  void InitializePage() override;
  void OnOpen() override;
  void OnTop() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Relayout();
  std::vector<Engine::Ref<UiGuildMemberContainer>> RankGroups() const;
  std::vector<AccountSummary> wait_join_list;
  int64_t _sectorId = -1;
  std::shared_ptr<Zov::Data::Target::Guild> _guild;
  std::vector<AccountSummary> _memberList;
  bool _isMyGuild = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
