/*
 * Fills and drives the popup for one visit target on the map. OpenFor opens it and hands the
 * target's facts to SetContens, which writes the labels first and then wires the two buttons.
 * SetVisitCountOn can refresh the remaining count later without touching the rest. The click
 * handlers hold their own copies of the values they use, so they do not depend on the caller's
 * data once the popup is filled. A close listener tells the data manager to hide the field
 * command.
 */
#include "screens/field/popup/ui_popup_field_visit_object.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/signal_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/guild.h"
#include "data/store/formulas/field_formulas.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "field/structures/fixed_field_object.h"
#include "field/world/sector_manager.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Field::Popup {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;

constexpr int32_t kChatGuild = 1000;
constexpr int32_t kTextNoGuild = 100815;
constexpr int32_t kTextBoxTitle = 101671;
constexpr int32_t kTextShareAsk = 103253;
constexpr int32_t kTextShared = 103254;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda runs during static initialisation and registers the class with its fields. ZOV_FIELD
// makes the registered name from the member name, so renaming a member also renames the field it
// is known by.
const bool kTypes = [] {
  using V = UiPopupFieldVisitObject;
  Engine::TemplateTypes::Register<V>(V::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(V, IconPprofile) ZOV_FIELD(V, SpriteProfile) ZOV_FIELD(V, LabelName) ZOV_FIELD(V, ButtonShare)
      ZOV_FIELD(V, LabelLocation) ZOV_FIELD(V, TableInfo) ZOV_FIELD(V, WidgetCount) ZOV_FIELD(V, LabelStaticCount)
      ZOV_FIELD(V, LabelCount) ZOV_FIELD(V, WidgetTime) ZOV_FIELD(V, LabelStaticTime) ZOV_FIELD(V, LabelTime)
      ZOV_FIELD(V, ButtonVisit) ZOV_FIELD(V, SpriteEnergy) ZOV_FIELD(V, LabelButtonVisitName)
      ZOV_FIELD(V, LabelNeedCount);
  return true;
}();
#undef ZOV_FIELD
}  // namespace

// Each Ref field of the class is listed here and in kTypes; a new one has to join both lists.
void UiPopupFieldVisitObject::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(IconPprofile), v(SpriteProfile), v(LabelName), v(ButtonShare), v(LabelLocation), v(TableInfo), v(WidgetCount);
  v(LabelStaticCount), v(LabelCount), v(WidgetTime), v(LabelStaticTime), v(LabelTime), v(ButtonVisit);
  v(SpriteEnergy), v(LabelButtonVisitName), v(LabelNeedCount);
}

// The two captions set here do not depend on the target; what varies is written by SetContens.
void UiPopupFieldVisitObject::InitializePage() {
  PopupContent::InitializePage();
  SetText(LabelStaticCount, ToLocalize(kTextCount));
  SetText(LabelStaticTime, ToLocalize(kTextTime));
  // The field leaves its command state when the popup goes.
  OnCloseEvent.AddListener(
      [] { Data::Manager::UpdateSourceData({std::make_shared<Data::Source::HideFieldCommand>()}); });
}

Engine::Ref<UiPopupFieldVisitObject> UiPopupFieldVisitObject::SetVisitCount(int32_t leftCount) {
  SetText(LabelCount, Extension::ToNumberWithComma(leftCount));
  return Engine::Ref<UiPopupFieldVisitObject>(this);
}

Engine::Ref<PopupContent> UiPopupFieldVisitObject::OpenFor(const Zov::Scene::Field::Object::VisitTargetInfo& info) {
  auto popup = Zov::UI_::OpenPopUp<UiPopupFieldVisitObject>(true, true);
  if (!popup) return {};
  popup->SetContens(static_cast<Data::Source::Packet::MapEntity::Type>(info.objectType), info.icon, info.nameKey,
                    info.position, info.needPoint, info.leftCount, info.totalCount, info.battleLimitKey,
                    info.onClickVisit);
  return popup;
}

