/*
 * Fills a popup and its frames from a stored briefing snapshot, then keeps its event sections
 * current while the popup is open. InitializePage hooks up OnOpened and OnClosed; OnOpened pushes
 * amounts, counts and levels into the frames through their Set methods, registers two data
 * callbacks and only then asks the server for the event lobby. The answers come back through those
 * callbacks to OnUpdateEventCenter, which may request the personal event, and to
 * OnUpdatePersonalEvent, which writes its title. Unbind ends that traffic on closing, on reopening
 * and on destruction. Template parts are checked for null before use, so a layout may leave some
 * out.
 */
#include "ui/hud/briefing/ui_popup_daily_briefing.h"

#include <cmath>
#include <limits>

#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/records/account_records.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/event_structures.h"
#include "data/state/progress/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/content/event/center/ui_frame_event_list_item.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/hud/hud_seams.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Popup::DailyBriefing {

namespace {

namespace P = Zov::Data::Source::Packet;
namespace Proto = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;

// Texts of the string table.
constexpr int32_t kTextPersonalEventTitle = 106550;  // "{0}"
constexpr int32_t kTextRecommendedEventTitle = 106551;
constexpr int32_t kTextTitle = 106552;
constexpr int32_t kTextDescription = 106553;  // "{0}" the nickname
constexpr int32_t kTextInformation = 106714;
constexpr int32_t kTextResourcePlanet = 106544;
constexpr int32_t kTextResourceStation = 106545;
constexpr int32_t kTextDefeated = 106546;
constexpr int32_t kTextForce = 106547;
constexpr int32_t kTextCommanderLevel = 106548;
constexpr const char* kThresholdKey = "DAILY_BRIEFING";
// K/M/B with one decimal.
constexpr int32_t kCountShort = 2;

// The lambda runs as the initialiser of a namespace-scope constant, so the types are registered
// during static initialisation and not by a call from the popup. Each Field pairs a string with a
// member pointer; renaming the member leaves the string as it was, so the two have to be kept in
// step by hand.
const bool kBriefingTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiFrameBriefingResourceItem>(UiFrameBriefingResourceItem::FullName)
      .Inherits<UiFrame>()
      .Field("spriteIcon", &UiFrameBriefingResourceItem::spriteIcon)
      .Field("labelValue", &UiFrameBriefingResourceItem::labelValue)
      .Field("spriteArrowUp", &UiFrameBriefingResourceItem::spriteArrowUp)
      .Field("spriteArrowDown", &UiFrameBriefingResourceItem::spriteArrowDown);
  TemplateTypes::Register<UiFrameBriefingResource>(UiFrameBriefingResource::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &UiFrameBriefingResource::labelTitle)
      .Field("gridResource", &UiFrameBriefingResource::gridResource)
      .Field("uiframeMineral", &UiFrameBriefingResource::uiframeMineral)
      .Field("uiframeMetal", &UiFrameBriefingResource::uiframeMetal)
      .Field("uiframeGas", &UiFrameBriefingResource::uiframeGas)
      .Field("uiframeSilver", &UiFrameBriefingResource::uiframeSilver);
  TemplateTypes::Register<UiFrameBriefingKillMonster>(UiFrameBriefingKillMonster::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &UiFrameBriefingKillMonster::labelTitle)
      .Field("labelPiratesKillCount", &UiFrameBriefingKillMonster::labelPiratesKillCount)
      .Field("spritePiratesKillCountUp", &UiFrameBriefingKillMonster::spritePiratesKillCountUp)
      .Field("spritePiratesKillCountDown", &UiFrameBriefingKillMonster::spritePiratesKillCountDown)
      .Field("labelCampKillCount", &UiFrameBriefingKillMonster::labelCampKillCount)
      .Field("spriteCampKillCountUp", &UiFrameBriefingKillMonster::spriteCampKillCountUp)
      .Field("spriteCampKillCountDown", &UiFrameBriefingKillMonster::spriteCampKillCountDown);
  TemplateTypes::Register<UiFrameBriefingCount>(UiFrameBriefingCount::FullName)
      .Inherits<UiFrame>()
      .Field("labelTltle", &UiFrameBriefingCount::labelTltle)
      .Field("widgetData", &UiFrameBriefingCount::widgetData)
      .Field("spriteIcon", &UiFrameBriefingCount::spriteIcon)
      .Field("labelValue", &UiFrameBriefingCount::labelValue)
      .Field("labelValueChange", &UiFrameBriefingCount::labelValueChange)
      .Field("spriteArrowDown", &UiFrameBriefingCount::spriteArrowDown)
      .Field("spriteArrowUp", &UiFrameBriefingCount::spriteArrowUp)
      .Field("labelNoData", &UiFrameBriefingCount::labelNoData);
  TemplateTypes::Register<UiFrameBriefingLevel>(UiFrameBriefingLevel::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &UiFrameBriefingLevel::labelTitle)
      .Field("widgetData", &UiFrameBriefingLevel::widgetData)
      .Field("labelBeforeLevel", &UiFrameBriefingLevel::labelBeforeLevel)
      .Field("labelCurrentLevel", &UiFrameBriefingLevel::labelCurrentLevel)
      .Field("labelNoData", &UiFrameBriefingLevel::labelNoData);
  TemplateTypes::Register<UiPopupDailyBriefing>(UiPopupDailyBriefing::FullName)
      .Inherits<PopupContent>()
      .Field("labelPopupTitle", &UiPopupDailyBriefing::labelPopupTitle)
      .Field("labelPopupDescription", &UiPopupDailyBriefing::labelPopupDescription)
      .Field("buttonClose", &UiPopupDailyBriefing::buttonClose)
      .Field("uiscrollview", &UiPopupDailyBriefing::uiscrollview)
      .Field("grid", &UiPopupDailyBriefing::grid)
      .Field("uiframeResourcePlanet", &UiPopupDailyBriefing::uiframeResourcePlanet)
      .Field("uiframeResourceBase", &UiPopupDailyBriefing::uiframeResourceBase)
      .Field("uiframeKillMonster", &UiPopupDailyBriefing::uiframeKillMonster)
      .Field("uiframeForce", &UiPopupDailyBriefing::uiframeForce)
      .Field("uiframeLevelCommander", &UiPopupDailyBriefing::uiframeLevelCommander)
      .Field("widgetEventPersonalComingSoon", &UiPopupDailyBriefing::widgetEventPersonalComingSoon)
      .Field("widgetEventPersonal", &UiPopupDailyBriefing::widgetEventPersonal)
      .Field("labelEventPersonalTitle", &UiPopupDailyBriefing::labelEventPersonalTitle)
      .Field("uiframeEventPersonal", &UiPopupDailyBriefing::uiframeEventPersonal)
      .Field("widgetRecommendedComingSoon", &UiPopupDailyBriefing::widgetRecommendedComingSoon)
      .Field("widgetRecommendedEvent", &UiPopupDailyBriefing::widgetRecommendedEvent)
      .Field("labelRecommendedEventTitle", &UiPopupDailyBriefing::labelRecommendedEventTitle)
      .Field("uiframeRecommendedEvent", &UiPopupDailyBriefing::uiframeRecommendedEvent)
      .Field("labelDailyBriefingInformation", &UiPopupDailyBriefing::labelDailyBriefingInformation);
  return true;
}();

// Takes a reference to a label, sprite or widget alike, since it needs nothing but sceneObject().
// A null part is skipped, which lets callers pass optional template parts unchecked.
template <class T>
void ShowBriefingPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

void SetBriefingText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Shows at most one of the two arrows. The size test comes from IsNotableChange and the direction
// from the sign of change, so a change of 0 hides both even if the threshold lets it through. The
// threshold is read from the game config at each call and not cached.
void SetArrows(const Engine::Ref<Widgets::Sprite>& up, const Engine::Ref<Widgets::Sprite>& down, int64_t amount,
               int64_t change) {
  const double threshold = Table::Manager::game_config.GetFloat(kThresholdKey);
  const bool notable = IsNotableChange(amount, change, threshold);
  ShowBriefingPart(up, notable && change > 0);
  ShowBriefingPart(down, notable && change < 0);
}

// Falls back to level 0 when the player has no command centre module, so callers can compare the
// result without a null check.
int32_t CommandCenterLevel() {
  auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return module ? module->Level() : 0;
}

// Adds no plus sign of its own: the caller supplies the brackets, and the arrows beside the text
// tell the direction of a rise.
std::string Signed(int64_t v) { return Extension::ToNumberWithComma(v); }

}  // namespace

// Works back to the previous value and measures the change against it. With amount 120, change 20
// and a threshold of 10, previous is 100 and the change 20 percent, so the result is true. With
// amount 50 and change 50, previous is 0 and there is no base for a percentage, so it is false. An
// amount that fell to 0 also gives false, however large the drop.
bool IsNotableChange(int64_t amount, int64_t change, double thresholdPercent) {
  // Both values become double before the subtraction, so extreme 64-bit inputs cannot overflow
  // here; very large values lose some precision, which hardly matters for a percentage.
  const double previous = static_cast<double>(amount) - static_cast<double>(change);
  if (amount == 0 || previous <= 0) return false;
  return std::fabs(static_cast<double>(change)) / previous * 100.0 >= thresholdPercent;
}

