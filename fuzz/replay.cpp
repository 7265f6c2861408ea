// Replays inputs through LLVMFuzzerTestOneInput without libFuzzer, so that every seed and every
// input that once found a fault runs as an ordinary test, under any compiler.
#include "fuzztarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// The files named, and the files in the folders named, each list in name order.
std::vector<std::filesystem::path> Inputs(int argc, char** argv, std::error_code& error)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc && !error; ++i) {
        const std::filesystem::path argument = argv[i];
        if (!std::filesystem::is_directory(argument, error)) {
            inputs.push_back(argument);
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(argument, error)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    std::error_code error;
    const auto inputs = Inputs(argc, argv, error);
    if (error) {
        std::fprintf(stderr, "cannot list the inputs: %s\n", error.message().c_str());
        return 1;
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER... (no inputs found)\n", argv[0]);
        return 1;
    }

    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> content{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
        if (!file.good() && !file.eof()) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        // A buffer of exactly the input's size, as libFuzzer gives, so that a read past the end
        // is caught by AddressSanitizer.
        const auto data = std::make_unique<std::uint8_t[]>(content.size());
        std::copy(content.begin(), content.end(), data.get());
        std::fprintf(stderr, "%s (%zu bytes)\n", input.c_str(), content.size());
        LLVMFuzzerTestOneInput(data.get(), content.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
