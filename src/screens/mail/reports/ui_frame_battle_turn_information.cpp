/*
 * Draws a chart of ship counts over time from the data passed to
 * UiFrameBattleTurnInformation::Set. That call empties the chart, gives the graph its lines and
 * ranges, and lets Refresh set up the two axes before the line segments. End marks and team icons
 * follow, because their places are computed from the axes. A value becomes a ratio, then a point
 * on its axis, then a world position, so axes, lines and items can sit under different parents.
 * Labels, lines, segments and items come from pools and go back when the chart is emptied.
 */
#include "screens/mail/reports/ui_frame_battle_turn_information.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "data/records/record_context.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

// Runs once during static initialisation for its side effect: each frame type is registered under
// its FullName with its bindable fields. The bool only gives the lambda a reason to run. Every
// field listed here also appears in its type's copy constructor and VisitReferences, so a new one
// belongs in all three places.
const bool kTurnChartTypes = [] {
  using C = UiFrameBattleTurnGraphCellItem;
  Engine::TemplateTypes::Register<C>(C::FullName).Inherits<UiFrame>().Field("label", &C::label);
  using Col = UiFrameBattleTurnGraphColumn;
  // The abstract axis has no entry of its own, so column and row each list the two fields they
  // inherit from it.
  Engine::TemplateTypes::Register<Col>(Col::FullName)
      .Inherits<UiFrame>()
      .Field("labelParent", &Col::labelParent)
      .Field("labelTemplate", &Col::labelTemplate);
  using Row = UiFrameBattleTurnGraphRow;
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<UiFrame>()
      .Field("labelParent", &Row::labelParent)
      .Field("labelTemplate", &Row::labelTemplate);
  using L = UiFrameBattleTurnGraphLine;
  // A line group binds no fields; its team id and alpha are set in code by Refresh.
  Engine::TemplateTypes::Register<L>(L::FullName).Inherits<UiFrame>();
  using G = UiFrameBattleTurnGraph;
  Engine::TemplateTypes::Register<G>(G::FullName)
      .Inherits<UiFrame>()
      .Field("row", &G::row)
      .Field("column", &G::column)
      .Field("lineContainer", &G::lineContainer)
      .Field("lineTemplate", &G::lineTemplate)
      .Field("segmentTemplate", &G::segmentTemplate);
  using T = UiFrameBattleTurnTeamItem;
  Engine::TemplateTypes::Register<T>(T::FullName)
      .Inherits<UiFrame>()
      .Field("commanderProfile", &T::commanderProfile)
      .Field("widgetGuildEmblem", &T::widgetGuildEmblem)
      .Field("spriteGuildEmblem", &T::spriteGuildEmblem)
      .Field("labelName", &T::labelName)
      .Field("labelGuild", &T::labelGuild);
  using E = UiFrameBattleTurnEndItem;
  Engine::TemplateTypes::Register<E>(E::FullName)
      .Inherits<UiFrame>()
      .Field("spriteDestroyed", &E::spriteDestroyed)
      .Field("labelShipCount", &E::labelShipCount);
  using I = UiFrameBattleTurnInformation;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<UiFrame>()
      .Field("graph", &I::graph)
      .Field("itemParent", &I::itemParent)
      .Field("teamItemTemplate", &I::teamItemTemplate)
      .Field("endItemTemplate", &I::endItemTemplate);
  return true;
}();

// Alpha for lines and items whose team is not in the highlight list; highlighted ones get 1.
constexpr float kDimmed = 0.3f;

// Does nothing for an unset reference, so callers can pass optional template fields unchecked.
template <class W>
void TurnChartShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Works on the widget that sits on the same object as the frame; a frame without one keeps its
// look.
void TurnChartAlpha(Engine::Component& c, float alpha) {
  if (auto w = c.GetComponent<Widgets::Widget>()) w->alpha(alpha);
}
// Reports full opacity when there is no widget, matching the setter, which cannot dim such a
// frame.
float TurnChartAlphaOf(const Engine::Component& c) {
  auto w = c.GetComponent<Widgets::Widget>();
  return w ? w->alpha() : 1.0f;
}

