/*
 * Fills a virtualised list of battle report cards from the mail store. The scroll view hands the
 * list a row index, _rows turns it into a mail id, and the card looks the mail up by that id each
 * time it needs it instead of keeping the mail. The card fills fixed text templates with the
 * mail's parameters and passes the results to its panels, which hide a piece whose text is empty
 * or does not parse. SetData must run before SetSelect and SetSelectMode, since it sets the id
 * they look up and hides the toggle.
 */
#include "screens/mail/reports/ui_frame_mail_war_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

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
#include "platform/widgets/panel.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Mail::MailWarList {

namespace {

using Vantel::Framework::UI::UiFrame;

// The lambda exists for its side effect: initialising this constant registers the three types
// during static initialisation. The registry receives the strings and not the C++ names, so
// renaming a member leaves its key as it was until the string is changed too.
const bool kMailWarListTypes = [] {
  using U = UiFrameMailWarUserInformation;
  Engine::TemplateTypes::Register<U>(U::FullName)
      .Inherits<UiFrame>()
      .Field("labelGuildShortName", &U::labelGuildShortName)
      .Field("labelNickName", &U::labelNickName)
      .Field("labelObjectName", &U::labelObjectName)
      .Field("labelLostPower", &U::labelLostPower)
      .Field("labelLocation", &U::labelLocation)
      .Field("widgetLostPower", &U::widgetLostPower)
      .Field("widgetIcons", &U::widgetIcons)
      .Field("widgetObjectImage", &U::widgetObjectImage)
      .Field("widgetAssemble", &U::widgetAssemble)
      .Field("commanderProfile", &U::commanderProfile)
      .Field("spriteObjectImage", &U::spriteObjectImage);
  using I = UiFrameMailWarListItem;
  // Registered without UiFrame as a parent, unlike the other two types, because the card derives
  // from the scroll view's item type.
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
  using L = UiFrameMailWarList;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<UiFrame>()
      .Field("scrollviewList", &L::scrollviewList)
      .Field("uiScrollView", &L::uiScrollView)
      .Field("itemTemplate", &L::itemTemplate);
  return true;
}();

// Callers may pass an unset Ref: the call then does nothing, which lets the setters below hide or
// show pieces without testing each one.
template <class W>
void WarListShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// "true" or "false" in any case, blanks around allowed; anything else is none.
std::optional<bool> WarListBool(std::string text) {
  // The parameter is unsigned char because std::isspace is undefined for negative values, and a
  // plain char holding a byte of non-ASCII text can be negative. The same goes for std::tolower
  // below.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() of the reverse iterator points just past the last non-blank character, so only trailing
  // blanks go. Text made of blanks alone is already empty here and ends as none.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// Accepts a whole int32 and nothing else. "1200" and "-5" parse; "+5", " 5", "1,200" and a number
// beyond the int32 range give none, as from_chars takes no plus sign or leading blank and the end
// check rejects leftovers.
std::optional<int32_t> WarListInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The panel templates: [attacker, defender] per content.
struct WarListPanelTexts {
  // The two constants below fill these by position, and the seven ids share one type, so a changed
  // order here compiles without complaint and puts texts in the wrong places.
  int32_t guild, nick, profile, objectName, objectImage, location, assemble;
  const char* skinParam;
};
// The ids of the two sides interleave: the nick is 300504 for the attacker and 300503 for the
// defender. The last entry is a parameter name looked up directly in the mail, not a template id.
constexpr WarListPanelTexts kAttackerTexts{300502, 300504, 300506, 300508, 300510, 300512, 300514, "attacker_account_id"};
constexpr WarListPanelTexts kDefenderTexts{300501, 300503, 300505, 300507, 300509, 300511, 300513, "defender_account_id"};
// Chosen by panel position and not by role: the first panel uses 300515 whether the mail's owner
// attacked or defended.
constexpr int32_t kLostPowerTexts[2] = {300515, 300516};

}  // namespace

// ---- a panel ----

UiFrameMailWarUserInformation::UiFrameMailWarUserInformation(const UiFrameMailWarUserInformation& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      labelGuildShortName(other.labelGuildShortName),
      labelNickName(other.labelNickName),
      labelObjectName(other.labelObjectName),
      labelLostPower(other.labelLostPower),
      labelLocation(other.labelLocation),
      widgetLostPower(other.widgetLostPower),
      widgetIcons(other.widgetIcons),
      widgetObjectImage(other.widgetObjectImage),
      widgetAssemble(other.widgetAssemble),
      commanderProfile(other.commanderProfile),
      spriteObjectImage(other.spriteObjectImage) {}
UiFrameMailWarUserInformation::~UiFrameMailWarUserInformation() = default;

// Hands each Ref of the panel to the engine's visitor. A new Ref member has to be added here, in
// the registration and in the copy constructor, where a member left out of the list starts at its
// default in the copy.
void UiFrameMailWarUserInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelGuildShortName), v(labelNickName), v(labelObjectName), v(labelLostPower), v(labelLocation);
  v(widgetLostPower), v(widgetIcons), v(widgetObjectImage), v(widgetAssemble), v(commanderProfile), v(spriteObjectImage);
}

