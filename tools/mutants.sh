#!/usr/bin/env bash
# The mutation audit: makes each fault of a list (tools/mutants.txt) alone in
# a copy of the game, rebuilds, runs every unit test and scenario, and says
# whether the tests caught it (killed) or not (survived). A maintainer's tool,
# not part of the test suite: it takes a long while (a rebuild and a test run
# per fault).
#
#   bash tools/mutants.sh [--list FILE] [--work DIR] [--commit REV] [--sounds-from BUILD]
#                         [--check] [NAME...]
#
# --list   the faults (default tools/mutants.txt of this tree)
# --work   where the copy and its build live between runs (default
#          ${TMPDIR:-/tmp}/escape-mutants); a second run reuses both
# --commit the commit whose tests are audited (default HEAD), e.g. the one
#          before new tests, for the figure they started from
# --sounds-from  a build of the same voice texts and tunes (build/ of this
#          tree) whose sound/ and voice-readings/ seed the copy's first build:
#          Open JTalk speaks the 166 lines slowly. A fault in the sounds'
#          sources needs a copy built without it.
# --check  only checks that every fault still applies (its text occurs once)
# NAME     only these faults
#
# The copy is a clone of this repository's committed HEAD: commit the tests
# to be audited first. The user's tree is never touched. The unit tests run
# as one process (`escape_tests`, the same tests that ctest runs one by one),
# then the scenarios through ctest; both stop at the first failure. The tests
# of the fault's own file run once before the rest, to catch it sooner. The
# report goes to stdout and WORK/report.txt.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
list="$here/tools/mutants.txt"
work="${TMPDIR:-/tmp}/escape-mutants"
sounds_from=""
commit=HEAD
check_only=0
only=()
while [ $# -gt 0 ]; do
  case "$1" in
    --list) list=$(realpath "$2"); shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --commit) commit="$2"; shift 2 ;;
    --sounds-from) sounds_from=$(realpath "$2"); shift 2 ;;
    --check) check_only=1; shift ;;
    -h|--help) sed -n '2,27p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "mutants: unknown option $1" >&2; exit 2 ;;
    *) only+=("$1"); shift ;;
  esac
done

# Applies one fault to the tree at $1: exit 0 applied, 3 stale (its text is
# not in the file exactly once), 4 no such fault. With --dry, only checks.
apply() {
  python3 - "$list" "$@" <<'EOF'
import re, sys
listfile, root, name = sys.argv[1], sys.argv[2], sys.argv[3]
dry = len(sys.argv) > 4
def unescape(s):
    return re.sub(r'\\(.)', lambda m: '\n' if m.group(1) == 'n' else m.group(1), s)
for block in re.split(r'\n\s*\n', open(listfile, encoding='utf-8').read()):
    fields = {}
    for line in block.splitlines():
        if line.startswith('#') or not line.strip():
            continue
        key, _, value = line.partition(' ')
        fields[key] = value.lstrip(' ')
    if fields.get('fault') != name:
        continue
    path = root + '/' + fields['file']
    try:
        text = open(path, encoding='utf-8').read()
    except OSError:
        print('no file ' + fields['file']); sys.exit(3)
    old, new = unescape(fields['from']), unescape(fields.get('to', ''))
    count = text.count(old)
    if count != 1:
        print('its text occurs %d times in %s' % (count, fields['file'])); sys.exit(3)
    if not dry:
        open(path, 'w', encoding='utf-8').write(text.replace(old, new))
    print(fields['file'])
    sys.exit(0)
print('no fault named ' + name); sys.exit(4)
EOF
}

