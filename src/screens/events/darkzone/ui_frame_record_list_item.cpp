/*
 * Shows dark-zone battle records as list rows, each with a block for the player's side and one for
 * the opponent's. A row keeps only the mail's id and looks the mail up again whenever it needs it,
 * so a mail that has left the store is met with empty texts or no action. SetData stores the id,
 * and Parse then fills localised templates from that mail's parameters to tell attack from defence
 * and to feed both blocks. SetSelectMode and SetSelect depend on the same id, so they belong after
 * SetData.
 */
#include "screens/events/darkzone/ui_frame_record_list_item.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/util/text/date_text.h"
#include "core/util/text/text_parser.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

using Vantel::Framework::UI::UiFrame;

// Registers both the side block and the row during static initialisation; Awake names the constant
// so that it counts as used.
const bool kRecordRowTypes = [] {
  using U = UiFrameRecordUserInformation;
  Engine::TemplateTypes::Register<U>(U::FullName)
      .Inherits<UiFrame>()
      .Field("labelGuildShortName", &U::labelGuildShortName)
      .Field("labelNickName", &U::labelNickName)
      .Field("labelLostPower", &U::labelLostPower)
      .Field("commanderProfile", &U::commanderProfile);
  using I = UiFrameRecordListItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Field("widget", &I::widget)
      .Field("widgetAttack", &I::widgetAttack)
      .Field("widgetDefence", &I::widgetDefence)
      .Field("widgetRedDot", &I::widgetRedDot)
      .Field("labelTitle", &I::labelTitle)
      .Field("labelDate", &I::labelDate)
      .Field("uiframeUserInformation", &I::uiframeUserInformation)
      .Field("button", &I::button)
      .Field("tableIcon", &I::tableIcon)
      .Field("widgetGift", &I::widgetGift)
      .Field("widgetLock", &I::widgetLock)
      .Field("toggleSelect", &I::toggleSelect)
      .Field("widgetCannotSelect", &I::widgetCannotSelect)
      .Field("widgetRightAnchor", &I::widgetRightAnchor);
  return true;
}();

// The record's text templates, filled from the mail's parameters.
constexpr int32_t kRecordTextIsDefence = 300500;
// What differs between attacker and defender when a block is filled. The numbers are text ids that
// go through Parse, while the two keys are looked up directly in the mail's parameters.
struct RecordSideTexts {
  int32_t guild, nick, profile;
  const char* serverKey;
  const char* accountKey;
};
constexpr RecordSideTexts kRecordAttacker{300502, 300504, 300506, "attacker_server_id", "attacker_account_id"};
constexpr RecordSideTexts kRecordDefender{300501, 300503, 300505, "defender_server_id", "defender_account_id"};
// Lost power goes by block, not by side: the templates fit that choice.
constexpr int32_t kRecordLostPower[2] = {300515, 300516};
// The deep edition's records name each side's sector.
constexpr const char* kRecordDeepType = "2";