// ---- resource item and section ----

UiFrameBriefingResourceItem::UiFrameBriefingResourceItem(const UiFrameBriefingResourceItem& other)
    : UiFrame(other),
      spriteIcon(other.spriteIcon),
      labelValue(other.labelValue),
      spriteArrowUp(other.spriteArrowUp),
      spriteArrowDown(other.spriteArrowDown) {}
UiFrameBriefingResourceItem::~UiFrameBriefingResourceItem() = default;
// Hands each reference member to the visitor after the base class has handed over its own. This
// list, the copy constructor and the Register chain are three separate lists of the same members,
// so a new reference field has to be added to all of them.
void UiFrameBriefingResourceItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelValue);
  v(spriteArrowUp);
  v(spriteArrowDown);
}

// The amount is printed in the short form, while the change is not printed at all and only decides
// the arrows.
void UiFrameBriefingResourceItem::Set(int64_t amount, int64_t change) {
  if (labelValue) Extension::SetCount(labelValue, amount, kCountShort);
  SetArrows(spriteArrowUp, spriteArrowDown, amount, change);
}

UiFrameBriefingResource::UiFrameBriefingResource(const UiFrameBriefingResource& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      gridResource(other.gridResource),
      uiframeMineral(other.uiframeMineral),
      uiframeMetal(other.uiframeMetal),
      uiframeGas(other.uiframeGas),
      uiframeSilver(other.uiframeSilver) {}
UiFrameBriefingResource::~UiFrameBriefingResource() = default;
void UiFrameBriefingResource::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(gridResource);
  v(uiframeMineral);
  v(uiframeMetal);
  v(uiframeGas);
  v(uiframeSilver);
}

// Fills the rows that are open at the present command centre level and hides the others. The level
// is read once, so the four rows are judged by the same value.
void UiFrameBriefingResource::Set(const std::string& title, const P::BriefingResourceData& data) {
  SetBriefingText(labelTitle, title);
  const int32_t level = CommandCenterLevel();
  using Zov::Data::EResourceType;
  const struct {
    Engine::Ref<UiFrameBriefingResourceItem> item;
    EResourceType type;
    // Refers into the caller's data without copying it; the table lives only for this call, so the
    // reference does not outlast its source.
    const P::BriefingAmountData& amount;
  } rows[] = {{uiframeMineral, EResourceType::mineral, data.mineral},
              {uiframeMetal, EResourceType::metal, data.metal},
              {uiframeGas, EResourceType::gas, data.gas},
              {uiframeSilver, EResourceType::silver, data.silver}};
  for (const auto& row : rows) {
    if (!row.item) continue;
    const bool open = Zov::Data::Target::Resources::IsOpenResource(row.type, level);
    row.item->sceneObject()->SetActive(open);
    // A closed resource is hidden and not filled, so its label keeps whatever it held before. That
    // is harmless while it is hidden, because the row is filled again in the same pass that shows
    // it.
    if (open) row.item->Set(row.amount.amount, row.amount.diff);
  }
  // Has to follow the loop, so that the layout is made with the final active state of each item.
  if (gridResource) gridResource->Reposition();
}

