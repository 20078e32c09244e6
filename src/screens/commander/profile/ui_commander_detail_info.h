#pragma once
// The commander's detail page: the information block above the ability list,
// switched between the life and battle abilities by two tabs. While awake it
// redraws both whenever anything that feeds an ability changes.
#include <cstdint>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameCommanderInfo;
class UiFrameInfoList;

class UiCommanderDetailInfo : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommanderDetailInfo";
  static constexpr int32_t kTextAbilityTitle = 100447;
  // The tabs' captions and the detail kind each shows (life 1, battle 2).
  static constexpr int32_t TITLE_ARRAY[] = {100448, 100334};
  static constexpr int32_t DETAIL_INFO_KIND_ARRAY[] = {1, 2};

  UiCommanderDetailInfo();
  UiCommanderDetailInfo(const UiCommanderDetailInfo& other);
  ~UiCommanderDetailInfo() override;

  Engine::Ref<UiFrameCommanderInfo> uiframeCommanderInfo;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenu;
  std::vector<Engine::Ref<Widgets::Label>> labelMenuOn;
  std::vector<Engine::Ref<Widgets::Label>> labelMenuOff;
  Engine::Ref<Widgets::Label> labelAbilityInfoTitle;
  Engine::Ref<UiFrameInfoList> frameInfoList;

  // The ability list, then the information block.
  void Refresh();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Commander
