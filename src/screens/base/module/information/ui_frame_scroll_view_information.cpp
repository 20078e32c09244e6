// The level table's three frames and their cells. Each frame gives back the
// cells it shows at every fill and when it is disabled, so a table set again
// shows only its own levels and columns. The grid is laid out by one
// table pass a few frames after a fill, once its cells have their sizes.
#include "screens/base/module/information/ui_frame_scroll_view_information.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/base/module/information/structure_building_information.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::Information {

namespace {

using LevelCell = UiFrameScrollViewItmeLevel;
using TitleCell = UiFrameScrollViewItmeTitle;
using Value = UiFrameScrollViewItmeValueNode;
namespace X = Zov::Scene::Ui::Extension;

// The registrations run once, while this constant is initialised, so no other code has to call
// them. Run-time state such as `_number`, `Sort` and the cell pools is left out; the frames set it
// themselves.
const bool kInformationFrameTypes = [] {
  using UiFrame = Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<LevelCell>(LevelCell::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBackground", &LevelCell::spriteBackground)
      .Field("labelLevel", &LevelCell::labelLevel);
  Engine::TemplateTypes::Register<TitleCell>(TitleCell::FullName).Inherits<UiFrame>().Field("labelTitle", &TitleCell::labelTitle);
  Engine::TemplateTypes::Register<Value>(Value::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBackground", &Value::spriteBackground)
      .Field("labelValue", &Value::labelValue)
      .Field("spriteLine", &Value::spriteLine);
  Engine::TemplateTypes::Register<UiFrameScrollViewLevel>(UiFrameScrollViewLevel::FullName)
      .Inherits<UiFrame>()
      .Field("table", &UiFrameScrollViewLevel::table)
      .Field("item", &UiFrameScrollViewLevel::item)
      .Field("nodeScrollView", &UiFrameScrollViewLevel::nodeScrollView)
      .Field("currentScrollView", &UiFrameScrollViewLevel::currentScrollView);
  Engine::TemplateTypes::Register<UiFrameScrollViewTitle>(UiFrameScrollViewTitle::FullName)
      .Inherits<UiFrame>()
      .Field("table", &UiFrameScrollViewTitle::table)
      .Field("item", &UiFrameScrollViewTitle::item)
      .Field("nodeScrollView", &UiFrameScrollViewTitle::nodeScrollView)
      .Field("currentScrollView", &UiFrameScrollViewTitle::currentScrollView);
  Engine::TemplateTypes::Register<UiFrameScrollViewValue>(UiFrameScrollViewValue::FullName)
      .Inherits<UiFrame>()
      .Field("table", &UiFrameScrollViewValue::table)
      .Field("item", &UiFrameScrollViewValue::item)
      .Field("columnScrollView", &UiFrameScrollViewValue::columnScrollView)
      .Field("rowScrollView", &UiFrameScrollViewValue::rowScrollView)
      .Field("currentScrollView", &UiFrameScrollViewValue::currentScrollView);
  return true;
}();

// "#RRGGBB" or "#RRGGBBAA"; white for anything else.
Engine::Color ParseHtmlColor(const std::string& text) {
  // Reads the two digits at `at` in either case, so "3C" gives 3 * 16 + 12 = 60. A character
  // outside the hex digits gives -1, which no real pair can, as those run from 0 to 255. The
  // caller must make sure both characters exist.
  auto hex = [&](size_t at) -> int {
    int v = 0;
    for (size_t i = at; i < at + 2; ++i) {
      // The cast keeps a character above 127 from reaching `tolower` as a negative number, for
      // which its behaviour is undefined.
      const int c = std::tolower(static_cast<unsigned char>(text[i]));
      if (c >= '0' && c <= '9') {
        v = v * 16 + (c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v = v * 16 + (c - 'a' + 10);
      } else {
        return -1;
      }
    }
    return v;
  };
  // The length test has to come before the loop: with 7 or 9 characters every pair the loop asks
  // for is complete, so `hex` does not read past the end.
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return Engine::Color::white();
  // Alpha starts at 255, so a six-digit colour comes out opaque.
  int parts[4] = {0, 0, 0, 255};
  // Seven characters give the pairs at 1, 3 and 5; nine add the one at 7. "#533C1EFF" is read as
  // 83, 60, 30 and 255.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    parts[i] = hex(1 + i * 2);
    if (parts[i] < 0) return Engine::Color::white();
  }
  return {parts[0] / 255.f, parts[1] / 255.f, parts[2] / 255.f, parts[3] / 255.f};
}

void SetSize(Widgets::Widget* w, std::pair<int32_t, int32_t> size) {
  if (w) w->SetDimensions(size.first, size.second);
}

// A cell's text takes the cell's width less a small margin.
void FitLabel(Widgets::Label* label, std::pair<int32_t, int32_t> size) {
  // A width of 90 leaves 82 for the text. The lower bound of 8 keeps a very narrow column from
  // giving the label a zero or negative width.
  if (label) label->width(std::max(size.first - 8, 8));
}

template <class C>
void ResetScroll(const Engine::Ref<C>& view) {
  if (view) view->ResetPosition();
}

}  // namespace

// The current level is tested first, so its mark wins over the stripe. With currentLevel 4, level
// 3 gives "#07111CFF", level 4 "#533C1EFF" and level 6 "#132232FF". The level column and the value
// grid both ask here with the level itself, not the row index, so a row has one colour across
// both.
std::string LevelBackgroundColor(const StructureBuildingInformation& table, int32_t level) {
  if (level == table.currentLevel) return "#533C1EFF";
  if (level % 2 == 1) return "#07111CFF";
  return "#132232FF";
}

// ---- cells ----

Engine::Ref<LevelCell> LevelCell::Set(std::pair<int32_t, int32_t> size, const std::string& value, bool /*is_last_column*/,
                              int32_t number) {
  SetSize(sceneObject()->GetComponent<Widgets::Widget>().Get(), size);
  X::SetText(labelLevel, value);
  // The table's custom sort, set in `Awake`, orders the cells by this number, so it must be
  // written at each fill: a pooled cell still holds the one from its last use.
  _number = number;
  return Engine::Ref<LevelCell>(this);
}
Engine::Ref<LevelCell> LevelCell::Set(std::pair<int32_t, int32_t> size, int32_t value, bool is_last_column, int32_t number) {
  return Set(size, std::to_string(value), is_last_column, number);
}
// A colour text that does not parse paints the background white rather than leaving the old
// colour.
Engine::Ref<LevelCell> LevelCell::SetBackgroundColor(const std::string& html_string_color) {
  if (spriteBackground) spriteBackground->color = ParseHtmlColor(html_string_color);
  return Engine::Ref<LevelCell>(this);
}
void LevelCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBackground);
  v(labelLevel);
}

