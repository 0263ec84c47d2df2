#include "platform/linux/autostart_entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/linux/user_folders.h"

namespace ostrel {
namespace {

// freedesktop.org desktop entry format, "Possible value types": a string value
// escapes backslash, newline, tab and carriage return.
std::string EscapeValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c; break;
        }
    }
    return out;
}

// freedesktop.org desktop entry format, "The Exec key": an argument in double quotes
// escapes ", `, $ and \ with a backslash, and a literal % is written %%. The
// result is then escaped once more as a string value.
std::string QuotedExecArgument(const std::string& argument) {
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return EscapeValue(out);
}

int MakeFolders(const std::string& folder) {
    if (folder.empty() || PathExists(folder)) return 1;
    std::string parent = folder;
    while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    parent = FolderOf(parent);
    if (!parent.empty() && parent != folder && !MakeFolders(parent)) return 0;
    return (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) ? 1 : 0;
}

int WriteAll(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    return (written && closed) ? 1 : 0;
}

}  // namespace

std::string DesktopEntryText(const AutostartEntry& entry) {
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Version=1.0\n";
    text += "Name=" + EscapeValue(entry.description) + "\n";
    text += "Exec=" + QuotedExecArgument(entry.program) + "\n";
    if (!entry.workingFolder.empty()) text += "Path=" + EscapeValue(entry.workingFolder) + "\n";
    text += "Terminal=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";
    return text;
}

int WriteDesktopEntry(const std::string& path, const AutostartEntry& entry) {
    if (path.empty() || entry.program.empty()) return 0;
    if (!MakeFolders(FolderOf(path))) return 0;
    const std::string temporary = path + ".new";
    if (!WriteAll(temporary, DesktopEntryText(entry))) {
        std::remove(temporary.c_str());
        return 0;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return 0;
    }
    return 1;
}

int RemoveFile(const std::string& path) {
    if (path.empty()) return 0;
    return (unlink(path.c_str()) == 0 || errno == ENOENT) ? 1 : 0;
}

bool PathExists(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

}  // namespace ostrel
