// The guild settings page and its sections.
#include "screens/guild/membership/settings/ui_guild_setting.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "data/records/account_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_edit_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "platform/widgets/player_text.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildSetting {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using GuildManager = Zov::Data::Manager::Guild;
using Summary = Zov::Data::Source::Packet::AccountSummary;
using Section = UiGuildSettingSection;
using Instruction = UiGuildSettingInstruction;
using RankName = UiGuildSettingRankName;
using Recruit = UiGuildSettingRecruit;
using Page = UiGuildSetting;
using NameBase = UiGuildSettingNameBase;
using NameSection = UiGuildSettingName;
using ShortNameSection = UiGuildSettingShortName;
using FlagItem = UiGuildSettingFlagChangeItem;
using LanguageItem = UiGuildSettingLanguageItem;
using LanguageSection = UiGuildSettingLanguage;
using FlagSection = UiGuildSettingFlag;
// Lets guild members edit their guild in foldable sections, each shown by permission or to
// assistants. A section sets itself up once, on its first OnEnable, and fills its inputs from the
// stored guild data; folding or unfolding it calls Refresh, which goes back to the stored values.
// An apply button reads the inputs, sends one request and, on success, shows a toast and refreshes
// from the store. The two name sections share a longer path in their base class: gold, local
// rules, a server check, a confirmation, then the change. The page itself only folds, shows and
// lays out the sections.
constexpr int32_t kTextApplied = 103404;

