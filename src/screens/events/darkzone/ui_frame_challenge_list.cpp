/*
 * Fills a table with one reused row per dark-zone target and passes button clicks on with the
 * row's account id. The list's Set keeps the edition's state, returns the old rows, takes a row
 * for each target and gives it the target and both actions, then lays the table out. Click
 * handlers are attached once in Awake and read the current fields when clicked, so a reused row
 * needs only new fields. The kept state also tells which edition's fleet the notice's button
 * opens.
 */
#include "screens/events/darkzone/ui_frame_challenge_list.h"

#include "core/util/text/string_format.h"
#include "data/records/event_records.h"
#include "data/state/progress/dark_zone.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

constexpr int32_t kChallengeTextPrestige = 105034, kChallengeTextForce = 101925, kChallengeTextScout = 100761, kChallengeTextChallenge = 104559;
constexpr int32_t kChallengeTextNoDefense = 101805, kChallengeTextNoDefenseButton = 102767;
constexpr int32_t kChallengeTextDispatchTitle = 102513;

// Registers both types while the constant is being initialised; the value itself is not used for
// anything. The quoted names tie template fields to members, so renaming one means looking at the
// template data too.
const bool kChallengeListTypes = [] {
  using Engine::TemplateTypes;
  using Item = UiFrameChallengeListItem;
  using List = UiFrameChallengeList;
  TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("commanderbigProfile", &Item::commanderbigProfile)
      .Field("labelName", &Item::labelName)
      .Field("labelPrestige", &Item::labelPrestige)
      .Field("labelPrestigeTitle", &Item::labelPrestigeTitle)
      .Field("labelForce", &Item::labelForce)
      .Field("labelForceTitle", &Item::labelForceTitle)
      .Field("labelScoutButton", &Item::labelScoutButton)
      .Field("labelChallengeButton", &Item::labelChallengeButton)
      .Field("buttonScout", &Item::buttonScout)
      .Field("buttonChallenge", &Item::buttonChallenge);
  TemplateTypes::Register<List>(List::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &List::scrollView)
      .Field("table", &List::table)
      .Field("itemTemplate", &List::itemTemplate)
      .Field("widgetNoDefense", &List::widgetNoDefense)
      .Field("labelNoDefense", &List::labelNoDefense)
      .Field("labelNoDefenseButton", &List::labelNoDefenseButton)
      .Field("buttonNoDefense", &List::buttonNoDefense);
  return true;
}();

}  // namespace

// ---- row ----

UiFrameChallengeListItem::UiFrameChallengeListItem(const UiFrameChallengeListItem& other)
    : UiFrame(other),
      commanderbigProfile(other.commanderbigProfile),
      labelName(other.labelName),
      labelPrestige(other.labelPrestige),
      labelPrestigeTitle(other.labelPrestigeTitle),
      labelForce(other.labelForce),
      labelForceTitle(other.labelForceTitle),
      labelScoutButton(other.labelScoutButton),
      labelChallengeButton(other.labelChallengeButton),
      buttonScout(other.buttonScout),
      buttonChallenge(other.buttonChallenge) {}

UiFrameChallengeListItem::~UiFrameChallengeListItem() = default;

// Hands on the handles only; the account id and the two actions are plain values and hold nothing
// the visitor is given here.
void UiFrameChallengeListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderbigProfile), v(labelName), v(labelPrestige), v(labelPrestigeTitle), v(labelForce), v(labelForceTitle);
  v(labelScoutButton), v(labelChallengeButton), v(buttonScout), v(buttonChallenge);
}

void UiFrameChallengeListItem::Awake() {
  UiFrame::Awake();
  (void)kChallengeListTypes;
  using Zov::Scene::Ui::Extension::SetLocalized;
  // These captions are the same for every target, so they are set once here and SetItem leaves
  // them alone.
  SetLocalized(labelPrestigeTitle, kChallengeTextPrestige);
  SetLocalized(labelForceTitle, kChallengeTextForce);
  SetLocalized(labelScoutButton, kChallengeTextScout);
  SetLocalized(labelChallengeButton, kChallengeTextChallenge);
  Engine::Ref<UiFrameChallengeListItem> self(this);
  if (buttonScout) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonScout, [self] {
      // The action and id are read at the click, not when the handler is attached, so the click
      // goes to the target the row shows now. The test for an action matters: calling an empty
      // std::function throws.
      if (self && self->_onClickScoutButton) self->_onClickScoutButton(self->_accountId);
    });
  }
  if (buttonChallenge) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonChallenge, [self] {
      if (self && self->_onClickChallengeButton) self->_onClickChallengeButton(self->_accountId);
    });
  }
}

// Replaces the stored action only; the button's handler from Awake stays. An empty function turns
// the click into a no-op.
UiFrameChallengeListItem& UiFrameChallengeListItem::SetOnClickScoutButton(OnTarget onClickScoutButton) {
  _onClickScoutButton = std::move(onClickScoutButton);
  return *this;
}

UiFrameChallengeListItem& UiFrameChallengeListItem::SetOnClickChallengeButton(OnTarget onClickChallengeButton) {
  _onClickChallengeButton = std::move(onClickChallengeButton);
  return *this;
}

