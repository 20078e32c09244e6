/*
 * Fills captain icons and captain cards from table rows. A key finds a hero_base row, which gives
 * the stars and the pieces needed; its LIST_KEY leads to the hero_list row with portrait, grade
 * and kind. The setters write the profile part first and then the part about owned pieces,
 * recruiting or upgrades, and the option setters adjust what is visible. Options belong after a
 * setter, because a setter shows some of the same widgets again. Icons and cards come from the
 * shared icon pool, and their Awake must have run before a setter draws through SpriteIcon and
 * SpriteBackground.
 */
#include "ui/widgets/icons/ui_icon_captain.h"

#include <limits>

#include "core/util/scene/component_extension.h"
#include "core/util/text/value_format.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace Zov::Scene::Ui {

namespace {

// The bool exists so that the lambda runs during static initialisation and the types are
// registered without an explicit call. Each type names its base, so the fields registered for
// UiIcon need no repeating here.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconCaptain>()
      .Inherits<UiIcon>()
      .Field("widgetRoot", &UiIconCaptain::widgetRoot)
      .Field("spriteBg", &UiIconCaptain::spriteBg)
      .Field("spriteIcon", &UiIconCaptain::spriteIcon)
      .Field("widgetDetails", &UiIconCaptain::widgetDetails)
      .Field("spriteRate", &UiIconCaptain::spriteRate)
      .Field("spriteSkill", &UiIconCaptain::spriteSkill)
      .Field("labelLevel", &UiIconCaptain::labelLevel)
      .Field("spritePosition", &UiIconCaptain::spritePosition)
      .Field("spriteBottomBg", &UiIconCaptain::spriteBottomBg)
      .Field("tableStarRoot", &UiIconCaptain::tableStarRoot)
      .Field("spriteStar", &UiIconCaptain::spriteStar)
      .Field("widgetRecruitment", &UiIconCaptain::widgetRecruitment)
      .Field("labelNeedItem", &UiIconCaptain::labelNeedItem)
      .Field("spriteRecruitment", &UiIconCaptain::spriteRecruitment)
      .Field("labelRecruitment", &UiIconCaptain::labelRecruitment)
      .Field("spriteUnknown", &UiIconCaptain::spriteUnknown);
  Engine::TemplateTypes::Register<UiIconCaptainCard>()
      .Inherits<UiIcon>()
      .Field("widgetProfile", &UiIconCaptainCard::widgetProfile)
      .Field("spriteBg", &UiIconCaptainCard::spriteBg)
      .Field("spriteIcon", &UiIconCaptainCard::spriteIcon)
      .Field("labelName", &UiIconCaptainCard::labelName)
      .Field("spriteSkill", &UiIconCaptainCard::spriteSkill)
      .Field("spriteStar", &UiIconCaptainCard::spriteStar)
      .Field("widgetDetails", &UiIconCaptainCard::widgetDetails)
      .Field("spriteRate", &UiIconCaptainCard::spriteRate)
      .Field("spritePosition", &UiIconCaptainCard::spritePosition)
      .Field("widgetSkillUp", &UiIconCaptainCard::widgetSkillUp)
      .Field("labelSkillUp", &UiIconCaptainCard::labelSkillUp)
      .Field("widgetLevel", &UiIconCaptainCard::widgetLevel)
      .Field("labelLevel", &UiIconCaptainCard::labelLevel)
      .Field("widgetNeedItem", &UiIconCaptainCard::widgetNeedItem)
      .Field("labelNeedItem", &UiIconCaptainCard::labelNeedItem)
      .Field("widgetRecruitment", &UiIconCaptainCard::widgetRecruitment)
      .Field("labelRecruitment", &UiIconCaptainCard::labelRecruitment)
      .Field("widgetStarUp", &UiIconCaptainCard::widgetStarUp)
      .Field("widgetAfterStar", &UiIconCaptainCard::widgetAfterStar);
  // Derives from UiFrame and not from UiIcon, so the icon pool, which holds UiIcon objects, cannot
  // hand this one out.
  Engine::TemplateTypes::Register<UiIconCaptainBlueprint>()
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetBlueprint", &UiIconCaptainBlueprint::widgetBlueprint)
      .Field("spriteBg", &UiIconCaptainBlueprint::spriteBg)
      .Field("spriteIcon", &UiIconCaptainBlueprint::spriteIcon)
      .Field("spriteDeco", &UiIconCaptainBlueprint::spriteDeco);
  return true;
}();

