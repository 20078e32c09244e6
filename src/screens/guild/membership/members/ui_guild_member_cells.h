#pragma once
// The pieces of the member lists: the member cells (a plain one for the
// appointment page, one with the manager's remark for the member list), the
// rank group that pools its cells and folds them away, and the cell of one
// guild position with its holder, its applicants' marker and the countdown of
// its appointment window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Label;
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
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}
namespace Vantel::Framework::UI {
class Opening;
}  // namespace Vantel::Framework::UI
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
template <class TBase, class TDerived>
class PooledObject;
}  // namespace Vantel::Framework

namespace Zov::Scene::Ui::Content::Guild::GuildMember {

using MemberClick = std::function<void(const Zov::Data::Source::Packet::AccountSummary&)>;

// The order of every member list: online first, then attack power and
// command level, highest first, then the name; equal members keep the order
// the server gave.
void SortMembers(std::vector<Zov::Data::Source::Packet::AccountSummary>& members);

// A member cell: the record it shows and what a touch on it does.
class UiGuildMemberBase : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMemberBase";
  UiGuildMemberBase();
  UiGuildMemberBase(const UiGuildMemberBase& other);
  ~UiGuildMemberBase() override;

  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelName, labelPowerTitle, labelPowerValue, labelLevelTitle, labelLevelValue,
      labelOnline;
  Engine::Ref<Widgets::Sprite> spriteRank;
  Engine::Ref<DevKit_::Button_::ElementButton> button;

  // A member of the player's own guild: command level and online state as
  // the player's permissions allow.
  void Set(const Zov::Data::Source::Packet::AccountSummary& member_data, MemberClick callback);
  // A member of another guild: no permission is consulted.
  void SetOtherGuild(const Zov::Data::Source::Packet::AccountSummary& member_data, MemberClick callback);
  // The same with a touch action shared by many cells (a list's rows), so a
  // row filled again as it comes into view copies no action.
  virtual void Set(const Zov::Data::Source::Packet::AccountSummary& member_data,
                   const std::shared_ptr<const MemberClick>& callback);
  virtual void SetOtherGuild(const Zov::Data::Source::Packet::AccountSummary& member_data,
                             const std::shared_ptr<const MemberClick>& callback);
  const Zov::Data::Source::Packet::AccountSummary& MemberData() const { return *_memberData; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void SetCommon(const Zov::Data::Source::Packet::AccountSummary& member_data,
                 const std::shared_ptr<const MemberClick>& callback);
  std::unique_ptr<Zov::Data::Source::Packet::AccountSummary> _memberData;
  // What a touch on the cell does with the record it shows now.
  std::shared_ptr<const MemberClick> _click;
};

class UiGuildMemberItem : public UiGuildMemberBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMemberItem";
  UiGuildMemberItem() = default;
  UiGuildMemberItem(const UiGuildMemberItem&) = default;
};

// The member list's cell: the remark takes the name's place for the manager
// and the master, and the manager gets a button to write it.
class UiGuildMemberRemarkItem : public UiGuildMemberBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMemberRemarkItem";
  UiGuildMemberRemarkItem() = default;
  UiGuildMemberRemarkItem(const UiGuildMemberRemarkItem& other);

  Engine::Ref<Engine::SceneObject> bgOther, bgMine;
  Engine::Ref<Widgets::Label> labelRemark;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRemark;

  using UiGuildMemberBase::Set;
  using UiGuildMemberBase::SetOtherGuild;
  void Set(const Zov::Data::Source::Packet::AccountSummary& member_data,
           const std::shared_ptr<const MemberClick>& callback) override;
  void SetOtherGuild(const Zov::Data::Source::Packet::AccountSummary& member_data,
                     const std::shared_ptr<const MemberClick>& callback) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// One rank group: a fold toggle with the rank's name, icon and count, and
