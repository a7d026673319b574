#!/usr/bin/env bash
# fetch_voice.sh [CACHE_DIR]
#
# Fetches Pomurin's voice, the HTS voice of Debian's contrib package
# hts-voice-nitech-jp-atr503-m001, into the cache folder (by default
# ~/.cache/pomurin-escape-voice, shared by every clone) and prints the path of
# its .htsvoice file on the last line. The system's package sources stay as
# they are: apt works on a private state in the cache folder, this machine's
# own Debian entries with the contrib component added, and the package is
# only downloaded and unpacked there with dpkg-deb -x, never installed.
set -euo pipefail
cache=${1:-${POMURIN_VOICE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pomurin-escape-voice}}
package=hts-voice-nitech-jp-atr503-m001
root=$cache/$package
voice=$root/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice

if [ -f "$voice" ]; then
  echo "$voice"
  exit 0
fi
mkdir -p "$cache"
exec 9>"$cache/fetch.lock"
flock 9
if [ -f "$voice" ]; then
  echo "$voice"
  exit 0
fi

apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
# shellcheck source=../web/private_apt.sh
. "$(dirname "$0")/../web/private_apt.sh"

# This machine's Debian entries (deb822 or one-line form), binary packages
# only, each with contrib beside its other components.
list=$apt_dir/sources.list.d/debian-contrib.sources
: >"$list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian' "$f" || continue
  awk '/^Components:/ && !/ contrib( |$)/ { $0 = $0 " contrib" } { print }' "$f" >>"$list"
  echo >>"$list"
done
: >"$apt_dir/sources.list"
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb .*debian' /etc/apt/sources.list |
    awk '!/ contrib( |$)/ { $0 = $0 " contrib" } { print }' >"$apt_dir/sources.list" || true
fi
if ! [ -s "$apt_dir/sources.list" ] && ! [ -s "$list" ]; then
  echo "fetch_voice: this machine has no Debian package sources to fetch $package from" >&2
  exit 1
fi

echo "Fetching Pomurin's voice ($package, Debian contrib) into $cache" >&2
apt-get "${apt_opts[@]}" -q update >&2
rm -f "$apt_dir/archives/${package}"_*.deb
(cd "$apt_dir/archives" && apt-get "${apt_opts[@]}" -q download "$package" >&2)
deb=$(find "$apt_dir/archives" -maxdepth 1 -name "${package}_*.deb" | head -1)
[ -n "$deb" ] || {
  echo "fetch_voice: apt downloaded no $package" >&2
  exit 1
}

# Unpacked beside the final folder and renamed into place, so an interrupted
# run leaves no half voice behind.
rm -rf "$root.part"
dpkg-deb -x "$deb" "$root.part"
[ -f "$root.part${voice#"$root"}" ] || {
  echo "fetch_voice: $deb holds no ${voice#"$root"}" >&2
  exit 1
}
rm -rf "$root"
mv "$root.part" "$root"
# The package lists and the package itself are not needed again.
rm -rf "$apt_dir"
echo "$voice"
