/*
 * Keeps the one CouncilSeams instance, which callers reach through CouncilSeamsOf, and registers
 * its callback with a seam group under the accessor's name.
 */
#include "ui/content/council/council_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Council {

CouncilSeams& CouncilSeamsOf() {
  static Engine::ResettableStatic<CouncilSeams> seams("Zov.Scene.Ui.Content.Council.CouncilSeams");
  return *seams;
}

namespace {

void ListCouncilSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = CouncilSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenSendMessenger);
}
// A callback added to the struct is visited only once ListCouncilSeams has a line for it.
const Engine::SeamGroup kCouncilSeamsGroup("Zov::Scene::Ui::Content::Council::CouncilSeamsOf()", &ListCouncilSeams,
                                           sizeof(CouncilSeams),
                                           sizeof(std::function<void(const std::string&, const std::string&)>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Council
