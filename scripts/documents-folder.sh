#!/bin/sh
# Prints the Documents folder by the programs' own rule: what `xdg-user-dir DOCUMENTS` answers,
# without trailing separators, unless that is the home folder itself (user-dirs.dirs names no
# Documents folder), no absolute path, or nothing at all; then ~/Documents.
docs=$(xdg-user-dir DOCUMENTS 2>/dev/null) || docs=""
while [ "${docs%/}" != "$docs" ]; do docs=${docs%/}; done
home=${HOME:-}
while [ "${home%/}" != "$home" ]; do home=${home%/}; done
case $docs in
  /*) [ "$docs" != "$home" ] || docs="" ;;
  *) docs="" ;;
esac
[ -n "$docs" ] || docs="${HOME:-}/Documents"
while [ "${docs%/}" != "$docs" ]; do docs=${docs%/}; done
printf '%s\n' "$docs"