// ---- defeated enemies ----

UiFrameBriefingKillMonster::UiFrameBriefingKillMonster(const UiFrameBriefingKillMonster& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      labelPiratesKillCount(other.labelPiratesKillCount),
      spritePiratesKillCountUp(other.spritePiratesKillCountUp),
      spritePiratesKillCountDown(other.spritePiratesKillCountDown),
      labelCampKillCount(other.labelCampKillCount),
      spriteCampKillCountUp(other.spriteCampKillCountUp),
      spriteCampKillCountDown(other.spriteCampKillCountDown) {}
UiFrameBriefingKillMonster::~UiFrameBriefingKillMonster() = default;
void UiFrameBriefingKillMonster::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(labelPiratesKillCount);
  v(spritePiratesKillCountUp);
  v(spritePiratesKillCountDown);
  v(labelCampKillCount);
  v(spriteCampKillCountUp);
  v(spriteCampKillCountDown);
}

// Unlike the resource items, the counts are printed in full with separators. Each count has its
// own arrow pair and is held against the threshold separately, so pirates can show an arrow while
// camps show none.
void UiFrameBriefingKillMonster::Set(const std::string& title, int64_t pirates, int64_t piratesChange, int64_t camps,
                                     int64_t campsChange) {
  SetBriefingText(labelTitle, title);
  SetBriefingText(labelPiratesKillCount, Extension::ToNumberWithComma(pirates));
  SetBriefingText(labelCampKillCount, Extension::ToNumberWithComma(camps));
  SetArrows(spritePiratesKillCountUp, spritePiratesKillCountDown, pirates, piratesChange);
  SetArrows(spriteCampKillCountUp, spriteCampKillCountDown, camps, campsChange);
}

// ---- count and level ----

UiFrameBriefingCount::UiFrameBriefingCount(const UiFrameBriefingCount& other)
    : UiFrame(other),
      labelTltle(other.labelTltle),
      widgetData(other.widgetData),
      spriteIcon(other.spriteIcon),
      labelValue(other.labelValue),
      labelValueChange(other.labelValueChange),
      spriteArrowDown(other.spriteArrowDown),
      spriteArrowUp(other.spriteArrowUp),
      labelNoData(other.labelNoData) {}
UiFrameBriefingCount::~UiFrameBriefingCount() = default;
void UiFrameBriefingCount::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTltle);
  v(widgetData);
  v(spriteIcon);
  v(labelValue);
  v(labelValueChange);
  v(spriteArrowDown);
  v(spriteArrowUp);
  v(labelNoData);
}

// The text for missing data never changes, so it is written once here; Set only switches the
// label's visibility.
void UiFrameBriefingCount::Awake() {
  UiFrame::Awake();
  SetBriefingText(labelNoData, ToLocalize(kTextNoData));
}

