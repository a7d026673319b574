#!/usr/bin/env bash
# The desktop integration files pass their own validators: the menu entry
# (desktop-file-validate), the software centres' metainfo (appstreamcli,
# without the network) and the manual page (man's own warnings). The menu
# entry and the metainfo name the installed command and icon.
#
# Usage: desktop_files.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "${1:?usage: desktop_files.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
source=$(cd "${2:?usage: desktop_files.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
status=0
fail() {
    echo "desktop_files: FAIL: $*"
    status=1
}
for tool in desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || { echo "desktop_files: $tool is not installed"; exit 1; }
done

desktop="$source/dist/pomurin-escape.desktop"
id=$(sed -n 's/^GAME_APP_ID:INTERNAL=//p' "$build/CMakeCache.txt")
metainfo="$build/dist/$id.metainfo.xml"
manual="$build/dist/pomurin-escape.6"
[ -n "$id" ] && [ -f "$metainfo" ] || { echo "desktop_files: no metainfo in $build/dist"; exit 1; }
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"

echo "== desktop-file-validate $desktop"
desktop-file-validate "$desktop" || fail "the menu entry does not validate"
for line in "Exec=pomurin-escape" "Icon=pomurin-escape" "Categories=Game;AdventureGame;" \
    "StartupWMClass=pomurin-escape" "Name[ja]=脱出ゲーム ぽむりんと共に"; do
    grep -qxF "$line" "$desktop" || fail "the menu entry has no line '$line'"
done

echo "== appstreamcli validate --no-net $metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the metainfo does not validate"
grep -qF '<launchable type="desktop-id">pomurin-escape.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch pomurin-escape.desktop"

echo "== man --warnings $manual"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

exit $status
