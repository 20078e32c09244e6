#pragma once
// The guild ranks a message to the guild room goes to: a check box per rank,
// from the guild master down, with the members each rank has; the ranks with
// members start checked.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}

namespace Zov::Scene::Ui::Content::Mail {

class UiPopupSelectGuildRank : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.UiPopupSelectGuildRank";
  static constexpr int32_t kTextTitle = 100765;
  static constexpr int32_t kTextSend = 102701;
  // Rank 5 (the guild master) first, down to rank 1.
  static constexpr std::array<int32_t, 5> kRankTexts = {101428, 102652, 102651, 102650, 102649};
  using SendCallback = std::function<void(const std::vector<int32_t>& ranks)>;

  UiPopupSelectGuildRank() = default;
  UiPopupSelectGuildRank(const UiPopupSelectGuildRank& other);
  ~UiPopupSelectGuildRank() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  // One row per rank, by rank number.
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleRank5, toggleRank4, toggleRank3, toggleRank2, toggleRank1;
  Engine::Ref<Widgets::Label> labelRankName5, labelRankName4, labelRankName3, labelRankName2, labelRankName1;
  Engine::Ref<Widgets::Label> labelRankCount5, labelRankCount4, labelRankCount3, labelRankCount2, labelRankCount1;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSend;
  Engine::Ref<Widgets::Label> labelSend;

  // Counts and check boxes from the guild's member list; the send button
  // closes the popup and hands over the checked ranks, 5 down to 1.
  void SetContent(SendCallback onSend);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Row {
    int32_t rank;
    Engine::Ref<DevKit_::Toggle_::ElementToggle>* toggle;
    Engine::Ref<Widgets::Label>* name;
    Engine::Ref<Widgets::Label>* count;
  };
  // Rank 5 first.
  std::array<Row, 5> Rows();
};

}  // namespace Zov::Scene::Ui::Content::Mail
