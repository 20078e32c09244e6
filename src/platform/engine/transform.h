#pragma once
// A scene object's place in the tree: parent, ordered children, and local
// position, rotation and scale. World values are composed through the parents.
// Re-parenting keeps the world placement unless asked to keep the local one.
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/matrix4x4.h"

namespace Engine {

class Transform : public Component {
 public:
  Transform() { MarkTransform(); }
  // A copy keeps only the local placement.
  Transform(const Transform& other);
  ~Transform() override = default;

  Ref<Transform> parent() const;
  // As SetParent(value, true).
  void parent(const Ref<Transform>& value) { SetParent(value, true); }
  // Moves under `value` (unset: the scene root), appended as the last child.
  // With worldPositionStays the world position, rotation and scale are kept and
  // the local values recomputed; else the local values are kept. Nothing
  // happens for a destroyed object or parent, or a parent inside this subtree.
  void SetParent(const Ref<Transform>& value, bool worldPositionStays = true);
  Ref<Transform> root() const;

  // Children include those destroyed this frame until the frame ends.
  int childCount() const { return static_cast<int>(children_.size()); }
  Ref<Transform> GetChild(int index) const;
  // Room for `count` children: children joining up to that many (moved here
  // from another parent, say) take no new memory.
  void ReserveChildren(int count);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Ref<Transform>& ancestor) const;
  // The child by name, or by a path of names separated by "/" ("a/b"),
  // inactive children included, destroyed ones skipped.
  Ref<Transform> Find(std::string_view path) const;

  Vector3 localPosition() const { return local_position_; }
  void localPosition(Vector3 v);
  Quaternion localRotation() const { return local_rotation_; }
  void localRotation(Quaternion q);
  Vector3 localScale() const { return local_scale_; }
  void localScale(Vector3 v);
  Vector3 localEulerAngles() const { return local_rotation_.eulerAngles(); }
  void localEulerAngles(Vector3 e) { localRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void position(Vector3 world);
  Quaternion rotation() const;
  void rotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
  // The world scale as far as a vector can hold it.
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }

 private:
  friend class SceneObject;
  friend class Registry;
  friend class Cloner;
  friend class ObjectOps;
  void MarkTransform();
  bool Usable() const;
  // The placement of this transform, and so of its whole subtree, changed:
  // the kept world matrices are stale. A stale transform's descendants are
  // all stale too, so the walk stops at the first one that already is.
  void WorldChanged();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 local_position_{};
  Quaternion local_rotation_{};
  Vector3 local_scale_{1, 1, 1};
  // The world matrix, kept until this transform or an ancestor moves: a
  // widget tree asks for it many times a frame (layout, depth, hit tests), and
  // rebuilding every ancestor's matrix on every call cost most of a frame.
  mutable Matrix4x4 world_{};
  mutable bool world_stale_ = true;
  // Its inverse, made when first asked for after the world matrix was made
  // (hit tests take every ray into each collider's space).
  mutable Matrix4x4 world_inverse_{};
  mutable bool inverse_stale_ = true;
};

// The 2D layout transform of UI objects: a transform with a rectangle.
// Adding it to an object replaces the object's plain transform (keeping its
// placement, parent and children).
class RectTransform : public Transform {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  // The local position's x and y.
  Vector2 anchoredPosition() const { return {localPosition().x, localPosition().y}; }
  void anchoredPosition(Vector2 p) { localPosition({p.x, p.y, localPosition().z}); }
  // The rectangle in local space: its size is sizeDelta plus the anchors' share
  // of the parent rectangle's size.
  Rect rect() const;
};

}  // namespace Engine
