; The Quorlen installer: per machine into Program Files, a Start-menu
; shortcut whose working folder is the install folder, an uninstaller
; registered with Windows. The build passes VERSION, PUBLISHER, COPYRIGHT,
; OUTFILE, and FILES and REMOVE: the File and Delete lines of the package.
Unicode true
; quorlen.exe is an x64 program: so is its installer, which also lets it run
; where only 64-bit Windows programs can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlen"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\Quorlen.lnk"

Name "Quorlen 成语词典"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quorlen"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quorlen ${VERSION}"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "Quorlen"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "Quorlen 成语词典 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "${COPYRIGHT}"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section
  ; An installed version goes first, through its own uninstaller, wherever it
  ; was put: files it had and this one has not go with it.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    ; Its file and folder can stay in use for a moment after it ends. A
    ; folder holding files of the user's own stays, after a few tries.
    StrCpy $1 0
    ${Do}
      ClearErrors
      Delete "$0\${UNINSTALLER}"
      RMDir "$0"
      ${IfNot} ${Errors}
      ${OrIf} $1 >= 30
        ${Break}
      ${EndIf}
      IntOp $1 $1 + 1
      Sleep 100
    ${Loop}
  ${EndIf}

  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ; The working folder of a shortcut is the output folder at this point: the
  ; program looks for tirsel.edt in its current folder first.
  CreateShortCut "${SHORTCUT}" "$INSTDIR\quorlen.exe" "" "$INSTDIR\quorlen.exe" 0 SW_SHOWNORMAL "" "Quorlen 成语词典"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quorlen 成语词典"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorlen.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  ; A program that has just ended may hold its file or folder for a moment:
  ; a few tries. Not recursive: anything a user put into the folder stays,
  ; and so does the folder.
  StrCpy $1 0
  ${Do}
    ClearErrors
    !include "${REMOVE}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    ${IfNot} ${Errors}
    ${OrIf} $1 >= 30
      ${Break}
    ${EndIf}
    IntOp $1 $1 + 1
    Sleep 100
  ${Loop}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
