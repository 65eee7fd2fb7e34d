#!/bin/sh
# Installs the build tree into a temporary prefix and checks what a desktop
# and a package manager rely on: the programs, the sample, the menu entry,
# the project file type, the icons, the manual page.
#   check_install.sh BUILD_DIR WITH_UI(ON|OFF)
set -eu
build=$1
with_ui=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/vexal-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/vexal-cli share/vexal/sample-project.vxl share/vexal/VEXAL.chm share/vexal/GB/VXGB.ini \
         share/vexal/GB/GSNotes/GSNotes.chm share/vexal/GB/ZPNotes/ZPNotes.vxh share/applications/vexal.desktop \
         share/mime/packages/vexal.xml share/metainfo/com.brookvane.vexal.metainfo.xml share/man/man1/vexal-cli.1.gz share/doc/vexal/copyright; do
    [ -s "$prefix/$f" ] || fail "$f is not installed"
done
[ "$with_ui" = OFF ] || [ -x "$prefix/bin/vexal" ] || fail "bin/vexal is not installed"
for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/vexal.png mimetypes/application-x-vexal-project.png; do
        f="share/icons/hicolor/${size}x${size}/$icon"
        [ -s "$prefix/$f" ] || fail "$f is not installed"
    done
done

desktop-file-validate "$prefix/share/applications/vexal.desktop" || fail "desktop entry"
grep -q '^Exec=vexal %f$' "$prefix/share/applications/vexal.desktop" || fail "Exec line"
xmllint --noout "$prefix/share/mime/packages/vexal.xml" || fail "MIME XML does not parse"
# The database compiler checks the type against its schema and builds the
# magic and glob tables a file manager reads.
update-mime-database "$prefix/share/mime" || fail "update-mime-database"
grep -q 'application/x-vexal-project' "$prefix/share/mime/globs2" || fail "no glob for .vxl"
grep -a -q 'Vexal' "$prefix/share/mime/magic" || fail "no magic for project headers"
zcat "$prefix/share/man/man1/vexal-cli.1.gz" | grep -q '^\.TH VEXAL-CLI 1' || fail "manual page"

# The installed command line works on the installed sample.
"$prefix/bin/vexal-cli" --help | grep -q 'vexal-cli compute' || fail "vexal-cli --help"
"$prefix/bin/vexal-cli" info "$prefix/share/vexal/sample-project.vxl" | grep -q 'cold water' ||
    fail "vexal-cli info on the installed sample"
echo "installed tree is complete"
