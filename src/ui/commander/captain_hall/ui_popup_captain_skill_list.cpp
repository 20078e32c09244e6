#include "ui/commander/captain_hall/ui_popup_captain_skill_list.h"

#include "core/util/text/string_format.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/commander/captain_hall/captain_hall_order.h"
#include "ui/commander/captain_hall/ui_popup_captain_upgrade_skill.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_captain_skill.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using SkillRow = UiFrameScrollViewItemSkill;
using SkillRows = UiFramsScrollViewSkillList;
using SkillListPopup = UiPopupCaptainSkillList;
using Zov::Extension::ToLocalize;
namespace SkillListText = Zov::Scene::Ui::Extension;

const bool kSkillListTypes = [] {
  Engine::TemplateTypes::Register<SkillRow>(SkillRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelCondition", &SkillRow::labelCondition)
      .Field("skillIcon", &SkillRow::skillIcon)
      .Field("labelName", &SkillRow::labelName)
      .Field("labelDescription", &SkillRow::labelDescription)
      .Field("buttonUpgrade", &SkillRow::buttonUpgrade)
      .Field("labelUpgrade", &SkillRow::labelUpgrade)
      .Field("reddot", &SkillRow::reddot)
      .Field("labelMax", &SkillRow::labelMax);
  Engine::TemplateTypes::Register<SkillRows>(SkillRows::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiscrollview", &SkillRows::uiscrollview)
      .Field("table", &SkillRows::table)
      .Field("widgetPool", &SkillRows::widgetPool)
      .Field("uiframeItem", &SkillRows::uiframeItem);
  Engine::TemplateTypes::Register<SkillListPopup>(SkillListPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &SkillListPopup::labelTitle)
      .Field("buttonClose", &SkillListPopup::buttonClose)
      .Field("buttonConfirm", &SkillListPopup::buttonConfirm)
      .Field("labelConfirm", &SkillListPopup::labelConfirm)
      .Field("uiframeList", &SkillListPopup::uiframeList);
  return true;
}();

template <class W>
void ShowSkillListPart(const Engine::Ref<W>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

}  // namespace

// ---- one skill ----

void SkillRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelCondition), v(skillIcon), v(labelName), v(labelDescription), v(buttonUpgrade), v(labelUpgrade), v(reddot),
      v(labelMax);
}

void SkillRow::Awake() {
  UiFrame::Awake();
  (void)kSkillListTypes;
  SkillListText::SetLocalized(labelUpgrade, kTextUpgrade);
  SkillListText::SetLocalized(labelMax, kTextMax);
  Engine::Ref<SkillRow> self(this);
  SkillListText::SetClickEvent(buttonUpgrade, [self] {
    if (self) self->OnClickUpgrade();
  });
}

SkillRow& SkillRow::Set(const std::string& heroId, const std::string& skillKey, int32_t skillStar, int32_t skillLevel,
                        bool hasSkill, bool isUpgradable) {
  _heroBaseItem = heroId.empty() ? nullptr : Table::Manager::hero_base.GetItem(heroId);
  _skillKey = skillKey;
  _skillHeroItem = skillKey.empty() ? nullptr : Table::Manager::skill_hero.GetItem(skillKey);
  _curSkillLevel = skillLevel;
  _skillStar = skillStar;
  const std::string name = _skillHeroItem ? ToLocalize(_skillHeroItem->NAME_) : std::string();
  SkillListText::SetText(labelName, Zov::Text::Format(ToLocalize(kTextLevel), skillLevel) + " " + name);
  SkillListText::SetText(labelDescription, SkillListText::ToSkillHeroDescription(_skillHeroItem, skillLevel));
  if (hasSkill) {
    SkillListText::SetText(labelCondition, std::string());
  } else if (skillStar == 1) {
    SkillListText::SetLocalized(labelCondition, kTextUnlockRecruit);
  } else {
    SkillListText::SetText(labelCondition, Zov::Text::Format(ToLocalize(kTextUnlockStar), skillStar));
  }
  if (skillIcon && _skillHeroItem) skillIcon->SetMyCaptainSkill(_skillHeroItem, skillLevel);
  if (reddot) reddot->Set(isUpgradable ? std::string("dot") : std::string("0"));
  const int32_t max = _skillHeroItem ? _skillHeroItem->MAX_LEVEL : 0;
  if (max == 1) {
    ShowSkillListPart(buttonUpgrade, false);
    ShowSkillListPart(labelMax, false);
  } else if (hasSkill && skillLevel >= max) {
    ShowSkillListPart(buttonUpgrade, false);
    ShowSkillListPart(labelMax, true);
  } else {
    ShowSkillListPart(buttonUpgrade, true);
    if (buttonUpgrade) buttonUpgrade->SetGrayScaler(!hasSkill);
    ShowSkillListPart(labelMax, false);
  }
  return *this;
}

