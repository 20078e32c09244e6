/*
 * Declares a picker page and its two kinds of row, a rank header and a member row. The page takes
 * its select callback through SetContent and has a pool for either row type next to the sample
 * frames SampleGrade and SampleMember. Header rows have a list of their own, while member rows are
 * stored in a map by rank, so one rank's members can be reached without touching the others. A row
 * gets its click action as a plain function together with its content, so neither row type needs
 * to know the page.
 */
#pragma once
// The guild member picker of the guild channel: the guild's members under
// their rank headers (rank 5 first), each rank foldable, a search box, and a
// button that mentions the whole guild. A pick hands (name, account id) to
// the chat page and closes the picker.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Chatting {

class UiFrameGuildMemberGrade : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameGuildMemberGrade";
  UiFrameGuildMemberGrade() = default;
  UiFrameGuildMemberGrade(const UiFrameGuildMemberGrade& other);

  Engine::Ref<Widgets::Widget> SpriteArrowFold, SpriteArrowUnfold;
  Engine::Ref<Widgets::Label> LabelRank, LabelRankName;
  std::function<void()> onClickEvent;
  // Starts true, so a new header counts as unfolded until something folds it.
  bool IsOpen = true;

  UiFrameGuildMemberGrade& SetContent(int32_t rank, const std::string& rankName, std::function<void()> action);
  void RefreshArrow();
  void OnClick();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameGuildMemberInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameGuildMemberInfo";
  UiFrameGuildMemberInfo() = default;
  UiFrameGuildMemberInfo(const UiFrameGuildMemberInfo& other);

  Engine::Ref<Zov::Scene::Ui::UiIconProfile> IconUser;
  Engine::Ref<Widgets::Label> LabelName;
  std::function<void()> onClickEvent;

  UiFrameGuildMemberInfo& SetContent(const std::string& profileImage, const std::string& accountId,
                                     const std::string& name, std::function<void()> action);
  void OnClick();
  // Returns a reference to the row's own string. Copy it if the name must outlive the row or its
  // next content.
  const std::string& MemberName() const { return _name; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _name;
};

class UiChattingGuildMemberSelect : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiChattingGuildMemberSelect";
  static constexpr int32_t kTextNotice = 101266;
  static constexpr int32_t kTextAll = 103476;
  static constexpr int32_t kTextNoPermission = 101267;
  static constexpr int32_t kRanks = 5;

  // The constructors and the destructor are declared here without bodies because the pool type
  // behind the unique_ptr members is only forward declared above. Creating or destroying those
  // members needs its full definition.
  UiChattingGuildMemberSelect();
  UiChattingGuildMemberSelect(const UiChattingGuildMemberSelect& other);
  ~UiChattingGuildMemberSelect() override;

  Engine::Ref<Widgets::Label> LabelTitleNotice;
  Engine::Ref<DevKit_::Input_::ElementInput> InputSearch;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonAllmember;
  Engine::Ref<Widgets::Label> LabelStaticAll, LabelStaticPermission;
  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<Widgets::Table> TableRoot;
  Engine::Ref<UiFrameGuildMemberGrade> SampleGrade;
  Engine::Ref<UiFrameGuildMemberInfo> SampleMember;

  void SetContent(std::function<void(const std::string& name, const std::string& accountId)> onSelect);
  void OnRefreshRankMemebers(int32_t rank);
  void SearchMemberList(const std::string& text);
  // Refers to the page's own vector, so iterators and element references taken from it do not
  // survive a change of the list.
  const std::vector<Engine::Ref<UiFrameGuildMemberGrade>>& RankList() const { return rank_list; }
  // Being const, it cannot use the map's operator[], which would add an empty list for a rank that
  // has none.
  const std::vector<Engine::Ref<UiFrameGuildMemberInfo>>& MembersOf(int32_t rank) const;

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Layout();
  std::unique_ptr<Zov::Scene::Ui::Utility::UiFrameItemPool<UiFrameGuildMemberGrade>> rankItems;
  std::unique_ptr<Zov::Scene::Ui::Utility::UiFrameItemPool<UiFrameGuildMemberInfo>> memberInfoItems;
  std::vector<Engine::Ref<UiFrameGuildMemberGrade>> rank_list;
  // Ordered by rank number from low to high, so a plain walk over the map meets rank 4 before rank
  // 5, the opposite of the order on screen.
  std::map<int32_t, std::vector<Engine::Ref<UiFrameGuildMemberInfo>>> dic_memberlist;
  // Empty until it is assigned, and calling an empty std::function throws, so a call needs a check
  // first.
  std::function<void(const std::string&, const std::string&)> onSelectEvent;
};

}  // namespace Zov::Scene::Ui::Content::Chatting
