// The two point-threshold reward popups of the event pages.
#include "screens/rewards/ui_event_reward_group_info_popup.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <string>

#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_reward_popups.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter::PopUp {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Engine::TemplateTypes;
using PointPopup = UiEventRewardGroupInfoPopup;
using SectorPopup = UiEventRewardGroupInfoPopupSector;
using PairPopup = UiPopupEventPersonalAlliancePointRewardGroup;

// The lambda runs once during static initialisation, and the bool exists just to give it something
// to initialise. The order against other source files is not fixed by the language, so nothing
// here may depend on another file's registration having run.
const bool kEventPointRewardTypes = [] {
  TemplateTypes::Register<PointPopup>(PointPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &PointPopup::labelTitle)
      .Field("labelSubtitletext", &PointPopup::labelSubtitletext)
      .Field("labelPersontext", &PointPopup::labelPersontext)
      .Field("labelPersonpoint", &PointPopup::labelPersonpoint)
      .Field("labelAlliancetext", &PointPopup::labelAlliancetext)
      .Field("labelAlliancepoint", &PointPopup::labelAlliancepoint)
      .Field("spritePersonicon", &PointPopup::spritePersonicon)
      .Field("spriteAllianceicon", &PointPopup::spriteAllianceicon)
      .Field("buttonClose", &PointPopup::buttonClose);
  // Adds no fields of its own: the sector popup differs in its registered name and takes its field
  // list from PointPopup, which is registered just before it.
  TemplateTypes::Register<SectorPopup>(SectorPopup::FullName).Inherits<PointPopup>();
  // The quoted names are registered separately from the C++ identifiers. Renaming a member does
  // not change its string, and changing a string changes the name under which the field is known.
  TemplateTypes::Register<PairPopup>(PairPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &PairPopup::buttonClose)
      .Field("labelTitle", &PairPopup::labelTitle)
      .Field("labelDesc", &PairPopup::labelDesc)
      .Field("labelPoint", &PairPopup::labelPoint)
      .Field("labelNumYes", &PairPopup::labelNumYes)
      .Field("labelNumNo", &PairPopup::labelNumNo)
      .Field("spriteIconYes", &PairPopup::spriteIconYes)
      .Field("spriteIconNo", &PairPopup::spriteIconNo)
      .Field("labelAliancePoint", &PairPopup::labelAliancePoint)
      .Field("labelAlianceNumYes", &PairPopup::labelAlianceNumYes)
      .Field("labelAlianceNumNo", &PairPopup::labelAlianceNumNo)
      .Field("spriteAlianceIconYes", &PairPopup::spriteAlianceIconYes)
      .Field("spriteAlianceIconNo", &PairPopup::spriteAlianceIconNo);
  // A message carries a single payload, so several arguments travel packed in one vector and the
  // handlers unpack them by position. SetValues uses 64-bit numbers because its alliance figures
  // need them; SetContent of the pair popup takes 32-bit figures throughout.
  Engine::Messages::Register<PointPopup, std::vector<std::string>>("SetContents", &PointPopup::SetContentsByMessage);
  Engine::Messages::Register<PointPopup, std::vector<int64_t>>("SetValues", &PointPopup::SetValuesByMessage);
  Engine::Messages::Register<PairPopup, std::vector<int32_t>>("SetContent", &PairPopup::SetContentByMessage);
  return true;
}();

// Accepts an empty Ref and does nothing, which lets callers pass fields that a template may lack.
// It is a template so that labels and sprites share it.
template <class C>
void PointShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The need, in red while the point is below it; the mark of either case.
void PointThreshold(const Engine::Ref<Widgets::Label>& label, const Engine::Ref<Widgets::Sprite>& icon, int64_t point,
                    int64_t need) {
  // The comparison is strict, so a point equal to the need counts as met: 999 of 1000 is below,
  // 1000 of 1000 is not. The point itself is never displayed; it just picks the colour and the
  // mark.
  const bool below = point < need;
  // The prefix is label colour markup and has no closing tag, so the red runs to the end of the
  // text. Setting the text afresh each time drops the prefix once the need is met.
  X::SetText(label, (below ? "[-][ff0000]" : "") + X::ToNumberWithComma(need));
  if (icon) icon->spriteName = below ? PointPopup::Xsprite : PointPopup::Osprite;
}

}  // namespace

// ---- personal and alliance thresholds ----

