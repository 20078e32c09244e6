#pragma once
// The player's own battle statistics as ten rows of a virtualised list. The
// frame asks the server for fresh figures every time it opens and redraws
// from the store's change callback, so a failed request keeps what was shown.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
}
namespace Zov::Data::Target {
class CommanderBattleInformation;
}

namespace Zov::Scene::Ui::Content::Commander {

// One row: a title and its figure. The other player's record shares it.
class UiFrameBattleRecordItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameBattleRecordItem";
  UiFrameBattleRecordItem() = default;
  UiFrameBattleRecordItem(const UiFrameBattleRecordItem&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelRecord;

  void Set(const std::string& title, const std::string& record);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameCommanderBattleRecord : public Vantel::Framework::UI::UiFrame,
                                     public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameCommanderBattleRecord";
  // The unit after the win rate.
  static constexpr int32_t kTextPercent = 100111;

  struct BattleRecordData {
    std::string title;
    std::string value;
  };

  UiFrameCommanderBattleRecord();
  UiFrameCommanderBattleRecord(const UiFrameCommanderBattleRecord& other);
  ~UiFrameCommanderBattleRecord() override;

  Engine::Ref<UiFrameBattleRecordItem> scrollviewitemRecordItem;

  // The ten rows in their fixed order, shown from the front.
  void UpdateByCommanderBattleInformation(const Data::Target::CommanderBattleInformation& info);
  const std::vector<BattleRecordData>& Rows() const { return _rows; }

  // "-" without battles, else wins over battles in percent, two decimals and the unit.
  static std::string WinRateText(int32_t win, int32_t lose);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView();

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> _scrollView;
  std::vector<BattleRecordData> _rows;
  bool _initialized = false;
  bool _bound = false;
};

}  // namespace Zov::Scene::Ui::Content::Commander