Engine::Ref<TitleCell> TitleCell::Set(std::pair<int32_t, int32_t> size, const std::string& value, bool /*is_last_column*/,
                              int32_t number) {
  SetSize(sceneObject()->GetComponent<Widgets::Widget>().Get(), size);
  // The title's label is narrowed to its column here; a level cell leaves its label's width as the
  // template has it.
  FitLabel(labelTitle.Get(), size);
  X::SetText(labelTitle, value);
  _number = number;
  return Engine::Ref<TitleCell>(this);
}
Engine::Ref<TitleCell> TitleCell::Set(std::pair<int32_t, int32_t> size, int32_t value, bool is_last_column, int32_t number) {
  return Set(size, std::to_string(value), is_last_column, number);
}
void TitleCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
}

Engine::Ref<Value> Value::Set(std::pair<int32_t, int32_t> size, const std::string& value, bool is_last_column,
                              int32_t sort, Widgets::Label::Alignment alignment) {
  SetSize(sceneObject()->GetComponent<Widgets::Widget>().Get(), size);
  FitLabel(labelValue.Get(), size);
  X::SetText(labelValue, value);
  // Alignment is written at each fill because a reused cell may have stood in a column aligned
  // differently.
  if (labelValue) labelValue->alignment = alignment;
  if (spriteLine) {
    // The separator stands on the cell's right edge, whatever the column's width.
    auto line = spriteLine->transform();
    const auto at = line->localPosition();
    // The offset counts from the cell's centre: a width of 120 puts the line at x = 59, one unit
    // inside the right edge. Height and depth stay as they were.
    line->localPosition({static_cast<float>(size.first) / 2.f - 1.f, at.y, at.z});
    // Set both ways, not just hidden, since a cell that once closed a row may come back in the
    // middle of one.
    spriteLine->sceneObject()->SetActive(!is_last_column);
  }
  // The place in the grid counted row by row, which the table's custom sort reads; `SetValue`
  // works it out.
  Sort = sort;
  return Engine::Ref<Value>(this);
}
Engine::Ref<Value> Value::Set(std::pair<int32_t, int32_t> size, int32_t value, bool is_last_column, int32_t sort) {
  return Set(size, std::to_string(value), is_last_column, sort, Widgets::Label::Alignment::Center);
}
Engine::Ref<Value> Value::SetBackgroundColor(const std::string& html_string_color) {
  if (spriteBackground) spriteBackground->color = ParseHtmlColor(html_string_color);
  return Engine::Ref<Value>(this);
}
void Value::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBackground);
  v(labelValue);
  v(spriteLine);
}

