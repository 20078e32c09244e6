/*
 * Keeps the single MembershipSeams table, forwards OpenSendMessenger through it and lists its
 * entries by name. Forwarding and listing both go through MembershipSeamsOf, so they see the same
 * table that a caller of that function fills.
 */
#include "screens/guild/membership/membership_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Guild {

MembershipSeams& MembershipSeamsOf() {
  static Engine::ResettableStatic<MembershipSeams> seams("Zov.Scene.Ui.Content.Guild.MembershipSeams");
  return *seams;
}

void OpenSendMessenger(const std::string& nickname, const std::string& accountId) {
  ZOV_CALL_SEAM(MembershipSeamsOf().OpenSendMessenger, nickname, accountId);
}

namespace {

// Each function added to MembershipSeams needs its own line here.
void ListMembershipSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = MembershipSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenSendMessenger);
}
// With one entry in the struct, the two sizes are equal.
const Engine::SeamGroup kMembershipSeamsGroup("Zov::Scene::Ui::Content::Guild::MembershipSeamsOf()",
                                              &ListMembershipSeams, sizeof(MembershipSeams),
                                              sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Guild
