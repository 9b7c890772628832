#pragma once
// A committed transcript, or a script kept beside them (TRANSCRIPTS_DIR,
// from the build), read whole as bytes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

inline std::string transcript(const std::string& name) {
  std::ifstream file(std::string(TRANSCRIPTS_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << "missing transcript " << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
