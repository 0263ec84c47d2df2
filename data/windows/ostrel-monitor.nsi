; The Windows installer, built by scripts/windows-package.sh with makensis:
;   VERSION          the project's version
;   STAGE            the folder laid out as the program is installed
;   LISTS            the folder with install-files.nsh and uninstall-files.nsh,
;                    one line per file and folder of STAGE
;   OUTFILE          the installer to write
;   PROJECT_ADDRESS  the project's web address
;   INSTANCE_MUTEX   the mutex a running monitor holds in the user's session
; It installs for the current user only, where no administrator rights are
; needed, and registers an uninstaller with the user's programs.

; A 64-bit installer for a 64-bit program: it runs wherever the program does,
; Wine without its 32-bit half too.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Ostrel Monitor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The settings file and the user's own skins, as the program names them.
!define USER_FOLDER "$APPDATA\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT License"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\ostrel-monitor.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the user's language where it knows it.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString ProgramRunning ${LANG_ENGLISH} "${PRODUCT} is running. Exit it (right-click its window or its icon, Exit), then choose Retry."
LangString ProgramRunning ${LANG_JAPANESE} "${PRODUCT} が実行中です。終了してから（ウィンドウかアイコンを右クリックして「終了」）、再試行を選んでください。"
LangString SectionProgram ${LANG_ENGLISH} "${PRODUCT}"
LangString SectionProgram ${LANG_JAPANESE} "${PRODUCT}"
LangString SectionSettings ${LANG_ENGLISH} "Your settings"
LangString SectionSettings ${LANG_JAPANESE} "設定"
LangString SectionSettingsText ${LANG_ENGLISH} "Also remove your settings file (window position, skin, hotkeys). Skins you added yourself are kept."
LangString SectionSettingsText ${LANG_JAPANESE} "設定ファイル（ウィンドウの位置、スキン、ホットキー）も削除します。ご自分で追加したスキンは残ります。"

Section "$(SectionProgram)" SectionProgram
  SectionIn RO
  SetShellVarContext current
  !include "${LISTS}\install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The working folder of the shortcut is the program's folder, as the
  ; program's own Startup shortcut has it.
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\ostrel-monitor.exe" "" \
    "$INSTDIR\ostrel-monitor.exe" 0 SW_SHOWNORMAL "" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\ostrel-monitor.exe$\""

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${PROJECT_ADDRESS}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; A running monitor keeps its executable open: the installer could not replace
; it and the uninstaller could not remove it, and either would go on to report
; success. Both wait until the user has closed it; silently they give up with
; exit code 2.
!macro WaitForProgramToEnd
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${INSTANCE_MUTEX}") p.r0'
    ${If} $0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY +3
    SetErrorLevel 2
    Quit
  ${Loop}
!macroend

Function .onInit
  SetShellVarContext current
  !insertmacro WaitForProgramToEnd
FunctionEnd

; The uninstaller removes exactly the files the installer put there, so skins a
; user copied into the program's skin folder stay, with their folders.
Section "-un.$(SectionProgram)" UnSectionProgram
  SetShellVarContext current
  !include "${LISTS}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The shortcut the program's "Startup" menu writes would start a program
  ; that is gone.
  Delete "$SMSTARTUP\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Off unless the user ticks it, or passes /REMOVESETTINGS: a silent uninstall
; keeps the settings, so a reinstall finds them.
Section /o "un.$(SectionSettings)" UnSectionSettings
  SetShellVarContext current
  Delete "${USER_FOLDER}\ostrel-monitor.ini"
  RMDir "${USER_FOLDER}"
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSectionSettings} "$(SectionSettingsText)"
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END

Function un.onInit
  SetShellVarContext current
  !insertmacro WaitForProgramToEnd
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${UnSectionSettings}
  ${EndIf}
FunctionEnd
