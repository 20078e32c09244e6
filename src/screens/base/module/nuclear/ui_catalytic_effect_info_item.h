/*
 * Declares a frame that holds references to two labels, writes both in one Set call and reports
 * its references to the engine through VisitReferences.
 */
#pragma once
// One ability line of the nuclear screens: a title and its value.
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
// Declaring the name is enough here, because the header only holds references to labels.
class Label;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {

class UiCatalyticEffectInfoItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.Catalytic.UiCatalyticEffectInfoItem";

  UiCatalyticEffectInfoItem();
  UiCatalyticEffectInfoItem(const UiCatalyticEffectInfoItem& other);
  ~UiCatalyticEffectInfoItem() override;

  // Set leaves this reference alone; it is bound by its field name like the labels.
  Engine::Ref<UiCatalyticEffectInfoItem> uiframeEffectItem;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelValue;

  UiCatalyticEffectInfoItem& Set(const std::string& title, const std::string& value);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic
