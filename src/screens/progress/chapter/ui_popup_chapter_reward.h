/*
 * Declares two popups and the row that the first one lists. The mission popup is its own scroll
 * view controller: it takes a mission, holds the rewards as plain records of type, key and value,
 * and the scroll view calls back into it to build and fill the rows. The chapter-complete popup
 * takes its rewards as two ordered maps instead and holds the reward widgets itself, in two lists.
 * Both get their content through Set, apart from the page callbacks they override.
 */
#pragma once
// What the chapter gives: one chapter mission with its progress, its
// rewards and its claim; and the chapter-complete screen with what the
// chapter's claim gave, whose closing runs the chapter's ending.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/x/ordered_map.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
// Forward declarations are enough here because the header holds these types only through
// references; code that reaches into one of them has to include its full header.
class Label;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Data::Target {
class ChapterMission;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Chapter {

class UiPopupChapterMissionRewardItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chapter.UiPopupChapterMissionRewardItem";
  UiPopupChapterMissionRewardItem() = default;
  UiPopupChapterMissionRewardItem(const UiPopupChapterMissionRewardItem& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> uiItem;
  Engine::Ref<Widgets::Label> labelName, labelValue;

  // An item line (its icon without a count) and a resource line.
  void Set(int32_t itemKey, const std::string& name, const std::string& value);
  void SetResource(const std::string& resourceType, const std::string& name, const std::string& value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupChapterMissionReward : public Zov::Scene::Ui::PopupContent,
                                    public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chapter.UiPopupChapterMissionReward";
  // The values are written out, so a new kind placed between two others leaves the numbers of the
  // rest as they are.
  enum class ERewardType : int32_t { exp = 0, mineral = 1, metal = 2, gas = 3, silver = 4, credit = 5, item = 6 };
  class RewardData {
   public:
    // The parameters run type, value, key while the fields run type, key, value. Both numbers are
    // int32_t, so a swap compiles silently: RewardData(ERewardType::item, 5, 1001) means five of
    // key 1001.
    RewardData(ERewardType type_, int32_t value_, int32_t key_) : type(type_), key(key_), value(value_) {}
    ERewardType type;
    int32_t key;
    int32_t value;
  };
  UiPopupChapterMissionReward() = default;
  UiPopupChapterMissionReward(const UiPopupChapterMissionReward& other);
  ~UiPopupChapterMissionReward() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonMove, buttonRecieve;
  Engine::Ref<Widgets::Label> labelTitle, labelInfo, labelProgress, labelRewardTitle, labelMove, labelRecieve;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;
  Engine::Ref<UiPopupChapterMissionRewardItem> itemTemplate;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;

  void Set(const std::shared_ptr<Zov::Data::Target::ChapterMission>& mission);
  // Hands out the list itself and not a copy, so the reference must not outlive the popup, and
  // iterators into it break when the list is rebuilt.
  const std::vector<RewardData>& RewardList() const { return _rewardList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  // The row arrives as the scroll view's base type and has to be cast to the reward row before its
  // icon and labels can be reached.
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Shared ownership: while this is set, the mission stays alive even if its other holders let go
  // of it.
  std::shared_ptr<Zov::Data::Target::ChapterMission> _mission;
  std::vector<RewardData> _rewardList;
  bool _built = false;
};

class UiPopupChapterReward : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chapter.UiPopupChapterReward";
  UiPopupChapterReward() = default;
  UiPopupChapterReward(const UiPopupChapterReward& other);
  ~UiPopupChapterReward() override;

  Engine::Ref<Widgets::Label> labelChapterComplete, labelChapterNumber, labelComplete, labelRewardInfo, labelConfirm;
  Engine::Ref<Widgets::Table> tableReward;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> rewardTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;

  int AudioKeyOpen() override { return 301033; }
  // Resources and items by their key text, each in the map's order.
  using RewardMap = Zov::X::OrderedMap<std::string, int32_t>;
  // Both maps have the same type, so the compiler cannot catch them being swapped: resources come
  // first, items second.
  void Set(int32_t chapterNumber, const RewardMap& resources, const RewardMap& items, const std::string& chapterString);
  // Resource and item keys are both text here, so isItem has to say which sort the key is. The
  // count is wider than the int32_t values of the maps, which therefore convert without loss.
  void AddRewardItem(int64_t count, const std::string& key, bool isItem);
  void PushAll();

  int32_t ChapterNumber() const { return _chapterNumber; }
  int32_t EndingShortcutGroup() const { return _endingShortcutGroup; }
  const std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>>& VisibleRewardItems() const {
    return visibleRewardItems;
  }

  void InitializePage() override;
  void OnOpen() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> visibleRewardItems;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> _pooledRewardItems;
  int32_t _chapterNumber = 0;
  int32_t _endingShortcutGroup = 0;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Chapter