PointPopup::UiEventRewardGroupInfoPopup(const UiEventRewardGroupInfoPopup& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelSubtitletext(other.labelSubtitletext),
      labelPersontext(other.labelPersontext), labelPersonpoint(other.labelPersonpoint),
      labelAlliancetext(other.labelAlliancetext), labelAlliancepoint(other.labelAlliancepoint),
      spritePersonicon(other.spritePersonicon), spriteAllianceicon(other.spriteAllianceicon),
      buttonClose(other.buttonClose) {}

void PointPopup::InitializePage() {
  PopupContent::InitializePage();
  // The base call above runs on each call, while the steps below run once. Without the guard a
  // second call would wire the button again and put the default captions back over texts given to
  // SetContents.
  if (_built) return;
  _built = true;
  // The click handler captures a Ref and tests it at click time, so a click that arrives when the
  // Ref no longer holds a popup does nothing.
  Engine::Ref<PointPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  // Default captions for the four labels that SetContents can later replace with texts of its own.
  X::SetLocalized(labelTitle, 101548);
  X::SetLocalized(labelSubtitletext, 100623);
  X::SetLocalized(labelPersontext, 101582);
  X::SetLocalized(labelAlliancetext, 101328);
}

void PointPopup::OnOpen() {
  PopupContent::OnOpen();
  // Until this has run there is no list frame, and Set drops its arguments without keeping them.
  // Values therefore have to be given after opening; before it, the thresholds are drawn but the
  // reward list gets nothing.
  _RewardGroupInfo = OpenUiFrame<UiRewardGroupInfo>();
}

// Takes finished texts, not localisation ids, and writes all four; an empty argument replaces the
// default caption too.
void PointPopup::SetContents(const std::string& title, const std::string& subtitle, const std::string& Persontext,
                             const std::string& Alliancetext) {
  X::SetText(labelTitle, title);
  X::SetText(labelSubtitletext, subtitle);
  X::SetText(labelPersontext, Persontext);
  X::SetText(labelAlliancetext, Alliancetext);
}

void PointPopup::SetValues(int32_t reward_group, int32_t personpoint, int32_t Needpersonpoint, int64_t Alliancepoint,
                           int64_t NeedAlliancepoint) {
  // The personal figures are 32-bit and widen to 64 bits without loss in the shared helper; the
  // alliance figures are 64-bit from the start.
  PointThreshold(labelPersonpoint, spritePersonicon, personpoint, Needpersonpoint);
  PointThreshold(labelAlliancepoint, spriteAllianceicon, Alliancepoint, NeedAlliancepoint);
  // The reward list is chosen by its group alone here, so the six arguments before it go in as
  // zero.
  Set(0, 0, 0, 0, 0, 0, reward_group);
}

// A plain pass-through to the list frame for callers that want to give more than the group. The
// thresholds are left as they are.
void PointPopup::Set(int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2, int32_t gp3, int32_t reward_group) {
  if (_RewardGroupInfo) _RewardGroupInfo->Set(r1, r2, r3, r4, gp2, gp3, reward_group);
}

void PointPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The loop goes over the addresses of the members, so the visitor is handed the fields
  // themselves and not copies of the Refs.
  for (auto* label : {&labelTitle, &labelSubtitletext, &labelPersontext, &labelPersonpoint, &labelAlliancetext,
                      &labelAlliancepoint}) {
    v(*label);
  }
  v(spritePersonicon);
  v(spriteAllianceicon);
  v(buttonClose);
  v(_RewardGroupInfo);
}

// ---- reached or open, side by side ----

PairPopup::UiPopupEventPersonalAlliancePointRewardGroup(const UiPopupEventPersonalAlliancePointRewardGroup& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle), labelDesc(other.labelDesc),
      labelPoint(other.labelPoint), labelNumYes(other.labelNumYes), labelNumNo(other.labelNumNo),
      labelAliancePoint(other.labelAliancePoint), labelAlianceNumYes(other.labelAlianceNumYes),
      labelAlianceNumNo(other.labelAlianceNumNo), spriteIconYes(other.spriteIconYes), spriteIconNo(other.spriteIconNo),
      spriteAlianceIconYes(other.spriteAlianceIconYes), spriteAlianceIconNo(other.spriteAlianceIconNo) {}

