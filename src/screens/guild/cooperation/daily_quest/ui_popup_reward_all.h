/*
 * Declares a popup that turns several reward formats into one list of ItemData and shows it
 * through a scroll view. An opener calls a SetData overload, which replaces the list and rebuilds
 * the view, and may then chain SetOnGetItemClick. The scroll view calls back into the popup, first
 * for one template per entry and then to fill each row by index. Confirm runs the stored action at
 * most once and closes the popup.
 */
#pragma once
// A list of rewards (items and resources), each row with its icon, name and
// count, and a confirm button that can run a claim action. Resources come
// first, in the order mineral, metal, gas, silver; items follow by key.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/x/ordered_map.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Data::Source::Packet {
struct Item;
}

namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest {

class FrameRewardItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildDailyQuest.FrameRewardItem";
  FrameRewardItem() = default;
  FrameRewardItem(const FrameRewardItem& other);

  Engine::Ref<Widgets::Label> labelName, labelCount;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> icon;

  // isResource selects the naming and picture rules; itemKey is looked up in the item table either
  // way.
  void SetData(int32_t itemKey, int64_t count, bool isResource);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupRewardAll : public Zov::Scene::Ui::PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildDailyQuest.UiPopupRewardAll";
  // One row's worth of data, kept apart from the widgets because the scroll view asks for it by
  // index.
  struct ItemData {
    int32_t key = 0;
    int64_t count = 0;
    bool isResource = false;
  };
  UiPopupRewardAll() = default;
  // Copies the widget references only. The list, the action and _built start fresh, so a copy
  // still runs its own setup in InitializePage.
  UiPopupRewardAll(const UiPopupRewardAll& other);
  ~UiPopupRewardAll() override;

  Engine::Ref<Widgets::Label> labelTitle, labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<FrameRewardItem> itemTemplate;

  UiPopupRewardAll& SetData(bool isCanGet, const std::vector<Zov::Data::Target::Item>& items);
  UiPopupRewardAll& SetData(bool isCanGet, const std::vector<Zov::Data::Target::Item>& items,
                            const std::map<Zov::Data::EResourceType, int64_t>& resources);
  UiPopupRewardAll& SetData(bool isCanGet, const std::vector<Zov::Data::Source::Packet::Item>& items);
  UiPopupRewardAll& SetData(bool isCanGet, const Zov::X::OrderedMap<std::string, int32_t>& items);
  // Returns the popup, as SetData does, so calls can be chained.
  UiPopupRewardAll& SetOnGetItemClick(std::function<void()> action);
  const std::vector<ItemData>& Items() const { return _items; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Begin(bool isCanGet);
  void Finish();

  std::vector<ItemData> _items;
  // Emptied by Begin and again when confirm takes it.
  std::function<void()> _onGetItemClick;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest
