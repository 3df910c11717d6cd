#!/usr/bin/env bash
# Builds the Debian package and the source tarball from an existing build tree and checks
# them as a user would meet them: lintian, the programs run from an unpacked copy, the menu
# entry and software-centre files, the manual pages, the bash completion.
#   scripts/package-check.sh [BUILD_DIR]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
sim_pid=""
trap '[ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT

failures=0
fail() {
  echo "package-check: FAIL: $*" >&2
  failures=$((failures + 1))
}
step() { echo "package-check: $*"; }

version=$(sed -n 's/^project(corvane VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "package-check: no project version in CMakeLists.txt" >&2; exit 1; }

step "cpack: the Debian package and the source tarball of $version"
rm -f "$build"/corvane_*.deb "$build"/corvane-*.tar.xz
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1 &&
  cpack --config CPackSourceConfig.cmake >>"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  exit 1
}
deb=$build/corvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "package-check: $deb was not made" >&2; exit 1; }

step "source tarball"
tarball=$build/corvane-$version.tar.xz
tar -tJf "$tarball" >"$work/source-files"
grep -qx "corvane-$version/CMakeLists.txt" "$work/source-files" || fail "the source tarball lacks CMakeLists.txt"
grep -qx "corvane-$version/LICENSE" "$work/source-files" || fail "the source tarball lacks LICENSE"
if grep -E "^corvane-$version/(build[^/]*|\.git)/" "$work/source-files" | head -n 3 | grep -q .; then
  fail "the source tarball holds build trees or git's own files"
fi

