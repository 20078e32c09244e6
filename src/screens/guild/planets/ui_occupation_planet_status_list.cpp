/*
 * Shows the occupation planets of one grade as rows filled from the server's status data. Choosing
 * a tab stores the grade and sends a request; the list is rebuilt when the status event later
 * reaches OnUpdateOccupationPlanetStatus, which parks the rows on show, sorts the planets and
 * fills one row for each. Rows are clones of itemTemplate that move between _rows and _spare, so
 * Set has to overwrite what a row showed for its former planet. InitializePage has to run before
 * OnOpen, because it installs the tab handler and the event binding that OnOpen's first request
 * depends on.
 */
#include "screens/guild/planets/ui_occupation_planet_status_list.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/records/person.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/store/categories/guild.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/occupation_planet/ui_occupation_planet_info_item.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using StatusPage = UiOccupationPlanetStatusList;
using StatusRow = UiFrameOccupationPlanetStatusItem;
using Planet = Zov::Data::Target::OccupationPlanetStatusInformation;
using PlanetState = Planet::PlanetState;

// The lambda runs while this file's static data is initialized, and the bool exists only to
// trigger it. The strings are the names under which the members are registered, so a member and
// its string have to be changed together.
const bool kPlanetStatusTypes = [] {
  Engine::TemplateTypes::Register<StatusRow>(StatusRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &StatusRow::spriteIcon)
      .Field("spriteNormal", &StatusRow::spriteNormal)
      .Field("spriteBattle", &StatusRow::spriteBattle)
      .Field("labelState", &StatusRow::labelState)
      .Field("labelName", &StatusRow::labelName)
      .Field("labelPosition", &StatusRow::labelPosition)
      .Field("buttonPosition", &StatusRow::buttonPosition)
      .Field("widgetBuffs", &StatusRow::widgetBuffs)
      .Field("labelBuffDesc", &StatusRow::labelBuffDesc)
      .Field("labelBuffValue", &StatusRow::labelBuffValue)
      .Field("labelOwnerTitle", &StatusRow::labelOwnerTitle)
      .Field("labelOwner", &StatusRow::labelOwner)
      .Field("labelOccupantTitle", &StatusRow::labelOccupantTitle)
      .Field("labelOccupant", &StatusRow::labelOccupant);
  Engine::TemplateTypes::Register<StatusPage>(StatusPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("togglegroupTab", &StatusPage::togglegroupTab)
      .Field("labelTab1", &StatusPage::labelTab1)
      .Field("labelTab2", &StatusPage::labelTab2)
      .Field("labelTab3", &StatusPage::labelTab3)
      .Field("labelTab4", &StatusPage::labelTab4)
      .Field("labelTab5", &StatusPage::labelTab5)
      .Field("labelAllTitle", &StatusPage::labelAllTitle)
      .Field("labelAllCount", &StatusPage::labelAllCount)
      .Field("labelBattleTitle", &StatusPage::labelBattleTitle)
      .Field("labelBattleCount", &StatusPage::labelBattleCount)
      .Field("widgetPool", &StatusPage::widgetPool)
      .Field("scrollView", &StatusPage::scrollView)
      .Field("table", &StatusPage::table)
      .Field("itemTemplate", &StatusPage::itemTemplate);
  // Ties the message name to the member function, so the content page's button reaches this page
  // without a direct call here.
  Engine::Messages::Register<StatusPage>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                         &StatusPage::OnClickContentPageRightTopButton);
  return true;
}();

