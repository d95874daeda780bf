# Shared by scripts/run and scripts/test: installs the Debian packages that
# are missing, then configures and builds in build/ (which scripts/package
# shares; and, for the tests, in build-sanitize/; for scripts/fuzz, in
# build-fuzz/). Sourced, not run.

LORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LORVANE_BUILD="$LORVANE_ROOT/build"
LORVANE_SANITIZE_BUILD="$LORVANE_ROOT/build-sanitize"
LORVANE_FUZZ_BUILD="$LORVANE_ROOT/build-fuzz"
LORVANE_TSAN_BUILD="$LORVANE_ROOT/build-tsan"

LORVANE_PACKAGES=(
  build-essential cmake clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev coinor-libcbc-dev pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-charts-dev qt6-l10n-tools libgl-dev
  fonts-wine fonts-liberation2
  desktop-file-utils appstream shared-mime-info man-db poppler-utils
)

# Installs those of the Debian packages named that are missing.
lorvane_install_missing() {
  local missing=()
  for package in "$@"; do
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

lorvane_install_packages() {
  lorvane_install_missing "${LORVANE_PACKAGES[@]}"
}

# Configures and builds in the directory $1, with the rest as CMake options.
lorvane_build_in() {
  local build=$1
  shift
  cmake -S "$LORVANE_ROOT" -B "$build" "$@"
  cmake --build "$build" -j "$(nproc)"
}

# The program as Debian builds it (its hardening flags, -O2, no debug
# information), tests included: the package is made from this same build, so
# that the CI builds it once.
lorvane_build() {
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
  lorvane_build_in "$LORVANE_BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@"
}

# Everything, tests included, with AddressSanitizer and UndefinedBehaviorSanitizer;
# line tables are all the debug information their reports need. -O1, as the
# sanitizers advise: it compiles in little more than half the time of -O2,
# and the tests run only a little slower.
lorvane_build_sanitized() {
  lorvane_build_in "$LORVANE_SANITIZE_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLORVANE_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
}

# What runs on several threads, with ThreadSanitizer: runs played on several
# threads at once, the best plan's search beside its bound's, and the work
# the windows do in the background (their widgets' library, no window).
lorvane_build_thread_sanitized() {
  cmake -S "$LORVANE_ROOT" -B "$LORVANE_TSAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLORVANE_TSAN=ON -DLORVANE_BUILD_UI=ON
  cmake --build "$LORVANE_TSAN_BUILD" -j "$(nproc)" \
    --target engine_run_tests engine_plan_tests background_job_test
}
