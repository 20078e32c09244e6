/*
 * Fills the mail pages of a finished and of a stopped rescue, which differ in their middle block:
 * a captain card for the first, the mail's main text for the second. Each SetData finds the mail,
 * takes its frames from the pool in page order, fills those it has data for and hides the others.
 * The report at the bottom is filled for both pages by RescueFillReport. RescueSettle then lays
 * out the table and resets the scroll, even when the mail was not found.
 */
#include "screens/mail/contents/ui_mail_content_wrecked_ship_rescue.h"

#include <charconv>

#include "core/ui/ui_frame_pool.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/date_text.h"
#include "core/util/text/text_parser.h"
#include "data/records/fleet_records.h"
#include "data/records/mail_report_records.h"
#include "data/records/resource_type.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/battle_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/mail/frames/ui_frame_captain.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/reports/ui_mail_report_item_gather.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

constexpr int32_t kRescueTextTitle = 106628;
// Unlike the other texts here, this one is a pattern whose placeholders are filled from the mail's
// message parameters.
constexpr int32_t kRescueTextName = 300094;
constexpr int32_t kRescueTextAmount = 106629;
constexpr int32_t kRescueTextRewards = 106630;
constexpr int32_t kRescueTextInfoTitle = 101671;
constexpr int32_t kRescueTextInfo = 106631;
constexpr int32_t kRescueReportWidth = 645;

using RescuePage = WreckedShipRescue::UiMailContentWreckedShipRescue;
using StopRescuePage = StopWreckedShipRescue::UiMailContentStopWreckedShipRescue;
using RescueMail = std::shared_ptr<Data::Target::DataMail::TargetMail::Mail>;

// Initialising this constant is what registers both page classes and their two template fields
// under string names, so a change to those members has to be made here as well.
const bool kRescueTypes = [] {
  Engine::TemplateTypes::Register<RescuePage>(RescuePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &RescuePage::uiscrollviewContent)
      .Field("tableContent", &RescuePage::tableContent);
  Engine::TemplateTypes::Register<StopRescuePage>(StopRescuePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollviewContent", &StopRescuePage::uiscrollviewContent)
      .Field("tableContent", &StopRescuePage::tableContent);
  return true;
}();

// Does nothing for an empty reference, which lets the pages hide a block without checking whether
// the pool delivered it.
template <class W>
void RescueShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Takes a frame from the pool once, keeps it in field and makes it active on each call. Since that
// undoes an earlier hide, the pages decide on visibility after calling an accessor. The result is
// empty if there is no table or the pool yields nothing.
template <class TUiFrame>
Engine::Ref<TUiFrame> RescueCreate(Engine::Ref<TUiFrame>& field, const Engine::Ref<Widgets::Table>& table) {
  if (!field) {
    if (!table) return {};
    auto pooled = Vantel::Framework::UI::UiFramePool::TakePiece<TUiFrame>(table->transform());
    field = pooled ? pooled->Target() : Engine::Ref<TUiFrame>();
    if (!field) return {};
  }
  field->sceneObject()->SetActive(true);
  return field;
}

// The rescue report on the gathering card. The finished rescue lays its rows
// out for the report's own width; the stopped one sizes the card only after
// its rows are in, so they keep the width the card had.
void RescueFillReport(const RescueMail& mail, Report::UiMailReportItemGather& card, bool widthFirst) {
  // Both callers have checked that the extra data and its harvest_info exist, as they are used
  // here without a test. The local extra also keeps the object in hand while info refers into it.
  const auto extra = mail->ExtraData();
  const auto& info = *extra->harvest_info;
  if (widthFirst) card.SetWidth(kRescueReportWidth);
  const auto type = Zov::Data::EnumExtension::ToResourceType(info.target_type);
  const std::string sprite = Extension::SpriteName(type);
  const auto name = Zov::Utility::TextParser::TextParser::ParseParam(Zov::Extension::ToLocalize(kRescueTextName),
                                                                     &mail->MessageParams(), false);
  card.Init(Zov::Extension::ToLocalize(kRescueTextTitle))
      .SetSubTitle(Extension::ToLocalTimeText(mail->SendTime))
      .SetBigIcon(sprite)
      .SetName(name.IsSuccess ? name.Text : Zov::Extension::ToLocalize(kRescueTextName));
  // The position needs two coordinates; with a shorter list the call is skipped.
  if (info.location.size() >= 2) card.SetPosition(info.location[0], info.location[1]);
  card.SetIconLabel(Zov::Extension::ToLocalize(kRescueTextAmount) + " : " + Extension::ToNumberWithComma(info.mine_value))
      .SetDate(mail->SendTime);
  // The reward table and its information button are set up only for a mail that lists rewards.
  if (!info.reward_items.empty()) {
    card.InitTableItem(Zov::Extension::ToLocalize(kRescueTextRewards));
    card.ItemTableInformation([] {
      Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(kRescueTextInfoTitle),
                                Zov::Extension::ToLocalize(kRescueTextInfo), nullptr);
    });
    for (const auto& [key, count] : info.reward_items) {
      int32_t id = 0;
      const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
      // The reward keys are text and must be a number from end to end. "1201" gives 1201; "12a"
      // stops at the letter, and an empty or too large key gives an error, so these end up as 0.
      if (ec != std::errc() || ptr != key.data() + key.size()) id = 0;
      const auto* row = Table::Manager::item_base.GetItem(id);
      // An id without a row in the item table is passed over, and the rewards after it are still
      // added.
      if (!row) continue;
      if (auto reward = card.AddTableItem()) {
        reward->SetItem(std::to_string(row->KEY), Zov::Extension::ToLocalize(row->NAME_),
                        Extension::ToNumberWithComma(count));
      }
    }
  }
  if (!widthFirst) card.SetWidth(kRescueReportWidth);
  // Comes last in both variants, after the rows and the width are set.
  card.Complete();
}