// Section is registered ahead of the types that name it as their base, and NameBase ahead of the
// two name sections. Each Inherits must name the C++ base class, and each string is the member's
// own name.
const bool kSettingTypes = [] {
  Engine::TemplateTypes::Register<Section>(Section::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggle", &Section::toggle)
      .Field("labelTitles", &Section::labelTitles);
  Engine::TemplateTypes::Register<Instruction>(Instruction::FullName)
      .Inherits<Section>()
      .Field("labelCaption", &Instruction::labelCaption)
      .Field("input", &Instruction::input)
      .Field("buttonApply", &Instruction::buttonApply)
      .Field("labelApply", &Instruction::labelApply);
  Engine::TemplateTypes::Register<RankName>(RankName::FullName)
      .Inherits<Section>()
      .Field("labelRanks", &RankName::labelRanks)
      .Field("inputs", &RankName::inputs)
      .Field("spriteValid", &RankName::spriteValid)
      .Field("spriteInvalid", &RankName::spriteInvalid)
      .Field("buttonApply", &RankName::buttonApply)
      .Field("labelApply", &RankName::labelApply);
  Engine::TemplateTypes::Register<Recruit>(Recruit::FullName)
      .Inherits<Section>()
      .Field("toggleFree", &Recruit::toggleFree)
      .Field("toggleApproval", &Recruit::toggleApproval)
      .Field("labelFree", &Recruit::labelFree)
      .Field("labelApproval", &Recruit::labelApproval)
      .Field("inputLevel", &Recruit::inputLevel)
      .Field("labelLevel", &Recruit::labelLevel)
      .Field("inputForce", &Recruit::inputForce)
      .Field("labelForce", &Recruit::labelForce)
      .Field("buttonApply", &Recruit::buttonApply)
      .Field("labelApply", &Recruit::labelApply);
  // Serves only as a base, so its name is written out here; the two types after it add no fields
  // of their own and get all their widgets from it.
  Engine::TemplateTypes::Register<NameBase>("Zov.Scene.Ui.Content.Guild.GuildSetting.UiGuildSettingNameBase")
      .Inherits<Section>()
      .Field("labelWarning", &NameBase::labelWarning)
      .Field("input", &NameBase::input)
      .Field("buttonChange", &NameBase::buttonChange)
      .Field("labelChange", &NameBase::labelChange)
      .Field("labelPrice", &NameBase::labelPrice);
  Engine::TemplateTypes::Register<NameSection>(NameSection::FullName).Inherits<NameBase>();
  Engine::TemplateTypes::Register<ShortNameSection>(ShortNameSection::FullName).Inherits<NameBase>();
  Engine::TemplateTypes::Register<LanguageItem>(LanguageItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("label", &LanguageItem::label)
      .Field("toggle", &LanguageItem::toggle);
  Engine::TemplateTypes::Register<LanguageSection>(LanguageSection::FullName)
      .Inherits<Section>()
      .Field("widgetContents", &LanguageSection::widgetContents)
      .Field("itemTemplate", &LanguageSection::itemTemplate)
      .Field("toggleGroup", &LanguageSection::toggleGroup)
      .Field("grid", &LanguageSection::grid)
      .Field("buttonApply", &LanguageSection::buttonApply)
      .Field("labelApply", &LanguageSection::labelApply);
  Engine::TemplateTypes::Register<FlagItem>(FlagItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteFlags", &FlagItem::spriteFlags)
      .Field("labelCodes", &FlagItem::labelCodes)
      .Field("button", &FlagItem::button);
  Engine::TemplateTypes::Register<FlagSection>(FlagSection::FullName)
      .Inherits<Section>()
      .Field("flagItem", &FlagSection::flagItem);
  Engine::TemplateTypes::Register<UiGuildSettingSocial>(UiGuildSettingSocial::FullName)
      .Inherits<Section>()
      .Field("labelCaption", &UiGuildSettingSocial::labelCaption)
      .Field("input", &UiGuildSettingSocial::input)
      .Field("buttonApply", &UiGuildSettingSocial::buttonApply)
      .Field("labelApply", &UiGuildSettingSocial::labelApply);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("scrollView", &Page::scrollView)
      .Field("table", &Page::table)
      .Field("instruction", &Page::instruction)
      .Field("recruit", &Page::recruit)
      .Field("rankName", &Page::rankName)
      .Field("name", &Page::name)
      .Field("shortName", &Page::shortName)
      .Field("flag", &Page::flag)
      .Field("language", &Page::language)
      .Field("social", &Page::social);
  return true;
}();

// Without guild data the answer is no, so a section that depends on a permission alone stays
// hidden.
bool SettingHas(T::GuildPermission permission) {
  auto guild = GuildManager::GuildData();
  return guild && guild->HasPermission(permission);
}

bool SettingIsAssistant() {
  auto members = GuildManager::GuildMemberList();
  // Both the member list and the player's own entry can be missing; either case ends as "not an
  // assistant".
  auto mine = members ? members->GetGuildMemeber(Zov::Data::Source::Packet::RecordContext::MyAccountId()) : nullptr;
  return mine && mine->HasGuildPosition(static_cast<int32_t>(Summary::GuildPosition::assistant));
}

// Characters, not bytes: a name in any script counts as it reads.
int32_t SettingLength(const std::string& text) {
  int32_t count = 0;
  for (unsigned char c : text) {
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so only other
    // bytes are counted. "é" is the bytes C3 A9: C3 counts, A9 does not, and the length is 1.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// A template, since the sections and sprites passed in have different types; a reference the
// template left empty is skipped.
template <class C>
void SettingShow(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

void SettingApplied() { Zov::UI::ShowToastMessage(ToLocalize(kTextApplied)); }

// A change the guild took is told whatever is open: the guild it posts may
// redraw the sections, and the player may have left the page.
template <class Call>
void SettingAppliedOn(Call& call, const Vantel::Framework::UI::Opening&) {
  // The opening is not used: it is there so that the function fits the callback SendThen takes. A
  // refused change shows no toast from here.
  if (call.IsSuccess()) SettingApplied();
}

// A recruitment number: none for an empty input or the "-" of no condition,
// the cap for text that does not read as a number, and never above the cap.
template <class N>
N SettingNumber(const std::string& text, N cap) {
  if (text.empty() || text == "-") return 0;
  N value = 0;
  // Both tests are needed. "12a" reads 12 but stops before the end of the text, and "99999999999"
  // for an int32_t reports an out-of-range error; both give the cap.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return cap;
  // With a cap of 100, "250" gives 100 and "40" stays 40.
  return value > cap ? cap : value;
}

}  // namespace

// ---- section ----

Section::UiGuildSettingSection(const UiGuildSettingSection& other)
    : UiFrame(other), toggle(other.toggle), labelTitles(other.labelTitles) {}

// OnEnable can run many times, but the listener and the set-up must be added once; without the
// flag each showing would add another listener. The copy constructor leaves the flag out, so a
// copied section does its own set-up.
void Section::OnEnable() {
  UiFrame::OnEnable();
  if (_activated) return;
  _activated = true;
  if (toggle) {
    Engine::Ref<Section> self(this);
    // Runs on folding as well as unfolding, whatever the new state. Text typed but not applied is
    // therefore replaced by the stored values.
    toggle->OnToggleChange.AddListener([self](bool) {
      if (self) self->Refresh();
    });
  }
  FirstActivation();
}

// A section can carry its title on several labels, for instance one for each toggle state; all of
// them get the same text.
void Section::SetTitle(int32_t text) {
  for (const auto& label : labelTitles) X::SetLocalized(label, text);
}

void Section::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggle);
  for (auto& label : labelTitles) v(label);
}

// ---- introduction ----

Instruction::UiGuildSettingInstruction(const UiGuildSettingInstruction& other)
    : Section(other), labelCaption(other.labelCaption), input(other.input), buttonApply(other.buttonApply),
      labelApply(other.labelApply) {}

// Sets the length limit before Refresh puts the stored text into the input.
void Instruction::FirstActivation() {
  SetTitle(101421);
  X::SetLocalized(labelCaption, 101406);
  X::SetLocalized(labelApply, 101673);
  if (input) input->MaxCharacterCount(Zov::Table::Manager::game_config.GetInt("GUILD_INFO_TEXT_LIMIT"));
  Engine::Ref<Instruction> self(this);
  X::SetClickEvent(buttonApply, [self] { if (self) self->OnClickChangeGuildAd(); });
  Refresh();
}

// Shows the stored introduction, or an empty input when there is no guild data.
void Instruction::Refresh() {
  auto guild = GuildManager::GuildData();
  if (input) input->SetValue(guild ? guild->ad : std::string(), false);
}

// Sends the text as typed; a missing input counts as empty text. The toast and the refresh are
// separate callbacks, so the toast does not depend on this section still being there.
void Instruction::OnClickChangeGuildAd() {
  Engine::Ref<Instruction> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildEditAdNotice>(1, input ? input->Value() : std::string()),
      &SettingAppliedOn<W::GuildEditAdNotice>,
      [self](W::GuildEditAdNotice& call) {
        // Goes back to the stored text, so the input shows what the guild now holds and not just
        // what was typed.
        if (call.IsSuccess()) self->Refresh();
      });
}

void Instruction::VisitReferences(Engine::ReferenceVisitor& v) {
  Section::VisitReferences(v);
  v(labelCaption);
  v(input);
  v(buttonApply);
  v(labelApply);
}

// ---- rank names ----

RankName::UiGuildSettingRankName(const UiGuildSettingRankName& other)
    : Section(other), labelRanks(other.labelRanks), inputs(other.inputs), spriteValid(other.spriteValid),
      spriteInvalid(other.spriteInvalid), buttonApply(other.buttonApply), labelApply(other.labelApply) {}

void RankName::FirstActivation() {
  SetTitle(101415);
  X::SetLocalized(labelApply, 101673);
  constexpr int32_t kRankTexts[] = {102649, 102650, 102651, 102652, 102653};
  // Stops at the shorter of the two lists: a template with three rank labels uses the first three
  // texts, and labels past the fifth keep what they have.
  for (size_t i = 0; i < labelRanks.size() && i < std::size(kRankTexts); ++i) X::SetLocalized(labelRanks[i], kRankTexts[i]);
  const int32_t maxLength = Zov::Table::Manager::game_config.GetInt("GUILD_RANK_NAME_LEN_MAX");
  // Must be set before Refresh at the end of this method, which calls Check and through it
  // IsValid, where the minimum is read.
  _minLength = Zov::Table::Manager::game_config.GetInt("GUILD_RANK_NAME_LEN_MIN");
  Engine::Ref<RankName> self(this);
  for (size_t k = 0; k < inputs.size(); ++k) {
    if (!inputs[k]) continue;
    inputs[k]->MaxCharacterCount(maxLength);
    // k is captured by value, so each listener keeps the index of its own input after the loop has
    // moved on.
    inputs[k]->OnChange.AddListener([self, k] {
      if (self) self->Check(k);
    });
  }
  X::SetClickEvent(buttonApply, [self] { if (self) self->OnClickChangeGuildRankName(); });
  Refresh();
}

// A rank without a stored name gets an empty input, so that no earlier text is left standing.
void RankName::Refresh() {
  auto guild = GuildManager::GuildData();
  for (size_t k = 0; k < inputs.size(); ++k) {
    if (!inputs[k]) continue;
    const std::string name = guild && k < guild->rank_names.size() ? guild->rank_names[k] : std::string();
    inputs[k]->SetValue(name, true);
    // Called directly, so the marks are right even if setting the value raises no change event.
    Check(k);
  }
}

// The same three rules as in OnClickChangeGuildRankName, but with a plain yes or no for the marks;
// a change to one method belongs in the other too. With a minimum of 2, "é" fails although it
// takes two bytes.
bool RankName::IsValid(size_t k) const {
  if (k >= inputs.size() || !inputs[k]) return false;
  const std::string& text = inputs[k]->Value();
  return SettingLength(text) >= _minLength && !X::HasExceptCharacter(text) &&
         !Zov::Table::Manager::prohibit_word.HasProhibitWordGuild(text);
}

// Shows one mark of the pair and hides the other. The mark lists may be shorter than the list of
// inputs, so each index is checked.
void RankName::Check(size_t k) {
  const bool valid = IsValid(k);
  if (k < spriteValid.size()) SettingShow(spriteValid[k], valid);
  if (k < spriteInvalid.size()) SettingShow(spriteInvalid[k], !valid);
}

// All names go in one request or none do: the first bad one shows its message and ends the method
// before anything is sent.
void RankName::OnClickChangeGuildRankName() {
  const int32_t minLength = Zov::Table::Manager::game_config.GetInt("GUILD_RANK_NAME_LEN_MIN");
  std::vector<std::string> names;
  for (const auto& input : inputs) {
    // A missing input is treated as an empty name and not skipped, since skipping it would move
    // the later names up one rank.
    const std::string text = input ? input->Value() : std::string();
    if (SettingLength(text) < minLength) {
      Zov::UI::ShowToastMessage(ToLocalize(100707));
      return;
    }
    if (X::HasExceptCharacter(text) || Zov::Table::Manager::prohibit_word.HasProhibitWordGuild(text)) {
      Zov::UI::ShowToastMessage(ToLocalize(103132));
      return;
    }
    // The position in the list tells which rank a name belongs to, in the same order in which
    // Refresh reads rank_names.
    names.push_back(text);
  }
  Engine::Ref<RankName> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildEditRankNames>(std::move(names)),
      &SettingAppliedOn<W::GuildEditRankNames>,
      [self](W::GuildEditRankNames& call) {
        if (call.IsSuccess()) self->OnChangeRankName();
      });
}

void RankName::OnChangeRankName() { Refresh(); }

void RankName::VisitReferences(Engine::ReferenceVisitor& v) {
  Section::VisitReferences(v);
  for (auto& label : labelRanks) v(label);
  for (auto& input : inputs) v(input);
  for (auto& sprite : spriteValid) v(sprite);
  for (auto& sprite : spriteInvalid) v(sprite);
  v(buttonApply);
  v(labelApply);
}

// ---- recruitment ----

Recruit::UiGuildSettingRecruit(const UiGuildSettingRecruit& other)
    : Section(other), toggleFree(other.toggleFree), toggleApproval(other.toggleApproval), labelFree(other.labelFree),
      labelApproval(other.labelApproval), inputLevel(other.inputLevel), labelLevel(other.labelLevel),
      inputForce(other.inputForce), labelForce(other.labelForce), buttonApply(other.buttonApply),
      labelApply(other.labelApply) {}

// Sets the texts, ties the apply button to both number inputs and ends with Refresh, which loads
// the guild's present conditions.
void Recruit::FirstActivation() {
  SetTitle(103461);
  X::SetLocalized(labelFree, 101407);
  X::SetLocalized(labelApproval, 101408);
  X::SetLocalized(labelLevel, 101409);
  X::SetLocalized(labelForce, 103348);
  X::SetLocalized(labelApply, 101673);
  for (const auto& input : {inputLevel, inputForce}) {
    if (input) input->AddFocusButton({buttonApply});
  }
  Engine::Ref<Recruit> self(this);
  X::SetClickEvent(buttonApply, [self] { if (self) self->OnClickChangeGuildJoin(); });
  Refresh();
}

void Recruit::Refresh() {
  auto guild = GuildManager::GuildData();
  // 0 is free joining, 1 is joining by approval, and 2 switches both toggles off. Missing guild
  // data counts as 2.
  const int32_t joinType = guild ? guild->join_type : 2;
  if (toggleFree) toggleFree->SetToggle(joinType == 0, true);
  if (toggleApproval) toggleApproval->SetToggle(joinType == 1, true);
  const int32_t level = guild ? guild->join_level : 0;
  const int64_t force = guild ? guild->join_force : 0;
  // A stored 0 means no condition and is shown as "-". SettingNumber turns "-" back into 0, so
  // applying without an edit leaves the condition as it was.
  if (inputLevel) inputLevel->SetValue(level == 0 ? "-" : std::to_string(level), true);
  if (inputForce) inputForce->SetValue(force == 0 ? "-" : std::to_string(force), true);
}

void Recruit::OnClickChangeGuildJoin() {
  // The limit is put on the number here, at sending, and not while the player types; the refresh
  // after a success then shows the stored value.
  const int32_t level = SettingNumber<int32_t>(inputLevel ? inputLevel->Value() : std::string(), kMaxLevel);
  const int64_t force = SettingNumber<int64_t>(inputForce ? inputForce->Value() : std::string(), kMaxForce);
  // Mirrors the mapping in Refresh. If both toggles were on, free would win, as it is tested
  // first.
  const int32_t joinType = toggleFree && toggleFree->IsToggle() ? 0 : toggleApproval && toggleApproval->IsToggle() ? 1 : 2;
  Engine::Ref<Recruit> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildEditJoinCondition>(joinType, level, force),
      &SettingAppliedOn<W::GuildEditJoinCondition>,
      [self](W::GuildEditJoinCondition& call) {
        if (call.IsSuccess()) self->Refresh();
      });
}

