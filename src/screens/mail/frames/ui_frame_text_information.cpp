/*
 * Fills the text blocks of a report page and sizes each to its content. The blocks with rows
 * follow one cycle: hand the old rows back to a pool, take one row per entry, set its texts, lay
 * out the holder, then add up the heights of the parts and write the sum to the block's own
 * widget. Backgrounds re-anchor last, since they depend on that height. In the category list the
 * cycle nests: each category sizes itself first, and the list then sums the categories. The player
 * block instead gains its rows by appending, and it keeps the map cell that its position button
 * opens.
 */
#include "screens/mail/frames/ui_frame_text_information.h"

#include <charconv>
#include <cmath>

#include "core/number/number.h"
#include "data/records/record_context.h"
#include "data/store/local/local_seams.h"
#include "platform/widgets/player_text.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

// Runs during static initialization; the bool exists just to give the lambda a place to run. A new
// field that the templates should fill goes in three places: here, in the class's copy constructor
// and, if it is a Ref, in VisitReferences. Runtime state such as _pool, _x and _y is deliberately
// absent from all three.
const bool kTextInformationTypes = [] {
  using R = UiFrameTextCategoryInformationItem;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &R::labelTitle)
      .Field("labelValue", &R::labelValue);
  using C = UiFrameTextCategoryItem;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBackgrounds", &C::spriteBackgrounds)
      .Field("widgetCategory", &C::widgetCategory)
      .Field("labelCategoryName", &C::labelCategoryName)
      .Field("labelCategoryValue", &C::labelCategoryValue)
      .Field("widgetInformation", &C::widgetInformation)
      .Field("rowTemplate", &C::rowTemplate)
      .Field("gridInformation", &C::gridInformation)
      .Field("_marginBottom", &C::_marginBottom);
  using T = UiFrameTextInformation;
  Engine::TemplateTypes::Register<T>(T::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBackground", &T::spriteBackground)
      .Field("widgetTitle", &T::widgetTitle)
      .Field("labelTitle", &T::labelTitle)
      .Field("tableCategory", &T::tableCategory)
      .Field("categoryTemplate", &T::categoryTemplate);
  using U = UiFrameUserInformationItem;
  Engine::TemplateTypes::Register<U>(U::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &U::labelTitle)
      .Field("labelValue", &U::labelValue);
  using P = UiFrameUserProfileAndInformation;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBackground", &P::spriteBackground)
      .Field("widgetProfile", &P::widgetProfile)
      .Field("labelTitle", &P::labelTitle)
      .Field("commanderProfile", &P::commanderProfile)
      .Field("labelPosition", &P::labelPosition)
      .Field("buttonPosition", &P::buttonPosition)
      .Field("labelName", &P::labelName)
      .Field("gridInformation", &P::gridInformation)
      .Field("rowTemplate", &P::rowTemplate);
  using I = UiFrameInformation;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBackground", &I::spriteBackground)
      .Field("widgetTitle", &I::widgetTitle)
      .Field("labelTitle", &I::labelTitle)
      .Field("labelText", &I::labelText)
      .Field("_marginTop", &I::_marginTop)
      .Field("_marginBottom", &I::_marginBottom);
  return true;
}();

// A block may lack some of its parts, so a missing one is skipped here and the callers need no
// check.
template <class W>
void TextInfoShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// A missing part counts as 0, which lets the height sums below run without testing each part.
template <class W>
int TextInfoHeight(const Engine::Ref<W>& w) {
  return w ? w->height() : 0;
}

// Call this after the owner's height is written; an earlier call would fit the background to the
// old size.
void TextInfoAnchors(const Engine::Ref<Widgets::Sprite>& sprite) {
  if (sprite) sprite->ResetAndUpdateAnchors();
}

// A row from the spare ones, or a new copy, under its holder with its
// placement reset, shown.
template <class TRow, class THolder>
Engine::Ref<TRow> TextInfoTakeRow(Utility::UiFrameItemPool<TRow>* pool, const Engine::Ref<THolder>& holder) {
  // No pool means the template field was empty. The empty Ref returned tells the caller to skip
  // this entry.
  if (!pool) return {};
  auto row = pool->Pop(holder.template As<Engine::Component>());
  if (!row) return {};
  // Being moved under another parent can leave a row with a changed local scale, so it is put back
  // to 1.
  row->transform()->localScale(Engine::Vector3{1, 1, 1});
  row->sceneObject()->SetActive(true);
  // A reused row may still sit anywhere among the holder's children. Moving it to the end makes
  // the child order equal the order of the calls, so the first entry taken comes first.
  row->transform()->SetAsLastSibling();
  return row;
}

