#pragma once
// The page-tagged calls: a page that waits for the socket's refresh notice of
// its own request puts its type name in `ui_gid`, which travels ahead of the
// call's own fields; the server repeats it in the notice.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "data/records/web_envelope.h"
#include "net/protocol/web_call.h"

namespace Zov::Scene::Ui {

struct RequestBase : Zov::Net::Web::RequestBase {
  ZOV_RECORD_DECLARE(RequestBase, Zov::Net::Web::RequestBase, "Zov.Scene.Ui.RequestBase")
  ZOV_FIELDS(
    (std::optional<std::string>, ui_gid))
};

// A call whose page waits for the refresh notice carrying the call's tag. It
// does not derive from the call interface a second time: every such call is
// one through its base already, and a page reaches this side of it with
// std::dynamic_pointer_cast from the call it sends.
class IProtocolWithSocketResponse {
 public:
  virtual ~IProtocolWithSocketResponse() = default;
  // The `ui_gid` of the request the call holds now ("" while it holds none).
  virtual std::string UiGuid() const = 0;
  virtual void UiGuid(std::string value) = 0;
};

// The base of the page-tagged calls: a thin typed shell over the catalogue's
// call base that writes the tag into the request it made.
template <typename TProtocol, typename TRequest, typename TResponse>
class Protocol : public Zov::Net::Web::Protocol::WebCall<TProtocol, TRequest, TResponse,
                                                         Zov::Net::Web::ProtocolType::Normal>,
                 public IProtocolWithSocketResponse {
 public:
  // Without a tag the call sends the empty text.
  Protocol() : Protocol(std::string()) {}
  explicit Protocol(std::string uiGuid) {
    static_assert(std::is_base_of_v<RequestBase, TRequest>, "a page-tagged call's request carries ui_gid");
    this->Send.ui_gid = std::move(uiGuid);
  }

  std::string UiGuid() const override { return this->Send.ui_gid.value_or(std::string()); }
  void UiGuid(std::string value) override { this->Send.ui_gid = std::move(value); }

 protected:
  // The base as the calls' constructors name it (the catalogue's namespace is
  // also called Protocol).
  using UiProtocol = Protocol;
};

}  // namespace Zov::Scene::Ui

// A page-tagged call with its own path; close the class body with `};`.
// The request's base is Zov::Scene::Ui::RequestBase.
#define ZOV_UI_WEB_CALL_OPEN(Name_, Path, Req, Res, Args)                       \
  ZOV_WEB_CALL_ON_OPEN(::Zov::Scene::Ui::Protocol, Name_, Req, Res, Args)       \
  static constexpr const char* kPath = Path;                                   \
  std::string Url() const override { return kPath; }
