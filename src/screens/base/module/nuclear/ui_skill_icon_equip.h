#pragma once
// The icon of a nuclear battery: its picture and grade colour from its
// skill_buffsp2_list row, with an optional count or name. The icon remembers
// the key it shows, so showing the same key again only re-tints the grade.
#include <cstdint>
#include <string>

#include "data/tables/row_ref.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Table {
struct skill_buffsp2_listTableItem;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear {

class UiSkillIconEquip : public Zov::Scene::Ui::UiIcon, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiSkillIconEquip";

  UiSkillIconEquip();
  UiSkillIconEquip(const UiSkillIconEquip& other);
  ~UiSkillIconEquip() override;

  Engine::Ref<Widgets::Sprite> _grade;
  Engine::Ref<Widgets::Label> _count;
  // Optional in the template.
  Engine::Ref<Widgets::Label> _Name;

  void Set(int32_t key);
  void Set(int32_t key, int64_t count);
  void Set(int32_t key, const std::string& name);
  void Refresh(int32_t key);
  // Forgets the key; the picture's object is shown again.
  void Empty();

  int32_t ShownKey() const { return _id; }
  // Set back with the row that holds it: the next Set paints its key again.
  void ForgetLastUse() override;
  int32_t GradeIndex() const { return _gradeIndex; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _id = 0;
  Table::RowRef<Table::skill_buffsp2_listTableItem> _tableItem;
  int32_t _gradeIndex = -1;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
