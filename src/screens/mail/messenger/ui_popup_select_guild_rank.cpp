/*
 * Fills the rank popup and reports which ranks were checked. Rows() is the one place that ties a
 * rank number to its toggle, name label and count label; visiting references, writing texts,
 * filling and sending all walk it. InitializePage writes the fixed texts and the close handler,
 * while SetContent writes the counts, sets the checks and installs the send handler, so it has to
 * run before the send button can report anything. Both click handlers hold a reference to the
 * popup and test it before use.
 */
#include "screens/mail/messenger/ui_popup_select_guild_rank.h"

#include <string>

#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"

namespace Zov::Scene::Ui::Content::Mail {

namespace {

using SelectGuildRankSelf = UiPopupSelectGuildRank;
using Zov::Extension::ToLocalize;

// Static initialization runs the lambda once; the bool exists only so that there is a variable to
// initialize.
const bool kSelectGuildRankTypes = [] {
  Engine::TemplateTypes::Register<SelectGuildRankSelf>(SelectGuildRankSelf::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &SelectGuildRankSelf::labelTitle)
      .Field("buttonClose", &SelectGuildRankSelf::buttonClose)
      .Field("buttonSend", &SelectGuildRankSelf::buttonSend)
      .Field("labelSend", &SelectGuildRankSelf::labelSend)
      .Field("toggleRank5", &SelectGuildRankSelf::toggleRank5)
      .Field("toggleRank4", &SelectGuildRankSelf::toggleRank4)
      .Field("toggleRank3", &SelectGuildRankSelf::toggleRank3)
      .Field("toggleRank2", &SelectGuildRankSelf::toggleRank2)
      .Field("toggleRank1", &SelectGuildRankSelf::toggleRank1)
      .Field("labelRankName5", &SelectGuildRankSelf::labelRankName5)
      .Field("labelRankName4", &SelectGuildRankSelf::labelRankName4)
      .Field("labelRankName3", &SelectGuildRankSelf::labelRankName3)
      .Field("labelRankName2", &SelectGuildRankSelf::labelRankName2)
      .Field("labelRankName1", &SelectGuildRankSelf::labelRankName1)
      .Field("labelRankCount5", &SelectGuildRankSelf::labelRankCount5)
      .Field("labelRankCount4", &SelectGuildRankSelf::labelRankCount4)
      .Field("labelRankCount3", &SelectGuildRankSelf::labelRankCount3)
      .Field("labelRankCount2", &SelectGuildRankSelf::labelRankCount2)
      .Field("labelRankCount1", &SelectGuildRankSelf::labelRankCount1);
  return true;
}();

}  // namespace

// A member left out of this list would be default-constructed in the copy with no compile error,
// so a new widget field has to be added here as well as in the registration and the visitor.
SelectGuildRankSelf::UiPopupSelectGuildRank(const UiPopupSelectGuildRank& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      toggleRank5(other.toggleRank5), toggleRank4(other.toggleRank4), toggleRank3(other.toggleRank3),
      toggleRank2(other.toggleRank2), toggleRank1(other.toggleRank1),
      labelRankName5(other.labelRankName5), labelRankName4(other.labelRankName4), labelRankName3(other.labelRankName3),
      labelRankName2(other.labelRankName2), labelRankName1(other.labelRankName1),
      labelRankCount5(other.labelRankCount5), labelRankCount4(other.labelRankCount4),
      labelRankCount3(other.labelRankCount3), labelRankCount2(other.labelRankCount2),
      labelRankCount1(other.labelRankCount1),
      buttonSend(other.buttonSend),
      labelSend(other.labelSend) {}
SelectGuildRankSelf::~UiPopupSelectGuildRank() = default;

void SelectGuildRankSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(buttonSend), v(labelSend);
  // The rows hold pointers to the members, so the visitor gets the popup's own references and not
  // copies of them.
  for (const Row& row : Rows()) v(*row.toggle), v(*row.name), v(*row.count);
}

// The pointers lead into this object, so the array must not outlive the popup or be used for a
// copy of it.
std::array<SelectGuildRankSelf::Row, 5> SelectGuildRankSelf::Rows() {
  return {Row{5, &toggleRank5, &labelRankName5, &labelRankCount5}, Row{4, &toggleRank4, &labelRankName4, &labelRankCount4},
          Row{3, &toggleRank3, &labelRankName3, &labelRankCount3}, Row{2, &toggleRank2, &labelRankName2, &labelRankCount2},
          Row{1, &toggleRank1, &labelRankName1, &labelRankCount1}};
}

void SelectGuildRankSelf::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetText(labelTitle, ToLocalize(kTextTitle));
  Extension::SetText(labelSend, ToLocalize(kTextSend));
  const auto rows = Rows();
  // The index pairs the two lists, so both must keep the same order: i = 0 is rank 5 with text
  // 101428, i = 4 is rank 1 with text 102649.
  for (size_t i = 0; i < rows.size(); ++i) Extension::SetText(*rows[i].name, ToLocalize(kRankTexts[i]));
  const Engine::Ref<SelectGuildRankSelf> self(this);
  if (buttonClose) buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
}

void SelectGuildRankSelf::SetContent(SendCallback onSend) {
  const auto members = Data::Manager::Guild::GuildMemberList();
  for (const Row& row : Rows()) {
    // Without a member list each rank counts 0, which also leaves each toggle off.
    const size_t count = members ? members->GetRankUserList(row.rank).size() : 0;
    Extension::SetText(*row.count, std::to_string(count));
    if (*row.toggle) (*row.toggle)->SetToggle(count > 0, true);
  }
  const Engine::Ref<SelectGuildRankSelf> self(this);
  if (buttonSend) buttonSend->onClick.Set([self, onSend = std::move(onSend)] {
      if (!self) return;
      std::vector<int32_t> ranks;
      for (const Row& row : self->Rows()) {
        if (*row.toggle && (*row.toggle)->IsToggle()) ranks.push_back(row.rank);
      }
      // The checks are read before closing, and the callback works on the local list. With ranks 5
      // and 3 checked it gets {5, 3}; with none checked it still runs, with an empty list.
      self->Close();
      if (onSend) onSend(ranks);
    });
}

}  // namespace Zov::Scene::Ui::Content::Mail