// the group's cells, taken from a pool made from the page's cell template.
class UiGuildMemberContainer : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMemberContainer";
  using Pool = Vantel::Framework::ObjectPool<UiGuildMemberBase, void>;
  using Handle = std::shared_ptr<Vantel::Framework::PooledObject<UiGuildMemberBase, void>>;
  UiGuildMemberContainer();
  UiGuildMemberContainer(const UiGuildMemberContainer& other);
  ~UiGuildMemberContainer() override;

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;
  Engine::Ref<Widgets::Widget> widgetUnfoldBg;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteIcons;
  std::vector<Engine::Ref<Widgets::Label>> labelRankNames;
  std::vector<Engine::Ref<Widgets::Label>> labelCounts;
  Engine::Ref<Widgets::Table> table;

  // The cells of a page's groups: one pool made from the page's cell
  // template, and the cells that left the view of any group, inactive, kept
  // for the rows that come into view in any group (a pool's hand-out makes a
  // handle each time). Shared, a group that scrolls into view takes the cells
  // another group let go, already made and drawn once, rather than new ones.
  struct CellStock {
    std::shared_ptr<Pool> pool;
    std::vector<Handle> spare;
    // The cell's rectangle, measured on the first cell made: a group that is
    // out of view makes no cell to learn which of its rows are in view.
    bool measured = false;
    Engine::Vector3 cellMin{}, cellSize{};
    // The tables of the groups that take these cells, each with the children
    // it had of its own: a cell made gives every table room for one more, so
    // a cell moving from group to group as the list scrolls makes no table
    // grow its list of children.
    struct Table {
      Engine::Ref<Engine::Transform> transform;
      int own = 0;
    };
    std::vector<Table> tables;
    int made = 0;
  };
  static std::shared_ptr<CellStock> MakeCellStock(const Engine::Ref<UiGuildMemberBase>& cellTemplate);
  // A stock of the group's own.
  void SetTemplate(const Engine::Ref<UiGuildMemberBase>& cellTemplate);
  void SetCellStock(const std::shared_ptr<CellStock>& stock);
  void Set(int rank, const std::string& rank_name, int member_count, int member_online_count);
  void Set(int rank, const std::string& rank_name, int member_count);
  void Set(const std::string& name, int member_count);
  Engine::Ref<UiGuildMemberBase> AddItem(const Zov::Data::Source::Packet::AccountSummary& account, MemberClick callback,
                                         bool isMyGuild);
  // The whole group at once, virtualised: the group keeps the records and
  // holds cells only for the rows in (or one row beside) its scroll view's
  // visible area, taking them from its pool as they come into view and
  // giving them back as they leave, so a guild of a thousand members keeps a
  // screenful of cells alive, not a thousand. Without a scroll view above
  // it every row has its cell.
  // The group's body takes the height of its rows as the cells are placed
  // (each row the cell and the table's spacing above and below it): the
  // list's length comes from the bodies while rows out of view have no cell.
  void SetMembers(std::vector<Zov::Data::Source::Packet::AccountSummary> members, MemberClick callback,
                  bool isMyGuild);
  void Clear();
  void SetToggle(bool active);
  void SetIcon(bool active);
  void SetUnfoldHeight(int height);
  void Reposition();
  int GetActiveCount() const;
  void OnChangeToggle(bool on);
  // The cells in use, in their order.
  std::vector<Engine::Ref<UiGuildMemberBase>> Items() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void SetHeader(int rank, const std::string& rank_name, const std::string& count, int member_count);
  Handle TakeCell();
  // The rows that should have cells now: [first, last), from the view.
  std::pair<int, int> RowsInView();
  // The rows a run in view has for a view of the height: those it can
  // cover and one more each side.
  static int ViewSpan(float viewHeight, float rowHeight);
  // The cells such a run holds (0 before the view is known).
  int MostCellsInView();
  void ShowRows(int first, int last);
  void PlaceCell(const Engine::Ref<UiGuildMemberBase>& cell, int index);
  std::shared_ptr<CellStock> _stock;
  std::vector<Handle> _inUse;
  bool _subscribed = false;
  // The virtualised group (SetMembers): the records, and the index of the
  // record each cell in use shows (in the order of `_inUse`).
  bool _virtual = false;
  std::vector<Zov::Data::Source::Packet::AccountSummary> _members;
  std::shared_ptr<const MemberClick> _callback;
  bool _isMyGuild = false;
  std::vector<int> _shownIndex;
  std::vector<Handle> _kept;
  int _firstRow = 0, _lastRow = 0;
};

// One of the four guild positions in the member page's row.
class UiGuildMemberPositionItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMemberPositionItem";
  UiGuildMemberPositionItem() = default;
  UiGuildMemberPositionItem(const UiGuildMemberPositionItem& other);
  ~UiGuildMemberPositionItem() override;

  Engine::Ref<Widgets::Sprite> spriteIcon, spriteNew;
  Engine::Ref<Widgets::Label> labelPosition;
  Engine::Ref<Engine::SceneObject> widgetHolder;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Engine::SceneObject> widgetTime;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Widget> widgetInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> button;

  void SetPosition(int position, const Zov::Data::Source::Packet::AccountSummary& member_data, MemberClick callback);
  void SetEmptyPosition(int position, bool hasApplicant, bool isMyGuild, std::function<void()> callback);
  void SetTimer(int position, std::function<void()> callback);
  void Clear();
  // The countdown shows in place of the holder.
  bool IsCounting() const { return _counting; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void AttachInfo(int position);
  Rx::Disposable _everySecond, _onEnd, _afterEnd;
  bool _counting = false;
};

// Appoints (`appoint`) or dismisses the member `accountId` at `position` for
// `opening`; on success the toast `doneText` tells it and the applicants are
// read again, whatever is open, and `onListed` runs once they are, while that
// opening lasts.
void SendAppointmentThenApplicants(const Vantel::Framework::UI::Opening& opening, const std::string& accountId,
                                   int32_t position, bool appoint, int32_t doneText, std::function<void()> onListed);

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMember
