#pragma once

#include <string>
#include <vector>

namespace worldcheck {

// Every check appends here instead of stopping, so one run lists everything that is wrong.
class Problems {
  public:
    void Add(const std::string& table, const std::string& message) {
        list_.push_back(table + ": " + message);
    }
    const std::vector<std::string>& List() const { return list_; }
    bool Empty() const { return list_.empty(); }

  private:
    std::vector<std::string> list_;
};

}  // namespace worldcheck