// The pieces a count pair writes with thousands separators.
constexpr int32_t kCountWithComma = 1;

using Vantel::Framework::Extension::SetShown;
// Switches the component alone and leaves its object's active flag as it is. SetShown works on
// that other flag, so a widget handled by both is visible only while both are on. A missing
// component is skipped.
template <class T>
void SetEnabled(const Engine::Ref<T>& component, bool enabled) {
  if (component) component->enabled(enabled);
}

// A hero_base row stands for a captain at one star count, while the hero_list row is shared
// through LIST_KEY. The result is null for a null row and may be null for a key the table lacks,
// so callers need fallback values.
const Table::hero_listTableItem* ListRow(const Table::hero_baseTableItem* row) {
  return row ? Table::Manager::hero_list.GetItem(row->LIST_KEY) : nullptr;
}

// Shows the first `count` sprites and hides the rest: with five sprites and count 3, indexes 0 to
// 2 show and 3 and 4 hide. Zero or less hides them all, and a count above the size shows them all.
// The index is cast to keep the comparison signed.
void ShowStars(const std::vector<Engine::Ref<Widgets::Sprite>>& stars, int32_t count) {
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], static_cast<int32_t>(i) < count);
}

int64_t Owned(const Table::hero_baseTableItem& row) {
  return Data::Manager::Common::GetItemCountInInventory(row.NEED_ITEM);
}

}  // namespace

// ---- UiIconCaptain ----

IconHandle<UiIconCaptain> UiIconCaptain::Get() { return GetFromTemplate<UiIconCaptain>(kTemplateName); }

// The template wires spriteBg and spriteIcon, but the setters draw through the base class's two
// references, so these are pointed at the same sprites here. The recruitment caption is fixed, and
// set once: the pool records an icon's made state after it wakes, so the caption survives later
// hand-outs.
void UiIconCaptain::Awake() {
  UiIcon::Awake();
  SpriteBackground = spriteBg;
  SpriteIcon = spriteIcon;
  if (labelRecruitment) labelRecruitment->text(Zov::Extension::ToLocalize(kTextRecruitment));
  grayScaler = sceneObject()->GetComponent<XUIGrayScaler>();
  heroKey.reset();
}

// Reached through OnMadeStateRestored, so an icon handed out again does not report the captain of
// its last owner.
void UiIconCaptain::ForgetLastUse() { heroKey.reset(); }

// The key is stored before the lookup and therefore kept even when no row is found. The overload
// taking a row leaves heroKey untouched.
Engine::Ref<UiIconCaptain> UiIconCaptain::Set(const std::string& key, int32_t level, int32_t position) {
  heroKey = key;
  return Set(Table::Manager::hero_base.GetItem(key), level, position);
}

// Passing 0 as the needed count selects the branch that hides the piece count and the recruitment
// marks.
Engine::Ref<UiIconCaptain> UiIconCaptain::Set(const Table::hero_baseTableItem* row, int32_t level, int32_t position) {
  SetProfileUI(row, level, position);
  SetNeedItemUI(0, 0);
  return Engine::Ref<UiIconCaptain>(this);
}

Engine::Ref<UiIconCaptain> UiIconCaptain::SetWithNeedItemCount(const std::string& key, int32_t level) {
  heroKey = key;
  return SetWithNeedItemCount(Table::Manager::hero_base.GetItem(key), level);
}

Engine::Ref<UiIconCaptain> UiIconCaptain::SetWithNeedItemCount(const Table::hero_baseTableItem* row, int32_t level) {
  SetProfileUI(row, level, 0);
  // Without a row there are no pieces to count: the unknown state alone.
  SetNeedItemUI(row ? Owned(*row) : 0, row ? row->NEED_NUM : 0);
  return Engine::Ref<UiIconCaptain>(this);
}