void SkillRow::OnClickUpgrade() {
  if (!_heroBaseItem || !_skillHeroItem) return;
  if (auto popup = UI_::OpenPopUp<UiPopupCaptainUpgradeSkill>()) {
    popup->SetContent(_heroBaseItem->KEY, _skillHeroItem->KEY, _curSkillLevel, _skillStar);
  }
}

// ---- the rows ----

void SkillRows::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiscrollview), v(table), v(widgetPool), v(uiframeItem);
  for (auto& r : _visibleItems) v(r);
  for (auto& r : _poolItems) v(r);
}

void SkillRows::Awake() {
  UiFrame::Awake();
  (void)kSkillListTypes;
  ShowSkillListPart(uiframeItem, false);
}

void SkillRows::Set(const Data::Target::DataHero::Hero* hero, bool resetScroll) {
  for (auto& row : _visibleItems) {
    if (!row) continue;
    row->sceneObject()->SetActive(false);
    row->transform()->SetParent(widgetPool ? widgetPool->transform() : transform(), false);
    _poolItems.push_back(row);
  }
  _visibleItems.clear();
  if (hero) {
    const auto* base = hero->BaseItem();
    const std::string heroId = base ? base->KEY : std::string();
    const auto parent = table ? table->transform() : transform();
    for (const auto& [skillKey, star] : CaptainHallOrder::SkillUnlockStars(CaptainHallOrder::ListKeyOf(*hero))) {
      Engine::Ref<SkillRow> row;
      while (!row && !_poolItems.empty()) {
        row = _poolItems.back();
        _poolItems.pop_back();
      }
      if (!row && uiframeItem) row = Engine::Instantiate(uiframeItem, parent);
      if (!row) continue;
      row->transform()->SetParent(parent, false);
      row->transform()->localPosition({0, 0, 0});
      row->transform()->localScale({1, 1, 1});
      row->sceneObject()->SetActive(true);
      _visibleItems.push_back(row);
      const bool owned = hero->HasSkill(skillKey);
      row->Set(heroId, skillKey, star, owned ? hero->GetSkillLevel(skillKey) : 1, owned, hero->IsUpgradableSkill(skillKey));
    }
  }
  if (table) table->Reposition();
  if (resetScroll && uiscrollview && !_visibleItems.empty()) uiscrollview->ResetPosition();
}

// ---- the popup ----

void SkillListPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(buttonConfirm), v(labelConfirm), v(uiframeList);
}

void SkillListPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kSkillListTypes;
  SkillListText::SetLocalized(labelTitle, kTextTitle);
  SkillListText::SetLocalized(labelConfirm, kTextConfirm);
  Engine::Ref<SkillListPopup> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  SkillListText::SetClickEvent(buttonClose, close);
  SkillListText::SetClickEvent(buttonConfirm, close);
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self && self->IsOpened()) self->Fill(false); },
      EventBind::OpenAndClose);
}

SkillListPopup& SkillListPopup::SetContent(const std::string& heroListKey) {
  _heroListKey = heroListKey;
  Fill(true);
  return *this;
}

void SkillListPopup::Fill(bool resetScroll) {
  auto heroes = Data::Manager::Common::HeroList();
  auto hero = heroes && !_heroListKey.empty() ? heroes->GetHeroByHeroListKey(_heroListKey) : nullptr;
  if (uiframeList) uiframeList->Set(hero.get(), resetScroll);
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