// ---- the level column and the title row ----

template <class TCell>
Engine::Ref<Widgets::Panel> UiFrameScrollViewCells<TCell>::panel() {
  // Looked up at the first call that finds a scroll view and kept from then on. Without a scroll
  // view the result is empty and the next call tries again.
  if (!_panel && currentScrollView) _panel = currentScrollView->panel();
  return _panel;
}

template <class TCell>
void UiFrameScrollViewCells<TCell>::Awake() {
  UiFrame::Awake();
  if (!table) return;
  // Cells are ordered by number and not by their place under the table, because pooled cells come
  // back in a different order than they were first shown.
  table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
    auto ca = a ? a->sceneObject()->template GetComponent<TCell>() : Engine::Ref<TCell>();
    auto cb = b ? b->sceneObject()->template GetComponent<TCell>() : Engine::Ref<TCell>();
    return ca && cb && ca->_number < cb->_number;
  };
  auto self = Engine::Ref<UiFrameScrollViewCells<TCell>>(this);
  // Scrolling back to the start waits for the table's own signal, so it happens after the cells
  // are laid out. The reference is tested at each call, as the listener may be called after the
  // frame is gone.
  table->onReposition.AddListener([self] {
    if (self) ResetScroll(self->currentScrollView);
  });
}

template <class TCell>
Engine::Ref<TCell> UiFrameScrollViewCells<TCell>::TakeCell() {
  Engine::Ref<TCell> cell;
  // Empty references are dropped on the way, so the loop ends with a usable cell or an empty pool.
  while (!pool.empty() && !cell) {
    cell = pool.back();
    pool.pop_back();
  }
  if (!cell && item && table) {
    // The pool has run dry, so the template is copied straight under the table. The number of
    // cells thus grows to the largest fill and is reused after that.
    auto copy = Engine::Instantiate(item->sceneObject(), table->transform(), false);
    cell = copy ? copy->template GetComponent<TCell>() : Engine::Ref<TCell>();
  }
  // No template, or a copy that carries no TCell. The `SetValue` callers stop filling when they
  // get this.
  if (!cell) return {};
  visibleItem.push_back(cell);
  auto t = cell->transform();
  // Parent and local transform are set again at each take, for new and pooled cells alike, so
  // nothing from an earlier use shifts the layout.
  t->SetParent(table->transform(), false);
  t->localPosition({0, 0, 0});
  t->localRotation(Engine::Quaternion::identity());
  t->localScale({1, 1, 1});
  DevKit_::UI_::HandOutOwnClone(cell);
  return cell;
}

