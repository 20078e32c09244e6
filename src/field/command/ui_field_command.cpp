/*
 * Builds the command ring for an empty map cell and carries out what its buttons do. SetContent
 * has BuildButtons work out the button records, then opens the ring page and fills it with target,
 * buttons, coordinates, share action and zone line. Handlers that need the cell capture it by
 * value, so they act on the cell the ring was built for. They hide the ring by publishing a
 * record, then go on through the world manager, another page or an installed hook. The occupation
 * button comes back through the page, which checks two protected areas first.
 */
#include "field/command/ui_field_command.h"

#include <cmath>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "platform/engine/seam.h"
#include "platform/widgets/player_text.h"
#include "data/records/fleet_records.h"
#include "core/number/number.h"
#include "data/records/record_context.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/signal_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "field/structures/fixed_field_object.h"
#include "field/world/sector_manager.h"
#include "field/world/world_manager.h"
#include "field/world/zone_layer.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_extension_text.h"
#include "core/ui/ui_seam.h"
#include "ui/framework/ui_facade.h"
#include "ui/content/guild/guild_building/ui_guild_building.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

namespace {
namespace Src = Zov::Data::Source;
namespace Structure = Zov::Scene::Field::Object;
using Zov::Extension::ToLocalize;
using UI_ = Zov::UI_;
using Type = UiFieldObjectCommandButton::ButtonType;
using Content = UiFieldObjectCommandButton::Content;
using Vantel::Utility::Timer;

constexpr int32_t kTextOccupation = 101658;
constexpr int32_t kTextProtectedCell = 102486;
constexpr int32_t kTextOutsideSector = 103957;
constexpr int32_t kTextBookmarkName = 101595;
constexpr int32_t kTextGuildBuilding = 102246;
constexpr int32_t kTextZone = 105299;
constexpr int32_t kTextAreaCooldown = 106530;
// The item key for the ordinary station move; the move into the guild's zone passes an empty key
// and a true guild flag instead.
constexpr const char* kStationMoveItem = "200201";

// The constant exists to run the registration during static initialization, before any code asks
// for the page by its FullName.
const bool kFieldCommandTypes = [] {
  Engine::TemplateTypes::Register<UiFieldCommand>(UiFieldCommand::FullName).Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

// Publishing a record needs no reference to the ring, so handlers can call this without capturing
// the page.
void HideCommand() { Zov::Data::Manager::UpdateSourceData({std::make_shared<Src::HideFieldCommand>()}); }

// The station's placement preview at the cell.
void StartStationMove(const Zov::FieldPosition& position, const std::string& itemKey, bool isGuildArea) {
  // The pending record is filled before building mode goes on, so the mode starts with the item
  // key and guild flag in place. Without a record the mode is still switched on.
  if (auto pending = Zov::Data::Manager::Common::FieldStructInfo()) {
    pending->Set("station", "", itemKey, 2, nullptr, isGuildArea);
  }
  Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(true, position.WorldPosition);
}

// The rank is inclusive: asking for 4 passes ranks 4 and 5 and fails 3. A missing guild record or
// a guild id below 1 counts as having no guild.
bool MyGuildAtLeastRank(int32_t rank) {
  auto guild = Zov::Data::Manager::Guild::MyGuild();
  return guild && guild->guild_id >= 1 && guild->guild_rank >= rank;
}
}  // namespace

void UiFieldCommand::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(_command);
}

// The number of records picks the menu in SetButtons: a player without a guild gets 3 and the menu
// at index 2, a rank 4 member inside the own zone gets 5 and the menu at index 4.
std::vector<Content> UiFieldCommand::BuildButtons(const Zov::FieldPosition& position,
                                                  const Engine::Ref<UiFieldCommand>& page) {
  std::vector<Content> buttons;
  // The display state is read once, here, so the button offers the opposite of what was showing
  // when the ring was built.
  if (Zov::Scene::Field::Zone::Renderer::IsActive()) {
    buttons.emplace_back(Type::hide_planet_area, [] {
      HideCommand();
      Zov::Scene::Field::Zone::Renderer::SetActive(false);
    });
  } else {
    buttons.emplace_back(Type::show_planet_area, [] {
      HideCommand();
      Zov::Scene::Field::Zone::Renderer::SetActive(true);
    });
  }
  buttons.emplace_back(Type::movement, [position] {
    HideCommand();
    StartStationMove(position, kStationMoveItem, false);
  });
  const auto location = position.LocationInSector;
  // The page is tested at click time because the handler can outlive this call.
  // OnClickOccupationEmptyField hides the ring itself, so the handler does not.
  buttons.emplace_back(Type::occupation, [page, location] {
    if (page) page->OnClickOccupationEmptyField(location);
  });
  if (MyGuildAtLeastRank(4)) {
    buttons.emplace_back(Type::deployment, [position] {
      HideCommand();
      using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuilding;
      auto page = UI_::OpenContent(std::type_index(typeid(UiGuildBuilding)),
                                   UI_::ContentDataOf(ToLocalize(kTextGuildBuilding)))
                      .As<UiGuildBuilding>();
      // The page lists every kind of building; it is told no particular spot.
      if (page) page->SetContent(Engine::Vector3(0, 0, 0));
      // The camera snap is an installable hook, so it is checked before the call; it runs even if
      // the page did not open.
      const auto& snap = Structure::StructureSeams().SnapFieldCamera;
      if (Engine::SeamInstalled("Zov::Scene::Field::Structure::StructureSeams().SnapFieldCamera", snap)) {
        snap(position.WorldPosition);
      }
    });
  }
  auto zone = Zov::Scene::Field::Sector::Manager::GetAreaInfo(position);
  const int32_t myGuild = Zov::Data::Source::Packet::RecordContext::MyGuildId();
  // The test against 0 matters: without it, a player in no guild would match a zone whose guild id
  // is 0.
  if (myGuild != 0 && zone && zone->guild_id == myGuild) {
    auto last = Zov::Data::Manager::Field::LastMoveTimeToArea();
    // Both values are seconds: a last move at 1000 with a cool-down of 600 ends at epoch second
    // 1600. No record of a move counts as 0.
    const int64_t lastMove = last ? last->LastMoveTime : 0;
    const int64_t cooldown = Zov::Table::Manager::game_config.GetLong("AREA_TELEPORT_COOLTIME");
    const Engine::DateTime end = Timer::ToEpochFromSecondsHeld(Zov::Number::Add(lastMove, cooldown));
    buttons.emplace_back(
        Type::area_movement,
        [position, end] {
          // The clock is read at the click, so a ring opened with five seconds left lets the move
          // through once they have passed. The toast returns before HideCommand, which keeps the
          // ring open.
          const auto now = Timer::Now();
          if (end > now) {
            Zov::UI::ShowToastMessage(
                Zov::Text::Format(ToLocalize(kTextAreaCooldown), Zov::Scene::Ui::Extension::ToDHMS(end - now)));
            return;
          }
          HideCommand();
          StartStationMove(position, "", true);
        },
        end);
  }
  return buttons;
}

