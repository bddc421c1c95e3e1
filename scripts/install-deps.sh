#!/usr/bin/env bash
# Installs the Debian packages listed in .ci/packages.txt that are not installed yet.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
wanted=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  wanted+=("$pkg")
done < "$root/.ci/packages.txt"
# One query for all of them (every make target asks): the installed ones, by the name listed.
declare -A installed=()
while read -r pkg status; do
  [[ "$status" == 'install ok installed' ]] && installed[$pkg]=1
done < <(dpkg-query -W -f='${binary:Package} ${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null |
  awk '{ s = $3 " " $4 " " $5; print $1, s; print $2, s }')
missing=()
for pkg in "${wanted[@]}"; do
  [[ -n "${installed[$pkg]:-}" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
