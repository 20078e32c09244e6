#pragma once
// The scrolling list of the commander's detail abilities: one row per
// "detail_info" row of the chosen kind, with the ability's total and one line
// per source that adds to it (skills, technology, guild, equipment,
// captains, VIP, planets, council, station buffs, active skills). The values
// come from the store's ability containers; the list only sums and formats.
// Rows and lines are pooled for the frame's life.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameInfoItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameInfoItem";
  UiFrameInfoItem() = default;
  UiFrameInfoItem(const UiFrameInfoItem& other) : UiFrame(other), labelName(other.labelName), labelUnit(other.labelUnit) {}
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelUnit;
  void Set(const std::string& title, const std::string& abilityValue);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameInfoPageItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameInfoPageItem";
  static constexpr int32_t PADDING = 6;
  struct CategoryData {
    std::string Title;
    std::string Value;
  };

  UiFrameInfoPageItem() = default;
  UiFrameInfoPageItem(const UiFrameInfoPageItem& other);

  Engine::Ref<Widgets::Widget> widgetTitleItem;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Grid> gridItems;
  Engine::Ref<UiFrameInfoItem> uiframeInfoItem;

  void Set(const std::string& detailInformationName, const std::string& totalAbilityValue,
           const std::vector<CategoryData>& categories);
  // Every line back to the stack.
  void Release();
  const std::vector<Engine::Ref<UiFrameInfoItem>>& Lines() const { return _visibleItems; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Widget> _widget;
  std::vector<Engine::Ref<UiFrameInfoItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameInfoItem>> _poolItems;
};

class UiFrameInfoList : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameInfoList";

  // One source of ability values.
  class Category {
   public:
    using GetValue = std::function<float(int32_t key, int32_t type, int32_t target)>;
    Category(std::string title, GetValue getValue) : _title(std::move(title)), _getValue(std::move(getValue)) {}
    const std::string& Title() const { return _title; }
    float GetAbilityValue(int32_t key, int32_t type, int32_t target) const;

   private:
    std::string _title;
    GetValue _getValue;
  };

  UiFrameInfoList();
  UiFrameInfoList(const UiFrameInfoList& other);
  ~UiFrameInfoList() override;

  Engine::Ref<UiFrameInfoPageItem> uiframeInfoPage;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;

  // The kind's rows ("detail_info" KIND, 1 life or 2 battle), from the top.
  void ChangeDetailInfoKind(int32_t detailInfoKind);
  void Refresh();
  // Stops the pending reposition and returns every row to the stack.
  void Release();
  const std::vector<Engine::Ref<UiFrameInfoPageItem>>& Rows() const { return _visibleItems; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  const std::vector<Category>& Categories();
  void AllPush();

  Engine::Ref<Widgets::Widget> _widget;
  std::vector<int32_t> _detailInfoKeyList;
  std::vector<Category> _cachedCategories;
  bool _categoriesBuilt = false;
  std::vector<Engine::Ref<UiFrameInfoPageItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameInfoPageItem>> _poolItems;
  Rx::Disposable _reposition;
};

}  // namespace Zov::Scene::Ui::Content::Commander