// Returns every item of a pool under `home`, first handed out first.
template <class T>
void TurnChartPushAll(Utility::UiFrameItemPool<T>* pool, const Engine::Ref<Engine::Transform>& home) {
  // A pool is missing when its template was not bound, and then there is nothing to return.
  if (!pool) return;
  for (const auto& item : pool->PopItem()) {
    pool->Push(item);
    // Moves the item out of the parent it was shown under, so it no longer hangs below a line
    // group or label parent that may itself be moved.
    if (item && home) item->transform()->SetParent(home, false);
  }
}

// A null or empty list matches no id, so highlighting with one dims everything.
bool TurnChartHighlighted(const std::vector<std::string>* ids, const std::string& id) {
  return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

}  // namespace

// ---- axis labels ----

UiFrameBattleTurnGraphCellItem::UiFrameBattleTurnGraphCellItem(const UiFrameBattleTurnGraphCellItem& other)
    : UiFrame(other), IUiFrameHandler(other), label(other.label) {}
UiFrameBattleTurnGraphCellItem::~UiFrameBattleTurnGraphCellItem() = default;
void UiFrameBattleTurnGraphCellItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(label);
}

// The pivot arrives as an integer and is cast back here, which spares the header the definition of
// Widgets::Pivot. Without a bound label the frame is still positioned but shows no text.
UiFrameBattleTurnGraphCellItem& UiFrameBattleTurnGraphCellItem::Set(const std::string& text,
                                                                    Engine::Vector3 localPosition, int32_t pivot) {
  if (label) {
    label->pivot(static_cast<Widgets::Pivot>(pivot));
    label->text(text);
  }
  transform()->localPosition(localPosition);
  return *this;
}

// ---- the axes ----

UiFrameBattleTurnGraphAxis::UiFrameBattleTurnGraphAxis() = default;
// Copies only the template bindings. The pool, widget, range and label offset stay at their
// defaults, so a copy builds its own in Awake and shares no items with the source.
UiFrameBattleTurnGraphAxis::UiFrameBattleTurnGraphAxis(const UiFrameBattleTurnGraphAxis& other)
    : UiFrame(other), IUiFrameHandler(other), labelParent(other.labelParent), labelTemplate(other.labelTemplate) {}
// Defaulted here rather than in the header because destroying the unique_ptr pool needs the full
// UiFrameItemPool type. The graph and the chart frame follow the same rule.
UiFrameBattleTurnGraphAxis::~UiFrameBattleTurnGraphAxis() = default;

void UiFrameBattleTurnGraphAxis::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelParent), v(labelTemplate);
}

// The axis builds its pool only here. Before this runs, or without a template, Set stores the
// range but shows no labels.
void UiFrameBattleTurnGraphAxis::Awake() {
  UiFrame::Awake();
  _widget = GetComponent<Widgets::Widget>();
  if (labelTemplate) {
    // Half the label's extent along the axis: a column template 80 wide gives 40, and a row uses
    // the height instead.
    if (auto w = labelTemplate->label) _halfLabel = (IsColumn() ? w->width() : w->height()) / 2.0f;
    _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameBattleTurnGraphCellItem>>(labelTemplate);
  }
}

// With no widget the length is 0, which puts every value at the axis origin.
float UiFrameBattleTurnGraphAxis::Length() const {
  if (!_widget) return 0;
  return static_cast<float>(IsColumn() ? _widget->width() : _widget->height());
}

// Spreads labelCount values over the range with a step rounded up to a whole number. For 0 to 1000
// with 4 labels the step is ceil(333.3) = 334, giving 0, 334, 668 and 1000. One label yields min
// alone, and that case skips the division by labelCount - 1, which would be zero.
std::vector<int64_t> UiFrameBattleTurnGraphAxis::LabelValues(int64_t min, int64_t max, int32_t labelCount) {
  std::vector<int64_t> values;
  if (labelCount <= 0) return values;
  // The ends come from the server: the span is taken in doubles and each
  // label held at the ends of the range.
  const int64_t step = labelCount > 1 ? Zov::Number::CeilToInt64((static_cast<double>(max) - static_cast<double>(min)) /
                                                                 (labelCount - 1))
                                      : 0;
  for (int32_t i = 0; i < labelCount; ++i) {
    // Both ends are taken as given instead of computed, so the rounded step cannot shift the last
    // label away from max.
    if (i == 0) values.push_back(min);
    else if (i == labelCount - 1) values.push_back(max);
    else values.push_back(Zov::Number::Add(min, Zov::Number::Multiply(i, step)));
  }
  return values;
}

