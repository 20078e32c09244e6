/*
 * Owns the one shared LockerSeams value, through which the locker tabs open popups of screens
 * above them, and lists its two callbacks as a seam group.
 */
#include "screens/base/module/locker/locker_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Locker {

// The static is built on the first call, so callers need not care about initialization order
// between source files.
LockerSeams& LockerSeamsOf() {
  static Engine::ResettableStatic<LockerSeams> seams("Zov.Scene.Ui.Content.Locker.LockerSeams");
  return *seams;
}

namespace {

void ListLockerSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = LockerSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenEquipCommander);
  ZOV_SEAM_MEMBER(visitor, seams, OpenEquipCaptain);
}
const Engine::SeamGroup kLockerSeamsGroup("Zov::Scene::Ui::Content::Locker::LockerSeamsOf()", &ListLockerSeams,
                                          sizeof(LockerSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Locker
