/*
 * Shows a captain's numbers by writing texts into label lists where the index is the row.
 * InitializePage writes the fixed titles and wires both buttons to the same close; SetContent
 * writes the values and can be called again for another captain, because it blanks the description
 * rows before deciding whether to fill them. Row texts go through SetStatusText, so a list shorter
 * than its table is accepted.
 */
#include "screens/commander/captain_hall/ui_popup_captain_status.h"

#include <array>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "core/util/text/value_format.h"
#include "data/state/commander/hero.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using CaptainStatus = UiPopupCaptainStatus;
using Zov::Extension::ToLocalize;

// The position is the row, so this order must match the Row enum and the values array in
// SetContent.
constexpr std::array<int32_t, 6> kStatusTitles = {100331, 100337, 101661, 100335, 102432, 102433};
// Only the rows CMD to DEF have a description; CHA and DEV stay blank.
constexpr std::array<int32_t, 4> kStatusDescriptions = {100968, 100122, 101367, 101368};

// Runs during static initialisation. The quoted names are separate from the members, so renaming a
// member leaves its quoted name unchanged, and a new field needs its own entry.
const bool kCaptainStatusTypes = [] {
  Engine::TemplateTypes::Register<CaptainStatus>(CaptainStatus::FullName)
      .Inherits<PopupContent>()
      .Field("labelName", &CaptainStatus::labelName)
      .Field("buttonClose", &CaptainStatus::buttonClose)
      .Field("buttonConfirm", &CaptainStatus::buttonConfirm)
      .Field("labelConfirm", &CaptainStatus::labelConfirm)
      .Field("labelTitle", &CaptainStatus::labelTitle)
      .Field("labelValue", &CaptainStatus::labelValue)
      .Field("labelDescription", &CaptainStatus::labelDescription)
      .Field("labelDescriptionValue", &CaptainStatus::labelDescriptionValue);
  return true;
}();

// A row past the end of the list or an empty reference is skipped: with four labels bound, rows 4
// and 5 write nothing.
void SetStatusText(const std::vector<Engine::Ref<Widgets::Label>>& labels, size_t i, const std::string& text) {
  if (i < labels.size() && labels[i]) labels[i]->text(text);
}

}  // namespace

void CaptainStatus::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelName), v(buttonClose), v(buttonConfirm), v(labelConfirm);
  // Goes through the lists by address, so the visitor gets the members' own references and not
  // copies.
  for (auto* list : {&labelTitle, &labelValue, &labelDescription, &labelDescriptionValue}) {
    for (auto& l : *list) v(l);
  }
}

void CaptainStatus::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<CaptainStatus> self(this);
  const auto close = [self] {
    if (self) self->Close();
  };
  Extension::SetClickEvent(buttonClose, close);
  Extension::SetClickEvent(buttonConfirm, close);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  Extension::SetLocalized(labelName, kTextName);
  for (size_t i = 0; i < kStatusTitles.size(); ++i) SetStatusText(labelTitle, i, ToLocalize(kStatusTitles[i]));
}

void CaptainStatus::SetContent(const Data::Target::DataHero::Hero* hero) {
  // Same order as Row; without a captain all six are 0 and each row reads " : 0".
  const std::array<int32_t, 6> values = {hero ? hero->CMDInt() : 0, hero ? hero->SPDInt() : 0,
                                         hero ? hero->ATKInt() : 0, hero ? hero->DEFInt() : 0,
                                         hero ? hero->CHAInt() : 0, hero ? hero->DEVInt() : 0};
  for (size_t i = 0; i < values.size(); ++i) SetStatusText(labelValue, i, Zov::Text::FormatValues(" : {0:N0}", values[i]));
  const bool acquired = hero && hero->IsAccquired();
  // Runs to the longer list and clears before the early return below, so no text of a previous
  // captain remains.
  for (size_t i = 0; i < labelDescription.size() || i < labelDescriptionValue.size(); ++i) {
    SetStatusText(labelDescription, i, std::string());
    SetStatusText(labelDescriptionValue, i, std::string());
  }
  // Past this point hero is not null, because acquired includes that test.
  if (!acquired) return;
  for (size_t i = 0; i < kStatusDescriptions.size(); ++i) SetStatusText(labelDescription, i, ToLocalize(kStatusDescriptions[i]));
  const auto& config = Table::Manager::game_config;
  // Multiplies before rounding down: 10.5 times a factor of 2 shows 21, where the whole-number
  // statistic would give 20.
  SetStatusText(labelDescriptionValue, CMD,
                Zov::Text::FormatValues("{0}", Zov::Number::FloorToInt64(hero->CMD() * config.GetFloat("CMD"))));
  const std::string unit = ToLocalize(kTextSpeedUnit);
  // At most one decimal is shown, so 12.0 reads 12 and 12.5 stays 12.5, followed by the unit.
  SetStatusText(labelDescriptionValue, SPD, Zov::Text::FormatValues("{0:0.#}{1}", hero->SPD() * config.GetFloat("SPD"), unit));
  SetStatusText(labelDescriptionValue, ATK, Zov::Text::FormatValues("{0:0.#}{1}", hero->ATK() * config.GetFloat("ATK"), unit));
  SetStatusText(labelDescriptionValue, DEF, Zov::Text::FormatValues("{0:0.#}{1}", hero->DEF() * config.GetFloat("DEF"), unit));
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
