#pragma once
// A scrolling list of ways to somewhere (a place to get an item, a screen to
// move to): each row an icon, a title and a move button, described by a
// plain record of texts and actions.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

struct UiFramePathItemData {
  std::string _title;
  std::string _moveButtonName;
  std::function<void(const Engine::Ref<Widgets::Sprite>&)> _onSetSpriteIcon;
  std::function<void()> _onClickMoveButton;
};

class UiFramePathItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFramePathItem";
  // What an empty title shows.
  static constexpr const char* kPlaceholderTitle = "-";
  static constexpr int32_t kTextMove = 101782;

  UiFramePathItem() = default;
  UiFramePathItem(const UiFramePathItem&) = default;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelMoveButton;

  // Every field is set again: rows are reused.
  void Set(const UiFramePathItemData& itemData, std::function<void()> onClick);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::function<void()> _onClickMove;
  std::function<void()> _onClick;
};

class UiFramePathList : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFramePathList";

  UiFramePathList() = default;
  UiFramePathList(const UiFramePathList& other);

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiFramePathItem> scrollviewitem;

  UiFramePathList& Set(std::vector<UiFramePathItemData> pathItemDataList);
  // Runs when any row's move button is pressed, before the row's own action.
  UiFramePathList& SetOnClickItem(std::function<void()> onClickItem);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<UiFramePathItemData> _pathItemDataList;
  std::function<void()> _onClickItem;
  bool _initialized = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
