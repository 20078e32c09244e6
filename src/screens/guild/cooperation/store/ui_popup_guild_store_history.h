#pragma once
// The guild store's history: who bought and who stocked what, in two tabs
// (purchases, orders), each a virtualised list with its own empty text. The
// store reads the history and hands the answer's entries to SetContent.
#include <cstdint>
#include <vector>

#include "data/records/guild_records.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupGuildStoreHistoryItem;

class UiPopupGuildStoreHistory : public Zov::Scene::Ui::PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupGuildStoreHistory";
  // The first name keeps its historical spelling: stored templates name it.
  enum class EToggleHistory : int32_t { PurchaseHisthroy = 0, OrderHistory = 1 };
  UiPopupGuildStoreHistory() = default;
  UiPopupGuildStoreHistory(const UiPopupGuildStoreHistory& other);
  ~UiPopupGuildStoreHistory() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonOk;
  Engine::Ref<Widgets::Label> labelTitle, labelButtonOn01, labelButtonOff01, labelButtonOn02, labelButtonOff02,
      labelEmpty, labelOk;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiPopupGuildStoreHistoryItem> scrollviewitem;

  void SetContent(const std::vector<Zov::Data::Source::Packet::GuildStoreHistoryData>& history);
  void OnToggleChange(int index);
  void UpdateLabel();
  void EmptyShow(bool shown);
  EToggleHistory CurrentToggle() const { return _currentToggle; }
  const std::vector<Zov::Data::Source::Packet::GuildStoreHistoryData>& CurrentList() const;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  EToggleHistory _currentToggle = EToggleHistory::PurchaseHisthroy;
  std::vector<Zov::Data::Source::Packet::GuildStoreHistoryData> _purchaseList, _orderList;
  bool _built = false;
};

// One history line: who, which item and how many, and how long ago.
class UiPopupGuildStoreHistoryItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupGuildStoreHistoryItem";
  UiPopupGuildStoreHistoryItem() = default;
  UiPopupGuildStoreHistoryItem(const UiPopupGuildStoreHistoryItem& other);

  Engine::Ref<Widgets::Label> labelDesc, labelTime;

  void Set(const Zov::Data::Source::Packet::GuildStoreHistoryData& data, UiPopupGuildStoreHistory::EToggleHistory tab);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Popup
