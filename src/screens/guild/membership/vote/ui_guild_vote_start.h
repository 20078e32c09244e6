/*
 * Declares the form as three levels: UiGuildVoteStart keeps the choice rows and the rank sections,
 * and each section keeps the cells of its members. A section has no cell template of its own, so
 * AddItem takes one along with the member's summary; the form carries memberTemplate and
 * choiceTemplate. What was chosen comes back up as plain strings from each section's
 * GetVoteCheckList, and a change of toggles is announced through the callback given to
 * OnChildToggleNotify.
 */
#pragma once
// The form that starts a guild vote: title, description, two to six choices,
// one or several choices, the duration, the option flag and the members who
// may vote, chosen by rank. The vote page opens it on its start tab; the form
// empties itself each time it shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Widgets {
// Declarations are enough here because the header holds these types through Engine::Ref, pointers
// and references. A source file that calls their methods has to include their own headers.
class Label;
class Sprite;
class Table;
class Widget;
class ScrollView;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}

namespace Zov::Scene::Ui::Content::Guild::GuildVote {

// One choice: its text and a button that removes it.
class UiGuildVoteStartItem : public Vantel::Framework::UI::UiFrame {
 public:
  // The name is a literal, so renaming the class or moving its namespace does not change it; the
  // two have to be kept in step by hand.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteStartItem";
  UiGuildVoteStartItem() = default;
  UiGuildVoteStartItem(const UiGuildVoteStartItem& other);

  Engine::Ref<DevKit_::Input_::ElementInput> input;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRemove;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A member who may be chosen to vote.
class UiGuildVoteMemberItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteMemberItem";
  UiGuildVoteMemberItem();
  // Needed because the unique_ptr in _member deletes the implicit copy; how a copied cell treats
  // its member is decided in this constructor's body.
  UiGuildVoteMemberItem(const UiGuildVoteMemberItem& other);
  // Declared here and defined where AccountSummary is complete, since destroying the unique_ptr in
  // _member does not compile against the forward declaration above.
  ~UiGuildVoteMemberItem() override;

  Engine::Ref<Widgets::Label> labelName, labelPowerTitle, labelPowerValue, labelLevelTitle, labelLevelValue,
      labelOnline;
  Engine::Ref<Widgets::Sprite> spriteRank;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleVote;

  void Set(const Zov::Data::Source::Packet::AccountSummary& member);
  bool isToggle() const;
  std::string MemberId() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // The cell owns this summary, so it does not depend on the lifetime of the object passed to Set.
  // It is null until something is stored.
  std::unique_ptr<Zov::Data::Source::Packet::AccountSummary> _member;
};

// One rank's members: the fold, the rank's name, icon and online count, a
// toggle that chooses the whole rank and the member cells.
class UiGuildVoteMemberContainer : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteMemberContainer";
  UiGuildVoteMemberContainer() = default;
  UiGuildVoteMemberContainer(const UiGuildVoteMemberContainer& other);

  std::vector<Engine::Ref<Widgets::Sprite>> spriteIcons;
  std::vector<Engine::Ref<Widgets::Label>> labelRankNames, labelCounts;
  Engine::Ref<Widgets::Widget> widgetUnfoldBg;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleRank;
  // Folds the member table away.
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleFold;

  void Set(int rank, const std::string& rankName, int memberCount, int onlineCount);
  void SetToggle(bool on);
  void OnChildToggleNotify(std::function<void()> callback);
  void Clear();
  Engine::Ref<UiGuildVoteMemberItem> AddItem(const Engine::Ref<UiGuildVoteMemberItem>& cellTemplate,
                                             const Zov::Data::Source::Packet::AccountSummary& member);
  void SetUnfoldHeight(int height);
  void Reposition();
  std::vector<std::string> GetVoteCheckList() const;
  // Gives the live vector, not a copy: iterators into it may not survive a cell being added or
  // removed.
  const std::vector<Engine::Ref<UiGuildVoteMemberItem>>& Items() const { return _items; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Bind();
  void OnMemberToggle();
  std::vector<Engine::Ref<UiGuildVoteMemberItem>> _items;
  // One slot, not a list of listeners, so storing a second callback drops the first. It starts
  // empty, and calling an empty std::function throws.
  std::function<void()> _onChange;
  bool _bound = false;
};

// Ranks and the containers index run in opposite directions: rank r sits at containers[5 - r], so
// rank 4 is at index 1.
class UiGuildVoteStart : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteStart";
  static constexpr int kMaxChoices = 6;
  UiGuildVoteStart();
  UiGuildVoteStart(const UiGuildVoteStart& other);
  ~UiGuildVoteStart() override;

  Engine::Ref<Widgets::ScrollView> scrollMain, scrollInner;
  Engine::Ref<Widgets::Table> tableForm;
  Engine::Ref<Widgets::Widget> widgetMiddle, widgetBottom;
  Engine::Ref<Widgets::Label> labelTitleCaption, labelDescriptionCaption, labelChoicesCaption, labelChoicesNote;
  Engine::Ref<DevKit_::Input_::ElementInput> inputTitle, inputDescription;
  Engine::Ref<Widgets::Table> tableChoices;
  Engine::Ref<UiGuildVoteStartItem> choiceTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAdd;
  Engine::Ref<Widgets::Label> labelAdd;
  Engine::Ref<Widgets::Label> labelTypeCaption, labelTypeOne, labelTypeSeveral;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupType;
  Engine::Ref<Widgets::Label> labelDurationCaption, labelDuration2, labelDuration8, labelDuration24;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupDuration;
  Engine::Ref<Widgets::Label> labelParticipantsCaption, labelParticipantsCount;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleOption;
  Engine::Ref<Widgets::Label> labelOption;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupRanks;
  // Lays the rank sections out one under another.
  Engine::Ref<Widgets::Table> tableRanks;
  // Index 0 holds rank 5, index 4 rank 1.
  std::vector<Engine::Ref<UiGuildVoteMemberContainer>> containers;
  Engine::Ref<UiGuildVoteMemberItem> memberTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonStart;
  Engine::Ref<Widgets::Label> labelStart;

  void SetContent(std::function<void()> onCreated);
  void Refresh();
  void AddItem();
  void Reposition();
  std::vector<std::string> GetVoteList() const;
  int GetTotalMemberCheck() const;
  bool HasVoteItem() const;
  bool DisableInputItemCheck() const;
  bool CheckVoteAble();
  void ActiveInputRemoveButton(bool active);
  // Reads the stored flag without checking the form again, so the answer is as old as the last
  // write to _startAble, and false before the first one.
  bool IsStartAble() const { return _startAble; }
  const std::vector<Engine::Ref<UiGuildVoteStartItem>>& Choices() const { return _items; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  void Prepare();
  // The argument is a reference: if a caller passes an element of _items itself, it changes or
  // dangles once that element is erased.
  void RemoveItem(const Engine::Ref<UiGuildVoteStartItem>& item);
  void RepositionSections();
  void RefreshParticipants();
  void OnStart();
  std::vector<Engine::Ref<UiGuildVoteStartItem>> _items;
  std::function<void()> _onCreated;
  int _middleHeight = 0;
  int _bottomHeight = 0;
  bool _prepared = false;
  bool _startAble = false;
  Rx::Disposable _resetLater;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildVote
