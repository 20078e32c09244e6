#pragma once
// The gateway's answers that the start-up screens read: the content-network
// record of the table archive, the server addresses, the server status, the
// banner information and the help address.
#include <memory>
#include <string>

#include "data/records/account_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Source {

// The help address of the account snapshot.
struct HelpUrl : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(HelpUrl, Zov::Data::SourceData, "Zov.Data.Source.HelpUrl")
  std::string help_url;
  HelpUrl() = default;
  explicit HelpUrl(std::string url) : help_url(std::move(url)) {}
};

}  // namespace Zov::Data::Source

namespace Zov::Data::Target {

// The archive's address, version and sub-version (the last record).
class MetaCDN : public ITargetData<Source::Packet::MetaCDN> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MetaCDN";
  std::shared_ptr<Source::Packet::MetaCDN> metaCDN;
  bool UpdateBy(const std::shared_ptr<Source::Packet::MetaCDN>& source) override {
    metaCDN = source;
    return true;
  }
};

// The sector's addresses; a record also sets the base address of the normal
// web calls to its game address.
class GatewayAuthenticate : public ITargetData<Source::Packet::GatewayAuthenticate> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GatewayAuthenticate";
  Source::Packet::ServerURL server_url;
  bool UpdateBy(const std::shared_ptr<Source::Packet::GatewayAuthenticate>& source) override;
};

class ServerStatus : public ITargetData<Source::Packet::ServerStatus> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ServerStatus";
  std::shared_ptr<Source::Packet::ServerStatus> serverStatus;
  bool UpdateBy(const std::shared_ptr<Source::Packet::ServerStatus>& source) override {
    serverStatus = source;
    return true;
  }
};

class BannerInfo : public ITargetData<Source::Packet::BannerInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.BannerInfo";
  std::shared_ptr<Source::Packet::BannerInfo> bannerInfo;
  bool UpdateBy(const std::shared_ptr<Source::Packet::BannerInfo>& source) override {
    bannerInfo = source;
    return true;
  }
};

class HelpUrl : public ITargetData<Source::HelpUrl> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.HelpUrl";
  std::shared_ptr<Source::HelpUrl> Data;
  bool UpdateBy(const std::shared_ptr<Source::HelpUrl>& source) override {
    Data = source;
    return source != nullptr;
  }
};

}  // namespace Zov::Data::Target