// A float in its shortest decimal form ("12", "12.5").
std::string TextInfoNumber(float value) {
  char buffer[32];
  // to_chars ignores the locale, so the decimal separator is a point everywhere. It writes no
  // terminating zero, which is why the string is built from the two ends of the range.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

// ---- a title-value row of a category ----

UiFrameTextCategoryInformationItem::UiFrameTextCategoryInformationItem(const UiFrameTextCategoryInformationItem& other)
    : UiFrame(other), IUiFrameHandler(other), labelTitle(other.labelTitle), labelValue(other.labelValue) {}
UiFrameTextCategoryInformationItem::~UiFrameTextCategoryInformationItem() = default;

void UiFrameTextCategoryInformationItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelValue);
}

// Leaves the colour alone. A row from the pool keeps the colour of its last use, so
// SetCategoryInformations always follows this with SetValueColor.
UiFrameTextCategoryInformationItem& UiFrameTextCategoryInformationItem::Set(const std::string& title,
                                                                          const std::string& value) {
  Extension::SetText(labelTitle, title);
  Extension::SetText(labelValue, value);
  return *this;
}

UiFrameTextCategoryInformationItem& UiFrameTextCategoryInformationItem::SetValueColor(const Engine::Color& color) {
  if (labelValue) labelValue->color = color;
  return *this;
}

// ---- a category ----

UiFrameTextCategoryItem::UiFrameTextCategoryItem() = default;
// The pool is not copied: a unique_ptr cannot be, and the rows belong to the source. The copy
// starts with no pool and builds its own from rowTemplate on the first EnsurePool.
UiFrameTextCategoryItem::UiFrameTextCategoryItem(const UiFrameTextCategoryItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      spriteBackgrounds(other.spriteBackgrounds),
      widgetCategory(other.widgetCategory),
      labelCategoryName(other.labelCategoryName),
      labelCategoryValue(other.labelCategoryValue),
      widgetInformation(other.widgetInformation),
      rowTemplate(other.rowTemplate),
      gridInformation(other.gridInformation),
      _marginBottom(other._marginBottom) {}
UiFrameTextCategoryItem::~UiFrameTextCategoryItem() = default;

void UiFrameTextCategoryItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& sprite : spriteBackgrounds) v(sprite);
  v(widgetCategory), v(labelCategoryName), v(labelCategoryValue), v(widgetInformation), v(rowTemplate);
  v(gridInformation);
}

void UiFrameTextCategoryItem::Awake() {
  UiFrame::Awake();
  EnsurePool();
}

// Called from Awake and again before rows are filled, so filling works even if Awake has not run
// yet. Once a pool exists it is kept; without a template there is none, and the row code then does
// nothing.
void UiFrameTextCategoryItem::EnsurePool() {
  if (!_pool && rowTemplate) {
    _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameTextCategoryInformationItem>>(rowTemplate);
  }
}

Engine::Ref<Widgets::Widget> UiFrameTextCategoryItem::Widget() const { return GetComponent<Widgets::Widget>(); }

int UiFrameTextCategoryItem::WidgetHeight() const { return TextInfoHeight(Widget()); }

UiFrameTextCategoryItem& UiFrameTextCategoryItem::SetCategoryTitle(const std::string& title, const std::string& value) {
  Extension::SetText(labelCategoryName, title);
  Extension::SetText(labelCategoryValue, value);
  return *this;
}

