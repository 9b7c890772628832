// How long the Monkey takes to choose a move, and a move's arithmetic with
// the parity test, per call. The goal: the worst case under a microsecond.

#include "opponent/choice.hpp"
#include "rules/arithmetic.hpp"

#include <benchmark/benchmark.h>

#include <initializer_list>

namespace {

NumberPool pool_of(std::initializer_list<int> digits) {
  NumberPool pool{};
  for (int digit : digits) pool[static_cast<std::size_t>(digit)] = 1;
  return pool;
}

// Draws of 0 every time: operator +, digit 0 (so the first digit tried is the
// next available one).
const RandomSource zero_draws = [] { return 0; };

void choose(benchmark::State& state, int level, double number, const NumberPool& pool,
            int expected_candidates) {
  const MonkeyChoice sample = choose_move(level, number, pool, true, zero_draws);
  if (sample.candidates != expected_candidates) {
    state.SkipWithError("the position does not give the case it is named for");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(choose_move(level, number, pool, true, zero_draws));
  }
}

// Level 1: a legal pair on the first draw.
void BM_BlindfoldedMonkey(benchmark::State& state) {
  choose(state, 1, 7, pool_of({0, 1, 2, 3, 4, 5, 6, 8, 9}), 0);
}

// From 0 with only even digits left every candidate is even, while the
// Monkey looks for odd: no pass succeeds and the search runs to its end.
void BM_EyePatchMonkeyFullSearch(benchmark::State& state) {
  choose(state, 2, 0, pool_of({2, 4, 6, 8}), 8);
}

void BM_BarrelOfMonkeysFullSearch(benchmark::State& state) {
  choose(state, 3, 0, pool_of({2, 4, 6, 8}), 20);
}

// While the digit 1 is left, level 3 adds it without a search.
void BM_BarrelOfMonkeysAddsOne(benchmark::State& state) {
  choose(state, 3, 7, pool_of({0, 1, 2, 3, 4, 5, 6, 8, 9}), 0);
}

// One move of each operator in turn, then the parity of the result.
void BM_ApplyMoveAndParity(benchmark::State& state) {
  static constexpr char operators[] = {'+', '-', '*', '/'};
  int turn = 0;
  for (auto _ : state) {
    double number = 7.3;
    const char move_operator = operators[turn & 3];
    const int digit = 1 + (turn % 9);
    apply_move(number, move_operator, digit);
    benchmark::DoNotOptimize(is_even_value(number));
    ++turn;
  }
}

BENCHMARK(BM_BlindfoldedMonkey);
BENCHMARK(BM_EyePatchMonkeyFullSearch);
BENCHMARK(BM_BarrelOfMonkeysFullSearch);
BENCHMARK(BM_BarrelOfMonkeysAddsOne);
BENCHMARK(BM_ApplyMoveAndParity);

}  // namespace
