// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/new_file.h"

#include <windows.h>

#include "frontend/screenshot_text.h"
#include "windows/platform/wide_text.h"

namespace winplatform {

namespace {

std::string why(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text ? text : L"", length);
    LocalFree(text);
    // The system's texts end in a full stop and a line end; the note adds neither.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : narrow(message);
}

// Every byte, flushed: a disk that fills up says so here. Zero when done.
DWORD writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(file) ? 0 : GetLastError();
}

}  // namespace

NewFile writeNewFile(const std::filesystem::path& folder, const std::string& stem, const std::string& extension,
                     std::string_view bytes) {
    // Two shots in one second are numbered.
    for (int n = 1; n <= frontend::kMostNumbered; ++n) {
        const std::filesystem::path path = folder / widen(frontend::numberedName(stem, extension, n));
        // CREATE_NEW fails on any name that is taken, a link included.
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
            return {{}, why(error)};
        }
        DWORD error = writeAll(file, bytes);
        if (!CloseHandle(file) && error == 0) error = GetLastError();
        if (error == 0) return {path, {}};
        DeleteFileW(path.c_str());
        return {{}, why(error)};
    }
    return {{}, why(ERROR_FILE_EXISTS)};
}

}  // namespace winplatform