template <class TCell>
Engine::Routine UiFrameScrollViewCells<TCell>::TableRePosition() {
  // Gives the new cells a frame to take their sizes before they are measured. The table is tested
  // after the wait, since it may have gone in the meantime.
  co_await Engine::WaitForNextFrame{};
  if (!table) co_return;
  table->Reposition();
  // Besides the pass just made, this flag asks the table for another one.
  table->repositionNow = true;
}

// Cells leave from the front and are pushed on the pool's back, so the last one shown is the first
// taken again. After rows 0, 1 and 2 are returned, the cell of row 2 becomes row 0 of the next
// fill, which is why the numbers and the custom sort are needed.
template <class TCell>
void UiFrameScrollViewCells<TCell>::ReturnCells() {
  while (!visibleItem.empty()) {
    auto cell = visibleItem.front();
    visibleItem.erase(visibleItem.begin());
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    pool.push_back(cell);
  }
}

template <class TCell>
void UiFrameScrollViewCells<TCell>::OnDisable() {
  // Nothing in this class refills the table when the frame is enabled again; `SetValue` has to be
  // called for that.
  ReturnCells();
  UiFrame::OnDisable();
}

template <class TCell>
void UiFrameScrollViewCells<TCell>::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(table);
  v(item);
  v(nodeScrollView);
  v(currentScrollView);
  v(_panel);
  for (auto& c : visibleItem) v(c);
  // Parked cells are visited as well as shown ones, because the frame holds them through this list
  // alone.
  for (auto& c : pool) v(c);
}

// The member templates are defined in this source file while the header just declares them, so a
// frame over another cell type needs its own line here or it will not link.
template class UiFrameScrollViewCells<LevelCell>;
template class UiFrameScrollViewCells<TitleCell>;

// A column given a new table while it is up (the popup given another module)
// starts empty, as the value grid does, so it never lists the last table's levels.
void UiFrameScrollViewLevel::SetValue(const StructureBuildingInformation& building_information) {
  if (!table) return;
  ReturnCells();
  table->columns = 1;
  table->sorting = Widgets::Table::Sorting::Custom;
  const auto& levels = building_information.row();
  for (size_t i = 0; i < levels.size(); ++i) {
    auto cell = TakeCell();
    // Stops the fill but still falls through to the layout pass, so the cells already taken are
    // placed.
    if (!cell) break;
    const auto index = static_cast<int32_t>(i);
    // The index is the position in the list, not the level: levels 1, 5 and 10 get 0, 1 and 2. The
    // value grid asks `GetSizeLineVertical` with the same index, and that keeps the rows of the
    // two frames level with each other.
    cell->Set({90, building_information.GetSizeLineVertical(index)}, std::to_string(levels[i]), false, index);
    cell->SetBackgroundColor(LevelBackgroundColor(building_information, levels[i]));
  }
  StartCoroutine(TableRePosition());
}

void UiFrameScrollViewTitle::SetValue(const StructureBuildingInformation& building_information) {
  if (!table) return;
  ReturnCells();
  const auto& columns = building_information.column();
  // As many table columns as titles, so all of them fall in a single row.
  table->columns = static_cast<int>(columns.size());
  table->sorting = Widgets::Table::Sorting::Custom;
  for (size_t c = 0; c < columns.size(); ++c) {
    auto cell = TakeCell();
    if (!cell) break;
    const auto index = static_cast<int32_t>(c);
    // The width comes from the same call the value grid makes for this column, so a title stands
    // over its values; the height is fixed.
    cell->Set({building_information.GetSizeColumnHorizontal(index), 60}, columns[c], false, index);
  }
  StartCoroutine(TableRePosition());
}

// ---- the value grid ----

UiFrameScrollViewValue::UiFrameScrollViewValue() = default;
// The pool is left out: a unique_ptr cannot be copied, and a copy of the frame builds its own pool
// for its own cells at first use.
UiFrameScrollViewValue::UiFrameScrollViewValue(const UiFrameScrollViewValue& other)
    : UiFrame(other),
      table(other.table),
      item(other.item),
      columnScrollView(other.columnScrollView),
      rowScrollView(other.rowScrollView),
      currentScrollView(other.currentScrollView) {}
