#!/usr/bin/env bash
# Fetches Debian's own source packages of the libraries the web build needs,
# through a private apt state in the cache folder: the deb-src twins of this
# machine's Debian entries, so the system's apt configuration stays as it is.
# Usage: sources.sh CACHE_DIR PACKAGE...   (prints "package version" lines)
set -euo pipefail
cache=$1
shift
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"

# The Debian entries of this machine (deb822 or one-line form), as deb-src.
: >"$apt_dir/sources.list.d/debian-src.sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian' "$f" || continue
  sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$apt_dir/sources.list.d/debian-src.sources"
  echo >>"$apt_dir/sources.list.d/debian-src.sources"
done
: >"$apt_dir/sources.list"
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt_dir/sources.list" || true
fi

# shellcheck source=private_apt.sh
. "$(dirname "$0")/private_apt.sh"
if [ ! -f "$apt_dir/updated" ] || [ -n "$(find "$apt_dir/updated" -mtime +7)" ]; then
  apt-get "${apt_opts[@]}" -q update >&2
  touch "$apt_dir/updated"
fi
for package in "$@"; do
  version=$(apt-cache "${apt_opts[@]}" showsrc "$package" | awk '/^Version:/ {print $2}' | sort -V | tail -1)
  echo "$package $version"
done
