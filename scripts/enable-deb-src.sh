#!/usr/bin/env bash
# Adds a deb-src line beside the machine's deb entries, so that apt-get source fetches Qt's own
# source from the same archive as the binary packages, and refreshes the package lists then.
# Does nothing when the machine has a deb-src line already.
set -euo pipefail

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    exit 0
fi
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/brelvane-deb-src.sources >/dev/null
else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/brelvane-deb-src.list >/dev/null
fi
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
