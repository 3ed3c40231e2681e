#!/usr/bin/env bash
# Runs a desktop validator on a file: desktop-file-validate on the desktop entry (its errors,
# warnings and hints fail: a hint such as two main categories puts the program twice in a
# menu), appstreamcli on the metadata (offline, every issue but the pedantic ones fails, and
# the pedantic ones are shown). Exit status 77, a skip for ctest, when the validator is not
# installed.
set -euo pipefail
tool="${1:?usage: validate.sh desktop-file-validate|appstreamcli FILE}"
file="${2:?usage: validate.sh desktop-file-validate|appstreamcli FILE}"
command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
case "$tool" in
  desktop-file-validate)
    out="$(desktop-file-validate "$file" 2>&1)" || { echo "$out"; exit 1; }
    echo "$out"
    ! grep -Eq ': (error|warning|hint):' <<<"$out"
    ;;
  appstreamcli)
    appstreamcli validate --no-net --strict --pedantic "$file"
    ;;
  *)
    echo "unknown validator $tool"
    exit 2
    ;;
esac
