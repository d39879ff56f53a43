# Shared by scripts/run, scripts/test and scripts/bench: installs the Debian packages the build needs.
KV_PACKAGES=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev qt6-translations-l10n
  libsqlite3-dev libbenchmark-dev mdbtools-dev
  fonts-liberation xdg-utils poppler-utils)

# The tests of what a window manager does with the program's windows run on a
# virtual X server with openbox, and read the windows' state as X clients.
KV_TEST_PACKAGES=(xvfb openbox x11-utils xdotool)

# Installs the build's packages and any others named as arguments.
kv_install_deps() {
  local missing=()
  for p in "${KV_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

kv_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build build -j"$(nproc)"
}
