#pragma once
// The megaphone choice the chat page opens from its loudspeaker button in
// the world channel: one row per megaphone kind, how many of each the player
// holds, and the use button, which hands an owned megaphone back to the page
// or first offers to buy one for gold.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"

class XUIToggleButton;
namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::ToastMessage::Frame {
class ToastMessageFrameMegaphone;
}

namespace Zov::Scene::Ui::Content::Chatting {

class UiFrameSelectMegaphoneItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiFrameSelectMegaphoneItem";
  static constexpr int32_t kTextOwned = 103388;

  UiFrameSelectMegaphoneItem() = default;
  UiFrameSelectMegaphoneItem(const UiFrameSelectMegaphoneItem& other);

  Engine::Ref<Widgets::Widget> WidgetMegaphoneItem;
  Engine::Ref<XUIToggleButton> ToggleCheck;
  Engine::Ref<Widgets::Label> labelBanner;
  // The kind's own banner, made from its template once; none when the
  // template is missing or has no banner.
  Engine::Ref<ToastMessage::Frame::ToastMessageFrameMegaphone> MegaphoneItem;
  std::function<void()> onClick;
  int32_t ItemKey = 0;
  std::string ItemName;
  std::string IconName;

  UiFrameSelectMegaphoneItem& SetContent(const std::string& prefabName, int32_t itemKey, const std::string& itemName,
                                         std::function<void()> click);
  void Refresh();
  void SetCheck(bool on);
  void OnClick();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string CountText() const;
  void LoadBanner(const std::string& prefabName);
  void ShowBannerText();
};

class UiPopupSelectMegaphone : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chatting.UiPopupSelectMegaphone";
  static constexpr int32_t kTextTitle = 103381;
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextBuyAsk = 100798;
  static constexpr int32_t kTextBuy = 101813;  // the gold button of the purchase box

  UiPopupSelectMegaphone() = default;
  UiPopupSelectMegaphone(const UiPopupSelectMegaphone& other);

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonClose;
  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<UiFrameSelectMegaphoneItem> Sample;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonUse;
  Engine::Ref<Widgets::Label> LabelButtonName, LabelCount;
  Engine::Ref<Widgets::Sprite> SpriteItem, SpriteGold;

  UiPopupSelectMegaphone& SetContents(std::function<void(int32_t)> onUse);
  void OnChangeSelectedItem(int32_t itemKey);
  void OnClickUse();
  int32_t SelectedItemKey() const { return selectedItemKey; }
  const std::vector<Engine::Ref<UiFrameSelectMegaphoneItem>>& Items() const { return item_list; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiFrameSelectMegaphoneItem>> item_list;
  int32_t selectedItemKey = 0;
  std::function<void(int32_t)> onClickUse;
};

}  // namespace Zov::Scene::Ui::Content::Chatting
