#pragma once

namespace base {
class Clock;
}

namespace PELQ {

class TableFileSource;
class WebClient;

/// The stage changes that the login asks for: the stage machine sits above it.
class LoginStages {
public:
    virtual ~LoginStages() = default;
    virtual void GotoMainStage() = 0;
    /// Tears the client down and opens the login again.
    virtual void ReturnLogin() = 0;
};

/// What the login is plugged into at start-up: the stage machine, the chosen copy of each table file, and the web
/// client and clock of the downloads. Unplugged, the login cannot go past its version check.
struct LoginPlugs {
    static inline LoginStages* stages = nullptr;
    static inline TableFileSource* tables = nullptr;
    static inline WebClient* web = nullptr;
    static inline base::Clock* clock = nullptr;
};

}  // namespace PELQ