step "control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), project $version"
[ "$(field Section)" = utils ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
depends=$(field Depends)
for library in libc6 libstdc++6 libcups2; do
  grep -Fq ", $library " <<<", $depends " || grep -Fq ", $library," <<<", $depends," ||
    fail "Depends lacks $library: $depends"
done

step "version everywhere the release is named"
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/debian/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "packaging/debian/changelog says $changelog_version"
grep -q "^Corvane $version " "$source_dir/NEWS" || fail "NEWS has no entry for $version"
grep -q "<release version=\"$version\"" "$source_dir"/packaging/*.metainfo.xml || fail "metainfo has no release $version"
for page in "$source_dir"/docs/man/*.1; do
  grep -q "^\.TH .*\"Corvane $version\"" "$page" || fail "$(basename "$page") is not marked Corvane $version"
done

step "lintian"
# --fail-on warning: a warning the overrides file does not explain is a failure.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1; then
  cat "$work/lintian" >&2
  fail "lintian"
fi
grep -Ev '^(N:|running with root privileges)' "$work/lintian" || true

step "apt would install it from what Debian offers"
if ! apt-get install --simulate -q "$deb" >"$work/apt" 2>&1; then
  cat "$work/apt" >&2
  fail "apt-get cannot install the package"
fi

step "unpacked into a scratch root"
root=$work/root
dpkg -x "$deb" "$root"
if find "$root" -mindepth 1 -maxdepth 1 ! -name usr | grep -q .; then
  fail "files outside /usr: $(find "$root" -mindepth 1 -maxdepth 1 ! -name usr | tr '\n' ' ')"
fi
bin=$root/usr/bin
programs=(corvane-cli corvane-printer-sim)
[ -x "$bin/corvane" ] && programs=(corvane "${programs[@]}")

# The first line of --version is "PROGRAM VERSION".
check_version() {
  local program=$1 first
  shift
  first=$("$@" "$bin/$program" --version 2>&1 | head -n 1) || true
  [ "$first" = "$program $version" ] || fail "$program --version said: $first"
}
# Run where nothing of the build tree can be found.
isolated=(env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8)
mkdir -p "$work/home"
if "$bin/corvane-cli" --help 2>&1 | grep -q -- '--version'; then
  check_version corvane-cli "${isolated[@]}"
else
  step "skipped: corvane-cli --version (not offered yet)"
fi
check_version corvane-printer-sim "${isolated[@]}"
if [ -x "$bin/corvane" ]; then
  check_version corvane "${isolated[@]}" QT_QPA_PLATFORM=offscreen
else
  step "skipped: corvane --version (the window program is not built)"
fi

models=$("${isolated[@]}" "$bin/corvane-cli" models) || fail "corvane-cli models failed"
[ "$(wc -l <<<"$models")" -eq 12 ] || fail "corvane-cli models gave $(wc -l <<<"$models") lines"
[ "$(head -n 1 <<<"$models")" = $'0\tLP-100' ] || fail "corvane-cli models began: $(head -n 1 <<<"$models")"

# The installed tools talk to each other.
"${isolated[@]}" "$bin/corvane-printer-sim" --port 0 --serial-number PKG0000042 >"$work/port" &
sim_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(head -n 1 "$work/port")
information=$("${isolated[@]}" "$bin/corvane-cli" receive --scope information --yes --net "127.0.0.1:$port" 2>&1) ||
  fail "installed corvane-cli could not receive from the installed simulator: $information"
grep -q "^Serial Number: PKG0000042" <<<"$information" || fail "receive said: $information"
kill "$sim_pid"
wait "$sim_pid" 2>/dev/null || true
sim_pid=""

# Nothing may be written beside the installed programs.
if [ "$(find "$bin" -mindepth 1 | wc -l)" -ne "${#programs[@]}" ]; then
  fail "files appeared in usr/bin: $(ls "$bin" | tr '\n' ' ')"
fi

step "desktop entry and software-centre listing"
# Hints (such as adding the Settings menu beside Utility) are advice, not faults.
desktop-file-validate "$source_dir/packaging/corvane.desktop" >"$work/desktop" 2>&1 || {
  cat "$work/desktop" >&2
  fail "desktop-file-validate"
}
appstreamcli validate --no-net "$source_dir"/packaging/*.metainfo.xml >"$work/appstream" 2>&1 || {
  cat "$work/appstream" >&2
  fail "appstreamcli validate"
}
# The project has no web address yet: a listing that named one (a homepage, screenshots) would
# point software centres at pages that do not exist, and fail the validation that fetches them.
! grep -En 'https?://' "$source_dir"/packaging/*.metainfo.xml || fail "the metainfo names a web address"
# The 256 px icon is rendered from the drawing; without the window program it stays in the
# build tree, and is looked at there.
png=$build/packaging/generated/corvane.png
if [ -x "$bin/corvane" ]; then
  for file in share/applications/corvane.desktop share/metainfo/org.example.corvane.metainfo.xml \
    share/icons/hicolor/scalable/apps/corvane.svg share/icons/hicolor/256x256/apps/corvane.png; do
    [ -f "$root/usr/$file" ] || fail "the package lacks /usr/$file"
  done
  png=$root/usr/share/icons/hicolor/256x256/apps/corvane.png
  # The listing, its launchable and its icon, as a software centre finds them.
  appstreamcli validate-tree --no-net "$root/usr" >"$work/appstream-tree" 2>&1 || {
    cat "$work/appstream-tree" >&2
    fail "appstreamcli validate-tree"
  }
else
  step "skipped: the menu entry, icon and listing in the package (the window program is not built)"
fi
if [ -f "$png" ]; then
  file -b "$png" | grep -q '^PNG image data, 256 x 256' || fail "corvane.png: $(file -b "$png")"
else
  fail "no 256 px icon at $png"
fi

step "manual pages"
for program in "${programs[@]}"; do
  [ -f "$root/usr/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done
# Every page, also one whose program is not built.
for page in "$source_dir"/docs/man/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $(basename "$page"): $warnings"
done

# Every command and option the programs offer is in their pages.
rendered() { MANWIDTH=200 man -l "$root/usr/share/man/man1/$1.1.gz" 2>/dev/null | col -b; }
options_of() { sed -n 's/^[[:space:]]\{1,\}\(-[^[:space:]]*\).*/\1/p' | tr ',' '\n' | grep -- '^--' | sort -u; }
cli_page=$(rendered corvane-cli)
mapfile -t commands < <("$bin/corvane-cli" --help | sed -n '/^Subcommands:/,/^$/s/^[[:space:]]\{1,\}\([a-z][-a-z]*\).*/\1/p')
[ "${#commands[@]}" -gt 0 ] || fail "corvane-cli --help lists no commands"
for command in "${commands[@]}"; do
  grep -Eq "(^|[[:space:]])$command([[:space:]]|$)" <<<"$cli_page" || fail "corvane-cli.1 does not describe $command"
  while read -r option; do
    grep -q -- "$option" <<<"$cli_page" || fail "corvane-cli.1 does not describe $command $option"
  done < <("$bin/corvane-cli" "$command" --help | options_of)
done
while read -r option; do
  grep -q -- "$option" <<<"$cli_page" || fail "corvane-cli.1 does not describe $option"
done < <("$bin/corvane-cli" --help | options_of)
# The other programs have no commands: every option of their --help.
for program in "${programs[@]}"; do
  [ "$program" != corvane-cli ] || continue
  page_text=$(rendered "$program")
  while read -r option; do
    grep -q -- "$option" <<<"$page_text" || fail "$program.1 does not describe $option"
  done < <(QT_QPA_PLATFORM=offscreen "$bin/$program" --help | options_of)
done

step "bash completion"
completion=$root/usr/share/bash-completion/completions/corvane-cli
# Completes "corvane-cli WORDS..." (the last word being typed) with the installed program.
complete_words() {
  (cd "$work/home" && PATH=$bin:$PATH bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$0"
    COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _corvane_cli
    printf "%s\n" "${COMPREPLY[@]}"' "$completion" corvane-cli "$@") | sort | tr '\n' ' '
}
expect_completion() {
  local expected=$1 got
  shift
  got=$(complete_words "$@")
  [ "$got" = "$expected" ] || fail "completing 'corvane-cli $*' gave '$got', not '$expected'"
}
expect_completion "$(printf '%s\n' "${commands[@]}" | sort | tr '\n' ' ')" ""
expect_completion "receive " rec
expect_completion "advanced all information standard " receive --scope ""
expect_completion "check load " parse x --mode ""
expect_completion "--japanese --jobs --json " send x.prn --j
expect_completion "1 10 11 " send x.prn --model 1
expect_completion "LP-100 LP-100Z " send x.prn --model lp-1
expect_completion "--version " --vers
expect_completion " " send x.prn --vers
expect_completion "serial: " send x.prn se
expect_completion "115200\\ 8\\ 1\\ N\\ H 19200\\ 8\\ 1\\ N\\ X " send x.prn --com-set 1

if ((failures)); then
  echo "package-check: $failures check(s) failed" >&2
  exit 1
fi
step "all checks passed: $deb"
