#pragma once
// The small client-state classes of the account that the Common category
// keeps: the account, its profile and profile image, the force value and its
// record, and the visit counts.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/state/local_records.h"
#include "data/state/target_data.h"
#include "data/records/web_envelope.h"
#include "platform/engine/date_time.h"

namespace Zov::Net::Socket::Protocol {
struct REFRESH_INFO_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Data::Target {

class Account : public ITargetData<Source::Packet::Account> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Account";

  std::string user_id;
  int64_t server_id = 0;
  std::string account_id;
  std::shared_ptr<Source::Packet::Resource> resources;
  int32_t captain_gacha_max_free_count = 0;
  bool sector_move_first_connect = false;

  // Copies the account's fields and posts the membership (guild id and rank)
  // as a MyGuild record in a nested dispatch. Always a change.
  bool UpdateBy(const std::shared_ptr<Source::Packet::Account>& source) override;
  bool IsMe(const std::string& accountId) const { return account_id == accountId; }
};

class AccountProfile : public TargetOf<Source::Packet::Account, Source::Packet::Commander> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.AccountProfile";
  std::string _character;
  std::string ProfileURL;

  bool UpdateBy(const std::shared_ptr<Source::Packet::Commander>& source) override {
    _character = source->character;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<Source::Packet::Account>& source) override {
    ProfileURL = source->profile_image;
    return true;
  }
  const std::string& ProfileURLOrCharacter() const { return ProfileURL.empty() ? _character : ProfileURL; }
};

class ProfileImageData : public ITargetData<Source::Packet::Account> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ProfileImageData";
  std::string profile_image;
  std::string profile_type;  // never written
  bool UpdateBy(const std::shared_ptr<Source::Packet::Account>& source) override {
    profile_image = source->profile_image;
    return true;
  }
};

// The player's force: a change only for a new value that is not negative.
class ForceValue : public TargetOf<Net::Web::Extra, Source::Packet::Account> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ForceValue";
  int64_t Force = 0;

  bool UpdateBy(const std::shared_ptr<Net::Web::Extra>& source) override { return UpdateForceValue(source->force_value); }
  bool UpdateBy(const std::shared_ptr<Source::Packet::Account>& source) override {
    return UpdateForceValue(source->force_value);
  }
  bool UpdateForceValue(int64_t value) {
    if (value < 0 || value == Force) return false;
    Force = value;
    return true;
  }
};

class RecordMaxForce : public TargetOf<Source::Packet::UpdateRecordMaxForce> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.RecordMaxForce";
  int32_t MaxForce = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::UpdateRecordMaxForce>& source) override {
    MaxForce = source->max_force;
    return true;
  }
};

class VisitCountData : public TargetOf<Source::Packet::AccountExtraInfo, Source::VisitCount> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.VisitCountData";

  bool UpdateBy(const std::shared_ptr<Source::VisitCount>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::AccountExtraInfo>& source) override;

  const Zov::X::Dict<int32_t>& Visits() const { return _visits; }
  int32_t VisitCount(const std::string& typeName) const;
  // The day of the year of the device's UTC date differs from that of the last update.
  bool NeedRefresh() const;

  Zov::X::Dict<int32_t> _visits;
  Engine::DateTime _last_update_time = Engine::DateTime::MinValue();
};

// The refresh flag of the last web answer or refresh notice: listeners are
// told of every flag that is not 0, a repeated one too, and never of 0.
class RefreshFlag : public TargetOf<Net::Web::Extra, Net::Socket::Protocol::REFRESH_INFO_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.RefreshFlag";
  int32_t Flag = 0;
  bool UpdateBy(const std::shared_ptr<Net::Web::Extra>& source) override;
  bool UpdateBy(const std::shared_ptr<Net::Socket::Protocol::REFRESH_INFO_NOTIFY>& source) override;
};

}  // namespace Zov::Data::Target
