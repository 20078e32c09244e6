#pragma once
// The voyage log's two popups: the level purchase (a slider of levels to buy
// for credit, the target level, the price and every reward of the levels
// bought) and the reward preview of one track (free or premium).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Scene::Ui {
class UiIcon;
class UiIconItem;
}  // namespace Zov::Scene::Ui
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Table {
struct mission_voyagelog_rewardTableItem;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog {

// The credits of the levels above `fromLevel` up to `toLevel` of the
// group, summed in 64 bits.
int64_t VoyageLevelBuyPrice(int32_t group, int32_t fromLevel, int32_t toLevel);
// Every reward of those levels, by level, the premium reward before the free
// one: the first item of each reward group, counts summed per item, items in
// the order they first appear.
std::vector<std::pair<int32_t, int64_t>> VoyageLevelBuyRewards(int32_t group, int32_t fromLevel, int32_t toLevel);

class UiPopupVoyageBuy : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.UiPopupVoyageBuy";
  UiPopupVoyageBuy();
  UiPopupVoyageBuy(const UiPopupVoyageBuy& other);
  ~UiPopupVoyageBuy() override;

  Engine::Ref<Widgets::Label> labelTitle, labelCurrentLevel, labelTargetLevel, labelLevelCaption, labelCancel,
      labelBuy, labelPrice;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonCancel, buttonBuy;
  Engine::Ref<Widgets::ScrollView> scrollview;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;

  void SetContent(int32_t eventId);
  void Slider_onChange(int64_t level);
  const std::vector<std::pair<int32_t, int64_t>>& Rewards() const { return _rewardList; }
  std::vector<Engine::Ref<Zov::Scene::Ui::UiIconItem>> Icons() const;
  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Buy();
  void ReleaseIcons();
  int32_t _eventId = 0;
  int32_t _group = 0;
  int32_t _level = 0;
  int64_t _count = 0;
  std::vector<std::pair<int32_t, int64_t>> _rewardList;
  std::vector<std::shared_ptr<Vantel::Framework::PooledObject<Zov::Scene::Ui::UiIcon, Zov::Scene::Ui::UiIconItem>>>
      _pooledIconItemList;
};

class UiPopupVoyageLevelItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.UiPopupVoyageLevelItem";
  UiPopupVoyageLevelItem();
  UiPopupVoyageLevelItem(const UiPopupVoyageLevelItem& other);
  ~UiPopupVoyageLevelItem() override;

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
  Engine::Ref<Widgets::Label> labelName, labelCount, labelLevel;

  void Set(int32_t itemKey, int32_t count, int32_t level);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupVoyageLevel : public Zov::Scene::Ui::PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.VoyageLog.UiPopupVoyageLevel";
  UiPopupVoyageLevel();
  UiPopupVoyageLevel(const UiPopupVoyageLevel& other);
  ~UiPopupVoyageLevel() override;

  Engine::Ref<Widgets::Label> labelTitle, labelOk, labelTrack;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonOk;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiPopupVoyageLevelItem> scrollviewItem;

  void SetContent(int32_t group, bool isPremium);
  const Zov::Table::RowRefList<Zov::Table::mission_voyagelog_rewardTableItem>& Previewed() const { return _rewardList; }
  void InitializePage() override;
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Table::RowRefList<Zov::Table::mission_voyagelog_rewardTableItem> _rewardList;
  bool _isPremium = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog
