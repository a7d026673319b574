#!/usr/bin/env bash
# The Debian package: CPack makes it from the build's install rules into a
# scratch folder; lintian finds no error in it (its warnings and notes are
# printed); it holds the game under its installed name and not the tools.
#
# Usage: package.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "${1:?usage: package.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "package: $tool is not installed"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "package: FAIL: $*"
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { cat "$work/cpack.log"; fail "cpack made no .deb"; }
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

dpkg-deb --field "$deb" Package Version Section Maintainer Depends
dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$work/files"
for file in ./usr/games/pomurin-escape ./usr/share/games/pomurin-escape/img/title/title2.png \
    ./usr/share/applications/pomurin-escape.desktop ./usr/share/man/man6/pomurin-escape.6.gz \
    ./usr/share/icons/hicolor/scalable/apps/pomurin-escape.svg \
    ./usr/share/doc/pomurin-escape/copyright ./usr/share/doc/pomurin-escape/changelog.gz; do
    grep -qxF "$file" "$work/files" || fail "the package does not hold $file"
done
! grep -E 'escape-replay|escape_tests|/usr/games/escape$' "$work/files" ||
    fail "the package holds a tool or test"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "the section is not games"
dpkg-deb --field "$deb" Depends | grep -q 'libsdl2' || fail "no library dependencies (shlibdeps)"

echo "== lintian"
lintian --allow-root --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"
echo "package: lintian: $(grep -c '^E: ' "$work/lintian.log") errors," \
    "$(grep -c '^W: ' "$work/lintian.log") warnings, $(grep -c '^I: ' "$work/lintian.log") notes"
