#!/usr/bin/env bash
# Builds the Debian package from a build folder configured as most people and packaging
# scripts do, with no install prefix given; checks that everything in it lies under /usr, that
# lintian finds no error or warning and that the software-centre entry is valid; checks that a
# copy installed under another prefix finds its help page; then installs the package as a user
# would, checks the installed programs and files, and removes it again. Installing needs root
# or sudo: without either, the steps before it still run.
#
# Usage: tests/package/package_test.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
app_id=io.github.saddleplot.saddleplot

work=$(mktemp -d)
installed=
as_root=()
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

# The programs as a user starts them: from another folder, with nothing of this shell's Qt
# settings.
clean_env=(env -i "PATH=$PATH" "HOME=$work" LC_ALL=C.UTF-8)

# help_page_opened PROGRAM: the page the window program opens on «Справка», as the probe
# loaded into it tells.
help_page_opened() {
    (cd "$work" && timeout 60 "${clean_env[@]}" QT_QPA_PLATFORM=offscreen \
        LD_PRELOAD="$build/tests/package/libhelp_probe.so" "$1" 2>/dev/null) || true
}

version=$("$build/render/saddleplot-render" --version | cut -d' ' -f2)
package="$build/saddleplot_${version}_$(dpkg --print-architecture).deb"
rm -f "$package"
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
[ -f "$package" ] || fail "cpack made no $(basename "$package")"
for field in Section Maintainer Depends Description; do
    # not through grep -q, which may close the pipe while dpkg-deb still writes
    [ -n "$(dpkg-deb --field "$package" "$field")" ] || fail "the package has no $field"
done
echo "ok: $(basename "$package"), Depends: $(dpkg-deb --field "$package" Depends)"

# Debian packages live under /usr; /usr/local is the local administrator's.
dpkg-deb --contents "$package" | awk '{print substr($6, 2)}' >"$work/contents"
outside=$(grep -v -e '^/$' -e '^/usr/$' -e '^/usr/' "$work/contents" || true)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
! grep -q '^/usr/local' "$work/contents" || fail "the package installs under /usr/local"
echo "ok: every file under /usr"

# Errors and warnings fail; the info tags left are listed for the reader.
lintian --fail-on error,warning --display-info "$package" || fail "lintian"
echo "ok: lintian"

# One binary for every layout: a copy installed under another prefix finds its own help page.
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }
answer=$(help_page_opened "$work/prefix/bin/saddleplot")
[ "$answer" = "opened $work/prefix/share/saddleplot/help/help.htm" ] ||
    fail "saddleplot installed under $work/prefix did not open its help page: ${answer:-no answer}"
echo "ok: installed under another prefix, saddleplot opens its own help page"

if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo "SKIP: installing the package needs root or sudo without a password"
        exit 0
    fi
    as_root=(sudo)
fi
if dpkg-query -W -f='${Status}' saddleplot 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIP: saddleplot is installed on this machine; the test would replace and remove it"
    exit 0
fi

installed=yes
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
for file in /usr/bin/saddleplot /usr/bin/saddleplot-render \
    /usr/share/saddleplot/help/help.htm /usr/share/saddleplot/help/default.png \
    /usr/share/icons/hicolor/48x48/apps/saddleplot.png \
    /usr/share/icons/hicolor/scalable/apps/saddleplot.svg \
    /usr/share/doc/saddleplot/copyright /usr/share/doc/saddleplot/changelog.gz; do
    [ -f "$file" ] || fail "$file is not installed"
done
echo "ok: installed"

cd "$work"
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

desktop-file-validate "/usr/share/applications/$app_id.desktop" || fail "desktop entry"
echo "ok: desktop entry"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the software-centre entry"
echo "ok: software-centre entry"

for page in saddleplot saddleplot-render; do
    path=$(man -w "$page") || fail "no manual page $page(1)"
    echo "ok: man -w $page: $path"
done
man saddleplot-render 2>/dev/null | grep -q -- "--version" ||
    fail "saddleplot-render(1) does not show the options of --help"

answer=$(help_page_opened /usr/bin/saddleplot)
[ "$answer" = "opened /usr/share/saddleplot/help/help.htm" ] ||
    fail "the installed saddleplot, started in $work, did not open its installed help page: ${answer:-no answer}"
echo "ok: the installed saddleplot opens /usr/share/saddleplot/help/help.htm"

"${as_root[@]}" apt-get remove -y -qq saddleplot >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get remove"; }
installed=
[ ! -e /usr/bin/saddleplot-render ] || fail "apt-get remove left /usr/bin/saddleplot-render"
echo "ok: removed"