// With a null row the pictures and texts keep their previous values; hiding widgetRoot and
// enabling spriteUnknown is what makes the icon read as unknown.
void UiIconCaptain::SetProfileUI(const Table::hero_baseTableItem* row, int32_t level, int32_t position) {
  if (row) {
    // A captain without a hero_list row is still drawn, as grade 1 and kind 0.
    const auto* list = ListRow(row);
    const int32_t grade = list ? list->GRADE : 1;
    const int32_t kind = list ? list->KIND : 0;
    if (SpriteIcon) Extension::SetIconCaptain(SpriteIcon, list ? list->ICON : std::string());
    SetEnabled(SpriteBackground, true);
    if (SpriteBackground) Extension::SetIconCaptainFrame(SpriteBackground, grade);
    SetEnabled(spriteRate, true);
    if (spriteRate) Extension::SetIconCaptainGrade(spriteRate, grade);
    SetEnabled(spriteSkill, true);
    if (spriteSkill) Extension::SetIconCaptainKind(spriteSkill, kind);
    if (labelLevel) {
      labelLevel->UpdateAnchors();
      labelLevel->text(Text::FormatValues("Lv.{0}", level));
    }
    // Undoes an earlier SetOptionShowStar(false), so that option has to be repeated after each
    // set. The kind and level options last across sets, since nothing here touches the kind
    // sprite's object flag or the level label's enabled flag.
    SetShown(tableStarRoot, true);
    ShowStars(spriteStar, row->STAR);
    // Position 0 means no position mark.
    if (position != 0) {
      SetShown(spritePosition, true);
      if (spritePosition) Extension::SetIconCaptainPosition(spritePosition, position);
    } else {
      SetShown(spritePosition, false);
    }
  }
  SetShown(widgetRoot, row != nullptr);
  SetEnabled(spriteUnknown, row == nullptr);
  // An icon given back to the pool was deactivated, and a slot may have hidden it, so filling it
  // also makes it active, with or without a row.
  sceneObject()->SetActive(true);
}

// A needed count of 0 means there is nothing to count. Otherwise reaching the number is enough: 30
// owned of 30 shows the recruitment marks, 29 of 30 shows the count alone.
void UiIconCaptain::SetNeedItemUI(int64_t owned, int64_t needed) {
  if (needed != 0) {
    const bool canRecruit = owned >= needed;
    SetShown(widgetRecruitment, canRecruit);
    SetShown(spriteRecruitment, canRecruit);
    SetEnabled(labelNeedItem, true);
    if (labelNeedItem) Extension::SetCountNeed(labelNeedItem, owned, needed, kCountWithComma);
  } else {
    SetShown(widgetRecruitment, false);
    SetShown(spriteRecruitment, false);
    SetEnabled(labelNeedItem, false);
  }
}

Engine::Ref<UiIconCaptain> UiIconCaptain::SetOptionGrayScale(bool isGray) {
  if (grayScaler) grayScaler->SetGrayScale(isGray);
  return Engine::Ref<UiIconCaptain>(this);
}

Engine::Ref<UiIconCaptain> UiIconCaptain::SetOptionShowDetail(bool isShow) {
  SetShown(widgetDetails, isShow);
  return Engine::Ref<UiIconCaptain>(this);
}

// The strip is worked out after the change because ApplyBottomStrip reads the star table's new
// active flag.
Engine::Ref<UiIconCaptain> UiIconCaptain::SetOptionShowStar(bool isShow) {
  SetShown(tableStarRoot, isShow);
  ApplyBottomStrip();
  return Engine::Ref<UiIconCaptain>(this);
}

// Overrides the recruitment widget's state left by SetNeedItemUI, so the order of the two calls
// matters. The label is switched here by its object and there by its component: after a plain Set,
// passing true does not bring the count back.
Engine::Ref<UiIconCaptain> UiIconCaptain::SetOptionShowNeedNum(bool isShow) {
  SetShown(widgetRecruitment, isShow);
  SetShown(labelNeedItem, isShow);
  ApplyBottomStrip();
  return Engine::Ref<UiIconCaptain>(this);
}

Engine::Ref<UiIconCaptain> UiIconCaptain::SetOptionShowLevel(bool isShow) {
  SetEnabled(labelLevel, isShow);
  return Engine::Ref<UiIconCaptain>(this);
}

Engine::Ref<UiIconCaptain> UiIconCaptain::SetOptionShowKind(bool isShow) {
  SetShown(spriteSkill, isShow);
  return Engine::Ref<UiIconCaptain>(this);
}

// The strip goes only when both the count label and the star table exist and are switched off; a
// missing one counts as not hidden and keeps the strip. The test uses each object's own flag, so
// an inactive parent does not affect it.
void UiIconCaptain::ApplyBottomStrip() {
  const bool needHidden = labelNeedItem && !labelNeedItem->sceneObject()->activeSelf();
  const bool starsHidden = tableStarRoot && !tableStarRoot->sceneObject()->activeSelf();
  SetEnabled(spriteBottomBg, !(needHidden && starsHidden));
}