void Recruit::VisitReferences(Engine::ReferenceVisitor& v) {
  Section::VisitReferences(v);
  v(toggleFree);
  v(toggleApproval);
  v(labelFree);
  v(labelApproval);
  v(inputLevel);
  v(labelLevel);
  v(inputForce);
  v(labelForce);
  v(buttonApply);
  v(labelApply);
}

// ---- name and short name ----

NameBase::UiGuildSettingNameBase(const UiGuildSettingNameBase& other)
    : Section(other), labelWarning(other.labelWarning), input(other.input), buttonChange(other.buttonChange),
      labelChange(other.labelChange), labelPrice(other.labelPrice) {}

// The derived class names the config entry, so the name and the short name each have their own
// price. The value is widened to 64 bits to be compared with the gold.
int64_t NameBase::PriceOf() const { return Zov::Table::Manager::game_config.GetInt(NameTexts().priceKey); }

// Shared by both name sections; what differs comes from NameTexts, which the derived class
// supplies.
void NameBase::FirstActivation() {
  const Texts texts = NameTexts();
  SetTitle(texts.title);
  X::SetLocalized(labelChange, 101404);
  X::SetLocalized(labelWarning, texts.warning);
  Engine::Ref<NameBase> self(this);
  if (input) {
    input->OnChange.AddListener([self] {
      if (self) self->OnInputChange();
    });
  }
  X::SetClickEvent(buttonChange, [self] { if (self) self->OnClickChange(); });
  Refresh();
}

