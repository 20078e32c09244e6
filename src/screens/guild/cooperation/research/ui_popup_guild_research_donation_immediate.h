#pragma once
// The instant donation: as many donations of the first button as the
// player's donation time still allows, in one step, either at the normal rate
// (paid in the button's resource) or at the high-efficiency rate (more points
// for a higher resource price plus gold for the time). Every figure is worked
// out once, when the popup is set.
#include <cstdint>
#include <functional>

#include "data/records/guild_records.h"
#include "ui/framework/popup_content.h"
#include "screens/guild/cooperation/research/research_figures.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}

namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup {

class UiPopupGuildResearchDonationImmediate : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Guild.GuildResearch.Popup.UiPopupGuildResearchDonationImmediate";
  UiPopupGuildResearchDonationImmediate() = default;
  UiPopupGuildResearchDonationImmediate(const UiPopupGuildResearchDonationImmediate& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelNormalTitle, labelNormalResearchPoint, labelNormalHonorPoint, labelNormalResource;
  Engine::Ref<Widgets::Sprite> spriteNormalResource;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonNormalDonate, buttonNormalAddResource;
  std::vector<Engine::Ref<Widgets::Label>> labelDonate;
  Engine::Ref<Widgets::Label> labelHighTitle, labelHighResearchPoint, labelHighHonorPoint, labelHighResource;
  Engine::Ref<Widgets::Label> labelHighGold, labelHighTotalGold;
  Engine::Ref<Widgets::Sprite> spriteHighResource;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHighDonate, buttonHighAddResource, buttonHighAddGold;

  void SetContent(const Zov::Data::Source::Packet::GuildResearch& researchData);
  const InstantDonationQuote& Quote() const { return _quote; }

  // The lack-of-resource box; its Yes tells `callback` first, then opens
  // the resource store for the shortfall.
  static void OpenGetResource(Zov::Data::EResourceType resourceType, int64_t needQuantity,
                              std::function<void(Result)> callback);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SendInstantDonate(bool highEfficiency);

  Zov::Data::Source::Packet::GuildResearch _researchData;
  InstantDonationQuote _quote;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup
