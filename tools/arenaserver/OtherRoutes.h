#pragma once
// The two other endpoints the game talks to: the save transfer (a profile stored and fetched under
// a four-letter code, signed with the code and the shared key) and the phone's web tip (one
// "question|answer" line).
#include <atomic>
#include <string>
#include <vector>

#include "ArenaApi.h"

namespace arenaserver {

inline constexpr const char* kArenaPath = "/api/fennick_brackwell/ArenaBrackwell.php";
inline constexpr const char* kTransferPath = "/BrackwellSaveTransfer.php";
inline constexpr const char* kTipPath = "/FennickBrackwellVantorMessage.php";

// "key" = MD5(code as sent + shared key), "id" = the code, "load" = "0" (store "saveData") or "1"
// (fetch). Codes are case-blind. A code already holding a save is never overwritten.
Reply SaveTransfer(Store& store, const FormFields& form, const ApiSettings& settings);

class TipList {
  public:
    explicit TipList(std::vector<std::string> tips);
    // The tips in turn.
    Reply Next();

  private:
    std::vector<std::string> tips_;
    std::atomic<size_t> next_{0};
};

std::vector<std::string> DefaultTips();

}  // namespace arenaserver
