#pragma once
// Client-state targets of skins that the Skin category holds: the player's
// own collection (every skin group of the skin tables with its skins) and
// the skins that players currently show.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/skin_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target::Skin {

// The player's collection: one group per skin_group row, in table order,
// each with the skin_base rows of that group; rebuilt on every record.
class TargetSkinMine : public TargetOf<Source::Packet::SourceSkinMine> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Skin.TargetSkinMine";
  class Group {
   public:
    class Skin {
     public:
      int32_t Key = 0;
      int32_t ItemBaseKey = 0;  // the item that grants it
    };
    int32_t Key = 0;
    int32_t Type = 0;  // the skin type (skin_kind key)
    int32_t Category = 0;
    std::vector<std::shared_ptr<Skin>> Skins;
  };

  const std::vector<std::shared_ptr<Group>>& Groups() const { return _groups; }
  // The player's active skins of the last record.
  std::vector<Source::Packet::DataSkinInformation> ActivateSkins;

  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceSkinMine>& source) override;

 private:
  std::vector<std::shared_ptr<Group>> _groups;
};

// The skins players show, as the last record listed them.
class TargetSkinView : public TargetOf<Source::Packet::SourceViewSkins> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Skin.TargetSkinView";
  class Information {
   public:
    int32_t Key = 0;
    std::string OwnerAccountId;
    int32_t Type = 0;  // the skin_base row's kind
    int64_t ExpireTime = 0;
    // No expiry, or an expiry after the synchronised now.
    bool IsView() const;
  };

  const std::vector<std::shared_ptr<Information>>& Informations() const { return _informations; }

  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceViewSkins>& source) override;

 private:
  std::vector<std::shared_ptr<Information>> _informations;
};

}  // namespace Zov::Data::Target::Skin
