/*
 * Parses /proc/diskstats and turns the counts of the physical disks into totals that never fall.
 * Each Read parses the lines, looks up which are physical if the devices differ from the last
 * lookup, adds what each disk transferred since the previous read, and then remembers the physical
 * lines for the next one. physical_ runs parallel to lines_, so the lookup must come before the
 * sum.
 */
#include "platform/linux/diskstats.h"

#include <algorithm>
#include <cstring>

#include "platform/linux/kernel_files.h"
#include "platform/linux/kernel_text.h"

namespace ostrel {

namespace {

// Each NextField takes one field off the front of line. From "8 0 sda 100 5 2048 30 50 7 4096" the
// seven values after the name are 100 to 4096; the third, 2048, is sectors read and the seventh,
// 4096, sectors written.
bool ParseLine(std::string_view line, DiskStatLine& out) {
    uint64_t values[7] = {};
    uint64_t major = 0;
    uint64_t minor = 0;
    if (!ParseUnsigned(NextField(line), major) || !ParseUnsigned(NextField(line), minor)) {
        return false;
    }
    const std::string_view name = NextField(line);
    // A name must leave room for the final zero that Name() relies on, so 31 characters is the
    // longest accepted.
    if (name.empty() || name.size() >= out.name.size()) return false;
    for (uint64_t& value : values) {
        if (!ParseUnsigned(NextField(line), value)) return false;
    }
    out = DiskStatLine{};
    out.major = static_cast<uint32_t>(major);
    out.minor = static_cast<uint32_t>(minor);
    std::memcpy(out.name.data(), name.data(), name.size());
    out.sectorsRead = values[2];
    out.sectorsWritten = values[6];
    return true;
}

}  // namespace

void ParseDiskstats(std::string_view text, std::vector<DiskStatLine>& lines) {
    lines.clear();
    std::string_view line;
    DiskStatLine parsed;
    while (NextLine(text, line)) {
        if (ParseLine(line, parsed)) lines.push_back(parsed);
    }
}

// An empty target means that no link could be read, as for a partition, which has no entry of its
// own in /sys/block.
bool IsPhysicalDiskLink(std::string_view linkTarget) {
    return !linkTarget.empty() && linkTarget.find("/virtual/") == std::string_view::npos;
}

// Compares position by position, because physical_ is indexed by line: the same devices in another
// order count as a change too.
bool DiskTotalsReader::SameDevicesAsBefore() const {
    if (lines_.size() != knownLines_.size()) return false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].major != knownLines_[i].major || lines_[i].minor != knownLines_[i].minor) {
            return false;
        }
    }
    return true;
}

void DiskTotalsReader::ClassifyDevices() {
    knownLines_ = lines_;
    physical_.assign(lines_.size(), 0);
    for (size_t i = 0; i < lines_.size(); ++i) {
        // /sys/block names use '!' where /proc/diskstats shows a '/'.
        std::array<char, 32> name = lines_[i].name;
        std::replace(name.begin(), name.end(), '/', '!');
        KernelPath path(root_);
        path.Add("sys/block").Add(name.data());
        char target[512];
        physical_[i] = IsPhysicalDiskLink(ReadLinkTarget(path, target, sizeof target)) ? 1 : 0;
    }
}

namespace {

KernelPath DiskstatsPath(const std::string& root) {
    KernelPath path(root);
    path.Add("proc/diskstats");
    return path;
}

}  // namespace

// root_ is declared before file_ and so is set first; the path is built from the member because
// the parameter has been moved from by then.
DiskTotalsReader::DiskTotalsReader(std::string root)
    : root_(std::move(root)), file_(DiskstatsPath(root_)) {}

int DiskTotalsReader::Read(DiskTotals& totals) {
    if (file_.Read() != 1) return 0;
    ParseDiskstats(file_.view(), lines_);
    // The kernel lists every block device it has, loop devices included: a
    // file without one line to read is broken, not a machine without disks.
    if (lines_.empty()) return 0;
    if (!SameDevicesAsBefore()) ClassifyDevices();
    // From 900 to 1000 this gives 100; from 1000 back to 40 it gives 0 instead of a wrapped
    // unsigned difference.
    auto grown = [](uint64_t now, uint64_t before) { return now >= before ? now - before : 0; };
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (!physical_[i]) continue;
        const DiskStatLine& line = lines_[i];
        uint64_t read = line.sectorsRead;
        uint64_t written = line.sectorsWritten;
        if (started_) {
            // Matched by device number rather than position, since disks may have come or gone
            // between the reads.
            const auto before = std::find_if(previous_.begin(), previous_.end(), [&](const DiskStatLine& p) {
                return p.major == line.major && p.minor == line.minor;
            });
            // A disk that has just come counts from here on.
            if (before == previous_.end()) continue;
            read = grown(read, before->sectorsRead);
            written = grown(written, before->sectorsWritten);
        }
        running_.bytesRead += read * DiskStatSectorBytes;
        running_.bytesWritten += written * DiskStatSectorBytes;
    }
    started_ = true;
    previous_.clear();  // its storage stays for the next read
    // Runs after the sum, which still needs the old counts. A disk skipped above as new is stored
    // here as well, so the next read has a base for it.
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (physical_[i]) previous_.push_back(lines_[i]);
    }
    totals = running_;
    return 1;
}

}  // namespace ostrel