template <class C>
void StatusShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// "#RRGGBBAA" as a colour; white for anything else.
Engine::Color StatusHtmlColor(const std::string& text) {
  // The exact length keeps each substr below in range: the last pair starts at 7 and ends with the
  // ninth character.
  if (text.size() != 9 || text[0] != '#') return Engine::Color::white();
  float parts[4] = {1, 1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    const std::string pair = text.substr(1 + 2 * i, 2);
    const long v = std::strtol(pair.c_str(), &end, 16);
    // strtol stops at the first character that is not a hex digit, so a pair such as "7G" leaves
    // end on the G and the whole text gives white. With "#72D639FF" the pairs read 114, 214, 57
    // and 255, about 0.45, 0.84, 0.22 and 1.
    if (!end || *end != '\0') return Engine::Color::white();
    parts[i] = static_cast<float>(v) / 255.0f;
  }
  return Engine::Color(parts[0], parts[1], parts[2], parts[3]);
}

// No person counts as guild id 0, so callers may pass an empty owner or occupant.
int32_t StatusGuildIdOf(const std::shared_ptr<Zov::Data::Source::Packet::Person>& person) {
  return person ? person->guild_id : 0;
}

// The player's guild, when the player is in one.
bool StatusIsMine(const std::shared_ptr<Zov::Data::Source::Packet::Person>& person) {
  return Zov::Data::Manager::Guild::IsMyGuild(StatusGuildIdOf(person));
}

// "[short]name", or the name alone without a short name; text 100190 for none.
std::string StatusGuildText(const std::shared_ptr<Zov::Data::Source::Packet::Person>& person) {
  if (!person) return ToLocalize(100190);
  // Name and tag are escaped separately before they are joined, as both are text that players
  // chose. A guild "Nova" with the short name "NV" reads "[NV]Nova".
  const std::string name = Widgets::EscapeMarkup(person->guild_name);
  if (person->guild_short_name.empty()) return name;
  return Widgets::EscapedTag(person->guild_short_name) + name;
}

// The size test comes first because size() - 2 would wrap round for a key of one character or
// none, and substr would then throw. "100307" gives "07", while "7" stays "7".
std::string StatusKeyTail(const std::string& key) { return key.size() <= 2 ? key : key.substr(key.size() - 2); }

}  // namespace

// ---- row ----

StatusRow::UiFrameOccupationPlanetStatusItem(const UiFrameOccupationPlanetStatusItem& other)
    : UiFrame(other), spriteIcon(other.spriteIcon), spriteNormal(other.spriteNormal),
      spriteBattle(other.spriteBattle), labelState(other.labelState), labelName(other.labelName),
      labelPosition(other.labelPosition), labelOwnerTitle(other.labelOwnerTitle), labelOwner(other.labelOwner),
      labelOccupantTitle(other.labelOccupantTitle), labelOccupant(other.labelOccupant),
      buttonPosition(other.buttonPosition), widgetBuffs(other.widgetBuffs), labelBuffDesc(other.labelBuffDesc),
      labelBuffValue(other.labelBuffValue) {}

// Set reads the colours chosen here, and the copy constructor doesn't carry them over, so Awake
// has to have run on a clone before its first Set.
void StatusRow::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelOwnerTitle, 105457);
  X::SetLocalized(labelOccupantTitle, 105458);
  _myGuild = StatusHtmlColor("#72D639FF");
  _otherGuild = StatusHtmlColor("#FF2929FF");
  _locked = StatusHtmlColor("#96AFD4FF");
  _war = StatusHtmlColor("#FF2929FF");
  _peace = StatusHtmlColor("#65CAFFFF");
  if (buttonPosition) {
    Engine::Ref<StatusRow> self(this);
    // The handler is installed once per row and reads _planet at the time of the click, so a
    // reused row leads to the planet it shows now. It does nothing while the row has no table
    // entry.
    X::SetClickEvent(buttonPosition, [self] {
      if (!self || !self->_planet) return;
      // The coordinates are copied before the page changes and the popups close, so the last call
      // doesn't depend on this row still being there.
      const int32_t x = self->_planet->X, y = self->_planet->Y;
      Zov::UI::OpenMainPage();
      Zov::UI::CloseAllPopUp();
      Zov::Net::Socket::Manager::SendShortCut(x, y, std::string());
    });
  }
}

// Fills the row from scratch. The name, icon, buffs and position come from the planet's table
// entry, the state and the guilds from the status data. Nothing keeps a reference to the argument
// after the call.
void StatusRow::Set(const Zov::Data::Target::OccupationPlanetStatusInformation& planet) {
  _planet = Zov::Table::Manager::planet_etc.GetItem(planet.PlanetKey);
  // A planet without its row shows no name, buff or place of the planet the
  // row showed before; its state and guilds come from the answer all the same.
  X::SetText(labelName, std::string());
  for (auto& label : labelBuffDesc) X::SetText(label, std::string());
  for (auto& label : labelBuffValue) X::SetText(label, std::string());
  X::SetText(labelPosition, std::string());
  if (_planet) {
    X::SetIconModuleSprite(spriteIcon, _planet->ICON);
    X::SetText(labelName, ToLocalize(_planet->NAME_));
    // Ability i belongs to entry i of both label lists. The lists come from the template and may
    // hold fewer than two labels, hence the separate bounds checks.
    const int32_t abilities[] = {_planet->ABILITY1, _planet->ABILITY2};
    for (size_t i = 0; i < 2; ++i) {
      auto buff = PlanetBuff(abilities[i]);
      // A planet buff without its skill row reads as nothing of value 0.
      if (buff.description.empty() && buff.value.empty()) buff.value = "0";
      if (i < labelBuffDesc.size()) X::SetText(labelBuffDesc[i], buff.description);
      if (i < labelBuffValue.size()) X::SetText(labelBuffValue[i], buff.value);
    }
    X::SetText(labelPosition, Zov::Text::Format("X {0} : Y {1}", _planet->X, _planet->Y));
  }
  const PlanetState state = planet.State();
  // These starting values equal the Disable case, so a state outside the four cases below reads as
  // disabled.
  int32_t stateText = 100917;
  Engine::Color stateColor = _locked;
  switch (state) {
    case PlanetState::Disable: stateText = 100917; stateColor = _locked; break;
    case PlanetState::WaitWar: stateText = 105304; stateColor = _locked; break;
    case PlanetState::Peace: stateText = 105548; stateColor = _peace; break;
    case PlanetState::War:
      // War is the one state that depends on IsOccupied: an occupied planet shows text 103641 in
      // the peace colour, one still open shows 105435 in the war colour.
      stateText = planet.IsOccupied ? 103641 : 105435;
      stateColor = planet.IsOccupied ? _peace : _war;
      break;
  }
  X::SetLocalized(labelState, stateText);
  if (labelState) labelState->color = stateColor;
  X::SetText(labelOwner, StatusGuildText(planet.Owner));
  X::SetText(labelOccupant, StatusGuildText(planet.Occupant));
  if (labelOccupant) labelOccupant->color = StatusIsMine(planet.Occupant) ? _myGuild : _otherGuild;
  // The two sprites are never on together. An unoccupied planet in War shows the battle one, a
  // planet in Peace or an occupied one the normal one, and an unoccupied planet in Disable or
  // WaitWar shows neither.
  StatusShow(spriteBattle, state == PlanetState::War && !planet.IsOccupied);
  StatusShow(spriteNormal, state == PlanetState::Peace || planet.IsOccupied);
}

// Reports the Engine::Ref members of the row, the base class's first. A new Ref member has to be
// added here as well; _planet refers to a table entry and is no engine reference.
void StatusRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(spriteNormal);
  v(spriteBattle);
  for (auto* ref : {&labelState, &labelName, &labelPosition, &labelOwnerTitle, &labelOwner, &labelOccupantTitle,
                    &labelOccupant}) {
    v(*ref);
  }
  v(buttonPosition);
  for (auto& w : widgetBuffs) v(w);
  for (auto& l : labelBuffDesc) v(l);
  for (auto& l : labelBuffValue) v(l);
}

// ---- page ----