// Replaces the whole set of rows and recomputes the height, even when there is nothing to show,
// because a pooled category still carries the rows and the size of its previous use. Example:
// header 40, three rows of cell height 30, bottom margin 10. The block becomes 3 * 30 = 90 and the
// category 40 + 90 + 10 = 140. With no rows it is just 40, as the margin counts only while the
// block is open.
UiFrameTextCategoryItem& UiFrameTextCategoryItem::SetCategoryInformations(
    const std::optional<std::vector<CategoryInformationData>>& informations) {
  EnsurePool();
  // Must come before the loop: Rows() is counted further down, and rows left over from the last
  // call would add to the height.
  if (_pool) _pool->PushAll();
  const bool any = informations && !informations->empty();
  TextInfoShow(widgetInformation, any);
  if (any) {
    for (const auto& info : *informations) {
      if (auto row = TextInfoTakeRow(_pool.get(), gridInformation)) {
        row->Set(info.InformationTitle, info.InformationValue).SetValueColor(info.ValueColor);
      }
    }
    if (gridInformation) gridInformation->Reposition();
  }
  // Read back from the object instead of reusing the flag above, so a category that has no
  // information block counts as closed.
  const bool open = widgetInformation && widgetInformation->sceneObject()->activeSelf();
  if (open && gridInformation) {
    widgetInformation->height(static_cast<int>(Rows().size()) * static_cast<int>(gridInformation->cellHeight));
  }
  // Runs after the block's height is written, since that height is part of this sum.
  if (auto own = Widget()) {
    own->height(TextInfoHeight(widgetCategory) + (open ? TextInfoHeight(widgetInformation) + _marginBottom : 0));
  }
  // The anchors are refreshed once both heights are final, first the backgrounds and then the
  // grid's own widget.
  for (const auto& sprite : spriteBackgrounds) TextInfoAnchors(sprite);
  if (gridInformation) {
    if (auto gridWidget = gridInformation->GetComponent<Widgets::Widget>()) gridWidget->ResetAndUpdateAnchors();
  }
  return *this;
}

// The rows currently taken from the pool, or an empty list while there is no pool. Their number
// drives the height in SetCategoryInformations.
std::vector<Engine::Ref<UiFrameTextCategoryInformationItem>> UiFrameTextCategoryItem::Rows() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameTextCategoryInformationItem>>();
}

// ---- the category list ----

UiFrameTextInformation::UiFrameTextInformation() = default;
UiFrameTextInformation::UiFrameTextInformation(const UiFrameTextInformation& other)
    : UiFrame(other),
      spriteBackground(other.spriteBackground),
      widgetTitle(other.widgetTitle),
      labelTitle(other.labelTitle),
      tableCategory(other.tableCategory),
      categoryTemplate(other.categoryTemplate) {}
UiFrameTextInformation::~UiFrameTextInformation() = default;

void UiFrameTextInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBackground), v(widgetTitle), v(labelTitle), v(tableCategory), v(categoryTemplate);
}

void UiFrameTextInformation::Awake() {
  UiFrame::Awake();
  EnsurePool();
}

void UiFrameTextInformation::EnsurePool() {
  if (!_pool && categoryTemplate) _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameTextCategoryItem>>(categoryTemplate);
}

UiFrameTextInformation& UiFrameTextInformation::SetTitle(const std::string& title) {
  Extension::SetText(labelTitle, title);
  return *this;
}

// Wraps the single category in a list. No category gives an empty list, which clears the old rows
// and leaves the title alone.
UiFrameTextInformation& UiFrameTextInformation::SetCategory(const std::optional<CategoryData>& category) {
  std::vector<CategoryData> list;
  if (category) list.push_back(*category);
  return SetCategories(list);
}

// Replaces all categories. No list and an empty list end the same way: the old rows go back and
// the height shrinks to the title's. Example: a title of 50 with categories of 140 and 40 gives
// 230.
UiFrameTextInformation& UiFrameTextInformation::SetCategories(const std::optional<std::vector<CategoryData>>& categories) {
  EnsurePool();
  if (_pool) _pool->PushAll();
  if (categories) {
    for (const auto& category : *categories) {
      if (auto row = TextInfoTakeRow(_pool.get(), tableCategory)) {
        // Both setters run for every category, even one without rows, because a reused item would
        // otherwise keep its former texts, rows and height.
        row->SetCategoryTitle(category.CategoryTitle, category.CategoryValue);
        row->SetCategoryInformations(category.Informations);
      }
    }
  }
  // Laid out only after the loop, when each category has its final height; the table stacks them
  // by size.
  if (tableCategory) tableCategory->Reposition();
  int height = TextInfoHeight(widgetTitle);
  // Sums the items actually taken from the pool, so an entry for which no row could be had adds
  // nothing.
  for (const auto& row : Categories()) height += row->WidgetHeight();
  if (auto own = GetComponent<Widgets::Widget>()) own->height(height);
  TextInfoAnchors(spriteBackground);
  return *this;
}

std::vector<Engine::Ref<UiFrameTextCategoryItem>> UiFrameTextInformation::Categories() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameTextCategoryItem>>();
}

