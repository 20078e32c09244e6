#pragma once
// The X framework's build description: a component a build scene may carry
// with the build's type, store, version and date. The payment currency is
// read by the price text of XUtil.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/enum_names.h"

class XBuildOption : public Engine::Component {
 public:
  enum class EBuildType : int32_t { Local = 0, Dev = 1, Alpha = 2, Beta = 3, Real = 4 };
  enum class EStoreType : int32_t { None = -1, Google = 0, OneStore = 1, Apple = 10 };
  enum class ECashType : int32_t { None = 0, KRW = 1, USD = 2 };
  enum class ELanguage : int32_t { None = 0, KOR = 1, ENG = 2, CHA = 3 };

  XBuildOption() = default;
  XBuildOption(const XBuildOption&) = default;

  // The build folder suffix: "/alpha", "/beta", "/real"; "/dev" for every
  // other type (Local builds share the development folder).
  static std::string getBuildName(EBuildType type);

  // What an edit-time reset of the component puts in place.
  void Reset();

  EBuildType build_type = EBuildType::Dev;
  EStoreType store_type = EStoreType::None;
  std::string build_version;
  std::string build_date;
};

template <>
struct Engine::EnumNames<XBuildOption::ECashType> {
  static constexpr std::pair<XBuildOption::ECashType, std::string_view> entries[] = {
      {XBuildOption::ECashType::None, "None"},
      {XBuildOption::ECashType::KRW, "KRW"},
      {XBuildOption::ECashType::USD, "USD"}};
};
