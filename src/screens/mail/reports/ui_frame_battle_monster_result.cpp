/*
 * Fills the mail panel for one fight against a map monster, writing the caller's names, portraits,
 * percentage, position and figures into widgets. The setters return the panel so that calls can be
 * chained. Figure rows follow one path: AllPushInformationItem returns the rows on show to the
 * pool, SetBattleInformations pops and fills new ones, and RefreshInformationHeight sizes the
 * target block from the number popped. The pool, the stored position and its callback belong to
 * one instance, and a copy starts without them.
 */
#include "screens/mail/reports/ui_frame_battle_monster_result.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

// Registration happens as a side effect of initialising this constant, during static
// initialisation. The lambda returns true just to give the constant a value.
const bool kBattleMonsterResultTypes = [] {
  using I = UiFrameBattleMonsterResultItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &I::labelTitle)
      .Field("labelValue", &I::labelValue);
  using F = UiFrameBattleMonsterResult;
  // A reference field has to be kept in step in four places: its declaration, this list, the copy
  // constructor and VisitReferences. The string is the key for the member, so renaming one side
  // alone breaks the match with templates that use the key.
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetAttackerInformation", &F::widgetAttackerInformation)
      .Field("labelAttackerName", &F::labelAttackerName)
      .Field("spriteAttackerCustomBg", &F::spriteAttackerCustomBg)
      .Field("spriteAttackerCustomIcon", &F::spriteAttackerCustomIcon)
      .Field("attackerCommanderProfile", &F::attackerCommanderProfile)
      .Field("widgetTargetInformation", &F::widgetTargetInformation)
      .Field("spriteTargetBackground", &F::spriteTargetBackground)
      .Field("widgetTargetName", &F::widgetTargetName)
      .Field("labelTargetName", &F::labelTargetName)
      .Field("progressTargetGauge", &F::progressTargetGauge)
      .Field("labelTargetGauge", &F::labelTargetGauge)
      .Field("widgetTargetPortrait", &F::widgetTargetPortrait)
      .Field("spriteTargetCustomBg", &F::spriteTargetCustomBg)
      .Field("spriteTargetCustomIcon", &F::spriteTargetCustomIcon)
      .Field("targetCommanderProfile", &F::targetCommanderProfile)
      .Field("labelPosition", &F::labelPosition)
      .Field("buttonPosition", &F::buttonPosition)
      .Field("gridInformation", &F::gridInformation)
      .Field("itemTemplate", &F::itemTemplate)
      .Field("_marginBottom", &F::_marginBottom);
  return true;
}();

// An empty reference is skipped, so a template can leave the widget out.
template <class W>
void MonsterResultShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Uses the shortest text that reads back as the same float, without regard to locale: 512.0f gives
// "512" and 10.5f gives "10.5", where std::to_string would give "512.000000".
std::string MonsterResultNumber(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars writes no terminating zero, so the string is built from the range up to end. A failed
  // conversion gives an empty string.
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The key decides between two portraits. With a key the commander profile is shown and the custom
// background hidden; with a null key it is the other way round, and the setter may draw the custom
// icon. The attacker and the target share this code and differ just in the widgets passed.
void MonsterResultPortrait(const Engine::Ref<Widgets::Sprite>& customBg, const Engine::Ref<Widgets::Sprite>& customIcon,
                           const Engine::Ref<UiCommanderProfile>& profile, const std::string* key,
                           const std::string& skin, const UiFrameBattleMonsterResult::IconSetter* setter) {
  // Both sides are switched on each call, so a panel filled earlier with the other kind of
  // portrait doesn't show the two together.
  MonsterResultShow(customBg, key == nullptr);
  MonsterResultShow(profile, key != nullptr);
  if (key != nullptr) {
    if (profile) profile->Set(*key, skin);
    return;
  }
  // The pointer can be set while the std::function behind it is empty, and calling an empty one
  // throws, so both are tested.
  const bool hasSetter = setter != nullptr && *setter;
  if (customIcon) {
    // Without a setter the icon is disabled, or the picture from an earlier fill would stay on
    // show.
    customIcon->enabled(hasSetter);
    if (hasSetter) (*setter)(customIcon);
  }
}

}  // namespace

// ---- a figure row ----

UiFrameBattleMonsterResultItem::UiFrameBattleMonsterResultItem(const UiFrameBattleMonsterResultItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelValue(other.labelValue) {}
UiFrameBattleMonsterResultItem::~UiFrameBattleMonsterResultItem() = default;

// The base class's references are visited first, then this row's own. A new reference member must
// be added here, or the visitor won't see it.
void UiFrameBattleMonsterResultItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelValue);
}

UiFrameBattleMonsterResultItem& UiFrameBattleMonsterResultItem::Set(const std::string& title,
                                                                    const std::string& value) {
  Extension::SetText(labelTitle, title);
  Extension::SetText(labelValue, value);
  return *this;
}

