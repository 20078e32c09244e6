/*
 * Paints an icon from a skill_buffsp2_list row and remembers the key, row and grade it painted.
 * The Set overloads go through Refresh, which looks up the row only when the key differs from the
 * remembered one, and then write the count or name if there is one. ForgetLastUse resets that
 * memory for reuse.
 */
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"

#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

const bool kSkillIconEquipTypes = [] {
  Engine::TemplateTypes::Register<UiSkillIconEquip>(UiSkillIconEquip::FullName)
      .Inherits<Zov::Scene::Ui::UiIcon>()
      .Field("_grade", &UiSkillIconEquip::_grade)
      .Field("_count", &UiSkillIconEquip::_count)
      .Field("_Name", &UiSkillIconEquip::_Name);
  return true;
}();

}  // namespace

UiSkillIconEquip::UiSkillIconEquip() { (void)kSkillIconEquipTypes; }
// A copy shows nothing yet: the remembered key and grade start afresh.
UiSkillIconEquip::UiSkillIconEquip(const UiSkillIconEquip& other)
    : UiIcon(other), IUiFrameHandler(other), _grade(other._grade), _count(other._count), _Name(other._Name) {}
UiSkillIconEquip::~UiSkillIconEquip() = default;

void UiSkillIconEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(_grade), v(_count), v(_Name);
}

void UiSkillIconEquip::Refresh(int32_t key) {
  if (key != _id) {
    _id = key;
    // A key without a row clears the picture and gives grade 0, which still passes the test below
    // and is tinted.
    _tableItem = Table::Manager::skill_buffsp2_list.GetItem(key);
    if (SpriteIcon) {
      SpriteIcon->spriteName = _tableItem ? std::to_string(_tableItem->ICON) : std::string();
      SpriteIcon->MakePixelPerfect();
    }
    _gradeIndex = _tableItem ? _tableItem->GRADE : 0;
  }
  // A fresh icon asked for key 0 keeps its grade of -1 and shows nothing.
  if (_gradeIndex < 0) return;
  if (_grade) _grade->color = Extension::GetGradeColor(_gradeIndex);
}

void UiSkillIconEquip::ForgetLastUse() {
  _id = 0;
  _tableItem = {};
  // Grade -1 means nothing has been painted since the reset, so Refresh leaves the tint alone
  // until a key other than 0 arrives.
  _gradeIndex = -1;
}

void UiSkillIconEquip::Set(int32_t key) { Refresh(key); }

void UiSkillIconEquip::Set(int32_t key, int64_t count) {
  Refresh(key);
  // Written on every call, outside the key check, because the count can change while the key stays
  // the same.
  if (_count) _count->text(std::to_string(count));
}

void UiSkillIconEquip::Set(int32_t key, const std::string& name) {
  Refresh(key);
  if (_Name) _Name->text(name);
}

void UiSkillIconEquip::Empty() {
  _id = 0;
  if (SpriteIcon) SpriteIcon->sceneObject()->SetActive(true);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