void PairPopup::InitializePage() {
  PopupContent::InitializePage();
  // The same once-only guard as in PointPopup. The four captions set below are fixed from then on,
  // because SetContent writes just the number labels.
  if (_built) return;
  _built = true;
  Engine::Ref<PairPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetLocalized(labelTitle, 101548);
  X::SetLocalized(labelDesc, 101933);
  X::SetLocalized(labelPoint, 101582);
  X::SetLocalized(labelAliancePoint, 101328);
}

void PairPopup::OnOpen() {
  PopupContent::OnOpen();
  _RewardGroupInfo = OpenUiFrame<UiRewardGroupInfo>();
}

// Each side has two ready-made label and icon pairs, one for reached and one for open, and this
// switches between them; PointThreshold instead recolours one label and swaps one sprite name.
void PairPopup::SetContent(int32_t personal_point, int32_t personal_need, int32_t aliance_point, int32_t aliance_need,
                           int32_t reward_group) {
  const std::string personal = X::ToNumberWithComma(personal_need);
  const std::string aliance = X::ToNumberWithComma(aliance_need);
  // Both labels of a side get the same need, so whichever one is shown afterwards already has the
  // right text.
  for (const auto* label : {&labelNumYes, &labelNumNo}) X::SetText(*label, personal);
  for (const auto* label : {&labelAlianceNumYes, &labelAlianceNumNo}) X::SetText(*label, aliance);
  // Reaching the need exactly closes the side. With 300 of 300 personal points the Yes pair is
  // shown, and with 4999 of 5000 alliance points the No pair is shown; the two sides are judged
  // independently.
  const bool personalOpen = personal_point < personal_need;
  PointShow(labelNumNo, personalOpen);
  PointShow(spriteIconNo, personalOpen);
  PointShow(labelNumYes, !personalOpen);
  PointShow(spriteIconYes, !personalOpen);
  const bool alianceOpen = aliance_point < aliance_need;
  PointShow(labelAlianceNumNo, alianceOpen);
  PointShow(spriteAlianceIconNo, alianceOpen);
  PointShow(labelAlianceNumYes, !alianceOpen);
  PointShow(spriteAlianceIconYes, !alianceOpen);
  // Skipped when OnOpen has not supplied the list frame yet; the group is not remembered for
  // later.
  if (_RewardGroupInfo) _RewardGroupInfo->Set(0, 0, 0, 0, 0, 0, reward_group);
}

void PairPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  for (auto* label : {&labelTitle, &labelDesc, &labelPoint, &labelNumYes, &labelNumNo, &labelAliancePoint,
                      &labelAlianceNumYes, &labelAlianceNumNo}) {
    v(*label);
  }
  for (auto* sprite : {&spriteIconYes, &spriteIconNo, &spriteAlianceIconYes, &spriteAlianceIconNo}) v(*sprite);
  v(_RewardGroupInfo);
}

void PointPopup::SetContentsByMessage(std::vector<std::string> texts) {
  // The length is checked before anything is indexed or written, so a refused message leaves the
  // labels as they were, and a short one is never read past its end.
  if (texts.size() != 4) {
    Debug::LogErrorFormat("UiEventRewardGroupInfoPopup: SetContents takes four texts, not {0}", texts.size());
    return;
  }
  SetContents(texts[0], texts[1], texts[2], texts[3]);
}

void PointPopup::SetValuesByMessage(std::vector<int64_t> values) {
  if (values.size() != 5) {
    Debug::LogErrorFormat("UiEventRewardGroupInfoPopup: SetValues takes five numbers, not {0}", values.size());
    return;
  }
  // The group and the player's own figures are 32-bit in the table and the
  // answer; held to that range rather than wrapped.
  const auto narrow = [](int64_t v) {
    // For example 3000000000 becomes 2147483647, where a plain cast would give -1294967296 and
    // make a large total look like a negative one.
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  };
  // The order is group, personal point, personal need, alliance point, alliance need. The last two
  // pass through at their full 64 bits.
  SetValues(narrow(values[0]), narrow(values[1]), narrow(values[2]), values[3], values[4]);
}

void PairPopup::SetContentByMessage(std::vector<int32_t> values) {
  if (values.size() != 5) {
    Debug::LogErrorFormat("UiPopupEventPersonalAlliancePointRewardGroup: SetContent takes five numbers, not {0}",
                          values.size());
    return;
  }
  // The payload is already 32-bit, so no narrowing is needed; the order is personal point and
  // need, alliance point and need, then the group.
  SetContent(values[0], values[1], values[2], values[3], values[4]);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter::PopUp
