# Shared by scripts/run and scripts/test: installs the Debian packages that
# are missing, then configures and builds in build/. Sourced, not run.

LORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LORVANE_BUILD="$LORVANE_ROOT/build"

LORVANE_PACKAGES=(
  build-essential cmake
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
  fonts-wine fonts-liberation2
  desktop-file-utils appstream
)

lorvane_install_packages() {
  local missing=()
  for package in "${LORVANE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

lorvane_build() {
  cmake -S "$LORVANE_ROOT" -B "$LORVANE_BUILD" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$LORVANE_BUILD" -j "$(nproc)"
}
