#pragma once
// How the web call catalogue declares its calls: one macro per call gives its
// class name, kind, path, request fields, response fields, constructor
// arguments and, for the common shapes, its success handler; everything else
// (building the request, reading the answer, posting records to the data
// store) is shared here and in the call base.
//
//   ZOV_WEB_CALL(GuildSearch, Normal, "/api/guild/search",
//                (RequestBase, (Str, search_word), (int32_t, page)),
//                (ResponseBase, (List<GuildSummary>, guild_list, StartsEmpty), (int32_t, page)),
//                (search_word, page))
//
// - Request and response: the base record first, then one (type, name) per
//   field in wire order. A third element is the field's initial value:
//   `StartsEmpty` for a list, dictionary or record that the record creates
//   empty, or a value such as -1. A response list or dictionary without it is
//   never filled from JSON (the mapper's rule for collections that a record
//   does not create); a record field without it stays null until the answer
//   holds one.
// - Request texts are `Str` (null until set: the wire tells null from "").
// - Constructor: the request fields that its arguments fill, in argument
//   order; `()` for none. The argument types are the fields' types.
// - A trailing ZOV_POST(records...) gives a handler that posts the listed
//   records in one update; `r` is the response. Without it the handler is
//   empty. ZOV_WEB_CALL_OPEN leaves the class body open for members and a
//   hand-written handler; close it with `};`.
//
// The records are named "<namespace>.<Call>+Request" and "+Response"; they
// live in the namespace `wire::<Call>` beside the call and the call names them
// `Request` and `Response`. The family's source file defines their record
// infos and registers its calls in one list, ZOV_WEB_CALLS(<function>,
// <Call>...) of net/protocol/call_registry.h; ZOV_WEB_DEFINE(<Name>) defines
// the record infos alone, for records of ZOV_WEB_RECORDS that no call owns.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/x/record.h"
#include "data/records/source_data.h"
#include "net/net_seams.h"
#include "net/web_protocol.h"

namespace Zov::Data::Source::Packet {}

namespace Zov::Net::Web::Protocol {

// The server records. The request and response declarations name them by
// their short names; handlers write Packet::Name.
namespace Packet = ::Zov::Data::Source::Packet;

using Zov::Net::Web::GatewayRequestBase;
using Zov::Net::Web::IRequest;
using Zov::Net::Web::RequestBase;
using Zov::Net::Web::ResponseBase;

// Field types of the declarations.
using Str = std::optional<std::string>;
template <typename T>
using List = std::vector<T>;
template <typename V>
using Dict = Zov::X::Dict<V>;
template <typename V>
using IntDict = Zov::X::IntDict<V>;
template <typename T>
using Ptr = std::shared_ptr<T>;

struct StartsEmptyTag {};
inline constexpr StartsEmptyTag StartsEmpty{};

using SourceDataPtr = std::shared_ptr<Zov::Data::ISourceData>;
using SourceDatas = std::vector<SourceDataPtr>;

// Gives records to the data store in one update (Zov::Data::Manager::
// UpdateSourceData; null elements are skipped there).
void UpdateSourceData(const SourceDatas& records);

// Where the handlers' posts go instead of the data store while it is set
// (tests read them there). Reset with the other static state.
using SourceDataSink = std::function<void(const SourceDatas&)>;
void SetSourceDataSink(SourceDataSink sink);

// One slot of a post: a record, a null (the data store skips it) or nothing
// at all (IfPresent of a null).
struct Slot {
  SourceDataPtr record;
  bool skip = false;
  Slot(std::nullptr_t) {}  // NOLINT: a null slot
  template <typename T>
  Slot(std::shared_ptr<T> r) : record(std::move(r)) {}  // NOLINT: any record
};

// A record taken only when present.
template <typename T>
Slot IfPresent(std::shared_ptr<T> record) {
  Slot slot(record);
  slot.skip = !record;
  return slot;
}

// A new record made with these constructor arguments.
template <typename T, typename... A>
std::shared_ptr<T> New(A&&... args) {
  return std::make_shared<T>(std::forward<A>(args)...);
}

// Posts the slots, in order, as one update.
void Post(std::initializer_list<Slot> slots);

// A number as decimal text, as constructors write numbers into text fields.
std::string DecimalText(int64_t value);
// A text read back as a 32-bit integer (leading and trailing blanks allowed).
std::optional<int32_t> ParseInt32(std::string_view text);

// Logs that the answer of `call` lacks `field`, which its handler needs; the
// handler then posts nothing.
void LogMissingField(std::string_view call, std::string_view field);
// Logs that the answer of `call` holds in `field` what its records refuse
// (`why`); the handler then posts nothing.
void LogUnreadableField(std::string_view call, std::string_view field, std::string_view why);

namespace detail {

template <typename T>
struct IsCollection : std::false_type {};
template <typename E, typename A>
struct IsCollection<std::vector<E, A>> : std::true_type {};
template <typename K, typename V, typename C, typename A>
struct IsCollection<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V>
struct IsCollection<Zov::X::OrderedMap<K, V>> : std::true_type {};

template <typename T>
struct IsPtr : std::false_type {};
template <typename E>
struct IsPtr<std::shared_ptr<E>> : std::true_type {
  using Element = E;
};

template <typename T>
T FieldInit() {
  return T{};
}
template <typename T>
T FieldInit(StartsEmptyTag) {
  if constexpr (IsPtr<T>::value) {
    return std::make_shared<typename IsPtr<T>::Element>();
  } else {
    return T{};
  }
}
template <typename T, typename V>
T FieldInit(V&& value) {
  return T(std::forward<V>(value));
}

template <typename T>
constexpr uint32_t ResponseOption() {
  return IsCollection<T>::value ? Zov::X::kNullCollection : Zov::X::kNoFieldOption;
}
template <typename T, typename V>
constexpr uint32_t ResponseOption(const V&) {
  return Zov::X::kNoFieldOption;
}
template <typename T, typename... V>
constexpr uint32_t RequestOption(const V&...) {
  return Zov::X::kNoFieldOption;
}

}  // namespace detail

// The base of every call of the catalogue: the kind, and the handler that
// does nothing.
template <typename TProtocol, typename TRequest, typename TResponse, ProtocolType Kind>
class WebCall : public Zov::Net::Web::Protocol_<TProtocol, TRequest, TResponse> {
 public:
  // The kind without a call at hand (the call registry reads it).
  static constexpr ProtocolType kKind = Kind;
  ProtocolType Type() const override { return Kind; }
  void OnSuccess() override {}

 protected:
  // True when `field` is present; otherwise logs that it is missing and turns
  // the call into an unreadable answer, so that no caller takes it for a
  // success whose records were applied.
  template <typename P>
  bool Need(const P& field, std::string_view name) {
    if (field) return true;
    LogMissingField(this->Name(), name);
    this->SetState(ProtocolState::FailParseResponse, "");
    return false;
  }
  // Runs `build`, which makes the answer's records; a record that refuses
  // what the answer's `field` holds (a number-format error) is logged with
  // the field and turns the call into an unreadable answer, nothing posted.
  template <typename Build>
  bool Made(std::string_view field, Build&& build) {
    try {
      build();
      return true;
    } catch (const std::invalid_argument& error) {
      LogUnreadableField(this->Name(), field, error.what());
      this->SetState(ProtocolState::FailParseResponse, "");
      return false;
    }
  }
};

}  // namespace Zov::Net::Web::Protocol

// ---- preprocessor helpers ----------------------------------------------------
#define ZOV_PP_PARENS ()
#define ZOV_PP_EXPAND(...) ZOV_PP_EXPAND3(ZOV_PP_EXPAND3(ZOV_PP_EXPAND3(ZOV_PP_EXPAND3(__VA_ARGS__))))
#define ZOV_PP_EXPAND3(...) ZOV_PP_EXPAND2(ZOV_PP_EXPAND2(ZOV_PP_EXPAND2(ZOV_PP_EXPAND2(__VA_ARGS__))))
#define ZOV_PP_EXPAND2(...) ZOV_PP_EXPAND1(ZOV_PP_EXPAND1(ZOV_PP_EXPAND1(ZOV_PP_EXPAND1(__VA_ARGS__))))
#define ZOV_PP_EXPAND1(...) __VA_ARGS__
#define ZOV_PP_STRIP(...) __VA_ARGS__
#define ZOV_PP_APPLY(m, args) m args

// m(x) for each argument.
#define ZOV_PP_FOR_EACH(m, ...) __VA_OPT__(ZOV_PP_EXPAND(ZOV_PP_FOR_EACH_I(m, __VA_ARGS__)))
#define ZOV_PP_FOR_EACH_I(m, a, ...) m(a) __VA_OPT__(ZOV_PP_FOR_EACH_AGAIN ZOV_PP_PARENS(m, __VA_ARGS__))
#define ZOV_PP_FOR_EACH_AGAIN() ZOV_PP_FOR_EACH_I
// m(x) for each argument, separated by commas.
#define ZOV_PP_FOR_EACH_LIST(m, ...) __VA_OPT__(ZOV_PP_EXPAND(ZOV_PP_FOR_EACH_LIST_I(m, __VA_ARGS__)))
#define ZOV_PP_FOR_EACH_LIST_I(m, a, ...) m(a) __VA_OPT__(, ZOV_PP_FOR_EACH_LIST_AGAIN ZOV_PP_PARENS(m, __VA_ARGS__))
#define ZOV_PP_FOR_EACH_LIST_AGAIN() ZOV_PP_FOR_EACH_LIST_I

// ---- record declarations -----------------------------------------------------
#define ZOV_WEB_FIELD_DECL(f) ZOV_WEB_FIELD_DECL_I f
#define ZOV_WEB_FIELD_DECL_I(type, name, ...) \
  type name = ::Zov::Net::Web::Protocol::detail::FieldInit<type>(__VA_ARGS__);