// ---- a row of the player block ----

UiFrameUserInformationItem::UiFrameUserInformationItem(const UiFrameUserInformationItem& other)
    : UiFrame(other), IUiFrameHandler(other), labelTitle(other.labelTitle), labelValue(other.labelValue) {}
UiFrameUserInformationItem::~UiFrameUserInformationItem() = default;

void UiFrameUserInformationItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelValue);
}

UiFrameUserInformationItem& UiFrameUserInformationItem::Set(const std::string& title, const std::string& value) {
  Extension::SetText(labelTitle, title);
  Extension::SetText(labelValue, value);
  return *this;
}

// ---- the player block ----

UiFrameUserProfileAndInformation::UiFrameUserProfileAndInformation() = default;
UiFrameUserProfileAndInformation::UiFrameUserProfileAndInformation(const UiFrameUserProfileAndInformation& other)
    : UiFrame(other),
      spriteBackground(other.spriteBackground),
      widgetProfile(other.widgetProfile),
      labelTitle(other.labelTitle),
      commanderProfile(other.commanderProfile),
      labelPosition(other.labelPosition),
      buttonPosition(other.buttonPosition),
      labelName(other.labelName),
      gridInformation(other.gridInformation),
      rowTemplate(other.rowTemplate) {}
UiFrameUserProfileAndInformation::~UiFrameUserProfileAndInformation() = default;

void UiFrameUserProfileAndInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBackground), v(widgetProfile), v(labelTitle), v(commanderProfile), v(labelPosition), v(buttonPosition);
  v(labelName), v(gridInformation), v(rowTemplate);
}

void UiFrameUserProfileAndInformation::Awake() {
  UiFrame::Awake();
  EnsurePool();
  if (buttonPosition) {
    const Engine::Ref<UiFrameUserProfileAndInformation> self(this);
    // The handler reads _x and _y when the click comes, so a later SetUserPosition or SetDefault
    // takes effect without binding it again.
    buttonPosition->onClick.Set([self] {
      if (self) self->OnClickPosition();
    });
  }
}

void UiFrameUserProfileAndInformation::EnsurePool() {
  if (!_pool && rowTemplate) _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameUserInformationItem>>(rowTemplate);
}

void UiFrameUserProfileAndInformation::OnClickPosition() {
  // SetDefault stores -1 in both, which makes the button do nothing until a position is set. Cell
  // 0 is a valid coordinate and passes.
  if (_x < 0 || _y < 0) return;
  // A cell of the player's own sector, with no object to select.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kSelectFieldPositionNode),
                std::vector<std::string>{std::to_string(_x), std::to_string(_y), std::string(),
                                         std::to_string(Data::Source::Packet::RecordContext::MyServerId())});
}

// The height is the grid plus the profile part. With a cell of 30 and a profile of 120, no row and
// one row both give 150, and three rows give 210. Without a grid the cell is 0 and just the
// profile counts. It has to run after each change in the number of rows.
void UiFrameUserProfileAndInformation::UpdateHeight() {
  const int cell = gridInformation ? static_cast<int>(gridInformation->cellHeight) : 0;
  const size_t rows = Rows().size();
  // No row still keeps one cell, so an empty block does not collapse.
  const int gridHeight = rows == 0 ? cell : static_cast<int>(rows) * cell;
  if (gridInformation) {
    if (auto gridWidget = gridInformation->GetComponent<Widgets::Widget>()) gridWidget->height(gridHeight);
  }
  if (auto own = GetComponent<Widgets::Widget>()) own->height(gridHeight + TextInfoHeight(widgetProfile));
  TextInfoAnchors(spriteBackground);
}

// Resets rows, name and place, but not the title or the picture, which keep their last values
// until their own setters run. Call it before filling a reused block, since AddUserInformation
// appends.
UiFrameUserProfileAndInformation& UiFrameUserProfileAndInformation::SetDefault() {
  EnsurePool();
  if (_pool) _pool->PushAll();
  // After PushAll, so the height is that of an empty block, one cell plus the profile.
  UpdateHeight();
  // Hidden, not emptied: SetUserName and SetUserPosition each show their own label again, so a
  // block given no name or place shows none.
  TextInfoShow(labelName, false);
  TextInfoShow(labelPosition, false);
  _x = -1;
  _y = -1;
  return *this;
}

