#!/usr/bin/env bash
# Builds the Debian package from a build folder configured with -DCMAKE_INSTALL_PREFIX=/usr,
# installs it as a user would, checks the installed programs and files, and removes it again.
# Installing needs root or sudo: without either it says so and skips.
#
# Usage: tests/package/package_test.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo "SKIP: the package test installs a package and needs root or sudo without a password"
        exit 0
    fi
    as_root=(sudo)
fi
if dpkg-query -W -f='${Status}' saddleplot 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIP: saddleplot is installed on this machine; the test would replace and remove it"
    exit 0
fi

work=$(mktemp -d)
installed=
cleanup() {
    if [ -n "$installed" ]; then
        "${as_root[@]}" apt-get remove -y -qq saddleplot >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

version=$("$build/render/saddleplot-render" --version | cut -d' ' -f2)
package="$build/saddleplot_${version}_$(dpkg --print-architecture).deb"
rm -f "$package"
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
[ -f "$package" ] || fail "cpack made no $(basename "$package")"
for field in Section Maintainer Depends Description; do
    dpkg-deb --field "$package" "$field" | grep -q . || fail "the package has no $field"
done
echo "ok: $(basename "$package"), Depends: $(dpkg-deb --field "$package" Depends)"

installed=yes
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
for file in /usr/bin/saddleplot /usr/bin/saddleplot-render \
    /usr/share/saddleplot/help/help.htm /usr/share/saddleplot/help/default.png \
    /usr/share/icons/hicolor/48x48/apps/saddleplot.png \
    /usr/share/icons/hicolor/scalable/apps/saddleplot.svg; do
    [ -f "$file" ] || fail "$file is not installed"
done
echo "ok: installed"

# The programs as a user starts them: from another folder, with nothing of this shell's Qt
# settings.
cd "$work"
clean_env=(env -i "PATH=$PATH" "HOME=$work" LC_ALL=C.UTF-8)
for options in "" "--axes --inv"; do
    # shellcheck disable=SC2086 # the options are words
    "${clean_env[@]}" /usr/bin/saddleplot-render $options -o installed.png ||
        fail "the installed saddleplot-render $options failed"
    # shellcheck disable=SC2086
    "${clean_env[@]}" "$build/render/saddleplot-render" $options -o built.png
    cmp -s installed.png built.png ||
        fail "the installed saddleplot-render $options writes other bytes than the built one"
done
echo "ok: the installed saddleplot-render writes the built one's pictures"

desktop-file-validate /usr/share/applications/saddleplot.desktop || fail "desktop entry"
echo "ok: desktop entry"

for page in saddleplot saddleplot-render; do
    path=$(man -w "$page") || fail "no manual page $page(1)"
    echo "ok: man -w $page: $path"
done
man saddleplot-render 2>/dev/null | grep -q -- "--version" ||
    fail "saddleplot-render(1) does not show the options of --help"

answer=$(timeout 60 "${clean_env[@]}" QT_QPA_PLATFORM=offscreen \
    LD_PRELOAD="$build/tests/package/libhelp_probe.so" /usr/bin/saddleplot 2>/dev/null) || true
[ "$answer" = "opened /usr/share/saddleplot/help/help.htm" ] ||
    fail "the installed saddleplot, started in $work, did not open its installed help page: ${answer:-no answer}"
echo "ok: the installed saddleplot opens /usr/share/saddleplot/help/help.htm"

"${as_root[@]}" apt-get remove -y -qq saddleplot >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get remove"; }
installed=
[ ! -e /usr/bin/saddleplot-render ] || fail "apt-get remove left /usr/bin/saddleplot-render"
echo "ok: removed"