template <class W>
void RecordShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// "true" or "false" in any case, blanks around allowed; anything else is false.
bool RecordBool(std::string text) {
  // Takes unsigned char because isspace is undefined for negative values, which plain char can
  // give for bytes outside ASCII.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() turns the reverse position into the one just after the last character that is not
  // blank, so " True " is cut to "True". Text of blanks only is already empty after the first
  // erase.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

// A whole number, 0 when the text is empty or not one; 64 bits, since a
// side's lost power is the server's figure.
int64_t RecordNumber(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Both tests are needed: "1200" gives 1200, but "1,200" stops at the comma with the value 1 and
  // no error, and only the end check turns it into 0. A number beyond 64 bits sets the error and
  // gives 0 too.
  return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

// ---- a side ----

UiFrameRecordUserInformation::UiFrameRecordUserInformation(const UiFrameRecordUserInformation& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelGuildShortName(other.labelGuildShortName),
      labelNickName(other.labelNickName),
      labelLostPower(other.labelLostPower),
      commanderProfile(other.commanderProfile) {}
UiFrameRecordUserInformation::~UiFrameRecordUserInformation() = default;

// The base reports its own references first; a new reference field has to be added here, to the
// copy constructor and to the registration.
void UiFrameRecordUserInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelGuildShortName), v(labelNickName), v(labelLostPower), v(commanderProfile);
}

// Guild tags and names come from players: shown as text.
UiFrameRecordUserInformation& UiFrameRecordUserInformation::SetGuildShortName(const std::string& name) {
  // Without a guild the label is hidden and its old text left alone; the next tag that is not
  // empty shows it again with new text.
  RecordShow(labelGuildShortName, !name.empty());
  if (!name.empty()) Extension::SetText(labelGuildShortName, Widgets::EscapedTag(name));
  return *this;
}

UiFrameRecordUserInformation& UiFrameRecordUserInformation::SetNickName(const std::string& name) {
  Extension::SetText(labelNickName, Zov::Utility::TextParser::TextParser::ReadPlayerText(name));
  return *this;
}

UiFrameRecordUserInformation& UiFrameRecordUserInformation::SetUserProfileImage(
    const std::string& profileImage, const std::string& profileImageSkinAccountId) {
  if (commanderProfile) commanderProfile->Set(profileImage, profileImageSkinAccountId);
  return *this;
}

UiFrameRecordUserInformation& UiFrameRecordUserInformation::SetLostPower(const std::string& power) {
  // The figure arrives as text and is regrouped for display, so "12345" becomes "-12,345". Text
  // that is not a whole number counts as 0.
  Extension::SetText(labelLostPower, "-" + Extension::ToNumberWithComma(RecordNumber(power)));
  return *this;
}

// ---- a record ----

UiFrameRecordListItem::UiFrameRecordListItem(const UiFrameRecordListItem& other)
    : IScrollViewItemSize(other),
      IUiFrameHandler(other),
      widget(other.widget),
      widgetAttack(other.widgetAttack),
      widgetDefence(other.widgetDefence),
      widgetRedDot(other.widgetRedDot),
      labelTitle(other.labelTitle),
      labelDate(other.labelDate),
      uiframeUserInformation(other.uiframeUserInformation),
      button(other.button),
      tableIcon(other.tableIcon),
      widgetGift(other.widgetGift),
      widgetLock(other.widgetLock),
      toggleSelect(other.toggleSelect),
      widgetCannotSelect(other.widgetCannotSelect),
      widgetRightAnchor(other.widgetRightAnchor) {}
// Copying a row leaves its mail id unset, so a fresh copy reaches no mail until SetData is called.
UiFrameRecordListItem::~UiFrameRecordListItem() = default;

void UiFrameRecordListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widget), v(widgetAttack), v(widgetDefence), v(widgetRedDot), v(labelTitle), v(labelDate);
  // The two blocks sit in a container, so they are visited one by one.
  for (auto& block : uiframeUserInformation) v(block);
  v(button), v(tableIcon), v(widgetGift), v(widgetLock), v(toggleSelect), v(widgetCannotSelect), v(widgetRightAnchor);
}

void UiFrameRecordListItem::Awake() {
  IScrollViewItemSize::Awake();
  (void)kRecordRowTypes;
  if (toggleSelect) {
    toggleSelect->OnToggleChange.AddListener([this](bool on) {
      // SetSelect raises this flag while it moves the toggle itself, so only a change made by the
      // user reaches the mail.
      if (_settingSelect) return;
      // Looked up at the time of the change, since the mail may have left the store after the row
      // was filled.
      if (auto mail = Data::Manager::Mail::GetMailById(_mailId)) mail->Select(on);
    });
  }
  if (button) {
    button->onClick.Set([this] {
      // A row without a mail has an empty id, and its tap must not open the mail popup.
      if (_mailId.empty()) return;
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kPopupMailNode), _mailId);
    });
  }
}

// Fills a localised template with the parameters of the row's mail, so _mailId has to be set
// first. A missing mail and a failed parse both give an empty string, which the callers read as no
// guild tag, a lost power of 0, or an attack rather than a defence.
std::string UiFrameRecordListItem::Parse(int32_t textId) const {
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!mail) return {};
  const auto parsed = Zov::Utility::TextParser::TextParser::ParseParam(Zov::Extension::ToLocalize(textId),
                                                                        &mail->MessageParams(), false);
  return parsed.IsSuccess ? parsed.Text : std::string();
}