UiFrameBattleTurnGraphAxis& UiFrameBattleTurnGraphAxis::Set(int64_t min, int64_t max, int32_t labelCount,
                                                            const NameFunction& name) {
  // The range is stored before the early return because GetRatio needs it even when no labels are
  // wanted or possible.
  _min = min, _max = max;
  if (labelCount <= 0 || !_pool) return *this;
  for (const int64_t value : LabelValues(min, max, labelCount)) {
    std::string text = name ? name(value) : std::string();
    // Covers both a missing name function and one that returned nothing, so a label is not left
    // blank.
    if (text.empty()) text = Extension::ToNumberWithComma(value);
    auto item = _pool->Pop(labelParent ? labelParent.As<Engine::Component>() : Engine::Ref<Engine::Component>());
    if (!item) continue;
    // Labels are shifted by half a label, while the plotted points are not. With a length of 300
    // and a half label of 40, a value at ratio 0.5 gets its label at 190 and its point at 150.
    const float at = GetRatio(value) * Length() + _halfLabel;
    // A column label moves along x and a row label along y; the other coordinates stay 0 in the
    // label parent's space.
    if (IsColumn()) item->Set(text, Engine::Vector3(at, 0, 0), static_cast<int32_t>(Widgets::Pivot::Left));
    else item->Set(text, Engine::Vector3(0, at, 0), static_cast<int32_t>(Widgets::Pivot::BottomRight));
  }
  return *this;
}

// Zeroes the range as well as returning the labels, so until the next Set every value maps to the
// origin.
void UiFrameBattleTurnGraphAxis::Release() {
  _min = 0, _max = 0;
  TurnChartPushAll(_pool.get(), transform());
}

float UiFrameBattleTurnGraphAxis::GetRatio(int64_t value) const {
  // An axis without a span has no place to put a value: its origin.
  if (_max == _min) return 0;
  // Subtracting as doubles avoids signed overflow when the two 64-bit values lie far apart.
  const double from = static_cast<double>(value) - static_cast<double>(_min);
  // Values below min are held at 0, but values above max are not held: with a range of 100 to 500,
  // 200 gives 0.25, 50 gives 0 and 700 gives 1.5.
  return static_cast<float>(std::max(0.0, from) / (static_cast<double>(_max) - static_cast<double>(_min)));
}

std::vector<Engine::Ref<UiFrameBattleTurnGraphCellItem>> UiFrameBattleTurnGraphAxis::Labels() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameBattleTurnGraphCellItem>>{};
}

float UiFrameBattleTurnGraphColumn::ValueToLocalPositionX(int64_t value) const { return GetRatio(value) * Length(); }
float UiFrameBattleTurnGraphColumn::ValueToWorldPositionX(int64_t value) const {
  // The point is taken through the axis's own transform, so the result follows wherever the axis
  // is placed or scaled. The const_cast is there because transform() is called on a non-const
  // object; nothing is changed.
  return const_cast<UiFrameBattleTurnGraphColumn*>(this)->transform()->TransformPoint(Engine::Vector3(ValueToLocalPositionX(value), 0, 0)).x;
}
float UiFrameBattleTurnGraphRow::ValueToLocalPositionY(int64_t value) const { return GetRatio(value) * Length(); }
float UiFrameBattleTurnGraphRow::ValueToWorldPositionY(int64_t value) const {
  return const_cast<UiFrameBattleTurnGraphRow*>(this)->transform()->TransformPoint(Engine::Vector3(0, ValueToLocalPositionY(value), 0)).y;
}

// ---- a line group ----

UiFrameBattleTurnGraphLine::UiFrameBattleTurnGraphLine(const UiFrameBattleTurnGraphLine& other)
    : UiFrame(other), IUiFrameHandler(other) {}
UiFrameBattleTurnGraphLine::~UiFrameBattleTurnGraphLine() = default;
void UiFrameBattleTurnGraphLine::SetAlpha(float alpha) { TurnChartAlpha(*this, alpha); }
float UiFrameBattleTurnGraphLine::Alpha() const { return TurnChartAlphaOf(*this); }

// ---- the plot area ----

UiFrameBattleTurnGraph::UiFrameBattleTurnGraph() = default;
// Takes over the bindings only; ranges, line data and pools start empty in the copy.
UiFrameBattleTurnGraph::UiFrameBattleTurnGraph(const UiFrameBattleTurnGraph& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      row(other.row),
      column(other.column),
      lineContainer(other.lineContainer),
      lineTemplate(other.lineTemplate),
      segmentTemplate(other.segmentTemplate) {}
UiFrameBattleTurnGraph::~UiFrameBattleTurnGraph() = default;

void UiFrameBattleTurnGraph::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(row), v(column), v(lineContainer), v(lineTemplate), v(segmentTemplate);
}

