#!/usr/bin/env bash
# Installs the Debian packages that Pavo needs, when missing: by default what building and
# playing it needs and nothing more; --test adds the tools of the tests, --tools those of the
# resource maker.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev libpugixml-dev libsqlite3-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  # The labels' face, found through fontconfig's library.
  fonts-sil-andika libfontconfig-dev
  # The desktop share offers a picture to the e-mail composer (xdg-email) or opens its folder;
  # photos go to the pictures folder that xdg-user-dirs names.
  xdg-utils xdg-user-dirs
)
case "${1:-}" in
  --test)
    # The clang build under the sanitizers, GoogleTest and Google Benchmark, the fallback
    # face, the format check, the window tests (python3 reads their headless dumps) and the
    # resource tools.
    packages+=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-dejavu-core clang-format-14 xvfb x11-utils xdotool python3 imagemagick ffmpeg sox)
    # The voice check speaks every text again and compares it with the committed clip.
    packages+=(espeak-ng)
    # The validators of the desktop entry and the metadata, and the translators' tools
    # (prop2po, po2prop) the translation round trip runs.
    packages+=(desktop-file-utils appstream translate-toolkit)
    ;;
  --tools)
    # What tools/make_resources.py draws and checks with.
    packages+=(python3 python3-cairo sox ffmpeg imagemagick espeak-ng)
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
