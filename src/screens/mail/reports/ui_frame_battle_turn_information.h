/*
 * Splits the chart into a frame that receives the data, a plot area with two axes that turn values
 * into positions, and small pooled frames for a label, a line, an icon or an end mark. Callers use
 * UiFrameBattleTurnInformation: Set fills it, SetHighlight then picks out teams, and SetEmpty
 * blanks it. Inside, the graph is driven in a fixed order of Clear, AddGraph with the two range
 * setters, and Refresh; only then can positions be asked of it. Public references are bound from
 * templates, while members with a leading underscore are runtime state.
 */
#pragma once
// The turn chart of a war report: one line per team of its ships over time,
// a ship-count axis with four labels and a time axis with two, an icon where
// a team or a joining defender entered, and at each line's end its ships
// left or a destroyed mark. Highlighting dims every other team. The chart
// draws what the war report data hands it; segments, labels and items are
// pooled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/x/ordered_map.h"
#include "platform/engine/math.h"
#include "ui/kit/ui_frame_handler.h"
#include "screens/mail/reports/mail_war_info_extension.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Scene::Ui::Utility {
// Only declared here, so classes owning a pool through unique_ptr keep their constructors and
// destructors in the source file, where the type is complete.
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameBattleTurnGraphCellItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleTurnGraphCellItem";
  UiFrameBattleTurnGraphCellItem() = default;
  UiFrameBattleTurnGraphCellItem(const UiFrameBattleTurnGraphCellItem& other);
  ~UiFrameBattleTurnGraphCellItem() override;

  Engine::Ref<Widgets::Label> label;

  // The position is local to the label's current parent, and pivot is a Widgets::Pivot value
  // passed as a plain integer.
  UiFrameBattleTurnGraphCellItem& Set(const std::string& text, Engine::Vector3 localPosition, int32_t pivot);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One axis; the time axis runs along its widget's width, the ship-count axis
// along its height.
class UiFrameBattleTurnGraphAxis : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  using NameFunction = std::function<std::string(int64_t)>;

  UiFrameBattleTurnGraphAxis();
  UiFrameBattleTurnGraphAxis(const UiFrameBattleTurnGraphAxis& other);
  ~UiFrameBattleTurnGraphAxis() override;

  // Where shown labels are placed; if unset, they are requested from the pool without a parent.
  Engine::Ref<Engine::Transform> labelParent;
  // Model for the pooled labels. The size of its inner label also decides the offset kept in
  // _halfLabel.
  Engine::Ref<UiFrameBattleTurnGraphCellItem> labelTemplate;

  // Adds labels to those already shown, so call Release first when replacing a range. The name
  // function may be empty.
  UiFrameBattleTurnGraphAxis& Set(int64_t min, int64_t max, int32_t labelCount, const NameFunction& name);
  void Release();
  // 0 at min and 1 at max. Also 0 for every value while the range has no span, as before Set and
  // after Release.
  float GetRatio(int64_t value) const;
  std::vector<Engine::Ref<UiFrameBattleTurnGraphCellItem>> Labels() const;
  // The values the labels stand for: min, max and the steps between.
  static std::vector<int64_t> LabelValues(int64_t min, int64_t max, int32_t labelCount);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  // Decides between width and height for the length and label offset, and between x and y for
  // placing labels.
  virtual bool IsColumn() const = 0;
  float Length() const;
  // Looked up in Awake and null before that.
  Engine::Ref<Widgets::Widget> _widget;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameBattleTurnGraphCellItem>> _pool;
  // The range of the last Set; equal values mean there is no span to place anything in.
  int64_t _min = 0, _max = 0;
  float _halfLabel = 0;
};

class UiFrameBattleTurnGraphColumn : public UiFrameBattleTurnGraphAxis {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleTurnGraphColumn";
  // Distance from the axis origin, without the half-label shift that the labels get.
  float ValueToLocalPositionX(int64_t value) const;
  // The same point in world space, used as the x of plotted cells; only the x of the transformed
  // point is returned.
  float ValueToWorldPositionX(int64_t value) const;

