#pragma once
// The community event's page: its picture, a description, the rewards of a
// visit, and the link button that opens the community web page of the
// player's country. Once the next reward time has passed, a red dot waits on
// the button and the same tap also claims the reward.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/reward_tables.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Event::CommunityPage {

// One reward of the visit: the item with its count and its tooltip.
class UiEventCommunityPageRewardItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.CommunityPage.UiEventCommunityPageRewardItem";
  UiEventCommunityPageRewardItem();
  UiEventCommunityPageRewardItem(const UiEventCommunityPageRewardItem& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;

  void Set(const Zov::Table::item_group_rewardTableItem::GroupRewardData& reward);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiEventCommunityPage : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.CommunityPage.UiEventCommunityPage";
  static constexpr int32_t kEventCode = 116;
  static constexpr int32_t kTextDesc = 106504;
  static constexpr int32_t kTextLink = 101854;
  static constexpr int32_t kTextRewardTitle = 106505;
  static constexpr const char* kMissingLink = "invalid event_sns_link table data";

  UiEventCommunityPage() = default;
  UiEventCommunityPage(const UiEventCommunityPage& other);
  ~UiEventCommunityPage() override;

  Engine::Ref<Widgets::Sprite> sprite;
  Engine::Ref<Event::UiWebImage> eventimageBanner;
  Engine::Ref<Widgets::Label> labelDesc, labelRewardTitle, labelLink;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiEventCommunityPageRewardItem> scrollviewitemReward;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotCommunity;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLink;

  void Refresh();
  void OpenUrl();
  const std::vector<Zov::Table::item_group_rewardTableItem::GroupRewardData>& Rewards() const { return _itemList; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Unbind();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  std::vector<Zov::Table::item_group_rewardTableItem::GroupRewardData> _itemList;
  bool _listBound = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::CommunityPage
