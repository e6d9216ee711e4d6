#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Keeps secrets, such as the login password, in the desktop's secret service, or in memory for this run when there
/// is none; never in a plain file. The service is only spoken to on a thread of its own, because a silent session bus
/// can keep a call waiting for ever: a question that it does not answer in time gives up on the service for the rest
/// of the run. Main thread only.
class CredentialStore {
public:
    /// `answerSeconds` bounds how long a question to the service may keep the caller waiting.
    explicit CredentialStore(double answerSeconds = 3);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    std::optional<std::string> Get(const std::string& name);
    void Set(const std::string& name, const std::string& secret);
    void Remove(const std::string& name);

    /// False once the store has fallen back on memory.
    bool UsesSecretService() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    double answerSeconds_;
};

}  // namespace engine
