/*
 * Fills the widgets of one chat line from a message: sender, text, profile icon, VIP label and
 * guild tag. Refresh, OnRefresh and SetContent all end in Set, which does the drawing and keeps no
 * hold on the message, so a later change to it shows only after another call. PreviewText chooses
 * the body among cancelled, translated, shared-content and typed text. The widget references may
 * be empty, so each is tested before it is used.
 */
#include "ui/hud/chat/ui_frame_chatting_preview.h"

#include "core/util/text/text_parser.h"
#include "data/state/social/chat_state.h"
#include "data/store/local/chat_param.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content {

namespace {

using PreviewMessage = Zov::Data::Target::DataChat::Message;

// A cancelled line reads as cancelled in the preview too.
constexpr int32_t kTextPreviewCancelled = 101257;

// The bool carries no information: its initialiser exists for the registration it performs, once,
// when this file's statics are set up.
const bool kPreviewTypes = [] {
  Engine::TemplateTypes::Register<UiFrameChattingPreview>(UiFrameChattingPreview::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &UiFrameChattingPreview::labelName)
      .Field("labelMessage", &UiFrameChattingPreview::labelMessage)
      .Field("table", &UiFrameChattingPreview::table)
      .Field("iconProfile", &UiFrameChattingPreview::iconProfile)
      .Field("labelVip", &UiFrameChattingPreview::labelVip)
      .Field("labelTitle", &UiFrameChattingPreview::labelTitle)
      .Field("labelGuildTag", &UiFrameChattingPreview::labelGuildTag);
  return true;
}();

// An empty reference is skipped, so callers can pass optional labels untested.
void PreviewShow(const Engine::Ref<Widgets::Label>& label, bool shown) {
  if (label) label->sceneObject()->SetActive(shown);
}

// A shared content's parameter builds its own line; anything else is what a
// player typed, read as its bubble reads it (typed markup as typed, the text
// a "string" tag names in place of the tag).
std::string PreviewText(const PreviewMessage& message) {
  // Tested first, so a cancelled message shows neither its content nor its translation, even when
  // it carries a parameter.
  if (message.isCancel) return Zov::Extension::ToLocalize(kTextPreviewCancelled);
  // Both conditions count: with the flag set but no translation present, the original content
  // stays.
  const std::string& content =
      message.isShowTranslated && message.isTranslated() ? message.translated : message.content;
  if (message.param) {
    // An empty result means the parameter gave no line, and the content is then read as typed
    // text.
    std::string shown = message.param->ParseMessage(content);
    if (!shown.empty()) return shown;
  }
  return Zov::Utility::TextParser::TextParser::ReadPlayerText(content);
}

}  // namespace

UiFrameChattingPreview::UiFrameChattingPreview(const UiFrameChattingPreview& other)
    : UiFrame(other), labelName(other.labelName), labelMessage(other.labelMessage), table(other.table),
      iconProfile(other.iconProfile), labelVip(other.labelVip), labelTitle(other.labelTitle),
      labelGuildTag(other.labelGuildTag) {}
UiFrameChattingPreview::~UiFrameChattingPreview() = default;

// A new Ref field belongs in three places: this list, the copy constructor and the registration
// above.
void UiFrameChattingPreview::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName);
  v(labelMessage);
  v(table);
  v(iconProfile);
  v(labelVip);
  v(labelTitle);
  v(labelGuildTag);
}

void UiFrameChattingPreview::Set(const std::shared_ptr<PreviewMessage>& message) {
  (void)kPreviewTypes;
  // Everything below reads through the pointer, so the empty case is finished here.
  if (!message) {
    PreviewShow(labelVip, false);
    PreviewShow(labelGuildTag, false);
    if (labelName) labelName->text("");
    if (labelMessage) labelMessage->text("");
    return;
  }
  if (iconProfile && !message->profileImage.empty()) iconProfile->Set(message->profileImage);
  if (labelVip) {
    // Levels of 0 or less are not looked up and hide the label. A level above 0 for which the
    // table gives no row still shows the label, with an empty text.
    const auto* row = message->VIP > 0 ? Zov::Table::Manager::skill_vip_list.GetItem(message->VIP) : nullptr;
    PreviewShow(labelVip, message->VIP > 0);
    labelVip->text(row ? row->NAME : std::string());
  }
  PreviewShow(labelTitle, false);
  // A copy, because the guild tag may be joined to it below while the shared message must stay as
  // it is.
  std::string sender = message->senderName;
  if (labelGuildTag) {
    PreviewShow(labelGuildTag, !message->guildShortName.empty());
    // The brackets go on before escaping, so a tag such as "[ABC]" is escaped as a whole. An empty
    // short name would give "[]", but the line above has hidden the label then.
    labelGuildTag->text(Widgets::EscapeMarkup("[" + message->guildShortName + "]"));
  } else if (!message->guildShortName.empty()) {
    // Without a tag label the tag stands before the name, as name cards show it.
    sender = "[" + message->guildShortName + "]" + sender;
  }
  // Escaped once, after any tag was joined: without a tag label, "ABC" and "Kim" are escaped
  // together as "[ABC]Kim".
  if (labelName) labelName->text(Widgets::EscapeMarkup(sender));
  if (labelMessage) labelMessage->text(PreviewText(*message));
  // Comes last, so the layout is worked out from the labels' final text and visibility.
  if (table) table->Reposition();
}

void UiFrameChattingPreview::SetContent(const std::shared_ptr<Zov::Data::Target::DataChat::MessageGroup>&,
                                        const std::shared_ptr<PreviewMessage>& message) {
  Set(message);
}

void UiFrameChattingPreview::Refresh(const std::shared_ptr<Zov::Data::Target::DataChat::MessageNotify>& chat) {
  if (!chat) return;
  auto group = chat->lastMessageGroup();
  if (!group || group->empty()) return;
  Set(chat->lastMessage());
}

void UiFrameChattingPreview::OnRefresh(const std::shared_ptr<Zov::Data::Target::DataChat::MessageNotify>& chat) {
  Refresh(chat);
}

}  // namespace Zov::Scene::Ui::Content
