# Shared by run.sh, test.sh and package.sh: the Debian packages the program
# needs, those that build and check its own package (devscripts brings
# hardening-check), clang with libFuzzer for the sanitizer build (llvm-14
# brings the symbolizer that names the lines in a sanitizer's report), and a
# real X display with a window manager for the display tests.
PACKAGES="build-essential cmake ninja-build qt6-base-dev libxcb1-dev libsqlite3-dev libstemmer-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox x11-utils fonts-dejavu-core dpkg-dev file desktop-file-utils appstream lintian devscripts clang-14 libfuzzer-14-dev libclang-rt-14-dev llvm-14"

ensure_packages() {
    local missing=""
    for p in $PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}