// Guild tags, names and places come from players: shown as text.
UiFrameMailWarUserInformation& UiFrameMailWarUserInformation::SetGuildShortName(const std::string& name) {
  // An empty name hides the label and leaves its old text in place. That text cannot show through
  // later, because the label is shown again only together with a new text.
  WarListShow(labelGuildShortName, !name.empty());
  if (!name.empty()) Extension::SetText(labelGuildShortName, Widgets::EscapedTag(name));
  return *this;
}

// The name is escaped as markup here, while guild tags and places go through EscapedTag.
UiFrameMailWarUserInformation& UiFrameMailWarUserInformation::SetNickName(const std::string& name) {
  WarListShow(labelNickName, !name.empty());
  if (!name.empty()) Extension::SetText(labelNickName, Widgets::EscapeMarkup(name));
  return *this;
}

// Hidden when the template yielded no image. The skin key can be empty even with an image, since
// the card leaves it so when the mail has no account parameter for that side.
UiFrameMailWarUserInformation& UiFrameMailWarUserInformation::SetProfileImage(const std::string& image,
                                                                               const std::string& skinKey) {
  WarListShow(commanderProfile, !image.empty());
  if (!image.empty() && commanderProfile) commanderProfile->Set(image, skinKey);
  return *this;
}

UiFrameMailWarUserInformation& UiFrameMailWarUserInformation::SetObjectName(const std::string& name) {
  WarListShow(labelObjectName, !name.empty());
  if (!name.empty()) {
    // This is a second pass over the text: the card has already filled the template from the mail.
    // No parameters are given now, so nothing more can come from the mail at this point.
    const auto parsed = Zov::Utility::TextParser::TextParser::ParseParam(name, nullptr, false);
    Extension::SetText(labelObjectName, parsed.Text);
  }
  return *this;
}

// The holder widget is switched as a whole, while the picture goes to the separate sprite.
UiFrameMailWarUserInformation& UiFrameMailWarUserInformation::SetObjectImage(const std::string& name) {
  WarListShow(widgetObjectImage, !name.empty());
  if (!name.empty()) Extension::SetIconModuleSprite(spriteObjectImage, name);
  return *this;
}

// The text decides visibility through parsing, not through being empty: "0" is a number and keeps
// the widget shown, while "n/a" hides it. The minus sign is added here, so the parameter is
// expected to carry the bare amount, as in "350" shown as "-350".
UiFrameMailWarUserInformation& UiFrameMailWarUserInformation::SetLostPower(const std::string& power) {
  const auto value = WarListInt(power);
  WarListShow(widgetLostPower, value.has_value());
  if (value) Extension::SetText(labelLostPower, "-" + Extension::ToNumberWithComma(*value));
  return *this;
}

UiFrameMailWarUserInformation& UiFrameMailWarUserInformation::SetLocation(const std::string& location) {
  WarListShow(labelLocation, !location.empty());
  if (!location.empty()) Extension::SetText(labelLocation, Widgets::EscapedTag(location));
  return *this;
}

UiFrameMailWarUserInformation& UiFrameMailWarUserInformation::SetIconAssemble(const std::string& flag) {
  // Missing or unreadable flags count as false, so the icon appears only on a clear "true".
  WarListShow(widgetAssemble, WarListBool(flag).value_or(false));
  return *this;
}

// ---- a card ----

UiFrameMailWarListItem::UiFrameMailWarListItem(const UiFrameMailWarListItem& other)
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
UiFrameMailWarListItem::~UiFrameMailWarListItem() = default;

// The panels sit in a vector, so they are visited one by one. _mailId is plain text and needs no
// visit.
void UiFrameMailWarListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItemSize::VisitReferences(v);
  v(widget), v(widgetAttack), v(widgetDefence), v(widgetRedDot), v(labelTitle), v(labelDate);
  for (auto& panel : uiframeUserInformation) v(panel);
  v(button), v(tableIcon), v(widgetGift), v(widgetLock), v(toggleSelect), v(widgetCannotSelect), v(widgetRightAnchor);
}

