/*
 * Turns rows of the object_focus table into focus steps. FocusGroupSteps walks the whole table and
 * builds one FocusData for each row of the wanted group; the row constructor splits the effect
 * names and hands everything to the constructor that takes plain values.
 */
#include "screens/progress/focus/focus_data.h"

#include <utility>

#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Scene::Ui::Content::Focus {

namespace {
// Every part between ":" is a name, empty parts included.
std::vector<std::string> FocusEffectNames(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t colon = text.find(':', start);
    // The last part has no colon after it and runs to the end: "a::b" gives "a", an empty name and
    // "b".
    out.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return out;
}
}  // namespace

FocusData::FocusData(const Table::object_focusTableItem& row)
    : FocusData(row.OBJECT_ID, row.OBJECT_TYPE, row.DESC, row.SHORTCUT, row.SHORTCUT_TYPE, row.IS_NEXT_BUTTON == 1,
                FocusEffectNames(row.EFF_RES_NAME)) {}

// Key is declared before ObjectId and ObjectType and so is initialized first, while both
// parameters are still whole. Declared after them, it would be built from moved-from strings.
FocusData::FocusData(std::string objectId, std::string objectType, int32_t description, int32_t shortcut,
                     int32_t shortcutType, bool isNextButton, std::vector<std::string> effectResourceNames)
    : Key(objectId + "_" + objectType),
      ObjectId(std::move(objectId)),
      ObjectType(std::move(objectType)),
      EffectResourceNames(std::move(effectResourceNames)),
      Description(description),
      Shortcut(shortcut),
      ShortcutType(shortcutType),
      IsNextButton(isNextButton) {}

std::vector<FocusData> FocusGroupSteps(int32_t group) {
  std::vector<FocusData> steps;
  if (group == 0) return steps;
  for (const auto& entry : Table::Manager::object_focus.dicData) {
    if (entry.value->GROUP == group) steps.emplace_back(*entry.value);
  }
  return steps;
}

}  // namespace Zov::Scene::Ui::Content::Focus
