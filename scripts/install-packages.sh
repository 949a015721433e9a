#!/usr/bin/env bash
# Installs the Debian packages listed in a file (one a line) that are not installed yet.
#   scripts/install-packages.sh LIST
set -euo pipefail
list=${1:?usage: scripts/install-packages.sh LIST}
missing=()
while read -r pkg; do
  [ -n "$pkg" ] || continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < "$list"
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