// Connects the listeners once per card. They read _mailId when they fire, not when they are
// connected, so they keep working as the list reuses the card for other mails.
void UiFrameMailWarListItem::Awake() {
  IScrollViewItemSize::Awake();
  if (toggleSelect) {
    toggleSelect->OnToggleChange.AddListener([this](bool on) {
      // SetSelect raises this flag while it moves the toggle, so a tick set from code is not
      // written back to the mail as if the player had chosen it.
      if (_settingSelect) return;
      if (auto mail = Data::Manager::Mail::GetMailById(_mailId)) mail->Select(on);
    });
  }
  if (button) {
    button->onClick.Set([this] {
      // A blank card has no id and must not open the popup.
      if (_mailId.empty()) return;
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kPopupMailNode), _mailId);
    });
  }
}

// Gives an empty string both when the mail is gone and when the parser reports failure. The panel
// setters read empty as "hide this piece", so a report lacking some parameter loses that piece and
// keeps the rest.
std::string UiFrameMailWarListItem::ParseParam(const std::string& text) const {
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!mail) return {};
  const auto parsed = Zov::Utility::TextParser::TextParser::ParseParam(text, &mail->MessageParams(), false);
  return parsed.IsSuccess ? parsed.Text : std::string();
}

// The answer comes from the filled text of kTextIsDefence. Whatever does not read as "true", a
// failed fill included, makes the report an attack.
bool UiFrameMailWarListItem::IsDefence() const {
  return WarListBool(ParseParam(Zov::Extension::ToLocalize(kTextIsDefence))).value_or(false);
}

UiFrameMailWarListItem& UiFrameMailWarListItem::SetData(const std::string& mailId) {
  // Hidden on both paths below, so a reused card does not keep the toggle of its last mail.
  // SetSelectMode shows it again where it belongs.
  WarListShow(toggleSelect, false);
  const auto mail = Data::Manager::Mail::GetMailById(mailId);
  if (!mail) {
    // The store drops a category's reports before it loads them again: a
    // card filled in that gap is blank and opens nothing, whatever it showed.
    _mailId.clear();
    WarListShow(widgetRedDot, false);
    Extension::SetText(labelTitle, std::string());
    Extension::SetText(labelDate, std::string());
    for (const auto& panel : uiframeUserInformation) WarListShow(panel, false);
    WarListShow(widgetAttack, false);
    WarListShow(widgetDefence, false);
    WarListShow(widgetGift, false);
    WarListShow(widgetLock, false);
    return *this;
  }
  // Has to be set before the panels are filled and IsDefence is asked, because both find the mail
  // through _mailId; with the old id they would describe the report shown before.
  _mailId = mailId;
  WarListShow(widgetRedDot, !mail->IsRead);
  Extension::SetText(labelTitle, Widgets::EscapeMarkup(mail->ListItemTitle()));
  Extension::SetText(labelDate, Zov::Scene::Ui::Extension::ToLocalTimeText(mail->SendTime));
  for (int i = 0; i < static_cast<int>(uiframeUserInformation.size()); ++i) {
    // Shown again here because the blank state above hides the panels.
    WarListShow(uiframeUserInformation[static_cast<size_t>(i)], true);
    SetUserInformation(i);
  }
  const bool defence = IsDefence();
  WarListShow(widgetAttack, !defence);
  WarListShow(widgetDefence, defence);
  WarListShow(widgetGift, !mail->IsReceived);
  WarListShow(widgetLock, mail->IsLock);
  // Runs last, after the badges have been switched on or off, so the table lays out the final set.
  if (tableIcon) tableIcon->Reposition();
  return *this;
}

// Fills one panel from the mail in _mailId. An index outside the vector, an unset panel or a
// missing mail leaves things untouched.
void UiFrameMailWarListItem::SetUserInformation(int index) {
  if (index < 0 || static_cast<size_t>(index) >= uiframeUserInformation.size()) return;
  auto panel = uiframeUserInformation[static_cast<size_t>(index)];
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!panel || !mail) return;
  // The owner's side first: on a defence report the owner is the defender.
  const bool attacker = IsDefence() == (index != 0);
  const WarListPanelTexts& t = attacker ? kAttackerTexts : kDefenderTexts;
  const auto fill = [this](int32_t id) { return ParseParam(Zov::Extension::ToLocalize(id)); };
  std::string skinKey;
  const auto& params = mail->MessageParams();
  // Joins the account and the mail id: account "77" in mail "m5" gives "77m5", so the same player
  // gets a different key in another mail. Without the parameter the key stays empty.
  if (auto account = params.find(t.skinParam); account != params.end()) skinKey = account->second + mail->Id;
  panel->SetGuildShortName(fill(t.guild))
      .SetNickName(fill(t.nick))
      .SetProfileImage(fill(t.profile), skinKey)
      .SetObjectName(fill(t.objectName))
      .SetObjectImage(fill(t.objectImage))
      .SetLostPower(fill(kLostPowerTexts[index == 0 ? 0 : 1]))
      .SetLocation(fill(t.location))
      .SetIconAssemble(fill(t.assemble));
}

