/*
 * Draws one ranking row from a rank, a portrait name and a user name. Set switches the medal
 * sprite and the rank label in opposite directions on each call, so a row reused for another rank
 * doesn't keep the earlier look. The row holds no ranking data of its own beyond what its widgets
 * show.
 */
#include "screens/events/slot/ui_event_ranking_slot_item.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_sprite.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

namespace {

// The constant exists for its initialiser, which registers the class and its named fields during
// static initialisation.
const bool kRankingSlotItemTypes = [] {
  Engine::TemplateTypes::Register<UiEventRankingSlotItem>(UiEventRankingSlotItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelRank", &UiEventRankingSlotItem::labelRank)
      .Field("labelNickname", &UiEventRankingSlotItem::labelNickname)
      .Field("spriteRankBg", &UiEventRankingSlotItem::spriteRankBg)
      .Field("spriteCommander", &UiEventRankingSlotItem::spriteCommander);
  return true;
}();

}  // namespace

UiEventRankingSlotItem::UiEventRankingSlotItem(const UiEventRankingSlotItem& other)
    : UiFrame(other),
      labelRank(other.labelRank),
      labelNickname(other.labelNickname),
      spriteRankBg(other.spriteRankBg),
      spriteCommander(other.spriteCommander) {}

UiEventRankingSlotItem::~UiEventRankingSlotItem() = default;

void UiEventRankingSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelRank), v(labelNickname), v(spriteRankBg), v(spriteCommander);
}

void UiEventRankingSlotItem::Awake() {
  UiFrame::Awake();
  (void)kRankingSlotItemTypes;
}

void UiEventRankingSlotItem::Set(int32_t Rank, const std::string& profileImg, const std::string& userName) {
  // With LIMIT_MAX at 4, rank 3 gives 3 < 4 and shows the medal, while rank 4 hides it and writes
  // "4" in the label.
  const bool medal = Rank < LIMIT_MAX;
  if (spriteRankBg) {
    spriteRankBg->sceneObject()->SetActive(medal);
    if (medal) Zov::Scene::Ui::Extension::SetIconRankIcon(spriteRankBg, Rank);
  }
  // The label is written only when visible; under a medal it keeps its old text, hidden.
  if (labelRank) {
    labelRank->sceneObject()->SetActive(!medal);
    if (!medal) labelRank->text(std::to_string(Rank));
  }
  Zov::Scene::Ui::Extension::SetIconCaptain(spriteCommander, profileImg);
  if (labelNickname) labelNickname->text(userName);
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