UiFrameRecordListItem& UiFrameRecordListItem::SetData(const std::string& message_id) {
  // Hidden until SetSelectMode decides whether this mail may be selected, so that call has to
  // follow this one when the list is in select mode.
  RecordShow(toggleSelect, false);
  // A row whose mail the store no longer holds shows nothing of the record
  // it showed before, and its tap and selection reach no mail.
  _mailId.clear();
  const auto mail = Data::Manager::Mail::GetMailById(message_id);
  if (!mail) {
    Extension::SetText(labelTitle, "");
    Extension::SetText(labelDate, "");
    for (const auto& part : {widgetRedDot, widgetAttack, widgetDefence, widgetGift, widgetLock}) RecordShow(part, false);
    for (const auto& block : uiframeUserInformation) RecordShow(block, false);
    return *this;
  }
  // The blocks may have been hidden by an earlier call whose mail was missing, so they are shown
  // again here.
  for (const auto& block : uiframeUserInformation) RecordShow(block, true);
  // Set before anything below, because Parse and SetUserInformation find the mail through this id.
  _mailId = message_id;
  RecordShow(widgetRedDot, !mail->IsRead);
  Extension::SetText(labelTitle, Widgets::EscapeMarkup(mail->ListItemTitle()));
  Extension::SetText(labelDate, Zov::Scene::Ui::Extension::ToLocalTimeText(mail->SendTime));
  const bool defence = RecordBool(Parse(kRecordTextIsDefence));
  for (int i = 0; i < static_cast<int>(uiframeUserInformation.size()); ++i) SetUserInformation(i, defence);
  RecordShow(widgetAttack, !defence);
  RecordShow(widgetDefence, defence);
  // Shown as long as the mail's content has not been received.
  RecordShow(widgetGift, !mail->IsReceived);
  RecordShow(widgetLock, mail->IsLock);
  // Runs after the icons have been shown or hidden, so that the table arranges the final set.
  if (tableIcon) tableIcon->Reposition();
  return *this;
}

// Block 0 is the player's side: the attacker of an attack, the defender of a defence.
void UiFrameRecordListItem::SetUserInformation(int index, bool defence) {
  // kRecordLostPower has two entries and the sides are told apart by 0 and 1, so any other block
  // is left as it is.
  if (index != 0 && index != 1) return;
  const auto& block = uiframeUserInformation[static_cast<size_t>(index)];
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!block || !mail) return;
  // In an attack, index 0 compares false with false and picks the attacker, and index 1 picks the
  // defender. In a defence both comparisons flip, so index 0 becomes the defender.
  const RecordSideTexts& side = defence == (index != 0) ? kRecordAttacker : kRecordDefender;
  const auto& params = mail->MessageParams();
  // Returns a pointer into the mail's parameters, or null when the key is absent, so a missing key
  // stays distinct from an empty value.
  const auto param = [&params](const char* key) -> const std::string* {
    const auto it = params.find(key);
    return it == params.end() ? nullptr : &it->second;
  };
  const std::string* type = param("darkzone_type");
  const std::string* server = param(side.serverKey);
  // The server is added only when the record is of the deep type and the side's server is given:
  // "12" makes " #12".
  const std::string suffix = type && *type == kRecordDeepType && server ? " #" + *server : std::string();
  const std::string* account = param(side.accountKey);
  // The account id is followed directly by the mail's id, so the same account gives a different
  // key in each mail; without an account the key stays empty.
  const std::string skinAccountId = account ? *account + mail->Id : std::string();
  block->SetGuildShortName(Parse(side.guild))
      .SetNickName(Parse(side.nick) + suffix)
      .SetUserProfileImage(Parse(side.profile), skinAccountId)
      .SetLostPower(Parse(kRecordLostPower[index]));
}

// Exactly one of three controls is asked for: the button outside select mode, the toggle for a
// mail that can be deleted, and the cannot-select mark otherwise. A row whose mail is missing
// counts as one that cannot be deleted.
UiFrameRecordListItem& UiFrameRecordListItem::SetSelectMode(bool isSelectMode) {
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  const bool deletable = mail && mail->IsDeletable();
  RecordShow(toggleSelect, isSelectMode && deletable);
  RecordShow(button, !isSelectMode);
  RecordShow(widgetCannotSelect, isSelectMode && !deletable);
  // In select mode the row's right side is tied to position 0 of the anchor with an offset of -10,
  // and otherwise to position 1 with no offset. The new anchor is applied by the reset that
  // follows, which both cases share.
  if (widget && widgetRightAnchor) {
    if (isSelectMode) {
      widget->rightAnchor.Set(widgetRightAnchor->transform(), 0.0f, -10);
    } else {
      widget->rightAnchor.Set(widgetRightAnchor->transform(), 1.0f, 0);
    }
    widget->ResetAndUpdateAnchors();
  }
  return *this;
}

UiFrameRecordListItem& UiFrameRecordListItem::SetSelect(bool isSelect) {
  if (!toggleSelect) return *this;
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  // Held only around SetToggle, so that the listener added in Awake returns early and the mail's
  // stored selection is not written back. A mail that is missing or cannot be deleted is shown
  // unselected whatever was asked.
  _settingSelect = true;
  toggleSelect->SetToggle(isSelect && mail && mail->IsDeletable(), false);
  _settingSelect = false;
  return *this;
}

// The widget's height is the row's size for the scroll view; without a widget the row takes no
// space.
int UiFrameRecordListItem::Size() const { return widget ? widget->height() : 0; }

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