// The layout goes first, because the scroll position depends on the height it produces; the reset
// itself is left to the delayed call.
void RescueSettle(const Engine::Ref<Widgets::Table>& table, const Engine::Ref<Widgets::ScrollView>& scroll) {
  if (table) table->Reposition();
  ExtensionUIScrollView::ResetPositionDelayed(scroll);
}

}  // namespace

// ---- the finished rescue ----

namespace WreckedShipRescue {

// The pooled frames are not copied: the new page starts without them and takes its own from the
// pool when its accessors are first called.
UiMailContentWreckedShipRescue::UiMailContentWreckedShipRescue(const UiMailContentWreckedShipRescue& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent) {}
UiMailContentWreckedShipRescue::~UiMailContentWreckedShipRescue() = default;

// Lists the pooled frames next to the template fields; a further Engine::Ref member has to be
// added here too.
void UiMailContentWreckedShipRescue::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent), v(_banner), v(_captain), v(_reportItemGather);
}

Engine::Ref<UiFrameBanner> UiMailContentWreckedShipRescue::banner() { return RescueCreate(_banner, tableContent); }
Engine::Ref<UiFrameCaptain> UiMailContentWreckedShipRescue::captain() { return RescueCreate(_captain, tableContent); }
Engine::Ref<Report::UiMailReportItemGather> UiMailContentWreckedShipRescue::reportItemGather() {
  return RescueCreate(_reportItemGather, tableContent);
}

void UiMailContentWreckedShipRescue::SetData(const std::string& mail_id) {
  if (const auto mail = Data::Manager::Mail::GetMailById(mail_id)) {
    // Taken in page order, so a block first needed later keeps its place.
    auto bannerFrame = banner();
    auto card = captain();
    auto report = reportItemGather();
    if (bannerFrame) bannerFrame->Set(mail->Banner);
    // The accessor has just made the card active, so it is hidden until a reward row is found.
    // That covers a missing parameter, a malformed key and an unknown key at once.
    RescueShow(card, false);
    const auto& params = mail->MessageParams();
    if (const auto key = params.find(kRewardKeyParam); key != params.end() && card) {
      int32_t k = 0;
      const auto& text = key->second;
      const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
      // The whole text must be a number: "7" is looked up, while "7x" or an empty text gives no
      // row. The row is kept as a pointer, so null stands for both a bad key and a key the table
      // lacks.
      const auto* row = ec == std::errc() && ptr == text.data() + text.size()
                            ? Table::Manager::wrecked_ship_reward.GetItem(k)
                            : nullptr;
      // A key that names no reward has no card to show.
      if (row) {
        RescueShow(card, true);
        card->SetPortrait(row->IMAGE).SetTitle(row->DESC1_).SetDescription(row->DESC2_);
      }
    }
    const auto extra = mail->ExtraData();
    if (extra && extra->harvest_info && report) {
      RescueFillReport(mail, *report.Get(), true);
    } else {
      // Also reached when the report frame itself is missing, which RescueShow tolerates.
      RescueShow(report, false);
    }
  }
  RescueSettle(tableContent, uiscrollviewContent);
}

}  // namespace WreckedShipRescue

// ---- the stopped rescue ----

namespace StopWreckedShipRescue {

// As with the finished rescue, a copy gets the template references and starts without frames of
// its own.
UiMailContentStopWreckedShipRescue::UiMailContentStopWreckedShipRescue(const UiMailContentStopWreckedShipRescue& other)
    : UiPageForZov(other),
      IUiPopupMailFrame(other),
      uiscrollviewContent(other.uiscrollviewContent),
      tableContent(other.tableContent) {}
UiMailContentStopWreckedShipRescue::~UiMailContentStopWreckedShipRescue() = default;

void UiMailContentStopWreckedShipRescue::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewContent), v(tableContent), v(_banner), v(_mainTextFrame), v(_reportItemGather);
}

Engine::Ref<UiFrameBanner> UiMailContentStopWreckedShipRescue::banner() { return RescueCreate(_banner, tableContent); }
Engine::Ref<UiFrameMainText> UiMailContentStopWreckedShipRescue::mainTextFrame() {
  return RescueCreate(_mainTextFrame, tableContent);
}
Engine::Ref<Report::UiMailReportItemGather> UiMailContentStopWreckedShipRescue::reportItemGather() {
  return RescueCreate(_reportItemGather, tableContent);
}

// Takes banner, text and report in that order before filling any of them, so their place in the
// table does not depend on which ones this mail uses.
void UiMailContentStopWreckedShipRescue::SetData(const std::string& mail_id) {
  if (const auto mail = Data::Manager::Mail::GetMailById(mail_id)) {
    auto bannerFrame = banner();
    auto text = mainTextFrame();
    auto report = reportItemGather();
    if (bannerFrame) bannerFrame->Set(mail->Banner);
    if (!mail->ContentsMainText().empty()) {
      if (text) text->SetAlignment(1).Set(mail);
    } else {
      // Needed because mainTextFrame() activated the frame above; otherwise a page used again
      // would show an earlier mail's text.
      RescueShow(text, false);
    }
    const auto extra = mail->ExtraData();
    if (extra && extra->harvest_info && report) {
      // Passes false, so the card is given its width after the reward rows are added rather than
      // before.
      RescueFillReport(mail, *report.Get(), false);
    } else {
      RescueShow(report, false);
    }
  }
  // Outside the mail check, so the table and scroll are settled for an unknown id as well; the
  // frames are then left as they were.
  RescueSettle(tableContent, uiscrollviewContent);
}

}  // namespace StopWreckedShipRescue

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