void NameBase::Refresh() {
  if (input) input->SetValue(Current(), true);
  auto cash = Zov::Data::Manager::Common::Cash();
  // Without wallet data the player counts as having 0 gold, so the label still shows the price.
  X::SetNeed(labelPrice, cash ? cash->gold : 0, PriceOf(), 1);
  // Called directly to set the button from the value just loaded, which equals the current name,
  // so the button turns grey. The call reaches the short name's override where there is one.
  OnInputChange();
}

void NameBase::OnInputChange() {
  // An unchanged name cannot be sent.
  if (buttonChange) buttonChange->SetGrayScaler(!input || input->Value() == Current());
}

// The tests run from cheap to costly: gold, then the local rules, then the server's check for a
// taken name, and the confirmation box last. Each failure ends the method with its own message or
// popup, so the player sees one at a time.
void NameBase::OnClickChange() {
  const int64_t price = PriceOf();
  auto cash = Zov::Data::Manager::Common::Cash();
  if (!cash || !cash->IsEnough(price)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  const std::string text = input ? input->Value() : std::string();
  // 0 means no objection; any other value is itself the id of the text to show.
  if (const int32_t refusal = LocalRefusal(text); refusal != 0) {
    Zov::UI::ShowToastMessage(ToLocalize(refusal));
    return;
  }
  Engine::Ref<NameBase> self(this);
  // The price is captured, so the confirmation shows the same amount the gold was tested against.
  SendCheck(text, [self, price](bool taken) {
    if (!self) return;
    const Texts texts = self->NameTexts();
    if (taken) {
      Zov::UI::ShowToastMessage(ToLocalize(texts.taken));
      return;
    }
    Zov::UI::OpenMessageboxUseGold(ToLocalize(texts.confirm), price, [self](Result result) {
      // The section may have gone while the box was open, so the reference is tested again after
      // the answer.
      if (result != Result::Yes || !self) return;
      self->SendChange(self->input ? self->input->Value() : std::string(), [self] {
        if (self) self->OnChangeName();
      });
    }, false, true);
  });
}

// Refresh loads the stored name and the gold left, and works out the button's state again.
void NameBase::OnChangeName() {
  if (buttonChange) buttonChange->SetGrayScaler(true);
  Refresh();
}

void NameBase::VisitReferences(Engine::ReferenceVisitor& v) {
  Section::VisitReferences(v);
  v(labelWarning);
  v(input);
  v(buttonChange);
  v(labelChange);
  v(labelPrice);
}

// The values follow the order of the fields in Texts; as four of them are plain text ids, a
// swapped pair would still compile and show the wrong message.
NameBase::Texts NameSection::NameTexts() const { return {101414, 101716, 100706, 101396, "GUILD_CHANGE_NAME1_CASH"}; }

std::string NameSection::Current() const {
  auto guild = GuildManager::GuildData();
  return guild ? guild->name : std::string();
}

int32_t NameSection::LocalRefusal(const std::string& text) const {
  // Three characters is the least: "AB" is refused here with its own message, before the character
  // and word rules are looked at.
  if (SettingLength(text) <= 2) return 101730;
  if (X::HasExceptGuildNameCharacter(text) || X::HasExceptEmptySpaceGuildNameCharacter(text) ||
      Zov::Table::Manager::prohibit_word.HasProhibitWordGuild(text)) {
    return 101702;
  }
  return 0;
}

// onAnswer gets true when the name is taken. If the call fails it is not run at all, so neither
// the "taken" message nor the confirmation follows.
void NameSection::SendCheck(const std::string& text, std::function<void(bool)> onAnswer) {
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildCheckName>(text),
      [onAnswer = std::move(onAnswer)](W::GuildCheckName& call) {
        if (call.IsSuccess() && onAnswer) onAnswer(call.Receive->result);
      },
      nullptr, nullptr, LockType::Delayed);
}

