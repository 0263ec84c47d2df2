/*
 * Writes and reads shortcut files through the shell's COM link object, and compares Windows paths.
 * WriteShellLink and ReadShellLink both get their object from CreateLink, which supplies two
 * interfaces of it: IShellLinkW for the fields and IPersistFile for the file. Writing sets the
 * fields before saving, and reading loads the file before asking for them.
 */
#include "platform/win32/shell_link.h"

#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlguid.h>
#include <shobjidl.h>

#include <climits>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

// Releases a COM interface when the scope ends.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() {
        if (object_ != nullptr) object_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return object_; }
    Interface* get() const { return object_; }
    // For calls that hand back an interface they have already referenced. It must be used on an
    // empty ComRef, since a pointer already held would be overwritten without being released.
    void** out() { return reinterpret_cast<void**>(&object_); }

private:
    Interface* object_ = nullptr;
};

// Both references are to the same object, and each is released by its own ComRef. If the second
// step fails, the first is still released when the caller returns.
bool CreateLink(ComRef<IShellLinkW>& link, ComRef<IPersistFile>& file) {
    return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, link.out())) &&
           SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.out()));
}

// The shell link's fields are limited to the classic path length; a longer
// value cannot be stored, and cutting it would start some other program.
constexpr std::size_t kFieldLimit = MAX_PATH - 1;

}  // namespace

int WriteShellLink(const std::string& path, const ShellLinkFields& fields) {
    const std::wstring target = WidePath(fields.target);
    const std::wstring folder = WidePath(fields.workingFolder);
    const std::wstring description = WideFromUtf8(fields.description);
    // The limit is 259 characters, which leaves room for the terminator within MAX_PATH. Paths
    // that are too long are refused, while the description, being only text to show, is cut to fit
    // further down.
    if (target.empty() || target.size() > kFieldLimit || folder.size() > kFieldLimit) return 0;
    ComRef<IShellLinkW> link;
    ComRef<IPersistFile> file;
    if (!CreateLink(link, file)) return 0;
    // The calls run in order and stop at the first failure, so a partly filled link is not saved.
    const bool set = SUCCEEDED(link->SetPath(target.c_str())) &&
                     SUCCEEDED(link->SetArguments(L"")) &&
                     SUCCEEDED(link->SetWorkingDirectory(folder.c_str())) &&
                     SUCCEEDED(link->SetDescription(description.substr(0, kFieldLimit).c_str())) &&
                     SUCCEEDED(link->SetIconLocation(L"", 0)) &&
                     SUCCEEDED(link->SetShowCmd(SW_SHOWNORMAL));
    if (!set) return 0;
    return SUCCEEDED(file->Save(WidePath(path).c_str(), TRUE)) ? 1 : 0;
}

int ReadShellLink(const std::string& path, ShellLinkFields& fields) {
    ComRef<IShellLinkW> link;
    ComRef<IPersistFile> file;
    if (!CreateLink(link, file) || FAILED(file->Load(WidePath(path).c_str(), STGM_READ))) return 0;
    // One element more than the calls are told of, and zeroed, so the text is terminated even if
    // MAX_PATH characters are filled.
    wchar_t text[MAX_PATH + 1] = {};
    // The raw path, as it was set: a shortcut read back is compared with the
    // program's own path, not with what the shell would resolve today.
    if (FAILED(link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH))) return 0;
    // The fields are stored as they are read, so after a later failure some may already be
    // changed; they count only when 1 is returned.
    fields.target = ProgramPath(text);
    // Cleared before the next call so that the previous field's text cannot be taken for this one.
    text[0] = L'\0';
    if (FAILED(link->GetWorkingDirectory(text, MAX_PATH))) return 0;
    fields.workingFolder = ProgramPath(text);
    text[0] = L'\0';
    if (FAILED(link->GetDescription(text, MAX_PATH))) return 0;
    fields.description = Utf8FromWide(text);
    return 1;
}

bool SameWindowsPath(const std::string& a, const std::string& b) {
    std::wstring left = WidePath(a);
    std::wstring right = WidePath(b);
    // Trailing backslashes are dropped, but not below three characters: "C:\Tools\" becomes
    // "C:\Tools", while "C:\" stays whole because "C:" alone means the current folder of that
    // drive.
    for (std::wstring* path : {&left, &right}) {
        while (path->size() > 3 && path->back() == L'\\') path->pop_back();
    }
    // The comparison takes int lengths, so larger sizes must be turned away before the casts.
    if (left.size() > INT_MAX || right.size() > INT_MAX) return false;
    return CompareStringOrdinal(left.c_str(), static_cast<int>(left.size()), right.c_str(),
                                static_cast<int>(right.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace ostrel
