#pragma once
// The items that grant one skin design: each with its use button when the
// player holds it, else where it can be obtained.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ui/ui_frame.h"
#include "data/state/commander/skin_targets.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Skin {

class UiFrameSkinItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skin.UiFrameSkinItem";
  static constexpr int32_t kTextUsing = 101668;
  static constexpr int32_t kTextGain = 101782;
  static constexpr const char* kTextNotSkinItem = "This item does not grant a skin.";

  UiFrameSkinItem() = default;
  UiFrameSkinItem(const UiFrameSkinItem& other);

  Engine::Ref<Content::UiItem> itemIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUsing;
  Engine::Ref<Widgets::Label> labelUsing;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGain;
  Engine::Ref<Widgets::Label> labelGain;

  // The skin's item; `onUsingSuccess` runs once the item has been used.
  Engine::Ref<UiFrameSkinItem> Set(int32_t skinKey, std::function<void()> onUsingSuccess);
  // The item that grants the skin: the list's order.
  int32_t Order() const;
  const std::shared_ptr<Data::Target::Skin::TargetSkinMine::Group::Skin>& SkinOf() const { return _skin; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickUsing();
  void OnClickGain();

  std::shared_ptr<Data::Target::Skin::TargetSkinMine::Group> _group;
  std::shared_ptr<Data::Target::Skin::TargetSkinMine::Group::Skin> _skin;
  std::function<void()> _onUsingSuccess;
};

class UiPopupSkinControl : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skin.UiPopupSkinControl";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextDescription = 102421;

  UiPopupSkinControl();
  UiPopupSkinControl(const UiPopupSkinControl& other);
  ~UiPopupSkinControl() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<UiFrameSkinItem> uiframeItem;
  Engine::Ref<Widgets::Table> tableItemList;

  // One entry per skin of the group, ascending by item key.
  UiPopupSkinControl& Set(int32_t groupKey);
  std::vector<Engine::Ref<UiFrameSkinItem>> Entries() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameSkinItem>> _poolSkinItem;
};

}  // namespace Zov::Scene::Ui::Content::Skin
