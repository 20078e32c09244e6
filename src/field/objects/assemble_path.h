#pragma once
// A guild rally's route on the galaxy map: a yellow line from the rally's
// start to its end, shown only to the members of the rallying guild.
#include "field/structures/fixed_field_object.h"
#include "platform/engine/object.h"

namespace Zov::Data::Source::Packet {
struct assemble_path_MapEntity;
}
class QNLine;

namespace Zov::Scene::Field::Object {

class AssemblePath : public FixedFieldObject<Zov::Data::Source::Packet::assemble_path_MapEntity> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.AssemblePath";
  AssemblePath() = default;
  AssemblePath(const AssemblePath& other) : FixedFieldObject(other) {}
  ~AssemblePath() override;

  // The line in the field mode (true) or taken away (false).
  void ShowPath(bool bShow);
  Engine::Ref<QNLine> LinePath() const { return line_path; }

 protected:
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;

 private:
  Engine::Ref<QNLine> line_path;
};

}  // namespace Zov::Scene::Field::Object