names=()
while read -r n; do names+=("$n"); done < <(sed -n 's/^fault  *\([^ ]*\).*/\1/p' "$list")
if [ ${#only[@]} -gt 0 ]; then names=("${only[@]}"); fi
dupes=$(sed -n 's/^fault  *\([^ ]*\).*/\1/p' "$list" | sort | uniq -d)
if [ -n "$dupes" ]; then echo "mutants: names used twice: $dupes" >&2; exit 2; fi

if [ $check_only = 1 ]; then
  bad=0
  for n in "${names[@]}"; do
    if ! why=$(apply "$here" "$n" --dry); then echo "stale  $n: $why"; bad=1; fi
  done
  [ $bad = 0 ] && echo "all ${#names[@]} faults apply"
  exit $bad
fi

# --- The copy and its build --------------------------------------------------

src="$work/src"
build="$src/build"
mkdir -p "$work"
head=$(git -C "$here" rev-parse "$commit^{commit}")
if [ ! -d "$src/.git" ]; then
  git clone --quiet --no-local "$here" "$src"
fi
git -C "$src" fetch --quiet "$here" "$head"
git -C "$src" checkout --quiet --force --detach "$head"
git -C "$src" clean --quiet -fd -e build

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1
fi
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# The first build makes everything; a fault's rebuild only what the tests
# run: the unit tests, the replay tool, and the pictures and sounds (made
# again only when the fault is in what they are made from).
build_all() { nice -n 10 cmake --build "$build" -j2 >"$work/build.log" 2>&1; }
build_tested() {
  nice -n 10 cmake --build "$build" -j2 --target escape_tests escape-replay assets \
    >"$work/build.log" 2>&1
}

# The test suites of the unit test files named after the fault's file or
# including it, as a filter for escape_tests; empty when there are none.
# They run first, so that a caught fault is known in seconds.
near_tests() {
  local file=$1 base header suites=()
  base=$(basename "$file"); base=${base%.*}
  header=${file#src/}; header=${header%.*}.h
  for t in "$src"/tests/unit/*_test.cpp; do
    local name; name=$(basename "$t" _test.cpp)
    if [[ $name == "$base" ]] || grep -q "#include \"$header\"" "$t"; then
      while read -r suite; do suites+=("*$suite.*"); done \
        < <(sed -n 's/^TEST\(_F\|_P\)\?(\([A-Za-z0-9_]*\),.*/\2/p' "$t" | sort -u)
    fi
  done
  local IFS=:
  echo "${suites[*]}"
}

# Every unit test in one process, then every scenario; the first failure
# ends the run. Prints what failed first; exit 1 when something failed.
run_tests() {
  local limit=$1 near=${2:-} out
  if [ -n "$near" ]; then
    out=$(cd "$build" && timeout "$limit" nice -n 10 ./escape_tests --gtest_fail_fast \
          --gtest_brief=1 --gtest_filter="$near" 2>&1) || {
      local failed
      failed=$(grep -m1 -o '^\[  FAILED  \] [^ ,(]*' <<<"$out" | sed 's/^\[  FAILED  \] //')
      echo "unit ${failed:-(crash or timeout)}"
      return 1
    }
  fi
  out=$(cd "$build" && timeout "$limit" nice -n 10 ./escape_tests --gtest_fail_fast \
        --gtest_brief=1 2>&1) || {
    local failed
    failed=$(grep -m1 -o '^\[  FAILED  \] [^ ,(]*' <<<"$out" | sed 's/^\[  FAILED  \] //')
    echo "unit ${failed:-(crash or timeout)}"
    return 1
  }
  out=$(timeout "$limit" nice -n 10 ctest --test-dir "$build" -R '^scenario\.' \
        --stop-on-failure --timeout "$limit" 2>&1) || {
    local failed
    failed=$(sed -n '/The following tests FAILED/,$p' <<<"$out" | grep -m1 -o 'scenario\.[^ ]*')
    echo "scenario ${failed:-(unknown)}"
    return 1
  }
  return 0
}

echo "mutants: building the copy in $src (commit ${head:0:10})"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  >"$work/configure.log" 2>&1
if [ -n "$sounds_from" ]; then
  # Newer than the copy's sources, so that the build takes them as made.
  for d in sound voice-readings; do
    [ -d "$sounds_from/$d" ] || continue
    mkdir -p "$build/$d"
    cp -rn "$sounds_from/$d/." "$build/$d/"
    find "$build/$d" -type f -exec touch {} +
  done
fi
build_all || { echo "mutants: the unchanged copy does not build ($work/build.log)" >&2; exit 1; }
start=$(date +%s)
if ! why=$(run_tests 1800); then
  echo "mutants: the unchanged copy fails its tests ($why); fix that first" >&2
  exit 1
fi
base=$(( $(date +%s) - start ))
limit=$(( base * 3 + 60 ))
echo "mutants: the unchanged copy passes in ${base}s; a fault's run stops after ${limit}s"

# --- One fault at a time ---------------------------------------------------------

report="$work/report.txt"
: >"$report"
killed=0 survived=0 stale=0
survivors=()
for n in "${names[@]}"; do
  if ! file=$(apply "$src" "$n"); then
    line="stale     $n: $file"
    stale=$((stale + 1))
  elif ! build_tested; then
    line="killed    $n (the build)"
    killed=$((killed + 1))
  elif why=$(run_tests "$limit" "$(near_tests "$file")"); then
    line="SURVIVED  $n"
    survived=$((survived + 1))
    survivors+=("$n")
  else
    line="killed    $n ($why)"
    killed=$((killed + 1))
  fi
  echo "$line" | tee -a "$report"
  git -C "$src" checkout --quiet -- .
done

total=$((killed + survived))
{
  echo
  if [ $total -gt 0 ]; then
    echo "killed $killed of $total ($(( (killed * 1000 / total + 5) / 10 )) %)"
  fi
  [ $stale -gt 0 ] && echo "stale: $stale (rewrite them against the code as it is now)"
  if [ ${#survivors[@]} -gt 0 ]; then
    echo "survivors:"
    for n in "${survivors[@]}"; do
      echo "  $n: $(awk -v n="$n" '$1 == "fault" && $2 == n {f = 1; next}
                                   f && $1 == "what" {sub(/^what +/, ""); print; exit}' "$list")"
    done
  fi
} | tee -a "$report"
# The copy and its build stay for the next run, which rebuilds what the last
# fault touched.
