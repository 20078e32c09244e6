/*
 * Ranks guilds by the time they have occupied a planet and sets the present occupant apart from
 * the rest. SetContents takes the scores and the occupant's guild id, sorts the scores in place,
 * writes the occupant into the popup's own labels and gives each other guild a row in the grid.
 * The rows are clones of a hidden template that move between _items and _pool, so every refill
 * parks the old ones first. As popup and rows are both reused, each fill clears or overwrites what
 * the previous one showed.
 */
#include "ui/content/occupation_planet/ui_popup_occupation_planet_status.h"

#include <algorithm>

#include "data/records/occupation_planet_records.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using ScorePopup = UiPopupOccupationPlanetStatus;
using ScoreRow = UiOccupationPlanetStatusItem;

// The constant exists for its initialiser, which registers both types during static
// initialisation. Only widget references are listed; the row lists and _built are not template
// fields.
const bool kPlanetScoreTypes = [] {
  Engine::TemplateTypes::Register<ScoreRow>(ScoreRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelGuildName", &ScoreRow::labelGuildName)
      .Field("labelStaticTime", &ScoreRow::labelStaticTime)
      .Field("labelTime", &ScoreRow::labelTime)
      .Field("spriteGuildMark", &ScoreRow::spriteGuildMark);
  Engine::TemplateTypes::Register<ScorePopup>(ScorePopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &ScorePopup::labelTitle)
      .Field("labelDesc", &ScorePopup::labelDesc)
      .Field("labelStatus", &ScorePopup::labelStatus)
      .Field("labelEmpty", &ScorePopup::labelEmpty)
      .Field("labelTime", &ScorePopup::labelTime)
      .Field("labelStaticTime", &ScorePopup::labelStaticTime)
      .Field("labelOccupantName", &ScorePopup::labelOccupantName)
      .Field("buttonClose", &ScorePopup::buttonClose)
      .Field("widgetTime", &ScorePopup::widgetTime)
      .Field("widgetOccupant", &ScorePopup::widgetOccupant)
      .Field("spriteOccupantMark", &ScorePopup::spriteOccupantMark)
      .Field("scrollView", &ScorePopup::scrollView)
      .Field("grid", &ScorePopup::grid)
      .Field("itemTemplate", &ScorePopup::itemTemplate);
  return true;
}();

template <class C>
void ScoreShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// "[short] name" of a guild, both parts players' texts.
std::string ScoreGuildText(const std::string& shortName, const std::string& guildName) {
  // Guild names are typed by players, so both parts are escaped before they are joined; otherwise
  // markup characters in a name could be read as formatting by the label. The brackets come from
  // EscapedTag, as only the space is added here.
  return Widgets::EscapedTag(shortName) + " " + Widgets::EscapeMarkup(guildName);
}

}  // namespace

// ---- row ----

ScoreRow::UiOccupationPlanetStatusItem(const UiOccupationPlanetStatusItem& other)
    : UiFrame(other), labelGuildName(other.labelGuildName), labelStaticTime(other.labelStaticTime),
      labelTime(other.labelTime), spriteGuildMark(other.spriteGuildMark) {}

// The caption is written on opening and again in SetContent, so a row has it whichever of the two
// runs first.
void ScoreRow::OnOpen() {
  UiFrame::OnOpen();
  X::SetLocalized(labelStaticTime, 103929);
}

// Writes every field of the row, because a clone from the pool still holds the texts and mark of
// the guild it showed before.
Engine::Ref<ScoreRow> ScoreRow::SetContent(const std::string& shortName, const std::string& guildName,
                                           const std::string& guildMark, int64_t time) {
  X::SetLocalized(labelStaticTime, 103929);
  X::SetText(labelGuildName, ScoreGuildText(shortName, guildName));
  // A mark that is no emblem index leaves none of the last guild's.
  X::SetIconGuildMark(spriteGuildMark, std::string());
  X::SetIconGuildMarkString(spriteGuildMark, guildMark);
  // The time is a count of seconds, and its conversion to double is exact up to 2^53.
  X::SetDHMSFromSeconds(labelTime, static_cast<double>(time));
  return Engine::Ref<ScoreRow>(this);
}

void ScoreRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelGuildName);
  v(labelStaticTime);
  v(labelTime);
  v(spriteGuildMark);
}

// ---- popup ----

