#include "packaging/windows/version_resource.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "profiles/version_info.h"

namespace bounce {
namespace {

// Fixed parts of the resource that no profile changes, with the values of the Windows
// headers spelt out so that the script needs no #include.
struct ResourceFrame {
    int resourceId;
    const char* fileFlagsMask;
    const char* fileFlags;
    const char* fileOs;
    const char* fileType;
    const char* fileSubtype;
};

constexpr ResourceFrame kFrame{
    .resourceId = 1,           // VS_VERSION_INFO
    .fileFlagsMask = "0x3fL",  // VS_FFI_FILEFLAGSMASK
    .fileFlags = "0x0L",       // a release build
    .fileOs = "0x4L",          // VOS__WINDOWS32
    .fileType = "0x1L",        // VFT_APP
    .fileSubtype = "0x0L",
};

}  // namespace

std::string versionResource(const BuildProfile& profile) {
    const VersionInfo info = versionInfo(profile);
    std::ostringstream rc;
    // The resource itself is filed under the language it declares: LANGUAGE takes the
    // primary and sub-language that make up a language identifier.
    rc << "LANGUAGE " << (info.language & 0x3FF) << ", " << (info.language >> 10) << "\n"
       << kFrame.resourceId << " VERSIONINFO\n"
       << "FILEVERSION " << versionText(info.fileVersion, ',').view() << "\n"
       << "PRODUCTVERSION " << versionText(info.productVersion, ',').view() << "\n"
       << "FILEFLAGSMASK " << kFrame.fileFlagsMask << "\n"
       << "FILEFLAGS " << kFrame.fileFlags << "\n"
       << "FILEOS " << kFrame.fileOs << "\n"
       << "FILETYPE " << kFrame.fileType << "\n"
       << "FILESUBTYPE " << kFrame.fileSubtype << "\n"
       << "BEGIN\n"
       << "    BLOCK \"StringFileInfo\"\n"
       << "    BEGIN\n"
       << "        BLOCK \"" << hexText(info.language).view() << hexText(info.codePage).view()
       << "\"\n"
       << "        BEGIN\n";
    for (const VersionString& entry : versionStrings(info)) {
        rc << "            VALUE \"" << entry.key << "\", \"" << entry.value << "\\0\"\n";
    }
    rc << "        END\n"
       << "    END\n"
       << "    BLOCK \"VarFileInfo\"\n"
       << "    BEGIN\n"
       << "        VALUE \"Translation\", 0x" << hexText(info.language).view() << ", "
       << decimalText(info.codePage).view() << "\n"
       << "    END\n"
       << "END\n";
    return rc.str();
}

int writeVersionResource(int argc, char** argv, const BuildProfile& profile) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.rc\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << versionResource(profile);
    out.close();
    if (!out) {
        std::cerr << argv[0] << ": cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}

}  // namespace bounce
