#pragma once
// The guild building contribution screens, laid out ahead of the feature
// they belong to: members will give resources to upgrade the guild's
// buildings and earn medals and contribution points. Nothing opens them yet
// and they send nothing; the page already follows the member's resources
// with its four sliders, the record popup shows a fixed list of rows.
#include <cstdint>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}
namespace Zov::Data::Target {
class Resources;
}

namespace Zov::Scene::Ui::Content::Guild::GuildUpgrade {

class UiGuildBuildingUpgrade : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildUpgrade.UiGuildBuildingUpgrade";
  // The most of one resource that one contribution takes.
  static constexpr int64_t kCanContributeAmountMax = 9999;
  UiGuildBuildingUpgrade() = default;
  UiGuildBuildingUpgrade(const UiGuildBuildingUpgrade& other);

  Engine::Ref<Widgets::Label> labelTitle;
  // The member's mineral, gas, metal and silver, in that order.
  std::vector<Engine::Ref<Widgets::Label>> labelOwnedResourceAmount;
  Engine::Ref<Widgets::Label> labelCanContributeTitle, labelCanContributeValue;
  Engine::Ref<Widgets::Label> labelGuildOwnedResourceAmountTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelGuildOwnedResourceAmount;
  Engine::Ref<Widgets::Label> labelRecordButton, labelContributeLeftTime, labelContributeButton,
      labelExpandLimitePrice, labelExpandLimiteButton;
  Engine::Ref<Widgets::Label> labelObtainedCanMedalAmountTitle, labelObtainedCanMedalAmountHave,
      labelObtainedCanMedalAmountReceive, labelObtainedCanContributePointTitle,
      labelObtainedCanContributePointHave, labelObtainedCanContributePointReceive;
  // One per resource, in the order mineral, gas, metal, silver.
  std::vector<Engine::Ref<DevKit_::Slider_::ElementSlider>> slider;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRecord, buttonContribute, buttonExpandLimite;

  int64_t CanContributeAmountMax() const { return _canContributeAmountMax; }
  void OnResource(const Zov::Data::Target::Resources& resources);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int64_t _canContributeAmountMax = kCanContributeAmountMax;
  bool _built = false;
};

// One line of the contribution record: who gave how much, and when.
class UiFrameGuildBuildingContributeRecordItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Guild.GuildUpgrade.UiFrameGuildBuildingContributeRecordItem";
  UiFrameGuildBuildingContributeRecordItem() = default;
  UiFrameGuildBuildingContributeRecordItem(const UiFrameGuildBuildingContributeRecordItem& other);

  Engine::Ref<Zov::Scene::Ui::UiIconProfile> iconprofile;
  Engine::Ref<Widgets::Label> labelNickname, labelContributionPoint, labelContributionTime;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiPopupGuildBuildingContributeRecord : public Zov::Scene::Ui::UiPageForZov,
                                             public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildUpgrade.UiPopupGuildBuildingContributeRecord";
  // The rows the record shows until it reads real ones.
  static constexpr int32_t kRecordRows = 30;
  UiPopupGuildBuildingContributeRecord() = default;
  UiPopupGuildBuildingContributeRecord(const UiPopupGuildBuildingContributeRecord& other);
  ~UiPopupGuildBuildingContributeRecord() override;

  Engine::Ref<UiFrameGuildBuildingContributeRecordItem> scrollviewitemRecord;
  Engine::Ref<Widgets::Label> labelTitle, labelConfirmButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewRecord;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

// Pages of the feature with nothing of their own yet.
class UiGuildBuildingInformation : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildUpgrade.UiGuildBuildingInformation";
};

class UiPopupGuildBuildingUpgrade : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildUpgrade.UiPopupGuildBuildingUpgrade";
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildUpgrade
