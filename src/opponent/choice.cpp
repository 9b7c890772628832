#include "opponent/choice.hpp"

#include "rules/arithmetic.hpp"
#include "rules/operators.hpp"

namespace {

constexpr int level_two_passes = 2;
constexpr int level_three_passes = 5;
constexpr int plus_code = 0;

struct Draws {
  int operator_code;
  int digit;
};

int next_operator(int operator_code) { return (operator_code + 1) % 4; }

// The move the rules refuse, by the operator's code.
bool refused(int operator_code, int digit) {
  return multiplies_or_divides_by_zero(operator_character(operator_code), digit);
}

bool is_monkey_side(double number, bool player_one_even) {
  return is_even_value(number) != player_one_even;
}

MonkeyMove move_of(int operator_code, int digit) {
  return {operator_code, operator_character(operator_code), digit};
}

// The operator is always drawn before the digit.
Draws draw_pair(const RandomSource& random, int& draws) {
  const int operator_code = random() % 4;
  const int digit = random() % 10;
  draws += 2;
  return {operator_code, digit};
}

// Four tries on one digit. Every try moves the operator on, a skipped one
// too, so each pass starts again from the drawn operator.
bool search_pass(MonkeyChoice& choice, int& operator_code, int digit, double current_number,
                 bool player_one_even) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (!refused(operator_code, digit)) {
      ++choice.candidates;
      const double candidate =
          moved_number(current_number, operator_character(operator_code), digit);
      if (is_monkey_side(candidate, player_one_even)) {
        choice.move = move_of(operator_code, digit);
        return true;
      }
    }
    operator_code = next_operator(operator_code);
  }
  return false;
}

// Prefers the digit after the last tested one, untested as it is. With the
// digit 0 a drawn * or / gives way to +, the operator a pass itself reaches
// after stepping past * and / for 0 (only level 2 can get here with 0).
MonkeyMove fallback_move(const NumberPool& pool, int drawn_operator, int last_tested) {
  const int untested = (last_tested + 1) % 10;
  const int digit = is_available(pool, untested) ? untested : last_tested;
  return move_of(refused(drawn_operator, digit) ? plus_code : drawn_operator, digit);
}

void parity_search(MonkeyChoice& choice, int passes, Draws drawn, double current_number,
                   const NumberPool& pool, bool player_one_even) {
  choice.searched = true;
  int operator_code = drawn.operator_code;
  int digit = drawn.digit;
  for (int pass = 0; pass < passes; ++pass) {
    digit = next_available_digit(pool, digit);
    choice.pass_digits[static_cast<std::size_t>(pass)] = digit;
    ++choice.passes;
    choice.found = search_pass(choice, operator_code, digit, current_number, player_one_even);
    if (choice.found) return;
    digit = (digit + 1) % 10;
  }
  choice.move = fallback_move(pool, drawn.operator_code, choice.pass_digits[static_cast<std::size_t>(passes - 1)]);
}

// Blindfolded Monkey: draws until the pair is a legal move.
MonkeyChoice blind_choice(const NumberPool& pool, const RandomSource& random) {
  MonkeyChoice choice{};
  for (;;) {
    const Draws drawn = draw_pair(random, choice.draws);
    if (is_available(pool, drawn.digit) &&
        !refused(drawn.operator_code, drawn.digit)) {
      choice.move = move_of(drawn.operator_code, drawn.digit);
      return choice;
    }
  }
}

// Monkey with an Eye Patch.
MonkeyChoice eye_patch_choice(double current_number, const NumberPool& pool, bool player_one_even,
                              const RandomSource& random) {
  MonkeyChoice choice{};
  const Draws drawn = draw_pair(random, choice.draws);
  parity_search(choice, level_two_passes, drawn, current_number, pool, player_one_even);
  return choice;
}

// Barrel of Monkeys: spends 1 and then 0 on additions before it searches.
// The draws are taken even when those additions make them unused.
MonkeyChoice barrel_choice(double current_number, const NumberPool& pool, bool player_one_even,
                           const RandomSource& random) {
  MonkeyChoice choice{};
  const Draws drawn = draw_pair(random, choice.draws);
  if (is_available(pool, 1)) {
    choice.move = move_of(plus_code, 1);
  } else if (is_available(pool, 0)) {
    choice.move = move_of(plus_code, 0);
  } else {
    parity_search(choice, level_three_passes, drawn, current_number, pool, player_one_even);
  }
  return choice;
}

}  // namespace

char operator_character(int operator_code) { return move_operators[operator_code]; }

int next_available_digit(const NumberPool& pool, int digit) {
  while (!is_available(pool, digit)) digit = (digit + 1) % 10;
  return digit;
}

MonkeyChoice choose_move(int level, double current_number, const NumberPool& pool,
                         bool player_one_even, const RandomSource& random) {
  if (level == 1) return blind_choice(pool, random);
  if (level == 2) return eye_patch_choice(current_number, pool, player_one_even, random);
  return barrel_choice(current_number, pool, player_one_even, random);
}
