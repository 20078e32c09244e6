/*
 * Fills the beacon scout notice from a mail id. SetData looks the mail up and passes its parts to
 * up to three frames: banner, commander profile and main text. Each frame is taken from the frame
 * pool when first needed, kept in its field and switched on or off as later mails require. The
 * table is laid out and the scroll position reset last, once it is settled which frames are
 * visible.
 */
#include "screens/mail/contents/ui_mail_content_beacon_scout.h"

#include "core/ui/ui_frame_pool.h"
#include "core/util/text/text_parser.h"
#include "data/records/mail_report_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/frames/ui_mail_small_frames.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::BeaconScout {

namespace {

using BeaconScoutSelf = UiMailContentBeaconScout;

// Registers the type and its two template fields during static initialization; the bool only
// serves to run the lambda.
const bool kBeaconScoutTypes = [] {
  Engine::TemplateTypes::Register<BeaconScoutSelf>(BeaconScoutSelf::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &BeaconScoutSelf::uiscrollviewContent)
      .Field("tableContent", &BeaconScoutSelf::tableContent);
  return true;
}();

// Does nothing for an empty reference, so a frame that was never made can be hidden without a
// test.
template <class W>
void BeaconScoutShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// The three frames and the mail id aren't copied. A copy takes frames of its own under its own
// table when they are first asked for.
BeaconScoutSelf::UiMailContentBeaconScout(const UiMailContentBeaconScout& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent) {}
BeaconScoutSelf::~UiMailContentBeaconScout() = default;

void BeaconScoutSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent), v(_banner), v(_userProfileAndInformationFrame), v(_mainTextFrame);
}

// The field is passed by reference and doubles as the cache: the first call takes a frame from the
// pool and stores it, later calls return the same one. The result is empty without a content table
// or when the pool gives nothing, so callers test it.
template <class TUiFrame>
Engine::Ref<TUiFrame> BeaconScoutSelf::CreateContent(Engine::Ref<TUiFrame>& field) {
  if (!field) {
    if (!tableContent) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TUiFrame>(tableContent->transform());
    field = pooled ? pooled->Target() : Engine::Ref<TUiFrame>();
    if (!field) return {};
  }
  // Runs for a cached frame too, because an earlier mail may have hidden it.
  field->sceneObject()->SetActive(true);
  return field;
}

Engine::Ref<UiFrameBanner> BeaconScoutSelf::banner() { return CreateContent(_banner); }
Engine::Ref<UiFrameUserProfileAndInformation> BeaconScoutSelf::UserProfileAndInformationFrame() {
  return CreateContent(_userProfileAndInformationFrame);
}
Engine::Ref<UiFrameMainText> BeaconScoutSelf::MainTextFrame() { return CreateContent(_mainTextFrame); }

std::string BeaconScoutSelf::NameLine(int32_t level, const std::string& nickname) {
  // A commander's name is what a player typed: it is shown as typed.
  return "LV." + std::to_string(level) + " " + Zov::Utility::TextParser::TextParser::ReadPlayerText(nickname);
}

// May be called again with another mail on the same page; frames made for the former mail are
// refilled or hidden.
void BeaconScoutSelf::SetData(const std::string& mail_id) {
  _mailId = mail_id;
  if (const auto mail = Data::Manager::Mail::GetMailById(mail_id)) {
    if (auto b = banner()) b->Set(mail->Banner);
    const auto extra = mail->ExtraData();
    const auto scout = extra ? extra->scout_info : nullptr;
    if (!scout) {
      // The field is used here and not the accessor, which would create the frame and switch it on
      // just to hide it.
      BeaconScoutShow(_userProfileAndInformationFrame, false);
    } else if (auto profile = UserProfileAndInformationFrame()) {
      // SetDefault comes first because the frame may still show the commander of an earlier mail.
      profile->SetDefault()
          .SetTitle(Zov::Extension::ToLocalize(kTextProfileTitle))
          .SetUserProfile(scout->character, scout->GetSkinAccountId(mail_id));
      // Both coordinates are needed; with fewer than two entries no position is set.
      if (scout->location.size() >= 2) {
        profile->SetUserPosition(static_cast<float>(scout->location[0]), static_cast<float>(scout->location[1]));
      }
      // The guild tag is what a player typed, as the name is: shown as text.
      profile->SetUserName(scout->guild_short_name, NameLine(scout->level, scout->nickname));
    }
    if (!mail->ContentsMainText().empty()) {
      if (auto text = MainTextFrame()) text->SetAlignment(1).Set(mail);
    } else {
      // As with the profile, the field is used directly so that a mail without text creates no
      // frame.
      BeaconScoutShow(_mainTextFrame, false);
    }
  }
  // Comes after all showing and hiding, so the table is laid out for the frames this mail uses.
  if (tableContent) tableContent->Reposition();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollviewContent);
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::BeaconScout
