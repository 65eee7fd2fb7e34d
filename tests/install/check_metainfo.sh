#!/bin/sh
# The AppStream metadata software centres read: valid in the strictest
# mode, and naming the menu entry and project file type the package installs.
#   check_metainfo.sh METAINFO_XML DESKTOP_FILE MIME_XML
# Status 77 (skipped) when appstreamcli is not installed.
set -eu
metainfo=$1
desktop=$2
mime=$3
command -v appstreamcli >/dev/null || { echo "appstreamcli is not installed"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
# --no-net: the screenshots' addresses are checked for form, not fetched.
appstreamcli validate --strict --no-net "$metainfo" || fail "appstreamcli validate --strict"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the launchable is not the installed menu entry"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the project file type $type is not provided"
grep -q "MimeType=$type;" "$desktop" || fail "the menu entry does not open $type"
echo "metainfo is valid"
