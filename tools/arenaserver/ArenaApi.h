#pragma once
// The arena's methods: one signed form per request ("m", "key", "p0".."pN"), one text reply.
// The signature is the MD5 of the method and the shared key ("Record" adds its points), so it
// only shows that the sender knows the key; everything a request carries is still checked before
// it is stored. The moderation methods answer only to a separate moderator key, which player
// builds never hold.
#include <string>
#include <string_view>

#include "Clock.h"
#include "Journal.h"
#include "Store.h"

namespace arenaserver {

struct Reply {
    int status = 200;
    std::string body;
};

struct ApiSettings {
    std::string sharedKey;      // nine lower-case letters, the same as the game's
    std::string moderatorKey;   // "" leaves moderation off
    bool anySignature = false;  // test mode: any signature passes
};

// The value of the first field of that name, "" when there is none.
std::string FieldOf(const FormFields& form, std::string_view name);
std::string Md5Hex(std::string_view text);
bool IsModerationMethod(std::string_view method);

class ArenaApi {
  public:
    static constexpr int kPageRows = 20;

    ArenaApi(Store& store, const Clock& clock, ApiSettings settings);
    Reply Handle(const FormFields& form);

    // The signature the sender must have put in "key".
    std::string ExpectedSignature(const FormFields& form) const;

  private:
    Reply UpdateVavoInfo(const FormFields& form);
    Reply GetEnemiesNearLevels(const FormFields& form);
    Reply GetTopPlayers(const FormFields& form);
    Reply GetPlayerInfo(const FormFields& form);
    Reply GetVavo(const FormFields& form);
    Reply Record(const FormFields& form);
    Reply SearchForVavo(const FormFields& form);
    Reply DeleteVavo(const FormFields& form);
    Reply AddBannedWord(const FormFields& form);
    bool IsBanned(const std::string& name, const std::string& checkName);

    Store& store_;
    const Clock& clock_;
    ApiSettings settings_;
};

}  // namespace arenaserver
