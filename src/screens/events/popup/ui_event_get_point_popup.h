#pragma once
// What each kind of action gives in points for one mission of an event: a
// line per event_get_point row of the event and mission, in a box that grows
// with its lines up to ten and scrolls beyond.
#include <cstdint>
#include <string>

#include "ui/framework/popup_content.h"
#include "ui/kit/x/xui_list_view.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Event::Popup {

class UiEventGetPointListItem : public XUIListViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Popup.UiEventGetPointListItem";
  UiEventGetPointListItem() = default;
  UiEventGetPointListItem(const UiEventGetPointListItem& other);
  ~UiEventGetPointListItem() override;

  Engine::Ref<Widgets::Label> labelTarget, labelPoint;

  UiEventGetPointListItem& Set(const std::string& target, int64_t point);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiEventGetPointPopup : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Popup.UiEventGetPointPopup";
  static constexpr int32_t MaxItemCount = 10;
  UiEventGetPointPopup() = default;
  UiEventGetPointPopup(const UiEventGetPointPopup& other);
  ~UiEventGetPointPopup() override;

  Engine::Ref<Widgets::Widget> widgetHeight;
  Engine::Ref<Widgets::Label> labelTitle, labelStaticTarget, labelStaticPoint;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<XUIListView> listView;

  UiEventGetPointPopup& SetContents(int32_t eventCode, int32_t missionCode);
  int WidgetHeightOrigin() const { return widgetHeightOrigin; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int widgetHeightOrigin = 0;
  bool needReposition = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::Popup
