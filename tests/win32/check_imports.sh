#!/usr/bin/env bash
# Fails when a program imports a DLL that Windows does not bring itself (libstdc++, libgcc,
# winpthread, Qt...). usage: check_imports.sh PROGRAM.exe
set -euo pipefail
imports=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p')
[ -n "$imports" ] || { echo "no imports read from $1" >&2; exit 1; }
status=0
while read -r dll; do
  case "${dll,,}" in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | shell32.dll | \
      ole32.dll | oleaut32.dll | advapi32.dll | msvcrt.dll | uxtheme.dll | oleacc.dll) ;;
    *) echo "$1 imports $dll, which Windows does not bring" >&2; status=1 ;;
  esac
done <<<"$imports"
echo "$imports"
exit $status