 protected:
  bool IsColumn() const override { return true; }
};

class UiFrameBattleTurnGraphRow : public UiFrameBattleTurnGraphAxis {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleTurnGraphRow";
  float ValueToLocalPositionY(int64_t value) const;
  float ValueToWorldPositionY(int64_t value) const;

 protected:
  bool IsColumn() const override { return false; }
};

class UiFrameBattleTurnGraphLine : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleTurnGraphLine";
  UiFrameBattleTurnGraphLine() = default;
  UiFrameBattleTurnGraphLine(const UiFrameBattleTurnGraphLine& other);
  ~UiFrameBattleTurnGraphLine() override;
  // Stores the id that highlighting later compares; the pool reuses lines, so each use has to set
  // it again.
  void Set(const std::string& teamId) { _teamId = teamId; }
  const std::string& TeamId() const { return _teamId; }
  void SetAlpha(float alpha);
  float Alpha() const;

 private:
  std::string _teamId;
};

class UiFrameBattleTurnGraph : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleTurnGraph";
  using GraphCellData = Mail::GraphCellData;

  UiFrameBattleTurnGraph();
  UiFrameBattleTurnGraph(const UiFrameBattleTurnGraph& other);
  ~UiFrameBattleTurnGraph() override;

  // Count axis, which supplies the height of a point.
  Engine::Ref<UiFrameBattleTurnGraphRow> row;
  // Time axis, which supplies the horizontal place of a point.
  Engine::Ref<UiFrameBattleTurnGraphColumn> column;
  // Parent for the line groups; the graph's own transform is used when this is unset.
  Engine::Ref<Engine::Transform> lineContainer;
  Engine::Ref<UiFrameBattleTurnGraphLine> lineTemplate;
  Engine::Ref<Widgets::Sprite> segmentTemplate;

  // Returns the graph itself, as the setters do, so the steps can be chained up to Refresh.
  UiFrameBattleTurnGraph& Clear();
  UiFrameBattleTurnGraph& SetPoints(int64_t min, int64_t max, int32_t labelCount);
  UiFrameBattleTurnGraph& SetTimeStamps(int64_t min, int64_t max, int32_t labelCount);
  // The cells are copied, so the caller's list need not outlive the call. Nothing appears until
  // Refresh.
  UiFrameBattleTurnGraph& AddGraph(const std::string& id, const Engine::Color& color,
                                   const std::vector<GraphCellData>& cells);
  UiFrameBattleTurnGraph& Refresh();
  Engine::Vector3 GetCellWorldPosition(int64_t point, int64_t timeStamp) const;
  // The list is read during the call and not kept; it may be null.
  void SetHighLight(const std::vector<std::string>* teamIds);
  // Returns segments and lines but not the axis labels, which each axis gives back through
  // Release.
  void AllPush();
  static std::string GetColumnName(int64_t timeStamp);
  static std::string GetRowName(int64_t count);
  std::vector<Engine::Ref<UiFrameBattleTurnGraphLine>> Lines() const;
  std::vector<Engine::Ref<Widgets::Sprite>> Segments() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePools();
  Engine::Ref<Widgets::Widget> _widget;
  int64_t _minPoint = 0, _maxPoint = 0, _minTimeStamp = 0, _maxTimeStamp = 0;
  int32_t _pointLabelCount = 0, _timeLabelCount = 0;
  // Cells by team id. It shares its keys with _graphColors, and the two are filled and cleared
  // together.
  Zov::X::OrderedMap<std::string, std::vector<GraphCellData>> _graphs;
  Zov::X::OrderedMap<std::string, Engine::Color> _graphColors;
  // Segments of all lines share this one pool; each is parented to its line's group while shown.
  std::unique_ptr<Utility::UiFrameItemPool<Widgets::Sprite>> _segments;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameBattleTurnGraphLine>> _lines;
};

class UiFrameBattleTurnTeamItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleTurnTeamItem";
  UiFrameBattleTurnTeamItem() = default;
  UiFrameBattleTurnTeamItem(const UiFrameBattleTurnTeamItem& other);
  ~UiFrameBattleTurnTeamItem() override;

  // Shown for a user, in place of the guild emblem below; Set makes exactly one of the two
  // visible.
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Widget> widgetGuildEmblem;
  Engine::Ref<Widgets::Sprite> spriteGuildEmblem;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelGuild;

  // The name, image and skin account arguments matter only when isUser is true, and guildEmblem
  // only when it is false.
  UiFrameBattleTurnTeamItem& Set(const std::string& id, bool isUser, const std::string& guildShortName,
                                 const std::string& guildEmblem, const std::string& nickName,
                                 const std::string& profileImage, const std::string& profileImageSkinAccountId,
                                 Engine::Vector3 worldPosition);
  const std::string& TeamId() const { return _teamId; }
  void SetAlpha(float alpha);
  float Alpha() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Runtime state that the copy constructor leaves empty; Set fills it each time the item is used.
  std::string _teamId;
};

class UiFrameBattleTurnEndItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleTurnEndItem";
  UiFrameBattleTurnEndItem() = default;
  UiFrameBattleTurnEndItem(const UiFrameBattleTurnEndItem& other);
  ~UiFrameBattleTurnEndItem() override;

  // Shown instead of labelShipCount when no ships are left.
  Engine::Ref<Widgets::Sprite> spriteDestroyed;
  Engine::Ref<Widgets::Label> labelShipCount;

  UiFrameBattleTurnEndItem& Set(const std::string& id, int64_t shipCount, Engine::Vector3 worldPosition);
  const std::string& TeamId() const { return _teamId; }
  void SetAlpha(float alpha);
  float Alpha() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _teamId;
};

class UiFrameBattleTurnInformation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameBattleTurnInformation";
  using TurnGraphData = Mail::TurnGraphData;
  using TurnTeamIconData = Mail::TurnTeamIconData;

  UiFrameBattleTurnInformation();
  UiFrameBattleTurnInformation(const UiFrameBattleTurnInformation& other);
  ~UiFrameBattleTurnInformation() override;

  Engine::Ref<UiFrameBattleTurnGraph> graph;
  // Common parent of icons and end marks; this frame's own transform serves when it is unset.
  Engine::Ref<Engine::Transform> itemParent;
  Engine::Ref<UiFrameBattleTurnTeamItem> teamItemTemplate;
  Engine::Ref<UiFrameBattleTurnEndItem> endItemTemplate;

  // Either list may be null: without graphs the axes and icons are still drawn, without icons the
  // lines and end marks are. If graph itself is unbound, the chart is left empty.
  UiFrameBattleTurnInformation& Set(int64_t minPoint, int64_t maxPoint, int64_t minTimeStamp, int64_t maxTimeStamp,
                                    const std::vector<TurnGraphData>* graphs,
                                    const std::vector<TurnTeamIconData>* teamIcons);
  UiFrameBattleTurnInformation& SetEmpty();
  // Ids are matched exactly against those given to Set for lines, icons and end marks; any not
  // listed are dimmed.
  UiFrameBattleTurnInformation& SetHighlight(const std::vector<std::string>* teamIds);
  void AllPush();
  std::vector<Engine::Ref<UiFrameBattleTurnTeamItem>> TeamItems() const;
  std::vector<Engine::Ref<UiFrameBattleTurnEndItem>> EndItems() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Safe to call repeatedly, as a pool is made only if it is missing and its template is bound.
  void EnsurePools();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameBattleTurnTeamItem>> _teamItems;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameBattleTurnEndItem>> _endItems;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