UiFrameUserProfileAndInformation& UiFrameUserProfileAndInformation::SetTitle(const std::string& title) {
  Extension::SetText(labelTitle, title);
  return *this;
}

UiFrameUserProfileAndInformation& UiFrameUserProfileAndInformation::SetUserProfile(const std::string& profile,
                                                                                   const std::string& skinAccountId) {
  if (commanderProfile) commanderProfile->Set(profile, skinAccountId);
  return *this;
}

// The label keeps the fraction, while the stored cell is cut towards zero for the click. Example:
// 12.5 and 7 show as "X12.5 : Y7" and store 12 and 7.
UiFrameUserProfileAndInformation& UiFrameUserProfileAndInformation::SetUserPosition(float x, float y) {
  TextInfoShow(labelPosition, true);
  Extension::SetText(labelPosition, "X" + TextInfoNumber(x) + " : Y" + TextInfoNumber(y));
  _x = Zov::Number::TruncToInt32(x);
  _y = Zov::Number::TruncToInt32(y);
  return *this;
}

UiFrameUserProfileAndInformation& UiFrameUserProfileAndInformation::SetUserName(const std::string& guildShortName,
                                                                                const std::string& userName) {
  TextInfoShow(labelName, true);
  // Only the guild name is escaped here; userName goes in as it is and must already be fit for a
  // label. Without a guild the separating space is dropped too.
  Extension::SetText(labelName, guildShortName.empty() ? userName : Widgets::EscapedTag(guildShortName) + " " + userName);
  return *this;
}

// Adds the server after the name: with no guild, "Nick" on server 7 shows as "Nick#7". The same
// escaping rule holds as in the overload above.
UiFrameUserProfileAndInformation& UiFrameUserProfileAndInformation::SetUserName(const std::string& guildShortName,
                                                                                const std::string& userName,
                                                                                int64_t serverId) {
  TextInfoShow(labelName, true);
  const std::string prefix = guildShortName.empty() ? std::string() : Widgets::EscapedTag(guildShortName) + " ";
  Extension::SetText(labelName, prefix + userName + "#" + std::to_string(serverId));
  return *this;
}

// Appends one row and brings layout and height up to date at once, so the block is correctly sized
// after each call and needs no closing step.
UiFrameUserProfileAndInformation& UiFrameUserProfileAndInformation::AddUserInformation(const std::string& title,
                                                                                       const std::string& value) {
  EnsurePool();
  if (auto row = TextInfoTakeRow(_pool.get(), gridInformation)) row->Set(title, value);
  if (gridInformation) gridInformation->Reposition();
  UpdateHeight();
  return *this;
}

// Despite its name this appends to the rows already there; two calls without SetDefault between
// them show both lists. No list changes nothing, and empty entries are skipped, so three entries
// with one empty add two rows.
UiFrameUserProfileAndInformation& UiFrameUserProfileAndInformation::SetUserInformations(
    const std::optional<std::vector<std::optional<UserInformationItemData>>>& informations) {
  if (!informations) return *this;
  for (const auto& info : *informations) {
    if (info) AddUserInformation(info->InformationTitle, info->InformationValue);
  }
  return *this;
}

std::vector<Engine::Ref<UiFrameUserInformationItem>> UiFrameUserProfileAndInformation::Rows() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameUserInformationItem>>();
}

// ---- a titled text ----

UiFrameInformation::UiFrameInformation(const UiFrameInformation& other)
    : UiFrame(other),
      spriteBackground(other.spriteBackground),
      widgetTitle(other.widgetTitle),
      labelTitle(other.labelTitle),
      labelText(other.labelText),
      _marginTop(other._marginTop),
      _marginBottom(other._marginBottom) {}
UiFrameInformation::~UiFrameInformation() = default;

void UiFrameInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBackground), v(widgetTitle), v(labelTitle), v(labelText);
}

// The texts are set before the heights are read, so that a text label that grows with its content
// counts with its new size. Example: title 40, text 100, margins 10 and 20 give 170.
UiFrameInformation& UiFrameInformation::Set(const std::string& title, const std::string& text) {
  Extension::SetText(labelTitle, title);
  Extension::SetText(labelText, text);
  if (auto own = GetComponent<Widgets::Widget>()) {
    own->height(TextInfoHeight(widgetTitle) + TextInfoHeight(labelText) + _marginTop + _marginBottom);
  }
  TextInfoAnchors(spriteBackground);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
