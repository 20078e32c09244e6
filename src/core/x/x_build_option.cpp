/*
 * Maps a build type to its folder suffix and puts a component's build fields back to fixed
 * starting values.
 */
#include "core/x/x_build_option.h"

std::string XBuildOption::getBuildName(EBuildType type) {
  switch (type) {
    case EBuildType::Alpha:
      return "/alpha";
    case EBuildType::Beta:
      return "/beta";
    case EBuildType::Real:
      return "/real";
    default:
      return "/dev";
  }
}

void XBuildOption::Reset() {
  build_type = EBuildType::Dev;
  build_version = "0";
  build_date = "editor";
  store_type = EStoreType::None;
}