// onChanged runs only after a success, so a refused change leaves the typed text in the input.
void NameSection::SendChange(const std::string& text, std::function<void()> onChanged) {
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildEditName>(text), &SettingAppliedOn<W::GuildEditName>,
      [onChanged = std::move(onChanged)](W::GuildEditName& call) {
        if (call.IsSuccess() && onChanged) onChanged();
      });
}

NameBase::Texts ShortNameSection::NameTexts() const {
  return {103400, 101717, 101487, 101395, "GUILD_CHANGE_NAME2_CASH"};
}

std::string ShortNameSection::Current() const {
  auto guild = GuildManager::GuildData();
  return guild ? guild->short_name : std::string();
}

int32_t ShortNameSection::LocalRefusal(const std::string& text) const {
  // The character check comes first: "AB!" is refused for its character.
  if (X::HasExceptAlphabetCharacter(text)) return 101703;
  // Exactly three characters: "AB" and "ABCD" both get this message. It is the same text as the
  // section's warning label.
  if (SettingLength(text) != 3) return 101717;
  if (Zov::Table::Manager::prohibit_word.HasProhibitWordGuild(text)) return 101703;
  return 0;
}

// Takes spaces out as they are typed, then lets the base set the button, so the comparison with
// the current short name uses the cleaned value.
void ShortNameSection::OnInputChange() {
  if (input) {
    std::string value = input->Value();
    // std::remove only moves the kept characters forward and returns the new end; the erase below
    // cuts off the rest. "A B" becomes "AB".
    const auto spaceless = std::remove(value.begin(), value.end(), ' ');
    // The input is written only if a space was found, so a change event raised by that write finds
    // nothing more to remove and the calls end.
    if (spaceless != value.end()) {
      value.erase(spaceless, value.end());
      input->SetValue(value, false);
    }
  }
  NameBase::OnInputChange();
}

