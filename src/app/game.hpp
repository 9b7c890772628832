#pragma once
// One whole game, from the set-up dialogue to the final result.

#include "rules/pool.hpp"

#include <string>

// Plays one game on the main loop's values. On entry the pool is full and
// computer_has_moved, player_one_to_move and difficulty are 0.
void play_game(NumberPool& pool, double& current_number, double& previous_number,
               char& last_operator, int& last_digit, int& player_count,
               std::string& player_one_name, std::string& player_two_name,
               std::string& player_one_side, std::string& player_two_side, bool& player_one_even,
               int& difficulty, bool& player_one_to_move, int& computer_has_moved);

// Every value of a game. The main loop owns one, made with {} so that every
// value starts at zero, and lends its members to the game by reference; the
// game itself keeps nothing between calls.
struct GameValues {
  NumberPool pool;
  double current_number;
  double previous_number;
  char last_operator;
  int last_digit;
  int player_count;
  std::string player_one_name;
  std::string player_two_name;
  std::string player_one_side;
  std::string player_two_side;
  bool player_one_even;
  int difficulty;
  bool player_one_to_move;
  int computer_has_moved;
};

// What play_game expects on entry; the other values are the last game's,
// and the game sets each before it reads it.
void prepare_new_game(GameValues& values);

// play_game on the members of `values`.
void play_game(GameValues& values);

// Shows the final number, its parity and the winner, then pauses and clears.
void show_final_result(double final_number, bool player_one_even,
                       const std::string& player_one_name, const std::string& player_two_name);