// Covers the wired fields and also grayScaler, which Awake looks up. A new reference member needs
// its own line here for the visitor to reach it.
void UiIconCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(widgetRoot);
  v(spriteBg);
  v(spriteIcon);
  v(widgetDetails);
  v(spriteRate);
  v(spriteSkill);
  v(labelLevel);
  v(spritePosition);
  v(spriteBottomBg);
  v(tableStarRoot);
  v(spriteStar);
  v(widgetRecruitment);
  v(labelNeedItem);
  v(spriteRecruitment);
  v(labelRecruitment);
  v(spriteUnknown);
  v(grayScaler);
}

// ---- UiIconCaptainCard ----

IconHandle<UiIconCaptainCard> UiIconCaptainCard::Get() { return GetFromTemplate<UiIconCaptainCard>(kTemplateName); }

void UiIconCaptainCard::Awake() {
  UiIcon::Awake();
  SpriteBackground = spriteBg;
  SpriteIcon = spriteIcon;
  if (labelSkillUp) labelSkillUp->text(Zov::Extension::ToLocalize(kTextSkillUp));
  if (labelRecruitment) labelRecruitment->text(Zov::Extension::ToLocalize(UiIconCaptain::kTextRecruitment));
  _grayScaler = sceneObject()->GetComponent<XUIGrayScaler>();
  heroKey.reset();
}

void UiIconCaptainCard::ForgetLastUse() { heroKey.reset(); }

// Both callers check the row first. `star` is separate from row->STAR because a captain not yet
// recruited is drawn with no stars lit.
void UiIconCaptainCard::SetProfileUI(const Table::hero_baseTableItem* row, int32_t star, int32_t level,
                                     int32_t position, HeroFlags flags, const std::string& name) {
  const auto* list = ListRow(row);
  const int32_t grade = list ? list->GRADE : 1;
  const int32_t kind = list ? list->KIND : 0;
  if (SpriteIcon) Extension::SetIconCaptain(SpriteIcon, list ? list->ICON : std::string());
  if (SpriteBackground) Extension::SetIconCaptainCardFrame(SpriteBackground, grade);
  if (spriteRate) Extension::SetIconCaptainGradeBig(spriteRate, grade);
  if (spriteSkill) Extension::SetIconCaptainKind(spriteSkill, kind);
  if (labelLevel) labelLevel->text(Text::FormatValues("Lv.{0}", level));
  if (labelName) labelName->text(name);
  // Tests a single bit, so other flags may be set alongside it.
  const bool depart = (static_cast<int32_t>(flags) & static_cast<int32_t>(HeroFlags::depart)) != 0;
  if (position != 0 || depart) {
    SetEnabled(spritePosition, true);
    if (spritePosition) {
      // A real position wins over the flags: position 3 with depart shows position 3, position 0
      // with depart shows the flag mark, and position 0 without depart shows neither.
      if (position >= 1) {
        Extension::SetIconCaptainPosition(spritePosition, position);
      } else {
        Extension::SetIconCaptainFlags(spritePosition, flags);
      }
    }
  } else {
    SetEnabled(spritePosition, false);
  }
  ShowStars(spriteStar, star);
}

// Returns the card to its plain look: in colour, level visible, and no piece count, recruitment or
// star-up marks.
void UiIconCaptainCard::HideUpgradeUI() {
  if (_grayScaler) _grayScaler->SetGrayScale(false);
  SetShown(widgetLevel, true);
  SetShown(widgetNeedItem, false);
  SetShown(widgetRecruitment, false);
  SetShown(widgetStarUp, false);
}

Engine::Ref<UiIconCaptainCard> UiIconCaptainCard::Set(const Table::hero_baseTableItem* row, int32_t level,
                                                      int32_t position, HeroFlags flags, const std::string& name) {
  // No row: nothing of the last captain stays.
  if (row) {
    SetProfileUI(row, row->STAR, level, position, flags, name);
  } else {
    ShowAsMade();
  }
  // Comes last so that it also settles these widgets after ShowAsMade has put the template's own
  // state back.
  HideUpgradeUI();
  return Engine::Ref<UiIconCaptainCard>(this);
}