// Same contract as the guild name's check: true means taken, and a failed call gives no answer.
void ShortNameSection::SendCheck(const std::string& text, std::function<void(bool)> onAnswer) {
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildCheckShortName>(text),
      [onAnswer = std::move(onAnswer)](W::GuildCheckShortName& call) {
        if (call.IsSuccess() && onAnswer) onAnswer(call.Receive->result);
      },
      nullptr, nullptr, LockType::Delayed);
}

void ShortNameSection::SendChange(const std::string& text, std::function<void()> onChanged) {
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildEditShortName>(text), &SettingAppliedOn<W::GuildEditShortName>,
      [onChanged = std::move(onChanged)](W::GuildEditShortName& call) {
        if (call.IsSuccess() && onChanged) onChanged();
      });
}

// ---- language ----

LanguageItem::UiGuildSettingLanguageItem(const UiGuildSettingLanguageItem& other)
    : UiFrame(other), label(other.label), toggle(other.toggle) {}

// Keeps the language key beside the shown text, because the key is what Refresh compares and
// OnClickApply sends; the text depends on the player's language.
void LanguageItem::Set(const std::string& language, const std::string& text) {
  _language = language;
  X::SetText(label, text);
}

void LanguageItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(label);
  v(toggle);
}

LanguageSection::UiGuildSettingLanguage(const UiGuildSettingLanguage& other)
    : Section(other), widgetContents(other.widgetContents), itemTemplate(other.itemTemplate),
      toggleGroup(other.toggleGroup), grid(other.grid), buttonApply(other.buttonApply), labelApply(other.labelApply) {}

