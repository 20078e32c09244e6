#include "ui/content/commander/ui_popup_captain_info.h"

#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

using Self = UiPopupCaptainInfo;

const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &Self::buttonClose)
      .Field("spriteIcon", &Self::spriteIcon)
      .Field("spriteGrade", &Self::spriteGrade)
      .Field("labelName", &Self::labelName)
      .Field("labelLevel", &Self::labelLevel);
  return true;
}();

}  // namespace

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(spriteIcon), v(spriteGrade), v(labelName), v(labelLevel);
}

void Self::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Self> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
}

void Self::SetContent(const std::string& heroKey) {
  _heroKey = heroKey;
  const auto heroes = Data::Manager::Common::HeroList();
  const auto hero = heroes ? heroes->GetHeroByHeroBaseKey(heroKey) : nullptr;
  const auto* base = Table::Manager::hero_base.GetItem(heroKey);
  const auto* list = base ? Table::Manager::hero_list.GetItem(base->LIST_KEY) : nullptr;
  if (spriteIcon) Extension::SetIconCaptain(spriteIcon, list ? list->ICON : std::string());
  if (spriteGrade) Extension::SetIconCaptainGrade(spriteGrade, list ? list->GRADE : 1);
  if (labelName) labelName->text(list ? Zov::Extension::ToLocalize(list->NAME_) : heroKey);
  if (labelLevel) labelLevel->text(Extension::ToLevel(hero ? hero->Level() : 1));
}

}  // namespace Zov::Scene::Ui::Content::Popup
