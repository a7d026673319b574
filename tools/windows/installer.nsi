; The game's installer, made by tools/windows/build.sh with makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DSTAGE=DIR -DOUTFILE=FILE installer.nsi
; Installs for the current user (no administrator needed) into
; %LOCALAPPDATA%\Programs\pomurin-escape with a Start menu entry and an
; uninstaller; the uninstaller keeps the save unless the player asks.
; /S installs silently. A 64-bit installer, like the game: it runs where the
; game runs (and under a Wine without 32-bit support).
Target amd64-unicode
!include "MUI2.nsh"

!define GAME "脱出ゲーム ぽむりんと共に"
!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\pomurin-escape"

Name "${GAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\pomurin-escape"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
RequestExecutionLevel user
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${GAME}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${GAME} setup"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "CompanyName" "The Pomurin Escape developers"
VIAddVersionKey /LANG=1041 "LegalCopyright" "The Pomurin Escape developers"

!define MUI_ICON "${STAGE}\..\tools\escape.ico"
!define MUI_UNICON "${STAGE}\..\tools\escape.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\escape.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${GAME}.lnk" "$INSTDIR\escape.exe"
  WriteRegStr HKCU "${KEY}" "DisplayName" "${GAME}"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${KEY}" "Publisher" "The Pomurin Escape developers"
  WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\escape.exe"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${GAME}.lnk"
  RMDir /r "$INSTDIR\img"
  RMDir /r "$INSTDIR\sound"
  RMDir /r "$INSTDIR\fonts"
  RMDir /r "$INSTDIR\licences"
  Delete "$INSTDIR\escape.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${KEY}"
  ; The save and the settings stay unless the player asks (a silent
  ; uninstall keeps them).
  IfFileExists "$APPDATA\pomurin-escape\*.*" 0 done
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
    "セーブと設定 ($APPDATA\pomurin-escape) も削除しますか?$\r$\nDelete the save and the settings too?" \
    /SD IDNO IDNO done
  RMDir /r "$APPDATA\pomurin-escape"
  done:
SectionEnd
