#pragma once
// The log levels a build without ZOV_ACTIVE_LOG lacks: each is declared so
// that a direct call fails to build, and every call goes through the logging
// macros (ZOV_LOG, ZOV_LOG_WARNING, ZOV_LOGS, ZOV_LOGS_WARNING), which drop the
// call and the evaluation of its arguments, or stays inside #if ZOV_ACTIVE_LOG.
#include <cstddef>

#define ZOV_LEVEL_ABSENT(name, instead)                                                              \
  template <typename... Args>                                                                        \
  static void name(const Args&...) {                                                                 \
    static_assert(sizeof...(Args) == ~std::size_t{0}, #name " exists only with ZOV_ACTIVE_LOG: call it through " instead); \
  }