void UiPopupFieldVisitObject::SetVisitCountOn(const Engine::Ref<PopupContent>& popup, int32_t leftCount) {
  // As gives an empty Ref for a popup of another class, so the caller can keep a plain
  // PopupContent handle.
  if (auto visit = popup.As<UiPopupFieldVisitObject>()) visit->SetVisitCount(leftCount);
}

Engine::Ref<UiPopupFieldVisitObject> UiPopupFieldVisitObject::SetContens(
    Data::Source::Packet::MapEntity::Type objectType, const std::string& profileImage, int32_t nameKey,
    const Zov::FieldPosition& targetPosition, int32_t needPoint, int32_t leftCount, int32_t totalCount,
    const std::string& battleLimitKey, std::function<void()> onClickVisit) {
  // For other object types profileImage is ignored and the sprite stays as it is.
  if (objectType == Data::Source::Packet::MapEntity::Type::visit_object && SpriteProfile) {
    SpriteProfile->spriteName = profileImage;
  }
  SetText(LabelName, ToLocalize(nameKey));
  const auto cell = targetPosition.LocationInSector;
  SetText(LabelLocation, Zov::Text::Format("X {0} : Y {1}", cell.x, cell.y));
  // A total of 0 or less hides the whole count row; the label inside it is still written by the
  // next call.
  if (WidgetCount) WidgetCount->sceneObject()->SetActive(totalCount > 0);
  SetVisitCount(leftCount);
  Extension::SetDHMSFromSeconds(LabelTime,
                                static_cast<double>(Data::Formula::Field::CalcVisitMoveTime(cell, battleLimitKey)));
  // Runs after the row was shown or hidden and the texts were set, so the layout works on the
  // final content.
  if (TableInfo) TableInfo->Reposition();
  // Name, cell, count and travel time are filled by now. Outside the player's sector the method
  // ends here, before the click handlers and the cost are set.
  if (!Scene::Field::Sector::FieldPositionExtension::IsInMySector(targetPosition)) {
    if (ButtonVisit) ButtonVisit->isEnabled(false);
    if (ButtonShare) ButtonShare->isEnabled(false);
    return Engine::Ref<UiPopupFieldVisitObject>(this);
  }
  Engine::Ref<UiPopupFieldVisitObject> self(this);
  if (ButtonVisit) {
    ButtonVisit->isEnabled(true);
    // Close comes before the callback, so what onClickVisit starts begins after the popup was told
    // to close. With an empty callback the button only closes.
    ButtonVisit->onClick.Set([self, onClickVisit] {
      if (self) self->Close();
      if (onClickVisit) onClickVisit();
    });
  }
  SetText(LabelButtonVisitName, ToLocalize(kTextVisit));
  Extension::SetNeed(LabelNeedCount, Data::Manager::Commander::CurrentActionPoint(), needPoint, 1);
  if (ButtonShare) {
    ButtonShare->isEnabled(true);
    // The name goes in as a key token, not as translated text. Key 500 at cell 12, 34 gives
    // "{@string/500} 12:34"; the token is an argument, so its braces are not part of the format
    // string.
    const std::string line = Zov::Text::Format("{0} {1}:{2}", "{@string/" + std::to_string(nameKey) + "}", cell.x, cell.y);
    ButtonShare->onClick.Set([line] {
      // The guild is looked up at the click, not at the fill, so a change of guild while the popup
      // is open counts. An id below 1 is treated as no guild.
      auto guild = Data::Manager::Guild::MyGuild();
      if (!guild || guild->guild_id < 1) {
        Zov::UI::ShowToastMessage(ToLocalize(kTextNoGuild));
        return;
      }
      Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(kTextShareAsk), [line](Result result) {
        if (result != Result::Yes) return;
        Net::Socket::Manager::SendChat(kChatGuild, line);
        Zov::UI::ShowToastMessage(ToLocalize(kTextShared));
      });
    });
  }
  return Engine::Ref<UiPopupFieldVisitObject>(this);
}

}  // namespace Zov::Scene::Ui::Content::Field::Popup
