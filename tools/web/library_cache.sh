# Sourced by tools/web/deps.sh and tools/windows/deps.sh: the cache folder of
# one build of the libraries from Debian's source packages. The caller sets
# cache (the cache folder), packages (the source packages), toolchain (its
# compiler's version line) and recipe (bumped when its build changes).
library_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# library_cache_open: sets versions, deps (deps-KEY, keyed by the source
# versions, the toolchain and the recipe) and prefix. A build already done
# prints its prefix and ends the script; else, holding the cache's lock, deps
# starts anew and the sources are fetched into deps/src (srcdir finds them).
library_cache_open() {
  versions=$(bash "$library_here/sources.sh" "$cache" "${packages[@]}")
  local key
  key=$( (echo "$versions"; echo "$toolchain"; echo "recipe $recipe") | sha1sum | cut -c1-12)
  deps=$cache/deps-$key
  prefix=$deps/prefix
  if [ -f "$deps/done" ]; then
    echo "$prefix"
    exit 0
  fi
  exec 9>"$cache/deps.lock"
  flock 9
  if [ -f "$deps/done" ]; then
    echo "$prefix"
    exit 0
  fi

  rm -rf "$deps"
  mkdir -p "$deps/src" "$deps/obj" "$prefix/include" "$prefix/lib"
  { echo "$versions"; echo "$toolchain"; } >"$deps/versions.txt"

  apt_dir=$cache/apt
  # shellcheck source=private_apt.sh
  . "$library_here/private_apt.sh"
  local wanted=() name version
  while read -r name version; do wanted+=("$name=$version"); done <<<"$versions"
  (cd "$deps/src" && apt-get "${apt_opts[@]}" -q source "${wanted[@]}" >&2)
}

# srcdir NAME: the source tree of package NAME.
srcdir() { find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# library_cache_close: drops the sources and objects, marks the build done
# and prints the prefix.
library_cache_close() {
  rm -rf "$deps/obj" "$deps/src"
  touch "$deps/done"
  echo "$prefix"
}
