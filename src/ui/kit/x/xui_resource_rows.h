#pragma once
// Rows of resource costs: a toolkit table filled with one copy of a row
// template (an icon and an X label) per resource, with or without a button.
#include "core/data/module_type.h"
#include "ui/kit/x/xui_component.h"

namespace Widgets {
class Button;
class Sprite;
class Table;
}  // namespace Widgets
class XUILabel;

class XUILabelResouceIcon : public XUIComponent {
 public:
  XUILabelResouceIcon() = default;
  XUILabelResouceIcon(const XUILabelResouceIcon& other) = default;

  Engine::Ref<XUILabel> label;
  Engine::Ref<Widgets::Sprite> icon;

  // The resource's icon (other kinds keep the template's sprite) and the text.
  void SetLabel(Zov::Data::EResourceType resource, const std::string& text);
  void SetGrayScale(bool bgray) override { XUIComponent::SetGrayScale(bgray); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The rows alone.
class XUILabelResource : public XUIComponent {
 public:
  XUILabelResource() = default;
  XUILabelResource(const XUILabelResource& other) = default;

  Engine::Ref<Widgets::Table> table;
  Engine::Ref<XUILabelResouceIcon> sample;

  // A copy of the row template under the table, showing `count` as digits.
  void AddResource(Zov::Data::EResourceType resource, int count);
  // Destroys every row of the table.
  void Clear();
  // Records the rows added since (MakeList) before graying.
  void SetGrayScale(bool bgray) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The rows on a button.
class XUIButtonResource : public XUIComponent {
 public:
  XUIButtonResource() = default;
  XUIButtonResource(const XUIButtonResource& other) = default;

  Engine::Ref<Widgets::Button> button;
  Engine::Ref<XUILabelResouceIcon> sample;
  Engine::Ref<Widgets::Table> table;

  void AddResource(Zov::Data::EResourceType resource, int count);
  void Clear();
  void SetGrayScale(bool bgray) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};