UiFieldCommand* UiFieldCommand::SetContent(const Engine::Ref<Engine::Transform>& followTarget,
                                           const Zov::FieldPosition& position, bool isShowCommands) {
  if (!isShowCommands) return this;
  Engine::Ref<UiFieldCommand> self(this);
  auto buttons = BuildButtons(position, self);
  _command = OpenUiFrame<UiFieldObjectCommand>(false);
  if (!_command) return this;
  // Init hides the optional parts and so must come before the setters, which show theirs again;
  // called later it would hide the coordinates and share button just set.
  _command->Init();
  _command->SetTarget(followTarget, Engine::Vector3());
  _command->SetButtons(buttons);
  _command->SetPosition(position.LocationInSector);
  // The sector is tested again on click, since it may have changed while the ring was open.
  _command->SetOnShare([position] {
    if (!Zov::Scene::Field::Sector::FieldPositionExtension::IsInMySector(position)) {
      Zov::UI::ShowToastMessage(ToLocalize(kTextOutsideSector));
      return;
    }
    HideCommand();
    Structure::ShortcutRun run;
    run.node = "Zov.Shortcut.Node.OpenUiPopupAddBookmark";
    run.position = position;
    run.name = ToLocalize(kTextBookmarkName);
    Structure::RunShortcut(run);
  });
  auto zone = Zov::Scene::Field::Sector::Manager::GetAreaInfo(position);
  // Both names are needed; otherwise the zone line stays hidden, as Init left it.
  if (zone && !zone->guild_short_name.empty() && !zone->guild_name.empty()) {
    // The guild's tag and name are the players' own: shown as text, never as
    // markup, the tag's brackets included ("[b]" would start bold text).
    _command->SetZoneInfo(ToLocalize(kTextZone) + " : " +
                          Widgets::EscapeMarkup("[" + zone->guild_short_name + "] " + zone->guild_name));
  }
  return this;
}

// The ring goes away in either case. A cell outside both protected areas opens the departure
// through its hook; a cell inside either one gets a message box.
void UiFieldCommand::OnClickOccupationEmptyField(Engine::Vector2Int location) {
  HideCommand();
  if (!CheckInsideCouncilArea(location) && !CheckInsideOccupationPlanetArea(location)) {
    const auto& open = Structure::StructureSeams().OpenDepartForFieldOccupation;
    if (Engine::SeamInstalled("Zov::Scene::Field::Structure::StructureSeams().OpenDepartForFieldOccupation", open)) {
      open(kTextOccupation, location);
    }
    return;
  }
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextOccupation), ToLocalize(kTextProtectedCell), nullptr);
}

// The ranges and the planets' cells are the game's tables: the squares'
// ends are worked out in 64 bits, so a range at the int's ends cannot wrap.
bool UiFieldCommand::CheckInsideCouncilArea(Engine::Vector2Int spot) {
  // The lower end is exclusive and the upper inclusive, which centres the square on 601: a range
  // of 10 covers 591 to 611 on each axis, a range of 0 just 601.
  const int64_t n = Zov::Data::Target::FieldEntities::FieldStationProhibitRange();
  return 600 - n < spot.x && spot.x <= 601 + n && 600 - n < spot.y && spot.y <= 601 + n;
}

bool UiFieldCommand::CheckInsideOccupationPlanetArea(Engine::Vector2Int spot) {
  const int64_t c = Zov::Data::Target::FieldEntities::FieldPlanetProhibitRange();
  // The circle is a coarse filter before the square test and wide enough to lose no cell of it:
  // for c = 2 the reach is about 4.24, while the square's farthest corner lies about 2.83 away.
  const double side = static_cast<double>(c) + 1.0;
  const double reach = std::sqrt(2.0 * side * side);
  for (const auto& entry : Zov::Table::Manager::planet_etc.dicData) {
    const auto* row = entry.value;
    if (!row) continue;
    const int64_t x = row->X, y = row->Y;
    const double dx = static_cast<double>(x - spot.x), dy = static_cast<double>(y - spot.y);
    if (std::sqrt(dx * dx + dy * dy) > reach) continue;
    // Again the lower end is exclusive: a planet at x = 10 with c = 2 covers 9 to 12.
    if (x - c < spot.x && spot.x <= x + c && y - c < spot.y && spot.y <= y + c) return true;
  }
  return false;
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
