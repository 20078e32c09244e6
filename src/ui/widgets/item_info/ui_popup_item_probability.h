#pragma once
// What a random box may hold: the box with its name and description, and
// one row per possible content with its item, amount and chance in percent
// as the table stores it (neither rounded nor rescaled; the chances need not
// add up to 100).
#include <cstdint>
#include <vector>

#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupItemProbabilityItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupItemProbabilityItem";

  UiPopupItemProbabilityItem() = default;
  UiPopupItemProbabilityItem(const UiPopupItemProbabilityItem&) = default;

  Engine::Ref<UiItem> itemIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Label> labelProbability;

  void Set(int32_t item, int32_t num, float dice);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupItemProbability : public PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupItemProbability";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextConform = 101656;
  static constexpr int32_t kTextProbability = 106823;
  // The description area always takes at least this many lines.
  static constexpr int kInfoLines = 4;

  struct GroupItemInfo {
    int32_t Item = 0;
    int32_t Num = 0;
    float Dice = 0;
  };

  UiPopupItemProbability() = default;
  // Settings only: a copy lists nothing.
  UiPopupItemProbability(const UiPopupItemProbability& other);

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<UiItem> itemIcon;
  Engine::Ref<Widgets::Label> labelItemInfo;
  Engine::Ref<Widgets::Label> labelProbability;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiPopupItemProbabilityItem> scrollviewitemItem;
  Engine::Ref<Widgets::Button> buttonConform;
  Engine::Ref<Widgets::Label> labelConform;

  // Shows the box `itemKey` with `count` on its slot and the rows of the
  // first item group its reward names.
  void SetContents(int32_t itemKey, int32_t count);
  const std::vector<GroupItemInfo>& items() const { return _items; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<GroupItemInfo> _items;
};

}  // namespace Zov::Scene::Ui::Content::Popup
