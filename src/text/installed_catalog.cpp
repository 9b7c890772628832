// The catalog installed for a language, read whole from its file. A file of
// its own, so that a program that never asks for one (the page, Windows)
// links no file stream.

#include "text/catalog.hpp"

#include <fstream>
#include <string>

namespace text {

std::optional<std::vector<unsigned char>> installed_catalog(std::string_view folder, std::string_view language) {
  if (language.empty()) return std::nullopt;
  std::string path(folder);
  path += '/';
  path += language;
  path += "/LC_MESSAGES/tallyquibble.mo";
  // Read through the stream, which turns a failed read (a folder by that
  // name) into its bad state where the buffer alone would throw; a file
  // that is not there reads as nothing.
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> bytes;
  char block[4096];
  do {
    file.read(block, sizeof block);
    bytes.insert(bytes.end(), block, block + file.gcount());
  } while (file);
  // A file that cannot be read to its end or that is no catalog (cut
  // short, a .po installed by mistake) counts as none.
  if (file.bad() || Catalog(bytes).empty()) return std::nullopt;
  return bytes;
}

}  // namespace text
