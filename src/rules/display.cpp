#include "rules/display.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

// The standard stream's default format is printf's %g: general notation,
// six significant digits, the digits of the double's exact value rounded
// to nearest with a tie to the even digit. It is written out here rather
// than asked of printf: the browser build would otherwise carry all of
// printf's floating-point code, a fifth of the game's download. Being the
// game's own, it also writes the same bytes on every platform and never
// looks at a locale.

namespace {

constexpr int significant_digits = 6;

// A whole number in base 10^9, least significant limb first: room for the
// exact value of any double, scaled to a whole number (at most 767 digits).
class WholeNumber {
 public:
  explicit WholeNumber(std::uint64_t value) {
    for (; value != 0; value /= limb_base) limbs_[size_++] = static_cast<std::uint32_t>(value % limb_base);
  }

  // Multiplies by base^count, by as large a power of it at a time as keeps
  // each limb's product under 2^64.
  void multiply_by_power(std::uint32_t base, int count) {
    while (count > 0) {
      std::uint32_t factor = 1;
      for (; count > 0 && factor <= max_factor / base; --count) factor *= base;
      multiply(factor);
    }
  }

  std::string digits() const {
    std::string text;
    for (std::size_t at = size_; at-- > 0;) {
      const std::string limb = std::to_string(limbs_[at]);
      if (at != size_ - 1) text.append(9 - limb.size(), '0');
      text += limb;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t limb_base = 1000000000;
  static constexpr std::uint32_t max_factor = std::uint32_t{1} << 31;

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t at = 0; at < size_; ++at) {
      carry += std::uint64_t{limbs_[at]} * factor;
      limbs_[at] = static_cast<std::uint32_t>(carry % limb_base);
      carry /= limb_base;
    }
    for (; carry != 0; carry /= limb_base) limbs_[size_++] = static_cast<std::uint32_t>(carry % limb_base);
  }

  std::array<std::uint32_t, 90> limbs_{};
  std::size_t size_ = 0;
};

// The exact decimal digits of a finite, non-zero magnitude given by its
// bits, and the power of ten the last of them stands for.
struct ExactDigits {
  std::string digits;
  int last_exponent;
};

ExactDigits exact_digits(std::uint64_t bits) {
  const int biased = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;  // a subnormal's
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  for (; exponent < 0 && mantissa % 2 == 0; mantissa /= 2) ++exponent;
  WholeNumber whole(mantissa);
  if (exponent >= 0) {
    whole.multiply_by_power(2, exponent);
    return {whole.digits(), 0};
  }
  // m / 2^k is m * 5^k / 10^k.
  whole.multiply_by_power(5, -exponent);
  return {whole.digits(), exponent};
}

// Rounds `digits` to `count` digits, to nearest and a tie to even; gives
// whether the rounding carried into a new leading digit ("9999995" to
// "1000000"), which the caller counts in its exponent.
bool round_to(std::string& digits, std::size_t count) {
  if (digits.size() <= count) {
    digits.append(count - digits.size(), '0');
    return false;
  }
  const char next = digits[count];
  const bool beyond = digits.find_first_not_of('0', count + 1) != std::string::npos;
  const bool up = next > '5' || (next == '5' && (beyond || (digits[count - 1] - '0') % 2 == 1));
  digits.resize(count);
  if (!up) return false;
  for (std::size_t at = count; at-- > 0;) {
    if (digits[at] != '9') {
      ++digits[at];
      return false;
    }
    digits[at] = '0';
  }
  digits[0] = '1';  // all nines: a one and zeros, one digit more to the left
  return true;
}

// Appends the digits after a point, without the zeros that end them; no
// point at all when nothing is left.
void append_fraction(std::string& text, std::string_view digits) {
  const std::size_t last = digits.find_last_not_of('0');
  if (last == std::string_view::npos) return;
  text += '.';
  text += digits.substr(0, last + 1);
}

std::string general_notation(std::uint64_t bits) {
  ExactDigits exact = exact_digits(bits);
  int exponent = static_cast<int>(exact.digits.size()) - 1 + exact.last_exponent;
  if (round_to(exact.digits, significant_digits)) ++exponent;
  const std::string_view digits = exact.digits;
  std::string text;
  if (exponent < -4 || exponent >= significant_digits) {
    text += digits[0];
    append_fraction(text, digits.substr(1));
    text += exponent < 0 ? "e-" : "e+";
    const int size = exponent < 0 ? -exponent : exponent;
    if (size < 10) text += '0';
    text += std::to_string(size);
  } else if (exponent < 0) {
    text += '0';
    append_fraction(text, std::string(static_cast<std::size_t>(-exponent - 1), '0') + exact.digits);
  } else {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    text += digits.substr(0, whole);
    append_fraction(text, digits.substr(whole));
  }
  return text;
}

}  // namespace

std::string format_number(double number) {
  // The double's own bits (std::bit_cast is not in every library the game
  // is built with).
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof number);
  std::memcpy(&bits, &number, sizeof bits);
  std::string text = bits >> 63 != 0 ? "-" : "";
  const std::uint64_t magnitude = bits & ~(std::uint64_t{1} << 63);
  if (magnitude == 0) {
    text += '0';
  } else if (magnitude >> 52 == 0x7FF) {
    text += magnitude == std::uint64_t{0x7FF} << 52 ? "inf" : "nan";
  } else {
    text += general_notation(magnitude);
  }
  return text;
}

std::string format_equation(double before, char move_operator, int digit, double after) {
  return format_number(before) + " " + move_operator + " " + std::to_string(digit) + " = " +
         format_number(after);
}