// Builds one row for each language in the table, once. Later refreshes only move the selection, so
// the rows are kept in _items.
void LanguageSection::FirstActivation() {
  SetTitle(103401);
  X::SetLocalized(labelApply, 101673);
  // Measured before the height is changed below, as the new height is worked out from this one.
  if (widgetContents) _baseHeight = widgetContents->height();
  if (grid) _cellHeight = grid->cellHeight;
  Engine::Ref<LanguageSection> self(this);
  X::SetClickEvent(buttonApply, [self] { if (self) self->OnClickApply(); });
  auto guild = GuildManager::GuildData();
  const std::string locale = guild ? guild->locale : std::string();
  if (itemTemplate && grid) {
    for (const auto& [key, row] : Zov::Table::Manager::guild_language.dicData) {
      (void)key;
      if (!row) continue;
      auto copy = Engine::Instantiate(itemTemplate->sceneObject(), grid->transform(), false);
      auto item = copy ? copy->GetComponent<LanguageItem>() : Engine::Ref<LanguageItem>();
      if (!item) continue;
      // The copy is switched on itself, so the row shows even when it was made from a switched-off
      // template.
      copy->SetActive(true);
      item->Set(row->KEY, ToLocalize(row->NAME_));
      // Selects the guild's present language while the rows are built, which is why this method
      // does not call Refresh.
      if (item->toggle) item->toggle->SetToggle(row->KEY == locale, false);
      _items.push_back(item);
    }
  }
  // A grid with no limit per line reports 0 here; taking 1 instead avoids a division by zero and
  // gives each row a line.
  const int perLine = grid && grid->maxPerLine > 0 ? grid->maxPerLine : 1;
  if (widgetContents) {
    // With a base of 60, cells 40 high, 12 items and 3 per line this gives 60 + 40 * 4 = 220. The
    // division is on whole numbers.
    widgetContents->height(_baseHeight + static_cast<int>(_cellHeight) * (static_cast<int>(_items.size()) / perLine));
  }
  // Hidden only after the copies are made, and before the grid is laid out, so the template does
  // not show as an extra row.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  if (grid) grid->Reposition();
  // Comes last, when the rows exist and the group can find their toggles.
  if (toggleGroup) toggleGroup->Refresh();
}

// Puts the selection back on the stored language; without guild data the locale is empty and
// matches no ordinary key.
void LanguageSection::Refresh() {
  auto guild = GuildManager::GuildData();
  const std::string locale = guild ? guild->locale : std::string();
  for (const auto& item : _items) {
    if (item && item->toggle) item->toggle->SetToggle(item->Language() == locale, true);
  }
}

// Sends the language of the switched-on row. It relies on the toggle group to keep one row on, as
// the loop does not stop at the first. With none on, nothing is sent.
void LanguageSection::OnClickApply() {
  for (const auto& item : _items) {
    if (!item || !item->toggle || !item->toggle->IsToggle()) continue;
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
        std::make_shared<W::GuildEditLocale>(item->Language()), &SettingAppliedOn<W::GuildEditLocale>);
  }
}

void LanguageSection::VisitReferences(Engine::ReferenceVisitor& v) {
  Section::VisitReferences(v);
  v(widgetContents);
  v(itemTemplate);
  v(toggleGroup);
  v(grid);
  v(buttonApply);
  v(labelApply);
  // The rows are made at run time and are not registered as a field, but they are references too
  // and have to be visited.
  for (auto& item : _items) v(item);
}

// ---- country flag ----

FlagItem::UiGuildSettingFlagChangeItem(const UiGuildSettingFlagChangeItem& other)
    : UiFrame(other), spriteFlags(other.spriteFlags), labelCodes(other.labelCodes), button(other.button) {}

// Shows one code on all labels and flag sprites of the item. The code is escaped for the labels,
// which read markup, but goes to the sprites as it is.
void FlagItem::Set(const std::string& flag) {
  for (const auto& label : labelCodes) X::SetText(label, Widgets::EscapeMarkup(flag));
  for (const auto& sprite : spriteFlags) X::SetIconFlag(sprite, flag);
}

void FlagItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& s : spriteFlags) v(s);
  for (auto& l : labelCodes) v(l);
  v(button);
}

FlagSection::UiGuildSettingFlag(const UiGuildSettingFlag& other) : Section(other), flagItem(other.flagItem) {}

void FlagSection::FirstActivation() {
  SetTitle(103192);
  Engine::Ref<FlagSection> self(this);
  // The button belongs to the flag item, so a template without that item leaves the section with
  // no click handler.
  if (flagItem) X::SetClickEvent(flagItem->button, [self] { if (self) self->OnClickChangeGuildCountry(); });
  RefreshCountryFlag();
}

// Reads the flag from the stored guild data; with none, the item is set to an empty code.
void FlagSection::RefreshCountryFlag() {
  auto guild = GuildManager::GuildData();
  if (flagItem) flagItem->Set(guild ? guild->nation : std::string());
}

// Opens the country picker with the present flag and sends the change from the picker's callback,
// so leaving the picker without a choice sends nothing from here.
void FlagSection::OnClickChangeGuildCountry() {
  using Picker = Zov::Scene::Ui::Content::CountryFlag::UiCountryFlagChange;
  auto guild = GuildManager::GuildData();
  auto picker = UI_::OpenContent<Picker>(ToLocalize(103192));
  if (!picker) return;
  Engine::Ref<FlagSection> self(this);
  picker->SetContent(guild ? guild->nation : std::string(), [self](const std::string& code) {
    // The pick comes later, with another page on top, so the opening is taken from the held
    // reference and not from this.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
        std::make_shared<W::GuildEditNation>(code), &SettingAppliedOn<W::GuildEditNation>, nullptr,
        [self](W::GuildEditNation&) { self->RefreshCountryFlag(); });
  });
}