void UiFrameBattleTurnGraph::Awake() {
  UiFrame::Awake();
  EnsurePools();
}

// Called from Awake, Clear and Refresh, so whichever comes first creates the pools. Later calls
// keep the existing ones, and with them the items already handed out.
void UiFrameBattleTurnGraph::EnsurePools() {
  if (!_segments && segmentTemplate) _segments = std::make_unique<Utility::UiFrameItemPool<Widgets::Sprite>>(segmentTemplate);
  if (!_lines && lineTemplate) _lines = std::make_unique<Utility::UiFrameItemPool<UiFrameBattleTurnGraphLine>>(lineTemplate);
}

// Drops data, ranges and shown items, and must come before a new round of AddGraph and Refresh.
// Refresh only takes further items from the pools, so without this the old lines and labels would
// stay beside the new ones.
UiFrameBattleTurnGraph& UiFrameBattleTurnGraph::Clear() {
  _widget = GetComponent<Widgets::Widget>();
  EnsurePools();
  _minPoint = _maxPoint = _minTimeStamp = _maxTimeStamp = 0;
  _pointLabelCount = _timeLabelCount = 0;
  _graphs.clear(), _graphColors.clear();
  if (row) row->Release();
  if (column) column->Release();
  AllPush();
  // Hides the segment used as the model, which is not itself part of any line.
  TurnChartShow(segmentTemplate, false);
  return *this;
}

// Only stores the range; the axis learns of it in Refresh. The same holds for SetTimeStamps.
UiFrameBattleTurnGraph& UiFrameBattleTurnGraph::SetPoints(int64_t min, int64_t max, int32_t labelCount) {
  _minPoint = min, _maxPoint = max, _pointLabelCount = labelCount;
  return *this;
}

UiFrameBattleTurnGraph& UiFrameBattleTurnGraph::SetTimeStamps(int64_t min, int64_t max, int32_t labelCount) {
  _minTimeStamp = min, _maxTimeStamp = max, _timeLabelCount = labelCount;
  return *this;
}

UiFrameBattleTurnGraph& UiFrameBattleTurnGraph::AddGraph(const std::string& id, const Engine::Color& color,
                                                         const std::vector<GraphCellData>& cells) {
  // An empty id is ignored. A repeated id replaces the earlier cells and colour, so each team has
  // at most one line.
  if (id.empty()) return *this;
  _graphs[id] = cells;
  _graphColors[id] = color;
  return *this;
}

// Takes x from the time axis and y from the count axis, with z from the graph itself. The axes
// must already hold their ranges, so the result is useful only after Refresh. A missing axis
// leaves its coordinate at world 0.
Engine::Vector3 UiFrameBattleTurnGraph::GetCellWorldPosition(int64_t point, int64_t timeStamp) const {
  const float x = column ? column->ValueToWorldPositionX(timeStamp) : 0;
  const float y = row ? row->ValueToWorldPositionY(point) : 0;
  return Engine::Vector3(x, y, const_cast<UiFrameBattleTurnGraph*>(this)->transform()->position().z);
}

// Converts to UTC first and then to the device's time zone, so players in different zones read
// different clock times for the same moment. The date is not shown.
std::string UiFrameBattleTurnGraph::GetColumnName(int64_t timeStamp) {
  const auto utc = Zov::Data::Source::Packet::RecordContext::ToDate(timeStamp);
  return Zov::Utility::String::FormatDateTime(Zov::Utility::String::ToDeviceLocalTime(utc), "HH:mm:ss");
}

std::string UiFrameBattleTurnGraph::GetRowName(int64_t count) { return Extension::ToNumberWithComma(count); }

