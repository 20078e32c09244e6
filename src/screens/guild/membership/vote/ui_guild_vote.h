/*
 * Declares the rows, the scrolling list and the tabbed page that present a guild's votes.
 * UiGuildVoteList is both a frame and the controller of its scroll view: one override supplies the
 * row items, the other receives a row with its index to be filled. The list keeps its votes by
 * value and its picks as vote ids. A row with a check toggle extends the plain row and reports
 * through a callback of the same shape as OnToggleVoteListItem. UiGuildVote holds this list next
 * to the frame for starting a vote, and HasManageVote is also used by the screen of a single vote.
 */
#pragma once
// The guild vote page: a tab to start a vote (for members who may manage
// votes) and a tab with every vote of the guild, running ones counted down,
// and for managers an edit mode that deletes chosen votes. Open it as a
// content page titled 103398, then call SetContent.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Source::Packet {
// A forward declaration is enough here because rows hold the vote through a shared_ptr; code that
// reads a vote's fields has to include the full record.
struct GuildVoteInfo;
}

namespace Zov::Scene::Ui::Content::Guild::GuildVote {

class UiGuildVoteStart;

// The vote-management permission of the player's guild (the master always has it).
bool HasManageVote();

// A vote's row: title, founder, time, participants and status; a touch opens the vote.
class UiGuildVoteListItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteListItem";
  UiGuildVoteListItem();
  UiGuildVoteListItem(const UiGuildVoteListItem& other);
  ~UiGuildVoteListItem() override;

  Engine::Ref<Widgets::Sprite> spriteVoting;
  Engine::Ref<Widgets::Label> labelTitle, labelFounderTitle, labelFounder, labelTime, labelParticipantsTitle,
      labelParticipants, labelStatus;
  Engine::Ref<DevKit_::Button_::ElementButton> button;

  void Set(const Zov::Data::Source::Packet::GuildVoteInfo& vote);
  // Null while the row holds no vote. The pointer is borrowed from _vote, so it must not be kept
  // once the row may have been given another one.
  const Zov::Data::Source::Packet::GuildVoteInfo* Vote() const { return _vote.get(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The title as the row shows it.
  virtual std::string ShownTitle(const Zov::Data::Source::Packet::GuildVoteInfo& vote) const;
  void OnDisable() override;

 private:
  void StopTimer();
  std::shared_ptr<Zov::Data::Source::Packet::GuildVoteInfo> _vote;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _everySecond, _onEnd;
};

// The edit mode's row: the same with a check toggle that reports its vote.
class UiGuildVoteListCheckItem : public UiGuildVoteListItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteListCheckItem";
  using OnSelect = std::function<void(int32_t voteId, bool on)>;
  UiGuildVoteListCheckItem() = default;
  UiGuildVoteListCheckItem(const UiGuildVoteListCheckItem& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleCheck;

  // This three-argument Set hides the base's Set(vote) for callers holding a check row, and the
  // base's is not virtual. Code that fills rows must therefore know which of the two types it has.
  void Set(const Zov::Data::Source::Packet::GuildVoteInfo& vote, bool isSelected, OnSelect callback);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  std::string ShownTitle(const Zov::Data::Source::Packet::GuildVoteInfo& vote) const override;

 private:
  OnSelect _onSelect;
  int32_t _voteId = 0;
};

// Rows are reused scroll items rather than the place where state lives: the votes, the picks and
// the edit mode belong to the list, so a row can be refilled for another index without losing
// them.
class UiGuildVoteList : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVoteList";
  // The constructors and destructor are defined out of line because _voteList is a vector of a
  // type that is incomplete here; an inline default would need the whole record.
  UiGuildVoteList();
  UiGuildVoteList(const UiGuildVoteList& other);
  ~UiGuildVoteList() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<Widgets::Widget> widgetList;
  Engine::Ref<UiGuildVoteListItem> itemTemplate;
  Engine::Ref<UiGuildVoteListCheckItem> checkItemTemplate;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonManagement;
  Engine::Ref<Widgets::Label> labelManagement;
  Engine::Ref<Engine::SceneObject> widgetManagement;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSelectAll, buttonDelete, buttonCancel;
  Engine::Ref<Widgets::Label> labelSelectAll, labelDelete, labelCancel;

  void Refresh();
  void ShowManagementButton(bool show);
  void OnToggleVoteListItem(int32_t voteId, bool on);
  // This refers to the list's own vector, as Selected does, so a caller that needs the values
  // across a change of the list has to copy them.
  const std::vector<Zov::Data::Source::Packet::GuildVoteInfo>& Shown() const { return _voteList; }
  const std::vector<int32_t>& Selected() const { return _selected; }
  bool IsEditMode() const { return _isEditMode; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Prepare();
  void Rebuild();
  void OnSelectAll();
  void OnDelete();
  std::vector<Zov::Data::Source::Packet::GuildVoteInfo> _voteList;
  // Vote ids, not row indexes, so a pick still means the same vote when the order of the rows
  // changes.
  std::vector<int32_t> _selected;
  bool _isEditMode = false;
  bool _prepared = false;
  // A type-erased owner: whatever it holds is released when the last copy of this pointer goes,
  // without this header knowing its type.
  std::shared_ptr<const void> _onChange;
  Rx::Disposable _resetLater;
};

class UiGuildVote : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildVote.UiGuildVote";
  static constexpr int32_t kTextTitle = 103398;
  UiGuildVote() = default;
  UiGuildVote(const UiGuildVote& other);

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupTab;
  // Vectors, so that one tab's caption can sit on several labels.
  std::vector<Engine::Ref<Widgets::Label>> labelTabStart, labelTabList;
  Engine::Ref<Widgets::Sprite> spriteReddot;
  Engine::Ref<Widgets::Label> labelReddot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBlockStart;
  Engine::Ref<UiGuildVoteStart> frameStart;
  Engine::Ref<UiGuildVoteList> frameList;

  void SetContent();
  void RefreshSelect();
  void RefreshReddot();
  void TogglegroupTab_onToggleChangeToTrue(int index);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildVote
