#pragma once
// The X framework's build options. The payment currency is read by the price
// text of XUtil.
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/engine/enum_names.h"

class XBuildOption {
 public:
  enum class ECashType : int32_t { None = 0, KRW = 1, USD = 2 };
};

template <>
struct Engine::EnumNames<XBuildOption::ECashType> {
  static constexpr std::pair<XBuildOption::ECashType, std::string_view> entries[] = {
      {XBuildOption::ECashType::None, "None"},
      {XBuildOption::ECashType::KRW, "KRW"},
      {XBuildOption::ECashType::USD, "USD"}};
};