// Draws what SetPoints, SetTimeStamps and AddGraph have stored. After a bare Clear the label
// counts are 0 and there are no graphs, so nothing is drawn.
UiFrameBattleTurnGraph& UiFrameBattleTurnGraph::Refresh() {
  EnsurePools();
  // The axes come first because GetCellWorldPosition below reads their ranges.
  if (column) column->Set(_minTimeStamp, _maxTimeStamp, _timeLabelCount, &GetColumnName);
  if (row) row->Set(_minPoint, _maxPoint, _pointLabelCount, &GetRowName);
  // Without both line and segment templates the axes are still drawn and the lines are left out.
  if (!_lines || !_segments) return *this;
  const Engine::Ref<Engine::Transform> container = lineContainer ? lineContainer : transform();
  for (const auto& [id, cells] : _graphs) {
    const auto colorIt = _graphColors.find(id);
    // AddGraph fills both maps together, so white is only a fallback for an id without a colour.
    const Engine::Color color = colorIt == _graphColors.end() ? Engine::Color::white() : colorIt->second;
    auto line = _lines->Pop(container.As<Engine::Component>());
    if (!line) continue;
    line->Set(id);
    // A pooled line may still carry the dimming of an earlier highlight.
    line->SetAlpha(1.0f);
    // Joins neighbouring cells, so 3 cells make 2 segments and a single cell makes none. Writing k
    // + 1 < size() also handles an empty list, where size() - 1 would wrap to a huge unsigned
    // number.
    for (size_t k = 0; k + 1 < cells.size(); ++k) {
      // World positions are brought into the container's space, since the axes may have other
      // parents. The result is then used as a local position under the line group, which fits as
      // long as that group sits unshifted and unscaled in the container.
      const auto p0 = container->InverseTransformPoint(GetCellWorldPosition(cells[k].Point, cells[k].TimeStamp));
      const auto p1 = container->InverseTransformPoint(GetCellWorldPosition(cells[k + 1].Point, cells[k + 1].TimeStamp));
      auto segment = _segments->Pop(line.As<Engine::Component>());
      if (!segment) continue;
      const float dx = p1.x - p0.x, dy = p1.y - p0.y;
      // The sprite is stretched to the distance between the points, rounded up so that it never
      // falls short: steps of 30 and 40 give a width of 50.
      segment->width(Zov::Number::CeilToInt32(std::sqrt(dx * dx + dy * dy)));
      segment->transform()->localPosition(p0);
      // Turns the sprite about its start point p0, converting radians to degrees: dx 30 and dy 40
      // give about 53.1. This relies on the template sprite extending to the right from its
      // position.
      segment->transform()->localEulerAngles(Engine::Vector3(0, 0, std::atan2(dy, dx) * 57.29578f));
      segment->color = Engine::Color(color.r, color.g, color.b, color.a);
    }
  }
  return *this;
}

// Sets alpha on the line groups only; the segments under them are not touched one by one.
void UiFrameBattleTurnGraph::SetHighLight(const std::vector<std::string>* teamIds) {
  for (const auto& line : Lines())
    if (line) line->SetAlpha(TurnChartHighlighted(teamIds, line->TeamId()) ? 1.0f : kDimmed);
}

void UiFrameBattleTurnGraph::AllPush() {
  // Segments first, so that a returned line group holds none.
  TurnChartPushAll(_segments.get(), transform());
  TurnChartPushAll(_lines.get(), transform());
}

// Gives an empty list when the pool was never made, so SetHighLight can loop without a check.
std::vector<Engine::Ref<UiFrameBattleTurnGraphLine>> UiFrameBattleTurnGraph::Lines() const {
  return _lines ? _lines->PopItem() : std::vector<Engine::Ref<UiFrameBattleTurnGraphLine>>{};
}
std::vector<Engine::Ref<Widgets::Sprite>> UiFrameBattleTurnGraph::Segments() const {
  return _segments ? _segments->PopItem() : std::vector<Engine::Ref<Widgets::Sprite>>{};
}

// ---- a team's icon ----

UiFrameBattleTurnTeamItem::UiFrameBattleTurnTeamItem(const UiFrameBattleTurnTeamItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      commanderProfile(other.commanderProfile),
      widgetGuildEmblem(other.widgetGuildEmblem),
      spriteGuildEmblem(other.spriteGuildEmblem),
      labelName(other.labelName),
      labelGuild(other.labelGuild) {}
UiFrameBattleTurnTeamItem::~UiFrameBattleTurnTeamItem() = default;
void UiFrameBattleTurnTeamItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderProfile), v(widgetGuildEmblem), v(spriteGuildEmblem), v(labelName), v(labelGuild);
}
void UiFrameBattleTurnTeamItem::SetAlpha(float alpha) { TurnChartAlpha(*this, alpha); }
float UiFrameBattleTurnTeamItem::Alpha() const { return TurnChartAlphaOf(*this); }