Engine::Ref<UiIconCaptainCard> UiIconCaptainCard::SetWithNeedItemCount(const Table::hero_baseTableItem* row,
                                                                       int32_t level, int32_t position,
                                                                       HeroFlags flags, const std::string& name,
                                                                       bool isRecruited, bool isStarUp,
                                                                       bool isSkillUp) {
  // Must return before the piece count, which dereferences the row.
  if (!row) {
    ShowAsMade();
    HideUpgradeUI();
    return Engine::Ref<UiIconCaptainCard>(this);
  }
  const int64_t owned = Owned(*row);
  int32_t star = 0;
  int64_t needed = row->NEED_NUM;
  // An unrecruited captain needs the row's own NEED_NUM; a recruited one needs that of the next
  // star. A recruited captain at star 2 therefore takes NEED_NUM from the star 3 row with the same
  // LIST_KEY.
  if (isRecruited) {
    star = row->STAR;
    // At the top star, and below it when the tables have no next-star row,
    // no count of pieces is enough: never "needed 0".
    needed = std::numeric_limits<int32_t>::max();
    if (row->STAR < Data::Target::DataHero::HeroList::MaxStar()) {
      const auto* next = Table::Manager::hero_base.GetItemByListKeyAndStar(row->LIST_KEY, row->STAR + 1);
      if (next) needed = next->NEED_NUM;
    }
  }
  SetProfileUI(row, star, level, position, flags, name);
  ShowUpgradeUI(owned, needed, row->STAR, isRecruited, isStarUp, isSkillUp);
  return Engine::Ref<UiIconCaptainCard>(this);
}

// Whether a star-up is possible is decided by the caller through isStarUp; owned and needed only
// feed the label. Recruitment and star-up marks exclude each other, as isRecruited picks which of
// them isStarUp can light.
void UiIconCaptainCard::ShowUpgradeUI(int64_t owned, int64_t needed, int32_t star, bool isRecruited, bool isStarUp,
                                      bool isSkillUp) {
  if (labelNeedItem) Extension::SetCountNeed(labelNeedItem, owned, needed, kCountWithComma);
  if (_grayScaler) _grayScaler->SetGrayScale(!isRecruited);
  SetShown(widgetLevel, isRecruited);
  SetShown(widgetNeedItem, !isRecruited);
  SetShown(widgetRecruitment, !isRecruited && isStarUp);
  const bool starUp = isRecruited && isStarUp;
  SetShown(widgetStarUp, starUp);
  SetShown(widgetAfterStar, starUp);
  // Sprites are indexed from 0, so spriteStar[star] is the first unlit star, the one about to be
  // gained: at star 2 the marker is anchored to index 2, the third sprite. With five sprites and
  // star 5 the index is out of range and the anchor stays as it was.
  if (starUp && widgetAfterStar && star >= 0 && star < static_cast<int32_t>(spriteStar.size()) && spriteStar[star]) {
    widgetAfterStar->SetAnchor(spriteStar[star]->transform(), 0, 0, 0, 0);
  }
  SetShown(widgetSkillUp, isSkillUp);
}

Engine::Ref<UiIconCaptainCard> UiIconCaptainCard::SetUnknown() {
  HideUpgradeUI();
  return Engine::Ref<UiIconCaptainCard>(this);
}

Engine::Ref<UiIconCaptainCard> UiIconCaptainCard::SetOptionShowDetail(bool isShow) {
  SetShown(widgetDetails, isShow);
  return Engine::Ref<UiIconCaptainCard>(this);
}

// SpriteIcon and spriteIcon are separate references to one sprite after Awake, so the base visits
// one and this method the other; the background pair works the same way.
void UiIconCaptainCard::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(widgetProfile);
  v(spriteBg);
  v(spriteIcon);
  v(labelName);
  v(spriteSkill);
  v(spriteStar);
  v(widgetDetails);
  v(spriteRate);
  v(spritePosition);
  v(widgetSkillUp);
  v(labelSkillUp);
  v(widgetLevel);
  v(labelLevel);
  v(widgetNeedItem);
  v(labelNeedItem);
  v(widgetRecruitment);
  v(labelRecruitment);
  v(widgetStarUp);
  v(widgetAfterStar);
  v(_grayScaler);
}

// ---- UiIconCaptainBlueprint ----

void UiIconCaptainBlueprint::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetBlueprint);
  v(spriteBg);
  v(spriteIcon);
  v(spriteDeco);
}

}  // namespace Zov::Scene::Ui
