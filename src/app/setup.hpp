#pragma once
// The set-up dialogue before every game.

#include <string>

// Asks how many people play; returns 1 or 2.
int ask_player_count();

// Reads the players' first names; with one player the second is the Monkey.
void ask_player_names(std::string& player_one_name, std::string& player_two_name, int player_count);

// Asks the one player for the Monkey's level; returns 1, 2 or 3.
int ask_difficulty(const std::string& player_one_name);

// Asks player one for a side and fills both side words; true for even.
bool ask_sides(const std::string& player_one_name, std::string& player_one_side,
               std::string& player_two_side);

// Greets both players, says who plays which side, and pauses.
void show_welcome(const std::string& player_one_name, const std::string& player_two_name,
                  const std::string& player_one_side, const std::string& player_two_side);