// Fills the icon in one of two forms. A user shows the commander profile, with guild tag and
// nickname on separate labels; otherwise the guild emblem is shown and the tag takes the name
// label, leaving the nickname and profile arguments unused. Both branches set both views, because
// a reused item may last have had the other form.
UiFrameBattleTurnTeamItem& UiFrameBattleTurnTeamItem::Set(const std::string& id, bool isUser,
                                                          const std::string& guildShortName,
                                                          const std::string& guildEmblem, const std::string& nickName,
                                                          const std::string& profileImage,
                                                          const std::string& profileImageSkinAccountId,
                                                          Engine::Vector3 worldPosition) {
  _teamId = id;
  SetAlpha(1.0f);  // a reused item may have been dimmed
  // Names and guild tags are the players' own text.
  const std::string tag = guildShortName.empty() ? std::string() : Widgets::EscapeMarkup("[" + guildShortName + "]");
  if (isUser) {
    TurnChartShow(widgetGuildEmblem, false);
    TurnChartShow(commanderProfile, true);
    if (commanderProfile) commanderProfile->Set(profileImage, profileImageSkinAccountId);
    Extension::SetText(labelGuild, tag);
    Extension::SetText(labelName, Widgets::EscapeMarkup(nickName));
  } else {
    TurnChartShow(widgetGuildEmblem, true);
    if (spriteGuildEmblem) Extension::SetIconGuildMarkString(spriteGuildEmblem, guildEmblem);
    TurnChartShow(commanderProfile, false);
    // Clears the tag a user may have left on this item.
    Extension::SetText(labelGuild, "");
    Extension::SetText(labelName, tag);
  }
  // A world position, so it matches the plotted point whatever parent the item was placed under.
  transform()->position(worldPosition);
  return *this;
}

// ---- a line's end ----

UiFrameBattleTurnEndItem::UiFrameBattleTurnEndItem(const UiFrameBattleTurnEndItem& other)
    : UiFrame(other), IUiFrameHandler(other), spriteDestroyed(other.spriteDestroyed), labelShipCount(other.labelShipCount) {}
UiFrameBattleTurnEndItem::~UiFrameBattleTurnEndItem() = default;
void UiFrameBattleTurnEndItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteDestroyed), v(labelShipCount);
}
void UiFrameBattleTurnEndItem::SetAlpha(float alpha) { TurnChartAlpha(*this, alpha); }
float UiFrameBattleTurnEndItem::Alpha() const { return TurnChartAlphaOf(*this); }

// Shows the remaining ships, or the destroyed mark when the count is exactly 0. The label is
// hidden in that case, so its old text is left alone.
UiFrameBattleTurnEndItem& UiFrameBattleTurnEndItem::Set(const std::string& id, int64_t shipCount,
                                                        Engine::Vector3 worldPosition) {
  _teamId = id;
  SetAlpha(1.0f);  // a reused item may have been dimmed
  TurnChartShow(labelShipCount, shipCount != 0);
  TurnChartShow(spriteDestroyed, shipCount == 0);
  if (shipCount != 0) Extension::SetText(labelShipCount, Extension::ToNumberWithComma(shipCount));
  transform()->position(worldPosition);
  return *this;
}

// ---- the chart ----

UiFrameBattleTurnInformation::UiFrameBattleTurnInformation() = default;
UiFrameBattleTurnInformation::UiFrameBattleTurnInformation(const UiFrameBattleTurnInformation& other)
    : UiFrame(other),
      graph(other.graph),
      itemParent(other.itemParent),
      teamItemTemplate(other.teamItemTemplate),
      endItemTemplate(other.endItemTemplate) {}
UiFrameBattleTurnInformation::~UiFrameBattleTurnInformation() = default;

void UiFrameBattleTurnInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(graph), v(itemParent), v(teamItemTemplate), v(endItemTemplate);
}

// The two templates are only models for the pools, so they are hidden before any data arrives.
void UiFrameBattleTurnInformation::Awake() {
  UiFrame::Awake();
  EnsurePools();
  TurnChartShow(teamItemTemplate, false);
  TurnChartShow(endItemTemplate, false);
}

