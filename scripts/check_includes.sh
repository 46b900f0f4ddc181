#!/usr/bin/env bash
# Checks that every folder of the program includes only the folders it may
# build on, as the libraries' links say. Every library sees the whole
# source root, so a wrong include would otherwise compile. Prints each
# offending include as file:line and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders of the system's own code, and what each may include besides
# itself and the platform.
system_folders="app data dialog panels res teamsets"
declare -A allowed=(
  [data]=""
  [panels]="data"
  [res]=""
  [teamsets]="data res panels"
  [dialog]="data res panels teamsets"
  [app]="dialog data"
)

is_system_folder() { [[ " $system_folders " == *" $1 "* ]]; }

may_include() {  # folder, included folder
  local from=$1 to=$2
  [ "$from" = "$to" ] && return 0
  [ "$from" = platform ] && return 1
  [[ " ${allowed[$from]} " == *" $to "* ]]
}

# An include names a folder of the source root by its first component;
# one that climbs with ".." is taken relative to the including file.
included_folder() {  # file, include path
  local file=$1 path=$2
  if [[ $path == ../* || $path == */../* ]]; then
    path=$(realpath -m --relative-to=. "$(dirname "$file")/$path")
  fi
  echo "${path%%/*}"
}

status=0
for from in $system_folders platform; do
  [ -d "$from" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    path=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"${rest#*:}")
    to=$(included_folder "$file" "$path")
    is_system_folder "$to" || continue
    if ! may_include "$from" "$to"; then
      echo "$file:$line: $from/ may not include $to/ (\"$path\")"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' "$from" || true)
done
[ $status -eq 0 ] && echo "includes: every folder includes only what it may"
exit $status