// Takes two absolute values and works out the change itself. A current value of 0 counts as no
// data and hides the whole data widget. From 1000 to 1250 it prints "1,250" with "(250)" and the
// up arrow. No percentage threshold applies here, so a difference of 1 already shows an arrow.
Engine::Ref<UiFrameBriefingCount> UiFrameBriefingCount::Set(const std::string& title, const std::string& iconName,
                                                            int64_t previous, int64_t current) {
  SetBriefingText(labelTltle, title);
  Engine::Ref<UiFrameBriefingCount> self(this);
  const bool data = current != 0;
  ShowBriefingPart(widgetData, data);
  ShowBriefingPart(labelNoData, !data);
  // Leaves before the icon, value and arrows are touched; they sit unchanged until a later call
  // brings data.
  if (!data) return self;
  if (spriteIcon) SpriteCache::SetSpriteFromCache(*spriteIcon.Get(), iconName);
  SetBriefingText(labelValue, Extension::ToNumberWithComma(current));
  // The server's values: their difference is held to the 64-bit range.
  int64_t change = 0;
  // A previous value of 0 means there is nothing to compare with: the subtraction is skipped and
  // change stays 0, instead of reporting the whole current value as a gain. On overflow the
  // builtin still stores the wrapped result, whose sign would be wrong, so the branch must
  // overwrite it. A current value at the 64-bit maximum with previous at -1 ends as the maximum.
  if (previous != 0 && __builtin_sub_overflow(current, previous, &change)) {
    change = current > previous ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  // Written for an unchanged value too, so that a difference from an earlier opening does not stay
  // on the label.
  SetBriefingText(labelValueChange, change != 0 ? "(" + Signed(change) + ")" : std::string());
  ShowBriefingPart(spriteArrowUp, change > 0);
  ShowBriefingPart(spriteArrowDown, change < 0);
  return self;
}

UiFrameBriefingLevel::UiFrameBriefingLevel(const UiFrameBriefingLevel& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      widgetData(other.widgetData),
      labelBeforeLevel(other.labelBeforeLevel),
      labelCurrentLevel(other.labelCurrentLevel),
      labelNoData(other.labelNoData) {}
UiFrameBriefingLevel::~UiFrameBriefingLevel() = default;
void UiFrameBriefingLevel::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(widgetData);
  v(labelBeforeLevel);
  v(labelCurrentLevel);
  v(labelNoData);
}

void UiFrameBriefingLevel::Awake() {
  UiFrame::Awake();
  SetBriefingText(labelNoData, ToLocalize(UiFrameBriefingCount::kTextNoData));
}

// Needs both levels, where the count frame needs only the current value: previous 0 with current
// 12 shows the no-data label, not a lone 12. Equal levels are still data, so 12 and 12 are both
// printed.
void UiFrameBriefingLevel::Set(const std::string& title, int64_t previous, int64_t current) {
  SetBriefingText(labelTitle, title);
  const bool data = previous != 0 && current != 0;
  ShowBriefingPart(widgetData, data);
  ShowBriefingPart(labelNoData, !data);
  if (!data) return;
  SetBriefingText(labelBeforeLevel, std::to_string(previous));
  SetBriefingText(labelCurrentLevel, std::to_string(current));
}

// ---- the popup ----

UiPopupDailyBriefing::UiPopupDailyBriefing(const UiPopupDailyBriefing& other)
    : PopupContent(other),
      labelPopupTitle(other.labelPopupTitle),
      labelPopupDescription(other.labelPopupDescription),
      buttonClose(other.buttonClose),
      uiscrollview(other.uiscrollview),
      grid(other.grid),
      uiframeResourcePlanet(other.uiframeResourcePlanet),
      uiframeResourceBase(other.uiframeResourceBase),
      uiframeKillMonster(other.uiframeKillMonster),
      uiframeForce(other.uiframeForce),
      uiframeLevelCommander(other.uiframeLevelCommander),
      widgetEventPersonalComingSoon(other.widgetEventPersonalComingSoon),
      widgetEventPersonal(other.widgetEventPersonal),
      labelEventPersonalTitle(other.labelEventPersonalTitle),
      uiframeEventPersonal(other.uiframeEventPersonal),
      widgetRecommendedComingSoon(other.widgetRecommendedComingSoon),
      widgetRecommendedEvent(other.widgetRecommendedEvent),
      labelRecommendedEventTitle(other.labelRecommendedEventTitle),
      uiframeRecommendedEvent(other.uiframeRecommendedEvent),
      labelDailyBriefingInformation(other.labelDailyBriefingInformation) {}

// Keeps the callback objects given to the data manager, because Unbind must hand the same ones
// back to remove them.
struct UiPopupDailyBriefing::Bindings {
  Zov::Data::Callback<Zov::Data::Target::EveneCenter> center;
  Zov::Data::Callback<Zov::Data::Target::EventStructureForPersonalData> personal;
};

// Defaulted here and not in the header because the unique_ptr member needs Bindings to be a
// complete type wherever its deleter may be instantiated.
UiPopupDailyBriefing::UiPopupDailyBriefing() = default;

UiPopupDailyBriefing::~UiPopupDailyBriefing() {
  (void)kBriefingTypes;
  // Covers a popup destroyed while still bound. After a normal close _bindings is already empty
  // and this does nothing.
  Unbind();
}

// _bindings is not visited: it holds data callbacks, not parts of the template.
void UiPopupDailyBriefing::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPopupTitle);
  v(labelPopupDescription);
  v(buttonClose);
  v(uiscrollview);
  v(grid);
  v(uiframeResourcePlanet);
  v(uiframeResourceBase);
  v(uiframeKillMonster);
  v(uiframeForce);
  v(uiframeLevelCommander);
  v(widgetEventPersonalComingSoon);
  v(widgetEventPersonal);
  v(labelEventPersonalTitle);
  v(uiframeEventPersonal);
  v(widgetRecommendedComingSoon);
  v(widgetRecommendedEvent);
  v(labelRecommendedEventTitle);
  v(uiframeRecommendedEvent);
  v(labelDailyBriefingInformation);
}

