; The Windows installer of artikelimport: per machine into Program Files, a Start-menu entry,
; an uninstaller and the entry in "Apps". Made by scripts/windows.sh:
;   makensis -DVERSIE=x.y.z -DMAP=<deployed folder> -DUIT=<setup.exe> -DLIJST=<files.nsh> artikelimport.nsi
; LIJST holds the uninstaller's Delete and RMDir lines for exactly the files installed, so
; that uninstalling never removes anything else from a folder the operator chose.
; /S installs (and uninstalls) silently.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"

!define APPKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\artikelimport"

Name "artikelimport ${VERSIE}"
OutFile "${UIT}"
InstallDir "$PROGRAMFILES64\artikelimport"
InstallDirRegKey HKLM "${APPKEY}" "InstallLocation"
BrandingText "artikelimport ${VERSIE}"

!define MUI_ICON "${MAP}/artikelimport.ico"
!define MUI_UNICON "${MAP}/artikelimport.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\artikelimport.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

VIProductVersion "${VERSIE}"
VIAddVersionKey /LANG=${LANG_DUTCH} "ProductName" "artikelimport"
VIAddVersionKey /LANG=${LANG_DUTCH} "FileDescription" "Installatie van artikelimport"
VIAddVersionKey /LANG=${LANG_DUTCH} "FileVersion" "${VERSIE}"
VIAddVersionKey /LANG=${LANG_DUTCH} "ProductVersion" "${VERSIE}"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "artikelimport"
  SetOutPath "$INSTDIR"
  File /r "${MAP}/*.*"
  WriteUninstaller "$INSTDIR\verwijderen.exe"
  CreateShortcut "$SMPROGRAMS\artikelimport.lnk" "$INSTDIR\artikelimport.exe"
  WriteRegStr HKLM "${APPKEY}" "DisplayName" "artikelimport"
  WriteRegStr HKLM "${APPKEY}" "DisplayVersion" "${VERSIE}"
  WriteRegStr HKLM "${APPKEY}" "Publisher" "artikelimport"
  WriteRegStr HKLM "${APPKEY}" "DisplayIcon" "$INSTDIR\artikelimport.exe,0"
  WriteRegStr HKLM "${APPKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${APPKEY}" "UninstallString" '"$INSTDIR\verwijderen.exe"'
  WriteRegStr HKLM "${APPKEY}" "QuietUninstallString" '"$INSTDIR\verwijderen.exe" /S'
  WriteRegDWORD HKLM "${APPKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${APPKEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${APPKEY}" "EstimatedSize" ${KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\artikelimport.lnk"
  !include "${LIJST}"
  Delete "$INSTDIR\verwijderen.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${APPKEY}"
SectionEnd
