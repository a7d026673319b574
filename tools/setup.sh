#!/usr/bin/env bash
# Installs what the game needs on Debian 12 (only what is missing), then
# fetches Pomurin's voice (tools/sound/fetch_voice.sh), configures and builds
# everything into build/: the game, escape-replay, the tests, and the
# pictures, voices and music under build/img and build/sound.
# clang, its libFuzzer runtime and llvm (llvm-cov) build and measure the
# fuzz targets (tests/fuzz). The last package line is for the checks of the
# installed game and its Debian package (validators, dpkg-shlibdeps, lintian, man), and a small
# window manager for the fullscreen check. The Windows build installs its own
# tools (tools/windows/build.sh, tests/checks/windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config clang-format clang libclang-rt-14-dev llvm
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev
  fonts-ipafont-gothic fonts-noto-cjk fonts-comic-neue
  libgtest-dev
  libcairo2-dev libpango1.0-dev libjpeg62-turbo-dev libpng-dev libvorbis-dev
  open-jtalk open-jtalk-mecab-naist-jdic vorbis-tools sox libsox-fmt-all abcmidi fluidsynth fluid-soundfont-gm
  xvfb xauth xdotool x11-utils libx11-dev libxfixes-dev imagemagick bc time
  desktop-file-utils appstream lintian dpkg-dev file man-db jwm
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Pomurin's voice comes from Debian's contrib area, which the system's package
# sources may leave out: it is fetched into a cache of its own instead.
bash tools/sound/fetch_voice.sh >/dev/null

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
