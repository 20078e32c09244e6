#pragma once
// What the locker asks of the commander screens above it: the equipment
// popups of one stored piece, installed by the start-up wiring.
#include <functional>
#include <string>

namespace Zov::Scene::Ui::Content::Locker {

struct LockerSeams {
  // Opens the commander equipment popup of the locker on a piece (its id).
  std::function<void(const std::string& equipId)> OpenEquipCommander;
  // Opens the captain equipment popup of the locker on a piece (its id).
  std::function<void(const std::string& equipId)> OpenEquipCaptain;
};
LockerSeams& LockerSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Locker