void FlagSection::VisitReferences(Engine::ReferenceVisitor& v) {
  Section::VisitReferences(v);
  v(flagItem);
}

// ---- social link ----

UiGuildSettingSocial::UiGuildSettingSocial(const UiGuildSettingSocial& other)
    : Section(other), labelCaption(other.labelCaption), input(other.input), buttonApply(other.buttonApply),
      labelApply(other.labelApply) {}

// Sets the texts and the click handler only; unlike the other sections, it loads no stored value
// here.
void UiGuildSettingSocial::FirstActivation() {
  SetTitle(103403);
  X::SetLocalized(labelCaption, 103410);
  X::SetLocalized(labelApply, 101673);
  Engine::Ref<UiGuildSettingSocial> self(this);
  X::SetClickEvent(buttonApply, [self] {
    if (self) self->OnClickChangeGuildSocial();
  });
}

void UiGuildSettingSocial::VisitReferences(Engine::ReferenceVisitor& v) {
  Section::VisitReferences(v);
  v(labelCaption);
  v(input);
  v(buttonApply);
  v(labelApply);
}

// ---- page ----

Page::UiGuildSetting(const UiGuildSetting& other)
    : UiPageForZov(other), scrollView(other.scrollView), table(other.table), instruction(other.instruction),
      recruit(other.recruit), rankName(other.rankName), name(other.name), shortName(other.shortName),
      flag(other.flag), language(other.language), social(other.social) {}

// Lists the sections that the page folds and listens to, as references to their common base. The
// place in the list is the index handed to Reposition: instruction is 0 and flag is 6. social is
// left out.
std::vector<Engine::Ref<Section>> Page::Sections() const {
  return {Engine::Ref<Section>(instruction.Get()), Engine::Ref<Section>(recruit.Get()),
          Engine::Ref<Section>(name.Get()), Engine::Ref<Section>(shortName.Get()),
          Engine::Ref<Section>(language.Get()), Engine::Ref<Section>(rankName.Get()),
          Engine::Ref<Section>(flag.Get())};
}

void Page::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<Page> self(this);
  int index = 0;
  for (const auto& section : Sections()) {
    if (section && section->toggle) {
      // Listens beside the section's own listener: the section refreshes its content, while the
      // page moves its neighbours. index is captured by value, so each listener keeps its own.
      section->toggle->OnToggleChange.AddListener([self, index](bool on) {
        if (self) self->Reposition(index, on);
      });
    }
    // Counts missing sections too, so an index still matches the place in Sections.
    ++index;
  }
}

// Call on each opening of the page: the permissions and the position are read afresh, so a member
// whose rank has changed sees the right sections.
void Page::SetContent() {
  // Folds everything first, so that the page opens with titles only, whatever was left open the
  // last time.
  for (const auto& section : Sections()) {
    if (section && section->toggle) section->toggle->SetToggle(false, false);
  }
  using GP = T::GuildPermission;
  const bool assistant = SettingIsAssistant();
  SettingShow(instruction, SettingHas(GP::CHANGE_AD));
  SettingShow(recruit, SettingHas(GP::CHANGE_JOIN_CONDITION));
  SettingShow(name, SettingHas(GP::CHANGE_NAME));
  SettingShow(shortName, SettingHas(GP::CHANGE_SHORT_NAME));
  // An assistant gets rank names, language and flag even without the permission; the four sections
  // above depend on the permission alone.
  SettingShow(rankName, SettingHas(GP::CHANGE_RANK_NAME) || assistant);
  SettingShow(language, SettingHas(GP::CHANGE_LANGUAGE) || assistant);
  SettingShow(flag, SettingHas(GP::CHANGE_NATION) || assistant);
  SettingShow(social, false);
  Zov::Scene::Ui::ExtensionUIScrollView::ResetPositionDelayed(scrollView);
  // Laid out after the sections are shown or hidden, so that hidden ones leave no gap.
  if (table) table->Reposition();
}

// Neither argument is used: the whole table is laid out again, whichever section changed and
// whichever way.
void Page::Reposition(int, bool) {
  // An unfolded section pushes the following ones down.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
  if (table) table->Reposition();
}

// Takes in social as well, which Sections leaves out, so this list cannot be replaced by a loop
// over Sections.
void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(scrollView);
  v(table);
  v(instruction);
  v(recruit);
  v(rankName);
  v(name);
  v(shortName);
  v(flag);
  v(language);
  v(social);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildSetting
