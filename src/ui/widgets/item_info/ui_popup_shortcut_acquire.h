#pragma once
// Where an item can be obtained: one row per way of getting it (the item's
// `shortcut_acquire` rows in table order), each with an icon, a description
// and, when the way has a destination, a button that closes every popup and
// goes there.
#include <cstdint>
#include <vector>

#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Table {
struct shortcut_acquireTableItem;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupShortcutAcquireitem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupShortcutAcquireitem";
  static constexpr int32_t kTextMove = 101782;

  UiPopupShortcutAcquireitem() = default;
  UiPopupShortcutAcquireitem(const UiPopupShortcutAcquireitem&) = default;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;

  void Set(const Table::shortcut_acquireTableItem& row);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiPopupShortcutAcquire : public PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupShortcutAcquire";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextDesc = 102421;
  static constexpr int32_t kTextAcquirePath = 102690;

  UiPopupShortcutAcquire() = default;
  // Settings only: a copy lists nothing.
  UiPopupShortcutAcquire(const UiPopupShortcutAcquire& other);

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Label> labelAcquirePath;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiPopupShortcutAcquireitem> scrollviewitem;

  void SetContent(int32_t item);
  // The rows shown.
  const Table::RowRefList<Table::shortcut_acquireTableItem>& List() const { return _list; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Table::RowRefList<Table::shortcut_acquireTableItem> _list;
};

}  // namespace Zov::Scene::Ui::Content::Popup
