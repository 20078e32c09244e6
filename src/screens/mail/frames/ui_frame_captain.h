#pragma once
// A portrait with its title and description, and the summary of a harvest:
// what was gathered, when, and where.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameCaptain : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameCaptain";

  UiFrameCaptain() = default;
  UiFrameCaptain(const UiFrameCaptain& other);
  ~UiFrameCaptain() override;

  Engine::Ref<Widgets::Sprite> spritePortrait;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDescription;

  UiFrameCaptain& Reset();
  // Shown only for a name that is not empty.
  UiFrameCaptain& SetPortrait(const std::string& iconName);
  UiFrameCaptain& SetTitle(int32_t textId);
  UiFrameCaptain& SetTitle(const std::string& text);
  UiFrameCaptain& SetDescription(int32_t textId);
  UiFrameCaptain& SetDescription(const std::string& text);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameHarvest : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameHarvest";

  UiFrameHarvest() = default;
  UiFrameHarvest(const UiFrameHarvest& other);
  ~UiFrameHarvest() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelSendDate;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteIcons;
  Engine::Ref<Widgets::Label> labelGetResource;
  Engine::Ref<Widgets::Label> labelResourceName;
  // Shows the place; it has no action of its own.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPosition;
  Engine::Ref<Widgets::Label> labelPosition;

  UiFrameHarvest& SetTitle(const std::string& text);
  UiFrameHarvest& SetSendDate(const std::string& text);
  UiFrameHarvest& SetResourceName(const std::string& text);
  UiFrameHarvest& SetGetResource(int64_t amount);
  UiFrameHarvest& SetGetResource(const std::string& text);
  UiFrameHarvest& SetIcon(const std::string& spriteName);
  UiFrameHarvest& SetIcon(const std::string& atlasKeyword, const std::string& spriteName);
  // Every icon entry refers to that widget from then on.
  UiFrameHarvest& SetIcon(const Engine::Ref<Widgets::Sprite>& sprite);
  UiFrameHarvest& SetPosition(const std::string& text);
  // "X {0} : Y {1}".
  UiFrameHarvest& SetPosition(int32_t x, int32_t y);
  UiFrameHarvest& SetPosition(const std::vector<int32_t>& location);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