StatusPage::UiOccupationPlanetStatusList(const UiOccupationPlanetStatusList& other)
    : UiPageForZov(other), togglegroupTab(other.togglegroupTab), labelTab1(other.labelTab1),
      labelTab2(other.labelTab2), labelTab3(other.labelTab3), labelTab4(other.labelTab4), labelTab5(other.labelTab5),
      labelAllTitle(other.labelAllTitle), labelAllCount(other.labelAllCount), labelBattleTitle(other.labelBattleTitle),
      labelBattleCount(other.labelBattleCount), widgetPool(other.widgetPool), scrollView(other.scrollView),
      table(other.table), itemTemplate(other.itemTemplate) {}

void StatusPage::InitializePage() {
  UiPageForZov::InitializePage();
  // A second call stops here, so the event and the tab handler aren't attached twice.
  if (_built) return;
  _built = true;
  const std::vector<Engine::Ref<Widgets::Label>>* tabs[] = {&labelTab1, &labelTab2, &labelTab3, &labelTab4,
                                                            &labelTab5};
  for (int32_t grade = 1; grade <= 5; ++grade) {
    // The array counts from 0 and grades from 1, so grade 1 takes labelTab1 at index 0. A tab has
    // a list of labels because its name can appear in several places.
    for (const auto& label : *tabs[grade - 1]) X::SetText(label, X::ToOccupationPlanetGradeText(grade));
  }
  X::SetLocalized(labelAllTitle, 105433);
  X::SetLocalized(labelBattleTitle, 105434);
  // The template only serves as the source for TakeRow and isn't a row of the list itself.
  StatusShow(itemTemplate, false);
  Engine::Ref<StatusPage> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OccupationPlanetStatusData>(
      Engine::Ref<UiFrame>(this),
      [self](const auto& data) { if (self && data) self->OnUpdateOccupationPlanetStatus(*data); },
      EventBind::OpenAndClose);
  // The handler holds a Ref and tests it, so a late change does nothing once the page is gone.
  if (togglegroupTab) togglegroupTab->SetOnToggleChangeToTrue([self](int index) { if (self) self->OnTab(index); });
}

void StatusPage::OnOpen() {
  UiPageForZov::OnOpen();
  // The title is set only when the parent is a content page; under another parent the list still
  // loads.
  if (auto content = ParentPage().As<Zov::Scene::Ui::UiContentPage>()) {
    auto data = std::make_shared<Zov::Scene::Ui::UiContentPage::ContentData>();
    data->ContentType = Zov::Scene::Ui::UiContentPage::EContentType::information;
    data->Title = ToLocalize(kTextTitle);
    content->SetContent(data);
  }
  if (togglegroupTab) {
    // Selecting the first tab and then running the change handler explicitly leads to OnTab(0), so
    // each opening asks for grade 1 again, even if that tab was already on.
    togglegroupTab->Select(0, false);
    togglegroupTab->ExecuteOnToggleChangeOfSelectToggle();
  } else {
    // Without a toggle group the first grade is still requested.
    OnTab(0);
  }
}

void StatusPage::OnClose() {
  // Grade 0 means no tab is chosen; OnTab gives grades from 1 up.
  _grade = 0;
  UiPageForZov::OnClose();
}

void StatusPage::OnClickContentPageRightTopButton() { UI_::OpenHelpList(30070018); }

// Tab index 2 means grade 3. The grade is stored before the request goes out, because the answer
// is read with whatever _grade holds when it arrives: after two quick tab changes, the later tab
// decides what is shown.
void StatusPage::OnTab(int index) {
  _grade = index + 1;
  if (scrollView) scrollView->ResetPosition();
  // No handler is passed with the request. The result comes through the event bound in
  // InitializePage, and the former rows stay on show until then.
  Net::Web::Manager::Send(std::make_shared<W::GetOccupationPlanetList>(), nullptr, nullptr, nullptr,
                               LockType::Delayed);
}

