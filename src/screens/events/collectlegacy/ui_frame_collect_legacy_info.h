#pragma once
// The collect event's three information buttons; each opens a message box
// with one of the event's explanation texts.
#include <cstdint>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"

namespace DevKit_::Button_ {
class ElementButton;
}
namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Table {
struct event_ui_collectionTableItem;
}

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

class UiFrameCollectLegacyInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.CollectLegacy.UiFrameCollectLegacyInfo";
  UiFrameCollectLegacyInfo() = default;
  UiFrameCollectLegacyInfo(const UiFrameCollectLegacyInfo& other);
  ~UiFrameCollectLegacyInfo() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfoPriate, buttonInfoNocturn, buttonInfoResouce;
  // The frame's captions and icons, as its template fills them.
  Engine::Ref<Widgets::Label> labelTitle1, labelInfo1, labelTitle2, labelInfo2;
  Engine::Ref<Widgets::Label> labelInfoPirate, labelInfoNocturn, labelInfoResource;
  Engine::Ref<Widgets::Sprite> spriteIcon01, spriteIcon02, spriteIcon03;

  // The event whose explanation texts the buttons show: the
  // "event_ui_collection" row of the event code.
  UiFrameCollectLegacyInfo& Set(int32_t event_code);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OpenInfo(int which) const;
  int32_t _eventCode = 0;
  Zov::Table::RowRef<Zov::Table::event_ui_collectionTableItem> _eventTable;
};

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
