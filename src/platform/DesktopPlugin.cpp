/*
 * Stands in for the store plug-in on the desktop, behind the same class-handle interface that
 * AndroidNativeCallerImpl uses. OpenClass returns a handle that forwards static calls to Call,
 * which picks the action by method name. Replies are not sent during the call: AnswerLater queues
 * them, and OnFrame sends them in order as scene messages to the NativeCallback object. The
 * settings payAnswer and loginSucceeds choose how payments and sign-ins end.
 */
#include "platform/DesktopPlugin.h"

#include <random>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/RechargeTables.h"
#include "engine/scene/Scene.h"
#include "platform/AndroidNativeCallerImpl.h"
#include "platform/NativeCallback.h"

namespace PELQ {
namespace {

// Holds only a reference, so the plug-in must outlive every handle it gives out.
class DesktopPluginClass : public PluginClassHandle {
public:
    explicit DesktopPluginClass(DesktopPlugin& plugin) : plugin_(plugin) {}
    void CallStatic(std::string_view method, const std::vector<PluginArgument>& arguments) override {
        plugin_.Call(method, arguments);
    }

private:
    DesktopPlugin& plugin_;
};

const std::string& Text(const std::vector<PluginArgument>& arguments, std::size_t index) {
    // A missing argument and one of the wrong kind end in the same PluginError. The length is
    // tested first, since indexing past the end is undefined.
    if (index >= arguments.size() || !std::holds_alternative<std::string>(arguments[index])) {
        throw PluginError("argument " + std::to_string(index) + " is not a text");
    }
    return std::get<std::string>(arguments[index]);
}

const std::vector<std::string>& Texts(const std::vector<PluginArgument>& arguments, std::size_t index) {
    if (index >= arguments.size() || !std::holds_alternative<std::vector<std::string>>(arguments[index])) {
        throw PluginError("argument " + std::to_string(index) + " is not an array of texts");
    }
    return std::get<std::vector<std::string>>(arguments[index]);
}

std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        // The separator goes in only after some text is present, so "a" and "b" with "&" give
        // "a&b", and an empty list gives an empty text.
        if (!joined.empty()) joined += separator;
        joined += text;
    }
    return joined;
}

}  // namespace

// The match is exact and case-sensitive: "paid" is accepted, while "Paid" yields no value.
std::optional<DesktopPlugin::PayAnswer> DesktopPlugin::ParsePayAnswer(std::string_view text) {
    if (text == "paid") return PayAnswer::Paid;
    if (text == "failed") return PayAnswer::Failed;
    if (text == "canceled") return PayAnswer::Canceled;
    if (text == "silent") return PayAnswer::Silent;
    return std::nullopt;
}

DesktopPlugin& DesktopPlugin::Create(engine::Scene& scene) {
    return scene.Create("DesktopPlugin").Add<DesktopPlugin>();
}

std::unique_ptr<PluginClassHandle> DesktopPlugin::OpenClass(std::string_view qualifiedName) {
    // Only the name that the caller uses by default is known here; a caller set up with another
    // class name gets a PluginError at its first call.
    if (qualifiedName != AndroidNativeCallerImpl::kPluginManagerClass) {
        throw PluginError("no plug-in class " + std::string(qualifiedName));
    }
    return std::make_unique<DesktopPluginClass>(*this);
}

// Method names must match exactly. Arguments are checked only in the branches that read them, pay
// and sendDataToTalkingData.
void DesktopPlugin::Call(std::string_view method, const std::vector<PluginArgument>& arguments) {
    if (method == "pay") {
        Pay(Texts(arguments, 0));
    } else if (method == "requestProducts") {
        AnswerLater("onRequestProductsResult", ProductList());
    } else if (method == "login") {
        if (loginSucceeds) {
            AnswerLater("onLoginSuccessed", R"({"loginState":"true","platform":"desktop"})");
        } else {
            AnswerLater("onLoginFailed", "desktop sign-in refused");
        }
    } else if (method == "logout") {
        AnswerLater("onLogoutSuccessed", "desktop");
    } else if (method == "accountSwitch") {
        AnswerLater("onAccountSwitchSuccessed", "desktop");
    } else if (method == "sendDataToTalkingData") {
        base::LogInfo("analytics event " + Text(arguments, 0) + " [" + Joined(Texts(arguments, 1), ", ") + "]");
    } else if (method == "loadDeviceInfo" || method == "initSdk" || method == "quit" || method == "showToolBar" ||
               method == "hideToolBar" || method == "updateGame" || method == "submitLoginGameRole") {
        // The desktop has nothing to do for these, and the game expects no answer.
    } else {
        // An unknown name throws instead of being ignored, so a misspelt method reaches the caller
        // as an error.
        throw PluginError("the plug-in class has no static method " + std::string(method));
    }
}

void DesktopPlugin::Pay(const std::vector<std::string>& pairs) {
    switch (payAnswer) {
        case PayAnswer::Paid: {
            // The store's proof of payment, which the server is shown and nobody else.
            std::random_device random;
            // Two random 32-bit values, each padded to 8 hex digits, so the receipt has 16
            // characters whatever the values are: 0xab is written as 000000ab.
            std::string receipt = fmt::format("{:08x}{:08x}", random(), random());
            // Pairs "id=7" and "n=1" give "id=7&n=1&payType=Desktop&receipt=" and the receipt.
            // This must come before the next line, which moves the receipt away.
            AnswerLater("onPaySuccessed", Joined(pairs, "&") + "&payType=Desktop&receipt=" + receipt);
            receipts_.push_back(std::move(receipt));
            break;
        }
        case PayAnswer::Failed: AnswerLater("onPayFailed", "desktop store: payment failed"); break;
        case PayAnswer::Canceled: AnswerLater("onPayCanceled", "desktop store: payment canceled"); break;
        // Queues nothing, so the game gets no answer to this payment.
        case PayAnswer::Silent: break;
    }
}

std::string DesktopPlugin::ProductList() {
    const auto* rows = DictDataManager::Instance().dictRecharge->getList();
    // Without a table the text is empty, but the request is still answered.
    if (!rows) return {};
    std::vector<std::string> products;
    // One "id:amount" a row, joined by "#": rows p1 with 6 and p2 with 30 give "p1:6#p2:30".
    for (const auto* row : *rows) products.push_back(row->pingtai_id + ":" + base::ToString(row->rmb));
    return Joined(products, "#");
}

void DesktopPlugin::AnswerLater(std::string method, std::string text) {
    answers_.push_back({std::move(method), std::move(text)});
}

void DesktopPlugin::OnFrame() {
    // Only what was asked before this frame; an answer that leads to another call waits for the next one.
    std::deque<Answer> due;
    // The swap empties the queue before any message goes out, so a call made while answering adds
    // to a different queue from the one being walked.
    due.swap(answers_);
    for (const Answer& answer : due) {
        // An answer that finds no receiver is logged and dropped, not tried again, and the
        // remaining ones still go out.
        if (!GetScene().SendMessage(NativeCallback::kObjectName, answer.method, answer.text)) {
            base::LogError("nobody hears the plug-in's " + answer.method);
        }
    }
}

}  // namespace PELQ