void UiFrameBattleTurnInformation::EnsurePools() {
  if (!_teamItems && teamItemTemplate)
    _teamItems = std::make_unique<Utility::UiFrameItemPool<UiFrameBattleTurnTeamItem>>(teamItemTemplate);
  if (!_endItems && endItemTemplate)
    _endItems = std::make_unique<Utility::UiFrameItemPool<UiFrameBattleTurnEndItem>>(endItemTemplate);
}

// Items go back under this frame's own transform, whatever itemParent they were shown in.
void UiFrameBattleTurnInformation::AllPush() {
  TurnChartPushAll(_teamItems.get(), transform());
  TurnChartPushAll(_endItems.get(), transform());
}

// Clears the graph and refreshes it with nothing stored, then returns the icons and end marks,
// leaving an empty chart ready for Set.
UiFrameBattleTurnInformation& UiFrameBattleTurnInformation::SetEmpty() {
  EnsurePools();
  if (graph) graph->Clear().Refresh();
  AllPush();
  return *this;
}

UiFrameBattleTurnInformation& UiFrameBattleTurnInformation::Set(int64_t minPoint, int64_t maxPoint,
                                                                int64_t minTimeStamp, int64_t maxTimeStamp,
                                                                const std::vector<TurnGraphData>* graphs,
                                                                const std::vector<TurnTeamIconData>* teamIcons) {
  // Starting from empty makes repeated calls replace the chart instead of adding to it.
  SetEmpty();
  if (!graph) return *this;
  if (graphs)
    for (const auto& g : *graphs) graph->AddGraph(g.Id, g.GraphColor, g.CellList);
  // Must run before the items below are placed, since it gives the axes the ranges that
  // GetCellWorldPosition reads. The label counts are 4 for ships and 2 for time, so the time axis
  // shows just its start and end.
  graph->SetPoints(minPoint, maxPoint, 4).SetTimeStamps(minTimeStamp, maxTimeStamp, 2).Refresh();
  const auto parent = itemParent ? itemParent : transform();
  if (graphs && _endItems) {
    for (const auto& g : *graphs) {
      // A team without cells has no last point to mark, and calling back() on an empty list would
      // be undefined.
      if (g.CellList.empty()) continue;
      const auto& last = g.CellList.back();
      if (auto item = _endItems->Pop(parent.As<Engine::Component>()))
        item->Set(g.Id, last.Point, graph->GetCellWorldPosition(last.Point, last.TimeStamp));
    }
  }
  if (teamIcons && _teamItems) {
    for (const auto& icon : *teamIcons) {
      // Adds the server number when there is one: "Nova" with ServerId 12 reads "Nova #12", and
      // with 0 stays "Nova".
      const std::string name =
          icon.ServerId != 0 ? Zov::Text::Format("{0} #{1}", icon.NickName, icon.ServerId) : icon.NickName;
      if (auto item = _teamItems->Pop(parent.As<Engine::Component>()))
        item->Set(icon.Id, icon.IsUser, icon.GuildShortName, icon.GuildEmblem, name, icon.ProfileImage,
                  icon.ProfileImageSkinAccountId, graph->GetCellWorldPosition(icon.Point, icon.TimeStamp));
    }
  }
  // Comes last so that it covers the lines, end marks and icons just added.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return *this;
}

// Changes alpha on what is already shown, without a redraw. Set puts everything back to full
// alpha, so a highlight has to be applied again after new data.
UiFrameBattleTurnInformation& UiFrameBattleTurnInformation::SetHighlight(const std::vector<std::string>* teamIds) {
  if (graph) graph->SetHighLight(teamIds);
  for (const auto& item : TeamItems())
    if (item) item->SetAlpha(TurnChartHighlighted(teamIds, item->TeamId()) ? 1.0f : kDimmed);
  for (const auto& item : EndItems())
    if (item) item->SetAlpha(TurnChartHighlighted(teamIds, item->TeamId()) ? 1.0f : kDimmed);
  return *this;
}

std::vector<Engine::Ref<UiFrameBattleTurnTeamItem>> UiFrameBattleTurnInformation::TeamItems() const {
  return _teamItems ? _teamItems->PopItem() : std::vector<Engine::Ref<UiFrameBattleTurnTeamItem>>{};
}
std::vector<Engine::Ref<UiFrameBattleTurnEndItem>> UiFrameBattleTurnInformation::EndItems() const {
  return _endItems ? _endItems->PopItem() : std::vector<Engine::Ref<UiFrameBattleTurnEndItem>>{};
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
