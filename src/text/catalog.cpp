/*
 * Checks a .mo file's header and table bounds once, then answers lookups straight from the
 * caller's bytes. The count stays 0 until those checks pass, so a rejected file makes find and
 * entries come back empty. Returned views point into the same bytes, which must outlive the
 * catalog and its results.
 */
#include "text/catalog.hpp"

namespace text {

namespace {

constexpr std::uint32_t mo_magic = 0x950412de;
constexpr std::uint32_t mo_magic_swapped = 0xde120495;
constexpr std::size_t header_size = 28;

std::uint32_t byte_swapped(std::uint32_t value) {
  return (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF0000) | (value << 24);
}

}  // namespace

Catalog::Catalog(std::span<const unsigned char> bytes) : bytes_(bytes) {
  if (bytes_.size() < header_size) return;
  const std::uint32_t magic = word(0);
  if (magic != mo_magic && magic != mo_magic_swapped) return;
  // Set before any further word is read, since word() uses it to order the bytes.
  swapped_ = magic == mo_magic_swapped;
  const std::uint32_t count = word(8);
  originals_ = word(12);
  translations_ = word(16);
  const auto table_fits = [&](std::uint32_t table) {
    // Dividing the room left avoids a product, count * 8, that could wrap: 100 bytes with a table
    // at 28 hold at most 9 entries.
    return table <= bytes_.size() && (bytes_.size() - table) / 8 >= count;
  };
  if (!table_fits(originals_) || !table_fits(translations_)) return;
  count_ = count;
}

std::uint32_t Catalog::word(std::size_t offset) const {
  // The file is read in its own byte order, which need not be the machine's.
  const std::uint32_t little = static_cast<std::uint32_t>(bytes_[offset]) |
                               static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
                               static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 |
                               static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
  return swapped_ ? byte_swapped(little) : little;
}

std::optional<std::string_view> Catalog::string_at(std::size_t table, std::uint32_t index) const {
  const std::size_t entry = table + std::size_t{index} * 8;
  const std::uint32_t length = word(entry);
  const std::uint32_t offset = word(entry + 4);
  // The constructor checked the tables, not the strings they point to. Testing offset first keeps
  // the subtraction from wrapping, as offset + length could.
  if (offset > bytes_.size() || bytes_.size() - offset < length) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
}

// msgfmt sorts the originals by their bytes, so the search halves.
std::optional<std::string_view> Catalog::find(std::string_view original) const {
  std::uint32_t low = 0;
  std::uint32_t high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const std::optional<std::string_view> here = string_at(originals_, middle);
    if (!here) return std::nullopt;
    if (*here == original) return string_at(translations_, middle);
    // string_view compares chars as unsigned bytes, so accented UTF-8 text sorts here as it does
    // in the file.
    if (*here < original) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return std::nullopt;
}

std::vector<CatalogEntry> Catalog::entries() const {
  std::vector<CatalogEntry> found;
  for (std::uint32_t index = 0; index < count_; ++index) {
    const auto original = string_at(originals_, index);
    const auto translation = string_at(translations_, index);
    // A pair with either string out of bounds is skipped; the others are still returned.
    if (original && translation) found.push_back({*original, *translation});
  }
  return found;
}

}  // namespace text
