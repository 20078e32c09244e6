// The guild recommendation popup and the joined popup.
#include "screens/guild/membership/recommend/ui_popup_guild_recommend.h"

#include <memory>

#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/settings/system_data.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_join_info.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Recommend = UiPopupGuildRecommend;
using Joined = UiPopupGuildJoined;

// Offers one recommended guild in a popup and confirms a join made from it in a second popup. The
// recommendation is read from the guild store at set-up and again on waking, and a bound event
// brings later ones; all of them go through RefreshByReceive, which fills the labels and guildKey
// together. The left button carries guildKey to the guild's information page, and the right one
// sends it to the server as a join request. The joined popup opens only from the answer to that
// request and gets its texts from chained setters once it is open.
const bool kRecommendTypes = [] {
  // A widget reference added to either popup goes in three places: this registration, the copy
  // constructor and VisitReferences. guildKey is in none of them, so a copy starts with 0 until
  // RefreshByReceive sets it.
  Engine::TemplateTypes::Register<Recommend>(Recommend::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &Recommend::buttonClose)
      .Field("buttonLeft", &Recommend::buttonLeft)
      .Field("buttonRight", &Recommend::buttonRight)
      .Field("labelTitle", &Recommend::labelTitle)
      .Field("labelNickname", &Recommend::labelNickname)
      .Field("labelFullName", &Recommend::labelFullName)
      .Field("labelLanguageTitle", &Recommend::labelLanguageTitle)
      .Field("labelLanguage", &Recommend::labelLanguage)
      .Field("labelMessage", &Recommend::labelMessage)
      .Field("labelLeft", &Recommend::labelLeft)
      .Field("labelRight", &Recommend::labelRight)
      .Field("spriteEmblem", &Recommend::spriteEmblem)
      .Field("spriteFlag", &Recommend::spriteFlag)
      .Field("table", &Recommend::table);
  Engine::TemplateTypes::Register<Joined>(Joined::FullName)
      .Inherits<PopupContent>()
      .Field("buttonCloses", &Joined::buttonCloses)
      .Field("labelTitle", &Joined::labelTitle)
      .Field("labelFullName", &Joined::labelFullName)
      .Field("labelInfo", &Joined::labelInfo)
      .Field("buttonCenter", &Joined::buttonCenter)
      .Field("labelCenter", &Joined::labelCenter);
  return true;
}();

// The labels read square-bracket markup, so both parts are escaped; a guild name holding
// "[00FF00]" would otherwise colour the label instead of showing as typed.
std::string FullNameOf(const std::string& shortName, const std::string& name) {
  return Widgets::EscapedTag(shortName) + Widgets::EscapeMarkup(name);
}

}  // namespace

// ---- recommendation ----

Recommend::UiPopupGuildRecommend(const UiPopupGuildRecommend& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonLeft(other.buttonLeft), buttonRight(other.buttonRight),
      labelTitle(other.labelTitle), labelNickname(other.labelNickname), labelFullName(other.labelFullName),
      labelLanguageTitle(other.labelLanguageTitle), labelLanguage(other.labelLanguage), labelMessage(other.labelMessage),
      labelLeft(other.labelLeft), labelRight(other.labelRight), spriteEmblem(other.spriteEmblem),
      spriteFlag(other.spriteFlag), table(other.table) {}

// Sets the fixed texts and the click handlers once, then shows the stored recommendation. The
// handlers hold a Ref and test it, as a click or an event can come after the popup is gone.
void Recommend::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 101302);
  X::SetLocalized(labelLeft, 102375);
  X::SetLocalized(labelRight, 100350);
  // The five lines have the ids 102369 to 102373, so the draw must leave out its upper bound; a
  // draw of 3 gives 102372. The line is drawn here and not in RefreshByReceive, so a new
  // recommendation keeps it.
  X::SetLocalized(labelMessage, kTextFirstMessage + Engine::Random::Range(0, 5));
  X::SetText(labelLanguageTitle, ToLocalize(100502) + " :");
  Engine::Ref<Recommend> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonLeft, [self] {
    if (!self) return;
    // The key is taken before Close, so opening the page no longer depends on the popup's state.
    const int32_t guild = self->guildKey;
    self->Close();
    if (auto page = UI_::OpenContent<UiGuildJoinInfo>(ToLocalize(UiGuildJoinInfo::kTextTitle))) page->SetContent(guild);
  });
  X::SetClickEvent(buttonRight, [self] {
    if (!self) return;
    // No check here: the server decides, and the popup goes before the answer:
    // the answer is for the page under it.
    Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningBeneath(*self.Get()),
        std::make_shared<W::GuildJoin>(self->guildKey), nullptr,
        [](W::GuildJoin& call) {
          // Any other status ends here without a popup.
          if (call.Receive->join_status != 2) return;
          const auto& guild = call.Receive->guild;
          if (auto joined = UI_::OpenPopUp<UiPopupGuildJoined>()) {
            // An answer without guild data still opens the popup, with an empty name above the
            // message. The setters come after opening because OnOpen clears both labels.
            joined->SetGuildFullName(guild ? FullNameOf(guild->short_name, guild->name) : std::string())
                .SetMessage(ToLocalize(104665));
          }
        },
        nullptr, LockType::Delayed);
    self->Close();
  });
  // With nothing stored yet, the name labels stay blank instead of showing the template's
  // placeholder text.
  X::SetText(labelFullName, "");
  X::SetText(labelNickname, "");
  // The event below only tells of recommendations still to come, so one that is already stored has
  // to be read here.
  if (auto recommend = Zov::Data::Manager::Guild::GuildRecommend()) RefreshByReceive(*recommend);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildRecommend>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::GuildRecommend>& recommend) {
        if (self && recommend) self->RefreshByReceive(*recommend);
      },
      EventBind::WakeUpAndSleep);
}

