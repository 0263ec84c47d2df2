/*
 * Turns /proc/loadavg, /proc/uptime and the listing of /proc into one LoadReading. The parsers
 * work on text alone; ProcLoadReader keeps the two files and the folder and takes them in that
 * order. A failure on the way makes Read return 0, with the fields already parsed left in the
 * result.
 */
#include "platform/linux/proc_load.h"

#include <cstdlib>
#include <string>

#include "platform/linux/kernel_text.h"

namespace ostrel {
namespace {

bool ParseDecimal(std::string_view field, double& value) {
    // strtod needs a terminated string, which a view is not; 31 characters and the terminator just
    // fill the buffer.
    if (field.empty() || field.size() > 31) return false;
    char buffer[32];
    field.copy(buffer, field.size());
    buffer[field.size()] = '\0';
    char* end = nullptr;
    value = std::strtod(buffer, &end);
    // The whole field has to be a number: "0.5x" stops at the x and is refused.
    return end == buffer + field.size();
}

KernelPath PathOf(const std::string& root, std::string_view file) {
    KernelPath path(root);
    path.Add(file);
    return path;
}

}  // namespace

bool ParseLoadavg(std::string_view text, LoadReading& out) {
    if (!ParseDecimal(NextField(text), out.load1) || !ParseDecimal(NextField(text), out.load5) ||
        !ParseDecimal(NextField(text), out.load15)) {
        return false;
    }
    const std::string_view entities = NextField(text);
    // From "2/345" the part after the slash, 345, is the thread count.
    const size_t slash = entities.find('/');
    uint64_t threads = 0;
    if (slash == std::string_view::npos || !ParseUnsigned(entities.substr(slash + 1), threads)) {
        return false;
    }
    out.threads = static_cast<uint32_t>(threads);
    return true;
}

bool ParseUptime(std::string_view text, double& seconds) {
    return ParseDecimal(NextField(text), seconds);
}

bool IsProcessEntry(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

ProcLoadReader::ProcLoadReader(std::string root)
    : root_(std::move(root)),
      loadavg_(PathOf(root_, "proc/loadavg"), KernelFileKind::Whole),
      uptime_(PathOf(root_, "proc/uptime"), KernelFileKind::Whole) {}

int ProcLoadReader::Read(LoadReading& out) {
    if (loadavg_.Read() != 1 || !ParseLoadavg(loadavg_.view(), out)) return 0;
    if (uptime_.Read() != 1 || !ParseUptime(uptime_.view(), out.uptimeSeconds)) return 0;
    // The first call opens the folder; later ones rewind it to list it from the start.
    if (!proc_.is_open() ? !proc_.Open(PathOf(root_, "proc")) : !proc_.Rewind()) return 0;
    uint32_t processes = 0;
    std::string_view name;
    while (proc_.Next(name)) {
        if (IsProcessEntry(name)) ++processes;
    }
    out.processes = processes;
    return 1;
}

}  // namespace ostrel
