#include "ui/content/commander/ui_popup_captain_info.h"

#include <algorithm>
#include <utility>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/module/mother_tower/ui_frame_captain_equipment_slot.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/widgets/icons/ui_icon_captain.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

using Info = UiPopupCaptainInfo;
using Stats = UiPopupCaptainInfoStats;
using Starup = UiPopupCaptainInfoStarup;
using SkillPlace = UiPopupCaptainInfoSkillItem;
using Skills = UiPopupCaptainInfoSkill;
using EquipSlots = UiPopupCaptainInfoEquipmentSlots;
using SetInfo = UiPopupCaptainInfoSetInfo;
using Zov::Data::Target::DataHero::HeroList;
using Frame = Vantel::Framework::UI::UiFrame;

const bool kCaptainInfoTypes = [] {
  Engine::TemplateTypes::Register<Stats>(Stats::FullName)
      .Inherits<Frame>()
      .Field("widgetCaptain", &Stats::widgetCaptain)
      .Field("labelCommandTitle", &Stats::labelCommandTitle)
      .Field("labelSpeedTitle", &Stats::labelSpeedTitle)
      .Field("labelAttackTitle", &Stats::labelAttackTitle)
      .Field("labelDefenceTitle", &Stats::labelDefenceTitle)
      .Field("labelCommand", &Stats::labelCommand)
      .Field("labelSpeed", &Stats::labelSpeed)
      .Field("labelAttack", &Stats::labelAttack)
      .Field("labelDefence", &Stats::labelDefence);
  Engine::TemplateTypes::Register<Starup>(Starup::FullName)
      .Inherits<Frame>()
      .Field("labelTitle", &Starup::labelTitle)
      .Field("labelCount", &Starup::labelCount)
      .Field("progressBar", &Starup::progressBar)
      .Field("spriteItem", &Starup::spriteItem)
      .Field("spriteStar", &Starup::spriteStar);
  Engine::TemplateTypes::Register<SkillPlace>(SkillPlace::FullName)
      .Inherits<Frame>()
      .Field("widgetIcon", &SkillPlace::widgetIcon)
      .Field("spriteIcon", &SkillPlace::spriteIcon)
      .Field("widgetLock", &SkillPlace::widgetLock)
      .Field("labelLevel", &SkillPlace::labelLevel);
  Engine::TemplateTypes::Register<Skills>(Skills::FullName)
      .Inherits<Frame>()
      .Field("labelTitle", &Skills::labelTitle)
      .Field("skillItems", &Skills::skillItems);
  Engine::TemplateTypes::Register<EquipSlots>(EquipSlots::FullName)
      .Inherits<Frame>()
      .Field("labelTitle", &EquipSlots::labelTitle)
      .Field("uiframeWeapon", &EquipSlots::uiframeWeapon)
      .Field("uiframeHelmet", &EquipSlots::uiframeHelmet)
      .Field("uiframeArmor", &EquipSlots::uiframeArmor)
      .Field("uiframeGlove", &EquipSlots::uiframeGlove)
      .Field("uiframePants", &EquipSlots::uiframePants)
      .Field("uiframeAccesory", &EquipSlots::uiframeAccesory);
  Engine::TemplateTypes::Register<SetInfo>(SetInfo::FullName)
      .Inherits<Frame>()
      .Field("labelTitle", &SetInfo::labelTitle)
      .Field("widgetSet", &SetInfo::widgetSet)
      .Field("widgetEmpty", &SetInfo::widgetEmpty)
      .Field("labelSetName", &SetInfo::labelSetName);
  Engine::TemplateTypes::Register<Info>(Info::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &Info::labelTitle)
      .Field("buttonClose", &Info::buttonClose)
      .Field("buttonCaptainSetting", &Info::buttonCaptainSetting)
      .Field("labelCaptainSetting", &Info::labelCaptainSetting)
      .Field("buttonConfirm", &Info::buttonConfirm)
      .Field("labelConfirm", &Info::labelConfirm)
      .Field("uiframeStats", &Info::uiframeStats)
      .Field("uiframeStarup", &Info::uiframeStarup)
      .Field("uiframeSkill", &Info::uiframeSkill)
      .Field("uiframeEquipmentSlots", &Info::uiframeEquipmentSlots)
      .Field("uiframeSetInfo", &Info::uiframeSetInfo);
  return true;
}();