// A popup back from the pool shows the recommendation stored while it slept:
// the join button sends the shown guild's id, never the last one's.
void Recommend::OnWakeUp() {
  PopupContent::OnWakeUp();
  if (auto recommend = Zov::Data::Manager::Guild::GuildRecommend()) RefreshByReceive(*recommend);
}

// The only place that sets guildKey, in the same pass as the labels, so the buttons act on the
// guild the player sees.
void Recommend::RefreshByReceive(const Zov::Data::Target::GuildRecommend& recommend) {
  guildKey = recommend.guild_id;
  X::SetText(labelFullName, FullNameOf(recommend.short_name, recommend.name));
  X::SetText(labelNickname, Widgets::EscapeMarkup(recommend.master_name));
  X::SetIconGuildMarkString(spriteEmblem, recommend.emblem);
  X::SetIconFlag(spriteFlag, recommend.nation);
  // The player's own language gets one fixed text in green; another language gets its name from
  // the table in white. "[-]" ends the colour opened before it.
  if (recommend.locale == Zov::Data::SystemData::SystemLanguage()) {
    X::SetText(labelLanguage, "[00FF00]" + ToLocalize(106467) + "[-]");
  } else {
    // A locale the table does not know gives a null row, and the label is then left with empty
    // text between its colour tags.
    const auto* row = Zov::Table::Manager::guild_language.GetItem(recommend.locale);
    X::SetText(labelLanguage, "[FFFFFF]" + (row ? ToLocalize(row->NAME_) : std::string()) + "[-]");
  }
  // Comes last, since the new texts can change the widths the table lays out.
  if (table) table->Reposition();
}

void Recommend::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&buttonClose, &buttonLeft, &buttonRight}) v(*ref);
  // A braced list in a loop needs one element type, which is why buttons and labels have a loop
  // each and the sprites and the table are visited singly.
  for (auto* ref : {&labelTitle, &labelNickname, &labelFullName, &labelLanguageTitle, &labelLanguage, &labelMessage,
                    &labelLeft, &labelRight}) {
    v(*ref);
  }
  v(spriteEmblem);
  v(spriteFlag);
  v(table);
}

// ---- joined ----

Joined::UiPopupGuildJoined(const UiPopupGuildJoined& other)
    : PopupContent(other), buttonCloses(other.buttonCloses), labelTitle(other.labelTitle),
      labelFullName(other.labelFullName), labelInfo(other.labelInfo), buttonCenter(other.buttonCenter),
      labelCenter(other.labelCenter) {}

// Sets only what is the same for every join; the guild name and the message come later through the
// setters.
void Joined::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 101302);
  X::SetLocalized(labelCenter, 101656);
  Engine::Ref<Joined> self(this);
  // The template may hold any number of close buttons, even none; each of them does the same as
  // the centre button.
  for (const auto& button : buttonCloses) {
    X::SetClickEvent(button, [self] { if (self) self->Close(); });
  }
  X::SetClickEvent(buttonCenter, [self] { if (self) self->Close(); });
}

// A popup back from the pool shows nothing of its last join until set; on
// opening only, since a box answered over it wakes it too.
void Joined::OnOpen() {
  PopupContent::OnOpen();
  X::SetText(labelFullName, "");
  X::SetText(labelInfo, "");
}

// Call after the popup has opened, or OnOpen wipes the text. The name is shown as given, so the
// caller escapes it, as FullNameOf does.
Joined& Joined::SetGuildFullName(const std::string& name) {
  X::SetText(labelFullName, name);
  return *this;
}

// Returns the popup, like SetGuildFullName, so that both texts can be set in one chained
// statement.
Joined& Joined::SetMessage(const std::string& message) {
  X::SetText(labelInfo, message);
  return *this;
}

void Joined::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto& button : buttonCloses) v(button);
  v(labelTitle);
  v(labelFullName);
  v(labelInfo);
  v(buttonCenter);
  v(labelCenter);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest
