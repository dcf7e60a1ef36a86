#pragma once
// Switches the C locale to one that writes decimal commas (German), building it with localedef
// into a temporary folder when the machine has none installed; restores the old locale after.
#include <clocale>
#include <cstdlib>
#include <string>

#include "engine/TempFolder.h"

namespace profile_test {

class CommaLocale {
  public:
    CommaLocale() {
        const char* old = std::setlocale(LC_ALL, nullptr);
        saved_ = old ? old : "C";
        if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            active_ = true;
            return;
        }
        std::string command =
            "localedef -i de_DE -f UTF-8 '" + folder_.File("de_DE.UTF-8") + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        const char* oldPath = std::getenv("LOCPATH");
        savedPath_ = oldPath ? oldPath : "";
        hadPath_ = oldPath != nullptr;
        setenv("LOCPATH", folder_.Path().c_str(), 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, saved_.c_str());
        if (hadPath_)
            setenv("LOCPATH", savedPath_.c_str(), 1);
        else
            unsetenv("LOCPATH");
    }
    bool Active() const { return active_; }

  private:
    testing_support::TempFolder folder_;
    std::string saved_, savedPath_;
    bool hadPath_ = false;
    bool active_ = false;
};

}  // namespace profile_test