template <class W>
void ShowInfoPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

std::string InfoText(int32_t id) { return Zov::Extension::ToLocalize(id); }

}  // namespace

// ---- statistics ----

Stats::UiPopupCaptainInfoStats(const UiPopupCaptainInfoStats& other)
    : Frame(other), widgetCaptain(other.widgetCaptain), labelCommandTitle(other.labelCommandTitle),
      labelSpeedTitle(other.labelSpeedTitle), labelAttackTitle(other.labelAttackTitle),
      labelDefenceTitle(other.labelDefenceTitle), labelCommand(other.labelCommand), labelSpeed(other.labelSpeed),
      labelAttack(other.labelAttack), labelDefence(other.labelDefence) {}

void Stats::VisitReferences(Engine::ReferenceVisitor& v) {
  Frame::VisitReferences(v);
  v(widgetCaptain), v(labelCommandTitle), v(labelSpeedTitle), v(labelAttackTitle), v(labelDefenceTitle),
      v(labelCommand), v(labelSpeed), v(labelAttack), v(labelDefence);
}

void Stats::Awake() {
  Frame::Awake();
  Extension::SetLocalized(labelCommandTitle, kTextCommand);
  Extension::SetLocalized(labelSpeedTitle, kTextSpeed);
  Extension::SetLocalized(labelAttackTitle, kTextAttack);
  Extension::SetLocalized(labelDefenceTitle, kTextDefence);
  // The icon is taken once, for the frame's whole life.
  _iconCaptain = UiIconCaptain::Get();
  if (auto icon = IconCaptain()) {
    Utility::Extensions::SetParentFit(icon, widgetCaptain ? widgetCaptain->transform() : transform());
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
}

Engine::Ref<UiIconCaptain> Stats::IconCaptain() const {
  return _iconCaptain ? _iconCaptain->Target() : Engine::Ref<UiIconCaptain>();
}

void Stats::SetHero(const HeroRef& hero) {
  if (labelCommand) labelCommand->text(Extension::ToNumberWithComma(hero.CMDInt()));
  if (labelSpeed) labelSpeed->text(Extension::ToNumberWithComma(hero.SPDInt()));
  if (labelAttack) labelAttack->text(Extension::ToNumberWithComma(hero.ATKInt()));
  if (labelDefence) labelDefence->text(Extension::ToNumberWithComma(hero.DEFInt()));
  if (auto icon = IconCaptain()) icon->Set(hero.BaseItem(), hero.Level(), 0);
}

// ---- star progress ----

void Starup::VisitReferences(Engine::ReferenceVisitor& v) {
  Frame::VisitReferences(v);
  v(labelTitle), v(labelCount), v(progressBar), v(spriteItem);
  for (auto& star : spriteStar) v(star);
}

void Starup::Awake() {
  Frame::Awake();
  Extension::SetLocalized(labelTitle, kTextTitle);
}

void Starup::SetHero(const HeroRef& hero) {
  const auto* base = hero.BaseItem();
  const Table::hero_baseTableItem* target = nullptr;
  if (!hero.IsAccquired()) {
    target = base;
  } else if (base && hero.Star() < Data::Target::DataHero::Hero::MaxStar()) {
    // A missing next row is logged by the table and shown as the top star.
    target = Table::Manager::hero_base.GetItemByListKeyAndStar(base->LIST_KEY, hero.Star() + 1);
  }
  const int32_t ownItem = hero.NeedItem();
  const int64_t owned = ownItem ? Data::Manager::Common::GetItemCountInInventory(ownItem) : 0;
  if (target) {
    Extension::SetCountNeed(labelCount, owned, target->NEED_NUM, 1);
    if (progressBar) {
      progressBar->value(target->NEED_NUM > 0 ? static_cast<float>(static_cast<double>(owned) / target->NEED_NUM)
                                              : 1.0f);
    }
    _shownItem = target->NEED_ITEM;
  } else {
    if (labelCount) labelCount->text(Extension::ToNumberWithComma(owned));
    if (progressBar) progressBar->value(1.0f);
    _shownItem = ownItem;
  }
  if (spriteItem) Extension::SetIconItem(spriteItem, _shownItem);
  const int32_t lit = hero.IsAccquired() ? hero.Star() : 0;
  for (size_t i = 0; i < spriteStar.size(); ++i) {
    ShowInfoPart(spriteStar[i], static_cast<int32_t>(i) < lit);
  }
}

// ---- skills ----

void SkillPlace::VisitReferences(Engine::ReferenceVisitor& v) {
  Frame::VisitReferences(v);
  v(widgetIcon), v(spriteIcon), v(widgetLock), v(labelLevel);
}

void SkillPlace::Set(const std::string&, const std::string& skillKey, int32_t skillLevel, int32_t, bool hasSkill,
                     bool, bool isHeroAccquired) {
  const auto* row = Table::Manager::skill_hero.GetItem(skillKey);
  if (!row) return;
  _skillKey = skillKey;
  if (spriteIcon) Extension::SetIconAbility(spriteIcon, *row);
  ShowInfoPart(widgetLock, isHeroAccquired && !hasSkill);
  ExtensionUIWidget::AttachTooltipCaptainSkill(
      widgetIcon ? widgetIcon : Engine::Ref<Widgets::Widget>(sceneObject()->GetComponent<Widgets::Widget>()), skillKey,
      skillLevel);
  if (labelLevel) labelLevel->text(hasSkill ? Extension::ToLevel(skillLevel) : std::string());
}

void Skills::VisitReferences(Engine::ReferenceVisitor& v) {
  Frame::VisitReferences(v);
  v(labelTitle);
  for (auto& item : skillItems) v(item);
}

void Skills::Awake() {
  Frame::Awake();
  Extension::SetLocalized(labelTitle, kTextTitle);
}

void Skills::SetHero(const HeroRef& hero) {
  const auto* base = hero.BaseItem();
  _heroListKey = base ? base->LIST_KEY : std::string();
  _skillStars.clear();
  // Skill key and unlock star, in the order first met over the rows.
  std::vector<std::pair<std::string, int32_t>> ordered;
  if (!_heroListKey.empty()) {
    if (const auto rows = Table::Manager::hero_base.GetItemsByListKey(_heroListKey)) {
      for (const auto* row : *rows) {
        for (const auto& skill : row->Skills()) {
          if (_skillStars.emplace(skill, row->STAR).second) ordered.emplace_back(skill, row->STAR);
        }
      }
    }
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  size_t place = 0;
  for (const auto& [skill, star] : ordered) {
    if (place >= skillItems.size()) break;
    const auto& item = skillItems[place++];
    if (!item) continue;
    item->sceneObject()->SetActive(true);
    const bool has = hero.HasSkill(skill);
    item->Set(hero.BaseItem() ? hero.BaseItem()->KEY : std::string(), skill, has ? hero.GetSkillLevel(skill) : 1,
              star, has, hero.IsUpgradableSkill(skill), hero.IsAccquired());
  }
  for (; place < skillItems.size(); ++place) {
    if (skillItems[place]) skillItems[place]->sceneObject()->SetActive(false);
  }
}

// ---- equipment slots ----

void EquipSlots::VisitReferences(Engine::ReferenceVisitor& v) {
  Frame::VisitReferences(v);
  v(labelTitle), v(uiframeWeapon), v(uiframeHelmet), v(uiframeArmor), v(uiframeGlove), v(uiframePants),
      v(uiframeAccesory);
  for (auto& [code, slot] : _slots) v(slot);
}

void EquipSlots::Awake() {
  Frame::Awake();
  Extension::SetLocalized(labelTitle, kTextTitle);
}

const std::vector<std::pair<int32_t, Engine::Ref<EquipSlots::Slot>>>& EquipSlots::slots() {
  if (_slots.empty()) {
    _slots = {{1601, uiframeWeapon}, {1602, uiframeHelmet}, {1603, uiframeArmor},
              {1605, uiframeGlove},  {1604, uiframePants},  {1606, uiframeAccesory}};
  }
  return _slots;
}

void EquipSlots::SetHero(const HeroRef& hero) {
  sceneObject()->SetActive(true);
  for (const auto& [code, slot] : slots()) {
    if (slot) slot->Set(hero, code);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// ---- equipment sets ----

void SetInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  Frame::VisitReferences(v);
  v(labelTitle);
  for (auto& w : widgetSet) v(w);
  for (auto& w : widgetEmpty) v(w);
  for (auto& l : labelSetName) v(l);
}

void SetInfo::Awake() {
  Frame::Awake();
  Extension::SetLocalized(labelTitle, kTextTitle);
}

void SetInfo::SetHero(const HeroRef& hero) {
  const auto sets = hero.GetSetInfos();
  const size_t places = widgetSet.size();
  _shown.clear();
  for (size_t i = 0; i < sets.size() && i < places; ++i) {
    const auto* row = sets[i].first;
    const int32_t equipped = sets[i].second;
    std::string lines;
    for (const auto& option : row->Options()) {
      const auto* ability = Table::Manager::ability_base.GetItem(option.AbilityKey);
      if (!ability || option.PieceCount > equipped) continue;
      lines += InfoText(ability->DESC1_) + " " +
               Zov::Text::FormatValues("{0:0.###}{1}", option.AbilityValue,
                                       ability->DESC2_ == 0 ? std::string() : InfoText(ability->DESC2_));
      if (option.PieceCount != equipped) lines += "\n";
    }
    Shown shown{InfoText(row->NAME_), InfoText(row->DESC_) + "\n" + lines};
    if (widgetSet[i]) ExtensionUIWidget::AttachTooltip(widgetSet[i], shown.title, shown.text);
    if (i < labelSetName.size() && labelSetName[i]) labelSetName[i]->text(shown.title);
    _shown.push_back(std::move(shown));
  }
  for (size_t j = 0; j < places; ++j) {
    const bool withSet = j < _shown.size();
    ShowInfoPart(widgetSet[j], withSet);
    if (j < widgetEmpty.size()) ShowInfoPart(widgetEmpty[j], !withSet);
  }
}

// ---- popup ----

void Info::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(buttonCaptainSetting), v(labelCaptainSetting), v(buttonConfirm), v(labelConfirm),
      v(uiframeStats), v(uiframeStarup), v(uiframeSkill), v(uiframeEquipmentSlots), v(uiframeSetInfo);
}

void Info::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelCaptainSetting, kTextCaptainSetting);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  Engine::Ref<Info> self(this);
  const auto close = [self] {
    if (self) self->Close();
  };
  Extension::SetClickEvent(buttonClose, close);
  Extension::SetClickEvent(buttonConfirm, close);
  // Until a captain is shown the button only closes the popup.
  Extension::SetClickEvent(buttonCaptainSetting, close);
  EventHandlerExtensions::BindEvent<HeroList>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<HeroList>&) {
        if (self) self->Refresh();
      },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Inventory>&) {
        if (self) self->Refresh();
      },
      EventBind::WakeUpAndSleep);
}

void Info::SetContent(const std::string& heroKey) {
  _heroKey = heroKey;
  Refresh();
}

void Info::Refresh() {
  const auto heroes = Data::Manager::Common::HeroList();
  const auto hero = heroes ? heroes->GetHeroByHeroBaseKey(_heroKey) : nullptr;
  if (!hero) return;
  if (uiframeStats) uiframeStats->SetHero(*hero);
  if (uiframeStarup) uiframeStarup->SetHero(*hero);
  if (uiframeSkill) uiframeSkill->SetHero(*hero);
  if (uiframeEquipmentSlots) uiframeEquipmentSlots->SetHero(*hero);
  if (uiframeSetInfo) uiframeSetInfo->SetHero(*hero);
  const auto* base = hero->BaseItem();
  _heroListKey = base ? base->LIST_KEY : std::string();
  Engine::Ref<Info> self(this);
  Extension::SetClickEvent(buttonCaptainSetting, [self, listKey = _heroListKey] {
    if (!self) return;
    self->Close();
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kNodeCaptainInfo), listKey);
  });
}

}  // namespace Zov::Scene::Ui::Content::Popup