// The colour stays on the label until it is set again. Rows are reused, so SetBattleInformations
// sets it each time it fills one.
UiFrameBattleMonsterResultItem& UiFrameBattleMonsterResultItem::SetValueColor(const Engine::Color& color) {
  if (labelValue) labelValue->color = color;
  return *this;
}

// ---- the result ----

UiFrameBattleMonsterResult::UiFrameBattleMonsterResult() = default;
// Copies the template fields but leaves out _pool, _onClickPosition, _x and _y. The copy therefore
// builds a pool from its own itemTemplate and has no click target until SetTargetPosition is
// called on it.
UiFrameBattleMonsterResult::UiFrameBattleMonsterResult(const UiFrameBattleMonsterResult& other)
    : UiFrame(other),
      widgetAttackerInformation(other.widgetAttackerInformation),
      labelAttackerName(other.labelAttackerName),
      spriteAttackerCustomBg(other.spriteAttackerCustomBg),
      spriteAttackerCustomIcon(other.spriteAttackerCustomIcon),
      attackerCommanderProfile(other.attackerCommanderProfile),
      widgetTargetInformation(other.widgetTargetInformation),
      spriteTargetBackground(other.spriteTargetBackground),
      widgetTargetName(other.widgetTargetName),
      labelTargetName(other.labelTargetName),
      progressTargetGauge(other.progressTargetGauge),
      labelTargetGauge(other.labelTargetGauge),
      widgetTargetPortrait(other.widgetTargetPortrait),
      spriteTargetCustomBg(other.spriteTargetCustomBg),
      spriteTargetCustomIcon(other.spriteTargetCustomIcon),
      targetCommanderProfile(other.targetCommanderProfile),
      labelPosition(other.labelPosition),
      buttonPosition(other.buttonPosition),
      gridInformation(other.gridInformation),
      itemTemplate(other.itemTemplate),
      _marginBottom(other._marginBottom) {}
// Defined here because destroying _pool needs the full type of UiFrameItemPool, which the header
// only forward-declares.
UiFrameBattleMonsterResult::~UiFrameBattleMonsterResult() = default;

// Covers the reference fields of the template. _marginBottom is a plain number and has nothing to
// visit.
void UiFrameBattleMonsterResult::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetAttackerInformation), v(labelAttackerName), v(spriteAttackerCustomBg), v(spriteAttackerCustomIcon);
  v(attackerCommanderProfile), v(widgetTargetInformation), v(spriteTargetBackground), v(widgetTargetName);
  v(labelTargetName), v(progressTargetGauge), v(labelTargetGauge), v(widgetTargetPortrait), v(spriteTargetCustomBg);
  v(spriteTargetCustomIcon), v(targetCommanderProfile), v(labelPosition), v(buttonPosition), v(gridInformation);
  v(itemTemplate);
}

void UiFrameBattleMonsterResult::Awake() {
  UiFrame::Awake();
  EnsurePool();
  if (buttonPosition) {
    const Engine::Ref<UiFrameBattleMonsterResult> self(this);
    // The handler is bound once and reads the position and callback at the moment of the click, so
    // a later SetTargetPosition takes effect without binding again. With no callback stored, a
    // click does nothing.
    buttonPosition->onClick.Set([self] {
      if (self && self->_onClickPosition) self->_onClickPosition(self->_x, self->_y);
    });
  }
}

// Can be called any number of times: the pool is made on the first call that finds an
// itemTemplate. Awake calls it, and so does AllPushInformationItem, so figures can also be set
// before Awake has run.
void UiFrameBattleMonsterResult::EnsurePool() {
  // The pool hides the template row.
  if (!_pool && itemTemplate) {
    _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameBattleMonsterResultItem>>(itemTemplate);
  }
}

// Passing the address of profile selects the commander portrait, even when the string itself is
// empty.
UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetAttackerProfile(const std::string& name,
                                                                           const std::string& profile,
                                                                           const std::string& skinAccountId) {
  Extension::SetText(labelAttackerName, name);
  MonsterResultPortrait(spriteAttackerCustomBg, spriteAttackerCustomIcon, attackerCommanderProfile, &profile,
                        skinAccountId, nullptr);
  return *this;
}

// The null key selects the custom portrait. An empty iconSetter is allowed and leaves the icon
// disabled.
UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetAttackerProfile(const std::string& name,
                                                                           const IconSetter& iconSetter) {
  Extension::SetText(labelAttackerName, name);
  MonsterResultPortrait(spriteAttackerCustomBg, spriteAttackerCustomIcon, attackerCommanderProfile, nullptr, {},
                        &iconSetter);
  return *this;
}

UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetTargetName(const std::string& name, int32_t level) {
  Extension::SetText(labelTargetName, Extension::ToLevel(level) + " " + name);
  return *this;
}

UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetTargetName(const std::string& name) {
  Extension::SetText(labelTargetName, name);
  return *this;
}

