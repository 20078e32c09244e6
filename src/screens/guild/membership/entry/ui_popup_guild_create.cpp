// The guild founding popup: its input rules and the three requests.
#include "screens/guild/membership/entry/ui_popup_guild_create.h"

#include <memory>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Popup = UiPopupGuildCreate;

// Takes a name, a short name and an introduction and founds a guild with them. The create button
// first runs the local rules, then sends three requests in a chain: name check, short name check,
// founding. Each is sent from the successful answer to the one before, so a refusal or failure
// ends the chain with the popup still open. Success closes the popup and leads to the guild's main
// page.
const bool kCreateTypes = [] {
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &Popup::buttonClose)
      .Field("labelTitle", &Popup::labelTitle)
      .Field("labelNameTitle", &Popup::labelNameTitle)
      .Field("labelNameDesc", &Popup::labelNameDesc)
      .Field("inputName", &Popup::inputName)
      .Field("labelShortNameTitle", &Popup::labelShortNameTitle)
      .Field("labelShortNameDesc", &Popup::labelShortNameDesc)
      .Field("inputShortName", &Popup::inputShortName)
      .Field("labelIntroTitle", &Popup::labelIntroTitle)
      .Field("labelIntroDesc", &Popup::labelIntroDesc)
      .Field("inputIntro", &Popup::inputIntro)
      .Field("labelCost", &Popup::labelCost)
      .Field("labelCostTitle", &Popup::labelCostTitle)
      .Field("buttonCreate", &Popup::buttonCreate)
      .Field("labelCreate", &Popup::labelCreate);
  return true;
}();

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so that the length rules
// treat scripts alike: "aéb" is four bytes and counts 3.
size_t CreateCharacterCount(const std::string& text) {
  size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// Removes the plain space only; tabs and other blanks stay. Going byte by byte cannot split a
// character, as the space byte never occurs inside a longer UTF-8 sequence.
std::string WithoutSpaces(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// An input missing from the layout reads as empty text, which the length rules of LocalCheck then
// refuse for the name and the short name.
std::string ValueOf(const Engine::Ref<DevKit_::Input_::ElementInput>& input) {
  return input ? input->Value() : std::string();
}

}  // namespace

Popup::UiPopupGuildCreate(const UiPopupGuildCreate& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle),
      labelNameTitle(other.labelNameTitle), labelNameDesc(other.labelNameDesc), inputName(other.inputName),
      labelShortNameTitle(other.labelShortNameTitle), labelShortNameDesc(other.labelShortNameDesc),
      inputShortName(other.inputShortName), labelIntroTitle(other.labelIntroTitle),
      labelIntroDesc(other.labelIntroDesc), inputIntro(other.inputIntro), labelCost(other.labelCost),
      labelCostTitle(other.labelCostTitle), buttonCreate(other.buttonCreate), labelCreate(other.labelCreate) {}

void Popup::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 101714);
  X::SetLocalized(labelNameTitle, 101399);
  X::SetLocalized(labelNameDesc, 101716);
  X::SetLocalized(labelShortNameTitle, 101405);
  X::SetLocalized(labelShortNameDesc, 101717);
  X::SetLocalized(labelIntroTitle, 101400);
  X::SetLocalized(labelIntroDesc, 101406);
  X::SetLocalized(labelCostTitle, 101714);
  X::SetLocalized(labelCreate, 101714);
  // The cost is shown just as the config text has it; nothing here computes with it.
  X::SetText(labelCost, Zov::Table::Manager::game_config.GetString("GUILD_CREATE_CASH"));
  Engine::Ref<Popup> self(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(buttonCreate, [self] {
    if (self) self->OnCreateGuild();
  });
  if (inputShortName) {
    // Strips spaces while the player types, so "A B" becomes "AB" at once. The text is written
    // back only if it changed, so a change event raised by that write finds nothing to strip and
    // the listener does not go round in circles.
    inputShortName->OnChange.AddListener([self] {
      if (!self || !self->inputShortName) return;
      const std::string value = self->inputShortName->Value();
      const std::string stripped = WithoutSpaces(value);
      if (stripped != value) self->inputShortName->SetValue(stripped, false);
    });
  }
  if (inputName) inputName->MaxCharacterCount(kNameLimit);
  if (inputShortName) inputShortName->MaxCharacterCount(kShortNameLimit);
  // The introduction's limit comes from the game config, unlike the two name limits, which are
  // constants of the class.
  if (inputIntro) inputIntro->MaxCharacterCount(Zov::Table::Manager::game_config.GetInt("GUILD_INFO_TEXT_LIMIT"));
}

