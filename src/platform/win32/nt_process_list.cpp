#include "platform/win32/nt_process_list.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/win32/wide_text.h"

extern "C" NTSYSAPI LONG NTAPI NtQuerySystemInformation(ULONG informationClass, PVOID information,
                                                        ULONG length, PULONG returnLength);

namespace ostrel {
namespace {

constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
constexpr LONG kBufferTooSmall = static_cast<LONG>(0xC0000023);

bool IsRunnable(uint32_t state) {
    // Ready, Running, Standby (chosen to run next), DeferredReady.
    return state == 1 || state == 2 || state == 3 || state == 7;
}

// The name's characters when they lie inside the buffer, else nothing.
std::wstring_view ImageName(const NtProcessEntry& entry, std::span<const unsigned char> buffer) {
    const auto begin = reinterpret_cast<uintptr_t>(buffer.data());
    const auto name = reinterpret_cast<uintptr_t>(entry.imageNameBuffer);
    const std::size_t bytes = entry.imageNameLength & ~1u;
    if (name == 0 || bytes == 0 || name < begin || name - begin > buffer.size() ||
        bytes > buffer.size() - (name - begin) || name % alignof(wchar_t) != 0) {
        return {};
    }
    return {entry.imageNameBuffer, bytes / sizeof(wchar_t)};
}

// Overwrites the readings of the last list in place, so their names keep their
// memory from one reading to the next; listed counts the ones written.
bool WalkList(std::span<const unsigned char> buffer, uint32_t readingThread,
              std::vector<ProcessReading>& out, std::size_t& listed, ProcessListCounts& counts) {
    std::size_t offset = 0;
    for (;;) {
        if (buffer.size() - offset < sizeof(NtProcessEntry)) return false;
        NtProcessEntry entry;
        std::memcpy(&entry, buffer.data() + offset, sizeof entry);
        const std::size_t threadBytes =
            static_cast<std::size_t>(entry.numberOfThreads) * sizeof(NtThreadEntry);
        if (buffer.size() - offset - sizeof entry < threadBytes) return false;
        if (entry.uniqueProcessId != 0) {
            ++counts.processes;
            counts.threads += entry.numberOfThreads;
            for (uint32_t t = 0; t < entry.numberOfThreads; ++t) {
                NtThreadEntry thread;
                std::memcpy(&thread, buffer.data() + offset + sizeof entry + t * sizeof thread,
                            sizeof thread);
                if (IsRunnable(thread.threadState) && thread.clientThreadId != readingThread) {
                    ++counts.runnable;
                }
            }
            ProcessReading& p = listed < out.size() ? out[listed] : out.emplace_back();
            ++listed;
            p.pid = static_cast<int32_t>(entry.uniqueProcessId);
            p.startTime = static_cast<uint64_t>(entry.createTime);
            p.name = Utf8FromWide(ImageName(entry, buffer));
            p.cpuTime100ns =
                static_cast<uint64_t>(entry.kernelTime) + static_cast<uint64_t>(entry.userTime);
            p.residentBytes = entry.workingSetSize;
        }
        if (entry.nextEntryOffset == 0) return true;
        if (entry.nextEntryOffset < sizeof entry || entry.nextEntryOffset > buffer.size() - offset) {
            return false;
        }
        offset += entry.nextEntryOffset;
    }
}

}  // namespace

bool ParseProcessList(std::span<const unsigned char> buffer, uint32_t readingThread,
                      std::vector<ProcessReading>& out, ProcessListCounts& counts) {
    counts = {};
    std::size_t listed = 0;
    const bool whole = WalkList(buffer, readingThread, out, listed, counts);
    out.resize(listed);
    return whole;
}

int NtProcessList::Read() {
    if (buffer_.empty()) buffer_.resize(64 * 1024 / sizeof(uint64_t));
    // The list can grow between the refusal and the next call: leave room.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto length = static_cast<ULONG>(buffer_.size() * sizeof(uint64_t));
        ULONG needed = 0;
        const LONG status =
            NtQuerySystemInformation(NtProcessListClass, buffer_.data(), length, &needed);
        if (status == kInfoLengthMismatch || status == kBufferTooSmall) {
            const std::size_t bytes = std::max<std::size_t>(needed, length) + 16 * 1024;
            buffer_.resize((bytes + sizeof(uint64_t) - 1) / sizeof(uint64_t));
            continue;
        }
        if (status != 0) return 0;
        // The whole buffer is ours: the walk ends at the entry that links to none.
        const std::span<const unsigned char> filled(
            reinterpret_cast<const unsigned char*>(buffer_.data()), length);
        return ParseProcessList(filled, GetCurrentThreadId(), processes_, counts_) ? 1 : 0;
    }
    return 0;
}

}  // namespace ostrel
