#include "platform/file_system.h"

#include <algorithm>

namespace ostrel {

std::string ShownPath(std::string_view path, const FileSystem& files) {
    std::string shown(path);
    std::replace(shown.begin(), shown.end(), '/', files.Separator());
    return shown;
}

}  // namespace ostrel
