#pragma once

#include <string>
#include <vector>

namespace worldcheck {

struct PinnedFact {
    const char* key;
    const char* file;
    const char* path;
    const char* op;     // "eq", "len" or "lenAtLeast"
    const char* value;  // JSON text
};

const std::vector<PinnedFact>& PinnedFacts();

}  // namespace worldcheck
