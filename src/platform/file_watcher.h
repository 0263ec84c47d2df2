#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ostrel {

// Tells when files change on disk, so a skin being edited is shown anew. Changes
// that come close together (an editor writing a file in parts, or saving several
// files) arrive as one call, a moment after the last of them.
class FileWatcher {
public:
    using Handler = std::function<void()>;

    virtual ~FileWatcher() = default;
    // Watches exactly these files, and the folders that hold them (editors often
    // save by writing a new file and renaming it over the old one); an empty list
    // watches nothing.
    virtual void Watch(const std::vector<std::string>& files) = 0;
    // Called on the UI thread; an empty handler stops the calls.
    virtual void SetHandler(Handler handler) = 0;
};

}  // namespace ostrel
