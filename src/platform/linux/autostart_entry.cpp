#include "platform/linux/autostart_entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/linux/user_folders.h"

namespace ostrel {
namespace {

// freedesktop.org desktop entry format, "Possible value types": a string value
// escapes backslash, newline, tab and carriage return.
std::string EscapeValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
                break;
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

// A command name of these characters needs no quoting in an Exec value.
bool IsPlainCommandName(const std::string& program) {
    if (program.empty()) return false;
    for (char c : program) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

std::string ExecValue(const std::string& program) {
    return IsPlainCommandName(program) ? program : QuotedExecArgument(program);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The value of `key` in the [Desktop Entry] group; `found` says whether it has one.
std::string_view ValueIn(std::string_view text, std::string_view key, bool& found) {
    found = false;
    bool inEntryGroup = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            inEntryGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntryGroup || line.substr(0, key.size()) != key) continue;
        std::string_view rest = line.substr(key.size());
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (rest.empty() || rest.front() != '=') continue;
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        found = true;
        return rest;
    }
    return {};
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
    if (!entry.comment.empty()) text += "Comment=" + EscapeValue(entry.comment) + "\n";
    text += "Exec=" + ExecValue(entry.program) + "\n";
    if (!entry.workingFolder.empty()) text += "Path=" + EscapeValue(entry.workingFolder) + "\n";
    // The icon theme's name of the program icon, which the package installs.
    text += "Icon=ostrel-monitor\n";
    text += "Terminal=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";
    return text;
}

std::string AutostartCommand(const std::string& program, const char* searchPath) {
    const size_t slash = program.rfind('/');
    if (slash == std::string::npos || searchPath == nullptr) return program;
    const std::string name = program.substr(slash + 1);
    const std::string_view folders = searchPath;
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string_view::npos) end = folders.size();
        // An empty or relative PATH entry depends on the folder the desktop
        // starts the entry in; it never names the installed command.
        const std::string_view folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') continue;
        const std::string candidate = std::string(folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) != 0) continue;
        // The first hit is what the name starts: this program, or another one.
        return SameFile(candidate, program) ? name : program;
    }
    return program;
}

bool DesktopEntryOutdated(const std::string& existing, const AutostartEntry& entry) {
    bool found = false;
    const std::string_view hidden = ValueIn(existing, "Hidden", found);
    if (found && hidden == "true") return false;
    const std::string_view enabled = ValueIn(existing, "X-GNOME-Autostart-enabled", found);
    if (found && enabled == "false") return false;
    const std::string_view exec = ValueIn(existing, "Exec", found);
    if (!found || exec != ExecValue(entry.program)) return true;
    ValueIn(existing, "Icon", found);
    return !found;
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
