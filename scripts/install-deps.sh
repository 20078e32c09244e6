#!/usr/bin/env bash
# Installs the Debian packages that building and testing the client need.
# Idempotent: does nothing when every package is already present.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config ccache mold
  clang-14 libclang-rt-14-dev python3-clang-14 libclang-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsimdjson-dev nlohmann-json3-dev
  zlib1g-dev libzip-dev libcurl4-openssl-dev libssl-dev libsqlite3-dev
  libcpp-httplib-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core libpng-dev
  libsdl2-dev xvfb xauth xdotool x11-apps
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
