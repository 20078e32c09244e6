#pragma once
// The battle log tab of a war report: one row per battle turn with both
// columns' ships and the turn's losses, and under it one coloured line per
// event (a captain skill that fired, a fleet that joined the defence, a
// defending fleet refilled). The left column is the mail owner's side. The
// rows are worked out first as plain records (BuildTurns), then drawn from
// pooled rows and lines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/x/ordered_map.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct MailWarTurnInfo;
struct MailWarUserInfo;
struct MailWarTriggerSkill;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

using BattleLogParams = Zov::X::OrderedMap<std::string, std::string>;

struct SkillTriggerLog {
  int32_t Sort = 0;
  std::string Log;
};

// One row of the log as shown: the figures by column and the event lines in
// their order within the turn.
struct BattleLogTurn {
  int32_t Turn = 0;
  int32_t LeftShips = 0, LeftDestroyed = 0;
  int32_t RightShips = 0, RightDestroyed = 0;
  std::vector<std::string> Lines;
};

class UiFrameBattleReportBattleLogItem : public Vantel::Framework::UI::UiFrame,
                                         public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleReportBattleLogItem";

  UiFrameBattleReportBattleLogItem();
  UiFrameBattleReportBattleLogItem(const UiFrameBattleReportBattleLogItem& other);
  ~UiFrameBattleReportBattleLogItem() override;

  Engine::Ref<Widgets::Table> table;
  std::vector<Engine::Ref<Widgets::Label>> labelCurrentShipCount;
  std::vector<Engine::Ref<Widgets::Label>> labelDestoryShipCount;
  Engine::Ref<Widgets::Label> labelTurn;
  Engine::Ref<Widgets::Sprite> widgetLine;
  Engine::Ref<Widgets::Label> labelTriggerSkillLog;

  // Each column's losses are shown under the opposing column.
  UiFrameBattleReportBattleLogItem& SetTurnInformation(int32_t turn, int32_t leftCurrentShips,
                                                       int32_t leftDestroyed, int32_t rightCurrentShips,
                                                       int32_t rightDestroyed,
                                                       const std::vector<std::string>& lines);
  void AllPush();
  std::vector<Engine::Ref<Widgets::Label>> VisibleLines() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePool();
  Engine::Ref<Widgets::Widget> _widget;
  std::unique_ptr<Utility::UiFrameItemPool<Widgets::Label>> _pool;
};

class UiFrameBattleReportBattleLog : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleReportBattleLog";
  static constexpr int32_t kTextShips = 102584;
  static constexpr int32_t kTextDestroyed = 102750;
  static constexpr int32_t kTextTurn = 105665;
  static constexpr const char* _leftTeamLogColor = "87BFE9FF";
  static constexpr const char* _rightTeamLogColor = "FF0000FF";

  UiFrameBattleReportBattleLog();
  UiFrameBattleReportBattleLog(const UiFrameBattleReportBattleLog& other);
  ~UiFrameBattleReportBattleLog() override;

  Engine::Ref<Widgets::Table> table;
  std::vector<Engine::Ref<Widgets::Label>> labelCurrentShipCountTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelDestroyShipCountTitle;
  Engine::Ref<Widgets::Label> labelTurnTitle;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<UiFrameBattleReportBattleLogItem> uiframeLog;

  // Rebuilds every row; no turns, an empty team id or no defender records
  // leave the log empty.
  void SetTurnInformation(const std::vector<Data::Source::Packet::MailWarTurnInfo>* turns,
                          const std::vector<Data::Source::Packet::MailWarUserInfo>* defenders,
                          const std::string& leftTeamId, const std::string& rightTeamId);
  void AllPush();
  std::vector<Engine::Ref<UiFrameBattleReportBattleLogItem>> VisibleItems() const;

  // The rows the log shows for these turns, without widgets.
  static std::vector<BattleLogTurn> BuildTurns(const std::vector<Data::Source::Packet::MailWarTurnInfo>* turns,
                                               const std::vector<Data::Source::Packet::MailWarUserInfo>* defenders,
                                               const std::string& leftTeamId, const std::string& rightTeamId);
  static void SetTriggerSkillParams(const Data::Source::Packet::MailWarTriggerSkill& trigger, int32_t effectTurns,
                                    BattleLogParams& params);
  static void SetDefenseLogParams(const std::string& accountId, const std::string& teamId, int32_t value,
                                  const std::vector<Data::Source::Packet::MailWarUserInfo>& defenders,
                                  BattleLogParams& params);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePool();
  void Layout();
  Engine::Ref<Widgets::Widget> _widget;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameBattleReportBattleLogItem>> _pool;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
