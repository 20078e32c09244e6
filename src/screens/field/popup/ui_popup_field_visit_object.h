#pragma once
// The popup a touch on a visit target opens: its picture, name and cell, the
// visits left today, the travel time and the visit button with its
// action-point cost; a guild member shares the cell in the guild chat. A
// target outside the player's sector is for viewing only. Closing the popup
// ends the field selection.
#include <cstdint>
#include <functional>
#include <string>

#include "core/field/field_position.h"
#include "data/records/map_entity_records.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}

namespace Zov::Scene::Field::Object {
struct VisitTargetInfo;
}

namespace Zov::Scene::Ui::Content::Field::Popup {

class UiPopupFieldVisitObject : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupFieldVisitObject";
  static constexpr int32_t kTextCount = 104439;
  static constexpr int32_t kTextTime = 106612;
  static constexpr int32_t kTextVisit = 106613;

  UiPopupFieldVisitObject() = default;
  UiPopupFieldVisitObject(const UiPopupFieldVisitObject&) = default;

  Engine::Ref<UiIconProfile> IconPprofile;
  Engine::Ref<Widgets::Sprite> SpriteProfile;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonShare;
  Engine::Ref<Widgets::Label> LabelLocation;
  Engine::Ref<Widgets::Table> TableInfo;
  Engine::Ref<Widgets::Widget> WidgetCount;
  Engine::Ref<Widgets::Label> LabelStaticCount;
  Engine::Ref<Widgets::Label> LabelCount;
  Engine::Ref<Widgets::Widget> WidgetTime;
  Engine::Ref<Widgets::Label> LabelStaticTime;
  Engine::Ref<Widgets::Label> LabelTime;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonVisit;
  Engine::Ref<Widgets::Sprite> SpriteEnergy;
  Engine::Ref<Widgets::Label> LabelButtonVisitName;
  Engine::Ref<Widgets::Label> LabelNeedCount;

  Engine::Ref<UiPopupFieldVisitObject> SetContens(Data::Source::Packet::MapEntity::Type objectType,
                                                  const std::string& profileImage, int32_t nameKey,
                                                  const Zov::FieldPosition& targetPosition, int32_t needPoint,
                                                  int32_t leftCount, int32_t totalCount,
                                                  const std::string& battleLimitKey, std::function<void()> onClickVisit);
  Engine::Ref<UiPopupFieldVisitObject> SetVisitCount(int32_t leftCount);
  // Opens the popup (background hidden, closed by a background touch) on a
  // visit object's facts; none when it did not open.
  static Engine::Ref<PopupContent> OpenFor(const Zov::Scene::Field::Object::VisitTargetInfo& info);
  // The visits left on an open visit popup (nothing for another popup).
  static void SetVisitCountOn(const Engine::Ref<PopupContent>& popup, int32_t leftCount);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Field::Popup
