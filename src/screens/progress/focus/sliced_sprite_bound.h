#pragma once
// A sprite cut into n × n equal faces: the face whose centre is nearest to a
// point names where on the screen that point lies (left, centre or right;
// top, centre or bottom), so an arrow or a bubble can turn away from the
// border its target is near. The faces follow the sprite's geometry.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class Widget;
}

namespace Zov::Scene::Ui::Content::Focus {

enum class FaceType : int32_t {
  None = 0,
  Left = 2,
  HorizontalCenter = 4,
  Right = 8,
  Top = 16,
  VerticalCenter = 32,
  Bottom = 64,
};
constexpr FaceType operator|(FaceType a, FaceType b) {
  return static_cast<FaceType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFace(FaceType set, FaceType flag) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

class SlicedSpriteBound : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Focus.SlicedSpriteBound";
  using OnCalculateFace = std::function<FaceType(int32_t row, int32_t column, int32_t n)>;

  struct FaceData {
    int32_t RowIndex = 0;     // horizontal, 0 leftmost
    int32_t ColumnIndex = 0;  // vertical, 0 topmost
    Engine::Vector3 FaceCenter{};
  };

  SlicedSpriteBound() = default;
  SlicedSpriteBound(const SlicedSpriteBound& other);

  // The sprite that is cut; the widget on this object when unset.
  Engine::Ref<Widgets::Widget> targetSprite;

  SlicedSpriteBound& SetDevideFaceCount(int32_t n);
  SlicedSpriteBound& SetCustomCalculateFace(OnCalculateFace function);
  SlicedSpriteBound& SetOnChangeSlicedFace(std::function<void()> callback);

  std::optional<FaceType> ContainsFace(Engine::Vector3 worldPosition) const;
  const FaceData* ContainsFaceData(Engine::Vector3 worldPosition) const;
  std::optional<Engine::Vector3> ContainsFaceCenter(Engine::Vector3 worldPosition) const;
  FaceType DefaultCalculateFace(int32_t row, int32_t column) const;

  const std::vector<FaceData>& faces() const { return _faceDataList; }
  // Recomputes the faces from the sprite's corners now.
  void UpdateFace();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Widget> Sprite();

  int32_t _devideFaceCount = 0;
  std::vector<FaceData> _faceDataList;
  OnCalculateFace _onCustomCalculateFace;
  std::function<void()> _onChangeSlicedFace;
  bool _hooked = false;
};

}  // namespace Zov::Scene::Ui::Content::Focus
