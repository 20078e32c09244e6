#pragma once
// The drop rates of one kind of recruitment: every item it can give, once,
// with its summed chance, strongest grades first, coloured by grade.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets
namespace Zov::Table {
struct item_baseTableItem;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

class UiFrameScrollViewItemProbability : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewItemProbability";
  UiFrameScrollViewItemProbability() = default;
  UiFrameScrollViewItemProbability(const UiFrameScrollViewItemProbability&) = default;

  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelProbability;

  // The item's name and the chance text, both in the colour.
  void Set(const Table::item_baseTableItem& item, const Engine::Color& color, const std::string& probability);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiFrameScrollViewProbabilityList : public Vantel::Framework::UI::UiFrame,
                                         public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameScrollViewProbabilityList";
  struct GaChaInformation {
    int32_t ItemKey = 0;
    double Dice = 0;
  };

  UiFrameScrollViewProbabilityList() = default;
  UiFrameScrollViewProbabilityList(const UiFrameScrollViewProbabilityList& other);

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiFrameScrollViewItemProbability> itemTemplate;
  // Label g - 1 carries the colour of item grade g.
  std::vector<Engine::Ref<Widgets::Label>> labelGrade;

  // The items the recruitment codes can give, each once, and shown from the start.
  void Set(const std::vector<int32_t>& codes);
  const std::vector<GaChaInformation>& Informations() const { return gachaInformations; }
  // White for a grade without a colour label.
  Engine::Color GetGradeColor(int32_t grade) const;
  // The chance as shown: four decimals at most, no trailing zeros, and "%".
  static std::string ProbabilityText(double dice);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<GaChaInformation> gachaInformations;
  bool _initialized = false;
};

class UiPopupRecruitmentProbabilityInfo : public PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupRecruitmentProbabilityInfo";
  static constexpr int32_t kTextNormal = 102414;
  static constexpr int32_t kTextAdvanced = 102415;
  // The title until the content is set, and the confirm button's text.
  static constexpr int32_t kTextTitleDefault = 101769;
  static constexpr int32_t kTextConfirm = 101656;

  UiPopupRecruitmentProbabilityInfo() = default;
  UiPopupRecruitmentProbabilityInfo(const UiPopupRecruitmentProbabilityInfo&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<UiFrameScrollViewProbabilityList> probabilityList;

  void InitializePage() override;
  UiPopupRecruitmentProbabilityInfo& SetContent(bool isNormal);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
