#pragma once
// One focus step: which object to point at (an id and a finder type), which
// effects decorate it, the speech bubble's text and what a touch on it does.
#include <cstdint>
#include <string>
#include <vector>

namespace Zov::Table {
struct object_focusTableItem;
}

namespace Zov::Scene::Ui::Content::Focus {

class FocusData {
 public:
  explicit FocusData(const Table::object_focusTableItem& row);
  FocusData(std::string objectId, std::string objectType, int32_t description, int32_t shortcut, int32_t shortcutType,
            bool isNextButton, std::vector<std::string> effectResourceNames);

  // ObjectId + "_" + ObjectType: a search keys its results by it.
  std::string Key;
  std::string ObjectId;
  std::string ObjectType;
  std::vector<std::string> EffectResourceNames;
  int32_t Description = 0;
  int32_t Shortcut = 0;
  int32_t ShortcutType = 0;
  bool IsNextButton = false;
};

// The steps of one object_focus group, in the order of the table file; none
// for group 0.
std::vector<FocusData> FocusGroupSteps(int32_t group);

}  // namespace Zov::Scene::Ui::Content::Focus
