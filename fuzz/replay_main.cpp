// Replays committed fuzz inputs through a target without libFuzzer: every
// file of every folder named on the command line goes once through the
// target's entry point, so a build without libFuzzer (GCC's) still checks
// the target's properties on the corpus. No new inputs are searched for.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> contents_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted, so a failing input is reported at the same place on every run.
std::vector<std::filesystem::path> inputs_in(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t replayed = 0;
  for (int argument = 1; argument < argc; ++argument) {
    for (const auto& file : inputs_in(argv[argument])) {
      // Named before it runs: a broken property aborts the program.
      std::cerr << "replaying " << file.filename().string() << '\n';
      const std::vector<std::uint8_t> input = contents_of(file);
      LLVMFuzzerTestOneInput(input.data(), input.size());
      ++replayed;
    }
  }
  std::cout << replayed << " inputs replayed\n";
  // A folder with nothing in it would make the test pass on nothing.
  return replayed > 0 ? 0 : 1;
}
