#pragma once
// The small item frames of the reward toasts: an item slot with its name
// (the command centre's and the commander's level rewards) and a VIP level.
#include <cstdint>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

// An item slot and the item's name; the two level-reward frames are alike.
class ToastMessageFrameRewardItemBase : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  ToastMessageFrameRewardItemBase() = default;
  ToastMessageFrameRewardItemBase(const ToastMessageFrameRewardItemBase& other);
  ~ToastMessageFrameRewardItemBase() override;

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelItemName;

  // The slot shows the item and its count; the label its name (empty
  // without an item_base row or a name).
  void Set(int32_t itemKey, int64_t count);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class ToastMessageFrameCommandCenterRewardItem : public ToastMessageFrameRewardItemBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameCommandCenterRewardItem";
  Engine::Ref<ToastMessageFrameCommandCenterRewardItem> uiframeItem;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class ToastMessageFrameCommanderRewardItem : public ToastMessageFrameRewardItemBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameCommanderRewardItem";
  Engine::Ref<ToastMessageFrameCommanderRewardItem> uiframeItem;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class ToastMessageFrameVIPLevelItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameVIPLevelItem";

  ToastMessageFrameVIPLevelItem() = default;
  ToastMessageFrameVIPLevelItem(const ToastMessageFrameVIPLevelItem& other);
  ~ToastMessageFrameVIPLevelItem() override;
  static void RegisterTypes();

  Engine::Ref<ToastMessageFrameVIPLevelItem> uiframeLevelItem;
  Engine::Ref<Widgets::Label> labelLevel;

  // The level with at least two digits (3 reads "03").
  void Set(int32_t level);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
