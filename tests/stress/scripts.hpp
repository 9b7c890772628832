#pragma once
// Scripted runs from the menu to Quit, as the bytes a player types, for
// cutting short at every point.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scripts {

struct Script {
  std::string input;
  // Each name line: the offset of its first byte and of its newline.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
};

inline void add_keys(Script& script, std::string_view keys) { script.input += keys; }

inline void add_line(Script& script, std::string_view text) {
  script.lines.emplace_back(script.input.size(), script.input.size() + text.size());
  script.input += text;
  script.input += '\n';
}

// The name line that input cut after `cut` bytes leaves without its newline,
// or -1. Such a cut gives the game a shorter name than the whole run, so what
// it writes after that line's read differs from the whole run's.
inline int line_cut_short(const Script& script, std::size_t cut) {
  for (std::size_t index = 0; index < script.lines.size(); ++index) {
    if (cut >= script.lines[index].first && cut <= script.lines[index].second) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

// Two players with every kind of refusal on the way, a name longer than the
// game keeps and one in UTF-8; player one plays odd and wins with 16.5.
inline Script two_player_run() {
  Script script;
  add_keys(script, "4");   // refused at the menu
  add_keys(script, "2");   // play
  add_keys(script, "x2");  // a refused player count, then two players
  add_line(script, "Bartholomew Fitzgerald the Third");
  add_line(script, "\xc3\x89milie \xe2\x82\xac");
  add_keys(script, "Oo");      // a refused capital, then odd
  add_keys(script, "\x7f");    // the welcome pause takes any byte
  add_keys(script, "x7");      // a refused starting key, then 7
  add_keys(script, "*3");      // 21
  add_keys(script, "+1");      // 22
  add_keys(script, "*3-2");    // 3 again: refused; then 20
  add_keys(script, "/0/4");    // division by 0: refused; then 5
  add_keys(script, "+5");      // 10
  add_keys(script, "q6*6");    // no operator: refused; then 60
  add_keys(script, "/8");      // 7.5
  add_keys(script, "+a+9");    // no digit: refused; then 16.5
  add_keys(script, "-0");      // 16.5
  add_keys(script, " ");       // the final pause
  add_keys(script, "3");       // quit
  return script;
}

}  // namespace scripts