UiFrameChallengeListItem& UiFrameChallengeListItem::SetItem(const Zov::Data::Source::Packet::BaseDarkZoneTarget& target) {
  // The id must change together with the visible fields, since both button handlers send it.
  _accountId = target.account_id;
  if (commanderbigProfile) commanderbigProfile->Set(target.profile_image);
  // Names and tags are typed by players (or come as the server's text for a
  // computer opponent): shown as text, never as markup.
  std::string name = Widgets::EscapeMarkup(target.UserOrNPCName());
  if (!target.guild_short_name.empty()) {
    // The parts are escaped before the colour markup is put around them; escaping the joined text
    // would also hit the markup. With tag ABC, name Rook and server 12 on a deep target the label
    // gets "[FFA400FF][ABC][-] Rook #12"; without a tag and on a normal target it is just "Rook".
    name = "[FFA400FF][" + Widgets::EscapeMarkup(target.guild_short_name) + "][-] " + name;
  }
  // The list passes targets by their base type, so the cast finds out at run time whether this one
  // carries a server id. For other targets it gives null and the name stays as it is.
  if (const auto* d = dynamic_cast<const Zov::Data::Source::Packet::DarkZoneDeepTarget*>(&target)) {
    name += Zov::Text::Format(" #{0}", d->server_id);
  }
  if (labelName) labelName->text(name);
  Zov::Scene::Ui::Extension::SetComma(labelPrestige, target.point);
  Zov::Scene::Ui::Extension::SetComma(labelForce, target.force);
  return *this;
}

// ---- list ----

UiFrameChallengeList::UiFrameChallengeList(const UiFrameChallengeList& other)
    : UiFrame(other),
      scrollView(other.scrollView),
      table(other.table),
      itemTemplate(other.itemTemplate),
      widgetNoDefense(other.widgetNoDefense),
      labelNoDefense(other.labelNoDefense),
      labelNoDefenseButton(other.labelNoDefenseButton),
      buttonNoDefense(other.buttonNoDefense) {}

UiFrameChallengeList::~UiFrameChallengeList() = default;

void UiFrameChallengeList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(table), v(itemTemplate), v(widgetNoDefense), v(labelNoDefense), v(labelNoDefenseButton);
  v(buttonNoDefense);
  // The rows are held by the helper and not by a member handle, so it has to pass them to the
  // visitor itself.
  _rows.Visit(v);
}

void UiFrameChallengeList::Awake() {
  UiFrame::Awake();
  (void)kChallengeListTypes;
  Zov::Scene::Ui::Extension::SetLocalized(labelNoDefense, kChallengeTextNoDefense);
  Zov::Scene::Ui::Extension::SetLocalized(labelNoDefenseButton, kChallengeTextNoDefenseButton);
  // The template is only the source for rows and must not show up as a row of its own.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  // Every new layout of the rows (a fill, rows returned, a row's size that
  // changed) starts the list from its top.
  if (table) {
    Engine::Ref<UiFrameChallengeList> list(this);
    table->onReposition.AddListener([list] {
      if (list && list->scrollView) list->scrollView->ResetPosition();
    });
  }
  if (buttonNoDefense) {
    // The dispatch page belongs to the fleet screens, found by its class name.
    Engine::Ref<UiFrameChallengeList> self(this);
    Zov::Scene::Ui::Extension::SetClickEvent(buttonNoDefense, [self] {
      if (!self) return;
      // The fleet screens' dispatch settings, on this edition's defence fleet.
      using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;
      // The page is set up only if it could be opened. The edition is asked for at the click, so
      // it follows the latest Set: 1 for deep, 0 for normal.
      if (auto page = Zov::UI_::OpenContent<UiDepartSetting>(Zov::Extension::ToLocalize(kChallengeTextDispatchTitle))) {
        page->SetDarkZoneFleet(self->IsDeep() ? 1 : 0);
      }
    });
  }
}

bool UiFrameChallengeList::IsDeep() const {
  // The edition is not stored as a flag but read from the state's real type. Casting a null
  // pointer gives null, so without a state the answer is false.
  return static_cast<bool>(std::dynamic_pointer_cast<Zov::Data::Target::EventStructureForDarkZoneDeepData>(_baseDarkZoneData));
}

UiFrameChallengeList& UiFrameChallengeList::Set(
    const std::shared_ptr<Zov::Data::Target::BaseEventStructureForDarkZoneData>& baseDarkZoneData,
    OnTarget onClickScoutButton, OnTarget onClickChallengeButton) {
  // Stored before the null check, so that Set with no state also drops the earlier edition and
  // IsDeep goes back to false.
  _baseDarkZoneData = baseDarkZoneData;
  // The rows go back before new ones are taken; otherwise the targets of the last fill would stay
  // beside the new ones.
  _rows.Reset(itemTemplate);
  if (!baseDarkZoneData) return SetEmpty();
  for (const auto& target : baseDarkZoneData->TargetBaseList()) {
    // Skipped before a row is taken, so a missing target leaves no blank row: three targets with
    // the second one null give two rows.
    if (!target) continue;
    // Without a table the rows are placed directly under this frame.
    auto row = _rows.Next(itemTemplate, table ? table->transform() : transform());
    // Each row gets its own copy of the two actions, so they must not be moved from inside the
    // loop: the second row would be left without them.
    if (row) row->SetItem(*target).SetOnClickScoutButton(onClickScoutButton).SetOnClickChallengeButton(onClickChallengeButton);
  }
  // Once, after the last row is filled, so the layout sees the final number and contents of the
  // rows. It also sends the list back to its top through the listener from Awake.
  if (table) table->Reposition();
  if (widgetNoDefense) widgetNoDefense->sceneObject()->SetActive(!baseDarkZoneData->IsSettingFleetDefense());
  return *this;
}

UiFrameChallengeList& UiFrameChallengeList::SetEmpty() {
  // Called directly, this clears the rows but keeps the last state, so IsDeep still answers for
  // it. The notice is hidden as well, because without a state nothing is known about a defence
  // fleet.
  _rows.Reset(itemTemplate);
  if (widgetNoDefense) widgetNoDefense->sceneObject()->SetActive(false);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
