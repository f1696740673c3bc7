#include "Core/Exports/LogMapExport.h"

void buildBatFile(eExportRun& run)
{
    const wxString version = wxString::Format("%d_%03d", kExportedVersion / 1000, kExportedVersion % 1000);
    const wxString postBuild = wxString::Format("buildFirmware.bat %s %d \n\r", version, kExportedVersion);
    if (!run.write(eExportFolder::ReleaseGlorn, "postbuild.bat", postBuild) ||
        !run.write(eExportFolder::ReleaseFernlow, "postbuild.bat", postBuild, "postbuild.bat (fernlow)"))
        return;

    wxString script = "cd \"..\\Release Glorn\\\" \n"
                      "call buildFirmware.bat \n"
                      "cd \"..\\Release Fernlow\\\" \n"
                      "call buildFirmware.bat \n"
                      "cd \"..\\Release V3\\\" \n";
    script += wxString::Format("\ncopy /b \"%s\" + \"%s\" qyxV3_%s.bin \n",
                               run.pathOf(eExportFolder::ReleaseGlorn, "qyxGlorn_" + version + ".bin"),
                               run.pathOf(eExportFolder::ReleaseFernlow, "qyx_" + version + ".bin"), version);
    script += "if [%1]==[-nopause] goto EXIT\n"
              "echo% time%\n"
              ":EXIT\n";
    run.write(eExportFolder::ReleaseCombined, "buildV3Firmware.bat", script, "buildFirmware.bat");
}
