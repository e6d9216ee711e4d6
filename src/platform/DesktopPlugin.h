#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/PluginRuntime.h"

namespace engine {
class Scene;
}

namespace PELQ {

/// The store plug-in of the desktop, where no phone store exists: it stands behind the store bridge so that the
/// bridge, the callback object and the pending orders run as they do on a phone. It answers by message to the
/// callback object on the next frame. No money moves: a purchase is answered as the settings say, paid by default,
/// and analytics events go to the log.
class DesktopPlugin : public engine::Component, public PluginRuntime {
public:
    enum class PayAnswer { Paid, Failed, Canceled, Silent };

    /// "paid", "failed", "canceled" or "silent", as the client's settings file writes them.
    static std::optional<PayAnswer> ParsePayAnswer(std::string_view text);
    /// Makes the plug-in on a top-level object of its own.
    static DesktopPlugin& Create(engine::Scene& scene);

    std::unique_ptr<PluginClassHandle> OpenClass(std::string_view qualifiedName) override;

    /// Called by the class handle: one static method of the plug-in class.
    void Call(std::string_view method, const std::vector<PluginArgument>& arguments);

    PayAnswer payAnswer = PayAnswer::Paid;
    /// The store's sign-in succeeds.
    bool loginSucceeds = true;

    /// The messages not yet delivered, method and text.
    std::size_t PendingAnswers() const { return answers_.size(); }
    /// The receipts of the purchases paid so far, as a real store hands them out: a secret of the buyer's.
    const std::vector<std::string>& Receipts() const { return receipts_; }

protected:
    void OnFrame() override;

private:
    struct Answer {
        std::string method;
        std::string text;
    };

    void AnswerLater(std::string method, std::string text);
    void Pay(const std::vector<std::string>& pairs);
    static std::string ProductList();

    std::deque<Answer> answers_;
    std::vector<std::string> receipts_;
};

}  // namespace PELQ
