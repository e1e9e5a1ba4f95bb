#!/usr/bin/env bash
# The folders of src/ in layers: a file includes headers of its own folder
# and of folders below it only, so that no include runs upward and no two
# folders include each other. System headers (POSIX, ncurses, Windows) stay
# in the folders that speak to the system; the helpers, the platform
# interface and the fight's core use the C++ standard library alone. The
# Windows side of a layer (windows/ beside os/, console/ beside terminal/)
# is in the layer of the POSIX side whose headers it implements, and no
# other folder includes its own headers.
# Usage: includes.sh SRC_DIR
set -euo pipefail
src=${1:?usage: includes.sh SRC_DIR}

# Lowest first; the folders of one layer together.
layers=(util platform "os windows" bout screen hostdata results engine json match replay page bridge
  "terminal console" cli plugin)
# The Windows side of each POSIX folder.
declare -A windows_side=([windows]=os [console]=terminal)
# Folders that may include no header but the standard library's.
standard_only=(util platform bout screen hostdata results engine)
# Folders that may use libraries but not the system's own headers.
libraries_only=(json match replay page cli)
libraries='^(xxhash\.h|nlohmann/.*|CLI/.*)$'

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done
in_list() { local x=$1; shift; local y; for y; do [ "$x" = "$y" ] && return 0; done; return 1; }

faults=0
fault() { echo "$1" >&2; faults=$((faults + 1)); }

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  [ -n "${rank[$folder]+x}" ] || fault "src/$folder/ is a folder the layers do not name"
done

while IFS= read -r -d '' file; do
  relative=${file#"$src"/}
  folder=${relative%%/*}
  [ -n "${rank[$folder]+x}" ] || continue
  while IFS= read -r line; do
    if [[ $line =~ ^#include\ \"([^/\"]+)/[^\"]+\" ]]; then
      target=${BASH_REMATCH[1]}
      if [ -z "${rank[$target]+x}" ]; then
        fault "$relative: $line names no folder of src/"
      elif [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
        fault "$relative: $line runs upward ($folder/ is below $target/)"
      elif [ -n "${windows_side[$target]+x}" ] && [ "$target" != "$folder" ]; then
        fault "$relative: $line includes the Windows side, which only its own folder does"
      fi
    elif [[ $line =~ ^#include\ \"[^/]+\" ]]; then
      fault "$relative: $line names a header without its folder"
    elif [[ $line =~ ^#include\ \<([^\>]+)\> ]]; then
      header=${BASH_REMATCH[1]}
      [[ $header =~ ^[a-z_]+$ ]] && continue  # the C++ standard library
      if in_list "$folder" "${standard_only[@]}"; then
        fault "$relative: $line is not a header of the C++ standard library"
      elif in_list "$folder" "${libraries_only[@]}" && ! [[ $header =~ $libraries ]]; then
        fault "$relative: $line is a system header outside the folders that speak to the system"
      fi
    fi
  done < <(grep -E '^#include' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print0)

if [ "$faults" -gt 0 ]; then
  echo "$faults includes break the layers of src/" >&2
  exit 1
fi
echo "every include of src/ keeps to its layers"
