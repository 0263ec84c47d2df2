// ostrel-function-reference: the table of every Function value a skin may
// name and the element kinds that take it, made from the program's own
// function table, so the skin guide cannot list a name the program refuses.
//   ostrel-function-reference --write FILE    replace the table in FILE
//   ostrel-function-reference --verify FILE   exit 1 when FILE's table is stale
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "metrics/function_code.h"

namespace {

constexpr std::string_view kBegin =
    "<!-- function reference: made by ostrel-function-reference, do not edit -->\n";
constexpr std::string_view kEnd = "<!-- end of the function reference -->\n";

std::string ReferenceTable() {
    using ostrel::FunctionCode;
    struct Kind {
        uint8_t use;
        const char* name;
    };
    const Kind kinds[] = {{ostrel::kUseLabel, "Label"},     {ostrel::kUsePicture, "Picture"},
                          {ostrel::kUseGraph, "Graph"},     {ostrel::kUseClock, "Clock"},
                          {ostrel::kUseButton, "Button"}};
    std::string table = "| Function | Code |";
    std::string rule = "|---|---:|";
    for (const Kind& kind : kinds) {
        table += std::string(" ") + kind.name + " |";
        rule += ":---:|";
    }
    table += "\n" + rule + "\n";
    for (int code = 0; code < ostrel::kFunctionCount; ++code) {
        const auto function = static_cast<FunctionCode>(code);
        table += "| `" + std::string(ostrel::FunctionName(function)) + "` | " +
                 std::to_string(code) + " |";
        for (const Kind& kind : kinds) {
            table += (ostrel::FunctionUses(function) & kind.use) != 0 ? " ✓ |" : "  |";
        }
        table += "\n";
    }
    return table;
}

bool ReadAll(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The file with its table between the markers made afresh; empty when the
// markers are missing.
std::string WithFreshTable(const std::string& text) {
    const size_t begin = text.find(kBegin);
    if (begin == std::string::npos) return {};
    const size_t body = begin + kBegin.size();
    const size_t end = text.find(kEnd, body);
    if (end == std::string::npos) return {};
    return text.substr(0, body) + ReferenceTable() + text.substr(end);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "ostrel-function-reference: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string_view(argv[1]) != "--write" && std::string_view(argv[1]) != "--verify")) {
        std::fputs("usage: ostrel-function-reference --write|--verify FILE\n", stderr);
        return 2;
    }
    const std::string path = argv[2];
    std::string text;
    if (!ReadAll(path, text)) return Fail("cannot read " + path);
    const std::string fresh = WithFreshTable(text);
    if (fresh.empty()) return Fail(path + " has no function reference markers");
    if (std::string_view(argv[1]) == "--verify") {
        if (fresh == text) return 0;
        return Fail(path + "'s function reference is stale: run the target ostrel-function-reference-update");
    }
    if (fresh == text) return 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << fresh;
    return out.flush() ? 0 : Fail("cannot write " + path);
}
