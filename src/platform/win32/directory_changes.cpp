/*
 * Walks the chain of change records and stops at the first one that names a watched file. Each
 * length and offset is checked against the bytes left before it is used, so an empty or cut-off
 * buffer gives false.
 */
#include "platform/win32/directory_changes.h"

#include <windows.h>

#include <cstddef>
#include <cstring>

namespace ostrel {

bool SameFileName(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool NamesAnyOf(std::span<const unsigned char> buffer, const std::vector<std::wstring>& names) {
    constexpr std::size_t kHeader = offsetof(FILE_NOTIFY_INFORMATION, FileName);
    std::size_t offset = 0;
    for (;;) {
        if (buffer.size() - offset < kHeader) return false;
        FILE_NOTIFY_INFORMATION record;
        // Copying the header out means the buffer needs no particular alignment.
        std::memcpy(&record, buffer.data() + offset, kHeader);
        if (record.FileNameLength > buffer.size() - offset - kHeader) return false;
        // FileNameLength counts bytes, not characters: 20 bytes make a name of 10.
        std::wstring name(record.FileNameLength / sizeof(wchar_t), L'\0');
        std::memcpy(name.data(), buffer.data() + offset + kHeader, name.size() * sizeof(wchar_t));
        for (const std::wstring& watched : names) {
            if (SameFileName(name, watched)) return true;
        }
        if (record.NextEntryOffset == 0 || record.NextEntryOffset > buffer.size() - offset) {
            return false;
        }
        offset += record.NextEntryOffset;
    }
}

}  // namespace ostrel
