#pragma once
// Every call of the catalogue, reachable at run time: its names, kind, path,
// request and response records and a factory for a call with default
// arguments. Tests walk it to check what must hold for every call (unique
// paths, request layouts, an answer from the dev server for each), so a new
// call is checked the day it is declared.
//
// Each family's source file registers its calls with one line per family,
// which also defines the calls' record infos:
//
//   ZOV_WEB_CALLS(RegisterGuildMembershipCalls,
//                 GuildSearch, GuildRecommend, Option::Push::Get)
//
// names the calls relative to Zov::Net::Web::Protocol, defines what
// ZOV_WEB_DEFINE would for each, and defines
// `void RegisterGuildMembershipCalls(CallRegistry&)`, which RegisterAllCalls
// (call_registry.cpp) calls. The registry is filled explicitly, on first use:
// static initialisers in static libraries are dropped by the linker when
// nothing else in their file is used.
//
// Include this header in the family's source file only: the registration
// templates are instantiated there, once per call.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/protocol/web_call.h"
#include "net/web_iprotocol.h"

namespace Zov::Net::Web::Protocol {

struct CallInfo {
  // The class name without namespaces, as the call's Name() and log lines give it ("Get").
  std::string name;
  // The class name with its namespaces, dotted ("Zov.Net.Web.Protocol.Option.Push.Get").
  std::string fullName;
  ProtocolType kind = ProtocolType::Normal;
  // The declared path; empty for a call that builds its path when it is sent
  // (from the account's user id, an action or a member's kind).
  std::string path;
  const Zov::X::RecordInfo* request = nullptr;
  const Zov::X::RecordInfo* response = nullptr;
  // A new call whose constructor arguments are all value-initialised.
  std::shared_ptr<IProtocol> (*create)() = nullptr;
  // The path `call` (one of this class) is sent to, built as when it is sent;
  // empty for a call of another class.
  std::string (*url)(const IProtocol& call) = nullptr;
};

// What a family's registration function adds its calls to.
class CallRegistry {
 public:
  // `qualifiedName`: the class as the family wrote it ("Option::Push::Get").
  template <typename TCall>
  void Add(std::string_view qualifiedName);

  void Add(CallInfo info);
  const std::vector<CallInfo>& Calls() const { return calls_; }

 private:
  std::vector<CallInfo> calls_;
};

// Every registered call, in registration order (family by family); the first
// use registers them all.
const std::vector<CallInfo>& RegisteredCalls();
// The call of this dotted full name, or null.
const CallInfo* FindCall(std::string_view fullName);
// Registers every family's calls once (also done by the first RegisteredCalls).
void RegisterAllCalls();

// A new TCall for the registry. The shortest constructor that value-initialised
// arguments select unambiguously is used; a call whose constructors leave the
// choice ambiguous specialises this template in its family's source file,
// before its ZOV_WEB_CALLS line.
template <typename TCall>
std::shared_ptr<IProtocol> DefaultCall();

namespace detail {

// Stands for any constructor argument but the call itself (so the copy and
// move constructors never take it), as that type's value-initialised value.
template <typename TCall>
struct DefaultArgument {
  template <typename U, typename = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<U>, TCall>>>
  operator U() const {  // NOLINT: converts implicitly on purpose
    return U{};
  }
};

template <typename TCall, size_t... I>
constexpr bool MadeFromDefaults(std::index_sequence<I...>) {
  return std::is_constructible_v<TCall, decltype((void)I, DefaultArgument<TCall>{})...>;
}

template <typename TCall, size_t... I>
std::shared_ptr<IProtocol> MakeFromDefaults(std::index_sequence<I...>) {
  return std::make_shared<TCall>(((void)I, DefaultArgument<TCall>{})...);
}

template <typename TCall, size_t N = 0>
std::shared_ptr<IProtocol> MakeWithDefaults() {
  constexpr size_t kMostArguments = 16;
  if constexpr (MadeFromDefaults<TCall>(std::make_index_sequence<N>{})) {
    return MakeFromDefaults<TCall>(std::make_index_sequence<N>{});
  } else if constexpr (N < kMostArguments) {
    return MakeWithDefaults<TCall, N + 1>();
  } else {
    static_assert(N < kMostArguments, "no constructor takes value-initialised arguments unambiguously: "
                                      "specialise DefaultCall for this call");
    return nullptr;
  }
}

// "Option::Push::Get" as "Get" and as "Zov.Net.Web.Protocol.Option.Push.Get".
CallInfo NamedCall(std::string_view qualifiedName);

}  // namespace detail

template <typename TCall>
std::shared_ptr<IProtocol> DefaultCall() {
  return detail::MakeWithDefaults<TCall>();
}

template <typename TCall>
void CallRegistry::Add(std::string_view qualifiedName) {
  CallInfo info = detail::NamedCall(qualifiedName);
  info.kind = TCall::kKind;
  if constexpr (requires { TCall::kPath; }) info.path = TCall::kPath;
  info.request = &TCall::Request::StaticRecordInfo();
  info.response = &TCall::Response::StaticRecordInfo();
  info.create = &DefaultCall<TCall>;
  info.url = [](const IProtocol& call) -> std::string {
    const auto* typed = dynamic_cast<const TCall*>(&call);
    return typed ? typed->Url() : std::string();
  };
  Add(std::move(info));
}

}  // namespace Zov::Net::Web::Protocol

// The record infos of each call's request and response (as ZOV_WEB_DEFINE
// does) and the family's registration function, from one list of calls.
#define ZOV_WEB_CALLS(Function, ...)                                          \
  ZOV_PP_FOR_EACH(ZOV_WEB_CALLS_DEFINE, __VA_ARGS__)                          \
  void Function(::Zov::Net::Web::Protocol::CallRegistry& registry) {          \
    ZOV_PP_FOR_EACH(ZOV_WEB_CALLS_ADD, __VA_ARGS__)                           \
  }
#define ZOV_WEB_CALLS_DEFINE(Call) \
  ZOV_RECORD_DEFINE(Call::Request) \
  ZOV_RECORD_DEFINE(Call::Response)
#define ZOV_WEB_CALLS_ADD(Call) registry.Add<Call>(#Call);