// Changes visibility only; OnOpened writes the text and leaves the visibility alone, so this can
// be called before or after opening. It returns the popup so that calls can be chained.
Engine::Ref<UiPopupDailyBriefing> UiPopupDailyBriefing::SetShowInformationLabel(bool isShow) {
  ShowBriefingPart(labelDailyBriefingInformation, isShow);
  return Engine::Ref<UiPopupDailyBriefing>(this);
}

// Reads the state back from the scene object instead of keeping a flag of its own. Without the
// label the answer is false, even after a request to show it.
bool UiPopupDailyBriefing::IsShowInformationLabel() const {
  return labelDailyBriefingInformation && labelDailyBriefingInformation->sceneObject()->activeSelf();
}

// Meant to run once for a popup, since the listeners added here are not taken off again. It also
// sets the two titles that stay the same from one opening to the next; texts that depend on the
// player or on event data are left to OnOpened and the update handlers.
void UiPopupDailyBriefing::InitializePage() {
  Event::Center::UiFrameEventListItem::RegisterTypes();
  PopupContent::InitializePage();
  OnOpenEvent.AddListener([this] { OnOpened(); });
  OnCloseEvent.AddListener([this] { OnClosed(); });
  // Neither the personal event nor its placeholder shows until the first event centre update
  // decides between them, so the popup does not flash the wrong one.
  ShowBriefingPart(widgetEventPersonal, false);
  ShowBriefingPart(widgetRecommendedEvent, false);
  ShowBriefingPart(widgetEventPersonalComingSoon, false);
  Engine::Ref<UiPopupDailyBriefing> self(this);
  if (buttonClose) {
    Extension::SetClickEvent(buttonClose, [self] {
      if (self) self->Close();
    });
  }
  SetBriefingText(labelPopupTitle, ToLocalize(kTextTitle));
  SetBriefingText(labelRecommendedEventTitle, ToLocalize(kTextRecommendedEventTitle));
}