// Takes all rows off show and keeps them for reuse. Null entries are dropped, and without a
// widgetPool a row is parked under its present parent.
void StatusPage::AllPush() {
  for (const auto& row : _rows) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    if (widgetPool) row->transform()->SetParent(widgetPool->transform(), false);
    _spare.push_back(row);
  }
  _rows.clear();
}

// Prefers a parked row, skipping entries that read as null, and clones the template only when none
// is left. The result is empty when there is no template either, so callers have to test it.
Engine::Ref<StatusPage::Row> StatusPage::TakeRow() {
  Engine::Ref<Row> row;
  while (!row && !_spare.empty()) {
    row = _spare.back();
    _spare.pop_back();
  }
  if (!row && itemTemplate) row = Engine::Instantiate(itemTemplate, table ? table->transform() : transform());
  return row;
}

void StatusPage::OnUpdateOccupationPlanetStatus(const Zov::Data::Target::OccupationPlanetStatusData& data) {
  // The rows are parked before the grade is looked up, so a grade without status data leaves an
  // empty list and not the former grade's planets.
  AllPush();
  const auto* grade = data.GetGradeStatus(_grade);
  if (!grade) return;
  X::SetText(labelAllCount, X::ToNumberWithComma(grade->PlanetCount));
  X::SetText(labelBattleCount, X::ToNumberWithComma(grade->OccupiedPlanetCount));
  // The pointers lead into data and are used only within this call. Sorting them leaves the
  // received list in its own order.
  std::vector<const Planet*> planets;
  for (const auto& planet : grade->PlanetStatusList) planets.push_back(&planet);
  // The guild's own planets first: occupied by it, then owned by it; then
  // owned planets, occupied planets, and the key's last two characters.
  std::stable_sort(planets.begin(), planets.end(), [](const Planet* a, const Planet* b) {
    // Each pair holds one test for a and b, in falling order of weight. If a is owned by the
    // player's guild but occupied by another, and b is occupied by the player's guild, the first
    // pair already puts b ahead.
    const bool keys[][2] = {{StatusIsMine(a->Occupant), StatusIsMine(b->Occupant)},
                            {StatusIsMine(a->Owner), StatusIsMine(b->Owner)},
                            {a->Owner != nullptr, b->Owner != nullptr},
                            {a->Occupant != nullptr, b->Occupant != nullptr}};
    for (const auto& key : keys) {
      if (key[0] != key[1]) return key[0];
    }
    // The tails compare as text, so "09" comes before "10". Planets equal in this too keep the
    // order of the received list, because the sort is stable.
    return StatusKeyTail(a->PlanetKey) < StatusKeyTail(b->PlanetKey);
  });
  for (const auto* planet : planets) {
    auto row = TakeRow();
    if (!row) continue;
    // The row is listed before it is filled, so that the next AllPush finds it and takes it back.
    _rows.push_back(row);
    if (table) row->transform()->SetParent(table->transform(), false);
    // A row may come from the pool or straight from the template, so its local placement is reset
    // before the table lays it out.
    row->transform()->localPosition(Engine::Vector3(0, 0, 0));
    row->transform()->localRotation(Engine::Quaternion::identity());
    row->transform()->localScale(Engine::Vector3(1, 1, 1));
    // Counterpart of ParkOwnClone in AllPush. It comes before Set, so the row is handed out again
    // by the time its contents are written.
    DevKit_::UI_::HandOutOwnClone(row);
    row->Set(*planet);
  }
  // The layout runs once, after all rows are in place and filled, and the depths are adjusted last
  // so that newly made rows are included.
  if (table) table->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

void StatusPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(togglegroupTab);
  for (auto* list : {&labelTab1, &labelTab2, &labelTab3, &labelTab4, &labelTab5}) {
    for (auto& label : *list) v(label);
  }
  for (auto* ref : {&labelAllTitle, &labelAllCount, &labelBattleTitle, &labelBattleCount}) v(*ref);
  v(widgetPool);
  v(scrollView);
  v(table);
  v(itemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