// Shows the tick without changing the mail. A mail that is gone or cannot be deleted is shown
// unticked whatever the caller asks for.
UiFrameMailWarListItem& UiFrameMailWarListItem::SetSelect(bool isSelect) {
  if (!toggleSelect) return *this;
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  // Must surround the SetToggle call: the listener from Awake checks it, and _mailId already names
  // the new mail by then.
  _settingSelect = true;
  toggleSelect->SetToggle(isSelect && mail && mail->IsDeletable(), false);
  _settingSelect = false;
  return *this;
}

// In select mode a card shows either the toggle or the cannot-select mark, depending on whether
// its mail can be deleted; a blank card gets the mark. Outside it both are hidden and the button
// takes taps again.
UiFrameMailWarListItem& UiFrameMailWarListItem::SetSelectMode(bool isSelectMode) {
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  const bool deletable = mail && mail->IsDeletable();
  WarListShow(toggleSelect, isSelectMode && deletable);
  WarListShow(button, !isSelectMode);
  WarListShow(widgetCannotSelect, isSelectMode && !deletable);
  // The right edge keeps one target in both modes and changes only its relative position and
  // offset, 0.0 and -10 against 1.0 and 0. Both branches set it, since a reused card may still
  // have the other mode's edge.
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

// The height comes from the root widget; a card without one takes no room.
int UiFrameMailWarListItem::Size() const { return widget ? widget->height() : 0; }

// ---- the list ----

UiFrameMailWarList::UiFrameMailWarList(const UiFrameMailWarList& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      IScrollViewControllerSize(other),
      scrollviewList(other.scrollviewList),
      uiScrollView(other.uiScrollView),
      itemTemplate(other.itemTemplate) {}
UiFrameMailWarList::~UiFrameMailWarList() = default;

void UiFrameMailWarList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollviewList), v(uiScrollView), v(itemTemplate);
}

void UiFrameMailWarList::Awake() {
  UiFrame::Awake();
  EnsureInitialized();
  if (uiScrollView) uiScrollView->onDragFinished.AddListener([this] {
      // The completion callback may run after this list has gone, so it holds a Ref and tests it
      // before refreshing.
      const Engine::Ref<UiFrameMailWarList> self(this);
      _rows.OnDragFinished(uiScrollView, [self] {
        if (self) self->Refresh(Location::None);
      });
    });
}

// Called from Awake and from every Refresh, so a Refresh that comes before Awake still finds the
// rows set up. There is no guard here, so _rows gets the call repeatedly.
void UiFrameMailWarList::EnsureInitialized() {
  _rows.Initialize(scrollviewList, this, itemTemplate.As<Engine::Component>());
}

// Passes on the category and asks for no refresh itself; the caller follows with Refresh.
UiFrameMailWarList& UiFrameMailWarList::Set(const std::string& categoryId) {
  _rows.Set(categoryId);
  return *this;
}

UiFrameMailWarList& UiFrameMailWarList::Refresh(Location location) {
  EnsureInitialized();
  _rows.Refresh(scrollviewList, location);
  return *this;
}

// One template serves each row, as the reports here share a single card layout.
void UiFrameMailWarList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  _rows.Build(buildMeta, itemTemplate.As<DevKit_::ScrollView_::IScrollViewItem>());
}

// Measures the card as it stands, without filling it first: the height is that of the root widget
// and not of the texts.
int UiFrameMailWarList::GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) {
  (void)index;
  return item ? item->Size() : 0;
}

void UiFrameMailWarList::OnUpdateScrollViewInstance(int index,
                                                    const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  const std::string* id = _rows.IdAt(index);
  auto card = item.As<UiFrameMailWarListItem>();
  // An index the rows no longer know, or an item of another type, is skipped.
  if (!id || !card) return;
  card->SetData(*id);
  const auto mail = Data::Manager::Mail::GetMailById(*id);
  // Reads the choice back from the mail, so a tick survives its card being reused while the list
  // scrolls.
  card->SetSelect(mail && mail->Select());
  const auto mails = Data::Manager::Mail::Information();
  card->SetSelectMode(mails && mails->IsSelectMode());
}

// Finds the card by the id it holds, so the result is empty when no row offered by ActiveRow shows
// that mail. Blank cards have an empty id and do not match a real one.
Engine::Ref<UiFrameMailWarListItem> UiFrameMailWarList::RowOf(const std::string& mailId) const {
  return MailList::MailListRows::ActiveRow(scrollviewList, [&mailId](const MailList::MailListRows::Item& item) {
           auto card = item.As<UiFrameMailWarListItem>();
           return card && card->MailId() == mailId;
         })
      .As<UiFrameMailWarListItem>();
}

}  // namespace Zov::Scene::Ui::Content::Mail::MailWarList
