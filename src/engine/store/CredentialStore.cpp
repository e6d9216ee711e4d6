/*
 * Answers from a map in memory first and turns everything else into tasks that one background
 * thread runs in the order they were posted. `Get` waits a limited time for its task; `Set` and
 * `Remove` record the result in the map and return without waiting. The first error or missed
 * deadline clears `serviceUsable`, after which later calls post nothing and the map alone answers.
 * One mutex guards the queue, the flags and the map.
 */
#include "engine/store/CredentialStore.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <libsecret/secret.h>

#include "base/Log.h"

namespace engine {
namespace {

// Static, so that the pointer stays valid for calls on the service's thread. The entry with a null
// name ends the attribute list.
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "net.cloudstair.Credential",
        SECRET_SCHEMA_NONE,
        {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

/// The message of a libsecret error, which it frees.
std::string Take(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

/// What the caller and the service's thread share. The thread holds it too, so that a thread stuck in a call that
/// never returns outlives the store safely.
struct CredentialStore::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    bool serviceUsable = true;
    /// Everything set or read in this run: the memory store, and the answer when the service is gone.
    std::map<std::string, std::optional<std::string>> known;

    void GiveUp(const std::string& why) {
        {
            const std::lock_guard lock(mutex);
            // Makes the warning appear once, however many tasks already queued still fail.
            if (!serviceUsable) return;
            serviceUsable = false;
        }
        base::LogWarning("the desktop's secret service cannot be used (" + why +
                         "): secrets are kept in memory until the game closes");
    }

    void Post(std::function<void()> task) {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
        wake.notify_one();
    }

    static void Run(const std::shared_ptr<Shared>& self) {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(self->mutex);
                self->wake.wait(lock, [&] { return self->stopping || !self->tasks.empty(); });
                // Awake with an empty queue means `stopping`. While tasks remain they are run
                // first, so the loop does not drop those already queued.
                if (self->tasks.empty()) return;
                task = std::move(self->tasks.front());
                self->tasks.pop_front();
            }
            // Runs unlocked: a task may call `GiveUp`, which takes the same non-recursive mutex,
            // and a slow service must not block the caller in `Post`.
            task();
        }
    }
};

CredentialStore::CredentialStore(double answerSeconds)
    : shared_(std::make_shared<Shared>()), answerSeconds_(answerSeconds) {
    // Detached, since joining a thread stuck in a service call would hang the destructor.
    std::thread([shared = shared_] { Shared::Run(shared); }).detach();
}

CredentialStore::~CredentialStore() {
    const std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_one();
}

bool CredentialStore::UsesSecretService() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->serviceUsable;
}

std::optional<std::string> CredentialStore::Get(const std::string& name) {
    {
        const std::lock_guard lock(shared_->mutex);
        const auto known = shared_->known.find(name);
        // This may be an empty optional: the name is known to have no secret, and the service is
        // not asked again.
        if (known != shared_->known.end()) return known->second;
        if (!shared_->serviceUsable) return std::nullopt;
    }
    // Shared, because `std::function` needs a copyable callable and because the task may answer
    // after this call has timed out and returned.
    auto answer = std::make_shared<std::promise<std::optional<std::string>>>();
    auto future = answer->get_future();
    shared_->Post([shared = shared_, name, answer] {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        if (error) {
            // Comes before the answer is set, so that the waiting `Get` finds the service given up
            // and does not record the failure as an absent secret.
            shared->GiveUp(Take(error));
            answer->set_value(std::nullopt);
            return;
        }
        std::optional<std::string> value;
        if (secret) value = secret;
        secret_password_free(secret);
        answer->set_value(value);
    });
    // The time includes tasks still queued ahead of this one. With a limit of 3 seconds, an answer
    // after 2 is returned and remembered; one after 4 goes into a promise that nobody reads any
    // more.
    if (future.wait_for(std::chrono::duration<double>(answerSeconds_)) != std::future_status::ready) {
        shared_->GiveUp("it did not answer within " + std::to_string(answerSeconds_) + " s");
        return std::nullopt;
    }
    auto value = future.get();
    const std::lock_guard lock(shared_->mutex);
    if (shared_->serviceUsable) shared_->known[name] = value;
    return value;
}

void CredentialStore::Set(const std::string& name, const std::string& secret) {
    {
        const std::lock_guard lock(shared_->mutex);
        // Recorded before the task is posted, so that a `Get` right after returns the new secret
        // without waiting, and the secret lasts for this run even if storing it fails.
        shared_->known[name] = secret;
        if (!shared_->serviceUsable) return;
    }
    shared_->Post([shared = shared_, name, secret] {
        GError* error = nullptr;
        const std::string label = "Cloudstair: " + name;
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                                   "name", name.c_str(), nullptr);
        if (error) shared->GiveUp(Take(error));
    });
}

void CredentialStore::Remove(const std::string& name) {
    {
        const std::lock_guard lock(shared_->mutex);
        // An empty entry, not an erased one: with no entry, the next `Get` would go to the
        // service.
        shared_->known[name] = std::nullopt;
        if (!shared_->serviceUsable) return;
    }
    shared_->Post([shared = shared_, name] {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        if (error) shared->GiveUp(Take(error));
    });
}

}  // namespace engine
