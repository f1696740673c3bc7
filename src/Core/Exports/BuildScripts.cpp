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
    // The script runs on Windows from the combined release folder: name the images in that system's form, by the
    // same relative folders as the cd lines, so that it runs wherever the build tree lies.
    script += wxString::Format("\ncopy /b \"..\\Release Glorn\\qyxGlorn_%s.bin\" + "
                               "\"..\\Release Fernlow\\qyx_%s.bin\" qyxV3_%s.bin \n",
                               version, version, version);
    script += "if [%1]==[-nopause] goto EXIT\n"
              "echo% time%\n"
              ":EXIT\n";
    run.write(eExportFolder::ReleaseCombined, "buildV3Firmware.bat", script, "buildFirmware.bat");
}
