// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrune.exe and Manual.exe as Explorer and the Apps list read them: the
// version information carries the project's version and the file's own
// name, and the icon every size Windows shows a program's icon at.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Checks the version resource and the icon group of one executable, whose name main takes from the
// command line. Both tests read that name from exePath, so main has to fill it before
// RUN_ALL_TESTS. The version test compares the binary and the text fields with
// KESTRUNE_EXPECTED_VERSION, and the icon test maps the file as data, lists the sizes in the group
// and then loads some of them.
std::wstring exePath;

// Each char becomes one wchar_t with no code page conversion, so only ASCII text comes through
// unchanged.
std::wstring wideOf(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

TEST(ExeResources, TheVersionInformationIsTheProjects) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exePath.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version information";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exePath.c_str(), 0, size, info.data()));

    // VerQueryValueW hands out pointers into info, so the buffer has to outlive fixed, text and
    // original.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // "1.02": 1, 2, 0, 0.
    const std::string expected = KESTRUNE_EXPECTED_VERSION;
    const int major = std::stoi(expected.substr(0, expected.find('.')));
    // std::stoi drops the leading zero: "1.02" leaves "02" here, which gives 2.
    const int minor = std::stoi(expected.substr(expected.find('.') + 1));
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), major);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), minor);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    for (const wchar_t* name : {L"FileVersion", L"ProductVersion"}) {
        wchar_t* text = nullptr;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        ASSERT_TRUE(VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length)) << path;
        EXPECT_EQ(std::wstring(text), wideOf(KESTRUNE_EXPECTED_VERSION)) << path;
    }
    wchar_t* original = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\OriginalFilename",
                               reinterpret_cast<void**>(&original), &length));
    // The name is compared with the argument as typed, so the program must be given a bare file
    // name and run from that file's folder.
    EXPECT_EQ(std::wstring(original), exePath);
}

// The icon group's directory as the resource holds it.
#pragma pack(push, 2)
struct GroupEntry {
    // Packed to two bytes an entry takes 14 bytes and the first starts at offset 6. Default
    // alignment would make that 16 and 8, and the widths would be read from the wrong places.
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct GroupDirectory {
    WORD reserved, type, count;
    // Stands for as many entries as count says; they follow one another in the resource.
    GroupEntry entries[1];
};
#pragma pack(pop)

TEST(ExeResources, TheIconHoldsEverySizeWindowsShowsAndLoads) {
    HMODULE exe = LoadLibraryExW(exePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(exe, nullptr);
    // The first icon group is the one Explorer shows; the windows load it by its number.
    HRSRC group = FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    ASSERT_NE(group, nullptr) << "no icon";
    const auto* directory = static_cast<const GroupDirectory*>(LockResource(LoadResource(exe, group)));
    std::set<int> sizes;
    // A width is a single byte and cannot hold 256, which is stored as 0. The set folds entries of
    // one size at several colour depths into one.
    for (WORD i = 0; i < directory->count; ++i) sizes.insert(directory->entries[i].width ? directory->entries[i].width : 256);
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));

    for (int size : {16, 32, 48, 256}) {
        HICON icon = static_cast<HICON>(LoadImageW(exe, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        // GetIconInfo makes new bitmaps that belong to the caller, so both are deleted besides the
        // icon itself.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    FreeLibrary(exe);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has taken its own flags out of argv by now, so what is left should be the
    // program and one file name.
    if (argc != 2) {
        std::fputs("usage: exe_resources_test <Kestrune.exe or Manual.exe, in the current directory>\n", stderr);
        return 2;
    }
    exePath = wideOf(argv[1]);
    return RUN_ALL_TESTS();
}
