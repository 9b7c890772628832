#pragma once
// The set-up dialogue before every game.

#include "text/translation.hpp"

#include <string>

// Asks how many people play; returns 1 or 2.
int ask_player_count();

// Reads the players' first names; with one player the second is the Monkey.
void ask_player_names(std::string& player_one_name, std::string& player_two_name, int player_count);

// Asks the one player for the Monkey's level; returns 1, 2 or 3.
int ask_difficulty(const std::string& player_one_name);

// The side a key at the side question picks: the language's own letter for
// it, or the English one, taken in every language.
enum class Side { none, even, odd };
Side side_of_key(int key, text::SideKeys keys);

// Asks player one for a side and fills both side words ("even" and "odd",
// as the game keeps them whatever the language); true for even.
bool ask_sides(const std::string& player_one_name, std::string& player_one_side,
               std::string& player_two_side);

// Greets both players, says who plays which side, and pauses.
void show_welcome(const std::string& player_one_name, const std::string& player_two_name,
                  const std::string& player_one_side, const std::string& player_two_side);
