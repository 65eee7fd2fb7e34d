#!/bin/sh
# Installs the Debian packages the build needs, when some are missing.
# Sourced by ./run and ./test.
VEXAL_PACKAGES="build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev \
libbenchmark-dev nlohmann-json3-dev locales \
qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-noto-cjk fonts-arphic-uming fonts-dejavu-core xvfb xauth poppler-utils \
desktop-file-utils libxml2-utils shared-mime-info \
libzip-dev libpugixml-dev libxlsxwriter-dev libchm-dev fp-utils libgraphviz-dev libeigen3-dev python3-docx python3-openpyxl \
libdxflib-dev python3-ezdxf"

vexal_install_deps() {
    missing=""
    for p in $VEXAL_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
            || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then
        SUDO=""
    elif command -v sudo >/dev/null 2>&1; then
        SUDO="sudo"
    else
        echo "These Debian packages are missing and I cannot install them without root:$missing" >&2
        echo "Install them with: apt-get install$missing" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq || true
    # shellcheck disable=SC2086
    if ! $SUDO apt-get install -y -qq $missing; then
        echo "apt-get could not install:$missing" >&2
        exit 1
    fi
}
