#include "platform/linux/block_devices.h"

#include <cstdio>

#include "platform/linux/kernel_files.h"

namespace ostrel {

namespace {

std::string_view BaseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadsOne(const KernelPath& path) {
    char buffer[16];
    return ReadAttribute(path, buffer, sizeof buffer) == "1";
}

}  // namespace

std::string BlockDeviceName(const std::string& root, uint32_t major, uint32_t minor,
                            std::string_view source) {
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%u:%u", major, minor);
    KernelPath byNumber(root);
    byNumber.Add("sys/dev/block").Add(numbers);
    char target[512];
    const std::string_view linked = ReadLinkTarget(byNumber, target, sizeof target);
    if (!linked.empty()) return std::string(BaseName(linked));
    if (source.substr(0, 5) != "/dev/") return {};
    KernelPath node(root);
    node.Add(source);
    const std::string_view nodeTarget = ReadLinkTarget(node, target, sizeof target);
    return std::string(BaseName(nodeTarget.empty() ? source : nodeTarget));
}

bool IsRemovableBlockDevice(const std::string& root, std::string_view name) {
    if (name.empty()) return false;
    KernelPath device(root);
    device.Add("sys/class/block").Add(name);
    KernelPath partition = device;
    partition.Add("partition");
    char buffer[16];
    const bool isPartition = !ReadAttribute(partition, buffer, sizeof buffer).empty();
    // The link resolves into the device tree, where a partition's folder sits
    // inside its disk's folder.
    KernelPath removable = device;
    removable.Add(isPartition ? "../removable" : "removable");
    return ReadsOne(removable);
}

void DecodeUdevLabel(std::string_view name, std::string& out) {
    out.clear();
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            const int high = HexValue(name[i + 2]);
            const int low = HexValue(name[i + 3]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 3;
                continue;
            }
        }
        out.push_back(name[i]);
    }
}

namespace {

// The name of the link in <root>/<folder> that points at the device node.
int FindDiskLink(const std::string& root, std::string_view folderName, std::string_view deviceName,
                 std::string& name) {
    name.clear();
    if (deviceName.empty()) return 0;
    KernelPath folder(root);
    folder.Add(folderName);
    DirectoryReader reader(folder);
    std::string_view entry;
    while (reader.Next(entry)) {
        KernelPath link = folder;
        link.Add(entry);
        char target[512];
        if (BaseName(ReadLinkTarget(link, target, sizeof target)) != deviceName) continue;
        DecodeUdevLabel(entry, name);
        return 1;
    }
    return 0;
}

}  // namespace

int FindVolumeLabel(const std::string& root, std::string_view deviceName, std::string& label) {
    return FindDiskLink(root, "dev/disk/by-label", deviceName, label);
}

int FindVolumeUuid(const std::string& root, std::string_view deviceName, std::string& uuid) {
    return FindDiskLink(root, "dev/disk/by-uuid", deviceName, uuid);
}

}  // namespace ostrel
