#pragma once
// The field search: the player picks a kind of map target (one icon list per
// list type of the search table, switched with a button) and a level within
// what the settings, the server and the sector's progress allow, then asks
// for the nearest such target around the station. The search itself runs as
// a shortcut step over the socket; a found target closes the popup, while
// nothing found leaves it open for another try. The chosen kind and each
// kind's level are remembered on the device.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Grid;
class Widget;
}  // namespace Widgets
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Table {
struct field_searchTableItem;
}
namespace Zov::Data::Target {
class OnSearchInField;
}
class XUIButton;
class XUILabel;

namespace Zov::Scene::Ui::Content::Field {

// What the popup asks of the layers above it, installed at start-up: run
// the search step for a kind and level.
struct FieldSearchSeamsT {
  std::function<void(const std::string& mainType, const std::string& subType, int32_t level)> search;
  // Opens the popup with the kind last used (the field search shortcut).
  std::function<void()> open;
};
FieldSearchSeamsT& FieldSearchSeams();

class UiFieldSearchListItem : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldSearchListItem";
  UiFieldSearchListItem() = default;
  UiFieldSearchListItem(const UiFieldSearchListItem&) = default;

  Engine::Ref<Widgets::Sprite> Icon;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<Widgets::Sprite> Highlight;
  std::string _type;
  std::string _sub_type;
  Engine::EngineEvent<Engine::Ref<UiFieldSearchListItem>> onSelect;

  const std::string& TypeName() const { return _type; }
  const std::string& SubTypeName() const { return _sub_type; }
  void Set(const Table::field_searchTableItem& row);
  void OnItemSelect(bool selected);
  // The item's button.
  void OnClick();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFieldSearchList : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldSearchList";
  using SelectCallback = std::function<void(const std::string& mainType, const std::string& subType)>;
  UiFieldSearchList() = default;
  // A copy starts without items: they belong to the list copied.
  UiFieldSearchList(const UiFieldSearchList& other);

  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<UiFieldSearchListItem> sample;
  std::vector<Engine::Ref<UiFieldSearchListItem>> item_list;

  Engine::Ref<UiFieldSearchListItem> Selected() const { return _selected; }
  void SetSelectCallback(SelectCallback callback);
  void AddItem(const Table::field_searchTableItem& row);
  Engine::Ref<UiFieldSearchListItem> FindItem(const std::string& mainType, const std::string& subType) const;
  bool Contains(const std::string& mainType, const std::string& subType) const {
    return static_cast<bool>(FindItem(mainType, subType));
  }
  bool Set(const std::string& mainType, const std::string& subType);
  void Show(bool show);
  void ChangeSelect(const Engine::Ref<UiFieldSearchListItem>& item);
  void OnChangeSelect(const Engine::Ref<UiFieldSearchListItem>& item);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFieldSearchListItem> _selected;
  std::vector<SelectCallback> _onSelect;
};

class UiFieldSearch : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.UiFieldSearch";
  static constexpr int32_t kTextSearch = 100016;
  static constexpr int32_t kTextNoLevel = 103199;
  static constexpr const char* kLastSearchObject = "last_search_object";

  UiFieldSearch() = default;
  UiFieldSearch(const UiFieldSearch& other);
  ~UiFieldSearch() override;

  Engine::Ref<XUILabel> labelTitle;
  Engine::Ref<Widgets::Widget> widgetListRoot;
  Engine::Ref<UiFieldSearchList> sample;
  Engine::Ref<DevKit_::Slider_::ElementSlider> sliderLevel;
  Engine::Ref<XUILabel> labelMaxLevel;
  Engine::Ref<XUIButton> buttonSearch;
  Engine::Ref<XUIButton> buttonChangeList;

  std::string main_type;
  std::string sub_type;
  int32_t level = 0;
  int32_t level_min = 0;
  int32_t level_max = 0;
  std::vector<Engine::Ref<UiFieldSearchList>> list_group;
  Engine::Ref<UiFieldSearchList> current_list;
  // The tables' load the lists were built from (Table::Manager::LoadCount).
  uint64_t list_loads = 0;
  int32_t monster_level_max = 2;
  int32_t freecamp_level_max = 2;

  static std::string GetSubType(const std::string& subType);
  // The stored-preferences key of a kind's last level.
  static std::string LastTargetKey(const std::string& mainType, const std::string& subType);

  Engine::Ref<UiFieldSearch> SetContents(const std::string& mainType, const std::string& subType,
                                         int32_t targetLevel, int32_t monsterMaxLevel, int32_t freecampMaxLevel);
  void OnChangeSearchObject(const std::string& mainType, const std::string& subType);
  void ChangeSearchObject(const std::string& mainType, const std::string& subType, int32_t targetLevel);
  void OnChangeSliderValue(int64_t value);
  void OnClickChangeList();
  void OnClickSearch();
  void OnRecvSearchResult(const std::shared_ptr<Data::Target::OnSearchInField>& result);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Init();
  void SelectList(const std::string& mainType, const std::string& subType);
  void RefreshTitle(const Table::field_searchTableItem& row);
  std::shared_ptr<void> _resultBinding;
};

}  // namespace Zov::Scene::Ui::Content::Field