// The bar receives the raw percent on a 0 to 100 scale, while the label's text is capped apart
// from it: 73 reads "73%" and 137 reads "100%".
UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetTargetGauge(int32_t percent) {
  if (progressTargetGauge) progressTargetGauge->SetMinMax(0, 100).SetValue(percent);
  Extension::SetText(labelTargetGauge, std::to_string(std::min(100, percent)) + "%");
  return *this;
}

UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetTargetProfile(const std::string& profile,
                                                                         const std::string& skinAccountId) {
  MonsterResultPortrait(spriteTargetCustomBg, spriteTargetCustomIcon, targetCommanderProfile, &profile, skinAccountId,
                        nullptr);
  return *this;
}

UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetTargetProfile(const IconSetter& iconSetter) {
  MonsterResultPortrait(spriteTargetCustomBg, spriteTargetCustomIcon, targetCommanderProfile, nullptr, {}, &iconSetter);
  return *this;
}

// Stores what the click handler from Awake will pass on, and writes the label from the same
// numbers: 512 and 300.5 give "X512 : Y300.5". An empty onClick turns the click off.
UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetTargetPosition(float x, float y, PositionCallback onClick) {
  _x = x, _y = y;
  _onClickPosition = std::move(onClick);
  Extension::SetText(labelPosition, "X" + MonsterResultNumber(x) + " : Y" + MonsterResultNumber(y));
  return *this;
}

// Replaces the whole list. No list and an empty list have the same result: the old rows go and the
// block shrinks to its size without figures.
UiFrameBattleMonsterResult& UiFrameBattleMonsterResult::SetBattleInformations(
    const std::optional<std::vector<std::optional<BattleInformationItemData>>>& informations) {
  // The old rows go back first, so that they can be reused below and aren't counted in the new
  // height. This call also makes the pool if there is none yet.
  AllPushInformationItem();
  if (informations && _pool) {
    for (const auto& info : *informations) {
      // An entry without data takes no row and leaves no gap in the grid.
      if (!info) continue;
      auto row = _pool->Pop(gridInformation.As<Engine::Component>());
      if (!row) continue;
      // The row may have been parked under another parent, so its scale is put back to 1.
      row->transform()->localScale(Engine::Vector3{1, 1, 1});
      // Reused rows can come out in a different order from the list, so each one moves to the end,
      // which makes the sibling order follow the list.
      row->transform()->SetAsLastSibling();
      row->sceneObject()->SetActive(true);
      row->Set(info->Title, info->Value).SetValueColor(info->ValueColor);
    }
  }
  // Laid out once, after the last row is in place. It also runs when no row was added, to settle
  // the emptied grid.
  if (gridInformation) gridInformation->Reposition();
  RefreshInformationHeight();
  return *this;
}

void UiFrameBattleMonsterResult::AllPushInformationItem() {
  EnsurePool();
  if (!_pool) return;
  // Spare rows wait under the target's information, out of the grid, so
  // that the grid's children are the rows it shows.
  const auto shown = _pool->PopItem();
  // The list of rows on show was taken before this call, because afterwards the pool no longer
  // counts them as popped.
  _pool->PushAll();
  if (!widgetTargetInformation) return;
  for (const auto& row : shown) {
    if (row) row->transform()->SetParent(widgetTargetInformation->transform(), false);
  }
}

// Example with cells 30 high, a name of 40, a portrait of 80 and a margin of 10: three rows make
// the grid 90 and the block 40 + 90 + 10 = 140. With no rows the portrait wins and the block is 40
// + 80 + 10 = 130.
void UiFrameBattleMonsterResult::RefreshInformationHeight() {
  const size_t rows = _pool ? _pool->PopItemCount() : 0;
  const float cell = gridInformation ? gridInformation->cellHeight : 0.0f;
  // With no rows the grid still gets a height of 2 instead of 0. The product is cut to a whole
  // number, so a fractional cell height rounds down over the sum, not per row.
  const int gridHeight = rows == 0 ? 2 : static_cast<int>(static_cast<float>(rows) * cell);
  if (gridInformation) {
    if (auto gridWidget = gridInformation->GetComponent<Widgets::Widget>()) gridWidget->height(gridHeight);
  }
  if (widgetTargetInformation) {
    const int name = widgetTargetName ? widgetTargetName->height() : 0;
    const int portrait = widgetTargetPortrait ? widgetTargetPortrait->height() : 0;
    // Portrait and figures stand side by side, so the taller one counts, while name and margin are
    // added on top.
    widgetTargetInformation->height(name + std::max(gridHeight, portrait) + _marginBottom);
  }
  // Comes last, so that the background is fitted to the height just set.
  if (spriteTargetBackground) spriteTargetBackground->ResetAndUpdateAnchors();
}

// The rows now popped, which are the ones on show; empty while there is no pool.
std::vector<Engine::Ref<UiFrameBattleMonsterResultItem>> UiFrameBattleMonsterResult::Rows() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameBattleMonsterResultItem>>();
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
