/*
 * Fills the mail popup's page for guild command mails and runs the command when its button is
 * pressed. SetData looks the mail up, fills the frames, hands the button a callback and lays the
 * table out last. CommandOf maps the mail type to a shortcut node and its values; the callback
 * asks it twice, once to see whether there is a command at all and again after the screens have
 * closed. The banner and text frames come from a shared pool on first use and are kept in the
 * page's fields for the next mail.
 */
#include "screens/mail/contents/ui_mail_content_command.h"

#include <memory>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_frame_option.h"
#include "screens/mail/frames/ui_mail_small_frames.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Command {

namespace {

using ContentCommandSelf = UiMailContentCommand;
using Zov::Extension::ToLocalize;

// The bool only gives the initializer something to set: the registration of the type, its base and
// its two named fields runs as a side effect of static initialization.
const bool kContentCommandTypes = [] {
  Engine::TemplateTypes::Register<ContentCommandSelf>(ContentCommandSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &ContentCommandSelf::uiscrollviewContent)
      .Field("tableContent", &ContentCommandSelf::tableContent);
  return true;
}();

// Returns the frame kept in the field, or takes one from the pool and stores it there, so later
// calls reuse it. The result is empty when there is no table to parent it to or the pool gives
// nothing; the field then stays empty and the next call tries again, so callers must test what
// they get.
template <class TUiFrame>
Engine::Ref<TUiFrame> ContentCommandCreate(Engine::Ref<TUiFrame>& field, const Engine::Ref<Widgets::Table>& table) {
  if (!field) {
    if (!table) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TUiFrame>(table->transform());
    field = pooled ? pooled->Target() : Engine::Ref<TUiFrame>();
    if (!field) return {};
  }
  field->sceneObject()->SetActive(true);
  return field;
}

}  // namespace

// The pooled frames are left out, so a copy starts without them and takes its own on first use
// instead of sharing the source page's.
ContentCommandSelf::UiMailContentCommand(const UiMailContentCommand& other)
    : UiPageForZov(other), uiscrollviewContent(other.uiscrollviewContent), tableContent(other.tableContent) {}
ContentCommandSelf::~UiMailContentCommand() = default;

void ContentCommandSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent);
}

Engine::Ref<UiFrameBanner> ContentCommandSelf::BannerFrame() { return ContentCommandCreate(_bannerFrame, tableContent); }
Engine::Ref<UiFrameMainText> ContentCommandSelf::MainTextFrame() {
  return ContentCommandCreate(_mainTextFrame, tableContent);
}

void ContentCommandSelf::OnTableReposition() {
  if (tableContent) tableContent->Reposition();
}

bool ContentCommandSelf::CommandOf(const std::string& mailType, std::string& node, std::vector<std::string>& values) {
  // Cleared first because several types set no values, and a caller's old ones must not travel
  // with the new node.
  values.clear();
  if (mailType == "guild_command_resource") {
    node = "Zov.Shortcut.Node.SearchFieldObject";
    // The node's search values: the field_search row of a mineral resource planet, any level.
    if (const auto* row = Table::Manager::field_search.FindItem("resource_planet", "mineral")) {
      // A row with key 7 gives {"7", "0"}. Without a matching row the values stay empty and the
      // type still counts as a command.
      values = {std::to_string(row->KEY), "0"};
    }
    return true;
  }
  if (mailType == "guild_command_defense") {
    node = "Zov.Shortcut.Node.Guild.OpenUiGuildSupport";
    return true;
  }
  if (mailType == "guild_command_move") {
    node = "Zov.Shortcut.Node.UseGuildTeleport";
    const auto inventory = Data::Manager::Common::Inventory();
    // Holding item 200301 gives "200301"; not holding it, or having no inventory yet, gives
    // "200201".
    values = {std::to_string(inventory && inventory->HasItem(kTeleportItem) ? kTeleportItem : kTeleportItemOther)};
    return true;
  }
  if (mailType == "guild_command_donation") {
    node = "Zov.Shortcut.Node.Guild.OpenUiGuildResearch";
    return true;
  }
  if (mailType == "guild_command_battle") {
    node = "Zov.Shortcut.Node.Guild.OpenUiGuildBattle";
    return true;
  }
  // The node is left as the caller passed it, so it may be read only after a true result.
  return false;
}

void ContentCommandSelf::SetData(const std::string& mail_id) {
  const auto mail = Data::Manager::Mail::GetMailById(mail_id);
  if (!mail) return;
  if (auto banner = BannerFrame()) banner->Set(mail->Banner);
  if (auto option = OpenUiFrame<UiFrameOption>(false)) option->Set(mail_id);
  if (!mail->ContentsMainText().empty()) {
    if (auto text = MainTextFrame()) text->Set(mail);
  }
  if (auto bar = OpenUiFrame<UiFrameButton>(false)) {
    bar->sceneObject()->SetActive(true);
    // Copied out so that the callback holds a plain string and depends on neither the mail record
    // nor this page, which may be gone once the popups close.
    const std::string mailType = mail->Type;
    bar->SetOneButton(
        [mailType] {
          Zov::UI::CloseAllPopUp();
          // Checked at the press, not when the page is filled, because the player may have left
          // the guild in between. The message box opens after the popups are closed, so it is not
          // closed along with them.
          if (!Data::Manager::Guild::IsGuildJoined()) {
            Zov::UI::OpenMessageBoxOk(ToLocalize(kTextNoGuild));
            return;
          }
          std::string node;
          std::vector<std::string> values;
          // Only the yes or no matters here: the node and values are dropped, and a type without a
          // command stops before the other screens are closed.
          if (!CommandOf(mailType, node, values)) return;
          // Every screen closes first; the command runs when that has ended,
          // whatever its result (the teleport item is chosen then).
          ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCloseAllNode), false,
                        std::function<void()>([mailType] {
                          std::string commandNode;
                          std::vector<std::string> commandValues;
                          if (!CommandOf(mailType, commandNode, commandValues)) return;
                          ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, commandNode,
                                        commandValues);
                        }));
        },
        ToLocalize(kTextButton));
  }
  // Comes after the frames are filled, since their content decides the layout, and before the
  // scroll position is reset.
  OnTableReposition();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollviewContent);
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Command
