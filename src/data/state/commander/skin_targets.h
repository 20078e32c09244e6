#pragma once
// Client-state targets of skins that the Skin category holds: the player's
// own collection (every skin group of the skin tables with its skins, which
// of them are activated and applied, and the countdowns of timed skins) and
// the skins that players show, one per owner and skin kind.
//
// The inner objects are filled by explicit bind lists: each names, per field,
// the table row or record member it is copied from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/skin_records.h"
#include "data/state/data_binding.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"

namespace Rx {
class CompositeDisposable;
}  // namespace Rx

namespace Zov::Data::Target::Skin {

// The player's collection: one group per skin_group row, in table order,
// each with the skin_base rows of that group; rebuilt on every record.
class TargetSkinMine : public TargetOf<Source::Packet::SourceSkinMine> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Skin.TargetSkinMine";
  class Group : public BaseDataBinding<Group> {
   public:
    class Skin : public BaseDataBinding<Skin> {
     public:
      Skin();
      ~Skin() override;
      Skin(const Skin&) = delete;
      Skin& operator=(const Skin&) = delete;

      int32_t Key = 0;
      int32_t Category = 0;
      int32_t Type = 0;
      int32_t Group = 0;
      int32_t DurationTime = 0;  // 0: permanent
      int32_t ItemBaseKey = 0;   // the item that unlocks it
      bool Activate = false;
      bool Apply = false;
      Engine::DateTime ExpireTime() const;
      // The countdown to the expiry while it lies ahead; null otherwise.
      Vantel::Utility::ITimerPtr ExpireTimer;

      bool OwndItem() const;
      bool IsPermanent() const { return DurationTime == 0; }
      // A timed skin whose expiry has passed (or that never had one).
      bool IsExpiration() const;

      static void DescribeBindings(DataBindings<Skin>& b);

     protected:
      // A skin information restarts the expiry countdown.
      void OnAfterUpdateValue(const X::XObject* source) override;

     private:
      int64_t _expireTime = 0;  // epoch seconds
      std::unique_ptr<Rx::CompositeDisposable> _subscriptions;
    };

    int32_t Key = 0;
    int32_t Category = 0;
    int32_t Type = 0;  // the skin kind (skin_kind key)
    int32_t SetNumber = 0;
    std::string PreviewImageName;
    int32_t ItemIcon = 0;
    std::string PreviewName;
    std::string TemplateName;
    int32_t AbilityKey = 0;
    std::vector<std::shared_ptr<Skin>> Skins;

    std::string Name() const;
    std::string Description() const;
    bool OwndAbility() const { return AbilityKey != 0; }
    std::shared_ptr<Skin> ActivateSkin() const;
    bool Activate() const { return ActivateSkin() != nullptr; }
    std::shared_ptr<Skin> ApplySkin() const;
    bool Apply() const { return ApplySkin() != nullptr; }
    bool OwndItem() const;
    bool IsActivateSkinOnPermanent() const;
    bool IsActivateSkinOnExpiration() const;
    bool IsActivateSkinOwndExpireTime() const;

    static void DescribeBindings(DataBindings<Group>& b);

   private:
    int32_t _nameKey = 0;
    int32_t _descriptionKey = 0;
  };

  const std::vector<std::shared_ptr<Group>>& Groups() const { return _groups; }

  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceSkinMine>& source) override;

 private:
  std::vector<std::shared_ptr<Group>> _groups;
};

// The skins players show: at most one per owner and skin kind, a newer entry
// overwriting it; entries are never removed.
class TargetSkinView : public TargetOf<Source::Packet::SourceViewSkins> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Skin.TargetSkinView";
  class Information : public BaseDataBinding<Information> {
   public:
    int32_t Key = 0;
    std::string OwnerAccountId;
    int32_t Type = 0;  // the skin_base row's kind
    int32_t Group = 0;
    // No expiry, or an expiry after the synchronised now.
    bool IsView() const;
    bool IsDefaultSkin() const { return Group % 10 == 1; }
    int64_t ExpireTime() const { return _expireTime; }

    static void DescribeBindings(DataBindings<Information>& b);

   private:
    int64_t _expireTime = 0;  // epoch seconds; 0: permanent
  };

  const std::vector<std::shared_ptr<Information>>& Informations() const { return _informations; }

  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceViewSkins>& source) override;

 private:
  std::vector<std::shared_ptr<Information>> _informations;
};

}  // namespace Zov::Data::Target::Skin