// Defined here because the header just forward-declares the pool class, and destroying the
// unique_ptr needs the full type.
UiFrameScrollViewValue::~UiFrameScrollViewValue() = default;

// Built at the first call, from the template held at that moment. `item` must be set by then, and
// giving it another value later does not change an existing pool.
Utility::UiFrameItemPool<Value>& UiFrameScrollViewValue::valuePool() {
  if (!_valuePool) _valuePool = std::make_unique<Utility::UiFrameItemPool<Value>>(item);
  return *_valuePool;
}

// Reads the pool without creating it, so asking before the first fill gives an empty list.
std::vector<Engine::Ref<Value>> UiFrameScrollViewValue::Cells() {
  return _valuePool ? _valuePool->PopItem() : std::vector<Engine::Ref<Value>>{};
}

void UiFrameScrollViewValue::Awake() {
  UiFrame::Awake();
  if (!table) return;
  table->sorting = Widgets::Table::Sorting::Custom;
  table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
    auto ca = a ? a->sceneObject()->GetComponent<Value>() : Engine::Ref<Value>();
    auto cb = b ? b->sceneObject()->GetComponent<Value>() : Engine::Ref<Value>();
    return ca && cb && ca->Sort < cb->Sort;
  };
  auto self = Engine::Ref<UiFrameScrollViewValue>(this);
  // All three views go back together; resetting just one would leave the titles or levels scrolled
  // away from their values.
  table->onReposition.AddListener([self] {
    if (!self) return;
    ResetScroll(self->currentScrollView);
    ResetScroll(self->columnScrollView);
    ResetScroll(self->rowScrollView);
  });
}

void UiFrameScrollViewValue::SetValue(const StructureBuildingInformation& building_information) {
  if (!table || !item) return;
  // Cells of the last table go back first, so they are reused for this one and none of them stays
  // in the grid.
  valuePool().PushAll();
  const auto& columns = building_information.column();
  const auto& levels = building_information.row();
  const auto columnCount = static_cast<int32_t>(columns.size());
  table->columns = columnCount;
  // Cells are made column by column while the table lays them out row by row. The sort key `c +
  // columnCount * row` bridges the two: with 3 columns, column 2 of row 1 gets 5 and column 0 of
  // row 2 gets 6.
  for (int32_t c = 0; c < columnCount; ++c) {
    for (size_t r = 0; r < levels.size(); ++r) {
      auto cell = valuePool().Pop(table.As<Engine::Component>());
      if (!cell) return;
      const auto row = static_cast<int32_t>(r);
      // A title and level without a value still take a cell with empty text. Skipping it would
      // move each later value one place to the left.
      const auto text = building_information(columns[c], levels[r]);
      cell->Set({building_information.GetSizeColumnHorizontal(c), building_information.GetSizeLineVertical(row)},
                text.value_or(std::string()), c == columnCount - 1, c + columnCount * row,
                building_information.GetAlignment(columns[c]));
      cell->SetBackgroundColor(LevelBackgroundColor(building_information, levels[r]));
    }
  }
  StartCoroutine(TableRePosition());
}

Engine::Routine UiFrameScrollViewValue::TableRePosition() {
  // Waits three frames, where the level column and title row wait one, and tests the table after
  // that.
  for (int i = 0; i < 3; ++i) co_await Engine::WaitForNextFrame{};
  if (table) table->Reposition();
}

void UiFrameScrollViewValue::OnDisable() {
  // Tests the member instead of calling `valuePool()`, so disabling a frame that was never filled
  // does not create a pool.
  if (_valuePool) _valuePool->PushAll();
  UiFrame::OnDisable();
}

void UiFrameScrollViewValue::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(table);
  v(item);
  v(columnScrollView);
  v(rowScrollView);
  v(currentScrollView);
}

}  // namespace Zov::Scene::Ui::Content::Module::Information
