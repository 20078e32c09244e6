#pragma once
// The three frames that draw a building's level table: the level column, the
// row of column titles and the grid of values, each a table layout inside a
// scroll view. Cells are sized by the level table's layout numbers; the
// current level's row is marked and the others striped by their level's
// parity, so the three frames line up row for row and column for column.
// Cells are pooled per frame and go back to their pools when the frame is
// disabled.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "platform/widgets/label.h"

namespace Widgets {
class Panel;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Module::Information {

class StructureBuildingInformation;

// The background of a level's row: the current level, an odd level, an even one.
std::string LevelBackgroundColor(const StructureBuildingInformation& table, int32_t level);

class UiFrameScrollViewItmeLevel : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Information.UiFrameScrollViewItmeLevel";
  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Widgets::Label> labelLevel;
  int32_t _number = 0;

  Engine::Ref<UiFrameScrollViewItmeLevel> Set(std::pair<int32_t, int32_t> size, const std::string& value,
                                              bool is_last_column, int32_t number);
  Engine::Ref<UiFrameScrollViewItmeLevel> Set(std::pair<int32_t, int32_t> size, int32_t value, bool is_last_column,
                                              int32_t number);
  Engine::Ref<UiFrameScrollViewItmeLevel> SetBackgroundColor(const std::string& html_string_color);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameScrollViewItmeTitle : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Information.UiFrameScrollViewItmeTitle";
  Engine::Ref<Widgets::Label> labelTitle;
  int32_t _number = 0;

  Engine::Ref<UiFrameScrollViewItmeTitle> Set(std::pair<int32_t, int32_t> size, const std::string& value,
                                              bool is_last_column, int32_t number);
  Engine::Ref<UiFrameScrollViewItmeTitle> Set(std::pair<int32_t, int32_t> size, int32_t value, bool is_last_column,
                                              int32_t number);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameScrollViewItmeValueNode : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.Information.UiFrameScrollViewItmeValueNode";
  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Sprite> spriteLine;
  int32_t Sort = 0;

  Engine::Ref<UiFrameScrollViewItmeValueNode> Set(std::pair<int32_t, int32_t> size, const std::string& value,
                                                  bool is_last_column, int32_t sort,
                                                  Widgets::Label::Alignment alignment);
  // A number, always centred.
  Engine::Ref<UiFrameScrollViewItmeValueNode> Set(std::pair<int32_t, int32_t> size, int32_t value,
                                                  bool is_last_column, int32_t sort);
  Engine::Ref<UiFrameScrollViewItmeValueNode> SetBackgroundColor(const std::string& html_string_color);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The level column and the title row share their pooling and reposition.
template <class TCell>
class UiFrameScrollViewCells : public Vantel::Framework::UI::UiFrame {
 public:
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<TCell> item;
  std::vector<Engine::Ref<TCell>> visibleItem;
  std::vector<Engine::Ref<TCell>> pool;  // a stack: the back is the top
  Engine::Ref<Widgets::ScrollView> nodeScrollView, currentScrollView;

  Engine::Ref<Widgets::Panel> panel();
  Engine::Routine TableRePosition();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  // A pooled cell (or a new copy of the template) shown under the table.
  Engine::Ref<TCell> TakeCell();
  // Every shown cell back to the pool, hidden, in the order it was shown.
  void ReturnCells();

 private:
  Engine::Ref<Widgets::Panel> _panel;
};

class UiFrameScrollViewLevel : public UiFrameScrollViewCells<UiFrameScrollViewItmeLevel> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Information.UiFrameScrollViewLevel";
  void SetValue(const StructureBuildingInformation& building_information);
};

class UiFrameScrollViewTitle : public UiFrameScrollViewCells<UiFrameScrollViewItmeTitle> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Information.UiFrameScrollViewTitle";
  void SetValue(const StructureBuildingInformation& building_information);
};

class UiFrameScrollViewValue : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Information.UiFrameScrollViewValue";
  UiFrameScrollViewValue();
  UiFrameScrollViewValue(const UiFrameScrollViewValue& other);
  ~UiFrameScrollViewValue() override;

  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiFrameScrollViewItmeValueNode> item;
  Engine::Ref<Widgets::ScrollView> columnScrollView, rowScrollView, currentScrollView;

  Utility::UiFrameItemPool<UiFrameScrollViewItmeValueNode>& valuePool();
  // The cells in use, in the order they were handed out.
  std::vector<Engine::Ref<UiFrameScrollViewItmeValueNode>> Cells();
  void SetValue(const StructureBuildingInformation& building_information);
  Engine::Routine TableRePosition();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameScrollViewItmeValueNode>> _valuePool;
};

}  // namespace Zov::Scene::Ui::Content::Module::Information
