/*
 * Shows the mail about a fleet sent to help a defence: banner, notice text and a list holding that
 * fleet's captains and ships. SetData drives it, taking the list frame from the pool through
 * DefenceFleetInfo and feeding it ships sorted by DefenceSupportShips. The list must be
 * initialised, filled and completed in that order. Layout changes travel upwards: the list flags
 * the content table, and the table's reposition event, hooked up in Awake, pulls the scroll view
 * back within its bounds.
 */
#include "screens/mail/contents/ui_mail_content_defence_support.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_frame_pool.h"
#include "data/records/commander_records.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "screens/mail/frames/ui_frame_fleet_item.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_frame_simple_list_view.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::DefenceSupport {

namespace {

using DefenceSupportSelf = UiMailContentDefenceSupport;

// Registers the type and its four named fields during static initialization; the value itself
// carries no meaning.
const bool kDefenceSupportTypes = [] {
  Engine::TemplateTypes::Register<DefenceSupportSelf>(DefenceSupportSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteBanner", &DefenceSupportSelf::spriteBanner)
      .Field("labelMainText", &DefenceSupportSelf::labelMainText)
      .Field("uiscrollviewContent", &DefenceSupportSelf::uiscrollviewContent)
      .Field("tableContent", &DefenceSupportSelf::tableContent);
  return true;
}();

// The row points into the ship table and is not null, because an entry is made only after the
// lookup succeeded; the sort relies on that.
struct DefenceSupportShip {
  const Table::unit_shipTableItem* row;
  int32_t count;
};

// The fleet's ships by grade, highest first, then by kind; a key that names
// no ship has no place in that order and is left out.
std::vector<DefenceSupportShip> DefenceSupportShips(const Zov::X::Dict<int32_t>& ships) {
  std::vector<DefenceSupportShip> out;
  for (const auto& [key, count] : ships) {
    int32_t id = 0;
    const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key has to be a number that fits 32 bits. "12" passes; "12a" stops early at the
    // letter, an empty key has no digits, and a value too large sets the error code, so these are
    // skipped.
    if (key.empty() || ec != std::errc() || ptr != key.data() + key.size()) continue;
    if (const auto* row = Table::Manager::unit_ship.GetItem(id)) out.push_back({row, count});
  }
  // Ships given as grade 3 kind 1, grade 5 kind 2 and grade 5 kind 1 come out as 5/1, 5/2, 3/1.
  // Being stable, the sort leaves ships equal in both in the order the dictionary gave them.
  std::stable_sort(out.begin(), out.end(), [](const DefenceSupportShip& a, const DefenceSupportShip& b) {
    if (a.row->GRADE != b.row->GRADE) return a.row->GRADE > b.row->GRADE;
    return a.row->KIND < b.row->KIND;
  });
  return out;
}

}  // namespace

// The pooled list frame is not copied; a copy takes its own when DefenceFleetInfo is first called
// on it.
DefenceSupportSelf::UiMailContentDefenceSupport(const UiMailContentDefenceSupport& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      spriteBanner(other.spriteBanner),
      labelMainText(other.labelMainText),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent) {}
DefenceSupportSelf::~UiMailContentDefenceSupport() = default;

void DefenceSupportSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteBanner), v(labelMainText), v(uiscrollviewContent), v(tableContent), v(_defenceFleetInfo);
}

void DefenceSupportSelf::Awake() {
  UiPageForZov::Awake();
  if (tableContent) {
    const Engine::Ref<DefenceSupportSelf> self(this);
    // Content may have become shorter after a new layout, leaving the view scrolled past its end.
    // The listener holds a reference to the page and tests it and the scroll view at each call.
    tableContent->onReposition.AddListener([self] {
      if (self && self->uiscrollviewContent) self->uiscrollviewContent->RestrictWithinBounds(true);
    });
  }
}

// Needs the content table as parent, so without one the result is empty. A failed take leaves the
// field empty too, and the next call tries the pool again.
Engine::Ref<UiFrameSimpleListView> DefenceSupportSelf::DefenceFleetInfo() {
  if (!_defenceFleetInfo) {
    if (!tableContent) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<UiFrameSimpleListView>(tableContent->transform());
    _defenceFleetInfo = pooled ? pooled->Target() : Engine::Ref<UiFrameSimpleListView>();
    if (!_defenceFleetInfo) return {};
  }
  // Runs for a kept frame as well, so one that was switched off in the meantime shows again.
  _defenceFleetInfo->sceneObject()->SetActive(true);
  return _defenceFleetInfo;
}

void DefenceSupportSelf::SetData(const std::string& mail_id) {
  const auto mail = Data::Manager::Mail::GetMailById(mail_id);
  if (!mail) return;
  if (auto option = OpenUiFrame<UiFrameOption>(false)) option->Set(mail_id);
  if (spriteBanner) spriteBanner->spriteName = mail->Banner;
  // A player's own text shows as typed; the server's keeps its markup.
  const std::string text = mail->ContentsMainText();
  Extension::SetText(labelMainText, mail->ContentsMainTextIsPlayers() ? Widgets::EscapeMarkup(text) : text);

  auto list = DefenceFleetInfo();
  if (!list) return;
  const auto extra = mail->ExtraData();
  // The two branches differ in type, so the conditional yields a temporary; binding it to a const
  // reference keeps it alive to the end of the method.
  const auto& info = extra ? extra->fleet_info : nullptr;
  list->Init(Zov::Extension::ToLocalize(kTextFleetTitle), "", "");
  auto fleet = list->AddFleetInfo();
  // A mail without fleet data still gets its titled list and fleet entry, only with no captains or
  // ships. Either captain may be missing on its own.
  if (fleet && info) {
    if (info->captain) fleet->AddCaptain(info->captain->hero_id, info->captain->level, true);
    if (info->sub_captain) fleet->AddCaptain(info->sub_captain->hero_id, info->sub_captain->level, true);
    for (const auto& ship : DefenceSupportShips(info->departure_ships)) fleet->AddShip(ship.row->KEY, ship.count, true);
  }
  if (fleet) fleet->SetShowItems(true);
  // Called after the last captain and ship have been added.
  list->Complete();
  const Engine::Ref<Widgets::Table> table = tableContent;
  list->SetOnTableReposition([table] {
    // Only raises the table's flag instead of laying it out inside the list's callback. The
    // callback captures the table alone, not the page.
    if (table) table->repositionNow = true;
  });
  if (uiscrollviewContent) uiscrollviewContent->ResetPosition();
  // Left to the end so that the list frame, attached under this page's transform by now, is
  // covered by the adjustment.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::DefenceSupport
