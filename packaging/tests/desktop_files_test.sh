#!/usr/bin/env bash
# The desktop entry and the AppStream metadata as Debian's own validators read
# them (desktop-file-validate of desktop-file-utils, appstreamcli of appstream),
# and the facts the two must share.
# Usage: desktop_files_test.sh PACKAGING_DIR
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
packaging=$1
desktop=$packaging/qzview.desktop
metainfo=$packaging/qzview.metainfo.xml

for tool in desktop-file-validate appstreamcli; do
  check "$tool is installed (scripts/install-deps.sh test)" command -v "$tool"
done
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
check "appstreamcli accepts the metadata, pedantic hints included" \
  appstreamcli validate --no-net --pedantic "$metainfo"
check "the metadata launches the desktop entry" \
  grep -q -F '<launchable type="desktop-id">qzview.desktop</launchable>' "$metainfo"
for type in $(sed -n 's/^MimeType=\(.*\)$/\1/p' "$desktop" | tr ';' ' '); do
  check "the metadata provides the MIME type $type that the desktop entry opens" \
    grep -q -F "<mediatype>$type</mediatype>" "$metainfo"
done
summary
