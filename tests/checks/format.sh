#!/usr/bin/env bash
# The tree is formatted with the repository's .clang-format.
set -u
src="$2"
cd "$src" || exit 1
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tools tests -name '*.cpp' -o -name '*.h')
if clang-format --dry-run -Werror $files; then
  echo "formatted"
else
  echo "run: clang-format -i \$(git ls-files '*.cpp' '*.h')"
  exit 1
fi
