# Shared by run.sh and test.sh: Debian packages and the build.

# What building and running needs on a fresh Debian or Ubuntu machine.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev libxkbcommon-dev
    libx11-dev libxcb1-dev libfontconfig-dev libfreetype-dev libharfbuzz-dev libfribidi-dev
    pkg-config qt6-qpa-plugins fontconfig fonts-dejavu-core libicu-dev)
# Qt's translation tools and their CMake functions, which turn translations/ into
# the .qm files linked in, and Qt's own translations, for its dialogs and buttons.
BUILD_PACKAGES+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# What the tests need besides: interface fonts whose captions must fit, an X
# server, tools to look at its windows, the validators for the desktop files
# and xdg-mime to ask which program opens a font, and fontTools to make broken
# font files.
TEST_PACKAGES=(fonts-liberation2 fonts-blankenburg fonts-cantarell fonts-noto-core xvfb xauth
    x11-utils imagemagick desktop-file-utils xdg-utils appstream python3-fonttools)
# The sample painter's tests: a face for each script and format, and bdftopcf.
TEST_PACKAGES+=(fonts-dejavu-extra fonts-freefont-ttf fonts-wqy-microhei fonts-urw-base35
    fonts-noto-color-emoji xfonts-utils)
# The end-to-end tests: a private D-Bus session with the accessibility bus,
# AT-SPI for Debian's Python, and a keyboard.
TEST_PACKAGES+=(dbus at-spi2-core python3-pyatspi xdotool)
# A desktop theme that sets the interface font once the program runs.
TEST_PACKAGES+=(qt6ct)
# Monospaced faces whose spacing fontconfig leaves unset. fonts-noto-cjk, at
# 56 MB, is left out: a generated face stands for its Noto Sans Mono CJK.
TEST_PACKAGES+=(fonts-noto-mono fonts-texgyre)
# The locales the tests run in, as a German or French desktop would; made with
# localedef from the locales package's sources when the machine lacks them.
TEST_PACKAGES+=(locales)
TEST_LOCALES=(de_DE.UTF-8 fr_FR.UTF-8)
# The font engine's fuzz target: clang with libFuzzer's runtime, which clang-14
# only recommends and --no-install-recommends would leave out.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}"
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            apt=(sudo apt-get)
        else
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

ensure_locales() {
    local name known
    known=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
    for name in "$@"; do
        grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$name" | sed 's/utf-8/utf8/')" <<<"$known" &&
            continue
        echo "Making the locale $name"
        local run=()
        [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1 && run=(sudo)
        "${run[@]}" localedef -i "${name%%.*}" -f UTF-8 "$name" ||
            echo "Could not make the locale $name: the test that needs it runs without" >&2
    done
}

# Configures and builds with a preset of CMakePresets.json: "default" into
# build/, "asan" into build-asan/, "fuzz" (the engine and its fuzz target) into build-fuzz/. Further arguments name the targets to build;
# without them everything is built.
build_project() {
    local preset=${1:-default}
    shift || true
    local targets=()
    (($#)) && targets=(--target "$@")
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" "${targets[@]}"
}