ScorePopup::UiPopupOccupationPlanetStatus(const UiPopupOccupationPlanetStatus& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelDesc(other.labelDesc), labelStatus(other.labelStatus),
      labelEmpty(other.labelEmpty), labelTime(other.labelTime), labelStaticTime(other.labelStaticTime),
      labelOccupantName(other.labelOccupantName), buttonClose(other.buttonClose), widgetTime(other.widgetTime),
      widgetOccupant(other.widgetOccupant), spriteOccupantMark(other.spriteOccupantMark),
      scrollView(other.scrollView), grid(other.grid), itemTemplate(other.itemTemplate) {}

void ScorePopup::InitializePage() {
  PopupContent::InitializePage();
  // The texts and the close handler need setting only once per object. _built is not copied, so a
  // clone of the popup runs this part itself and its button closes the clone.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 103927);
  X::SetLocalized(labelDesc, 103928);
  X::SetLocalized(labelStatus, 103642);
  X::SetLocalized(labelEmpty, 103930);
  X::SetLocalized(labelStaticTime, 103929);
  // The template stays hidden for good: it serves only as the source for GetItem and must not
  // appear as a blank row in the grid.
  ScoreShow(itemTemplate, false);
  Engine::Ref<ScorePopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// Takes rows from the front and pools them in the order shown, behind any already parked. Null
// entries are dropped, so the pool gains only usable clones.
void ScorePopup::PushAll() {
  while (!_items.empty()) {
    auto row = _items.front();
    _items.erase(_items.begin());
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    _pool.push_back(row);
  }
}

// Parked rows are used up before a new one is cloned. The result is null when the pool is empty
// and no template is set, and SetContents then leaves that guild out.
Engine::Ref<ScorePopup::Row> ScorePopup::GetItem() {
  while (!_pool.empty()) {
    auto row = _pool.front();
    _pool.erase(_pool.begin());
    if (!row) continue;
    DevKit_::UI_::HandOutOwnClone(row);
    return row;
  }
  if (!itemTemplate) return {};
  auto row = Engine::Instantiate(itemTemplate, grid ? grid->transform() : transform());
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

// The list is taken by non-const reference and comes back to the caller reordered. An id of 1 or
// more names an occupant; 0 or less means the planet has none.
Engine::Ref<ScorePopup> ScorePopup::SetContents(ScoreList& scores, int32_t occupantGuildId) {
  PushAll();
  ScoreShow(widgetTime, occupantGuildId > 0);
  ScoreShow(widgetOccupant, occupantGuildId > 0);
  // For whole numbers this is the exact opposite of the two tests above, so either the occupant's
  // widgets or the empty notice is on, never both.
  ScoreShow(labelEmpty, occupantGuildId < 1);
  // The popup is pooled: an occupant the list does not name shows nothing of
  // the guild an earlier answer named.
  X::SetText(labelTime, "");
  X::SetText(labelOccupantName, "");
  X::SetIconGuildMark(spriteOccupantMark, std::string());
  // Longest time first, with ties left in the order they arrived: A 50, B 80, C 50 becomes B, A,
  // C. A plain sort could swap A and C from one opening to the next.
  std::stable_sort(scores.begin(), scores.end(),
                   [](const auto& a, const auto& b) { return a.occupied_time > b.occupied_time; });
  for (const auto& score : scores) {
    // The occupant goes into the header and gets no row. Testing for an id above 0 matters here
    // too: without it, a score with guild id 0 would match "no occupant" and vanish from the list.
    if (occupantGuildId > 0 && score.guild_id == occupantGuildId) {
      X::SetDHMSFromSeconds(labelTime, static_cast<double>(score.occupied_time));
      X::SetIconGuildMarkString(spriteOccupantMark, score.guild_emblem);
      X::SetText(labelOccupantName, ScoreGuildText(score.guild_short_name, score.guild_name));
      continue;
    }
    auto row = GetItem();
    if (!row) continue;
    if (grid) row->transform()->SetParent(grid->transform(), false);
    // A pooled row may come back with an old transform, so it is set to neutral values; its final
    // place comes from the grid's Reposition after the loop.
    row->transform()->localPosition(Engine::Vector3(0, 0, 0));
    row->transform()->localScale(Engine::Vector3(1, 1, 1));
    // The row is recorded as on show before it is filled, so the next PushAll will find it and
    // park it.
    _items.push_back(row);
    row->SetContent(score.guild_short_name, score.guild_name, score.guild_emblem, score.occupied_time);
  }
  if (grid) grid->Reposition();
  return Engine::Ref<ScorePopup>(this);
}

void ScorePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The loop runs over addresses so that the visitor receives the member references themselves; a
  // list of the values would hand it temporary copies.
  for (auto* ref : {&labelTitle, &labelDesc, &labelStatus, &labelEmpty, &labelTime, &labelStaticTime,
                    &labelOccupantName}) {
    v(*ref);
  }
  v(buttonClose);
  v(widgetTime);
  v(widgetOccupant);
  v(spriteOccupantMark);
  v(scrollView);
  v(grid);
  v(itemTemplate);
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