// Runs on each opening. The order matters at the end: sections are filled from the data at hand,
// old callbacks are removed, new ones registered, and the lobby request goes out last so that its
// answer finds a listener.
void UiPopupDailyBriefing::OnOpened() {
  auto briefing = Zov::Data::Manager::Common::DailyBriefing();
  // A missing briefing is treated like one not yet marked, so the message is sent in that case as
  // well.
  if (!briefing || !briefing->DoNotShowToday) {
    Zov::Net::Web::Manager::Send(std::make_shared<Proto::OffDailyBriefing>(), LockType::Delayed);
  }
  // Resets the title at each opening; mission names from an earlier one would otherwise stay until
  // OnUpdatePersonalEvent runs.
  SetBriefingText(labelEventPersonalTitle, Text::Format(ToLocalize(kTextPersonalEventTitle), std::string()));
  // The description is parsed before the nickname is put in. The other way round, parameter codes
  // typed into a nickname would be interpreted by the parser.
  const std::string description =
      Zov::Utility::TextParser::TextParser::ParseParam(ToLocalize(kTextDescription), nullptr, false).Text;
  // The nickname is the player's own text: shown as typed.
  SetBriefingText(labelPopupDescription,
                  Text::Format(description, Widgets::EscapeMarkup(Zov::Data::Manager::Commander::Nickname())));
  SetBriefingText(labelDailyBriefingInformation, ToLocalize(kTextInformation));
  // Default values that the references below fall back on, one part at a time: a briefing without
  // kill counts still shows its resources. They must stay alive until the end of the function,
  // because the references may point at them.
  const P::BriefingResourceData noResources;
  const P::BriefingKillCountData noKills;
  const P::BriefingNumberData noNumbers;
  const auto& planet = briefing && briefing->ResourcePlanetGather ? *briefing->ResourcePlanetGather : noResources;
  const auto& station = briefing && briefing->ResourceStationGather ? *briefing->ResourceStationGather : noResources;
  const auto& kills = briefing && briefing->KillCount ? *briefing->KillCount : noKills;
  const auto& force = briefing && briefing->Force ? *briefing->Force : noNumbers;
  const auto& level = briefing && briefing->CommanderLevel ? *briefing->CommanderLevel : noNumbers;
  if (uiframeResourcePlanet) uiframeResourcePlanet->Set(ToLocalize(kTextResourcePlanet), planet);
  if (uiframeResourceBase) uiframeResourceBase->Set(ToLocalize(kTextResourceStation), station);
  if (uiframeKillMonster) {
    uiframeKillMonster->Set(ToLocalize(kTextDefeated), kills.pirate.amount, kills.pirate.diff, kills.nocturn.amount,
                            kills.nocturn.diff);
  }
  // Here from is the earlier value and to the present one, matching the previous and current
  // parameters. The resource and kill frames above take an amount with its difference instead, so
  // the argument orders are not interchangeable.
  if (uiframeForce) uiframeForce->Set(ToLocalize(kTextForce), kForceIcon, force.from, force.to);
  if (uiframeLevelCommander) uiframeLevelCommander->Set(ToLocalize(kTextCommanderLevel), level.from, level.to);
  // Lays the sections out once they are filled, then resets the scroll position, so a reused popup
  // does not reopen where the player last left it.
  if (grid) grid->Reposition();
  if (uiscrollview) uiscrollview->ResetPosition();
  // If the popup opens again without a close in between, the assignment below would drop the old
  // callback objects while the manager still had them registered, and they could no longer be
  // removed.
  Unbind();
  Engine::Ref<UiPopupDailyBriefing> self(this);
  _bindings = std::make_unique<Bindings>();
  // Both lambdas ignore the object they are passed; the handlers read the current data from the
  // manager. The captured reference is tested before each use, because the callback may fire when
  // the popup is gone.
  _bindings->center = Zov::Data::MakeCallback<Zov::Data::Target::EveneCenter>(
      [self](const std::shared_ptr<Zov::Data::Target::EveneCenter>&) {
        if (self) self->OnUpdateEventCenter();
      });
  _bindings->personal = Zov::Data::MakeCallback<Zov::Data::Target::EventStructureForPersonalData>(
      [self](const std::shared_ptr<Zov::Data::Target::EventStructureForPersonalData>&) {
        if (self) self->OnUpdatePersonalEvent();
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::EveneCenter>(_bindings->center);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::EventStructureForPersonalData>(
      _bindings->personal);
  // Its answer updates the event centre, which fills the event sections.
  Zov::Net::Web::Manager::Send(std::make_shared<Proto::EventLobbyGet>(), LockType::Delayed);
  ReportHudFrame("UiPopupDailyBriefing", "force " + Extension::ToNumberWithComma(force.to) + ", commander level " +
                                             std::to_string(level.from) + " to " + std::to_string(level.to) +
                                             ", pirates " + Extension::ToNumberWithComma(kills.pirate.amount));
}

// Returns the event sections to the hidden state InitializePage gave them. The information line is
// hidden as well, so whoever wants it must ask again for each opening.
void UiPopupDailyBriefing::OnClosed() {
  ShowBriefingPart(widgetEventPersonal, false);
  ShowBriefingPart(widgetRecommendedEvent, false);
  ShowBriefingPart(widgetEventPersonalComingSoon, false);
  ShowBriefingPart(labelDailyBriefingInformation, false);
  Unbind();
}

// May be called at any time and repeatedly: without bindings it returns at once. The callbacks are
// removed from the manager first and released afterwards, since removal needs the very objects
// that were registered.
void UiPopupDailyBriefing::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::EveneCenter>(_bindings->center);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::EventStructureForPersonalData>(
      _bindings->personal);
  _bindings.reset();
}

// Rebuilds both event sections from scratch at each event centre update, so an event that ends
// while the popup is open disappears with the next one.
void UiPopupDailyBriefing::OnUpdateEventCenter() {
  using EveneCenter = Zov::Data::Target::EveneCenter;
  auto center = Zov::Data::Manager::Event::EventCenter();
  auto briefing = Zov::Data::Manager::Common::DailyBriefing();
  // Folds three cases into one null result: no event centre, no event with that code, or an event
  // in its End state. States other than End pass, so the callers need a single null check.
  auto running = [&center](int32_t code) -> EveneCenter::InformationPtr {
    auto event = center ? center->GetEvent(code) : nullptr;
    return event && event->State() != EveneCenter::State::End ? event : nullptr;
  };
  Engine::Ref<UiPopupDailyBriefing> self(this);
  // Captures the popup by value because the list item keeps it for a later press of its move
  // button, after this function has returned. The other two lambdas capture by reference and are
  // used only within this call.
  auto closeOnMove = [self] {
    if (self) self->Close();
  };
  auto show = [&](const Engine::Ref<Event::Center::UiFrameEventListItem>& item,
                  const EveneCenter::InformationPtr& event) {
    if (!item) return;
    item->Set(event);
    item->SetActiveMoveButton(true);
    item->SetOnMoveEventPage(closeOnMove);
  };
  // Without a briefing, code 0 is looked up. If nothing is running the section is simply hidden,
  // whereas the personal event below has a placeholder to show instead.
  const auto recommended = running(briefing ? briefing->RecommendEventCode : 0);
  ShowBriefingPart(widgetRecommendedEvent, recommended != nullptr);
  if (recommended) show(uiframeRecommendedEvent, recommended);

  const auto personal = running(kPersonalEventCode);
  // Returning here also skips the request for personal data, which would have no section to fill.
  if (!personal) {
    ShowBriefingPart(widgetEventPersonal, false);
    ShowBriefingPart(widgetEventPersonalComingSoon, true);
    return;
  }
  ShowBriefingPart(widgetEventPersonalComingSoon, false);
  ShowBriefingPart(widgetEventPersonal, true);
  show(uiframeEventPersonal, personal);
  // The section is shown whatever the player's level, but its data is requested only from the
  // qualifying level up. With a qualification of 5, level 4 sends nothing and the title stays
  // without missions, while level 5 sends the request. The test runs at each update, so the
  // request can go out more than once during one opening.
  if (CommandCenterLevel() >= personal->CommandCenterLevelQualification) {
    Zov::Net::Web::Manager::Send(std::make_shared<Proto::EventPersonalGet>(), LockType::Delayed);
  }
}

// Missing personal data and a mission key without a table row both lead to a null row, and the
// title is then written without mission names instead of keeping old ones.
void UiPopupDailyBriefing::OnUpdatePersonalEvent() {
  auto personal = Zov::Data::Manager::Event::Eventstructureforpersonaldata();
  const auto* row = personal ? Table::Manager::event_personal.GetItem(personal->MissionKey) : nullptr;
  std::string missions;
  if (row) {
    // The separator goes in front of a text only when something has been collected already, so two
    // missions "A" and "B" give "A, B" with no trailing comma.
    for (const auto& [key, text] : row->MissionList()) missions += (missions.empty() ? "" : ", ") + text;
  }
  SetBriefingText(labelEventPersonalTitle, Text::Format(ToLocalize(kTextPersonalEventTitle), missions));
}

}  // namespace Zov::Scene::Ui::Content::Popup::DailyBriefing
