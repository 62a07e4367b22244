// Prints what Windows itself reads from a program file's resources, the way
// Explorer's Details and Task Manager read them: each string of the version
// resource under the language and code page its Translation names, the fixed
// file and product versions, and the application manifest (RT_MANIFEST 1).
// Output, in UTF-8, one per line: Translation=041904b0, NAME=VALUE for each
// string, FixedFileVersion=1.0.0.0, FixedProductVersion=1.0.0.0, and then the
// manifest's text after a line "Manifest:".
// Usage: program_file_resources PROGRAM.exe; exit status 1 when a part is missing.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t *text, int length = -1)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    if (length < 0 && !result.empty())
        result.pop_back(); // the terminating zero
    return result;
}

std::wstring wide(const char *text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), size);
    result.pop_back();
    return result;
}

std::string dotted(DWORD high, DWORD low)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lu.%lu.%lu.%lu", static_cast<unsigned long>(HIWORD(high)),
                  static_cast<unsigned long>(LOWORD(high)), static_cast<unsigned long>(HIWORD(low)),
                  static_cast<unsigned long>(LOWORD(low)));
    return text;
}

bool printVersionResource(const std::wstring &file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        std::fprintf(stderr, "no version resource\n");
        return false;
    }
    std::vector<char> block(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data()))
        return false;

    struct Translation { WORD language; WORD codePage; };
    Translation *translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void **>(&translations), &length) || length < sizeof(Translation)) {
        std::fprintf(stderr, "no Translation in VarFileInfo\n");
        return false;
    }
    wchar_t language[16];
    swprintf(language, 16, L"%04x%04x", translations[0].language, translations[0].codePage);
    std::printf("Translation=%s\n", utf8(language).c_str());

    // The names Explorer and Task Manager look up; a missing one is not printed.
    for (const wchar_t *name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\") + language + L"\\" + name;
        wchar_t *value = nullptr;
        if (VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void **>(&value), &length) && length > 0)
            std::printf("%s=%s\n", utf8(name).c_str(), utf8(value).c_str());
    }

    VS_FIXEDFILEINFO *fixed = nullptr;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) ||
        length < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != 0xFEEF04BD) {
        std::fprintf(stderr, "no fixed file info\n");
        return false;
    }
    std::printf("FixedFileVersion=%s\n", dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str());
    std::printf("FixedProductVersion=%s\n", dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());
    return true;
}

bool printManifest(const std::wstring &file)
{
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        std::fprintf(stderr, "cannot open the file's resources\n");
        return false;
    }
    bool found = false;
    if (HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const DWORD size = SizeofResource(module, resource);
        if (HGLOBAL loaded = LoadResource(module, resource)) {
            std::printf("Manifest:\n");
            std::fwrite(LockResource(loaded), 1, size, stdout);
            std::printf("\n");
            found = true;
        }
    }
    if (!found)
        std::fprintf(stderr, "no manifest (RT_MANIFEST 1)\n");
    FreeLibrary(module);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: program_file_resources PROGRAM.exe\n");
        return 2;
    }
    const std::wstring file = wide(argv[1]);
    const bool version = printVersionResource(file);
    const bool manifest = printManifest(file);
    return version && manifest ? 0 : 1;
}