#define ZOV_WEB_FIELD_RES(f) ZOV_WEB_FIELD_RES_I f
#define ZOV_WEB_FIELD_RES_I(type, name, ...) \
  f(#name, &ZovRecordSelf::name, ::Zov::Net::Web::Protocol::detail::ResponseOption<type>(__VA_ARGS__));
#define ZOV_WEB_FIELD_REQ(f) ZOV_WEB_FIELD_REQ_I f
#define ZOV_WEB_FIELD_REQ_I(type, name, ...) \
  f(#name, &ZovRecordSelf::name, ::Zov::Net::Web::Protocol::detail::RequestOption<type>(__VA_ARGS__));

// The record info is only declared here; ZOV_WEB_CALLS (or ZOV_WEB_DEFINE) in
// the family's source file builds it, so the field lists are compiled there alone.
#define ZOV_WEB_RECORD(Kind, Which, Prefix, Name_, Base, ...)                       \
  struct Which : Base {                                                            \
    ZOV_RECORD_DECLARE(Which, Base, Prefix #Name_ "+" #Which)                       \
    ZOV_PP_FOR_EACH(ZOV_WEB_FIELD_DECL, __VA_ARGS__)                               \
    template <typename F>                                                          \
    static void DescribeFields([[maybe_unused]] F& f) {                            \
      ZOV_PP_FOR_EACH(ZOV_WEB_FIELD_##Kind, __VA_ARGS__)                           \
    }                                                                              \
  };
#define ZOV_WEB_REQUEST_RECORD(Prefix, Name_, Base, ...) ZOV_WEB_RECORD(REQ, Request, Prefix, Name_, Base, __VA_ARGS__)
#define ZOV_WEB_RESPONSE_RECORD(Prefix, Name_, Base, ...) \
  ZOV_WEB_RECORD(RES, Response, Prefix, Name_, Base, __VA_ARGS__)

// ---- constructors ------------------------------------------------------------
#define ZOV_WEB_PARAM(name) decltype(Request::name) name
#define ZOV_WEB_ASSIGN(name) this->Send.name = std::move(name);
#define ZOV_WEB_CTOR(Name_, ...)                                          \
  __VA_OPT__(explicit Name_(ZOV_PP_FOR_EACH_LIST(ZOV_WEB_PARAM, __VA_ARGS__)) { \
    ZOV_PP_FOR_EACH(ZOV_WEB_ASSIGN, __VA_ARGS__)                         \
  })

// ---- calls -------------------------------------------------------------------
#define ZOV_WEB_RECORDS(Prefix, Name_, Req, Res)                         \
  namespace wire::Name_ {                                                \
  using namespace ::Zov::Data::Source::Packet;                          \
  ZOV_PP_APPLY(ZOV_WEB_REQUEST_RECORD, (Prefix, Name_, ZOV_PP_STRIP Req)) \
  ZOV_PP_APPLY(ZOV_WEB_RESPONSE_RECORD, (Prefix, Name_, ZOV_PP_STRIP Res)) \
  }

// A call in a namespace whose dotted name is `Prefix` ("Zov.Net.Web.Protocol.").
#define ZOV_WEB_CALL_OPEN_NS(Prefix, Name_, Kind, Path, Req, Res, Args)                                         \
  ZOV_WEB_RECORDS(Prefix, Name_, Req, Res)                                                                      \
  class Name_ : public ::Zov::Net::Web::Protocol::WebCall<Name_, wire::Name_::Request, wire::Name_::Response,          \
                                                      ::Zov::Net::Web::ProtocolType::Kind> {                   \
   public:                                                                                                     \
    static constexpr const char* kPath = Path;                                                                 \
    std::string Url() const override { return kPath; }                                                         \
    ZOV_PP_APPLY(ZOV_WEB_CTOR, (Name_, ZOV_PP_STRIP Args))

#define ZOV_WEB_CALL_OPEN(Name_, Kind, Path, Req, Res, Args) \
  ZOV_WEB_CALL_OPEN_NS("Zov.Net.Web.Protocol.", Name_, Kind, Path, Req, Res, Args)

#define ZOV_WEB_CALL(Name_, Kind, Path, Req, Res, Args, ...) \
  ZOV_WEB_CALL_OPEN(Name_, Kind, Path, Req, Res, Args)       \
  __VA_ARGS__                                               \
  };

#define ZOV_WEB_CALL_NS(Prefix, Name_, Kind, Path, Req, Res, Args, ...) \
  ZOV_WEB_CALL_OPEN_NS(Prefix, Name_, Kind, Path, Req, Res, Args)       \
  __VA_ARGS__                                                          \
  };

// A call on an intermediate base `Base<TProtocol, TRequest, TResponse>`, which
// gives the path and the kind.
#define ZOV_WEB_CALL_ON_OPEN(Base, Name_, Req, Res, Args)                                   \
  ZOV_WEB_RECORDS("Zov.Net.Web.Protocol.", Name_, Req, Res)                                \
  class Name_ : public Base<Name_, wire::Name_::Request, wire::Name_::Response> {              \
   public:                                                                                 \
    ZOV_PP_APPLY(ZOV_WEB_CTOR, (Name_, ZOV_PP_STRIP Args))

// In the family's source file: the record infos of the request and response
// of ZOV_WEB_RECORDS(Prefix, Name_, ...) when no call is registered for them
// (the calls themselves are listed in ZOV_WEB_CALLS, which defines theirs).
#define ZOV_WEB_DEFINE(Name_)                \
  ZOV_RECORD_DEFINE(wire::Name_::Request)    \
  ZOV_RECORD_DEFINE(wire::Name_::Response)

// The handler that posts the listed records, in order, in one update; `r` is
// the response.
#define ZOV_POST(...)                                    \
  void OnSuccess() override {                            \
    [[maybe_unused]] const Response& r = *this->Receive; \
    ::Zov::Net::Web::Protocol::Post({__VA_ARGS__});      \
  }
// A handler written in the family's source file.
#define ZOV_CUSTOM void OnSuccess() override;
