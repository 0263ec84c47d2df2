/*
 * Parses the text of a mountinfo file into one entry per usable line. ParseMountinfo walks the
 * lines, ParseLine splits each into fields, and the texts are unescaped into the entry only once
 * the line has proved complete.
 */
#include "platform/linux/mountinfo.h"

#include "platform/linux/kernel_text.h"

namespace ostrel {

namespace {

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// Splits "8:1" into 8 and 1; the outputs are set only when both halves parse.
bool ParseDeviceNumbers(std::string_view field, uint32_t& major, uint32_t& minor) {
    const size_t colon = field.find(':');
    uint64_t high = 0;
    uint64_t low = 0;
    if (colon == std::string_view::npos || !ParseUnsigned(field.substr(0, colon), high) ||
        !ParseUnsigned(field.substr(colon + 1), low)) {
        return false;
    }
    major = static_cast<uint32_t>(high);
    minor = static_cast<uint32_t>(low);
    return true;
}

bool ParseLine(std::string_view line, MountEntry& entry) {
    NextField(line);  // mount id
    NextField(line);  // parent id
    if (!ParseDeviceNumbers(NextField(line), entry.major, entry.minor)) return false;
    const std::string_view root = NextField(line);
    const std::string_view mountPoint = NextField(line);
    // Optional fields run up to the lone "-".
    std::string_view field;
    // The number of optional fields varies, so they are skipped one by one. An empty field means
    // that the line ended before the separator.
    do {
        field = NextField(line);
    } while (!field.empty() && field != "-");
    if (field.empty()) return false;
    const std::string_view fsType = NextField(line);
    const std::string_view source = NextField(line);
    // An empty source is accepted; the mount point and the type are required.
    if (mountPoint.empty() || fsType.empty()) return false;
    UnescapeMountField(root, entry.root);
    UnescapeMountField(mountPoint, entry.mountPoint);
    UnescapeMountField(fsType, entry.fsType);
    UnescapeMountField(source, entry.source);
    return true;
}

}  // namespace

void UnescapeMountField(std::string_view field, std::string& out) {
    out.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) &&
            IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
            // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash without three octal
            // digits after it is copied as it stands.
            const int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                              (field[i + 3] - '0');
            out.push_back(static_cast<char>(value));
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
}

size_t ParseMountinfo(std::string_view text, std::vector<MountEntry>& entries) {
    size_t count = 0;
    std::string_view line;
    while (NextLine(text, line)) {
        if (count == entries.size()) entries.emplace_back();
        // A rejected line may have left its device numbers in the slot; count stays put, so the
        // next line overwrites them or the final resize drops them.
        if (ParseLine(line, entries[count])) ++count;
    }
    entries.resize(count);
    return count;
}

}  // namespace ostrel
