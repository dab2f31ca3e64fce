#!/usr/bin/env bash
# Builds the Debian package from a configured and built build folder, lists
# it, unpacks it into a temporary root, runs the unpacked program's --version
# and --help there, runs hardening-check on the packaged program (every line
# must say yes, but for the two explained below) and runs lintian on it (any
# error fails).
# Usage: scripts/check-package.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
id=org.tesmaryn.Tesmaryn

(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/package/tesmaryn_"$version"_*.deb)
echo "== $deb"
dpkg-deb -I "$deb" control
dpkg-deb -c "$deb"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/bin/tesmaryn usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/16x16/apps/$id.png \
    usr/share/icons/hicolor/48x48/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/man/man1/tesmaryn.1.gz usr/share/doc/tesmaryn/copyright usr/share/doc/tesmaryn/changelog.gz; do
    grep -qx "./$path" <<< "$listing" || { echo "missing from the package: /$path"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "Depends lacks the Qt libraries"; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
# One application id everywhere: the entry names the icon, the metainfo the entry.
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop"
grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml"
# No display is needed for these: they answer before any window exists.
got=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$root/usr/bin/tesmaryn" --version)
[ "$got" = "tesmaryn $version" ] || { echo "--version printed: $got"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$root/usr/bin/tesmaryn" --help | grep -q -- '--version'
if env -u DISPLAY "$root/usr/bin/tesmaryn" --no-such-option > "$root/out" 2>&1; then
    echo "an unknown option was accepted"; exit 1
fi
grep -q -- '--help' "$root/out" || { echo "an unknown option did not print the usage"; cat "$root/out"; exit 1; }
echo "unpacked tesmaryn --version: $got"

echo "== hardening-check"
# Its exit status says no for the lines explained below: each line is judged here.
report=$(hardening-check "$root/usr/bin/tesmaryn" | tail -n +2 || true)
echo "$report"
while IFS= read -r line; do
    case "$line" in
    *": yes"*) ;;
    # The probes appear only in functions whose frame passes a page or has
    # a variable size: the program has none. The binary cannot show the
    # flag then, so every compile of the build must have been given it.
    " Stack clash protection: unknown, no -fstack-clash-protection instructions found")
        # The compile flags (those of the link name no language standard).
        flags=$(grep -hE '^ *(CXX_)?FLAGS = .*-std=' "$build/build.ninja" "$build"/CMakeFiles/*.dir/flags.make 2>/dev/null || true)
        [ -n "$flags" ] || { echo "no compile flags found in $build"; exit 1; }
        if grep -qv -- '-fstack-clash-protection' <<< "$flags"; then
            echo "compiled without -fstack-clash-protection:"; grep -v -- '-fstack-clash-protection' <<< "$flags" | head -3; exit 1
        fi ;;
    # The property is set only when every linked object has it; Debian 12's
    # C library start files (crti.o) do not. Every object of the program's
    # own must have it.
    " Control flow integrity: no, not found!")
        if readelf -n /usr/lib/x86_64-linux-gnu/crti.o | grep -q 'IBT, SHSTK'; then
            echo "the C library's start files have control-flow protection, the program not"; exit 1
        fi
        objects=$(find "$build/CMakeFiles" -path '*/tesmaryn*.dir/*' -name '*.o')
        [ -n "$objects" ] || { echo "no object of the program in $build"; exit 1; }
        for o in $objects; do
            readelf -n "$o" | grep -q 'x86 feature: IBT, SHSTK' || { echo "no control-flow protection: $o"; exit 1; }
        done ;;
    *) echo "not hardened: $line"; exit 1 ;;
    esac
done <<< "$report"

echo "== lintian"
lintian --fail-on error --display-level '>=warning' "$deb"
echo "lintian: no errors"