// Emptied on opening, not on waking up: an error box over the popup wakes it
// as it closes, and a refused founding goes back to editing what was typed.
void Popup::OnOpen() {
  PopupContent::OnOpen();
  for (const auto& input : {inputName, inputShortName, inputIntro}) {
    if (input) input->SetValue("", true);
  }
}

std::string Popup::Name() const { return ValueOf(inputName); }
std::string Popup::ShortName() const { return ValueOf(inputShortName); }
std::string Popup::Intro() const { return ValueOf(inputIntro); }

// Returns 0 when both names pass, else the text key of the first rule broken, which the caller
// shows as a toast. The order decides which message the player sees: with both names wrong, the
// one about the name comes first. The introduction is not checked.
int32_t Popup::LocalCheck() const {
  const std::string name = Name();
  const std::string shortName = ShortName();
  const auto& prohibit = Zov::Table::Manager::prohibit_word;
  // The name needs at least three characters: "ab" is refused here, "abc" goes on to the next
  // rule.
  if (CreateCharacterCount(name) <= 2) return 101730;
  // These three tests share one message, so the player is not told which of them failed.
  if (X::HasExceptGuildNameCharacter(name) || X::HasExceptEmptySpaceGuildNameCharacter(name) ||
      prohibit.HasProhibitWordGuild(name)) {
    return 101702;
  }
  // Exactly three characters, no more and no fewer: "AB" and "ABCD" both give 101731. The length
  // is tested before the content, so the message names the simpler mistake first.
  if (CreateCharacterCount(shortName) != 3) return 101731;
  if (X::HasExceptAlphabetCharacter(shortName) || prohibit.HasProhibitWordGuild(shortName)) return 101703;
  return 0;
}

void Popup::OnCreateGuild() {
  // The local rules run first, so input that breaks them costs no request.
  if (const int32_t refusal = LocalCheck(); refusal != 0) {
    Zov::UI::ShowToastMessage(ToLocalize(refusal));
    return;
  }
  Engine::Ref<Popup> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildCheckName>(Name()),
      [self](W::GuildCheckName& name) {
        if (!name.IsSuccess()) return;
        // A true `result` is the refusal here: it shows a toast and stops, and false lets the
        // chain go on.
        if (name.Receive->result) {
          Zov::UI::ShowToastMessage(ToLocalize(100706));
          return;
        }
        // Sent from inside the first answer, so the short name is not asked about until the name
        // has passed.
        Zov::Scene::Ui::SendFor(self,
            std::make_shared<W::GuildCheckShortName>(self->ShortName()),
            [self](W::GuildCheckShortName& shortName) {
              if (!shortName.IsSuccess()) return;
              // Reads as in the name check: true stops the chain, with a message of its own.
              if (shortName.Receive->result) {
                Zov::UI::ShowToastMessage(ToLocalize(101487));
                return;
              }
              std::string intro = self->Intro();
              // A guild is not founded without an introduction: an empty one is replaced by a
              // localized text with the guild's name put in.
              if (intro.empty()) intro = Zov::Text::Format(ToLocalize(103296), self->Name());
              // The new guild is told whatever is open: the membership its
              // answer posts may close the pages under this popup.
              Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
                  std::make_shared<W::GuildCreate>(self->Name(), self->ShortName(), intro, std::string("1")),
                  [](W::GuildCreate& create, const Vantel::Framework::UI::Opening&) {
                    // Uses nothing of the popup, so the toast does not depend on it. What needs
                    // the popup, closing it and changing the page, is left to the second handler.
                    if (create.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(100349));
                  },
                  [self](W::GuildCreate& create) {
                    self->CreateGuildCallback(create);
                  });
            },
            nullptr, nullptr, LockType::Delayed);
      },
      nullptr, nullptr, LockType::Delayed);
}

// On failure it returns before Close, so the popup stays with the typed text and the player can
// try again.
void Popup::CreateGuildCallback(W::GuildCreate& call) {
  if (!call.IsSuccess()) return;
  // The order matters: the popup goes first, then the main page is opened, and the guild page
  // last, so that it is the one the player ends on.
  Close();
  UI_::OpenMainPage();
  UI_::OpenContent<GuildMain::UiGuildMain>(ToLocalize(GuildMain::UiGuildMain::kTextTitle),
                                           UI_::EContentType::information);
}

// Reports the widget references to the visitor, the base's first. A widget added to the class
// belongs here, in the copy constructor and in the template fields.
void Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelNameTitle);
  v(labelNameDesc);
  v(inputName);
  v(labelShortNameTitle);
  v(labelShortNameDesc);
  v(inputShortName);
  v(labelIntroTitle);
  v(labelIntroDesc);
  v(inputIntro);
  v(labelCost);
  v(labelCostTitle);
  v(buttonCreate);
  v(labelCreate);
}

}  // namespace Zov::Scene::Ui::Content::Guild
