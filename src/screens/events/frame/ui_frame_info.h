#pragma once
// An event page's explanation box: a fixed title over the page's own text.
#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace Zov::Scene::Ui::Content::Event::Data {
struct eventpageInfo;
}

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameInfo";
  static constexpr int32_t kTextTitle = 101412;

  UiFrameInfo() = default;
  UiFrameInfo(const UiFrameInfo& other);
  ~UiFrameInfo() override;

  Engine::Ref<Widgets::Label> labelTitle, labelExplain;

  void Set(const Data::eventpageInfo& info);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
