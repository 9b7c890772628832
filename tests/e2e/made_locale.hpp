#pragma once
// A locale the game is started in, made for one test by localedef where
// Debian's `locales` has its source, and taken away after it.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace e2e {

class MadeLocale {
 public:
  MadeLocale(const std::string& language, const std::string& codeset)
      : folder_(testing::TempDir() + "tq-locale-" + std::to_string(getpid())), name_(language + "." + codeset) {
    std::filesystem::create_directories(folder_);
    const std::string make =
        "localedef -i " + language + " -f " + codeset + " '" + folder_ + "/" + name_ + "' >/dev/null 2>&1";
    made_ = std::system(make.c_str()) == 0;
  }
  ~MadeLocale() { std::filesystem::remove_all(folder_); }
  MadeLocale(const MadeLocale&) = delete;
  MadeLocale& operator=(const MadeLocale&) = delete;

  bool made() const { return made_; }
  // The settings that start the game in it.
  std::vector<std::string> environment() const { return {"LOCPATH=" + folder_, "LC_ALL=" + name_}; }

 private:
  std::string folder_;
  std::string name_;
  bool made_ = false;
};

}  // namespace e2e
